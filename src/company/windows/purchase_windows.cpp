// The purchase windows: the development PC, console licences, technologies and their learning.
#include "company/windows/purchase_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "company/purchases.h"
#include "company/staff_technology.h"
#include "company/windows/company_widgets.h"
#include "development/windows/planning_windows.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "ground/format_money.h"
#include "widgets/yen_text.h"
#include "state/technology_names.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {

// Four dialogs sell or grant something to the company, and they share one pattern. A constructor
// fills a list from the game state, ConnectPurchase wires it, and every move of the bar runs
// ShowSelected, which fills the details and switches the main button. That button and a double
// click both end in a call that does the purchase in the game state, and the window closes as
// accepted only when the call returns true. In the PC and technology lists the row number is the
// index in the game state; the licence and learning lists go through a vector of indices.
const QColor kPinkBar(0xFF, 0xC0, 0xFF);


// The stretch in front pushes both buttons to the right. The layout has no parent until the caller
// adds it to its own.
QHBoxLayout* ButtonRow(QPushButton* main, QPushButton* cancel) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(main);
  row->addWidget(cancel);
  return row;
}

QTextEdit* DescriptionBox(QWidget* parent, int width) {
  auto* d = new QTextEdit(parent);
  d->setReadOnly(true);
  d->setFixedSize(width, 64);
  return d;
}

// The bar follows clicks (the list refuses grey rows); the window shows what the bar is behind,
// and a double click on the row that has the bar is the main button.
template <typename Show, typename Act>
void ConnectList(CompanyList* list, QObject* owner, Show show, Act act) {
  // The window is the context object of these connections, so they end with it and the lambdas
  // cannot outlive the widgets they use.
  QObject::connect(list, &QTableWidget::itemSelectionChanged, owner, show);
  QObject::connect(list, &QTableWidget::cellDoubleClicked, owner, [list, act](int row, int) {
    // A grey row does not take the bar. With the bar on row 2, a double click on grey row 4
    // compares 2 with 4 and does nothing; without the test it would act on row 2.
    if (list->SelectedRow() == row) act();
  });
}

// A purchase window's list with its main button and キャンセル: both buttons and the list wired,
// and what the bar is behind shown.
template <typename Show, typename Act>
void ConnectPurchase(QDialog* window, CompanyList* list, QPushButton* main, QPushButton* cancel, Show show, Act act) {
  // Whatever show touches must be built before this call, since it runs at the end of it.
  ConnectList(list, window, show, act);
  QObject::connect(main, &QPushButton::clicked, window, act);
  QObject::connect(cancel, &QPushButton::clicked, window, [window] { window->done(QDialog::Rejected); });
  // Needed for an empty list or a refused first row: no selection change is signalled then, and
  // this call is what disables the main button.
  show();
}

}  // namespace

// The number is the machine's index, so the first row shows pc0.png.
QPixmap DevMachinePicture(int machine) { return QPixmap(QString(":/art/company/pc%1.png").arg(machine)); }

// ---- Development PC ----------------------------------------------------------------------

PcWindow::PcWindow(GameState& gs, UiPort& ui, QWidget* parent) : GameDialog(gs, parent), ui_(ui) {
  setObjectName("fGMComK");
  setWindowTitle("パソコン購入　資金" + YenText(gs, gs.Money));
  list_ = new CompanyList({"名前", "処理能力", "価格"}, kLightGreen, this);
  // Every machine gets a row and none is skipped, which is why the row can serve as the index into
  // DevMachine. The loop stops at the count or the end of the array, whichever comes first.
  for (int m = 0; m < gs.DevMachineCount && m < static_cast<int>(kDevMachineSize); ++m) {
    const hk::DevMachine& d = gs.DevMachine[m];
    list_->AddRow({Q(d.name), Q(d.bitText), YenText(gs, d.price)});
  }
  list_->FitTo(4);
  picture_ = new QLabel(this);
  picture_->setFixedSize(120, 90);
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setStyleSheet("background: #283040;");
  name_ = HeadingStrip("", this);
  name_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  description_ = new ShadowText(this);
  description_->setFixedHeight(48);
  buy_ = new QPushButton("購入", this);
  cancel_ = new QPushButton("キャンセル", this);

  auto* col = new QVBoxLayout(this);
  col->addWidget(HeadingStrip("== 開発機材パソコンを購入します  ==", this));
  col->addWidget(list_);
  auto* below = new QHBoxLayout;
  below->addWidget(picture_);
  auto* text = new QVBoxLayout;
  text->addWidget(name_);
  text->addWidget(description_, 1);
  below->addLayout(text, 1);
  col->addLayout(below);
  col->addLayout(ButtonRow(buy_, cancel_));

  ConnectPurchase(this, list_, buy_, cancel_, [this] { ShowSelected(); }, [this] { Buy(); });
  // Puts the bar on the first row, which runs ShowSelected through the selection signal; on an
  // empty list it has no effect.
  ClickRow(0);
}

