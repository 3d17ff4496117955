// Every window left only through its own buttons, opened in the middle of its action (coins bet, a
// win waiting or half paid, a negotiation under way, a race staked, a question asked): Escape and
// the window manager's close leave it open and change nothing, neither money nor coins nor state.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>

#include "company/windows/console_news_window.h"
#include "company/windows/tenant_windows.h"
#include "development/office_scenes.h"
#include "development/planning.h"
#include "development/shipping.h"
#include "development/windows/advertising_window.h"
#include "development/windows/milestone_meeting_windows.h"
#include "development/windows/planning_windows.h"
#include "development/windows/review_windows.h"
#include "development/windows/sequel_manga_windows.h"
#include "development/windows/shipping_windows.h"
#include "minigames/race_track.h"
#include "minigames/windows/blackjack_window.h"
#include "minigames/windows/card_change_window.h"
#include "minigames/windows/poker_window.h"
#include "minigames/windows/race_stake_panel.h"
#include "minigames/windows/race_track_window.h"
#include "persistence/save_file.h"
#include "staff/hiring.h"
#include "staff/level_up.h"
#include "staff/recruiting.h"
#include "staff/windows/challenge_window.h"
#include "staff/windows/headhunt_windows.h"
#include "staff/windows/level_up_window.h"
#include "staff/windows/renewal_window.h"
#include "staff/windows/secretary_windows.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"
#include "conversation/windows/answer_window.h"
#include "conversation/windows/conversation_window.h"
#include "shell/windows/main_window.h"
#include "shell/windows/new_game_command.h"
#include "widgets/picture_button.h"

