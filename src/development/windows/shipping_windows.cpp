// Shipping a finished title and reshipping a title on sale.
#include "development/windows/shipping_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "development/shipping.h"
#include "development/windows/planning_windows.h"
#include "office/window_choices.h"
#include "state/game_state.h"
#include "ground/format_money.h"
#include "widgets/yen_text.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {

// Lets the player set the copies of a title, and its price at the first shipping, beside a profit
// table, and lists the media of a console. A shared base window owns a timer; each tick may change
// a value in the game state and then calls the derived window's Refresh, which recomputes the
// figures and writes them here into labels found by object name. The constructors therefore
// prepare the state first, then build the labels, refresh once and start the timer last. The Run
// functions open the windows modally, and what follows a shipping waits until its window is gone.
void ShowFigures(QWidget* w, const GameState& gs, const ShipFigures& f, const QString& mediumName) {
  auto set = [w](const char* name, const QString& text) {
    if (auto* l = w->findChild<QLabel*>(name)) l->setText(text);
  };
  set("price", YenText(gs, f.price));
  set("quantity", QString::number(f.quantity) + "本");
  set("mediumName", mediumName);
  set("mediumPrice", YenText(gs, f.mediumPrice));
  set("package", YenText(gs, f.package));
  set("retailer", "-" + YenText(gs, f.retailer));
  set("carrier", "-" + YenText(gs, f.carrier));
  set("profitPerCopy", YenText(gs, f.profitPerCopy));
  set("totalIfSold", YenText(gs, f.totalIfSold));
  set("unitCost", YenText(gs, f.unitCost));
  set("totalCost", YenText(gs, f.totalCost));
}

}  // namespace

ProfitTableWindow::ProfitTableWindow(GameState& gs, UiPort& ui, QWidget* parent) : ButtonsOnly(gs, parent), ui_(ui) {
  // The timer is only created here. Its tick calls Refresh, which is pure virtual in this class,
  // so the derived constructors start it once their labels exist.
  spinner_ = new QTimer(this);
  spinner_->setInterval(80);
  connect(spinner_, &QTimer::timeout, this, [this] { SpinnerTick(); });
}

// The rows below price and quantity, the same in the shipping and reshipping windows.
void ProfitTableWindow::AddCostFigures(QGridLayout* grid) {
  // Rows 0 and 1 are left to the derived windows for price and quantity. The names must match
  // those ShowFigures writes to.
  AddFigure(grid, 2, "メディア名", "mediumName");
  AddFigure(grid, 3, "メディア価格", "mediumPrice");
  AddFigure(grid, 4, "パッケージ代", "package");
  AddFigure(grid, 5, "小売店の取り分", "retailer");
  AddFigure(grid, 6, "運送会社の取り分", "carrier");
  AddFigure(grid, 7, "利益　一本あたり", "profitPerCopy");
  AddFigure(grid, 8, "全て売り尽くすと", "totalIfSold");
  AddFigure(grid, 9, "合計コスト 一本あたり", "unitCost");
  AddFigure(grid, 10, "合計費用", "totalCost");
}

// The console's picture beside the table, then 決定 and the way out under it.
void ProfitTableWindow::AddPictureAndButtons(QVBoxLayout* col, QGridLayout* grid, int64_t console,
                                             const QString& cancelText) {
  auto* picture = new QLabel(this);
  picture->setPixmap(ConsolePicture(gs_, console));
  // Column 4 lies to the right of the spinner buttons, which the derived windows put in columns 2
  // and 3.
  grid->addWidget(picture, 0, 4, 4, 1);
  col->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  // Both button pointers are null until this point, so the derived constructors connect them only
  // after this call.
  confirm_ = new QPushButton("決定", this);
  cancel_ = new QPushButton(cancelText, this);
  buttons->addWidget(confirm_);
  buttons->addWidget(cancel_);
  col->addLayout(buttons);
}

QLabel* ProfitTableWindow::AddFigure(QGridLayout* grid, int row, const QString& label, const char* name) {
  grid->addWidget(new QLabel(label, this), row, 0);
  auto* value = new QLabel(this);
  value->setObjectName(name);
  value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  value->setMinimumWidth(120);
  grid->addWidget(value, row, 1);
  return value;
}

