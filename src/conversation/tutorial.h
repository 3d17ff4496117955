// The beginner tutorial: its step counter TutorialStep (-1 normal game, 0 while the beginner mode
// is set up, 1..16 the steps), the sixteen step texts, the one operation every tutorial event
// calls, and the typing of the tutorial window.
#pragma once

#include <cstdint>

#include "conversation/conversation.h"
#include "state/tutorial_steps.h"

namespace hk {

struct GameState;
class UiPort;

constexpr int kTutorialLastStep = kTutorialEnd;
constexpr int kTutorialGuidePortrait = 3;
// Step 2 gives the beginner this much money, whatever the new game started with.
constexpr int64_t kBeginnerMoney = 1200000000;

// The text of a step 1..16; null for any other step.
const char* TutorialText(int step);

// A tutorial event: when the tutorial stands at `from`, move to `to` and restart the tutorial
// text. Any other step (a later or earlier one, or -1 in a normal game) is left alone.
bool AdvanceTutorial(GameState& gs, int from, int to);
// Makes the tutorial window load the text of the current step at its next tick.
void RestartTutorialText(GameState& gs);

// The beginner choice of the game-start window: TutorialStep 0, the guide's two messages,
// then step 1 with its text restarted. The caller then opens the tutorial and new-game windows.
void BeginBeginnerMode(GameState& gs, UiPort& ui);

// The tutorial window's own typing state.
struct TutorialTyping {
  Typewriter tw;
  int mouth = 0;            // never reset, like the conversation window's
  uint64_t seenSerial = 0;  // the restart counter this text was loaded for
};

// One tick of the tutorial window's 10 ms timer: loads the step's text when it was restarted
// (step 2 also sets the beginner money), then types one character.
MouthFrame TutorialTick(GameState& gs, TutorialTyping& t);
// A click on the tutorial window: a text still being typed is shown whole.
void TutorialClick(TutorialTyping& t);

}  // namespace hk
