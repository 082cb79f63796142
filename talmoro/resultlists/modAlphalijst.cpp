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

// The columns of a row, from `start` to `eind`: each at its own width where every text of it
// fits (the designed widths kept where they hold all), else each the width its widest text
// needs while the row has that room, else the row shared as the texts of a band share it
// (tlm::VerdeelBreedte), so no column cuts a name while another leaves room.
struct AlKolom {
    QStringList teksten;   // every text of the column, its heading too
    tlm::Lettertype letter;
    double standaard;      // the designed width
};

// The left edges of the columns and, last, the row's end.
std::vector<double> AlRanden(const tlm::Tekenvlak& v, const std::vector<AlKolom>& kolommen, double start, double eind) {
    constexpr double gat = 1.0;
    const size_t n = kolommen.size();
    std::vector<double> nodig(n, 0.0), breedte(n, 0.0);
    std::vector<QString> langste(n);
    double som = 0, somStandaard = 0;
    for (size_t i = 0; i < n; ++i) {
        for (const QString& t : kolommen[i].teksten) {
            const double b = v.tekstBreedte(kolommen[i].letter, t);
            if (b > nodig[i]) {
                nodig[i] = b;
                langste[i] = t;
            }
        }
        nodig[i] += gat;
        som += nodig[i];
        somStandaard += std::max(nodig[i], kolommen[i].standaard);
    }
    const double ruimte = eind - start;
    if (somStandaard <= ruimte + 1e-9) {
        for (size_t i = 0; i < n; ++i) breedte[i] = std::max(nodig[i], kolommen[i].standaard);
    } else if (som <= ruimte + 1e-9) {
        // Each what it needs; what is left to those below their designed width, in order.
        double rest = ruimte - som;
        for (size_t i = 0; i < n; ++i) {
            const double extra = std::min(rest, std::max(0.0, kolommen[i].standaard - nodig[i]));
            breedte[i] = nodig[i] + extra;
            rest -= extra;
        }
    } else {
        std::vector<tlm::Banddeel> delen;
        for (size_t i = 0; i < n; ++i) delen.push_back({langste[i], kolommen[i].letter});
        const std::vector<double> deel = tlm::VerdeelBreedte(v, delen, ruimte - gat * static_cast<double>(n));
        for (size_t i = 0; i < n; ++i) breedte[i] = deel[i] + gat;
    }
    std::vector<double> randen{start};
    for (size_t i = 0; i + 1 < n; ++i) randen.push_back(randen.back() + breedte[i]);
    randen.push_back(eind);
    return randen;
}

// The columns of the list after the pair code: surname, first names and those chosen, each
// with its heading and designed left edge; `links` holds the edges, `eind` the row's end.
std::vector<AlKolom> AlKolommen(const Deelnemers& d, const Kolommen& k, const std::vector<double>& links, double eind,
                                const tlm::Lettertype& achter, const tlm::Lettertype& rest, const QStringList& koppen) {
    std::vector<AlKolom> uit;
    const bool toon[5] = {true, true, k.nbbnr, k.telefoon, k.email};
    std::vector<int> getoond;
    for (int i = 0; i < 5; ++i)
        if (toon[i]) getoond.push_back(i);
    for (size_t j = 0; j < getoond.size(); ++j) {
        const int i = getoond[j];
        AlKolom c{{koppen.value(i)}, i == 0 ? achter : rest,
                  (j + 1 < getoond.size() ? links[static_cast<size_t>(getoond[j + 1])] : eind) - links[static_cast<size_t>(i)]};
        for (const Deelnemer& p : d.lijst)
            c.teksten << (i == 0 ? p.achternaam : i == 1 ? p.voornamen : i == 2 ? p.nbbnr : i == 3 ? p.telefoon : p.email);
        uit.push_back(std::move(c));
    }
    return uit;
}

