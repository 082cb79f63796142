#include "frmPlinto.h"

#include "BordToets.h"
#include "PlintoVensters.h"
#include "SchemaVensters.h"
#include "frmSchemaWijz.h"
#include "TestStaat.h"
#include "diaFix.h"
#include "modPliData.h"
#include "frmMain.h"
#include "frmWatisPlinto.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <map>

namespace frmplinto_test {

using namespace seatora;

// The demo club on the session "Demo indeling" (lines A of 8 and B of 6 pairs), with the
// optimiser folder and the ranking competitions; the real console from the build.
struct FpDemo : DemoStaat {
    FpDemo() {
        const QString m = map.path();
        schrijf("Mappen.ini", {"TLMmap=" + m, "ZITmap=" + m + "/Zittingen", "SpeMap=" + m + "/TLMspelers",
                               "COMMAP=" + m + "/Comps", "ACTZit=Demo indeling", "ONElin=0", "INDIVI=0", "WijzOk=1",
                               "Compet=0", "SpInde=0", "RoDaFi=Rondedata.txt", "RoSpFi=RondeSpelers.txt",
                               "ZinfoF=Zitdata.txt", "ZspeFi=Spelers.txt", "WINMAP=" + m + "/Documenten",
                               "RANKMAP=" + m + "/Rankings", "PLINTOMAP=" + m + "/Plinto"});
    }
    void echteConsole() { st.BinMap = QFileInfo(QStringLiteral(PLINTOCONSOLE_PATH)).absolutePath(); }
    // Session 1 of round 2 of the competition "Demo_najaar" instead, as Talmoro hands it over.
    void rondeDemoNajaar() {
        const QString m = map.path();
        schrijf("Mappen.ini", {"TLMmap=" + m, "ZITmap=" + m + "/Zittingen", "SpeMap=" + m + "/TLMspelers",
                               "COMMAP=" + m + "/Comps", "ACTZit=Demo_najaar", "ONElin=0", "INDIVI=0", "WijzOk=1",
                               "Compet=1", "SpInde=0", "RoDaFi=Rondedata.txt", "RoSpFi=RondeSpelers.txt",
                               "ActCom=Demo_najaar", "ActCRo=2", "ActCZi=1", "ZinfoF=Zitdata.txt",
                               "ZspeFi=Spelers.txt", "WINMAP=" + m + "/Documenten", "RANKMAP=" + m + "/Rankings",
                               "PLINTOMAP=" + m + "/Plinto"});
    }
    QStringList lijn(QChar l) const {
        QStringList r;
        for (int i = 1; i <= st.BordTabel.N(); ++i)
            if (st.BordTabel(i, 1).startsWith(l)) r << st.BordTabel(i, 1) + ":" + st.BordTabel(i, 3) + "-" + st.BordTabel(i, 5);
        return r;
    }
};

void FpKies(frmPlinto& w, const QString& comp) {
    w.cmbRankComps->setCurrentIndex(w.cmbRankComps->findText(comp));
    w.cmbRankComps_Click();
}

TEST(frmPlinto, RankingcompetitieEindeTotEindeMetDeConsole) {
    FpDemo t;
    frmMain f(t.st);
    f.Form_Load();
    t.echteConsole();
    const QStringList voorA = t.lijn('A'), voorB = t.lijn('B');
    ASSERT_EQ(voorA.size(), 8);
    ASSERT_EQ(voorB.size(), 6);
    bool getoond = false;
    f.toonPlinto = [&](QDialog& d) {
        auto& w = static_cast<frmPlinto&>(d);
        getoond = true;
        EXPECT_EQ(w.cmbRankComps->count(), 3);  // "Demo ranking", "Dinsdag ranking", "Winter 2026"
        FpKies(w, "Dinsdag ranking");
        EXPECT_EQ(w.Label1->text(), "Deze Competitie heeft standaard 2 lijnen.");
        EXPECT_EQ(w.Label7->text(), "(Laatste was: 0)");
        EXPECT_EQ(w.lblSchNr[1]->text(), "N108_Howell_8_paren.txt");
        EXPECT_EQ(w.lblSchNr[2]->text(), "N106_Howell_6_paren.txt");
        EXPECT_TRUE(w.chkLijn[1]->isChecked());
        EXPECT_FALSE(w.chkLijn[3]->isVisibleTo(&w));
        // The last pair of the session is not in the group's pairs file: a new pair of line B.
        EXPECT_EQ(w.NieuweParenAlle, QStringList({"02#100027-100028_126"}));
        w.txtZitnr->setText("1");
        w.txtZitnr_Change();
        EXPECT_TRUE(w.txtZitnr_LostFocus());
        w.show();
        w.cmdStart->click();
        EXPECT_EQ(w.laatsteEinde, modPlintoIndelen::Einde::Klaar);
    };
    ASSERT_TRUE(cmdNaarPlinto_Click(f, t.st));
    ASSERT_TRUE(getoond);
    EXPECT_EQ(t.meldingen.teksten().last(), "Klaar met indelen.");
    EXPECT_EQ(BordAfwijkingen(t.st, *f.bord()), "");  // the board shows the lines read back
    for (const QString& n : {"R01A.pro", "R01B.pro"})
        EXPECT_TRUE(QFile::exists(t.pad("Plinto/Dinsdag_ranking/A/" + n))) << n.toStdString();
    EXPECT_TRUE(QDir(t.pad("Plinto/Dinsdag_ranking/A")).entryList({"*.vvv"}, QDir::Files).isEmpty());
    // The same pairs, seated anew.
    const QStringList naA = t.lijn('A');
    ASSERT_EQ(naA.size(), 8);
    QStringList a = voorA, b = naA;
    for (QString& s : a) s = s.section(':', 1);
    for (QString& s : b) s = s.section(':', 1);
    a.sort();
    b.sort();
    EXPECT_EQ(a, b);
    EXPECT_EQ(t.lijn('B').size(), 6);

    // A second session replays the first; "Reset Plinto" puts the board of before it back.
    const QStringList naEerste = t.lijn('A');
    f.toonPlinto = [&](QDialog& d) {
        auto& w = static_cast<frmPlinto&>(d);
        FpKies(w, "Dinsdag ranking");
        EXPECT_EQ(w.Label7->text(), "(Laatste was: 1)");
        w.txtZitnr->setText("2");
        w.txtZitnr_Change();
        w.cmdStart->click();
    };
    ASSERT_TRUE(cmdNaarPlinto_Click(f, t.st));
    const QString r02a = QString::fromLatin1(t.lees("Plinto/Dinsdag_ranking/A/R02A.pro"));
    EXPECT_TRUE(r02a.contains("R01B.pro")) << r02a.toStdString();
    EXPECT_EQ(BordAfwijkingen(t.st, *f.bord()), "");
    cmdPlintoReset_Click(f, t.st);
    EXPECT_EQ(t.lijn('A'), naEerste);
    EXPECT_TRUE(t.meldingen.teksten().last().contains("vóór de Plinto-indeling"));
    EXPECT_EQ(BordAfwijkingen(t.st, *f.bord()), "");
    // A drag keeps the board of before, and the transfer writes it.
    const QString a1 = t.lijn('A').value(0);
    const int n = t.st.BordTabel(1, 3).mid(3).toInt();
    f.LabelNaarBeschikbaar(n);
    f.LabelOpBord(n, modBord::SlotLinks(t.st, 3) + 2, modBord::SlotBoven(t.st, 1) + 1);
    EXPECT_EQ(t.lijn('A').value(0), a1);
    EXPECT_EQ(t.lijn('A'), naEerste);
    t.st.WijzigenToegestaan = 0;
    // The transfer writes the session; the schema window it opens is closed again.
    if (frmSchemaWijz* schemas = cmdSchemaWijz_Click(f, t.st)) {
        // "Klaar" ends the schema step: then the seating is written.
        schemas->beeindigProgramma = [] {};
        schemas->cmdEindeOpzetten_Click();
    }
    const QStringList spelers = tlm::LeesRegels(t.pad("Zittingen/Demo indeling/Spelers.txt")).value();
    QStringList verwacht;
    for (int r = 1; r <= t.st.BordTabel.N(); ++r) {
        if (!t.st.BordTabel(r, 1).startsWith('A')) continue;
        QStringList k;
        for (int c : {3, 5})
            k << QString::number(afmelding::HaalIdUitTekst(t.st.lblN[t.st.BordTabel(r, c).mid(3).toUInt()].tekst));
        verwacht << QStringLiteral("A%1 ").arg(t.st.BordTabel(r, 1).mid(1).toInt(), 2, 10, QChar('0')) + k.join(" - ");
    }
    for (const QString& regel : verwacht) EXPECT_TRUE(spelers.contains(regel)) << regel.toStdString();
}

// A pair on the board or in Spelers.txt as "k1-k2" with the lower key first, "0" when empty.
QString FpPaar(QString a, QString b) {
    if (a == "0" || a.isEmpty()) return QStringLiteral("0");
    if (b < a) std::swap(a, b);
    return a + '-' + b;
}

// The pairs the optimiser's export of a line seats, position by position, read from the export
// itself and the pairs file it was given (new pairs from the export's own "Invallers" lines,
// numbered on from 125), "0" for an empty position; joined by blanks.
std::string FpExportZetels(const DemoStaat& t, const QString& export_, const QString& parenBestand) {
    const QRegularExpression regeleinde("\r?\n");
    const QString tekst = QString::fromLatin1(t.lees(export_));
    QMap<int, QString> paren;
    for (const QString& regel : QString::fromLatin1(t.lees(parenBestand)).split(regeleinde)) {
        const QStringList v = regel.split('\t');
        if (v.size() >= 4 && !v[3].startsWith("000000-000000")) paren[v[0].toInt()] = v[3].left(13);
    }
    int invaller = 125;
    for (const QString& regel : tekst.split(regeleinde))
        if (regel.startsWith("Invallers ", Qt::CaseInsensitive)) paren[++invaller] = regel.mid(10, 13);
    const qsizetype begin = tekst.indexOf("Indeling ", 0, Qt::CaseInsensitive);
    if (begin < 0) return "geen indeling in " + export_.toStdString();
    QStringList zetels;
    for (const QString& n : tekst.mid(begin + 9, tekst.indexOf(';', begin) - begin - 9).split(' ', Qt::SkipEmptyParts)) {
        const QString p = paren.value(n.toInt(), "onbekend-" + n);
        zetels << (n == "0" ? QStringLiteral("0") : FpPaar(p.left(6), p.mid(7)));
    }
    return zetels.join(' ').toStdString();
}

// The board's lines: per line its pairs row by row, each row numbered as the row it is.
std::map<char, std::string> FpBordZetels(const DemoStaat& t) {
    const auto sleutel = [&](const QString& cel) {
        if (!cel.startsWith("lbl")) return cel;
        return QString::number(afmelding::HaalIdUitTekst(t.st.lblN[cel.mid(3).toUInt()].tekst));
    };
    std::map<QChar, QStringList> bord;
    for (int r = 1; r <= t.st.BordTabel.N(); ++r) {
        const QString c1 = t.st.BordTabel(r, 1);
        if (c1.isEmpty()) continue;
        EXPECT_EQ(c1.mid(1).toInt(), bord[c1[0]].size() + 1) << c1.toStdString();
        bord[c1[0]] << FpPaar(sleutel(t.st.BordTabel(r, 3)), sleutel(t.st.BordTabel(r, 5)));
    }
    std::map<char, std::string> uit;
    for (const auto& [l, z] : bord) uit[l.toLatin1()] = z.join(' ').toStdString();
    return uit;
}

// Presses "Annuleren" in the console's window once it works on the script named.
struct FpAnnuleerBij {
    explicit FpAnnuleerBij(const QString& script) {
        QObject::connect(&klok, &QTimer::timeout, [script] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->windowTitle() == "Plinto")
                    for (QLabel* l : w->findChildren<QLabel*>())
                        if (l->text().endsWith(script))
                            for (QPushButton* k : w->findChildren<QPushButton*>())
                                if (k->text() == "Annuleren") k->click();
        });
        klok.start(50);
    }
    QTimer klok;
};

