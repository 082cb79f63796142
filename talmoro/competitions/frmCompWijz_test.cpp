#include "frmCompWijz.h"

#include "Bestanden.h"
#include "Printen.h"
#include "TestKlik.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"
#include "Tekst.h"
#include "ZitdataBestand.h"
#include "frmCompStand.h"
#include "frmPromDegr.h"
#include "frmPromUitv.h"
#include "modAlgemeen_Spelers.h"
#include "modComp.h"
#include "modCompstand.h"
#include "modPdfUitvoer.h"
#include "modPromotie.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <map>
#include <QDateTime>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmcompwijz_test {

namespace {

// The demo club's competition "Demo_najaar" copied to a folder of the test's own, round 1
// chosen at session 3 with its overview built.
struct DemoRonde : talmoro::TestStaat {
    tlm::TestPrinterkeuze keuze;
    explicit DemoRonde(int zitting = 3) {
        const QString bron = QStringLiteral(TLM_BRONMAP "/demo/club");
        QDirIterator it(bron, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString rel = QDir(bron).relativeFilePath(f);
            if (!rel.startsWith("Comps/") && !rel.startsWith("TLMspelers/")) continue;
            const QString doel = pad(rel);
            QDir().mkpath(QFileInfo(doel).path());
            EXPECT_TRUE(QFile::copy(f, doel));
            QFile(doel).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        st.CompsMap = pad("Comps");
        st.SpelersMap = pad("TLMspelers");
        st.MappenBestand = pad("Mappen.ini");
        st.DecimaalTeken = u',';
        st.CompetitieModus = 1;
        st.ActieveCompetitie = "Demo_najaar";
        st.ActieveZitting = "Demo_najaar";
        st.ActCompRonde = 1;
        st.ActCompZitting = zitting;
        st.KnopRT = 1;
        st.MaakPDF = 1;
        EXPECT_TRUE(modAlgemeen::LeesSpelerNamen(st));
        EXPECT_TRUE(modComp::LeesCompdata(st, "Demo_najaar"));
        st.LijnTabel.maak(2, 15);
        st.LijnTabel(1, 2) = "A";
        st.LijnTabel(1, 3) = "8";
        st.LijnTabel(2, 2) = "B";
        st.LijnTabel(2, 3) = "8";
        keuze.pdfMap = pad("print");
        QDir().mkpath(keuze.pdfMap);
        modCompstand::BouwCompOverzicht(st);
        EXPECT_TRUE(st.CorrectieTabelVolledig);
    }
    QString ronde(const QString& naam) const { return st.CompsMap + "/Demo_najaar/Ronde-1/" + naam; }
};

void Schermafdruk(QWidget& w, const char* naam) {
    const QByteArray map = qgetenv("COMP_SCHERMAFDRUKKEN");
    if (map.isEmpty()) return;
    w.show();
    w.grab().save(QString::fromLocal8Bit(map) + u'/' + QString::fromLatin1(naam) + QStringLiteral(".png"));
}

// The row of pair `paar` of line `lijn` in the overview.
int Rij(const talmoro::Staat& st, const QString& lijn, int paar) {
    for (int i = 1; i <= st.CorrectieTabel.bovenRij(); ++i)
        if (st.CorrectieTabel(i, 2) == lijn && tlm::Val(st.CorrectieTabel(i, 3)) == paar) return i;
    return 0;
}

TEST(frmCompWijz, OpeningEnMinZit) {
    DemoRonde t;
    QFile::remove(t.ronde("MinZit.txt"));
    frmCompWijz v(t.st, t.keuze);
    EXPECT_EQ(v.windowTitle(), "Correcties Competitiestand/Zittingen");
    EXPECT_EQ(v.lblSpec->text(), "Overzicht van competitie: Demo_najaar Ronde-1, Zitting 1 t/m 3.");
    EXPECT_EQ(v.cmbMinZit->count(), 3);
    EXPECT_EQ(v.cmbMinZit->currentText(), "1");
    // Opening writes no minimum; the list shows 1 until the user chooses one.
    EXPECT_FALSE(QFile::exists(t.ronde("MinZit.txt")));
    QFile f(t.ronde("MinZit.txt"));
    EXPECT_TRUE(QFile::exists(t.ronde("CompPerc.txt")));
    // 16 pairs, the keys hidden; every average computed.
    ASSERT_EQ(v.grid().rijen, 16);
    EXPECT_EQ(v.grid().breedte[3], 0);
    for (int i = 1; i <= 16; ++i) EXPECT_FALSE(t.st.CorrectieTabel(i, 7).isEmpty());
    EXPECT_TRUE(v.cmdPromUitvoeren->isEnabled());
    EXPECT_TRUE(v.cmdPromInstellen->isEnabled());
    // A round of one line has no promotion.
    t.st.LijnTabel.maak(1, 15);
    t.st.LijnTabel(1, 2) = "A";
    v.cmdPromInstellen_Click();
    EXPECT_EQ(t.env.meldingen.teksten().last(), "Prom/Degra niet mogelijk met slechts 1 lijn!");
    // Choosing a minimum of 3 writes position 2.
    v.cmbMinZit->setCurrentIndex(2);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(" 2\r\n"));
}

// The standing's figures of every pair, as the grid holds them.
QStringList Stand(const talmoro::Staat& st) {
    QStringList s;
    for (int i = 1; i <= st.CorrectieTabel.bovenRij(); ++i) {
        QStringList rij;
        for (int k = 1; k <= st.CorrectieTabel.bovenKolom(); ++k) rij << st.CorrectieTabel(i, k);
        s << rij.join(u'|');
    }
    return s;
}

// A round without MinZit.txt, its folder read-only (a stick or share with read rights only):
// the window opens without a word and writes nothing, its standing the one of minimum 1 (the
// same as with a file holding position 0, written by hand); a minimum the user chooses is
// written at once and shown at the next opening.
TEST(frmCompWijz, ZonderMinZitSchrijftOpenenNietsOokAlleenLezend) {
    DemoRonde t;
    // The standing with the minimum 1 written by hand.
    {
        QFile f(t.ronde("MinZit.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(" 0\r\n");
    }
    QStringList metBestand;
    {
        frmCompWijz v(t.st, t.keuze);
        v.show();
        metBestand = Stand(t.st);
        v.cmdEinde->click();
    }
    ASSERT_FALSE(metBestand.isEmpty());
    ASSERT_TRUE(QFile::remove(t.ronde("MinZit.txt")));
    modCompstand::BouwCompOverzicht(t.st);
    t.env.meldingen.getoond.clear();
    const QString club = t.map.path();
    const QStringList voor = tlm::toets::InhoudVan(club);
    {
        const tlm::toets::Onveranderbaar slot(t.st.CompsMap + "/Demo_najaar/Ronde-1");
        frmCompWijz v(t.st, t.keuze);
        v.show();
        QApplication::processEvents();
        EXPECT_EQ(v.cmbMinZit->currentText(), "1");
        EXPECT_EQ(v.MinZit(), 1);
        EXPECT_EQ(Stand(t.st), metBestand);
        EXPECT_TRUE(v.cmdPrCompStand->isEnabled());
        v.cmdEinde->click();
    }
    EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(tlm::toets::InhoudVan(club), voor);
    // Writable again: a minimum of 2 chosen is written, and the next opening shows it.
    modCompstand::BouwCompOverzicht(t.st);
    {
        frmCompWijz v(t.st, t.keuze);
        v.show();
        v.cmbMinZit->setCurrentIndex(1);
        EXPECT_EQ(tlm::toets::Bytes(t.ronde("MinZit.txt")), QByteArray(" 1\r\n"));
        v.cmdEinde->click();
    }
    modCompstand::BouwCompOverzicht(t.st);
    frmCompWijz v(t.st, t.keuze);
    EXPECT_EQ(v.cmbMinZit->currentText(), "2");
    EXPECT_EQ(v.MinZit(), 2);
}

// Opening the overview again and closing it without a change writes nothing: every file of
// the competition keeps its time (the standing, the minimum and the marks come out the same).
TEST(frmCompWijz, OpenenZonderWijzigingSchrijftNiets) {
    DemoRonde t;
    { frmCompWijz eerst(t.st, t.keuze); }
    const QDateTime oud(QDate(2020, 1, 1), QTime(12, 0));
    std::map<QString, QByteArray> voor;
    QDirIterator it(t.st.CompsMap + "/Demo_najaar", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile bestand(f);
        ASSERT_TRUE(bestand.open(QIODevice::ReadWrite));
        ASSERT_TRUE(bestand.setFileTime(oud, QFileDevice::FileModificationTime));
        voor[f] = bestand.readAll();
    }
    ASSERT_TRUE(voor.count(t.ronde("CompPerc.txt")));
    ASSERT_TRUE(voor.count(t.ronde("MinZit.txt")));
    // As the main window opens it: the overview built anew from the files.
    modCompstand::BouwCompOverzicht(t.st);
    {
        frmCompWijz v(t.st, t.keuze);
        v.show();
        v.cmdEinde->click();
    }
    for (const auto& [f, inhoud] : voor) {
        EXPECT_EQ(QFileInfo(f).lastModified(), oud) << f.toStdString();
        QFile bestand(f);
        ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
        EXPECT_EQ(bestand.readAll(), inhoud) << f.toStdString();
    }
    EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join('|').toStdString();
}

// On a computer whose number settings use a decimal point the marks are stored in the one
// form of the round's file: a decimal comma.
// "Vervangende Zitting-score" for a session the pair missed counts in its average, with the
// session's boards; for a session no pair has played it is refused, pointing to the pair's
// replacement competition score, and nothing changes.
// "Demo_najaar", round 1, evening 2 played without one pair: its place the sit-out ("0 - 0"
// in that evening's Spelers.txt, line column 15 its number) and no record of it in PercZit-2.txt.
// The correction window opens on the whole round, that pair's evening 2 empty, its average
// from its other two evenings (21 boards each, minimum 1), as the demo's files give them:
//   A04: (45,238094329834 + 58,7301597595215) / 2 = 51,9841...  -> 51,98
//   A08: (61,9047622680664 + 50,7936553955078) / 2 = 56,3492...  -> 56,35
//   B08: (53,1746025085449 + 46,8253974914551) / 2 = 50         -> 50,00
// and every other pair keeps the average of the demo as it is.
TEST(frmCompWijz, PaarDatEenAvondMistTeltZijnAndereAvonden) {
    const struct {
        const char* paar;
        QChar lijn;
        int nummer;
        const char* gemiddelde;
    } gevallen[] = {{"A04", u'A', 4, "51,98"}, {"A08", u'A', 8, "56,35"}, {"B08", u'B', 8, "50,00"}};
    QMap<QString, QString> demo;  // every pair's average with the demo's own files
    {
        DemoRonde t;
        frmCompWijz v(t.st, t.keuze);
        for (int i = 1; i <= 16; ++i) demo[t.st.CorrectieTabel(i, 2) + t.st.CorrectieTabel(i, 3)] = v.grid().cel(i, 7);
    }
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.paar);
        DemoRonde t;
        const QString zitting = t.ronde("Zitting-2/");
        QStringList spelers = *tlm::LeesRegels(zitting + "Spelers.txt");
        for (QString& r : spelers)
            if (r.startsWith(QLatin1String(g.paar))) r = QString::fromLatin1(g.paar) + " 0 - 0";
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(zitting + "Spelers.txt", spelers));
        const auto zitdata = tlm::LeesTekstBestand(zitting + "Zitdata.txt");
        ASSERT_TRUE(zitdata);
        tlm::LijnTabelGelezen lijnen = tlm::LeesLijnTabel(*zitdata);
        ASSERT_TRUE(lijnen.ok);
        lijnen.tabel(g.lijn.unicode() - 64, 15) = QString::number(g.nummer);
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(zitting + "Zitdata.txt",
                                              tlm::ZitdataRegels(*lijnen.naam, *lijnen.datum, lijnen.tabel)));
        QStringList records = *tlm::LeesRegels(zitting + "PercZit-2.txt");
        const QString code = QString(g.lijn) + QString::number(g.nummer);
        const qsizetype voor = records.size();
        records.removeIf([&](const QString& r) { return r.contains("\"" + code + "\""); });
        ASSERT_EQ(records.size(), voor - 1);
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(zitting + "PercZit-2.txt", records));
        t.env.meldingen.getoond.clear();
        modCompstand::BouwCompOverzicht(t.st);
        ASSERT_TRUE(t.st.CorrectieTabelVolledig) << t.env.meldingen.teksten().join('|').toStdString();
        EXPECT_EQ(t.env.meldingen.teksten(), QStringList{});
        frmCompWijz v(t.st, t.keuze);
        const int rij = Rij(t.st, QString(g.lijn), g.nummer);
        ASSERT_GT(rij, 0);
        EXPECT_EQ(v.grid().cel(rij, modCompstand::ScoreKolom(2)), "");
        EXPECT_EQ(v.grid().cel(rij, modCompstand::ScoreKolom(2) + 1), "");
        EXPECT_EQ(v.grid().cel(rij, 7), g.gemiddelde);
        for (int i = 1; i <= 16; ++i)
            if (i != rij) EXPECT_EQ(v.grid().cel(i, 7), demo[t.st.CorrectieTabel(i, 2) + t.st.CorrectieTabel(i, 3)]) << i;
    }
}

