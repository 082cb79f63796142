#include "frmAfmHalen.h"
#include "frmToon.h"

#include "HttpHaler.h"
#include "Namen.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "ProefSite.h"
#include "Tekstbronnen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "Vensterkeuring.h"

namespace frmToon_test {

using namespace afmelding;

class ToonBord : public AfmeldBord {
public:
    int EmailAfm_1(const Verwerking& v, const QString& id) override { return ops << "1:" + id, v.regel == 2 ? 2 : 1; }
    int EmailAfm_2(const Verwerking&, const QString& id) override { return ops << "2:" + id, 1; }
    int EmailAfm_3(const Verwerking&, const QString& id, const QString& i) override { return ops << "3:" + id + i, 1; }
    void NaVerwerking() override { ops << "klaar"; }
    std::vector<Paar> GeplaatsteParen() const override { return paren; }
    bool HeeftRegels() const override { return regels; }
    bool regels = true;
    QStringList ops;
    std::vector<Paar> paren;
};

const QByteArray kBestand =
    " #zittingv=20261217#zittingt=donderdag 17 dec#verzonden=1#absentie=0#idverz=100001#naverz=Ad#idpart=100002#napart=Bep\n"
    " #zittingv=20261217#zittingt=donderdag 17 dec#verzonden=2#absentie=1#idverz=100003#naverz=Cor#idpart=100004#napart=Dirk"
    "#idinval1=100005#nainval1=Els#invalkeus=ja\n";

struct Opstelling {
    QTemporaryDir map;
    platform::ProefSite site;
    platform::QtHttpHaler http;
    tlm::TestMeldingen meldingen;
    ToonBord bord;
    Opstelling() {
        site.zetAntwoord("/afm/donderdag-middag/afmelddata.txt", 200, kBestand);
        EXPECT_TRUE(site.start());
        qputenv("http_proxy", site.proxyAdres().toLatin1());
        schrijfInstellingen(true);
    }
    // Quellor.ini: the club, and whether the first screen is passed over (GEENVS).
    void schrijfInstellingen(bool geenVoorscherm) {
        QFile q(map.filePath("Quellor.ini"));
        ASSERT_TRUE(q.open(QIODevice::WriteOnly | QIODevice::Truncate));
        q.write(QByteArray("SPEELD=17\r\nDOMNAAM=mijnclub.nl\r\nZOOM=1\r\nGEENVS=") + (geenVoorscherm ? "1" : "0") +
                "\r\n");
    }
    ~Opstelling() { qunsetenv("http_proxy"); }
    OverzichtOmgeving omgeving() { return {&meldingen, &bord, nullptr, QString(), "De Club", nullptr}; }
};

// Every window these tests show is checked as the user sees it when it goes.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

TEST(frmAfmHalen, HaaltToontEnVerwerkt) {
    Opstelling o;
    frmAfmHalen f(o.map.path(), o.http, o.omgeving());
    f.vandaag = [] { return QDate(2026, 12, 15); };
    EXPECT_EQ(f.findChild<QComboBox*>("cmbSpeeldag")->currentText(), "donderdag-middag");
    EXPECT_EQ(f.findChild<QLineEdit*>("txtDomeinNaam")->text(), "mijnclub.nl");
    EXPECT_TRUE(f.findChild<QRadioButton*>("opt1_1")->isChecked());
    ASSERT_TRUE(f.cmdToon_Click());
    EXPECT_EQ(o.site.verzoeken.value(0), "GET http://www.mijnclub.nl/afm/donderdag-middag/afmelddata.txt HTTP/1.1");
    // The local copy has CR LF line ends.
    QFile kopie(o.map.filePath("AfmeldData/donderdag-middag.txt"));
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kopie.readAll().contains("Bep\r\n #zittingv"));
    frmToon* t = f.overzicht();
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->schaal(), 0.9);
    EXPECT_EQ(f.gegevens().DagenDim, QStringList({"", "20261217-2"}));
    auto* verwerk = t->findChild<QPushButton*>("cmdVerwerkEafm");
    ASSERT_TRUE(verwerk->isEnabled());
    t->cmdVerwerkEafm_Click();
    EXPECT_EQ(o.bord.ops, QStringList({"1:100001", "1:100002", "1:100003", "3:100004100005", "klaar"}));
    ASSERT_EQ(t->vinken().size(), 4u);
    EXPECT_EQ(t->vinken()[2].vinkOfKruis, 2);
    // Cor (row 2) was not found on the board: the report says so, and counts his row out.
    EXPECT_EQ(o.meldingen.getoond.back().tekst, "Alle 2 regels zijn doorlopen, 1 regels zijn verwerkt.\r\n\r\nNiet verwerkt (zie de kruisjes en de meldingen); "
              "verwerk deze met de hand:\r\nregel 2: Cor");
    t->cmdVerwerkEafm_Click();
    EXPECT_EQ(o.meldingen.getoond.back().tekst, "U kunt niet nogmaals deze regels verwerken!");
    EXPECT_FALSE(verwerk->isEnabled());
    // The settings are written after the fetch, GEENVS always 0.
    QFile q(o.map.filePath("Quellor.ini"));
    ASSERT_TRUE(q.open(QIODevice::ReadOnly));
    EXPECT_EQ(q.readAll(), "SPEELD=17\r\nDOMNAAM=mijnclub.nl\r\nZOOM=1\r\nGEENVS=0\r\n");
    // A look at the page.
    if (qEnvironmentVariableIsSet("TLM_SCHERMAFDRUK")) t->grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK"));
}

