#include "modZitData.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"

#include <algorithm>

namespace modZitData {
namespace {

const QString kZitdataNaam = QStringLiteral("Zitdata.txt");

// The texts of the messages of one kind of line-table file.
struct Teksten {
    QString ontbreekt;
    QString leesfout;
};

const Teksten& ZitdataTeksten() {
    static const Teksten t{QStringLiteral("Geen bestand met zittinggegevens aanwezig.\r\n"),
                           QStringLiteral("Fout bij het inlezen van de zittinggegevens.\r\n")};
    return t;
}

const Teksten& RondedataTeksten() {
    static const Teksten t{QStringLiteral("Geen bestand met Ronde-gegevens aanwezig.\r\n"),
                           QStringLiteral("Fout bij het inlezen van de Ronde-gegevens.\r\n")};
    return t;
}

// A header bound: a whole number (blanks around it allowed) within 0..boven.
std::optional<int> LeesGrens(const QString& item, int boven) {
    const QString t = item.trimmed();
    if (t.isEmpty() || t.size() > 5) return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    const int v = t.toInt();
    if (v > boven) return std::nullopt;
    return v;
}

// The counts of a line the suite can hold, by column: pairs, boards per pair, board
// groups, boards per round, schema number, tables, rounds and the pair that sits out.
// Pair, table, round and group numbers have two digits in the pairs and schema files.
struct Grens {
    int kolom;
    int boven;
};
constexpr Grens kGrenzen[] = {{3, 99}, {4, 99}, {5, 99}, {6, 99}, {12, 32767}, {13, 99}, {14, 99}, {15, 99}};
// Boards in play of a line (board groups times boards per round).
constexpr int kMaxSpellen = 99;

// A count cell: empty, or a number (a decimal comma or point allowed) within 0..boven.
// Anything else (text, "1e9", a negative or giant number) makes the table unreadable, so
// that no table is ever made from an unchecked count.
std::optional<double> Aantal(const QString& cel, int boven) {
    QString t = cel.trimmed();
    if (t.isEmpty()) return 0.0;
    for (QChar c : t)
        if (!(c.isDigit() || c == u'.' || c == u',')) return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !(v >= 0 && v <= boven)) return std::nullopt;
    return v;
}

bool AantallenPassen(const talmoro::TekstTabel& tabel) {
    for (int i = 1; i <= tabel.bovenRij(); ++i) {
        for (const Grens& g : kGrenzen)
            if (g.kolom <= tabel.bovenKolom() && !Aantal(tabel(i, g.kolom), g.boven)) return false;
        if (tabel.bovenKolom() >= 6 &&
            *Aantal(tabel(i, 5), kMaxSpellen) * *Aantal(tabel(i, 6), kMaxSpellen) > kMaxSpellen)
            return false;
    }
    return true;
}

// True when the text holds a control character: no name or date does.
bool HeeftStuurteken(const QString& t) {
    return std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

// Reads one line-table file into LijnTabel and ZittingDatum, with the messages of its kind.
bool LeesBestand(talmoro::Staat& st, const QString& pad, const Teksten& teksten) {
    st.LeesStatus = 0;
    if (pad.isEmpty() || !tlm::BestaatBestand(pad)) {
        st.meldingen().waarschuwing(teksten.ontbreekt);
        st.LeesStatus = 2;
        return false;
    }
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(pad));
    LijnTabelGelezen g;
    if (inhoud) g = LeesLijnTabel(*inhoud);
    if (g.datum) st.ZittingDatum = *g.datum;
    if (g.tabelGemaakt) st.LijnTabel = std::move(g.tabel);
    if (!inhoud || !g.ok) {
        st.meldingen().waarschuwing(teksten.leesfout);
        st.LeesStatus = 1;
        return false;
    }
    return true;
}

}  // namespace

std::optional<QString> ZittingMap(const talmoro::Staat& st, const QString& naam) {
    if (!tlm::IsEnkeleNaam(naam)) return std::nullopt;
    return tlm::PadIn(st.ZittingenMap, naam);
}

std::optional<QString> RondeMap(const talmoro::Staat& st, const QString& competitie, int ronde) {
    if (!tlm::IsEnkeleNaam(competitie)) return std::nullopt;
    return tlm::PadIn(st.CompsMap, competitie + QStringLiteral("/Ronde-") + QString::number(ronde));
}

std::optional<QString> CompZittingMap(const talmoro::Staat& st, const QString& competitie,
                                      int ronde, int zitting) {
    const auto ronMap = RondeMap(st, competitie, ronde);
    if (!ronMap) return std::nullopt;
    return tlm::PadIn(*ronMap, QStringLiteral("Zitting-") + QString::number(zitting));
}

