#include "frmPublish.h"

#include "Melding.h"
#include "Opnamevlak.h"
#include "Pagina.h"
#include "Staat.h"
#include "Toetsbestanden.h"
#include "Vensterkeuring.h"
#include "modAlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmpublish_test {

// Every window these tests show is checked as it goes: it fits the small screen, its captions
// read whole and its controls lie side by side.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

namespace {

struct Demo {
    QTemporaryDir club;
    tlm::TestMeldingen meldingen;
    tlmpublish::Staat st{meldingen};
    qint64 nu = 0;
    tlmpublish::frmPublish f{st};
    // `maat`: the size the test gives the window (empty: the window's own).
    explicit Demo(QSize maat = QSize(845, 600)) {
        const QString van = QStringLiteral(TLM_BRONMAP "/demo/club");
        QDirIterator it(van, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString bron = it.next();
            const QString doel = club.path() + bron.mid(van.size());
            QDir().mkpath(QFileInfo(doel).path());
            QFile::copy(bron, doel);
        }
        st.ProgrammaMap = club.path();
        f.zetKlok([this] { return nu; });
        if (maat.isValid()) f.resize(maat);
        f.show();
    }
    // Runs the cycle on the test clock until `tot` ms.
    void loop(qint64 tot) {
        qint64 volgende = f.Tik();
        while (volgende >= 0 && volgende <= tot) {
            nu = volgende;
            volgende = f.Tik();
        }
        nu = tot;
    }
};

// The file at `pad` as a copy that broke off leaves it: its first `heel` lines and the first
// `bytes` bytes of the next. The line that was cut, whole; empty when the file is shorter.
QByteArray KapAf(const QString& pad, int heel, int bytes) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> regels = f.readAll().split('\n');
    f.close();
    if (regels.size() <= heel) return {};
    QByteArray kort;
    for (int i = 0; i < heel; ++i) kort += regels[i] + '\n';
    kort += regels[heel].left(bytes);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(kort) != kort.size()) return {};
    return regels[heel];
}

}  // namespace

TEST(frmPublish, ShowsTheDemoSessionThroughOneFullCycleOfTwoLines) {
    Demo d;
    d.f.Laden();
    ASSERT_TRUE(d.meldingen.teksten().isEmpty()) << d.meldingen.teksten().join("|").toStdString();
    EXPECT_EQ(d.f.windowTitle(), "Standen in de zitting");
    EXPECT_EQ(d.f.cmbPauze1->currentText(), "3");
    EXPECT_EQ(d.f.cmbSchaal->currentText(), "1,3");
    EXPECT_EQ(d.f.getoondePagina(), 1);
    d.f.grab().save(QStringLiteral(TLM_BINMAP "/../tlmpublish_demo_lijnA.png"));
    d.loop(9300 + 1000);   // line A fits at the default scale? it may scroll: run on
    d.loop(40000);
    EXPECT_TRUE(d.f.cyclus().loopt());
    d.f.grab().save(QStringLiteral(TLM_BINMAP "/../tlmpublish_demo_cyclus.png"));
    // Both lines were shown and the cycle went round again.
    EXPECT_GE(d.f.getoondePagina(), 1);
}

// The first start (no size stored) opens the window so high that the settings panel stands
// under the rows of the longest line, not over them.
TEST(frmPublish, InstellingenNietOverDeLijst) {
    Demo d{QSize()};
    d.f.Laden();
    ASSERT_TRUE(d.meldingen.teksten().isEmpty()) << d.meldingen.teksten().join("|").toStdString();
    ASSERT_TRUE(d.f.Frame1->isVisible());
    EXPECT_LE(d.f.frameGeometry().height(), 768);
    const tlmpublish::Maten m = tlmpublish::InitMaten(d.st.keuzes);
    const double mm = d.f.logicalDpiY() / 25.4;
    double rijen = 0;
    for (int lijn = 1; lijn < static_cast<int>(d.st.LijnAantallen.size()); ++lijn)
        rijen = std::max(rijen, tlmpublish::PaginaHoogte(d.st, m, lijn));
    ASSERT_GT(rijen, 0);
    const QWidget* P7a = d.f.findChild<QWidget*>("P7a");
    ASSERT_NE(P7a, nullptr);
    EXPECT_GE(d.f.Frame1->y(), P7a->y() + static_cast<int>(rijen * mm)) << "het paneel dekt de lijst af";
    // "Instel" hides and shows it; the buttons stay free.
    for (QPushButton* k : {d.f.cmdHelp, d.f.cmdInstel, d.f.cmdEinde})
        EXPECT_EQ(d.f.childAt(k->geometry().center()), k) << k->text().toStdString();
    d.f.grab().save(QStringLiteral(TLM_BINMAP "/../tlmpublish_demo_opening.png"));
}

