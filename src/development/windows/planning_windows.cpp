// The planning windows: kind, selection, meeting and proposal, and the road between them.
#include "development/windows/planning_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "company/own_console.h"
#include "development/advertising.h"
#include "development/manga_licence.h"
#include "development/meeting_scenes.h"
#include "development/office_scenes.h"
#include "development/development_commands.h"
#include "development/planning.h"
#include "development/windows/desk_window.h"
#include "development/windows/milestone_meeting_windows.h"
#include "development/windows/sequel_manga_windows.h"
#include "state/game_state.h"
#include "ground/format_money.h"
#include "port/port.h"
#include "widgets/column_list.h"
#include "widgets/yen_text.h"

namespace hk {

namespace {

}  // namespace

// Takes the player from a free room to an accepted plan through a chain of modal windows that
// share their results through GameState. RunPlanningWindows keeps the order: it executes a window,
// reads its answer from an accessor and then moves on or gives up. The selection window has to
// come before the meeting, because the proposal shows the console, tier, points and cost that
// GameState holds by then. The meeting window also plays the other scenes, each driven by a 100 ms
// timer that is stopped while a step runs.
QPixmap ConsolePicture(const GameState& gs, int64_t console) {
  const int n = ConsolePictureIndex(gs, console);
  // The number is padded to two digits with zeros, so index 3 loads hard03.png and index 12 loads
  // hard12.png.
  return QPixmap(QString(":/art/consoles/hard%1.png").arg(n, 2, 10, QChar('0')));
}

QPixmap MeetingPicture(int n) { return QPixmap(QString(":/art/meeting/form%1.png").arg(n, 2, 10, QChar('0'))); }

// ---- Kind window --------------------------------------------------------------------------

KindWindow::KindWindow(GameState& gs, QWidget* parent) : ButtonsOnly(gs, parent) {
  setWindowTitle("ゲームの開発");
  auto* box = new QVBoxLayout(this);
  // The captions stand in the order of KindWindow::Choice, since the loop index becomes the
  // choice: button 2 is Manga. A caption moved here without the enum would start the wrong kind of
  // plan.
  const char* texts[4] = {"オリジナルゲーム開発", "続編を開発する", "漫画をゲーム化する", "キャンセル"};
  for (int i = 0; i < 4; ++i) {
    buttons_[i] = new QPushButton(texts[i]);
    buttons_[i]->setMinimumWidth(220);
    box->addWidget(buttons_[i]);
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] {
      // Stored before done() ends exec(), so the caller can read Chosen() straight away. Leaving
      // the window without a button keeps the initial Cancel.
      choice_ = static_cast<Choice>(i);
      done(i == Cancel ? QDialog::Rejected : QDialog::Accepted);
    });
  }
}

// ---- Selection window ---------------------------------------------------------------------

