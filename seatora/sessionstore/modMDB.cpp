#include "modMDB.h"
#include "modSchemas.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Bestandsacties.h"
#include "Contractenbestand.h"
#include "Getallen.h"
#include "Melding.h"
#include "Samenopslag.h"
#include "Staat.h"
#include "Tekst.h"
#include "ZitdataBestand.h"
#include "ZittingSlot.h"
#include "Ledenbestand.h"
#include "Namen.h"
#include "Spelersbestand.h"
#include "modAlgemeen.h"
#include "modBord.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include <algorithm>
#include <QDir>

namespace seatora::modMDB {

namespace {
// What a session that does not read whole leaves: nothing opened, nothing written; and what
// the club can do about it (the suite keeps no copy of a single session).
const QString kNietGeopend = QStringLiteral("De zitting wordt niet geopend en Seatora schrijft er niets naar.");
const QString kHerstel = QStringLiteral("Herstel het bestand, of zet in het hoofdprogramma een backup van de club terug "
                                        "als u die hebt.");
}  // namespace

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The fields of a member line of the member file.
constexpr int kLidVelden = 18;

QString Naam(const QString& s) { return tlm::IsEnkeleNaam(s) ? s : QString(); }

QString RondeMap(const Staat& st) {
    if (Naam(st.ActueleCompetitie).isEmpty() || st.CompetitiesMap.isEmpty()) return QString();
    return tlm::PadIn(tlm::PadIn(st.CompetitiesMap, st.ActueleCompetitie),
                      QStringLiteral("Ronde-") + QString::number(st.ActueleRonde));
}

bool PerRonde(const Staat& st) { return st.IsCompetitie == 1 && st.RondeIndeling == u"1"; }

int Geheel(const QString& s) { return tlm::RondGeheel(tlm::Val(s)); }

// The file as the user knows it, for a message.
QString Toon(const QString& pad) { return QDir::toNativeSeparators(tlm::ZoekPad(pad)); }

// Why a line-table file did not read whole, naming the line of the file and, when the file
// ends before its last cell, the line of the session it ends in.
QString LijnTabelReden(const QString& inhoud, const tlm::LijnTabelGelezen& g) {
    const QString regel = QStringLiteral("regel %1: ").arg(g.foutRegel);
    if (g.tabelGemaakt) {
        // The counts were read, the cells not all: the items after the eight header lines
        // (seven texts and the two counts) tell where the file ends.
        tlm::ItemLezer lezer(inhoud);
        long long items = 0;
        int laatsteRegel = 0;  // the line of the last item the file holds
        for (int r = lezer.regelNummer(); lezer.volgende(); r = lezer.regelNummer()) {
            ++items;
            laatsteRegel = r;
        }
        const int kolommen = std::max(g.tabel.bovenKolom(), 1);
        const long long cellen = std::max<long long>(0, items - 9);
        const int lijn = static_cast<int>(cellen / kolommen) + 1;
        return QStringLiteral("het bestand houdt op na regel %1, in lijn %2 vanaf kolom %3 van de %4, terwijl het %5 lijnen aankondigt")
            .arg(laatsteRegel)
            .arg(QChar(static_cast<char16_t>(64 + std::min(lijn, 26))))
            .arg(cellen % kolommen + 1)
            .arg(kolommen)
            .arg(g.tabel.bovenRij());
    }
    if (!g.datum) return regel + QStringLiteral("de kop van het bestand is niet compleet");
    if (g.foutRegel <= 8) return regel + QStringLiteral("het aantal lijnen en kolommen is niet te lezen");
    return regel + QStringLiteral("die waarde past niet in de lijntabel");
}

// Reads the info file: name, date and line table, only when it reads whole. 0 ok, 1 not read
// whole (`fout` says why, naming the file and the line; nothing of it is taken), 2 missing.
int LeesInfo(Staat& st, QString& fout) {
    const QString pad = ZitdataPad(st);
    if (pad.isEmpty() || !tlm::BestaatBestand(pad)) return 2;
    QString reden;
    const auto inhoud = tlm::LeesTekstBestand(pad, &reden);
    if (!inhoud) {
        fout = reden;
        return 1;
    }
    tlm::LijnTabelGelezen g = tlm::LeesLijnTabel(*inhoud);
    if (!g.ok) {
        fout = QStringLiteral("'") + Toon(pad) + QStringLiteral("', ") + LijnTabelReden(*inhoud, g) + u'.';
        return 1;
    }
    st.ZittingNaam = g.naam.value_or(QString());
    st.ZittingDatum = g.datum.value_or(QString());
    st.LijnTabel = std::move(g.tabel);
    return 0;
}

// Reads the info file into the state; a file that does not read whole is said, and nothing of
// the session is written while the program runs.
void LeesInfoMeld(Staat& st) {
    QString fout;
    st.FoutVlag = LeesInfo(st, fout);
    if (st.FoutVlag != 1) return;
    st.ZittingFout = QStringLiteral("Fout bij het inlezen van de zittinggegevens.") + kCrLf + fout + kCrLf + kCrLf +
                     kNietGeopend + QStringLiteral(" ") + kHerstel;
    st.meldingen().waarschuwing(st.ZittingFout);
}

}  // namespace

// ---------------------------------------------------------------- paths

QString ZittingMap(const Staat& st) {
    if (st.IsCompetitie != 1) {
        if (Naam(st.ActueleZitting).isEmpty() || st.ZittingenMap.isEmpty()) return QString();
        return tlm::PadIn(st.ZittingenMap, st.ActueleZitting);
    }
    const QString ronde = RondeMap(st);
    if (ronde.isEmpty() || PerRonde(st)) return ronde;
    return tlm::PadIn(ronde, QStringLiteral("Zitting-") + QString::number(st.ActueleRondeZitting));
}

QString ZitdataPad(const Staat& st) {
    const QString map = ZittingMap(st);
    if (map.isEmpty()) return QString();
    if (st.IsCompetitie != 1) return tlm::PadIn(map, QStringLiteral("Zitdata.txt"));
    return tlm::PadIn(map, PerRonde(st) ? st.RondedataNaam : st.ZitdataNaam);
}

QString SpelersPad(const Staat& st) {
    const QString map = ZittingMap(st);
    if (map.isEmpty()) return QString();
    if (st.IsCompetitie != 1) return tlm::PadIn(map, QStringLiteral("spelers.txt"));
    return tlm::PadIn(map, PerRonde(st) ? st.RondeSpelersNaam : st.SpelersNaam);
}

QString HuidigeSpelersPad(const Staat& st) {
    if (st.IsCompetitie == 1) return SpelersPad(st);
    const QString map = ZittingMap(st);
    return map.isEmpty() ? QString() : tlm::PadIn(map, st.SpelersNaam.isEmpty() ? QStringLiteral("Spelers.txt") : st.SpelersNaam);
}

// ---------------------------------------------------------------- line table

void LeesZitdata(Staat& st) {
    LeesInfoMeld(st);
    if (st.FoutVlag == 2)
        st.meldingen().waarschuwing(QStringLiteral("Geen bestand met zittinggegevens aanwezig.") + kCrLf);
}

void LeesZittingInfo(Staat& st) {
    LeesInfoMeld(st);
    const int vlag = st.FoutVlag;
    ToonLijnInfo(st);
    st.FoutVlag = vlag;
}

bool MagZittingSchrijven(Staat& st) {
    // A line table that did not read whole: the session is written neither from it nor over it.
    if (!st.ZittingFout.isEmpty()) {
        st.meldingen().waarschuwing(st.ZittingFout);
        st.FoutVlag = 1;
        return false;
    }
    const QString map = ZittingMap(st);
    // Another program holds the session open (the session box said so).
    if (tlm::ZittingVastgehouden(map)) {
        st.FoutVlag = 1;
        return false;
    }
    // A session opened with contracts is only renamed here (names-only mode); a whole round
    // has none of its own.
    if (st.CtrBestandBestaat == 1 || st.RondeIndeling == u"1") return true;
    if (map.isEmpty() || !tlm::ContractenbestandHeeftContract(tlm::PadIn(map, QStringLiteral("HandCtr.txt")))) return true;
    if (st.ContractenNaOpenenGemeld == 0) {
        st.ContractenNaOpenenGemeld = 1;
        st.meldingen().waarschuwing(
            QStringLiteral("Let op. In deze zitting zijn contracten ingevoerd nadat Seatora haar opende.") + kCrLf + kCrLf +
            QStringLiteral("De indeling wordt niet naar de zitting geschreven: de lijnen en paren (Zitdata.txt, "
                           "Spelers.txt) blijven zoals ze waren, zodat de contracten bij hun lijnen en paren blijven.") +
            kCrLf + QStringLiteral("Sluit Seatora; opnieuw gestart kunt u alleen nog de paarnamen wijzigen."));
    }
    st.FoutVlag = 1;
    return false;
}

