#include "sim/sim_options.h"

#include <cstdlib>
#include <cstring>

namespace hk {

namespace {
bool ParseCount(const char* s, int64_t& out) {
  char* end = nullptr;
  long long v = std::strtoll(s, &end, 10);
  if (end == s || *end != '\0' || v < 0) return false;
  out = v;
  return true;
}
}  // namespace

const char* SimUsage() {
  return "usage: harukaze-sim [--seed N] [--weeks N | --years N | --frames N] [--new-game NAME]\n"
         "                    [--autoplay] [--report] [--load PATH] [--save PATH]\n";
}

bool ParseSimOptions(int argc, char** argv, SimOptions& opt, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&](int64_t& out) {
      if (i + 1 >= argc || !ParseCount(argv[++i], out)) {
        error = "bad value for " + a;
        return false;
      }
      return true;
    };
    int64_t v = 0;
    if (a == "--seed") {
      if (!next(v)) return false;
      opt.seed = static_cast<uint64_t>(v);
    } else if (a == "--weeks") {
      if (!next(opt.weeks)) return false;
    } else if (a == "--frames") {
      if (!next(opt.frames)) return false;
    } else if (a == "--autoplay") {
      opt.autoplay = true;
    } else if (a == "--report") {
      opt.report = true;
    } else if (a == "--years") {
      if (!next(v)) return false;
      opt.weeks = v * 48;
    } else if (a == "--new-game") {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        error = "--new-game needs a company name";
        return false;
      }
      opt.newGameName = argv[++i];
    } else if (a == "--load" || a == "--save") {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        error = a + " needs a file path";
        return false;
      }
      (a == "--load" ? opt.loadPath : opt.savePath) = argv[++i];
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  if (opt.weeks < 0 && opt.frames < 0) opt.weeks = 36;
  return true;
}

}  // namespace hk
