// The cross-review window fGMCrossR (four reviewers revealed like a slot machine), the
// hall-of-fame window fGMCrossRDen, and the sales-milestone window fGMOuri.
#pragma once

#include <array>

#include "development/cross_review.h"
#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

class QLabel;
class QPushButton;
class QTimer;

namespace hk {

class UiPort;

class CrossReviewWindow : public ButtonsOnly<GameDialog> {
 public:
  CrossReviewWindow(GameState& gs, UiPort& ui, int title, QWidget* parent = nullptr);

  QPushButton* CloseButton() { return close_; }
  QString CommentText(int reviewer) const;
  // One 100 ms step. The timer is stopped while the step can open windows.
  void Tick();

 private:
  void ShowReviewers();

  UiPort& ui_;
  ReviewSession session_;
  QTimer* timer_ = nullptr;
  std::array<QLabel*, kReviewers> faces_{}, marks_{}, comments_{};
  QPushButton* close_ = nullptr;
};

class HallOfFameWindow : public ButtonsOnly<QDialog> {
 public:
  explicit HallOfFameWindow(QWidget* parent = nullptr);
  void Tick();

 private:
  QLabel* picture_ = nullptr;
  QTimer* timer_ = nullptr;
};

class SalesMilestoneWindow : public GameDialog {
 public:
  SalesMilestoneWindow(GameState& gs, int title, int level, QWidget* parent = nullptr);
};

// The pictures of these windows; a plain coloured stand-in when a picture is missing.
QPixmap ReviewPicture(const QString& name, QSize size);

void RunCrossReviewWindow(GameState& gs, UiPort& ui, int title);
void RunHallOfFameWindow(GameState& gs);
void RunSalesMilestoneWindow(GameState& gs, UiPort& ui, int title, int level);

}  // namespace hk
