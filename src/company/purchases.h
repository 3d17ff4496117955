// The company's purchases of equipment and rights: a development PC, the backup device, a
// console licence (negotiated in the meeting window) and technologies. Each is one command;
// a refusal is told by the secretary and names her line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

inline constexpr int64_t kBackupDevicePrice = 100'000'000;
// The PCs' cells in the office sheet stand side by side, this far apart.
inline constexpr int64_t kDevMachineCellStep = 74;

// 購入 in the PC window: refused for the PC in use, one of fewer bits, or short funds;
// otherwise paid, made the company's PC and shown in the office. The old PC is not refunded.
CommandResult BuyDevMachine(GameState& gs, UiPort& ui, int machine);

// The backup-device menu item: the secretary's offer and the question, then the payment.
// Refused when already owned, declined, or the funds are short.
CommandResult BuyBackupDevice(GameState& gs, UiPort& ui);

// Consoles listed by the licence window: every console on the market, in catalogue order.
std::vector<int> LicenceConsoles(const GameState& gs);
// The licence window's description text under the picture.
std::string LicenceDescription(const GameState& gs, int console);
// ﾗｲｾﾝｽ取得交渉: refused for a console already licensed; otherwise the secretary announces the
// trip and the meeting window plays the staff's cheering and then the negotiation. Done when the
// licence was obtained; refused when the company did not pay. The window closes between the two
// halves, so they can also be called one after the other.
CommandResult NegotiateLicence(GameState& gs, UiPort& ui, int console);
CommandResult BeginLicenceNegotiation(GameState& gs, UiPort& ui, int console);  // check and announce
CommandResult PlayLicenceNegotiation(GameState& gs, UiPort& ui);                // the two scenes

// 購入 in the technology purchase window: refused for a technology already bought or short
// funds; otherwise paid and every level of it becomes learnable.
CommandResult BuyTechnology(GameState& gs, UiPort& ui, int technology);

}  // namespace hk
