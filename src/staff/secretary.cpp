// The secretary's standing orders, her advice and her replacement.
#include "staff/secretary.h"

#include <algorithm>
#include <string>

#include "ground/money.h"
#include "state/game_state.h"
#include "state/office_layout.h"
#include "state/sprite_store.h"
#include "state/room_states.h"
#include "conversation/conversation.h"

namespace hk {

namespace {

// Serves both as the value found in FloorTenant and as the index of the tenant type whose price is
// read.
constexpr int kHotSpringTenant = 1;

// Every call uses up a random number, so where it stands in a condition matters.
bool Half(GameState& gs) { return gs.run.rng.Draw(2) == 0; }

bool HotSpringPresent(const GameState& gs) {
  return std::any_of(gs.FloorTenant.begin(), gs.FloorTenant.end(), [](const IntField& t) { return t == kHotSpringTenant; });
}

int64_t TechnologiesBought(const GameState& gs) {
  int64_t n = 0;
  for (int64_t t = 0; t < gs.TechnologyCount && t < static_cast<int64_t>(kTechnologySize); ++t)
    if (gs.Technology[t].owned >= 1) ++n;
  return n;
}

// Both marks must be set: a licensed console that is off the market does not count.
int64_t LicencedConsolesOnMarket(const GameState& gs) {
  int64_t k = 0;
  for (int64_t h = 0; h < gs.HardwareCount && h < static_cast<int64_t>(kHardwareSize); ++h)
    if (gs.Hardware[h].onMarket == 1 && gs.Hardware[h].licensed == 1) ++k;
  return k;
}

// A 16-bit machine is fine in era 2 and outdated from era 3. Any other width than 8, 16 or 32 is
// never reported, nor is a machine number outside the table.
bool PcOutdated(const GameState& gs) {
  const int64_t m = gs.CurrentDevMachine;
  if (m < 0 || m >= static_cast<int64_t>(kDevMachineSize)) return false;
  const int64_t bits = gs.DevMachine[m].bits, era = gs.HardwareEra;
  return (bits == 8 && era >= 1) || (bits == 16 && era >= 3) || (bits == 32 && era >= 5);
}

int64_t StockOnSale(const GameState& gs) {
  int64_t stock = 0;
  for (int64_t j = 0; j < gs.OwnTitleCount; ++j)
    if (gs.OwnTitle[j].state == kTitleOnSale) stock += gs.OwnTitle[j].stock;
  return stock;
}

int64_t ContractFees(const GameState& gs) {
  int64_t sum = 0;
  for (int64_t i = 0; i < gs.StaffCount && i < static_cast<int64_t>(kStaffSize); ++i)
    if (gs.Staff[i].Employed == 1) sum += gs.Staff[i].ContractFee;
  return sum;
}

// The first match wins: 50 million or less gives the low-funds warning even when the fees are not
// covered either. With 60 million and fees of 70 million the second text is given.
std::string FundsComment(const GameState& gs) {
  if (gs.Money <= 50'000'000) return "ちょっと資金が少ないので気をつけてください。";
  if (gs.Money < ContractFees(gs)) return "最低でも契約金を払えるくらいの資金を持ってなくてはいけませんよ。";
  return "資金はなかなか沢山あるので心配はいらないでしょう。";
}

bool InRange(int v, size_t count) { return v >= 0 && static_cast<size_t>(v) < count; }

}  // namespace

StandingOrders CurrentOrders(const GameState& gs) {
  // The braces fill the struct by position, so this order must follow the fields of
  // StandingOrders.
  return {static_cast<int>(gs.AutoBoostMode.get()), static_cast<int>(gs.AutoRestMode.get()),
          static_cast<int>(gs.ReturnMode.get())};
}

CommandResult SetStandingOrders(GameState& gs, const StandingOrders& o) {
  // The lengths of the option lists set the valid ranges, for example 0 to 3 for autoRest. All
  // three are checked before one is stored, so a refusal never leaves a half-changed set.
  if (!InRange(o.autoBoost, kAutoBoostOptions.size()) || !InRange(o.autoRest, kAutoRestOptions.size()) ||
      !InRange(o.returnMode, kReturnOptions.size()))
    return CommandResult::Refused("no such standing order");
  gs.AutoBoostMode = o.autoBoost;
  gs.AutoRestMode = o.autoRest;
  gs.ReturnMode = o.returnMode;
  return CommandResult::Done();
}

// Takes the game state as changeable because of the draws; two calls in the same situation can
// give different advice.
std::vector<std::string> SecretaryAdvice(GameState& gs) {
  std::vector<std::string> advice;
  if (gs.DevRoom[0].state == kRoomFree && gs.DevRoom[1].state == kRoomFree) advice.push_back("なにかゲームソフトを開発したほうがいいですね。");
  // The price counts as 0 when the table of tenant types is too short to hold this one.
  const int64_t springPrice = gs.TenantTypeCount > kHotSpringTenant ? gs.Tenant[kHotSpringTenant].price.get() : 0;
  // Asks for 60 million left over after the purchase: with a price of 20 million it takes 80
  // million. Half stands last so that a number is drawn only when the advice applies; moving it
  // would shift the random sequence.
  if (!HotSpringPresent(gs) && gs.Money >= 60'000'000 + springPrice && Half(gs))
    advice.push_back("テナントに温泉をいれてみると、社員が喜ぶと思います。");
  const int64_t n = TechnologiesBought(gs);
  // The more technologies are owned, the more money is needed: with one, 200 million is too little
  // and 250 million is enough. From five on, this advice stops.
  if (((n <= 0 && gs.Money >= 150'000'000) || (n <= 2 && gs.Money >= 250'000'000) || (n <= 4 && gs.Money >= 350'000'000)) &&
      Half(gs))
    advice.push_back("より良いゲームを作るために、ﾃｸﾉﾛｼﾞｰを購入して社員に習得させましょう。");
  if (gs.Month == 2) advice.push_back("来月は社員の契約更新がありますので、資金には十分に注意しておいてください。");
  if (gs.Month == 3) advice.push_back("今月は社員の契約更新がありますので、資金には十分に注意しておいてください。");
  if (gs.Month == 12 && gs.Week <= 3) advice.push_back("今月は全日本ゲームコンテストがあります、楽しみですね。");
  // Here the draw comes first and is made at every call, whatever the licences. With three or more
  // licensed consoles nothing is said.
  if (Half(gs)) {
    const int64_t k = LicencedConsolesOnMarket(gs);
    if (k == 0) advice.push_back("ゲーム機のライセンスを大至急手に入れましょう。");
    if (k == 1) advice.push_back("ゲーム機のライセンスをもっと多くしたいですね。");
    if (k == 2) advice.push_back("ゲーム機のライセンスをもう一つくらい増やしたいですね。");
  }
  if (PcOutdated(gs) && Half(gs)) advice.push_back("そろそろ開発パソコンをグレードアップしたほうがいいでしょう。");
  // The limit applies to the stock of all titles on sale together, not to one title.
  if (StockOnSale(gs) >= 200'000 && Half(gs))
    advice.push_back("在庫が多すぎますね。売れなくなっていたらﾘｻｲｸﾙｼｮｯﾌﾟのテナントを入れるといいです。");
  // Added without a condition, so the list is never empty and ConsultSecretary has at least one
  // line to show.
  advice.push_back(FundsComment(gs));
  return advice;
}

std::vector<std::string> ConsultSecretary(GameState& gs, UiPort& ui) {
  // Fetched once and kept, since asking again would draw again and could return other advice than
  // was shown.
  std::vector<std::string> advice = SecretaryAdvice(gs);
  // The last argument is true only for the final line, which keeps all the advice in one opening
  // of the window.
  for (size_t i = 0; i < advice.size(); ++i)
    ShowConversation(gs, ui, advice[i], "秘書", SpeakerSecretary, "秘書", i + 1 == advice.size());
  return advice;
}

std::vector<int> SecretaryCandidates(const GameState& gs) {
  std::vector<int> out;
  const int64_t count = std::min<int64_t>(gs.SecretaryCount, static_cast<int64_t>(kSecretarySize));
  for (int i = 0; i < count; ++i)
    if (i != gs.CurrentSecretary) out.push_back(i);
  return out;
}

CommandResult HireSecretary(GameState& gs, UiPort& ui, int index) {
  const std::vector<int> candidates = SecretaryCandidates(gs);
  // Refuses the current secretary as well as a bad index, so nobody pays again for the one already
  // in office and the table is indexed safely.
  if (std::find(candidates.begin(), candidates.end(), index) == candidates.end())
    return CommandResult::Refused("no such secretary to hire");
  const hk::Secretary& next = gs.Secretary[static_cast<size_t>(index)];
  if (next.HirePrice > gs.Money) {
    return SecretaryRefuses(gs, ui, "お金が足りませんよ。");
  }
  AddMoney(gs, -next.HirePrice);
  // Said before CurrentSecretary changes, so the farewell comes while the outgoing secretary is
  // still the current one; the greeting follows the change.
  SecretarySays(gs, ui, "いままでお世話になりました。よかったらまた声をかけてください。");
  gs.CurrentSecretary = index;
  // Without a valid sprite the hire still goes through and only the change of look is skipped.
  // SrcY is passed back unchanged, so only the horizontal cell follows the new face.
  if (gs.SecretarySprite.isSet() && gs.SecretarySprite >= 0 && gs.SecretarySprite < static_cast<int64_t>(kSpriteSize))
    SetSpriteCell(gs, gs.SecretarySprite, SecretaryCellX(next.Face), gs.Sprite[gs.SecretarySprite].SrcY);
  SecretarySays(gs, ui, "新しく秘書になりました" + next.Name.str() + "です。これからよろしくお願いいたします。");
  gs.run.Tally[kTallySecretaryHired] += 1;
  return CommandResult::Done();
}

}  // namespace hk
