// Display services shared by every window: files beside the program, text conversion,
// dialog placement, dialogs without a close box, and windows kept on top.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <string>

namespace hk {

struct GameState;

// The folder of the executable; pictures, sounds, saves and the ranking file live beside it.
QString ProgramDir();
// A path beside the program: "Graphic/Title.bmp" (backslashes of the old names are accepted).
QString ProgramFile(const QString& relative);
// A picture beside the program; a null pixmap when the file is missing or unreadable.
QPixmap LoadProgramPicture(const QString& relative);

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// The main window, for placing dialogs over it (null before it exists).
QWidget* MainWindowWidget();
void SetMainWindowWidget(QWidget* w);

// Centre a dialog over the main window, or over the screen when the main window is minimised.
void CenterOnMainWindow(QWidget* dialog);
// Take the close command away: the dialog can be left only by its own buttons.
void RemoveCloseItem(QWidget* dialog);
// Above other windows, shown without taking the focus.
void KeepOnTop(QWidget* w);

// A modal dialog of the game: fixed size, no close box, centred over the main window;
// it stops the main clock while it is open and starts it again when it closes.
class GameDialog : public QDialog {
 public:
  GameDialog(GameState& gs, QWidget* parent = nullptr);
  int exec() override;

 protected:
  GameState& gs_;
};

}  // namespace hk
