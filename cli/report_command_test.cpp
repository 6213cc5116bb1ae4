// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include <QDate>

#include "cli/app.h"
#include "io/project_file.h"
#include "model/consequence_class.h"
#include "print/pdf_text_for_tests.h"
#include "print/print_test_cases.h"

namespace tolver::cli {
namespace {

namespace fs = std::filesystem;

int Cli(std::vector<std::string> args, std::string* err = nullptr) {
  args.insert(args.begin(), "tolver-cli");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, errors;
  const int status = RunCli(static_cast<int>(argv.size()), argv.data(), out, errors);
  if (err) *err = errors.str();
  return status;
}

// The PDF's text as one line: the lines of a wrapped sentence joined.
std::string Flat(const fs::path& pdf) { return FlatPdfText(pdf.string()); }

// "Sivu 1/N" … "Sivu N/N" all printed; N.
int PageCount(const std::string& text, const std::string& word) {
  const std::size_t at = text.find(word + " 1/");
  if (at == std::string::npos) return 0;
  const int n = std::atoi(text.c_str() + at + word.size() + 3);
  for (int i = 1; i <= n; ++i)
    if (text.find(word + " " + std::to_string(i) + "/" + std::to_string(n)) == std::string::npos) return 0;
  return n;
}

class ReportCommand : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() /
                 ("tolver-report-test-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path Write(const DesignCase& dc, const std::string& name) {
    const fs::path tvr = dir / (name + ".TVR");
    EXPECT_TRUE(WriteProjectFile(tvr.string(), dc).ok);
    return tvr;
  }
};

// The 6000 mm snow beam (gk 2, qk1 3 kN/m, pinned) in GL30c 115 x 405:
// wd = 1.15·2 + 1.5·3 = 6.8 kN/m, Md = 6.8·6²/8 = 30.6 kNm at x = 3000 mm,
// pattern 1 (qk1 leading, G unfavourable) of the medium-term class.
TEST_F(ReportCommand, GlulamBeamReportWithCombinationPagesAndVerdict) {
  const fs::path tvr = Write(test::SnowBeam(), "palkki"), pdf = dir / "laskelma.pdf";
  std::string err;
  ASSERT_EQ(Cli({"report", tvr.string(), "--material", "GL30c", "--width", "115", "--height", "405",
                 "--pdf", pdf.string()},
                &err),
            kExitOk)
      << err;
  const std::string text = Flat(pdf);
  EXPECT_NE(text.find("σm,d = Md / Wy = 30.60·10⁶"), std::string::npos) << text;
  EXPECT_NE(text.find(Squeezed("Määräävä yhdistelmä n:o 1, aikaluokka Keskipitkä (KP), x = 3000 mm: Johtava "
                               "muuttuva kuorma qk1 (Lumikuorma sk<2.75 kN/m2); pysyvät kuormat G "
                               "epäedullisena (1.15·KFI).")),
            std::string::npos)
      << text;
  EXPECT_GE(PageCount(text, "Sivu"), 2) << text;
  EXPECT_NE(text.find("Mitoitus: OK, suurin käyttöaste "), std::string::npos) << text;
  EXPECT_NE(text.find("Palkin/pilarin tunnus:"), std::string::npos);
}

// The same beam by the eigenvalue Mcr, loads on the top edge: the lef line of
// Table 6.1 gives way to Mcr/W. By hand (C1 = 1.132, C2 = 0.459, zg = 202.5):
// EIz = 10800·405·115³/12 = 5.5436e11, GIt = 540·1.68609e8 = 9.1049e10,
// π²EIz/L² = 151982 N, Mcr = 1.132·151982·(√(599080 + 92.95²) − 92.95) =
// 118.1 kNm; σm,crit = 118.1e6/3.144e6 = 37.6 N/mm².
TEST_F(ReportCommand, TimberEigenMcrReplacesTheLefLine) {
  const fs::path tvr = Write(test::SnowBeam(), "palkki"), pdf = dir / "laskelma.pdf";
  std::string err;
  ASSERT_EQ(Cli({"report", tvr.string(), "--material", "GL30c", "--width", "115", "--height", "405",
                 "--timber-mcr", "eigen", "--pdf", pdf.string()},
                &err),
            kExitOk)
      << err;
  const std::string text = Flat(pdf);
  EXPECT_NE(text.find("σm,crit = Mcr/W = "), std::string::npos) << text;
  EXPECT_NE(text.find("(ominaisarvotehtävä, 10 elementtiä)"), std::string::npos) << text;
  EXPECT_EQ(text.find("taulukko 6.1"), std::string::npos) << text;
  const std::size_t at = text.find("σm,crit = Mcr/W = ");
  ASSERT_NE(at, std::string::npos);
  const double Mcr = std::atof(text.c_str() + at + std::string("σm,crit = Mcr/W = ").size());
  EXPECT_NEAR(Mcr, 118.1, 0.02 * 118.1);
}

// The HEA mast column: at the foot NQ1 (snow) leading gives the largest
// axial force, 1.15·40 + 1.5·20 = 76 kN (wind leading with NQ1 at ψ0 gives
// 46 + 0.7·30 = 67): pattern ((1 − 1)·6 + 2)·32 + 1 = 65; the point loads
// carry G.
TEST_F(ReportCommand, HeaColumnInEnglish) {
  const fs::path tvr = Write(test::MastWithPointLoads(20), "masto"), pdf = dir / "report.pdf";
  std::string err;
  ASSERT_EQ(Cli({"report", tvr.string(), "--material", "HEA", "--grade", "S355", "--pdf", pdf.string(),
                 "--english"},
                &err),
            kExitOk)
      << err;
  const std::string text = Flat(pdf);
  EXPECT_GE(PageCount(text, "Page"), 3) << text;
  EXPECT_NE(text.find("Governing combination no. 65, all loads, x = 0 mm: Leading variable load NQ1 "
                      "(Snow load sk<2.75 kN/m2); permanent loads G unfavourable (1.15·KFI) and NG unfavourable "
                      "(1.15·KFI)."),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Design: "), std::string::npos);
  EXPECT_EQ(text.find("Määräävä"), std::string::npos);
}

// "Statics" has no design: the refusal, no file.
TEST_F(ReportCommand, StaticsIsRefusedWithoutAFile) {
  DesignCase dc = test::FixedIpeBeam();
  SetConsequenceClass(dc, ConsequenceClass::Statics);
  const fs::path tvr = Write(dc, "statics"), pdf = dir / "statics.pdf";
  std::string err;
  EXPECT_EQ(Cli({"report", tvr.string(), "--material", "IPE", "--pdf", pdf.string()}, &err), kExitFailure);
  EXPECT_NE(err.find("Laskelmaa ei tulosteta: \"Statics\""), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(pdf));
}


// A member ID of 200 characters is printed; one of 100 000 is refused when
// the file is read, before any page is laid out.
TEST_F(ReportCommand, MemberIdLengthIsLimited) {
  std::string id;
  while (id.size() < 200) id += "Palkki ";
  id.resize(200);
  DesignCase dc = test::SnowBeam();
  dc.MemberId = id;
  const fs::path tvr = Write(dc, "pitka"), pdf = dir / "laskelma.pdf";
  std::string err;
  ASSERT_EQ(Cli({"report", tvr.string(), "--material", "GL30c", "--width", "115", "--height", "405",
                 "--pdf", pdf.string()},
                &err),
            kExitOk)
      << err;
  EXPECT_NE(Flat(pdf).find("Palkin/pilarin tunnus: Palkki Palkki"), std::string::npos);

  std::string text;
  {
    std::ifstream in(tvr, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  text.replace(text.find(id), id.size(), std::string(100000, 'x'));
  const fs::path huge = dir / "valtava.TVR", hugePdf = dir / "valtava.pdf";
  std::ofstream(huge, std::ios::binary) << text;
  // The edited file no longer matches its content check; --ignore-check reads it past that.
  EXPECT_EQ(Cli({"report", huge.string(), "--material", "GL30c", "--ignore-check", "--pdf",
                 hugePdf.string()},
                &err),
            kExitFailure);
  EXPECT_NE(err.find("Tunnus on 100000 merkkiä pitkä; enintään 200 merkkiä."), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(hugePdf));
}

// Page 1: the title block of the file's member ID and designer with the
// project fields of the options, a line to sign on, and the summary of the
// design under it. The snow beam in GL30c 115 x 405 passes: by hand its
// bending alone is 30.6·10⁶ / (115·405²/6) = 9.73 N/mm² against
// fm,d = 30·1.04·0.8/1.25 = 19.97 N/mm².
TEST_F(ReportCommand, TitleBlockAndSummaryOnPageOne) {
  DesignCase dc = test::SnowBeam();
  dc.MemberId = "LP1";
  dc.DesignerName = "M. Insinööri";
  const fs::path tvr = Write(dc, "palkki"), pdf = dir / "laskelma.pdf";
  std::string err;
  ASSERT_EQ(Cli({"report", tvr.string(), "--material", "GL30c", "--width", "115", "--height", "405",
                 "--project", "Koulun laajennus", "--site", "B-osa, 2. krs", "--qualification", "AA",
                 "--checker", "T. Tarkastaja", "--revision", "B", "--revision-date", "13.12.2026", "--pdf",
                 pdf.string()},
                &err),
            kExitOk)
      << err;
  const std::string text = Flat(pdf);
  const std::string page1 = text.substr(0, text.find("Sivu 2/"));
  for (const char* line : {"Hanke Koulun laajennus", "Kohde / rakennusosa B-osa, 2. krs", "Rakenneosan tunnus LP1",
                           "Suunnittelija M. Insinööri", "Pätevyys AA", "Tarkastaja T. Tarkastaja",
                           "Muutos / päiväys B / 13.12.2026", "Allekirjoitus", "Poikkileikkaus 115 x 405 mm",
                           "Materiaali liimapuu GL30c", "Tulos OK"})
    EXPECT_NE(page1.find(line), std::string::npos) << line << "\n" << page1;
  EXPECT_LT(page1.find("Allekirjoitus"), page1.find("Laskelma: palkki"));
  EXPECT_LT(page1.find("Laskelma: palkki"), page1.find("Tulos OK"));
  EXPECT_EQ(page1.find("Ylittyvät tarkastelut"), std::string::npos);
  // The header: the label before the date, the program and its version.
  EXPECT_NE(text.find("Pvm " + QDate::currentDate().toString("dd.MM.yyyy").toStdString()), std::string::npos);
  EXPECT_NE(text.find("Tolver v."), std::string::npos);
}

// Too small a section: every check over its resistance is named on page 1.
// GL30c 42 x 200: σm,d = 30.6·10⁶ / (42·200²/6) = 109.3 N/mm² against
// fm,d = 30·1.1·0.8/1.25 = 21.12 N/mm²: KA = 5.17.
TEST_F(ReportCommand, SummaryListsTheFailingChecks) {
  const fs::path tvr = Write(test::SnowBeam(), "palkki"), pdf = dir / "laskelma.pdf";
  std::string err;
  ASSERT_EQ(Cli({"report", tvr.string(), "--material", "GL30c", "--width", "42", "--height", "200", "--pdf",
                 pdf.string()},
                &err),
            kExitOk)
      << err;
  const std::string text = Flat(pdf);
  const std::string page1 = text.substr(0, text.find("Sivu 2/"));
  EXPECT_NE(page1.find("Tulos EI RIITÄ"), std::string::npos) << page1;
  EXPECT_NE(page1.find("Ylittyvät tarkastelut:"), std::string::npos) << page1;
  EXPECT_NE(page1.find("Taivutus, EN 1995-1-1 6.1.6 (6.11): KA = 5.17"), std::string::npos) << page1;
}

// The English report: the title block and the summary in English and none
// of the Finnish words that were left in it.
TEST_F(ReportCommand, EnglishReportHasNoFinnishLeft) {
  DesignCase dc = test::SnowBeam();
  dc.LateralSupportCount = 2;
  const fs::path tvr = Write(dc, "palkki"), pdf = dir / "report.pdf";
  std::string err;
  ASSERT_EQ(Cli({"report", tvr.string(), "--material", "GL30c", "--width", "115", "--height", "405", "--english",
                 "--checker", "T. Checker", "--pdf", pdf.string()},
                &err),
            kExitOk)
      << err;
  const std::string text = Flat(pdf);
  for (const char* english : {"Checked by T. Checker", "Signature", "Result OK", "Governing check", "Date "})
    EXPECT_NE(text.find(english), std::string::npos) << english << "\n" << text;
  for (const char* finnish : {"segmentti", "KP:", " KP ", "(KP)", "Pvm", "Sivu", "Hanke", "Tulos", "aikaluokka",
                              "Laskennan suoritti", "jousijäykk", "TARKISTA"})
    EXPECT_EQ(text.find(finnish), std::string::npos) << finnish << "\n" << text;
}

}  // namespace
}  // namespace tolver::cli
