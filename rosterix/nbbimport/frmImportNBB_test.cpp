/*
 * Operates the import window through its own buttons, boxes and list, and then checks what reached
 * the member table, the messages and the files on disk. A window test sets up a state and export
 * files, chooses a source, scripts the file choice, clicks the folder button to fill the list,
 * ticks items and clicks import. The scripted choice has to be in place before that click, and the
 * source has to be chosen before it too, because the list depends on both. Later tests go in
 * through the main window, whose toonModaal hook runs the same clicks in place of a modal loop, so
 * that saving to the member file is covered as well.
 */
#include "frmImportNBB.h"

#include "AccessBestand.h"
#include "TestOmgeving.h"
#include "UiTestHulp.h"
#include "frmLedenAdmin.h"
#include "modLeden.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmimportnbb_test {

using namespace rosterix;

namespace {

// Returns void because a fatal gtest assertion can only leave a void function. A failed open ends
// this helper but not the calling test. The folder is made first, since opening a QFile for
// writing does not create missing folders.
void ImpVensterSchrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

QByteArray ImpXml(const QByteArray& naam, const QByteArray& leden) {
    return "<ReportableMembersList><Name>" + naam + "</Name><Members>" + leden + "</Members></ReportableMembersList>";
}
// Sex and address are the same for each member, so tests tell members apart by number and surname.
// The fixed address lets a test see whether the address box was respected.
QByteArray ImpXmlLid(const char* nr, const char* achter) {
    return QByteArray("<ReportableMember><LeagueId>") + nr + "</LeagueId><Geslacht>Male</Geslacht><Achternaam>" + achter +
           "</Achternaam><Adres>Laan 1</Adres></ReportableMember>";
}

// The member order matters: st and leden are initialised from t, so t has to be declared first.
struct ImpVenster {
    TestStaat t;
    Staat& st = t.st;
    QString leden = t.pad("Docs/NBB4-Leden");
    ImpVenster() {
        modLeden::ZetPaden(st);
        // Number 12 occurs here as Beer and in Twee.xml as Beer2, so the surname in the table
        // shows which of the two files supplied that member.
        ImpVensterSchrijf(leden + "/Een 2026.xml", ImpXml("Een", ImpXmlLid("11", "Aap") + ImpXmlLid("12", "Beer")));
        ImpVensterSchrijf(leden + "/Twee.xml", ImpXml("Twee", ImpXmlLid("12", "Beer2") + ImpXmlLid("13", "Cavia")));
        ImpVensterSchrijf(leden + "/Drie.xml", ImpXml("Drie", ImpXmlLid("14", "Das")));
        ImpVensterSchrijf(leden + "/Club.csv", "Import=Speler\r\n21;V;Ria;R.;;Mol;Laan 2;1234 AB;Dorp;010;r@x.nl;NL\r\n");
    }
    // The database opener hands back an empty pointer, so windows made here serve the XML and CSV
    // sources. Tests of the Members.mdb source build their own window with a filled database.
    std::unique_ptr<frmImportNBB> open() {
        return std::make_unique<frmImportNBB>(st, [](const QString&) { return std::unique_ptr<platform::AccessBron>(); });
    }
    static void Vink(QListWidget* l, int rij) { l->item(rij)->setCheckState(Qt::Checked); }
};

}  // namespace

TEST(frmImportNBB, OpentOpNBBR4EnVerbergtOudeBronnen) {
    ImpVenster v;
    // Set before the window is made, because the checks below look at the window as it opens,
    // without a further click.
    v.st.ZOD28Uit = 1;
    auto w = v.open();
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_FALSE(w->Option1->isEnabled());
    // isHidden is used and not isVisible: the window is not shown in this test, so isVisible would
    // be false for each widget, including the ones that should be offered.
    EXPECT_TRUE(w->Option1->isHidden());
    EXPECT_TRUE(w->Option3->isHidden());
    EXPECT_TRUE(w->cmdHelpImport28->isHidden());
    EXPECT_FALSE(w->cmdHelpImport4->isHidden());
    EXPECT_EQ(0, w->lstNBBbest->count());
    // Three parts after splitting means two line breaks in the hint text. HelpTekst is static, so
    // the setting is passed in as an argument and not read from a window.
    EXPECT_EQ(3, frmImportNBB::HelpTekst("cmdHint", 1).split("\r\n").size());
    EXPECT_FALSE(w->cmdImporteer->isEnabled());
}

