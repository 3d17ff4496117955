// The magazine's cross review of a title just shipped: four reviewers' scores and comments, the
// slot-machine timeline of the review window, the secretary's summary and the hall of fame.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hk {

struct GameState;
class UiPort;
class Rng;

inline constexpr int kReviewers = 4;
inline constexpr int kHallOfFameScore = 32;
inline constexpr int kReviewTotalTick = 90;

// (fun + originality + graphics + music) x hit factor x (appeal / 10 + 0.7) of the own title.
double ReviewBase(const GameState& gs, int title);
// One reviewer's score 1..10 for a base and the title's hit factor.
int ReviewScore(Rng& rng, double base, double hitFactor);
// The mark beside a reviewer for a score: 1..5, or 0 for a 9 (the plain mark stays).
int BandMark(int score);
// A comment drawn from the score's band, with genre, content and company names filled in.
std::string ReviewComment(GameState& gs, int score, int title);
// Every comment of every band as it would read for the title (the window sizes its panels by them).
std::vector<std::string> EveryReviewComment(const GameState& gs, int title);

// The review window's own state for one opening.
struct ReviewSession {
  int title = 0;
  int tick = 0;  // ReviewTick
  int turn = 0;  // ReviewTurn
  std::array<int, kReviewers> scores{};
  std::array<int, kReviewers> faces{};  // expression shown, 1..10 (0 none yet)
  std::array<int, kReviewers> marks{};  // -1 hidden, 0 plain, 1..5 band
  std::array<std::string, kReviewers> comments;
  bool closeEnabled = false;
  int Total() const { return scores[0] + scores[1] + scores[2] + scores[3]; }
};

// Opening the window: the counters start at 0 and no mark shows.
ReviewSession StartReview(GameState& gs, int title);
// One 100 ms step. The step counter moves on before the total is announced, so a timer that fires
// again while the summary's windows are open finds the work done.
void ReviewStep(GameState& gs, UiPort& ui, ReviewSession& s);
// The secretary's summary of the total (hall-of-fame window included) and the close button.
void AnnounceReviewTotal(GameState& gs, UiPort& ui, ReviewSession& s);
// The whole review without waiting, as a player who only watches.
ReviewSession RunWholeReview(GameState& gs, UiPort& ui, int title);

// The hall of fame counts one more title (done as its window opens).
void EnterHallOfFame(GameState& gs);
// One 100 ms tick of the celebration: the picture to show (1 or 2), or 0 to leave it.
int HallOfFameTick(int& counter);

}  // namespace hk