bool SchrijfZitdata(Staat& st) {
    if (!MagZittingSchrijven(st)) return false;
    st.FoutVlag = 0;
    const QStringList regels = tlm::ZitdataRegels(st.ZittingNaam, st.ZittingDatum, st.LijnTabel);
    const QString pad = ZitdataPad(st);
    QString fout;
    if (pad.isEmpty() || !tlm::SchrijfRegelsAtomair(pad, regels, &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven naar Zitdata.txt") +
                                    (pad.isEmpty() ? QString()
                                                   : QStringLiteral(" ('") + QDir::toNativeSeparators(pad) +
                                                         QStringLiteral("').\r\n") + fout));
        st.FoutVlag = 1;
        return false;
    }
    return true;
}

bool SchrijfZitdataOfTerug(Staat& st, const TekstTabel& oud) {
    // While a seating waits for its schema step the line table lives in memory: it is
    // written with the pairs when the step ends with "Klaar".
    if (st.IndelingOpen.open) return true;
    if (SchrijfZitdata(st)) return true;
    st.LijnTabel = oud;
    return false;
}

bool SchrijfZitdataSamen(Staat& st, const TekstTabel& oud, tlm::Samenopslag samen, const QString& kop) {
    if (st.IndelingOpen.open) return true;
    const auto terug = [&st, &oud] {
        st.LijnTabel = oud;
        st.FoutVlag = 1;
        return false;
    };
    if (!MagZittingSchrijven(st)) return terug();
    const QString pad = ZitdataPad(st);
    if (pad.isEmpty()) {
        st.meldingen().waarschuwing(kop + QStringLiteral("Fout bij het schrijven naar Zitdata.txt"));
        return terug();
    }
    samen.schrijven.insert(samen.schrijven.begin(),
                           {pad, tlm::CodeerCp1252(tlm::VoegRegelsSamen(tlm::ZitdataRegels(st.ZittingNaam, st.ZittingDatum, st.LijnTabel)))});
    QString fout;
    if (!tlm::SlaSamenOp(tlm::Opslag::SeatoraCombitafels, samen, &fout)) {
        st.meldingen().waarschuwing(kop + fout + kCrLf + QStringLiteral("De lijnen en combitafels van de zitting zijn gebleven zoals ze waren."));
        return terug();
    }
    st.FoutVlag = 0;
    return true;
}

void LijnTabelUitbreiden(Staat& st) {
    const int L = st.LijnTabel.rijen();
    if (L >= 26) return;
    TekstTabel nieuw;
    nieuw.maak(L + 1, 15);
    for (int r = 1; r <= L; ++r)
        for (int c = 1; c <= std::min(15, st.LijnTabel.kolommen()); ++c) nieuw(r, c) = st.LijnTabel(r, c);
    nieuw(L + 1, 1) = QString::number(L + 1);
    nieuw(L + 1, 2) = QChar(64 + L + 1);
    st.LijnTabel = nieuw;
}

void LijnTabelInkorten(Staat& st) {
    const int L = st.LijnTabel.rijen();
    if (L < 2) return;
    TekstTabel nieuw;
    nieuw.maak(L - 1, 15);
    for (int r = 1; r <= L - 1; ++r)
        for (int c = 1; c <= std::min(15, st.LijnTabel.kolommen()); ++c) nieuw(r, c) = st.LijnTabel(r, c);
    st.LijnTabel = nieuw;
}

void ToonLijnInfo(Staat& st) {
    st.FoutVlag = 0;
    QString t = QStringLiteral("Lijn Paren  Afw") + kCrLf;
    for (int r = 1; r <= st.LijnTabel.rijen(); ++r) {
        QString paren = st.LijnTabel.waarde(r, 3);
        if (paren.size() == 1) paren.prepend(u' ');
        QString afw = st.LijnTabel.waarde(r, 15);
        if (afw.trimmed() == u"0") afw.clear();
        if (afw.size() == 1) afw.prepend(u' ');
        t += st.LijnTabel.waarde(r, 2) + QStringLiteral("     ") + paren + QStringLiteral("    ") + afw + kCrLf;
    }
    st.txtLijnInfo = t;
}

// ---------------------------------------------------------------- members

void LeesLedenbestand(Staat& st) {
    st.FoutVlag = 0;
    st.LedenTabel.maak(0, 0);
    // A name the program's files cannot hold takes its nearest letters, said once: the
    // member is found by key, the name only shows on the board.
    tlm::Cp1252Aanpassingen aangepast;
    const auto leden = tlm::LeesLedenVelden(st.SpelersMap, &aangepast);
    tlm::ZegEnHerschrijfLeden(st.meldingen(), aangepast, st.SpelersMap);
    const QString bestaatNiet =
        QStringLiteral("Het spelers-bestand bestaat nog niet, u moet als eerste de spelers toevoegen!");
    if (!leden) {
        st.meldingen().waarschuwing(bestaatNiet);
        st.FoutVlag = 1;
        return;
    }
    const int M = static_cast<int>(leden->size());
    if (M == 0) {
        st.meldingen().waarschuwing(
            QStringLiteral("Het spelers-bestand is nog leeg, u moet als eerste spelers toevoegen!"));
        st.FoutVlag = 1;
        return;
    }
    const int F = static_cast<int>(leden->front().size());
    if (F < 3) {  // not a member line: no key and group to read
        st.meldingen().waarschuwing(bestaatNiet);
        st.FoutVlag = 1;
        return;
    }
    // Every member line holds the fields of a member: one with fewer is cut short (the file
    // ends inside it) or damaged, and nothing of the file is taken.
    for (const QStringList& v : *leden) {
        if (v.size() >= std::max(F, kLidVelden)) continue;
        st.meldingen().waarschuwing(QStringLiteral("Het spelers-bestand '") +
                                    QDir::toNativeSeparators(tlm::PadIn(st.SpelersMap, tlm::kLedenBestandNaam)) +
                                    QStringLiteral("' is niet heel: de regel '") + v.join(u',') +
                                    QStringLiteral("' heeft %1 van de %2 velden van een lid.").arg(v.size()).arg(std::max(F, kLidVelden)));
        st.FoutVlag = 1;
        return;
    }
    st.LedenTabel.maak(M, F);
    int rij = 0;
    for (const QStringList& v : *leden) {
        if (v.size() >= 16 && v[15].toUpper().contains(QStringLiteral("OVERL"))) continue;
        ++rij;
        for (int j = 1; j <= F; ++j) st.LedenTabel(rij, j) = v[j - 1];
        st.LedenTabel(rij, 3) = v[2].left(5);
        if (F >= 17) st.LedenTabel(rij, 17) = v[16].toUpper();
    }
}

void MaakLedengroepen(Staat& st) {
    st.FoutVlag = 0;
    st.LedenGroepLijst.clear();
    const auto leden = tlm::LeesLedenVelden(st.SpelersMap);
    if (!leden) {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij aanmaken van ledengroepen."));
        st.FoutVlag = 1;
        return;
    }
    QSet<QString> gezien;
    for (const QStringList& v : *leden) {
        const QString waarde = v.value(2) + v.value(16).toUpper();
        if (gezien.contains(waarde)) continue;
        gezien.insert(waarde);
        st.LedenGroepLijst << waarde;
    }
}

