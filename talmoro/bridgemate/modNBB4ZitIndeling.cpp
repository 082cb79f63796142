/*
 * Turns the active session into an XML seating file that NBB-4 can import. MaakNbbcrBestand
 * refuses unsuitable sessions, reads the pairs file and, if needed, the member table, and hands
 * the pairs to BouwNbbcr. That builds the whole text in memory, section by section, with
 * MovementId translating each line's movement into the federation's name for it. An error there
 * comes back as a message without text, so a file is written only from a complete result. From the
 * reading of the pairs on, LeesStatus tells the outcome: 0 at the start, 1 after a failure.
 */
#include "modNBB4ZitIndeling.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modAlgemeen_Spelers.h"
#include "modHoofdvenster.h"

#include <QDir>
#include <QRegularExpression>

#include <tuple>

namespace modNBB4ZitIndeling {

namespace {

const QString kNbbcrCrLf = QStringLiteral("\r\n");
const QString kNbbcrMap = QStringLiteral("NBB4-ZittingIndelingen");

// The content goes in unescaped, so text that may hold special characters must pass through
// XmlTekst first. Both places are filled in one call of arg, which leaves a "%1" inside the
// content alone.
QString NbbcrElement(const char* naam, const QString& inhoud) {
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(naam), inhoud);
}

struct NbbcrKop {
    int paren = 0, rondes = 0, tafels = 0, groepen = 0;
    QString naam;
};

// The header has fixed columns: two characters each at positions 9, 12, 15 and 18, counted from 0,
// for pairs, rounds, tables and groups. The name is everything after the first "##", trimmed;
// without "##" it is empty, and the movement will then not be found.
NbbcrKop LeesKop(const QString& kop) {
    NbbcrKop k;
    k.paren = tlm::GeheelDeel(tlm::Val(kop.mid(9, 2)));
    k.rondes = tlm::GeheelDeel(tlm::Val(kop.mid(12, 2)));
    k.tafels = tlm::GeheelDeel(tlm::Val(kop.mid(15, 2)));
    k.groepen = tlm::GeheelDeel(tlm::Val(kop.mid(18, 2)));
    const qsizetype h = kop.indexOf(QStringLiteral("##"));
    k.naam = h < 0 ? QString() : kop.mid(h + 2).trimmed();
    return k;
}

// The federation member number of a player key; empty when unknown.
QString NbbcrNummer(const talmoro::Staat& st, const QString& sleutel) {
    // A guest's name does not convert to a number and so gives an empty result, just like a member
    // whose number is not filled in. BouwNbbcr treats both alike.
    bool ok = false;
    const int k = sleutel.toInt(&ok);
    return ok ? st.SpelerKenmerken(k, 5).trimmed() : QString();
}

// A player of a pair as the scorer knows him: his name by his key (with the key), or the name
// the pairs file gives a guest in place of a key.
QString NbbcrSpelerNaam(const talmoro::Staat& st, const QString& sleutel) {
    bool ok = false;
    const int k = sleutel.toInt(&ok);
    if (!ok) return sleutel;
    const QString naam = st.SpelerNamen[k].trimmed();
    return naam.isEmpty() ? QStringLiteral("speler ") + sleutel : naam + QStringLiteral(" (") + sleutel + u')';
}

// The number is the only thing that identifies the player; the name fields go out with fixed or
// empty content. An empty place is passed with number "0".
QStringList NbbcrSpeler(const char* wie, const QString& nummer, int sectie, int paar) {
    return {QStringLiteral("<%1>").arg(QLatin1String(wie)),
            NbbcrElement("LeagueId", XmlTekst(nummer)),
            NbbcrElement("SectionNumber", QString::number(sectie)),
            NbbcrElement("PairNumber", QString::number(paar)),
            NbbcrElement("FullName", QStringLiteral("xxx")),
            NbbcrElement("NBBClubranking", QStringLiteral("0")),
            NbbcrElement("IsNew", QStringLiteral("false")),
            QStringLiteral("<FirstName />"),
            QStringLiteral("<Initials />"),
            QStringLiteral("<Prefix />"),
            QStringLiteral("<LastName />"),
            QStringLiteral("</%1>").arg(QLatin1String(wie))};
}

}  // namespace

