// The December contest: entrants, the host's announcements, the award draws and their rewards.
#include "development/contest.h"

#include <algorithm>

#include "ground/money.h"
#include "ground/random.h"
#include "persistence/ranking_file.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "conversation/conversation.h"

namespace hk {

namespace {

// Runs the yearly game contest as a small state machine driven by ContestStep. StartContest fills
// the rival slots and the own entries and clears the old results; after that ContestPhase walks
// from the greeting (0) through five awards (1 to 5) to the farewell (6). In an award phase the
// host speaks, the announcement callback runs, and AwardResult names the winner and books the
// money. The decision itself lives in a pair of fields per award, an own flag and a title, which
// DecideAward writes and WinnerOfPhase reads back. Draws come from the game's own random
// generator, so their number and order affect later ones.
constexpr int64_t kMillionSeller = 1'000'000;

// clang-format off
const AwardInfo kAwards[kLastAwardPhase] = {
    {kMusicAward, "音楽賞", 100'000'000, 2, "音楽賞には", "音楽賞には",
     {"やったー！我が社が受賞しましたよ！", "このソフトの音楽には特に力をいれたからね・・・感激だ！",
      "他の部門でも受賞するといいね！"}},
    {kGraphicsAward, "ｸﾞﾗﾌｨｯｸ賞", 100'000'000, 3, "グラフィック賞には", "グラフィック賞には",
     {"やったー！我が社が受賞しましたよ！", "このソフトのグラフィックには特に力をいれたからね・・・感激だ！",
      "他の部門でも受賞するといいね！"}},
    {kSemiGrandPrix, "準グランプリ", 300'000'000, 1, "準グランプリには", "準グランプリには",
     {"やったー！我が社が受賞しましたよ！", "ついに我が社でも準グランプリを受賞するゲームを作れましたね！",
      "こりゃ、グランプリも期待できるんじゃないですか！？"}},
    {kWorstGame, "ｸｿｹﾞｰﾑ賞", -200'000'000, 4, "クソゲーム賞には", "クソゲーム賞は",
     {"げげげ！我が社のゲームが選ばれてしまいました！", "なんとも不名誉なことですな・・・", "罰金払えるかな・・・"}},
    {kGrandPrix, "グランプリ", 500'000'000, 0, "グランプリには", "グランプリは",
     {"おおー！我が社のソフトが選ばれたぞ！！", "グランプリだ！グランプリ！やりますたなぁ！",
      "賞金もたくさんもらえるし、、、やったー！"}},
};
// clang-format on

IntField& AwardOwnFlag(GameState& gs, int award) {
  // Maps an award to its saved field. The field numbers follow the ContestAward values, not the
  // phases: phase 1 is the music award, whose value is 3, so it uses field 3. The worst game has
  // no case of its own and takes the default.
  switch (award) {
    case kGrandPrix: return gs.ContestAwardOwn1;
    case kSemiGrandPrix: return gs.ContestAwardOwn2;
    case kMusicAward: return gs.ContestAwardOwn3;
    case kGraphicsAward: return gs.ContestAwardOwn4;
    default: return gs.ContestAwardOwn5;
  }
}
// What this number means depends on the own flag of the same award: with the flag at 1 it indexes
// OwnTitle, otherwise it is a slot of ContestEntrant. Read the flag first.
IntField& AwardTitle(GameState& gs, int award) {
  switch (award) {
    case kGrandPrix: return gs.ContestAwardTitle1;
    case kSemiGrandPrix: return gs.ContestAwardTitle2;
    case kMusicAward: return gs.ContestAwardTitle3;
    case kGraphicsAward: return gs.ContestAwardTitle4;
    default: return gs.ContestAwardTitle5;
  }
}
// The const overloads borrow the switch above through const_cast and hand the field back as const,
// so the mapping exists once and nothing is written through them.
const IntField& AwardOwnFlag(const GameState& gs, int award) { return AwardOwnFlag(const_cast<GameState&>(gs), award); }
const IntField& AwardTitle(const GameState& gs, int award) { return AwardTitle(const_cast<GameState&>(gs), award); }

// The ranking row of an entrant slot, or -1.
int64_t EntrantRow(const GameState& gs, int64_t slot) {
  // Two steps of lookup, both range checked: slot to stored row, then row to ranking entry. The
  // stored row is -1 when no rival could be drawn, and a row beyond the present RankingCount
  // counts as absent too.
  if (slot < 0 || slot >= kContestEntrants) return -1;
  const int64_t row = gs.ContestEntrant[static_cast<size_t>(slot)];
  return row >= 0 && row < gs.RankingCount ? row : -1;
}
std::string EntrantName(const GameState& gs, int64_t slot) {
  const int64_t row = EntrantRow(gs, slot);
  return row < 0 ? "" : gs.RankingEntry[static_cast<size_t>(row)].name.str();
}

// A rival row among those the draw reaches (every row but the last), or -1 when there is none.
int64_t DrawEntrant(GameState& gs) {
  const int64_t reach = std::max<int64_t>(1, gs.RankingCount - 1);
  bool anyRival = false;
  // This scan must come before the draw loop below, which repeats until it hits a row with a maker
  // of 0 or more and would never end if there were none. Its range matches what the draw can
  // reach: with 50 rows, rows 0 to 48.
  for (int64_t r = 0; r < reach && r < gs.RankingCount && !anyRival; ++r)
    anyRival = gs.RankingEntry[static_cast<size_t>(r)].maker >= 0;
  if (!anyRival) return -1;
  int64_t r = 0;
  // Rows already taken by another slot are not excluded, so one rival title can fill several
  // slots.
  do r = gs.run.rng.Draw(gs.RankingCount - 1);
  while (gs.RankingEntry[static_cast<size_t>(r)].maker < 0);
  return r;
}

void Host(GameState& gs, UiPort& ui, const std::string& text, bool openNow) {
  ShowConversation(gs, ui, text, kContestHostCaption, kContestHostPortrait, kContestHostLabel, openNow);
}

void HostOpening(GameState& gs, UiPort& ui, int phase) {
  switch (phase) {
    case 1:
      Host(gs, ui,
           gs.Year == 1 ? std::string("みなさんはじめまして。今年も全日本ゲームコンテストがやってまいりました。")
                        : "こんにちはみなさん。今年も恒例の第" + std::to_string(gs.Year.get()) +
                              "回 全日本ゲームコンテストがやってまいりました。",
           false);
      Host(gs, ui, "今期も優秀な作品がエントリーされています。では音楽章から発表いたしましょう", false);
      Host(gs, ui, "音楽賞は音楽が優秀なゲームに送られ、賞金は一億円です。さあ発表します・・・", true);
      break;
    case 2:
      Host(gs, ui, "さて続いてはグラフィック章を発表いたしましょう", false);
      Host(gs, ui, "グラフィック賞はすばらしいグラフィックのゲームに送られ、賞金は一億円です。さあ発表します・・・",
           true);
      break;
    case 3:
      Host(gs, ui, "さて続いては準グランプリを発表いたしましょう", false);
      Host(gs, ui, "準グランプリは今年発売された中ですぐれたゲームに送られ、賞金は3億円です。", true);
      break;
    case 4:
      Host(gs, ui, "さてグランプリの発表の前にクソゲーム賞を発表しましょう。", false);
      Host(gs, ui, "クソゲーム賞は今年発売された中でもっとも酷いゲームに送られ、罰金2億円払わなくてはいけません。",
           true);
      break;
    default:
      Host(gs, ui, "続いてはいよいよ、全日本ゲームコンテストグランプリの発表です！。", false);
      Host(gs, ui, "グランプリは今年発売された中でもっとも優れたゲームに送られ、賞金5億円が送られます。", true);
      Host(gs, ui, "さあ、グランプリの栄冠はどのゲームに送られるでしょうか・・・", true);
      break;
  }
}

void GrandPrixRecord(GameState& gs, UiPort& ui) {
  // Checked before she speaks, so a win that does not beat the stored arrival leaves both the
  // message and the record out.
  if (!BeatsArrival(gs.run.Arrivals[static_cast<size_t>(Arrival::GrandPrix)], gs.Year, gs.Month, gs.Week)) return;
  SecretarySays(gs, ui, "グランプリ獲得の到達時間ランキングが更新されました！");
  RecordArrival(gs, ui, Arrival::GrandPrix);
}

// After the announcement: the host names the winner; an own winner keeps the award, the staff
// cheer and the prize (or the fine) is booked.
void AwardResult(GameState& gs, UiPort& ui, int phase) {
  const AwardInfo& a = AwardOfPhase(phase);
  // Fallback for an announcement that returned without deciding. When the flag is already set the
  // result stands; drawing again could name a different winner from the one the board showed.
  if (!AwardOwnFlag(gs, a.award).isSet()) DecideAward(gs, phase);
  const AwardWinner w = WinnerOfPhase(gs, phase);
  if (!w.own) {
    Host(gs, ui, a.introRival + w.company + "社の" + w.name + "が受賞しました！おめでとうございます。", true);
    return;
  }
  // A title holds one award value, so a later win replaces an earlier one. As the grand prix comes
  // last, a title that took the music award (3) and then the grand prix ends up with 1.
  gs.OwnTitle[static_cast<size_t>(w.title)].contestAward = a.award;
  Host(gs, ui, a.introOwn + gs.CompanyName.str() + "社の" + w.name + "が受賞しました！おめでとうございます！", true);
  for (size_t i = 0; i < a.cheers.size(); ++i)
    ShowConversation(gs, ui, a.cheers[i], "秘書", SpeakerDeveloper, "", i + 1 == a.cheers.size());
  // The worst game's prize is negative, so this same call books the fine.
  AddMoney(gs, a.prize);
  if (a.award == kGrandPrix) GrandPrixRecord(gs, ui);
}

// Draw(n) is used here as a number from 0 to n - 1, so with a hit inside that range the chance is
// one in n.
bool Chance(GameState& gs, int64_t n, int64_t hit) { return gs.run.rng.Draw(n) == hit; }

// From 150 points the pass is certain and no random number is used; 100 to 149 gives one chance in
// three, 70 to 99 one in ten, and less than 70 none.
bool PassesMusicOrGraphics(GameState& gs, int64_t points) {
  if (points >= 150) return true;
  if (points >= 100) return Chance(gs, 3, 1);
  if (points >= 70) return Chance(gs, 10, 1);
  return false;
}

bool PassesSemiGrandPrix(GameState& gs, const hk::OwnTitle& t) {
  // Dividing by 2 as a double keeps the half point: fun 140 and originality 139 average 139.5,
  // which stays below the 140 limit and gets one chance in four, not one in three.
  const double a = static_cast<double>(t.fun + t.originality) / 2;
  if (a >= 140) return Chance(gs, 3, 1);
  if (a >= 100) return Chance(gs, 4, 1);
  if (a >= 80) return Chance(gs, 10, 1);
  return false;
}

bool PassesGrandPrix(GameState& gs, const hk::OwnTitle& t) {
  // Averages all four qualities. Points of 200, 180, 160 and 140 add up to 680, so q is 170 and
  // the chance is one in four.
  const double q = static_cast<double>(t.fun + t.originality + t.music + t.graphics) / 4;
  const bool pass = q >= 210 ? Chance(gs, 2, 1) : q >= 170 ? Chance(gs, 4, 1) : q >= 120 && Chance(gs, 10, 1);
  // A million copies sold passes whatever the quality. The draw has already been made by then, so
  // sales do not change how many random numbers are used.
  return pass || t.sold >= kMillionSeller;
}

}  // namespace

const AwardInfo& AwardOfPhase(int phase) {
  // Phases count from 1 and the table from 0. The clamp keeps a phase outside 1 to 5 on the
  // nearest award.
  return kAwards[static_cast<size_t>(std::clamp(phase, kFirstAwardPhase, kLastAwardPhase) - 1)];
}

int64_t ContestOwnEntries(const GameState& gs) { return std::max<int64_t>(0, gs.ContestOwnCount); }

void StartContest(GameState& gs) {
  for (auto& e : gs.ContestEntrant) e = DrawEntrant(gs);
  gs.ContestOwn.clear();
  int64_t n = 0;
  // Collects own-title indexes in ascending order. DrawOwnWinner depends on this list for its
  // meaning of "last entry".
  for (int64_t t = 0; t < gs.OwnTitleCount; ++t)
    if (gs.OwnTitle[static_cast<size_t>(t)].releaseYear == gs.Year) gs.ContestOwn[static_cast<size_t>(n++)] = t;
  gs.ContestOwnCount = n;
  gs.ContestPhase = 0;
  for (int phase = kFirstAwardPhase; phase <= kLastAwardPhase; ++phase) {
    // Unset differs from 0, which means a rival won. AwardResult relies on that to tell an
    // undecided award from a decided one, so last year's flags must not survive into this contest.
    AwardOwnFlag(gs, AwardOfPhase(phase).award).unset();
    AwardTitle(gs, AwardOfPhase(phase).award).unset();
  }
}

AwardWinner WinnerOfPhase(const GameState& gs, int phase) {
  const int award = AwardOfPhase(phase).award;
  AwardWinner w;
  w.own = AwardOwnFlag(gs, award) == 1;
  w.title = AwardTitle(gs, award);
  // The own flag picks the table in which the title number is looked up. On the rival side a slot
  // without a valid row gives an empty name and company.
  if (w.own) {
    w.name = gs.OwnTitle[static_cast<size_t>(std::max<int64_t>(0, w.title))].name.str();
    w.company = gs.CompanyName.str();
  } else {
    const int64_t row = EntrantRow(gs, w.title);
    w.name = EntrantName(gs, w.title);
    w.company = row < 0 ? "" : MakerName(gs.RankingEntry[static_cast<size_t>(row)].maker);
  }
  return w;
}

int64_t DrawOwnWinner(GameState& gs, int phase) {
  const int award = AwardOfPhase(phase).award;
  int64_t winner = -1;
  const int64_t n = ContestOwnEntries(gs);
  auto entry = [&gs](int64_t i) -> const hk::OwnTitle& {
    return gs.OwnTitle[static_cast<size_t>(gs.ContestOwn[static_cast<size_t>(i)].get())];
  };
  // Goes through all entries even after one has passed, so a later pass replaces an earlier one:
  // if entries 0 and 2 both pass, entry 2 wins. Returning at the first pass would change both the
  // odds and the number of draws.
  for (int64_t i = 0; i < n; ++i) {
    const hk::OwnTitle& t = entry(i);
    bool pass = false;
    switch (award) {
      case kMusicAward: pass = PassesMusicOrGraphics(gs, t.music); break;
      case kGraphicsAward: pass = PassesMusicOrGraphics(gs, t.graphics); break;
      case kSemiGrandPrix: pass = PassesSemiGrandPrix(gs, t); break;
      case kGrandPrix: pass = PassesGrandPrix(gs, t); break;
      // The worst game looks for low values: an average of fun and originality of 50 or less gives
      // one chance in ten.
      default: pass = static_cast<double>(t.fun + t.originality) / 2 <= 50 && Chance(gs, 10, 1); break;
    }
    if (pass) winner = gs.ContestOwn[static_cast<size_t>(i)];
  }
  // This pass runs after the first and can overrule its winner. An entry with fun 20 and
  // originality 60 averages 40, so it may be picked in either pass.
  if (award == kWorstGame)  // a second chance for the least fun
    for (int64_t i = 0; i < n; ++i)
      if (entry(i).fun <= 30 && Chance(gs, 2, 0)) winner = gs.ContestOwn[static_cast<size_t>(i)];
  return winner;
}

void DecideAward(GameState& gs, int phase) {
  const int award = AwardOfPhase(phase).award;
  const int64_t own = DrawOwnWinner(gs, phase);
  AwardOwnFlag(gs, award) = own >= 0 ? 1 : 0;
  // Without an own winner this stores a slot number from 0 to 30, not a ranking row; EntrantRow
  // resolves it when the name is needed.
  AwardTitle(gs, award) = own >= 0 ? own : gs.run.rng.Draw(kContestEntrants);
}

bool AnnounceTick(GameState& gs, AnnounceSession& s) {
  bool changed = false;
  // Ticks 0 to 12 show random names that have no bearing on the result. They still take numbers
  // from the game's generator.
  if (s.tick < kAnnounceDecideTick) {
    s.line = EntrantName(gs, gs.run.rng.Draw(kContestEntrants));
    changed = true;
  } else if (s.tick == kAnnounceDecideTick && !s.decided) {
    DecideAward(gs, s.phase);
    s.decided = true;
    s.line = WinnerOfPhase(gs, s.phase).name;
    changed = true;
  }
  s.tick += 1;
  return changed;
}

void RunWholeAnnouncement(GameState& gs, AnnounceSession& s) {
  while (!AnnounceClosable(s)) AnnounceTick(gs, s);
}

bool ContestStep(GameState& gs, UiPort& ui, const std::function<void(int phase)>& announce) {
  const int64_t phase = gs.ContestPhase;
  // After the farewell the stored phase is 7, so a further call ends here and reports the contest
  // as finished without speaking again.
  if (phase < 0 || phase > kContestClosingPhase) return true;
  gs.ContestPhase = phase + 1;  // first: a tick arriving while this phase speaks finds it done
  if (phase == 0) {
    if (ContestOwnEntries(gs) > 0)
      SecretarySays(gs, ui,
                    "我が社からは今年発売された" + std::to_string(ContestOwnEntries(gs)) +
                        "本のソフトがエントリーされています！");
    return false;
  }
  if (phase <= kLastAwardPhase) {
    HostOpening(gs, ui, static_cast<int>(phase));
    announce(static_cast<int>(phase));
    // Must follow the announcement, since it names aloud the winner decided there and pays the
    // prize.
    AwardResult(gs, ui, static_cast<int>(phase));
    return false;
  }
  Host(gs, ui, "以上で今年の全日本ゲームコンテストは終了です。", false);
  Host(gs, ui, "今年受賞したメーカーもダメだったメーカーも、また来年がんばりましょう。", false);
  Host(gs, ui, "それでは来年までごきげんよう。", true);
  return true;
}

void RunWholeContest(GameState& gs, UiPort& ui) {
  StartContest(gs);
  auto announce = [&gs](int phase) {
    AnnounceSession s;
    s.phase = phase;
    RunWholeAnnouncement(gs, s);
  };
  // Takes seven steps, phases 0 to 6; the last one returns true and ends the loop.
  while (!ContestStep(gs, ui, announce)) {
  }
}

}  // namespace hk
