// The sequel window and the manga window, and the roads from them to the selection window.
#include "development/windows/sequel_manga_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "development/manga_licence.h"
#include "development/own_titles.h"
#include "development/windows/planning_windows.h"
#include "development/windows/title_list_view.h"
#include "state/meeting_scene.h"
#include "state/game_state.h"
#include "ground/format_money.h"

namespace hk {

namespace {

// Builds two modal dialogs, one over the player's own titles and one over the manga catalogue. In
// both, clicking a row first marks the choice in the game state and then copies that entry's
// details into labels found by object name. The choice itself stays in the game state, so the
// steps that follow are handed no row or index. The Run functions at the end open the dialogs,
// wait for them and report whether the choice went through; the manga road also goes through a
// meeting with the publisher.
const QColor kPinkBar(0xFF, 0xC0, 0xFF);
constexpr int kVisibleRows = 8;

// The object name is the key by which ClickRow and Detail find the label again, so it must match
// the names used there; a mismatch leaves the label blank without an error.
QLabel* ValueLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}

// Name of a catalogue entry, or nothing for an index the table does not hold.
template <typename Table>
QString NameIn(const Table& table, int64_t count, int64_t i) {
  // The index must pass both the count in use and the table's real size, so a count larger than
  // the table can't read past its end. The sign is tested before the cast, which would turn -1
  // into a huge index.
  return i >= 0 && i < count && i < static_cast<int64_t>(table.size()) ? Q(table[static_cast<size_t>(i)].name.str())
                                                                        : QString();
}

QHBoxLayout* ButtonRow(QPushButton* a, QPushButton* b) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(a);
  row->addWidget(b);
  return row;
}

}  // namespace

// ---- Sequel window ----------------------------------------------------------------------

