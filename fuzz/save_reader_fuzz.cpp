// libFuzzer target: any bytes as a save file, through the head reader of the slot lists and the
// full reader. A file the reader accepts must save again, and that save must read back and save
// to the same bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "persistence/save_file.h"
#include "state/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto gs = std::make_unique<hk::GameState>();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  hk::ReadSaveHeadBytes(bytes);
  if (!hk::ReadSaveBytes(*gs, bytes)) return 0;
  const std::string once = hk::SaveFileBytes(*gs);
  auto again = std::make_unique<hk::GameState>();
  if (!hk::ReadSaveBytes(*again, once) || hk::SaveFileBytes(*again) != once) __builtin_trap();
  return 0;
}
