// The staff roster under the office view; a pressed name is chosen for the tool window.
#include "staff/windows/roster_window.h"

#include <QCursor>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <QScrollBar>
#include <array>

#include "persistence/window_places.h"
#include "widgets/window_place_keeper.h"
#include "widgets/display_services.h"
#include "widgets/window_host.h"
#include "widgets/child_place.h"
#include "state/window_index.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {
// Shows the employees in an MDI child window and keeps the list current. A 100 ms timer drives
// Refresh, which rebuilds the rows when gs.RosterRefresh is set, then compares fresh figures with
// the stored rows and repaints only those that differ. The nested Rows widget paints from those
// stored rows and from the game state, and turns a press on a name into a selection. OpenRoster
// wraps the view in a frame, sets the open flag that closeEvent clears, and keeps the frame under
// the office view.
constexpr char kName[] = "fGMSyain";
constexpr int kHeadingH = 18, kIconsH = 17;  // the heading line and the column icons above the list
constexpr int kListW = 360, kBarW = 17;
constexpr int kStartHeight = 133, kMinHeight = 87;

// Columns of a row: place icon, name, level, five abilities, stress, experience.
constexpr int kPlaceX = 2, kNameX = 19, kNameW = 70, kLevelX = 90, kLevelW = 28, kAbilityX = 118, kAbilityW = 32;
// With five abilities of 32 pixels from 118, stress starts at 278 and experience at 310, which
// leaves 49 pixels for the right-aligned experience text in the 360-pixel list.
constexpr int kStressX = kAbilityX + 5 * kAbilityW, kExpX = kStressX + kAbilityW;
constexpr std::array<const char*, 6> kColumnIcons = {"fun", "cg", "music", "orig", "acc", "stress"};

std::array<int64_t, 5> Abilities(const Staff& s) { return {s.Fun, s.Graphics, s.Music, s.Creativity, s.Accuracy}; }

// The pictures are function statics because a QPixmap needs the running application; at namespace
// scope they would be built before it. Their order must follow the numeric values of RosterPlace,
// as must kPlaces in RowTexts.
const QPixmap& PlacePicture(RosterPlace p) {
  static const std::array<QPixmap, 4> pictures = {QPixmap(":/art/roster/place_w.png"), QPixmap(":/art/roster/place_1.png"),
                                                  QPixmap(":/art/roster/place_2.png"),
                                                  QPixmap(":/art/roster/place_rest.png")};
  return pictures[static_cast<size_t>(p)];
}

QColor LookColour(StressLook l) {
  switch (l) {
    case StressLook::Resting: return Qt::blue;
    case StressLook::High: return Qt::red;
    default: return Qt::black;
  }
}

QCursor HandCursor(bool closed) {
  static const QCursor open(QPixmap(":/art/roster/hand_open.png"), 5, 1);
  static const QCursor fist(QPixmap(":/art/roster/hand_closed.png"), 5, 1);
  return closed ? fist : open;
}

// At the left edge directly under the office view.
int UnderOffice(WindowHost& main) {
  // QRect::bottom() is the last row inside the rectangle, so one is added: an office view at 0
  // with height 200 has bottom 199 and gives 200. Without an office view, or with a minimised one,
  // the roster goes to the top.
  QMdiSubWindow* office = FindPlacedWindow(main, kPlaceOfficeView);
  return office && !office->isMinimized() ? office->geometry().bottom() + 1 : 0;
}

// Keeps the window at its one width and above its least height while it is not minimised.
class WidthKeeper : public QObject {
 public:
  // The frame is also the parent, so the filter lives exactly as long as the window it watches.
  WidthKeeper(QMdiSubWindow* w, int width) : QObject(w), width_(width) { w->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = static_cast<QMdiSubWindow*>(o);
    // Minimised and maximised frames are left alone; forcing the size there would undo the state.
    if (e->type() == QEvent::Resize && !w->isMinimized() && !w->isMaximized()) {
      const QSize want(width_, std::max(w->height(), kMinHeight));
      // This resize sends a nested Resize event, but by then the size matches and the correction
      // stops. A height of 60 becomes 87.
      if (w->size() != want) w->resize(want);
    }
    // The event is never swallowed, so the frame still lays out its content.
    return false;
  }

 private:
  int width_;
};
}  // namespace

