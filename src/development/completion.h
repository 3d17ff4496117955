// The completion window's rules: what the staff say when a title is complete, shipping it now,
// leaving it to the staff to remove bugs, and asking the secretary.
#pragma once

namespace hk {

struct GameState;
class UiPort;

// Opening: the tutorial moves on.
void OpenCompletion(GameState& gs);
// The staff's comments of the window's first tick (qualities and bugs).
void CompletionComments(GameState& gs, UiPort& ui, int room);
// "出荷する": the tutorial moves on and the shipping window opens for the room.
void ShipFromCompletion(GameState& gs, UiPort& ui, int room);
// "バグを取り除く": the room stays complete and the staff go on fixing bugs.
void KeepRemovingBugs(GameState& gs);
// "秘書と話す": her advice when the title is full of bugs.
void CompletionAdvice(GameState& gs, UiPort& ui, int room);

}  // namespace hk
