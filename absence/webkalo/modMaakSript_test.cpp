/*
 * Checks the path from member records to the finished script, with expected lists and texts
 * written out by hand. LidVelden builds a record as the member file would give it, and most tests
 * pass such records through VulGroepenlijst and LeesGroepsleden, since the second needs the
 * numbered entries of the first. The two file readers run over tables of whole and damaged files,
 * each written to its own temporary folder. The last test compares a complete script character by
 * character and then the bytes on disk, so a change in the layout of BouwScript has to be made
 * there as well.
 */
#include "modInstellingen.h"
#include "modMaakSript.h"

#include "Tekst.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace modMaakSript_test {

using namespace webkalo;
using namespace webkalo::modMaakSript;

// key, group, first name, infix, surname, status, subgroup, federation number
QStringList LidVelden(const QString& k, const QString& g, const QString& v, const QString& t, const QString& a,
                      const QString& status = {}, const QString& sub = {}, const QString& nbb = {}) {
    // A member line needs at least eighteen fields to be read by LeesLeden. Field 0 and the others
    // not set here stay empty, so a joined record starts with a comma.
    QStringList f(18);
    f[1] = k;
    f[2] = g;
    f[3] = v;
    f[4] = t;
    f[5] = a;
    f[15] = status;
    f[16] = sub;
    f[17] = nbb;
    return f;
}

TEST(modMaakSript, GroepenlijstGenummerdInTekstvolgorde) {
    // Four members but three groups: subgroups "a" and "A" fall together, and Gr05- sorts ahead of
    // Gr05-A because it is the shorter beginning of it.
    const std::vector<QStringList> leden{LidVelden("1", "Gr05-", "A", "", "X"), LidVelden("2", "Gr05-", "B", "", "Y", "", "a"),
                                         LidVelden("3", "Gr02-", "C", "", "Z"), LidVelden("4", "Gr05-", "D", "", "W", "", "A")};
    EXPECT_EQ(VulGroepenlijst(leden), QStringList({"1  (Gr02-)", "2  (Gr05-)", "3  (Gr05-A)"}));
    std::vector<QStringList> veel;
    // Eleven groups cross from one digit to two, where the blanks before the bracket go from two
    // to one. The names are zero-padded because the list sorts as text, which would put Gr10-
    // before Gr2-.
    for (int i = 1; i <= 11; ++i) veel.push_back(LidVelden(QString::number(i), QStringLiteral("Gr%1-").arg(i, 2, 10, QChar('0')), "", "", "N"));
    const QStringList l = VulGroepenlijst(veel);
    EXPECT_EQ(l.at(8), "9  (Gr09-)");
    EXPECT_EQ(l.at(9), "10 (Gr10-)");
    EXPECT_EQ(GroepUitRegel(l.at(9)), "Gr10-");
}

// The site's member list in the Dutch order of surnames, written by hand: an accented first
// letter as its base letter, case ignored; a member without a first name is named by the
// parts he has.
TEST(modMaakSript, LedenlijstInDeNederlandseVolgorde) {
    std::vector<QStringList> leden;
    int k = 100001;
    // The surnames go in unsorted, so a list left in file order fails. Sorting by character code
    // would fail too, since it puts the accented capitals behind Zee.
    for (const char16_t* a : {u"Wójcik", u"Çelik", u"Zee", u"Ødegaard", u"ébert", u"Dekker", u"Cas"})
        leden.push_back(LidVelden(QString::number(k++), "Gr01-", "Jan", "", QString::fromUtf16(a)));
    // The infix has its own field, so this last record sorts under Berg and comes out first,
    // although the name shown begins with "van der".
    leden.push_back(LidVelden(QString::number(k++), "Gr01-", "", "van der", "Berg"));
    auto lijst = LeesGroepsleden(leden, VulGroepenlijst(leden), false);
    QStringList namen;
    for (const Lid& l : lijst) namen << l.naam;
    QStringList verwacht;
    for (const char16_t* n : {u"van der Berg", u"Jan Cas", u"Jan Çelik", u"Jan Dekker", u"Jan ébert", u"Jan Ødegaard",
                              u"Jan Wójcik", u"Jan Zee"})
        verwacht << QString::fromUtf16(n);
    EXPECT_EQ(namen, verwacht);
}

