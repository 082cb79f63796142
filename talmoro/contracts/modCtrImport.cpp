#include "modCtrImport.h"

#include "AccessBestand.h"
#include "Arbitraal.h"
#include "Bestanden.h"
#include "BwsBestand.h"
#include "ContractLezer.h"
#include "Getallen.h"
#include "Scorevia.h"
#include "Staat.h"
#include "Tekst.h"
#include "Terminalinvoer.h"
#include "modAlgemeen.h"
#include "modLeesCtrTbvWijz.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cmath>
#include <numeric>

namespace modCtrImport {

namespace v = modLeesCtrTbvWijz;

namespace {

const QString kCtrImpBWSnaam = QStringLiteral("TLM00.bws");

// The first row of each key within one line of the grid, built once per import. The key
// is the text of the fields from `eersteVeld` to the board, joined.
class CtrImpRijZoeker {
public:
    CtrImpRijZoeker(const CtrWTabelT& t, int eersteVeld) : m_t(t), m_eerste(eersteVeld) {}
    // 0 when the line has no row with this key.
    int zoek(int lijn, const std::array<QString, 15>& rec) {
        if (lijn < 1 || lijn > m_t.bovenLijn()) return 0;
        auto& kaart = m_lijnen[lijn];
        if (!m_gebouwd.contains(lijn)) {
            m_gebouwd.insert(lijn);
            const int n = m_t.aantalRecords(lijn);
            for (int r = 1; r <= n; ++r) {
                const QString k = sleutel([&](int f) { return m_t(lijn, r, f); });
                if (!kaart.contains(k)) kaart.insert(k, r);
            }
        }
        return kaart.value(sleutel([&](int f) { return rec[static_cast<size_t>(f)]; }), 0);
    }

private:
    // Line, table, round, the pairs and the board compared as numbers: "04" is 4.
    template <class F>
    QString sleutel(F veld) const {
        QString k;
        for (int f = m_eerste; f <= v::kVeldSpel; ++f) {
            k += NumeriekeTekst(veld(f));
            k += QChar(0x1f);
        }
        return k;
    }
    const CtrWTabelT& m_t;
    int m_eerste;
    QHash<int, QHash<QString, int>> m_lijnen;
    QSet<int> m_gebouwd;
};

// Where an import's records go: the row of the record's key, counting what goes nowhere.
// A recovered session's score record ("SCOR" with the score as its denomination) is no
// contract, whichever import brings it.
class CtrImpPlaatser {
public:
    CtrImpPlaatser(const CtrWTabelT& t, int eersteVeld) : m_zoeker(t, eersteVeld) {}
    // The row for the record of line `lijn`; 0 when it is not placed.
    int rij(int lijn, const std::array<QString, 15>& rec) {
        if (IsScoreRegel(rec[9])) {
            ++scores;
            return 0;
        }
        const int j = m_zoeker.zoek(lijn, rec);
        if (j == 0) ++zonderRij;
        return j;
    }
    // The row of the record's key, counting nothing.
    int zoek(int lijn, const std::array<QString, 15>& rec) { return m_zoeker.zoek(lijn, rec); }
    template <class U>
    void telIn(U& u) const {
        u.scores = scores;
        u.zonderRij = zonderRij;
    }
    int scores = 0;
    int zonderRij = 0;

private:
    CtrImpRijZoeker m_zoeker;
};

// The line number of a record: a whole number within the grid's lines, else 0.
int CtrImpLijnNummer(const CtrWTabelT& t, const QString& veld) {
    bool ok = false;
    const int l = veld.trimmed().toInt(&ok);
    return ok && l >= 1 && l <= t.bovenLijn() ? l : 0;
}

QString CtrImpEersteItem(const QString& pad, bool* gelezen, QString* fout = nullptr) {
    *gelezen = false;
    const auto inhoud = tlm::LeesTekstBestand(pad, fout);
    if (!inhoud) return QString();
    tlm::ItemLezer lezer(*inhoud);
    const auto item = lezer.volgende();
    if (!item) return QString();
    *gelezen = true;
    return *item;
}

QString CtrImpZittingMap(const Staat& st) { return modAlgemeen::ZittingMap(st); }

}  // namespace

// ------------------------------------------------------------------ terminal database

bool ZetReceivedDataRij(const platform::AccessTabel& rd, size_t rij, BCrij& uit) {
    uit = BCrij{};
    const auto w = [&](const char* k) { return rd.waarde(rij, QLatin1String(k)); };
    if (tlm::IsWissing(w("Remarks"))) return false;
    const QString opm = w("Remarks").toUpper();
    uit[2] = w("Section");
    uit[3] = w("Table");
    uit[4] = w("Round");
    uit[5] = w("PairNS");
    uit[6] = w("PairEW");
    uit[7] = w("Board");
    if (opm == QLatin1String("NOT PLAYED")) {
        uit[9] = QStringLiteral("NG");
        return true;
    }
    if (!opm.contains(u'%')) {
        if (opm == QLatin1String("WRONG DIRECTION")) uit[1] = QStringLiteral("CONTRAZIT");
        const QString contract = w("Contract");
        if (contract.toUpper() == QLatin1String("PASS")) {
            uit[9] = QStringLiteral("PAS");
            return true;
        }
        QString leider = w("NS/EW").trimmed();
        if (leider.size() == 2) leider = leider.left(1);
        if (leider == QLatin1String("S")) leider = QStringLiteral("Z");
        else if (leider == QLatin1String("E")) leider = QStringLiteral("O");
        uit[8] = leider;
        uit[9] = contract.left(1);
        const QString rest = contract.mid(1).trimmed();
        QString kleur = rest.left(2).trimmed();
        if (kleur == QLatin1String("C")) kleur = QStringLiteral("K");
        else if (kleur == QLatin1String("D")) kleur = QStringLiteral("R");
        else if (kleur == QLatin1String("NT")) kleur = QStringLiteral("SA");
        uit[10] = kleur;
        uit[11] = rest.mid(2).trimmed();
        const QString res = w("Result");
        uit[12] = res == QLatin1String("=") ? QStringLiteral("C") : res;
        QString kaart = w("Leadcard");
        if (!kaart.isEmpty()) {
            if (kaart.startsWith(u'C')) kaart[0] = u'K';
            else if (kaart.startsWith(u'D')) kaart[0] = u'R';
            if (kaart.size() == 2) {
                if (kaart[1] == u'K') kaart[1] = u'H';
                else if (kaart[1] == u'Q') kaart[1] = u'V';
                else if (kaart[1] == u'J') kaart[1] = u'B';
            }
            uit[13] = kaart;
        }
        return true;
    }
    // An adjusted score "60%-40%", "100%-0%": stored as "60-40", "100-0", as the scoring reads it
    // back. A remark without two shares leaves the row without a contract.
    if (const auto split = tlm::ArbitraleSplits(opm, tlm::ArbitraleVorm::Kort)) {
        uit[9] = QStringLiteral("ARBS");
        uit[10] = *split;
    }
    return true;
}

BCtabelT LeesReceivedData(const platform::AccessTabel& rd) {
    BCtabelT t;
    t.rijen.assign(rd.rijen.size() + 1, BCrij{});
    const tlm::StaandeInvoer staand = tlm::LaatsteInvoer(rd);
    size_t m = 0;
    BCrij r;
    for (const size_t i : staand.rijen)
        if (ZetReceivedDataRij(rd, i, r)) t.rijen[++m] = r;
    for (const size_t i : staand.weggenomen)
        if (ZetReceivedDataRij(rd, i, r)) t.gewist.push_back(r);
    t.vervangen = staand.vervangen;
    t.wissingen = staand.wissingen;
    return t;
}

bool IsScoreRegel(const QString& niveau) { return niveau.trimmed().compare(QLatin1String("SCOR"), Qt::CaseInsensitive) == 0; }

QString ImportAanvulling(int scores, int zonderRij) {
    QString t;
    if (scores > 0)
        t += QStringLiteral("\n%1 score-regel(s) (SCOR) zijn geen contract en zijn niet ingelezen.").arg(scores);
    if (zonderRij > 0)
        t += QStringLiteral("\n%1 regel(s) horen bij geen spel van deze zitting en zijn niet ingelezen.").arg(zonderRij);
    return t;
}

std::vector<int> StilzitPlaatsen(const Staat& st) { return contractlezer::StilzitPlaatsen(st); }
using contractlezer::TegenStilzit;

QString StilzitAanvulling(int stilzit) {
    if (stilzit <= 0) return QString();
    return QStringLiteral("\n%1 resultaat/resultaten van de stilzit-tafel (tegen de stilzitplaats van de lijn) "
                          "zijn niet ingelezen: daar is niet gespeeld.")
        .arg(stilzit);
}

int PlaatsBCtabel(CtrWTabelT& CtrWTabel, const BCtabelT& bc, BWSUitkomst* telling, const std::vector<int>& stilzit) {
    CtrImpPlaatser plaatser(CtrWTabel, v::kVeldLijn);
    int geplaatst = 0;
    int tegenStilzit = 0;
    std::array<QString, 15> rec;
    for (int i = 1; i <= bc.N(); ++i) {
        const BCrij& b = bc.rijen[static_cast<size_t>(i)];
        if (b[2].isEmpty()) continue;
        const int l = CtrImpLijnNummer(CtrWTabel, b[2]);
        for (int f = 2; f <= 9; ++f) rec[static_cast<size_t>(f)] = b[static_cast<size_t>(f)];
        if (l == 0) {
            ++plaatser.zonderRij;
            continue;
        }
        // The table of a line's sit-out place plays no board: what a terminal sent for it
        // (a stand-in, a test) scores nothing.
        if (TegenStilzit(stilzit, l, NumeriekeTekst(b[v::kVeldNZ]).toInt(), NumeriekeTekst(b[v::kVeldOW]).toInt())) {
            ++tegenStilzit;
            continue;
        }
        const int j = plaatser.rij(l, rec);
        if (j == 0) continue;
        for (int f = 8; f <= 13; ++f) CtrWTabel(l, j, f) = b[static_cast<size_t>(f)];
        CtrWTabel(l, j, v::kVeldExtra) =
            b[1].toUpper() == QLatin1String("CONTRAZIT") ? QStringLiteral("CONTRAZIT") : QString();
        ++geplaatst;
    }
    // An erasure takes away what the board's earlier entries placed: the grid row that still
    // holds one of them. Another contract there was typed by hand and stays.
    int weggehaald = 0;
    for (const BCrij& b : bc.gewist) {
        const int l = CtrImpLijnNummer(CtrWTabel, b[2]);
        if (l == 0 || IsScoreRegel(b[9])) continue;
        for (int f = 2; f <= 9; ++f) rec[static_cast<size_t>(f)] = b[static_cast<size_t>(f)];
        const int j = plaatser.zoek(l, rec);
        if (j == 0) continue;
        bool geplaatstDoorDeTafel = true;
        for (int f = 8; f <= 13; ++f)
            geplaatstDoorDeTafel = geplaatstDoorDeTafel && CtrWTabel(l, j, f) == b[static_cast<size_t>(f)];
        if (!geplaatstDoorDeTafel || b[9].isEmpty()) continue;
        for (int f = 8; f <= 13; ++f) CtrWTabel(l, j, f).clear();
        CtrWTabel(l, j, v::kVeldExtra).clear();
        ++weggehaald;
    }
    if (telling) {
        plaatser.telIn(*telling);
        telling->vervangen = bc.vervangen;
        telling->wissingen = bc.wissingen;
        telling->weggehaald = weggehaald;
        telling->stilzit = tegenStilzit;
    }
    return geplaatst;
}

QString BWSImportTekst(const BWSUitkomst& u) {
    QString t = QStringLiteral("Er zijn %1 contracten opgehaald uit het BWS-bestand.").arg(u.geplaatst);
    if (u.vervangen > 0)
        t += QStringLiteral("\n%1 eerdere invoer(en) van een spel, door de tafel later verbeterd of opnieuw verzonden, "
                            "zijn overgeslagen.")
                 .arg(u.vervangen);
    if (u.wissingen > 0) {
        t += QStringLiteral("\n%1 door de tafel gewist(e) resultaat/resultaten zijn overgeslagen").arg(u.wissingen);
        t += u.weggehaald > 0
                 ? QStringLiteral("; %1 eerder opgehaald(e) contract(en) daarvan is/zijn weer uit de invoer gehaald.").arg(u.weggehaald)
                 : QStringLiteral(".");
    }
    return t + StilzitAanvulling(u.stilzit) + ImportAanvulling(u.scores, u.zonderRij);
}

BWSpadKeus BepaalBWSpad(const Staat& st) {
    BWSpadKeus k;
    const QString map = CtrImpZittingMap(st);
    if (st.BWSimportZitting == 1) {
        bool gelezen = false;
        QString reden;
        const QString bwsPad = map.isEmpty() ? QString() : tlm::PadIn(map, QStringLiteral("BWSpad.txt"));
        k.pad = bwsPad.isEmpty() ? QString() : CtrImpEersteItem(bwsPad, &gelezen, &reden);
        k.fout = !gelezen;
        // The file that tells where the database is, and why it does not tell.
        if (k.fout)
            k.melding = QStringLiteral("Kan '") + k.pad + QStringLiteral("' niet vinden!\r\n") +
                        (reden.isEmpty() ? QStringLiteral("Het bestand '") + bwsPad + QStringLiteral("' noemt geen BWS-bestand.")
                                         : reden);
        return k;
    }
    const QString eigen = map.isEmpty() ? QString() : tlm::PadIn(map, kCtrImpBWSnaam);
    if (!eigen.isEmpty() && tlm::BestaatBestand(eigen)) k.pad = eigen;
    else k.kies = true;
    return k;
}

BWSUitkomst ImporteerUitBWS(BCtabelT& bc, CtrWTabelT& CtrWTabel, const QString& pad, const std::vector<int>& stilzit) {
    BWSUitkomst u;
    const QString kan = QStringLiteral("Kan '") + pad + QStringLiteral("' niet vinden!");
    QString reden;
    platform::TabelLezing rd;
    {
        auto db = platform::OpenBwsBestand(pad, &reden, &u.inGebruik);   // opened for this reading only
        if (!db) {
            u.fout = true;
            // A database the terminal software writes now is there: that is said, not that
            // it cannot be found.
            u.melding = u.inGebruik ? reden : kan;
            return u;
        }
        rd = db->leesTabel(QStringLiteral("ReceivedData"));
    }
    // A table read in part would place the contracts before the damage and leave the rest out.
    if (!rd) {
        u.fout = true;
        u.inGebruik = rd.inGebruik();
        u.melding = rd.beschadigd() ? rd.reden()
                                    : QStringLiteral("Het BWS-bestand '") + pad + QStringLiteral("' heeft geen tabel ReceivedData.");
        return u;
    }
    bc = LeesReceivedData(*rd);
    u.N = bc.N();
    // The rows of a sit-out table leave the fetched table too: the monitor draws from it.
    int weg = 0;
    {
        std::vector<BCrij> rijen{BCrij{}};
        rijen.reserve(bc.rijen.size());
        for (int i = 1; i <= bc.N(); ++i) {
            const BCrij& b = bc.rijen[static_cast<size_t>(i)];
            if (!b[2].isEmpty() && TegenStilzit(stilzit, NumeriekeTekst(b[2]).toInt(), NumeriekeTekst(b[v::kVeldNZ]).toInt(),
                                                NumeriekeTekst(b[v::kVeldOW]).toInt())) {
                ++weg;
                continue;
            }
            rijen.push_back(b);
        }
        // Rows M+1..N stay empty, as the reading leaves them.
        rijen.resize(bc.rijen.size());
        bc.rijen = std::move(rijen);
    }
    u.geplaatst = PlaatsBCtabel(CtrWTabel, bc, &u, stilzit);
    u.stilzit += weg;
    return u;
}

// ------------------------------------------------------------------ contract files

QString NumeriekeTekst(const QString& t) {
    const double d = tlm::Val(t);
    return QString::number(static_cast<long long>(std::trunc(d)));
}

namespace {

// One record of a contracts file as an import read it: its fields at the positions of an
// entry row, and the file line it begins on.
struct CtrImpRecord {
    int regel = 0;
    std::array<QString, 15> rec;
};

// The failure of a file import: the file, the line and what is wrong, and that nothing was
// taken from it.
QString CtrImpFouteRegel(const QString& kop, const QString& pad, int regel, const QString& wat) {
    return kop + QStringLiteral("\r\n'") + pad + QStringLiteral("', regel ") + QString::number(regel) + QStringLiteral(": ") +
           wat + QStringLiteral(".\r\nEr is geen contract uit ingelezen.");
}

QString CtrImpGeenLijn(const CtrWTabelT& t, const QString& veld) {
    return QStringLiteral("het lijnnummer '") + veld + QStringLiteral("' is geen lijn van deze zitting (") +
           (t.bovenLijn() == 1 ? QStringLiteral("die heeft 1 lijn") : QStringLiteral("die heeft %1 lijnen").arg(t.bovenLijn())) +
           u')';
}

// Reads the whole file into records of `aantalVelden` fields placed from entry-row position
// `eerste` on. Empty optional when the file ends in the middle of a record: `regel` (the
// line that record begins on) and `wat` then say where and what.
std::optional<std::vector<CtrImpRecord>> CtrImpLeesRecords(tlm::ItemLezer& lezer, int aantalVelden, int eerste, int& regel,
                                                          QString& wat) {
    std::vector<CtrImpRecord> uit;
    while (!lezer.eindeBestand()) {
        CtrImpRecord r;
        regel = lezer.regelNummer();
        for (int f = 0; f < aantalVelden; ++f) {
            const auto v = lezer.volgende();
            if (!v) {
                wat = QStringLiteral("het bestand eindigt midden in een record (%1 van de %2 velden)").arg(f).arg(aantalVelden);
                return std::nullopt;
            }
            // The record's line is the line of its first field.
            if (f == 0) regel = r.regel = lezer.naKomma() ? lezer.regelNummer() : lezer.regelNummer() - 1;
            r.rec[static_cast<size_t>(f + eerste)] = *v;
        }
        uit.push_back(std::move(r));
    }
    return uit;
}

// An import of a contracts file, checked whole before anything is placed: the file is read,
// every record is checked by `toets` (empty: good; `plaatsen` false: passed over), and only
// when every record is good does `plaats` put each in its row. The file's first `kopItems`
// items are a heading; its records have `aantalVelden` fields, the first at entry-row
// position `eerste`. `kop` opens the message of a file that does not read whole.
struct CtrImpKeuring {
    QString fout;          // what is wrong with the record; empty when it is good
    bool plaatsen = true;  // false: a good record that is passed over
};
template <class Toets, class Plaats>
FileUitkomst CtrImpBestand(CtrWTabelT& CtrWTabel, const QString& pad, const QString& inhoud, const QString& kop, int kopItems,
                           int aantalVelden, int eerste, Toets toets, Plaats plaats) {
    FileUitkomst u;
    const auto weiger = [&](int regel, const QString& wat) {
        u.fout = true;
        u.melding = CtrImpFouteRegel(kop, pad, regel, wat);
        return u;
    };
    tlm::ItemLezer lezer(inhoud);
    for (int i = 0; i < kopItems && !lezer.eindeBestand(); ++i) lezer.volgende();
    int regel = lezer.regelNummer();
    QString wat;
    const auto records = CtrImpLeesRecords(lezer, aantalVelden, eerste, regel, wat);
    if (!records) return weiger(regel, wat);
    for (const CtrImpRecord& r : *records)
        if (const QString f = toets(r.rec).fout; !f.isEmpty()) return weiger(r.regel, f);
    CtrImpPlaatser plaatser(CtrWTabel, v::kVeldTafel);
    for (const CtrImpRecord& r : *records) {
        if (!toets(r.rec).plaatsen) continue;
        const int l = CtrImpLijnNummer(CtrWTabel, r.rec[2]);
        const int j = plaatser.rij(l, r.rec);
        if (j == 0) continue;
        plaats(l, j, r.rec);
        ++u.aantal;
    }
    plaatser.telIn(u);
    return u;
}

// The line check every file import makes of a record it places.
CtrImpKeuring CtrImpLijnKeuring(const CtrWTabelT& t, const std::array<QString, 15>& rec) {
    if (CtrImpLijnNummer(t, rec[2]) == 0) return {CtrImpGeenLijn(t, rec[2]), false};
    return {};
}

}  // namespace

FileUitkomst ImporteerScannerBestand(Staat& st, CtrWTabelT& CtrWTabel) {
    FileUitkomst u;
    const QString map = CtrImpZittingMap(st);
    const QString pad = map.isEmpty() ? QString() : tlm::PadIn(map, QStringLiteral("FSctr.txt"));
    if (pad.isEmpty() || !tlm::BestaatBestand(pad)) {
        u.fout = true;
        u.melding = QStringLiteral("Geen contractenbestand voor '") + st.ActieveZitting + QStringLiteral("' aanwezig!");
        return u;
    }
    QString leesfout;
    const auto inhoud = tlm::LeesTekstBestand(pad, &leesfout);
    if (!inhoud) {
        u.fout = true;
        u.melding = leesfout + QStringLiteral("\r\nEr is geen contract uit ingelezen.");
        return u;
    }
    // Twelve fields from the free key field on; the lead and the marker of a placed row are emptied.
    return CtrImpBestand(
        CtrWTabel, pad, *inhoud, QStringLiteral("Het contractenbestand van de Formulier-Scanner is niet in orde:"), 0, 12, 1,
        [&](const std::array<QString, 15>& rec) -> CtrImpKeuring {
            if (rec[9].isEmpty()) return {QString(), false};
            return CtrImpLijnKeuring(CtrWTabel, rec);
        },
        [&](int l, int j, const std::array<QString, 15>& rec) {
            for (int f = 8; f <= 12; ++f) CtrWTabel(l, j, f) = rec[static_cast<size_t>(f)];
            CtrWTabel(l, j, v::kVeldUitkomst).clear();
            CtrWTabel(l, j, v::kVeldExtra).clear();
        });
}

QString QVZittingNaam(const Staat& st) {
    const auto schoon = [](const QString& s) { return tlm::ScoreviaNaamVorm(s); };
    if (st.CompetitieModus == 1)
        return schoon(st.ActieveCompetitie) + QStringLiteral("_R%1_Z%2").arg(st.ActCompRonde).arg(st.ActCompZitting);
    return schoon(st.ActieveZitting);
}

QString QVExeClub(const QString& exe) {
    const QString na = exe.mid(exe.lastIndexOf(u'-') + 1);
    return na.left(std::max<qsizetype>(0, na.size() - 4));
}

QString QVClubNaam(const Staat& st, const QString& zittingNaam) {
    const QString map = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Scorevia"));
    bool gelezen = false;
    QString club = CtrImpEersteItem(tlm::PadIn(map, QStringLiteral("Clubmap.txt")), &gelezen);
    if (zittingNaam.endsWith(QLatin1String("_Rev"))) {
        const QString rev = CtrImpEersteItem(tlm::PadIn(map, QStringLiteral("Rev_Clubnaam.txt")), &gelezen);
        if (gelezen) club = rev;
    }
    if (club.isEmpty()) club = QVExeClub(st.ScoreviaExe);
    return club;
}

QString QVContractenPad(const Staat& st) {
    const QString zitting = QVZittingNaam(st);
    QString map = st.ScoreviaMap;
    // A recovered session's contracts lie in its recovery folder in the program's own
    // "Scorevia" folder, whether or not the internet scoring program is installed here.
    if (zitting.endsWith(QLatin1String("_Rev"))) map = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Scorevia"));
    if (map.isEmpty()) {
        const qsizetype s = std::max(st.ScoreviaExe.lastIndexOf(u'/'), st.ScoreviaExe.lastIndexOf(u'\\'));
        map = s >= 0 ? st.ScoreviaExe.left(s) : QString();
    }
    return tlm::PadIn(map, QVClubNaam(st, zitting) + u'_' + zitting + QStringLiteral("/contractenNBB.txt"));
}

FileUitkomst ImporteerQVBestand(Staat&, CtrWTabelT& CtrWTabel, const QString& pad) {
    FileUitkomst u;
    if (!tlm::BestaatBestand(pad)) {
        u.fout = true;
        u.melding = QStringLiteral("Geen contractenbestand voor '") + pad + QStringLiteral("' aanwezig!");
        return u;
    }
    QString leesfout;
    const auto inhoud = tlm::LeesTekstBestand(pad, &leesfout);
    if (!inhoud) {
        u.fout = true;
        u.melding = QStringLiteral("Leesfout in contractenbestand!\r\n") + leesfout + QStringLiteral("\r\nEr is geen contract uit ingelezen.");
        return u;
    }
    // Twelve fields from the line number on, without key field.
    return CtrImpBestand(
        CtrWTabel, pad, *inhoud, QStringLiteral("Leesfout in contractenbestand!"), 0, 12, 2,
        [&](const std::array<QString, 15>& rec) -> CtrImpKeuring {
            if (rec[9].isEmpty()) return {QString(), false};
            return CtrImpLijnKeuring(CtrWTabel, rec);
        },
        [&](int l, int j, const std::array<QString, 15>& rec) {
            for (int f = 8; f <= 13; ++f) CtrWTabel(l, j, f) = rec[static_cast<size_t>(f)];
            CtrWTabel(l, j, v::kVeldExtra).clear();
        });
}

namespace {

// The line of a log transfer record: 1 (A) to 26 (Z), 0 for an empty field, -1 for a field
// that is no line.
int LogLijnNummer(const QString& veld) {
    if (veld.isEmpty()) return 0;
    bool ok = false;
    const int n = veld.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= v::kHoogsteLijn ? n : -1;
}

QString LogGeenLijn(const QString& veld) {
    return QStringLiteral("het lijnnummer '") + veld + QStringLiteral("' is geen lijn A tot en met Z");
}

}  // namespace

QString LogBestandPad(const Staat& st) { return tlm::PadIn(st.ProgrammaMap, QStringLiteral("LogCTR.temp")); }

QString LogBestandVanAnder(const Staat& st, const QString& pad) {
    if (st.LogCTRGeschreven.isEmpty()) return QString();
    const auto nu = tlm::BestaatBestand(pad) ? tlm::LeesBestand(tlm::ZoekPad(pad)) : std::nullopt;
    if (nu && *nu == st.LogCTRGeschreven) return QString();
    return QStringLiteral("Het Loghulpbestand '") + QDir::toNativeSeparators(pad) +
           QStringLiteral("' is intussen ") + (nu ? QStringLiteral("overschreven") : QStringLiteral("verwijderd")) +
           QStringLiteral(" (door Talmoro op een andere computer of door een ander programma); het houdt niet meer de "
                          "contracten die hier in het logboekvenster werden bewaard.\r\nBewaar ze opnieuw met 'Naar bestand' "
                          "in het logboekvenster. Er is niets ingelezen.");
}

LogLijnenUitkomst LeesLogLijnen(const QString& pad) {
    LogLijnenUitkomst u;
    if (!tlm::BestaatBestand(pad)) {
        u.fout = true;
        return u;
    }
    QString leesfout;
    const auto inhoud = tlm::LeesTekstBestand(pad, &leesfout);
    if (!inhoud) {
        u.fout = true;
        u.melding = leesfout;
        return u;
    }
    tlm::ItemLezer lezer(*inhoud);
    if (lezer.eindeBestand()) return u;
    const QString kop = lezer.volgende().value_or(QString());
    int regel = lezer.regelNummer();
    QString wat;
    const auto records = CtrImpLeesRecords(lezer, 13, 2, regel, wat);
    const auto weiger = [&](int r, const QString& w) {
        u.fout = true;
        u.melding = CtrImpFouteRegel(QStringLiteral("Het Loghulpbestand is niet in orde:"), pad, r, w);
        u.lijnen.clear();
        return u;
    };
    if (!records) return weiger(regel, wat);
    QString vorige = QStringLiteral("0");
    for (const CtrImpRecord& r : *records) {
        const QString& f = r.rec[2];
        const int n = LogLijnNummer(f);
        if (n < 0) return weiger(r.regel, LogGeenLijn(f));
        if (!f.isEmpty() && f != vorige) {
            u.lijnen += QChar(static_cast<char16_t>(64 + n));
            vorige = f;
        }
    }
    u.kop = kop;
    return u;
}

FileUitkomst ImporteerLogBestand(Staat&, CtrWTabelT& CtrWTabel, const QString& pad, const QString& lijnen) {
    FileUitkomst u;
    const auto inhoud = tlm::BestaatBestand(pad) ? tlm::LeesTekstBestand(pad, &u.melding) : std::nullopt;
    if (!inhoud) {
        u.fout = true;
        u.melding = u.melding.isEmpty() ? QStringLiteral("Logboek-contractenbestand niet gevonden!")
                                        : u.melding + QStringLiteral("\r\nEr is geen contract uit ingelezen.");
        return u;
    }
    const auto gekozen = [&](int n) { return n > 0 && lijnen.contains(QChar(static_cast<char16_t>(64 + n))); };
    // A heading, then records of thirteen fields from the line number on.
    return CtrImpBestand(
        CtrWTabel, pad, *inhoud, QStringLiteral("Mogelijke fout met inlezen van Combitafels!"), 1, 13, 2,
        [&](const std::array<QString, 15>& rec) -> CtrImpKeuring {
            // A record whose line is no line at all is one the log window never writes.
            const int n = LogLijnNummer(rec[2]);
            if (n < 0) return {LogGeenLijn(rec[2]), false};
            if (!gekozen(n)) return {QString(), false};
            if (rec[9].isEmpty() && rec[14].toUpper() != QLatin1String("GEWIST")) return {QString(), false};
            return CtrImpLijnKeuring(CtrWTabel, rec);
        },
        [&](int l, int j, const std::array<QString, 15>& rec) {
            const QString opm = rec[14].toUpper();
            // An erased entry takes away what an earlier entry of the board placed.
            const bool gewist = opm == QLatin1String("GEWIST");
            for (int f = 8; f <= 13; ++f) CtrWTabel(l, j, f) = gewist ? QString() : rec[static_cast<size_t>(f)];
            CtrWTabel(l, j, v::kVeldExtra) = opm == QLatin1String("CONTRAZIT") ? opm : QString();
        });
}

}  // namespace modCtrImport
