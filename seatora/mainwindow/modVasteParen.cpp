/*
 * Keeps pairs of members in text files and marks the board rows that hold such a pair. A file is
 * one line of entries such as "5-9#12-7#", two member keys joined by a dash and closed by '#'.
 * Callers go from board row to member keys, from the first player's group to a file path, and from
 * there to the entries. MaakVastPaar sets VastePaarBestand, reads it into VastePaarSleutels,
 * switches the pair on or off, writes the file and then renews VastePaarRegels.
 */
#include "modVasteParen.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Namen.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"

#include <QHash>

namespace seatora::modVasteParen {

namespace {

// The member key is itself the index into GroepPerSpeler; a key outside it gives an empty group
// name.
QString VpGroepVan(const Staat& st, long long sleutel) {
    if (sleutel < 0 || sleutel >= static_cast<long long>(st.GroepPerSpeler.size())) return QString();
    return st.GroepPerSpeler[static_cast<size_t>(sleutel)];
}

// An empty path, an unreadable file and an empty file all give an empty string, which the callers
// treat as no fixed pairs.
QString VpLeesSleutels(const QString& pad) {
    if (pad.isEmpty()) return QString();
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (!inhoud) return QString();
    // The file holds one line; its first item runs up to the line end.
    const QStringList regels = tlm::SplitsRegels(*inhoud);
    return regels.isEmpty() ? QString() : regels.first().trimmed();
}

// Removes the first entry whose key at `plaats` (0 first, 1 second) equals `sleutel`.
void VpVerwijderEerste(QStringList& entries, int plaats, const QString& sleutel) {
    for (int i = 0; i < entries.size(); ++i) {
        // Entries that do not pass this test are skipped and so remain in the list that is written
        // back.
        if (!tlm::HeeftPaarStreep(entries[i])) continue;
        const auto [een, twee] = tlm::SplitsPaarNaam(entries[i]);
        if ((plaats == 0 ? een : twee) == sleutel) {
            entries.removeAt(i);
            // Stops at once, so at most one entry goes per call and the loop does not run on over
            // shifted indexes.
            return;
        }
    }
}

}  // namespace

QString PaarBestand(const Staat& st, const QString& groep) {
    if (st.NieuwePaarGroepen == 0) return tlm::PadIn(st.SpelersMap, QStringLiteral("TLMparen.txt"));
    const QString naam = groep + QStringLiteral(".txt");
    // The name is tested with its extension, before it is joined to the folder; callers must
    // expect an empty path.
    if (!tlm::IsEnkeleNaam(naam)) return QString();
    return tlm::PadIn(tlm::PadIn(st.SpelersMap, QStringLiteral("Parenmap")), naam);
}

// Reads whatever path VastePaarBestand holds, so that has to be set first.
void HaalPaarkeys(Staat& st) { st.VastePaarSleutels = VpLeesSleutels(st.VastePaarBestand); }

// Whole entries are compared, in both orders: "12-7#" matches keys 7 and 12, while "112-7#" does
// not.
bool IsVastPaar(const QString& sleutels, long long k1, long long k2) {
    const QString a = QString::number(k1), b = QString::number(k2);
    for (const QString& e : sleutels.split(u'#', Qt::SkipEmptyParts))
        if (e == a + u'-' + b || e == b + u'-' + a) return true;
    return false;
}

bool SpelersVanRegel(const Staat& st, int regel, long long& k1, long long& k2) {
    if (regel < 1 || regel > st.BordTabel.N() || st.BordTabel(regel, 1).isEmpty()) return false;
    const int n1 = modAlgemeen::LabelNummer(st.BordTabel(regel, 3));
    const int n2 = modAlgemeen::LabelNummer(st.BordTabel(regel, 5));
    const int aantal = static_cast<int>(st.lblN.size());
    if (n1 <= 0 || n2 <= 0 || n1 >= aantal || n2 >= aantal) return false;
    k1 = modAlgemeen::HaalIdUitTekst(st.lblN[static_cast<size_t>(n1)].tekst);
    k2 = modAlgemeen::HaalIdUitTekst(st.lblN[static_cast<size_t>(n2)].tekst);
    // Both keys must be positive. The outputs may already have been written when this gives false,
    // so use them only after true.
    return k1 > 0 && k2 > 0;
}

QString MenuTekst(const Staat& st, int regel) {
    long long k1 = 0, k2 = 0;
    if (st.IsIndividueel == 1 || !SpelersVanRegel(st, regel, k1, k2)) return QString();
    // Reads the file afresh and leaves VastePaarSleutels alone, so asking for the caption changes
    // no state.
    if (IsVastPaar(VpLeesSleutels(PaarBestand(st, VpGroepVan(st, k1))), k1, k2)) return QStringLiteral("Ontbindt dit paar op regel ") + QString::number(regel);
    return QStringLiteral("Maak van deze 2 spelers op regel ") + QString::number(regel) + QStringLiteral(" een vast paar");
}

bool MaakVastPaar(Staat& st) {
    long long k1 = 0, k2 = 0;
    if (!SpelersVanRegel(st, st.GekozenRegel, k1, k2)) {
        VasteParenTonen(st);
        return false;
    }
    const QString g1 = VpGroepVan(st, k1), g2 = VpGroepVan(st, k2);
    // With a file per group the pair is stored under the first player's group alone, so both must
    // share it. With the common file the groups do not matter.
    if (st.NieuwePaarGroepen != 0 && g1 != g2) {
        st.meldingen().waarschuwing(
            QStringLiteral("NIET GOED, beide spelers moeten in dezelfde Groep cq Subgroep zitten.\r\n\r\nSpeler1 zit in '") + g1 +
            QStringLiteral("'\r\nSpeler2 zit in '") + g2 + u'\'');
        return false;
    }
    st.VastePaarBestand = PaarBestand(st, g1);
    if (st.VastePaarBestand.isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("De groepsnaam '") + g1 +
                                    QStringLiteral("' is geen geldige bestandsnaam; het vaste paar wordt niet bewaard."));
        return false;
    }
    // Reading again just before the change keeps entries that were added to the file since the
    // last read.
    HaalPaarkeys(st);
    const QString a = QString::number(k1), b = QString::number(k2);
    QStringList entries = st.VastePaarSleutels.split(u'#', Qt::SkipEmptyParts);
    // indexOf gives -1 for a missing entry, so the larger value is the position in either order,
    // or -1 when the pair is in neither.
    const qsizetype i = std::max(entries.indexOf(a + u'-' + b), entries.indexOf(b + u'-' + a));
    if (i >= 0) {
        entries.removeAt(i);
    } else {
        // Frees both players from earlier pairs, whichever side they stood on. With "5-9#7-12#"
        // and new pair 5 and 7, the first call drops "5-9", the third drops "7-12", and "5-7#"
        // remains.
        VpVerwijderEerste(entries, 0, a);
        VpVerwijderEerste(entries, 1, b);
        VpVerwijderEerste(entries, 0, b);
        VpVerwijderEerste(entries, 1, a);
        entries << a + u'-' + b;
    }
    QString regel;
    for (const QString& e : entries) regel += e + u'#';
    QString fout;
    const QString map = st.VastePaarBestand.left(st.VastePaarBestand.lastIndexOf(u'/'));
    // A folder that cannot be made makes the write below fail, which is said.
    if (st.NieuwePaarGroepen != 0) static_cast<void>(modAlgemeen::MaakMapAan(map));
    if (!tlm::SchrijfAtomair(st.VastePaarBestand, tlm::CodeerCp1252(regel + QStringLiteral("\r\n")), &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("Het parenbestand '") + st.VastePaarBestand +
                                    QStringLiteral("' kan niet worden geschreven; het vaste paar is niet bewaard.\r\n\r\n") +
                                    fout);
        return false;
    }
    // Updated only after the write has succeeded, so a failure leaves the entries as they were
    // read from the file.
    st.VastePaarSleutels = regel;
    VasteParenTonen(st);
    return true;
}

void VasteParenTonen(Staat& st) {
    // Cleared before the test for an individual session, which therefore ends with no marks at
    // all.
    st.VastePaarRegels.clear();
    if (st.IsIndividueel == 1) return;
    // Each pair file is read once per pass, however many rows use it.
    QHash<QString, QString> gelezen;
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        long long k1 = 0, k2 = 0;
        if (!SpelersVanRegel(st, r, k1, k2)) continue;
        // The first player's group selects the file, just as in MaakVastPaar, so a pair is looked
        // up where it was stored.
        const QString pad = PaarBestand(st, VpGroepVan(st, k1));
        auto it = gelezen.find(pad);
        if (it == gelezen.end()) it = gelezen.insert(pad, VpLeesSleutels(pad));
        if (IsVastPaar(*it, k1, k2)) st.VastePaarRegels.push_back(r);
    }
}

}  // namespace seatora::modVasteParen
