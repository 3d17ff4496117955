// The office scenes of the meeting window.
#include "development/office_scenes.h"

#include <algorithm>
#include <array>
#include <string>

#include "staff/challenge.h"
#include "state/game_state.h"
#include "ui/conversation.h"

namespace hk {

namespace {

constexpr int kBugsOfFailure = 60, kSizeOfFailure = 6;
constexpr int kGainOfSuccess = 40, kGainOfTriumph = 100;
constexpr double kExperienceOfSuccess = 30;

// The event's person and room, when both still make sense (a scene may come from a saved frame).
bool EventValid(const GameState& gs) {
  return gs.EventStaff >= 0 && gs.EventStaff < static_cast<int>(kStaffSize) && gs.EventRoom >= 0 &&
         gs.EventRoom < static_cast<int>(kDevRoomSize);
}

// The person speaks with his own face, under the caption 社員.
void PersonSays(GameState& gs, UiPort& ui, const std::string& text) {
  const Staff& s = gs.Staff[static_cast<size_t>(gs.EventStaff)];
  ShowConversation(gs, ui, text, "社員", static_cast<int>(s.Face.get()), "社員" + s.Name + "さん", true);
}

std::string RoomText(const GameState& gs) { return "第" + std::to_string(gs.EventRoom + 1); }

}  // namespace

bool MeetingSceneBuilt(int scenario) {
  return scenario == kSceneProgramFailed || scenario == kSceneProgramSucceeded || scenario == kSceneProgramTriumph;
}

void RunMeetingScene(GameState& gs, UiPort& ui, int scenario) {
  if (scenario == kSceneProgramFailed) ProgramFailedScene(gs, ui);
  if (scenario == kSceneProgramSucceeded) ProgramSucceededScene(gs, ui, false);
  if (scenario == kSceneProgramTriumph) ProgramSucceededScene(gs, ui, true);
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
  const int64_t point = gs.run.rng.Draw(4);
  std::array<IntField*, 4> points = {&r.fun, &r.originality, &r.graphics, &r.music};
  *points[static_cast<size_t>(point)] += gain;
  SecretarySays(gs, ui, RoomText(gs) + "開発室の" + kPointNames[static_cast<size_t>(point)] + "が " +
                            std::to_string(gain) + "増えました！！");
  PersonSays(gs, ui, kBoasts[static_cast<size_t>(gs.run.rng.Draw(3))]);
  const double need = static_cast<double>(s.ExperienceNeeded);
  if (s.Experience < need) s.Experience = std::min(s.Experience + kExperienceOfSuccess, need);
}

}  // namespace hk
