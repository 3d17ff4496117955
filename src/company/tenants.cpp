// The tenant floors: renting, closing and the services of the facilities.
#include "company/tenants.h"

#include <algorithm>
#include <array>
#include <vector>

#include "state/meeting_scene.h"
#include "ground/money.h"
#include "state/game_state.h"
#include "state/room_states.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"

namespace hk {

namespace {

// Rents and closes the tenant floors and runs the paid services of the facilities on them.
// FloorTenant holds one entry per floor and is the record of what is rented; FloorTenantType
// decodes an entry and FloorOfTenant searches them. The service commands begin with NeedFacility,
// which makes that search, and most then ask the player before changing anything. Money leaves by
// two paths: AddMoney, or MoveMoneyOutsideProfits for renting, the mystery lab and the production
// boost. A lawyer's visit is split into payment and scene, linked only by MeetingMode.
constexpr const char* kNoMoneyText = "お金が足りません！";
constexpr const char* kNoMoneyPoliteText = "お金が足りませんよ。";
constexpr const char* kNoStaffText = "社員が一人もいません！";

// A service is reachable only through its facility's window.
CommandResult NeedFacility(const GameState& gs, int type) {
  if (FloorOfTenant(gs, type) >= 0) return CommandResult::Done();
  return CommandResult::Refused("no floor holds this facility");
}

// Returns indices into Staff, not positions in a packed list: slots that are not employed are
// skipped, so the numbers may have gaps.
std::vector<int64_t> Employees(const GameState& gs) {
  std::vector<int64_t> out;
  for (int64_t i = 0; i < gs.StaffCount && i < static_cast<int64_t>(kStaffSize); ++i)
    if (gs.Staff[i].Employed == 1) out.push_back(i);
  return out;
}

constexpr std::array<const char*, 5> kHotSpringComments = {
    "いや～、じつにすばらしい温泉だね。お肌もすっきりしてやるきも出てきたよ！",
    "いい会社に入ってよかった！温泉があるとは！ストレスなんかふっとんじゃったよ。",
    "実にいい湯だな～・・・明日への活力がみなぎった！",
    "社内に温泉があるなんてなんてゴージャスなんだ！一生身をうずめる覚悟です。。。",
    "ストレスなんてなくなった！じつにゆったりとした良い湯だったなぁ～"};

// Indexed by facility type, so the order must follow the kTenant constants in the header.
constexpr std::array<const char*, kTenantTypes> kCaptions = {
    "ゲーム専門学校",   "屋内温泉",         "リサイクルショップ", "ﾃｸﾉﾛｼﾞｰ修業所",   "カジノ",
    "弁護士事務所",     "ナゾプンテ研究所", "ソフト生産能力増強", "新ハード研究所"};

}  // namespace

int FloorTenantType(const GameState& gs, int floor) {
  if (floor < 0 || floor >= kFloorCount) return -1;
  const int64_t t = gs.FloorTenant[static_cast<size_t>(floor)];
  // An unset entry and a value outside the type range both read as an empty floor, which is why
  // storing -1 is enough to close one.
  return gs.FloorTenant[static_cast<size_t>(floor)].isSet() && t >= 0 && t < kTenantTypes ? static_cast<int>(t) : -1;
}

CommandResult ChooseFloor(GameState& gs, int floor) {
  if (floor < 0 || floor >= kFloorCount) return CommandResult::Refused("no such tenant floor");
  gs.SelectedFloor = floor;
  return CommandResult::Done();
}

int FloorOfTenant(const GameState& gs, int type) {
  // The test for type >= 0 matters because an empty floor reads as -1: without it, asking for type
  // -1 would find the first empty floor.
  for (int f = 0; f < kFloorCount; ++f)
    if (FloorTenantType(gs, f) == type && type >= 0) return f;
  return -1;
}

std::string TenantWindowCaption(int type) {
  return type >= 0 && type < kTenantTypes ? kCaptions[static_cast<size_t>(type)] : "";
}

int64_t TenantPrice(const GameState& gs, int type) {
  return type >= 0 && type < gs.TenantTypeCount && type < static_cast<int>(kTenantSize) ? gs.Tenant[type].price.get() : 0;
}

std::string TenantFeeLabel(int type) {
  switch (type) {
    case kTenantHotSpring: return "保養費用";
    case kTenantTechSchool: return "修業費用";
    case kTenantLawyer: return "交渉費用一回";
    case kTenantMysteryLab: return "費用";
    case kTenantProductionPlant: return "開発費用";
    default: return "";
  }
}

// Covers the same five types as TenantFeeLabel; a facility that gains a fee needs a case in both.
int64_t TenantFee(const GameState& gs, int type) {
  switch (type) {
    case kTenantHotSpring: return gs.HotSpringFee;
    case kTenantTechSchool: return gs.TechSchoolFee;
    case kTenantLawyer: return gs.LawyerFee;
    case kTenantMysteryLab: return gs.NazoLabFee;
    case kTenantProductionPlant: return gs.ProductionLabFee;
    default: return 0;
  }
}

CommandResult RentTenant(GameState& gs, UiPort& ui, int floor, int type) {
  if (floor < 0 || floor >= kFloorCount) return CommandResult::Refused("no such floor");
  if (type < 0 || type >= kTenantTypes || type >= gs.TenantTypeCount) return CommandResult::Refused("no such facility");
  if (FloorTenantType(gs, floor) >= 0) return CommandResult::Refused("the floor is already taken");
  const int64_t price = TenantPrice(gs, type);
  // Funds are tested before duplicates, so a company that is short hears about the money even when
  // the facility already stands.
  if (gs.Money < price) return SecretaryRefuses(gs, ui, kNoMoneyText);
  // Each type may stand only once. FloorOfTenant returns the first match and the services ask only
  // whether there is one, so a second copy would add nothing.
  if (FloorOfTenant(gs, type) >= 0) return SecretaryRefuses(gs, ui, "すでに" + gs.Tenant[type].name.str() + "は設置されています。");
  MoveMoneyOutsideProfits(gs, -price);  // a purchase of the building, not an expense of the week
  gs.FloorTenant[static_cast<size_t>(floor)] = type;
  gs.SelectedFloor = floor;
  return CommandResult::Done();
}

CommandResult CloseTenant(GameState& gs, UiPort& ui, int floor) {
  const int type = FloorTenantType(gs, floor);
  if (type < 0) return CommandResult::Refused("the floor is empty");
  const std::string name = gs.Tenant[type].name.str();
  ShowConversation(gs, ui, "本当に" + name + "を閉鎖いたしますか？", "秘書", SpeakerSecretary, "秘書", true);
  if (!AskYesNo(gs, ui, name + "を閉鎖します。")) return CommandResult::Refused("declined");
  gs.FloorTenant[static_cast<size_t>(floor)] = -1;
  return CommandResult::Done();
}

CommandResult HotSpringStay(GameState& gs, UiPort& ui) {
  if (CommandResult r = NeedFacility(gs, kTenantHotSpring); !r) return r;
  const int64_t fee = gs.HotSpringFee;
  SecretarySays(gs, ui, "社員全員温泉保養します。費用は" + MoneyText(gs, fee) + "円です。");
  if (!AskYesNo(gs, ui, "温泉保養しますか？")) return CommandResult::Refused("declined");
  // Employees and funds are looked at only after the yes, so the offer and the question appear
  // even when the stay is then refused.
  const std::vector<int64_t> staff = Employees(gs);
  if (staff.empty()) return SecretaryRefuses(gs, ui, kNoStaffText);
  if (gs.Money < fee) return SecretaryRefuses(gs, ui, kNoMoneyText);
  AddMoney(gs, -fee);
  SecretarySays(gs, ui, "社員のみなさんがゆったりとくつろぎ、ストレスが 0になりました。");
  // All employees are relieved here, before the comments; the draws below decide only who speaks.
  for (int64_t i : staff) gs.Staff[i].Stress = 0.0;
  // Up to four employees all comment, and no draw is made for them. From five on, each speaks only
  // when Draw(2) gives 0, so about half do and it can happen that nobody does.
  const bool everyone = staff.size() <= 4;
  for (int64_t i : staff) {
    if (!everyone && gs.run.rng.Draw(2) != 0) continue;
    const hk::Staff& s = gs.Staff[i];
    // The draw's bound must stay equal to the number of comments in the array.
    ShowConversation(gs, ui, kHotSpringComments[static_cast<size_t>(gs.run.rng.Draw(5))], "社員",
                     static_cast<int>(s.Face), "社員の" + s.Name.str() + "さん", true);
  }
  return CommandResult::Done();
}

CommandResult RecycleStock(GameState& gs, UiPort& ui) {
  if (CommandResult r = NeedFacility(gs, kTenantRecycleShop); !r) return r;
  // Counted before the stock is cleared, since both the offer and the payment depend on this
  // total.
  int64_t copies = 0;
  for (int64_t j = 0; j < gs.OwnTitleCount; ++j)
    if (gs.OwnTitle[j].state == kTitleOnSale) copies += gs.OwnTitle[j].stock;
  SecretarySays(gs, ui,
                "当社には" + MoneyText(gs, copies) + "本の在庫があります。一本500円ですべて業者に引き取ってもらいますか？");
  if (!AskYesNo(gs, ui, "ゲームソフトの在庫をリサイクル業者に引き取ってもらいますか？"))
    return CommandResult::Refused("declined");
  for (int64_t j = 0; j < gs.OwnTitleCount; ++j)
    if (gs.OwnTitle[j].state == kTitleOnSale) gs.OwnTitle[j].stock = 0;
  // For 120 copies the dealer pays 500 * 120 = 60,000 yen.
  SecretarySays(gs, ui, "合計" + MoneyText(gs, kRecyclePricePerCopy * copies) + "円の買取金額になりました。");
  AddMoney(gs, kRecyclePricePerCopy * copies);
  return CommandResult::Done();
}

// Checks only that there is somebody to train. The fee is tested in TrainTechnology, once an
// employee has been picked.
CommandResult TechSchoolMayOpen(GameState& gs, UiPort& ui) {
  if (CommandResult r = NeedFacility(gs, kTenantTechSchool); !r) return r;
  if (Employees(gs).empty()) return SecretaryRefuses(gs, ui, kNoStaffText);
  return CommandResult::Done();
}

CommandResult TrainTechnology(GameState& gs, UiPort& ui, int64_t staff) {
  if (CommandResult r = NeedFacility(gs, kTenantTechSchool); !r) return r;
  // The range tests come first so that Staff is read only with a valid index.
  if (staff < 0 || staff >= gs.StaffCount || staff >= static_cast<int64_t>(kStaffSize) || gs.Staff[staff].Employed != 1)
    return CommandResult::Refused("not an employee");
  if (gs.Money < gs.TechSchoolFee) return SecretaryRefuses(gs, ui, kNoMoneyPoliteText);
  AddMoney(gs, -gs.TechSchoolFee.get());
  hk::Staff& s = gs.Staff[staff];
  // This is the limit StartLearning compares with the number of known technologies, so an employee
  // at 0, who could learn none, can now learn one.
  s.TechLimit = s.TechLimit + 1;
  SecretarySays(gs, ui, s.Name.str() + "さんのテクノロジー習得可能数が増え" + std::to_string(s.TechLimit.get()) + "個になりました。");
  return CommandResult::Done();
}

CommandResult BuyCasinoCoins(GameState& gs, UiPort& ui) {
  if (CommandResult r = NeedFacility(gs, kTenantCasino); !r) return r;
  // The amount and price are written out in the question, so they must be changed together with
  // kCasinoCoinPack and kCasinoCoinPackPrice.
  if (!AskYesNo(gs, ui, "コイン50枚を一千万円で購入しますか？")) return CommandResult::Refused("declined");
  AddMoney(gs, -kCasinoCoinPackPrice);
  gs.CasinoCoins = gs.CasinoCoins + kCasinoCoinPack;
  return CommandResult::Done();
}

CommandResult CasinoCardGameMayOpen(GameState& gs, UiPort& ui) {
  if (CommandResult r = NeedFacility(gs, kTenantCasino); !r) return r;
  if (gs.CasinoCoins <= 0) return SecretaryRefuses(gs, ui, kNoCoinsText);
  return CommandResult::Done();
}

// Runs both halves in order; when PayLawyer refuses for any reason, its result is passed on and no
// scene plays.
CommandResult LawyerNegotiation(GameState& gs, UiPort& ui, bool retailer) {
  if (CommandResult r = PayLawyer(gs, ui, retailer); !r) return r;
  PlayLawyerScene(gs, ui);
  return CommandResult::Done();
}

CommandResult PayLawyer(GameState& gs, UiPort& ui, bool retailer) {
  if (CommandResult r = NeedFacility(gs, kTenantLawyer); !r) return r;
  const std::string fee = MoneyText(gs, gs.LawyerFee);
  SecretarySays(gs, ui, retailer ? "弁護士を連れて小売店の取り分引き下げ交渉へ行きます。費用は" + fee + "円です。"
                                 : "弁護士を連れて運送会社に引き下げ交渉へ行きます。費用は" + fee + "円です。");
  if (!AskYesNo(gs, ui, retailer ? "小売店へ交渉に行きますか？" : "運送会社へ交渉に行きますか？"))
    return CommandResult::Refused("declined");
  // Tested after the yes, so a declined visit never mentions the funds.
  if (gs.Money < gs.LawyerFee) return SecretaryRefuses(gs, ui, kNoMoneyText);
  AddMoney(gs, -gs.LawyerFee.get());
  // Set only once the fee is paid. It tells PlayLawyerScene which of the two scenes to show, even
  // if a window closes in between.
  gs.MeetingMode = retailer ? kSceneLawyerRetailer : kSceneLawyerCarrier;
  return CommandResult::Done();
}

void PlayLawyerScene(GameState& gs, UiPort& ui) {
  const int scene = gs.MeetingMode;
  // MeetingMode may hold a value that belongs to neither lawyer scene; then nothing is played.
  if (scene == kSceneLawyerRetailer || scene == kSceneLawyerCarrier) ui.MeetingScene(gs, scene, -1);
}

CommandResult StartMysteryLab(GameState& gs, UiPort& ui) {
  if (CommandResult r = NeedFacility(gs, kTenantMysteryLab); !r) return r;
  // A state above 0 means that research is running; the start below sets it to 1, so a second
  // start is refused.
  if (gs.NazoLabState > 0) return SecretaryRefuses(gs, ui, "すでにナゾプンテ研究中です。");
  SecretarySays(gs, ui, "何が起こるかわかないナゾプンテ。" + MoneyText(gs, gs.NazoLabFee) + "円の費用がかかります。");
  if (!AskYesNo(gs, ui, "ナゾプンテしてみますか？")) return CommandResult::Refused("declined");
  gs.NazoLabState = 1.0;
  // One of eight results, 0 to 7, fixed at the start rather than when the research ends.
  gs.NazoLabResult = gs.run.rng.Draw(8);
  MoveMoneyOutsideProfits(gs, -gs.NazoLabFee.get());  // straight out of the funds, without a test
  return CommandResult::Done();
}

CommandResult BoostProductionPower(GameState& gs, UiPort& ui) {
  if (CommandResult r = NeedFacility(gs, kTenantProductionPlant); !r) return r;
  SecretarySays(gs, ui, "自社の生産力の増強をします。" + MoneyText(gs, gs.ProductionLabFee) + "円の費用がかかります。");
  if (!AskYesNo(gs, ui, "生産力を増強しますか？")) return CommandResult::Refused("declined");
  // Draw(5) gives 0 to 4, so the gain is 15 to 19. With power 40 and a draw of 3, the new value is
  // 40 + 18 = 58.
  const int64_t g = 15 + gs.run.rng.Draw(5);
  // Kept because the line names both values and is told before ProductionPower changes.
  const int64_t old = gs.ProductionPower;
  SecretarySays(gs, ui, "生産力を増強しました。生産力が " + std::to_string(old) + "から " + std::to_string(old + g) + "になりました。");
  gs.ProductionPower = old + g;
  MoveMoneyOutsideProfits(gs, -gs.ProductionLabFee.get());
  return CommandResult::Done();
}

}  // namespace hk