// The left edge of column i (0 surname, 1 first names, 2 NBBnr, 3 telephone, 4 e-mail) of those
// shown, and the right edge it may fill up to.
struct AlPlaats {
    double links[5] = {};
    double rechts[5] = {};
};
AlPlaats AlPlaatsen(const tlm::Tekenvlak& v, const Deelnemers& d, const Kolommen& k, const std::vector<double>& ontwerp,
                    double eind, const tlm::Lettertype& achter, const tlm::Lettertype& rest, const QStringList& koppen) {
    const std::vector<double> randen = AlRanden(v, AlKolommen(d, k, ontwerp, eind, achter, rest, koppen), ontwerp[0], eind);
    AlPlaats p;
    const bool toon[5] = {true, true, k.nbbnr, k.telefoon, k.email};
    size_t j = 0;
    for (int i = 0; i < 5; ++i) {
        if (!toon[i]) continue;
        p.links[i] = randen[j];
        p.rechts[i] = randen[j + 1];
        ++j;
    }
    return p;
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
        const tlm::Lettertype vet{QStringLiteral("Arial"), 9, true}, gewoon{QStringLiteral("Arial"), 9};
        const QStringList koppen{QStringLiteral("Achternaam"), QStringLiteral("Voornamen"), QStringLiteral("NBBnr"),
                                 QStringLiteral("Telnr"), QStringLiteral("Emailadres")};
        // The columns take the room of the row: a long surname widens its column where the
        // others leave room.
        const AlPlaats kol = AlPlaatsen(v, d, k, {21, 48, 78, 99, 123}, f.breedte, vet, gewoon, koppen);
        const bool toon[5] = {true, true, k.nbbnr, k.telefoon, k.email};
        v.zetLettertype(vet);
        const double ky = (kop - v.tekstHoogte()) / 2;
        v.tekst(1, ky, QStringLiteral("Nr"));
        v.tekst(12, ky, QStringLiteral("Paar"));
        for (int i = 0; i < 5; ++i)
            if (toon[i]) v.tekst(kol.links[i], ky, koppen[i]);
        v.lijn(0, kop - 0.3, f.breedte, kop - 0.3);
        for (size_t i = 0; i < d.lijst.size(); ++i) {
            const Deelnemer& p = d.lijst[i];
            const double y = kop + 4.0 * static_cast<double>(i);
            if (i % 2 == 0) v.vulRechthoek(0, y, f.breedte, 4, QColor(192, 255, 255));
            v.zetLettertype(gewoon);
            const double t = y + (4 - v.tekstHoogte()) / 2;
            v.tekst(1, t, QString::number(i + 1));
            v.zetLettertype(vet);
            v.tekst(12, t, p.code);
            // Each in its column, up to the next one shown (the last up to the sheet's edge).
            tlm::TekenPassend(v, kol.links[0], kol.rechts[0] - kol.links[0] - 1, t, p.achternaam);
            v.zetLettertype(gewoon);
            const QString waarden[5] = {p.achternaam, p.voornamen, p.nbbnr, p.telefoon, p.email};
            for (int c = 1; c < 5; ++c)
                if (toon[c]) tlm::TekenPassend(v, kol.links[c], kol.rechts[c] - kol.links[c] - 1, t, waarden[c]);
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
        const tlm::Lettertype vet{QStringLiteral("Arial"), 10, true}, gewoon{QStringLiteral("Arial"), 9};
        const QStringList koppen{QString(), QString(), QStringLiteral("NBBnr"), QStringLiteral("Telef"), QStringLiteral("Email")};
        // The columns take the room of the row, the same on every page.
        const AlPlaats kol = AlPlaatsen(v, d, k, {34, 66, 94, 119, 145}, 188, vet, gewoon, koppen);
        const bool toon[5] = {true, true, k.nbbnr, k.telefoon, k.email};
        v.zetLettertype(gewoon);
        v.tekst(22, 20.5, QStringLiteral("Zitnr"));
        for (int c = 2; c < 5; ++c)
            if (toon[c]) v.tekst(kol.links[c], 20.5, koppen[c]);
        const int van = (pagina - 1) * perPagina;
        int r = 1;
        for (int i = van; i < std::min(n, van + perPagina); ++i) {
            ++r;
            const Deelnemer& p = d.lijst[static_cast<size_t>(i)];
            const double y = 21 + 4.3 * (r - 1);
            v.zetLettertype(vet);
            v.tekst(22, y, p.code);
            tlm::TekenPassend(v, kol.links[0], kol.rechts[0] - kol.links[0] - 1, y, p.achternaam);
            v.zetLettertype(gewoon);
            const QString waarden[5] = {p.achternaam, p.voornamen, p.nbbnr, p.telefoon, p.email};
            for (int c = 1; c < 5; ++c)
                if (toon[c])
                    tlm::TekenPassend(v, kol.links[c], kol.rechts[c] - kol.links[c] - (c == 4 ? 0 : 1), y + 0.6, waarden[c]);
        }
        if (van + perPagina >= n) {
            v.zetLettertype({QStringLiteral("Arial"), 9});
            v.tekst(22, 21 + 4.3 * (r + 1), QStringLiteral("Totaal aantal personen: ") + QString::number(n));
        }
    });
}

}  // namespace modAlphalijst
