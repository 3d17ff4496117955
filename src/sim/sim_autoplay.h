// The simulator's scripted player: what a player does between frames, kept simple enough to
// let the economy run for decades: the founding employee, a hire each April while the company
// can afford it (up to eight), the yearly renewal keeping whom the funds cover, and titles for
// children planned in both rooms with the staff seated at their desks and the meetings answered
// by a fixed policy (a genre that pairs well with the content while the funds allow); sequels
// of hall-of-fame titles, and advertising for titles past alpha while the funds allow; the
// licences and PCs those titles need, the production power they need, and a loan when a payroll
// would otherwise ruin the company, all through the windows' commands; staff levelled up as soon
// as they can be, and the best-paid employee let go when the funds no longer cover a month of
// salaries (never the last one); its games in development shown at every trade show it can afford.
// From September it keeps the worst-game fine in its funds while a weak title of the year competes;
// once rich, it rents tenant floors and uses them (sim_tenants.h), and builds its own console
// (sim_console.h). It defends employees a rival tries to lure away (sim_headhunt.h).
// Other windows are answered by the ScriptedPort.
#pragma once

#include <cstdint>

namespace hk {

struct GameState;
class ScriptedPort;

class Autoplay {
 public:
  // Right after the new game, before the first frame.
  void Start(GameState& gs, ScriptedPort& ui);
  // Only the alpha and beta meetings and the trade show answered by the fixed policy (for a run
  // driven by a script): every game in development is exhibited while the funds allow.
  void AnswerMeetings(ScriptedPort& ui);
  // Runs between two frames, like a command of the player.
  void BetweenFrames(GameState& gs, ScriptedPort& ui);

  static constexpr int64_t kMaxEmployees = 8;
  // Titles are made for primary-school children: fewer development points than for all ages, and
  // a genre that pairs well with the content earns fun (a weak title risks the worst-game fine).
  static constexpr int kPlannedTier = 1;
  // Production is raised until a run presses this many copies.
  static constexpr int64_t kProductionRun = 20000;
  // A hire's contract fee may take at most this share of the funds.
  static constexpr int64_t kFeeShareOfFunds = 4;
  // Level-ups only while next year's contract fees take at most this share of the funds.
  static constexpr int64_t kLevelUpFeeShare = 20;
  // A title is planned only when the funds keep this much beyond its cost.
  static constexpr int64_t kPlanReserve = 20000000;

  static constexpr int64_t kCampaignsPerTitle = 2;

  // Titles that reached completion so far (the report counts them per year), campaigns run.
  int64_t titlesCompleted = 0;
  int64_t campaigns = 0;

 private:
  void PlanTitles(GameState& gs, ScriptedPort& ui);
  void AdvertiseTitles(GameState& gs, ScriptedPort& ui);
  void SeatStaff(GameState& gs);
  void LevelUpStaff(GameState& gs, ScriptedPort& ui);
  void CutPayroll(GameState& gs, ScriptedPort& ui);
  int64_t lastHireYear_ = 0;
};

}  // namespace hk
