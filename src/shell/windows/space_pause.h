// The space bar pauses and resumes the game, and does nothing else: no button with the keyboard
// focus is pressed by it and no question is answered by it. Only a field that takes typed text
// (a name) and an open menu keep their own use of the key.
#pragma once

#include <QObject>

namespace hk {

class MainWindow;

class SpacePause : public QObject {
 public:
  // Watches every key of the application for as long as `main` lives.
  explicit SpacePause(MainWindow& main);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  MainWindow& main_;
};

}  // namespace hk
