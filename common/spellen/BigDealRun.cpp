#include "BigDealRun.h"

#include "Bestanden.h"
#include "Instellingbestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace tlm::modBigDealRun {

QString ToegestaneTekens() {
    return QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890-_");
}

QString NieuweEntropie(QRandomGenerator& rng) {
    const QString t = ToegestaneTekens();
    QString uit;
    for (int i = 0; i < 64; ++i) uit += t.at(static_cast<int>(rng.bounded(t.size())));
    return uit;
}

QString FiltreerNaam(const QString& naam) {
    const QString t = ToegestaneTekens();
    QString uit;
    for (QChar c : naam)
        if (t.contains(c)) uit += c;
    return uit;
}

QString LeesBigDealFormaat(const QString& bdprogMap) {
    // Not there, or not read to its end: no format of it.
    const auto inhoud = LeesBestand(QDir(bdprogMap).filePath(QStringLiteral("bigdeal.ini")));
    if (!inhoud) return {};
    for (const QByteArray& regel : inhoud->split('\n'))
        for (const QByteArray& deel : regel.split(',')) {
            if (const auto w = tlm::SleutelWaarde(QString::fromLatin1(deel).trimmed(), QStringLiteral("FORMATS="))) return *w;
        }
    return {};
}

QStringList Argumenten(int aantal, const QString& naam, const QString& entropie) {
    return {QStringLiteral("-n") + QString::number(aantal), QStringLiteral("-p") + naam, QStringLiteral("-e") + entropie};
}

bool RuimBigDealMapOp(const QString& bigdealMap, QStringList* fouten) {
    QDir map(bigdealMap);
    if (bigdealMap.isEmpty() || !map.exists()) return false;
    const QStringList patronen = {QStringLiteral("*.exe"), QStringLiteral("*.ini"), QStringLiteral("BD-TEST.*"), QStringLiteral("*.txt"),
                                  QStringLiteral("dist1_1.zip"), QStringLiteral("dist1_2.zip")};
    for (const QString& patroon : patronen)
        for (const QFileInfo& f : map.entryInfoList({patroon}, QDir::Files | QDir::NoSymLinks | QDir::Hidden)) {
            QString fout;
            if (!VerwijderBestand(f.absoluteFilePath(), &fout) && fouten) *fouten << fout;
        }
    return true;
}

QStringList VerplaatsUitvoer(const QString& bdprogMap, const QString& bigdealMap, const QString& formaat, QStringList* fouten) {
    QStringList patronen{QStringLiteral("*.pbn")};
    if (!formaat.isEmpty() && formaat.compare(QLatin1String("pbn"), Qt::CaseInsensitive) != 0) patronen << QStringLiteral("*.") + formaat;
    QStringList verplaatst;
    QDir bron(bdprogMap);
    for (const QFileInfo& f : bron.entryInfoList(patronen, QDir::Files | QDir::NoSymLinks)) {
        if (f.completeBaseName().toUpper() == QLatin1String("BD-TEST")) continue;
        const QString doel = QDir(bigdealMap).filePath(f.fileName());
        // a file that does not read whole is not copied: the part before a read error would
        // pass for the whole deal file
        QString fout;
        const auto inhoud = LeesBestand(f.absoluteFilePath(), &fout);
        if (!inhoud) {
            if (fouten) *fouten << fout;
            continue;
        }
        // the copy replaces an older file of that name in one step; the source goes only
        // when the copy stands
        if (!SchrijfAtomair(doel, *inhoud, &fout)) {
            if (fouten) *fouten << QStringLiteral("Het bestand '") + doel + QStringLiteral("' kan niet worden geschreven: ") + fout;
            continue;
        }
        // the copy stands; a source that stays is said (a later run would take it again)
        if (!VerwijderBestand(f.absoluteFilePath(), &fout) && fouten) *fouten << fout;
        verplaatst << f.fileName();
    }
    return verplaatst;
}

}  // namespace tlm::modBigDealRun
