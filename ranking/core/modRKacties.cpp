/*
 * Keeps the ranking table of a RankStaat in step with its text file and derives averages, orders
 * and free places from it. LeesRankDim fills Tabel and lstToolTips or leaves a read-only state,
 * and both ways of saving turn that state into text through RankDimRegels. Cells stay strings
 * throughout; BerekenGemiddelden and BerekenRijGemiddelde have the score cells checked before they
 * turn them into numbers. Rows and columns count from 1, and the session columns follow the first
 * VasteKolommen ones.
 */
#include "modRKacties.h"

#include "Bestanden.h"
#include "Getal.h"
#include "Melding.h"
#include "RankStaat.h"
#include "Tekst.h"

#include <QSet>

namespace ranking::modRKacties {

QString KolomTitels(int c) {
    QString t = QStringLiteral("Key,Naam,Aant,Gemidd,+of-");
    for (int n = 1; n <= c - VasteKolommen; ++n) t += QStringLiteral(",Zit-") + QString::number(n);
    return t;
}

// lstToolTips is indexed by table column, and the file has a text for column 0 too, so c columns
// take c + 1 texts.
void NieuweTabel(RankStaat& st, int r, int c) {
    st.Tabel.maak(r, c);
    st.lstToolTips.clear();
    for (int i = 0; i <= c; ++i) st.lstToolTips << QString::number(i);
}

bool LeesRankDim(RankStaat& st, QString* fout) {
    st.LeesFout = 0;
    const auto mislukt = [&](const QString& reden) {
        st.LeesFout = 1;
        st.AlleenLezen = true;
        st.Tabel.maak(StandaardRegels, StandaardZittingen + VasteKolommen);
        st.lstToolTips.clear();
        for (int i = 0; i <= st.Tabel.C(); ++i) st.lstToolTips << QString::number(i);
        if (fout) *fout = reden;
        return false;
    };
    // Lifts the lock an earlier failed read left, so that a file that reads well again can be
    // saved; mislukt sets it anew.
    st.AlleenLezen = false;
    auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(st.RankDimPad));
    if (!inhoud) return mislukt(QStringLiteral("het bestand kan niet worden geopend"));
    tlm::ItemLezer l(*inhoud);
    const auto kop = l.regel();
    const QStringList delen = kop ? kop->split(u',') : QStringList();
    bool okR = false, okC = false;
    // value() gives an empty string for a part that is not there, so a short header ends as a
    // failed toInt and not as an index out of range. A count too large for an int fails the same
    // way.
    const int r = delen.value(1).trimmed().toInt(&okR);
    const int c = delen.value(2).trimmed().toInt(&okC);
    if (delen.size() < 3 || !okR || !okC)
        return mislukt(QStringLiteral("regel 1 noemt niet het aantal regels en kolommen van de tabel"));
    // Must come before t.maak, which would otherwise allocate whatever the header asks for. At
    // least one session column is required: with five fixed columns, 5 is refused and 6 accepted.
    if (r < 1 || r > MaxRegels || c <= VasteKolommen || c > VasteKolommen + MaxZittingen)
        return mislukt(QStringLiteral("regel 1 noemt %1 regels en %2 kolommen; een Ranking-tabel heeft 1 t/m %3 regels "
                                      "en %4 t/m %5 kolommen")
                           .arg(delen[1].trimmed().left(12), delen[2].trimmed().left(12))
                           .arg(MaxRegels)
                           .arg(VasteKolommen + 1)
                           .arg(VasteKolommen + MaxZittingen));
    const auto tekort = [&](const QString& wat) {
        return mislukt(QStringLiteral("het bestand houdt op in regel %1, voordat %2 gelezen is").arg(l.regelNummer()).arg(wat));
    };
    if (!l.regel()) return tekort(QStringLiteral("de regel met de kolomtitels"));
    const auto specs = l.volgende(c + 1);
    if (!specs) return tekort(QStringLiteral("de %1 kolomspecificaties").arg(c + 1));
    // Filled apart from st.Tabel, so that a file that stops halfway never leaves half a table in
    // the state.
    RankTabel t;
    t.maak(r, c);
    for (int i = 1; i <= r; ++i)
        for (int j = 1; j <= c; ++j) {
            // Items are counted across line ends: a row with a cell too few takes its last cell
            // from the next row, and the shortage shows only at the end of the file.
            const auto item = l.volgende();
            if (!item) return tekort(QStringLiteral("spelerregel %1 van de %2").arg(i).arg(r));
            t(i, j) = *item;
        }
    // The table is whole only with exactly the cells its header announces: an item left after
    // the last row means a row that holds more than its cells, or a header that holds too few.
    if (!l.eindeBestand())
        return mislukt(QStringLiteral("het bestand houdt meer dan de %1 x %2 cellen die regel 1 noemt (regel %3)").arg(r).arg(c).arg(l.regelNummer()));
    st.Tabel = std::move(t);
    st.lstToolTips = *specs;
    return true;
}

