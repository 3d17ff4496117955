// Recruiting: the candidate draw, the checks before opening, and the hire with its greeting.
#include "staff/recruiting.h"

#include <algorithm>
#include <array>

#include "staff/hiring.h"
#include "state/game_state.h"
#include "state/tutorial_steps.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"
#include "conversation/tutorial.h"

namespace hk {

namespace {
// Nine fixed texts for indexes 0 to 8. The tenth greeting contains the company name and is built
// in GreetingText, so adding a text here also means raising the draw of ten in ConfirmHire.
const std::array<const char*, 9> kGreetings = {
    "役にたてるようがんばっていきます。よろしくおねがいします。",
    "私が来たからには大船に乗ったつもりでプロジェクトを進めてください。",
    "会社に貢献できるよう、がんばるぞ。",
    "あたしがいれば面白いゲームができるだよん。",
    "さすが社長！私を選ぶとはお目が高いですね。",
    "今後よろしくおねがいします。",
    "あぁ、本当は広告代理店に就職したかったんだけどね、、がんばります。",
    "ありがたきしあわせ・・・よいゲームを作るよう全力を注ぎます。期待してください。",
    "百万本売れるように会社を大きくします！",
};
// A draw of five from at least five free members fails with a small chance each time; after this
// many failures the list is every free member, so an opening can never hang.
constexpr int kMaxDraws = 10000;
}  // namespace

std::vector<int64_t> FreePoolMembers(const GameState& gs) {
  std::vector<int64_t> out;
  // The pool is the front part of the staff table; the smaller limit keeps the loop inside the
  // records in use.
  const int64_t end = std::min<int64_t>(gs.StaffCount, gs.RecruitPoolSize);
  for (int64_t i = 0; i < end; ++i)
    if (gs.Staff[static_cast<size_t>(i)].Employed == 0) out.push_back(i);
  return out;
}

std::vector<int64_t> DrawRecruitCandidates(GameState& gs) {
  std::vector<int64_t> free = FreePoolMembers(gs);
  // With fewer than five free the loop below could never succeed, so they are all returned without
  // touching the random generator.
  if (free.size() < static_cast<size_t>(kMinCandidates)) return free;
  std::vector<int64_t> list;
  // With exactly five free, all five must be drawn in the same attempt, which is 1 chance in 4^5 =
  // 1024, so many attempts can be needed.
  for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
    // Each attempt starts from nothing; keeping earlier picks would raise everyone's chance above
    // 1 in 4 and could list a person twice.
    list.clear();
    // One draw for every pool record, employed or not, as the list is always drawn.
    const int64_t end = std::min<int64_t>(gs.StaffCount, gs.RecruitPoolSize);
    // The draw stands left of the && so that it is made for employed people too. Swapping the two
    // tests would shift the random sequence.
    for (int64_t i = 0; i < end; ++i)
      if (gs.run.rng.Draw(4) == 0 && gs.Staff[static_cast<size_t>(i)].Employed == 0) list.push_back(i);
    if (list.size() >= static_cast<size_t>(kMinCandidates)) return list;
  }
  return free;
}

// Room in the office is checked first, so with a full office the empty pool is not mentioned.
// HireFromPool picks its refusal text by the same order.
bool RecruitingMayOpen(GameState& gs, UiPort& ui) {
  if (!RoomForAnotherEmployee(gs, ui)) return false;
  if (FreePoolMembers(gs).empty()) {
    SecretarySays(gs, ui, kNobodyToRecruitText);
    return false;
  }
  return true;
}

void RecruitingOpened(GameState& gs) { AdvanceTutorial(gs, kTutorialOpenRecruiting, kTutorialHireStaff); }

std::string RecruitCaption(const GameState& gs) {
  return "社員雇用 資金 " + FormatMoney(gs.Money.get(), static_cast<int>(gs.NumberStyle.get())) + "円";
}

// Accepts any free pool member, not just those a call of DrawRecruitCandidates would list, and
// makes no candidate draw.
CommandResult HireFromPool(GameState& gs, UiPort& ui, int64_t staff) {
  if (!RecruitingMayOpen(gs, ui))
    return CommandResult::Refused(FreeOfficePerson(gs) < 0 ? kOfficeFullText : kNobodyToRecruitText);
  RecruitingOpened(gs);
  const std::vector<int64_t> pool = FreePoolMembers(gs);
  // Also protects ConfirmHire, which uses the number as an index without checking it.
  if (std::find(pool.begin(), pool.end(), staff) == pool.end())
    return CommandResult::Refused("staff record " + std::to_string(staff) + " is not free in the recruiting pool");
  // ConfirmHire has already spoken the reason; here it is only turned into a command result.
  switch (ConfirmHire(gs, ui, staff)) {
    case HireResult::Hired: return CommandResult::Done();
    case HireResult::NotEnoughMoney: return CommandResult::Refused(kRecruitNoMoneyText);
    case HireResult::OfficeFull: break;
  }
  return CommandResult::Refused(kOfficeFullText);
}

// Any index outside 0 to 8 gives the company greeting, not just 9.
std::string GreetingText(const GameState& gs, int64_t index) {
  if (index >= 0 && index < static_cast<int64_t>(kGreetings.size())) return kGreetings[static_cast<size_t>(index)];
  return "やったー！是非" + gs.CompanyName + "に入ってみたかったんですよ。よろしく！";
}

// The staff number must be a valid record. A failed HireStaff is handled here as well, so the
// office check of RecruitingMayOpen need not have run just before.
HireResult ConfirmHire(GameState& gs, UiPort& ui, int64_t staff) {
  const auto& s = gs.Staff[static_cast<size_t>(staff)];
  if (gs.Money < s.ContractFee) {
    ShowConversation(gs, ui, kRecruitNoMoneyText, "秘書", SpeakerSecretary, "", true);
    return HireResult::NotEnoughMoney;
  }
  if (!HireStaff(gs, staff)) {
    SecretarySays(gs, ui, kOfficeFullText);
    return HireResult::OfficeFull;
  }
  // Drawn only after the hire has succeeded, so a refusal uses up no random number.
  std::string greeting = GreetingText(gs, gs.run.rng.Draw(10));
  ShowConversation(gs, ui, greeting, "新入社員", static_cast<int>(s.Face.get()), "社員の" + s.Name + "さん", true);
  // Leaves the staff page, which SelectEmployee opens as page 1.
  gs.ToolPage = 0;
  return HireResult::Hired;
}

}  // namespace hk
