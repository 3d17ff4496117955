// Replays: a simulated game saved with its replay runs again headless to the save's digest, one
// small game per area; a replay with an input moved one frame parts at the week it was moved in;
// a game loaded from a save with a replay records on from it; damaged files are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

#include "persistence/replay_file.h"
#include "sim_process.h"

namespace hk {
namespace {

namespace fs = std::filesystem;
using test::RunSim;

// Runs the simulator with command lines and judges it by its exit status, its printed lines and
// the files it leaves. A game run with --save x.PK2 also leaves x.replay, which --replay plays
// again. The digest printed by the replay must equal the one printed after loading the save. The
// tests expect status 0 for a replay that matches, 4 for one that parts from its recording and 2
// for one that is refused.
std::string Contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Binary mode keeps the text byte for byte, and the stream closes before the function returns, so
// the simulator started next finds the whole file.
void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Returns the first line that begins with start; a match further along a line does not count. When
// there is none, the returned text names what was missing, so a failed comparison explains itself.
std::string LineStarting(const std::string& out, const std::string& start) {
  for (const std::string& l : test::Lines(out))
    if (l.rfind(start, 0) == 0) return l;
  return "(no " + start + " line)";
}

class Replay : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    // Tests within one process share the name, and TearDown empties it between them.
    dir_ = fs::temp_directory_path() / ("hk_replay_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string P(const std::string& name) const { return (dir_ / name).string(); }
  // The digest of a save as --load --digest prints it.
  std::string SaveDigest(const std::string& save) {
    std::string out;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_EQ(RunSim("--load " + save + " --digest", out), 0) << out;
    return LineStarting(out, "digest=");
  }
  fs::path dir_;
};

struct RecordedGame {
  const char* area;
  const char* before;  // a game played and saved to rich.PK2 first, or nullptr
  const char* run;     // the simulator's options of the recorded game
};

// For each area a game is played and saved, then replayed and saved again. Three things must
// agree: the replay's own verdict, the digest of the save, and the new recording, byte for byte.
TEST_F(Replay, EachAreasRecordedGameReplaysToItsSave) {
  const RecordedGame games[] = {
      {"first road", nullptr, "--seed 2 --weeks 30 --do \"0 hire 3\" --do \"0 seat 3 6\" --do \"1 plan 1 0 0\""},
      {"purchases and the bank", nullptr,
       "--seed 4 --weeks 6 --do \"0 hire 3\" --do \"0 licence 2\" --do \"0 borrow 3\" --do \"1 buy-pc 1\" "
       "--do \"2 buy-backup\""},
      {"tenants", nullptr,
       "--seed 4 --weeks 6 --do \"0 hire 3\" --do \"0 borrow 3\" --do \"0 rent 1 7\" --do \"1 plant\" "
       "--do \"2 rent 2 1\" --do \"3 hotspring\" --do \"4 rent 3 2\" --do \"5 recycle\""},
      {"own console", "--seed 15 --autoplay --years 6",
       "--load RICH --weeks 8 --do \"0 rent 3 8\" --do \"0 stop 2\" --do \"1 console-design 2 handheld cdrom\""},
      {"trade show and contest", nullptr, "--seed 7 --autoplay --weeks 52"},
      {"race and card games", nullptr,
       "--seed 5 --weeks 6 --do \"0 borrow 3\" --do \"0 rent 1 4\" --do \"1 coins\" --do \"1 poker 1 11001 1\" "
       "--do \"2 blackjack 1 17\" --do \"3 race-win 3 10000\" --do \"4 race-exacta 1 2 10000\""},
  };
  for (const RecordedGame& g : games) {
    SCOPED_TRACE(g.area);
    std::string played, replayed;
    // A game that needs a rich company first plays one and saves it, since its own options load
    // that file.
    if (g.before) {
      ASSERT_EQ(RunSim(std::string(g.before) + " --save " + P("rich.PK2"), played), 0) << played;
    }
    // The temporary folder is known only at run time, so the table says RICH where the path of the
    // save belongs.
    const std::string run = std::regex_replace(g.run, std::regex("RICH"), P("rich.PK2"));
    ASSERT_EQ(RunSim(run + " --save " + P("game.PK2"), played), 0) << played;
    // A refused action would still give a replay that matches, but the area would go untested.
    EXPECT_EQ(played.find("refused:"), std::string::npos) << played;
    ASSERT_TRUE(fs::exists(P("game.replay")));
    ASSERT_EQ(RunSim("--replay " + P("game.replay") + " --digest --save " + P("again.PK2"), replayed), 0) << replayed;
    EXPECT_NE(replayed.find("replay matches:"), std::string::npos) << replayed;
    EXPECT_EQ(LineStarting(replayed, "digest="), SaveDigest(P("game.PK2")));
    EXPECT_EQ(Contents(P("again.replay")), Contents(P("game.replay"))) << "the replayed game records itself alike";
  }
}

// Moves one recorded input by a single frame and expects the replay to name the week in which the
// two games part.
TEST_F(Replay, AnInputMovedOneFramePartsAtTheWeekItWasMovedIn) {
  std::string out;
  ASSERT_EQ(RunSim("--seed 2 --weeks 10 --do \"0 hire 3\" --do \"0 seat 3 6\" --do \"5 plan 1 0 0\" --save " +
                       P("game.PK2"),
                   out),
            0)
      << out;
  const std::string text = Contents(P("game.replay"));
  std::smatch m;
  // The line breaks in the pattern tie it to one whole record. The match points into text, so text
  // has to outlive m.
  ASSERT_TRUE(std::regex_search(text, m, std::regex("\ninput ([0-9]+) do plan 1 0 0\n"))) << text;
  const long long frame = std::stoll(m[1]);
  const long long weekFrames = 200;
  // The expected week below relies on this: from a week's first frame, a move by one frame stays
  // inside the same week.
  ASSERT_EQ(frame % weekFrames, 0) << "the action script acts at a week's first frame";
  Write(P("moved.replay"), std::regex_replace(text, std::regex("\ninput " + std::to_string(frame) + " do plan"),
                                              "\ninput " + std::to_string(frame + 1) + " do plan"));
  // RunSim returns the raw wait status, so the exit code has to be taken out with WEXITSTATUS;
  // comparing with 0 works without it.
  EXPECT_EQ(WEXITSTATUS(RunSim("--replay " + P("moved.replay"), out)), 4) << out;
  // The week that the frame after the input ends in.
  const std::string week = std::to_string(frame / weekFrames + 1);
  EXPECT_NE(out.find("replay parts at week " + week + " ("), std::string::npos) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("frame [0-9]+\\): [a-z]"))) << "names what differs: " << out;
  // The recording itself still replays.
  EXPECT_EQ(RunSim("--replay " + P("game.replay"), out), 0) << out;
}

