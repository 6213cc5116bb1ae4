// SPDX-License-Identifier: GPL-3.0-or-later
// The project's particulars for the title block of the calculation report
// ("Hankkeen tiedot"). The member ID and the designer's name are the design
// case's own MemberId and DesignerName.
#pragma once

#include <string>

namespace tolver {

struct ProjectInfo {
  std::string Project;        // "Hanke"
  std::string Site;           // "Kohde / rakennusosa"
  std::string Qualification;  // "Suunnittelijan pätevyys" (e.g. "AA, rakennesuunnittelu")
  std::string Checker;        // "Tarkastaja"
  std::string Revision;       // "Muutos" (e.g. "A")
  std::string RevisionDate;   // "Muutoksen päiväys" as entered (e.g. "13.12.2026")
  bool operator==(const ProjectInfo&) const = default;
  // No field given: the project file has no line for them.
  bool Empty() const { return *this == ProjectInfo{}; }
};

// The member ID and the designer as entered, without the member window's
// prompt that the boxes start with (" Pilarin (palkin) tunnus: ").
std::string ShownMemberId(const std::string& memberId);
std::string ShownDesigner(const std::string& designerName);

}  // namespace tolver
