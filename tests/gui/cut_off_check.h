// Finds what a window shows cut off: a label's text wider or taller than the label, a child
// widget reaching past its parent's edge, a list column narrower than its cells, a horizontal
// scroll bar in a list. Returns one line per finding (empty when everything is wholly visible).
#pragma once

#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QWidget>
#include <string>
#include <vector>

namespace hk::test {

inline std::string Name(const QWidget* w) {
  QString n = w->objectName();
  if (n.isEmpty()) n = w->metaObject()->className();
  if (auto* l = qobject_cast<const QLabel*>(w)) n += " \"" + l->text().left(20) + "\"";
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) n += " [" + b->text() + "]";
  return n.toStdString();
}

inline void CheckLabel(const QLabel* l, std::vector<std::string>& out) {
  if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) return;
  QString text = l->text();
  if (Qt::mightBeRichText(text)) {
    QTextDocument doc;
    doc.setHtml(text);
    text = doc.toPlainText();
  }
  const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  const QFontMetrics fm = l->fontMetrics();
  int widest = 0;
  const QStringList lines = text.split('\n');
  for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
  if (widest > room.width())
    out.push_back(Name(l) + ": text " + std::to_string(widest) + " px wide in " + std::to_string(room.width()));
  const int tall = fm.height() * static_cast<int>(lines.size()) - 2;  // the last line's leading may go
  if (tall > room.height())
    out.push_back(Name(l) + ": text " + std::to_string(tall) + " px tall in " + std::to_string(room.height()));
}

inline void CheckTable(const QTableWidget* t, std::vector<std::string>& out) {
  for (int c = 0; c < t->columnCount(); ++c) {
    if (t->isColumnHidden(c)) continue;
    int need = 0;
    for (int r = 0; r < t->rowCount(); ++r)
      if (const QTableWidgetItem* item = t->item(r, c))
        need = std::max(need, t->fontMetrics().horizontalAdvance(item->text()) + 6);
    if (t->columnWidth(c) < need)
      out.push_back(Name(t) + ": column " + std::to_string(c) + " is " + std::to_string(t->columnWidth(c)) +
                    " px for " + std::to_string(need));
  }
  const int right = t->horizontalHeader()->length();
  if (right > t->viewport()->width())
    out.push_back(Name(t) + ": columns " + std::to_string(right) + " px in a " + std::to_string(t->viewport()->width()) +
                  " px list");
}

// Every visible descendant of `top`.
inline std::vector<std::string> CutOffFindings(QWidget* top) {
  std::vector<std::string> out;
  const QList<QWidget*> all = top->findChildren<QWidget*>();
  for (QWidget* w : all) {
    if (!w->isVisibleTo(top) || w->isWindow()) continue;
    QWidget* parent = w->parentWidget();
    // Inside a scroll area the contents may be larger than the view: that is what it scrolls.
    const bool scrolled = parent && parent->parentWidget() &&
                          qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) &&
                          static_cast<QAbstractScrollArea*>(parent->parentWidget())->viewport() == parent;
    // A list taller than its view and moved by a scroll bar is scrolled, not cut off.
    const QRect g = w->geometry(), room = parent ? parent->rect() : QRect();
    const bool scrolledList = g.height() > room.height() || g.top() < 0;
    // Wholly outside its parent a widget is simply not shown (rows past the end of a list).
    const bool partly = room.intersects(g);
    const bool pastSide = partly && (g.left() < room.left() || g.right() > room.right());
    const bool pastFoot = partly && !scrolledList && (g.top() < room.top() || g.bottom() > room.bottom());
    if (parent && !scrolled && (pastSide || pastFoot) && !qobject_cast<QScrollBar*>(w))
      out.push_back(Name(w) + ": reaches past its parent " + Name(parent));
    if (auto* l = qobject_cast<QLabel*>(w)) CheckLabel(l, out);
    if (auto* t = qobject_cast<QTableWidget*>(w)) CheckTable(t, out);
    if (auto* a = qobject_cast<QAbstractScrollArea*>(w); a && a->horizontalScrollBar()->isVisibleTo(top))
      out.push_back(Name(w) + ": shows a horizontal scroll bar");
    if (auto* b = qobject_cast<QPushButton*>(w); b && !b->text().isEmpty() && b->icon().isNull()) {
      const int need = b->fontMetrics().horizontalAdvance(b->text()) + 8;
      if (b->width() < need && b->minimumSizeHint().width() > b->width())
        out.push_back(Name(b) + ": button " + std::to_string(b->width()) + " px for " + std::to_string(need));
    }
  }
  return out;
}

}  // namespace hk::test
