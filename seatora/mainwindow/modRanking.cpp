/*
 * Orders the complete pairs on the board by the sum of their two players' averages and cuts that
 * order into lines, strongest pairs first. IndelenNaarRanking runs the steps: the minimum number
 * of scores from Ranking.ini, RankDim.txt into lstRanks, the board rows matched with that list
 * into paren, then the board rewritten and divided. RankStaat carries the results from step to
 * step, while Staat holds the board, the messages and FoutVlag. The order is fixed:
 * RankingImporteren needs lstRanks and minimumScores, RankParen_NaarRE needs paren, and
 * RankingOpdelen works on the rows that one writes.
 */
#include "modRanking.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modBord.h"

#include <QDir>
#include <algorithm>

namespace seatora::modRanking {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// An empty result means no usable folder: RankingMap is not set or the session is not a single
// name. Callers test for it before they build a file path.
QString SessieMap(const Staat& st, const QString& sessie) {
    if (!tlm::IsEnkeleNaam(sessie) || st.RankingMap.isEmpty()) return QString();
    return tlm::PadIn(st.RankingMap, sessie);
}

QString Vast(double v, const char* vorm) { return QString::asprintf(vorm, v); }

}  // namespace

// A subfolder counts as a session whether or not it holds Ranking.ini or RankDim.txt; a missing
// file shows up when it is read.
QStringList RankingSessies(const Staat& st) {
    if (st.RankingMap.isEmpty()) return {};
    return QDir(tlm::ZoekPad(st.RankingMap)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

int RankingIniWaarde(const Staat& st, const QString& sessie, const QString& sleutel) {
    const QString map = SessieMap(st, sessie);
    const auto inhoud = map.isEmpty() ? std::nullopt : tlm::LeesTekstBestand(tlm::PadIn(map, QStringLiteral("Ranking.ini")));
    if (!inhoud) return -1;
    tlm::ItemLezer lezer(*inhoud);
    int waarde = 0;
    while (!lezer.eindeBestand()) {
        const auto item = lezer.volgende();
        if (!item) break;
        // The loop does not stop at a match, so with a repeated key the last value counts.
        if (const auto w = tlm::SleutelWaarde(*item, sleutel)) waarde = tlm::RondGeheel(tlm::Val(*w));
    }
    return waarde;
}

int ActueleParen(const Staat& st) {
    int n = 0;
    for (int r = 1; r <= st.BordTabel.N(); ++r)
        if (!st.BordTabel(r, 1).isEmpty() && st.BordTabel(r, 3).startsWith(QStringLiteral("lbl"))) ++n;
    return n;
}

bool LeesRankingDatabase(Staat& st, RankStaat& rs) {
    st.FoutVlag = 0;
    rs.lstRanks.clear();
    const QString map = SessieMap(st, rs.sessie);
    const QString pad = map.isEmpty() ? QString() : tlm::PadIn(map, QStringLiteral("RankDim.txt"));
    QString reden;
    // Nothing of a file that does not read whole is taken; the message names it and the line.
    const auto fout = [&](const QString& waar) {
        st.FoutVlag = 1;
        rs.lstRanks.clear();
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het lezen van de RankingDatabase.") +
                                    (pad.isEmpty() ? waar : QStringLiteral("\r\n'") + QDir::toNativeSeparators(pad) + QStringLiteral("'") + waar));
        return false;
    };
    if (pad.isEmpty())
        return fout(QStringLiteral("\r\nDe map van de Ranking-sessies is niet bekend: 'Mappen.ini' noemt haar niet "
                                   "(RANKMAP=), of de sessie '") + rs.sessie + QStringLiteral("' is geen mapnaam."));
    const auto inhoud = tlm::LeesTekstBestand(pad, &reden);
    if (!inhoud) return fout(reden.isEmpty() ? QString() : QStringLiteral(": ") + reden);
    tlm::ItemLezer lezer(*inhoud);
    const auto kop = lezer.regel();
    if (!kop) return fout(QStringLiteral(", regel 1: het bestand is leeg."));
    const QStringList v = kop->split(u',');
    bool ok1 = false, ok2 = false;
    // A missing field comes back from value() as an empty string, which toInt rejects. At least 4
    // columns are needed because index 3, the average, is read below.
    const int R = v.value(1).trimmed().toInt(&ok1), C = v.value(2).trimmed().toInt(&ok2);
    if (!ok1 || !ok2 || R < 0 || C < 4) return fout(QStringLiteral(", regel 1: de aantallen van de tabel zijn niet te lezen."));
    // Two more heading lines stand between the counts and the first player; they must be consumed
    // here or they would be read as cells.
    if (!lezer.regel() || !lezer.regel()) return fout(QStringLiteral(": het bestand houdt op in zijn kop."));
    for (int r = 1; r <= R; ++r) {
        // Taken before the cells are read, so that the message points at the line where the
        // incomplete player starts and not at the end of the file.
        const int regel = lezer.regelNummer();
        const auto rij = lezer.volgende(C);
        if (!rij)
            return fout(QStringLiteral(", regel %1: het bestand houdt op bij speler %2 van de %3.").arg(regel).arg(r).arg(R));
        // An empty row still uses up one of the R announced players; it just adds nothing to the
        // list.
        if ((*rij)[0].trimmed().isEmpty()) continue;
        // "." as decimal point whatever the system's settings; the fields are split at
        // their separators when read back.
        rs.lstRanks << (*rij)[0].trimmed() + u'-' + Vast(tlm::LeesDecimaal((*rij)[3]), "%09.5f") + u'-' +
                           tlm::MetNullen(tlm::GeheelDeel64(tlm::Val((*rij)[2])), 2);
    }
    // Exactly the cells the first line announces: one left over means a player with more cells
    // than the table has columns, or a first line that counts too few players.
    if (!lezer.eindeBestand())
        return fout(QStringLiteral(", regel %1: het bestand houdt meer dan de %2 spelers van %3 kolommen die regel 1 noemt.")
                        .arg(lezer.regelNummer())
                        .arg(R)
                        .arg(C));
    rs.lstRanks.sort();
    return true;
}

void RankingImporteren(Staat& st, RankStaat& rs) {
    rs.paren.clear();
    rs.rapport.clear();
    QString nul, weinig;
    std::vector<std::pair<QString, RankPaar>> lijst;
    // Ranking and number of scores per member key.
    const auto zoek = [&](long long sleutel, double& rank, int& aantal) {
        rank = 0;
        aantal = 0;
        for (const QString& e : rs.lstRanks) {
            // Splitting at the first and the last dash keeps a minus sign in front of the average
            // intact.
            const int a = e.indexOf(u'-'), b = e.lastIndexOf(u'-');
            if (a < 0 || b <= a) continue;
            if (tlm::GeheelDeel64(tlm::Val(e.left(a))) != sleutel) continue;
            rank = tlm::Val(e.mid(a + 1, b - a - 1));
            aantal = tlm::GeheelDeel(tlm::Val(e.mid(b + 1)));
            return;
        }
    };
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        if (st.BordTabel(r, 1).isEmpty()) continue;
        // Both player places must hold a label; a row with one player is passed over and does not
        // reach paren.
        if (!st.BordTabel(r, 3).startsWith(QStringLiteral("lbl")) || !st.BordTabel(r, 5).startsWith(QStringLiteral("lbl")))
            continue;
        RankPaar p;
        p.label1 = modAlgemeen::LabelNummer(st.BordTabel(r, 3));
        p.label2 = modAlgemeen::LabelNummer(st.BordTabel(r, 5));
        const QString t1 = modAlgemeen::HaalLabelTekst(st, st.BordTabel(r, 3));
        const QString t2 = modAlgemeen::HaalLabelTekst(st, st.BordTabel(r, 5));
        p.sleutel1 = modAlgemeen::HaalIdUitTekst(t1);
        p.sleutel2 = modAlgemeen::HaalIdUitTekst(t2);
        int aantal1 = 0, aantal2 = 0;
        zoek(p.sleutel1, p.rank1, aantal1);
        zoek(p.sleutel2, p.rank2, aantal2);
        const QString naam1 = t1.left(30).trimmed(), naam2 = t2.left(30).trimmed();
        // A player can land in both lists, as the two tests are independent. With minimumScores 0
        // the second list stays empty for counts of 0 and up.
        for (const auto& [rank, aantal, naam] : {std::tuple{p.rank1, aantal1, naam1}, std::tuple{p.rank2, aantal2, naam2}}) {
            if (rank == 0) nul += QStringLiteral(" - ") + naam + kCrLf;
            if (aantal < rs.minimumScores)
                weinig += QStringLiteral(" - ") + naam + QStringLiteral(":  ") + QString::number(aantal) + kCrLf;
        }
        p.som = p.rank1 + p.rank2;
        // The sum comes first and is padded with zeros, so that text order equals number order for
        // sums from 0 up to 999.99999. Rounding to five decimals makes 0.1 + 0.4 and 0.2 + 0.3 the
        // same text, "000.50000", after which the member keys decide.
        const QString tekst = Vast(p.som, "%09.5f") + u'_' + QString::number(p.sleutel1) + u'_' +
                              QString::number(p.sleutel2) + u'_' + Vast(p.rank1, "%06.2f") + u'_' +
                              Vast(p.rank2, "%06.2f") + u'_' + QString::number(p.label1) + u'_' +
                              QString::number(p.label2);
        lijst.emplace_back(tekst, p);
    }
    std::stable_sort(lijst.begin(), lijst.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [t, p] : lijst) rs.paren.push_back(p);
    // An empty report tells IndelenNaarRanking that no confirmation is needed.
    if (nul.isEmpty() && weinig.isEmpty()) return;
    rs.rapport = QStringLiteral("Beoordeel de VOLGENDE MELDINGEN!") + kCrLf + kCrLf +
                 QStringLiteral("SPELERS MET RANKING = 0.") + kCrLf + QString(36, u'-') + kCrLf + nul + kCrLf +
                 QStringLiteral("SPELERS met MINDER dan ") + QString::number(rs.minimumScores) +
                 QStringLiteral(" SCORES.") + kCrLf + QString(45, u'-') + kCrLf + weinig;
}

