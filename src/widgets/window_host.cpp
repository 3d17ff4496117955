// The main window's registration as the one window every dialog is placed over.
#include "widgets/window_host.h"

#include "widgets/display_services.h"

namespace hk {

WindowHost::WindowHost(QWidget* parent) : QMainWindow(parent) { SetMainWindowWidget(this); }

WindowHost::~WindowHost() {
  if (MainWindowWidget() == this) SetMainWindowWidget(nullptr);
}

WindowHost* TheWindowHost() { return qobject_cast<WindowHost*>(MainWindowWidget()); }

}  // namespace hk
