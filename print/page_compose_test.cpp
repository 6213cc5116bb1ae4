// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/page_compose.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>

#include "design/design_run.h"
#include "member/section_codes.h"
#include "print/layout_checks_for_tests.h"
#include "print/page_painter.h"
#include "print/page_texts.h"
#include "print/pdf_text_for_tests.h"
#include "print/print_test_cases.h"

namespace tolver {
namespace {

class PageCompose : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "print_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
  }
  TextMeasure m = QtTextMeasure();
};

// Nothing of the report block is lost: each line, wrapped or not, is there.
void ExpectWholeBlock(const std::vector<Figure>& pages, const std::string& block, const std::string& name) {
  const std::string all = AllText(pages);
  for (const std::string& line : SummaryLines(block)) {
    const std::string squeezed = Squeezed(line);
    if (squeezed.find_first_not_of(' ') == std::string::npos) continue;
    const std::size_t a = squeezed.find_first_not_of(' ');
    const std::size_t b = squeezed.find_last_not_of(' ');
    EXPECT_NE(all.find(squeezed.substr(a, b - a + 1)), std::string::npos) << name << ": " << line;
  }
}

struct Material {
  const char* name;
  double height, width, thickness;
};

constexpr Material kMaterials[] = {
    {"Sahatavarapalkki C24", 0, 50, 0}, {"Liimapuu GL30c", 0, 90, 0}, {"KERTO-S", 0, 45, 0},
    {"IPE", 0, 0, 0},                   {"HEA", 0, 0, 0},             {"HEB", 0, 0, 0},
    {"HEM", 0, 0, 0},                   {"SPU", 200, 100, 6},         {"PPU", 0, 219.1, 8},
};

struct Support {
  int option, masts;
};
constexpr Support kSupports[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {3, 2}};

DesignCase Case(const Support& s, bool column, int points) {
  DesignCase dc = test::Member(5000, s.option, column ? 60 : 0, s.masts, column ? 15 : 0);
  dc.MemberId = "T1";
  SetCategory(dc, SlotId::Qk1, "Lumikuorma sk<2.75 kN/m2");
  SetCategory(dc, SlotId::Qk2, "Rakennusten tuulikuormat");
  SetCategory(dc, SlotId::NQ1, "Luokka E:varastotilat");
  test::UniformLoad(dc, 1.5, 2, 0.6);
  test::PointLoads(dc, points);
  return dc;
}

std::string Name(const Support& s, bool column, int points, const std::string& more) {
  return "support " + std::to_string(s.option) + (s.masts > 1 ? " tied" : "") +
         (column ? " column" : " beam") + ", " + std::to_string(points) + " point loads, " + more;
}

std::vector<Figure> Compose(const DesignCase& dc, const AnalysisResults& r, const DesignOutcome* o,
                            const TextMeasure& m) {
  PrintContent c{&dc, &r, o != nullptr, o ? o->reportBlock : "", o ? o->SectionCode : "", o, "12.12.2026", "1.0"};
  return ComposePrintout(c, m);
}

