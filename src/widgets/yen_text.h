// An amount of money as the windows show it: in the player's number style, followed by "円".
#pragma once

#include <QString>
#include <cstdint>

namespace hk {

struct GameState;

QString YenText(const GameState& gs, int64_t amount);
// The same amount without the unit.
QString MoneyQText(const GameState& gs, int64_t amount);

}  // namespace hk
