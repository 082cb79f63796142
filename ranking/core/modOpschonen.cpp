#include "modOpschonen.h"

#include "Bestanden.h"
#include "Getal.h"
#include "Getallen.h"
#include "Melding.h"
#include "RankStaat.h"
#include "Recordbestand.h"
#include "Tekst.h"
#include "modRKacties.h"

#include <QDir>

#include <algorithm>

namespace ranking::modOpschonen {

namespace {

struct PaRecord {
    QString paar, code;
};

// The records of RankZitPa.txt, whole; empty optional (with `fout` naming the file and the
// line) when it does not read whole: a clean-up never rewrites the file from part of it.
std::optional<std::vector<PaRecord>> LeesParen(const QString& pad, QString* fout) {
    const auto recs = LeesRankZitPa(pad, fout);
    if (!recs) return std::nullopt;
    std::vector<PaRecord> r;
    r.reserve(recs->size());
    for (const ZitPaar& z : *recs) r.push_back({z.paar, z.code});
    return r;
}

bool SchrijfRankZitPa(RankStaat& st, const std::vector<PaRecord>& recs) {
    QStringList regels;
    for (const auto& p : recs) regels << tlm::WriteTekst(p.paar) + u',' + tlm::WriteTekst(p.code);
    QString fout;
    if (tlm::SchrijfRegelsAtomair(tlm::ZoekPad(st.RankZitPaPad), regels, &fout)) return true;
    st.meldingen.waarschuwing(QStringLiteral("Fout bij het opslaan van '%1'.\r\n").arg(st.RankZitPaPad) + fout, st.titel);
    return false;
}

bool VerwijderRankZitPa(RankStaat& st) {
    QString fout;
    if (tlm::VerwijderBestand(st.RankZitPaPad, &fout)) return true;
    st.meldingen.waarschuwing(QStringLiteral("Het parenbestand kon niet worden verwijderd.\r\n") + fout, st.titel);
    return false;
}

// The "-kopie" backup beside the file (in place of an older one), before a clean-up that asks
// nothing. False, after the message, when it cannot be made: the clean-up then does nothing.
bool Kopie(RankStaat& st, const QString& pad) {
    const QString echt = tlm::ZoekPad(pad);
    if (!tlm::BestaatBestand(echt)) return true;
    QString fout;
    if (tlm::KopieerBestand(echt, echt + QStringLiteral("-kopie"), &fout, tlm::BestaandDoel::Vervangen)) return true;
    st.meldingen.waarschuwing(QStringLiteral("Fout bij het opslaan van de reservekopie van '%1'; er is niets gewijzigd.\r\n")
                                      .arg(QDir::toNativeSeparators(echt)) +
                                  fout,
                              st.titel);
    return false;
}

// True when RankZitPa.txt is not there or reads whole; else false after the message that
// names the file and the line, before a clean-up changes anything.
bool ParenLeesbaar(RankStaat& st) {
    if (!tlm::BestaatBestand(st.RankZitPaPad)) return true;
    QString fout;
    if (LeesParen(st.RankZitPaPad, &fout)) return true;
    st.LeesFout = 1;
    st.meldingen.waarschuwing(QStringLiteral("Fout bij het lezen van '%1'; er is niets gewijzigd.\r\n").arg(st.RankZitPaPad) + fout,
                              st.titel);
    return false;
}

}  // namespace

QStringList ClearKolomKeuze(const RankStaat& st, int n) {
    const int laatste = modRKacties::VolgendeZitNummer(st) - 1;
    QStringList r;
    for (int z = n + 1; z <= laatste; ++z) r << QStringLiteral("Zit-") + QString::number(z);
    return r;
}

bool HerschrijfRankZitPa(RankStaat& st, int weg, int verlaagVanaf) {
    QString fout;
    auto recs = LeesParen(st.RankZitPaPad, &fout);
    if (!recs) {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(fout, st.titel);
        return false;
    }
    std::vector<PaRecord> blijft;
    for (PaRecord p : *recs) {
        const long long nr = LeidendGetal(p.code.mid(4));
        if (nr == weg) continue;
        if (verlaagVanaf > 0 && nr >= verlaagVanaf) p.code = p.code.left(4) + tlm::MetNullen(nr - 1, 2);
        blijft.push_back(p);
    }
    return SchrijfRankZitPa(st, blijft);
}

bool MaakKolomLeeg(RankStaat& st, int zit, bool inschuiven, int n) {
    RankTabel& t = st.Tabel;
    const int c = VasteKolommen + zit;
    if (zit < 1 || c > t.C()) return false;
    // The pairs of the column go with it: a pair file that does not read whole stops the
    // clean-up before the table changes.
    if (!ParenLeesbaar(st)) return false;
    const RankTabel voor = t;
    const QStringList voorSpecs = st.lstToolTips;
    while (st.lstToolTips.size() <= t.C()) st.lstToolTips << QString::number(st.lstToolTips.size());
    for (int r = 1; r <= t.R(); ++r) t(r, c).clear();
    st.lstToolTips[c] = QString::number(c);
    if (inschuiven) {
        for (int i = c; i < t.C(); ++i) {
            for (int r = 1; r <= t.R(); ++r) {
                t(r, i) = t(r, i + 1);
                t(r, i + 1).clear();
            }
            st.lstToolTips[i] = st.lstToolTips[i + 1];
        }
        st.lstToolTips[t.C()] = QString::number(t.C());
    }
    if (!modRKacties::BerekenGemiddelden(st, n)) {
        t = voor;
        st.lstToolTips = voorSpecs;
        return false;
    }
    if (!modRKacties::SchrijfRankDim(st)) {
        // Not stored (said there): the table stays as the file has it.
        t = voor;
        st.lstToolTips = voorSpecs;
        return false;
    }
    if (tlm::BestaatBestand(st.RankZitPaPad) && !HerschrijfRankZitPa(st, zit, inschuiven ? zit + 1 : 0)) return false;
    return true;
}

QStringList SpelerLijst(const RankStaat& st) {
    QStringList r;
    const RankTabel& t = st.Tabel;
    for (int i = 1; i <= t.R(); ++i) {
        if (t(i, 1).isEmpty()) continue;
        const QString& naam = t(i, 2);
        const qsizetype b = naam.lastIndexOf(u' ');
        const QString tekst = b < 0 ? naam + u' ' : naam.mid(b + 1) + u' ' + naam.left(b);
        r << tekst + QStringLiteral("     ##") + tlm::MetNullen(LeidendGetal(t(i, 1)), 6);
    }
    std::stable_sort(r.begin(), r.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return r;
}

bool VerwijderSpelers(RankStaat& st, const QStringList& sleutels) {
    if (!ParenLeesbaar(st) || !Kopie(st, st.RankDimPad) || !Kopie(st, st.RankZitPaPad)) return false;
    RankTabel& t = st.Tabel;
    bool goed = true;
    for (const QString& k : sleutels) {
        const RankTabel bewaard = t;
        for (int r = 1; r <= t.R(); ++r) {
            if (t(r, 1) != k) continue;
            for (int i = r; i < t.R(); ++i)
                for (int c = 1; c <= t.C(); ++c) t(i, c) = t(i + 1, c);
            for (int c = 1; c <= t.C(); ++c) t(t.R(), c).clear();
            break;
        }
        if (!modRKacties::SchrijfRankDim(st)) {
            // What could not be stored is not shown as done: the table stays as the file has it.
            t = bewaard;
            return false;
        }
        if (tlm::BestaatBestand(st.RankZitPaPad)) {
            if (auto recs = LeesParen(st.RankZitPaPad, nullptr)) {
                std::vector<PaRecord> blijft;
                for (const auto& p : *recs)
                    if (!p.paar.contains(k)) blijft.push_back(p);
                goed = SchrijfRankZitPa(st, blijft) && goed;
            } else {
                // The pairs of the player stay in a file that does not read: no success is said.
                st.meldingen.waarschuwing(QStringLiteral("Fout bij het lezen van '%1'; de paren van de verwijderde "
                                                         "speler staan er nog in.")
                                              .arg(st.RankZitPaPad),
                                          st.titel);
                goed = false;
            }
        }
    }
    if (goed) st.meldingen.informatie(QStringLiteral("Verwijdering klaar!"), st.titel);
    return goed;
}

bool NieuwSeizoen(RankStaat& st, int k) {
    RankTabel& t = st.Tabel;
    const int sessies = t.C() - VasteKolommen;
    if (k < 0 || k > sessies) {
        st.meldingen.waarschuwing(QStringLiteral("Kies een aantal van 0 t/m %1.").arg(sessies), st.titel);
        return false;
    }
    if (!modRKacties::ScoresZijnGetallen(st)) return false;
    if (!Kopie(st, st.RankDimPad) || !Kopie(st, st.RankZitPaPad)) return false;
    const RankTabel voor = t;
    const QStringList voorSpecs = st.lstToolTips;
    for (int r = 1; r <= t.R(); ++r) {
        if (k == 0) {
            for (int c = VasteKolommen + 1; c <= t.C(); ++c) t(r, c).clear();
            continue;
        }
        if (t(r, 1).isEmpty()) continue;
        QStringList gevonden;
        for (int c = t.C(); c > VasteKolommen && gevonden.size() < k; --c)
            if (!t(r, c).isEmpty()) gevonden << t(r, c);
        float som = 0;
        for (const QString& g : gevonden) som += static_cast<float>(LeesGetal(g));
        const float gem = gevonden.isEmpty() ? 0.0f : som / static_cast<float>(gevonden.size());
        QStringList plaatsen = gevonden;
        while (plaatsen.size() < k) plaatsen << SingleTekst(gem, st.dec);
        for (int c = VasteKolommen + 1; c <= t.C(); ++c) t(r, c).clear();
        for (int i = 0; i < k; ++i) t(r, VasteKolommen + k - i) = plaatsen[i];
    }
    modRKacties::BerekenGemiddelden(st, st.AantRanks, false);
    for (int r = 1; r <= t.R(); ++r) t(r, 5).clear();
    st.lstToolTips.clear();
    for (int c = 0; c <= t.C(); ++c) st.lstToolTips << QString::number(c);
    // The pairs of the old sessions go only once the cleaned table is stored.
    if (!modRKacties::SchrijfRankDim(st)) {
        t = voor;
        st.lstToolTips = voorSpecs;
        return false;
    }
    return VerwijderRankZitPa(st);
}

bool MaakTabelLeeg(RankStaat& st) {
    const RankTabel voor = st.Tabel;
    const QStringList voorSpecs = st.lstToolTips;
    modRKacties::MaakTabelSchoon(st);
    if (!modRKacties::SchrijfRankDim(st)) {
        st.Tabel = voor;
        st.lstToolTips = voorSpecs;
        return false;
    }
    if (!VerwijderRankZitPa(st)) return false;
    st.meldingen.informatie(QStringLiteral("De tabel is nu schoon!"), st.titel);
    return true;
}

bool WisPlusMin(RankStaat& st) {
    const RankTabel voor = st.Tabel;
    for (int r = 1; r <= st.Tabel.R(); ++r) st.Tabel(r, 5).clear();
    if (modRKacties::SchrijfRankDim(st)) return true;
    st.Tabel = voor;
    return false;
}

Minimum MinimumGrootte(const RankStaat& st) {
    Minimum m;
    const int leeg = modRKacties::EersteLegeRegel(st);
    const int u = leeg == 0 ? st.Tabel.R() : leeg - 1;
    m.regels = std::max(100, u);
    m.zittingen = std::max(10, modRKacties::VolgendeZitNummer(st) - 1);
    return m;
}

bool GrootteAanpassen(RankStaat& st, int regels, int zittingen) {
    const int leeg = modRKacties::EersteLegeRegel(st);
    const int u = leeg == 0 ? st.Tabel.R() : leeg - 1;
    const int gebruikt = modRKacties::VolgendeZitNummer(st) - 1;
    if (regels < u) {
        st.meldingen.bericht(QStringLiteral("Regel %1 is niet leeg, U kunt niet kleiner dan %1").arg(u), st.titel);
        return false;
    }
    if (zittingen < gebruikt) {
        st.meldingen.bericht(QStringLiteral("Zitting %1 is niet leeg, U kunt niet kleiner dan %1").arg(gebruikt), st.titel);
        return false;
    }
    const RankTabel& oud = st.Tabel;
    RankTabel nieuw;
    nieuw.maak(regels, zittingen + VasteKolommen);
    for (int r = 1; r <= std::min(oud.R(), regels); ++r)
        for (int c = 1; c <= std::min(oud.C(), nieuw.C()); ++c) nieuw(r, c) = oud(r, c);
    st.Tabel = std::move(nieuw);
    if (!modRKacties::SchrijfRankDim(st)) return false;
    st.meldingen.informatie(QStringLiteral("De grootte is aangepast"), st.titel);
    return true;
}

std::optional<QChar> CelTeken(const QString& rest, QChar teken) {
    if (teken.unicode() >= u'0' && teken.unicode() <= u'9') return teken;
    if (teken == u'.' && !rest.contains(u',')) return QChar(u',');
    return std::nullopt;
}

bool ZetCel(RankStaat& st, int rij, int kolom, const QString& tekst) {
    RankTabel& t = st.Tabel;
    if (rij < 1 || rij > t.R() || t(rij, 1).isEmpty()) return false;
    if (kolom != 4 && (kolom <= VasteKolommen || kolom > t.C())) return false;
    const QString waarde = tekst.trimmed();
    if (!waarde.isEmpty() && !IsGetal(waarde)) {
        st.meldingen.waarschuwing(QStringLiteral("'%1' is geen getal.").arg(waarde), st.titel);
        return false;
    }
    const QString oud = t(rij, kolom);
    // A value left as it was (" 55,00000" typed as 55 included) changes nothing: recomputing
    // would only lose the player's "+of-".
    const QString oudWaarde = oud.trimmed();
    if (waarde == oudWaarde || (!waarde.isEmpty() && IsGetal(oudWaarde) && LeesGetal(waarde) == LeesGetal(oudWaarde)))
        return true;
    t(rij, kolom) = waarde.isEmpty() ? QString() : tekst;
    // Only this player's row follows the change: the others keep their average and +of-.
    if (!modRKacties::BerekenRijGemiddelde(st, rij, st.AantRanks)) {
        t(rij, kolom) = oud;
        return false;
    }
    return modRKacties::SchrijfRankDim(st);
}

}  // namespace ranking::modOpschonen
