// The tool window's staff page: portrait, name, level, pay, the level-up and fire buttons, and
// the two views behind the image tabs (abilities with the radar chart and bars, learning box;
// learned technologies with their use).
#include <QPainter>
#include <algorithm>
#include <tuple>

#include "staff/firing.h"
#include "staff/level_up.h"
#include "staff/staff_panel.h"
#include "port/port.h"
#include "widgets/ability_radar.h"
#include "widgets/display_services.h"
#include "shell/windows/tool_window.h"

namespace hk {

namespace {
// Builds the staff page and keeps it in step with the selected employee. RefreshStaff compares
// fresh texts, portrait number and technology rows with the copies kept in the window and touches
// only what differs. The abilities view paints from staffTexts_ by reference, while the technology
// view is a row list backed by techRows_. A pressed row goes through ChooseTechnology, which alone
// sets chosenTech_ and with it the bar, the description, the cost and the use button. The commands
// read the selected employee at the moment of the click.
constexpr int kTabsY = 126, kViewY = kTabsY + 17;
const QColor kBarColour(0x30, 0x80, 0xE0), kStressColour(0xE0, 0x40, 0x40), kLearnColour(0x40, 0xB0, 0x50);

// The staff panel's axes around the abilities view's own centre, labelled as the titles' points
// are: Creativity reads 独創性 here.
const AbilityRadar kRadar = {QPointF(72, 56),
                             {"おもしろさ", "独創性", "正確性", "音楽性", "ｸﾞﾗﾌｨｯｸ"},
                             {{{-40, -13, 80, 12, Qt::AlignHCenter, false},
                               {3, -12, 64, 12, Qt::AlignLeft, false},
                               {-4, 2, 80, 12, Qt::AlignLeft, false},
                               {-66, 2, 70, 12, Qt::AlignRight, false},
                               {-40, -24, 38, 24, Qt::AlignRight, true}}}};

// The abilities view: the radar chart, speed, inspiration and stress with bars, experience,
// and the learning box while the employee learns. Repainted only when its texts changed.
class AbilityView : public QWidget {
 public:
  // Keeps a reference to the window's staffTexts_ and no copy, so RefreshStaff must assign to that
  // same object and then call update().
  AbilityView(const StaffPageTexts& t, QWidget* parent) : QWidget(parent), t_(t) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    PaintAbilityRadar(p, kRadar, t_.abilities, font());
    QFont f = font();
    f.setPixelSize(11);
    p.setFont(f);
    // All three are drawn on a scale that is full at 99.
    const std::array<std::tuple<const char*, double, QColor>, 3> bars = {
        {{"開発速度", double(t_.speed), kBarColour},
         {"ひらめき度", double(t_.inspiration), kBarColour},
         {"ストレス", t_.stress, kStressColour}}};
    int y = 100;
    for (const auto& [name, value, colour] : bars) {
      // Bar leaves its grey pen in the painter, so black is set again for each row.
      p.setPen(Qt::black);
      p.drawText(QRect(kToolMargin, y, 58, kToolLine), Qt::AlignVCenter | Qt::AlignLeft, name);
      p.drawText(QRect(62, y, 22, kToolLine), Qt::AlignVCenter | Qt::AlignRight, QString::number(Int(value)));
      // The bar is 167 - 84 = 83 pixels wide: a value of 50 fills 50 / 99 of it, 41 pixels after
      // truncation.
      Bar(p, QRect(88, y + 3, kToolInner - 84, 9), value / 99.0, colour);
      y += kToolLine;
    }
    p.drawText(QRect(kToolMargin, y, kToolInner, kToolLine), Qt::AlignVCenter | Qt::AlignLeft, Q(t_.experience));
    if (!t_.learning) return;
    y += kToolLine + 2;
    const QRect box(kToolMargin, y, kToolInner, 2 * kToolLine + 12);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(QColor(0xF0, 0xFF, 0xF0));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawText(QRect(kToolMargin + 3, y + 1, 40, kToolLine), Qt::AlignVCenter | Qt::AlignLeft, "習得中");
    p.drawText(QRect(kToolMargin + 42, y + 1, kToolInner - 46, kToolLine), Qt::AlignVCenter | Qt::AlignRight, Q(t_.learningTech));
    p.drawText(QRect(kToolMargin + 3, y + kToolLine + 1, 62, kToolLine), Qt::AlignVCenter | Qt::AlignLeft, Q(t_.learningProgress));
    // Here the scale is a percentage: 50 fills 47 of the 95 pixels.
    Bar(p, QRect(kToolMargin + 68, y + kToolLine + 4, kToolInner - 72, 9), t_.learningPercent / 100.0, kLearnColour);
  }