void VulSpelersTabel(Staat& st) {
    LeesLedenbestand(st);
    if (st.FoutVlag == 1) return;
    st.lstHulp.clear();
    st.NaamPerSpeler.assign(200000, QString());
    st.VolleNaamPerSpeler.assign(200000, QString());
    st.GroepPerSpeler.assign(200000, QString());
    st.LedenGroepenTabel.maak(static_cast<int>(st.lstB.size()) - 1, 3);
    for (int g = 0; g <= st.LedenGroepenTabel.rijen(); ++g) st.LedenGroepenTabel(g, 2) = QStringLiteral("0");
    // Members whose key the board's tables cannot hold: named afterwards, not left off silently.
    QStringList buiten;
    for (int g = 0; g < st.lstB.size(); ++g) {
        if (g >= static_cast<int>(st.lstBGekozen.size()) || !st.lstBGekozen[static_cast<size_t>(g)]) continue;
        const QString entry = st.lstB[g];
        const QString code = entry.left(5), sub = entry.mid(5).trimmed();
        int gevonden = 0;
        for (int r = 1; r <= st.LedenTabel.rijen(); ++r) {
            const QString achternaam = st.LedenTabel.waarde(r, 6);
            if (achternaam.isEmpty()) continue;
            if (st.LedenTabel.waarde(r, 3) != code || st.LedenTabel.waarde(r, 17).trimmed() != sub) continue;
            const int sleutel = Geheel(st.LedenTabel.waarde(r, 2));
            if (sleutel < 0 || sleutel >= 200000) {
                buiten << QStringLiteral("  ") + tlm::VolleNaam({st.LedenTabel.waarde(r, 4), st.LedenTabel.waarde(r, 5), achternaam}) +
                              QStringLiteral(" (lidnummer ") + st.LedenTabel.waarde(r, 2).trimmed() + QStringLiteral(", ") + entry.trimmed() + u')';
                continue;
            }
            const QString voornaam = st.LedenTabel.waarde(r, 4), tusv = st.LedenTabel.waarde(r, 5);
            const QString kort = tusv.isEmpty() ? QString() : modSchemas::TussenvoegselInkorten(tusv);
            st.NaamPerSpeler[static_cast<size_t>(sleutel)] = tlm::VoegNaamSamen({kort, achternaam});
            // The parts that are there, one blank apart: a member without a first name is "Mulder".
            const QString volle = tlm::VolleNaam({voornaam, kort.isEmpty() ? QString() : tusv, achternaam});
            st.VolleNaamPerSpeler[static_cast<size_t>(sleutel)] = volle;
            const QString vulling =
                st.NaamUitvullen == 1 ? QString(std::max<qsizetype>(0, st.NaamBreedte - volle.size()), u' ') : QString();
            st.lstHulp << tlm::MetNullen(g, 2) + QStringLiteral(" #1#") + entry + QStringLiteral("#a$") + achternaam +
                              QStringLiteral("#n#") + volle + vulling + QStringLiteral(" #1#") + entry +
                              QStringLiteral(" #2#") + QString::number(sleutel);
            st.GroepPerSpeler[static_cast<size_t>(sleutel)] = st.LedenTabel.waarde(r, 3) + st.LedenTabel.waarde(r, 17);
            ++gevonden;
        }
        st.LedenGroepenTabel(g, 1) = entry;
        st.LedenGroepenTabel(g, 2) = QString::number(gevonden);
    }
    // By group, then surname (the infix apart: "van der Berg" under B), then full name, in the
    // Dutch order: case ignored, an accented letter as its base letter ("Çelik" under C).
    std::vector<std::pair<QString, QString>> volgorde;  // the form the order goes by, the entry
    volgorde.reserve(static_cast<size_t>(st.lstHulp.size()));
    for (const QString& e : st.lstHulp) volgorde.emplace_back(tlm::SorteerVorm(e), e);
    std::stable_sort(volgorde.begin(), volgorde.end(), [](const auto& a, const auto& b) {
        if (const int v = a.first.compare(b.first)) return v < 0;
        return tlm::NederlandsVoor(a.second, b.second);
    });
    for (qsizetype i = 0; i < st.lstHulp.size(); ++i) st.lstHulp[i] = volgorde[static_cast<size_t>(i)].second;
    if (!buiten.isEmpty())
        st.meldingen().waarschuwing(
            QStringLiteral("De volgende leden kunnen niet op het bord worden geplaatst, omdat hun lidnummer niet "
                           "tussen 0 en 199999 ligt:") + kCrLf + kCrLf + buiten.join(kCrLf) + kCrLf + kCrLf +
            QStringLiteral("Geef hen in 'Rosterix' een lidnummer onder de 200000."));
}

void LeesLedenSleutels(Staat& st) {
    st.LedenSleutels.clear();
    const auto leden = tlm::LeesLedenVelden(st.SpelersMap);
    if (!leden) return;
    for (const QStringList& v : *leden) {
        const QString nbb = v.value(17).isEmpty() ? QStringLiteral("---") : v.value(17);
        st.LedenSleutels += u'#' + v.value(1) + u',' + v.value(2) + u',' + nbb + u'#';
    }
}

// ---------------------------------------------------------------- pairs

bool AlleenNamenZitting(const Staat& st) { return st.LijnTabel.waarde(1, 9) == u"1" || st.CtrBestandBestaat == 1; }

QString OntbrekendeParen(const TekstTabel& lijnTabel, const QStringList& items) {
    const int lijnen = std::max(lijnTabel.bovenRij(), 0);
    // The pair positions each line's entries hold.
    std::vector<QSet<int>> aanwezig(static_cast<size_t>(lijnen) + 1);
    for (const QString& item : items) {
        const int lijn = item.isEmpty() ? 0 : item[0].toUpper().unicode() - 64;
        if (lijn < 1 || lijn > lijnen) continue;
        aanwezig[static_cast<size_t>(lijn)].insert(Geheel(item.mid(1, 2)));
    }
    QStringList delen;
    for (int i = 1; i <= lijnen; ++i) {
        // A combination table seats the pairs of other lines: it has none of its own.
        if (lijnTabel.waarde(i, 7).trimmed() == u"1") continue;
        const int paren = Geheel(lijnTabel.waarde(i, 3));
        const QChar letter(static_cast<char16_t>(64 + i));
        QStringList weg;
        for (int p = 1; p <= std::min(paren, 99); ++p)
            if (!aanwezig[static_cast<size_t>(i)].contains(p)) weg << letter + tlm::MetNullen(p, 2);
        if (weg.isEmpty()) continue;
        if (weg.size() == paren) delen << QString(letter) + QStringLiteral(" (alle %1 paren)").arg(paren);
        else if (weg.size() > 8) delen << QString(letter) + QStringLiteral(" (%1 van de %2 paren, %3 ...)").arg(weg.size()).arg(paren).arg(weg.mid(0, 4).join(QStringLiteral(", ")));
        else delen << QString(letter) + QStringLiteral(" (") + weg.join(QStringLiteral(", ")) + u')';
    }
    if (delen.isEmpty()) return QString();
    if (delen.size() == 1) return QStringLiteral("lijn ") + delen.front();
    const QString laatste = delen.takeLast();
    return QStringLiteral("de lijnen ") + delen.join(QStringLiteral(", ")) + QStringLiteral(" en ") + laatste;
}

QString OngeldigePaarregel(const QStringList& bron, bool individueel) {
    // A pair line: the line letter, the pair number in two digits, a blank and the two
    // players, " - " between them ("A01 100001 - 100002"; a recovered session names them until
    // they are linked to member keys: "A01 Anne de Wit-Bakker - Bert Zwart"), or no pair ("0 -
    // 0", the recovery's "STILZIT"); an individual session's line holds one player. A
    // comment after "#" is no part of it, and an empty line is no line.
    static const QRegularExpression code(QStringLiteral("^[A-Z](\\d\\d)(?: +(.*))?$"));
    for (int i = 0; i < bron.size(); ++i) {
        QString t = bron[i];
        if (const qsizetype hekje = t.indexOf(u'#'); hekje >= 0) t.truncate(hekje);
        t = t.trimmed();
        if (t.isEmpty()) continue;
        const QRegularExpressionMatch m = code.match(t);
        // A place without anything after its code is no line the seating writes.
        const QString paar = m.captured(2).trimmed();
        bool goed = m.hasMatch() && m.captured(1).toInt() >= 1 && !paar.isEmpty();
        if (goed && !individueel && !tlm::IsGeenPaar(paar)) {
            const auto [een, twee] = tlm::SplitsPaarNaam(paar);
            goed = tlm::HeeftPaarStreep(paar) && !een.isEmpty() && !twee.isEmpty();
        }
        if (!goed) return QStringLiteral("Regel %1 is geen paarregel: '%2'").arg(i + 1).arg(bron[i].trimmed());
    }
    return QString();
}