TEST(frmCompWijz, VervangendeScoreVanEenGemisteZitting) {
    DemoRonde t;
    frmCompWijz v(t.st, t.keuze);
    const int rij = Rij(t.st, "A", 3);
    auto& kopie = t.st.CorrectieTabelKopie;
    const int s2 = modCompstand::ScoreKolom(2);
    // The pair missed session 2: no score and no boards of its own.
    kopie(rij, s2).clear();
    kopie(rij, s2 + 1).clear();
    const double meeste = modCompstand::ZittingSpellen(kopie, 2);
    ASSERT_GT(meeste, 0);
    const auto getal = [](const QString& t) { return QString(t).replace(u',', u'.').toDouble(); };
    // The weighted average of sessions 1 and 3 and the replacement, computed here.
    double som = 45.0 * meeste, spellen = meeste;
    for (const int z : {1, 3}) {
        som += getal(kopie(rij, modCompstand::ScoreKolom(z))) * getal(kopie(rij, modCompstand::ScoreKolom(z) + 1));
        spellen += getal(kopie(rij, modCompstand::ScoreKolom(z) + 1));
    }
    const auto typ = [&](int zitting, const QString& tekst) {
        v.P1_MouseDown(Qt::RightButton, v.grid().links[static_cast<size_t>(modCompstand::MarkKolom(zitting))] + 1,
                       modCompGrid::kKopHoogte + v.grid().regelHoogte * (rij - 0.5), false);
        v.mnuCorr_Click(true);
        v.txtCorr->setText(tekst);
        return v.txtCorr_LostFocus();
    };
    ASSERT_TRUE(v.chkGewogenGem->isChecked());
    EXPECT_TRUE(typ(2, "45"));
    EXPECT_EQ(t.st.CorrectieTabel(rij, s2 + 1), QString::number(static_cast<int>(meeste)));
    EXPECT_NEAR(getal(t.st.CorrectieTabel(rij, 7)), som / spellen, 1e-4);

    // No pair has boards of session 2 (not played yet): refused.
    for (int i = 1; i <= kopie.bovenRij(); ++i) kopie(i, s2 + 1).clear();
    t.st.CorrectieTabel(rij, modCompstand::MarkKolom(2)).clear();
    v.cmdVulTabel_Click();
    const QString gemiddelde = t.st.CorrectieTabel(rij, 7);
    t.env.meldingen.getoond.clear();
    EXPECT_FALSE(typ(2, "45"));
    ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
    EXPECT_EQ(t.env.meldingen.getoond[0].tekst,
              "Zitting 2 is nog door geen paar gespeeld: een vervangende zitting-score telt pas mee met de spellen van die "
              "zitting.\r\nGeef het paar zo nodig een 'Vervangende Competitie-score' (kolom 'Bijz' naast de paarnamen).");
    EXPECT_EQ(t.st.CorrectieTabel(rij, modCompstand::MarkKolom(2)), "");
    EXPECT_EQ(t.st.CorrectieTabel(rij, 7), gemiddelde);
    v.txtCorr->clear();
    EXPECT_TRUE(v.txtCorr_LostFocus());
}