// Each entry reads "key,group,kind,description", and MovementId splits it at the commas again, so
// no field may contain one. Indexes that are not filled, such as 0, 9, 10 and 17, stay empty and
// are skipped there. The highest index set is 62+8 = 70, so kBovenSchemaNaam may not be lower.
QStringList VulSchemaNamen() {
    QStringList t(kBovenSchemaNaam + 1);
    const auto zet = [&](int i, const QString& a, const QString& b, const QString& c, const QString& d) {
        t[i] = QStringList{a, b, c, d}.join(u',');
    };
    for (int r : {6, 7}) {
        zet(r - 5, QStringLiteral("Multiplex_93-%1r").arg(r), "Multiplex", "Multiplex 1993", "mpx NBB '93");
        zet(r - 3, QStringLiteral("Multiplex_88-%1r").arg(r), "Multiplex", "Multiplex 1988", "mpx NBB '88");
    }
    for (int i = 0; i < 4; ++i) zet(5 + i, QStringLiteral("Howell_%1").arg(4 + 2 * i), "Howell", "Enkel", QStringLiteral("Howell %1").arg(4 + 2 * i));
    for (int i = 0; i < 6; ++i)
        zet(11 + i, QStringLiteral("OnvMitchell-%1p").arg(14 + 2 * i), "Mitchell", "Onvolledig",
            QStringLiteral("Onvolledig Mitchell %1+%1").arg(7 + i));
    zet(18, "Scheveningen_6", "Scheveningen", "Scheveningen", "Scheveningen 6");
    zet(19, "Scheveningen_12", "Scheveningen", "Scheveningen", "Scheveningen 12");
    // The nine sizes for a number of rounds share one key; only the description tells them apart.
    // The number of pairs is padded to two digits ("Team_08p_6r") because MovementId reads it from
    // positions 5 and 6.
    for (int i = 0; i < 9; ++i)
        for (int r : {6, 7})
            zet((r == 6 ? 21 : 31) + i, QStringLiteral("MultiTeam_%1r").arg(r), "Import", "Import",
                QStringLiteral("Team_%1p_%2r").arg(8 + 2 * i, 2, 10, QLatin1Char('0')).arg(r));
    for (int i = 0; i < 5; ++i)
        zet(41 + i, QStringLiteral("HervDoorw_%1p").arg(12 + 2 * i), "Import", "HervDoorw", QStringLiteral("HervDoorw-%1p").arg(12 + 2 * i));
    // Again one key for all sizes: in "HAH-6r-12p" MovementId finds the number of pairs at
    // positions 7 and 8.
    for (int i = 0; i < 7; ++i) zet(51 + i, "MultiHAH-6r", "HAH", "6-ronden gedraaid", QStringLiteral("HAH-6r-%1p").arg(12 + 2 * i));
    zet(60, "Kofferbridge_24p_max28sp", "Import", "Kofferbridge", "Kofferbridge 24p_max28sp");
    zet(61, "Corona-8pa", "Scheveningen", "Aarzelend", "Corona 1 lijn");
    const char* plus[] = {"Corona-10pa", "Corona-12pa", "Corona-14pa", "Corona-14pa", "Corona-14pa",
                          "Corona-16pa", "Corona-16pa", "Corona-18pa", "Corona-18pa"};
    // Some keys occur two or three times. Their other fields are equal as well, so it makes no
    // difference that MovementId stops at the first match.
    for (int i = 0; i < 9; ++i) zet(62 + i, QLatin1String(plus[i]), "Scheveningen", "Aarzelend", "Corona Plus");
    return t;
}

