// The office's own life in each frame: the secretary's automatic production boost late in the
// week, her comments in the status strip, the start cheer of a new development, and the random
// events around the sales step (magazine interviews, a rival's headhunting, the computer virus).
#include "frame/office_events.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "company/expansion.h"
#include "state/meeting_scene.h"
#include "work/desk_work.h"
#include "frame/frame_steps.h"
#include "staff/headhunt_defence.h"
#include "staff/secretary.h"
#include "state/game_state.h"
#include "state/room_states.h"
#include "conversation/conversation.h"
#include "shell/display_clock.h"
#include "office/office_walk.h"
#include "port/port.h"

namespace hk {

namespace {

constexpr const char* kCommentTail = "　秘書のコメント";
constexpr double kTiredStress = 85;
constexpr int kCheerFrame = 5, kCheerDone = 11;

std::string Num(int64_t v) { return std::to_string(v); }

void Count(GameState& gs, OfficeTallyKind kind) { gs.run.Tally[kind] += 1; }

// The persons seated at the desks of a room, in table order.
std::vector<int64_t> SeatedInRoom(const GameState& gs, int room) {
  std::vector<int64_t> persons;
  for (int64_t p = 0; p < gs.CharacterCount && p < static_cast<int64_t>(kCharacterSize); ++p) {
    const hk::Character& c = gs.Character[p];
    if (c.State == kPersonAbsent || RoomOfSeat(c.Seat) != room) continue;
    const int64_t staff = gs.CharacterStaff[p];
    // Persons without a valid staff index are left out, so callers may use CharacterStaff[p] on
    // the Staff table without testing it again.
    if (staff < 0 || staff >= static_cast<int64_t>(kStaffSize)) continue;
    persons.push_back(p);
  }
  return persons;
}

// TiredWarned makes this one comment per spell of tiredness. It is set in the first frame with
// stress at 85 or more and cleared once stress falls below that or the person is no longer
// employed, so a later rise is announced again.
void TirednessComments(GameState& gs) {
  for (int64_t i = 0; i < gs.StaffCount && i < static_cast<int64_t>(kStaffSize); ++i) {
    hk::Staff& s = gs.Staff[i];
    if (s.Employed != 1 || s.Stress < kTiredStress) {
      s.TiredWarned = 0;
      continue;
    }
    if (s.TiredWarned != 0) continue;
    s.TiredWarned = 1;
    ShowStatus(gs, "『" + s.Name.str() + "さんが相当つかれているようです！休憩室へ移動させましょう。』" + kCommentTail);
    Count(gs, kTallyTiredComment);
  }
}

bool ConsoleNearlyDone(const hk::DevRoom& r) {
  return RoomPercent(r) >= 95 && std::all_of(r.hwFlag.begin(), r.hwFlag.end(), [](const IntField& f) { return f == 1; });
}

void NearCompletionComments(GameState& gs) {
  for (int room = 0; room < 2; ++room) {
    hk::DevRoom& r = gs.DevRoom[room];
    const char* text = nullptr;
    if (r.state == kRoomGame && r.phase == kPhaseBeta && RoomPercent(r) >= 90) text = "開発室のゲームの完成がかなり近づいます』";
    if (r.state == kRoomConsole && ConsoleNearlyDone(r)) text = "開発室のゲーム機がついに完成間近ですよ！』";
    // The hint is given once: nearDoneHinted stays set here even if the percentage drops and rises
    // again.
    if (!text || r.nearDoneHinted != 0) continue;
    r.nearDoneHinted = 1;
    ShowStatus(gs, std::string("『第") + Num(room + 1) + text + kCommentTail);
    Count(gs, kTallyNearDoneComment);
  }
}

// IdleCounter counts the frames in a row with both rooms free, and work in either room sets it
// back to 0. The tests are for equality, so one idle spell brings two comments, at frames 200 and
// 300, and then silence.
void IdleCompanyComment(GameState& gs) {
  if (gs.DevRoom[0].state != kRoomFree || gs.DevRoom[1].state != kRoomFree) {
    gs.IdleCounter = 0;
    return;
  }
  gs.IdleCounter += 1;
  if (gs.IdleCounter == 200 || gs.IdleCounter == 300) {
    ShowStatus(gs, std::string("『何かゲームを開発したほうがよろしいのでは？』") + kCommentTail);
    Count(gs, kTallyIdleComment);
  }
}

// animTick is the cheer's timer. At 0 nothing runs; from 1 it rises by one per frame, so the
// balloons come on the fourth call, when it reaches 5. It then jumps to kCheerDone, which the
// range test above skips, so the cheer does not repeat.
void StartCheer(GameState& gs) {
  for (int room = 0; room < 2; ++room) {
    hk::DevRoom& r = gs.DevRoom[room];
    if (r.state == kRoomFree || r.animTick < 1 || r.animTick >= kCheerDone) continue;
    r.animTick += 1;
    if (r.animTick != kCheerFrame) continue;
    for (int64_t p : SeatedInRoom(gs, room)) gs.Character[p].Balloon = 7 + gs.run.rng.Draw(3);
    r.animTick = kCheerDone;
  }
}

// The mystery lab's work runs only while a floor holds it; its result is its tenant's to draw.
void MysteryLab(GameState& gs, UiPort& ui) {
  if (!MysteryLabPresent(gs) || gs.NazoLabState <= 0) return;
  // A positive state is what keeps the work going. At 0.2 a frame, a start just above 0 passes 100
  // after about 500 frames.
  gs.NazoLabState = gs.NazoLabState + 0.2;
  if (gs.NazoLabState <= 100) return;
  // Back to 0 before the scene opens, which stops the work until something sets a positive state
  // again.
  gs.NazoLabState = 0;
  ui.MeetingScene(gs, kSceneMysteryLab, -1);
}

void MagazineInterviews(GameState& gs, UiPort& ui) {
  for (int room = 0; room < 2; ++room) {
    hk::DevRoom& r = gs.DevRoom[room];
    if (r.state != kRoomGame || (r.phase != kPhaseBeta && r.phase != kPhaseComplete) || r.interviewed != 0) continue;
    const int64_t pop = r.popularity;
    if (pop <= 15) continue;
    // The chance per frame grows with popularity. With TimeScale 2, popularity 20 gives a span of
    // 2400, so about one frame in 2400 hits, while 90 gives 300. At 100 the span is 0 and no
    // interview comes.
    const double span = static_cast<double>(gs.TimeScale) * static_cast<double>(1500 - 15 * pop);
    if (Int(span * gs.run.rng.Rnd()) != 2) continue;
    // Marked before the windows open, so this game gets no second interview.
    r.interviewed = 1;
    const int64_t content = r.content;
    const std::string magazine =
        content >= 0 && content < static_cast<int64_t>(kContentSize) ? gs.Content[content].magazine.str() : "";
    SecretarySays(gs, ui, "第" + Num(room + 1) + "開発室のゲームに専門誌「" + magazine + "」からの取材が来ました！");
    Count(gs, kTallyInterview);
    gs.EventRoom = room;
    gs.MeetingMode = kSceneInterview;
    ui.MeetingScene(gs, kSceneInterview, -1);
    // Read again because the scene ran in between; the gain is measured from the present value.
    // From 70 it is 20, from 90 only 10, and from 100 or above 0.
    const int64_t now = r.popularity;
    const int64_t gain = now + 20 > 100 ? std::max<int64_t>(0, 100 - now) : 20;
    SecretarySays(gs, ui, "第" + Num(room + 1) + "のゲームの知名度が " + Num(gain) + "アップしました！");
    r.popularity = now + gain;
  }
}

void RivalHeadhunting(GameState& gs, UiPort& ui) {
  gs.RivalHeadhuntCounter += 1;
  // With TimeScale 2 the wait is 30000 frames, or 150 weeks of 200 frames. After it each frame has
  // a chance of about one in 7000, and the counter starts over only when an attempt really
  // happens.
  if (gs.RivalHeadhuntCounter <= 15000 * gs.TimeScale) return;
  std::vector<int64_t> employed;
  for (int64_t i = 0; i < gs.StaffCount && i < static_cast<int64_t>(kStaffSize); ++i)
    if (gs.Staff[i].Employed == 1) employed.push_back(i);
  if (employed.empty()) return;  // nobody to lure away: the counter waits
  if (Int(3500.0 * gs.TimeScale * gs.run.rng.Rnd()) != 1) return;
  gs.RivalHeadhuntCounter = 0;
  // The draw picks a place in the employed list, not a staff index, so everyone employed is
  // equally likely.
  const int64_t staff = employed[static_cast<size_t>(gs.run.rng.Draw(static_cast<int64_t>(employed.size())))];
  Count(gs, kTallyHeadhunt);
  ShowConversation(gs, ui, "た！大変です！" + gs.Staff[staff].Name.str() + "さんがライバル社に引き抜きをかけられているようです。",
                   "秘書", SpeakerSecretary, "秘書", false);
  SecretarySays(gs, ui, "これから交渉をしますが、ぜひ我が社に残ってもらいましょう！");
  if (DefendAgainstRival(gs, ui, staff) == HeadhuntOutcome::RivalWon) Count(gs, kTallyHeadhuntLost);
}

constexpr std::array<const char*, 7> kVirusDespair = {
    "なんてことだ！！せっかくここまで作ったのに！！", "まいったなぁ！ここまで作ったのに・・・！",
    "げげ！最悪だ。やる気がなくなってしまうよ・・・", "・・・・・・あぁ・・・・・・",
    "しっかり防衛策をとっていれば、こんなことにはならなかったのに・・・",
    "なんたることだ！もはやゲームを作る気力がなくなってしまう・・・", "ぎゃーーーー！！"};
constexpr std::array<const char*, 7> kVirusRelief = {
    "さすがわが社だ、危機管理がしっかりできてますね。", "よかったよかった。装置が無かったら一大事だった。",
    "ふー、危ないところでしたね。これからの時代危機管理が大切です。",
    "びっくりしたなぁ。でも装置があって安心。さあおもしろいゲームを作るぞ！",
    "しっかり防衛策をとっていれば、災難なんて怖くないですね。", "あぶなく気力がなくなるところでしたよ。", "やったね！"};

void EveryoneInRoomSays(GameState& gs, UiPort& ui, int room, const std::array<const char*, 7>& lines,
                        double stressRise) {
  for (int64_t p : SeatedInRoom(gs, room)) {
    hk::Staff& s = gs.Staff[gs.CharacterStaff[p]];
    // Draw(7) relies on both line tables having seven entries; a table of another length needs
    // this number changed with it.
    ShowConversation(gs, ui, lines[static_cast<size_t>(gs.run.rng.Draw(7))], "社員", static_cast<int>(s.Face),
                     "社員の" + s.Name.str() + "さん", true);
    // The cap is 99, so a stress of 85 raised by 20 ends at 99. The relief lines pass a rise of 0
    // and leave stress alone.
    if (stressRise > 0) s.Stress = std::min(99.0, s.Stress + stressRise);
  }
}

}  // namespace

bool MysteryLabPresent(const GameState& gs) {
  return std::any_of(gs.FloorTenant.begin(), gs.FloorTenant.end(), [](const IntField& t) { return t == kMysteryLabTenant; });
}

void ComputerVirus(GameState& gs, UiPort& ui, int room) {
  const std::string r = Num(room + 1);
  SecretarySays(gs, ui, "大変です！！第 " + r + "開発室のゲームにコンピューターウイルスが侵入し全て破壊されてしまいました！");
  Count(gs, kTallyVirus);
  // With the device the function ends inside this branch, so the room keeps its state and its
  // work.
  if (gs.BackupDeviceOwned == 1) {
    SecretarySays(gs, ui, "しかしバックアップ装置を購入していたので大事にはいたりませんでした。");
    EveryoneInRoomSays(gs, ui, room, kVirusRelief, 0);
    return;
  }
  EveryoneInRoomSays(gs, ui, room, kVirusDespair, 20);
  ShowConversation(gs, ui, "第 " + r + "開発室で開発していた人のストレスが急上昇しました！", "秘書", SpeakerSecretary, "秘書",
                   false);
  SecretarySays(gs, ui, "今後このようなことが無いように、バックアップ装置を購入しましょう。");
  // The room is freed only after all the messages, so the windows above still find the game in
  // place.
  gs.DevRoom[room].state = kRoomFree;
  ClearRoomWork(gs, room);
  Count(gs, kTallyVirusLoss);
}

void AutoProductionBoost(GameState& gs, UiPort&) {
  // RunFrame makes the same test before calling; repeated here, it holds for any other caller too.
  // With TimeScale 2 the boost can come from frame 160 of the week's 200.
  if (gs.ExpansionDoneThisWeek != 0 || gs.WeekFrame < 80 * gs.TimeScale) return;
  // The floor is the least money the company must hold for the chosen mode. Any other mode gives
  // -1, which the next test takes as switched off.
  const int64_t floor = gs.AutoBoostMode == kAutoBoostFrom300M   ? 300'000'000
                        : gs.AutoBoostMode == kAutoBoostFrom100M ? 100'000'000
                                                                 : -1;
  if (floor < 0 || gs.Money < floor) return;
  ShowStatus(gs, "『" + RaiseProduction(gs).Line() + "』" + kCommentTail);
  Count(gs, kTallyAutoBoost);
}

// StartCheer draws from the game's random generator, so moving it past another step that draws
// would change the results of both.
void OfficeEventsBeforeSales(GameState& gs, UiPort& ui) {
  TirednessComments(gs);
  NearCompletionComments(gs);
  IdleCompanyComment(gs);
  StartCheer(gs);
  MysteryLab(gs, ui);
}

void OfficeEventsAfterSales(GameState& gs, UiPort& ui) {
  MagazineInterviews(gs, ui);
  RivalHeadhunting(gs, ui);
  // The virus needs at least five own titles. Each room with a game then draws separately, and
  // with TimeScale 2 the chance is about one in 500000 per frame.
  if (gs.OwnTitleCount < 5) return;
  for (int room = 0; room < 2; ++room) {
    if (gs.DevRoom[room].state != kRoomGame) continue;
    if (Int(250000.0 * gs.TimeScale * gs.run.rng.Rnd()) == 33) ComputerVirus(gs, ui, room);
  }
}

}  // namespace hk
