/*
 * Keeps a board as a concept: a text file with the board's rows and the helper list in two marked
 * sections. BewaarConcept builds the file name and writes the file; LeesConcept checks such a file
 * and fills BordTabel and LabelTekstTabel from it. LabelnrsNaarRE_vanuitClient turns stored label
 * numbers into those of the present labels, which needs both tables from the same concept. Writer
 * and reader share the markers, the field order and the counts in the marker lines, so a change to
 * one needs the same change in the other.
 */
#include "modConcept.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"

#include "AfmeldlijstBestand.h"

#include <QDir>
#include <QHash>

namespace seatora {

namespace modAlgemeen {

// With competition Voorjaar, round 2 and round session 3 the name is "Concept van Voorjaar
// Ronde-2" when RondeIndeling is "1", else "Concept van Voorjaar Zitting-3 (Ronde-2)".
QString ConceptBasisNaam(const Staat& st) {
    if (st.IsCompetitie != 1) return QStringLiteral("Concept van ") + st.ActueleZitting;
    if (st.RondeIndeling == u"1")
        return QStringLiteral("Concept van ") + st.ActueleCompetitie + QStringLiteral(" Ronde-") +
               QString::number(st.ActueleRonde);
    return QStringLiteral("Concept van ") + st.ActueleCompetitie + QStringLiteral(" Zitting-") +
           QString::number(st.ActueleRondeZitting) + QStringLiteral(" (Ronde-") + QString::number(st.ActueleRonde) +
           u')';
}

// Gives the file name without its folder, or an empty text after a warning when nothing was saved.
// The cleaned name goes to disk, the uncleaned one into the first line.
QString BewaarConcept(Staat& st) {
    const QString basis = ConceptBasisNaam(st);
    const QString schoon = SchoneBestandsnaam(basis);
    QString naam;
    // Takes the first free number, so gaps are filled: with _00 and _02 present the next is _01.
    // The number says nothing about age.
    for (int i = 0; i <= 99; ++i) {
        const QString kandidaat = schoon + u'_' + tlm::MetNullen(i, 2) + QStringLiteral(".txt");
        if (!tlm::BestaatIets(tlm::PadIn(st.ConceptenMap, kandidaat))) {
            naam = kandidaat;
            break;
        }
    }
    if (naam.isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("Er zijn al 100 concepten van deze zitting bewaard.") +
                                    QStringLiteral("\r\nVerwijder eerst oude concepten uit ") + st.ConceptenMap);
        return QString();
    }
    const int N = st.BordTabel.N(), K = 7;
    QStringList regels;
    regels << QStringLiteral("---RE---^") + QString::number(N) + u'^' + QString::number(K) + u'^' + basis + u'^';
    for (int r = 1; r <= N; ++r) {
        QString regel;
        // Each cell ends with ^, the last too, so a row splits into eight parts. Column 7 must
        // hold the row's number by now, because LeesConcept places rows by it.
        for (int c = 1; c <= K; ++c) regel += st.BordTabel(r, c) + u'^';
        regels << regel;
    }
    // The marker line carries the last index, not the count: three names give 2 and an empty list
    // gives -1, which LeesConcept accepts.
    regels << QStringLiteral("---lstHulp---^1^") + QString::number(st.lstHulp.size() - 1) + u'^';
    for (int i = 0; i < st.lstHulp.size(); ++i) regels << QString::number(i + 1) + u'^' + st.lstHulp[i] + u'^';
    regels << QStringLiteral("---Einde---^");
    QString fout;
    if (!tlm::SchrijfRegelsAtomair(tlm::PadIn(st.ConceptenMap, naam), regels, &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("Het concept kon niet bewaard worden: ") + fout);
        return QString();
    }
    st.meldingen().informatie(QStringLiteral("De huidige indeling is bewaard onder de naam: \r\n\r\n") + naam);
    return naam;
}

// `secties` is a comma list: 1 for the board, 2 for the label texts; other values are passed over.
// On failure FoutVlag is 1, a message is shown and both tables keep what they had.
bool LeesConcept(Staat& st, const QString& secties) {
    st.FoutVlag = 0;
    // What a board can hold, as an absence list: a count beyond it is a damaged file, not a
    // reason to reserve memory.
    const int maxRegels = afmelding::kMaxAfmRegels, maxLabels = afmelding::kMaxAfmLabels;
    QString reden;
    qsizetype foutRegel = 0;
    const auto mislukt = [&](qsizetype regel, const QString& wat) {
        foutRegel = regel;
        reden = wat;
        return false;
    };
    const auto teGroot = [](const QString& wat, qint64 waarde, int hoogste) {
        return wat + u' ' + QString::number(waarde) + QStringLiteral(" is meer dan ") + QString::number(hoogste) +
               QStringLiteral(" (het bestand is beschadigd)");
    };
    // Read aside: the board and the label texts change only when the whole file was read.
    afmelding::BordTabelT bord;
    std::vector<QString> labels{QString()};
    bool bordGelezen = false, labelsGelezen = false;
    const auto lees = [&]() -> bool {
        const auto inhoud = tlm::LeesTekstBestand(st.ConceptBestandNaam);
        if (!inhoud) return mislukt(0, QStringLiteral("het bestand kan niet worden gelezen"));
        // The section from its marker to the next one, and the file's line of its marker.
        const auto sectie = [&](const QString& van, const QString& tot, QStringList& regels, qsizetype& kop) {
            const qsizetype a = inhoud->indexOf(van);
            if (a < 0) return mislukt(0, van + QStringLiteral(" ontbreekt"));
            const qsizetype b = inhoud->indexOf(tot, a);
            if (b < 0) return mislukt(0, tot + QStringLiteral(" ontbreekt"));
            kop = inhoud->left(a).count(u'\n') + 1;
            regels = tlm::SplitsRegels(inhoud->mid(a, b - a));
            if (regels.isEmpty()) return mislukt(kop, van + QStringLiteral(" is leeg"));
            return true;
        };
        // 64 bits wide, so a count like 3000000000 is still a number and is refused as too large.
        // An absent field arrives as an empty text and fails as no number.
        const auto getal = [](const QString& t, bool& ok) { return t.trimmed().toLongLong(&ok); };
        for (const QString& s : secties.split(u',', Qt::SkipEmptyParts)) {
            QStringList regels;
            qsizetype kop = 0;
            bool ok = false;
            if (s.trimmed() == u"1") {
                // The board ends where the list marker begins, so that marker must be there even
                // when only section 1 is asked for.
                if (!sectie(QStringLiteral("---RE---"), QStringLiteral("---lstHulp---"), regels, kop)) return false;
                const QStringList velden = regels.first().split(u'^');
                const qint64 N = getal(velden.value(1), ok);
                if (!ok) return mislukt(kop, QStringLiteral("het aantal regels is geen getal"));
                if (N < 0) return mislukt(kop, QStringLiteral("het aantal regels is negatief"));
                if (N > maxRegels) return mislukt(kop, teGroot(QStringLiteral("het aantal regels"), N, maxRegels));
                const qint64 K = getal(velden.value(2), ok);
                if (ok && K > 7) return mislukt(kop, teGroot(QStringLiteral("het aantal kolommen"), K, 7));
                bord.maak(static_cast<int>(N));
                // Every row of the board once: a row fewer is a file cut short or damaged.
                std::vector<bool> gezien(static_cast<size_t>(N) + 1, false);
                qint64 rijen = 0;
                for (qsizetype i = 1; i < regels.size(); ++i) {
                    if (regels[i].isEmpty()) continue;  // a blank line is no row; the count says what is missing
                    const QStringList v = regels[i].split(u'^');
                    if (v.size() < 7) return mislukt(kop + i, QStringLiteral("minder dan 7 waarden"));
                    // The seventh field decides where a row goes, not its place in the file:
                    // a^b^c^d^e^f^3^ fills row 3 even as the first row.
                    const qint64 r = getal(v[6], ok);
                    if (!ok || r < 1 || r > N)
                        return mislukt(kop + i, QStringLiteral("regelnummer ") + v[6] + QStringLiteral(" ligt buiten het bord"));
                    if (gezien[static_cast<size_t>(r)])
                        return mislukt(kop + i, QStringLiteral("regelnummer ") + v[6] + QStringLiteral(" staat er twee keer in"));
                    gezien[static_cast<size_t>(r)] = true;
                    ++rijen;
                    for (int c = 1; c <= 7; ++c) bord(static_cast<int>(r), c) = v[c - 1];
                }
                // Numbers outside 1 to N and repeats were refused above, so an equal count proves
                // that every row is there.
                if (rijen != N)
                    return mislukt(kop, QStringLiteral("het bord heeft %1 regels, het bestand houdt er %2").arg(N).arg(rijen));
                bordGelezen = true;
            } else if (s.trimmed() == u"2") {
                if (!sectie(QStringLiteral("---lstHulp---"), QStringLiteral("---Einde---"), regels, kop)) return false;
                const qint64 laatste = getal(regels.first().split(u'^').value(2), ok);
                if (!ok || laatste < -1) return mislukt(kop, QStringLiteral("het aantal namen is geen getal"));
                if (laatste + 1 > maxLabels) return mislukt(kop, teGroot(QStringLiteral("het aantal namen"), laatste + 1, maxLabels));
                // Slot 0 plus laatste + 1 names: a marker value of 2 means three names in four
                // slots, as BewaarConcept numbers the names from 1.
                labels.assign(static_cast<size_t>(laatste) + 2, QString());
                qint64 namen = 0;
                for (qsizetype i = 1; i < regels.size(); ++i) {
                    if (regels[i].isEmpty()) continue;  // a blank line is no row; the count says what is missing
                    const QStringList v = regels[i].split(u'^');
                    const qint64 n = getal(v.value(0), ok);
                    if (!ok || n < 0 || n >= static_cast<qint64>(labels.size()))
                        return mislukt(kop + i, QStringLiteral("naamnummer ") + v.value(0) + QStringLiteral(" ligt buiten de lijst"));
                    const QString tekst = v.value(1);
                    // Drops everything up to and including #n#: "12#n#Tekst" gives "Tekst".
                    const qsizetype m = tekst.indexOf(QStringLiteral("#n#"));
                    labels[static_cast<size_t>(n)] = m >= 0 ? tekst.mid(m + 3) : tekst;
                    ++namen;
                }
                // As many names as the section announces: a name fewer is a file cut short.
                if (namen != laatste + 1)
                    return mislukt(kop, QStringLiteral("de lijst heeft %1 namen, het bestand houdt er %2").arg(laatste + 1).arg(namen));
                labelsGelezen = true;
            }
        }
        return true;
    };
    if (!lees()) {
        QString plaats = QStringLiteral("'") + QDir::toNativeSeparators(st.ConceptBestandNaam) + QStringLiteral("'");
        if (foutRegel > 0) plaats += QStringLiteral(", regel ") + QString::number(foutRegel);
        // A refusal: nothing of the concept is taken.
        st.meldingen().waarschuwing(QStringLiteral("Er is een fout opgetreden bij het lezen van het Concept-bestand.\r\n\r\n") +
                                  plaats + QStringLiteral(": ") + reden + QStringLiteral("\r\n\r\n") +
                                  QStringLiteral("Waarschijnlijk is het een oude indeling. Verwijder het bestand en maak een nieuw."));
        st.FoutVlag = 1;
        return false;
    }
    // A section that was not asked for leaves its table alone; without the flag the empty local
    // board would wipe the present one.
    if (bordGelezen) st.BordTabel = std::move(bord);
    if (labelsGelezen) st.LabelTekstTabel = std::move(labels);
    return true;
}

}  // namespace modAlgemeen

