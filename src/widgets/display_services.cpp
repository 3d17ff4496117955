// Files beside the program, dialog placement over the main window, and the game's modal dialog.
#include "widgets/display_services.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "ground/clock.h"
#include "state/game_state.h"

namespace hk {

namespace {
QWidget* g_mainWindow = nullptr;
}

QString ProgramDir() { return QCoreApplication::applicationDirPath(); }

QString ProgramFile(const QString& relative) {
  QString rel = relative;
  rel.replace('\\', '/');
  while (rel.startsWith('/')) rel.remove(0, 1);
  return ProgramDir() + "/" + rel;
}

QPixmap LoadProgramPicture(const QString& relative) {
  QString path = ProgramFile(relative);
  QPixmap p;
  if (QFileInfo::exists(path)) p.load(path);
  return p;
}

QWidget* MainWindowWidget() { return g_mainWindow; }
void SetMainWindowWidget(QWidget* w) { g_mainWindow = w; }

void CenterOnMainWindow(QWidget* dialog) {
  QSize d = dialog->frameGeometry().size();
  if (d.isEmpty()) d = dialog->sizeHint();
  QWidget* main = g_mainWindow;
  QScreen* s = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
  const QRect screen = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
  const QRect area = !main || main->isMinimized() ? screen : main->frameGeometry();
  QRect r(area.left() + (area.width() - d.width()) / 2, area.top() + (area.height() - d.height()) / 2, d.width(),
          d.height());
  // Over a main window near a screen edge the dialog moves in: the whole of it shows.
  r.moveLeft(std::max(screen.left(), std::min(r.left(), screen.right() + 1 - r.width())));
  r.moveTop(std::max(screen.top(), std::min(r.top(), screen.bottom() + 1 - r.height())));
  dialog->move(r.topLeft());
}

void RemoveCloseItem(QWidget* dialog) {
  Qt::WindowFlags f = dialog->windowFlags();
  f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  f &= ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint |
         Qt::WindowMinMaxButtonsHint);
  dialog->setWindowFlags(f);
}

void KeepOnTop(QWidget* w) {
  w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  w->setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
  w->setAttribute(Qt::WA_ShowWithoutActivating, true);
  w->show();
}

GameDialog::GameDialog(GameState& gs, QWidget* parent) : QDialog(parent ? parent : g_mainWindow), gs_(gs) {
  setModal(true);
  RemoveCloseItem(this);
}

int GameDialog::exec() {
  // A window the player opens from a menu follows the modal-window rule too; inside a window
  // of the port this changes nothing.
  ModalWindowScope open(gs_);
  adjustSize();
  setFixedSize(size());
  CenterOnMainWindow(this);
  return QDialog::exec();
}

}  // namespace hk
