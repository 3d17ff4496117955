// What the staff roster fGMSyain shows, worked out without any window: its rows and caption,
// where each employee is, how his stress is drawn, and choosing an employee from the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hk {

struct GameState;

// Refusal of a staff command for a record that is not one of the company's employees.
inline constexpr const char* kNotAnEmployeeText = "その社員はいません。";

// True for a valid staff record of someone the company employs.
bool IsEmployee(const GameState& gs, int64_t staff);
// The company's employees in record order.
std::vector<int64_t> EmployeeList(const GameState& gs);
int64_t EmployeeCount(const GameState& gs);

// "自社社員 (n人) 年間契約金 X円".
std::string RosterCaption(const GameState& gs);

// Where an employee's office person is: a workstation desk (places 1..5), development room 1
// (6..11), room 2 (12..17), or anywhere else (resting, walking about, not in the office).
enum class RosterPlace { Workstation, Room1, Room2, Elsewhere };
RosterPlace RosterPlaceOf(const GameState& gs, int64_t staff);

// The stress figure's colour: blue while the person rests, red from 80 (after truncation).
enum class StressLook { Normal, High, Resting };
StressLook StressLookOf(const GameState& gs, int64_t staff);
inline constexpr int64_t kHighStress = 80;

// Int(Experience) + "/" + Int(ExperienceNeeded).
std::string RosterExperienceText(const GameState& gs, int64_t staff);

// The office person of an employee, or -1 when he has none.
int64_t FigureOf(const GameState& gs, int64_t staff);

// A name pressed in the roster: the employee becomes the selection and the tool window shows
// his staff page.
void SelectEmployee(GameState& gs, int64_t staff);

}  // namespace hk
