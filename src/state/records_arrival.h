// The arrival-time records ("how early in game time did a company first reach ..."), kept across
// games in the ranking file.
#pragma once

#include <array>
#include <cstddef>

#include "state/value.h"

namespace hk {

struct ArrivalRecord {
  IntField flag = -1;  // -1: nobody has reached the goal yet
  TextField company, dateText, realDate;
  IntField year, month, week;
  bool operator==(const ArrivalRecord&) const = default;
};

// The six records in file order.
enum class Arrival { Sold250k = 0, Sold500k = 1, Sold1M = 2, OwnHardware = 3, GrandPrix = 4, FirstPlace = 5 };
inline constexpr size_t kArrivalRecordCount = 6;
using ArrivalRecords = std::array<ArrivalRecord, kArrivalRecordCount>;

}  // namespace hk
