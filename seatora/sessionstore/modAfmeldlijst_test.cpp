#include "modAfmeldlijst.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modConcept.h"
#include "modHoofdvenster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modafmeldlijst_test {

using namespace seatora;

namespace {

// An absence list as the absence address sends it back; `rijen` in file order.
QStringList AfmLijst(const QStringList& rijen, bool einde = true) {
    QStringList r{"---Basis---,", "---RE---," + QString::number(rijen.size()) + ",7,C:\\x\\Les.TLMafm,"};
    r += rijen;
    r += QStringList{"---lstB---,", "0,Gr01-,", "---lstHulp---,1,1,",
                     "1,00 #1#Gr01-#a$Berg#n#Jan Berg" + QString(42, ' ') + " #1#Gr01- #2#100001,",
                     "2,00 #1#Gr01-#a$Smit#n#Piet Smit" + QString(41, ' ') + " #1#Gr01- #2#100002,", "---SpLijn---,1,0,", "---LBdim---,0,3,",
                     "0,Gr01-,05,,", "---Diverse---,", "654321,987654321,"};
    if (einde) r << "---Einde---,";
    return r;
}

struct AfmLijstStaat : TestStaat {
    AfmLijstStaat() {
        modAlgemeen::StartInstellingen(st);
        st.lblN.assign(1, Naamlabel{});
        // The current labels are numbered otherwise than in the file: names decide.
        for (const char* naam : {"Kees Dam", "Piet Smit", "Jan Berg"})
            st.lblN.push_back(Naamlabel{QString(naam) + " #1#Gr01- #2#1 #3#" + QString::number(st.lblN.size())});
        modBord::LabelsTerugNaarP2(st);
    }
};

TEST(Afmeldlijst, RijenNaarHunRegelnummerEnLabelsOpNaam) {
    AfmLijstStaat t;
    t.schrijf("Afmeldlijsten/Les.TLMafm", AfmLijst({"A2,,-Kees Dam,+,lbl1,:Afwezig,2,", "A1,,lbl1,+,lbl2,,1,", ",,,,,,3,"}));
    EXPECT_TRUE(modAfmeldlijst::LeesAfmeldlijst(t.st, t.pad("Afmeldlijsten/Les.TLMafm"), "2,4,"));
    EXPECT_EQ(t.st.FoutVlag, 0);
    ASSERT_EQ(t.st.BordTabel.N(), 3);
    EXPECT_EQ(t.st.BordTabel(1, 1), "A1");
    EXPECT_EQ(t.st.BordTabel(2, 6), ":Afwezig");
    // "2,4," leaves the member groups and colour orders alone.
    EXPECT_EQ(t.st.KleurVolgordeLijnen, "123456");
    EXPECT_TRUE(t.st.lstB.isEmpty());
    modBord::LabelnrsNaarRE_vanuitClient(t.st);
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl3");
    EXPECT_EQ(t.st.BordTabel(1, 5), "lbl2");
    EXPECT_EQ(t.st.BordTabel(2, 3), "-Kees Dam");
    EXPECT_TRUE(modAfmeldlijst::LeesAfmeldlijst(t.st, t.pad("Afmeldlijsten/Les.TLMafm"), "1,2,3,4,5,6,7,"));
    EXPECT_EQ(t.st.FoutVlag, 0);
    EXPECT_EQ(t.st.KleurVolgordeLijnen, "654321");
    EXPECT_EQ(t.st.lstB, QStringList{"Gr01-"});
}

// A list saved again as UTF-8 by an editor, an absent "Łukasz Wiśniewski" on A2 and a helper
// text ":Zoë Łoś": read with the nearest letters (the board as the suite's files hold it), said
// once naming the file and the names; read again, nothing more is said.
TEST(Afmeldlijst, LettersBuitenDeCodepaginaKrijgenDeDichtstbijzijndeLetter) {
    AfmLijstStaat t;
    const QString pad = t.pad("Afmeldlijsten/Les.TLMafm");
    ASSERT_TRUE(QDir().mkpath(t.pad("Afmeldlijsten")));
    const QString tekst = AfmLijst({QString::fromUtf8("A1,,lbl1,+,lbl2,,1,"), QString::fromUtf8("A2,,-Łukasz Wiśniewski,+,lbl1,:Zoë Łoś,2,")})
                              .join("\r\n") + "\r\n";
    ASSERT_TRUE(tlm::SchrijfAtomair(pad, QByteArray("\xEF\xBB\xBF") + tekst.toUtf8()));
    for (int keer = 0; keer < 2; ++keer) {
        SCOPED_TRACE(keer);
        t.meldingen.getoond.clear();
        EXPECT_TRUE(modAfmeldlijst::LeesAfmeldlijst(t.st, pad, "1,2,3,4,5,6,7,"));
        EXPECT_EQ(t.st.FoutVlag, 0);
        ASSERT_EQ(t.st.BordTabel.N(), 2);
        EXPECT_EQ(t.st.BordTabel(2, 3), "-Lukasz Wisniewski");
        EXPECT_EQ(t.st.BordTabel(2, 6), QString::fromUtf8(":Zoë Los"));
        if (keer == 1) {
            EXPECT_TRUE(t.meldingen.getoond.empty()) << t.meldingen.teksten().join("|").toStdString();
            continue;
        }
        ASSERT_EQ(t.meldingen.teksten().size(), 1) << t.meldingen.teksten().join("|").toStdString();
        EXPECT_EQ(t.meldingen.teksten()[0].toStdString(),
                  (tlm::AanpassingenInleiding() + "\r\n\r\n" + QDir::toNativeSeparators(pad) +
                   QString::fromUtf8(":\r\n    'Łukasz Wiśniewski' wordt 'Lukasz Wisniewski'\r\n    'Zoë Łoś' wordt 'Zoë Los'"))
                      .toStdString());
    }
}

TEST(Afmeldlijst, FoutenWordenGemeld) {
    struct Geval {
        QStringList inhoud;
        QString secties;
    };
    const std::vector<Geval> gevallen{
        {AfmLijst({"A1,,lbl1,+,lbl2,,"}), "2,4,"},           // an empty row number: row 0, no failure
        {AfmLijst({"A1,lbl1,+,lbl2,1,"}), "2,4,"},           // six values
        {AfmLijst({"A1,,lbl1,+,lbl2,,9,"}), "2,4,"},         // row outside the marker's count
        {AfmLijst({"A1,,lbl1,+,lbl2,,1,"}, false), "2,7,"},  // no end marker behind section 7
        {AfmLijst({"A1,,lbl1,+,lbl2,,1,"}), "8,"},           // no such section
    };
    for (size_t i = 0; i < gevallen.size(); ++i) {
        AfmLijstStaat t;
        t.schrijf("l.TLMafm", gevallen[i].inhoud);
        VulBord(t.st, {"B1||lbl7|lbl8|"});  // the board before the list
        // The answer agrees with the flag each case looks at.
        const bool gelezen = modAfmeldlijst::LeesAfmeldlijst(t.st, t.pad("l.TLMafm"), gevallen[i].secties);
        EXPECT_EQ(gelezen, t.st.FoutVlag == 0) << i;
        if (i == 0) {
            EXPECT_EQ(t.st.FoutVlag, 0) << i;  // an empty row number puts the row at 0
            EXPECT_EQ(t.st.BordTabel(1, 1), "") << i;
            continue;
        }
        EXPECT_EQ(t.st.FoutVlag, 1) << i;
        ASSERT_EQ(t.meldingen.teksten().size(), 1) << i;
        EXPECT_TRUE(t.meldingen.teksten()[0].startsWith("Fout bij het lezen van HV-afmeldlijst!\r\n\r\n'" +
                                                        QDir::toNativeSeparators(t.pad("l.TLMafm")) + "', "))
            << t.meldingen.teksten()[0].toStdString();
        // Nothing of the damaged list replaces the board.
        EXPECT_EQ(t.st.BordTabel.N(), 1) << i;
        EXPECT_EQ(t.st.BordTabel(1, 3), "lbl7") << i;
    }
    AfmLijstStaat t;
    t.schrijf("l.TLMafm", AfmLijst({"A1,,lbl1,+,lbl2,,1,"}, false));
    EXPECT_TRUE(modAfmeldlijst::LeesAfmeldlijst(t.st, t.pad("l.TLMafm"), "2,4,"));
    EXPECT_EQ(t.st.FoutVlag, 0);
}

// The demo club's list with three names taken out (sed '25,27d'): refused in both modes with
// the file and the line, the board as it was. With an empty line among the names the list is
// read whole: every label text in its own place.
TEST(Afmeldlijst, DemoLijstHeelOfGeweigerd) {
    QFile bron(QStringLiteral(TLM_BRONMAP "/demo/club/Afmeldlijsten/Demo dinsdag.TLMafm"));
    ASSERT_TRUE(bron.open(QIODevice::ReadOnly));
    QList<QByteArray> regels = bron.readAll().split('\n');
    QList<QByteArray> zonder = regels;
    zonder.remove(24, 3);   // lines 25 to 27
    for (const QString secties : {"2,4,", "1,2,3,4,5,6,7,"}) {
        AfmLijstStaat t;
        QFile f(t.pad("Drie weg.TLMafm"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zonder.join('\n'));
        f.close();
        VulBord(t.st, {"B1||lbl7|lbl8|"});
        EXPECT_FALSE(modAfmeldlijst::LeesAfmeldlijst(t.st, t.pad("Drie weg.TLMafm"), secties));
        EXPECT_EQ(t.st.FoutVlag, 1);
        EXPECT_EQ(t.meldingen.teksten().value(0), "Fout bij het lezen van HV-afmeldlijst!\r\n\r\n'" +
                                                      QDir::toNativeSeparators(t.pad("Drie weg.TLMafm")) +
                                                      "', regel 25: naamnummer 8 staat waar nummer 5 hoort (het bestand is beschadigd)");
        EXPECT_EQ(t.st.BordTabel.N(), 1);
        EXPECT_EQ(t.st.BordTabel(1, 3), "lbl7");
    }
    regels.insert(30, "\r");
    AfmLijstStaat t;
    QFile f(t.pad("Lege regel.TLMafm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(regels.join('\n'));
    f.close();
    ASSERT_TRUE(modAfmeldlijst::LeesAfmeldlijst(t.st, t.pad("Lege regel.TLMafm"), "2,4,"));
    EXPECT_EQ(t.st.BordTabel.N(), 14);
    ASSERT_EQ(t.st.LabelTekstTabel.size(), 29u);
    EXPECT_TRUE(t.st.LabelTekstTabel[10].startsWith("Greet van der Laan ")) << t.st.LabelTekstTabel[10].toStdString();
    EXPECT_TRUE(t.st.LabelTekstTabel[11].startsWith("Els Mulder ")) << t.st.LabelTekstTabel[11].toStdString();
    EXPECT_TRUE(t.st.LabelTekstTabel[28].startsWith(QString::fromUtf8("Sjoerd Zo\u00ebtmulder ")));
}

TEST(Afmeldlijst, BronZesHaaltDeLijstOpHetBord) {
    AfmLijstStaat t;
    t.schrijf("Afmeldlijsten/Les.TLMafm", AfmLijst({"A1,,lbl1,+,lbl2,,1,", ",,,,,,2,"}));
    QString startMap;
    t.omgeving.kiesBestand = [&](const QString& map, const QString&) {
        startMap = map;
        return t.pad("Afmeldlijsten/Les.TLMafm");
    };
    modHoofdvenster::Opt_Click(t.st, 6);
    EXPECT_TRUE(modHoofdvenster::HaalParen(t.st));
    EXPECT_EQ(startMap, t.pad("Afmeldlijsten"));
    EXPECT_EQ(t.st.Label5, "(Opgehaald uit TLM-Afmeldlijst)");
    EXPECT_EQ(t.st.AfmeldlijstNaam, "Les.TLMafm");
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl3");
    EXPECT_TRUE(t.st.lblN[3].opBord);
    EXPECT_EQ(t.st.lstLijn.size(), 1);
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_TRUE(t.meldingen.teksten()[0].startsWith("Wat u ziet zijn de spelers"));
    // Cancelled: the board, its lines and its heading stay as they were.
    t.omgeving.kiesBestand = [](const QString&, const QString&) { return QString(); };
    const auto bord = t.st.BordTabel.rijen;
    EXPECT_FALSE(modHoofdvenster::HaalParen(t.st));
    EXPECT_EQ(t.st.Label5, "(Opgehaald uit TLM-Afmeldlijst)");
    EXPECT_EQ(t.st.BordTabel.rijen, bord);
    EXPECT_EQ(t.st.lstLijn, QStringList{"A"});
    EXPECT_TRUE(t.st.lblN[3].opBord);
    // Choosing the source again keeps the board; a cancelled fetch then changes nothing.
    modHoofdvenster::Opt_Click(t.st, 6);
    EXPECT_EQ(t.st.BordTabel.rijen, bord);
    EXPECT_FALSE(modHoofdvenster::HaalParen(t.st));
    EXPECT_EQ(t.st.Label5, "(Opgehaald uit TLM-Afmeldlijst)");
    EXPECT_EQ(t.st.BordTabel.rijen, bord);
    // "Clear" empties it: the heading "...".
    modHoofdvenster::BordLeegmaken(t.st);
    EXPECT_EQ(t.st.Label5, "...");
    EXPECT_EQ(t.st.BordTabel.N(), 0);
    EXPECT_FALSE(t.st.lblN[3].opBord);
    // A damaged list: named, and the board as it was.
    t.omgeving.kiesBestand = [&](const QString&, const QString&) { return t.pad("Afmeldlijsten/Les.TLMafm"); };
    EXPECT_TRUE(modHoofdvenster::HaalParen(t.st));
    t.schrijf("Afmeldlijsten/Kapot.TLMafm", AfmLijst({"A1,,lbl1,+,lbl2,,1,"}, true).replaceInStrings("---RE---,1,7,", "---RE---,99999999,7,"));
    t.omgeving.kiesBestand = [&](const QString&, const QString&) { return t.pad("Afmeldlijsten/Kapot.TLMafm"); };
    const auto goed = t.st.BordTabel.rijen;
    EXPECT_FALSE(modHoofdvenster::HaalParen(t.st));
    EXPECT_EQ(t.st.BordTabel.rijen, goed);
    EXPECT_TRUE(t.meldingen.teksten().last().contains("Kapot.TLMafm', regel 2: het aantal regels 99999999 is meer dan 2000"))
        << t.meldingen.teksten().last().toStdString();
    EXPECT_EQ(t.st.AfmeldlijstNaam, "Les.TLMafm");
}


// An absence list of another session ("Demo dinsdag.TLMafm" onto "Demo indeling"), or with
// other lines than the session's, replaces the board only after a question whose default is
// "Nee": answered so, the board stays as it was. A list of the session itself, with its
// lines, is taken without a question, as is one whose heading names the path of an older
// computer.
TEST(Afmeldlijst, AndereZittingOfAndereLijnenGevraagd) {
    const QString dinsdag = QStringLiteral(TLM_BRONMAP) + "/demo/club/Afmeldlijsten/Demo dinsdag.TLMafm";
    const QStringList regels = tlm::LeesRegels(dinsdag).value();
    // The same list saved as another name: the heading names the file.
    const auto als = [&](const QString& naam, bool zonderB56) {
        QStringList r;
        for (const QString& regel : regels) {
            if (zonderB56 && (regel.startsWith("B5,") || regel.startsWith("B6,"))) continue;
            QString n = regel;
            if (n.startsWith("---RE---,"))
                n = "---RE---," + QString::number(zonderB56 ? 12 : 14) + ",7," + naam + ",";
            r << n;
        }
        return r;
    };
    struct Geval {
        const char* wat;
        QString bestand;
        QStringList inhoud;
        QString vraag;  // what the question holds (empty: none)
    };
    const Geval gevallen[] = {
        {"een andere zitting", "Demo dinsdag.TLMafm", regels,
         "De afmeldlijst 'Demo dinsdag.TLMafm' is gemaakt voor de zitting 'Demo dinsdag', niet voor 'Demo indeling'."},
        {"andere lijnen", "Vrijdag.TLMafm", als("Vrijdag.TLMafm", true),
         "De lijnen van de afmeldlijst (A 8, B 4 paren) verschillen van die van de zitting (A 8, B 6 paren)."},
        {"beide", "Demo dinsdag 2.TLMafm", als("C:\\TLM\\Afmeldlijsten\\Demo dinsdag.TLMafm", true),
         "De afmeldlijst 'Demo dinsdag 2.TLMafm' is gemaakt voor de zitting 'Demo dinsdag', niet voor 'Demo indeling'.\r\n"
         "De lijnen van de afmeldlijst (A 8, B 4 paren) verschillen van die van de zitting (A 8, B 6 paren)."},
        {"de eigen zitting", "Demo indeling.TLMafm", als("C:\\x\\Demo indeling.TLMafm", false), ""},
    };
    for (const Geval& g : gevallen)
        for (const bool ja : {false, true}) {
            SCOPED_TRACE(std::string(g.wat) + (ja ? ", Ja" : ", Nee"));
            DemoStaat t(QStringLiteral("Demo indeling"));
            t.st.OphalenZonderMelding = 1;
            ASSERT_TRUE(modHoofdvenster::Opstarten(t.st));
            ASSERT_TRUE(modHoofdvenster::HaalParen(t.st));
            t.schrijf("Afmeldlijsten/" + g.bestand, g.inhoud);
            const auto bord = t.st.BordTabel.rijen;
            t.omgeving.kiesBestand = [&](const QString&, const QString&) { return t.pad("Afmeldlijsten/" + g.bestand); };
            modHoofdvenster::Opt_Click(t.st, 6);
            t.meldingen.getoond.clear();
            t.meldingen.alsEnter = !ja;
            const bool gehaald = modHoofdvenster::HaalParen(t.st);
            const QStringList gezegd = t.meldingen.teksten();
            if (g.vraag.isEmpty()) {
                EXPECT_TRUE(gehaald);
                EXPECT_TRUE(gezegd.filter("Wilt u de afmeldlijst toch ophalen?").isEmpty()) << gezegd.join('|').toStdString();
                EXPECT_EQ(t.st.AfmeldlijstNaam, g.bestand);
                continue;
            }
            ASSERT_GE(gezegd.size(), 1);
            EXPECT_EQ(gezegd[0].toStdString(),
                      (g.vraag + "\r\n\r\nMet 'Volgende stap' krijgt de zitting dan de lijnen en paren van deze lijst. "
                                 "Wilt u de afmeldlijst toch ophalen?").toStdString());
            EXPECT_EQ(t.meldingen.getoond[0].knoppen, tlm::Knoppen::JaNeeStandaardNee);
            EXPECT_EQ(gehaald, ja);
            if (ja) {
                EXPECT_EQ(t.st.AfmeldlijstNaam, g.bestand);
                EXPECT_EQ(t.st.Label5, "(Opgehaald uit TLM-Afmeldlijst)");
            } else {
                EXPECT_EQ(t.st.BordTabel.rijen, bord);
                EXPECT_EQ(gezegd.size(), 1);
            }
        }
}
}  // namespace


TEST(Afmeldlijst, SchrijvenEnTerugLezen) {
    AfmLijstStaat t;
    t.st.AfmeldlijstenMap = t.pad("Afmeldlijsten");
    QDir().mkpath(t.st.AfmeldlijstenMap);
    VulBord(t.st, {"A1|:Invaller|lbl3|lbl2|x", "A2||-Bos|lbl1|", ""});
    t.st.lstB = {"Gr01-", "Gr02-"};
    t.st.LedenGroepenTabel.maak(1, 3);
    t.st.LedenGroepenTabel(0, 1) = "Gr01-";
    t.st.LedenGroepenTabel(0, 2) = "3";
    t.st.LedenGroepenTabel(1, 2) = "7";
    t.st.lstHulp = {"00 #1#Gr01-#a$Berg#n#Jan Berg #1#Gr01- #2#100001"};
    t.st.RondeSpelersPerLijn = {QString(), "-100001-100002-"};
    t.st.KleurVolgordeLijnen = "213456";
    EXPECT_EQ(t.pad("Afmeldlijsten/Kerst 2013.TLMafm"), modAfmeldlijst::AfmeldlijstPad(t.st, "Kerst 2013"));
    EXPECT_EQ(t.pad("Afmeldlijsten/Les.TLMafm"), modAfmeldlijst::AfmeldlijstPad(t.st, "Les.TLMafm"));
    EXPECT_EQ(t.pad("Afmeldlijsten/Les.tlmafm.TLMafm"), modAfmeldlijst::AfmeldlijstPad(t.st, "Les.tlmafm"));
    EXPECT_EQ("", modAfmeldlijst::AfmeldlijstPad(t.st, "../Les"));
    ASSERT_TRUE(modAfmeldlijst::SchrijfAfmeldlijst(t.st, "Kerst 2013"));
    const QStringList regels = QString::fromLatin1(t.lees("Afmeldlijsten/Kerst 2013.TLMafm")).split("\r\n");
    EXPECT_EQ("---Basis---,", regels[0]);
    EXPECT_TRUE(regels[1].startsWith("---RE---,3,7,"));
    EXPECT_EQ("A1,,lbl3,+,lbl2,,1,", regels[2]);  // the auxiliary columns go out empty
    EXPECT_EQ(",,,,,,3,", regels[4]);
    EXPECT_TRUE(regels.contains("---lstHulp---,1,0,"));
    EXPECT_TRUE(regels.contains("0,Gr01-,3,,"));
    EXPECT_TRUE(regels.contains("1,,7,,"));
    EXPECT_TRUE(regels.contains("213456,123456789,"));
    EXPECT_EQ("---Einde---,", regels[regels.size() - 2]);

    // Read back: the board and the colour orders.
    t.st.KleurVolgordeLijnen = "123456";
    t.st.LedenGroepenTabel.maak(0, 3);
    EXPECT_TRUE(modAfmeldlijst::LeesAfmeldlijst(t.st, t.pad("Afmeldlijsten/Kerst 2013.TLMafm"), "1,2,3,4,5,6,7,"));
    EXPECT_EQ(0, t.st.FoutVlag);
    ASSERT_EQ(3, t.st.BordTabel.N());
    EXPECT_EQ("-Bos", t.st.BordTabel(2, 3));
    EXPECT_EQ("", t.st.BordTabel(1, 2));
    EXPECT_EQ("213456", t.st.KleurVolgordeLijnen);
    EXPECT_EQ("-100001-100002-", t.st.RondeSpelersPerLijn.value(1));
    // The member-group table comes back with the list.
    ASSERT_EQ(t.st.LedenGroepenTabel.rijen(), 1);
    EXPECT_EQ("Gr01-", t.st.LedenGroepenTabel(0, 1));
    EXPECT_EQ("3", t.st.LedenGroepenTabel(0, 2));
    EXPECT_EQ("7", t.st.LedenGroepenTabel(1, 2));

    // No folder: the message naming the file and why, no file.
    t.st.AfmeldlijstenMap = t.pad("bestaat/niet");
    EXPECT_FALSE(modAfmeldlijst::SchrijfAfmeldlijst(t.st, "Les"));
    const QString kop = "Er is een fout opgetreden tijdens het maken van de HV-afmeldlijsten!\r\n\r\n'" +
                        QDir::toNativeSeparators(t.pad("bestaat/niet/Les.TLMafm")) + "' kan niet worden geschreven: ";
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith(kop)) << t.meldingen.teksten().last().toStdString();
    EXPECT_GT(t.meldingen.teksten().last().size(), kop.size());   // the reason
    EXPECT_FALSE(QFileInfo::exists(t.pad("bestaat")));
    // A name that is no file name: said so.
    t.st.AfmeldlijstenMap = t.pad("Afmeldlijsten");
    EXPECT_FALSE(modAfmeldlijst::SchrijfAfmeldlijst(t.st, "a/b"));
    EXPECT_EQ("Er is een fout opgetreden tijdens het maken van de HV-afmeldlijsten!\r\n\r\nDe naam van de lijst is geen "
              "geldige bestandsnaam, of er is geen map voor de afmeldlijsten.",
              t.meldingen.teksten().last());
}

}  // namespace modafmeldlijst_test
