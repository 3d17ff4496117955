// The office scenes about the company: the consumer group's investigation of a buggy title and
// its result, the lawyer's negotiations with the carrier and the retailer, and the mystery lab.
#include <algorithm>
#include <array>
#include <string>

#include "development/office_scenes.h"
#include "ground/money.h"
#include "state/game_state.h"
#include "state/room_states.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"

namespace hk {

namespace {

// Plays the scenes that touch the company as a whole and writes their results into GameState. The
// consumer scenes work on EventTitle, the first starting an investigation and the second drawing
// its outcome. Both lawyer scenes run Negotiate, each with its own Partner texts and its own share
// field. The mystery lab applies the effect numbered by NazoLabResult, and its money changes go
// through MoveMoneyOutsideProfits, while the recall is paid through AddMoney.
constexpr int kConsumerPortrait = 5, kPartnerPortrait = 4;
// A share can fall five times: 1500, 1300, 1100, 900, 700, 500.
constexpr int64_t kShareStep = 200, kShareFloor = 500, kShareStart = 1500;

bool TitleValid(const GameState& gs) { return gs.EventTitle >= 0 && gs.EventTitle < gs.OwnTitleCount; }

void Representative(GameState& gs, UiPort& ui, const std::string& text, bool openNow) {
  ShowConversation(gs, ui, text, "消費者団体", kConsumerPortrait, "消費者団体代表", openNow);
}
void SecretaryQueues(GameState& gs, UiPort& ui, const std::string& text) {
  ShowConversation(gs, ui, text, "秘書", SpeakerSecretary, "秘書", false);
}

// The chance of a lower share, as k of "1 in k"; 0 for none left.
int64_t ShareChance(int64_t share) {
  // The two limits are tested before the shift. At 1500 or more the result 1 makes success
  // certain, and at 500 the result 0 tells Negotiate not to draw at all; the formula alone would
  // give 32 there.
  if (share >= kShareStart) return 1;
  if (share <= kShareFloor) return 0;
  return int64_t{1} << ((kShareStart - share) / kShareStep);  // 1300: 2, 1100: 4, 900: 8, 700: 16
}

// Holds only wording and one flag. The odds and the 200 yen step are the same for both partners,
// so a new partner needs just another table of lines.
struct Partner {
  const char* caption;
  const char* firstMeeting;   // the opening line at 1500
  const char* againMeeting;   // at any lower share
  const char* subject;        // the second opening line
  const char* goingLine;      // the secretary's line before the talk
  const char* failureLine;    // the secretary's line after a refusal
  bool limitLineAt700;        // the carrier adds that 700 → 500 is the last step
};

constexpr Partner kCarrier = {"運送会社社長",
                              "はじめまして、いつも貴社のソフトを運送しております。",
                              "どうもお久し振りです。いつも貴社のソフトを運送しております。",
                              "今日は運送費用についての相談ということですが、そうですね・・・・・・・・・・",
                              "運送会社に取り分の引き下げを求めに行きます。成功するよう努力します。",
                              "交渉失敗です。残念ながら運送会社側の事情もあるようですね・・・残念です。",
                              true};
constexpr Partner kRetailer = {"小売店 店長",
                               "はじめまして、いつも貴社のソフトを販売しております。",
                               "どうもお久し振りです。いつも貴社のソフトを販売しております。",
                               "今日は私達小売店の取り分についての相談ということですが、そうですね・・・・・・・・・・",
                               "小売店に取り分の引き下げを求めに行きます。成功するよう努力します。",
                               "交渉失敗です。残念ながら小売店側の事情もあるようですね・・・残念です。",
                               false};

// The share is a reference to the field in GameState, so the assignment on the last line changes
// the company's real share. Both refusals return before it and leave the share as it was.
void Negotiate(GameState& gs, UiPort& ui, const Partner& p, IntField& share) {
  auto partner = [&](const std::string& text, bool openNow) {
    ShowConversation(gs, ui, text, p.caption, kPartnerPortrait, p.caption, openNow);
  };
  // The talk, the odds and the new amount all use this one reading of the share.
  const int64_t s = share;
  SecretaryQueues(gs, ui, p.goingLine);
  partner(s >= kShareStart ? p.firstMeeting : p.againMeeting, false);
  partner(p.subject, false);
  const int64_t k = ShareChance(s);
  if (k == 0) {
    partner("申し訳ありませんが、もはや限界ですのでこれ以上の引き下げは無理です！", true);
    SecretarySays(gs, ui, "交渉失敗です。残念ながら本当に限界なようです。");
    return;
  }
  // Succeeds only on a draw of 0, which is one chance in k: at a share of 900, one in 8.
  if (gs.run.rng.Draw(k) != 0) {
    partner("申し訳ありませんが、こちらもぎりぎりでやっておりますのでこれ以上は無理ですよ・・・", true);
    SecretarySays(gs, ui, p.failureLine);
    return;
  }
  const std::string lower = std::to_string(s - kShareStep);
  if (s >= kShareStart) partner("いつもお世話になってますので200円引いて一本あたり" + lower + "円にしましょう。", true);
  else if (s == 700 && p.limitLineAt700) {
    // After 700 the share is 500, where ShareChance gives 0, so the carrier's remark about the
    // limit matches what the next talk will do.
    partner("はい、わかりました。200円引いて一本あたり" + lower + "円にしましょう。", false);
    partner("これがもう限界です。これ以上の引き下げは不可能ですよ。", true);
  } else partner("はい、わかりました。200円引いて一本あたり" + lower + "円にしましょう。", true);
  SecretarySays(gs, ui, "交渉成立です！コスト削減になりまして経営も楽になりますよ。");
  share = s - kShareStep;
}

}  // namespace

void ConsumerGroupScene(GameState& gs, UiPort& ui) {
  if (!TitleValid(gs)) return;
  hk::OwnTitle& t = gs.OwnTitle[gs.EventTitle];
  const std::string name = t.name.str();
  // Only starts the count of weeks; the outcome is drawn later by ConsumerResultScene.
  t.investigation = 5;
  SecretaryQueues(gs, ui, "大変です！" + name + "に大変なバグがあったようでゲーム消費者団体で調査が始まったようです。");
  Representative(gs, ui, "こんにちは、消費者団体の代表の者です。貴社の" + name + "に大変なバグがあるという告発を受けまして現在調査をしています。", false);
  Representative(gs, ui, "結果は一ヵ月後に出ますが、最悪の場合すべて自費回収していただきます。", true);
}

void ConsumerResultScene(GameState& gs, UiPort& ui) {
  if (!TitleValid(gs)) return;
  hk::OwnTitle& t = gs.OwnTitle[gs.EventTitle];
  const std::string name = t.name.str();
  SecretarySays(gs, ui, name + "が消費者団体のバグ回収対象になっていましたが、結果がでたようです・・・・・・");
  // Of four equally likely draws, 0 means a recall at full price, 1 and 2 a recall at 1000 yen,
  // and 3 no recall.
  const int64_t r = gs.run.rng.Draw(4);
  if (r == 3) {
    t.recall = 3;
    SecretarySays(gs, ui, "どうやら回収対象にはならなかったようです。安心しましたね！");
    return;
  }
  const bool fullPrice = r == 0;
  const int64_t price = fullPrice ? t.price.get() : 1000;
  // Must be taken before the stock is cleared below. With 9000 sold and 1000 in stock, 10000
  // copies are recalled: at a price of 6800 that costs 68,000,000 yen, at 1000 yen it costs
  // 10,000,000.
  const int64_t copies = t.sold + t.stock;
  Representative(gs, ui, "こんにちは、貴社の" + name + "の調査結果が出ました。", true);
  Representative(gs, ui, "残念ながら重大なバグが認められたため、一本" + std::to_string(price) +
                             (fullPrice ? "円の定価で回収していただきます。" : "円で回収していただきます。"), true);
  t.recall = 2;
  SecretaryQueues(gs, ui, fullPrice ? "なんと定価の回収対象に指定されてしまいました！" : "なんと回収対象に指定されてしまいました！");
  SecretarySays(gs, ui, "売れた本数と在庫本数の合計" + MoneyText(gs, copies) + "本を" + std::to_string(price) + "円で回収することになりました。");
  SecretarySays(gs, ui, MoneyText(gs, price * copies) + "円の費用がかかります・・・");
  // The full cost is charged without comparing it with Money first.
  AddMoney(gs, -price * copies);
  t.stock = 0;
  SecretaryQueues(gs, ui, "げ！大変なことになってしまいましたね・・・");
  SecretarySays(gs, ui, "今後はこういうことが無いように厳重にバグチェックをしよう！");
}

void LawyerCarrierScene(GameState& gs, UiPort& ui) { Negotiate(gs, ui, kCarrier, gs.CarrierShare); }
void LawyerRetailerScene(GameState& gs, UiPort& ui) { Negotiate(gs, ui, kRetailer, gs.RetailerShare); }

void MysteryLabScene(GameState& gs, UiPort& ui) {
  SecretarySays(gs, ui, "ナゾプンテが発揮されました。今回何が起きるかというと・・・・・・・・・・");
  switch (gs.NazoLabResult.get()) {
    case 0:
      // The call takes a change, not a new total, so the present funds are subtracted: 1000
      // becomes 1500 and 500 is passed. The halving below works the same way and passes -500.
      MoveMoneyOutsideProfits(gs, Int(1.5 * static_cast<double>(gs.Money)) - gs.Money);
      SecretarySays(gs, ui, "会社の資金が1.5倍になりました！やりましたね！");
      break;
    case 1:
      MoveMoneyOutsideProfits(gs, Int(static_cast<double>(gs.Money) / 2) - gs.Money);
      SecretarySays(gs, ui, "なんと会社の資金が半分に減ってしまいました・・・参りましたね・・・");
      break;
    case 2:
      gs.ProductionPower = 2 * gs.ProductionPower;
      SecretarySays(gs, ui, "ソフトの生産能力が二倍になりました！やりましたね！");
      break;
    case 3:  // production power never falls to nothing: a shipping needs at least one unit of it
      // A power of 10 becomes 8; a power of 1 would be cut to 0 and is raised back to 1.
      gs.ProductionPower = std::max<int64_t>(1, Int(0.8 * static_cast<double>(gs.ProductionPower)));
      SecretarySays(gs, ui, "なんとソフトの生産能力が20%減ってしまいました・・・参りましたね・・・");
      break;
    case 4: {
      // Kept in a variable because the popularity is overwritten before the spoken line is chosen.
      // A value of 79 goes to 80, while 80 goes to 99.
      const bool below = gs.CompanyPopularity < 80;
      gs.CompanyPopularity = below ? 80 : 99;
      SecretarySays(gs, ui, below ? "ゲーム会社の知名度が80になりました！！やりましたね！" : "ゲーム会社の知名度が99になりました！！やりましたね！");
      break;
    }
    case 5:
    case 6: {
      // Results 5 and 6 share one loop and differ only in the stress they set, 0 or 90. People
      // whose Employed is not 1 keep their stress.
      const bool calm = gs.NazoLabResult == 5;
      for (int64_t i = 0; i < gs.StaffCount && i < static_cast<int64_t>(kStaffSize); ++i)
        if (gs.Staff[i].Employed == 1) gs.Staff[i].Stress = calm ? 0.0 : 90.0;
      SecretarySays(gs, ui, calm ? "社員全員のストレスが 0になりました！" : "社員全員のストレスが90になりました！はやく休息させないと大変です！");
      break;
    }
    case 7: {
      int64_t copies = 0;
      for (int64_t j = 0; j < gs.OwnTitleCount; ++j) {
        hk::OwnTitle& t = gs.OwnTitle[j];
        if (t.state != kTitleOnSale) continue;
        // Each stock is added to the sum before it is cleared. Titles not on sale keep theirs, and
        // with nothing in stock the payment is 0 but both lines are still spoken.
        copies += t.stock;
        t.stock = 0;
      }
      MoveMoneyOutsideProfits(gs, 5000 * copies);
      SecretarySays(gs, ui, "ゲームソフトの在庫が一本5000円で回収されました！");
      SecretarySays(gs, ui, MoneyText(gs, copies) + "本のソフトが" + MoneyText(gs, 5000 * copies) + "円になりました！");
      break;
    }
    // Any other result has no effect beyond the opening line.
    default: break;
  }
}

}  // namespace hk