// Two runs in one window, the first failing on line B (its movement file cut short): the
// second seats both lines from the board as the first left it, and the board and the session's
// Spelers.txt hold, seat for seat, what the optimiser exported.
TEST(frmPlinto, TweedeRunInHetzelfdeVenster) {
    FpDemo t;
    frmMain f(t.st);
    f.Form_Load();
    t.echteConsole();
    const QString schema = "Plinto/Schema/NBB/N106_Howell_6_paren.txt";
    const QByteArray heel = t.lees(schema);
    ASSERT_GT(heel.size(), 120);
    const auto schrijfSchema = [&](const QByteArray& inhoud) {
        QFile s(t.pad(schema));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
        s.write(inhoud);
    };
    schrijfSchema(heel.left(120));
    const QStringList voorA = t.lijn('A');
    bool getoond = false;
    f.toonPlinto = [&](QDialog& d) {
        auto& w = static_cast<frmPlinto&>(d);
        getoond = true;
        FpKies(w, "Dinsdag ranking");
        w.txtZitnr->setText("1");
        w.txtZitnr_Change();
        w.show();
        // The third pair of line A (100005-100006) stays at table 1 as pair A8.
        w.toonModaal = [&](QDialog& d) {
            auto* fix = qobject_cast<diaFix*>(&d);
            ASSERT_NE(fix, nullptr);
            fix->cmbSpelers->setCurrentIndex(3);
            // The pair is shown by its names; its member keys go with the choice, unseen.
            ASSERT_TRUE(fix->cmbSpelers->currentData().toString().endsWith("100005100006"));
            EXPECT_TRUE(fix->cmbSpelers->currentText().startsWith("A3 ")) << fix->cmbSpelers->currentText().toStdString();
            EXPECT_FALSE(fix->cmbSpelers->currentText().contains("100005")) << fix->cmbSpelers->currentText().toStdString();
            EXPECT_FALSE(fix->cmbSpelers->currentText().endsWith(' '));
            fix->cmbVastPaar->setCurrentIndex(fix->cmbVastPaar->findText("A8"));
            fix->cmdOk->click();
            fix->cmdKlaar->click();
        };
        w.cmdF[1]->click();
        ASSERT_EQ(w.cmbF[1]->count(), 1);
        EXPECT_TRUE(w.cmbF[1]->itemText(0).startsWith("A3   >>  A8")) << w.cmbF[1]->itemText(0).toStdString();
        w.cmdStart->click();
        EXPECT_EQ(w.laatsteEinde, modPlintoIndelen::Einde::Fout);
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(w.Label7->text(), "(Laatste was: 0; zitting 1 is onvolledig)");
        EXPECT_NE(t.lijn('A'), voorA);  // line A was seated
        // The fixed pair's entry names the pair where it stands now.
        QString label;
        for (const QString& r : t.lijn('A'))
            if (r.contains("-")) {
                const QStringList c = r.section(':', 1).split('-');
                const auto id = [&](const QString& cel) { return afmelding::HaalIdUitTekst(t.st.lblN[cel.mid(3).toUInt()].tekst); };
                if (id(c[0]) == 100005 || id(c[1]) == 100005) label = r.section(':', 0, 0);
            }
        ASSERT_EQ(w.cmbF[1]->count(), 1);
        EXPECT_TRUE(w.cmbF[1]->itemText(0).startsWith(label.leftJustified(3) + "  >>  A8")) << w.cmbF[1]->itemText(0).toStdString();
        schrijfSchema(heel);
        ASSERT_TRUE(w.cmdStart->isEnabled());
        w.cmdStart->click();
        EXPECT_EQ(w.laatsteEinde, modPlintoIndelen::Einde::Klaar) << t.meldingen.teksten().join("|").toStdString();
    };
    ASSERT_TRUE(cmdNaarPlinto_Click(f, t.st));
    ASSERT_TRUE(getoond);
    EXPECT_EQ(t.meldingen.teksten().last(), "Klaar met indelen.");
    EXPECT_EQ(BordAfwijkingen(t.st, *f.bord()), "");

    std::map<char, std::string> verwacht;
    for (const QChar l : {QChar('A'), QChar('B')})
        verwacht[l.toLatin1()] = FpExportZetels(t, "Plinto/Dinsdag_ranking/A/R01" + QString(l) + ".pro", "Plinto/Dinsdag_ranking/ParenA.txt");
    EXPECT_EQ(FpBordZetels(t), verwacht);
    EXPECT_EQ(QString::fromStdString(verwacht['A']).split(' ').value(7), "100005-100006");  // the fixed pair

    // "Volgende stap": Spelers.txt seats them so too.
    t.st.WijzigenToegestaan = 0;
    if (frmSchemaWijz* schemas = cmdSchemaWijz_Click(f, t.st)) {
        // "Klaar" ends the schema step: then the seating is written.
        schemas->beeindigProgramma = [] {};
        schemas->cmdEindeOpzetten_Click();
    }
    std::map<QChar, QStringList> spelers;
    const QStringList spelersTxt = tlm::LeesRegels(t.pad("Zittingen/Demo indeling/Spelers.txt")).value();
    for (const QString& regel : spelersTxt) {
        const QRegularExpressionMatch m = QRegularExpression("^([A-J])(\\d\\d) (\\d+) - (\\d+)$").match(regel);
        if (!m.hasMatch()) continue;
        EXPECT_EQ(m.captured(2).toInt(), spelers[m.captured(1)[0]].size() + 1) << regel.toStdString();
        spelers[m.captured(1)[0]] << FpPaar(m.captured(3), m.captured(4));
    }
    ASSERT_EQ(spelers.size(), 2u) << spelersTxt.join("|").toStdString();
    EXPECT_EQ(spelers['A'].join(' ').toStdString(), verwacht['A']);
    EXPECT_EQ(spelers['B'].join(' ').toStdString(), verwacht['B']);
}

