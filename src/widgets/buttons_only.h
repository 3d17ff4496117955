// A dialog left only through its own buttons: Escape and the window manager's close are refused,
// so that nothing in the middle of its action (a bet, a win, a negotiation) can be dropped.
#pragma once

#include <QCloseEvent>
#include <QDialog>

namespace hk {

// Wraps any dialog class (QDialog, GameDialog): its buttons leave with accept() or done(); Escape
// arrives as reject() and does nothing, the close event is ignored. Subclasses cannot undo it.
template <class Dialog>
class ButtonsOnly : public Dialog {
 public:
  using Dialog::Dialog;

  void reject() final {}

 protected:
  void closeEvent(QCloseEvent* e) final { e->ignore(); }
};

}  // namespace hk
