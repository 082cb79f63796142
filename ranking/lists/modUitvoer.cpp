#include "modUitvoer.h"

#include "Bestanden.h"
#include "Getal.h"
#include "Getallen.h"
#include "Melding.h"
#include "RankStaat.h"
#include "Tekenvlak.h"
#include "Tekst.h"
#include "modRKacties.h"

#include <algorithm>

namespace ranking::modUitvoer {

QStringList MaakEqos(const QStringList& sleutels) {
    const int n = static_cast<int>(sleutels.size());
    QStringList p;
    for (int i = 1; i <= n; ++i) p << QString::number(i);
    int i = 0;
    while (i < n - 1) {
        if (sleutels[i] != sleutels[i + 1]) {
            ++i;
            continue;
        }
        const QString t = u'(' + p[i] + u')';
        p[i] = t;
        int j = i + 1;
        while (j < n && sleutels[j] == sleutels[j - 1]) p[j++] = t;
        i = j;
    }
    return p;
}

QString PlusMin(const RankStaat& st, int rij) {
    const RankTabel& t = st.Tabel;
    const QStringList leeg = modRKacties::BepaalLegeKolommen(st).leeg.split(u',', Qt::SkipEmptyParts);
    const int start = leeg.isEmpty() ? t.C() : leeg.first().toInt();
    int aantal = 0;
    float som = 0;
    for (int c = start; c > VasteKolommen; --c) {
        if (t(rij, c).isEmpty()) continue;
        if (aantal == 6) break;
        ++aantal;
        if (aantal >= 2) som += static_cast<float>(LeesGetal(t(rij, c)));
    }
    if (aantal < 2) return QString();
    // A short history is compared with the earlier scores it has.
    const float d = static_cast<float>(LeesGetal(t(rij, 4))) - som / static_cast<float>(aantal - 1);
    if (d > 0) return u'+' + Formatteer(d, 1, 1, st.dec);
    if (d < 0) return u'-' + Formatteer(-d, 1, 1, st.dec);
    return QString();
}

bool BerekenRankingSpelers(RankStaat& st, const SpelerOpties& o, Uitvoer& u) {
    st.LeesFout = 0;
    u = Uitvoer{};
    u.soort = 1;
    const RankTabel& t = st.Tabel;
    struct Regel {
        QString sleutel;
        int rij;
        QString pm;
    };
    std::vector<Regel> regels;
    for (int r = 1; r <= t.R(); ++r) {
        const QString& key = t(r, 1);
        if (key.isEmpty()) continue;
        const QString naam = t(r, 2).toUpper();
        if (naam.contains(QStringLiteral("PARTNER"))) continue;
        if (naam.contains(QStringLiteral("RANK")) && naam.trimmed().size() == 7) {
            const long long v = LeidendGetal(naam.trimmed().right(2));
            if (v >= 0 && v <= 99) continue;
        }
        int bonus = 0;
        if (st.ParenPerGroep == 0 || st.ParenPerGroep == 1) {
            bool ok = false;
            const int k = key.toInt(&ok);
            const bool lid = ok && k >= 0 && k < static_cast<int>(st.SpelerGroepen.size()) &&
                             st.SpelerGroepen[static_cast<size_t>(k)] == o.groep;
            if (st.ParenPerGroep == 1 && !lid) continue;
            if (lid) bonus = 300;
        }
        const QString pm = o.plusMin ? PlusMin(st, r) : QString();
        const QString s = Formatteer(LeesGetal(t(r, 4)) + bonus, 3, 5, st.dec);
        u.sortering << s + u'_' + tlm::MetNullen(r, 3) + u'_' + key + u'_' + t(r, 2) + u'_' + pm;
        regels.push_back({s, r, pm});
    }
    std::stable_sort(u.sortering.begin(), u.sortering.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    if (u.sortering.isEmpty()) {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(QStringLiteral("Er zijn nog geen scores voor deze groep."), st.titel);
        return false;
    }
    QStringList sleutels;
    for (qsizetype i = u.sortering.size() - 1; i >= 0; --i) sleutels << u.sortering[i].left(9);
    const QStringList plaatsen = MaakEqos(sleutels);
    const int n = static_cast<int>(sleutels.size());
    const int aantalLaatste = st.AantRanks;
    u.tabel.assign(static_cast<size_t>(n) + 1, {});
    for (int j = 1; j <= n; ++j) {
        const QString& e = u.sortering[n - j];
        const QStringList d = e.split(u'_');
        const int r = d.value(1).toInt();
        auto& rij = u.tabel[static_cast<size_t>(j)];
        rij[1] = LeesGetal(e.left(9)) < 300 && (st.ParenPerGroep == 0) ? QStringLiteral("--") : plaatsen[j - 1];
        rij[2] = t(r, 2);
        rij[3] = t(r, 4);
        rij[4] = d.last();
        int k = 0;
        for (int c = t.C(); c > VasteKolommen && k < aantalLaatste; --c) {
            if (t(r, c).isEmpty()) continue;
            ++k;
            if (12 - k >= 1) rij[static_cast<size_t>(12 - k)] = Formatteer(LeesGetal(t(r, c)), 1, 1, st.dec);
        }
    }
    return true;
}

Maten InitMaten(int soort, bool plusMin, int n) {
    Maten m;
    m.kolPos = {0, 0};
    std::vector<double> breedtes;
    if (soort == 1) {
        breedtes = plusMin ? std::vector<double>{13, 46, 22, 11, 0, 13, 13, 13, 13, 13, 13}
                           : std::vector<double>{13, 55, 24, 0, 0, 13, 13, 13, 13, 13, 13};
        m.kolKop = {QString(), QStringLiteral("Rang"), QStringLiteral("Speler"), QStringLiteral("Ranking"),
                    plusMin ? QStringLiteral("+/-") : QString(), QString()};
        QStringList laatste(6);
        if (n == 5) laatste = {QString(), "5e", "4e", "3e", "2e", "1e"};
        if (n == 6) laatste = {"6e", "5e", "4e", "3e", "2e", "1e"};
        m.kolKop += laatste;
    } else {
        breedtes = soort == 2 ? std::vector<double>{13, 0, 22, 0, 130} : std::vector<double>{13, 0, 23, 21, 110};
        m.kolKop = {QString(), QStringLiteral("Rang"), QString(), QStringLiteral("Ranking"),
                    soort == 2 ? QString() : QStringLiteral("gespeeld"),
                    soort == 3 ? QStringLiteral("Speler") : QStringLiteral("Paar")};
    }
    for (double b : breedtes) m.kolPos.push_back(m.kolPos.back() + b);
    if (soort != 1 && m.kolPos.back() < 170) m.kolPos.back() = 170;
    return m;
}

QString LaatsteZitDag(const RankStaat& st) {
    for (qsizetype i = st.lstToolTips.size() - 1; i >= 0; --i)
        if (st.lstToolTips[i].size() > 5) return st.lstToolTips[i].left(11);
    return QString();
}

void TekenPagina(tlm::Tekenvlak& v, const RankStaat& st, const Uitvoer& u, int blad, const TekenOpties& o) {
    const Maten m = InitMaten(u.soort, o.plusMin, st.AantRanks);
    const double l = m.linkerMarge, b = m.tabelBreedte();
    const auto midden = [&](double y, const QString& s) { v.tekst(l + (b - v.tekstBreedte(s)) / 2, y, s); };
    const auto rechts = [&](double y, const QString& s) { v.tekst(l + b - v.tekstBreedte(s), y, s); };
    const auto inKolom = [&](int j, double y, const QString& s) {
        const double w = v.tekstBreedte(s);
        v.tekst(l + m.kolPos[static_cast<size_t>(j)] + (m.kolPos[static_cast<size_t>(j) + 1] - m.kolPos[static_cast<size_t>(j)] - w) / 2, y, s);
    };
    // Page heading.
    v.zetLettertype({QStringLiteral("Arial"), 14, true});
    midden(m.bovenMarge + 1, QStringLiteral("Ranking-sessie:  ") + st.SessieNaam);
    v.zetLettertype({QStringLiteral("Arial"), 12, true});
    midden(m.bovenMarge + 8.5, QStringLiteral("Rankingpunten per SPELER op basis van de laatste %1 scores.").arg(st.AantRanks));
    double punten = 12;
    if (st.ParenPerGroep == 1) {
        v.zetLettertype({QStringLiteral("Arial"), 10});
        punten = 10;
        const QString g = st.LedenGroepNaam;
        v.tekst(l, m.bovenMarge + 19.5,
                g.size() <= 5 ? QStringLiteral("(Groep: ") + g + u')'
                              : QStringLiteral("(Groep:") + g.left(5) + QStringLiteral("  Subgroep:") + g.mid(5) + u')');
    }
    v.zetLettertype({QStringLiteral("Arial"), punten});
    midden(m.bovenMarge + 19.5, st.ClubNaam);
    rechts(m.bovenMarge + 19.5, QStringLiteral("Stand: ") + o.laatsteZitDag);
    // Column-heading band.
    const double y0 = m.bovenMarge + m.kopHoogte;
    v.vulRechthoek(l, y0, b, m.kolomKopHoogte, QColor(200, 200, 200));
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    inKolom(3, y0 + 0.5, QStringLiteral("Gemidd."));
    v.tekst(l + m.kolPos[7], y0 + 0.5, QStringLiteral("Laatste %1 rankings").arg(st.AantRanks));
    v.zetLettertype({QStringLiteral("Arial"), 8});
    v.tekst(l + b - v.tekstBreedte(QStringLiteral("(Nieuwste)")) - 0.3, y0 + 2.5, QStringLiteral("(Nieuwste)"));
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    for (int j = 1; j <= 11; ++j) inKolom(j, y0 + 5, m.kolKop.value(j));
    // Rows.
    const double eerste = y0 + m.kolomKopHoogte;
    const int van = (blad - 1) * RegelsPerBlad + 1;
    const int tot = std::min(blad * RegelsPerBlad, u.aantalRegels());
    v.zetLettertype({QStringLiteral("Arial"), 10});
    const double offset = (m.regelHoogte - v.tekstHoogte()) / 2;
    const QColor lijn(80, 80, 80);
    bool kopNietLeden = true;
    int s = 0;
    const auto slot = [&](bool band) {
        ++s;
        const double y = eerste + (s - 1) * m.regelHoogte;
        if (band && o.kleur && s % 2 == 0) v.vulRechthoek(l, y, b, m.regelHoogte, QColor(192, 255, 255));
        v.zetKleur(lijn);
        v.lijn(l, y, l + b, y);
        for (int j = 1; j <= 12; ++j) v.lijn(l + m.kolPos[static_cast<size_t>(j)], y, l + m.kolPos[static_cast<size_t>(j)], y + m.regelHoogte);
        v.zetKleur(Qt::black);
        return y;
    };
    const QString formaat = o.vijfDecimalen ? QStringLiteral("5") : QString::number(st.RankDecimalen);
    for (int i = van; i <= tot; ++i) {
        const auto& rij = u.tabel[static_cast<size_t>(i)];
        double y = slot(true);
        if (rij[1] == u"--" && kopNietLeden) {
            v.zetVet(true);
            v.tekst(l + m.kolPos[2] + 15, y + offset, QStringLiteral("Niet-Clubleden"));
            v.zetVet(false);
            kopNietLeden = false;
            y = slot(false);
        }
        for (int j = 1; j <= 11; ++j) {
            QString tekst = rij[static_cast<size_t>(j)] == u"--" ? QString() : rij[static_cast<size_t>(j)];
            if (j == 3) {
                const int dec = formaat.toInt();
                if (IsGetal(tekst) && dec >= 1 && dec <= 5) tekst = Formatteer(LeesGetal(tekst), 1, dec, st.dec);
                const double w = v.tekstBreedte(tekst.trimmed());
                v.zetVet(true);
                v.tekst(l + m.kolPos[3] + (m.kolPos[4] - m.kolPos[3] - w) / 2, y + offset, tekst.trimmed());
                v.zetVet(false);
            } else if (j == 2) {
                v.tekst(l + m.kolPos[2] + 1, y + offset, tekst);
            } else if (!tekst.isEmpty()) {
                inKolom(j, y + offset, tekst);
            }
        }
    }
    v.zetKleur(lijn);
    v.lijn(l, eerste + s * m.regelHoogte, l + b, eerste + s * m.regelHoogte);
    v.zetKleur(Qt::black);
}

QStringList CsvRegels(const Uitvoer& u) {
    QStringList r;
    int i = 0;
    for (const QString& e : u.sortering) {
        ++i;
        const QString key = e.mid(14, 6);
        const double s = LeesGetal(e.left(9));
        // Only members carry the bonus of 300 in their score key.
        const double punten = s >= 300 ? s - 300 : s;
        QString t = Formatteer(punten, 1, 5, u',');
        while (t.endsWith(u'0') && t.size() > 8) t.chop(1);
        if (t.size() > 8 && t.endsWith(u',')) t.chop(1);
        while (t.size() < 8) t += u'0';
        const qsizetype eind = e.indexOf(u'_', 21);
        r << tlm::MetNullen(i, 3) + u'_' + key + u'_' + t + u'_' + e.mid(21, eind < 0 ? -1 : eind - 21);
    }
    return r;
}

bool SchrijfCsv(RankStaat& st, const Uitvoer& u) {
    const QString map = tlm::PadIn(st.DocumentenMap, QStringLiteral("NBB4-Diversen"));
    QStringList regels = CsvRegels(u);
    regels << QString();
    if (st.DocumentenMap.isEmpty() || !tlm::BestaatMap(map) ||
        !tlm::SchrijfRegelsAtomair(tlm::PadIn(map, QStringLiteral("RankpuntenIndiv.csv")), regels)) {
        st.meldingen.waarschuwing(QStringLiteral("Fout bij het opslaan van de CSV-data!"), st.titel);
        return false;
    }
    st.meldingen.waarschuwing(QStringLiteral("De CSV-data (nr-TLMkey-Rankpunten-Naam) is opgeslagen in de volgende map: \r\n\r\n") +
                                  tlm::ZoekPad(map),
                              st.titel);
    return true;
}

QString PdfNaam(int soort, int gekozenLijn) {
    const int n = soort == 4 ? gekozenLijn + 3 : soort;
    return QStringLiteral("Rank%1.pdf").arg(n);
}

}  // namespace ranking::modUitvoer
