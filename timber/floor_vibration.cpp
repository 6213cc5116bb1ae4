// SPDX-License-Identifier: GPL-3.0-or-later
#include "timber/floor_vibration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "member/verdict.h"
#include "model/numbers.h"

namespace tolver {

const std::string_view kFloorTypeResidential = "Asuinhuoneiston välipohja";
const std::string_view kFloorTypeNotChecked = "Muu lattia, ei tarkastella";

std::vector<std::string> FloorTypeTexts() {
  return {std::string(kFloorTypeNotChecked), std::string(kFloorTypeResidential)};
}

FloorType FloorTypeOf(std::string_view text) {
  return text == kFloorTypeResidential ? FloorType::Residential : FloorType::NotChecked;
}

double DeckStiffnessOfThickness(double t) { return t > 0 ? kDeckModulus * t * t * t / 12 : 0; }

double FloorMassOfLoad(double gk) { return gk > 0 ? gk * 1000 / kGravity : 0; }

double MeanDistributedGk(const DesignCase& dc) {
  const int rows = std::clamp<int>(dc.DistLoadCount, 0, kBreakpointCapacity);
  if (rows < 2) return 0;
  double area = 0, from = 0, to = 0;
  for (int r = 1; r < rows; ++r) {
    const DistributedLoadPoint& a = dc.DistributedLoads[r];
    const DistributedLoadPoint& b = dc.DistributedLoads[r + 1];
    // A second breakpoint at 0 stands for the member's end, as in the analysis.
    const double xb = r + 1 == 2 && b.X == 0 ? dc.MemberLength : b.X;
    const double xa = r == 2 && a.X == 0 ? dc.MemberLength : a.X;
    if (r == 1) from = xa;
    to = xb;
    area += (a.Gk + b.Gk) / 2 * (xb - xa);
  }
  return to > from ? area / (to - from) : 0;
}

FloorInput FloorInputOf(const DesignCase& dc, const DesignChoices& choices, double span) {
  FloorInput f;
  f.span = span;
  f.width = choices.FloorWidth;
  f.spacing = dc.TributaryWidth;
  f.deckEI = choices.DeckEI > 0 ? choices.DeckEI * 1e6 : DeckStiffnessOfThickness(choices.DeckThickness);
  f.mass = choices.FloorMass > 0 ? choices.FloorMass : FloorMassOfLoad(MeanDistributedGk(dc));
  return f;
}

FloorFault FloorInputFault(const FloorInput& in) {
  if (!(in.mass > 0)) return FloorFault::NoMass;
  if (!(in.span > 0)) return FloorFault::NoSpan;
  if (!(in.spacing > 0)) return FloorFault::NoSpacing;
  return FloorFault::None;
}

std::string FloorFaultText(FloorFault fault) {
  switch (fault) {
    case FloorFault::None: return "";
    case FloorFault::NoMass:
      return "Lattian värähtely: lattian massa on 0 kg/m². Anna lattian massa tai pysyvä kuorma Gk.";
    case FloorFault::NoSpan: return "Lattian värähtely: jänneväli puuttuu.";
    case FloorFault::NoSpacing: return "Lattian värähtely: palkkijako (kuormitusleveys) puuttuu.";
    case FloorFault::NoJoistStiffness: return "Lattian värähtely: palkin taivutusjäykkyys on 0.";
  }
  return "";
}

namespace {

// The point load's share on the loaded joist: the width bef of an orthotropic
// plate that carries it, l/1.1·((EI)B/(EI)l)^¼, not wider than the floor.
void LoadSharing(FloorVibrationCheck& c) {
  c.bef = c.EIB > 0 ? std::min(c.B, c.l / 1.1 * std::pow(c.EIB / c.EIl, 0.25)) : 0;
  c.kdelta = c.bef > c.s ? c.s / c.bef : 1;
}

// EN 1995-1-1 (7.6), (7.7); n40 not below 1, the fundamental mode. Without
// a deck each joist is a floor of its own, one joist's strip: its bending
// modes k²·f1 below 40 Hz.
void Velocity(FloorVibrationCheck& c) {
  c.velocityB = c.EIB > 0 ? c.B : std::min(c.B, c.s);
  c.n40 = 1;
  if (c.EIB <= 0 && c.f1 > 0)
    c.n40 = std::max(1.0, std::ceil(std::sqrt(40 / c.f1)) - 1);
  if (c.EIB > 0 && c.f1 < 40) {
    const double r = 40 / c.f1;
    c.n40 = std::max(1.0, std::pow((r * r - 1) * std::pow(c.B / c.l, 4) * c.EIl / c.EIB, 0.25));
  }
  c.v = 4 * (0.4 + 0.6 * c.n40) / (c.mass * c.velocityB * c.l + 200);
  c.vLimit = std::pow(kFloorVelocityB, c.f1 * kFloorDamping - 1);
}

}  // namespace

FloorVibrationCheck CheckFloorVibration(const FloorInput& in) {
  FloorVibrationCheck c;
  c.checked = true;
  c.fault = FloorInputFault(in);
  if (c.fault == FloorFault::None && !(in.joistEI > 0)) c.fault = FloorFault::NoJoistStiffness;
  if (c.fault != FloorFault::None) {
    c.ok = false;
    return c;
  }
  c.l = in.span / 1000;
  c.s = in.spacing / 1000;
  c.widthAssumed = !(in.width > 0);
  c.B = c.widthAssumed ? c.l : in.width / 1000;
  c.EIl = in.joistEI * 1e-6 / c.s;
  c.EIB = std::max(0.0, in.deckEI) * 1e-3;
  c.mass = in.mass;
  c.f1 = std::numbers::pi / (2 * c.l * c.l) * std::sqrt(c.EIl / c.mass);  // (7.5)
  LoadSharing(c);
  c.w = c.kdelta * kFloorPointLoad * std::pow(in.span, 3) / (48 * in.joistEI);
  Velocity(c);
  c.uFrequency = kFloorFrequencyLimit / c.f1;
  c.uDeflection = c.w / kFloorPointDeflectionLimit;
  c.uVelocity = c.v / c.vLimit;
  c.utilisation = WorseUtilisation(WorseUtilisation(c.uFrequency, c.uDeflection), c.uVelocity);
  c.ok = UtilisationPasses(c.utilisation);
  return c;
}

namespace {

std::string Ka(double u, bool english) { return (english ? "  UR= " : "  KA= ") + FormatFixed(u, 2); }
std::string Cmp(bool ok) { return ok ? " <= " : " > "; }

std::string FrequencyLine(const FloorVibrationCheck& c, bool en) {
  const bool ok = c.f1 >= kFloorFrequencyLimit;
  return std::string(en ? "Floor vibration" : "Lattian värähtely") +
         ": f1 = pi/(2·l²)·sqrt((EI)l/m) = pi/(2·" + FormatFixed(c.l, 2) + "²)·sqrt(" +
         FormatFixed(c.EIl, 0) + "/" + FormatFixed(c.mass, 1) + ") = " + FormatFixed(c.f1, 2) +
         " Hz" + (ok ? " >= " : " < ") + FormatGeneral(kFloorFrequencyLimit) + " Hz" +
         Ka(c.uFrequency, en);
}

std::string StiffnessLine(const FloorVibrationCheck& c, bool en) {
  std::string t = "  (EI)l = E0,mean·I/s = " + FormatFixed(c.EIl, 0) + " N·m²/m, m = " +
                  FormatFixed(c.mass, 1) + " kg/m², B = " + FormatFixed(c.B, 2) + " m";
  if (c.widthAssumed) t += en ? " (not given: B = l)" : " (ei annettu: B = l)";
  return t;
}

std::string SharingLine(const FloorVibrationCheck& c, bool en) {
  if (c.EIB <= 0)
    return en ? "  load sharing: no deck, kd = 1 (one joist carries F)"
              : "  kuorman jakautuminen: ei levyä, kd = 1 (yksi palkki kantaa F:n)";
  std::string t = std::string(en ? "  load sharing" : "  kuorman jakautuminen") +
                  ": bef = l/1.1·((EI)B/(EI)l)^0.25 = " + FormatFixed(c.l, 2) + "/1.1·(" +
                  FormatFixed(c.EIB, 0) + "/" + FormatFixed(c.EIl, 0) + ")^0.25";
  if (c.bef >= c.B) t += en ? ", not wider than B" : ", enintään B";
  t += " = " + FormatFixed(c.bef, 3) + " m, kd = ";
  return t + (c.kdelta < 1 ? "s/bef = " + FormatFixed(c.s, 3) + "/" + FormatFixed(c.bef, 3) + " = " +
                                 FormatFixed(c.kdelta, 3)
                           : "1 (bef <= s)");
}

std::string DeflectionLine(const FloorVibrationCheck& c, bool en) {
  const double EI = c.EIl * c.s * 1e6;
  return std::string(en ? "Deflection under 1 kN" : "Taipuma 1 kN:n pistekuormasta") +
         ": w = kd·F·l³/(48·E0,mean·I) = " + FormatFixed(c.kdelta, 3) + "·1000·" +
         FormatGeneral(RoundTo(c.l * 1000, 0)) + "³/(48·" + FormatScientific(EI) + ") = " +
         FormatFixed(c.w, 2) + " mm" + Cmp(c.w <= kFloorPointDeflectionLimit) +
         FormatGeneral(kFloorPointDeflectionLimit) + " mm" + Ka(c.uDeflection, en);
}

std::string VelocityLine(const FloorVibrationCheck& c, bool en) {
  return std::string(en ? "Velocity" : "Nopeusvaste") + ": v = 4·(0.4+0.6·n40)/(m·B·l+200) = 4·(0.4+0.6·" +
         FormatFixed(c.n40, 2) + ")/(" + FormatFixed(c.mass, 1) + "·" + FormatFixed(c.velocityB, 2) + "·" +
         FormatFixed(c.l, 2) + "+200) = " + FormatFixed(c.v, 4) + " m/Ns²" + Cmp(c.v <= c.vLimit) +
         "b^(f1·zeta-1) = " + FormatGeneral(kFloorVelocityB) + "^(" + FormatFixed(c.f1, 2) + "·" +
         FormatGeneral(kFloorDamping) + "-1) = " + FormatFixed(c.vLimit, 4) + Ka(c.uVelocity, en);
}

}  // namespace

std::vector<std::string> FloorVibrationLines(const FloorVibrationCheck& c, bool english) {
  if (!c.checked) return {};
  if (c.fault != FloorFault::None) return {FloorFaultText(c.fault)};
  std::vector<std::string> lines = {FrequencyLine(c, english), StiffnessLine(c, english),
                                    DeflectionLine(c, english), SharingLine(c, english),
                                    VelocityLine(c, english)};
  if (c.f1 < kFloorFrequencyLimit)
    lines.push_back(english ? "  f1 < 9 Hz: the floor needs a vibration study of its own"
                            : "  f1 < 9 Hz: lattia vaatii erillisen värähtelyselvityksen");
  return lines;
}

}  // namespace tolver
