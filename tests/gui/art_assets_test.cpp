// The generated pictures and sounds reach the program: window pictures are compiled in under
// ":/art/" with the names and sizes the windows use, and the files loaded from disk lie
// beside the executable.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

namespace {

// Pads a number to two decimal digits, as the numbered resource names need: 7 gives "07" and 12
// gives "12".
QString Nn(int n) { return QString("%1").arg(n, 2, 10, QChar('0')); }

// Pictures that must all have one size; the text names the group when a picture is missing.
struct Group {
  const char* what;
  QStringList paths;
  QSize size;
};

std::vector<Group> ResourceGroups() {
  Group toolbar{"tool-bar buttons", {}, {27, 27}}, icon{"icon frames", {}, {32, 32}};
  Group consoles{"consoles", {}, {96, 64}}, meeting{"meeting pictures", {}, {200, 120}}, award{"awards", {}, {32, 32}};
  // Sixteen buttons in three looks give 48 paths; the three grey pictures below bring the group to
  // 51.
  for (int n = 0; n < 16; ++n)
    for (const char* look : {"normal", "pressed", "hover"}) toolbar.paths << ":/art/toolbar/b" + Nn(n) + "_" + look + ".png";
  // These numbers are not padded: g0_grey, g1_grey and g2_grey.
  for (int k = 0; k < 3; ++k) toolbar.paths << QString(":/art/toolbar/g%1_grey.png").arg(k);
  for (int n = 0; n < 15; ++n) icon.paths << ":/art/icon/face" + Nn(n) + ".png";
  for (int n = 0; n < 15; ++n) consoles.paths << ":/art/consoles/hard" + Nn(n) + ".png";
  for (int n = 0; n < 28; ++n) meeting.paths << ":/art/meeting/form" + Nn(n) + ".png";
  for (int n = 0; n < 6; ++n) award.paths << QString(":/art/award/tf%1.png").arg(n);
  Group presidents{"negotiation presidents", {":/art/negotiation/president_rival.png", ":/art/negotiation/president_own.png"},
                   {68, 68}};
  Group pointers{"help and link pointers",
                 {":/art/help/topic_move.png", ":/art/help/topic_down.png", ":/art/help/link_hand.png",
                  ":/art/help/link_down.png"},
                 {16, 16}};
  return {toolbar, icon, consoles, meeting, award, presidents, pointers};
}

TEST(ArtAssets, WindowPicturesAreCompiledInWithTheirSizes) {
  for (const Group& g : ResourceGroups())
    for (const QString& path : g.paths) {
      // QImage reports a missing or unreadable picture by being null, not by an error. The
      // assertion on that ends the whole test, so later groups are not looked at after the first
      // missing picture.
      QImage img(path);
      ASSERT_FALSE(img.isNull()) << g.what << ": " << path.toStdString();
      EXPECT_EQ(img.size(), g.size) << path.toStdString();
    }
}

TEST(ArtAssets, PressedAndHoverButtonsDifferFromNormal) {
  // QImage compares the picture content, so a look that is only a copy of the normal one under
  // another name fails here.
  for (int n = 0; n < 16; ++n) {
    QImage normal(":/art/toolbar/b" + Nn(n) + "_normal.png");
    EXPECT_NE(normal, QImage(":/art/toolbar/b" + Nn(n) + "_pressed.png")) << n;
    EXPECT_NE(normal, QImage(":/art/toolbar/b" + Nn(n) + "_hover.png")) << n;
  }
}

TEST(ArtAssets, DiskFilesLieBesideTheProgram) {
  // Paths start from the executable's folder, not the working directory, so the test can be
  // started from anywhere.
  const QString dir = QCoreApplication::applicationDirPath();
  for (const char* name : {"/Graphic/Title.bmp", "/Graphic/Kabe.bmp"}) EXPECT_FALSE(QImage(dir + name).isNull()) << name;
  // The portraits count from 1 without padding, and the frame number stands before the extension:
  // Human7.bmp, Human7.1.bmp and Human7.2.bmp.
  for (int n = 1; n <= 10; ++n) {
    const QString base = dir + QString("/Graphic/Human/Human%1").arg(n);
    QImage closed(base + ".bmp"), half(base + ".1.bmp"), open(base + ".2.bmp");
    // The sizes are asserted before the frames are compared, since a missing frame would also
    // count as different from a loaded one.
    ASSERT_EQ(closed.size(), QSize(68, 68)) << n;
    ASSERT_EQ(half.size(), QSize(68, 68)) << n;
    ASSERT_EQ(open.size(), QSize(68, 68)) << n;
    EXPECT_NE(closed, half) << n;  // the talking frames really move the mouth
    EXPECT_NE(half, open) << n;
  }
  for (const char* name : {"Gold", "Up", "Fire", "Bakuhatu"}) {
    QFile wav(dir + "/Sound/" + name + ".wav");
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly)) << name;
    // Of the bytes read only the first 16 are checked: "RIFF" at 0, then the size field at 4 to 7,
    // which varies and is skipped, then "WAVEfmt " at 8 to 15.
    QByteArray head = wav.read(44);
    EXPECT_TRUE(head.startsWith("RIFF") && head.mid(8, 8) == "WAVEfmt ") << name;
  }
}

}  // namespace
