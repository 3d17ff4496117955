// Firing: the two questions, the parting words and the dismissal.
#include "staff/firing.h"

#include <array>
#include <string>

#include "staff/hiring.h"
#include "staff/roster.h"
#include "state/game_state.h"
#include "conversation/conversation.h"

namespace hk {

namespace {
// Asks for confirmation, lets the employee speak one of four random parting lines and then frees
// the record through DismissStaff; a failed employee check or a no returns before the dismissal.
constexpr std::array<const char*, 4> kPartingWords = {
    "いままでありがとうございました・・・さようなら。",
    "と、突然解雇されるとはひどい！！こんな会社やめてやる！",
    "もうわたしは用済みですか・・・さよなら。",
    "ちょうど辞めたいと思ってたんだよ、ちょうどよかった・・・",
};
}  // namespace

CommandResult FireStaff(GameState& gs, UiPort& ui, int64_t staff) {
  if (!IsEmployee(gs, staff)) return CommandResult::Refused(kNotAnEmployeeText);
  const Staff& s = gs.Staff[static_cast<size_t>(staff)];
  const std::string name = s.Name;
  SecretarySays(gs, ui, "本当に" + name + "さんを解雇しますか？");
  const std::string question = name + "さんを解雇します。";
  if (!AskYesNo(gs, ui, question)) return CommandResult::Refused(question + " → いいえ");
  // Drawn after the yes, so a declined dismissal uses no random number here; the 4 must match the
  // size of kPartingWords.
  const auto words = kPartingWords[static_cast<size_t>(gs.run.rng.Draw(4))];
  ShowConversation(gs, ui, words, "社員", static_cast<int>(s.Face.get()), name + "さん", true);
  DismissStaff(gs, staff);
  return CommandResult::Done();
}

}  // namespace hk
