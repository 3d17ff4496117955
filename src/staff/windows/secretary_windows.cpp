// The secretary's settings and the hiring of another secretary.
#include "staff/windows/secretary_windows.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "company/windows/company_widgets.h"
#include "staff/secretary.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"
#include "widgets/yen_text.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {

// Builds two modal dialogs around the secretary. The settings dialog loads three modes from the
// game state into radio buttons, where the index of a button is the stored value, and writes them
// back only through Decide. The hiring dialog lists the candidates once at construction, and
// ClickRow keeps the chosen row, portrait, name and profile in step for Hire. Both close as
// accepted only when the called game function returns true.
constexpr int kPortraitSize = 68;


// One N is deduced from both arrays, so a different number of texts and buttons does not compile.
// The buttons belong to the frame; out only borrows them.
template <size_t N>
QGroupBox* OptionFrame(const char* title, const std::array<const char*, N>& texts, std::array<QRadioButton*, N>& out,
                       QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  auto* col = new QVBoxLayout(frame);
  auto* group = new QButtonGroup(frame);
  for (size_t i = 0; i < N; ++i) {
    out[i] = new QRadioButton(texts[i], frame);
    group->addButton(out[i], static_cast<int>(i));
    col->addWidget(out[i]);
  }
  return frame;
}

// The index of the ticked button, or 0 when none is ticked.
template <size_t N>
int Checked(const std::array<QRadioButton*, N>& options) {
  for (size_t i = 0; i < N; ++i)
    if (options[i]->isChecked()) return static_cast<int>(i);
  return 0;
}

template <size_t N>
void Check(std::array<QRadioButton*, N>& options, int64_t value) {
  // A value outside the options falls back to the first: with three options, 3 and -1 both tick
  // option 0.
  options[value >= 0 && static_cast<size_t>(value) < N ? static_cast<size_t>(value) : 0]->setChecked(true);
}

// Her portrait, or a blank grey frame when the file is missing.
QPixmap SecretaryPortrait(int64_t face) {
  QPixmap p = LoadProgramPicture(QString("Graphic/Human/Human%1.bmp").arg(face));
  if (!p.isNull()) return p;
  QPixmap blank(kPortraitSize, kPortraitSize);
  blank.fill(QColor(0xC0, 0xC0, 0xC0));
  // The temporary painter ends with this statement, before the pixmap is returned; a pixmap should
  // not be copied while it is being painted on.
  QPainter(&blank).drawRect(0, 0, kPortraitSize - 1, kPortraitSize - 1);
  return blank;
}

}  // namespace

// ---- Settings ------------------------------------------------------------------------------

