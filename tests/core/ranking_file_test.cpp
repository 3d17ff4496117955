// The ranking file: a round trip in code page 932, a missing file on first start, damaged files,
// failed writes, and the game-date comparison that decides whether a record is beaten.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "persistence/ranking_file.h"
#include "ground/sjis.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

namespace fs = std::filesystem;

// Checks how arrival records travel between GameState and the ranking file on disk. Each test
// works in its own temporary folder, reads with ReadRankingFile and sets records with
// RecordArrival. RecordArrival takes no path, so the test must read first or set
// gs.run.RankingFilePath itself. Other tests skip the disk and pass bytes straight from
// RankingFileBytes to ParseRankingBytes. ScriptedPort logs the messages a player would see, so a
// test can demand exactly one message or none.
class RankingFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("harukaze_rank_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The folder name can repeat from one run to the next, and a leftover ranking file would turn
    // an expected Missing into Read.
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / kRankingFileName).string();
  }
  void TearDown() override { fs::remove_all(dir); }
  // Replaces the whole file. Binary mode keeps each CR LF as given, and the unnamed stream closes
  // at the end of the statement, so the bytes are on disk before the next read.
  void WriteBytes(const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  fs::path dir;
  std::string path;
  GameState gs;
  ScriptedPort ui;
};

TEST_F(RankingFile, AMissingFileIsAFirstStartAndTheFirstRecordCreatesIt) {
  EXPECT_EQ(ReadRankingFile(gs, ui, path), RankingReadResult::Missing);
  EXPECT_TRUE(ui.events.empty());
  // A flag of -1 marks a record that nobody has reached.
  for (const auto& r : gs.run.Arrivals) EXPECT_EQ(r.flag, -1);
  gs.CompanyName = "ハルカゼ・ＰＣ－凡人堂";
  gs.Year = 2;
  gs.Month = 5;
  gs.Week = 3;
  ASSERT_TRUE(RecordArrival(gs, ui, Arrival::Sold500k, "2026/3/9"));
  ASSERT_TRUE(fs::exists(path));
  // The finished file must not leave its temporary neighbour behind.
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  // A fresh state and port make sure that the values below come from the file and not from memory.
  GameState again;
  ScriptedPort ui2;
  ASSERT_EQ(ReadRankingFile(again, ui2, path), RankingReadResult::Read);
  const auto& r = again.run.Arrivals[1];
  EXPECT_EQ(r.flag, 1);
  EXPECT_EQ(r.company, "ハルカゼ・ＰＣ－凡人堂");
  EXPECT_EQ(r.dateText, "2年5月3週");
  EXPECT_EQ(r.realDate, "2026/3/9");
  EXPECT_EQ(r.year, 2);
  EXPECT_EQ(r.month, 5);
  EXPECT_EQ(r.week, 3);
  EXPECT_EQ(again.run.Arrivals[0].flag, -1);
  // The company is unset, which differs from an empty text: the file writes nothing between the
  // commas for it.
  EXPECT_FALSE(again.run.Arrivals[0].company.isSet());
  EXPECT_EQ(again.run.Arrivals, gs.run.Arrivals);
}

TEST_F(RankingFile, TheFileIsSevenLinesOfSixItemsInCodePage932) {
  ArrivalRecords recs{};
  recs[5].flag = 1;
  recs[5].company = "A\"B";  // a quote can never end the item early
  recs[5].dateText = "1年4月1週";
  recs[5].realDate = "2026/12/14";
  recs[5].year = 1;
  recs[5].month = 4;
  recs[5].week = 1;
  const std::string bytes = RankingFileBytes(recs);
  std::string utf8;
  ASSERT_TRUE(Cp932ToUtf8(bytes, utf8));
  EXPECT_EQ(utf8,
            "-1,-1,-1,-1,-1,1\r\n,,,,,\"A＂B\"\r\n,,,,,\"1年4月1週\"\r\n,,,,,\"2026/12/14\"\r\n"
            ",,,,,1\r\n,,,,,4\r\n,,,,,1\r\n");
  ArrivalRecords back{};
  ASSERT_EQ(ParseRankingBytes(bytes, back), RankingReadResult::Read);
  EXPECT_EQ(back[5].company, "A＂B");
}

// Six set records that differ only in the company, 社0 to 社5, so a record restored to the wrong
// place shows up.
ArrivalRecords SixRecords() {
  ArrivalRecords good{};
  for (size_t j = 0; j < good.size(); ++j) {
    auto& r = good[j];
    r.flag = 1;
    r.company = "社" + std::to_string(j);
    r.dateText = "1年4月1週";
    r.realDate = "2026/1/1";
    r.year = 1;
    r.month = 4;
    r.week = 1;
  }
  return good;
}

