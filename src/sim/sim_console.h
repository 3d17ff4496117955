// The scripted player's own console: once the company is rich it rents the hardware laboratory
// (closing the game school if no floor is free), designs the cheapest console (a handheld on
// CD-ROM) in the second room, buys the four technologies the console needs, has an employee learn
// each at a workstation and use it in the console's room, and releases the console when it is
// finished. Afterwards it develops its games for its own console, on a 64-bit PC.
#pragma once

#include <string>

namespace hk {

struct GameState;
class ScriptedPort;

inline constexpr const char* kScriptedConsoleName = "ハルカゼステーション";
inline constexpr int kConsoleDesignRoom = 1;

// True while the second room is kept free for the console: the laboratory stands, no console has
// been designed and the funds pay for it.
bool ConsoleRoomWanted(const GameState& gs);
// Runs between two frames; most of it only at the start of a week.
void ConsolePolicy(GameState& gs, ScriptedPort& ui);
// The own console once released and the development PC can handle it, else -1.
int OwnConsoleForTitles(const GameState& gs);

}  // namespace hk
