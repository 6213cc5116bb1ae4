// SPDX-License-Identifier: GPL-3.0-or-later
// How the fire check of a member, either material, joins its verdict.
#pragma once

#include "member/design_outcome.h"

#include <string_view>

namespace tolver {

extern const std::string_view kFireChoicesMessage;      // "Palotarkastelun valinnat eivät kelpaa."
extern const std::string_view kFireKnownForcesMessage;  // no fire check on known forces

// A failing fire check fails the member; the larger utilisation (or a
// failing fire check) names the governing check "palo R60: …"; the results
// line and the combination in fire are appended to the report block.
void JoinFireOutcome(const FireOutcome& f, bool english, DesignOutcome& o);

}  // namespace tolver
