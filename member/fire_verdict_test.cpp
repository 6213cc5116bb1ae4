// SPDX-License-Identifier: GPL-3.0-or-later
#include "member/fire_verdict.h"

#include <gtest/gtest.h>

#include "member/verdict.h"

namespace tolver {
namespace {

// The governing check and its KA name the same check: the fire check when
// its KA is the largest or when it alone fails; a member that fails cold by
// more keeps the cold check beside its KA, and the verdict is "yli" either way.
TEST(FireVerdict, GoverningCheckNamesTheCheckOfItsUtilisation) {
  const struct {
    double cold;
    double fire;
    bool fireOk;
    const char* governing;
    double utilisation;
    const char* verdict;
  } cases[] = {
      {0.80, 1.30, false, "palo R60: taivutus", 1.30, "yli"},
      {10.68, 1.20, false, "kiepahdus", 10.68, "yli"},
      {1.10, 2.00, false, "palo R60: taivutus", 2.00, "yli"},
      {0.80, 0.90, true, "palo R60: taivutus", 0.90, "ok"},
      {0.80, 0.50, true, "kiepahdus", 0.80, "ok"},
  };
  for (const auto& c : cases) {
    DesignOutcome o;
    o.GoverningUtilisation = c.cold;
    o.CheckVerdict = VerdictOf(c.cold);
    o.GoverningCheck = {"kiepahdus", "lateral-torsional buckling"};
    FireOutcome f;
    f.checked = true;
    f.requiredMinutes = 60;
    f.utilisation = c.fire;
    f.ok = c.fireOk;
    f.governingCheck = "taivutus";
    f.governingCheckEnglish = "bending";
    JoinFireOutcome(f, false, o);
    EXPECT_EQ(o.GoverningCheck.finnish, c.governing) << c.cold << " " << c.fire;
    EXPECT_EQ(o.GoverningUtilisation, c.utilisation) << c.cold << " " << c.fire;
    EXPECT_EQ(o.CheckVerdict, c.verdict) << c.cold << " " << c.fire;
  }
}

}  // namespace
}  // namespace tolver
