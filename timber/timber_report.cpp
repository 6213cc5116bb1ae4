// SPDX-License-Identifier: GPL-3.0-or-later
#include "timber/timber_report.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "model/numbers.h"
#include "timber/bearing.h"
#include "timber/governing_check.h"

namespace tolver {

const std::string_view kTimberReportRule =
    "**************************************************************************************";

namespace {

constexpr const char* kCrLf = "\r\n";

std::string Raw(double x) { return FormatGeneral(x); }
std::string R2(double x) { return FormatGeneral(RoundTo(x, 2)); }
std::string Single(float x) { return FormatGeneral(static_cast<double>(x), 7); }

std::string Width(const SectionCheck& s, const std::string& widthText) {
  return widthText.empty() ? Raw(s.section.b) : widthText;
}

// The words of the block in the output language.
struct Words {
  const char* spacing;
  const char* serviceClass;
  const char* beamUtilisation;
  const char* column;
  const char* serviceClassShort;
  const char* utilisation;
  const char* slenderness;
  const char* bucklingFactors;
  const char* classHeading;
  const char* slendernessLimit;
  const char* stressLabel;
  const char* ltb;
  const char* shearRule;
  std::array<const char*, kDurationClassCount> prefixes;
};

const Words kFinnish{
    " jako ", "  Käyttöluokka ", "         KÄYTTÖASTE  ", "Pilari ", " KL ",
    "          KÄYTTÖASTE ", "Pilarin hoikkuusluku= ", "  Nurjahduskertoimet kc,y / kc,z  ",
    "==================  M-ja N-laskenta-arvot(kNm/kN) sekä käyttöasteet aikaluokittain "
    "================== ",
    "PYSYVÄN RAKENTEEN HOIKKUUSLUKU SAA OLLA ENINTÄÄN 200!", "   jänn/mit.arvo [N/mm2]    ",
    "Kiep ",
    "-------------------------------------- Leikkaus -----------------------------------------",
    {"PY:", "PI:", "KP:", "LY:", "HE:"}};

const Words kEnglish{
    " spacing ", "  Service class ", "         UTILISATION  ", "Column ", " SC ",
    "          UTILISATION ", "Slenderness ratio of column= ", "  Buckling factors kc,y / kc,z  ",
    "==================  Design values of M and N (kNm/kN) and utilisations per load-duration "
    "class ================== ",
    "THE SLENDERNESS RATIO OF A PERMANENT STRUCTURE MAY NOT EXCEED 200!",
    "   stress/design strength [N/mm2]    ", "LTB ",
    "--------------------------------------- Shear -------------------------------------------",
    {"PE:", "LT:", "MT:", "ST:", "IN:"}};

const Words& WordsOf(const DesignCase& dc) {
  return dc.OutputLanguage == "englanti" ? kEnglish : kFinnish;
}

// The governing check named as the verdict line names it: " (kiepahdus)".
std::string GoverningInWords(const DesignCase& dc, const SectionCheck& s, const TimberMemberInput& in) {
  const CheckName name = TimberGoverningCheck(s, in);
  const std::string& words = &WordsOf(dc) == &kEnglish ? name.english : name.finnish;
  return words.empty() ? std::string() : " (" + words + ")";
}

std::string BeamLine1(const DesignCase& dc, const TimberDesignValues& v, const SectionCheck& s,
                      const TimberMemberInput& in, const Words& w, const std::string& widthText) {
  return v.code + " " + Width(s, widthText) + " x " + Raw(s.section.h) + w.spacing +
         Raw(dc.TributaryWidth) + "  " + dc.ConsequenceClassName + "  " +
         dc.ReliabilityClassName + "  KFI=" + Single(dc.Kfi) + w.serviceClass +
         std::to_string(v.serviceClass) + "    kh=" + FormatFixed(s.kh, 2) + "  kcr=" +
         Raw(v.kcr) + w.beamUtilisation + R2(s.utilisation) + GoverningInWords(dc, s, in) + kCrLf;
}

std::string ColumnLines1To3(const DesignCase& dc, const TimberDesignValues& v,
                            const SectionCheck& s, const Words& w,
                            const std::string& widthText) {
  const BucklingResult& k = s.buckling;
  std::string t = w.column + v.code + " " + Width(s, widthText) + " x " + Raw(s.section.h) +
                  " x " + Raw(dc.SpanLength) + w.spacing + Raw(dc.TributaryWidth) + "  " +
                  dc.ConsequenceClassName + "  " + dc.ReliabilityClassName + "  KFI=" +
                  Single(dc.Kfi) + w.serviceClassShort + std::to_string(v.serviceClass) +
                  "  kh=" + R2(s.kh) + "  kcr=" + Raw(v.kcr) + w.utilisation + R2(s.utilisation) +
                  kCrLf;
  const std::string mastTop = MastTopText(dc, &w == &kEnglish);
  t += w.slenderness + FormatFixed(RoundTo(k.lambdaY, 0), 0) + " / " +
       FormatFixed(RoundTo(k.lambdaZ, 0), 0) + w.bucklingFactors + R2(k.kcY) + "   " + R2(k.kcZ) +
       (mastTop.empty() ? "" : "   " + mastTop) + kCrLf + kCrLf + w.classHeading;
  if (k.lambdaY > 200) t += std::string(kCrLf) + w.slendernessLimit;
  return t;
}

std::string BeamClassLine(const std::string& prefix, const ClassCheck& c, const Words& w) {
  const ClassResistance& r = c.res;
  const double md = r.maxM / 1e6;
  return prefix + " Md/MRd [kNm] " + FormatFixed(md, 3) + "  " + FormatFixed(r.MRd, 3) + "   " +
         FormatPercent(r.MRd > 0 ? md / r.MRd : 0) + w.stressLabel + Raw(r.sigma) + " / " +
         Raw(r.fmd) + "   " + w.ltb + Raw(c.ltb.uLT);
}

std::string LtbText(const LtbResult& l) {
  std::string t = FormatFixed(l.uLTN, 2) + "  " + FormatFixed(l.uLT, 2);
  if (l.kcrit == 1) t = "  Kcrit=1";
  if (l.uLT == 0) t = "-  -";
  return t;
}

std::string ColumnClassLine(const std::string& prefix, DurationClass cls, const ClassCheck& c,
                            double mdz, const Words& w) {
  const CombinedResult& u = c.comb;
  const char* label = cls == DurationClass::MediumTerm ? "  Md,y+Md,z+Nd,x    "
                                                       : " Md,y+Md,z+Nd,x    ";
  return prefix + "Nd,x  " + Raw(u.NatUNy) + " = " + R2(u.uNy) + "/" + R2(u.uNz) + label +
         FormatFixed(u.at623.M / 1e6, 2) + " / " + FormatFixed(mdz / 1e6, 2) + " / " +
         FormatFixed(u.at623.N, 2) + " = " + R2(u.uy()) + "   Md,z+Md,y+Nd,x = " + R2(u.uz()) +
         "  " + w.ltb + LtbText(c.ltb);
}

std::string BeamShearLine(const std::string& prefix, const ClassCheck& c, const Words& w) {
  const ClassResistance& r = c.res;
  const double vd = r.maxV / 1000;
  return prefix + " Vd/VRd   [kN] " + FormatFixed(vd, 3) + "  " + FormatFixed(r.VRd, 3) + "   " +
         FormatPercent(r.VRd > 0 ? vd / r.VRd : 0) + w.stressLabel + Raw(r.tau) + " / " +
         Raw(r.fvd) + kCrLf;
}

std::string ColumnShearLine(const std::string& prefix, const ClassCheck& c, double vdz) {
  const double vy = c.comb.maxV / 1000;
  const double vz = std::fabs(vdz) / 1000;
  const double VRd = c.res.VRd;
  return prefix + " Vd,y/Vd,z    " + FormatFixed(vy, 2) + "  " + FormatFixed(vz, 2) +
         "   Vd,y/VRd,y   " + FormatFixed(VRd > 0 ? vy / VRd : 0, 2) + "    Vd,z/VRd,z   " +
         FormatFixed(VRd > 0 ? vz / VRd : 0, 2) + kCrLf;
}

// The deflection lines of the checks made (wfin, winst, wnet,fin; the rule
// of L on the first), the bearing line and the floor vibration lines.
std::string ServiceAndBearingLines(const SectionCheck& s, bool known, bool english) {
  std::string t;
  const std::pair<const DeflectionCheck*, const char*> lines[] = {
      {&s.wfin, "wfin"}, {&s.winst, "winst"}, {&s.wnetFin, "wnet,fin"}};
  bool first = true;
  for (const auto& [check, name] : lines) {
    if (!check->checked) continue;
    t += DeflectionLine(*check, name, english, first) + kCrLf;
    first = false;
  }
  if (first) t += (known ? DeflectionNotCheckedLine(english) : DeflectionLimitsOffLine(english)) + kCrLf;
  t += BearingLine(s.bearing, english) + kCrLf;
  for (const std::string& line : FloorVibrationLines(s.floor, english)) t += line + kCrLf;
  return t;
}

// Two line ends after one line, one up to `lastWithOne` lines, none after more.
std::string BlankLines(int k, int lastWithOne) {
  if (k <= 1) return std::string(kCrLf) + kCrLf;
  if (k <= lastWithOne) return kCrLf;
  return "";
}

// The bracing line of the bracing forces in English.
std::string EnglishBracingText(std::string text) {
  const std::pair<const char*, const char*> phrases[] = {
      {"Max nurj/kiep tukivoimat (kN) /jousijäykk (N/mm) = ",
       "Max bracing forces against buckling/LTB (kN) / spring stiffness (N/mm) = "},
      {"  1-aalto", "  single wave"},
      {"  Moniaalto!", "  several waves!"}};
  for (const auto& [fi, en] : phrases)
    if (const std::size_t at = text.find(fi); at != std::string::npos)
      text.replace(at, std::string_view(fi).size(), en);
  return text;
}

}  // namespace

std::string TimberReportBlock(const DesignCase& dc, const TimberDesignValues& v,
                              const SectionCheck& check, const TimberMemberInput& in,
                              const std::string& bracingText, const std::string& widthText) {
  const std::string closing = std::string(kCrLf) + std::string(kTimberReportRule) + kCrLf + kCrLf;
  const Words& w = WordsOf(dc);
  const bool column = in.column;
  const double mdz = in.known ? in.knownMdz : 0.0;
  const double vdz = in.known ? in.knownVdz : 0.0;
  std::string t = column ? ColumnLines1To3(dc, v, check, w, widthText)
                         : BeamLine1(dc, v, check, in, w, widthText);
  int lines = column ? 1 : 0;
  for (int c = 0; c < kDurationClassCount; ++c) {
    const ClassCheck& cc = check.classes[c];
    if (!cc.active) continue;
    const auto cls = static_cast<DurationClass>(c);
    const std::string prefix(w.prefixes[c]);
    t += kCrLf + (column ? ColumnClassLine(prefix, cls, cc, mdz, w) : BeamClassLine(prefix, cc, w));
    ++lines;
  }
  t += kCrLf + (&w == &kEnglish ? EnglishBracingText(bracingText) : bracingText) +
       BlankLines(lines, 3) + kCrLf + w.shearRule + kCrLf;
  int shearLines = 0;
  for (int c = 0; c < kDurationClassCount; ++c) {
    const ClassCheck& cc = check.classes[c];
    if (!cc.active) continue;
    const std::string prefix(w.prefixes[c]);
    t += column ? ColumnShearLine(prefix, cc, vdz) : BeamShearLine(prefix, cc, w);
    ++shearLines;
  }
  t += BlankLines(shearLines, 2);
  t += ServiceAndBearingLines(check, in.known, dc.OutputLanguage == "englanti");
  for (int i = 0; i < 8; ++i) t += kCrLf;
  return t + closing;
}

namespace {

constexpr std::string_view kBendingCharacteristic = "  ominaislujuus taivutukselle fm,k.........................................................";
constexpr std::string_view kCompressionCharacteristic = "  ominaislujuus puristukselle fc,k..........................................................";
constexpr std::string_view kLvlBendingCharacteristic = "  ominaislujuus taivutukselle(syrjällään) fm,k..................................  ";
constexpr std::string_view kGammaM = "Lujuusominaisuuksien osavarmuusluku ........................................................ ";
constexpr std::array<std::string_view, kDurationClassCount> kKmodLabels = {
    "Kuorman keston ja kosteusvaikutuksen muunnoskerroin  kmod pysyvä .......   ",
    "Kuorman keston ja kosteusvaikutuksen muunnoskerroin  kmod pitkäaik.......  ",
    "Kuorman keston ja kosteusvaikutuksen muunnoskerroin  kmod keskip......... ",
    "Kuorman keston ja kosteusvaikutuksen muunnoskerroin  kmod lyhytaik........ ",
    "Kuorman keston ja kosteusvaikutuksen muunnoskerroin  kmod hetkell......... "};
constexpr std::string_view kKdefLabel = "Käyttöluokkaa vastaava virumakerroin kdef................................................... ";
constexpr std::string_view kKhLabel = "Pilaripoikkileikkauksen korkeuden kokovaikutuskerroin kh   .........................";
constexpr std::array<std::string_view, kDurationClassCount> kFmdLabels = {
    "Laskennassa käytetty lujuusarvo fm,d [N/mm2] Pysyvä aikaluokka.............",
    "Laskennassa käytetty lujuusarvo fm,d [N/mm2] Pitkäaik aikaluokka............",
    "Laskennassa käytetty lujuusarvo fm,d [N/mm2] Keskip aikaluokka..............",
    "Laskennassa käytetty lujuusarvo fm,d [N/mm2] Lyhytaik aikaluokka............",
    "Laskennassa käytetty lujuusarvo fm,d [N/mm2] Hetkell aikaluokka..... ........"};
constexpr std::string_view kFvkLabel = "Ominaislujuus leikkaukselle fv,k....................................................................";
constexpr std::array<std::string_view, kDurationClassCount> kFvdLabels = {
    "Laskennassa käytetty lujuusarvo fv,d [N/mm2]..Pysyvä aikaluokka............ ",
    "Laskennassa käytetty lujuusarvo fv,d [N/mm2]..Pitkäaik aikaluokka........... ",
    "Laskennassa käytetty lujuusarvo fv,d [N/mm2]..Keskip aikaluokka............. ",
    "Laskennassa käytetty lujuusarvo fv,d [N/mm2]..Lyhytaik aikaluokka........... ",
    "Laskennassa käytetty lujuusarvo fv,d [N/mm2]..Hetkell aikaluokka............. "};
constexpr std::string_view kFckLabel = "Ominaislujuus puristukselle fc,k.................................................................... ";
constexpr std::array<std::string_view, kDurationClassCount> kFcdLabels = {
    "Laskennassa käytetty lujuusarvo fc,d [N/mm2]..Pysyvä aikaluokka............ ",
    "Laskennassa käytetty lujuusarvo fc,d [N/mm2]..Pitkäaik aikaluokka........... ",
    "Laskennassa käytetty lujuusarvo fc,d [N/mm2]..Keskip aikaluokka............. ",
    "Laskennassa käytetty lujuusarvo fc,d [N/mm2]..Lyhytaik aikaluokka........... ",
    "Laskennassa käytetty lujuusarvo fc,d [N/mm2]..Hetkell aikaluokka............. "};
constexpr std::string_view kFc90kLabel = "Ominaislujuus syitä vastaan kohtis.puristukselle [N/mm2]..............................";
constexpr std::array<std::string_view, kDurationClassCount> kFc90dLabels = {
    "Laskennassa käytetty lujuusarvo fc90,d [N/mm2]..Pysyvä aikaluokka........ ",
    "Laskennassa käytetty lujuusarvo fc90,d [N/mm2]..Pitkäaik aikaluokka....... ",
    "Laskennassa käytetty lujuusarvo fc90,d [N/mm2]..Keskip aikaluokka......... ",
    "Laskennassa käytetty lujuusarvo fc90,d [N/mm2]..Lyhytaik aikaluokka....... ",
    "Laskennassa käytetty lujuusarvo fc90,d [N/mm2]..Hetkell aikaluokka......... "};
constexpr std::string_view kEmeanLabel = "Kimmomoduuli Emean [N/mm2]............. ...................................................... ";

constexpr std::string_view kLeftRule =
    "--------------------------------------------------------------------------------------------"
    "------------------------------------------";
constexpr std::string_view kRightRule = "----------";

struct Columns {
  TwoColumnListing& out;
  void Line(std::string_view label, const std::string& value) {
    out.left += std::string(label) + kCrLf;
    out.right += value + kCrLf;
  }
  void Rule() { Line(kLeftRule, std::string(kRightRule)); }
};

void ClassGroup(Columns& c, const std::array<std::string_view, kDurationClassCount>& labels,
                const std::array<bool, kDurationClassCount>& active, const TimberDesignValues& v,
                double ClassStrengths::*value) {
  for (int k = 0; k < kDurationClassCount; ++k)
    if (active[k]) c.Line(labels[k], Raw(v.perClass[k].*value));
}

}  // namespace

TwoColumnListing TimberInformationListing(const TimberDesignValues& v,
                                          const std::array<bool, kDurationClassCount>& active) {
  TwoColumnListing out;
  out.caption = "        Tolver   PILARIN/PALKIN LASKENTA-ARVOJA   ";
  Columns c{out};
  if (v.kind == TimberKind::Lvl) {
    c.Line(std::string(kLvlBendingCharacteristic) + v.code, Raw(v.fmk));
  } else {
    c.Line(v.code + std::string(kBendingCharacteristic), Raw(v.fmk));
    c.Line(v.code + std::string(kCompressionCharacteristic), Raw(v.fc0k));
  }
  c.Line(kGammaM, Raw(v.gammaM));
  for (int k = 0; k < kDurationClassCount; ++k)
    c.Line(kKmodLabels[k], Raw(Kmod(v.serviceClass, static_cast<DurationClass>(k))));
  c.Line(kKdefLabel, Raw(v.kdef));
  c.Line(kKhLabel, FormatFixed(v.kh, 2));
  c.Rule();
  ClassGroup(c, kFmdLabels, active, v, &ClassStrengths::fmd);
  c.Rule();
  c.Line(kFvkLabel, Raw(v.fvk));
  ClassGroup(c, kFvdLabels, active, v, &ClassStrengths::fvd);
  c.Rule();
  c.Line(kFckLabel, Raw(v.fc0k));
  ClassGroup(c, kFcdLabels, active, v, &ClassStrengths::fc0d);
  c.Rule();
  c.Line(kFc90kLabel, Raw(v.fc90k));
  ClassGroup(c, kFc90dLabels, active, v, &ClassStrengths::fc90d);
  c.Rule();
  c.Line(kEmeanLabel, Raw(v.E0mean));
  return out;
}

}  // namespace tolver
