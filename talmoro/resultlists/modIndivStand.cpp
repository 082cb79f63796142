#include "modIndivStand.h"

#include "Bestanden.h"
#include "Samenopslag.h"
#include "Codepagina.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "Staat.h"
#include "Tekst.h"
#include "modDeleteDir.h"
#include "modZitData.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>

namespace modIndivStand {

namespace {

QString IsDatum(const QString& t) {
    for (const char* vorm : {"d-M-yyyy", "yyyy-M-d"}) {
        const QDate d = QDate::fromString(t.trimmed(), QLatin1String(vorm));
        if (d.isValid()) return d.toString(QStringLiteral("yyyy-MM-dd"));
    }
    return t.trimmed();
}

// The records of a result file, seven fields each, one record a line. Empty when the file
// is not there; `fout` names the file (and the line) when it cannot be read or holds a record
// that is not whole, and then no record counts.
struct IsUitslag {
    bool aanwezig = false;
    QString fout;
    std::vector<QStringList> records;
};
IsUitslag IsPercZit(const QString& map) {
    IsUitslag u;
    const QString pad = tlm::ZoekPad(tlm::PadIn(map, QStringLiteral("PercZit.txt")));
    if (!QFileInfo::exists(pad)) return u;
    u.aanwezig = true;
    const auto inhoud = tlm::LeesTekstBestand(pad, &u.fout);
    if (!inhoud) return u;
    const QStringList regels = tlm::SplitsRegels(*inhoud);
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (regels[i].trimmed().isEmpty()) continue;
        const QStringList rij = tlm::LeesItems(regels[i]);
        if (rij.size() != 7) {
            u.fout = QStringLiteral("Het uitslagbestand '") + QDir::toNativeSeparators(pad) +
                     QStringLiteral("' is niet in orde: regel %1 heeft %2 van de 7 velden.").arg(i + 1).arg(rij.size());
            u.records.clear();
            return u;
        }
        u.records.push_back(rij);
    }
    return u;
}

// The players of a pair field: a name is split at its " - " only ("jan-willem - ElsM"); the
// keys of the program's own sessions also when written without blanks ("101-102").
std::pair<QString, QString> IsSpelers(const QString& paar) { return tlm::SplitsPaarNaam(paar); }

// A pair with a player not yet named (key 230).
bool IsOntbrekend(const QString& paar) {
    if (!tlm::HeeftPaarStreep(paar)) return false;
    const auto [een, twee] = IsSpelers(paar);
    return een == u"230" || twee == u"230";
}

float IsGetal(const QString& t) { return static_cast<float>(tlm::LeesDecimaal(t.trimmed().isEmpty() ? QStringLiteral("0") : t)); }

}  // namespace

QString IndivGetal(double v, QChar decimaal) {
    QString t = QString::number(static_cast<double>(static_cast<float>(v)), 'g', 7);
    if (t.contains(u'e')) t = QString::number(v, 'f', 6);
    return t.replace(u'.', decimaal);
}

QString ZittingInfo::regel() const {
    return datum + u' ' + QString::number(topIntegraal) + QString::number(butler) + u' ' + naam;
}

std::vector<ZittingInfo> LeesZittingen(const Staat& st, const QString& basisMap) {
    std::vector<ZittingInfo> uit;
    const QStringList mappen = QDir(basisMap).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& naam : mappen) {
        const QString pad = tlm::ZoekPad(tlm::PadIn(tlm::PadIn(basisMap, naam), QStringLiteral("Zitdata.txt")));
        const auto inhoud = tlm::LeesTekstBestand(pad);
        if (!inhoud) continue;
        // Read into a table of its own: the active session's line table stays as it is.
        const modZitData::LijnTabelGelezen g = modZitData::LeesLijnTabel(*inhoud);
        if (!g.ok) continue;
        ZittingInfo z;
        z.naam = naam;
        z.datum = IsDatum(g.datum.value_or(QString()));
        z.topIntegraal = tlm::GeheelDeel(tlm::Val(g.tabel.waarde(1, 10)));
        z.butler = tlm::GeheelDeel(tlm::Val(g.tabel.waarde(1, 11)));
        const int schema = tlm::GeheelDeel(tlm::Val(g.tabel.waarde(1, 12)));
        z.schemaKop = st.SchemaIndex.value(schema);
        uit.push_back(z);
    }
    return uit;
}

