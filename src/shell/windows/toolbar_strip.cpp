// The tool-bar strip: picture buttons with hover, press and release.
#include "shell/windows/toolbar_strip.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "state/game_state.h"
#include "shell/display_clock.h"
#include "shell/player_settings.h"

namespace hk {

namespace {
// A button whose window is not built yet: its picture faded to grey, as a disabled button looks.
QPixmap Greyed(const QPixmap& picture) {
  if (picture.isNull()) return picture;
  // In Format_ARGB32 each pixel of a scan line is one QRgb with its alpha kept apart from the
  // colour, so the cast below holds and a grey can be written without scaling it by the alpha.
  QImage img = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      // Squeezes the brightness into the upper half: black (0) becomes 128 and white (255) becomes
      // 128 + 85 = 213. The alpha is kept, so transparent edges stay transparent.
      const int g = 128 + qGray(row[x]) / 3;
      row[x] = qRgba(g, g, g, qAlpha(row[x]));
    }
  }
  return QPixmap::fromImage(img);
}
}  // namespace

// A row's position, not its b, places the button and picks its picture files, so moving a row also
// needs its pictures renumbered. In this table b is three times the position: row 11 is the pause
// button, 33.
const std::array<ToolbarButton, 16>& ToolbarButtons() {
  static const std::array<ToolbarButton, 16> buttons = {{
      {0, "ゲームの保存を行います。", "ゲームの保存", 0, "save"},
      {3, "ゲームの読込を行います。", "ゲームの読込", 1, "load"},
      {6, nullptr, nullptr, 12, "help"},
      {9, "社員の雇用を行います。", "社員雇用", 2, "recruit"},
      {12, "開発に使用するパソコンを買い替えます。", "パソコン購入", 5, "buy_pc"},
      {15, "ゲーム機のライセンスを取得します。新しいゲーム機で開発することが出来ます。", "ライセンス取得", 6, "licence"},
      {18, "自社で雇用している社員の情報を見ます。", "社員情報", 8, "toggle_staff"},
      {21, "ゲームソフトの売上ランキングトップ100を見ます。", "売上ランキング100", 10, "toggle_rank100"},
      {24, "自社で発売したソフトの情報を見ます。", "自社ソフト情報", 9, "toggle_own_titles"},
      {27, "テクノロジーを購入します。", "ﾃｸﾉﾛｼﾞｰ購入", 3, "buy_tech"},
      {30, "秘書に会社の現状について相談します。", "秘書と話す", 7, "secretary"},
      {33, "現在発売されているゲーム機の出荷状況です。", "ゲーム機情報", -1, ""},
      {36, "会社の知名度を上げることが出来る。", "知名度開発", 13, "expand_fame"},
      {39, "ジャンルを開拓。新しいジャンルでゲームを開発することが出来るようになる。", "ジャンル開拓", 14, "expand_genre"},
      {42, "生産力を上げて一度に出荷できるゲームソフト本数を増やせる。", "生産力増強", 15, "expand_production"},
      {45, "銀行へ行き、お金を借りることが出来る。", "銀行へ行く", 4, "bank"},
  }};
  return buttons;
}

ToolbarStrip::ToolbarStrip(GameState& gs, std::function<void(const char*)> runAction, QWidget* parent)
    : QWidget(parent), gs_(gs), runAction_(std::move(runAction)) {
  setMouseTracking(true);
  // The last button starts at 2 + 15 * 28 + 6 = 428 and its right() is 454, the last pixel inside
  // it, so the strip is 457 wide with two pixels to spare.
  setFixedSize(ButtonRect(static_cast<int>(ToolbarButtons().size()) - 1).right() + 3, kHeight);  // the money panel takes the rest
}

QRect ToolbarStrip::ButtonRect(int i) const {
  int gap = i >= 11 ? 6 : 0;  // the pause and expansion group stand a little apart
  return QRect(2 + i * (kButtonSize + 1) + gap, 0, kButtonSize, kButtonSize);
}

// The one-pixel gaps between buttons and the wider one before button 11 belong to no button and
// give -1.
int ToolbarStrip::ButtonAt(QPoint p) const {
  if (!rect().contains(p)) return -1;
  for (int i = 0; i < 16; ++i)
    if (ButtonRect(i).contains(p)) return i;
  return -1;
}

// One flag serves all three expansion buttons: using any of them greys the other two as well.
bool ToolbarStrip::ExpansionUsed() const { return gs_.ExpansionDoneThisWeek != 0; }

void ToolbarStrip::SetBuiltTest(std::function<bool(const char*)> isBuilt) {
  isBuilt_ = std::move(isBuilt);
  update();
}

