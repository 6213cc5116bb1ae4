// SPDX-License-Identifier: GPL-3.0-or-later
#include "deflection_limits_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs.h"
#include "entry_box.h"
#include "model/input_limits.h"
#include "model/numbers.h"

using namespace tolver;

namespace {

struct LimitRow {
  const char* label;  // as the dialog shows it
  const char* name;   // in messages
  const InputLimit& limit;
  double notGiven;    // the value of an empty box
};

const LimitRow kRows[] = {
    {"Puu: hetkellinen winst  L/", "Taipumaraja winst L/N: N", kSeparateDeflectionLimit, kSameAsTotal},
    {"Puu: nettotaipuma wnet,fin  L/", "Taipumaraja wnet,fin L/N: N", kSeparateDeflectionLimit, 0},
    {"Puu: lopullinen wfin  L/", "Taipumaraja wfin L/N: N", kSeparateDeflectionLimit, kSameAsTotal},
    {"Esikorotus wc [mm]", "Esikorotus wc", kPrecamberLimit, 0},
    {"Teräs: muuttuvista kuormista wQ  L/", "Taipumaraja wQ L/N: N", kSeparateDeflectionLimit, 0},
    {"Mastopilarin yläpään siirtymä  H/", "Siirtymäraja H/N: N", kSeparateDeflectionLimit, kSameAsTotal},
};

const char kHelp[] =
    "Tyhjä: ei annettu (winst, wfin ja mastopilarin siirtymä kokonaistaipuman rajalla, muut eivät "
    "tarkastella). 0: ei tarkastella. EN 1995-1-1 taulukko 7.2: winst L/300…L/500, wnet,fin "
    "L/250…L/350, wfin L/150…L/300.";

double* Field(DeflectionChoices& d, int i) {
  double* fields[] = {&d.winst, &d.wnetFin, &d.wfin, &d.precamber, &d.variable, &d.sway};
  return fields[i];
}

}  // namespace

DeflectionLimitsDialog::DeflectionLimitsDialog(Session& session, QWidget* parent)
    : QDialog(parent), s_(session) {
  setObjectName("Taipumarajat");
  setWindowTitle("Taipumarajat");
  auto* form = new QFormLayout(this);
  auto* help = new QLabel(QString::fromUtf8(kHelp), this);
  help->setWordWrap(true);
  form->addRow(help);
  for (int i = 0; i < 6; ++i) {
    boxes_[i] = new QLineEdit(this);
    boxes_[i]->setObjectName(kRows[i].name);
    form->addRow(QString::fromUtf8(kRows[i].label), boxes_[i]);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  buttons->button(QDialogButtonBox::Cancel)->setText("Peruuta");
  connect(buttons, &QDialogButtonBox::accepted, this, &DeflectionLimitsDialog::Accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

void DeflectionLimitsDialog::Open() {
  DeflectionChoices d = s_.dc.Deflection;
  for (int i = 0; i < 6; ++i) {
    const double v = *Field(d, i);
    const bool given = v != kRows[i].notGiven;
    boxes_[i]->setText(given ? Qs(FormatGeneral(v)) : QString());
  }
  show();
  raise();
  boxes_[0]->setFocus();
}

void DeflectionLimitsDialog::Accept() {
  DeflectionChoices read;
  for (int i = 0; i < 6; ++i) {
    double& value = *Field(read, i);
    const QString text = boxes_[i]->text().trimmed();
    if (text.isEmpty()) {
      value = kRows[i].notGiven;
      continue;
    }
    const std::optional<double> number = ParseNumberStrict(Std(text));
    std::string fault;
    if (!number) fault = NotANumberMessage(kRows[i].label, Std(text));
    else fault = LimitFault(kRows[i].name, *number, kRows[i].limit);
    if (!fault.empty()) {
      s_.dialogs.Inform(Qs(fault));
      boxes_[i]->setFocus();
      boxes_[i]->selectAll();
      return;
    }
    value = *number;
  }
  if (!(read == s_.dc.Deflection)) {
    s_.dc.Deflection = read;
    s_.Edited(CaseEdit::Design);
  }
  accept();
}
