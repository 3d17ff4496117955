// Own titles on sale: list rows, award lines, the sales graph's scale and the sequel's prequel.
#include "development/own_titles.h"

#include <algorithm>
#include <cmath>

#include "state/game_state.h"
#include "state/room_states.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"

namespace hk {

namespace {

// Prepares the company's own titles for display and picks the prequel of a sequel. Titles are
// passed around as indices into OwnTitle, where a higher index means a later release, so lists are
// built by walking backwards. For the graph, SalesBars orders the weeks, SalesScaleFor picks a
// scale from the best one, and SalesBarHeights combines both into pixels. For sequels,
// SequelCandidates is the single rule of what may be chosen, and both MarkPrequel and
// ChoosePrequel check against it before writing to the state.
bool ValidTitle(const GameState& gs, int title) { return title >= 0 && title < gs.OwnTitleCount; }

}  // namespace

// Returns title indices, not row numbers, so a clicked row must be looked up here before OwnTitle
// is read. Titles no longer on sale leave gaps: with 0, 1 and 2 shipped and 1 withdrawn, the
// result is 2, 0.
std::vector<int> OwnListOrder(const GameState& gs) {
  std::vector<int> order;
  for (int64_t i = gs.OwnTitleCount - 1; i >= 0; --i)
    if (gs.OwnTitle[i].state == kTitleOnSale) order.push_back(static_cast<int>(i));
  return order;
}

OwnTitleRow OwnTitleRowOf(const GameState& gs, int title) {
  const hk::OwnTitle& t = gs.OwnTitle[title];
  return {t.name.str(), MoneyText(gs, t.price) + "円", MoneyText(gs, t.sold) + "本", MoneyText(gs, t.stock) + "本"};
}

std::string OwnListCaption(const GameState& gs) { return "自社発売ソフト (合計：" + MoneyText(gs, gs.OwnTitleCount) + "本)"; }

AwardLine ContestAwardLine(int64_t award) {
  // The picture number is not the award code: award 0 has picture 5, while awards 1 to 5 have
  // pictures 0 to 4.
  static const AwardLine kLines[6] = {{"なし", 5},        {"ｸﾞﾗﾝﾌﾟﾘ獲得", 0},   {"準ｸﾞﾗﾝﾌﾟﾘ獲得", 1},
                                      {"音楽賞獲得", 2}, {"ｸﾞﾗﾌｨｯｸ賞獲得", 3}, {"ｸｿｹﾞｰﾑ賞獲得・・・", 4}};
  return award >= 0 && award <= 5 ? kLines[award] : AwardLine{};
}

AwardLine HallOfFameLine(int64_t hallOfFame) { return hallOfFame == 1 ? AwardLine{"殿堂入り", 2} : AwardLine{"なし", 5}; }

// On each scale top times factor is 64, the graph's height. A step begins at half its top,
// inclusive, so from 20000 copies up the best week fills at least half the graph: 100000 copies
// give 100000 * 0.00032 = 32 pixels.
SalesScale SalesScaleFor(int64_t m) {
  if (m >= 200000) return {400000, {"40万", "30万", "20万", "10万"}, 0.00016};
  if (m >= 100000) return {200000, {"20万", "15万", "10万", "5万"}, 0.00032};
  if (m >= 40000) return {80000, {"8万", "6万", "4万", "2万"}, 0.0008};
  if (m >= 20000) return {40000, {"4万", "3万", "2万", "1万"}, 0.0016};
  return {20000, {"2.0万", "1.5万", "1.0万", "0.5万"}, 0.0032};
}

std::array<int64_t, kSalesWeeks> SalesBars(const GameState& gs, int title) {
  std::array<int64_t, kSalesWeeks> bars{};
  // An unknown title gives twelve zero bars, which SalesBarHeights then puts on the smallest
  // scale.
  if (!ValidTitle(gs, title)) return bars;
  const auto& w = gs.OwnTitle[title].weeklySales;
  for (int i = 0; i < kSalesWeeks; ++i) bars[static_cast<size_t>(i)] = w[static_cast<size_t>(kSalesWeeks - 1 - i)];
  return bars;
}

std::array<int, kSalesWeeks> SalesBarHeights(const GameState& gs, int title) {
  const auto bars = SalesBars(gs, title);
  const SalesScale s = SalesScaleFor(*std::max_element(bars.begin(), bars.end()));
  std::array<int, kSalesWeeks> heights{};
  for (size_t i = 0; i < bars.size(); ++i)
    heights[i] = static_cast<int>(std::lround(static_cast<double>(std::max<int64_t>(bars[i], 0)) * s.factor));
  return heights;
}

// Being on sale is not required, so a title that has left the shops can still get a sequel. The
// hasSequel mark is set when the sequel ships, not when its development starts.
std::vector<int> SequelCandidates(const GameState& gs) {
  std::vector<int> out;
  for (int64_t i = gs.OwnTitleCount - 1; i >= 0; --i)
    if (gs.OwnTitle[i].hallOfFame == 1 && gs.OwnTitle[i].hasSequel == 0) out.push_back(static_cast<int>(i));
  return out;
}

std::string SeriesNumberText(const GameState& gs, int title) {
  return std::to_string(gs.OwnTitle[title].sequelNumber + 1) + "作";
}

CommandResult MarkPrequel(GameState& gs, int title) {
  const std::vector<int> offered = SequelCandidates(gs);
  if (std::find(offered.begin(), offered.end(), title) == offered.end())
    return CommandResult::Refused("殿堂入りしたゲームの続編を開発できます");
  // Only the prequel is noted; DevKind stays as it was until ChoosePrequel gets a yes.
  gs.ChosenPrequel = title;
  return CommandResult::Done();
}

CommandResult ChoosePrequel(GameState& gs, UiPort& ui, int title) {
  const std::vector<int> offered = SequelCandidates(gs);
  if (std::find(offered.begin(), offered.end(), title) == offered.end())
    return CommandResult::Refused("殿堂入りしたゲームの続編を開発できます");
  const std::string name = gs.OwnTitle[title].name.str();
  // Only a room developing a game counts: one building the own console keeps its last title's
  // kind and source, and must not block the sequel.
  for (int room = 0; room < 2; ++room) {
    const hk::DevRoom& r = gs.DevRoom[room];
    // A sequel still in development has not set hasSequel on its prequel, so the title is still a
    // candidate and both rooms must be searched here.
    if (r.state == kRoomGame && r.kind == 1 && r.source == title) {
      const std::string line = "「" + name + "」の続編は現在開発中です。";
      return SecretaryRefuses(gs, ui, line);
    }
  }
  // A no is refused with empty text, since the player needs no reason for their own answer, and
  // the state stays unchanged.
  if (!AskYesNo(gs, ui, "「" + name + "」の続編を開発しますか？")) return CommandResult::Refused("");
  gs.DevKind = 1;
  gs.ChosenPrequel = title;
  return CommandResult::Done();
}

}  // namespace hk
