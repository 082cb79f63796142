#include "modVerzamelstaat.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "Staat.h"
#include "Tekst.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace modVerzamelstaat {

void MarkeerGedeeldeRang(talmoro::TekstTabel& rang) {
    int laatste = rang.bovenRij();
    while (laatste >= 1 && rang.waarde(laatste, 1).isEmpty()) --laatste;
    int i = 1;
    while (i < laatste) {
        if (rang(i, 2) != rang(i + 1, 2)) {
            ++i;
            continue;
        }
        const QString t = u'(' + rang(i, 1) + u')';
        rang(i, 1) = t;
        rang(i + 1, 1) = t;
        int j = i + 2;
        while (j <= laatste && rang(j, 2) == rang(j - 1, 2)) {
            rang(j, 1) = t;
            ++j;
        }
        i = j;
    }
}

void MarkeerGedeeldeRang(talmoro::Staat& st) { MarkeerGedeeldeRang(st.RangTabel); }

QString PercZitPad(const talmoro::Staat& st) {
    if (st.CompetitieModus == 0) {
        if (!tlm::IsEnkeleNaam(st.ActieveZitting)) return QString();
        return tlm::PadIn(st.ZittingenMap, st.ActieveZitting + QStringLiteral("/PercZit.txt"));
    }
    if (!tlm::IsEnkeleNaam(st.ActieveCompetitie)) return QString();
    const QString z = QString::number(st.ActCompZitting);
    return tlm::PadIn(st.CompsMap, st.ActieveCompetitie + QStringLiteral("/Ronde-") +
                                       QString::number(st.ActCompRonde) + QStringLiteral("/Zitting-") + z +
                                       QStringLiteral("/PercZit-") + z + QStringLiteral(".txt"));
}

std::optional<std::vector<RecordRegel>> LeesRecordRegels(QStringList regels, int velden, QString* reden,
                                                         qsizetype vanaf, int* foutRegel, bool* afgebroken) {
    tlm::LaatEindtekenWeg(regels);
    std::vector<RecordRegel> uit;
    for (qsizetype i = std::max<qsizetype>(vanaf, 0); i < regels.size(); ++i) {
        const QString& regel = regels.at(i);
        if (regel.trimmed().isEmpty()) continue;
        const auto fout = [&](const QString& waarom) {
            if (reden) *reden = QStringLiteral("regel ") + QString::number(i + 1) + QStringLiteral(": ") + waarom;
            if (foutRegel) *foutRegel = static_cast<int>(i + 1);
            return std::nullopt;
        };
        // A quote that is not closed: the line ends inside a field.
        const bool open = regel.count(u'"') % 2 != 0;
        if (afgebroken) *afgebroken = open;
        if (open) return fout(QStringLiteral("het record is afgebroken"));
        tlm::ItemLezer lezer(regel);
        QStringList v;
        while (v.size() <= velden) {
            const auto item = lezer.volgende();
            if (!item) break;
            v << *item;
        }
        if (v.size() != velden)
            return fout(QString::number(v.size()) + QStringLiteral(" velden in plaats van ") + QString::number(velden));
        uit.push_back({static_cast<int>(i + 1), std::move(v)});
    }
    return uit;
}

QString BeschadigdTekst(const QString& pad, const QString& reden) {
    return QStringLiteral("Het bestand '") + QDir::toNativeSeparators(pad) + QStringLiteral("' is beschadigd (") + reden +
           QStringLiteral(").");
}

std::optional<std::vector<RecordRegel>> LeesPercZitRecords(const QString& pad, QString* fout) {
    const auto regels = tlm::LeesRegels(pad, fout);
    if (!regels) return std::nullopt;
    QString reden;
    auto records = LeesRecordRegels(*regels, 7, &reden);
    if (!records && fout) *fout = BeschadigdTekst(pad, reden);
    return records;
}

