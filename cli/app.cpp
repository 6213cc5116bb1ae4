#include "cli/app.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "cli/analyse_command.h"

namespace tolver::cli {

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Tolver: pilarin ja palkin laskenta komentoriviltä", "tolver-cli"};
  app.require_subcommand(1);
  AnalyseOptions analyse;
  CLI::App* cmd = app.add_subcommand("analyse", "Laskee projektitiedoston voimasuureet");
  cmd->add_option("FILE", analyse.file, "Projektitiedosto (.TVR)")->required();
  cmd->add_option("--support", analyse.support, "Tukitapa 1..5")->check(CLI::Range(1, 5));
  cmd->add_option("--consequence-class", analyse.consequenceClass, "CC1, CC2, CC3 tai Statics")
      ->check(CLI::IsMember({"CC1", "CC2", "CC3", "Statics"}));
  cmd->add_option("--buckling-length", analyse.bucklingLength, "Nurjahduspituus Lc [mm]")
      ->check(CLI::PositiveNumber);
  cmd->add_flag("--json", analyse.json, "Tulostus JSON-muodossa");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e, out, err);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    std::string reason = e.what();
    if (const auto line = reason.find('\n'); line != std::string::npos) reason.resize(line);
    err << "tolver-cli: " << reason << "\n";
    return kExitUsage;
  }
  return RunAnalyseCommand(analyse, out, err);
}

}  // namespace tolver::cli