std::vector<ZittingInfo> FilterZittingen(const std::vector<ZittingInfo>& alle, const QString& filter, bool butler) {
    const QString f = filter.trimmed().toUpper();
    std::vector<ZittingInfo> uit;
    for (const ZittingInfo& z : alle) {
        if (!f.isEmpty() && !z.naam.toUpper().contains(f)) continue;
        const QString kop = z.schemaKop.toUpper();
        if (kop.contains(QLatin1String("INDIV")) || kop.contains(QLatin1String("HERVDOORW"))) continue;
        if ((z.butler == 1) != butler) continue;
        uit.push_back(z);
    }
    std::stable_sort(uit.begin(), uit.end(), [](const ZittingInfo& a, const ZittingInfo& b) { return a.regel() < b.regel(); });
    return uit;
}

QString VindLijnen(const QString& basisMap, const std::vector<ZittingInfo>& gekozen) {
    QString lijnen;
    for (const ZittingInfo& z : gekozen) {
        for (const QStringList& r : IsPercZit(tlm::PadIn(basisMap, z.naam)).records) {
            if (IsOntbrekend(r.value(3))) continue;
            const QString l = r.value(2).left(1);
            if (!l.isEmpty() && !lijnen.contains(l)) lijnen += l;
        }
    }
    return lijnen;
}

bool BerekenIndivStand(Staat& st, const QString& basisMap, const std::vector<ZittingInfo>& gekozen,
                       const QString& lijnen, IndivStand& stand) {
    stand.ZittingLijst = QStringList{QString()};
    stand.Lijnen = lijnen;
    if (gekozen.empty()) {
        st.meldingen().waarschuwing(QStringLiteral("U hebt nog geen zitting(en) geselecteerd!"));
        return false;
    }
    // Per player (exact text) the value of each session read; the values of a Butler
    // standing carry 500 as the old work table did.
    struct Speler { std::map<int, float> waarden; };
    std::map<QString, Speler> spelers;
    bool butler = false;
    int k = 0;
    for (const ZittingInfo& z : gekozen) {
        butler = z.butler == 1;
        const IsUitslag uitslag = IsPercZit(tlm::PadIn(basisMap, z.naam));
        if (!uitslag.aanwezig) {
            st.meldingen().waarschuwing(QStringLiteral("Van zitting '") + z.naam +
                                        QStringLiteral("' zijn nog geen uitslagen bekend!"));
            continue;
        }
        // A result read in part would give its players the scores before the fault only.
        if (!uitslag.fout.isEmpty()) {
            st.meldingen().waarschuwing(uitslag.fout + QStringLiteral("\r\nDe zitting '") + z.naam +
                                        QStringLiteral("' telt daarom niet mee in dit overzicht."));
            continue;
        }
        ++k;
        stand.ZittingLijst << z.datum.left(10);
        for (const QStringList& r : uitslag.records) {
            const QString paar = r.value(3);
            if (IsOntbrekend(paar)) continue;
            const QString l = r.value(2).left(1);
            if (l.isEmpty() || !lijnen.split(u',').contains(l)) continue;
            float score = IsGetal(r.value(4)) + IsGetal(r.value(6));
            if (butler) score -= 10000.0f;
            const float waarde = butler ? score + 500.0f : score;
            const auto [a, b] = IsSpelers(paar);
            for (const QString& s : {a, b}) {
                if (s.isEmpty()) continue;
                auto& w = spelers[s].waarden;
                // Of two scores in one session the higher stays (the old sort kept the last).
                const auto it = w.find(k);
                if (it == w.end() || waarde > it->second) w[k] = waarde;
            }
        }
    }
    if (spelers.empty()) {
        st.meldingen().waarschuwing(QStringLiteral("in de gekozen zitting(en) zijn geen scores of Spelernamen voorhanden!"));
        return false;
    }
    stand.AantalZittingen = k;
    stand.butler = butler;
    struct Rang { QString speler; float gem; double sleutel; const Speler* s; };
    std::vector<Rang> rangen;
    for (const auto& [naam, s] : spelers) {
        float som = 0.0f;
        for (const auto& [zit, w] : s.waarden) som += w;
        const float gem = s.waarden.empty() ? 0.0f : som / static_cast<float>(s.waarden.size());
        rangen.push_back({naam, gem, tlm::RondHalfEven(static_cast<double>(gem), 6), &s});
    }
    // Highest average first; of equal averages the player whose text sorts later (without
    // regard to case) first.
    std::stable_sort(rangen.begin(), rangen.end(), [](const Rang& a, const Rang& b) {
        if (a.sleutel != b.sleutel) return a.sleutel > b.sleutel;
        return QString::compare(a.speler, b.speler, Qt::CaseInsensitive) > 0;
    });
    stand.Tabel.maak(static_cast<int>(rangen.size()), k + 5);
    for (int r = 1; r <= static_cast<int>(rangen.size()); ++r) {
        const Rang& g = rangen[static_cast<size_t>(r - 1)];
        stand.Tabel(r, 2) = QString::number(r);
        stand.Tabel(r, 3) = g.speler;
        stand.Tabel(r, 4) = IndivGetal(butler ? static_cast<double>(g.gem) - 500.0 : g.gem, tlm::SysteemDecimaalTeken());
        for (const auto& [zit, w] : g.s->waarden)
            stand.Tabel(r, zit + 5) = IndivGetal(butler ? static_cast<double>(w) - 500.0 : w, tlm::SysteemDecimaalTeken());
    }
    return true;
}

