// Recruiting: a fresh draw of free people at every opening, one hired for his fee.
#include "staff/windows/recruit_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "staff/recruiting.h"
#include "staff/windows/staff_detail_panel.h"
#include "staff/windows/staff_list_view.h"
#include "state/game_state.h"

namespace hk {

namespace {
QLabel* HeaderStrip(const char* text, QWidget* parent) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setFixedHeight(17);
  l->setAlignment(Qt::AlignCenter);
  l->setStyleSheet("background: #C0FFC0; color: black;");
  return l;
}
}  // namespace

RecruitWindow::RecruitWindow(GameState& gs, UiPort& ui, const std::vector<int64_t>& candidates, QWidget* parent)
    : GameDialog(gs, parent), ui_(ui) {
  setObjectName("fGMSKoyou");
  RecruitingOpened(gs_);
  setWindowTitle(Q(RecruitCaption(gs_)));
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(6, 6, 6, 6);
  col->setSpacing(0);
  col->addWidget(HeaderStrip("== 社員の一覧表です  ==", this));
  list_ = new StaffListView(gs_, false, this);
  col->addWidget(list_->Header());
  col->addWidget(list_);
  col->addSpacing(4);
  panel_ = new StaffDetailPanel(gs_, this);
  col->addWidget(panel_);
  col->addSpacing(6);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  hire_ = new QPushButton("雇用決定", this);
  cancel_ = new QPushButton("キャンセル", this);
  hire_->setDefault(true);
  buttons->addWidget(hire_);
  buttons->addWidget(cancel_);
  col->addLayout(buttons);

  connect(list_, &StaffListView::selectedRow, this, [this](int row) { panel_->ShowStaff(list_->StaffAt(row)); });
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
