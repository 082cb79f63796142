#include "modLedenScript.h"

#include "Tekst.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modledenscript_test {

namespace lsm = modLedenScript;

namespace {

// A member line: key, group, first name, particle, surname, status, subgroup, number.
QString LsRegel(const char* key, const char* groep, const char* voornaam, const char* tusv, const char* achternaam,
                const char* status = "", const char* subgroep = "", const char* nbbnr = "") {
    QStringList v(18);
    v[0] = "1";
    v[1] = key;
    v[2] = groep;
    v[3] = QString::fromUtf8(voornaam);
    v[4] = tusv;
    v[5] = QString::fromUtf8(achternaam);
    v[15] = status;
    v[16] = subgroep;
    v[17] = nbbnr;
    return v.join(u',');
}

QString LsBestand(const QStringList& regels) { return "HKEY=100099\r\n" + regels.join("\r\n") + "\r\n"; }

}  // namespace

TEST(modLedenScript, GroepenMetSubgroepen) {
    const QString b = LsBestand({LsRegel("100001", "Gr02-", "A", "", "Z"), LsRegel("100002", "Gr02-", "B", "", "Y", "", "dinsdag"),
                                 LsRegel("100003", "Gr02-", "C", "", "X", "", "Dinsdag"),
                                 LsRegel("100004", "Gr01-", "D", "", "W")});
    EXPECT_EQ(QStringList({"Gr01-", "Gr02-", "Gr02-DINSDAG"}), lsm::Groepen(b));
    // The entry without subgroup does not take the subgroup's members, and the reverse.
    EXPECT_EQ(1, lsm::Namen(b, {"Gr02-"}, true).size());
    EXPECT_EQ(2, lsm::Namen(b, {"gr02-dinsdag"}, true).size());
    EXPECT_TRUE(lsm::Namen(b, {}, true).isEmpty());
}

TEST(modLedenScript, WieErInKomt) {
    struct Geval {
        const char* achternaam;
        const char* status;
        bool metPartner, zonderPartner;
    } gevallen[] = {
        {"Jansen", "", true, true},           {"Jansen", "overl", false, false},
        {"Jansen", "overle", false, false},   {"Jansen", "Overleden", false, false},
        {"Jansen", "over", true, true},       {"Jansen", "overl.", true, true},
        {"Partner_van_Jan", "", true, false}, {"de partner", "", true, false},
        {"", "", false, false},               {"(naam ontbreekt)", "", false, false},
    };
    for (const Geval& g : gevallen) {
        const QString b = LsBestand({LsRegel("100001", "Gr01-", "Jan", "", g.achternaam, g.status)});
        EXPECT_EQ(g.metPartner, lsm::Namen(b, {"Gr01-"}, true).size() == 1) << g.achternaam << g.status;
        EXPECT_EQ(g.zonderPartner, lsm::Namen(b, {"Gr01-"}, false).size() == 1) << g.achternaam << g.status;
    }
}

TEST(modLedenScript, NamenEnScherm) {
    EXPECT_EQ("Jan de Vries", lsm::WeergaveNaam(" Jan ", "de", "Vries "));
    EXPECT_EQ("Jan Vries", lsm::WeergaveNaam("Jan", "", "Vries"));
    EXPECT_EQ("Vries", lsm::WeergaveNaam("", "", "Vries"));
    const QString b = LsBestand({LsRegel("100002", "Gr01-", "Piet", "", "Zomer", "", "", "1234"),
                                 LsRegel("100001", "Gr01-", "Anna", "van", "Akker", "", "ab", "")});
    const auto n = lsm::Namen(b, {"Gr01-", "Gr01-AB"}, true);
    ASSERT_EQ(2, n.size());
    EXPECT_EQ("Akker", n[0].achternaam);
    EXPECT_EQ("0001  Gr01-AB  100001            Anna van Akker\r\n"
              "0002  Gr01-    100002      1234  Piet Zomer\r\n",
              lsm::ToonNamen(n));
}

TEST(modLedenScript, ScriptByteVoorByte) {
    const QString b = LsBestand({LsRegel("100001", "Gr01-", "Ren\xC3\xA9", "", "'t Hart", "", "", "1234"),
                                 LsRegel("100002", "Gr01-", "Jos", "", "Zee", "", "", "")});
    QString naam = QString::fromUtf8("Jos Zee\xE2\x80\x93x");  // code 150 in Windows-1252
    auto namen = lsm::Namen(b, {"Gr01-"}, true);
    namen[1].naam = naam;
    const QByteArray verwacht =
        "var ids=[];\r\nvar lid=[];\r\nvar bnr=[];\r\nfunction LedenNaarDims()\r\n{\r\n"
        "ids[0]='0';\r\nlid[0]='-----  KIES NAAM  -----';\r\nbnr[0]='00000000';\r\n"
        "ids[1]='100001';\r\nlid[1]='Ren\\u00E9 \\'t Hart';\r\nbnr[1]='00001234';\r\n"
        "ids[2]='100002';\r\nlid[2]='Jos Zee\x96x';\r\nbnr[2]='00000000';\r\n"
        "}\r\n\r\nLedenNaarDims();\r\n\r\nfunction VulCombo(cmbnaam)\r\n{\r\nvar frm=document.forms[0];\r\n"
        "for (var i=0; i<lid.length; i++)\r\n{\r\nvar y=document.createElement('option');\r\ny.text=lid[i];\r\n"
        "y.value=lid[i];\r\nvar x=frm.elements[cmbnaam];\r\ntry         {x.add(y,null);}\r\ncatch(ex)   {x.add(y);}\r\n"
        "}\r\n}\r\n\r\n";
    EXPECT_EQ(verwacht, lsm::Script(namen).bytes());
    EXPECT_EQ("\\u00E9 a \\u00EB", lsm::ScriptNaam(QString::fromUtf8("\xC3\xA9 a \xC3\xAB")));
    // A letter the file cannot hold is JavaScript's escape of its own code, which a browser
    // shows as the letter: "Łukasz Şahin" and "Đorđe", by hand from their code points.
    EXPECT_EQ("\\u0141ukasz \\u015Eahin", lsm::ScriptNaam(QString::fromUtf8("Łukasz Şahin")));
    EXPECT_EQ("\\u0110or\\u0111e", lsm::ScriptNaam(QString::fromUtf8("Đorđe")));
    EXPECT_EQ("ab\\\\c", lsm::ScriptNaam("a\nb\\c"));
    EXPECT_EQ("\\u00E9", lsm::Ucode(233));
}

}  // namespace modledenscript_test
