#include "modOpstart.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Staat.h"
#include "Tekst.h"
#include "modHoofdvenster.h"
#include "modMDB.h"

#include <QDir>

namespace seatora::modOpstart {

Knoppen BepaalKnoppen(const Staat& st) {
    Knoppen k;
    const bool heleRonde = st.RondeIndeling == u"1";
    if (st.IsCompetitie == 1) k.lijnInfo = true;
    if (st.IsIndividueel >= 1) {
        // Individual sessions: no lists, no notices.
    } else if (st.IsCompetitie == 1) {
        k.hvAfmDataSave = true;
        k.emailAfm = !heleRonde;
    } else if (st.RankingAan == 1) {
        k.emailAfm = k.haalRankParen = k.hvAfmDataSave = true;
    }
    const bool alleenNamen = modHoofdvenster::AlleenNamen(st);
    const bool geenPlinto = st.OnderdrukSleutels.contains(QLatin1String("ODPLI"));
    k.bewaarConcept1 = alleenNamen;
    if (alleenNamen) k.schemaKnop = QStringLiteral("Einde wijziging paarnamen");
    else if (heleRonde) k.schemaKnop = QStringLiteral("Einde ronde indelen");
    // A whole round is not optimised nor shuffled; the optimiser is switched off by its token.
    // Nor is a session with contracts: its results stay with the positions of its pairs.
    k.naarPlinto = !heleRonde && !geenPlinto && !alleenNamen;
    k.husselen = !heleRonde && !alleenNamen;
    k.synchroniseren = alleenNamen && st.IsCompetitie == 0 && !geenPlinto;
    if (heleRonde || st.IsIndividueel == 1) return k;  // the start-up ends before the tokens
    if (st.ZOD28Uit == 1) k.nbbCompOptie = false;
    // Feature tokens: found anywhere in the text, letter case counting.
    k.emailAfm = !st.OnderdrukSleutels.contains(QLatin1String("ODAFM"));
    return k;
}

QString ZitIniPad(const Staat& st) {
    const QString map = modMDB::ZittingMap(st);
    return map.isEmpty() ? QString() : tlm::PadIn(map, QStringLiteral("Zitini.txt"));
}

void LeesZitini(Staat& st) {
    st.MultiUit = 0;
    st.ZitiniBestand.clear();
    if (st.RondeIndeling == u"1" || st.IsIndividueel == 1) return;
    const QString pad = ZitIniPad(st);
    if (pad.isEmpty()) return;
    st.ZitiniBestand = pad;
    if (!tlm::BestaatBestand(pad)) {
        // A missing Zitini.txt reads as 0, the value this writes: one that cannot be written
        // changes nothing. A session that opens nothing gets nothing written, nor does one
        // whose files carry the read-only mark (said when it was opened).
        if (st.ZittingFout.isEmpty() && !st.ZittingAlleenLezen && tlm::BestaatMap(modMDB::ZittingMap(st)))
            // made only while missing: one another computer of the club wrote meanwhile is kept
            static_cast<void>(tlm::MaakBestandAlsNieuw(pad, QByteArrayLiteral("0\r\n")));
        return;
    }
    // The one value, 0 or 1; a file that does not read, or holds another value, is said and
    // left as it is (the switch then stays off, 0).
    QString fout;
    const auto regels = tlm::LeesRegels(pad, &fout);
    const QString waarde = regels ? regels->value(0).trimmed() : QString();
    if (waarde == u"0" || waarde == u"1") {
        st.MultiUit = waarde == u"1" ? 1 : 0;
        return;
    }
    if (regels) fout = QStringLiteral("Het bestand '") + QDir::toNativeSeparators(pad) +
                       QStringLiteral("' is niet te lezen: regel 1 hoort 0 of 1 te zijn, maar is '") + waarde + u'\'' + u'.';
    st.meldingen().waarschuwing(fout + QStringLiteral("\r\n\r\nHet 'Multi'-gedrag van de schema's blijft voor deze "
                                                      "zitting aan (de keuze in het schemavenster zet het bestand goed)."));
}

QString HuidigeTekst(const Staat& st) {
    return st.WijzigenToegestaan == 0 ? QStringLiteral("Huidige:(Reeds Ctr)") : QStringLiteral("Huidige:");
}

}  // namespace seatora::modOpstart
