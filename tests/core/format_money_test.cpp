// Amount formatting in both number styles.
#include <gtest/gtest.h>

#include "ground/format_money.h"

namespace hk {

struct MoneyCase {
  int64_t value;
  int style;
  const char* text;
};

TEST(FormatMoney, BothStylesAsTheGameShowsThem) {
  // Style 0 groups by four digits and pads each lower group with zeros, even an empty one, so
  // 100000000 keeps both of its zero groups. Style 1 puts a comma after every three digits. The
  // sign is never counted as a digit.
  const MoneyCase cases[] = {
      {0, 0, "0"},
      {999, 0, "999"},
      {9999, 0, "9999"},
      {10000, 0, "1万0000"},
      {12345, 0, "1万2345"},
      {100000000, 0, "1億0000万0000"},
      {450000000, 0, "4億5000万0000"},
      {1234567890123, 0, "1兆2345億6789万0123"},
      {-12345, 0, "-1万2345"},
      {-100000000, 0, "-1億0000万0000"},
      {-1000, 0, "-1000"},
      {999, 1, "999"},
      {1000, 1, "1,000"},
      {1234567, 1, "1,234,567"},
      {-12345, 1, "-12,345"},
      {-1000, 1, "-1,000"},
      {100000, 1, "100,000"},
      {0, 1, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatMoney(c.value, c.style), c.text) << c.value << " style " << c.style;
}

TEST(FormatMoney, FractionsRoundAndHugeValuesFallBackToDigits) {
  EXPECT_EQ(FormatMoney(12345.5, 0), "1万2346");  // halves go to the even neighbour
  EXPECT_EQ(FormatMoney(12344.5, 1), "12,344");
  EXPECT_EQ(FormatMoney(int64_t{1000000000000000}, 0), "1000000000000000");
  // The magnitude of the smallest value does not fit in int64_t, so plain digits appear even in
  // the comma style.
  EXPECT_EQ(FormatMoney(INT64_MIN, 1), "-9223372036854775808");
}

}  // namespace hk
