#include "modSpelverd.h"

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
                QStringLiteral("' kan niet worden geopend") + (fout.isEmpty() ? QString() : QStringLiteral(": ") + fout) +
                u'.' + ongewijzigd);
        return;
    }
    if (!fout.isEmpty()) {
        mislukt(QStringLiteral("Fout in Vul_HandRecord.\r\n") + fout + ongewijzigd);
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