SelectionWindow::SelectionWindow(GameState& gs, UiPort& ui, QWidget* parent) : ButtonsOnly(gs, parent), ui_(ui) {
  setWindowTitle("ゲーム開発 資金 " + MoneyQText(gs, gs.Money) + "円");
  SelectionOpened(gs);
  consoles_ = NewColumnList({"ハード", "開発量", "開発費", "普及台数"});
  tiers_ = NewColumnList({"ユーザー層", "開発量", "開発費"});
  for (int h : PlanConsoles(gs)) {
    // Grows in step with the list rows, grey ones included, so a row number translates directly to
    // a catalogue index. If PlanConsoles gives 0, 2 and 5, row 1 stands for Hardware[2].
    consoleIndex_.push_back(h);
    const hk::Hardware& hw = gs.Hardware[h];
    AddColumnRow(consoles_,
           {Q(hw.name), QString::number(hw.devPoints.get()), MoneyQText(gs, hw.devCost) + "円",
            QString::number(Int(hw.installedBase)) + "万台"},
           ConsoleSelectable(gs, h));
  }
  // Tiers are listed from 0 without gaps, so here the row is itself the UserTier index and
  // ShowTier needs no translation table.
  for (int t = 0; t < gs.UserTierCount; ++t) {
    const hk::UserTier& u = gs.UserTier[t];
    AddColumnRow(tiers_, {Q(u.name), QString::number(u.devPoints.get()), MoneyQText(gs, u.devCost) + "円"}, true);
  }
  FitColumns(consoles_, 8);
  FitColumns(tiers_, 8);
  picture_ = new QLabel;
  picture_->setFixedSize(96, 64);
  bits_ = new QLabel;
  points_ = new QLabel;
  cost_ = new QLabel;
  description_ = new QTextEdit;
  description_->setReadOnly(true);
  description_->setFixedHeight(60);
  meeting_ = new QPushButton("企画会議");
  meeting_->setEnabled(false);
  cancel_ = new QPushButton("キャンセル");

  auto* grid = new QGridLayout(this);
  grid->addWidget(consoles_, 0, 0, 1, 3);
  grid->addWidget(picture_, 1, 0, 2, 1);
  grid->addWidget(bits_, 1, 1);
  grid->addWidget(tiers_, 3, 0, 1, 3);
  grid->addWidget(description_, 4, 0, 1, 3);
  grid->addWidget(new QLabel("合計開発量"), 5, 0);
  grid->addWidget(points_, 5, 1);
  grid->addWidget(new QLabel("合計開発費用"), 6, 0);
  grid->addWidget(cost_, 6, 1);
  grid->addWidget(meeting_, 7, 1);
  grid->addWidget(cancel_, 7, 2);

  // The plan follows the bars, however they moved (click, drag or keys).
  connect(consoles_, &QTableWidget::itemSelectionChanged, this, [this] { ShowConsole(); });
  connect(tiers_, &QTableWidget::itemSelectionChanged, this, [this] { ShowTier(); });
  connect(meeting_, &QPushButton::clicked, this, [this] { RequestMeeting(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

  // The first console when the company may develop for it; otherwise no console and no figures
  // until the player picks one.
  if (!consoleIndex_.empty()) ClickConsoleRow(0);
  // Comes after the console row so that ShowTier finds consoleChosen_ settled. Both calls rely on
  // the connections made above, because selecting a row fills the window only through the
  // selection signals. Without a chosen console the tier's description still appears, but the
  // figures stay blank.
  if (tiers_->rowCount() > 0) ClickTierRow(0);
  if (consoleChosen_) points_->setText(MoneyQText(gs, gs.PlanPoints) + "ﾎﾟｲﾝﾄ");
}

void SelectionWindow::ClickConsoleRow(int row) { consoles_->selectRow(row); }  // a grey row refuses the bar
void SelectionWindow::ClickTierRow(int row) { tiers_->selectRow(row); }

void SelectionWindow::ShowConsole() {
  const int row = consoles_->SelectedRow();
  // The row test comes first so that a missing selection never indexes consoleIndex_.
  // ChoosePlanConsole may still refuse the console, and then the window behaves as if nothing were
  // selected.
  consoleChosen_ = row >= 0 && ChoosePlanConsole(gs_, consoleIndex_[static_cast<size_t>(row)]);
  meeting_->setEnabled(consoleChosen_);
  // Clears what an earlier console left behind, so the window never shows one console's picture or
  // cost while none is chosen.
  if (!consoleChosen_) {
    picture_->clear();
    bits_->clear();
    points_->clear();
    cost_->clear();
    return;
  }
  const int h = consoleIndex_[static_cast<size_t>(row)];
  picture_->setPixmap(ConsolePicture(gs_, h));
  bits_->setText(QString::number(gs_.Hardware[h].bits.get()) + "bit");
  KaihatuCostKeisan();
}

void SelectionWindow::ShowTier() {
  const int row = tiers_->SelectedRow();
  // With no row, or a tier that is refused, the previous description and figures stay as they
  // were.
  if (row < 0 || !ChoosePlanTier(gs_, row)) return;
  KaihatuCostKeisan();
  description_->setPlainText(Q(gs_.UserTier[row].description));
}

// Works out the plan's points and cost again and shows them. ShowConsole and ShowTier both end up
// here, as either choice can change the totals.
void SelectionWindow::KaihatuCostKeisan() {
  if (!consoleChosen_) return;  // the figures would be those of a console the list does not offer
  // The hk:: qualifier is needed: inside the class the plain name finds this member, which takes
  // no arguments, and hides the free function that does the calculation.
  hk::KaihatuCostKeisan(gs_);
  points_->setText(QString::number(gs_.PlanPoints) + "ﾎﾟｲﾝﾄ");
  cost_->setText(MoneyQText(gs_, gs_.PlanCost) + "円");
}

QString SelectionWindow::PointsText() const { return points_->text(); }

void SelectionWindow::RequestMeeting() {
  // A refused request leaves the window open, so the player can choose again or cancel. Only a
  // granted one sets the flag that RunPlanningWindows checks before it goes on to the meeting.
  if (!RequestPlanningMeeting(gs_, ui_)) return;
  meetingRequested_ = true;
  done(QDialog::Accepted);
}

// ---- Meeting window -----------------------------------------------------------------------

const char* MeetingCaption(int scenario) {
  // Indexed by scenario number: 4 gives the alpha caption and 5 the beta caption. The assertion
  // below stops the build when a scenario is added without a caption, and numbers outside the
  // table give an empty string.
  static const char* const captions[] = {
      "企画会議中", "宣伝活動", "社員の応援", "ライセンス取得交渉", "α版完成企画会議", "β版完成企画会議",
      "重大なバグ", "専門誌の取材", "容量増量", "開発器材故障", "高度なプログラム成功！", "消費者団体",
      "消費者団体", "弁護士と運送会社に交渉", "弁護士と小売店に交渉", "ナゾプンテ！", "出版社と交渉",
      "高度なプログラム超成功！"};
  static_assert(std::size(captions) == kMeetingScenarioCount);
  return scenario >= 0 && scenario < kMeetingScenarioCount ? captions[scenario] : "";
}

namespace {
// The picture of each scenario; the advertising scene shows its medium's.
int ScenePicture(int scenario, int adMedium) {
  // Runs parallel to the captions, and several scenes share a picture: scenarios 3 and 16 both
  // show picture 2. Advertising returns before the table is read, and an unknown scenario falls
  // back to picture 0.
  static const int pictures[] = {0, 0, 10, 2, 0, 0, 11, 12, 27, 11, 16, 15, 15, 12, 12, 17, 2, 16};
  static_assert(std::size(pictures) == kMeetingScenarioCount);
  if (scenario == kAdvertisingScenario) return AdSceneOf(adMedium).picture;
  return scenario >= 0 && scenario < kMeetingScenarioCount ? pictures[scenario] : 0;
}
}  // namespace

// Prepares the scene and starts the timer, but plays nothing yet. The first Tick needs a running
// event loop, which the caller provides with exec(), so done() then has a modal loop to end.
MeetingWindow::MeetingWindow(GameState& gs, UiPort& ui, int scenario, QWidget* parent, int adMedium)
    : ButtonsOnly(parent ? parent : MainWindowWidget()), gs_(gs), ui_(ui), adMedium_(adMedium) {
  setObjectName("fGMKikakuKaigi");
  OpenMeeting(gs, scenario);
  setWindowTitle(MeetingCaption(scenario));
  auto* picture = new QLabel;
  picture->setObjectName("picture");
  picture->setPixmap(MeetingPicture(ScenePicture(scenario, adMedium)));
  picture->setFixedSize(200, 120);
  auto* box = new QVBoxLayout(this);
  box->addWidget(picture);
  setFixedSize(sizeHint());
  RemoveCloseItem(this);
  // Integer division makes the offset 66 pixels right and down from the main window's corner.
  // Without a main window the position is left alone.
  if (QWidget* main = MainWindowWidget()) move(main->geometry().topLeft() + QPoint(1000 / 15, 1000 / 15));
  timer_ = new QTimer(this);
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
  timer_->start();
}

void MeetingWindow::Tick() {
  timer_->stop();  // before any conversation opens its own event loop
  if (gs_.MeetingMode == kAdvertisingScenario) {  // the one scene that lasts several ticks
    std::string caption;
    // Plays one step of the advertising scene. The caption is an optional result: when it comes
    // back empty, the title from the previous step stays.
    const bool ended = AdvertisingSceneTick(gs_, ui_, adMedium_, &caption);
    if (!caption.empty()) setWindowTitle(Q(caption));
    // The timer starts again only after the step has returned, so a slow step or an open
    // conversation cannot make ticks pile up.
    if (ended) done(QDialog::Accepted);
    else timer_->start();
    return;
  }
  // Counts the scenes played in one go. Advertising ticks return earlier and are not counted.
  ++runs_;
  const MeetingSceneResult r = PlayMeetingScene(gs_, ui_);
  // At alpha and beta the meeting opens the choice window at once and closes with it.
  if (r.followUp == MeetingFollowUp::AlphaChoice) RunAlphaWindow(gs_, ui_, static_cast<int>(gs_.CurrentRoom));
  if (r.followUp == MeetingFollowUp::BetaChoice) RunBetaWindow(gs_, ui_, static_cast<int>(gs_.CurrentRoom));
  // Saved before done(), so that Agreed() is valid as soon as exec() returns.
  agreed_ = r.publisherAgreed;
  done(QDialog::Accepted);
}

// ---- Proposal window ----------------------------------------------------------------------

ProposalWindow::ProposalWindow(GameState& gs, QWidget* parent) : ButtonsOnly(gs, parent) {
  // PlannedRoom counts from 0 and the title from 1, so room 0 is shown as plan 1.
  setWindowTitle("第 " + QString::number(gs.PlannedRoom + 1) + "企画書 資金" + MoneyQText(gs, gs.Money) + "円");
  const hk::DevRoom& r = gs.DevRoom[gs.PlannedRoom];
  auto* grid = new QGridLayout(this);
  auto* top = new QLabel;
  top->setPixmap(MeetingPicture(0));
  grid->addWidget(top, 0, 0, 1, 3);
  auto* console = new QLabel;
  console->setPixmap(ConsolePicture(gs, gs.ChosenConsole));
  grid->addWidget(console, 1, 2, 2, 1);
  grid->addWidget(new QLabel("開発ハード"), 1, 0);
  grid->addWidget(new QLabel(Q(gs.Hardware[gs.ChosenConsole].name)), 1, 1);
  grid->addWidget(new QLabel("対象ﾕｰｻﾞｰ層"), 2, 0);
  grid->addWidget(new QLabel(Q(gs.UserTier[gs.ChosenTier].name)), 2, 1);
  const char* names[4] = {"おもしろさ", "独創性", "ｸﾞﾗﾌｨｯｸ", "音楽"};
  const char* colours[4] = {"#0000ff", "#e0c000", "#ff00ff", "#00c0c0"};
  // Same order as the names and colours above and as the index WeightText takes; the three arrays
  // must change together.
  const int64_t w[4] = {r.focusFun, r.focusOriginality, r.focusGraphics, r.focusMusic};
  for (int i = 0; i < 4; ++i) {
    auto* name = new QLabel(QString("<span style='color:%1'>■</span> %2").arg(colours[i], names[i]));
    weights_[i] = new QLabel(QString::number(w[i]) + "%");
    grid->addWidget(name, 3 + i, 0);
    grid->addWidget(weights_[i], 3 + i, 1);
  }
  grid->addWidget(new QLabel("開発量"), 7, 0);
  grid->addWidget(new QLabel(QString::number(gs.PlanPoints)), 7, 1);
  grid->addWidget(new QLabel("合計開発費用"), 8, 0);
  grid->addWidget(new QLabel(MoneyQText(gs, gs.PlanCost) + "円"), 8, 1);
  const char* texts[3] = {"開発決定 >>", "再度企画会議", "キャンセル"};
  auto* row = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    buttons_[i] = new QPushButton(texts[i]);
    row->addWidget(buttons_[i]);
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] {
      // The three buttons all close with Accepted, so the return value of exec() says nothing
      // about the answer. The caller has to ask Chosen(), which stays Cancel if no button was
      // pressed.
      result_ = static_cast<Result>(i);
      done(QDialog::Accepted);
    });
  }
  grid->addLayout(row, 9, 0, 1, 3);
}

