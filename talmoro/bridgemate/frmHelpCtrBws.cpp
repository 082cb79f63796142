/*
 * Shows how contracts of a TLM session get into an NBB-4 session, and starts that copy. "Breng de
 * contracten" first runs the checks on the session in st, then hands over to CtrNaarNBB4, which
 * gets a callback for choosing between BWS files. "Tekst printen" goes its own way: it prints what
 * Text1 holds and leaves in st.LeesStatus whether the user cancelled. Messages go through
 * st.meldingen().
 */
#include "frmHelpCtrBws.h"

#include "Melding.h"
#include "Printen.h"
#include "Staat.h"
#include "UitlegPrint.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace talmoro {

// Step 5 speaks of "de knop hieronder", which is cmdBreng in the row under the text; moving that
// button means changing this sentence too. The lines are joined by CR LF, with none after the
// last.
QString UitlegCtrNaarBWS() {
    const QStringList r{
        QStringLiteral("\t\tKopieren van Contracten uit deze TLM-zitting naar een NBB-4-zitting."),
        QString(),
        QStringLiteral("\t\tDeze functie is bedoeld voor de volgende situatie met NBB-4."),
        QString(),
        QStringLiteral("De zitting wordt in TLM gespeeld en alle contracten komen via een internetsite binnen "
                       "(Scorevia). Toch wilt u ook de uitslagensite van de NBB gebruiken, voor de uitslag en "
                       "de meesterpunten."),
        QString(),
        QStringLiteral("Dat kan op de volgende manier:"),
        QStringLiteral("Maak de zitting aan en verwerk haar helemaal in TLM; de internetcontracten komen binnen "
                       "via Scorevia. Doe aan het eind van de zitting het volgende:"),
        QString(),
        QStringLiteral("1. Bewaar in TLM via \"Diversen\" de zittingindeling voor NBB-4."),
        QStringLiteral("2. Maak in NBB-4 een \"Nieuwe open zitting\" en importeer daarin die zittingindeling."),
        QStringLiteral("3. Start in NBB-4 de Bridgemates op, zodat NBB-4 het BWS-bestand aanmaakt (de "
                       "Bridgemate-zender is daarvoor niet nodig)."),
        QStringLiteral("4. Sluit de Bridgemate Control Software (BCS) weer af."),
        QStringLiteral("5. Breng in TLM met de knop hieronder de contracten van alle lijnen in één keer naar het "
                       "BWS-bestand."),
        QStringLiteral("6. Start in NBB-4 de Bridgemates (BCS) opnieuw en druk op \"Continueren\": de contracten "
                       "staan erin."),
        QStringLiteral("7. Open in BCS het tabblad \"Resultaten\", dubbelklik op één contractregel en sluit het "
                       "venster dat dan opent met \"OK\"; daarna verwerkt NBB-4 de contracten."),
        QString(),
        QStringLiteral("Je kunt nu alle noodzakelijke acties doen in NBB-4."),
        QStringLiteral("Laat voor het gemak de vensters van TLM en NBB-4 beide open staan."),
    };
    return r.join(QStringLiteral("\r\n"));
}

