// The company's own console: its design in the hardware laboratory, its release once the room
// has finished it, and what the console windows show of it and of the console market.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

// The design's two choices, as stored in the room (genre = form, content = medium).
enum class ConsoleForm : int64_t { Home = 0, Handheld = 1 };
enum class ConsoleMedium : int64_t { Cartridge = 0, CdRom = 1 };

inline constexpr int kOwnConsoleId = 11;           // Hardware.id (and table index) of the own console
inline constexpr int kConsoleRoomState = 2;        // DevRoom.state of a room developing it
inline constexpr int64_t kConsoleRequiredPoints = 2500, kConsoleTarget = 800;
inline constexpr int kConsoleCompletePhase = 3;    // finished, waiting for its name in the release window

// The design cost of a form and a medium (200,000,000 to 400,000,000 yen).
int64_t ConsoleFormCost(ConsoleForm form);
int64_t ConsoleMediumCost(ConsoleMedium medium);
int64_t ConsoleDesignCost(ConsoleForm form, ConsoleMedium medium);
// "家庭用ゲーム機" / "携帯型ゲーム機", "カセット" / "CD-ROM".
std::string ConsoleFormName(int64_t form);
std::string ConsoleMediumName(int64_t medium);

// The room (0 or 1) developing the console, or -1.
int ConsoleRoom(const GameState& gs);
bool OwnConsoleReleased(const GameState& gs);

// ハード開発 in the hardware laboratory: refused after the release ("ゲーム機は一台しか開発できません。")
// or while a room develops one ("ゲーム機は現在開発中です。"); the secretary says why.
CommandResult ConsoleDesignMayOpen(GameState& gs, UiPort& ui);
// 開発決定 in the design window: refused for short funds or a busy room; otherwise the design is
// paid and the room starts developing the console.
CommandResult StartConsoleDesign(GameState& gs, UiPort& ui, int room, ConsoleForm form, ConsoleMedium medium);
// 決定 in the release window: the finished console of the room joins the console table under the
// name (any text; an empty one too), licensed and without fee; the arrival record is checked and
// the room is free again. Refused when the room holds no finished console.
CommandResult ReleaseOwnConsole(GameState& gs, UiPort& ui, int room, const std::string& name);
// The menu item 自社発売のゲーム機: refused before the release ("まだ自社でゲーム機を発売していません。").
CommandResult OwnConsoleWindowMayOpen(GameState& gs, UiPort& ui);

// The picture of a console table index: its own for the catalogue, 11 + 2 × form + medium for the
// own console (0..14).
int ConsolePictureIndex(const GameState& gs, int64_t console);
// One row of the console list: every console on the market, in table order.
struct ConsoleListRow {
  int console;
  std::string name, licence, installedBase, maker;  // "有"/"無", "N万台", the maker or the company
};
std::vector<ConsoleListRow> ConsoleListRows(const GameState& gs);
// "出荷台数" of the own-console window: Int(10,000 × installed base), formatted, with "台".
std::string OwnConsoleUnitsText(const GameState& gs);

}  // namespace hk
