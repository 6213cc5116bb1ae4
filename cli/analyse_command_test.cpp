// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/analyse_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "cli/app.h"
#include "cli/cli_run_for_tests.h"
#include "cli/design_command.h"
#include "cli/finite_json.h"
#include "io/project_file.h"
#include "model/consequence_class.h"
#include "model/geometry.h"

namespace tolver::cli {
namespace {

namespace fs = std::filesystem;

using test::Cli;
using test::CliRun;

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

TEST(AllNumbersFinite, FindsANaNOrInfinityAnywhere) {
  nlohmann::ordered_json j = {{"a", 1}, {"b", {1.5, 2.5}}, {"c", {{"d", "nan"}}}};
  EXPECT_TRUE(AllNumbersFinite(j));
  j["b"].push_back(std::nan(""));
  EXPECT_FALSE(AllNumbersFinite(j));
  j["b"].erase(2);
  j["c"]["e"] = -std::numeric_limits<double>::infinity();
  EXPECT_FALSE(AllNumbersFinite(j));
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

std::string AnalysisFixture(const std::string& name) {
  return std::string(TOLVER_ANALYSIS_FIXTURES_DIR) + "/" + name;
}

// The station at x (mm) of an analyse --json result.
nlohmann::json StationAtX(const nlohmann::json& j, double x) {
  for (const auto& s : j["stations"])
    if (std::fabs(s["x"].get<double>() - x) < 1e-3) return s;
  return {};
}

// Point loads on their own stations in "Statics" keep the shear after their
// jump (a propped beam) and the tie force of a tied mast.
TEST_F(AnalyseCommand, StaticsKeepsPointLoadsOnTheirStations) {
  CliRun run = Cli({"analyse", AnalysisFixture("statics_point_on_station.TVR"), "--json",
                    "--support", "2", "--consequence-class", "Statics"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  auto j = nlohmann::json::parse(run.out);
  // L = 3 m, W = 1.2 m; all loads summed: w = 2.96 -> 4.36 kN/m² (3.552 -> 5.232 kN/m),
  // P = 3.49 - 2.01 + 2.3 = 3.78 kN at 1.5 m. Propped at x = L:
  // R_B = 3/8·3.552·3 + 11/40·1.68·3 + 5/16·3.78 = 6.563 kN; right of the load
  // V = -R_B + (4.392 + 5.232)/2·1.5 = 0.655 kN (before the fix the left value 4.435).
  nlohmann::json at = StationAtX(j, 1500);
  ASSERT_FALSE(at.is_null());
  EXPECT_NEAR(at["v_max"].get<double>(), 0.655, 0.005);
  EXPECT_NEAR(j["stations"].back()["v_min"].get<double>(), -6.563, 0.005);

  run = Cli({"analyse", AnalysisFixture("tied_mast.TVR"), "--json", "--support", "5",
             "--consequence-class", "Statics"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  j = nlohmann::json::parse(run.out);
  // Two columns, P = 8.13 + 0.79 = 8.92 kN at the top: tie force d = -P/2, so at the
  // foot station (x = 0.3 mm) M = -(P/2)·(3000 - 0.3) mm = -13.379 kNm and V = P/2.
  EXPECT_EQ(j["support_type"], 5);
  EXPECT_NEAR(j["stations"][0]["m_min"].get<double>(), -13.379, 0.002);
  EXPECT_NEAR(j["stations"][0]["v_max"].get<double>(), 4.46, 0.001);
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

TEST_F(AnalyseCommand, BracketAboveTheTopIsRefused) {
  DesignCase dc = StoredMember(1);
  dc.NG2 = 10, dc.E2 = 100;
  dc.BracketX = -500;  // H2 = 6500 mm on a 6000 mm column
  const CliRun run = Cli({"analyse", Save(dc, "konsoli.TVR")});
  EXPECT_EQ(run.status, kExitFailure);
  EXPECT_NE(run.out.find("Tarkista ulokkeen sijainti!"), std::string::npos) << run.out;
}

TEST_F(AnalyseCommand, TextTableListsEveryStation) {
  const CliRun run = Cli({"analyse", Save(StoredMember(1), "palkki.TVR")});
  ASSERT_EQ(run.status, kExitOk);
  EXPECT_NE(run.out.find("x [m]\tMd,y max\tMd,y min\tVd,y max\tVd,y min\tNd,x max\tNd,x min"),
            std::string::npos);
  EXPECT_NE(run.out.find("\n3.00\t"), std::string::npos);
  EXPECT_NE(run.out.find("\n6.00\t"), std::string::npos);
}

// The system's reasons were printed in English ("No such file or
// directory"); the common ones are Finnish, as in the windows.
TEST_F(AnalyseCommand, SystemReasonsInFinnish) {
  const std::string file = Save(StoredMember(1), "palkki.TVR");
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {{(dir / "puuttuu.TVR").string(), "Tiedostoa tai kansiota ei ole olemassa"},
               {file + "/x.TVR", "Polun osa ei ole kansio"}};
  for (const auto& c : cases) {
    const CliRun run = Cli({"analyse", c.path});
    EXPECT_EQ(run.status, kExitFailure);
    EXPECT_EQ(run.err, "tolver-cli: Tiedostoa '" + c.path + "' ei voitu avata: " + c.reason + "\n");
  }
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

// The version is the program's "1.0"; the manual page is made from --help-all.
TEST(CliInformation, VersionAndHelpGoToStandardOutput) {
  const CliRun version = Cli({"--version"});
  EXPECT_EQ(version.status, kExitOk);
  EXPECT_EQ(version.out, "tolver-cli 1.0\n");
  EXPECT_EQ(version.err, "");
  const CliRun help = Cli({"--help"});
  EXPECT_EQ(help.status, kExitOk);
  EXPECT_NE(help.out.find("Näyttää tämän ohjeen"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("design"), std::string::npos) << help.out;
  const CliRun all = Cli({"--help-all"});
  EXPECT_EQ(all.status, kExitOk);
  for (const char* option : {"--support", "--material", "--service-class"})
    EXPECT_NE(all.out.find(option), std::string::npos) << option;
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

// A saved file changed afterwards is refused with the way to read it anyway;
// --ignore-check reads it as it now stands, in every command.
TEST_F(AnalyseCommand, ChangedFileIsReadOnlyWithIgnoreCheck) {
  DesignCase dc = StoredMember(1);
  const std::string path = Save(dc, "muutettu.TVR");
  dc.DistributedLoads[2].Gk = 3;
  const std::string wanted = Save(dc, "haluttu.TVR");
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::size_t at = bytes.find("\r\n6000,1,0,2\r\n");
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 15, "\r\n6000,3,0,2\r\n");  // gk at the end 1 -> 3 kN/m
  std::ofstream(path, std::ios::binary) << bytes;

  const CliRun refused = Cli({"analyse", path});
  EXPECT_EQ(refused.status, kExitFailure);
  EXPECT_EQ(refused.err, "tolver-cli: Tiedostoa " + path +
                             " on muutettu tai se on vaurioitunut tallentamisen jälkeen: sen "
                             "tarkiste ei vastaa sisältöä. Valitsin --ignore-check lukee sen "
                             "silti.\n");
  EXPECT_EQ(refused.out, "");
  const CliRun anyway = Cli({"analyse", path, "--ignore-check", "--json"});
  ASSERT_EQ(anyway.status, kExitOk) << anyway.err;
  EXPECT_EQ(anyway.out, Cli({"analyse", wanted, "--json"}).out);
  EXPECT_EQ(Cli({"design", path, "--material", "C24"}).status, kExitFailure);
  const CliRun design = Cli({"design", path, "--material", "C24", "--ignore-check", "--json"});
  EXPECT_EQ(design.status, kExitOk) << design.err;
  EXPECT_EQ(design.out, Cli({"design", wanted, "--material", "C24", "--json"}).out);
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
  // R = (1.15·6 + 1.5·12)·6/2 = 74.7 kN needs a bearing longer than 100 mm:
  // 300 gives lef = 330 and 1.75·1.6·90·330 = 83.2 kN (EN 1995-1-1 6.1.5).
  const CliRun run = Cli({"design", file, "--material", "Liimapuu GL30c", "--width", "90",
                          "--lateral-supports", "5", "--support-length", "300", "--json"});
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

// A width "2x50" was stored as b 100 and designed as one member of 100: the
// file's member count keeps the two members, unless --width gives another.
TEST(ChoicesFor, StoredMembersSideBySide) {
  DesignCase stored = NewDesignCase();
  stored.MaterialSelection = "Sahatavarapalkki C24";
  stored.SectionB = 100;
  stored.MemberCount = 2;
  DesignOptions none;
  DesignChoices c = ChoicesFor(none, stored);
  EXPECT_EQ(c.Width, 100);
  EXPECT_EQ(c.MemberCount, 2);
  EXPECT_EQ(c.WidthText, "2x50");
  DesignOptions width;
  width.width = "75";
  c = ChoicesFor(width, stored);
  EXPECT_EQ(c.Width, 75);
  EXPECT_EQ(c.MemberCount, 1);
  EXPECT_EQ(c.WidthText, "");
  // Steel knows no members side by side.
  stored.MaterialSelection = "Suorakaideputkipalkki ";
  EXPECT_EQ(ChoicesFor(none, stored).MemberCount, 1);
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

// examples/pilari.TVR with NG = 1E+39 kN: the single-precision forces
// overflow. Before, HEA came out "ok", green, with "governing_utilisation": null;
// now the reader refuses the force (the design run's own refusal of forces
// that are not finite is tested in the core).
TEST_F(AnalyseCommand, ForcesThatAreNotFiniteGiveNoVerdictAndNoNull) {
  std::ifstream in(std::string(TOLVER_EXAMPLES_DIR) + "/pilari.TVR", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string forces = "\r\n40,0,30,0,0,0,0,0,0\r\n";
  const std::size_t at = text.find(forces);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, forces.size(), "\r\n1E+39,0,30,0,0,0,0,0,0\r\n");
  const std::string file = (dir / "suuri.TVR").string();
  std::ofstream(file, std::ios::binary) << text;
  for (const char* material : {"HEA", "C24"}) {
    for (const bool json : {true, false}) {
      std::vector<std::string> args = {"design", file, "--material", material};
      if (json) args.push_back("--json");
      const CliRun run = Cli(args);
      EXPECT_EQ(run.status, kExitFailure) << material << run.out;
      EXPECT_EQ(run.out.find("null"), std::string::npos) << run.out;
      EXPECT_EQ(run.out.find("\"ok\""), std::string::npos) << run.out;
      EXPECT_EQ(run.out.find("nan"), std::string::npos) << run.out;
      // The reader refuses the force before any analysis.
      EXPECT_NE(run.err.find("NG1 = 1E+39 kN ei ole sallitulla välillä"), std::string::npos)
          << run.err;
    }
  }
  const CliRun analysis = Cli({"analyse", file, "--json"});
  EXPECT_EQ(analysis.status, kExitFailure);
  EXPECT_EQ(analysis.out.find("null"), std::string::npos) << analysis.out;
}

}  // namespace
}  // namespace tolver::cli

namespace tolver::cli {
namespace {

// The numbers of a report line that starts with the prefix ("KP: Md/MRd").
std::vector<double> ReportNumbers(const std::string& report, const std::string& prefix) {
  const auto start = report.find(prefix);
  if (start == std::string::npos) return {};
  std::istringstream line(report.substr(start + prefix.size(),
                                        report.find('\r', start) - start - prefix.size()));
  std::vector<double> numbers;
  for (std::string word; line >> word;)
    if (word.find_first_of("0123456789") == 0) numbers.push_back(std::stod(word));
  return numbers;
}

// "n x b": two 50 mm members side by side are designed as b = 100. C24,
// h = 200 (kh = 1), service class 2, Qk medium-term: fm,d = 0.8·24/1.3 =
// 14.77 N/mm², per class truncated to PY 0.6/0.8·14.77 → 11.07 and KP 14.76;
// W = 100·200²/6 = 666 667 mm³ gives MRd PY 7.380 and KP 9.840 kNm (b = 2
// would give 0.148 and 0.197).
TEST_F(AnalyseCommand, DesignReadsSeveralMembersSideBySide) {
  const std::string file = Save(StoredMember(1), "palkki.TVR");
  for (const std::string width : {"2x50", "2 * 50", "2X50"}) {
    const CliRun run = Cli({"design", file, "--material", "C24", "--width", width, "--height",
                            "200", "--json"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["b"], 100);
    const std::string report = j["report"];
    EXPECT_EQ(report.rfind("C24 " + width + " x 200 jako ", 0), 0u) << report;
    EXPECT_NEAR(ReportNumbers(report, "PY: Md/MRd [kNm]").at(1), 7.380, 0.0005);
    EXPECT_NEAR(ReportNumbers(report, "KP: Md/MRd [kNm]").at(1), 9.840, 0.0005);
  }
  const std::vector<std::string> design = {"design", file, "--height", "200", "--width"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = design;
    args.insert(args.end(), more.begin(), more.end());
    return Cli(args);
  };
  EXPECT_EQ(with({"2y50"}).status, kExitUsage);
  EXPECT_EQ(with({"8O"}).status, kExitUsage);
  EXPECT_EQ(with({"-50"}).status, kExitUsage);
  EXPECT_EQ(with({"2x100", "--material", "SPU", "--thickness", "5"}).status, kExitUsage);
  EXPECT_EQ(with({"100", "--material", "SPU", "--thickness", "5"}).status, kExitOk);
}

// --height is read as the height box: "2.0.0" is not 2.
TEST_F(AnalyseCommand, DesignRefusesHeightsThatAreNotNumbers) {
  const std::string file = Save(StoredMember(1), "palkki.TVR");
  for (const char* height : {"2.0.0", "2O0", "1,2,3", "-200", ""})
    EXPECT_EQ(Cli({"design", file, "--height", height}).status, kExitUsage) << height;
  const CliRun comma = Cli({"design", file, "--material", "C24", "--height", "200,0", "--json"});
  ASSERT_EQ(comma.status, kExitOk) << comma.err;
  EXPECT_EQ(nlohmann::json::parse(comma.out)["h"], 200);
}

// kcr as the design window has it after reading the file: the stored kcr,
// else the preset of service class 2 (1.00); --service-class presets it again
// (class 1 0.67, else 1.00), --kcr stands over both; sawn timber in class 1
// is 0.67 whatever was chosen (RIL 205-1-2017 6.1.7). C24 50 × 200, Qk
// medium-term: fv,d = 0.8·4.0/1.3 = 2.46 N/mm² and VRd(KP) = kcr·fv,d·2bh/3 =
// 16.400 kN with kcr 1.00, 10.988 kN with 0.67; in class 3 kmod = 0.65 gives
// fv,d = 2.00 and 13.333 kN with 1.00.
TEST_F(AnalyseCommand, DesignKcrFollowsTheWindowRule) {
  const struct {
    float stored;
    std::vector<std::string> options;
    const char* kcr;
    double VRd;
  } cases[] = {
      {1.0f, {}, "kcr=1.00", 16.400},
      {0.67f, {}, "kcr=0.67", 10.988},
      {0.0f, {}, "kcr=1.00", 16.400},  // an older file: the preset of class 2
      {0.67f, {"--service-class", "3"}, "kcr=1.00", 13.333},
      {0.67f, {"--service-class", "2", "--kcr", "0.67"}, "kcr=0.67", 10.988},
      {1.0f, {"--service-class", "1"}, "kcr=0.67", 10.988},
      {1.0f, {"--service-class", "1", "--kcr", "1.00"}, "kcr=0.67", 10.988},
  };
  for (const auto& c : cases) {
    DesignCase dc = StoredMember(1);
    dc.Kcr = c.stored;
    const std::string file = Save(dc, "palkki.TVR");
    std::vector<std::string> args = {"design", file,      "--material", "C24", "--width",
                                     "50",     "--height", "200",        "--json"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun run = Cli(args);
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["kcr"], c.kcr) << c.stored << " " << ::testing::PrintToString(c.options);
    EXPECT_NEAR(ReportNumbers(j["report"], "KP: Vd/VRd   [kN]").at(1), c.VRd, 0.0005)
        << c.stored << " " << ::testing::PrintToString(c.options);
  }
}

}  // namespace
}  // namespace tolver::cli

namespace tolver::cli {
namespace {

// The 6000 mm pinned beam of the steel tests: load width 1000, gk 5 and qk1
// 10 kN/m over the whole span.
DesignCase SteelBeam6m() {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  e.TributaryWidth = "1000";
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, 1);
  dc.DistLoadCount = 2;
  dc.DistributedLoads[1] = {0, 5, 10, 0};
  dc.DistributedLoads[2] = {6000, 5, 10, 0};
  return dc;
}

// IPE 300 S355, 6 m, gk = 5, qk1 = 10 kN/m: MEd = 93.375 kNm (the beam worked by
// hand in steel/ltb_segments_test.cpp). Three supports: segment 2/4 of 1500 mm
// governs with psi = 0.75, C1 = 1.09 and Mcr = 907 kNm, KA 0.45; none: the span,
// C1 = 1.13, Mcr = 78.63 kNm, KA 1.4. The search: IPE 360 without supports,
// IPE 220 with five.
TEST_F(AnalyseCommand, DesignJsonCarriesTheGoverningLtbSegment) {
  const DesignCase dc = SteelBeam6m();
  const std::string file = Save(dc, "ipe300.TVR");
  const auto Design = [&](const char* height, const char* supports) {
    const CliRun run = Cli({"design", file, "--material", "IPE", "--grade", "S355", "--height",
                            height, "--lateral-supports", supports, "--mcr", "table", "--json"});
    EXPECT_EQ(run.status, kExitOk) << run.err;
    return nlohmann::json::parse(run.out);
  };
  const auto three = Design("300", "3");
  const auto& s = three["ltb_segment"];
  EXPECT_EQ(s["index"], 2);
  EXPECT_EQ(s["count"], 4);
  EXPECT_EQ(s["length_mm"], 1500);
  EXPECT_NEAR(s["c1"].get<double>(), 1.09, 1e-6);
  EXPECT_NEAR(s["psi"].get<double>(), 0.75, 1e-4);
  EXPECT_NEAR(s["mcr_kNm"].get<double>(), 907.4, 0.2);
  EXPECT_TRUE(s["supports_act"].get<bool>());
  EXPECT_EQ(three["utilisations"]["ltb"], 0.45);
  EXPECT_EQ(three["verdict"], "ok");
  const auto none = Design("300", "0");
  EXPECT_EQ(none["ltb_segment"]["count"], 1);
  EXPECT_EQ(none["ltb_segment"]["length_mm"], 6000);
  EXPECT_NEAR(none["ltb_segment"]["c1"].get<double>(), 1.13, 1e-6);
  EXPECT_NEAR(none["ltb_segment"]["mcr_kNm"].get<double>(), 78.629, 1e-3);
  EXPECT_FALSE(none["ltb_segment"]["supports_act"].get<bool>());
  // chi_LT = 0.30456 unrounded: 93.375/(0.30456·222.94) = 1.375 -> 1.38.
  EXPECT_EQ(none["utilisations"]["ltb"], 1.38);
  EXPECT_EQ(none["verdict"], "yli");
  EXPECT_EQ(Design("?", "0")["h"], 360);
  // IPE 220 deflects 43.5 mm under the characteristic load: within L/100 only.
  const CliRun lax = Cli({"design", file, "--material", "IPE", "--grade", "S355", "--height", "?",
                          "--lateral-supports", "5", "--deflection-limit", "100", "--json"});
  EXPECT_EQ(nlohmann::json::parse(lax.out)["h"], 220);
  EXPECT_EQ(Design("?", "5")["h"], 300);  // L/300: IPE 270 deflects 20.8 > 20 mm
}

// The same IPE 300 beam, no supports, by the eigenvalue Mcr. The uniform load
// (MEd = 93.375 kNm) against NCCI SN003b eq. (1) with C1 = 1.127, C2 = 0.454
// and the catalogue's Iz = 604, It = 20.12 cm4, Iw = 125934 cm6:
// Ncr = pi²·210000·604e4/6000² = 347737 N, Iw/Iz = 20850.0 mm2,
// L²·G·It/(pi²·E·Iz) = 46866.3 mm2. At the shear centre Mcr = 1.127·347737·
// sqrt(67716.3) = 101.98 kNm, alpha_cr = 101.98/93.375 = 1.092; on the top
// flange (C2·zg = 68.1 mm) Mcr = 1.127·347737·(sqrt(72353.9) - 68.1) = 78.73
// kNm, alpha_cr = 0.843. The tables report no alpha_cr.
TEST_F(AnalyseCommand, DesignJsonCarriesTheEigenvalueMcrAndItsLoadFactor) {
  const DesignCase dc = SteelBeam6m();
  const std::string file = Save(dc, "ipe300.TVR");
  const struct {
    std::vector<std::string> options;
    const char* method;
    double Mcr, alphaCr, tolerance;
  } cases[] = {
      {{"--mcr", "eigen", "--load-level", "centre"}, "eigen", 101.98, 1.092, 0.01},
      {{"--load-level", "top"}, "eigen", 78.73, 0.843, 0.02},  // eigen by default
      {{"--mcr", "table"}, "table", 78.629, 0, 1e-4},           // C1 = 1.13, C2 = 0.46 on top
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"design", file, "--material", "IPE", "--grade", "S355",
                                     "--height", "300", "--json"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun run = Cli(args);
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto s = nlohmann::json::parse(run.out)["ltb_segment"];
    const std::string what = ::testing::PrintToString(c.options);
    EXPECT_EQ(s["method"], c.method) << what;
    EXPECT_NEAR(s["mcr_kNm"].get<double>() / c.Mcr, 1.0, c.tolerance) << what;
    EXPECT_NEAR(s["alpha_cr"].get<double>(), c.alphaCr, c.tolerance * c.alphaCr) << what;
  }
}

// GL30c 90 × 600 on 9000 mm, gk = 2 kN/m (timber/timber_eigen_mcr_test.cpp):
// Table 6.1 lef = 9000 + 2·600 = 10200, σm,crit = 0.71·90²·10800/(10200·600) =
// 10.149, kcrit = 1/(30/10.149) = 0.3383; the eigenvalue method, load at the
// centre: Mcr = 1.13·π/L·√(EIz·GIt) = 66.08 kNm, σm,crit = 66.08e6/5.4e6 =
// 12.237, kcrit = 12.237/30 = 0.4079. Other values are refused in Finnish.
TEST_F(AnalyseCommand, TimberMcrByTheTableOrTheEigenvalueProblem) {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  e.SpanLength = "9000";
  e.TributaryWidth = "1000";
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, 1);
  dc.DistLoadCount = 2;
  dc.DistributedLoads[1] = {0, 2, 0, 0};
  dc.DistributedLoads[2] = {9000, 2, 0, 0};
  const std::string file = Save(dc, "gl600.TVR");
  const auto Ltb = [&](std::vector<std::string> options) {
    std::vector<std::string> args = {"design", file,   "--material",    "GL30c", "--width", "90",
                                     "--height", "600", "--load-level", "centre", "--json"};
    args.insert(args.end(), options.begin(), options.end());
    const CliRun run = Cli(args);
    EXPECT_EQ(run.status, kExitOk) << run.err;
    return nlohmann::json::parse(run.out)["lateral_buckling"];
  };
  for (const auto& table : {Ltb({}), Ltb({"--timber-mcr", "table"})}) {
    EXPECT_EQ(table["method"], "table");
    EXPECT_EQ(table["lef_mm"], 10200);
    EXPECT_NEAR(table["kcrit"].get<double>(), 0.3383, 0.0005);
  }
  const auto eigen = Ltb({"--timber-mcr", "eigen"});
  EXPECT_EQ(eigen["method"], "eigen");
  EXPECT_NEAR(eigen["mcr_kNm"].get<double>(), 66.08, 0.015 * 66.08);
  EXPECT_NEAR(eigen["kcrit"].get<double>(), 0.4079, 0.015 * 0.4079);
  EXPECT_EQ(eigen["elements"], 10);
  EXPECT_EQ(Ltb({"--mcr", "table", "--timber-mcr", "eigen"})["method"], "eigen");  // --mcr is steel's
  const CliRun refused = Cli({"design", file, "--material", "GL30c", "--timber-mcr", "Eigen"});
  EXPECT_EQ(refused.status, kExitUsage);
  EXPECT_NE(refused.err.find("Puun Mcr: \"Eigen\" ei ole sallittu arvo (table, eigen)."), std::string::npos)
      << refused.err;
}

// The load level and the supported flange reach the eigenvalue model: the
// load on the bottom flange stabilises, a support of the bottom (tension)
// flange holds less than one of the top. Wrong values are refused in Finnish.
TEST_F(AnalyseCommand, DesignTakesTheLoadLevelAndTheSupportedFlange) {
  const DesignCase dc = SteelBeam6m();
  const std::string file = Save(dc, "ipe300.TVR");
  const auto Mcr = [&](std::vector<std::string> options) {
    std::vector<std::string> args = {"design", file, "--material", "IPE", "--height", "300", "--json"};
    args.insert(args.end(), options.begin(), options.end());
    const CliRun run = Cli(args);
    EXPECT_EQ(run.status, kExitOk) << run.err;
    return nlohmann::json::parse(run.out)["ltb_segment"]["mcr_kNm"].get<double>();
  };
  EXPECT_GT(Mcr({"--load-level", "bottom"}), Mcr({"--load-level", "centre"}));
  EXPECT_GT(Mcr({"--load-level", "centre"}), Mcr({}));  // top by default
  const double top = Mcr({"--lateral-supports", "1"});
  EXPECT_LT(Mcr({"--lateral-supports", "1", "--support-flange", "bottom"}), 0.9 * top);
  EXPECT_EQ(Mcr({"--lateral-supports", "1", "--support-flange", "top"}), top);
  const struct {
    const char* option;
    const char* value;
    const char* message;
  } refused[] = {
      {"--mcr", "C1", "Mcr: \"C1\" ei ole sallittu arvo (eigen, table)."},
      {"--mcr", "Eigen", "Mcr: \"Eigen\" ei ole sallittu arvo (eigen, table)."},
      {"--load-level", "middle",
       "Kuorman korkeus: \"middle\" ei ole sallittu arvo (top, centre, bottom)."},
      {"--support-flange", "centre",
       "Sivutuettu laippa: \"centre\" ei ole sallittu arvo (top, bottom)."},
  };
  for (const auto& r : refused) {
    const CliRun run = Cli({"design", file, "--material", "IPE", r.option, r.value});
    EXPECT_EQ(run.status, kExitUsage) << r.option << " " << r.value;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(r.option), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
  }
  EXPECT_EQ(Cli({"design", file, "--material", "IPE", "--mcr"}).status, kExitUsage);  // no value
}

}  // namespace
}  // namespace tolver::cli

namespace tolver::cli {
namespace {

const std::string kJoist = std::string(TOLVER_FIXTURES_DIR) + "/c24_joist_4800.TVR";

// The C24 50 × 250 joist of tests/fixtures (worked in timber/serviceability_test.cpp):
// wfin = 21.10 + 0.87 = 21.97 mm in bending and shear against L/300 = 16 mm; at
// L/200 = 24 mm it passes; the search stops at 300.
TEST(CliDeflectionLimit, JsonCarriesTheCheckAndTheOptionSetsTheLimit) {
  CliRun run = Cli({"design", kJoist, "--json"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["h"], 250);
  EXPECT_EQ(j["verdict"], "yli");
  const auto& d = j["deflection_check"];
  EXPECT_EQ(d["limit"], 300);
  EXPECT_NEAR(d["w_mm"].get<double>(), 21.97, 0.01);
  EXPECT_EQ(d["w_allowed_mm"], 16);
  EXPECT_NEAR(d["utilisation"].get<double>(), 21.97 / 16, 0.001);
  EXPECT_EQ(d["ok"], false);
  EXPECT_EQ(d["deflection"], "wfin");
  EXPECT_EQ(d["length_mm"], 4800);
  EXPECT_NEAR(j["governing_utilisation"].get<double>(), d["utilisation"].get<double>(), 1e-12);

  run = Cli({"design", kJoist, "--deflection-limit", "200", "--json"});
  j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["deflection_check"]["limit"], 200);
  EXPECT_EQ(j["deflection_check"]["w_allowed_mm"], 24);
  EXPECT_EQ(j["deflection_check"]["ok"], true);
  EXPECT_EQ(j["verdict"], "ok");

  run = Cli({"design", kJoist, "--height", "?"});
  EXPECT_EQ(run.out.rfind("C24 50 x 300 ", 0), 0u) << run.out;
  EXPECT_EQ(Cli({"design", kJoist, "--deflection-limit", "0"}).status, kExitUsage);
  EXPECT_EQ(Cli({"design", kJoist, "--deflection-limit", "abc"}).status, kExitUsage);
}

// The joist's separate limits: winst = 15.34 + 0.63 = 15.98 mm against
// L/400 = 12 mm fails (1.33) while wfin = 21.97 mm against L/150 = 32 mm
// passes (0.69); the total limit no longer applies to either.
TEST(CliDeflectionLimit, SeparateLimitsAndTheirRefusals) {
  CliRun run = Cli({"design", kJoist, "--w-inst", "400", "--w-fin", "150", "--json"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["verdict"], "yli");
  const auto& checks = j["deflection_checks"];
  ASSERT_EQ(checks.size(), 2u);
  EXPECT_EQ(checks[0]["deflection"], "wfin");
  EXPECT_EQ(checks[0]["limit"], 150);
  EXPECT_EQ(checks[0]["limit_of"], "L");
  EXPECT_NEAR(checks[0]["utilisation"].get<double>(), 21.97 / 32, 0.001);
  EXPECT_EQ(checks[0]["ok"], true);
  EXPECT_EQ(checks[0]["includes"], "bending + shear");
  EXPECT_EQ(checks[1]["deflection"], "winst");
  EXPECT_NEAR(checks[1]["w_mm"].get<double>(), 15.975, 0.01);
  EXPECT_EQ(checks[1]["w_allowed_mm"], 12);
  EXPECT_EQ(checks[1]["ok"], false);
  EXPECT_NEAR(j["governing_utilisation"].get<double>(), 15.975 / 12, 0.002);
  // wnet,fin with a 10 mm precamber: 21.97 − 10 = 11.97 mm against L/250 = 19.2 mm.
  run = Cli({"design", kJoist, "--w-net", "250", "--precamber", "10", "--json"});
  const auto net = nlohmann::json::parse(run.out)["deflection_checks"];
  ASSERT_EQ(net.size(), 3u);
  EXPECT_EQ(net[2]["deflection"], "wnet,fin");
  EXPECT_NEAR(net[2]["w_mm"].get<double>(), 11.97, 0.01);
  struct Refusal {
    std::vector<std::string> args;
    std::string message;
  };
  const Refusal refusals[] = {
      {{"--w-inst", "-5"}, "Taipumaraja winst L/N: N = -5 ei ole sallitulla välillä 0 … 10000."},
      {{"--w-fin", "abc"}, "Taipumaraja wfin L/N: N: \"abc\" ei ole luku."},
      {{"--sway", "inf"}, "Mastopilarin siirtymäraja H/N: N"},
      {{"--precamber", "2000"}, "Esikorotus wc = 2000 mm ei ole sallitulla välillä 0 … 1000 mm."},
  };
  for (const Refusal& r : refusals) {
    std::vector<std::string> args = {"design", kJoist};
    args.insert(args.end(), r.args.begin(), r.args.end());
    const CliRun refused = Cli(args);
    EXPECT_EQ(refused.status, kExitUsage) << r.args[0];
    EXPECT_NE(refused.err.find(r.message), std::string::npos) << refused.err;
  }
}

// The joist's bearing: KP R = (1.15·0.384 + 1.5·1.2)·4.8/2 = 5.380 kN on
// kc,90 = 1.5 (sawn, l1 ≥ 2h), fc,90,d = Int(100·0.8·(0.8·2.5/1.3)/0.8)/100 = 1.53
// and Aef = 50·(l + 30): 100 mm → 14.92 kN, 0.36; 20 mm → lef = 40,
// Aef = 2000, 1.5·1.53·2000 = 4.59 kN, 1.17.
// --mast-top: the example column as a mast (option 3, L = 4000, the proposed
// Lcr,y = 2.5L = 10000), C24 150 × 200: λy = 10000/(0.29·200) = 172; λz =
// 4000/(0.29·150) = 92 with the top held (the default), 8000/43.5 = 184 free.
TEST(CliMastTop, FreeTopDoublesTheBucklingLengthZ) {
  const std::vector<std::string> base = {"design", std::string(TOLVER_EXAMPLES_DIR) + "/pilari.TVR",
                                         "--support", "3", "--material", "C24", "--width", "150",
                                         "--height", "200"};
  auto with = [&base](std::vector<std::string> more) {
    more.insert(more.begin(), base.begin(), base.end());
    return Cli(more);
  };
  const CliRun held = with({});
  ASSERT_EQ(held.status, kExitOk) << held.err;
  EXPECT_NE(held.out.find("Pilarin hoikkuusluku= 172 / 92  "), std::string::npos) << held.out;
  EXPECT_NE(held.out.find("Yläpää tuettu sivusuunnassa"), std::string::npos);
  EXPECT_EQ(with({"--mast-top", "held"}).out, held.out);
  const CliRun free = with({"--mast-top", "free"});
  ASSERT_EQ(free.status, kExitOk) << free.err;
  EXPECT_NE(free.out.find("Pilarin hoikkuusluku= 172 / 184  "), std::string::npos) << free.out;
  EXPECT_NE(free.out.find("Yläpää vapaa (Lcr,z = 2L)"), std::string::npos);
  EXPECT_EQ(with({"--mast-top", "sideways"}).status, kExitUsage);
}

TEST(CliBearing, JsonCarriesTheBearingOfTheSupportLength) {
  CliRun run = Cli({"design", kJoist, "--json"});
  auto b = nlohmann::json::parse(run.out)["bearing"];
  EXPECT_EQ(b["support_length_mm"], 100);
  EXPECT_NEAR(b["reaction_kN"].get<double>(), 5.380, 0.002);
  EXPECT_EQ(b["kc90"], 1.5);
  EXPECT_NEAR(b["utilisation"].get<double>(), 5.380 / 14.9175, 0.001);
  run = Cli({"design", kJoist, "--deflection-limit", "200", "--support-length", "20", "--json"});
  const auto j = nlohmann::json::parse(run.out);
  b = j["bearing"];
  EXPECT_EQ(b["support_length_mm"], 20);
  EXPECT_EQ(b["lef_mm"], 40);
  EXPECT_NEAR(b["utilisation"].get<double>(), 5.380 / 4.59, 0.002);
  EXPECT_EQ(j["verdict"], "yli");
  EXPECT_EQ(Cli({"design", kJoist, "--support-length", "-5"}).status, kExitUsage);
  // Steel members have no bearing check.
  run = Cli({"design", kJoist, "--material", "IPE", "--height", "?", "--json"});
  EXPECT_FALSE(nlohmann::json::parse(run.out).contains("bearing"));
  EXPECT_TRUE(nlohmann::json::parse(run.out).contains("deflection_check"));
}

}  // namespace
}  // namespace tolver::cli
