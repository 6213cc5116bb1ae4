// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/deflection_choices.h"

#include <gtest/gtest.h>

namespace tolver {
namespace {

struct LimitCase {
  const char* what;
  double total;
  DeflectionChoices d;
  bool mast;
  ResolvedLimit winst, wnetFin, wfin, characteristic, variable;
};

TEST(DeflectionChoices, EachLimitResolvesFromItsOwnOrTheTotal) {
  DeflectionChoices own;
  own.winst = 400;
  own.wnetFin = 250;
  own.wfin = 150;
  own.variable = 350;
  DeflectionChoices off = own;
  off.winst = off.wfin = 0;
  DeflectionChoices sway;
  sway.sway = 150;
  sway.winst = 500;
  DeflectionChoices swayOff;
  swayOff.sway = 0;
  const LimitCase cases[] = {
      {"defaults: the total alone", 300, {}, false, {300}, {0}, {300}, {300}, {0}},
      {"a total of 0 reads as 200", 0, {}, false, {200}, {0}, {200}, {200}, {0}},
      {"own limits replace the total", 300, own, false, {400}, {250}, {150}, {300}, {350}},
      {"0 leaves a deflection unchecked", 300, off, false, {0}, {250}, {0}, {300}, {350}},
      {"a beam ignores the sway limit", 300, sway, false, {500}, {0}, {300}, {300}, {0}},
      {"a mast's sway limit replaces the total", 300, sway, true,
       {500}, {0}, {150, true}, {150, true}, {0}},
      {"a mast's sway limit 0: no sway checked", 300, swayOff, true, {0}, {0}, {0}, {0}, {0}},
      {"a mast without a sway limit: the total", 250, {}, true, {250}, {0}, {250}, {250}, {0}},
  };
  for (const LimitCase& c : cases) {
    const ResolvedDeflectionLimits r = ResolveDeflectionLimits(c.total, c.d, c.mast);
    const std::pair<ResolvedLimit, ResolvedLimit> pairs[] = {
        {r.winst, c.winst}, {r.wnetFin, c.wnetFin}, {r.wfin, c.wfin},
        {r.characteristic, c.characteristic}, {r.variable, c.variable}};
    int k = 0;
    for (const auto& [got, want] : pairs) {
      EXPECT_EQ(got.N, want.N) << c.what << " limit " << k;
      EXPECT_EQ(got.height, want.height) << c.what << " limit " << k;
      ++k;
    }
  }
}

}  // namespace
}  // namespace tolver
