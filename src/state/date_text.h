// The game's two ways of writing a date: on a title (year and month) and in the save-slot list
// (year, month and week). The year is the year of play.
#pragma once

#include <cstdint>
#include <string>

namespace hk {

inline std::string TitleDateText(int64_t year, int64_t month) {
  return std::to_string(year) + "年" + std::to_string(month) + "月";
}

inline std::string SlotDateText(int64_t year, int64_t month, int64_t week) {
  return TitleDateText(year, month) + std::to_string(week) + "週";
}

}  // namespace hk
