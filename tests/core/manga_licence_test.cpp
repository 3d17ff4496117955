// The manga licence: the publisher's scene and its outcomes (declined, agreed, agreed without the
// money), the fee paid once with the plan, and the action-script verbs of the titles.
#include <gtest/gtest.h>

#include <algorithm>

#include "development/manga_licence.h"
#include "development/planning.h"
#include "development/shipping.h"
#include "market_fixture.h"
#include "sequel_fixture.h"
#include "sim/script_verbs.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

using test::NewGame;

std::vector<std::string> Texts(const ScriptedPort& ui, const char* kind) {
  std::vector<std::string> out;
  for (const auto& e : ui.EventsOfKind(kind)) out.push_back(e.text);
  return out;
}

bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST(MangaLicence, CatalogueRowsShowTheRatingWordAndTheFee) {
  auto gs = NewGame();
  ASSERT_EQ(gs->MangaCount, 31);
  for (int m = 0; m < gs->MangaCount; ++m) {
    const MangaListRow r = MangaRowOf(*gs, m);
    EXPECT_EQ(r.title, gs->Manga[m].title.str());
    EXPECT_EQ(r.rating, gs->Manga[m].rating.str());
    EXPECT_EQ(r.fee.substr(r.fee.size() - 3), "円");
  }
}

TEST(MangaLicence, TheOutcomesOfThePublishersScene) {
  const int manga = 3;
  // Declined: the representative's regret; money, room and kind unchanged.
  {
    auto gs = NewGame(11);
    ScriptedPort ui;
    ui.yesNoAnswers = {false};
    const int64_t money = gs->Money;
    const DevRoom room = gs->DevRoom[0];
    const CommandResult r = LicenseManga(*gs, ui, manga);
    EXPECT_FALSE(r);
    EXPECT_EQ(gs->Money, money);
    EXPECT_EQ(gs->DevRoom[0], room);
    EXPECT_EQ(gs->DevKind, 0);
    const auto said = ui.EventsOfKind("conversation");
    ASSERT_EQ(said.size(), 5u);  // four lines of the representative, then the regret
    const std::string p = gs->Manga[manga].publisher.str();
    EXPECT_EQ(said[0].text, "どうもこんにちは" + p + "の担当の者です。");
    EXPECT_EQ(said[0].label, p + "の担当者");
    EXPECT_EQ(said[4].text, "そうですか・・・残念です。");
    EXPECT_EQ(Texts(ui, "yesno"),
              std::vector<std::string>{gs->Manga[manga].title.str() + "の契約金" + MangaRowOf(*gs, manga).fee + "を支払いますか？"});
  }
  // Agreed without the money: the secretary's refusal, the question again, then declined.
  {
    auto gs = NewGame(11);
    ScriptedPort ui;
    gs->Money = gs->Manga[manga].fee - 1;
    ui.yesNoAnswers = {true, true, false};
    EXPECT_FALSE(LicenseManga(*gs, ui, manga));
    EXPECT_EQ(ui.EventsOfKind("yesno").size(), 3u);
    const auto said = Texts(ui, "conversation");
    EXPECT_EQ(std::count(said.begin(), said.end(), "お金が足りません！"), 2);
    EXPECT_EQ(gs->Money, gs->Manga[manga].fee - 1);
  }
  // Agreed with exactly the fee: licensed, nothing charged yet; the fee comes with the plan.
  {
    auto gs = NewGame(11);
    ScriptedPort ui;
    gs->Money = gs->Manga[manga].fee;
    ASSERT_TRUE(LicenseManga(*gs, ui, manga));
    EXPECT_EQ(gs->Money, gs->Manga[manga].fee);
    EXPECT_EQ(gs->DevKind, 2);
    EXPECT_EQ(gs->ChosenManga, manga);
    const auto said = Texts(ui, "conversation");
    EXPECT_TRUE(Has(said, "では是非おもしろいゲームをつくってください。"));
    EXPECT_EQ(said.back(), "許可が下りましたので、さっそく我が社で開発を開始しましょう。");
    gs->ChosenConsole = PlanConsoles(*gs)[0];
    gs->ChosenTier = 0;
    KaihatuCostKeisan(*gs);
    EXPECT_EQ(gs->PlanCost, gs->Hardware[gs->ChosenConsole].devCost + gs->UserTier[0].devCost + gs->Manga[manga].fee);
  }
  // The rule asks until the player declines, however often he agrees without the money.
  {
    auto gs = NewGame(11);
    ScriptedPort ui;
    gs->Money = 0;
    ui.yesNoAnswers.assign(3 * ScriptedPort::kMaxRepeatedYes, true);
    ui.yesNoAnswers.push_back(false);
    EXPECT_FALSE(LicenseManga(*gs, ui, manga));
    EXPECT_EQ(static_cast<int>(ui.EventsOfKind("yesno").size()), 3 * ScriptedPort::kMaxRepeatedYes + 1);
    EXPECT_EQ(Texts(ui, "conversation").back(), "そうですか・・・残念です。");
  }
  // The scripted player, left to its default yes, gives up after its limit of agreements.
  {
    auto gs = NewGame(11);
    ScriptedPort ui;
    gs->Money = 0;
    EXPECT_FALSE(LicenseManga(*gs, ui, manga));
    EXPECT_EQ(static_cast<int>(ui.EventsOfKind("yesno").size()), ScriptedPort::kMaxRepeatedYes + 1);
  }
}

