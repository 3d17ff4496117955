// The office scenes played in the meeting window: each scene's conversation and its effect on
// the game. The window runs a scene in its first tick; the scripted player runs it directly.
#pragma once

namespace hk {

struct GameState;
class UiPort;

// True for the scenes built so far; the window opens only for these.
bool MeetingSceneBuilt(int scenario);
// Plays the scene (nothing for a scene not built).
void RunMeetingScene(GameState& gs, UiPort& ui, int scenario);

// The outcomes of the programming challenge, on the event's person (EventStaff) and room
// (EventRoom): a failure adds 60 bugs and 6 of size; a success (gain 40) or a great success
// (gain 100) raises one of the room's four points drawn at random and the person's experience.
void ProgramFailedScene(GameState& gs, UiPort& ui);
void ProgramSucceededScene(GameState& gs, UiPort& ui, bool great);

}  // namespace hk