 private:
  // Draws a white trough, the filled share from the left and the outline last, so that the colour
  // does not cover it. The share is clamped to 0 to 1, so a value beyond its scale shows a full
  // bar and does not run out of the frame.
  static void Bar(QPainter& p, const QRect& frame, double share, const QColor& colour) {
    p.fillRect(frame, Qt::white);
    const int w = static_cast<int>(std::clamp(share, 0.0, 1.0) * frame.width());
    p.fillRect(QRect(frame.left(), frame.top(), w, frame.height()), colour);
    p.setPen(QColor(0x50, 0x50, 0x50));
    // The learning box leaves a light green brush in the painter; with it the outline's drawRect
    // would paint over the filled share.
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's size at the right and bottom,
    // so the rectangle is made that much smaller.
    p.drawRect(frame.adjusted(0, 0, -1, -1));
  }
  const StaffPageTexts& t_;
};
}  // namespace

// Lays out the page without any employee's data, which RefreshStaff fills in. The labels made by
// Field join the map shared with the company page, so their names must not clash with the ones
// there.
QWidget* ToolWindow::BuildStaffPage() {
  auto* page = new QWidget;
  portrait_ = new QLabel(page);
  portrait_->setGeometry(kToolMargin, kToolMargin, 68, 68);
  portrait_->setStyleSheet("background: #B0B0B0;");
  // Two lines high, so that a long name can wrap above the level at y = 32.
  QLabel* name = Field(page, "name", QRect(76, kToolMargin, kToolInner - 72, 28), Qt::AlignLeft | Qt::AlignTop);
  name->setWordWrap(true);
  QFont bold = name->font();
  bold.setBold(true);
  name->setFont(bold);
  Field(page, "level", QRect(76, 32, kToolInner - 72, kToolLine), Qt::AlignLeft | Qt::AlignVCenter);
  levelUp_ = new ImageButton(gs_, "levelup", "この人のレベルアップをします。", "レベルアップ", page);
  levelUp_->move(76, 49);
  fire_ = new ImageButton(gs_, "fire", "この人を解雇します。", "社員を解雇", page);
  fire_->move(76, 71);
  // SelectedStaff is read when the button is clicked, not when the page is built, so one
  // connection serves every employee.
  connect(levelUp_, &QAbstractButton::clicked, this, [this] { LevelUp(gs_, ui_, gs_.SelectedStaff); });
  connect(fire_, &QAbstractButton::clicked, this, [this] { FireStaff(gs_, ui_, gs_.SelectedStaff); });
  (new QLabel("給与", page))->setGeometry(kToolMargin, 94, 40, kToolLine);
  Field(page, "salary", QRect(kToolMargin + 40, 94, kToolInner - 40, kToolLine));
  (new QLabel("契約金", page))->setGeometry(kToolMargin, 108, 40, kToolLine);
  Field(page, "fee", QRect(kToolMargin + 40, 108, kToolInner - 40, kToolLine));
  abilityTab_ = new ImageButton(gs_, "tab_ability", "この人の能力を表示します。", "能力表示", page);
  techTab_ = new ImageButton(gs_, "tab_tech", "この人のテクノロジーを表示します。", "テクノロジー表示", page);
  // Checkable, because ImageButton draws the pressed picture while a button is checked.
  abilityTab_->setCheckable(true);
  techTab_->setCheckable(true);
  abilityTab_->move(kToolMargin, kTabsY);
  techTab_->move(kToolMargin + 83, kTabsY);
  connect(abilityTab_, &QAbstractButton::clicked, this, [this] { ShowStaffView(false); });
  connect(techTab_, &QAbstractButton::clicked, this, [this] { ShowStaffView(true); });
  // The view gets the member itself, whose content RefreshStaff replaces later.
  abilityView_ = new AbilityView(staffTexts_, page);
  abilityView_->setGeometry(0, kViewY, kWidth, kHeight - kViewY);
  techView_ = BuildTechView();
  // BuildTechView returns a widget without a parent; the page takes ownership of it here.
  techView_->setParent(page);
  techView_->setGeometry(0, kViewY, kWidth, kHeight - kViewY);
  // Needs both tabs and both views, so it comes after all four are made.
  ShowStaffView(false);
  return page;
}

