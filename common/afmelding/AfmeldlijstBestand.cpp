/*
 * Turns an Afmeldlijst into the lines of its file and reads such lines back, with helpers for the
 * file name, the character set and the message shown after a failed read. Writer and reader share
 * kAlbMarkers: the writer emits the markers in array order, and the reader cuts each section out
 * between its own marker and the next. The counts and entry numbers the writer puts in are what
 * the reader checks against, so a change to one side needs the same change on the other. Reading
 * works on text already in memory and reports failure through the return value and an optional
 * message.
 */
#include "AfmeldlijstBestand.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Tekst.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace afmelding {

namespace {

// The order is the order in the file. The reader finds section s at index s - 1 and its end at
// index s, so inserting or moving a marker renumbers the sections that callers ask for.
const std::array<const char*, 8> kAlbMarkers{"---Basis---", "---RE---", "---lstB---", "---lstHulp---",
                                              "---SpLijn---", "---LBdim---", "---Diverse---", "---Einde---"};

// The leading number of a text; an empty text or one without digits counts as 0.
int AlbLeidendGetal(const QString& s) {
    // Stops at the first character that is no digit: "05" gives 5, "12abc" gives 12, "x" gives 0.
    // A number too large for an int also gives 0, because toInt() fails with 0.
    const QString t = s.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
    while (i < t.size() && t[i].isDigit()) ++i;
    return t.left(i).toInt();
}

// The comma follows the last value as well, so splitting a written line at commas yields one empty
// piece more than there are values.
QString AlbRegel(std::initializer_list<QString> waarden) {
    QString r;
    for (const QString& w : waarden) r += w + u',';
    return r;
}

}  // namespace

QString AfmeldlijstBestandsnaam(const QString& naam) {
    const QString ext = QStringLiteral("TLMafm");
    const QString bestand = naam.endsWith(ext) ? naam : naam + u'.' + ext;
    // A name that does not pass as a single file name, such as "a/b", comes back empty, so callers
    // have to test for that before building a path.
    return tlm::IsEnkeleNaam(bestand) ? bestand : QString();
}

QStringList AfmeldlijstRegels(const Afmeldlijst& l, const QString& pad, bool hulpkolommen) {
    const auto getal = [](qsizetype n) { return QString::number(n); };
    QStringList uit;
    uit << AlbRegel({QLatin1String(kAlbMarkers[0])});
    // A table without rows may report an upper bound below 1; the count written is then 0 and the
    // loop is skipped.
    const int R = std::max(l.RE.bovenRij(), 0);
    // The file's own name, not the folders of the computer that saved it: the list goes out by
    // e-mail, and readers take only the counts from this line.
    const QString naam = pad.mid(std::max(pad.lastIndexOf(u'/'), pad.lastIndexOf(u'\\')) + 1);
    uit << AlbRegel({QLatin1String(kAlbMarkers[1]), getal(R), QStringLiteral("7"), naam});
    for (int r = 1; r <= R; ++r) {
        QString t;
        // Column 7 goes out as stored, not derived from r. The reader puts a row where its seventh
        // value says, so RE(r, 7) has to hold r for the board to come back in the same order.
        for (int c = 1; c <= 7; ++c) t += ((c == 2 || c == 6) && !hulpkolommen ? QString() : l.RE.waarde(r, c)) + u',';
        uit << t;
    }
    uit << AlbRegel({QLatin1String(kAlbMarkers[2])});
    // Member groups are numbered from 0 and the name labels below from 1; the reader insists on
    // exactly these starting numbers.
    for (int i = 0; i < l.lstB.size(); ++i) uit << AlbRegel({getal(i), l.lstB[i]});
    // The second number is the last zero-based index, not the count: two names give 1 and an empty
    // list gives -1. The reader adds 1 to get the count back.
    uit << AlbRegel({QLatin1String(kAlbMarkers[3]), QStringLiteral("1"), getal(l.lstHulp.size() - 1)});
    for (int k = 1; k <= l.lstHulp.size(); ++k) uit << AlbRegel({getal(k), l.lstHulp[k - 1]});
    // Entry 0 of RondeLijnSpelers is a placeholder, so the number of lines is one less than the
    // list's size, and an empty list counts as no lines.
    const int L = std::max(static_cast<int>(l.RondeLijnSpelers.size()) - 1, 0);
    uit << AlbRegel({QLatin1String(kAlbMarkers[4]), QStringLiteral("1"), getal(L)});
    for (int j = 1; j <= L; ++j) uit << AlbRegel({getal(j), l.RondeLijnSpelers[j]});
    const int G = std::max(l.LBdim.bovenRij(), 0), H = std::max(l.LBdim.bovenKolom(), 0);
    uit << AlbRegel({QLatin1String(kAlbMarkers[5]), getal(G), getal(H)});
    // Row 0 is a real member group, so G + 1 lines follow a marker line that names G. A table with
    // upper row 0 still writes one line.
    for (int j = 0; j <= G; ++j) uit << AlbRegel({getal(j), l.LBdim.waarde(j, 1), l.LBdim.waarde(j, 2), l.LBdim.waarde(j, 3)});
    uit << AlbRegel({QLatin1String(kAlbMarkers[6])});
    uit << AlbRegel({l.KleurVolgordeLijnen, l.KleurVolgordeGroepen});
    uit << AlbRegel({QLatin1String(kAlbMarkers[7])});
    return uit;
}

