// The scripted player's tenant floors: once the company is rich it rents a hot spring, a lawyer's
// office and a game school, in that order, each while the funds hold ten times its price; it
// sends the staff to the hot spring when someone is worn out, and has the lawyer negotiate the
// retailer's share every January and the carrier's every July. The game school's graduates are
// answered by the ScriptedPort.
#pragma once

namespace hk {

struct GameState;
class ScriptedPort;

// Runs at the start of a week, between two frames.
void TenantsPolicy(GameState& gs, ScriptedPort& ui);

}  // namespace hk
