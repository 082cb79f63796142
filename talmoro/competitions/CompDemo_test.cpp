// The demo club as a new user meets it in the main window: its result files are what the
// program computes from their contracts, the open competition session reaches the
// correction window, and carrying out promotion leaves that session whole.

#include "frmCompStand.h"
#include "frmCompWijz.h"
#include "frmCompetitie.h"
#include "frmMain.h"
#include "frmPromUitv.h"

#include "Afbreken.h"
#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "Samenopslag.h"
#include "ZitdataBestand.h"
#include "modCompGrid.h"
#include "modCompstand.h"
#include "Opnamevlak.h"
#include "Opstart.h"
#include "Printen.h"
#include "Tekst.h"
#include "Scorebriefjes.h"
#include "TestOmgeving.h"
#include "Vensteropener.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <QDateTime>

#include <algorithm>
#include <map>
#include <memory>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace compdemo_test {

namespace {

using talmoro::frmMain;

const char* kPersonal =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal";

QByteArray Bytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The records of a session result file with the decimal sign of the computer the file was
// written on taken out: the demo's files were written with a decimal comma.
QStringList Uitslag(const QString& pad) {
    QStringList r;
    const auto regels = tlm::LeesRegels(pad);
    if (!regels) return r;
    for (const QString& regel : *regels) {
        tlm::ItemLezer lz(regel);
        const auto velden = lz.volgende(7);
        if (!velden) {
            r << regel;
            continue;
        }
        QStringList v = *velden;
        for (int i : {4, 6}) v[i].replace(u',', u'.');
        r << v.join(u'|');
    }
    return r;
}

// Every window the main window opens through its opener is answered as opened.
struct StilleOpener : talmoro::Vensteropener {
    using Vensteropener::Vensteropener;
    bool open(const QString&, talmoro::Wijze) override { return true; }
};

// The main window started on a copy of the demo club, as `make run` starts it.
struct DemoHoofdvenster {
    talmoro::TestStaat t;
    StilleOpener opener{t.env.meldingen};
    tlm::TestPrinterkeuze printer;
    std::unique_ptr<frmMain> f;
    std::function<void(QDialog&)> naModaal;

    DemoHoofdvenster() {
        const QString bron = QStringLiteral(TLM_BRONMAP "/demo/club");
        QDirIterator it(bron, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString van = it.next();
            const QString naar = t.pad(QDir(bron).relativeFilePath(van));
            QDir().mkpath(QFileInfo(naar).path());
            EXPECT_TRUE(QFile::copy(van, naar));
            QFile(naar).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        QDir().mkpath(t.pad("Docs"));
        t.env.register_.zet(kPersonal, t.pad("Docs"));
        t.st.ActieveZitting = QStringLiteral("Demo dinsdag");
        t.st.DecimaalTeken = u',';  // the club's Dutch number settings
        talmoro::ZetProgrammaMappen(t.st, t.map.path());
        printer.pdfMap = t.pad("Docs");
        f = std::make_unique<frmMain>(t.st);
        f->kiesRekenprogramma = [] { return 2; };
        f->zetOpener(&opener);
        f->zetPrinterkeuze(&printer);
        f->toonModaal = [this](QDialog& d) {  // answered without being shown
            if (naModaal) naModaal(d);
            d.close();
        };
        EXPECT_TRUE(f->Laden());
    }
    // The single session "Demo dinsdag" made active, step 7 open.
    void KiesDemoDinsdag() {
        f->Option1->click();
        f->cmdKiesZitting->click();
        f->cmbZittingen->setCurrentIndex(f->cmbZittingen->findText("Demo dinsdag"));
        f->cmbZittingen_Click();
        f->cmdOK->click();
        f->cmdUitslagen->click();
    }
    // Session z of round r of a competition chosen in the competition window, step 7 open.
    void KiesCompetitieZitting(const QString& comp, int n) {
        f->zetOpener(nullptr);  // the program's own opener shows the competition window
        t.st.CompetitieModus = 1;
        t.st.ActieveCompetitie = comp;
        naModaal = [n](QDialog& d) {
            if (auto* c = qobject_cast<frmCompetitie*>(&d)) {
                c->cmdZ1_Click(n);
                c->cmdAkkoord_Click();
            }
        };
        f->cmdKiesZitting->click();
        naModaal = nullptr;
        f->cmdUitslagen->click();
    }
    QString bron(const QString& rel) const { return QStringLiteral(TLM_BRONMAP "/demo/club/") + rel; }
    // Keeps a computed file for the demo when COMP_DEMO_UITVOER names a folder.
    void Bewaar(const QString& rel) const {
        const QString uit = qEnvironmentVariable("COMP_DEMO_UITVOER");
        if (uit.isEmpty()) return;
        QDir().mkpath(QFileInfo(uit + u'/' + rel).path());
        QFile::remove(uit + u'/' + rel);
        QFile::copy(t.pad(rel), uit + u'/' + rel);
    }
};

// The sessions of the demo's competitions that have been played: the competition, the
// running index of its "Kies Zitting" button and the session's result file.
struct DemoZitting {
    const char* competitie;
    int knop;
    const char* rel;
};
const DemoZitting kDemoZittingen[] = {
    {"Demo_najaar", 1, "Comps/Demo_najaar/Ronde-1/Zitting-1/PercZit-1.txt"},
    {"Demo_najaar", 2, "Comps/Demo_najaar/Ronde-1/Zitting-2/PercZit-2.txt"},
    {"Demo_najaar", 3, "Comps/Demo_najaar/Ronde-1/Zitting-3/PercZit-3.txt"},
    {"Demo Voorjaarscompetitie", 1, "Comps/Demo Voorjaarscompetitie/Ronde-1/Zitting-1/PercZit-1.txt"},
    {"Demo Voorjaarscompetitie", 2, "Comps/Demo Voorjaarscompetitie/Ronde-1/Zitting-2/PercZit-2.txt"},
    {"Demo Voorjaarscompetitie", 3, "Comps/Demo Voorjaarscompetitie/Ronde-2/Zitting-1/PercZit-1.txt"},
    {"Demo Voorjaarscompetitie", 4, "Comps/Demo Voorjaarscompetitie/Ronde-2/Zitting-2/PercZit-2.txt"},
    {"Ranking competitie", 1, "Comps/Ranking competitie/Ronde-1/Zitting-1/PercZit-1.txt"},
};

// The text of the score slips of a line, page by page, as they are drawn.
QStringList Briefjes(talmoro::Staat& st, int lijn) {
    Scorebriefjes::Keuzes k;
    const Scorebriefjes::Briefjes b = Scorebriefjes::BereidVoor(st, lijn, k, false);
    tlm::Opnamevlak v;
    Scorebriefjes::Printing(v, st, b, 1, std::max(1, b.indeling.AantBladen));
    return v.tekstregels();
}

}  // namespace

// The shipped result files are the ones the program writes from the shipped contracts.
TEST(CompDemo, UitslagenPassenBijDeContracten) {
    {
        DemoHoofdvenster d;
        d.KiesDemoDinsdag();
        QFile::remove(d.t.pad("Zittingen/Demo dinsdag/PercZit.txt"));
        d.f->cmdZittingUitslag->click();
        const QString rel = QStringLiteral("Zittingen/Demo dinsdag/PercZit.txt");
        d.Bewaar(rel);
        ASSERT_FALSE(Uitslag(d.t.pad(rel)).isEmpty());
        EXPECT_EQ(Uitslag(d.t.pad(rel)), Uitslag(d.bron(rel)));
    }
    // Every session of the demo's competitions that holds contracts.
    for (const DemoZitting& z : kDemoZittingen) {
        SCOPED_TRACE(z.rel);
        DemoHoofdvenster d;
        d.KiesCompetitieZitting(QString::fromUtf8(z.competitie), z.knop);
        const QString rel = QString::fromUtf8(z.rel);
        ASSERT_TRUE(QFile::exists(d.t.pad(QFileInfo(rel).path() + "/HandCtr.txt")));
        QFile::remove(d.t.pad(rel));
        d.f->cmdZittingUitslag->click();
        d.Bewaar(rel);
        ASSERT_FALSE(Uitslag(d.t.pad(rel)).isEmpty());
        EXPECT_EQ(Uitslag(d.t.pad(rel)), Uitslag(d.bron(rel)));
    }
}

// The reference figures of the demo's competitions, computed from their contracts by
// tools/demo_standen.py apart from the program: per key "ZITTING|comp|round|session|pair"
// the keys and the percentage, per "STAND|comp|round|pair" the round average, and per
// "LOS|session|pair" those of a single session.
struct Referentie {
    std::map<QString, QStringList> waarden;
    Referentie() {
        const auto regels = tlm::LeesRegels(QStringLiteral(TLM_BRONMAP "/talmoro/competitions/testdata/demo_standen.txt"));
        EXPECT_TRUE(regels.has_value());
        for (const QString& r : regels.value_or(QStringList())) {
            if (r.startsWith(u'#') || r.isEmpty()) continue;
            const QStringList v = r.split(u'|');
            if (v[0] == u"ZITTING") waarden[v.mid(0, 5).join(u'|')] = v.mid(5);
            else if (v[0] == u"LOS") waarden[v.mid(0, 3).join(u'|')] = v.mid(3);
            else waarden[QStringList{v[0], v[1], v[2], v[4]}.join(u'|')] = v.mid(5);
        }
    }

