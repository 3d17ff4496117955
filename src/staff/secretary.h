// The secretary: her standing orders (when to send tired staff to rest and bring them back, when
// to raise production by herself), her advice by the state of the company, and replacing her.
#pragma once

#include <array>
#include <vector>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

// The values of AutoBoostMode.
enum AutoBoostOrder : int { kAutoBoostFrom300M = 0, kAutoBoostFrom100M = 1, kAutoBoostNever = 2 };

// The option texts of the three standing orders, in the order of their values.
inline constexpr std::array<const char*, 3> kAutoBoostOptions = {
    "資金が3億円以上あったら自動的にアップ", "資金が1億円以上あったら自動的にアップ", "生産力は手動でアップさせる"};
inline constexpr std::array<const char*, 4> kAutoRestOptions = {
    "休憩室へは自分で行かせる", "ストレスが100になったら行く", "ストレスが 80になったら行く", "ストレスが 60になったら行く"};
inline constexpr std::array<const char*, 3> kReturnOptions = {
    "ストレスが 40以下になったら戻す", "ストレスが 20以下になったら戻す", "ストレスが  0になったら戻す"};

struct StandingOrders {
  int autoBoost = 0, autoRest = 2, returnMode = 2;
};
StandingOrders CurrentOrders(const GameState& gs);
// 決定 in the settings window: stores the three orders; refused when a value is out of its range.
CommandResult SetStandingOrders(GameState& gs, const StandingOrders& orders);

// The advice that applies now, in the order she gives it; the funds comment always comes last.
// Draws the generator where an advice is given only half of the time.
std::vector<std::string> SecretaryAdvice(GameState& gs);
// 秘書と話す: all of her advice in one opening of the conversation window; returns what she said.
std::vector<std::string> ConsultSecretary(GameState& gs, UiPort& ui);

// The secretaries the hiring window lists: every one but the current, in index order.
std::vector<int> SecretaryCandidates(const GameState& gs);
// 雇用 in the hiring window: refused with "お金が足りませんよ。" when her fee is above the funds;
// otherwise the fee is paid, the outgoing and the new secretary speak, and her office character
// takes the new look.
CommandResult HireSecretary(GameState& gs, UiPort& ui, int index);

}  // namespace hk
