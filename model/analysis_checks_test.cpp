#include "model/analysis_checks.h"

#include <gtest/gtest.h>

#include "model/consequence_class.h"
#include "model/geometry.h"

namespace tolver {
namespace {

DesignCase ReadyCase() {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, 1);
  return dc;
}

TEST(CheckBeforeAnalysis, ReadyCasePasses) {
  EXPECT_TRUE(CheckBeforeAnalysis(ReadyCase()).empty());
}

TEST(CheckBeforeAnalysis, SameCategoriesAreRefusedOncePerPair) {
  DesignCase dc = ReadyCase();
  SetCategory(dc, SlotId::Qk2, "Rakennusten tuulikuormat");
  SetCategory(dc, SlotId::NQ4, "Luokka E:varastotilat");
  const Messages m = CheckBeforeAnalysis(dc);
  ASSERT_EQ(m.size(), 2u);
  for (const Message& msg : m) {
    EXPECT_EQ(msg.text, "Anna samaan kuormaluokkaan kuuluvat kuormat yhtenä kuormaosuutena!");
    EXPECT_EQ(msg.kind, MessageKind::Refusal);
  }
}

TEST(CheckBeforeAnalysis, WindAndSnowPass) {
  DesignCase dc = ReadyCase();
  SetCategory(dc, SlotId::Qk2, "Lumikuorma sk<2.75 kN/m2");
  EXPECT_FALSE(IsRefused(CheckBeforeAnalysis(dc)));
}

TEST(CheckBeforeAnalysis, BracketAboveTheTopIsRefused) {
  DesignCase dc = ReadyCase();
  dc.BracketX = 6000.5f;
  const Messages m = CheckBeforeAnalysis(dc);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, "Tarkista ulokkeen sijainti!");
  dc.BracketX = 6000;
  EXPECT_TRUE(CheckBeforeAnalysis(dc).empty());
}

TEST(CheckBeforeAnalysis, MemberWithoutLengthIsRefused) {
  DesignCase dc = ReadyCase();
  dc.MemberLength = 0;
  const Messages m = CheckBeforeAnalysis(dc);
  ASSERT_FALSE(m.empty());
  EXPECT_EQ(m.back().text, "Anna pilarin (palkin) pituus ja jako");
  EXPECT_TRUE(IsRefused(m));
}

TEST(CheckBeforeAnalysis, ShortenedBucklingLengthIsOnlyAWarning) {
  DesignCase dc = ReadyCase();
  dc.BucklingLength = 5000;  // below 1.0 x 6000 of pinned ends
  Messages m = CheckBeforeAnalysis(dc);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].kind, MessageKind::Warning);
  EXPECT_EQ(m[0].text, "VAROITUS! Olet pienentänyt tuentakaavion mukaista nurjahduspituutta!");
  ChooseSupportType(dc, 2);
  dc.BucklingLength = 4200;  // the theoretical 0.7 x 6000
  EXPECT_TRUE(CheckBeforeAnalysis(dc).empty());
}

}  // namespace
}  // namespace tolver
