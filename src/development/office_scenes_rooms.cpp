// The office scenes about a development room: a magazine's interview, a designer who blows up
// the game's size, and broken development equipment.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "development/office_scenes.h"
#include "office/desk_rooms.h"
#include "ground/money.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "conversation/conversation.h"
#include "office/office_walk.h"

namespace hk {

namespace {

// Plays the office scenes that befall a development room: a press interview, a game that swells in
// size, and a breakdown with a paid repair. EventRoom, and for the size scene EventStaff, must be
// set before a scene is called; each scene returns silently if what it needs is out of range. The
// scenes then alternate spoken lines with changes to the shared game state. The interview changes
// nothing in the room, the size scene raises capacity and bugs, and the breakdown costs either
// money or working time and stress.
constexpr int kReporterPortrait = 1;
// The breakdown texts spell this sum out as 1000万円, so a new fee needs new texts too.
constexpr int64_t kRepairFee = 10'000'000;
constexpr int kBugsOfBigData = 20, kStressOfBreakdown = 10;

// There are two development rooms, numbered 0 and 1; the scenes index DevRoom without another
// check, so this test has to come first.
bool RoomValid(const GameState& gs) { return gs.EventRoom >= 0 && gs.EventRoom < 2; }
bool PersonValid(const GameState& gs) { return gs.EventStaff >= 0 && gs.EventStaff < static_cast<int>(kStaffSize); }
// Rooms count from 0 in the state but from 1 on screen: EventRoom 0 is spoken of as room 1.
std::string RoomNumber(const GameState& gs) { return std::to_string(gs.EventRoom + 1); }

// The staff records of the persons at the desks of the event's room.
std::vector<int64_t> StaffAtRoomDesks(const GameState& gs) {
  std::vector<int64_t> staff;
  for (int64_t p = 0; p < gs.CharacterCount && p < static_cast<int64_t>(kCharacterSize); ++p) {
    const hk::Character& c = gs.Character[p];
    // An absent person is passed over before the seat counts, so a leftover seat number cannot put
    // them in the room.
    if (c.State == kPersonAbsent || RoomOfSeat(c.Seat) != gs.EventRoom) continue;
    const int64_t s = gs.CharacterStaff[p];
    // A person without a valid staff record is left out, which lets callers index Staff with the
    // result directly.
    if (s >= 0 && s < static_cast<int64_t>(kStaffSize)) staff.push_back(s);
  }
  return staff;
}

void EachAtDeskSays(GameState& gs, UiPort& ui, const std::array<const char*, 7>& lines, double stressRise) {
  // The list of speakers is built once, before the first conversation opens. Each person draws a
  // line independently, so two colleagues may say the same thing.
  for (int64_t i : StaffAtRoomDesks(gs)) {
    hk::Staff& s = gs.Staff[i];
    ShowConversation(gs, ui, lines[static_cast<size_t>(gs.run.rng.Draw(7))], "社員", static_cast<int>(s.Face),
                     "社員の" + s.Name.str() + "さん", true);
    // Stress stops at 99: a rise of 10 takes 85 to 95, but 95 only to 99. With a rise of 0 the
    // stored value is not touched at all.
    if (stressRise > 0) s.Stress = std::min(99.0, s.Stress + stressRise);
  }
}

}  // namespace

void InterviewScene(GameState& gs, UiPort& ui) {
  if (!RoomValid(gs)) return;
  static constexpr std::array<const char*, 5> kSurnames = {"田中", "先島", "木村", "小林", "小島"};
  const hk::DevRoom& r = gs.DevRoom[gs.EventRoom];
  const int64_t c = r.content;
  // A room's content is -1 from the accepted plan until a subject is chosen. The names then stay
  // empty and the reporter speaks without them, instead of the tables being read out of range.
  const bool known = c >= 0 && c < static_cast<int64_t>(kContentSize);
  const std::string magazine = known ? gs.Content[c].magazine.str() : "";
  const std::string content = known ? gs.Content[c].name.str() : "";
  // Drawn once and kept, so the reporter has one surname for the whole visit.
  const std::string surname = kSurnames[static_cast<size_t>(gs.run.rng.Draw(5))];
  auto reporter = [&](const std::string& text) {
    ShowConversation(gs, ui, text, "取材", kReporterPortrait, "記者", true);
  };
  reporter("どうも、こんにちは。" + magazine + "の" + surname + "です。");
  reporter("貴社で開発中のゲームが" + content + "を題材にしていると伺いまして取材に来ました。");
  reporter("なるほど・・・・これはおもしろいですね。");
  reporter("では、本誌にてしっかり紹介させていただきます。今後もよろしくお願いいたします。");
}

void SizeBlownUpScene(GameState& gs, UiPort& ui) {
  if (!RoomValid(gs) || !PersonValid(gs)) return;
  static constexpr std::array<const char*, 4> kBoasts = {
      "いやー、人の動きが５倍リアルになりましたよ。ガッハッハ！", "タイトル画面をフルカラーアニメーションで作りましたよ！！",
      "僕が描いた悪魔超人を裏技でみれるようにしたんですよ！", "エンディングをグラフィックを駆使した２時間の超大作にしてみましたよ！"};
  const hk::Staff& s = gs.Staff[static_cast<size_t>(gs.EventStaff)];
  SecretarySays(gs, ui, s.Name.str() + "さんがグラフィックにこって無駄に容量が増えてしまいました！出荷コストが高くなります。");
  // The growth happens here, before the secretary reports it, because her text needs the amount
  // that was really added. The room's console is passed along so the amount can be worded for that
  // machine.
  const double delta = CapacityGrowth(gs, gs.EventRoom, 99);  // 20 by the console's factor, added to the room
  hk::DevRoom& r = gs.DevRoom[gs.EventRoom];
  SecretarySays(gs, ui, "第" + RoomNumber(gs) + "開発室の容量が意味無く " + CapacityText(gs, r.console, delta) +
                            "も増えてしまいました！！");
  ShowConversation(gs, ui, kBoasts[static_cast<size_t>(gs.run.rng.Draw(4))], "社員", static_cast<int>(s.Face),
                   "社員" + s.Name.str() + "さん", true);
  SecretarySays(gs, ui, "よ、余計なことを・・・");
  // The extra data also brings 20 more bugs, on top of whatever the room already had.
  r.bugs += kBugsOfBigData;
}

void BreakdownScene(GameState& gs, UiPort& ui) {
  if (!RoomValid(gs)) return;
  static constexpr std::array<const char*, 7> kRelieved = {
      "いやーすぐに治ってよかったですな。", "まいったなぁ！でもレスキュー隊が治してくれたから問題なしだね。",
      "我が社は危機管理が出来てますね。ますますほれちゃったよ。", "さすが社長！社員のことを思ってすぐに修理を治されましね！",
      "じつにすばやい対処でしたな。", "よかったよかった！", "あぶなくやる気をなくしてしまうところだったよ！"};
  static constexpr std::array<const char*, 7> kDisappointed = {
      "わー！でもしょうがないな、ここはゆっくりと休憩室で休憩でもしよっと。",
      "まいったなぁ！レスキュー隊も来てくれないし、せっかくいい感じで開発できていたのに・・・",
      "我が社は危機管理が出来てませんね、失望したさ！", "社長～、ケチらずにレスキュー隊くらい呼んで下さいよ・・・",
      "いい流れで作っていたのに中断だ！えーい！休憩するぞ！", "わー！暇になっちゃうよ。休憩室でまったりしよう。",
      "なんかやる気がなくなってしまったよ！"};
  // Built once because the announcement and both closing messages name the same room.
  const std::string room = RoomNumber(gs);
  ShowConversation(gs, ui, "大変です！第" + room + "開発室の開発器材が故障してしまいました！", "秘書", SpeakerSecretary, "秘書",
                   false);
  SecretarySays(gs, ui, "すぐに1000万円でレスキュー隊を呼べば直りますが、放置した場合一ヶ月開発ストップです。");
  // Yes leads to the payment branch, which always returns; the code below it runs only after a no.
  if (AskYesNo(gs, ui, "1000万円で修理をすぐ直しますか？")) {
    if (gs.Money < kRepairFee) {
      SecretarySays(gs, ui, "お金が足りませんよ。");
      return;
    }
    AddMoney(gs, -kRepairFee);
    SecretarySays(gs, ui, "レスキュー隊により開発器材は元通りにもどりました。");
    // A rise of 0 makes these remarks only, so a prompt repair leaves stress unchanged.
    EachAtDeskSays(gs, ui, kRelieved, 0);
    return;
  }
  hk::DevRoom& r = gs.DevRoom[gs.EventRoom];
  // The flag and its countdown are set together, since AcceptPlan also clears them as a pair when
  // a new game starts.
  r.broken = 1;
  r.repairCountdown = 5;
  SecretarySays(gs, ui, "残念ながら一ヶ月第" + room + "開発室が使えなくなってしまいました。");
  EachAtDeskSays(gs, ui, kDisappointed, kStressOfBreakdown);
  SecretarySays(gs, ui, "第" + room + "開発室で開発していた社員のストレスが少し上がってしまいました。");
}

}  // namespace hk
