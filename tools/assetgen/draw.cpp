// Shared drawing helpers of the asset generator (see draw.h).
#include "draw.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace art {

QImage NewImage(int w, int h, QRgb fill) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(fill);
  return img;
}

// The bounds check that many of the helpers here rely on for clipping. The colour replaces the old
// pixel, alpha included; nothing is blended.
void Px(QImage& img, int x, int y, QRgb c) {
  if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) img.setPixel(x, y, c);
}

// Clips once up front, so setPixel needs no check per pixel. A rectangle entirely outside gives an
// empty intersection and the loops don't run.
void Fill(QImage& img, const QRect& r, QRgb c) {
  QRect cr = r.intersected(img.rect());
  for (int y = cr.top(); y <= cr.bottom(); ++y)
    for (int x = cr.left(); x <= cr.right(); ++x) img.setPixel(x, y, c);
}

void HLine(QImage& img, int x0, int x1, int y, QRgb c) {
  // Ends may come in either order; both are drawn.
  if (x0 > x1) std::swap(x0, x1);
  for (int x = x0; x <= x1; ++x) Px(img, x, y, c);
}

void VLine(QImage& img, int x, int y0, int y1, QRgb c) {
  if (y0 > y1) std::swap(y0, y1);
  for (int y = y0; y <= y1; ++y) Px(img, x, y, c);
}

// dy is kept negative so that one error term serves all slopes and directions. From (0, 0) to (3,
// 1) it sets (0,0), (1,0), (2,1), (3,1). Equal ends give one pixel.
void Line(QImage& img, QPoint a, QPoint b, QRgb c) {
  int x0 = a.x(), y0 = a.y(), x1 = b.x(), y1 = b.y();
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Px(img, x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    // Taken once before both tests, because the first step changes err; a diagonal move needs both
    // to see the old value.
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

namespace {
// Measures from the pixel's centre, hence the + 0.5, so the shape is symmetric in r for odd and
// even sizes. Callers loop over r, so an empty r never reaches the divisions.
bool InEllipse(const QRect& r, int x, int y) {
  double rx = r.width() / 2.0, ry = r.height() / 2.0;
  double cx = r.left() + rx, cy = r.top() + ry;
  double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
  return u * u + v * v <= 1.0;
}
}  // namespace

void Ellipse(QImage& img, const QRect& r, QRgb c) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (InEllipse(r, x, y)) Px(img, x, y, c);
}

// An edge pixel is one inside the ellipse with at least one of its four neighbours outside.
void Ring(QImage& img, const QRect& r, QRgb c) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (InEllipse(r, x, y) && !(InEllipse(r, x - 1, y) && InEllipse(r, x + 1, y) && InEllipse(r, x, y - 1) &&
                                   InEllipse(r, x, y + 1)))
        Px(img, x, y, c);
}

// Scans each row at its pixel centres. Corners are whole numbers, so y + 0.5 never hits one and
// crossings come in pairs. The square (0,0), (4,0), (4,2), (0,2) fills columns 0 to 3 and rows 0
// and 1: right and bottom coordinates are not painted.
void Polygon(QImage& img, const std::vector<QPoint>& pts, QRgb c) {
  if (pts.size() < 3) return;
  int y0 = pts[0].y(), y1 = pts[0].y();
  for (auto p : pts) y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
  for (int y = y0; y <= y1; ++y) {
    double cy = y + 0.5;
    std::vector<double> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      QPoint a = pts[i], b = pts[(i + 1) % pts.size()];
      // Skips edges that don't cross this row. That includes horizontal ones, which would divide
      // by zero below.
      if ((a.y() <= cy) == (b.y() <= cy)) continue;
      xs.push_back(a.x() + (cy - a.y()) * (b.x() - a.x()) / double(b.y() - a.y()));
    }
    std::sort(xs.begin(), xs.end());
    // Fills between the 1st and 2nd crossing, the 3rd and 4th, and so on, which leaves holes where
    // the outline overlaps itself.
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = int(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x) Px(img, x, y, c);
  }
}