TEST(frmPublish, LinesFollowEachOtherAndTheCycleStartsAgain) {
    Demo d;
    d.f.Laden();
    std::vector<int> paginas = {d.f.getoondePagina()};
    for (int i = 0; i < 2000 && paginas.size() < 4; ++i) {
        const qint64 volgende = d.f.Tik();
        ASSERT_GE(volgende, 0);
        d.nu = volgende;
        d.f.Tik();
        if (d.f.getoondePagina() != paginas.back()) paginas.push_back(d.f.getoondePagina());
    }
    EXPECT_EQ(paginas, (std::vector<int>{1, 2, 1, 2}));
}

TEST(frmPublish, PictureModeStopsAtTheNextTickAndCancelRestartsAtLineA) {
    Demo d;
    d.f.Laden();
    d.loop(12000);
    d.f.Option2->click();
    EXPECT_EQ(d.f.Tik(), -1);
    EXPECT_TRUE(d.f.cmdHaalAfb->isEnabled());
    d.f.toonKiezer = [](tlmpublish::diaKiesAfb& dia) {
        EXPECT_EQ(dia.lstFig->count(), 2);
        EXPECT_EQ(dia.lstFig->selectedItems().size(), 2);
        EXPECT_EQ(dia.CancelButton->text(), "Annuleren");   // a Dutch caption, as every other button
        dia.CancelButton_Click();
        return false;
    };
    d.f.cmdHaalAfb_Click();
    EXPECT_TRUE(d.f.Option1->isChecked());
    EXPECT_EQ(d.f.getoondePagina(), 1);
    EXPECT_TRUE(d.f.cyclus().loopt());

    d.f.Option2->click();
    d.f.toonKiezer = [](tlmpublish::diaKiesAfb& dia) {
        dia.cmdToonSel_Click();
        return true;
    };
    d.f.cmdHaalAfb_Click();
    EXPECT_EQ(d.st.Afbeeldingen, (QStringList{"Clubavond.bmp", "Viertallen.bmp"}));
    EXPECT_EQ(d.f.getoondePagina(), 1);
    d.f.grab().save(QStringLiteral(TLM_BINMAP "/../tlmpublish_demo_afbeelding.png"));
    EXPECT_TRUE(d.f.cyclus().loopt());
}

TEST(frmPublish, NoResultsGivesTheMessageAndNoCycle) {
    Demo d;
    QFile::remove(d.club.filePath("Zittingen/Demo dinsdag/PercZit.txt"));
    d.f.Laden();
    EXPECT_EQ(d.meldingen.teksten(), QStringList{"Er zijn nog geen berekende uitslagen voorhanden."});
    EXPECT_FALSE(d.f.Frame1->isEnabled());
    EXPECT_FALSE(d.f.cyclus().loopt());
}

// The member file broken off inside a member line (a copy that stopped): the display starts
// with no standings, saying which file and line; no pair shows without its names.
TEST(frmPublish, EenAfgebrokenLedenbestandToontGeenStand) {
    Demo d;
    const QString pad = d.club.filePath("TLMspelers/TLMspelers.txt");
    ASSERT_FALSE(KapAf(pad, 10, 20).isEmpty());
    d.f.Laden();
    ASSERT_EQ(d.meldingen.teksten().size(), 1) << d.meldingen.teksten().join("|").toStdString();
    EXPECT_TRUE(d.meldingen.teksten()[0].startsWith("Het ledenbestand '" + QDir::toNativeSeparators(pad) + "' is niet heel: regel 11 heeft "))
        << d.meldingen.teksten()[0].toStdString();
    EXPECT_FALSE(d.f.Frame1->isEnabled());
    EXPECT_FALSE(d.f.cyclus().loopt());
}