namespace {

// The suite's own movements whose federation entry is the same movement: the complete Howells,
// each with its shape (a movement of that name with another shape is not the same). The
// federation's Mitchells are its incomplete ones ("Onvolledig"), which none of the suite's
// Mitchells is known to be, skip Mitchells included: those, and every other own movement, are
// unknown whatever their name begins with.
struct ZelfdeSchema {
    const char* naam;
    int paren, rondes, tafels;
    const char* sleutel;
};
constexpr ZelfdeSchema kZelfdeSchemas[] = {
    {"Howell_4_paren_gedeelde_spellen", 4, 3, 2, "Howell_4"},
    {"Howell_6_paren", 6, 5, 3, "Howell_6"},
    {"Howell_8_paren", 8, 7, 4, "Howell_8"},
    {"Howell_10_paren", 10, 9, 5, "Howell_10"},
};

}  // namespace

// Gives three kinds of answer. A listed name with the right shape gives the federation's key:
// "Howell_6_paren" with 6 pairs, 5 rounds and 3 tables becomes "Howell_6". A listed name with
// another shape gives an empty key, which matches no entry. A name not in the list comes back
// unchanged, so a session that already uses a federation name is still found.
QString EigenSchemaSleutel(const QString& naam, int paren, int rondes, int tafels) {
    for (const ZelfdeSchema& z : kZelfdeSchemas)
        if (naam.compare(QLatin1String(z.naam), Qt::CaseInsensitive) == 0)
            return z.paren == paren && z.rondes == rondes && z.tafels == tafels ? QLatin1String(z.sleutel) : QString();
    return naam;
}

// Joins the description of the matching entry with the numbers from the header, tables before
// rounds. "Howell_6_paren" with 6 pairs, 5 rounds, 3 tables and 1 group gives
// "Howell-Enkel-6-3-5-1-Howell 6". An empty result means that the movement is unknown, which
// BouwNbbcr reports as an error.
QString MovementId(const QStringList& namen, const QString& kop) {
    const NbbcrKop k = LeesKop(kop);
    const QString groot = k.naam.toUpper();
    const bool team = groot.startsWith(QLatin1String("MULTITEAM")), hah = groot.startsWith(QLatin1String("MULTIHAH"));
    QString sleutel = EigenSchemaSleutel(k.naam, k.paren, k.rondes, k.tafels);
    // These names lack the number of rounds that the key needs: "Multiplex_93" with 6 rounds is
    // looked up as "Multiplex_93-6r".
    if (groot.startsWith(QLatin1String("MULTIPLEX"))) sleutel = k.naam + u'-' + QString::number(k.rondes) + u'r';
    if (team) sleutel = QStringLiteral("MultiTeam_%1r").arg(k.rondes);
    for (int i = 1; i <= kBovenSchemaNaam && i < namen.size(); ++i) {
        if (namen[i].isEmpty()) continue;
        const QStringList v = namen[i].split(u',');
        // The size test comes first because v[3] is read below.
        if (v.size() < 4 || v[0].compare(sleutel, Qt::CaseInsensitive) != 0) continue;
        if (team && tlm::Val(v[3].mid(5, 2)) != k.paren) continue;
        if (hah && tlm::Val(v[3].mid(7, 2)) != k.paren) continue;
        return QStringList{v[1], v[2], QString::number(k.paren), QString::number(k.tafels), QString::number(k.rondes),
                           QString::number(k.groepen), v[3]}
            .join(u'-');
    }
    return QString();
}

// Works character by character, so the "&" of a replacement is never escaped again. Characters
// above 126 become numeric references (é is &#233;), which keeps them intact whatever encoding the
// file gets. Quotes pass unchanged: the result is meant for element content, not for attributes.
QString XmlTekst(const QString& t) {
    QString u;
    for (const QChar c : t) {
        if (c == u'&') u += QStringLiteral("&amp;");
        else if (c == u'<') u += QStringLiteral("&lt;");
        else if (c == u'>') u += QStringLiteral("&gt;");
        else if (c.unicode() > 126) u += QStringLiteral("&#%1;").arg(c.unicode());
        else u += c;
    }
    return u;
}

