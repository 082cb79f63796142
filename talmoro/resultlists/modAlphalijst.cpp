#include "modAlphalijst.h"

#include "Bestanden.h"
#include "Document.h"
#include "Getallen.h"
#include "Kopregel.h"
#include "Naampassing.h"
#include "Melding.h"
#include "Namen.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "Tekst.h"
#include "modAlgemeen_Spelers.h"

#include <QDate>
#include <QLocale>
#include <QMap>

#include <algorithm>

namespace modAlphalijst {

namespace {

struct AlLid {
    QString achternaam, voornamen, telefoon, email, nbbnr;
};

QString AlVeld(const QStringList& v, int n) { return n < v.size() ? v.at(n) : QString(); }

Deelnemer AlUitLid(const QString& code, const QMap<QString, AlLid>& leden, const QString& sleutel) {
    Deelnemer d;
    d.code = code;
    const auto it = leden.constFind(sleutel);
    if (it != leden.cend()) {
        d.achternaam = it->achternaam;
        d.voornamen = it->voornamen;
        d.telefoon = it->telefoon;
        d.email = it->email;
        d.nbbnr = it->nbbnr;
    }
    return d;
}

// A name entry of an imported session: the surname as the register would keep it ("de la
// Fuente" under Fuente, "Oosterhout-van Schaijk" whole), the first names and the infix
// before it; a name of one word is the surname.
Deelnemer AlUitNaam(const QString& code, const QString& naam) {
    Deelnemer d;
    d.code = code;
    const tlm::Naamdelen n = tlm::NaamdelenUitTekst(naam);
    d.achternaam = n.achternaam;
    d.voornamen = tlm::VoegNaamSamen({n.voornaam, n.tussenvoegsel});
    return d;
}

bool AlIsGetal(const QString& t) {
    bool ok = false;
    t.trimmed().toLongLong(&ok);
    return ok;
}

}  // namespace

QString LijstTitel(const talmoro::Staat& st) {
    QString t;
    if (st.BWSimportZitting == 1) t = st.ActieveZitting.mid(4);
    else if (st.CompetitieModus == 1)
        t = st.ActieveCompetitie + QStringLiteral(" Ronde-") + QString::number(st.ActCompRonde) +
            QStringLiteral(" Zitting-") + QString::number(st.ActCompZitting);
    else t = st.ActieveZitting;
    if (t.startsWith(QLatin1String("BWS-"))) t = t.mid(4);
    return t;
}

Deelnemers LeesDeelnemers(talmoro::Staat& st) {
    Deelnemers d;
    st.LeesStatus = 0;
    QMap<QString, AlLid> leden;
    if (const auto velden = modAlgemeen::LeesLedenVelden(st)) {
        for (const QStringList& v : *velden) {
            const QString sleutel = AlVeld(v, 1);
            if (sleutel.isEmpty() || leden.contains(sleutel)) continue;
            leden.insert(sleutel, {AlVeld(v, 5), tlm::VoegNaamSamen({AlVeld(v, 3), AlVeld(v, 4)}), AlVeld(v, 6), AlVeld(v, 7),
                                   AlVeld(v, 17)});
        }
    }
    const QString pad = st.CompetitieModus == 1
                            ? tlm::PadIn(st.CompsMap, st.ActieveCompetitie + QStringLiteral("/Ronde-") +
                                                          QString::number(st.ActCompRonde) + QStringLiteral("/Zitting-") +
                                                          QString::number(st.ActCompZitting) + QStringLiteral("/Spelers.txt"))
                            : tlm::PadIn(tlm::PadIn(st.ZittingenMap, st.ActieveZitting), QStringLiteral("Spelers.txt"));
    const bool naamVeilig = st.CompetitieModus == 1 ? tlm::IsEnkeleNaam(st.ActieveCompetitie)
                                                    : tlm::IsEnkeleNaam(st.ActieveZitting);
    const auto inhoud = naamVeilig ? tlm::LeesTekstBestand(tlm::ZoekPad(pad)) : std::nullopt;
    if (!inhoud) {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het openen van '") + st.ActieveZitting +
                                    QStringLiteral("'-spelerbestand."));
        st.LeesStatus = 1;
        return d;
    }
    const bool bws = st.BWSimportZitting == 1;
    // The pair entries as every reader of the file takes them: "#" starts a comment.
    for (const QString& regel : tlm::PaarItems(*inhoud)) {
        const QString deel = regel.mid(4);
        // Names may hold a hyphen (Anne-Marie): the two entries are split at " - ", any blank
        // around the hyphen.
        const auto [a, b] = tlm::SplitsPaarNaam(deel);
        if (regel.isEmpty() || tlm::IsGeenPaar(deel) || (a == u"230" && b == u"230")) continue;
        ++d.paren;
        const QString code = regel.left(1) + QString::number(tlm::GeheelDeel(tlm::Val(regel.mid(1, 2))));
        // Key 230 is a player not yet named, key 0 none.
        const bool eerste = a != u"230" && a != u"0";
        const bool tweede = b != u"230" && b != u"0";
        if (!bws) {
            if (eerste) d.lijst.push_back(AlUitLid(code, leden, a));
            if (tweede) d.lijst.push_back(AlUitLid(code, leden, b));
            continue;
        }
        auto voegToe = [&](const QString& e, bool links) {
            if (e.isEmpty()) return;
            const QString zes = links ? e.left(6) : e.right(6);
            if (AlIsGetal(zes)) d.lijst.push_back(AlUitLid(code, leden, QString::number(zes.trimmed().toLongLong())));
            else d.lijst.push_back(AlUitNaam(code, e));
        };
        if (eerste) voegToe(a, true);
        if (tweede) voegToe(b, false);
    }
    const QString sep = QStringLiteral(" ---- ");
    std::stable_sort(d.lijst.begin(), d.lijst.end(), [&](const Deelnemer& x, const Deelnemer& y) {
        // The Dutch order: "Çelik" under C, not after Z.
        return tlm::NederlandsVoor(x.achternaam + sep + x.telefoon + sep + x.email, y.achternaam + sep + y.telefoon + sep + y.email);
    });
    d.ok = true;
    return d;
}

