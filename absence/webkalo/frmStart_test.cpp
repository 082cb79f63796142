#include "frmAfmelden.h"
#include "Vensterkeuring.h"
#include "frmStart.h"

#include "Melding.h"
#include "Staat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <gtest/gtest.h>

namespace frmStart_test {

// Every window these tests show is checked as it goes: it fits the small screen, its captions
// read whole and its controls lie side by side.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

using namespace webkalo;

void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Lid(const char* k, const char* g, const char* v, const char* a) {
    return QByteArray(",") + k + "," + g + "," + v + ",," + a + ",,,,,,,,,,,,\r\n";
}

struct Opstelling {
    QTemporaryDir map;
    tlm::TestMeldingen meldingen;
    Staat st{meldingen};
    Opstelling() {
        Schrijf(map.filePath("TLMspelers/TLMspelers.txt"), "HKEY=100004\r\n" + Lid("100001", "Gr01-", "Ad", "Aal") +
                                                                  Lid("100002", "Gr01-", "Bep", "Bos") + Lid("100003", "Gr02-", "Cor", "Cas") +
                                                                  Lid("100004", "Gr01-", "", "Partner1"));
        Schrijf(map.filePath("TLMspelers/Parenmap/Gr01-.txt"), "100001-100002#\r\n");
        st.DataMap = map.path();
        st.SpelerMap = map.filePath("TLMspelers");
        st.ProgrammaMap = map.path();
    }
};

// The absence window of the playing moment at `dag` of the start window's list, for the club
// "BC Demo".
frmAfmelden* OpenMoment(frmStart& f, int dag) {
    f.Form_Load();
    f.findChild<QComboBox*>("cmbSpeeldag")->setCurrentIndex(dag);
    f.findChild<QLineEdit*>("txtClubnaam")->setText("BC Demo");
    return f.cmdAfmeld_Click();
}

// The absence window filled as far as its script asks: the first group ticked, every group box
// "1", the closing time 19:30, the first playing day, and one address ticked.
void VulMoment(frmAfmelden* a) {
    a->findChild<QListWidget*>("lst1")->item(0)->setCheckState(Qt::Checked);
    for (int i = 0; i < 4; ++i) a->findChild<QLineEdit*>(QStringLiteral("txtB2_%1").arg(i))->setText("1");
    a->findChild<QLineEdit*>("txtEindtijd")->setText("19:30");
    a->findChild<QListWidget*>("lstDagen")->item(1)->setCheckState(Qt::Checked);
    a->findChild<QPlainTextEdit*>("txtEmailadressen")->setPlainText("a@club.nl\n");
    a->VulAfmeldadressen();
    a->findChild<QListWidget*>("lstActEmails")->item(0)->setCheckState(Qt::Checked);
}

TEST(frmStart, EersteStartEnInstellingen) {
    Opstelling o;
    frmStart f(o.st);
    f.Form_Load();
    f.show();   // checked as it closes: fits the screen, captions whole
    EXPECT_TRUE(QDir(o.map.filePath("AfmeldSiteScript")).exists());
    EXPECT_EQ(f.findChild<QListWidget*>("lstHulp")->count(), 0);
    EXPECT_FALSE(f.findChild<QPushButton*>("cmdAfmeld")->isEnabled());
    EXPECT_EQ(f.cmdAfmeld_Click(), nullptr);
    EXPECT_EQ(o.meldingen.teksten().value(0), "U moet nog een Speeldag kiezen.");
    f.findChild<QComboBox*>("cmbSpeeldag")->setCurrentIndex(7);
    EXPECT_TRUE(f.findChild<QPushButton*>("cmdAfmeld")->isEnabled());
    EXPECT_EQ(f.cmdAfmeld_Click(), nullptr);
    EXPECT_EQ(o.meldingen.teksten().value(1), "U moet een Clubnaam opgeven!");
    // A letter the script cannot hold: named with the nearest one; "Nee" opens nothing.
    f.findChild<QLineEdit*>("txtClubnaam")->setText(QString::fromUtf16(u"BC Łódź"));
    o.meldingen.antwoorden = {tlm::Antwoord::Nee};
    EXPECT_EQ(f.cmdAfmeld_Click(), nullptr);
    EXPECT_TRUE(o.meldingen.teksten().last().startsWith(QString::fromUtf16(u"In het veld 'Clubnaam' staat 'BC Łódź'.")))
        << o.meldingen.teksten().last().toStdString();
    EXPECT_EQ(f.findChild<QLineEdit*>("txtClubnaam")->text(), QString::fromUtf16(u"BC Łódź"));
    f.findChild<QLineEdit*>("txtClubnaam")->setText("  BC Demo ");
    f.close();
    EXPECT_EQ(Lees(o.map.filePath("AfmeldSiteScript/AfmScript.ini")), "Speeldag=7\r\nClubnaam=BC Demo\r\nTooninval=0\r\n");
    frmStart g(o.st);
    g.Form_Load();
    EXPECT_EQ(g.findChild<QComboBox*>("cmbSpeeldag")->currentText(), "maandag-morgen");
    EXPECT_TRUE(g.findChild<QPushButton*>("cmdAfmeld")->isEnabled());
}

// The text that says which settings both computers changed, for the file at `pad`.
QString AndersTekst(const QString& pad, const QString& regels) {
    return "Het instellingenbestand '" + QDir::toNativeSeparators(pad) +
           "' is gewijzigd sinds het hier werd gelezen (op een andere computer of door een ander programma). Wat u hier "
           "niet wijzigde, houdt de waarde die daar werd opgeslagen.\r\n\r\nDeze instellingen zijn daar en hier "
           "gewijzigd; de waarde van hier is opgeslagen:" + regels;
}

// AfmScript.ini saved by the start window as it closes, after Webkalo on another computer of the
// club saved its own choices over it (the playing day, the club's name, the substitutes shown):
// the day chosen here is written and said as changed on both, the other's name and its
// substitutes stay, and a line of another version stays.
TEST(frmStart, AfmScriptIniVanEenAndereComputerBlijft) {
    Opstelling o;
    const QString pad = o.map.filePath("AfmeldSiteScript/AfmScript.ini");
    Schrijf(pad, "Speeldag=7\r\nClubnaam=BC Demo\r\nTooninval=0\r\nEIGEN=x\r\n");
    frmStart f(o.st);
    f.Form_Load();
    f.show();
    ASSERT_EQ(f.findChild<QComboBox*>("cmbSpeeldag")->currentIndex(), 7);
    f.findChild<QComboBox*>("cmbSpeeldag")->setCurrentIndex(12);
    // The other computer, between this window's reading and its save.
    Schrijf(pad, "Speeldag=3\r\nClubnaam=BC Daar\r\nTooninval=1\r\nEIGEN=x\r\n");
    o.meldingen.getoond.clear();
    f.close();
    EXPECT_EQ(Lees(pad), "Speeldag=12\r\nClubnaam=BC Daar\r\nTooninval=1\r\nEIGEN=x\r\n");
    EXPECT_EQ(o.meldingen.teksten(), QStringList({AndersTekst(pad, "\r\n  Speeldag: daar '3', hier '12'")}));
    // Nothing changed here at the next close: the file stays as the other left it.
    Schrijf(pad, "Speeldag=12\r\nClubnaam=BC Daar\r\nTooninval=2\r\nEIGEN=x\r\n");
    o.meldingen.getoond.clear();
    f.show();
    f.close();
    EXPECT_EQ(Lees(pad), "Speeldag=12\r\nClubnaam=BC Daar\r\nTooninval=2\r\nEIGEN=x\r\n");
    EXPECT_TRUE(o.meldingen.teksten().isEmpty()) << o.meldingen.teksten().join('|').toStdString();
}

// The moment's file (dinsdag-avond.ini) saved by the absence window as it closes, and IniKop.ini
// saved by the header window's "Akkoord en opslaan", each after Webkalo on another computer
// saved the same file: what only the other changed stays (chk1, tekstlo, a line of another
// version), what both changed takes the value of here and is said (the closing time, the
// header text).
TEST(frmAfmelden, MomentEnKopVanEenAndereComputerBlijven) {
    Opstelling o;
    frmStart f(o.st);
    frmAfmelden* a = OpenMoment(f, 12);
    ASSERT_NE(a, nullptr);
    VulMoment(a);
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString moment = o.map.filePath("AfmeldSiteScript/dinsdag-avond/dinsdag-avond.ini");
    const QByteArray eerst = Lees(moment);
    ASSERT_TRUE(eerst.contains("\r\nchk1=1\r\n")) << eerst.toStdString() << o.meldingen.teksten().join('|').toStdString();
    ASSERT_TRUE(eerst.contains("\r\neindtijd=19:30\r\n")) << eerst.toStdString();
    const QString kop = o.map.filePath("AfmeldSiteScript/dinsdag-avond/IniKop.ini");
    const QByteArray kopVoor = "dinsdag-avond\r\nBC Demo\r\nkopvakbr=750\r\nkopvakho=100\r\nkoptekst=Oud\r\nkopfont=Arial\r\n"
                               "kopkleur=0\r\nkophoogi=7\r\nkophoog=24\r\nkopvet=0\r\nkopback=65535\r\nkopverti=0\r\nkopvert=0\r\n"
                               "tekstlo=abcde\r\ntekstro=afmelden@uwclub.nl\r\nlogofile=\r\nlogomarge=0\r\nlogojn=0\r\nEIGEN=x\r\n";
    Schrijf(kop, kopVoor);

    frmAfmelden* b = f.cmdAfmeld_Click();
    ASSERT_NE(b, nullptr);
    b->show();
    ASSERT_EQ(b->findChild<QLineEdit*>("txtEindtijd")->text(), "19:30");
    b->findChild<QLineEdit*>("txtEindtijd")->setText("20:00");
    // The other computer saves both files while this one has them open.
    QByteArray daar = eerst;
    daar.replace("\r\nchk1=1\r\n", "\r\nchk1=0\r\n").replace("\r\neindtijd=19:30\r\n", "\r\neindtijd=19:45\r\n");
    daar += "ANDERS=y\r\n";
    Schrijf(moment, daar);
    QByteArray kopDaar = kopVoor;
    kopDaar.replace("koptekst=Oud", "koptekst=Daar").replace("tekstlo=abcde", "tekstlo=Links");
    Schrijf(kop, kopDaar);

    // The header window, opened from the absence window and left with "Akkoord en opslaan".
    bool ontwerpGezien = false;
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->objectName(), "frmSitekop");
        ontwerpGezien = true;
        d->findChild<QLineEdit*>("txtKopTekst")->setText("Hier");
        d->findChild<QPushButton*>("cmdAkkoord")->click();
    });
    o.meldingen.getoond.clear();
    b->findChild<QPushButton*>("cmdKopInstellen")->click();
    ASSERT_TRUE(ontwerpGezien);
    QByteArray kopNa = kopDaar;
    kopNa.replace("koptekst=Daar", "koptekst=Hier");
    EXPECT_EQ(Lees(kop), kopNa);
    EXPECT_EQ(o.meldingen.teksten(), QStringList({AndersTekst(kop, "\r\n  koptekst: daar 'Daar', hier 'Hier'")}));

    o.meldingen.getoond.clear();
    b->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QByteArray verwacht = daar;
    verwacht.replace("\r\neindtijd=19:45\r\n", "\r\neindtijd=20:00\r\n");
    EXPECT_EQ(Lees(moment), verwacht);
    ASSERT_FALSE(o.meldingen.teksten().isEmpty());
    EXPECT_EQ(o.meldingen.teksten().last(), AndersTekst(moment, "\r\n  eindtijd: daar '19:45', hier '20:00'"));
}

