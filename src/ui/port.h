// The port through which rules open windows. The application answers with modal Qt dialogs;
// tests and the headless simulator answer with a scripted player. A call returns when the
// window has closed, so a frame that opens a window is suspended until then.
#pragma once

#include <string>
#include <vector>

namespace hk {

struct GameState;

// One message of the conversation window, with its speaker already resolved.
struct ConversationLine {
  std::string text;
  std::string caption;  // window caption
  std::string label;    // speaker line under the portrait, e.g. "秘書の…さん"
  int portrait = 0;     // 0 = no face
  bool secretaryBadge = false;  // the 秘書 plate under the face
};

enum class MessageIcon { None, Information, Warning, Critical, Question };

class UiPort {
 public:
  virtual ~UiPort() = default;

  // The conversation window: shows the lines in order and returns when the player closed it.
  virtual void ShowConversationLines(GameState& gs, const std::vector<ConversationLine>& lines) = 0;
  // The answer window: true for はい.
  virtual bool AskYesNo(GameState& gs, const std::string& question) = 0;
  // A message box with the game title as caption.
  virtual void MessageBox(GameState& gs, const std::string& text, MessageIcon icon) = 0;

  // The game has ended (bankruptcy, end of the beginner mode): the shell shows the title screen.
  virtual void ReturnToTitleScreen(GameState& gs) {}
  // A sound effect (codes 1..4); silent by default.
  virtual void PlaySoundCode(GameState& gs, int code) {}
};

}  // namespace hk