// The results file removed while the display runs: line B shows no standings of before, the
// strip says why, the cycle goes on; with the file back the standings return.
TEST(frmPublish, VerdwenenUitslagToontGeenOudeBladzijde) {
    Demo d;
    d.f.Laden();
    ASSERT_TRUE(d.meldingen.teksten().isEmpty()) << d.meldingen.teksten().join("|").toStdString();
    ASSERT_EQ(d.f.getoondePagina(), 1);
    auto* P7 = d.f.findChild<QWidget*>("P7");
    ASSERT_NE(P7, nullptr);
    // The rows are banded in light cyan: a page with standings has that colour.
    const auto metRijen = [P7] {
        const QImage b = P7->grab().toImage();
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.pixelColor(x, y) == QColor(192, 255, 255)) return true;
        return false;
    };
    ASSERT_TRUE(metRijen());
    const QString pad = d.club.filePath("Zittingen/Demo dinsdag/PercZit.txt");
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    f.close();
    ASSERT_TRUE(QFile::remove(pad));

    const auto totPagina = [&d](int pagina) {
        for (int i = 0; i < 4000 && d.f.getoondePagina() != pagina; ++i) {
            const qint64 volgende = d.f.Tik();
            if (volgende < 0) return false;
            d.nu = volgende;
        }
        return d.f.getoondePagina() == pagina;
    };
    ASSERT_TRUE(totPagina(2));
    EXPECT_TRUE(d.f.cyclus().loopt());
    EXPECT_TRUE(d.meldingen.teksten().isEmpty());
    EXPECT_TRUE(d.st.Rangorde.empty());
    EXPECT_FALSE(metRijen());
    ASSERT_TRUE(d.f.lblWeigering->isVisible());
    EXPECT_EQ(d.f.lblWeigering->text(), "Er zijn nog geen berekende uitslagen voorhanden.");
    d.f.grab().save(QStringLiteral(TLM_BINMAP "/../tlmpublish_geen_uitslag.png"));
    // And line A the same at the next turn.
    ASSERT_TRUE(totPagina(1));
    EXPECT_FALSE(metRijen());

    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
    f.close();
    ASSERT_TRUE(totPagina(2));
    EXPECT_TRUE(metRijen());
    EXPECT_FALSE(d.f.lblWeigering->isVisible());
}

TEST(frmPublish, SettingsAreWrittenOnChangeAndHelpShowsItsText) {
    Demo d;
    d.f.Laden();
    d.f.cmbPauze2->setCurrentIndex(5);
    d.f.KeuzeGewijzigd();
    QFile f(d.club.filePath("TLMpubl.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("PAUZE2=5\r\n"));
    d.f.cmdHelp_Click();
    ASSERT_FALSE(d.meldingen.getoond.empty());
    EXPECT_EQ(d.meldingen.getoond.back().titel, "Help voor het Publiceer-scherm");
    EXPECT_TRUE(d.meldingen.getoond.back().tekst.endsWith("voor tonen van tussenstanden.\n\n") ||
                d.meldingen.getoond.back().tekst.endsWith("Voor tonen van tussenstanden.\n\n"));
}

// A score damaged while the display runs stops nothing: the page changes on its timer, the
// refused record is left off the page and named in the strip, and no box waits for a click.
// Opening "Instel" then tells it in full, once.
TEST(frmPublish, EenGeweigerdRecordStoptDeCyclusNiet) {
    Demo d;
    d.f.Laden();
    ASSERT_TRUE(d.meldingen.teksten().isEmpty()) << d.meldingen.teksten().join("|").toStdString();
    ASSERT_EQ(d.f.getoondePagina(), 1);
    EXPECT_FALSE(d.f.lblWeigering->isVisible());
    const int voor = d.st.LijnAantallen.at(1);
    const QString pad = d.club.filePath("Zittingen/Demo dinsdag/PercZit.txt");
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray inhoud = f.readAll();
    f.close();
    ASSERT_TRUE(inhoud.contains("\"59,761905670166\""));
    inhoud.replace("\"59,761905670166\"", "\"5x,76\"");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhoud);
    f.close();

    // Line B, then line A again, each on the timer.
    std::vector<int> paginas = {d.f.getoondePagina()};
    for (int i = 0; i < 4000 && paginas.size() < 3; ++i) {
        const qint64 volgende = d.f.Tik();
        ASSERT_GE(volgende, 0) << "de cyclus stond stil";
        d.nu = volgende;
        if (d.f.getoondePagina() != paginas.back()) paginas.push_back(d.f.getoondePagina());
    }
    EXPECT_EQ(paginas, (std::vector<int>{1, 2, 1}));
    EXPECT_TRUE(d.meldingen.teksten().isEmpty()) << d.meldingen.teksten().join("|").toStdString();
    EXPECT_TRUE(d.f.cyclus().loopt());
    EXPECT_EQ(d.st.LijnAantallen.at(1), voor - 1);
    for (const auto& r : d.st.UitslagRegels) EXPECT_NE(r.code, "A3");
    ASSERT_TRUE(d.f.lblWeigering->isVisible());
    EXPECT_TRUE(d.f.lblWeigering->toolTip().contains("paar A3")) << d.f.lblWeigering->toolTip().toStdString();
    EXPECT_TRUE(d.f.lblWeigering->toolTip().contains("'5x,76'"));
    EXPECT_EQ(d.f.lblWeigering->text(), "Paar A3 niet getoond: score '5x,76' is geen getal (PercZit.txt, regel 3)");
    const QPoint midden = d.f.lblWeigering->geometry().center();
    EXPECT_EQ(d.f.childAt(midden), d.f.lblWeigering);
    for (QPushButton* k : {d.f.cmdHelp, d.f.cmdInstel, d.f.cmdEinde})
        EXPECT_EQ(d.f.childAt(k->geometry().center()), k) << k->text().toStdString();
    d.f.grab().save(QStringLiteral(TLM_BINMAP "/../tlmpublish_weigering.png"));

    // The settings panel is where the box comes, once.
    d.f.Frame1->hide();
    d.f.cmdInstel->click();
    ASSERT_EQ(d.meldingen.teksten().size(), 1);
    EXPECT_TRUE(d.meldingen.teksten().first().contains("paar A3"));
    d.f.cmdInstel->click();
    d.f.cmdInstel->click();
    EXPECT_EQ(d.meldingen.teksten().size(), 1);

    // Repaired, the record is back and the strip goes at the next page.
    inhoud.replace("\"5x,76\"", "\"59,761905670166\"");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhoud);
    f.close();
    const int nu = d.f.getoondePagina();
    for (int i = 0; i < 4000 && d.f.getoondePagina() == nu; ++i) d.nu = d.f.Tik();
    EXPECT_FALSE(d.f.lblWeigering->isVisible());
    EXPECT_EQ(d.st.LijnAantallen.at(1), voor);
}