QString ProposalWindow::WeightText(int i) const { return weights_[i]->text(); }

// ---- The road ---------------------------------------------------------------------------

bool RunPlanningWindows(GameState& gs, UiPort& ui, int room) {
  if (!ChoosePlanRoom(gs, room)) return false;
  KindWindow kind(gs);
  kind.exec();
  if (kind.Chosen() == KindWindow::Cancel) return false;
  // The cast needs PlanKind to number the kinds as Choice does: 0 original, 1 sequel, 2 manga.
  // Cancel has already been dealt with and never gets here.
  if (!BeginPlanning(gs, room, static_cast<PlanKind>(kind.Chosen()))) return false;
  // A sequel continues the prequel chosen in the sequel window; a manga game needs the publisher.
  if (kind.Chosen() == KindWindow::Sequel && !RunSequelWindow(gs, ui)) return false;
  if (kind.Chosen() == KindWindow::Manga && !RunMangaWindow(gs, ui)) return false;
  {
    // The inner block destroys the selection window before the first meeting window is built.
    SelectionWindow select(gs, ui);
    select.exec();
    if (!select.MeetingRequested()) return false;
  }
  // Each round holds a new meeting and builds a new proposal from its outcome, until the player
  // accepts or cancels.
  for (;;) {
    MeetingWindow meeting(gs, ui, kScenePlanning);
    meeting.exec();
    ProposalWindow proposal(gs);
    proposal.exec();
    switch (proposal.Chosen()) {
      case ProposalWindow::Accept:
        AnswerProposal(gs, ui, ProposalAnswer::Accept);
        ShowDevelopmentDesk(gs, ui, room);
        return true;
      // This break leaves only the switch, so the loop goes on to another meeting with the same
      // console and tier.
      case ProposalWindow::Replan: AnswerProposal(gs, ui, ProposalAnswer::Replan); break;
      default: return false;
    }
  }
}

}  // namespace hk
