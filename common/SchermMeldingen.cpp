#include "SchermMeldingen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>
#include <QPushButton>

namespace tlm {

QWidget* SchermMeldingen::ouder() const {
    // Over the window the user works in, so that it stays on top; else the main window.
    if (QWidget* actief = QApplication::activeWindow(); actief && actief->isVisible()) return actief;
    return m_ouder;
}

Antwoord SchermMeldingen::toon(MeldingSoort soort, const QString& tekst, const QString& titel,
                               Knoppen knoppen) {
    QMessageBox box(ouder());
    box.setText(tekst);
    box.setWindowTitle(titel);
    switch (soort) {
        case MeldingSoort::Geen: box.setIcon(QMessageBox::NoIcon); break;
        case MeldingSoort::Informatie: box.setIcon(QMessageBox::Information); break;
        case MeldingSoort::Waarschuwing: box.setIcon(QMessageBox::Warning); break;
        case MeldingSoort::Vraag: box.setIcon(QMessageBox::Question); break;
        case MeldingSoort::Fout: box.setIcon(QMessageBox::Critical); break;
    }
    QAbstractButton* ok = nullptr;
    QAbstractButton* annuleren = nullptr;
    QAbstractButton* ja = nullptr;
    QAbstractButton* nee = nullptr;
    switch (knoppen) {
        case Knoppen::OK: ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole); break;
        case Knoppen::OKAnnuleren:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            annuleren = box.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
            break;
        case Knoppen::JaNee:
            ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
            nee = box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
            break;
        case Knoppen::JaNeeAnnuleren:
            ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
            nee = box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
            annuleren = box.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
            break;
    }
    box.exec();
    QAbstractButton* gekozen = box.clickedButton();
    if (gekozen == ja) return Antwoord::Ja;
    if (gekozen == nee) return Antwoord::Nee;
    if (gekozen == annuleren || (gekozen == nullptr && annuleren)) return Antwoord::Annuleren;
    return Antwoord::OK;
}

QString SchermMeldingen::kiesBestand(const QString& titel, const QString& startMap) {
    const QString map = QFileInfo(startMap).isDir() ? startMap : QString();
    return QFileDialog::getOpenFileName(ouder(), titel, map);
}

QString SchermMeldingen::kiesBestandMetFilter(const QString& titel, const QString& startMap, const QString& filter) {
    const QString map = QFileInfo(startMap).isDir() ? startMap : QString();
    return QFileDialog::getOpenFileName(ouder(), titel, map, filter);
}

QString SchermMeldingen::kiesOpslaanBestand(const QString& titel) {
    return QFileDialog::getSaveFileName(ouder(), titel);
}

QString SchermMeldingen::kiesOpslaanBestandIn(const QString& titel, const QString& voorstel) {
    return QFileDialog::getSaveFileName(ouder(), titel, voorstel);
}

bool SchermMeldingen::openExtern(const QString& doel) {
    const QUrl url = doel.contains(QLatin1String("://")) ? QUrl(doel) : QUrl::fromLocalFile(doel);
    return QDesktopServices::openUrl(url);
}

}  // namespace tlm