// Each item of paarRegels is one pair: the line letter, the pair number at positions 1 and 2, and
// the two players from position 4, as in "A03 100005 - 100006". An unknown movement or a missing
// pair ends the work at once. On each error fout is filled and the function returns before tekst
// and ok are set.
Nbbcr BouwNbbcr(const talmoro::Staat& st, const QStringList& paarRegels) {
    Nbbcr n;
    QStringList regels;
    QString letters;
    // Collects each line letter once, in the order in which the pairs file first names it, and
    // that becomes the order of the sections. Items beginning with "#" are not pairs.
    for (const QString& r : paarRegels)
        if (!r.isEmpty() && r.at(0) != u'#' && !letters.contains(r.at(0))) letters += r.at(0);
    const QStringList namen = VulSchemaNamen();
    QStringList uit{QStringLiteral("<ProposedSession xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                   "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"),
                    NbbcrElement("Name", XmlTekst(st.ActieveZitting)),
                    NbbcrElement("DatePlayed", modHoofdvenster::DatumSleutel(st.ZittingDatum) + QStringLiteral("T00:00:00")),
                    QStringLiteral("<Sections>")};
    n.overzicht = kNbbcrCrLf + kNbbcrCrLf + QStringLiteral("Schema's:") + kNbbcrCrLf;
    QStringList zonderNummer;   // "paar A3: Gast Jansen", each player without a federation number
    for (const QChar L : letters) {
        // "A" is 65, so A gives 1 and C gives 3. A character outside the line table gets an empty
        // header and ends in the error below instead of a read outside the table.
        const int s = L.toUpper().unicode() - 64;
        const QString kop = (s >= 1 && s <= st.LijnTabel.bovenRij())
                                ? st.SchemaIndex.value(tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(s, 12))))
                                : QString();
        if (kop.trimmed().isEmpty()) {
            n.fout = QStringLiteral("Er zijn geen schemagegevens voor lijn ") + L + u'!';
            return n;
        }
        const NbbcrKop k = LeesKop(kop);
        const QString id = MovementId(namen, kop);
        if (id.isEmpty()) {
            n.fout = QStringLiteral("Het schema '%1' van lijn %2 is in NBBR-4 niet bekend.").arg(k.naam).arg(L);
            return n;
        }
        n.overzicht += QStringLiteral("Lijn ") + L + QStringLiteral(": ") + id + kNbbcrCrLf;
        uit << QStringLiteral("<ProposedSection>") << NbbcrElement("Letters", XmlTekst(QString(L)))
            << NbbcrElement("Number", QString::number(s)) << NbbcrElement("MovementId", XmlTekst(id))
            << NbbcrElement("NumberOfBoardsPerRound", QString::number(tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(s, 6)))))
            << NbbcrElement("Scoremethod", QString::number(tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(s, 11)))))
            << NbbcrElement("IsCombiSection", tlm::Val(st.LijnTabel.waarde(s, 7)) != 0 ? QStringLiteral("true") : QStringLiteral("false"))
            << QStringLiteral("<Pairs>");
        const int lijnParen = tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(s, 3)));
        // Runs over the places of the movement, not over the pairs of the line. With 14 places and
        // 13 pairs, place 14 may be absent from the file and goes out as an empty place, while a
        // missing pair 13 is an error.
        for (int p = 1; p <= k.paren; ++p) {
            // A place of the movement beyond the line's pairs without a line is an empty
            // place; a pair of the line without one is missing from the file.
            QString een = QStringLiteral("0"), twee = QStringLiteral("0");
            bool gevonden = false;
            for (const QString& r : paarRegels) {
                if (r.isEmpty() || r.at(0) != L || tlm::Val(r.mid(1, 2)) != p) continue;
                const QString rest = r.mid(4);
                gevonden = true;
                // No pair ("0 - 0", the recovery's "STILZIT") is an empty place.
                if (tlm::IsGeenPaar(rest)) break;
                std::tie(een, twee) = tlm::SplitsPaarNaam(rest);
                break;
            }
            if (!gevonden && p <= lijnParen) {
                n.fout = QStringLiteral("Het parenbestand van deze zitting mist paar ") + L + QString::number(p) +
                         QStringLiteral(" (lijn %1 heeft %2 paren); er wordt afgebroken!").arg(L).arg(lijnParen);
                return n;
            }
            QString nr1 = QStringLiteral("0"), nr2 = QStringLiteral("0");
            // One "0" is enough to make the whole pair absent; both players then go out with
            // number 0, even if the other one is known.
            const bool afwezig = een == u"0" || twee == u"0";
            if (!afwezig) {
                nr1 = NbbcrNummer(st, een);
                nr2 = NbbcrNummer(st, twee);
                // NBB-4 takes a player by his federation number alone: a guest without one is
                // named with his pair, every one of them, and no file is made.
                for (const QString& sleutel : {een, twee})
                    if (NbbcrNummer(st, sleutel).isEmpty())
                        zonderNummer << QStringLiteral("paar ") + L + QString::number(p) + QStringLiteral(": ") +
                                            NbbcrSpelerNaam(st, sleutel);
            }
            uit << QStringLiteral("<ProposedPair>") << NbbcrElement("Number", QString::number(p))
                << NbbcrElement("SectionNumber", QString::number(s)) << NbbcrSpeler("PlayerOne", nr1, s, p)
                << NbbcrSpeler("PlayerTwo", nr2, s, p)
                << NbbcrElement("IsAbsent", afwezig ? QStringLiteral("true") : QStringLiteral("false"))
                << QStringLiteral("</ProposedPair>");
        }
        uit << QStringLiteral("</Pairs>") << QStringLiteral("</ProposedSection>");
    }
    // Tested only after the last line, so that one message names the players of all lines. An
    // unknown movement or a missing pair has already returned by then and is reported first.
    if (!zonderNummer.isEmpty()) {
        n.fout = (zonderNummer.size() == 1 ? QStringLiteral("Van deze speler is geen NBB-nummer bekend:")
                                           : QStringLiteral("Van deze spelers is geen NBB-nummer bekend:")) +
                 kNbbcrCrLf + QStringLiteral("    ") + zonderNummer.join(kNbbcrCrLf + QStringLiteral("    ")) + kNbbcrCrLf +
                 kNbbcrCrLf +
                 QStringLiteral("NBB-4 kent een speler in een zittingindeling alleen aan zijn NBB-nummer; daarom is er geen "
                                "bestand gemaakt, ook niet voor de andere paren.") +
                 kNbbcrCrLf +
                 QStringLiteral("Vul het NBB-nummer (NBBnr) van de speler in bij de ledenadministratie (Rosterix) en maak de "
                                "indeling opnieuw, of zet de zitting in NBB-4 zelf in.");
        return n;
    }
    uit << QStringLiteral("</Sections>") << QStringLiteral("</ProposedSession>");
    n.tekst = uit.join(u'\n') + u'\n' + kNbbcrCrLf;
    n.ok = true;
    return n;
}

