// The manga catalogue as the manga window lists it, and the publisher's negotiation.
#include "development/manga_licence.h"

#include "state/game_state.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"

namespace hk {

// Lists catalogue entries and plays the talk with a manga's publisher. LicenseManga checks the
// index, stores it in ChosenManga, runs PublisherScene, and calls LicenceGranted only if that
// scene returns Done. MarkManga stops after storing the choice. MangaRowOf and PublisherScene read
// the table directly and rely on an index that ValidManga accepts.
bool ValidManga(const GameState& gs, int manga) { return manga >= 0 && manga < gs.MangaCount && manga < static_cast<int>(kMangaSize); }

MangaListRow MangaRowOf(const GameState& gs, int manga) {
  const hk::Manga& m = gs.Manga[manga];
  return {m.title.str(), m.rating.str(), MoneyText(gs, m.fee) + "円"};
}

CommandResult PublisherScene(GameState& gs, UiPort& ui) {
  const hk::Manga& m = gs.Manga[gs.ChosenManga];
  const std::string p = m.publisher.str(), t = m.title.str();
  const std::string label = p + "の担当者";
  auto partner = [&](const std::string& text, const std::string& caption, bool openNow) {
    ShowConversation(gs, ui, text, caption, kPartnerPortrait, label, openNow);
  };
  partner("どうもこんにちは" + p + "の担当の者です。", "", false);
  partner("我が社の" + t + "をゲーム化したいということですが・・・", "", false);
  partner("そうですね・・・・・・・・・・・・・・・・・・・・・ええと・・・・・・・・・・・・・・・・・・・ううん・・・・・・・・・・・", "", false);
  partner("んー・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・オッケーです。", "", true);
  // A yes without enough money brings the question back, and a no leaves the loop for the refusal
  // below. Funds equal to the fee are enough, and the amount is only compared here, not deducted.
  while (AskYesNo(gs, ui, t + "の契約金" + MoneyText(gs, m.fee) + "円を支払いますか？")) {
    if (gs.Money >= m.fee) {
      partner("では是非おもしろいゲームをつくってください。", "秘書", true);
      return CommandResult::Done();
    }
    SecretarySays(gs, ui, "お金が足りません！");
  }
  partner("そうですか・・・残念です。", "秘書", true);
  return CommandResult::Refused("そうですか・・・残念です。");
}

void LicenceGranted(GameState& gs, UiPort& ui) {
  SecretarySays(gs, ui, "許可が下りましたので、さっそく我が社で開発を開始しましょう。");
  // 2 is PlanKind::Manga; the kind is set only after an agreement, so a declined talk keeps the
  // previous DevKind.
  gs.DevKind = 2;
}

CommandResult MarkManga(GameState& gs, int manga) {
  if (!ValidManga(gs, manga)) return CommandResult::Refused("その漫画はありません");
  gs.ChosenManga = manga;
  return CommandResult::Done();
}

CommandResult LicenseManga(GameState& gs, UiPort& ui, int manga) {
  if (!ValidManga(gs, manga)) return CommandResult::Refused("その漫画はありません");
  gs.ChosenManga = manga;
  CommandResult r = PublisherScene(gs, ui);
  if (r) LicenceGranted(gs, ui);
  return r;
}

}  // namespace hk
