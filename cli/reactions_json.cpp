// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/reactions_json.h"

#include <array>
#include <string>

namespace tolver::cli {
namespace {

using nlohmann::ordered_json;

constexpr std::array<const char*, kReactionLoadCount> kLoadNames{
    "G", "self_weight", "qk1", "qk2", "NG", "NQ1", "NQ2", "NG2", "NQ3", "NQ4"};
constexpr std::array<const char*, kReactionValueCount> kValueNames{"r1", "r2", "m1", "m2", "n_foot"};
constexpr std::array<double, kReactionValueCount> kUnits{1e3, 1e3, 1e6, 1e6, 1e3};  // to kN, kNm

bool AnyValue(const ReactionValues& v) {
  for (const double x : v)
    if (x != 0) return true;
  return false;
}

ordered_json Extremes(const ReactionEnvelope& e) {
  ordered_json j;
  for (int i = 0; i < kReactionValueCount; ++i) {
    j[std::string(kValueNames[i]) + "_max"] = e.max[i] / kUnits[i];
    j[std::string(kValueNames[i]) + "_min"] = e.min[i] / kUnits[i];
  }
  return j;
}

}  // namespace

ordered_json ReactionsJson(const AnalysisResults& r) {
  ordered_json characteristic = ordered_json::array();
  for (int l = 0; l < kReactionLoadCount; ++l) {
    const ReactionValues& v = r.loadReactions[static_cast<std::size_t>(l)];
    if (!AnyValue(v)) continue;
    ordered_json row;
    row["load"] = kLoadNames[static_cast<std::size_t>(l)];
    for (int i = 0; i < kReactionValueCount; ++i) row[kValueNames[i]] = v[i] / kUnits[i];
    characteristic.push_back(row);
  }
  ordered_json design = ordered_json::object();
  for (int c = 0; c < kDurationClassCount; ++c)
    if (r.classes[c].reactionEnvelope.made)
      design[std::string(RunCode(static_cast<DurationClass>(c)))] = Extremes(r.classes[c].reactionEnvelope);
  if (r.runReactionEnvelope.made) design["S"] = Extremes(r.runReactionEnvelope);
  return {{"units", "kN, kNm"}, {"characteristic", characteristic}, {"design", design}};
}

}  // namespace tolver::cli