namespace hk {
namespace {

// A founded company with its staff, a title planned in room 1 and coins in the casino box.
struct Company {
  // Declared before the main window, which is built on this state, so that it is destroyed after
  // it.
  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  std::unique_ptr<MainWindow> main;
  ScriptedPort ui;
  // Brings the game to a state from which every case can open its window. The generator is seeded
  // before the game starts, so that the candidates drawn do not vary from run to run.
  Company() {
    gs->run.rng.Seed(21);
    main = std::make_unique<MainWindow>(*gs);
    main->show();
    StartNewGame(*main, "春風ソフト");
    // Hiring goes on until the candidates run out or no place is free, which a negative index
    // tells.
    for (int64_t s : DrawRecruitCandidates(*gs)) {
      if (FreeOfficePerson(*gs) < 0) break;
      HireStaff(*gs, s);
    }
    // The choices the planning windows would store are written directly. They must stand before
    // the cost is worked out, and the meeting is run before the plan is accepted.
    gs->PlannedRoom = 0;
    gs->ChosenConsole = 0;
    gs->ChosenTier = 1;
    KaihatuCostKeisan(*gs);
    RunPlanningMeeting(*gs, ui);
    AcceptPlan(*gs, ui);
    // Set after the plan is accepted, so whatever founding, hiring and planning cost does not
    // reduce what the cases have to spend.
    gs->Money = 2'000'000'000;
    gs->CasinoCoins = 500;
  }
  // The first employed person's index, or -1 when nobody is employed. The cases pass the result
  // straight to a window, so they rely on the constructor having hired someone.
  int64_t Employee() const {
    for (int64_t s = 0; s < gs->StaffCount; ++s)
      if (gs->Staff[s].Employed == 1) return s;
    return -1;
  }
};

// Everything the window could lose: what a save keeps (money, coins, staff, titles), the card
// table, the race, the return from an outing, and what the window itself shows of its action.
struct Snapshot {
  // The bytes a save would hold; comparing them covers every saved field at once, without a list
  // to keep up to date here.
  std::string save;
  CasinoTable casino;
  int64_t raceFunds;
  std::vector<int64_t> raceStakes;
  int64_t returned;
  // Text gathered by the case's own reader; it stays empty for a case that has none.
  QString shown;
  bool operator==(const Snapshot&) const = default;
};

using Detail = std::function<QString(QDialog*)>;

// Gathers the snapshot. The win stakes come first and the exacta rows follow in one flat list, in
// a fixed order, so that two snapshots line up element by element. An empty `detail` is not
// called.
Snapshot Take(const GameState& gs, QDialog* w, const Detail& detail) {
  std::vector<int64_t> stakes(gs.Race.WinStake.begin(), gs.Race.WinStake.end());
  for (const auto& row : gs.Race.ExactaStake) stakes.insert(stakes.end(), row.begin(), row.end());
  return {SaveFileBytes(gs), gs.Casino, gs.Race.RaceFunds, stakes, gs.ReturnedFromOuting.get(),
          detail ? detail(w) : QString()};
}

// Steps a card machine's timer until `done` holds.
template <class Done>
bool TickUntil(CasinoWindow& w, Done done, int budget = 2000) {
  // The condition is tested before each tick, so a machine already there is not stepped at all.
  // The budget ends the loop when the state is never reached, and the caller then sees false.
  for (int i = 0; i < budget && !done(); ++i) w.Tick();
  return done();
}

// Puts chosen cards on the table as pairs of suit and rank, from place 0 on. Ranks count from 0,
// so 9 is a ten. Places beyond the list keep their cards.
void Rig(CasinoTable& t, std::initializer_list<std::pair<int, int>> cards) {
  int p = 0;
  // The comma operator finishes the suit before the rank, so the increment comes last and both
  // values go to the same place.
  for (auto [suit, rank] : cards) t.CardSuit[p] = suit, t.CardRank[p++] = rank;
}

// Poker with five coins bet and a pair of tens held: the win waits at 終わる / 挑戦.
std::unique_ptr<QDialog> PokerWinWaiting(Company& c) {
  auto w = std::make_unique<PokerWindow>(*c.gs, c.ui);
  for (int i = 0; i < 5; ++i) w->BetButton()->click();
  w->DecideButton()->click();
  // The button becomes enabled again when the deal is over; cards are rigged only then, so the
  // deal cannot overwrite them.
  EXPECT_TRUE(TickUntil(*w, [&] { return w->DecideButton()->isEnabled(); }));
  // Ten, ten, four, six and king: a pair and nothing better.
  Rig(c.gs->Casino, {{0, 9}, {1, 9}, {2, 3}, {3, 5}, {0, 12}});
  // Every place is clicked to hold it, so no card is exchanged and the rigged pair is what gets
  // judged.
  for (int p = 0; p < kTablePlaces; ++p) QTest::mouseClick(w->Label(p), Qt::LeftButton);
  w->DecideButton()->click();
  EXPECT_TRUE(TickUntil(*w, [&] { return w->BetButton()->text() == "終わる"; }));
  return w;
}

// One window to be tested. `open` takes a newly made company, brings the window to the middle of
// its action and hands over ownership; the window refers to that company's state, so the company
// must outlive it.
struct Case {
  const char* what;
  std::function<std::unique_ptr<QDialog>(Company&)> open;
  Detail detail;  // the window's own record of its action, where the state does not hold it
};

// Found by GoogleTest by its name and signature, so that a failing case is printed as its label
// instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// The bet button's text is included because it changes with the phase, for example to 終わる while a
// win waits. The cast is valid only for card machines, so only their cases may use this reader.
QString CasinoShown(QDialog* w) {
  auto* m = static_cast<CasinoWindow*>(w);
  return m->CoinBox()->text() + "|" + m->StakeBox()->text() + "|" + m->BetButton()->text();
}

// The negotiation's time and its four offers are read from the window itself. As with the casino
// reader, the cast limits it to the negotiation cases.
QString NegotiationShown(QDialog* w) {
  auto* n = static_cast<NegotiationWindow*>(w);
  QString s = QString::number(n->State().time);
  for (int i = 0; i < 4; ++i) s += "|" + n->OfferText(i);
  return s;
}

// Windows of the three card machines, each stopped at a point where coins are at stake.
std::vector<Case> CardMachineCases() {
  return {
      {"poker, coins bet",
       [](Company& c) {
         auto w = std::make_unique<PokerWindow>(*c.gs, c.ui);
         for (int i = 0; i < 3; ++i) w->BetButton()->click();
         return w;
       },
       CasinoShown},
      {"poker, a win waiting", PokerWinWaiting, CasinoShown},
      {"poker, a win half paid out",
       [](Company& c) {
         auto w = PokerWinWaiting(c);
         // PokerWinWaiting returns its window as a plain dialog, but what it builds is a
         // PokerWindow, so this cast holds.
         auto* m = static_cast<PokerWindow*>(w.get());
         m->BetButton()->click();  // 終わる
         // Five coins were bet and the win is paid out over several ticks. Stepping stops as soon
         // as fewer than five are left, and the next line makes sure that some still are.
         EXPECT_TRUE(TickUntil(*m, [&] { return c.gs->Casino.CasinoWin < 5; }));
         EXPECT_GT(c.gs->Casino.CasinoWin, 0);
         return w;
       },
       CasinoShown},
      {"blackjack, coins bet",
       [](Company& c) {
         auto w = std::make_unique<BlackjackWindow>(*c.gs, c.ui);
         for (int i = 0; i < 4; ++i) w->BetButton()->click();
         return w;
       },
       CasinoShown},
      {"blackjack, the player's turn",
       [](Company& c) {
         auto w = std::make_unique<BlackjackWindow>(*c.gs, c.ui);
         w->BetButton()->click();
         w->DecideButton()->click();
         // "More" appears on the button when the first cards are dealt and the player may choose.
         EXPECT_TRUE(TickUntil(*w, [&] { return w->DecideButton()->text() == "More"; }));
         return w;
       },
       CasinoShown},
      {"card change, a run under way",
       [](Company& c) {
         auto w = std::make_unique<CardChangeWindow>(*c.gs, c.ui);
         w->BetButton()->click();
         w->BetButton()->click();
         w->DecideButton()->click();
         return w;
       },
       CasinoShown},
  };
}

// Windows of outings, staff and conversations. Those with a course of their own are stepped by
// hand into the middle of it, while the others are taken as they open.
std::vector<Case> OutingAndPeopleCases() {
  return {
      {"casino tenant's game window", [](Company& c) { return std::make_unique<CasinoGamesWindow>(*c.gs, c.ui); }, {}},
      {"race track, stakes placed",
       [](Company& c) {
         // The track is entered before its window is built, as the window shows a race that must
         // already be set up.
         EXPECT_TRUE(EnterRaceTrack(*c.gs));
         auto w = std::make_unique<RaceTrackWindow>(*c.gs, c.ui);
         QTest::mousePress(w->Stakes()->PlusButton(2), Qt::LeftButton);
         QTest::mouseRelease(w->Stakes()->PlusButton(2), Qt::LeftButton);
         // Makes sure that there really is a stake to lose; otherwise the case would pass without
         // testing anything.
         EXPECT_GT(c.gs->Race.WinStake[2], 0);
         return w;
       },
       {}},
      {"race payout", [](Company& c) { return std::make_unique<RacePayoutWindow>(*c.gs); }, {}},
      {"negotiation, luring after a donation",
       [](Company& c) {
         // Taking the first candidate needs a list that is not empty.
         auto w = std::make_unique<NegotiationWindow>(*c.gs, c.ui, HeadhuntCandidates(*c.gs).front(), HeadhuntMode::Lure);
         // The talk is stepped on before the donation, so the time and the offers recorded are
         // those of a negotiation in progress.
         for (int i = 0; i < 90; ++i) w->Tick();
         w->Donate(1);
         return w;
       },
       NegotiationShown},
      {"negotiation, defending against a rival",
       [](Company& c) {
         auto w = std::make_unique<NegotiationWindow>(*c.gs, c.ui, c.Employee(), HeadhuntMode::Defend);
         for (int i = 0; i < 120; ++i) w->Tick();
         w->RaiseFee(0);
         return w;
       },
       NegotiationShown},
      {"contract renewal", [](Company& c) { return std::make_unique<RenewalWindow>(*c.gs, c.ui); }, {}},
      {"level-up",
       [](Company& c) {
         LevelUpGains gains;
         // Seven different gains, so each value of the window can be told from the others.
         gains.gain = {1, 2, 3, 4, 5, 6, 7};
         auto w = std::make_unique<LevelUpWindow>(*c.gs, c.ui, c.Employee(), gains);
         for (int t = 0; t < 25; ++t) w->Tick();
         return w;
       },
       {}},
      {"programming challenge, the roulette running",
       [](Company& c) {
         auto w = std::make_unique<ChallengeWindow>(*c.gs, c.Employee());
         w->Press();
         return w;
       },
       {}},
      {"secretary's settings", [](Company& c) { return std::make_unique<SecretarySettingsWindow>(*c.gs, c.ui); }, {}},
      {"secretary hire", [](Company& c) { return std::make_unique<SecretaryHireWindow>(*c.gs, c.ui); }, {}},
      {"yes/no question", [](Company& c) { return std::make_unique<AnswerWindow>(*c.gs, "本当に中止しますか？"); }, {}},
      {"conversation, typing",
       [](Company& c) {
         return std::make_unique<ConversationWindow>(
             *c.gs, std::vector<ConversationLine>{{"コインを買ってください", "秘書", "秘書", 1, false}});
       },
       {}},
  };
}

// Windows of planning, development and release. Where one needs a later stage of the title, the
// room's fields are set directly instead of playing through the weeks.
std::vector<Case> DevelopmentCases() {
  return {
      {"planning kind", [](Company& c) { return std::make_unique<KindWindow>(*c.gs); }, {}},
      {"planning selection", [](Company& c) { return std::make_unique<SelectionWindow>(*c.gs, c.ui); }, {}},
      {"planning meeting", [](Company& c) { return std::make_unique<MeetingWindow>(*c.gs, c.ui, kScenePlanning); }, {}},
      {"alpha meeting",
       [](Company& c) {
         return std::make_unique<MeetingChoiceWindow>(*c.gs, c.ui, 0, MeetingChoiceWindow::Kind::Alpha);
       },
       {}},
      {"completion",
       [](Company& c) {
         // Room 0 holds the title planned by the constructor. Its progress is set equal to the
         // points required, which makes the title finished for the completion window.
         c.gs->DevRoom[0].phase = 3;
         c.gs->DevRoom[0].content = 1;
         c.gs->DevRoom[0].genre = 1;
         c.gs->DevRoom[0].progressPoints = c.gs->DevRoom[0].requiredPoints.get();
         return std::make_unique<CompletionWindow>(*c.gs, c.ui, 0);
       },
       {}},
      {"shipping",
       [](Company& c) {
         c.gs->DevRoom[0].phase = 3;
         c.gs->DevRoom[0].content = 1;
         c.gs->DevRoom[0].genre = 1;
         return std::make_unique<ShippingWindow>(*c.gs, c.ui, 0);
       },
       {}},
      {"hall of fame", [](Company&) { return std::make_unique<HallOfFameWindow>(); }, {}},
      {"sequel", [](Company& c) { return std::make_unique<SequelWindow>(*c.gs, c.ui); }, {}},
      {"manga licence", [](Company& c) { return std::make_unique<MangaWindow>(*c.gs); }, {}},
      {"advertising", [](Company& c) { return std::make_unique<AdvertisingWindow>(*c.gs, c.ui); }, {}},
      {"new console news", [](Company& c) { return std::make_unique<NewConsoleWindow>(*c.gs, c.ui, 0); }, {}},
  };
}

class ButtonsOnlyWindows : public ::testing::TestWithParam<Case> {};

// Opens the case's window, records everything, tries both ways of closing and records again. The
// dialog is declared after the company, so it is destroyed first, while the state it refers to
// still exists.
TEST_P(ButtonsOnlyWindows, EscapeAndCloseChangeNothing) {
  const Case& c = GetParam();
  Company company;
  std::unique_ptr<QDialog> w = c.open(company);
  ASSERT_NE(w, nullptr);
  // Key events let Qt run its event handling, and a running timer could then move a payout on
  // between the two snapshots. Windows of other kinds give a null pointer here and are left alone.
  if (auto* machine = dynamic_cast<CasinoWindow*>(w.get())) machine->Timer().stop();  // the state holds still
  w->show();
  const Snapshot before = Take(*company.gs, w.get(), c.detail);

  // QDialog by default rejects itself on Escape, which would hide the window.
  QTest::keyClick(w.get(), Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible()) << "Escape closed it";
  // QWidget::close returns false when the window ignored the close event.
  EXPECT_FALSE(w->close()) << "the close event was taken";
  EXPECT_TRUE(w->isVisible()) << "the close event closed it";
  // QDialog::Rejected is 0 too, so this only rules out an accepted result; a rejection shows in
  // the visibility checks.
  EXPECT_EQ(w->result(), 0);

  const Snapshot after = Take(*company.gs, w.get(), c.detail);
  // Compared as a plain condition, so a failure prints the message and not the whole save.
  EXPECT_TRUE(after.save == before.save) << "money, coins or the saved state changed";
  EXPECT_TRUE(after.casino == before.casino) << "the card table changed";
  EXPECT_EQ(after.raceFunds, before.raceFunds);
  EXPECT_EQ(after.raceStakes, before.raceStakes);
  EXPECT_EQ(after.returned, before.returned);
  EXPECT_EQ(after.shown.toStdString(), before.shown.toStdString());
  w->done(QDialog::Accepted);  // its own way out still works
  EXPECT_FALSE(w->isVisible());
}

// GoogleTest takes only letters, digits and underscores in a parameter name, so "poker, coins bet"
// becomes "poker__coins_bet". Names must be unique within a suite, so two labels must not differ
// in punctuation alone. The cast is needed because isalnum is undefined for negative char values.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string s;
  for (char ch : std::string(info.param.what)) s += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return s;
}

// The lists hold functions and not windows, so no widget is built while the tests are registered;
// each window is opened inside its own test.
INSTANTIATE_TEST_SUITE_P(CardMachines, ButtonsOnlyWindows, ::testing::ValuesIn(CardMachineCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(OutingsAndPeople, ButtonsOnlyWindows, ::testing::ValuesIn(OutingAndPeopleCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Development, ButtonsOnlyWindows, ::testing::ValuesIn(DevelopmentCases()), CaseName);

}  // namespace
}  // namespace hk
