#include "modBWSzitting.h"

#include "AccessBestand.h"
#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "Codepagina.h"
#include "Samenopslag.h"
#include "Samenschrijven.h"
#include "BwsBestand.h"
#include "Contractenbestand.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "ZitdataBestand.h"
#include "ZittingSlot.h"
#include "modBWSkeuze.h"
#include "modBWSschemas.h"
#include "modBWSspelers.h"
#include "modBWSspelverd.h"
#include "modCTroutines.h"
#include "modMaakBWS.h"
#include "modZitData.h"

#include <QDir>

#include <algorithm>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>


namespace modBWSzitting {

namespace {

const QString kZitCrLf = QStringLiteral("\r\n");
const QString kZitWerkmap = QStringLiteral(".BWS-import");

QChar ZitLetter(int n) { return QChar(static_cast<char16_t>(64 + n)); }

// The tables the import uses, each read once before anything is written; a table the
// database lacks is empty.
struct ZitTabellen {
    platform::AccessTabel sessie, sectie, playerNumbers, roundData, handRecord;
};

// Only the tables of the chosen steps are read. Nothing, with the reason (naming the file),
// when one of them cannot be read whole: a table read in part would make a session of the
// rows before the damage.
std::optional<ZitTabellen> LeesZitTabellen(const platform::AccessBron& db, const ImportKeuze& k, QString& fout) {
    ZitTabellen z;
    std::vector<std::pair<const char*, platform::AccessTabel*>> nodig{{"PlayerNumbers", &z.playerNumbers},
                                                                     {"RoundData", &z.roundData}};
    if (!k.contractModus) nodig.push_back({"Session", &z.sessie});
    // Section also for a database of the newer program: one without the custom pair columns
    // (the terminal database this program makes) keeps its absent pairs there.
    if (!k.contractModus && k.zitting) nodig.push_back({"Section", &z.sectie});
    if (k.spelverdelingen) nodig.push_back({"HandRecord", &z.handRecord});
    for (const auto& [naam, doel] : nodig) {
        auto t = db.leesTabel(QLatin1String(naam));
        if (t.beschadigd()) {
            fout = t.reden();
            return std::nullopt;
        }
        if (t) *doel = std::move(*t);
    }
    return z;
}

bool ZitSchrijfTekst(const QString& pad, const QString& tekst, QString& fout) {
    return tlm::SchrijfAtomair(pad, tlm::CodeerCp1252(tekst), &fout);
}

// Writes one line's CTspecs file from the import's table, leaving the active session's
// combination-table rows as they were.
bool ZitSchrijfCTspecs(talmoro::Staat& st, const modBWSschemas::BWSschemas& s, int lijn, const QString& pad,
                       QString& fout) {
    auto bewaard = std::move(st.CTspecsTabel);
    modCTroutines::MaakCTspecsTabel(st);
    auto& tabel = st.CTspecsTabel[static_cast<size_t>(lijn)];
    const auto& bron = s.CTspecsTabel[static_cast<size_t>(lijn)];
    for (int r = 0; r <= std::min(tabel.bovenRij(), static_cast<int>(bron.size()) - 1); ++r)
        for (int v = 0; v <= std::min(tabel.bovenKolom(), 15); ++v) tabel(r, v) = bron[static_cast<size_t>(r)][static_cast<size_t>(v)];
    const bool ok = modCTroutines::SchrijfCTspecs(st, lijn, pad, &fout);
    st.CTspecsTabel = std::move(bewaard);
    return ok;
}

// The question before an existing session is overwritten: it names the session and the
// contracts and results that go with it.
QString ZitBestaatVraag(const QString& map, const QString& naam) {
    QStringList verlies;
    if (const QString r = tlm::ContractenRegel(tlm::PadIn(map, QStringLiteral("HandCtr.txt"))); !r.isEmpty()) verlies << r;
    for (const QString& naam : tlm::MapInhoud(map, {QStringLiteral("Perczit*.txt")}, QDir::Files, QDir::Name))
        verlies << u'\'' + naam + QStringLiteral("': de uitslag");
    QString t = kBestaatAl + kZitCrLf + kZitCrLf + QStringLiteral("Zitting '") + naam + u'\'';
    if (verlies.isEmpty()) return t + u'.';
    t += QStringLiteral(", daarbij gaat verloren:");
    for (const QString& r : verlies) t += kZitCrLf + QStringLiteral("   - ") + r;
    return t;
}

// The files of a session the import replaces: its contracts, results and combination tables.
QStringList ZitOudeBestanden(const QString& map) {
    QDir d(map);
    QStringList r;
    for (const QString& naam :
         tlm::MapInhoud(map, {QStringLiteral("HandCtr.txt"), QStringLiteral("Perczit*.txt"), QStringLiteral("CTspecs*.txt")}, QDir::Files))
        r << d.filePath(naam);
    return r;
}

}  // namespace

ZitNaamDatum LeesSessie(const platform::AccessTabel& sessie) {
    ZitNaamDatum z;
    for (size_t r = 0; r < sessie.rijen.size(); ++r) {
        z.naam = modBWSkeuze::BWSzitNaam(sessie.waarde(r, QStringLiteral("Name")));
        z.datum = sessie.waarde(r, QStringLiteral("Date"));
        z.gevonden = true;
    }
    return z;
}

bool LeesBWSzitData(const platform::AccessTabel& sectie, const platform::AccessTabel& sessie, bool customParen,
                    modBWSschemas::BWSschemas& s, ZitNaamDatum& zit) {
    if (!customParen) {
        if (sectie.rijen.empty()) return false;
        for (size_t r = 0; r < sectie.rijen.size(); ++r) {
            const int n = tlm::GeheelDeel(tlm::Val(sectie.waarde(r, QStringLiteral("id"))));
            const int afwezig = tlm::GeheelDeel(tlm::Val(sectie.waarde(r, QStringLiteral("missingpair"))));
            // A section beyond the movement's lines has no line to carry its absent pair.
            if (n < 1 || static_cast<size_t>(n) >= s.BWSlijnTabel.size() || s.CTlijnLetters.contains(ZitLetter(n))) continue;
            if (afwezig > 0) s.BWSlijnTabel[static_cast<size_t>(n)][6] = afwezig;
        }
    }
    zit = LeesSessie(sessie);
    return zit.gevonden;
}

namespace {

// The highest number a pair of line `lijn` has at a combination table (0 when none): that pair
// belongs to its own line (its result is counted there), so the line's pair count covers it.
int HoogsteCombiPaar(const modBWSschemas::BWSschemas& s, int lijn) {
    int hoogste = 0;
    if (!s.heeftCombitafel()) return hoogste;
    const QString letter(ZitLetter(lijn));
    for (int c = 1; c < s.CombiTafelLijnen.size() && static_cast<size_t>(c) < s.CTspecsTabel.size(); ++c) {
        if (s.CombiTafelLijnen[c].isEmpty()) continue;
        for (const auto& rij : s.CTspecsTabel[static_cast<size_t>(c)]) {
            if (rij[3] == letter) hoogste = std::max(hoogste, tlm::GeheelDeel(tlm::Val(rij[5])));
            if (rij[4] == letter) hoogste = std::max(hoogste, tlm::GeheelDeel(tlm::Val(rij[6])));
        }
    }
    return hoogste;
}

}  // namespace

talmoro::TekstTabel BouwLijnTabel(const modBWSschemas::BWSschemas& s) {
    const int L = std::max(static_cast<int>(s.BWSlijnTabel.size()) - 1, 0);
    talmoro::TekstTabel t(L, 15);
    for (int i = 1; i <= L; ++i) {
        const auto& b = s.BWSlijnTabel[static_cast<size_t>(i)];
        const bool combi = s.heeftCombitafel() && i < s.CombiTafelLijnen.size() && !s.CombiTafelLijnen[i].isEmpty();
        t(i, 1) = QString::number(i);
        t(i, 2) = ZitLetter(i);
        t(i, 3) = QString::number(b[3]);
        t(i, 9) = QStringLiteral("1");
        t(i, 12) = QString::number(i);
        t(i, 13) = QString::number(b[2]);
        t(i, 14) = QString::number(b[1]);
        if (combi) {
            const auto& rij1 = s.CTspecsTabel[static_cast<size_t>(i)][1];
            t(i, 4) = rij1[10];
            t(i, 5) = t(i, 7) = QStringLiteral("1");
            t(i, 6) = QString::number(tlm::GeheelDeel(tlm::Val(rij1[10]) - tlm::Val(rij1[9])) + 1);
        } else {
            // A pair that plays at a combination table all evening has no place in its line's
            // movement but is a pair of that line: the pairs file holds it (A07 beside a line of
            // 6), and the session's reader places only pairs within the line's count.
            t(i, 3) = QString::number(std::max(b[3], HoogsteCombiPaar(s, i)));
            t(i, 4) = QString::number(b[1] * b[4]);
            t(i, 5) = QString::number(b[5]);
            t(i, 6) = QString::number(b[4]);
            t(i, 15) = QString::number(b[6]);
        }
    }
    return t;
}

std::optional<QString> ImportZittingMap(const talmoro::Staat& st, const QString& bwsZitNaam) {
    if (st.CompetitieModus == 1)
        return modZitData::CompZittingMap(st, st.ActieveCompetitie, st.ActCompRonde, st.ActCompZitting);
    return modZitData::ZittingMap(st, QStringLiteral("BWS-") + bwsZitNaam);
}

ImportUitkomst HaalBWSzittingOp(talmoro::Staat& st, const QString& bwsBestand, const ImportKeuze& k) {
    ImportUitkomst u;
    auto& m = st.meldingen();
    QString fout;
    bool inGebruik = false;
    const auto db = platform::OpenBwsBestand(bwsBestand, &fout, &inGebruik);
    if (!db) {
        // A database the terminal software writes now: said so, to be tried again.
        m.waarschuwing(inGebruik ? kVerbindFout + kZitCrLf + kZitCrLf + fout : kVerbindFout);
        return u;
    }
    const auto tabellen = LeesZitTabellen(*db, k, fout);
    if (!tabellen) {
        m.waarschuwing(fout + kZitCrLf + kZitCrLf + QStringLiteral("Er is niets opgehaald."));
        return u;
    }

    // 1, 2: the session folder, and leave to the user whether an existing one goes.
    QString map;
    bool bestond = false;
    if (!k.contractModus) {
        const ZitNaamDatum zit = LeesSessie(tabellen->sessie);
        if (!zit.gevonden) {
            m.waarschuwing(kGeenLijnen);
            return u;
        }
        u.naam = zit.naam;
        const auto gevonden = ImportZittingMap(st, zit.naam);
        if (!gevonden) {
            m.waarschuwing(QStringLiteral("De zittingnaam '") + zit.naam + QStringLiteral("' kan geen mapnaam zijn."));
            return u;
        }
        map = tlm::ZoekPad(*gevonden);
        bestond = tlm::BestaatMap(map);
        // A session another program works on is not overwritten under it; one with contracts
        // or a result is named with them in the question.
        const QString naam = st.CompetitieModus == 1
                                 ? st.ActieveCompetitie + QStringLiteral(" Ro-%1 Zit-%2").arg(st.ActCompRonde).arg(st.ActCompZitting)
                                 : QFileInfo(map).fileName();
        if (const auto houder = bestond ? tlm::ZittingHouderVan(map) : std::nullopt) {
            m.waarschuwing(QStringLiteral("De zitting '") + naam + QStringLiteral("' is in gebruik bij ") +
                           tlm::HouderTekst(*houder) +
                           QStringLiteral(" en kan nu niet worden overschreven.\r\nSluit de zitting daar eerst en haal "
                                          "de zitting dan opnieuw op."));
            return u;
        }
        if (bestond && !m.vraagVerwijderen(ZitBestaatVraag(map, naam), QString(), tlm::MeldingSoort::Waarschuwing,
                                           tlm::VerliesKnoppen::OKAnnuleren))
            return u;
    }

    // 3, 4: the combination tables.
    modBWSschemas::BWSschemas s;
    const auto& pn = tabellen->playerNumbers;
    const auto& rd = tabellen->roundData;
    if (!modBWSschemas::BepaalCombitafelLijnen(pn, rd, s)) {
        m.waarschuwing(s.fout);
        return u;
    }
    if (s.heeftCombitafel() && !s.SpelersZonderNBBnr.isEmpty()) {
        m.waarschuwing(QStringLiteral("De volgende spelers hebben geen NBBnr, dat moet u eerst in orde maken!") + kZitCrLf +
                       kZitCrLf + s.SpelersZonderNBBnr);
        return u;
    }

    // Contract mode: only the deals, straight into the active session's deal folder.
    if (k.contractModus) {
        if (k.spelverdelingen) {
            const QString spelverd = modBWSspelverd::ActieveSpelverdMap(st);
            if (spelverd.isEmpty()) {
                m.waarschuwing(QStringLiteral("Er is geen actieve zitting voor de spelverdelingen."));
                return u;
            }
            const auto w = modBWSspelverd::SchrijfSpelverdelingen(st, tabellen->handRecord, spelverd, bwsBestand);
            if (!w.fout.isEmpty()) {
                m.waarschuwing(w.fout);
                return u;
            }
            u.spelverdGedaan = w.opgehaald;
        }
        u.klaar = true;
        m.informatie(kKlaar);
        return u;
    }

    // Everything is built in a folder of its own first, beside the session's place and under a
    // name the next start clears; a refusal or failure removes it and leaves the old session
    // alone, and a power cut leaves no session folder holding part of the import.
    QString werk;
    {
        const QFileInfo plek(map);
        QByteArray sjabloon = platform::TijdelijkSjabloon(plek.absolutePath(), plek.fileName());
        if (!tlm::MaakMap(plek.absolutePath(), &fout) || !platform::MaakNieuweMap(sjabloon, &fout)) {
            m.waarschuwing(fout + kZitCrLf + kZitCrLf + QStringLiteral("Er is niets opgehaald."));
            return u;
        }
        werk = QFile::decodeName(sjabloon);
    }
    // What an earlier version's import left in the session goes before the new files go in.
    if (bestond && tlm::BestaatIets(QDir(map).filePath(kZitWerkmap)) && !tlm::VerwijderMapMetInhoud(QDir(map).filePath(kZitWerkmap), &fout)) {
        static_cast<void>(tlm::VerwijderMapMetInhoud(werk));
        m.waarschuwing(fout + kZitCrLf + kZitCrLf + QStringLiteral("Er is niets opgehaald."));
        return u;
    }
    // The work folder goes; what cannot be removed is named with the failure.
    const auto opruimen = [&]() -> QString {
        QString weg;
        if (!tlm::VerwijderMapMetInhoud(werk, &weg)) return kZitCrLf + weg;
        return QString();
    };
    const auto faal = [&](const QString& tekst) {
        const QString rest = opruimen();
        m.waarschuwing(tekst + rest + kZitCrLf + kZitCrLf +
                       (bestond ? QStringLiteral("De bestaande zitting is niet veranderd.")
                                : QStringLiteral("Er is geen zitting gemaakt.")));
        return u;
    };
    const auto schrijfFout = [&](const QString& naam) {
        return faal(QStringLiteral("Het bestand '") + naam + QStringLiteral("' kan niet worden geschreven: ") + fout);
    };
    const auto in = [&](const QString& naam) { return QDir(werk).filePath(naam); };
    // The members of the default import group, loaded once for the schemas and the pairs.
    std::vector<modBWSspelers::ImportLid> leden;
    if (k.zitting || k.namen) modBWSspelers::DefaultTLMgroep_naarDim(st, leden);

    // 5: the session data, the combination tables and the schemas. The pairs take their
    // numbers from the movement, so it is read for them too. The pair numbers are read where
    // the database keeps them: a database chosen as one of the newer program's but without its
    // custom pair columns (this program's own terminal database, carried to another
    // computer) has them in NSPair and EWPair.
    const bool customParen = k.customParen && rd.kolom(QStringLiteral("Custom_NSPair")) >= 0 &&
                             rd.kolom(QStringLiteral("Custom_EWPair")) >= 0;
    const QString bwsToon = QDir::toNativeSeparators(bwsBestand);
    if (k.zitting || k.namen) {
        for (const char* kolom : {"Section", "Table", "Round", "NSPair", "EWPair"})
            if (rd.kolom(QLatin1String(kolom)) < 0)
                return faal(QStringLiteral("Het BWS-bestand '") + bwsToon + QStringLiteral("' heeft in de tabel RoundData geen kolom ") +
                            QLatin1String(kolom) + QStringLiteral(": de zitting kan er niet uit worden gelezen."));
        if (!modBWSschemas::LeesBWSschemas(rd, customParen, s)) return faal(s.fout);
        // A movement without a pair in any line makes no session (it would open without pairs).
        bool paren = false;
        for (size_t n = 1; n < s.BWSlijnTabel.size(); ++n) paren = paren || s.BWSlijnTabel[n][3] > 0;
        if (!paren)
            return faal(QStringLiteral("In het BWS-bestand '") + bwsToon +
                        QStringLiteral("' staan geen paren: de tabel RoundData geeft geen enkele lijn een paar."));
    }
    if (k.zitting) {
        ZitNaamDatum zit;
        if (!LeesBWSzitData(tabellen->sectie, tabellen->sessie, customParen, s, zit)) return faal(kGeenLijnen);
        const talmoro::TekstTabel lijnen = BouwLijnTabel(s);
        const QString naam = QStringLiteral("BWS-") + zit.naam;
        // Only a line table the session's reader takes back (SchrijfLijnTabel checks it first).
        if (!tlm::SchrijfLijnTabel(in(QStringLiteral("Zitdata.txt")), naam, modBWSkeuze::BWSDatum(zit.datum), lijnen, &fout))
            return schrijfFout(QStringLiteral("Zitdata.txt"));
        if (s.heeftCombitafel())
            for (int i = 1; i <= 26; ++i) {
                if (s.CombiTafelLijnen[i].isEmpty()) continue;
                const QString ct = QStringLiteral("CTspecs-") + ZitLetter(i) + QStringLiteral(".txt");
                if (!ZitSchrijfCTspecs(st, s, i, in(ct), fout)) return schrijfFout(ct);
            }
        if (!ZitSchrijfTekst(in(QStringLiteral("Schemas.txt")), s.BWSschemaTekst + kZitCrLf, fout))
            return schrijfFout(QStringLiteral("Schemas.txt"));
        u.zittingGedaan = true;
    }

    // 6: the database's path.
    if (!ZitSchrijfTekst(in(QStringLiteral("BWSpad.txt")), bwsBestand + kZitCrLf, fout))
        return schrijfFout(QStringLiteral("BWSpad.txt"));

    // 7: the pairs.
    if (k.namen) {
        // The terminal database this program makes names a member by his member key and his
        // shortened name, not by a federation number: a player whose number is a member key and
        // whose name is that member's as the terminals got it is that member again (his key in
        // the pairs file), as a guest who had no number comes back by his name.
        std::vector<modBWSspelers::ImportLid> metEigen = leden;
        for (size_t r = 0; r < pn.rijen.size(); ++r) {
            const QString nummer = pn.waarde(r, QStringLiteral("Number")).trimmed();
            bool getal = false;
            const int sleutel = nummer.toInt(&getal);
            if (!getal || sleutel <= 0 || nummer != QString::number(sleutel)) continue;
            if (std::any_of(metEigen.begin(), metEigen.end(), [&](const auto& l) { return l.nbbNr == nummer; })) continue;
            const QString naam = st.SpelerNamen[sleutel];
            if (naam.isEmpty() || talmoro::modMaakBWS::Verkort(naam) != tlm::GewoneBlanco(pn.waarde(r, QStringLiteral("Name"))))
                continue;
            metEigen.push_back({nummer, QString(), naam, QString(), QString(), QString(), QString(), nummer});
        }
        const auto p =
            modBWSspelers::LeesBWSspelers(pn, s.CTlijnLetters, s.Ronde1Paren, metEigen, modBWSspelers::CombiParen(s),
                                          QDir::toNativeSeparators(bwsBestand));
        if (!p.gelezen) m.waarschuwing(modBWSspelers::kGeenNamen);
        tlm::ZegAanpassingen(m, p.aangepast);
        if (!p.rapport.isEmpty()) m.waarschuwing(modBWSspelers::RapportMelding(p.rapport));
        // Only a pairs file its readers take back, each line ended by CR LF as before.
        // Names read, every line of the movement has its pairs in the file: a session whose
        // line holds no pair would not open.
        if (p.gelezen) {
            const QStringList items = tlm::PaarItems(p.SpelersTekst);
            QStringList zonder;
            for (size_t n = 1; n < s.BWSlijnTabel.size(); ++n) {
                const QChar letter = ZitLetter(static_cast<int>(n));
                if (s.BWSlijnTabel[n][3] <= 0 || s.CTlijnLetters.contains(letter)) continue;
                const bool heeft = std::any_of(items.begin(), items.end(), [&](const QString& i) {
                    const qsizetype blanco = i.indexOf(u' ');
                    return i.startsWith(letter) && blanco > 0 && !tlm::IsGeenPaar(QStringView(i).mid(blanco + 1));
                });
                if (!heeft) zonder << QString(letter);
            }
            if (!zonder.isEmpty())
                return faal(QStringLiteral("In het BWS-bestand '") + bwsToon + QStringLiteral("' zitten aan de tafels van ") +
                            (zonder.size() == 1 ? QStringLiteral("lijn ") : QStringLiteral("de lijnen ")) +
                            zonder.join(QStringLiteral(", ")) +
                            QStringLiteral(" geen spelers (tabel PlayerNumbers): de zitting zou zonder paren openen."));
        }
        if (!tlm::SchrijfParenBestand(in(QStringLiteral("Spelers.txt")), tlm::SplitsRegels(p.SpelersTekst), &fout))
            return schrijfFout(QStringLiteral("Spelers.txt"));
        if (!ZitSchrijfTekst(in(QStringLiteral("SpelersNBBnr.txt")), p.SpelersNBBnrTekst + kZitCrLf, fout))
            return schrijfFout(QStringLiteral("SpelersNBBnr.txt"));
        u.namenGedaan = true;
    }

    // 8: the deals.
    if (k.spelverdelingen) {
        const auto w = modBWSspelverd::SchrijfSpelverdelingen(st, tabellen->handRecord, in(QStringLiteral("SpelVerd")), bwsBestand);
        if (!w.fout.isEmpty()) return faal(w.fout);
        u.spelverdGedaan = w.opgehaald;
    }

    // Everything is there: the old contracts, results and combination tables go and the new
    // files take their places, as one save: a power cut at any moment leaves the old session or
    // the new one, never the new line table beside the old results.
    // A start elsewhere that took the work folder for one a killed import left (the import
    // held up for long) may have removed it: then there is nothing to put in place.
    if (!tlm::BestaatMapOpSchijf(werk))
        return faal(QStringLiteral("De map '") + QDir::toNativeSeparators(werk) +
                    QStringLiteral("' waarin de zitting werd opgebouwd, is weggehaald door een ander programma."));
    tlm::Samenopslag opslag;
    opslag.nieuweMap = map;   // made whole when it is not there; its deal folder made when missing
    QStringList doelen;
    for (QDirIterator it(werk, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString bron = it.next();
        const QString doel = QDir(map).filePath(QDir(werk).relativeFilePath(bron));
        opslag.verplaatsen.push_back({bron, doel});
        doelen << QDir::cleanPath(doel).toLower();
    }
    if (bestond)
        for (const QString& oud : ZitOudeBestanden(map))
            if (!doelen.contains(QDir::cleanPath(oud).toLower())) opslag.verwijderen << oud;
    if (!tlm::SlaSamenOp(tlm::Opslag::TalmoroBwsZitting, opslag, &fout)) return faal(fout);
    // The work folder is empty now; one that stays is hidden and goes before the next import.
    (void)tlm::VerwijderMapMetInhoud(werk);
    u.map = map;
    u.klaar = true;

    // 9, 10
    if (st.BWSimportZitting == 1)
        m.waarschuwing(QStringLiteral("De gegevens uit de Bridgemates zijn opgehaald.") + kZitCrLf +
                       QStringLiteral("Klik op 'Terug'.") + kZitCrLf + kZitCrLf +
                       QStringLiteral("De Contracten van de Bridgemate-zitting haal je op bij '6. Contracten ingave/wijzigen'."));
    m.informatie(kKlaar);
    return u;
}

}  // namespace modBWSzitting
