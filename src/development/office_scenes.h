// The office scenes played in the meeting window: the scenario numbers, and the scenes whose
// rules are built, each run once per opening of the window (by the Qt window's first tick or
// by the scripted player).
#pragma once

#include "state/meeting_scene.h"

namespace hk {

struct GameState;
class UiPort;


// Whether the scene of the scenario has its rules here (the window opens only for those).
bool OfficeSceneBuilt(int scenario);
// Runs the scene of the scenario if its rules exist here; false when it has none (the window
// then only shows its picture and closes).
bool RunOfficeScene(GameState& gs, UiPort& ui, int scenario);

// Scenario 2: three employees wish the secretary luck. No effect.
void CheeringScene(GameState& gs, UiPort& ui);
// Scenario 3: the maker's licence manager asks for the fee of ChosenConsole; paid through
// AddMoney on yes when the funds allow, asked again after "お金が足りません！", given up on no.
void LicenceNegotiationScene(GameState& gs, UiPort& ui);

// Scenarios 6, 10 and 17, the outcomes of the programming challenge on the event's person
// (EventStaff) and room (EventRoom): a failure adds 60 bugs and 6 of size; a success (gain 40)
// or a great success (gain 100) raises one of the room's four points drawn at random and the
// person's experience.
void ProgramFailedScene(GameState& gs, UiPort& ui);
void ProgramSucceededScene(GameState& gs, UiPort& ui, bool great);

// Scenario 7: a magazine's reporter interviews the game of EventRoom (the popularity gain is the
// caller's). Scenario 8: the person EventStaff blows up the size of EventRoom's game (+20 by the
// console's factor, +20 bugs). Scenario 9: EventRoom's equipment breaks: repaired at once for
// 10,000,000 yen, or the room stops for five weeks and its staff get +10 stress.
void InterviewScene(GameState& gs, UiPort& ui);
void SizeBlownUpScene(GameState& gs, UiPort& ui);
void BreakdownScene(GameState& gs, UiPort& ui);

// Scenario 11: the consumer group opens a five-week investigation of EventTitle. Scenario 12: its
// result, a recall at the full price or at 1000 yen of every copy sold or in stock, or none.
void ConsumerGroupScene(GameState& gs, UiPort& ui);
void ConsumerResultScene(GameState& gs, UiPort& ui);
// Scenarios 13 and 14: the lawyer asks the carrier or the retailer for 200 yen less a copy; the
// chance halves with every step down from 1500 and ends at 500.
void LawyerCarrierScene(GameState& gs, UiPort& ui);
void LawyerRetailerScene(GameState& gs, UiPort& ui);
// Scenario 15: the mystery lab's result NazoLabResult (0..7) takes effect.
void MysteryLabScene(GameState& gs, UiPort& ui);

}  // namespace hk
