// assetgen <diskDir> <resourceDir>: draws every picture and synthesises every sound.
// Deterministic: the same source gives the same bytes.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "registry.h"

namespace art {
std::vector<Family>& Families() {
  static std::vector<Family> all;
  return all;
}
}  // namespace art

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: assetgen <diskDir> <resourceDir>\n");
    return 2;
  }
  art::Output out{QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])};
  QDir().mkpath(out.diskDir);
  QDir().mkpath(out.resourceDir);
  for (const auto& f : art::Families()) f.generate(out);
  return 0;
}
