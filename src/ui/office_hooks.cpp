// Until the behaviour and desk-work rules arrive, office persons only walk and sit.
// Whoever brings those rules replaces these two definitions.
#include "ui/office_hooks.h"

namespace hk {

void PersonRules(GameState&, UiPort&, int64_t) {}
void StaffWork(GameState&, UiPort&, int64_t) {}

}  // namespace hk
