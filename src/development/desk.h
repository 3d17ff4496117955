// The development desk of a room: its caption and figures, the ship and advertise requests,
// and stopping a development.
#pragma once

#include <string>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

// "第１開発室-" + the phase text.
std::string DeskCaption(const GameState& gs, int room);
// "オリジナルゲーム", "「…」の続編" or "漫画「…」のゲーム化".
std::string DeskKindLine(const GameState& gs, int room);
// Int(progress) + "/" + Int(required) + "ﾎﾟｲﾝﾄ".
std::string DeskProgressText(const GameState& gs, int room);
// Genre and content names, or "-未定-" while not chosen (the window greys it).
std::string DeskGenreText(const GameState& gs, int room);
std::string DeskContentText(const GameState& gs, int room);

// The ship button: true when the shipping window may open (CurrentRoom set); else the
// secretary refuses. The advertise button likewise.
CommandResult RequestShipping(GameState& gs, UiPort& ui, int room);
bool RequestAdvertising(GameState& gs, UiPort& ui, int room);
// The stop button, with both confirmations; true when the room was freed.
bool StopDevelopment(GameState& gs, UiPort& ui, int room);

}  // namespace hk
