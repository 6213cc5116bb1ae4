// tolver-cli: the design case of a project file from the command line.
#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/analyse_command.h"

int main(int argc, char** argv) {
  using namespace tolver::cli;
  CLI::App app{"Tolver: pilarin ja palkin laskenta komentoriviltä"};
  app.require_subcommand(1);
  AnalyseOptions analyse;
  CLI::App* cmd = app.add_subcommand("analyse", "Laskee projektitiedoston voimasuureet");
  cmd->add_option("FILE", analyse.file, "Projektitiedosto (.TVR)")->required();
  cmd->add_option("--support", analyse.support, "Tukitapa 1..5")->check(CLI::Range(1, 5));
  cmd->add_option("--consequence-class", analyse.consequenceClass, "CC1, CC2, CC3 tai Statics")
      ->check(CLI::IsMember({"CC1", "CC2", "CC3", "Statics"}));
  cmd->add_option("--buckling-length", analyse.bucklingLength, "Nurjahduspituus Lc [mm]");
  cmd->add_flag("--json", analyse.json, "Tulostus JSON-muodossa");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "tolver-cli: " << e.what() << "\n";
    return kExitUsage;
  }
  if (cmd->parsed()) return RunAnalyseCommand(analyse, std::cout, std::cerr);
  return kExitUsage;
}
