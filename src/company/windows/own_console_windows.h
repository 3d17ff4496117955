// The own console's windows: its design (fGMTenantHardS), its release under a name (fGMSyukkaH)
// and the small window that shows it once it is on the market (fGMZishaH).
#pragma once

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <array>
#include <functional>

#include "company/own_console.h"
#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

class QLineEdit;
class QMdiSubWindow;
class QPushButton;

namespace hk {

class WindowHost;

// Characters of the release window's name box; the console list has room for that many.
inline constexpr int kConsoleNameMax = 12;

// One box of the design window: a question over two rows, the chosen row behind a coloured bar;
// a click on a row chooses it.
class DesignChoiceBox : public QFrame {
 public:
  DesignChoiceBox(const QString& question, const QString& costHeading, const std::array<QString, 2>& rows,
                  const std::array<QString, 2>& costs, const QColor& bar, QWidget* parent = nullptr);
  int Chosen() const { return chosen_; }
  void Choose(int row);
  QLabel* Row(int row) const { return rows_[static_cast<size_t>(row)]; }
  bool Highlighted(int row) const;
  void OnChosen(std::function<void()> f) { chosen_changed_ = std::move(f); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  std::array<QLabel*, 2> rows_{};
  std::array<QLabel*, 2> costs_{};
  QString barStyle_;
  int chosen_ = 0;
  std::function<void()> chosen_changed_;
};

class ConsoleDesignWindow : public GameDialog {
 public:
  enum Box { kRoomBox = 0, kFormBox = 1, kMediumBox = 2 };
  ConsoleDesignWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
  DesignChoiceBox* ChoiceBox(Box b) const { return boxes_[static_cast<size_t>(b)]; }
  QString CostText() const { return cost_->text(); }
  int64_t Cost() const;
  int Room() const { return boxes_[kRoomBox]->Chosen(); }
  QPushButton* DecideButton() const { return decide_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  void ShowCost();
  void Decide();

  UiPort& ui_;
  std::array<DesignChoiceBox*, 3> boxes_{};
  QLabel* cost_ = nullptr;
  QPushButton* decide_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// ハード開発 of the hardware laboratory after the laboratory window has closed: the design window,
// and the console desk once the design is decided.
void RunConsoleDesignWindow(GameState& gs, UiPort& ui, QWidget* parent);

class ConsoleReleaseWindow : public ButtonsOnly<GameDialog> {
 public:
  ConsoleReleaseWindow(GameState& gs, UiPort& ui, int room, QWidget* parent = nullptr);
  QLineEdit* NameBox() const { return name_; }
  QPushButton* DecideButton() const { return decide_; }

 private:
  void Decide();

  UiPort& ui_;
  int room_;
  QLineEdit* name_ = nullptr;
  QPushButton* decide_ = nullptr;
};

// The release window of the room's finished console; once released the console desk closes and
// the own-console window opens.
void RunConsoleReleaseWindow(GameState& gs, UiPort& ui, int room, QWidget* parent);

// The own console on the market: picture, name, form, medium and the units shipped.
class OwnConsoleView : public QWidget {
 public:
  explicit OwnConsoleView(GameState& gs, QWidget* parent = nullptr);
  void Refresh();
  QString Text(const char* field) const;  // "name", "form", "medium", "units"

 private:
  GameState& gs_;
  QLabel* picture_ = nullptr;
  QLabel* name_ = nullptr;
  QLabel* form_ = nullptr;
  QLabel* medium_ = nullptr;
  QLabel* units_ = nullptr;
  int shownPicture_ = -1;
  QTimer refresh_;
};

// Opens the own-console window, or brings it forward when it is open; its frame.
QMdiSubWindow* ShowOwnConsoleWindow(WindowHost& main);
// The menu item 自社発売のゲーム機: refused with the secretary's line before the release.
void RunOwnConsoleCommand(WindowHost& main);

}  // namespace hk