bool SchrijfAfmeldlijstBestand(const Afmeldlijst& l, const QString& pad, bool hulpkolommen, QString* fout) {
    // Caught here so that the caller gets a reason of its own; an empty string is also what
    // AfmeldlijstBestandsnaam gives for a name it refuses.
    if (pad.isEmpty()) {
        if (fout) *fout = QStringLiteral("er is geen bestandsnaam");
        return false;
    }
    return tlm::SchrijfRegelsAtomair(pad, AfmeldlijstRegels(l, pad, hulpkolommen), fout);
}

bool LijstMetBondsnummers(const QStringList& lstHulp) {
    for (const QString& e : lstHulp) {
        const qsizetype p = e.indexOf(QStringLiteral("#2#"));
        if (p < 0) continue;
        bool geheel = false;
        // The whole rest of the text must be a number. "#2#12345" decides for federation numbers,
        // "#2#100001" against them, and "#2#x" decides nothing, so the search moves on to the next
        // label.
        const qlonglong id = e.mid(p + 3).trimmed().toLongLong(&geheel);
        if (geheel) return id < 100000;
    }
    return false;
}

QString AfmeldlijstLeesfout(const QString& pad, const QString& reden) {
    QString t = QStringLiteral("Fout bij het lezen van HV-afmeldlijst!");
    if (!pad.isEmpty()) t += QStringLiteral("\r\n\r\n'") + QDir::toNativeSeparators(pad) + u'\'';
    // The reason follows the path after a comma, or starts its own paragraph when there is no
    // path. With both empty, just the first sentence remains.
    if (!reden.isEmpty()) t += (pad.isEmpty() ? QStringLiteral("\r\n\r\n") : QStringLiteral(", ")) + reden;
    return t;
}

QString AfmeldlijstInCp1252(const QString& inhoud, const QString& bestand, tlm::Cp1252Aanpassingen& aangepast) {
    if (tlm::LetterlijkInCp1252(inhoud)) return inhoud;
    // CR LF has to come first among the alternatives, or each such line end would match as two and
    // leave an empty line between them.
    static const QRegularExpression regeleinde(QStringLiteral("(\r\n|\n|\r)"));
    QString uit;
    uit.reserve(inhoud.size());
    qsizetype begin = 0;
    // Line by line, each line end kept as it stood.
    for (auto it = regeleinde.globalMatch(inhoud);; ) {
        // When no line end is left, one more round handles the text behind the last one; that
        // piece is empty if the text ends in a line break.
        const bool einde = !it.hasNext();
        const auto m = einde ? QRegularExpressionMatch() : it.next();
        const qsizetype tot = einde ? inhoud.size() : m.capturedStart();
        const QString regel = inhoud.mid(begin, tot - begin);
        if (tlm::LetterlijkInCp1252(regel)) {
            uit += regel;
        } else {
            // Splitting at commas confines the replacement to the values that need it, and joining
            // with commas afterwards keeps every value in its place.
            QStringList waarden = regel.split(u',');
            for (QString& w : waarden) {
                if (tlm::LetterlijkInCp1252(w)) continue;
                const QString nieuw = tlm::Cp1252Voorstel(w);
                // What the user knows the value by: the name of a label ("...#n#Łukasz
                // Wiśniewski   #1#..."), else the text itself without the board's mark (a
                // helper text ":Łukasz", an absent player "-Łukasz").
                const auto naam = [](const QString& v) {
                    const qsizetype n = v.indexOf(QStringLiteral("#n#"));
                    QString t = n >= 0 ? v.mid(n + 3).section(u'#', 0, 0) : v;
                    t = t.trimmed();
                    if (t.startsWith(u':') || t.startsWith(u'-')) t = t.mid(1).trimmed();
                    return t;
                };
                // If the change lies outside the name part, both names are equal and would show no
                // difference, so the whole trimmed value is noted instead.
                if (naam(w) != naam(nieuw)) aangepast.noteer(bestand, naam(w), naam(nieuw));
                else aangepast.noteer(bestand, w.trimmed(), nieuw.trimmed());
                w = nieuw;
            }
            uit += waarden.join(u',');
        }
        if (einde) break;
        uit += m.captured(1);
        begin = m.capturedEnd();
    }
    return uit;
}

