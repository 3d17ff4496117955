// The alpha and beta meetings: the contents offered at alpha (and the staff's suggestions), the
// genres offered at beta, what choosing one costs and brings, the good-combination bonus, and
// stopping the development from either window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hk {

struct GameState;
class UiPort;

inline constexpr int kMinContentCandidates = 5;
inline constexpr int kGoodCombinationFun = 20;

// Contents offered to the room: each content that suits its user tier with chance 1/6, then
// filled up from all contents (1/10 each pass) until there are five. No content twice.
std::vector<int> ContentCandidates(GameState& gs, int room);
// The staff's suggestions for the candidates (about two in three get one).
void AlphaSuggestions(GameState& gs, UiPort& ui, int room, const std::vector<int>& candidates);
// Opening the alpha window: the tutorial moves on, the candidates are drawn and discussed.
std::vector<int> OpenAlpha(GameState& gs, UiPort& ui, int room);
// The continue button with a content chosen: false (and the secretary says so) when the money is
// short; otherwise paid, the room moves to phase 1 and gains popularity from the company's name.
bool ChooseContent(GameState& gs, UiPort& ui, int room, int content);

// Genres the company can make now, in table order.
std::vector<int> GenreCandidates(const GameState& gs);
// Opening the beta window: the tutorial moves on and the staff talk about the title.
void OpenBeta(GameState& gs, UiPort& ui, int room);
// True when the genre combines well with the room's content for a title with a target tier.
bool GoodCombination(const GameState& gs, int room, int genre);
// The continue button of the beta window with a genre chosen (false when the money is short).
bool ChooseGenre(GameState& gs, UiPort& ui, int room, int genre);

// The stop button of the alpha and beta windows: asks, and on yes throws the title away and
// stresses the room's staff. True when the development was stopped (the window closes).
bool StopAtMilestone(GameState& gs, UiPort& ui, int room);

}  // namespace hk
