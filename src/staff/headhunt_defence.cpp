// The rival's attempt on an employee, decided without offers from our side.
#include "staff/headhunt_defence.h"

#include <string>

#include "staff/hiring.h"
#include "state/game_state.h"
#include "ui/conversation.h"

namespace hk {

HeadhuntOutcome DefendAgainstRival(GameState& gs, UiPort& ui, int64_t staff) {
  if (staff < 0 || staff >= static_cast<int64_t>(kStaffSize) || gs.Staff[staff].Employed != 1)
    return HeadhuntOutcome::Kept;
  const hk::Staff& s = gs.Staff[staff];
  const std::string name = s.Name.str();
  const int face = static_cast<int>(s.Face);
  ShowConversation(gs, ui, "結論がでました！私が今後ついてゆく会社は・・・", "社員", face, name + "さん", false);
  ShowConversation(gs, ui, "ライバル社に決めました。今後よろしくお願いします。", "社員", face, name + "さん", true);
  SecretarySays(gs, ui, "なんと、" + name + "さんがライバル社へ行ってしまうようです。残念ですね・・・");
  DismissStaff(gs, staff);
  return HeadhuntOutcome::RivalWon;
}

}  // namespace hk
