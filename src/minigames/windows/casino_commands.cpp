// The menu commands that open the card machines.
#include "minigames/windows/casino_commands.h"

#include "minigames/windows/blackjack_window.h"
#include "minigames/windows/poker_window.h"
#include "widgets/window_host.h"
#include "port/port.h"

namespace hk {

void InstallCasinoCommands(WindowHost& main) {
  main.SetCommand("poker", [&main] { RunPokerWindow(main.State(), main.Port()); });
  main.SetCommand("blackjack", [&main] { RunBlackjackWindow(main.State(), main.Port()); });
}

}  // namespace hk
