// Title records: the development rooms, the own titles and the rows of the sales ranking.
#pragma once

#include <array>

#include "state/capacities.h"
#include "state/value.h"

namespace hk {

struct DevRoom {
  IntField animTick, kind, source;
  IntField signFigure, gaugeFigure, reserved;
  IntField state, nearDoneHinted;
  IntField requiredPoints;
  RealField progressPoints;  // great units add thirds of a point
  IntField bugs;
  IntField fun, originality, music, graphics;
  IntField hwTargetFun, hwTargetOriginality, hwTargetMusic, hwTargetGraphics;
  IntField focusFun, focusOriginality, focusMusic, focusGraphics;
  IntField console, genre, content;
  IntField userTier, spare, phase, popularity;
  RealField capacity;
  IntField interviewed;
  std::array<IntField, 6> techUsed;  // capacity, graphics, bugs, music, fun, originality
  IntField broken, repairCountdown, adCount;
  std::array<IntField, 4> hwFlag;
  IntField spareB, spareC;
  bool operator==(const DevRoom&) const = default;
};

// The room markers sit in a table of their own (nine entries, rooms 1 and 2 used).
struct RoomMarker {
  IntField markerFigure, markerTick;
  bool operator==(const RoomMarker&) const = default;
};

struct OwnTitle {
  IntField fun, originality, music, graphics;
  RealField capacity;
  IntField spareA, bugs, userTier, demand, salesModel;
  IntField console, genre, content, reserved;
  IntField medium, popularity;
  TextField releaseDateText;
  IntField interviewed;
  RealField hitFactor;
  IntField adCount, state;
  TextField name;
  IntField price, sold, stock;
  IntField spareB, rankIndex, milestone;
  IntField spareC, releaseYear, recall, investigation;
  IntField hallOfFame, contestAward, kind, source, sequelNumber, hasSequel;
  TextField seriesName;
  std::array<IntField, kWeeklySalesSize> weeklySales;  // entry 0 is the current week
  bool operator==(const OwnTitle&) const = default;
};

struct RankingEntry {
  TextField name;
  IntField sales, maker, momentum, strength, console;
  IntField spare;
  bool operator==(const RankingEntry&) const = default;
};

}  // namespace hk