void PcWindow::ClickRow(int row) { list_->selectRow(row); }

// SelectedRow() below 0 means no bar: the details are cleared and 購入 is disabled.
void PcWindow::ShowSelected() {
  const int row = list_->SelectedRow();
  buy_->setEnabled(row >= 0);
  picture_->setPixmap(row >= 0 ? DevMachinePicture(row) : QPixmap());
  name_->setText(row >= 0 ? Q(gs_.DevMachine[row].name) : QString());
  description_->SetText(row >= 0 ? Q(gs_.DevMachine[row].description) : QString());
}

QString PcWindow::NameText() const { return name_->text(); }
QString PcWindow::DescriptionText() const { return description_->Text(); }

// A refused purchase leaves the window open with the bar where it was, so another machine can be
// tried.
void PcWindow::Buy() {
  const int row = list_->SelectedRow();
  if (row >= 0 && BuyDevMachine(gs_, ui_, row)) done(QDialog::Accepted);
}

// ---- Console licence ---------------------------------------------------------------------

LicenceWindow::LicenceWindow(GameState& gs, UiPort& ui, QWidget* parent) : GameDialog(gs, parent), ui_(ui) {
  setObjectName("fGMHLicense");
  setWindowTitle("ハードライセンス取得");
  list_ = new CompanyList({"開発ハードウェア", "ﾗｲｾﾝｽ", "出荷台数", "ハード会社"}, kLightGreen, this);
  // Row i of the list stands for consoles_[i]. If it holds 0 and 3, row 1 is Hardware[3], so a row
  // must never index Hardware directly.
  consoles_ = LicenceConsoles(gs);
  for (int c : consoles_) {
    const hk::Hardware& h = gs.Hardware[c];
    // A console whose maker has no name is listed under the player's company.
    const std::string maker = MakerName(h.maker).empty() ? gs.CompanyName.str() : MakerName(h.maker);
    // Only a licensed value of exactly 1 shows 有. The installed base is printed unscaled before
    // 万台, so 150 reads as 150万台.
    list_->AddRow({Q(h.name), h.licensed == 1 ? "有" : "無", QString::number(Int(h.installedBase)) + "万台", Q(maker)});
  }
  list_->FitTo(8);
  picture_ = new QLabel(this);
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setFixedSize(100, 70);
  bits_ = new QLabel(this);
  bits_->setAlignment(Qt::AlignCenter);
  description_ = new ShadowText(this);
  description_->setMinimumHeight(64);
  negotiate_ = new QPushButton("ﾗｲｾﾝｽ取得交渉", this);
  cancel_ = new QPushButton("キャンセル", this);

  auto* col = new QVBoxLayout(this);
  col->addWidget(list_);
  auto* below = new QHBoxLayout;
  auto* info = new QVBoxLayout;
  info->addWidget(HeadingStrip("ゲーム機情報", this));
  info->addWidget(picture_);
  info->addWidget(bits_);
  below->addLayout(info);
  below->addWidget(description_, 1);
  col->addLayout(below);
  col->addLayout(ButtonRow(negotiate_, cancel_));

  ConnectPurchase(this, list_, negotiate_, cancel_, [this] { ShowSelected(); }, [this] { Negotiate(); });
  ClickRow(0);
}