TEST(frmCompWijz, MarkeringenMetEenDecimaalpunt) {
    DemoRonde t;
    t.st.DecimaalTeken = u'.';
    {
        frmCompWijz v(t.st, t.keuze);
        const int rij = Rij(t.st, "A", 3);
        v.P1_MouseDown(Qt::RightButton, v.grid().links[10] + 1,
                       modCompGrid::kKopHoogte + v.grid().regelHoogte * (rij - 0.5), false);
        v.mnuCorr_Click(false);
        EXPECT_TRUE(v.lblCorr->text().contains(" +1.5  is: 1.5% erbij")) << v.lblCorr->text().toStdString();
        v.txtCorr->setText("4.5");
        EXPECT_TRUE(v.txtCorr_LostFocus());
        EXPECT_EQ(t.st.CorrectieTabel(rij, 10), "+4,5");
        v.close();
    }
    QFile f(t.ronde("CompBums.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bums = f.readAll();
    EXPECT_TRUE(bums.contains("\"+4,5\"") && bums.contains("\"+1,5\"")) << bums.toStdString();
    EXPECT_FALSE(bums.contains("4.5"));
}

// After "Waarde te groot!" the refused text stays in the box, selected: the digits typed next
// replace it instead of being added to it, and the new value is taken.
TEST(frmCompWijz, GeweigerdeWaardeWordtVervangenDoorWatVolgt) {
    DemoRonde t;
    QFile::remove(t.ronde("CompBums.txt"));
    frmCompWijz v(t.st, t.keuze);
    v.show();
    const int rij = Rij(t.st, "A", 5);
    ASSERT_GT(rij, 0);
    const auto& g = v.grid();
    v.P1_MouseDown(Qt::RightButton, g.links[10] + 1, modCompGrid::kKopHoogte + g.regelHoogte * (rij - 0.5), false);
    float s = 0;
    modCompstand::LeesCel(t.st.CorrectieTabel(rij, 8), &s);
    ASSERT_LT(s, 90);
    v.mnuCorr_Click(true);   // a replacement score
    v.txtCorr->clear();
    const auto typ = [&](const QString& tekst) {
        for (const QChar c : tekst) {
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(v.txtCorr, &e);
        }
    };
    const auto enter = [&] {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(v.txtCorr, &e);
    };
    typ("101");
    enter();
    EXPECT_EQ(t.env.meldingen.teksten().last(), "Waarde te groot!");
    EXPECT_TRUE(v.txtCorr->isVisibleTo(&v));
    EXPECT_EQ(v.txtCorr->text(), "101");
    EXPECT_EQ(v.txtCorr->selectedText(), "101");
    typ("55");
    EXPECT_EQ(v.txtCorr->text(), "55");
    enter();
    EXPECT_FALSE(v.txtCorr->isVisibleTo(&v));
    EXPECT_EQ(t.st.CorrectieTabel(rij, 10), "55");
}

TEST(frmCompWijz, MarkeringenEnCorrectievak) {
    DemoRonde t;
    QFile::remove(t.ronde("CompBums.txt"));
    frmCompWijz v(t.st, t.keuze);
    const int rij = Rij(t.st, "A", 5);
    ASSERT_GT(rij, 0);
    const auto& g = v.grid();
    const double y = modCompGrid::kKopHoogte + g.regelHoogte * (rij - 0.5);
    // Right-click on session 1's 'Bijz' cell.
    v.P1_MouseDown(Qt::RightButton, g.links[10] + 1, y, false);
    EXPECT_EQ(v.GekozenRegel(), rij);
    EXPECT_EQ(v.GekozenKolom(), 10);
    EXPECT_TRUE(v.mnuTNM->isVisible() && v.mnuZitCorr->isVisible() && !v.mnuBUM->isVisible());
    const QString score = t.st.CorrectieTabel(rij, 8);
    float s = 0;
    modCompstand::LeesCel(score, &s);
    // A correction that would pass 100 is refused; the box stays open.
    v.mnuCorr_Click(false);
    EXPECT_TRUE(v.txtCorr->isVisibleTo(&v));
    // Its hint in the machine's decimal sign.
    ASSERT_EQ(t.st.DecimaalTeken, u',');
    EXPECT_TRUE(v.lblCorr->text().contains(" +1,5  is: 1,5% erbij")) << v.lblCorr->text().toStdString();
    EXPECT_FALSE(v.lblCorr->text().contains("1.5"));
    {
        // The instruction under the box reads: dark text on its light yellow.
        v.show();
        const QImage beeld = v.lblCorr->grab().toImage();
        int donker = 0, licht = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x) {
                const int g = qGray(beeld.pixel(x, y));
                donker += g < 90;
                licht += g > 200;
            }
        if (!qEnvironmentVariableIsEmpty("COMP_SCHERMAFDRUKKEN"))
            beeld.save(qEnvironmentVariable("COMP_SCHERMAFDRUKKEN") + "/lblCorr.png");
        EXPECT_GT(donker, beeld.width() * 3) << "tekst niet leesbaar";
        EXPECT_GT(licht, donker);
    }
    v.txtCorr->setText(QString::number(101 - s, 'f', 1));
    EXPECT_FALSE(v.txtCorr_LostFocus());
    EXPECT_EQ(t.env.meldingen.teksten().last(), "Waarde te groot!");
    v.txtCorr->setText("1.5");
    EXPECT_TRUE(v.txtCorr_LostFocus());
    EXPECT_EQ(t.st.CorrectieTabel(rij, 10), "+1,5");
    EXPECT_FALSE(v.txtCorr->isVisibleTo(&v));
    float na = 0;
    modCompstand::LeesCel(t.st.CorrectieTabel(rij, 8), &na);
    EXPECT_NEAR(na, s + 1.5f, 1e-3);
    // Keys in the box: a sign only into the empty box of a correction; what does not make
    // a number is dropped.
    const auto typ = [&](const QString& c) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, c);
        QApplication::sendEvent(v.txtCorr, &e);
    };
    v.mnuCorr_Click(true);
    EXPECT_TRUE(v.lblCorr->text().contains("bijv 45,66")) << v.lblCorr->text().toStdString();
    v.txtCorr->clear();
    typ("+");
    typ("x");
    EXPECT_EQ(v.txtCorr->text(), "");
    typ("4");
    typ(",");
    typ("5");
    EXPECT_EQ(v.txtCorr->text(), "4,5");
    v.txtCorr->clear();
    EXPECT_TRUE(v.txtCorr_LostFocus());
    v.mnuCorr_Click(false);
    v.txtCorr->clear();
    typ("-");
    typ("2");
    EXPECT_EQ(v.txtCorr->text(), "-2");
    v.txtCorr->setText("+1,5");
    EXPECT_TRUE(v.txtCorr_LostFocus());
    // A box left with a text that is no number changes nothing.
    v.mnuCorr_Click(false);
    v.txtCorr->setText("+");
    EXPECT_TRUE(v.txtCorr_LostFocus());
    EXPECT_EQ(t.st.CorrectieTabel(rij, 10), "+1,5");
    // TNM replaces the correction, and again empties it: the score comes back.
    v.mnuTNM_Click();
    EXPECT_EQ(t.st.CorrectieTabel(rij, 10), "TNM");
    EXPECT_TRUE(t.st.CorrectieTabel(rij, 8).isEmpty());
    v.mnuTNM_Click();
    EXPECT_EQ(t.st.CorrectieTabel(rij, 10), "");
    EXPECT_EQ(t.st.CorrectieTabel(rij, 8), score);
    // BUM on the pair cell; replacement of the average.
    v.P1_MouseDown(Qt::RightButton, g.links[6] + 1, y, false);
    EXPECT_TRUE(v.mnuBUM->isVisible() && v.mnuCompScore->isVisible() && !v.mnuTNM->isVisible());
    v.mnuBUM_Click();
    EXPECT_EQ(t.st.CorrectieTabel(rij, 6), "BUM");
    v.mnuCorr_Click(true);
    v.txtCorr->setText("45.66");
    EXPECT_TRUE(v.txtCorr_LostFocus());
    EXPECT_EQ(t.st.CorrectieTabel(rij, 6), "45,66");
    EXPECT_EQ(t.st.CorrectieTabel(rij, 7), "45,66");
    // Closing keeps the marks.
    v.close();
    ASSERT_TRUE(modCompstand::LeesCompBums(t.st));
    int j = 0;
    for (int i = 1; i <= t.st.BumsTabel.bovenRij(); ++i)
        if (t.st.BumsTabel(i, 4) == t.st.CorrectieTabel(rij, 4)) j = i;
    ASSERT_GT(j, 0);
    EXPECT_EQ(t.st.BumsTabel(j, 6), "45,66");
}

