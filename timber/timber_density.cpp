// SPDX-License-Identifier: GPL-3.0-or-later
#include "timber/timber_density.h"

#include <array>

namespace tolver {
namespace {

struct Row {
  std::string_view code;
  TimberDensity density;
};

constexpr std::array<Row, 9> kRows{{
    {"C18", {380, "EN 338:2016 taulukko 1", "EN 338:2016 Table 1"}},
    {"C24", {420, "EN 338:2016 taulukko 1", "EN 338:2016 Table 1"}},
    {"C30", {460, "EN 338:2016 taulukko 1", "EN 338:2016 Table 1"}},
    {"C35", {470, "EN 338:2016 taulukko 1", "EN 338:2016 Table 1"}},
    {"GL24c", {400, "EN 14080:2013 taulukko 4", "EN 14080:2013 Table 4"}},
    {"GL30c", {430, "EN 14080:2013 taulukko 4", "EN 14080:2013 Table 4"}},
    {"GL30h", {480, "EN 14080:2013 taulukko 5", "EN 14080:2013 Table 5"}},
    {"KERTO-S", {510, "LVL-tuotteen ilmoitettu arvo", "declared value of the LVL product"}},
    {"KERTO-Q", {510, "LVL-tuotteen ilmoitettu arvo", "declared value of the LVL product"}},
}};

}  // namespace

TimberDensity MeanDensity(std::string_view code) {
  for (const Row& row : kRows)
    if (row.code == code) return row.density;
  return {};
}

}  // namespace tolver
