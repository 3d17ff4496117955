// The scripted player's defence against a rival's headhunting, and the action script's verbs for
// the negotiation, the repair question and the secretary's advice.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "company_fixture.h"
#include "development/office_scenes.h"
#include "sim/action_script.h"
#include "sim/sim_headhunt.h"
#include "staff/headhunt.h"
#include "staff/headhunt_defence.h"
#include "staff/secretary.h"
#include "state/game_state.h"

namespace hk {
namespace {

using company_test::FreshGame;

// Lets a rival bid for employee 3 of a small company, first by calling the player's bidding policy
// on a hand-set negotiation, then through a whole attempt. The later tests feed text lines to an
// ActionScript through Scripted, which runs them, triggers the negotiation or scene, and collects
// what the script prints. Funds and fees are set after hiring, because a hire books its fee
// against the money. Negotiation amounts are multiples of kMan, so 9000 * kMan is 90 million.
constexpr int64_t kMan = 10'000;

// With a gap of 3300万, donations of 3500万 are the least multiple of 500万 that covers it, and a
// raise of 4000万 the least multiple of 1000万. At time 80 the policy must still wait; at 80.5 it
// may act. The company with 5000万 could pay 3500万 in cash, yet it must choose the raise and keep
// its money.
TEST(HeadhuntDefence, ClosesTheGapAfterTheRivalsLastOfferWhenWorthItAndAffordable) {
  struct Case {
    const char* name;
    int64_t fee, money;
    bool colleague;  // another employee besides him
    double time;
    HeadhuntMode mode;
    int64_t donated, raised;  // what the player adds
  } cases[] = {
      {"valued, rich: donations", 9000 * kMan, 200000 * kMan, true, 80.5, HeadhuntMode::Defend, 3500 * kMan, 0},
      {"cheap to replace: let go", 400 * kMan, 20000 * kMan, true, 80.5, HeadhuntMode::Defend, 0, 0},
      {"cheap, but little to a rich company", 400 * kMan, 200000 * kMan, true, 80.5, HeadhuntMode::Defend, 3500 * kMan, 0},
      {"the only employee: kept", 400 * kMan, 200000 * kMan, false, 80.5, HeadhuntMode::Defend, 3500 * kMan, 0},
      {"short of cash: a raise", 400 * kMan, 5000 * kMan, false, 80.5, HeadhuntMode::Defend, 0, 4000 * kMan},
      {"broke: let go", 9000 * kMan, 1500 * kMan, true, 80.5, HeadhuntMode::Defend, 0, 0},
      {"the rival may still answer", 9000 * kMan, 200000 * kMan, true, 80, HeadhuntMode::Defend, 0, 0},
      {"a lure is not a defence", 9000 * kMan, 200000 * kMan, true, 80.5, HeadhuntMode::Lure, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto gs = FreshGame();
    ScriptedPort ui;
    ASSERT_TRUE(HireStaff(*gs, 3));
    if (c.colleague) { ASSERT_TRUE(HireStaff(*gs, 4)); }
    gs->Staff[3].ContractFee = c.fee;
    gs->Money = c.money;
    // The negotiation takes its starting fee from the contract, so the fee must be in place before
    // this call.
    Negotiation n = StartNegotiation(*gs, 3, c.mode);
    n.time = c.time;
    n.rivalFee += 2000 * kMan;  // the gap: 33 million
    n.rivalDonation = 1300 * kMan;
    DefendWhenWorthIt(*gs, ui, n);
    EXPECT_EQ(n.ownDonation, c.donated);
    EXPECT_EQ(n.ownFee - c.fee, c.raised);
    // Donations leave the funds at once, while a raise takes nothing from them during the
    // negotiation.
    EXPECT_EQ(c.money - gs->Money, c.donated);
    // A case that adds nothing must leave the rival ahead, and one that adds something must add
    // enough to beat him.
    EXPECT_EQ(n.RivalWins(), c.donated + c.raised == 0);
  }
}

TEST(HeadhuntDefence, AWholeAttemptOnAValuedEmployeeEndsWithHimKept) {
  auto gs = FreshGame();
  ScriptedPort ui;
  ASSERT_TRUE(HireStaff(*gs, 3));
  ASSERT_TRUE(HireStaff(*gs, 4));
  gs->Staff[3].ContractFee = 9000 * kMan;
  gs->Money = 200000 * kMan;
  // Hands the policy to the port, so that it bids inside the attempt's own negotiation instead of
  // a hand-set one.
  ui.headhuntBidding = DefendWhenWorthIt;
  EXPECT_EQ(DefendAgainstRival(*gs, ui, 3), HeadhuntOutcome::Kept);
  EXPECT_LT(gs->Money, 200000 * kMan);  // the donations are paid
  // An unchanged fee shows that he was kept by donations alone, without a raise.
  EXPECT_EQ(gs->Staff[3].ContractFee, 9000 * kMan);
}

// A script's lines run now, then `after` (the rival's attempt, a scene), then a frame's report.
struct Scripted {
  std::unique_ptr<GameState> gs = FreshGame();
  ScriptedPort ui;
  std::string printed;

  // The second BetweenFrames call picks up what happened inside `after`, such as a refused bid,
  // which has no other way into `err`. A failed ASSERT leaves only this function, so the calling
  // test still goes on to its own checks.
  void Run(const std::vector<std::string>& lines, const std::function<void()>& after = nullptr) {
    std::vector<ScriptLine> parsed;
    for (const std::string& l : lines) {
      std::string error;
      // A known verb with a bad argument, such as "0 defend sometimes", must still parse here; it
      // is refused when the script runs it.
      ASSERT_TRUE(ParseScriptLine(l, parsed, error)) << l << ": " << error;
    }
    ActionScript script(std::move(parsed));
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    script.BetweenFrames(*gs, ui, err);
    if (after) after();
    script.BetweenFrames(*gs, ui, err);
    // A stream open for both writing and reading must be repositioned before it switches from one
    // to the other.
    std::rewind(err);
    char buf[512];
    while (std::fgets(buf, sizeof buf, err)) printed += buf;
    std::fclose(err);
  }
};

// No bidding policy is installed on the port here, so a refused line leaves the employee
// undefended and the rival wins even against 200000万 in funds. "defend never" does not block
// scripted bids: in the buttons case the fee rises from 400万 to 10400万 and 5000万 is paid in
// donations.
TEST(NegotiationVerbs, TheDefenceAndTheBidsOfTheNextNegotiation) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int64_t money;
    HeadhuntOutcome outcome;
    int64_t paid;          // donations paid
    // A negative value skips the fee check.
    int64_t feeAfter;      // the employee's fee afterwards (his fee of 400万 unless raised)
    const char* printed;   // part of what the script printed, "" for nothing
  } cases[] = {
      {"defend never", {"0 defend never"}, 200000 * kMan, HeadhuntOutcome::RivalWon, 0, 400 * kMan, ""},
      {"defend always", {"0 defend always"}, 200000 * kMan, HeadhuntOutcome::Kept, 0, -1, ""},
      {"defend sometimes", {"0 defend sometimes"}, 200000 * kMan, HeadhuntOutcome::RivalWon, 0, 400 * kMan,
       "refused: 0 defend sometimes: defend takes auto, always or never"},
      {"the bids of the buttons",
       {"0 defend never", "0 donate 5000 10", "0 raise-fee 10000 85"}, 200000 * kMan, HeadhuntOutcome::Kept,
       5000 * kMan, 10400 * kMan, ""},
      {"no such donation", {"0 donate 700 10"}, 200000 * kMan, HeadhuntOutcome::RivalWon, 0, 400 * kMan,
       "refused: 0 donate 700 10: donations are 500, 1000, 2000 or 5000"},
      {"past the end", {"0 raise-fee 1000 100"}, 200000 * kMan, HeadhuntOutcome::RivalWon, 0, 400 * kMan,
       "refused: 0 raise-fee 1000 100: the negotiation's time is 0 to 99"},
      {"a donation beyond the funds", {"0 donate 500 10"}, 100 * kMan, HeadhuntOutcome::RivalWon, 0, 400 * kMan,
       "report: bid refused: お金が足りませんよ。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scripted s;
    ASSERT_TRUE(HireStaff(*s.gs, 3));
    ASSERT_TRUE(HireStaff(*s.gs, 4));
    s.gs->Staff[3].ContractFee = 400 * kMan;
    s.gs->Money = c.money;
    // Starts as Kept, so a case that expects RivalWon fails if the callback never runs.
    HeadhuntOutcome outcome = HeadhuntOutcome::Kept;
    s.Run(c.lines, [&] { outcome = DefendAgainstRival(*s.gs, s.ui, 3); });
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(c.money - s.gs->Money, c.paid);
    if (c.feeAfter >= 0) { EXPECT_EQ(s.gs->Staff[3].ContractFee, c.feeAfter); }
    if (*c.printed) {
      EXPECT_NE(s.printed.find(c.printed), std::string::npos) << s.printed;
    } else {
      EXPECT_EQ(s.printed, "");
    }
    // Holds for refused and unaffordable bids too, so none can leak into a later negotiation.
    EXPECT_TRUE(s.ui.negotiationBids.empty()) << "bids are for one negotiation";
  }
}

TEST(OfficeVerbs, TheRepairAnswerHoldsForEveryBreakdownUntilChanged) {
  for (const bool repair : {false, true}) {
    SCOPED_TRACE(repair ? "yes" : "no");
    Scripted s;
    s.gs->Money = 500'000'000;
    s.gs->DevRoom[1].state = 1;
    s.gs->EventRoom = 1;
    // The queued answer is the opposite of the script's, so a scene that read the queue would give
    // the wrong result.
    s.ui.yesNoAnswers = {!repair};  // left alone: the scene's answer goes first
    s.Run({repair ? "0 repair yes" : "0 repair no"}, [&] {
      // Two breakdowns show that the answer is not used up by the first one.
      for (int k = 0; k < 2; ++k) s.ui.MeetingScene(*s.gs, kSceneBreakdown, -1);
    });
    // `broken` is a flag, not a count: two breakdowns left unrepaired still give 1. Repairing both
    // costs 20 million in total.
    EXPECT_EQ(s.gs->DevRoom[1].broken, repair ? 0 : 1);
    EXPECT_EQ(s.gs->Money, repair ? 480'000'000 : 500'000'000);
    EXPECT_EQ(s.ui.yesNoAnswers.size(), 1u);
    EXPECT_EQ(s.printed, "");
  }
  Scripted s;
  s.Run({"0 repair maybe"});
  EXPECT_NE(s.printed.find("repair takes yes or no"), std::string::npos) << s.printed;
}

TEST(OfficeVerbs, ConsultingTheSecretaryPrintsHerAdvice) {
  Scripted s;
  s.gs->Money = 50'000'000;
  s.gs->Month = 2;
  // The line for week 3 comes first, to show that a waiting line does not hold back a due one
  // behind it.
  s.Run({"3 consult", "0 consult"});
  EXPECT_NE(s.printed.find("report: 0 consult: 来月は社員の契約更新がありますので、資金には十分に注意しておいてください。\n"),
            std::string::npos)
      << s.printed;
  EXPECT_NE(s.printed.find("report: 0 consult: ちょっと資金が少ないので気をつけてください。\n"), std::string::npos);
  EXPECT_EQ(s.printed.find("3 consult"), std::string::npos) << "a later week's line waits";
  // The same advice the player reads in the conversation window.
  EXPECT_EQ(s.ui.EventsOfKind("conversation").back().text, "ちょっと資金が少ないので気をつけてください。");
}

}  // namespace
}  // namespace hk
