// Keeps the autosave of the running game: after the frames of a tick it writes AutoSave.PK2
// when a month has begun, says a failure in the status strip and lets the game run on; the
// 設定 menu's 自動保存 item turns it off (kept in the user's settings).
#pragma once

#include <QObject>
#include <string>

#include "persistence/autosave.h"

namespace hk {

class WindowHost;

inline constexpr const char* kAutoSaveSettingKey = "game/autosave";

class AutoSaveKeeper : public QObject {
  Q_OBJECT

 public:
  AutoSaveKeeper(WindowHost& main, std::string dir);
  void SetFolder(std::string dir) { dir_ = std::move(dir); }
  const std::string& Folder() const { return dir_; }
  bool Enabled() const;
  void SetEnabled(bool on);
  // Called after every tick whose frames ran.
  void AfterFrames();

 private:
  WindowHost& main_;
  std::string dir_;
  AutoSaveClock clock_;
  AutoSaveReport report_;
};

// The keeper of the main window over the program's folder, and its menu item.
void InstallAutoSave(WindowHost& main);
AutoSaveKeeper* FindAutoSaveKeeper(WindowHost& main);

}  // namespace hk
