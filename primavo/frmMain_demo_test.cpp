// The window on a copy of the demo club, as a scorer starts it; the screens are kept as PNG
// files in the build folder to look at.
#include "Toetsbestanden.h"
#include "frmMain.h"

#include "Melding.h"
#include "PdfBestand.h"
#include "Printen.h"
#include "Rooster.h"
#include "Staat.h"
#include "Tekst.h"
#include "Voorbeeldvenster.h"
#include "frmPrinten.h"
#include "modLijsten.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmmain_demo_test {

namespace {

using tlm::toets::KopieerMap;

// The championship of "Demo Voorjaarscompetitie" worked out apart from the program: the
// session percentages are those the competition tests take from an independent scoring of
// the demo's contracts (talmoro/competitions/testdata/demo_standen.txt, made by
// tools/demo_standen.py); per partnership of a line the plain average of its sessions, kept
// when it played at least the line's minimum, ranked high to low at three decimals, equal
// averages sharing "(n)". Every line of the demo plays the same boards each session, so the
// weighted average is the same. Out-of-competition marks count as played ("Buiten
// mededinging meetellen", the setting the demo starts with).
struct KampRij {
    QString lijn, rang, aantal;
    double gemiddelde = 0;
};

std::map<QString, KampRij> OnafhankelijkKampioenschap(const primavo::Staat& st) {
    struct Paar {
        QString lijn;
        long long a = 0, b = 0;
        std::vector<double> procenten;
    };
    std::map<QString, Paar> paren;  // line + lower key + higher key
    const auto regels = tlm::LeesRegels(QStringLiteral(TLM_BRONMAP "/talmoro/competitions/testdata/demo_standen.txt"));
    EXPECT_TRUE(regels.has_value());
    for (const QString& r : regels.value_or(QStringList())) {
        const QStringList v = r.split(u'|');
        if (v.size() < 8 || v[0] != u"ZITTING" || v[1] != u"Demo Voorjaarscompetitie") continue;
        const QStringList sleutels = v[5].split(u'-');
        const long long x = sleutels.value(0).trimmed().toLongLong(), y = sleutels.value(1).trimmed().toLongLong();
        const QString lijn = v[4].left(1);
        Paar& p = paren[lijn + QString::number(std::min(x, y)) + u'_' + QString::number(std::max(x, y))];
        p.lijn = lijn;
        p.a = std::min(x, y);
        p.b = std::max(x, y);
        p.procenten.push_back(v[6].toDouble());
    }
    std::map<QString, std::vector<std::pair<QString, double>>> perLijn;  // line -> (pair names, average)
    std::map<QString, KampRij> uit;
    for (const auto& [sleutel, p] : paren) {
        const int lijn = p.lijn.at(0).unicode() - 64;
        const int minimum = QString(st.Minima.at(static_cast<size_t>(lijn))).trimmed().toInt();
        if (static_cast<int>(p.procenten.size()) < minimum) continue;
        double som = 0;
        for (double v : p.procenten) som += v;
        const QString namen = st.SpelerNamen.at(static_cast<size_t>(p.a)) + " - " + st.SpelerNamen.at(static_cast<size_t>(p.b));
        const double gem = std::round(som / static_cast<double>(p.procenten.size()) * 1000) / 1000;
        uit[p.lijn + u'|' + namen] = KampRij{p.lijn, QString(), QString::number(p.procenten.size()), gem};
        perLijn[p.lijn].emplace_back(namen, gem);
    }
    for (const auto& [lijn, rijen] : perLijn)
        for (const auto& [namen, gem] : rijen) {
            int hoger = 0, gelijk = 0;
            for (const auto& [ander, g] : rijen) hoger += g > gem, gelijk += g == gem;
            uit[lijn + u'|' + namen].rang = gelijk > 1 ? QStringLiteral("(%1)").arg(hoger + 1) : QString::number(hoger + 1);
        }
    return uit;
}

}  // namespace

