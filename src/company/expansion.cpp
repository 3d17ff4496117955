// Company expansion: fame, genres and production power, one action a week.
#include "company/expansion.h"

#include <algorithm>

#include "ground/money.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"

namespace hk {

namespace {

// Spends the week's single expansion action on fame, the genre frontier or production power.
// OpenExpansion only looks at the allowance; Expand looks at it again, then at the funds, and runs
// one action whose gain is drawn from the game's random generator. RaiseFame and StudyGenres leave
// the allowance and the fee to Expand, while RaiseProduction handles both itself.
constexpr int64_t kMaxFame = 100, kMaxGenreFrontier = 100;

// Used by the window and by the secretary's boost alike.
void TakeAllowance(GameState& gs) { gs.ExpansionDoneThisWeek = 1; }
void PayFee(GameState& gs) { MoveMoneyOutsideProfits(gs, -gs.CompanyDevCost.get()); }

std::string RaiseFame(GameState& gs) {
  const int64_t old = gs.CompanyPopularity;
  // The draw gives 1 to 3, cut to what is left up to 100: at 99 the gain is 1, at 100 it is 0. The
  // inner max keeps the upper bound from going below 0, which std::clamp requires.
  const int64_t g = std::clamp<int64_t>(1 + gs.run.rng.Draw(3), 0, std::max<int64_t>(0, kMaxFame - old));
  gs.CompanyPopularity = old + g;
  return "広報活動を行いました。会社の知名度が " + NumberText(old) + "から " + NumberText(old + g) + "になりました。";
}

std::string StudyGenres(GameState& gs) {
  const int64_t old = gs.GenreFrontier;
  const int64_t g = std::clamp<int64_t>(2 + gs.run.rng.Draw(3), 0, std::max<int64_t>(0, kMaxGenreFrontier - old));
  std::string line = "ジャンル開拓をしました。ジャンル " + NumberText(old) + "から " + NumberText(old + g) + "になりました。";
  for (int64_t i = 0; i < gs.GenreCount && i < static_cast<int64_t>(kGenreSize); ++i) {
    const int64_t level = gs.Genre[i].level;
    // Only levels the step passes count as new: from 30 with a gain of 3 these are 31 to 33. One
    // match is enough for the single added sentence.
    if (old < level && level <= old + g) {
      line += "新しく開発できるジャンルが増えました！。";
      break;
    }
  }
  gs.GenreFrontier = old + g;
  return line;
}

}  // namespace

std::string ProductionRise::Line() const {
  return std::string(super ? "スーパー生産力アップになりました！生産力が " : "生産力を増強しました。生産力が ") + NumberText(before) +
         "から " + NumberText(after) + "になりました。";
}

// Neither the allowance nor the funds are checked here, so a caller other than Expand has to do
// that first.
ProductionRise RaiseProduction(GameState& gs) {
  TakeAllowance(gs);
  ProductionRise r;
  r.before = gs.ProductionPower;
  // The chance is drawn before the gain, so an action takes two draws; changing their order or
  // number would shift the later results of a seeded game.
  r.super = gs.run.rng.Draw(12) == 1;
  const int64_t g = r.super ? 17 + gs.run.rng.Draw(8) : 4 + gs.run.rng.Draw(4);
  r.after = r.before + g;
  gs.ProductionPower = r.after;
  PayFee(gs);
  return r;
}

CommandResult OpenExpansion(GameState& gs, UiPort& ui) {
  if (gs.ExpansionDoneThisWeek == 1) {
    const std::string line = " 来週まで開拓はできません。";
    return SecretaryRefuses(gs, ui, line);
  }
  return CommandResult::Done();
}

CommandResult Expand(GameState& gs, UiPort& ui, ExpansionKind kind) {
  if (gs.ExpansionDoneThisWeek == 1) return CommandResult::Refused(" 来週まで開拓はできません。");
  // Funds equal to the fee are enough.
  if (gs.Money < gs.CompanyDevCost) {
    return SecretaryRefuses(gs, ui, "お金が足りません！");
  }
  switch (kind) {
    case kExpandFame:
      TakeAllowance(gs);
      SecretarySays(gs, ui, RaiseFame(gs));
      PayFee(gs);
      break;
    case kExpandGenre:
      TakeAllowance(gs);
      SecretarySays(gs, ui, StudyGenres(gs));
      PayFee(gs);
      break;
    // No allowance or fee here: RaiseProduction has taken both, and repeating them would charge
    // twice.
    default: SecretarySays(gs, ui, RaiseProduction(gs).Line()); break;
  }
  return CommandResult::Done();
}

std::string ExpansionCaption(const GameState& gs, ExpansionKind kind) {
  static const char* const heads[] = {"知名度開拓 資金 ", "ジャンル開拓 資金 ", "生産力増強 資金 "};
  // The amount in the caption is the company's funds, not the fee.
  return heads[std::clamp(static_cast<int>(kind), 0, 2)] + FormatMoney(gs.Money.get(), static_cast<int>(gs.NumberStyle.get())) +
         "円";
}

const char* ExpansionExplanation(ExpansionKind kind) {
  static const char* const texts[] = {"  会社の知名度を開拓して、市場での自社の地位を向上させます。",
                                      "  ジャンル開拓をすると、開発するゲームソフトに幅がひろがります。",
                                      "  生産力を増強して、一度に出荷できる本数を増やします。"};
  return texts[std::clamp(static_cast<int>(kind), 0, 2)];
}

}  // namespace hk
