// SPDX-License-Identifier: GPL-3.0-or-later
// The fire design of a steel member in the calculation report (EN 1993-1-2 4.2).
#include "model/numbers.h"
#include "report/report_parts.h"
#include "steel/fire_heating.h"
#include "steel/fire_section_factor.h"

namespace tolver::report {
namespace {

// The heated perimeter of EN 1993-1-2 Tables 4.2 and 4.3 as a formula.
std::string PerimeterFormula(FireShape shape, bool three, FireEncasement enc) {
  if (enc == FireEncasement::Box) return three ? "2·h + b" : "2·(h + b)";
  switch (shape) {
    case FireShape::ISection: return three ? "3·b + 2·h − 2·tw + (2π − 8)·r" : "4·b + 2·h − 2·tw + (2π − 8)·r";
    case FireShape::RectangularTube: return three ? "b + 2·h − (8 − 2π)·r" : "2·(h + b) − (8 − 2π)·r";
    case FireShape::CircularTube: return "π·d";
  }
  return "";
}

std::string SectionFactorLine(const Writer& w, const FireSection& s, FireExposure e, FireEncasement enc) {
  const bool box = enc == FireEncasement::Box;
  const std::string name = box ? "Ap/V" : "Am/V";
  const std::string perimeter = box ? "Ap" : "Am";
  return name + " = " + perimeter + " / A, " + perimeter + " = " +
         PerimeterFormula(s.shape, e == FireExposure::ThreeSides, enc) + " = " + Fx(HeatedPerimeter(s, e, enc), 1) +
         " mm, A = " + Gn(s.A) + " mm²: " + name + " = " + Fx(SectionFactor(s, e, enc), 1) + " 1/m" +
         w.T(box ? " (EN 1993-1-2 taulukko 4.3, kotelo)" : " (EN 1993-1-2 taulukko 4.2)",
             box ? " (EN 1993-1-2 Table 4.3, box)" : " (EN 1993-1-2 Table 4.2)");
}

void CombinationLines(Writer& w, const SteelFireContext& f, const DesignOutcome& o) {
  w.Line(w.T("Onnettomuusyhdistelmä EN 1990 6.4.3.3 (6.11b): Ed,fi = ΣGk,j + ψ1,1·Qk,1 + Σψ2,i·Qk,i (ilman KFI:tä); "
             "mitoittavat voimasuureet palotilanteen yhdistelmän verhokäyristä: ",
             "Accidental combination EN 1990 6.4.3.3 (6.11b): Ed,fi = ΣGk,j + ψ1,1·Qk,1 + Σψ2,i·Qk,i (without KFI); "
             "design effects from the envelopes of the combination in fire: ") +
         "Nfi,Ed = " + Q(f.effects.N, 1, "kN") + ", Mfi,Ed = " + Q(f.effects.My, 2, "kNm") +
         ", Vfi,Ed = " + Q(f.effects.V, 1, "kN") + "; ηfi = Ed,fi / Ed = " + Fx(f.etaFi, 2) +
         w.T(" (tiedoksi)", " (for information)"));
  if (!o.fire.combinationText.empty()) w.Line(o.fire.combinationText);
}

void UnprotectedLines(Writer& w, const SteelFireContext& f, const SteelFireRun& run) {
  const FireSection& s = run.input.section;
  const SteelFireResult& r = run.result;
  w.Line(w.T("Palolle alttiina ", "Exposed on ") + std::to_string(f.exposedSides) +
         w.T(f.exposedSides == 3 ? " sivua (yläpinta laattaa vasten)" : " sivua",
             f.exposedSides == 3 ? " sides (the top against a slab)" : " sides"));
  w.Line(SectionFactorLine(w, s, f.exposure, FireEncasement::Contour));
  const double AmV = SectionFactor(s, f.exposure, FireEncasement::Contour);
  if (s.shape == FireShape::ISection)
    w.Line("ksh = 0.9·[Am/V]b / [Am/V] = 0.9 · " + Fx(SectionFactor(s, f.exposure, FireEncasement::Box), 1) +
           " / " + Fx(AmV, 1) + " = " + Fx(r.shadowFactor, 3) + " (EN 1993-1-2 (4.26a))");
  else
    w.Line(w.T("ksh = 1.0 (putki, EN 1993-1-2 4.2.5.1(2))", "ksh = 1.0 (tube, EN 1993-1-2 4.2.5.1(2))"));
  const double seconds = 60.0 * f.choices.requiredMinutes;
  w.Line(w.T("Suojaamaton (EN 1993-1-2 4.2.5.1 (4.25)): ", "Unprotected (EN 1993-1-2 4.2.5.1 (4.25)): ") +
         "Δθa,t = ksh·(Am/V)/(ca·ρa)·ḣnet·Δt, Δt = 5 s, ḣnet = αc·(θg − θa) + εm·εf·σ·((θg + 273)⁴ − (θa + 273)⁴), "
         "αc = 25 W/m²K, εm = 0.7, εf = 1.0, ρa = 7850 kg/m³, ca(θa) (3.2); θg = 20 + 345·log10(8·t + 1) "
         "(EN 1991-1-2 (3.4)): θa(" + std::to_string(f.choices.requiredMinutes) + " min) = " +
         Fx(UnprotectedSteelTemperature(AmV, r.shadowFactor, seconds), 0) + " °C");
}

void ProtectedLines(Writer& w, const SteelFireContext& f, const SteelFireRun& run) {
  if (!f.product || run.result.protection == kNoProtectionNeeded) return;
  const FireProtectionProduct& p = *f.product;
  const SteelFireResult& r = run.result;
  const double dp = r.neededProtection > 0 ? r.neededProtection : p.dMax;
  w.Line(w.T("Suojattu: ", "Protected: ") + ProtectionKindText(f.choices.protection.kind, w.english()) + ", " +
         SectionFactorLine(w, run.input.section, f.exposure, EncasementOf(p.kind)));
  w.Line(w.T("Suojattu (EN 1993-1-2 4.2.5.2 (4.27)): ", "Protected (EN 1993-1-2 4.2.5.2 (4.27)): ") +
         "Δθa,t = λp·(Ap/V)·(θg,t − θa,t) / (dp·ca·ρa·(1 + φ/3))·Δt − (e^(φ/10) − 1)·Δθg,t, "
         "φ = cp·ρp·dp·(Ap/V) / (ca·ρa), Δt = 30 s; λp = " + Gn(p.lambdaP) + " W/mK, cp = " + Gn(p.cp) +
         " J/kgK, ρp = " + Gn(p.rhoP) + " kg/m³, dp = " + Gn(dp) + " mm: θa(" +
         std::to_string(f.choices.requiredMinutes) + " min) = " + Fx(r.steelTemperature, 0) + " °C");
}

void ResistanceCheck(Writer& w, const SteelFireRun& run) {
  const SteelFireResult& r = run.result;
  ReportCheck c;
  c.title = w.T("Kestävyys lämpötilassa θa = ", "Resistance at θa = ") + Fx(r.steelTemperature, 0) + " °C: " +
            r.governingName;
  c.clause = "EN 1993-1-2 4.2.3, γM,fi = 1.0";
  c.formulas.push_back(r.governing.text);
  c.notes.push_back("κ1 = " + Gn(AdaptationFactorKappa1(run.input.exposure, r.neededProtection > 0)) +
                    ", κ2 = " + Gn(run.input.member.kappa2) + w.T(" (4.2.3.3(8))", " (4.2.3.3(8))"));
  c.utilisation = r.utilisation;
  c.utilisationLine = UtilisationLine(r.utilisation, w.english());
  w.Check(c);
}

std::string OrderLine(const Writer& w, const SteelFireContext& f, const SteelFireResult& r) {
  if (r.protection == kNoProtectionNeeded) return w.T("Palosuojausta ei tarvita.", "No fire protection is needed.");
  if (!f.product)
    return w.T("Palosuojaus tarvitaan: anna suojatuote (--protection) ja laske uudelleen. EI RIITÄ",
               "Fire protection is needed: give a product and calculate again. NOT ADEQUATE");
  const std::string kind = ProtectionKindText(f.choices.protection.kind, w.english());
  if (r.neededProtection <= 0)
    return w.T("Suurinkaan suojapaksuus ei riitä (", "Not even the largest thickness is enough (") + kind + " " +
           Gn(f.product->dMax) + " mm). " + w.T("EI RIITÄ", "NOT ADEQUATE");
  return w.T("Tilattava palosuojaus: ", "Protection to order: ") + kind + " " + Gn(r.neededProtection) +
         " mm (λp = " + Gn(f.product->lambdaP) + " W/mK, cp = " + Gn(f.product->cp) + " J/kgK, ρp = " +
         Gn(f.product->rhoP) + " kg/m³)";
}

}  // namespace

void AddSteelFireChecks(Writer& w, const DesignOutcome& o, const SteelDesignDetails& d) {
  if (!d.fireContext || !o.fire.checked) return;
  const SteelFireContext& f = *d.fireContext;
  w.Section(w.T("4.1 Palomitoitus R", "4.1 Fire design R") + std::to_string(f.choices.requiredMinutes) +
            w.T(" (EN 1993-1-2, standardipalo)", " (EN 1993-1-2, standard fire)"));
  CombinationLines(w, f, o);
  if (!d.fire) {
    w.Line(o.fire.protectionText + w.T(": EI RIITÄ", ": NOT ADEQUATE"), true);
    return;
  }
  const SteelFireRun& run = *d.fire;
  UnprotectedLines(w, f, run);
  ProtectedLines(w, f, run);
  ResistanceCheck(w, run);
  w.Line(w.T("Kriittinen lämpötila (EN 1993-1-2 4.2.4; (4.22), μ0 = Efi,d / Rfi,d,0 (4.23)): ",
             "Critical temperature (EN 1993-1-2 4.2.4; (4.22), μ0 = Efi,d / Rfi,d,0 (4.23)): ") +
         run.result.criticalTemperatureText);
  w.Line(OrderLine(w, f, run.result), true);
}

}  // namespace tolver::report
