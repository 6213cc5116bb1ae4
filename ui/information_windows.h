// SPDX-License-Identifier: GPL-3.0-or-later
// The stability information windows: Ohjeitapuu (timber listing and the
// kcrit calculator), the Mcr and Mb,Rd calculator shown in Ohjeita, and
// Form1 with the formulas.
#pragma once

#include <QDialog>
#include <memory>

#include "steel/critical_moment.h"
#include "steel/steel_design_run.h"
#include "timber/timber_design_run.h"

class Dialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class InformationWindow;
class UserPicture;

extern const char kSteelInformationCaption[];

// Form1
class FormulaWindow : public QDialog {
  Q_OBJECT
 public:
  explicit FormulaWindow(QWidget* parent);
};

// The calculator of Ohjeita for a rolled section.
class LtbCalculatorPanel : public QWidget {
  Q_OBJECT
 public:
  LtbCalculatorPanel(Dialogs& dialogs, QWidget* parent);
  void SetSection(const tolver::LtbCalculatorSection& section,
                  const tolver::LtbCalculatorInput& input);
  void Calculate();
  // The eigenvalue Mcr's picture of the design (hidden without one).
  void SetShape(std::shared_ptr<const tolver::LtbShape> shape);
  UserPicture* shapePicture() const { return shapePicture_; }
  // LcLok, C1lok, C2lok, Kzlok, Kwlok
  QLineEdit* input(int i) const { return inputs_[i]; }
  QLineEdit* mcrBox() const { return mcr_; }
  QLineEdit* mbRdBox() const { return mbRd_; }
  FormulaWindow* formulas() const { return formulas_; }

 private:
  Dialogs& dialogs_;
  tolver::LtbCalculatorSection section_;
  QLineEdit* inputs_[5];
  QLineEdit *mcr_, *mbRd_;
  FormulaWindow* formulas_;
  UserPicture* shapePicture_;
  std::shared_ptr<const tolver::LtbShape> shape_;
};

// Ohjeitapuu
class TimberInformationWindow : public QDialog {
  Q_OBJECT
 public:
  TimberInformationWindow(Dialogs& dialogs, QWidget* parent);
  void ShowListing(const tolver::TimberDesignDetails& d, double L);
  void CalculateKcrit();
  QPlainTextEdit* labels() const { return left_; }
  QPlainTextEdit* values() const { return right_; }
  // b, h, L, E0,05
  QLineEdit* input(int i) const { return inputs_[i]; }
  QComboBox* materialList() const { return material_; }
  QComboBox* loadCaseList() const { return loadCase_; }
  QLineEdit* kcritBox() const { return kcrit_; }

 private:
  Dialogs& dialogs_;
  QPlainTextEdit *left_, *right_;
  QComboBox *material_, *loadCase_;
  QLineEdit* inputs_[4];
  QLineEdit* kcrit_;
  double fmk_ = 0;
};

// "Lisätietoa " of a steel run: the listing in Ohjeita, and for a rolled
// section the calculator filled from the design.
void ShowSteelInformation(InformationWindow& window, Dialogs& dialogs,
                          const tolver::SteelDesignDetails& d);
