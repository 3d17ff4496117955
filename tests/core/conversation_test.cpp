// The conversation queue, who speaks, the typing of a message and the clicks that move it on.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "state/game_state.h"
#include "conversation/conversation.h"
#include "sim/scripted_port.h"

namespace hk {

namespace {

// Keeps the resolved lines (the scripted port's events do not carry the badge).
class LinePort : public ScriptedPort {
 public:
  // One entry per opened window, in order, so openings[1][0] is the first line of the second
  // window.
  std::vector<std::vector<ConversationLine>> openings;

 protected:
  // Keeps its own copy first, then hands the call on to the base class. Without that second step
  // the events that the tests read through EventsOfKind would be missing.
  void ShowConversationWindow(GameState& gs, const std::vector<ConversationLine>& lines) override {
    openings.push_back(lines);
    ScriptedPort::ShowConversationWindow(gs, lines);
  }
};

// The second secretary is the current one, so a correct lookup gives face 2. The first has another
// name and face, which makes a lookup that ignores CurrentSecretary show up. The fixed seed makes
// the random speakers repeatable.
std::unique_ptr<GameState> GameWithSecretaries() {
  auto gs = std::make_unique<GameState>();
  gs->Secretary[0].Name = "吉田　幸谷";
  gs->Secretary[0].Face = 1;
  gs->Secretary[1].Name = "禿田　禿丸";
  gs->Secretary[1].Face = 2;
  gs->SecretaryCount = 2;
  gs->CurrentSecretary = 1;
  gs->run.rng.Seed(7);
  return gs;
}

void Employ(GameState& gs, size_t index, const char* name, int face) {
  gs.Staff[index].Name = name;
  gs.Staff[index].Face = face;
  gs.Staff[index].Employed = 1;
}

}  // namespace

TEST(Conversation, QueuedCallsOpenTogetherWithTheFaceAndCaptionOfTheOpeningCall) {
  auto gs = GameWithSecretaries();
  LinePort ui;
  // The last argument decides: false only puts the message in the queue, true opens the window
  // with everything queued so far.
  ShowConversation(*gs, ui, "一つ目", "秘書", SpeakerSecretary, "", false);
  ShowConversation(*gs, ui, "二つ目", "小売店 店長", 4, "小売店 店長", false);
  EXPECT_TRUE(ui.events.empty()) << "nothing shows before a call opens the window";
  ShowConversation(*gs, ui, "三つ目", "消費者団体", 5, "消費者団体代表", true);

  auto shown = ui.EventsOfKind("conversation");
  ASSERT_EQ(shown.size(), 3u);
  const char* texts[] = {"一つ目", "二つ目", "三つ目"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(shown[i].text, texts[i]);
    // Only the text stays with its own call. The second message was queued with face 4 and its own
    // caption, yet it shows face 5 and the caption and label of the third call.
    EXPECT_EQ(shown[i].portrait, 5);
    EXPECT_EQ(shown[i].caption, "消費者団体");
    EXPECT_EQ(shown[i].label, "消費者団体代表");
    // The first message was queued for the secretary, so this would be true if the badge were
    // resolved when a message is queued.
    EXPECT_FALSE(ui.openings[0][i].secretaryBadge) << "the opening call's speaker is not the secretary";
  }
  // The queue was emptied: the next opening shows only its own message.
  SecretarySays(*gs, ui, "次");
  ASSERT_EQ(ui.openings.size(), 2u);
  ASSERT_EQ(ui.openings[1].size(), 1u);
  EXPECT_TRUE(gs->run.ConversationQueue.empty());
}

TEST(Conversation, SpeakerValuesGiveFaceLineAndBadge) {
  auto gs = GameWithSecretaries();
  Employ(*gs, 4, "山田　太郎", 7);
  struct Case {
    int speaker;
    const char* label;
    int face;
    const char* line;
    bool badge;
  };
  // The two special speakers ignore the label and build the line from the person's name; other
  // values are the face number itself and keep the label as given. Speaker 2 has the same face as
  // the current secretary but no badge, so the badge must come from the speaker value and not from
  // the face. With one person employed, the developer's draw has a single possible result.
  const Case cases[] = {
      {SpeakerSecretary, "無視される", 2, "秘書の禿田　禿丸さん", true},
      {SpeakerDeveloper, "無視される", 7, "開発者の山田　太郎さん", false},
      {2, "司会:vo rir", 2, "司会:vo rir", false},
      {0, "", 0, "", false},
  };
  for (const auto& c : cases) {
    ConversationLine line;
    ResolveSpeaker(*gs, c.speaker, c.label, line);
    EXPECT_EQ(line.portrait, c.face) << c.speaker;
    EXPECT_EQ(line.label, c.line) << c.speaker;
    EXPECT_EQ(line.secretaryBadge, c.badge) << c.speaker;
  }
  // Another secretary hired: she speaks from then on.
  gs->CurrentSecretary = 0;
  ConversationLine line;
  ResolveSpeaker(*gs, SpeakerSecretary, "", line);
  EXPECT_EQ(line.label, "秘書の吉田　幸谷さん");
  EXPECT_EQ(line.portrait, 1);
}

TEST(Conversation, RandomDeveloperIsDrawnAmongTheEmployedInIndexOrder) {
  auto gs = GameWithSecretaries();
  Employ(*gs, 3, "甲", 3);
  Employ(*gs, 7, "乙", 8);
  Employ(*gs, 9, "丙", 9);
  gs->Staff[5].Name = "元社員";  // a record that is not employed never speaks
  gs->Staff[5].Face = 5;
  gs->Staff[5].Employed = 0;
  const int faceAt[] = {3, 8, 9};
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    // A copy of the generator foretells the draw without using it up. It is taken anew in each
    // round, so the forecast starts from the same state as the call below. A draw of 1 means the
    // second employed record, index 7, whose face is 8.
    Rng expected = gs->run.rng;
    int face = faceAt[expected.Draw(3)];
    ConversationLine line;
    ResolveSpeaker(*gs, SpeakerDeveloper, "", line);
    ASSERT_EQ(line.portrait, face) << "draw " << i;
    seen.insert(line.portrait);
  }
  EXPECT_EQ(seen.size(), 3u);
}

