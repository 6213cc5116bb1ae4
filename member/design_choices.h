// SPDX-License-Identifier: GPL-3.0-or-later
// The choices of the design window that a design run reads.
#pragma once

#include <string>

#include "analysis/ltb_height.h"
#include "member/fire_choices.h"
#include "model/deflection_choices.h"
#include "model/categories.h"

namespace tolver {

// The critical moment of steel lateral-torsional buckling: the eigenvalue
// solver (analysis/ltb_eigen_solver.h) or the C1/C2 tables.
enum class McrMethod { Eigen, Table };

struct DesignChoices {
  // The material list text ("Liimapuu GL30c", "Valssattu palkki IPE" ...) or
  // its section code ("GL30c", "IPE" ...).
  std::string Material = "Sahatavarapalkki C24";
  double GivenHeight = 0;      // mm; 0 asks for the height search
  double Width = 50;           // b of timber, outer width or diameter of a tube (mm)
  int MemberCount = 1;         // timber: members side by side in Width ("2x50": 2, Width 100)
  std::string WidthText;       // the width as typed when MemberCount > 1: the report shows it
  double Thickness = 0;        // wall thickness of a tube (mm)
  int LateralSupportCount = 0; // 0..12
  float KcrChoice = 0.67f;     // the kcr list: 0.67 or 1.00
  int ServiceClass = 2;        // 1..3
  DurationClass LeadingDurationClass = DurationClass::MediumTerm;  // timber
  double SteelGrade = 235;     // fy of S235, S275, S355, S420
  double DeflectionLimit = 300;  // "Kokonaistaipuma sall L/": N of L/N
  // winst, wnet,fin, wfin, the precamber, steel's variable deflection and a
  // mast column's sway; the defaults check the total limit alone.
  DeflectionChoices deflection;
  // "Tukipinnan pituus [mm]": the bearing length of a timber member; 0 (not
  // given): a beam bears on 100 mm, a column's ends are not checked.
  double SupportLength = 0;
  // Floor vibration of a timber beam (EN 1995-1-1 7.3.3): the floor type
  // list's text; "Asuinhuoneiston välipohja" asks for the check.
  std::string FloorType = "Muu lattia, ei tarkastella";
  double FloorWidth = 0;      // B across the joists, mm; 0: taken as the span
  double DeckEI = 0;          // (EI)B of the deck, kNm²/m; given, it wins over DeckThickness
  double DeckThickness = 0;   // mm; 0 with DeckEI 0: no deck
  double FloorMass = 0;       // kg/m²; 0: from the permanent load Gk
  // Steel lateral-torsional buckling: the method of Mcr, the height of the
  // transverse loads (gravity loads on the top flange) and the flange that
  // the lateral supports hold (eigenvalue method only).
  McrMethod Mcr = McrMethod::Eigen;
  LtbHeight LoadLevel = LtbHeight::Top;
  LtbHeight SupportFlange = LtbHeight::Top;
  // Timber lateral buckling: lef of EN 1995-1-1 Table 6.1 (Table) or Mcr of
  // the eigenvalue solver (Eigen) with LoadLevel and SupportFlange above.
  McrMethod TimberMcr = McrMethod::Table;
  FireChoices fire;  // R, exposed sides and boards; R 0: no fire check
  // "Oma paino": the member's own weight as a permanent load, following the
  // section tried. tolver-cli takes the case's choice (off for a file
  // without it) unless --self-weight is given.
  bool SelfWeight = false;
};

}  // namespace tolver
