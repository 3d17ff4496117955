// Shipping a finished title and reshipping one on sale: the medium a size needs, the per-copy
// economics, the spinners, the production limit, the checks of the confirm button, the own-title
// record with its ranking row and market multiplier, and what follows a shipping (review, remarks).
#pragma once

#include <cstdint>
#include <string>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

inline constexpr int kTitleNameMax = 16;  // characters of the name box
inline constexpr int64_t kPackageCost = 200;
inline constexpr int64_t kStartPrice = 5800, kStartQuantity = 5000, kMinQuantity = 100;

// The first of the console's media 0..2 that holds Int(size), else 3.
int MediumForSize(const GameState& gs, int64_t console, double size);
// True when the next smaller medium would hold three quarters of the size (the staff grumble).
bool NearlyFitsSmallerMedium(const GameState& gs, int64_t console, int medium, double size);

// The figures of a profit table for a price, a number of copies and a medium price.
struct ShipFigures {
  int64_t price = 0, quantity = 0, mediumPrice = 0, package = 0;
  int64_t retailer = 0, carrier = 0;
  int64_t profitPerCopy = 0, totalIfSold = 0, unitCost = 0, totalCost = 0;
};
ShipFigures ComputeShipFigures(const GameState& gs, int64_t price, int64_t quantity, int64_t mediumPrice);

// Copies one run may press: 100 up to 100 per point of production power (never below 100).
int64_t MaxShipQuantity(const GameState& gs);
void ClampShipQuantity(GameState& gs);

// Spinner steps after `ticks` ticks of holding the button.
int64_t PriceStep(int ticks);
int64_t QuantityStep(int ticks);
// One 80 ms tick of a held spinner: target 0 price, 1 copies; direction -1 or +1.
void SpinTick(GameState& gs, int target, int direction, int ticks);

// A name as the box accepts it: characters the files cannot hold dropped, at most 16 characters.
std::string CleanTitleName(const std::string& typed);
// The suggested name of the room's title (a sequel keeps its number whatever the series name's
// length) and the secretary's line that announces it.
struct TitleSuggestion {
  std::string name, line;
};
TitleSuggestion SuggestTitleName(GameState& gs, int room);

// Opening the shipping window: medium, starting price and copies, unit cost; the staff's remark on
// the size and the secretary's suggestion are spoken. Returns the suggested name.
std::string OpenShipping(GameState& gs, UiPort& ui, int room);

enum class ShipResult { Shipped, DuplicateName, NotEnoughMoney, EmptyName };
// The confirm button with the name in the box. On success the title is created at the returned
// index (OwnTitleCount before), paid for, its multiplier rolled, and the room is free.
ShipResult ConfirmShipping(GameState& gs, UiPort& ui, int room, const std::string& name, int* titleOut = nullptr);
// What follows the closing of the shipping window: the market remark, the review and the
// selection of the new title.
void AfterShipping(GameState& gs, UiPort& ui, int title);

// The market multiplier of a new title (remarks spoken), never 0 or below.
double RollHitFactor(GameState& gs, UiPort& ui, int title);
// The secretary's remark on a price (null when none) and on the multiplier.
const char* PriceRemark(int64_t price);
const char* MarketRemark(double hitFactor);

// Reshipping: whether the window may open (refused with the secretary's line, which she says), its
// opening values and its confirm button (false when the money is short).
CommandResult CanOpenReshipping(GameState& gs, UiPort& ui, int title);
void OpenReshipping(GameState& gs, int title);
bool ConfirmReshipping(GameState& gs, UiPort& ui, int title);
int64_t TitleMediumPrice(const GameState& gs, int title);

// The media window's line under the list, in the unit the console counts in.
std::string MediaCapacityLine(const GameState& gs, int64_t console, double size);

}  // namespace hk
