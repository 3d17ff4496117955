// What the development desk shows and what its buttons decide.
#include "development/desk.h"

#include <algorithm>
#include <array>

#include "office/desk_rooms.h"
#include "state/game_state.h"
#include "state/room_states.h"
#include "state/tutorial_steps.h"
#include "conversation/conversation.h"
#include "conversation/tutorial.h"
#include "ground/format_money.h"

namespace hk {

namespace {
// Supplies the development desk with its texts and carries out its buttons for one room. The text
// functions read the room's record and fall back to a default wording when a stored index is not
// usable. The request functions check the room's phase first, and store the room as the current
// one only when they let the player go on. Stopping a project asks for confirmation, raises the
// stress of the staff seated there and then frees the room.
const char* RoomName(int room) { return room == 0 ? "第１開発室-" : "第２開発室-"; }
}  // namespace

std::string DeskCaption(const GameState& gs, int room) {
  static constexpr std::array<const char*, 4> kPhase = {"α版へ向けて開発中", "β版へ向けて開発中", "完成へ向けて開発中",
                                                        "完成　バグチェック中"};
  const int64_t phase = std::clamp<int64_t>(gs.DevRoom[room].phase, 0, 3);
  return std::string(RoomName(room)) + kPhase[phase];
}

std::string DeskKindLine(const GameState& gs, int room) {
  const hk::DevRoom& r = gs.DevRoom[room];
  // The kind decides which table the source points into: own titles for 1, manga for 2. If the
  // index does not fit that table, the line falls through to the wording for an original game.
  if (r.kind == 1 && r.source >= 0 && r.source < gs.OwnTitleCount) return "「" + gs.OwnTitle[r.source].name + "」の続編";
  if (r.kind == 2 && InTable(r.source, kMangaSize)) return "漫画「" + gs.Manga[r.source].title + "」のゲーム化";
  return "オリジナルゲーム";
}

std::string DeskProgressText(const GameState& gs, int room) {
  const hk::DevRoom& r = gs.DevRoom[room];
  return NumberText(Int(r.progressPoints)) + "/" + NumberText(r.requiredPoints) + "ﾎﾟｲﾝﾄ";
}

std::string DeskGenreText(const GameState& gs, int room) {
  const int64_t g = gs.DevRoom[room].genre;
  // An index outside the table stands for a choice not made yet, so it is checked here and not
  // clamped, which would show a genre nobody picked.
  return !InTable(g, kGenreSize) ? "-未定-" : gs.Genre[g].name.str();
}

std::string DeskContentText(const GameState& gs, int room) {
  const int64_t c = gs.DevRoom[room].content;
  return !InTable(c, kContentSize) ? "-未定-" : gs.Content[c].name.str();
}

CommandResult RequestShipping(GameState& gs, UiPort& ui, int room) {
  // Needs a phase beyond beta. A refusal returns before the current room, the tutorial or the
  // shipping flag is touched.
  if (gs.DevRoom[room].phase <= kPhaseBeta) {
    static constexpr const char* kNotComplete = "まだ完成していないので出荷することは出来ません。";
    return SecretaryRefuses(gs, ui, kNotComplete);
  }
  gs.CurrentRoom = room;
  // Only the first room moves the tutorial on, from the step that KeepRemovingBugs entered.
  if (room == 0) AdvanceTutorial(gs, kTutorialShipWhenFixed, kTutorialShipping);
  gs.MediaFromShipping = 1;
  return CommandResult::Done();
}

bool RequestAdvertising(GameState& gs, UiPort& ui, int room) {
  if (gs.DevRoom[room].phase == kPhaseBeforeAlpha) {
    SecretarySays(gs, ui, "α版が完成するまで宣伝を行うことは出来ません。");
    return false;
  }
  gs.CurrentRoom = room;
  return true;
}

bool StopDevelopment(GameState& gs, UiPort& ui, int room) {
  SecretarySays(gs, ui, "いままで製作したものが全て無駄になってしまいますが、よろしいですか？。");
  // Answering no returns here, before stress, the room's state or its work is changed.
  if (!AskYesNo(gs, ui, "本当にこのゲームの開発を中止しますか？")) return false;
  static constexpr std::array<const char*, 7> kLines = {
      "せっかくここまで作ったのに中止されるとは怨んでやる！！", "開発中止されるのは腹がたつよ！",
      "そうですね、開発を中止するのも勇気ある決断でしょう。", "・・・・・・あぁ・・・・・・",
      "んんん、ここまで作ってやめるとは、まあそれなりの事情があるのだろうが、、、",
      "なんたることだ！もはやゲームを作る気力がなくなってしまう・・・", "ぎゃーーーー！！"};
  for (int64_t p = 0; p < gs.CharacterCount; ++p) {
    const hk::Character& c = gs.Character[p];
    // Finds the room's people through their seats; a character with a negative state is passed
    // over even if the seat matches.
    if (c.State < 0 || RoomOfSeat(c.Seat) != room) continue;
    const int64_t staff = gs.CharacterStaff[p];
    if (!InTable(staff, kStaffSize)) continue;
    hk::Staff& s = gs.Staff[staff];
    ShowConversation(gs, ui, kLines[gs.run.rng.Draw(7)], "社員", static_cast<int>(s.Face), "社員の" + s.Name + "さん",
                     true);
    // Adds 20 but stops at 99: a stress of 60 becomes 80, and 85 becomes 99.
    s.Stress = std::min(99.0, s.Stress + 20);
  }
  SecretarySays(gs, ui, "第" + NumberText(room + 1) + "開発室にいた人のストレスが急上昇してしまいました。");
  SecretarySays(gs, ui, "第" + NumberText(room + 1) + "開発室のゲームを破棄しました。");
  // The room is released after the staff have spoken, as the final step together with clearing its
  // work.
  gs.DevRoom[room].state = kRoomFree;
  ClearRoomWork(gs, room);
  return true;
}

}  // namespace hk