TEST(frmCompWijz, ButlerEnLaatsteRonde) {
    DemoRonde t;
    t.st.Competitiedata(0, 11) = "1";
    t.st.Competitiedata(0, 3) = "1";
    frmCompWijz v(t.st, t.keuze);
    v.P1_MouseDown(Qt::RightButton, v.grid().links[10] + 1, modCompGrid::kKopHoogte + 1, false);
    EXPECT_TRUE(v.mnuTNM->isVisible());
    EXPECT_FALSE(v.mnuZitCorr->isVisible() || v.mnuZitScore->isVisible());
    EXPECT_FALSE(v.cmdPromInstellen->isEnabled());
    v.cmdPromUitvoeren_Click();
    EXPECT_EQ(t.env.meldingen.teksten().last(),
              "Het maximum aantal Competitieronden is bereikt, prom/degr is dus niet van toepassing.");
    // An earlier session: the execution is not offered.
    DemoRonde t2(2);
    frmCompWijz v2(t2.st, t2.keuze);
    EXPECT_FALSE(v2.cmdPromUitvoeren->isEnabled());
    // Top-integral: neither promotion button.
    DemoRonde t3;
    t3.st.CompTopIntegraal = 1;
    frmCompWijz v3(t3.st, t3.keuze);
    EXPECT_TRUE(v3.cmdPromUitvoeren->isHidden());
    EXPECT_TRUE(v3.cmdPromInstellen->isHidden());
    EXPECT_TRUE(v3.lblSpec->text().endsWith("  (Topintegraal)"));
}