// Notices as the site sends them (UTF-8): a name with an emoji, one with a letter the suite's
// files cannot hold, an outsider typed with an emoji. The overview shows each with the
// nearest text (an emoji as nothing), never a box, and says once which names of the notice
// file changed; fetched again, nothing more is said.
TEST(frmAfmHalen, MeldingMetEmojiOfLetterBuitenDeCodepagina) {
    for (const tlm::toets::Bronnaam& g : tlm::toets::kBronnamen) {
        SCOPED_TRACE(g.naam().toStdString());
        Opstelling o;
        const QString bestand = " #zittingv=20261217#zittingt=donderdag 17 dec#verzonden=1#absentie=0#idverz=100001#naverz=Ad \U0001F600"
                                "#idpart=100002#napart=" + g.naam() + "\n"
                                " #zittingv=20261217#zittingt=donderdag 17 dec#verzonden=2#absentie=1#idverz=100003#naverz=Cor"
                                "#idpart=100004#napart=Dirk#idinval1=0#idinval3=0#nainval2=Gé \U0001F44D Buiten#invalkeus=ja\n";
        o.site.zetAntwoord("/afm/donderdag-middag/afmelddata.txt", 200, bestand.toUtf8());
        frmAfmHalen f(o.map.path(), o.http, o.omgeving());
        f.vandaag = [] { return QDate(2026, 12, 15); };
        ASSERT_TRUE(f.cmdToon_Click());
        frmToon* t = f.overzicht();
        ASSERT_NE(t, nullptr);
        // Each name as it stands, or in the shorter form of the one order of names that its
        // column asks for (the first names as initials).
        for (const QString& getoond : {QStringLiteral("Ad"), g.geschreven(), QString::fromUtf8("     Gé Buiten")}) {
            const tlm::Tekenopdracht* heel = t->opname().zoekTekst(getoond);
            for (const QString& vorm : tlm::NaamVormen(tlm::NaamdelenUitTekst(getoond)))
                if (!heel) heel = t->opname().zoekTekst(QString(getoond).replace(getoond.trimmed(), vorm));
            EXPECT_NE(heel, nullptr) << getoond.toStdString();
        }
        const QString pad = QDir::toNativeSeparators(o.map.filePath("AfmeldData/donderdag-middag.txt"));
        tlm::toets::ControleerGezegd(o.meldingen.teksten(), pad,
                                     {QString::fromUtf8("Ad 😀"), g.naam(), QString::fromUtf8("Gé 👍 Buiten")},
                                     {"Ad", g.geschreven(), QString::fromUtf8("Gé Buiten")});
        EXPECT_TRUE(o.meldingen.teksten().filter(tlm::AanpassingenInleiding()).value(0).contains(
            QString::fromUtf8("'Ad 😀' wordt 'Ad' ('😀' weggelaten: daar lijkt geen letter op)")));
        // Fetched again: the same names, said before.
        t->close();
        o.meldingen.getoond.clear();
        ASSERT_TRUE(f.cmdToon_Click());
        EXPECT_TRUE(o.meldingen.teksten().filter(tlm::AanpassingenInleiding()).isEmpty()) << o.meldingen.teksten().join('|').toStdString();
    }
}

