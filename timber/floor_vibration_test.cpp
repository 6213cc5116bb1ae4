// SPDX-License-Identifier: GPL-3.0-or-later
// Floor vibration of timber joist floors: the check's numbers worked by hand,
// its messages, and the check inside the design run and the height search.
#include "timber/floor_vibration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "timber/design_case_fixture.h"
#include "timber/timber_design_run.h"

namespace tolver {
namespace {

// EI of a joist b x h of E0,mean E, N·mm².
double Ei(double E, double b, double h) { return E * b * h * h * h / 12; }

// A 22 mm particleboard deck: (EI)B = 3500·22³/12 = 3105667 N·mm²/mm.
const double kDeck22 = 3500.0 * 22 * 22 * 22 / 12;

struct FloorCase {
  const char* name;
  FloorInput in;
  double f1, bef, kdelta, w, n40, v, vLimit;
  bool ok;
};

// Hand-worked, l in m, (EI)l = EI/s in N·m²/m, (EI)B in N·m²/m:
// f1 = π/(2l²)·√((EI)l/m); bef = min(B, l/1.1·((EI)B/(EI)l)^¼); kδ = s/bef
// (1 when bef ≤ s); w = kδ·1000·l³/(48·EI); n40 = max(1, (((40/f1)²−1)·
// (B/l)⁴·(EI)l/(EI)B)^¼); v = 4(0.4+0.6·n40)/(m·B·l+200); v ≤ 150^(0.01·f1−1).
const FloorCase kCases[] = {
    // C24 50x200, l 4.8, s 0.6: (EI)l = 366667/0.6 = 611111; m 50:
    // f1 = 0.0681769·√12222.2 = 7.5372 Hz < 9. bef = 4.3636·(3105.67/611111)^¼
    // = 4.3636·0.26700 = 1.16508; kδ = 0.6/1.16508 = 0.51498; w0 = 1000·4800³/
    // (48·3.6667e11) = 6.28364 mm; w = 3.23597. n40 = (27.164·0.48225·196.77)^¼
    // = 7.1254; v = 4·4.67524/(50·4·4.8+200) = 0.016121; 150^(−0.924628) = 0.0097258.
    {"C24 joists, particleboard deck", {4800, 4000, 600, Ei(11000, 50, 200), kDeck22, 50},
     7.537243, 1.165084, 0.514984, 3.235974, 7.125391, 0.016121, 0.0097258, false},
    // GL30c 140x405 floor beams, l 6, s 1.2, no deck, m 100: EI = 1.007524e13;
    // (EI)l = 8396030; f1 = 0.0436332·√83960.3 = 12.6431 Hz; kδ = 1:
    // w = 1000·6000³/(48·1.007524e13) = 0.446640 mm; one joist's strip B = s,
    // n40 = 1: v = 4/(100·1.2·6+200) = 0.0043478; 150^(−0.873569) = 0.0125613.
    {"glulam beams, no deck", {6000, 4000, 1200, Ei(13000, 140, 405), 0, 100},
     12.643123, 0, 1, 0.446640, 1, 0.0043478, 0.0125613, true},
    // The same beams under 250 kg/m²: f1 = 12.6431·√(100/250) = 7.9962 Hz fails
    // alone; w as above; a joist's second mode 4·f1 = 32.0 Hz < 40 Hz, the third
    // 9·f1 above: n40 = 2, v = 4·1.6/(250·1.2·6+200) = 0.0032 ≤ 150^(−0.920038)
    // = 0.009952.
    {"glulam beams, heavy floor", {6000, 4000, 1200, Ei(13000, 140, 405), 0, 250},
     7.996213, 0, 1, 0.446640, 2, 0.0032, 0.009952, false},
    // Under 175 kg/m²: f1 = 12.6431·√(100/175) = 9.55730 Hz ≥ 9, 4·f1 = 38.2 Hz:
    // n40 = 2, v = 4·1.6/(175·1.2·6+200) = 0.00438356 ≤ 150^(−0.904427) =
    // 0.0107618; it passes with KA max(0.9417, 0.8933, 0.4073) = 0.9417.
    {"glulam beams, no deck, two modes below 40 Hz", {6000, 4000, 1200, Ei(13000, 140, 405), 0, 175},
     9.557303, 0, 1, 0.446640, 2, 0.00438356, 0.0107618, true},
    // B 0.4 m < s: bef = B = 0.4 ≤ s, kδ = 1, w = w0 = 6.28364; n40 =
    // (27.164·(0.4/4.8)⁴·196.77)^¼ = 0.7125 → 1; v = 4/(50·0.4·4.8+200) = 0.0135135.
    {"floor narrower than the spacing", {4800, 400, 600, Ei(11000, 50, 200), kDeck22, 50},
     7.537243, 0.4, 1, 6.283636, 1, 0.0135135, 0.0097258, false},
    // B not given: B = l = 4.8; n40 = (27.164·1·196.77)^¼ = 8.55047;
    // v = 4·(0.4+5.13028)/(50·4.8·4.8+200) = 0.0163620.
    {"floor width taken as the span", {4800, 0, 600, Ei(11000, 50, 200), kDeck22, 50},
     7.537243, 1.165084, 0.514984, 3.235974, 8.550469, 0.016362, 0.0097258, false},
    // GL30c 140x405 over 2 m: f1 = 12.6431·9 = 113.788 Hz ≥ 40: n40 = 1;
    // bef = 1.81818·(3105.67/8396030)^¼ = 0.25215 < s: kδ = 1; w = 1000·2000³/
    // (48·1.007524e13) = 0.016542; v = 4/(100·4·2+200) = 0.004.
    {"short stiff floor above 40 Hz", {2000, 4000, 1200, Ei(13000, 140, 405), kDeck22, 100},
     113.788106, 0.252149, 1, 0.016542, 1, 0.004, 1.995454, true},
};

TEST(FloorVibrationTest, HandWorkedFloors) {
  for (const FloorCase& k : kCases) {
    SCOPED_TRACE(k.name);
    const FloorVibrationCheck c = CheckFloorVibration(k.in);
    ASSERT_EQ(c.fault, FloorFault::None);
    EXPECT_NEAR(c.f1, k.f1, 1e-5);
    EXPECT_NEAR(c.bef, k.bef, 1e-5);
    EXPECT_NEAR(c.kdelta, k.kdelta, 1e-5);
    EXPECT_NEAR(c.w, k.w, 1e-5);
    EXPECT_NEAR(c.n40, k.n40, 1e-5);
    EXPECT_NEAR(c.v, k.v, 1e-6);
    EXPECT_NEAR(c.vLimit, k.vLimit, 1e-6);
    const double u = std::max({9 / k.f1, k.w / 0.5, k.v / k.vLimit});
    EXPECT_NEAR(c.utilisation, u, 1e-4);
    EXPECT_EQ(c.ok, k.ok);
  }
}

TEST(FloorVibrationTest, InputsThatCannotBeCheckedGiveAFinnishMessageNeverNaN) {
  const FloorInput noMass{4800, 4000, 600, Ei(11000, 50, 200), kDeck22, 0};
  const FloorVibrationCheck c = CheckFloorVibration(noMass);
  EXPECT_TRUE(c.checked);
  EXPECT_FALSE(c.ok);
  EXPECT_EQ(c.fault, FloorFault::NoMass);
  EXPECT_EQ(FloorFaultText(c.fault),
            "Lattian värähtely: lattian massa on 0 kg/m². Anna lattian massa tai pysyvä kuorma Gk.");
  EXPECT_FALSE(std::isnan(c.utilisation));
  EXPECT_FALSE(std::isnan(c.f1));
  EXPECT_EQ(FloorVibrationLines(c, false), std::vector<std::string>{FloorFaultText(c.fault)});
  const FloorInput noJoist{4800, 4000, 600, 0, kDeck22, 50};
  EXPECT_EQ(FloorFaultText(CheckFloorVibration(noJoist).fault), "Lattian värähtely: palkin taivutusjäykkyys on 0.");
}

TEST(FloorVibrationTest, MassDeckAndTypeInputs) {
  // 0.5 kN/m² / 9.81 m/s² = 50.968 kg/m²; 22 mm at 3500 N/mm²: 3500·10648/12.
  EXPECT_NEAR(FloorMassOfLoad(0.5), 50.96840, 1e-5);
  EXPECT_EQ(FloorMassOfLoad(-1), 0);
  EXPECT_NEAR(DeckStiffnessOfThickness(22), 3105666.667, 1e-3);
  EXPECT_EQ(FloorTypeOf("Asuinhuoneiston välipohja"), FloorType::Residential);
  EXPECT_EQ(FloorTypeOf("Muu lattia, ei tarkastella"), FloorType::NotChecked);
  EXPECT_EQ(FloorTypeTexts().size(), 2u);
  // Gk from 1 to 3 kN/m² over 0..2000, then 3 up to 4000: (4000 + 6000)/4000.
  DesignCase dc = testing::Member(4000, 1);
  dc.DistLoadCount = 3;
  dc.DistributedLoads[1] = {0, 1, 0, 0};
  dc.DistributedLoads[2] = {2000, 3, 0, 0};
  dc.DistributedLoads[3] = {4000, 3, 0, 0};
  EXPECT_DOUBLE_EQ(MeanDistributedGk(dc), 2.5);
  dc.DistLoadCount = 0;
  EXPECT_EQ(MeanDistributedGk(dc), 0);
}

TEST(FloorVibrationTest, LinesShowFormulaNumbersLimitAndKa) {
  const FloorVibrationCheck c = CheckFloorVibration(kCases[0].in);
  const std::vector<std::string> fi = FloorVibrationLines(c, false);
  ASSERT_EQ(fi.size(), 6u);
  EXPECT_EQ(fi[0],
            "Lattian värähtely: f1 = pi/(2·l²)·sqrt((EI)l/m) = pi/(2·4.80²)·sqrt(611111/50.0) = "
            "7.54 Hz < 9 Hz  KA= 1.19");
  EXPECT_NE(fi[2].find("w = kd·F·l³/(48·E0,mean·I) = 0.515·1000·4800³/"), std::string::npos);
  EXPECT_NE(fi[2].find("= 3.24 mm > 0.5 mm  KA= 6.47"), std::string::npos);
  EXPECT_NE(fi[3].find("kd = s/bef = 0.600/1.165 = 0.515"), std::string::npos);
  EXPECT_NE(fi[4].find("= 0.0161 m/Ns² > b^(f1·zeta-1) = 150^(7.54·0.01-1) = 0.0097  KA= 1.66"),
            std::string::npos);
  EXPECT_EQ(fi[5], "  f1 < 9 Hz: lattia vaatii erillisen värähtelyselvityksen");
  const std::vector<std::string> en = FloorVibrationLines(CheckFloorVibration(kCases[1].in), true);
  ASSERT_EQ(en.size(), 5u);
  EXPECT_NE(en[0].find("Floor vibration: "), std::string::npos);
  EXPECT_NE(en[0].find("12.64 Hz >= 9 Hz  UR= 0.71"), std::string::npos);
  EXPECT_EQ(en[3], "  load sharing: no deck, kd = 1 (one joist carries F)");
}

// A simply supported joist of the span at the spacing, Gk 0.5 and Qk 2 kN/m².
struct JoistFloor : ::testing::Test {
  DesignCase dc;
  AnalysisResults r;
  DesignChoices choices;
  void Build(double span, const char* spacing) {
    dc = NewDesignCase();
    MemberEntries e;
    e.SpanLength = std::to_string(static_cast<int>(span));
    e.TributaryWidth = spacing;
    ConfirmGeometry(dc, e);
    ChooseSupportType(dc, 1);
    testing::UniformLoad(dc, 0.5, 2);
    r = testing::Analysed(dc);
    choices.Material = "Sahatavarapalkki C24";
    choices.FloorType = "Asuinhuoneiston välipohja";
    choices.DeflectionLimit = 200;
  }
};

TEST_F(JoistFloor, C24JoistPassesStrengthAndFailsTheFloorRule) {
  Build(4000, "600");
  choices.Width = 50;
  choices.GivenHeight = 225;
  choices.DeckThickness = 22;
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24", &d);
  ASSERT_TRUE(o.ran);
  // Md = (1.15·0.5 + 1.5·2)·0.6·4²/8 = 4.29 kNm; σ = 4.29e6/421875 = 10.2 N/mm²
  // against fm,d = 0.8·24/1.4 = 13.7: strength passes.
  EXPECT_LE(d.check.strengthUtilisation, 1.0);
  // m = 0.5/9.81 = 50.968 kg/m²; EI = 11000·50·225³/12 = 5.22070e11;
  // (EI)l = 870117: f1 = π/32·√(870117/50.968) = 12.8274 Hz; bef = 3.63636·
  // (3105.67/870117)^¼ = 0.888815, kδ = 0.675056; w = 0.675056·1000·4000³/
  // (48·5.2207e11) = 1.72405 mm > 0.5: KA = 3.4481.
  const FloorVibrationCheck& f = d.check.floor;
  ASSERT_TRUE(f.checked);
  EXPECT_NEAR(f.mass, 50.96840, 1e-5);
  EXPECT_NEAR(f.f1, 12.827389, 1e-5);
  EXPECT_NEAR(f.w, 1.724048, 1e-5);
  EXPECT_NEAR(o.GoverningUtilisation, 3.448096, 1e-5);
  EXPECT_EQ(o.CheckVerdict, "yli");
  EXPECT_EQ(o.GoverningCheck.finnish, "lattian värähtely");
  EXPECT_NE(o.reportBlock.find("Taipuma 1 kN:n pistekuormasta: "), std::string::npos);

  choices.FloorType = "Muu lattia, ei tarkastella";
  const DesignOutcome plain = RunTimberDesign(dc, r, choices, "C24", &d);
  EXPECT_FALSE(d.check.floor.checked);
  EXPECT_EQ(plain.CheckVerdict, "ok");
  EXPECT_EQ(plain.reportBlock.find("Lattian värähtely"), std::string::npos);
}

TEST_F(JoistFloor, HeightSearchFindsTheJoistThatMeetsTheFloorRule) {
  Build(3600, "600");
  choices.Width = 75;
  choices.DeckEI = 20;  // kNm²/m
  // b 75, l 3.6, (EI)B 20000 N·m²/m, m 50.968: h 250: EI = 1.07422e12, (EI)l =
  // 1790365, bef = 3.27273·(20000/1790365)^¼ = 1.06398, kδ = 0.56392,
  // w = 0.56392·1000·3600³/(48·1.07422e12) = 0.5103 > 0.5; h 275: (EI)l =
  // 2382975, bef = 0.99058, kδ = 0.60571, w = 0.4118 ≤ 0.5.
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24", &d);
  ASSERT_TRUE(o.ran);
  EXPECT_TRUE(d.search.found);
  EXPECT_EQ(o.h, 275);
  EXPECT_NEAR(d.check.floor.w, 0.411774, 1e-5);
  EXPECT_EQ(d.search.steps.size() >= 2 ? d.search.steps[d.search.steps.size() - 2].h : 0, 250);

  choices.FloorType = "Muu lattia, ei tarkastella";
  const DesignOutcome plain = RunTimberDesign(dc, r, choices, "C24", &d);
  EXPECT_LT(plain.h, 250);
}

TEST_F(JoistFloor, NoPermanentLoadRefusesWithTheMassMessage) {
  Build(4000, "600");
  dc.DistributedLoads[1].Gk = dc.DistributedLoads[2].Gk = 0;
  r = testing::Analysed(dc);
  choices.Width = 50;
  choices.GivenHeight = 225;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24");
  EXPECT_FALSE(o.ran);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].kind, MessageKind::Refusal);
  EXPECT_NE(o.messages[0].text.find("lattian massa on 0"), std::string::npos);
  // A typed mass stands in for the load.
  choices.FloorMass = 50;
  EXPECT_TRUE(RunTimberDesign(dc, r, choices, "C24").ran);
}

}  // namespace
}  // namespace tolver