SequelWindow::SequelWindow(GameState& gs, UiPort& ui, QWidget* parent) : ButtonsOnly(gs, parent), ui_(ui) {
  setObjectName("fGMZokuhen");
  setWindowTitle("続編を開発する");
  auto* col = new QVBoxLayout(this);
  col->addWidget(new QLabel("どのゲームの続編を開発しますか？", this));
  // The column order here has to match the order of the texts passed to SetRow below.
  list_ = new TitleListView({{"作品名", Qt::AlignLeft, 150}, {"シリーズ数", Qt::AlignRight, 60}, {"出荷本数", Qt::AlignRight, 80}},
                            kPinkBar, this);
  col->addWidget(list_);
  col->addWidget(new QLabel("殿堂入りしたゲームの続編を開発できます", this));

  auto* detail = new QGridLayout;
  const std::array<std::pair<const char*, const char*>, 8> rows = {{{"おもしろさ", "fun"},
                                                                   {"独創性", "originality"},
                                                                   {"ｸﾞﾗﾌｨｯｸ", "graphics"},
                                                                   {"音楽", "music"},
                                                                   {"対象ﾕｰｻﾞｰ層", "tier"},
                                                                   {"ジャンル", "genre"},
                                                                   {"ゲーム内容", "content"},
                                                                   {"ハード", "console"}}};
  for (size_t i = 0; i < rows.size(); ++i) {
    // Four entries fill each half of the grid, and each takes a caption column and a value column.
    // Entry 5, "genre", gets row 1 with its caption in column 2 and its value in column 3; the
    // picture then takes column 4.
    const int r = static_cast<int>(i % 4), c = static_cast<int>(i / 4) * 2;
    detail->addWidget(new QLabel(rows[i].first, this), r, c);
    QLabel* v = ValueLabel(this, rows[i].second);
    if (i < 4) v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->setMinimumWidth(i < 4 ? 40 : 110);
    detail->addWidget(v, r, c + 1);
  }
  // The picture label gets no object name, so a search for "console" finds the text label and not
  // this one.
  console_ = new QLabel(this);
  console_->setFixedSize(96, 64);
  detail->addWidget(console_, 0, 4, 4, 1);
  col->addLayout(detail);
  confirm_ = new QPushButton("決定", this);
  cancel_ = new QPushButton("キャンセル", this);
  col->addLayout(ButtonRow(confirm_, cancel_));
  connect(list_, &TitleListView::pressed, this, [this](int row, int) { ClickRow(row); });
  connect(list_, &TitleListView::doubleClicked, this, [this](int row, int) {
    ClickRow(row);
    Confirm();
  });
  connect(confirm_, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

  // Row k of the list is candidates_[k], which is an index into gs.OwnTitle. The vector is filled
  // once and must keep the order of the rows, as ClickRow maps rows back through it.
  candidates_ = SequelCandidates(gs);
  confirm_->setEnabled(!candidates_.empty());
  list_->SetRowCount(static_cast<int>(candidates_.size()));
  for (size_t k = 0; k < candidates_.size(); ++k) {
    const hk::OwnTitle& t = gs.OwnTitle[candidates_[k]];
    list_->SetRow(static_cast<int>(k), {Q(t.name.str()), Q(SeriesNumberText(gs, candidates_[k])),
                                        Q(FormatMoney(t.sold.get(), static_cast<int>(gs.NumberStyle.get())) + "本")});
  }
  // Fitting comes after the rows are filled because it measures their texts, and before the
  // minimum width is read from the result.
  list_->FitColumns();
  // With no candidate only the headings show.
  const int rowsShown = candidates_.empty() ? 0 : std::min<int>(kVisibleRows, static_cast<int>(candidates_.size()));
  // The height follows the number of rows up to kVisibleRows: 3 candidates give three row pitches,
  // 12 give eight and the rest scroll. An empty list still gets the height of one row.
  list_->setFixedHeight(TitleListView::kHeadingHeight + TitleListView::kRowPitch * std::max(rowsShown, 1) + 6);
  list_->setMinimumWidth(list_->minimumSizeHint().width());
  // Clicking the first row from code fills the details and marks a prequel, so 決定 can be used
  // without touching the list.
  if (!candidates_.empty()) ClickRow(0);
}

// The title is marked in the game state before anything on screen moves. If MarkPrequel refuses,
// the bar and the details stay on the earlier row.
void SequelWindow::ClickRow(int row) {
  if (row < 0 || row >= static_cast<int>(candidates_.size())) return;
  const int t = candidates_[static_cast<size_t>(row)];
  if (!MarkPrequel(gs_, t)) return;
  list_->Select(row);
  const hk::OwnTitle& p = gs_.OwnTitle[t];
  auto set = [this](const char* name, const QString& text) {
    if (auto* l = findChild<QLabel*>(name)) l->setText(text);
  };
  set("fun", QString::number(p.fun.get()));
  set("originality", QString::number(p.originality.get()));
  set("graphics", QString::number(p.graphics.get()));
  set("music", QString::number(p.music.get()));
  set("tier", NameIn(gs_.UserTier, gs_.UserTierCount, p.userTier));
  set("genre", NameIn(gs_.Genre, gs_.GenreCount, p.genre));
  set("content", NameIn(gs_.Content, gs_.ContentCount, p.content));
  set("console", NameIn(gs_.Hardware, gs_.HardwareCount, p.console));
  // A console of -1 leaves the name above empty, while the clamp makes this ask for the picture of
  // entry 0.
  console_->setPixmap(ConsolePicture(gs_, std::clamp<int64_t>(p.console, 0, kHardwareSize - 1)));
}

// Works on the prequel marked in the game state, not on the list's selection. When ChoosePrequel
// returns false the window stays open and confirmed_ stays false.
void SequelWindow::Confirm() {
  if (candidates_.empty()) return;
  if (!ChoosePrequel(gs_, ui_, gs_.ChosenPrequel)) return;  // in development, or the player said no
  confirmed_ = true;
  done(QDialog::Accepted);
}

QString SequelWindow::Detail(const char* name) const {
  const auto* l = findChild<QLabel*>(name);
  return l ? l->text() : QString();
}

// ---- Manga window -----------------------------------------------------------------------

MangaWindow::MangaWindow(GameState& gs, QWidget* parent) : ButtonsOnly(gs, parent) {
  setObjectName("fGMManga");
  setWindowTitle("漫画をゲーム化する");
  auto* col = new QVBoxLayout(this);
  col->addWidget(new QLabel("どの漫画をゲーム化しますか？", this));
  list_ = new TitleListView({{"作品名", Qt::AlignLeft, 150}, {"人気", Qt::AlignLeft, 40}, {"契約金", Qt::AlignRight, 90}},
                            kPinkBar, this);
  // No filter applies here, so a row number is also the index into gs.Manga, unlike in the sequel
  // window.
  const int count = static_cast<int>(std::min<int64_t>(gs.MangaCount, kMangaSize));
  list_->SetRowCount(count);
  for (int m = 0; m < count; ++m) {
    const MangaListRow r = MangaRowOf(gs, m);
    list_->SetRow(m, {Q(r.title), Q(r.rating), Q(r.fee)});
  }
  list_->FitColumns();
  list_->setFixedHeight(TitleListView::kHeadingHeight + TitleListView::kRowPitch * 10 + 2);  // ten whole rows
  list_->setMinimumWidth(list_->minimumSizeHint().width());
  col->addWidget(list_);

  auto* detail = new QGridLayout;
  const std::array<std::pair<const char*, const char*>, 5> rows = {
      {{"作品名", "title"}, {"人気", "rating"}, {"契約金", "fee"}, {"作者名", "author"}, {"出版社", "publisher"}}};
  for (size_t i = 0; i < rows.size(); ++i) {
    detail->addWidget(new QLabel(rows[i].first, this), static_cast<int>(i), 0);
    detail->addWidget(ValueLabel(this, rows[i].second), static_cast<int>(i), 1);
  }
  detail->setColumnStretch(1, 1);
  col->addLayout(detail);
  negotiate_ = new QPushButton("交渉する", this);
  cancel_ = new QPushButton("キャンセル", this);
  col->addLayout(ButtonRow(negotiate_, cancel_));
  // Shared by the button and the double click. It only records the wish and closes; the meeting
  // itself is opened by RunMangaWindow.
  auto choose = [this] {
    negotiate_chosen_ = true;
    done(QDialog::Accepted);
  };
  connect(list_, &TitleListView::pressed, this, [this](int row, int) { ClickRow(row); });
  connect(list_, &TitleListView::doubleClicked, this, [this, choose](int row, int) {
    ClickRow(row);
    choose();
  });
  connect(negotiate_, &QPushButton::clicked, this, choose);
  connect(cancel_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  negotiate_->setEnabled(count > 0);
  if (count > 0) ClickRow(0);
}

// The row goes to MarkManga as it comes, and gs_.Manga is indexed only after that call has
// accepted it.
void MangaWindow::ClickRow(int row) {
  if (!MarkManga(gs_, row)) return;
  list_->Select(row);
  const hk::Manga& m = gs_.Manga[row];
  const MangaListRow r = MangaRowOf(gs_, row);
  auto set = [this](const char* name, const QString& text) {
    if (auto* l = findChild<QLabel*>(name)) l->setText(text);
  };
  set("title", Q(r.title));
  set("rating", Q(r.rating));
  set("fee", Q(r.fee));
  set("author", Q(m.author.str()));
  set("publisher", Q(m.publisher.str()));
}

QString MangaWindow::Detail(const char* name) const {
  const auto* l = findChild<QLabel*>(name);
  return l ? l->text() : QString();
}

// ---- Roads ------------------------------------------------------------------------------

bool RunSequelWindow(GameState& gs, UiPort& ui) {
  SequelWindow w(gs, ui);
  w.exec();
  return w.Confirmed();
}

bool RunMangaWindow(GameState& gs, UiPort& ui) {
  {
    // The inner block destroys this window before the meeting opens, so the two are never on
    // screen together.
    MangaWindow w(gs);
    w.exec();
    if (!w.Negotiate()) return false;  // the room stays free
  }
  // The meeting gets only the game state, where ClickRow has marked the manga. LicenceGranted runs
  // only after an agreement.
  MeetingWindow meeting(gs, ui, kScenePublisher);
  meeting.exec();
  if (!meeting.Agreed()) return false;
  LicenceGranted(gs, ui);
  return true;
}

}  // namespace hk
