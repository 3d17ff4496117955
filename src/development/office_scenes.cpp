// The office scenes of the meeting window: the staff cheering the secretary off, the licence
// negotiation, and the outcomes of an employee's programming challenge.
#include "development/office_scenes.h"

#include <algorithm>
#include <array>
#include <string>

#include "ground/money.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"

namespace hk {

namespace {

// Plays staff and licence scenes as conversations and applies their effects to the game.
// RunOfficeScene counts the scene and sends the scenario number to its function. The programming
// scenes take their person and room from EventStaff and EventRoom and do nothing unless EventValid
// accepts both. The licence scene works on ChosenConsole instead and charges the fee through
// AddMoney.
constexpr int kManagerPortrait = 4;

// The secretary's line in ProgramFailedScene has the 60 written into its text, so a change to
// kBugsOfFailure needs that line changed too.
constexpr int kBugsOfFailure = 60, kSizeOfFailure = 6;
constexpr int kGainOfSuccess = 40, kGainOfTriumph = 100;
constexpr double kExperienceOfSuccess = 30;

// The event's person and room, when both still make sense (a scene may come from a saved frame).
bool EventValid(const GameState& gs) {
  // Both indexes are checked as signed numbers, because the scenes cast them to size_t afterwards
  // and -1 would turn into a huge index.
  return gs.EventStaff >= 0 && gs.EventStaff < static_cast<int>(kStaffSize) && gs.EventRoom >= 0 &&
         gs.EventRoom < static_cast<int>(kDevRoomSize);
}

// The person speaks with his own face, under the caption 社員.
void PersonSays(GameState& gs, UiPort& ui, const std::string& text) {
  // Reads the staff table without a check of its own; callers have passed EventValid first.
  const Staff& s = gs.Staff[static_cast<size_t>(gs.EventStaff)];
  ShowConversation(gs, ui, text, "社員", static_cast<int>(s.Face.get()), "社員" + s.Name + "さん", true);
}

// Rooms count from 0 in the data and from 1 on screen, so EventRoom 0 gives 第1. The callers add
// 開発室.
std::string RoomText(const GameState& gs) { return "第" + std::to_string(gs.EventRoom + 1); }

}  // namespace

// A range with three gaps: the alpha, beta and publisher meetings lie inside it but are handled by
// PlayMeetingScene itself.
bool OfficeSceneBuilt(int scenario) {
  return scenario >= kSceneCheering && scenario <= kSceneProgramTriumph && scenario != kSceneAlpha &&
         scenario != kSceneBeta && scenario != kScenePublisher;
}

bool RunOfficeScene(GameState& gs, UiPort& ui, int scenario) {
  // Counted before the scene runs, so a scene that returns early on an invalid event is counted as
  // well. The test also keeps numbers outside the built scenes from indexing Tally.
  if (OfficeSceneBuilt(scenario)) gs.run.Tally[kTallySceneFirst + scenario] += 1;
  switch (scenario) {
    case kSceneCheering: CheeringScene(gs, ui); return true;
    case kSceneLicence: LicenceNegotiationScene(gs, ui); return true;
    case kSceneProgramFailed: ProgramFailedScene(gs, ui); return true;
    case kSceneProgramSucceeded: ProgramSucceededScene(gs, ui, false); return true;
    case kSceneProgramTriumph: ProgramSucceededScene(gs, ui, true); return true;
    case kSceneInterview: InterviewScene(gs, ui); return true;
    case kSceneSizeBlownUp: SizeBlownUpScene(gs, ui); return true;
    case kSceneBreakdown: BreakdownScene(gs, ui); return true;
    case kSceneConsumerGroup: ConsumerGroupScene(gs, ui); return true;
    case kSceneConsumerResult: ConsumerResultScene(gs, ui); return true;
    case kSceneLawyerCarrier: LawyerCarrierScene(gs, ui); return true;
    case kSceneLawyerRetailer: LawyerRetailerScene(gs, ui); return true;
    case kSceneMysteryLab: MysteryLabScene(gs, ui); return true;
    default: return false;
  }
}

void CheeringScene(GameState& gs, UiPort& ui) {
  for (const char* line : {"このライセンスが取得できれば我が社のゲームの幅が広がりますな。", "がんばって交渉をしてきてください。",
                           "交渉の成功はひとえに秘書の力量にかかっている！"})
    ShowConversation(gs, ui, line, "社員", SpeakerDeveloper, "", true);
}

void LicenceNegotiationScene(GameState& gs, UiPort& ui) {
  const int64_t c = gs.ChosenConsole;
  // An invalid console ends the scene before a line is spoken or money moves.
  if (c < 0 || c >= static_cast<int64_t>(kHardwareSize)) return;
  hk::Hardware& h = gs.Hardware[c];
  // When the maker has no name in the table, the company's own name takes its place in the label
  // and the greeting.
  const std::string maker = MakerName(h.maker).empty() ? gs.CompanyName.str() : MakerName(h.maker);
  const std::string label = maker + "社の担当者";
  const int64_t fee = h.licenceFee;
  auto manager = [&](const std::string& text, bool openNow) {
    ShowConversation(gs, ui, text, "担当者", kManagerPortrait, label, openNow);
  };
  manager("どうもこんにちは" + maker + "社のライセンス担当の者です。", false);
  manager("是非" + gs.CompanyName.str() + "さんには" + h.name.str() + "で開発してもらいたいと思っていたのですよ。", false);
  manager("ライセンス料金は" + MoneyText(gs, fee) + "円ですが、よろしいですか？", true);
  // The funds cannot change while the scene is open: asking again only waits for the "no".
  for (;;) {
    // This no is the only way out of the loop without a licence, and it leaves both Money and the
    // console untouched.
    if (!AskYesNo(gs, ui, h.name.str() + "のライセンス料金" + MoneyText(gs, fee) + "円を支払いますか？")) {
      manager("そうですか・・・残念です。", true);
      return;
    }
    if (gs.Money >= fee) break;
    SecretarySays(gs, ui, "お金が足りません！");
  }
  // Reached only after a yes with Money at or above the fee. The payment and the licensed flag
  // belong together: each is set on this path and on no other.
  AddMoney(gs, -fee);
  manager("では正式に契約をいたしましょう。", true);
  h.licensed = 1;
}

void ProgramFailedScene(GameState& gs, UiPort& ui) {
  if (!EventValid(gs)) return;
  static constexpr std::array<const char*, 4> kApologies = {
      "ごめんなさい、私としたことが大変なことをしでかしてしまいました・・・",
      "やっちゃった！！ごめんね・・・！",
      "他の社員に迷惑がかかるのが、一番嫌です。くびにされても文句は言えません。",
      "私は悪くありません。私の手が悪いのです。",
  };
  const std::string name = gs.Staff[static_cast<size_t>(gs.EventStaff)].Name;
  SecretarySays(gs, ui, "た！大変です！" + name + "さんが高度なプログラムに挑戦して失敗しました！！");
  SecretarySays(gs, ui, RoomText(gs) + "開発室のバグが 60も増えてしまいました！！");
  // The drawn number is the array index, so the argument of Draw must match the number of
  // apologies.
  PersonSays(gs, ui, kApologies[static_cast<size_t>(gs.run.rng.Draw(4))]);
  DevRoom& r = gs.DevRoom[static_cast<size_t>(gs.EventRoom)];
  r.bugs += kBugsOfFailure;
  r.capacity += kSizeOfFailure;
}

void ProgramSucceededScene(GameState& gs, UiPort& ui, bool great) {
  if (!EventValid(gs)) return;
  static constexpr std::array<const char*, 4> kPointNames = {"おもしろさ", "独創性", "グラフィック", "音楽"};
  static constexpr std::array<const char*, 3> kBoasts = {
      "いやー危なく失敗するところだったけど、なんとか成功できましたよ。",
      "私の大成功によって、他の人たちも良いものを作ってくれるはず！",
      "ふふふ、これで来年も契約してくれるな。",
  };
  Staff& s = gs.Staff[static_cast<size_t>(gs.EventStaff)];
  DevRoom& r = gs.DevRoom[static_cast<size_t>(gs.EventRoom)];
  const int gain = great ? kGainOfTriumph : kGainOfSuccess;
  SecretarySays(gs, ui, s.Name + (great ? "さんが高度なプログラムに挑戦し、超成功しました！！"
                                       : "さんが高度なプログラムに挑戦し、成功しました！！"));
  // One draw picks both the field to raise and the name spoken for it, so points and kPointNames
  // must keep the same order. A draw of 2 raises graphics and names グラフィック.
  const int64_t point = gs.run.rng.Draw(4);
  std::array<IntField*, 4> points = {&r.fun, &r.originality, &r.graphics, &r.music};
  *points[static_cast<size_t>(point)] += gain;
  SecretarySays(gs, ui, RoomText(gs) + "開発室の" + kPointNames[static_cast<size_t>(point)] + "が " +
                            std::to_string(gain) + "増えました！！");
  PersonSays(gs, ui, kBoasts[static_cast<size_t>(gs.run.rng.Draw(3))]);
  const double need = static_cast<double>(s.ExperienceNeeded);
  // The gain is 30 for either kind of success and stops at the needed amount: with 100 needed, 50
  // becomes 80 and 85 becomes 100. The test before it keeps someone already above the need from
  // being lowered to it.
  if (s.Experience < need) s.Experience = std::min(s.Experience + kExperienceOfSuccess, need);
}

}  // namespace hk