bool IsTopIntegraalScore(const QString& score) {
    const QString t = score.trimmed();
    const qsizetype punt = t.size() - 7;
    const qsizetype begin = t.startsWith(u'-') ? 1 : 0;
    if (punt - begin < 4 || (t.at(punt) != u'.' && t.at(punt) != u',')) return false;
    for (qsizetype i = begin; i < t.size(); ++i)
        if (i != punt && !t.at(i).isDigit()) return false;
    return true;
}

bool IsTopIntegraal(const std::vector<RecordRegel>& records) {
    if (records.empty()) return false;
    for (const RecordRegel& r : records)
        if (r.velden.size() < 5 || !IsTopIntegraalScore(r.velden.at(4))) return false;
    return true;
}

QString LijnenVan(const std::vector<RecordRegel>& records) {
    QString lijnen;
    for (const RecordRegel& r : records) {
        const QString veld = r.velden.value(2).trimmed();
        if (!veld.isEmpty() && !lijnen.contains(veld.front())) lijnen += veld.front();
    }
    return lijnen;
}

namespace {

bool Mislukt(talmoro::Staat& st, const QString& pad, const QString& reden) {
    st.PercZitFout = 1;
    st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van de zittinguitslag '") + pad +
                                QStringLiteral("'\r\n") + reden +
                                QStringLiteral("\r\n\r\nHet bestaande bestand is niet gewijzigd."));
    return false;
}

// The length of the record of row i of the result pass's rows (seven columns).
qsizetype RecordLengte(const talmoro::TekstTabel& rijen, int i) {
    qsizetype lengte = 7 * 3 - 1;  // the quotes and the commas between the items
    for (int k = 1; k <= 7; ++k) lengte += rijen(i, k).size();
    return lengte;
}

// Puts that record at d, as the write statement puts its seven texts ("a","b",...), each
// character as a T (a byte only for plain ASCII) through the write format's character rule;
// gives the place after it.
template <typename T>
T* ZetRecord(const talmoro::TekstTabel& rijen, int i, T* d) {
    for (int k = 1; k <= 7; ++k) {
        const QString& item = rijen(i, k);
        if (k > 1) *d++ = static_cast<T>(u',');
        *d++ = static_cast<T>(u'"');
        for (const QChar c : item) *d++ = static_cast<T>(tlm::WriteTeken(c.unicode()));
        *d++ = static_cast<T>(u'"');
    }
    return d;
}

// That record as a text, made at its full length at once.
QString Record(const talmoro::TekstTabel& rijen, int i) {
    QString regel(RecordLengte(rijen, i), Qt::Uninitialized);
    ZetRecord(rijen, i, regel.data());
    return regel;
}

// The records of the rows whose column 4 (the pair) is not empty.
QStringList Records(const talmoro::TekstTabel& rijen) {
    QStringList regels;
    if (rijen.bovenKolom() < 7) {  // not the shape the result pass makes: item by item
        for (int i = 1; i <= rijen.bovenRij(); ++i) {
            if (rijen.waarde(i, 4).isEmpty()) continue;
            tlm::WriteRegel w;
            for (int k = 1; k <= 7; ++k) w.tekst(rijen.waarde(i, k));
            regels.append(w.regel());
        }
        return regels;
    }
    regels.reserve(rijen.bovenRij());
    for (int i = 1; i <= rijen.bovenRij(); ++i)
        if (!rijen(i, 4).isEmpty()) regels.append(Record(rijen, i));
    return regels;
}

