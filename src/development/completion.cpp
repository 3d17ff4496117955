// The completion window's rules.
#include "development/completion.h"

#include <string>

#include "ground/clock.h"
#include "state/game_state.h"
#include "state/tutorial_steps.h"
#include "conversation/conversation.h"
#include "port/port.h"
#include "conversation/tutorial.h"

namespace hk {

namespace {

// Plays out the choices of the completion window for a room whose game is done. Opening it moves
// the tutorial to the fix-or-ship step; shipping leaves that step for the shipping one, while
// keeping the bug fixing leaves it for the step where the desk's shipping request carries on. The
// spoken lines depend on the room's quality points and its bug count, which are read here and not
// changed.
void Say(GameState& gs, UiPort& ui, const std::string& text, bool now) {
  ShowConversation(gs, ui, text, "秘書", SpeakerDeveloper, "", now);
}

// The first quality at 100 or more wins, in this fixed order, so fun 100 with music 140 gets the
// fun remark. Null means none reached 100, and the caller then skips the line.
const char* QualityRemark(const hk::DevRoom& r) {
  if (r.fun >= 100) return "おもしろさのポイントが高くていいね！。";
  if (r.originality >= 100) return "独創性のポイントが高くていいね！。";
  if (r.music >= 100) return "音楽のポイントが高くていいね！。";
  if (r.graphics >= 100) return "ｸﾞﾗﾌｨｯｸのポイントが高くていいね！。";
  return nullptr;
}

}  // namespace

void OpenCompletion(GameState& gs) { AdvanceTutorial(gs, kTutorialAwaitCompletion, kTutorialFixOrShip); }

void CompletionComments(GameState& gs, UiPort& ui, int room) {
  const hk::DevRoom& r = gs.DevRoom[room];
  Say(gs, ui, "いよいよ第" + std::to_string(room + 1) + "開発室のゲームが完成しました。", true);
  if (const char* remark = QualityRemark(r)) Say(gs, ui, remark, false);
  const int64_t bugs = r.bugs;
  const char* advice = "ここは出荷しないでバグが少なくなるまでバグつぶしをしたほうがよいと思う。";
  if (bugs >= 60) {
    Say(gs, ui, "だけどバグだらけでとてもゲームとして遊べないぞ。", false);
    Say(gs, ui, advice, true);
  } else if (bugs >= 30) {
    Say(gs, ui, "しかしバグが多すぎてこのまま出荷すると大変危険な状態ですな。", false);
    Say(gs, ui, advice, true);
  } else if (bugs >= 10) {
    Say(gs, ui, "でもちょっとバグがあるなぁ。", true);
    Say(gs, ui, "大丈夫とは思うけど、一応出荷する前にバグチェックを行ったほうがいいと思うな。", true);
  } else {
    Say(gs, ui, "バグも少ないからすぐに出荷しましょう！", true);
  }
}

void ShipFromCompletion(GameState& gs, UiPort& ui, int room) {
  AdvanceTutorial(gs, kTutorialFixOrShip, kTutorialShipping);
  // Set before the window opens, so code that runs inside it already finds this room as the
  // current one.
  gs.CurrentRoom = room;
  ui.ShippingWindow(gs, room);
}

void KeepRemovingBugs(GameState& gs) {
  StartClock(gs);
  AdvanceTutorial(gs, kTutorialFixOrShip, kTutorialShipWhenFixed);
}

void CompletionAdvice(GameState& gs, UiPort& ui, int room) {
  // Uses the same limit of 60 as the harshest comment above: with 59 bugs she says nothing at all.
  if (gs.DevRoom[room].bugs < 60) return;
  ShowConversation(gs, ui, "バグが多すぎます 。このまま出荷すれば重大なバグが見つかるかもしれません。", "秘書",
                   SpeakerSecretary, "", false);
  SecretarySays(gs, ui, "出荷を延ばしてバグをなくしましょう");
}

}  // namespace hk
