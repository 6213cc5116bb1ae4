// SPDX-License-Identifier: GPL-3.0-or-later
#include "member/fire_choices.h"

#include <algorithm>
#include <cmath>

#include "model/input_limits.h"

namespace tolver {

int ExposedSidesOf(const FireChoices& c, bool column) {
  if (c.exposedSides == 3 || c.exposedSides == 4) return c.exposedSides;
  return column ? 4 : 3;
}

namespace {

bool Within(double v, const InputLimit& limit) { return std::isfinite(v) && v > 0 && v <= limit.max; }

FireChoiceFault ProtectionFault(const SteelProtectionChoice& p) {
  if (!p.given()) return FireChoiceFault::None;
  if (!Within(p.lambdaP, kProtectionLambdaLimit)) return FireChoiceFault::ProtectionLambda;
  if (!Within(p.cp, kProtectionHeatLimit)) return FireChoiceFault::ProtectionHeat;
  if (!Within(p.rhoP, kProtectionDensityLimit)) return FireChoiceFault::ProtectionDensity;
  if (p.thickness != 0 && !Within(p.thickness, kProtectionThicknessLimit))
    return FireChoiceFault::ProtectionThickness;
  return FireChoiceFault::None;
}

}  // namespace

FireChoiceFault FireChoicesFault(const FireChoices& c) {
  const auto& list = kFireResistanceMinutes;
  if (std::find(list.begin(), list.end(), c.requiredMinutes) == list.end())
    return FireChoiceFault::Minutes;
  if (c.exposedSides != 0 && c.exposedSides != 3 && c.exposedSides != 4)
    return FireChoiceFault::Sides;
  if (c.board != BoardType::None) {
    if (!std::isfinite(c.boardThickness) || c.boardThickness <= 0 || c.boardThickness > 100)
      return FireChoiceFault::Thickness;
    if (c.board == BoardType::F &&
        (!std::isfinite(c.boardFailureTime) || c.boardFailureTime <= 0 || c.boardFailureTime > 240))
      return FireChoiceFault::FailureTime;
  }
  return ProtectionFault(c.protection);
}

std::string FireChoiceFaultText(FireChoiceFault f) {
  switch (f) {
    case FireChoiceFault::None: break;
    case FireChoiceFault::Minutes:
      return "Vaadittu palonkestoaika on R0, R15, R30, R45, R60, R90 tai R120.";
    case FireChoiceFault::Sides: return "Palolle alttiita sivuja on 3 tai 4.";
    case FireChoiceFault::Thickness: return "Kipsilevyn paksuus hp on positiivinen luku enintään 100 mm.";
    case FireChoiceFault::FailureTime: return "F-tyypin kipsilevyn murtumisaika tf on positiivinen luku minuutteina.";
    case FireChoiceFault::ProtectionLambda:
      return "Palosuojauksen lämmönjohtavuus λp on positiivinen luku enintään 5 W/mK.";
    case FireChoiceFault::ProtectionHeat:
      return "Palosuojauksen ominaislämpö cp on positiivinen luku enintään 10000 J/kgK.";
    case FireChoiceFault::ProtectionDensity:
      return "Palosuojauksen tiheys ρp on positiivinen luku enintään 5000 kg/m³.";
    case FireChoiceFault::ProtectionThickness:
      return "Palosuojauksen paksuus dp on positiivinen luku enintään 200 mm (tai jätetään antamatta).";
  }
  return "";
}

std::string BoardTypeText(BoardType t) {
  switch (t) {
    case BoardType::A: return "A";
    case BoardType::H: return "H";
    case BoardType::F: return "F";
    case BoardType::None: break;
  }
  return "";
}

std::string ProtectionKindText(SteelProtectionKind k, bool english) {
  switch (k) {
    case SteelProtectionKind::Board: return english ? "board" : "levy";
    case SteelProtectionKind::Spray: return english ? "spray" : "ruisku";
    case SteelProtectionKind::Intumescent: return english ? "intumescent coating" : "paisuva maali";
    case SteelProtectionKind::None: break;
  }
  return "";
}

}  // namespace tolver
