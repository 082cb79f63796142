/*
 * Moves one absence list between disk and the board. Fetching reads the chosen file into `st`,
 * then makes the name labels, draws the board and runs the error check. Saving refuses an empty
 * board and writes under the file name that a completed fetch leaves in `Label5`.
 */
#include "modClient.h"

#include "Melding.h"
#include "Staat.h"
#include "modAfmeldlijst.h"
#include "modAfmelden.h"
#include "modBord.h"

#include <QDir>
#include <QFileInfo>

namespace seatora::modClient {

bool AfmeldlijstOphalen(Staat& st) {
    tlm::Meldingen& m = st.meldingen();
    if (st.BordTabel.N() > 0 &&
        m.toon(tlm::MeldingSoort::Informatie,
               QStringLiteral("Let op: Eventuele wijzigingen worden niet bewaard!\r\n\r\n Wilt u toch verdergaan?"), QString(),
               tlm::Knoppen::OKAnnuleren) != tlm::Antwoord::OK)
        return false;
    modBord::LabelsTerugNaarP2(st);
    // An empty extension setting falls back to TLMafm, which gives the filter "Afmeldlijst
    // (*.TLMafm)|*.TLMafm".
    const QString ext = st.AfmeldlijstExtensie.isEmpty() ? QStringLiteral("TLMafm") : st.AfmeldlijstExtensie;
    const QString gekozen = st.omgeving.kiesBestand
                                ? st.omgeving.kiesBestand(st.AfmeldlijstenMap, QStringLiteral("Afmeldlijst (*.") + ext + QStringLiteral(")|*.") + ext)
                                : QString();
    if (gekozen.isNull()) return false;  // cancelled
    const QString naam = QFileInfo(gekozen).fileName();
    // A path that is not null can still lack a file part, for instance when it ends in a slash.
    if (naam.isEmpty()) {
        m.waarschuwing(QStringLiteral("U moet een HV-Afmeldlijst kiezen."));
        return false;
    }
    st.AfmeldlijstNaam = naam;
    // Cleared first because the read is judged by this flag alone: a 1 left from earlier would
    // make a good read count as failed.
    st.FoutVlag = 0;
    modAfmeldlijst::LeesAfmeldlijst(st, gekozen, QStringLiteral("1,2,3,4,5,6,7,"));
    if (st.FoutVlag == 1) return false;
    // The label keys of the list point to the same players again.
    modBord::Maak_Naamlabels(st);
    modBord::ToonDim(st);
    modBord::FoutControle(st);
    st.Label5 = naam;
    return true;
}

bool MeldAfmeldlijstOpgeslagen(Staat& st) {
    if (st.BordTabel.N() <= 0) {
        st.meldingen().waarschuwing(QStringLiteral("Er is niets op te slaan"));
        return false;
    }
    // This name already has its extension, as in "Demo dinsdag.TLMafm", but no folder.
    const QString naam = st.Label5;
    if (!modAfmeldlijst::SchrijfAfmeldlijst(st, naam)) return false;
    st.meldingen().informatie(QStringLiteral("De Afmeldlijst is opgeslagen.\r\n\r\nHet volgende bestand is opgeslagen in de map: ") +
                              QDir::toNativeSeparators(st.AfmeldlijstenMap) + QStringLiteral("\t\r\n\r\n") + naam +
                              QStringLiteral("\r\n\r\nDeze kan als bijlage worden verzonden."));
    return true;
}

}  // namespace seatora::modClient
