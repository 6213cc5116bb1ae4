// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line options' values go through the same limits as the file's.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "model/input_limits.h"

namespace tolver::cli {

// A validator that takes one finite number within the limit; what it refuses
// it names as `quantity` ("Tukipinnan pituus = 1e+308 mm ei ole ...").
// With positive, zero is refused too.
CLI::Validator WithinLimit(const std::string& quantity, const InputLimit& limit,
                           bool positive = false);

// The fault of a value typed as text: not a number, outside the limit, or
// zero when positive is asked; empty when it is fine.
std::string OptionValueFault(const std::string& quantity, const std::string& text,
                             const InputLimit& limit, bool positive = false);

// A validator that takes one of `values` as typed; what it refuses it names
// as `quantity` with the values allowed ("Mcr: \"x\" ei ole sallittu arvo
// (eigen, table).").
CLI::Validator OneOf(const std::string& quantity, const std::vector<std::string>& values);

// A validator of a free text (title-block fields): what TextFault refuses,
// named as `field` ("Tarkastaja sisältää ohjausmerkin U+0009 (merkki 3).").
CLI::Validator FreeText(const std::string& field);

}  // namespace tolver::cli
