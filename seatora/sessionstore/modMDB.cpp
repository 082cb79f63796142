#include "modMDB.h"
#include "modSchemas.h"

#include "Bestanden.h"
#include "Contractenbestand.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "ZitdataBestand.h"
#include "ZittingSlot.h"
#include "Ledenbestand.h"
#include "Spelersbestand.h"
#include "modAlgemeen.h"
#include "modBord.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <QDir>

namespace seatora::modMDB {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString Naam(const QString& s) { return tlm::IsEnkeleNaam(s) ? s : QString(); }

QString RondeMap(const Staat& st) {
    if (Naam(st.ActueleCompetitie).isEmpty() || st.CompetitiesMap.isEmpty()) return QString();
    return tlm::PadIn(tlm::PadIn(st.CompetitiesMap, st.ActueleCompetitie),
                      QStringLiteral("Ronde-") + QString::number(st.ActueleRonde));
}

bool PerRonde(const Staat& st) { return st.IsCompetitie == 1 && st.RondeIndeling == u"1"; }

int Geheel(const QString& s) { return tlm::RondGeheel(tlm::Val(s)); }

// Reads the info file: name, date and line table. 0 ok, 1 failure, 2 missing.
int LeesInfo(Staat& st) {
    const QString pad = ZitdataPad(st);
    if (pad.isEmpty() || !tlm::BestaatBestand(pad)) return 2;
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (!inhoud) return 1;
    tlm::LijnTabelGelezen g = tlm::LeesLijnTabel(*inhoud);
    if (g.naam) st.ZittingNaam = *g.naam;
    if (g.datum) st.ZittingDatum = *g.datum;
    if (g.tabelGemaakt) st.LijnTabel = std::move(g.tabel);
    return g.ok ? 0 : 1;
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
    st.FoutVlag = LeesInfo(st);
    if (st.FoutVlag == 2)
        st.meldingen().waarschuwing(QStringLiteral("Geen bestand met zittinggegevens aanwezig.") + kCrLf);
    else if (st.FoutVlag == 1)
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het inlezen van de zittinggegevens.") + kCrLf);
}

void LeesZittingInfo(Staat& st) {
    st.FoutVlag = LeesInfo(st);
    const int vlag = st.FoutVlag;
    ToonLijnInfo(st);
    st.FoutVlag = vlag;
}

bool MagZittingSchrijven(Staat& st) {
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
    if (SchrijfZitdata(st)) return true;
    st.LijnTabel = oud;
    return false;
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
    const auto leden = tlm::LeesLedenVelden(st.SpelersMap);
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
    st.LedenTabel.maak(M, F);
    int rij = 0;
    for (const QStringList& v : *leden) {
        if (v.size() < F) {
            st.meldingen().waarschuwing(bestaatNiet);
            st.FoutVlag = 1;
            return;
        }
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
                buiten << QStringLiteral("  ") + (st.LedenTabel.waarde(r, 4) + u' ' + st.LedenTabel.waarde(r, 5) + u' ' + achternaam).simplified() +
                              QStringLiteral(" (lidnummer ") + st.LedenTabel.waarde(r, 2).trimmed() + QStringLiteral(", ") + entry.trimmed() + u')';
                continue;
            }
            const QString voornaam = st.LedenTabel.waarde(r, 4), tusv = st.LedenTabel.waarde(r, 5);
            const QString kort = tusv.isEmpty() ? QString() : modSchemas::TussenvoegselInkorten(tusv);
            QString volle;
            if (!kort.isEmpty()) {
                st.NaamPerSpeler[static_cast<size_t>(sleutel)] = kort + u' ' + achternaam;
                volle = voornaam + u' ' + tusv + u' ' + achternaam;
            } else {
                st.NaamPerSpeler[static_cast<size_t>(sleutel)] = achternaam;
                volle = voornaam + u' ' + achternaam;
            }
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
    std::sort(st.lstHulp.begin(), st.lstHulp.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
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

QString OngeldigePaarregel(const QStringList& bron, bool individueel) {
    // A pair line: the line letter, the pair number in two digits, a blank and the two
    // players, "-" between them ("A01 100001 - 100002"; a recovered session names them until
    // they are linked to member keys); an individual session's line holds one player. A
    // comment after "#" is no part of it, and an empty line is no line.
    static const QRegularExpression paar(QStringLiteral("^[A-Z](\\d\\d) +[^-\\s][^-]*-\\s*\\S.*$"));
    static const QRegularExpression indiv(QStringLiteral("^[A-Z](\\d\\d) +\\S.*$"));
    for (int i = 0; i < bron.size(); ++i) {
        QString t = bron[i];
        if (const qsizetype hekje = t.indexOf(u'#'); hekje >= 0) t.truncate(hekje);
        t = t.trimmed();
        if (t.isEmpty()) continue;
        const QRegularExpressionMatch m = (individueel ? indiv : paar).match(t);
        if (!m.hasMatch() || m.captured(1).toInt() < 1)
            return QStringLiteral("Regel %1 is geen paarregel: '%2'").arg(i + 1).arg(bron[i].trimmed());
    }
    return QString();
}

bool ParenNaarBord(Staat& st, const QStringList& bron, bool individueelToegestaan, const QString& bronNaam) {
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
    // The suite's reading of pair lines: a comment after "#" is no part of a pair line.
    const QStringList regels = tlm::PaarItems(bron.join(QStringLiteral("\r\n")));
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
        if (individueel) {
            st.BordTabel(rij, 3) = rest;
        } else {
            const int streep = rest.indexOf(u'-');
            st.BordTabel(rij, 3) = (streep < 0 ? rest : rest.left(streep)).trimmed();
            st.BordTabel(rij, 4) = QStringLiteral("+");
            st.BordTabel(rij, 5) = streep < 0 ? QString() : rest.mid(streep + 1).trimmed();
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
    const auto regels = tlm::LeesRegels(HuidigeSpelersPad(st));
    if (!regels) {
        st.meldingen().waarschuwing(kCrLf + QStringLiteral("Fout bij het lezen van de Zittingparen") + kCrLf);
        st.FoutVlag = 1;
        return;
    }
    ParenNaarBord(st, *regels, true, QStringLiteral("'") + HuidigeSpelersPad(st) + u'\'');
}

void LeesSpelersTxt(Staat& st) {
    st.FoutVlag = 0;
    const QString keuze = st.GekozenRondeZitting.mid(10).trimmed();
    QString pad;
    const int streep = keuze.indexOf(QStringLiteral(" - "));
    if (streep >= 0) {
        const QString comp = keuze.left(streep), ronde = keuze.mid(streep + 3);
        if (tlm::IsEnkeleNaam(comp) && tlm::IsEnkeleNaam(ronde))
            pad = tlm::PadIn(tlm::PadIn(tlm::PadIn(st.CompetitiesMap, comp), ronde), st.RondeSpelersNaam);
    } else if (tlm::IsEnkeleNaam(keuze)) {
        pad = tlm::PadIn(tlm::PadIn(st.ZittingenMap, keuze), QStringLiteral("spelers.txt"));
    }
    const auto regels = pad.isEmpty() ? std::nullopt : tlm::LeesRegels(pad);
    if (!regels) {
        st.meldingen().waarschuwing(QStringLiteral("Het parenbestand van ") + keuze +
                                    QStringLiteral(" kan niet gelezen worden."));
        st.FoutVlag = 1;
        return;
    }
    ParenNaarBord(st, *regels, true, QStringLiteral("'") + pad + u'\'');
}

void LeesRondeSpelers(Staat& st) {
    if (st.IsCompetitie != 1) return;
    st.RondeSpelersPerLijn = QStringList();
    for (int i = 0; i <= st.LijnTabel.rijen(); ++i) st.RondeSpelersPerLijn << QString();
    const QString ronde = RondeMap(st);
    const auto inhoud = ronde.isEmpty() ? std::nullopt : tlm::LeesTekstBestand(tlm::PadIn(ronde, st.RondeSpelersNaam));
    if (!inhoud) return;
    for (const QString& t : tlm::PaarItems(*inhoud)) {
        const int lijn = t[0].unicode() - 64;
        const QString deel = t.mid(t.indexOf(u' ')).trimmed();
        if (deel.startsWith(u'0')) continue;
        // Whole keys are compared, so a key ending in 230 keeps its colour.
        const QStringList keys = deel.split(u'-');
        bool ontbreekt = false;
        for (const QString& k : keys)
            if (k.trimmed() == u"230") ontbreekt = true;
        if (ontbreekt) continue;
        if (lijn < 1 || lijn >= st.RondeSpelersPerLijn.size()) continue;
        st.RondeSpelersPerLijn[lijn] += u'-' + deel.left(6) + u'-' + deel.right(6) + u'-';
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
        const auto sleutel = [&](const QString& cel) -> long long {
            if (cel.startsWith(QStringLiteral("lbl")))
                return modAlgemeen::HaalIdUitTekst(modAlgemeen::HaalLabelTekst(st, cel));
            if (cel == st.NaamOntbreekt) return st.OntbrekendId;
            return 0;
        };
        const long long k1 = sleutel(st.BordTabel(r, 3));
        const long long k2 = st.IsIndividueel == 1 ? 0 : sleutel(st.BordTabel(r, 5));
        QString regel = QString(letter) + tlm::MetNullen(paar, 2) + u' ' + QString::number(k1);
        if (st.IsCompetitie == 1 || st.IsIndividueel != 1) regel += QStringLiteral(" - ") + QString::number(k2);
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

bool SchrijfSpelers(Staat& st) {
    if (!MagZittingSchrijven(st)) return false;
    st.FoutVlag = 0;
    const QString pad = SpelersPad(st);
    // The club's comment lines stay where they stood.
    QByteArray oud;
    if (QFile f(pad); !pad.isEmpty() && f.open(QIODevice::ReadOnly)) oud = f.readAll();
    QString fout;
    if (pad.isEmpty() ||
        !tlm::SchrijfAtomair(pad, tlm::MetCommentaarRegels(oud, tlm::NaarCp1252(st.SpelersTekst + kCrLf)), &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij opslaan in Spelerbestand."));
        st.FoutVlag = 1;
        return false;
    }
    return true;
}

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

bool IndelingNaarZitting(Staat& st) {
    const QString letters = BordLetters(st);
    const int n = static_cast<int>(letters.size());
    modBord::FoutControle(st);
    if (st.FoutGezien == 1) {
        st.meldingen().waarschuwing(QStringLiteral("De rode vakjes markeren de plaats waar een speler ontbreekt.") +
                                    kCrLf + QStringLiteral("U moet dit eerst oplossen voordat u verder kunt."));
        st.FoutVlag = 1;
        return false;
    }
    // The b-th line found on the board is line b of both files, so rules, counts and pair
    // lines all go by the line's own letter on the board.
    for (int b = 1; b <= n; ++b) {
        ControleerLijn(st, letters[b - 1]);
        if (st.FoutVlag == 1) return false;
    }
    if (st.GeenVraag == 0 &&
        !st.meldingen().vraagOKAnnuleren(QStringLiteral("Zittingindeling OK?") + kCrLf + kCrLf))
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
        if (st.WijzigenToegestaan == 0 && n > st.LijnTabel.rijen()) {
            st.meldingen().waarschuwing(QStringLiteral("Het bord heeft meer lijnen dan de zitting (") +
                                        num(st.LijnTabel.rijen()) +
                                        QStringLiteral("); er mogen geen lijnen meer bij komen."));
            st.FoutVlag = 1;
            return false;
        }
        st.SpelersTekst.clear();
        const bool multi = st.MultiUit != 1 &&
                           SchemaKop(st, Geheel(st.LijnTabel.waarde(1, 12))).toUpper().contains(QStringLiteral("MULTI"));
        TekstTabel oud = st.LijnTabel;
        for (int b = 1; b <= n; ++b) {
            LijnParenNaarTekst(st, b, letters[b - 1]);
            if (st.WijzigenToegestaan == 0) {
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
        if (!SchrijfZitdata(st)) return false;
        if (!SchrijfSpelers(st)) return false;
        return true;
    }

    if (st.IsIndividueel == 1) return true;  // a whole round of individuals writes nothing
    st.SpelersTekst.clear();
    TekstTabel oud = st.LijnTabel;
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
    if (!SchrijfZitdata(st)) return false;
    if (!SchrijfSpelers(st)) return false;
    return true;
}

}  // namespace seatora::modMDB