void RankParen_NaarRE(Staat& st, const RankStaat& rs) {
    const int n = static_cast<int>(rs.paren.size());
    // One row more than there are pairs; the last one gets just its row number.
    st.BordTabel.maak(n + 1);
    const QChar komma = tlm::SysteemDecimaalTeken();
    for (int i = 0; i < n; ++i) {
        // paren runs from weak to strong, so it is read from the back: with 59 pairs row 1 takes
        // index 58. Among equal sums this also puts the later sort text first.
        const RankPaar& p = rs.paren[static_cast<size_t>(n - 1 - i)];
        const int r = i + 1;
        // Provisional line value, the same in each pair row until RankingOpdelen assigns the
        // letters. It stays on the board when the division is refused.
        st.BordTabel(r, 1) = QStringLiteral("Ra");
        st.BordTabel(r, 2) = QString(20, u' ') + tlm::FormatVast(p.rank1, 2, komma);
        st.BordTabel(r, 3) = QStringLiteral("lbl") + QString::number(p.label1);
        st.BordTabel(r, 4) = QStringLiteral("+");
        st.BordTabel(r, 5) = QStringLiteral("lbl") + QString::number(p.label2);
        st.BordTabel(r, 6) = QString(5, u' ') + tlm::FormatVast(p.rank2, 2, komma) + QStringLiteral("  (") +
                             tlm::FormatVast(p.som, 2, komma) + u')';
        st.BordTabel(r, 7) = QString::number(r);
    }
    st.BordTabel(n + 1, 7) = QString::number(n + 1);
}

