// SPDX-License-Identifier: GPL-3.0-or-later
// The assumptions of the design, stated in the basis of the report.
#include <vector>

#include "model/numbers.h"
#include "report/report_parts.h"
#include "timber/buckling_factors.h"

namespace tolver::report {
namespace {

bool IsColumn(const DesignCase& dc) { return dc.MemberKind == "Pilari"; }

std::vector<std::string> TimberAssumptions(const Writer& w, const DesignCase& dc, const DesignOutcome& o,
                                           const TimberDesignDetails& d) {
  std::vector<std::string> lines;
  const BearingCheck& b = d.check.bearing;
  if (b.checked && b.defaultLength)
    lines.push_back(w.T("Tukipinnan pituus l = ", "Bearing length l = ") + Gn(b.supportLength) +
                    w.T(" mm (oletus, pituutta ei annettu)", " mm (the default; none was given)"));
  for (const Message& m : o.messages)
    if (m.text == kSlendernessMessage) {
      lines.push_back(w.T("Leveys levennetty hoikkuusrajan λz = a / (0.29·b) ≤ 200 vuoksi: b = ",
                          "Width widened by the slenderness limit λz = a / (0.29·b) ≤ 200: b = ") +
                      (o.widthText.empty() ? Gn(o.b) : o.widthText) + " mm");
      break;
    }
  (void)dc;
  return lines;
}

std::string LoadLevelWords(LtbHeight h, bool english) {
  switch (h) {
    case LtbHeight::Top: return english ? "on the top flange" : "yläpinnassa";
    case LtbHeight::Centre: return english ? "at the shear centre" : "leikkauskeskiössä";
    case LtbHeight::Bottom: return english ? "on the bottom flange" : "alapinnassa";
  }
  return {};
}

const LateralTorsionalResult* SteelLtb(const SteelDesignDetails& d) {
  if (d.rolled) return &d.rolled->ltb;
  if (d.rectangular) return &d.rectangular->ltb;
  return nullptr;
}

std::vector<std::string> SteelAssumptions(const Writer& w, const SteelDesignDetails& d) {
  std::vector<std::string> lines;
  if (d.rectangular || d.circular)
    lines.push_back(w.T("Putket kylmämuovattuja (EN 10219): nurjahduskäyrä c, α = 0.49 (EN 1993-1-1 "
                        "taulukko 6.2); kuumaviimeistellyn putken (EN 10210) käyrä a olisi edullisempi.",
                        "Hollow sections cold-formed (EN 10219): buckling curve c, α = 0.49 (EN 1993-1-1 "
                        "Table 6.2); a hot-finished section (EN 10210) would take the more favourable curve a."));
  if (const LateralTorsionalResult* l = SteelLtb(d); l && l->eigen && l->u > 0)
    lines.push_back(w.T("Kiepahduksen Mcr ominaisarvotehtävästä: kaikki poikittaiset kuormat (gk, qk1, qk2 ja "
                        "pistekuormat) vaikuttavat ",
                        "Mcr of lateral-torsional buckling by the eigenvalue problem: every transverse load (gk, "
                        "qk1, qk2 and the point loads) acts ") +
                    LoadLevelWords(l->loadLevel, w.english()) +
                    w.T("; normaalivoimat painopisteessä.", "; the axial forces at the centroid."));
  return lines;
}

}  // namespace

void AddAssumptions(Writer& w, const DesignCase& dc, const DesignOutcome& o, const DesignDetails& d) {
  std::vector<std::string> lines;
  if (IsColumn(dc))
    lines.push_back(w.T("Pilarin x mitataan alapäästä (x = 0) yläpäähän (x = L).",
                        "On a column x runs from the foot (x = 0) to the top (x = L)."));
  if (dc.SupportType == 3 || dc.SupportType == 5)
    lines.push_back(dc.MastTopFree != 0
                        ? w.T("Mastopilarin yläpää vapaa: Lcr,z = 2L ja kiepahdus ulokkeena.",
                              "Mast column's top free: Lcr,z = 2L and lateral buckling as a cantilever.")
                        : w.T("Mastopilarin yläpää tuettu sivusuunnassa ja kiertymää vastaan.",
                              "Mast column's top held laterally and against twist."));
  const std::vector<std::string> more =
      d.timber ? TimberAssumptions(w, dc, o, d.timberDetails) : SteelAssumptions(w, d.steelDetails);
  lines.insert(lines.end(), more.begin(), more.end());
  if (lines.empty()) return;
  w.Line(w.T("Oletukset:", "Assumptions:"), true);
  for (std::string& line : lines) w.Line("– " + line);
}

}  // namespace tolver::report