void LicenceWindow::ClickRow(int row) { list_->selectRow(row); }

void LicenceWindow::ShowSelected() {
  const int row = list_->SelectedRow();
  negotiate_->setEnabled(row >= 0);
  // Turns the row into a hardware index; -1 stands for no bar and empties the three fields below.
  const int c = row >= 0 ? consoles_[static_cast<size_t>(row)] : -1;
  picture_->setPixmap(c >= 0 ? ConsolePicture(gs_, c) : QPixmap());
  bits_->setText(c >= 0 ? QString::number(gs_.Hardware[c].bits.get()) + "bit" : QString());
  description_->SetText(c >= 0 ? Q(LicenceDescription(gs_, c)) : QString());
}

QString LicenceWindow::DescriptionText() const { return description_->Text(); }
QString LicenceWindow::BitsText() const { return bits_->text(); }

void LicenceWindow::Negotiate() {
  const int row = list_->SelectedRow();
  // The row is tested first, so consoles_ is never indexed with a negative number.
  if (row < 0 || !BeginLicenceNegotiation(gs_, ui_, consoles_[static_cast<size_t>(row)])) return;
  // Set only once the negotiation has begun; RunLicenceWindow reads it after the window closes to
  // decide whether to play it.
  negotiating_ = consoles_[static_cast<size_t>(row)];
  done(QDialog::Accepted);
}

// ---- Technology purchase -----------------------------------------------------------------

TechShopWindow::TechShopWindow(GameState& gs, UiPort& ui, QWidget* parent) : GameDialog(gs, parent), ui_(ui) {
  setObjectName("fGMTechKau");
  setWindowTitle("ﾃｸﾉﾛｼﾞｰ購入　資金" + YenText(gs, gs.Money));
  list_ = new CompanyList({"ﾃｸﾉﾛｼﾞｰ名", "金額"}, kPinkBar, this);
  // Owned technologies are added as grey rows instead of being left out, which keeps the row equal
  // to the technology's index.
  for (int t = 0; t < gs.TechnologyCount && t < static_cast<int>(kTechnologySize); ++t)
    list_->AddRow({Q(TechnologyName(gs, t)), YenText(gs, gs.Technology[t].price)}, gs.Technology[t].owned < 1);
  list_->FitTo(10);
  // Takes the list's width as it is at this moment, so it has to follow FitTo; a later change
  // would not reach the box.
  description_ = DescriptionBox(this, list_->width());
  buy_ = new QPushButton("購入", this);
  buy_->setEnabled(false);
  cancel_ = new QPushButton("キャンセル", this);
  auto* col = new QVBoxLayout(this);
  col->addWidget(list_);
  col->addWidget(description_);
  col->addLayout(ButtonRow(buy_, cancel_));
  ConnectPurchase(this, list_, buy_, cancel_, [this] { ShowSelected(); }, [this] { Buy(); });
  // When technology 0 is already owned this is refused, and the window opens without a bar and
  // with 購入 disabled.
  ClickRow(0);
}

// A bought technology's row is grey and refuses the bar: its click changes nothing.
void TechShopWindow::ClickRow(int row) { list_->selectRow(row); }

void TechShopWindow::ShowSelected() {
  const int row = list_->SelectedRow();
  buy_->setEnabled(row >= 0);
  description_->setPlainText(row >= 0 ? Q(gs_.Technology[row].description) : QString());
}

// The row goes to BuyTechnology as the technology's index, which holds only while the list shows
// every technology in order.
void TechShopWindow::Buy() {
  const int row = list_->SelectedRow();
  if (row >= 0 && BuyTechnology(gs_, ui_, row)) done(QDialog::Accepted);
}

// ---- Learning ----------------------------------------------------------------------------