// Each requested section is checked before its list is replaced. After a failure the board is
// empty, but lists from sections read earlier in the same call keep their new contents, so go by
// the return value before using `l`.
bool LeesAfmeldlijstTekst(const QString& inhoud, const QString& secties, bool adresModus, Afmeldlijst& l, QString* fout) {
    l.RE.maak(0, 0);
    // Reset even when section 4 is not requested or goes to lstHulp, so no label texts of an
    // earlier list stay behind. Index 0 is a placeholder.
    l.AfmeldLabelTabel = QStringList{QString()};
    // The file's line `regel` (from 1) and what is wrong with it.
    const auto mislukt = [&l, fout](qsizetype regel, const QString& wat) {
        l.RE.maak(0, 0);
        if (fout) *fout = (regel > 0 ? QStringLiteral("regel ") + QString::number(regel) + QStringLiteral(": ") : QString()) + wat;
        return false;
    };
    const auto teGroot = [](const QString& wat, int waarde, int hoogste) {
        return wat + u' ' + QString::number(waarde) + QStringLiteral(" is meer dan ") + QString::number(hoogste) +
               QStringLiteral(" (het bestand is beschadigd)");
    };
    // A section that holds fewer lines than its marker line counts lost some on the way.
    const auto teWeinig = [](const QString& wat, qsizetype gevonden, qsizetype genoemd) {
        return QStringLiteral("er staan ") + QString::number(gevonden) + u' ' + wat + QStringLiteral(" waar de kop ") +
               QString::number(genoemd) + QStringLiteral(" noemt (het bestand is niet compleet)");
    };
    // `secties` must end in a comma: the last piece is dropped whatever it holds, so "2,4" would
    // read section 2 alone.
    QStringList stukken = secties.split(u',');
    stukken.removeLast();  // the empty piece behind the final comma
    for (const QString& stuk : stukken) {
        const int s = AlbLeidendGetal(stuk);
        if (s == 0) continue;
        // Seven is the highest because a section needs a following marker as its end; the eighth
        // marker just closes section 7.
        if (s < 1 || s > 7) return mislukt(0, QStringLiteral("onbekende sectie ") + stuk);
        const QString marker = QLatin1String(kAlbMarkers[static_cast<size_t>(s - 1)]);
        const QString volgende = QLatin1String(kAlbMarkers[static_cast<size_t>(s)]);
        const qsizetype a = inhoud.indexOf(marker);
        // The next marker must be present even if its section was not asked for. A file cut off
        // before "---Einde---" therefore still yields sections 2 and 4, but not 7.
        const qsizetype b = a < 0 ? -1 : inhoud.indexOf(volgende, a);
        if (a < 0) return mislukt(0, marker + QStringLiteral(" ontbreekt"));
        if (b < 0) return mislukt(0, volgende + QStringLiteral(" ontbreekt"));
        // The line of the file on which the section's marker stands (LF alone ends a line too).
        const qsizetype kopRegel = inhoud.left(a).count(u'\n') + 1;
        const QStringList alle = tlm::SplitsRegels(inhoud.mid(a, b - a));
        // value() gives an empty text for a missing field, so a marker line without counts reads
        // as 0 where AlbLeidendGetal is used and as an error in section 4.
        const QStringList kop = alle.value(0).split(u',');
        // The section's lines with their line numbers in the file. An empty line holds no value
        // and is passed over: the lines behind it belong to the section all the same.
        QList<QStringList> regels;
        QList<qsizetype> regelNrs;
        for (qsizetype i = 1; i < alle.size(); ++i) {
            if (alle[i].trimmed().isEmpty()) continue;
            regels << alle[i].split(u',');
            // alle[0] is the marker line itself, so alle[i] stands i lines below it. Skipped empty
            // lines still count, which keeps the reported number equal to what a text editor
            // shows.
            regelNrs << kopRegel + i;
        }
        const auto fouteRegel = [&](qsizetype i, const QString& wat) { return mislukt(regelNrs.value(i, kopRegel), wat); };
        // Entry numbers that count up from `eerste` line by line: a line that names another
        // number than its place says is a line lost (or one too many) before it.
        const auto volgnummers = [&](int eerste, const QString& wat) -> qsizetype {
            for (qsizetype i = 0; i < regels.size(); ++i) {
                bool ok = false;
                const int n = regels[i].value(0).trimmed().toInt(&ok);
                if (!ok || n != eerste + i) {
                    fouteRegel(i, wat + u' ' + regels[i].value(0) + QStringLiteral(" staat waar nummer ") +
                                      QString::number(eerste + i) + QStringLiteral(" hoort (het bestand is beschadigd)"));
                    return i;
                }
            }
            return -1;
        };
        switch (s) {
        case 2: {
            const int R = AlbLeidendGetal(kop.value(1)), C = AlbLeidendGetal(kop.value(2));
            if (R < 0) return mislukt(kopRegel, QStringLiteral("het aantal regels is negatief"));
            // Must come before maak(), which would otherwise size the table from an unchecked
            // count.
            if (R > kMaxAfmRegels) return mislukt(kopRegel, teGroot(QStringLiteral("het aantal regels"), R, kMaxAfmRegels));
            if (C > 7) return mislukt(kopRegel, teGroot(QStringLiteral("het aantal kolommen"), C, 7));
            // Seven columns whatever C says, since the loop below fills all seven; a smaller C is
            // accepted.
            l.RE.maak(R, 7);
            for (qsizetype i = 0; i < regels.size(); ++i) {
                const QStringList& v = regels[i];
                if (v.size() < 7) return fouteRegel(i, QStringLiteral("minder dan 7 waarden"));
                // The row's place comes from its seventh value, not from its position in the file,
                // so rows may stand in another order.
                const int r = AlbLeidendGetal(v[6]);
                if (r < 0 || r > R) return fouteRegel(i, QStringLiteral("regelnummer ") + v[6] + QStringLiteral(" ligt buiten het bord"));
                for (int c = 1; c <= 7; ++c) l.RE(r, c) = v[c - 1];
            }
            // One line per board row, rows 1 to R.
            if (regels.size() != R)
                return mislukt(kopRegel, teWeinig(QStringLiteral("regels van het bord"), regels.size(), R));
            break;
        }
        case 3:
            // Groups count from 0, so the highest number 999 allows 1000 lines. This marker line
            // carries no count to compare with, so the limit applies to the lines found.
            if (regels.size() > kMaxAfmGroepen + 1)
                return fouteRegel(kMaxAfmGroepen + 1, teGroot(QStringLiteral("het aantal ledengroepen"), static_cast<int>(regels.size()), kMaxAfmGroepen + 1));
            if (volgnummers(0, QStringLiteral("ledengroep nummer")) >= 0) return false;
            l.lstB.clear();
            for (const QStringList& v : regels) l.lstB << v.value(1);
            break;
        case 4: {
            bool ok = false;
            // The last zero-based index, as the writer puts it: 27 stands for 28 names and -1 for
            // none. A strict toInt() is used so that unreadable text is refused and not taken as
            // 0.
            const int laatste = kop.value(2).trimmed().toInt(&ok);
            if (regels.size() > kMaxAfmLabels)
                return fouteRegel(kMaxAfmLabels, teGroot(QStringLiteral("het aantal namen"), static_cast<int>(regels.size()), kMaxAfmLabels));
            if (!ok || laatste < -1) return mislukt(kopRegel, QStringLiteral("het aantal namen is geen getal"));
            if (laatste + 1 > kMaxAfmLabels) return mislukt(kopRegel, teGroot(QStringLiteral("het aantal namen"), laatste + 1, kMaxAfmLabels));
            // Entry k belongs to name label k: a name lost from the middle would put every
            // player behind it on the board in the place of another.
            if (volgnummers(1, QStringLiteral("naamnummer")) >= 0) return false;
            if (regels.size() != laatste + 1)
                return mislukt(kopRegel, teWeinig(QStringLiteral("namen"), regels.size(), laatste + 1));
            // Address mode keeps the full texts in lstHulp, where label k is at k - 1. The other
            // mode leaves lstHulp untouched and fills AfmeldLabelTabel, where label k is at k.
            if (adresModus) {
                l.lstHulp.clear();
                for (const QStringList& v : regels) l.lstHulp << v.value(1);
                break;
            }
            l.AfmeldLabelTabel = QStringList();
            // One slot per name plus the placeholder at index 0: with laatste = 27 that makes 29
            // entries.
            for (int i = 0; i < laatste + 2; ++i) l.AfmeldLabelTabel << QString();
            for (qsizetype i = 0; i < regels.size(); ++i) {
                const QString tekst = regels[i].value(1);
                const qsizetype m = tekst.indexOf(QStringLiteral("#n#"));
                // Keeps everything behind "#n#", including later fields such as "#2#100002". A
                // text without the marker leaves its label empty, so the labels after it keep
                // their numbers.
                l.AfmeldLabelTabel[i + 1] = m >= 0 ? tekst.mid(m + 3) : QString();
            }
            break;
        }
        case 5: {
            const int L = AlbLeidendGetal(kop.value(2));
            if (L < 0) return mislukt(kopRegel, QStringLiteral("het aantal lijnen is negatief"));
            if (L > kMaxAfmLijnen) return mislukt(kopRegel, teGroot(QStringLiteral("het aantal lijnen"), L, kMaxAfmLijnen));
            // Runs before the sequence check so that a number beyond L is reported as outside the
            // lines and not as out of order.
            for (qsizetype i = 0; i < regels.size(); ++i) {
                const int j = AlbLeidendGetal(regels[i].value(0));
                if (j < 0 || j > L) return fouteRegel(i, QStringLiteral("lijnnummer ") + regels[i].value(0) + QStringLiteral(" ligt buiten de lijnen"));
            }
            if (volgnummers(1, QStringLiteral("lijnnummer")) >= 0) return false;
            if (regels.size() != L) return mislukt(kopRegel, teWeinig(QStringLiteral("lijnen"), regels.size(), L));
            // Starts with the placeholder for index 0, so that entry 1 is the first line, as the
            // writer expects.
            QStringList spelers{QString()};
            for (const QStringList& v : regels) spelers << v.value(1);
            l.RondeLijnSpelers = spelers;
            break;
        }
        case 6: {
            const int G = AlbLeidendGetal(kop.value(1)), H = AlbLeidendGetal(kop.value(2));
            if (G < 0 || H < 0) return mislukt(kopRegel, QStringLiteral("een negatief aantal ledengroepen"));
            if (G > kMaxAfmGroepen) return mislukt(kopRegel, teGroot(QStringLiteral("het aantal ledengroepen"), G, kMaxAfmGroepen));
            // H is checked but not used further: the table gets three columns in any case.
            if (H > 3) return mislukt(kopRegel, teGroot(QStringLiteral("het aantal kolommen"), H, 3));
            for (qsizetype i = 0; i < regels.size(); ++i) {
                const int j = AlbLeidendGetal(regels[i].value(0));
                if (j < 0 || j > G) return fouteRegel(i, QStringLiteral("groepnummer ") + regels[i].value(0) + QStringLiteral(" ligt buiten de groepen"));
            }
            if (volgnummers(0, QStringLiteral("groepnummer")) >= 0) return false;
            // G is the highest group number, so with group 0 included there must be G + 1 lines.
            if (regels.size() != G + 1) return mislukt(kopRegel, teWeinig(QStringLiteral("ledengroepen"), regels.size(), G + 1));
            l.LBdim.maak(G, 3);
            for (qsizetype j = 0; j < regels.size(); ++j) {
                const QStringList& v = regels[j];
                l.LBdim(static_cast<int>(j), 1) = v.value(1);
                // Columns 2 and 3 are stored as plain numbers: "05" becomes "5" and an empty value
                // "0". A list read and written again can therefore differ from its source here.
                l.LBdim(static_cast<int>(j), 2) = QString::number(AlbLeidendGetal(v.value(2)));
                l.LBdim(static_cast<int>(j), 3) = QString::number(AlbLeidendGetal(v.value(3)));
            }
            break;
        }
        case 7:
            // One line: the two colour orders.
            if (regels.size() != 1)
                return mislukt(kopRegel, regels.isEmpty() ? QStringLiteral("de kleurvolgorden ontbreken (het bestand is niet compleet)")
                                                          : QStringLiteral("er staat meer dan een regel met kleurvolgorden"));
            l.KleurVolgordeLijnen = regels[0].value(0);
            l.KleurVolgordeGroepen = regels[0].value(1);
            break;
        // Section 1 ends up here: it has no values to store, and its marker and the next one have
        // already been found above.
        default: break;
        }
    }
    return true;
}

}  // namespace afmelding
