#include "frmSitekop.h"
#include "modSitekop.h"

#include "Melding.h"
#include "Staat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace frmSitekop_test {

using namespace webkalo;

QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Plaatje(const QString& pad, int b, int h) {
    QImage i(b, h, QImage::Format_RGB32);
    i.fill(Qt::red);
    // Qt writes no gif: the bytes of another kind stand in (only the name counts here).
    ASSERT_TRUE(i.save(pad, pad.endsWith(".gif") ? "PNG" : nullptr));
}

QStringList Bestanden(const QString& map) { return QDir(map).entryList(QDir::Files, QDir::Name); }

TEST(modSitekop, LogoRuimteEnSchaal) {
    KopInstellingen k;
    k.kopvakbr = 750;
    k.kopvakho = 100;
    EXPECT_EQ(modSitekop::LogoRuimte(k), QSize(250, 100));
    // 300 x 100 with margin 5: k = 0.8, 240 x 80 at (5, 5).
    auto m = modSitekop::SchaalLogo({250, 100}, 5, {300, 100});
    EXPECT_DOUBLE_EQ(m.k, 0.8);
    EXPECT_EQ(m.beeld, QRectF(5, 5, 240, 80));
    EXPECT_DOUBLE_EQ(m.vakBreedte, 250);
    // A small picture grows: 50 x 20 without margin fills 250 x 100.
    m = modSitekop::SchaalLogo({250, 100}, 0, {50, 20});
    EXPECT_DOUBLE_EQ(m.k, 5);
    EXPECT_EQ(m.beeld, QRectF(0, 0, 250, 100));
    for (int b : {499, 1000, 0}) EXPECT_EQ(modSitekop::ControleerBreedte(b), "Breedte-waarde is 500 t/m 999. \r\nWijzig de waarde");
    for (int b : {500, 999}) EXPECT_TRUE(modSitekop::ControleerBreedte(b).isEmpty());
}

TEST(modSitekop, NieuwLogoKrijgtHetVolgendeNummer) {
    struct Geval {
        QStringList voor;    // pictures in the moment folder
        QString gekozen;     // the new picture: a file name in the folder or outside it
        bool binnen;
        QString logofile;
        QStringList na;
    };
    const Geval gevallen[] = {
        {{"000001.jpg"}, "nieuw.jpg", false, "000002.jpg", {"000002.jpg"}},
        {{"000001.jpg"}, "nieuw.gif", false, "000001.gif", {"000001.gif"}},
        // A picture chosen from the moment folder itself is copied before anything goes.
        {{"000001.jpg", "eigen.jpg"}, "eigen.jpg", true, "000002.jpg", {"000002.jpg", "eigen.jpg"}},
        {{"000001.jpg"}, "000001.jpg", true, "000002.jpg", {"000001.jpg", "000002.jpg"}},
    };
    for (const Geval& g : gevallen) {
        QTemporaryDir moment, elders;
        for (const QString& n : g.voor) Plaatje(moment.filePath(n), 30, 20);
        const QString bron = g.binnen ? moment.filePath(g.gekozen) : elders.filePath(g.gekozen);
        if (!g.binnen) Plaatje(bron, 60, 20);
        KopInstellingen k;
        k.logofile = "000001.jpg";
        ASSERT_TRUE(modSitekop::BewaarLogo(moment.path(), bron, k)) << g.gekozen.toStdString();
        EXPECT_EQ(k.logofile, g.logofile);
        EXPECT_EQ(Bestanden(moment.path()), g.na) << g.gekozen.toStdString();
        EXPECT_EQ(QFile(moment.filePath(k.logofile)).size(), QFile(bron).size());
    }
    // A copy that fails keeps the stored logo and its name.
    QTemporaryDir moment;
    Plaatje(moment.filePath("000001.jpg"), 30, 20);
    KopInstellingen k;
    k.logofile = "000001.jpg";
    EXPECT_FALSE(modSitekop::BewaarLogo(moment.path(), moment.filePath("weg.jpg"), k));
    EXPECT_EQ(k.logofile, "000001.jpg");
    EXPECT_EQ(Bestanden(moment.path()), QStringList{"000001.jpg"});
    // No new picture: a stored logo stays; without one the folder's pictures go.
    EXPECT_TRUE(modSitekop::BewaarLogo(moment.path(), QString(), k));
    EXPECT_EQ(Bestanden(moment.path()), QStringList{"000001.jpg"});
    k.logofile.clear();
    EXPECT_TRUE(modSitekop::BewaarLogo(moment.path(), QString(), k));
    EXPECT_TRUE(Bestanden(moment.path()).isEmpty());
}

struct Ontwerp {
    QTemporaryDir map;
    tlm::TestMeldingen meldingen;
    Staat st{meldingen};
    Ontwerp() {
        st.MomentMap = map.path();
        st.ActueelMoment = "dinsdag-avond";
    }
};

