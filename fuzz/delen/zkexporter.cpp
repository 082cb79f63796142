/*
 * Runs the deal exporter's two kinds of input: a deal file from a chosen source, and the session
 * that its settings point to. Both functions set the folders on a new Staat before anything is
 * read and return the messages with whatever was read up to a failure. The readers used here
 * answer 0 for success.
 */
#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Routines.h"
#include "Staat.h"
#include "modBron.h"
#include "modTLM.h"

namespace fuzz::zkexporter {

Uitkomst Bron(const QString& pad, int keuze) {
    tlm::TestMeldingen m;
    ::zkexporter::Staat st(m);
    ::zkexporter::Routines::ZetMappen(st, 2, Club());
    // LeesBronBestand is given the path but not the kind of source, so the choice must be in the
    // state beforehand.
    st.BronKeuze = keuze;
    Uitkomst u;
    if (::zkexporter::modBron::LeesBronBestand(st, pad) == 0) {
        int n = 0;
        // Rows start at 1 and count only if their first column is filled: three rows with the
        // second one empty give 2.
        for (int r = 1; r <= st.Bron.tabel.bovenRij(); ++r) n += st.Bron.tabel.waarde(r, 1).isEmpty() ? 0 : 1;
        u.aantallen[QStringLiteral("spellen")] = n;
        u.waarden[QStringLiteral("spellen")] = fuzz::SpelTekst(st.Bron.tabel);
    }
    return Neem(u, m);
}

Uitkomst Zitting() {
    tlm::TestMeldingen m;
    ::zkexporter::Staat st(m);
    ::zkexporter::Routines::ZetMappen(st, 2, Club());
    static_cast<void>(::zkexporter::Routines::LeesZKDini(st));   // a settings file: its defaults serve
    Uitkomst u;
    const auto n = [](int v) { return QString::number(v); };
    // Listed before the session is read, so the settings are reported even if that reading fails.
    Instellingen(u, QStringLiteral("ZKexporter"),
                 {{"TLMMAP", InClub(st.HoofdMap)}, {"ZITMAP", InClub(st.ZittingenMap)}, {"ACTZIT", st.ActieveZitting},
                  {"COMMAP", InClub(st.CompsMap)}, {"COMPET", n(st.CompetitieModus)}, {"ACTCOM", st.ActieveCompetitie},
                  {"ACTCRO", n(st.ActCompRonde)}, {"ACTCZI", n(st.ActCompZitting)}, {"CLUBNA", st.ClubNaam},
                  {"TLMPDF", InClub(st.PdfMap)}, {"WIN2PDF", n(st.Win2PDFaan)}, {"ZINFOF", st.ZitdataNaam},
                  {"MAAKPDF", n(st.MaakPDF)}, {"ZITPDFMAP", st.ZitPdfMap}, {"PDFAUTO", n(st.PDFauto)},
                  {"PDFLOGN", st.PdfLogNaam}, {"PRIPVPDF", n(st.PrintenIpvPDF)}, {"ALLEENBD", n(st.AlleenBD)},
                  {"CONVERTENG", n(st.ConvertEng)}});
    if (::zkexporter::modTLM::LeesZitdata(st) != 0) return Neem(u, m);
    u.aantallen[QStringLiteral("lijnen")] = st.LijnTabel.bovenRij();
    ::zkexporter::modTLM::VulNBBlijnen(st);
    // Loops over a copy, since KiesLijn gets the whole state and the loop must not depend on what
    // happens to st.Lijnen.
    for (const QString& l : QStringList(st.Lijnen)) ::zkexporter::modTLM::KiesLijn(st, l);
    return Neem(u, m);
}

}  // namespace fuzz::zkexporter
