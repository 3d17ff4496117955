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
// Counts are bounded (records_history.h; titles also by the save's own titles), every number is a
// decimal int64, and every index must point inside what was read; anything else and the whole
// file is ignored. The file is read line by line, and a line longer or with more fields than any
// record can have ends the reading, so a hostile companion costs at most one line of memory.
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
// The longest record is a title's: four fields and a sale for every week, each number at most
// 20 characters and its space.
inline constexpr size_t kMaxHistoryFields = 4 + static_cast<size_t>(kHistoryMaxWeeks);
inline constexpr size_t kMaxHistoryLineBytes = kMaxHistoryFields * 21;

// "dir/GameSave3.PK2" -> "dir/GameSave3.hist".
std::string HistoryPathFor(const std::string& savePath);
uint64_t SaveFingerprint(std::string_view saveBytes);

std::string HistoryText(const CompanyHistory& h, uint64_t saveFingerprint);
// The history when the text is whole, belongs to the save of this fingerprint and has at most
// `maxTitles` titles (the save's own titles).
std::optional<CompanyHistory> ParseHistory(std::string_view text, uint64_t saveFingerprint,
                                           int64_t maxTitles = kHistoryMaxTitles);

// Writes the save (as WriteSaveFile does) and then its companion, each through a temporary file.
// The result is the save's: a companion that could not be written is left as it was and, no
// longer matching the save, is ignored by the next load.
SaveResult WriteSaveWithHistory(const GameState& gs, const std::string& savePath);
// The companion of a save file whose bytes have this fingerprint and which holds `saveTitles`
// own titles, or an empty history when it is missing or does not fit (also when memory runs out
// while reading it: nothing is thrown).
CompanyHistory ReadHistoryFor(const std::string& savePath, uint64_t saveFingerprint, int64_t saveTitles);

}  // namespace hk
