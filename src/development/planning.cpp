// The plan of a new title from the selection window to the accepted proposal.
#include "development/planning.h"

#include "development/office_scenes.h"
#include "office/desk_rooms.h"
#include "ground/money.h"
#include "ground/random.h"
#include "state/game_state.h"
#include "state/room_states.h"
#include "state/tutorial_steps.h"
#include "conversation/conversation.h"
#include "conversation/tutorial.h"

namespace hk {

// Takes a new title from the player's choices to a started development room. KaihatuCostKeisan
// turns the chosen console, user tier and manga into PlanCost and PlanPoints;
// RequestPlanningMeeting checks the machine and the money against them; RunPlanningMeeting settles
// the focus weights; AcceptPlan pays and fills the room. These steps hand their results on through
// the plan fields of the game state, so the cost must be current before the meeting is requested.
// Meeting again only overwrites the weights, and money moves only on acceptance.
std::vector<int> PlanConsoles(const GameState& gs) {
  std::vector<int> out;
  for (int i = 0; i < gs.HardwareCount && i < static_cast<int>(kHardwareSize); ++i)
    if (gs.Hardware[i].onMarket == 1) out.push_back(i);
  return out;
}

// Stricter than the list from PlanConsoles, which also shows consoles on the market that are not
// licensed.
bool ConsoleSelectable(const GameState& gs, int console) {
  return console >= 0 && console < static_cast<int>(kHardwareSize) && gs.Hardware[console].licensed == 1;
}

// Has to run again after each change of console, tier, manga or DevKind, because later steps read
// only the stored sums. The chosen indices are used unchecked and must be valid.
void KaihatuCostKeisan(GameState& gs) {
  const hk::Hardware& h = gs.Hardware[gs.ChosenConsole];
  const hk::UserTier& t = gs.UserTier[gs.ChosenTier];
  gs.PlanCost = h.devCost + t.devCost;
  // The manga's fee raises the cost but not the points: 30 million for the console, 20 for the
  // tier and a fee of 5 make a PlanCost of 55 million.
  if (gs.DevKind == 2) gs.PlanCost += gs.Manga[gs.ChosenManga].fee;
  gs.PlanPoints = h.devPoints + t.devPoints;
}

void SelectionOpened(GameState& gs) { AdvanceTutorial(gs, kTutorialHireStaff, kTutorialPlanTitle); }

CommandResult RequestPlanningMeeting(GameState& gs, UiPort& ui) {
  const int64_t pcBits = gs.DevMachine[gs.CurrentDevMachine].bits;
  // Equal bits are enough. This is tested before the money, so a player lacking both hears about
  // the machine first.
  if (pcBits < gs.Hardware[gs.ChosenConsole].bits) {
    ShowConversation(gs, ui, "開発パソコンのビット数が足りません。", "秘書", SpeakerSecretary, "", false);
    SecretarySays(gs, ui, "開発パソコンを買い換えないと開発することが出来ません。");
    return CommandResult::Refused("開発パソコンのビット数が足りません。");
  }
  // Compares only; the sum is deducted in AcceptPlan, so a plan dropped after the meeting costs
  // nothing.
  if (gs.Money < gs.PlanCost) {
    return SecretaryRefuses(gs, ui, "お金がたりません！");
  }
  // The guide's next text describes the meeting, so it moves on only once the meeting starts.
  AdvanceTutorial(gs, kTutorialPlanTitle, kTutorialMeeting);
  return CommandResult::Done();
}

// Each entry needs as many onlyEarly flags as lines, since MeetingLines reads both with one index.
// The weights add up to 88 or 98, and DistributeRemainder hands out the missing 12 or 2. A choice
// outside 0 to 6 is moved to the nearest end, and the reference stays valid because the table is
// static.
const MeetingChoice& MeetingChoiceOf(int choice) {
  static const MeetingChoice kChoices[7] = {
      {{40, 16, 16, 16},
       {"そうですね、やはりゲームはおもしろさが重要ですよね。", "おもしろさに重点をおいてみれば、他のが多少犠牲になってもよいかもね。",
        "ならば今回のゲームはおもしろさに重点をおいてみよう。"},
       {false, false, true}},
      {{16, 40, 16, 16},
       {"そうですね、独創性に重点をおいてみるのはどうだろう。", "しかし、あまりに独創的すぎて受け入れられない可能性もあるぞ。",
        "それでも新たなに開拓する意気込みでがんばっていこう。", "ならば今回のゲームは独創性に重点をおいてみよう。"},
       {false, false, false, true}},
      {{16, 16, 40, 16},
       {"そうですな、ゲームはやはりグラフィックが大切だ。", "雑誌やパッケージでもグラフィックで大きくイメージば左右するし。",
        "今回はグラフィックに重点をおいて開発してみましょう。"},
       {false, false, true}},
      {{16, 16, 16, 40},
       {"そうですね、音楽に重点をおいてみるのはどうだろう。", "音楽だけがよくても他がダメなら売れないぞ。",
        "それでも音楽マニアが買ってくれるかもしれない。", "とにかく音楽を重点に開発してみよう。", "売れないかもしれないな・・・。"},
       {false, false, false, true, false}},
      {{22, 22, 22, 22},
       {"そうですね、なにごともバランスが大切である。", "すべての要素をバランスよく開発してみよう。",
        "それならみんなに受け入れられると思うな。", "じゃあ、バランスよく開発してみよう。"},
       {false, false, false, true}},
      {{34, 34, 15, 15},
       {"そうですね、おもしろさと独創性の両方に重点をおいてみよう。", "これならばいいゲームができそうだな。",
        "グラフィックや音楽も大切だが内容が一番大切ですよね。", "ではおもしろさと独創性に重点をおいて開発することにしよう。"},
       {false, false, false, true}},
      {{15, 15, 34, 34},
       {"んーそうですな、グラフィックと音楽の両方に重点をおいてみよう。", "ゲームの面白さとは関係ないぞ！売れないとおもうけど。。。",
        "グラフィックや音楽はやはり重要だ！！なにか新しいものが開けるかもしれないぞ。", "んーでもやっぱり面白さや独創性が重要では・・・"},
       {false, false, false, false}},
  };
  return kChoices[choice < 0 ? 0 : choice > 6 ? 6 : choice];
}

std::vector<std::string> MeetingLines(const GameState& gs, int choice) {
  std::vector<std::string> out;
  // The two limits differ: with exactly three titles shipped the opening line is still spoken, but
  // the lines marked onlyEarly are already dropped.
  if (gs.OwnTitleCount <= 3)
    out.push_back("ハードウェアが" + gs.Hardware[gs.ChosenConsole].name + "で対象ユーザーが" +
                  gs.UserTier[gs.ChosenTier].name + "か・・・");
  const MeetingChoice& c = MeetingChoiceOf(choice);
  for (size_t i = 0; i < c.lines.size(); ++i)
    if (!c.onlyEarly[i] || gs.OwnTitleCount <= 2) out.push_back(c.lines[i]);
  return out;
}

void DistributeRemainder(Rng& rng, std::array<int, 4>& weights) {
  int rest = 100 - (weights[0] + weights[1] + weights[2] + weights[3]);
  // The index moves on after a failed draw as well, so each weight gets a one in three chance in
  // turn. From 40, 16, 16, 16 twelve points are spread and the sum ends at exactly 100; weights
  // that already reach 100 are left alone.
  for (int i = 0; rest > 0; i = (i + 1) % 4) {
    if (rng.Draw(3) != 0) continue;
    weights[i] += 1;
    rest -= 1;
  }
}

int RunPlanningMeeting(GameState& gs, UiPort& ui) {
  gs.MeetingMode = kScenePlanning;
  const int choice = static_cast<int>(gs.run.rng.Draw(7));
  for (const std::string& line : MeetingLines(gs, choice))
    ShowConversation(gs, ui, line, "秘書", SpeakerDeveloper, "", true);
  // A copy, because the remainder is added in place and the shared table must keep its base
  // weights for later meetings.
  std::array<int, 4> w = MeetingChoiceOf(choice).weights;
  DistributeRemainder(gs.run.rng, w);
  hk::DevRoom& r = gs.DevRoom[gs.PlannedRoom];
  r.focusFun = w[0];
  r.focusOriginality = w[1];
  r.focusGraphics = w[2];
  r.focusMusic = w[3];
  return choice;
}

namespace {

// Gives the room its starting values. A sequel with a valid prequel begins with about 30 % of each
// quality, so a fun of 200 becomes about 60; other games start from 0, which also removes what the
// room's previous game left.
void CarryOver(GameState& gs, hk::DevRoom& r) {
  if (gs.DevKind != 1 || gs.ChosenPrequel < 0 || gs.ChosenPrequel >= gs.OwnTitleCount) {
    r.fun = 0;
    r.originality = 0;
    r.graphics = 0;
    r.music = 0;
    r.popularity = 0;
    return;
  }
  const hk::OwnTitle& pre = gs.OwnTitle[gs.ChosenPrequel];
  r.fun = Int(0.3 * pre.fun);
  r.originality = Int(0.3 * pre.originality);
  r.graphics = Int(0.3 * pre.graphics);
  r.music = Int(0.3 * pre.music);
  r.popularity = Int(0.3 * pre.popularity);
}

}  // namespace

void AcceptPlan(GameState& gs, UiPort& ui) {
  const int room = gs.PlannedRoom;
  hk::DevRoom& r = gs.DevRoom[room];
  // The balance is not checked again here; the comparison in RequestPlanningMeeting is what this
  // payment relies on.
  AddMoney(gs, -gs.PlanCost);
  // Clearing comes first, so that the values of the new game set below are not wiped again.
  ClearRoomWork(gs, room);
  r.state = kRoomGame;
  // A room may have no marker figure, and the sprite number is range-checked before the figure is
  // placed at its room's position.
  if (gs.RoomMarkers[room].markerFigure.isSet()) {
    const int64_t marker = gs.RoomMarkers[room].markerFigure;
    if (marker >= 0 && marker < static_cast<int64_t>(kSpriteSize)) gs.Sprite[marker].X = room == 0 ? 162 : 258;
  }
  r.requiredPoints = gs.PlanPoints;
  r.progressPoints = 0.0;
  CarryOver(gs, r);
  if (gs.DevKind == 1 && gs.ChosenPrequel >= 0 && gs.ChosenPrequel < gs.OwnTitleCount) {
    ShowConversation(gs, ui, "「" + gs.OwnTitle[gs.ChosenPrequel].name + "」の続編なので、おもしろさ、独創性、音楽性、",
                     "秘書", SpeakerSecretary, "", false);
    SecretarySays(gs, ui, "グラフィック、知名度の数値が少し引き継がれます。");
  }
  r.kind = gs.DevKind;
  // The meaning of source depends on kind: an own title's index for kind 1, a manga's index for
  // kind 2. Readers must test kind before using it.
  if (gs.DevKind == 1) r.source = gs.ChosenPrequel;
  if (gs.DevKind == 2) r.source = gs.ChosenManga;
  r.console = gs.ChosenConsole;
  r.userTier = gs.ChosenTier;
  // -1 means not chosen yet; 0 would be a real table entry.
  r.genre = -1;
  r.content = -1;
  r.phase = kPhaseBeforeAlpha;
  // These counters and flags belong to one game. Left over from the room's last game, they would
  // be copied into the new title when it ships.
  for (IntField* f : {&r.bugs, &r.adCount, &r.interviewed, &r.broken, &r.repairCountdown, &r.nearDoneHinted,
                      &r.reserved})
    *f = 0;
  r.capacity = 0.0;
  for (IntField& t : r.techUsed) t = 0;
  r.spare.unset();
  r.animTick = 1;
  gs.LastCapacityGrowth[room] = 0;
  AdvanceTutorial(gs, kTutorialMeeting, kTutorialSeatStaff);
}

void ReplanMessage(GameState& gs, UiPort& ui) { SecretarySays(gs, ui, "この企画書を破棄して、再度企画会議を行います。"); }

}  // namespace hk
