// The arrival-time records ("how early in game time did a company first reach ..."), kept across
// games in the ranking file GameRank.PKS beside the program: reading it at start, writing it
// whenever a game beats a record, and the test-and-set the rules call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/records_arrival.h"

namespace hk {

struct GameState;
class UiPort;

inline constexpr const char* kRankingFileName = "GameRank.PKS";
inline constexpr const char* kRankingReadError = "ファイルの読み込みエラーが発生しました。";
inline constexpr const char* kRankingReadErrorTitle = "ファイル読み込みエラー";
inline constexpr const char* kRankingWriteError =
    "ファイルを閉じるときにエラーが発生しました。もう一度実行してください。";

enum class RankingReadResult { Read, Missing, Damaged };

// Fills `records` from the file's bytes. Damaged when anything is wrong with the bytes; then
// the records whose seven items all came before the damage are kept and the others are empty
// (flag -1), so the next write keeps what could be read.
RankingReadResult ParseRankingBytes(std::string_view bytes, ArrivalRecords& records);
std::string RankingFileBytes(const ArrivalRecords& records);

// Reads the file at `path` into gs.run.Arrivals (all flags -1 first). A missing file is a first
// start: no message, and the file is created when the first record is set. A damaged file gives
// the read-error message box and the game goes on with what was read.
RankingReadResult ReadRankingFile(GameState& gs, UiPort& ui, const std::string& path);
// Replaces the file only once the new one is complete, and syncs the folder so that the rename
// lasts too. False (and the message box) on error;
// the records in memory keep their values either way. Without a path (the simulator, which
// never read a file) the records live in memory only.
bool WriteRankingFile(GameState& gs, UiPort& ui);

// True when the current game date is strictly earlier than the record's, or the record is empty.
bool BeatsArrival(const ArrivalRecord& r, int64_t year, int64_t month, int64_t week);
// Today's date of the computer as year/month/day without leading zeros.
std::string TodayText();

// The test-and-set of a record at the current game date: when beaten, stores the company, the
// dates and writes the file. Returns whether the record was set; the caller shows its message.
bool RecordArrival(GameState& gs, UiPort& ui, Arrival which);
bool RecordArrival(GameState& gs, UiPort& ui, Arrival which, const std::string& today);

}  // namespace hk