bool ParenNaarBord(Staat& st, const QStringList& bron, bool individueelToegestaan, const QString& bronNaam,
                   const TekstTabel* lijnTabel) {
    const bool individueel = individueelToegestaan && st.IsIndividueel == 1;
    // A line that is no pair line refuses the whole source: the board is not filled with a
    // part of it (a transfer would then drop the pairs it did not show), and keeps what it held.
    if (const QString fout = OngeldigePaarregel(bron, individueel); !fout.isEmpty()) {
        st.FoutVlag = 1;
        st.meldingen().waarschuwing(QStringLiteral("De paren van ") + bronNaam + QStringLiteral(" kunnen niet worden opgehaald.") +
                                    kCrLf + kCrLf + fout + kCrLf + kCrLf +
                                    QStringLiteral("Herstel die regel eerst."));
        return false;
    }
    // The suite's reading of pair lines: a comment after "#" is no part of a pair line. A
    // name the program's files cannot hold takes its nearest letters, said once.
    tlm::Cp1252Aanpassingen aangepast;
    const QString bestand = bronNaam.size() > 1 && bronNaam.startsWith(u'\'') && bronNaam.endsWith(u'\'')
                                ? bronNaam.mid(1, bronNaam.size() - 2)
                                : bronNaam;
    const QStringList regels = tlm::PaarItems(bron.join(QStringLiteral("\r\n")), &aangepast, bestand);
    tlm::ZegAanpassingen(st.meldingen(), aangepast);
    // A pairs file without all the pairs of its session's lines (cut short, a line gone) is
    // not taken either: a seating made from it would drop those pairs and their lines.
    if (lijnTabel) {
        if (const QString ontbreekt = OntbrekendeParen(*lijnTabel, regels); !ontbreekt.isEmpty()) {
            st.FoutVlag = 1;
            st.meldingen().waarschuwing(QStringLiteral("De paren van ") + bronNaam +
                                        QStringLiteral(" kunnen niet worden opgehaald: het bestand mist de paren van ") +
                                        ontbreekt + u'.' + kCrLf + kCrLf +
                                        QStringLiteral("Seatora neemt geen paren uit dit bestand over."));
            return false;
        }
    }
    int n = 0;
    QString letters;
    QChar vorige;
    for (const QString& r : regels) {
        const QString t = r.trimmed();
        if (t.size() < 5 || t.mid(3).trimmed().isEmpty()) continue;
        ++n;
        if (t[0] != vorige) letters += t[0];
        vorige = t[0];
    }
    st.BordTabel.maak(static_cast<int>(letters.size()) + n);
    QChar vorigeLetter;
    int laatste = 0;
    for (const QString& r : regels) {
        const QString t = r.trimmed();
        if (t.size() < 5 || t.mid(3).trimmed().isEmpty()) continue;
        int rij = laatste + 1;
        // Every line, also a first line of one pair, is followed by an empty row.
        if (t[0] != vorigeLetter && laatste >= 1) {
            st.BordTabel(rij, 7) = QString::number(rij);
            ++rij;
        }
        if (rij > st.BordTabel.N()) break;
        st.BordTabel(rij, 1) = QString(t[0]) + QString::number(Geheel(t.mid(1, 2)));
        const QString rest = t.mid(t.indexOf(u' ')).trimmed();
        // No pair (the recovery's "STILZIT" too) is the board's sit-out, "0" and "0".
        const bool geenPaar = tlm::IsGeenPaar(rest);
        if (individueel) {
            st.BordTabel(rij, 3) = geenPaar ? QStringLiteral("0") : rest;
        } else {
            const auto [een, twee] = tlm::SplitsPaarNaam(rest);
            st.BordTabel(rij, 3) = geenPaar ? QStringLiteral("0") : een;
            st.BordTabel(rij, 4) = QStringLiteral("+");
            st.BordTabel(rij, 5) = geenPaar ? QStringLiteral("0") : twee;
        }
        st.BordTabel(rij, 7) = QString::number(rij);
        vorigeLetter = t[0];
        laatste = rij;
    }
    if (laatste + 1 <= st.BordTabel.N()) st.BordTabel(laatste + 1, 7) = QString::number(laatste + 1);
    // Rows counted but not reached (a letter that comes back later) are dropped.
    st.BordTabel.rijen.resize(static_cast<size_t>(std::min(st.BordTabel.N(), laatste + 1)) + 1);
    return true;
}

void LeesZittingParen(Staat& st) {
    st.FoutVlag = 0;
    const QString pad = HuidigeSpelersPad(st);
    QString fout;
    auto regels = pad.isEmpty() ? std::nullopt : tlm::LeesRegels(pad, &fout);
    if (!regels) {
        st.meldingen().waarschuwing(kCrLf + QStringLiteral("Fout bij het lezen van de Zittingparen") + kCrLf +
                                    (fout.isEmpty() ? QString() : fout + kCrLf));
        st.FoutVlag = 1;
        return;
    }
    // The places the file lacks, when the user chose at opening to seat them again, come in
    // empty, each in its line's order.
    if (!st.LegePlaatsen.isEmpty()) {
        QStringList items = tlm::PaarItems(regels->join(kCrLf));
        QSet<QString> aanwezig;
        for (const QString& item : items) aanwezig.insert(item.left(3).toUpper());
        for (const QString& plek : st.LegePlaatsen)
            if (!aanwezig.contains(plek.left(3).toUpper())) items << plek;   // not seated since
        std::stable_sort(items.begin(), items.end(),
                         [](const QString& a, const QString& b) { return a.left(3).toUpper() < b.left(3).toUpper(); });
        *regels = items;
    }
    // The session's own pairs hold every pair of its lines, or none are taken.
    ParenNaarBord(st, *regels, true, QStringLiteral("'") + Toon(pad) + u'\'', &st.LijnTabel);
}

QStringList OntbrekendePlaatsen(const Staat& st) {
    const QString pad = HuidigeSpelersPad(st);
    if (pad.isEmpty() || !tlm::BestaatBestand(pad)) return {};
    const auto regels = tlm::LeesRegels(pad);
    if (!regels || !OngeldigePaarregel(*regels, st.IsIndividueel == 1).isEmpty()) return {};
    QSet<QString> aanwezig;
    for (const QString& item : tlm::PaarItems(regels->join(kCrLf))) aanwezig.insert(item.left(3).toUpper());
    QStringList leeg;
    for (int i = 1; i <= std::max(st.LijnTabel.bovenRij(), 0); ++i) {
        if (st.LijnTabel.waarde(i, 7).trimmed() == u"1") continue;   // a combination table has no pairs of its own
        const QString letter(QChar(static_cast<char16_t>(64 + i)));
        for (int p = 1; p <= std::min(Geheel(st.LijnTabel.waarde(i, 3)), 99); ++p) {
            const QString plek = letter + tlm::MetNullen(p, 2);
            if (!aanwezig.contains(plek)) leeg << plek + (st.IsIndividueel == 1 ? QStringLiteral(" 230") : QStringLiteral(" 230 - 230"));
        }
    }
    return leeg;
}

