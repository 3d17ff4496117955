// A manga licence: the manga window's catalogue rows and the negotiation with the manga's
// publisher in the meeting window. The fee itself is paid with the plan when it is accepted.
#pragma once

#include <string>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

// The portrait the publisher's representative speaks with (a business partner).
inline constexpr int kPartnerPortrait = 4;

struct MangaListRow {  // one manga as the licence list shows it
  std::string title, rating, fee;
};
MangaListRow MangaRowOf(const GameState& gs, int manga);
bool ValidManga(const GameState& gs, int manga);

// The publisher scene for ChosenManga: the representative's lines and the fee question, asked
// again while the funds fall short until the player declines. Done when the player agreed and could pay; the meeting window
// then closes. Nothing is charged here.
CommandResult PublisherScene(GameState& gs, UiPort& ui);
// After the meeting window has closed on an agreement: the secretary's line and the manga kind,
// before the selection window opens.
void LicenceGranted(GameState& gs, UiPort& ui);

// The whole action as the script runs it: the manga chosen, the scene, and the licence.
CommandResult LicenseManga(GameState& gs, UiPort& ui, int manga);
// A row of the manga window clicked: the manga shown and negotiated for (ChosenManga).
CommandResult MarkManga(GameState& gs, int manga);

}  // namespace hk
