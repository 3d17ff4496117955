// Hooks the card machines to the menu 遊びにいく: ポーカーをやる and ﾌﾞﾗｯｸｼﾞｬｯｸをやる.
// (The casino tenant's button will open card change with RunCardChangeWindow as well.)
#pragma once

namespace hk {
class MainWindow;
void InstallCasinoCommands(MainWindow& main);
}  // namespace hk
