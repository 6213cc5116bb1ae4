// SPDX-License-Identifier: GPL-3.0-or-later
#include "member/fire_verdict.h"

#include "member/verdict.h"

namespace tolver {

const std::string_view kFireChoicesMessage = "Palotarkastelun valinnat eivät kelpaa.";
const std::string_view kFireKnownForcesMessage =
    "Palotarkastelua ei tehdä tunnetuilla voimasuureilla.";

void JoinFireOutcome(const FireOutcome& f, bool english, DesignOutcome& o) {
  o.fire = f;
  // The fire check governs when its utilisation is the largest, or when it
  // alone fails; a member that fails cold by more keeps that check's name
  // beside its KA.
  const bool coldFails = o.CheckVerdict == kVerdictOver;
  if (!f.ok) o.CheckVerdict = std::string(kVerdictOver);
  if (f.utilisation > o.GoverningUtilisation || (!f.ok && !coldFails)) {
    const std::string r = "R" + std::to_string(f.requiredMinutes);
    o.GoverningCheck = {"palo " + r + ": " + f.governingCheck,
                        "fire " + r + ": " + f.governingCheckEnglish};
  }
  o.GoverningUtilisation = WorseUtilisation(o.GoverningUtilisation, f.utilisation);
  o.StrengthIndicator = IndicatorColourOf(o.CheckVerdict);
  o.reportBlock += f.line;
  if (!f.combinationText.empty())
    o.reportBlock += (english ? "Combination in fire (EN 1990 6.11b): "
                              : "Palotilanteen yhdistelmä (EN 1990 6.11b): ") +
                     f.combinationText + "\r\n";
}

}  // namespace tolver
