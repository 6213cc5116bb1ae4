// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_summary.h"

#include <cmath>

#include "model/numbers.h"

namespace tolver {
namespace {

std::string T(bool english, const char* fi, const char* en) { return english ? en : fi; }

std::string RevisionText(const ProjectInfo& p) {
  if (p.Revision.empty() || p.RevisionDate.empty()) return p.Revision + p.RevisionDate;
  return p.Revision + " / " + p.RevisionDate;
}

bool Fails(double u) { return !std::isfinite(u) || u > 1; }

}  // namespace

std::string UtilisationText(double u, bool english) {
  if (!std::isfinite(u)) return english ? "not computable" : "ei laskettavissa";
  return FormatFixed(u, 2);
}

ReportTitleBlock TitleBlockOf(const DesignCase& dc, bool english) {
  const ProjectInfo& p = dc.Project;
  ReportTitleBlock t;
  t.fields = {{T(english, "Hanke", "Project"), p.Project},
              {T(english, "Kohde / rakennusosa", "Site / building part"), p.Site},
              {T(english, "Rakenneosan tunnus", "Member ID"), ShownMemberId(dc.MemberId)},
              {T(english, "Suunnittelija", "Designer"), ShownDesigner(dc.DesignerName)},
              {T(english, "Pätevyys", "Qualification"), p.Qualification},
              {T(english, "Tarkastaja", "Checked by"), p.Checker},
              {T(english, "Muutos / päiväys", "Revision / date"), RevisionText(p)}};
  t.signature = T(english, "Allekirjoitus", "Signature");
  return t;
}

ReportSummary SummaryOf(const CalculationReport& report, const DesignOutcome& o, const std::string& section,
                        const std::string& material) {
  const bool en = report.english;
  ReportSummary s;
  s.ok = o.CheckVerdict == "ok" && !Fails(o.GoverningUtilisation);
  const std::string& check = en ? o.GoverningCheck.english : o.GoverningCheck.finnish;
  s.fields = {{T(en, "Poikkileikkaus", "Section"), section},
              {T(en, "Materiaali", "Material"), material},
              {T(en, "Määräävä tarkastelu", "Governing check"), check.empty() ? "-" : check},
              {T(en, "Käyttöaste KA", "Utilisation UR"), UtilisationText(o.GoverningUtilisation, en)},
              {T(en, "Tulos", "Result"), s.ok ? "OK" : T(en, "EI RIITÄ", "NOT ADEQUATE")}};
  for (const ReportCheck* c : report.Checks())
    if (Fails(c->utilisation))
      s.failing.push_back(c->title + ", " + c->clause + ": " + (en ? "UR = " : "KA = ") +
                          UtilisationText(c->utilisation, en));
  if (!s.ok && s.failing.empty() && !check.empty())  // a check the report does not show
    s.failing.push_back(check + ": " + (en ? "UR = " : "KA = ") + UtilisationText(o.GoverningUtilisation, en));
  if (!s.failing.empty()) s.failingHead = T(en, "Ylittyvät tarkastelut:", "Checks not satisfied:");
  return s;
}

}  // namespace tolver
