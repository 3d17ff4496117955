// An amount of money as the windows show it.
#include "widgets/yen_text.h"

#include "state/game_state.h"
#include "ground/format_money.h"
#include "widgets/display_services.h"

namespace hk {

QString YenText(const GameState& gs, int64_t amount) {
  return Q(MoneyText(gs, amount) + "円");
}

QString MoneyQText(const GameState& gs, int64_t amount) { return Q(MoneyText(gs, amount)); }

}  // namespace hk