// --- Stepbridge ---

QString StepbridgeMap(const Staat& st) { return tlm::PadIn(st.ProgrammaMap, QStringLiteral("Stepbridge")); }
QString StepKopieMap(const Staat& st) { return tlm::PadIn(st.ProgrammaMap, QStringLiteral("SB")); }

QString ZoekStepDatum(const QString& inhoud) {
    const QString begin = inhoud.left(200);
    // A date stands apart from other digits: "12-13-2024" holds no "2-1-2024".
    static const char* const kPatronen[] = {
        "(?<!\\d)(\\d{2})-(\\d{2})-(\\d{4})(?!\\d)", "(?<!\\d)(\\d{2})-(\\d{1})-(\\d{4})(?!\\d)",
        "(?<!\\d)(\\d{1})-(\\d{2})-(\\d{4})(?!\\d)", "(?<!\\d)(\\d{1})-(\\d{1})-(\\d{4})(?!\\d)"};
    for (const char* patroon : kPatronen) {
        const QRegularExpression re{QString::fromLatin1(patroon)};
        for (auto it = re.globalMatch(begin); it.hasNext();) {
            const auto m = it.next();
            const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
            // An impossible date is no date: the search goes on.
            if (d.isValid()) return d.toString(QStringLiteral("dd-MM-yyyy"));
        }
    }
    return QString();
}

namespace {

// A number of a score: digits with one "," or "." among them, and a sign before them.
const QRegularExpression kStepGetal(QStringLiteral("^[+-]?[0-9]+(?:[.,][0-9]+)?$"));

// The score of a result line as the result file holds it ("61,25"; imps plus 10000 with
// Butler scoring); empty with the reason in `fout` when it is refused.
QString StepScore(const QString& tekst, bool butler, QString* fout) {
    static const QRegularExpression kScore(QStringLiteral("^([+-]?[0-9]+(?:[.,][0-9]+)?) ?(%|IMP)$"));
    const QString score = tekst.trimmed();
    const auto weiger = [&](const QString& waarom) {
        if (fout) *fout = QStringLiteral("de score '") + score + QStringLiteral("' ") + waarom;
        return QString();
    };
    const auto m = kScore.match(score);
    if (!m.hasMatch()) return weiger(QStringLiteral("is geen getal met % of IMP erachter"));
    const QString getal = m.captured(1);
    const double v = QLocale::c().toDouble(QString(getal).replace(u',', u'.'));
    if (butler) {
        if (m.captured(2) != u"IMP") return weiger(QStringLiteral("is geen IMP-score (gekozen is Butlertelling)"));
        return IndivGetal(v + 10000.0, u',');   // the result file's form, whatever the machine's
    }
    if (m.captured(2) != u"%") return weiger(QStringLiteral("is geen percentage (gekozen is Percentagetelling)"));
    if (v < 0 || v > 100) return weiger(QStringLiteral("ligt niet tussen 0 en 100 %"));
    return QString(getal).replace(u'.', u',');
}

}  // namespace

