// The new-game set-up, step by step in the order the game has always used (sprite indexes and
// random draws depend on it).
#include "start/new_game.h"

#include "ground/typed_text.h"
#include "state/catalog.h"
#include "state/master_data.h"
#include "state/office_layout.h"
#include "state/sprite_store.h"
#include "state/window_index.h"
#include "office/office_furnish.h"
#include "office/office_plan.h"

namespace hk {

void ClearGameState(GameState& gs) {
  static const GameState* const blank = new GameState();  // built once; its run is never used
  ProgramRun run = std::move(gs.run);
  const int tutorialStep = gs.TutorialStep, timeScale = gs.TimeScale, rankingDirty = gs.RankingDirty;
  const auto windowPlace = gs.WindowPlace;
  gs = *blank;
  gs.run = std::move(run);
  gs.TutorialStep = tutorialStep;
  gs.TimeScale = timeScale;
  gs.RankingDirty = rankingDirty;
  gs.WindowPlace = windowPlace;
}

namespace {

void SetScalars(GameState& gs) {
  gs.Money = 450000000;
  gs.Year = 1;
  gs.Month = 4;
  gs.Week = 1;
  gs.ProfitThisWeek = 0;
  gs.ProfitThisMonth = 0;
  gs.ProfitThisYear = 0;
  gs.AutoRestMode = 2;
  gs.ReturnMode = 2;
  gs.HallOfFameCount = 0;
  gs.CasinoCoins = 0;
  gs.SpareValue16 = -1;
  gs.SelectedStaff = -1;
  gs.SelectedCharacter = -1;
  gs.Paused = 0;
  for (auto& f : gs.FloorTenant) f = -1;
  gs.CompanyPopularity = 12;
  gs.ProductionPower = 50;
  gs.GenreFrontier = 23;
  gs.CompanyDevCost = 5000000;
  gs.ShippedThisWeek = 0;
  for (auto& loan : gs.Loans) loan.amount = 0;
  gs.HotSpringFee = 8000000;
  gs.TechSchoolFee = 40000000;
  gs.LawyerFee = 15000000;
  gs.ProductionLabFee = 10000000;
  gs.NazoLabFee = 25000000;
  gs.HardwareEra = 0;
  gs.RetailerShare = 1500;
  gs.CarrierShare = 1500;
  gs.AdvancedProgramCounter = 0;
  gs.OwnTitleCount = 0;
  for (auto& c : gs.CharacterStaff) c = -1;
}

void AddPeople(GameState& gs) {
  for (size_t level = 1; level <= kLevelExperience.size(); ++level)
    gs.LevelExperience[level] = kLevelExperience[level - 1];
  for (size_t i = 0; i < kSurnames.size(); ++i) {
    gs.Surnames[i] = kSurnames[i];
    gs.GivenNames[i] = kGivenNames[i];
  }
  gs.NamePoolCount = static_cast<int64_t>(kSurnames.size());

  auto add = [&gs](const StaffRow& r) {
    AddStaff(gs, NewStaff{r.face, r.name ? r.name : "", r.fun, r.creativity, r.graphics, r.music, r.accuracy,
                          r.speed, r.inspiration, r.techLimit, r.level, r.growth, r.salary, r.contractFee});
  };
  size_t row = 0;
  for (int i = 0; i < kRecruitPoolRows; ++i) add(kStaffCatalog[row++]);
  gs.RecruitPoolSize = gs.StaffCount.get();
  for (int i = 0; i < kGraduateRows; ++i) add(kStaffCatalog[row++]);
  gs.SchoolLastIndex = gs.StaffCount - 1;
  gs.HeadhuntOnlyOnCreate = 1;
  for (int i = 0; i < kFamousRows; ++i) {
    const int64_t index = gs.StaffCount;
    add(kStaffCatalog[row++]);
    for (const PresetTechLevel& t : kPresetTechLevels)
      if (t.staff == index) gs.TechLevel[t.technology][t.staff] = t.level;
  }
  gs.HeadhuntOnlyOnCreate = 0;
}

void AddSecretaries(GameState& gs) {
  for (const SecretaryRow& s : kSecretaryCatalog)
    AddSecretary(gs, s.name, s.rank, s.hirePrice, s.salary, s.face, s.profile);
}

int64_t Create(GameState& gs, const SpritePlacement& s) {
  return CreateSprite(gs, s.x, s.y, s.srcX, s.srcY, s.width, s.height, s.depthOffset);
}

// Furniture is created unplaced, in its fixed order; FurnishOffice puts it where the office plan
// has it (the plan is the one place that says where furniture stands).
int64_t CreateFurniture(GameState& gs) { return CreateSprite(gs, 0, 0, 0, 0, 0, 0, 0); }
// Computers and study screens start hidden until a rule shows them.
int64_t CreateHiddenFurniture(GameState& gs) { return CreateSprite(gs, kHiddenX, 0, 0, 0, 0, 0, 0); }

// Desks of places 6..17, each created just before its chair.
void CreateDeskAndChair(GameState& gs, int place) {
  CreateFurniture(gs);
  gs.Seat[place].ChairSprite = CreateFurniture(gs);
}

void CreateMark(GameState& gs, int place) {
  const Point c = kPlaceCentre[place];
  gs.Seat[place].MarkSprite = CreateSprite(gs, kHiddenX, c.y - 40, kMarkCell.x, kMarkCell.y, kMarkW, kMarkH, 0);
}

void CreateOfficePersons(GameState& gs) {
  gs.CharacterCount = 0;
  // Only persons that exist are free; hiring takes the first of them.
  for (size_t i = 0; i < kOfficePersons; ++i) gs.Character[i].State = -1;
  for (auto& seat : gs.Seat) seat.Character = -1;
  for (auto& used : gs.RestSeatUsed) used = 0;
  for (size_t i = 0; i < kOfficePersons; ++i) {
    const int64_t sprite = Create(gs, kPersonSprite);
    const int64_t kind = i < 21 ? static_cast<int64_t>(i % 3) + 1 : (i == 21 ? 1 : 3);
    gs.Character[sprite].Kind = kind;
    ++gs.CharacterCount;
  }
}

void CreateWorkstations(GameState& gs) {
  for (int place = 1; place <= 5; ++place) {
    const Point c = kPlaceCentre[place];
    gs.Seat[place].ChairSprite = CreateFurniture(gs);
    gs.Seat[place].ScreenSprite = CreateHiddenFurniture(gs);
    gs.Seat[place].LearnBarSprite = CreateSprite(gs, kHiddenX, c.y - 40, kBarCell.x, kBarCell.y, kBarW, kBarH, kBarH);
  }
}

void CreateRoomSprites(GameState& gs, int room) {
  const PlanPoint sign = kRoomSignAt[room];
  gs.DevRoom[room].signFigure = CreateSprite(gs, kHiddenX, sign.y, kSignCell.x, kSignCell.y, kSignW, kSignH, 0);
  gs.DevRoom[room].gaugeFigure = CreateSprite(gs, kHiddenX, sign.y + 2, kBarCell.x, kBarCell.y, kBarW, kBarH, 0);
}


void CreateOfficeSprites(GameState& gs) {
  CreateWorkstations(gs);
  for (int place = 1; place <= 6; ++place) CreateMark(gs, place);
  for (size_t person = 0; person <= 16; ++person)
    gs.Character[person].BalloonSprite = CreateSprite(gs, kHiddenX, 0, 0, 0, 0, 0, kBalloonDepth);
  for (int place = 1; place <= 17; ++place) gs.Seat[place].ComputerSprite = CreateHiddenFurniture(gs);
  CreateDeskAndChair(gs, 6);
  for (int place = 6; place <= 17; ++place) CreateMark(gs, place);  // place 6 gets a second mark
  for (int place = 7; place <= 11; ++place) CreateDeskAndChair(gs, place);
  CreateFurniture(gs);  // room 1's table
  CreateRoomSprites(gs, 0);
  CreateRoomSprites(gs, 1);
  for (int room = 0; room < 2; ++room)
    gs.RoomMarkers[room].markerFigure = CreateHiddenFurniture(gs);
  for (int place = 6; place <= 17; ++place) {
    const Point c = kPlaceCentre[place];
    gs.Seat[place].GaugeSprite = CreateSprite(gs, kHiddenX, c.y - 30, kGaugeIconCell.x, kGaugeIconCell.y, kGaugeIconW,
                                              kGaugeIconH, kGaugeDepth);
    gs.Seat[place].GaugeCountSprite =
        CreateSprite(gs, kHiddenX, c.y - 16, kBarCell.x, kBarCell.y, kBarW, kBarH, kGaugeDepth);
  }
  for (int place = 12; place <= 17; ++place) CreateDeskAndChair(gs, place);
  CreateFurniture(gs);  // room 2's table
  for (size_t k = 0; k < kFixedFurniture.size(); ++k) CreateFurniture(gs);
  gs.DevMachineSprite = Create(gs, kDevMachineSpritePlacement);
  gs.SecretarySprite = Create(gs, kSecretarySpritePlacement);
  gs.BackupDeviceSprite = Create(gs, kBackupDeviceSpritePlacement);
  gs.CursorSprite = Create(gs, kCursorSpritePlacement);
  gs.MonthSignSprite = Create(gs, kMonthPlatePlacement);
  gs.WeekSignSprite = Create(gs, kWeekPlatePlacement);
  for (size_t floor = 0; floor < kFloorAt.size(); ++floor)
    gs.FloorSprite[floor] = CreateSprite(gs, kHiddenFarX, kFloorAt[floor].y, kFloorCell.x, kFloorCell.y, kFloorW,
                                         kFloorH, 0);
  gs.NazoLabSprite = Create(gs, kNazoLabSpritePlacement);
  gs.MarkerSprite = Create(gs, kMarkerSpritePlacement);
  RebuildDrawList(gs);
}

void AddConsoles(GameState& gs) {
  for (const HardwareRow& h : kHardwareCatalog) {
    AddHardware(gs, NewHardware{h.id, h.name, h.maker, h.bits, h.licenceFee, h.onMarket, h.installedBase, h.extraA,
                                h.appeal, h.devPoints, h.devCost, h.extraB, h.description, h.releaseText,
                                kCatalogueGrowthWeeks, h.boomWeeks});
    for (const MediumRow& m : h.media) AddMedium(gs, m.name, m.capacity, m.price);
  }
  gs.Hardware[0].licensed = 1;
}

void AddDevelopmentData(GameState& gs) {
  for (const GenreRow& g : kGenreCatalog) AddGenre(gs, g.id, g.level, g.name, 1, 10, g.devPoints, g.price);
  for (const ContentRow& c : kContentCatalog) {
    AddContent(gs, c.id, c.targetCode, c.name, 1, c.appeal, c.devPoints, c.price, c.titleA, c.titleB, c.magazine);
    SetGoodGenres(gs, c.goodGenres);
  }
  for (const TenantRow& t : kTenantCatalog) AddTenant(gs, t.name, t.price, t.description);
  for (const UserTierRow& t : kUserTierCatalog) AddUserTier(gs, t.id, t.name, 1, 14, t.devPoints, t.devCost, t.description);
  int64_t kind = 0;
  for (const TechnologyRow& t : kTechnologyCatalog)
    AddTechnology(gs, kind++, t.name, t.learnTime, t.learnExperience, t.effect, t.useExperience, t.price, 0,
                  t.description);
  for (const AdMediumRow& a : kAdMediumCatalog) AddAdMedium(gs, a.name, a.price);
  for (const DevMachineRow& m : kDevMachineCatalog) AddDevMachine(gs, m.name, m.bitText, m.bits, m.price, m.description);
  gs.CurrentDevMachine = 0;
  for (const MangaRow& m : kMangaCatalog) AddManga(gs, m.title, m.author, m.rating, m.popularity, m.publisher, m.fee);
}

// The calendar plates' cells: months 1..6 in the first column, 7..12 in the second; the week
// plate uses the cells of months 1..4.
Point MonthPlate(int64_t month) {
  return month <= 6 ? Point{949, 228 + 22 * (month - 1)} : Point{978, 228 + 22 * (month - 7)};
}
Point WeekPlate(int64_t week) { return Point{949, 228 + 22 * (week - 1)}; }

void AddRacing(GameState& gs) {
  gs.RaceNumber = 1;
  for (const RaceHorseRow& h : kRaceHorses) AddRaceHorse(gs, h.name, h.age, h.weight, h.speed);
  for (const char* j : kJockeys) AddJockey(gs, j);
}

}  // namespace

void SetUpNewGame(GameState& gs) {
  SetScalars(gs);                                     // step 1
  AddPeople(gs);                                      // steps 2 to 4
  AddSecretaries(gs);                                 // step 5
  CreateOfficePersons(gs);                            // step 6
  CreateOfficeSprites(gs);                            // step 7
  AddConsoles(gs);                                    // step 8
  AddDevelopmentData(gs);                             // steps 9 to 16
  for (const RivalTitleRow& r : kRivalTitles)         // step 17
    AddRankingEntry(gs, r.name, r.sales, r.maker, r.console, r.strength, r.momentum);
  AddRacing(gs);                                      // step 18
  gs.CurrentSecretary = 1;                            // step 19
  SetSpriteCell(gs, gs.SecretarySprite, SecretaryCellX(gs.Secretary[1].Face), gs.Sprite[gs.SecretarySprite].SrcY);
  gs.TradeShowRecordVisitors = 0;                     // step 20
  // The plates show the first date before the first frame runs.
  const Point month = MonthPlate(gs.Month), week = WeekPlate(gs.Week);
  SetSpriteCell(gs, gs.MonthSignSprite, month.x, month.y);
  SetSpriteCell(gs, gs.WeekSignSprite, week.x, week.y);
  FurnishOffice(gs);  // furniture where the office picture has room for it
}

namespace {
// The game screen of a new game shows the office view at the top left of the main window. A state
// that never had a screen (the simulator's) records the same, so its saves open the office view
// when loaded; where a screen keeps the entries, its windows do.
void NewGameWindowPlaces(GameState& gs) {
  if (!gs.WindowPlace[kPlaceMain].State.isSet()) gs.WindowPlace[kPlaceMain].State = kMainNormal;
  hk::WindowPlace& office = gs.WindowPlace[kPlaceOfficeView];
  if (office.State.isSet()) return;
  office.State = kPlaceNormal;
  office.Top = 0.0;
  office.Left = 0.0;
}
}  // namespace

void BeginNewGame(GameState& gs, const std::string& companyName) {
  ClearGameState(gs);
  gs.run.History = {};  // the charts begin with the company
  gs.CompanyName = SanitizeTypedText(companyName);
  SetUpNewGame(gs);
  NewGameWindowPlaces(gs);
}

}  // namespace hk
