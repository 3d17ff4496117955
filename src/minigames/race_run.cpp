// The race run. In the back straight the runners' positions change only inside the windows of
// the race pattern; in the home straight every post pushes or fades by the pattern's table, and
// the camera follows until it reaches the finish, then stands while the runners cross it.
#include "minigames/race_run.h"

#include <algorithm>
#include <array>

#include "ground/money.h"
#include "minigames/race_texts.h"
#include "state/game_state.h"

namespace hk {

namespace {

// Runs a race step by step after StartRace has settled the stakes and drawn the speeds. RaceStep
// moves the runners by the rules of the current view, advances the tick and switches from the
// start to the back straight and then the home straight, until all posts have finished. In the
// first two views a larger RunnerX is further ahead; in the home straight RunnerDistance counts
// down instead and the smaller value leads. The remaining functions read this state for the
// display and leave it unchanged.
constexpr int kBothPatterns = -1;

// Back straight: a post gains (or loses) speed / divisor per tick inside a window.
struct BackMove {
  int from, to, pattern, post;
  double divisor;  // negative: the post falls back
};
// Posts without a matching row keep their position. In pattern 0 a post 0 with speed 60 and
// divisor -5 loses 12 on each tick from 65 to 80.
constexpr BackMove kBackMoves[] = {
    {65, 80, 0, 0, -5},    {65, 80, 0, 4, -4},     {65, 80, 0, 7, 5},
    {110, 130, 0, 1, 4},   {110, 130, 0, 2, 3},    {110, 130, 0, 7, -4},
    {140, 180, 0, 3, 5},   {140, 180, 0, 4, 5},    {140, 180, 0, 6, -5},
    {65, 80, 1, 0, 5},     {65, 80, 1, 2, -4},     {65, 80, 1, 5, 5},    {65, 80, 1, 7, -3},
    {110, 130, 1, 0, -4},  {110, 130, 1, 3, -3},   {110, 130, 1, 7, 2.5},
    {140, 180, 1, 1, -7},  {140, 180, 1, 5, 7},    {140, 180, 1, 7, -7},
};

// Home straight: each post pushes (P) or fades (F) by speed / s.
struct HomeMove {
  char kind;
  double s;
};
// One row covers all eight posts, indexed by post, for both patterns or for a single one.
struct HomeWindow {
  int from, to, pattern;
  std::array<HomeMove, kRacePosts> posts;
};
// Gives the last windows no practical end, so posts still running after tick 361 have a row to
// follow.
constexpr int kOpenEnd = 1 << 30;
constexpr HomeWindow kHomeWindows[] = {
    {200, 230, kBothPatterns, {{{'P', 5}, {'P', 5}, {'P', 5}, {'P', 5}, {'P', 5}, {'P', 5}, {'P', 5}, {'P', 5}}}},
    {231, 260, 0, {{{'F', 7}, {'P', 9}, {'P', 9}, {'F', 9}, {'P', 8}, {'P', 9}, {'F', 9}, {'F', 10}}}},
    {231, 260, 1, {{{'P', 8}, {'F', 7}, {'P', 6}, {'P', 8}, {'F', 9}, {'F', 7}, {'P', 12}, {'F', 11}}}},
    {261, 290, 0, {{{'P', 9}, {'F', 7}, {'F', 9}, {'F', 6}, {'P', 9}, {'F', 8}, {'P', 10}, {'P', 9}}}},
    {261, 290, 1, {{{'F', 10}, {'P', 10}, {'F', 10}, {'P', 9}, {'F', 8}, {'P', 7}, {'F', 10}, {'P', 11}}}},
    {290, 330, kBothPatterns, {{{'P', 4}, {'P', 4}, {'P', 4}, {'P', 4}, {'P', 4}, {'P', 4}, {'P', 4}, {'P', 4}}}},
    {331, 360, 0, {{{'F', 8}, {'P', 11}, {'F', 7}, {'P', 10}, {'F', 7}, {'F', 7}, {'F', 6}, {'F', 9}}}},
    {331, 360, 1, {{{'P', 9}, {'P', 8}, {'P', 9}, {'P', 8}, {'F', 9}, {'F', 8}, {'F', 9}, {'F', 8}}}},
    {361, kOpenEnd, 0, {{{'F', 8}, {'P', 7}, {'P', 9}, {'F', 6}, {'P', 9}, {'P', 8}, {'F', 6}, {'P', 9}}}},
    {361, kOpenEnd, 1, {{{'P', 4}, {'F', 7}, {'P', 6}, {'F', 6}, {'F', 7}, {'P', 8}, {'P', 6}, {'F', 8}}}},
};

bool InWindow(int tick, int from, int to, int pattern, int racePattern) {
  // Both ends belong to the window.
  return tick >= from && tick <= to && (pattern == kBothPatterns || pattern == racePattern);
}

void DrawSpeeds(GameState& gs) {
  RaceTrack& r = gs.Race;
  for (int p = 0; p < kRacePosts; ++p) {
    double speed = gs.RaceHorse[r.Runner[p]].rating / 1.2;
    // One chance in twelve gives +6; failing that, a second draw gives +4 with one chance in
    // twelve, and otherwise the change is -2 to +3. A rating of 72 starts from 60 and ends at 66,
    // 64 or between 58 and 63. The branches use up one to three random numbers, so reordering them
    // changes every later draw.
    if (gs.run.rng.Draw(12) == 1) {
      speed += 6;
    } else if (gs.run.rng.Draw(12) != 2) {
      speed += static_cast<double>(gs.run.rng.Draw(6) - 2);
    } else {
      speed += 4;
    }
    r.RunnerSpeed[p] = speed;
    r.RunnerX[p] = 40;
  }
}

void MoveAtStart(RaceTrack& r) {
  // The fixed 7 keeps the field together, since speed counts by a third: speed 60 moves 27 per
  // tick.
  for (int p = 0; p < kRacePosts; ++p) r.RunnerX[p] += r.RunnerSpeed[p] / 3 + 7;
}

void MoveInBackStraight(RaceTrack& r) {
  for (const BackMove& m : kBackMoves)
    if (InWindow(r.RaceTick, m.from, m.to, m.pattern, r.RacePattern))
      r.RunnerX[m.post] += r.RunnerSpeed[m.post] / m.divisor;
}

void Finish(RaceTrack& r, int post) {
  // The first test lets each post in once, which keeps FinishOrder within its eight places; the
  // second turns away posts still short of the finish.
  if (r.RunnerFinished[post] || r.RunnerDistance[post] > kFinishDistance) return;
  r.RunnerFinished[post] = 1;
  r.FinishOrder[r.FinishedCount++] = post;
}

void MoveInHomeStraight(RaceTrack& r) {
  // Each runner covers 10 per tick besides its push or fade. While the camera scrolls it takes up
  // that 10, so the screen position shows only the gain; once it stands, the runners move by the
  // full amount.
  double cameraStep = 10;
  if (r.CameraScroll > kCameraStop) {
    r.CameraScroll -= 10;
    cameraStep = 0;
  }
  // Posts outside, windows inside: runners past the post in the same tick finish in post order.
  for (int p = 0; p < kRacePosts; ++p) {
    for (const HomeWindow& w : kHomeWindows) {
      if (!InWindow(r.RaceTick, w.from, w.to, w.pattern, r.RacePattern)) continue;
      // With speed 60, a push with s = 5 gains 12: the distance falls by 22, and RunnerX by 12
      // under a moving camera or 22 under a standing one. A fade with s = 10 gives 6: the distance
      // falls by 4 and RunnerX rises by 6 or falls by 4.
      const double gain = r.RunnerSpeed[p] / w.posts[p].s;
      if (w.posts[p].kind == 'P') {
        r.RunnerX[p] -= cameraStep + gain;
        r.RunnerDistance[p] -= 10 + gain;
      } else {
        r.RunnerX[p] += gain - cameraStep;
        r.RunnerDistance[p] -= 10 - gain;
      }
    }
    Finish(r, p);
  }
}

void EnterHomeStraight(RaceTrack& r) {
  r.RaceView = RaceViewKind::HomeStraight;
  // Taken before the loop, which overwrites RunnerX.
  r.LeaderX = *std::max_element(r.RunnerX.begin(), r.RunnerX.end());
  for (int p = 0; p < kRacePosts; ++p) {
    // The scale turns round here: the leader gets 0 and the others their gap behind it. With the
    // leader at 2000, a post at 1840 gets 100.
    r.RunnerDistance[p] = (r.LeaderX - r.RunnerX[p]) / 1.6;
    r.RunnerX[p] = r.RunnerDistance[p];
  }
  r.CameraScroll = kCameraStart;
}

}  // namespace

CommandResult StartRace(GameState& gs) {
  RaceTrack& r = gs.Race;
  // Refusing any other phase keeps a second start from settling the stakes again or redrawing the
  // speeds.
  if (r.phase != RacePhase::Betting) return CommandResult::Refused(kRaceTextNotStarted);
  // RaceFunds began as a copy of Money, so 900 against 1000 passes on -100.
  MoveMoneyOutsideProfits(gs, r.RaceFunds - gs.Money);  // the stakes are paid
  r.StakeButton = StakeButtonHeld::None;
  r.phase = RacePhase::Running;
  DrawSpeeds(gs);
  return CommandResult::Done();
}

RaceTickEvent RaceStep(GameState& gs) {
  RaceTrack& r = gs.Race;
  if (r.phase != RacePhase::Running) return RaceTickEvent::None;
  // Movement comes before the tick is advanced, so windows are tested against the old tick and a
  // new view makes its first move on the next step.
  switch (r.RaceView) {
    case RaceViewKind::Start: MoveAtStart(r); break;
    case RaceViewKind::BackStraight: MoveInBackStraight(r); break;
    case RaceViewKind::HomeStraight: MoveInHomeStraight(r); break;
  }
  for (int& frame : r.GallopFrame) frame ^= 1;
  if (r.FinishedCount >= kRacePosts) {
    r.phase = RacePhase::Results;
    r.ResultTick = 0;
    return RaceTickEvent::AllFinished;
  }
  ++r.RaceTick;
  if (r.RaceTick == kBackStraightTick) {
    // Drawn once per race and used by the tables of both straights.
    r.RacePattern = static_cast<int>(gs.run.rng.Draw(2));
    r.RaceView = RaceViewKind::BackStraight;
    return RaceTickEvent::ViewChanged;
  }
  if (r.RaceTick == kHomeStraightTick) {
    EnterHomeStraight(r);
    return RaceTickEvent::ViewChanged;
  }
  return RaceTickEvent::None;
}

double RunnerScreenX(const GameState& gs, int post) {
  const RaceTrack& r = gs.Race;
  switch (r.RaceView) {
    case RaceViewKind::Start: return r.RunnerX[post];
    case RaceViewKind::BackStraight:
      // The leader is pinned to a fixed place and the others stand to its right by their gap.
      return kBackStraightLeaderX + (*std::max_element(r.RunnerX.begin(), r.RunnerX.end()) - r.RunnerX[post]);
    case RaceViewKind::HomeStraight: return r.RunnerX[post] + kHomeStraightOffsetX;
  }
  return 0;
}

int StartLaneY(int post) { return kStartLaneY + kStartLaneStep * post; }

int64_t FinishPostX(const GameState& gs) { return -gs.Race.CameraScroll - 800; }

int BandOffset(const GameState& gs, int band, int width) {
  if (width <= 0 || band < 0 || band > 2) return 0;
  // Clamped so that the bands stand still until the back straight begins and the remainder is
  // never negative.
  const int ticks = std::max(0, gs.Race.RaceTick - kBackStraightTick);
  return static_cast<int>((static_cast<int64_t>(ticks) * kBandSpeeds[band]) % width);
}

std::vector<int> RunningOrder(const GameState& gs) {
  const RaceTrack& r = gs.Race;
  // Posts that have finished come first in crossing order, whatever their distance now, because
  // they keep moving after the finish.
  std::vector<int> order(r.FinishOrder.begin(), r.FinishOrder.begin() + r.FinishedCount);
  std::vector<int> running;
  for (int p = 0; p < kRacePosts; ++p)
    if (!r.RunnerFinished[p]) running.push_back(p);
  // The stable sort leaves level runners in post order. The comparison changes with the view
  // because ahead means a smaller distance in the home straight and a larger RunnerX before it.
  std::stable_sort(running.begin(), running.end(), [&r](int a, int b) {
    if (r.RaceView == RaceViewKind::HomeStraight) return r.RunnerDistance[a] < r.RunnerDistance[b];
    return r.RunnerX[a] > r.RunnerX[b];
  });
  order.insert(order.end(), running.begin(), running.end());
  return order;
}

bool LeadersShown(const GameState& gs) {
  const RaceTrack& r = gs.Race;
  if (r.phase != RacePhase::Running) return false;
  if (r.RaceView == RaceViewKind::BackStraight) return true;
  if (r.RaceView != RaceViewKind::HomeStraight) return false;
  // The largest distance belongs to the last runner, so the leaders stay on show until even that
  // one is closer than the limit.
  return *std::max_element(r.RunnerDistance.begin(), r.RunnerDistance.end()) >= kLeadersShownDistance;
}

}  // namespace hk
