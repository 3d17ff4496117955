// The conversation window fGMKaiwa: the speaker's talking face, the speaker line and the
// typewriter text; a click completes the text, then moves on, then closes. Also the drawing
// pieces the answer and tutorial windows share with it (face frame, shadowed text, font).
#pragma once

#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <array>
#include <string>
#include <vector>

#include "conversation/conversation.h"
#include "port/port.h"
#include "widgets/buttons_only.h"

class QPainter;

namespace hk {

struct GameState;

// The game's 9-point Japanese Gothic.
QFont ConversationFont(bool bold = false);
// A white text box with the text drawn twice, light grey one pixel lower right of the black,
// word-wrapped, 8 pixels in from the box's left and 4 from its top.
void DrawShadowedTextBox(QPainter& p, const QRect& box, const QString& text);
// The height a text box `width` wide needs to show every line of the texts wholly; at least
// `minimum` (the box's usual height).
int TextBoxHeightFor(const QStringList& texts, int width, int minimum);

// The three pictures of a portrait (closed, half open, open mouth) and the one now drawn.
// A missing file leaves the frame empty and grey.
class PortraitFrames {
 public:
  void Load(int portrait);
  void Show(MouthFrame f);
  // 0 nothing drawn yet, 1 closed, 2 half open, 3 open.
  int Shown() const { return shown_; }
  int Portrait() const { return portrait_; }
  void Draw(QPainter& p, QPoint at) const;

 private:
  int portrait_ = 0;
  int shown_ = 0;
  std::array<QPixmap, 3> frames_;
};

class ConversationWindow : public ButtonsOnly<QDialog> {
 public:
  ConversationWindow(GameState& gs, std::vector<ConversationLine> lines, QWidget* parent = nullptr);

  // Places the window, stops the clock if it runs, types every message and closes on the last click.
  int exec() override;

  // What the window shows now (for tests and the accessibility of the text).
  QString ShownText() const;
  QString SpeakerLine() const { return speakerLine_; }
  size_t MessageIndex() const { return session_.Index(); }
  const ConversationSession& Session() const { return session_; }
  int FaceShown() const { return face_.Shown(); }
  int Portrait() const { return face_.Portrait(); }
  bool BadgeVisible() const { return badge_; }
  // Where the window was when it last closed; (0, 0) before the first close.
  static QPoint LastPosition();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void done(int r) override;

 private:
  void Tick();

  GameState& gs_;
  ConversationSession session_;
  PortraitFrames face_;
  QString speakerLine_;
  bool badge_ = false;
  QTimer typing_;
  QRect textBox_;
};

// Shows the lines one after another; returns when the player has read the last one.
void RunConversationWindow(GameState& gs, const std::vector<ConversationLine>& lines);

}  // namespace hk
