// The office scenes of the meeting window that start from the company's purchases: the staff
// cheering the secretary off and the licence negotiation.
#include "development/office_scenes.h"

#include <algorithm>
#include <string>

#include "engine/money.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "ui/conversation.h"
#include "ui/format_money.h"

namespace hk {

namespace {

constexpr int kManagerPortrait = 4;

std::string Yen(const GameState& gs, int64_t v) { return FormatMoney(v, static_cast<int>(gs.NumberStyle.get())); }

}  // namespace

bool OfficeSceneBuilt(int scenario) { return scenario == kSceneCheering || scenario == kSceneLicence; }

bool RunOfficeScene(GameState& gs, UiPort& ui, int scenario) {
  switch (scenario) {
    case kSceneCheering: CheeringScene(gs, ui); return true;
    case kSceneLicence: LicenceNegotiationScene(gs, ui); return true;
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
  if (c < 0 || c >= static_cast<int64_t>(kHardwareSize)) return;
  hk::Hardware& h = gs.Hardware[c];
  const std::string maker = MakerName(h.maker).empty() ? gs.CompanyName.str() : MakerName(h.maker);
  const std::string label = maker + "社の担当者";
  const int64_t fee = h.licenceFee;
  auto manager = [&](const std::string& text, bool openNow) {
    ShowConversation(gs, ui, text, "担当者", kManagerPortrait, label, openNow);
  };
  manager("どうもこんにちは" + maker + "社のライセンス担当の者です。", false);
  manager("是非" + gs.CompanyName.str() + "さんには" + h.name.str() + "で開発してもらいたいと思っていたのですよ。", false);
  manager("ライセンス料金は" + Yen(gs, fee) + "円ですが、よろしいですか？", true);
  // The funds cannot change while the scene is open: asking again only waits for the "no".
  for (;;) {
    if (!AskYesNo(gs, ui, h.name.str() + "のライセンス料金" + Yen(gs, fee) + "円を支払いますか？")) {
      manager("そうですか・・・残念です。", true);
      return;
    }
    if (gs.Money >= fee) break;
    SecretarySays(gs, ui, "お金が足りません！");
  }
  AddMoney(gs, -fee);
  manager("では正式に契約をいたしましょう。", true);
  h.licensed = 1;
}

}  // namespace hk
