// The autosave in the running program: written when a month begins (not in beginner mode, not
// when turned off), listed first in the load window and loaded from there; a write that fails
// is said once in the status strip, the game runs on and the previous autosave stays whole.
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "gui/window_shot.h"
#include "modal_script.h"
#include "persistence/autosave.h"
#include "persistence/windows/autosave_keeper.h"
#include "persistence/windows/game_load_window.h"
#include "state/game_state.h"
#include "shell/display_clock.h"
#include "widgets/display_services.h"
#include "shell/windows/main_window.h"
#include "shell/windows/new_game_command.h"

namespace hk {
namespace {

using test::ModalScript;

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class AutoSaveWindows : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    dir = S(folder.path());
    gs->run.rng.Seed(5);
    main = std::make_unique<MainWindow>(*gs);
    keeper = FindAutoSaveKeeper(*main);
    ASSERT_NE(keeper, nullptr);
    keeper->SetFolder(dir);
    keeper->SetEnabled(true);
    StartNewGame(*main, "自動保存の会社");
    ASSERT_EQ(gs->TutorialStep, -1);
  }
  void TearDown() override { keeper->SetEnabled(false); }
  // The calendar moves on to the next month as the weekly tick moves it, then a tick ends.
  void NextMonth() {
    gs->Month = gs->Month % 12 + 1;
    gs->Week = 1;
    keeper->AfterFrames();
  }
  std::string AutoSave() const { return AutoSavePath(dir); }

  QTemporaryDir folder;
  std::string dir;
  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  std::unique_ptr<MainWindow> main;
  AutoSaveKeeper* keeper = nullptr;
};

TEST_F(AutoSaveWindows, WrittenWhenAMonthBeginsAndLoadedFromTheFirstRowOfTheLoadWindow) {
  keeper->AfterFrames();
  EXPECT_FALSE(FileExists(AutoSave())) << "not in the month the game began";
  gs->TutorialStep = 2;
  NextMonth();
  EXPECT_FALSE(FileExists(AutoSave())) << "never in beginner mode";
  gs->TutorialStep = -1;
  keeper->SetEnabled(false);
  EXPECT_FALSE(main->Action("autosave")->isChecked());
  NextMonth();
  EXPECT_FALSE(FileExists(AutoSave())) << "turned off";
  keeper->SetEnabled(true);
  gs->Money = 24681357;
  NextMonth();
  ASSERT_TRUE(FileExists(AutoSave()));
  const SaveHead head = ReadSaveHead(AutoSave());
  EXPECT_EQ(head.Month, gs->Month);
  EXPECT_EQ(head.Money, 24681357);

  gs->Money = 1;  // play on, then take the autosave back from the load window
  std::vector<QString> first;
  ModalScript s;
  s.OnWindow("fGMGameLoad", [&first](QWidget* w) {
    auto* load = static_cast<GameLoadWindow*>(w);
    for (auto c : {SlotListView::kCompany, SlotListView::kDate, SlotListView::kMoney}) first.push_back(load->List()->RowText(0, c));
    EXPECT_EQ(load->List()->Selection(), 0);
    test::KeepShot(w, "load_with_autosave");
    ModalScript::Click(load->LoadButton());
  });
  RunLoadCommand(*main, dir);
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  EXPECT_EQ(first, (std::vector<QString>{kAutoSaveRow, QString::fromStdString(SlotRowDate({-1, head})), "2468万1357円"}));
  EXPECT_EQ(gs->Money, 24681357);
  EXPECT_TRUE(gs->run.LoopActive);
}

TEST_F(AutoSaveWindows, AFailedAutosaveIsSaidOnceAndLeavesThePreviousOneWhole) {
  NextMonth();
  const std::string previous = FileBytes(AutoSave());
  ASSERT_FALSE(previous.empty());
  // A folder (not empty, so no clean-up removes it) where the temporary file must go: no write
  // can succeed, even for root.
  std::filesystem::create_directories(AutoSave() + ".tmp/keep");
  gs->Money = 13579;
  NextMonth();
  main->DisplayTick();
  EXPECT_EQ(main->StatusLabelText(), QString(kAutoSaveFailedText));
  EXPECT_TRUE(main->StatusStripVisible());
  EXPECT_EQ(FileBytes(AutoSave()), previous);
  EXPECT_TRUE(gs->run.LoopActive);
  EXPECT_FALSE(main->OnTitleScreen());
  ShowStatus(*gs, "別の知らせ");
  NextMonth();  // failing again is not said again
  EXPECT_EQ(gs->StatusText.str(), "別の知らせ");
  EXPECT_EQ(FileBytes(AutoSave()), previous);
  std::filesystem::remove_all(AutoSave() + ".tmp");
  NextMonth();
  EXPECT_EQ(ReadSaveHead(AutoSave()).Money, 13579);
}

}  // namespace
}  // namespace hk
