#include "modZitDefaults.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Contractenbestand.h"
#include "Getallen.h"
#include "Namen.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekst.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace modZitDefaults {
namespace {

const QString kStilzit = QStringLiteral("-- Stilzit --");
const QString kNaamOntbreekt = QStringLiteral("(naam ontbreekt)");

// The name of the player whose key is the (lenient, rounded) number v; "" for a key
// that no member has.
QString NaamBijSleutel(const talmoro::Staat& st, double v) {
    const auto k = tlm::NaarInt32(v);
    return k ? st.SpelerNamen[*k] : QString();
}

// One side of a pair of an imported session: a number becomes that player's name,
// anything else stays as it stands.
QString ZijdeNaarNaam(const talmoro::Staat& st, const QString& zijde) {
    bool getal = false;
    const double v = QLocale::c().toDouble(zijde, &getal);
    if (!getal) return zijde;
    if (v == 0) return QString();
    const QString naam = NaamBijSleutel(st, v);
    return naam.isEmpty() ? kNaamOntbreekt : naam;
}


// The line numbers of the contracts file's records that hold a contract.
std::vector<bool> LijnenMetContracten(const talmoro::Staat& st, int lijnen) {
    std::vector<bool> met(static_cast<size_t>(lijnen + 1), false);
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(st.ContractenBestand));
    if (!inhoud) return met;
    for (const QString& regel : tlm::SplitsRegels(*inhoud)) {
        if (!tlm::HeeftContract(regel)) continue;
        tlm::ItemLezer lezer(regel);
        const auto items = lezer.volgende(2);
        if (!items) continue;
        const int l = tlm::GeheelDeel(tlm::Val(items->at(1)));
        if (l >= 1 && l <= lijnen) met[static_cast<size_t>(l)] = true;
    }
    return met;
}

}  // namespace

QString ParenReeksen(QChar letter, const std::vector<int>& paren, int cijfers) {
    QStringList delen;
    const auto naam = [letter, cijfers](int p) { return letter + tlm::MetNullen(p, cijfers); };
    for (size_t i = 0; i < paren.size();) {
        size_t j = i;
        while (j + 1 < paren.size() && paren[j + 1] == paren[j] + 1) ++j;
        delen << (j == i ? naam(paren[i]) : naam(paren[i]) + QStringLiteral(" t/m ") + naam(paren[j]));
        i = j + 1;
    }
    return delen.join(QStringLiteral(", "));
}

QString OntbrekendeParen(const talmoro::Staat& st) {
    const int lijnen = std::max(st.LijnTabel.bovenRij(), 0);
    QStringList delen;
    std::vector<int> zonderParen;  // lines without pairs in the line table
    for (int i = 1; i <= lijnen; ++i) {
        const QChar letter(static_cast<char16_t>(64 + i));
        // A combination table seats the pairs of other lines: it has none of its own.
        if (st.LijnTabel.waarde(i, 7) == u"1" || !st.CombiTafelLijnen.value(i).isEmpty()) continue;
        const int n = tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(i, 3)));
        if (n <= 0) {
            zonderParen.push_back(i);
            continue;
        }
        // The line's absent pair (column 15) seats no pair: a file without its line (a
        // session imported from a terminal database lists only the pairs that played) is whole.
        const int afwezig = tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(i, 15)));
        std::vector<int> weg;
        for (int p = 1; p <= n; ++p)
            if (p != afwezig && st.PaarTabel.waarde(i, p).trimmed().isEmpty()) weg.push_back(p);
        if (weg.empty()) continue;
        delen << QString(letter) + QStringLiteral(" (") +
                     (static_cast<int>(weg.size()) == n ? QStringLiteral("alle %1 paren").arg(n) : ParenReeksen(letter, weg, 2)) +
                     u')';
    }
    if (!zonderParen.empty()) {
        const std::vector<bool> metContracten = LijnenMetContracten(st, lijnen);
        for (const int i : zonderParen) {
            if (!metContracten[static_cast<size_t>(i)]) continue;
            bool paar = false;
            for (int p = 1; p <= st.PaarTabel.bovenKolom() && !paar; ++p) paar = !st.PaarTabel.waarde(i, p).trimmed().isEmpty();
            if (!paar) delen << QChar(static_cast<char16_t>(64 + i)) + QStringLiteral(" (contracten, maar geen paren)");
        }
        // In line order.
        std::sort(delen.begin(), delen.end());
    }
    if (delen.isEmpty()) return QString();
    if (delen.size() == 1) return QStringLiteral("lijn ") + delen.front();
    const QString laatste = delen.takeLast();
    return QStringLiteral("de lijnen ") + delen.join(QStringLiteral(", ")) + QStringLiteral(" en ") + laatste;
}

