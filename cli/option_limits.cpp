// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/option_limits.h"

#include <optional>

#include "model/numbers.h"

namespace tolver::cli {

std::string OptionValueFault(const std::string& quantity, const std::string& text,
                             const InputLimit& limit, bool positive) {
  const std::optional<double> value = text.empty() ? std::nullopt : ParseNumberStrict(text);
  if (!value) return quantity + ": \"" + text + "\" ei ole luku.";
  std::string fault = LimitFault(quantity, *value, limit);
  if (fault.empty() && positive && *value <= 0)
    fault = quantity + " = " + FormatGeneral(*value) + " ei ole positiivinen luku.";
  return fault;
}

CLI::Validator WithinLimit(const std::string& quantity, const InputLimit& limit, bool positive) {
  return CLI::Validator(
      [quantity, limit, positive](std::string& text) {
        return OptionValueFault(quantity, text, limit, positive);
      },
      "", "");
}

CLI::Validator OneOf(const std::string& quantity, const std::vector<std::string>& values) {
  return CLI::Validator(
      [quantity, values](std::string& text) -> std::string {
        std::string allowed;
        for (const std::string& v : values) {
          if (text == v) return {};
          allowed += (allowed.empty() ? "" : ", ") + v;
        }
        return quantity + ": \"" + text + "\" ei ole sallittu arvo (" + allowed + ").";
      },
      "", "");
}

CLI::Validator FreeText(const std::string& field) {
  return CLI::Validator([field](std::string& text) { return TextFault(field, text); }, "", "");
}

}  // namespace tolver::cli
