// The figures of a title in development as the development desks show them, shared with the
// alpha and beta meetings: the four points with their focus weights, bugs, size, popularity,
// console name and picture, genre and content ("-未定-" in grey while open), user tier, the
// progress in points and percent, and the progress bar. Each refresh changes only what changed.
#pragma once

#include <QWidget>
#include <cstdint>
#include <map>
#include <string>

class QLabel;
class QProgressBar;

namespace hk {

struct GameState;

class RoomFiguresPanel : public QWidget {
 public:
  // `withKind`: the first line says what kind of title it is (original, sequel, manga).
  RoomFiguresPanel(const GameState& gs, int room, bool withKind, QWidget* parent = nullptr);

  void Refresh();
  // A figure's text by name: "fun", "capacity", "genre", "progress", "percent", ...
  QString Text(const char* field) const;
  QLabel* Figure(const char* field) const;
  bool Greyed(const char* field) const;  // the genre or content not chosen yet

 private:
  QLabel* AddFigure(const char* name, const QString& caption, int row, int col, int minWidth);

  const GameState& gs_;
  int room_;
  std::map<std::string, QLabel*> figures_;
  QLabel* console_ = nullptr;
  int64_t shownConsole_ = -2;
  QProgressBar* bar_ = nullptr;
};

}  // namespace hk
