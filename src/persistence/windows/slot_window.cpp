// The save and load windows' common part.
#include "persistence/windows/slot_window.h"

#include <QTimer>

namespace hk {

// Builds the list and two buttons of a slot dialog and leaves the action to the derived class. The
// button and a double click both run Act(), which gets no row number and has to ask the list.
// ScanFolders fills slots_, which the error boxes read.
SlotWindow::SlotWindow(GameState& gs, SaveFolders folders, const char* name, const char* title, const char* action,
                       QWidget* parent)
    : GameDialog(gs, parent), folders_(std::move(folders)) {
  setObjectName(name);
  setWindowTitle(title);
  list_ = new SlotListView(this);
  action_ = new QPushButton(action, this);
  cancel_ = new QPushButton("キャンセル", this);
  PlaceSlotWindow(this, list_, action_, cancel_);
  connect(action_, &QPushButton::clicked, this, [this] { Act(); });
  connect(list_, &SlotListView::activated, this, [this] { Act(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

void SlotWindow::ScanFolders() { slots_ = ScanSlots(ReadFolders(folders_)); }

int SlotWindow::ExecWithReadErrors() {
  // The zero timer fires only once exec() runs its event loop, so the boxes appear over the open
  // window instead of delaying it.
  QTimer::singleShot(0, this, [this] { ShowHeadReadErrors(this, slots_); });
  return GameDialog::exec();
}

}  // namespace hk
