// The own console's design, release and own-console windows.
#include "company/windows/own_console_windows.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "company/windows/console_desk_window.h"
#include "development/windows/planning_windows.h"
#include "ground/typed_text.h"
#include "state/game_state.h"
#include "port/port.h"
#include "widgets/window_host.h"
#include "widgets/quiet_set.h"
#include "widgets/yen_text.h"
#include "widgets/child_place.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {

// Two dialogs and one small window lead the player's own console from design to market. The
// dialogs only hold what is chosen on screen; StartConsoleDesign and ReleaseOwnConsole do the
// work, and a dialog closes as accepted only when its call returns true. The Run functions let the
// dialog be destroyed before they open what follows: the desk after a design, the market window
// after a release. The market window gets no notice of changes; it reads the game state again on a
// timer.
constexpr char kOwnConsoleName[] = "fGMZishaH";
constexpr int kReleasePicture = 25;  // the own console unveiled on a turntable
constexpr int kRowHeight = 18;

// The own console's picture for a form and a medium (picture 11 + 2 × form + medium).
QPixmap OwnConsolePicture(int64_t form, int64_t medium) {
  // Any value other than 1 counts as 0, so the number stays between 11 and 14: form 1 with medium
  // 0 gives 11 + 2 + 0 = 13, hence hard13.png.
  const int n = 11 + 2 * (form == 1 ? 1 : 0) + (medium == 1 ? 1 : 0);
  return QPixmap(QString(":/art/consoles/hard%1.png").arg(n, 2, 10, QChar('0')));
}

// Highlighted() compares a row's style with this exact text, so a row behind the bar must carry it
// unchanged. The left padding equals that of kPlainRow; otherwise the text would shift when the
// bar moves.
QString BarStyle(const QColor& c) { return QString("background: %1; color: black; padding-left: 4px;").arg(c.name()); }
const QString kPlainRow = "background: transparent; color: black; padding-left: 4px;";

// The label is sized in logical pixels: a picture 200 pixels wide with a device pixel ratio of 2
// gets a label 100 wide. A picture that did not load leaves a 1 × 1 label.
QLabel* FixedPicture(const QPixmap& p, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setPixmap(p);
  l->setFixedSize(p.isNull() ? QSize(1, 1) : p.size() / p.devicePixelRatio());
  return l;
}

}  // namespace

// ---- Design -------------------------------------------------------------------------------

DesignChoiceBox::DesignChoiceBox(const QString& question, const QString& costHeading,
                                 const std::array<QString, 2>& rows, const std::array<QString, 2>& costs,
                                 const QColor& bar, QWidget* parent)
    : QFrame(parent), barStyle_(BarStyle(bar)) {
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 4, 6, 6);
  // Without a gap between the columns the backgrounds of name and cost join into one bar.
  grid->setHorizontalSpacing(0);
  grid->setVerticalSpacing(2);
  grid->addWidget(new QLabel(question, this), 0, 0);
  if (!costHeading.isEmpty()) grid->addWidget(new QLabel(costHeading, this), 0, 1, Qt::AlignRight);
  for (size_t i = 0; i < 2; ++i) {
    rows_[i] = new QLabel(rows[i], this);
    rows_[i]->setMinimumHeight(kRowHeight);
    rows_[i]->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so the box watches the events of its labels; the cost label is
    // watched too, which makes the whole width of a row clickable.
    rows_[i]->installEventFilter(this);
    grid->addWidget(rows_[i], static_cast<int>(i) + 1, 0);
    costs_[i] = new QLabel(costs[i], this);
    costs_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    costs_[i]->setMinimumHeight(kRowHeight);
    costs_[i]->setCursor(Qt::PointingHandCursor);
    costs_[i]->installEventFilter(this);
    grid->addWidget(costs_[i], static_cast<int>(i) + 1, 1);
    // A hidden label takes no room in the grid, so in a box without costs the bar of the name
    // fills the width.
    if (costs[i].isEmpty()) costs_[i]->hide();
  }
  grid->setColumnStretch(0, 1);
  // No callback can be set yet, so this first choice is reported to nobody; the owner has to show
  // its own starting values.
  Choose(0);
}