QStringList RankDimRegels(const RankStaat& st) {
    const RankTabel& t = st.Tabel;
    // Three leading lines (name with counts, titles, column texts) and then one line for each row,
    // in the order LeesRankDim expects.
    QStringList regels;
    regels.reserve(t.R() + 3);
    regels << tlm::WriteTekst(st.SessieNaam) + u',' + QString::number(t.R()) + u',' + QString::number(t.C());
    regels << tlm::WriteTekst(KolomTitels(t.C()));
    QString specs;
    for (int i = 0; i <= t.C(); ++i) {
        if (i) specs += u',';
        // A column without a text still gets an empty one, as after MaakTabelSchoon, because
        // reading asks for exactly C + 1 texts.
        specs += tlm::WriteTekst(i < st.lstToolTips.size() ? st.lstToolTips[i] : QString());
    }
    regels << specs;
    for (int r = 1; r <= t.R(); ++r) {
        QString regel;
        regel.reserve(t.C() * 4);
        for (int c = 1; c <= t.C(); ++c) {
            if (c > 1) regel += u',';
            // WriteWaarde gives the bare value, so the quotes are added here; WriteTekst, used for
            // the lines above, brings its own.
            regel += u'"';
            regel += tlm::WriteWaarde(t(r, c));
            regel += u'"';
        }
        regels << regel;
    }
    return regels;
}

bool SchrijfRankDim(RankStaat& st) {
    if (st.AlleenLezen) {
        st.meldingen.waarschuwing(
            QStringLiteral("Het bestand '%1' kon niet worden gelezen.\r\nDeze Sessie kan daarom niet worden gewijzigd.")
                .arg(st.RankDimPad),
            st.titel);
        return false;
    }
    QString fout;
    if (tlm::SchrijfRegelsAtomair(tlm::ZoekPad(st.RankDimPad), RankDimRegels(st), &fout)) return true;
    st.meldingen.waarschuwing(QStringLiteral("Fout bij het opslaan van '%1'.\r\n").arg(st.RankDimPad) + fout, st.titel);
    return false;
}

bool SchrijfRankDimSamen(RankStaat& st, tlm::Opslag opslag, tlm::Samenopslag erbij, const RankTabel& voor,
                         const QStringList& voorSpecs, QString* fout) {
    // The caller has already changed the table when it calls this; `voor` and `voorSpecs` are its
    // copies from before that change.
    const auto terug = [&] {
        st.Tabel = voor;
        st.lstToolTips = voorSpecs;
        return false;
    };
    if (st.AlleenLezen) {
        static_cast<void>(SchrijfRankDim(st));  // refused there, with the reason
        // The reason has just been shown, so an empty `fout` leaves the caller nothing further to
        // report.
        if (fout) fout->clear();
        return terug();
    }
    erbij.schrijven.insert(erbij.schrijven.begin(),
                           {tlm::ZoekPad(st.RankDimPad), tlm::CodeerCp1252(tlm::VoegRegelsSamen(RankDimRegels(st)))});
    if (tlm::SlaSamenOp(opslag, erbij, fout)) return true;
    return terug();
}

std::optional<Cel> OngeldigeScore(const RankStaat& st, int alleenRij) {
    const RankTabel& t = st.Tabel;
    // One loop serves both uses: alleenRij 4 runs from 4 through 4, while 0 runs over the whole
    // table. The search goes row by row, so the cell found is the leftmost bad one of the topmost
    // bad row.
    for (int r = alleenRij > 0 ? alleenRij : 1; r <= (alleenRij > 0 ? alleenRij : t.R()); ++r)
        for (int c = VasteKolommen + 1; c <= t.C(); ++c)
            if (!t(r, c).isEmpty() && !IsGetal(t(r, c).trimmed())) return Cel{r, c};
    return std::nullopt;
}