QString ParenBestandNaam(const talmoro::Staat& st) {
    return QDir::toNativeSeparators(tlm::ZoekPad(st.optKiesComp ? st.RondeSpelersBestand : st.SpelersBestand));
}

QString OntbrekendeParenFout(const talmoro::Staat& st) {
    const QString ontbreekt = OntbrekendeParen(st);
    if (ontbreekt.isEmpty()) return QString();
    return QStringLiteral("Het parenbestand van deze zitting mist de paren van ") + ontbreekt + QStringLiteral(":\n") +
           ParenBestandNaam(st) + QStringLiteral("\n\nDeel de zitting opnieuw in of zet een backup terug.");
}

QStringList PaarItems(const QString& inhoud) { return tlm::PaarItems(inhoud); }

QString AfgebrokenPaarregel(const QString& inhoud) {
    if (inhoud.isEmpty() || inhoud.endsWith(u'\n') || inhoud.endsWith(u'\r')) return QString();
    static const QRegularExpression regeleinde(QStringLiteral("\r\n|\r|\n"));
    const QStringList regels = inhoud.split(regeleinde);
    // The pair of a line: after the pair code and its blank, without a comment.
    const auto paar = [](QString t) {
        if (const qsizetype hekje = t.indexOf(u'#'); hekje >= 0) t.truncate(hekje);
        t = t.trimmed();
        const qsizetype blank = t.indexOf(u' ');
        return blank < 0 ? QString() : t.mid(blank + 1).trimmed();
    };
    const QString laatste = paar(regels.last());
    if (tlm::IsGeenPaar(laatste)) return QString();
    bool andere = false;
    bool elkMetStreep = true;
    for (qsizetype i = 0; i + 1 < regels.size(); ++i) {
        const QString p = paar(regels[i]);
        if (tlm::IsGeenPaar(p)) continue;
        andere = true;
        elkMetStreep = elkMetStreep && tlm::HeeftPaarStreep(p);
    }
    // "Marie-Louise" alone is one player: only the hyphen between two players counts.
    const bool afgebroken = laatste.endsWith(u'-') || (andere && elkMetStreep && !tlm::HeeftPaarStreep(laatste));
    if (!afgebroken) return QString();
    return QStringLiteral("regel %1: de paarregel '%2' is afgebroken (het bestand houdt daar op)")
        .arg(regels.size())
        .arg(regels.last().trimmed());
}

bool LeesSpelersParenMeld(talmoro::Staat& st) {
    if (LeesSpelersParen(st)) return true;
    const QString pad = st.optKiesComp ? st.RondeSpelersBestand : st.SpelersBestand;
    if (!tlm::BestaatBestand(pad)) return false;
    st.LeesStatus = 1;
    if (const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(pad))) {
        if (const QString afgebroken = AfgebrokenPaarregel(*inhoud); !afgebroken.isEmpty()) {
            st.meldingen().waarschuwing(QStringLiteral("Fout bij het inlezen van de paren uit '") + pad +
                                        QStringLiteral("', ") + afgebroken +
                                        QStringLiteral(".\r\nGeen paar van deze zitting is overgenomen."));
            return false;
        }
    }
    st.meldingen().waarschuwing(QStringLiteral("Fout bij het inlezen van de paren uit '") + pad +
                                QStringLiteral("'.\r\nEen paar past niet bij de lijnen van deze zitting."));
    return false;
}

int ParenBreedte(const talmoro::Staat& st) {
    int breedte = 0;
    for (int i = 1; i <= st.LijnTabel.bovenRij(); ++i)
        breedte = std::max(breedte, tlm::RondGeheel(tlm::Val(st.LijnTabel.waarde(i, 3))));
    return breedte;
}

