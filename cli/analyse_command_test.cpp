#include "cli/analyse_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "cli/app.h"
#include "cli/design_command.h"
#include "io/project_file.h"
#include "model/consequence_class.h"
#include "model/geometry.h"

namespace tolver::cli {
namespace {

namespace fs = std::filesystem;

struct CliRun {
  int status;
  std::string out, err;
};

CliRun Cli(std::vector<std::string> args) {
  args.insert(args.begin(), "tolver-cli");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int status = RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

class AnalyseCommand : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() /
                 ("tolver-cli-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  std::string Save(const DesignCase& dc, const std::string& name) {
    const std::string path = (dir / name).string();
    EXPECT_TRUE(WriteProjectFile(path, dc).ok);
    return path;
  }
};

// A 6 m member whose stored fixity is that of the given support option.
DesignCase StoredMember(int option) {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, option);
  dc.DistLoadCount = 2;
  dc.DistributedLoads[1] = {0, 1, 0, 2};
  dc.DistributedLoads[2] = {6000, 1, 0, 2};
  return dc;
}

TEST_F(AnalyseCommand, JsonOfAPinnedBeam) {
  const std::string file = Save(StoredMember(1), "palkki.TVR");
  const CliRun run = Cli({"analyse", file, "--json"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["member_kind"], "Palkki");
  EXPECT_EQ(j["support_type"], 1);
  EXPECT_EQ(j["runs"], nlohmann::json({"G", "KP", "S", "kdef08", "kdef06", "kdef20", "pinst",
                                       "ptavall"}));
  ASSERT_EQ(j["stations"].size(), 14u);
  // 1 kN/m² permanent and 2 kN/m² snow over 6 m: qL²/8 with a 6 m load width.
  const double g = 6.0 * 36 / 8;
  const double q = 12.0 * 36 / 8;
  EXPECT_NEAR(j["stations"][6]["x"].get<double>(), 3000, 1e-6);
  EXPECT_NEAR(j["stations"][6]["m_max"].get<double>(), 1.15 * g + 1.5 * q, 1e-3);
  EXPECT_NEAR(j["max_abs_m"].get<double>(), 1.15 * g + 1.5 * q, 1e-3);
  EXPECT_NEAR(j["classes"]["G"]["max_abs_m"].get<double>(), 1.35 * g, 1e-3);
  EXPECT_TRUE(j["classes"].contains("KP"));
  EXPECT_FALSE(j["classes"].contains("P"));
  EXPECT_EQ(j["deflection_ei"]["pinst"].size(), 14u);
  EXPECT_TRUE(j["messages"].empty());
}

TEST_F(AnalyseCommand, SupportTypeFromTheFileOrTheOption) {
  const std::string file = Save(StoredMember(4), "jaykka.TVR");
  auto j = nlohmann::json::parse(Cli({"analyse", file, "--json"}).out);
  EXPECT_EQ(j["support_type"], 4);
  EXPECT_EQ(j["buckling_length"], 3600);
  j = nlohmann::json::parse(Cli({"analyse", file, "--json", "--support", "2",
                                 "--buckling-length", "4500"}).out);
  EXPECT_EQ(j["support_type"], 2);
  EXPECT_EQ(j["buckling_length"], 4500);
  const std::string mast = Save(StoredMember(3), "masto.TVR");
  j = nlohmann::json::parse(Cli({"analyse", mast, "--json"}).out);
  EXPECT_EQ(j["support_type"], 3);
}

// A CC3 column with a typed Lc = 3000 ran as CC2 with the proposal 2550.
TEST_F(AnalyseCommand, StoredClassAndBucklingLengthUnlessAnOptionSaysOtherwise) {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  e.SpanLength = "3000";
  e.NG = "100";
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, 2);
  dc.BucklingLength = 3000;
  SetConsequenceClass(dc, ConsequenceClass::CC3);
  const std::string file = Save(dc, "cc3.TVR");
  struct Case {
    std::vector<std::string> options;
    const char* cc;
    int support;
    double lc;
  };
  const Case cases[] = {
      {{}, "CC3", 2, 3000},
      {{"--consequence-class", "CC2"}, "CC2", 2, 3000},
      {{"--buckling-length", "4000"}, "CC3", 2, 4000},
      {{"--support", "4"}, "CC3", 4, 1800},  // the proposal 0.6 × 3000
      {{"--support", "2"}, "CC3", 2, 3000},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"analyse", file, "--json"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun run = Cli(args);
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["consequence_class"], c.cc);
    EXPECT_EQ(j["support_type"], c.support);
    EXPECT_EQ(j["buckling_length"], c.lc);
    // NG = 100 kN alone: the permanent combination governs, N = Kfi × 1.35 × 100
    // at the foot (EN 1990 6.10a; Kfi 1.1 in CC3).
    const double kfi = std::string(c.cc) == "CC3" ? 1.1 : 1.0;
    EXPECT_NEAR(j["stations"][0]["n_max"].get<double>(), 1.35 * kfi * 100, 0.01);
  }
}

