// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/pattern_description.h"

#include <algorithm>
#include <array>

#include "analysis/results.h"
#include "model/numbers.h"

namespace tolver {
namespace {

constexpr int kSlotsPerLeading = 32;
constexpr int kLeadingCount = 6;
constexpr int kPermanentCases = 8;

// The five accompanying slots of each leading load (in pattern order).
constexpr std::array<std::array<VariableLoad, 5>, kLeadingCount> kSlots{{
    {VariableLoad::Q2, VariableLoad::NQ1, VariableLoad::NQ2, VariableLoad::NQ3, VariableLoad::NQ4},
    {VariableLoad::Q1, VariableLoad::NQ1, VariableLoad::NQ2, VariableLoad::NQ3, VariableLoad::NQ4},
    {VariableLoad::Q2, VariableLoad::Q1, VariableLoad::NQ2, VariableLoad::NQ3, VariableLoad::NQ4},
    {VariableLoad::Q2, VariableLoad::NQ1, VariableLoad::Q1, VariableLoad::NQ3, VariableLoad::NQ4},
    {VariableLoad::Q2, VariableLoad::NQ1, VariableLoad::NQ2, VariableLoad::Q1, VariableLoad::NQ4},
    {VariableLoad::Q2, VariableLoad::NQ1, VariableLoad::NQ2, VariableLoad::NQ3, VariableLoad::Q1},
}};

// Case 1 all sup ... case 8 all inf: G is the most significant of three
// binary digits, NG2 the least (1 = favourable).
void PermanentParts(PatternDescription& d, int v) {
  const int bits = v - 1;
  d.permanentCase = v;
  d.gUnfavourable = (bits & 4) == 0;
  d.ngUnfavourable = (bits & 2) == 0;
  d.ng2Unfavourable = (bits & 1) == 0;
}

SlotId SlotOf(VariableLoad load) { return static_cast<SlotId>(static_cast<int>(load)); }

bool AnyTransverse(const DesignCase& dc, double DistributedLoadPoint::*dist, double PointLoad::*point) {
  const int breakpoints = std::clamp<int>(dc.DistLoadCount, 0, kBreakpointCapacity);
  for (int i = 1; i <= breakpoints; ++i)
    if (dc.DistributedLoads[i].*dist != 0) return true;
  const int points = std::clamp<int>(dc.PointLoadCount, 0, kPointLoadCapacity);
  for (int i = 1; i <= points; ++i)
    if (dc.PointLoads[i].*point != 0) return true;
  return false;
}

bool PermanentPresent(const DesignCase& dc, int part) {
  if (part == 0) return AnyTransverse(dc, &DistributedLoadPoint::Gk, &PointLoad::Gk);
  return part == 1 ? dc.NG != 0 : dc.NG2 != 0;
}

std::string Category(const DesignCase& dc, VariableLoad load, bool english) {
  const std::string& text = dc.Slot(SlotOf(load)).CategoryText;
  return english ? EnglishCategoryText(text) : text;
}

std::string Join(const std::vector<std::string>& parts, bool english) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += i + 1 == parts.size() ? (english ? " and " : " ja ") : ", ";
    out += parts[i];
  }
  return out;
}

// Pair rule of the combinations: with NQ1 (or NQ2) leading, qk1 enters at its
// leading value when both are instantaneous loads.
bool Q1AtLeadingValue(const PatternDescription& d, const DesignCase& dc) {
  if (!d.leading || (*d.leading != VariableLoad::NQ1 && *d.leading != VariableLoad::NQ2)) return false;
  const auto instantaneous = [&](SlotId s) { return dc.Slot(s).Duration == "Hetkellinen"; };
  return instantaneous(SlotOf(*d.leading)) && instantaneous(SlotId::Qk1);
}

using TakingPart = std::array<bool, 6>;

bool Acts(const DesignCase& dc, VariableLoad load, const TakingPart& part) {
  return part[static_cast<std::size_t>(load)] && VariableLoadPresent(dc, load);
}