QWidget* ToolWindow::BuildTechView() {
  auto* view = new QWidget;
  // Four rows show at once: 4 * 15 + 6 = 66 pixels. The description follows at 74, the experience
  // line at 132 and the two buttons at 152.
  const int listH = 4 * RowList::kRowHeight + 6;
  staffTech_ = new RowList(12, view);
  staffTech_->setGeometry(kToolMargin, 4, kToolInner, listH);
  connect(staffTech_, &RowList::rowPressed, this, &ToolWindow::ChooseTechnology);
  techDescription_ = new QLabel(view);
  techDescription_->setGeometry(kToolMargin, listH + 8, kToolInner, 4 * kToolLine);
  techDescription_->setWordWrap(true);
  techDescription_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int y = listH + 8 + 4 * kToolLine + 2;
  (new QLabel("必要経験値", view))->setGeometry(kToolMargin, y, 70, kToolLine);
  // Set directly and not through Set, so this starting text does not count as a refresh.
  Field(view, "useExperience", QRect(kToolMargin + 70, y, kToolInner - 70, kToolLine))->setText("0ﾎﾟｲﾝﾄ");
  learn_ = new QPushButton("習得", view);
  use_ = new QPushButton("使う", view);
  learn_->setGeometry(kToolMargin, y + kToolLine + 6, kToolInner / 2 - 2, 22);
  use_->setGeometry(kToolMargin + kToolInner / 2 + 2, y + kToolLine + 6, kToolInner / 2 - 2, 22);
  use_->setEnabled(false);  // until a learned technology is chosen
  // Learning does not depend on the chosen row: the window that opens gets only the employee.
  connect(learn_, &QPushButton::clicked, this, [this] { ui_.LearnTechnologyWindow(gs_, static_cast<int>(gs_.SelectedStaff)); });
  connect(use_, &QPushButton::clicked, this, [this] {
    // Repeats the condition under which the button is enabled, so that -1 is not passed on as a
    // technology.
    if (chosenTech_ >= 0) ui_.UseTechnology(gs_, static_cast<int>(gs_.SelectedStaff), chosenTech_);
  });
  return view;
}

// Sets both tabs explicitly. A click on the tab already in front unchecks it first, and this
// checks it again, so one tab stays pressed and its view visible.
void ToolWindow::ShowStaffView(bool technologies) {
  abilityTab_->setChecked(!technologies);
  techTab_->setChecked(technologies);
  abilityView_->setVisible(!technologies);
  techView_->setVisible(technologies);
}

// Turns a row into a technology and brings everything that depends on the choice into line. Row
// numbers index techRows_, so that vector must match the rows in the list. A row outside it, or
// one whose technology is negative, clears the choice: no bar, no description and the use button
// off. If row 2 holds technology 17, chosenTech_ becomes 17 and the bar goes to row 2.
void ToolWindow::ChooseTechnology(int row) {
  const int tech = row >= 0 && row < static_cast<int>(techRows_.size()) ? techRows_[static_cast<size_t>(row)].technology : -1;
  chosenTech_ = tech;
  staffTech_->SetBar(tech >= 0 ? row : -1);
  Set(techDescription_, tech >= 0 ? gs_.Technology[static_cast<size_t>(tech)].description.str() : "");
  Set(fields_["useExperience"], UseExperienceText(gs_, gs_.SelectedStaff, tech));
  use_->setEnabled(tech >= 0);
}

// SelectedStaff must be a valid index into Staff here, as the face is read without a check.
void ToolWindow::RefreshStaff() {
  const int64_t staff = gs_.SelectedStaff;
  if (staff != staffShown_) {  // another employee: his technology choice starts afresh
    staffShown_ = staff;
    techRows_.clear();
    ChooseTechnology(-1);
  }
  const StaffPageTexts t = StaffPage(gs_, staff);
  const int64_t face = gs_.Staff[static_cast<size_t>(staff)].Face;
  // The picture is loaded only when the face number changes, not ten times a second. Face 12 loads
  // Human12.bmp; the starting value -1 makes the first real face load.
  if (face != portraitFace_) {
    portraitFace_ = face;
    portrait_->setPixmap(LoadProgramPicture(QString("Graphic/Human/Human%1.bmp").arg(face)));
    ++sets_;
  }
  Set(fields_["name"], t.name);
  Set(fields_["level"], t.level);
  Set(fields_["salary"], t.salary);
  Set(fields_["fee"], t.fee);
  // The view draws all its values in one go, so any difference repaints the whole of it and counts
  // as one set.
  if (!(t == staffTexts_)) {
    staffTexts_ = t;
    abilityView_->update();
    ++sets_;
  }
  const std::vector<TechRow> rows = StaffTechRows(gs_, staff);
  if (rows != techRows_) {
    // Stored before the list is filled and the choice reset, because ChooseTechnology reads
    // techRows_.
    techRows_ = rows;
    std::vector<std::string> texts;
    std::vector<bool> grey;
    for (const TechRow& r : rows) {
      texts.push_back(r.text);
      // Grey marks the same rows that ChooseTechnology refuses.
      grey.push_back(r.technology < 0);
    }
    staffTech_->SetRows(texts, grey);
    staffTech_->setVisible(!rows.empty());
    // Also needed when the employee is the same: after a change in the list, the old row number
    // may stand for another technology.
    ChooseTechnology(-1);
  }
}

}  // namespace hk
