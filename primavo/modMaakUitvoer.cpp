/*
 * Turns the computed ranking in UitslagTabel into text, as semicolon-separated rows or as an HTML
 * page, and writes it to a file. The text builders only read the shared Staat. MaakCSV and
 * MaakKampioenHtml pass the finished text to Schrijf, which settles the path, encodes it and
 * writes it, and they then report the outcome through st.meldingen. UitslagTabel must be filled
 * and put in order beforehand, because the rows are written in the order they stand.
 */
#include "modMaakUitvoer.h"

#include "Bestanden.h"
#include "CsvVeld.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"

#include <QDir>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString Veld(const QString& s) { return tlm::CsvVeld(s); }

// The ampersand has to go first: the later replacements bring in ampersands of their own, so "<"
// would otherwise end as "&amp;lt;" instead of "&lt;".
QString Html(const QString& s) {
    QString t = s;
    t.replace(u'&', QStringLiteral("&amp;"));
    t.replace(u'<', QStringLiteral("&lt;"));
    t.replace(u'>', QStringLiteral("&gt;"));
    t.replace(u'"', QStringLiteral("&quot;"));
    return t;
}

// Finds a line's minimum number of sessions by its letter: "A" is 65, so 65 - 64 gives index 1,
// and "B" gives 2. An empty line takes index 0. A character below "@" or an index past the end of
// Minima gives an empty text.
QString Minimum(const primavo::Staat& st, const QString& lijn) {
    const int n = lijn.isEmpty() ? 0 : lijn.at(0).unicode() - 64;
    return n >= 0 && static_cast<size_t>(n) < st.Minima.size() ? st.Minima[static_cast<size_t>(n)] : QString();
}

// The title, competition and club each pass through Veld, but regel4 is joined as it stands, since
// its semicolons separate the column heads.
QString CSVKop(const primavo::Staat& st, const QString& regel4) {
    return Veld(st.KopTekst) + kCrLf + Veld(st.ActueleCompetitie) + kCrLf + Veld(st.ClubNaam) + kCrLf + regel4 + kCrLf;
}

// Writes the list; a failure gets the whole path of the file and the reason in `fout`.
bool Schrijf(primavo::Staat& st, const QString& naam, const QString& tekst, QString* fout) {
    // MaakUitvoerMap creates the folder when needed, so the path is asked for before the write.
    // The text goes out in code page 1252, the charset HtmlTekst declares in its page head.
    const QString pad = tlm::PadIn(modMaakHtml::MaakUitvoerMap(st), naam);
    QString reden;
    if (tlm::SchrijfAtomair(pad, tlm::CodeerCp1252(tekst), &reden)) return true;
    if (fout) *fout = QDir::toNativeSeparators(pad) + QStringLiteral(": ") + reden;
    return false;
}

// Clears FoutVlag first, so a failure of an earlier run does not linger, and sets it to 1 only
// when the write fails. The rows already end in a line end, so the one added here leaves an empty
// last line.
bool MaakCSV(primavo::Staat& st, const QString& tekst) {
    st.FoutVlag = 0;
    const QString naam = modMaakHtml::BestandsNaam(st, QStringLiteral(".CSV"));
    QString fout;
    if (!Schrijf(st, naam, tekst + kCrLf, &fout)) {
        st.meldingen.waarschuwing(QStringLiteral("Het bestand '") + naam + QStringLiteral("' kan niet worden gemaakt!\r\n\r\n") +
                                  fout);
        st.FoutVlag = 1;
        return false;
    }
    st.meldingen.informatie(kCrLf + QStringLiteral("Het CSV-bestand '") + naam +
                            QStringLiteral("' is met succes aangemaakt.") + kCrLf + kCrLf +
                            QStringLiteral("Het bevindt zich in de map: ") + modMaakHtml::MaakUitvoerMap(st));
    return true;
}

}  // namespace

