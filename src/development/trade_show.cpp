// The trade show: choosing the exhibits, paying for them, counting the visitors and raising the
// exhibits' popularity.
#include "development/trade_show.h"

#include <algorithm>
#include <cmath>

#include "development/own_titles.h"
#include "ground/money.h"
#include "ground/random.h"
#include "state/game_state.h"
#include "state/room_states.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"

namespace hk {

namespace {

// Takes the player's choice of rooms and own titles through payment, a ticking show and a
// popularity gain. ToggleExhibit edits a TradeShowEntry, ConfirmExhibits charges for it,
// StartTradeShow copies its list into a session, and TradeShowTick advances that session until it
// calls EndTradeShow. Exhibits are plain ints throughout: -1 and -2 stand for the two rooms, 0 and
// up for own-title indices. Exhibit runs the same steps in one call, so the rules hold with or
// without a window.
constexpr int kCaptionSteps = 4;
constexpr int64_t kVisitorsBase = 450, kVisitorsSpread = 350;
constexpr int64_t kVisitorsPerPoint = 500;
constexpr int64_t kRoomPopularityLimit = 100;

bool TitleListed(const TradeShowEntry& e, int title) {
  return std::find(e.titles.begin(), e.titles.end(), title) != e.titles.end();
}

// Rebuilding from the flags makes the order independent of the clicks: title 7, room 2, title 3
// gives -2, 3, 7. RaisePopularity relies on the rooms standing first.
void RebuildExhibits(TradeShowEntry& e) {
  e.exhibits.clear();
  for (int room = 0; room < 2; ++room)
    if (e.roomSelected[static_cast<size_t>(room)]) e.exhibits.push_back(ExhibitOfRoom(room));
  for (size_t t = 0; t < e.titleSelected.size(); ++t)
    if (e.titleSelected[t]) e.exhibits.push_back(static_cast<int>(t));
}

// The gain g of every exhibit in order; a room's game keeps its popularity at most 100 and the
// lowered g holds for the later exhibits too. A room already past 100 gains nothing.
int64_t RaisePopularity(GameState& gs, const std::vector<int>& exhibits, int64_t g) {
  for (int x : exhibits) {
    if (x < 0) {
      hk::DevRoom& r = gs.DevRoom[static_cast<size_t>(RoomOfExhibit(x))];
      // With g 24 and a room at 95, g drops to 5, the room ends at 100 and the titles after it get
      // 5 as well. The max with 0 stops a room above 100 from turning g negative.
      if (r.popularity + g > kRoomPopularityLimit) g = std::max<int64_t>(0, kRoomPopularityLimit - r.popularity);
      r.popularity += g;
    } else {
      gs.OwnTitle[static_cast<size_t>(x)].popularity += g;
    }
  }
  return g;
}

}  // namespace

// Both branches test the range before indexing, so an unknown exhibit counts as not selected.
bool TradeShowEntry::Selected(int exhibit) const {
  if (exhibit < 0) return exhibit >= kExhibitRoom2 && roomSelected[static_cast<size_t>(RoomOfExhibit(exhibit))];
  return static_cast<size_t>(exhibit) < titleSelected.size() && titleSelected[static_cast<size_t>(exhibit)];
}

TradeShowEntry OpenTradeShowEntry(const GameState& gs) {
  TradeShowEntry e;
  e.titles = OwnListOrder(gs);
  // Indexed by own-title number, not by list row, hence sized from OwnTitleCount; a negative count
  // gives an empty vector.
  e.titleSelected.assign(static_cast<size_t>(std::max<int64_t>(0, gs.OwnTitleCount)), false);
  return e;
}

bool RoomExhibitable(const GameState& gs, int room) { return room >= 0 && room < 2 && gs.DevRoom[room].state == kRoomGame; }

std::string RoomProgressText(const GameState& gs, int room) {
  static const char* const kPhase[] = {"", "α版", "β版", "完成版"};
  const hk::DevRoom& r = gs.DevRoom[room];
  const int64_t phase = r.phase;
  const double required = static_cast<double>(r.requiredPoints.get());
  // 40 of 70 points gives 57; without required points the division is skipped and 0% is shown.
  const int64_t percent = required > 0 ? Int(100.0 * r.progressPoints / required) : 0;
  return std::string(phase >= 0 && phase <= 3 ? kPhase[phase] : "") + std::to_string(percent) + "%";
}

CommandResult ToggleExhibit(GameState& gs, UiPort& ui, TradeShowEntry& e, int exhibit) {
  const bool room = exhibit < 0;
  // This check must precede Selected and the writes below, which use the exhibit as an index.
  if (room ? !(exhibit >= kExhibitRoom2 && RoomExhibitable(gs, RoomOfExhibit(exhibit))) : !TitleListed(e, exhibit))
    return CommandResult::Refused(room ? "開発中のゲームがありません" : "発売済のゲームではありません");
  const bool selected = e.Selected(exhibit);
  // Only a new choice meets the limit, so a selected row can still be released when five are
  // chosen.
  if (!selected && e.exhibits.size() >= static_cast<size_t>(kMaxExhibits)) {
    return SecretaryRefuses(gs, ui, "展示できるのは最大５個までです。");
  }
  if (room) {
    e.roomSelected[static_cast<size_t>(RoomOfExhibit(exhibit))] = !selected;
  } else {
    e.titleSelected[static_cast<size_t>(exhibit)] = !selected;
  }
  RebuildExhibits(e);
  return CommandResult::Done();
}

CommandResult ConfirmExhibits(GameState& gs, UiPort& ui, const TradeShowEntry& e) {
  if (e.exhibits.empty()) {
    return SecretaryRefuses(gs, ui, "なにも選択されていませんよ。");
  }
  // Money equal to the cost passes: three exhibits need exactly 30,000,000.
  if (gs.Money < e.Cost()) {
    return SecretaryRefuses(gs, ui, "お金が足りませんよ。");
  }
  AddMoney(gs, -e.Cost());
  SecretarySays(gs, ui, "我が社は" + std::to_string(e.exhibits.size()) + "つの商品を展示することにしました。");
  return CommandResult::Done();
}

TradeShowSession StartTradeShow(const TradeShowEntry& entry) {
  TradeShowSession s;
  s.exhibits = entry.exhibits;
  return s;
}

std::string TradeShowCaption(int captionTick) {
  if (captionTick < 1 || captionTick > kCaptionSteps) return "";
  std::string c = "ゲームデックス開催中";
  for (int dot = 1; dot < captionTick; ++dot) c += "・";
  return c + ">>";
}

bool TradeShowTick(GameState& gs, UiPort& ui, TradeShowSession& s, std::string* caption) {
  if (s.ended) return true;
  s.tick += 1;
  s.captionTick += 1;
  if (caption) *caption = TradeShowCaption(s.captionTick);
  // The caption was taken before this reset, so the fourth one, with three dots, is still shown.
  // Over 90 ticks this branch runs 22 times (ticks 4 to 88), giving 9,900 to 17,578 visitors.
  if (s.captionTick >= kCaptionSteps) {
    s.visitors += kVisitorsBase + gs.run.rng.Draw(kVisitorsSpread);
    s.captionTick = 0;
  }
  if (s.tick < kTradeShowTicks) return false;
  EndTradeShow(gs, ui, s);
  return true;
}

void EndTradeShow(GameState& gs, UiPort& ui, TradeShowSession& s) {
  if (s.ended) return;
  s.ended = true;  // before the reports: a tick arriving while they are open finds the show over
  SecretarySays(gs, ui, "ゲームデックスは好評のうちに終了しました。");
  const int64_t record = gs.TradeShowRecordVisitors;
  // A record of 0 means none is kept yet: the first count is stored below without the record
  // message. Equalling the record changes nothing.
  if (record != 0 && s.visitors > record) {
    SecretarySays(gs, ui,
                  "我が社のブースへの来客は過去の" + MoneyText(gs, record) + "人を上回り、" + MoneyText(gs, s.visitors) +
                      "人でした！！");
    gs.TradeShowRecordVisitors = s.visitors;
  } else {
    SecretarySays(gs, ui,
                  "我が社のブースへの来客は" + MoneyText(gs, s.visitors) + "人でした。かなりアピールできたようです。");
    if (record == 0) gs.TradeShowRecordVisitors = s.visitors;
  }
  // Whole division: 12,340 visitors give 24 points before the room limit is applied.
  s.gain = RaisePopularity(gs, s.exhibits, s.visitors / kVisitorsPerPoint);
  SecretarySays(gs, ui, "出展したゲームの知名度が" + std::to_string(s.gain) + "ポイント上がりました。");
}

TradeShowSession RunWholeTradeShow(GameState& gs, UiPort& ui, const TradeShowEntry& entry) {
  TradeShowSession s = StartTradeShow(entry);
  while (!TradeShowTick(gs, ui, s)) {
  }
  return s;
}

CommandResult Exhibit(GameState& gs, UiPort& ui, const std::vector<int>& exhibits, TradeShowSession* show) {
  TradeShowEntry entry = OpenTradeShowEntry(gs);
  // Each entry acts as a click, so an exhibit listed twice ends up unselected. A refusal returns
  // before ConfirmExhibits has charged anything.
  for (int x : exhibits)
    if (CommandResult r = ToggleExhibit(gs, ui, entry, x); !r) return r;
  if (CommandResult r = ConfirmExhibits(gs, ui, entry); !r) return r;
  const TradeShowSession s = RunWholeTradeShow(gs, ui, entry);
  if (show) *show = s;
  return CommandResult::Done();
}

bool TradeShowOpensThisWeek(const GameState& gs) { return (gs.Month == 3 || gs.Month == 9) && gs.Week == 4; }

}  // namespace hk