TEST(frmAfmelden, MaaktHetScriptEnBewaartDeKeuzes) {
    Opstelling o;
    frmStart f(o.st);
    f.Form_Load();
    f.findChild<QComboBox*>("cmbSpeeldag")->setCurrentIndex(12);  // dinsdag-avond
    f.findChild<QLineEdit*>("txtClubnaam")->setText("BC 't Hoekje");
    frmAfmelden* a = f.cmdAfmeld_Click();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(QDir(o.map.filePath("AfmeldSiteScript/dinsdag-avond")).exists());
    auto* groepen = a->findChild<QListWidget*>("lst1");
    ASSERT_EQ(groepen->count(), 2);
    EXPECT_EQ(groepen->item(0)->text(), "1  (Gr01-)");
    groepen->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(a->findChild<QComboBox*>("cmbPartner")->currentText(), "Gr01-");
    EXPECT_EQ(a->findChild<QPlainTextEdit*>("txt1")->toPlainText(),
              "0001  01=(Gr01-)  Ad Aal\n0002  01=(Gr01-)  Bep Bos\n0003  01=(Gr01-)  Partner1\n");
    a->findChild<QCheckBox*>("chkToonPartner")->setChecked(true);
    for (int i = 0; i < 4; ++i) a->findChild<QLineEdit*>(QStringLiteral("txtB2_%1").arg(i))->setText("1");
    a->findChild<QLineEdit*>("txtEindtijd")->setText("19:30");
    // Refused without a playing day.
    EXPECT_FALSE(a->ProbeerSluiten());
    EXPECT_EQ(o.meldingen.teksten().last(), QString::fromUtf8("Er zijn g\u00e9\u00e9n speeldagen geselecteerd in de speelkalender!"));
    auto* dagen = a->findChild<QListWidget*>("lstDagen");
    ASSERT_GT(dagen->count(), 60);
    EXPECT_TRUE(dagen->item(0)->text().startsWith("dinsdag-avond "));
    dagen->item(1)->setCheckState(Qt::Checked);
    a->findChild<QPlainTextEdit*>("txtEmailadressen")->setPlainText("a@club.nl\n\n\nb@club.nl\n");
    a->VulAfmeldadressen();
    auto* adressen = a->findChild<QListWidget*>("lstActEmails");
    ASSERT_EQ(adressen->count(), 2);
    adressen->item(1)->setCheckState(Qt::Checked);
    if (qEnvironmentVariableIsSet("TLM_SCHERMAFDRUK")) a->grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK"));
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.afmelden(), nullptr);
    const QByteArray script = Lees(o.map.filePath("AfmeldSiteScript/dinsdag-avond/webkalo.js"));
    EXPECT_TRUE(script.contains("alg[0]='BC \\'t Hoekje';\r\n"));
    EXPECT_TRUE(script.contains("actem[0]='b@club.nl';\r\n}"));
    EXPECT_TRUE(script.contains("idbnrbes[1]='100001000100002001';"));
    EXPECT_TRUE(script.contains("lid[3]='Partner1';"));
    EXPECT_TRUE(script.endsWith("}\r\n\r\n"));
    EXPECT_TRUE(o.meldingen.getoond.back().tekst.startsWith("\r\nHet Script-bestand voor 'dinsdag-avond' is gemaakt."));
    ASSERT_EQ(f.findChild<QListWidget*>("lstHulp")->count(), 1);
    const QByteArray ini = Lees(o.map.filePath("AfmeldSiteScript/dinsdag-avond/dinsdag-avond.ini"));
    EXPECT_TRUE(ini.contains("\r\neindtijd=19:30\r\nEadressen=a@club.nl##b@club.nl##\r\n\r\nactemails=01\r\ndagen=01\r\n"
                             "LedenBest=(Gr01-)\r\nPartnerbest=Gr01-\r\nToonpartner=1\r\n"));

    // Reopened: the choices come back.
    frmAfmelden* b = f.cmdAfmeld_Click();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->findChild<QListWidget*>("lstDagen")->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(b->findChild<QListWidget*>("lst1")->item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(b->findChild<QCheckBox*>("chkToonPartner")->isChecked());
    EXPECT_EQ(b->findChild<QListWidget*>("lstActEmails")->item(1)->checkState(), Qt::Checked);
    EXPECT_FALSE(b->findChild<QComboBox*>("cmbVan")->isEnabled());
    // Changing the months would take every playing day away: Enter answers "Annuleren", and
    // the days stay ticked.
    o.meldingen.alsEnter = true;
    b->findChild<QCheckBox*>("chkWijzData")->click();
    EXPECT_EQ(o.meldingen.getoond.back().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    EXPECT_FALSE(b->findChild<QCheckBox*>("chkWijzData")->isChecked());
    EXPECT_EQ(b->findChild<QListWidget*>("lstDagen")->item(1)->checkState(), Qt::Checked);
    EXPECT_FALSE(b->findChild<QComboBox*>("cmbVan")->isEnabled());
    o.meldingen.alsEnter = false;
    // "Afbreken" writes nothing.
    b->cmbAfbreken_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(o.meldingen.teksten().last(), "Er is afgebroken, de wijzigingen worden niet bewaard!");
    EXPECT_EQ(Lees(o.map.filePath("AfmeldSiteScript/dinsdag-avond/dinsdag-avond.ini")), ini);

    // Removing the moment: Enter answers "Annuleren" and keeps it; "OK" removes it.
    f.findChild<QListWidget*>("lstHulp")->item(0)->setCheckState(Qt::Checked);
    o.meldingen.alsEnter = true;
    f.cmdVerwijderDag_Click();
    EXPECT_EQ(o.meldingen.getoond.back().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    EXPECT_TRUE(QFile::exists(o.map.filePath("AfmeldSiteScript/dinsdag-avond/webkalo.js")));
    ASSERT_EQ(f.findChild<QListWidget*>("lstHulp")->count(), 1);
    o.meldingen.alsEnter = false;
    f.findChild<QListWidget*>("lstHulp")->item(0)->setCheckState(Qt::Checked);
    f.cmdVerwijderDag_Click();
    EXPECT_FALSE(QDir(o.map.filePath("AfmeldSiteScript/dinsdag-avond")).exists());
    EXPECT_EQ(f.findChild<QListWidget*>("lstHulp")->count(), 0);
}

// A member file that broke off inside a member line gives no groups (and so no script), said
// with the file and the line; a pairs file that broke off inside a pair makes no script, said
// with the file.
TEST(frmAfmelden, EenHalfLedenOfParenbestandMaaktGeenScript) {
    {
        Opstelling o;
        const QString pad = o.map.filePath("TLMspelers/TLMspelers.txt");
        Schrijf(pad, "HKEY=100004\r\n" + Lid("100001", "Gr01-", "Ad", "Aal") + Lid("100002", "Gr01-", "Bep", "Bos").left(18));
        frmStart f(o.st);
        frmAfmelden* a = OpenMoment(f, 12);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->findChild<QListWidget*>("lst1")->count(), 0);
        ASSERT_FALSE(o.meldingen.teksten().isEmpty());
        EXPECT_EQ(o.meldingen.teksten().last(),
                  "Het ledenbestand '" + QDir::toNativeSeparators(pad) +
                      "' is niet heel: regel 3 heeft 5 van de 18 velden van een lid (het bestand is daar afgebroken of beschadigd)."
                      "\r\n\r\nEr kan geen scriptbestand worden gemaakt tot het ledenbestand hersteld is (in Rosterix).");
        a->close();
    }
    Opstelling o;
    const QString paren = o.map.filePath("TLMspelers/Parenmap/Gr01-.txt");
    Schrijf(paren, "100001-100002#1000");
    frmStart f(o.st);
    frmAfmelden* a = OpenMoment(f, 12);
    ASSERT_NE(a, nullptr);
    VulMoment(a);
    a->findChild<QCheckBox*>("chkToonPartner")->setChecked(true);
    a->ProbeerSluiten();
    EXPECT_FALSE(QFile::exists(o.map.filePath("AfmeldSiteScript/dinsdag-avond/webkalo.js")));
    EXPECT_TRUE(o.meldingen.teksten().contains("Het parenbestand '" + QDir::toNativeSeparators(paren) +
                                               "' is beschadigd: paar 2 ('1000') is geen paar van twee keys.\r\n\r\n"
                                               "Er wordt g\u00e9\u00e9n scriptbestand aangemaakt."))
        << o.meldingen.teksten().join("|").toStdString();
}

TEST(frmAfmelden, VakkenWordenGecontroleerd) {
    Opstelling o;
    frmStart f(o.st);
    frmAfmelden* a = OpenMoment(f, 2);
    ASSERT_NE(a, nullptr);
    a->findChild<QListWidget*>("lst1")->item(0)->setCheckState(Qt::Checked);
    auto* vak = a->findChild<QLineEdit*>("txtB2_2");
    vak->setText("1,2");
    EXPECT_FALSE(a->txtB2_LostFocus(2));
    EXPECT_EQ(o.meldingen.teksten().last(), "Groep 2 is niet geselecteerd in bovenstaande lijst!");
    EXPECT_TRUE(vak->text().isEmpty());
    EXPECT_TRUE(vak->styleSheet().contains("yellow"));
    a->findChild<QLineEdit*>("txtEindtijd")->setText("24:00");
    EXPECT_FALSE(a->txtEindtijd_LostFocus());
    EXPECT_EQ(o.meldingen.teksten().last(), "Het maximum is 23 uur!");
    EXPECT_FALSE(a->ProbeerSluiten());
    EXPECT_TRUE(o.meldingen.teksten().last().startsWith("Alle vakken moeten voorzien zijn van een groepsnummer!"));
    a->cmbAfbreken_Click();
}

// The closing time typed as clubs write it, "17.00" and "9.30", on the real box: taken, shown
// and written to the site's script and the moment's settings as 17:00; "17,00" is refused.
TEST(frmAfmelden, EindtijdMetPunt) {
    Opstelling o;
    frmStart f(o.st);
    frmAfmelden* a = OpenMoment(f, 12);
    ASSERT_NE(a, nullptr);
    a->show();
    auto* eind = a->findChild<QLineEdit*>("txtEindtijd");
    struct Geval {
        const char* getypt;
        const char* staat;     // what the box holds after the typing
        const char* daarna;    // and after leaving it
        const char* melding;   // empty: none
    };
    const Geval gevallen[] = {
        {"9.30", "9.30", "09:30", ""},
        {"17,00", "1700", "1700", "De schrijfwijze is niet juist!\r\n\r\nEnkele voorbeelden: 09:00, 15:00, 18:35."},
        {"24.00", "24.00", "24.00", "Het maximum is 23 uur!"},
        {"17.00", "17.00", "17:00", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        eind->clear();
        eind->setFocus();
        QTest::keyClicks(eind, QString::fromLatin1(g.getypt));
        EXPECT_EQ(eind->text(), g.staat);
        o.meldingen.getoond.clear();
        EXPECT_EQ(a->txtEindtijd_LostFocus(), QByteArray(g.melding).isEmpty());
        EXPECT_EQ(eind->text(), g.daarna);
        EXPECT_EQ(o.meldingen.teksten().join('|'), g.melding);
    }
    a->findChild<QListWidget*>("lst1")->item(0)->setCheckState(Qt::Checked);
    for (int i = 0; i < 4; ++i) a->findChild<QLineEdit*>(QStringLiteral("txtB2_%1").arg(i))->setText("1");
    a->findChild<QListWidget*>("lstDagen")->item(1)->setCheckState(Qt::Checked);
    a->findChild<QPlainTextEdit*>("txtEmailadressen")->setPlainText("a@club.nl\n");
    a->VulAfmeldadressen();
    a->findChild<QListWidget*>("lstActEmails")->item(0)->setCheckState(Qt::Checked);
    // Typed again with the box keeping the focus up to the closing.
    eind->setText("17.00");
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.afmelden(), nullptr) << o.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(Lees(o.map.filePath("AfmeldSiteScript/dinsdag-avond/webkalo.js")).contains("alg[5]='17:00';"));
    EXPECT_TRUE(Lees(o.map.filePath("AfmeldSiteScript/dinsdag-avond/dinsdag-avond.ini")).contains("\r\neindtijd=17:00\r\n"));
}

TEST(frmAfmelden, DemoclubDinsdagavond) {
    QTemporaryDir map;
    ASSERT_EQ(QProcess::execute("cp", {"-r", QStringLiteral(TLM_BRONMAP) + "/demo/club/.", map.path()}), 0);
    tlm::TestMeldingen meldingen;
    Staat st(meldingen);
    st.DataMap = map.path();
    st.SpelerMap = map.filePath("TLMspelers");
    frmStart f(st);
    f.Form_Load();
    f.findChild<QComboBox*>("cmbSpeeldag")->setCurrentIndex(12);
    f.findChild<QLineEdit*>("txtClubnaam")->setText("Democlub");
    frmAfmelden* a = f.cmdAfmeld_Click();
    ASSERT_NE(a, nullptr);
    // The moment's stored choices: every Tuesday from December to March, groups Gr01- and
    // Gr02-, partners from Gr01-'s pair file, the first address.
    auto* dagen = a->findChild<QListWidget*>("lstDagen");
    int aangevinkt = 0;
    for (int i = 0; i < dagen->count(); ++i) aangevinkt += dagen->item(i)->checkState() == Qt::Checked;
    EXPECT_EQ(aangevinkt, 18);
    EXPECT_TRUE(a->findChild<QCheckBox*>("chkToonPartner")->isChecked());
    EXPECT_EQ(a->findChild<QListWidget*>("lstActEmails")->item(0)->checkState(), Qt::Checked);
    if (qEnvironmentVariableIsSet("TLM_SCHERMAFDRUK")) a->grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK"));
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QByteArray script = Lees(map.filePath("AfmeldSiteScript/dinsdag-avond/webkalo.js"));
    EXPECT_TRUE(script.contains("ikop[0]='Democlub afmelden';\r\nikop[1]='Arial';\r\nikop[2]=1;\r\nikop[3]=24;\r\n"
                                "ikop[4]='rgb(0,0,128)';\r\nikop[5]='rgb(255,255,0)';\r\nikop[6]=1;\r\nikop[7]='000001.bmp';"));
    EXPECT_TRUE(script.contains("dag[17]='20270330';\r\n}"));
    EXPECT_TRUE(script.contains("actem[0]='wedstrijdleider@democlub.nl';\r\n}"));
    EXPECT_TRUE(script.contains("alg[7]=1;"));
}

}  // namespace frmStart_test
