// The beginner tutorial's steps and texts, and the typing of the tutorial window.
#include "conversation/tutorial.h"

#include <array>

#include "ground/money.h"
#include "state/game_state.h"
#include "state/tutorial_steps.h"
#include "conversation/conversation.h"

namespace hk {

namespace {
// Step n is entry n - 1. The array's size comes from kTutorialLastStep, so raising that without
// adding a text leaves a null entry, which TutorialText would return as if the step had no text.
const std::array<const char*, kTutorialLastStep> kStepTexts = {
    "まずは自分の経営するゲーム会社の名前を決めてください。",  // 1
    "ゲームソフトを開発するには社員が必要です。既に１人いますが増やしましょう。 上にあるメニューから「行動」-「社員の新規募集」を選んでください。",  // 2
    "社員を 3～4人雇いましょう。済んだら第 1開発室を左クリックしてください。",  // 3
    "最初はライセンスが少ないので作れるハードは決まっています。対象にするユーザー層を適当に選んで企画会議をしてください。",  // 4
    "社員が会議をして企画書が完成します。おもしろさ等の振り分けがこれでいいなら開発決定してください。",  // 5
    "いよいよゲームの開発が始まります。社員を左クリックし、第 1開発室の周りの机に右クリックで座らせましょう。",  // 6
    "α版が完成するまでしばらく待ちます。色のついたボールは、それぞれおもしろさなどと対応しています。",  // 7
    "開発中のゲームの内容を決定します。候補がいくつかあがりますので作りたい内容を選んで、「開発続行>>」をクリックしてください。",  // 8
    "開発が続行されますのでしばらく待ちます。社員のストレスが上がってきたら休憩室へ移動させましょう。",  // 9
    "β版が完成しました。ゲームの内容にあわせてジャンルを選びましょう。ジャンルは開拓コマンドで増やすことができます。",  // 10
    "完成までもう少しです。おもしろさ等のポイントが高くなるように祈りましょう。",  // 11
    "ゲームが完成しましたが、バグが多いようならバグを取り除きましょう。出荷できるようなら「出荷する」をクリックしましょう。",  // 12
    "バグが少なくなったら出荷ボタンをクリックしてください。",  // 13
    "出荷本数は会社の生産能力によって変わります。定価は高すぎると売れませんが、安いとよく売れます。",  // 14
    "ゲームソフトが出荷されました。在庫が無くなったら再出荷しましょう。自社発売リストの在庫量をクリックすると簡単にできます。",  // 15
    "以上のことが基本動作です。この説明はここで終わりますので詳しくはヘルプを見てください。めざせ100万本!!",  // 16
};
}  // namespace

const char* TutorialText(int step) {
  if (step < 1 || step > kTutorialLastStep) return nullptr;
  return kStepTexts[static_cast<size_t>(step - 1)];
}

// Only the counter changes here. TutorialTick notices that it differs from seenSerial, so the same
// step's text can also be typed again.
void RestartTutorialText(GameState& gs) { ++gs.run.TutorialTextSerial; }

bool AdvanceTutorial(GameState& gs, int from, int to) {
  if (gs.TutorialStep != from) return false;
  gs.TutorialStep = to;
  RestartTutorialText(gs);
  return true;
}

// The first message is only queued; the second opens the window with both. The step stays at 0
// meanwhile, and the final advance works only if it is still 0 then.
void BeginBeginnerMode(GameState& gs, UiPort& ui) {
  gs.TutorialStep = kTutorialSettingUp;
  const char* caption = "初心者モード";
  ShowConversation(gs, ui, "初心者モードは各操作について説明があります。", caption, kTutorialGuidePortrait,
                   caption, false);
  ShowConversation(gs, ui, "資金が通常より多いですが、セーブすることができません。また、３年目までしかプレイできません。",
                   caption, kTutorialGuidePortrait, caption, true);
  AdvanceTutorial(gs, kTutorialSettingUp, kTutorialNameCompany);
}

MouthFrame TutorialTick(GameState& gs, TutorialTyping& t) {
  if (t.seenSerial != gs.run.TutorialTextSerial) {
    t.seenSerial = gs.run.TutorialTextSerial;
    t.tw.shown = 0;
  }
  // A shown count of 0 is the signal to load. It is set to 1 even when there is no new text, so
  // the block runs once per restart. TypeTick then adds one more, so the first tick shows two
  // characters.
  if (t.tw.shown == 0) {
    // A step was just set. Outside 1..16 the previous text is typed again.
    if (const char* text = TutorialText(gs.TutorialStep)) t.tw.Start(text);
    t.tw.shown = 1;
    t.tw.restingDrawn = false;
    // The amount is the difference to the target: with 300,000,000 in hand, 900,000,000 is added.
    // It is worked out again each time this step's text is loaded.
    if (gs.TutorialStep == kTutorialOpenRecruiting) MoveMoneyOutsideProfits(gs, kBeginnerMoney - gs.Money);
  }
  return TypeTick(t.tw, t.mouth);
}

// A click never changes the step; that is left to AdvanceTutorial.
void TutorialClick(TutorialTyping& t) {
  if (t.tw.Typing()) t.tw.Complete();
}

}  // namespace hk
