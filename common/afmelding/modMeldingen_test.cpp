/*
 * Checks the reading, sorting, blocking and processing of absence notices against small texts and
 * tables built in memory, so no test touches a file. The reading tests go the way of a real notice
 * file: repair the line ends, turn the bytes into text, sort with LeesBestandSorteren, build the
 * dates with MaakDagenDim and only then fill the tables with DataNaarDimC. The blocking and
 * processing tests skip that path and fill the key table directly through Tabel. ProefBord stands
 * in for the seating board and writes down each operation, so that order and arguments can be
 * compared as text.
 */
#include "modMeldingen.h"

#include "Tekst.h"

#include <gtest/gtest.h>

namespace modMeldingen_test {

using namespace afmelding;

// One notice line as the site writes it.
QString Regel(const QString& datum, const QString& verzonden, const QString& absentie, const QString& rest) {
    // The blank before the first # belongs to the format: a line that starts with # at once is not
    // taken as a notice, which DatumoptiesEnVolgorde relies on.
    return QStringLiteral(" #zittingv=") + datum + QStringLiteral("#zittingt=donderdag-middag 18 dec#verzonden=") + verzonden +
           QStringLiteral("#absentie=") + absentie + u'#' + rest;
}

// Each entry is member key, group and federation number. 5000003 stands under Gr02-, so a lookup
// limited to Gr05- must come back empty for it although the number is in the text.
const QString kLeden = QStringLiteral("#100001,Gr05-,5000001##100002,Gr05-,5000002##100003,Gr02-,5000003#");

// The value starts right after the equals sign, so its leading blank and the double blank inside
// stay, while the blank before the closing # is dropped. A name without an equals sign and a name
// that does not occur both give an empty text.
TEST(modMeldingen, ExtractNeemtEersteVeldTotHekje) {
    const QString r = QStringLiteral(" #naverz = Jan  Jansen #idverz=100001#leeg# #");
    EXPECT_EQ(Extract(r, "#naverz"), " Jan  Jansen");
    EXPECT_EQ(Extract(r, "#idverz"), "100001");
    EXPECT_EQ(Extract(r, "#leeg"), "");
    EXPECT_EQ(Extract(r, "#napart"), "");
}

TEST(modMeldingen, ConverteerDecodeertUtf8) {
    // The notice file's UTF-8 read one byte per character, and what the repair makes of it.
    const struct {
        // Raw bytes, so that VanCp1252 makes one character of each. The literals are split in
        // "\xAC" "5" and "\xC3" "B" because a hex escape would otherwise take the next digit or
        // letter as part of its value.
        QByteArray in;
        QString uit;
    } gevallen[] = {
        {"Ren\xC3\xA9 M\xC3\xBCller Lo\xC3\xABs Ad\xC3\xA8le", QStringLiteral("René Müller Loës Adèle")},
        // Every letter, not four: ç, ö, ï, the apostrophe ’ (three bytes) and € (0x80 as a
        // continuation byte, read as the euro sign).
        {"Fran\xC3\xA7ois J\xC3\xB6rg Ha\xC3\xAFm O\xE2\x80\x99Neil \xE2\x82\xAC" "5", QStringLiteral("François Jörg Haïm O’Neil €5")},
        // A 169 not preceded by 195 is a Windows-1252 letter and stays (© here), as does the
        // letter in front of it.
        {"\xA9 Jan \xC3\xA9", QStringLiteral("© Jan é")},
        {"Caf\xE9 \xC3\xA9", QStringLiteral("Café é")},
        // A lone 195, or one followed by no continuation byte, stays.
        {"A\xC3", QStringLiteral("AÃ")},
        {"\xC3" "B", QStringLiteral("ÃB")},
        // An overlong form is no valid sequence.
        {"\xC0\xAF", QStringLiteral("À¯")},
        {"", QString()},
    };
    for (const auto& g : gevallen) EXPECT_EQ(Converteer(tlm::VanCp1252(g.in)), g.uit) << g.in.toHex().toStdString();
    // A text repaired once stays as it is.
    EXPECT_EQ(Converteer(QStringLiteral("Jörg O’Neil")), QStringLiteral("Jörg O’Neil"));
}

// With today at 17 December, option A runs up to and including the 23rd. The notice of the 24th
// therefore appears from option B on, and the one of the 16th, already past, only under C.
TEST(modMeldingen, DatumoptiesEnVolgorde) {
    const QDate vandaag(2026, 12, 17);
    // After the five good notices come lines that may not raise a count: a separator, a line
    // without the leading blank, an empty line, one without a playing date and one that carries
    // the separator mark. If the last were kept, the 17th would read 20261217-2.
    const QString bestand = Regel("20261216", "2026-12-10 10:00", "1", "#idverz=100001") + "\n" +
                            Regel("20261217", "2026-12-15 10:00", "1", "#idverz=100001") + "\n" +
                            Regel("20261223", "2026-12-15 09:00", "0", "#idverz=100001") + "\n" +
                            Regel("20261223", "2026-12-14 09:00", "1", "#idverz=100002") + "\n" +
                            Regel("20261224", "2026-12-15 10:00", "1", "#idverz=100001") + "\n" +
                            "-###- scheiding\n#zittingv=20261217#zonder blank\n\n #verzonden=geen datum#\n" +
                            Regel("20261217", "x", "1", "-###-") + "\n";
    struct Geval {
        DatumOptie optie;
        QStringList dagen;
    };
    const Geval gevallen[] = {{DatumOptie::A, {"", "20261217-1", "20261223-2"}},
                              {DatumOptie::B, {"", "20261217-1", "20261223-2", "20261224-1"}},
                              {DatumOptie::C, {"", "20261216-1", "20261217-1", "20261223-2", "20261224-1"}}};
    for (const auto& g : gevallen) {
        // Both line ends must give the same dates, as the repair brings a bare line feed to CR LF
        // and leaves an existing CR LF alone.
        for (const QByteArray& eol : {QByteArray("\n"), QByteArray("\r\n")}) {
            QByteArray b = bestand.toLatin1();
            b.replace("\n", eol);
            AfmeldGegevens a;
            LeesBestandSorteren(a, tlm::VanCp1252(RegeleindenHerstellen(b)), g.optie, vandaag);
            MaakDagenDim(a);
            EXPECT_EQ(a.DagenDim, g.dagen) << static_cast<int>(g.optie);
        }
    }
    AfmeldGegevens a;
    LeesBestandSorteren(a, tlm::VanCp1252(RegeleindenHerstellen(bestand.toLatin1())), DatumOptie::A, vandaag);
    MaakDagenDim(a);
    // Entry 0 of DagenDim is empty, so under option A entry 1 is the 17th and entry 2 the 23rd,
    // the date with two notices.
    DataNaarDimC(a, 2, kLeden);
    // Sent time orders the notices of one date.
    EXPECT_EQ(a.AfmeldDimC(1, 3), "100002");
    // 100001 stands first in the file but was sent on the 15th, a day after the notice of 100002,
    // so it moves to row 2.
    EXPECT_EQ(a.AfmeldDimC(2, 3), "100001");
}

// Follows the three origins of a substitute, told apart by column 8: "1" for a member key from the
// site, "2" for a key found through the federation number, "3" for a name alone. In the second
// notice idverz is 100000, which is not above the limit, so the sender's key comes from 5000001.
TEST(modMeldingen, SleutelsEnInvallers) {
    const QString b =
        Regel("20261217", "1", "1", "#idverz=100001#naverz=Ren\xC3\xA9#idpart=100002#idinval1=0#idinval3=0#nainval2=Piet B\xC3\xA9ten#invalkeus=ja#nbbnr=77") + "\n" +
        Regel("20261217", "2", "2", "#idverz=100000#bnrverz=5000001#bnrpart=5000003#idinval1=5#nainval1=Een#idinval3=6#nainval3=Drie#bnrinval3=5000002") + "\n" +
        Regel("20261217", "3", "1", "#idverz=abc#naverz=Fout") + "\n" +
        Regel("20261217", "4", "2", "#idverz=100002#idpart=100001#idinval1=100003#nainval1=Clublid");
    AfmeldGegevens a;
    // The QString literals are decoded as UTF-8, so toLatin1 writes é as the single byte E9. The
    // names must come through the repair of doubled letters unchanged.
    LeesBestandSorteren(a, tlm::VanCp1252(RegeleindenHerstellen(b.toLatin1())), DatumOptie::C, QDate(2026, 1, 1));
    MaakDagenDim(a);
    DataNaarDimC(a, 1, kLeden);
    // Keys from the site.
    EXPECT_EQ(a.AfmeldDim(1, 3), QStringLiteral("René"));
    EXPECT_EQ(a.AfmeldDimC(1, 3), "100001");
    EXPECT_EQ(a.AfmeldDimC(1, 4), "100002");
    EXPECT_EQ(a.AfmeldDim(1, 5), QStringLiteral("     Piet Béten"));
    EXPECT_EQ(a.AfmeldDim(1, 8), "3");
    // Without a key the name itself serves as key behind ###, so the column is not empty and
    // cannot be mistaken for a member key. The display column shows the same name behind five
    // blanks.
    EXPECT_EQ(a.AfmeldDimC(1, 5), QStringLiteral("###Piet Béten"));
    EXPECT_EQ(a.AfmeldDimC(1, 7), "ja");
    EXPECT_EQ(a.AfmeldDim(1, 6), "77");
    // Keys from federation numbers; only group Gr05- is found.
    EXPECT_EQ(a.AfmeldDimC(2, 3), "100001");
    EXPECT_EQ(a.AfmeldDimC(2, 4), "");
    EXPECT_EQ(a.AfmeldDim(2, 5), "Drie");
    EXPECT_EQ(a.AfmeldDim(2, 8), "2");
    EXPECT_EQ(a.AfmeldDimC(2, 5), "100002");
    // A sender key that is no whole number leaves that notice out (no empty row), not the next.
    EXPECT_EQ(a.OnleesbareRegels, QList<int>({3}));
    EXPECT_EQ(a.AfmeldDim.bovenRij(), 3);
    EXPECT_EQ(a.AfmeldDim(3, 1), "3");
    EXPECT_EQ(a.AfmeldDimC(3, 5), "100003");
    EXPECT_EQ(a.AfmeldDim(3, 8), "1");
    EXPECT_EQ(a.ZittingTekst, "donderdag-middag 18 dec");
}

// A notice line the overview cannot show is left out and counted with its line, whatever
// the date option; the good notices around it are all there.
TEST(modMeldingen, OnleesbareMeldingenGeteld) {
    const QString goed = Regel("20261217", "1", "1", "#clubn=BC Demo#idverz=100001#naverz=Ad");
    struct Geval {
        const char* naam;
        QString regel;
    };
    // Each case spoils one thing in an otherwise normal notice: the form of the date, its month,
    // the length of the line, the sender key or the absence kind.
    const Geval gevallen[] = {
        {"datum onleesbaar", Regel("2026-12-1", "2", "1", "#idverz=100002#naverz=Bep")},
        {"datum bestaat niet", Regel("20261332", "2", "1", "#idverz=100002#naverz=Bep")},
        {"afgebroken regel", QStringLiteral(" #zittingv=20261217#zittingt=donderdag 17 dec#verzonden=2#abs")},
        {"zonder #idverz", Regel("20261217", "2", "1", "#naverz=Bep")},
        {"afwezigheid onbekend", Regel("20261217", "2", "9", "#idverz=100002#naverz=Bep")},
    };
    for (const Geval& g : gevallen) {
        for (DatumOptie optie : {DatumOptie::A, DatumOptie::C}) {
            // The spoiled notice is the fourth line because separators count as lines too. The
            // copy of goed is needed since replace changes the text in place; the notices before
            // and after the bad line show that reading goes on.
            const QString bestand = "-###-\n" + goed + "\n-###-\n" + g.regel + "\n-###-\n" + QString(goed).replace("Ad", "Cor") + "\n";
            AfmeldGegevens a;
            LeesBestandSorteren(a, tlm::VanCp1252(RegeleindenHerstellen(bestand.toLatin1())), optie, QDate(2026, 12, 15));
            EXPECT_EQ(a.OnleesbareRegels, QList<int>({4})) << g.naam;
            ASSERT_EQ(a.lstA.size(), 2u) << g.naam;
            MaakDagenDim(a);
            DataNaarDimC(a, 1, kLeden);
            EXPECT_EQ(a.AfmeldDim(1, 3), "Ad") << g.naam;
            EXPECT_EQ(a.AfmeldDim(2, 3), "Cor") << g.naam;
            EXPECT_EQ(OnleesbaarBericht(a, "/m/dinsdag-avond.txt"),
                      "1 melding kon niet worden gelezen\r\nin /m/dinsdag-avond.txt: regel 4") << g.naam;
        }
    }
    AfmeldGegevens twee;
    twee.OnleesbareRegels = {2, 7};
    EXPECT_EQ(OnleesbaarBericht(twee, "x.txt"), "2 meldingen konden niet worden gelezen\r\nin x.txt: regels 2, 7");
    EXPECT_EQ(OnleesbaarBericht(AfmeldGegevens{}, "x.txt"), "");
}

// Rows count from 1 while the vector counts from 0. Column 9 stays empty, so each row starts open,
// and the sender and partner keys go to columns 3 and 4 where the blocking rules look for them.
tlm::TekstTabel Tabel(const std::vector<std::pair<QString, QString>>& paren) {
    tlm::TekstTabel t(static_cast<int>(paren.size()), 11);
    for (int i = 1; i <= static_cast<int>(paren.size()); ++i) {
        t(i, 3) = paren[static_cast<size_t>(i - 1)].first;
        t(i, 4) = paren[static_cast<size_t>(i - 1)].second;
    }
    return t;
}

// Of several notices for one pair the last stays open, in whichever order the two are named. In
// X/W, W/V the first row is blocked because its partner W later sends a notice himself; in X/W,
// Y/X both stay open, as X is merely the partner in the later one.
TEST(modMeldingen, Blokkeerregels) {
    struct Geval {
        const char* naam;
        std::vector<std::pair<QString, QString>> paren;
        QString open;  // the rows left open, "1" for open
    };
    const Geval gevallen[] = {
        {"drie meldingen van een paar", {{"X", "Y"}, {"Y", "X"}, {"X", "Y"}}, "001"},
        {"X/Y/Z", {{"X", "Y"}, {"X", "Z"}, {"Z", "X"}}, "101"},
        {"X/W, Y/X", {{"X", "W"}, {"Y", "X"}}, "11"},
        {"X/W, W/V", {{"X", "W"}, {"W", "V"}}, "01"},
        // Members not found (empty keys) block nobody.
        {"lege sleutels", {{"", ""}, {"", ""}, {"A", "B"}}, "111"},
        {"lege partner", {{"A", ""}, {"C", ""}}, "11"},
    };
    for (const auto& g : gevallen) {
        auto t = Tabel(g.paren);
        Uitsluitingen_Bepalen(t);
        Uitsl_Speler_Bepalen(t);
        QString open;
        for (int i = 1; i <= t.bovenRij(); ++i) open += IsGeblokkeerd(t, i) ? u'0' : u'1';
        EXPECT_EQ(open, g.open) << g.naam;
    }
    auto t = Tabel({{"A", "B"}, {"C", "D"}, {"E", "F"}});
    // " 3" still counts as row 3 despite its blank, while "x" is no number and "9" is no row of
    // this table; both are passed over without an error.
    BlokkeerRegels(t, {"2", " 3", "x", "9"});
    EXPECT_FALSE(IsGeblokkeerd(t, 1));
    EXPECT_TRUE(IsGeblokkeerd(t, 2));
    EXPECT_TRUE(IsGeblokkeerd(t, 3));
}

// The two rows are matched on the key in column 5, not on the spelling, and the message takes the
// name of the first row. Blocking row 2 leaves one open notice with that key, so the warning
// disappears.
TEST(modMeldingen, InvallerTweeKeer) {
    auto c = Tabel({{"A", "B"}, {"C", "D"}, {"E", "F"}, {"G", "H"}, {"I", "J"}});
    tlm::TekstTabel d(5, 8);
    c(2, 5) = "100009";
    c(5, 5) = "100009";
    d(2, 5) = "Invaller Twee";
    d(5, 5) = "Andere Spelling";
    EXPECT_EQ(ControleDuoInvaller(d, c).value_or(""), "Invaller Invaller Twee komt 2x voor. (op regel 2 en 5)");
    c(2, 9) = "1";
    EXPECT_FALSE(ControleDuoInvaller(d, c).has_value());
}

// A board that records the operations.
class ProefBord : public AfmeldBord {
public:
    int EmailAfm_1(const Verwerking& v, const QString& id) override { return log("1", v, id); }
    int EmailAfm_2(const Verwerking& v, const QString& id) override { return log("2", v, id); }
    int EmailAfm_3(const Verwerking& v, const QString& id, const QString& inv) override { return log("3", v, id + "+" + inv); }
    void NaVerwerking() override { ++na; }
    std::vector<Paar> GeplaatsteParen() const override { return paren; }
    bool HeeftRegels() const override { return true; }
    // Writes one call as operation:row/column:key, for example 3:2/4:D+S for operation 3 on row 2,
    // column 4, where D stays and S comes in. The result 1 means done, so each call yields a mark
    // of success.
    int log(const char* op, const Verwerking& v, const QString& id) {
        oproepen << QString::fromLatin1(op) + ":" + QString::number(v.regel) + "/" + QString::number(v.kolom) + ":" + id;
        return 1;
    }
    QStringList oproepen;
    int na = 0;
    std::vector<Paar> paren;
};

// Code 0 takes both players off, 1 the sender and 2 the partner; with "ja" in column 7 the one who
// stays then gets the substitute through operation 3. Row 5 has "nee" and ends after the first
// step, and blocked row 4 makes no call.
TEST(modMeldingen, VerwerkingPerCode) {
    AfmeldGegevens g;
    g.AfmeldDim.maak(5, 8);
    g.AfmeldDimC = Tabel({{"A", "B"}, {"C", "D"}, {"E", "F"}, {"G", "H"}, {"I", "J"}});
    const char* codes[] = {"0", "1", "2", "3", "1"};
    for (int i = 1; i <= 5; ++i) {
        g.AfmeldDimC(i, 2) = QString::fromLatin1(codes[i - 1]);
        g.AfmeldDimC(i, 5) = "S";
        g.AfmeldDimC(i, 7) = i == 5 ? "nee" : "ja";
    }
    g.AfmeldDimC(4, 9) = "1";
    ProefBord b;
    int verwerkt = 0;
    const auto vinken = Verwerk(g, b, &verwerkt);
    EXPECT_EQ(b.oproepen, QStringList({"1:1/3:A", "1:1/4:B", "1:2/3:C", "3:2/4:D+S", "1:3/4:F", "3:3/3:E+S", "1:5/3:I"}));
    // Rows are counted, not calls: seven operations come from four open rows.
    EXPECT_EQ(verwerkt, 4);
    EXPECT_EQ(b.na, 1);
    ASSERT_EQ(vinken.size(), 7u);
    // The fourth mark belongs to the substitute of row 2, so it goes to column 5 although the
    // operation itself was called with column 4.
    EXPECT_EQ(vinken[3].kolom, 5);
}

TEST(modMeldingen, Parencontrole) {
    AfmeldGegevens g;
    g.AfmeldDim.maak(2, 8);
    g.AfmeldDimC = Tabel({{"A", "B"}, {"C", "D"}});
    g.AfmeldDim(2, 3) = "Cees";
    g.AfmeldDim(2, 4) = "Dirk";
    ProefBord b;
    // Board row 1 holds the pair of the first notice in reverse order and gives no message. Rows 2
    // and 3 each seat one player of the second notice with someone else, which gives two messages.
    b.paren = {{1, "B", "A", "Bep", "Ad"}, {2, "C", "X", "Cees", "Xander"}, {3, "Y", "D", "Ypke", "Dirk"}};
    QStringList getoond;
    EXPECT_TRUE(ParenControle(g, b, [&](const QString& m) { getoond << m; return true; }));
    ASSERT_EQ(getoond.size(), 2);
    EXPECT_TRUE(getoond[0].startsWith("Afwijkende paren gevonden:\r\n\r\nIn de ZITTINGLIJST regel 2:\r\n    (Cees - Xander)\r\n"
                                      "In de AFMELDLIJST regel 2:\r\n    (Cees - Dirk)"));
    getoond.clear();
    ParenControle(g, b, [&](const QString& m) { getoond << m; return false; });  // Cancel ends the check
    EXPECT_EQ(getoond.size(), 1);
}

}  // namespace modMeldingen_test
