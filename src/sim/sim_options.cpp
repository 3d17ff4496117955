// The simulator's command line, parsed with CLI11.
#include "sim/sim_options.h"

#include <CLI/CLI.hpp>

namespace hk {

// Options are declared first, then the exclusions between them, then one parse fills `opt`. CLI11
// writes only the options that were given, so the defaults in SimOptions stand for the rest.
bool ParseSimOptions(int argc, char** argv, SimOptions& opt, std::string& error, int& exitCode) {
  CLI::App app{"Runs the game's frames without any window, as fast as the machine allows.",
               "harukaze-sim"};
  // SimOptions has no field for years. The check on --years refuses negative numbers, so -1 still
  // means "not given" after the parse.
  int64_t years = -1;
  auto* seed = app.add_option("--seed", opt.seed, "seed of the game's generator")->check(CLI::NonNegativeNumber);
  auto* weeks = app.add_option("--weeks", opt.weeks, "game weeks to run (default 36)")->check(CLI::NonNegativeNumber);
  auto* yearsOpt = app.add_option("--years", years, "game years (48 weeks each) to run")->check(CLI::NonNegativeNumber);
  auto* frames = app.add_option("--frames", opt.frames, "unpaused frames to run")->check(CLI::NonNegativeNumber);
  // At most one of the three lengths may be given, so the conversion from years below cannot
  // overwrite a week count of the user's.
  weeks->excludes(yearsOpt)->excludes(frames);
  yearsOpt->excludes(frames);
  auto* newGame = app.add_option("--new-game", opt.newGameName, "company name of the new game")
      ->check([](const std::string& s) { return s.empty() ? std::string("needs a company name") : std::string(); });
  auto nonEmptyPath = [](const std::string& s) { return s.empty() ? std::string("needs a file path") : std::string(); };
  auto* load = app.add_option("--load", opt.loadPath, "start from this save file")->check(nonEmptyPath);
  app.add_option("--save", opt.savePath, "save the game here after the run")->check(nonEmptyPath);
  auto* replay = app.add_option("--replay", opt.replayPath, "run a replay file; exit 4 where the game parts from it")
                     ->check(CLI::ExistingFile);
  auto* autoplay = app.add_flag("--autoplay", opt.autoplay, "a scripted player runs the company");
  auto* report = app.add_flag("--report", opt.report, "one line per game year");
  auto* check = app.add_flag("--check", opt.check, "check the state after every week; exit 3 naming the first broken rule");
  app.add_flag("--digest", opt.digest,
               "print the digest of the game reached (with --load alone: of the save, no frame run)");
  auto* script =
      app.add_option("--script", opt.scriptPath, "action script: a `WEEK VERB ARG...` line each")->check(CLI::ExistingFile);
  // Each --do takes exactly one value, so the argument after it is read as an option again;
  // take_all keeps the lines of every --do in order.
  auto* doLines = app.add_option("--do", opt.doLines, "one action script line (repeatable; after the file's)")
                      ->allow_extra_args(false)
                      ->take_all();
  // A replay brings its own start, length and inputs, and checks the weeks itself.
  for (CLI::Option* o : {weeks, yearsOpt, frames, seed, newGame, load, autoplay, script, doLines, report, check})
    replay->excludes(o);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 throws for --help too, with exit code 0. Every real parse error becomes exit code 2,
    // and its message comes before the help text.
    exitCode = e.get_exit_code() == 0 ? 0 : 2;
    error = e.get_exit_code() == 0 ? app.help() : e.what() + std::string("\n") + app.help();
    return false;
  }
  // `--years 2` becomes 96 weeks.
  if (years >= 0) opt.weeks = years * 48;
  // Without a length the run gets 36 weeks, but with --digest it gets none, so the digest is that
  // of the start. With --frames given, weeks stays -1.
  if (opt.weeks < 0 && opt.frames < 0) opt.weeks = opt.digest ? 0 : 36;
  return true;
}

}  // namespace hk