TEST(frmPlinto, OpeningscontrolesEnRankingkeuze) {
    FpDemo t;
    frmMain f(t.st);
    f.Form_Load();
    {  // "Winter 2026" has no member group: its pairs file cannot be made.
        frmPlinto w(t.st);
        t.st.StandaardRankComp = "Winter 2026";
        t.schrijf("Plinto/TLMpli.ini", {"SAMP=200", "DEFPRC=Winter 2026"});
        w.Form_Load();
        EXPECT_EQ(w.cmbRankComps->currentText(), "Winter 2026");
        EXPECT_TRUE(t.meldingen.teksten().value(0).startsWith("Er zijn nog geen samengestelde paren voor de groep/subgroep:")) << t.meldingen.teksten().join("|").toStdString();
        EXPECT_FALSE(w.cmdStart->isEnabled());
    }
    {  // More session lines than the standard.
        t.schrijf("Rankings/Dinsdag ranking/Ranking.ini", {"\"COMPL=1\"", "\"LEDENBN=Gr03-\""});
        frmPlinto w(t.st);
        w.Form_Load();
        FpKies(w, "Dinsdag ranking");
        EXPECT_EQ(w.Label8->text(), "Het aantal Zittinglijnen (2) is groter dan het aantal standaard-Competitielijnen )1).\r\n\r\nDat is niet toegestaan!");
        EXPECT_FALSE(w.Frame3->isVisibleTo(&w));
        EXPECT_FALSE(w.cmdStart->isVisibleTo(&w));
    }
    {  // Four standard lines: C and D are dummy lines in a new session, none in an old one.
        t.schrijf("Rankings/Dinsdag ranking/Ranking.ini", {"\"COMPL=4\"", "\"LEDENBN=Gr03-\""});
        for (const char* n : {"R01A.pro", "R01B.pro", "R01C.pro", "R01D.pro"}) t.schrijf(QString("Plinto/Dinsdag_ranking/A/") + n, {"x"});
        frmPlinto w(t.st);
        w.Form_Load();
        FpKies(w, "Dinsdag ranking");
        EXPECT_EQ(w.Label7->text(), "(Laatste was: 1)");
        EXPECT_FALSE(w.chkLijn[3]->isEnabled());
        EXPECT_EQ(w.DummyLijn[3], 0);
        w.txtZitnr->setText("2");
        w.txtZitnr_Change();
        EXPECT_EQ(w.DummyLijn[3], 1);
        EXPECT_EQ(w.DummyLijn[4], 1);
        EXPECT_EQ(w.DummyLijn[1], 0);
        EXPECT_TRUE(w.lblDL[4]->isVisibleTo(&w));
        w.chkLijn[2]->click();  // unticked: a dummy line too
        EXPECT_EQ(w.DummyLijn[2], 1);
        w.chkLijn[1]->click();
        EXPECT_FALSE(w.cmdStart->isEnabled());
        w.txtZitnr->setText("3");
        w.txtZitnr_Change();
        t.meldingen.getoond.clear();
        EXPECT_FALSE(w.txtZitnr_LostFocus());
        EXPECT_EQ(t.meldingen.teksten(), QStringList({"Het Ranking-zittingnr mag niet groter zijn dan 2, wel kleiner."}));
        // "Verwijder de data van  de  laatste zitting ...": session 1 goes, the label says 0.
        w.cmdVerwZitPliData->click();
        EXPECT_EQ(w.Label7->text(), "(Laatste was: 0)");
        EXPECT_EQ(t.meldingen.teksten().last(), "Verwijderd: plintodata van Zitting 1!");
        // Synchronising a session above the last one is refused.
        w.txtZitnr->setText("1");
        w.cmdSync_Click();
        EXPECT_TRUE(t.meldingen.teksten().last().startsWith("Het zittingnummer is te hoog!"));
        EXPECT_EQ(t.st.SyncModus, 0);
    }
}

// The questions before the optimiser's data is removed have "Annuleren" as their default:
// Enter keeps a script left behind, the last session's exports and the ranking competition's
// data.
TEST(frmPlinto, EnterBijVerwijderenHoudtDePlintodata) {
    FpDemo t;
    frmMain f(t.st);
    f.Form_Load();
    t.schrijf("Plinto/Dinsdag_ranking/A/R01A.pro", {"x"});
    t.schrijf("Plinto/Dinsdag_ranking/A/R02A.vvv", {"x"});
    t.st.StandaardRankComp = "Dinsdag ranking";
    t.schrijf("Plinto/TLMpli.ini", {"SAMP=200", "DEFPRC=Dinsdag ranking"});
    t.meldingen.alsEnter = true;
    frmPlinto w(t.st);
    w.Form_Load();
    EXPECT_EQ(w.VvvBestandenGevonden, 1);
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Dinsdag_ranking/A/R02A.vvv")));
    w.cmdVerwZitPliData_Click();
    w.cmdVerwijder_Click();
    EXPECT_EQ(QDir(t.pad("Plinto/Dinsdag_ranking/A")).entryList(QDir::Files), (QStringList{"R01A.pro", "R02A.vvv"}));
    ASSERT_GE(t.meldingen.getoond.size(), 3u);
    for (size_t i = t.meldingen.getoond.size() - 3; i < t.meldingen.getoond.size(); ++i)
        EXPECT_EQ(t.meldingen.getoond[i].knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren)
            << t.meldingen.getoond[i].tekst.toStdString();
}

TEST(frmPlinto, LeftoverScriptEnGespeeldeZitting) {
    FpDemo t;
    frmMain f(t.st);
    f.Form_Load();
    t.schrijf("Plinto/Dinsdag_ranking/A/R03A.vvv", {"x"});
    t.st.StandaardRankComp = "Dinsdag ranking";
    t.schrijf("Plinto/TLMpli.ini", {"SAMP=200", "DEFPRC=Dinsdag ranking"});
    {
        // The script left is named; kept (Annuleren), it locks the window.
        t.meldingen.antwoorden.push_back(tlm::Antwoord::Annuleren);
        frmPlinto w(t.st);
        w.Form_Load();
        EXPECT_EQ(w.VvvBestandenGevonden, 1);
        EXPECT_TRUE(t.meldingen.teksten().last().startsWith("In de map " + QDir::toNativeSeparators("Plinto/Dinsdag_ranking/A") + " bevinden zich"));
        EXPECT_FALSE(w.Frame3->isEnabled());
        EXPECT_FALSE(w.cmdStart->isEnabled());
    }
    {
        // Removed on OK: the window opens as it would without it.
        frmPlinto w(t.st);
        w.Form_Load();
        EXPECT_EQ(w.VvvBestandenGevonden, 0);
        EXPECT_TRUE(t.meldingen.teksten().last().startsWith("In de map " + QDir::toNativeSeparators("Plinto/Dinsdag_ranking/A") + " bevinden zich"));
        EXPECT_FALSE(QFile::exists(t.pad("Plinto/Dinsdag_ranking/A/R03A.vvv")));
        EXPECT_TRUE(w.Frame3->isEnabled());
        EXPECT_TRUE(w.cmdStart->isEnabled());
    }
    t.st.CtrBestandBestaat = 1;  // played: synchronise only
    frmPlinto w(t.st);
    w.Form_Load();
    EXPECT_TRUE(w.Frame3->isEnabled());
    EXPECT_TRUE(w.FrameBWS->isVisibleTo(&w));
    EXPECT_FALSE(w.cmdStart->isVisibleTo(&w));
    EXPECT_FALSE(w.chkLijn[1]->isEnabled());
    EXPECT_TRUE(w.chkLijn[1]->isChecked());
}

