// The history companion of a save: GameSave<n>.hist (AutoSave.hist) beside GameSave<n>.PK2,
// written with the save and read with it. A missing, damaged or foreign companion is no error:
// the charts then begin at the load. The save file itself never changes for it.
//
// The format is UTF-8 text, one record a line, fields split by single spaces, LF line ends:
//   HarukazeHistory 1
//   save <16 hex digits: FNV-1a 64 of the save file's bytes; another save's companion is ignored>
//   weeks <count>
//   w <year> <month> <week> <money> <profit of the month so far> <of the year so far> <consoles> <base>...
//   titles <count>
//   t <own title index> <first week sold, an index into the weeks> <weeks> <sales>...
//   end
// Counts are bounded (records_history.h), every number is a decimal int64, and every index must
// point inside what was read; anything else and the whole file is ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/save_file.h"
#include "state/records_history.h"

namespace hk {

struct GameState;

inline constexpr size_t kMaxHistoryFileBytes = 64u * 1024 * 1024;

// "dir/GameSave3.PK2" -> "dir/GameSave3.hist".
std::string HistoryPathFor(const std::string& savePath);
uint64_t SaveFingerprint(std::string_view saveBytes);

std::string HistoryText(const CompanyHistory& h, uint64_t saveFingerprint);
// The history when the text is whole and belongs to the save of this fingerprint.
std::optional<CompanyHistory> ParseHistory(std::string_view text, uint64_t saveFingerprint);

// Writes the save (as WriteSaveFile does) and then its companion, each through a temporary file.
// The result is the save's: a companion that could not be written is left as it was and, no
// longer matching the save, is ignored by the next load.
SaveResult WriteSaveWithHistory(const GameState& gs, const std::string& savePath);
// The companion of a save file, or an empty history when it is missing or does not fit.
CompanyHistory ReadHistoryFor(const std::string& savePath);

}  // namespace hk
