// SPDX-License-Identifier: GPL-3.0-or-later
#include "steel/steel_fire_run.h"

#include <cmath>
#include <string_view>

#include "analysis/combinations.h"
#include "analysis/pattern_description.h"
#include "model/numbers.h"

namespace tolver {
namespace {

FireProtectionKind CoreKind(SteelProtectionKind k) {
  if (k == SteelProtectionKind::Spray) return FireProtectionKind::Spray;
  if (k == SteelProtectionKind::Intumescent) return FireProtectionKind::Intumescent;
  return FireProtectionKind::Board;
}

// The pattern of the largest |M| (beam) or the largest N (column) in fire.
int GoverningPattern(const PatternTable& t, bool column) {
  int best = 1;
  float largest = -1;
  for (int p = 1; t.n > 0 && p <= kPatternCount; ++p)
    for (int j = 1; j <= t.n; ++j) {
      const float v = column ? t.Nat(j, p) : std::fabs(t.Mat(j, p));
      if (v > largest) largest = v, best = p;
    }
  return best;
}

// The largest compression, or without one the largest tension (negative), kN.
double AxialInFire(const Envelope& e) {
  double compression = 0, tension = 0;
  for (std::size_t j = 1; j < e.Nmax.size() && j < e.Nmin.size(); ++j) {
    compression = Larger(compression, static_cast<double>(e.Nmax[j]));
    tension = Smaller(tension, static_cast<double>(e.Nmin[j]));
  }
  return compression > 0 ? compression : tension;
}

// A hogging moment anywhere in fire (sagging is positive), beyond 1 N·m.
bool Hogs(const Envelope& e) {
  for (std::size_t j = 1; j < e.Mmin.size(); ++j)
    if (e.Mmin[j] < -1000) return true;
  return false;
}

struct NamePair {
  std::string_view finnish, english;
};

constexpr NamePair kCheckNames[] = {
    {"normaalivoima palossa", "axial force in fire"},
    {"leikkaus palossa", "shear in fire"},
    {"taivutus palossa", "bending in fire"},
    {"kiepahdus palossa", "lateral-torsional buckling in fire"},
    {"nurjahdus ja taivutus palossa, kaava 4.21a", "buckling and bending in fire, (4.21a)"},
    {"kiepahdus ja puristus palossa, kaava 4.21b",
     "lateral-torsional buckling and compression in fire, (4.21b)"},
    {"kriittinen lämpötila 350 °C, luokka 4", "critical temperature 350 °C, class 4"},
};

std::string EnglishCheckName(const std::string& finnish) {
  for (const NamePair& n : kCheckNames)
    if (n.finnish == finnish) return std::string(n.english);
  return finnish;
}

bool Protected(const SteelFireResult& r) { return r.neededProtection > 0; }

std::string ProtectionWords(const SteelFireContext& f, const SteelFireResult& r, bool en) {
  const SteelProtectionKind kind = f.choices.protection.kind;
  if (r.protection == kNoProtectionNeeded) return en ? "no protection needed" : "suojausta ei tarvita";
  if (!f.product) return en ? "fire protection needed" : std::string(kProtectionNeeded);
  const std::string product = ProtectionKindText(kind, en) + " ";
  if (Protected(r)) return (en ? "protection " : "suojaus ") + product + FormatGeneral(r.neededProtection) + " mm";
  return (en ? "not even the largest protection is enough (" : std::string(kProtectionNotEnough) + " (") +
         product + FormatGeneral(f.product->dMax) + " mm)";
}

std::string LineHead(const SteelFireContext& f, bool en) {
  return (en ? "Fire R" : "Palo R") + std::to_string(f.choices.requiredMinutes) + " (" +
         std::to_string(f.exposedSides) + (en ? " sides): " : " sivua): ");
}

std::string FireLine(const SteelFireContext& f, const SteelFireResult& r, bool en) {
  const std::string factor = Protected(r) ? "Ap/V = " : "Am/V = ";
  return LineHead(f, en) + factor + FormatFixed(r.sectionFactor, 0) + " 1/m, θa = " +
         FormatFixed(r.steelTemperature, 0) + " °C, θcr = " + FormatFixed(r.criticalTemperature, 0) +
         " °C, ηfi = " + FormatFixed(f.etaFi, 2) + ", " + ProtectionWords(f, r, en) + (en ? "  UR= " : "  KA= ") +
         FormatFixed(r.utilisation, 2) + (r.ok ? "  ok" : (en ? "  over" : "  yli")) + "\r\n";
}

}  // namespace

SteelFireContext PrepareSteelFire(const FireChoices& choices, const AnalysisResults& results, bool column) {
  SteelFireContext f;
  f.choices = choices;
  f.exposedSides = ExposedSidesOf(choices, column);
  f.exposure = f.exposedSides == 3 ? FireExposure::ThreeSides : FireExposure::FourSides;
  f.effects.N = AxialInFire(results.fire.envelope);
  f.effects.My = std::fabs(results.fireMaxima.MaxAbsM) / 1e6;
  f.effects.V = std::fabs(results.fireMaxima.MaxAbsV) / 1e3;
  f.etaFi = FireLoadRatio(results, column);
  if (choices.protection.given()) f.product = ProductOf(choices.protection);
  f.governingPattern = GoverningPattern(results.fire.table, column);
  f.heldBySlab = f.exposure == FireExposure::ThreeSides && !Hogs(results.fire.envelope);
  return f;
}

FireProtectionProduct ProductOf(const SteelProtectionChoice& c) {
  FireProtectionProduct p;
  p.name = ProtectionKindText(c.kind);
  p.kind = CoreKind(c.kind);
  p.lambdaP = c.lambdaP;
  p.cp = c.cp;
  p.rhoP = c.rhoP;
  const bool coating = c.kind == SteelProtectionKind::Intumescent;
  p.dMin = c.thickness > 0 ? c.thickness : (coating ? 0.5 : 10);
  p.dMax = c.thickness > 0 ? c.thickness : (coating ? 10 : 100);
  p.dStep = c.thickness > 0 ? 1 : (coating ? 0.5 : 5);
  return p;
}

FireMember FireMemberOf(const FlexuralBucklingResult& buckling, const LateralTorsionalResult& ltb, bool column,
                        bool heldBySlab) {
  FireMember m;
  if (column) {
    m.LcrY = buckling.LcrY;
    m.LcrZ = buckling.LcrZ;
  }
  if (ltb.u > 0 && !heldBySlab) {
    m.LcrLT = ltb.Lcr;
    m.C1 = ltb.segment.C1;
    m.C2 = ltb.segment.C2;
    m.loadLevel = ltb.segment.loadLevel;
  }
  m.kappa2 = 1.0;
  m.betaMy = m.betaMLT = 1.1;
  return m;
}

SteelFireRun SteelFireCheck(const SteelFireContext& f, const FireSection& s, double fy, const FireMember& m) {
  SteelFireRun r;
  r.input.section = s;
  r.input.fy = fy;
  r.input.member = m;
  r.input.effects = f.effects;
  r.input.exposure = f.exposure;
  r.input.minutes = f.choices.requiredMinutes;
  r.input.product = f.product;
  r.result = SteelFireDesign(r.input);
  return r;
}

FireOutcome SteelFireOutcome(const SteelFireContext& f, const SteelFireRun& run, const DesignCase& dc) {
  const SteelFireResult& r = run.result;
  const bool en = dc.OutputLanguage == "englanti";
  FireOutcome o;
  o.checked = true;
  o.steel = true;
  o.requiredMinutes = f.choices.requiredMinutes;
  o.exposedSides = f.exposedSides;
  o.etaFi = f.etaFi;
  o.utilisation = r.utilisation;
  o.ok = r.ok && std::isfinite(r.utilisation);
  o.sectionFactor = r.sectionFactor;
  o.steelTemperature = r.steelTemperature;
  o.criticalTemperature = r.criticalTemperature;
  o.protectionMm = r.neededProtection;
  o.protectionText = ProtectionWords(f, r, en);
  o.governingCheck = r.governingName;
  o.governingCheckEnglish = EnglishCheckName(r.governingName);
  o.line = FireLine(f, r, en);
  o.combinationText = FireSentence(DescribePattern(f.governingPattern), dc, en);
  return o;
}

FireOutcome SteelFireRefused(const SteelFireContext& f, const CheckName& why, bool english) {
  FireOutcome o;
  o.checked = true;
  o.steel = true;
  o.requiredMinutes = f.choices.requiredMinutes;
  o.exposedSides = f.exposedSides;
  o.etaFi = f.etaFi;
  o.ok = false;
  o.governingCheck = why.finnish;
  o.governingCheckEnglish = why.english;
  o.protectionText = english ? why.english : why.finnish;
  o.line = LineHead(f, english) + o.protectionText + (english ? "  over" : "  yli") + "\r\n";
  return o;
}

}  // namespace tolver
