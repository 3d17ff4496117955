// libFuzzer target: any bytes as a save file, through the head reader of the slot lists and the
// full reader. A file the reader accepts must save again, that save must read back and save to
// the same bytes, and the game it holds must play on: some weeks of frames with the simulator's
// scripted player, as after a load in the application.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "frame/main_loop.h"
#include "persistence/save_file.h"
#include "sim/sim_autoplay.h"
#include "sim/sim_shipping.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"

namespace {

// About six weeks of play at the normal speed.
constexpr int64_t kFramesAfterLoad = 2400;

void PlayOn(hk::GameState& gs) {
  gs.run.rng.Seed(1);
  gs.RankingDirty = 1;
  gs.TutorialStep = -1;
  gs.run.FramesRun = 0;
  hk::ScriptedPort ui;
  hk::Autoplay player;
  player.Start(gs, ui);
  hk::ShippingPolicy shipping;
  hk::EnterGameLoop(gs);
  while (gs.run.FramesRun < kFramesAfterLoad && gs.run.LoopActive) {
    player.BetweenFrames(gs, ui);
    shipping.BetweenFrames(gs, ui);
    const hk::TickOutcome t = hk::DriveTick(gs, ui, ui.openWindows > 0);
    if (t == hk::TickOutcome::GameEnded || t == hk::TickOutcome::LoopEnded) break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto gs = std::make_unique<hk::GameState>();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  hk::ReadSaveHeadBytes(bytes);
  if (!hk::ReadSaveBytes(*gs, bytes)) return 0;
  const std::string once = hk::SaveFileBytes(*gs);
  auto again = std::make_unique<hk::GameState>();
  if (!hk::ReadSaveBytes(*again, once) || hk::SaveFileBytes(*again) != once) __builtin_trap();
  PlayOn(*gs);
  return 0;
}
