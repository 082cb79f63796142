/*
 * Moves rest-table data between rounds and out of the optimiser's log. NeemRusttafelsOver copies
 * the counts from the previous round's updated file into the current pairs file, matching rows by
 * member keys. After a run, BewaarRusttafels has SchrijfRusttaBestand read plinto.log, turn it
 * into lines with RusttaRegels and save them, and then deletes the log. RondeMapNaam ties these
 * together: its text is both the folder name and the heading looked for in the log.
 */
#include "modRustta.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"

#include <QFile>
#include <vector>

namespace seatora::modRustta {

namespace {

const QString kRtVrij = QStringLiteral("000000-000000");

QString RtPad(const Staat& st, int ronde, const QString& naam) {
    return tlm::PadIn(st.PlintoMap, RondeMapNaam(st, ronde) + u'/' + naam);
}

// Quotes a field, so an empty one still shows as two quotes between its commas.
QString RtQ(const QString& t) { return tlm::WriteTekst(t); }

// The whole number at the start of `t` (blanks before it skipped); -1 when there is none.
int RtGetal(const QString& t) {
    const QString s = t.trimmed();
    qsizetype n = 0;
    while (n < s.size() && s[n].isDigit()) ++n;
    // Digits too large for an int give 0, which callers reject as a pair number just like -1.
    return n == 0 ? -1 : s.left(n).toInt();
}

}  // namespace

QString RondeMapNaam(const Staat& st, int ronde) {
    return QString(st.ActueleCompetitie + QStringLiteral("_Ronde") + QString::number(ronde)).replace(u' ', u'_');
}

void NeemRusttafelsOver(Staat& st, QChar lijn) {
    const QString upd = RtPad(st, st.ActueleRonde - 1, QStringLiteral("Paren") + lijn + QStringLiteral("_upd.txt"));
    if (!tlm::BestaatBestand(upd)) {
        st.meldingen().waarschuwing(
            QStringLiteral("Kan de rusttafels van de vorige ronde niet ovenemen, het bestand bestaat niet.\r\nWordt overgeslagen!"));
        return;
    }
    const auto updRegels = tlm::LeesRegels(tlm::ZoekPad(upd));
    const auto paren = tlm::LeesRegels(tlm::ZoekPad(st.ParenBestand));
    const QString leesFout = QStringLiteral("Fout bij het lezen van Rusttafels.");
    // The pairs file needs at least its two leading lines, as the rows to update start at index 2.
    if (!updRegels || !paren || paren->size() < 2) {
        st.meldingen().waarschuwing(leesFout);
        return;
    }
    // Counts stay text, so their padding is carried over as it was: " 2" remains " 2".
    struct Telling {
        QString k1, k2, rust, aanw;
    };
    std::vector<Telling> tellingen;
    bool inLijst = false, einde = false;
    // Lines up to and including the one that starts with "Ident" are skipped; the slot lines
    // follow it and end at the first free slot.
    for (const QString& r : *updRegels) {
        if (!inLijst) {
            inLijst = r.left(5).toUpper() == u"IDENT";
            continue;
        }
        if (r.contains(kRtVrij)) {
            einde = true;
            break;
        }
        const QStringList v = r.split(u'\t');
        // The name field starts with two six-character keys and a dash: "100004-100003-M2 - N2"
        // gives 100004 and 100003.
        tellingen.push_back({v.value(3).mid(0, 6), v.value(3).mid(7, 6), v.value(1), v.value(2)});
    }
    if (inLijst && !einde) {  // the file ends before its end line
        st.meldingen().waarschuwing(leesFout);
        return;
    }
    // Changes go into a copy and are saved in one write at the end, so an early return above
    // leaves the file untouched.
    QStringList regels = *paren;
    for (const Telling& t : tellingen) {
        // Both orders are tried because a pair may be listed the other way round in the previous
        // round.
        const QString heen = t.k1 + u'-' + t.k2, terug = t.k2 + u'-' + t.k1;
        for (int i = 2; i < regels.size(); ++i) {
            if (!regels[i].contains(heen) && !regels[i].contains(terug)) continue;
            const QStringList v = regels[i].split(u'\t');
            // Number and names come from the current file and just the two counts from the old
            // one, so the current member order survives.
            regels[i] = v.value(0) + u'\t' + t.rust + u'\t' + t.aanw + u'\t' + v.value(3);
            break;
        }
    }
    QString fout;
    if (!tlm::SchrijfRegelsAtomair(st.ParenBestand, regels, &fout))
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het opslaan van de Parenfile!\r\n") + fout);
}

QStringList RusttaRegels(const Staat& st, QChar lijn, int sessies, const QString& log) {
    const int R = static_cast<int>(st.lstPID.size());
    // Index 0 of both dimensions is unused, so pair and session numbers index directly.
    std::vector<std::vector<bool>> rust(static_cast<size_t>(R + 1), std::vector<bool>(static_cast<size_t>(sessies + 1), false));
    const QStringList regels = tlm::SplitsRegels(log);
    const QString lijnNaam = QStringLiteral("LIJN: ") + RondeMapNaam(st, st.ActueleRonde) + u'/' + lijn;
    for (int i = 1; i <= sessies && !log.isEmpty(); ++i) {
        // The search starts afresh for each session: first the line's heading, then the session's
        // heading, then its list. If a heading is missing, k runs past the end and the session
        // gets no marks.
        int k = 0;
        while (k < regels.size() && !regels[k].startsWith(lijnNaam)) ++k;
        ++k;
        while (k < regels.size() && !(regels[k].left(8).toUpper() == u"SESSION " && RtGetal(regels[k].mid(8)) == i)) ++k;
        for (++k; k < regels.size(); ++k) {
            const QString& r = regels[k];
            // A higher session number ends the search, so a session without a list does not borrow
            // the marks of the next one.
            if (r.left(8).toUpper() == u"SESSION " && RtGetal(r.mid(8)) > i) break;
            if (!r.startsWith(QStringLiteral("Een rusttafel hebben:"))) continue;
            int genoemd = 0;
            for (++k; k < regels.size() && regels[k].startsWith(u'p'); ++k) {
                ++genoemd;
                // The pair number is read whole.
                const int paar = RtGetal(regels[k].mid(1));
                // Numbers above MaxVasteParen or beyond the slot list are ignored: with a maximum
                // of 50, p126 leaves no mark, though it does count as named.
                if (paar >= 1 && paar <= st.MaxVasteParen && paar <= R) rust[static_cast<size_t>(paar)][static_cast<size_t>(i)] = true;
            }
            // The first list that names a pair settles the session; later lists in it are not
            // read.
            if (genoemd > 0) break;
            --k;  // the line after an empty list is read again
        }
    }
    QStringList uit;
    // The column count is the sessions plus number, names and total: 3 sessions give 6. R counts
    // all slots, including free ones that get no row below.
    uit << RtQ(QString(lijn)) + u',' + QString::number(R) + u',' + QString::number(sessies + 3);
    for (int j = 1; j <= R; ++j) {
        const QString& item = st.lstPID[j - 1];
        if (item.contains(kRtVrij)) break;
        // The names are the text after the last tab; without a tab, lastIndexOf gives -1 and the
        // whole item is taken.
        QStringList velden{RtQ(QString::number(j)), RtQ(item.mid(item.lastIndexOf(u'\t') + 1))};
        int aantal = 0;
        for (int i = 1; i <= sessies; ++i) {
            const bool ja = rust[static_cast<size_t>(j)][static_cast<size_t>(i)];
            velden << RtQ(ja ? QStringLiteral("1") : QString());
            aantal += ja ? 1 : 0;
        }
        velden << RtQ(QString::number(aantal));
        uit << velden.join(u',');
    }
    return uit;
}

bool SchrijfRusttaBestand(Staat& st, QChar lijn) {
    // A log that cannot be read counts as empty, so the file is still written, without marks.
    const QString log = tlm::LeesTekstBestand(tlm::PadIn(st.PlintoMap, QStringLiteral("plinto.log"))).value_or(QString());
    const int sessies = st.ActueleRondeZitting;
    const QString pad = RtPad(st, st.ActueleRonde, QStringLiteral("Rustta-") + lijn + QStringLiteral(".txt"));
    QString fout;
    if (!tlm::SchrijfRegelsAtomair(pad, RusttaRegels(st, lijn, sessies, log), &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van ") + pad + QStringLiteral("\r\n") + fout);
        return false;
    }
    return true;
}

void BewaarRusttafels(Staat& st, QChar lijn) {
    // The log the file is made from stays while the file cannot be written (said there).
    if (!SchrijfRusttaBestand(st, lijn)) return;
    // A log that stays would be read again as the next line's.
    QString fout;
    // By now the rest tables are on disk, so a failed delete leads to a warning and loses nothing.
    if (!tlm::VerwijderBestand(tlm::PadIn(st.PlintoMap, QStringLiteral("plinto.log")), &fout))
        st.meldingen().waarschuwing(fout + QStringLiteral("\r\nDe rusttafels van lijn ") + lijn +
                                    QStringLiteral(" zijn bewaard; verwijder het logbestand voordat u verder indeelt."));
}

}  // namespace seatora::modRustta
