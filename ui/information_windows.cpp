// SPDX-License-Identifier: GPL-3.0-or-later
#include "information_windows.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "member/section_codes.h"
#include "dialogs.h"
#include "entry_box.h"
#include "model/numbers.h"
#include "ltb_shape_drawing.h"
#include "text_windows.h"
#include "user_picture.h"
#include "timber/kcrit_calculator.h"

using namespace tolver;

const char kSteelInformationCaption[] = "        Tolver   PILARIN/PALKIN LASKENTA-ARVOJA  ";

namespace {

const char kFormulas[] =
    "Mcr = C1 · π² · E · Iz / (kz · L)² · ( √( (kz/kw)² · Iw/Iz + (kz · L)² · G · It / (π² · E · "
    "Iz) + (C2 · zg)² ) − C2 · zg )\n\n"
    "λLT = √( Wpl · fy / Mcr )\n\n"
    "ΦLT = 0.5 · ( 1 + αLT · (λLT − λLT,0) + β · λLT² ),   λLT,0 = 0.4,  β = 0.75\n"
    "αLT = 0.34 (h/b ≤ 2),  0.49 (h/b > 2)\n\n"
    "χLT = 1 / ( ΦLT + √( ΦLT² − β · λLT² ) ),   χLT ≤ 1,  χLT ≤ 1/λLT²\n\n"
    "Mb,Rd = χLT · Wpl · fy / γM1\n\n"
    "zg = h/2 (kuorma yläpinnassa),  E = 210000 N/mm2,  G = 81000 N/mm2";

const char* const kLtbInputs[] = {"Lc=", "C1=", "C2=", "Kz=", "Kw="};
const char* const kLtbNames[] = {"LcLok", "C1lok", "C2lok", "Kzlok", "Kwlok"};
const char* const kKcritInputs[] = {"b=", "h=", "L=", "E0,05="};
const char* const kKcritMaterials[] = {"Sahatavara (c=0.78)", "Liimapuu (c=0.71)",
                                       "Kerto-LVL (c=0.58)"};
const char* const kLoadCases[] = {
    "Vakiomomentti (lef/L=1)", "Tasainen kuorma (lef/L=0.9)", "Pistekuorma keskellä (lef/L=0.8)",
    "Uloke, tasainen kuorma (lef/L=2)", "Muu tapaus (lef/L=1)"};

double Read(const QLineEdit* box) { return ParseNumber(Std(box->text())); }
QString Shown(double x, int decimals) { return Qs(FormatGeneral(RoundTo(x, decimals))); }

}  // namespace

FormulaWindow::FormulaWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("Form1");
  setWindowTitle("                  Kiepahduskestävyyden mitoitusarvon (Mb,Rd) laskentakaavoja");
  auto* picture = new QLabel(QString::fromUtf8(kFormulas), this);
  picture->setObjectName("Picture1");
  picture->setStyleSheet("background: white; color: black; padding: 12px");
  QFont f = picture->font();
  f.setPointSize(11);
  picture->setFont(f);
  auto* v = new QVBoxLayout(this);
  v->addWidget(picture);
}

LtbCalculatorPanel::LtbCalculatorPanel(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), mcr_(new QLineEdit(this)), mbRd_(new QLineEdit(this)),
      formulas_(new FormulaWindow(this)) {
  setObjectName("LtbCalculator");
  auto* g = new QGridLayout(this);
  for (int i = 0; i < 5; ++i) {
    inputs_[i] = new QLineEdit(this);
    inputs_[i]->setObjectName(kLtbNames[i]);
    g->addWidget(new QLabel(kLtbInputs[i], this), 0, 2 * i);
    g->addWidget(inputs_[i], 0, 2 * i + 1);
  }
  mcr_->setObjectName("Mcrlok");
  mbRd_->setObjectName("MbRdlok");
  for (QLineEdit* box : {mcr_, mbRd_}) {
    box->setReadOnly(true);
    QFont f = box->font();
    f.setBold(true);
    f.setItalic(true);
    box->setFont(f);
  }
  auto* calculate = new QPushButton("Laske Mcr ja  kiepahduskestävyys Mb,Rd", this);
  connect(calculate, &QPushButton::clicked, this, &LtbCalculatorPanel::Calculate);
  auto* show = new QPushButton("Näytä  kiepahduskestävyyden Mb,Rd laskentakaavat", this);
  connect(show, &QPushButton::clicked, formulas_, &QDialog::show);
  g->addWidget(calculate, 1, 0, 1, 6);
  g->addWidget(show, 1, 6, 1, 4);
  g->addWidget(new QLabel("Mcr [kNm]=", this), 2, 0, 1, 2);
  g->addWidget(mcr_, 2, 2, 1, 2);
  g->addWidget(new QLabel("Mb,Rd [kNm]=", this), 2, 4, 1, 2);
  g->addWidget(mbRd_, 2, 6, 1, 2);
  shapePicture_ = new UserPicture(this);
  shapePicture_->setObjectName("Kiepahdusmuoto");
  shapePicture_->setMinimumSize(560, 240);
  shapePicture_->setToolTip(QString::fromUtf8(
      "Määräävän kuormitusyhdistelmän momentti, sivutuet ja kiepahdusmuoto: sivusiirtymä v ja "
      "kiertymä θ·h/2 (ominaisvektori, suurin arvo 1)."));
  shapePicture_->setPainter([this](UserCanvas& c) {
    if (shape_) DrawLtbShape(c, *shape_);
  });
  shapePicture_->hide();
  g->addWidget(shapePicture_, 3, 0, 1, 10);
}

void LtbCalculatorPanel::SetShape(std::shared_ptr<const LtbShape> shape) {
  shape_ = std::move(shape);
  shapePicture_->setVisible(shape_ != nullptr);
  shapePicture_->update();
}

