#include "modOpschonen.h"

#include "Alleenlezen.h"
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

// The lines of RankZitPa.txt for the records `recs`.
QStringList ParenRegels(const std::vector<PaRecord>& recs) {
    QStringList regels;
    for (const auto& p : recs) regels << tlm::WriteTekst(p.paar) + u',' + tlm::WriteTekst(p.code);
    return regels;
}

bool SchrijfRankZitPa(RankStaat& st, const std::vector<PaRecord>& recs) {
    const QStringList regels = ParenRegels(recs);
    QString fout;
    if (tlm::SchrijfRegelsAtomair(tlm::ZoekPad(st.RankZitPaPad), regels, &fout)) return true;
    st.meldingen.waarschuwing(QStringLiteral("Fout bij het opslaan van '%1'.\r\n").arg(st.RankZitPaPad) + fout, st.titel);
    return false;
}

// The "-kopie" backups beside RankDim.txt and RankZitPa.txt (in place of older ones), of the
// files as they are before a clean-up that asks nothing: saved in the clean-up's own save, so
// that the two are of one state and there with the clean-up, or not at all (a file that is not
// there has none made). False, after the message, when a file does not read: the clean-up then
// does nothing.
bool ReserveKopieen(RankStaat& st, std::vector<tlm::TeSchrijvenBestand>& kopieen) {
    for (const QString& pad : {st.RankDimPad, st.RankZitPaPad}) {
        const QString echt = tlm::ZoekPad(pad);
        if (!tlm::BestaatBestand(echt)) continue;
        QString fout;
        const auto inhoud = tlm::LeesBestand(echt, &fout);
        if (!inhoud) {
            st.meldingen.waarschuwing(QStringLiteral("Fout bij het opslaan van de reservekopie van '%1'; er is niets gewijzigd.\r\n")
                                              .arg(QDir::toNativeSeparators(echt)) +
                                          fout,
                                      st.titel);
            return false;
        }
        kopieen.emplace_back(echt + QStringLiteral("-kopie"), *inhoud);
    }
    return true;
}

// True when RankZitPa.txt is not there or reads whole, with its records in `paren` (none
// when it is not there); else false after the message that names the file and the line,
// before a clean-up changes anything.
bool ParenLeesbaar(RankStaat& st, std::optional<std::vector<PaRecord>>& paren) {
    paren.reset();
    if (!tlm::BestaatBestand(st.RankZitPaPad)) return true;
    QString fout;
    paren = LeesParen(st.RankZitPaPad, &fout);
    if (paren) return true;
    st.LeesFout = 1;
    st.meldingen.waarschuwing(QStringLiteral("Fout bij het lezen van '%1'; er is niets gewijzigd.\r\n").arg(st.RankZitPaPad) + fout,
                              st.titel);
    return false;
}

// True when RankDim.txt and RankZitPa.txt (where it is there) can be written as the system
// lets them; else false after the message naming the file and why, before a clean-up makes
// its backups or changes anything.
bool Schrijfbaar(RankStaat& st) {
    for (const QString& p : {st.RankDimPad, st.RankZitPaPad}) {
        const QString echt = tlm::ZoekPad(p);
        if (p == st.RankZitPaPad && !tlm::BestaatIets(echt)) continue;
        if (const QString reden = tlm::AlleenLezenReden(echt); !reden.isEmpty()) {
            st.meldingen.waarschuwing(QStringLiteral("Fout bij het opslaan van '%1': %2; er is niets gewijzigd.")
                                          .arg(QDir::toNativeSeparators(echt), reden),
                                      st.titel);
            return false;
        }
    }
    return true;
}

// The table and the pairs `recs` (none: the table alone) written as one, with the reserve copies: either RankDim.txt and RankZitPa.txt both hold
// the new state, or each holds what it held, also after a power cut at any moment. False after
// the message naming the file.
bool SchrijfTabelEnParen(RankStaat& st, const std::vector<PaRecord>* recs, std::vector<tlm::TeSchrijvenBestand> kopieen = {}) {
    if (st.AlleenLezen || (!recs && kopieen.empty())) return modRKacties::SchrijfRankDim(st);  // refused there, with the reason
    std::vector<tlm::TeSchrijvenBestand> bestanden;
    bestanden.emplace_back(tlm::ZoekPad(st.RankDimPad), tlm::CodeerCp1252(tlm::VoegRegelsSamen(modRKacties::RankDimRegels(st))));
    if (recs) bestanden.emplace_back(tlm::ZoekPad(st.RankZitPaPad), tlm::CodeerCp1252(tlm::VoegRegelsSamen(ParenRegels(*recs))));
    for (auto& k : kopieen) bestanden.push_back(std::move(k));
    QString fout;
    if (tlm::SchrijfAllesAtomair(tlm::Opslag::RankingOpschonen, bestanden, &fout)) return true;
    st.meldingen.waarschuwing(QStringLiteral("Fout bij het opslaan van de tabel en de paren; er is niets gewijzigd.\r\n") + fout,
                              st.titel);
    return false;
}