// The five support types as beams and columns, without and with 20 point
// loads, designed in every material family; "Statics"; English.
TEST_F(PageCompose, NoTextCoversAnotherOrADrawingAndAllStayInsideThePrintableArea) {
  for (const Support& s : kSupports)
    for (bool column : {false, true})
      for (int points : {0, 20}) {
        DesignCase dc = Case(s, column, points);
        const AnalysisResults r = test::Analysed(dc);
        ExpectSoundLayout(Compose(dc, r, nullptr, m), Name(s, column, points, "not designed"));
        for (const Material& mat : kMaterials)
          for (bool english : {false, true}) {
            if (english && mat.name != std::string("Sahatavarapalkki C24") && mat.name != std::string("IPE") &&
                mat.name != std::string("PPU"))
              continue;
            dc.OutputLanguage = english ? "englanti" : "suomi";
            DesignChoices choices;
            choices.Material = mat.name;
            choices.GivenHeight = mat.height;
            choices.Width = mat.width;
            choices.Thickness = mat.thickness;
            const DesignOutcome o = DesignRun(dc, r, choices);
            ASSERT_TRUE(o.ran) << mat.name;
            const std::string name = Name(s, column, points, std::string(mat.name) + (english ? " English" : ""));
            const std::vector<Figure> pages = Compose(dc, r, &o, m);
            ExpectSoundLayout(pages, name);
            ExpectWholeBlock(pages, o.reportBlock, name);
            if (english) {
              EXPECT_EQ(AllText(pages).find_first_of("\xC3"), std::string::npos)  // ä ö Ä Ö
                  << name << ": a Finnish letter in\n" << AllText(pages);
            }
            EXPECT_NE(AllText(pages).find(Squeezed(VerdictLines(o, dc, IsTimberCode(o.SectionCode))[0])),
                      std::string::npos)
                << name;
          }
        dc.OutputLanguage = "suomi";
        SetConsequenceClass(dc, ConsequenceClass::Statics);
        const AnalysisResults statics = test::Analysed(dc);
        ExpectSoundLayout(Compose(dc, statics, nullptr, m), Name(s, column, points, "Statics"));
      }
}

// A long member identity and designer are shortened before the date.
TEST_F(PageCompose, LongHeaderTextsAreShortenedBeforeTheDate) {
  DesignCase dc = test::FixedIpeBeam();
  dc.MemberId = std::string(120, 'X');
  dc.DesignerName = std::string(150, 'Y');
  const AnalysisResults r = test::Analysed(dc);
  const std::vector<Figure> pages = Compose(dc, r, nullptr, m);
  ExpectSoundLayout(pages, "long header");
  EXPECT_NE(AllText(pages).find("XXX… Pvm 12.12.2026"), std::string::npos) << AllText(pages);
}

// The 20th point load has its line, and every breakpoint its line.
TEST_F(PageCompose, EveryLoadOfTheListingIsPrinted) {
  DesignCase dc = test::MastWithPointLoads(20);
  const AnalysisResults r = test::Analysed(dc);
  const std::vector<Figure> pages = Compose(dc, r, nullptr, m);
  const auto holds = [&](const std::string& text) {
    for (const Figure& page : pages)
      for (const TextBox& t : page.texts)
        if (t.text == text) return true;
    return false;
  };
  // The 20th load: Qk1 = 1 + 20/10 = 3 at x = 10·floor(6000·20/21/10) = 5710.
  EXPECT_TRUE(holds("5710"));
  EXPECT_TRUE(holds("3 He"));
  EXPECT_TRUE(holds("NG1=40  NQ1=20  NQ2=0"));
  EXPECT_TRUE(holds("Poikittaisia välituentoja 0 kpl"));
  EXPECT_EQ(pages.size(), 1u);
  ExpectSoundLayout(pages, "mast with 20 point loads");
}

// The moment diagram of a beam fixed at both ends: the support moment is
// printed beside its extreme, above the curves, with its place.
TEST_F(PageCompose, ExtremesOfTheDiagramsWithTheirPlaces) {
  DesignCase dc = test::FixedIpeBeam();
  const AnalysisResults r = test::Analysed(dc);
  const std::vector<Figure> pages = Compose(dc, r, nullptr, m);
  const std::string all = AllText(pages);
  // wd = 20.75 kN/m over 6000 mm: −wd·L²/12 = −62.25 kNm at the supports
  // (the statics of the stations give −62.49), +31.1 near midspan (30.89);
  // V = ±wd·L/2 = ±62.25 kN.
  EXPECT_NE(all.find("min -62.49 kNm (x = "), std::string::npos) << all;
  EXPECT_NE(all.find("max 30.89 kNm (x = 3000 mm)"), std::string::npos) << all;
  EXPECT_NE(all.find("min -62.25 kN (x = 6000 mm)"), std::string::npos) << all;
  EXPECT_NE(all.find("Mitoitusarvojen verhokäyrä (kaikki kuormat)"), std::string::npos);
  EXPECT_NE(all.find("Pysyvät kuormat yksin"), std::string::npos);
}