TEST(frmSitekop, EersteKeerStandaardEnAnnuleren) {
    Ontwerp o;
    frmSitekop f(o.st, "Democlub");
    f.show();   // checked as it closes: fits the screen, captions whole
    EXPECT_EQ(f.findChild<QLabel*>("lblKopBreed")->text(), "Kopafmeting= 750x100 pixels");
    EXPECT_EQ(o.st.kop.koptekst, "BC bridgeclub");
    EXPECT_EQ(o.st.kop.kophoog, 24);
    EXPECT_EQ(o.st.kop.kopback, 65535);
    EXPECT_EQ(f.logoRuimte(), QSize(250, 100));
    // No logo: the text is centred over the whole width, the bottom-left text 6 from the edge.
    EXPECT_FALSE(f.findChild<QCheckBox*>("chkLogojanee")->isChecked());
    EXPECT_DOUBLE_EQ(f.tekstLinksonderX(), 6);
    const QImage v = f.Voorbeeld();
    EXPECT_EQ(v.size(), QSize(752, 102));
    EXPECT_EQ(QColor(v.pixel(5, 60)), QColor(255, 255, 0));
    // The width box: 499 and 1000 refused, 999 taken.
    auto* breed = f.findChild<QLineEdit*>("txtKopVakBr");
    breed->setText("1000");
    EXPECT_FALSE(f.txtKopVakBr_LostFocus());
    EXPECT_EQ(o.meldingen.teksten().last(), "Breedte-waarde is 500 t/m 999. \r\nWijzig de waarde");
    EXPECT_EQ(o.st.kop.kopvakbr, 750);
    breed->setText("999");
    EXPECT_TRUE(f.txtKopVakBr_LostFocus());
    EXPECT_EQ(f.logoRuimte(), QSize(333, 100));
    f.findChild<QLineEdit*>("txtKopTekst")->setText("Anders");
    // Cancel: every setting back as before the window opened, the defaults included.
    f.cmdAnnu_Click();
    EXPECT_EQ(o.st.kop.kopvakbr, 0);
    EXPECT_EQ(o.st.kop.koptekst, "");
    EXPECT_FALSE(QFile::exists(o.map.filePath("IniKop.ini")));
}

TEST(frmSitekop, LogoKiezenEnOpslaan) {
    Ontwerp o;
    Plaatje(o.map.filePath("000001.jpg"), 30, 20);
    QTemporaryDir elders;
    Plaatje(elders.filePath("club.bmp"), 300, 100);
    o.st.kop.logojn = 1;
    o.st.kop.logomarge = 5;
    o.st.kop.logofile = "000001.jpg";
    frmSitekop f(o.st, " Democlub ");
    // The stored logo is shown: 30 x 20 grows into 240 x 90 less... k = min(240/30, 90/20) = 4.5.
    EXPECT_EQ(f.logoBeeld(), QRectF(5, 5, 135, 90));
    EXPECT_EQ(f.findChild<QLabel*>("lblBestand")->text(), "000001.jpg");
    // A cancelled choice leaves the stored logo in view, with its name.
    f.cmdKiesAfb_Click();
    EXPECT_EQ(f.logoBeeld(), QRectF(5, 5, 135, 90));
    EXPECT_EQ(f.findChild<QLabel*>("lblBestand")->text(), "000001.jpg");
    EXPECT_EQ(f.findChild<QLabel*>("lblGekozen")->text(), "Bestaande logobestand");
    o.meldingen.gekozenBestanden = {elders.filePath("club.bmp")};
    f.cmdKiesAfb_Click();
    EXPECT_EQ(f.findChild<QLabel*>("lblGekozen")->text(), "Nieuw gekozen logobestand");
    EXPECT_EQ(f.logoBeeld(), QRectF(5, 5, 240, 80));
    EXPECT_DOUBLE_EQ(f.logoVakBreedte(), 250);
    // And so does the newly chosen one: it is still the one shown and the one saved.
    f.cmdKiesAfb_Click();
    EXPECT_EQ(f.findChild<QLabel*>("lblGekozen")->text(), "Nieuw gekozen logobestand");
    EXPECT_EQ(f.findChild<QLabel*>("lblBestand")->text(), QDir::toNativeSeparators(elders.filePath("club.bmp")));
    EXPECT_EQ(f.logoBeeld(), QRectF(5, 5, 240, 80));
    // The header text is centred right of the logo area.
    const double links = f.kopTekstLinks();
    EXPECT_GT(links, 250);
    f.cmdAkkoord_Click();
    EXPECT_EQ(Bestanden(o.map.path()), QStringList({"000001.bmp", "IniKop.ini"}));
    const QByteArray ini = Lees(o.map.filePath("IniKop.ini"));
    EXPECT_TRUE(ini.startsWith("dinsdag-avond\r\nDemoclub\r\nkopvakbr=750\r\nkopvakho=100\r\n"));
    EXPECT_TRUE(ini.contains("logofile=000001.bmp\r\nlogomarge=5\r\nlogojn=1\r\n"));
    if (qEnvironmentVariableIsSet("TLM_SCHERMAFDRUK")) f.grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK"));
}

}  // namespace frmSitekop_test
