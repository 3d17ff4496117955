// The advertising window and the road to the advertising scene.
#include "development/windows/advertising_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "development/advertising.h"
#include "development/windows/planning_windows.h"
#include "development/windows/title_list_view.h"
#include "office/window_choices.h"
#include "state/game_state.h"
#include "ground/format_money.h"
#include "widgets/heading_strip.h"

namespace hk {

// Lists the advertising media with their prices and plays the scene of the one chosen. A press on
// a row stores it in chosen_, and the confirm button or a double click leads to Confirm, which
// checks the choice through ChooseAdMedium, runs the meeting window and then closes this one.
// RunAdvertisingWindow opens it for a room. Row numbers serve directly as medium indices, so the
// list must keep the order of gs.AdMedium.
AdvertisingWindow::AdvertisingWindow(GameState& gs, UiPort& ui, QWidget* parent) : ButtonsOnly(gs, parent), ui_(ui) {
  setObjectName("fGMSendenBaitai");
  const int style = static_cast<int>(gs.NumberStyle.get());
  setWindowTitle(Q("宣伝媒体 資金" + FormatMoney(gs.Money.get(), style) + "円"));
  auto* col = new QVBoxLayout(this);
  list_ = new TitleListView({{"宣伝方法", Qt::AlignLeft, 150}, {"費用", Qt::AlignRight, 100}}, kLightGreen, this);
  list_->SetHeadingStrip(QColor(0xC0, 0xFF, 0xFF));
  const int count = static_cast<int>(std::min<int64_t>(gs.AdMediumCount, kAdMedia));
  list_->SetRowCount(count);
  for (int m = 0; m < count; ++m)
    list_->SetRow(m, {Q(gs.AdMedium[m].name.str()), Q(FormatMoney(gs.AdMedium[m].price.get(), style) + "円")});
  list_->FitColumns();
  list_->setFixedHeight(TitleListView::kHeadingHeight + TitleListView::kRowPitch * count + 6);
  list_->setMinimumWidth(list_->minimumSizeHint().width());
  col->addWidget(list_);
  confirm_ = new QPushButton("決定", this);
  cancel_ = new QPushButton("やめる", this);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(confirm_);
  row->addWidget(cancel_);
  col->addLayout(row);
  connect(list_, &TitleListView::pressed, this, [this](int r, int) { ClickRow(r); });
  connect(list_, &TitleListView::doubleClicked, this, [this](int r, int) {
    ClickRow(r);
    Confirm();
  });
  connect(confirm_, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  confirm_->setEnabled(count > 0);
  ClickRow(0);
}

// Rows outside the list leave chosen_ as it was. The constructor's call with row 0 thus does
// nothing when there are no media.
void AdvertisingWindow::ClickRow(int row) {
  if (row < 0 || row >= list_->RowCount()) return;
  chosen_ = row;
  list_->Select(row);
}

void AdvertisingWindow::Confirm() {
  // On refusal the window stays open, so a cheaper medium can be picked.
  if (!ChooseAdMedium(gs_, ui_, chosen_)) return;  // the secretary said the money is short
  MeetingWindow scene(gs_, ui_, kAdvertisingScenario, nullptr, chosen_);
  // exec returns only when the scene is closed, so advertised_ is set after it has been played.
  scene.exec();
  advertised_ = true;
  done(QDialog::Accepted);
}

void RunAdvertisingWindow(GameState& gs, UiPort& ui, int room) {
  // When the room cannot be chosen, no window opens.
  if (!ChooseRoom(gs, room)) return;
  AdvertisingWindow w(gs, ui);
  w.exec();
}

}  // namespace hk
