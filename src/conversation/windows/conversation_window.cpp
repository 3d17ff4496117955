// The conversation window, drawn in one piece: face at (8, 8), the 秘書 plate over its foot,
// the light-green speaker strip and the white text box beside it.
#include "conversation/windows/conversation_window.h"

#include <QMouseEvent>
#include <algorithm>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include "state/game_state.h"
#include "widgets/display_services.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {
// Kept for the program run: the mouth goes on where the last message left it, and the window
// comes back where the player last left it.
int g_mouthCounter = 0;
QPoint g_lastPosition(0, 0);

const QRect kFaceBox(8, 8, 68, 68);
const QRect kBadge(24, 60, 36, 14);
const QRect kSpeakerStrip(80, 8, 201, 13);
const QRect kTextBox(80, 24, 201, 53);
const QColor kShadowGrey(0xC0, 0xC0, 0xC0);
constexpr int kLinePitch = 12;
// Margins of the text inside its box: 8 left and right, 4 above and 8 below (with the shadow).
constexpr int kTextMarginW = 16, kTextMarginH = 12;

// Word-wrapped lines 12 pixels apart, as the game's font sets them; returns the lines laid out
// (all of them when `limit` is 0, else those that start above it).
int LayOutWrapped(QTextLayout& layout, int width, int limit) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  int lines = 0;
  for (int y = 0; limit == 0 || y < limit; y += kLinePitch) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    ++lines;
  }
  layout.endLayout();
  return lines;
}

void DrawWrapped(QPainter& p, const QRect& area, const QString& text) {
  QTextLayout layout(text, ConversationFont());
  LayOutWrapped(layout, area.width(), area.height());
  p.save();
  p.setClipRect(area);
  layout.draw(&p, area.topLeft());
  p.restore();
}

}  // namespace

QFont ConversationFont(bool bold) {
  QFont f;
  f.setFamilies({"MS UI Gothic", "IPAGothic", "IPAPGothic", "Noto Sans CJK JP"});
  f.setPixelSize(12);  // 9 points on a 96-dpi screen
  f.setBold(bold);
  f.setStyleStrategy(QFont::NoSubpixelAntialias);
  return f;
}

void DrawShadowedTextBox(QPainter& p, const QRect& box, const QString& text) {
  p.fillRect(box, Qt::white);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawLine(box.topLeft(), box.topRight());
  p.drawLine(box.topLeft(), box.bottomLeft());
  QSize area(box.width() - kTextMarginW, box.height() - kTextMarginH);
  p.setPen(kShadowGrey);
  DrawWrapped(p, QRect(box.topLeft() + QPoint(9, 5), area), text);
  p.setPen(Qt::black);
  DrawWrapped(p, QRect(box.topLeft() + QPoint(8, 4), area), text);
}

int TextBoxHeightFor(const QStringList& texts, int width, int minimum) {
  const QFontMetrics fm(ConversationFont());
  int height = minimum;
  for (const QString& text : texts) {
    QTextLayout layout(text, ConversationFont());
    const int lines = LayOutWrapped(layout, width - kTextMarginW, 0);
    // The last line needs its full height, not just the pitch.
    height = std::max(height, (lines - 1) * kLinePitch + fm.height() + kTextMarginH);
  }
  return height;
}

void PortraitFrames::Load(int portrait) {
  portrait_ = portrait;
  shown_ = 0;
  for (auto& f : frames_) f = QPixmap();
  if (portrait <= 0) return;
  const QString base = QString("Graphic/Human/Human%1").arg(portrait);
  frames_[0] = LoadProgramPicture(base + ".bmp");
  frames_[1] = LoadProgramPicture(base + ".1.bmp");
  frames_[2] = LoadProgramPicture(base + ".2.bmp");
}

void PortraitFrames::Show(MouthFrame f) {
  if (portrait_ <= 0 || f == MouthFrame::Keep) return;
  shown_ = f == MouthFrame::Closed ? 1 : f == MouthFrame::Half ? 2 : 3;
}

void PortraitFrames::Draw(QPainter& p, QPoint at) const {
  const QRect box(at, QSize(68, 68));
  p.fillRect(box, QColor(0x90, 0x90, 0x90));
  if (shown_ > 0 && !frames_[static_cast<size_t>(shown_ - 1)].isNull())
    p.drawPixmap(box, frames_[static_cast<size_t>(shown_ - 1)]);
  p.setPen(QColor(0x60, 0x60, 0x60));
  p.drawRect(box.adjusted(0, 0, -1, -1));
}

ConversationWindow::ConversationWindow(GameState& gs, std::vector<ConversationLine> lines, QWidget* parent)
    : ButtonsOnly(parent ? parent : MainWindowWidget()), gs_(gs), session_(std::move(lines)) {
  setObjectName("fGMKaiwa");
  setModal(true);
  RemoveCloseItem(this);
  // A message too long for the usual box makes the window taller for this conversation.
  QStringList texts;
  for (size_t i = 0; i < session_.Count(); ++i) texts << Q(session_.Line(i).text);
  textBox_ = kTextBox;
  textBox_.setHeight(TextBoxHeightFor(texts, kTextBox.width(), kTextBox.height()));
  setFixedSize(289, 79 + textBox_.height() - kTextBox.height());
  const ConversationLine& line = session_.Current();
  setWindowTitle(Q(line.caption));
  speakerLine_ = Q(line.label);
  badge_ = line.secretaryBadge;
  face_.Load(line.portrait);
  typing_.setInterval(20);
  connect(&typing_, &QTimer::timeout, this, &ConversationWindow::Tick);
}

int ConversationWindow::exec() {
  if (g_lastPosition != QPoint(0, 0))
    move(g_lastPosition);
  else
    CenterOnMainWindow(this);
  face_.Show(MouthFrame::Closed);
  typing_.start();
  return QDialog::exec();
}

QString ConversationWindow::ShownText() const { return Q(session_.Typing().Visible()); }

QPoint ConversationWindow::LastPosition() { return g_lastPosition; }

void ConversationWindow::Tick() {
  bool typing = session_.Typing().Typing();
  MouthFrame f = TypeTick(session_.Typing(), g_mouthCounter);
  if (!typing && f == MouthFrame::Keep) return;  // typed out and at rest: nothing to redraw
  face_.Show(f);
  update();
}

void ConversationWindow::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (session_.Click() == ConversationSession::ClickResult::Close)
    done(Accepted);
  else
    update();
}

void ConversationWindow::done(int r) {
  typing_.stop();
  g_lastPosition = pos();
  QDialog::done(r);
}

void ConversationWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  face_.Draw(p, kFaceBox.topLeft());
  if (badge_) {
    p.fillRect(kBadge, QColor(0x20, 0x30, 0x68));
    p.setPen(QColor(0xE8, 0xD0, 0x80));
    p.drawRect(kBadge.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.setFont(ConversationFont(true));
    p.drawText(kBadge, Qt::AlignCenter, "秘書");
  }
  p.fillRect(kSpeakerStrip, kLightGreen);
  p.setPen(Qt::black);
  p.setFont(ConversationFont());
  p.drawText(kSpeakerStrip.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, speakerLine_);
  DrawShadowedTextBox(p, textBox_, ShownText());
}

void RunConversationWindow(GameState& gs, const std::vector<ConversationLine>& lines) {
  if (lines.empty()) return;
  ConversationWindow w(gs, lines);
  w.exec();
}

}  // namespace hk
