// Typed names: what the save file could not hold is refused or dropped before it enters the state.
#include <gtest/gtest.h>

#include <memory>

#include "start/new_game.h"
#include "ground/typed_text.h"

namespace hk {
namespace {

TEST(TypedText, AllowedAndCleaned) {
  struct Case { const char* typed; bool allowed; const char* cleaned; };
  const Case cases[] = {
      {"ハルカゼ", true, "ハルカゼ"},
      {"A,B", true, "A,B"},                  // a comma is fine inside a quoted item
      {"   ", true, "   "},                   // spaces only are accepted
      {"ﾊﾙｶｾﾞ", true, "ﾊﾙｶｾﾞ"},              // half-width katakana
      {"ＰＣ－凡人", true, "ＰＣ－凡人"},       // needs the Microsoft table
      {"A\"B", false, "AB"},
      {"A\r\nB", false, "AB"},
      {"タブ\tあり", false, "タブあり"},
      {"café", false, "caf"},
      {"𠮷野家", false, "野家"},
      {"顔😀", false, "顔"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsTypedTextAllowed(c.typed), c.allowed) << c.typed;
    EXPECT_EQ(SanitizeTypedText(c.typed), c.cleaned) << c.typed;
  }
}

TEST(TypedText, CompanyNameIsCleanedOnTheWayIn) {
  auto gs = std::make_unique<GameState>();
  BeginNewGame(*gs, "\"悪\"い\n会社");
  EXPECT_EQ(gs->CompanyName, "悪い会社");
}

}  // namespace
}  // namespace hk
