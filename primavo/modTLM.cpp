#include "modTLM.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Getallen.h"
#include "Ledenbestand.h"
#include "Clubmappen.h"
#include "MappenIni.h"
#include "Namen.h"
#include "Melding.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "ZitdataBestand.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QRegularExpression>

namespace modTLM {

namespace {

QString CompMap(const primavo::Staat& st) {
    return tlm::PadIn(st.CompetitiesMap, st.ActueleCompetitie);
}

// A score or board count as the main program writes it: digits, with a decimal comma (or
// point) and a sign where it has them.
bool IsUitslagGetal(const QString& s) {
    static const QRegularExpression getal(QStringLiteral("^\\s*-?\\d+([,.]\\d+)?\\s*$"));
    return getal.match(s).hasMatch();
}

bool IsGetal(const QString& s) {
    if (s.isEmpty()) return false;
    bool ok = false;
    s.toLongLong(&ok);
    if (ok) return true;
    s.toDouble(&ok);
    return ok;
}

// The items of one record line (the write format); empty when the line holds none.
QStringList Velden(const QString& regel) {
    QStringList v;
    tlm::ItemLezer lezer(regel);
    while (!lezer.eindeBestand()) {
        auto item = lezer.volgende();
        if (!item) break;
        v << *item;
        if (lezer.regelNummer() > 1) break;
    }
    return v;
}

// The pairs of a session's pairs file (Spelers.txt) that its results file lacks, as "A8, B3";
// `codes` are the pair codes of the results ("A8"). A pair counts from the pairs file when it
// stands there with its players (no pair as tlm::IsGeenPaar says: not an empty place, not
// "0 - 0", not the recovery's "STILZIT") and, where the session's line
// table reads, within its line's pairs. Empty when nothing is lacking or the pairs file is not
// there to say.
QString OntbrekendeParen(const QString& zittingMap, const QSet<QString>& codes) {
    const QString spelersPad = tlm::PadIn(zittingMap, QStringLiteral("Spelers.txt"));
    if (!tlm::BestaatBestand(spelersPad)) return {};
    const auto spelers = tlm::LeesTekstBestand(spelersPad);
    if (!spelers) return {};
    const auto zitdata = tlm::LeesTekstBestand(tlm::PadIn(zittingMap, QStringLiteral("Zitdata.txt")));
    const tlm::LijnTabelGelezen lijnen = zitdata ? tlm::LeesLijnTabel(*zitdata) : tlm::LijnTabelGelezen{};
    static const QRegularExpression paar(QStringLiteral("^([A-Z])(\\d{1,2})\\s+(.*\\S)\\s*$"));
    QStringList weg;
    for (const QString& item : tlm::PaarItems(*spelers)) {
        const auto m = paar.match(item);
        // No pair ("0 - 0", the recovery's "A08 STILZIT", an empty place) has no result.
        if (!m.hasMatch() || tlm::IsGeenPaar(m.captured(3))) continue;
        const int nr = m.captured(2).toInt();
        if (lijnen.ok) {
            const int l = m.captured(1).at(0).unicode() - u'A' + 1;
            if (l > lijnen.tabel.bovenRij()) continue;
            if (nr > tlm::GeheelDeel(tlm::Val(lijnen.tabel.waarde(l, 3)))) continue;
        }
        const QString code = m.captured(1) + QString::number(nr);
        if (!codes.contains(code)) weg << code;
    }
    return weg.join(QStringLiteral(", "));
}

}  // namespace

bool LeesMappenIni(primavo::Staat& st) {
    // A copied or moved club is said, and a folder of another computer, once; the read-only
    // mark on the program's settings file too (its lists are said by the window).
    const auto m = tlm::LeesClubMappenIni(
        st.ProgrammaMap, QStringLiteral("Primset"), st.meldingen, {QStringLiteral("COMMAP=")},
        [&st](const tlm::MappenIni&) { return std::vector<tlm::Schrijfmap>{{st.ProgrammaMap, {QStringLiteral("Primset.ini")}}}; },
        &st.AlleenLezenGemeld);
    if (!m) return false;
    st.DataMap = m->TLMMAP;
    st.CompetitiesMap = m->COMMAP;
    // The suite's PDF folder; without a setting the one beside the data.
    st.PdfMap = m->TLMPDF.isEmpty() ? tlm::PadIn(st.ProgrammaMap, QStringLiteral("TLMpdfs")) : m->TLMPDF;
    st.ActueleCompetitie = m->ACTCOM;
    st.ClubNaam = m->CLUBNA;
    return true;
}

QString ZittingMap(const primavo::Staat& st, int r, int z) {
    return tlm::PadIn(CompMap(st), QStringLiteral("Ronde-%1/Zitting-%2").arg(r).arg(z));
}

void LeesCompData(primavo::Staat& st, const QString& competitie) {
    st.FoutVlag = 0;
    st.R = st.Z = 0;
    if (!tlm::IsEnkeleNaam(competitie)) {
        st.meldingen.waarschuwing(QStringLiteral("Geen bestand met competitiegegevens aanwezig.\n"));
        st.FoutVlag = 2;
        return;
    }
    const QString pad = tlm::PadIn(st.CompetitiesMap, competitie + QStringLiteral("/CompData.txt"));
    if (!tlm::BestaatBestand(pad)) {
        st.meldingen.waarschuwing(QStringLiteral("Geen bestand met competitiegegevens aanwezig.\n"));
        st.FoutVlag = 2;
        return;
    }
    // Named with the file and the line where the reading stops.
    std::optional<tlm::ItemLezer> lezer;
    const auto fout = [&](int regel = 0) {
        if (regel == 0 && lezer) regel = lezer->regelNummer();
        st.meldingen.waarschuwing(QStringLiteral("Fout bij het inlezen van de competitiegegevens.\n") +
                                  QDir::toNativeSeparators(pad) + (regel > 0 ? QStringLiteral(", regel %1").arg(regel) : QString()) +
                                  u'\n');
        st.FoutVlag = 1;
        st.R = st.Z = 0;
    };
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (!inhoud) return fout();
    // A text without its closing quote: the file ends inside a value (or the line is damaged).
    const QStringList regels = tlm::SplitsRegels(*inhoud);
    for (qsizetype i = 0; i < regels.size(); ++i)
        if (regels[i].count(u'"') % 2 != 0) return fout(static_cast<int>(i) + 1);
    lezer.emplace(*inhoud);
    if (!lezer->volgende(7)) return fout();
    const auto n = lezer->volgende();
    if (!n) return fout();
    const long long N = tlm::RondHalfEven(tlm::Val(*n));
    if (N < 0 || N > 100000) return fout();
    if (N > 0 && !lezer->volgende(static_cast<int>(N))) return fout();
    const auto d = lezer->volgende(3);
    if (!d) return fout();
    const long long d1 = tlm::RondHalfEven(tlm::Val((*d)[0]));
    const long long d2 = tlm::RondHalfEven(tlm::Val((*d)[1]));
    const long long d3 = tlm::RondHalfEven(tlm::Val((*d)[2]));
    if (d1 < 1 || d2 < 1 || d3 < 0 || d1 > 200 || d2 > 200 || d3 > 10000) return fout();
    if (d1 * d2 * d3 > 0 && !lezer->volgende(static_cast<int>(d1 * d2 * d3))) return fout();
    st.R = static_cast<int>(d1);
    st.Z = static_cast<int>(d2);
}

void VulRondeTabel(primavo::Staat& st) {
    st.RondeTabel.clear();
    for (int r = 1; r <= st.R; ++r) {
        int n = 0;
        for (int z = 1; z <= st.Z; ++z)
            if (tlm::BestaatBestand(tlm::PadIn(ZittingMap(st, r, z), QStringLiteral("PercZit-%1.txt").arg(z)))) ++n;
        st.RondeTabel.push_back({r, st.Z, st.Z, n});
    }
}

int LeesLijnAantal(const primavo::Staat& st) {
    const auto inhoud = tlm::LeesTekstBestand(tlm::PadIn(CompMap(st), QStringLiteral("Ronde-1/RondeData.txt")));
    if (!inhoud) return -1;
    tlm::ItemLezer lezer(*inhoud);
    const auto waarden = lezer.volgende(8);
    if (!waarden) return -1;
    const long long l = tlm::RondHalfEven(tlm::Val(waarden->at(7)));
    return l >= 0 && l <= 26 ? static_cast<int>(l) : -1;
}

void LeesSpelerHoofdbestand(primavo::Staat& st) {
    st.SpelerNamen.assign(1, QString());
    st.LedenFout.clear();
    // The member file read whole, or nothing of it: a file cut short would leave the pairs of
    // its unread members without names in a list that looks complete.
    QString fout;
    // A name the lists' files cannot hold takes its nearest letters, said once.
    tlm::Cp1252Aanpassingen aangepast;
    const auto leden = tlm::LeesLedenHeel(tlm::PadIn(st.DataMap, QStringLiteral("TLMspelers")), &fout, &aangepast);
    tlm::ZegEnHerschrijfLeden(st.meldingen, aangepast, tlm::PadIn(st.DataMap, QStringLiteral("TLMspelers")), {st.DataMap});
    if (!leden) {
        st.LedenFout = fout;
        st.meldingen.waarschuwing(QStringLiteral("\nFout bij het lezen van de Groepen!\n") + fout);
        st.FoutVlag = 1;
        return;
    }
    QString kop = leden->kop.section(u',', 0, 0);
    if (kop.contains(u'=')) kop = kop.mid(kop.indexOf(u'=') + 1);
    long long hkey = tlm::RondHalfEven(tlm::Val(kop.trimmed()));
    hkey = std::clamp<long long>(hkey, 0, 199999);
    st.SpelerNamen.assign(static_cast<size_t>(hkey) + 1, QString());
    for (const QStringList& v : leden->leden) {
        const long long k = tlm::RondHalfEven(tlm::Val(v[1]));
        if (k < 0 || k > hkey) continue;   // outside the table: no name
        // Names as the member register stores them ("Jan-Willem", "Boer-Smit"), the parts that
        // are there with one blank between them (a member without a first name is "Mulder").
        st.SpelerNamen[static_cast<size_t>(k)] = tlm::VolleNaam(tlm::NaamdelenUitLedenregel(v));
    }
}

void LeesCompBums(primavo::Staat& st) {
    st.BumLijst.clear();
    for (int r = 1; r <= st.R; ++r) {
        const QString pad = tlm::PadIn(CompMap(st), QStringLiteral("Ronde-%1/CompBums.txt").arg(r));
        if (!tlm::BestaatBestand(pad)) continue;
        // A marks file that does not read whole gives none of its marks: the round's pairs
        // would otherwise show unmarked as if that were so. It is named with what is wrong.
        const auto beschadigd = [&](const QString& reden) {
            st.meldingen.waarschuwing(QStringLiteral("Het markeringenbestand '") + QDir::toNativeSeparators(pad) +
                                      QStringLiteral("' is beschadigd: ") + reden +
                                      QStringLiteral("\r\n\r\nDe markeringen van ronde %1 tellen niet mee.").arg(r));
        };
        QString leesfout;
        const auto inhoud = tlm::LeesTekstBestand(pad, &leesfout);
        if (!inhoud) {
            st.meldingen.waarschuwing(leesfout +
                                      QStringLiteral("\r\n\r\nDe markeringen van ronde %1 tellen niet mee.").arg(r));
            continue;
        }
        tlm::ItemLezer lezer(*inhoud);
        const auto nm = lezer.volgende(2);
        if (!nm) {
            beschadigd(QStringLiteral("de eerste regel noemt geen aantallen."));
            continue;
        }
        const long long n = tlm::RondHalfEven(tlm::Val((*nm)[0]));
        const long long m = tlm::RondHalfEven(tlm::Val((*nm)[1]));
        if (n < 0 || m < 0 || n > 100000 || m > 1000) {
            beschadigd(QStringLiteral("de aantallen %1 en %2 kunnen niet.").arg((*nm)[0], (*nm)[1]));
            continue;
        }
        QStringList marks;
        bool heel = true;
        for (long long i = 0; i < n; ++i) {
            const auto rij = lezer.volgende(static_cast<int>(m));
            if (!rij) {
                beschadigd(QStringLiteral("het bestand houdt op na %1 van de %2 paren.").arg(i).arg(n));
                heel = false;
                break;
            }
            if (m < 6 || rij->at(5).toUpper() != QLatin1String("BUM")) continue;
            marks << tlm::MetNullen(r, 2) + u',' + rij->at(3) + u',' + rij->at(4) + u',' + rij->at(5);
        }
        if (heel) st.BumLijst << marks;
    }
}

QString MaakPaarSleutel(long long a, long long b) {
    const long long laag = std::min(a, b);
    const long long hoog = std::max(a, b);
    return QString::number(laag).rightJustified(8, u' ') + QString::number(hoog).rightJustified(8, u' ');
}

void LeesCompPercentages(primavo::Staat& st) {
    st.FoutVlag = 0;
    st.ZittingRegels.clear();
    // A results file that does not read whole gives no championship at all: the pairs of its
    // unread records would stand lower, or not at all, in a list that looks complete.
    const auto weiger = [&st](const QString& tekst) {
        st.meldingen.waarschuwing(tekst + QStringLiteral("\r\n\r\nEr wordt niets berekend: herstel eerst het bestand "
                                                         "(reken de zitting in Talmoro opnieuw uit)."));
        st.ZittingRegels.clear();
        st.FoutVlag = 1;
    };
    // Without the member file read whole the pairs would stand without their names.
    if (!st.LedenFout.isEmpty()) return weiger(st.LedenFout);
    // The marks by round and pair key (the keys compared as numbers, in either order).
    QHash<QString, bool> bums;
    for (const QString& b : st.BumLijst) {
        const QStringList v = b.split(u',');
        if (v.size() < 3) continue;
        bums.insert(v[0] + u'|' +
                        MaakPaarSleutel(tlm::RondHalfEven(tlm::Val(v[1])), tlm::RondHalfEven(tlm::Val(v[2]))),
                    true);
    }
    for (int r = 1; r <= st.R; ++r) {
        for (int z = 1; z <= st.Z; ++z) {
            const QString pad = tlm::PadIn(ZittingMap(st, r, z), QStringLiteral("PercZit-%1.txt").arg(z));
            if (!tlm::BestaatBestand(pad)) continue;
            QString leesfout;
            const auto regels = tlm::LeesRegels(pad, &leesfout);
            if (!regels) return weiger(leesfout);
            // Records that cannot be read are named together, with their lines.
            QStringList onleesbaar;
            QSet<QString> codes;
            for (qsizetype n = 0; n < regels->size(); ++n) {
                const QString& regel = regels->at(n);
                const QStringList f = Velden(regel);
                if (f.isEmpty()) continue;
                // A record cut short (fewer than seven fields, a text without its closing quote,
                // a comma with nothing after it) means the file broke off: whatever line it
                // belongs to.
                if (f.size() < 7 || regel.count(u'"') % 2 != 0 || regel.trimmed().endsWith(u',')) {
                    onleesbaar << QStringLiteral("regel %1: het record is afgebroken (%2 van de 7 velden): %3")
                                      .arg(n + 1)
                                      .arg(f.size())
                                      .arg(regel.left(60));
                    continue;
                }
                const QString code = f.value(2);
                codes.insert(code.trimmed().toUpper());
                const QString lijn = code.left(1);
                if (lijn.isEmpty() || !st.TeBerekenenLijnen.contains(lijn)) continue;
                if (!tlm::HeeftPaarStreep(f[3])) continue;
                const auto [a, b] = tlm::SplitsPaarNaam(f[3]);
                if (!IsGetal(a) || !IsGetal(b)) {
                    st.meldingen.waarschuwing((IsGetal(a) ? b : a) + QStringLiteral(" (R%1-Z%2-nr").arg(r).arg(z) + code +
                                              QStringLiteral(") komt niet voor in TLM-ledenbestand en wordt "
                                                             "overgeslagen!\r\n\r\nOplossing: zie bij Rosterix "
                                                             "'Koppelen zwevende spelers'."));
                    continue;
                }
                if (!IsUitslagGetal(f[4]) || !IsUitslagGetal(f[5])) {
                    onleesbaar << QStringLiteral("regel %1: geen getal als score of aantal spellen: %2").arg(n + 1).arg(regel.left(60));
                    continue;
                }
                const int ka = tlm::RondGeheel(tlm::Val(a));
                const int kb = tlm::RondGeheel(tlm::Val(b));
                if (st.LidFilterAan == 1 && !st.SpelerNaam(ka).toUpper().contains(st.LidZoektekst) &&
                    !st.SpelerNaam(kb).toUpper().contains(st.LidZoektekst))
                    continue;
                primavo::ZittingRegel e;
                e.lijn = lijn;
                e.sleutel = MaakPaarSleutel(ka, kb);
                e.perc = f.value(4);
                e.ronde = r;
                e.zitting = z;
                e.spellen = tlm::RondGeheel(tlm::Val(f.value(5)));
                e.rzs = u'R' + tlm::MetNullen(r, 2) + QStringLiteral("-Z") + tlm::MetNullen(z, 2) + u'-' +
                        tlm::MetNullen(e.spellen, 2);
                e.namen = st.SpelerNaam(ka) + QStringLiteral(" - ") + st.SpelerNaam(kb);
                e.sleutelA = ka;
                e.sleutelB = kb;
                if (bums.contains(tlm::MetNullen(r, 2) + u'|' + e.sleutel)) e.bum = QStringLiteral("BUM");
                st.ZittingRegels.push_back(std::move(e));
            }
            if (!onleesbaar.isEmpty())
                return weiger(QStringLiteral("Het uitslagbestand '") + QDir::toNativeSeparators(pad) +
                              QStringLiteral("' is beschadigd. Deze regels kunnen niet worden gelezen:\r\n\r\n") +
                              onleesbaar.join(QStringLiteral("\r\n")));
            // A record removed from the file: a pair of the session that played stands nowhere.
            if (const QString weg = OntbrekendeParen(ZittingMap(st, r, z), codes); !weg.isEmpty())
                return weiger(QStringLiteral("Het uitslagbestand '") + QDir::toNativeSeparators(pad) +
                              QStringLiteral("' is niet heel: de paren %1 van het parenbestand Spelers.txt van deze "
                                             "zitting hebben er geen uitslag.")
                                  .arg(weg));
        }
    }
}

}  // namespace modTLM

namespace primavo {

int Staat::S() const {
    int s = 0;
    for (const RondeRij& r : RondeTabel) s += r.zittingen2;
    return s;
}

QString Staat::LijnLetters() const {
    QString s;
    for (int n = 1; n <= L; ++n) s += LijnLetter(n);
    return s;
}

QString Staat::SpelerNaam(int sleutel) const {
    return sleutel >= 0 && static_cast<size_t>(sleutel) < SpelerNamen.size() ? SpelerNamen[static_cast<size_t>(sleutel)]
                                                                             : QString();
}

}  // namespace primavo
