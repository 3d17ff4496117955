// Everything the game says goes through ShowConversation; yes/no questions through AskYesNo.
// Also the typing rules the conversation and tutorial windows share (one character per tick,
// the mouth moving every two characters) and the click rules of the conversation window.
#pragma once

#include <string>
#include <vector>

#include "ground/command.h"
#include "port/port.h"

namespace hk {

struct GameState;

constexpr int SpeakerDeveloper = -1;  // a random employee
constexpr int SpeakerSecretary = -2;  // the current secretary

// Queues the text; with openNow the conversation window opens (modal) with every queued text.
// The speaker and caption of the opening call hold for every queued message.
void ShowConversation(GameState& gs, UiPort& ui, const std::string& text, const std::string& caption,
                      int speaker, const std::string& label, bool openNow);
// Shorthand for the secretary's single message, opened at once.
void SecretarySays(GameState& gs, UiPort& ui, const std::string& text);
// The secretary says why a command is refused, and the command refuses with the same words.
CommandResult SecretaryRefuses(GameState& gs, UiPort& ui, const std::string& text);
// The answer window: true for はい. Leaves gs.run.Answer at 0 for はい, 1 for いいえ.
bool AskYesNo(GameState& gs, UiPort& ui, const std::string& question);

// Portrait, speaker line and badge for a speaker value (-1 employee, -2 secretary, else a face).
// -1 draws the employee now; with nobody employed the secretary speaks.
void ResolveSpeaker(GameState& gs, int speaker, const std::string& label, ConversationLine& line);

// Characters (not bytes) of a UTF-8 text, and its first n characters.
int CharCount(const std::string& s);
std::string CharPrefix(const std::string& s, int n);

// The picture a typing tick asks for: Keep leaves the face as it is.
enum class MouthFrame { Keep, Closed, Half, Open };

// The typing of one message.
struct Typewriter {
  std::string text;
  int length = 0;  // characters of text
  int shown = 0;   // characters visible; runs one past the length before the text counts as done
  bool restingDrawn = false;

  void Start(const std::string& t);
  bool Typing() const { return shown <= length; }
  void Complete() { shown = length; }
  std::string Visible() const { return CharPrefix(text, shown); }
};

// One tick of a typing timer. The mouth counter belongs to the window and is never reset:
// closed at 2, half at 4, open at 6, half at 8, back to 0 at 10.
MouthFrame TypeTick(Typewriter& t, int& mouthCounter);

// One opening of the conversation window: the queued lines and the one being typed.
class ConversationSession {
 public:
  explicit ConversationSession(std::vector<ConversationLine> lines);

  enum class ClickResult { Completed, Advanced, Close };
  // A click anywhere: complete the text, else move to the next message, else close.
  ClickResult Click();

  const ConversationLine& Current() const { return lines_[index_]; }
  size_t Index() const { return index_; }
  size_t Count() const { return lines_.size(); }
  const ConversationLine& Line(size_t i) const { return lines_[i]; }
  Typewriter& Typing() { return tw_; }
  const Typewriter& Typing() const { return tw_; }

 private:
  std::vector<ConversationLine> lines_;
  size_t index_ = 0;
  Typewriter tw_;
};

}  // namespace hk
