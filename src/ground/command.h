// The outcome of a player action: carried out, or refused with the reason the player is told.
// Every player action is one core function returning this; windows, tests and the simulator's
// action script call the same function.
#pragma once

#include <string>
#include <utility>

namespace hk {

struct CommandResult {
  bool done = false;
  std::string reason;  // why it was refused: the secretary's line where the rules have one

  static CommandResult Done() { return {true, {}}; }
  static CommandResult Refused(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return done; }
};

}  // namespace hk
