#include "modLeesCtrTbvWijz.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <map>

namespace modLeesCtrTbvWijz {

void CtrWTabelT::maak(int bovenLijn, int bovenRecord) {
    m_l = std::max(bovenLijn, 0);
    m_r = std::max(bovenRecord, 0);
    m_cellen.assign(static_cast<size_t>(m_l + 1) * static_cast<size_t>(m_r + 1) * (kBovenVeld + 1), QString());
    Volledig = true;
    NietGeplaatst.clear();
}

int CtrWTabelT::aantalRecords(int l) const {
    if (l < 1 || l > m_l) return 0;
    int n = 0;
    for (int r = 1; r <= m_r; ++r)
        if (!(*this)(l, r, kVeldLijn).isEmpty()) n = r;
    return n;
}

int RecordsVolgensSchema(const Staat& st, int lijn) {
    const auto& t = st.LijnTabel;
    const double paren = tlm::Val(t.waarde(lijn, 3));
    const double sppr = tlm::Val(t.waarde(lijn, 6));
    const double rondes = tlm::Val(t.waarde(lijn, 14));
    const long long n = tlm::RondHalfEven(paren / 2.0 * sppr * rondes);
    return n < 0 ? 0 : static_cast<int>(std::min<long long>(n, 1000000));
}

namespace {

struct Record {
    int regelNr = 0;
    int lijn = 0;
    QStringList items;
};

// The line number of a record, 0 for "0", -1 when it is no valid line number.
int LijnVan(const QString& item) {
    bool ok = false;
    const double v = item.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return -1;
    const long long l = tlm::RondHalfEven(v);
    if (l < 0 || l > kHoogsteLijn) return -1;
    return static_cast<int>(l);
}

}  // namespace

namespace {

// The records of a contracts file's text in the grid, sized at least `lmax` by `rmax` and as
// far as the records need; `fouten` gets a text for each record that has no place.
void VulIngave(const QString& inhoud, int lmax, int rmax, CtrWTabelT& CtrWTabel, QStringList& fouten) {
    // Every record of the file, with the line it belongs to.
    std::vector<Record> records;
    const QStringList regels = tlm::SplitsRegels(inhoud);
    for (int i = 0; i < regels.size(); ++i) {
        if ((i & 255) == 0) QCoreApplication::processEvents();
        if (regels[i].trimmed().isEmpty()) continue;
        QStringList items = tlm::LeesItems(regels[i]);
        if (items.size() < 13) {
            fouten << QStringLiteral("regel %1: %2 gegevens in plaats van 13").arg(i + 1).arg(items.size());
            continue;
        }
        const int l = LijnVan(items[1]);
        if (l < 0) {
            fouten << QStringLiteral("regel %1: ongeldig lijnnummer \"%2\"").arg(i + 1).arg(items[1]);
            continue;
        }
        if (l == 0) continue;   // records without a line are not part of the grid
        items = items.mid(0, 13);
        records.push_back({i + 1, l, items});
    }

    // Size from the file as well: every record gets a row.
    std::map<int, int> perLijn;
    for (const Record& r : records) {
        const int n = ++perLijn[r.lijn];
        rmax = std::max(rmax, n);
        lmax = std::max(lmax, r.lijn);
    }
    CtrWTabel.maak(lmax, rmax);

    // A line whose records come in several runs keeps them all, in file order.
    std::map<int, int> teller;
    for (const Record& r : records) {
        const int j = ++teller[r.lijn];
        const QString& sleutel = r.items[0];
        const qsizetype streep = sleutel.indexOf(u'_');
        if (streep >= 0) {
            CtrWTabel(r.lijn, j, kVeldSleutel) = sleutel.left(streep);
            CtrWTabel(r.lijn, j, kVeldExtra) = sleutel.mid(streep + 1);
        } else {
            CtrWTabel(r.lijn, j, kVeldSleutel) = sleutel;
        }
        for (int v = 2; v <= 13; ++v) CtrWTabel(r.lijn, j, v) = r.items[v - 1];
        if (CtrWTabel(r.lijn, j, kVeldKleur) == QLatin1String("N"))
            CtrWTabel(r.lijn, j, kVeldKleur) = QStringLiteral("SA");
    }
    if (!fouten.isEmpty()) {
        CtrWTabel.Volledig = false;
        CtrWTabel.NietGeplaatst = fouten;
    }
}

}  // namespace

void LeesContractenVoorIngave(Staat& st, const QStringList& cmbIngW, CtrWTabelT& CtrWTabel) {
    st.LeesStatus = 0;

    // Bounds from the line list and the schemas.
    int lmax = 0;
    int rmax = 0;
    for (const QString& e : cmbIngW) {
        if (e.isEmpty()) continue;
        const int l = e.at(0).toUpper().unicode() - 64;
        if (l < 1 || l > kHoogsteLijn) continue;
        lmax = std::max(lmax, l);
        rmax = std::max(rmax, RecordsVolgensSchema(st, l));
    }
    if (st.IndivSchema == 1) rmax = tlm::RondGeheel(rmax / 2.0);

    const auto bytes = tlm::LeesBestand(st.ContractenBestand);
    if (!bytes) {
        CtrWTabel.maak(lmax, rmax);
        CtrWTabel.Volledig = false;
        st.LeesStatus = 1;
        st.CtrWBasis = {};
        return;
    }
    QStringList fouten;
    VulIngave(tlm::VanBestandBytes(*bytes), lmax, rmax, CtrWTabel, fouten);
    // What a save later writes onto: the file as this grid was read from it.
    st.CtrWBasis = {st.ContractenBestand, *bytes};
    if (!fouten.isEmpty()) {
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(
            QStringLiteral("Niet alle contracten uit het contractenbestand konden worden gelezen:\n") +
            fouten.join(u'\n') +
            QStringLiteral("\n\nHet contractenbestand wordt niet opnieuw geschreven zolang dit niet is hersteld."));
    }
}

QString ContractTekst(const QString& leider, const QString& niveau, const QString& kleur, const QString& doublering,
                      const QString& resultaat) {
    if (niveau.isEmpty() && leider.isEmpty()) return QStringLiteral("(leeg)");
    const QString k = kleur == u"N" ? QStringLiteral("SA") : kleur;  // the entry grid writes no-trump "N"
    QString t = niveau + k + doublering + (resultaat.isEmpty() ? QString() : u' ' + resultaat);
    if (!leider.isEmpty()) t += QStringLiteral(" (") + leider + u')';
    return t.trimmed();
}

QString RijTekst(const Staat& st, const CtrWTabelT& t, int lijn, int rij) {
    const QString letter = st.LijnTabel.waarde(lijn, 2).isEmpty() ? QString(QChar(64 + lijn)) : st.LijnTabel.waarde(lijn, 2);
    return QStringLiteral("lijn ") + letter + QStringLiteral(", ronde ") + t.waarde(lijn, rij, kVeldRonde).trimmed() +
           QStringLiteral(", tafel ") + t.waarde(lijn, rij, kVeldTafel).trimmed() + QStringLiteral(", spel ") +
           t.waarde(lijn, rij, kVeldSpel).trimmed();
}

namespace {

QString RijContract(const CtrWTabelT& t, int l, int r) {
    return ContractTekst(t.waarde(l, r, kVeldLeider), t.waarde(l, r, kVeldNiveau), t.waarde(l, r, kVeldKleur),
                         t.waarde(l, r, kVeldDoublering), t.waarde(l, r, kVeldResultaat));
}

// What a save may change of a record: its key and its contract (declarer to lead, and the
// mark after the key). The rest tells which record it is: line, table, round, pairs, board.
constexpr int kInhoudVelden[] = {kVeldSleutel, kVeldLeider, kVeldNiveau, kVeldKleur, kVeldDoublering,
                                 kVeldResultaat, kVeldUitkomst, kVeldExtra};

// The key as the file holds it: with the mark after it (a void board keeps its contract there,
// in memory in the key itself).
QString SleutelMetMerk(const CtrWTabelT& t, int l, int r) {
    const QString& merk = t(l, r, kVeldExtra);
    return merk.isEmpty() ? t(l, r, kVeldSleutel) : t(l, r, kVeldSleutel) + u'_' + merk;
}

// The same key and contract, as the file would hold them: no trump as the reader gives it
// ("SA") and as the composer writes it ("N") alike.
bool ZelfdeInhoud(const CtrWTabelT& a, int la, int ra, const CtrWTabelT& b, int lb, int rb) {
    if (SleutelMetMerk(a, la, ra) != SleutelMetMerk(b, lb, rb)) return false;
    const auto kleur = [](const QString& k) { return k == u"N" ? QStringLiteral("SA") : k; };
    for (int v = kVeldLeider; v <= kVeldUitkomst; ++v) {
        const QString& x = a(la, ra, v);
        const QString& y = b(lb, rb, v);
        if (x != y && (v != kVeldKleur || kleur(x) != kleur(y))) return false;
    }
    return true;
}

// Each record of the grid by which record it is: its line, table, round, pairs and board, and
// how many such records of its line came before it (a line may hold a board twice).
QHash<QString, std::pair<int, int>> RecordsOpSleutel(const CtrWTabelT& t) {
    QHash<QString, std::pair<int, int>> index;
    QHash<QString, int> gezien;
    for (int l = 1; l <= t.bovenLijn(); ++l)
        for (int r = 1; r <= t.bovenRecord(); ++r) {
            if (t(l, r, kVeldLijn).isEmpty()) continue;
            QString k = QString::number(l);
            for (int v = kVeldLijn; v <= kVeldSpel; ++v) k += u'|' + t(l, r, v).trimmed();
            k += u'#' + QString::number(gezien[k]++);
            index.insert(k, {l, r});
        }
    return index;
}

}  // namespace

namespace {

// True when both grids hold the same records at the same rows (what tells which record it is:
// line, table, round, pairs and board), as two files of one session mostly do.
bool ZelfdeRecords(const CtrWTabelT& a, const CtrWTabelT& b) {
    if (a.bovenLijn() != b.bovenLijn() || a.bovenRecord() != b.bovenRecord()) return false;
    for (int l = 1; l <= a.bovenLijn(); ++l)
        for (int r = 1; r <= a.bovenRecord(); ++r)
            for (int v = kVeldLijn; v <= kVeldSpel; ++v)
                if (a(l, r, v) != b(l, r, v)) return false;
    return true;
}

}  // namespace

CtrWSamenvoeging VoegIngaveSamen(const Staat& st, const CtrWTabelT& basis, const CtrWTabelT& eigen, const CtrWTabelT& nu) {
    CtrWSamenvoeging s;
    s.tabel = nu;
    // One record changed here: `b` where the basis has it (nullptr: not), `n` where the file
    // has it now (nullptr: no longer).
    const auto neem = [&](int l, int r, const std::pair<int, int>* b, const std::pair<int, int>* n) {
        // Not changed here: the file's record stands.
        if (b && ZelfdeInhoud(eigen, l, r, basis, b->first, b->second)) return;
        if (!n) {
            s.nietGeplaatst << RijTekst(st, eigen, l, r) + QStringLiteral(": ") + RijContract(eigen, l, r);
            return;
        }
        const auto [nl, nr] = *n;
        if (ZelfdeInhoud(nu, nl, nr, eigen, l, r)) return;
        // Changed there as well, to something else.
        if (!b || !ZelfdeInhoud(nu, nl, nr, basis, b->first, b->second))
            s.beideGewijzigd << RijTekst(st, eigen, l, r) + QStringLiteral(": daar ") + RijContract(nu, nl, nr) +
                                    QStringLiteral(", hier ") + RijContract(eigen, l, r);
        for (const int v : kInhoudVelden) s.tabel(nl, nr, v) = eigen(l, r, v);
    };
    if (ZelfdeRecords(eigen, basis) && ZelfdeRecords(eigen, nu)) {
        for (int l = 1; l <= eigen.bovenLijn(); ++l)
            for (int r = 1; r <= eigen.bovenRecord(); ++r) {
                if (eigen(l, r, kVeldLijn).isEmpty()) continue;
                const std::pair<int, int> hier{l, r};
                neem(l, r, &hier, &hier);
            }
    } else {
        const auto inBasis = RecordsOpSleutel(basis);
        const auto inNu = RecordsOpSleutel(nu);
        const auto inEigen = RecordsOpSleutel(eigen);
        for (auto it = inEigen.cbegin(); it != inEigen.cend(); ++it) {
            const auto b = inBasis.constFind(it.key());
            const auto n = inNu.constFind(it.key());
            neem(it.value().first, it.value().second, b == inBasis.cend() ? nullptr : &*b, n == inNu.cend() ? nullptr : &*n);
        }
    }
    s.beideGewijzigd.sort();
    s.nietGeplaatst.sort();
    return s;
}

namespace {

// WerkIngaveBij; `voor` gets what the grid held before, when another program's records came in.
bool WerkBij(Staat& st, CtrWTabelT& CtrWTabel, QString* fout, std::optional<CtrWTabelT>* voor) {
    const auto zeg = [&](const QString& tekst) {
        if (fout) *fout = tekst;
        else st.meldingen().waarschuwing(tekst);
        return false;
    };
    const CtrWBasisT& basis = st.CtrWBasis;
    // Not read from this file (or written to it) here: nothing to bring it up to.
    if (basis.pad.isEmpty() || QDir::cleanPath(basis.pad) != QDir::cleanPath(st.ContractenBestand)) return true;
    // Gone meanwhile: there is nothing of another program to keep.
    if (!tlm::BestaatBestand(st.ContractenBestand)) return true;
    QString reden;
    const auto nu = tlm::LeesBestand(st.ContractenBestand, &reden);
    const QString bestand = QDir::toNativeSeparators(tlm::ZoekPad(st.ContractenBestand));
    if (!nu)
        return zeg(QStringLiteral("Het contractenbestand kon niet opnieuw worden gelezen; het wordt niet geschreven, en wat "
                                  "hier is ingevoerd, blijft in het venster staan.\n") + bestand + u'\n' + reden);
    if (*nu == basis.inhoud) return true;
    // Another program wrote it since: its records with what was changed here on them. One
    // that took the session over from this program is said first.
    static_cast<void>(st.ZittingSlot.Controleer());
    QStringList fouten;
    CtrWTabelT wasGelezen, nuGelezen;
    VulIngave(tlm::VanBestandBytes(*nu), CtrWTabel.bovenLijn(), CtrWTabel.bovenRecord(), nuGelezen, fouten);
    if (!fouten.isEmpty())
        return zeg(QStringLiteral("Het contractenbestand is intussen door een ander programma geschreven en kan niet helemaal "
                                  "worden gelezen:\n") + fouten.join(u'\n') +
                   QStringLiteral("\n\nHet wordt niet overschreven; wat hier is ingevoerd, blijft in het venster staan.\n") +
                   bestand);
    QStringList basisFouten;
    VulIngave(tlm::VanBestandBytes(basis.inhoud), CtrWTabel.bovenLijn(), CtrWTabel.bovenRecord(), wasGelezen, basisFouten);
    CtrWSamenvoeging s = VoegIngaveSamen(st, wasGelezen, CtrWTabel, nuGelezen);
    s.tabel.Volledig = CtrWTabel.Volledig;
    if (voor) *voor = std::move(CtrWTabel);
    CtrWTabel = std::move(s.tabel);
    st.CtrWBasis.inhoud = *nu;
    if (!s.beideGewijzigd.isEmpty())
        st.meldingen().waarschuwing(
            QStringLiteral("Deze contracten zijn intussen ook door een ander programma in het contractenbestand gezet (de "
                           "zitting is ook op een andere computer geopend); wat hier is ingevoerd, wordt opgeslagen:\n") +
            s.beideGewijzigd.join(u'\n'));
    if (!s.nietGeplaatst.isEmpty())
        st.meldingen().waarschuwing(
            QStringLiteral("Deze contracten zijn niet opgeslagen: een ander programma heeft het contractenbestand intussen "
                           "opnieuw gemaakt, zonder hun spel. Voer ze zo nodig opnieuw in:\n") +
            s.nietGeplaatst.join(u'\n'));
    return true;
}

}  // namespace

bool WerkIngaveBij(Staat& st, CtrWTabelT& CtrWTabel, QString* fout) { return WerkBij(st, CtrWTabel, fout, nullptr); }

QStringList ContractRegelsUitIngave(const CtrWTabelT& CtrWTabel) {
    QStringList uit;
    for (int l = 1; l <= CtrWTabel.bovenLijn(); ++l) {
        for (int r = 1; r <= CtrWTabel.bovenRecord(); ++r) {
            if (CtrWTabel(l, r, kVeldLijn).isEmpty()) continue;
            tlm::WriteRegel w;
            QString sleutel = CtrWTabel(l, r, kVeldSleutel);
            if (!CtrWTabel(l, r, kVeldExtra).isEmpty()) sleutel += u'_' + CtrWTabel(l, r, kVeldExtra);
            w.tekst(sleutel);
            for (int v = 2; v <= 13; ++v) w.tekst(CtrWTabel(l, r, v));
            uit << w.regel();
        }
    }
    return uit;
}

bool SchrijfContractenUitIngave(Staat& st, CtrWTabelT& CtrWTabel, QString* fout, bool alleenAlsAnders) {
    const auto zeg = [&](const QString& tekst) {
        if (fout) *fout = tekst;
        else st.meldingen().waarschuwing(tekst);
        return false;
    };
    if (!CtrWTabel.Volledig)
        return zeg(QStringLiteral("Het contractenbestand is niet volledig gelezen en wordt daarom niet opnieuw geschreven."));
    // Onto the file as it is now: what another program wrote in it since stays.
    const CtrWBasisT basisVoor = st.CtrWBasis;
    std::optional<CtrWTabelT> voor;
    if (!WerkBij(st, CtrWTabel, fout, &voor)) return false;
    QString reden;
    const QString pad = st.ContractenBestand;
    const auto bytes = tlm::CodeerCp1252(tlm::VoegRegelsSamen(ContractRegelsUitIngave(CtrWTabel))).bytes(pad, &reden);
    const bool gelukt = bytes && (alleenAlsAnders ? tlm::SchrijfAtomairAlsAnders(pad, *bytes, &reden)
                                                  : tlm::SchrijfAtomair(pad, *bytes, &reden));
    if (!gelukt) {
        // A save that fails leaves the grid, and what it was read from, as they were.
        if (voor) CtrWTabel = std::move(*voor);
        st.CtrWBasis = basisVoor;
        return zeg(QStringLiteral("Het contractenbestand kon niet worden geschreven.\n") +
                   QDir::toNativeSeparators(tlm::ZoekPad(pad)) + u'\n' + reden);
    }
    st.CtrWBasis = {pad, *bytes};
    return true;
}

}  // namespace modLeesCtrTbvWijz
