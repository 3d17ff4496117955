// What the race track tells the player when an action is refused.
#pragma once

namespace hk {

// Holds the refusal messages in one place, so that functions refusing for the same reason show the
// same words.
inline constexpr const char* kRaceTextNoFunds = "お金が足りません！";
// The amount is written out here and does not follow kStakeLimit; change both together.
inline constexpr const char* kRaceTextStakeLimit = "1つの馬券に賭けられるのは99,900円までです。";
inline constexpr const char* kRaceTextNoStake = "この馬券にはまだ賭けていません。";
// The 100 yen likewise repeats kStakeStep by hand.
inline constexpr const char* kRaceTextStakeSteps = "賭け金は100円単位です。";
inline constexpr const char* kRaceTextNoSuchPost = "その馬番はありません。";
inline constexpr const char* kRaceTextNoButton = "ボタンが押されていません。";
inline constexpr const char* kRaceTextNoBetting = "今は馬券を買えません。";
inline constexpr const char* kRaceTextNotStarted = "今はレースを始められません。";
inline constexpr const char* kRaceTextRunning = "レースが終わるまで帰れません。";
inline constexpr const char* kRaceTextNoPayout = "払い戻しはありません。";
inline constexpr const char* kRaceTextNoCard = "出走できる馬がいません。";
inline constexpr const char* kRaceTextAlreadyThere = "もう競馬場にいます。";
inline constexpr const char* kRaceTextNotThere = "競馬場にいません。";

}  // namespace hk
