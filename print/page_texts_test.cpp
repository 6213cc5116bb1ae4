#include "print/page_texts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "print/print_test_cases.h"

namespace tolver {
namespace {

bool Holds(const std::vector<PlacedText>& texts, const std::string& text) {
  return std::any_of(texts.begin(), texts.end(), [&](const PlacedText& t) { return t.text == text; });
}

struct FactorCase {
  ConsequenceClass cc;
  bool english;
  std::string line;
};

// Kfi × 1.35 to 4 decimals: 0.9f → 1.215, 1 → 1.35, 1.1f → 1.485.
TEST(PageTexts, FactorLineOfEachConsequenceClass) {
  const FactorCase cases[] = {
      {ConsequenceClass::CC2, false,
       "CC2 Pysyvän kuorman osavarm kerr= 1.15 /0.9/ 1.35  Muuttuvan kuorman osavarm kerr= 1.5"},
      {ConsequenceClass::CC1, false,
       "CC1 Pysyvän kuorman osavarm kerr= 1.035 /0.9/ 1.215  Muuttuvan kuorman osavarm kerr= 1.35"},
      {ConsequenceClass::CC3, false,
       "CC3 Pysyvän kuorman osavarm kerr= 1.265 /0.9/ 1.485  Muuttuvan kuorman osavarm kerr= 1.65"},
      {ConsequenceClass::Statics, false,
       "xxx Pysyvän kuorman osavarm kerr= 1 /1.0/ 1  Muuttuvan kuorman osavarm kerr= 1"},
      {ConsequenceClass::CC2, true, "Load factor of dead load= 1.15  Load factor of imposed load= 1.5"},
  };
  for (const FactorCase& c : cases) {
    DesignCase dc = test::SnowBeam();
    SetConsequenceClass(dc, c.cc);
    if (c.english) dc.OutputLanguage = "englanti";
    EXPECT_EQ(FactorLine(dc), c.line);
  }
}

TEST(PageTexts, HeaderInBothLanguages) {
  DesignCase dc = test::SnowBeam();
  dc.MemberId = "P1";
  dc.DesignerName = "M. Insinööri";
  const std::vector<PlacedText> fi = HeaderTexts(dc, "12-12-2026", "1.0");
  ASSERT_EQ(fi.size(), 3u);
  EXPECT_EQ(fi[0].x, 1570);
  EXPECT_EQ(fi[0].y, 100);
  EXPECT_EQ(fi[0].text, "12-12-2026 Pvm ");
  EXPECT_EQ(fi[1].text, "Palkin/pilarin tunnus: P1");
  EXPECT_EQ(fi[2].y, 150);
  EXPECT_EQ(fi[2].text, "Tolver v.1.0   Laskennan suoritti: M. Insinööri");
  dc.OutputLanguage = "englanti";
  const std::vector<PlacedText> en = HeaderTexts(dc, "12-12-2026", "1.0");
  EXPECT_EQ(en[0].text, "12-12-2026 Date ");
  EXPECT_EQ(en[1].text, "Beam Id: P1");
  EXPECT_EQ(en[2].text, "Structural Engineer: M. Insinööri");
}

TEST(PageTexts, LoadWidthLines) {
  DesignCase dc = test::SnowBeam();
  EXPECT_EQ(LoadWidthLines(dc),
            (std::vector<std::string>{
                "Kuormitusleveys 1 [m], jolla annetut neliökuormat [kN/m2] on laskennassa kerrottu. ",
                "                              Peräkkäisiä mastopilareita  1"}));
  dc.TributaryWidth = 600;
  dc.OutputLanguage = "englanti";
  EXPECT_EQ(LoadWidthLines(dc),
            (std::vector<std::string>{"Load width 0.6 [m], by which the loads [kN/m2] has been "
                                      "multiplied during calculation."}));
}

// Reactions of the snow beam from V at the end stations; station 1 lies
// L/10000 = 0.6 mm from the support: max 6.8 × 2999.4 = 20 395.9 N and
// min 0.9 × 2 × 2999.4 = 5398.9 N at the start; 6.8 × 3000, 1.8 × 3000 at the end.
TEST(PageTexts, ReactionLinesCarryOneValuePerSupportOfABeam) {
  DesignCase beam = test::SnowBeam();
  const AnalysisResults r = test::Analysed(beam);
  EXPECT_EQ(ReactionLines(beam, r),
            (std::vector<std::string>{"Max tukivoimat [kN]  20.396  20.400",
                                      "Min tukivoimat  [kN]  5.399  5.400"}));
  beam.OutputLanguage = "englanti";
  EXPECT_EQ(ReactionLines(beam, r)[0], "Max reactions of beam [kN]  20.396  20.400");
  beam.AnalysisDone = false;
  EXPECT_TRUE(ReactionLines(beam, r).empty());

  DesignCase column = test::Column();
  const AnalysisResults rc = test::Analysed(column);
  EXPECT_TRUE(ReactionLines(column, rc).empty());
}

TEST(PageTexts, ListingOfTheBreakpoints) {
  DesignCase dc = test::SnowBeam();
  dc.MemberKind = "Palkki";
  const std::vector<PlacedText> fi = LoadListing(dc, 260);
  for (const char* text : {"g", "q1", "q2", "x", "2 Py", "3 Ke", "6000", "G", "Q1",
                           "q1: Lumikuorma sk<2.75 kN/m2"})
    EXPECT_TRUE(Holds(fi, text)) << text;
  EXPECT_FALSE(Holds(fi, "Ei poikittaista kuormitusta"));
  EXPECT_FALSE(Holds(fi, "Konsolikuormat"));
  dc.OutputLanguage = "englanti";
  const std::vector<PlacedText> en = LoadListing(dc, 260);
  for (const char* text : {"d", "i1", "i2", "2 Pe", "3 Me", "i1: Snow load sk<2.75 kN/m2"})
    EXPECT_TRUE(Holds(en, text)) << text;
}

TEST(PageTexts, ListingOfAColumnWithoutTransverseLoads) {
  DesignCase dc = test::Column();
  dc.PointLoads[1] = {1000, 0, 0, 0};
  dc.PointLoadCount = 1;
  const AnalysisResults r = test::Analysed(dc);
  EXPECT_FALSE(HasTransverseLoad(dc));
  const std::vector<PlacedText> texts = LoadListing(dc, 260);
  const auto none = std::find_if(texts.begin(), texts.end(), [](const PlacedText& t) {
    return t.text == "Ei poikittaista kuormitusta";
  });
  ASSERT_NE(none, texts.end());
  EXPECT_EQ(none->x, 700);
  for (const char* text : {"NG1=10", "NQ1=5", "NQ2=0", "ez1=0", "Konsolikuormat", "NG2=0",
                           "L2=0 kons. yläp. et.", "pilarin yläpinnasta", "Poikittaisia ",
                           "välituentoja 0 kpl"})
    EXPECT_TRUE(Holds(texts, text)) << text;
  dc.BucklingLength = 4200;
  dc.LateralSupportCount = 2;
  EXPECT_EQ(ColumnSchemeTexts(dc),
            (std::vector<std::string>{"  Lcr=4200  k/k 1000",
                                      "2 Y-suunnan tukia (esim. seinäorret)  "}));
}

TEST(PageTexts, LastReportBlockFollowsTheRuleOfTheBlockBefore) {
  const std::string timberRule(86, '*');
  const std::string steelRule(62, '-');
  const std::string first = "C24 50 x 200\r\n-- Leikkaus --\r\nPY: 1\r\n\r\n" + timberRule + "\r\n\r\n";
  const std::string second = "IPE 200  L= 6000\r\n\r\n******************\r\nKA= 0.5\r\n\r\n" +
                             steelRule + "\r\n\r\n";
  EXPECT_EQ(LastReportBlock(""), "");
  EXPECT_EQ(LastReportBlock(first),
            "C24 50 x 200\r\n-- Leikkaus --\r\nPY: 1\r\n\r\n" + timberRule + "\r\n");
  EXPECT_EQ(LastReportBlock(first + second),
            "IPE 200  L= 6000\r\n\r\n******************\r\nKA= 0.5\r\n\r\n" + steelRule + "\r\n");
}

TEST(PageTexts, SummaryLinesAndSectionPictures) {
  EXPECT_EQ(SummaryLines("C24 50 x 200\r\nPY: x\r\n\r\n***\r\n\r\n"),
            (std::vector<std::string>{"C24 50 x 200", "PY: x", "", "***"}));
  const std::pair<const char*, SectionPicture> pictures[] = {
      {"C18", SectionPicture::SawnTimber}, {"C35", SectionPicture::SawnTimber},
      {"KERTO-Q", SectionPicture::Lvl},    {"GL30h", SectionPicture::Glulam},
      {"IPE", SectionPicture::ISection},   {"UNP", SectionPicture::ISection},
      {"SPU", SectionPicture::RectangularTube}, {"PPU", SectionPicture::CircularTube},
      {"", SectionPicture::None},          {"T24", SectionPicture::None}};
  for (const auto& [code, picture] : pictures) EXPECT_EQ(PictureFor(code), picture) << code;
  EXPECT_EQ(EnglishCategoryName("Lyhytaikainen kuorma (esim. portaiden hyötykuorma)"),
            "Short-term load (e.g. imposed load of stairs)");
  EXPECT_EQ(DurationLetters("Lyhytaikainen", true), "Sh");
  EXPECT_EQ(DurationLetters("Hetkellinen", false), "He");
}

}  // namespace
}  // namespace tolver
