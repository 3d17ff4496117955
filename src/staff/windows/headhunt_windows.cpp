// Headhunting a rival's developer, the fee and donation windows, and the graduate's offer.
#include "staff/windows/headhunt_windows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/windows/company_widgets.h"
#include "staff/windows/staff_detail_panel.h"
#include "staff/windows/staff_list_dialog.h"
#include "staff/windows/staff_list_view.h"
#include "state/game_state.h"
#include "ground/format_money.h"
#include "port/port.h"
#include "widgets/quiet_set.h"
#include "widgets/yen_text.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {

// A speech or thought box: white, framed, the text with its shadow copy behind.
ShadowText* SpeechBox(QWidget* parent, int w, int h) {
  auto* box = new ShadowText(parent);
  // The fixed size keeps the layout still when a longer or shorter line is spoken.
  box->setFixedSize(w, h);
  box->setAutoFillBackground(true);
  box->setStyleSheet("background: white; border: 1px solid #808080;");
  QPalette pal = box->palette();
  pal.setColor(QPalette::Window, Qt::white);
  box->setPalette(pal);
  return box;
}

QWidget* President(const QString& picture, const QString& title, ShadowText*& speech, QWidget* parent) {
  auto* w = new QWidget(parent);
  auto* row = new QHBoxLayout(w);
  row->setContentsMargins(0, 0, 0, 0);
  auto* face = new QLabel(w);
  face->setPixmap(QPixmap(picture));
  face->setFixedSize(68, 68);
  auto* col = new QVBoxLayout;
  col->addWidget(new QLabel(title, w));
  // speech is a reference to the caller's pointer, so this fills the member that Refresh later
  // writes to. The box belongs to w through Qt's parent ownership and must not be deleted
  // separately.
  speech = SpeechBox(w, 230, 40);
  col->addWidget(speech);
  row->addWidget(face);
  row->addLayout(col);
  return w;
}

}  // namespace

// ---- The chooser --------------------------------------------------------------------------

