// The tenant floors: choosing a facility, the facility windows, the school's list and the casino's games.
#include "company/windows/tenant_windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "company/own_console.h"
#include "company/tenants.h"
#include "company/windows/company_widgets.h"
#include "company/windows/own_console_windows.h"
#include "minigames/windows/blackjack_window.h"
#include "minigames/windows/card_change_window.h"
#include "minigames/windows/poker_window.h"
#include "minigames/windows/race_track_window.h"
#include "state/game_state.h"
#include "ground/format_money.h"
#include "widgets/yen_text.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {

// The facility's illustration among the form pictures, by type.
constexpr std::array<int, kTenantTypes> kTenantPicture = {13, 14, 19, 24, 21, 20, 17, 22, 23};
// Both tables are indexed by facility type, so their entries must stay in the same order: type 5
// gets picture 20 and the name "fGMTenantBengo". A new type needs an entry in each, because a
// short initializer list still compiles and leaves a null name or picture 0 at the end.
constexpr std::array<const char*, kTenantTypes> kWindowNames = {
    "fGMTenantGameS", "fGMTenantOnsen", "fGMTenantReS",    "fGMTenantTechS", "fGMTenantCasino",
    "fGMTenantBengo", "fGMTenantNazoP", "fGMTenantSeisan", "fGMTenantHard"};

// With word wrap on, the label's height follows from its width, so both callers fix the width
// after creating the box. The parent owns the label.
QLabel* WhiteBox(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setWordWrap(true);
  l->setMargin(4);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setStyleSheet("background: white; color: black; border: 1px solid #808080;");
  return l;
}

// The index is padded to two digits, so 13 loads form13.png and 7 would load form07.png. The label
// has a fixed size and does not scale its picture; if the resource cannot be loaded, the area
// stays blank but the layout keeps its shape.
QLabel* Picture(int index, QWidget* parent) {
  auto* p = new QLabel(parent);
  p->setPixmap(QPixmap(QString(":/art/meeting/form%1.png").arg(index, 2, 10, QChar('0'))));
  p->setFixedSize(200, 120);
  return p;
}

}  // namespace

// ---- Selection for an empty floor ---------------------------------------------------------

