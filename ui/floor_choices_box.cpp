// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor_choices_box.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs.h"
#include "entry_box.h"
#include "model/numbers.h"
#include "timber/floor_vibration.h"

using namespace tolver;

namespace {

const char kWidthLabel[] = "B [mm]";
const char kDeckEILabel[] = "(EI)b [kNm²/m]";
const char kDeckThicknessLabel[] = "levy t [mm]";
const char kMassLabel[] = "m [kg/m²]";
const char kTypeTip[] =
    "Asuinhuoneiston välipohja: värähtelytarkastelu EN 1995-1-1 7.3 ja RIL 205-1-2017 "
    "(f1 ≥ 9 Hz, taipuma 1 kN pistekuormasta ≤ 0.5 mm, nopeusvaste). Palkkiväli = kuormaleveys.";
const char kWidthTip[] = "Lattian leveys palkkeja vastaan B; tyhjä: jännemitta.";
const char kDeckEITip[] =
    "Kannen taivutusjäykkyys palkkeja vastaan (EI)b; annettuna se korvaa levyn paksuuden.";
const char kDeckThicknessTip[] =
    "Kansilevyn paksuus (lastulevy P5, E = 3500 N/mm²); tyhjä ja (EI)b tyhjä: ei kantta.";
const char kMassTip[] = "Lattian massa; tyhjä: pysyvästä kuormasta Gk (m = Gk/g).";
const char kNegative[] = " ei voi olla negatiivinen.";

QLineEdit* Box(QWidget* parent, const char* name, const char* tip) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setToolTip(QString::fromUtf8(tip));
  box->setMaximumWidth(box->fontMetrics().horizontalAdvance("00000.0") + 16);
  return box;
}

QString Shown(double value) { return value > 0 ? Qs(FormatGeneral(value)) : QString(); }

}  // namespace

FloorChoicesBox::FloorChoicesBox(QWidget* parent) : QWidget(parent) {
  setObjectName("Lattiaryhmä");
  type_ = new QComboBox(this);
  type_->setObjectName("lattialok");
  for (const std::string& text : FloorTypeTexts()) type_->addItem(Qs(text));
  type_->setToolTip(QString::fromUtf8(kTypeTip));
  boxes_ = new QWidget(this);
  width_ = Box(boxes_, "Lattialeveys", kWidthTip);
  deckEI_ = Box(boxes_, "Kansijäykkyys", kDeckEITip);
  deckThickness_ = Box(boxes_, "Kansipaksuus", kDeckThicknessTip);
  mass_ = Box(boxes_, "Lattiamassa", kMassTip);
  auto* g = new QGridLayout(boxes_);
  g->setContentsMargins(0, 0, 0, 0);
  g->setVerticalSpacing(3);
  const std::pair<const char*, QLineEdit*> rows[] = {
      {kWidthLabel, width_}, {kMassLabel, mass_}, {kDeckThicknessLabel, deckThickness_},
      {kDeckEILabel, deckEI_}};
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(QString::fromUtf8(rows[i].first), boxes_);
    label->setToolTip(rows[i].second->toolTip());
    g->addWidget(label, i / 2, 2 * (i % 2));
    g->addWidget(rows[i].second, i / 2, 2 * (i % 2) + 1);
  }
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(3);
  v->addWidget(type_);
  v->addWidget(boxes_);
  connect(type_, &QComboBox::activated, this, [this] {
    ShowFloorBoxes();
    emit edited();
  });
  for (QLineEdit* box : {width_, deckEI_, deckThickness_, mass_})
    connect(box, &QLineEdit::textEdited, this, &FloorChoicesBox::edited);
  ShowFloorBoxes();
}

void FloorChoicesBox::Show(const DesignChoices& c) {
  const int index = type_->findText(Qs(c.FloorType));
  type_->setCurrentIndex(index >= 0 ? index : 0);
  width_->setText(Shown(c.FloorWidth));
  deckEI_->setText(Shown(c.DeckEI));
  deckThickness_->setText(Shown(c.DeckThickness));
  mass_->setText(Shown(c.FloorMass));
  ShowFloorBoxes();
}

void FloorChoicesBox::ShowFloorBoxes() {
  boxes_->setVisible(FloorTypeOf(Std(type_->currentText())) == FloorType::Residential);
}

bool FloorChoicesBox::ReadBox(Dialogs& dialogs, QLineEdit* box, const char* label, double& value) {
  if (box->text().trimmed().isEmpty()) {
    value = 0;
    return true;
  }
  const std::optional<double> number = ParseNumberStrict(Std(box->text()));
  if (!number) {
    RefuseBoxText(dialogs, box, label);
    return false;
  }
  if (*number < 0) {
    dialogs.Inform(QString::fromUtf8(label) + QString::fromUtf8(kNegative));
    box->setFocus(Qt::ActiveWindowFocusReason);
    box->selectAll();
    return false;
  }
  value = *number;
  return true;
}

bool FloorChoicesBox::Read(Dialogs& dialogs, DesignChoices& c) {
  c.FloorType = Std(type_->currentText());
  if (FloorTypeOf(c.FloorType) != FloorType::Residential) return true;
  return ReadBox(dialogs, width_, kWidthLabel, c.FloorWidth) &&
         ReadBox(dialogs, mass_, kMassLabel, c.FloorMass) &&
         ReadBox(dialogs, deckThickness_, kDeckThicknessLabel, c.DeckThickness) &&
         ReadBox(dialogs, deckEI_, kDeckEILabel, c.DeckEI);
}
