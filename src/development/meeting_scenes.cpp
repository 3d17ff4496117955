#include "development/meeting_scenes.h"

#include <array>
#include <cstddef>

namespace hk {

namespace {

struct Scene {
  const char* caption;
  int picture;  // -1: by the advertising medium
};

const std::array<Scene, kMeetingScenarios> kScenes = {{
    {"企画会議中", 0},
    {"宣伝活動", -1},
    {"社員の応援", 10},
    {"ライセンス取得交渉", 2},
    {"α版完成企画会議", 0},
    {"β版完成企画会議", 0},
    {"重大なバグ", 11},
    {"専門誌の取材", 12},
    {"容量増量", 27},
    {"開発器材故障", 11},
    {"高度なプログラム成功！", 16},
    {"消費者団体", 15},
    {"消費者団体", 15},
    {"弁護士と運送会社に交渉", 12},
    {"弁護士と小売店に交渉", 12},
    {"ナゾプンテ！", 17},
    {"出版社と交渉", 2},
    {"高度なプログラム超成功！", 16},
}};

// Magazine, radio, television, cinema, internet, newspaper.
constexpr std::array<int, 6> kAdvertisingPictures = {6, 1, 8, 5, 9, 7};

}  // namespace

const char* MeetingCaption(int scenario) {
  return scenario >= 0 && scenario < kMeetingScenarios ? kScenes[static_cast<std::size_t>(scenario)].caption : "";
}

int MeetingPictureOf(int scenario, int adMedium) {
  if (scenario < 0 || scenario >= kMeetingScenarios) return 0;
  const int picture = kScenes[static_cast<std::size_t>(scenario)].picture;
  if (picture >= 0) return picture;
  return adMedium >= 0 && adMedium < static_cast<int>(kAdvertisingPictures.size())
             ? kAdvertisingPictures[static_cast<std::size_t>(adMedium)]
             : 0;
}

}  // namespace hk
