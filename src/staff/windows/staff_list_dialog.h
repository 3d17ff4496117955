// The layout the staff-list dialogs share (recruiting, the contract renewal, the headhunt's
// chooser): a heading strip, the list under its column header, the chosen person's panel and a
// row of buttons at the right.
#pragma once

#include <QDialog>
#include <QHBoxLayout>
#include <QLayout>
#include <QString>

namespace hk {

struct GameState;
class StaffListView;
class StaffDetailPanel;

struct StaffListParts {
  StaffListView* list = nullptr;
  StaffDetailPanel* panel = nullptr;
  QHBoxLayout* buttons = nullptr;  // right-aligned: the window adds its buttons
};

// Lays the parts out in `window`; `between` (the renewal's totals) stands between the list and
// the panel. Choosing a row shows that person in the panel.
StaffListParts LayOutStaffList(QDialog* window, const GameState& gs, const QString& heading, bool tickBoxes,
                               QLayout* between = nullptr);

}  // namespace hk