TEST(frmAfmHalen, MisluktDownloadLaatInstellingen) {
    Opstelling o;
    o.site.zetAntwoord("/afm/donderdag-middag/afmelddata.txt", 500, "kapot");
    frmAfmHalen f(o.map.path(), o.http, o.omgeving());
    EXPECT_FALSE(f.cmdToon_Click());
    EXPECT_EQ(f.overzicht(), nullptr);
    EXPECT_EQ(o.meldingen.getoond.back().tekst, "Downloaden van het afmeld-bestand is niet gelukt!");
    QFile q(o.map.filePath("Quellor.ini"));
    ASSERT_TRUE(q.open(QIODevice::ReadOnly));
    EXPECT_TRUE(q.readAll().contains("GEENVS=1"));
    f.findChild<QComboBox*>("cmbSpeeldag")->setCurrentIndex(0);
    EXPECT_FALSE(f.cmdToon_Click());
    EXPECT_EQ(o.meldingen.getoond.back().tekst, "U moet een speeldag kiezen!");
}

TEST(frmToon, ParencontroleBlokkerenEnPrinten) {
    Opstelling o;
    o.bord.paren = {{4, "100001", "100009", "Ad", "Zus"}};
    frmAfmHalen f(o.map.path(), o.http, o.omgeving());
    f.vandaag = [] { return QDate(2026, 12, 15); };
    ASSERT_TRUE(f.cmdToon_Click());
    frmToon* t = f.overzicht();
    ASSERT_FALSE(o.meldingen.getoond.empty());
    EXPECT_TRUE(o.meldingen.getoond.back().tekst.startsWith("Afwijkende paren gevonden:"));
    EXPECT_FALSE(t->findChild<QPushButton*>("cmdVerwerkEafm")->isEnabled());
    t->findChild<QLineEdit*>("txtUitsluiten")->setText("1,x");
    t->Command1_Click();
    EXPECT_TRUE(IsGeblokkeerd(f.gegevens().AfmeldDimC, 1));
    EXPECT_FALSE(IsGeblokkeerd(f.gegevens().AfmeldDimC, 2));
    QTemporaryDir pdf;
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = pdf.path();
    OverzichtOmgeving om = o.omgeving();
    om.printerkeuze = &keuze;
    frmToon p(f.gegevens(), om, DatumOptie::A, 0);
    EXPECT_TRUE(p.cmdPrinten_Click());
    ASSERT_EQ(keuze.bestanden.size(), 1);
    EXPECT_TRUE(QFile::exists(keuze.bestanden[0]));
}