TEST_F(Replay, AGameLoadedFromASaveRecordsOn) {
  std::string out;
  ASSERT_EQ(RunSim("--seed 3 --weeks 10 --do \"0 hire 3\" --save " + P("a.PK2"), out), 0) << out;
  // The order matters: the first pass needs a.replay, and the second deletes it. a.PK2 itself is
  // the same in both.
  for (bool withReplay : {true, false}) {
    SCOPED_TRACE(withReplay ? "the save's replay goes on" : "the save had no replay");
    if (!withReplay) fs::remove(P("a.replay"));
    ASSERT_EQ(RunSim("--seed 77 --load " + P("a.PK2") + " --weeks 6 --do \"2 seat 3 6\" --save " + P("b.PK2"), out), 0)
        << out;
    const std::string text = Contents(P("b.replay"));
    // With the old replay present, b.replay holds the first game's session as well as the loaded
    // one; without it, the recording starts at the load.
    EXPECT_EQ(text.find("session new ") != std::string::npos, withReplay) << text;
    EXPECT_NE(text.find("session load "), std::string::npos) << text;
    std::string replayed;
    ASSERT_EQ(RunSim("--replay " + P("b.replay") + " --digest", replayed), 0) << replayed;
    EXPECT_EQ(LineStarting(replayed, "digest="), SaveDigest(P("b.PK2")));
    // The first game's 10 weeks and the 6 played after loading make 16; without the old replay
    // only the 6 can be replayed.
    EXPECT_NE(replayed.find(withReplay ? "16 weeks" : "6 weeks"), std::string::npos) << replayed;
  }
}

TEST_F(Replay, ADamagedFileIsRefusedNamingItsLine) {
  std::string out;
  ASSERT_EQ(RunSim("--seed 2 --weeks 2 --save " + P("game.PK2"), out), 0) << out;
  const std::string good = Contents(P("game.replay"));
  // Each case spoils a good recording in one way, apart from the first, which is another text
  // altogether. "no end" cuts just after the line break before the end record, so the last
  // remaining line is whole. The unknown command goes in once, before the first week record.
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  } cases[] = {
      {"another file", "ハルカゼ創業記2\n", "line 1: not a replay file"},
      {"an unknown record", good + "dance 3\n", "no such record"},
      {"no end", good.substr(0, good.find("\nend ") + 1), "no end record"},
      {"a broken generator", std::regex_replace(good, std::regex("\ngenerator [0-9]+"), "\ngenerator x"),
       "a generator state that is none"},
      {"an unknown command", std::regex_replace(good, std::regex("\nweek "), "\ninput 5 do dance\nweek ", std::regex_constants::format_first_only),
       "unknown verb"},
  };
  // Even an undamaged replay is refused when the command line adds actions of its own.
  EXPECT_EQ(WEXITSTATUS(RunSim("--replay " + P("game.replay") + " --do \"0 hire 3\"", out)), 2)
      << "a replay brings its own inputs: " << out;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(P("bad.replay"), c.text);
    EXPECT_EQ(WEXITSTATUS(RunSim("--replay " + P("bad.replay"), out)), 2) << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
  }
}

}  // namespace
}  // namespace hk
