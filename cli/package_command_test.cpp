// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/package_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "cli/app.h"
#include "io/project_file.h"
#include "model/consequence_class.h"
#include "cli/cli_run_for_tests.h"
#include "print/pdf_text_for_tests.h"
#include "print/print_test_cases.h"

namespace tolver::cli {
namespace {

namespace fs = std::filesystem;

int Cli(std::vector<std::string> args, std::string* err = nullptr) {
  const test::CliRun run = test::Cli(std::move(args));
  if (err) *err = run.err;
  return run.status;
}

std::string Flat(const fs::path& pdf) { return FlatPdfText(pdf.string()); }

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PackageCommand : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() /
                 ("tolver-package-test-" +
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

TEST(PackageNames, FromTheProjectFile) {
  const PackageNames n = PackageNamesOf("/tmp/a/palkki.TVR");
  EXPECT_EQ(n.printout, "palkki-tuloste.pdf");
  EXPECT_EQ(n.report, "palkki-laskelma.pdf");
  EXPECT_EQ(n.project, "palkki.TVR");
  EXPECT_EQ(PackageNamesOf("masto").project, "masto.TVR");  // completed as the reader completes it
  for (const auto& [out, pdf] : {std::pair{"x.pdf", true}, std::pair{"X.PDF", true}, std::pair{"paketti", false},
                                 std::pair{"pdf", false}, std::pair{"a.pdf/", false}})
    EXPECT_EQ(IsPdfTarget(out), pdf) << out;
}

// Into a folder that does not exist yet: the printout, the report with the
// title block of the options and the project file byte for byte.
TEST_F(PackageCommand, FolderHoldsThePrintoutTheReportAndTheFile) {
  const fs::path tvr = Write(tolver::test::SnowBeam(), "palkki"), out = dir / "paketti" / "uusi";
  std::string err;
  ASSERT_EQ(Cli({"package", tvr.string(), "--material", "GL30c", "--width", "115", "--height", "405",
                 "--project", "Koulu", "--checker", "T. Tarkastaja", "--out", out.string()},
                &err),
            kExitOk)
      << err;
  EXPECT_EQ(Bytes(out / "palkki.TVR"), Bytes(tvr));
  const std::string report = Flat(out / "palkki-laskelma.pdf");
  EXPECT_NE(report.find("Hanke Koulu"), std::string::npos) << report;
  EXPECT_NE(report.find("Tarkastaja T. Tarkastaja"), std::string::npos) << report;
  const std::string printout = Flat(out / "palkki-tuloste.pdf");
  EXPECT_NE(printout.find("g,q1,q2 [kN/m2]"), std::string::npos) << printout;
  EXPECT_EQ(printout.find("Allekirjoitus"), std::string::npos);  // the report's, not the printout's
}

// One PDF: the printout's page first, then the report's pages.
TEST_F(PackageCommand, OnePdfThePrintoutThenTheReport) {
  const fs::path tvr = Write(tolver::test::SnowBeam(), "palkki"), pdf = dir / "kaikki.pdf";
  std::string err;
  ASSERT_EQ(Cli({"package", tvr.string(), "--material", "GL30c", "--width", "115", "--height", "405", "--out",
                 pdf.string()},
                &err),
            kExitOk)
      << err;
  const std::string text = Flat(pdf);
  const std::size_t listing = text.find("g,q1,q2 [kN/m2]"), title = text.find("Allekirjoitus");
  ASSERT_NE(listing, std::string::npos) << text;
  ASSERT_NE(title, std::string::npos) << text;
  EXPECT_LT(listing, title);
  EXPECT_FALSE(fs::exists(dir / "palkki-laskelma.pdf"));
}

// "Statics" has no report: nothing is written.
TEST_F(PackageCommand, StaticsWritesNothing) {
  DesignCase dc = tolver::test::FixedIpeBeam();
  SetConsequenceClass(dc, ConsequenceClass::Statics);
  const fs::path tvr = Write(dc, "statics"), out = dir / "paketti";
  std::string err;
  EXPECT_EQ(Cli({"package", tvr.string(), "--material", "IPE", "--out", out.string()}, &err), kExitFailure);
  EXPECT_NE(err.find("Laskelmaa ei tulosteta: \"Statics\""), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(out / "statics-tuloste.pdf"));
  EXPECT_FALSE(fs::exists(out / "statics.TVR"));
  EXPECT_EQ(Cli({"package", tvr.string(), "--material", "IPE", "--out", (dir / "s.pdf").string()}, &err),
            kExitFailure);
  EXPECT_FALSE(fs::exists(dir / "s.pdf"));
}

// A title-block text with a control character exits 2 naming the field.
TEST_F(PackageCommand, TitleBlockTextIsChecked) {
  const fs::path tvr = Write(tolver::test::SnowBeam(), "palkki");
  std::string err;
  EXPECT_EQ(Cli({"package", tvr.string(), "--checker", "T.\tT", "--out", (dir / "p").string()}, &err), kExitUsage);
  EXPECT_NE(err.find("Tarkastaja sisältää ohjausmerkin U+0009"), std::string::npos) << err;
  EXPECT_EQ(Cli({"report", tvr.string(), "--project", std::string(201, 'x'), "--pdf", (dir / "r.pdf").string()},
                &err),
            kExitUsage);
  EXPECT_NE(err.find("Hanke on 201 merkkiä pitkä; enintään 200 merkkiä."), std::string::npos) << err;
}

}  // namespace
}  // namespace tolver::cli