// The list itself: one 15-pixel row per employee under the column icons.
class RosterView::Rows : public QWidget {
 public:
  // Without mouse tracking, move events would come only while a button is held, and the open hand
  // would not appear on hovering.
  explicit Rows(RosterView& v) : QWidget(&v), v_(v) { setMouseTracking(true); }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    p.fillRect(e->rect(), Qt::white);
    // Only the rows that changed are repainted.
    const int from = std::max(0, e->rect().top() / kRowHeight);
    // bottom() is inclusive: an update of row 3 covers y 45 to 59, and both ends divide to 3. The
    // upper limit also covers the spare pixels under the last row, and with no rows it is -1, so
    // the loop does not run.
    const int to = std::min(v_.RowCount() - 1, e->rect().bottom() / kRowHeight);
    for (int r = from; r <= to; ++r) {
      const int y = r * kRowHeight;
      if (r == v_.BarRow()) p.fillRect(0, y, width(), kRowHeight, kLightGreen);
      // The place text t[0] is not drawn; the picture stands for it.
      const QStringList t = v_.RowTexts(r);
      p.drawPixmap(kPlaceX, y + 1, PlacePicture(v_.rows_[static_cast<size_t>(r)].place));
      p.setPen(Qt::black);
      p.drawText(v_.NameRect(r), Qt::AlignVCenter | Qt::AlignLeft, t[1]);
      p.drawText(QRect(kLevelX, y, kLevelW, kRowHeight), Qt::AlignVCenter | Qt::AlignLeft, t[2]);
      for (int a = 0; a < 5; ++a)
        p.drawText(QRect(kAbilityX + a * kAbilityW, y, kAbilityW, kRowHeight), Qt::AlignCenter, t[3 + a]);
      p.setPen(v_.StressColour(r));
      p.drawText(QRect(kStressX, y, kAbilityW, kRowHeight), Qt::AlignCenter, t[8]);
      p.setPen(Qt::black);
      p.drawText(QRect(kExpX, y, width() - kExpX - 1, kRowHeight), Qt::AlignVCenter | Qt::AlignRight, t[9]);
    }
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (RowAt(e->position().toPoint()) >= 0)
      setCursor(HandCursor(e->buttons() & Qt::LeftButton));
    else
      unsetCursor();
  }
  void mousePressEvent(QMouseEvent* e) override {
    const int row = RowAt(e->position().toPoint());
    if (e->button() != Qt::LeftButton || row < 0) return;
    setCursor(HandCursor(true));
    SelectEmployee(v_.gs_, v_.StaffAt(row));
    // The direct call moves the bar at once instead of at the next timer tick.
    v_.Refresh();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (RowAt(e->position().toPoint()) >= 0) setCursor(HandCursor(false));
  }

 private:
  // The row whose name is under the point, or -1.
  int RowAt(QPoint pt) const {
    // Division truncates towards zero, so a y of -5 gives row 0; the NameRect test then rejects
    // the point.
    const int row = pt.y() / kRowHeight;
    return row >= 0 && row < v_.RowCount() && v_.NameRect(row).contains(pt) ? row : -1;
  }
  RosterView& v_;
};

RosterView::RosterView(GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setObjectName("RosterView");
  QFont f = font();
  f.setPixelSize(11);
  setFont(f);
  scroll_ = new QScrollArea(this);
  list_ = new Rows(*this);
  scroll_->setWidget(list_);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll_->verticalScrollBar()->setSingleStep(kRowHeight);
  setMinimumWidth(kListW + kBarW);
  // Asking for a rebuild here makes the Refresh below fill the rows and the caption before the
  // constructor returns.
  gs_.RosterRefresh = 1;
  refresh_.setInterval(100);
  connect(&refresh_, &QTimer::timeout, this, &RosterView::Refresh);
  refresh_.start();
  Refresh();
}

RosterView::Row RosterView::Figures(int64_t staff) const {
  Row r;
  r.staff = staff;
  // Someone who has left keeps a row with default figures, shown blank by RowTexts, until the next
  // rebuild drops it.
  if (!IsEmployee(gs_, staff)) return r;
  r.place = RosterPlaceOf(gs_, staff);
  r.look = StressLookOf(gs_, staff);
  r.stress = Int(gs_.Staff[static_cast<size_t>(staff)].Stress);
  r.experience = RosterExperienceText(gs_, staff);
  return r;
}

// Answers the request flag and replaces all rows. The list widget is resized with them, which
// gives the scroll area its range: ten rows make 154 pixels.
void RosterView::Rebuild() {
  gs_.RosterRefresh = 0;
  rows_.clear();
  for (int64_t s : EmployeeList(gs_)) rows_.push_back(Figures(s));
  // 23 + 15 x rows in the old window, of which the icons and heading take the first part.
  list_->setFixedSize(kListW, std::max(1, kRowHeight * RowCount() + 4));
  list_->update();
}

void RosterView::Refresh() {
  // The rows list every employee: names, levels and abilities change only with a rebuild.
  if (gs_.RosterRefresh != 0) Rebuild();
  // A fee changes without a rebuild (a counter-offer, a renewal): the total follows every tick.
  if (const QString caption = Q(RosterCaption(gs_)); caption != caption_) {
    caption_ = caption;
    emit captionChanged(caption_);
  }
  auto repaintRow = [this](int row) {
    if (row >= 0) list_->update(0, row * kRowHeight, list_->width(), kRowHeight);
  };
  for (size_t k = 0; k < rows_.size(); ++k) {
    const Row now = Figures(rows_[k].staff);
    if (!(now == rows_[k])) {
      rows_[k] = now;
      repaintRow(static_cast<int>(k));
    }
  }
  const int64_t bar = gs_.SelectedStaff;
  if (bar != barStaff_) {
    // BarRow looks up barStaff_, so the old row must be marked before the assignment and the new
    // one after it; otherwise the old bar would stay on screen.
    repaintRow(BarRow());
    barStaff_ = bar;
    repaintRow(BarRow());
  }
}