std::string VariablePart(const PatternDescription& d, const DesignCase& dc, bool english,
                         const TakingPart& part, std::string_view factor = "ψ0",
                         bool pairRule = true) {
  std::string out;
  if (d.leading && Acts(dc, *d.leading, part))
    out = (english ? "Leading variable load " : "Johtava muuttuva kuorma ") +
          VariableLoadName(*d.leading) + " (" + Category(dc, *d.leading, english) + ")";
  else
    out = english ? "No leading variable load" : "Ei johtavaa muuttuvaa kuormaa";
  std::vector<std::string> with;
  std::string full;
  for (VariableLoad a : d.accompanying) {
    if (!Acts(dc, a, part)) continue;
    if (pairRule && a == VariableLoad::Q1 && Q1AtLeadingValue(d, dc)) {
      full = VariableLoadName(a);
      continue;
    }
    with.push_back(VariableLoadName(a) + " (" + Category(dc, a, english) + ")");
  }
  if (!with.empty())
    out += (english ? ", accompanying " : ", samanaikaisina ") + Join(with, english) +
           (english ? " with " : " kertoimella ") + std::string(factor);
  if (!full.empty())
    out += english ? ", " + full + " at its full design value" : ", " + full + " täydellä mitoitusarvollaan";
  return out;
}

std::string PermanentPart(const PatternDescription& d, const DesignCase& dc, bool english) {
  const char* names[] = {"G", "NG", "NG2"};
  const bool unfavourable[] = {d.gUnfavourable, d.ngUnfavourable, d.ng2Unfavourable};
  const std::string sup = d.expression610a ? "1.35·KFI" : "1.15·KFI";
  std::vector<std::string> parts;
  for (int k = 0; k < 3; ++k) {
    if (!PermanentPresent(dc, k)) continue;
    const std::string how = unfavourable[k]
                                ? (english ? " unfavourable (" : " epäedullisena (") + sup + ")"
                                : (english ? " favourable (0.9)" : " edullisena (0.9)");
    parts.push_back(names[k] + how);
  }
  return Join(parts, english);
}

std::string Factor(double x) { return FormatGeneral(x, 7); }

// "1.15·KFI·Gk", "0.9·NG" ... of the permanent parts that act.
void PermanentTerms(const PatternDescription& d, const DesignCase& dc, bool ownWeight,
                    std::vector<std::string>& terms) {
  static const char* const kNames[] = {"Gk", "NG", "NG2"};
  const bool unfavourable[] = {d.gUnfavourable, d.ngUnfavourable, d.ng2Unfavourable};
  const bool column = dc.HasAxialForces();
  const std::string sup = Factor(d.expression610a ? dc.GammaGAlone : dc.GammaGBase) + "·KFI·";
  for (int k = 0; k < 3; ++k) {
    const bool own = ownWeight && ((k == 0 && !column) || (k == 1 && column));
    if (!PermanentPresent(dc, k) && !own) continue;
    const std::string factor =
        unfavourable[k] ? sup : Factor(static_cast<double>(dc.GammaGFavourable)) + "·";
    terms.push_back(factor + kNames[k]);
  }
}

}  // namespace

std::string PatternExpression(const PatternDescription& d, const DesignCase& dc,
                              const TakingPart& part, bool ownWeight) {
  if (d.pattern == 0) return "";
  std::vector<std::string> terms;
  PermanentTerms(d, dc, ownWeight, terms);
  const std::string q = Factor(dc.GammaQBase) + "·KFI·";
  if (d.leading && Acts(dc, *d.leading, part)) terms.push_back(q + VariableLoadName(*d.leading));
  for (VariableLoad a : d.accompanying) {
    if (!Acts(dc, a, part)) continue;
    const bool full = a == VariableLoad::Q1 && Q1AtLeadingValue(d, dc);
    const std::string psi = full ? "" : Factor(dc.Slot(SlotOf(a)).Psi0) + "·";
    terms.push_back(q + psi + VariableLoadName(a));
  }
  std::string out;
  for (const std::string& t : terms) out += (out.empty() ? "" : " + ") + t;
  return out;
}

