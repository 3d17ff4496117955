// harukaze-sim: runs the game's frames without any window, as fast as the machine allows.
//   harukaze-sim --seed N (--weeks N | --frames N)
// The last line printed is: year=Y month=M week=W money=M frames=F
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/main_loop.h"
#include "sim/sim_options.h"
#include "sim/sim_run.h"
#include "state/game_state.h"
#include "ui/scripted_port.h"

int main(int argc, char** argv) {
  hk::SimOptions opt;
  std::string error;
  if (!hk::ParseSimOptions(argc, argv, opt, error)) {
    std::fprintf(stderr, "harukaze-sim: %s\n%s", error.c_str(), hk::SimUsage());
    return 2;
  }
  auto gs = std::make_unique<hk::GameState>();
  hk::ScriptedPort port;
  int rc = hk::RunSimulation(*gs, port, opt, stdout);
  std::printf("year=%lld month=%lld week=%lld money=%lld frames=%lld\n", (long long)gs->Year.get(),
              (long long)gs->Month.get(), (long long)gs->Week.get(), (long long)gs->Money.get(),
              (long long)gs->run.FramesRun);
  return rc;
}
