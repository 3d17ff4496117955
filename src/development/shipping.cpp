// Shipping and reshipping: the decisions behind the two profit-table windows.
#include "development/shipping.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "office/desk_rooms.h"
#include "ground/money.h"
#include "ground/random.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "state/room_states.h"
#include "state/tutorial_steps.h"
#include "ground/typed_text.h"
#include "conversation/conversation.h"
#include "conversation/tutorial.h"

namespace hk {

namespace {

// Puts a room's game on sale and later reships it. OpenShipping picks the medium, proposes a name
// and sets price, quantity and unit cost in the game state; SpinTick changes price and quantity
// there; ConfirmShipping checks, takes the money, writes the title and frees the room;
// AfterShipping then runs the review. Reshipping goes through CanOpenReshipping, OpenReshipping
// and ConfirmReshipping. Both paths share ShipQuantity, UnitCost and ShippedThisWeek, so a
// confirmation needs its own opening step before it.
const hk::Medium& MediumOf(const GameState& gs, int64_t console, int medium) {
  static const hk::Medium none{};
  if (console < 0 || console >= static_cast<int64_t>(gs.Hardware.size())) return none;
  if (medium < 0 || medium >= static_cast<int>(gs.Hardware[console].media.size())) return none;
  return gs.Hardware[console].media[medium];
}

void Employee(GameState& gs, UiPort& ui, const std::string& text) {
  ShowConversation(gs, ui, text, "社員", SpeakerDeveloper, "", true);
}

// Compares the whole name exactly, and titles that have left the shops count too.
bool NameTaken(const GameState& gs, const std::string& name) {
  for (int64_t i = 0; i < gs.OwnTitleCount; ++i)
    if (gs.OwnTitle[i].name == name) return true;
  return false;
}

// Guards each use of source as a title index: for other kinds the number points into another table
// or is a leftover.
bool PrequelOf(const GameState& gs, const hk::DevRoom& r) {
  return r.kind == 1 && r.source >= 0 && r.source < gs.OwnTitleCount;
}

void FillOwnTitle(GameState& gs, int room, int n) {
  const hk::DevRoom& r = gs.DevRoom[room];
  hk::OwnTitle& t = gs.OwnTitle[n];
  // Resets the row first, so fields not listed below start from their defaults.
  t = hk::OwnTitle{};
  t.fun = r.fun.get();
  t.originality = r.originality.get();
  t.music = r.music.get();
  t.graphics = r.graphics.get();
  t.bugs = r.bugs.get();
  t.popularity = r.popularity.get();
  t.capacity = r.capacity.get();
  t.interviewed = r.interviewed.get();
  t.reserved = r.reserved.get();
  // The medium comes from the shipping window's state rather than from the room, so OpenShipping
  // must have run for this same room.
  t.medium = gs.ShipMedium;
  t.releaseDateText = std::to_string(gs.Year.get()) + "年" + std::to_string(gs.Month.get()) + "月";
  t.releaseYear = gs.Year.get();
  t.adCount = r.adCount.get();
  t.kind = r.kind.get();
  t.source = r.source.get();
  t.console = r.console.get();
  t.genre = r.genre.get();
  t.content = r.content.get();
  t.userTier = r.userTier.get();
  t.demand = 100;
  t.salesModel = 1;
  t.spareA = 100;
  t.spareB = 0;
  t.milestone = 0;
  t.hallOfFame = 0;
  t.sequelNumber = 0;
  t.seriesName = std::string();
  if (PrequelOf(gs, r)) {
    hk::OwnTitle& pre = gs.OwnTitle[r.source];
    // The first title of a series has 0, its sequel 1, and so on.
    t.sequelNumber = pre.sequelNumber + 1;
    t.seriesName = pre.seriesName.str();
    // Takes the prequel off the list of sequel candidates. It happens only on shipping, so a
    // sequel that is never released does not use the prequel up.
    pre.hasSequel = 1;
  }
}

}  // namespace

// Tries media 0 to 2 in order and takes the first that holds the size. Medium 3 is the fallback
// and its capacity is not compared.
int MediumForSize(const GameState& gs, int64_t console, double size) {
  const int64_t need = Int(size);
  for (int m = 0; m < 3; ++m)
    if (MediumOf(gs, console, m).capacity >= need) return m;
  return 3;
}

// Asks whether the next smaller medium holds at least three quarters of the game: at a size of 100
// it must hold 75 or more. Medium 0 has no smaller neighbour, so the answer is no.
bool NearlyFitsSmallerMedium(const GameState& gs, int64_t console, int medium, double size) {
  if (medium < 1) return false;
  return static_cast<double>(MediumOf(gs, console, medium - 1).capacity) >= 0.75 * static_cast<double>(Int(size));
}

// Profit per copy leaves out production, which is summed separately in totalCost. At a price of
// 6000 with shares of 2000 and 1000 a copy earns 3000, so 100 copies bring 300000 before that
// cost. A price below the two shares gives negative figures.
ShipFigures ComputeShipFigures(const GameState& gs, int64_t price, int64_t quantity, int64_t mediumPrice) {
  ShipFigures f;
  f.price = price;
  f.quantity = quantity;
  f.mediumPrice = mediumPrice;
  f.package = gs.PackageCost;
  f.retailer = gs.RetailerShare;
  f.carrier = gs.CarrierShare;
  f.profitPerCopy = price - f.retailer - f.carrier;
  f.totalIfSold = quantity * f.profitPerCopy;
  f.unitCost = f.package + mediumPrice;
  f.totalCost = quantity * f.unitCost;
  return f;
}

// Never falls below the minimum quantity, which also keeps the clamp below valid: std::clamp needs
// its lower bound not to exceed the upper one.
int64_t MaxShipQuantity(const GameState& gs) { return std::max<int64_t>(kMinQuantity, 100 * gs.ProductionPower); }

void ClampShipQuantity(GameState& gs) { gs.ShipQuantity = std::clamp(gs.ShipQuantity, kMinQuantity, MaxShipQuantity(gs)); }

int64_t PriceStep(int ticks) { return ticks <= 20 ? 10 : 100; }

// The step grows the longer the button is held, so large runs can be reached quickly: tick 10
// still moves by 100, tick 11 by 1000, and from tick 61 on by a million.
int64_t QuantityStep(int ticks) {
  if (ticks <= 10) return 100;
  if (ticks <= 20) return 1000;
  if (ticks <= 30) return 10000;
  if (ticks <= 40) return 30000;
  if (ticks <= 60) return 100000;
  return 1000000;
}

void SpinTick(GameState& gs, int target, int direction, int ticks) {
  if (direction == 0) return;
  if (target == 0) {
    gs.ShipPrice += direction * PriceStep(ticks);  // no limit either way: a price of 0 can be set
    return;
  }
  const int64_t q = gs.ShipQuantity + direction * QuantityStep(ticks);
  // Only the limit in the direction of travel is applied; a large last step stops exactly on it.
  gs.ShipQuantity = direction > 0 ? std::min(q, MaxShipQuantity(gs)) : std::max(q, kMinQuantity);
}

// Cutting comes after cleaning, so characters that are removed do not use up the length. The
// result can be empty, which ConfirmShipping refuses.
std::string CleanTitleName(const std::string& typed) { return CharPrefix(SanitizeTypedText(typed), kTitleNameMax); }

namespace {

// The series name followed by the first number from `first` on that no own title carries yet.
std::string NumberedName(const GameState& gs, const std::string& series, int64_t first) {
  // Counts up until a name is free: if the series name with 2 is taken, 3 is tried next.
  for (int64_t n = first;; ++n) {
    const std::string number = std::to_string(n);
    // The number is what makes the name new: shorten the series part, never the number.
    std::string name = CharPrefix(series, kTitleNameMax - CharCount(number)) + number;
    if (!NameTaken(gs, name)) return name;
  }
}

// A suggestion the confirm button accepts: the first free one of the candidates, else the first
// one numbered from 2.
std::string UnusedName(const GameState& gs, const std::vector<std::string>& candidates) {
  for (const std::string& c : candidates)
    if (!NameTaken(gs, c)) return c;
  // Reached only when each candidate is taken. The first one is then numbered, so the order of the
  // list matters here too.
  return NumberedName(gs, candidates.front(), 2);
}

}  // namespace

// Chooses by the origin of the game: series name and number for a sequel, the manga's title for an
// adaptation, otherwise one of the content's two titles. The state is not const because the last
// case draws a random number.
TitleSuggestion SuggestTitleName(GameState& gs, int room) {
  const hk::DevRoom& r = gs.DevRoom[room];
  TitleSuggestion s;
  if (PrequelOf(gs, r)) {
    const hk::OwnTitle& pre = gs.OwnTitle[r.source];
    // A prequel with sequelNumber 0 is the first of its series, so numbering starts at 2; one with
    // 1 leads to 3.
    s.name = NumberedName(gs, pre.seriesName.str(), pre.sequelNumber + 2);
    s.line = "「" + pre.seriesName + "」の続編なので、ゲームタイトルは「" + s.name + "」が候補にあがってます。";
  } else if (r.kind == 2 && r.source >= 0 && r.source < gs.MangaCount) {
    s.name = UnusedName(gs, {CleanTitleName(gs.Manga[r.source].title)});
    s.line = "漫画が原作なのでゲームタイトルには「" + s.name + "」が候補にあがってます。";
  } else {
    // Content may still be -1, and the clamp turns that into entry 0.
    const hk::Content& c = gs.Content[std::clamp<int64_t>(r.content, 0, kContentSize - 1)];
    std::vector<std::string> both = {CleanTitleName(c.titleA.str()), CleanTitleName(c.titleB.str())};
    // Swapping, instead of picking one, keeps the other title as second choice if the first is
    // taken.
    if (gs.run.rng.Draw(2) != 0) std::swap(both[0], both[1]);
    s.name = UnusedName(gs, both);
    s.line = "ゲームタイトルには「" + s.name + "」が候補にあがってます。";
  }
  return s;
}

std::string OpenShipping(GameState& gs, UiPort& ui, int room) {
  const hk::DevRoom& r = gs.DevRoom[room];
  gs.CurrentRoom = room;
  // Must come before the hint and the unit cost below, which both depend on the chosen medium.
  gs.ShipMedium = MediumForSize(gs, r.console, r.capacity);
  if (NearlyFitsSmallerMedium(gs, r.console, gs.ShipMedium, r.capacity)) {
    Employee(gs, ui, "もう少し容量が小さければコストが安くなるなぁ。");
    Employee(gs, ui, "容量圧縮テクノロジーが使える人がいれば、使ってから出荷したいですね。");
  }
  const TitleSuggestion s = SuggestTitleName(gs, room);
  SecretarySays(gs, ui, s.line);
  gs.PackageCost = kPackageCost;
  gs.ShipPrice = kStartPrice;
  gs.ShipQuantity = kStartQuantity;
  // The starting quantity may be more than the company can produce, so it is limited before the
  // window shows it.
  ClampShipQuantity(gs);
  gs.UnitCost = gs.PackageCost + MediumOf(gs, r.console, gs.ShipMedium).price;
  return s.name;
}

// Starts from 1 and adds or subtracts for the manga, the balance and the game's qualities, with
// the secretary hinting at most of the changes. A manga of popularity 7 adds 0.5, a balance draw
// of 1 adds 0.5 and music of 160 with a lucky draw adds 1, giving 3. The title's row must be
// filled before the call.
double RollHitFactor(GameState& gs, UiPort& ui, int n) {
  const hk::OwnTitle& t = gs.OwnTitle[n];
  Rng& rng = gs.run.rng;
  auto say = [&](const char* text) { SecretarySays(gs, ui, text); };
  double h = 1;
  if (t.kind == 2) {
    const int64_t pop = gs.Manga[std::clamp<int64_t>(t.source, 0, kMangaSize - 1)].popularity;
    // Assignment binds tighter than the comma, so the factor changes first and the line is spoken
    // next, as one statement. The else chain without braces depends on that.
    if (pop >= 10) h += 0.7, say("大人気漫画をゲーム化したので、読者にそうとう売れると思われます。");
    else if (pop >= 6) h += 0.5, say("人気漫画をゲーム化したので、読者になかなか売れると思われます。");
    else if (pop >= 3) h += 0.2, say("漫画をゲーム化したので、読者に人気が出ると思われます。");
    else h -= 0.2, say("漫画をゲーム化しましたが、人気が無い漫画なので売れるか微妙なところです。");
  }
  // Of twenty equal draws, one gives the big bonus, two the small one, three the penalty, and the
  // other fourteen change nothing.
  const int64_t balance = rng.Draw(20);
  if (balance == 0) h += 1.5, say("なにやらゲームのバランスがうまく作用しているようで大ヒットの予感がしますよ。");
  else if (balance <= 2) h += 0.5, say("なにやらゲームのバランスがうまく作用しているようでヒットの予感がしますよ。");
  else if (balance <= 5) h -= 0.5, say("なにやらゲームのバランスがまずかったようで、あまり売れない予感がします・・・");
  // The first two titles skip the quality rolls altogether, so high values neither help nor harm
  // them.
  if (n < 2) {
    h -= 0.1;  // a young company's name does not sell yet
  } else {
    if (t.originality > 100) {
      const bool high = t.originality > 200;
      // A gamble at even odds: above 200 it is minus 0.5 or plus 2.5, from just over 100 up to 200
      // minus 0.2 or plus 0.5.
      if (rng.Draw(2) == 0) h -= high ? 0.5 : 0.2, say("どうやら高い独創性が受け入れられなかったようです、残念です。");
      else if (high) h += 2.5, say("どうやら高い独創性が受け入れられたようでウルトラヒットが期待できます。");
      else h += 0.5, say("どうやら高い独創性が受け入れられたようでヒットが期待できます。");
    }
    if (t.fun > 100) {
      const bool high = t.fun > 200;
      // Very high fun pays more but less often: one chance in three for 1.1, against one in two
      // for 0.6.
      if (rng.Draw(high ? 3 : 2) == 0) {
        if (high) h += 1.1, say("おもしろさが高くてユーザーに受け入れられそうですよ、大ヒットしそうです。");
        else h += 0.6, say("おもしろさが高くてユーザーに受け入れられそうですよ、ヒットしそうです。");
      }
    }
    // Above 200 the bonus is certain; the lower bands have one chance in three and one in ten.
    // Only one band applies.
    if (t.music > 200) {
      h += 1.5, say("このゲームの音楽を聴いた人がうっとりしています！良い音楽によりヒットしそうです！");
    } else if (t.music > 150) {
      if (rng.Draw(3) == 1)
        h += 1, say("このゲームの音楽を聴いた人がうっとりしています！非常に良い音楽により大ヒットしそうです！");
    } else if (t.music > 100) {
      if (rng.Draw(10) == 1)
        h += 0.5, say("このゲームの音楽を聴いた人がうっとりしています！良い音楽によりヒットしそうです！");
    }
  }
  // 1 - 0.5 - 0.5 is exactly 0 and would never sell a copy: a multiplier is at least 0.1.
  if (h <= 0) h = 0.1;
  return h;
}

// The high limits are tested from the top down, so 12000 gets the remark for 10000 and not the one
// for 7000. Prices from 4000 to 6999 return null and pass without comment.
const char* PriceRemark(int64_t price) {
  if (price < 4000) return "ゲームソフトの価格が安いのでよく売れそうです。";
  if (price >= 20000) return "もはやゲームの価格ではありません。私も買いたくありませんよ。";
  if (price >= 10000) return "高すぎですね！これで買ってくれる人はいるんでしょうか・・・？";
  if (price >= 8000) return "値段が高すぎですね。売れる見込みはありませんよ・";
  if (price >= 7000) return "ちょっと価格が高いですね、子供たちにはつらいかもしれません・・・";
  return nullptr;
}

// A factor below 1.2 returns null, and AfterShipping then says nothing about the market.
const char* MarketRemark(double h) {
  if (h >= 2.6) return "このゲームが大評判です。大ヒットが期待できますね！";
  if (h >= 2) return "市場の感触はとても良いです。たくさん売れそうですよ！。";
  if (h >= 1.2) return "市場の感触はなかなか良いです。売れそうですな。";
  return nullptr;
}

// The refusals come before any payment or new row, so after one of them the player can correct the
// entry and confirm again; only the quantity may have been clamped. On success titleOut, if given,
// receives the new index, which AfterShipping needs.
ShipResult ConfirmShipping(GameState& gs, UiPort& ui, int room, const std::string& typed, int* titleOut) {
  const std::string name = CleanTitleName(typed);
  // The cleaned name is compared, since that is the form in which titles are stored. An empty name
  // is left to its own message further down.
  if (!name.empty() && NameTaken(gs, name)) {
    SecretarySays(gs, ui, "過去に同じ名前のゲームソフトを発売しています。");
    return ShipResult::DuplicateName;
  }
  ClampShipQuantity(gs);  // the production power may have dropped since the window opened
  const int64_t cost = gs.ShipQuantity * gs.UnitCost;
  if (cost > gs.Money) {
    SecretarySays(gs, ui, "お金が足りませんよ。");
    return ShipResult::NotEnoughMoney;
  }
  if (name.empty()) {
    SecretarySays(gs, ui, "ゲームタイトルが入力されていません。");
    return ShipResult::EmptyName;
  }
  AdvanceTutorial(gs, kTutorialShipping, kTutorialShipped);
  gs.ShippedThisWeek = 1;
  AddMoney(gs, -cost);
  // The title and ranking tables grow, so a new row always has a place.
  const int n = static_cast<int>(gs.OwnTitleCount.get());
  FillOwnTitle(gs, room, n);
  hk::OwnTitle& t = gs.OwnTitle[n];
  // A sequel keeps the series name it took from its prequel; other titles start a series under
  // their own name.
  if (t.kind != 1 || t.seriesName.str().empty()) t.seriesName = name;
  t.hitFactor = RollHitFactor(gs, ui, n);
  t.name = name;
  t.price = gs.ShipPrice;
  if (const char* remark = PriceRemark(gs.ShipPrice)) SecretarySays(gs, ui, remark);
  t.sold = 0;
  t.stock = gs.ShipQuantity;
  t.state = kTitleOnSale;
  // Read before the entry is added, so it holds the number of ranking rows without this title.
  t.rankIndex = gs.RankingCount.get();
  AddRankingEntry(gs, name, 0, -1, t.console, 0, 0);
  gs.RankingDirty = 1;
  gs.OwnTitleCount += 1;
  gs.ShippedTitleCount += 1;
  gs.OwnListRefresh[0] = 1;  // the own-title list takes the new row
  // Must follow FillOwnTitle, which copies the values out of the room.
  ClearRoomWork(gs, room);
  gs.DevRoom[room].state = kRoomFree;
  if (titleOut) *titleOut = n;
  return ShipResult::Shipped;
}

void AfterShipping(GameState& gs, UiPort& ui, int n) {
  if (const char* remark = MarketRemark(gs.OwnTitle[n].hitFactor)) SecretarySays(gs, ui, remark);
  SecretarySays(gs, ui, "発売にあわせてファミリオン通信でこのゲームのレビューが行われました。");
  // The review window reports through this flag. Clearing it first keeps an earlier result from
  // counting for this title, and it is cleared again once the answer is stored.
  gs.ReviewHallOfFame = 0;
  ui.CrossReviewWindow(gs, n);
  if (gs.ReviewHallOfFame == 1) gs.OwnTitle[n].hallOfFame = 1;
  gs.ReviewHallOfFame = 0;
  gs.SelectedTitle = n;
}

int64_t TitleMediumPrice(const GameState& gs, int title) {
  const hk::OwnTitle& t = gs.OwnTitle[title];
  // Uses the medium saved with the title, because ShipMedium may by now belong to another game.
  return MediumOf(gs, t.console, static_cast<int>(t.medium.get())).price;
}

std::string MediaCapacityLine(const GameState& gs, int64_t console, double size) {
  return "現在の容量は" + CapacityText(gs, console, size) + "です。";
}

// A recalled title is refused first, since waiting a week would not help it. The weekly limit
// covers the whole company: shipping or reshipping one title blocks reshipping of the others as
// well.
CommandResult CanOpenReshipping(GameState& gs, UiPort& ui, int title) {
  const char* refusal = nullptr;
  if (gs.OwnTitle[title].recall == 2)
    refusal = "消費者団体のバグ回収対象になってしまったので再出荷はできません・・・";
  else if (gs.ShippedThisWeek == 1)
    refusal = "今週はもう生産してしまいました。一週間待たなくては再出荷できません。";
  if (!refusal) return CommandResult::Done();
  return SecretaryRefuses(gs, ui, refusal);
}

void OpenReshipping(GameState& gs, int title) {
  gs.SelectedTitle = title;
  gs.PackageCost = kPackageCost;
  // A quantity left from an earlier shipment is offered again; only 0 is replaced, by the full
  // production.
  if (gs.ShipQuantity == 0) gs.ShipQuantity = 100 * gs.ProductionPower;
  ClampShipQuantity(gs);
  gs.UnitCost = gs.PackageCost + TitleMediumPrice(gs, title);
}

bool ConfirmReshipping(GameState& gs, UiPort& ui, int title) {
  // Runs before the cost is worked out, so the player pays for exactly the copies added to stock.
  ClampShipQuantity(gs);
  const int64_t cost = gs.ShipQuantity * gs.UnitCost;
  if (cost > gs.Money) {
    SecretarySays(gs, ui, "お金が足りませんよ。");
    return false;
  }
  gs.ShippedThisWeek = 1;
  AdvanceTutorial(gs, kTutorialShipped, kTutorialEnd);
  AddMoney(gs, -cost);
  // Adds to what is left in stock; price, hit factor and sales so far stay as they were.
  gs.OwnTitle[title].stock += gs.ShipQuantity;
  gs.OwnListRefresh[1] = 1;  // the list shows the new stock also while the game is paused
  return true;
}

}  // namespace hk
