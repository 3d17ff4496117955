// The figures of a title in development, as the desks and the meetings show them.
#include "development/windows/room_figures.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "development/desk.h"
#include "development/windows/planning_windows.h"
#include "office/desk_rooms.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "widgets/display_services.h"
#include "widgets/quiet_set.h"

namespace hk {

namespace {

// Shows one development room's figures as a grid of labels with a progress bar. The constructor
// lays out the grid through AddFigure, which files each value label under a short name, and
// reserves widths for the longest expected text. Refresh then reads the room again and writes to
// the labels by those names, going through helpers that act only on a change. Callers can
// therefore refresh often, and they can read single figures back through Text and Greyed.
const char* const kGrey = "color: rgb(80,80,80)";

// The widest of a master table's names, so a later, longer name never pushes the window wider.
template <class Table>
int WidestTableName(const QFontMetrics& fm, const Table& table, int64_t count) {
  // The text for an undecided entry sets the least width, so the column also fits a title whose
  // genre or content is still open.
  int w = fm.horizontalAdvance("-未定-");
  // The count comes from the game state and may differ from the table's size, so the smaller of
  // the two bounds the loop.
  for (int64_t i = 0; i < std::min<int64_t>(count, static_cast<int64_t>(table.size())); ++i)
    w = std::max(w, fm.horizontalAdvance(Q(table[static_cast<size_t>(i)].name.str())));
  return w;
}

// Joins a figure and its focus weight: 120 points at weight 30 read "120  30%". The last percent
// sign is plain text, not a placeholder.
QString PointsAndWeight(int64_t points, int64_t weight) { return QString("%1  %2%").arg(points).arg(weight); }

}  // namespace

RoomFiguresPanel::RoomFiguresPanel(const GameState& gs, int room, bool withKind, QWidget* parent)
    : QWidget(parent), gs_(gs), room_(room) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(2);
  const QFontMetrics fm(font());
  const int points = fm.horizontalAdvance(PointsAndWeight(99999, 100));
  // One width serves the console, genre, content and tier columns, so it has to fit the longest
  // name in any of the four tables.
  const int names = std::max({WidestTableName(fm, gs.Hardware, gs.HardwareCount), WidestTableName(fm, gs.Genre, gs.GenreCount),
                              WidestTableName(fm, gs.Content, gs.ContentCount), WidestTableName(fm, gs.UserTier, gs.UserTierCount)});
  int row = 0;
  if (withKind) AddFigure("kind", "", row++, 0, 0);
  // The right-hand column is placed relative to this row, which is 1 with the kind line and 0
  // without it. The picture takes three rows from here and the four names follow, so the tier ends
  // level with the popularity, six rows down.
  const int first = row;
  AddFigure("fun", "おもしろさ", row++, 0, points);
  AddFigure("originality", "独創性", row++, 0, points);
  AddFigure("graphics", "ｸﾞﾗﾌｨｯｸ", row++, 0, points);
  AddFigure("music", "音楽", row++, 0, points);
  AddFigure("bugs", "バグ", row++, 0, points);
  AddFigure("capacity", "ゲーム容量", row++, 0, fm.horizontalAdvance("99999MB"));
  AddFigure("popularity", "知名度", row++, 0, fm.horizontalAdvance("9999%"));
  console_ = new QLabel(this);
  console_->setFixedSize(96, 64);
  grid->addWidget(console_, first, 2, 3, 2, Qt::AlignLeft | Qt::AlignTop);
  AddFigure("console", "開発ハード", first + 3, 2, names);
  AddFigure("genre", "ジャンル", first + 4, 2, names);
  AddFigure("content", "内容", first + 5, 2, names);
  AddFigure("tier", "対象ﾕｰｻﾞｰ層", first + 6, 2, names);
  // The row is not advanced here because the percentage shares it on the right; the next call
  // moves on to the bar's row.
  AddFigure("progress", "開発量", row, 0, fm.horizontalAdvance("99999999/99999999ﾎﾟｲﾝﾄ"));
  AddFigure("percent", "進行度", row++, 2, fm.horizontalAdvance("100%"));
  bar_ = new QProgressBar(this);
  bar_->setRange(0, 100);
  bar_->setTextVisible(false);
  bar_->setFixedHeight(12);
  grid->addWidget(bar_, row, 0, 1, 4);
  Refresh();
  // The figures change many times a second; at a fixed size they never relayout the desk.
  for (const auto& [name, label] : figures_)
    if (name != "kind") KeepLabelSize(label, label->minimumWidth());
}

