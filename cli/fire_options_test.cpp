// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fire_options.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "cli/analyse_command.h"
#include "cli/cli_run_for_tests.h"
#include "io/project_file.h"
#include "model/geometry.h"

namespace tolver::cli {
namespace {

using test::Cli;

const std::string kBeam = std::string(TOLVER_EXAMPLES_DIR) + "/palkki.TVR";

std::vector<std::string> Design(std::vector<std::string> more) {
  std::vector<std::string> args{"design", kBeam};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(FireOptions, BadInputIsRefusedNamingTheOption) {
  struct Case {
    std::vector<std::string> args;
    const char* option;
  };
  const Case cases[] = {
      {{"--fire", "R50"}, "--fire:"},
      {{"--fire", "R"}, "--fire:"},
      {{"--fire", "sixty"}, "--fire:"},
      {{"--fire", "R60", "--fire-sides", "2"}, "--fire-sides:"},
      {{"--fire", "R30", "--board", "X", "--board-mm", "15"}, "--board:"},
      {{"--fire", "R30", "--board", "A"}, "--board-mm:"},
      {{"--fire", "R30", "--board", "A", "--board-mm", "-15"}, "--board-mm:"},
      {{"--fire", "R30", "--board", "A", "--board-mm", "nan"}, "--board-mm:"},
      {{"--fire", "R30", "--board", "F", "--board-mm", "15"}, "--board-tf:"},
      {{"--fire", "R30", "--board", "F", "--board-mm", "15", "--board-tf", "0"}, "--board-tf:"},
      {{"--fire", "R30", "--board", "A", "--board-mm", "15", "--board-tf", "30"}, "--board-tf:"},
      {{"--board", "A", "--board-mm", "15"}, "--fire:"},
  };
  for (const Case& c : cases) {
    const auto run = Cli(Design(c.args));
    EXPECT_EQ(run.status, kExitUsage) << c.option;
    EXPECT_NE(run.err.find(std::string("tolver-cli: ") + c.option), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find(" ok"), std::string::npos);
  }
}

TEST(FireOptions, ChoicesOfTheOptions) {
  FireOptions o;
  o.fire = "R90";
  o.sides = "4";
  o.board = "F";
  o.boardMm = "15";
  o.boardTf = "45";
  const FireChoices c = FireChoicesOf(o);
  EXPECT_EQ(c.requiredMinutes, 90);
  EXPECT_EQ(c.exposedSides, 4);
  EXPECT_EQ(c.board, BoardType::F);
  EXPECT_DOUBLE_EQ(c.boardThickness, 15);
  EXPECT_DOUBLE_EQ(c.boardFailureTime, 45);
  o.fire = "60";
  EXPECT_EQ(FireChoicesOf(o).requiredMinutes, 60);
}

// The example beam as GL30c 215 × 600, R60 on 3 sides: def = 0.7·60 + 7 = 49,
// residual 215 − 98 = 117 × 600 − 49 = 551.
TEST(FireOptions, JsonFireObject) {
  const auto run = Cli(Design({"--material", "GL30c", "--width", "215", "--height", "600",
                               "--fire", "R60", "--json"}));
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  const nlohmann::json& f = j.at("fire");
  EXPECT_EQ(f.at("required_minutes"), 60);
  EXPECT_EQ(f.at("exposed_sides"), 3);
  EXPECT_DOUBLE_EQ(f.at("charring_depth_mm").get<double>(), 42);
  EXPECT_DOUBLE_EQ(f.at("d_ef_mm").get<double>(), 49);
  EXPECT_DOUBLE_EQ(f.at("residual_b_mm").get<double>(), 117);
  EXPECT_DOUBLE_EQ(f.at("residual_h_mm").get<double>(), 551);
  const double u = f.at("utilisation").get<double>();
  EXPECT_EQ(f.at("ok").get<bool>(), u <= 1);
  EXPECT_GE(j.at("governing_utilisation").get<double>(), u);
}

// C24 50 wide, R30: 50 − 2·31 < 0. The failure is a verdict, no number.
TEST(FireOptions, NothingLeftInJson) {
  const auto run = Cli(Design({"--material", "C24", "--width", "50", "--height", "300", "--fire",
                               "R30", "--json"}));
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  EXPECT_TRUE(j.at("fire").at("utilisation").is_null());
  EXPECT_FALSE(j.at("fire").at("ok").get<bool>());
  EXPECT_EQ(j.at("verdict"), "yli");
  EXPECT_NE(j.at("report").get<std::string>().find("Poikkileikkausta ei jää jäljelle"),
            std::string::npos);
}

// The protection options of a steel member: each refusal names its option.
TEST(FireOptions, ProtectionRefusals) {
  struct Case {
    std::vector<std::string> args;
    const char* line;
  };
  const auto with = [](std::vector<std::string> more) {
    std::vector<std::string> a{"--material", "IPE", "--height", "300", "--fire", "R30"};
    a.insert(a.end(), more.begin(), more.end());
    return a;
  };
  const Case cases[] = {
      {with({"--protection", "kipsi", "--lambda-p", "0.174", "--c-p", "1700", "--rho-p", "800"}),
       "tolver-cli: --protection: palosuojaus on levy, ruisku tai maali (paisuva maali) (annettu kipsi)\n"},
      {with({"--lambda-p", "0.174"}), "tolver-cli: --protection: anna myös palosuojauksen tyyppi\n"},
      {with({"--protection", "levy", "--c-p", "1700", "--rho-p", "800"}),
       "tolver-cli: --lambda-p: anna palosuojauksen lämmönjohtavuus λp (W/mK)\n"},
      {with({"--protection", "levy", "--lambda-p", "-0.2", "--c-p", "1700", "--rho-p", "800"}),
       "tolver-cli: --lambda-p: palosuojauksen lämmönjohtavuus λp on positiivinen luku enintään 5 W/mK "
       "(annettu -0.2)\n"},
      {with({"--protection", "ruisku", "--lambda-p", "0.1", "--c-p", "nan", "--rho-p", "800"}),
       "tolver-cli: --c-p: palosuojauksen ominaislämpö cp on positiivinen luku enintään 10000 J/kgK "
       "(annettu nan)\n"},
      {with({"--protection", "maali", "--lambda-p", "0.1", "--c-p", "1000", "--rho-p", "0"}),
       "tolver-cli: --rho-p: palosuojauksen tiheys ρp on positiivinen luku enintään 5000 kg/m³ (annettu 0)\n"},
      {with({"--protection", "levy", "--lambda-p", "0.174", "--c-p", "1700", "--rho-p", "800",
             "--protection-mm", "0"}),
       "tolver-cli: --protection-mm: palosuojauksen paksuus dp on positiivinen luku enintään 200 mm (tai "
       "jätetään antamatta) (annettu 0)\n"},
      {{"--material", "IPE", "--protection", "levy", "--lambda-p", "0.174", "--c-p", "1700", "--rho-p", "800"},
       "tolver-cli: --fire: anna vaadittu palonkestoaika, kun palotarkastelun muut valinnat on annettu\n"},
  };
  for (const Case& c : cases) {
    const auto run = Cli(Design(c.args));
    EXPECT_EQ(run.status, kExitUsage) << c.line;
    EXPECT_EQ(run.err, c.line);
    EXPECT_EQ(run.out.find(" ok"), std::string::npos);
  }
}

class SteelFireJson : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("tolver-cli-fire-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Save(const DesignCase& dc) {
    const std::string path = (dir / "case.TVR").string();
    EXPECT_TRUE(WriteProjectFile(path, dc).ok);
    return path;
  }
};

DesignCase StoredMember(const char* NG, const char* length, double gk) {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  e.TributaryWidth = "1000";
  e.SpanLength = length;
  e.NG = NG;
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, 1);
  if (gk > 0) {
    dc.DistLoadCount = 2;
    dc.DistributedLoads[1] = {0, gk, 0, 0};
    dc.DistributedLoads[2] = {dc.MemberLength, gk, 0, 0};
  }
  return dc;
}

// IPE 300, 6 m, gk = 3 kN/m, R30 unprotected on 3 sides: Am/V = 187.69 1/m,
// θa = 797.8 °C, u = 0.57, θa,cr = 896.1 °C (worked in steel_fire_run_test).
TEST_F(SteelFireJson, UnprotectedBeam) {
  const auto run = Cli({"design", Save(StoredMember("", "6000", 3)), "--material", "IPE", "--height", "300",
                        "--grade", "S235", "--mcr", "table", "--fire", "R30", "--json"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const nlohmann::json f = nlohmann::json::parse(run.out).at("fire");
  EXPECT_EQ(f.at("required_minutes"), 30);
  EXPECT_EQ(f.at("exposed_sides"), 3);
  EXPECT_NEAR(f.at("section_factor_per_m").get<double>(), 187.69, 0.01);
  EXPECT_NEAR(f.at("steel_temperature_C").get<double>(), 797.8, 1.5);
  EXPECT_NEAR(f.at("critical_temperature_C").get<double>(), 896.1, 0.5);
  EXPECT_NEAR(f.at("utilisation").get<double>(), 0.57, 0.011);
  EXPECT_TRUE(f.at("protection_mm").is_null());
  EXPECT_TRUE(f.at("ok").get<bool>());
  EXPECT_FALSE(f.contains("charring_depth_mm"));
}

// HEA 200 column, 4 m, NG = 400 kN, R60 with a board searched: 20 mm, θa =
// 434.8 °C, u = 0.76 (worked in steel_fire_run_test). The options, and the
// same choices read from the file.
TEST_F(SteelFireJson, ProtectedColumnFromOptionsAndFromTheFile) {
  DesignCase dc = StoredMember("400", "4000", 0);
  const std::vector<std::string> options{"--material", "HEA", "--height", "200", "--grade", "S235", "--json"};
  std::vector<std::string> args{"design", Save(dc)};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<std::string> given = args;
  for (const char* a : {"--fire", "R60", "--protection", "levy", "--lambda-p", "0.174", "--c-p", "1700", "--rho-p", "800"})
    given.emplace_back(a);
  dc.FireMinutes = 60;
  dc.FireProtection = 1;
  dc.FireLambdaP = 0.174;
  dc.FireCpP = 1700;
  dc.FireRhoP = 800;
  std::vector<std::string> stored{"design", Save(dc)};
  stored.insert(stored.end(), options.begin(), options.end());
  for (const auto& a : {given, stored}) {
    const auto run = Cli(a);
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const nlohmann::json f = nlohmann::json::parse(run.out).at("fire");
    EXPECT_EQ(f.at("exposed_sides"), 4);
    EXPECT_DOUBLE_EQ(f.at("protection_mm").get<double>(), 20);
    EXPECT_EQ(f.at("protection"), "suojaus levy 20 mm");
    EXPECT_NEAR(f.at("section_factor_per_m").get<double>(), 144.88, 0.01);
    EXPECT_NEAR(f.at("steel_temperature_C").get<double>(), 434.8, 1.5);
    EXPECT_NEAR(f.at("utilisation").get<double>(), 0.76, 0.011);
  }
}

}  // namespace
}  // namespace tolver::cli