bool LeesSpelersParen(talmoro::Staat& st) {
    const QString pad = st.optKiesComp ? st.RondeSpelersBestand : st.SpelersBestand;
    const int lijnen = std::max(st.LijnTabel.bovenRij(), 0);
    st.PaarTabel.maak(lijnen, st.MaxParen);
    if (pad.isEmpty()) return false;
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(pad));
    if (!inhoud) return false;
    // A file cut off in its last pair is no pairs file of the session: no pair of it is taken.
    if (!AfgebrokenPaarregel(*inhoud).isEmpty()) return false;
    // Names that the suite's files cannot hold take their nearest letters, said once.
    tlm::Cp1252Aanpassingen aangepast;
    const QStringList items = tlm::PaarItems(*inhoud, &aangepast, QDir::toNativeSeparators(tlm::ZoekPad(pad)));
    tlm::ZegAanpassingen(st.meldingen(), aangepast);
    for (int i = 1; i <= lijnen; ++i) {
        const QChar letter(static_cast<char16_t>(64 + i));
        for (const QString& item : items) {
            if (item.at(0) != letter) continue;
            const auto paar = tlm::NaarInt16(tlm::Val(item.mid(1, 2)));
            // A pair number outside the table stops the placing here.
            if (!paar || !st.PaarTabel.geldig(i, *paar)) return false;
            const qsizetype blank = item.indexOf(u' ');
            st.PaarTabel(i, *paar) = blank < 0 ? QString() : item.mid(blank + 1);
        }
    }
    return true;
}

QString PaarNaam(const talmoro::Staat& st, int lijn, int paar) {
    QString cel = st.PaarTabel.waarde(lijn, paar);
    if (st.BWSimportZitting == 0) return SpelersNaarNamen(st, cel);
    if (cel.trimmed().isEmpty()) return QString();
    if (tlm::IsGeenPaar(cel)) return kStilzit;
    // Names as the players give them, or keys: split at the pair's " - " only.
    const auto [een, twee] = tlm::SplitsPaarNaam(cel);
    if (!tlm::HeeftPaarStreep(cel)) return ZijdeNaarNaam(st, een);
    return ZijdeNaarNaam(st, een) + QStringLiteral(" - ") + ZijdeNaarNaam(st, twee);
}

QString SpelersNaarNamen(const talmoro::Staat& st, QString& invoer) {
    const auto [een, twee] = tlm::SplitsPaarNaam(invoer);
    // A side that holds a name instead of a member key (a pairs file edited by hand) is that
    // name: a played pair is never taken for a sit-out.
    const auto isNaam = [](const QString& zijde) {
        bool getal = false;
        QLocale::c().toDouble(zijde.trimmed(), &getal);
        return !getal && !zijde.trimmed().isEmpty();
    };
    if (isNaam(een) || isNaam(twee)) {
        invoer = tlm::HeeftPaarStreep(invoer) ? ZijdeNaarNaam(st, een) + QStringLiteral(" - ") + ZijdeNaarNaam(st, twee)
                                              : ZijdeNaarNaam(st, een);
        return invoer;
    }
    if (!tlm::HeeftPaarStreep(invoer)) {
        invoer = NaamBijSleutel(st, tlm::Val(een));
        return invoer;
    }
    // Key 0 is no player ("0 - 0" is the sit-out); a key that the member file does not
    // name is a player whose name is missing, never a sit-out.
    const double sleutel1 = tlm::Val(een);
    const double sleutel2 = tlm::Val(twee);
    if (sleutel1 == 0 && sleutel2 == 0) {
        invoer = kStilzit;
        return invoer;
    }
    auto naam = [&st](double sleutel) {
        if (sleutel == 0) return QString();
        const QString n = NaamBijSleutel(st, sleutel);
        return n.isEmpty() ? kNaamOntbreekt : n;
    };
    invoer = naam(sleutel1) + QStringLiteral(" - ") + naam(sleutel2);
    return invoer;
}

void RegelOverzichtLijnen(talmoro::Staat& st) {
    st.txtPaInfo.clear();
    const bool combi = st.CombiTafelLijnen.size() > 1;
    QString tekst;
    for (int i = 1; i <= st.LijnTabel.bovenRij(); ++i) {
        const QChar letter(static_cast<char16_t>(64 + i));
        const int paren = tlm::NaarInt32(tlm::Val(st.LijnTabel.waarde(i, 3))).value_or(0);
        QString regel = QStringLiteral("Lijn ") + letter + QStringLiteral(": ");
        if (paren < 10) regel += u' ';
        // The word whole: "8 pa" read as a text cut off.
        regel += QString::number(paren) + u' ' +
                 (st.IndivSchema == 1 ? QStringLiteral("spelers") : QStringLiteral("paren"));
        const QString afw = st.LijnTabel.waarde(i, 15);
        if (!afw.isEmpty() && afw != u"0") regel += QStringLiteral(", afw: ") + letter + afw;
        if (combi && !st.CombiTafelLijnen.value(i).isEmpty())
            regel += QStringLiteral("  CombiT-") + st.CombiTafelLijnen.value(i);
        tekst += regel + QStringLiteral("\r\n");
    }
    st.txtPaInfo = tekst;
}

}  // namespace modZitDefaults
