// Seatora's windows, opened by the buttons of its board.
#include "Openentabel.h"

#include "Processen.h"
#include "Staat.h"
#include "frmMain.h"

#include <QFile>

namespace openen {
namespace {

// processen and omgeving come before st because each is used to build the next; venster comes
// last, so it is destroyed first, while the state is still there.
struct SeatoraLopend : Lopend {
    platform::TestProcessen processen;
    seatora::Omgeving omgeving;
    seatora::Staat st;
    std::unique_ptr<seatora::frmMain> venster;

    SeatoraLopend(const QString& club, Kijker& k) : omgeving{k, processen, {}, {}, {}, {}}, st(omgeving) {
        // These three choices get a fixed answer without a dialog: an empty string for the session
        // and for the file, false for the participants. They are set before the window is made.
        omgeving.kiesRondeZitting = [](const QStringList&, const QStringList&, bool) { return QString(); };
        omgeving.kiesBestand = [](const QString&, const QString&) { return QString(); };
        omgeving.kiesNBBDeelnemers = [] { return false; };
        st.ProgrammaMap = club;
        st.BinMap = QStringLiteral("/bin-tlm");  // no other program of the suite is started from here
        venster = std::make_unique<seatora::frmMain>(st);
        venster->VensterInstellen();
        venster->show();
        venster->Form_Load();
        // The flag is read after Form_Load, so with missing folders the window has already been
        // shown when it is destroyed; start then returns nullptr.
        if (st.MappenOntbreken) venster.reset();
    }
    QWidget* hoofdvenster() override { return venster.get(); }
};

}  // namespace

Programma Seatora() {
    Programma p;
    p.naam = QStringLiteral("Seatora");
    // (Demo dinsdag has contracts: the step to the schemas ends the change of the pair names
    // and writes them; the schema window is opened in a session without contracts below.)
    p.start = [](const QString& club, Kijker& k) -> std::unique_ptr<Lopend> {
        auto l = std::make_unique<SeatoraLopend>(club, k);
        if (!l->venster) return nullptr;
        return l;
    };
    p.vensters = {"cmdHelp1", "cmdToelichting", "cmdInstellingen"};
    // The text up to the colon matters to the code: SeatoraZonderContracten finds the
    // cmdSchemaWijz entry by that prefix and takes it out. Another spelling here would leave the
    // button in both lists there.
    p.overgeslagen = {
        "cmdEmailAfm: alleen in een losse parenzitting met de ranking aan",
        "LBakkoord: legt de keuze uit de lijst van groepen vast",
        "cmbNieuweLijnToev: voegt een lijn toe aan het bord",
        "cmdSchemaWijz: in een zitting met contracten legt 'Einde wijziging paarnamen' de paarnamen vast",
        "cmdToonRusttafels: alleen in een competitiezitting die per zitting wordt ingedeeld",
        "cmdBewaarConcept1: bewaart het concept",
        "cmdBewaren: bewaart de indeling",
        "cmdHVafmDataSave: bewaart de afmeldingen",
        "cmdIndelingAkkoord: legt de indeling vast",
        "cmdHaalParen: haalt de paren op (een import)",
        "cmdHaalRankParen: haalt de paren van de ranking op (een import)",
        "cmdRanking: deelt in naar de ranking (wijzigt het bord)",
        "cmdNaarPlinto: start de optimalisatie (een ander programma)",
        "cmdPlintoReset: wijzigt het bord",
        "cmdPrintPR: print",
        "cmdEinde: sluit het programma",
        "cmdClearP1: wijzigt het bord",
        "cmdHusselReset: wijzigt het bord",
        "cmdHusselen: wijzigt het bord",
        "cmdEvenParenMaken: wijzigt het bord",
        "cmdInvalInvoegen: wijzigt het bord",
        "cmdLaatsteLijnVerw: verwijdert een lijn",
        "cmdOmhoog: wijzigt het bord",
        "cmdOmlaag: wijzigt het bord",
        "cmdTIopdelen: wijzigt het bord",
        "cmdVerwijderLegeRegels: verwijdert regels van het bord",
        "cmdVolgorde: wijzigt het bord",
        "cmdlstBSelClear: wijzigt het bord",
        "cmdSync: synchroniseert met de ledenlijst (wijzigt het bord)",
    };
    p.startbestanden = {
        {"Seatini.ini", "het sluiten van het hoofdvenster schrijft de instellingen van het indelen"},
        {"SeatiniConcepten/", "de start maakt de ontbrekende map van de concepten"},
        {"Documenten/NBB4-ZittingIndelingen/", "de start maakt de ontbrekende uitwisselmap in de Documentenmap"},
    };
    return p;
}

// The seating of a session without contracts, whose step to the schemas opens the schema
// window.
Programma SeatoraZonderContracten() {
    // Starts from a full copy of Seatora's row, so start and startbestanden stay the same.
    Programma p = Seatora();
    p.naam = QStringLiteral("SeatoraZonderContracten");
    // Switches the session in Mappen.ini: ACTZit=Demo dinsdag becomes ACTZit=Demo indeling. The
    // replacement works on raw bytes, so the encoding and line ends of the rest stay as they are.
    // A file without that text is written back with the same content, and one that can't be opened
    // for reading is left alone.
    p.voorbereiden = [](const QString& club) {
        QFile f(club + QStringLiteral("/Mappen.ini"));
        if (!f.open(QIODevice::ReadOnly)) return;
        QByteArray b = f.readAll();
        // The file must be closed first, because a QFile that is still open refuses a second open.
        f.close();
        b.replace("ACTZit=Demo dinsdag", "ACTZit=Demo indeling");
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(b);
    };
    // Replaces the list instead of adding to it; the three buttons that drop out are accounted for
    // in overgeslagen.
    p.vensters = {"cmdSchemaWijz"};
    p.overgeslagen << QStringLiteral("cmdHelp1: geopend op Demo dinsdag") << QStringLiteral("cmdToelichting: geopend op Demo dinsdag")
                   << QStringLiteral("cmdInstellingen: geopend op Demo dinsdag");
    // cmdSchemaWijz is opened in this session, so the reason for skipping it no longer holds. The
    // colon in the prefix keeps a longer button name from matching.
    p.overgeslagen.removeIf([](const QString& o) { return o.startsWith(QStringLiteral("cmdSchemaWijz:")); });
    return p;
}

}  // namespace openen