PatternDescription DescribePattern(int pattern) {
  PatternDescription d;
  if (pattern < 1 || pattern > kPatternCount) return d;
  d.pattern = pattern;
  if (pattern > kVariablePatternCount) {
    d.expression610a = true;
    PermanentParts(d, pattern - kVariablePatternCount);
    return d;
  }
  const int s = (pattern - 1) % kSlotsPerLeading + 1;
  const int group = (pattern - 1) / kSlotsPerLeading;  // (v − 1)·6 + (ℓ − 1)
  const int l = group % kLeadingCount + 1;
  PermanentParts(d, group / kLeadingCount + 1);
  d.leading = static_cast<VariableLoad>(l - 1);
  for (int slot = 1; slot <= 5; ++slot)
    if (((s - 1) >> (5 - slot)) & 1) d.accompanying.push_back(kSlots[l - 1][slot - 1]);
  static_assert(kPermanentCases * kLeadingCount * kSlotsPerLeading == kVariablePatternCount);
  return d;
}

std::string VariableLoadName(VariableLoad load) {
  static const std::array<const char*, 6> names{"qk1", "qk2", "NQ1", "NQ2", "NQ3", "NQ4"};
  return names[static_cast<int>(load)];
}

bool VariableLoadPresent(const DesignCase& dc, VariableLoad load) {
  switch (load) {
    case VariableLoad::Q1: return AnyTransverse(dc, &DistributedLoadPoint::Qk1, &PointLoad::Qk1);
    case VariableLoad::Q2: return AnyTransverse(dc, &DistributedLoadPoint::Qk2, &PointLoad::Qk2);
    case VariableLoad::NQ1: return dc.NQ1 != 0;
    case VariableLoad::NQ2: return dc.NQ2 != 0;
    case VariableLoad::NQ3: return dc.NQ3 != 0;
    case VariableLoad::NQ4: return dc.NQ4 != 0;
  }
  return false;
}

std::string PatternSentence(const PatternDescription& d, const DesignCase& dc, bool english) {
  return PatternSentence(d, dc, english, TakingPart{true, true, true, true, true, true});
}

std::string PatternSentence(const PatternDescription& d, const DesignCase& dc, bool english,
                            const TakingPart& part) {
  if (d.pattern == 0) return "";
  std::string out;
  if (d.expression610a)
    out = english ? "Permanent loads alone (EN 1990 6.10a)" : "Pysyvät kuormat yksin (EN 1990 6.10a)";
  else
    out = VariablePart(d, dc, english, part);
  const std::string permanent = PermanentPart(d, dc, english);
  if (!permanent.empty())
    out += d.expression610a ? ": " + permanent
                            : (english ? "; permanent loads " : "; pysyvät kuormat ") + permanent;
  return out + ".";
}

std::string ServiceabilitySentence(const PatternDescription& d, const DesignCase& dc, bool english,
                                   std::string_view accompanyingFactor) {
  if (d.pattern == 0) return "";
  if (d.expression610a) return english ? "Permanent loads alone." : "Pysyvät kuormat yksin.";
  const TakingPart all{true, true, true, true, true, true};
  return VariablePart(d, dc, english, all, accompanyingFactor) + ".";
}

std::string FireSentence(const PatternDescription& d, const DesignCase& dc, bool english) {
  if (d.pattern == 0) return "";
  if (d.expression610a)
    return english ? "Permanent loads alone (1.0)." : "Pysyvät kuormat yksin (1.0).";
  const TakingPart all{true, true, true, true, true, true};
  std::string out = VariablePart(d, dc, english, all, "ψ2", false);
  if (d.leading && VariableLoadPresent(dc, *d.leading))
    out += english ? "; the leading load with ψ1,1" : "; johtava kuorma kertoimella ψ1,1";
  return out + (english ? "; permanent loads 1.0." : "; pysyvät kuormat 1.0.");
}

}  // namespace tolver