TEST(frmCompStand, VoorbeeldPrintenEnRedactietekst) {
    DemoRonde t;
    frmCompWijz w(t.st, t.keuze);
    frmCompStand v(t.st, t.keuze);
    QString getoond;
    v.ToonRedactieTekst = [&](const QString& s) { getoond = s; };
    EXPECT_EQ(v.windowTitle(), "Competiestand ");
    ASSERT_TRUE(v.heeftLijst());
    EXPECT_FALSE(v.Label4->isHidden());
    EXPECT_TRUE(v.Frame1->isHidden());
    EXPECT_FALSE(v.chkPromHide->isHidden());
    EXPECT_EQ(v.cmbPrUitsl->count(), 2);
    ASSERT_EQ(v.lijst().rijen.size(), 7u);  // A08 plays out of competition
    EXPECT_TRUE(v.lijst().heeftPromDegr);
    EXPECT_EQ(v.lijst().degradatie, 2);
    v.cmbPrUitsl->setCurrentIndex(1);
    EXPECT_EQ(v.lijst().lijnLetter(), u'B');
    EXPECT_EQ(v.lijst().promotie, 2);
    // Three copies: three print jobs, one dialog.
    v.cmbCopies->setCurrentIndex(2);
    v.cmdPrinten_Click();
    EXPECT_EQ(t.keuze.vragen.size(), 1u);
    EXPECT_EQ(t.keuze.bestanden.size(), 3);
    v.cmdMaakRedTxt_Click();
    EXPECT_TRUE(getoond.startsWith("Competitiestand: Demo_najaar Ronde-1 Zitting-3\r\n\r\nLijn-B\r\n 1 "));
    EXPECT_TRUE(getoond.endsWith("%, "));
    // The PDF run: one file per line, no dialog.
    t.st.Win2PDFaan = 1;
    t.st.PDFMap = t.pad("PDF");
    t.st.ZittingDatum = "15-09-2026";
    const QStringList pdf = v.cmdMaakPDF_E_Click();
    ASSERT_EQ(pdf.size(), 2);
    EXPECT_TRUE(pdf[0].endsWith("2026-09-15_Competitiestand_lijn-A.pdf"));
    EXPECT_EQ(t.keuze.vragen.size(), 1u);
    // Without the PDF driver's own naming: one report of the lines made, and the window is
    // back on line A, drawn again.
    t.st.Win2PDFaan = 0;
    v.cmbPrUitsl->setCurrentIndex(1);
    const int meldingen = t.env.meldingen.teksten().size();
    EXPECT_EQ(v.cmdMaakPDF_E_Click().size(), 2);
    EXPECT_EQ(t.env.meldingen.teksten().mid(meldingen),
              QStringList({modPdfUitvoer::TekstVan(u'E').samenvatting + "AB"}));
    EXPECT_EQ(v.cmbPrUitsl->currentIndex(), 0);
    EXPECT_EQ(v.lijst().lijn, 1);
    Schermafdruk(v, "frmCompStand");
    t.st.KnopRT = 0;
    t.st.MaakPDF = 0;
    t.st.CompTopIntegraal = 1;
    frmCompStand ti(t.st, t.keuze);
    EXPECT_TRUE(ti.cmdMaakRedTxt->isHidden());
    EXPECT_TRUE(ti.cmdMaakPDF_E->isHidden());
    EXPECT_TRUE(ti.cmbPrUitsl->isHidden());
    EXPECT_TRUE(ti.chkPromHide->isHidden());
    EXPECT_EQ(ti.lijst().rijen.size(), 15u);
}

