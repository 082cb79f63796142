#include "modAlg.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "HttpHaler.h"
#include "Instellingbestand.h"
#include "Melding.h"
#include "Tekst.h"
#include "modMeldingen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace afmelding::modAlg {

QStringList Speeldagen() {
    const QStringList dagen{"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"};
    QStringList l{QStringLiteral("-------")};
    l << dagen;
    for (const QString& d : dagen)
        for (const char* deel : {"-morgen", "-middag", "-avond"}) l << d + QLatin1String(deel);
    return l;
}

QuellorInstellingen LeesQuellorIni(const QString& dataMap) {
    QuellorInstellingen inst;
    const auto regels = tlm::LeesRegels(tlm::PadIn(dataMap, QStringLiteral("Quellor.ini")));
    if (!regels) return inst;
    const int aantal = static_cast<int>(Speeldagen().size());
    for (const QString& r : *regels) {
        const QString kop = r.toUpper();
        const QString waarde = tlm::InstellingWaarde(r);
        // A number no whole number of 32 bits holds is no value here (it would wrap into one).
        const int getal = tlm::NaarInt32(tlm::Val(waarde)).value_or(-1);
        if (kop.startsWith(QLatin1String("SPEELD="))) {
            if (getal < 0 || getal >= aantal) break;
            inst.speeld = getal;
        } else if (kop.startsWith(QLatin1String("DOMNAAM="))) {
            inst.domein = waarde;
        } else if (kop.startsWith(QLatin1String("ZOOM="))) {
            inst.zoom = getal;
        } else if (kop.startsWith(QLatin1String("GEENVS="))) {
            inst.geenVoorscherm = getal;
        }
    }
    return inst;
}

namespace {
// Quellor.ini is shared by the seating program, the absence-list editor and the absence
// fetcher: each rewrites its own keys and keeps the others; with what it read, only those it
// changed since.
bool SchrijfQuellorRegels(const QString& dataMap, const QStringList& eigen, const std::optional<QStringList>& gelezen,
                          std::vector<tlm::AndersGezet>* andersGezet) {
    const QString pad = tlm::PadIn(dataMap, QStringLiteral("Quellor.ini"));
    if (!gelezen) return tlm::SchrijfEigenRegels(pad, eigen);
    return tlm::SchrijfEigenWijzigingen(pad, *gelezen, eigen, andersGezet);
}

QStringList QuellorRegels(const QuellorInstellingen& inst) {
    QStringList regels{QStringLiteral("SPEELD=") + QString::number(inst.speeld),
                       QStringLiteral("DOMNAAM=") + inst.domein.trimmed()};
    if (inst.zoom) regels << QStringLiteral("ZOOM=") + QString::number(*inst.zoom);
    regels << QStringLiteral("GEENVS=0");
    return regels;
}

QStringList OphalerRegels(const QuellorInstellingen& inst) {
    return {QStringLiteral("DOMNAAM=") + inst.domein.trimmed(), QStringLiteral("SPEELD=") + QString::number(inst.speeld),
            QStringLiteral("GEENVS=") + QString::number(inst.geenVoorscherm)};
}
}  // namespace

bool SchrijfQuellorIni(const QString& dataMap, const QuellorInstellingen& inst,
                       const std::optional<QuellorInstellingen>& gelezen, std::vector<tlm::AndersGezet>* andersGezet) {
    // GEENVS=0 is written each time, whatever the file held (the window it passes over is this one).
    std::optional<QStringList> toen;
    if (gelezen) {
        toen = QuellorRegels(*gelezen);
        toen->removeAll(QStringLiteral("GEENVS=0"));
    }
    return SchrijfQuellorRegels(dataMap, QuellorRegels(inst), toen, andersGezet);
}

bool SchrijfQuellorIniOphaler(const QString& dataMap, const QuellorInstellingen& inst,
                              const std::optional<QuellorInstellingen>& gelezen, std::vector<tlm::AndersGezet>* andersGezet) {
    return SchrijfQuellorRegels(dataMap, OphalerRegels(inst),
                                gelezen ? std::optional<QStringList>(OphalerRegels(*gelezen)) : std::nullopt, andersGezet);
}

Inlezing MeldingenInlezen(AfmeldGegevens& g, const QString& pad, DatumOptie optie, const QDate& vandaag, QString* fout) {
    Inlezing uitkomst = Inlezing::Gelezen;
    QString inhoud;
    const QString echt = tlm::ZoekPad(pad);
    if (!QFileInfo::exists(echt)) {
        uitkomst = Inlezing::Ontbreekt;
    } else if (const auto gelezen = tlm::LeesBestand(echt, fout)) {
        const QByteArray hersteld = RegeleindenHerstellen(*gelezen);
        if (hersteld != *gelezen && !tlm::SchrijfAtomair(pad, hersteld)) uitkomst = Inlezing::NietHerschreven;
        // (As every reader takes a file: a byte-order mark of an editor, UTF-8, an end mark.)
        inhoud = tlm::VanBestandBytes(hersteld);
    } else {
        // The lines before a read error are not the notices: none is kept, and the copy
        // stays as it is.
        uitkomst = Inlezing::Onleesbaar;
    }
    g.lstA.clear();
    g.Bestand = QDir::toNativeSeparators(echt);
    LeesBestandSorteren(g, inhoud, optie, vandaag);
    MaakDagenDim(g);
    return uitkomst;
}

QString MaakAfmeldURL(const QString& domein, const QString& speeldag) {
    return QStringLiteral("http://www.") + domein + QStringLiteral("/afm/") + speeldag + QStringLiteral("/afmelddata.txt");
}

QString AfmeldDataMap(const QString& dataMap) { return tlm::PadIn(dataMap, QStringLiteral("AfmeldData")); }

QString AfmeldBestandPad(const QString& dataMap, const QString& speeldag) {
    return tlm::PadIn(AfmeldDataMap(dataMap), speeldag + QStringLiteral(".txt"));
}

bool DownloadAfmeldbestand(platform::HttpHaler& http, const QString& url, const QString& pad, tlm::Meldingen& m) {
    const QString nietVoorhanden = QStringLiteral(
        "Het afmeld-bestand op de site is (nog) niet voorhanden.\r\nEr zijn waarschijnlijk nog geen afmeldingen.");
    const QString mislukt = QStringLiteral("Downloaden van het afmeld-bestand is niet gelukt!");
    const platform::HttpAntwoord a = http.haal(url);
    const bool nietGevonden =
        a.status == 404 || (a.gelukt && tlm::VanCp1252(a.inhoud.left(250)).toUpper().contains(QLatin1String("NOT FOUND")));
    if (nietGevonden) {
        // The notices fetched before are no longer the site's: they go, or the user hears they stay.
        QString fout;
        m.waarschuwing(tlm::VerwijderBestand(pad, &fout)
                           ? nietVoorhanden
                           : nietVoorhanden + QStringLiteral("\r\n\r\n") + fout +
                                 QStringLiteral("\r\nDe eerder opgehaalde afmeldingen in dat bestand zijn niet meer die van de site."));
        return false;
    }
    if (!a.gelukt || !tlm::SchrijfAtomair(pad, a.inhoud)) {
        m.waarschuwing(mislukt);
        return false;
    }
    return true;
}

}  // namespace afmelding::modAlg