// The matrix holds 0 to 15 once each, so `level` is the number of cells switched on out of 16. The
// pattern follows picture coordinates, so neighbouring areas join without a seam.
bool DitherOn(int x, int y, int level) {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return bayer[y & 3][x & 3] < level;
}

void Dither(QImage& img, const QRect& r, QRgb a, QRgb b, int level) {
  QRect cr = r.intersected(img.rect());
  for (int y = cr.top(); y <= cr.bottom(); ++y)
    for (int x = cr.left(); x <= cr.right(); ++x) img.setPixel(x, y, DitherOn(x, y, level) ? b : a);
}

// Each row is one Dither call between two neighbouring stops. With three stops over 64 rows, row
// 16 has t = 0.51 and level 8, an even mix of the first two. A single row takes the first stop.
void DitherGradient(QImage& img, const QRect& r, const std::vector<QRgb>& stops) {
  if (stops.empty()) return;
  if (stops.size() == 1) return Fill(img, r, stops[0]);
  int segs = int(stops.size()) - 1;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    double t = r.height() <= 1 ? 0 : double(y - r.top()) / (r.height() - 1) * segs;
    // On the last row t equals segs; the cap keeps i + 1 in range and gives level 16, the pure
    // last stop.
    int i = std::min(int(t), segs - 1);
    int level = int(std::lround((t - i) * 16));
    Dither(img, QRect(r.left(), y, r.width(), 1), stops[i], stops[i + 1], level);
  }
}

void Outline(QImage& img, QRgb background, QRgb outline, bool shadowOnly) {
  // Neighbours are read from a copy. Reading img itself would count fresh outline pixels as shape
  // and let the outline spread.
  QImage src = img.copy();
  auto solid = [&](int x, int y) {
    // Outside the picture counts as background. A shape touching the border gets no outline there,
    // so leave a pixel of margin.
    return x >= 0 && y >= 0 && x < src.width() && y < src.height() && src.pixel(x, y) != background;
  };
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      if (solid(x, y)) continue;
      bool touch = shadowOnly ? (solid(x - 1, y) || solid(x, y - 1))
                              : (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1));
      if (touch) img.setPixel(x, y, outline);
    }
}

void IsoBox(QImage& img, QPoint top, int a, int b, int h, const IsoColours& c) {
  // Solve the pixel centre for the face coordinates: x = 2(u - v), y = u + v (+ z).
  int x0 = top.x() - 2 * b - 1, x1 = top.x() + 2 * a + 1;
  // The extra pixel on all sides is room for the outline. A box of 11 x 5 x 3 needs a mask of 35 x
  // 22.
  int y0 = top.y() - 1, y1 = top.y() + a + b + h + 1;
  QImage mask(x1 - x0 + 1, y1 - y0 + 1, QImage::Format_ARGB32);
  mask.fill(kClear);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double dx = x + 0.5 - top.x(), dy = y + 0.5 - top.y();
      // Inverts x = 2(u - v), y = u + v: an offset of (4, 2) gives u = 2, v = 0, a point on the
      // right-going edge.
      double u = (2 * dy + dx) / 4, v = (2 * dy - dx) / 4;
      // 0 stands for no face yet, so a face colour of 0 would leave a hole. Ranges include their
      // start but not their end, so a height of 0 leaves just the top.
      QRgb col = 0;
      if (u >= 0 && u < a && v >= 0 && v < b) col = c.top;
      // la runs along the front-left face from its left corner; lz is the depth below that face's
      // slanted upper edge.
      double la = (dx + 2 * b) / 2, lz = dy - la - b;
      if (!col && la >= 0 && la < a && lz >= 0 && lz < h) col = c.left;
      // rb runs from the right corner towards the front, opposite to the s of IsoFace::Right.
      double rb = (2 * a - dx) / 2, rz = dy - a - rb;
      if (!col && rb >= 0 && rb < b && rz >= 0 && rz < h) col = c.right;
      if (col) mask.setPixel(x - x0, y - y0, col);
    }
  // Working on the mask outlines the silhouette alone, whatever is already in img. Edges between
  // faces get no line.
  if (c.outline) Outline(mask, kClear, c.outline);
  Blit(img, QPoint(x0, y0), mask);
}

