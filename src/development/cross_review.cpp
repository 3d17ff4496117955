// The cross review: scores by the title's qualities, comments by score band, the timeline.
#include "development/cross_review.h"

#include <algorithm>
#include <vector>

#include "ground/random.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "port/port.h"
#include "ground/format_money.h"

namespace hk {

namespace {

// Scores a shipped title in a magazine review and plays the result out tick by tick. ReviewBase
// turns the title's qualities into one number, the band table turns that into a random score per
// reviewer, and the score selects the comment list and the mark. ReviewStep drives the session: it
// reveals the four reviewers in turn and, at the final tick, hands over to the summary, which
// decides on the hall of fame. The session holds what the window shows, while the hall-of-fame
// flag and count are kept in the game state.
struct ScoreBand {
  double below;  // upper bound of the base
  int lo, hi;    // draw without a strong multiplier
  int hitLo, hitHi;  // drawn again when the multiplier is 2 or more (0: not drawn again)
};
// Must stay sorted by upper bound, because the lookup takes the first band whose bound lies above
// the base. A base of exactly 130 therefore belongs to the second band. The huge last bound
// catches all ordinary values from 800 up.
constexpr std::array<ScoreBand, 9> kScoreBands = {{
    {130, 1, 3, 0, 0},
    {200, 2, 4, 0, 0},
    {250, 3, 5, 0, 0},
    {300, 4, 6, 0, 0},
    {350, 5, 7, 0, 0},
    {400, 6, 8, 0, 0},
    {450, 7, 8, 7, 9},
    {800, 8, 9, 7, 9},
    {1e300, 8, 10, 7, 10},
}};

// Pieces of a comment: plain text, or G (genre), X (content), N (company).
using Comment = std::vector<const char*>;
// These three are recognised by address, not by text. A comment has to name the constant itself; a
// literal with the same characters would not be a reliable match and could be printed as it is.
constexpr const char* G = "\x01G";
constexpr const char* X = "\x01X";
constexpr const char* N = "\x01N";

const std::vector<Comment> kWorst = {
    {"いままでレビューをやってきたが、このゲームはさいあくだ。つくったひとにはわるいが、これはかわないほうがいいだろう。"},
    {"さいあくなゲームだ。", G, "ものの", X, "だが、まったく良さをだしていない。これはじぶんではかわないな。"},
    {"少ししかやらなかったが、じつにつまらないゲームだ。仕事じゃなかったらやっていなかっただろう。グラフィックも最悪。"},
    {"このゲームを作った開発者はすごいと思う。クソゲーという言葉は嫌いだが、このゲームにはぴったりと当てはまってしまう。"},
    {"パッケージを見てやめようかと思ったが、仕事なのでやってみた。感想は無い。"},
    {"ゲームコンテストというものをご存知だろうか？このゲームはクソゲーム賞に選ばれるかもしれないぞ！。"},
    {"ついに今世紀最大にして最悪のゲームが誕生した。これはある意味おすすめ・・・一緒に買えば他のゲームが楽しめるぞ！"},
    {"がっかりだ。", G, "なのにまったく特性を生かしていない。さらに操作性が悪く説明書を読もうとしたが、説明書もめちゃくちゃ。これでは売れない。"},
    {"おもしろい、悪い意味で。ここは一から出直してもういちどゲーム制作について考えてみよう。"},
};
const std::vector<Comment> kPoor = {
    {"とりあえず作っているとは思うけど、いまどきのゲーム好きがこんなゲームをやろうとは思わないだろう。"},
    {"いちおう形にはなっているが、システムがシンプルすぎてあきてしまう。もうすこしこってつくってもよかっただろう。"},
    {"システムはグラフィックなどはなかなかだが、ゲームバランスが悪すぎる。超上級者しかできないのでそこをなんとかしてほしいな。"},
    {"ゲームの内容が", X, "で主人公が総理大臣とはメチャクチャ。操作性も悪く全面的に作り直すしかない。"},
    {"キラリと光るものがあるが、まぶしすぎてまわりが見えない。つまりバランスが悪いのだ。基本は良いだけにオシイ！"},
    {"この会社は技術の蓄積がたりないのかもしれない、製作者の意図がつたわっていない。"},
    {"バグがある。ゲームとしては致命的だ。あとゲームバランスもめちゃくちゃである。ただ音楽はわたしの好みだな。"},
    {"なかなかおもしろいと思うが、買おうとは思わない。", X, "の良さをもう少し研究してみる必要がありそう。次回作に期待。"},
};
const std::vector<Comment> kFair = {
    {"とりあえず作っているとは思うけど、いまどきのゲーム好きがこんなゲームをやろうとは思わないだろう。"},
    {G, "で", X, "とは正解。じつに題材とマッチしたゲームになっているが、ちょっとゲームが簡単すぎる。"},
    {"とっつきやすいゲーム内容は合格。しかしシンプルゆえにすぐに飽きてしまうのだ。対戦要素などをくわえるといいと思う。"},
    {"よくまとまっているものの、それ以上といったものが足りない。少し独創性を高めてはどうだろうか。"},
    {"私はこのゲームは好きだ。なぜポイントが低いかというとグラフィックがまずい・・・ゲーム自体はおもしろくてマル。"},
    {"製作者の自己満足で終わっているように見える。ユーザーに受け入れられるようにしてほしい。しかし悪くは無い。"},
    {"あいかわらず面白い。が、ちょっと相変わらずすぎである。同じようなものばかりだと飽きてしまう。"},
    {"超一流ソフトに引けを取らない力作。もっとわかりやすくしてみると良いかも。"},
    {"このタイプのゲームにはめずらしく、グラフィックに力を入れている感じ。ゲームシステムもグー。"},
    {X, "はわたしの趣味だから、このゲームは楽しみにしていた。全体的にまとまりも良くてたのしめた。あとはさらなる一歩を期待。"},
    {"昔からよくあるタイプのゲームだけど、それ以上の進化が無い。", G, "というジャンルは内容によってずいぶん左右されるから、作りをしっかりしないとつまらなくなってしまう。"},
};
const std::vector<Comment> kGood = {
    {"この種類のゲームは私もよくやる。ただ、初心者にはとっつきにくいので、ちょっとしたアドバイスなどをだすとよい。"},
    {G, "で", X, "とは正解。ゲームバランスもほどよく、万人うけすると思う。もうすこしシステムがわかりやすいとなおよい。"},
    {"おもしろい。この種のゲームとしてはかなりつくりこまれていて、やりがいがある。グラフィックもかっこいい！"},
    {"全体的によくまとまっていると思う。ただ独創性がいまひとつ足りないのが残念だ。"},
    {"これは面白い。", G, "は私の好きなジャンルだが、みんなも好きになるんじゃないかな？"},
    {"内容が", X, "でここまで笑えるとは思わなかった。この方向で進んでほしい。"},
    {"主人公の感情の動きには思わず共感。音楽も壮大でゲーム世界に引きづりこまれる。インターフェイスはもうすこし考えて欲しかった。"},
    {"とてもオーソドックスな", G, "だが、ここまでおもしろくするとは・・・意外なストーリーもここちよかったぞ。更なる完成度アップに期待だ。"},
    {"とても攻略性のあるゲームシステムだ。シナリオも作りこまれていて好感がもてる。操作性の向上は今後の課題。"},
};
const std::vector<Comment> kGreat = {
    {"すばらしいゲームだ！大ヒット間違いなしだ！これなら私も自腹で買ってもいいと思っている。"},
    {"基本はありがち。しかし演出がすばらしく、この種のゲームとしては類を見ない出来になっている。殿堂入りは確定か・・・？"},
    {"どちらかというと１人用のゲームだが、対戦とはおもしろい。しかもそれが功を奏しており面白さ倍増！"},
    {"長いことゲーム記者をやっていたが、このようにすばらしいゲームを発売前にプレイできて感激だ！"},
    {"この記事を書きながらもプレイしている。それほど楽しいゲームだ！さすが", N, "！底力がある。"},
    {N, "は天才だ！おそらく社長がすばらしいと思われる。今後もこのようなゲームを望みます！"},
    {"だまされたと思って買ってみてください。ゲームをやりすぎちゃって会社をクビなっても知らないぞ！？"},
    {N, "は世界に誇れるゲーム会社だ！この時代に生まれて本当によかった。"},
};
const std::vector<Comment> kBest = {
    {"コングラチュレイション。わたしは長くクロスレビューの記事を書いているが、いまほど感動した瞬間はない。"},
    {"明日はわたしの結婚式だが、それをキャンセルしてでもやりたいゲームだ！"},
    {"感動した！もはやゲームと呼ぶには失礼なほどすばらしいエンターテイメントである。"},
    {"出るべくして出たといえるゲーム。", N, "の集大成ともいえる作品である。ここに書くことは無い、とにかくみんな買ってみよう！"},
    {"微笑がこぼれながらこの原稿を書いている。ここまで作るのは相当の努力があったと思う。すべてが見事に調和をしているね。"},
};

// The bands meet BandMark's up to 8; there 9 and 10 part, as 9 has comments of its own but no mark
// of its own.
const std::vector<Comment>& CommentsFor(int score) {
  if (score <= 2) return kWorst;
  if (score <= 4) return kPoor;
  if (score <= 6) return kFair;
  if (score <= 8) return kGood;
  if (score == 9) return kGreat;
  return kBest;
}

std::string FilledComment(const GameState& gs, const Comment& c, int title) {
  const hk::OwnTitle& t = gs.OwnTitle[title];
  std::string out;
  // Joins the pieces in order, replacing markers by names from the game state. A genre or content
  // outside its table is clamped, so -1 reads as entry 0 and the sentence has no gap.
  for (const char* piece : c) {
    if (piece == G) out += gs.Genre[std::clamp<int64_t>(t.genre, 0, kGenreSize - 1)].name.str();
    else if (piece == X) out += gs.Content[std::clamp<int64_t>(t.content, 0, kContentSize - 1)].name.str();
    else if (piece == N) out += gs.CompanyName.str();
    else out += piece;
  }
  return out;
}

// Both ends are included: 7 and 9 give Draw(3) + 7, which is 7, 8 or 9.
int DrawRange(Rng& rng, int lo, int hi) { return static_cast<int>(rng.Draw(hi - lo + 1)) + lo; }

void SummaryLine(GameState& gs, UiPort& ui, const std::string& text) {
  ShowConversation(gs, ui, text, "秘書", SpeakerSecretary, "", true);
}

void ScoreReviewer(GameState& gs, ReviewSession& s, int k) {
  const double base = ReviewBase(gs, s.title);
  // The base is the same for all four reviewers, so their scores differ by the draw alone. The
  // score is drawn before the comment, which needs it to find its band.
  const int score = std::min(ReviewScore(gs.run.rng, base, gs.OwnTitle[s.title].hitFactor), 10);
  s.scores[k] = score;
  s.faces[k] = score;
  s.comments[k] = ReviewComment(gs, score, s.title);
  // A 9 gives mark 0, so the plain mark that ReviewStep showed ten ticks earlier is left in place.
  if (const int mark = BandMark(score); mark > 0) s.marks[k] = mark;
}

}  // namespace

double ReviewBase(const GameState& gs, int title) {
  const hk::OwnTitle& t = gs.OwnTitle[title];
  const double points = static_cast<double>(t.fun + t.originality + t.graphics + t.music);
  const int64_t appeal = gs.Content[std::clamp<int64_t>(t.content, 0, kContentSize - 1)].appeal;
  // Appeal shifts the result around a neutral value of 3, where the factor is 1. For example, 220
  // points with hit factor 1 and appeal 3 give 220, a band with scores of 3 to 5; appeal 8 makes
  // it 330 and scores of 5 to 7.
  return points * t.hitFactor * (static_cast<double>(appeal) / 10 + 0.7);
}

int ReviewScore(Rng& rng, double base, double hitFactor) {
  for (const ScoreBand& b : kScoreBands) {
    if (base >= b.below) continue;
    int score = DrawRange(rng, b.lo, b.hi);
    // The second draw replaces the first and does not add to it, so it can also end lower: a base
    // of 500 gives 8 or 9, but with a hit factor of 2 the range becomes 7 to 9. Both draws are
    // made in that case.
    if (b.hitHi > 0 && hitFactor >= 2) score = DrawRange(rng, b.hitLo, b.hitHi);
    return std::min(score, 10);
  }
  return 10;
}

int BandMark(int score) {
  if (score <= 2) return 1;
  if (score <= 4) return 2;
  if (score <= 6) return 3;
  if (score <= 8) return 4;
  return score == 10 ? 5 : 0;
}

std::string ReviewComment(GameState& gs, int score, int title) {
  const auto& band = CommentsFor(score);
  return FilledComment(gs, band[static_cast<size_t>(gs.run.rng.Draw(static_cast<int64_t>(band.size())))], title);
}

// Builds the texts without drawing, so sizing the panels does not disturb the game's random
// sequence.
std::vector<std::string> EveryReviewComment(const GameState& gs, int title) {
  std::vector<std::string> out;
  for (const auto* band : {&kWorst, &kPoor, &kFair, &kGood, &kGreat, &kBest})
    for (const Comment& c : *band) out.push_back(FilledComment(gs, c, title));
  return out;
}

ReviewSession StartReview(GameState& gs, int title) {
  ReviewSession s;
  s.title = title;
  // The default of 0 would already show the plain mark, hence the explicit -1 for hidden.
  s.marks.fill(-1);
  gs.ReviewHallOfFame = 0;
  return s;
}

void ReviewStep(GameState& gs, UiPort& ui, ReviewSession& s) {
  const int t = s.tick;
  if (t > kReviewTotalTick) return;
  // Ticks 10, 30, 50 and 70 show the plain mark of reviewers 0 to 3, since 70 / 20 is 3 in whole
  // numbers.
  if (t % 20 == 10 && t <= 70) s.marks[t / 20] = 0;
  // Ticks 20, 40, 60 and 80 settle one reviewer each. The turn counts those settled, so the
  // reviewer just scored is turn - 1.
  if (t % 20 == 0 && t >= 20 && t <= 80) {
    s.turn = t / 20;
    ScoreReviewer(gs, s, s.turn - 1);
  }
  s.tick = t + 1;
  // Starts at the turn, so settled faces keep their score while the rest go on rolling through 1
  // to 10. From tick 80 the turn is 4 and nothing rolls any more.
  for (int k = s.turn; k < kReviewers; ++k) s.faces[k] = static_cast<int>(gs.run.rng.Draw(10)) + 1;
  if (t == kReviewTotalTick) AnnounceReviewTotal(gs, ui, s);
}

void AnnounceReviewTotal(GameState& gs, UiPort& ui, ReviewSession& s) {
  const int total = s.Total();
  const hk::OwnTitle& t = gs.OwnTitle[s.title];
  // Four scores of 8 are just enough for the 32 needed; a total of 31 falls into the next group.
  if (total >= kHallOfFameScore) {
    SummaryLine(gs, ui, "合計点数が" + NumberText(total) + "点でファミリオン通信の殿堂入りをはたしました！これは大ヒット間違い無しですね。");
    gs.ReviewHallOfFame = 1;
    EnterHallOfFame(gs);  // counted as the celebration opens, once whatever the window does
    ui.HallOfFameWindow(gs, s.title);
    SummaryLine(gs, ui, "殿堂入りを果たしましたので、このゲームの続編が開発可能になりました。");
  } else if (total >= 24) {
    SummaryLine(gs, ui, "合計点数が" + NumberText(total) + "点でした。なかなかな点数ですね、わりと売れるとおもいます。");
  } else if (total >= 12) {
    SummaryLine(gs, ui, "合計点数が" + NumberText(total) + "点でした。ちょっと低いですが、次のゲームは頑張って作りましょう！");
  } else {
    SummaryLine(gs, ui, "合計点数が" + NumberText(total) + "点でした・・・ま、まあ雑誌の評価ですから市場で受け入れられるかもしれません。。。");
  }
  // Kind 1 is a sequel. This line comes in addition to the total's own message when the title
  // misses the hall of fame.
  if (t.kind == 1 && total < kHallOfFameScore)
    SummaryLine(gs, ui, "殿堂入りしませんでしたので、「" + t.seriesName + "」シリーズの続編は開発できなくなりました。");
  // Set last, once the summary and any celebration have been called, so the close button stays
  // disabled until then.
  s.closeEnabled = true;
}

ReviewSession RunWholeReview(GameState& gs, UiPort& ui, int title) {
  // Makes 91 steps, ticks 0 to 90. The last one announces the total, so the returned session is
  // complete and closable.
  ReviewSession s = StartReview(gs, title);
  while (s.tick <= kReviewTotalTick) ReviewStep(gs, ui, s);
  return s;
}

void EnterHallOfFame(GameState& gs) { gs.HallOfFameCount += 1; }

// The caller keeps the counter between ticks. Starting from 0, picture 1 comes at the fourth call
// and picture 2 at the sixth. The reset is followed by the increment, so later rounds run from 1
// to 5: picture 1 stays for two ticks and picture 2 for three.
int HallOfFameTick(int& counter) {
  int picture = 0;
  if (counter == 3) picture = 1;
  if (counter >= 5) {
    picture = 2;
    counter = 0;
  }
  counter += 1;
  return picture;
}

}  // namespace hk