QLabel* RoomFiguresPanel::AddFigure(const char* name, const QString& caption, int row, int col, int minWidth) {
  // The cast is unchecked, so the constructor must have installed the grid layout before the first
  // figure is added.
  auto* grid = static_cast<QGridLayout*>(layout());
  if (!caption.isEmpty()) grid->addWidget(new QLabel(caption, this), row, col);
  auto* value = new QLabel(this);
  value->setObjectName(name);
  value->setMinimumWidth(minWidth);
  figures_[name] = value;
  // With a caption, the value takes the one cell to its right. Without one, as for the kind line,
  // it starts in the caption's own column and spans four.
  grid->addWidget(value, row, col + (caption.isEmpty() ? 0 : 1), 1, caption.isEmpty() ? 4 : 1);
  return value;
}

QLabel* RoomFiguresPanel::Figure(const char* field) const {
  // An unknown name, or the kind line in a panel built without it, gives null. Text turns that
  // into an empty string and Greyed into false.
  auto it = figures_.find(field);
  return it == figures_.end() ? nullptr : it->second;
}

QString RoomFiguresPanel::Text(const char* field) const {
  const QLabel* l = Figure(field);
  return l ? l->text() : QString();
}

bool RoomFiguresPanel::Greyed(const char* field) const {
  const QLabel* l = Figure(field);
  // Compares the whole style string, so this works only while Refresh sets exactly kGrey and
  // nothing more.
  return l && l->styleSheet() == kGrey;
}


void RoomFiguresPanel::Refresh() {
  const hk::DevRoom& r = gs_.DevRoom[room_];
  // A room may hold a console number outside the table. Clamping keeps the lookups below in range:
  // -1 is shown as console 0.
  const int64_t console = std::clamp<int64_t>(r.console, 0, kHardwareSize - 1);
  SetTextIfChanged(Figure("kind"), Q(DeskKindLine(gs_, room_)));
  SetTextIfChanged(Figure("fun"), PointsAndWeight(r.fun, r.focusFun));
  SetTextIfChanged(Figure("originality"), PointsAndWeight(r.originality, r.focusOriginality));
  SetTextIfChanged(Figure("graphics"), PointsAndWeight(r.graphics, r.focusGraphics));
  SetTextIfChanged(Figure("music"), PointsAndWeight(r.music, r.focusMusic));
  SetTextIfChanged(Figure("bugs"), QString::number(r.bugs.get()));
  SetTextIfChanged(Figure("capacity"), Q(CapacityText(gs_, console, r.capacity.get())));
  SetTextIfChanged(Figure("popularity"), QString::number(r.popularity.get()) + "%");
  SetTextIfChanged(Figure("console"), Q(gs_.Hardware[console].name.str()));
  SetTextIfChanged(Figure("tier"), Q(gs_.UserTier[std::clamp<int64_t>(r.userTier, 0, kUserTierSize - 1)].name.str()));
  SetTextIfChanged(Figure("progress"), Q(DeskProgressText(gs_, room_)));
  const int64_t p = RoomPercent(r);
  SetTextIfChanged(Figure("percent"), QString::number(p) + "%");
  // Only the bar is clamped, while the text above keeps the real value: at 104 percent the label
  // reads 104% and the bar is full.
  SetValueIfChanged(bar_, static_cast<int>(std::clamp<int64_t>(p, 0, 100)));
  for (const char* f : {"genre", "content"}) {
    const bool genre = f[0] == 'g';
    // A negative number means the genre or content is not chosen yet. Such a figure is greyed, and
    // the empty style takes the grey away once a choice is made.
    const bool open = genre ? r.genre < 0 : r.content < 0;
    QLabel* l = Figure(f);
    SetTextIfChanged(l, Q(genre ? DeskGenreText(gs_, room_) : DeskContentText(gs_, room_)));
    SetStyleIfChanged(l, open ? kGrey : "");
  }
  // The picture is loaded only when the console differs from the one on show, which spares the
  // frequent refreshes from reading the image again.
  if (console != shownConsole_) {
    shownConsole_ = console;
    console_->setPixmap(ConsolePicture(gs_, console));
  }
}

}  // namespace hk