// A row out of range is pulled to the nearest one, so Choose(5) takes row 1. The callback runs
// even when the row was chosen already.
void DesignChoiceBox::Choose(int row) {
  chosen_ = std::clamp(row, 0, 1);
  for (size_t i = 0; i < 2; ++i) {
    const QString& style = static_cast<int>(i) == chosen_ ? barStyle_ : kPlainRow;
    SetStyleIfChanged(rows_[i], style);
    // Only the cost label gets the extra padding; the name label must keep the bare style, which
    // Highlighted() tests for.
    SetStyleIfChanged(costs_[i], style + " padding-right: 4px;");
  }
  // This comes last, so that the callback already reads the new row from Chosen().
  if (chosen_changed_) chosen_changed_();
}

// Unlike in Choose, the row is not clamped here: it has to be 0 or 1.
bool DesignChoiceBox::Highlighted(int row) const { return rows_[static_cast<size_t>(row)]->styleSheet() == barStyle_; }

// A press of any mouse button on either label of a row chooses it and goes no further; other
// events take the normal path.
bool DesignChoiceBox::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress)
    for (int i = 0; i < 2; ++i)
      if (o == rows_[static_cast<size_t>(i)] || o == costs_[static_cast<size_t>(i)]) {
        Choose(i);
        return true;
      }
  return QFrame::eventFilter(o, e);
}

ConsoleDesignWindow::ConsoleDesignWindow(GameState& gs, UiPort& ui, QWidget* parent) : GameDialog(gs, parent), ui_(ui) {
  setObjectName("fGMTenantHardS");
  setWindowTitle("ゲームハード開発 " + YenText(gs, gs.Money));
  auto* col = new QVBoxLayout(this);
  // Every opening starts from the first rows, so the bars and the cost always agree.
  boxes_[kRoomBox] = new DesignChoiceBox("どちらで作りますか？", "", {"第１開発室", "第２開発室"}, {"", ""},
                                         QColor(0xA0, 0xC8, 0xFF), this);
  // The row number is later cast to ConsoleForm, so the rows must stand in the order of its
  // values; the medium box below depends on ConsoleMedium in the same way.
  boxes_[kFormBox] = new DesignChoiceBox(
      "ゲーム機の形態は？", "費用", {Q(ConsoleFormName(0)), Q(ConsoleFormName(1))},
      {YenText(gs, ConsoleFormCost(ConsoleForm::Home)), YenText(gs, ConsoleFormCost(ConsoleForm::Handheld))},
      kLightGreen, this);
  boxes_[kMediumBox] = new DesignChoiceBox(
      "ゲームソフトのメディア", "費用", {Q(ConsoleMediumName(0)), Q(ConsoleMediumName(1))},
      {YenText(gs, ConsoleMediumCost(ConsoleMedium::Cartridge)), YenText(gs, ConsoleMediumCost(ConsoleMedium::CdRom))},
      QColor(0xFF, 0xD8, 0xA0), this);
  for (DesignChoiceBox* b : boxes_) {
    col->addWidget(b);
    // A box keeps a single callback, so a second OnChosen would cut the cost display off.
    b->OnChosen([this] { ShowCost(); });
  }
  auto* costRow = new QHBoxLayout;
  costRow->addWidget(new QLabel("開発費用", this));
  costRow->addStretch(1);
  cost_ = new QLabel(this);
  cost_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  costRow->addWidget(cost_);
  col->addLayout(costRow);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  decide_ = new QPushButton("開発決定", this);
  cancel_ = new QPushButton("キャンセル", this);
  buttons->addWidget(decide_);
  buttons->addWidget(cancel_);
  col->addLayout(buttons);
  connect(decide_, &QPushButton::clicked, this, [this] { Decide(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  ShowCost();
}

// Worked out from the chosen rows at each call, so it cannot lag behind the bars. The room has no
// part in the cost.
int64_t ConsoleDesignWindow::Cost() const {
  return ConsoleDesignCost(static_cast<ConsoleForm>(boxes_[kFormBox]->Chosen()),
                           static_cast<ConsoleMedium>(boxes_[kMediumBox]->Chosen()));
}

void ConsoleDesignWindow::ShowCost() {
  // The medium box is built last, so once it exists the form box that Cost() reads exists too.
  if (cost_ && boxes_[kMediumBox]) SetTextIfChanged(cost_, YenText(gs_, Cost()));
}

void ConsoleDesignWindow::Decide() {
  // A refusal is said by the command; the window stays open for another choice.
  if (StartConsoleDesign(gs_, ui_, Room(), static_cast<ConsoleForm>(boxes_[kFormBox]->Chosen()),
                         static_cast<ConsoleMedium>(boxes_[kMediumBox]->Chosen())))
    done(QDialog::Accepted);
  else
    SetTitleIfChanged(this, "ゲームハード開発 " + YenText(gs_, gs_.Money));
}

void RunConsoleDesignWindow(GameState& gs, UiPort& ui, QWidget* parent) {
  int room = -1;
  {
    ConsoleDesignWindow w(gs, ui, parent);
    if (w.exec() != QDialog::Accepted) return;
    // The room must be read while the dialog still lives; a cancelled dialog has already returned
    // above.
    room = w.Room();
  }
  ShowConsoleDesk(gs, ui, room);
}

// ---- Release ------------------------------------------------------------------------------

ConsoleReleaseWindow::ConsoleReleaseWindow(GameState& gs, UiPort& ui, int room, QWidget* parent)
    : ButtonsOnly(gs, parent), ui_(ui), room_(room) {
  setObjectName("fGMSyukkaH");
  setWindowTitle("ゲーム機出荷 " + YenText(gs, gs.Money));
  // The console as the room designed it; it takes this form and medium on the market.
  const DevRoom& r = gs.DevRoom[room];
  auto* col = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(FixedPicture(MeetingPicture(kReleasePicture), this));
  auto* console = new QVBoxLayout;
  console->addStretch(1);
  // In a room that designed a console, genre holds the form and content the medium.
  console->addWidget(FixedPicture(OwnConsolePicture(r.genre, r.content), this), 0, Qt::AlignHCenter);
  auto* kind = new QLabel(Q(ConsoleFormName(r.genre) + "\n" + ConsoleMediumName(r.content)), this);
  kind->setAlignment(Qt::AlignCenter);
  console->addWidget(kind);
  console->addStretch(1);
  top->addLayout(console);
  col->addLayout(top);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel("ゲーム機名", this));
  name_ = new QLineEdit(this);
  name_->setMaxLength(kConsoleNameMax);
  nameRow->addWidget(name_, 1);
  decide_ = new QPushButton("決定", this);
  decide_->setDefault(true);
  nameRow->addWidget(decide_);
  col->addLayout(nameRow);
  // Characters the save and ranking files cannot hold never enter the box.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    const QString clean = Q(SanitizeTypedText(S(typed)));
    // Text that passes is left alone, as setText would throw away the box's undo history.
    if (clean == typed) return;
    // Taken before setText, which moves the cursor to the end. With one of five characters
    // dropped, a cursor at 3 goes back to 2.
    const int cursor = name_->cursorPosition() - static_cast<int>(typed.size() - clean.size());
    // setText does not emit textEdited, so this handler is not entered again.
    name_->setText(clean);
    name_->setCursorPosition(std::max(0, cursor));
  });
  connect(decide_, &QPushButton::clicked, this, [this] { Decide(); });
  name_->setFocus();
}

