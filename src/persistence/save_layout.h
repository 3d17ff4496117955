// The order of the save file, line by line, written once for both directions: the writer walks it
// over a const state, the reader over a scratch state. `Ar` provides
//   Signature()                 the first line
//   Line(fields...)             one line of items
//   Run(count, capacity)        the last index of a run 0..count (-1 when the reader failed)
// Records past a fixed table's end go through Slot(), which never indexes past the table.
#pragma once

#include <array>
#include <cstdint>

#include "state/game_state.h"

namespace hk::save_layout {

// Reading into a record past the table's end fills a throwaway; writing one writes unset items.
template <class T>
T& Throwaway() {
  thread_local T t;
  // The reset keeps values of an earlier discarded record from showing up in this one. The object
  // is shared per type and thread, so a reference holds its values only until the next call for
  // the same type.
  t = T{};
  return t;
}
template <class T>
const T& Unset() {
  static const T t{};
  return t;
}
template <class T, size_t N>
T& Slot(std::array<T, N>& a, int64_t i) {
  // The reader's state is not const and gets this overload. In a table of 20 records, index 20
  // goes to the throwaway: the file's lines are still consumed and the following lines stay in
  // step.
  return i >= 0 && static_cast<size_t>(i) < N ? a[static_cast<size_t>(i)] : Throwaway<T>();
}
template <class T, size_t N>
const T& Slot(const std::array<T, N>& a, int64_t i) {
  // The writer's const state lands here, so index 20 of a 20-record table gives a record of unset
  // items and the line keeps its commas.
  return i >= 0 && static_cast<size_t>(i) < N ? a[static_cast<size_t>(i)] : Unset<T>();
}
template <class T>
T& Slot(GrowableTable<T>& t, int64_t i) {
  // The index is not checked here. The layout's loops keep it between 0 and the result of Run,
  // which is at most kMaxGrowableRows for these tables.
  return t[static_cast<size_t>(i)];
}
template <class T>
const T& Slot(const GrowableTable<T>& t, int64_t i) {
  return t[static_cast<size_t>(i)];
}

// Lines 1 to 16: signature, titles, company, calendar, window state, counters, loans.
template <class Ar, class GS>
void Head(Ar& ar, GS& gs) {
  ar.Signature();
  // ReadSaveHeadBytes parses this line and the next with code of its own, expecting 2 and 5 items
  // in this order, so a change to either must be made there too. These two texts are the only
  // fields of `run` in the file.
  ar.Line(gs.run.VersionText, gs.run.GameTitleText);
  ar.Line(gs.Money, gs.CompanyName, gs.Year, gs.Month, gs.Week);
  ar.Line(gs.ProductionPower, gs.CompanyPopularity, gs.GenreFrontier, gs.CompanyDevCost, gs.ExpansionDoneThisWeek);
  ar.Line(gs.ShippedThisWeek, gs.MonthSignSprite, gs.WeekSignSprite, gs.HallOfFameCount, gs.CasinoCoins);
  ar.Line(gs.IconAnimeKind, gs.IconAnimeFrame, gs.NumberStyle);
  ar.Line(gs.StatusTicks, gs.StatusText);
  // Each entry takes a line of its own, while the line numbers in the section headings count a
  // whole loop as one. The reader's error messages count real lines, so the two can differ from
  // here on.
  for (auto& w : gs.WindowOpen) ar.Line(w);
  ar.Line(gs.WeekFrame);
  ar.Line(gs.ReplyAnswer, gs.ReturnedFromOuting, gs.GraphicEnlarged, gs.VisualHasVScroll, gs.VisualHasHScroll,
          gs.VisualScrollX, gs.VisualScrollY);
  ar.Line(gs.ProfitThisWeek, gs.ProfitThisMonth, gs.ProfitThisYear, gs.BackupDeviceSprite,
          gs.BackupDeviceAnimCounter);
  ar.Line(gs.CursorSprite);
  ar.Line(gs.AdvancedProgramCounter, gs.CapacityEventCounter, gs.BreakdownCounter);
  ar.Line(gs.TradeShowRecordVisitors, gs.BackupDeviceOwned);
  for (auto& e : gs.LevelExperience) ar.Line(e);
  // A table walked like this has no count in the file: the reader takes as many lines as its own
  // table has entries. Changing the table's size therefore changes the file format.
  for (auto& l : gs.Loans) ar.Line(l.amount, l.year, l.month, l.week);
}

// Lines 17 to 34: manga, tenants, contest, reserved values.
template <class Ar, class GS>
void MangaTenantsContest(Ar& ar, GS& gs) {
  ar.Line(gs.MangaCount);
  // The count has to be read on an earlier line, since Run looks at the field itself. It is the
  // last index in use: MangaCount 3 stands for four records, 0 to 3.
  for (int64_t i = 0, n = ar.Run(gs.MangaCount, kMangaSize); i <= n; ++i) {
    auto& m = Slot(gs.Manga, i);
    ar.Line(m.title, m.author, m.rating, m.popularity, m.publisher, m.fee);
  }
  ar.Line(gs.TenantTypeCount, gs.SelectedFloor);
  for (size_t i = 0; i < kFloorSize; ++i) ar.Line(gs.FloorTenant[i], gs.FloorSprite[i]);
  // The whole table is stored; TenantTypeCount above does not bound this loop.
  for (auto& t : gs.Tenant) ar.Line(t.name, t.description, t.price);
  ar.Line(gs.HotSpringFee, gs.TechSchoolFee, gs.LawyerFee, gs.ProductionLabFee, gs.NazoLabFee);
  ar.Line(gs.NazoLabSprite, gs.NazoLabState, gs.NazoLabResult);
  ar.Line(gs.TenantChoiceCount, gs.SelectedTenantType);
  for (auto& c : gs.TenantChoice) ar.Line(c);
  ar.Line(gs.ContestPhase);
  for (auto& e : gs.ContestEntrant) ar.Line(e);
  ar.Line(gs.ContestAwardOwn1, gs.ContestAwardOwn2, gs.ContestAwardOwn3, gs.ContestAwardOwn4, gs.ContestAwardOwn5);
  ar.Line(gs.ContestAwardTitle1, gs.ContestAwardTitle2, gs.ContestAwardTitle3, gs.ContestAwardTitle4,
          gs.ContestAwardTitle5);
  ar.Line(gs.ContestOwnCount);
  // The contest rebuilds its entries when it opens; the file keeps its fixed number of lines.
  for (int64_t i = 0; i < static_cast<int64_t>(kContestOwnSize); ++i) ar.Line(Slot(gs.ContestOwn, i));
  // The spare values hold their places because the reader compares the number of items. With one
  // field dropped, an existing file would fail here with "23 items expected, 24 found".
  ar.Line(gs.SpareValue01, gs.SpareValue02, gs.SpareValue03, gs.SpareValue04, gs.SpareValue05, gs.SpareValue06,
          gs.SpareValue07, gs.SpareValue08, gs.SpareValue09, gs.SpareValue10, gs.SpareValue11, gs.SpareValue12,
          gs.SpareValue13, gs.SpareValue14, gs.SpareValue15, gs.SpareValue16, gs.SpareValue17, gs.SpareValue18,
          gs.SpareValue19, gs.SpareValue20, gs.SpareValue21, gs.SpareValue22, gs.SpareValue23, gs.SpareValue24);
  ar.Line(gs.SpareValue25, gs.SpareValue26, gs.ToolPage, gs.SalesFrame, gs.SalesScratch);
  ar.Line(gs.SpareValue27, gs.RetailerShare, gs.CarrierShare);
}

// Lines 35 to 47: secretaries, development PCs, staff, name pool, advertising media.
template <class Ar, class GS>
void People(Ar& ar, GS& gs) {
  ar.Line(gs.SecretaryCount, gs.CurrentSecretary, gs.SecretarySprite, gs.AutoRestMode, gs.ReturnMode,
          gs.AutoBoostMode);
  for (auto& s : gs.Secretary) ar.Line(s.Name, s.Rank, s.Salary, s.Face, s.Profile, s.HirePrice);
  ar.Line(gs.DevMachineCount, gs.CurrentDevMachine, gs.DevMachineSprite);
  for (auto& d : gs.DevMachine) ar.Line(d.id, d.name, d.bitText, d.price, d.description, d.bits);
  ar.Line(gs.StaffCount, gs.RecruitPoolSize, gs.SchoolLastIndex, gs.RivalHeadhuntCounter);
  ar.Line(gs.SelectedStaff, gs.SelectedCharacter);
  // A staff record takes four lines and then one for each saved technology level. All of them
  // belong to the same index, so a line added for one person shifts everything after it.
  for (int64_t i = 0, n = ar.Run(gs.StaffCount, kStaffSize); i <= n; ++i) {
    auto& s = Slot(gs.Staff, i);
    ar.Line(s.Name, s.Fun, s.Creativity, s.Graphics, s.Music, s.Accuracy, s.Speed, s.Inspiration, s.Level,
            s.ContractFee, s.Salary, s.SalaryCopy, s.Face);
    ar.Line(s.Experience, s.ExperienceNeeded, s.Stress, s.Employed);
    // TechListCount is repeated in every record, and on reading the last one stays. TechList is a
    // table of its own that borrows the staff index, so only its entries 0 to StaffCount are in
    // the file.
    ar.Line(gs.TechListCount, Slot(gs.TechList, i), s.Figure, s.Growth);
    ar.Line(s.TiredWarned, s.HeadhuntOnly, s.TechLimit);
    // The technology is the first index of TechLevel and the person the second, so this loop
    // collects one person's levels across the technologies.
    for (size_t k = 0; k < kSavedTechLevels; ++k) ar.Line(Slot(gs.TechLevel[k], i));
  }
  ar.Line(gs.NamePoolCount);
  // One count serves both name tables, and entry i of each shares a line.
  for (int64_t i = 0, n = ar.Run(gs.NamePoolCount, kNamePoolSize); i <= n; ++i)
    ar.Line(Slot(gs.Surnames, i), Slot(gs.GivenNames, i));
  ar.Line(gs.AdMediumCount);
  for (int64_t i = 0, n = ar.Run(gs.AdMediumCount, kAdMediumSize); i <= n; ++i) {
    auto& a = Slot(gs.AdMedium, i);
    ar.Line(a.name, a.price);
  }
  ar.Line(gs.SpareValue28);
  for (auto& c : gs.CharacterStaff) ar.Line(c);
}

// Lines 48 to 51: the own console, the console table with its media, the reserved table.
template <class Ar, class GS>
void Consoles(Ar& ar, GS& gs) {
  ar.Line(gs.OwnHardwareReleased, gs.OwnHardwareValue1, gs.SpareValue29, gs.OwnHardwareValue2,
          gs.OwnHardwareMedium, gs.OwnHardwareForm);
  ar.Line(gs.HardwareCount, gs.MediaFromShipping, gs.HardwareEra);
  for (int64_t i = 0, n = ar.Run(gs.HardwareCount, kHardwareSize); i <= n; ++i) {
    auto& h = Slot(gs.Hardware, i);
    ar.Line(h.id, h.name, h.bits, h.onMarket, h.extraA, h.appeal, h.extraB, h.licensed, h.maker, h.licenceFee);
    ar.Line(h.devPoints, h.devCost, h.mediumCount, h.description, h.installedBase);
    ar.Line(h.weeksToRelease);
    ar.Line(h.releaseText, h.growthWeeks, h.boomWeeks);
    ar.Line(h.weeksToEnd);
    // All media places of the console are stored, whatever mediumCount says; that field is only
    // data here.
    for (auto& m : h.media) ar.Line(m.capacity, m.price, m.name);
  }
  // The column is the outer loop though it is the second index: the file holds [0][0], [1][0] and
  // so on down the column, then EraWeek[0], then column 1. Swapping the loops would put values in
  // the wrong cells.
  for (size_t i = 0; i < kSpareTableColumns; ++i) {
    for (size_t k = 0; k < kSpareTableRows; ++k) ar.Line(gs.SpareTable[k][i]);
    ar.Line(gs.EraWeek[i]);
  }
}

// Lines 52 to 64: genres, contents, user tiers, technologies and their lists.
template <class Ar, class GS>
void DevelopmentData(Ar& ar, GS& gs) {
  ar.Line(gs.GenreCount);
  for (int64_t i = 0, n = ar.Run(gs.GenreCount, kGenreSize); i <= n; ++i) {
    auto& g = Slot(gs.Genre, i);
    ar.Line(g.name, g.enabled, g.extra, g.devPoints);
    ar.Line(g.price, g.id, g.level);
  }
  ar.Line(gs.GenreListCount);
  for (int64_t i = 0, n = ar.Run(gs.GenreListCount, kGenreListSize); i <= n; ++i) ar.Line(Slot(gs.GenreList, i));
  ar.Line(gs.ContentCount);
  for (int64_t i = 0, n = ar.Run(gs.ContentCount, kContentSize); i <= n; ++i) {
    auto& c = Slot(gs.Content, i);
    ar.Line(c.name, c.enabled, c.appeal, c.devPoints, c.titleA, c.titleB, c.magazine);
    ar.Line(c.price, c.id, c.targetCode);
    // Each entry has its own line, and the full list is stored for every content.
    for (auto& g : c.goodGenres) ar.Line(g);
  }
  ar.Line(gs.UserTierCount);
  for (int64_t i = 0, n = ar.Run(gs.UserTierCount, kUserTierSize); i <= n; ++i) {
    auto& u = Slot(gs.UserTier, i);
    ar.Line(u.name, u.enabled, u.extra, u.devPoints, u.description);
    ar.Line(u.devCost, u.id);
  }
  ar.Line(gs.TechnologyCount);
  for (int64_t i = 0, n = ar.Run(gs.TechnologyCount, kTechnologySize); i <= n; ++i) {
    auto& t = Slot(gs.Technology, i);
    ar.Line(t.name, t.owned, t.description, t.price);
    // The four arrays run in parallel, and one line holds their values for the same level k.
    for (size_t k = 0; k < kTechLevelTableSize; ++k)
      ar.Line(t.learnTime[k], t.useExperience[k], t.effect[k], t.learnExperience[k]);
  }
  ar.Line(gs.OwnedTechListCount);
  // The technology's `kind` is stored here and not with its record above, so it follows this
  // count: with OwnedTechListCount 4 the kinds 0 to 4 come from the file, and reading leaves those
  // of later technologies at their new-game value.
  for (int64_t i = 0, n = ar.Run(gs.OwnedTechListCount, kTechListSize); i <= n; ++i)
    ar.Line(Slot(gs.OwnedTechList, i), Slot(gs.LearnableTechList, i), Slot(gs.Technology, i).kind);
  ar.Line(gs.SelectedTechnology);
}

// Lines 65 to 71: development rooms, own titles, the sales ranking.
template <class Ar, class GS>
void Titles(Ar& ar, GS& gs) {
  // Every room is stored with its 13 lines, in use or not, so this part of the file has the same
  // length in each save.
  for (auto& r : gs.DevRoom) {
    ar.Line(r.animTick, r.kind, r.source);
    ar.Line(r.signFigure, r.gaugeFigure, r.reserved);
    ar.Line(r.state, r.nearDoneHinted);
    ar.Line(r.requiredPoints, r.progressPoints, r.bugs);
    ar.Line(r.fun, r.originality, r.music, r.graphics);
    ar.Line(r.hwTargetFun, r.hwTargetOriginality, r.hwTargetMusic, r.hwTargetGraphics);
    ar.Line(r.focusFun, r.focusOriginality, r.focusMusic, r.focusGraphics);
    ar.Line(r.console, r.genre, r.content);
    ar.Line(r.userTier, r.spare, r.phase, r.popularity);
    ar.Line(r.capacity, r.interviewed);
    ar.Line(r.techUsed[0], r.techUsed[1], r.techUsed[2], r.techUsed[3], r.techUsed[4], r.techUsed[5]);
    ar.Line(r.broken, r.repairCountdown, r.adCount);
    ar.Line(r.hwFlag[0], r.hwFlag[1], r.hwFlag[2], r.hwFlag[3], r.spareB, r.spareC);
  }
  ar.Line(gs.OwnTitleCount);
  ar.Line(gs.UnitCost, gs.PackageCost);
  ar.Line(gs.ShippedTitleCount, gs.SelectedTitle);
  // Capacity 0 tells Run that the table grows, so the limit is kMaxGrowableRows. A fixed capacity
  // here would cut the list when writing and refuse longer ones when reading.
  for (int64_t i = 0, n = ar.Run(gs.OwnTitleCount, 0); i <= n; ++i) {
    auto& t = Slot(gs.OwnTitle, i);
    ar.Line(t.fun, t.originality, t.music, t.graphics, t.capacity);
    ar.Line(t.spareA, t.bugs, t.userTier, t.demand, t.salesModel);
    ar.Line(t.console, t.genre, t.content, t.reserved);
    ar.Line(t.medium, t.popularity, t.releaseDateText);
    ar.Line(t.interviewed, t.hitFactor);
    ar.Line(t.adCount, t.state, t.name, t.price, t.sold, t.stock);
    ar.Line(t.spareB, t.rankIndex, t.milestone);
    ar.Line(t.spareC, t.releaseYear, t.recall, t.investigation);
    ar.Line(t.hallOfFame, t.contestAward, t.kind, t.source, t.sequelNumber, t.hasSequel, t.seriesName);
    // The weekly figures follow the nine lines of their title, one to a line and without a count.
    for (auto& w : t.weeklySales) ar.Line(w);
  }
  ar.Line(gs.RankingCount);
  for (int64_t i = 0, n = ar.Run(gs.RankingCount, 0); i <= n; ++i) {
    auto& r = Slot(gs.RankingEntry, i);
    ar.Line(r.name, r.sales, r.maker, r.momentum, r.strength, r.console);
    // RankingOrder is a separate table that shares this run: position i of the order is stored
    // beside entry i, which need not be the title it points to.
    ar.Line(r.spare, Slot(gs.RankingOrder, i));
  }
}

// Lines 72 to 84: places, room markers, rest seats, sprites, office persons, window placements.
template <class Ar, class GS>
void Office(Ar& ar, GS& gs) {
  for (auto& s : gs.Seat) {
    ar.Line(s.Character, s.ChairSprite, s.ComputerSprite);
    ar.Line(s.GaugeSprite, s.GaugeCountSprite);
    ar.Line(s.MarkSprite, s.MarkTick, s.LearnBarSprite, s.ScreenSprite);
  }
  for (auto& m : gs.RoomMarkers) ar.Line(m.markerFigure, m.markerTick);
  for (auto& r : gs.RestSeatUsed) ar.Line(r);
  ar.Line(gs.OwnListCount);
  for (auto& r : gs.OwnListRefresh) ar.Line(r);
  ar.Line(gs.SpriteMax, gs.SpareValue31, gs.SpareValue32);
  ar.Line(gs.LastSprite, gs.SpriteScratch, gs.DrawListCount, gs.SpareValue33, gs.SpriteLastFree);
  // SpriteMax was read two lines earlier and bounds this run, not SpriteCreatedCount, which has a
  // run of its own below.
  for (int64_t i = 0, n = ar.Run(gs.SpriteMax, kSpriteSize); i <= n; ++i) {
    auto& s = Slot(gs.Sprite, i);
    // DrawList entry i travels in the middle of sprite i's line although it is a separate table;
    // the sprite and the list entry only share the index.
    ar.Line(s.Depth, s.OrderIndex, s.InUse, Slot(gs.DrawList, i), s.OrderKey, s.Spare);
    ar.Line(s.X, s.Y, s.SrcX, s.SrcY, s.Width, s.Height, s.Flag);
  }
  ar.Line(gs.SpriteCreatedCount);
  for (int64_t i = 0, n = ar.Run(gs.SpriteCreatedCount, kSpriteSize); i <= n; ++i) ar.Line(Slot(gs.SpriteCreated, i));
  ar.Line(gs.CharacterCount, gs.MarkerSprite);
  // A character takes seven lines. The spare fields among them keep the item count of each line as
  // the reader expects it.
  for (int64_t i = 0, n = ar.Run(gs.CharacterCount, kCharacterSize); i <= n; ++i) {
    auto& c = Slot(gs.Character, i);
    ar.Line(c.State, c.Kind, c.TargetX, c.TargetY, c.Spare1, c.Spare2, c.Spare3, c.Direction, c.StepCounter,
            c.Alternate, c.Spare4);
    ar.Line(c.Pose, c.Spare5, c.Node, c.GoalNode, c.Destination, c.Seat, c.AnimCounter, c.Facing, c.SitOffsetX,
            c.SitOffsetY, c.SitDepth, c.Sitting);
    ar.Line(c.RestSpot, c.BreakKind, c.Spare6, c.UnitFrame, c.Grade, c.Task, c.GreatFrames, c.GreatPoints);
    ar.Line(c.AtDesk, c.Activity, c.LearningTech, c.LearnProgress, c.WorkCounter, c.TechActive);
    ar.Line(c.OnBreak, c.BalloonSprite, c.BalloonShown, c.BalloonFrames);
    ar.Line(c.UnitDone, c.ActiveTech);
    ar.Line(c.SpeedFrames, c.ReturnSeat, c.SentToRest);
  }
  // These are the last lines, and ExpectEnd refuses anything after them. A line added here would
  // make existing files fail with "the file ends early".
  for (auto& w : gs.WindowPlace) ar.Line(w.State, w.Top, w.Left, w.Width, w.Height);
}

// The whole file, lines 1 to 84.
template <class Ar, class GS>
void WholeFile(Ar& ar, GS& gs) {
  // The file has no section marks, so a value is known only by its position. The order of these
  // calls is part of the format, and since writer and reader both pass through here, they cannot
  // drift apart.
  Head(ar, gs);
  MangaTenantsContest(ar, gs);
  People(ar, gs);
  Consoles(ar, gs);
  DevelopmentData(ar, gs);
  Titles(ar, gs);
  Office(ar, gs);
}

}  // namespace hk::save_layout
