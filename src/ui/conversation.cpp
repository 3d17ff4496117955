// The conversation queue and speaker resolution; the window itself lives behind the port.
#include "ui/conversation.h"

#include "state/game_state.h"
#include "ui/port.h"

namespace hk {

namespace {
void ResolveSpeaker(GameState& gs, int speaker, const std::string& label, ConversationLine& line) {
  line.portrait = speaker >= 0 ? speaker : 0;
  line.label = speaker >= 0 ? label : std::string();
}
}  // namespace

void ShowConversation(GameState& gs, UiPort& ui, const std::string& text, const std::string& caption,
                      int speaker, const std::string& label, bool openNow) {
  ConversationLine line;
  line.text = text;
  line.caption = caption;
  ResolveSpeaker(gs, speaker, label, line);
  auto& queue = gs.run.ConversationQueue;
  queue.push_back(line);
  // The speaker and caption of the last call before opening hold for every queued message.
  for (auto& q : queue) {
    q.portrait = line.portrait;
    q.label = line.label;
    q.caption = caption;
  }
  if (!openNow) return;
  std::vector<ConversationLine> lines;
  lines.swap(queue);
  ui.ShowConversationLines(gs, lines);
}

void SecretarySays(GameState& gs, UiPort& ui, const std::string& text) {
  ShowConversation(gs, ui, text, "秘書", SpeakerSecretary, "", true);
}

bool AskYesNo(GameState& gs, UiPort& ui, const std::string& question) {
  bool yes = ui.AskYesNo(gs, question);
  gs.run.Answer = yes ? 0 : 1;
  return yes;
}

}  // namespace hk
