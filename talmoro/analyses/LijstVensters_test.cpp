// The windows of the guide cards, the monitor, the frequency tables, the result lists and
// the analyses as a user opens them on the demo club: each fits a small screen, its captions
// read whole and its controls stand apart; and the numbers of the lists carry one decimal
// sign, the machine's, whether that machine is set to plain English (LANG=C.UTF-8) or to
// Dutch (nl_NL).

#include "Toetsbestanden.h"
#include "Printen.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "Vensterkeuring.h"
#include "Opstart.h"
#include "frmMain.h"
#include "modAlgemeen_Spelers.h"

#include "Document.h"
#include "Opnamevlak.h"
#include "frmAlphalijst.h"
#include "frmCompIndInst.h"
#include "frmCompStandInd.h"
#include "frmToonLeiderPr.h"
#include "frmCtrAnalyse.h"
#include "frmFQSmain.h"
#include "frmFQSthuis.h"
#include "frmGidsbriefjes.h"
#include "frmGidsbriefjesINDIV.h"
#include "frmLocaties.h"
#include "frmMonitor.h"
#include "frmOntmIngave.h"
#include "frmScorekaart.h"
#include "frmUitslagNZ.h"
#include "frmZitTeamUitslag.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>

namespace lijstvensters_test {

using namespace talmoro;

// Where a window's layout covers a control on purpose (none so far).
const std::vector<tlm::toets::Uitzondering>& Uitzonderingen() {
    static const std::vector<tlm::toets::Uitzondering> u;
    return u;
}

// The machine's number settings for one test: plain English or Dutch.
class Landinstelling : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        m_oud = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    }
    void TearDown() override { QLocale::setDefault(m_oud); }
    QChar decimaal() const { return QLocale().decimalPoint().front(); }

private:
    QLocale m_oud;
};

// The decimal signs of the percentages ("59,76%", "55.12 %", "(63.26)") in the texts.
QString Tekens(const QStringList& teksten) {
    static const QRegularExpression getal(QStringLiteral("\\d([.,])\\d+ ?%|\\(\\d+([.,])\\d+\\)"));
    QString tekens;
    for (const QString& t : teksten)
        for (auto it = getal.globalMatch(t); it.hasNext();) {
            const auto m = it.next();
            tekens += m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        }
    return tekens;
}

QStringList Teksten(const tlm::Opnamevlak& v) {
    QStringList r;
    for (const auto& o : v.vanSoort(tlm::Opdrachtsoort::Tekst)) r << o.tekst;
    return r;
}

QStringList Teksten(tlm::Document& doc) {
    tlm::Opnamevlak v(doc.formaat(1));
    doc.tekenPagina(v, 1);
    return Teksten(v);
}

// The demo club with "Demo dinsdag" active, its main window, and every window that opens
// looked at as it opens.
struct Wandeling {
    TestStaat t;
    tlm::TestPrinterkeuze printer;
    std::unique_ptr<frmMain> f;
    QStringList fouten;
    QStringList geopend;
    // Per list, the decimal signs of its percentages.
    QMap<QString, QString> tekens;
    // What a window opened from another one still gets to do before it closes.
    std::function<void(QDialog&)> verder;

    explicit Wandeling(const QString& zitting = QStringLiteral("Demo dinsdag")) {
        // The demo club as it is, with its own schema file.
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
        ZetProgrammaMappen(t.st, t.map.path());
        t.st.ClubNaam = QStringLiteral("Bridgeclub De Demo");
        EXPECT_TRUE(KiesZitting(t.st, zitting));
        EXPECT_TRUE(modAlgemeen::LeesSpelerNamen(t.st));
        t.st.cmbUitvLijn = QStringList{"A", "B"};
        t.st.UitvLijn = 1;
        printer.pdfMap = t.pad("Documenten");
        f = std::make_unique<frmMain>(t.st);
        f->zetPrinterkeuze(&printer);
        f->toonModaal = [this](QDialog& w) { Bekijk(w); };
    }
    ~Wandeling() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != f.get()) w->close();
    }

    void Keur(QWidget& w) {
        geopend << w.objectName();
        // With TLM_SCHERMAFDRUK set to a folder, every window is kept there as a picture.
        const QString map = qEnvironmentVariable("TLM_SCHERMAFDRUK");
        if (!map.isEmpty()) w.grab().save(map + u'/' + w.objectName() + u'_' + QLocale().name() + QStringLiteral(".png"));
        for (const QString& fout : tlm::toets::KeurVenster(&w, Uitzonderingen())) fouten << fout;
    }
    void Bekijk(QDialog& w) {
        w.show();
        QApplication::processEvents();
        Keur(w);
        OpenVerder(w);
        w.close();
    }
    // What a user opens from a window in its turn, and the numbers of its lists.
    void OpenVerder(QWidget& w) {
        if (auto* fq = qobject_cast<frmFQSmain*>(&w)) {
            for (QPushButton* k : {fq->cmdLP, fq->cmdAfdrukFS, fq->cmdThuisFS, fq->cmdToonPrintInvul, fq->cmdUitleg})
                if (k->isEnabled()) k->click();
        } else if (auto* lp = qobject_cast<frmToonLeiderPr*>(&w)) {
            tekens["leider-prestaties"] += Tekens(Teksten(lp->document()));
        } else if (auto* ci = qobject_cast<frmCompIndInst*>(&w)) {
            ci->cmdSelAlles->click();
            ci->cmdToonOverzInd->click();
        } else if (auto* cs = qobject_cast<frmCompStandInd*>(&w)) {
            tekens["individuele stand"] += Tekens(Teksten(cs->voorbeeld()));
        } else if (auto* gb = qobject_cast<frmGidsbriefjes*>(&w)) {
            for (QPushButton* k : {gb->cmdGBonderhoud, gb->cmdToon1e, gb->cmdLogoMaken})
                if (k->isEnabled()) k->click();
        } else if (auto* gi = qobject_cast<frmGidsbriefjesINDIV*>(&w)) {
            for (QPushButton* k : {gi->cmdGBonderhoud, gi->cmdToon1e})
                if (k->isEnabled()) k->click();
        } else if (auto* oi = qobject_cast<frmOntmIngave*>(&w)) {
            oi->Option2->click();   // the single sessions
            oi->cmdSelectAlles->click();
            oi->cmdStart->click();
        } else if (auto* nz = qobject_cast<frmUitslagNZ*>(&w)) {
            tekens["NZ-OW uitslag"] += Tekens(Teksten(nz->voorbeeld()));
            nz->cmdToon->click();   // the averages too
            tekens["NZ-OW uitslag"] += Tekens(Teksten(nz->voorbeeld()));
            nz->toonModaal = [this](QDialog& d) { Bekijk(d); };
            nz->cmdClubCorr->click();
        } else if (auto* zt = qobject_cast<frmZitTeamUitslag*>(&w)) {
            zt->Option2->click();
            const auto& z = zt->teams();
            QStringList t;
            for (int r = 1; r <= z.AantalTeams; ++r)
                for (int c = 1; c <= z.AantalLijnen + 2; ++c) t << z.TeamRangLijst.waarde(r, c) + (c == z.AantalLijnen + 2 ? "%" : "");
            tekens["teamuitslag"] += Tekens(t);
        }
    }
    // The windows the program opens without waiting.
    void KeurOpenVensters() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != f.get()) {
                Keur(*w);
                OpenVerder(*w);
                w->close();
            }
    }
};

