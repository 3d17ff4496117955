// harukaze-sim: runs the game's frames without any window, as fast as the machine allows.
//   harukaze-sim --seed N (--weeks N | --frames N) [--script FILE] [--do "WEEK VERB ARG..."]...
// The last line printed is: year=Y month=M week=W money=M frames=F (after digest=HEX with --digest)
#include <cstdio>
#include <memory>
#include <string>

#include "persistence/state_digest.h"
#include "sim/action_script.h"
#include "sim/sim_options.h"
#include "sim/sim_run.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"

int main(int argc, char** argv) {
  hk::SimOptions opt;
  std::string error;
  int exitCode = 2;
  if (!hk::ParseSimOptions(argc, argv, opt, error, exitCode)) {
    std::fprintf(exitCode == 0 ? stdout : stderr, "%s", error.c_str());
    return exitCode;
  }
  // Every script line is checked before the run starts.
  std::vector<hk::ScriptLine> script;
  if (!hk::LoadActionScript(opt, script, error)) {
    std::fprintf(stderr, "harukaze-sim: %s\n", error.c_str());
    return 2;
  }
  auto gs = std::make_unique<hk::GameState>();
  hk::ScriptedPort port;
  int rc = hk::RunSimulation(*gs, port, opt, stdout, std::move(script), stderr);
  if (opt.digest) std::printf("digest=%s\n", hk::DigestOf(*gs).Text().c_str());
  std::printf("year=%lld month=%lld week=%lld money=%lld frames=%lld\n", (long long)gs->Year.get(),
              (long long)gs->Month.get(), (long long)gs->Week.get(), (long long)gs->Money.get(),
              (long long)gs->run.FramesRun);
  return rc;
}