// On a computer without a printer the standing's print button says so and prints nothing;
// the pdf button stays where it is.
TEST(frmCompStand, PrintenZonderPrinterZegtDat) {
    DemoRonde t;
    tlm::SchermPrinterkeuze geenPrinter(nullptr, &t.env.meldingen);
    geenPrinter.printerAanwezig = [] { return false; };
    frmCompWijz w(t.st, t.keuze);
    frmCompStand v(t.st, geenPrinter);
    v.show();
    QApplication::processEvents();
    ASSERT_TRUE(talmoro::toets::Klikbaar(v.cmdPrinten));
    const int meldingen = t.env.meldingen.teksten().size();
    talmoro::toets::KlikOpPlaats(v.cmdPrinten);
    EXPECT_EQ(t.env.meldingen.teksten().mid(meldingen), QStringList{tlm::kGeenPrinterTekst});
    EXPECT_TRUE(t.keuze.bestanden.isEmpty());
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(talmoro::toets::Klikbaar(v.cmdMaakPDF_E));
    v.close();
}

TEST(frmPromDegr, NieuweAantallenEnOpslaan) {
    DemoRonde t;
    t.st.LijnTabel(1, 3) = "12";
    t.st.LijnTabel(2, 3) = "14";
    {
        frmPromDegr v(t.st);
        EXPECT_EQ(v.windowTitle(), "Promotie/Degradatie CompRonde 1");
        ASSERT_EQ(v.Lijnen(), 2);
        EXPECT_TRUE(v.cmbProm[0]->isHidden());
        EXPECT_TRUE(v.cmbDegr[1]->isHidden());
        EXPECT_EQ(v.cmbDegr[0]->currentText(), "2");
        EXPECT_EQ(v.cmbProm[1]->currentText(), "2");
        EXPECT_EQ(v.txtN[0]->text(), "12");
        EXPECT_EQ(v.txtN[1]->text(), "14");
        v.cmbDegr[0]->setCurrentIndex(3);
        EXPECT_EQ(v.txtN[0]->text(), "11");
        EXPECT_EQ(v.txtN[1]->text(), "15");
        Schermafdruk(v, "frmPromDegr");
        v.cmdAkkoord->click();
    }
    const auto regels = tlm::LeesRegels(t.ronde("PromDegr.txt"));
    ASSERT_TRUE(regels);
    EXPECT_EQ(regels->value(2), "A0003B0200");
    // The close box stores nothing; defaults 0 in the file show as 2.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.ronde("PromDegr.txt"), {" 0", " 0", "A0001B0100"}));
    {
        frmPromDegr v(t.st);
        EXPECT_EQ(v.cmbStdProm->currentText(), "2");
        EXPECT_EQ(v.cmbStdDegr->currentText(), "2");
        // Enter on the question ("Annuleren") leaves every row as it was.
        t.env.meldingen.alsEnter = true;
        const QString degr = v.cmbDegr[0]->currentText();
        v.cmdDefInvullen_Click();
        EXPECT_EQ(t.env.meldingen.getoond.back().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
        EXPECT_EQ(v.cmbDegr[0]->currentText(), degr);
        t.env.meldingen.alsEnter = false;
        v.cmdDefInvullen_Click();
        EXPECT_EQ(v.cmbDegr[0]->currentText(), "2");
        v.close();
    }
    EXPECT_EQ(tlm::LeesRegels(t.ronde("PromDegr.txt"))->value(2), "A0001B0100");
    // Without a settings file: defaults 2 and 2, the rows at 0, and the new numbers the
    // current ones (12 and 14) at once.
    QFile::remove(t.ronde("PromDegr.txt"));
    t.st.PromDegrString = "A0009B0900";
    frmPromDegr leeg(t.st);
    EXPECT_EQ(leeg.cmbDegr[0]->currentText(), "0");
    EXPECT_EQ(leeg.txtN[0]->text(), "12");
    EXPECT_EQ(leeg.txtN[1]->text(), "14");
}

// A round without promotion settings: the window says what to set, and shows each line's new
// number of pairs from the current numbers at once (12 and 14, nothing chosen yet); a choice
// then counts on, and "Opslaan en terug" writes it. With settings saved, no such word.
TEST(frmPromDegr, ZonderInstellingenZegtHetVensterWatInTeStellen) {
    DemoRonde t;
    t.st.LijnTabel(1, 3) = "12";
    t.st.LijnTabel(2, 3) = "14";
    QFile::remove(t.ronde("PromDegr.txt"));
    {
        frmPromDegr v(t.st);
        v.show();
        QApplication::processEvents();
        ASSERT_EQ(v.Lijnen(), 2);
        ASSERT_NE(v.lblUitleg, nullptr);
        EXPECT_TRUE(v.lblUitleg->isVisible());
        EXPECT_TRUE(v.lblUitleg->text().startsWith("Voor deze ronde zijn nog geen aantallen ingesteld. Kies per lijn hoeveel "
                                                  "paren promoveren en degraderen"))
            << v.lblUitleg->text().toStdString();
        EXPECT_TRUE(v.lblUitleg->text().contains("'Geef elke lijn deze waarden'")) << v.lblUitleg->text().toStdString();
        // The button the text names is there.
        EXPECT_EQ(v.cmdDefInvullen->text().trimmed(), "Geef elke lijn deze waarden");
        EXPECT_EQ(v.txtN[0]->text(), "12");
        EXPECT_EQ(v.txtN[1]->text(), "14");
        v.cmdDefInvullen_Click();  // the defaults 2 and 2 for every line
        EXPECT_EQ(v.txtN[0]->text(), "12");
        EXPECT_EQ(v.txtN[1]->text(), "14");
        v.cmbDegr[0]->setCurrentIndex(3);  // A relegates 3, B promotes 2
        EXPECT_EQ(v.txtN[0]->text(), "11");
        EXPECT_EQ(v.txtN[1]->text(), "15");
        v.cmdAkkoord->click();
    }
    const auto regels = tlm::LeesRegels(t.ronde("PromDegr.txt"));
    ASSERT_TRUE(regels);
    EXPECT_EQ(regels->value(2), "A0003B0200");
    frmPromDegr v(t.st);
    v.show();
    QApplication::processEvents();
    EXPECT_FALSE(v.lblUitleg->isVisible());
    EXPECT_EQ(v.txtN[0]->text(), "11");
}

// The pair counts per new line that carrying out promotion gives for the round's standing.
std::vector<int> PromotieAantallen(talmoro::Staat& st) {
    const auto e = modPromotie::BepaalEindstand(st);
    std::vector<int> n(e.letters.size(), 0);
    for (const auto& r : modPromotie::NieuweIndeling(e)) ++n[static_cast<size_t>(e.letters.indexOf(r.lijn))];
    return n;
}

// Lines A and B of 8 pairs and a settings file that relegates 9 from line A: the lists offer
// no more than a line can give (8; 7 with a pair out of competition), and the preview shows
// the new counts that promotion then makes.
TEST(frmPromDegr, AantallenDieDeLijnKanGevenEnVoorbeeldIsPromotie) {
    DemoRonde t;
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.ronde("PromDegr.txt"), {" 2", " 2", "A0009B0300"}));
    struct Geval {
        bool bum;
        int hoogsteDegr;           // the highest relegation line A's list offers
        std::vector<int> nieuw;    // A, B
    } gevallen[] = {{false, 8, {3, 13}}, {true, 7, {4, 12}}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.bum ? "A08 buiten mededinging" : "alle paren");
        for (int i = 1; i <= t.st.CorrectieTabel.bovenRij(); ++i)
            if (t.st.CorrectieTabel(i, 2) == "A" && t.st.CorrectieTabel(i, 3) == "08") t.st.CorrectieTabel(i, 6) = g.bum ? "BUM" : "";
        {
            frmPromDegr v(t.st);
            ASSERT_EQ(v.Lijnen(), 2);
            ASSERT_EQ(v.cmbDegr[0]->count(), g.hoogsteDegr + 1);
            EXPECT_EQ(v.cmbDegr[0]->itemText(g.hoogsteDegr), QString::number(g.hoogsteDegr));
            EXPECT_EQ(v.cmbDegr[0]->currentText(), QString::number(g.hoogsteDegr));
            EXPECT_EQ(v.cmbProm[1]->currentText(), "3");
            EXPECT_EQ(v.cmbProm[1]->count(), 9);
            EXPECT_EQ(v.txtN[0]->text().toInt(), g.nieuw[0]);
            EXPECT_EQ(v.txtN[1]->text().toInt(), g.nieuw[1]);
            v.cmdAkkoord->click();
        }
        EXPECT_EQ(PromotieAantallen(t.st), g.nieuw);
        // The settings window's new counts are promotion's for other choices too.
        {
            frmPromDegr v(t.st);
            v.cmbProm[1]->setCurrentIndex(5);   // B: 5 up; A's relegations stay what A can give
            EXPECT_EQ(v.cmbDegr[0]->count(), g.hoogsteDegr + 1);
            v.cmbDegr[0]->setCurrentIndex(2);
            const std::vector<int> getoond{v.txtN[0]->text().toInt(), v.txtN[1]->text().toInt()};
            v.cmdAkkoord->click();
            EXPECT_EQ(PromotieAantallen(t.st), getoond);
            EXPECT_EQ(getoond, (std::vector<int>{11, 5}));
        }
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.ronde("PromDegr.txt"), {" 2", " 2", "A0009B0300"}));
    }
}