// Every window of these parts, opened by name as the main window's buttons open them.
TEST_P(Landinstelling, VenstersPassenEnHunOpschriftenZijnHeel) {
    Wandeling w;
    const char* namen[] = {"frmSlems",          "frmOnwContr",    "frmOntmIngave",    "frmCtrAnalyse",
                           "frmKomtVoorIn",     "frmLijnletters", "frmPercentageRaden", "frmRedactieTXT",
                           "frmToonLijnStilzit", "frmFQSmain",     "frmCompIndInst",   "frmAlphalijst",
                           "frmLocaties",       "frmGidsbriefjes"};
    for (const char* naam : namen) {
        SCOPED_TRACE(naam);
        w.f->opener().open(QString::fromLatin1(naam), Wijze::Modaal);
    }
    for (const char* naam : {"frmZitTeamUitslag", "frmUitslagNZ", "frmMonitor"}) {
        SCOPED_TRACE(naam);
        w.f->opener().open(QString::fromLatin1(naam), Wijze::NietModaal);
        QApplication::processEvents();
        w.KeurOpenVensters();
    }
    w.t.st.SnelSpelLijn = 1;
    w.t.st.SnelSpelNr = 4;
    for (const char* naam : {"frmScorekaart", "frmPicSpel"}) {
        w.f->opener().open(QString::fromLatin1(naam), Wijze::NietModaal);
        w.KeurOpenVensters();
    }
    for (const char* naam : namen) EXPECT_TRUE(w.geopend.contains(QString::fromLatin1(naam))) << naam;
    // The windows opened from those in their turn.
    for (const char* naam : {"frmToonLeiderPr", "frmCompStandInd", "frmUitslagNZcorr", "frmGBLijnTxt", "frmToonGB",
                             "frmMaakLogos", "frmOntmoetingen", "frmFQSthuis"})
        EXPECT_TRUE(w.geopend.contains(QString::fromLatin1(naam))) << naam << ": " << w.geopend.join(' ').toStdString();
    EXPECT_TRUE(w.fouten.isEmpty()) << w.fouten.join(u'\n').toStdString();

    // Every list carries the machine's decimal sign, and only that one.
    for (const char* lijst : {"leider-prestaties", "individuele stand", "NZ-OW uitslag", "teamuitslag"}) {
        SCOPED_TRACE(lijst);
        const QString t = w.tekens.value(QString::fromLatin1(lijst));
        EXPECT_FALSE(t.isEmpty()) << "geen percentages gevonden";
        EXPECT_EQ(t.toStdString(), std::string(static_cast<size_t>(t.size()), decimaal().toLatin1()));
    }
}

// The individual evening of the demo: its guide cards and what they open.
TEST_P(Landinstelling, IndividueleZittingVenstersPassen) {
    Wandeling w(QStringLiteral("Demo individueel"));
    // Chosen as a user chooses it, which reads its schema.
    w.t.env.register_.zet("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal",
                          w.t.pad("Documenten"));
    w.f->Laden();
    w.f->cmdKiesZitting->click();
    w.f->cmdOK->click();
    ASSERT_EQ(1, w.t.st.IndivSchema);
    w.f->opener().open(QStringLiteral("frmGidsbriefjesINDIV"), Wijze::Modaal);
    for (const char* naam : {"frmGidsbriefjesINDIV", "frmGBLijnTxt", "frmToonGB"})
        EXPECT_TRUE(w.geopend.contains(QString::fromLatin1(naam))) << naam << ": " << w.geopend.join(' ').toStdString();
    EXPECT_TRUE(w.fouten.isEmpty()) << w.fouten.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LANG, Landinstelling, ::testing::Values("C", "nl_NL"));

}  // namespace lijstvensters_test