TEST_F(AnalyseCommand, StaticsMakesOnlyThePermanentRun) {
  const std::string file = Save(StoredMember(1), "palkki.TVR");
  const CliRun run = Cli({"analyse", file, "--json", "--consequence-class", "Statics"});
  ASSERT_EQ(run.status, kExitOk);
  const auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["runs"][0], "G");
  EXPECT_EQ(j["runs"][1], "S");
  EXPECT_NEAR(j["max_abs_m"].get<double>(), 18.0 * 36 / 8, 1e-3);
}

TEST_F(AnalyseCommand, RefusedAnalysisPrintsItsMessage) {
  DesignCase dc = StoredMember(1);
  SetCategory(dc, SlotId::NQ4, "Luokka E:varastotilat");  // the same as NQ3
  const CliRun run = Cli({"analyse", Save(dc, "sama.TVR")});
  EXPECT_EQ(run.status, kExitFailure);
  EXPECT_NE(run.out.find("Anna samaan kuormaluokkaan kuuluvat kuormat yhtenä kuormaosuutena!"),
            std::string::npos);
  EXPECT_NE(run.err.find("tolver-cli: "), std::string::npos);
}

TEST_F(AnalyseCommand, TextTableListsEveryStation) {
  const CliRun run = Cli({"analyse", Save(StoredMember(1), "palkki.TVR")});
  ASSERT_EQ(run.status, kExitOk);
  EXPECT_NE(run.out.find("x [m]\tMd,y max\tMd,y min\tVd,y max\tVd,y min\tNd,x max\tNd,x min"),
            std::string::npos);
  EXPECT_NE(run.out.find("\n3.00\t"), std::string::npos);
  EXPECT_NE(run.out.find("\n6.00\t"), std::string::npos);
}

