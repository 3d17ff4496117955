// Parts of the information list windows (the sales ranking, the console list): column headings
// drawn with a grey shadow, and a frame kept at one width above its least height.
#pragma once

#include <QString>
#include <QWidget>

class QMdiSubWindow;

namespace hk {

// A column heading: black text over a grey copy one pixel down and to the right.
class ShadowHeading : public QWidget {
 public:
  ShadowHeading(const QString& text, Qt::Alignment align, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString text_;
  Qt::Alignment align_;
};

// Keeps the frame at `width` and at least `minHeight` high while it is neither minimised nor
// maximised; owned by the frame.
void KeepFrameWidth(QMdiSubWindow* frame, int width, int minHeight);

}  // namespace hk
