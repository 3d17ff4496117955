// The staff-list dialogs' common layout.
#include "staff/windows/staff_list_dialog.h"

#include <QVBoxLayout>

#include "staff/windows/staff_detail_panel.h"
#include "staff/windows/staff_list_view.h"
#include "widgets/heading_strip.h"

namespace hk {

// Stacks heading, list header, list, an optional extra layout, detail panel and button row in the
// window, and links row selection to the panel. The caller adds its buttons to the returned row,
// after a stretch that keeps them to the right; a null between is left out.
StaffListParts LayOutStaffList(QDialog* window, const GameState& gs, const QString& heading, bool tickBoxes,
                               QLayout* between) {
  StaffListParts parts;
  auto* col = new QVBoxLayout(window);
  col->setContentsMargins(6, 6, 6, 6);
  col->setSpacing(0);
  QLabel* strip = HeadingStrip(heading, window);
  strip->setFixedHeight(17);
  col->addWidget(strip);
  parts.list = new StaffListView(gs, tickBoxes, window);
  col->addWidget(parts.list->Header());
  col->addWidget(parts.list);
  col->addSpacing(4);
  if (between) {
    col->addLayout(between);
    col->addSpacing(4);
  }
  parts.panel = new StaffDetailPanel(gs, window);
  col->addWidget(parts.panel);
  col->addSpacing(6);
  parts.buttons = new QHBoxLayout;
  parts.buttons->addStretch(1);
  col->addLayout(parts.buttons);
  // The lambda outlives parts, so it captures copies of the two pointers.
  StaffListView* list = parts.list;
  StaffDetailPanel* panel = parts.panel;
  QObject::connect(list, &StaffListView::selectedRow, panel, [list, panel](int row) { panel->ShowStaff(list->StaffAt(row)); });
  return parts;
}

}  // namespace hk
