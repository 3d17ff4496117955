// The 設定 menu's game speeds (keys 1 to 4) and pause (space bar), and the speed kept in the
// user's settings between runs (never in a save file).
#pragma once

#include "frame/game_speed.h"

namespace hk {

class MainWindow;

inline constexpr const char* kSpeedSettingKey = "game/speed";

// Connects the speed and pause items and takes the speed the user chose last (×1 on a new
// install).
void InstallSpeedCommands(MainWindow& main);
// Sets the speed, ticks its menu item and keeps it in the settings.
void ChooseGameSpeed(MainWindow& main, GameSpeed speed);

}  // namespace hk
