/*
 * Applies an absence notice to the board for one person at a time: an absent player leaves, a
 * returning one comes back, or a substitute is seated. Members are found by the key inside the
 * label texts, and the name must match the notice's before their cells change. A cell names a
 * label as "lbl" plus its number, in columns 3 and 5 for players and 2 and 6 for substitutes. The
 * operations are linked by the mark "-name" in a player's place: EmailAfm_1 and EmailAfm_3 write
 * it, EmailAfm_2 searches for it.
 */
#include "modInternetAfm.h"

#include "BordTekening.h"
#include "Melding.h"
#include "BordStaat.h"
#include "modBord.h"

namespace afmelding::modInternetAfm {

namespace {

// Returns 0 for an unknown key, which is free for that since the search starts at label 1. The
// space closing the search text keeps key 123 from matching a label of 1234.
int IaLabelVan(const BordStaat& st, const QString& id) {
    const QString teken = QStringLiteral("#2#") + id + u' ';
    for (int n = 1; n < static_cast<int>(st.lblN.size()); ++n)
        if (st.lblN[static_cast<size_t>(n)].tekst.contains(teken)) return n;
    return 0;
}

// Comparisons and marks use this form: cut to 30 characters, then trimmed. IaZoekAfwezig compares
// the 30 characters after the dash with it, so a different length here would leave marks that are
// no longer found.
QString IaNaam(const BordStaat& st, int n) {
    return BordTekening::LabelNaam(st.lblN[static_cast<size_t>(n)]).left(30).trimmed();
}

bool IaZelfdeNaam(const BordStaat& st, int n, const QString& meldingNaam) {
    return IaNaam(st, n) == meldingNaam.left(30).trimmed();
}

QString IaNietJuist(const QString& wie, const QString& naam, int regel, const QString& wat) {
    return QStringLiteral("Van ") + wie + QStringLiteral(" '") + naam + QStringLiteral("' (regel ") + QString::number(regel) +
           QStringLiteral(") zijn de gegevens niet juist!\nWellicht zijn er mutaties geweest in het ledenbestand.\n\nDeze ") +
           wat + QStringLiteral(" wordt niet verwerkt!");
}

QString IaSleutel(int n) { return QStringLiteral("lbl") + QString::number(n); }

// Redraws first and then checks for errors. A caller that passes true to apply several persons in
// a row has to do both itself afterwards.
void IaHerteken(BordStaat& st, bool verwerktDoorBeller) {
    if (verwerktDoorBeller) return;
    modBord::ToonDim(st);
    modBord::FoutControle(st);
}

// The first player place that holds the absence mark "-" + name.
bool IaZoekAfwezig(const BordStaat& st, const QString& naam, int& regel, int& kolom) {
    for (int r = 1; r <= st.BordTabel.N(); ++r)
        for (int c : {3, 5})
            if (st.BordTabel(r, c).startsWith(u'-') && st.BordTabel(r, c).mid(1, 30) == naam) {
                regel = r;
                kolom = c;
                return true;
            }
    return false;
}

}  // namespace

// Looks for the player on the board and not in the label list, so someone without a place in
// column 3 or 5 gives NietVerwerkt. Only the first place found is handled.
int EmailAfm_1(BordStaat& st, const Melding& m, const QString& id, bool verwerktDoorBeller) {
    const QString teken = QStringLiteral("#2#") + id + u' ';
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        for (int c : {3, 5}) {
            const int n = LabelNummer(st.BordTabel(r, c));
            if (n <= 0 || n >= static_cast<int>(st.lblN.size()) || !st.lblN[static_cast<size_t>(n)].tekst.contains(teken))
                continue;
            if (!IaZelfdeNaam(st, n, m.naam)) {
                st.meldingen().waarschuwing(IaNietJuist(QStringLiteral("speler"), m.naam, m.regel, QStringLiteral("speler")));
                return Geweigerd;
            }
            modBord::ZetLabelTerug(st, n);
            st.BordTabel(r, c) = u'-' + IaNaam(st, n);
            if (m.parenControle && m.soort == u"0") st.BordTabel(r, 6) = QStringLiteral(":Afwezig");
            IaHerteken(st, verwerktDoorBeller);
            return Verwerkt;
        }
    }
    IaHerteken(st, verwerktDoorBeller);
    return NietVerwerkt;
}