QString ParenbestandFout(const Staat& st) {
    const QString pad = HuidigeSpelersPad(st);
    if (pad.isEmpty() || !tlm::BestaatBestand(pad)) return QString();
    QString fout;
    const auto regels = tlm::LeesRegels(pad, &fout);
    if (regels) {
        // A line that is no pair line is named when the pairs are fetched (a recovered session's
        // "A08 STILZIT" opens); a file without pairs of its lines is cut short.
        const QString ontbreekt = OntbrekendeParen(st.LijnTabel, tlm::PaarItems(regels->join(kCrLf)));
        if (ontbreekt.isEmpty()) return QString();
        fout = QStringLiteral("'") + Toon(pad) + QStringLiteral("': Het bestand mist de paren van ") + ontbreekt + u'.';
    }
    return QStringLiteral("Fout bij het lezen van de Zittingparen.") + kCrLf + fout + kCrLf + kCrLf + kNietGeopend +
           (regels ? QString() : QStringLiteral(" ") + kHerstel);
}

void LeesSpelersTxt(Staat& st) {
    st.FoutVlag = 0;
    const QString keuze = st.GekozenRondeZitting.mid(10).trimmed();
    QString pad, info;
    const int streep = keuze.indexOf(QStringLiteral(" - "));
    if (streep >= 0) {
        const QString comp = keuze.left(streep), ronde = keuze.mid(streep + 3);
        if (tlm::IsEnkeleNaam(comp) && tlm::IsEnkeleNaam(ronde)) {
            const QString map = tlm::PadIn(tlm::PadIn(st.CompetitiesMap, comp), ronde);
            pad = tlm::PadIn(map, st.RondeSpelersNaam);
            info = tlm::PadIn(map, st.RondedataNaam);
        }
    } else if (tlm::IsEnkeleNaam(keuze)) {
        const QString map = tlm::PadIn(st.ZittingenMap, keuze);
        pad = tlm::PadIn(map, QStringLiteral("spelers.txt"));
        info = tlm::PadIn(map, QStringLiteral("Zitdata.txt"));
    }
    QString fout;
    const auto regels = pad.isEmpty() ? std::nullopt : tlm::LeesRegels(pad, &fout);
    if (!regels) {
        st.meldingen().waarschuwing(QStringLiteral("Het parenbestand van ") + keuze +
                                    QStringLiteral(" kan niet gelezen worden.") + (fout.isEmpty() ? QString() : kCrLf + fout));
        st.FoutVlag = 1;
        return;
    }
    // Whole as that session's (or round's) own line table has it, when it has one.
    std::optional<tlm::LijnTabelGelezen> lijnen;
    if (tlm::BestaatBestand(info)) {
        const auto inhoud = tlm::LeesTekstBestand(info, &fout);
        if (inhoud) lijnen = tlm::LeesLijnTabel(*inhoud);
        if (!inhoud || !lijnen->ok) {
            st.meldingen().waarschuwing(QStringLiteral("De paren van ") + keuze + QStringLiteral(" kunnen niet worden opgehaald.") +
                                        kCrLf + kCrLf + QStringLiteral("Fout bij het inlezen van de zittinggegevens.") + kCrLf +
                                        (inhoud ? QStringLiteral("'") + Toon(info) + QStringLiteral("', ") +
                                                      LijnTabelReden(*inhoud, *lijnen) + u'.'
                                                : fout));
            st.FoutVlag = 1;
            return;
        }
    }
    const TekstTabel tabel = lijnen ? TekstTabel(lijnen->tabel) : TekstTabel();
    ParenNaarBord(st, *regels, true, QStringLiteral("'") + Toon(pad) + u'\'', lijnen ? &tabel : nullptr);
}

void LeesRondeSpelers(Staat& st) {
    if (st.IsCompetitie != 1) return;
    st.RondeSpelersPerLijn = QStringList();
    for (int i = 0; i <= st.LijnTabel.rijen(); ++i) st.RondeSpelersPerLijn << QString();
    const QString ronde = RondeMap(st);
    const QString pad = ronde.isEmpty() ? QString() : tlm::PadIn(ronde, st.RondeSpelersNaam);
    // A round not seated yet has no pairs to colour the names by.
    if (pad.isEmpty() || !tlm::BestaatBestand(pad)) return;
    // The colours of the whole round, or none: a part would colour some players of a line only.
    QString fout;
    const auto regels = tlm::LeesRegels(pad, &fout);
    if (regels) fout = OngeldigePaarregel(*regels, false);
    if (!regels || !fout.isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("De namen krijgen geen kleur van hun lijn in de competitieronde: het "
                                                   "parenbestand van de ronde is niet te lezen.") +
                                    kCrLf + (regels ? QStringLiteral("'") + Toon(pad) + QStringLiteral("', ") : QString()) + fout);
        return;
    }
    for (const QString& t : tlm::PaarItems(regels->join(kCrLf))) {
        const int lijn = t[0].unicode() - 64;
        const QString deel = t.mid(t.indexOf(u' ')).trimmed();
        if (deel.startsWith(u'0') || tlm::IsGeenPaar(deel)) continue;
        // Whole keys are compared, so a key ending in 230 keeps its colour.
        const auto [een, twee] = tlm::SplitsPaarNaam(deel);
        if (een == u"230" || twee == u"230") continue;
        if (lijn < 1 || lijn >= st.RondeSpelersPerLijn.size()) continue;
        st.RondeSpelersPerLijn[lijn] += u'-' + een + u'-' + twee + u'-';
    }
}

namespace {

// The pair lines of the board's line with letter `bron`, written as line `lijn`.
void LijnParenNaarTekst(Staat& st, int lijn, QChar bron) {
    if (st.BordTabel.N() == 0) return;
    const QChar letter(64 + lijn);
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        const QString c1 = st.BordTabel(r, 1);
        if (c1.isEmpty() || c1[0] != bron) continue;
        const int paar = Geheel(c1.mid(1));
        // A member by his key; a guest the pairs file named by his name keeps that name.
        const auto speler = [&](const QString& cel) -> QString {
            if (cel.startsWith(QStringLiteral("lbl")))
                return QString::number(modAlgemeen::HaalIdUitTekst(modAlgemeen::HaalLabelTekst(st, cel)));
            if (cel == st.NaamOntbreekt) return QString::number(st.OntbrekendId);
            if (afmelding::IsGastNaam(st, cel)) return cel.trimmed();
            return QStringLiteral("0");
        };
        const QString k1 = speler(st.BordTabel(r, 3));
        const QString k2 = st.IsIndividueel == 1 ? QStringLiteral("0") : speler(st.BordTabel(r, 5));
        QString regel = QString(letter) + tlm::MetNullen(paar, 2) + u' ' + k1;
        if (st.IsCompetitie == 1 || st.IsIndividueel != 1) regel += QStringLiteral(" - ") + k2;
        st.SpelersTekst += regel + kCrLf;
    }
}

// The letters of the board's lines, in order of appearance.
QString BordLetters(const Staat& st) {
    QString letters;
    QChar vorige;
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        const QString c1 = st.BordTabel(r, 1);
        if (c1.isEmpty()) continue;
        if (c1[0] != vorige) letters += c1[0];
        vorige = c1[0];
    }
    return letters;
}

bool IsStilzit(const Staat& st, int r) {
    return st.BordTabel(r, 3) == u"0" && (st.IsIndividueel == 1 || st.BordTabel(r, 5) == u"0");
}

}  // namespace

void LijnParenNaarTekst(Staat& st, int lijn) { LijnParenNaarTekst(st, lijn, QChar(64 + lijn)); }

namespace {

// Whether the session has contracts: then its results belong to the pair positions.
bool HeeftContracten(const Staat& st) {
    if (st.RondeIndeling == u"1") return false;  // a whole round has none of its own
    if (st.CtrBestandBestaat == 1) return true;
    const QString map = ZittingMap(st);
    return !map.isEmpty() && tlm::ContractenbestandHeeftContract(tlm::PadIn(map, QStringLiteral("HandCtr.txt")));
}

// A player of a pair for a message: the member's name, else the key as the file holds it.
QString SpelerVoorMelding(const Staat& st, const QString& sleutel) {
    bool getal = false;
    const int k = sleutel.toInt(&getal);
    if (getal && k > 0 && k < static_cast<int>(st.VolleNaamPerSpeler.size()) &&
        !st.VolleNaamPerSpeler[static_cast<size_t>(k)].trimmed().isEmpty())
        return st.VolleNaamPerSpeler[static_cast<size_t>(k)].trimmed();
    return sleutel;
}

}  // namespace

