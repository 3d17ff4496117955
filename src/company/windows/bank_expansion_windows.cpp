// The bank's loan table and the weekly company expansion.
#include "company/windows/bank_expansion_windows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "company/bank.h"
#include "company/expansion.h"
#include "frame/calendar_events.h"
#include "state/game_state.h"
#include "ground/format_money.h"
#include "widgets/yen_text.h"

namespace hk {

namespace {

// Builds the dialogs for borrowing from the bank and for expanding the company, and the functions
// that run them. Each window reads the game state once, in its constructor, and hands the player's
// choice to a command: Borrow for the bank, Expand for the expansion. It then closes whatever the
// outcome, so its labels never need refreshing. The Run functions keep the window on the stack and
// block in exec until it is closed.
QLabel* TableCell(const QString& text, bool bold, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setAlignment(Qt::AlignCenter);
  QFont f = l->font();
  f.setBold(bold);
  l->setFont(f);
  l->setContentsMargins(8, 1, 8, 1);
  return l;
}
}  // namespace

// ---- Bank --------------------------------------------------------------------------------

BankWindow::BankWindow(GameState& gs, UiPort& ui, QWidget* parent) : GameDialog(gs, parent), ui_(ui) {
  setObjectName("fGMBank");
  setWindowTitle("銀行");
  auto* table = new QWidget(this);
  table->setObjectName("loanTable");
  // The first selector works through the object name set just above, so the border belongs to the
  // table alone and is not repeated around every label inside it.
  table->setStyleSheet("#loanTable { background: white; border: 1px solid #808080; } QLabel { color: black; }");
  auto* grid = new QGridLayout(table);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(6);
  const char* headings[3] = {"返済日", "借入金", "返済額"};
  for (int c = 0; c < 3; ++c) grid->addWidget(TableCell(headings[c], false, table), 0, c);
  for (int r = 0; r < 3; ++r) {
    const LoanRow row = LoanRowOf(gs, r);
    // The due date and repayment are bold for a loan that is taken; the amount stays plain. The
    // labels are kept in cells_ so that Cell can read them back.
    cells_[r] = {TableCell(Q(row.due), row.taken, table), TableCell(Q(row.amount), false, table),
                 TableCell(Q(row.repayment), row.taken, table)};
    // Grid row 0 holds the headings, so loan r goes to row r + 1.
    for (int c = 0; c < 3; ++c) grid->addWidget(cells_[r][c], r + 1, c);
  }
  auto* group = new QButtonGroup(this);
  // Created without a parent, like the other inner layouts; it gets its owner when it is added to
  // an outer layout, and the outermost one is installed on the window.
  auto* optionsBox = new QVBoxLayout;
  // Option codes start at 1 and the array at 0, so code 3 is options_[2]. The same code serves as
  // the button's id in the group.
  for (int code = 1; code <= 4; ++code) {
    options_[code - 1] = new QRadioButton(YenText(gs, LoanAmount(code)), this);
    group->addButton(options_[code - 1], code);
    optionsBox->addWidget(options_[code - 1]);
  }
  options_[3]->setVisible(false);  // 2億円 belongs to the window but is never offered
  // The group is exclusive, so starting with one option checked means that there is always a
  // choice to borrow.
  options_[0]->setChecked(true);
  borrow_ = new QPushButton("借りる", this);
  cancel_ = new QPushButton("キャンセル", this);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(borrow_);
  buttons->addWidget(cancel_);
  buttons->addStretch(1);
  auto* middle = new QHBoxLayout;
  middle->addLayout(optionsBox, 1);
  middle->addLayout(buttons);
  auto* col = new QVBoxLayout(this);
  col->addWidget(table);
  col->addLayout(middle);
  col->addWidget(new QLabel("返済期限は 1年　利子は年利30%です", this));
  connect(borrow_, &QPushButton::clicked, this, [this] { BorrowSelected(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

// Both indices run from 0 to 2 and are not checked. The heading row is not counted: Cell(0, 0) is
// the due date of the first loan.
QString BankWindow::Cell(int r, int c) const { return cells_[r][c]->text(); }

void BankWindow::BorrowSelected() {
  // Starts from the first option so that a valid code is passed on even if no button in the range
  // is checked.
  int code = kFirstLoanOption;
  for (int k = kFirstLoanOption; k <= kLastLoanOption; ++k)
    if (options_[k - 1]->isChecked()) code = k;
  Borrow(gs_, ui_, code);
  done(QDialog::Accepted);  // borrowed or refused, the window closes
}

void RunBankWindow(GameState& gs, UiPort& ui) {
  BankWindow w(gs, ui);
  w.exec();
}

// ---- Company expansion -------------------------------------------------------------------

QPixmap ExpansionPicture(int kind) { return QPixmap(QString(":/art/company/expand%1.png").arg(kind)); }

// The kind is clamped before anything uses it: 7 becomes 2 and -1 becomes 0. The cast to
// ExpansionKind and the picture's number therefore stay within the three kinds.
ExpansionWindow::ExpansionWindow(GameState& gs, UiPort& ui, int chosen, QWidget* parent)
    : GameDialog(gs, parent), ui_(ui), kind_(std::clamp(chosen, 0, 2)) {
  setObjectName("fGMSeisanZ");
  const auto kind = static_cast<ExpansionKind>(kind_);
  setWindowTitle(Q(ExpansionCaption(gs, kind)));
  auto* picture = new QLabel(this);
  picture->setPixmap(ExpansionPicture(kind));
  // The fixed size keeps the layout the same even if the picture cannot be loaded and the label
  // stays blank.
  picture->setFixedSize(200, 100);
  explanation_ = new QLabel(ExpansionExplanation(kind), this);
  explanation_->setWordWrap(true);
  explanation_->setFixedWidth(200);
  fee_ = new QLabel(YenText(gs, gs.CompanyDevCost), this);
  decide_ = new QPushButton("決定", this);
  cancel_ = new QPushButton("キャンセル", this);
  auto* feeRow = new QHBoxLayout;
  feeRow->addWidget(new QLabel("費用", this));
  feeRow->addStretch(1);
  feeRow->addWidget(fee_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(decide_);
  buttons->addWidget(cancel_);
  auto* col = new QVBoxLayout(this);
  col->addWidget(picture);
  col->addWidget(explanation_);
  col->addLayout(feeRow);
  col->addLayout(buttons);
  // Uses the stored kind_, already clamped, so the expansion carried out is the one whose caption,
  // picture and explanation were shown.
  connect(decide_, &QPushButton::clicked, this, [this] {
    Expand(gs_, ui_, static_cast<ExpansionKind>(kind_));
    done(QDialog::Accepted);  // done or short of money, the window closes
  });
  connect(cancel_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

QString ExpansionWindow::FeeText() const { return fee_->text(); }

// OpenExpansion decides first whether the window may appear at all; if it refuses, no window is
// created.
void RunExpansionCommand(GameState& gs, UiPort& ui, int kind) {
  if (!OpenExpansion(gs, ui)) return;
  ExpansionWindow w(gs, ui, kind);
  w.exec();
}

}  // namespace hk
