// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/self_weight.h"

#include <cmath>

#include "member/section_codes.h"
#include "steel/circular_hollow_section.h"
#include "steel/rectangular_hollow_section.h"
#include "steel/section_catalogue.h"
#include "timber/timber_density.h"

namespace tolver {
namespace {

SelfWeight OfMass(double kgPerMetre, std::string source, std::string sourceEnglish) {
  SelfWeight w;
  if (!(kgPerMetre > 0) || !std::isfinite(kgPerMetre)) return w;
  w.included = true;
  w.massPerMetre = kgPerMetre;
  w.kNm = kgPerMetre * kSelfWeightGravity / 1000;
  w.source = std::move(source);
  w.sourceEnglish = std::move(sourceEnglish);
  return w;
}

double RolledMass(const std::string& code, double size) {
  const SectionTable table = LoadSectionTable(code);
  for (const SectionTableRow& row : table.rows)
    if (static_cast<double>(row.size) == size) return static_cast<double>(row.G);
  return 0;
}

}  // namespace

SelfWeight SelfWeightOf(const std::string& code, const DesignOutcome& o) {
  if (IsTimberCode(code)) {
    const TimberDensity d = MeanDensity(code);
    SelfWeight w = OfMass(d.rhoMean * o.b * o.h / 1e6, std::string(d.source), std::string(d.sourceEnglish));
    w.rhoMean = w.included ? d.rhoMean : 0;
    return w;
  }
  if (IsRolledCode(code))
    return OfMass(RolledMass(code, o.h), "profiilitaulukon massa G", "mass G of the section table");
  if (code == "SPU")
    return OfMass(MakeRectangularHollowSection(o.h, o.b, o.t, 235).G, "A·7850 kg/m³", "A·7850 kg/m³");
  if (code == "PPU")
    return OfMass(MakeCircularHollowSection(o.b, o.t, 235).G, "A·7850 kg/m³", "A·7850 kg/m³");
  return {};
}

}  // namespace tolver