LearningWindow::LearningWindow(GameState& gs, UiPort& ui, int staff, QWidget* parent)
    : GameDialog(gs, parent), ui_(ui), staff_(staff) {
  setObjectName("fGMWSTech");
  setWindowTitle("ﾃｸﾉﾛｼﾞｰ習得");
  list_ = new CompanyList({"ﾃｸﾉﾛｼﾞｰ名", "習得時間", "必要経験値"}, kPinkBar, this);
  // Row i stands for techs_[i], as only the technologies this person can learn are listed.
  techs_ = LearnableTechnologies(gs, staff);
  for (int t : techs_) {
    // The row offers the level after the present one: someone at level 1 sees the name, time and
    // experience of level 2. LearnableTechnologies must therefore return only technologies with a
    // level left, as next indexes both tables.
    const int64_t next = gs.TechLevel[t][staff] + 1;
    const hk::Technology& x = gs.Technology[t];
    list_->AddRow({Q(TechnologyLevelName(gs, t, next)), QString::number(x.learnTime[next].get()) + "time",
                   QString::number(x.learnExperience[next].get()) + "ﾎﾟｲﾝﾄ"});
  }
  list_->FitTo(8);
  description_ = DescriptionBox(this, list_->width());
  experience_ = new QLabel(this);
  const hk::Staff& s = gs.Staff[staff];
  experience_->setText(Q(s.Name) + "さんの現在の経験値  " + QString::number(Int(s.Experience)));
  learn_ = new QPushButton("習得させる", this);
  cancel_ = new QPushButton("キャンセル", this);
  auto* col = new QVBoxLayout(this);
  col->addWidget(list_);
  col->addWidget(description_);
  col->addWidget(experience_);
  col->addLayout(ButtonRow(learn_, cancel_));
  ConnectPurchase(this, list_, learn_, cancel_, [this] { ShowSelected(); }, [this] { Learn(); });
  // Comes after ConnectPurchase, which has already disabled 習得させる because there is no row. The
  // message takes the place of a description.
  if (techs_.empty()) {
    list_->setVisible(false);
    description_->setPlainText("　テクノロジーをひとつも購入していません。");
  } else {
    ClickRow(0);
  }
}

void LearningWindow::ClickRow(int row) { list_->selectRow(row); }

void LearningWindow::ShowSelected() {
  const int row = list_->SelectedRow();
  learn_->setEnabled(row >= 0);
  // Without a bar the text is left as it is, unlike in the other windows, so the message about
  // having no technologies is not wiped.
  if (row >= 0) description_->setPlainText(Q(gs_.Technology[techs_[static_cast<size_t>(row)]].description));
}

QString LearningWindow::ExperienceText() const { return experience_->text(); }

void LearningWindow::Learn() {
  const int row = list_->SelectedRow();
  // The row is translated to a technology index before StartLearning; a refusal keeps the window
  // open.
  if (row >= 0 && StartLearning(gs_, ui_, staff_, techs_[static_cast<size_t>(row)])) done(QDialog::Accepted);
}

// ---- The menu commands -------------------------------------------------------------------

void RunPcWindow(GameState& gs, UiPort& ui) {
  PcWindow w(gs, ui);
  // The result is not needed: a purchase has already been made in the game state by the time the
  // window closes.
  w.exec();
}

void RunLicenceWindow(GameState& gs, UiPort& ui) {
  int console = -1;
  {
    LicenceWindow w(gs, ui);
    w.exec();
    // Read while the window still exists. The block then destroys it, so the negotiation plays
    // with the dialog gone.
    console = w.Negotiating();
  }
  // The index only tells whether a negotiation was begun; a cancelled window leaves nothing to
  // play.
  if (console >= 0) PlayLicenceNegotiation(gs, ui);
}

void RunTechShopWindow(GameState& gs, UiPort& ui) {
  TechShopWindow w(gs, ui);
  w.exec();
}

void LearningButton(GameState& gs, UiPort& ui, int staff) {
  // The learning window opens only if RequestLearning agrees.
  if (RequestLearning(gs, ui, staff)) RunLearningWindow(gs, ui, staff);
}

void RunLearningWindow(GameState& gs, UiPort& ui, int staff) {
  // Tested here as well as by any caller, because the constructor indexes Staff and TechLevel with
  // this number; it must lie below both the staff count and the array size.
  if (staff < 0 || staff >= gs.StaffCount || staff >= static_cast<int>(kStaffSize)) return;
  LearningWindow w(gs, ui, staff);
  w.exec();
}

}  // namespace hk