std::unique_ptr<tlm::Document> MaakSchermDocument(const Deelnemers& d, const Kolommen& k) {
    tlm::Paginaformaat f;
    f.breedte = 190;
    // A heading row over the columns as they are drawn, then one row a person.
    constexpr double kop = 5.0;
    f.hoogte = std::max(40.0, 4.0 * static_cast<double>(d.lijst.size()) + 5 + kop);
    return std::make_unique<tlm::FunctieDocument>(1, f, [&d, k, f](tlm::Tekenvlak& v, int) {
        v.zetLettertype({QStringLiteral("Arial"), 9, true});
        const double ky = (kop - v.tekstHoogte()) / 2;
        v.tekst(1, ky, QStringLiteral("Nr"));
        v.tekst(12, ky, QStringLiteral("Paar"));
        v.tekst(21, ky, QStringLiteral("Achternaam"));
        v.tekst(48, ky, QStringLiteral("Voornamen"));
        if (k.nbbnr) v.tekst(78, ky, QStringLiteral("NBBnr"));
        if (k.telefoon) v.tekst(99, ky, QStringLiteral("Telnr"));
        if (k.email) v.tekst(123, ky, QStringLiteral("Emailadres"));
        v.lijn(0, kop - 0.3, f.breedte, kop - 0.3);
        for (size_t i = 0; i < d.lijst.size(); ++i) {
            const Deelnemer& p = d.lijst[i];
            const double y = kop + 4.0 * static_cast<double>(i);
            if (i % 2 == 0) v.vulRechthoek(0, y, f.breedte, 4, QColor(192, 255, 255));
            v.zetLettertype({QStringLiteral("Arial"), 9});
            const double t = y + (4 - v.tekstHoogte()) / 2;
            v.tekst(1, t, QString::number(i + 1));
            v.zetLettertype({QStringLiteral("Arial"), 9, true});
            v.tekst(12, t, p.code);
            // Each name ends before the next column that is shown.
            tlm::TekenPassend(v, 21, 48 - 21 - 1, t, p.achternaam);
            v.zetLettertype({QStringLiteral("Arial"), 9});
            tlm::TekenPassend(v, 48, (k.nbbnr ? 78 : k.telefoon ? 99 : k.email ? 123 : f.breedte) - 48 - 1, t, p.voornamen);
            // Each in its column, up to the next one shown (the last up to the sheet's edge).
            if (k.nbbnr) tlm::TekenPassend(v, 78, (k.telefoon ? 99 : k.email ? 123 : f.breedte) - 78 - 1, t, p.nbbnr);
            if (k.telefoon) tlm::TekenPassend(v, 99, (k.email ? 123 : f.breedte) - 99 - 1, t, p.telefoon);
            if (k.email) tlm::TekenPassend(v, 123, f.breedte - 123 - 1, t, p.email);
        }
    });
}