QStringList ZitdataKop(const QString& naam, const QString& datum, int lijnen, int kolommen) {
    QStringList r;
    r << tlm::WriteRegel().tekst(naam).regel() << tlm::WriteRegel().tekst(naam).regel()
      << tlm::WriteRegel().tekst(datum).regel();
    for (int i = 0; i < 4; ++i) r << tlm::WriteRegel().tekst(QString()).regel();
    r << tlm::WriteRegel().geheel(lijnen).geheel(kolommen).regel();
    return r;
}

QStringList ZitdataRegels(const QString& naam, const QString& datum, const talmoro::TekstTabel& tabel) {
    // A table that was never made is written as one with only its empty row 0.
    const int lijnen = std::max(tabel.bovenRij(), 0);
    const int kolommen = std::max(tabel.bovenKolom(), 0);
    QStringList r = ZitdataKop(naam, datum, lijnen, kolommen);
    for (int i = 1; i <= lijnen; ++i)
        for (int k = 1; k <= kolommen; ++k) r << tlm::WriteRegel().tekst(tabel(i, k)).regel();
    return r;
}

LijnTabelGelezen LeesLijnTabel(const QString& inhoud) {
    LijnTabelGelezen g;
    tlm::ItemLezer lezer(inhoud);
    // The two names, the date and four empty texts.
    for (int i = 0; i < 7; ++i) {
        const auto item = lezer.volgende();
        if (!item || HeeftStuurteken(*item)) return g;
        if (i == 2) g.datum = *item;
    }
    const auto l = lezer.volgende();
    const auto c = l ? lezer.volgende() : std::nullopt;
    if (!l || !c) return g;
    // Bounds outside what a line table can be count as unreadable, so that a damaged
    // header never makes a giant table.
    const auto lijnen = LeesGrens(*l, kMaxLijnen);
    const auto kolommen = LeesGrens(*c, 32767);
    if (!lijnen || !kolommen) return g;
    g.tabel.maak(*lijnen, *kolommen);
    g.tabelGemaakt = true;
    for (int i = 1; i <= *lijnen; ++i) {
        for (int k = 1; k <= *kolommen; ++k) {
            const auto item = lezer.volgende();
            if (!item) return g;
            g.tabel(i, k) = *item;
        }
    }
    // A table with counts beyond what the suite holds is not taken at all.
    g.ok = AantallenPassen(g.tabel);
    g.tabelGemaakt = g.ok;
    return g;
}

bool LeesZitdata(talmoro::Staat& st) {
    return LeesBestand(st, st.ZitdataBestand, ZitdataTeksten());
}

bool LeesRondedata(talmoro::Staat& st) {
    return LeesBestand(st, st.RondedataBestand, RondedataTeksten());
}

bool SchrijfZitdata(talmoro::Staat& st) {
    st.LeesStatus = 0;
    const QString naam = st.NieuweZittingOpzet ? st.txtZitnaam : st.ActieveZitting;
    QString fout;
    bool gelukt = false;
    if (!st.ZittingPad.isEmpty()) {
        const QString pad = tlm::PadIn(st.ZittingPad, kZitdataNaam);
        gelukt = tlm::SchrijfRegelsAtomair(pad, ZitdataRegels(naam, st.ZittingDatum, st.LijnTabel), &fout);
    }
    if (!gelukt) {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van de zittinggegevens.\r\n") +
                                    fout);
        st.LeesStatus = 1;
    }
    return gelukt;
}

bool LeesZittingDatums(talmoro::Staat& st) {
    st.LeesStatus = 0;
    st.ZittingDatums = QStringList{QString()};
    for (int z = 1; z <= st.ActCompZitting; ++z) {
        const auto map = CompZittingMap(st, st.ActieveCompetitie, st.ActCompRonde, z);
        if (!map) {  // the competition's name is not a plain folder name
            st.meldingen().waarschuwing(ZitdataTeksten().leesfout);
            st.LeesStatus = 1;
            return false;
        }
        const QString pad = tlm::PadIn(*map, kZitdataNaam);
        if (!tlm::BestaatBestand(pad)) {
            st.meldingen().waarschuwing(ZitdataTeksten().ontbreekt);
            st.LeesStatus = 2;
            return false;
        }
        const auto inhoud = tlm::LeesTekstBestand(pad);
        std::optional<QStringList> kop;
        if (inhoud) {
            tlm::ItemLezer lezer(*inhoud);
            kop = lezer.volgende(3);
        }
        if (!kop) {
            st.meldingen().waarschuwing(ZitdataTeksten().leesfout);
            st.LeesStatus = 1;
            return false;
        }
        st.ZittingDatums.append(kop->at(2));
    }
    if (st.ZittingDatums.size() <= 1) {
        st.meldingen().waarschuwing(QStringLiteral("Er zijn nog geen Competitie-Zittingen aangemaakt!\r\n"));
        st.LeesStatus = 2;
        return false;
    }
    return true;
}

}  // namespace modZitData