TEST(frmToon, PaginaDraagtAlleDagen) {
    // Three dates of 20 notices: more than one sheet high, and every block is on the page.
    QString b;
    for (int d = 0; d < 3; ++d)
        for (int i = 0; i < 20; ++i)
            b += QStringLiteral(" #zittingv=2026122%1#zittingt=dinsdag x#verzonden=%2#absentie=1#idverz=1000%3#naverz=N%3\r\n")
                     .arg(d).arg(i, 2, 10, QLatin1Char('0')).arg(d * 20 + i + 10);
    AfmeldGegevens g;
    LeesBestandSorteren(g, b, DatumOptie::C, QDate(2026, 1, 1));
    MaakDagenDim(g);
    tlm::TestMeldingen m;
    frmToon t(g, {&m, nullptr, nullptr, QString(), "C", nullptr}, DatumOptie::C, 0);
    EXPECT_GT(t.paginaHoogte(), 299);
    EXPECT_DOUBLE_EQ(t.paginaHoogte(), 26.5 * 3 + 5 * 60 + 8 * 2 + 20);
    const auto titels = t.opname().zoekTeksten("Meldingen via INTERNET voor:");
    ASSERT_EQ(titels.size(), 3u);
    EXPECT_LT(titels[2].y, t.paginaHoogte());
    EXPECT_FALSE(t.findChild<QPushButton*>("cmdVerwerkEafm")->isEnabled());  // option C: no processing
}

TEST(frmToon, EditorVerwerktAlleenEigenLedensleutels) {
    // The editor's overview: federation numbers are shown but never processed.
    const QString tlm = QStringLiteral(
        " #zittingv=20261217#zittingt=donderdag 17 dec#verzonden=1#absentie=1#idverz=100001#naverz=Ad#idpart=100002#napart=Bep"
        "#idinval1=0#idinval3=0#nainval2=Xander#invalkeus=ja\r\n"
        " #zittingv=20261217#zittingt=donderdag 17 dec#verzonden=2#absentie=1#idverz=100003#naverz=Cor#idpart=100004#napart=Dirk"
        "#idinval1=100005#nainval1=Els#nainval2=Vrij#invalkeus=ja\r\n"
        " #zittingv=20261217#zittingt=donderdag 17 dec#verzonden=3#absentie=1#idverz=100003#naverz=Cor#idpart=100004#napart=Dirk\r\n");
    const QString bond = QStringLiteral(
        " #zittingv=20261217#zittingt=donderdag 17 dec#verzonden=1#absentie=0#idverz=4711#naverz=Ad#idpart=4712#napart=Bep#nainval2=Xander\r\n"
        " #zittingv=20261217#zittingt=donderdag 17 dec#verzonden=2#absentie=0#idverz=4711#naverz=Ad#idpart=4712#napart=Bep\r\n");
    struct Geval {
        QString bestand;
        bool lijstMetBondsnummers;
        QString melding;  // the refusal, empty when processed
    };
    const Geval gevallen[] = {
        {tlm, false, QString()},
        {tlm, true, "Deze afmeldlijst is niet geschikt voor verwerking van Internet-afmeldingen!\r\nHij is gemaakt in 'Halvisto' met NBB-gegevens.\r\n\r\nU zult de spelers handmatig moeten verwerken."},
        {bond, false, "Deze Internet-afmeldingen kunnen niet worden verwerkt!\r\nDie zijn gemaakt met 'Halvisto' tbv NBBR.\r\n\r\nU zult de spelers handmatig moeten verwerken."},
    };
    for (const Geval& geval : gevallen) {
        AfmeldGegevens g;
        g.AlleenTLMid = true;
        LeesBestandSorteren(g, geval.bestand, DatumOptie::A, QDate(2026, 12, 15));
        MaakDagenDim(g);
        tlm::TestMeldingen m;
        ToonBord bord;
        OverzichtOmgeving om{&m, &bord, nullptr, "Gr05-,4711#100001#", "De Club", nullptr};
        om.editor = true;
        om.lijstMetBondsnummers = [&] { return geval.lijstMetBondsnummers; };
        frmToon t(g, om, DatumOptie::A, 0);
        EXPECT_EQ(t.windowTitle(), "Overzicht van de Internet-afmeldingen voor de komende speeldag.");
        const bool metId = geval.bestand == tlm;
        EXPECT_EQ(g.AfmeldingenMetTLMid, metId ? 1 : 0);
        EXPECT_EQ(t.opname().zoekTeksten(metId ? "(vanuit TLM-data)" : "(vanuit NBB-data)").size(), 1u);
        if (metId) {
            // Free text only: "###" and the name; a member substitute and a free text: the
            // free text is shown, the member's key is processed.
            EXPECT_EQ(g.AfmeldDim(1, 5), "     Xander");
            EXPECT_EQ(g.AfmeldDim(1, 8), "3");
            EXPECT_EQ(g.AfmeldDimC(1, 5), "###Xander");
            EXPECT_EQ(g.AfmeldDim(2, 5), "     Vrij");
            EXPECT_EQ(g.AfmeldDimC(2, 5), "100005");
            EXPECT_TRUE(IsGeblokkeerd(g.AfmeldDimC, 2));  // superseded by the third
        } else {
            // No member register: no keys, and the blocking rules do not run.
            EXPECT_EQ(g.AfmeldDimC(1, 3), "");
            EXPECT_EQ(g.AfmeldDimC(1, 5), "");
            EXPECT_FALSE(IsGeblokkeerd(g.AfmeldDimC, 1));
        }
        m.antwoorden = {tlm::Antwoord::OK};
        t.cmdVerwerkEafm_Click();
        if (geval.melding.isEmpty()) {
            EXPECT_EQ(m.getoond.back().tekst, "Alle 3 regels zijn doorlopen, 2 regels zijn verwerkt.");
        } else {
            EXPECT_EQ(m.getoond.back().tekst, geval.melding);
            EXPECT_TRUE(bord.ops.isEmpty());
        }
    }
}

