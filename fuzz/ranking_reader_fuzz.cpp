// libFuzzer target: any bytes as the ranking file. Whatever the reader keeps, the next write must
// keep: the file written from the records reads back whole and writes the same bytes again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/ranking_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  hk::ArrivalRecords records{};
  hk::ParseRankingBytes(bytes, records);
  const std::string written = hk::RankingFileBytes(records);
  hk::ArrivalRecords again{};
  if (hk::ParseRankingBytes(written, again) != hk::RankingReadResult::Read || hk::RankingFileBytes(again) != written)
    __builtin_trap();
  for (const auto& r : records) hk::BeatsArrival(r, 1, 1, 1);
  return 0;
}
