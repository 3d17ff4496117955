// Hooks the card machines to the menu 遊びにいく: ポーカーをやる and ﾌﾞﾗｯｸｼﾞｬｯｸをやる.
// (Card change has no menu item; the casino tenant's button opens it with RunCardChangeWindow.)
#pragma once

namespace hk {
class MainWindow;
void InstallCasinoCommands(MainWindow& main);
}  // namespace hk
