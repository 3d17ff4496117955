// The whole game in one record: calendar, company, settings, tables and the office picture.
// Everything here is cleared by ClearGameState except `run`, which lives for the program run.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/random.h"
#include "state/value.h"
#include "ui/port.h"

namespace hk {

// Values that belong to the program run rather than to one game: kept across new games and loads.
struct ProgramRun {
  Rng rng{Rng::ClockSeed()};
  int SoundOff = 0;  // 0 = sounds on
  std::string GameTitleText = "ハルカゼ創業記EX";
  std::string VersionText = "1.43";
  // The main clock flag: set while frames may run. Modal windows stop it while open.
  bool MainClock = false;
  // A game loop is running (from EnterGameScreen until a frame finds the clock stopped).
  bool LoopActive = false;
  // A frame's simulation is under way (guards against re-entry from a nested event loop).
  bool FrameInProgress = false;
  int64_t FramesRun = 0;  // frames whose simulation part ran, for the simulator's report
  // Messages waiting for the conversation window.
  std::vector<ConversationLine> ConversationQueue;
  // Answer of the last AskYesNo: 0 for はい, 1 for いいえ. Read it only right after asking.
  int Answer = 0;
};

struct Loan {
  IntField amount, year, month, week;
};

struct GameState {
  // Calendar.
  IntField Year, Month, Week, WeekFrame;

  // Company and money.
  TextField CompanyName;
  IntField Money, ProfitThisWeek, ProfitThisMonth, ProfitThisYear;
  IntField ProductionPower, CompanyPopularity, GenreFrontier, OwnTitleCount, HallOfFameCount;
  IntField CasinoCoins, TradeShowRecordVisitors, CompanyRank;

  // Company development and weekly flags.
  IntField CompanyDevCost, ExpansionDoneThisWeek, ShippedThisWeek;

  // Tariffs.
  IntField RetailerShare, CarrierShare, HotSpringFee, TechSchoolFee, LawyerFee, ProductionLabFee, NazoLabFee;

  std::array<Loan, 3> Loans;

  // Settings saved with the game.
  IntField NumberStyle, GraphicEnlarged, AutoRestMode, ReturnMode, AutoBoostMode;

  // Game switches that are not saved.
  int TutorialStep = -1;
  int TimeScale = 2;
  int Paused = 0;
  int RankingDirty = 0;

  // Window and timing state kept with the game.
  TextField StatusText;
  IntField StatusTicks;
  std::array<IntField, 11> WindowOpen;
  IntField IconAnimeKind, IconAnimeFrame;
  IntField ReplyAnswer, ReturnedFromOuting;
  IntField SelectedStaff, SelectedCharacter, ToolPage;

  ProgramRun run;
};

}  // namespace hk
