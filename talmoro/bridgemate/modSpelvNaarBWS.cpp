#include "modSpelvNaarBWS.h"

#include "AccessBestand.h"
#include "BWSdatabase.h"
#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modAlgemeen_Spellen.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace talmoro::modSpelvNaarBWS {

namespace {
const QStringList kSpelvKolommen = {
    QStringLiteral("NorthSpades"), QStringLiteral("NorthHearts"), QStringLiteral("NorthDiamonds"), QStringLiteral("NorthClubs"),
    QStringLiteral("EastSpades"),  QStringLiteral("EastHearts"),  QStringLiteral("EastDiamonds"),  QStringLiteral("EastClubs"),
    QStringLiteral("SouthSpades"), QStringLiteral("SouthHearts"), QStringLiteral("SouthDiamonds"), QStringLiteral("SouthClubs"),
    QStringLiteral("WestSpades"),  QStringLiteral("WestHearts"),  QStringLiteral("WestDiamonds"),  QStringLiteral("WestClubs")};
}  // namespace

QString SpelverdMap(const QString& zittingMap) { return tlm::PadIn(zittingMap, QStringLiteral("Spelverd")); }

Resultaat SpelverdNaarBWS(const QString& zittingMap, const QString& bwsPad) {
    QString leesfout;
    const auto lijnen = tlm::LeesSpelverdMap(SpelverdMap(zittingMap), tlm::PadIn(zittingMap, QStringLiteral("Zitdata.txt")), &leesfout);
    if (!lijnen) return {Uitkomst::LeesFout, leesfout};
    if (lijnen->empty()) return {Uitkomst::GeenBestanden, QString()};
    BWSVerbinding v(bwsPad);
    if (!v.open()) return {Uitkomst::NietOpen, v.melding()};
    QSqlDatabase db = v.db();
    const QString fout = tlm::Vul_HandRecord(db, *lijnen);
    if (!fout.isEmpty()) return {Uitkomst::Fout, fout};
    return {};
}

namespace {
// A deal file that is not whole: no line goes over, so no line loses the deals it had there.
QString LeesfoutTekst(const QString& fout) {
    return QStringLiteral("De spelverdelingen kunnen niet worden gelezen, ") + fout +
           QStringLiteral(".\r\nEr is niets overgebracht; het BWS-bestand is niet veranderd.");
}
}  // namespace

void SpelvTLMnaarBCS(Staat& st, const QString& zittingMap) {
    const auto r = SpelverdNaarBWS(zittingMap, tlm::PadIn(zittingMap, QStringLiteral("TLM00.bws")));
    if (r.uitkomst == Uitkomst::LeesFout)
        st.meldingen().waarschuwing(LeesfoutTekst(r.fout));
    else if (r.uitkomst == Uitkomst::NietOpen || r.uitkomst == Uitkomst::Fout)
        st.meldingen().informatie(QStringLiteral("Fout in Vul_HandRecord.\r\n") + r.fout +
                                  QStringLiteral("\r\nDe spelverdelingen in het BWS-bestand zijn niet veranderd."));
}

void SpelvNaarNBB4(Staat& st, const modCtrNaarBWS::KiesBestand& kies) {
    st.LeesStatus = 1;
    const QString S = modCtrNaarBWS::ZoekNaam(st.ActieveZitting);
    const QString pad = modCtrNaarBWS::KiesNBB4Bestand(
        st, S, kies,
        QStringLiteral("In NBB-4 is het BWS-bestand van zitting '") + S +
            QStringLiteral("' niet te vinden!\r\n\r\nControleer in NBB4:\r\n1. Is deze losse zitting '") + S +
            QStringLiteral("' geimporteerd?\r\n2. Is daarna het programma voor de Bridgemates (BCS) opgestart?"));
    if (pad.isEmpty()) return;
    const auto r = SpelverdNaarBWS(modAlgemeen::ZittingMap(st), pad);
    switch (r.uitkomst) {
    case Uitkomst::GeenBestanden:
        st.meldingen().informatie(QStringLiteral("Er zijn in deze zitting geen spelverdelingen voorhanden."));
        return;
    case Uitkomst::NietOpen:
        // An outside party's Access file is read-only here; any other file that does not open
        // is said as well, so a transfer never fails without a word.
        st.meldingen().waarschuwing(r.fout);
        return;
    case Uitkomst::LeesFout:
        st.meldingen().waarschuwing(LeesfoutTekst(r.fout));
        return;
    case Uitkomst::Fout:
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van de spelverdelingen, ") + r.fout +
                                    QStringLiteral(".\r\nHet BWS-bestand is niet veranderd."));
        return;
    case Uitkomst::Klaar: break;
    }
    st.LeesStatus = 0;
    st.meldingen().informatie(QStringLiteral("Klaar.\r\n\r\nDe spelverdelingen van alle lijnen zijn naar het BWS-bestand."));
}

bool LeesHandRecord(Staat& st, const QString& zittingMap) {
    const QString pad = tlm::PadIn(zittingMap, QStringLiteral("TLM00.bws"));
    BWSVerbinding v(pad);
    if (!v.open()) return false;
    QSqlQuery q(v.db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM HandRecord ORDER BY rowid"))) {
        st.meldingen().waarschuwing(QStringLiteral("De tabel 'HandRecord' van '") + pad +
                                    QStringLiteral("' kan niet worden gelezen (") + q.lastError().databaseText() +
                                    QStringLiteral(").\r\nEr is geen spelverdeling overgenomen."));
        return false;
    }
    struct Rij { int s; QString bord; QStringList kaarten; };
    std::vector<Rij> rijen;
    QList<int> secties;
    int vorige = 0;
    while (q.next()) {
        Rij r;
        r.s = q.value(QStringLiteral("Section")).toInt();
        r.bord = q.value(QStringLiteral("Board")).toString();
        for (const QString& k : kSpelvKolommen) r.kaarten << q.value(k).toString();
        if (r.s != vorige) secties << r.s;
        vorige = r.s;
        rijen.push_back(std::move(r));
    }
    // A walk that stops on a damaged page has not seen every deal: none is taken.
    if (q.lastError().isValid()) {
        st.meldingen().waarschuwing(platform::BeschadigdeTabel(pad, QStringLiteral("HandRecord"), q.lastError().databaseText()) +
                                    QStringLiteral("\r\nEr is geen spelverdeling overgenomen."));
        return false;
    }
    if (rijen.empty()) return false;
    modAlgemeen::VulGeverTabel(st);
    const QString map = tlm::PadIn(zittingMap, QStringLiteral("SpelVerd"));
    QDir().mkpath(map);
    for (const int s : secties) {
        if (s < 1 || s > 26) return false;
        QStringList regels;
        for (const Rij& r : rijen) {
            if (r.s != s) continue;
            if (regels.size() == 50) return false;   // a 51st board: this line and the rest stay
            tlm::WriteRegel w;
            w.tekst(r.bord).tekst(modAlgemeen::GeverVanSpel(st, r.bord.toInt()));
            const char* hand[4] = {"N", "O", "Z", "W"};
            for (int h = 0; h < 4; ++h) {
                w.tekst(QString::fromLatin1(hand[h]));
                for (int k = 0; k < 4; ++k) w.tekst(modAlgemeen::VertaalKaartLetters(r.kaarten[h * 4 + k]));
            }
            regels << w.regel();
        }
        if (!tlm::SchrijfRegelsAtomair(tlm::PadIn(map, QStringLiteral("SPVD-") + QChar(u'A' + s - 1) + QStringLiteral(".txt")), regels))
            return false;
    }
    return true;
}

}  // namespace talmoro::modSpelvNaarBWS
