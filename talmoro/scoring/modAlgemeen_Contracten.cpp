#include "modAlgemeen_Contracten.h"

#include "ContractLezer.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "modBerekenCtr.h"
#include "modzzIndvHaalop.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

namespace modAlgemeen {

namespace {

// Largest pair count (column 3) among the lines named by the first letters of `lijst`.
int GrootsteParen(const talmoro::Staat& st, const QStringList& lijst) {
    int grootste = 0;
    for (const QString& item : lijst) {
        if (item.isEmpty()) continue;
        const int lijn = item.at(0).unicode() - 64;
        grootste = std::max(grootste, contractlezer::Geheel(st.LijnTabel.waarde(lijn, 3)));
    }
    return grootste;
}

// The seat tables of an individual session, one per line of the print-line list: the
// players of a seat pair differ from line to line, so each line reads its own. Leaves
// st.RondeTafelParen as the build over the whole list leaves it. LeesStatus 1 when a
// schema could not be read (told once, by the schema reader).
std::map<int, talmoro::RondeTafelParenT> ContractenZeteltabellen(talmoro::Staat& st) {
    std::map<int, talmoro::RondeTafelParenT> uit;
    const QStringList lijst = st.cmbPr;
    // Without a print-line list (no main window): every line with players.
    QStringList lijnen = lijst;
    for (int l = 1; lijst.isEmpty() && l <= st.LijnTabel.bovenRij(); ++l)
        if (contractlezer::Geheel(st.LijnTabel.waarde(l, 3)) > 0) lijnen << QString(QChar(static_cast<char16_t>(64 + l)));
    for (const QString& ingang : lijnen) {
        if (ingang.isEmpty()) continue;
        st.cmbPr = QStringList{ingang};
        modAlgemeen::BouwIndivSchema(st);
        if (st.LeesStatus == 1) break;
        uit[ingang.at(0).unicode() - 64] = st.RondeTafelParen;
    }
    st.cmbPr = lijnen;
    if (st.LeesStatus == 0 && uit.size() > 1) modAlgemeen::BouwIndivSchema(st);
    st.cmbPr = lijst;
    return uit;
}

// `doel` becomes a copy of `bron`. Of the same shape, only the cells that do not already
// hold bron's text are assigned: two cells whose text handles are equal byte for byte (the
// same shared text, or both null) hold the same text. Taking back the kept table after a
// run that changed a few fields then costs a look at each cell, not a new copy of each.
// A `doel` that was equal to `bron` and noted no change since (ScoreTabelT::gewijzigd) can
// differ in the result fields alone: then only those are looked at, and when bron holds
// none (`bronZonderUitslag`), doel's are emptied without reading bron.
void ContractenNeemTabelOver(talmoro::ScoreTabelT& doel, const talmoro::ScoreTabelT& bron,
                             bool bronZonderUitslag = false) {
    if (doel.bovenLijn() != bron.bovenLijn() || doel.bovenSpel() != bron.bovenSpel() ||
        doel.bovenPaar() != bron.bovenPaar() || bron.bovenLijn() < 0) {
        doel = bron;
        return;
    }
    // The scoring rewrites the result fields (7 and 8) of nearly every row: those are taken
    // over first. Mostly the rest is as it was: then the whole table compares equal at once.
    const size_t rijen = bron.aantalRijen();
    if (!doel.gewijzigd() && bronZonderUitslag) {
        doel.leegUitslagVelden();
        return;
    }
    talmoro::NeemTekstenOver(doel.uitslagVeld(), bron.veld(7), 2 * rijen);
    if (doel.gewijzigd()) talmoro::NeemTekstenOver(doel.veld(0), bron.veld(0), rijen * talmoro::ScoreTabelT::kVelden);
}

// The letter of line `lijn` (1 = "A").
QChar LijnLetter(int lijn) { return QChar(static_cast<char16_t>(64 + std::clamp(lijn, 0, 90))); }

// True when the result fields (7 and 8) of every row are null texts.
bool ZonderUitslag(const talmoro::ScoreTabelT& t) {
    const QString* c = t.veld(7);
    return std::all_of(c, c + 2 * t.aantalRijen(), [](const QString& s) { return s.isNull(); });
}

}  // namespace

void LeesContracten(talmoro::Staat& st) {
    using contractlezer::Geheel;
    st.KwetsbaarheidCyclus = modBerekenCtr::StandaardKwetsbaarheid();
    st.LeesStatus = 0;
    // In an individual session the records carry seat-pair numbers; field 1 names the two
    // players of the seat pair in that round.
    const bool indiv = st.IndivSchema == 1;
    std::map<int, talmoro::RondeTafelParenT> zetels;
    if (indiv) {
        zetels = ContractenZeteltabellen(st);
        if (st.LeesStatus == 1) return;   // a schema could not be read (reported there)
    }

    int bovenPaar;
    if (st.AlleenRekenLijn == 1)
        bovenPaar = std::max(0, Geheel(st.LijnTabel.waarde(st.RekenLijn, 3)));
    else if (st.ScorebriefjesLezen == 1)
        bovenPaar = GrootsteParen(st, st.cmbLijn);
    else
        bovenPaar = GrootsteParen(st, st.cmbUitvLijn);

    const auto bestand = contractlezer::LeesContractBestand(st, st.ContractenBestand);
    // A file that cannot be read whole gives no result at all: a partial table would
    // shift or lose results without a word. The previous table stays, as after a failed open.
    if (!bestand || !bestand->heel()) {
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(
            QStringLiteral("Fout bij het lezen van het contractenbestand '") + st.ContractenBestand +
            QStringLiteral("'\r\n\r\n") +
            (bestand ? contractlezer::OnvolledigReden(*bestand)
                     : QStringLiteral("Waarschijnlijk bestaat het contractenbestand nog niet, "
                                      "druk op 'Contracten handmatig ....'")));
        return;
    }

    const int bovenLijn = std::max(0, st.LijnTabel.bovenRij());
    int bovenSpel = 0;
    for (int l = 1; l <= bovenLijn; ++l) bovenSpel = std::max(bovenSpel, modBerekenCtr::AantalSpellenLijn(st, l));
    // The same records and settings as the last read give the same table: from the second
    // read on it is kept, and taken over (the live monitor reads on every refresh).
    talmoro::StaatScore::ContractenTabelKopie bron;
    if (!indiv) {
        bron.bron = bestand->lezing;
        bron.bovenLijn = bovenLijn;
        bron.bovenSpel = bovenSpel;
        bron.bovenPaar = bovenPaar;
        bron.alleenRekenLijn = st.AlleenRekenLijn;
        bron.rekenLijn = st.RekenLijn;
        bron.splitsLijn = st.SplitsLijn;
        bron.splitsSpel = st.SplitsSpel;
        bron.combiTafelLijnen = st.CombiTafelLijnen;
        bron.stilzit = contractlezer::StilzitPlaatsen(st);
    }
    talmoro::StaatScore::ContractenTabelKopie& kopie = st.ContractenTabel;
    const bool zelfde = !indiv && kopie.zelfdeBron(bron);
    if (zelfde && kopie.bewaard) {
        st.SplitsTafels = kopie.splitsTafels;
        ContractenNeemTabelOver(st.ScoreTabel, kopie.tabel, kopie.zonderUitslag);
        st.ScoreTabel.zetOngewijzigd();  // equal to the kept table from here on
        st.ContraZit = kopie.contraZit;
        if (!kopie.melding.isEmpty()) st.meldingen().waarschuwing(kopie.melding);
        return;
    }

    // A board written from the same records as the last read, in the same order, stands in
    // the table as it was then written, when nothing else changed the table since (a live
    // monitor reads after every result that came in, and a result changes a board or two).
    // A record is the same when it is one of the first records this read has in common with
    // the last one (the same file read again, or a file that only changed from there on),
    // or when it was read from the same line as then, wherever that line now lies.
    size_t gemeen = 0;
    const talmoro::ScoreTabelT& t = st.ScoreTabel;
    const bool vergelijkbaar = !indiv && !kopie.geschrevenBegin.empty() && kopie.bron != 0 &&
                               kopie.zelfdeInstellingen(bron) && !t.gewijzigd() && t.bovenLijn() == bovenLijn &&
                               t.bovenSpel() == bovenSpel && t.bovenPaar() == bovenPaar;
    if (vergelijkbaar) {
        if (kopie.bron == bestand->lezing) gemeen = bestand->regels.size();
        else if (bestand->vervolgVan == kopie.bron) gemeen = bestand->overgenomen;
    }

    // A record of a line's sit-out place is no board played (a terminal that sent one, a
    // contract typed there): it scores for no one.
    const std::vector<int> stilzit = indiv ? std::vector<int>{} : contractlezer::StilzitPlaatsen(st);
    st.SplitsTafels = QStringList{QString()};
    const bool oudeCellen = st.ScoreTabel.maakZonderLegen(bovenLijn, bovenSpel, bovenPaar);

    // The records are looked at in the order of the file; those that fit the table are
    // written after, board by board (see below). What the writing needs of each is kept
    // small while they are put in order (the players of an individual session's rows aside).
    using TeSchrijven = talmoro::StaatScore::ContractenTabelKopie::Geschreven;
    constexpr quint32 kGeenSpelers = ~quint32{0};
    // (The working lists are kept from read to read: the monitor reads on every refresh.)
    thread_local std::vector<TeSchrijven> teSchrijven;
    teSchrijven.clear();
    teSchrijven.reserve(bestand->regels.size());
    std::vector<std::pair<QString, QString>> spelers;
    const bool combiTest = st.CombiTafelLijnen.size() > 1;
    contractlezer::Weigering weigering;
    // The record that wrote each row, where `beschreven` (a bit a row) has the row's bit set.
    thread_local std::vector<qint32> rijRegel;
    thread_local std::vector<quint64> beschreven;
    rijRegel.resize(indiv ? 0 : st.ScoreTabel.aantalRijen());
    beschreven.assign(indiv ? 0 : (st.ScoreTabel.aantalRijen() + 63) / 64, 0);
    auto isBeschreven = [&](size_t rij) { return (beschreven[rij / 64] >> (rij % 64)) & 1u; };
    bool contrazit = false;  // a record with the contrazit marker was written
    // The numbers and flags of each record were made when the file was parsed.
    const bool metKort = bestand->kort.size() == bestand->regels.size();
    auto kortVan = [&](size_t i) { return metKort ? &bestand->kort[i] : nullptr; };
    auto soortVan = [&](const talmoro::ContractKort* kort) {
        return kort ? &bestand->soorten[static_cast<size_t>(kort->soort)] : nullptr;
    };
    // A record writes the two rows of its board alone, and the rows of a board lie together
    // in each field of the table (board s = line x (bovenSpel + 1) + board number).
    const size_t rijenPerSpel = static_cast<size_t>(bovenPaar) + 1;
    const size_t spellen = st.ScoreTabel.aantalRijen() / rijenPerSpel;
    auto spelVan = [&](const TeSchrijven& w) {
        return static_cast<size_t>(w.lijn) * static_cast<size_t>(bovenSpel + 1) + static_cast<size_t>(w.spel);
    };
    // A board written from the same records as last time is left as it stands (its result
    // fields aside, which the scoring wrote since and which a read leaves empty).
    const bool vorigeBorden = vergelijkbaar && oudeCellen && kopie.geschrevenBegin.size() == spellen + 1;
    const QString& oudeTekst = kopie.geschrevenTekst;
    const QString& tekst = bestand->regels.tekst;
    // How many first and last characters this text and the one the table was written from
    // have in common, when the read compared them: a line at the same place in either part
    // is the same line. (Otherwise the lines are compared one by one.)
    qsizetype zelfdeBegin = 0, zelfdeEinde = 0;
    if (vorigeBorden && bestand->vergelekenMet == kopie.bron) {
        zelfdeBegin = bestand->gelijkBegin;
        zelfdeEinde = bestand->gelijkEinde;
    }
    auto zelfdeRegel = [&](const TeSchrijven& a, const TeSchrijven& b) {
        if (a.spelers != b.spelers || a.lijn != b.lijn || a.spel != b.spel || a.nz != b.nz || a.ow != b.ow ||
            a.contrazit != b.contrazit)
            return false;
        if (a.regel < gemeen && a.regel == b.regel) return true;
        // The same whole line (with its line end: the last line of a file can go on in the next).
        const quint32 n = a.tot - a.van;
        if (!(a.tot > 0 && b.tot > 0 && b.tot - b.van == n && b.tot <= oudeTekst.size() &&
              tekst.at(a.tot - 1) == u'\n'))
            return false;
        if (a.van == b.van && a.tot <= zelfdeBegin) return true;
        const qsizetype vanAchter = tekst.size() - a.van;
        if (vanAchter == oudeTekst.size() - b.van && vanAchter <= zelfdeEinde) return true;
        return std::memcmp(tekst.constData() + a.van, oudeTekst.constData() + b.van,
                           static_cast<size_t>(n) * sizeof(QChar)) == 0;
    };
    // The records of each board, counted as they come; a board is as last time when it has
    // as many records as then and each is the same as the one at its place then. (Compared
    // here, in the order of the file, both texts are gone through from front to back.)
    std::vector<size_t> begin(spellen + 1, 0);
    std::vector<char> anders(vorigeBorden ? spellen : 0, 0);
    // A record is made whole only when its texts are asked for.
    std::optional<talmoro::ContractRegel> regel;
    size_t regelNr = 0;
    for (size_t i = 0; i < bestand->regels.size(); ++i) {
        auto r = [&]() -> const talmoro::ContractRegel& {
            if (!regel || regelNr != i) {
                regel = bestand->regels[i];
                regelNr = i;
            }
            return *regel;
        };
        const talmoro::ContractKort* kort = kortVan(i);
        const talmoro::ContractSoort* soort = soortVan(kort);
        const int lijn = kort ? kort->lijn : Geheel(r().Lijn);
        if (combiTest && lijn >= 0 && lijn < st.CombiTafelLijnen.size() && !st.CombiTafelLijnen.at(lijn).isEmpty())
            continue;
        st.ContraZit = (kort ? kort->contrazit : contractlezer::IsContrazit(r().Sleutel)) ? 1 : 0;
        if (st.AlleenRekenLijn == 1 && lijn != st.RekenLijn) continue;
        if (kort ? (soort->leeg || (lijn == 0 && kort->lijnGeheel))
                 : (r().Niveau.isEmpty() || (lijn == 0 && contractlezer::IsGeheelGetal(r().Lijn))))
            continue;
        const int nz = kort ? kort->nz : Geheel(r().NZ), ow = kort ? kort->ow : Geheel(r().OW),
                  spel = kort ? kort->spel : Geheel(r().Spel);
        if (contractlezer::TegenStilzit(stilzit, lijn, nz, ow)) continue;
        if (!(kort ? kort->getallenLeesbaar && soort->leesbaar : contractlezer::IsLeesbaar(r()))) {
            weigering.onleesbaar(r());
            continue;
        }
        const QChar letter = LijnLetter(lijn);
        if (lijn == st.SplitsLijn && spel == st.SplitsSpel)
            st.SplitsTafels.append(letter + tlm::MetNullen(spel, 2) + tlm::MetNullen(nz, 2) + tlm::MetNullen(ow, 2));
        auto p = contractlezer::Plaats::OpLijn(lijn, spel, nz, ow, letter);
        if (indiv) {
            // A seat pair that the line's schema does not seat in that round has no players.
            const auto z = zetels.find(lijn);
            const int ronde = kort ? kort->ronde : Geheel(r().Ronde);
            if (z != zetels.end()) {
                p.nzVeld1 = z->second.waarde(ronde, nz, 2);
                p.owVeld1 = z->second.waarde(ronde, ow, 2);
            }
            if (p.nzVeld1.isEmpty() || p.owVeld1.isEmpty()) {
                weigering.noteer(r());
                continue;
            }
        }
        if (st.ContraZit == 1) contrazit = true;
        if (!contractlezer::PastInTabel(st.ScoreTabel, p)) {
            weigering.noteer(r());
            continue;
        }
        // A pair plays a board once: a second record for one of its rows is named. (The seat
        // pairs of an individual session are other players from round to round.)
        if (!indiv) {
            const size_t nzRij = st.ScoreTabel.rijNummer(lijn, spel, p.nzRij), owRij = st.ScoreTabel.rijNummer(lijn, spel, p.owRij);
            if (isBeschreven(nzRij) || isBeschreven(owRij)) {
                const qint32 eerder = isBeschreven(nzRij) ? rijRegel[nzRij] : rijRegel[owRij];
                weigering.dubbel(r(), bestand->regels[static_cast<size_t>(eerder)]);
            }
            rijRegel[nzRij] = rijRegel[owRij] = static_cast<qint32>(i);
            beschreven[nzRij / 64] |= quint64{1} << (nzRij % 64);
            beschreven[owRij / 64] |= quint64{1} << (owRij % 64);
        }
        quint32 spelersIndex = kGeenSpelers;
        if (!p.nzVeld1.isNull() || !p.owVeld1.isNull()) {
            spelersIndex = static_cast<quint32>(spelers.size());
            spelers.emplace_back(p.nzVeld1, p.owVeld1);
        }
        TeSchrijven& w = teSchrijven.emplace_back(
            TeSchrijven{static_cast<quint32>(i), spelersIndex, lijn, spel, nz, ow, st.ContraZit == 1});
        if (i < bestand->plekken.size() && bestand->plekken[i].eind <= std::numeric_limits<quint32>::max()) {
            w.van = i > 0 ? static_cast<quint32>(bestand->plekken[i - 1].eind) : 0;
            w.tot = static_cast<quint32>(bestand->plekken[i].eind);
        }
        const size_t s = spelVan(w);
        const size_t k = begin[s + 1]++;  // the record's place among those of its board
        if (vorigeBorden && !anders[s]) {
            const size_t vorige = kopie.geschrevenBegin[s] + k;
            if (vorige >= kopie.geschrevenBegin[s + 1] || !zelfdeRegel(w, kopie.geschreven[vorige])) anders[s] = 1;
            else kopie.geschreven[vorige] = w;  // (the same record, as this read knows it)
        }
    }

    // The boards are written in the table's order, each emptied just before, so the table is
    // gone through once from front to back. Within a board the records are written in the
    // order of the file (a later record over an earlier one).
    for (size_t s = 0; s < spellen; ++s) begin[s + 1] += begin[s];
    // (In the storage of the records written last time: they have all been compared. What
    // was written last time is no longer known from here on, until this read is written.)
    std::vector<size_t> vorigeBegin;
    std::vector<TeSchrijven> opVolgorde;
    if (!indiv) {
        vorigeBegin = std::exchange(kopie.geschrevenBegin, {});
        opVolgorde = std::exchange(kopie.geschreven, {});
    }
    // When every board is as last time, the records stand in that order already (each took
    // the place of the one it is the same as).
    const bool allesAlsVorige = vorigeBorden && begin == vorigeBegin && opVolgorde.size() == teSchrijven.size() &&
                                std::find(anders.begin(), anders.end(), 1) == anders.end();
    if (!allesAlsVorige) {
        opVolgorde.resize(teSchrijven.size());
        std::vector<size_t> plek(begin.begin(), begin.end() - 1);
        for (const TeSchrijven& w : teSchrijven) opVolgorde[plek[spelVan(w)]++] = w;
    }
    if (vorigeBorden) st.ScoreTabel.leegUitslagVelden();
    auto alsVorige = [&](size_t s) {
        return !anders[s] && vorigeBegin[s + 1] - vorigeBegin[s] == begin[s + 1] - begin[s];
    };
    contractlezer::Teksten teksten(st);
    constexpr size_t kVooruit = 6;
    for (size_t s = 0; s < spellen; ++s) {
        if (vorigeBorden && alsVorige(s)) continue;
        if (oudeCellen) st.ScoreTabel.leegRijen(s * rijenPerSpel, rijenPerSpel);
        for (size_t k = begin[s]; k < begin[s + 1]; ++k) {
            // The records of a board lie apart in the file: a few are asked for ahead.
            if (k + kVooruit < opVolgorde.size()) {
                const size_t verder = opVolgorde[k + kVooruit].regel;
                const char* regel = reinterpret_cast<const char*>(&bestand->regels.opslag[verder]);
                for (size_t b = 0; b < sizeof(talmoro::ContractRegels::Opslag); b += 64) __builtin_prefetch(regel + b);
                if (metKort) __builtin_prefetch(&bestand->kort[verder]);
            }
            const TeSchrijven& w = opVolgorde[k];
            auto p = contractlezer::Plaats::OpLijn(w.lijn, w.spel, w.nz, w.ow, LijnLetter(w.lijn));
            if (w.spelers != kGeenSpelers) std::tie(p.nzVeld1, p.owVeld1) = spelers[w.spelers];
            const talmoro::ContractKort* kort = kortVan(w.regel);
            contractlezer::SchrijfRegel(st, teksten, bestand->regels[w.regel], p, contractlezer::Soort::Lijn,
                                        w.contrazit, kort, soortVan(kort));
        }
    }
    // Each board was emptied before it was written (a board left standing was exchanged
    // when it was written): only a contrazit record can have left a row to exchange.
    if (contrazit) contractlezer::ContrazitRuil(st.ScoreTabel, 1, st.ScoreTabel.bovenLijn());
    weigering.meld(st);
    st.ScoreTabel.zetOngewijzigd();  // as written from these records from here on
    if (zelfde) {
        kopie.bewaard = true;
        ContractenNeemTabelOver(kopie.tabel, st.ScoreTabel);
        kopie.zonderUitslag = ZonderUitslag(kopie.tabel);
        kopie.splitsTafels = st.SplitsTafels;
        kopie.contraZit = st.ContraZit;
        kopie.melding = weigering.tekst();
    } else {
        kopie = std::move(bron);  // kept from the next read of the same records on
    }
    if (!indiv) {
        kopie.geschrevenBegin = std::move(begin);
        kopie.geschreven = std::move(opVolgorde);
        kopie.geschrevenTekst = bestand->regels.tekst;
    }
}

}  // namespace modAlgemeen
