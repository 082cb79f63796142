/*
 * Writes the contracts of CtrWTabel into the ReceivedData table of a BWS database, translating
 * Dutch directions, suits and cards to the English notation used there. CtrNaarNBB4 looks up the
 * session's file in the NBB-4 data folder and hands it to VulReceivedData, which can also be given
 * a path directly. VulReceivedData replaces the whole table in one transaction, after asking when
 * contracts are already there. LeesStatus carries the outcome to the caller: 1 when no file was
 * found or when opening, reading or writing failed.
 */
#include "modCtrNaarBWS.h"

#include "Arbitraal.h"
#include "BWSdatabase.h"
#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "modMaakBWS.h"

#include <QDate>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <QVariant>

namespace talmoro::modCtrNaarBWS {

namespace {

const QString kCtrNaarBWSnl = QStringLiteral("\r\n");

// The numeric value of a text's leading digits (after blanks and a sign), 0 without them.
int CtrNaarBWSGetal(const QString& s) {
    const QString t = s.trimmed();
    int i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) { neg = t[i] == u'-'; ++i; }
    // The bound on v stops reading after at most six significant digits, so the result fits an
    // int: "1234567" gives 123456, "-12a" gives -12.
    long long v = 0;
    while (i < t.size() && t[i].isDigit() && v < 100000) v = v * 10 + t[i++].digitValue();
    return static_cast<int>(neg ? -v : v);
}

}  // namespace

QString RichtingNaarEng(const QString& r) {
    if (r == u"Z") return QStringLiteral("S");
    if (r == u"O") return QStringLiteral("E");
    return r;
}

// S and H are the same letter in both languages and pass through unchanged, as does any unknown
// text.
QString KleurNaarEng(const QString& k) {
    if (k == u"SA" || k == u"N") return QStringLiteral("NT");
    if (k == u"R") return QStringLiteral("D");
    if (k == u"K") return QStringLiteral("C");
    return k;
}

// The first character is the suit and the rest the rank, so a letter is translated by its
// position: "KV" becomes "CQ" and "HH" becomes "HK". A ten has three characters and needs only its
// suit changed: "R10" becomes "D10". Blank or longer text gives an empty string.
QString UitkomstNaarEng(const QString& u) {
    if (u.trimmed().isEmpty() || u.size() > 3) return QString();
    QString t = u;
    if (t[0] == u'K') t[0] = u'C';
    else if (t[0] == u'R') t[0] = u'D';
    if (t.size() == 2) {
        if (t[1] == u'H') t[1] = u'K';
        else if (t[1] == u'V') t[1] = u'Q';
        else if (t[1] == u'B') t[1] = u'J';
    }
    return t;
}

QString ArbOpmerking(const QString& v) { return tlm::ArbitraleSplits(v, tlm::ArbitraleVorm::Opmerking).value_or(QString()); }

QString NBB4DataMap() {
    return tlm::ProfielPad(QStringLiteral("Appdata/Local/NBB-Rekenprogramma-4/BWSData"));
}

// "BWS-Dinsdag" gives "Dinsdag"; a name without the prefix is returned as it is.
QString ZoekNaam(const QString& sessieKeuze) {
    return sessieKeuze.startsWith(u"BWS-") ? sessieKeuze.mid(4) : sessieKeuze;
}

QStringList ZoekNBB4Bestanden(const QString& map, const QString& naam) {
    QStringList gevonden;
    // The leading blank makes the name start at a word: for "Dinsdag", "x Dinsdag.bws" is found
    // but "xDinsdag.bws" is not.
    const QString staart = u' ' + naam + QStringLiteral(".bws");
    const QDir d(map);
    const QStringList namen = d.entryList(QStringList{QStringLiteral("*.bws")}, QDir::Files, QDir::Name);
    for (const QString& n : namen)
        if (n.contains(staart)) gevonden << d.filePath(n);
    return gevonden;
}

// Returns an empty string when nothing is found, when there are several files but no chooser, or
// when the choice is not usable. Only the first case shows the message; a single hit is taken
// without asking.
QString KiesNBB4Bestand(Staat& st, const QString& naam, const KiesBestand& kies, const QString& nietGevonden) {
    const QStringList gevonden = ZoekNBB4Bestanden(NBB4DataMap(), naam);
    if (gevonden.isEmpty()) {
        st.meldingen().waarschuwing(nietGevonden);
        return {};
    }
    if (gevonden.size() == 1) return gevonden.first();
    const QString pad = kies ? kies(QStringLiteral("Meerdere BWS-bestanden van zitting '") + naam +
                                        QStringLiteral("' gevonden. Kies het juiste bestand:"),
                                    gevonden)
                             : QString();
    // Accepts only a path from the offered list, so a cancelled choice ends as an empty path.
    return gevonden.contains(pad) ? pad : QString();
}