QWidget* RosterView::List() const { return list_; }

int RosterView::BarRow() const {
  if (barStaff_ < 0) return -1;
  for (int r = 0; r < RowCount(); ++r)
    if (rows_[static_cast<size_t>(r)].staff == barStaff_) return r;
  // A selected person who is not in the list has no bar; repaintRow skips the negative row.
  return -1;
}

QRect RosterView::NameRect(int row) const { return QRect(kNameX, row * kRowHeight, kNameW, kRowHeight); }

QStringList RosterView::RowTexts(int row) const {
  const Row& r = rows_[static_cast<size_t>(row)];
  static const std::array<const char*, 4> kPlaces = {"W", "1", "2", "休"};
  // paintEvent reads fixed positions up to t[9], so the blank case must also return ten strings.
  if (!IsEmployee(gs_, r.staff)) return QStringList(10, QString());
  const Staff& s = gs_.Staff[static_cast<size_t>(r.staff)];
  QStringList t = {kPlaces[static_cast<size_t>(r.place)], Q(s.Name), "Lv." + QString::number(s.Level.get())};
  for (int64_t a : Abilities(s)) t << QString::number(a);
  t << QString::number(r.stress) << Q(r.experience);
  return t;
}

QColor RosterView::StressColour(int row) const { return LookColour(rows_[static_cast<size_t>(row)].look); }

void RosterView::closeEvent(QCloseEvent* e) {
  // The flag is cleared once per view, so a repeated close event does not touch it again.
  if (!closed_) {
    closed_ = true;
    refresh_.stop();
    gs_.WindowOpen[kOpenStaffRoster] = 0;
  }
  QWidget::closeEvent(e);
}

void RosterView::resizeEvent(QResizeEvent*) { scroll_->setGeometry(0, kHeadingH + kIconsH, width(), height() - kHeadingH - kIconsH); }

// The heading and the column icons are painted by the view itself.
class RosterHeading : public QWidget {
 public:
  explicit RosterHeading(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawText(QRect(4, 0, width() - 8, kHeadingH), Qt::AlignVCenter | Qt::AlignLeft, "== 社員の一覧表です  ==");
    // The icons use the step of the number columns: the sixth, i = 5, lands at 278, above the
    // stress figures.
    for (size_t i = 0; i < kColumnIcons.size(); ++i)
      p.drawPixmap(kAbilityX + static_cast<int>(i) * kAbilityW, kHeadingH + 1,
                   QPixmap(QString(":/art/roster/col_%1.png").arg(kColumnIcons[i])));
    p.drawText(QRect(kNameX, kHeadingH, kNameW, kIconsH), Qt::AlignVCenter | Qt::AlignLeft, "名前");
    p.drawText(QRect(kExpX - 8, kHeadingH, kListW - kExpX + 8, kIconsH), Qt::AlignVCenter | Qt::AlignRight, "経験値");
  }
};

QMdiSubWindow* OpenRoster(WindowHost& main) {
  GameState& gs = main.State();
  auto* view = new RosterView(gs);
  auto* heading = new RosterHeading(view);
  heading->setGeometry(0, 0, kListW + kBarW, kHeadingH + kIconsH);
  auto* sub = new QMdiSubWindow;
  sub->setObjectName(kName);
  sub->setWidget(view);
  // Closing destroys the frame and with it the view, its timer and the width filter, so each
  // opening starts from a new view.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
  // The constructor emitted captionChanged before anyone was connected, so the first title is set
  // by hand.
  sub->setWindowTitle(view->Caption());
  QObject::connect(view, &RosterView::captionChanged, sub, &QMdiSubWindow::setWindowTitle);
  main.Mdi()->addSubWindow(sub);
  gs.WindowOpen[kOpenStaffRoster] = 1;
  QObject::connect(&main, &WindowHost::unloadGameWindows, sub, [sub] { sub->close(); });
  sub->show();
  // The border size is the frame less its content, measured after show() has laid both out; the
  // fixed width needs it on top of the list and scroll bar.
  const QSize frame = sub->size() - view->size();
  const int width = kListW + kBarW + frame.width();
  new WidthKeeper(sub, width);
  sub->resize(width, kStartHeight);
  PlaceInClientArea(main, sub, QPoint(0, UnderOffice(main)));
  // The frame is the context object, so the connection ends when the roster is destroyed. A
  // minimised roster stays where it is.
  QObject::connect(&main, &WindowHost::officeLayoutChanged, sub, [&main, sub] {
    if (!sub->isMinimized()) sub->move(0, UnderOffice(main));
  });
  KeepPlaceState(sub, gs, kPlaceStaffRoster);
  return sub;
}

void ToggleRoster(WindowHost& main) {
  TogglePlacedWindow(main, kPlaceStaffRoster, [](WindowHost& m) { OpenRoster(m); });
}

}  // namespace hk