// The three refusals come before LeesStatus is touched and leave it as it was; from there on each
// failure sets it to 1.
void MaakNbbcrBestand(talmoro::Staat& st) {
    auto& m = st.meldingen();
    if (st.ActieveZitting.left(3).toUpper() == u"BWS") {
        m.waarschuwing(QStringLiteral("Een BWS-zitting is niet toegestaan!"));
        return;
    }
    if (st.IndivSchema == 1) {
        m.waarschuwing(QStringLiteral("Een Individuele-zitting is niet toegestaan!"));
        return;
    }
    const QString kopA = st.SchemaIndex.value(tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(1, 12))));
    if (LeesKop(kopA).naam == u"BWS") {
        m.waarschuwing(QStringLiteral("Dit is een zitting die als BWS-zitting is geimporteerd in TLM.") + kNbbcrCrLf +
                       QStringLiteral("Dit is niet toegestaan!"));
        return;
    }
    st.LeesStatus = 0;
    const QString map = modAlgemeen::ZittingMap(st);
    QStringList paren;
    // Without a session folder or a pairs file the list simply stays empty, and the user gets the
    // message that no players have been seated yet.
    const QString spelers = map.isEmpty() ? QString() : tlm::ZoekPad(tlm::PadIn(map, QStringLiteral("Spelers.txt")));
    if (!spelers.isEmpty() && tlm::BestaatBestand(spelers)) {
        // A pairs file read in part would send the pairs after the fault as absent.
        QString leesfout;
        const auto r = tlm::LeesRegels(spelers, &leesfout);
        if (!r) {
            st.LeesStatus = 1;
            m.waarschuwing(leesfout + kNbbcrCrLf + QStringLiteral("Er is geen zittingindeling gemaakt."));
            return;
        }
        // A line of the file can hold several pairs separated by commas. The leading spaces must
        // go, because BouwNbbcr expects the line letter at position 0.
        for (const QString& regel : *r)
            for (QString item : regel.split(u',')) {
                while (item.startsWith(u' ')) item.remove(0, 1);
                if (!item.isEmpty()) paren << item;
            }
    }
    if (paren.isEmpty()) {
        st.LeesStatus = 1;
        m.waarschuwing(QStringLiteral("Waarschijnlijk zijn nog geen spelers ingedeeld."));
        return;
    }
    // Without the whole member table a player's federation number could be missing.
    if (st.SpelerKenmerken.aantal() == 0 && !modAlgemeen::LeesSpelerGegevens(st)) {
        st.LeesStatus = 1;
        m.waarschuwing(QStringLiteral("Het spelersbestand '") +
                       QDir::toNativeSeparators(tlm::ZoekPad(tlm::PadIn(st.SpelersMap, QStringLiteral("TLMspelers.txt")))) +
                       QStringLiteral("' kan niet helemaal worden gelezen; er is geen indeling gemaakt."));
        return;
    }
    const Nbbcr n = BouwNbbcr(st, paren);
    const QString doelMap = tlm::PadIn(st.DocumentenMap, kNbbcrMap);
    QString fout;
    // Nothing is created on disk unless the text is complete. The write is tried only if the
    // folder could be made, and the fixed words in front of the reason ensure that fout is not
    // empty after a failure, which is what the test below relies on.
    if (n.ok) {
        if (!tlm::MaakMap(doelMap, &fout) ||
            !tlm::SchrijfAtomair(QDir(doelMap).filePath(st.ActieveZitting + QStringLiteral(".nbbcr")), tlm::CodeerCp1252(n.tekst), &fout))
            fout = QStringLiteral("Het bestand kan niet worden geschreven: ") + fout;
    } else {
        fout = n.fout;
    }
    if (!fout.isEmpty()) {
        st.LeesStatus = 1;
        m.waarschuwing(fout);
        m.waarschuwing(QStringLiteral("Fout bij het maken van het NBB4-zittingindelings-bestand."));
        return;
    }
    // The overview begins with two line breaks of its own and lists the chosen movement per line,
    // so the user can compare it with what NBB-4 shows after the import.
    m.informatie(QStringLiteral("De ZITTING-INDELING van '") + st.ActieveZitting + QStringLiteral("' is opgeslagen.") +
                 kNbbcrCrLf + kNbbcrCrLf + QStringLiteral("Zie de map:") + kNbbcrCrLf + u'\'' +
                 QDir::toNativeSeparators(QDir::cleanPath(doelMap)) + QStringLiteral("'.") + kNbbcrCrLf + kNbbcrCrLf +
                 QStringLiteral("Ga naar NBB-4 en kies deze map om een ZITTING-INDELING te IMPORTEREN.") + n.overzicht);
}

}  // namespace modNBB4ZitIndeling