// Items run line by line, so a record is read whole only once the last line holds its item.
TEST_F(RankingFile, ADamagedFileGivesTheTitledMessageAndKeepsTheRecordsReadWholeBeforeIt) {
  const ArrivalRecords good = SixRecords();
  const std::string full = RankingFileBytes(good);
  // Everything after the flag line, so that a bad first line can be put before data that is
  // otherwise intact.
  const std::string rest = full.substr(full.find("\r\n") + 2);
  // Start of the last line. The file ends in CR LF at size - 2, so searching back from size - 3
  // skips that one and finds the line end before it; adding 2 steps past it.
  const size_t lastLine = full.rfind("\r\n", full.size() - 3) + 2;
  struct Case {
    std::string bytes;
    size_t kept;  // records 0..kept-1 survive
  };
  // Each kept count follows from the last line, which holds the weeks. Cut to "1,1,1" it completes
  // records 0 to 2. With a bad fifth item, records 0 to 3 stay and record 5 is lost although its
  // own item is good, because reading stops at the bad one.
  const Case cases[] = {
      {"", 0},
      {full.substr(0, full.size() / 2), 0},                // cut in the middle
      {"1,1,1,1,1\r\n" + rest, 0},                       // five items
      {"2,1,1,1,1,1\r\n" + rest, 0},                     // flag outside -1/1
      {"\"x\",1,1,1,1,1\r\n" + rest, 0},
      {std::string("\x81\xff\x00\x85,,,\r\n", 8), 0},
      {std::string(100'000, 'A'), 0},
      {full.substr(0, lastLine + 5), 3},                   // cut after the third record: "1,1,1"
      {full.substr(0, lastLine + 6), 3},                   // ... and its comma
      {full.substr(0, full.size() - 2), 6},                // only the last line end is missing
      {full.substr(0, lastLine) + "1,1,1,1,x,1\r\n", 4},  // a bad fifth item
  };
  // All cases share gs on purpose: a read must also clear what the read before it left. The case
  // that keeps six records is followed by one that keeps four, so records 4 and 5 have to
  // disappear.
  for (const auto& c : cases) {
    WriteBytes(c.bytes);
    ScriptedPort port;
    EXPECT_EQ(ReadRankingFile(gs, port, path), RankingReadResult::Damaged) << c.bytes.size();
    ASSERT_EQ(port.EventsOfKind("message").size(), 1u);
    EXPECT_EQ(port.events[0].text, "ファイルの読み込みエラーが発生しました。");
    EXPECT_EQ(port.events[0].caption, "ファイル読み込みエラー");
    for (size_t j = 0; j < good.size(); ++j)
      EXPECT_EQ(gs.run.Arrivals[j], j < c.kept ? good[j] : ArrivalRecord{}) << c.bytes.size() << " record " << j;
  }
  WriteBytes(full);
  EXPECT_EQ(ReadRankingFile(gs, ui, path), RankingReadResult::Read);
  EXPECT_EQ(gs.run.Arrivals, good);
  EXPECT_TRUE(ui.events.empty());
}

// Here each line is well formed and only two records are unusable, one without a week and one with
// month 13. The result is still Damaged, but reading does not stop there: records 2, 3 and 5
// survive.
TEST_F(RankingFile, ASetRecordWithoutItsDateIsNotKept) {
  ArrivalRecords recs = SixRecords();
  recs[1].week.unset();
  recs[4].month = 13;
  WriteBytes(RankingFileBytes(recs));
  EXPECT_EQ(ReadRankingFile(gs, ui, path), RankingReadResult::Damaged);
  for (size_t j = 0; j < recs.size(); ++j)
    EXPECT_EQ(gs.run.Arrivals[j], j == 1 || j == 4 ? ArrivalRecord{} : recs[j]) << j;
}

TEST_F(RankingFile, ARecordSetAfterADamagedReadKeepsTheRecordsThatWereRead) {
  const ArrivalRecords good = SixRecords();
  const std::string full = RankingFileBytes(good);
  const size_t lastLine = full.rfind("\r\n", full.size() - 3) + 2;
  WriteBytes(full.substr(0, lastLine + 5));  // cut after the third record
  ASSERT_EQ(ReadRankingFile(gs, ui, path), RankingReadResult::Damaged);
  gs.CompanyName = "新社";
  gs.Year = 1;
  gs.Month = 3;
  gs.Week = 2;
  // The write saves the whole table from memory. Had the damaged read dropped records 0 to 2, this
  // call would erase them from the file for good.
  ASSERT_TRUE(RecordArrival(gs, ui, Arrival::GrandPrix, "2026/2/2"));

  GameState later;
  ScriptedPort port;
  // The rewritten file is complete again, so it reads as Read and not as Damaged.
  ASSERT_EQ(ReadRankingFile(later, port, path), RankingReadResult::Read);
  for (size_t j = 0; j < 3; ++j) EXPECT_EQ(later.run.Arrivals[j], good[j]) << j;
  EXPECT_EQ(later.run.Arrivals[3], ArrivalRecord{});
  EXPECT_EQ(later.run.Arrivals[4].company, "新社");
  EXPECT_EQ(later.run.Arrivals[5], ArrivalRecord{});
}

TEST(RankingBytes, EveryCutAndEveryChangedByteKeepsARecordWholeOrNotAtAll) {
  ArrivalRecords recs{};
  recs[2].flag = 1;
  recs[2].company = "ハルカゼ";
  recs[2].dateText = "3年12月4週";
  recs[2].realDate = "2026/12/14";
  recs[2].year = 3;
  recs[2].month = 12;
  recs[2].week = 4;
  const std::string good = RankingFileBytes(recs);
  // A damaged file keeps only records as they were written, never one changed by the damage.
  auto check = [&recs](const std::string& bytes) {
    ArrivalRecords out{};
    // Only damaged results are compared. Some changes still give a good file, for instance 0x2c
    // written over a comma, which changes nothing.
    if (ParseRankingBytes(bytes, out) == RankingReadResult::Damaged) {
      // ASSERT_TRUE returns from the lambda alone, which works because the lambda returns void;
      // the loops below go on with the next byte.
      for (size_t j = 0; j < out.size(); ++j) ASSERT_TRUE(out[j] == recs[j] || out[j] == ArrivalRecord{}) << j;
    }
  };
  // Runs from the empty file to one that lacks only its last byte; the complete file is left out
  // because it reads well.
  for (size_t n = 0; n < good.size(); ++n) {
    ArrivalRecords out{};
    // A cut file lacks at least the last line end: never a good read.
    EXPECT_EQ(ParseRankingBytes(good.substr(0, n), out), RankingReadResult::Damaged) << n;
  }
  // Puts values that matter to the grammar or the encoding at each position in turn: a null byte,
  // a quote, a comma, a line feed, and two bytes above the ASCII range.
  for (size_t i = 0; i < good.size(); ++i)
    for (int v : {0x00, 0x22, 0x2c, 0x0a, 0x81, 0xff}) {
      std::string bad = good;
      bad[i] = static_cast<char>(v);
      check(bad);
    }
}

TEST_F(RankingFile, AFailedWriteKeepsTheRecordsInMemoryAndSaysSo) {
  // The parent folder does not exist, so the file cannot be created there.
  gs.run.RankingFilePath = (dir / "no_such_folder" / kRankingFileName).string();
  gs.CompanyName = "社";
  gs.Year = 1;
  gs.Month = 4;
  gs.Week = 1;
  // The result says that the record was taken, not that it was saved, so it stays true when the
  // write fails.
  EXPECT_TRUE(RecordArrival(gs, ui, Arrival::GrandPrix, "2026/1/1"));
  EXPECT_EQ(gs.run.Arrivals[4].flag, 1);
  ASSERT_EQ(ui.EventsOfKind("message").size(), 1u);
  EXPECT_EQ(ui.events[0].text, "ファイルを閉じるときにエラーが発生しました。もう一度実行してください。");
  EXPECT_EQ(ui.events[0].caption, "") << "no caption of the game's own";
}

// Compares year, then month, then week. Stored 3/1/1 against now 2/12/4 is beaten on the year
// alone, although the month and week are later. An equal date leaves the record with its holder.
TEST(ArrivalDates, OnlyAStrictlyEarlierGameDateBeatsARecord) {
  struct Case {
    int64_t ry, rm, rw;  // stored
    int64_t y, m, w;     // now
    bool beats;
  } cases[] = {
      {2, 5, 4, 2, 5, 3, true},    // a week earlier
      {2, 5, 3, 2, 5, 3, false},   // the same date
      {2, 5, 3, 2, 5, 4, false},   // later
      {3, 1, 1, 2, 12, 4, true},   // year compared first
      {2, 12, 4, 3, 1, 1, false},
      {2, 6, 1, 2, 5, 4, true},    // month before week
      {2, 5, 1, 2, 6, 1, false},
  };
  for (const auto& c : cases) {
    ArrivalRecord r;
    r.flag = 1;
    r.year = c.ry;
    r.month = c.rm;
    r.week = c.rw;
    EXPECT_EQ(BeatsArrival(r, c.y, c.m, c.w), c.beats) << c.ry << "/" << c.rm << "/" << c.rw;
  }
  // An unset record has no date to compare, so even year 99 beats it.
  EXPECT_TRUE(BeatsArrival(ArrivalRecord{}, 99, 12, 4));  // nobody has reached it yet
}

}  // namespace
}  // namespace hk