namespace {

// Every blank of any kind (the non-breaking one too) as an ordinary one, one for one.
QString StepBlanco(QString t) {
    for (QChar& c : t)
        if (c != u'\t' && tlm::IsBlanco(c)) c = u' ';
    return t;
}

// The rank at the start of a result line: digits, with "=" before or after them and "." after
// them, or nothing around them ("2", "2.", "=2", "2=", "=2."). The length of the rank and its
// digits; none when the text does not begin so. A rank without a dot stands apart from what
// follows ("2 CarlaS", not "2024-06-04").
struct StepRangDeel {
    qsizetype lengte = 0;
    QString cijfers;
};
std::optional<StepRangDeel> StepRang(const QString& t) {
    static const QRegularExpression kRang(QStringLiteral("^=?([0-9]+)(=?\\.=?|=)?"));
    const auto m = kRang.match(t);
    if (!m.hasMatch()) return std::nullopt;
    const qsizetype n = m.capturedLength(0);
    if (!m.captured(2).contains(u'.') && n < t.size() && t[n] != u' ' && t[n] != u'\t') return std::nullopt;
    return StepRangDeel{n, m.captured(1)};
}

}  // namespace

QString StepRegelNaarPercZit(const QString& regel, bool butler, bool sterretjeWeg, QString* fout,
                             tlm::Cp1252Aanpassingen* aanpassingen, const QString& bestand) {
    if (fout) fout->clear();
    // Blanks of any kind around the line do not count; a line that begins with a rank is a
    // result line, read or refused with its reason, never passed over.
    const QString t = StepBlanco(regel).trimmed();
    const auto rangDeel = StepRang(t);
    if (!rangDeel) return QString();
    const auto weiger = [&](const QString& waarom) {
        if (fout) *fout = waarom;
        return QString();
    };
    QString rang = rangDeel->cijfers, namen, score;
    QStringList kolommen;
    if (t.contains(u'\t'))
        for (const QString& k : t.split(u'\t'))
            if (!k.trimmed().isEmpty()) kolommen << k.trimmed();
    // The tab layout: the rank, the names and the score, each a column of its own.
    const auto rangKolom = kolommen.isEmpty() ? std::nullopt : StepRang(kolommen.front());
    if (kolommen.size() >= 3 && rangKolom && rangKolom->lengte == kolommen.front().size()) {
        namen = kolommen.at(1);
        score = kolommen.at(2);
    } else {
        // The blank layout: the rank, the names, and the score as the last word.
        const QString rest = QString(t).replace(u'\t', u' ').mid(rangDeel->lengte).trimmed();
        qsizetype spatie = rest.lastIndexOf(u' ');
        if (spatie < 0)
            return weiger(QStringLiteral("de regel '") + t + QStringLiteral("' heeft geen namen en score na de rang"));
        // "61,25 %" and "2.5 IMP": the sign after a blank belongs to the number before it.
        const QString laatste = rest.mid(spatie + 1);
        if ((laatste == u"%" || laatste == u"IMP") && spatie > 0) {
            const qsizetype ervoor = rest.lastIndexOf(u' ', spatie - 1);
            if (ervoor >= 0 && kStepGetal.match(rest.mid(ervoor + 1, spatie - ervoor - 1)).hasMatch()) spatie = ervoor;
        }
        score = rest.mid(spatie).trimmed();
        namen = rest.left(spatie).trimmed();
    }
    const QString waarde = StepScore(score, butler, fout);
    if (waarde.isEmpty()) return QString();
    if (sterretjeWeg) namen.remove(u'*');
    namen = tlm::GewoneBlanco(namen);
    // A field of the session's files stands between double quotes, which it cannot hold
    // itself: a double quote in a name becomes an apostrophe (as the shared writer writes it),
    // and that is said once with the letters that changed.
    if (namen.contains(u'"')) {
        const QString was = namen.normalized(QString::NormalizationForm_C);
        namen = tlm::GewoneBlanco(tlm::Cp1252Voorstel(QString(was).replace(u'"', u'\'')));
        if (aanpassingen)
            aanpassingen->noteer(bestand, was, namen,
                                 QStringLiteral("een dubbel aanhalingsteken kan in de bestanden van de zitting niet staan en is een "
                                                "apostrof geworden"));
    } else if (aanpassingen) {
        namen = aanpassingen->pas(bestand, namen);
    }
    if (namen.isEmpty()) return weiger(QStringLiteral("de regel '") + t + QStringLiteral("' heeft geen namen"));
    // The record through the shared writer.
    tlm::WriteRegel w;
    w.tekst(QStringLiteral("1")).tekst(rang).tekst(QStringLiteral("A")).tekst(namen).tekst(waarde)
        .tekst(QStringLiteral("24")).tekst(QStringLiteral("0"));
    return w.regel();
}

