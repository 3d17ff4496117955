// The tenant floors: renting a facility on an empty floor, closing it, and each facility's
// service. Each service is one command; a refusal is told by the secretary and names her line.
#pragma once

#include <cstdint>
#include <string>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

// The facility types, in the order of the tenant table.
inline constexpr int kTenantGameSchool = 0, kTenantHotSpring = 1, kTenantRecycleShop = 2, kTenantTechSchool = 3,
                     kTenantCasino = 4, kTenantLawyer = 5, kTenantMysteryLab = 6, kTenantProductionPlant = 7,
                     kTenantHardwareLab = 8, kTenantTypes = 9;
inline constexpr int kFloorCount = 3;
inline constexpr int64_t kRecyclePricePerCopy = 500;
inline constexpr int64_t kCasinoCoinPack = 50, kCasinoCoinPackPrice = 10'000'000;
inline constexpr const char* kNoCoinsText = "コインが一枚もありません。コインを買ってください";

// The facility on the floor (-1 for an empty floor or a floor out of range).
int FloorTenantType(const GameState& gs, int floor);
// The tenant window opens for a floor (SelectedFloor).
CommandResult ChooseFloor(GameState& gs, int floor);
// The floor that holds the type, or -1.
int FloorOfTenant(const GameState& gs, int type);
// The facility window's caption and the price of a type (0 for a type out of the table).
std::string TenantWindowCaption(int type);
int64_t TenantPrice(const GameState& gs, int type);
// The facility's fee line ("保養費用" and the fee), empty for the facilities without a fee.
std::string TenantFeeLabel(int type);
int64_t TenantFee(const GameState& gs, int type);

// 決定 in the selection window for an empty floor: refused for short funds or a type already
// standing on a floor; otherwise paid straight out of the funds (no profit figure moves).
CommandResult RentTenant(GameState& gs, UiPort& ui, int floor, int type);
// 閉鎖する: the secretary asks; on yes the floor is empty again. Nothing is refunded and every
// effect already obtained stays.
CommandResult CloseTenant(GameState& gs, UiPort& ui, int floor);

// 保養する: every employee's stress goes to 0 for the fee, and some of them comment.
CommandResult HotSpringStay(GameState& gs, UiPort& ui);
// 在庫処分: the stock of every title on sale is bought at 500 yen a copy.
CommandResult RecycleStock(GameState& gs, UiPort& ui);
// 修業する in the school window: refused with no employees (the list does not open).
CommandResult TechSchoolMayOpen(GameState& gs, UiPort& ui);
// 修業する in the list: the employee may learn one technology more, for the fee.
CommandResult TrainTechnology(GameState& gs, UiPort& ui, int64_t staff);
// The casino: coins bought without a funds test, and the check before a card game opens.
CommandResult BuyCasinoCoins(GameState& gs, UiPort& ui);
CommandResult CasinoCardGameMayOpen(GameState& gs, UiPort& ui);
// 小売店と交渉 (retailer) or 運送会社と交渉: paid, then the lawyer's scene in the meeting window.
CommandResult LawyerNegotiation(GameState& gs, UiPort& ui, bool retailer);
// Its two halves, for the tenant window that closes between them: the question and the fee
// (the scene to play is left in MeetingMode), then the scene.
CommandResult PayLawyer(GameState& gs, UiPort& ui, bool retailer);
void PlayLawyerScene(GameState& gs, UiPort& ui);
// ナゾプンテ: the result is drawn now and takes effect when the brewing is done.
CommandResult StartMysteryLab(GameState& gs, UiPort& ui);
// 生産力増強: production power grows by 15 to 19, paid without a funds test.
CommandResult BoostProductionPower(GameState& gs, UiPort& ui);

}  // namespace hk
