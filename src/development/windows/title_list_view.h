// The list of the title windows (own titles, sequels, manga, advertising media): headings drawn
// twice (black over light grey one pixel down-right), rows 15 pixels apart on white, a coloured bar
// behind the selected row, a scroll bar at the right, double click to confirm. Painted in one
// piece; a row's texts are set only when they changed.
#pragma once

#include <QCursor>
#include <QScrollBar>
#include <QWidget>
#include <optional>
#include <vector>

namespace hk {

class TitleListView : public QWidget {
  Q_OBJECT

 public:
  struct Column {
    QString heading;
    Qt::Alignment align = Qt::AlignLeft;
    int minWidth = 40;
  };
  static constexpr int kRowPitch = 15, kBarHeight = 13, kHeadingHeight = 20, kPad = 6;

  TitleListView(std::vector<Column> columns, QColor bar, QWidget* parent = nullptr);

  // Number of rows; new rows start empty. Returns true when it changed.
  bool SetRowCount(int rows);
  // Returns true when a text changed (and the list is drawn again).
  bool SetRow(int row, const QStringList& texts);
  int RowCount() const { return static_cast<int>(rows_.size()); }
  QString Text(int row, int column) const;
  void Select(int row);  // -1: no bar
  int Selected() const { return selected_; }
  // The selected row's first cell casts a light grey shadow (the own-title list).
  void SetNameShadow(bool on) { nameShadow_ = on; }
  // The headings stand on a coloured strip instead of the window's grey.
  void SetHeadingStrip(QColor c) { strip_ = c; }
  // Pointers: over a column, and while the button is held on the list.
  void SetColumnCursor(int column, const QCursor& c);
  void SetPressedCursor(const QCursor& c) { pressedCursor_ = c; }

  // Widths that show every heading and text whole; the list asks for them as its least width.
  void FitColumns();
  int ColumnX(int column) const;
  int ColumnAt(int x) const;
  int RowAt(int y) const;  // y in the widget; -1 outside the rows
  int ListHeight() const { return kRowPitch * RowCount() + 4; }
  int VisibleHeight() const { return std::max(0, height() - kHeadingHeight); }
  QScrollBar* ScrollBar() const { return scroll_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void pressed(int row, int column);
  void doubleClicked(int row, int column);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  void SizeScrollBar();
  void PointerAt(QPoint p);

  std::vector<Column> columns_;
  std::vector<int> widths_;
  std::vector<QStringList> rows_;
  std::vector<std::optional<QCursor>> cursors_;
  std::optional<QCursor> pressedCursor_;
  QColor bar_;
  std::optional<QColor> strip_;
  QScrollBar* scroll_ = nullptr;
  int selected_ = -1;
  bool nameShadow_ = false;
  bool held_ = false;
};

}  // namespace hk
