// SPDX-License-Identifier: GPL-3.0-or-later
#include "member/deflection_check.h"

#include <cmath>

#include "member/verdict.h"
#include "model/numbers.h"

namespace tolver {

DeflectionLength DeflectionLengthOf(bool column, int supportType) {
  if (!column) return DeflectionLength::BeamSpan;
  return supportType == 3 || supportType == 5 ? DeflectionLength::MastColumn
                                              : DeflectionLength::Column;
}

DeflectionCheck CheckDeflection(double w, double length, double limit, DeflectionLength kind) {
  DeflectionCheck c;
  c.checked = true;
  c.limit = limit > 0 ? limit : 200;
  c.lengthKind = kind;
  c.length = length;
  c.w = std::fabs(w);
  c.allowed = length / c.limit;
  c.utilisation = c.allowed > 0 ? c.w / c.allowed : (c.w > 0 ? 999 : 0);
  if (std::isnan(w)) c.utilisation = w;
  c.ok = UtilisationPasses(c.utilisation);
  return c;
}

DeflectionCheck CheckSeparateDeflection(double w, double length, double limit,
                                        DeflectionLength kind) {
  if (limit == 0) return {};
  return CheckDeflection(w, length, limit, kind);
}

namespace {

std::string IncludesText(const DeflectionCheck& c, bool english) {
  if (english) return c.withShear ? "(bending + shear)" : "(bending)";
  return c.withShear ? "(taivutus + leikkaus)" : "(taivutus)";
}

std::string RuleText(const DeflectionCheck& c, bool english) {
  const std::string L = FormatGeneral(c.length) + " mm";
  const std::string H = c.height ? "H = " : "L = ";
  switch (c.lengthKind) {
    case DeflectionLength::BeamSpan: return (english ? "L = span " : "L = jänneväli ") + L;
    case DeflectionLength::MastColumn:
      return english ? H + "mast column length " + L + ", horizontal displacement of the top"
                     : H + "mastopilarin pituus " + L + ", yläpään vaakasiirtymä";
    case DeflectionLength::Column:
      return english ? "L = column length " + L + " between the supports"
                     : "L = pilarin pituus " + L + " tukien välillä";
  }
  return "";
}

}  // namespace

std::string DeflectionLine(const DeflectionCheck& c, const std::string& name, bool english,
                           bool withRule) {
  const char* sign = c.ok ? " <= " : " > ";
  std::string t = std::string(english ? "Deflection " : "Taipuma ") + name + " = " +
                  FormatFixed(c.w, 1) + " mm" + sign + (c.height ? "H/" : "L/") +
                  FormatGeneral(c.limit) + " = " + FormatFixed(c.allowed, 1) + " mm  " +
                  (english ? "UR= " : "KA= ") + FormatFixed(c.utilisation, 2);
  if (withRule) t += "   " + RuleText(c, english);
  return t + "   " + IncludesText(c, english);
}

std::string DeflectionNotCheckedLine(bool english) {
  return english ? "Deflection: not checked (design forces given, no deflections)"
                 : "Taipuma: ei tarkastettu (mitoitusvoimat annettu, ei taipumia)";
}

std::string DeflectionLimitsOffLine(bool english) {
  return english ? "Deflection: not checked (every deflection limit 0)"
                 : "Taipuma: ei tarkastettu (kaikki taipumarajat 0)";
}

}  // namespace tolver
