// The whole game in one record: calendar, company, settings, tables and the office picture.
// Everything here is cleared by ClearGameState except `run`, which lives for the program run.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/capacities.h"
#include "state/conversation_line.h"
#include "state/growable_table.h"
#include "state/office_tally.h"
#include "state/records_arrival.h"
#include "state/records_casino.h"
#include "state/records_catalog.h"
#include "state/records_history.h"
#include "state/records_office.h"
#include "state/records_people.h"
#include "state/records_racing.h"
#include "state/records_replay.h"
#include "state/records_titles.h"
#include "state/rng.h"
#include "state/value.h"

namespace hk {

// Values that belong to the program run rather than to one game: kept across new games and loads.
struct ProgramRun {
  Rng rng{Rng::ClockSeed()};
  // Draws that only change the look (the title-bar face): never the game's generator, so how often
  // the display refreshes cannot change the game.
  Rng displayRng{Rng::ClockSeed()};
  int SoundOff = 0;  // 0 = sounds on
  std::string GameTitleText = "ハルカゼ創業記EX";
  std::string VersionText = "1.43";
  // The main clock flag: set while frames may run. Modal windows stop it while open.
  bool MainClock = false;
  // A game loop is running (from EnterGameScreen until a frame finds the clock stopped).
  bool LoopActive = false;
  // A frame's simulation is under way (guards against re-entry from a nested event loop).
  bool FrameInProgress = false;
  // Modal windows open right now (ModalWindowScope): no frame runs while one is.
  int ModalWindows = 0;
  int64_t FramesRun = 0;  // frames whose simulation part ran, for the simulator's report
  // Running totals of the money moved as profits and outside them, for the state checks.
  int64_t ProfitsBooked = 0, MovedOutsideProfits = 0;
  // Messages waiting for the conversation window.
  std::vector<ConversationLine> ConversationQueue;
  // Answer of the last AskYesNo: 0 for はい, 1 for いいえ. Read it only right after asking.
  int Answer = 0;
  // Bumped by every tutorial event: the tutorial window then reloads the text of the step.
  uint64_t TutorialTextSerial = 0;
  // The arrival-time records of the installation and the ranking file they live in.
  ArrivalRecords Arrivals{};
  std::string RankingFilePath;
  // How often each office event and scene happened in this run (for the simulator's report).
  OfficeTally Tally{};
  // The running game's history for the charts: begun with a new game, taken from a load's
  // companion file (or begun at the load), never part of the save.
  CompanyHistory History;
  // The running game's recording for its replay file (on while a session records).
  ReplayLog Replay;

  // The run is not part of a game: two game states compare equal whatever run they belong to.
  friend bool operator==(const ProgramRun&, const ProgramRun&) { return true; }
};

struct Loan {
  IntField amount, year, month, week;
  bool operator==(const Loan&) const = default;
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

  std::array<Loan, kLoanSize> Loans;

  // Settings saved with the game.
  IntField NumberStyle, GraphicEnlarged, AutoRestMode, ReturnMode, AutoBoostMode;

  // Game switches that are not saved.
  int TutorialStep = -1;
  int TimeScale = 2;
  int Paused = 0;
  int RankingDirty = 0;
  int IdleCounter = 0;  // frames with both development rooms free

  // Planning a title and the windows of a development (not saved): the room being planned, the
  // choices that carry from window to window, the meeting's scenario and the room a window is for.
  int PlannedRoom = 0, DevKind = 0, ChosenPrequel = 0, ChosenManga = 0, ChosenConsole = 0, ChosenTier = 0;
  int64_t PlanPoints = 0, PlanCost = 0;
  int MeetingMode = 0, MeetingTick = 0, MeetingCaptionTick = 0;
  int CurrentRoom = 0, EventRoom = 0, EventStaff = 0;
  int EventTitle = 0;  // the own title of a consumer-group scene
  // Shipping windows (not saved): price, copies and medium being set; the copies carry over to the
  // next reshipping. The review's hall-of-fame result until the shipping step has stored it.
  int64_t ShipPrice = 0, ShipQuantity = 0;
  int ShipMedium = 0, ReviewHallOfFame = 0;
  std::array<double, 3> LastCapacityGrowth{};  // size added by each room's last work unit

  // Window and timing state kept with the game.
  TextField StatusText;
  IntField StatusTicks;
  std::array<IntField, kWindowOpenSize> WindowOpen;
  IntField IconAnimeKind, IconAnimeFrame;
  IntField ReplyAnswer, ReturnedFromOuting;
  IntField SelectedStaff, SelectedCharacter, ToolPage;
  int RosterRefresh = 0;  // asks the roster to rebuild its list (not saved)
  IntField VisualScrollX, VisualScrollY, VisualHasHScroll, VisualHasVScroll;
  IntField SelectedTitle, MediaFromShipping, SelectedTechnology;

  // Frame counters of the sales step, the rivals' headhunting and the three room events.
  IntField SalesFrame, SalesScratch, RivalHeadhuntCounter;
  IntField AdvancedProgramCounter, CapacityEventCounter, BreakdownCounter;

  // Consoles.
  std::array<hk::Hardware, kHardwareSize> Hardware;
  IntField HardwareCount, HardwareEra;
  std::array<IntField, kEraWeekSize> EraWeek;  // weeks counted in each era
  IntField OwnHardwareReleased, OwnHardwareValue1, OwnHardwareValue2, OwnHardwareMedium, OwnHardwareForm;