// The records of Records(rijen) appended to `uit` as the file holds them: in Windows-1252,
// with CR LF after each. Records of plain ASCII (nearly all) are written as bytes at once.
// The first record with a letter Windows-1252 cannot hold is given back, not added.
QString VoegRecordsToe(QByteArray& uit, const talmoro::TekstTabel& rijen) {
    QString geweigerd;
    auto voegToe = [&uit, &geweigerd](const QString& regel) {
        const auto bytes = tlm::CodeerCp1252(regel).bytes();
        if (!bytes && geweigerd.isEmpty()) geweigerd = regel;
        if (!bytes) return;
        uit += *bytes;
        uit += "\r\n";
    };
    if (rijen.bovenKolom() < 7) {
        for (const QString& regel : Records(rijen)) voegToe(regel);
        return geweigerd;
    }
    for (int i = 1; i <= rijen.bovenRij(); ++i) {
        if (rijen(i, 4).isEmpty()) continue;
        // Written as bytes at once, each character looked at once; a record that turns out
        // not to be plain ASCII is taken back and converted.
        const qsizetype lengte = RecordLengte(rijen, i) + 2;  // and CR LF
        const qsizetype begin = uit.size();
        if (uit.capacity() < begin + lengte) uit.reserve(std::max(begin + lengte, 2 * uit.capacity()));
        uit.resize(begin + lengte);
        char* d = uit.data() + begin;
        char16_t hoog = 0;
        for (int k = 1; k <= 7; ++k) {
            const QString& item = rijen(i, k);
            if (k > 1) *d++ = ',';
            *d++ = '"';
            for (const QChar c : item) {
                hoog |= c.unicode();
                *d++ = static_cast<char>(tlm::WriteTeken(c.unicode()));
            }
            *d++ = '"';
        }
        if (hoog >= 0x80) {
            uit.resize(begin);
            voegToe(Record(rijen, i));
            continue;
        }
        *d++ = '\r';
        *d = '\n';
    }
    return geweigerd;
}

// The number of records (non-blank lines) of a result file's bytes.
qsizetype AantalRecords(const QByteArray& inhoud) {
    qsizetype n = 0;
    for (const QByteArray& r : inhoud.split('\n'))
        if (!r.trimmed().isEmpty()) ++n;
    return n;
}

// True when the bytes hold a record: a byte on any line other than the blank space that
// trimming takes off. Looked at up to the first such byte, without splitting the lines.
bool HeeftRecord(const QByteArray& inhoud) {
    return std::any_of(inhoud.cbegin(), inhoud.cend(), [](char c) {
        return !(c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r');
    });
}

bool SchrijfBytes(talmoro::Staat& st, const QString& pad, const QByteArray& inhoud) {
    if (pad.isEmpty()) return Mislukt(st, pad, QStringLiteral("Ongeldige naam van de zitting of competitie."));
    // A result without one pair never replaces a file that holds pairs: other programs read it.
    // A file that is there but does not read whole may hold pairs: it is not written over.
    if (!HeeftRecord(inhoud) && tlm::BestaatIets(pad)) {
        QString leesfout;
        const auto oud = tlm::LeesBestand(tlm::ZoekPad(pad), &leesfout);
        if (!oud)
            return Mislukt(st, pad, QStringLiteral("De berekening gaf voor geen enkel paar een uitslag. ") + leesfout);
        if (const qsizetype n = AantalRecords(*oud); n > 0)
            return Mislukt(st, pad,
                           QStringLiteral("De berekening gaf voor geen enkel paar een uitslag; het bestand houdt er ") +
                               QString::number(n) +
                               QStringLiteral(".\r\nControleer het parenbestand (Spelers.txt) van de zitting."));
    }
    QString fout;
    // Rewritten on every refresh of the results, mostly with the same records: a file that
    // holds them already is left alone.
    if (!tlm::SchrijfAtomairAlsAnders(pad, inhoud, &fout)) return Mislukt(st, pad, fout);
    return true;
}

bool Schrijf(talmoro::Staat& st, const QString& pad, const QStringList& regels) {
    QString weigering;
    const auto bytes = tlm::CodeerCp1252(tlm::VoegRegelsSamen(regels)).bytes(pad, &weigering);
    return bytes ? SchrijfBytes(st, pad, *bytes) : Mislukt(st, pad, weigering);
}

}  // namespace

