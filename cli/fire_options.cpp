// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fire_options.h"

#include <cmath>
#include <ostream>

#include "cli/analyse_command.h"
#include "model/numbers.h"

namespace tolver::cli {
namespace {

// A whole number 0..1000 typed alone; -1 for another text.
int IntegerOf(const std::string& text) {
  if (text.empty() || text.find(',') != std::string::npos) return -1;
  const std::optional<double> v = ParsePlainNumberStrict(text);
  if (!v || *v != std::floor(*v) || *v < 0 || *v > 1000) return -1;
  return static_cast<int>(*v);
}

// The minutes of "R60" or "60"; -1 for another text.
int MinutesOf(const std::string& text) {
  const bool r = !text.empty() && (text[0] == 'R' || text[0] == 'r');
  return IntegerOf(r ? text.substr(1) : text);
}

BoardType BoardOf(const std::optional<std::string>& text) {
  if (!text) return BoardType::None;
  if (*text == "A") return BoardType::A;
  if (*text == "H") return BoardType::H;
  if (*text == "F") return BoardType::F;
  return BoardType::None;
}

SteelProtectionKind ProtectionOf(const std::optional<std::string>& text) {
  if (!text) return SteelProtectionKind::None;
  if (*text == "levy") return SteelProtectionKind::Board;
  if (*text == "ruisku") return SteelProtectionKind::Spray;
  if (*text == "maali") return SteelProtectionKind::Intumescent;
  return SteelProtectionKind::None;
}

double NumberOf(const std::optional<std::string>& text) {
  if (!text) return 0;
  return ParsePlainNumberStrict(*text).value_or(std::nan(""));
}

int Refuse(std::ostream& err, std::string_view option, const std::string& why) {
  err << "tolver-cli: " << option << ": " << why << "\n";
  return kExitUsage;
}

}  // namespace

FireChoices FireChoicesOf(const FireOptions& o) {
  FireChoices c;
  c.requiredMinutes = o.fire ? MinutesOf(*o.fire) : 0;
  c.exposedSides = o.sides ? IntegerOf(*o.sides) : 0;
  c.board = BoardOf(o.board);
  c.boardThickness = NumberOf(o.boardMm);
  c.boardFailureTime = NumberOf(o.boardTf);
  c.protection.kind = ProtectionOf(o.protection);
  c.protection.lambdaP = NumberOf(o.lambdaP);
  c.protection.cp = NumberOf(o.cP);
  c.protection.rhoP = NumberOf(o.rhoP);
  c.protection.thickness = NumberOf(o.protectionMm);
  return c;
}

namespace {

// A sentence of FireChoiceFaultText as a clause of a command-line message.
std::string Clause(std::string text) {
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

// The protection options: a kind with its three values, the thickness optional.
int CheckProtectionOptions(const FireOptions& o, const FireChoices& c, std::ostream& err) {
  const bool data = o.lambdaP || o.cP || o.rhoP || o.protectionMm;
  if (o.protection && !c.protection.given())
    return Refuse(err, "--protection",
                  "palosuojaus on levy, ruisku tai maali (paisuva maali) (annettu " + *o.protection + ")");
  if (!o.protection && data) return Refuse(err, "--protection", "anna myös palosuojauksen tyyppi");
  if (!o.protection) return kExitOk;
  const struct {
    const std::optional<std::string>& text;
    const char* option;
    FireChoiceFault fault;
    const char* missing;
  } values[] = {
      {o.lambdaP, "--lambda-p", FireChoiceFault::ProtectionLambda, "anna palosuojauksen lämmönjohtavuus λp (W/mK)"},
      {o.cP, "--c-p", FireChoiceFault::ProtectionHeat, "anna palosuojauksen ominaislämpö cp (J/kgK)"},
      {o.rhoP, "--rho-p", FireChoiceFault::ProtectionDensity, "anna palosuojauksen tiheys ρp (kg/m³)"},
      {o.protectionMm, "--protection-mm", FireChoiceFault::ProtectionThickness, nullptr},
  };
  for (const auto& v : values) {
    if (!v.text && v.missing) return Refuse(err, v.option, v.missing);
    if (v.text && FireChoicesFault(c) == v.fault)
      return Refuse(err, v.option, Clause(FireChoiceFaultText(v.fault)) + " (annettu " + *v.text + ")");
  }
  if (o.protectionMm && c.protection.thickness == 0)
    return Refuse(err, "--protection-mm",
                  Clause(FireChoiceFaultText(FireChoiceFault::ProtectionThickness)) + " (annettu " +
                      *o.protectionMm + ")");
  return kExitOk;
}

}  // namespace

int CheckFireOptions(const FireOptions& o, std::ostream& err) {
  const FireChoices c = FireChoicesOf(o);
  if (o.fire && FireChoicesFault(c) == FireChoiceFault::Minutes)
    return Refuse(err, "--fire",
                  "vaadittu palonkestoaika on R0, R15, R30, R45, R60, R90 tai R120 (annettu " +
                      *o.fire + ")");
  if (!o.fire && o.any())
    return Refuse(err, "--fire",
                  "anna vaadittu palonkestoaika, kun palotarkastelun muut valinnat on annettu");
  if (o.sides && c.exposedSides != 3 && c.exposedSides != 4)
    return Refuse(err, "--fire-sides",
                  "palolle alttiita sivuja on 3 tai 4 (annettu " + *o.sides + ")");
  if (o.board && c.board == BoardType::None)
    return Refuse(err, "--board", "kipsilevyn tyyppi on A, H tai F (annettu " + *o.board + ")");
  if (!o.board && (o.boardMm || o.boardTf))
    return Refuse(err, o.boardMm ? "--board-mm" : "--board-tf",
                  "anna myös kipsilevyn tyyppi --board");
  if (o.board && !o.boardMm)
    return Refuse(err, "--board-mm", "anna kipsilevyn paksuus hp millimetreinä");
  if (o.boardMm && FireChoicesFault(c) == FireChoiceFault::Thickness)
    return Refuse(err, "--board-mm",
                  "kipsilevyn paksuus hp on positiivinen luku enintään 100 mm (annettu " +
                      *o.boardMm + ")");
  if (c.board == BoardType::F && !o.boardTf)
    return Refuse(err, "--board-tf", "F-tyypin kipsilevyn murtumisaika tf puuttuu");
  if (c.board != BoardType::F && o.boardTf)
    return Refuse(err, "--board-tf", "murtumisaika tf annetaan vain F-tyypin kipsilevylle");
  if (FireChoicesFault(c) == FireChoiceFault::FailureTime)
    return Refuse(err, "--board-tf",
                  "murtumisaika tf on positiivinen luku minuutteina (annettu " + *o.boardTf + ")");
  return CheckProtectionOptions(o, c, err);
}

}  // namespace tolver::cli