bool ToolbarStrip::Unbuilt(int i) const {
  const char* action = ToolbarButtons()[i].action;
  return isBuilt_ && action && *action && !isBuilt_(action);
}

// The order of the tests is the priority. The first two looks match the buttons mousePressEvent
// turns away, so they must win over hover and pressed.
ToolbarStrip::Look ToolbarStrip::LookOf(int i) const {
  int b = ToolbarButtons()[i].b;
  if (Unbuilt(i)) return Look::Unbuilt;
  if (IsExpansionButton(b) && ExpansionUsed()) return Look::Grey;
  if (b == kPauseButton && gs_.Paused) return Look::Pressed;  // stays pressed while paused
  if (i == pressed_) return Look::Pressed;
  // While a button is held down no other one lights up, and a row with hover -1, the pause button,
  // has no hover look.
  if (i == hovered_ && pressed_ < 0 && ToolbarButtons()[i].hover >= 0) return Look::Hover;
  return Look::Normal;
}

QPixmap ToolbarStrip::Picture(int i, Look look) const {
  QString nn = QString("%1").arg(i, 2, 10, QChar('0'));
  switch (look) {
    case Look::Pressed: return QPixmap(":/art/toolbar/b" + nn + "_pressed.png");
    case Look::Hover: return QPixmap(":/art/toolbar/b" + nn + "_hover.png");
    // Grey is only given to the expansion buttons, so b 36, 39 and 42 become pictures g0, g1 and
    // g2.
    case Look::Grey: return QPixmap(QString(":/art/toolbar/g%1_grey.png").arg(ToolbarButtons()[i].b / 3 - 12));
    case Look::Unbuilt: return Greyed(QPixmap(":/art/toolbar/b" + nn + "_normal.png"));
    default: return QPixmap(":/art/toolbar/b" + nn + "_normal.png");
  }
}

void ToolbarStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0xC8, 0xC0, 0xB0));
  for (int i = 0; i < 16; ++i) {
    QRect r = ButtonRect(i);
    QPixmap pic = Picture(i, LookOf(i));
    if (!pic.isNull()) {
      p.drawPixmap(r.topLeft(), pic);
    } else {  // pictures missing: a plain bevel so the strip still works
      p.fillRect(r, LookOf(i) == Look::Pressed ? QColor(0x90, 0x88, 0x78) : QColor(0xE0, 0xD8, 0xC8));
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
  }
}

void ToolbarStrip::Hover(int i) {
  // Mouse moves within one button end here, so its hint is shown once on entering and not at every
  // move.
  if (i == hovered_) return;
  hovered_ = i;
  if (i >= 0 && ToolbarButtons()[i].hint) ShowStatus(gs_, ToolbarButtons()[i].hint);
  update();
}

void ToolbarStrip::mouseMoveEvent(QMouseEvent* e) {
  // With a mouse button held the hovered button stays as it was; the first move after the release
  // brings it up to date.
  if (e->buttons() == Qt::NoButton) Hover(ButtonAt(e->position().toPoint()));
}

void ToolbarStrip::leaveEvent(QEvent*) {
  hovered_ = -1;
  update();
}

void ToolbarStrip::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  int i = ButtonAt(e->position().toPoint());
  if (i < 0 || Unbuilt(i)) return;
  int b = ToolbarButtons()[i].b;
  if (IsExpansionButton(b) && ExpansionUsed()) return;
  // Pause acts on the press and never enters pressed_, so the release that follows finds -1 and
  // runs nothing.
  if (b == kPauseButton) {
    TogglePause(gs_);
    update();
    return;
  }
  pressed_ = i;
  update();
}

void ToolbarStrip::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  int i = pressed_;
  // Cleared before the action runs, so the strip is no longer in its pressed state whatever the
  // action does. Letting go outside the pressed button cancels the click.
  pressed_ = -1;
  update();
  if (i < 0 || ButtonAt(e->position().toPoint()) != i) return;
  const char* action = ToolbarButtons()[i].action;
  if (action && *action) runAction_(action);
}

bool ToolbarStrip::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* he = static_cast<QHelpEvent*>(e);
    int i = ButtonAt(he->pos());
    if (i >= 0 && ToolbarButtons()[i].tooltip)
      QToolTip::showText(he->globalPos(), ToolbarButtons()[i].tooltip, this, ButtonRect(i));
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(e);
}

// A repaint is enough, because LookOf reads the game's flag afresh for each button and the strip
// keeps no copy of it.
void ToolbarStrip::RefreshExpansionButtons() { update(); }

}  // namespace hk
