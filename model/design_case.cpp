// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/design_case.h"

#include "model/consequence_class.h"
#include "model/geometry.h"

namespace tolver {

bool DesignCase::HasAxialForces() const {
  return NG != 0 || NQ1 != 0 || NQ2 != 0 || NG2 != 0 || NQ3 != 0 || NQ4 != 0;
}

std::string MastTopText(const DesignCase& dc, bool english) {
  if (dc.SupportType != 3 && dc.SupportType != 5) return {};
  if (dc.MastTopFree != 0) return english ? "Top free (Lcr,z = 2L)" : "Yläpää vapaa (Lcr,z = 2L)";
  return english ? "Top held sideways" : "Yläpää tuettu sivusuunnassa";
}

DesignCase NewDesignCase() {
  DesignCase dc;
  SetConsequenceClass(dc, ConsequenceClass::CC2);
  dc.OutputLanguage = "suomi";
  ResetDesignCase(dc);
  dc.Kfi = 1;
  Eurokertoimet(dc);
  dc.SpanLength = 6000;
  dc.MastColumnsInRow = 1;
  dc.WindHeightAboveTop = 1000;
  dc.TributaryWidth = 6000;
  dc.InputChanged = false;
  return dc;
}

}  // namespace tolver