// Lines get an even number of pairs, except the one that takes the odd pair. For 59 pairs in 4
// lines b is 7 and r is 3: each line starts at 14, the first gets 2 more, and the last pair goes
// to stilzitLijn, giving 17, 14, 14, 14 when that is 1.
std::vector<int> LijnGroottes(Staat& st, int P, int L, int stilzitLijn) {
    std::vector<int> maat(static_cast<size_t>(L), 0);
    if (L <= 0) return maat;
    const int b = P / (2 * L);
    int r = P - 2 * b * L;
    for (int& m : maat) m = 2 * b;
    // r starts below 2 * L, so no line gets a second extra two and at most one pair is left
    // afterwards.
    for (size_t i = 0; r >= 2 && i < maat.size(); ++i, r -= 2) maat[i] += 2;
    if (r == 1) {
        int lijn = stilzitLijn;
        // A number outside 1 to L is treated like 0; the random source is used in this case alone.
        if (lijn < 1 || lijn > L) lijn = std::uniform_int_distribution<int>(1, L)(st.toeval);
        maat[static_cast<size_t>(lijn - 1)] += 1;
    }
    return maat;
}

// Each pass separates the first two neighbouring rows whose line letters differ. The blank row
// then hides that boundary from the next pass, which finds the following one. L lines have L - 1
// boundaries, so the last pass may find nothing.
void MaakLegeRegelNaLijnRank(Staat& st, int lijnen) {
    for (int k = 0; k < lijnen; ++k) {
        for (int r = 1; r < st.BordTabel.N(); ++r) {
            const QString a = st.BordTabel(r, 1), b = st.BordTabel(r + 1, 1);
            if (!a.isEmpty() && !b.isEmpty() && a[0] != b[0]) {
                st.GekozenRegel = r + 1;
                modBord::BlankoRegelInvoegen(st);
                // The insertion has shifted the rows below, so the search starts again from the
                // top.
                break;
            }
        }
    }
}

