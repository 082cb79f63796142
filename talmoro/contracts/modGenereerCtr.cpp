/*
 * Fills a session's contracts file with random contracts. The file is read as raw bytes for the
 * copy and as text for the records; each record is split into 13 fields, five are overwritten with
 * one draw, and the result is written only after every record has passed. One generator goes by
 * reference through all the draws, so a fixed seed repeats the series.
 */
#include "modGenereerCtr.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modContrIngave.h"

#include <QDir>
#include <QFile>

namespace modGenereerCtr {

namespace {

// Draws a position, so a repeated character weighs more: "-++" gives a plus two times in three.
// `uit` must not be empty, as the upper bound would then be -1.
QChar Trek(std::mt19937& toeval, const QString& uit) {
    std::uniform_int_distribution<qsizetype> d(0, uit.size() - 1);
    return uit.at(d(toeval));
}

}  // namespace

QStringList TrekContract(std::mt19937& toeval) {
    const QString leider = Trek(toeval, QStringLiteral("NOZW"));
    const QString niveau = Trek(toeval, QStringLiteral("1234567"));
    const QString kleur = Trek(toeval, QStringLiteral("NSHRK"));
    const QChar basis = Trek(toeval, QStringLiteral("C123"));
    const QChar teken = Trek(toeval, QStringLiteral("-++"));
    const QString dbl = QString(Trek(toeval, QStringLiteral("      x    "))).trimmed();
    QString res = basis == u'C' ? QStringLiteral("C") : QString(teken) + basis;
    // Level n needs 6 + n of the 13 tricks, leaving 7 - n overtricks at most: at level 5 that is
    // 11 + 2, so +3 becomes +2.
    if (niveau == u"5" && res == u"+3") res = QStringLiteral("+2");
    if (niveau == u"6" && (res == u"+2" || res == u"+3")) res = QStringLiteral("+1");
    if (niveau == u"7" && res.startsWith(u'+')) res = QStringLiteral("C");
    return {leider, niveau, kleur, dbl, res};
}

QStringList TrekTestContracten(const QStringList& regels, std::mt19937& toeval, QString* fout) {
    QStringList uit;
    for (int i = 0; i < regels.size(); ++i) {
        QStringList items = modContrIngave::ItemsVanRegel(regels[i]);
        if (items.size() != 13) {
            if (fout) *fout = QStringLiteral("regel %1").arg(i + 1);
            return {};
        }
        const QStringList c = TrekContract(toeval);
        // Counted from 0, items 7 to 11 are the contract; 0 to 6 and the lead at 12 go back as
        // read.
        for (int f = 0; f < 5; ++f) items[7 + f] = c[f];
        tlm::WriteRegel w;
        for (const QString& s : items) w.tekst(s);
        uit << w.regel();
    }
    return uit;
}

bool GenereerTestContracten(talmoro::Staat& st, const QString& sessieMap, std::mt19937& toeval) {
    const auto mislukt = [&] {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het genereren van de test-contracten."));
        return false;
    };
    const QString pad = tlm::PadIn(sessieMap, QStringLiteral("HandCtr.txt"));
    // The copy kept aside is the whole file or none: a file that does not read to its end is
    // not copied over an earlier copy.
    const auto oud = pad.isEmpty() ? std::nullopt : tlm::LeesBestand(pad);
    if (!oud) return mislukt();
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (!inhoud) return mislukt();
    // Trailing empty lines are dropped, as they would otherwise be taken for records.
    QStringList regels = tlm::SplitsRegels(*inhoud);
    while (!regels.isEmpty() && regels.last().isEmpty()) regels.removeLast();
    // A file without records gets none: that is no filling, and is not said as one.
    if (regels.isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("Er zijn geen willekeurige contracten gemaakt: het contractenbestand '") +
                                    QDir::toNativeSeparators(pad) +
                                    QStringLiteral("' heeft geen contractregels om te vullen."));
        return false;
    }
    if (!tlm::SchrijfAtomair(tlm::PadIn(sessieMap, QStringLiteral("HandCtr-oud.txt")), *oud)) return mislukt();
    const QStringList nieuw = TrekTestContracten(regels, toeval, nullptr);
    // `regels` has records here, so an empty result means a damaged one; HandCtr.txt is still
    // untouched.
    if (nieuw.isEmpty() && !regels.isEmpty()) return mislukt();
    if (!tlm::SchrijfRegelsAtomair(pad, nieuw)) return mislukt();
    return true;
}

}  // namespace modGenereerCtr
