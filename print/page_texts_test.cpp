// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/page_texts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/consequence_class.h"
#include "print/print_test_cases.h"

namespace tolver {
namespace {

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
  const HeaderText fi = HeaderTexts(dc, "12.12.2026", "1.0");
  EXPECT_EQ(fi.date, "Pvm 12.12.2026");
  EXPECT_EQ(fi.identity, "Palkin/pilarin tunnus: P1");
  EXPECT_EQ(fi.author, "Tolver v.1.0   Laskennan suoritti: M. Insinööri");
  dc.OutputLanguage = "englanti";
  const HeaderText en = HeaderTexts(dc, "12.12.2026", "1.0");
  EXPECT_EQ(en.date, "Date 12.12.2026");
  EXPECT_EQ(en.identity, "Beam Id: P1");
  EXPECT_EQ(en.author, "Tolver v.1.0   Structural Engineer: M. Insinööri");
  DesignCase column = test::Column();
  test::Analysed(column);  // the analysis names the member a column
  column.OutputLanguage = "englanti";
  EXPECT_EQ(HeaderTexts(column, "1", "1.0").identity, "Column Id: ");
}

// The report's date comes after its label, as a Finnish date reads.
TEST(PageTexts, ReportHeaderPutsTheLabelBeforeTheDate) {
  DesignCase dc = test::SnowBeam();
  dc.DesignerName = "M. Insinööri";
  const HeaderText fi = ReportHeaderTexts(dc, "13.12.2026", "1.0");
  EXPECT_EQ(fi.date, "Pvm 13.12.2026");
  EXPECT_EQ(fi.author, "Tolver v.1.0   Laskennan suoritti: M. Insinööri");
  dc.OutputLanguage = "englanti";
  const HeaderText en = ReportHeaderTexts(dc, "13.12.2026", "1.0");
  EXPECT_EQ(en.date, "Date 13.12.2026");
  EXPECT_EQ(en.author, "Tolver v.1.0   Structural Engineer: M. Insinööri");
}

// The member window's boxes start with their prompts; the header writes
// its own label once.
TEST(PageTexts, HeaderWritesEachLabelOnce) {
  DesignCase dc = test::SnowBeam();
  dc.MemberId = " Pilarin (palkin) tunnus: KP1 ";
  dc.DesignerName = " Pilarin (palkin) mitoittaja: A. Suunnittelija";
  const HeaderText h = HeaderTexts(dc, "12.12.2026", "1.0");
  EXPECT_EQ(h.identity, "Palkin/pilarin tunnus: KP1");
  EXPECT_EQ(h.author, "Tolver v.1.0   Laskennan suoritti: A. Suunnittelija");
  dc.MemberId = " Pilarin (palkin) tunnus: ";
  EXPECT_EQ(HeaderTexts(dc, "1", "1.0").identity, "Palkin/pilarin tunnus: ");
  EXPECT_EQ(PageNumberText(1, 2, false), "Sivu 1/2");
  EXPECT_EQ(PageNumberText(2, 2, true), "Page 2/2");
}

// The count of mast columns belongs to masts only.
TEST(PageTexts, LoadWidthLinesAndTheMastLine) {
  DesignCase dc = test::SnowBeam();
  EXPECT_EQ(LoadWidthLines(dc),
            (std::vector<std::string>{
                "Kuormitusleveys 1 [m], jolla annetut neliökuormat [kN/m2] on laskennassa kerrottu. "}));
  dc.TributaryWidth = 600;
  dc.OutputLanguage = "englanti";
  EXPECT_EQ(LoadWidthLines(dc),
            (std::vector<std::string>{"Load width 0.6 [m], by which the given loads [kN/m2] have been "
                                      "multiplied in the calculation."}));
  DesignCase mast = test::Member(6000, 3, 40);
  ASSERT_EQ(LoadWidthLines(mast).size(), 2u);
  EXPECT_EQ(LoadWidthLines(mast)[1], "                              Peräkkäisiä mastopilareita  1");
  DesignCase tied = test::Member(6000, 3, 40, 3);
  ASSERT_EQ(tied.SupportType, 5);
  tied.OutputLanguage = "englanti";
  EXPECT_EQ(LoadWidthLines(tied)[1], "Mast columns in the row  3");
  for (int option : {1, 2, 4}) EXPECT_EQ(LoadWidthLines(test::Member(6000, option, 40)).size(), 1u);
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

TEST(PageTexts, ListingOfTheBreakpointsAndPointLoads) {
  DesignCase dc = test::SnowBeam();
  dc.PointLoadCount = 2;
  dc.PointLoads[1] = {1500, 1, 2, 0};
  dc.PointLoads[2] = {2000, 0, 0, 0};  // no load: not listed
  const ListingTable b = BreakpointTable(dc);
  EXPECT_EQ(b.head, (std::vector<std::string>{"g", "q1", "q2", "x"}));
  ASSERT_EQ(b.rows.size(), 2u);
  EXPECT_EQ(b.rows[1], (std::vector<std::string>{"2 Py", "3 Ke", "0 Ke", "6000"}));
  const ListingTable p = PointLoadTable(dc);
  EXPECT_EQ(p.head, (std::vector<std::string>{"G", "Q1", "Q2", "x"}));
  ASSERT_EQ(p.rows.size(), 1u);
  EXPECT_EQ(p.rows[0], (std::vector<std::string>{"1 G", "2 Ke", "0 Ke", "1500"}));
  EXPECT_TRUE(ColumnForceLines(dc).empty());
  EXPECT_EQ(NoTransverseLoadText(dc), "");
  EXPECT_EQ(ListingHeading(dc), "g,q1,q2 [kN/m2]  G,Q1,Q2 [kN]");
  dc.OutputLanguage = "englanti";
  EXPECT_EQ(BreakpointTable(dc).head, (std::vector<std::string>{"d", "i1", "i2", "x"}));
  EXPECT_EQ(BreakpointTable(dc).rows[0], (std::vector<std::string>{"2 Pe", "3 Me", "0 Me", "0"}));
  EXPECT_EQ(ListingHeading(dc), "d,i1,i2 [kN/m2]  G,Q1,Q2 [kN]");
}

// Every variable load that the member carries, with its category; none of
// the loads it does not carry.
TEST(PageTexts, CategoryOfEveryVariableLoad) {
  DesignCase dc = test::Column();
  SetCategory(dc, SlotId::Qk1, "Rakennusten tuulikuormat");
  SetCategory(dc, SlotId::NQ3, "Luokka A:asuintilat");
  test::UniformLoad(dc, 0, 0.5);
  dc.NQ3 = 4;
  EXPECT_EQ(VariableLoadLines(dc),
            (std::vector<std::string>{"q1/Q1: Rakennusten tuulikuormat, Hetkellinen, ψ0=0.6",
                                      "NQ1: Lumikuorma sk<2.75 kN/m2, Keskipitkä, ψ0=0.7",
                                      "NQ3: Luokka A:asuintilat, Keskipitkä, ψ0=0.7"}));
  dc.OutputLanguage = "englanti";
  EXPECT_EQ(VariableLoadLines(dc)[0], "i1/Q1: Wind loads on buildings, Instantaneous, ψ0=0.6");
}

// ψ0 restored from its single-precision copy (after "Statics") is printed as
// 0.7, not 0.699999988079071.
TEST(PageTexts, RestoredCombinationFactorIsPrintedAsTyped) {
  DesignCase dc = test::Column();
  SetCategory(dc, SlotId::NQ3, "Luokka A:asuintilat");
  dc.NQ3 = 4;
  Psiit_turvasta(dc);
  EXPECT_NE(dc.Slot(SlotId::NQ3).Psi0, 0.7);  // the float copy
  EXPECT_EQ(VariableLoadLines(dc).back(), "NQ3: Luokka A:asuintilat, Keskipitkä, ψ0=0.7");
}

TEST(PageTexts, ForcesOfAColumnWithoutTransverseLoads) {
  DesignCase dc = test::Column();
  dc.PointLoads[1] = {1000, 0, 0, 0};
  dc.PointLoadCount = 1;
  dc.LateralSupportCount = 2;
  test::Analysed(dc);
  EXPECT_FALSE(HasTransverseLoad(dc));
  EXPECT_EQ(NoTransverseLoadText(dc), "Ei poikittaista kuormitusta");
  EXPECT_EQ(ColumnForceLines(dc),
            (std::vector<std::string>{"NG1=10  NQ1=5  NQ2=0", "ez1=0", "Konsolikuormat",
                                      "NG2=0  NQ3=0  NQ4=0", "ez2=0",
                                      "L2=0 kons. yläp. et.", "pilarin yläpinnasta",
                                      "Poikittaisia välituentoja 2 kpl"}));
  dc.BucklingLength = 4200;
  EXPECT_EQ(ColumnSchemeTexts(dc),
            (std::vector<std::string>{"  Lcr=4200",
                                      "2 Y-suunnan tukia (esim. seinäorret)  "}));
  dc.OutputLanguage = "englanti";
  EXPECT_EQ(NoTransverseLoadText(dc), "No transverse loads");
  EXPECT_EQ(ColumnForceLines(dc)[2], "Bracket loads");
  EXPECT_EQ(ColumnSchemeTexts(dc),
            (std::vector<std::string>{"  Lcr=4200", "2 lateral supports in the y direction (e.g. wall girts)  "}));
}

struct VerdictCase {
  double u;
  const char* verdict;
  bool english, timber;
  std::vector<std::string> lines;
};

TEST(PageTexts, VerdictInWords) {
  DesignOutcome o;
  o.ran = true;
  o.GoverningCheck = {"kiepahdus", "lateral-torsional buckling"};
  o.deflections.EI = 1;
  o.deflections.largestInst = 8.66;
  o.deflections.largestFin = 11.14;
  const VerdictCase cases[] = {
      {0.894, "ok", false, false, {"Mitoitus: OK, suurin käyttöaste 0.89 (kiepahdus)"}},
      {1.324, "yli", false, false, {"Mitoitus: EI RIITÄ, suurin käyttöaste 1.32 (kiepahdus)"}},
      {0.5, "ok", false, true,
       {"Mitoitus: OK, suurin käyttöaste 0.50 (kiepahdus)", "Taipumat: winst = 8.7 mm, wfin = 11.1 mm"}},
      {1.55, "yli", true, true,
       {"Design: NOT ADEQUATE, maximum utilisation 1.55 (lateral-torsional buckling)",
        "Deflections: winst = 8.7 mm, wfin = 11.1 mm"}},
  };
  for (const VerdictCase& c : cases) {
    DesignCase dc = test::SnowBeam();
    if (c.english) dc.OutputLanguage = "englanti";
    o.GoverningUtilisation = c.u;
    o.CheckVerdict = c.verdict;
    EXPECT_EQ(VerdictLines(o, dc, c.timber), c.lines);
  }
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
