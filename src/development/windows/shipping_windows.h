// The shipping window fGMSyukka (name, price, copies and the profit table of a finished title)
// and the reshipping window fGMSyukkaSai (more copies of a title on sale).
#pragma once

#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace hk {

class UiPort;

// The spinner buttons: held down, an 80 ms timer moves the value faster and faster.
class ProfitTableWindow : public ButtonsOnly<GameDialog> {
 public:
  ProfitTableWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);

  QPushButton* ConfirmButton() { return confirm_; }
  QPushButton* CancelButton() { return cancel_; }
  QPushButton* QuantityDown() { return qtyDown_; }
  QString FigureText(const char* name) const;
  // One tick of the spinner timer.
  void SpinnerTick();

 protected:
  void AddSpinner(int target, QPushButton*& down, QPushButton*& up);
  virtual void Refresh() = 0;
  QLabel* AddFigure(QGridLayout* grid, int row, const QString& label, const char* name);
  void AddCostFigures(QGridLayout* grid);
  void AddPictureAndButtons(QVBoxLayout* col, QGridLayout* grid, int64_t console, const QString& cancelText);

  UiPort& ui_;
  int spinTarget_ = 0, spinDirection_ = 0, spinTicks_ = 0;
  QTimer* spinner_ = nullptr;
  QPushButton* confirm_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* qtyUp_ = nullptr;
  QPushButton* qtyDown_ = nullptr;
  QPushButton* priceUp_ = nullptr;
  QPushButton* priceDown_ = nullptr;
};

class ShippingWindow : public ProfitTableWindow {
 public:
  ShippingWindow(GameState& gs, UiPort& ui, int room, QWidget* parent = nullptr);
  QLineEdit* NameBox() { return name_; }
  int ShippedTitle() const { return title_; }

 private:
  void Refresh() override;
  void Confirm();
  int room_;
  int title_ = -1;
  QLineEdit* name_ = nullptr;
};

class ReshippingWindow : public ProfitTableWindow {
 public:
  ReshippingWindow(GameState& gs, UiPort& ui, int title, QWidget* parent = nullptr);

 private:
  void Refresh() override;
  int title_;
};

// The media window fGMMedia: the console's media with their prices for the room's title; opened
// from shipping, the medium chosen for the size is highlighted.
class MediaWindow : public GameDialog {
 public:
  MediaWindow(GameState& gs, int room, bool fromShipping, QWidget* parent = nullptr);
  QListWidget* List() { return list_; }

 private:
  QListWidget* list_ = nullptr;
};
void RunMediaWindow(GameState& gs, int room, bool fromShipping);

// The shipping window for the room; after a shipping the review and the rest follow.
void RunShippingWindow(GameState& gs, UiPort& ui, int room);
// The reshipping window, when the title may be reshipped this week.
void RunReshippingWindow(GameState& gs, UiPort& ui, int title);

}  // namespace hk
