// Design cases for the printout tests: a snow beam and a column.
#pragma once

#include "analysis/analysis_driver.h"
#include "model/consequence_class.h"
#include "model/geometry.h"

namespace tolver::test {

// A 6000 mm pinned beam, load width 1000, gk 2 and qk1 3 kN/m of snow.
inline DesignCase SnowBeam() {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  e.TributaryWidth = "1000";
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, 1);
  SetCategory(dc, SlotId::Qk1, "Lumikuorma sk<2.75 kN/m2");
  dc.DistLoadCount = 2;
  dc.DistributedLoads[1] = {0, 2, 3, 0};
  dc.DistributedLoads[2] = {6000, 2, 3, 0};
  return dc;
}

// A 6000 mm column with a fixed foot, NG 10 and NQ1 5 kN of snow at the top.
inline DesignCase Column() {
  DesignCase dc = NewDesignCase();
  SetCategory(dc, SlotId::NQ1, "Lumikuorma sk<2.75 kN/m2");
  MemberEntries e;
  e.TributaryWidth = "1000";
  e.NG = "10";
  e.NQ1 = "5";
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, 2);
  return dc;
}

inline AnalysisResults Analysed(DesignCase& dc) {
  AnalysisResults r;
  RunAnalysis(dc, r);
  return r;
}

}  // namespace tolver::test