namespace {
// The demo competition's round 1, session 1, with the round's pairs on the board as they stand
// in its RondeSpelers.txt: line A of 8, B of 6.
void ZetDemoRondeOpHetBord(FpDemo& t) {
    t.st.IsCompetitie = 1;
    t.st.ActueleCompetitie = "Demo competitie";
    t.st.ActueleRonde = 1;
    t.st.ActueleRondeZitting = 1;
    t.st.CompetitiesMap = t.pad("Comps");
    const auto spelers = tlm::LeesRegels(t.pad("Comps/Demo competitie/Ronde-1/RondeSpelers.txt")).value();
    for (int r = 1, i = 0; r <= t.st.BordTabel.N() && i < spelers.size(); ++r) {
        if (t.st.BordTabel(r, 1).isEmpty()) continue;
        const QStringList p = spelers[i++].mid(4).split(" - ");
        for (int k : {3, 5}) {
            const int n = t.st.BordTabel(r, k).mid(3).toInt();
            t.st.lblN[static_cast<size_t>(n)].tekst = "Speler #1#Gr01- #2#" + p.value(k == 3 ? 0 : 1).trimmed() + " #3#" + QString::number(n);
        }
    }
}
}  // namespace

TEST(frmPlinto, CompetitierondeMetRusttafels) {
    FpDemo t;
    frmMain f(t.st);
    f.Form_Load();
    t.echteConsole();
    ZetDemoRondeOpHetBord(t);
    frmPlinto w(t.st);
    w.Form_Load();
    EXPECT_FALSE(w.Frame2->isVisibleTo(&w));
    EXPECT_EQ(w.Label12->text(), "Competitie: Demo competitie");
    EXPECT_EQ(w.Label14->text(), "Actuele zitting = 1");
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Demo_competitie_Ronde1/ParenA.txt")));
    EXPECT_FALSE(w.chkCT[1]->isVisibleTo(&w));
    w.show();
    w.cmdStart->click();
    EXPECT_EQ(w.laatsteEinde, modPlintoIndelen::Einde::Klaar) << t.meldingen.teksten().join("|").toStdString();
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Demo_competitie_Ronde1/A/C01A.pro")));
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Demo_competitie_Ronde1/B/C01B.pro")));
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Demo_competitie_Ronde1/ParenA_upd.txt")));
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Demo_competitie_Ronde1/Rustta-A.txt")));
    EXPECT_FALSE(QFile::exists(t.pad("Plinto/plinto.log")));

    // Session 2 continues each line's chain, the rest tables carried.
    t.st.ActueleRondeZitting = 2;
    frmPlinto w2(t.st);
    w2.Form_Load();
    w2.show();
    w2.cmdStart->click();
    EXPECT_EQ(w2.laatsteEinde, modPlintoIndelen::Einde::Klaar) << t.meldingen.teksten().join("|").toStdString();
    const QString c02b = QString::fromLatin1(t.lees("Plinto/Demo_competitie_Ronde1/B/C02B.pro"));
    EXPECT_TRUE(c02b.contains("C01B.pro")) << c02b.toStdString();
    const auto rustta = tlm::LeesRegels(t.pad("Plinto/Demo_competitie_Ronde1/Rustta-A.txt"));
    ASSERT_TRUE(rustta);
    EXPECT_GE(rustta->size(), 2);
}

// The rest tables of a competition line come from the console's log of that line's run: a log
// that an earlier run left (cancelled, failed on a line, killed) is not read as this run's.
// The round's session 1 is seated twice on the same club, once with such a log left and once
// without: the rest tables written are the same.
TEST(frmPlinto, RusttafelsNietUitHetLogVanEenEerdereRun) {
    std::map<bool, QByteArray> rustta;
    for (const bool achtergelaten : {false, true}) {
        SCOPED_TRACE(achtergelaten ? "a log left" : "no log");
        FpDemo t;
        frmMain f(t.st);
        f.Form_Load();
        t.echteConsole();
        ZetDemoRondeOpHetBord(t);
        if (achtergelaten)
            t.schrijf("Plinto/plinto.log", {" LOG ON", "LIJN: Demo_competitie_Ronde1/A", "SESSION 1", "Een rusttafel hebben:", "p1", "p2",
                                            "p3", "SESSION 2", "Een rusttafel hebben:", "p4"});
        frmPlinto w(t.st);
        w.Form_Load();
        w.show();
        w.cmdStart->click();
        EXPECT_EQ(w.laatsteEinde, modPlintoIndelen::Einde::Klaar) << t.meldingen.teksten().join("|").toStdString();
        for (const char* l : {"A", "B"}) rustta[achtergelaten] += t.lees(QString("Plinto/Demo_competitie_Ronde1/Rustta-%1.txt").arg(l));
        EXPECT_FALSE(QFile::exists(t.pad("Plinto/plinto.log")));
    }
    ASSERT_FALSE(rustta[false].isEmpty());
    EXPECT_EQ(rustta[true], rustta[false]);
}

TEST(frmPlinto, VastePaarDialoogEnUitleg) {
    FpDemo t;
    frmMain f(t.st);
    f.Form_Load();
    t.st.StandaardRankComp = "Dinsdag ranking";
    frmPlinto w(t.st);
    w.Form_Load();
    FpKies(w, "Dinsdag ranking");
    // Howell movements keep their last pair at table 1.
    EXPECT_EQ(t.st.LijnSchemaLijst, "#A8##B6#");
    EXPECT_TRUE(w.cmdF[1]->isEnabled());
    t.st.LijnSchemaLijst = "#A8#";
    FpKies(w, "Dinsdag ranking");
    EXPECT_FALSE(w.cmdF[2]->isEnabled());
    w.toonModaal = [&](QDialog& d) {
        auto* fix = qobject_cast<diaFix*>(&d);
        ASSERT_NE(fix, nullptr);
        fix->show();
        EXPECT_EQ(fix->cmbVastPaar->count(), 2);
        fix->cmbSpelers->setCurrentIndex(3);
        fix->cmbVastPaar->setCurrentIndex(1);
        fix->cmdOk->click();
        ASSERT_EQ(fix->List1->count(), 1);
        EXPECT_EQ(fix->List1->item(0)->text(), "A3   >>  A8" + QString(20, ' ') + "0003");
        fix->cmbSpelers->setCurrentIndex(3);
        EXPECT_FALSE(fix->cmbSpelers_Click());
        fix->cmdKlaar->click();  // refused: the pair was chosen already
        EXPECT_EQ(fix->result(), 0);
        fix->cmbSpelers->setCurrentIndex(2);
        EXPECT_TRUE(fix->cmbSpelers_Click());
        fix->cmdKlaar->click();
    };
    w.cmdF[1]->click();
    ASSERT_EQ(w.cmbF[1]->count(), 1);
    EXPECT_TRUE(w.cmbF[1]->itemText(0).endsWith("0003"));
    w.chkLijn[1]->click();  // unticked: its fixed pairs are dropped
    EXPECT_EQ(w.cmbF[1]->count(), 0);

    frmWatisPlinto u(t.st);
    EXPECT_TRUE(u.Text1->toPlainText().startsWith("\t\t\tWat is 'Plinto'?"));
    EXPECT_TRUE(u.Text1->isReadOnly());
    EXPECT_FALSE(u.cmdInternet->isVisibleTo(&u));  // no address in the settings
}

TEST(frmPlinto, CompetitierondeOpDeDemoclub) {
    // As "make run P=Seatora COMP=Demo_najaar RONDE=2 ZITTING=1" starts it: a session of a
    // competition round, not played yet, optimised with the real console; once as the demo
    // has it and once with an empty place in the round's line B.
    for (const bool legePlaats : {false, true}) {
        SCOPED_TRACE(legePlaats ? "B08 0 - 0" : "zoals de demo");
        FpDemo t;
        t.rondeDemoNajaar();
        if (legePlaats) {
            QStringList ronde = tlm::LeesRegels(t.pad("Comps/Demo_najaar/Ronde-2/RondeSpelers.txt")).value();
            ronde.replaceInStrings(QRegularExpression("^B08 .*"), "B08 0 - 0");
            t.schrijf("Comps/Demo_najaar/Ronde-2/RondeSpelers.txt", ronde);
        }
        frmMain f(t.st);
        f.Form_Load();
        t.echteConsole();
        ASSERT_EQ(t.lijn('A').size(), 8) << t.meldingen.teksten().join("|").toStdString();
        ASSERT_EQ(t.lijn('B').size(), 8);
        bool getoond = false;
        f.toonPlinto = [&](QDialog& d) {
            auto& w = static_cast<frmPlinto&>(d);
            getoond = true;
            EXPECT_FALSE(w.Frame2->isVisibleTo(&w));  // no ranking competition to choose
            EXPECT_EQ(w.Label12->text(), "Competitie: Demo_najaar");
            EXPECT_EQ(w.Label14->text(), "Actuele zitting = 1");
            EXPECT_EQ(w.lblSchNr[1]->text(), "N108_Howell_8_paren.txt");
            EXPECT_EQ(w.lblSchNr[2]->text(), "N108_Howell_8_paren.txt");
            w.show();
            w.cmdStart->click();
            EXPECT_EQ(w.laatsteEinde, modPlintoIndelen::Einde::Klaar) << t.meldingen.teksten().join("|").toStdString();
        };
        ASSERT_TRUE(cmdNaarPlinto_Click(f, t.st));
        ASSERT_TRUE(getoond);
        EXPECT_FALSE(t.meldingen.teksten().contains("Fout bij het maken van de Parenfile!"));
        for (const char* n : {"Plinto/Demo_najaar_Ronde2/A/C01A.pro", "Plinto/Demo_najaar_Ronde2/B/C01B.pro",
                              "Plinto/Demo_najaar_Ronde2/ParenA_upd.txt", "Plinto/Demo_najaar_Ronde2/Rustta-A.txt"})
            EXPECT_TRUE(QFile::exists(t.pad(QString::fromLatin1(n)))) << n;
        EXPECT_EQ(t.lijn('A').size(), 8);
        const auto parenB = tlm::LeesRegels(t.pad("Plinto/Demo_najaar_Ronde2/ParenB.txt"));
        ASSERT_TRUE(parenB);
        EXPECT_EQ(parenB->filter("000000-000000").size(), legePlaats ? 43 : 42);
    }
}