    // Every pair's round average in the overview `t` equals the independent standing of
    // round `ronde` of `competitie`.
    void StandGelijk(const tlm::TekstTabel& t, const QString& competitie, int ronde) const {
        for (int i = 1; i <= t.bovenRij(); ++i) {
            const QString paar = t.waarde(i, 2) + QString::number(t.waarde(i, 3).toInt());
            const QString sleutel = QStringList{"STAND", competitie, QString::number(ronde), paar}.join(u'|');
            const auto gevonden = waarden.find(sleutel);
            ASSERT_NE(gevonden, waarden.end()) << sleutel.toStdString();
            EXPECT_NEAR(QString(t.waarde(i, 7)).replace(u',', u'.').toDouble(), gevonden->second[0].toDouble(), 1e-3)
                << sleutel.toStdString() << " " << t.waarde(i, 7).toStdString();
        }
    }
};

// The shipped result of every played competition session holds, for every pair, the keys,
// the boards and the percentage that an independent scoring of its contracts gives.
TEST(CompDemo, UitslagenZijnDeOnafhankelijkBerekende) {
    const Referentie ref;
    int paren = 0;
    for (const DemoZitting& z : kDemoZittingen) {
        SCOPED_TRACE(z.rel);
        const QString rel = QString::fromUtf8(z.rel);
        const QStringList map = rel.split(u'/');
        const auto regels = tlm::LeesRegels(QStringLiteral(TLM_BRONMAP "/demo/club/") + rel);
        ASSERT_TRUE(regels.has_value());
        for (const QString& regel : *regels) {
            tlm::ItemLezer lz(regel);
            const auto v = lz.volgende(7);
            ASSERT_TRUE(v.has_value()) << regel.toStdString();
            const QString sleutel = QStringList{"ZITTING", map[1], map[2].mid(6), map[3].mid(8), v->at(2)}.join(u'|');
            const auto gevonden = ref.waarden.find(sleutel);
            ASSERT_NE(gevonden, ref.waarden.end()) << sleutel.toStdString();
            EXPECT_EQ(v->at(3), gevonden->second[0]) << sleutel.toStdString();
            EXPECT_NEAR(QString(v->at(4)).replace(u',', u'.').toDouble(), gevonden->second[1].toDouble(), 1e-4)
                << sleutel.toStdString();
            EXPECT_EQ(v->at(5), gevonden->second[2]) << sleutel.toStdString();
            ++paren;
        }
    }
    // Every pair of the reference was met once.
    EXPECT_EQ(paren, static_cast<int>(std::count_if(ref.waarden.begin(), ref.waarden.end(),
                                                    [](const auto& w) { return w.first.startsWith("ZITTING"); })));
}

// The single session "Demo dinsdag" (the one `make run` opens, which the standings display
// and the ranking read) likewise: its shipped result, which the program writes again from
// its contracts (above), holds every pair with the keys, boards and percentage of the
// independent scoring, its boards not played and its arbitral score included.
TEST(CompDemo, DemoDinsdagIsDeOnafhankelijkBerekende) {
    const Referentie ref;
    const auto regels = tlm::LeesRegels(QStringLiteral(TLM_BRONMAP "/demo/club/Zittingen/Demo dinsdag/PercZit.txt"));
    ASSERT_TRUE(regels.has_value());
    int paren = 0;
    for (const QString& regel : *regels) {
        tlm::ItemLezer lz(regel);
        const auto v = lz.volgende(7);
        ASSERT_TRUE(v.has_value()) << regel.toStdString();
        const QString sleutel = "LOS|Demo dinsdag|" + v->at(2);
        const auto gevonden = ref.waarden.find(sleutel);
        ASSERT_NE(gevonden, ref.waarden.end()) << sleutel.toStdString();
        EXPECT_EQ(v->at(3), gevonden->second[0]) << sleutel.toStdString();
        EXPECT_NEAR(QString(v->at(4)).replace(u',', u'.').toDouble(), gevonden->second[1].toDouble(), 1e-4)
            << sleutel.toStdString();
        EXPECT_EQ(v->at(5), gevonden->second[2]) << sleutel.toStdString();
        ++paren;
    }
    EXPECT_EQ(paren, 14);
    EXPECT_EQ(paren, static_cast<int>(std::count_if(ref.waarden.begin(), ref.waarden.end(),
                                                    [](const auto& w) { return w.first.startsWith("LOS|Demo dinsdag|"); })));
}

// The standing of every round of the demo's competitions, as the correction window computes
// it from the shipped results with the round's marks (a correction, a session not counted, a
// pair out of competition) and minimum, equals the independent standing from the contracts.
// Opening and closing the window leaves the round's marks file as it is.
TEST(CompDemo, StandIsDeOnafhankelijkBerekende) {
    const Referentie ref;
    const struct {
        const char* competitie;
        int ronde;
        int knop;  // the round's last played session
    } rondes[] = {{"Demo_najaar", 1, 3}, {"Demo Voorjaarscompetitie", 1, 2}, {"Demo Voorjaarscompetitie", 2, 4},
                  {"Ranking competitie", 1, 1}};
    for (const auto& r : rondes) {
        SCOPED_TRACE(std::string(r.competitie) + " ronde " + std::to_string(r.ronde));
        DemoHoofdvenster d;
        auto& st = d.t.st;
        d.KiesCompetitieZitting(QString::fromUtf8(r.competitie), r.knop);
        ASSERT_EQ(st.ActCompRonde, r.ronde);
        const QString bums = d.t.pad(QStringLiteral("Comps/%1/Ronde-%2/CompBums.txt").arg(QString::fromUtf8(r.competitie)).arg(r.ronde));
        const QByteArray bumsVoor = Bytes(bums);
        ASSERT_TRUE(d.f->cmdCompOverz->isEnabled());
        d.f->cmdCompOverz->click();
        const auto vensters = d.f->findChildren<frmCompWijz*>();
        ASSERT_EQ(vensters.size(), 1);
        const auto& t = st.CorrectieTabel;
        ASSERT_GT(t.bovenRij(), 0);
        ref.StandGelijk(t, QString::fromUtf8(r.competitie), r.ronde);
        if (::testing::Test::HasFatalFailure()) return;
        vensters.front()->close();
        QApplication::processEvents();
        if (!bumsVoor.isEmpty()) EXPECT_EQ(Bytes(bums), bumsVoor);
    }
}

// Demo_najaar counts each line's own result. Its session 2 given the result of the
// top-integral group AB instead (written by hand: the same percentages in the group's form,
// six decimals): the overview says so once, naming the session, its figures stay those of the
// independent standing and of the shipped files, and the standing list marks the session.
// As shipped, every file holds each line's own result: no message and no mark.
TEST(CompDemo, TopintegraleZittingInEenCompetitiePerLijn) {
    const QStringList groepAB = {
        "\"2\",\"1\",\"A1\",\"100001 - 100002\",\"00063,492065\",\"21\",\"0\"",
        "\"2\",\"7\",\"A2\",\"100003 - 100004\",\"00043,650795\",\"21\",\"0\"",
        "\"2\",\"4\",\"A3\",\"100005 - 100035\",\"00046,825397\",\"21\",\"0\"",
        "\"2\",\"3\",\"A4\",\"100007 - 100008\",\"00056,349205\",\"21\",\"0\"",
        "\"2\",\"5\",\"A5\",\"100009 - 100010\",\"00045,238094\",\"21\",\"0\"",
        "\"2\",\"6\",\"A6\",\"100011 - 100012\",\"00044,444447\",\"21\",\"0\"",
        "\"2\",\"2\",\"A7\",\"100013 - 100014\",\"00057,142860\",\"21\",\"0\"",
        "\"2\",\"8\",\"A8\",\"100015 - 100016\",\"00042,857143\",\"21\",\"0\"",
        "\"2\",\"6\",\"B1\",\"100017 - 100018\",\"00044,444447\",\"21\",\"0\"",
        "\"2\",\"5\",\"B2\",\"100019 - 100020\",\"00047,619049\",\"21\",\"0\"",
        "\"2\",\"2\",\"B3\",\"100021 - 100022\",\"00057,142860\",\"21\",\"0\"",
        "\"2\",\"7\",\"B4\",\"100023 - 100024\",\"00042,063492\",\"21\",\"0\"",
        "\"2\",\"1\",\"B5\",\"100025 - 100026\",\"00061,904762\",\"21\",\"0\"",
        "\"2\",\"3\",\"B6\",\"100027 - 100028\",\"00055,555557\",\"21\",\"0\"",
        "\"2\",\"8\",\"B7\",\"100029 - 100030\",\"00041,269840\",\"21\",\"0\"",
        "\"2\",\"4\",\"B8\",\"100031 - 100032\",\"00050,000000\",\"21\",\"0\"",
    };
    const QString melding = "De uitslag van Ronde-1 Zitting-2 is de topintegraal-uitslag van de groep AB, terwijl de "
                            "competitie niet topintegraal is: de competitie telt voor deze zitting de percentages van "
                            "de groep.\r\n\r\nWilt u de uitslag per lijn, haal dan in die zitting het vinkje "
                            "'Topintegraal uitslag' weg.";
    const Referentie ref;
    QStringList zoalsGeleverd;  // the overview on the shipped files
    for (const bool topIntegraal : {false, true}) {
        SCOPED_TRACE(topIntegraal ? "zitting 2 topintegraal" : "zoals geleverd");
        DemoHoofdvenster d;
        auto& st = d.t.st;
        d.KiesCompetitieZitting("Demo_najaar", 3);
        ASSERT_EQ(st.CompTopIntegraal, 0);
        ASSERT_TRUE(d.f->cmdCompOverz->isEnabled());
        if (topIntegraal)
            ASSERT_TRUE(tlm::SchrijfRegelsAtomair(d.t.pad("Comps/Demo_najaar/Ronde-1/Zitting-2/PercZit-2.txt"), groepAB));
        d.t.env.meldingen.getoond.clear();
        d.f->cmdCompOverz->click();
        EXPECT_EQ(d.t.env.meldingen.teksten(), topIntegraal ? QStringList{melding} : QStringList{});
        const auto vensters = d.f->findChildren<frmCompWijz*>();
        ASSERT_EQ(vensters.size(), 1);
        const auto& t = st.CorrectieTabel;
        ASSERT_EQ(t.bovenRij(), 16);
        ref.StandGelijk(t, QStringLiteral("Demo_najaar"), 1);
        if (::testing::Test::HasFatalFailure()) return;
        if (topIntegraal) EXPECT_EQ(modCompstand::TabelRegels(t), zoalsGeleverd);
        else zoalsGeleverd = modCompstand::TabelRegels(t);

        // The standing list the window shows, line A.
        std::unique_ptr<tlm::Opnamevlak> lijst;
        d.naModaal = [&lijst](QDialog& venster) {
            auto* s = qobject_cast<frmCompStand*>(&venster);
            if (!s || !s->voorbeeld()) return;
            lijst = std::make_unique<tlm::Opnamevlak>();
            tlm::TekenDocument(*s->voorbeeld(), *lijst);
        };
        vensters.front()->cmdPrCompStand->click();
        d.naModaal = nullptr;
        ASSERT_TRUE(lijst);
        EXPECT_NE(lijst->zoekTekst(topIntegraal ? "Zit-2*" : "Zit-2"), nullptr);
        for (const char* kop : {"Zit-1", "Zit-3"}) EXPECT_NE(lijst->zoekTekst(kop), nullptr) << kop;
        const auto regel = lijst->zoekTekst("* Topintegraal-uitslag geteld: Zit-2 (groep AB)");
        EXPECT_EQ(regel != nullptr, topIntegraal);
        int sterren = 0;
        for (const QString& tekst : lijst->tekstregels())
            if (tekst.contains(u'*')) ++sterren;
        EXPECT_EQ(sterren, topIntegraal ? 2 : 0) << lijst->tekstregels().join(" | ").toStdString();
        EXPECT_EQ(d.t.env.meldingen.teksten().size(), topIntegraal ? 1 : 0);  // said once only
        vensters.front()->close();
        QApplication::processEvents();
    }
}

// Round 1's session 3 of "Demo_najaar" is open and has contracts: step 7 leads to the
// correction window; carrying out promotion there writes round 2 and leaves session 3 as
// it was: its files, its line table, its slips and its results.
TEST(CompDemo, PromotieLaatDeOpenZittingHeel) {
    DemoHoofdvenster d;
    auto& st = d.t.st;
    d.KiesCompetitieZitting("Demo_najaar", 3);
    ASSERT_EQ(st.ActCompRonde, 1);
    ASSERT_EQ(st.ActCompZitting, 3);
    ASSERT_TRUE(d.f->cmdCompOverz->isEnabled());
    const QString zitting = d.t.pad("Comps/Demo_najaar/Ronde-1/Zitting-3/");
    d.f->cmdCompOverz->click();
    const auto vensters = d.f->findChildren<frmCompWijz*>();
    ASSERT_EQ(vensters.size(), 1);
    frmCompWijz* w = vensters.front();
    ASSERT_TRUE(w->isVisible());
    ASSERT_TRUE(w->cmdPromUitvoeren->isEnabled());
    // The session as the overview left it (its results written): files, line table, slips.
    const auto overzicht = st.CorrectieTabel;
    std::map<QString, QByteArray> voor;
    for (const QString& n : QDir(zitting).entryList(QDir::Files)) voor[n] = Bytes(zitting + n);
    ASSERT_TRUE(voor.count("HandCtr.txt") && voor.count("PercZit-3.txt"));
    const auto lijnTabel = st.LijnTabel;
    const QStringList briefjesA = Briefjes(st, 1), briefjesB = Briefjes(st, 2);
    ASSERT_GT(briefjesA.size(), 100);
    EXPECT_EQ(d.t.env.meldingen.teksten().filter("passen niet"), QStringList());
    // "Promotie/degradatie uitvoeren...", Akkoord in the window it opens.
    bool uitgevoerd = false;
    d.naModaal = [&](QDialog& venster) {
        if (auto* p = qobject_cast<frmPromUitv*>(&venster)) {
            ASSERT_TRUE(p->cmdAkkoord->isEnabled());
            uitgevoerd = p->cmdAkkoord_Click();
        }
    };
    w->cmdPromUitvoeren->click();
    d.naModaal = nullptr;
    ASSERT_TRUE(uitgevoerd);
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(Bytes(d.t.pad("Comps/Demo_najaar/Ronde-2/RondeSpelers.txt")).count('\n'), 16);

    // Back in the main window the session is unchanged.
    EXPECT_EQ(st.LijnTabel.bovenRij(), lijnTabel.bovenRij());
    for (int i = 1; i <= lijnTabel.bovenRij(); ++i)
        for (int k = 1; k <= lijnTabel.bovenKolom(); ++k)
            EXPECT_EQ(st.LijnTabel.waarde(i, k), lijnTabel.waarde(i, k)) << i << "," << k;
    d.t.env.meldingen.getoond.clear();
    EXPECT_EQ(Briefjes(st, 1), briefjesA);
    EXPECT_EQ(Briefjes(st, 2), briefjesB);
    EXPECT_EQ(d.t.env.meldingen.teksten().filter("passen niet"), QStringList());
    // The overview again: the results are written anew and give the same standing.
    d.f->cmdCompOverz->click();
    const auto opnieuw = d.f->findChildren<frmCompWijz*>();
    ASSERT_EQ(opnieuw.size(), 1);
    for (int i = 1; i <= overzicht.bovenRij(); ++i)
        for (int k = 1; k <= overzicht.bovenKolom(); ++k)
            EXPECT_EQ(st.CorrectieTabel.waarde(i, k), overzicht.waarde(i, k)) << i << "," << k;
    opnieuw.front()->close();
    QApplication::processEvents();
    for (const QString& n : QDir(zitting).entryList(QDir::Files)) EXPECT_EQ(Bytes(zitting + n), voor[n]) << n.toStdString();
    EXPECT_EQ(QDir(zitting).entryList(QDir::Files).size(), static_cast<int>(voor.size()));
}

// The overview opened a second time, nothing changed since: the session results, the
// standing and every other file of the competition are left as they are (none rewritten).
TEST(CompDemo, OverzichtOpnieuwOpenenSchrijftNiets) {
    DemoHoofdvenster d;
    d.KiesCompetitieZitting("Demo_najaar", 3);
    ASSERT_TRUE(d.f->cmdCompOverz->isEnabled());
    const auto openEnSluit = [&] {
        d.f->cmdCompOverz->click();
        const auto vensters = d.f->findChildren<frmCompWijz*>();
        ASSERT_EQ(vensters.size(), 1);
        vensters.front()->close();
        QApplication::processEvents();
    };
    openEnSluit();
    const QDateTime oud(QDate(2020, 1, 1), QTime(12, 0));
    std::map<QString, QByteArray> voor;
    QDirIterator it(d.t.pad("Comps/Demo_najaar"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile bestand(f);
        ASSERT_TRUE(bestand.open(QIODevice::ReadWrite)) << f.toStdString();
        ASSERT_TRUE(bestand.setFileTime(oud, QFileDevice::FileModificationTime));
        voor[f] = bestand.readAll();
    }
    ASSERT_TRUE(voor.count(d.t.pad("Comps/Demo_najaar/Ronde-1/Zitting-3/PercZit-3.txt")));
    openEnSluit();
    for (const auto& [f, inhoud] : voor) {
        EXPECT_EQ(QFileInfo(f).lastModified(), oud) << f.toStdString();
        EXPECT_EQ(Bytes(f), inhoud) << f.toStdString();
    }
}

// The correction window of Demo_najaar is open when step 3 chooses a session of another
// competition: it closes first, and neither round's marks file changes.
TEST(CompDemo, CorrectievensterSluitBijEenAndereZitting) {
    DemoHoofdvenster d;
    d.KiesCompetitieZitting("Demo_najaar", 3);
    const QString najaar = d.t.pad("Comps/Demo_najaar/Ronde-1/CompBums.txt");
    const QString voorjaar = d.t.pad("Comps/Demo Voorjaarscompetitie/Ronde-1/CompBums.txt");
    const QByteArray najaarVoor = Bytes(najaar), voorjaarVoor = Bytes(voorjaar);
    d.f->cmdCompOverz->click();
    ASSERT_EQ(d.f->findChildren<frmCompWijz*>().size(), 1);
    // Back to the steps; step 3 with the correction window still open.
    d.f->cmdOKUitsl->click();
    ASSERT_TRUE(d.f->cmdKiesZitting->isEnabled());
    bool gekozen = false;
    d.naModaal = [&](QDialog& venster) {
        auto* c = qobject_cast<frmCompetitie*>(&venster);
        if (!c) return;
        for (frmCompWijz* w : d.f->findChildren<frmCompWijz*>()) EXPECT_FALSE(w->isVisible());
        c->cmbActComp->setCurrentIndex(c->cmbActComp->findText("Demo Voorjaarscompetitie"));
        c->cmbActComp_Click();
        c->cmdToonRoZi_Click();
        c->cmdZ1_Click(2);
        c->cmdAkkoord_Click();
        gekozen = c->GekozenMetAkkoord();
    };
    d.f->cmdKiesZitting->click();
    d.naModaal = nullptr;
    QApplication::processEvents();
    ASSERT_TRUE(gekozen);
    ASSERT_EQ(d.t.st.ActieveCompetitie, "Demo Voorjaarscompetitie");
    for (frmCompWijz* w : d.f->findChildren<frmCompWijz*>()) EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Bytes(najaar), najaarVoor);
    EXPECT_EQ(Bytes(voorjaar), voorjaarVoor);
}

// A damaged result of an earlier session of the round: the overview names that file and its
// line and opens no correction window, instead of a standing without that session.
TEST(CompDemo, BeschadigdeUitslagOpentGeenCorrectievenster) {
    DemoHoofdvenster d;
    d.KiesCompetitieZitting("Demo_najaar", 3);
    ASSERT_TRUE(d.f->cmdCompOverz->isEnabled());
    const QString rel = QStringLiteral("Comps/Demo_najaar/Ronde-1/Zitting-1/PercZit-1.txt");
    QByteArray inhoud = Bytes(d.t.pad(rel));
    // The score of the second record.
    QList<QByteArray> regels = inhoud.split('\n');
    QList<QByteArray> velden = regels[1].split(',');
    ASSERT_EQ(velden.size(), 8);   // the score has a decimal comma: its two parts are fields 4 and 5
    velden[4] = "\"twee\"";
    velden.removeAt(5);
    regels[1] = velden.join(',');
    inhoud = regels.join('\n');
    ASSERT_TRUE(tlm::SchrijfAtomair(d.t.pad(rel), inhoud));
    d.t.env.meldingen.getoond.clear();
    d.f->cmdCompOverz->click();
    EXPECT_TRUE(d.f->findChildren<frmCompWijz*>().isEmpty());
    const QStringList m = d.t.env.meldingen.teksten();
    ASSERT_EQ(m.size(), 1) << m.join(" | ").toStdString();
    EXPECT_TRUE(m[0].startsWith("De uitslag van Ronde-1 Zitting-1 is beschadigd:")) << m[0].toStdString();
    EXPECT_TRUE(m[0].contains("PercZit-1.txt, regel 2 ")) << m[0].toStdString();
    EXPECT_EQ(Bytes(d.t.pad(rel)), inhoud);
}

// A result of an earlier session cut after line A (as a cut copy leaves it): the overview
// names the file and line B's pairs and opens no correction window, instead of a standing
// in which line B did not play that session; the file stays as it is.
TEST(CompDemo, UitslagZonderLijnBOpentGeenCorrectievenster) {
    DemoHoofdvenster d;
    d.KiesCompetitieZitting("Demo_najaar", 3);
    ASSERT_TRUE(d.f->cmdCompOverz->isEnabled());
    const QString rel = QStringLiteral("Comps/Demo_najaar/Ronde-1/Zitting-1/PercZit-1.txt");
    const QList<QByteArray> regels = Bytes(d.t.pad(rel)).split('\n');
    ASSERT_GE(regels.size(), 16);
    ASSERT_TRUE(regels[8].startsWith("\"1\",\"7\",\"B1\","));
    const QByteArray inhoud = regels.mid(0, 8).join('\n') + '\n';
    ASSERT_TRUE(tlm::SchrijfAtomair(d.t.pad(rel), inhoud));
    d.t.env.meldingen.getoond.clear();
    d.f->cmdCompOverz->click();
    EXPECT_TRUE(d.f->findChildren<frmCompWijz*>().isEmpty());
    EXPECT_EQ(d.t.env.meldingen.teksten(),
              QStringList{"De uitslag van Ronde-1 Zitting-1 mist de paren van lijn B (B1 t/m B8):\r\n" +
                          QDir::toNativeSeparators(d.t.pad(rel)) +
                          "\r\n\r\nBereken de uitslag van deze zitting opnieuw."});
    EXPECT_EQ(Bytes(d.t.pad(rel)), inhoud);
}

// A damaged marks file of the round (its counts line "16,1x", or a row cut short): step 7's
// overview names the file and the line and opens no correction window, so no standing or
// promotion is made without the round's BUM, TNM and corrections, and the file stays as it is.
TEST(CompDemo, BeschadigdBumsbestandOpentGeenCorrectievenster) {
    const struct {
        const char* wat;
        int regel;
        const char* reden;
    } gevallen[] = {{"telling", 1, "er staan geen geldige aantallen rijen en kolommen (16,1x)."},
                    {"afgebroken rij", 9, "de rij heeft 7 in plaats van 16 waarden."}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        DemoHoofdvenster d;
        d.KiesCompetitieZitting("Demo_najaar", 3);
        ASSERT_TRUE(d.f->cmdCompOverz->isEnabled());
        const QString rel = QStringLiteral("Comps/Demo_najaar/Ronde-1/CompBums.txt");
        QByteArray inhoud = Bytes(d.t.pad(rel));
        ASSERT_TRUE(inhoud.startsWith("16,16\r\n"));
        if (g.regel == 1) {
            inhoud.replace(0, 5, "16,1x");
        } else {
            // Row 8 (line 9) cut after its seventh value.
            QList<QByteArray> regels = inhoud.split('\n');
            const QList<QByteArray> cellen = regels[8].split(',');
            regels[8] = cellen.mid(0, 7).join(',') + '\r';
            inhoud = regels.join('\n');
        }
        ASSERT_TRUE(tlm::SchrijfAtomair(d.t.pad(rel), inhoud));
        d.t.env.meldingen.getoond.clear();
        d.f->cmdCompOverz->click();
        EXPECT_TRUE(d.f->findChildren<frmCompWijz*>().isEmpty());
        const QStringList m = d.t.env.meldingen.teksten();
        ASSERT_EQ(m.size(), 1) << m.join(" | ").toStdString();
        EXPECT_TRUE(m[0].contains(QDir::toNativeSeparators("Ronde-1/CompBums.txt") + ", regel " + QString::number(g.regel) + ": " +
                                  g.reden))
            << m[0].toStdString();
        EXPECT_TRUE(m[0].contains("niet overschreven")) << m[0].toStdString();
        QApplication::processEvents();
        EXPECT_EQ(Bytes(d.t.pad(rel)), inhoud);
    }
}

// Every text file of the demo competition copied with an old tool that puts an end-of-file
// mark after it: the overview of round 1 opens as on the files themselves, without a message,
// with the round's pairs and their session results.
TEST(CompDemo, OverzichtMetEindtekenAchterElkBestand) {
    DemoHoofdvenster d;
    QDirIterator it(d.t.pad("Comps/Demo_najaar"), {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    int bestanden = 0;
    while (it.hasNext()) {
        const QString pad = it.next();
        ASSERT_TRUE(tlm::SchrijfAtomair(pad, Bytes(pad) + (++bestanden % 2 ? "\x1a" : "\x1a\r\n")));
    }
    ASSERT_GT(bestanden, 10);
    d.KiesCompetitieZitting("Demo_najaar", 3);
    ASSERT_TRUE(d.f->cmdCompOverz->isEnabled());
    d.t.env.meldingen.getoond.clear();
    d.f->cmdCompOverz->click();
    EXPECT_TRUE(d.t.env.meldingen.getoond.empty()) << d.t.env.meldingen.teksten().join(" | ").toStdString();
    ASSERT_EQ(d.f->findChildren<frmCompWijz*>().size(), 1u);
    const auto& st = d.t.st;
    ASSERT_TRUE(st.CorrectieTabelVolledig);
    // RondeSpelers.txt of round 1: A01 100001 - 100002 ... B08 100031 - 100032.
    ASSERT_EQ(st.CorrectieTabel.bovenRij(), 16);
    const auto& t = st.CorrectieTabel;
    EXPECT_EQ(t(1, 2) + t(1, 3) + u' ' + t(1, 4) + u'-' + t(1, 5), "A01 100001-100002");
    EXPECT_EQ(t(16, 2) + t(16, 3) + u' ' + t(16, 4) + u'-' + t(16, 5), "B08 100031-100032");
    // PercZit-1.txt: A1 31,746... over 21 boards.
    EXPECT_TRUE(t(1, modCompstand::ScoreKolom(1)).startsWith("31,7")) << t(1, modCompstand::ScoreKolom(1)).toStdString();
    EXPECT_EQ(t(1, modCompstand::ScoreKolom(1) + 1), "21");
}

// The correction window made on a damaged marks file all the same only shows: no mark can
// be set, no standing or promotion leaves it, and closing it writes nothing.
TEST(CompDemo, CorrectievensterOpBeschadigdBumsbestandAlleenLezen) {
    DemoHoofdvenster d;
    d.KiesCompetitieZitting("Demo_najaar", 3);
    auto& st = d.t.st;
    const QString rel = QStringLiteral("Comps/Demo_najaar/Ronde-1/CompBums.txt");
    QByteArray inhoud = Bytes(d.t.pad(rel));
    inhoud.replace(0, 5, "16,1x");
    ASSERT_TRUE(tlm::SchrijfAtomair(d.t.pad(rel), inhoud));
    modCompstand::BouwCompOverzicht(st);
    ASSERT_TRUE(st.CorrectieTabelVolledig);
    d.t.env.meldingen.getoond.clear();
    {
        frmCompWijz w(st, d.printer, d.f.get());
        EXPECT_TRUE(w.alleenLezen());
        ASSERT_EQ(d.t.env.meldingen.teksten().size(), 1);
        EXPECT_TRUE(d.t.env.meldingen.teksten()[0].contains("CompBums.txt, regel 1: "));
        EXPECT_FALSE(w.cmdPromUitvoeren->isEnabled());
        EXPECT_FALSE(w.cmdPrCompStand->isEnabled());
        EXPECT_TRUE(w.lblSpec->text().contains("ALLEEN LEZEN"));
        w.P1_MouseDown(Qt::RightButton, 30, 2 + modCompGrid::kKopHoogte, false);
        EXPECT_EQ(w.GekozenRegel(), 0);   // no cell taken for a mark
        w.close();
    }
    EXPECT_EQ(Bytes(d.t.pad(rel)), inhoud);
    // SchrijfCompBums itself never writes over it either.
    EXPECT_FALSE(modCompstand::SchrijfCompBums(st));
    EXPECT_EQ(Bytes(d.t.pad(rel)), inhoud);
}

// Carrying out promotion on the demo: round 2 already has seated sessions, so it asks
// first; "Nee" leaves the round as it is; "Ja" keeps the line table's schema, boards and
// rounds (the pair counts stay 8 and 8) and takes the boards a round from the competition.
TEST(CompDemo, PromotieVraagtVoorEenIngedeeldeRonde) {
    DemoHoofdvenster d;
    auto& st = d.t.st;
    d.KiesCompetitieZitting("Demo_najaar", 3);
    d.f->cmdCompOverz->click();
    const auto vensters = d.f->findChildren<frmCompWijz*>();
    ASSERT_EQ(vensters.size(), 1);
    frmCompWijz* w = vensters.front();
    const QString ronde2 = d.t.pad("Comps/Demo_najaar/Ronde-2/");
    const QByteArray rondedata = Bytes(ronde2 + "Rondedata.txt"), paren = Bytes(ronde2 + "RondeSpelers.txt");
    bool uitgevoerd = true;
    d.naModaal = [&](QDialog& venster) {
        if (auto* p = qobject_cast<frmPromUitv*>(&venster)) uitgevoerd = p->cmdAkkoord_Click();
    };
    d.t.env.meldingen.getoond.clear();
    d.t.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
    w->cmdPromUitvoeren->click();
    EXPECT_FALSE(uitgevoerd);
    ASSERT_EQ(d.t.env.meldingen.getoond.size(), 1u);
    const auto& vraag = d.t.env.meldingen.getoond[0];
    EXPECT_EQ(vraag.knoppen, tlm::Knoppen::JaNeeStandaardNee);
    EXPECT_TRUE(vraag.tekst.startsWith("Competitie-Ronde 2 is al in gebruik:\r\nZitting-1: de paren zijn al ingedeeld"))
        << vraag.tekst.toStdString();
    EXPECT_EQ(Bytes(ronde2 + "Rondedata.txt"), rondedata);
    EXPECT_EQ(Bytes(ronde2 + "RondeSpelers.txt"), paren);
    // Enter answers "Nee": the round stays as it is.
    d.t.env.meldingen.alsEnter = true;
    uitgevoerd = true;
    w->cmdPromUitvoeren->click();
    EXPECT_FALSE(uitgevoerd);
    EXPECT_EQ(Bytes(ronde2 + "Rondedata.txt"), rondedata);
    EXPECT_EQ(Bytes(ronde2 + "RondeSpelers.txt"), paren);
    d.t.env.meldingen.alsEnter = false;

    d.t.env.meldingen.getoond.clear();
    w->cmdPromUitvoeren->click();   // "Ja" this time
    EXPECT_TRUE(uitgevoerd);
    const auto g = tlm::LeesLijnTabel(*tlm::LeesTekstBestand(ronde2 + "Rondedata.txt"));
    ASSERT_TRUE(g.ok);
    ASSERT_EQ(g.tabel.bovenRij(), 2);
    for (int l = 1; l <= 2; ++l) {
        EXPECT_EQ(g.tabel.waarde(l, 3), "8") << l;
        EXPECT_EQ(g.tabel.waarde(l, 6), "3") << l;     // the competition's boards a round
        EXPECT_EQ(g.tabel.waarde(l, 12), "108") << l;  // the schema stays with 8 pairs
        EXPECT_EQ(g.tabel.waarde(l, 14), "7") << l;
        EXPECT_EQ(g.tabel.waarde(l, 4), "21") << l;
    }
    w->close();
    QApplication::processEvents();
    (void)st;
}

// A save cut off in session 2 of Demo_najaar that removes its result (PercZit-2.txt), its note
// whole, and the session's folder read-only since (a stick write-protected): the note stays, and
// the overview of the round reads the session as the note leaves it, without a result. It opens
// as on the club with that file removed by hand: the same message, the same standing (sessions 1
// and 3 counted), where it otherwise stopped at a result that no reader could read.
TEST(CompDemo, OverzichtVolgtEenOnderbrokenOpslagDieEenUitslagVerwijdert) {
    const QString rel = QStringLiteral("Comps/Demo_najaar/Ronde-1/Zitting-2");
    const auto opslaan = [&rel](const talmoro::TestStaat& t) {
        tlm::Samenopslag s;
        s.schrijven.push_back({t.pad(rel + QStringLiteral("/Zitdata.txt")), Bytes(t.pad(rel + QStringLiteral("/Zitdata.txt")))});
        s.verwijderen << t.pad(rel + QStringLiteral("/PercZit-2.txt"));
        return tlm::SlaSamenOp(tlm::Opslag::Proef, s);
    };
    const auto tabel = [](const talmoro::Staat& st) {
        QStringList r;
        const auto& t = st.CorrectieTabel;
        for (int i = 0; i <= t.bovenRij(); ++i) {
            QStringList rij;
            for (int k = 0; k <= t.bovenKolom(); ++k) rij << t(i, k);
            r << rij.join(u'|');
        }
        return r.join(u'\n');
    };
    // By hand: the result removed, then the overview.
    QString verwachtTabel;
    QStringList verwachtMeldingen;
    {
        DemoHoofdvenster d;
        d.KiesCompetitieZitting("Demo_najaar", 3);
        ASSERT_TRUE(QFile::remove(d.t.pad(rel + QStringLiteral("/PercZit-2.txt"))));
        d.t.env.meldingen.getoond.clear();
        d.f->cmdCompOverz->click();
        ASSERT_EQ(d.f->findChildren<frmCompWijz*>().size(), 1u) << d.t.env.meldingen.teksten().join(" | ").toStdString();
        verwachtTabel = tabel(d.t.st);
        verwachtMeldingen = d.t.env.meldingen.teksten();
        ASSERT_EQ(verwachtMeldingen.size(), 1);
        ASSERT_TRUE(verwachtMeldingen[0].contains("Zitting-2 is geen uitslag bekend")) << verwachtMeldingen[0].toStdString();
    }
    // The save's steps: killed at the one before the result goes (a step is noted once made),
    // the note whole and Zitdata.txt in its place, the result still there.
    int stap = 0;
    {
        DemoHoofdvenster d;
        const auto stappen = tlm::toets::StappenVan([&] { return opslaan(d.t); });
        for (qsizetype i = 1; i < stappen.size(); ++i)
            if (stappen[i].soort == u"weg" && stappen[i].bestand == u"PercZit-2.txt" && stappen[i - 1].soort == u"vervang")
                stap = stappen[i - 1].nummer;
    }
    ASSERT_GT(stap, 0);
    DemoHoofdvenster d;
    d.KiesCompetitieZitting("Demo_najaar", 3);
    ASSERT_TRUE(tlm::toets::DraaiInKind(stap, "dood", [&] { return opslaan(d.t); }).gedood);
    ASSERT_TRUE(platform::ZetAlleenLezen(d.t.pad(rel), true));
    d.t.env.meldingen.getoond.clear();
    d.f->cmdCompOverz->click();
    const auto vensters = d.f->findChildren<frmCompWijz*>();
    const QStringList meldingen = d.t.env.meldingen.teksten();
    const QString gelezen = tabel(d.t.st);
    EXPECT_TRUE(QFileInfo::exists(d.t.pad(rel + QStringLiteral("/PercZit-2.txt")))) << "the note was finished: nothing is shown";
    EXPECT_FALSE(tlm::BestaatBestand(d.t.pad(rel + QStringLiteral("/PercZit-2.txt"))));
    ASSERT_TRUE(platform::ZetAlleenLezen(d.t.pad(rel), false));
    ASSERT_EQ(vensters.size(), 1u) << meldingen.join(" | ").toStdString();
    EXPECT_EQ(meldingen, verwachtMeldingen) << meldingen.join(" | ").toStdString();
    EXPECT_EQ(gelezen.toStdString(), verwachtTabel.toStdString());
    vensters.front()->close();
    QApplication::processEvents();
}

}  // namespace compdemo_test