void ConsoleReleaseWindow::Decide() {
  // When the release is refused the window stays open with the name still in the box.
  if (ReleaseOwnConsole(gs_, ui_, room_, S(name_->text()))) done(QDialog::Accepted);
}

void RunConsoleReleaseWindow(GameState& gs, UiPort& ui, int room, QWidget* parent) {
  // Checked before the window is built, because its constructor uses the number as an index into
  // DevRoom.
  if (room < 0 || room > 1) return;
  {
    ConsoleReleaseWindow w(gs, ui, room, parent);
    if (w.exec() != QDialog::Accepted) return;
  }
  // Reached only after a release; cancelling leaves the desk open.
  CloseConsoleDesk();
  if (WindowHost* main = TheWindowHost()) ShowOwnConsoleWindow(*main);
}

// ---- The own console on the market --------------------------------------------------------

OwnConsoleView::OwnConsoleView(GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setObjectName("OwnConsoleView");
  auto* row = new QHBoxLayout(this);
  picture_ = new QLabel(this);
  row->addWidget(picture_, 0, Qt::AlignTop);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  name_ = new QLabel(this);
  QFont bold = name_->font();
  bold.setBold(true);
  name_->setFont(bold);
  grid->addWidget(name_, 0, 0, 1, 2);
  form_ = new QLabel(this);
  medium_ = new QLabel(this);
  units_ = new QLabel(this);
  units_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const std::array<std::pair<const char*, QLabel*>, 3> rows = {{{"形態", form_}, {"メディア", medium_}, {"出荷台数", units_}}};
  for (size_t i = 0; i < rows.size(); ++i) {
    grid->addWidget(new QLabel(rows[i].first, this), static_cast<int>(i) + 1, 0);
    grid->addWidget(rows[i].second, static_cast<int>(i) + 1, 1);
  }
  row->addLayout(grid, 1);
  // Filled at once instead of at the first tick, because ShowOwnConsoleWindow measures the window
  // right after building it.
  Refresh();
  // The units go up week by week; a wide start keeps later figures from moving the window.
  KeepLabelSize(units_, units_->fontMetrics().horizontalAdvance("9,999,999,999台"));
  KeepLabelSize(form_, form_->fontMetrics().horizontalAdvance(Q(ConsoleFormName(1))));
  refresh_.setInterval(100);
  connect(&refresh_, &QTimer::timeout, this, &OwnConsoleView::Refresh);
  refresh_.start();
}

