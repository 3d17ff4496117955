// The heading strip of the game's windows.
#include "widgets/heading_strip.h"

namespace hk {

QLabel* HeadingStrip(const QString& text, QWidget* parent) {
  auto* h = new QLabel(text, parent);
  h->setAlignment(Qt::AlignCenter);
  h->setStyleSheet(kHeadingStyle);
  return h;
}

}  // namespace hk