TEST_F(AnalyseCommand, WrongArgumentsAndUnreadableFiles) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const std::string file = Save(StoredMember(1), "palkki.TVR");
  const Case cases[] = {
      {{}, kExitUsage},
      {{"analyse"}, kExitUsage},
      {{"analyse", file, "--support", "7"}, kExitUsage},
      {{"analyse", file, "--consequence-class", "CC4"}, kExitUsage},
      {{"analyse", file, "--bogus"}, kExitUsage},
      {{"analyse", (dir / "puuttuu.TVR").string()}, kExitFailure},
      {{"analyse", file, "--support", "5"}, kExitUsage},  // one mast column only
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.status, c.status) << (c.args.empty() ? "" : c.args.back());
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// A PDF, a damaged file, a FIFO, an unknown category and a value outside its
// limit are refused with exit 1 and one line.
TEST_F(AnalyseCommand, FilesThatAreNotProjectFilesAreRefused) {
  const fs::path pdf = dir / "tuloste.pdf";
  std::ofstream(pdf, std::ios::binary) << "%PDF-1.4\n1 0 obj\n<< >>\nendobj\n";
  const fs::path fifo = dir / "putki.TVR";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<fs::path, std::string> cases[] = {
      {pdf, "tolver-cli: Tiedosto ei ole Tolverin projektitiedosto: " + pdf.string() + "\n"},
      {fs::path(TOLVER_IO_TESTDATA) / "palkki_ilman_rivia_3.TVR",
       "tolver-cli: Projektitiedoston rivi 3: odotettiin 3 kenttää, löytyi 2.\n"},
      {fifo, "tolver-cli: '" + fifo.string() + "' ei ole tavallinen tiedosto, eikä sitä lueta.\n"},
      {fs::path(TOLVER_IO_TESTDATA) / "palkki_tuulikuorma_qk1.TVR",
       "tolver-cli: Virheellinen projektitiedosto: kuorman qk1 kuormaluokka \"Tuulikuorma\" ei "
       "ole mikään ohjelman kuormaluokista.\n"},
      {fs::path(TOLVER_IO_TESTDATA) / "pilari_NG_1E39.TVR",
       "tolver-cli: Virheellinen projektitiedosto: NG1 = 1E+39 kN ei ole sallitulla välillä "
       "-100000 … 100000 kN.\n"},
  };
  alarm(20);  // a read that waits ends the test program
  for (const auto& [path, err] : cases) {
    const CliRun run = Cli({"analyse", path.string()});
    EXPECT_EQ(run.status, kExitFailure);
    EXPECT_EQ(run.err, err);
    EXPECT_EQ(run.out, "");
  }
  alarm(0);
}

// The window corrects breakpoints out of order when it reads a file; the
// command line gave 18.90 kNm where the window gave 9.07.
TEST_F(AnalyseCommand, BreakpointsOutOfOrderAsTheWindowReadsThem) {
  const CliRun run =
      Cli({"analyse", TOLVER_IO_TESTDATA "/breakpoints_out_of_order.TVR", "--json"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const auto j = nlohmann::json::parse(run.out);
  // gk 1 kN/m on 0-4 m, 3 kN/m on 4-6 m of a 6 m simple beam: R_A = 10 - 38/6
  // = 3.667 kN, zero shear at 3.667 m, M = 3.667² / 2 = 6.722 kNm; 1.35 × 6.722
  // = 9.075 kNm, the stations lying near that point.
  EXPECT_NEAR(j["max_abs_m"].get<double>(), 9.075, 0.02);
}

TEST_F(AnalyseCommand, BrokenFilesNeverCrash) {
  const std::string texts[] = {"", "\"a\",\"b\",abc\r\n", "1,2,3,4,5,6,7,8,9\r\n",
                               "\"x\",\"y\",6000,2,2,14,6000\r\n1.15,1.5,0,0,1\r\n-1,1,0\r\n"};
  int i = 0;
  for (const std::string& text : texts) {
    const fs::path path = dir / ("rikki" + std::to_string(i++) + ".TVR");
    std::ofstream(path, std::ios::binary) << text;
    const CliRun run = Cli({"analyse", path.string(), "--json"});
    EXPECT_TRUE(run.status == kExitOk || run.status == kExitFailure) << text;
  }
}

}  // namespace
}  // namespace tolver::cli

