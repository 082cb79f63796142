#include "modTerugNaarBord.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"

#include <utility>

namespace seatora::modTerugNaarBord {

namespace {

using Ids = std::pair<QString, QString>;
const QString kTnLeeg = QStringLiteral("000000");

QString TnSleutel(const Staat& st, const QString& cel) {
    if (!cel.startsWith(QStringLiteral("lbl"))) return QString();
    const int n = modAlgemeen::LabelNummer(cel);
    if (n < 1 || n >= static_cast<int>(st.lblN.size())) return QString();
    return QString::number(modAlgemeen::HaalIdUitTekst(st.lblN[static_cast<size_t>(n)].tekst));
}

// The two members of the pair the optimiser numbers `nr` in this line.
std::optional<Ids> TnLeden(const Staat& st, int nr, const Nummers& n) {
    if (nr == 0) return Ids{kTnLeeg, kTnLeeg};
    const QString vier = tlm::MetNullen(nr, 4);
    for (const QString& p : n.mix.partnerParen)
        if (p.left(4) == vier) return Ids{p.mid(5, 6), p.mid(12, 6)};
    if (n.mix.mixPaarNummers.contains(vier))
        for (const QString& m : n.mix.mixParen) {
            const qsizetype mix = m.indexOf(QStringLiteral("#MIX"));
            if (mix < 0) continue;
            const QStringList w = m.mid(mix + 4).split(u' ', Qt::SkipEmptyParts);
            if (tlm::MetNullen(w.value(0).toInt(), 4) == vier) return Ids{m.left(6), m.mid(7, 6)};
        }
    if (nr > st.MaxVasteParen) {
        const int i = nr - st.MaxVasteParen - 1;
        if (i < n.nieuweParenLijn.size()) return Ids{n.nieuweParenLijn[i].left(6), n.nieuweParenLijn[i].mid(7, 6)};
    }
    for (int i = 0; i < std::min<int>(st.AantalVasteParen, static_cast<int>(st.lstPID.size())); ++i)
        if (st.lstPID[i].left(4) == vier) {
            const QString namen = st.lstPID[i].split(u'\t').value(3);
            return Ids{namen.left(6), namen.mid(7, 6)};
        }
    return std::nullopt;
}

QString TnNaam(const Staat& st, const QString& sleutel) {
    bool ok = false;
    const int k = sleutel.toInt(&ok);
    return ok && k >= 0 && k < static_cast<int>(st.NaamPerSpeler.size()) ? st.NaamPerSpeler[static_cast<size_t>(k)]
                                                                         : QString();
}

// Board row r: its line letter, pair number and the two member keys of its name labels
// (OntbrekendId twice for two places without a name; both empty without two name labels).
modScript::LijnRij TnRij(const Staat& st, int r) {
    const QString c1 = st.BordTabel(r, 1);
    modScript::LijnRij rij{c1.left(1), c1.mid(1).toInt(), TnSleutel(st, st.BordTabel(r, 3)), TnSleutel(st, st.BordTabel(r, 5))};
    if (st.BordTabel(r, 3).contains(st.NaamOntbreekt) && st.BordTabel(r, 5).contains(st.NaamOntbreekt))
        rij.k1 = rij.k2 = QString::number(st.OntbrekendId);
    if (rij.k1.isEmpty() || rij.k2.isEmpty()) rij.k1 = rij.k2 = QString();
    return rij;
}

}  // namespace

std::vector<std::vector<modScript::LijnRij>> LijnRegelsUitBord(const Staat& st) {
    std::vector<std::vector<modScript::LijnRij>> lijnen;
    std::vector<modScript::LijnRij> lijn;
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        if (st.BordTabel(r, 1).isEmpty()) {
            if (!lijn.empty()) lijnen.push_back(std::move(lijn));
            lijn.clear();
            continue;
        }
        lijn.push_back(TnRij(st, r));
    }
    if (!lijn.empty()) lijnen.push_back(std::move(lijn));
    return lijnen;
}

