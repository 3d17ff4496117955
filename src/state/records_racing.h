// The race track's race card, stakes and race run: one record in the game state, cleared with it
// and never saved. Posts are 0..7 inside the program and shown as 1..8.
#pragma once

#include <array>
#include <cstdint>

namespace hk {

inline constexpr int kRacePosts = 8;
inline constexpr int kExactaRows = kRacePosts - 1;  // the seven second posts of one first post

// Where a visit to the track stands; the window's buttons and timers follow it.
enum class RacePhase { Closed, Betting, Running, Results, Payout };

// Which stake panel is shown (BetMode).
enum class BetPanel { Win = 0, Exacta = 1 };

// The stake button being held (StakeButton).
enum class StakeButtonHeld { None = 0, Plus = 1, Minus = 2 };

// The part of the track the camera shows (RaceView).
enum class RaceViewKind { Start = 0, BackStraight = 1, HomeStraight = 2 };

struct RaceTrack {
  RacePhase phase = RacePhase::Closed;

  // Race card.
  std::array<int64_t, kRacePosts> Runner{};        // row of the horse in each post
  std::array<int64_t, kRacePosts> RunnerJockey{};  // row of its jockey
  std::array<std::array<int64_t, 3>, kRacePosts> PredictScore{}, PredictRank{};  // [post][tipster]
  std::array<int, kRacePosts> WeightChange{};      // shown beside the weight only (-8..+8 kg)
  // Odds are kept in whole tenths (2.1 is 21) so that every return is an exact number of yen.
  std::array<int64_t, kRacePosts> WinOdds{};
  std::array<std::array<int64_t, kRacePosts>, kExactaRows> ExactaOdds{};  // [row][first], rounded

  // Stakes (yen).
  int64_t RaceFunds = 0;
  std::array<int64_t, kRacePosts> WinStake{};
  std::array<std::array<int64_t, kRacePosts>, kRacePosts> ExactaStake{};  // [first][second]
  BetPanel BetMode = BetPanel::Win;
  int ExactaFirst = 0;
  StakeButtonHeld StakeButton = StakeButtonHeld::None;
  int StakeRow = 0;  // 0..7 win rows, 8..14 exacta rows

  // Race run.
  std::array<double, kRacePosts> RunnerSpeed{}, RunnerX{}, RunnerDistance{};
  std::array<int, kRacePosts> RunnerFinished{}, FinishOrder{}, GallopFrame{};
  int FinishedCount = 0;
  int RaceTick = 0;
  RaceViewKind RaceView = RaceViewKind::Start;
  int RacePattern = 0;
  int64_t CameraScroll = 0;
  double LeaderX = 0;
  int ResultTick = 0;

  bool operator==(const RaceTrack&) const = default;
};

}  // namespace hk