// After an optimiser run the close question says that Plinto seated the board and has kept
// that seating in its own files already (ParenA_upd.txt and the rest tables count the
// evening), not that the players were placed by hand; it names the button the board shows
// to hand the seating to the session. A player moved afterwards is named as moved by hand.
TEST(frmPlinto, SluitvraagNaEenPlintorun) {
    FpDemo t;
    t.rondeDemoNajaar();
    frmMain f(t.st);
    f.show();
    f.Form_Load();
    t.echteConsole();
    ASSERT_EQ(t.lijn('A').size(), 8) << t.meldingen.teksten().join("|").toStdString();
    f.toonPlinto = [&](QDialog& d) {
        auto& w = static_cast<frmPlinto&>(d);
        w.show();
        w.cmdStart->click();
        EXPECT_EQ(w.laatsteEinde, modPlintoIndelen::Einde::Klaar) << t.meldingen.teksten().join("|").toStdString();
    };
    ASSERT_TRUE(cmdNaarPlinto_Click(f, t.st));
    ASSERT_TRUE(QFile::exists(t.pad("Plinto/Demo_najaar_Ronde2/ParenA_upd.txt")));
    const auto spelers = tlm::LeesBestand(t.pad("Zittingen/Demo_najaar/Spelers.txt"));
    // The caption of a shown, enabled button of the window.
    const auto getoond = [&f](const QString& tekst) {
        for (const QPushButton* k : f.findChildren<QPushButton*>())
            if (k->text() == tekst && k->isVisible() && k->isEnabled()) return true;
        return false;
    };
    const auto vraag = [&]() -> QString {
        t.meldingen.getoond.clear();
        t.meldingen.alsEnter = true;  // "Nee": the window stays
        EXPECT_FALSE(f.close());
        t.meldingen.alsEnter = false;
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(t.meldingen.getoond.size(), 1u);
        return t.meldingen.getoond.empty() ? QString() : t.meldingen.getoond[0].tekst;
    };
    const QString na = vraag();
    EXPECT_TRUE(na.startsWith("De indeling op het bord komt van Plinto; deze indeling is nog niet bewaard, niet in de "
                              "zitting en niet als concept.\r\n\r\nPlinto heeft zijn indeling wel al vastgelegd in zijn "
                              "eigen bestanden ("))
        << na.toStdString();
    for (const char* bestand : {"ParenA_upd.txt", "ParenB_upd.txt", "Rustta-A.txt"})
        EXPECT_TRUE(na.contains(QString::fromLatin1(bestand))) << bestand << " " << na.toStdString();
    EXPECT_TRUE(na.contains("): daarin telt deze avond al mee, en dat blijft zo als u het venster sluit.")) << na.toStdString();
    EXPECT_FALSE(na.contains("met de hand")) << na.toStdString();
    // The buttons it names, as the board shows them.
    const QRegularExpression knoppen("kunt u het bewaren met '([^']+)' of met \"([^\"]+)\"\\.");
    const auto m = knoppen.match(na);
    ASSERT_TRUE(m.hasMatch()) << na.toStdString();
    EXPECT_EQ(m.captured(1), "Bewaar concept");
    EXPECT_EQ(m.captured(2), "Volgende stap: Naar Schema's  >>");
    EXPECT_TRUE(getoond(m.captured(1)));
    EXPECT_TRUE(getoond(m.captured(2)));
    EXPECT_FALSE(getoond("Indeling Akkoord"));
    EXPECT_EQ(tlm::LeesBestand(t.pad("Zittingen/Demo_najaar/Spelers.txt")), spelers);

    // One player of line A taken off and put back in another row by hand.
    const int n = t.st.BordTabel(1, 3).mid(3).toInt();
    f.LabelNaarBeschikbaar(n);
    f.LabelOpBord(n, modBord::SlotLinks(t.st, 3) + 2, modBord::SlotBoven(t.st, 3) + 1);
    const QString daarna = vraag();
    EXPECT_TRUE(daarna.startsWith("De indeling op het bord komt van Plinto; daarna hebt u er ")) << daarna.toStdString();
    EXPECT_TRUE(daarna.contains(" met de hand verplaatst; deze indeling is nog niet bewaard")) << daarna.toStdString();
    EXPECT_TRUE(daarna.contains("ParenA_upd.txt")) << daarna.toStdString();

    // Saved as a concept: nothing of the board is lost, no question.
    f.findChild<QPushButton*>("cmdBewaren")->click();
    t.meldingen.getoond.clear();
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(t.meldingen.getoond.empty()) << t.meldingen.teksten().join("|").toStdString();
}

// "Reset Plinto" puts the board of before the run back, but the optimiser's files keep the
// run's seating (ParenA_upd.txt and the rest tables count the evening by it). The reset says
// so, and so does the close question, also when the board holds nothing unsaved: "Nee", the
// default, keeps the window open; nothing is written by the question. A new run writes the
// round's files again: then the board seated and kept as a concept closes without a question.
TEST(frmPlinto, NaResetPlintoZegtDeSluitvraagDatPlintosBestandenDeAvondTellen) {
    FpDemo t;
    t.rondeDemoNajaar();
    frmMain f(t.st);
    f.show();
    f.Form_Load();
    t.echteConsole();
    ASSERT_EQ(t.lijn('A').size(), 8) << t.meldingen.teksten().join("|").toStdString();
    const QStringList voorA = t.lijn('A');
    // The board as read is kept: closing now asks nothing.
    f.findChild<QPushButton*>("cmdBewaren")->click();
    f.toonPlinto = [&](QDialog& d) {
        auto& w = static_cast<frmPlinto&>(d);
        w.show();
        w.cmdStart->click();
        EXPECT_EQ(w.laatsteEinde, modPlintoIndelen::Einde::Klaar) << t.meldingen.teksten().join("|").toStdString();
    };
    ASSERT_TRUE(cmdNaarPlinto_Click(f, t.st));
    const QString upd = "Plinto/Demo_najaar_Ronde2/ParenA_upd.txt";
    ASSERT_TRUE(QFile::exists(t.pad(upd)));
    ASSERT_NE(t.lijn('A'), voorA);
    const QByteArray updNaRun = t.lees(upd);
    const auto spelers = tlm::LeesBestand(t.pad("Zittingen/Demo_najaar/Spelers.txt"));

    t.meldingen.getoond.clear();
    cmdPlintoReset_Click(f, t.st);
    EXPECT_EQ(t.lijn('A'), voorA);
    ASSERT_EQ(t.meldingen.getoond.size(), 1u);
    const QString melding = t.meldingen.getoond[0].tekst;
    EXPECT_TRUE(melding.startsWith("\r\nDe paarindeling is weer hersteld naar de situatie van vóór de Plinto-indeling.\r\n\r\n"
                                   "Met 'Reset Plinto' staat de indeling van vóór Plinto weer op het bord, maar Plinto "
                                   "heeft zijn indeling al vastgelegd in zijn eigen bestanden (ParenA_upd.txt, "))
        << melding.toStdString();
    for (const char* bestand : {"ParenB_upd.txt", "Rustta-A.txt"})
        EXPECT_TRUE(melding.contains(QString::fromLatin1(bestand))) << bestand << " " << melding.toStdString();
    EXPECT_TRUE(melding.contains("): daarin telt deze avond mee met de indeling die van het bord is gehaald, ook als u "
                                 "het venster sluit.\r\nZet dat recht met de knop 'Plinto': deel deze zitting daar "
                                 "opnieuw in, of synchroniseer zodra de indeling van deze avond vaststaat.\r\n"))
        << melding.toStdString();
    // The reset writes nothing of the optimiser's.
    EXPECT_EQ(t.lees(upd), updNaRun);

    // The board is as kept: the close question is the optimiser's files only.
    t.meldingen.getoond.clear();
    t.meldingen.alsEnter = true;  // "Nee", the default
    EXPECT_FALSE(f.close());
    t.meldingen.alsEnter = false;
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(t.meldingen.getoond.size(), 1u);
    const auto& vraag = t.meldingen.getoond[0];
    EXPECT_EQ(vraag.knoppen, tlm::Knoppen::JaNeeStandaardNee);
    EXPECT_TRUE(vraag.tekst.startsWith("Met 'Reset Plinto' staat de indeling van vóór Plinto weer op het bord")) << vraag.tekst.toStdString();
    EXPECT_TRUE(vraag.tekst.endsWith("vaststaat.\r\n\r\nWilt u het venster toch sluiten?")) << vraag.tekst.toStdString();
    EXPECT_FALSE(vraag.tekst.contains("met de hand")) << vraag.tekst.toStdString();
    EXPECT_EQ(t.lees(upd), updNaRun);
    EXPECT_EQ(tlm::LeesBestand(t.pad("Zittingen/Demo_najaar/Spelers.txt")), spelers);

    // A player moved by hand after the reset: one question, naming both.
    const int n = t.st.BordTabel(1, 3).mid(3).toInt();
    f.LabelNaarBeschikbaar(n);
    f.LabelOpBord(n, modBord::SlotLinks(t.st, 3) + 2, modBord::SlotBoven(t.st, 3) + 1);
    t.meldingen.getoond.clear();
    t.meldingen.alsEnter = true;
    EXPECT_FALSE(f.close());
    t.meldingen.alsEnter = false;
    ASSERT_EQ(t.meldingen.getoond.size(), 1u);
    const QString beide = t.meldingen.getoond[0].tekst;
    EXPECT_TRUE(beide.startsWith("Met 'Reset Plinto' staat de indeling")) << beide.toStdString();
    EXPECT_TRUE(beide.contains("vaststaat.\r\n\r\nDe indeling op het bord is gewijzigd; deze indeling is nog niet "
                               "bewaard, niet in de zitting en niet als concept.\r\n\r\nAls u het venster nu sluit, gaat "
                               "dat verloren"))
        << beide.toStdString();

    // The optimiser seats the evening again: its round's files hold that run now.
    ASSERT_TRUE(cmdNaarPlinto_Click(f, t.st));
    EXPECT_TRUE(t.st.PlintoNaReset.isEmpty());
    f.findChild<QPushButton*>("cmdBewaren")->click();
    t.meldingen.getoond.clear();
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(t.meldingen.getoond.empty()) << t.meldingen.teksten().join("|").toStdString();
}

