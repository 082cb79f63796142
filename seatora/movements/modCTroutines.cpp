#include "modCTroutines.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Schemabestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "ZittingSlot.h"
#include "modMDB.h"
#include "modSchemas.h"
#include "modOpstart.h"


namespace seatora::modCTroutines {

void LeesSchemaRondes(Staat& st, int lijn, int nummer) {
    st.FoutVlag = 0;
    st.SchemaTekstRegels = QStringList{QString()};
    const auto inhoud = tlm::LeesTekstBestand(tlm::PadIn(st.DataMap, QStringLiteral("Schemas.txt")));
    const tlm::SchemaBlok blok = inhoud ? tlm::SchemaRondes(*inhoud, lijn, nummer) : tlm::SchemaBlok{true, false, {}};
    st.SchemaTekstRegels << blok.regels;
    if (!blok.ok) {
        st.FoutVlag = 1;
        st.meldingen().waarschuwing(QStringLiteral("\r\nFout bij het lezen van het Schemabestand!\r\n") +
                                    modSchemas::SchemaBlokFout(tlm::PadIn(st.DataMap, QStringLiteral("Schemas.txt")), nummer));
    }
}

void VerwijderCombitafels(Staat& st) {
    if (st.RondeIndeling == u"1" && st.IsCompetitie == 1) return;
    const QString map = modMDB::ZittingMap(st);
    st.FoutVlag = 0;
    const int L = st.LijnTabel.rijen();
    int gewoon = 0;
    for (int i = 1; i <= L; ++i) {
        const QString c7 = st.LijnTabel.waarde(i, 7).trimmed();
        if (c7.isEmpty() || c7 == u"0") ++gewoon;
    }
    // The line table first: while it cannot be written (said there, FoutVlag 1) the session
    // keeps its combination tables and their files.
    if (gewoon < L) {
        const TekstTabel oud = st.LijnTabel;
        st.LijnTabel.behoudMaak(gewoon, st.LijnTabel.kolommen());
        if (!modMDB::SchrijfZitdataOfTerug(st, oud)) return;
    }
    if (!map.isEmpty()) {
        QStringList gebleven;
        const auto weg = [&gebleven](const QString& pad) {
            if (QString fout; !tlm::VerwijderBestand(pad, &fout)) gebleven << fout;
        };
        for (char16_t c = u'A'; c <= u'Z'; ++c) weg(tlm::PadIn(map, QStringLiteral("CTspecs-") + QChar(c) + QStringLiteral(".txt")));
        weg(tlm::PadIn(map, QStringLiteral("Schemas.txt")));
        if (!gebleven.isEmpty()) {
            st.FoutVlag = 1;
            st.meldingen().waarschuwing(QStringLiteral("De combitafels van de zitting zijn niet alle verwijderd:\r\n\r\n") +
                                        gebleven.join(QStringLiteral("\r\n")));
        }
    }
}

void ZittingGeopend(Staat& st, bool zitdataGevonden) {
    modOpstart::LeesZitini(st);
    // Not in a session another program holds open: nothing of it changes here.
    if (st.RondeIndeling != u"1" && st.CtrBestandBestaat == 0 && zitdataGevonden &&
        tlm::Val(st.LijnTabel.waarde(1, 9)) == 0 && !tlm::ZittingVastgehouden(modMDB::ZittingMap(st)))
        VerwijderCombitafels(st);
}

}  // namespace seatora::modCTroutines
