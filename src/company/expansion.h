// Company expansion: once a week the company may pay CompanyDevCost for a publicity campaign
// (fame), a genre study or more production power. The secretary's automatic production boost
// uses the same weekly allowance and the same production rise.
#pragma once

#include <cstdint>
#include <string>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

enum ExpansionKind : int { kExpandFame = 0, kExpandGenre = 1, kExpandProduction = 2 };

// The expansion menu items and tool-bar buttons: refused with " 来週まで開拓はできません。" once
// the week's allowance is used; otherwise the window may open for the kind.
CommandResult OpenExpansion(GameState& gs, UiPort& ui);
// 決定 in the expansion window of a kind: refused with "お金が足りません！" (the allowance stays
// free); otherwise the allowance is used, the action's gain drawn and told, and the fee taken
// straight out of the funds (it is not booked as a loss of the week, month or year).
CommandResult Expand(GameState& gs, UiPort& ui, ExpansionKind kind);

// The production rise of one action: the allowance used, 4..7 (or 17..24 with chance 1/12)
// added, the fee taken straight out of the funds. Returns the secretary's line without quotes.
struct ProductionRise {
  int64_t before = 0, after = 0;
  bool super = false;
  std::string Line() const;
};
ProductionRise RaiseProduction(GameState& gs);

// The window's texts by kind.
std::string ExpansionCaption(const GameState& gs, ExpansionKind kind);
const char* ExpansionExplanation(ExpansionKind kind);

}  // namespace hk
