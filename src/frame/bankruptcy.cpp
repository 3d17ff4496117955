// The farewells of the staff when the company goes bankrupt.
#include <array>

#include "frame/frame_steps.h"
#include "state/game_state.h"
#include "conversation/conversation.h"

namespace hk {

namespace {
// The draw in StaffFarewells picks from exactly eight lines, so the array size and that number
// must change together.
const std::array<const char*, 8> kFarewells = {
    "ここまで会社が大きくなったのに残念だ。さようなら。",
    "社長の放漫経営だ！しっかりと将来を見据えていれば、こんなことにはならなかったのに…",
    "残念ですが、ゲーム業界は難しいものですね。勉強になりました。",
    "会社がつぶれてしまった！妻と子供が路頭にまよう…あ、他社から引き抜きがきた！",
    "あらら、まあしょうがないですね。私は次は探偵学校に通おう。",
    "無念ですな。次会社を作っても私を雇ってくださいませ。",
    "キャー！せっかくゲーム会社に就職できたのに、、新しい会社を探そう・・・",
    "資金がなくなっては会社経営は無理ですね。さよならぅ。",
};
}  // namespace

// Each employed person speaks with a chance of one in two, in table order, so anything from nobody
// to the whole staff may say goodbye. Two people can draw the same line.
void StaffFarewells(GameState& gs, UiPort& ui) {
  for (auto& person : gs.Staff) {
    if (person.Employed != 1) continue;
    if (gs.run.rng.Draw(2) != 1) continue;
    const char* line = kFarewells[static_cast<size_t>(gs.run.rng.Draw(8))];
    ShowConversation(gs, ui, line, "社員", static_cast<int>(person.Face.get()), "社員の" + person.Name + "さん", true);
  }
}

}  // namespace hk