void LtbCalculatorPanel::SetSection(const LtbCalculatorSection& section,
                                    const LtbCalculatorInput& input) {
  section_ = section;
  const double values[] = {input.Lc, input.C1, input.C2, input.kz, input.kw};
  for (int i = 0; i < 5; ++i) inputs_[i]->setText(Shown(values[i], 3));
  mcr_->clear();
  mbRd_->clear();
}

void LtbCalculatorPanel::Calculate() {
  if (!BoxesHoldNumbers(dialogs_, {{inputs_[0], "Lc"},
                                   {inputs_[1], "C1"},
                                   {inputs_[2], "C2"},
                                   {inputs_[3], "Kz"},
                                   {inputs_[4], "Kw"}}))
    return;
  const LtbCalculatorInput in{Read(inputs_[0]), Read(inputs_[1]), Read(inputs_[2]),
                              Read(inputs_[3]), Read(inputs_[4])};
  const LtbCalculatorResult r = LtbCalculator(in, section_);
  mcr_->setText(Shown(r.Mcr, 1));
  mbRd_->setText(Shown(r.MbRd, 1));
}

TimberInformationWindow::TimberInformationWindow(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), left_(new QPlainTextEdit(this)), right_(new QPlainTextEdit(this)),
      material_(new QComboBox(this)), loadCase_(new QComboBox(this)),
      kcrit_(new QLineEdit(this)) {
  setObjectName("Ohjeitapuu");
  setWindowTitle("        Tolver   PILARIN/PALKIN LASKENTA-ARVOJA   ");
  left_->setObjectName("Text1");
  right_->setObjectName("Text2");
  for (QPlainTextEdit* box : {left_, right_}) {
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setFont(QFont("monospace", 8));
  }
  left_->setMinimumSize(560, 330);
  right_->setFixedWidth(110);
  for (const char* text : kKcritMaterials) material_->addItem(QString::fromUtf8(text));
  for (const char* text : kLoadCases) loadCase_->addItem(QString::fromUtf8(text));
  auto* g = new QGridLayout(this);
  g->addWidget(left_, 0, 0, 1, 8);
  g->addWidget(right_, 0, 8);
  g->addWidget(material_, 1, 0, 1, 4);
  g->addWidget(loadCase_, 1, 4, 1, 5);
  for (int i = 0; i < 4; ++i) {
    inputs_[i] = new QLineEdit(this);
    g->addWidget(new QLabel(kKcritInputs[i], this), 2, 2 * i);
    g->addWidget(inputs_[i], 2, 2 * i + 1);
  }
  auto* calculate = new QPushButton("Laske kcrit", this);
  connect(calculate, &QPushButton::clicked, this, &TimberInformationWindow::CalculateKcrit);
  g->addWidget(calculate, 3, 0, 1, 2);
  g->addWidget(new QLabel(Qs(kKcritCalculatorLabel), this), 3, 2, 1, 6);
  kcrit_->setReadOnly(true);
  g->addWidget(kcrit_, 3, 8);
}

void TimberInformationWindow::ShowListing(const TimberDesignDetails& d, double L) {
  if (!d.information.caption.empty()) setWindowTitle(Qs(d.information.caption));
  left_->setPlainText(Qs(d.information.left));
  right_->setPlainText(Qs(d.information.right));
  fmk_ = d.values.fmk;
  const std::string& code = d.values.code;
  material_->setCurrentIndex(IsTimberCode(code) && code.rfind("GL", 0) == 0 ? 1
                             : code.rfind("KERTO", 0) == 0                 ? 2
                                                                           : 0);
  const double values[] = {d.check.section.memberB(), d.check.section.h, L, d.values.E005};
  for (int i = 0; i < 4; ++i) inputs_[i]->setText(Qs(FormatGeneral(values[i])));
  kcrit_->clear();
  show();
  raise();
}

void TimberInformationWindow::CalculateKcrit() {
  if (!BoxesHoldNumbers(dialogs_, {{inputs_[0], "b"},
                                   {inputs_[1], "h"},
                                   {inputs_[2], "L"},
                                   {inputs_[3], "E0,05"}}))
    return;
  KcritCalculatorInput in;
  in.material = material_->currentIndex();
  in.loadCase = loadCase_->currentIndex();
  in.b = Read(inputs_[0]);
  in.h = Read(inputs_[1]);
  in.L = Read(inputs_[2]);
  in.E005 = Read(inputs_[3]);
  in.fmk = fmk_;
  kcrit_->setText(Qs(FormatGeneral(KcritCalculator(in))));
}

void ShowSteelInformation(InformationWindow& window, Dialogs& dialogs,
                          const SteelDesignDetails& d) {
  auto* panel = window.findChild<LtbCalculatorPanel*>();
  if (!panel) {
    panel = new LtbCalculatorPanel(dialogs, &window);
    window.layout()->addWidget(panel);
    // The notes of the other windows come without the calculator.
    auto* text = window.findChild<QPlainTextEdit*>();
    QObject::connect(text, &QPlainTextEdit::textChanged, panel, [panel, text] {
      if (text->toPlainText() != panel->property("listing").toString()) panel->hide();
    });
  }
  panel->setProperty("listing", Qs(d.information));
  window.SetText(QString::fromUtf8(kSteelInformationCaption), Qs(d.information));
  panel->setVisible(IsRolledCode(d.code));
  const SteelSectionSummary& s = d.section;
  panel->SetSection({s.Iz, s.It, s.Iw, s.h, s.b, s.Wpl, d.fy}, d.calculator);
  panel->SetShape(d.ltbShape);
  window.show();
  window.raise();
}
