// SPDX-License-Identifier: GPL-3.0-or-later
// Timber strength classes, modification factors and design values
// (EN 1995-1-1 2.4.1, 3.2-3.4, Tables 3.1 and 3.2; RIL 205-1-2017 6.1.7).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/categories.h"

namespace tolver {

// Characteristic values (N/mm²) of one strength class: EN 338, EN 14080 and
// the declared values of the LVL products (edgewise for LVL).
struct TimberClass {
  std::string_view code;
  double fmk, fc0k, fc90k, ft0k, ft90k, fvk;
  double E005, G005, E0mean, E90mean, Gmean;
};

constexpr int kTimberClassCount = 9;
// Rows 1..9 at indices 0..8; the row number is the class index.
extern const std::array<TimberClass, kTimberClassCount> kTimberClassTable;

// Row 1..9 of a section code; codes outside the table select row 4 (C18).
int TimberClassRow(std::string_view code);
const TimberClass& TimberClassOf(std::string_view code);

enum class TimberKind { Sawn, Glulam, Lvl };

struct TimberMaterialConstants {
  double gammaM;
  double straightness;  // βc, EN 1995-1-1 6.3.2
  double ltbConstant;   // c of σm,crit = c·b²·E0,05 / (lef·h)
  TimberKind kind;
};

// Constants of the code; codes outside the table get those of C18.
TimberMaterialConstants MaterialConstants(std::string_view code);

// EN 1995-1-1 Table 3.1; service class 1..3 (others are taken as 2).
double Kmod(int serviceClass, DurationClass c);
// EN 1995-1-1 Table 3.2: 0.6, 0.8, 2.0.
double Kdef(int serviceClass);

// "Käyttöluokka 1 (Sisäkuiva)" ... → 1..3; 0 for another text.
int ServiceClassFromText(std::string_view text);
// "Qk1_Aikaluokka keskipitkä" ... → the class; MediumTerm for another text.
DurationClass LeadingDurationFromText(std::string_view text);

struct ClassStrengths {
  double fmd = 0, fc0d = 0, fvd = 0, fc90d = 0;  // N/mm², truncated to 0.01
};

struct TimberDesignValues {
  std::string code;
  int row = 4;
  TimberKind kind = TimberKind::Sawn;
  double gammaM = 1.3, betaC = 0.2, ltbConstant = 0.78;
  int serviceClass = 2;
  DurationClass leading = DurationClass::MediumTerm;
  double kmodLead = 0.8;
  double kdef = 0.8;
  double kcr = 0.67;
  // Base design strengths for the leading duration class.
  double fmd = 0, fc0d = 0, fc90d = 0, ft0d = 0, ft90d = 0, fvd = 0;
  double kh = 1;
  double fmdh = 0;  // kh·fm,d
  std::array<ClassStrengths, kDurationClassCount> perClass{};
  double fmk = 0, fc0k = 0, fc90k = 0, fvk = 0, E005 = 0, E0mean = 0;
  double Gmean = 0;  // G0,mean of the shear deflection
  double G005 = 0;   // G0,05 of the eigenvalue Mcr (EN 1995-1-1 6.3.3(2))
};

// Everything except the values that depend on the section height.
TimberDesignValues PrepareTimberDesignValues(std::string_view code, int serviceClass,
                                             DurationClass leading, double kcr);

// kh of the height h (mm) by the kind of the material; sets fm,d,h = kh·fm,d.
double SizeFactor(TimberDesignValues& v, double h);

// The kh rule alone.
double SizeFactorOf(TimberKind kind, double h);

// fm,d,c, fc,0,d,c, fv,d,c, fc,90,d,c of each class from the current fm,d,h:
// re-scaled to the class's kmod and truncated to 0.01 N/mm².
void PerClassStrengths(TimberDesignValues& v);

struct KcrResolution {
  double kcr = 0.67;
  std::string listText;  // "kcr=0.67" or "kcr=1.00"
};

// RIL 205-1-2017 6.1.7: glulam and LVL 1.00; sawn timber in service class 1
// 0.67; otherwise the user's choice (1.00 when chosen, else 0.67).
KcrResolution ResolveKcr(double choice, std::string_view code, int serviceClass);

// The kcr list of the design window follows one rule in the window and in
// tolver-cli: opening the window and every choice of a service class preset
// it, reading a project file shows the stored kcr, and the user's choice
// stands until the next of these; a design run settles it with ResolveKcr.

// The preset of a service class: 0.67 for class 1, 1.00 else.
double PresetKcr(int serviceClass);

// After reading a project file: its stored kcr when that is 0.67 or 1.00,
// else (an older file, 0) the preset of the service class shown.
double KcrAfterReading(float storedKcr, int serviceClass);

}  // namespace tolver
