/*
 * Reads a semicolon-separated sheet into the table t, one row per board, and reports problems
 * through m. The text is first checked as a whole, by line count and by SPEL on its second line,
 * and then walked again row by row. A failed heading check returns 1, while 0 is returned both for
 * a finished load and for a file that could not be read.
 */
#include "modExcelCSV.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Kaartnotatie.h"
#include "Melding.h"
#include "Tekst.h"
#include "modBigDeal.h"

namespace tlm::modExcelCSV {

int LeesExcelCSV(const QString& pad, SpelTabel& t, Meldingen& m) {
    const QString crlf = QStringLiteral("\r\n");
    t.begin();
    const auto inhoud = LeesTekstBestand(ZoekPad(pad));
    const QStringList regels = inhoud ? SplitsRegels(*inhoud) : QStringList();
    // A missing file gives an empty list, so this one test covers it and also guarantees that
    // regels.at(1) exists.
    if (regels.size() < 2) {
        m.waarschuwing(QStringLiteral("Er is een fout opgetreden tijdens het openen van het Excel-CSV-spellenbestand!") + crlf);
        return 0;
    }
    if (!regels.at(1).toUpper().contains(QLatin1String("SPEL"))) {
        m.waarschuwing(QStringLiteral("De inhoud van dit bestand is niet juist!") + crlf + crlf + QStringLiteral("Kies een ander bestand."));
        return 1;
    }
    ItemLezer lezer(*inhoud);
    lezer.volgende();  // the first line: the sheet's title
    long long bord = 0;
    while (!lezer.eindeBestand()) {
        const auto item = lezer.volgende();
        if (!item) break;
        QString rij = *item;
        // (a row left empty, which the spreadsheet saves as its separators, is no board)
        if (IsLegeRegel(rij, u';') || rij.contains(QLatin1String("SPEL"), Qt::CaseInsensitive)) continue;
        while (rij.startsWith(u';')) rij.remove(0, 1);  // empty cells before the board number
        const QStringList velden = rij.split(u';');
        const qsizetype n = velden.size();
        // At least 7 fields are needed because the test below reads up to velden.at(6).
        bool fout = n < 7 || n > 23;
        if (!fout) {
            bool noord = false;
            for (int k = 4; k <= 7; ++k) noord = noord || !velden.at(k - 1).isEmpty();
            // A row whose fourth to seventh fields are all empty is skipped silently, before its
            // number is checked.
            if (!noord) continue;
            const double waarde = Val(velden.at(0));
            // The range is tested before rounding, so an oversized number never reaches
            // RondHalfEven.
            fout = !NaarInt16(waarde).has_value();
            if (!fout) {
                bord = RondHalfEven(waarde);
                fout = bord < 0 || bord > SpelTabel::AantalSpellen;
            }
        }
        if (fout) {
            // said once, with the boards taken; with none the load stops here
            if (bord > SpelTabel::AantalSpellen) return StopBijSpelBovenTabel(pad, t, m);
            {
                m.waarschuwing(QStringLiteral("Er is een fout opgetreden tijdens het lezen van het Excel-CSV-spellenbestand!") + crlf);
            }
            return 0;
        }
        const int b = static_cast<int>(bord);
        t.tabel(b, 1) = velden.at(0);
        t.tabel(b, 2) = GeverKwetsbaarVanSpel(b);
        // Table columns count from 1 and fields from 0, so column 3 takes velden.at(2); column 2
        // was computed from the board number, not read.
        for (int k = 3; k < n; ++k) t.tabel(b, k) = velden.at(k - 1);
        t.laag = std::min(t.laag, b);
        t.hoog = std::max(t.hoog, b);
    }
    return 0;
}

}  // namespace tlm::modExcelCSV