bool ImporteerStepZittingen(Staat& st, bool butler, bool sterretjeWeg) {
    const QString bron = StepbridgeMap(st);
    const QString kopie = StepKopieMap(st);
    // Without lists there are no sessions: the working copy goes with them. Only the working
    // folder inside the data folder is ever removed.
    const auto zonderLijsten = [&](const QString& melding) {
        if (QFileInfo::exists(kopie)) (void)modDeleteDir::VerwijderMapBoom(kopie, st.ProgrammaMap);
        st.meldingen().waarschuwing(melding);
        return false;
    };
    if (!QFileInfo(tlm::ZoekPad(bron)).isDir())
        return zonderLijsten(
            QStringLiteral("In de map 'Talmoro' (TLM o.d.) ontbreekt de map 'Stepbridge' waarin de zittingen moeten "
                           "staan.\r\n\r\nLees de instructies met de knop '?' hiernaast."));
    const QStringList zittingen = QDir(tlm::ZoekPad(bron)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (zittingen.isEmpty())
        return zonderLijsten(QStringLiteral("In de map 'Stepbridge' bevinden zich geen zittingen.\r\n"
                                            "Lees de instructies met knop '?' hiernaast."));
    // The working copy is renewed session by session: a session whose files cannot all be
    // written keeps what an earlier import wrote for it, every file as it was.
    if (QString fout; !tlm::MaakMap(kopie, &fout)) {
        st.meldingen().waarschuwing(fout + QStringLiteral("\r\n\r\nEr is geen Stepbridge-zitting ingelezen."));
        return false;
    }
    QStringList zonderDatum, geweigerd, mislukt, onleesbaar;
    tlm::Cp1252Aanpassingen aangepast;   // the names of UTF-8 lists that took the nearest letter
    QStringList blijven;   // the sessions of the working copy after this import
    int gemaakt = 0;
    for (const QString& naam : zittingen) {
        const QString stap = tlm::ZoekPad(tlm::PadIn(tlm::PadIn(tlm::ZoekPad(bron), naam), QStringLiteral("Step.txt")));
        const QString getoond = QDir::toNativeSeparators(stap);
        // The list as its editor saved it: Windows-1252, UTF-8 (with or without its byte order
        // mark) or UTF-16 with its mark all read alike; a list that does not read to its end
        // gives nothing.
        if (!QFileInfo::exists(stap)) {
            geweigerd << getoond + QStringLiteral(": het bestand ontbreekt.");
            continue;
        }
        QString leesfout;
        const auto gelezen = tlm::LeesBestand(stap, &leesfout);
        if (!gelezen) {
            geweigerd << leesfout;
            continue;
        }
        const QByteArray& bytes = *gelezen;
        const QString inhoud = tlm::VanBestandBytes(bytes);
        const QStringList regels = inhoud.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        // The scoring kind from the first result line that ends in a score sign.
        QString soort;
        for (const QString& r : regels) {
            const QString t = StepBlanco(r).trimmed();
            if (!StepRang(t)) continue;
            if (t.endsWith(QLatin1String("IMP"))) soort = QStringLiteral("1");
            else if (t.endsWith(u'%')) soort = QStringLiteral("0");
            if (!soort.isEmpty()) break;
        }
        // A list of the other kind is not listed with this choice: nothing is read of it.
        if (!soort.isEmpty() && (soort == u"1") != butler) continue;
        QStringList records, regelFouten;
        for (int i = 0; i < regels.size(); ++i) {
            QString fout;
            const QString rec = StepRegelNaarPercZit(regels[i], butler, sterretjeWeg, &fout, &aangepast, getoond);
            if (!rec.isEmpty()) records << rec;
            else if (!fout.isEmpty()) regelFouten << getoond + QStringLiteral(", regel %1: ").arg(i + 1) + fout;
        }
        onleesbaar += regelFouten;
        // A list without a single result line is no session: nobody would seem to have played.
        if (records.isEmpty()) {
            geweigerd << getoond + (regelFouten.isEmpty()
                                        ? QStringLiteral(": er staat geen uitslagregel in (\"1. namen  score\").")
                                        : QStringLiteral(": geen enkele uitslagregel heeft een score die te lezen is."));
            continue;
        }
        talmoro::TekstTabel lt(1, 15);
        const char* const kWaarden[16] = {"", "1", "A", "12", "24", "4", "4", "0", "", "0", "0", "", "12", "6", "6", "0"};
        for (int c = 1; c <= 15; ++c) lt(1, c) = QLatin1String(kWaarden[c]);
        lt(1, 11) = soort;
        lt(1, 4) = QString::number(lt(1, 14).toInt() * lt(1, 6).toInt());
        const QString datum = ZoekStepDatum(inhoud);
        if (datum.isEmpty()) zonderDatum << getoond;
        const QString map = tlm::PadIn(kopie, naam);
        const bool nieuweMap = !QFileInfo::exists(map);
        QString fout;
        const auto regelsAlsBytes = [](const QStringList& r) { return tlm::CodeerCp1252(tlm::VoegRegelsSamen(r)); };
        // The session's files as one save, its folder made whole with them: half a session is
        // no session, also after a power cut; an earlier one keeps its files on a failure.
        if (!tlm::SchrijfAllesAtomair(tlm::Opslag::TalmoroStepbridge,
                                      {{tlm::PadIn(map, QStringLiteral("Step.txt")), bytes},
                                       {tlm::PadIn(map, QStringLiteral("Zitdata.txt")),
                                        regelsAlsBytes(modZitData::ZitdataRegels(aangepast.pas(getoond, naam), datum, lt))},
                                       {tlm::PadIn(map, QStringLiteral("PercZit.txt")), regelsAlsBytes(records)}},
                                      &fout, map)) {
            if (!nieuweMap) blijven << naam;
            mislukt << naam + QStringLiteral(": ") + fout;
            continue;
        }
        blijven << naam;
        ++gemaakt;
    }
    // What the folder Stepbridge no longer gives (a session taken away, a list refused now or
    // of the other scoring kind) leaves the working copy, as a new copy would not hold it.
    for (const QString& oud : QDir(kopie).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (!blijven.contains(oud)) (void)modDeleteDir::VerwijderMapBoom(tlm::PadIn(kopie, oud), kopie);
    if (!geweigerd.isEmpty())
        st.meldingen().waarschuwing(QStringLiteral("De volgende uitslag(en) van Stepbridge zijn niet ingelezen; er is geen "
                                                   "zitting van gemaakt:\r\n\r\n") +
                                    geweigerd.join(QStringLiteral("\r\n")));
    if (!onleesbaar.isEmpty())
        st.meldingen().waarschuwing(QStringLiteral("De volgende uitslagregel(s) van Stepbridge zijn niet ingelezen; hun paren "
                                                   "krijgen in die zitting geen score:\r\n\r\n") +
                                    onleesbaar.join(QStringLiteral("\r\n")));
    if (!mislukt.isEmpty())
        st.meldingen().waarschuwing(QStringLiteral("Van de volgende uitslag(en) kon de zitting niet worden geschreven; wat een "
                                                   "eerdere inlezing ervan schreef, is gebleven zoals het was:\r\n\r\n") +
                                    mislukt.join(QStringLiteral("\r\n")));
    // The names that took the nearest letter, said once for each list while the program runs
    // (an import of the same lists again says nothing new).
    tlm::ZegAanpassingen(st.meldingen(), aangepast);
    // The session is still listed, without a date; the user learns which file lacks one.
    if (!zonderDatum.isEmpty())
        st.meldingen().waarschuwing(
            QStringLiteral("In de eerste 200 tekens van de volgende uitslag(en) staat geen geldige datum "
                           "(dd-mm-jjjj); deze zitting(en) krijgen geen datum:\r\n\r\n") +
            zonderDatum.join(QStringLiteral("\r\n")));
    return gemaakt > 0;
}

QStringList SplitsStepLijnen(Staat& st, const QString& naam) {
    const QString bron = tlm::ZoekPad(StepbridgeMap(st));
    if (!tlm::IsEnkeleNaam(naam)) return {};
    const QString pad = tlm::ZoekPad(tlm::PadIn(tlm::PadIn(bron, naam), QStringLiteral("step.txt")));
    if (!QFile::exists(pad)) {
        st.meldingen().waarschuwing(QStringLiteral("In deze map staat geen bestand met de naam: 'step.txt'."));
        return {};
    }
    QString leesfout;
    const auto inhoud = tlm::LeesTekstBestand(pad, &leesfout);
    if (!inhoud) {
        // A list that does not read to its end is not split: nothing of it is written.
        st.meldingen().waarschuwing(leesfout + QStringLiteral("\r\n\r\nEr is niets gesplitst."));
        return {};
    }
    const qsizetype a = inhoud->toUpper().indexOf(QLatin1String("UITSLAG A-LIJN"));
    if (a < 0) {
        st.meldingen().informatie(QStringLiteral("In deze zitting (") + naam +
                                  QStringLiteral(") zit slechts één lijn er wordt dus niet gesplitst!"));
        return {};
    }
    const QString kop = inhoud->left(a);
    QString rest = inhoud->mid(a);
    QStringList nieuw;
    QStringList mislukt;   // the sessions that could not be written, with the reason
    for (char16_t l = u'Z'; l >= u'A'; --l) {
        const QString letter(QChar{l});
        const qsizetype p = rest.toUpper().indexOf(QStringLiteral("UITSLAG ") + letter + QStringLiteral("-LIJN"));
        if (p < 0) continue;
        const QString deel = rest.mid(p + 14);
        rest = rest.left(p);
        const QString nieuweNaam = naam + u'_' + letter;
        QStringList regels = (kop + QStringLiteral("Uitslag Lijn_") + letter + QStringLiteral("\r\n") + deel)
                                 .split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        if (!regels.isEmpty() && regels.last().isEmpty()) regels.removeLast();
        // A list with letters Windows-1252 cannot hold is split as UTF-8 (with its mark), every letter kept for the import.
        const QString tekst = tlm::VoegRegelsSamen(regels);
        const bool cp1252 = tlm::PastInCp1252(regels.join(QString()));
        const QString map = tlm::ZoekPad(tlm::PadIn(bron, nieuweNaam));
        const bool bestond = tlm::BestaatMap(map);
        const QString deelPad = tlm::ZoekPad(tlm::PadIn(map, QStringLiteral("step.txt")));
        const tlm::TeSchrijvenBestand lijst = cp1252 ? tlm::TeSchrijvenBestand(deelPad, tlm::CodeerCp1252(tekst))
                                                     : tlm::TeSchrijvenBestand(deelPad, QByteArray("\xEF\xBB\xBF") + tekst.toUtf8());
        // A line split before into the same list stays as it is: nothing is written for it.
        if (bestond && lijst.weigering.isEmpty() && tlm::HeeftInhoud(deelPad, lijst.inhoud)) {
            nieuw.prepend(nieuweNaam);
            continue;
        }
        QString fout;
        bool gelukt = false;
        if (tlm::BestaatIets(map) && !bestond) {
            fout = QStringLiteral("er staat een bestand met die naam, geen map.");
        } else {
            // Each line on its own, so that a line that cannot be written leaves the others be:
            // a new line folder is built whole with its list beside its place and then takes
            // its name, and the list of a line split before is replaced in one step, so that a
            // power cut leaves each line folder as it was or whole, never empty.
            tlm::Samenopslag opslag;
            opslag.schrijven.push_back(lijst);
            if (!bestond) opslag.nieuweMap = map;
            gelukt = tlm::SlaSamenOp(tlm::Opslag::TalmoroStepbridgeSplitsen, opslag, &fout);
        }
        if (!gelukt) {
            mislukt.prepend(nieuweNaam + QStringLiteral(": ") + fout +
                            (bestond ? QStringLiteral("\r\n    De map van de eerdere splitsing is gebleven zoals hij was.") : QString()));
            continue;
        }
        nieuw.prepend(nieuweNaam);
    }
    QString lijst;
    for (const QString& n : nieuw) lijst += n + QStringLiteral("\r\n");
    if (!mislukt.isEmpty()) {
        st.meldingen().waarschuwing(
            QStringLiteral("Niet alle lijnen konden worden gesplitst. Deze mappen zijn niet aangemaakt:\r\n\r\n") +
            mislukt.join(QStringLiteral("\r\n")) +
            (lijst.isEmpty() ? QString() : QStringLiteral("\r\n\r\nWel aangemaakt:\r\n\r\n") + lijst));
        return nieuw;
    }
    st.meldingen().informatie(QStringLiteral("Klaar.\r\nDe volgende mappen met inhoud zijn aangemaakt:\r\n\r\n") + lijst);
    return nieuw;
}

}  // namespace modIndivStand
