/*
 * Turns the pairs file of one member group into a filled board. The group entry gives the file
 * name and also selects the members whose names and sex decide the order within each pair. The
 * pairs are then sorted as text lines, and each key is replaced by the number of its name label,
 * so the labels in `lblN` must exist before the board is built.
 */
#include "modRankAfmeldlijst.h"
#include "Namen.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modBord.h"

#include <algorithm>

namespace seatora::modRankAfmeldlijst {

namespace {

// What the ordering of a pair needs to know of a member; a key not found in the group gets the
// defaults, so empty names and not a woman.
struct RaLid {
    QString achternaam, voornaam;
    bool vrouw = false;
};

}  // namespace

QList<QPair<QString, QString>> LeesParenTekst(const QString& tekst) {
    QList<QPair<QString, QString>> paren;
    const QStringList stukken = tekst.trimmed().split(u'#');
    // The piece after the last "#" is skipped: "100001-100002#100003-100004#" splits into three
    // pieces and gives two pairs, while "100001-100002" gives none. Keys are the first and last
    // six characters of a piece.
    for (int i = 0; i + 1 < stukken.size(); ++i) paren.append({stukken[i].left(6), stukken[i].right(6)});
    return paren;
}

QString LabelVanSpeler(Staat& st, const QString& sleutel) {
    // Keys are compared as whole numbers, and the lowest label number wins. The search starts at
    // 1, so entry 0 of `lblN` is never matched.
    const long long k = tlm::GeheelDeel64(tlm::Val(sleutel));
    for (size_t n = 1; n < st.lblN.size(); ++n)
        if (modAlgemeen::HaalIdUitTekst(st.lblN[n].tekst) == k) return QStringLiteral("lbl") + QString::number(n);
    st.meldingen().waarschuwing(QStringLiteral("Speler ") + sleutel + QStringLiteral(" kan niet ingedeeld worden! (overleden?)\r\n\r\n"
                                                                                     "Wellicht is de speler niet uit de Parenlijst gehaald.\r\n"
                                                                                     "Ga naar 'Rosterix' en maak de Parenlijst in orde."));
    return QString();
}

bool HaalRankParen(Staat& st, int lstBPositie) {
    st.FoutVlag = 0;
    const QString entry = st.lstB.value(lstBPositie);
    // "Gr05-VRIJDAG" splits into "Gr05-" and "VRIJDAG", which are matched against columns 3 and 17
    // of the member table below.
    const QString groep = entry.left(5), subgroep = entry.mid(5);
    // The entry comes from the member file: it names one file of the pairs folder, nothing else.
    const QString naam = groep + subgroep + QStringLiteral(".txt");
    const QString pad = tlm::IsEnkeleNaam(naam) ? tlm::PadIn(tlm::PadIn(st.SpelersMap, QStringLiteral("Parenmap")), naam) : QString();
    if (pad.isEmpty() || !tlm::BestaatBestand(pad)) {
        st.meldingen().waarschuwing(QStringLiteral("Er zijn nog geen samengestelde paren voor de groep/subgroep:  ") + entry + u'\'');
        st.FoutVlag = 1;
        return false;
    }
    const auto regels = tlm::LeesRegels(pad);
    // Only the first line counts, up to its first comma.
    const QString eerste = regels ? regels->value(0).section(u',', 0, 0).trimmed() : QString();
    if (eerste.isEmpty()) {
        st.FoutVlag = 1;
        return false;
    }
    const auto paren = LeesParenTekst(eerste);
    if (paren.isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("Er zijn geen paren samengesteld in het eerste parenbestand, u kunt niet verder!"));
        return false;
    }
    // The members of the chosen group.
    QHash<QString, RaLid> leden;
    for (int r = 1; r <= st.LedenTabel.rijen(); ++r) {
        if (st.LedenTabel.waarde(r, 3) != groep || st.LedenTabel.waarde(r, 17).toUpper() != subgroep) continue;
        const QString k = st.LedenTabel.waarde(r, 2);
        // With a key that occurs twice, the first row is kept.
        if (k.isEmpty() || leden.contains(k)) continue;
        leden.insert(k, {st.LedenTabel.waarde(r, 6), st.LedenTabel.waarde(r, 4), st.LedenTabel.waarde(r, 13) == u"V"});
    }
    QStringList lijst;
    for (const auto& [k1, k2] : paren) {
        // Only the first key is tested: "000000-100005" is dropped whole.
        if (tlm::Val(k1) == 0) continue;
        RaLid a = leden.value(k1), b = leden.value(k2);
        QString ka = k1, kb = k2;
        // The woman first; two men or two women by surname, in the Dutch order ("Çelik" as "Celik").
        const bool wissel = (b.vrouw && !a.vrouw) || (a.vrouw == b.vrouw && tlm::NederlandsVoor(b.achternaam, a.achternaam));
        if (wissel) {
            // Members and keys must swap together, or a name would sort with the other player's
            // key.
            std::swap(a, b);
            std::swap(ka, kb);
        }
        lijst << QStringList{a.achternaam, a.voornaam, ka, b.achternaam, b.voornaam, kb}.join(u',');
    }
    // The surname leads each line, so rows follow the first player's surname, then the rest of the
    // line.
    std::stable_sort(lijst.begin(), lijst.end(), tlm::NederlandsVoor);
    const int n = static_cast<int>(lijst.size());
    st.BordTabel.maak(n + 1);
    for (int k = 1; k <= n; ++k) {
        const QStringList v = lijst[k - 1].split(u',');
        st.BordTabel(k, 1) = QStringLiteral("ti");
        // Fields 2 and 5 of the joined line are the two keys. A key without a label leaves its
        // cell empty after the message, and the build goes on.
        st.BordTabel(k, 3) = LabelVanSpeler(st, v.value(2));
        st.BordTabel(k, 4) = QStringLiteral("+");
        st.BordTabel(k, 5) = LabelVanSpeler(st, v.value(5));
        st.BordTabel(k, 7) = QString::number(k);
    }
    // The extra last row gets only its number: three pairs give four rows, the fourth holding just
    // "4".
    st.BordTabel(n + 1, 7) = QString::number(n + 1);
    modBord::ToonDim(st);
    modBord::FoutControle(st);
    return true;
}

}  // namespace seatora::modRankAfmeldlijst