frmHelpCtrBws::frmHelpCtrBws(Staat& staat, QWidget* ouder) : QDialog(ouder), st(staat) {
    setObjectName(QStringLiteral("frmHelpCtrBws"));
    setWindowTitle(QStringLiteral("Talmoro (TLM)"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // Each widget is given a Qt parent, which deletes it: Text1 goes with the frame, the frame and
    // the buttons with the dialog.
    auto* frame = new QGroupBox(this);
    Text1 = new QPlainTextEdit(frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 225);"));
    Text1->setFont(QFont(QStringLiteral("Arial"), 9));
    auto* fl = new QVBoxLayout(frame);
    fl->addWidget(Text1);
    cmdPrinten = new QPushButton(QStringLiteral("Tekst printen"), this);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdBreng = new QPushButton(QStringLiteral("Breng de contracten naar NBB-4 (BWS-bestand)"), this);
    cmdBreng->setObjectName(QStringLiteral("cmdBreng"));
    cmdBreng->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
    cmdSluiten = new QPushButton(QStringLiteral("Annuleren"), this);
    cmdSluiten->setObjectName(QStringLiteral("cmdSluiten"));
    cmdSluiten->setStyleSheet(QStringLiteral("background-color: rgb(0, 192, 0);"));
    // The stretch on either side of cmdBreng keeps it apart from the outer two, which stay at the
    // left and right edges. The row has no parent until addLayout hands it to the dialog's layout.
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdPrinten);
    knoppen->addStretch();
    knoppen->addWidget(cmdBreng);
    knoppen->addStretch();
    knoppen->addWidget(cmdSluiten);
    auto* l = new QVBoxLayout(this);
    l->addWidget(frame);
    l->addLayout(knoppen);
    connect(cmdBreng, &QPushButton::clicked, this, &frmHelpCtrBws::cmdBreng_Click);
    connect(cmdPrinten, &QPushButton::clicked, this, &frmHelpCtrBws::cmdPrinten_Click);
    connect(cmdSluiten, &QPushButton::clicked, this, &frmHelpCtrBws::cmdSluiten_Click);
    // The first path is preselected and the list cannot be typed in, so the answer is one of
    // `paden`. Cancel gives an empty string, and that is how the caller sees that nothing was
    // chosen.
    kiesBestand = [this](const QString& vraag, const QStringList& paden) {
        bool ok = false;
        const QString k = QInputDialog::getItem(this, QStringLiteral("BWS-bestand kiezen"), vraag, paden, 0, false, &ok);
        return ok ? k : QString();
    };
    // Comes last because it fills Text1, which has to exist by then.
    Form_Load();
}

// Defined here, where Printen.h is included, so the type held by m_eigenKeuze is complete when it
// is destroyed.
frmHelpCtrBws::~frmHelpCtrBws() = default;

// At 15 twips to the pixel, 11600 / 15 = 773.3 and 6400 / 15 = 426.7, rounded to 773 and 427.
void frmHelpCtrBws::Form_Load() {
    // 11600 by 6400 twips
    resize(773, 427);
    ToonUitleg();
}

void frmHelpCtrBws::ToonUitleg() { Text1->setPlainText(UitlegCtrNaarBWS()); }

// The checks run from a question the user may accept to two flat refusals, and all of them come
// before the copy starts. A competition session whose name starts with "BWS-" therefore gets the
// question first and is still refused after OK.
void frmHelpCtrBws::cmdBreng_Click() {
    auto& m = st.meldingen();
    // Upper case makes the test ignore case: "bws-12" counts as well, while "Club BWS-12" does
    // not, as the prefix must be at the start.
    if (st.ActieveZitting.toUpper().startsWith(QStringLiteral("BWS-"))) {
        const auto a = m.toon(tlm::MeldingSoort::Waarschuwing,
                              QStringLiteral("Dit is een ongebruikelijke actie, maar is wel toegestaan, in de hoop dat "
                                             "u beseft wat er mis kan gaan."),
                              QString(), tlm::Knoppen::OKAnnuleren);
        if (a != tlm::Antwoord::OK) return;
    }
    if (st.CompetitieModus == 1) {
        m.waarschuwing(QStringLiteral("Alleen contracten van losse zittingen toegestaan!"));
        return;
    }
    if (st.IndivSchema == 1) {
        m.waarschuwing(QStringLiteral("Contracten van Individuele zitting zijn niet toegestaan!"));
        return;
    }
    // Set only after the last early return, so no refusal can leave the wait cursor behind.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modCtrNaarBWS::CtrNaarNBB4(st, [this](const QString& vraag, const QStringList& paden) {
        // Override cursors form a stack. The wait cursor is taken off while the user chooses a
        // file and put back afterwards, so the restore after CtrNaarNBB4 still has exactly one to
        // remove. A way out of this callback that skips the second set would upset that balance.
        QApplication::restoreOverrideCursor();
        // Without a chooser the answer is the same empty string as after Cancel.
        const QString k = kiesBestand ? kiesBestand(vraag, paden) : QString();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return k;
    });
    QApplication::restoreOverrideCursor();
}

void frmHelpCtrBws::Printen_dialoog() {
    // The printer choice is made in cmdPrinten_Click, through the printer dialog of Print.
    st.LeesStatus = 0;
}

void frmHelpCtrBws::cmdPrinten_Click() {
    // Clears a 1 left by an earlier cancelled print; it has to come before Print, whose outcome
    // may set it again.
    Printen_dialoog();
    // A printer choice set beforehand is used as it is. Otherwise one is made at the first print
    // and kept in m_eigenKeuze, so later clicks find the pointer filled and use the same object.
    if (!printerkeuze) {
        m_eigenKeuze = std::make_unique<tlm::SchermPrinterkeuze>(this);
        printerkeuze = m_eigenKeuze.get();
    }
    auto doc = UitlegDocument(Text1->toPlainText());
    QPrinter printer;
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = windowTitle();
    const tlm::Printresultaat r = tlm::Print(*doc, printer, *printerkeuze, opdracht);
    // Cancelling gives no message, only LeesStatus 1. A failed print shows its error text and
    // leaves LeesStatus at 0, so that value alone does not tell that something was printed.
    if (r.uitkomst == tlm::Printuitkomst::Geannuleerd) st.LeesStatus = 1;
    else if (r.uitkomst == tlm::Printuitkomst::Mislukt) st.meldingen().waarschuwing(r.fout);
}

// The other two buttons leave the window open, so the user can go on reading the steps after the
// copy. Closing here makes exec() return Rejected, even when contracts were copied.
void frmHelpCtrBws::cmdSluiten_Click() { reject(); }

}  // namespace talmoro