TEST(frmToon, EditorParencontroleAnnulerenPerMelding) {
    // Cancel ends the check of one notice; the next notice is still compared.
    AfmeldGegevens g;
    g.AlleenTLMid = true;
    LeesBestandSorteren(g, QStringLiteral(
        " #zittingv=20261217#verzonden=1#absentie=1#idverz=100001#naverz=Ad#idpart=100002#napart=Bep\r\n"
        " #zittingv=20261217#verzonden=2#absentie=1#idverz=100003#naverz=Cor#idpart=100004#napart=Dirk\r\n"), DatumOptie::C, QDate(2026, 1, 1));
    MaakDagenDim(g);
    DataNaarDimC(g, 1, QString());
    ToonBord bord;
    bord.paren = {{4, "100001", "100009", "Ad", "Zus"}, {5, "100002", "100008", "Bep", "Wim"}, {6, "100003", "100007", "Cor", "Jo"}};
    QStringList getoond;
    EXPECT_TRUE(ParenControle(g, bord, [&](const QString& s) {
        getoond << s;
        return false;
    }));
    ASSERT_EQ(getoond.size(), 2);
    EXPECT_TRUE(getoond[0].contains("ZITTINGLIJST regel 4"));
    EXPECT_TRUE(getoond[1].contains("ZITTINGLIJST regel 6"));
    EXPECT_TRUE(getoond[1].endsWith(")\r\n\r\nU moet dit eerst verhelpen d.m.v een nieuwe afmelding waardoor de voorgaande(n) vervallen."));
}

TEST(frmAfmHalen, EditorWachtOpEenSpeeldag) {
    QTemporaryDir map;
    platform::QtHttpHaler http;
    tlm::TestMeldingen m;
    ToonBord bord;
    OverzichtOmgeving om{&m, &bord, nullptr, QString(), "De Club", nullptr};
    om.editor = true;
    frmAfmHalen f(map.path(), http, om);
    auto* toon = f.findChild<QPushButton*>("cmdToon");
    EXPECT_EQ(f.findChild<QComboBox*>("cmbSpeeldag")->currentIndex(), -1);
    EXPECT_FALSE(toon->isEnabled());
    EXPECT_TRUE(f.findChild<QRadioButton*>("opt1_4")->isHidden());  // 100% to 70% only
    f.findChild<QComboBox*>("cmbSpeeldag")->setCurrentIndex(0);
    EXPECT_TRUE(toon->isEnabled());
    EXPECT_FALSE(f.cmdToon_Click());
    EXPECT_EQ(m.getoond.back().tekst, "U moet een speeldag kiezen!");
}

