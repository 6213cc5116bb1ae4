#include "model/numbers.h"

#include <gtest/gtest.h>

namespace tolver {
namespace {

struct ParseCase {
  const char* text;
  double number;  // ParseNumber
  double plain;   // ParsePlainNumber
};

TEST(Numbers, ParsesTextAsTheBoxesDo) {
  const ParseCase cases[] = {
      {"4500,4", 4500.4, 4500},  {"-4500", -4500, -4500}, {" 12.5 ", 12.5, 12.5},
      {".5", 0.5, 0.5},          {"-.5", -0.5, -0.5},     {"1E-07", 1e-7, 1e-7},
      {"abc", 0, 0},             {"", 0, 0},              {"12abc", 12, 12},
      {"1,2,3", 1.2, 1},         {"-", 0, 0},             {".", 0, 0},
      {"2e", 2, 2},              {"1e999", 0, 0},         {",5", 0.5, 0},
  };
  for (const ParseCase& c : cases) {
    EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.number) << c.text;
    EXPECT_DOUBLE_EQ(ParsePlainNumber(c.text), c.plain) << c.text;
  }
}

TEST(Numbers, RoundToHalvesUpwards) {
  EXPECT_DOUBLE_EQ(RoundTo(1.035, 3), 1.035);
  EXPECT_DOUBLE_EQ(RoundTo(1.2345, 2), 1.23);
  EXPECT_DOUBLE_EQ(RoundTo(2.5, 0), 3);
  EXPECT_DOUBLE_EQ(RoundTo(-2.5, 0), -2);  // Int is the floor
  EXPECT_DOUBLE_EQ(RoundTo(-1.26, 1), -1.3);
}

TEST(Numbers, RoundByMagnitudeChoosesDecimalsBySize) {
  EXPECT_DOUBLE_EQ(RoundByMagnitude(123.456), 123);
  EXPECT_DOUBLE_EQ(RoundByMagnitude(12.345), 12.3);
  EXPECT_DOUBLE_EQ(RoundByMagnitude(1.2345), 1.23);
  EXPECT_DOUBLE_EQ(RoundByMagnitude(0.12345), 0.123);
  EXPECT_DOUBLE_EQ(RoundByMagnitude(-12.345), -12.3);
}

TEST(Numbers, LargerAndSmaller) {
  EXPECT_EQ(Larger(2, 3), 3);
  EXPECT_EQ(Smaller(2, 3), 2);
  EXPECT_EQ(Int(-2.7), -2);
  EXPECT_EQ(Int(0.85 * 6000), 5100);
}

TEST(Numbers, FileNumbersAreShortest) {
  EXPECT_EQ(FormatFileNumber(6000, 15), "6000");
  EXPECT_EQ(FormatFileNumber(1.15, 15), "1.15");
  EXPECT_EQ(FormatFileNumber(0.5, 15), ".5");
  EXPECT_EQ(FormatFileNumber(-0.5, 15), "-.5");
  EXPECT_EQ(FormatFileNumber(1e-7, 15), "1E-07");
  EXPECT_EQ(FormatFileNumber(0.0001, 15), ".0001");
  EXPECT_EQ(FormatFileNumber(0, 15), "0");
  EXPECT_EQ(FormatFileNumber(static_cast<double>(0.67f), 7), ".67");
  EXPECT_EQ(FormatFileNumber(static_cast<double>(0.9f), 15), ".899999976158142");
}

TEST(Numbers, DisplayFormats) {
  EXPECT_EQ(FormatGeneral(0.5), "0.5");
  EXPECT_EQ(FormatGeneral(-0.5), "-0.5");
  EXPECT_EQ(FormatGeneral(static_cast<double>(0.9f), 7), "0.9");
  EXPECT_EQ(FormatFixed(2.5, 2), "2.50");
  EXPECT_EQ(FormatFixed(-0.0001, 2), "0.00");
  EXPECT_EQ(FormatPointDecimals(0.5, 3), ".500");
  EXPECT_EQ(FormatPointDecimals(-0.5, 3), "-.500");
  EXPECT_EQ(FormatPointDecimals(2.5, 3), "2.500");
  EXPECT_EQ(FormatScientific(0.0005), "5.00E-04");
  EXPECT_EQ(FormatScientific(0), "0.00E+00");
}

TEST(Numbers, SignedGeneralFormatKeepsTheSignPlace) {
  EXPECT_EQ(FormatGeneralSigned(1.15), " 1.15");
  EXPECT_EQ(FormatGeneralSigned(0), " 0");
  EXPECT_EQ(FormatGeneralSigned(-2.5), "-2.5");
  EXPECT_EQ(FormatGeneralSigned(0.5), " 0.5");
}

TEST(Numbers, WholePercentage) {
  EXPECT_EQ(FormatPercent(0.853), "85 %");
  EXPECT_EQ(FormatPercent(1.237), "124 %");
  EXPECT_EQ(FormatPercent(0), "0 %");
}

}  // namespace
}  // namespace tolver
