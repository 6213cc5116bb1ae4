// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "io/project_file.h"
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

  // The case as a project file, printed with the options; the PDF's text.
  std::string Printed(const DesignCase& dc, const std::string& name, std::vector<std::string> options) {
    const fs::path tvr = dir / (name + ".TVR"), pdf = dir / (name + ".pdf");
    EXPECT_TRUE(WriteProjectFile(tvr.string(), dc).ok);
    options.insert(options.begin(), {"print", tvr.string()});
    options.insert(options.end(), {"--pdf", pdf.string()});
    std::string err;
    EXPECT_EQ(Cli(options, &err), kExitOk) << err;
    return PdfText(pdf);
  }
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

// The mast column with 20 point loads: the 20th load's line is printed
// whole (Gk 0.5, Qk1 1 + 20/10 = 3 of wind at x = 10·floor(6000·20/21/10) = 5710).
TEST_F(PrintCommand, TheTwentiethPointLoadHasItsLine) {
  const std::string text =
      Printed(test::MastWithPointLoads(20), "masto", {"--support", "3", "--material", "HEA", "--grade", "S355"});
  EXPECT_NE(text.find("0.5 G 3 He 0 Ke 5710"), std::string::npos) << text;
  EXPECT_NE(text.find("0.5 G 1.1 He 0 Ke 280"), std::string::npos) << text;
  EXPECT_NE(text.find("Peräkkäisiä mastopilareita 1"), std::string::npos) << text;
  EXPECT_EQ(text.find("Sivu 1/"), std::string::npos) << "one page";
}

// The class-4 circular tube's M+N+V line is long: it is broken, not cut.
TEST_F(PrintCommand, TheClass4TubeKeepsItsUtilisation) {
  const std::string text = Printed(test::Class4TubeColumn(), "putki",
                                   {"--support", "1", "--material", "PPU", "--width", "323.9", "--thickness",
                                    "3", "--grade", "S355"});
  EXPECT_NE(text.find("Kestävyys M+N+V yhteisvaikutuksessa ilman nurjahdusta NEd/A + My,Ed/Wel oltava <= kT*fy"),
            std::string::npos)
      << text;
  // chi_x = 0.7964 unrounded: chi_x·fy = 282.7, printed 283.
  EXPECT_NE(text.find("345000 / 3023 + 12000000 / 240285 283 KA= 0.64"), std::string::npos) << text;
}

// The verdict in words: the IPE 300 fixed at both ends is governed by
// lateral-torsional buckling, the same KA as the block's "Kiepahdus" line.
TEST_F(PrintCommand, TheVerdictLineNamesTheGoverningCheck) {
  const std::string text =
      Printed(test::FixedIpeBeam(), "ipe", {"--support", "4", "--material", "IPE", "--height", "300", "--mcr", "table"});
  EXPECT_NE(text.find("Mitoitus: OK, suurin käyttöaste 0.80 (kiepahdus)"), std::string::npos) << text;
  // Mcr = 103 kNm: lambda_LT = sqrt(147.58/103) = 1.197, chi_LT = 0.532 unrounded, Mb,Rd = 78.5.
  EXPECT_NE(text.find("Mb,Rd=78.5 KA=0.8"), std::string::npos) << text;
  // The governing support moment and its place.
  EXPECT_NE(text.find("min -62.49 kNm (x = "), std::string::npos) << text;
}

