// The state of a new game: its values, its unset values, the people, the office persons and
// sprites, and that clearing leaves nothing of an earlier game behind.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "common/seeded_game.h"
#include "state/catalog.h"
#include "state/date_text.h"
#include "state/master_data.h"
#include "start/new_game.h"

namespace hk {
namespace {

std::unique_ptr<GameState> NewGame(uint64_t seed = 7, const std::string& name = "テスト") {
  return test::SeededNewGame(seed, name);
}

TEST(NewGame, ScalarValues) {
  auto gs = NewGame();
  // The row keeps a reference to the field, not its number, because a plain number could not tell
  // whether the field was set. The game must therefore outlive the table.
  struct Case { const char* name; const IntField& field; int64_t value; };
  const Case cases[] = {
      {"Money", gs->Money, 450000000}, {"Year", gs->Year, 1}, {"Month", gs->Month, 4}, {"Week", gs->Week, 1},
      {"ProfitThisWeek", gs->ProfitThisWeek, 0}, {"ProfitThisMonth", gs->ProfitThisMonth, 0},
      {"ProfitThisYear", gs->ProfitThisYear, 0}, {"ProductionPower", gs->ProductionPower, 50},
      {"CompanyPopularity", gs->CompanyPopularity, 12}, {"GenreFrontier", gs->GenreFrontier, 23},
      {"OwnTitleCount", gs->OwnTitleCount, 0}, {"HallOfFameCount", gs->HallOfFameCount, 0},
      {"CasinoCoins", gs->CasinoCoins, 0}, {"TradeShowRecordVisitors", gs->TradeShowRecordVisitors, 0},
      {"CompanyDevCost", gs->CompanyDevCost, 5000000}, {"ShippedThisWeek", gs->ShippedThisWeek, 0},
      {"RetailerShare", gs->RetailerShare, 1500}, {"CarrierShare", gs->CarrierShare, 1500},
      {"HotSpringFee", gs->HotSpringFee, 8000000}, {"TechSchoolFee", gs->TechSchoolFee, 40000000},
      {"LawyerFee", gs->LawyerFee, 15000000}, {"ProductionLabFee", gs->ProductionLabFee, 10000000},
      {"NazoLabFee", gs->NazoLabFee, 25000000}, {"AutoRestMode", gs->AutoRestMode, 2},
      {"ReturnMode", gs->ReturnMode, 2}, {"HardwareEra", gs->HardwareEra, 0},
      {"AdvancedProgramCounter", gs->AdvancedProgramCounter, 0}, {"SelectedStaff", gs->SelectedStaff, -1},
      {"SelectedCharacter", gs->SelectedCharacter, -1}, {"SpareValue16", gs->SpareValue16, -1},
      {"CurrentSecretary", gs->CurrentSecretary, 1}, {"CurrentDevMachine", gs->CurrentDevMachine, 0},
      {"HardwareCount", gs->HardwareCount, 11}, {"GenreCount", gs->GenreCount, 18},
      {"ContentCount", gs->ContentCount, 51}, {"UserTierCount", gs->UserTierCount, 7},
      {"TechnologyCount", gs->TechnologyCount, 8}, {"MangaCount", gs->MangaCount, 31},
      {"SecretaryCount", gs->SecretaryCount, 5}, {"StaffCount", gs->StaffCount, 60},
      {"RecruitPoolSize", gs->RecruitPoolSize, 35}, {"SchoolLastIndex", gs->SchoolLastIndex, 48},
      {"NamePoolCount", gs->NamePoolCount, 8}, {"AdMediumCount", gs->AdMediumCount, 6},
      {"DevMachineCount", gs->DevMachineCount, 4}, {"TenantTypeCount", gs->TenantTypeCount, 9},
      {"RankingCount", gs->RankingCount, 30}, {"CharacterCount", gs->CharacterCount, 23},
      {"HorseCount", gs->HorseCount, 44}, {"JockeyCount", gs->JockeyCount, 10}, {"RaceNumber", gs->RaceNumber, 1},
  };
  for (const Case& c : cases) {
    // A field that was not written reads as 0, so the rows that expect 0, such as CasinoCoins,
    // would pass on the value alone. The set flag shows that the set-up really wrote it.
    EXPECT_TRUE(c.field.isSet()) << c.name;
    EXPECT_EQ(c.field.get(), c.value) << c.name;
  }
  EXPECT_EQ(gs->CompanyName, "テスト");
  EXPECT_EQ(TitleDateText(gs->Year, gs->Month), "1年4月");
  EXPECT_EQ(SlotDateText(gs->Year, gs->Month, gs->Week), "1年4月1週");
  EXPECT_EQ(gs->Paused, 0);
  EXPECT_EQ(gs->RankingDirty, 1);
  for (auto& f : gs->FloorTenant) EXPECT_EQ(f.get(), -1);
  // Within one loan record the amount is set while the year stays unset, so a record cannot be
  // filled or cleared as a whole without changing what this test sees.
  for (auto& loan : gs->Loans) {
    EXPECT_TRUE(loan.amount.isSet());
    EXPECT_FALSE(loan.year.isSet());
  }
  for (auto& c : gs->CharacterStaff) EXPECT_EQ(c.get(), -1);
}

// Settings and counters the set-up leaves alone read as 0 but are written as empty items.
TEST(NewGame, UnsetValuesStayUnset) {
  auto gs = NewGame();
  const IntField* unset[] = {
      &gs->NumberStyle, &gs->GraphicEnlarged, &gs->AutoBoostMode, &gs->WeekFrame, &gs->ExpansionDoneThisWeek,
      &gs->CompanyRank, &gs->ShippedTitleCount, &gs->SelectedTitle, &gs->BackupDeviceOwned, &gs->StatusTicks,
      &gs->ToolPage, &gs->SpareValue01, &gs->SpareValue15, &gs->SpareValue17, &gs->SpareValue29, &gs->SpareValue33,
      &gs->OwnHardwareReleased, &gs->NazoLabResult, &gs->ContestPhase,
  };
  for (const IntField* f : unset) {
    EXPECT_FALSE(f->isSet());
    EXPECT_EQ(f->get(), 0);
  }
  // NazoLabState is checked apart because the table takes pointers to IntField, and this value
  // holds fractions.
  EXPECT_FALSE(gs->NazoLabState.isSet());
  for (auto& row : gs->SpareTable)
    for (auto& cell : row) EXPECT_FALSE(cell.isSet());
  // The loop also covers the people the set-up has already put in the list: they have names and
  // levels, yet their employment, stress and experience are still unset.
  for (auto& s : gs->Staff) {
    EXPECT_FALSE(s.Employed.isSet());
    EXPECT_FALSE(s.Stress.isSet());
    EXPECT_FALSE(s.Experience.isSet());
  }
}

TEST(NewGame, ConsolesOnTheMarketAndLicences) {
  auto gs = NewGame();
  std::set<std::string> onMarket, licensed;
  for (int i = 0; i < gs->HardwareCount; ++i) {
    const Hardware& h = gs->Hardware[i];
    if (h.onMarket == 1) onMarket.insert(h.name);
    if (h.licensed == 1) licensed.insert(h.name);
    EXPECT_EQ(h.mediumCount, 4);
    EXPECT_EQ(h.growthWeeks, 88);
    // The three fields must be set even where they read 0. A console without a licence has a
    // written 0 in licensed, not an unset value.
    EXPECT_TRUE(h.weeksToRelease.isSet() && h.weeksToEnd.isSet() && h.licensed.isSet()) << i;
  }
  // Comparing whole sets catches a console too many as well as one that is missing.
  EXPECT_EQ(onMarket, (std::set<std::string>{"エムエスＧ", "ファミリオン", "ゲームボーヤ"}));
  EXPECT_EQ(licensed, (std::set<std::string>{"エムエスＧ"}));
  EXPECT_EQ(gs->Hardware[7].media[3].name, "80MB以上 CD-ROM");
  // With a mediumCount of 4 the media are entries 0 to 3, so entry 4 is the first one past the
  // list and has to stay unset.
  EXPECT_FALSE(gs->Hardware[0].media[4].name.isSet());
  // The fraction is cut off, not rounded: 64.9 gives 64.
  EXPECT_EQ(CapacityText(*gs, 0, 64.9), "64KB");
  EXPECT_EQ(CapacityText(*gs, 6, 30), "30MB");
  EXPECT_EQ(MakerName(3), "セダガ");
  EXPECT_EQ(MakerName(10), "");
  EXPECT_EQ(MakerName(-1), "");
}

// Every window shows a size through this one rule: MB for catalogue numbers 5, 6, 7 and the own
// console (11), KB for all others.
TEST(NewGame, SizesAreInMegabytesOnlyForTheDiscConsolesAndTheOwnConsole) {
  auto gs = std::make_unique<GameState>();
  BeginNewGame(*gs, "テスト");
  for (int64_t id = 0; id <= 11; ++id) {
    // Row 16 lies past the 11 catalogue rows (0 to 10), so changing its id disturbs none of them.
    // The row index stays 16 while the id runs from 0 to 11, which proves that the unit follows
    // from the id and not from the row.
    gs->Hardware[16].id = id;
    const bool mb = id == 5 || id == 6 || id == 7 || id == 11;
    EXPECT_EQ(CapacityText(*gs, 16, 12.7), mb ? "12MB" : "12KB") << id;
  }
}

TEST(NewGame, GenresAvailableAtTheStart) {
  auto gs = NewGame();
  std::set<std::string> available;
  for (int i = 0; i < gs->GenreCount; ++i)
    if (GenreAvailable(*gs, i)) available.insert(gs->Genre[i].name);
  // The set is compared as a whole, so a genre that opens too early fails the test just like one
  // that is missing.
  EXPECT_EQ(available, (std::set<std::string>{"ｴﾝﾀｰﾃｲﾒﾝﾄ", "テーブルゲーム", "データベース", "パズル", "ボードゲーム", "占い"}));
  gs->GenreFrontier = 15;  // パズル has level 15 exactly
  EXPECT_TRUE(GenreAvailable(*gs, 5));
  // One below the genre's level closes it, while a frontier equal to the level leaves it open. The
  // bound is inclusive: 15 against 15 passes, 15 against 14 does not.
  gs->GenreFrontier = 14;
  EXPECT_FALSE(GenreAvailable(*gs, 5));
}

TEST(NewGame, ContentsSuitTheirTiers) {
  auto gs = NewGame();
  // The tier at index 0 accepts every content, which is why its id, 1, stands in each expected set
  // below.
  for (int c = 0; c < gs->ContentCount; ++c) EXPECT_TRUE(SuitsTier(*gs, c, 0)) << gs->Content[c].name.str();
  // Collects tier ids, not tier indexes. Content 9 suits one tier, the one at index 0, and its
  // expected set is {1}, so the two numberings differ and must not be mixed.
  auto tiersOf = [&](int content) {
    std::set<int64_t> ids;
    for (int t = 0; t < gs->UserTierCount; ++t)
      if (SuitsTier(*gs, content, t)) ids.insert(gs->UserTier[t].id);
    return ids;
  };
  struct Case { int content; std::set<int64_t> tiers; };
  const Case cases[] = {
      {0, {1, 7}},              // 時代劇, code 7
      {2, {1, 2, 3, 4}},        // おもちゃ, code 8
      {3, {1, 4, 5}},           // 美少女学園もの, code 10
      {1, {1, 2, 3, 4, 5}},     // ゲーム会社, code 11
      {14, {1, 6, 7}},          // エジプト, code 9
      {39, {1, 4, 5, 6, 7}},    // F1, code 12
      {9, {1}},                 // ビル建築, code 1
  };
  for (const Case& c : cases) EXPECT_EQ(tiersOf(c.content), c.tiers) << gs->Content[c.content].name.str();
}

TEST(NewGame, GoodGenreListsEndInSetZeros) {
  auto gs = NewGame();
  const Content& space = gs->Content[7];
  ASSERT_EQ(space.name, "宇宙");
  // The list has 15 places: for this content 11 genres, then four zeros. Those zeros have to be
  // set, because an unset place also reads as 0 and the value alone could not tell the two apart.
  for (int k = 0; k < 11; ++k) EXPECT_NE(space.goodGenres[k].get(), 0) << k;
  for (int k = 11; k < 15; ++k) {
    EXPECT_TRUE(space.goodGenres[k].isSet()) << k;
    EXPECT_EQ(space.goodGenres[k].get(), 0) << k;
  }
  // The two spaces at the end belong to the name. Trimming the catalogue text would break this
  // comparison.
  EXPECT_EQ(gs->Technology[2].name, "バグつぶし  ");
  EXPECT_FALSE(gs->Technology[2].learnTime[0].isSet());
  EXPECT_EQ(gs->Technology[2].learnTime[3].get(), 200);
  EXPECT_EQ(gs->Technology[6].kind.get(), 6);
}

// Kinds 6 and 7 must not index past the six counters of a room.
TEST(NewGame, TechnologyKindsMapToTheSixUseCounters) {
  // The position in this table is the kind. Kinds 4 and 5 have no counter and give -1, while kinds
  // 6 and 7 use counters 4 and 5, the last two of the six. Kind 8 lies past the known kinds and
  // gives -1 too.
  const int64_t expected[] = {0, 1, 2, 3, -1, -1, 4, 5, -1};
  // The loop begins at -1 to test a negative kind, for which the expected value is chosen without
  // reading the table, since index -1 would lie before its start.
  for (int64_t kind = -1; kind <= 8; ++kind)
    EXPECT_EQ(TechUsedEntry(kind), kind < 0 ? -1 : expected[kind]) << kind;
}

TEST(NewGame, People) {
  auto gs = NewGame();
  EXPECT_FALSE(gs->LevelExperience[0].isSet());
  EXPECT_EQ(gs->LevelExperience[10].get(), 777);
  EXPECT_EQ(gs->Staff[0].ExperienceNeeded.get(), 600);  // level 9
  EXPECT_EQ(gs->Staff[11].ExperienceNeeded.get(), 100);  // level 1
  EXPECT_EQ(gs->Staff[0].SalaryCopy.get(), 800000);
  EXPECT_EQ(gs->Staff[0].Name, "山本　波浪");

  // Graduates: pool names joined by an ASCII space, never repeated.
  std::set<std::string> names;
  // insert reports false for a name already in the set. The loop runs over all 60 people, so a
  // generated name may not equal that of a fixed person either.
  for (int i = 0; i < gs->StaffCount; ++i) EXPECT_TRUE(names.insert(gs->Staff[i].Name).second) << i;
  // Places 35 to 48 are the 14 generated graduates, matching the RecruitPoolSize of 35 and
  // SchoolLastIndex of 48 checked above.
  for (int i = 35; i <= 48; ++i) {
    const std::string& n = gs->Staff[i].Name;
    const auto space = n.find(' ');
    ASSERT_NE(space, std::string::npos) << n;
    bool fromPool = false;
    // Each surname is tried with each given name, and the match must be exact. A name with a
    // number added, as drawing gives once the pairs run out, would not be found here.
    for (size_t a = 0; a < kSurnames.size(); ++a)
      for (size_t b = 0; b < kGivenNames.size(); ++b)
        fromPool |= n == std::string(kSurnames[a]) + " " + kGivenNames[b];
    EXPECT_TRUE(fromPool) << n;
  }
  // Places 49 to 59, the last 11 people, are marked for headhunting; those before them carry a 0.
  for (int i = 0; i < gs->StaffCount; ++i) EXPECT_EQ(gs->Staff[i].HeadhuntOnly.get(), i >= 49 ? 1 : 0) << i;
  // The first index is the technology, the second the person. An entry the set-up does not fill is
  // unset, not a stored 0.
  EXPECT_EQ(gs->TechLevel[6][51].get(), 3);
  EXPECT_EQ(gs->TechLevel[4][54].get(), 2);
  EXPECT_FALSE(gs->TechLevel[7][51].isSet());
  EXPECT_FALSE(gs->TechLevel[0][0].isSet());

  EXPECT_EQ(gs->Secretary[gs->CurrentSecretary].Name, "禿田　禿丸");
  EXPECT_EQ(gs->Secretary[gs->CurrentSecretary].Face.get(), 2);
}

TEST(NewGame, GeneratedNamesDifferWithTheSeedButNeverRepeat) {
  auto a = NewGame(1), b = NewGame(2);
  // One differing name is enough. Two seeds may well draw the same name for some place, so asking
  // for a difference in each place would be too strict.
  bool anyDifferent = false;
  for (int i = 35; i <= 48; ++i) anyDifferent |= a->Staff[i].Name.str() != b->Staff[i].Name.str();
  EXPECT_TRUE(anyDifferent);
}

TEST(NewGame, NameDrawingEndsWhenEveryPairIsTaken) {
  // A bare state, with no new game begun, lets the pool be cut down to a single pair. The first
  // person takes it, and the second finds no free pair and gets the number 2 added, so the drawing
  // still comes to an end.
  auto gs = std::make_unique<GameState>();
  gs->Surnames[0] = "山田";
  gs->GivenNames[0] = "太二郎";
  gs->NamePoolCount = 1;
  // The bare state has no experience table, so the entry for level 1, the level of the person
  // added below, is put in by hand.
  gs->LevelExperience[1] = 100;
  NewStaff s;
  s.level = 1;
  EXPECT_EQ(gs->Staff[AddStaff(*gs, s)].Name, "山田 太二郎");
  EXPECT_EQ(gs->Staff[AddStaff(*gs, s)].Name, "山田 太二郎2");
}

TEST(NewGame, RankingAndRooms) {
  auto gs = NewGame();
  int64_t best = -1, second = -1;
  for (int i = 0; i < gs->RankingCount; ++i) {
    const int64_t s = gs->RankingEntry[i].sales;
    // Finds the two best sellers in one pass: a new best pushes the old one down to second. With
    // sales of 50, 80 and 60, the first becomes best, the second takes over and leaves 50 as
    // second, and then 60 replaces 50. Of equal sales the earlier entry stays best.
    if (best < 0 || s > gs->RankingEntry[best].sales.get()) { second = best; best = i; }
    else if (second < 0 || s > gs->RankingEntry[second].sales.get()) second = i;
  }
  EXPECT_EQ(gs->RankingEntry[best].name, "ドラゴンシエスタ");
  EXPECT_EQ(gs->RankingEntry[second].name, "金太郎電鉄");
  EXPECT_FALSE(gs->RankingEntry[30].name.isSet());
  for (auto& room : gs->DevRoom) EXPECT_EQ(room.state.get(), 0);
}

TEST(NewGame, TablesHoldTheCataloguesInOrder) {
  auto gs = NewGame();
  EXPECT_EQ(gs->Tenant[2].description, "売れ残ってしまっているソフトの在庫を一律一本500円で買い取ってくれる。 ");
  // Several checks here read the last row of a catalogue (tenant 8 of 0 to 8, medium 5 of 0 to 5,
  // horse 43 of 0 to 43). A row dropped or added earlier in the list would move them and show up.
  EXPECT_EQ(gs->Tenant[8].price.get(), 1000000000);
  EXPECT_EQ(gs->AdMedium[5].name, "新聞広告");
  EXPECT_EQ(gs->DevMachine[3].bits.get(), 64);
  EXPECT_EQ(gs->DevMachine[3].id.get(), 3);
  EXPECT_EQ(gs->Manga[28].popularity.get(), 14);
  EXPECT_DOUBLE_EQ(gs->RaceHorse[5].rating, 15.45);
  EXPECT_DOUBLE_EQ(gs->RaceHorse[43].rating, 15.43);
  EXPECT_EQ(gs->Jockey[9].name, "轟");
  EXPECT_EQ(gs->UserTier[6].extra.get(), 14);
  EXPECT_EQ(gs->Genre[0].extra.get(), 10);
}

// The office: 23 persons first, then the furniture in a fixed order; the save file holds the indexes.
TEST(NewGameOffice, PersonsComeFirst) {
  auto gs = NewGame();
  // The kinds go 1, 2, 3 seven times, which makes 21 persons; the last two are 1 and 3, so the
  // pattern does not simply run on.
  const int64_t kinds[23] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 3};
  for (int i = 0; i < 23; ++i) {
    const Sprite& s = gs->Sprite[i];
    // X of -16 plus a width of 16 ends at 0, so a person who is not in the office lies just past
    // the left edge.
    EXPECT_EQ(s.X.get(), -16);
    EXPECT_EQ(s.Y.get(), -8);
    EXPECT_EQ(s.Width.get(), 16);
    EXPECT_EQ(s.Height.get(), 32);
    EXPECT_EQ(s.SrcX.get(), 0);
    EXPECT_EQ(s.Depth.get(), 992);
    EXPECT_EQ(gs->Character[i].Kind.get(), kinds[i]) << i;
    // The stored -1 differs from a State that was not written, which reads 0. Character 23,
    // checked after the loop, therefore cannot pass for a free person.
    EXPECT_EQ(gs->Character[i].State.get(), -1) << i;
    EXPECT_EQ(gs->Character[i].BalloonSprite.isSet(), i <= 16) << i;
  }
  // Only persons that exist are free for hiring.
  EXPECT_FALSE(gs->Character[23].State.isSet());
  // The 17 balloons take sprites 44 to 60, and the first computer follows at 61.
  for (int i = 0; i <= 16; ++i) EXPECT_EQ(gs->Character[i].BalloonSprite.get(), 44 + i);
}

TEST(NewGameOffice, SpriteIndexesOfTheCreationOrder) {
  auto gs = NewGame();
  struct Case { const char* what; int64_t index, expected; };
  // The numbers follow from the order of creation, so one sprite added or removed early shifts all
  // later ones. Workstations 1 to 5 take three sprites each from 23 on, which puts chair 5 at 35
  // and its bar at 37, and mark 1 comes next at 38. The gauges of places 6 to 17 take two each,
  // from 109 to 132.
  const Case cases[] = {
      {"workstation 1 chair", gs->Seat[1].ChairSprite, 23},
      {"workstation 1 screen", gs->Seat[1].ScreenSprite, 24},
      {"workstation 5 bar", gs->Seat[5].LearnBarSprite, 37},
      {"mark 1", gs->Seat[1].MarkSprite, 38},
      {"computer 1", gs->Seat[1].ComputerSprite, 61},
      {"computer 17", gs->Seat[17].ComputerSprite, 77},
      {"chair 6", gs->Seat[6].ChairSprite, 79},
      {"mark 6 (second group)", gs->Seat[6].MarkSprite, 80},
      {"mark 17", gs->Seat[17].MarkSprite, 91},
      {"chair 7", gs->Seat[7].ChairSprite, 93},
      {"chair 11", gs->Seat[11].ChairSprite, 101},
      {"room 1 sign", gs->DevRoom[0].signFigure, 103},
      {"room 1 bar", gs->DevRoom[0].gaugeFigure, 104},
      {"room 2 sign", gs->DevRoom[1].signFigure, 105},
      {"room 2 bar", gs->DevRoom[1].gaugeFigure, 106},
      {"room 1 marker", gs->RoomMarkers[0].markerFigure, 107},
      {"room 2 marker", gs->RoomMarkers[1].markerFigure, 108},
      {"gauge 6", gs->Seat[6].GaugeSprite, 109},
      {"gauge count 17", gs->Seat[17].GaugeCountSprite, 132},
      {"chair 12", gs->Seat[12].ChairSprite, 134},
      {"chair 17", gs->Seat[17].ChairSprite, 144},
      {"development PC", gs->DevMachineSprite, 156},
      {"secretary", gs->SecretarySprite, 157},
      {"backup device", gs->BackupDeviceSprite, 158},
      {"cursor", gs->CursorSprite, 159},
      {"month plate", gs->MonthSignSprite, 160},
      {"week plate", gs->WeekSignSprite, 161},
      {"floor 1", gs->FloorSprite[0], 162},
      {"floor 3", gs->FloorSprite[2], 164},
      {"mystery lab", gs->NazoLabSprite, 165},
      {"selection marker", gs->MarkerSprite, 166},
  };
  for (const Case& c : cases) EXPECT_EQ(c.index, c.expected) << c.what;

  // The last sprite made is the selection marker at 166, so the counts are 167 and index 167 is
  // the first unused one.
  EXPECT_EQ(gs->SpriteMax.get(), 167);
  EXPECT_EQ(gs->DrawListCount.get(), 167);
  EXPECT_EQ(gs->SpriteCreatedCount.get(), 167);
  for (int i = 0; i < 167; ++i) {
    EXPECT_EQ(gs->Sprite[i].InUse.get(), 1) << i;
    // Both lists begin in plain index order: entry i holds sprite i.
    EXPECT_EQ(gs->DrawList[i].get(), i);
    EXPECT_EQ(gs->SpriteCreated[i].get(), i);
  }
  EXPECT_FALSE(gs->Sprite[167].InUse.isSet());
  // Places are numbered from 1, so entry 0 has no chair. It still gets a -1 as its person, as the
  // loop below checks for every seat.
  EXPECT_FALSE(gs->Seat[0].ChairSprite.isSet());
  for (auto& seat : gs->Seat) EXPECT_EQ(seat.Character.get(), -1);
}

TEST(NewGameOffice, GivenPositionsSizesAndDepths) {
  auto gs = NewGame();
  // A depth of -1 in the table means that the depth of this sprite is not checked.
  struct Case { const char* what; int64_t index, x, y, w, h, depth; };
  const Case cases[] = {
      {"workstation 1 chair", 23, 148, 64, 11, 21, -1},
      {"workstation 5 chair", 35, 300, 106, 11, 21, -1},
      {"place 6 desk", 78, 178, 117, 46, 35, -1},
      {"room 1 table", 102, 162, 131, 62, 45, -1},
      {"room 2 table", 145, 258, 179, 62, 45, -1},
      {"development PC", 156, 91, 96, 36, 29, -1},
      {"secretary", 157, 101, 79, 16, 32, -1},
      {"month plate", 160, 345, 23, 28, 21, 10023},
      {"week plate", 161, 390, 23, 28, 21, 10023},
  };
  for (const Case& c : cases) {
    const Sprite& s = gs->Sprite[c.index];
    EXPECT_EQ(s.X.get(), c.x) << c.what;
    EXPECT_EQ(s.Y.get(), c.y) << c.what;
    EXPECT_EQ(s.Width.get(), c.w) << c.what;
    EXPECT_EQ(s.Height.get(), c.h) << c.what;
    if (c.depth >= 0) { EXPECT_EQ(s.Depth.get(), c.depth) << c.what; }
  }
  EXPECT_EQ(gs->Sprite[gs->SecretarySprite].SrcX.get(), 200);  // face 2
  EXPECT_EQ(gs->Sprite[gs->MonthSignSprite].SrcY.get(), 294);  // April
  EXPECT_EQ(gs->Sprite[gs->WeekSignSprite].SrcY.get(), 228);   // week 1
  EXPECT_EQ(gs->Sprite[44].Width.get(), 0);                    // balloons start empty
  EXPECT_EQ(gs->Sprite[44].Depth.get(), 500);
  // The depth is checked as a distance from Y, so the test holds wherever the hidden sprite is
  // parked: 33 below Y for computers, 200 above it for the gauges in the next check.
  EXPECT_EQ(gs->Sprite[61].Depth.get() - gs->Sprite[61].Y.get(), 33);  // computers
  EXPECT_EQ(gs->Sprite[109].Depth.get() - gs->Sprite[109].Y.get(), -200);
  // Hidden sprites stand off the picture: nothing of them is drawn.
  for (int64_t i : {24, 38, 43, 61, 103, 107, 109, 158, 159, 162, 165, 166})
    EXPECT_LE(gs->Sprite[i].X.get() + gs->Sprite[i].Width.get(), 0) << i;
}

// A new game after a played one equals a new game in a fresh program with the same draws;
// the program run, the tutorial step, the time scale and the window placements survive.
TEST(ClearGameState, LeavesNoTraceOfTheEarlierGame) {
  auto played = NewGame(3, "前の会社");
  played->Money = 5;
  // Writing row 300 makes the growable title table larger, so clearing has to deal with rows as
  // well as with plain values.
  played->OwnTitle[300].name = "増えた";
  played->OwnTitleCount = 301;
  played->Staff[3].Employed = 1;
  // This entry lies far past the 8 technologies and 60 people of a new game. Clearing that stopped
  // at those counts would leave the 3 behind, and the comparison below would fail.
  played->TechLevel[64][256] = 3;
  played->NumberStyle = 1;
  played->SpareTable[32][16] = 9;
  played->Sprite[400].InUse = 1;
  played->run.SoundOff = 1;
  played->TutorialStep = 4;
  played->TimeScale = 1;
  played->WindowPlace[1].State = 2;
  played->WindowPlace[1].Top = 120.5;

  // The generator is seeded again right before the new game, and the fresh state below gets the
  // same seed. Otherwise the generated graduates would have different names and the states could
  // not be equal.
  played->run.rng.Seed(11);
  BeginNewGame(*played, "新しい会社");

  auto fresh = std::make_unique<GameState>();
  // The fresh state is given by hand the seed and the values that outlive a new game. Without the
  // step, the scale and the placements the comparison would fail on things that are meant to stay.
  fresh->run.rng.Seed(11);
  fresh->TutorialStep = 4;
  fresh->TimeScale = 1;
  fresh->WindowPlace = played->WindowPlace;  // the placements are kept, as the windows hold them
  BeginNewGame(*fresh, "新しい会社");

  EXPECT_TRUE(*played == *fresh);
  EXPECT_EQ(played->run.SoundOff, 1);
  EXPECT_EQ(played->TutorialStep, 4);
  EXPECT_EQ(played->WindowPlace[1].Top.get(), 120.5);
  EXPECT_FALSE(played->OwnTitle[300].name.isSet());
  EXPECT_EQ(played->NumberStyle.get(), 0);
  // Equality really looks at the fields.
  fresh->Staff[59].Stress = 0.5;
  EXPECT_FALSE(*played == *fresh);
}

TEST(ClearGameState, EverythingIsUnset) {
  auto gs = NewGame();
  // Here no set-up follows the clearing, so values that a new game would fill in again, such as
  // the money, must be seen unset.
  ClearGameState(*gs);
  auto blank = std::make_unique<GameState>();
  blank->RankingDirty = gs->RankingDirty;  // kept, like the tutorial step and the time scale
  blank->WindowPlace = gs->WindowPlace;    // and the window placements
  EXPECT_TRUE(*gs == *blank);
  EXPECT_FALSE(gs->Money.isSet());
  EXPECT_FALSE(gs->CompanyName.isSet());
  EXPECT_FALSE(gs->Sprite[0].InUse.isSet());
}

TEST(GrowableTables, GrowOnWriteAndReadUnsetBeyond) {
  auto gs = NewGame();
  // Reading through a const reference picks the access that does not grow the table. Row 1000 then
  // reads as unset while the size remains 0.
  const GameState& view = *gs;
  EXPECT_FALSE(view.OwnTitle[1000].name.isSet());
  EXPECT_EQ(view.OwnTitle.size(), 0u);  // reading does not grow
  for (int i = 0; i < 300; ++i) AddRankingEntry(*gs, "作品" + std::to_string(i), i, 1, 0, 1, 1);
  // The 30 entries of a new game and the 300 added make 330, so the last one, number 299 of the
  // loop, stands at index 329.
  EXPECT_EQ(gs->RankingCount.get(), 330);
  EXPECT_EQ(gs->RankingEntry[329].name, "作品299");
  EXPECT_FALSE(view.RankingEntry[330].name.isSet());
}

}  // namespace
}  // namespace hk
