// Runs the simulator program for a test and collects what it prints (standard output and errors).
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace hk::test {

// The exit status as pclose reports it (0 for success); `out` receives everything printed.
inline int RunSim(const std::string& args, std::string& out) {
  out.clear();
  FILE* p = popen((std::string(HARUKAZE_SIM_PATH) + " " + args + " 2>&1").c_str(), "r");
  if (!p) return -1;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  return pclose(p);
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

}  // namespace hk::test
