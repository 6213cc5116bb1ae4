// SPDX-License-Identifier: GPL-3.0-or-later
#include "timber/governing_check.h"

#include <cmath>
#include <vector>

namespace tolver {
namespace {

struct Candidate {
  double u;
  const char* finnish;
  const char* english;
};

std::vector<Candidate> Candidates(const ClassCheck& c, const TimberMemberInput& in) {
  const ClassResistance& r = c.res;
  const double m = r.MRd > 0 ? r.maxM / 1e6 / r.MRd : 0;
  const double v = r.VRd > 0 ? r.maxV / 1000 / r.VRd : 0;
  if (!in.column)
    return {{m, "taivutus", "bending"},
            {v, "leikkaus", "shear"},
            {c.ltb.uLT, "kiepahdus", "lateral-torsional buckling"}};
  const double vz = r.VRd > 0 && in.known ? std::fabs(in.knownVdz) / 1000 / r.VRd : 0;
  const CombinedResult& k = c.comb;
  return {{v, "leikkaus", "shear"},
          {vz, "leikkaus z-suunnassa", "shear in z direction"},
          {k.uNy, "nurjahdus y-akselin suhteen", "flexural buckling about y"},
          {k.uNz, "nurjahdus z-akselin suhteen", "flexural buckling about z"},
          {k.u623, "taivutus ja puristus, nurjahdus y, kaava 6.23", "bending and compression, buckling about y, eq. 6.23"},
          {k.u619, "taivutus ja puristus, kaava 6.19", "bending and compression, eq. 6.19"},
          {k.u620, "taivutus ja puristus, kaava 6.20", "bending and compression, eq. 6.20"},
          {k.u624, "taivutus ja puristus, nurjahdus z, kaava 6.24", "bending and compression, buckling about z, eq. 6.24"},
          {c.ltb.uLT, "kiepahdus", "lateral-torsional buckling"},
          {c.ltb.uLTN, "kiepahdus ja puristus, kaava 6.35", "lateral-torsional buckling with compression, eq. 6.35"}};
}

}  // namespace

CheckName TimberGoverningCheck(const SectionCheck& s, const TimberMemberInput& in) {
  if (s.verdict == "yli" && !(s.utilisation > 1))
    return {"hoikkuusluku yli 200", "slenderness ratio above 200"};
  const Candidate* best = nullptr;
  std::vector<std::vector<Candidate>> all;
  for (const ClassCheck& c : s.classes)
    if (c.active) all.push_back(Candidates(c, in));
  // The serviceability and bearing checks that joined the verdict.
  std::vector<Candidate> service;
  if (s.wfin.checked) service.push_back({s.wfin.utilisation, "taipuma wfin", "deflection wfin"});
  if (s.winst.checked) service.push_back({s.winst.utilisation, "taipuma winst", "deflection winst"});
  if (s.wnetFin.checked)
    service.push_back({s.wnetFin.utilisation, "taipuma wnet,fin", "deflection wnet,fin"});
  if (s.bearing.checked) service.push_back({s.bearing.utilisation, "tukipaine", "bearing"});
  if (s.floor.checked) service.push_back({s.floor.utilisation, "lattian värähtely", "floor vibration"});
  all.push_back(service);
  for (const std::vector<Candidate>& cls : all)
    for (const Candidate& c : cls)
      if (c.u > 0 && (!best || c.u > best->u)) best = &c;
  if (!best) return {};
  return {best->finnish, best->english};
}

}  // namespace tolver
