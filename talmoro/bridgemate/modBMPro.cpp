/*
 * Builds the command line for the scoring-terminal software, checks the pair table and starts the
 * program on the session's TLM00.bws. A start runs in a fixed order: program check, template copy
 * (new start only), deals, tables, process. SessieBWSpad supplies the path both for the "/f:"
 * argument and for the window title that AlOpen looks for, so the two must keep the same spelling.
 * ControleerParen is separate from StartBMPro, which does not check the pairs itself; a caller has
 * to do that first.
 */
#include "modBMPro.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Namen.h"
#include "Processen.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "modMaakBWS.h"

#include <QRegularExpression>

namespace talmoro::modBMPro {

QString SessieBWSpad(const QString& zittingMap) { return zittingMap + u'/' + modMaakBWS::kTLM00; }

// With n = 3 on a new start the list is "/f:[...]", "/s", "/r", "/h:[1,2,3]", "/t2"; n = 0 gives
// "/h:[]". Continuing leaves out "/s", which moves the later arguments up one place.
QStringList Argumenten(const QString& bwsPad, bool nieuweStart, int n) {
    QStringList a{QStringLiteral("/f:[") + bwsPad + u']'};
    if (nieuweStart) a << QStringLiteral("/s");
    a << QStringLiteral("/r");
    QStringList nummers;
    for (int i = 1; i <= n; ++i) nummers << QString::number(i);
    a << QStringLiteral("/h:[") + nummers.join(u',') + u']';
    a << QStringLiteral("/t2");
    return a;
}

int LijnenMetParen(const Staat& st) {
    int n = 0;
    // Column 3 is read as text; an empty or non-numeric cell converts to 0 and is not counted.
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l)
        if (st.LijnTabel.waarde(l, 3).trimmed().toInt() > 0) ++n;
    return n;
}

bool AlOpen(const platform::VensterZoeker& v, const QString& bwsPad) { return v.vind(kBCSvenstertitel + bwsPad); }

bool VerslagZichtbaar(const platform::VensterZoeker& v) { return v.vind(QStringLiteral("Verslag")); }

bool TerminalSpeler(const QString& kant) {
    static const QRegularExpression sleutel(QStringLiteral("^\\d{6}$"));
    if (sleutel.match(kant).hasMatch()) return true;
    // A guest typed in by name: no member key, so the terminals get no number for him, as
    // for every player without one. A text without a letter is no name (230, 0, a short key).
    for (const QChar c : kant)
        if (c.isLetter()) return true;
    return false;
}

QStringList OnbekendeParen(const Staat& st) {
    QStringList fout;
    const auto& P = st.PaarTabel;
    for (int l = 0; l <= P.bovenRij(); ++l)
        for (int p = 0; p <= P.bovenKolom(); ++p) {
            const QString c = P(l, p);
            if (tlm::IsGeenPaar(c)) continue;
            const auto [een, twee] = tlm::SplitsPaarNaam(c);
            // The hyphen test comes on top of the two sides, so a text without a pair hyphen is
            // reported even if it contains a name.
            if (tlm::HeeftPaarStreep(c) && TerminalSpeler(een) && TerminalSpeler(twee)) continue;
            fout << QStringLiteral("Lijn ") + QChar(64 + l) + QStringLiteral(", paar ") + QString::number(p) +
                        QStringLiteral(": ") + c;
        }
    return fout;
}

bool ControleerParen(Staat& st) {
    const QStringList fout = OnbekendeParen(st);
    if (fout.isEmpty()) return true;
    st.meldingen().waarschuwing(QStringLiteral("De volgende paren zijn niet bekend in TLM, u moet dit eerst in orde maken "
                                               "anders kunt u niet verder!\r\n\r\n") +
                                fout.join(QStringLiteral("\r\n")) +
                                QStringLiteral("\r\n\r\nGeef elke speler zijn lid uit het ledenbestand met 'Deze zitting "
                                               "indelen' (stap 3); een gast mag er met zijn naam in staan."));
    return false;
}

bool StartBMPro(Staat& st, const QString& zittingMap, bool continueren, const std::function<void()>& spelverdeling) {
    if (st.BCSexe.isEmpty() || !tlm::BestaatBestand(st.BCSexe)) {
        st.meldingen().waarschuwing(QStringLiteral("U moet eerst het programma 'BMPro.exe' kiezen."));
        return false;
    }
    // Continuing skips the copy, because a fresh template would replace the database holding the
    // received results. The program check above comes first so that a missing program leaves no
    // new database behind.
    if (QString fout; !continueren && !modMaakBWS::KopieerSjabloon(st, zittingMap, &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("Het sjabloon '") + modMaakBWS::kTLM00 +
                                    QStringLiteral("' kon niet naar de zitting worden gekopieerd.") +
                                    (fout.isEmpty() ? QString() : QStringLiteral("\r\n") + fout));
        return false;
    }
    if (st.SpelverdNaarBM == 1 && spelverdeling) spelverdeling();
    // Runs for both kinds of start, and before the process, so the program finds filled tables
    // when it opens the database.
    if (!modMaakBWS::VulBWStabellen(st, zittingMap, continueren)) return false;
    const auto r = st.omgeving.processen.start(
        tlm::ZoekPad(st.BCSexe), Argumenten(SessieBWSpad(zittingMap), !continueren, LijnenMetParen(st)), false, false);
    if (!r.gestart) {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het opstarten van 'BMpro.exe'."));
        return false;
    }
    return true;
}

}  // namespace talmoro::modBMPro
