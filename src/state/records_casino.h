// The casino's card table: the state poker, blackjack and card change share, the values of each
// game, and what the open machine shows. None of it is saved (CasinoCoins lives in GameState).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace hk {

inline constexpr int kCardRanks = 13;   // 0 ace, 1..8 the cards 2..9, 9 ten, 10 jack, 11 queen, 12 king
inline constexpr int kCardSuits = 4;    // 0 and 2 black, 1 and 3 red
inline constexpr int kTablePlaces = 5;  // the five cards of poker, card change and every double-up
inline constexpr int kHandPlaces = 9;   // blackjack: card places of each side
inline constexpr int kPayoutRows = 19;  // the longest payout table (card change)
inline constexpr int kBonusRows = 4;    // card change's bonus table

// What a card place shows.
enum class CardShow { Hidden, Back, Face };

// What the machine's window shows; the rules keep it, the window mirrors it.
struct CasinoView {
  std::string betCaption = "BET", decideCaption = "決定";
  bool betEnabled = true, decideEnabled = false, quitEnabled = true;
  bool gameOver = false, tryAgain = false, question = false, panel = false;
  int64_t stake = 0;        // the stake box: the bet, or the win at stake in a double-up
  // The double-up panel: the first win, the win now, the win after one more success.
  std::array<int64_t, 3> panelRows{};
  int64_t payoutFactor = 1; // the payout column shows each multiplier times this
  int background = 0;       // 0 grey, 1 yellow (the win flash)
  std::array<CardShow, kTablePlaces> card{};
  std::array<std::string, kTablePlaces> label{};
  std::array<bool, kTablePlaces> labelShown{};
  std::array<bool, kTablePlaces> labelFits{};  // card change: the card may be played (drawn red)
  std::array<bool, kPayoutRows> rowHidden{};   // a payout caption blinked off
  int reachedRow = -1;                         // card change: the row the run has reached (red)
  std::array<bool, kBonusRows> bonusHidden{};
  CardShow pile = CardShow::Back;  // card change: the pile
  // Blackjack: the two sides' card places and totals.
  std::array<std::array<CardShow, kHandPlaces>, 2> hand{};
  std::array<std::string, 2> total{};
  bool doubleArea = false;  // blackjack: the double-up card area is shown
  bool operator==(const CasinoView&) const = default;
};

struct CasinoTable {
  // Shared by the three games.
  int64_t CasinoBet = 0, CasinoWin = 0, FirstWin = 0;  // FirstWin: the win before any double-up
  int CasinoState = 0, CasinoTick = 0;
  std::array<std::array<int, kCardSuits>, kCardRanks> CardUsed{};
  std::array<int, kTablePlaces> CardSuit{}, CardRank{}, CardHold{};
  int HandCode = 0;
  std::array<int64_t, kPayoutRows> CasinoPayout{};
  int PayoutRows = 0;  // rows of the open game's table
  int WinFlash = 0, WinFlashTick = 0, OfferTick = 0, HandBlinkTick = 0, QuestionBlink = 0;
  int DoubleFlash = 0, DoubleFlashTick = 0, TryAgainTick = 0, PayTick = 0;
  int TimerMs = 30;  // the period of the open machine's timer

  // Poker.
  std::array<int, kCardRanks> RankPresent{};
  int DrawCount = 0, DrawnCount = 0;

  // Blackjack: [place][side], side 0 the player, 1 the dealer.
  std::array<std::array<int, 2>, kHandPlaces> HandSuit{}, HandRank{};
  std::array<int, 2> HandCount{};
  int PlayerTotal = 0, DealerTotal = 0, WinPending = 0, PayoutLine = 0, HandOver = 0;
  bool OpeningBlackjack = false;  // the first two cards made 21
  std::array<int, 2> DoubleUpPick{};

  // Card change.
  int CardsPlayed = 0, PlayedCard = 0, TopSuit = 0, TopRank = 0, BonusRow = 0, BonusBlink = 0;
  int64_t BonusCoins = 0;
  std::array<bool, kTablePlaces> CardPresent{};  // false once the deck had no replacement
  // The tracker's cell of each card: 0 white (in the deck), 1 green (in the hand), 2 played.
  std::array<std::array<int, kCardSuits>, kCardRanks> Tracker{};

  CasinoView view;
  bool operator==(const CasinoTable&) const = default;
};

}  // namespace hk