// The text of a PDF file through poppler's pdftotext; a null text where it is missing.
QString PdfTekst(const QString& pad) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pad, QStringLiteral("-")});
    if (!p.waitForFinished(10000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PrimavoDemo, ComputesListsAndFilesOnTheDemoClub) {
    QTemporaryDir club;
    KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), club.path());
    tlm::TestMeldingen meldingen;
    primavo::Staat st(meldingen);
    st.ProgrammaMap = club.path();
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = club.path();
    primavo::frmMain f(st, keuze);
    f.resize(1280, 760);
    f.show();
    f.Laden();
    ASSERT_TRUE(meldingen.teksten().isEmpty()) << meldingen.teksten().join("|").toStdString();
    EXPECT_EQ(f.Label1->text(), "Demo Voorjaarscompetitie");
    ASSERT_EQ(f.txt1.size(), 3u);

    f.txt1[1]->setText("3");
    f.cmd1_Click(0);
    ASSERT_GT(f.P20->aantalRijen(), 0);
    EXPECT_TRUE(meldingen.teksten().isEmpty()) << meldingen.teksten().join("|").toStdString();
    // Line A at least three sessions (the two partnerships that changed after round 1 drop out).
    ASSERT_EQ(st.BuiMed, 1);
    {
        std::map<QString, KampRij> verwacht = OnafhankelijkKampioenschap(st);
        EXPECT_EQ(verwacht.size(), 12u);
        for (const primavo::UitslagRij& r : st.UitslagTabel) {
            SCOPED_TRACE((r.lijn + " " + r.paar).toStdString());
            const auto v = verwacht.find(r.lijn + u'|' + r.paar);
            ASSERT_NE(v, verwacht.end());
            EXPECT_NEAR(QString(r.gemiddelde).replace(u',', u'.').toDouble(), v->second.gemiddelde, 0.0015);
            EXPECT_EQ(r.aantal, v->second.aantal);
            EXPECT_EQ(r.rang, v->second.rang);
            verwacht.erase(v);
        }
        EXPECT_TRUE(verwacht.empty());
    }
    f.grab().save(QStringLiteral(TLM_BINMAP "/../primavo_demo_bereken.png"));

    f.cmdPrinten_Click();
    ASSERT_NE(f.printen(), nullptr);
    f.printen()->venster->grab().save(QStringLiteral(TLM_BINMAP "/../primavo_demo_lijst.png"));
    // Printed from the list window: the test printer makes each job a PDF file.
    f.printen()->venster->cmdPrint_Click();
    ASSERT_EQ(keuze.bestanden.size(), 1);
    const QString perLijn = PdfTekst(keuze.bestanden[0]);
    if (!perLijn.isNull()) {
        EXPECT_TRUE(perLijn.contains(QStringLiteral("Lijn A")));
        EXPECT_TRUE(perLijn.contains(QStringLiteral("Lijn B")));
        EXPECT_TRUE(perLijn.contains(QStringLiteral("(Minimum=3)")));
    }
    f.printen()->cmdMaakCSV->click();
    f.printen()->cmdMaakHtml->click();
    EXPECT_TRUE(QFile::exists(club.filePath("Primavo/Primset_Demo_Voorjaarscompetitie_LijnAB.CSV")));
    EXPECT_TRUE(QFile::exists(club.filePath("Primavo/Primset_Demo_Voorjaarscompetitie_LijnAB.HTML")));
    // The demo club is called "Bridgeclub De Demo": the page names it once, as it is.
    QFile html(club.filePath("Primavo/Primset_Demo_Voorjaarscompetitie_LijnAB.HTML"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString pagina = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(pagina.contains(QStringLiteral(">Bridgeclub De Demo<"))) << pagina.toStdString();
    EXPECT_FALSE(pagina.contains(QStringLiteral("Bridgeclub Bridgeclub")));

    f.chkGemAlleLijnen->click();
    f.cmd1_Click(0);
    f.cmdPrinten_Click();
    ASSERT_NE(f.printenTI(), nullptr);
    f.printenTI()->venster->cmdPrint_Click();
    ASSERT_EQ(keuze.bestanden.size(), 2);
    const QString alle = PdfTekst(keuze.bestanden[1]);
    if (!alle.isNull()) {
        EXPECT_TRUE(alle.contains(QStringLiteral("Demo Voorjaarscompetitie")));
        EXPECT_FALSE(alle.contains(QStringLiteral("Lijn B")));
    }

    f.cmd2_Click(1);
    EXPECT_GT(f.P20->aantalRijen(), 0);
    f.grab().save(QStringLiteral(TLM_BINMAP "/../primavo_demo_controle.png"));
}

}  // namespace frmmain_demo_test