HeadhuntSelectWindow::HeadhuntSelectWindow(GameState& gs, UiPort& ui, QWidget* parent) : GameDialog(gs, parent), ui_(ui) {
  setObjectName("fGMHikinukiSel");
  setWindowTitle("引き抜きを仕掛ける");
  const StaffListParts parts = LayOutStaffList(this, gs_, "== ライバル社の有名開発者です  ==", false);
  list_ = parts.list;
  panel_ = parts.panel;
  negotiate_ = new QPushButton("引き抜き交渉", this);
  auto* cancel = new QPushButton("キャンセル", this);
  negotiate_->setDefault(true);
  parts.buttons->addWidget(negotiate_);
  parts.buttons->addWidget(cancel);
  // A double click and the button both end in Negotiate, the one with the clicked row, the other
  // with the selected row.
  connect(list_, &StaffListView::activatedRow, this, [this](int row) { Negotiate(row); });
  connect(negotiate_, &QPushButton::clicked, this, [this] { Negotiate(list_->Selected()); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  // The rows must be in place before the count is read below, since that count decides whether the
  // button is enabled and a first row selected.
  list_->SetRows(HeadhuntCandidates(gs_));
  // Nobody famous is free: nothing can be negotiated (the double click finds no row either).
  negotiate_->setEnabled(list_->RowCount() > 0);
  if (list_->RowCount() > 0) list_->Select(0);
}

void HeadhuntSelectWindow::Negotiate(int row) {
  // Guards against a row outside the list, for instance when the button's handler finds no
  // selection.
  if (row < 0 || row >= list_->RowCount()) return;
  const int64_t staff = list_->StaffAt(row);
  // A refusal leaves the window open and chosen_ at -1, so another person can be picked. On yes,
  // chosen_ is set before done, ready for the caller once exec returns.
  if (!AskHeadhunt(gs_, ui_, staff)) return;
  chosen_ = staff;
  done(QDialog::Accepted);
}

// ---- The negotiation ----------------------------------------------------------------------

NegotiationWindow::NegotiationWindow(GameState& gs, UiPort& ui, int64_t staff, HeadhuntMode mode, QWidget* parent)
    : ButtonsOnly(gs, parent), ui_(ui), n_(StartNegotiation(gs, staff, mode)) {
  // The negotiation n_ was already started in the initializer list, so the Refresh at the end of
  // this constructor has terms and lines to show.
  setObjectName("fGMHikinuki");
  auto* col = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* person = new QVBoxLayout;
  person->addWidget(new QLabel(Q(gs.Staff[staff].Name) + "さん", this));
  auto* panel = new StaffDetailPanel(gs_, this);
  panel->ShowStaff(staff);
  person->addWidget(panel);
  person->addStretch(1);
  top->addLayout(person);
  auto* talk = new QVBoxLayout;
  // President stores the new speech box in rivalSpeech_, and the next call does the same for
  // ownSpeech_. Both must have run before the first Refresh, which writes through these pointers.
  talk->addWidget(President(":/art/negotiation/president_rival.png", "ライバル社　社長", rivalSpeech_, this));
  talk->addWidget(President(":/art/negotiation/president_own.png", Q(gs.CompanyName) + "　社長", ownSpeech_, this));
  talk->addWidget(new QLabel(Q(gs.Staff[staff].Name) + "さんの気持ち", this));
  thought_ = SpeechBox(this, 302, 40);
  talk->addWidget(thought_);
  talk->addStretch(1);
  top->addLayout(talk);
  col->addLayout(top);

  auto* terms = new QHBoxLayout;
  const char* frames[2] = {"ライバル社の提示条件", "自社の提示条件"};
  for (int side = 0; side < 2; ++side) {
    auto* box = new QGroupBox(frames[side], this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("契約金", box), 0, 0);
    grid->addWidget(new QLabel("献金", box), 1, 0);
    for (int k = 0; k < 2; ++k) {
      // A reference to the array element, so the assignment below fills offers_ itself. The index
      // runs rival fee 0, rival donation 1, own fee 2, own donation 3: side 1 with k 1 gives 1 * 2
      // + 1 = 3. Refresh and OfferText rely on this order.
      QLabel*& l = offers_[static_cast<size_t>(side * 2 + k)];
      l = new QLabel(box);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Sized for a long sample amount, so that the columns do not shift as the offers grow.
      l->setMinimumWidth(fontMetrics().horizontalAdvance("0000億0000万0000円") + 8);
      grid->addWidget(l, k, 1);
    }
    terms->addWidget(box);
  }
  col->addLayout(terms);

  auto* timeRow = new QHBoxLayout;
  timeRow->addWidget(new QLabel("残り交渉時間", this));
  remaining_ = new QLabel(this);
  remaining_->setMinimumWidth(fontMetrics().horizontalAdvance("100") + 4);
  remaining_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  timeRow->addWidget(remaining_);
  timeBar_ = new QProgressBar(this);
  // Two steps per unit of n_.time, matching the doubling in Refresh; the bar is full at time 100.
  timeBar_->setRange(0, 200);
  timeBar_->setTextVisible(false);
  timeBar_->setFixedHeight(12);
  timeRow->addWidget(timeBar_, 1);
  timeRow->addWidget(new QLabel("終了", this));
  col->addLayout(timeRow);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  fee_ = new QPushButton("契約金変更", this);
  donate_ = new QPushButton("献金する", this);
  buttons->addWidget(fee_);
  buttons->addWidget(donate_);
  buttons->addStretch(1);
  col->addLayout(buttons);

  connect(fee_, &QPushButton::clicked, this, [this] {
    // The clock stands still while the player chooses. This window gets no onChoose, so a picked
    // option closes it at once and the fee is raised afterwards; cancelling leaves Chosen() at -1
    // and changes nothing.
    WithTimerStopped([this] {
      BidWindow w(gs_, false, this);
      w.exec();
      if (w.Chosen() >= 0) RaiseFee(w.Chosen());
    });
  });
  connect(donate_, &QPushButton::clicked, this, [this] {
    WithTimerStopped([this] {
      BidWindow w(gs_, true, this);
      // The donation is made from inside the window, so that a refusal can keep it open for a
      // smaller amount. Nothing is donated after exec, since that would carry out the same choice
      // twice. The hk:: prefix is needed because the member Donate hides the free function.
      w.onChoose = [this](int option) { return static_cast<bool>(hk::Donate(gs_, ui_, n_, option)); };
      w.exec();
    });
  });
  // Only the interval is set here; the clock starts in exec, so a window that is built but not run
  // stays at its opening state.
  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  Refresh();
}

int NegotiationWindow::exec() {
  // Started just before the modal loop, which delivers the timeouts to Tick.
  timer_.start();
  return GameDialog::exec();
}

void NegotiationWindow::WithTimerStopped(const std::function<void()>& f) {
  // Remembers whether the clock was running, so that a sub-window opened without a running clock
  // does not start it. The Refresh after f shows changed terms at once, and the clock stays
  // stopped if the negotiation has ended.
  const bool running = timer_.isActive();
  timer_.stop();
  f();
  Refresh();
  if (running && !n_.ended) timer_.start();
}

void NegotiationWindow::Tick() {
  // Ticks are ignored once the conclusion has begun or the negotiation is marked as ended, so
  // ConcludeNegotiation is not entered a second time from here.
  if (concluding_ || n_.ended) return;
  const bool end = NegotiationTick(gs_, n_);
  // Runs before the end is tested, so the last lines and the final time are on screen during the
  // concluding conversations.
  Refresh();
  if (!end) return;
  concluding_ = true;  // the conversations below run nested event loops
  timer_.stop();
  ConcludeNegotiation(gs_, ui_, n_);
  done(QDialog::Accepted);
}

void NegotiationWindow::RaiseFee(int option) {
  // Qualified to match the free function that works on the negotiation; the member adds only the
  // redraw.
  hk::RaiseOwnFee(n_, option);
  Refresh();
}

void NegotiationWindow::Donate(int option) {
  hk::Donate(gs_, ui_, n_, option);
  Refresh();
}

QString NegotiationWindow::OfferText(int which) const { return offers_[static_cast<size_t>(which)]->text(); }

void NegotiationWindow::Refresh() {
  const QString title = "社員引き抜き 資金" + YenText(gs_, gs_.Money);
  // The title and the bar are set only when they differ, because this runs on each tick, ten times
  // a second, and most ticks may leave the money unchanged.
  if (windowTitle() != title) setWindowTitle(title);
  SetTextIfChanged(offers_[0], YenText(gs_, n_.rivalFee));
  SetTextIfChanged(offers_[1], YenText(gs_, n_.rivalDonation));
  SetTextIfChanged(offers_[2], YenText(gs_, n_.ownFee));
  SetTextIfChanged(offers_[3], YenText(gs_, n_.ownDonation));
  rivalSpeech_->SetText(Q(n_.rivalLine));
  ownSpeech_->SetText(Q(n_.ownLine));
  thought_->SetText(Q(n_.thought));
  // The cast drops fractions of a half unit: time 25 gives 50 of 200, a quarter of the bar.
  const int bar = static_cast<int>(n_.time * 2);
  if (timeBar_->value() != bar) timeBar_->setValue(bar);
  SetTextIfChanged(remaining_, QString::number(n_.RemainingTime()));
}

// ---- Fee and donation windows -------------------------------------------------------------

BidWindow::BidWindow(GameState& gs, bool donation, QWidget* parent) : GameDialog(gs, parent) {
  // The one flag picks the object name, the title and the set of labels; the buttons behave alike
  // in both variants.
  setObjectName(donation ? "fGMHikinukiKnS" : "fGMHikinukiKeS");
  setWindowTitle(donation ? "献金する" : "契約金更改");
  const char* fees[kBidOptions] = {"プラス1000万円", "プラス2000万円", "プラス5000万円", "プラス1億円"};
  const char* gifts[kBidOptions] = {"500万円献金", "1000万円献金", "2000万円献金", "5000万円献金"};
  auto* col = new QVBoxLayout(this);
  for (int k = 0; k < kBidOptions; ++k) {
    // The position in the label table is the option number handed on, so the labels must stay in
    // step with the amounts that RaiseOwnFee and Donate apply. The third donation button, for
    // example, passes option 2.
    auto* b = new QPushButton(QString::fromUtf8(donation ? gifts[k] : fees[k]), this);
    b->setMinimumWidth(150);
    // k is captured by value, so each button keeps its own number after the loop has moved on.
    connect(b, &QPushButton::clicked, this, [this, k] { Choose(k); });
    col->addWidget(b);
  }
  auto* cancel = new QPushButton("キャンセル", this);
  connect(cancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  col->addWidget(cancel);
}

void BidWindow::Choose(int option) {
  if (onChoose && !onChoose(option)) return;  // short of money: the window stays open
  // Reached when there is no callback or it agreed, so Chosen() stays -1 after a refusal followed
  // by cancelling.
  chosen_ = option;
  done(QDialog::Accepted);
}

// ---- The graduate's contract --------------------------------------------------------------

GraduateWindow::GraduateWindow(GameState& gs, UiPort& ui, int64_t staff, QWidget* parent)
    : GameDialog(gs, parent), ui_(ui), staff_(staff) {
  setObjectName("fGMKeiyakuS");
  setWindowTitle(Q(GraduateWindowCaption(gs)));
  auto* col = new QVBoxLayout(this);
  col->addWidget(HeadingStrip("== ゲーム専門学校の卒業生です  ==", this));
  col->addWidget(new QLabel(Q(gs.Staff[staff].Name) + "さん", this));
  auto* panel = new StaffDetailPanel(gs_, this);
  panel->ShowStaff(staff);
  col->addWidget(panel);
  auto* feeRow = new QHBoxLayout;
  feeRow->addWidget(new QLabel("契約金", this));
  feeRow->addStretch(1);
  feeRow->addWidget(new QLabel(YenText(gs, gs.Staff[staff].ContractFee), this));
  col->addLayout(feeRow);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  hire_ = new QPushButton("雇用する", this);
  auto* decline = new QPushButton("雇用しない", this);
  buttons->addWidget(hire_);
  buttons->addWidget(decline);
  col->addLayout(buttons);
  connect(hire_, &QPushButton::clicked, this, [this] {
    // Success closes the window, and so does a refusal for a reason other than lack of money. Lack
    // of money keeps the offer open and renews the caption. The reason is recognised by its exact
    // text, so this literal must stay identical to the one HireGraduate returns.
    const CommandResult r = HireGraduate(gs_, ui_, staff_);
    if (r || r.reason != "お金がたりません！") done(QDialog::Accepted);
    else setWindowTitle(Q(GraduateWindowCaption(gs_)));
  });
  connect(decline, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void RunHeadhuntCommand(GameState& gs, UiPort& ui) {
  // Copied out of the inner block, so the chooser is destroyed before the negotiation opens and
  // the two windows are never up together.
  int64_t chosen = -1;
  {
    HeadhuntSelectWindow w(gs, ui);
    w.exec();
    chosen = w.Chosen();
  }
  // A cancelled chooser leaves -1, and then no negotiation starts. It is opened through the port
  // rather than by calling RunNegotiationWindow directly.
  if (chosen >= 0) ui.HeadhuntWindow(gs, static_cast<int>(chosen), false);
}

void RunNegotiationWindow(GameState& gs, UiPort& ui, int64_t staff, HeadhuntMode mode) {
  // The outcome is not returned: the window's own Tick concludes the negotiation on the game state
  // before exec comes back.
  NegotiationWindow w(gs, ui, staff, mode);
  w.exec();
}

void RunGraduateWindow(GameState& gs, UiPort& ui, int64_t staff) {
  GraduateWindow w(gs, ui, staff);
  w.exec();
}

}  // namespace hk
