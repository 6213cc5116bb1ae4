// SPDX-License-Identifier: GPL-3.0-or-later
// tolver-cli design's floor vibration options and their JSON.
#include "cli/design_command.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_run_for_tests.h"

namespace tolver::cli {
namespace {

using test::Cli;
using test::CliRun;

const std::string kJoist = std::string(TOLVER_FIXTURES_DIR) + "/c24_joist_4800.TVR";

struct FloorOptionCase {
  std::vector<std::string> options;
  double f1, w, kdelta, v, massKgM2;
};

// The C24 50 × 250 joists of the fixture: l 4.8 m, s 0.6 m, gk 0.64 kN/m².
// EI = 11000·50·250³/12 = 7.16146e11 N·mm², (EI)l = 716146/0.6 = 1193576 N·m²/m.
// m = 640/9.81 = 65.2396 kg/m²: f1 = π/(2·4.8²)·√(1193576/65.2396) = 9.2216 Hz.
// w0 = 1000·4800³/(48·7.16146e11) = 3.21722 mm.
const FloorOptionCase kFloorCases[] = {
    // 22 mm deck: (EI)B = 3500·22³/12 = 3105.67 N·m²/m; bef = 4.36364·
    // (3105.67/1193576)^¼ = 0.985541; kδ = 0.608803; w = 1.95865 mm.
    // B = l: n40 = ((40/9.2216)²−1)·1·384.32)^¼ = 9.0964; v = 4·(0.4+5.45786)/
    // (65.2396·4.8·4.8+200) = 0.013758.
    {{"--deck-mm", "22"}, 9.221616, 1.958653, 0.608803, 0.013758, 65.2396},
    // No deck: kδ = 1, w = w0; the strip of one joist, whose second mode
    // 4·9.22 = 36.9 Hz is below 40 Hz: n40 = 2, v = 4·1.6/(65.2396·0.6·4.8+200).
    {{"--floor-width", "3600"}, 9.221616, 3.217222, 1, 0.0164995, 65.2396},
    // m 80: f1 = 0.0681769·√(1193576/80) = 8.32756; (EI)B = 10000:
    // bef = 4.36364·(10000/1193576)^¼ = 1.320189, kδ = 0.45448, w = 1.46217.
    {{"--deck-ei", "10", "--floor-mass", "80"}, 8.327555, 1.462165, 0.45448, 0.009198, 80},
};

TEST(CliFloor, JsonCarriesTheFloorVibrationOfTheOptions) {
  for (const FloorOptionCase& k : kFloorCases) {
    std::vector<std::string> args = {"design", kJoist, "--floor", "--json"};
    args.insert(args.end(), k.options.begin(), k.options.end());
    const CliRun run = Cli(args);
    SCOPED_TRACE(args.back());
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    const auto& f = j["floor_vibration"];
    EXPECT_NEAR(f["f1_hz"].get<double>(), k.f1, 1e-5);
    EXPECT_EQ(f["f1_limit_hz"], 9);
    EXPECT_NEAR(f["deflection_1kN_mm"].get<double>(), k.w, 1e-5);
    EXPECT_EQ(f["deflection_limit_mm"], 0.5);
    EXPECT_NEAR(f["k_delta"].get<double>(), k.kdelta, 1e-5);
    EXPECT_NEAR(f["velocity"].get<double>(), k.v, 1e-6);
    EXPECT_NEAR(f["mass_kg_m2"].get<double>(), k.massKgM2, 1e-4);
    EXPECT_NEAR(f["utilisation"].get<double>(), k.w / 0.5, 1e-4);  // w governs each
    EXPECT_EQ(f["ok"], false);
    EXPECT_EQ(j["verdict"], "yli");
    EXPECT_NEAR(j["governing_utilisation"].get<double>(), k.w / 0.5, 1e-4);
  }
}

TEST(CliFloor, WithoutTheFlagNoFloorAndTheOptionsNeedIt) {
  const CliRun plain = Cli({"design", kJoist, "--json"});
  ASSERT_EQ(plain.status, kExitOk);
  EXPECT_FALSE(nlohmann::json::parse(plain.out).contains("floor_vibration"));
  EXPECT_EQ(Cli({"design", kJoist, "--deck-mm", "22"}).status, kExitUsage);
  EXPECT_EQ(Cli({"design", kJoist, "--floor", "--deck-mm", "22", "--deck-ei", "10"}).status, kExitUsage);
  EXPECT_EQ(Cli({"design", kJoist, "--floor", "--floor-mass", "-1"}).status, kExitUsage);
  const CliRun text = Cli({"design", kJoist, "--floor", "--deck-mm", "22"});
  EXPECT_NE(text.out.find("Taipuma 1 kN:n pistekuormasta: w = kd·F·l³/(48·E0,mean·I) = 0.609·1000·4800³/"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("= 1.96 mm > 0.5 mm  KA= 3.92"), std::string::npos);
}

}  // namespace
}  // namespace tolver::cli

namespace tolver::cli {
namespace {

// The joist fixture is a file without the choice: off. On, C24 50 × 250 weighs
// 420·0.05·0.25 = 5.25 kg/m, g = 5.25·9.81/1000 = 0.0515025 kN/m, and carries
// g·4.8/2 = 0.123606 kN to each support.
TEST(CliSelfWeight, OptionOverTheFileAndItsReactions) {
  const auto selfWeightRow = [](const nlohmann::json& j) {
    for (const auto& row : j["reactions"]["characteristic"])
      if (row["load"] == "self_weight") return row;
    return nlohmann::json();
  };
  const CliRun plain = Cli({"design", kJoist, "--json"});
  ASSERT_EQ(plain.status, kExitOk) << plain.err;
  const auto off = nlohmann::json::parse(plain.out);
  EXPECT_EQ(off["self_weight"]["included"], false);
  EXPECT_TRUE(selfWeightRow(off).is_null());

  const CliRun run = Cli({"design", kJoist, "--self-weight", "on", "--json"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const auto on = nlohmann::json::parse(run.out);
  EXPECT_EQ(on["self_weight"]["included"], true);
  EXPECT_NEAR(on["self_weight"]["kN_per_m"].get<double>(), 0.0515025, 1e-9);
  EXPECT_EQ(on["self_weight"]["rho_mean_kg_m3"], 420);
  const auto row = selfWeightRow(on);
  ASSERT_FALSE(row.is_null());
  EXPECT_NEAR(row["r1"].get<double>(), 0.123606, 1e-6);
  EXPECT_NEAR(row["r2"].get<double>(), 0.123606, 1e-6);

  const CliRun wrong = Cli({"design", kJoist, "--self-weight", "yes"});
  EXPECT_EQ(wrong.status, kExitUsage);
  EXPECT_NE(wrong.err.find("--self-weight: Oma paino: \"yes\" ei ole sallittu arvo (on, off)."),
            std::string::npos)
      << wrong.err;
}

}  // namespace
}  // namespace tolver::cli
