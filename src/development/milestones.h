// The sales-milestone window of an own title: its caption, picture, text and the line spoken when
// it opens (the sales step has already raised the title's milestone and keeps the records).
#pragma once

#include <string>

namespace hk {

struct GameState;
class UiPort;

struct MilestoneView {
  std::string caption, text, line;
  int picture = 0;          // 0..3, one per level
  bool byEmployee = false;  // the million is cheered by an employee
};
// The window for the level the title had (0: 100,000 copies ... 3: 1,000,000 copies).
MilestoneView MilestoneFor(const GameState& gs, int title, int level);
// The line of an opening milestone window.
void MilestoneCheer(GameState& gs, UiPort& ui, int title, int level);

}  // namespace hk