// The correction window keeps the round it was opened on: once another competition session
// is the active one, it neither promotes into nor writes the marks of that other round.
TEST(frmCompWijz, AndereActieveRondeWordtNietBeschreven) {
    DemoRonde t;
    const QString ander = t.st.CompsMap + "/Demo Voorjaarscompetitie/Ronde-1/";
    const QByteArray bums = tlm::LeesTekstBestand(ander + "CompBums.txt")->toLatin1();
    const QByteArray rondedata = tlm::LeesTekstBestand(t.st.CompsMap + "/Demo Voorjaarscompetitie/Ronde-2/Rondedata.txt")->toLatin1();
    {
        frmCompWijz w(t.st, t.keuze);
        t.st.ActieveCompetitie = "Demo Voorjaarscompetitie";
        t.st.ActieveZitting = "Demo Voorjaarscompetitie";
        t.env.meldingen.getoond.clear();
        w.cmdPromUitvoeren_Click();
        w.cmdPromInstellen_Click();
        ASSERT_EQ(t.env.meldingen.teksten().size(), 2);
        EXPECT_TRUE(t.env.meldingen.teksten()[0].startsWith("Er is intussen een andere competitiezitting gekozen"));
        w.close();
    }
    EXPECT_EQ(tlm::LeesTekstBestand(ander + "CompBums.txt")->toLatin1(), bums);
    EXPECT_EQ(tlm::LeesTekstBestand(t.st.CompsMap + "/Demo Voorjaarscompetitie/Ronde-2/Rondedata.txt")->toLatin1(), rondedata);
    EXPECT_FALSE(QFile::exists(ander + "PromDegr.txt"));
}

