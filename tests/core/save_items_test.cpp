// The save file's item grammar and its code page: number formats, text items, the tokenizer's
// errors, and the characters that can and cannot be written.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "persistence/save_items.h"
#include "ground/sjis.h"

namespace hk {
namespace {

// Pins down the text form of save items in both directions, from number and text formatting
// through parsing and line splitting to the cp932 bytes underneath. Most checks are tables of
// input and expected result, so a new case is usually one more row. FormatRealItem and
// FormatTextItem produce items, while ParseNumberItem and SplitSaveLine read them back into
// SaveItem values whose kind tells which field counts. The Sjis tests cover the conversion to and
// from UTF-8, and SaveLineSource hands out the lines of a whole file one at a time.
TEST(SaveItems, RealFormatTable) {
  // The rows mark where the notation changes: 999999999999999, with 15 digits, is written plainly,
  // while 1E+15 takes an exponent, and .001 stays plain while 1E-05 does not. A zero before the
  // point is dropped, negative zero loses its sign, and infinity and NaN become 0.
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.5, ".5"},
      {-0.25, "-.25"},
      {1.5, "1.5"},
      {-1.5, "-1.5"},
      {12.0, "12"},
      {-7.0, "-7"},
      {0.0, "0"},
      {-0.0, "0"},
      {1.5e16, "1.5E+16"},
      {1e15, "1E+15"},
      {999999999999999.0, "999999999999999"},
      {-2.5e20, "-2.5E+20"},
      {0.1 + 0.2, ".3"},  // 15 significant digits
      {1.0 / 3.0, ".333333333333333"},
      {123456.789, "123456.789"},
      {0.001, ".001"},
      {1e-5, "1E-05"},
      {std::numeric_limits<double>::infinity(), "0"},
      {std::nan(""), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatRealItem(c.value), c.text) << c.value;
}

TEST(SaveItems, NumberParseTable) {
  using K = SaveItem::Kind;
  // The parser accepts more than the formatter writes, such as "0.5" beside ".5". A point or an
  // exponent makes an item Real even when its value is whole, as in "5.". In refused rows the kind
  // and value are placeholders and are not compared.
  struct Case {
    const char* text;
    bool ok;
    K kind;
    double value;
  } cases[] = {
      {"0", true, K::Whole, 0},
      {"-12", true, K::Whole, -12},
      {"450000000", true, K::Whole, 450000000},
      {"9223372036854775807", true, K::Whole, 9223372036854775807.0},
      {".5", true, K::Real, 0.5},
      {"-.25", true, K::Real, -0.25},
      {"0.5", true, K::Real, 0.5},
      {"1.5E+16", true, K::Real, 1.5e16},
      {"1E-05", true, K::Real, 1e-5},
      {"5.", true, K::Real, 5},
      {"9223372036854775808", false, K::Empty, 0},  // beyond 64 bits
      {"-", false, K::Empty, 0},
      {".", false, K::Empty, 0},
      {"+5", false, K::Empty, 0},
      {" 5", false, K::Empty, 0},
      {"5 ", false, K::Empty, 0},
      {"1E", false, K::Empty, 0},
      {"1E+99999", false, K::Empty, 0},
      {"1E+400", false, K::Empty, 0},  // not finite
      {"inf", false, K::Empty, 0},
      {"nan", false, K::Empty, 0},
      {"0x10", false, K::Empty, 0},
      {"1.2.3", false, K::Empty, 0},
      {"abc", false, K::Empty, 0},
  };
  for (const auto& c : cases) {
    SaveItem item;
    ASSERT_EQ(ParseNumberItem(c.text, item), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(item.kind, c.kind) << c.text;
    // Whole items are compared as doubles. For 9223372036854775807 both sides round to 2^63, so
    // this row shows that the number is accepted as Whole but not that its last digits are exact.
    EXPECT_EQ(c.kind == K::Whole ? static_cast<double>(item.whole) : item.real, c.value) << c.text;
  }
}

// The text must be stable, not the double: 12345.678901234567 is cut to 15 digits as
// 12345.6789012346, which reads back as a slightly different value but formats to the same text
// again.
TEST(SaveItems, FormattedRealsReadBackToTheSameText) {
  for (double v : {0.5, -0.25, 1.5e16, 1.0 / 3.0, 2.0 / 3.0 * 1e20, 1e-7, 12345.678901234567, -9.87654321e-3}) {
    SaveItem item;
    const std::string text = FormatRealItem(v);
    ASSERT_TRUE(ParseNumberItem(text, item)) << text;
    // The formatter writes whole values without a point, 12.0 as "12", and those parse as Whole,
    // so the kind decides which field to read.
    const double back = item.kind == SaveItem::Kind::Whole ? static_cast<double>(item.whole) : item.real;
    EXPECT_EQ(FormatRealItem(back), text);
  }
}

TEST(SaveItems, SplitLineTable) {
  using K = SaveItem::Kind;
  std::vector<SaveItem> items;
  std::string error;

  ASSERT_TRUE(SplitSaveLine("", items, error));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, K::Empty);

  // Five commas separate six empty items. The count is 6 and not 7 although the vector still held
  // one item, so a call replaces the earlier contents.
  ASSERT_TRUE(SplitSaveLine(",,,,,", items, error));
  EXPECT_EQ(items.size(), 6u);

  // The line has five commas but only five items, because the comma inside the quotes belongs to
  // the text.
  ASSERT_TRUE(SplitSaveLine("450000000,\"A,B\",1,4,1", items, error));
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].whole, 450000000);
  EXPECT_EQ(items[1].kind, K::Text);
  EXPECT_EQ(items[1].text, "A,B");
  EXPECT_EQ(items[4].whole, 1);

  // Quotes make the difference between an empty Text and an Empty item, and a comma at the end of
  // the line opens one more Empty item.
  ASSERT_TRUE(SplitSaveLine("\"\",.5,", items, error));
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].kind, K::Text);
  EXPECT_EQ(items[0].text, "");
  EXPECT_EQ(items[1].real, 0.5);
  EXPECT_EQ(items[2].kind, K::Empty);

  // After a closing quote only a comma or the end of the line may follow, not even a space. A
  // doubled quote is no escape, so the last row fails as well.
  for (const char* bad : {"\"open", "\"a\"b", "\"a\" ,1", "1,x", "1,\"", "12a", "1,,\"a\"\"b\""}) {
    EXPECT_FALSE(SplitSaveLine(bad, items, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(SaveItems, TextItemNeverHoldsAQuote) {
  EXPECT_EQ(FormatTextItem("A\"B"), "\"A＂B\"");
  // CR and LF become one space each, hence two spaces here.
  EXPECT_EQ(FormatTextItem("a\r\nb"), "\"a  b\"");
  EXPECT_EQ(FormatTextItem("caf\xC3\xA9"), "\"caf？\"");  // é has no code in cp932
  EXPECT_EQ(FormatTextItem("ＰＣ－凡人"), "\"ＰＣ－凡人\"");
  std::vector<SaveItem> items;
  std::string error;
  // The inner quotes were replaced when the text was formatted, so the comma between them cannot
  // end the item and the line splits in two.
  ASSERT_TRUE(SplitSaveLine(FormatTextItem("x\"y,\"z") + ",1", items, error)) << error;
  EXPECT_EQ(items.size(), 2u);
}

TEST(Sjis, RoundTripsThePcNameAndHalfWidthKana) {
  for (std::string text : {"ＰＣ－凡人", "ﾌｧｲﾙ", "既存のﾌｧｲﾙを上書きしますか ?", "ハルカゼ創業記EX", "～", "A,B"}) {
    std::string bytes, back;
    ASSERT_TRUE(Utf8ToCp932(text, bytes)) << text;
    ASSERT_TRUE(Cp932ToUtf8(bytes, back));
    EXPECT_EQ(back, text);
    EXPECT_TRUE(CanEncodeCp932(text));
  }
  std::string bytes;
  ASSERT_TRUE(Utf8ToCp932("ＰＣ－", bytes));
  // Three characters of two bytes each: 82 6F, 82 62 and 81 7C.
  EXPECT_EQ(bytes, "\x82\x6f\x82\x62\x81\x7c");
}

TEST(Sjis, CharactersThatDoNotComeBackAreRefused) {
  // é and 😀 have no code; 〜 (U+301C) and ¥ are written but read back as other characters.
  for (std::string text : {"caf\xC3\xA9", "\xF0\x9F\x98\x80", "〜", "¥", "\xFF\xFE"}) {
    // U+301C shares the code 81 60 with U+FF5E, which is what comes back, so the round trip fails.
    // The last string is not valid UTF-8 at all.
    EXPECT_FALSE(CanEncodeCp932(text)) << text;
  }
}

TEST(Sjis, BadBytesAreAnErrorNotACrash) {
  std::string out;
  // In turn: a lead byte with nothing after it, a lead byte whose second byte is below 0x40, and
  // the bytes FF, A0 and FD, which cp932 does not assign.
  for (std::string bytes : {std::string("\x81"), std::string("\x81\x20"), std::string("\xFF"),
                            std::string("ok\xA0"), std::string("\xFD\x40")}) {
    EXPECT_FALSE(Cp932ToUtf8(bytes, out));
  }
}

TEST(Sjis, TypedTextKeepsOnlyWhatTheFileCanHold) {
  EXPECT_EQ(CleanTypedText("A\"B"), "AB");
  EXPECT_EQ(CleanTypedText("a\r\n\tb"), "ab");
  EXPECT_EQ(CleanTypedText("caf\xC3\xA9\xF0\x9F\x98\x80"), "caf");
  EXPECT_EQ(CleanTypedText("ＰＣ－凡人 株式会社"), "ＰＣ－凡人 株式会社");
  EXPECT_EQ(CleanTypedText("\xE3\x81"), "");  // cut UTF-8
}

TEST(SaveLineSource, SplitsLinesAndBoundsThem) {
  std::string line, error;
  // A line may end in CR LF or in LF alone, even within one file, and neither byte is part of the
  // line returned.
  SaveLineSource src("a\r\nb\nc\r\n");
  EXPECT_EQ(src.Next(line, error), SaveLineSource::Status::Line);
  EXPECT_EQ(line, "a");
  EXPECT_EQ(src.Next(line, error), SaveLineSource::Status::Line);
  EXPECT_EQ(line, "b");
  EXPECT_EQ(src.Next(line, error), SaveLineSource::Status::Line);
  EXPECT_EQ(line, "c");
  EXPECT_EQ(src.Next(line, error), SaveLineSource::Status::End);

  const std::string huge(4 * 1024 * 1024, '1');
  SaveLineSource big(huge);
  EXPECT_EQ(big.Next(line, error), SaveLineSource::Status::Error);

  // The last line must be ended too: "2" without a line break is an Error, whereas the text above,
  // which closes with CR LF, finishes with End.
  SaveLineSource cut("1\r\n2");
  EXPECT_EQ(cut.Next(line, error), SaveLineSource::Status::Line);
  EXPECT_EQ(cut.Next(line, error), SaveLineSource::Status::Error);

  // The damaged second line does not spoil the first; the error appears when Next reaches the lone
  // lead byte.
  SaveLineSource bad("1\r\n\x81\r\n");
  EXPECT_EQ(bad.Next(line, error), SaveLineSource::Status::Line);
  EXPECT_EQ(bad.Next(line, error), SaveLineSource::Status::Error);
}

}  // namespace
}  // namespace hk
