// The tool window fGMInfo: the panel at the right of the office view that shows the company
// page, the selected employee's page or the technology page, as ToolPage asks, refreshed every
// 100 ms (a text or a picture is set only when it changed). The staff page's buttons level the
// employee up and fire him through the staff commands.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "shell/tool_page.h"

namespace hk {

class WindowHost;
class UiPort;

// A picture button drawn normal or pressed (a tab keeps the pressed look while it is checked);
// hovering puts its hint into the status strip.
class ImageButton : public QAbstractButton {
 public:
  ImageButton(GameState& gs, const QString& picture, const char* hint, const char* tip, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;

 private:
  GameState& gs_;
  QPixmap normal_, pressed_;
  std::string hint_;
};

// Rows 15 pixels apart in a white scrolling frame; optionally one row carries a pink bar.
class RowList : public QScrollArea {
  Q_OBJECT

 public:
  RowList(int smallStep, QWidget* parent);
  // New rows (the same rows leave everything as it is); grey rows are drawn light grey.
  void SetRows(const std::vector<std::string>& rows, const std::vector<bool>& grey = {});
  int RowCount() const { return static_cast<int>(rows_.size()); }
  QString RowText(int row) const { return rows_[static_cast<size_t>(row)]; }
  void SetBar(int row);
  int Bar() const { return bar_; }

  static constexpr int kRowHeight = 15;

 signals:
  void rowPressed(int row);

 private:
  class Rows;
  QStringList rows_;
  std::vector<bool> grey_;
  int bar_ = -1;
  QWidget* list_ = nullptr;
};

class ToolWindow : public QWidget {
  Q_OBJECT

 public:
  ToolWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);

  // The 100 ms refresh of the page ToolPage asks for.
  void Refresh();
  ToolPageKind Shown() const { return shown_; }
  // Every text label of the window, for tests of what is shown.
  QString CompanyText(const char* field) const;
  QAbstractButton* FireButton() const { return fire_; }
  QAbstractButton* AbilityTab() const { return abilityTab_; }
  QAbstractButton* TechTab() const { return techTab_; }
  QPushButton* LearnButton() const { return learn_; }
  QPushButton* BuyButton() const { return buy_; }
  QPushButton* TenantButton(int floor) const { return tenants_[static_cast<size_t>(floor)]; }
  RowList* StaffTechList() const { return staffTech_; }
  RowList* GenreList() const { return genres_; }
  QWidget* Page(ToolPageKind k) const;
  QString StaffText(const char* field) const;
  // Sets of texts and pictures since the window opened (the refresh must not set unchanged ones).
  int Sets() const { return sets_; }

  static constexpr int kWidth = 175, kHeight = 332;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QWidget* BuildCompanyPage();
  QWidget* BuildStaffPage();
  QWidget* BuildTechView();
  QWidget* BuildTechnologyPage();
  void RefreshCompany();
  void RefreshStaff();
  void RefreshTechnology();
  void ShowStaffView(bool technologies);
  void ChooseTechnology(int row);
  QLabel* Field(QWidget* page, const char* name, QRect r, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter);
  void Set(QLabel* l, const std::string& text);

  GameState& gs_;
  UiPort& ui_;
  QStackedWidget* pages_ = nullptr;
  ToolPageKind shown_ = ToolPageKind::Company;
  QTimer refresh_;
  bool closed_ = false;
  int sets_ = 0;
  std::map<std::string, QLabel*> fields_;
  std::array<QPushButton*, 3> tenants_{};
  // Staff page.
  int64_t staffShown_ = -1;
  StaffPageTexts staffTexts_;
  QLabel* portrait_ = nullptr;
  int64_t portraitFace_ = -1;
  QAbstractButton* levelUp_ = nullptr;
  QAbstractButton* fire_ = nullptr;
  QAbstractButton* abilityTab_ = nullptr;
  QAbstractButton* techTab_ = nullptr;
  QWidget* abilityView_ = nullptr;
  QWidget* techView_ = nullptr;
  QWidget* learningBox_ = nullptr;
  RowList* staffTech_ = nullptr;
  std::vector<TechRow> techRows_;
  int chosenTech_ = -1;
  QLabel* techDescription_ = nullptr;
  QPushButton* learn_ = nullptr;
  QPushButton* use_ = nullptr;
  // Technology page.
  RowList* owned_ = nullptr;
  RowList* genres_ = nullptr;
  QPushButton* buy_ = nullptr;
};

// Opens the tool window (a new one each time it was closed) at the right of the office view.
QMdiSubWindow* OpenToolWindow(WindowHost& main);
// ツールウィンドウ(&T): open the tool window, or restore it and bring it forward.
void ShowToolWindow(WindowHost& main);

// The layout every page of the tool window shares: margin, line height and inner width.
inline constexpr int kToolMargin = 4, kToolLine = 14, kToolInner = ToolWindow::kWidth - 2 * kToolMargin;

}  // namespace hk
