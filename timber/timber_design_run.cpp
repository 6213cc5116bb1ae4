// SPDX-License-Identifier: GPL-3.0-or-later
#include "timber/timber_design_run.h"

#include <algorithm>
#include <memory>

#include "member/fire_verdict.h"
#include "member/section_deflections.h"
#include "member/verdict.h"
#include "model/numbers.h"
#include "timber/buckling_factors.h"
#include "timber/fire_check.h"
#include "timber/governing_check.h"

namespace tolver {

const std::string_view kKertoQHeightMessage =
    "Kerto-Q:lle ei tehdä korkeushakua. Anna palkin korkeus ja laske uudelleen.";
const std::string_view kNoWidthMessage = "Anna poikkileikkauksen leveys.";

namespace {

DesignOutcome Refused(const std::string& code, std::string_view text) {
  DesignOutcome o;
  o.SectionCode = code;
  o.messages.push_back({std::string(text), MessageKind::Refusal});
  return o;
}

void Drawings(const DesignCase& dc, const AnalysisResults& results, const TimberMemberInput& in,
              TimberDesignDetails& d) {
  const SectionCheck& s = d.check;
  if (!in.column) return;
  d.hasBucklingDiagram = true;
  d.bucklingDiagram = BucklingCurveDiagram(d.values, s.buckling);
  if (dc.IsStatics() || in.known || s.governingClass < 0) return;
  d.drawnClass = s.governingClass;
  d.drawnPattern = s.classes[s.governingClass].comb.DrawnPattern();
  d.governingPattern = GoverningPatternLines(
      results, static_cast<DurationClass>(d.drawnClass), d.drawnPattern, in.L, 1.0);
}

double FinalHeight(const DesignChoices& choices, TimberDesignValues& v,
                   const TimberCheckContext& ctx, double b, DesignOutcome& o,
                   TimberDesignDetails& d) {
  if (choices.GivenHeight > 0) return choices.GivenHeight;
  d.search = SectionSearch(v, ctx, b, o.messages);
  return d.search.h;
}

}  // namespace

DesignOutcome RunTimberDesign(DesignCase& dc, const AnalysisResults& results,
                              const DesignChoices& choices, const std::string& code,
                              TimberDesignDetails* details) {
  TimberDesignDetails local;
  TimberDesignDetails& d = details ? *details : local;
  d = TimberDesignDetails{};
  if (code == "KERTO-Q" && choices.GivenHeight <= 0) return Refused(code, kKertoQHeightMessage);
  dc.LateralSupportCount = static_cast<std::int16_t>(choices.LateralSupportCount);
  const TimberMemberInput in = MemberInputOf(dc, results);
  if (!in.column && choices.Width <= 0) return Refused(code, kNoWidthMessage);
  if (FireChoicesFault(choices.fire) != FireChoiceFault::None) return Refused(code, kFireChoicesMessage);

  DesignOutcome o;
  o.ran = true;
  o.SectionCode = code;
  const KcrResolution kcr = ResolveKcr(choices.KcrChoice, code, choices.ServiceClass);
  d.kcrListText = kcr.listText;
  dc.Kcr = static_cast<float>(kcr.kcr);
  d.values = PrepareTimberDesignValues(code, choices.ServiceClass,
                                       choices.LeadingDurationClass, kcr.kcr);
  // Members side by side buckle one by one: the slenderness limit widens each.
  const int members = std::max(1, choices.MemberCount);
  const double typedMemberB = choices.Width / members;
  const double memberB = in.column ? LimitSlenderness(typedMemberB, in.LcZ, o.messages) : typedMemberB;
  const double b = members * memberB;
  TimberCheckContext ctx = CheckContextOf(in);
  ctx.members = members;
  ctx.deflectionLimit = choices.DeflectionLimit;
  ctx.deflection = choices.deflection;
  ctx.supportLength = choices.SupportLength;
  ctx.ltb = {choices.TimberMcr == McrMethod::Eigen, choices.LoadLevel, choices.SupportFlange};
  if (!in.column && FloorTypeOf(choices.FloorType) == FloorType::Residential) {
    ctx.floorChecked = true;
    ctx.floor = FloorInputOf(dc, choices, in.L);
    if (const FloorFault f = FloorInputFault(ctx.floor); f != FloorFault::None)
      return Refused(code, FloorFaultText(f));
  }
  const auto fire = std::make_shared<TimberFireContext>();
  const bool fireChecked = choices.fire.checked() && !in.known;
  if (choices.fire.checked() && in.known)
    o.messages.push_back({std::string(kFireKnownForcesMessage), MessageKind::Notice});
  if (fireChecked) {
    PrepareTimberFire(*fire, choices.fire, results, d.values, ctx);
    ctx.fire = fire.get();
    d.fire = fire;
  }
  const double h = FinalHeight(choices, d.values, ctx, b, o, d);
  d.check = FinalPass(d.values, ctx, b, h);
  d.bracing = BracingForces(d.check, d.values, in);
  Drawings(dc, results, in, d);
  d.information = TimberInformationListing(d.values, in.active);

  o.b = b;
  o.h = h;
  o.GoverningUtilisation = d.check.utilisation;
  o.CheckVerdict = d.check.verdict;
  o.GoverningCheck = TimberGoverningCheck(d.check, in);
  o.StrengthIndicator = IndicatorColourOf(o.CheckVerdict);
  o.deflectionCheck = d.check.wfin;
  o.instantDeflectionCheck = d.check.winst;
  o.netFinalDeflectionCheck = d.check.wnetFin;
  o.DeflectionIndicator = DeflectionIndicatorOfChecks(o);
  if (!in.known)
    o.deflections = ComputeSectionDeflections(results, d.values.E0mean * b * h * h * h / 12,
                                              d.values.kdef,
                                              RectangleShearStiffness(d.values.Gmean, b, h));
  // A widened b is no longer the width as typed.
  std::string widthText;
  if (members > 1)
    widthText = memberB == typedMemberB && !choices.WidthText.empty()
                    ? choices.WidthText
                    : FormatMemberWidth({members, memberB});
  o.widthText = FormatMemberWidth({members, memberB});
  o.reportBlock = TimberReportBlock(dc, d.values, d.check, in, d.bracing.text, widthText);
  if (fireChecked) {
    d.fireResult = TimberFireCheck(*fire, b, h);
    JoinFireOutcome(TimberFireOutcome(*fire, d.fireResult, dc), dc.OutputLanguage == "englanti", o);
  }
  dc.SectionB = static_cast<float>(b);
  dc.SectionH = h;
  return o;
}

}  // namespace tolver
