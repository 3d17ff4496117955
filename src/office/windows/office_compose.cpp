// The office picture: what a frame draws, what changed since the last one, composing and presenting.
#include "office/windows/office_compose.h"

#include <QPainter>
#include <algorithm>

#include "office/sprites.h"

namespace hk {

namespace {
const QColor kOutside(0x20, 0x24, 0x30);
const QRect kEverywhere(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21);
}  // namespace

const OfficeArt& OfficeArt::Get() {
  static const OfficeArt art = [] {
    OfficeArt a;
    // Opaque pictures are copied, not blended: the background and the composed office are RGB32.
    a.background = QImage(":/art/office/background.png").convertToFormat(QImage::Format_RGB32);
    a.sheet = QImage(":/art/office/sheet.png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return a;
  }();
  return art;
}

OfficeDrawList ListOfficeSprites(GameState& gs, int scrollX, int scrollY, int w, int h) {
  const int n = SortDrawOrder(gs);
  const QRect view(0, 0, w, h);
  OfficeDrawList list;
  list.reserve(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) {
    const int64_t i = gs.Sprite[k].OrderIndex;
    const hk::Sprite& s = gs.Sprite[i];
    const SpriteOffset off = DrawOffset(gs, i);
    const QRect to(static_cast<int>(s.X + off.x - scrollX), static_cast<int>(s.Y + off.y - scrollY),
                   static_cast<int>(s.Width), static_cast<int>(s.Height));
    if (to.intersects(view)) list.push_back({i, to, QPoint(static_cast<int>(s.SrcX), static_cast<int>(s.SrcY))});
  }
  return list;
}

QRegion ChangedArea(const OfficeDrawList& before, const OfficeDrawList& now) {
  int64_t ids = 0;
  for (const auto* l : {&before, &now})
    for (const DrawnSprite& d : *l) ids = std::max(ids, d.sprite + 1);
  std::vector<const DrawnSprite*> old(static_cast<size_t>(ids), nullptr), cur(static_cast<size_t>(ids), nullptr);
  bool twice = false;  // a sprite drawn twice in a frame (a damaged draw list): everything
  for (const DrawnSprite& d : before) {
    twice = twice || old[static_cast<size_t>(d.sprite)];
    old[static_cast<size_t>(d.sprite)] = &d;
  }
  for (const DrawnSprite& d : now) {
    twice = twice || cur[static_cast<size_t>(d.sprite)];
    cur[static_cast<size_t>(d.sprite)] = &d;
  }
  if (twice) return QRegion(kEverywhere);
  QRegion changed;
  auto same = [&](const DrawnSprite& d, const std::vector<const DrawnSprite*>& other) {
    const DrawnSprite* o = other[static_cast<size_t>(d.sprite)];
    return o && *o == d;
  };
  for (const DrawnSprite& d : before)
    if (!same(d, cur)) changed += d.to;
  for (const DrawnSprite& d : now)
    if (!same(d, old)) changed += d.to;
  // The sprites drawn alike in both frames, in each frame's order: where the two orders differ,
  // from the first difference to the last, an overlap may have changed which is in front.
  std::vector<int64_t> a, b;
  for (const DrawnSprite& d : before)
    if (same(d, cur)) a.push_back(d.sprite);
  for (const DrawnSprite& d : now)
    if (same(d, old)) b.push_back(d.sprite);
  size_t first = 0, last = a.size();
  while (first < a.size() && a[first] == b[first]) ++first;
  while (last > first && a[last - 1] == b[last - 1]) --last;
  for (size_t k = first; k < last; ++k) changed += cur[static_cast<size_t>(a[k])]->to;
  return changed;
}

void ComposeOfficeArea(const OfficeArt& art, const OfficeDrawList& list, QImage& back, int scrollX, int scrollY,
                       const QRegion& area) {
  if (area.isEmpty()) return;
  QPainter p(&back);
  const QRect picture = art.background.rect().translated(-scrollX, -scrollY);
  // Rectangle by rectangle without a clip, so that every copy and blend takes the plain path.
  for (const QRect& r : area) {
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (!picture.contains(r)) p.fillRect(r, kOutside);
    p.drawImage(r.topLeft(), art.background, r.translated(scrollX, scrollY));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const DrawnSprite& s : list) {
      const QRect part = s.to & r;
      if (!part.isEmpty()) p.drawImage(part.topLeft(), art.sheet, QRect(s.from + (part.topLeft() - s.to.topLeft()), part.size()));
    }
  }
}

void ComposeOffice(GameState& gs, const OfficeArt& art, QImage& back, int scrollX, int scrollY, int w, int h) {
  if (back.width() < w || back.height() < h || back.format() != QImage::Format_RGB32)
    back = QImage(std::max(w, kOfficeViewW), std::max(h, kOfficeViewH), QImage::Format_RGB32);
  ComposeOfficeArea(art, ListOfficeSprites(gs, scrollX, scrollY, w, h), back, scrollX, scrollY, QRect(0, 0, w, h));
}

void PresentOfficeArea(QPainter& p, const QImage& back, const QRect& area, int scale) {
  if (scale == 1) {
    p.drawImage(area.topLeft(), back, area);
    return;
  }
  const QRect from(QPoint(area.left() / scale, area.top() / scale), QPoint(area.right() / scale, area.bottom() / scale));
  p.drawImage(QRect(from.topLeft() * scale, from.size() * scale), back, from);
}

void PresentOffice(QPainter& p, const QImage& back, int w, int h, bool doubled) {
  const int scale = doubled ? 2 : 1;
  PresentOfficeArea(p, back, QRect(0, 0, w * scale, h * scale), scale);
}

}  // namespace hk
