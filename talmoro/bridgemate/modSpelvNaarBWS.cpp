/*
 * Copies deals both ways between a session's deal files and the HandRecord table. The two exports
 * share SpelverdNaarBWS, which shows no message and only returns an outcome; each caller picks the
 * wording and the kind of message. The import, LeesHandRecord, takes another route: it reads the
 * table through the platform reader and hands the rows to modBWSspelverd, which writes the files.
 * Messages go through the Staat passed in, and SpelvNaarNBB4 also leaves its result there in
 * LeesStatus.
 */
#include "modSpelvNaarBWS.h"

#include "AccessBestand.h"
#include "BWSdatabase.h"
#include "BwsBestand.h"
#include "modBWSspelverd.h"
#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modAlgemeen_Spellen.h"

#include <QDir>
#include <QSqlDatabase>

namespace talmoro::modSpelvNaarBWS {

QString SpelverdMap(const QString& zittingMap) { return tlm::PadIn(zittingMap, QStringLiteral("Spelverd")); }

Resultaat SpelverdNaarBWS(const QString& zittingMap, const QString& bwsPad) {
    QString leesfout;
    // The files are read before the database is opened, so an incomplete file or an empty folder
    // ends the run with the database untouched.
    const auto lijnen = tlm::LeesSpelverdMap(SpelverdMap(zittingMap), tlm::PadIn(zittingMap, QStringLiteral("Zitdata.txt")), &leesfout);
    if (!lijnen) return {Uitkomst::LeesFout, leesfout};
    if (lijnen->empty()) return {Uitkomst::GeenBestanden, QString()};
    BWSVerbinding v(bwsPad);
    // Opening does not prove the file is a database: SQLite looks at the contents at the first
    // statement, so a file of garbage can pass here and come back as Fout from Vul_HandRecord.
    if (!v.open()) return {Uitkomst::NietOpen, v.melding()};
    // QSqlDatabase is a handle to a shared connection; v is declared first and so outlives it.
    QSqlDatabase db = v.db();
    const QString fout = tlm::Vul_HandRecord(db, *lijnen);
    if (!fout.isEmpty()) return {Uitkomst::Fout, fout};
    return {};
}

namespace {
// A deal file that is not whole: no line goes over, so no line loses the deals it had there.
QString LeesfoutTekst(const QString& fout) {
    // `fout` lands in mid-sentence, so it must be a clause without a closing full stop, such as
    // "lijn A: '...' heeft 6 spellen; de lijn speelt er 8".
    return QStringLiteral("De spelverdelingen kunnen niet worden gelezen, ") + fout +
           QStringLiteral(".\r\nEr is niets overgebracht; het BWS-bestand is niet veranderd.");
}
}  // namespace

void SpelvTLMnaarBCS(Staat& st, const QString& zittingMap) {
    const auto r = SpelverdNaarBWS(zittingMap, tlm::PadIn(zittingMap, QStringLiteral("TLM00.bws")));
    // Klaar and GeenBestanden match neither branch, so both end silently.
    if (r.uitkomst == Uitkomst::LeesFout)
        st.meldingen().waarschuwing(LeesfoutTekst(r.fout));
    else if (r.uitkomst == Uitkomst::NietOpen || r.uitkomst == Uitkomst::Fout)
        st.meldingen().informatie(QStringLiteral("Fout in Vul_HandRecord.\r\n") + r.fout +
                                  QStringLiteral("\r\nDe spelverdelingen in het BWS-bestand zijn niet veranderd."));
}

void SpelvNaarNBB4(Staat& st, const modCtrNaarBWS::KiesBestand& kies) {
    // Set to 1 up front and back to 0 only after a completed transfer, so every early return,
    // including the one for no deal files, leaves 1.
    st.LeesStatus = 1;
    const QString S = modCtrNaarBWS::ZoekNaam(st.ActieveZitting);
    const QString pad = modCtrNaarBWS::KiesNBB4Bestand(
        st, S, kies,
        QStringLiteral("In NBB-4 is het BWS-bestand van zitting '") + S +
            QStringLiteral("' niet te vinden!\r\n\r\nControleer in NBB4:\r\n1. Is deze losse zitting '") + S +
            QStringLiteral("' geimporteerd?\r\n2. Is daarna het programma voor de Bridgemates (BCS) opgestart?"));
    if (pad.isEmpty()) return;
    const auto r = SpelverdNaarBWS(modAlgemeen::ZittingMap(st), pad);
    // There is no default case, so a compiler can warn when Uitkomst gains a value that is not
    // handled here.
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
    const QString niets = QStringLiteral("\r\nEr is geen spelverdeling overgenomen.");
    QString reden;
    // Declared outside the block so that the rows outlive the database handle.
    platform::TabelLezing hr;
    {
        const auto db = platform::OpenBwsBestand(pad, &reden);   // opened for this reading only
        if (!db) {
            st.meldingen().waarschuwing(QStringLiteral("Het BWS-bestand '") + pad + QStringLiteral("' kan niet worden geopend: ") +
                                        reden + niets);
            return false;
        }
        hr = db->leesTabel(QStringLiteral("HandRecord"));
    }
    // A walk that stops on a damaged page has not seen every deal: none is taken.
    if (!hr) {
        // An empty result has two causes, damage or a missing table; the outer parentheses make
        // `niets` follow either text.
        st.meldingen().waarschuwing((hr.beschadigd() ? hr.reden()
                                                     : QStringLiteral("Het BWS-bestand '") + pad +
                                                           QStringLiteral("' heeft geen tabel 'HandRecord'.")) +
                                    niets);
        return false;
    }
    if (hr->rijen.empty()) {
        st.meldingen().waarschuwing(QStringLiteral("De tabel 'HandRecord' van '") + pad +
                                    QStringLiteral("' heeft geen spelverdelingen.") + niets);
        return false;
    }
    // Every row checked before any file is written, and the lines' files all or none.
    const auto u = modBWSspelverd::SchrijfSpelverdelingen(st, *hr, tlm::PadIn(zittingMap, QStringLiteral("SpelVerd")), pad);
    if (!u.fout.isEmpty()) {
        // Shown without `niets`, because this text already ends with its own sentence on what was
        // written.
        st.meldingen().waarschuwing(u.fout);
        return false;
    }
    return true;
}

}  // namespace talmoro::modSpelvNaarBWS
