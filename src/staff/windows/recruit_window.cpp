// Recruiting: a fresh draw of free people at every opening, one hired for his fee.
#include "staff/windows/recruit_window.h"

#include <QPushButton>

#include "staff/recruiting.h"
#include "staff/windows/staff_list_dialog.h"
#include "staff/windows/staff_list_view.h"
#include "state/game_state.h"

namespace hk {

RecruitWindow::RecruitWindow(GameState& gs, UiPort& ui, const std::vector<int64_t>& candidates, QWidget* parent)
    : GameDialog(gs, parent), ui_(ui) {
  setObjectName("fGMSKoyou");
  RecruitingOpened(gs_);
  setWindowTitle(Q(RecruitCaption(gs_)));
  const StaffListParts parts = LayOutStaffList(this, gs_, "== 社員の一覧表です  ==", false);
  list_ = parts.list;
  panel_ = parts.panel;
  hire_ = new QPushButton("雇用決定", this);
  cancel_ = new QPushButton("キャンセル", this);
  hire_->setDefault(true);
  parts.buttons->addWidget(hire_);
  parts.buttons->addWidget(cancel_);

  connect(list_, &StaffListView::activatedRow, this, [this](int row) { Hire(row); });
  connect(hire_, &QPushButton::clicked, this, [this] { Hire(list_->Selected()); });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  list_->SetRows(candidates);
  list_->Select(0);
}

void RecruitWindow::Hire(int row) {
  if (row < 0 || row >= list_->RowCount()) return;
  HireResult r = ConfirmHire(gs_, ui_, list_->StaffAt(row));
  if (r == HireResult::NotEnoughMoney) return;  // the player may pick someone cheaper
  accept();  // one hire per opening; a full office leaves nothing to choose either
}

void RunRecruitCommand(GameState& gs, UiPort& ui) {
  if (!RecruitingMayOpen(gs, ui)) return;
  RecruitWindow w(gs, ui, DrawRecruitCandidates(gs));
  w.exec();
}

}  // namespace hk