TEST(frmPlinto, WatisPlintoMetMakerEnSite) {
    // The maker and his page come from the settings; only a web address offers the button.
    struct Geval {
        const char* site;
        bool knop;
    };
    const Geval gevallen[] = {{"https://example.org/indelen", true}, {"http://example.org", true},
                              {"", false}, {"file:///bin/sh", false}, {"/usr/bin/xterm", false},
                              {"https://", false}};
    for (const Geval& g : gevallen) {
        TestStaat t;
        t.st.PlintoMaker = "J. de Vries";
        t.st.PlintoSite = QString::fromLatin1(g.site);
        frmWatisPlinto u(t.st);
        const QString tekst = u.Text1->toPlainText();
        EXPECT_TRUE(tekst.contains("Plinto is gemaakt door J. de Vries;")) << g.site;
        EXPECT_EQ(tekst.contains(QStringLiteral("Zie daarvoor de pagina ") + g.site), g.knop) << g.site;
        EXPECT_EQ(u.cmdInternet->isVisibleTo(&u), g.knop) << g.site;
        if (!g.knop) continue;
        EXPECT_EQ(u.cmdInternet->text(), "Zie Internetsite ");
        u.show();
        u.cmdInternet->click();
        EXPECT_EQ(t.meldingen.geopend, QStringList{QString::fromLatin1(g.site)});
        EXPECT_TRUE(u.isVisible());  // the page opens beside the explanation
        u.cmdEinde->click();
        EXPECT_FALSE(u.isVisible());
    }
}

TEST(frmPlinto, BwsSchemaserie) {
    FpDemo t;
    frmMain f(t.st);
    f.Form_Load();
    // A session built from a terminal database: three ordinary lines and a combination line.
    t.st.ActueleZitting = "BWS dinsdag";
    t.st.LijnTabel.maak(4, 15);
    const int lijnen[4][3] = {{12, 6, 0}, {8, 7, 0}, {10, 5, 0}, {6, 6, 1}};  // pairs, rounds, combination
    for (int i = 1; i <= 4; ++i) {
        t.st.LijnTabel(i, 3) = QString::number(lijnen[i - 1][0]);
        t.st.LijnTabel(i, 14) = QString::number(lijnen[i - 1][1]);
        t.st.LijnTabel(i, 7) = QString::number(lijnen[i - 1][2]);
    }
    t.st.SchemaLijst = QStringList(400);
    t.st.SchemaLijst[301] = "00000301P12R06T06G06##Multiplex_93_12p";
    t.st.SchemaLijst[302] = "00000302P12R06T06G06##Multiplex_88_12p";
    t.st.SchemaLijst[303] = "00000303P08R07T04G07##Multiplex_93_8p";
    t.st.SchemaLijst[304] = "00000304P10R05T05G05##Multiplex_93_10p_a";
    t.st.SchemaLijst[305] = "00000305P10R05T05G05##Multiplex_93_10p_b";
    t.schrijf("Plinto/Schema/NBB/N301_Multiplex_93_12p.txt", {"x"});
    t.schrijf("Plinto/Schema/NBB/N303_Multiplex_93_8p.txt", {"x"});
    t.schrijf("Plinto/Schema/NBB/N302_Multiplex_88_12p.txt", {"x"});

    frmPlinto w(t.st);
    w.cmbSchGr->addItems({"Multiplex_93", "Multiplex_88", "MultiTeam"});
    w.cmbSchGr->setCurrentIndex(0);
    // Each ordinary line its own number; the line with two candidates gets none, and is named.
    EXPECT_EQ(w.BwsSchemaNrs, QStringList({"301", "303", "0"}));
    EXPECT_EQ(w.lblSchNr[1]->text(), "N301_Multiplex_93_12p.txt");
    EXPECT_EQ(w.lblSchNr[2]->text(), "N303_Multiplex_93_8p.txt");
    EXPECT_EQ(w.lblSchNr[3]->text(), "Niet gevonden!");
    ASSERT_FALSE(t.meldingen.teksten().isEmpty());
    EXPECT_EQ(t.meldingen.teksten().last(),
              "In de schema-serie Multiplex_93:\r\nLijn C (P10R05): meerdere schema's gevonden (304, 305)");
    // Another series: line A finds its movement there, B and C none.
    w.cmbSchGr->setCurrentIndex(1);
    EXPECT_EQ(w.BwsSchemaNrs, QStringList({"302", "0", "0"}));
    EXPECT_EQ(w.lblSchNr[1]->text(), "N302_Multiplex_88_12p.txt");
    EXPECT_EQ(w.lblSchNr[2]->text(), "Niet gevonden!");
    EXPECT_TRUE(t.meldingen.teksten().last().contains("Lijn B (P08R07): geen schema gevonden.")) << t.meldingen.teksten().last().toStdString();
    // Only a session whose name begins with "BWS" looks its numbers up.
    t.st.ActueleZitting = "Dinsdag 12";
    w.cmbSchGr->setCurrentIndex(2);
    EXPECT_EQ(w.BwsSchemaNrs, QStringList({"302", "0", "0"}));

}

TEST(frmPlinto, LijnenOmhoogOmlaag) {
    // The optimiser window's two buttons move the main window's board to its end and back.
    FpDemo t;
    frmMain f(t.st);
    f.show();
    f.Form_Load();
    t.st.StandaardRankComp = "Dinsdag ranking";
    t.st.BordTabel.rijen.resize(t.st.BordTabel.rijen.size() + 150);  // a board longer than the window
    f.Ververs();
    QScrollBar* balk = f.findChild<QScrollArea*>("bordScroll")->verticalScrollBar();
    ASSERT_GT(balk->maximum(), 0);
    bool getoond = false;
    f.toonPlinto = [&](QDialog& d) {
        auto& w = static_cast<frmPlinto&>(d);
        getoond = true;
        EXPECT_EQ(w.cmdVerplaatsUP->toolTip(), "Schuif de lijnen in het linker scherm omhoog");
        w.cmdVerplaatsUP->click();
        EXPECT_EQ(balk->value(), balk->maximum());
        w.cmdVerplaatsDown->click();
        EXPECT_EQ(balk->value(), balk->minimum());
    };
    ASSERT_TRUE(cmdNaarPlinto_Click(f, t.st));
    EXPECT_TRUE(getoond);
}

