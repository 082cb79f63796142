// Talmoro's windows, opened by the names its main window's buttons open them by.
#include "Openentabel.h"

#include "Opstart.h"
#include "Printen.h"
#include "Processen.h"
#include "Register.h"
#include "Staat.h"
#include "Vensteropener.h"
#include "frmMain.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>

namespace openen {
namespace {

// register_, processen and vensters must be built before omgeving, which is made from them, and
// omgeving before st. printer stands before venster because the window is given a pointer to it
// and must be gone first.
struct TalmoroLopend : Lopend {
    platform::BestandRegister register_;
    platform::TestProcessen processen;
    platform::TestVensterZoeker vensters;
    talmoro::Omgeving omgeving;
    talmoro::Staat st;
    tlm::TestPrinterkeuze printer;
    std::unique_ptr<talmoro::frmMain> venster;

    TalmoroLopend(const QString& club, Kijker& k)
        : register_(QDir(club).filePath(QStringLiteral("registry.ini"))), omgeving{k, register_, processen, vensters},
          st(omgeving) {
        // The result is held in a local until ZetProgrammaMappen has run and is stored in st
        // afterwards, so that call can't overwrite it. TLM_BRONMAP must be a string literal macro,
        // since it is joined to the rest of the path at compile time.
        const QString documentenFout =
            talmoro::BereidDataMapVoor(register_, club + QStringLiteral("/Documenten"), club, QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data"), k);
        talmoro::ZetProgrammaMappen(st, club);
        st.DocumentenMapFout = documentenFout;
        st.BinMap = QStringLiteral("/bin-tlm");  // no other program of the suite is started from here
        printer.pdfMap = club + QStringLiteral("/Documenten");
        venster = std::make_unique<talmoro::frmMain>(st);
        venster->zetPrinterkeuze(&printer);
        // Answers with a constant 2, so this choice needs no dialog.
        venster->kiesRekenprogramma = [] { return 2; };
        venster->show();
        if (!venster->Laden()) {
            venster.reset();
            return;
        }
        // The evening's session chosen as a user chooses it (step 3, the list, "Akkoord"): the
        // windows open on it.
        venster->cmdKiesZitting->click();
        const int i = venster->cmbZittingen->findText(QStringLiteral("Demo dinsdag"));
        // findText gives -1 when the list has no such session. The window then stays, without this
        // session chosen, and start still returns the program; a failed Laden above ends in
        // nullptr instead.
        if (i < 0) return;
        venster->cmbZittingen->setCurrentIndex(i);
        // Qt emits activated when a user picks an item, not on setCurrentIndex, so the signal is
        // sent by hand; otherwise slots connected to it wouldn't run before cmdOK is clicked.
        emit venster->cmbZittingen->activated(i);
        venster->cmdOK->click();
    }
    QWidget* hoofdvenster() override { return venster.get(); }
    // Windows are opened by their own names through the main window's opener, not through a
    // button. Lopend::open is bypassed, which is why vensters below lists names of windows where
    // the other programs list buttons.
    bool open(const QString& naam) override {
        return venster->opener().open(naam, talmoro::Wijze::Modaal);
    }
};

}  // namespace

Programma Talmoro() {
    Programma p;
    p.naam = QStringLiteral("Talmoro");
    p.start = [](const QString& club, Kijker& k) -> std::unique_ptr<Lopend> {
        auto l = std::make_unique<TalmoroLopend>(club, k);
        if (!l->venster) return nullptr;
        return l;
    };
    p.vensters = {
        "frmCompetitie", "frmContrIngWijz", "frmMonitor", "diaTLMInstellingen", "diaBackuppen",
        "dlgZittingOpzet", "frmSchemaTonen", "frmSchemaUitleg", "frmSchemasNaarBestand", "frmDiversen", "frmMaakAllePDFs",
        "diaSvReverse", "frmHelp1", "frmHelp2", "frmHelp3", "frmUpdate", "frmFQSmain", "frmSlems", "frmOnwContr",
        "frmPercentageRaden", "frmZitTeamUitslag", "frmAlphalijst", "frmZitSpecs", "frmZitCorr", "frmSpelSplitsenKeus",
        "frmUitslagNZ", "frmLocaties", "frmContractBriefjes", "frmGidsbriefjes", "frmGidsbriefjesINDIV", "frmZitDeelnemers",
        "frmBMhelp", "frmLogboekHelp", "frmLogboekImp", "diaOnderdrukken",
        "diaNBBacties", "frmKomtVoorIn", "frmOntmIngave", "frmToonLijnStilzit", "diaBekijkSchemas", "frmLijnletters",
        "frmCtrAnalyse", "frmCompIndInst", "diaScripts", "frmSbelangrijk", "frmStepHelp", "frmMaakBWS", "frmBWSzitting",
        "diaBWScompzitting", "frmPicSpel", "frmScorekaart",
    };
    // A name ending in a slash is a folder, and * stands for the session: for Demo dinsdag the
    // fourth entry is Zittingen/Demo dinsdag/USS/.
    p.startbestanden = {
        {"Mappen.ini", "de start schrijft het overdrachtsbestand met de mappen van deze computer voor de andere programma's"},
        {"TLM.ini", "het sluiten van het hoofdvenster schrijft de instellingen, met elke sleutel"},
        {"TLMpdfs/", "de start maakt de ontbrekende PDF-map van het programma"},
        {"Zittingen/*/USS/", "de keus van de zitting maakt haar ontbrekende PDF-map"},
        {"Zittingen/*/USS/PDFs/", "de keus van de zitting maakt haar ontbrekende PDF-map"},
    };
    // Unlike startbestanden, an entry here ties a file to the one window whose opening changes it:
    // window, file, reason.
    p.afgeleid = {
        {"frmMonitor", "Zittingen/Demo dinsdag/PercZit.txt",
         "de monitor haalt bij het openen de contracten op en rekent de zittinguitslag stil opnieuw uit, voor de publicatie"},
    };
    return p;
}

}  // namespace openen