TEST(frmImportNBB, ImporteertGevinkteBestandenEnAnnulerenSlaatEenOver) {
    ImpVenster v;
    auto w = v.open();
    // One file is chosen, but the list then shows each XML file of its folder: Drie, Een 2026 and
    // Twee in name order, without Club.csv.
    v.t.env.meldingen.gekozenBestanden = {v.leden + "/Twee.xml"};
    w->cmdKiesExportMap->click();
    EXPECT_EQ("XML-Ledenbestanden uit NBBR-4: ", w->lblExportMap->text());
    ASSERT_EQ(3, w->lstNBBbest->count());
    EXPECT_EQ("Drie.xml", w->lstNBBbest->item(0)->text());
    for (int i = 0; i < 3; ++i) ImpVenster::Vink(w->lstNBBbest, i);
    EXPECT_TRUE(w->cmdImporteer->isEnabled());
    // Drie: OK, Een: Cancel, Twee: OK.
    v.t.env.meldingen.antwoorden = {tlm::Antwoord::OK, tlm::Antwoord::OK, tlm::Antwoord::Annuleren, tlm::Antwoord::OK};
    w->cmdImporteer->click();
    EXPECT_EQ(QDialog::Accepted, w->result());
    QStringList namen;
    for (const Rij& r : v.st.SpelerTabel) namen << r[kAchternaam] + u'/' + r[kNBBgr];
    // The order is that of the import: Das from Drie, nothing from the cancelled Een, then both
    // members of Twee. Number 12 therefore carries the name Beer2, and number 11 is absent. The
    // subgroup is the file name in capitals.
    EXPECT_EQ((QStringList{"Das/DRIE", "Beer2/TWEE", "Cavia/TWEE"}), namen);
    // Index 2 holds the question for the second ticked file, so two messages came before it. That
    // agrees with the two OK answers that stand ahead of Annuleren in the script.
    EXPECT_EQ("U gaat van 'Een 2026.xml' 2 spelers importeren naar groep 'Gr05-'.", v.t.env.meldingen.teksten()[2]);
    // The XML source leaves no intermediate CSV behind, whereas the Members.mdb source does, as
    // MembersMdbBron checks.
    EXPECT_FALSE(QFile::exists(v.t.pad("Twee Temp-NBBXMLtoCSV.csv")));
    EXPECT_EQ("", v.st.SpelerTabel[0][kAdres]);  // a new member: the address box was not ticked
}

// Enter on the import question of each file answers "Annuleren": no member is added or
// refreshed.
TEST(frmImportNBB, EnterImporteertNiets) {
    ImpVenster v;
    // A copy and not a reference, so that the comparison at the end is with the table as it was
    // before the import.
    const auto voor = v.st.SpelerTabel;
    auto w = v.open();
    v.t.env.meldingen.gekozenBestanden = {v.leden + "/Twee.xml"};
    w->cmdKiesExportMap->click();
    for (int i = 0; i < 3; ++i) ImpVenster::Vink(w->lstNBBbest, i);
    // Switched on only after the files are listed and ticked, just before the import whose
    // questions it has to answer.
    v.t.env.meldingen.alsEnter = true;
    w->cmdImporteer->click();
    // Guards against an empty pass: if no question appeared at all, the loop would check nothing
    // and the table would be unchanged as well.
    bool gevraagd = false;
    for (const auto& g : v.t.env.meldingen.getoond)
        if (g.tekst.startsWith("U gaat van '")) {
            gevraagd = true;
            EXPECT_EQ(tlm::Knoppen::OKAnnulerenStandaardAnnuleren, g.knoppen);
        }
    EXPECT_TRUE(gevraagd);
    EXPECT_EQ(voor, v.st.SpelerTabel);
}

