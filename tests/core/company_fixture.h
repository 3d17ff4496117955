// A new game for the company tests, and an employee seated at a place of the office.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "staff/hiring.h"
#include "start/new_game.h"
#include "sim/scripted_port.h"

namespace hk::company_test {

inline std::unique_ptr<GameState> FreshGame(uint64_t seed = 5) {
  auto gs = std::make_unique<GameState>();
  gs->run.rng.Seed(seed);
  BeginNewGame(*gs, "春風ソフト");
  return gs;
}

// Hires the staff record and sits his office person down at the place (1..17).
inline int64_t Seat(GameState& gs, int64_t staff, int64_t place) {
  HireStaff(gs, staff);
  const int64_t p = gs.Staff[staff].Figure;
  Character& c = gs.Character[p];
  c.State = 0;
  c.AtDesk = 1;
  c.Seat = place;
  c.Destination = place;
  return p;
}

// The texts of the conversation lines the player was shown, in order.
inline std::vector<std::string> Said(const ScriptedPort& ui) {
  std::vector<std::string> out;
  for (const auto& e : ui.EventsOfKind("conversation")) out.push_back(e.text);
  return out;
}

inline std::string LastSaid(const ScriptedPort& ui) {
  const auto s = Said(ui);
  return s.empty() ? "" : s.back();
}

}  // namespace hk::company_test
