// The alpha and beta meetings: candidates, choices, their costs and the stop button.
#include "development/alpha_beta.h"

#include <algorithm>
#include <array>

#include "office/desk_rooms.h"
#include "ground/money.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "state/room_states.h"
#include "state/tutorial_steps.h"
#include "conversation/conversation.h"
#include "conversation/tutorial.h"
#include "ground/format_money.h"

namespace hk {

namespace {

// Takes a title through its alpha and beta meetings, where a content and then a genre are chosen
// and paid for. OpenAlpha draws and discusses the contents and ChooseContent applies one; later
// OpenBeta comments on the title, GenreCandidates lists the genres and ChooseGenre applies one.
// The choices collect in the room's DevRoom entry, so the beta steps rely on the content stored at
// alpha. StopAtMilestone instead discards the work at either meeting.
void EmployeeSays(GameState& gs, UiPort& ui, const std::string& text) {
  ShowConversation(gs, ui, text, "社員", SpeakerDeveloper, "", true);
}

// An index outside the table is clamped to its first or last row, so -1 reads row 0.
const hk::Content& ContentOf(const GameState& gs, int64_t i) { return gs.Content[std::clamp<int64_t>(i, 0, kContentSize - 1)]; }
const hk::Genre& GenreOf(const GameState& gs, int64_t i) { return gs.Genre[std::clamp<int64_t>(i, 0, kGenreSize - 1)]; }

std::string TierName(const GameState& gs, int room) {
  return gs.UserTier[std::clamp<int64_t>(gs.DevRoom[room].userTier, 0, kUserTierSize - 1)].name.str();
}

// The count must match the Draw(7) in StopAtMilestone, which indexes this list.
constexpr std::array<const char*, 7> kStopLines = {
    "せっかくここまで作ったのに中止されるとは怨んでやる！！",
    "開発中止されるのは腹がたつよ！",
    "そうですね、開発を中止するのも勇気ある決断でしょう。",
    "・・・・・・あぁ・・・・・・",
    "んんん、ここまで作ってやめるとはα版なだけ救いようがあるが、、、",
    "なんたることだ！もはやゲームを作る気力がなくなってしまう・・・",
    "ぎゃーーーー！！",
};

}  // namespace

// Two passes: a draw among the contents that suit the tier, then a fill. The first pass has no
// upper limit, so the list can hold more than five. With fewer than five contents in the table the
// fill is skipped, since it could never reach five and would loop forever; the list may then be
// short or empty.
std::vector<int> ContentCandidates(GameState& gs, int room) {
  std::vector<int> list;
  const int count = static_cast<int>(gs.ContentCount.get());
  const int64_t tier = gs.DevRoom[room].userTier;
  for (int c = 0; c < count; ++c)
    if (SuitsTier(gs, c, tier) && gs.run.rng.Draw(6) == 0) list.push_back(c);
  // The fill ignores the tier so that every title gets a choice.
  while (std::ssize(list) < kMinContentCandidates && count >= kMinContentCandidates) {
    // The size is tested again before each content, so the fill stops at exactly five, even in the
    // middle of a pass.
    for (int c = 0; c < count && std::ssize(list) < kMinContentCandidates; ++c)
      if (gs.run.rng.Draw(10) == 0 && std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
  }
  return list;
}

void AlphaSuggestions(GameState& gs, UiPort& ui, int room, const std::vector<int>& candidates) {
  const std::string tier = TierName(gs, room);
  for (int c : candidates) {
    // Draws of 0 and 1 go on, so a third of the candidates are passed over here.
    if (gs.run.rng.Draw(3) > 1) continue;
    const std::string x = ContentOf(gs, c).name.str();
    // A draw of 3 has no line, so a candidate is spoken for with chance 2/3 × 5/6 = 5/9.
    switch (gs.run.rng.Draw(6)) {
      case 0: EmployeeSays(gs, ui, "そうですな、「" + x + "」がいいとおもいます。"); break;
      case 1: EmployeeSays(gs, ui, "「" + x + "」がぴったりだと思われますよ。"); break;
      case 2: EmployeeSays(gs, ui, "うーん、「" + x + "」ならヒット間違いなしだよ！。"); break;
      case 4: EmployeeSays(gs, ui, tier + "が対象なら「" + x + "」が合うんじゃないかしらん。"); break;
      case 5: EmployeeSays(gs, ui, "「" + x + "」なら" + tier + "の人たちが楽しめると思うな。"); break;
      default: break;
    }
  }
}

// Each call draws a new list, so the caller should keep the returned one while the window is open.
std::vector<int> OpenAlpha(GameState& gs, UiPort& ui, int room) {
  AdvanceTutorial(gs, kTutorialAwaitAlpha, kTutorialChooseContent);
  std::vector<int> list = ContentCandidates(gs, room);
  AlphaSuggestions(gs, ui, room, list);
  return list;
}

bool ChooseContent(GameState& gs, UiPort& ui, int room, int content) {
  const hk::Content& c = ContentOf(gs, content);
  // The check comes before any change, so a refusal leaves the room, the money and the tutorial as
  // they were. A price equal to the funds is accepted.
  if (gs.Money < c.price) {
    SecretarySays(gs, ui, "お金が足りません！");
    return false;
  }
  AdvanceTutorial(gs, kTutorialChooseContent, kTutorialAwaitBeta);
  AddMoney(gs, -c.price);
  hk::DevRoom& r = gs.DevRoom[room];
  r.content = content;
  // The content's points are added to what the room already requires; ChooseGenre adds the genre's
  // on top.
  r.requiredPoints += c.devPoints;
  r.phase = kPhaseAlpha;
  EmployeeSays(gs, ui, "ゲーム内容を" + c.name + "か、なるほど。資料をもとにβ版へ向けてがんばろう。");
  // A third of the company's popularity is added to the title's own: company 60 and title 20 give
  // 40. No upper limit applies here. The message below names this new total, not the increase.
  const int64_t popularity = Int(static_cast<double>(gs.CompanyPopularity) / 3) + r.popularity;
  ShowConversation(gs, ui, "会社の宣伝網を利用した結果、ゲームの知名度が" + NumberText(popularity) + "になりました！", "社員",
                   SpeakerSecretary, "", true);
  r.popularity = popularity;
  return true;
}

std::vector<int> GenreCandidates(const GameState& gs) {
  std::vector<int> list;
  // The values returned are table positions, which is what ChooseGenre expects, not genre ids.
  for (int g = 0; g < gs.GenreCount; ++g)
    if (gs.Genre[g].level <= gs.GenreFrontier) list.push_back(g);
  return list;
}

void OpenBeta(GameState& gs, UiPort& ui, int room) {
  AdvanceTutorial(gs, kTutorialAwaitBeta, kTutorialChooseGenre);
  const int64_t popularity = gs.DevRoom[room].popularity;
  EmployeeSays(gs, ui, "ついにβ版が完成か・・・随分形になってきたな。");
  // Both limits belong to the lower remark: 10 still counts as too low and 30 as fairly high.
  if (popularity <= 10) EmployeeSays(gs, ui, "そうだな、せっかく作ったゲームなのに知名度が低すぎるな。もっと宣伝しなくては！");
  else if (popularity <= 30) EmployeeSays(gs, ui, "そうだな、知名度がなかなか高いけど出荷までにもう少し宣伝をしておきたいな。");
  else EmployeeSays(gs, ui, "そうだな、知名度が実に高いな！多くの人に知れ渡っているなら多く売れるかもしれないね。");
  EmployeeSays(gs, ui, "じゃあ、完成版に向けてゲームのジャンルを決めよう。");
  EmployeeSays(gs, ui, "ゲームジャンルは大切だな内容は" + ContentOf(gs, gs.DevRoom[room].content).name + "か・・・");
}

bool GoodCombination(const GameState& gs, int room, int genre) {
  const hk::DevRoom& r = gs.DevRoom[room];
  // A title for every age suits every content, so the pairing earns nothing extra.
  if (gs.UserTier[std::clamp<int64_t>(r.userTier, 0, kUserTierSize - 1)].id <= 1) return false;
  const auto& good = ContentOf(gs, r.content).goodGenres;
  // goodGenres holds genre ids, so the table position passed in is turned into an id before
  // comparing.
  const int64_t id = GenreOf(gs, genre).id;
  return std::any_of(good.begin(), good.end(), [&](const IntField& g) { return g == id; });
}

bool ChooseGenre(GameState& gs, UiPort& ui, int room, int genre) {
  const hk::Genre& g = GenreOf(gs, genre);
  // As in ChooseContent, nothing has changed yet when this returns false.
  if (gs.Money < g.price) {
    SecretarySays(gs, ui, "お金が足りません！");
    return false;
  }
  AddMoney(gs, -g.price);
  AdvanceTutorial(gs, kTutorialChooseGenre, kTutorialAwaitCompletion);
  hk::DevRoom& r = gs.DevRoom[room];
  r.genre = genre;
  r.requiredPoints += g.devPoints;
  r.phase = kPhaseBeta;
  const std::string x = ContentOf(gs, r.content).name.str();
  if (GoodCombination(gs, room, genre)) {
    EmployeeSays(gs, ui, "ゲームジャンルが" + g.name + "で内容が" + x + "とはいい組み合わせだ！");
    // The 20 is written into the text, so a change to kGoodCombinationFun needs a change here too.
    SecretarySays(gs, ui, "このゲームのおもしろさが 20プラスされました。");
    r.fun += kGoodCombinationFun;
  } else {
    EmployeeSays(gs, ui, "ゲームジャンルが" + g.name + "で内容が" + x + "か、よし頑張って作るぞ。");
  }
  return true;
}

bool StopAtMilestone(GameState& gs, UiPort& ui, int room) {
  SecretarySays(gs, ui, "いままで製作したものが全て無駄になってしまいますが、よろしいですか？。");
  // Answering no returns before anything is cleared.
  if (!AskYesNo(gs, ui, "本当にこのゲームの開発を中止しますか？")) return false;
  const std::string number = NumberText(room + 1);
  SecretarySays(gs, ui, "第" + number + "開発室のゲームを破棄しました。");
  ClearRoomWork(gs, room);
  gs.DevRoom[room].state = kRoomFree;
  for (int64_t p = 0; p < gs.CharacterCount; ++p) {
    const int64_t staff = gs.CharacterStaff[p];
    // Skips people seated outside this room and those whose staff index does not point into the
    // Staff table.
    if (RoomOfSeat(gs.Character[p].Seat) != room || staff < 0 || staff >= static_cast<int64_t>(kStaffSize)) continue;
    hk::Staff& s = gs.Staff[staff];
    const char* line = kStopLines[static_cast<size_t>(gs.run.rng.Draw(7))];
    ShowConversation(gs, ui, line, "社員", static_cast<int>(s.Face.get()), "社員の" + s.Name + "さん", true);
    // Stress rises by 20 but stops at 99: 60 becomes 80, and 85 becomes 99.
    s.Stress = std::min(s.Stress + 20.0, 99.0);
  }
  SecretarySays(gs, ui, "第" + number + "開発室にいた人のストレスが急上昇してしまいました。");
  return true;
}

}  // namespace hk
