#include "modCTroutines.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Samenopslag.h"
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
    // The line table without its combination lines and the tables' files gone, as one: while it
    // cannot be saved (said there, FoutVlag 1) the session keeps its combination tables and their files.
    tlm::Samenopslag samen;
    if (!map.isEmpty()) {
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            if (const QString pad = tlm::PadIn(map, QStringLiteral("CTspecs-") + QChar(c) + QStringLiteral(".txt")); tlm::BestaatIets(pad))
                samen.verwijderen << pad;
        if (const QString pad = tlm::PadIn(map, QStringLiteral("Schemas.txt")); tlm::BestaatIets(pad)) samen.verwijderen << pad;
    }
    if (gewoon == L && samen.verwijderen.isEmpty()) return;
    const TekstTabel oud = st.LijnTabel;
    st.LijnTabel.behoudMaak(gewoon, st.LijnTabel.kolommen());
    const QString kop = QStringLiteral("De combitafels van de zitting zijn niet alle verwijderd:\r\n\r\n");
    if (gewoon == L) {
        // Files left of tables the line table no longer names: they go together.
        if (QString fout; !tlm::SlaSamenOp(tlm::Opslag::SeatoraCombitafels, samen, &fout)) {
            st.FoutVlag = 1;
            st.meldingen().waarschuwing(kop + fout);
        }
        return;
    }
    static_cast<void>(modMDB::SchrijfZitdataSamen(st, oud, samen, kop));
}

void ZittingGeopend(Staat& st, bool zitdataGevonden) {
    modOpstart::LeesZitini(st);
    // Not in a session another program holds open: nothing of it changes here.
    if (st.RondeIndeling != u"1" && st.CtrBestandBestaat == 0 && zitdataGevonden &&
        tlm::Val(st.LijnTabel.waarde(1, 9)) == 0 && !tlm::ZittingVastgehouden(modMDB::ZittingMap(st)))
        VerwijderCombitafels(st);
}

}  // namespace seatora::modCTroutines
