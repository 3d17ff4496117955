// Plays through a chain of modal windows: each step waits for the modal window it matches and
// acts on it with queued calls, so the script never blocks inside a window's own event loop.
// Consecutive steps must match different windows (a step is taken as soon as its window is on top).
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

#include "conversation/windows/conversation_window.h"

namespace hk::test {

class ModalScript {
 public:
  struct Step {
    std::string what;
    std::function<bool(QWidget*)> match;
    std::function<void(QWidget*)> act;
  };

  ModalScript() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  ModalScript& On(std::string what, std::function<bool(QWidget*)> match, std::function<void(QWidget*)> act) {
    steps_.push_back({std::move(what), std::move(match), std::move(act)});
    return *this;
  }
  // A window by its object name.
  ModalScript& OnWindow(const char* objectName, std::function<void(QWidget*)> act) {
    return On(objectName, [n = QString(objectName)](QWidget* w) { return w->objectName() == n; }, std::move(act));
  }
  // The next conversation window: records its text and reads it to the end.
  ModalScript& OnConversation(std::vector<QString>* seen = nullptr) {
    return On(
        "conversation", [](QWidget* w) { return dynamic_cast<ConversationWindow*>(w) != nullptr; },
        [seen](QWidget* w) {
          auto* c = static_cast<ConversationWindow*>(w);
          if (seen) seen->push_back(c->SpeakerLine());
          QMetaObject::invokeMethod(c, [c] { static_cast<QDialog*>(c)->done(0); }, Qt::QueuedConnection);
        });
  }
  ModalScript& OnMessageBox(QString* text) {
    return On(
        "message box", [](QWidget* w) { return dynamic_cast<QMessageBox*>(w) != nullptr; },
        [text](QWidget* w) {
          if (text) *text = static_cast<QMessageBox*>(w)->text();
          QMetaObject::invokeMethod(w, "accept", Qt::QueuedConnection);
        });
  }

  bool Done() const { return steps_.empty(); }
  std::string Pending() const { return steps_.empty() ? "" : steps_.front().what; }

  static void Click(QPushButton* b) { QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection); }

 private:
  void Poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    if (steps_.empty() || !steps_.front().match(w)) {
      // A window nobody expected would block the test for ever: close it, the checks will tell.
      if (++idle_ > 400) {
        idle_ = 0;
        if (auto* d = qobject_cast<QDialog*>(w)) QMetaObject::invokeMethod(d, [d] { d->done(0); }, Qt::QueuedConnection);
      }
      return;
    }
    idle_ = 0;
    Step s = std::move(steps_.front());
    steps_.pop_front();
    s.act(w);
  }

  QTimer timer_;
  std::deque<Step> steps_;
  int idle_ = 0;
};

}  // namespace hk::test
