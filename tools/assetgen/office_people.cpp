// Office persons: the three staff looks (walking in four directions, seated, typing,
// stretching, resting) and the five secretaries, each 16 x 32 with a dark outline.
#include "office.h"

namespace art::office {
namespace {

// Paints every person pixel by pixel on a 16 x 32 canvas, taking colours and build from a Look,
// and places the result in the sprite sheet. DrawPeople sends each staff look through DrawLook,
// which builds the walking, seated and resting poses and files them by pose number with PutPose;
// secretaries get a single front-facing standing picture. Each pose stacks legs or lap, torso and
// head, and later parts overwrite earlier ones, so the painting order decides what hides what.
// Left-facing and right-facing views share one drawing through Mirrored.
enum class Hair { Short, Spiky, Long, Bald, Slick };

// The look tables fill this by position, so a field added or moved here shifts every entry in
// them. Fields ending in Sh are the darker tone, used mostly on the right side of the body. A tie
// of 0 means no tie.
struct Look {
  QRgb hair, hairHi, top, topSh, inner, tie, pants, pantsSh, shoes;
  Hair style;
  bool collar = false;  // a shirt collar (and tie when `tie` is set) shows at the neck
  bool skirt = false;
  // Tested in HeadFront alone, so back views show neither.
  bool glasses = false, shades = false;
};

using namespace pal;

// Staff looks 1..3: black hair and white shirt; brown hair and green sweater; blond long
// hair and red jacket. Different at a glance even at 1x.
const Look kStaff[3] = {
    {HairBlack, Charcoal, White, Silver, White, Blue, Navy, Ink, Charcoal, Hair::Short, true},
    {HairBrown, HairChestnut, Green, CarpetDark, LeafGreen, 0, WoodDark, HairBrown, Ink, Hair::Spiky},
    {HairBlond, Gold, Red, Maroon, White, 0, Slate, Charcoal, WoodDark, Hair::Long, true},
};

// The 1-based face picks the cell: face 4 lands three strides right of kSecretaryX. No entry has
// face 3, so this table leaves that cell unpainted.
struct SecretaryLook {
  int face;
  Look look;
};
const SecretaryLook kSecretaries[] = {
    {1, {HairBlack, Charcoal, Charcoal, Ink, White, Blue, Charcoal, Ink, Ink, Hair::Short, true, false, true}},
    {2, {Grey, Silver, Navy, Ink, White, Red, Navy, Ink, Ink, Hair::Bald, true}},
    {4, {HairChestnut, HairAuburn, Maroon, WoodDark, White, 0, Maroon, WoodDark, Ink, Hair::Long, true, true}},
    {5, {HairBrown, HairChestnut, Slate, Charcoal, White, Green, Slate, Charcoal, Ink, Hair::Short, true}},
    {6, {HairBlond, Gold, Purple, Navy, Lavender, Yellow, Purple, Navy, Ink, Hair::Slick, true, false, false, true}},
};

// ---- heads -------------------------------------------------------------------------
// Head block: columns 5..10, rows hy..hy+6 (hair on top, chin at hy+6).
void HeadFront(QImage& img, int hy, const Look& k) {
  R(img, 6, hy + 1, 5, 5, Skin);
  R(img, 6, hy + 6, 4, 1, Skin);
  R(img, 10, hy + 4, 1, 2, SkinShadow);
  Px(img, 9, hy + 6, SkinShadow);
  // eyes look down-right
  Px(img, 7, hy + 3, Ink);
  Px(img, 9, hy + 3, Ink);
  if (k.glasses) {  // light frames so they show against dark hair and suits
    Px(img, 6, hy + 3, Silver);
    Px(img, 8, hy + 3, Silver);
    Px(img, 10, hy + 3, Silver);
    Px(img, 7, hy + 2, Silver);
    Px(img, 9, hy + 2, Silver);
  }
  // Painted after the eyes and glasses, so the bar covers that whole eye row.
  if (k.shades) R(img, 6, hy + 3, 5, 1, Ink);
  Px(img, 9, hy + 5, SkinShadow);  // mouth
  // Hair follows the face because fringe and side strands must cover skin already painted.
  switch (k.style) {
    case Hair::Bald:
      R(img, 6, hy, 4, 2, Skin);
      Px(img, 7, hy, SkinLight);
      R(img, 5, hy + 2, 1, 3, k.hair);
      Px(img, 6, hy + 2, k.hair);
      R(img, 5, hy + 1, 1, 1, Skin);
      break;
    case Hair::Long:
      R(img, 6, hy, 4, 1, k.hair);
      R(img, 5, hy + 1, 6, 2, k.hair);
      // The strands run down to row hy + 9, past the chin. With hy = 4 that is row 13, over a
      // torso starting at row 11, which works because callers paint the head after the torso.
      R(img, 4, hy + 2, 2, 8, k.hair);
      R(img, 11, hy + 2, 1, 5, k.hair);
      Px(img, 7, hy + 1, k.hairHi);
      Px(img, 8, hy + 1, k.hairHi);
      R(img, 4, hy + 8, 1, 2, k.hairHi);
      break;
    default:
      R(img, 6, hy, 4, 1, k.hair);
      R(img, 5, hy + 1, 6, 1, k.hair);
      R(img, 5, hy + 2, 3, 1, k.hair);
      R(img, 5, hy + 3, 1, 2, k.hair);
      Px(img, 7, hy + 1, k.hairHi);
      // Spikes rise to row hy - 1, so a caller needs at least one free row above the head.
      if (k.style == Hair::Spiky) {
        Px(img, 6, hy - 1, k.hair);
        Px(img, 9, hy - 1, k.hair);
        Px(img, 11, hy + 1, k.hair);
        Px(img, 4, hy + 2, k.hair);
      }
      if (k.style == Hair::Slick) {
        R(img, 5, hy + 2, 2, 1, k.hair);
        Px(img, 8, hy + 2, Skin);
        R(img, 6, hy, 3, 1, k.hairHi);
      }
      break;
  }
}

// Hair fills the whole block first, then each style corrects it. The ear sits on the right;
// mirroring moves it to the left for the opposite view.
void HeadBack(QImage& img, int hy, const Look& k) {
  R(img, 6, hy, 4, 1, k.hair);
  R(img, 5, hy + 1, 6, 5, k.hair);
  R(img, 7, hy + 6, 3, 1, SkinShadow);  // neck
  Px(img, 10, hy + 3, Skin);             // ear
  Px(img, 6, hy + 1, k.hairHi);
  Px(img, 7, hy + 1, k.hairHi);
  switch (k.style) {
    case Hair::Bald:
      // Skin replaces the hair in rows hy to hy + 2, leaving a fringe of hair in rows hy + 3 to hy
      // + 5.
      R(img, 6, hy, 4, 3, Skin);
      R(img, 5, hy + 1, 1, 2, Skin);
      R(img, 10, hy + 1, 1, 2, Skin);
      Px(img, 6, hy + 1, SkinLight);
      break;
    case Hair::Long:
      R(img, 5, hy + 6, 6, 4, k.hair);
      R(img, 6, hy + 9, 4, 1, k.hairHi);
      break;
    case Hair::Spiky:
      Px(img, 6, hy - 1, k.hair);
      Px(img, 9, hy - 1, k.hair);
      Px(img, 11, hy + 2, k.hair);
      break;
    default:
      break;
  }
}

// ---- bodies ------------------------------------------------------------------------
struct Arms {
  // A length of 0 leaves that arm out, for poses that paint their own. Top 12 with length 8 fills
  // rows 12 to 19, the hand being row 19.
  int leftTop, leftLen, rightTop, rightLen;  // rows, hand included at the end
  bool leftHand = true, rightHand = true;
};

// The body takes columns 5 to 10 and nine rows from ty; the arms lie just outside, in columns 4
// and 11.
void Torso(QImage& img, int ty, const Look& k, bool front, const Arms& a) {
  R(img, 5, ty, 6, 9, k.top);
  R(img, 10, ty + 1, 1, 8, k.topSh);
  R(img, 5, ty + 1, 1, 8, k.topSh);  // line that keeps the left arm apart
  Px(img, 5, ty, k.top);
  if (front && k.collar) {
    R(img, 7, ty, 2, 3, k.inner);
    if (k.tie) R(img, 8, ty + 1, 1, 4, k.tie);
  } else if (front) {
    R(img, 7, ty, 2, 1, k.inner);
  }
  if (a.leftLen > 0) {
    R(img, 4, a.leftTop, 1, a.leftLen, k.top);
    if (a.leftHand) Px(img, 4, a.leftTop + a.leftLen - 1, Skin);
  }
  if (a.rightLen > 0) {
    R(img, 11, a.rightTop, 1, a.rightLen, k.topSh);
    if (a.rightHand) Px(img, 11, a.rightTop + a.rightLen - 1, SkinShadow);
  }
}

// Legs from row ly: step 0 together, 1 left leg forward, 2 right leg forward.
void Legs(QImage& img, int ly, const Look& k, int step, bool front) {
  // lEnd and rEnd are the bottom shoe rows. The leg that is not forward ends one row higher, at
  // 28, which makes the step visible.
  int lx = 5, rx = 8, lEnd = 29, rEnd = 29;
  if (step == 1) lx = 4, rx = 9, rEnd = 28;
  if (step == 2) lx = 4, rx = 9, lEnd = 28;
  if (k.skirt) {
    R(img, 4, ly, 8, 4, k.pants);
    R(img, 10, ly, 2, 4, k.pantsSh);
    R(img, lx + 1, ly + 4, 2, lEnd - ly - 5, SkinShadow);
    R(img, rx, ly + 4, 2, rEnd - ly - 5, SkinShadow);
  } else {
    R(img, 5, ly, 6, 1, k.pants);
    // The length stops right above the shoe: with ly = 20 and lEnd = 29, seven rows fill 21 to 27
    // and the shoe takes 28 and 29.
    R(img, lx, ly + 1, 3, lEnd - ly - 2, k.pants);
    R(img, rx, ly + 1, 3, rEnd - ly - 2, k.pantsSh);
    if (front) Px(img, 8, ly, k.pantsSh);
  }
  // In front views the shoes shift one column right, the way the person faces.
  int toe = front ? 1 : 0;
  R(img, lx + toe, lEnd - 1, 3, 2, k.shoes);
  R(img, rx + toe, rEnd - 1, 3, 2, k.shoes);
}

QImage Standing(const Look& k, bool front, int step) {
  QImage img = Canvas(16, 32);
  // Arms swing against the legs: when the left leg is forward, the left arm loses a row and the
  // right one gains it.
  Arms a{12, 8, 12, 8};
  if (step == 1) a = {12, 7, 12, 9};
  if (step == 2) a = {12, 9, 12, 7};
  Legs(img, 20, k, step, front);
  Torso(img, 11, k, front, a);
  if (front) HeadFront(img, 4, k);
  else HeadBack(img, 4, k);
  // The outline comes last, since anything painted afterwards would lack it.
  InkOutline(img);
  return img;
}

// Seated poses, seen from behind, facing up-right (mirror for up-left).
enum class Sit { Idle, TypeA, TypeB, ArmsUp, ArmsOut, HandsBehind };

QImage Seated(const Look& k, Sit s) {
  QImage img = Canvas(16, 32);
  // The torso fills rows 17 to 25, directly above the lap at 26, and the head ends at row 16.
  const int hy = 10, ty = 17;
  R(img, 4, 26, 8, 3, k.pants);  // lap on the seat
  R(img, 10, 26, 2, 3, k.pantsSh);
  // No hands are painted, as from behind they are in front of the body.
  Arms a{ty + 1, 6, ty + 1, 6, false, false};
  // These poses paint their own arms below, so the torso's hanging ones are dropped.
  if (s == Sit::ArmsUp || s == Sit::ArmsOut || s == Sit::HandsBehind) a = {0, 0, 0, 0};
  Torso(img, ty, k, false, a);
  switch (s) {
    case Sit::TypeA:  // left elbow out, shoulders working
      R(img, 2, ty + 2, 2, 3, k.top);
      R(img, 4, ty + 1, 1, 2, k.top);
      break;
    case Sit::TypeB:
      R(img, 12, ty + 2, 2, 3, k.topSh);
      R(img, 11, ty + 1, 1, 2, k.topSh);
      break;
    case Sit::ArmsUp:
      R(img, 4, 4, 1, ty - 3, k.top);
      R(img, 11, 4, 1, ty - 3, k.topSh);
      R(img, 4, 2, 1, 2, Skin);
      R(img, 11, 2, 1, 2, SkinShadow);
      break;
    case Sit::ArmsOut:
      R(img, 1, ty + 1, 4, 2, k.top);
      R(img, 11, ty + 1, 4, 2, k.topSh);
      Px(img, 1, ty + 1, Skin);
      Px(img, 1, ty + 2, Skin);
      Px(img, 14, ty + 1, SkinShadow);
      Px(img, 14, ty + 2, SkinShadow);
      break;
    case Sit::HandsBehind:  // elbows up and out, hands hidden behind the head
      R(img, 3, ty - 4, 2, 5, k.top);
      R(img, 2, ty - 6, 2, 3, k.top);
      R(img, 4, ty - 7, 2, 2, k.top);
      R(img, 11, ty - 4, 2, 5, k.topSh);
      R(img, 12, ty - 6, 2, 3, k.topSh);
      R(img, 10, ty - 7, 2, 2, k.topSh);
      break;
    default:
      break;
  }
  // The head goes on after the arms so that it covers the inner ends of the HandsBehind arms.
  HeadBack(img, hy, k);
  InkOutline(img);
  return img;
}

// Resting on a sofa, facing the viewer, with a cup (lowered or at the lips).
QImage Resting(const Look& k, bool sipping) {
  QImage img = Canvas(16, 32);
  const int hy = 9, ty = 16;
  R(img, 4, 24, 8, 2, k.pants);  // thighs toward the viewer
  R(img, 10, 24, 2, 2, k.pantsSh);
  R(img, 5, 26, 2, 2, k.pants);
  R(img, 9, 26, 2, 2, k.pantsSh);
  R(img, 5, 28, 3, 1, k.shoes);
  R(img, 9, 28, 3, 1, k.shoes);
  // Just the left arm comes from Torso; the right one holds the cup and is painted below for
  // either pose.
  Arms a{ty + 1, 7, 0, 0};
  Torso(img, ty, k, true, a);
  HeadFront(img, hy, k);
  // The raised cup must follow the head, because it overlaps the cheek at column 10.
  if (sipping) {
    R(img, 11, ty - 1, 1, 5, k.topSh);
    R(img, 10, hy + 4, 3, 3, White);
    Px(img, 12, hy + 6, Silver);
    Px(img, 10, hy + 4, Mist);
  } else {
    R(img, 8, ty + 4, 3, 1, k.topSh);
    R(img, 9, ty + 1, 3, 3, White);
    Px(img, 11, ty + 3, Silver);
    Px(img, 9, ty + 1, Mist);
    Px(img, 12, ty + 2, Silver);  // handle
  }
  InkOutline(img);
  return img;
}

// Shifts the pose's cell by look strides, look counting from 0. A pose number absent from
// kPoseCells is skipped silently.
void PutPose(Sheet& sheet, int look, int pose, const QImage& img) {
  for (const PoseCell& c : kPoseCells)
    if (c.pose == pose) {
      sheet.Put(QRect(c.x + kLookStride * look, c.y, 16, 32), img);
      return;
    }
}

void DrawLook(Sheet& sheet, int i, const Look& k) {
  // Walking: neutral, then the two leg frames, per direction.
  QImage back[3], front[3];
  for (int s = 0; s < 3; ++s) back[s] = Standing(k, false, s), front[s] = Standing(k, true, s);
  // Each direction owns three consecutive pose numbers, so s = 2 fills poses 3, 6, 9 and 12.
  for (int s = 0; s < 3; ++s) {
    PutPose(sheet, i, 1 + s, Mirrored(back[s]));   // up-left
    PutPose(sheet, i, 4 + s, back[s]);             // up-right
    PutPose(sheet, i, 7 + s, front[s]);            // down-right
    PutPose(sheet, i, 10 + s, Mirrored(front[s]));  // down-left
  }
  // The order here fixes the pose numbers: Idle is 13 and HandsBehind 18, with the mirrored set
  // six higher, at 19 to 24.
  const Sit sits[6] = {Sit::Idle, Sit::TypeA, Sit::TypeB, Sit::ArmsUp, Sit::ArmsOut, Sit::HandsBehind};
  for (int s = 0; s < 6; ++s) {
    QImage img = Seated(k, sits[s]);
    PutPose(sheet, i, 13 + s, img);
    PutPose(sheet, i, 19 + s, Mirrored(img));
  }
  PutPose(sheet, i, 25, Resting(k, false));
  PutPose(sheet, i, 26, Resting(k, true));
  PutPose(sheet, i, 27, front[0]);
}

}  // namespace

void DrawPeople(Sheet& sheet) {
  for (int i = 0; i < 3; ++i) DrawLook(sheet, i, kStaff[i]);
  for (const SecretaryLook& s : kSecretaries)
    sheet.Put(QRect(kSecretaryX + kLookStride * (s.face - 1), 0, 16, 32), Standing(s.look, true, 0));
}

}  // namespace art::office
