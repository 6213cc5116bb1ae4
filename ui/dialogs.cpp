#include "dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

void MessageBoxDialogs::Inform(const QString& text, const QString& title) {
  QMessageBox::information(parent_, title.isEmpty() ? QStringLiteral("Tolver") : title, text);
}

bool MessageBoxDialogs::Ask(const QString& text, const QString& title, Buttons buttons,
                            bool defaultNo) {
  const bool yesNo = buttons == Buttons::YesNo;
  const QMessageBox::StandardButton yes = yesNo ? QMessageBox::Yes : QMessageBox::Ok;
  const QMessageBox::StandardButton no = yesNo ? QMessageBox::No : QMessageBox::Cancel;
  QMessageBox box(yesNo ? QMessageBox::Question : QMessageBox::NoIcon, title, text, yes | no,
                  parent_);
  box.setDefaultButton(defaultNo ? no : yes);
  return box.exec() == yes;
}

QString MessageBoxDialogs::AskText(const QString& prompt) {
  return QInputDialog::getText(parent_, QStringLiteral("Tolver"), prompt);
}

void ShowMessages(Dialogs& dialogs, const tolver::Messages& messages) {
  for (const tolver::Message& m : messages) dialogs.Inform(Qs(m.text));
}

QString Qs(const std::string& text) { return QString::fromStdString(text); }
QString Qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
std::string Std(const QString& text) { return text.toStdString(); }
