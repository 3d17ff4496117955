// Hiring and dismissal of employees, the office's limit of employees, and the founding employee
// of a new game. Callers check the funds; these operations only move people and money.
#pragma once

#include <cstdint>

namespace hk {

struct GameState;
class UiPort;

// The secretary's line when every office person already belongs to an employee.
inline constexpr const char* kOfficeFullText = "これ以上社員を雇うことはできません。";

// The first office person not given to an employee, or -1 when all are in use.
int64_t FreeOfficePerson(const GameState& gs);
// True when someone more can be hired; otherwise the secretary says so and the answer is false.
bool RoomForAnotherEmployee(GameState& gs, UiPort& ui);

// Takes the first free office person for the record, lets it walk in from the entrance, marks the
// record employed and pays the contract fee. False (nothing changed) when no office person is free.
bool HireStaff(GameState& gs, int64_t staff);
// The employee leaves the office; the record is free again with no stress and no longer the
// selection. Nothing is refunded.
void DismissStaff(GameState& gs, int64_t staff);

// The contract fee limit of the founding employee.
inline constexpr int64_t kFounderFeeLimit = 10000000;
// A new game's first employee: a free recruiting-pool member with a fee of at most 10,000,000 yen
// joins for nothing. Returns the record, or -1 when the pool has nobody who qualifies or the
// company already employs someone (it has had its founder).
int64_t HireFoundingEmployee(GameState& gs);

}  // namespace hk
