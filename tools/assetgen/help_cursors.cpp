// Mouse pointers of the help and About windows, 16 x 16 with binary transparency, drawn like
// the roster's hands (white glove, ink outline):
//   help/topic_move.png  a hand pointing right with two motion strokes (over a topic line)
//   help/topic_down.png  the same hand pressed in, with a small spark (button down)
//   help/link_hand.png   a hand pointing up (over the home-page link)
//   help/link_down.png   the hand with its finger bent onto the link (button down)
// Hot spots: the finger tips, (14, 6) for the topic hands, (5, 1) and (5, 3) for the link hands.
#include "draw.h"
#include "registry.h"

namespace art {
namespace {

using namespace pal;

// A glove pointing right: finger along row 5..7, fist at the left.
QImage RightHand(bool down) {
  QImage h = NewImage(16, 16, kClear);
  const int shift = down ? 1 : 0;  // pressed: the whole hand one pixel nearer the target
  Fill(h, QRect(7 + shift, 5, 7, 3), White);   // pointing finger
  Fill(h, QRect(4 + shift, 5, 6, 9), White);   // fist
  for (int k = 0; k < 3; ++k) HLine(h, 8 + shift, 11 + shift, 8 + 2 * k, White);  // folded fingers
  Fill(h, QRect(5 + shift, 3, 3, 3), White);   // thumb on top
  Outline(h, kClear, Ink);
  for (int k = 0; k < 3; ++k) HLine(h, 9 + shift, 11 + shift, 9 + 2 * k, SkinShadow);
  if (down) {
    Px(h, 15, 3, Yellow);
    Px(h, 14, 2, Yellow);
    Px(h, 15, 10, Yellow);
  } else {
    HLine(h, 0, 2, 7, Slate);  // motion strokes behind the hand
    HLine(h, 1, 2, 10, Slate);
  }
  return h;
}

// A glove pointing up, or with the finger bent down onto the link.
QImage UpHand(bool down) {
  QImage h = NewImage(16, 16, kClear);
  if (down) {
    Fill(h, QRect(4, 3, 3, 4), White);  // the finger bent forward
  } else {
    Fill(h, QRect(4, 1, 3, 7), White);  // pointing finger
  }
  for (int k = 0; k < 3; ++k) Fill(h, QRect(7 + 2 * k, 5, 2, 4), White);
  Fill(h, QRect(4, 7, 9, 7), White);
  Fill(h, QRect(1, 8, 3, 3), White);  // thumb
  Outline(h, kClear, Ink);
  if (down) {
    Px(h, 1, 1, Yellow);
    Px(h, 9, 1, Yellow);
    Px(h, 5, 0, Yellow);
  }
  for (int k = 0; k < 3; ++k) VLine(h, 8 + 2 * k, 6, 8, SkinShadow);
  return h;
}

void Generate(const Output& out) {
  const QString dir = out.resourceDir + "/help/";
  SavePng(RightHand(false), dir + "topic_move.png");
  SavePng(RightHand(true), dir + "topic_down.png");
  SavePng(UpHand(false), dir + "link_hand.png");
  SavePng(UpHand(true), dir + "link_down.png");
}

}  // namespace

ASSET_FAMILY(help_cursors, Generate);

}  // namespace art