TEST(frmAfmHalen, EditorSlaatHetVensterOverMetGeenVS) {
    // The settings file says GEENVS=1: the editor's window fetches at once, opens the
    // overview and is never shown; the settings keep the skip; the window goes with the
    // overview. The seating program's window ignores the skip.
    for (const bool editor : {true, false}) {
        SCOPED_TRACE(editor);
        Opstelling o;
        OverzichtOmgeving om = o.omgeving();
        om.editor = editor;
        QPointer<frmAfmHalen> f = new frmAfmHalen(o.map.path(), o.http, om);
        f->setAttribute(Qt::WA_DeleteOnClose);
        EXPECT_EQ(f->voorschermOvergeslagen(), editor);
        EXPECT_EQ(f->overzicht() != nullptr, editor);
        EXPECT_EQ(o.site.verzoeken.size(), editor ? 1 : 0);
        EXPECT_FALSE(f->isVisible());
        QFile q(o.map.filePath("Quellor.ini"));
        ASSERT_TRUE(q.open(QIODevice::ReadOnly));
        EXPECT_TRUE(q.readAll().endsWith("GEENVS=1\r\n"));
        if (!editor) {
            delete f.data();
            continue;
        }
        EXPECT_TRUE(f->overzicht()->isVisible());
        f->overzicht()->close();
        // The overview goes, then the window it closes.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(f.isNull());
    }
}

// The editor keeps its overview open while the notices are fetched again, and the page shows
// the notices read before; "Verwerk" clicked then processes the notices fetched last, and the
// page shows them.
TEST(frmToon, VerwerkNeemtDeMeldingenVanNu) {
    Opstelling o;
    ASSERT_NO_FATAL_FAILURE(o.schrijfInstellingen(false));
    OverzichtOmgeving om = o.omgeving();
    om.editor = true;
    om.lijstMetBondsnummers = [] { return false; };
    frmAfmHalen f(o.map.path(), o.http, om);
    f.vandaag = [] { return QDate(2026, 12, 15); };
    ASSERT_TRUE(f.cmdToon_Click());
    const QPointer<frmToon> t = f.overzicht();
    ASSERT_FALSE(t.isNull());
    EXPECT_EQ(t->opname().zoekTeksten("Cor").size(), 1u);
    // Meanwhile Cor's notice is withdrawn and Gijs and Hans send one.
    o.site.zetAntwoord("/afm/donderdag-middag/afmelddata.txt", 200,
                       " #zittingv=20261217#zittingt=donderdag 17 dec#verzonden=1#absentie=0#idverz=100001#naverz=Ad"
                       "#idpart=100002#napart=Bep\n"
                       " #zittingv=20261217#zittingt=donderdag 17 dec#verzonden=3#absentie=0#idverz=100011#naverz=Gijs"
                       "#idpart=100012#napart=Hans\n");
    ASSERT_TRUE(f.cmdToon_Click());
    ASSERT_EQ(f.overzicht(), t.data());   // the same overview, its page as before
    EXPECT_EQ(t->opname().zoekTeksten("Gijs").size(), 0u);
    auto* verwerk = t->findChild<QPushButton*>("cmdVerwerkEafm");
    ASSERT_TRUE(verwerk->isEnabled());
    o.meldingen.getoond.clear();
    verwerk->click();
    EXPECT_EQ(o.bord.ops, QStringList({"1:100001", "1:100002", "1:100011", "1:100012", "klaar"}));
    EXPECT_EQ(o.meldingen.teksten().value(o.meldingen.teksten().size() - 1), "Alle 2 regels zijn doorlopen, 1 regels zijn verwerkt.\r\n\r\nNiet verwerkt (zie de kruisjes en de meldingen); "
              "verwerk deze met de hand:\r\nregel 2: Gijs en Hans");
    EXPECT_EQ(t->opname().zoekTeksten("Gijs").size(), 1u);
    EXPECT_EQ(t->opname().zoekTeksten("Cor").size(), 0u);
}

