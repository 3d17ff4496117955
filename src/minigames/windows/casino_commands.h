// Hooks the card machines to the menu 遊びにいく: ポーカーをやる and ﾌﾞﾗｯｸｼﾞｬｯｸをやる (card change
// is played only at the casino tenant).
#pragma once

namespace hk {
class WindowHost;
void InstallCasinoCommands(WindowHost& main);
}  // namespace hk
