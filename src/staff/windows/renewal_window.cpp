// The contract renewal at the end of March: the unticked leave, the others are paid again.
#include "staff/windows/renewal_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "staff/windows/staff_list_dialog.h"
#include "staff/windows/staff_list_view.h"
#include "state/game_state.h"
#include "ground/format_money.h"

namespace hk {

// Lets the player tick whose contracts continue, keeping the total fee and the funds in view. The
// constructor fills the list from the renewal rows, and each tick change recomputes the totals.
// The list widget is the sole store of the choices: Rows reads them back both for the sum and for
// the confirmation, so the two work from the same selection.
RenewalWindow::RenewalWindow(GameState& gs, UiPort& ui, QWidget* parent) : ButtonsOnly(gs, parent), ui_(ui) {
  setObjectName("fGMSKoyouKz");
  RenewalOpened(gs_);
  setWindowTitle(Q(RenewalCaption(gs_)));
  auto* totals = new QGridLayout;
  totals->addWidget(new QLabel("合計契約金", this), 0, 0);
  sum_ = new QLabel(this);
  sum_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  totals->addWidget(sum_, 0, 1);
  totals->addWidget(new QLabel("資金", this), 1, 0);
  funds_ = new QLabel(this);
  funds_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  totals->addWidget(funds_, 1, 1);
  totals->setColumnStretch(1, 1);
  // The totals grid is handed over to be placed within the shared list layout; true asks for the
  // variant with tick boxes.
  const StaffListParts parts =
      LayOutStaffList(this, gs_, "== 契約を継続したい社員をチェックしてください  ==", true, totals);
  list_ = parts.list;
  panel_ = parts.panel;
  confirm_ = new QPushButton("決定", this);
  confirm_->setDefault(true);
  parts.buttons->addWidget(confirm_);

  connect(list_, &StaffListView::tickChanged, this, [this](int) { Refresh(); });
  connect(confirm_, &QPushButton::clicked, this, [this] { Confirm(); });

  std::vector<int64_t> staff;
  for (const RenewalRow& r : RenewalRows(gs_)) staff.push_back(r.staff);
  list_->SetRows(staff);
  list_->Select(0);  // nothing happens with nobody employed: the panel stays empty
  // Shows the opening totals without waiting for a tick to change. It needs both labels and the
  // list to exist already.
  Refresh();
}

std::vector<RenewalRow> RenewalWindow::Rows() const {
  std::vector<RenewalRow> rows;
  // Unticked people are included with their flag false, since the confirmation must also know who
  // leaves.
  for (int r = 0; r < list_->RowCount(); ++r) rows.push_back({list_->StaffAt(r), list_->Ticked(r)});
  return rows;
}

QString RenewalWindow::SumText() const { return sum_->text(); }

void RenewalWindow::Refresh() {
  const int style = static_cast<int>(gs_.NumberStyle.get());
  // Both amounts use the number style read just above, so they can be compared at a glance.
  sum_->setText(Q(FormatMoney(RenewalSum(gs_, Rows()), style) + "円"));
  funds_->setText(Q(FormatMoney(gs_.Money.get(), style) + "円"));
}

void RenewalWindow::Confirm() {
  // A false result leaves the window open with the ticks as they are, so the player can alter them
  // and confirm again.
  if (ConfirmRenewal(gs_, ui_, Rows())) accept();
}

void RunRenewalWindow(GameState& gs, UiPort& ui) {
  RenewalWindow w(gs, ui);
  w.exec();
}

}  // namespace hk