// Runs ten times a second, so the picture is loaded only when its key changes and texts go through
// SetTextIfChanged. With form and medium at 0 or 1 the key runs from 0 to 3; shownPicture_ starts
// at -1, so the first call loads a picture.
void OwnConsoleView::Refresh() {
  const int picture = static_cast<int>(2 * gs_.OwnHardwareForm + gs_.OwnHardwareMedium);
  if (picture != shownPicture_) {
    shownPicture_ = picture;
    const QPixmap p = OwnConsolePicture(gs_.OwnHardwareForm, gs_.OwnHardwareMedium);
    picture_->setPixmap(p);
    picture_->setFixedSize(p.isNull() ? QSize(1, 1) : p.size() / p.devicePixelRatio());
  }
  QString name;
  // Bounded by the count and by the array. Without a matching id the name stays empty and the
  // label is cleared.
  for (int64_t i = 0; i < std::min<int64_t>(gs_.HardwareCount, static_cast<int64_t>(kHardwareSize)); ++i)
    if (gs_.Hardware[i].id == kOwnConsoleId) name = Q(gs_.Hardware[i].name.str());
  SetTextIfChanged(name_, name);
  SetTextIfChanged(form_, Q(ConsoleFormName(gs_.OwnHardwareForm)));
  SetTextIfChanged(medium_, Q(ConsoleMediumName(gs_.OwnHardwareMedium)));
  SetTextIfChanged(units_, Q(OwnConsoleUnitsText(gs_)));
}

QString OwnConsoleView::Text(const char* field) const {
  // Made a std::string so that == compares characters, not pointers; field must not be null. An
  // unknown field gives an empty text.
  const std::string f = field;
  const QLabel* l = f == "name" ? name_ : f == "form" ? form_ : f == "medium" ? medium_ : f == "units" ? units_ : nullptr;
  return l ? l->text() : QString();
}

QMdiSubWindow* ShowOwnConsoleWindow(WindowHost& main) {
  // A closed subwindow is hidden first and deleted later, so it can still be in this list;
  // skipping hidden ones avoids bringing back a window about to vanish.
  for (QMdiSubWindow* w : main.Mdi()->subWindowList())
    if (w->objectName() == kOwnConsoleName && !w->isHidden()) {
      w->showNormal();
      main.Mdi()->setActiveSubWindow(w);
      return w;
    }
  auto* view = new OwnConsoleView(main.State());
  auto* sub = new QMdiSubWindow;
  sub->setObjectName(kOwnConsoleName);
  sub->setWidget(view);
  // The frame owns the view, so closing it also ends the view and its timer.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowTitle("自社発売ゲーム機");
  sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
  main.Mdi()->addSubWindow(sub);
  // With sub as the context object the connection ends when the frame is deleted, so the lambda
  // never sees a dead pointer.
  QObject::connect(&main, &WindowHost::unloadGameWindows, sub, [sub] { sub->close(); });
  sub->show();
  // The order matters: the frame takes the size of its contents, that size is then fixed, and only
  // the final frame is placed.
  sub->adjustSize();
  sub->setFixedSize(sub->size());
  PlaceInClientArea(main, sub, sub->pos());
  main.Mdi()->setActiveSubWindow(sub);
  return sub;
}

void RunOwnConsoleCommand(WindowHost& main) {
  // The check for the release is made here and not in ShowOwnConsoleWindow, which the release
  // window calls directly.
  if (OwnConsoleWindowMayOpen(main.State(), main.Port())) ShowOwnConsoleWindow(main);
}

}  // namespace hk
