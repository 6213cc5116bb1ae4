// SPDX-License-Identifier: GPL-3.0-or-later
// mitoitus: the design window. The user picks the material or section
// family, the sizes and factors, presses "&LASKE" and reads Tulruutu.
#pragma once

#include <QWidget>
#include <functional>

#include "design/design_run.h"
#include "session.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class WindowHost;
class UserPicture;

class DeflectionLimitsDialog;
class FireChoicesBox;
class FloorChoicesBox;
class LtbChoicesBox;

class DesignWindow : public QWidget {
  Q_OBJECT

 public:
  DesignWindow(Session& session, WindowHost& host);

  // The diagram window's design button.
  void OpenFromDiagrams();
  // The case was replaced (a file read, a new member): the lists and boxes
  // show its choices, the results are emptied and no verdict stands. A file
  // read also shows its choices at the next opening.
  void ShowCaseChoices();
  // "&LASKE".
  void Laske();
  // The selection action of Palkkivalinta.
  void PalkkivalinnanToimenpiteet();
  // Shows the sizes stored in the design case: the section found by a
  // search of the material shown, else the sizes given.
  void TarkistaLuettu();
  void ShowResultsText();
  // The calculation report of the last run ("&Laskelma"), or a refusal
  // that says why there is none.
  void PrintReport();

  // Where "&Tulosta" writes when no printer is set up (tests name a file).
  void setPdfNameAsker(std::function<QString()> ask) { askPdfName_ = std::move(ask); }

  QComboBox* materialList() const { return material_; }
  QComboBox* heightList() const { return height_; }
  QComboBox* widthList() const { return width_; }
  QLineEdit* thicknessBox() const { return thickness_; }
  QLineEdit* finalHeightBox() const { return finalHeight_; }
  QComboBox* serviceList() const { return service_; }
  QComboBox* durationList() const { return duration_; }
  QComboBox* kcrList() const { return kcr_; }
  QComboBox* deflectionLimitList() const { return limit_; }
  QLineEdit* deflectionLimitTitle() const { return limitTitle_; }
  QComboBox* floorList() const;
  FireChoicesBox* fireBox() const { return fire_; }
  FloorChoicesBox* floorBox() const { return floorBox_; }
  LtbChoicesBox* ltbBox() const { return ltb_; }
  QCheckBox* selfWeightBox() const { return selfWeight_; }
  QToolButton* limitsButton() const { return limitsButton_; }
  DeflectionLimitsDialog* limitsDialog() const { return limits_; }
  QComboBox* supportCountList() const { return supports_; }
  QLineEdit* supportLengthBox() const { return supportLength_; }
  QPlainTextEdit* resultsBox() const { return results_; }
  QFrame* strengthIndicator() const { return indicator_; }
  QFrame* deflectionIndicator() const { return deflectionIndicator_; }
  int deflectionIndicatorColour() const { return deflectionColour_; }
  QPushButton* button(const QString& text) const;
  int indicatorColour() const { return indicatorColour_; }
  const tolver::DesignDetails& lastDetails() const { return details_; }
  const tolver::DesignOutcome& lastOutcome() const { return outcome_; }

 signals:
  // A run gave a verdict: the diagrams, the deflections (`deflections`: they
  // are shown) and the buckling curves follow it.
  void runShown(const tolver::DesignOutcome& outcome, const tolver::DesignDetails& details,
                bool deflections);
  // "&Tulosta", the graphical printout.
  void graphicPrintWanted();
  // "Lisätietoa": the listing of the last run.
  void informationWanted(const tolver::DesignDetails& details);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildChoices();
  QWidget* BuildButtons();
  void SizeResultsBox();
  void FillFixedLists();
  void ShowFamilyControls(const std::string& code);
  void FillSizeLists(const std::string& code);
  void SetGrades(bool steel, bool tube);
  void PickService(int index);
  void PickDuration(int index);
  void PickKcr(int index);
  void PickLimit();
  void ReadSizeBox(QObject* box);
  // "&LASKE": the size boxes hold numbers (else a message and the focus there).
  bool SizeBoxesHoldNumbers(const std::string& code);
  tolver::DesignChoices ReadChoices();
  bool TubeDimensionsGiven(const std::string& code);
  void ShowRun();
  void SetIndicator(int colour);
  // No verdict stands: grey strength indicator, no deflection indicator.
  void ClearVerdict();
  bool ShowsDeflections() const;
  void SelectGradeOrDuration();
  void ReportEdits();
  // Taipumavaroitus: the colour, or hidden (kIndicatorHidden).
  void SetDeflectionIndicator(int colour);
  // The support-length box for the member kind: a beam 100 mm, a column
  // empty (not checked), unless the user has typed a length.
  void ShowSupportLengthDefault();
  bool SupportLengthHoldsANumber();
  // "Kokonaistaipuma sall L/": a positive number or empty (L/200).
  bool DeflectionLimitHoldsANumber();
  // The floor group for a timber beam whose load width is at most 600 mm.
  bool ShowsFloor() const;
  // The fire, floor and buckling groups' choices; false after a message.
  bool ReadGroupChoices();
  // "&Tulosta": the results text, the graphical printout or the calculation report.
  void Print();
  void PrintResults();
  // The file dialog, or the tests' asker.
  std::function<QString()> PdfNameAsker();
  void ShowInformationListing();

  Session& s_;
  WindowHost& host_;
  QComboBox *material_, *height_, *width_, *service_, *duration_, *kcr_, *limit_, *supports_;
  FireChoicesBox* fire_;
  FloorChoicesBox* floorBox_;
  LtbChoicesBox* ltb_;
  QCheckBox* selfWeight_;
  QToolButton* limitsButton_;
  DeflectionLimitsDialog* limits_;
  QLineEdit *thickness_, *finalHeight_, *limitTitle_, *supportLength_;
  QPlainTextEdit* hint_;
  QLabel *thicknessLabel_, *widthLabel_, *supportsTitle_, *supportLengthTitle_;
  UserPicture* sketch_;
  QPlainTextEdit* results_;
  QFrame *indicator_, *deflectionIndicator_;
  QList<QPushButton*> buttons_;
  tolver::DesignChoices choices_;
  tolver::DesignDetails details_;
  tolver::DesignOutcome outcome_;
  std::string shownFamily_;
  bool steelGrades_ = false;
  bool fileRead_ = false;
  int indicatorColour_ = 0;
  int deflectionColour_ = tolver::kIndicatorHidden;
  bool supportLengthTyped_ = false;
  std::function<QString()> askPdfName_;
};

extern const char kDesignCaption[];
