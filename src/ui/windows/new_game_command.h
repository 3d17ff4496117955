// The menu command 新しいゲーム: asks for the company and starts a new game in place of any running one.
#pragma once

namespace hk {
class MainWindow;
void RunNewGameCommand(MainWindow& main);
}  // namespace hk
