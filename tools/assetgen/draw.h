// Shared drawing helpers of the asset generator: pixels, ordered dither, outlines,
// isometric boxes (2:1 grid), pixel text with the Japanese font, and deterministic
// BMP/PNG/WAV writers. All pictures are drawn at 1:1 in palette colours.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

#include "palette.h"

namespace art {

inline constexpr QRgb kClear = 0x00000000u;  // transparent pixel of an ARGB picture

// A picture of w x h filled with one colour (ARGB32, so it can hold transparency).
QImage NewImage(int w, int h, QRgb fill = pal::White);

// Pixel and rectangle fills that ignore anything outside the picture.
void Px(QImage& img, int x, int y, QRgb c);
void Fill(QImage& img, const QRect& r, QRgb c);
void HLine(QImage& img, int x0, int x1, int y, QRgb c);
void VLine(QImage& img, int x, int y0, int y1, QRgb c);
// Straight line (Bresenham), end points included.
void Line(QImage& img, QPoint a, QPoint b, QRgb c);
// Filled ellipse inside r (pixel-exact, no smoothing); Ring draws only its edge.
void Ellipse(QImage& img, const QRect& r, QRgb c);
void Ring(QImage& img, const QRect& r, QRgb c);
// Filled polygon by pixel centres (even-odd rule).
void Polygon(QImage& img, const std::vector<QPoint>& pts, QRgb c);

// Ordered (Bayer 4x4) dither: level 0 = all a, 16 = all b.
bool DitherOn(int x, int y, int level);
void Dither(QImage& img, const QRect& r, QRgb a, QRgb b, int level);
// Vertical gradient through the given palette colours, dithered between neighbours.
void DitherGradient(QImage& img, const QRect& r, const std::vector<QRgb>& stops);

// One-pixel outline around every pixel that is not `background`: outside pixels that
// touch the shape (4-neighbourhood) become `outline`. With shadowOnly, only the right
// and lower sides (the shadow side, light from the upper left) are outlined.
void Outline(QImage& img, QRgb background, QRgb outline, bool shadowOnly = false);

// Isometric box on the office grid (2 px across per 1 px down; one grid step is 8 px
// across and 4 px down). `top` is the back corner of the top face; `a` and `b` are the
// lengths of the right-going and left-going edges in pixels down (4 per grid step),
// h the height in pixels. Faces: top lightest, left middle, right darkest.
struct IsoColours {
  QRgb top, left, right, outline;
};
void IsoBox(QImage& img, QPoint top, int a, int b, int h, const IsoColours& c);
// The same box as a value, with points on its faces: Top (s along the right-going edge,
// t along the left-going edge), Left (s along the front-left face from its left corner,
// t down from the top edge) and Right (s from the front corner to the back-right corner,
// t down). Used to draw windows, slots and signs onto boxes.
struct IsoBlock {
  QPoint top;
  int a, b, h;
};
enum class IsoFace { Top, Left, Right };
QPoint IsoPoint(const IsoBlock& k, IsoFace f, double s, double t);
void IsoBox(QImage& img, const IsoBlock& k, const IsoColours& c);
void IsoQuad(QImage& img, const IsoBlock& k, IsoFace f, double s0, double s1, double t0, double t1, QRgb c);
// Round patch on the top face (a circle in face coordinates, an ellipse on screen).
void IsoDisc(QImage& img, const IsoBlock& k, double s, double t, double r, QRgb c);
// Flat isometric floor diamond (a box of height 0, without outline when outline == 0).
void IsoTile(QImage& img, QPoint top, int a, int b, QRgb c, QRgb outline = 0);

// Rectangle with its corners cut round by `radius` pixels.
void RoundRect(QImage& img, const QRect& r, int radius, QRgb c);

// Pixel text in the installed Japanese font, never antialiased. The mask has opaque
// pixels where the glyphs are.
QFont PixelFont(int pixelSize, bool bold = false);
QImage TextMask(const QString& text, const QFont& font);
// Stamps text with its top-left at p; a non-zero `outline` draws a 1-px border round it.
void DrawText(QImage& img, QPoint p, const QString& text, const QFont& font, QRgb c, QRgb outline = 0);
// Centred text in r; returns the text's size.
QSize DrawTextCentred(QImage& img, const QRect& r, const QString& text, const QFont& font, QRgb c, QRgb outline = 0);
// A framed plate with centred text (signs, labels).
void TextPlate(QImage& img, const QRect& r, const QString& text, const QFont& font, QRgb face, QRgb ink, QRgb border);

// Copies src onto img at p, skipping transparent pixels (binary alpha).
void Blit(QImage& img, QPoint p, const QImage& src);
// Nearest-neighbour scale by an integer factor.
QImage Scaled(const QImage& src, int factor);
// Mirror left-right.
QImage Mirrored(const QImage& src);

// Small fixed-seed generator (xorshift32) for noise and scattered details.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
  uint32_t Next();
  int Below(int n) { return int(Next() % uint32_t(n)); }
  double Unit() { return (Next() >> 8) / double(1u << 24); }  // [0, 1)

 private:
  uint32_t s_;
};

// Writers. Every colour is snapped to the palette and alpha made binary first; folders
// are created as needed. A failed write ends the generator with an error.
void SaveBmp(const QImage& img, const QString& path);  // 24-bit, no transparency
void SavePng(const QImage& img, const QString& path);  // keeps binary transparency
// Mono 16-bit PCM at kSampleRate, normalised to `peak` and faded in/out over fadeMs.
inline constexpr int kSampleRate = 22050;
void SaveWav(std::vector<double> samples, const QString& path, double peak = 0.89, double fadeMs = 4.0);

// Snaps every pixel to the palette; alpha < 128 becomes fully transparent (kClear).
QImage ToPalette(const QImage& img);

}  // namespace art
