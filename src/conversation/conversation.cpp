// The conversation queue, speaker resolution and the typing rules; the windows live behind the port.
#include "conversation/conversation.h"

#include <vector>

#include "state/game_state.h"

namespace hk {

namespace {

// The modulo keeps the index inside the table: with four secretaries, a stored value of 5 selects
// record 1.
void SecretaryLine(GameState& gs, ConversationLine& line) {
  const auto& sec = gs.Secretary[static_cast<size_t>(gs.CurrentSecretary.get()) % gs.Secretary.size()];
  line.portrait = static_cast<int>(sec.Face.get());
  line.label = "秘書の" + sec.Name.str() + "さん";
  line.secretaryBadge = true;
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. 0x81 masks to 0x80 and
// counts as a continuation; a lead byte such as 0xE3 masks to 0xC0 and does not.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void ResolveSpeaker(GameState& gs, int speaker, const std::string& label, ConversationLine& line) {
  line.secretaryBadge = false;
  if (speaker >= 0) {
    line.portrait = speaker;
    line.label = label;
    return;
  }
  if (speaker == SpeakerDeveloper) {
    // The indices are gathered first so that the draw covers employed people only. With staff 0, 3
    // and 7 employed, a draw of 1 picks staff 3. Each call draws anew, even when the message is
    // only queued.
    std::vector<size_t> employed;
    for (size_t i = 0; i < gs.Staff.size(); ++i)
      if (gs.Staff[i].Employed == 1) employed.push_back(i);
    // Nobody to speak for the staff: the secretary says it rather than an empty record.
    if (!employed.empty()) {
      const auto& person = gs.Staff[employed[static_cast<size_t>(gs.run.rng.Draw(std::ssize(employed)))]];
      line.portrait = static_cast<int>(person.Face.get());
      line.label = "開発者の" + person.Name.str() + "さん";
      return;
    }
  }
  SecretaryLine(gs, line);
}

void ShowConversation(GameState& gs, UiPort& ui, const std::string& text, const std::string& caption,
                      int speaker, const std::string& label, bool openNow) {
  ConversationLine line;
  line.text = text;
  line.caption = caption;
  ResolveSpeaker(gs, speaker, label, line);
  auto& queue = gs.run.ConversationQueue;
  queue.push_back(line);
  // The window has one face, one speaker line and one caption: those of the last call.
  for (auto& q : queue) {
    q.portrait = line.portrait;
    q.label = line.label;
    q.secretaryBadge = line.secretaryBadge;
    q.caption = caption;
  }
  if (!openNow) return;
  // The queue is emptied before the window opens, so a conversation started while it is showing
  // does not repeat these lines.
  std::vector<ConversationLine> lines;
  lines.swap(queue);
  ui.ShowConversationLines(gs, lines);
}

void SecretarySays(GameState& gs, UiPort& ui, const std::string& text) {
  ShowConversation(gs, ui, text, "秘書", SpeakerSecretary, "", true);
}

CommandResult SecretaryRefuses(GameState& gs, UiPort& ui, const std::string& text) {
  SecretarySays(gs, ui, text);
  return CommandResult::Refused(text);
}

bool AskYesNo(GameState& gs, UiPort& ui, const std::string& question) {
  bool yes = ui.AskYesNo(gs, question);
  gs.run.Answer = yes ? 0 : 1;
  return yes;
}

int CharCount(const std::string& s) {
  int n = 0;
  for (char c : s)
    if (!IsContinuationByte(c)) ++n;
  return n;
}

// Stops at the first byte of character n + 1, so a character is never cut in half. For three kana
// of 3 bytes each and n = 2, the loop breaks at byte 6. A text shorter than n comes back whole.
std::string CharPrefix(const std::string& s, int n) {
  if (n <= 0) return {};
  size_t i = 0;
  int seen = 0;
  for (; i < s.size(); ++i) {
    if (!IsContinuationByte(s[i]) && seen++ == n) break;
  }
  return s.substr(0, i);
}

void Typewriter::Start(const std::string& t) {
  text = t;
  length = CharCount(t);
  shown = 0;
  restingDrawn = false;
}

// A text of 3 characters takes 4 ticks, the last only moving shown past the length. The next tick
// closes the mouth once, and later ones return Keep until restingDrawn is cleared.
MouthFrame TypeTick(Typewriter& t, int& mouthCounter) {
  if (t.Typing()) {
    ++t.shown;
    ++mouthCounter;
    MouthFrame f = MouthFrame::Keep;
    switch (mouthCounter) {
      case 2: f = MouthFrame::Closed; break;
      case 4: f = MouthFrame::Half; break;
      case 6: f = MouthFrame::Open; break;
      case 8: f = MouthFrame::Half; break;
      default: break;
    }
    if (mouthCounter >= 10) mouthCounter = 0;
    return f;
  }
  if (!t.restingDrawn) {
    t.restingDrawn = true;
    return MouthFrame::Closed;
  }
  return MouthFrame::Keep;
}

// An empty list gets one blank line, so Current() and the typewriter have a line to refer to.
ConversationSession::ConversationSession(std::vector<ConversationLine> lines) : lines_(std::move(lines)) {
  if (lines_.empty()) lines_.emplace_back();
  tw_.Start(lines_[0].text);
}

// Clearing restingDrawn makes the mouth close again when the text rests. Complete() leaves shown
// equal to length, which still counts as typing, so one more tick must pass before a click can
// advance or close.
ConversationSession::ClickResult ConversationSession::Click() {
  tw_.restingDrawn = false;
  if (tw_.Typing()) {
    tw_.Complete();
    return ClickResult::Completed;
  }
  if (index_ + 1 < lines_.size()) {
    tw_.Start(lines_[++index_].text);
    return ClickResult::Advanced;
  }
  return ClickResult::Close;
}

}  // namespace hk
