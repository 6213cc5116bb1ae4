// Tiedrut: the file window of "Lue tiedosto" ("AVAA") and
// "T&alletus Tiedostoon" ("TALLETA NIMELLÄ"), on Qt's own file dialog.
#pragma once

#include <QObject>
#include <QString>

class QFileDialog;
class MainWindow;

class FileWindow : public QObject {
  Q_OBJECT

 public:
  enum class Mode { Open, Save };
  explicit FileWindow(MainWindow& main);

  void Open(Mode mode);
  QFileDialog* dialog() const { return dialog_; }
  // "OK" with the named file.
  void Accept(const QString& name);

 private:
  QString StartFolder() const;
  void ApplyPattern(const QString& filter);
  void SetLabels();

  MainWindow& main_;
  QFileDialog* dialog_;
  Mode mode_ = Mode::Open;
};
