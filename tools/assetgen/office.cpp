// The office family: draws the office background and the sprite sheet, and writes the
// colour sheet, the mask sheet and the composed sheet with transparency.
#include <QDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "office.h"
#include "office_preview.h"
#include "registry.h"

namespace art::office {

// Builds the office art in memory, then writes it out. Generate passes one Sheet through the
// drawing functions, which stamp their sprites with Put, and derives the colour and mask images
// from the finished sheet. An alpha of 128 or more counts as opaque throughout Sheet. The box
// helpers turn floor coordinates u, v and a height into picture pixels for the furniture and the
// background.
Sheet::Sheet() : img_(Canvas(kSheetW, kSheetH)) {}

void Sheet::Put(const QRect& cell, const QImage& sprite, QPoint at) {
  if (!QRect(0, 0, kSheetW, kSheetH).contains(cell)) {
    std::fprintf(stderr, "office: cell %d,%d %dx%d outside the sheet\n", cell.x(), cell.y(), cell.width(),
                 cell.height());
    std::exit(1);
  }
  for (int y = 0; y < sprite.height(); ++y)
    for (int x = 0; x < sprite.width(); ++x) {
      QRgb c = sprite.pixel(x, y);
      if (qAlpha(c) < 128) continue;
      QPoint p = cell.topLeft() + at + QPoint(x, y);
      bool inside = cell.contains(p);
      // The inside test comes first so that pixel() is never asked for a point off the sheet.
      bool taken = inside && qAlpha(img_.pixel(p)) >= 128;
      if (!inside || taken) {
        std::fprintf(stderr, "office: cell %d,%d %dx%d: pixel %d,%d %s\n", cell.x(), cell.y(), cell.width(),
                     cell.height(), p.x(), p.y(), taken ? "overlaps another cell" : "outside its cell");
        std::exit(1);
      }
      img_.setPixel(p, NearestInPalette(c));
    }
  cells_.push_back(cell);
}

QImage Sheet::Colour() const {
  QImage out = img_.copy();
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      if (qAlpha(out.pixel(x, y)) < 128) out.setPixel(x, y, pal::White);
  return out;
}

// Tells an opaque white pixel from an empty one, which look alike in Colour().
QImage Sheet::Mask() const {
  QImage out = NewImage(kSheetW, kSheetH, pal::White);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      if (qAlpha(img_.pixel(x, y)) >= 128) out.setPixel(x, y, pal::Black);
  return out;
}

QImage Canvas(int w, int h) { return NewImage(w, h, kClear); }

void InkOutline(QImage& img, QRgb ink) { Outline(img, kClear, ink); }

void R(QImage& img, int x, int y, int w, int h, QRgb c) { Fill(img, QRect(x, y, w, h), c); }

QRect UVBoxRect(double u0, double u1, double v0, double v1, double h) {
  double x0 = u0 - v1, x1 = u1 - v0, y0 = (u0 + v0) / 2 - h, y1 = (u1 + v1) / 2;
  // QRect takes both corners as inclusive, and the extra pixel on each side leaves room for the
  // outline. With u and v 0..8 and h 4, the corners are (-9, -5) and (9, 9), so 19 x 15.
  return QRect(QPoint(int(std::floor(x0)) - 1, int(std::floor(y0)) - 1),
               QPoint(int(std::ceil(x1)) + 1, int(std::ceil(y1)) + 1));
}

void UVBox(QImage& img, double u0, double u1, double v0, double v1, double h, const BoxColours& c) {
  QRect r = UVBoxRect(u0, u1, v0, v1, h);
  QImage part = Canvas(r.width(), r.height());
  for (int py = 0; py < r.height(); ++py)
    for (int px = 0; px < r.width(); ++px) {
      double x = r.x() + px + 0.5, y = r.y() + py + 0.5;
      QRgb col = 0;
      // A top point appears h pixels above its floor point, so adding h to y finds the footprint
      // position.
      double tu = U(x, y + h), tv = V(x, y + h);
      if (tu >= u0 && tu < u1 && tv >= v0 && tv < v1) col = c.top;
      if (!col && h > 0) {
        // Inverts x = u - v1 and y = (u + v1) / 2 - z. With v1 = 8, pixel position (-4, 3) gives u
        // = 4 and z = 3.
        double u = x + v1, z = (u + v1) / 2 - y;  // face v = v1
        if (u >= u0 && u < u1 && z >= 0 && z < h) col = c.left;
        double v = u1 - x, z2 = (u1 + v) / 2 - y;  // face u = u1
        if (!col && v >= v0 && v < v1 && z2 >= 0 && z2 < h) col = c.right;
      }
      if (col) part.setPixel(px, py, col);
    }
  // The box has its own canvas, so the ink follows its silhouette alone; an outline of 0 draws
  // none.
  if (c.outline) Outline(part, kClear, c.outline);
  Blit(img, r.topLeft(), part);
}

namespace {

void Generate(const Output& out) {
  Sheet sheet;
  // A bad cell ends the program during drawing, before the saves below.
  DrawPeople(sheet);
  DrawFurniture(sheet);
  DrawSigns(sheet);
  DrawFloors(sheet);
  QImage background = DrawBackground();
  const QString dir = out.resourceDir + "/office/";
  SavePng(background, dir + "background.png");
  SavePng(sheet.Colour(), dir + "sheet_colour.png");
  SavePng(sheet.Mask(), dir + "sheet_mask.png");
  SavePng(sheet.Image(), dir + "sheet.png");
  // A busy office for the artist's eye; not part of the program.
  const QString preview = out.diskDir + "/../art-preview/";
  QDir().mkpath(preview);
  QImage busy = PreviewOffice(background, sheet.Image());
  SavePng(Scaled(busy, 2), preview + "office_busy.png");
  SavePng(Scaled(PreviewAreas(busy), 2), preview + "office_areas.png");
  // Two 800-pixel halves cover the 1600-pixel sheet.
  SavePng(Scaled(sheet.Image().copy(0, 0, 800, 530), 2), preview + "office_sheet_left.png");
  SavePng(Scaled(sheet.Image().copy(800, 0, 800, 530), 2), preview + "office_sheet_right.png");
}

}  // namespace
}  // namespace art::office

ASSET_FAMILY(office, art::office::Generate);
