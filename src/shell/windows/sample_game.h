// A seeded sample game for measuring scripts: a new company with hired staff at work on a title
// in the first room, and the office view, that room's development desk and the tool window open.
#pragma once

#include <cstdint>
#include <string>

namespace hk {

class MainWindow;

// Starts the sample game in the main window (enlarged: the office view doubled, as グラフィック拡大
// does, in a main window large enough to show it whole). Empty when it runs, else the step that
// was refused.
std::string StartSampleGame(MainWindow& main, uint64_t seed, bool enlarged);

}  // namespace hk
