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

void SpelverdNaarBWS(Staat& st, const QString& doelPad) {
    st.LijstenStatus = 0;
    QString fout;
    const auto lijnen = tlm::LeesSpelverdMap(BronMap(st), &fout);
    if (!lijnen) {
        // Nothing is opened: the hands in the team database stay as they were.
        st.LijstenStatus = 1;
        st.meldingen.waarschuwing(QStringLiteral("Fout bij het lezen van de spelverdelingen, ") + fout +
                                  QStringLiteral("\r\n\r\nDe spelverdelingen in het BWS-bestand zijn niet veranderd."));
        return;
    }
    if (lijnen->empty()) {
        st.meldingen.informatie(QStringLiteral("Er zijn in deze zitting geen spelverdelingen voorhanden."));
        return;
    }
    if (!platform::IsSqliteBestand(doelPad)) {
        st.LijstenStatus = 1;
        if (QFileInfo::exists(doelPad))
            st.meldingen.waarschuwing(platform::AccessBestand::SchrijfWeigering(doelPad));
        return;
    }
    const QString naam = QStringLiteral("quadrilo-") + QUuid::createUuid().toString(QUuid::Id128);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam);
        db.setDatabaseName(doelPad);
        if (!db.open()) {
            fout = db.lastError().text();
            if (fout.isEmpty()) fout = QStringLiteral("kan niet worden geopend");
        } else {
            fout = tlm::Vul_HandRecord(db, *lijnen);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(naam);
    if (!fout.isEmpty()) {
        st.LijstenStatus = 1;
        st.meldingen.informatie(QStringLiteral("Fout in Vul_HandRecord.\r\n") + fout +
                                QStringLiteral("\r\nDe spelverdelingen in het BWS-bestand zijn niet veranderd."));
        return;
    }
    st.meldingen.informatie(QStringLiteral("Klaar.\r\n\r\nDe spelverdelingen uit '") + st.ActueleZitting + QStringLiteral("' (") +
                            LijnenTekst(*lijnen) + QStringLiteral(") zijn naar het BWS-bestand overgebracht."));
}

QString LijnenTekst(const std::vector<tlm::SpelvLijn>& lijnen) {
    QStringList letters;
    for (const tlm::SpelvLijn& l : lijnen) letters << QString(QChar(u'A' + l.sectie - 1));
    return QString::number(lijnen.size()) + (lijnen.size() == 1 ? QStringLiteral(" lijn: ") : QStringLiteral(" lijnen: ")) +
           letters.join(QStringLiteral(", "));
}

}  // namespace quadrilo::modSpelverd