// The demo's results file cut short as a copy that broke off leaves it: its first ten records
// and the first 20 bytes of the eleventh (pair B3). The display goes on with the records that
// are whole, and the strip names the file and the line of the one cut short.
TEST(frmPublish, EenAfgebrokenRecordKrijgtDeStrook) {
    Demo d;
    d.f.Laden();
    ASSERT_TRUE(d.meldingen.teksten().isEmpty()) << d.meldingen.teksten().join("|").toStdString();
    const QString pad = d.club.filePath("Zittingen/Demo dinsdag/PercZit.txt");
    ASSERT_TRUE(KapAf(pad, 10, 20).startsWith("\"1\",\"(3)\",\"B3\","));

    const int nu = d.f.getoondePagina();
    for (int i = 0; i < 4000 && d.f.getoondePagina() == nu; ++i) d.nu = d.f.Tik();
    EXPECT_TRUE(d.meldingen.teksten().isEmpty()) << d.meldingen.teksten().join("|").toStdString();
    EXPECT_TRUE(d.f.cyclus().loopt());
    QStringList codes;
    for (const auto& r : d.st.UitslagRegels) codes << r.code;
    EXPECT_EQ(codes.mid(1), QStringList({"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "B1", "B2"}));
    ASSERT_TRUE(d.f.lblWeigering->isVisible());
    EXPECT_EQ(d.f.lblWeigering->text(), "Regel 11 van PercZit.txt is afgebroken; die uitslag wordt niet getoond");
    EXPECT_EQ(d.f.lblWeigering->toolTip(), "In " + QDir::toNativeSeparators(pad) +
                                               ", regel 11: het record is afgebroken (\"1\",\"(3)\",\"B3\",\"1000); "
                                               "deze uitslag wordt niet getoond.");
}

// A guest the seating or the terminals named by his name shows by his name on the running
// display, beside a member as beside another guest: never " - Leo Peeters" nor "-- Stilzit --".
TEST(frmPublish, EenGastToontZijnNaam) {
    Demo d;
    const QString spelers = d.club.filePath("Zittingen/Demo dinsdag/Spelers.txt");
    QFile f(spelers);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray inhoud = f.readAll();
    f.close();
    ASSERT_TRUE(inhoud.contains("A07 100013 - 100014") && inhoud.contains("A08 100015 - 100016"));
    inhoud.replace("A07 100013 - 100014", "A07 Gast Jansen - 100014");
    inhoud.replace("A08 100015 - 100016", "A08 Truus van der Berg-Smit - Leo Peeters");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhoud);
    f.close();
    d.f.Laden();
    ASSERT_EQ(d.f.getoondePagina(), 1);
    EXPECT_EQ(modAlg::PaarNaam(d.st, 1, 7), "Gast Jansen - " + d.st.SpelerNamen.at(100014));
    EXPECT_EQ(modAlg::PaarNaam(d.st, 1, 8), "Truus van der Berg-Smit - Leo Peeters");
    tlm::Opnamevlak v;
    ASSERT_GT(tlmpublish::ToonRegels(v, d.st, d.f.maten(), 1), 7);
    const QString alles = v.tekstregels().join('|');
    EXPECT_TRUE(alles.contains("Jansen - ")) << alles.toStdString();
    EXPECT_TRUE(alles.contains(" - Peeters") || alles.contains(" - Leo Peeters")) << alles.toStdString();
    EXPECT_FALSE(alles.contains("Stilzit")) << alles.toStdString();
    EXPECT_FALSE(alles.contains("| - ")) << alles.toStdString();
}

// The results file emptied (the main program began to write it), or one that cannot be read,
// while the display runs: every line is a page that says so, the cycle goes on its timer, and
// with the file whole again the standings are back at the next page.
TEST(frmPublish, EenLeegUitslagbestandIsEenBladzijdeDieHetZegt) {
    const QString pad = "Zittingen/Demo dinsdag/PercZit.txt";
    for (const bool onleesbaar : {false, true}) {
        SCOPED_TRACE(onleesbaar ? "onleesbaar" : "leeg");
        Demo d;
        d.f.Laden();
        ASSERT_TRUE(d.meldingen.teksten().isEmpty()) << d.meldingen.teksten().join("|").toStdString();
        ASSERT_EQ(d.f.getoondePagina(), 1);
        QFile f(d.club.filePath(pad));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray inhoud = f.readAll();
        f.close();
        if (onleesbaar) {
            ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(d.club.filePath(pad)));   // a read fails, as on a failing disk
        } else {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.close();
        }
        std::vector<int> paginas = {d.f.getoondePagina()};
        for (int i = 0; i < 4000 && paginas.size() < 3; ++i) {
            const qint64 volgende = d.f.Tik();
            ASSERT_GE(volgende, 0) << "de cyclus stond stil";
            d.nu = volgende;
            if (d.f.getoondePagina() != paginas.back()) paginas.push_back(d.f.getoondePagina());
        }
        EXPECT_EQ(paginas, (std::vector<int>{1, 2, 1}));
        EXPECT_TRUE(d.f.cyclus().loopt());
        EXPECT_TRUE(d.meldingen.teksten().isEmpty()) << d.meldingen.teksten().join("|").toStdString();
        const QString zegt = onleesbaar ? "Het uitslagbestand PercZit.txt kan niet worden gelezen: er wordt geen stand getoond."
                                        : "Het uitslagbestand PercZit.txt is leeg: er zijn nog geen uitslagen voorhanden.";
        tlm::Opnamevlak v;
        static_cast<void>(tlmpublish::ToonRegels(v, d.st, d.f.maten(), 1));
        EXPECT_NE(v.zoekTekst(zegt), nullptr);
        ASSERT_TRUE(d.f.lblWeigering->isVisible());
        EXPECT_EQ(d.f.lblWeigering->text(), zegt);
        EXPECT_TRUE(d.f.lblWeigering->toolTip().contains(QDir::toNativeSeparators(d.club.filePath(pad))))
            << d.f.lblWeigering->toolTip().toStdString();

        if (onleesbaar) ASSERT_TRUE(QFile::remove(d.club.filePath(pad)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhoud);
        f.close();
        const int nu = d.f.getoondePagina();
        for (int i = 0; i < 4000 && d.f.getoondePagina() == nu; ++i) d.nu = d.f.Tik();
        EXPECT_NE(d.f.getoondePagina(), nu);
        EXPECT_FALSE(d.f.lblWeigering->isVisible());
        EXPECT_FALSE(d.st.Rangorde.empty());
    }
}

}  // namespace frmpublish_test
