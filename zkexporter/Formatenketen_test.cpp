// The whole chain of the deal formats, as the exporter runs it on a loaded series: a PBN source
// read, written through every writer (CSV, PBN, DLM, DUP, DUP1) and every file read back with
// the same hands; and odd files and cells, whose record of everything produced is kept as a
// digest taken once.
#include "Bestanden.h"
#include "Kaartnotatie.h"
#include "Melding.h"
#include "Proefserie.h"
#include "Spelschrijvers.h"
#include "Tekst.h"
#include "modBigDeal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>

namespace formatenketen_test {

using namespace tlm;
using zkexporter::ProefSerie;

struct Keten {
    QTemporaryDir dir;
    TestMeldingen m;
    QByteArray uit;  // the record of everything produced

    void tekst(const char* wat, const QString& t) {
        uit += QByteArray("\n== ") + wat + '\n';
        uit += t.toUtf8();
    }
    void tabel(const char* wat, const TekstTabel& t) {
        QString s;
        for (int r = 0; r <= t.bovenRij(); ++r) {
            for (int k = 0; k <= t.bovenKolom(); ++k) s += t(r, k) + u'|';
            s += u'\n';
        }
        tekst(wat, s);
    }
    void gelezen(const char* wat, const SpelTabel& t, int status) {
        tabel(wat, t.tabel);
        tekst("bereik", QStringLiteral("%1 %2 %3 %4").arg(t.laag).arg(t.hoog).arg(t.gekozen).arg(status));
    }
    void meldingen() {
        for (const auto& g : m.getoond) tekst("melding", g.tekst + u'|' + g.titel);
        m.getoond.clear();
    }
    QString schrijf(const QString& naam, const std::optional<QString>& t, const QString& fout) {
        const QString pad = dir.filePath(naam);
        QFile::remove(pad);
        QFile f(pad);
        if (!t) tekst("fout", fout);
        else if (!f.open(QIODevice::WriteOnly) || f.write(CodeerCp1252(*t + QStringLiteral("\r\n")).bytes().value()) < 0) ADD_FAILURE() << pad.toStdString();
        return pad;
    }
};

// The hands of a board as the suite keeps them: sixteen holdings, a void as "-".
QStringList Handen(const TekstTabel& t, int bord) {
    QStringList h;
    for (int z : {4, 9, 14, 19})
        for (int k = 0; k < 4; ++k) {
            const QString c = t(bord, z + k).trimmed();
            h << (c.isEmpty() ? QStringLiteral("-") : c);
        }
    return h;
}

// Every writer's file, read back by its own reader with the settings as they start, gives the
// hands it was written from, board by board.
TEST(Formatenketen, ElkeSchrijverTerugGelezenGeeftDezelfdeHanden) {
    QRandomGenerator rng(2027);
    for (int aantal : {36, 20, 1}) {
        Keten k;
        const QString pad = k.schrijf(QStringLiteral("serie.pbn"), modConvertToPBN::ConvNaarPBN(ProefSerie(rng, aantal)), {});
        SpelTabel t;
        ASSERT_EQ(LeesBigDealBestand(pad, t, k.m), 0);
        ASSERT_EQ(t.hoog, aantal);
        QString fDlm, fDup, fDup1;
        struct Schrijver {
            const char* naam;
            std::optional<QString> tekst;
            bool dup1;  // the "Dup1" setting its reader needs
        };
        const Schrijver schrijvers[] = {
            {"serie.csv", modConvertToCSV::ConvNaarCSV(t.tabel), false},
            {"serie-2.pbn", modConvertToPBN::ConvNaarPBN(t.tabel), false},
            {"serie.dlm", modConvertToDLM::ConvNaarDLM(t.tabel, aantal, &fDlm), false},
            {"serie.dup", modConvertToDUP::ConvNaarDUP(t.tabel, aantal, 0, &fDup), false},
            {"serie-1.dup", modConvertToDUP::ConvNaarDUP(t.tabel, aantal, 1, &fDup1), true},
        };
        for (const Schrijver& w : schrijvers) {
            ASSERT_TRUE(w.tekst.has_value()) << w.naam;
            const QString bestand = k.schrijf(QLatin1String(w.naam), w.tekst, {});
            SpelTabel terug;
            BigDealOpties o;
            o.dup1 = w.dup1;
            EXPECT_EQ(LeesBigDealBestand(bestand, terug, k.m, o), 0) << w.naam << ": " << k.m.teksten().join("|").toStdString();
            EXPECT_EQ(terug.laag, 1) << w.naam;
            EXPECT_EQ(terug.hoog, aantal) << w.naam;
            for (int b = 1; b <= aantal; ++b)
                EXPECT_EQ(Handen(terug.tabel, b), Handen(t.tabel, b)) << w.naam << " board " << b;
            k.m.getoond.clear();
        }
    }
}

// The cards of a holding ("AV1072"), and a holding of cards in the order of the ranks.
QStringList Kaarten(const QString& houding) {
    QStringList k;
    for (qsizetype i = 0; i < houding.size(); ++i)
        if (houding.mid(i, 2) == QLatin1String("10")) k << houding.mid(i++, 2);
        else if (houding.at(i) != u'-' && !houding.at(i).isSpace()) k << QString(houding.at(i));
    return k;
}
QString Houding(QStringList kaarten) {
    static const QStringList rangen = {"A", "H", "V", "B", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
    std::sort(kaarten.begin(), kaarten.end(), [](const QString& a, const QString& b) { return rangen.indexOf(a) < rangen.indexOf(b); });
    return kaarten.join(QString());
}

// A board that holds one card twice and misses another, each hand still of 13 cards, loads
// nothing from any reader, whether a writer put it in the file or it was edited in; the
// message names the board and the file.
TEST(Formatenketen, EenKaartTweeKeerLaadtNietsUitElkeLezer) {
    QRandomGenerator rng(62);
    const TekstTabel goed = ProefSerie(rng, 3);
    TekstTabel fout = goed;
    // board 2: east gives up its first card of a suit and takes north's first one instead
    bool gewijzigd = false;
    for (int k = 0; k < 4 && !gewijzigd; ++k) {
        QStringList noord = Kaarten(fout(2, 4 + k)), oost = Kaarten(fout(2, 9 + k));
        if (noord.isEmpty() || oost.isEmpty()) continue;
        oost[0] = noord[0];
        fout(2, 9 + k) = Houding(oost);
        gewijzigd = true;
    }
    ASSERT_TRUE(gewijzigd);
    Keten k;
    // the DUP file edited: east's first card number on board 2 made north's
    QString dup = *modConvertToDUP::ConvNaarDUP(goed, 3, 0);
    SpelTabel ongewijzigd;
    ASSERT_EQ(LeesBigDealBestand(k.schrijf(QStringLiteral("goed.dup"), dup, {}), ongewijzigd, k.m), 0);
    dup.replace(156 + 26, 2, dup.mid(156, 2));
    const QList<QPair<const char*, QString>> bestanden = {
        {"dubbel.csv", *modConvertToCSV::ConvNaarCSV(fout)},
        {"dubbel.pbn", modConvertToPBN::ConvNaarPBN(fout)},
        {"dubbel.dup", dup},
    };
    for (const auto& [naam, inhoud] : bestanden) {
        const QString pad = k.schrijf(QLatin1String(naam), inhoud, {});
        SpelTabel t;
        EXPECT_EQ(LeesBigDealBestand(pad, t, k.m), 1) << naam;
        EXPECT_EQ(t.hoog, 0) << naam;
        EXPECT_TRUE(t.tabel(1, 4).isEmpty()) << naam;
        ASSERT_FALSE(k.m.getoond.empty()) << naam;
        const QString tekst = k.m.teksten().last();
        EXPECT_TRUE(tekst.startsWith(QStringLiteral("Spel 2 in het bestand '%1'").arg(QLatin1String(naam)))) << tekst.toStdString();
        EXPECT_TRUE(tekst.endsWith(QLatin1String("Er worden geen spellen geladen."))) << tekst.toStdString();
        k.m.getoond.clear();
    }
}

// The digest of the record of odd files and cells below, taken likewise. (Renewed where the
// record changed in two messages only: the too-many message of b.csv, which now says that no
// board was taken, and the board of a.dlm given twice, now "met een andere verdeling"; and
// again where the record lost only the second message of b.csv, "Er zitten geen
// spellenverdelingen in dit bestand.", which came after the one that says no board was taken.)
constexpr const char* kVreemdDigest = "9fd6acd9db7fab3716417d5a1467c00d77a73829c75b1d689ec2baa5d8bdd5e9";

// Files and cells off the beaten track: blanks, lower case, letters outside ASCII, more tens
// than a deal holds, short and broken fields, boards twice.
TEST(Formatenketen, VreemdeBestandenEnCellen) {
    Keten k;
    for (QString s : {QString(), QStringLiteral("AKQJT"), QStringLiteral("TTTTTT K"), QStringLiteral("TTTTTTTTKQJ"),
                      QStringLiteral("xTxTxTxTxTxTK"), QStringLiteral("KQJ"), QString::fromUtf8("\xc3\xa9 T.K")}) {
        const QString terug = VertaalKaartenNL(s);
        k.tekst("nl", s + u'|' + terug);
    }
    for (const QString& s : {QStringLiteral("AHVB10"), QStringLiteral("1010HB"), QStringLiteral("110"), QString(),
                             QStringLiteral(" 10 ")})
        k.tekst("en", NaarEngelseKaarten(s));
    for (const QString& hand : {QStringLiteral("AH.VB.10.9"), QStringLiteral("AH.  VB. .10"), QStringLiteral("AH.VB"),
                                QStringLiteral("...."), QString(), QStringLiteral(". . . . .")}) {
        SpelTabel t;
        t.begin();
        t.gekozen = 1;
        k.tekst("hand", QString::number(HandPuntNaarTabel(t, hand, QStringLiteral("N"), 3)));
        k.tabel("hand", t.tabel);
    }
    // Writers on odd cells.
    TekstTabel t(36, 22);
    const QStringList cellen = {" AH10 ", "-", " - ", "1010", "T", "ahv", "10x9", "\t-\t", "- -", "--", "HVB", " ", "9 8",
                                "B10", "VT", "2"};
    for (int b = 1; b <= 6; ++b) {
        t(b, 1) = b == 3 ? QStringLiteral(" ") : QString::number(b);
        t(b, 2) = GeverKwetsbaarVanSpel(b);
        for (int c = 0; c < 16; ++c) t(b, 4 + 5 * (c / 4) + c % 4) = cellen[(c + 3 * b) % cellen.size()];
    }
    for (int k2 = 4; k2 <= 7; ++k2) t(4, k2) = k2 == 5 ? QStringLiteral(" - ") : QStringLiteral("-");
    k.tekst("csv", modConvertToCSV::ConvNaarCSV(t).value_or(QStringLiteral("<geen>")));
    k.tekst("pbn", modConvertToPBN::ConvNaarPBN(t));
    k.tekst("pbn lijn", modConvertToPBN::MaakPBNtekst(t));
    QString fout;
    k.tekst("dlm", modConvertToDLM::ConvNaarDLM(t, 6, &fout).value_or(fout));
    k.tekst("dup", modConvertToDUP::ConvNaarDUP(t, 6, 0, &fout).value_or(fout));
    for (int r = 0; r <= 7; ++r) k.tekst("spvd", modSPVD::SpvdRecord(t, r) + QString::number(RijHeeftSpel(t, r)));
    k.tekst("hand van kaart", modConvertToDLM::HandVanKaart(t, 1, u'S', u'A') + modConvertToDLM::HandVanKaart(t, 2, u'H', u'T'));

    // Readers on odd files.
    const QString gewoon = modConvertToPBN::ConvNaarPBN([] {
        QRandomGenerator rng(5);
        return ProefSerie(rng, 3);
    }());
    const QString dupRecord = [&] {
        QRandomGenerator rng(6);
        return *modConvertToDUP::ConvNaarDUP(ProefSerie(rng, 3), 3, 1);
    }();
    const QList<QPair<const char*, QString>> bestanden = {
        {"a.pbn", QString(gewoon).replace("[Board", "[bOaRd").replace("[Dealer", "[DEALER")},
        {"b.pbn", QString(gewoon).replace("[Board \"2\"]", QString::fromUtf8("[B\xc3\xb6" "ard \"2\"]"))},
        {"c.pbn", QString(gewoon).replace("[Board", "  [Board")},
        {"d.pbn", "[Board \"1\"]\r\n[Dealer \"E\"]\r\n[Vulnerable \"Both\"]\r\n[Deal \"S:AKQJT98765432.. TTTT.TT.KQJ.TTT x.y.z.w\"]\r\n"},
        {"e.pbn", "[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n[Deal \"N:AK.QJ.T9 87.65\"]\r\n"},
        {"f.pbn", QString::fromUtf8("[BOAR\xc3\x9f \"1\"]\r\n[board\"2\"]\r\n") + gewoon},
        {"a.csv", " \"AKT\",\"\",\"QJ\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"1\",\"N/None\" \r\n\r\n"
                  "\"TTTTTT\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"2\",\"E?all\"\r\n"
                  "\"A\",\"\",\"\",\"\",\"\",\"\",x,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"3\",\"S-EW\"\r\n"},
        {"b.csv", "\"AK\",\"Q\",\"J\",\"T\",\"9\",\"8\",\"7\",\"6\",\"5\",\"4\",\"3\",\"2\",\"A\",\"K\",\"Q\",\"J\",\"40\",\"W/NS\"\r\n"},
        {"c.csv", "\"AK\",\"Q\",\"J\",\"T\",\"9\",\"8\"\r\n"},
        {"a.dlm", "\"from board=2\"\r\n\"To Board=5\"\r\nBOARD 03=abcdefghijklmnopabcdefghij015\r\nBoard 03=ponmlkjihgfedcba\r\n"
                  "board 04=aaaz\r\n" + QString::fromUtf8("B\xc3\xb6" "ard 05=aaaa\r\nBoard 01=aaaa\r\nBoard 06=aaaa\r\nBoard 02 x\r\n")},
        {"b.dlm", "Board 01=abcd\r\nTo board=3\r\nFrom board=1\r\nBoard 02=qrst\r\n"},
        {"a.dup", "   " + dupRecord.left(156) + "  \t" + dupRecord.mid(156) + " \t "},
        {"b.dup", QString(dupRecord).replace(4, 2, "0a")},
        {"c.dup", QString(dupRecord).replace(6, 2, " 5")},
        {"d.dup", dupRecord.left(100)},
        {"e.dup", QStringLiteral("   \t  ")},
        {"a.bri", dupRecord.left(78) + "  " + dupRecord.mid(156, 78) + " " + dupRecord.left(104)},
        {"b.bri", dupRecord.left(52) + " " + QString(dupRecord.mid(156, 78)).replace(10, 2, "99")},
    };
    for (const auto& [naam, inhoud] : bestanden) {
        const QString pad = k.schrijf(QLatin1String(naam), inhoud, {});
        for (bool dup1 : {false, true}) {
            SpelTabel terug;
            bool gelezenJN = false;
            const int status = LeesBigDealBestand(pad, terug, k.m, {dup1, dup1, dup1}, &gelezenJN);
            k.gelezen(naam, terug, status + (gelezenJN ? 10 : 0));
            k.meldingen();
        }
    }
    const std::string digest = QCryptographicHash::hash(k.uit, QCryptographicHash::Sha256).toHex().toStdString();
    if (digest != kVreemdDigest) {
        QFile f(QDir::temp().filePath(QStringLiteral("formatenketen-vreemd.txt")));
        if (f.open(QIODevice::WriteOnly)) f.write(k.uit);
    }
    EXPECT_EQ(digest, kVreemdDigest) << "what was produced is in "
                                     << QDir::temp().filePath("formatenketen-vreemd.txt").toStdString();
}

}  // namespace formatenketen_test
