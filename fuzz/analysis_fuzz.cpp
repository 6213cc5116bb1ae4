// libFuzzer target: any project file that reads is analysed for every
// support type as the command-line tool would; nothing may crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/analysis_driver.h"
#include "io/project_file.h"
#include "io/text_encoding.h"
#include "model/analysis_checks.h"
#include "model/geometry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text =
      tolver::DecodeFileText(std::string_view(reinterpret_cast<const char*>(data), size));
  tolver::DesignCase stored = tolver::NewDesignCase();
  std::string error;
  if (!tolver::ParseProjectText(text, stored, error)) return 0;
  tolver::AnalysisResults results;
  for (int option = 1; option <= 4; ++option) {
    tolver::DesignCase dc = stored;
    tolver::MemberEntries entries;
    entries.SpanLength = std::to_string(stored.MemberLength);
    tolver::ConfirmGeometry(dc, entries);
    tolver::ChooseSupportType(dc, option);
    if (tolver::IsRefused(tolver::CheckBeforeAnalysis(dc))) continue;
    tolver::RunAnalysis(dc, results);
  }
  return 0;
}