// Converts face coordinates to the nearest pixel. With top (0, 0), a = 10, b = 5, the Left point s
// = 4, t = 3 is (-2, 12). s and t are not limited, so points may lie off the face.
QPoint IsoPoint(const IsoBlock& k, IsoFace f, double s, double t) {
  double x = k.top.x(), y = k.top.y();
  switch (f) {
    case IsoFace::Top: x += 2 * s - 2 * t, y += s + t; break;
    case IsoFace::Left: x += 2 * s - 2 * k.b, y += s + k.b + t; break;
    case IsoFace::Right: x += 2 * k.a - 2 * k.b + 2 * s, y += k.a + k.b - s + t; break;
  }
  return QPoint(int(std::lround(x)), int(std::lround(y)));
}

void IsoBox(QImage& img, const IsoBlock& k, const IsoColours& c) { IsoBox(img, k.top, k.a, k.b, k.h, c); }

// Corners go round the perimeter so that the polygon doesn't cross itself. They are rounded first,
// so a strip whose two long edges round to the same pixels disappears.
void IsoQuad(QImage& img, const IsoBlock& k, IsoFace f, double s0, double s1, double t0, double t1, QRgb c) {
  Polygon(img, {IsoPoint(k, f, s0, t0), IsoPoint(k, f, s1, t0), IsoPoint(k, f, s1, t1), IsoPoint(k, f, s0, t1)}, c);
}

void IsoDisc(QImage& img, const IsoBlock& k, double s, double t, double r, QRgb c) {
  QPoint centre = IsoPoint(k, IsoFace::Top, s, t);
  // Bounds for the search: on screen the circle reaches 2.83 r across and 1.41 r down, so 3 r and
  // 1.5 r plus a pixel also absorb the rounding of the centre. The disc is not clipped to the
  // face.
  int rx = int(std::ceil(2 * r * 1.5)) + 1, ry = int(std::ceil(r * 1.5)) + 1;
  for (int y = centre.y() - ry; y <= centre.y() + ry; ++y)
    for (int x = centre.x() - rx; x <= centre.x() + rx; ++x) {
      double dx = x + 0.5 - k.top.x(), dy = y + 0.5 - k.top.y();
      double u = (2 * dy + dx) / 4 - s, v = (2 * dy - dx) / 4 - t;
      if (u * u + v * v <= r * r) Px(img, x, y, c);
    }
}

// Measures from the nearest point of the rectangle shrunk by `radius`. r must be at least 2 *
// radius + 1 in both directions, as std::clamp needs ordered limits.
void RoundRect(QImage& img, const QRect& r, int radius, QRgb c) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      int cx = std::clamp(x, r.left() + radius, r.right() - radius);
      int cy = std::clamp(y, r.top() + radius, r.bottom() - radius);
      double dx = x - cx, dy = y - cy;
      // The extra 0.3 softens the cut: with radius 2 the limit is 5.29, so offset (2, 1) stays and
      // just the corner pixel (2, 2) goes.
      if (dx * dx + dy * dy <= (radius + 0.3) * (radius + 0.3)) Px(img, x, y, c);
    }
}

void IsoTile(QImage& img, QPoint top, int a, int b, QRgb c, QRgb outline) {
  IsoBox(img, top, a, b, 0, {c, c, c, outline});
}

QFont PixelFont(int pixelSize, bool bold) {
  QFont f("IPAGothic");
  f.setPixelSize(pixelSize);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setBold(false);
  // Bold is made by doubling the stroke one pixel to the right (crisper than synthetic bold).
  f.setStretch(QFont::Unstretched);
  // The weight is merely a marker here: TextMask reads it, resets it to normal and draws the text
  // twice.
  f.setWeight(bold ? QFont::DemiBold : QFont::Normal);
  return f;
}

