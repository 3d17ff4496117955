// Texts of the sales-milestone windows.
#include "development/milestones.h"

#include <algorithm>
#include <array>

#include "state/game_state.h"
#include "conversation/conversation.h"

namespace hk {

namespace {
// Builds the texts for a sales milestone from the title's name and its level, and speaks the
// matching line. MilestoneCheer takes both the line and the choice of speaker from MilestoneFor.
constexpr std::array<const char*, 4> kCopies = {"10万本", "25万本", "50万本", "100万本"};
}

MilestoneView MilestoneFor(const GameState& gs, int title, int level) {
  // Keeps the index inside the four entries of kCopies: -1 becomes 0 and 7 becomes 3.
  const int l = std::clamp(level, 0, 3);
  const std::string name = gs.OwnTitle[title].name.str();
  MilestoneView v;
  v.caption = std::string(kCopies[l]) + "達成！";
  v.picture = l;
  v.text = name + "の出荷本数が " + kCopies[l] + "達成しました！！";
  v.line = name + "の出荷本数が" + kCopies[l] + "を達成しました！このままガンガン売りたいですね！";
  v.byEmployee = l == 3;
  return v;
}

void MilestoneCheer(GameState& gs, UiPort& ui, int title, int level) {
  const MilestoneView v = MilestoneFor(gs, title, level);
  ShowConversation(gs, ui, v.line, "秘書", v.byEmployee ? SpeakerDeveloper : SpeakerSecretary, "", true);
}

}  // namespace hk