CommandResult RunVerb(GameState& gs, UiPort& ui, const std::string& name, std::vector<std::string> args) {
  for (const ScriptVerb& v : TitleVerbs())
    if (v.name == name) {
      EXPECT_EQ(v.args.size(), args.size());
      return v.run(gs, ui, args);
    }
  ADD_FAILURE() << "no verb " << name;
  return CommandResult::Refused("no verb");
}

TEST(TitleVerbs, SequelMangaAndAdvertiseThroughTheWindowsCommands) {
  auto gs = NewGame(5);
  ScriptedPort ui;
  const std::string console = std::to_string(test::ReadyForSequels(*gs));

  // Rooms are written 1 and 2, as the office names them.
  EXPECT_FALSE(RunVerb(*gs, ui, "sequel", {"1", "0", console, "0"}));  // title 0 is not in the hall of fame
  EXPECT_FALSE(RunVerb(*gs, ui, "sequel", {"1", "4294967297", console, "0"}));  // never wraps to title 1
  EXPECT_FALSE(RunVerb(*gs, ui, "sequel", {"0", "1", console, "0"}));  // no room 0
  EXPECT_EQ(gs->DevRoom[0].state, 0);
  ASSERT_TRUE(RunVerb(*gs, ui, "sequel", {"1", "1", console, "0"}));
  EXPECT_EQ(gs->DevRoom[0].state, 1);
  EXPECT_EQ(gs->DevRoom[0].kind, 1);
  EXPECT_EQ(gs->DevRoom[0].source, 1);
  EXPECT_FALSE(RunVerb(*gs, ui, "sequel", {"2", "1", console, "0"}));  // already under way in room 1
  EXPECT_FALSE(RunVerb(*gs, ui, "sequel", {"1", "1", console, "0"}));  // the room is busy

  const int64_t money = gs->Money;
  ASSERT_TRUE(RunVerb(*gs, ui, "manga", {"2", "7", console, "0"}));
  EXPECT_EQ(gs->DevRoom[1].kind, 2);
  EXPECT_EQ(gs->DevRoom[1].source, 7);
  EXPECT_EQ(money - gs->Money, gs->PlanCost);  // the fee went with the plan, once

  EXPECT_FALSE(RunVerb(*gs, ui, "advertise", {"1", "1"}));  // before alpha
  gs->DevRoom[0].phase = 1;
  ASSERT_TRUE(RunVerb(*gs, ui, "advertise", {"1", "1"}));
  EXPECT_EQ(gs->DevRoom[0].adCount, 1);
  EXPECT_EQ(gs->DevRoom[1].adCount, 0);
}

}  // namespace
}  // namespace hk