QString OngeldigeScoreTekst(const RankStaat& st, Cel c) {
    const RankTabel& t = st.Tabel;
    const QString speler = t(c.rij, 2).trimmed().isEmpty() ? QStringLiteral("op regel %1").arg(c.rij)
                                                            : t(c.rij, 2) + QStringLiteral(" (") + t(c.rij, 1) + u')';
    return QStringLiteral("De score '") + t(c.rij, c.kolom) + QStringLiteral("' van speler ") + speler +
           QStringLiteral(" in kolom Zit-") + QString::number(c.kolom - VasteKolommen) +
           QStringLiteral(" is geen getal.\r\nDe gemiddelden worden niet berekend en er wordt niets opgeslagen.\r\n"
                          "Herstel eerst deze cel (rechtsklik op de cel in het Ranking-overzicht), of het bestand '") +
           tlm::ZoekPad(st.RankDimPad) + QStringLiteral("'.");
}

bool ScoresZijnGetallen(RankStaat& st, int alleenRij) {
    const auto fout = OngeldigeScore(st, alleenRij);
    if (fout) st.meldingen.waarschuwing(OngeldigeScoreTekst(st, *fout), st.titel);
    return !fout;
}

namespace {
// The sum and the number of the last `n` scores of row `r`, the columns `zonder` left out.
std::pair<float, int> RijScores(const RankTabel& t, int r, int n, const QSet<int>& zonder = {}) {
    float som = 0;
    int aantal = 0;
    // Runs from the newest session back. Empty and left-out columns are skipped before the count,
    // so they use up none of the n places: with n = 2, the cells 40, 60, empty, 50 give 110 over 2
    // scores.
    for (int c = t.C(); c >= VasteKolommen + 1 && aantal < n; --c) {
        if (t(r, c).isEmpty() || zonder.contains(c)) continue;
        som += static_cast<float>(LeesGetal(t(r, c)));
        ++aantal;
    }
    return {som, aantal};
}

void RijGemiddelde(RankStaat& st, int r, int n, bool leegZonderScores) {
    RankTabel& t = st.Tabel;
    const auto [som, aantal] = RijScores(t, r, n);
    if (aantal == 0) {
        // A player whose every score was emptied has no average any more, and so no change of
        // it; an average typed for a player without scores (no count) stays.
        if (leegZonderScores && LeidendGetal(t(r, 3)) > 0) {
            t(r, 3).clear();
            t(r, 4).clear();
            t(r, 5).clear();
        }
        return;
    }
    // Has to be taken before the new average overwrites column 4, as the change is measured
    // against it.
    const QString oud = t(r, 4);
    t(r, 3) = QString::number(aantal);
    const float gem = som / static_cast<float>(aantal);
    t(r, 4) = Formatteer(gem, 2, 5, st.dec);
    if (oud.isEmpty() || !IsGetal(oud.trimmed())) return;
    // Uses the new average as it was just written and not `gem`, so that both sides carry the same
    // rounding and an unchanged average gives exactly 0.
    const double d = LeesGetal(t(r, 4)) - LeesGetal(oud);
    if (d > 0) t(r, 5) = u'+' + Formatteer(d, 1, 1, st.dec);
    else if (d < 0) t(r, 5) = u'-' + Formatteer(-d, 1, 1, st.dec);
    else t(r, 5).clear();
}
}  // namespace

bool BerekenGemiddelden(RankStaat& st, int n, bool leegZonderScores) {
    // The whole table is checked before the first row is touched, so a refusal leaves no row
    // recomputed beside others that are not.
    if (!ScoresZijnGetallen(st)) return false;
    for (int r = 1; r <= st.Tabel.R(); ++r) RijGemiddelde(st, r, n, leegZonderScores);
    return true;
}

bool AlleenDoor(const RankStaat& st, int rij, const QSet<int>& kolommen) {
    const RankTabel& t = st.Tabel;
    if (rij < 1 || rij > t.R() || t(rij, 1).isEmpty()) return false;
    // Last column that may hold a start ranking. With five fixed columns and AantRanks 3 this is
    // 8: a score in column 7 is passed over, one in column 9 outside `kolommen` makes the answer
    // false. With start rankings off, no column is passed over.
    const int start = st.StartRankingsAan ? VasteKolommen + st.AantRanks : VasteKolommen;
    bool erin = false;
    for (int c = VasteKolommen + 1; c <= t.C(); ++c) {
        if (t(rij, c).isEmpty()) continue;
        if (kolommen.contains(c)) erin = true;
        else if (c > start) return false;
    }
    return erin;
}