void CtrNaarNBB4(Staat& st, const KiesBestand& kies) {
    // Path and status are set to "nothing found" first, so the early return below cannot leave the
    // values of a previous run. VulReceivedData sets the status again once there is a file.
    st.NBB4BWSpad.clear();
    st.LeesStatus = 1;
    const QString S = ZoekNaam(st.ActieveZitting);
    const QString pad = KiesNBB4Bestand(
        st, S, kies,
        QStringLiteral("In NBB-4 is het BWS-bestand van zitting '") + S + QStringLiteral("' niet te vinden!") +
            kCtrNaarBWSnl + kCtrNaarBWSnl + QStringLiteral("Controleer in NBB4:") + kCtrNaarBWSnl +
            QStringLiteral("1. Is deze losse zitting '") + S + QStringLiteral("' al wel in NBB-4 geimporteerd?") +
            kCtrNaarBWSnl + QStringLiteral("2. Is daarna het programma voor de Bridgemates (BCS) opgestart?"));
    if (pad.isEmpty()) return;
    st.NBB4BWSpad = pad;
    VulReceivedData(st, pad);
}

void VulReceivedData(Staat& st, const QString& pad) {
    st.LeesStatus = 0;
    const auto& T = st.CtrWTabel;
    const int bovenLijn = std::max(0, T.bovenLijn());
    // Indexed by line number 1 to 26, matching the letters A to Z; slot 0 stays unused.
    std::vector<long> aantal(27, 0);

    BWSVerbinding v(pad);
    if (!v.open()) {
        st.LeesStatus = 1;
        if (v.staat() == BWSVerbinding::Staat::Access) {
            st.meldingen().waarschuwing(v.melding());
        } else {
            st.meldingen().waarschuwing(QStringLiteral("Het bestand '") + pad + QStringLiteral("' bestaat niet.") +
                                        kCtrNaarBWSnl + kCtrNaarBWSnl +
                                        QStringLiteral("U moet eerst het BWS-scorebestand aanmaken."));
        }
        return;
    }
    QSqlDatabase db = v.db();
    QSqlQuery q(db);
    // Rolls back before reporting, so that the message's "nothing changed" holds for a failure
    // halfway through the rows. Every caller returns directly afterwards.
    auto meldFout = [&](const QString& wat) {
        db.rollback();
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven in '") + pad + QStringLiteral("': ") + wat +
                                    kCtrNaarBWSnl + kCtrNaarBWSnl +
                                    QStringLiteral("Er is niets veranderd in het BWS-bestand."));
    };
    // The contracts that stand (what each table last entered), which the question names.
    const auto staand = modMaakBWS::AantalResultatenIn(pad);
    if (!staand) {
        meldFout(QStringLiteral("de tabel ReceivedData kan niet worden gelezen"));
        return;
    }
    const long n = *staand;
    if (n > 0) {
        if (!st.meldingen().vraagVerwijderen(
                QStringLiteral("Dit BWS-bestand ('") + QDir::toNativeSeparators(pad) + QStringLiteral("') heeft al ") +
                    QString::number(n) + QStringLiteral(" contracten!") + kCtrNaarBWSnl + kCtrNaarBWSnl +
                    QStringLiteral("Deze contracten zullen eerst worden verwijderd als u verder gaat!") + kCtrNaarBWSnl +
                    kCtrNaarBWSnl + QStringLiteral("Druk op 'OK' om door te gaan of op 'Annuleren' om te stoppen."),
                QString(), tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren))
            return;
    }

    // The delete and all inserts share this transaction, so a failing row brings the old contracts
    // back. It begins after the question, so no transaction is open while the user decides.
    if (!db.transaction()) {
        meldFout(db.lastError().text());
        return;
    }
    if (!q.exec(QStringLiteral("DELETE FROM ReceivedData"))) {
        meldFout(q.lastError().text());
        return;
    }
    QSqlQuery ins(db);
    ins.prepare(QStringLiteral(
        "INSERT INTO ReceivedData (\"Section\", \"Table\", \"Round\", \"Board\", \"PairNS\", \"PairEW\", "
        "\"Declarer\", \"NS/EW\", \"Contract\", \"Result\", \"LeadCard\", \"Remarks\", \"DateLog\", \"TimeLog\", "
        "\"Processed\", \"Erased\", \"ExternalUpdate\") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    // Taken once, so every row of this run carries the same date and time.
    const QDate vandaag = QDate::currentDate();
    const QTime nu = QTime::currentTime();
    for (int i = 1; i <= bovenLijn; ++i) {
        for (int j = 1; j <= T.bovenRecord(); ++j) {
            const QString f2 = T(i, j, 2), f9 = T(i, j, 9);
            // A record without a line number or contract is an unfilled slot; it is neither
            // written nor counted.
            if (f2.isEmpty() || f9.isEmpty()) continue;
            const QString L = f9.trimmed();
            const int ns = CtrNaarBWSGetal(T(i, j, 5)), ow = CtrNaarBWSGetal(T(i, j, 6));
            // These defaults, the north-south pair and "N", stay in force for a passed, unplayed
            // or arbitrated board, which has no declarer to read.
            QVariant declarer = ns;
            QString nsew = QStringLiteral("N"), contract, result, lead, remarks;
            if (L == u"PAS") {
                contract = QStringLiteral("PASS");
            } else if (L == u"NG") {
                remarks = QStringLiteral("Not played");
            } else if (L == u"ARBS") {
                // An arbitral score still marked "?" has no value to write: the user is told and
                // this record is skipped, while the rest continues.
                if (T(i, j, 10) == u"?") {
                    st.meldingen().toon(tlm::MeldingSoort::Geen, QStringLiteral("Arb???"), QString(), tlm::Knoppen::OK);
                    continue;
                }
                remarks = ArbOpmerking(T(i, j, 10));
                // Text that ArbitraleSplits cannot turn into a remark is written unchanged, so the
                // score is not lost.
                if (remarks.isEmpty()) remarks = T(i, j, 10);
            } else {
                // N and Z belong to the north-south pair, O and W to the east-west pair; any other
                // text leaves the declarer null.
                const QString leider = T(i, j, 8);
                if (leider == u"N" || leider == u"Z") declarer = ns;
                else if (leider == u"O" || leider == u"W") declarer = ow;
                else declarer = QVariant();
                nsew = RichtingNaarEng(leider);
                // Joins level, suit and field 11 with blanks: "3", "K" and "x" give "3 C x".
                contract = f9 + u' ' + KleurNaarEng(T(i, j, 10)) + u' ' + T(i, j, 11);
                result = T(i, j, 12) == u"C" ? QStringLiteral("=") : T(i, j, 12);
                lead = UitkomstNaarEng(T(i, j, 13));
            }
            const QVariantList waarden{CtrNaarBWSGetal(f2), CtrNaarBWSGetal(T(i, j, 3)), CtrNaarBWSGetal(T(i, j, 4)),
                                       CtrNaarBWSGetal(T(i, j, 7)), ns, ow, declarer, nsew, contract, result, lead,
                                       remarks, vandaag.toString(Qt::ISODate), nu.toString(QStringLiteral("HH:mm:ss")),
                                       false, false, false};
            // Values are bound by position, so their order must stay equal to the column list of
            // the INSERT, 17 in both.
            for (int k = 0; k < waarden.size(); ++k) ins.bindValue(k, BWSWaarde(waarden[k]));
            if (!ins.exec()) {
                meldFout(QStringLiteral("lijn ") + QChar(u'A' + i - 1) + QStringLiteral(", tafel ") + T(i, j, 3) +
                         QStringLiteral(", ronde ") + T(i, j, 4) + QStringLiteral(", spel ") + T(i, j, 7) +
                         QStringLiteral(" (") + ins.lastError().text() + u')');
                return;
            }
            if (i < 27) ++aantal[i];
        }
    }
    // The totals are shown only after the commit, so they describe rows that are really in the
    // file.
    if (!db.commit()) {
        meldFout(db.lastError().text());
        return;
    }
    QString tekst = QStringLiteral("Het BWS-bestand is nu gevuld met:") + kCtrNaarBWSnl + kCtrNaarBWSnl;
    for (int i = 1; i <= bovenLijn && i < 27; ++i)
        tekst += QStringLiteral("Lijn-") + QChar(u'A' + i - 1) + u' ' + QString::number(aantal[i]) +
                 QStringLiteral(" contracten.") + kCtrNaarBWSnl;
    st.meldingen().informatie(tekst);
}

}  // namespace talmoro::modCtrNaarBWS
