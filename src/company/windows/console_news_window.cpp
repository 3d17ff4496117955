// The new-console announcement window.
#include "company/windows/console_news_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "development/windows/planning_windows.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "conversation/conversation.h"
#include "widgets/yen_text.h"

namespace hk {

namespace {

// Announces a newly released console in a modal dialog. The constructor copies the console's data
// into labels and a text box sized to its release text, so nothing is refreshed while it is open.
// RunNewConsoleWindow checks the console number, runs the dialog and returns once it is closed.
// The close button first lets the secretary speak and only then ends the dialog.
constexpr int kNewsPicture = 3;
constexpr int kReleaseWidth = 300;

// The release text in a white box, drawn twice: grey one pixel right and down, black on top.
class ReleaseTextBox : public QWidget {
 public:
  ReleaseTextBox(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    // Measures at the width paintEvent will have, 300 less 6 on each side, and with the same
    // flags; if either differed, lines would wrap differently and the height would be wrong. The
    // 2000 is just ample height for the measurement.
    const QRect need = fontMetrics().boundingRect(QRect(0, 0, kReleaseWidth - 12, 2000), kFlags, text_);
    // Room for two lines is the least. A text 60 high gives a box of 74; painting takes 12 for
    // margins, which leaves 62, enough for the text and its shadow one pixel lower.
    setFixedSize(kReleaseWidth, std::max(need.height(), fontMetrics().height() * 2) + 14);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(0x80, 0x80, 0x80));
    // A one-pixel outline is drawn one pixel beyond a rectangle's right and bottom, so without the
    // reduction those two edges would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect r = rect().adjusted(6, 6, -6, -6);
    p.drawText(r.translated(1, 1), kFlags, text_);
    p.setPen(Qt::black);
    p.drawText(r, kFlags, text_);
  }

 private:
  static constexpr int kFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
  QString text_;
};

QLabel* PictureLabel(const QPixmap& p, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setPixmap(p);
  // A pixmap's size is in device pixels: 200 by 100 at a ratio of 2 takes 100 by 50 in the layout.
  // A null pixmap shrinks to one pixel.
  l->setFixedSize(p.isNull() ? QSize(1, 1) : p.size() / p.devicePixelRatio());
  return l;
}

}  // namespace

NewConsoleWindow::NewConsoleWindow(GameState& gs, UiPort& ui, int hardware, QWidget* parent)
    : ButtonsOnly(gs, parent), ui_(ui) {
  setObjectName("fGMHardHatubai");
  setWindowTitle("新ゲーム機発売");
  // The clamp keeps the table access in range for a caller that builds the window directly.
  const Hardware& h = gs.Hardware[static_cast<size_t>(std::clamp<int>(hardware, 0, kHardwareSize - 1))];
  auto* col = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(PictureLabel(MeetingPicture(kNewsPicture), this));
  auto* console = new QVBoxLayout;
  console->addStretch(1);
  console->addWidget(PictureLabel(ConsolePicture(gs, hardware), this), 0, Qt::AlignHCenter);
  bits_ = new QLabel(QString::number(h.bits.get()) + "bit", this);
  bits_->setAlignment(Qt::AlignCenter);
  console->addWidget(bits_);
  console->addStretch(1);
  top->addLayout(console);
  col->addLayout(top);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  name_ = new QLabel(Q(h.name.str()), this);
  maker_ = new QLabel(Q(MakerName(h.maker)), this);
  fee_ = new QLabel(YenText(gs, h.licenceFee), this);
  const std::array<std::pair<const char*, QLabel*>, 3> rows = {{{"ハード名", name_}, {"発売元", maker_}, {"ﾗｲｾﾝｽ料", fee_}}};
  for (size_t i = 0; i < rows.size(); ++i) {
    grid->addWidget(new QLabel(rows[i].first, this), static_cast<int>(i), 0);
    grid->addWidget(rows[i].second, static_cast<int>(i), 1);
  }
  grid->setColumnStretch(1, 1);
  col->addLayout(grid);
  // Kept as a member for Text, because the box that draws it is no QLabel to read from.
  release_ = Q(h.releaseText.str());
  col->addWidget(new ReleaseTextBox(release_, this), 0, Qt::AlignHCenter);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  close_ = new QPushButton("閉じる", this);
  close_->setDefault(true);
  buttons->addWidget(close_);
  col->addLayout(buttons);
  connect(close_, &QPushButton::clicked, this, [this] {
    // Spoken while the dialog is still open; done ends the exec loop and so comes last.
    SecretarySays(gs_, ui_, "これは面白いゲーム機ですね。是非ライセンスを取りましょう。");
    done(QDialog::Accepted);
  });
}

QString NewConsoleWindow::Text(const char* field) const {
  const std::string f = field;
  if (f == "release") return release_;
  const QLabel* l = f == "name" ? name_ : f == "maker" ? maker_ : f == "fee" ? fee_ : f == "bits" ? bits_ : nullptr;
  // An unknown field name yields an empty string.
  return l ? l->text() : QString();
}

void RunNewConsoleWindow(GameState& gs, UiPort& ui, int hardware, QWidget* parent) {
  // An invalid number opens nothing here, whereas the constructor alone would show the nearest
  // console.
  if (hardware < 0 || hardware >= static_cast<int>(kHardwareSize)) return;
  NewConsoleWindow w(gs, ui, hardware, parent);
  w.exec();
}

}  // namespace hk
