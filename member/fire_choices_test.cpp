// SPDX-License-Identifier: GPL-3.0-or-later
#include "member/fire_choices.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tolver {
namespace {

FireChoices Fire(int minutes, BoardType board = BoardType::None, double hp = 0, double tf = 0) {
  FireChoices c;
  c.requiredMinutes = minutes;
  c.board = board;
  c.boardThickness = hp;
  c.boardFailureTime = tf;
  return c;
}

TEST(FireChoices, Faults) {
  struct Case { FireChoices c; FireChoiceFault fault; };
  FireChoices sides = Fire(60);
  sides.exposedSides = 2;
  const Case cases[] = {
      {Fire(0), FireChoiceFault::None},
      {Fire(60), FireChoiceFault::None},
      {Fire(50), FireChoiceFault::Minutes},
      {Fire(-30), FireChoiceFault::Minutes},
      {sides, FireChoiceFault::Sides},
      {Fire(30, BoardType::A, -15), FireChoiceFault::Thickness},
      {Fire(30, BoardType::H, std::nan("")), FireChoiceFault::Thickness},
      {Fire(30, BoardType::F, 15), FireChoiceFault::FailureTime},
      {Fire(30, BoardType::F, 15, 40), FireChoiceFault::None},
  };
  for (const Case& c : cases) EXPECT_EQ(FireChoicesFault(c.c), c.fault);
  EXPECT_EQ(ExposedSidesOf(Fire(60), false), 3);
  EXPECT_EQ(ExposedSidesOf(Fire(60), true), 4);
}

FireChoices Protected(double lambdaP, double cp, double rhoP, double dp) {
  FireChoices c = Fire(60);
  c.protection = {SteelProtectionKind::Board, lambdaP, cp, rhoP, dp};
  return c;
}

// The protection data of a steel member: each value above 0 and within its
// limit; a thickness of 0 asks for the least that is enough.
TEST(FireChoices, ProtectionFaults) {
  struct Case { FireChoices c; FireChoiceFault fault; };
  const double nan = std::nan("");
  const Case cases[] = {
      {Protected(0.174, 1700, 800, 0), FireChoiceFault::None},
      {Protected(0.174, 1700, 800, 12.5), FireChoiceFault::None},
      {Protected(0, 1700, 800, 0), FireChoiceFault::ProtectionLambda},
      {Protected(nan, 1700, 800, 0), FireChoiceFault::ProtectionLambda},
      {Protected(5.5, 1700, 800, 0), FireChoiceFault::ProtectionLambda},
      {Protected(0.174, -1, 800, 0), FireChoiceFault::ProtectionHeat},
      {Protected(0.174, 1700, 0, 0), FireChoiceFault::ProtectionDensity},
      {Protected(0.174, 1700, 800, -15), FireChoiceFault::ProtectionThickness},
      {Protected(0.174, 1700, 800, 250), FireChoiceFault::ProtectionThickness},
  };
  for (const Case& c : cases) EXPECT_EQ(FireChoicesFault(c.c), c.fault);
  // Without a kind the data is not read.
  FireChoices none = Protected(0, 0, 0, -1);
  none.protection.kind = SteelProtectionKind::None;
  EXPECT_EQ(FireChoicesFault(none), FireChoiceFault::None);
  EXPECT_NE(FireChoiceFaultText(FireChoiceFault::ProtectionLambda).find("λp"), std::string::npos);
  EXPECT_EQ(FireChoiceFaultText(FireChoiceFault::None), "");
  EXPECT_EQ(ProtectionKindText(SteelProtectionKind::Intumescent), "paisuva maali");
}

}  // namespace
}  // namespace tolver