// A stand-in console: a script in the programs' folder.
void FpConsole(TestStaat& t, const QByteArray& inhoud) {
    QDir().mkpath(t.pad("bin"));
    QFile f(t.pad("bin/plintoconsole"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + inhoud);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    t.st.BinMap = t.pad("bin");
    t.st.PlintoMap = t.pad("Plinto");
    QDir().mkpath(t.st.PlintoMap);
}

// Presses `knop` in the console's window once the run has started it.
void FpDrukStraks(const QString& tekst) {
    QTimer::singleShot(300, [tekst] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                for (QPushButton* k : w->findChildren<QPushButton*>())
                    if (k->text() == tekst) k->click();
    });
}

// A stand-in console that fails line B and hands line A to the real console: line A is
// seated, the run ends naming line B with what the console said, never "Klaar met indelen.";
// the session is then not done, and the next one is refused naming it until it is run again.
TEST(frmPlinto, ConsoleFaaltVoorEenLijn) {
    FpDemo t;
    frmMain f(t.st);
    f.Form_Load();
    FpConsole(t, "case \"$2\" in\n"
                 "  *R01B.vvv) echo '###Message: Plinto (consoleversie)'; echo 'schema niet gevonden'; exit 3 ;;\n"
                 "  *) exec '" + QByteArray(PLINTOCONSOLE_PATH) + "' \"$@\" ;;\n"
                 "esac\n");
    const QStringList voorB = t.lijn('B');
    f.toonPlinto = [&](QDialog& d) {
        auto& w = static_cast<frmPlinto&>(d);
        FpKies(w, "Dinsdag ranking");
        w.txtZitnr->setText("1");
        w.txtZitnr_Change();
        w.show();
        w.cmdStart->click();
        EXPECT_EQ(w.laatsteEinde, modPlintoIndelen::Einde::Fout);
        EXPECT_TRUE(w.isVisible());  // the window stays open on the failure
    };
    ASSERT_TRUE(cmdNaarPlinto_Click(f, t.st));
    const QString laatste = t.meldingen.teksten().last();
    EXPECT_TRUE(laatste.startsWith("Het indelen met Plinto is niet voor alle lijnen gelukt.\r\n\r\n"
                                   "Lijn B: plintoconsole stopte met een fout (status 3).")) << laatste.toStdString();
    EXPECT_TRUE(laatste.contains("schema niet gevonden"));
    EXPECT_FALSE(t.meldingen.teksten().contains("Klaar met indelen."));
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Dinsdag_ranking/A/R01A.pro")));
    EXPECT_FALSE(QFile::exists(t.pad("Plinto/Dinsdag_ranking/A/R01B.pro")));
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Dinsdag_ranking/A/R01B.vvv")));
    EXPECT_EQ(t.lijn('B'), voorB);
    EXPECT_EQ(BordAfwijkingen(t.st, *f.bord()), "");

    // Session 1 is not done: the next opening names the script left and removes it, counts
    // no session as done and offers session 1 again; session 2 (and 3) is refused naming
    // session 1 before any console runs.
    int starts = 0;
    const QString onvolledig = "Zitting 1 is niet voor alle lijnen geoptimaliseerd: de export van lijn B (R01B.pro) ontbreekt.\r\n\r\n"
                               "Zitting %1 bouwt daarop voort: optimaliseer (of synchroniseer) eerst zitting 1 opnieuw.";
    f.toonPlinto = [&](QDialog& d) {
        auto& w = static_cast<frmPlinto&>(d);
        FpKies(w, "Dinsdag ranking");
        EXPECT_EQ(w.VvvBestandenGevonden, 0);
        EXPECT_EQ(w.Label7->text(), "(Laatste was: 0; zitting 1 is onvolledig)");
        EXPECT_EQ(w.txtZitnr->text(), "1");
        w.console = [&](const QStringList&) {
            ++starts;
            return modPlintoIndelen::ConsoleRun{};
        };
        w.show();
        for (int z : {2, 3}) {
            w.txtZitnr->setText(QString::number(z));
            w.txtZitnr_Change();
            EXPECT_FALSE(w.txtZitnr_LostFocus());
            EXPECT_EQ(t.meldingen.teksten().last(), onvolledig.arg(z));
            t.meldingen.getoond.clear();
            w.cmdStart->click();
            EXPECT_EQ(t.meldingen.teksten(), QStringList{onvolledig.arg(z)});
        }
        w.reject();
    };
    cmdNaarPlinto_Click(f, t.st);
    EXPECT_FALSE(QFile::exists(t.pad("Plinto/Dinsdag_ranking/A/R01B.vvv")));
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(QFile::exists(t.pad("Plinto/Dinsdag_ranking/A/R02A.vvv")));

    // Session 1 run again with a sound console: both lines, the session done.
    FpConsole(t, "exec '" + QByteArray(PLINTOCONSOLE_PATH) + "' \"$@\"\n");
    f.toonPlinto = [&](QDialog& d) {
        auto& w = static_cast<frmPlinto&>(d);
        FpKies(w, "Dinsdag ranking");
        EXPECT_EQ(w.txtZitnr->text(), "1");
        w.show();
        w.cmdStart->click();
        EXPECT_EQ(w.laatsteEinde, modPlintoIndelen::Einde::Klaar);
    };
    ASSERT_TRUE(cmdNaarPlinto_Click(f, t.st));
    EXPECT_EQ(t.meldingen.teksten().last(), "Klaar met indelen.");
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Dinsdag_ranking/A/R01B.pro")));

    // Now session 2 runs, on the whole chain.
    f.toonPlinto = [&](QDialog& d) {
        auto& w = static_cast<frmPlinto&>(d);
        FpKies(w, "Dinsdag ranking");
        EXPECT_EQ(w.Label7->text(), "(Laatste was: 1)");
        w.txtZitnr->setText("2");
        w.txtZitnr_Change();
        EXPECT_TRUE(w.txtZitnr_LostFocus());
        w.show();
        w.cmdStart->click();
        EXPECT_EQ(w.laatsteEinde, modPlintoIndelen::Einde::Klaar);
    };
    ASSERT_TRUE(cmdNaarPlinto_Click(f, t.st));
    EXPECT_EQ(t.meldingen.teksten().last(), "Klaar met indelen.");
    for (const char* n : {"R02A.pro", "R02B.pro"}) EXPECT_TRUE(QFile::exists(t.pad(QString("Plinto/Dinsdag_ranking/A/") + n))) << n;
    EXPECT_TRUE(QDir(t.pad("Plinto/Dinsdag_ranking/A")).entryList({"*.vvv"}, QDir::Files).isEmpty());
    EXPECT_EQ(BordAfwijkingen(t.st, *f.bord()), "");
}

