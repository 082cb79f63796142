#include "LogAnalyse.h"
#include "Toetsbestanden.h"
#include "frmLogAnalyse.h"

#include <QScrollArea>

#include "Melding.h"
#include "Testlogboek.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "Vensterkeuring.h"

#include <gtest/gtest.h>

// Every window these tests show is checked when it is hidden or closed.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten({
    {QStringLiteral("frmLogAnalyse"), QStringLiteral("P0"),
     QStringLiteral("the list of log lines and the remarks stand over the chart's top left, as the analysis window lays them out")},
});

namespace loganalyse_test {

using namespace LogAnalyse;

namespace {

// A run of option 5: a shot, openings of compartments 1 and 2, the tray empty twice, the
// motor stop twice (only the first of each is marked) and the remarks.
const char* const kProefLog =
    "1000,  Zorkan: 3\r\n"
    "1000,  BandSnelh: 25cm/sec, Houdtijd: 80msec\r\n"
    "\r\n"
    "1010,  Camerashot van 1e kaart.\r\n"
    "1050,  Na Shot-Leescamera: S10  Vorige kaart:\r\n"
    "1300,  Na Shot-Leescamera:   Vorige kaart:S10,  Tussentijd:250 msec\r\n"
    "1400,  -- VAK-1 open voor kaart 410\r\n"
    "1500,  --- VAK-1 sluit.\r\n"
    "1600,  -- VAK-2 open voor kaart 314\r\n"
    "2000,  Kaartbak leeg\r\n"
    "2100,  Kaartbak leeg\r\n"
    "4000,  Motor stopt.\r\n"
    "4100,  Motor stopt.\r\n"
    "4500,  Einde routine.  (3500 msec)\r\n"
    "Shot-Shot tijd: MIN: 250 msec.  MAX: 250 msec.\r\n"
    "Opmerkingen\r\n"
    "Kaarten niet gelezen\r\n"
    "Gemiste kaarten: SA\r\n";

Testlog Proef() {
    Testlog log;
    for (QString r : QString::fromLatin1(kProefLog).split(QStringLiteral("\r\n"))) log.List1 << r;
    log.List1.removeLast();
    for (const QString& r : log.List1)
        if (!r.trimmed().isEmpty() && r.contains(u',')) log.List2 << r;
    return log;
}

std::vector<const Tekst*> Zoek(const Tekening& t, const QString& s) {
    std::vector<const Tekst*> r;
    for (const Tekst& x : t.teksten)
        if (x.tekst == s) r.push_back(&x);
    return r;
}

int LijnenVan(const Tekening& t, double y1, double y2, QColor k) {
    int n = 0;
    for (const Lijn& l : t.lijnen) n += l.y1 == y1 && l.y2 == y2 && l.kleur == k;
    return n;
}

}  // namespace

TEST(LogAnalyse, KaartNamen) {
    const struct {
        int waarde;
        const char* naam;
    } gevallen[] = {{314, "HA"}, {304, "H4"}, {410, "ST"}, {112, "KV"}, {214, "RA"}, {211, "RB"}, {313, "HH"},
                    {502, "?2"}, {115, "K?"}, {7, "??"}};
    for (const auto& g : gevallen) EXPECT_EQ(KaartNaam(g.waarde), g.naam) << g.waarde;
}

TEST(LogAnalyse, SchaalSchotenVakkenEnOpmerkingen) {
    const Tekening t = TekenLogAnalyse(Proef());
    EXPECT_EQ(t.t0, 1000);
    EXPECT_EQ(t.span, 3500);
    EXPECT_EQ(t.breedte, 5000);
    for (const char* ms : {"0", "1000", "2000", "3000"}) {
        const auto s = Zoek(t, ms);
        ASSERT_EQ(s.size(), 1u) << ms;
        EXPECT_TRUE(s[0]->midden);
        EXPECT_EQ(s[0]->y, 295);
    }
    EXPECT_TRUE(Zoek(t, "4000").empty());
    // Shots: the first shot line and "S10" labelled ST; a shot without a card "##" in red.
    EXPECT_EQ(t.schoten, 1);
    ASSERT_EQ(Zoek(t, "ST").size(), 2u);   // the shot label and the card of compartment 1
    const auto hekjes = Zoek(t, "##");
    ASSERT_EQ(hekjes.size(), 1u);
    EXPECT_EQ(hekjes[0]->kleur, kLogRood);
    EXPECT_EQ(hekjes[0]->punten, 12);
    EXPECT_EQ(hekjes[0]->x, 800 + 300 - 60);
    // Compartment 1 (base 1500): one opening in blue, one closing in red, its card 410.
    EXPECT_EQ(t.openingen, (std::array<int, 4>{1, 1, 0, 0}));
    EXPECT_EQ(LijnenVan(t, 1500, 1700, kLogBlauw), 1);
    EXPECT_EQ(LijnenVan(t, 1500, 1700, kLogRood), 1);
    EXPECT_EQ(Zoek(t, "HA").size(), 1u);
    EXPECT_EQ(Zoek(t, "1x open")[0]->kleur, kLogRood);
    // Only the first empty tray and motor stop.
    EXPECT_EQ(LijnenVan(t, 780, 680, kLogRood), 1);
    EXPECT_EQ(LijnenVan(t, 650, 550, kLogRood), 1);
    ASSERT_EQ(Zoek(t, "Bak leeg").size(), 1u);
    EXPECT_EQ(Zoek(t, "Bak leeg")[0]->x, 800 + 1000 + 40);
    EXPECT_EQ(t.opmerkingen, "Opmerkingen\r\n      Kaarten niet gelezen\r\n      Gemiste kaarten: SA\r\n");
}

TEST(LogAnalyse, DertienOpeningenZwartTwaalfRood) {
    Testlog log;
    for (int i = 0; i < 13; ++i) log.List2 << QStringLiteral("%1,  -- VAK-3 open voor kaart 2%2").arg(100 * i).arg(i + 2, 2, 10, QChar(u'0'));
    for (int i = 0; i < 12; ++i) log.List2 << QStringLiteral("%1,  -- VAK-4 open voor kaart 102").arg(2000 + 100 * i);
    log.List1 = log.List2;
    const Tekening t = TekenLogAnalyse(log);
    ASSERT_EQ(Zoek(t, "13x open").size(), 1u);
    EXPECT_EQ(Zoek(t, "13x open")[0]->kleur, QColor(Qt::black));
    EXPECT_EQ(Zoek(t, "12x open")[0]->kleur, kLogRood);
    EXPECT_TRUE(t.opmerkingen.isEmpty());
}

TEST(LogAnalyse, LogZonderTijdenEnRegelsZonderGetal) {
    Testlog log;
    log.List1 = {"Opmerkingen", "geen kaarten"};
    Tekening t = TekenLogAnalyse(log);
    EXPECT_EQ(t.span, 0);
    EXPECT_EQ(t.breedte, 1500);
    // A line with a comma but no time counts for nothing.
    log.List2 = {"Shot-Shot tijd: 3, 4", "500,  Camerashot", "900,  Camerashot"};
    t = TekenLogAnalyse(log);
    EXPECT_EQ(t.t0, 500);
    EXPECT_EQ(t.span, 400);
    EXPECT_EQ(t.schoten, 2);
}

TEST(LogAnalyse, Wijzer) {
    EXPECT_EQ(WijzerTekst(800 + 1234), "Wijzer: 1234msec");
    EXPECT_EQ(WijzerTekst(700), "Wijzer: ");
    EXPECT_EQ(WijzerTekst(800), "Wijzer: ");
}

TEST(frmLogAnalyse, LeestHetLogbestandEnTekent) {
    QTemporaryDir map;
    tlm::TestMeldingen meldingen;
    {
        // No log: the message names the file.
        zorkan::serieel::frmLogAnalyse v(map.path(), meldingen);
        ASSERT_EQ(meldingen.teksten().size(), 1);
        EXPECT_TRUE(meldingen.teksten()[0].startsWith("Het bestand ")) << meldingen.teksten()[0].toStdString();
        EXPECT_TRUE(meldingen.teksten()[0].endsWith(" is niet te vinden."));
    }
    // The log under the other spelling of its name is the same file.
    QFile f(map.filePath("Testlogfile.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kProefLog);
    f.close();
    zorkan::serieel::frmLogAnalyse v(map.path(), meldingen);
    v.show();
    EXPECT_EQ(meldingen.teksten().size(), 1);
    EXPECT_EQ(v.windowTitle(), "ZKR analyse");
    EXPECT_EQ(v.Combo1->count(), 5);
    EXPECT_EQ(v.Combo1->itemText(1), QLocale().toString(1.25));
    EXPECT_EQ(v.vergroting(), 1.25);
    EXPECT_EQ(v.List1->count(), 18);
    EXPECT_TRUE(v.Text1->toPlainText().startsWith("Opmerkingen\n      Kaarten niet gelezen"));
    EXPECT_EQ(v.P1->width(), (5000 * 125 / 100 * 2 + 15) / 30);
    // the chart fills the scroll area the first time it shows, as after a change of scale
    const int hoogte = v.P1->height();
    EXPECT_GT(hoogte, v.P0->height() / 2);
    EXPECT_EQ(hoogte, v.P0->viewport()->height());
    // the picture as shown: the time axis at its place above the foot, the chart's top within
    // (drawn in the window's own pixels, whatever the screen's scale)
    QImage beeld(v.P1->size(), QImage::Format_RGB32);
    v.P1->render(&beeld);
    ASSERT_EQ(beeld.height(), hoogte);
    const int as = hoogte - static_cast<int>(LogAnalyse::kAs / 15);
    const int oorsprong = static_cast<int>(LogAnalyse::kOorsprong * v.vergroting() / 15) + 1;
    auto donker = [&](int y) {
        int n = 0;
        for (int x = oorsprong; x < beeld.width(); ++x) n += qGray(beeld.pixel(x, y)) < 128 ? 1 : 0;
        return n;
    };
    EXPECT_GT(donker(as), (beeld.width() - oorsprong) / 2);
    EXPECT_LT(donker(as - 2), (beeld.width() - oorsprong) / 4);
    EXPECT_GE(hoogte - static_cast<int>(LogAnalyse::kBovenkant / 15), 0);
    v.Combo1->setCurrentIndex(3);   // magnification 2
    EXPECT_EQ(v.vergroting(), 2.0);
    EXPECT_EQ(v.P1->height(), hoogte);
    EXPECT_EQ(v.P1->width(), (10000 * 2 + 15) / 30);
    v.P1_MouseDown(800 + 1234);
    EXPECT_EQ(v.lblWijzer->text(), "Wijzer: 1234msec");
    // The window keeps its height and a least width.
    v.resize(300, 900);
    EXPECT_EQ(v.height(), (8000 * 2 + 15) / 30);
    EXPECT_GE(v.width(), (10000 * 2 + 15) / 30);
    v.cmdToonLogfile_Click();
}


TEST(Testlogboek, SchrijftWatDeGrafiekLeest) {
    QTemporaryDir map;
    zorkan::serieel::Testlogboek log(map.path());
    log.Gestempeld(5, "niets: nog niet open");
    EXPECT_FALSE(QFile::exists(log.pad()));
    QFile oud(map.filePath("TestLogFile.txt"));
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    oud.write("van de vorige run\r\n");
    oud.close();
    log.Open();
    log.Gestempeld(1000, "Camerashot van 1e kaart.");
    log.Gestempeld(1400, "-- VAK-1 open voor kaart 410");
    log.LegeRegel();
    log.Regel(zorkan::serieel::Testlogboek::VolgendeZone("Shottijd:") + zorkan::serieel::Testlogboek::MinMax(40, 55));
    log.Regel("Opmerkingen");
    log.Sluit();
    const auto gelezen = LeesTestlog(log.pad());
    ASSERT_TRUE(gelezen);
    EXPECT_EQ(gelezen->List1, QStringList({"1000,  Camerashot van 1e kaart.", "1400,  -- VAK-1 open voor kaart 410", "",
                                           "Shottijd:     MIN: 40 msec.  MAX: 55 msec.", "Opmerkingen"}));
    EXPECT_EQ(TekenLogAnalyse(*gelezen).openingen[0], 1);
    EXPECT_EQ(zorkan::serieel::Testlogboek::VolgendeZone(QString(14, u'x')).size(), 28);
}

// A log that does not read to its end draws no chart of the part before the fault; the
// reason names the file, and a log that is not there says so.
TEST(LogAnalyse, LeesfoutGeeftGeenLog) {
    QTemporaryDir map;
    const QString pad = map.filePath("TestLogFile.txt");
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(pad));
    QString fout;
    EXPECT_FALSE(LeesTestlog(pad, &fout));
    EXPECT_TRUE(fout.startsWith("Het bestand '" + pad + "' kan niet helemaal worden gelezen (")) << fout.toStdString();
    EXPECT_FALSE(LeesTestlog(map.filePath("weg.txt"), &fout));
    EXPECT_EQ(fout, "Het bestand " + map.filePath("weg.txt") + " is niet te vinden.");
}

}  // namespace loganalyse_test