std::unique_ptr<tlm::Document> MaakPrintDocument(const talmoro::Staat& st, const Deelnemers& d, const Kolommen& k) {
    constexpr int perPagina = 58;
    const int n = static_cast<int>(d.lijst.size());
    // The total line follows the last person, one row lower; a full last page takes it too.
    const int paginas = n == 0 ? 0 : (n - 1) / perPagina + 1;
    const QString titel = LijstTitel(st);
    const QString club = st.ClubNaam;
    const QString datum = QLocale(QLocale::Dutch, QLocale::Netherlands).toString(QDate::currentDate(), QLocale::ShortFormat);
    return std::make_unique<tlm::FunctieDocument>(paginas, tlm::Paginaformaat::A4(), [&d, k, titel, club, datum, n](tlm::Tekenvlak& v, int pagina) {
        // Each part of the heading in its own room: the club on a line of its own above the
        // list's name, the session and the date.
        const tlm::Lettertype tien{QStringLiteral("Arial"), 10};
        talmoro::TekenKopregel(v, 22, 188 - 22, {{{}, {}, {club, tien, 10}}});
        talmoro::TekenKopregel(v, 22, 188 - 22,
                               {{{QStringLiteral("Zittingnamen Alphabetisch"), {QStringLiteral("Arial"), 12, true}, 15},
                                 {titel, tien, 15}, {datum, tien, 15}}},
                               4.0);
        v.lijn(22, 20.5, 188, 20.5);
        v.zetLettertype({QStringLiteral("Arial"), 9});
        v.tekst(22, 20.5, QStringLiteral("Zitnr"));
        v.tekst(94, 20.5, QStringLiteral("NBBnr"));
        v.tekst(119, 20.5, QStringLiteral("Telef"));
        v.tekst(145, 20.5, QStringLiteral("Email"));
        const int van = (pagina - 1) * perPagina;
        int r = 1;
        for (int i = van; i < std::min(n, van + perPagina); ++i) {
            ++r;
            const Deelnemer& p = d.lijst[static_cast<size_t>(i)];
            const double y = 21 + 4.3 * (r - 1);
            v.zetLettertype({QStringLiteral("Arial"), 10, true});
            v.tekst(22, y, p.code);
            tlm::TekenPassend(v, 34, 66 - 34 - 1, y, p.achternaam);
            v.zetLettertype({QStringLiteral("Arial"), 9});
            tlm::TekenPassend(v, 66, (k.nbbnr ? 94 : k.telefoon ? 119 : k.email ? 145 : 188) - 66 - 1, y + 0.6, p.voornamen);
            if (k.nbbnr) tlm::TekenPassend(v, 94, (k.telefoon ? 119 : k.email ? 145 : 188) - 94 - 1, y + 0.6, p.nbbnr);
            if (k.telefoon) tlm::TekenPassend(v, 119, (k.email ? 145 : 188) - 119 - 1, y + 0.6, p.telefoon);
            if (k.email) tlm::TekenPassend(v, 145, 188 - 145, y + 0.6, p.email);
        }
        if (van + perPagina >= n) {
            v.zetLettertype({QStringLiteral("Arial"), 9});
            v.tekst(22, 21 + 4.3 * (r + 1), QStringLiteral("Totaal aantal personen: ") + QString::number(n));
        }
    });
}

}  // namespace modAlphalijst