namespace modMaakHtml {

QString MaakUitvoerMap(const primavo::Staat& st) {
    const QString map = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Primavo"));
    // A folder that cannot be made makes the writing of a list in it fail, said with the
    // file's name and the reason.
    if (!tlm::BestaatMap(map)) (void)tlm::MaakMap(map);
    return map;
}

// With competition "Voorjaar", if cleaning leaves it unchanged, and lines "AB", ".CSV" gives
// "Primset_Voorjaar_LijnAB.CSV". The CSV and HTML lists of one selection differ only in extension,
// and a repeated export gets the same name.
QString BestandsNaam(const primavo::Staat& st, const QString& extensie) {
    return QStringLiteral("Primset_") + modAlgemeen::MaakGeldigeNaam(st.ActueleCompetitie) + QStringLiteral("_Lijn") +
           st.TeBerekenenLijnen + extensie;
}

// GemAlleLijnen picks the layout: 0 gives a block per line, anything else one ranking over the
// lines together.
QString HtmlTekst(const primavo::Staat& st) {
    QString h = QStringLiteral(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
        "<title>Primavo</title><STYLE TYPE=text/css>BODY { font-family:sans-serif;}"
        "H5 { font-weight:normal;}</STYLE></head><body>");
    // Browsers collapse ordinary blanks, hence the non-breaking ones. This is markup and must stay
    // out of Html, which would turn "&nbsp;" into visible text.
    QString spatie;
    for (int i = 0; i < 28; ++i) spatie += QStringLiteral("&nbsp;");
    h += QStringLiteral("<table BORDER=1 FRAME=BOX RULES=ALL cellspacing=0>");
    h += QStringLiteral("<tr ><td colspan=4 BGCOLOR=#99CCFF align=center><font size=5><b>") + Html(st.KopTekst) +
         QStringLiteral("</b></font></td></tr>");
    h += QStringLiteral("<tr ><td colspan=4 align=center><font size=3><b>") + Html(st.ActueleCompetitie) +
         QStringLiteral("</b></font></td></tr>");
    h += QStringLiteral("<tr ><td colspan=4 align=center><font size=1>") + Html(tlm::BridgeclubNaam(st.ClubNaam)) +
         QStringLiteral("</font></td></tr>");
    if (st.GemAlleLijnen == 0) {
        QString vorige;
        for (const auto& u : st.UitslagTabel) {
            // A heading starts wherever the line differs from the row before, so the rows of one
            // line must stand together or its heading repeats. The address test gives the first
            // row a heading even if its line is empty, like the starting value of vorige. It works
            // because u is a reference into the table, not a copy.
            if (u.lijn != vorige || &u == &st.UitslagTabel.front()) {
                h += QStringLiteral("<tr BGCOLOR=#E0E0E0 align=center><td colspan=4><font size=3><b>Lijn ") + u.lijn +
                     QStringLiteral("</b></font></td></tr>");
                h += QStringLiteral("<tr BGCOLOR=#E0E0E0 align=center><td><font size=2><b>Rang</b></font></td>"
                                   "<td align=left><font size=2><b>Paar</b>") +
                     spatie + QStringLiteral("(over minimaal ") + Html(Minimum(st, u.lijn)) +
                     QStringLiteral(" zittingen)</b></font></td><td><font size=2>Zittingen</font></td>"
                                   "<td><font size=2><b>Procent</b></font></td></b></font></tr >");
            }
            vorige = u.lijn;
            h += QStringLiteral("<tr align=center><td><h5><b>") + u.rang + QStringLiteral("</b></td><td align=left><h5>") +
                 Html(u.paar) + QStringLiteral("</td><td><h5>") + u.aantal + QStringLiteral("</td><td><h5><b>") +
                 u.gemiddelde + QStringLiteral("</b></td></tr>");
        }
    } else {
        h += QStringLiteral("<tr BGCOLOR=#E0E0E0 align=center><td><font size=2><b>Rang</b></font></td>"
                           "<td align=left><font size=2><b>Paar</b>") +
             spatie + QStringLiteral("</b></font></td><td><font size=2><b>Procent</b></font></td>");
        // The same test decides the cell in each row below; change both together or heads and
        // cells no longer match.
        if (st.ToonAantZit == 1) h += QStringLiteral("<td><font size=2>Zittingen</font></td>");
        h += QStringLiteral("</b></font></tr >");
        for (const auto& u : st.UitslagTabel) {
            h += QStringLiteral("<tr align=center><td><h5><b>") + u.rang + QStringLiteral("</b></td><td align=left><h5>");
            if (st.ToonLijn != 0) h += u.lijn + QStringLiteral("&nbsp;&nbsp;&nbsp;");
            h += Html(u.paar) + QStringLiteral("</td><td><h5><b>") + u.gemiddelde + QStringLiteral("</b></td>");
            if (st.ToonAantZit == 1) h += QStringLiteral("<td><h5>") + u.aantal + QStringLiteral("</td>");
            h += QStringLiteral("</tr>");
        }
    }
    h += QStringLiteral("</font></table></body> </html>");
    return h;
}

// Failure shows in the return value and the warning; unlike MaakCSV, this leaves FoutVlag as it
// was.
bool MaakKampioenHtml(primavo::Staat& st) {
    const QString naam = BestandsNaam(st, QStringLiteral(".HTML"));
    QString fout;
    if (!Schrijf(st, naam, HtmlTekst(st) + kCrLf, &fout)) {
        st.meldingen.waarschuwing(QStringLiteral("Het bestand '") + naam + QStringLiteral("' kan niet worden gemaakt!\r\n\r\n") +
                                  fout);
        return false;
    }
    st.meldingen.informatie(kCrLf + QStringLiteral("Het HTMLbestand heet: ") + naam +
                            QStringLiteral(" en is opgeslagen in de volgende map:") + kCrLf + kCrLf +
                            MaakUitvoerMap(st) + kCrLf);
    return true;
}

}  // namespace modMaakHtml