// The board as it is at the click: a board that holds no rows gets nothing and that is said;
// a notice whose pair no longer sits together there is shown by the pair check and nothing is
// processed; the board set right and the page drawn anew ("OK"), "Verwerk" processes.
TEST(frmToon, VerwerkNeemtHetBordVanNu) {
    Opstelling o;
    o.bord.paren = {{1, "100001", "100002", "Ad", "Bep"}, {2, "100003", "100004", "Cor", "Dirk"}};
    frmAfmHalen f(o.map.path(), o.http, o.omgeving());
    f.vandaag = [] { return QDate(2026, 12, 15); };
    ASSERT_TRUE(f.cmdToon_Click());
    frmToon* t = f.overzicht();
    auto* verwerk = t->findChild<QPushButton*>("cmdVerwerkEafm");
    ASSERT_TRUE(verwerk->isEnabled()) << o.meldingen.teksten().join('|').toStdString();
    // The board emptied meanwhile.
    o.bord.regels = false;
    o.bord.paren.clear();
    o.meldingen.getoond.clear();
    verwerk->click();
    EXPECT_TRUE(o.bord.ops.isEmpty()) << o.bord.ops.join('|').toStdString();
    EXPECT_EQ(o.meldingen.teksten(), QStringList({"Er is geen lijst met spelers geladen; de meldingen kunnen niet worden "
                                                  "verwerkt.\r\n\r\nLaad eerst de lijst van de zitting."}));
    // A list again, with Ad seated beside Zus.
    o.bord.regels = true;
    o.bord.paren = {{4, "100001", "100009", "Ad", "Zus"}, {2, "100003", "100004", "Cor", "Dirk"}};
    o.meldingen.getoond.clear();
    verwerk->click();
    EXPECT_TRUE(o.bord.ops.isEmpty()) << o.bord.ops.join('|').toStdString();
    ASSERT_EQ(o.meldingen.getoond.size(), 1u) << o.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(o.meldingen.getoond[0].tekst.startsWith("Afwijkende paren gevonden:\r\n\r\nIn de ZITTINGLIJST regel 4:"));
    EXPECT_FALSE(verwerk->isEnabled());
    // Ad beside Bep again; "OK" draws the page anew, and the notices are processed.
    o.bord.paren = {{1, "100001", "100002", "Ad", "Bep"}, {2, "100003", "100004", "Cor", "Dirk"}};
    t->findChild<QPushButton*>("Command1")->click();
    ASSERT_TRUE(verwerk->isEnabled());
    verwerk->click();
    EXPECT_EQ(o.bord.ops, QStringList({"1:100001", "1:100002", "1:100003", "3:100004100005", "klaar"}));
    EXPECT_EQ(o.meldingen.getoond.back().tekst, "Alle 2 regels zijn doorlopen, 1 regels zijn verwerkt.\r\n\r\nNiet verwerkt (zie de kruisjes en de meldingen); "
              "verwerk deze met de hand:\r\nregel 2: Cor");
}

TEST(frmAfmHalen, EditorHoudtHetOverzichtBijOpnieuwHalen) {
    Opstelling o;
    ASSERT_NO_FATAL_FAILURE(o.schrijfInstellingen(false));
    OverzichtOmgeving om = o.omgeving();
    om.editor = true;
    frmAfmHalen f(o.map.path(), o.http, om);
    ASSERT_TRUE(f.cmdToon_Click());
    EXPECT_FALSE(f.voorschermOvergeslagen());
    const QPointer<frmToon> eerste = f.overzicht();
    ASSERT_TRUE(f.cmdToon_Click());
    EXPECT_FALSE(eerste.isNull());
    EXPECT_EQ(f.overzicht(), eerste.data());
    EXPECT_EQ(o.site.verzoeken.size(), 2);
}

}  // namespace frmToon_test