TEST(modMaakSript, LedenlijstFiltersEnVolgorde) {
    // "Overleden" and "overl" drop a member, while "over" is one letter too short and stays. The
    // missing and the blank surname are dropped whatever the flag says; Partner1 depends on it.
    const std::vector<QStringList> leden{
        LidVelden("100001", "Gr01-", "Jan", "van der", "Berg"),
        LidVelden("100002", "Gr01-", "", "", "Aalders"),
        LidVelden("100003", "Gr01-", "Piet", "", "Dood", "Overleden"),
        LidVelden("100004", "Gr01-", "Kees", "", "Half", "overl"),
        LidVelden("100005", "Gr01-", "Mies", "", "Over", "over"),
        LidVelden("100006", "Gr01-", "", "", "Partner1"),
        LidVelden("100007", "Gr01-", "", "", "(naam ontbreekt)"),
        LidVelden("100008", "Gr01-", "", "", "  "),
        LidVelden("100009", "Gr10-", "Anna", "", "Aap"),
        LidVelden("100010", "Gr02-", "Bert", "", "Zee", "", "", "4711"),
    };
    const QStringList groepen = VulGroepenlijst(leden);  // Gr01-, Gr02-, Gr10-
    auto lijst = LeesGroepsleden(leden, groepen, false);
    QStringList regels;
    for (const Lid& l : lijst) regels << l.regel();
    // Gr10- is third in the group list and therefore gets 03, not 10. Aap is first by alphabet but
    // comes last, because the group number outranks the surname.
    EXPECT_EQ(regels, QStringList({"01,Aalders,Gr01-,100002,Aalders,0", "01,Berg,Gr01-,100001,Jan van der Berg,0",
                                   "01,Over,Gr01-,100005,Mies Over,0", "02,Zee,Gr02-,100010,Bert Zee,4711",
                                   "03,Aap,Gr10-,100009,Anna Aap,0"}));
    EXPECT_EQ(LeesGroepsleden(leden, groepen, true).size(), 6u);
    // Only the ticked group.
    EXPECT_EQ(LeesGroepsleden(leden, {groepen.at(1)}, true).size(), 1u);
    // The group keeps its number 02 though it is the only one ticked, as the number is read from
    // the entry. Width 7 leaves five places between the brackets, which Gr02- fills exactly.
    EXPECT_EQ(ToonLedenlijst(LeesGroepsleden(leden, {groepen.at(1)}, true), 7), "0001  02=(Gr02-)  Bert Zee\r\n");
}

TEST(modMaakSript, PartnerOpSleutel) {
    // The split leaves an empty entry behind the last "#", as LeesPartnerbestand does. ZoekPartner
    // passes over the last entry, so without it the third pair would not count.
    const QStringList paren = QString("100001-100002#100003-100004#100005-100001#").split('#');
    EXPECT_EQ(ZoekPartner(paren, "100002"), "100001");
    EXPECT_EQ(ZoekPartner(paren, "100004"), "100003");
    EXPECT_EQ(ZoekPartner(paren, "100001"), "100005");  // the last match counts
    EXPECT_EQ(ZoekPartner(paren, "100009"), "");
    // Keys are compared whole, so the first five digits of one find nothing.
    EXPECT_EQ(ZoekPartner(paren, "10000"), "");
}