// What a kill left of the console's work folder "Indeling": a run killed while it removed the
// folder in one step leaves it renamed aside; one of an earlier version, killed while it removed
// the folder entry by entry, leaves part of it (a line's list gone, its folder emptied, no
// collected list). The next opening of the window clears what lies aside (as it does for a
// competition's data whose removal was killed); the console runs on
// what is left and the run removes it: the board is seated, and nothing of the folder stays.
TEST(frmPlinto, WerkmapDieEenKillAchterliet) {
    FpDemo t;
    frmMain f(t.st);
    f.Form_Load();
    t.echteConsole();
    t.schrijf("Plinto/.Indeling.~weg.~tlm999999-abc123/Indeling_Winter_2026/A.txt", {"LIJN Winter_2026/A"});
    // so does a ranking competition's data whose removal ("Verwijder deze volledige plinto-data") was killed
    t.schrijf("Plinto/.Oud_2025.~weg.~tlm999999-abc124/A/R01A.pro", {"Lijn Oud_2025/A;"});
    t.schrijf("Plinto/Indeling/Indeling_Winter_2026/B.txt", {"LIJN Winter_2026/B"});
    ASSERT_TRUE(QDir().mkpath(t.pad("Plinto/Indeling/Indeling_Dinsdag_ranking")));
    f.toonPlinto = [&](QDialog& d) {
        auto& w = static_cast<frmPlinto&>(d);
        EXPECT_FALSE(QFileInfo::exists(t.pad("Plinto/.Indeling.~weg.~tlm999999-abc123")));
        EXPECT_FALSE(QFileInfo::exists(t.pad("Plinto/.Oud_2025.~weg.~tlm999999-abc124")));
        FpKies(w, "Dinsdag ranking");
        w.txtZitnr->setText("1");
        w.txtZitnr_Change();
        w.show();
        w.cmdStart->click();
        EXPECT_EQ(w.laatsteEinde, modPlintoIndelen::Einde::Klaar);
    };
    ASSERT_TRUE(cmdNaarPlinto_Click(f, t.st));
    EXPECT_EQ(t.meldingen.teksten().last(), "Klaar met indelen.");
    EXPECT_EQ(BordAfwijkingen(t.st, *f.bord()), "");
    for (const QString& n : {"R01A.pro", "R01B.pro"})
        EXPECT_TRUE(QFile::exists(t.pad("Plinto/Dinsdag_ranking/A/" + n))) << n.toStdString();
    QStringList over = QDir(t.pad("Plinto")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    over.removeIf([](const QString& n) { return !n.contains("Indeling", Qt::CaseInsensitive); });
    EXPECT_TRUE(over.isEmpty()) << over.join(' ').toStdString();
}

TEST(frmPlinto, ConsoleAnnulerenEnUitvoer) {
    TestStaat t;
    FpConsole(t, "sleep 30\n");
    QElapsedTimer klok;
    klok.start();
    FpDrukStraks("Annuleren");
    EXPECT_EQ(DraaiPlintoConsole(t.st, {"-q", "W/A/R01A.vvv"}, nullptr).uitkomst, modPlintoIndelen::ConsoleUitkomst::Geannuleerd);
    EXPECT_LT(klok.elapsed(), 20000);

    // BATCHAAN=1: the console's output stays in view until "Sluiten"; it ran in PlintoMap.
    FpConsole(t, "echo werkmap $(pwd) argumenten \"$@\"\n");
    t.st.ToonOptimaliseerActies = 1;
    // Waits for "Sluiten" however long the script takes to start on a busy machine, reads the
    // output then and closes.
    QString getoond;
    QTimer wachter;
    QObject::connect(&wachter, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                for (QPushButton* k : w->findChildren<QPushButton*>())
                    if (k->text() == "Sluiten") {
                        if (auto* u = w->findChild<QPlainTextEdit*>()) getoond = u->toPlainText();
                        wachter.stop();
                        k->click();
                        return;
                    }
    });
    wachter.start(50);
    EXPECT_EQ(DraaiPlintoConsole(t.st, {"-q", "W/A/R01A.vvv"}, nullptr).uitkomst, modPlintoIndelen::ConsoleUitkomst::Klaar);
    EXPECT_TRUE(getoond.contains("Plinto argumenten -q W/A/R01A.vvv")) << getoond.toStdString();

    // A console that ends with a fault: its status and what it wrote come back.
    t.st.ToonOptimaliseerActies = 0;
    FpConsole(t, "echo '###Message: Plinto (consoleversie)'; echo 'fout in regel 3'; exit 3\n");
    const modPlintoIndelen::ConsoleRun fout = DraaiPlintoConsole(t.st, {"-q", "W/A/R01A.vvv"}, nullptr);
    EXPECT_EQ(fout.uitkomst, modPlintoIndelen::ConsoleUitkomst::Mislukt);
    EXPECT_EQ(fout.status, 3);
    EXPECT_TRUE(fout.uitvoer.contains("fout in regel 3")) << fout.uitvoer.toStdString();

    QFile::remove(t.pad("bin/plintoconsole"));
    EXPECT_EQ(DraaiPlintoConsole(t.st, {"-q"}, nullptr).uitkomst, modPlintoIndelen::ConsoleUitkomst::NietGestart);
}

// The same after a run cancelled at line B, and in a competition round whose first run failed
// on line B: the second run in the window seats the board as the optimiser exported it.
TEST(frmPlinto, TweedeRunNaAnnulerenEnInEenCompetitieronde) {
    for (const bool ronde : {false, true}) {
        SCOPED_TRACE(ronde ? "competitieronde" : "na Annuleren");
        FpDemo t;
        if (ronde) t.rondeDemoNajaar();
        frmMain f(t.st);
        f.Form_Load();
        const QByteArray echt = "exec '" + QByteArray(PLINTOCONSOLE_PATH) + "' \"$@\"\n";
        FpConsole(t, ronde ? "case \"$2\" in *C01B.vvv) exit 3 ;; esac\n" + echt
                           : "case \"$2\" in *R01B.vvv) sleep 30 ;; esac\n" + echt);
        const QStringList voorA = t.lijn('A');
        ASSERT_EQ(voorA.size(), 8) << t.meldingen.teksten().join("|").toStdString();
        bool getoond = false;
        f.toonPlinto = [&](QDialog& d) {
            auto& w = static_cast<frmPlinto&>(d);
            getoond = true;
            if (!ronde) {
                FpKies(w, "Dinsdag ranking");
                w.txtZitnr->setText("1");
                w.txtZitnr_Change();
            }
            w.show();
            if (ronde) {
                w.cmdStart->click();
            } else {
                FpAnnuleerBij annuleer("R01B.vvv");
                w.cmdStart->click();
            }
            EXPECT_EQ(w.laatsteEinde, ronde ? modPlintoIndelen::Einde::Fout : modPlintoIndelen::Einde::Afgebroken);
            ASSERT_TRUE(w.isVisible());
            EXPECT_NE(t.lijn('A'), voorA);  // line A was seated
            FpConsole(t, echt);
            ASSERT_TRUE(w.cmdStart->isEnabled());
            w.cmdStart->click();
            EXPECT_EQ(w.laatsteEinde, modPlintoIndelen::Einde::Klaar) << t.meldingen.teksten().join("|").toStdString();
        };
        ASSERT_TRUE(cmdNaarPlinto_Click(f, t.st));
        ASSERT_TRUE(getoond);
        EXPECT_EQ(BordAfwijkingen(t.st, *f.bord()), "");
        std::map<char, std::string> verwacht;
        for (const QChar l : {QChar('A'), QChar('B')})
            verwacht[l.toLatin1()] = ronde ? FpExportZetels(t, "Plinto/Demo_najaar_Ronde2/" + QString(l) + "/C01" + QString(l) + ".pro",
                                                 "Plinto/Demo_najaar_Ronde2/Paren" + QString(l) + ".txt")
                                : FpExportZetels(t, "Plinto/Dinsdag_ranking/A/R01" + QString(l) + ".pro",
                                                 "Plinto/Dinsdag_ranking/ParenA.txt");
        EXPECT_EQ(FpBordZetels(t), verwacht);
    }
}

// A ranking competition named "Indeling" would keep its chain in the folder the optimiser
// empties after every run: it is named, not seated, and its data not removed; another
// competition can be chosen and run as always.
TEST(frmPlinto, RankingcompetitieMetDeNaamVanEenEigenMap) {
    FpDemo t;
    frmMain f(t.st);
    f.Form_Load();
    t.schrijf("Rankings/Indeling/Ranking.ini", {"\"COMPL=2\"", "\"LEDENBN=Gr03-\""});
    t.schrijf("Plinto/Indeling/A/R01A.pro", {"x"});
    int starts = 0;
    frmPlinto w(t.st);
    w.console = [&](const QStringList&) {
        ++starts;
        return modPlintoIndelen::ConsoleRun{};
    };
    w.Form_Load();
    w.show();
    t.meldingen.getoond.clear();
    FpKies(w, "Indeling");
    const QString fout = modPliData::EigenMapFout("Indeling");
    EXPECT_EQ(t.meldingen.teksten(), QStringList{fout});
    EXPECT_FALSE(w.Frame3->isEnabled());
    EXPECT_FALSE(w.cmdStart->isEnabled());
    EXPECT_FALSE(w.cmdVerwijder->isEnabled());
    EXPECT_FALSE(w.cmdVerwZitPliData->isEnabled());
    w.cmdStart_Click();  // as "Synchroniseer ..." would
    w.cmdSync_Click();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(t.meldingen.teksten().last(), fout);
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Indeling/A/R01A.pro")));
    EXPECT_EQ(QDir(t.pad("Plinto/Indeling/A")).entryList(QDir::Files), QStringList{"R01A.pro"});
    // Another competition: the rows come back and it runs.
    FpKies(w, "Dinsdag ranking");
    EXPECT_TRUE(w.Frame3->isEnabled());
    EXPECT_TRUE(w.cmdVerwijder->isEnabled());
    w.txtZitnr->setText("1");
    w.txtZitnr_Change();
    w.cmdStart->click();
    EXPECT_GE(starts, 1);  // the console is started (this stand-in writes no export)
    w.reject();
}

}  // namespace frmplinto_test