TEST(frmPromUitv, EindstandEnVolgendeRonde) {
    DemoRonde t;
    frmCompWijz w(t.st, t.keuze);
    frmPromUitv v(t.st);
    EXPECT_EQ(v.windowTitle(), "Promotie/degradatie doorvoeren");
    EXPECT_EQ(v.Label3->text(), "Nieuwe indeling voor Ronde 2");
    ASSERT_EQ(v.lst1->count(), 16);
    EXPECT_TRUE(v.cmdAkkoord->isEnabled());
    EXPECT_EQ(v.Text1->toPlainText(), "Lijn\tProm\tDegr\nA\t0\t2\nB\t2\t0\n");
    int d = 0, p = 0;
    for (int i = 0; i < v.lst1->count(); ++i) {
        if (v.lst1->item(i)->text().mid(16, 3) == "_D_") ++d;
        if (v.lst1->item(i)->text().mid(16, 3) == "_P_") ++p;
    }
    EXPECT_EQ(d, 2);
    EXPECT_EQ(p, 2);
    ASSERT_EQ(v.lstSortC->count(), 16);
    Schermafdruk(v, "frmPromUitv");
    ASSERT_TRUE(v.cmdAkkoord_Click());
    EXPECT_EQ(t.env.meldingen.teksten().last(),
              "De promotie/degradatie is doorgevoerd.\r\nGa verder met het indelen van deze nieuwe competitie-Ronde.");
    const auto paren = tlm::LeesRegels(t.st.CompsMap + "/Demo_najaar/Ronde-2/RondeSpelers.txt");
    ASSERT_TRUE(paren);
    EXPECT_EQ(paren->size(), 16);
    // Without settings: empty lists, no Akkoord.
    QFile::remove(t.ronde("PromDegr.txt"));
    frmPromUitv zonder(t.st);
    EXPECT_FALSE(zonder.cmdAkkoord->isEnabled());
    EXPECT_EQ(zonder.lst1->count(), 0);
}

TEST(frmCompWijz, DemoSchermafdruk) {
    DemoRonde t;
    frmCompWijz v(t.st, t.keuze);
    Schermafdruk(v, "frmCompWijz");
    SUCCEED();
}

}  // namespace


// What the window cannot save (the round folder made unwritable) is said, naming the file;
// the files stay as they were and the window stays open with what was typed, unless the user
// lets it go.
TEST(frmCompWijz, NietBewaardeMarkeringenHoudenHetVensterOpen) {
    DemoRonde t;
    QFile::remove(t.ronde("CompBums.txt"));
    frmCompWijz v(t.st, t.keuze);
    v.show();
    const auto bytes = [&](const QString& naam) {
        QFile f(t.ronde(naam));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ontbreekt)");
    };
    const QByteArray minZit = bytes("MinZit.txt"), compPerc = bytes("CompPerc.txt");
    tlm::toets::Onveranderbaar slot(t.st.CompsMap + "/Demo_najaar/Ronde-1");
    if (!slot.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    t.env.meldingen.getoond.clear();

    // A minimum that cannot be saved: the list shows the one the file holds.
    const QString minimum = v.cmbMinZit->currentText();
    v.cmbMinZit->setCurrentIndex(v.cmbMinZit->currentIndex() == 2 ? 0 : 2);
    EXPECT_EQ(v.cmbMinZit->currentText(), minimum);
    ASSERT_EQ(t.env.meldingen.teksten().size(), 1);
    EXPECT_TRUE(t.env.meldingen.teksten()[0].startsWith("Fout bij het schrijven van '" +
                                                        QDir::toNativeSeparators(t.ronde("MinZit.txt")) + "'."))
        << t.env.meldingen.teksten()[0].toStdString();
    EXPECT_EQ(bytes("MinZit.txt"), minZit);

    // A mark typed; the standing computed with it cannot be written either.
    const int rij = Rij(t.st, "A", 3);
    v.P1_MouseDown(Qt::RightButton, v.grid().links[10] + 1, modCompGrid::kKopHoogte + v.grid().regelHoogte * (rij - 0.5),
                   false);
    v.mnuCorr_Click(false);
    v.txtCorr->setText("1,5");
    EXPECT_TRUE(v.txtCorr_LostFocus());
    EXPECT_EQ(t.st.CorrectieTabel(rij, 10), "+1,5");

    // Closing: the marks are not saved, and "Nee" keeps the window with the mark.
    t.env.meldingen.getoond.clear();
    // (Every message takes the next answer: the warnings before the question take one too.)
    t.env.meldingen.antwoorden = std::deque<tlm::Antwoord>(4, tlm::Antwoord::Nee);
    EXPECT_FALSE(v.close());
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(t.st.CorrectieTabel(rij, 10), "+1,5");
    const QStringList teksten = t.env.meldingen.teksten();
    EXPECT_FALSE(teksten.filter(QDir::toNativeSeparators(t.ronde("CompBums.txt"))).isEmpty()) << teksten.join("|").toStdString();
    EXPECT_TRUE(teksten.last().endsWith("Wilt u het venster toch sluiten?")) << teksten.last().toStdString();
    EXPECT_FALSE(QFile::exists(t.ronde("CompBums.txt")));
    EXPECT_EQ(bytes("CompPerc.txt"), compPerc);
    EXPECT_EQ(t.env.meldingen.getoond.back().knoppen, tlm::Knoppen::JaNeeStandaardNee);
    // Enter on the question keeps the window and the mark as well.
    t.env.meldingen.antwoorden.clear();
    t.env.meldingen.alsEnter = true;
    EXPECT_FALSE(v.close());
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(t.st.CorrectieTabel(rij, 10), "+1,5");
    t.env.meldingen.alsEnter = false;

    // "Ja" lets the marks go; the files are as they were.
    t.env.meldingen.antwoorden.clear();  // "Ja", the answer when none is set
    EXPECT_TRUE(v.close());
    EXPECT_FALSE(QFile::exists(t.ronde("CompBums.txt")));
    EXPECT_EQ(bytes("MinZit.txt"), minZit);
}

}  // namespace frmcompwijz_test