// Every line of the English timber printout is English. The search stops at
// 275 on the deflection: 0.36 and 1.2 kN/m on 4800 mm, EI = 11000·50·275³/12,
// 5L⁴/(384EI) = 7.251 mm per kN/m in bending and 4800²·1.2/(8·690·50·275) =
// 0.364 mm per kN/m in shear; wfin = (7.251 + 0.364)·(0.36·1.6 + 1.2·1.18) =
// 15.17 mm (15.22 from the station loads) <= 16.0 = L/300, UR 0.95; winst =
// 7.615·1.56 = 11.88 mm (11.92); 250 gives 19.2 mm in bending alone.
TEST_F(PrintCommand, EnglishTimberJoist) {
  const std::string text = Printed(test::EnglishJoist(), "joist",
                                   {"--support", "1", "--material", "C24", "--width", "50", "--service-class",
                                    "1", "--lateral-supports", "3", "--english"});
  for (const char* line :
       {"Beam Id: Joist J1", "Structural Engineer: A. Engineer",
        "Design: OK, maximum utilisation 0.95 (deflection wfin)",
        "Deflections: winst = 11.9 mm, wfin = 15.2 mm", "i1/Q1: Category A: domestic, residential areas, Medium-term, ψ0=0.7",
        "C24 50 x 275 spacing 600 CC2 RC2 KFI=1 Service class 1",
        "Deflection wfin = 15.2 mm <= L/300 = 16.0 mm UR= 0.95 L = span 4800 mm (bending + shear)",
        "Md ultimate limit state [kNm]",
        "Design envelope (all loads)"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  for (const char* finnish : {"Käyttöluokka", "KÄYTTÖASTE", "jänn", "Kiep ", "Leikkaus", "Mitoitus", "Pvm"})
    EXPECT_EQ(text.find(finnish), std::string::npos) << finnish << "\n" << text;
}

// A column with every breakpoint and point load given continues on a second
// page, each page numbered.
TEST_F(PrintCommand, ASecondPageIsNumbered) {
  const std::string text =
      Printed(test::FullyLoadedColumn(), "p22", {"--support", "2", "--material", "HEA", "--grade", "S355"});
  EXPECT_NE(text.find("Sivu 1/2"), std::string::npos) << text;
  EXPECT_NE(text.find("Sivu 2/2"), std::string::npos) << text;
  EXPECT_NE(text.find("Mitoituksen tulokset (jatkuu)"), std::string::npos) << text;
  EXPECT_NE(text.find("\f"), std::string::npos) << "a page break";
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
                     " ei voitu kirjoittaa: Tiedostoa tai kansiota ei ole olemassa\n");
}

// "--pdf" onto the project file itself replaced the project with a PDF
// (exit 0), also through "./../dir/x.TVR"; a file that is not a PDF was
// overwritten too. Both are refused before the analysis as a PDF that cannot
// be written (exit 1), and the files stay as they were.
TEST_F(PrintCommand, TheProjectOrAFileThatIsNotAPdfIsNoTarget) {
  const fs::path project = dir / "x.TVR", notes = dir / "muistio.txt";
  fs::copy_file(example, project);
  std::ofstream(notes) << "muistiinpanot\n";
  const std::string bytes = Read(project);
  const std::string viaDots = "./../../" + dir.filename().string() + "/x.TVR";
  const std::string isProject = "se on tulostettava projektitiedosto.";
  const struct {
    const char* command;
    std::string pdf;
    std::string reason;
  } cases[] = {{"print", project.string(), isProject},
               {"report", project.string(), isProject},
               {"print", viaDots, isProject},
               {"report", viaDots, isProject},
               {"print", notes.string(), "tiedosto on olemassa eikä se ole PDF-tiedosto."},
               {"report", notes.string(), "tiedosto on olemassa eikä se ole PDF-tiedosto."}};
  fs::create_directories(dir / "muu");
  const fs::path cwd = fs::current_path();
  fs::current_path(dir / "muu");
  for (const auto& c : cases) {
    std::string err;
    EXPECT_EQ(Cli({c.command, project.string(), "--material", "C24", "--pdf", c.pdf}, &err),
              kExitFailure)
        << c.command << " " << c.pdf;
    EXPECT_EQ(err, "tolver-cli: PDF-tiedostoa " + c.pdf + " ei voitu kirjoittaa: " + c.reason + "\n");
  }
  fs::current_path(cwd);
  EXPECT_EQ(Read(project), bytes);
  EXPECT_EQ(Read(notes), "muistiinpanot\n");
}

}  // namespace
}  // namespace tolver::cli
