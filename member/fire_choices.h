// SPDX-License-Identifier: GPL-3.0-or-later
// The fire resistance asked of a member and how it is exposed, shared by the
// timber and steel fire checks, and what a fire check leaves for the verdict.
#pragma once

#include <array>
#include <string>

namespace tolver {

// The required fire resistance R (min); 0 asks for no fire check.
inline constexpr std::array<int, 7> kFireResistanceMinutes = {0, 15, 30, 45, 60, 90, 120};

// Gypsum plasterboard of EN 520 protecting the exposed faces.
enum class BoardType { None, A, H, F };

// The fire protection of a steel member: boards make a box around it, a
// spray and an intumescent coating follow its contour (EN 1993-1-2 Table 4.3).
enum class SteelProtectionKind { None, Board, Spray, Intumescent };

// A protection product by its thermal data (an intumescent coating by its
// effective λp); thickness 0: the least that is enough is searched.
struct SteelProtectionChoice {
  SteelProtectionKind kind = SteelProtectionKind::None;
  double lambdaP = 0;    // W/mK
  double cp = 0;         // J/kgK
  double rhoP = 0;       // kg/m3
  double thickness = 0;  // dp, mm
  bool given() const { return kind != SteelProtectionKind::None; }
};

struct FireChoices {
  int requiredMinutes = 0;  // one of kFireResistanceMinutes
  int exposedSides = 0;     // 3 or 4; 0: the member's default (beam 3, column 4)
  BoardType board = BoardType::None;
  double boardThickness = 0;    // hp, mm (one layer)
  double boardFailureTime = 0;  // tf of type F, min (A and H: tf = tch)
  SteelProtectionChoice protection;  // steel only
  bool checked() const { return requiredMinutes > 0; }
};

// The exposed sides that apply: the choice, or beam 3 and column 4.
int ExposedSidesOf(const FireChoices& c, bool column);

// The first item that cannot be used: R not in the list, sides other than
// 3 or 4, a board thickness not above 0 (or not finite), type F without tf,
// then the steel protection's λp, cp, ρp (each above 0 and within its
// limit) and its thickness (0 for a search, else above 0).
enum class FireChoiceFault {
  None, Minutes, Sides, Thickness, FailureTime,
  ProtectionLambda, ProtectionHeat, ProtectionDensity, ProtectionThickness
};
FireChoiceFault FireChoicesFault(const FireChoices& c);

// The fault in a Finnish sentence naming the choice (empty for None).
std::string FireChoiceFaultText(FireChoiceFault f);

// "A", "H", "F" (empty for none).
std::string BoardTypeText(BoardType t);

// "levy", "ruisku", "paisuva maali"; English "board", "spray",
// "intumescent coating" (empty for none).
std::string ProtectionKindText(SteelProtectionKind k, bool english = false);

// The fire check of a member, either material.
struct FireOutcome {
  bool checked = false;
  int requiredMinutes = 0;
  int exposedSides = 0;
  double charringDepth = 0;  // dchar (timber) mm
  double effectiveDepth = 0; // def (timber) mm
  double residualB = 0, residualH = 0;  // mm
  double etaFi = 0;          // Ed,fi / Ed
  // Steel (EN 1993-1-2 4.2): Am/V or Ap/V (1/m), θa at R and θa,cr (°C), the
  // protection thickness to order (mm; 0 when none is needed or none is
  // enough) and the protection in words.
  bool steel = false;
  double sectionFactor = 0;
  double steelTemperature = 0;
  double criticalTemperature = 0;
  double protectionMm = 0;
  std::string protectionText;
  double utilisation = 0;
  bool ok = false;
  std::string governingCheck;         // the governing check in Finnish
  std::string governingCheckEnglish;  // and in English
  std::string combinationText;  // the governing combination in words (output language)
  std::string line;             // the results text line
};

}  // namespace tolver
