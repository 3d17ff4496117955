// A plain first form of the two windows: one message at a time, a click advances.
#include "ui/windows/conversation_window.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/clock.h"
#include "state/game_state.h"
#include "ui/windows/display_services.h"

namespace hk {

// Runs two modal dialogs that live on the stack: one steps through the given lines on a single set
// of widgets, the other turns a button press into a bool. Both stop the clock before exec(), which
// goes on processing events while the caller waits.
void RunConversationWindow(GameState& gs, const std::vector<ConversationLine>& lines) {
  if (lines.empty()) return;
  // Remembers whether the clock was running, so a conversation opened while it already stood still
  // leaves it stopped.
  bool stoppedByMe = gs.run.MainClock;
  StopClock(gs);
  QDialog dlg(MainWindowWidget());
  RemoveCloseItem(&dlg);
  auto* text = new QLabel(&dlg);
  text->setWordWrap(true);
  auto* speaker = new QLabel(&dlg);
  auto* next = new QPushButton("OK", &dlg);
  auto* col = new QVBoxLayout(&dlg);
  col->addWidget(speaker);
  col->addWidget(text, 1);
  col->addWidget(next, 0, Qt::AlignRight);
  size_t index = 0;
  auto show = [&] {
    dlg.setWindowTitle(Q(lines[index].caption));
    speaker->setText(Q(lines[index].label));
    text->setText(Q(lines[index].text));
  };
  QObject::connect(next, &QPushButton::clicked, &dlg, [&] {
    // The index moves before the test: with two lines the first click shows lines[1], and the
    // second makes the index 2 and closes.
    if (++index >= lines.size())
      dlg.accept();
    else
      show();
  });
  show();
  dlg.resize(289, 79);
  CenterOnMainWindow(&dlg);
  dlg.exec();
  if (stoppedByMe) StartClock(gs);
}

bool RunAnswerWindow(GameState& gs, const std::string& question) {
  StopClock(gs);
  QDialog dlg(MainWindowWidget());
  RemoveCloseItem(&dlg);
  dlg.setWindowTitle("答え");
  auto* col = new QVBoxLayout(&dlg);
  col->addWidget(new QLabel(Q(question), &dlg));
  auto* row = new QHBoxLayout();
  auto* yes = new QPushButton("はい", &dlg);
  auto* no = new QPushButton("いいえ", &dlg);
  row->addWidget(yes);
  row->addWidget(no);
  col->addLayout(row);
  QObject::connect(yes, &QPushButton::clicked, &dlg, &QDialog::accept);
  QObject::connect(no, &QPushButton::clicked, &dlg, &QDialog::reject);
  CenterOnMainWindow(&dlg);
  // Escape rejects the dialog too, so it counts as いいえ.
  bool result = dlg.exec() == QDialog::Accepted;
  StartClock(gs);
  return result;
}

}  // namespace hk