// With no one to draw from, face, label and badge all switch to the current secretary, while the
// caption passed by the caller stays.
TEST(Conversation, RandomDeveloperWithNobodyEmployedIsTheSecretary) {
  auto gs = GameWithSecretaries();
  LinePort ui;
  ShowConversation(*gs, ui, "開発は順調です。", "社員", SpeakerDeveloper, "", true);
  ASSERT_EQ(ui.openings.size(), 1u);
  const auto& line = ui.openings[0][0];
  EXPECT_EQ(line.portrait, 2);
  EXPECT_EQ(line.label, "秘書の禿田　禿丸さん");
  EXPECT_TRUE(line.secretaryBadge);
  EXPECT_EQ(line.caption, "社員");
}

TEST(Conversation, AskYesNoLeavesZeroForYes) {
  auto gs = GameWithSecretaries();
  ScriptedPort ui;
  ui.yesNoAnswers = {true, false};
  EXPECT_TRUE(AskYesNo(*gs, ui, "閉鎖します。"));
  // The stored answer runs opposite to the returned bool: yes returns true and stores 0, no
  // returns false and stores 1.
  EXPECT_EQ(gs->run.Answer, 0);
  EXPECT_FALSE(AskYesNo(*gs, ui, "閉鎖します。"));
  EXPECT_EQ(gs->run.Answer, 1);
}

TEST(Typing, OneCharacterPerTickThenTheRestingFaceOnce) {
  Typewriter tw;
  tw.Start("あいう");
  EXPECT_EQ(tw.length, 3);
  int mouth = 0;
  std::vector<MouthFrame> frames;
  std::vector<std::string> visible;
  for (int i = 0; i < 7; ++i) {
    frames.push_back(TypeTick(tw, mouth));
    visible.push_back(tw.Visible());
  }
  using M = MouthFrame;
  // The counter runs one past the text before the text counts as typed.
  EXPECT_EQ(frames, (std::vector<M>{M::Keep, M::Closed, M::Keep, M::Half, M::Closed, M::Keep, M::Keep}));
  EXPECT_EQ(visible, (std::vector<std::string>{"あ", "あい", "あいう", "あいう", "あいう", "あいう", "あいう"}));
  EXPECT_EQ(mouth, 4);
}

TEST(Typing, MouthCounterCarriesOverAndWrapsAtTen) {
  // closed, half, open, half every two characters, whatever message the counter started in
  Typewriter tw;
  tw.Start("あいうえおかきくけこさしす");
  int mouth = 7;
  std::vector<MouthFrame> frames;
  for (int i = 0; i < 11; ++i) frames.push_back(TypeTick(tw, mouth));
  using M = MouthFrame;
  // From 7 the first tick reaches 8, which is half open; the third wraps, and the fifth reaches 2,
  // closed. Then 4 is half, 6 open and 8 half again. The text has 13 characters, so eleven ticks
  // never reach the resting face.
  EXPECT_EQ(frames, (std::vector<M>{M::Half, M::Keep, M::Keep, M::Keep, M::Closed, M::Keep, M::Half, M::Keep,
                                    M::Open, M::Keep, M::Half}));
  EXPECT_EQ(mouth, 8);
}

TEST(Typing, CharactersAreCountedNotBytes) {
  // Four half-width kana, five characters for the word with its two spaces, and two kanji make 11.
  // A prefix longer than the text gives the whole text.
  EXPECT_EQ(CharCount("ｶﾀｶﾅ and 漢字"), 11);
  EXPECT_EQ(CharPrefix("ｶﾀｶﾅ and 漢字", 5), "ｶﾀｶﾅ ");
  EXPECT_EQ(CharPrefix("漢字", 9), "漢字");
  EXPECT_EQ(CharPrefix("漢字", 0), "");
}

TEST(ConversationClicks, CompleteThenAdvanceThenClose) {
  std::vector<ConversationLine> lines(2);
  lines[0].text = "はじめまして。";
  lines[1].text = "よろしく。";
  ConversationSession s(lines);
  int mouth = 0;
  TypeTick(s.Typing(), mouth);
  TypeTick(s.Typing(), mouth);
  EXPECT_EQ(s.Typing().Visible(), "はじ");

  using R = ConversationSession::ClickResult;
  EXPECT_EQ(s.Click(), R::Completed);
  EXPECT_EQ(s.Index(), 0u) << "the first click only completes the text";
  EXPECT_EQ(s.Typing().Visible(), "はじめまして。");
  TypeTick(s.Typing(), mouth);
  EXPECT_EQ(s.Click(), R::Advanced);
  EXPECT_EQ(s.Index(), 1u);
  EXPECT_EQ(s.Typing().shown, 0) << "the next message types from its start";
  // The last message, typed out and its resting face drawn: a click closes.
  for (int i = 0; i < 10; ++i) TypeTick(s.Typing(), mouth);
  EXPECT_TRUE(s.Typing().restingDrawn);
  EXPECT_EQ(s.Click(), R::Close);
  EXPECT_FALSE(s.Typing().restingDrawn);
}

}  // namespace hk
