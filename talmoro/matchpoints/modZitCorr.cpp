/*
 * Builds a table of the pairs of a session with their scores, applies manual corrections to it and
 * stores both. VulOverzicht fills the table and BewaarKopieGrid sets the uncorrected scores aside;
 * BerekenGecorrigeerd then works from that copy, so the copy has to be taken first.
 * HerstelCorrecties brings back what was saved earlier and must follow VulOverzicht, which clears
 * the correction of every pair it finds a score for. BewaarCorrecties writes the corrected table
 * and the entries as two files in the same layout.
 */
#include "modZitCorr.h"

#include "Bestanden.h"
#include "Samenopslag.h"
#include "Melding.h"
#include "Namen.h"
#include "Getallen.h"
#include "Staat.h"
#include "Tekst.h"
#include "modVerzamelstaat.h"
#include "modZitDefaults.h"

#include <QRegularExpression>
#include <cmath>

namespace modZitCorr {

namespace {

QString Pad(const QString& map, const char* naam) { return tlm::PadIn(map, QString::fromLatin1(naam)); }

// A text of the tables read as a number ("53,25" or "53.25").
double Getal(const QString& tekst) { return tlm::LeesDecimaal(tekst.trimmed()); }

// On failure the user has already been warned when this returns false, so callers need not report
// it again.
bool Schrijf(talmoro::Staat& st, const QString& pad, const talmoro::Tabel2<QString>& t) {
    QString fout;
    if (tlm::SchrijfRegelsAtomair(pad, TabelRegels(t), &fout)) return true;
    st.meldingen().waarschuwing(QStringLiteral("Fout bij het opslaan van '") + pad +
                                QStringLiteral("'!\r\n") + fout);
    return false;
}

struct PercZitRecord {
    QString lijnPaar;  // field 3, "A5"
    QString score;     // field 5 without the Butler offset
    QString spellen;   // field 6
};

std::optional<std::vector<PercZitRecord>> LeesPercZit(const QString& pad, QString* fout) {
    const auto gelezen = modVerzamelstaat::LeesPercZitRecords(pad, fout);
    if (!gelezen) return std::nullopt;
    std::vector<PercZitRecord> records;
    for (const auto& r : *gelezen) {
        const QStringList& v = r.velden;
        double score = Getal(v.at(4));
        // Butler scores are stored with 10000 added, and no real score comes above 1000. So 9987,5
        // becomes -12,5 while 53,25 stays as it is.
        if (score > 1000) score -= 10000;
        records.push_back({v.at(2).trimmed().toUpper(), EnkelTekst(score), v.at(5)});
    }
    return records;
}

}  // namespace

// A Spelers.txt that cannot be read gives the same empty list as a session without pairs.
QStringList ParenVanZitting(const QString& map) {
    const auto inhoud = tlm::LeesTekstBestand(Pad(map, "Spelers.txt"));
    if (!inhoud) return {};
    return modZitDefaults::PaarItems(*inhoud);
}

bool MaakPercZitCorr(talmoro::Staat& st, const QString& map) {
    const QString pad = Pad(map, "PercZitCorr.txt");
    // An existing file is left alone, since it may hold corrections. A new one gets an empty row
    // for each pair.
    if (tlm::BestaatBestand(pad)) return true;
    const int n = static_cast<int>(ParenVanZitting(map).size());
    return Schrijf(st, pad, talmoro::Tabel2<QString>(n, kKolommen));
}

bool VulOverzicht(talmoro::Staat& st, const QString& map, QString* fout) {
    const QStringList paren = ParenVanZitting(map);
    auto& t = st.OverzichtTabel;
    t.maak(static_cast<int>(paren.size()), kKolommen);
    for (int r = 1; r <= paren.size(); ++r) {
        const QString& regel = paren[r - 1];
        t(r, 1) = QString::number(r);
        t(r, 2) = regel.left(1);
        t(r, 3) = regel.mid(1, 2);
        const qsizetype blank = regel.indexOf(u' ');
        const QString p = blank < 0 ? QString() : regel.mid(blank + 1).trimmed();
        const auto [een, twee] = tlm::SplitsPaarNaam(p);
        t(r, 4) = een;
        t(r, 5) = twee;
    }
    const QString percZit = Pad(map, "PercZit.txt");
    QString leesfout;
    const auto records = LeesPercZit(percZit, &leesfout);
    // An empty `fout` together with the result false means that there is no PercZit.txt yet; a
    // text means that the file is there but could not be read. The pairs and names are in the
    // table in both cases.
    if (fout) *fout = tlm::BestaatBestand(percZit) ? leesfout : QString();
    if (!records) {
        st.LeesStatus = 1;
        return false;
    }
    st.LeesStatus = 0;
    for (int r = 1; r <= t.bovenRij(); ++r) {
        if (t(r, 4) == u"0" || t(r, 5) == u"0" || t(r, 4).isEmpty()) continue;
        // Going through a number drops a leading zero or trailing blank: "05" and "5 " both give
        // "A5", the form of the records.
        const QString sleutel = t(r, 2).toUpper() + QString::number(tlm::Val(t(r, 3)));
        for (const auto& rec : *records) {
            if (rec.lijnPaar != sleutel) continue;
            t(r, 8) = rec.score;
            t(r, 9) = rec.spellen;
            // The score comes fresh from the file, so an old correction must not stay beside it.
            t(r, 10).clear();
            break;
        }
    }
    return true;
}

void BewaarKopieGrid(talmoro::Staat& st) { st.OverzichtKopie = st.OverzichtTabel; }

// Reads strictly: the counts in the first line must agree with the rows that follow, so a file
// that was cut off or extended is refused as a whole and no partial table is returned.
std::optional<talmoro::Tabel2<QString>> LeesCorrectieTabel(const QString& pad, QString* fout) {
    const auto regels = tlm::LeesRegels(pad, fout);
    if (!regels) return std::nullopt;
    const auto beschadigd = [&](const QString& reden) {
        if (fout) *fout = modVerzamelstaat::BeschadigdTekst(pad, reden);
        return std::nullopt;
    };
    // The first line that is not blank holds the two counts.
    qsizetype kop = 0;
    while (kop < regels->size() && regels->at(kop).trimmed().isEmpty()) ++kop;
    QString reden;
    // Only the count line is passed here, as a record of two fields. When all lines are blank
    // `maat` stays empty, both counts then fail, and the file is refused below.
    const auto maat = kop < regels->size() ? modVerzamelstaat::LeesRecordRegels({regels->at(kop)}, 2, &reden)
                                           : std::nullopt;
    const auto aantal = [&](int i) -> std::optional<int> {
        bool ok = false;
        const int n = maat ? maat->front().velden.at(i).trimmed().toInt(&ok) : 0;
        return ok ? std::optional<int>(n) : std::nullopt;
    };
    const auto rijen = aantal(0);
    const auto kolommen = aantal(1);
    const QString regelKop = QStringLiteral("regel ") + QString::number(kop + 1) + QStringLiteral(": ");
    // The row count is limited before it determines the size of the table.
    if (!rijen || !kolommen || *rijen < 0 || *rijen > 100000)
        return beschadigd(regelKop + QStringLiteral("geen aantal rijen en kolommen"));
    if (*kolommen != kKolommen)
        return beschadigd(regelKop + QString::number(*kolommen) + QStringLiteral(" kolommen in plaats van ") +
                          QString::number(kKolommen));
    // Here kop + 1 is the index of the first line after the counts, whereas in the messages it is
    // the line number counted from 1.
    const auto records = modVerzamelstaat::LeesRecordRegels(*regels, kKolommen, &reden, kop + 1);
    if (!records) return beschadigd(reden);
    const int gelezen = static_cast<int>(records->size());
    if (gelezen < *rijen)
        return beschadigd(QStringLiteral("het bestand eindigt na %1 van de %2 rijen").arg(gelezen).arg(*rijen));
    // Index *rijen is the first row too many: with 2 rows announced, records[2] is the third one,
    // and its line number goes into the message.
    if (gelezen > *rijen)
        return beschadigd(QStringLiteral("regel %1: meer rijen dan de %2 van regel %3")
                              .arg((*records)[static_cast<size_t>(*rijen)].regel)
                              .arg(*rijen)
                              .arg(kop + 1));
    talmoro::Tabel2<QString> t(*rijen, kKolommen);
    for (int r = 1; r <= *rijen; ++r)
        for (int k = 1; k <= kKolommen; ++k) t(r, k) = (*records)[static_cast<size_t>(r - 1)].velden.at(k - 1);
    return t;
}

std::optional<talmoro::Tabel2<QString>> LeesPercZitCorr(const QString& map, QString* fout) {
    return LeesCorrectieTabel(Pad(map, "PercZitCorr.txt"), fout);
}

void HerstelCorrecties(talmoro::Staat& st, const talmoro::Tabel2<QString>& opgeslagen) {
    auto& t = st.OverzichtTabel;
    for (int i = 1; i <= t.bovenRij(); ++i) {
        for (int j = 1; j <= opgeslagen.bovenRij(); ++j) {
            // Line and pair number are compared as texts. That works because Ingaven saves both
            // columns just as the overview holds them.
            if (opgeslagen.waarde(j, 2) != t(i, 2) || opgeslagen.waarde(j, 3) != t(i, 3)) continue;
            // Columns 1 to 5 keep the current names. An empty saved field does not overwrite
            // anything, so the empty columns 7 to 9 of PercZitCorr.txt leave the fresh score in
            // place.
            for (int k = 6; k <= kKolommen; ++k)
                if (!opgeslagen.waarde(j, k).isEmpty()) t(i, k) = opgeslagen.waarde(j, k);
            break;
        }
    }
}

void BerekenGecorrigeerd(talmoro::Staat& st) {
    auto& t = st.OverzichtTabel;
    for (int r = 1; r <= t.bovenRij(); ++r) {
        // Starting from the copy makes the calculation repeatable: 53,25 with +1,5 gives 54,75
        // however often it runs. Removing the correction brings 53,25 back.
        const QString basis = st.OverzichtKopie.waarde(r, 8);
        const QString e = t(r, 10).trimmed();
        if (e.isEmpty() || basis.isEmpty()) {
            t(r, 8) = basis;
            continue;
        }
        const float som = static_cast<float>(Getal(basis)) + static_cast<float>(Getal(e));
        t(r, 8) = EnkelTekst(som);
    }
}

// Writes the layout that LeesCorrectieTabel expects: a line with the number of rows and columns,
// then one line of quoted fields per row.
QStringList TabelRegels(const talmoro::Tabel2<QString>& t) {
    const int n = std::max(t.bovenRij(), 0);
    QStringList regels;
    regels << QString::number(n) + u',' + QString::number(kKolommen);
    for (int r = 1; r <= n; ++r) {
        tlm::WriteRegel w;
        for (int k = 1; k <= kKolommen; ++k) w.tekst(t.waarde(r, k));
        regels << w.regel();
    }
    return regels;
}

// Column 8 is written as it stands, so BerekenGecorrigeerd has to run before this for the
// corrections to be in it.
bool SchrijfPercZitGecorr(talmoro::Staat& st, const QString& map) {
    return Schrijf(st, Pad(map, "PercZitGecorr.txt"), st.OverzichtTabel);
}

namespace {

// The table of PercZitCorr.txt: columns 1..6 and 10 of the overview, columns 7..9 empty.
talmoro::Tabel2<QString> Ingaven(const talmoro::Staat& st) {
    talmoro::Tabel2<QString> t(std::max(st.OverzichtTabel.bovenRij(), 0), kKolommen);
    for (int r = 1; r <= t.bovenRij(); ++r) {
        // The score in column 8 is left out, as it may already include the correction;
        // HerstelCorrecties would otherwise put it over the uncorrected score.
        for (int k = 1; k <= 6; ++k) t(r, k) = st.OverzichtTabel(r, k);
        t(r, 10) = st.OverzichtTabel(r, 10);
    }
    return t;
}

}  // namespace

bool BewaarPercZitCorr(talmoro::Staat& st, const QString& map) { return Schrijf(st, Pad(map, "PercZitCorr.txt"), Ingaven(st)); }

bool BewaarCorrecties(talmoro::Staat& st, const QString& map) {
    std::vector<tlm::TeSchrijvenBestand> bestanden;
    // Both tables are prepared first and then handed over in one call, so there is one result and
    // at most one warning for the pair of files.
    for (const auto& [naam, tabel] : {std::pair{"PercZitGecorr.txt", st.OverzichtTabel}, std::pair{"PercZitCorr.txt", Ingaven(st)}}) {
        tlm::TeSchrijvenBestand b(Pad(map, naam), tlm::CodeerCp1252(tlm::VoegRegelsSamen(TabelRegels(tabel))));
        // A file that holds these bytes already stays as it is.
        if (b.weigering.isEmpty() && tlm::HeeftInhoud(tlm::ZoekPad(b.pad), b.inhoud)) continue;
        // A file with a text in `weigering` also stays in the list, even if its contents are
        // unchanged, so the refusal is not passed over.
        bestanden.push_back(std::move(b));
    }
    QString fout;
    if (tlm::SchrijfAllesAtomair(tlm::Opslag::TalmoroCorrecties, bestanden, &fout)) return true;
    st.meldingen().waarschuwing(QStringLiteral("Fout bij het opslaan van de correcties!\r\n") + fout);
    return false;
}

// Gives a number as text in single precision with at most seven significant digits and a decimal
// comma: 54.750 becomes "54,75". Very small values would get an exponent and are written with
// seven decimals instead, so 0.00001 becomes "0,00001".
QString EnkelTekst(double v) {
    const float f = static_cast<float>(v);
    QString s = QString::number(static_cast<double>(f), 'g', 7);
    if (s.contains(u'e')) s = QString::number(static_cast<double>(f), 'f', 7);
    // Zeros are removed only behind a decimal point, otherwise 100 would become 1.
    if (s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    // A tiny negative value rounds to "-0.0000000" and would be left as "-0".
    if (s == u"-0") s = QStringLiteral("0");
    s.replace(u'.', u',');
    return s;
}

// Also accepts what is still being typed, such as an empty text, "-" or "5,". A second separator
// or any other character is refused.
bool IsDeelGetal(const QString& tekst) {
    static const QRegularExpression patroon(QStringLiteral("^[+-]?[0-9]*([.,][0-9]*)?$"));
    return patroon.match(tekst).hasMatch();
}

// Checks a correction against the uncorrected score and puts the text to store in `opslag`. With
// 95 a correction of 6 is TeGroot, with 3 a correction of -5 is TeKlein; in both cases `opslag`
// keeps its old value. Input that is not a number counts as Goed and empties it.
Controle ControleerCorrectie(const QString& invoer, const QString& ongecorrigeerd, QString* opslag) {
    QString tekst = invoer.trimmed();
    tekst.replace(u'.', u',');
    // A lone sign or a text without digits is no correction.
    if (!IsDeelGetal(tekst) || !tekst.contains(QRegularExpression(QStringLiteral("[0-9]")))) {
        if (opslag) opslag->clear();
        return Controle::Goed;
    }
    // Rounded to single precision as in BerekenGecorrigeerd, so the stored text matches what is
    // added there.
    const double v = static_cast<double>(static_cast<float>(Getal(tekst)));
    const double s = Getal(ongecorrigeerd);
    if (v >= 0 && s + v > 100) return Controle::TeGroot;
    if (v < 0 && s + v < 0) return Controle::TeKlein;
    QString uit = EnkelTekst(v);
    // EnkelTekst writes no plus sign, so "1.50" is stored as "+1,5"; zero stays "0".
    if (v > 0 && !uit.startsWith(u'+')) uit.prepend(u'+');
    if (opslag) *opslag = uit;
    return Controle::Goed;
}

}  // namespace modZitCorr