QImage TextMask(const QString& text, const QFont& font) {
  QFont f = font;
  bool bold = f.weight() > QFont::Normal;
  f.setWeight(QFont::Normal);
  QFontMetrics fm(f);
  // Room for the doubled stroke of bold text and two spare columns.
  int w = std::max(1, fm.horizontalAdvance(text) + (bold ? 1 : 0) + 2);
  int h = std::max(1, fm.ascent() + fm.descent());
  QImage m(w, h, QImage::Format_ARGB32);
  m.fill(kClear);
  {
    // The block ends the painter before the pixels are read and changed below.
    QPainter p(&m);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0));
    p.drawText(0, fm.ascent(), text);
    if (bold) p.drawText(1, fm.ascent(), text);
  }
  // Binary alpha; crop to the glyphs' horizontal extent so centring is exact.
  int left = w, right = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool on = qAlpha(m.pixel(x, y)) >= 128;
      m.setPixel(x, y, on ? pal::Black : kClear);
      if (on) left = std::min(left, x), right = std::max(right, x);
    }
  // Text without ink, such as spaces, keeps its full-width blank mask.
  if (right < 0) return m;
  // Rows are not cropped, so the baseline stays at the same height for any text in one font.
  return m.copy(left, 0, right - left + 1, h);
}

// p.x() is where the first inked column lands, because the mask is cropped at the left.
void DrawText(QImage& img, QPoint p, const QString& text, const QFont& font, QRgb c, QRgb outline) {
  QImage m = TextMask(text, font);
  auto stamp = [&](int ox, int oy, QRgb col) {
    for (int y = 0; y < m.height(); ++y)
      for (int x = 0; x < m.width(); ++x)
        if (m.pixel(x, y) != kClear) Px(img, p.x() + x + ox, p.y() + y + oy, col);
  };
  // Stamps the text in all eight directions, then the real colour goes on top.
  if (outline) {
    for (int oy = -1; oy <= 1; ++oy)
      for (int ox = -1; ox <= 1; ++ox)
        if (ox || oy) stamp(ox, oy, outline);
  }
  stamp(0, 0, c);
}

QSize DrawTextCentred(QImage& img, const QRect& r, const QString& text, const QFont& font, QRgb c, QRgb outline) {
  QImage m = TextMask(text, font);
  QFontMetrics fm(font);
  // Centre on the glyphs' ink box vertically too, so short words sit in the middle.
  int top = m.height(), bottom = -1;
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x)
      if (m.pixel(x, y) != kClear) top = std::min(top, y), bottom = std::max(bottom, y);
  // With nothing to draw the result is an invalid QSize (-1 x -1), not a zero one.
  if (bottom < 0) return {};
  int inkH = bottom - top + 1;
  // Subtracting `top` cancels the blank rows above the ink: 12 inked rows starting at row 3, in a
  // 22 px rectangle, put p 2 px below its top. Larger text hangs over the edges.
  QPoint p(r.left() + (r.width() - m.width()) / 2, r.top() + (r.height() - inkH) / 2 - top);
  DrawText(img, p, text, font, c, outline);
  return {m.width(), inkH};
}

void TextPlate(QImage& img, const QRect& r, const QString& text, const QFont& font, QRgb face, QRgb ink, QRgb border) {
  Fill(img, r, face);
  HLine(img, r.left(), r.right(), r.top(), border);
  HLine(img, r.left(), r.right(), r.bottom(), border);
  VLine(img, r.left(), r.top(), r.bottom(), border);
  VLine(img, r.right(), r.top(), r.bottom(), border);
  DrawTextCentred(img, r, text, font, ink);
}

// Pixels with alpha of 128 or more replace the target unblended; the rest are left out.
void Blit(QImage& img, QPoint p, const QImage& src) {
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      QRgb c = src.pixel(x, y);
      if (qAlpha(c) >= 128) Px(img, p.x() + x, p.y() + y, c);
    }
}

QImage Scaled(const QImage& src, int factor) {
  // Each source pixel becomes a factor x factor square: with 2, columns 0 and 1 both read column
  // 0.
  QImage out(src.width() * factor, src.height() * factor, QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, src.pixel(x / factor, y / factor));
  return out;
}

