// The tutorial window: heading strip at (8, 8), the guide's face at (8, 24), text box at (80, 24).
#include "conversation/windows/tutorial_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "state/game_state.h"
#include "widgets/display_services.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {
QPointer<TutorialWindow> g_window;
QPoint g_lastTutorialPosition(0, 0);

// 400 and 500 twips at 15 twips to the pixel.
constexpr int kBelowCorner = 27, kRightOfCorner = 33;
}  // namespace

TutorialWindow::TutorialWindow(GameState& gs, QWidget* parent) : QWidget(parent, Qt::Window), gs_(gs) {
  setObjectName("fGMKaiwaC");
  setWindowTitle("チュートリアルモード");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  // The text box is as tall as the longest step needs, so no step loses its last line.
  QStringList texts;
  for (int step = 1; step <= kTutorialLastStep; ++step) texts << QString::fromUtf8(TutorialText(step));
  textBox_ = QRect(80, 24, 201, TextBoxHeightFor(texts, 201, 69));
  setFixedSize(286, 99 + textBox_.height() - 69);
  face_.Load(kTutorialGuidePortrait);
  face_.Show(MouthFrame::Closed);
  timer_.setInterval(10);
  connect(&timer_, &QTimer::timeout, this, &TutorialWindow::Tick);
  timer_.start();
}

void TutorialWindow::Tick() {
  if (gs_.TutorialStep < 0) {  // a normal game was started or loaded: the guide has nothing to say
    if (isVisible()) hide();
    return;
  }
  const std::string before = typing_.tw.Visible();
  MouthFrame f = TutorialTick(gs_, typing_);
  if (f == MouthFrame::Keep && typing_.tw.Visible() == before) return;
  face_.Show(f);
  update();
}

void TutorialWindow::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  TutorialClick(typing_);
  update();
}

void TutorialWindow::closeEvent(QCloseEvent* e) { e->ignore(); }

// Hidden, the guide has no one to type for: its 10 ms clock rests until it is shown again.
void TutorialWindow::hideEvent(QHideEvent* e) {
  g_lastTutorialPosition = pos();
  timer_.stop();
  QWidget::hideEvent(e);
}

void TutorialWindow::showEvent(QShowEvent* e) {
  if (!timer_.isActive()) timer_.start();
  QWidget::showEvent(e);
}

void TutorialWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  const QRect heading(8, 8, 273, 13);
  p.fillRect(heading, kLightGreen);
  p.setPen(Qt::black);
  p.setFont(ConversationFont(true));
  p.drawText(heading, Qt::AlignCenter, "初心者モード");
  face_.Draw(p, QPoint(8, 24));
  DrawShadowedTextBox(p, textBox_, ShownText());
}

TutorialWindow* ShowTutorialWindow(GameState& gs) {
  if (!g_window) {
    g_window = new TutorialWindow(gs, MainWindowWidget());
    QWidget* main = MainWindowWidget();
    if (g_lastTutorialPosition != QPoint(0, 0)) {
      g_window->move(g_lastTutorialPosition);
    } else if (main) {
      // Not shown yet, so its frame is not known: take the main window's.
      QRect m = main->frameGeometry();
      QSize own = g_window->size() + (m.size() - main->size());
      g_window->move(m.left() + m.width() - own.width() + kRightOfCorner,
                     m.top() + m.height() - own.height() + kBelowCorner);
    }
  }
  KeepOnTop(g_window);
  return g_window;
}

TutorialWindow* OpenTutorialWindow() { return g_window; }

}  // namespace hk