bool SchrijfPercZit(talmoro::Staat& st) {
    if (st.IndivSchema == 1) return true;
    const bool toevoegen = st.PercZitToevoegen == 1;
    if (st.PercZitVerzamelen != 0) {
        if (st.PercZitVerzamelen == 3) return false;   // a record of this pass was refused: told already
        if (!toevoegen) st.PercZitVerzameld.clear();
        if (const QString r = VoegRecordsToe(st.PercZitVerzameld, st.PercZitRijen); !r.isEmpty()) {
            st.PercZitVerzamelen = 3;   // nothing of this pass is written
            return Mislukt(st, PercZitPad(st), tlm::CodeerCp1252(r).weigering(PercZitPad(st)));
        }
        st.PercZitVerzamelen = 2;
        return true;
    }
    if (!toevoegen) st.PercZitFout = 0;
    else if (st.PercZitFout == 1) return false;  // the run's first write failed: told already

    const QString pad = PercZitPad(st);
    QStringList regels;
    if (toevoegen && !pad.isEmpty() && tlm::BestaatIets(pad)) {
        QString leesfout;
        auto oud = tlm::LeesRegels(pad, &leesfout);
        if (!oud) return Mislukt(st, pad, QStringLiteral("Het bestaande bestand kan niet worden gelezen. ") + leesfout);
        regels = std::move(*oud);
    }
    regels += Records(st.PercZitRijen);
    return Schrijf(st, pad, regels);
}

void BeginVerzamelen(talmoro::Staat& st) {
    st.PercZitVerzamelen = 1;
    st.PercZitVerzameld.clear();
}

bool SchrijfVerzameldePercZit(talmoro::Staat& st) {
    const bool iets = st.PercZitVerzamelen == 2;
    const bool geweigerd = st.PercZitVerzamelen == 3;
    st.PercZitVerzamelen = 0;
    const QByteArray inhoud = std::move(st.PercZitVerzameld);
    st.PercZitVerzameld.clear();
    if (geweigerd) return false;
    if (!iets || st.IndivSchema == 1) return true;
    st.PercZitFout = 0;
    return SchrijfBytes(st, PercZitPad(st), inhoud);
}

void LaatVerzameldeWeg(talmoro::Staat& st) {
    st.PercZitVerzamelen = 0;
    st.PercZitVerzameld.clear();
}

QString VastGetal(double v, QChar decimaalTeken) {
    QString s = tlm::FormatVastHalfEven(v, 6, decimaalTeken);
    const bool negatief = s.startsWith(u'-');
    if (negatief) s.remove(0, 1);
    const qsizetype punt = s.size() - 7;  // six decimals and the sign
    if (punt < 5) s = QString(5 - punt, u'0') + s;
    return negatief ? u'-' + s : s;
}

QString SleutelGetal(double v) { return VastGetal(v, u'.'); }

QString GetalTekst(double v, int cijfers, QChar decimaalTeken) {
    if (v == 0) return QStringLiteral("0");
    QString s = QString::number(v, 'g', cijfers);
    s.replace(u'e', u'E');
    if (decimaalTeken != u'.') s.replace(u'.', decimaalTeken);
    return s;
}

std::pair<QString, QString> SpelerSleutels(const QString& paarTekst) {
    return tlm::SplitsPaarNaam(paarTekst);
}

double LeesWaardeAlgemeen(const QString& t) {
    if (t.isEmpty()) return 0;
    // Whole numbers ("12", "+3", "-2"), the usual board results, directly.
    if (t.size() <= 9) {
        qsizetype i = (t.front() == u'+' || t.front() == u'-') ? 1 : 0;
        if (i < t.size()) {
            long v = 0;
            for (qsizetype j = i; j < t.size(); ++j) {
                const char16_t c = t.at(j).unicode();
                if (c < u'0' || c > u'9') {
                    v = -1;
                    break;
                }
                v = v * 10 + (c - u'0');
            }
            if (v >= 0) return t.front() == u'-' ? -static_cast<double>(v) : static_cast<double>(v);
        }
    }
    if (!t.contains(u',')) return tlm::Val(t);
    return tlm::LeesDecimaal(t);
}

}  // namespace modVerzamelstaat
