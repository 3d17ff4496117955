// Everything the game says goes through ShowConversation; yes/no questions through AskYesNo.
#pragma once

#include <string>

namespace hk {

struct GameState;
class UiPort;

constexpr int SpeakerDeveloper = -1;  // a random employee
constexpr int SpeakerSecretary = -2;  // the current secretary

// Queues the text; with openNow the conversation window opens (modal) with every queued text.
void ShowConversation(GameState& gs, UiPort& ui, const std::string& text, const std::string& caption,
                      int speaker, const std::string& label, bool openNow);
// Shorthand for the secretary's single message, opened at once.
void SecretarySays(GameState& gs, UiPort& ui, const std::string& text);
// The answer window: true for はい (Answer = 0).
bool AskYesNo(GameState& gs, UiPort& ui, const std::string& question);

}  // namespace hk
