// Drawing the office for a busy game: all 23 persons present (seated, resting, walking, some
// with balloons), both rooms at work, tenants on the floors. One iteration composes the view
// from the background and the sheet in depth order and presents it, at 1x or doubled.
// Target: under 2 ms per frame at doubled size.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

#include "frame/frame_steps.h"
#include "office/office_signs.h"
#include "start/new_game.h"
#include "office/office_furnish.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"
#include "office/windows/office_view.h"

namespace hk {
namespace {

std::unique_ptr<GameState> BusyOffice() {
  auto gs = std::make_unique<GameState>();
  gs->run.rng.Seed(42);
  BeginNewGame(*gs, "ベンチ");
  FurnishOffice(*gs);
  for (int room = 0; room < 2; ++room) {
    gs->DevRoom[room].state = 1;
    gs->DevRoom[room].requiredPoints = 1000;
    gs->DevRoom[room].progressPoints = 300 + 400 * room;
  }
  gs->FloorTenant[0] = 1;
  gs->FloorTenant[1] = 0;
  gs->FloorTenant[2] = 4;
  gs->BackupDeviceOwned = 1;
  ScriptedPort ui;
  for (int64_t p = 0; p < 23; ++p) EnterAtEntrance(*gs, p);
  for (int64_t p = 0; p < 17; ++p) SendTo(*gs, p, p + 1);
  for (int64_t p = 17; p < 21; ++p) SendTo(*gs, p, 18);
  for (int f = 0; f < 400; ++f) UpdateOfficePersons(*gs, ui);
  SendTo(*gs, 21, 18);
  SendTo(*gs, 3, 18);
  for (int f = 0; f < 10; ++f) UpdateOfficePersons(*gs, ui);
  for (int64_t p : {5, 10, 14}) gs->Character[p].Balloon = 7;
  gs->SelectedCharacter = 8;
  gs->ToolPage = 1;
  UpdateOfficePersons(*gs, ui);
  DevRoomSigns(*gs);
  CalendarPlates(*gs);
  return gs;
}

void DrawOnce(GameState& gs, const OfficeArt& art, QImage& back, QImage& window, bool doubled) {
  ComposeOffice(gs, art, back, 0, 0, kOfficeViewW, kOfficeViewH);
  QPainter p(&window);
  PresentOffice(p, back, kOfficeViewW, kOfficeViewH, doubled);
}

void BM_DrawOffice(benchmark::State& state) {
  const bool doubled = state.range(0) == 2;
  auto gs = BusyOffice();
  const OfficeArt& art = OfficeArt::Get();
  QImage back(932, 560, QImage::Format_RGB32);
  QImage window(doubled ? 932 : 466, doubled ? 560 : 280, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    DrawOnce(*gs, art, back, window, doubled);
    benchmark::DoNotOptimize(window.constBits());
  }
}
BENCHMARK(BM_DrawOffice)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hk

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
