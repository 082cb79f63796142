/*
 * Runs the readers for a team program on the club folder and on single files handed to them.
 * Start, GidsCsv and UitslagXml each build a Quadrilo, whose constructor does the program's start,
 * and end by joining its messages to their own result. Bws needs no such state: it reads its
 * results from the path and questions them directly.
 */
#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modTeamuitslag.h"
#include "modZitspec.h"

namespace fuzz::quadrilo {

namespace {
// The collector and the state that reports to it, started on construction. m has to stay above st:
// members are built in the order they are declared, and st is built with m.
struct Quadrilo {
    tlm::TestMeldingen m;
    ::quadrilo::Staat st{m};
    bool gestart = false;
    Quadrilo() {
        st.ProgrammaMap = Club();
        gestart = ::quadrilo::modAlgemeen::LeesMapInstellingen(st);
        // The general data are read only when the folder settings were; gestart keeps which of the
        // two it was.
        if (gestart) ::quadrilo::modAlgemeen::LeesVTalgdata(st);
    }
};
}  // namespace

Uitkomst Start() {
    Quadrilo q;
    Uitkomst u;
    const auto& st = q.st;
    Instellingen(u, QStringLiteral("QuadriloNBB4"),
                 {{"ACTZIT", st.ActueleZitting}, {"COMPET", QString::number(st.IsCompetitie)}, {"ZITMAP", InClub(st.ZittingenMap)},
                  {"WINMAP", InClub(st.DocumentenMap)}, {"TLMPDF", InClub(st.PdfMap)}, {"CSVPAD", InClub(st.CSVPad)},
                  {"CSVFILE", st.CSVFile}, {"CLUBN", st.VTClubNaam}});
    return Neem(u, q.m);
}

Uitkomst GidsCsv(const QString& pad) {
    Quadrilo q;
    Uitkomst u;
    QString fout;
    const auto records = ::quadrilo::modZitspec::LeesGidsbriefjesCSV(pad, &fout);
    if (records) {
        u.aantallen[QStringLiteral("records")] = static_cast<int>(records->size());
        QStringList paren;
        // Each record becomes one text of letter, pair number, name and rounds, such as "A3 Naam
        // 1/2" for pair 3 of line A.
        for (const auto& r : *records) paren << r.letter + QString::number(r.paar) + u' ' + r.naam + u' ' + r.rondes.join(u'/');
        u.waarden[QStringLiteral("paren")] = paren.join(u'|');
        ::quadrilo::modZitspec::VulLijnInfoTabel(q.st, *records);
        const QString lijnen = ::quadrilo::modZitspec::LijnenInBestand(*records).join(QString());
        // The readers behind the buttons show their own failures.
        static_cast<void>(::quadrilo::modZitspec::LeesZitspec2wed(q.st, pad, lijnen));
        // Both session readers get the letters of the lines found in the file itself, so they can
        // run only after the records have been read.
        static_cast<void>(::quadrilo::modZitspec::LeesZitspec1wed(q.st, pad, lijnen));
    } else {
        u.meldingen << ::quadrilo::modZitspec::LeesfoutTekst(pad, fout);   // as the main window shows it
    }
    // This reader gets the file even when the records above were refused, so that its own handling
    // of such a file is run as well.
    static_cast<void>(::quadrilo::modZitspec::LeesZitlijstCSV(q.st, pad));
    return Neem(u, q.m);
}

Uitkomst UitslagXml(const QString& pad) {
    Quadrilo q;
    Uitkomst u;
    if (!::quadrilo::modZitspec::LeesVTParenzitUitslagXML(q.st, pad)) Reden(u, pad, QStringLiteral("niet gelezen"));
    return Neem(u, q.m);
}

Uitkomst Bws(const QString& pad) {
    Uitkomst u;
    QString fout;
    const auto uitslagen = ::quadrilo::modTeamuitslag::Uitslagen::Lees(pad, &fout);
    if (!uitslagen) {
        Reden(u, pad, fout);
        return u;
    }
    // The slips of the first lines, rounds and pairs, and each pair's team-mate on a board.
    for (int lijn = 1; lijn <= 3; ++lijn)
        for (int paar = 1; paar <= 8; ++paar) {
            // The numbers are fixed and do not come from the file: 3 lines, 8 pairs and 3 rounds
            // make 72 slips, and 4 boards for each pair make 96 questions for the team-mate. Lines
            // or pairs that the file does not hold are asked for too, and the answers are dropped.
            for (int ronde = 1; ronde <= 3; ++ronde) ::quadrilo::modTeamuitslag::LeesBWSSpelTabel(*uitslagen, lijn, ronde, paar);
            for (int spel = 1; spel <= 4; ++spel) ::quadrilo::modTeamuitslag::LeesBWSNevenpaar(*uitslagen, lijn, paar, spel);
        }
    return u;
}

}  // namespace fuzz::quadrilo