namespace tolver::cli {
namespace {

TEST_F(AnalyseCommand, DesignsAGlulamBeamByHeightSearch) {
  const std::string file = Save(StoredMember(1), "palkki.TVR");
  const CliRun run = Cli({"design", file, "--material", "Liimapuu GL30c", "--width", "90",
                          "--lateral-supports", "5", "--json"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["section_code"], "GL30c");
  EXPECT_EQ(j["b"], 90);
  // Heights step by 45 mm from 225; the result passes.
  EXPECT_EQ(static_cast<int>(j["h"].get<double>() - 225) % 45, 0);
  EXPECT_EQ(j["verdict"], "ok");
  EXPECT_LE(j["governing_utilisation"].get<double>(), 1.0);
  EXPECT_TRUE(j["classes"].contains("G"));
  EXPECT_TRUE(j["classes"].contains("KP"));
  EXPECT_FALSE(j["classes"].contains("P"));
  EXPECT_EQ(j["report"].get<std::string>().rfind("GL30c 90 x ", 0), 0u);
  EXPECT_GT(j["deflections_mm"]["wfin"].get<double>(), j["deflections_mm"]["winst"].get<double>());
}

// The extra line of the file gives the design choices that no option gives.
TEST(ChoicesFor, StoredSelectionsUnlessAnOptionSaysOtherwise) {
  DesignCase stored = NewDesignCase();
  stored.ServiceClass = 3;
  stored.LeadingDuration = "Pitkäaikainen";
  stored.SteelGradeFy = 355;
  stored.DeflectionLimit = 200;
  DesignOptions none;
  DesignChoices c = ChoicesFor(none, stored);
  EXPECT_EQ(c.ServiceClass, 3);
  EXPECT_EQ(c.LeadingDurationClass, DurationClass::LongTerm);
  EXPECT_EQ(c.SteelGrade, 355);
  EXPECT_EQ(c.DeflectionLimit, 200);
  DesignOptions options;
  options.serviceClass = 1;
  options.duration = "hetkellinen";
  options.grade = "S275";
  c = ChoicesFor(options, stored);
  EXPECT_EQ(c.ServiceClass, 1);
  EXPECT_EQ(c.LeadingDurationClass, DurationClass::Instantaneous);
  EXPECT_EQ(c.SteelGrade, 275);
  // A case without the extra line designs with the window's defaults.
  const DesignChoices defaults = ChoicesFor(none, NewDesignCase());
  const DesignChoices window;
  EXPECT_EQ(defaults.ServiceClass, window.ServiceClass);
  EXPECT_EQ(defaults.LeadingDurationClass, window.LeadingDurationClass);
  EXPECT_EQ(defaults.SteelGrade, window.SteelGrade);
  EXPECT_EQ(defaults.DeflectionLimit, window.DeflectionLimit);
}

// A reopened case designed differently: the file's service class, duration
// and grade now give what the options gave.
TEST_F(AnalyseCommand, DesignTakesTheExtraLineOfTheFile) {
  DesignCase dc = StoredMember(1);
  const std::string plain = Save(dc, "tavallinen.TVR");
  dc.ServiceClass = 3;
  dc.LeadingDuration = "Pitkäaikainen";
  dc.SteelGradeFy = 355;
  const std::string extra = Save(dc, "lisarivi.TVR");
  const CliRun timberByOptions = Cli({"design", plain, "--material", "C24", "--json",
                                      "--service-class", "3", "--duration", "pitkäaikainen"});
  const CliRun timberByFile = Cli({"design", extra, "--material", "C24", "--json"});
  ASSERT_EQ(timberByFile.status, kExitOk) << timberByFile.err;
  EXPECT_EQ(timberByFile.out, timberByOptions.out);
  EXPECT_NE(timberByFile.out, Cli({"design", plain, "--material", "C24", "--json"}).out);
  const auto steel = nlohmann::json::parse(Cli({"design", extra, "--material", "HEA", "--json"}).out);
  EXPECT_EQ(steel["fy"], 355);
  const auto overridden = nlohmann::json::parse(
      Cli({"design", extra, "--material", "HEA", "--grade", "S235", "--json"}).out);
  EXPECT_EQ(overridden["fy"], 235);
}

TEST_F(AnalyseCommand, DesignRefusesStaticsAndBadHeights) {
  const std::string file = Save(StoredMember(1), "palkki.TVR");
  EXPECT_EQ(Cli({"design", file, "--consequence-class", "Statics"}).status, kExitFailure);
  EXPECT_EQ(Cli({"design", file, "--height", "abc"}).status, kExitUsage);
  EXPECT_EQ(Cli({"design", file, "--grade", "S500"}).status, kExitUsage);
  EXPECT_EQ(Cli({"design", file, "--material", "Puu"}).status, kExitUsage);
  const CliRun text = Cli({"design", file, "--material", "C24", "--height", "?"});
  EXPECT_EQ(text.status, kExitOk) << text.err;
  EXPECT_EQ(text.out.rfind("C24 50 x ", 0), 0u) << text.out;
}

}  // namespace
}  // namespace tolver::cli