QString GemiddeldeZonder(const RankStaat& st, int rij, int n, const QSet<int>& zonder) {
    const RankTabel& t = st.Tabel;
    bool erin = false;
    // The range test stands before the cell is read, since `zonder` may name columns the table
    // does not have. `rij` itself is not tested and must be an existing row.
    for (const int c : zonder) erin = erin || (c > VasteKolommen && c <= t.C() && !t(rij, c).isEmpty());
    if (!erin) return t(rij, 4);
    // A player those columns brought into the table had no ranking before them.
    if (AlleenDoor(st, rij, zonder)) return QString();
    const auto [som, aantal] = RijScores(t, rij, n, zonder);
    if (aantal == 0) return QString();
    return Formatteer(som / static_cast<float>(aantal), 2, 5, st.dec);
}

bool BerekenRijGemiddelde(RankStaat& st, int rij, int n) {
    if (rij < 1 || rij > st.Tabel.R() || !ScoresZijnGetallen(st, rij)) return false;
    RijGemiddelde(st, rij, n, true);
    return true;
}

Kolommen BepaalLegeKolommen(const RankStaat& st) {
    Kolommen k;
    const RankTabel& t = st.Tabel;
    for (int c = VasteKolommen + 1; c <= t.C(); ++c) {
        int leeg = 0;
        // Each session column ends up in one of the two lists, by its table column number and not
        // its session number: Zit-1 appears as "6,".
        for (int r = 1; r <= t.R(); ++r)
            if (t(r, c).isEmpty()) ++leeg;
        (leeg == t.R() ? k.leeg : k.gebruikt) += QString::number(c) + u',';
    }
    return k;
}

int EersteLegeRegel(const RankStaat& st) {
    for (int r = 1; r <= st.Tabel.R(); ++r)
        if (st.Tabel(r, 1).isEmpty()) return r;
    // Rows start at 1, so 0 can only mean that no row is free.
    return 0;
}

void MaakTabelSchoon(RankStaat& st) {
    RankTabel& t = st.Tabel;
    for (int r = 1; r <= t.R(); ++r)
        for (int c = 1; c <= t.C(); ++c) t(r, c).clear();
    st.lstToolTips.clear();
}

int VolgendeZitNummer(const RankStaat& st) {
    const RankTabel& t = st.Tabel;
    // Searching from the right passes over gaps between sessions: with column 17 the last one
    // filled, the result is 17 + 1 - 5 = 13. When the last column is in use, the number lies one
    // past the table.
    for (int c = t.C(); c >= VasteKolommen + 1; --c)
        for (int r = 1; r <= t.R(); ++r)
            if (!t(r, c).isEmpty()) return c + 1 - VasteKolommen;
    return 1;
}

}  // namespace ranking::modRKacties

namespace ranking::modRKacties {

std::vector<int> SorteerVolgorde(const RankStaat& st, Volgorde v) {
    const RankTabel& t = st.Tabel;
    std::vector<std::pair<QString, int>> sleutels;
    for (int r = 1; r <= t.R(); ++r) {
        if (t(r, 1).isEmpty()) continue;
        QString k;
        if (v == Volgorde::Naam) {
            const QString& n = t(r, 2);
            // A name without a blank gives lastIndexOf -1, so mid(0) takes it whole.
            k = n.mid(n.lastIndexOf(u' ') + 1);
        } else if (v == Volgorde::Rank) {
            k = t(r, 4).isEmpty() ? QString() : Formatteer(LeesGetal(t(r, 4)), 3, 5, st.dec);
        }
        // The padded row number settles equal names or averages in table order, and four digits
        // keep row 2 before row 10 in a text comparison.
        sleutels.push_back({k + u'-' + QString::number(r).rightJustified(4, u'0'), r});
    }
    if (v != Volgorde::Regnr)
        std::stable_sort(sleutels.begin(), sleutels.end(),
                         [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    std::vector<int> rijen;
    rijen.reserve(sleutels.size());
    for (const auto& s : sleutels) rijen.push_back(s.second);
    return rijen;
}

void VervangNamen(RankStaat& st) {
    RankTabel& t = st.Tabel;
    for (int r = 1; r <= t.R(); ++r) {
        if (t(r, 1).isEmpty()) continue;
        bool ok = false;
        // Keys are compared as numbers, so a stored "000101" looks up member 101.
        const int k = t(r, 1).trimmed().toInt(&ok);
        // A key the member file no longer holds (or a row of the table's own, such as a
        // placeholder) keeps the name the table has.
        const QString naam = ok ? TabelNaam(st, k) : QString();
        if (!naam.isEmpty()) t(r, 2) = naam;
    }
}

QString TabelNaam(const RankStaat& st, int sleutel) { return tlm::WriteWaarde(st.naam(sleutel)); }

}  // namespace ranking::modRKacties