SecretarySettingsWindow::SecretarySettingsWindow(GameState& gs, UiPort& ui, QWidget* parent)
    : ButtonsOnly(gs, parent), ui_(ui) {
  setObjectName("fGMHisyoSet");
  setWindowTitle("秘書");
  QGroupBox* boostFrame = OptionFrame("生産力を自動的にアップ", kAutoBoostOptions, boost_, this);
  QGroupBox* restFrame = OptionFrame("社員が休憩室へ行くストレス", kAutoRestOptions, rest_, this);
  returnFrame_ = OptionFrame("社員が休憩室から戻ってくるストレス", kReturnOptions, return_, this);
  talk_ = new QPushButton("秘書と話す", this);
  decide_ = new QPushButton("決定", this);
  cancel_ = new QPushButton("キャンセル", this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(talk_);
  buttons->addStretch(1);
  buttons->addWidget(decide_);
  buttons->addWidget(cancel_);
  auto* col = new QVBoxLayout(this);
  col->addWidget(boostFrame);
  col->addWidget(restFrame);
  col->addWidget(returnFrame_);
  col->addLayout(buttons);
  Check(boost_, gs.AutoBoostMode);
  Check(rest_, gs.AutoRestMode);
  Check(return_, gs.ReturnMode);
  // The buttons were set before toggled was connected, so the state of the return frame is worked
  // out once by hand.
  RestChanged();
  // Changing the choice fires toggled on the button left and on the button taken. RestChanged only
  // reads the present state, so running twice does no harm.
  for (QRadioButton* r : rest_) connect(r, &QRadioButton::toggled, this, [this] { RestChanged(); });
  connect(talk_, &QPushButton::clicked, this, [this] { ConsultSecretary(gs_, ui_); });
  connect(decide_, &QPushButton::clicked, this, [this] { Decide(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

// While staff go to rest only when sent, there is nothing to come back from.
void SecretarySettingsWindow::RestChanged() { returnFrame_->setEnabled(!rest_[0]->isChecked()); }

void SecretarySettingsWindow::Decide() {
  // The order of the braces is boost, rest, return. When the orders are not accepted, the window
  // stays open with the choices as they are.
  if (SetStandingOrders(gs_, {Checked(boost_), Checked(rest_), Checked(return_)})) done(QDialog::Accepted);
}

// ---- Hiring --------------------------------------------------------------------------------

SecretaryHireWindow::SecretaryHireWindow(GameState& gs, UiPort& ui, QWidget* parent) : ButtonsOnly(gs, parent), ui_(ui) {
  setObjectName("fGMHisyoK");
  setWindowTitle("秘書の雇用");
  list_ = new CompanyList({"名前", "契約金", "毎月給与"}, kLightGreen, this);
  // Row r of the list is candidates_[r], itself an index into gs.Secretary. The rows below are
  // added in the same order, and ClickRow and Hire depend on that.
  candidates_ = SecretaryCandidates(gs);
  for (int i : candidates_) {
    const hk::Secretary& s = gs.Secretary[static_cast<size_t>(i)];
    list_->AddRow({Q(s.Name), YenText(gs, s.HirePrice), YenText(gs, s.Salary)});
  }
  list_->FitTo(static_cast<int>(candidates_.size()));
  portrait_ = new QLabel(this);
  portrait_->setFixedSize(kPortraitSize, kPortraitSize);
  name_ = new QLabel(this);
  QFont bold = name_->font();
  bold.setBold(true);
  name_->setFont(bold);
  profile_ = new ShadowText(this);
  profile_->setMinimumHeight(4 * fontMetrics().height());
  hire_ = new QPushButton("雇用", this);
  cancel_ = new QPushButton("キャンセル", this);

  auto* about = new QVBoxLayout;
  about->addWidget(name_);
  about->addWidget(profile_, 1);
  auto* person = new QHBoxLayout;
  person->addWidget(portrait_, 0, Qt::AlignTop);
  person->addLayout(about, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(hire_);
  buttons->addWidget(cancel_);
  auto* col = new QVBoxLayout(this);
  col->addWidget(HeadingStrip("== わが社の秘書を採用します  ==", this));
  col->addWidget(list_);
  col->addLayout(person);
  col->addLayout(buttons);
  connect(list_, &QTableWidget::cellClicked, this, [this](int row, int) { ClickRow(row); });
  connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    // The row is chosen first so that Hire acts on the one double-clicked.
    ClickRow(row);
    Hire();
  });
  connect(hire_, &QPushButton::clicked, this, [this] { Hire(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  // Starts with the first candidate. With no candidates the call returns early, selected_ stays -1
  // and Hire does nothing.
  ClickRow(0);
}

void SecretaryHireWindow::ClickRow(int row) {
  if (row < 0 || row >= static_cast<int>(candidates_.size())) return;
  selected_ = row;
  list_->selectRow(row);
  const hk::Secretary& s = gs_.Secretary[static_cast<size_t>(candidates_[static_cast<size_t>(row)])];
  portrait_->setPixmap(SecretaryPortrait(s.Face));
  name_->setText(Q(s.Name));
  profile_->SetText(Q(s.Profile));
}

QString SecretaryHireWindow::NameText() const { return name_->text(); }
QString SecretaryHireWindow::ProfileText() const { return profile_->Text(); }

void SecretaryHireWindow::showEvent(QShowEvent* e) {
  GameDialog::showEvent(e);
  // The zero timer lets the show event finish and the event loop run before she speaks.
  if (!greeted_) QTimer::singleShot(0, this, [this] { Greet(); });
}

void SecretaryHireWindow::Greet() {
  if (greeted_) return;
  // Set before the speech, so that another show event during it does not start a second one.
  greeted_ = true;
  SecretarySays(gs_, ui_, "私というものがいながら他の秘書に変えるつもりですか！？");
}

void SecretaryHireWindow::Hire() {
  if (selected_ < 0) return;
  // selected_ is a row, so it must be translated to the secretary's index first.
  if (HireSecretary(gs_, ui_, candidates_[static_cast<size_t>(selected_)])) done(QDialog::Accepted);
}

void RunSecretarySettingsWindow(GameState& gs, UiPort& ui) {
  SecretarySettingsWindow w(gs, ui);
  // exec() blocks until the window closes. Its result is not needed, because Decide has already
  // passed the choices to the game state.
  w.exec();
}

void RunSecretaryHireWindow(GameState& gs, UiPort& ui) {
  SecretaryHireWindow w(gs, ui);
  w.exec();
}

}  // namespace hk
