// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project_info.h"

#include <initializer_list>
#include <string_view>

namespace tolver {
namespace {

std::string Trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The text without its blanks at both ends and without a leading prompt.
std::string WithoutPrompt(const std::string& text, std::initializer_list<std::string_view> prompts) {
  std::string s = Trimmed(text);
  for (std::string_view p : prompts)
    if (s.rfind(p, 0) == 0) s = Trimmed(s.substr(p.size()));
  return s;
}

}  // namespace

std::string ShownMemberId(const std::string& memberId) {
  return WithoutPrompt(memberId, {"Pilarin (palkin) tunnus:", "Palkin/pilarin tunnus:"});
}

std::string ShownDesigner(const std::string& designerName) {
  return WithoutPrompt(designerName, {"Pilarin (palkin) mitoittaja:", "Laskennan suoritti:"});
}

}  // namespace tolver