  // Development master data.
  std::array<hk::Genre, kGenreSize> Genre;
  IntField GenreCount;
  std::array<hk::Content, kContentSize> Content;
  IntField ContentCount;
  std::array<hk::UserTier, kUserTierSize> UserTier;
  IntField UserTierCount;
  std::array<hk::Technology, kTechnologySize> Technology;
  IntField TechnologyCount;
  std::array<hk::Manga, kMangaSize> Manga;
  IntField MangaCount;

  // People: staff, their technology levels, experience per level and the name pool.
  std::array<hk::Staff, kStaffSize> Staff;
  IntField StaffCount, RecruitPoolSize, SchoolLastIndex;
  std::array<std::array<IntField, kStaffSize>, kTechnologySize> TechLevel;  // [technology][staff]
  std::array<IntField, kLevelExperienceSize> LevelExperience;
  std::array<TextField, kNamePoolSize> Surnames, GivenNames;
  IntField NamePoolCount;
  int HeadhuntOnlyOnCreate = 0;  // set-up switch, not saved

  // Scratch lists of the list windows.
  std::array<IntField, kStaffSize> TechList;
  IntField TechListCount;
  std::array<IntField, kGenreListSize> GenreList;
  IntField GenreListCount;
  std::array<IntField, kTechListSize> OwnedTechList, LearnableTechList;
  IntField OwnedTechListCount;

  // Titles: development rooms, own titles and the sales ranking (the last two grow as needed).
  std::array<hk::DevRoom, kDevRoomSize> DevRoom;
  std::array<RoomMarker, kRoomMarkerSize> RoomMarkers;  // DevRoom.markerFigure, DevRoom.markerTick
  GrowableTable<hk::OwnTitle> OwnTitle;
  GrowableTable<hk::RankingEntry> RankingEntry;
  GrowableTable<IntField> RankingOrder;
  IntField RankingCount, ShippedTitleCount, UnitCost, PackageCost;
  std::array<IntField, kOwnListRefreshSize> OwnListRefresh;
  IntField OwnListCount;

  // Secretaries, development PCs, advertising media.
  std::array<hk::Secretary, kSecretarySize> Secretary;
  IntField SecretaryCount, CurrentSecretary, SecretarySprite;
  std::array<hk::DevMachine, kDevMachineSize> DevMachine;
  IntField DevMachineCount, CurrentDevMachine, DevMachineSprite;
  IntField BackupDeviceOwned, BackupDeviceSprite, BackupDeviceAnimCounter;
  std::array<hk::AdMedium, kAdMediumSize> AdMedium;
  IntField AdMediumCount;

  // The casino's card table (not saved; CasinoCoins above is).
  CasinoTable Casino;

  // Tenants and their windows.
  std::array<hk::Tenant, kTenantSize> Tenant;
  IntField TenantTypeCount;
  std::array<IntField, kFloorSize> FloorTenant, FloorSprite;
  IntField SelectedFloor, SelectedTenantType, TenantChoiceCount;
  std::array<IntField, kTenantChoiceSize> TenantChoice;
  IntField NazoLabSprite;
  RealField NazoLabState;  // grows by fractions per frame
  IntField NazoLabResult;

  // Contest window state.
  IntField ContestPhase, ContestOwnCount;
  std::array<IntField, kContestEntrantSize> ContestEntrant;
  GrowableTable<IntField> ContestOwn;  // the file keeps the first kContestOwnSize entries
  IntField ContestAwardOwn1, ContestAwardOwn2, ContestAwardOwn3, ContestAwardOwn4, ContestAwardOwn5;
  IntField ContestAwardTitle1, ContestAwardTitle2, ContestAwardTitle3, ContestAwardTitle4, ContestAwardTitle5;

  // Office picture: sprites, the draw list, office persons and places.
  std::array<hk::Sprite, kSpriteSize> Sprite;
  std::array<IntField, kSpriteSize> DrawList, SpriteCreated;
  IntField SpriteMax, LastSprite, SpriteScratch, DrawListCount, SpriteLastFree, SpriteCreatedCount;
  std::array<hk::Character, kCharacterSize> Character;
  IntField CharacterCount;
  std::array<IntField, kCharacterStaffSize> CharacterStaff;  // staff record shown by each office person
  std::array<hk::Seat, kSeatSize> Seat;
  std::array<IntField, kRestSeatSize> RestSeatUsed;
  IntField MonthSignSprite, WeekSignSprite, CursorSprite, MarkerSprite;

  // Reserved values and the reserved table: no rule reads them; the save file keeps their places.
  IntField SpareValue01, SpareValue02, SpareValue03, SpareValue04, SpareValue05, SpareValue06, SpareValue07,
      SpareValue08, SpareValue09, SpareValue10, SpareValue11, SpareValue12, SpareValue13, SpareValue14,
      SpareValue15, SpareValue16, SpareValue17, SpareValue18, SpareValue19, SpareValue20, SpareValue21,
      SpareValue22, SpareValue23, SpareValue24, SpareValue25, SpareValue26, SpareValue27, SpareValue28,
      SpareValue29, SpareValue31, SpareValue32, SpareValue33;
  std::array<std::array<IntField, kSpareTableColumns>, kSpareTableRows> SpareTable;  // [k][i]

  // Horse racing (not saved).
  std::array<hk::RaceHorse, kRaceHorseSize> RaceHorse;
  IntField HorseCount;
  std::array<hk::Jockey, kJockeySize> Jockey;
  IntField JockeyCount, RaceNumber;
  RaceTrack Race;  // race card, stakes and the race run

  // Window placements: kept by the windows and saved with the game, but not cleared by a new game.
  std::array<hk::WindowPlace, kWindowPlaceSize> WindowPlace;

  ProgramRun run;

  bool operator==(const GameState&) const = default;  // field by field; `run` always compares equal
};

}  // namespace hk
