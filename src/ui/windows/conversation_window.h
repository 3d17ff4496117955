// The conversation window and the answer window, opened modally by the port.
#pragma once

#include <string>
#include <vector>

#include "ui/port.h"

namespace hk {

struct GameState;

// Shows the lines one after another; returns when the player has read the last one.
void RunConversationWindow(GameState& gs, const std::vector<ConversationLine>& lines);
// The answer window "答え" with はい and いいえ; true for はい. Starts the clock when it closes.
bool RunAnswerWindow(GameState& gs, const std::string& question);

}  // namespace hk
