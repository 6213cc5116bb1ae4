// SPDX-License-Identifier: GPL-3.0-or-later
#include "steel/steel_report.h"

#include <string_view>
#include <utility>

#include "model/numbers.h"

namespace tolver {
namespace {

const std::string kStars = "************";

// Au is kept in cm2 (2 decimals, single precision) and shown as Int(100 Au) mm2.
double WebAreaMm2(double AuCm2) { return Int(100.0f * static_cast<float>(AuCm2)); }
const std::string kDashes(62, '-');

// The Finnish words of the steel result lines (of this file and of the
// check texts it gathers) with their English forms, longest first where one
// contains another.
constexpr std::pair<std::string_view, std::string_view> kEnglishPhrases[] = {
    {" Mmit/taiv  kestävyys [kNm] ", " Md / bending resistance [kNm] "},
    {"Yhdistetty taivutus ja leikkaus: Pienennetty taivutuskestäyys [kNm] ",
     "Combined bending and shear: reduced bending resistance [kNm] "},
    {" kohdassa X= ", " at x= "},
    {"Alla mitoitusarvot / kestävyydet [kN] [kNm] ja käyttöasteet (KA)",
     "Below: design values / resistances [kN] [kNm] and utilisation ratios (UR)"},
    {"SUURIN KÄYTTÖASTE= ", "MAX UTILISATION= "},
    {"Erillistarkastelut ilman nurjahdusta", "Separate checks without buckling"},
    {"Taivutuskestävyys N ja V yhteisvaikutuksessa ilman nurjahdusta  My,Rd = ",
     "Bending resistance with N and V, without buckling  My,Rd = "},
    {"Kestävyys M+N+V yhteisvaikutuksessa ilman nurjahdusta ",
     "Resistance to M+N+V, without buckling "},
    {"Erilliskestävyydet ", "Separate resistances "},
    {"Yhteisvaikutus ei pienennä taivituskestävyyttä. ",
     "The interaction does not reduce the bending resistance. "},
    {"Voimasuureyhdistelmä M/N/V=   ", "Internal forces M/N/V=   "},
    {"    laskentapisteessä x= ", "    at station x= "},
    {"Leikkauslommahdus: ", "Shear buckling: "},
    {"Nurjahdus:   ", "Flexural buckling:   "},
    {"  pienennystekijä(c", "  reduction factor(χ"},
    {"Kiepahdus: ominaisarvo  ", "Lateral-torsional buckling: eigenvalue  "},
    {"Kiepahdus: ", "Lateral-torsional buckling: "},
    {"koko jänne (välituet eivät tue puristettua laippaa)  ",
     "whole span (the intermediate supports do not hold the compression flange)  "},
    {"segmentti ", "segment "},
    {"uloke, yläpää vapaa  ", "cantilever, free top  "},
    {"Mcr ominaisarvotehtävästä (", "Mcr of the eigenvalue problem ("},
    {" elementtiä, ", " elements, "},
    {"kuorma yläpinnassa", "load on the top flange"},
    {"kuorma vääntökeskiössä", "load at the shear centre"},
    {"kuorma alapinnassa", "load on the bottom flange"},
    {" sivutukea yläpinnassa", " lateral supports at the top flange"},
    {" sivutukea vääntökeskiössä", " lateral supports at the shear centre"},
    {" sivutukea alapinnassa", " lateral supports at the bottom flange"},
    {", uloke, yläpää vapaa)", ", cantilever, free top)"},
    {"  oltava <= ", "  must be <= "},
    {"Max taipuma/siirtymä [mm] (ominais-/tavallinen kuormayhdistelmä)=  ",
     "Max deflection/displacement [mm] (characteristic/frequent combination)=  "},
    {"  TARKISTA ONKO HYVÄKSYTTÄVÄ!", "  CHECK WHETHER ACCEPTABLE!"},
    {kTubeClass4Warning, "Class 4 circular hollow sections are not recommended for load-bearing structures!"},
    {kInvalidTubeMessage, "The tube dimensions give no section (the corner rounding 2R exceeds B or H)."},
    {"  HxBxs ", "  HxBxt "},
    {"  Dxs ", "  Dxt "},
    {" (PL=", " (class="},
    {" G= ", " mass= "},
    {"(KA)", "(UR)"},
    {"KA=", "UR="},
};

std::string InEnglish(std::string text) {
  for (const auto& [fi, en] : kEnglishPhrases)
    for (std::size_t at = text.find(fi); at != std::string::npos; at = text.find(fi, at + en.size()))
      text.replace(at, fi.size(), en);
  return text;
}

std::string Close(const std::string& block, const SteelReportContext& c) {
  const std::string text = block + kCrLf + (c.column ? kDashes : kStars) + kCrLf + kCrLf;
  return c.english ? InEnglish(text) : text;
}

// The deflection texts that end a block: the deflection line and the check
// on a line of its own.
std::string Deflection(const SteelReportContext& c) {
  if (c.deflectionCheckLine.empty()) return c.deflectionText;
  // Checked against L/N on the next line: nothing is left for the reader to judge.
  constexpr std::string_view kJudge = "  TARKISTA ONKO HYVÄKSYTTÄVÄ!";
  std::string text = c.deflectionText;
  if (text.size() >= kJudge.size() && text.compare(text.size() - kJudge.size(), kJudge.size(), kJudge) == 0)
    text.resize(text.size() - kJudge.size());
  return text + kCrLf + c.deflectionCheckLine;
}

std::string KaLine(const CheckLine& c) { return c.text + "  " + "  KA= " + Plain(c.utilisation) + kCrLf; }

std::string RatioLine(const std::string& label, double d, double rd) {
  std::string line = label + FormatFixed(d, 3) + "  " + FormatFixed(rd, 3);
  if (rd > 0) line += "   " + FormatPercent(d / rd);
  return line + kCrLf;
}

// The interaction and member-check texts of a column, in their order.
std::string ColumnChecks(const CrossSectionResult& x, const FlexuralBucklingResult& fb,
                         const LateralTorsionalResult& ltb, const MemberInteractionResult& m,
                         const std::string& heading) {
  std::string t = heading + x.interactionResult + kCrLf + x.interactionLocation + kCrLf + kCrLf;
  t += fb.y.text + kCrLf + fb.z.text + kCrLf;
  if (ltb.check.text != " ") t += ltb.check.text + kCrLf;
  t += m.eq61.text + kCrLf + m.eq62.text + kCrLf;
  return t;
}

std::string ColumnHead(double governing) {
  return std::string("Alla mitoitusarvot / kestävyydet [kN] [kNm] ja käyttöasteet (KA)") +
         "                        SUURIN KÄYTTÖASTE= " + R2(governing) + kCrLf +
         "Erillistarkastelut ilman nurjahdusta" + kCrLf;
}

const char* kInteractionHeading =
    "Taivutuskestävyys N ja V yhteisvaikutuksessa ilman nurjahdusta  My,Rd = ";

// The rolled beam's line on the bending resistance reduced by shear and axial
// force: the governing MRd,red of the M+N+V check and its station.
std::string ReducedResistanceLine(const RolledRowResult& r) {
  if (r.u.M >= 1 || r.u.V >= 1 || r.cross.interactionMRd <= 0) return "";
  return "Yhdistetty taivutus ja leikkaus: Pienennetty taivutuskestäyys [kNm] " +
         Plain(RoundTo(r.cross.interactionMRd, 2)) + " kohdassa X= " +
         Plain(RoundTo(r.cross.interactionX, 0)) + kCrLf;
}

}  // namespace

std::string RolledReportBlock(const RolledRowResult& r, const SteelLoading& loading,
                              const SteelReportContext& c) {
  const SteelSection& s = r.section;
  const int web = c.column ? r.classes.webCompression : r.classes.webBending;
  std::string b = s.code + " " + Single(s.size) + "  L= " + Plain(c.spanLength) + "  fy=" + Plain(c.fy) +
                  "  A= " + FormatFixed(s.A, 0) + "  G= " + Single(s.G) + "   h= " + Single(s.H) +
                  "  b= " + Single(s.b) + "  tf= " + Single(s.tf) + "  tw= " + Single(s.tw) +
                  "  r= " + Single(s.r) + " (PL=" + std::to_string(web) + "/" +
                  std::to_string(r.classes.flange) + ")" + kCrLf;
  b += "Iy(cm4)=" + Single(s.Ix) + "  Wel(cm3)=" + Single(s.Wx) + "  Wpl= " + Single(s.Wpl) +
       "  Iz(cm4)= " + Single(s.Iz) + "  It(cm4)= " + Single(s.It) + "  Iw(cm6)= " + Single(s.Iw) +
       kCrLf + kCrLf;
  if (!c.column) {
    b += RatioLine(" Mmit/taiv  kestävyys [kNm] ", r.cross.MyD, r.cross.McRd);
    b += RatioLine(" Vd/VRd  [kN] ", loading.VEdMax / 1000, r.cross.VplRd / 1000);
    if (!r.cross.shearBuckling.text.empty()) b += KaLine(r.cross.shearBuckling);
    b += ReducedResistanceLine(r);
    if (r.ltb.check.text != " ") b += r.ltb.check.text + kCrLf;
    return Close(b + Deflection(c), c);
  }
  b += ColumnHead(c.governing);
  b += KaLine(r.cross.axial) + KaLine(r.cross.shear);
  if (!r.cross.shearBuckling.text.empty()) b += KaLine(r.cross.shearBuckling);
  b += KaLine(r.cross.bending) + kCrLf;
  b += ColumnChecks(r.cross, r.buckling, r.ltb, r.member, kInteractionHeading);
  return Close(b + Deflection(c), c);
}

std::string RectangularReportBlock(const RhsResult& r, const SteelLoading& loading,
                                   const SteelReportContext& c) {
  const RectangularHollowSection& s = r.section;
  std::string b = "SPU  HxBxs " + Plain(s.H) + "x" + Plain(s.B) + "x" + Plain(s.t) + "  (PL=" +
                  std::to_string(s.flangeClass) + "/" + std::to_string(s.webBendingClass) + ")" +
                  " G= " + FormatFixed(s.G, 2) + "  I(cm4)=" + FormatFixed(s.Ix, 0) + "  W(cm3)=" +
                  FormatFixed(s.Wx, 0) + " fy=" + Plain(c.fy) + kCrLf;
  if (!c.column) {
    b += RatioLine("Vd/VRd [kN] ", loading.VEdMax / 1000, r.checks.VcRd) + kCrLf;
    b += KaLine(r.checks.bending);
    b += kInteractionHeading + r.checks.interaction.interactionResult + kCrLf +
         r.checks.interaction.interactionLocation + kCrLf;
    if (r.ltb.check.text != " ") b += r.ltb.check.text + kCrLf;
    return Close(b + Deflection(c), c);
  }
  b += "Iy(cm4)=" + Plain(RoundTo(s.Ix, 1)) + "  Wel(cm3)=" + Plain(RoundTo(s.Wx, 1)) + "  Wpl= " +
       Plain(RoundTo(s.Wpl, 1)) + "  It(cm4)= " + Plain(RoundTo(s.It, 1)) + "  fy=" + Plain(c.fy) + kCrLf + kCrLf;
  b += ColumnHead(c.governing);
  b += KaLine(r.checks.axial) + KaLine(r.checks.shear) + KaLine(r.checks.bending) + kCrLf;
  b += ColumnChecks(r.checks.interaction, r.buckling, r.ltb, r.member, kInteractionHeading);
  return Close(b + Deflection(c), c);
}

std::string CircularReportBlock(const ChsResult& r, const SteelLoading& loading,
                                const SteelReportContext& c) {
  const CircularHollowSection& s = r.section;
  std::string b = "PPU  Dxs " + Plain(s.D) + "x" + Plain(s.t) + "  L= " + Plain(c.spanLength) +
                  "  (PL=" + std::to_string(s.sectionClass) + ")" + " G= " + FormatFixed(s.G, 2) +
                  "  I(cm4)=" + FormatFixed(s.I, 0) + "  W(cm3)=" + FormatFixed(s.Wx, 0) +
                  " fy=" + Plain(c.fy) + kCrLf;
  const ChsChecks& k = r.checks;
  if (!c.column) {
    b += RatioLine("Md/MRd [kNm] ", loading.MEdMax / 1e6, k.McRd);
    b += RatioLine("Vd/VRd [kN]  ", loading.VEdMax / 1000, k.VbRd);
    if (k.McRd <= 0 || k.VbRd <= 0) b += std::string(kCrLf) + kTubeClass4Warning + kCrLf;
    b += k.interactionHeading + k.interaction.interactionResult + kCrLf +
         k.interaction.interactionLocation + kCrLf;
    return Close(b + Deflection(c), c);
  }
  b += "Erilliskestävyydet " + k.axial.text + "  KA= " + Plain(k.axial.utilisation) + kCrLf +
       k.shear.text + "  KA= " + Plain(k.shear.utilisation) + kCrLf + k.bending.text + "  KA= " +
       Plain(k.bending.utilisation) + kCrLf + "******************" + kCrLf;
  b += ColumnChecks(k.interaction, r.buckling, r.ltb, r.member, k.interactionHeading);
  return Close(b + Deflection(c), c);
}

std::string InvalidTubeReportBlock(const RectangularHollowSection& s, const SteelReportContext& c) {
  const std::string b = "SPU  HxBxs " + Plain(s.H) + "x" + Plain(s.B) + "x" + Plain(s.t) + kCrLf +
                        kInvalidTubeMessage + kCrLf;
  return Close(b, c);
}

std::string RolledInformationListing(const SteelSection& s) {
  std::string t = s.code + " " + Single(s.size) + kCrLf;
  t += "Plastinen/kimmoinen taivutusvastus..........  =" + Single(s.Wpl) + " / " + Single(s.Wx) + " (" +
       FormatFixed(s.ShapeFactor(), 2) + " )" + kCrLf;
  t += "Uuman paksuus tw..............................               = " + Single(s.tw) + kCrLf;
  t += "Laipan paksuus tf..........                                     = " + Single(s.tf) + kCrLf;
  t += "Leikkauspinta-alat Av/Au [mm2]............         = " + FormatFixed(s.Av, 0) + " / " +
       Plain(WebAreaMm2(s.Au)) + kCrLf;
  t += "Poikkileikkauksen ala [mm2]............               = " + FormatFixed(s.A, 0) + kCrLf;
  t += std::string("Tarkista aina valitun profiilikoon ja lujuusluokan saatavuus!") + kCrLf;
  t += std::string("Teräslajeja esim. S235JRG2, S355JRG2, S355JRG3, S355J2G4") + kCrLf;
  t += std::string("Kiepahduskestävyys lasketaan haarukkatuennoin (k = kw = 1) kriittisestä "
                   "momentista Mcr, kertoimet C1 ja C2 momenttipinnan muodosta.") + kCrLf;
  t += std::string("Poikittaiset välituet ovat kiepahdustukia, kun momentti on positiivinen (tuettu "
                   "laippa puristettu): kukin välituentojen väli tarkastetaan omalla pituudellaan ja "
                   "momenttipinnallaan, C1 ja C2 välin päätemomenttien suhteesta (ja tasaisesta "
                   "kuormasta), muulla momenttipinnalla C1 = 1,0. Negatiivisen momentin "
                   "yhdistelmät tarkastetaan koko jänteen mitalla.") + kCrLf;
  return t;
}

std::string RectangularInformationListing(const RectangularHollowSection& s, const RhsChecks& c) {
  std::string t = "SPU " + Plain(s.H) + "x" + Plain(s.B) + "x" + Plain(s.t) + kCrLf;
  t += std::string("Tarkista aina valitun profiilikoon ja lujuusluokan saatavuus") + kCrLf;
  t += std::string("Vakioteräslaji S355J2H ") + kCrLf;
  t += c.axial.text + kCrLf + c.bending.text + kCrLf + c.shear.text + kCrLf;
  return t;
}

std::string CircularInformationListing(const CircularHollowSection& s, const ChsChecks& c) {
  std::string t = "PPU " + Plain(s.D) + "x" + Plain(s.t) + kCrLf;
  t += std::string("Tarkista aina valitun profiilikoon ja lujuusluokan saatavuus") + kCrLf;
  t += std::string("Vakioteräslaji S355J2H ") + kCrLf;
  t += c.axial.text + kCrLf + c.bending.text + kCrLf + c.shear.text + kCrLf;
  return t;
}

}  // namespace tolver