// A player who is off the board is put back by the first block, one who is seated elsewhere as a
// substitute by the second. Without an absence mark neither changes a cell and Niets comes back,
// as there is no place to return him to.
int EmailAfm_2(BordStaat& st, const Melding& m, const QString& id, bool verwerktDoorBeller) {
    const int n = IaLabelVan(st, id);
    if (n == 0) {
        st.meldingen().bericht(QStringLiteral("De naam van SpelerID '") + id + QStringLiteral("' is niet te vinden? "));
        return NietVerwerkt;
    }
    if (!IaZelfdeNaam(st, n, m.naam)) {
        st.meldingen().waarschuwing(IaNietJuist(QStringLiteral("speler"), m.naam, m.regel, QStringLiteral("speler")));
        return NietVerwerkt;
    }
    Naamlabel& l = st.lblN[static_cast<size_t>(n)];
    const QString naam = IaNaam(st, n), sleutel = IaSleutel(n);
    int status = Niets;
    int regel = 0, kolom = 0;
    if (!l.opBord) {
        if (IaZoekAfwezig(st, naam, regel, kolom)) {
            st.BordTabel(regel, kolom) = sleutel;
            l.opBord = true;
            status = Verwerkt;
        }
        IaHerteken(st, verwerktDoorBeller);
    }
    if (l.opBord && IaZoekAfwezig(st, naam, regel, kolom)) {
        // He stood on the board as a substitute: his own place takes him back.
        st.BordTabel(regel, kolom) = sleutel;
        l.zichtbaar = true;
        bool klaar = false;
        for (int r = 1; r <= st.BordTabel.N() && !klaar; ++r)
            for (int c : {2, 6})
                if (st.BordTabel(r, c) == sleutel) {
                    st.BordTabel(r, c).clear();
                    klaar = true;
                    break;
                }
        status = Verwerkt;
        IaHerteken(st, verwerktDoorBeller);
    }
    return status;
}

// The partner who stays must be seated, and neither auxiliary cell of his row may hold a label;
// only then is the substitute looked at. He lands in column 6, on whichever side the partner sits.
int EmailAfm_3(BordStaat& st, const Melding& m, const QString& idAanwezig, const QString& idInvaller,
               bool verwerktDoorBeller) {
    const int n = IaLabelVan(st, idAanwezig);
    if (n == 0) {
        st.meldingen().waarschuwing(QStringLiteral("De naam van SpelerID '") + idAanwezig +
                                    QStringLiteral("' is niet te vinden? "));
        return NietVerwerkt;
    }
    if (!IaZelfdeNaam(st, n, m.naam)) {
        st.meldingen().waarschuwing(IaNietJuist(QStringLiteral("speler"), m.naam, m.regel, QStringLiteral("speler")));
        return NietVerwerkt;
    }
    const QString naam = IaNaam(st, n), sleutel = IaSleutel(n);
    int doel = 0;
    for (int r = 1; r <= st.BordTabel.N() && doel == 0; ++r)
        if (st.BordTabel(r, 3) == sleutel || st.BordTabel(r, 5) == sleutel) doel = r;
    if (doel == 0) {
        st.meldingen().waarschuwing(QStringLiteral("Speler '") + naam +
                                    QStringLiteral("' is niet te vinden, de invaller moet handmatig worden verwerkt!"));
        return NietVerwerkt;
    }
    if (LabelNummer(st.BordTabel(doel, 2)) > 0 || LabelNummer(st.BordTabel(doel, 6)) > 0) {
        st.meldingen().waarschuwing(QStringLiteral("Op regel ") + QString::number(doel) + QStringLiteral(" bij ") + naam +
                                    QStringLiteral(" staat al een invaller!"));
        return NietVerwerkt;
    }
    // A key starting with ### carries a typed name instead of a member key: "###Name, X" becomes
    // ":Name; X" in the cell. No label is involved, and the result Niets leaves the overview
    // without a mark.
    if (idInvaller.startsWith(QStringLiteral("###"))) {
        // The outsider's name whole: the board fits it in its place (smaller, or cut with a
        // mark) instead of losing its end. A comma would split the row in the absence-list file.
        st.BordTabel(doel, 6) = u':' + idInvaller.mid(3).trimmed().replace(u',', u';');
        IaHerteken(st, verwerktDoorBeller);
        return Niets;
    }
    const int inv = IaLabelVan(st, idInvaller);
    if (inv == 0) {
        st.meldingen().bericht(QStringLiteral("De naam van invallerID '") + idInvaller +
                               QStringLiteral("' is niet te vinden? "));
        return NietVerwerkt;
    }
    if (!IaZelfdeNaam(st, inv, m.invallerNaam)) {
        st.meldingen().waarschuwing(
            IaNietJuist(QStringLiteral("invaller"), m.invallerNaam, m.regel, QStringLiteral("invaller")));
        return Geweigerd;
    }
    Naamlabel& il = st.lblN[static_cast<size_t>(inv)];
    const QString invSleutel = IaSleutel(inv);
    // A substitute already on the board is taken out of his old cells before he is placed, or his
    // label would stand in two. A player's place keeps his absence mark, an auxiliary cell becomes
    // empty.
    if (il.opBord) {
        const QString afwezig = u'-' + IaNaam(st, inv);
        for (int r = 1; r <= st.BordTabel.N(); ++r)
            for (int c : {2, 3, 5, 6})
                if (st.BordTabel(r, c) == invSleutel) st.BordTabel(r, c) = (c == 3 || c == 5) ? afwezig : QString();
    }
    il.opBord = true;
    st.BordTabel(doel, 6) = invSleutel;
    IaHerteken(st, verwerktDoorBeller);
    return Verwerkt;
}

}  // namespace afmelding::modInternetAfm
