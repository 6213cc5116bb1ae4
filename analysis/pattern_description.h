// SPDX-License-Identifier: GPL-3.0-or-later
// What one of the 1544 load patterns of a combination run holds: the
// permanent case, the leading variable load and the accompanying loads
// (EN 1990 6.10a, 6.10b).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/design_case.h"

namespace tolver {

// The variable loads in pattern order.
enum class VariableLoad { Q1 = 0, Q2, NQ1, NQ2, NQ3, NQ4 };

struct PatternDescription {
  int pattern = 0;        // 1..1544
  int permanentCase = 1;  // 1..8
  // Each permanent part with its unfavourable (sup) or favourable (inf) factor.
  bool gUnfavourable = true, ngUnfavourable = true, ng2Unfavourable = true;
  bool expression610a = false;  // 1537..1544: the permanent loads alone, K·1.35
  std::optional<VariableLoad> leading;     // none in 6.10a
  std::vector<VariableLoad> accompanying;  // with ψ0, in slot order
};

// Decodes p = ((v − 1)·6 + (ℓ − 1))·32 + s; s − 1 in base 2 switches the
// five slots on, slot 1 the most significant digit. Patterns outside
// 1..1544 give an empty description (pattern 0).
PatternDescription DescribePattern(int pattern);

// "qk1", "qk2", "NQ1" ... "NQ4": the names of the loads in the inputs.
std::string VariableLoadName(VariableLoad load);

// Whether the design case carries the load at all (a non-zero value).
bool VariableLoadPresent(const DesignCase& dc, VariableLoad load);

// The governing combination in words for the reader of a calculation: the
// leading load with its category, the accompanying loads of the case that
// are present, and the permanent factors. Finnish, or English.
std::string PatternSentence(const PatternDescription& d, const DesignCase& dc, bool english);

// The same for the patterns of a run in which only some variable loads take
// part (those of a duration class and the shorter-lived classes): a load
// that does not take part is left out as if absent. Index by VariableLoad.
std::string PatternSentence(const PatternDescription& d, const DesignCase& dc, bool english,
                            const std::array<bool, 6>& takingPart);

// The loads of the pattern with their factors as a sum, e.g.
// "1.15·KFI·Gk + 1.5·KFI·qk2 + 1.5·KFI·0.7·qk1": the permanent loads (6.10b
// 1.15·KFI, 6.10a 1.35·KFI, favourable 0.9), the leading load (1.5·KFI) and
// the accompanying ones with their ψ0, each only when it takes part and the
// case carries it. `ownWeight`: the member's own weight is in Gk (a beam)
// or NG (a column) though the inputs hold none.
std::string PatternExpression(const PatternDescription& d, const DesignCase& dc,
                              const std::array<bool, 6>& takingPart, bool ownWeight);

// The loads of a pattern of a deflection run, whose permanent loads all
// enter with one factor: the leading load and the accompanying ones with the
// name of their factor ("ψ0", "ψ2", "ψ0 + kdef·ψ2"); the patterns of 6.10a
// hold the permanent loads alone.
std::string ServiceabilitySentence(const PatternDescription& d, const DesignCase& dc, bool english,
                                   std::string_view accompanyingFactor);

// A pattern of the accidental combination in fire (EN 1990 6.11b): the
// leading load with ψ1,1, the accompanying ones with ψ2, the permanent loads
// at 1.0 (the permanent case does not matter there).
std::string FireSentence(const PatternDescription& d, const DesignCase& dc, bool english);

}  // namespace tolver
