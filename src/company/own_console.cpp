// The own console: design, release and the figures the console windows show.
#include "company/own_console.h"

#include <algorithm>
#include <array>

#include "company/tenants.h"
#include "office/desk_rooms.h"
#include "ground/money.h"
#include "ground/random.h"
#include "persistence/ranking_file.h"
#include "ground/typed_text.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "state/room_states.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"

namespace hk {

namespace {

// Takes the own console from design to market. StartConsoleDesign pays for the design and sets up
// a development room; once that room reaches the complete phase, ReleaseOwnConsole adds the
// console to the Hardware table and frees the room. Until then the form and medium are held in the
// room's genre and content fields; the release copies them to OwnHardwareForm and
// OwnHardwareMedium, which later choose the picture. OwnHardwareReleased then blocks a second
// design.
bool IsRoom(int room) { return room == 0 || room == 1; }

// The released console's values, by the medium of its design.
struct OwnConsoleModel {
  int64_t maker;
  // Counted in units of 10,000 consoles, so 10.0 means 100,000 sold.
  double installedBase;
  int64_t appeal, devPoints;
  std::array<Medium, 4> media;
};

Medium Option(const char* name, int64_t capacity, int64_t price) {
  Medium m;
  m.name = name;
  m.capacity = capacity;
  m.price = price;
  return m;
}

// The two media trade off: a cartridge console starts with no installed base but an appeal of 50,
// a CD-ROM console with 100,000 units and an appeal of 36.
OwnConsoleModel ModelFor(ConsoleMedium medium) {
  if (medium == ConsoleMedium::Cartridge)
    return {3, 0.0, 50, 400,
            {Option("64KBカセット", 64, 600), Option("128KBカセット", 128, 1000), Option("256KBカセット", 256, 1500),
             Option("512KB以上カセット", 512, 2000)}};
  return {4, 10.0, 36, 600,
          {Option("20MB CD-ROM", 20, 700), Option("40MB CD-ROM", 40, 1000), Option("60MB CD-ROM", 60, 1300),
           Option("80MB以上 CD-ROM", 80, 1500)}};
}

bool AppendOwnConsole(GameState& gs, ConsoleMedium medium, const std::string& name) {
  const OwnConsoleModel m = ModelFor(medium);
  NewHardware h;
  // The picture, the list and the unit count recognise the own console by this id, not by its name
  // or position.
  h.id = kOwnConsoleId;
  h.name = name;
  h.maker = m.maker;
  h.bits = 64;
  h.licenceFee = 0;
  h.onMarket = 1;
  h.installedBase = m.installedBase;
  h.extraA = 1;
  h.appeal = m.appeal;
  h.devPoints = m.devPoints;
  h.devCost = 0;
  h.extraB = 400'000;
  h.description = "自社で発売したゲーム機。";
  h.growthWeeks = 240;
  h.boomWeeks = 10;
  // The media are added only once the console has its row, so a full table leaves no media behind.
  if (!AddHardware(gs, h)) return false;
  for (const Medium& option : m.media) AddMedium(gs, option.name.str(), option.capacity, option.price);
  // Relies on AddHardware having appended the row and raised the count, which makes the new
  // console the last one.
  gs.Hardware[gs.HardwareCount - 1].licensed = 1;
  return true;
}

void StartRoom(GameState& gs, int room, ConsoleForm form, ConsoleMedium medium) {
  hk::DevRoom& r = gs.DevRoom[room];
  // Clearing comes first so that it cannot undo the values set below.
  ClearRoomWork(gs, room);
  r.genre = static_cast<int64_t>(form);
  r.content = static_cast<int64_t>(medium);
  // The marker may be unset or lie outside the sprite table; only a valid one is moved, to x 162
  // for room 0 or 258 for room 1.
  if (gs.RoomMarkers[room].markerFigure.isSet()) {
    const int64_t marker = gs.RoomMarkers[room].markerFigure;
    if (marker >= 0 && marker < static_cast<int64_t>(kSpriteSize)) gs.Sprite[marker].X = room == 0 ? 162 : 258;
  }
  r.phase = kPhaseBeforeAlpha;
  r.requiredPoints = kConsoleRequiredPoints;
  r.progressPoints = 0.0;
  for (IntField* target : {&r.hwTargetFun, &r.hwTargetOriginality, &r.hwTargetGraphics, &r.hwTargetMusic})
    *target = kConsoleTarget;
  for (IntField* value : {&r.fun, &r.originality, &r.graphics, &r.music}) *value = 0;
  r.animTick = 1;
  r.nearDoneHinted = 0;
  r.techUsed[0] = 0;
  // From this state on ConsoleRoom finds the room, which blocks another design.
  r.state = kConsoleRoomState;
}

}  // namespace

int64_t ConsoleFormCost(ConsoleForm form) { return form == ConsoleForm::Home ? 200'000'000 : 100'000'000; }
int64_t ConsoleMediumCost(ConsoleMedium medium) {
  return medium == ConsoleMedium::Cartridge ? 200'000'000 : 100'000'000;
}
// A home console on CD-ROM costs 200,000,000 + 100,000,000 = 300,000,000 yen.
int64_t ConsoleDesignCost(ConsoleForm form, ConsoleMedium medium) {
  return ConsoleFormCost(form) + ConsoleMediumCost(medium);
}
std::string ConsoleFormName(int64_t form) { return form == 1 ? "携帯型ゲーム機" : "家庭用ゲーム機"; }
std::string ConsoleMediumName(int64_t medium) { return medium == 1 ? "CD-ROM" : "カセット"; }

int ConsoleRoom(const GameState& gs) {
  for (int room = 0; room < 2; ++room)
    if (gs.DevRoom[room].state == kConsoleRoomState) return room;
  return -1;
}
bool OwnConsoleReleased(const GameState& gs) { return gs.OwnHardwareReleased == 1; }

CommandResult ConsoleDesignMayOpen(GameState& gs, UiPort& ui) {
  if (FloorOfTenant(gs, kTenantHardwareLab) < 0) return CommandResult::Refused("no floor holds the hardware laboratory");
  if (OwnConsoleReleased(gs)) return SecretaryRefuses(gs, ui, "ゲーム機は一台しか開発できません。");
  if (ConsoleRoom(gs) >= 0) return SecretaryRefuses(gs, ui, "ゲーム機は現在開発中です。");
  return CommandResult::Done();
}

CommandResult StartConsoleDesign(GameState& gs, UiPort& ui, int room, ConsoleForm form, ConsoleMedium medium) {
  // The opening conditions are tested again here, so the design does not depend on the window
  // having asked. Every refusal comes before the payment and leaves the funds and the room as they
  // were.
  if (CommandResult open = ConsoleDesignMayOpen(gs, ui); !open) return open;
  if (!IsRoom(room)) return CommandResult::Refused("room must be 0 or 1");
  const int64_t cost = ConsoleDesignCost(form, medium);
  if (gs.Money < cost) return SecretaryRefuses(gs, ui, "お金が足りません！");
  if (gs.DevRoom[room].state != kRoomFree) return SecretaryRefuses(gs, ui, "第" + std::to_string(room + 1) + "開発室は使用中です。");
  AddMoney(gs, -cost);
  StartRoom(gs, room, form, medium);
  return CommandResult::Done();
}

CommandResult ReleaseOwnConsole(GameState& gs, UiPort& ui, int room, const std::string& name) {
  if (!IsRoom(room) || gs.DevRoom[room].state != kConsoleRoomState || gs.DevRoom[room].phase != kConsoleCompletePhase)
    return CommandResult::Refused("no finished console in that room");
  hk::DevRoom& r = gs.DevRoom[room];
  // Any stored value other than 1 counts as 0, so both fields hold only 0 or 1 afterwards.
  gs.OwnHardwareForm = r.genre == 1 ? 1 : 0;
  gs.OwnHardwareMedium = r.content == 1 ? 1 : 0;
  const auto medium = static_cast<ConsoleMedium>(gs.OwnHardwareMedium.get());
  // A full table ends the release before the flag or the room changes, so the console stays
  // finished in its room.
  if (!AppendOwnConsole(gs, medium, SanitizeTypedText(name))) return CommandResult::Refused("the console table is full");
  auto& record = gs.run.Arrivals[static_cast<size_t>(Arrival::OwnHardware)];
  // The comparison needs the old record, so it comes before RecordArrival.
  if (BeatsArrival(record, gs.Year, gs.Month, gs.Week)) {
    SecretarySays(gs, ui, "自社ハード発売の到達時間ランキングが更新されました！");
    RecordArrival(gs, ui, Arrival::OwnHardware);
  }
  gs.OwnHardwareReleased = 1;
  // The form and medium have been copied out by now, so the room's work can be cleared.
  ClearRoomWork(gs, room);
  r.state = kRoomFree;
  r.phase = kPhaseBeforeAlpha;
  return CommandResult::Done();
}

CommandResult OwnConsoleWindowMayOpen(GameState& gs, UiPort& ui) {
  if (OwnConsoleReleased(gs)) return CommandResult::Done();
  return SecretaryRefuses(gs, ui, "まだ自社でゲーム機を発売していません。");
}

int ConsolePictureIndex(const GameState& gs, int64_t console) {
  if (console < 0 || console >= static_cast<int64_t>(kHardwareSize)) return 0;
  // Catalogue consoles 0 to 10 use their index as picture; a later row without the own id falls
  // back to picture 0.
  if (gs.Hardware[console].id != kOwnConsoleId) return console <= 10 ? static_cast<int>(console) : 0;
  const int64_t form = gs.OwnHardwareForm == 1 ? 1 : 0, medium = gs.OwnHardwareMedium == 1 ? 1 : 0;
  // A home cartridge console gives 11, a handheld CD-ROM console 11 + 2 + 1 = 14.
  return static_cast<int>(11 + 2 * form + medium);
}

std::vector<ConsoleListRow> ConsoleListRows(const GameState& gs) {
  std::vector<ConsoleListRow> rows;
  const int64_t count = std::min<int64_t>(gs.HardwareCount, static_cast<int64_t>(kHardwareSize));
  for (int64_t i = 0; i < count; ++i) {
    const hk::Hardware& h = gs.Hardware[i];
    if (h.onMarket != 1) continue;
    // The row carries the table index because consoles off the market are skipped, so a position
    // in the list may differ from it.
    rows.push_back({static_cast<int>(i), h.name.str(), h.licensed == 1 ? "有" : "無",
                    std::to_string(Int(h.installedBase)) + "万台",
                    h.id == kOwnConsoleId ? gs.CompanyName.str() : MakerName(h.maker)});
  }
  return rows;
}

std::string OwnConsoleUnitsText(const GameState& gs) {
  int64_t units = 0;
  for (int64_t i = 0; i < std::min<int64_t>(gs.HardwareCount, static_cast<int64_t>(kHardwareSize)); ++i)
    if (gs.Hardware[i].id == kOwnConsoleId) units = Int(10'000 * gs.Hardware[i].installedBase);
  return FormatMoney(units, static_cast<int>(gs.NumberStyle)) + "台";
}

}  // namespace hk
