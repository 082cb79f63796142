/*
 * Turns the group numbers typed for a board into one text record, and reads such records back into
 * a group per pair. WijzigGroepen leads the work: it builds the record, puts it into SplitsRegels,
 * has the board scored, saves the list and loads it again. In a record, underscores part the
 * elements and commas the pair numbers. Entry 0 of SplitsRegels holds no record, so loops over
 * that list start at 1.
 */
#include "modSpelSplitsen.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "mod1BerekenMPs.h"
#include "modAlgemeen.h"

#include <algorithm>
#include <array>

namespace modSpelSplitsen {

namespace {

// The pair numbers of a list ("NZ,1,3," gives 1 and 3).
std::vector<int> SplitsLijstParen(const QString& lijst) {
    std::vector<int> paren;
    const QStringList delen = lijst.split(u',');
    // Part 0 is the heading NZ or OW. The comma at the end of a list leaves an empty last part,
    // which is no number and drops out.
    for (int i = 1; i < delen.size(); ++i) {
        bool ok = false;
        const int p = delen.at(i).trimmed().toInt(&ok);
        if (ok) paren.push_back(p);
    }
    return paren;
}

// Elements of a record and its number of groups (0 when the record is malformed).
int SplitsAantalGroepen(const QStringList& el) {
    // "A05_AG2_..." has the key, AG2 and three elements per group, so two groups need 3 * 2 + 2 =
    // 8. Group g then has its NZ list at 3 * g and its OW list at 3 * g + 1. This size check is
    // what keeps those indexes within the list.
    if (el.size() < 2 || el.at(1).size() < 3) return 0;
    const int n = el.at(1).mid(2, 1).toInt();
    return (n >= 1 && n <= 4 && el.size() >= 3 * n + 2) ? n : 0;
}

}  // namespace

QString Sleutel(int lijn, int spel) { return QChar(64 + lijn) + tlm::MetNullen(spel, 2); }

std::vector<Tafel> TafelParen(const QStringList& SplitsTafels) {
    std::vector<Tafel> t;
    for (const QString& s : SplitsTafels) {
        // In "A050307" the pairs stand at positions 3 and 5, giving 3 and 7. A shorter text cannot
        // hold both and is skipped.
        if (s.size() < 7) continue;
        t.push_back({s.mid(3, 2).toInt(), s.mid(5, 2).toInt()});
    }
    return t;
}

QString HuidigeRegel(const QStringList& SplitsRegels, const QString& sleutel) {
    for (int i = 1; i < SplitsRegels.size(); ++i)
        if (SplitsRegels.at(i).left(3) == sleutel) return SplitsRegels.at(i);
    return QString();
}

std::vector<int> GroepenUitRegel(const QString& regel, int aantalParen, int standaard) {
    // One place more than there are pairs, so that the pair number is the index; place 0 is
    // unused. For "A05_AG2_GROEP1_NZ,1,3,_OW,2,4,_GROEP2_NZ,5,_OW,6," and six pairs, 1 and 3 get
    // group 1, 5 gets group 2, and 2, 4 and 6 keep standaard. A malformed record leaves standaard
    // everywhere.
    std::vector<int> g(static_cast<size_t>(std::max(aantalParen, 0) + 1), standaard);
    const QStringList el = regel.split(u'_');
    const int n = SplitsAantalGroepen(el);
    for (int groep = 1; groep <= n; ++groep)
        for (int p : SplitsLijstParen(el.at(3 * groep)))
            if (p >= 1 && p <= aantalParen) g[static_cast<size_t>(p)] = groep;
    return g;
}

std::vector<int> GekleurdeGroepen(const QString& regel, int aantalParen) {
    std::vector<int> g(static_cast<size_t>(std::max(aantalParen, 0) + 1), 0);
    const QStringList el = regel.split(u'_');
    const int n = SplitsAantalGroepen(el);
    // Starts at group 2, so pairs of group 1 stay 0. With the record A05 above, only pairs 5 and 6
    // get a 2.
    for (int groep = 2; groep <= n; ++groep)
        for (int k : {3 * groep, 3 * groep + 1})
            for (int p : SplitsLijstParen(el.at(k)))
                if (p >= 1 && p <= aantalParen) g[static_cast<size_t>(p)] = groep;
    return g;
}

std::optional<QString> BouwRegel(const QString& sleutel, const std::vector<int>& groepen,
                                 const std::vector<Tafel>& tafels) {
    std::array<int, 5> aantal{};
    for (size_t p = 1; p < groepen.size(); ++p)
        if (groepen[p] >= 1 && groepen[p] <= 4) ++aantal[static_cast<size_t>(groepen[p])];
    // Pairs in groups 1 and 3 with none in 2 are refused here. The missing value differs from the
    // empty text below, which is a valid answer.
    if ((aantal[3] > 0 && aantal[2] == 0) || (aantal[4] > 0 && (aantal[2] == 0 || aantal[3] == 0)))
        return std::nullopt;
    int n = 1;
    for (int g = 2; g <= 4; ++g)
        if (aantal[static_cast<size_t>(g)] > 0) n = g;
    // Without a second group the board is not split. ZetRegel takes the empty text as an order to
    // clear the record.
    if (n == 1) return QString();

    QString regel = sleutel + QStringLiteral("_AG") + QString::number(n);
    for (int g = 1; g <= n; ++g) {
        QString nz = QStringLiteral("NZ,");
        QString ow = QStringLiteral("OW,");
        for (size_t p = 1; p < groepen.size(); ++p) {
            if (groepen[p] != g) continue;
            nz += QString::number(p) + u',';
            // East-West pairs follow the table of their North-South pair: with tables 1-2, 3-4 and
            // 5-6, putting pair 5 in group 2 takes pair 6 along. Groups typed for North-South
            // pairs are therefore enough.
            for (const Tafel& t : tafels)
                if (t.nz == static_cast<int>(p)) ow += QString::number(t.ow) + u',';
        }
        regel += QStringLiteral("_GROEP") + QString::number(g) + u'_' + nz + u'_' + ow;
    }
    return regel;
}

void ZetRegel(QStringList& SplitsRegels, const QString& sleutel, const QString& regel) {
    // Without this filler the first record would land at index 0, where the searches do not look.
    if (SplitsRegels.isEmpty()) SplitsRegels << QString();
    if (regel.isEmpty()) {
        // Clears duplicates too, or HuidigeRegel would find the next one with this key. The
        // entries stay in place as empty texts, which SchrijfSplitsingen leaves out of the file.
        for (int i = 1; i < SplitsRegels.size(); ++i)
            if (SplitsRegels.at(i).left(3) == sleutel) SplitsRegels[i].clear();
        return;
    }
    for (int i = 1; i < SplitsRegels.size(); ++i) {
        if (SplitsRegels.at(i).left(3) == sleutel) {
            SplitsRegels[i] = regel;
            return;
        }
    }
    SplitsRegels << regel;
}

bool SchrijfSplitsingen(talmoro::Staat& st) {
    QStringList regels;
    for (int i = 1; i < st.SplitsRegels.size(); ++i)
        if (!st.SplitsRegels.at(i).trimmed().isEmpty()) regels << st.SplitsRegels.at(i);
    // Without a file name nothing is written, and the user gets the same message as after a failed
    // write.
    if (st.SplitsingenBestand.isEmpty() || !tlm::SchrijfRegelsAtomair(st.SplitsingenBestand, regels)) {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het opslaan!"));
        return false;
    }
    return true;
}

Uitkomst WijzigGroepen(talmoro::Staat& st, int lijn, int spel, const std::vector<int>& groepen,
                       const std::vector<Tafel>& tafels, QString& regel) {
    const QString sleutel = Sleutel(lijn, spel);
    const auto nieuw = BouwRegel(sleutel, groepen, tafels);
    // A refusal comes before any change: the list, the file and regel stay as they were.
    if (!nieuw) {
        st.meldingen().waarschuwing(
            QStringLiteral("De Groep-nummering moet opvolgend zijn!\r\n\r\nU moet dit aanpassen."));
        return Uitkomst::NietOpvolgend;
    }
    regel = *nieuw;
    // Stored before scoring, because BerekenSpelLijn gets only the state, the line and the board,
    // not the record itself.
    ZetRegel(st.SplitsRegels, sleutel, regel);
    mod1BerekenMPs::BerekenSpelLijn(st, lijn, spel);
    const bool geschreven = SchrijfSplitsingen(st);
    // Done after a failed write as well; the new record in memory then gives way to what is
    // stored, and regel and the scores are renewed from that.
    modAlgemeen::LeesSpelSplitsingen(st);
    if (geschreven) return Uitkomst::Opgeslagen;
    regel = HuidigeRegel(st.SplitsRegels, sleutel);
    mod1BerekenMPs::BerekenSpelLijn(st, lijn, spel);
    return Uitkomst::SchrijfFout;
}

QString Toelichting() {
    static const char* const regels[] = {
        "Een spel splitsen, wanneer?",
        "    Als bijv. in de loop van de zitting de handen van het bord in de verkeerde richting worden teruggezet.",
        "",
        "    De spelers die daarna dit bord spelen kunnen niet meer worden vergeleken met de eerdere spelers.",
        "    Het spel moet dan gesplitst worden in groepen die wel vergelijkbaar zijn.",
        "    In TLM kan een spel in maximaal 4 groepen worden gesplist.",
        "",
        "",
        "Splitsen, hoe?",
        "    Standaard bestaat een spel uit \xc3\xa9\xc3\xa9n groep: Groep 1.",
        "    De paren die in de volgende groep(en) komen krijgen achtereenvolgend Groep 2, enz.",
        "    Men hoeft alleen bij de NZ-paren het nieuwe Groepnummer in te typen.",
        "    Na wijziging van het Groepnummer worden direct de nieuwe MP's op dit spel berekend.",
    };
    QString t;
    // The texts hold é as UTF-8 bytes, hence fromUtf8. In the array a hex escape runs on as long
    // as hex digits follow, so a letter a to f right after one would be taken into it; the n there
    // ends it.
    for (const char* r : regels) t += QString::fromUtf8(r) + QStringLiteral("\r\n");
    return t;
}

}  // namespace modSpelSplitsen