QImage Mirrored(const QImage& src) {
  QImage out(src.size(), QImage::Format_ARGB32);
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) out.setPixel(src.width() - 1 - x, y, src.pixel(x, y));
  return out;
}

// The state must not be 0, which would repeat forever; the constructor swaps such a seed. Results
// depend on the number of earlier calls, so an added draw changes everything after it.
uint32_t Rng::Next() {
  s_ ^= s_ << 13;
  s_ ^= s_ >> 17;
  s_ ^= s_ << 5;
  return s_;
}

QImage ToPalette(const QImage& img) {
  // A converted copy, so the caller's picture keeps its colours.
  QImage out = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      QRgb c = out.pixel(x, y);
      out.setPixel(x, y, qAlpha(c) < 128 ? kClear : NearestInPalette(c));
    }
  return out;
}

namespace {
[[noreturn]] void Fail(const QString& path) {
  std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
  std::exit(1);
}
// The result is not checked here; if the folder can't be made, the write that follows fails and
// ends in Fail.
void MakeFolder(const QString& path) { QDir().mkpath(QFileInfo(path).absolutePath()); }
}  // namespace

void SaveBmp(const QImage& img, const QString& path) {
  MakeFolder(path);
  QImage flat = ToPalette(img);
  // Clear pixels must become White before the conversion drops alpha, or they would turn black.
  for (int y = 0; y < flat.height(); ++y)
    for (int x = 0; x < flat.width(); ++x)
      if (flat.pixel(x, y) == kClear) flat.setPixel(x, y, pal::White);
  if (!flat.convertToFormat(QImage::Format_RGB32).save(path, "BMP")) Fail(path);
}

void SavePng(const QImage& img, const QString& path) {
  MakeFolder(path);
  if (!ToPalette(img).save(path, "PNG")) Fail(path);
}

void SaveWav(std::vector<double> s, const QString& path, double peak, double fadeMs) {
  MakeFolder(path);
  // Fade first, then normalise, so the loudest sample after fading reaches `peak`.
  size_t fade = size_t(kSampleRate * fadeMs / 1000.0);
  for (size_t i = 0; i < s.size() && fade > 0; ++i) {
    size_t fromEnd = s.size() - 1 - i;
    // The ramps start and end at 0, so the sound begins and stops without a click. In a sound
    // shorter than two fades both factors apply to the same samples.
    if (i < fade) s[i] *= double(i) / fade;
    if (fromEnd < fade) s[i] *= double(fromEnd) / fade;
  }
  double top = 0;
  for (double v : s) top = std::max(top, std::abs(v));
  // The test keeps silence at 0 and avoids dividing by zero.
  for (double& v : s) v = top > 0 ? v * peak / top : 0;
  QByteArray data;
  // WAV is little-endian; shifting out single bytes gives that order on any machine.
  auto u32 = [&](uint32_t v) { for (int k = 0; k < 4; ++k) data.append(char((v >> (8 * k)) & 0xff)); };
  auto u16 = [&](uint16_t v) { data.append(char(v & 0xff)); data.append(char(v >> 8)); };
  uint32_t bytes = uint32_t(s.size() * 2);
  data.append("RIFF");
  // Bytes after this field: 4 for WAVE, 24 for the format chunk and 8 for the data chunk's header,
  // plus the samples.
  u32(36 + bytes);
  data.append("WAVEfmt ");
  u32(16);
  u16(1);                    // PCM
  u16(1);                    // mono
  u32(kSampleRate);
  u32(kSampleRate * 2);      // bytes per second
  u16(2);                    // block align
  u16(16);                   // bits per sample
  data.append("data");
  u32(bytes);
  // Clamping keeps a `peak` above 1 from wrapping round in 16 bits. The default 0.89 gives a
  // loudest value of 29163.
  for (double v : s) u16(uint16_t(int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
  QFile f(path);
  // A short write counts as a failure too.
  if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) Fail(path);
}

}  // namespace art