namespace modBord {

// Goes from stored number to name to present number: lbl5 looks up text 5 of LabelTekstTabel, and
// if label 2 now bears that name the cell becomes lbl2. When no present label has it, the cell
// keeps the bare name.
void LabelnrsNaarRE_vanuitClient(Staat& st) {
    QHash<QString, int> perNaam;
    // Counts down because insert replaces an earlier value: a name on labels 7 and 2 ends at 2,
    // the lowest.
    for (int n = static_cast<int>(st.lblN.size()) - 1; n >= 1; --n) {
        const QString& t = st.lblN[static_cast<size_t>(n)].tekst;
        const int h = t.indexOf(u'#');
        perNaam.insert((h >= 0 ? t.left(h) : t).trimmed().toLower(), n);
    }
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        for (int c : {2, 3, 5, 6}) {
            QString& cel = st.BordTabel(r, c);
            const int n = modAlgemeen::LabelNummer(cel);
            if (n <= 0) continue;
            const QString naam = n < static_cast<int>(st.LabelTekstTabel.size())
                                     ? st.LabelTekstTabel[static_cast<size_t>(n)].left(30).trimmed()
                                     : QString();
            cel = naam;
            const auto it = perNaam.constFind(naam.toLower());
            if (it != perNaam.constEnd()) cel = QStringLiteral("lbl") + QString::number(*it);
        }
        QString& c1 = st.BordTabel(r, 1);
        // 65 is the letter A, so a text that starts with a digit, such as 3 (code 51), becomes ti
        // and sets the flag, which is not cleared here.
        if (!c1.isEmpty() && c1[0].unicode() < 65) {
            c1 = QStringLiteral("ti");
            st.TopIntegraalLijst = 1;
        }
        st.BordTabel(r, 4) = c1.isEmpty() ? QString() : QStringLiteral("+");
        // Gives each row its own number again, by which LeesConcept places the rows of a saved
        // board.
        st.BordTabel(r, 7) = QString::number(r);
    }
}

}  // namespace modBord
}  // namespace seatora
