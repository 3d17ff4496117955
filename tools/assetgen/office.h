// The office family: the office background and the sprite sheet the office view draws
// every person, piece of furniture, balloon, sign and plate from. Shared between the
// office_*.cpp files: the sheet under construction and the office-picture geometry.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "draw.h"
#include "palette.h"

namespace art::office {

inline constexpr int kSheetW = 1600, kSheetH = 530;
inline constexpr int kOfficeW = 466, kOfficeH = 290;

// The sprite sheet being drawn: transparent where no cell is opaque. Every cell is
// stamped through Put, which refuses pixels outside the cell or on top of another
// cell's pixels, so a misplaced cell stops the generator instead of corrupting a
// neighbour.
class Sheet {
 public:
  Sheet();
  void Put(const QRect& cell, const QImage& sprite, QPoint at = {0, 0});
  const QImage& Image() const { return img_; }
  // Colour sheet (white where transparent) and mask (black opaque, white transparent).
  QImage Colour() const;
  QImage Mask() const;

 private:
  QImage img_;
  std::vector<QRect> cells_;
};

// A transparent canvas for one sprite.
QImage Canvas(int w, int h);
// Dark outline round every opaque pixel of a sprite (its size must leave a margin).
void InkOutline(QImage& img, QRgb ink = pal::Ink);
// Rectangle helper in x, y, w, h order (pixel art is laid out that way).
void R(QImage& img, int x, int y, int w, int h, QRgb c);

// The office floor uses u = y + x/2 and v = y - x/2: u grows down-right, v down-left,
// and one grid step is 8 in each.
inline double U(double x, double y) { return y + x / 2; }
inline double V(double x, double y) { return y - x / 2; }
inline QPointF XY(double u, double v, double z = 0) { return {u - v, (u + v) / 2 - z}; }

// Box on the office floor: footprint u0..u1 x v0..v1, h pixels tall. Faces: top, the
// face toward the viewer's left (v = v1, lit) and toward the right (u = u1, shade).
struct BoxColours {
  QRgb top, left, right, outline;
};
void UVBox(QImage& img, double u0, double u1, double v0, double v1, double h, const BoxColours& c);
// The bounding rectangle of such a box on the picture.
QRect UVBoxRect(double u0, double u1, double v0, double v1, double h);

// The parts of the sheet, one per file.
void DrawPeople(Sheet& sheet);
void DrawFurniture(Sheet& sheet);
void DrawSigns(Sheet& sheet);
void DrawFloors(Sheet& sheet);
QImage DrawBackground();

// ---- Cells left to us (see OFFICE.md) --------------------------------------------
// Person poses inside a look's 16 x 32 block (add 152 x (look - 1) to x).
struct PoseCell {
  int pose, x, y;
};
inline constexpr int kLookStride = 152;
// Seated and working poses: 13 seated facing 2 (up-right), 14/15 typing, 16/17/18 the
// three stretches; 19..24 the same facing 1 (up-left); 25/26 resting (cup down/up);
// 27 standing facing the viewer.
inline constexpr PoseCell kPoseCells[] = {
    {1, 0, 0},     {2, 16, 0},    {3, 32, 0},    {4, 0, 32},    {5, 16, 32},   {6, 32, 32},
    {7, 0, 64},    {8, 16, 64},   {9, 32, 64},   {10, 0, 96},   {11, 16, 96},  {12, 32, 96},
    {13, 64, 0},   {14, 80, 0},   {15, 96, 0},   {16, 112, 0},  {17, 128, 0},  {18, 64, 128},
    {19, 64, 32},  {20, 80, 32},  {21, 96, 32},  {22, 112, 32}, {23, 128, 32}, {24, 80, 128},
    {25, 64, 64},  {26, 80, 64},  {27, 96, 64},
};
inline constexpr int kSecretaryX = 48;  // + 152 x (face - 1), y 0

inline constexpr QRect kChairEmpty{47, 226, 11, 21}, kChairEmptySide{47, 247, 11, 21};
inline constexpr QRect kChairSat1{139, 286, 11, 21}, kChairSat2{150, 286, 11, 21};

inline constexpr QRect kDesk2{912, 0, 46, 35}, kDesk1{960, 0, 46, 35};
inline constexpr QRect kRoomTable{1008, 0, 62, 45};
inline constexpr QRect kComputer2{1072, 0, 36, 29}, kComputer1{1110, 0, 36, 29};
// Study screens lie over the computer's monitor: at computer + (5, 0) facing 2 and
// computer + (4, 0) facing 1.
inline constexpr QRect kStudyScreen{1148, 0, 27, 22}, kStudyScreen2{1176, 0, 27, 22};
inline constexpr QRect kSelectionMarker{1206, 0, 13, 13};
// Work marks 25 x 25: fun, originality, graphics, music, bug fixing.
inline constexpr int kMarkY = 48, kMarkX0 = 912, kMarkPitch = 26, kMarkCount = 5;
inline constexpr QRect kRoomMarker0{1048, 48, 62, 31}, kRoomMarker1{1112, 48, 62, 31};
// Technology-gauge icons 14 x 14, one per technology 0..7.
inline constexpr int kGaugeY = 80, kGaugeX0 = 912, kGaugePitch = 15, kGaugeCount = 8;
inline constexpr QRect kRoomScreen0{259, 330, 27, 22}, kRoomScreen1{321, 330, 27, 22};
inline constexpr int kSignW = 57, kSignH = 22;
inline constexpr int kCursorLabelH = 14;
inline constexpr QRect kBackup0{379, 357, 24, 22}, kBackup1{403, 357, 24, 22};

// Fixed furniture: cell and office position (depth key = y + cell height).
struct Furniture {
  const char* name;
  QRect cell;
  QPoint at;
};
extern const std::vector<Furniture> kFurniture;

// ---- Office-picture geometry ------------------------------------------------------
// Where a person's sprite stands while seated at places 1..17 (top-left of the 16 x 32
// cell), the facing there, and the desk/computer sprites of each place.
struct Place {
  int facing;
  QPoint seated;    // person sprite when seated (a grid cell: x % 8 == 0, y % 4 == 0)
  QPoint chair;     // chair sprite (11 x 21)
  QPoint desk;      // desk sprite (46 x 35), places 6..17 only
  QPoint computer;  // computer sprite (36 x 29)
};
extern const Place kPlaces[18];  // index 1..17
// Rest spots 0..11 (person sprite while resting) and their facing.
extern const QPoint kRestSpots[12];
inline constexpr int kRestFacing = 4;  // the last step slides along the sofa seat
// Waypoints 1..14: person sprite positions (grid cells) the walks go through.
extern const QPoint kWaypoints[15];

}  // namespace art::office