std::vector<Verplaatsing> Verplaatsingen(const Staat& st, const QStringList& oud, const QStringList& nieuw) {
    using Paar = std::pair<QString, QString>;
    const QString ontbrekend = QString::number(st.OntbrekendId);
    // The two players of an entry, the smaller key first; none for an entry that names no two
    // players it can be known by (a sit-out "0 - 0", two missing players, one player).
    const auto spelers = [&ontbrekend](const QString& item) -> std::optional<Paar> {
        const qsizetype blank = item.indexOf(u' ');
        const QString rest = blank < 0 ? QString() : item.mid(blank + 1);
        if (!tlm::HeeftPaarStreep(rest)) return std::nullopt;
        auto [a, b] = tlm::SplitsPaarNaam(rest);
        if (a.isEmpty() || b.isEmpty() || a == u"0" || b == u"0" || (a == ontbrekend && b == ontbrekend)) return std::nullopt;
        if (b < a) std::swap(a, b);
        return Paar{a, b};
    };
    const auto plek = [](const QString& item) { return item.left(3).toUpper(); };
    std::map<QString, Paar> nieuwOp;
    std::map<Paar, QString> nieuwePlek;
    for (const QString& item : nieuw)
        if (const auto p = spelers(item)) {
            nieuwOp[plek(item)] = *p;
            nieuwePlek.emplace(*p, plek(item));
        }
    std::vector<Verplaatsing> verplaatst;
    for (const QString& item : oud) {
        const auto p = spelers(item);
        if (!p) continue;
        const QString was = plek(item);
        const auto op = nieuwOp.find(was);
        if (op != nieuwOp.end() && op->second == *p) continue;
        const auto naar = nieuwePlek.find(*p);
        if (naar == nieuwePlek.end() || naar->second == was) continue;
        // The names in the order the entry gives them.
        const QString rest = item.mid(item.indexOf(u' ') + 1);
        const bool omgekeerd = tlm::SplitsPaarNaam(rest).first != p->first;
        const QString& a = omgekeerd ? p->second : p->first;
        const QString& b = omgekeerd ? p->first : p->second;
        verplaatst.push_back({was, naar->second, SpelerVoorMelding(st, a) + QStringLiteral(" - ") + SpelerVoorMelding(st, b)});
    }
    return verplaatst;
}

QStringList VerplaatsteParen(const Staat& st, const QStringList& oud, const QStringList& nieuw) {
    QStringList r;
    for (const Verplaatsing& v : Verplaatsingen(st, oud, nieuw)) r << v.van + QStringLiteral(" (") + v.paar + QStringLiteral(") naar ") + v.naar;
    return r;
}

namespace {

QString Referentiepad(const Staat& st) {
    const QString map = ZittingMap(st);
    return map.isEmpty() ? QString() : tlm::PadIn(map, QStringLiteral("SpelersCtr.txt"));
}

QString VerplaatstVraag(const std::vector<Verplaatsing>& v) {
    QStringList regels, tellen;
    for (const Verplaatsing& x : v) {
        regels << QStringLiteral("  ") + x.van + QStringLiteral(" (") + x.paar + QStringLiteral(") naar ") + x.naar;
        tellen << QStringLiteral("die van ") + x.naar + QStringLiteral(" voor ") + x.paar;
    }
    const QString laatste = tellen.size() > 1 ? tellen.takeLast() : QString();
    const QString voor = tellen.join(QStringLiteral(", ")) + (laatste.isEmpty() ? QString() : QStringLiteral(" en ") + laatste);
    return QStringLiteral("In deze zitting zijn al contracten ingevoerd; die horen bij de plaats van elk paar. Met deze "
                          "indeling zitten paren op een andere plaats dan toen de contracten werden ingevoerd:") +
           kCrLf + kCrLf + regels.mid(0, 10).join(kCrLf) + (regels.size() > 10 ? kCrLf + QStringLiteral("  ...") : QString()) +
           kCrLf + kCrLf +
           QStringLiteral("De uitslagen die op hun plaatsen zijn ingevoerd tellen dan voor de gewisselde namen: ") + voor +
           u'.' + kCrLf + kCrLf + QStringLiteral("Zo opslaan? Kies alleen 'Ja' als deze paren echt op elkaars plaats hebben gezeten.");
}

// What a save of the pairs writes: the pairs file, and in a session with contracts the pairs
// as they stood when the contracts were entered (`referentie`, when it is to be written).
struct NieuweSpelers {
    QByteArray spelers;
    std::optional<QByteArray> referentie;
    bool referentieWeg = false;  // a session without contracts keeps none
};

// The reference of a session with contracts: the pair entries of SpelersCtr.txt, which the
// first save after the contracts keeps (the pairs file as it then stood), so that exchanges
// of single players over several saves that add up to a whole pair moved are seen as well.
// Empty optional when there is none yet; `gelezen` false (with the message shown) when it is
// there and does not read: the pairs file as it stands is then the reference, and it is not
// written over.
std::optional<QStringList> LeesReferentie(Staat& st, const QString& pad, bool& gelezen) {
    gelezen = true;
    if (pad.isEmpty() || !QFileInfo::exists(pad)) return std::nullopt;
    QString fout;
    const auto bytes = tlm::LeesBestand(pad, &fout);
    if (!bytes) {
        gelezen = false;
        st.meldingen().waarschuwing(QStringLiteral("Het bestand '") + Toon(pad) +
                                    QStringLiteral("' (de paren toen de contracten werden ingevoerd) kan niet worden gelezen; "
                                                   "de paren worden vergeleken met het Spelerbestand zoals het nu is.") +
                                    kCrLf + fout);
        return std::nullopt;
    }
    return tlm::PaarItems(tlm::VanBestandBytes(*bytes));
}

// The reference after the moves the user accepted: the places a moved pair left or took hold
// what the new entries hold there; every other place keeps what it held.
tlm::Cp1252Codering NieuweReferentie(const QStringList& referentie, const QStringList& nieuw, const std::vector<Verplaatsing>& v) {
    QSet<QString> plekken;
    for (const Verplaatsing& x : v) plekken << x.van << x.naar;
    const auto plek = [](const QString& item) { return item.left(3).toUpper(); };
    std::map<QString, QString> uit;
    for (const QString& item : referentie)
        if (!plekken.contains(plek(item))) uit[plek(item)] = item;
    for (const QString& item : nieuw)
        if (plekken.contains(plek(item))) uit[plek(item)] = item;
    QString t;
    for (const auto& [k, item] : uit) t += item + kCrLf;
    return tlm::CodeerCp1252(t);
}

// The new bytes of the session's pairs file `pad`: the pair lines of SpelersTekst, with the
// comment lines of the file as it stands. Empty optional, with the message in `melding`, when
// the file is there but does not read whole (its comment lines would go); empty with an empty
// `melding` when the new lines put a pair of a session with contracts on another position than
// it had when the contracts were entered and the user keeps the pairs as they were.
std::optional<NieuweSpelers> NieuweSpelersBytes(Staat& st, const QString& pad, QString& melding) {
    QByteArray oud;
    if (QFileInfo::exists(pad)) {
        QString fout;
        auto gelezen = tlm::LeesBestand(pad, &fout);
        if (!gelezen) {
            melding = QStringLiteral("Fout bij opslaan in Spelerbestand.\r\n") + fout;
            return std::nullopt;
        }
        oud = std::move(*gelezen);
    }
    const auto paren = tlm::CodeerCp1252(st.SpelersTekst + kCrLf).bytes(pad, &melding);
    if (!paren) {
        melding.prepend(QStringLiteral("Fout bij opslaan in Spelerbestand.\r\n"));
        return std::nullopt;
    }
    NieuweSpelers r;
    r.spelers = tlm::MetCommentaarRegels(oud, *paren);
    if (st.IsIndividueel != 1 && HeeftContracten(st)) {
        // The results belong to the places: a pair on another place than when the contracts
        // were entered takes the results of that place. Asked, "Nee" the default.
        const QString refPad = Referentiepad(st);
        bool refGelezen = true;
        const auto ref = LeesReferentie(st, refPad, refGelezen);
        const QStringList basis = ref ? *ref : tlm::PaarItems(tlm::VanBestandBytes(oud));
        const QStringList nieuw = tlm::PaarItems(st.SpelersTekst);
        const std::vector<Verplaatsing> weg = Verplaatsingen(st, basis, nieuw);
        if (!weg.empty() && !st.meldingen().vraagVerwijderen(VerplaatstVraag(weg)))
            return std::nullopt;
        if (refGelezen && !refPad.isEmpty() && (!weg.empty() || !ref)) {
            const auto referentie = (!weg.empty() ? NieuweReferentie(basis, nieuw, weg)
                                                  : tlm::CodeerCp1252(basis.join(kCrLf) + (basis.isEmpty() ? QString() : kCrLf)))
                                        .bytes(refPad, &melding);
            if (!referentie) {
                melding.prepend(QStringLiteral("Fout bij opslaan in Spelerbestand.\r\n"));
                return std::nullopt;
            }
            r.referentie = *referentie;
        }
    } else if (const QString refPad = Referentiepad(st); !refPad.isEmpty() && QFileInfo::exists(refPad)) {
        r.referentieWeg = true;  // left from contracts since removed: a new seating starts anew
    }
    return r;
}

// The files a save of the pairs writes (beside the line table when it is written too), and the
// reference of contracts that are no longer there, which goes with them: one save.
tlm::Samenopslag SpelersBestanden(const Staat& st, const QString& pad, const NieuweSpelers& n, bool spelers = true) {
    tlm::Samenopslag s;
    if (spelers) s.schrijven.push_back({pad, n.spelers});
    if (n.referentie) s.schrijven.push_back({Referentiepad(st), *n.referentie});
    if (n.referentieWeg) s.verwijderen << Referentiepad(st);
    return s;
}

}  // namespace

