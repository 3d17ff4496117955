// The scripted player: every window "opens" (the port has stopped the clock as for any modal
// window) and closes at once with the prepared answer.
#include "sim/scripted_port.h"

#include "company/own_console.h"
#include "company/staff_technology.h"
#include "development/contest.h"
#include "development/cross_review.h"
#include "development/office_scenes.h"
#include "development/trade_show.h"
#include "staff/challenge.h"
#include "staff/headhunt.h"
#include "staff/level_up.h"
#include "staff/secretary.h"
#include "state/game_state.h"

namespace hk {

namespace {
// A rule may ask again until the player declines (a licence or a manga fee with short funds): how
// often the question was asked right before, with only conversation between.
int AskedInARow(const std::vector<ScriptedPort::Event>& events, const std::string& q) {
  int asked = 0;
  // Walks back from the newest event. The same question, a conversation and the same question
  // again count as 2; a different question or any other kind of event ends the count.
  for (auto e = events.rbegin(); e != events.rend(); ++e) {
    if (e->kind == "conversation") continue;
    if (e->kind != "yesno" || e->text != q) break;
    ++asked;
  }
  return asked;
}
}  // namespace

void ScriptedPort::Opened(GameState& gs) {
  // The count is up only while whileOpen runs and is back to its old value on return.
  ++openWindows;
  if (whileOpen) whileOpen(gs);
  --openWindows;
}

void ScriptedPort::ShowConversationWindow(GameState& gs, const std::vector<ConversationLine>& lines) {
  for (const auto& l : lines) events.push_back({"conversation", l.text, l.caption, l.label, l.portrait, 0});
  Opened(gs);
}

bool ScriptedPort::ShowAnswerWindow(GameState& gs, const std::string& question) {
  // Counted before this question joins the events, or it would count itself.
  const int before = AskedInARow(events, question);
  events.push_back({"yesno", question, "答え", "", 0, 0});
  Opened(gs);
  // The answer fixed for a meeting scene comes first and leaves the queue untouched; then each
  // queued answer serves one question; without either the default below applies.
  if (sceneAnswer_) return *sceneAnswer_;
  if (!yesNoAnswers.empty()) {
    const bool yes = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return yes;
  }
  if (before >= kMaxRepeatedYes) return false;
  // The default is yes, but inside another window the third asking in a row is declined, so a rule
  // that repeats its question there comes to an end. Opened has already taken this question's own
  // window off the count.
  return !(openWindows > 0 && before >= 2);
}

void ScriptedPort::ShowMessageBox(GameState& gs, const std::string& text, MessageIcon, const std::string& caption) {
  events.push_back({"message", text, caption, "", 0, 0});
  Opened(gs);
}

void ScriptedPort::ReturnToTitleScreen(GameState&) { events.push_back({"title", "", "", "", 0, 0}); }

void ScriptedPort::PlaySoundCode(GameState&, int code) { events.push_back({"sound", "", "", "", 0, code}); }
void ScriptedPort::ToggleDevelopmentDesk(GameState&, int room) { events.push_back({"desk", "", "", "", room, 0}); }
void ScriptedPort::ToggleConsoleDesk(GameState&, int room) { events.push_back({"console desk", "", "", "", room, 0}); }

// The window has been recorded and closed again by the time this returns; callers that play
// something in it raise the count anew through InsideWindow.
void ScriptedPort::Window(GameState& gs, const char* name, int code, int detail) {
  Event e{"window", name, "", "", 0, code};
  e.detail = detail;
  events.push_back(e);
  Opened(gs);
}

void ScriptedPort::ShowContractRenewalWindow(GameState& gs) {
  Window(gs, "renewal", 0, 0);
  if (renewalPlayer) InsideWindow(gs, [&] { renewalPlayer(gs, *this); });
}
void ScriptedPort::ShowContestWindow(GameState& gs) {
  Window(gs, "contest", 0, 0);
  InsideWindow(gs, [&] { RunWholeContest(gs, *this); });
}
void ScriptedPort::ShowTradeShowWindow(GameState& gs, bool autumn) {
  Window(gs, "tradeshow", autumn ? 1 : 0, 0);
  // A prepared answer goes before the policy and serves one show only; with neither, the list is
  // empty and the show is cancelled.
  const std::vector<int> chosen = exhibitAnswer ? *exhibitAnswer : exhibitPolicy ? exhibitPolicy(gs) : std::vector<int>{};
  exhibitAnswer.reset();
  if (chosen.empty()) return;  // キャンセル
  InsideWindow(gs, [&] {
    TradeShowSession show;
    const CommandResult r = Exhibit(gs, *this, chosen, &show);
    // Visitors are noted only for an exhibit that went through; a refusal goes to the callback, if
    // one is set.
    if (r) {
      showVisitors.push_back(show.visitors);
    } else if (exhibitRefused) {
      exhibitRefused(r.reason);
    }
  });
}
void ScriptedPort::ShowConsoleReleaseWindow(GameState& gs, int hardware) { Window(gs, "console", hardware, 0); }
void ScriptedPort::ShowMilestoneWindow(GameState& gs, int title, int level) { Window(gs, "milestone", title, level); }
void ScriptedPort::ShowMeetingScene(GameState& gs, int scenario, int title) {
  Window(gs, "meeting", title, scenario);
  // Holds for every yes/no question of this scene and is cleared afterwards, so later questions
  // use the queue or the default again. The entry stays in the map and answers the same scenario
  // next time.
  if (auto answer = sceneAnswers.find(scenario); answer != sceneAnswers.end()) sceneAnswer_ = answer->second;
  InsideWindow(gs, [&] { RunOfficeScene(gs, *this, scenario); });
  sceneAnswer_.reset();
}
void ScriptedPort::ShowSecretaryTalk(GameState& gs) { ConsultSecretary(gs, *this); }
void ScriptedPort::ShowLevelUpWindow(GameState& gs, int staff, bool super, const std::array<int64_t, 7>&) {
  Window(gs, "levelup", staff, super ? 1 : 0);
  if (super) InsideWindow(gs, [&] { AnnounceSuperLevelUp(gs, *this); });
}
int ScriptedPort::ShowAdvancedProgramWindow(GameState& gs, int staff) {
  Window(gs, "challenge", staff, 0);
  // InsideWindow returns nothing, so the lambda hands the scene out through this variable.
  int scene = 0;
  InsideWindow(gs, [&] { scene = SpinChallenge(gs, staff, challengeStopSlot); });
  return scene;
}
void ScriptedPort::ShowLearnTechnologyWindow(GameState& gs, int staff) {
  // When the request is turned down no window is recorded.
  if (!RequestLearning(gs, *this, staff)) return;
  Window(gs, "learn", staff, 0);
  const std::vector<int> learnable = LearnableTechnologies(gs, staff);
  // The player takes the first technology on offer; with none the window just closes.
  if (!learnable.empty()) InsideWindow(gs, [&] { StartLearning(gs, *this, staff, learnable.front()); });
}
void ScriptedPort::UseTechnology(GameState& gs, int staff, int technology) {
  // The hk:: is needed because the member of the same name hides the free function.
  hk::UseTechnology(gs, *this, staff, technology);
}
void ScriptedPort::ShowTechnologyPurchaseWindow(GameState& gs) { Window(gs, "techshop", 0, 0); }
void ScriptedPort::ShowGraduateOfferWindow(GameState& gs, int staff) {
  Window(gs, "offer", staff, 1);
  auto answer = graduateAnswers.find(staff);
  // Without a prepared answer the offer lapses. An answer is removed once used, so a second offer
  // for the same staff number needs a new one.
  if (answer == graduateAnswers.end()) return;
  const bool hire = answer->second;
  graduateAnswers.erase(answer);
  if (hire) InsideWindow(gs, [&] { HireGraduate(gs, *this, staff); });
}
void ScriptedPort::ShowHeadhuntWindow(GameState& gs, int staff, bool defend) {
  Window(gs, "headhunt", staff, defend ? 1 : 0);
  Negotiation n = StartNegotiation(gs, staff, defend ? HeadhuntMode::Defend : HeadhuntMode::Lure);
  // Handed to RunNegotiation to place the prepared bids. A bid for time 5 waits while neg.time is
  // 4 and is placed at 5 or later; headhuntBidding then gets its turn.
  const auto bidding = [this](GameState& g, UiPort& port, Negotiation& neg) {
    for (auto bid = negotiationBids.begin(); bid != negotiationBids.end();) {
      if (bid->time > neg.time) {
        ++bid;
        continue;
      }
      const CommandResult r = bid->donation ? Donate(g, port, neg, bid->option) : RaiseOwnFee(neg, bid->option);
      if (!r) report.push_back("bid refused: " + r.reason);
      // Erased even when refused, so each bid is tried once; erase returns the next bid, which is
      // why the loop has no step of its own.
      bid = negotiationBids.erase(bid);
    }
    if (headhuntBidding) headhuntBidding(g, port, neg);
  };
  InsideWindow(gs, [&] { RunNegotiation(gs, *this, n, bidding); });
  // Bids whose time never came are dropped here, or they would be placed in the next negotiation.
  negotiationBids.clear();
}
void ScriptedPort::ShowTenantWindow(GameState& gs, int floor) { Window(gs, "tenant", floor, 0); }

void ScriptedPort::InsideWindow(GameState&, const std::function<void()>& play) {
  // Keeps the count up while the rules play, which is how ShowAnswerWindow knows that a question
  // comes from inside a window.
  ++openWindows;
  play();
  --openWindows;
}

// One developmentPlayer serves all these windows and tells them apart by name. For "reshipping"
// the number passed as room is a title.
void ScriptedPort::DevelopmentWindow(GameState& gs, const char* name, int room) {
  Window(gs, name, room, 0);
  if (developmentPlayer) InsideWindow(gs, [&] { developmentPlayer(gs, *this, name, room); });
}
void ScriptedPort::ShowAlphaMeetingWindow(GameState& gs, int room) { DevelopmentWindow(gs, "alpha", room); }
void ScriptedPort::ShowBetaMeetingWindow(GameState& gs, int room) { DevelopmentWindow(gs, "beta", room); }
void ScriptedPort::ShowCompletionWindow(GameState& gs, int room) { DevelopmentWindow(gs, "completion", room); }
void ScriptedPort::ShowShippingWindow(GameState& gs, int room) { DevelopmentWindow(gs, "shipping", room); }
void ScriptedPort::ShowOwnConsoleShippingWindow(GameState& gs, int room) {
  Window(gs, "console shipping", room, 0);
  // Without a prepared name the window closes and nothing is released.
  if (ownConsoleName) InsideWindow(gs, [&] { ReleaseOwnConsole(gs, *this, room, *ownConsoleName); });
}
void ScriptedPort::ShowPlanningWindows(GameState& gs, int room) { DevelopmentWindow(gs, "planning", room); }
// Leaves the same "planning" event as the planning windows, so the two cannot be told apart in the
// events.
void ScriptedPort::ShowDevelopmentStart(GameState& gs, int room) { ShowPlanningWindows(gs, room); }
void ScriptedPort::ShowAdvertisingWindow(GameState& gs, int room) { DevelopmentWindow(gs, "advertising", room); }
void ScriptedPort::ShowCrossReviewWindow(GameState& gs, int title) {
  Window(gs, "review", title, 0);
  InsideWindow(gs, [&] { RunWholeReview(gs, *this, title); });
}
void ScriptedPort::ShowHallOfFameWindow(GameState& gs, int title) { Window(gs, "halloffame", title, 0); }
void ScriptedPort::ShowReshippingWindow(GameState& gs, int title) { DevelopmentWindow(gs, "reshipping", title); }

// Returns copies in the order they happened, so the result stays valid while events goes on
// growing.
std::vector<ScriptedPort::Event> ScriptedPort::EventsOfKind(const std::string& kind) const {
  std::vector<Event> out;
  for (const auto& e : events)
    if (e.kind == kind) out.push_back(e);
  return out;
}

}  // namespace hk
