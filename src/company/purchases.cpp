// Purchases: development PCs, the backup device, console licences and technologies.
#include "company/purchases.h"

#include "state/meeting_scene.h"
#include "ground/money.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "state/office_layout.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"
#include "port/port.h"
#include "office/sprites.h"
#include "state/technology_names.h"

namespace hk {

namespace {

// Sells the company its PCs, backup device and technologies, and leads it through licence talks.
// The direct purchases test ownership and funds before any money moves, then record what was
// bought. A licence takes two steps linked by ChosenConsole: BeginLicenceNegotiation checks and
// stores the console, and PlayLicenceNegotiation runs the scenes and reads the outcome from the
// console's licensed flag. No licence fee is taken in these functions.
bool ValidConsole(const GameState& gs, int c) { return c >= 0 && c < gs.HardwareCount && c < static_cast<int>(kHardwareSize); }

// The PC's office sprite shows the PC bought.
void ShowDevMachine(GameState& gs, int machine) {
  // Without a valid sprite the picture is left alone; the purchase itself stands.
  if (!gs.DevMachineSprite.isSet()) return;
  const int64_t s = gs.DevMachineSprite;
  if (!ValidSprite(gs, s)) return;
  const SpritePlacement& at = kDevMachineSpritePlacement;
  // The PC pictures lie side by side in the sheet, so machine 2 is taken two cell steps right of
  // machine 0.
  ShowCell(gs, s, at.x, at.y, at.srcX + kDevMachineCellStep * machine, at.srcY);
}

}  // namespace

CommandResult BuyDevMachine(GameState& gs, UiPort& ui, int machine) {
  if (machine < 0 || machine >= gs.DevMachineCount || machine >= static_cast<int>(kDevMachineSize))
    return CommandResult::Refused("そのパソコンはありません。");
  const hk::DevMachine& m = gs.DevMachine[machine];
  if (machine == gs.CurrentDevMachine) return SecretaryRefuses(gs, ui, m.name.str() + "は現在我が社で使ってますよ。");
  // Only fewer bits are refused; another PC with the same number of bits may be bought. The PC in
  // use has been turned away above with its own message.
  if (m.bits < gs.DevMachine[gs.CurrentDevMachine].bits)
    return SecretaryRefuses(gs, ui, "現在使っているパソコンより低いビット数のパソコンを買うことは出来ません。");
  if (gs.Money < m.price) return SecretaryRefuses(gs, ui, "お金が足りません！");
  AddMoney(gs, -m.price);
  gs.CurrentDevMachine = machine;
  SecretarySays(gs, ui, m.name.str() + "を購入しました。");
  ShowDevMachine(gs, machine);
  return CommandResult::Done();
}

CommandResult BuyBackupDevice(GameState& gs, UiPort& ui) {
  if (gs.BackupDeviceOwned == 1) return SecretaryRefuses(gs, ui, "すでにバックアップ装置は購入していますよ。ご安心下さい。");
  SecretarySays(gs, ui, "突然の事故でもデータが消えないバックアップ装置です。1億円で購入できます。");
  // A no is returned as a refusal, so Done means that the device was bought. The funds are tested
  // only after a yes, so the player hears the offer even when short of money.
  if (!AskYesNo(gs, ui, "1億円でバックアップ装置を購入しますか？")) return CommandResult::Refused("いいえ");
  if (gs.Money < kBackupDevicePrice) return SecretaryRefuses(gs, ui, "お金が足りませんよ。");
  SecretarySays(gs, ui, "これで一安心ですね。");
  gs.BackupDeviceOwned = 1;
  AddMoney(gs, -kBackupDevicePrice);
  return CommandResult::Done();
}

std::vector<int> LicenceConsoles(const GameState& gs) {
  std::vector<int> out;
  // The results are table indices, with gaps where a console is off the market. Licensed consoles
  // stay in the list; BeginLicenceNegotiation turns them away.
  for (int c = 0; ValidConsole(gs, c); ++c)
    if (gs.Hardware[c].onMarket == 1) out.push_back(c);
  return out;
}

std::string LicenceDescription(const GameState& gs, int console) {
  if (!ValidConsole(gs, console)) return "";
  const hk::Hardware& h = gs.Hardware[console];
  return h.description.str() + "ﾗｲｾﾝｽ料は " + FormatMoney(h.licenceFee.get(), static_cast<int>(gs.NumberStyle.get())) +
         "円";
}

CommandResult BeginLicenceNegotiation(GameState& gs, UiPort& ui, int console) {
  if (!ValidConsole(gs, console) || gs.Hardware[console].onMarket != 1)
    return CommandResult::Refused("そのゲーム機は発売されていません。");
  const hk::Hardware& h = gs.Hardware[console];
  if (h.licensed == 1) return SecretaryRefuses(gs, ui, h.name.str() + "のライセンスは既に取得済みです。");
  // A maker number without a name falls back to the company's own name.
  const std::string maker = MakerName(h.maker).empty() ? gs.CompanyName.str() : MakerName(h.maker);
  SecretarySays(gs, ui, maker + "社" + h.name.str() + "のライセンス許可の交渉へ行きます。");
  SecretarySays(gs, ui, "秘書の私もついていきますので取得できるよう努力いたします。他の社員も見送りにきてくれました。");
  // Set only after all checks have passed, so a refused request leaves the earlier choice in
  // place.
  gs.ChosenConsole = console;
  return CommandResult::Done();
}

CommandResult PlayLicenceNegotiation(GameState& gs, UiPort& ui) {
  const int console = gs.ChosenConsole;
  // The index comes from the game state, not from a parameter, so it is checked again before it
  // reaches the scenes and the table.
  if (!ValidConsole(gs, console)) return CommandResult::Refused("そのゲーム機は発売されていません。");
  // MeetingMode is set before each scene to match the one being played: the send-off first, then
  // the talks.
  gs.MeetingMode = kSceneCheering;
  ui.MeetingScene(gs, kSceneCheering, console);
  gs.MeetingMode = kSceneLicence;
  ui.MeetingScene(gs, kSceneLicence, console);
  if (gs.Hardware[console].licensed == 1) return CommandResult::Done();
  return CommandResult::Refused("ライセンス料金を支払いませんでした。");
}

CommandResult NegotiateLicence(GameState& gs, UiPort& ui, int console) {
  // A refusal in the first step ends the call before a scene is played.
  if (CommandResult begun = BeginLicenceNegotiation(gs, ui, console); !begun) return begun;
  return PlayLicenceNegotiation(gs, ui);
}

CommandResult BuyTechnology(GameState& gs, UiPort& ui, int technology) {
  if (technology < 0 || technology >= gs.TechnologyCount || technology >= static_cast<int>(kTechnologySize))
    return CommandResult::Refused("そのテクノロジーはありません。");
  hk::Technology& t = gs.Technology[technology];
  if (t.owned >= 1) return CommandResult::Refused("「" + TechnologyName(gs, technology) + "」テクノロジーは購入済みです。");
  if (gs.Money < t.price) return SecretaryRefuses(gs, ui, "お金が足りません！");
  SecretarySays(gs, ui, "「" + TechnologyName(gs, technology) + "」テクノロジーを購入しました。これを利用してより良いゲームを作りましょう！");
  AddMoney(gs, -t.price);
  // Ownership is tested as at least 1, so the 3 stored here makes a second purchase fail.
  t.owned = 3;
  return CommandResult::Done();
}

}  // namespace hk