// The check itself finds a text on a line, a text on a text and a text
// outside the printable area.
Figure TextOnALine() {
  static const TextMeasure m = QtTextMeasure();
  Figure f;
  f.texts.push_back(PlaceText(m, 500, 500, "-62.5"));
  f.Line({400, 510}, {700, 510});
  return f;
}
Figure TextOnAText() {
  static const TextMeasure m = QtTextMeasure();
  Figure f;
  f.texts.push_back(PlaceText(m, 500, 500, "Md murtorajatilassa [kNm]"));
  f.texts.push_back(PlaceText(m, 600, 520, "CC2"));
  return f;
}
Figure TextOutside() {
  static const TextMeasure m = QtTextMeasure();
  Figure f;
  f.texts.push_back(PlaceText(m, 1950, 500, "KA= 0.64"));
  return f;
}

TEST_F(PageCompose, TheLayoutCheckFindsEachFault) {
  EXPECT_NONFATAL_FAILURE(ExpectSoundLayout({TextOnALine()}, "x"), "on a drawing");
  EXPECT_NONFATAL_FAILURE(ExpectSoundLayout({TextOnAText()}, "x"), "' on '");
  EXPECT_NONFATAL_FAILURE(ExpectSoundLayout({TextOutside()}, "x"), "outside");
}

TEST(WrapLine, BreaksAtBlanksAndKeepsValuesWithTheirSigns) {
  TextMeasure m;
  m.width = [](std::string_view t, bool) { return 10.0 * static_cast<double>(t.size()); };
  EXPECT_EQ(WrapLine("short", 100, 100, m), std::vector<std::string>{"short"});
  // 20 characters fit; "KA= 0.64" is not broken after "=".
  EXPECT_EQ(WrapLine("My,Rd = 351.59    KA= 0.64", 200, 200, m),
            (std::vector<std::string>{"My,Rd = 351.59", "    KA= 0.64"}));
  // No blank: broken where the width ends, the rest indented by four blanks.
  EXPECT_EQ(WrapLine("abcdefghijklmnopqrstuvwxyz", 100, 100, m),
            (std::vector<std::string>{"abcdefghij", "    klmnop", "    qrstuv", "    wxyz"}));
  // A run of blanks is one break; the first part may be given its own width.
  EXPECT_EQ(WrapLine("aaaa bbbb    cccc dddd", 100, 150, m),
            (std::vector<std::string>{"aaaa bbbb", "    cccc dddd"}));
  // The columns of a report line (runs of blanks) before the blanks of a
  // formula: the class-4 tube's line keeps its fraction and its KA whole.
  EXPECT_EQ(WrapLine("oltava <= kT*fy           345000 / 3023 + 12000000 / 240285       284    KA= 0.64",
                     500, 700, m),
            (std::vector<std::string>{"oltava <= kT*fy",
                                      "    345000 / 3023 + 12000000 / 240285       284    KA= 0.64"}));
}


// Wrapping measures only a window at the front of what is left: the
// characters measured grow in proportion to the text (a 100 000-character
// line measured every rest of it before, 10⁸ characters and more).
TEST(WrapLine, MeasuresInProportionToTheLength) {
  for (const std::size_t n : {10000u, 100000u}) {
    std::size_t measured = 0;
    TextMeasure m;
    m.width = [&measured](std::string_view t, bool) {
      measured += t.size();
      return 10.0 * static_cast<double>(t.size());
    };
    std::string line;
    while (line.size() < n) line += "sana ";
    const std::vector<std::string> parts = WrapLine(line, 1000, 1000, m);
    EXPECT_GT(parts.size(), n / 100);
    EXPECT_LT(measured, 40 * n) << n;
    std::string joined;
    for (const std::string& part : parts) joined += part.substr(part.rfind("    ", 0) == 0 ? 4 : 0) + " ";
    EXPECT_EQ(joined, line);  // nothing lost or doubled
  }
}

}  // namespace
}  // namespace tolver