TEST(frmImportNBB, CsvMetKeuzesEnKapotteXmlStopt) {
    ImpVenster v;
    // Cut off in the middle of a member, so that it has the opening elements of an export but
    // cannot be parsed.
    ImpVensterSchrijf(v.leden + "/Kapot.xml", "<ReportableMembersList><ReportableMember><LeagueId>");
    auto w = v.open();
    // The source is switched before the folder button is clicked, so the list is filled with CSV
    // files: one item, although the folder also holds four XML files.
    w->Option2->click();
    v.t.env.meldingen.gekozenBestanden = {v.leden + "/Club.csv"};
    w->cmdKiesExportMap->click();
    ASSERT_EQ(1, w->lstNBBbest->count());
    // Only the address box is ticked. The file has both an address and an e-mail address for this
    // member, so the empty kEmail below shows that the boxes work separately.
    w->chkNAW->setChecked(true);
    ImpVenster::Vink(w->lstNBBbest, 0);
    w->cmdImporteer->click();
    ASSERT_EQ(1u, v.st.SpelerTabel.size());
    EXPECT_EQ("Laan 2", v.st.SpelerTabel[0][kAdres]);
    EXPECT_EQ("", v.st.SpelerTabel[0][kEmail]);
    EXPECT_EQ("CLUB", v.st.SpelerTabel[0][kNBBgr]);

    // A second window on the same state, so the member from the CSV import is still in the table
    // and the count at the end starts from one.
    auto w2 = v.open();
    v.t.env.meldingen.gekozenBestanden = {v.leden + "/Kapot.xml"};
    w2->cmdKiesExportMap->click();
    // Kapot.xml holds both marks and is listed; its failure stops the run before Twee.xml.
    ASSERT_EQ(4, w2->lstNBBbest->count());
    ASSERT_EQ("Kapot.xml", w2->lstNBBbest->item(2)->text());
    ImpVenster::Vink(w2->lstNBBbest, 2);
    ImpVenster::Vink(w2->lstNBBbest, 3);
    w2->cmdImporteer->click();
    EXPECT_EQ("Fout bij het lezen van het NBB4-XML-ledenbestand '" + v.leden +
                  "/Kapot.xml'.\r\nHet bestand is onleesbaar of heeft niet de vorm van een NBB-ledenexport.",
              v.t.env.meldingen.teksten().last());
    // Still the one CSV member. Had the run gone on to Twee.xml, numbers 12 and 13 would have been
    // added.
    EXPECT_EQ(1u, v.st.SpelerTabel.size());
}

