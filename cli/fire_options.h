// SPDX-License-Identifier: GPL-3.0-or-later
// The fire options of "design", "print" and "report": --fire R60,
// --fire-sides 3|4, --board A|H|F, --board-mm, --board-tf, and the fire
// protection of a steel member: --protection levy|ruisku|maali, --lambda-p,
// --c-p, --rho-p, --protection-mm.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "member/fire_choices.h"

namespace tolver::cli {

struct FireOptions {
  std::optional<std::string> fire;   // "R60" or "60"
  std::optional<std::string> sides;  // "3" or "4"
  std::optional<std::string> board;  // "A", "H", "F"
  std::optional<std::string> boardMm;
  std::optional<std::string> boardTf;  // min, type F
  std::optional<std::string> protection;  // "levy", "ruisku", "maali"
  std::optional<std::string> lambdaP;     // W/mK
  std::optional<std::string> cP;          // J/kgK
  std::optional<std::string> rhoP;        // kg/m3
  std::optional<std::string> protectionMm;
  // Any option given: the options replace the file's fire choices.
  bool any() const {
    return fire || sides || board || boardMm || boardTf || protection || lambdaP || cP || rhoP || protectionMm;
  }
};

// The choices of the options; values that CheckFireOptions refuses come out
// as ones FireChoicesFault refuses as well.
FireChoices FireChoicesOf(const FireOptions& o);

// kExitOk, or kExitUsage with one Finnish line on err naming the option.
int CheckFireOptions(const FireOptions& o, std::ostream& err);

}  // namespace tolver::cli