std::optional<QString> HaalNieuweIndeling(Staat& st, const QString& pad) {
    st.FoutVlag = 1;
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(pad));
    if (!inhoud) return std::nullopt;
    QString tekst = *inhoud;
    tekst.replace(QStringLiteral("Mix 1 199;\r\n"), QString());
    // The export is the chain's history: it is rewritten whole or not at all.
    if (!tlm::SchrijfAtomair(tlm::ZoekPad(pad), tlm::CodeerCp1252(tekst + QStringLiteral("\r\n")))) return std::nullopt;
    const qsizetype begin = tekst.toUpper().indexOf(QStringLiteral("INDELING"));
    if (begin < 0) return std::nullopt;
    const qsizetype eind = tekst.indexOf(u';', begin);
    if (eind < 0) return std::nullopt;
    st.FoutVlag = 0;
    return tekst.mid(begin, eind - begin).mid(8).trimmed();
}

void PlintoNaarRe(Staat& st, const QString& indeling, int lijnNr, const Nummers& nummers) {
    const QChar L(64 + lijnNr);
    std::vector<std::optional<Ids>> posities{std::nullopt};
    for (const QString& w : indeling.split(u' ', Qt::SkipEmptyParts)) posities.push_back(TnLeden(st, w.toInt(), nummers));

    // Every pair is looked up on the board as it stands now (a run of an earlier line, or
    // an earlier run in the same window, may have moved its row): per row its two members,
    // "000000" twice for a row without two name labels, nothing for the empty row after a line.
    const BordTabelT kopie = st.BordTabel;
    const int laatste = kopie.N();
    std::vector<std::optional<Ids>> oud(static_cast<size_t>(laatste) + 1);
    for (int r = 1; r <= laatste; ++r) {
        if (kopie(r, 1).isEmpty()) continue;
        const modScript::LijnRij rij = TnRij(st, r);
        oud[static_cast<size_t>(r)] = rij.k1.isEmpty() ? Ids{kTnLeeg, kTnLeeg} : Ids{rij.k1, rij.k2};
    }
    // The row of the pair on a position: the line's own rows first, so that an empty position
    // takes the line's own empty place, not a half-filled row of another line.
    const auto zoek = [&](const Ids& ids) {
        for (const bool eigen : {true, false})
            for (int o = 1; o < laatste; ++o) {
                if (!oud[static_cast<size_t>(o)] || kopie(o, 1).startsWith(L) != eigen) continue;
                const Ids& x = *oud[static_cast<size_t>(o)];
                if ((x.first == ids.first && x.second == ids.second) || (x.first == ids.second && x.second == ids.first))
                    return o;
            }
        return 0;
    };

    st.BordTabel.maak(laatste);
    int k = 0;
    for (int r = 1; r <= laatste; ++r) {
        if (!kopie(r, 1).startsWith(L)) {
            for (int c = 1; c <= 7; ++c) st.BordTabel(r, c) = kopie(r, c);
            continue;
        }
        ++k;
        const std::optional<Ids> ids = k < static_cast<int>(posities.size()) ? posities[static_cast<size_t>(k)] : std::nullopt;
        const int d = ids ? zoek(*ids) : 0;
        st.BordTabel(r, 1) = QString(L) + QString::number(k);
        st.BordTabel(r, 7) = QString::number(r);
        if (d > 0) {
            for (int c = 2; c <= 6; ++c) st.BordTabel(r, c) = kopie(d, c);
            continue;
        }
        st.BordTabel(r, 3) = ids ? TnNaam(st, ids->first) : QString();
        st.BordTabel(r, 4) = QStringLiteral("+");
        st.BordTabel(r, 5) = ids ? TnNaam(st, ids->second) : QString();
        st.meldingen().waarschuwing(QStringLiteral("Attentie: op regel ") + st.BordTabel(r, 1) +
                                    QStringLiteral(" zit een ontbrekend paar, zoek en versleep het naar hier."));
    }
}

}  // namespace seatora::modTerugNaarBord