// Creates a pair of buttons and hands them back through the two references; the caller places them
// in the grid. The buttons change no value themselves: a press records target and direction, and
// SpinnerTick does the work for as long as the button is held. Target 0 is the price and 1 the
// quantity, as the callers pass them.
void ProfitTableWindow::AddSpinner(int target, QPushButton*& down, QPushButton*& up) {
  down = new QPushButton("▼", this);
  up = new QPushButton("▲", this);
  for (auto [button, direction] : {std::pair{down, -1}, std::pair{up, +1}}) {
    button->setFixedSize(24, 20);
    // The target and direction are captured by value because the slot outlives this call and the
    // loop. The explicit direction = direction makes a copy of the structured binding, which C++17
    // doesn't let a lambda capture directly.
    connect(button, &QPushButton::pressed, this, [this, target, direction = direction] {
      spinTarget_ = target;
      spinDirection_ = direction;
    });
    // Clearing the tick count makes the next hold start again from 1 instead of at the speed
    // reached before.
    connect(button, &QPushButton::released, this, [this] {
      spinTicks_ = 0;
      spinDirection_ = 0;
    });
  }
}

QString ProfitTableWindow::FigureText(const char* name) const {
  const auto* l = findChild<QLabel*>(name);
  return l ? l->text() : QString();
}

// The count goes up before it is passed on, so a hold gives SpinTick 1, 2, 3 and so on; 400 ms
// make about five ticks. Refresh runs even with no button held, so the table also picks up changes
// made to the game state elsewhere.
void ProfitTableWindow::SpinnerTick() {
  if (spinDirection_ != 0) {
    ++spinTicks_;
    SpinTick(gs_, spinTarget_, spinDirection_, spinTicks_);
  }
  Refresh();
}

ShippingWindow::ShippingWindow(GameState& gs, UiPort& ui, int room, QWidget* parent)
    : ProfitTableWindow(gs, ui, parent), room_(room) {
  setObjectName("fGMSyukka");
  setWindowTitle("ゲームソフト出荷 " + YenText(gs_, gs_.Money));
  // This has to run before the first Refresh, which reads the price, quantity and medium from the
  // game state.
  const std::string suggested = OpenShipping(gs_, ui_, room_);
  auto* col = new QVBoxLayout(this);
  col->addWidget(HeadingStrip("== ゲームソフトの利益表  ==", this));
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel("ゲームタイトル", this));
  name_ = new QLineEdit(this);
  // The limit is set before the text so that it covers the suggested name as well as typing.
  name_->setMaxLength(kTitleNameMax);
  name_->setText(Q(suggested));
  nameRow->addWidget(name_);
  col->addLayout(nameRow);

  auto* grid = new QGridLayout;
  AddFigure(grid, 0, "ゲームソフト定価", "price");
  AddSpinner(0, priceDown_, priceUp_);
  grid->addWidget(priceDown_, 0, 2);
  grid->addWidget(priceUp_, 0, 3);
  AddFigure(grid, 1, "出荷本数", "quantity");
  AddSpinner(1, qtyDown_, qtyUp_);
  grid->addWidget(qtyDown_, 1, 2);
  grid->addWidget(qtyUp_, 1, 3);
  AddCostFigures(grid);
  AddPictureAndButtons(col, grid, gs_.DevRoom[room_].console, "キャンセル");
  connect(confirm_, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  Refresh();
  spinner_->start();
}

void ShippingWindow::Refresh() {
  const DevRoom& r = gs_.DevRoom[room_];
  // The medium is looked up again at each refresh, so a changed ShipMedium shows at the next tick.
  // A console of -1 is read as entry 0.
  const Medium& m = gs_.Hardware[std::clamp<int64_t>(r.console, 0, kHardwareSize - 1)].media[gs_.ShipMedium];
  ShowFigures(this, gs_, ComputeShipFigures(gs_, gs_.ShipPrice, gs_.ShipQuantity, m.price), Q(m.name.str()));
}

void ShippingWindow::Confirm() {
  // A window opened during the confirmation runs its own event loop, in which the timer would go
  // on ticking and refreshing this one.
  spinner_->stop();  // the secretary's windows open from here
  int title = -1;
  // With any other result title_ stays -1 and the window stays open with its timer running again.
  if (ConfirmShipping(gs_, ui_, room_, S(name_->text()), &title) == ShipResult::Shipped) {
    title_ = title;
    accept();
    return;
  }
  spinner_->start();
}