void RankingOpdelen(Staat& st, int L, int stilzitLijn) {
    st.FoutVlag = 0;
    modBord::FoutControle(st);
    if (st.FoutGezien == 1) {
        st.meldingen().waarschuwing(QStringLiteral("U bent nog niet klaar met het toewijzen van spelers."));
        return;
    }
    const int P = modBord::PaarRegels(st);
    if (P < 4 * L) {
        st.FoutVlag = 1;
        st.meldingen().waarschuwing(QStringLiteral("Het aantal paren is te klein om ") + QString::number(L) +
                                    QStringLiteral(" lijnen met minimaal 4 paren te vullen!") + kCrLf +
                                    QStringLiteral("Er wordt afgebroken."));
        return;
    }
    modBord::LijnLettersToekennen(st, LijnGroottes(st, P, L, stilzitLijn));
    // Must follow the assignment of letters, since the boundaries are found by comparing them.
    MaakLegeRegelNaLijnRank(st, L);
    if (P % 2 == 1) modBord::EvenParenMaken(st);
    modBord::ToonDim(st);
    modBord::FoutControle(st);
}

bool IndelenNaarRanking(Staat& st, RankStaat& rs, const std::function<int()>& vraagOneven,
                        const std::function<void(const QString&)>& toonRapport) {
    modBord::FoutControle(st);
    if (st.FoutGezien == 1) {
        st.meldingen().waarschuwing(
            QStringLiteral("U bent nog niet klaar met het toewijzen van spelers, dat moet u eerst afronden.") + kCrLf +
            QStringLiteral("Elk paar moet compleet zijn!"));
        return false;
    }
    if (rs.sessie.isEmpty()) return false;
    // Set before RankingImporteren, which compares the number of scores with it.
    rs.minimumScores = RankingIniWaarde(st, rs.sessie, QStringLiteral("AANTR="));
    if (rs.minimumScores < 0) {
        st.FoutVlag = 1;
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het lezen van 'Ranking.ini'"));
        return false;
    }
    if (!LeesRankingDatabase(st, rs)) return false;
    RankingImporteren(st, rs);
    if (!rs.rapport.isEmpty()) {
        if (toonRapport) toonRapport(rs.rapport);
        // Cancelling keeps the seating, because the board rows are not rewritten until after this
        // question.
        if (!st.meldingen().vraagOKAnnuleren(QStringLiteral("Zie het venster met de meldingen!") + kCrLf + kCrLf +
                                             QStringLiteral("Toch importeren?") + kCrLf +
                                             QStringLiteral("U kunt altijd weer herhalen.")))
            return false;
    }
    modBord::LabelsTerugNaarP2(st);
    // paren already holds label numbers and averages, so the old rows can be overwritten. From
    // here a refusal no longer brings the earlier seating back.
    RankParen_NaarRE(st, rs);
    const bool oneven = rs.paren.size() % 2 == 1;
    // Asked before RankingOpdelen checks the number of pairs, so the question also appears when
    // the division is then refused. Without a callback the 0 leads to a random line.
    const int stilzitLijn = oneven && vraagOneven ? vraagOneven() : 0;
    RankingOpdelen(st, rs.lijnen, stilzitLijn);
    // Shows the undivided ranking rows that are left on the board.
    if (st.FoutVlag == 1) {
        modBord::ToonDim(st);
        return false;
    }
    if (oneven) modBord::MaakStilzitPaar(st);
    modBord::ToonDim(st);
    modBord::FoutControle(st);
    return true;
}

}  // namespace seatora::modRanking
