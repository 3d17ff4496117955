// The Qt port's windows of people changing companies and of the tenant floors.
#include "company/windows/tenant_windows.h"
#include "staff/windows/headhunt_windows.h"
#include "shell/windows/main_window.h"
#include "shell/windows/qt_port.h"

namespace hk {

void QtPort::ShowGraduateOfferWindow(GameState& gs, int staff) { RunGraduateWindow(gs, *this, staff); }

void QtPort::ShowHeadhuntWindow(GameState& gs, int staff, bool defend) {
  RunNegotiationWindow(gs, *this, staff, defend ? HeadhuntMode::Defend : HeadhuntMode::Lure);
}

void QtPort::ShowTenantWindow(GameState& gs, int floor) { RunTenantWindow(gs, *this, floor, &main_); }

}  // namespace hk