bool SchrijfSpelers(Staat& st) {
    if (!MagZittingSchrijven(st)) return false;
    st.FoutVlag = 0;
    const QString pad = SpelersPad(st);
    QString melding, fout;
    const auto nieuw = pad.isEmpty() ? std::nullopt : NieuweSpelersBytes(st, pad, melding);
    if (!nieuw && !pad.isEmpty() && melding.isEmpty()) {
        st.FoutVlag = 1;  // the user kept the pairs where they were
        return false;
    }
    if (!nieuw || !tlm::SlaSamenOp(tlm::Opslag::SeatoraParen, SpelersBestanden(st, pad, *nieuw), &fout)) {
        st.meldingen().waarschuwing(melding.isEmpty() ? QStringLiteral("Fout bij opslaan in Spelerbestand.") +
                                                            (fout.isEmpty() ? QString() : kCrLf + fout)
                                                      : melding);
        st.FoutVlag = 1;
        return false;
    }
    return true;
}

namespace {

// The line table and the pairs written as one: when the pairs may not be written, or either
// file cannot be, both files stay as they were and the line table is `oud` again.
bool SchrijfIndeling(Staat& st, const TekstTabel& oud) {
    const auto terug = [&st, &oud] {
        st.LijnTabel = oud;
        st.FoutVlag = 1;
        return false;
    };
    if (!MagZittingSchrijven(st)) return terug();
    const QString zitdata = ZitdataPad(st), spelers = SpelersPad(st);
    const QString zitdataFout = QStringLiteral("Fout bij het schrijven naar Zitdata.txt");
    if (zitdata.isEmpty() || spelers.isEmpty()) {
        st.meldingen().waarschuwing(zitdataFout);
        return terug();
    }
    QString melding;
    const auto paren = NieuweSpelersBytes(st, spelers, melding);
    if (!paren) {
        if (!melding.isEmpty()) st.meldingen().waarschuwing(melding);
        return terug();
    }
    const tlm::Cp1252Codering lijnen =
        tlm::CodeerCp1252(tlm::VoegRegelsSamen(tlm::ZitdataRegels(st.ZittingNaam, st.ZittingDatum, st.LijnTabel)));
    // A file whose content stays the same is not written: the pairs file when it holds the
    // same pairs (its comments, line ends and empty lines stay as the club has them), the line
    // table when it reads as the same table, name and date. What is written is written as one:
    // a power cut at any moment leaves the old or the new seating, never the line table of the
    // one beside the pairs of the other.
    const auto inhoud = [](const QString& pad) {
        return tlm::BestaatBestand(pad) ? tlm::LeesBestand(tlm::ZoekPad(pad)) : std::nullopt;
    };
    const auto oudeParen = inhoud(spelers);
    // The same pairs: a name (a guest's) whose blanks the board made one is no change.
    const auto items = [](const QString& tekst) {
        QStringList l = tlm::PaarItems(tekst);
        for (QString& i : l) i = tlm::GewoneBlanco(i);
        return l;
    };
    tlm::Samenopslag teSchrijven = SpelersBestanden(
        st, spelers, *paren, !oudeParen || items(tlm::VanBestandBytes(*oudeParen)) != items(st.SpelersTekst));
    const auto oudeLijnen = inhoud(zitdata);
    const tlm::LijnTabelGelezen gelezen = oudeLijnen ? tlm::LeesLijnTabel(tlm::VanBestandBytes(*oudeLijnen))
                                                     : tlm::LijnTabelGelezen{};
    if (!gelezen.ok || tlm::CodeerCp1252(tlm::VoegRegelsSamen(tlm::ZitdataRegels(gelezen.naam.value_or(QString()),
                                                                                 gelezen.datum.value_or(QString()),
                                                                                 gelezen.tabel))).bytes() != lijnen.bytes())
        teSchrijven.schrijven.insert(teSchrijven.schrijven.begin(), {zitdata, lijnen});
    QString fout;
    if (!tlm::SlaSamenOp(tlm::Opslag::SeatoraIndeling, teSchrijven, &fout)) {
        const bool paarFout = fout.contains(tlm::ZoekPad(spelers));
        st.meldingen().waarschuwing(
            (paarFout ? QStringLiteral("Fout bij opslaan in Spelerbestand.")
                      : zitdataFout + QStringLiteral(" ('") + QDir::toNativeSeparators(zitdata) + QStringLiteral("').")) +
            kCrLf + fout + kCrLf + QStringLiteral("De lijnen en paren van de zitting zijn gebleven zoals ze waren."));
        return terug();
    }
    st.FoutVlag = 0;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- transfer

void ControleerLijnen(Staat& st, int lijn) { ControleerLijn(st, QChar(64 + lijn)); }

void ControleerLijn(Staat& st, QChar letter) {
    st.FoutVlag = 0;
    int rijen = 0, afwezig = 0;
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        const QString c1 = st.BordTabel(r, 1);
        if (c1.isEmpty() || c1[0] != letter) continue;
        ++rijen;
        if (IsStilzit(st, r)) ++afwezig;
    }
    if (st.IndivVariant <= 0 && st.RondeIndeling != u"1" && rijen % 2 == 1) {
        st.meldingen().waarschuwing(QStringLiteral("Lijn ") + letter +
                                    QStringLiteral(" moet een even aantal paren krijgen, maak eventueel een 'Stilzit'."));
        st.FoutVlag = 1;
    } else if (afwezig >= 2) {
        st.meldingen().waarschuwing(QStringLiteral("Lijn ") + letter +
                                    (st.IsIndividueel == 1
                                         ? QStringLiteral(" heeft 2 of meer 'AFWEZIGE SPELERS', dat is niet toegestaan.")
                                         : QStringLiteral(" heeft 2 of meer 'AFWEZIGE PAREN', dat is niet toegestaan.")));
        st.FoutVlag = 1;
    }
}

namespace {

QString SchemaKop(const Staat& st, int nummer) {
    if (nummer >= 0 && nummer < st.SchemaLijst.size()) return st.SchemaLijst[nummer];
    return QString();
}

}  // namespace

namespace {

// The checks of a seating handed to the session and, when they pass, the line table and the
// pairs text it makes, in memory: `oud` the line table before. `schrijven` false when there
// is nothing to write (a whole round of individuals).
bool IndelingBerekenen(Staat& st, TekstTabel& oud, bool& schrijven) {
    schrijven = false;
    const QString letters = BordLetters(st);
    const int n = static_cast<int>(letters.size());
    modBord::FoutControle(st);
    if (st.FoutGezien == 1) {
        st.meldingen().waarschuwing(QStringLiteral("De rode vakjes markeren de plaats waar een speler ontbreekt.") +
                                    kCrLf + QStringLiteral("U moet dit eerst oplossen voordat u verder kunt."));
        st.FoutVlag = 1;
        return false;
    }
    // A row of two placeholders seats no pair: handed over it would be a pair that plays, on
    // the slips as an opponent and in the result as a pair without a board. It is named, with
    // the ways on. (A whole round of a competition seats its places before the names.)
    if (st.IsIndividueel != 1 && st.RondeIndeling != u"1") {
        const auto plaatshouder = [&](const QString& cel) {
            return cel.contains(st.NaamOntbreekt) || cel.trimmed() == QString::number(st.OntbrekendId);
        };
        QStringList zonder;
        for (int r = 1; r <= st.BordTabel.N(); ++r) {
            const QString c1 = st.BordTabel(r, 1);
            if (!c1.isEmpty() && plaatshouder(st.BordTabel(r, 3)) && plaatshouder(st.BordTabel(r, 5))) zonder << c1;
        }
        if (!zonder.isEmpty()) {
            st.meldingen().waarschuwing(
                (zonder.size() == 1 ? QStringLiteral("Paar ") + zonder.front() + QStringLiteral(" heeft geen spelers")
                                    : QStringLiteral("De paren ") + zonder.join(QStringLiteral(", ")) +
                                          QStringLiteral(" hebben geen spelers")) +
                QStringLiteral(": beide plaatsen zijn '") + st.NaamOntbreekt + QStringLiteral("'.") + kCrLf +
                QStringLiteral("Maak er een 'Stilzit' van, zet er de spelers op, of haal de regel weg; "
                               "daarna kunt u verder."));
            st.FoutVlag = 1;
            return false;
        }
    }
    // The b-th line found on the board is line b of both files, so rules, counts and pair
    // lines all go by the line's own letter on the board.
    for (int b = 1; b <= n; ++b) {
        ControleerLijn(st, letters[b - 1]);
        if (st.FoutVlag == 1) return false;
    }
    if (st.GeenVraag == 0 &&
        // "OK" writes the lines and pairs of the session over what it held: "Annuleren" is the default.
        !st.meldingen().vraagVerwijderen(QStringLiteral("Zittingindeling OK?") + kCrLf + kCrLf, {},
                                         tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren))
        return false;
    // Right before the line table changes: the session may have got contracts meanwhile.
    if (!MagZittingSchrijven(st)) return false;

    std::vector<int> aantal(static_cast<size_t>(n) + 1, 0), afwezig(static_cast<size_t>(n) + 1, 0);
    for (int b = 1; b <= n; ++b)
        for (int r = 1; r <= st.BordTabel.N(); ++r) {
            const QString c1 = st.BordTabel(r, 1);
            if (c1.isEmpty() || c1[0] != letters[b - 1]) continue;
            ++aantal[static_cast<size_t>(b)];
            if (IsStilzit(st, r)) afwezig[static_cast<size_t>(b)] = Geheel(c1.mid(1));
        }
    const auto num = [](int v) { return QString::number(v); };

    if (st.RondeIndeling != u"1") {
        // A session with contracts keeps its lines: only the pairs on them may change.
        const bool alleenParen = st.WijzigenToegestaan == 0 || AlleenNamenZitting(st);
        if (alleenParen && n > st.LijnTabel.rijen()) {
            st.meldingen().waarschuwing(QStringLiteral("Het bord heeft meer lijnen dan de zitting (") +
                                        num(st.LijnTabel.rijen()) +
                                        QStringLiteral("); er mogen geen lijnen meer bij komen."));
            st.FoutVlag = 1;
            return false;
        }
        st.SpelersTekst.clear();
        const bool multi = st.MultiUit != 1 &&
                           SchemaKop(st, Geheel(st.LijnTabel.waarde(1, 12))).toUpper().contains(QStringLiteral("MULTI"));
        oud = st.LijnTabel;
        for (int b = 1; b <= n; ++b) {
            LijnParenNaarTekst(st, b, letters[b - 1]);
            if (alleenParen) {
                st.LijnTabel(b, 15) = num(afwezig[static_cast<size_t>(b)]);
                st.LijnTabel(b, 3) = num(aantal[static_cast<size_t>(b)]);
                continue;
            }
            if (b == 1) {
                st.LijnTabel.maak(n, 15);
                const int behoud = multi ? 1 : std::min(n, oud.rijen());
                for (int r = 1; r <= behoud; ++r)
                    for (int c = 1; c <= std::min(15, oud.kolommen()); ++c) st.LijnTabel(r, c) = oud(r, c);
                st.LijnTabel(1, 1) = QStringLiteral("1");
                st.LijnTabel(1, 2) = QStringLiteral("A");
            } else {
                st.LijnTabel(b, 1) = num(b);
                st.LijnTabel(b, 2) = QChar(64 + b);
                if (multi) st.LijnTabel(b, 12) = st.LijnTabel(1, 12);
                for (int c : {5, 6, 13, 14})
                    if (st.LijnTabel(b, c).isEmpty()) st.LijnTabel(b, c) = st.LijnTabel(1, c);
                if (st.LijnTabel(b, 4).isEmpty())
                    st.LijnTabel(b, 4) = num(Geheel(st.LijnTabel(b, 14)) * Geheel(st.LijnTabel(b, 6)));
            }
            st.LijnTabel(b, 3) = num(aantal[static_cast<size_t>(b)]);
            st.LijnTabel(b, 15) = num(afwezig[static_cast<size_t>(b)]);
        }
        schrijven = true;
        return true;
    }

    if (st.IsIndividueel == 1) return true;  // a whole round of individuals writes nothing
    st.SpelersTekst.clear();
    oud = st.LijnTabel;
    st.LijnTabel.maak(n, 15);
    for (int c = 1; c <= std::min(15, oud.kolommen()); ++c)
        if (oud.rijen() >= 1) st.LijnTabel(1, c) = oud(1, c);
    for (int b = 1; b <= n; ++b) {
        LijnParenNaarTekst(st, b, letters[b - 1]);
        st.LijnTabel(b, 1) = num(b);
        st.LijnTabel(b, 2) = QChar(64 + b);
        st.LijnTabel(b, 3) = num(aantal[static_cast<size_t>(b)]);
        st.LijnTabel(b, 6) = num(st.SpellenPerRonde);
        for (int c : {5, 12, 13, 14, 15, 4}) st.LijnTabel(b, c).clear();
    }
    schrijven = true;
    return true;
}

}  // namespace

bool IndelingNaarZitting(Staat& st) {
    IndelingTerugzetten(st);
    TekstTabel oud;
    bool schrijven = false;
    if (!IndelingBerekenen(st, oud, schrijven)) return false;
    return !schrijven || SchrijfIndeling(st, oud);
}

bool IndelingKlaarzetten(Staat& st) {
    IndelingTerugzetten(st);
    const QString spelers = st.SpelersTekst;
    TekstTabel oud;
    bool schrijven = false;
    if (!IndelingBerekenen(st, oud, schrijven)) return false;
    if (schrijven) st.IndelingOpen = {true, oud, spelers};
    return true;
}

bool IndelingVastleggen(Staat& st) {
    if (!st.IndelingOpen.open) return true;
    // A save that fails (said there) keeps the step open with what it holds now.
    const TekstTabel nieuw = st.LijnTabel;
    const TekstTabel oud = st.IndelingOpen.lijnTabel;
    if (!SchrijfIndeling(st, oud)) {
        st.LijnTabel = nieuw;
        return false;
    }
    st.IndelingOpen = {};
    return true;
}

void IndelingTerugzetten(Staat& st) {
    if (!st.IndelingOpen.open) return;
    st.LijnTabel = st.IndelingOpen.lijnTabel;
    st.SpelersTekst = st.IndelingOpen.spelersTekst;
    st.IndelingOpen = {};
}

}  // namespace seatora::modMDB