// Writes the cleaned table and removes RankZitPa.txt, whose pairs belong to the scores that
// went, as one save: a cleaned table beside the old pairs would count sessions that are gone.
// When either cannot be done, both files and the table in memory (`voor`) are as they were.
// False after the message.
bool SchrijfZonderParen(RankStaat& st, const RankTabel& voor, const QStringList& voorSpecs,
                        std::vector<tlm::TeSchrijvenBestand> kopieen = {}) {
    tlm::Samenopslag paren;
    paren.schrijven = std::move(kopieen);
    paren.verwijderen << tlm::ZoekPad(st.RankZitPaPad);
    QString fout;
    if (modRKacties::SchrijfRankDimSamen(st, tlm::Opslag::RankingOpschonen, paren, voor, voorSpecs, &fout)) return true;
    if (!st.AlleenLezen)
        st.meldingen.waarschuwing((fout.contains(tlm::ZoekPad(st.RankZitPaPad))
                                       ? QStringLiteral("Het parenbestand kon niet worden verwijderd; er is niets gewijzigd.\r\n")
                                       : QStringLiteral("Fout bij het opslaan van '%1'; er is niets gewijzigd.\r\n").arg(st.RankDimPad)) +
                                      fout,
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

namespace {

// The records without session `weg`; with `verlaagVanaf` > 0 the tag numbers of that session
// and later lowered by one.
std::vector<PaRecord> ParenZonder(const std::vector<PaRecord>& recs, int weg, int verlaagVanaf) {
    std::vector<PaRecord> blijft;
    for (PaRecord p : recs) {
        const long long nr = LeidendGetal(p.code.mid(4));
        if (nr == weg) continue;
        if (verlaagVanaf > 0 && nr >= verlaagVanaf) p.code = p.code.left(4) + tlm::MetNullen(nr - 1, 2);
        blijft.push_back(p);
    }
    return blijft;
}

}  // namespace

bool HerschrijfRankZitPa(RankStaat& st, int weg, int verlaagVanaf) {
    QString fout;
    auto recs = LeesParen(st.RankZitPaPad, &fout);
    if (!recs) {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(fout, st.titel);
        return false;
    }
    return SchrijfRankZitPa(st, ParenZonder(*recs, weg, verlaagVanaf));
}

bool MaakKolomLeeg(RankStaat& st, int zit, bool inschuiven, int n) {
    RankTabel& t = st.Tabel;
    const int c = VasteKolommen + zit;
    if (zit < 1 || c > t.C()) return false;
    // The pairs of the column go with it: a pair file that does not read whole stops the
    // clean-up before the table changes.
    std::optional<std::vector<PaRecord>> paren;
    if (!ParenLeesbaar(st, paren) || !Schrijfbaar(st)) return false;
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
    // The table and its pairs are stored as one; what is not stored (said there) is not
    // shown: the table stays as the files have it.
    if (paren) *paren = ParenZonder(*paren, zit, inschuiven ? zit + 1 : 0);
    const bool goed = SchrijfTabelEnParen(st, paren ? &*paren : nullptr);
    if (!goed) {
        t = voor;
        st.lstToolTips = voorSpecs;
    }
    return goed;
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
    // The pairs of the players would stay in a file that does not read: nothing goes.
    std::optional<std::vector<PaRecord>> paren;
    std::vector<tlm::TeSchrijvenBestand> kopieen;
    if (!ParenLeesbaar(st, paren) || !Schrijfbaar(st) || !ReserveKopieen(st, kopieen)) return false;
    RankTabel& t = st.Tabel;
    const RankTabel bewaard = t;
    for (const QString& k : sleutels) {
        for (int r = 1; r <= t.R(); ++r) {
            if (t(r, 1) != k) continue;
            for (int i = r; i < t.R(); ++i)
                for (int c = 1; c <= t.C(); ++c) t(i, c) = t(i + 1, c);
            for (int c = 1; c <= t.C(); ++c) t(t.R(), c).clear();
            break;
        }
        if (paren) {
            std::vector<PaRecord> blijft;
            for (const auto& p : *paren)
                if (!p.paar.contains(k)) blijft.push_back(p);
            *paren = std::move(blijft);
        }
    }
    // The players go from the table and their pairs from the pair file at once, or not at all:
    // what could not be stored is not shown as done.
    const bool goed = SchrijfTabelEnParen(st, paren ? &*paren : nullptr, std::move(kopieen));
    if (!goed) {
        t = bewaard;
        return false;
    }
    st.meldingen.informatie(QStringLiteral("Verwijdering klaar!"), st.titel);
    return true;
}

bool NieuwSeizoen(RankStaat& st, int k) {
    RankTabel& t = st.Tabel;
    const int sessies = t.C() - VasteKolommen;
    if (k < 0 || k > sessies) {
        st.meldingen.waarschuwing(QStringLiteral("Kies een aantal van 0 t/m %1.").arg(sessies), st.titel);
        return false;
    }
    if (!modRKacties::ScoresZijnGetallen(st)) return false;
    std::vector<tlm::TeSchrijvenBestand> kopieen;
    if (!Schrijfbaar(st) || !ReserveKopieen(st, kopieen)) return false;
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
    return SchrijfZonderParen(st, voor, voorSpecs, std::move(kopieen));
}

bool MaakTabelLeeg(RankStaat& st) {
    if (!st.AlleenLezen && !Schrijfbaar(st)) return false;
    const RankTabel voor = st.Tabel;
    const QStringList voorSpecs = st.lstToolTips;
    modRKacties::MaakTabelSchoon(st);
    if (!SchrijfZonderParen(st, voor, voorSpecs)) return false;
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
    RankTabel voor = std::move(st.Tabel);
    st.Tabel = std::move(nieuw);
    if (!modRKacties::SchrijfRankDim(st)) {
        // Not stored (said there): the table keeps the size the file has.
        st.Tabel = std::move(voor);
        return false;
    }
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
    const RankTabel voor = t;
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
    if (modRKacties::SchrijfRankDim(st)) return true;
    // Not stored (said there): the cell and its row's averages stay as the file has them.
    t = voor;
    return false;
}

}  // namespace ranking::modOpschonen
