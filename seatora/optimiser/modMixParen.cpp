/*
 * Sorts the seated rows of a line by searching the slot lines of the pairs list for each player
 * key and comparing the numbers found. The new pairs follow from the arguments alone, while the
 * mixed sort reads lstPID and AantalVasteParen from Staat, so that list must be loaded and counted
 * first. Mixed pairs are collected, then checked for split partners, and labelled last.
 */
#include "modMixParen.h"

#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"

namespace seatora::modMixParen {

namespace {

// A row with an empty place or the key 230 on either side is left out of every sort.
bool MpDoetMee(const modScript::LijnRij& r) {
    return !r.k1.isEmpty() && !r.k2.isEmpty() && r.k1 != u"230" && r.k2 != u"230";
}

bool MpGeregistreerd(const QStringList& pid, int aantalVaste, const modScript::LijnRij& r) {
    for (int i = 0; i < std::min<int>(aantalVaste, static_cast<int>(pid.size())); ++i)
        if (pid[i].contains(r.k1) && pid[i].contains(r.k2)) return true;
    return false;
}

QString MpNaam(const Staat& st, const QString& sleutel) {
    const int k = sleutel.toInt();
    return k >= 0 && k < static_cast<int>(st.VolleNaamPerSpeler.size()) ? st.VolleNaamPerSpeler[static_cast<size_t>(k)]
                                                                        : QString();
}

}  // namespace

QString ZoekPaarIdent(const QStringList& pid, int aantalVaste, const QString& sleutel) {
    // Every string contains the empty string, so without this an empty key would match the last
    // slot searched.
    if (sleutel.isEmpty()) return QString();
    for (int i = std::min<int>(aantalVaste, static_cast<int>(pid.size())) - 1; i >= 0; --i)
        if (pid[i].contains(sleutel)) return pid[i].left(4);
    return QString();
}

QStringList BepaalNieuweParenLijn(const QStringList& pid, int aantalVaste, int maxVaste,
                                  const std::vector<modScript::LijnRij>& rijen) {
    QStringList uit;
    int teller = 0;
    for (const auto& r : rijen) {
        if (!MpDoetMee(r)) continue;
        if (!ZoekPaarIdent(pid, aantalVaste, r.k1).isEmpty() || !ZoekPaarIdent(pid, aantalVaste, r.k2).isEmpty())
            continue;
        // Counted after both tests, so skipped rows leave no gap: with maxVaste 125, a new, a
        // registered and another new pair give 126 and 127.
        ++teller;
        uit << r.k1 + u'-' + r.k2 + u'_' + tlm::MetNullen(maxVaste + teller, 3);
    }
    return uit;
}

QStringList BepaalNieuweParenAlle(const QStringList& pid, int aantalVaste, int maxVaste,
                                  const std::vector<std::vector<modScript::LijnRij>>& lijnen) {
    QStringList uit;
    for (size_t l = 0; l < lijnen.size(); ++l)
        for (const QString& e : BepaalNieuweParenLijn(pid, aantalVaste, maxVaste, lijnen[l]))
            uit << tlm::MetNullen(static_cast<long long>(l) + 1, 2) + u'#' + e;
    return uit;
}

MixParen BepaalMixParen(Staat& st, const std::vector<modScript::LijnRij>& rijen, QChar lijnLetter) {
    st.FoutVlag = 0;
    MixParen m;
    const QStringList& pid = st.lstPID;
    const int vast = st.AantalVasteParen;
    for (const auto& r : rijen) {
        if (!MpDoetMee(r) || MpGeregistreerd(pid, vast, r)) continue;
        const QString n1 = ZoekPaarIdent(pid, vast, r.k1), n2 = ZoekPaarIdent(pid, vast, r.k2);
        if (n1.isEmpty() && n2.isEmpty()) continue;
        // One of the numbers is empty here and the entry leads with the other, as in
        // 0003#100006-200007 when 100006 is registered.
        if (n1.isEmpty() || n2.isEmpty()) m.partnerParen << (n2.isEmpty() ? n1 : n2) + u'#' + r.k1 + u'-' + r.k2;
        else m.mixParen << r.k1 + u'-' + r.k2;
    }
    QString gebruikt;
    for (const QString& e : m.mixParen) {
        // The entry is cut by position, which needs keys of six characters with one dash between
        // them.
        const QString k1 = e.mid(0, 6), k2 = e.mid(7, 6);
        const QString n1 = ZoekPaarIdent(pid, vast, k1), n2 = ZoekPaarIdent(pid, vast, k2);
        QString geweigerd;
        // After a mixed pair of 0001 and 0002, a later 0001 is refused. Partner pairs are not
        // entered here, so a registered player may play with an unregistered one.
        if (gebruikt.contains(n1)) geweigerd = k1;
        else {
            gebruikt += u'_' + n1 + u'_';
            if (gebruikt.contains(n2)) geweigerd = k2;
            else gebruikt += u'_' + n2 + u'_';
        }
        if (!geweigerd.isEmpty()) {
            st.meldingen().waarschuwing(QStringLiteral("De Competitiepartner van '") + MpNaam(st, geweigerd) +
                                        QStringLiteral("' speelt in deze lijn-") + lijnLetter +
                                        QStringLiteral(" met een andere partner.\r\n\r\nDat is niet toegestaan!\r\n\r\n") +
                                        QStringLiteral("Reeds gemaakte indelingen van deze zitting worden verwijderd!"));
            st.FoutVlag = 1;
            // The entries stay bare and mixPaarNummers empty, because labelling comes after this
            // loop.
            return m;
        }
    }
    for (QString& e : m.mixParen) {
        const QString k1 = e.mid(0, 6), k2 = e.mid(7, 6);
        int telling = 0;
        for (const auto& r : rijen) {
            // The count is 2 when each key occurs once in its own column; a repeat there makes it
            // higher and leaves the entry unlabelled.
            if (r.k1 == k1) ++telling;
            if (r.k2 == k2) ++telling;
        }
        if (telling != 2) continue;
        const QString n1 = ZoekPaarIdent(pid, vast, k1), n2 = ZoekPaarIdent(pid, vast, k2);
        // toInt drops the leading zeros: 0001 and 0002 become MIX 1 2. The list of numbers below
        // gets the first player's pair, here _0001_.
        e = k1 + u'-' + k2 + QStringLiteral("#MIX ") + QString::number(n1.toInt()) + u' ' + QString::number(n2.toInt());
        m.mixPaarNummers += u'_' + n1 + u'_';
    }
    return m;
}

}  // namespace seatora::modMixParen