// A member export in UTF-8 (CSV and XML) with letters the member file cannot hold: each file
// says once which members got the nearest letter; Zoë, Groß and Çelik come in as they are,
// without a word.
TEST(frmImportNBB, LettersBuitenWindows1252UitUtf8) {
    ImpVenster v;
    // The first three bytes are the UTF-8 byte order mark. Two members have letters outside
    // Windows-1252 and the third has ë and ß, which are inside it.
    ImpVensterSchrijf(v.leden + "/Oost.csv",
                      "\xEF\xBB\xBFImport=Speler\r\n"
                      "31;M;\xC5\x81ukasz;\xC5\x81.;;Kowalczyk;;;;;;\r\n"        // Łukasz Kowalczyk
                      "32;V;Agnieszka;A.;;Wi\xC5\x9Bniewska;;;;;;\r\n"              // Agnieszka Wiśniewska
                      "33;V;Zo\xC3\xAB;Z.;;Gro\xC3\x9F;;;;;;\r\n");                // Zoë Groß
    // The literals are split after \x91 and \x87 because a hex escape takes in each hex digit that
    // follows, so the e of the name would otherwise become part of the escape.
    ImpVensterSchrijf(v.leden + "/Zuid.xml",
                      ImpXml("Zuid", "<ReportableMember><LeagueId>41</LeagueId><Geslacht>Male</Geslacht><Voornaam>\xC4\x90or\xC4\x91" "e</Voornaam>"
                                     "<Achternaam>Petrovi\xC4\x87</Achternaam></ReportableMember>"
                                     "<ReportableMember><LeagueId>42</LeagueId><Geslacht>Female</Geslacht><Voornaam>Elif</Voornaam>"
                                     "<Achternaam>\xC3\x87" "elik</Achternaam></ReportableMember>"));
    // Each call opens a new window on the same state, so members add up over the three calls. It
    // returns the message texts of the import alone.
    const auto importeer = [&v](bool csv, const QString& bestand) {
        auto w = v.open();
        if (csv) w->Option2->click();
        v.t.env.meldingen.gekozenBestanden = {v.leden + u'/' + bestand};
        w->cmdKiesExportMap->click();
        for (int i = 0; i < w->lstNBBbest->count(); ++i)
            if (w->lstNBBbest->item(i)->text() == bestand) ImpVenster::Vink(w->lstNBBbest, i);
        // Drops what earlier imports and the folder choice may have shown, so that index 0 is the
        // first message of this import.
        v.t.env.meldingen.getoond.clear();
        w->cmdImporteer->click();
        return v.t.env.meldingen.teksten();
    };
    const QStringList csv = importeer(true, "Oost.csv");
    ASSERT_GE(csv.size(), 3);
    // Only the two changed names are listed. Zoë Groß is left out because both letters fit the
    // member file.
    EXPECT_EQ(csv[0].toStdString(), (tlm::AanpassingenInleiding() + "\r\n\r\n" + QDir::toNativeSeparators(v.leden + "/Oost.csv") +
                                     ":\r\n    'Łukasz Kowalczyk' wordt 'Lukasz Kowalczyk'"
                                     "\r\n    'Agnieszka Wiśniewska' wordt 'Agnieszka Wisniewska'")
                                        .toStdString());
    EXPECT_EQ(csv[1], "U gaat van 'Oost.csv' 3 spelers importeren naar groep 'Gr05-'.");
    const QStringList xml = importeer(false, "Zuid.xml");
    ASSERT_GE(xml.size(), 3);
    EXPECT_EQ(xml[0].toStdString(), (tlm::AanpassingenInleiding() + "\r\n\r\n" + QDir::toNativeSeparators(v.leden + "/Zuid.xml") +
                                     ":\r\n    'Đorđe Petrović' wordt 'Dorde Petrovic'")
                                        .toStdString());
    // The same file imported again while the program runs: its letters are not said again.
    const QStringList opnieuw = importeer(true, "Oost.csv");
    ASSERT_GE(opnieuw.size(), 1);
    EXPECT_EQ(opnieuw[0], "U gaat van 'Oost.csv' 3 spelers importeren naar groep 'Gr05-'.");
    EXPECT_FALSE(QFile::exists(v.t.pad("Zuid Temp-NBBXMLtoCSV.csv")));
    QStringList namen;
    for (const Rij& r : v.st.SpelerTabel) namen << r[kVoornaam] + u' ' + r[kAchternaam] + u'/' + r[kMV] + u'/' + r[kNBBnr];
    // Five members after three imports: the second run of Oost.csv has updated its three members
    // and not doubled them. Male and Female from the XML end up as M and V.
    EXPECT_EQ((QStringList{"Lukasz Kowalczyk/M/31", "Agnieszka Wisniewska/V/32", QString::fromUtf8("Zoë Groß/V/33"),
                           "Dorde Petrovic/M/41", QString::fromUtf8("Elif Çelik/V/42")}),
              namen);
    // What the register writes holds the letters of Windows-1252 only.
    QDir().mkpath(v.st.SpelerMap);
    ASSERT_TRUE(modLeden::SchrijfSpelerHoofdbestand(v.st));
    QFile f(v.st.SpelerBestandPad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // A question mark is the usual substitute when a letter does not fit an encoding, so its
    // absence shows that the letters were replaced before writing.
    EXPECT_FALSE(bytes.contains('?'));
    // ë and ß are the single bytes EB and DF in Windows-1252; in UTF-8 they would take two bytes
    // each.
    EXPECT_TRUE(bytes.contains(",Zo\xEB,,Gro\xDF,")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(",Lukasz,,Kowalczyk,"));
}

TEST(frmImportNBB, MembersMdbBron) {
    ImpVenster v;
    // Set before the window is made, since the Members.mdb source is offered only when this folder
    // is known.
    v.st.NBBDataMap = v.t.pad("NBBR/data");
    // Builds a new database on each call and ignores the path. The member belongs to the list item
    // through its "bestand" value 7, which is the id of Club.
    auto maakDb = [](const QString&) {
        auto db = std::make_unique<platform::GeheugenAccess>();
        db->tabelLijst = {
            platform::AccessTabel{"ledenbestanden", {"id", "bestandsnaam"}, {{"7", "Club"}}},
            platform::AccessTabel{"leden",
                                  {"voornaam", "tussenvoegsel", "voorletters", "achternaam", "bestand", "telefoon1",
                                   "telefoon2", "email", "geslacht", "bondsnummer", "adres", "postcode", "plaats", "land",
                                   "status"},
                                  {{"Piet", "", "P.", "Zee", "7", "1", "", "", "Man", "9", "", "", "", "NL", "Lid"}}}};
        return std::unique_ptr<platform::AccessBron>(std::move(db));
    };
    frmImportNBB w(v.st, maakDb);
    EXPECT_TRUE(w.Option4->isChecked());
    // For this source the click itself fills the list; no folder has to be chosen.
    w.Option1->click();
    EXPECT_EQ("Ledenbestanden direct uit NBBR-2.8:", w.lblExportMap->text());
    ASSERT_EQ(1, w.lstNBBbest->count());
    ImpVenster::Vink(w.lstNBBbest, 0);
    w.cmdImporteer->click();
    ASSERT_EQ(1u, v.st.SpelerTabel.size());
    EXPECT_EQ("Zee", v.st.SpelerTabel[0][kAchternaam]);
    EXPECT_TRUE(QFile::exists(v.t.pad("Club Temp-NBBXMLtoCSV.csv")));  // kept for this source
}

// A member table of the federation database that cannot be read whole: the message gives
// the reason, and no member of it is imported.
TEST(frmImportNBB, MembersMdbBeschadigdImporteertNiets) {
    ImpVenster v;
    v.st.NBBDataMap = v.t.pad("NBBR/data");
    const QString reden = "Het bestand '" + v.t.pad("NBBR/data/Members.mdb") +
                          "' is beschadigd: de tabel 'leden' kan niet helemaal worden gelezen (12 van de 40 rijen gelezen).";
    auto maakDb = [reden](const QString&) {
        auto db = std::make_unique<platform::GeheugenAccess>();
        // Only the table of file names is present and readable, so the list can still be filled.
        // The failure comes when the import reads "leden", which is marked as damaged with the
        // reason to report.
        db->tabelLijst = {platform::AccessTabel{"ledenbestanden", {"id", "bestandsnaam"}, {{"7", "Club"}}}};
        db->beschadigd["leden"] = reden;
        return std::unique_ptr<platform::AccessBron>(std::move(db));
    };
    frmImportNBB w(v.st, maakDb);
    w.Option1->click();
    ASSERT_EQ(1, w.lstNBBbest->count());
    ImpVenster::Vink(w.lstNBBbest, 0);
    w.cmdImporteer->click();
    EXPECT_TRUE(v.st.SpelerTabel.empty());
    EXPECT_TRUE(v.t.env.meldingen.teksten().contains("\r\nFout bij het lezen van het ledenbestand (alle items)!\r\n\r\n" + reden +
                                                     "\r\n"))
        << v.t.env.meldingen.teksten().join('|').toStdString();
}

TEST(frmImportNBB, HoofdvensterSchrijftNaImportNietNaTerug) {
    TestStaat t;
    ImpVensterSchrijf(t.pad("Mappen.ini"), "TLMmap=.\r\nADMMap=.\r\nSpeMap=TLMspelers\r\nNEWPAGR=1\r\nDFIMPG=Gr05-\r\n"
                                           "WINMAP=Docs\r\n");
    // The record stops after the surname, so this also covers a CSV line without the contact
    // fields.
    ImpVensterSchrijf(t.pad("Docs/NBB4-Leden/Club.csv"), "Import=Speler\r\n21;V;Ria;R.;;Mol\r\n");
    frmLedenAdmin f(t.st);
    ASSERT_TRUE(f.Laden(t.map.path()));
    // Answers as if the window was left without importing; no button in it is clicked, and the
    // table has to stay empty.
    f.toonModaal = [](QDialog& d) { return static_cast<int>(QDialog::Rejected); };
    f.cmdHaalNBBnamen_Click();
    EXPECT_TRUE(t.st.SpelerTabel.empty());
    f.toonModaal = [&t](QDialog& d) {
        // A cast to a reference throws when the main window shows some other dialog, so the test
        // cannot pass on the wrong window.
        auto& w = dynamic_cast<frmImportNBB&>(d);
        w.Option2->click();
        t.env.meldingen.gekozenBestanden = {t.pad("Docs/NBB4-Leden/Club.csv")};
        w.cmdKiesExportMap->click();
        w.lstNBBbest->item(0)->setCheckState(Qt::Checked);
        w.cmdImporteer->click();
        return w.result();
    };
    f.cmdHaalNBBnamen_Click();
    EXPECT_EQ("Gr05-", f.cmbGr->currentText().left(5));
    ASSERT_EQ(1u, f.ToonGrTabel.size());
    QFile bestand(t.st.SpelerBestandPad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bestand.readAll().contains(",Gr05-,Ria,,Mol,"));
}

namespace {

// An unreadable or absent file gives an empty array, the same as an empty file, so callers have to
// check for expected content.
QByteArray ImpLees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The register on a copy of the demo club, importing one export file with the given boxes.
struct DemoImport {
    TestStaat t;
    frmLedenAdmin f{t.st};
    QString leden = t.pad("Documenten/NBB4-Leden");
    DemoImport() {
        // Works on a copy, because the imports rewrite the member file and the demo club has to
        // stay as it is for other runs.
        uitest::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
        // EXPECT and not ASSERT, since fatal gtest assertions cannot be used in a constructor.
        EXPECT_TRUE(f.Laden(t.map.path()));
    }
    // The hook refers to the arguments of this call, so it is valid only until the function
    // returns; each call puts a new one in place before clicking. All three boxes are set
    // explicitly, on or off, so the result does not rest on their defaults.
    void importeer(const QString& bestand, bool csv, bool naw, bool tel, bool email) {
        f.toonModaal = [&](QDialog& d) {
            auto& w = dynamic_cast<frmImportNBB&>(d);
            (csv ? w.Option2 : w.Option4)->click();
            t.env.meldingen.gekozenBestanden = {leden + u'/' + bestand};
            w.cmdKiesExportMap->click();
            w.chkNAW->setChecked(naw);
            w.chkTel->setChecked(tel);
            w.chkEmail->setChecked(email);
            for (int i = 0; i < w.lstNBBbest->count(); ++i)
                if (w.lstNBBbest->item(i)->text() == bestand) w.lstNBBbest->item(i)->setCheckState(Qt::Checked);
            w.cmdImporteer->click();
            return w.result();
        };
        f.cmdHaalNBBnamen_Click();
    }
    QByteArray bestand() const { return ImpLees(t.st.SpelerBestandPad); }
    // Finds a member's line by its last field. The comma in front makes the whole number match:
    // "501" does not find a line that ends in ",1234501". Without a match the result is an empty
    // string.
    QString regel(const char* nbbnr) const {
        for (const QString& r : QString::fromLatin1(bestand()).split("\r\n"))
            if (r.endsWith(u',' + QString::fromLatin1(nbbnr))) return r;
        return QString();
    }
};

}  // namespace

TEST(frmImportNBB, HerimportMetAndereBronWistGeenContactgegevens) {
    DemoImport d;
    d.importeer("Clubleden.csv", true, true, true, true);
    const QStringList voor = {d.regel("1234501"), d.regel("1234502"), d.regel("3234507"), d.regel("3234508"),
                              d.regel("3234509")};
    EXPECT_TRUE(voor[0].contains(",Evert,,Groen,0101-111111,evert@voorbeeld.nl,Kerkstraat 1,1234 AB,Demodorp,Nederland,M,"))
        << voor[0].toStdString();
    // The XML export with the default boxes: names and subgroup follow it, contact data stay.
    d.importeer("Vrijdag 20261201.xml", false, false, false, false);
    const QStringList na = {d.regel("1234501"), d.regel("1234502"), d.regel("3234507"), d.regel("3234508"),
                            d.regel("3234509")};
    for (qsizetype i = 0; i < voor.size(); ++i) {
        // regel gives an empty string for an absent member, and two empty lines would compare as
        // equal below.
        ASSERT_FALSE(na[i].isEmpty());
        // Fields 7 to 12 (Telef .. Land) are the same as before.
        EXPECT_EQ(voor[i].split(u',').mid(6, 6), na[i].split(u',').mid(6, 6)) << na[i].toStdString();
        // Index 16 counts from zero. The subgroup comes from "Vrijdag 20261201.xml" with the
        // number dropped and the rest in capitals.
        EXPECT_EQ("VRIJDAG", na[i].split(u',')[16]);
    }
}

TEST(frmImportNBB, ZelfdeBronNogmaalsZonderVakjesLaatBestandOngewijzigd) {
    DemoImport d;
    d.importeer("Clubleden.csv", true, true, true, true);
    // The whole file is compared byte for byte, so a changed order, a doubled member or a cleared
    // field would show up too.
    const QByteArray voor = d.bestand();
    d.importeer("Clubleden.csv", true, false, false, false);
    EXPECT_EQ(voor, d.bestand());
    d.importeer("Clubleden.csv", true, true, true, true);
    EXPECT_EQ(voor, d.bestand());
}

TEST(frmImportNBB, BestandskeuzeToontAlleenDeSoortVanDeBron) {
    // Notes the filter of each file dialog and then passes the call on to the version without a
    // filter, so the choice itself goes as in the other tests.
    struct FilterMeldingen : tlm::TestMeldingen {
        QStringList filters;
        QString kiesBestandMetFilter(const QString& titel, const QString& map, const QString& filter) override {
            filters << filter;
            return kiesBestand(titel, map);
        }
    } meldingen;
    TestOmgeving env;
    // Staat gets its message object through Omgeving, so a separate one is put together here to
    // bring in the recording version. TestStaat t only supplies the test folder.
    Omgeving omg{meldingen, env.register_, env.processen};
    TestStaat t;
    Staat st(omg);
    st.ProgrammaMap = st.AdminMap = t.map.path();
    st.DocumentenMap = t.pad("Docs");
    st.ImportGroep = "Gr05-";
    modLeden::ZetPaden(st);
    frmImportNBB w(st, {});
    w.cmdKiesExportMap->click();
    w.Option2->click();
    w.cmdKiesExportMap->click();
    // One filter for each click, in click order: the second differs because the source was
    // switched in between.
    EXPECT_EQ((QStringList{"XML-ledenbestand (*.xml *.XML)", "CSV-ledenbestand (*.csv *.CSV)"}), meldingen.filters);
}

}  // namespace frmimportnbb_test
