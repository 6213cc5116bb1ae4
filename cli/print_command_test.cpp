#include "cli/print_command.h"

#include <gtest/gtest.h>

#include "print/pdf_text_for_tests.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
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

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the tool in a child process whose files may grow to 4096 bytes at
// most, as on a full disk (SIGXFSZ ignored: a longer write fails with EFBIG).
// Returns the exit status; the error output goes to `errFile`.
int CliOnFullDisk(std::vector<std::string> args, const fs::path& errFile) {
  args.insert(args.begin(), TOLVER_CLI_PATH);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int fd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, STDERR_FILENO);
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_IGN);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = -1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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

// A full disk must not leave a 4 KB stump where the good PDF was.
TEST_F(PrintCommand, FullDiskFailsAndKeepsTheOldPdf) {
  const fs::path pdf = dir / "palkki.pdf";
  ASSERT_EQ(Cli({"print", example, "--pdf", pdf.string()}), kExitOk);
  const std::string good = Read(pdf);
  ASSERT_GT(good.size(), 4096u);  // the page does not fit under the limit
  const fs::path errFile = dir.parent_path() / "tolver-print-full-disk.err";
  EXPECT_EQ(CliOnFullDisk({"print", example, "--material", "C24", "--pdf", pdf.string()}, errFile),
            kExitFailure);
  EXPECT_NE(Read(errFile).find("tolver-cli: PDF-tiedostoa " + pdf.string() +
                               " ei voitu kirjoittaa: File too large"),
            std::string::npos)
      << Read(errFile);
  fs::remove(errFile);
  EXPECT_EQ(Read(pdf), good);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  std::string err;
  EXPECT_EQ(Cli({"print", example, "--pdf", (dir / "puuttuu" / "x.pdf").string()}, &err),
            kExitFailure);
  EXPECT_EQ(err, "tolver-cli: PDF-tiedostoa " + (dir / "puuttuu" / "x.pdf").string() +
                     " ei voitu kirjoittaa: No such file or directory\n");
}

}  // namespace
}  // namespace tolver::cli