// The member file as the register writes it reads whatever names its members have; one that
// broke off inside a member line, or a line without a key, is refused with the file and line.
TEST(modMaakSript, LedenbestandHeelOfGeweigerd) {
    // The cuts below depend on the length of these lines: the first 30 characters of `a` end
    // inside "van der", which leaves five fields, the empty one in front included.
    const QString a = LidVelden("100001", "Gr01-", "Jan-Willem", "van der", "Berg-Smit").join(',');
    const QString b = LidVelden("100002", "Gr01-", "", "", "Mulder", "OVERLEDEN").join(',');
    const QString c = LidVelden("100003", "Gr02-", QString::fromUtf8("Zoë"), "'t", QString::fromUtf8("Çelik"), "", "a", "12345").join(',');
    struct Geval {
        const char* naam;
        QStringList regels;
        const char* fout;   // empty: read whole, three members
    };
    const std::vector<Geval> gevallen = {
        {"heel", {"HKEY=100003", a, b, c}, ""},
        {"lege regels en blanco's", {"HKEY=100003", "", a, "   ", " " + b + " ", c, ""}, ""},
        {"negentien velden", {"HKEY=100003", a, b + ",over", c}, ""},
        {"afgebroken in het eerste lid", {"HKEY=100003", a.left(30)}, "regel 2 heeft 5 van de 18 velden van een lid (het bestand is daar afgebroken of beschadigd)."},
        {"afgebroken in het middelste lid", {"HKEY=100003", a, b.left(14)}, "regel 3 heeft 4 van de 18 velden van een lid (het bestand is daar afgebroken of beschadigd).",},
        {"afgebroken in het laatste lid", {"HKEY=100003", a, b, c.left(24)}, "regel 4 heeft 6 van de 18 velden van een lid (het bestand is daar afgebroken of beschadigd)."},
        {"sleutel geen getal", {"HKEY=100003", a, LidVelden("1000O2", "Gr01-", "", "", "Mulder").join(','), c},
         "regel 3 heeft '1000O2' als spelersleutel, geen getal."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir map;
        QFile f(map.filePath("TLMspelers.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Written as Windows-1252, so the accented names checked below also show that the reader
        // decodes that encoding.
        f.write(tlm::CodeerCp1252(g.regels.join("\r\n")).bytes().value());
        // QFile buffers what it writes; without closing it first, LeesLeden could find an
        // incomplete file.
        f.close();
        QString fout;
        const auto leden = LeesLeden(map.path(), &fout);
        if (!*g.fout) {
            ASSERT_TRUE(leden) << fout.toStdString();
            ASSERT_EQ(leden->size(), 3u);
            // In each case that is read whole, `c` is the third member, however many blank lines
            // lie between.
            EXPECT_EQ(leden->at(2).at(3), QString::fromUtf8("Zoë"));
            EXPECT_EQ(leden->at(2).at(5), QString::fromUtf8("Çelik"));
        } else {
            EXPECT_FALSE(leden);
            EXPECT_EQ(fout, "Het ledenbestand '" + QDir::toNativeSeparators(map.filePath("TLMspelers.txt")) + "' is niet heel: " +
                                QString::fromUtf8(g.fout));
        }
    }
}

// The pairs file as the register writes it, "key-key#" a pair; one without it holds no pairs.
// An entry cut short or damaged gives no partners at all, naming the file and the entry.
TEST(modMaakSript, PartnerbestandHeelOfGeweigerd) {
    struct Geval {
        const char* inhoud;   // nullptr: no file
        QStringList paren;    // as read
        const char* fout;     // empty: read
    };
    // The lists that are read keep the empty entry behind the last "#". 100003-100004 is a good
    // pair but is refused for want of its "#", and the double "#" makes an empty second entry that
    // is not the last one. An empty file and an absent one both count as read, without pairs.
    const std::vector<Geval> gevallen = {
        {"100001-100002#100003-100004#\r\n", {"100001-100002", "100003-100004", ""}, ""},
        {"100001-100002#", {"100001-100002", ""}, ""},
        {"  100001-100002#  \n", {"100001-100002", ""}, ""},
        {"100001-100002#,oud\r\n", {"100001-100002", ""}, ""},
        {"", {}, ""},
        {nullptr, {}, ""},
        {"100001-100002#1000", {}, "paar 2 ('1000')"},
        {"100001-100002#100003-100004", {}, "paar 2 ('100003-100004')"},
        {"100001-100002#100003-10000x#", {}, "paar 2 ('100003-10000x')"},
        {"100001-100002##", {}, "paar 2 ('')"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.inhoud ? g.inhoud : "(geen bestand)");
        QTemporaryDir map;
        const QString pad = map.filePath("Gr01-.txt");
        if (g.inhoud) {
            // `f` goes out of scope at the end of this block, which closes the file and flushes it
            // before it is read.
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(g.inhoud);
        }
        QString fout;
        const auto paren = LeesPartnerbestand(pad, &fout);
        if (!*g.fout) {
            ASSERT_TRUE(paren) << fout.toStdString();
            EXPECT_EQ(*paren, g.paren);
        } else {
            // The good first pair of these cases is not handed over either: a refusal gives no
            // list at all.
            EXPECT_FALSE(paren);
            EXPECT_EQ(fout, "Het parenbestand '" + QDir::toNativeSeparators(pad) + "' is beschadigd: " + QString::fromUtf8(g.fout) +
                                " is geen paar van twee keys.");
        }
    }
}

TEST(modMaakSript, TekstenEnKleuren) {
    EXPECT_EQ(GroepLijst("1,3"), "#000#001#003");
    EXPECT_EQ(GroepLijst("12"), "#000#012");
    // The comma at the end adds no number of its own, since empty parts are skipped.
    EXPECT_EQ(GroepLijst("1,3,"), "#000#001#003");
    EXPECT_EQ(RgbTekst(255), "rgb(255,0,0)");
    EXPECT_EQ(RgbTekst(0), "rgb(0,0,0)");
    EXPECT_EQ(RgbTekst(65535), "rgb(255,255,0)");
    // C++ needs each backslash doubled, so the expected text has one backslash before the quote
    // and two for the single one that went in.
    EXPECT_EQ(ScriptTekst(QString::fromUtf8("Zo\u00eb 't \\ D\u00fcr")), "Zo\\u00EB \\'t \\\\ D\\u00FCr");
    // The tab is a control character with code 9 and is padded to four hexadecimal digits.
    EXPECT_EQ(ScriptTekst(QString::fromUtf8("d\u2019Hondt\t")), "d\\u2019Hondt\\u0009");
}

TEST(modMaakSript, GoudenScript) {
    ScriptInvoer in;
    // The blanks around the club name must come through unchanged, unlike those around an address,
    // which BouwScript trims.
    in.clubnaam = QStringLiteral(" BC 't Hoekje ");
    in.moment = QStringLiteral("dinsdag-avond");
    in.contactpersoon = QStringLiteral("Anna");
    in.eindtijd = QStringLiteral("15:30");
    in.toonInvallers = 1;
    in.toonPartner = 1;
    in.kop.koptekst = QStringLiteral("Bridge");
    in.kop.kopfont = QStringLiteral("Arial");
    in.kop.kopkleur = 255;
    in.kop.kopback = 65535;
    in.kop.kophoog = 24;
    in.kop.kopvakbr = 750;
    in.kop.kopvakho = 100;
    // The blank address gives no element, so the third one gets index 1.
    in.adressen = QStringList{" a@club.nl ", "   ", "b@club.nl"};
    // The date stands behind forty blanks at the far end of the entry, and only those last eight
    // characters reach the script.
    in.dagen = QStringList{QStringLiteral("dinsdag-avond 6 januari 2026") + QString(40, ' ') + "20260106"};
    in.groepvakken = {"1", "1", "1,2", "2"};
    // LeesGroepsleden below lets "Partner Bos" through, and this flag makes BouwScript leave him
    // out. Cas then moves up to place 2, without a gap.
    in.partnerOok = false;
    const std::vector<QStringList> leden{LidVelden("100001", "Gr01-", QString::fromUtf8("Zo\u00eb"), "", "Aal"),
                                         LidVelden("100002", "Gr01-", "Partner", "", "Bos"),
                                         LidVelden("100003", "Gr02-", "", "", "Cas")};
    in.leden = LeesGroepsleden(leden, VulGroepenlijst(leden), true);
    // One pair works both ways: the first member gets 100003 as partner and Cas gets 100001, each
    // padded to nine digits.
    in.parenlijst = QString("100001-100003#").split('#');
    const QString verwacht = QStringLiteral(
        "var alg=[];\r\nalg[0]=' BC \\'t Hoekje ';\r\nalg[1]='dinsdag-avond';\r\nalg[2]=1;\r\nalg[3]=1;\r\nalg[4]='Anna';\r\n"
        "alg[5]='15:30';\r\nalg[6]=1;\r\nalg[7]=1;\r\nalg[8]=1;\r\n\r\n"
        "var ikop=[];\r\nikop[0]='Bridge';\r\nikop[1]='Arial';\r\nikop[2]=0;\r\nikop[3]=24;\r\nikop[4]='rgb(255,0,0)';\r\n"
        "ikop[5]='rgb(255,255,0)';\r\nikop[6]=0;\r\nikop[7]='';\r\nikop[8]=0;\r\nikop[9]=0;\r\nikop[10]='';\r\nikop[11]='';\r\n"
        "ikop[12]=750;\r\nikop[13]=100;\r\n\r\n"
        "var actem=[];\r\nfunction ActemNaarDim()\r\n{\r\nactem[0]='a@club.nl';\r\nactem[1]='b@club.nl';\r\n}\r\n"
        "ActemNaarDim();\r\n\r\n"
        "var dag=[];\r\nfunction DagenNaarDim()\r\n{\r\ndag[0]='20260106';\r\n}\r\nDagenNaarDim();\r\n\r\n"
        "function format(num, size) {\r\nvar s = num + '';\r\nwhile (s.length < size) s = '0' + s;\r\nreturn s;}\r\n\r\n"
        "var idbnrbes=[];\r\nvar lid=[];\r\nvar DUM10='#000#001';\r\nvar DUM11='#000#001';\r\nvar DUM12='#000#001#002';\r\n"
        "var DUM13='#000#002';\r\n\r\n"
        "function LedenNaarDims()\r\n{\r\nlid[0]='-----  KIES NAAM  -----';\r\nidbnrbes[0]='000000000000000000';\r\n"
        "lid[1]='Zo\\u00EB Aal';\r\nidbnrbes[1]='100001000100003001';\r\n"
        "lid[2]='Cas';\r\nidbnrbes[2]='100003000100001002';\r\n}\r\n\r\nLedenNaarDims();\r\n\r\n"
        "function VulCombo(cmbnaam)\r\n{\r\nvar frm=document.forms[0];\r\nfor (var i=0; i<lid.length; i++)\r\n{\r\n"
        "var oke = 0;\r\nvar zoek = idbnrbes[i].substring(15,18);\r\nif (cmbnaam == 'naam1'){\r\n"
        "    if (DUM10.indexOf(zoek) > -1){oke=1} \r\n    if (lid[i].substring(0,7)=='Partner') {oke=0}\r\n    }\r\n"
        "if (cmbnaam == 'partner'){\r\n    if (DUM11.indexOf(zoek) > -1){oke=1} }\r\nif (cmbnaam == 'inval1'){\r\n"
        "    if (DUM12.indexOf(zoek) > -1){oke=1}\r\n    if (lid[i].substring(0,7)=='Partner') {oke=0}\r\n    }\r\n"
        "if (cmbnaam == 'inval3'){\r\n    if (DUM13.indexOf(zoek) > -1){oke=1} }\r\nif (oke == 1) {\r\n"
        "var y=document.createElement('option');\r\ny.text=lid[i];\r\ny.value=idbnrbes[i];\r\nvar x=frm.elements[cmbnaam];\r\n"
        "try         {x.add(y,null);}\r\ncatch(ex)   {x.add(y);}\r\n}\r\n}\r\n}\r\n\r\n");
    const QString script = BouwScript(in);
    EXPECT_EQ(script, verwacht);
    QTemporaryDir d;
    ASSERT_TRUE(SchrijfScriptbestand(d.filePath("webkalo.js"), script));
    QFile f(d.filePath("webkalo.js"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The escapes leave only ASCII in the script, so toLatin1 gives the same bytes as the
    // Windows-1252 file.
    EXPECT_EQ(bytes, verwacht.toLatin1());
    EXPECT_TRUE(bytes.endsWith("}\r\n\r\n"));
    // Partner display off: no partner keys.
    in.toonPartner = 0;
    // The nine partner digits become zeros but keep their places, so the group stays in the last
    // three.
    EXPECT_TRUE(BouwScript(in).contains("idbnrbes[1]='100001000000000001';"));
}

}  // namespace modMaakSript_test