TenantSelectWindow::TenantSelectWindow(GameState& gs, UiPort& ui, int floor, QWidget* parent)
    : GameDialog(gs, parent), ui_(ui), floor_(floor) {
  setObjectName("fGMTenaSel");
  setWindowTitle("テナント選択 " + YenText(gs, gs.Money));
  list_ = new CompanyList({"テナント名", "購入費用"}, kLightGreen, this);
  // Bounded by the game's own count and by the size of the type tables: a count of 12 with nine
  // types lists nine rows.
  const int types = static_cast<int>(std::min<int64_t>(gs.TenantTypeCount, kTenantTypes));
  // Rows are added in type order with none skipped, so a row number is also the index into
  // gs.Tenant. The description handler and Decide both rely on this; sorting or filtering the list
  // would need a row-to-type table like the one in TechSchoolListWindow.
  for (int t = 0; t < types; ++t) list_->AddRow({Q(gs.Tenant[t].name), YenText(gs, gs.Tenant[t].price)});
  list_->FitTo(types);
  description_ = WhiteBox("", this);
  description_->setFixedWidth(list_->width());
  description_->setMinimumHeight(60);
  auto* decide = new QPushButton("決定", this);
  auto* cancel = new QPushButton("キャンセル", this);
  decide->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(decide);
  buttons->addWidget(cancel);
  auto* col = new QVBoxLayout(this);
  col->addWidget(list_);
  col->addWidget(description_);
  col->addLayout(buttons);
  // Connected before the first cell is selected below, so that selection already fills the
  // description box. When no cell is current the row is -1 and the last description stays.
  connect(list_, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (row >= 0) description_->setText(Q(gs_.Tenant[row].description));
  });
  connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row) { Decide(row); });
  connect(decide, &QPushButton::clicked, this, [this] { Decide(list_->currentRow()); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  // With no types there is nothing to select; the current row stays -1 and Decide ignores the
  // button.
  if (types > 0) list_->setCurrentCell(0, 0);
}

QString TenantSelectWindow::Description() const { return description_->text(); }

// Shared by the button and the double click. The window closes only when the facility was rented;
// after any other outcome it stays open for another choice.
void TenantSelectWindow::Decide(int row) {
  if (row < 0) return;
  if (RentTenant(gs_, ui_, floor_, row)) done(QDialog::Accepted);
}

// ---- A facility ---------------------------------------------------------------------------

TenantWindow::TenantWindow(GameState& gs, UiPort& ui, int floor, QWidget* parent)
    : GameDialog(gs, parent), ui_(ui), floor_(floor), type_(FloorTenantType(gs, floor)) {
  // A negative type falls back to entry 0 so that the tables are not indexed out of range. type_
  // itself keeps its value, so the switch below adds no action for it. RunTenantWindow sends empty
  // floors to the selection window instead.
  const size_t t = static_cast<size_t>(type_ < 0 ? 0 : type_);
  setObjectName(kWindowNames[t]);
  RefreshCaption();
  auto* col = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(Picture(kTenantPicture[t], this));
  auto* text = new QVBoxLayout;
  auto* description = WhiteBox(Q(gs.Tenant[t].description), this);
  description->setFixedWidth(200);
  text->addWidget(description, 1);
  const std::string feeLabel = TenantFeeLabel(type_);
  // An empty label means the facility has no fee to show, and the whole row is left out.
  if (!feeLabel.empty()) {
    auto* fee = new QHBoxLayout;
    fee->addWidget(new QLabel(Q(feeLabel), this));
    fee->addStretch(1);
    fee->addWidget(new QLabel(YenText(gs, TenantFee(gs, type_)), this));
    text->addLayout(fee);
  }
  top->addLayout(text);
  col->addLayout(top);
  auto* buttons = new QHBoxLayout;
  close_ = new QPushButton("閉鎖する", this);
  buttons->addWidget(close_);
  buttons->addStretch(1);
  col->addLayout(buttons);
  // AddAction only creates the buttons and stores them in actions_; they enter the layout in the
  // loop after the switch. A type without a case gets no action button, and the lawyer gets two
  // that share one method.
  switch (type_) {
    case kTenantHotSpring: AddAction("保養する", &TenantWindow::HotSpring); break;
    case kTenantRecycleShop: AddAction("在庫処分", &TenantWindow::Recycle); break;
    case kTenantTechSchool: AddAction("修業する", &TenantWindow::TechSchool); break;
    case kTenantCasino: AddAction("遊ぶ", &TenantWindow::Casino); break;
    case kTenantLawyer:
      AddAction("小売店と交渉", &TenantWindow::LawyerRetailer);
      AddAction("運送会社と交渉", &TenantWindow::LawyerCarrier);
      break;
    case kTenantMysteryLab: AddAction("ナゾプンテ", &TenantWindow::MysteryLab); break;
    case kTenantProductionPlant: AddAction("生産力増強", &TenantWindow::Plant); break;
    case kTenantHardwareLab:
      AddAction("ハード開発", &TenantWindow::HardwareLab);
      break;
    default: break;
  }
  // Runs after the switch so that the actions land between the two stretches, with the closing
  // button on the left and the cancel button on the right.
  for (QPushButton* b : actions_) buttons->addWidget(b);
  buttons->addStretch(1);
  auto* cancel = new QPushButton("キャンセル", this);
  buttons->addWidget(cancel);
  connect(close_, &QPushButton::clicked, this, [this] { CloseFacility(); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

// Takes a member function so that each facility's action stays an ordinary method. Buttons added
// after the constructor's layout loop would have no place in the row.
void TenantWindow::AddAction(const char* text, void (TenantWindow::*run)()) {
  auto* b = new QPushButton(QString::fromUtf8(text), this);
  connect(b, &QPushButton::clicked, this, [this, run] { (this->*run)(); });
  actions_.push_back(b);
}

// Reads the money afresh each time. The paths that keep the window open after a command call it
// again, so the title does not show an old amount.
void TenantWindow::RefreshCaption() {
  setWindowTitle(Q(TenantWindowCaption(type_)) + " " + YenText(gs_, gs_.Money));
}

// Leaves chosen_, design_ and lawyerScene_ at their defaults, so RunTenantWindow has nothing to
// play or open afterwards.
void TenantWindow::CloseFacility() {
  if (CloseTenant(gs_, ui_, floor_)) done(QDialog::Accepted);
}

void TenantWindow::HotSpring() {
  HotSpringStay(gs_, ui_);
  done(QDialog::Accepted);  // whatever the answer or the outcome
}

// The command's result is not looked at: the window closes whether or not stock was cleared, as it
// does for the hot spring, the mystery lab and the plant.
void TenantWindow::Recycle() {
  RecycleStock(gs_, ui_);
  done(QDialog::Accepted);
}

// The check comes first, so a refusal leaves this window as it was. The list then runs modally on
// top: a completed training closes both windows, while cancelling returns here.
void TenantWindow::TechSchool() {
  if (!TechSchoolMayOpen(gs_, ui_)) return;
  TechSchoolListWindow list(gs_, ui_, this);
  if (list.exec() == QDialog::Accepted) done(QDialog::Accepted);
  else RefreshCaption();
}

// The choice is copied while the games window still exists, and the game itself waits for
// RunTenantWindow. Buying coins or pressing cancel also ends in Accepted but leaves the choice at
// None, so this window closes and no game follows.
void TenantWindow::Casino() {
  CasinoGamesWindow games(gs_, ui_, this);
  games.exec();
  chosen_ = games.Chosen();
  if (games.result() == QDialog::Accepted) done(QDialog::Accepted);  // both windows close
}

// There are three outcomes: paid closes the window and sets the scene flag, "declined" closes it
// without a scene, and any other refusal keeps it open. The second case depends on the exact
// reason string that PayLawyer returns.
void TenantWindow::Lawyer(bool retailer) {
  const CommandResult r = PayLawyer(gs_, ui_, retailer);
  lawyerScene_ = static_cast<bool>(r);  // the scene plays once this window has closed
  if (r || r.reason == "declined") {
    done(QDialog::Accepted);
    return;
  }
  RefreshCaption();  // short of money: the window stays open
}

void TenantWindow::MysteryLab() {
  StartMysteryLab(gs_, ui_);
  done(QDialog::Accepted);
}

void TenantWindow::Plant() {
  BoostProductionPower(gs_, ui_);
  done(QDialog::Accepted);
}

// Only records the wish. RunTenantWindow opens the design window once this one is destroyed.
void TenantWindow::HardwareLab() {
  if (!ConsoleDesignMayOpen(gs_, ui_)) return;  // the secretary has said why; the window stays
  design_ = true;
  done(QDialog::Accepted);
}

// ---- The technology school's list ---------------------------------------------------------

TechSchoolListWindow::TechSchoolListWindow(GameState& gs, UiPort& ui, QWidget* parent)
    : GameDialog(gs, parent), ui_(ui) {
  setObjectName("fGMTenantTechSel");
  setWindowTitle("ﾃｸﾉﾛｼﾞｰ修業する人");
  list_ = new CompanyList({"修業させる社員", "最大ﾃｸﾉﾛｼﾞｰ数"}, kLightGreen, this);
  for (int64_t i = 0; i < gs.StaffCount && i < static_cast<int64_t>(kStaffSize); ++i) {
    // Skipping people who are not employed makes rows and staff indices differ, so staff_ keeps
    // the index for each row. With employees at 0, 2 and 5, row 1 stands for staff 2. Both must be
    // appended together.
    if (gs.Staff[i].Employed != 1) continue;
    staff_.push_back(i);
    list_->AddRow({Q(gs.Staff[i].Name), QString::number(gs.Staff[i].TechLimit.get()) + "個"});
  }
  // At most 10 rows are asked for, so 14 employees still give a list fitted to 10.
  list_->FitTo(std::min<int>(static_cast<int>(staff_.size()), 10));
  auto* train = new QPushButton("修業する", this);
  auto* cancel = new QPushButton("キャンセル", this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(train);
  buttons->addWidget(cancel);
  auto* col = new QVBoxLayout(this);
  col->addWidget(list_);
  col->addLayout(buttons);
  // The row is checked before it is used as an index, since it is -1 when nobody is listed. If the
  // training does not go through, the list stays open and someone else can be picked.
  connect(train, &QPushButton::clicked, this, [this] {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(staff_.size())) return;
    if (TrainTechnology(gs_, ui_, staff_[static_cast<size_t>(row)])) done(QDialog::Accepted);
  });
  connect(cancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  if (!staff_.empty()) list_->setCurrentCell(0, 0);
}

// ---- The casino's games -------------------------------------------------------------------

CasinoGamesWindow::CasinoGamesWindow(GameState& gs, UiPort& ui, QWidget* parent) : ButtonsOnly(gs, parent), ui_(ui) {
  setObjectName("fGMTenantCasinoSn");
  setWindowTitle("遊びに行く");
  auto* col = new QVBoxLayout(this);
  // The order here is the order of buttons_, and the connections below go by position. Moving a
  // text without moving its connection would start the wrong game.
  const std::array<const char*, 6> texts = {"競馬場に行く", "ポーカー", "ブラックジャック", "カードチェンジ", "コインを購入する",
                                            "キャンセル"};
  for (const char* t : texts) {
    auto* b = new QPushButton(QString::fromUtf8(t), this);
    b->setMinimumWidth(160);
    col->addWidget(b);
    buttons_.push_back(b);
  }
  connect(buttons_[0], &QPushButton::clicked, this, [this] { Choose(CasinoChoice::Racing); });
  connect(buttons_[1], &QPushButton::clicked, this, [this] { Choose(CasinoChoice::Poker); });
  connect(buttons_[2], &QPushButton::clicked, this, [this] { Choose(CasinoChoice::Blackjack); });
  connect(buttons_[3], &QPushButton::clicked, this, [this] { Choose(CasinoChoice::CardChange); });
  // A purchase closes the window with chosen_ still None; a purchase that fails leaves it open.
  connect(buttons_[4], &QPushButton::clicked, this, [this] {
    if (BuyCasinoCoins(gs_, ui_)) done(QDialog::Accepted);
  });
  // Cancel reports Accepted, not Rejected, because TenantWindow::Casino closes the facility window
  // only on Accepted.
  connect(buttons_[5], &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

// Racing skips the coin check altogether. A refused card game returns before chosen_ is set, so
// cancelling afterwards starts nothing.
void CasinoGamesWindow::Choose(CasinoChoice c) {
  if (c != CasinoChoice::Racing && !CasinoCardGameMayOpen(gs_, ui_)) return;  // no coins: stays open
  chosen_ = c;
  done(QDialog::Accepted);
}

void RunTenantWindow(GameState& gs, UiPort& ui, int floor, QWidget* parent) {
  if (!ChooseFloor(gs, floor)) return;
  // A negative type marks an empty floor. Renting ends the call: the new facility's own window
  // opens only on a later call for this floor.
  if (FloorTenantType(gs, floor) < 0) {
    TenantSelectWindow w(gs, ui, floor, parent);
    w.exec();
    return;
  }
  // These copies outlive the window, which is destroyed at the end of the block below. Scenes and
  // games therefore run with the facility window already gone.
  CasinoChoice chosen = CasinoChoice::None;
  bool design = false, lawyer = false;
  {
    TenantWindow w(gs, ui, floor, parent);
    w.exec();
    chosen = w.Chosen();
    design = w.DesignChosen();
    lawyer = w.LawyerSceneChosen();
  }
  // After the lawyer's scene the code goes on to the switch, where chosen is None because his
  // window has no casino button.
  if (lawyer) PlayLawyerScene(gs, ui);
  if (design) {
    RunConsoleDesignWindow(gs, ui, parent);
    return;
  }
  switch (chosen) {
    case CasinoChoice::Racing: RunRaceTrackCommand(gs, ui, parent); break;
    case CasinoChoice::Poker: RunPokerWindow(gs, ui); break;
    case CasinoChoice::Blackjack: RunBlackjackWindow(gs, ui); break;
    case CasinoChoice::CardChange: RunCardChangeWindow(gs, ui); break;
    case CasinoChoice::None: break;
  }
}

}  // namespace hk
