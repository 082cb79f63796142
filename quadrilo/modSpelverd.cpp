#include "modSpelverd.h"

#include "Alleenlezen.h"
#include "Bestanden.h"
#include "AccessBestand.h"
#include "BwsBestand.h"
#include "Melding.h"
#include "Spelverdeling.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

#include <algorithm>

namespace quadrilo::modSpelverd {

namespace {

// What the database said, in Dutch where it is a reason a club meets: the file is protected,
// in use, full, damaged, or lacks the table. What the database driver adds after it (in the
// language of the system) is left out; what stands before it (the line and board) stays.
QString DatabaseReden(const QString& reden) {
    static const std::pair<const char*, const char*> kRedenen[] = {
        {"attempt to write a readonly database",
         "het bestand kan alleen worden gelezen (het is beveiligd of staat op een schijf waarop niet geschreven kan worden)"},
        {"database is locked", "het bestand is in gebruik door een ander programma"},
        {"database table is locked", "het bestand is in gebruik door een ander programma"},
        {"database or disk is full", "de schijf is vol"},
        {"disk I/O error", "de schijf gaf een lees- of schrijffout"},
        {"database disk image is malformed", "het bestand is beschadigd"},
        {"file is encrypted or is not a database", "het is geen database"},
        {"file is not a database", "het is geen database"},
        {"unable to open database file", "het bestand kan niet worden geopend"},
        {"no such table:", "het bestand heeft geen tabel"},
        {"no such column:", "de tabel heeft geen kolom"},
    };
    for (const auto& [engels, nederlands] : kRedenen) {
        const QLatin1String zin(engels);
        const qsizetype i = reden.indexOf(zin, 0, Qt::CaseInsensitive);
        if (i < 0) continue;
        QString uit = reden.left(i) + QString::fromUtf8(nederlands);
        // The name of the table or column the database names.
        if (zin.endsWith(u':')) uit += u' ' + reden.mid(i + zin.size()).trimmed().section(u' ', 0, 0);
        return uit;
    }
    return reden.trimmed().isEmpty() ? QStringLiteral("onbekende fout") : QStringLiteral("de database meldt: ") + reden.trimmed();
}

}  // namespace

std::optional<QStringList> VulBWSLijst(const QString& map) {
    QDir d(map);
    if (!d.exists() || !QFileInfo(map).isReadable()) return std::nullopt;
    QStringList uit;
    for (const QString& n : d.entryList(QDir::Files, QDir::Name))
        if (n.startsWith(u'v') && n.endsWith(QStringLiteral(".bws"), Qt::CaseInsensitive)) uit << n;
    return uit;
}

QString BronMap(const Staat& st) {
    if (st.IsCompetitie != 0) return st.ProgrammaMap;
    return tlm::PadIn(tlm::PadIn(st.ZittingenMap, st.ActueleZitting), QStringLiteral("Spelverd"));
}

QString ZitdataPad(const Staat& st) {
    if (st.IsCompetitie != 0) return tlm::PadIn(st.ProgrammaMap, QStringLiteral("Zitdata.txt"));
    return tlm::PadIn(tlm::PadIn(st.ZittingenMap, st.ActueleZitting), QStringLiteral("Zitdata.txt"));
}

void SpelverdNaarBWS(Staat& st, const QString& doelPad) {
    st.LijstenStatus = 0;
    const auto mislukt = [&](const QString& tekst) {
        st.LijstenStatus = 1;
        st.meldingen.waarschuwing(tekst);
    };
    const QString ongewijzigd = QStringLiteral("\r\n\r\nDe spelverdelingen in het BWS-bestand zijn niet veranderd.");
    QString fout;
    const auto lijnen = tlm::LeesSpelverdMap(BronMap(st), ZitdataPad(st), &fout);
    if (!lijnen) {
        // Nothing is opened: the hands in the team database stay as they were.
        mislukt(QStringLiteral("Fout bij het lezen van de spelverdelingen, ") + fout + u'.' + ongewijzigd);
        return;
    }
    if (lijnen->empty()) {
        st.meldingen.informatie(QStringLiteral("Er zijn in deze zitting geen spelverdelingen voorhanden."));
        return;
    }
    if (!QFileInfo::exists(doelPad)) {
        mislukt(QStringLiteral("Het BWS-bestand '") + QDir::toNativeSeparators(doelPad) + QStringLiteral("' is niet gevonden."));
        return;
    }
    // A team database with the read-only mark (copied from a CD) is not opened for writing:
    // the database routines would pass the mark by for this system's administrator.
    if (const QString reden = tlm::AlleenLezenReden(doelPad); !reden.isEmpty()) {
        mislukt(QStringLiteral("De spelverdelingen kunnen niet in het BWS-bestand '") + QDir::toNativeSeparators(doelPad) +
                QStringLiteral("' worden geschreven: ") + reden +
                QStringLiteral(" (zoals na kopiëren van een cd of een beveiligde stick); haal dat kenmerk weg (Verkenner, "
                               "Eigenschappen van het bestand) en breng ze dan opnieuw over.") +
                ongewijzigd);
        return;
    }
    if (!platform::IsSqliteBestand(doelPad)) {
        mislukt(platform::AccessBestand::SchrijfWeigering(doelPad));
        return;
    }
    const QString naam = QStringLiteral("quadrilo-") + QUuid::createUuid().toString(QUuid::Id128);
    bool geopend = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam);
        db.setDatabaseName(doelPad);
        if (db.open()) {
            geopend = true;
            // Only the sections of the lines written are replaced: a line dealt by hand keeps
            // the hands the team database has of it.
            fout = tlm::Vul_HandRecord(db, *lijnen, tlm::HandRecordVervangen::AlleenDezeLijnen);
            db.close();
        } else {
            fout = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(naam);
    if (!geopend) {
        mislukt(QStringLiteral("Het BWS-bestand '") + QDir::toNativeSeparators(doelPad) +
                QStringLiteral("' kan niet worden geopend") + (fout.isEmpty() ? QString() : QStringLiteral(": ") + DatabaseReden(fout)) +
                u'.' + ongewijzigd);
        return;
    }
    if (!fout.isEmpty()) {
        mislukt(QStringLiteral("De spelverdelingen kunnen niet in het BWS-bestand '") + QDir::toNativeSeparators(doelPad) +
                QStringLiteral("' worden geschreven: ") + DatabaseReden(fout) + u'.' + ongewijzigd);
        return;
    }
    st.meldingen.informatie(QStringLiteral("Klaar.\r\n\r\nDe spelverdelingen uit '") + st.ActueleZitting + QStringLiteral("' (") +
                            LijnenTekst(*lijnen) + QStringLiteral(") zijn naar het BWS-bestand overgebracht."));
}

QString LijnenTekst(const std::vector<tlm::SpelvLijn>& lijnen) {
    QStringList delen;
    for (const tlm::SpelvLijn& l : lijnen) {
        const auto n = static_cast<int>(std::count_if(l.rijen.cbegin(), l.rijen.cend(),
                                                      [](const QStringList& r) { return !r.value(0).isEmpty(); }));
        delen << QStringLiteral("lijn ") + QChar(u'A' + l.sectie - 1) + QStringLiteral(": ") + QString::number(n) +
                     (n == 1 ? QStringLiteral(" spel") : QStringLiteral(" spellen"));
    }
    return delen.join(QStringLiteral(", "));
}

}  // namespace quadrilo::modSpelverd
