// SPDX-License-Identifier: GPL-3.0-or-later
#include "timber/timber_materials.h"

#include <cmath>

#include "model/numbers.h"

namespace tolver {

const std::array<TimberClass, kTimberClassCount> kTimberClassTable = {{
    {"C35", 35, 25, 2.7, 22.5, 0.4, 4.0, 8700, 540, 13000, 430, 810},
    {"C30", 30, 24, 2.7, 19, 0.4, 4.0, 8000, 500, 12000, 400, 750},
    {"C24", 24, 21, 2.5, 14.5, 0.4, 4.0, 7400, 460, 11000, 370, 690},
    {"C18", 18, 18, 2.2, 10, 0.4, 3.4, 6000, 380, 9000, 300, 560},
    {"GL30h", 30, 30, 2.5, 24, 0.5, 3.5, 11300, 540, 13600, 300, 650},
    {"GL24c", 24, 21.5, 2.5, 17, 0.5, 3.5, 9100, 540, 11000, 300, 650},
    {"KERTO-S", 44, 35, 6, 35, 0.8, 4.1, 11600, 400, 13800, 400, 600},
    {"GL30c", 30, 24.5, 2.5, 19.5, 0.5, 3.5, 10800, 540, 13000, 300, 650},
    {"KERTO-Q", 32, 26, 9, 26, 6, 4.5, 8800, 400, 10500, 600, 600},
}};

namespace {

constexpr int kC18Row = 4;

constexpr double kKmodTable[3][kDurationClassCount] = {
    {0.6, 0.7, 0.8, 0.9, 1.1},
    {0.6, 0.7, 0.8, 0.9, 1.1},
    {0.5, 0.55, 0.65, 0.7, 0.9},
};

int ValidServiceClass(int serviceClass) {
  return serviceClass >= 1 && serviceClass <= 3 ? serviceClass : 2;
}

double TruncatedToHundredths(double x) { return Int(x) / 100; }

}  // namespace

int TimberClassRow(std::string_view code) {
  for (int i = 0; i < kTimberClassCount; ++i)
    if (kTimberClassTable[i].code == code) return i + 1;
  return kC18Row;
}

const TimberClass& TimberClassOf(std::string_view code) {
  return kTimberClassTable[TimberClassRow(code) - 1];
}

TimberMaterialConstants MaterialConstants(std::string_view code) {
  if (code == "GL24c" || code == "GL30c") return {1.25, 0.1, 0.71, TimberKind::Glulam};
  if (code == "GL30h") return {1.25, 0.1, 0.68, TimberKind::Glulam};
  if (code == "KERTO-S") return {1.2, 0.1, 0.58, TimberKind::Lvl};
  if (code == "KERTO-Q") return {1.2, 0.1, 0.67, TimberKind::Lvl};
  return {1.3, 0.2, 0.78, TimberKind::Sawn};
}

double Kmod(int serviceClass, DurationClass c) {
  return kKmodTable[ValidServiceClass(serviceClass) - 1][static_cast<int>(c)];
}

double Kdef(int serviceClass) {
  switch (ValidServiceClass(serviceClass)) {
    case 1: return 0.6;
    case 3: return 2.0;
    default: return 0.8;
  }
}

int ServiceClassFromText(std::string_view text) {
  if (text == "Käyttöluokka 1 (Sisäkuiva)") return 1;
  if (text == "Käyttöluokka 2 (Ulkokuiva)") return 2;
  if (text == "Käyttöluokka 3 (Kostea)") return 3;
  return 0;
}

DurationClass LeadingDurationFromText(std::string_view text) {
  if (text == "Qk1_Aikaluokka pitkäaikainen") return DurationClass::LongTerm;
  if (text == "Qk1_Aikaluokka lyhytaikainen") return DurationClass::ShortTerm;
  if (text == "Qk1_Aikaluokka hetkellinen") return DurationClass::Instantaneous;
  return DurationClass::MediumTerm;
}

TimberDesignValues PrepareTimberDesignValues(std::string_view code, int serviceClass,
                                             DurationClass leading, double kcr) {
  TimberDesignValues v;
  v.row = TimberClassRow(code);
  const TimberClass& k = kTimberClassTable[v.row - 1];
  v.code = std::string(code);
  const TimberMaterialConstants m = MaterialConstants(code);
  v.kind = m.kind;
  v.gammaM = m.gammaM;
  v.betaC = m.straightness;
  v.ltbConstant = m.ltbConstant;
  v.serviceClass = ValidServiceClass(serviceClass);
  v.leading = leading;
  v.kcr = kcr;
  // EN 1995-1-1 2.4.1: Xd = kmod·Xk / γM
  v.kmodLead = Kmod(v.serviceClass, leading);
  const auto design = [&](double xk) { return v.kmodLead * xk / v.gammaM; };
  v.fmd = design(k.fmk);
  v.fc0d = design(k.fc0k);
  v.fc90d = design(k.fc90k);
  v.ft0d = design(k.ft0k);
  v.ft90d = design(k.ft90k);
  v.fvd = design(k.fvk);
  v.kdef = Kdef(v.serviceClass);
  v.fmdh = v.fmd;
  v.fmk = k.fmk;
  v.fc0k = k.fc0k;
  v.fc90k = k.fc90k;
  v.fvk = k.fvk;
  v.E005 = k.E005;
  v.E0mean = k.E0mean;
  v.Gmean = k.Gmean;
  v.G005 = k.G005;
  return v;
}

double SizeFactorOf(TimberKind kind, double h) {
  // EN 1995-1-1 3.2(3), 3.3(3), 3.4(3)
  switch (kind) {
    case TimberKind::Sawn: return h < 150 ? Smaller(std::pow(150 / h, 0.2), 1.3) : 1.0;
    case TimberKind::Glulam: return h < 600 ? Smaller(std::pow(600 / h, 0.1), 1.1) : 1.0;
    // LVL: (300/h)^s on both sides of 300 mm, s = 0.12 as declared for the products.
    case TimberKind::Lvl: return h != 300 ? Smaller(std::pow(300 / h, 0.12), 1.2) : 1.0;
  }
  return 1.0;
}

double SizeFactor(TimberDesignValues& v, double h) {
  v.kh = SizeFactorOf(v.kind, h);
  v.fmdh = v.kh * v.fmd;
  return v.kh;
}

void PerClassStrengths(TimberDesignValues& v) {
  for (int c = 0; c < kDurationClassCount; ++c) {
    const double kmod = Kmod(v.serviceClass, static_cast<DurationClass>(c));
    const auto scaled = [&](double y) { return TruncatedToHundredths(100 * kmod * y / v.kmodLead); };
    ClassStrengths& s = v.perClass[c];
    s.fmd = scaled(v.fmdh);
    s.fc0d = scaled(v.fc0d);
    s.fvd = scaled(v.fvd);
    s.fc90d = scaled(v.fc90d);
  }
}

KcrResolution ResolveKcr(double choice, std::string_view code, int serviceClass) {
  KcrResolution r;
  r.kcr = choice == 1.0 ? 1.0 : 0.67;
  const TimberKind kind = MaterialConstants(code).kind;
  if (kind != TimberKind::Sawn) r.kcr = 1.0;
  else if (serviceClass == 1) r.kcr = 0.67;
  r.listText = r.kcr == 1.0 ? "kcr=1.00" : "kcr=0.67";
  return r;
}

double PresetKcr(int serviceClass) { return serviceClass == 1 ? 0.67 : 1.0; }

double KcrAfterReading(float storedKcr, int serviceClass) {
  const double stored = static_cast<double>(storedKcr);
  if (std::fabs(stored - 0.67) < 0.005) return 0.67;
  if (std::fabs(stored - 1.0) < 0.005) return 1.0;
  return PresetKcr(serviceClass);
}

}  // namespace tolver