ReshippingWindow::ReshippingWindow(GameState& gs, UiPort& ui, int title, QWidget* parent)
    : ProfitTableWindow(gs, ui, parent), title_(title) {
  setObjectName("fGMSyukkaSai");
  setWindowTitle("ゲームソフト再出荷" + YenText(gs_, gs_.Money));
  OpenReshipping(gs_, title_);
  const OwnTitle& t = gs_.OwnTitle[title_];
  auto* col = new QVBoxLayout(this);
  col->addWidget(HeadingStrip("-- " + Q(t.name.str()) + "の利益表 --", this));
  auto* grid = new QGridLayout;
  // The price gets no spinner here, as copies are reshipped at the title's stored price; the price
  // button pointers stay null.
  AddFigure(grid, 0, "ゲームソフト定価", "price");
  AddFigure(grid, 1, "出荷本数", "quantity");
  AddSpinner(1, qtyDown_, qtyUp_);
  grid->addWidget(qtyDown_, 1, 2);
  grid->addWidget(qtyUp_, 1, 3);
  AddCostFigures(grid);
  AddPictureAndButtons(col, grid, t.console, "やめる");
  // The timer pauses during the confirmation, as in the shipping window, and restarts only if the
  // window stays open.
  connect(confirm_, &QPushButton::clicked, this, [this] {
    spinner_->stop();
    if (ConfirmReshipping(gs_, ui_, title_)) accept();
    else spinner_->start();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  Refresh();
  spinner_->start();
}

void ReshippingWindow::Refresh() {
  const OwnTitle& t = gs_.OwnTitle[title_];
  // The medium comes from the title itself, not from ShipMedium, and is clamped to the four slots,
  // so -1 reads slot 0.
  const Medium& m = gs_.Hardware[std::clamp<int64_t>(t.console, 0, kHardwareSize - 1)]
                        .media[std::clamp<int64_t>(t.medium, 0, 3)];
  ShowFigures(this, gs_, ComputeShipFigures(gs_, t.price, gs_.ShipQuantity, m.price), Q(m.name.str()));
}

MediaWindow::MediaWindow(GameState& gs, int room, bool fromShipping, QWidget* parent) : GameDialog(gs, parent) {
  setObjectName("fGMMedia");
  setWindowTitle("メディアの単価");
  OpenMediaFor(gs_, room, fromShipping ? MediaOpenedFrom::Shipping : MediaOpenedFrom::Desk);
  const DevRoom& r = gs_.DevRoom[room];
  const Hardware& h = gs_.Hardware[std::clamp<int64_t>(r.console, 0, kHardwareSize - 1)];
  auto* col = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setFixedSize(220, 80);
  // All four slots are listed in index order, so a list row equals a medium index; the highlight
  // below relies on that.
  for (int m = 0; m < 4; ++m) list_->addItem(Q(h.media[m].name.str()) + "  " + YenText(gs_, h.media[m].price));
  if (fromShipping) list_->setCurrentRow(gs_.ShipMedium);
  col->addWidget(list_);
  col->addWidget(new QLabel(Q(MediaCapacityLine(gs_, r.console, r.capacity)), this));
  auto* picture = new QLabel(this);
  picture->setPixmap(ConsolePicture(gs_, r.console));
  col->addWidget(picture, 0, Qt::AlignHCenter);
  auto* close = new QPushButton("閉じる", this);
  col->addWidget(close, 0, Qt::AlignRight);
  connect(close, &QPushButton::clicked, this, [this] { accept(); });
}

void RunMediaWindow(GameState& gs, int room, bool fromShipping) {
  MediaWindow w(gs, room, fromShipping);
  w.exec();
}

void RunShippingWindow(GameState& gs, UiPort& ui, int room) {
  int title = -1;
  {
    ShippingWindow w(gs, ui, room);
    // The media window comes up over it.
    QTimer::singleShot(0, &w, [&gs, room] { RunMediaWindow(gs, room, true); });
    w.exec();
    title = w.ShippedTitle();
  }
  // Runs after the block has destroyed the shipping window; -1 means it was closed without a
  // shipping.
  if (title >= 0) AfterShipping(gs, ui, title);
}

void RunReshippingWindow(GameState& gs, UiPort& ui, int title) {
  // The check comes first because the window's constructor already calls OpenReshipping.
  if (!CanOpenReshipping(gs, ui, title)) return;
  ReshippingWindow w(gs, ui, title);
  w.exec();
}

}  // namespace hk