namespace modMaakCSV {

QString CSVLijn(const primavo::Staat& st) {
    QString t = CSVKop(st, QStringLiteral("Rang;Paar;Gemidd%;Zittingen"));
    QString vorige;
    int teller = 0;
    for (size_t i = 0; i < st.UitslagTabel.size(); ++i) {
        const auto& u = st.UitslagTabel[i];
        if (i == 0 || u.lijn != vorige) {
            // The leading semicolon leaves the rank column empty, so the line heading and its
            // criterium stand in the "Paar" column.
            t += QStringLiteral(";Lijn ") + u.lijn + kCrLf;
            t += QStringLiteral(";----- criterium: ") + Veld(Minimum(st, u.lijn)) +
                 QStringLiteral(" of meer zittingen -----") + kCrLf;
            teller = 0;
        }
        vorige = u.lijn;
        // The rank is counted here and restarts at 1 for each block, whereas HtmlTekst prints
        // u.rang.
        ++teller;
        t += QString::number(teller) + u';' + Veld(u.paar) + u';' + u.gemiddelde + u';' + u.aantal + kCrLf;
    }
    return t;
}

QString CSVAlleLijnen(const primavo::Staat& st) {
    // The "Zittingen" head and the value in each row depend on the same ToonAantZit test, so rows
    // have three or four fields throughout.
    QString t = CSVKop(st, QStringLiteral("Rang;Paar;Gemidd%") + (st.ToonAantZit == 1 ? QStringLiteral(";Zittingen")
                                                                                       : QString()));
    for (size_t i = 0; i < st.UitslagTabel.size(); ++i) {
        const auto& u = st.UitslagTabel[i];
        // The line letter joins the pair inside one field before Veld sees it, so showing it adds
        // no column: line "A" gives "A   " followed by the pair.
        t += QString::number(i + 1) + u';' + Veld(st.ToonLijn == 1 ? u.lijn + QStringLiteral("   ") + u.paar : u.paar) +
             u';' + u.gemiddelde;
        if (st.ToonAantZit == 1) t += u';' + u.aantal;
        t += kCrLf;
    }
    return t;
}

// The caller chooses the layout by choosing the function; GemAlleLijnen is not looked at here, as
// it is in HtmlTekst.
bool MaakCSVLijn(primavo::Staat& st) { return MaakCSV(st, CSVLijn(st)); }
bool MaakCSVAlleLijnen(primavo::Staat& st) { return MaakCSV(st, CSVAlleLijnen(st)); }

}  // namespace modMaakCSV
