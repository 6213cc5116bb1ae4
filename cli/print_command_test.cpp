#include "cli/print_command.h"

#include <gtest/gtest.h>

#include "print/pdf_text_for_tests.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "cli/app.h"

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

std::string PdfText(const fs::path& path) { return tolver::PdfText(path.string()); }

class PrintCommand : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() /
                 ("tolver-print-test-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::string example = std::string(TOLVER_EXAMPLES_DIR) + "/palkki.TVR";
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);  // no display in the tests
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(PrintCommand, WritesThePageWithTheFactorLineAndTheDesign) {
  const fs::path pdf = dir / "palkki.pdf";
  std::string err;
  ASSERT_EQ(Cli({"print", example, "--consequence-class", "CC2", "--material", "C24", "--height",
                 "?", "--pdf", pdf.string()},
                &err),
            kExitOk)
      << err;
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find(Squeezed("CC2 Pysyvän kuorman osavarm kerr= 1.15 /0.9/ 1.35  Muuttuvan kuorman "
                      "osavarm kerr= 1.5")),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Max tukivoimat [kN]"), std::string::npos) << text;
  EXPECT_NE(text.find("C24 50 x "), std::string::npos) << text;
}

TEST_F(PrintCommand, EnglishWithoutDesignAndRefusals) {
  const fs::path pdf = dir / "en.pdf";
  ASSERT_EQ(Cli({"print", example, "--consequence-class", "CC2", "--english", "--pdf", pdf.string()}),
            kExitOk);
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find(Squeezed("Load factor of dead load= 1.15  Load factor of imposed load= 1.5")),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Max reactions of beam [kN]"), std::string::npos) << text;
  EXPECT_EQ(Cli({"print", example}), kExitUsage);  // no --pdf
  EXPECT_EQ(Cli({"print", example, "--material", "Puu", "--pdf", (dir / "x.pdf").string()}),
            kExitUsage);
  EXPECT_EQ(Cli({"print", example, "--pdf", "/nonexistent-dir/x.pdf"}), kExitFailure);
}

}  // namespace
}  // namespace tolver::cli
