// The console week. Announcement rules are keyed by catalogue number (Hardware.id), not by the
// record's place in the table.
#include "market/consoles.h"

#include <algorithm>
#include <string>

#include "state/game_state.h"
#include "state/master_data.h"
#include "conversation/conversation.h"
#include "port/port.h"

namespace hk {

// Drives each console through its life once a week: an announcement starts its release countdown
// and may start the end-of-sale countdown of older consoles, and a release raises HardwareEra,
// which opens the next rows of this table. The phase is held in the Hardware record by
// weeksToRelease, weeksToEnd and onMarket. Announcements run before the countdowns, so a countdown
// set this week already loses its first week in the same pass.
const std::array<ConsoleAnnouncement, 8> kConsoleAnnouncements = {{
    {3, 0, 150'000'000, {-1, -1}, {0, 0}},   // ＰＣ－凡人
    {4, 1, 300'000'000, {0, -1}, {14, 0}},    // キロドライブ
    {2, 2, 450'000'000, {1, -1}, {14, 0}},    // ハイファミリオン
    {10, 3, 70'000'000, {-1, -1}, {0, 0}},    // プレイギア
    {5, 4, 1'000'000'000, {8, -1}, {14, 0}},  // プレイステータス
    {9, 5, 1'200'000'000, {3, -1}, {14, 0}},  // ウォンダースオン
    {6, 6, 1'400'000'000, {4, 2}, {14, 17}},  // プレイステータス２
    {7, 6, 1'600'000'000, {-1, -1}, {0, 0}},  // ドリームィー
}};

namespace {

int64_t ConsoleCount(const GameState& gs) {
  return std::min<int64_t>(gs.HardwareCount, static_cast<int64_t>(kHardwareSize));
}

// Goes through the whole table, because the id is no index; when no record has it, nothing
// happens.
void SetEndOfSale(GameState& gs, int id, int weeks) {
  for (int64_t k = 0; k < ConsoleCount(gs); ++k)
    if (gs.Hardware[k].id == id) gs.Hardware[k].weeksToEnd = weeks;
}

// A console that is counting down is blocked by weeksToRelease, and one already released by the
// era, which its own release has moved past the row's.
bool Fires(const GameState& gs, const ConsoleAnnouncement& a, const hk::Hardware& h) {
  return a.console == h.id && gs.ShippedTitleCount >= kTitlesBeforeAnnouncement && gs.HardwareEra == a.era &&
         gs.Money >= a.moneyAtLeast && h.weeksToRelease == 0;
}

std::string MakerOf(const hk::Hardware& h) { return MakerName(h.maker); }

}  // namespace

void ConsoleAnnouncements(GameState& gs, UiPort& ui) {
  for (int64_t i = 0; i < ConsoleCount(gs); ++i) {
    hk::Hardware& h = gs.Hardware[i];
    for (const auto& a : kConsoleAnnouncements) {
      if (!Fires(gs, a, h)) continue;
      for (size_t e = 0; e < a.endsId.size(); ++e)
        if (a.endsId[e] >= 0) SetEndOfSale(gs, a.endsId[e], a.endsWeeks[e]);
      gs.ShippedTitleCount = 0;  // so at most one announcement a week
      // The countdown that follows in the same pass takes this to 23, so the release comes 23
      // weeks after the announcement.
      h.weeksToRelease = 24;
      SecretarySays(gs, ui, MakerOf(h) + "社が新たなゲーム機を開発中という情報が入ってきました・・・");
    }
  }
}

void ConsoleReleaseCountdown(GameState& gs, UiPort& ui) {
  for (int64_t i = 0; i < ConsoleCount(gs); ++i) {
    hk::Hardware& h = gs.Hardware[i];
    // Zero means no countdown is running; without this skip the value would go negative.
    if (h.weeksToRelease <= 0) continue;
    h.weeksToRelease -= 1;
    if (h.weeksToRelease == 4) SecretarySays(gs, ui, MakerOf(h) + "社の新たなゲーム機が発売間近のようです。");
    if (h.weeksToRelease == 0) {
      // The era moves before the window opens, while onMarket changes only after it, so the window
      // still sees the console's earlier market state.
      gs.HardwareEra += 1;
      ui.ConsoleReleaseWindow(gs, static_cast<int>(i));
      gs.Hardware[i].onMarket = 1;
    }
  }
}

void ConsoleEndOfSaleCountdown(GameState& gs, UiPort& ui) {
  for (int64_t i = 0; i < ConsoleCount(gs); ++i) {
    hk::Hardware& h = gs.Hardware[i];
    if (h.weeksToEnd <= 0) continue;
    h.weeksToEnd -= 1;
    const std::string head = MakerOf(h) + "社の" + h.name.str();
    // Reached only by counts that start above 12: a start of 14 falls to 13 in the announcement
    // week and gives this warning a week later, with the end of sale 12 weeks after that.
    if (h.weeksToEnd == 12) {
      ShowConversation(gs, ui, head + "が三ヶ月をめどに販売終了するもようです。", "秘書", SpeakerSecretary, "", false);
      SecretarySays(gs, ui, "販売が終了したゲーム機では新たなゲームソフト開発が出なくなってしまいます。");
    } else if (h.weeksToEnd == 0) {
      h.onMarket = 2;
      h.licensed = 0;
      ShowConversation(gs, ui, head + "が販売終了になりました。", "秘書", SpeakerSecretary, "", false);
      SecretarySays(gs, ui, "新しい開発ができなくなりました。");
    }
  }
}

void ConsoleAnnouncementsAndCountdowns(GameState& gs, UiPort& ui) {
  ConsoleAnnouncements(gs, ui);
  ConsoleReleaseCountdown(gs, ui);
  ConsoleEndOfSaleCountdown(gs, ui);
}

void InstalledBaseGrowth(GameState& gs) {
  for (int64_t i = 0; i < ConsoleCount(gs); ++i) {
    hk::Hardware& h = gs.Hardware[i];
    if (h.growthWeeks <= 0) continue;
    // The boom counts squared, so its effect fades quickly. With 20 growth weeks, 5 boom weeks and
    // appeal 60, growth is 45 and the base gains 45 * 60 / 1.5 / 900 = 2.0.
    const double growth = static_cast<double>(h.growthWeeks + h.boomWeeks * h.boomWeeks);
    h.installedBase += growth * static_cast<double>(h.appeal) / 1.5 / 900.0;
    if (h.boomWeeks > 0) h.boomWeeks -= 1;
    if (h.growthWeeks > 0) h.growthWeeks -= 1;
  }
}

void ConsoleWeek(GameState& gs, UiPort& ui) {
  ConsoleAnnouncementsAndCountdowns(gs, ui);
  InstalledBaseGrowth(gs);
}

}  // namespace hk
