// The save-game slot files: writing the whole game state, reading it back, the head of a file for
// the slot lists, and the slot file names. Errors come back as values; the windows show the
// message boxes with the texts below.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hk {

struct GameState;

inline constexpr int kSlotCount = 100;
inline constexpr const char* kSaveSignature = "ハルカゼ創業記2";
inline constexpr const char* kReadErrorMessage = "ファイルの読み込みエラーが発生しました。";
inline constexpr const char* kReadErrorTitle = "ファイル読み込みエラー";
inline constexpr const char* kWriteErrorMessage = "ファイルを閉じるときにエラーが発生しました。もう一度実行してください。";
inline constexpr const char* kOverwriteQuestion = "既存のﾌｧｲﾙを上書きしますか ?";
inline constexpr const char* kSaveDoneMessage = "保存が無事終了しました。";
inline constexpr const char* kBeginnerCannotSave = "初心者モードではゲームの保存はできません。";

// A file larger than this is not a save of this game.
inline constexpr size_t kMaxSaveFileBytes = 32u * 1024 * 1024;

struct SaveResult {
  bool ok = false;
  std::string detail;  // why it failed, for logs and tests (the player sees the fixed messages)
  explicit operator bool() const { return ok; }
};

// dir + "/GameSave" + n + ".PK2"
std::string SlotFilePath(const std::string& dir, int n);
// True when the slot's file can be opened for reading.
bool SlotFileExists(const std::string& dir, int n);

// The file's bytes for the state (code page 932, CR LF).
std::string SaveFileBytes(const GameState& gs);

// Writes the state to a temporary file beside `path`, flushes it to disk and only then renames it
// over `path`: on any error the previous file is left as it was and the temporary file is removed.
// The save window asks kOverwriteQuestion before (when SlotFileExists) and says kSaveDoneMessage
// only when this succeeded, kWriteErrorMessage otherwise.
SaveResult WriteSaveFile(const GameState& gs, const std::string& path);
// The same for any bytes: a temporary file beside `path`, flushed, then renamed over it.
SaveResult WriteFileAtomically(const std::string& path, const std::string& bytes);

// Reads a whole file into a scratch game (a new game first, so that what the file does not hold
// keeps its new-game value), checks every count and table index, and only on success replaces
// `gs` with it. The program-run values of `gs` stay (its generator has drawn for the new-game
// set-up, as in any load); the title texts come from the file's line 2. On error `gs` is
// untouched. The caller then does the rest of a load: RankingDirty = 1, TutorialStep = -1.
SaveResult ReadSaveFile(GameState& gs, const std::string& path);
SaveResult ReadSaveBytes(GameState& gs, std::string_view bytes);
// A save file's bytes (refused above kMaxSaveFileBytes), for a load that reads them only once.
SaveResult ReadSaveFileBytes(const std::string& path, std::string& bytes);

// Lines 2 and 3 of a file, for the slot lists. On error the fields read so far are filled and
// the rest stay empty and 0.
struct SaveHead {
  SaveResult result;
  std::string Version, TitleText, CompanyName;
  int64_t Money = 0, Year = 0, Month = 0, Week = 0;
};
SaveHead ReadSaveHead(const std::string& path);
SaveHead ReadSaveHeadBytes(std::string_view bytes);

}  // namespace hk
