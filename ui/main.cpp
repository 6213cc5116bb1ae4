// tolver: the windowed program. An optional argument names a project file.
#include <QApplication>

#include "analysis/results.h"
#include "main_window.h"
#include "model/design_case.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tolver::DesignCase dc;
  tolver::AnalysisResults results;
  MessageBoxDialogs dialogs;
  std::string resultsText;
  Session session{dc, results, dialogs, resultsText};
  MainWindow main(session);
  dialogs.setParent(&main);
  main.show();
  const QStringList args = QApplication::arguments();
  if (args.size() > 1) main.OpenProjectFile(args.at(1));
  return QApplication::exec();
}
