// The new-game window: the company name and its limits.
#include "start/windows/new_game_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "state/game_state.h"
#include "ground/typed_text.h"
#include "port/port.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {
// Asks for the company name and lets the dialog be accepted only through Confirm when a usable
// name remains. Typed text is cleaned while it is edited and again in CompanyName, which both the
// check and the caller read. The window is 274 by 232 pixels.
constexpr QSize kWindow(4110 / 15, 3480 / 15);
// 262 is the window's 274 less the two side margins of 6.
constexpr QSize kPicture(262, 150);
}  // namespace

QPixmap NewGamePicture(QSize size) {
  QPixmap art(":/art/meeting/form18.png");
  // Expanding fills the size but may exceed it in one direction: a square picture for 262 by 150
  // becomes 262 by 262, and the fixed-size label shows only part of it.
  if (!art.isNull()) return art.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::FastTransformation);
  // Without the picture: a morning sky over a small office building.
  QPixmap p(size);
  QPainter g(&p);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(0x9C, 0xC8, 0xF0));
  sky.setColorAt(1, QColor(0xF8, 0xE8, 0xC8));
  g.fillRect(p.rect(), sky);
  g.fillRect(QRect(0, size.height() - 24, size.width(), 24), QColor(0x88, 0xB0, 0x70));
  // At a height of 150 the house spans 56 to 127 and the ground starts at 126, so the house
  // overlaps it by two pixels and no sky shows between them.
  QRect house(size.width() / 2 - 50, size.height() - 94, 100, 72);
  g.fillRect(house, QColor(0xE8, 0xE0, 0xD0));
  g.setPen(QColor(0x70, 0x60, 0x50));
  g.drawRect(house);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) g.fillRect(house.left() + 10 + c * 22, house.top() + 10 + r * 24, 14, 12, QColor(0x60, 0x90, 0xC8));
  g.fillRect(QRect(house.center().x() - 8, house.bottom() - 20, 16, 21), QColor(0x80, 0x58, 0x38));
  return p;
}

NewGameWindow::NewGameWindow(GameState& gs, UiPort& ui, QWidget* parent) : GameDialog(gs, parent), ui_(ui) {
  setObjectName("fGMGameNew");
  setWindowTitle("新しいゲーム");
  setFixedSize(kWindow);
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(6, 6, 6, 6);
  col->setSpacing(4);
  auto* picture = new QLabel(this);
  picture->setFixedSize(kPicture);
  picture->setPixmap(NewGamePicture(kPicture));
  col->addWidget(picture);
  auto* strip = new QLabel("会社名", this);
  strip->setStyleSheet(QString(kHeadingStyle) + " padding-left: 4px;");
  strip->setFixedHeight(16);
  col->addWidget(strip);
  name_ = new QLineEdit(this);
  name_->setMaxLength(kNameLength);
  col->addWidget(name_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  confirm_ = new QPushButton("決定", this);
  cancel_ = new QPushButton("キャンセル", this);
  // Enter in the name box presses this button; without auto-default, the cancel button does not
  // take over that role when it gets the focus.
  confirm_->setDefault(true);
  confirm_->setAutoDefault(true);
  cancel_->setAutoDefault(false);
  buttons->addWidget(confirm_);
  buttons->addWidget(cancel_);
  col->addLayout(buttons);
  // Characters the save and ranking files cannot hold never enter the box.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    QString clean = Q(SanitizeTypedText(S(typed)));
    if (clean == typed) return;
    // Moves the cursor back by the number of characters dropped: one rejected character typed at
    // position 3 leaves the cursor at 4, and 4 - 1 returns it to 3. setText does not emit
    // textEdited, so this handler is not entered again.
    int cursor = name_->cursorPosition() - (typed.size() - clean.size());
    name_->setText(clean);
    name_->setCursorPosition(std::max(0, cursor));
  });
  connect(confirm_, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  name_->setFocus();
}

// Cleans and cuts again because text set by code through NameBox() does not pass the textEdited
// handler.
std::string NewGameWindow::CompanyName() const { return SanitizeTypedText(S(name_->text().left(kNameLength))); }

void NewGameWindow::Confirm() {
  // Tests the cleaned name, so input that cleaning reduces to nothing is refused and the window
  // stays open.
  if (CompanyName().empty()) {
    ui_.MessageBox(gs_, "会社の名前を決めてください", MessageIcon::Information);
    return;
  }
  accept();
}

}  // namespace hk
