// Advertising campaigns: the media's scenes, the gains that shrink per campaign, and the payment.
#include "development/advertising.h"

#include <algorithm>

#include "development/desk.h"
#include "ground/money.h"
#include "ground/random.h"
#include "state/game_state.h"
#include "state/room_states.h"
#include "conversation/conversation.h"

namespace hk {

// Runs an advertising campaign for a title, from the money check to the popularity gain and the
// payment. ChooseAdMedium only checks; the price is taken later in RunAdCampaign. The scene
// reaches that through repeated AdvertisingSceneTick calls, while Advertise does the checks and
// the campaign in one go. Both paths read their texts and gain ranges from the table here, whose
// index is clamped to a valid row.
const AdScene& AdSceneOf(int medium) {
  static const AdScene kScenes[kAdMedia] = {
      {"雑誌広告掲載", "雑誌に広告を掲載しました。", {{{6, 14}, {3, 11}, {0, 8}}}, 6},
      {"ラジオコマーシャル中", "ラジオコマーシャルを放送しました。", {{{7, 15}, {3, 11}, {0, 8}}}, 1},
      {"テレビコマーシャル中", "テレビコマーシャルを放送しました。", {{{10, 18}, {5, 13}, {0, 8}}}, 8},
      {"映画館にて広告放映", "映画館で広告を放映しました。", {{{8, 16}, {4, 12}, {0, 8}}}, 5},
      {"インターネット広告", "インターネット上に広告を掲載しました。", {{{11, 21}, {5, 15}, {0, 10}}}, 9},
      {"新聞広告", "新聞に広告を掲載しました。", {{{12, 24}, {6, 18}, {0, 12}}}, 7},
  };
  return kScenes[std::clamp(medium, 0, kAdMedia - 1)];
}

int DrawAdGain(Rng& rng, int medium, int64_t campaignsBefore) {
  // Two or more earlier campaigns share the last range.
  const auto& range = AdSceneOf(medium).gains[static_cast<size_t>(std::clamp<int64_t>(campaignsBefore, 0, 2))];
  // The + 1 makes the upper end reachable: for {6, 14} it draws from 9 values, giving 6 to 14.
  return range[0] + static_cast<int>(rng.Draw(range[1] - range[0] + 1));
}

CommandResult ChooseAdMedium(GameState& gs, UiPort& ui, int medium) {
  if (medium < 0 || medium >= std::min<int64_t>(gs.AdMediumCount, kAdMedia))
    return CommandResult::Refused("宣伝媒体がありません");
  if (gs.AdMedium[medium].price > gs.Money) {
    return SecretaryRefuses(gs, ui, "お金が足りませんよ。");
  }
  return CommandResult::Done();
}

bool AdvertisingSceneTick(GameState& gs, UiPort& ui, int medium, std::string* caption) {
  gs.MeetingCaptionTick += 1;
  const int t = gs.MeetingCaptionTick;
  // The caption changes on odd ticks: tick 1 shows no dots, tick 3 one, tick 13 six. Tick 13 also
  // resets the counter, so the dots start over.
  if (t % 2 == 1 && t <= 13) {
    std::string text = AdSceneOf(medium).caption;
    for (int dot = 0; dot < t / 2; ++dot) text += "・";
    if (caption) *caption = text + "<<";
    if (t == 13) gs.MeetingCaptionTick = 0;
  }
  // MeetingTick is not reset here, so the caller must stop ticking once this returns true, or the
  // campaign would run again.
  if (gs.MeetingTick >= kAdSceneTicks) {
    RunAdCampaign(gs, ui, medium);
    return true;
  }
  gs.MeetingTick += 1;
  return false;
}

int RunAdCampaign(GameState& gs, UiPort& ui, int medium) {
  // CurrentRoom must already be the title's room, as no room is passed in.
  const int room = gs.CurrentRoom;
  hk::DevRoom& r = gs.DevRoom[room];
  int gain = DrawAdGain(gs.run.rng, medium, r.adCount);
  // Popularity stays at most 99; a title already past it (the alpha bonus has no limit) gains
  // nothing and is never lowered.
  gain = static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(gain, 99 - r.popularity)));
  // The report names the gain after the cap: at popularity 95 a draw of 14 is reported and added
  // as 4.
  SecretarySays(gs, ui,
                std::string(AdSceneOf(medium).report) + "第 " + std::to_string(room + 1) + "開発室のゲームソフト" +
                    "は知名度が" + std::to_string(gain) + "アップしました。");
  r.popularity += gain;
  r.adCount += 1;
  AddMoney(gs, -gs.AdMedium[medium].price);
  return gain;
}

CommandResult Advertise(GameState& gs, UiPort& ui, int room, int medium) {
  if (room < 0 || room > 1 || gs.DevRoom[room].state != kRoomGame) return CommandResult::Refused("開発中のゲームがありません");
  if (!RequestAdvertising(gs, ui, room)) return CommandResult::Refused("α版が完成するまで宣伝を行うことは出来ません。");
  if (CommandResult r = ChooseAdMedium(gs, ui, medium); !r) return r;
  RunAdCampaign(gs, ui, medium);
  return CommandResult::Done();
}

}  // namespace hk
