// assetgen <diskDir> <resourceDir>: draws every picture and synthesises every sound.
// Deterministic: the same source gives the same bytes. After all families ran, the
// resource folder is listed into art.qrc (prefix /art) for the resource compiler.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "registry.h"

namespace art {
std::vector<Family>& Families() {
  static std::vector<Family> all;
  return all;
}
}  // namespace art

namespace {

// Every file under dir except the qrc itself and the desktop icons, relative, sorted so the qrc is stable.
QStringList ResourceFiles(const QString& dir) {
  QStringList files;
  QDir base(QDir(dir).absolutePath());
  QDirIterator it(base.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QString rel = base.relativeFilePath(it.next());
    // The desktop icons are installed beside the program, not compiled into it.
    if (rel != "art.qrc" && !rel.startsWith("desktop/")) files << rel;
  }
  files.sort();
  return files;
}

bool WriteQrc(const QString& dir) {
  QByteArray xml = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/art\">\n";
  for (const QString& f : ResourceFiles(dir)) xml += "  <file>" + f.toUtf8() + "</file>\n";
  xml += "</qresource>\n</RCC>\n";
  QFile out(dir + "/art.qrc");
  return out.open(QIODevice::WriteOnly) && out.write(xml) == xml.size();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: assetgen <diskDir> <resourceDir>\n");
    return 2;
  }
  art::Output out{QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])};
  QDir().mkpath(out.diskDir);
  // The resource folder belongs to the generator alone: start it empty so a picture
  // that is no longer drawn does not linger in the program.
  QDir(out.resourceDir).removeRecursively();
  QDir().mkpath(out.resourceDir);
  for (const auto& f : art::Families()) f.generate(out);
  if (!WriteQrc(out.resourceDir)) {
    std::fprintf(stderr, "assetgen: cannot write %s/art.qrc\n", qPrintable(out.resourceDir));
    return 1;
  }
  return 0;
}
