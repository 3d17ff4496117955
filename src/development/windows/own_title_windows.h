// The own-title list fGMZisha (every title on sale with price, copies sold and stock; it selects
// the title the detail window shows and leads to reshipping) and the title detail window
// fGMZishaKW (figures, contest award, hall of fame and the last twelve weeks' sales). Both are
// live child windows of the main window that never stop the clock.
#pragma once

#include <QMdiSubWindow>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "development/own_titles.h"

class QAbstractButton;
class QLabel;

namespace hk {

struct GameState;
class WindowHost;
class TitleListView;
class TitleSalesChart;

class OwnTitleListView : public QWidget {
 public:
  OwnTitleListView(WindowHost& main, QWidget* parent = nullptr);

  // The 100 ms tick: caption, rebuild and figures as OwnListRefresh asks.
  void Tick();
  TitleListView* List() const { return list_; }
  // A press on a row's name (select) or stock cell (reshipping), as the player makes it.
  void PressName(int row);
  void PressStock(int row);
  // The frame's width that shows every column whole.
  int NeededFrameWidth() const;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  WindowHost& main_;
  GameState& gs_;
  TitleListView* list_ = nullptr;
  QTimer timer_;
  std::vector<int> order_;
  int highlighted_ = -1;  // the title the bar is on
  bool closed_ = false;
};

// The bar graph of the last twelve weeks' sales with its scale.
class SalesGraph : public QWidget {
 public:
  explicit SalesGraph(QWidget* parent = nullptr);
  // Shows the title's bars; draws again only when they changed.
  void Show(const GameState& gs, int title);
  int BarHeight(int bar) const { return heights_[static_cast<size_t>(bar)]; }
  QString ScaleLabel(int i) const;  // 0 = top
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::array<int, kSalesWeeks> heights_{};
  SalesScale scale_ = SalesScaleFor(0);
};

class TitleDetailsView : public QWidget {
 public:
  TitleDetailsView(WindowHost& main, QWidget* parent = nullptr);
  void Tick();  // shows SelectedTitle
  QString Figure(const char* name) const;  // "name", "sold", "stock", "date", "console", "contest", "review"
  SalesGraph* Graph() const { return graph_; }
  TitleSalesChart* SalesChart() const { return salesChart_; }
  int ContestPicture() const { return contestPicture_; }
  int ReviewPicture() const { return reviewPicture_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void SetText(const char* name, const QString& text);
  void SetAward(QLabel* picture, int& shown, int n);

  WindowHost& main_;
  GameState& gs_;
  SalesGraph* graph_ = nullptr;
  TitleSalesChart* salesChart_ = nullptr;
  QLabel* console_ = nullptr;
  QLabel* contestMark_ = nullptr;
  QLabel* reviewMark_ = nullptr;
  QAbstractButton* reship_ = nullptr;
  QTimer timer_;
  int64_t consoleShown_ = -1;
  int contestPicture_ = -1, reviewPicture_ = -1;
};

// Opens the list (a new one each time it was closed) under the office view; returns its frame.
QMdiSubWindow* OpenOwnTitleList(WindowHost& main);
// 自社で発売のゲーム and tool-bar button 24: open, minimise, restore or bring the list forward.
void ToggleOwnTitleList(WindowHost& main);
// Shows the detail window for SelectedTitle, or brings it forward when it is open.
QMdiSubWindow* ShowTitleDetails(WindowHost& main);
// Reshipping of a title from the list or the detail window, through the port (with its checks).
void RequestReshipping(WindowHost& main, int title);
// The menu command and the places a load reopens.
void InstallOwnTitleCommands(WindowHost& main);

}  // namespace hk
