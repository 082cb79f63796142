/*
 * Holds two dialogs around the exchange with NBB4. diaNBBacties shows the text of
 * modNBBuitwisseling::OverzichtTekst read-only and can print it; diaImpExpMap lists the folders
 * from modNBBuitwisseling::ImpExpMappen and starts their move into one collecting folder. The text
 * and the folder list are fetched once, in the constructors, so an open window keeps showing what
 * it found at the start. The dialogs work independently of each other and get the shared Staat by
 * reference, so it has to outlive them.
 */
#include "diaNBBacties.h"

#include "Printen.h"
#include "Staat.h"
#include "UitlegPrint.h"
#include "modNBBuitwisseling.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace talmoro {

diaNBBacties::diaNBBacties(Staat& staat, QWidget* ouder) : QDialog(ouder), st(staat) {
    setObjectName(QStringLiteral("diaNBBacties"));
    setWindowTitle(QStringLiteral("Akties NBB4 -  TLM "));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    if (ouder) setWindowIcon(ouder->windowIcon());
    // At 15 twips to a pixel (1440 twips to the inch, 96 pixels to the inch) 13500 / 15 = 900 and
    // 7650 / 15 = 510.
    setFixedSize(900, 510);   // 13500 by 7650 twips
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192);"));
    Text1->setFont(QFont(QStringLiteral("Arial"), 10));
    Text1->setTabStopDistance(32);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdPrinten = new QPushButton(QStringLiteral("Printen"), this);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(cmdPrinten);
    knoppen->addStretch();
    knoppen->addWidget(cmdTerug);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 7, 7);
    l->addWidget(Text1);
    l->addLayout(knoppen);
    connect(cmdPrinten, &QPushButton::clicked, this, &diaNBBacties::cmdPrinten_Click);
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
    // The replacement works on a copy, so the text that OverzichtTekst hands out is not altered.
    Text1->setPlainText(QString(modNBBuitwisseling::OverzichtTekst()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Defined here, where the printer choice held by m_eigenKeuze is a complete type, as a unique_ptr
// needs in order to delete it.
diaNBBacties::~diaNBBacties() = default;

void diaNBBacties::cmdPrinten_Click() {
    // Clears the outcome of an earlier print, because below only a cancelled one writes to it.
    st.LeesStatus = 0;
    // A printer choice set beforehand is used as it is and is not owned here. Otherwise the
    // on-screen one is made at the first click; m_eigenKeuze owns it and printerkeuze points to
    // it, so later clicks reuse it.
    if (!printerkeuze) {
        m_eigenKeuze = std::make_unique<tlm::SchermPrinterkeuze>(this);
        printerkeuze = m_eigenKeuze.get();
    }
    // Prints what the window shows, not a freshly fetched overview.
    auto doc = UitlegDocument(Text1->toPlainText(), 9);
    QPrinter printer;
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = windowTitle();
    const tlm::Printresultaat r = tlm::Print(*doc, printer, *printerkeuze, opdracht);
    // Cancelling sets LeesStatus to 1 without a message. A failure leaves it at 0 and shows the
    // reason as a warning, so LeesStatus alone does not tell failure from success.
    if (r.uitkomst == tlm::Printuitkomst::Geannuleerd) st.LeesStatus = 1;
    else if (r.uitkomst == tlm::Printuitkomst::Mislukt) st.meldingen().waarschuwing(r.fout);
}

diaImpExpMap::diaImpExpMap(Staat& staat, QWidget* ouder) : QDialog(ouder), st(staat) {
    setObjectName(QStringLiteral("diaImpExpMap"));
    setWindowTitle(QStringLiteral("Aanmaken van een Verzamelmap"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    if (ouder) setWindowIcon(ouder->windowIcon());
    auto* frame = new QGroupBox(this);
    // Makes a label inside the frame, named so that it can be found by object name. The lambda
    // captures by reference and is used only while the constructor runs, so frame is still in
    // scope.
    const auto label = [&](const char* naam, const QString& tekst) {
        auto* l = new QLabel(tekst, frame);
        l->setObjectName(QString::fromLatin1(naam));
        return l;
    };
    Label1 = label("Label1", QStringLiteral("TLM maakt standaard een aantal mappen aan in de pc-map 'Documenten'.\n"
                                            "Die mappen worden o.a. gebruikt voor opslag van bestanden die TLM en NBB4 "
                                            "gezamelijk gebruiken."));
    Label3 = label("Label3", QStringLiteral("Zoals:"));
    // One folder to a line: two names A and B become "A", "B" and an empty last line, which keeps
    // some space below the list.
    Label2 = label("Label2", modNBBuitwisseling::ImpExpMappen().join(u'\n') + u'\n');
    Label4 = label("Label4", QStringLiteral("U kunt ervoor kiezen om deze mappen gebundeld onder te brengen in de volgende map: "));
    Label5 = label("Label5", QStringLiteral("'Documenten\\TLM-ImportExport\\...'."));
    // The font is taken from the label itself and only made bold, so family and size stay those of
    // the other labels.
    QFont vet = Label5->font();
    vet.setBold(true);
    Label5->setFont(vet);
    Label6 = label("Label6", QStringLiteral("Doel: Een minder rommelige 'Documenten'-map."));
    cmdVerplaats = new QPushButton(QStringLiteral("Verplaats deze mappen naar de map 'TLM-ImportExport'."), frame);
    cmdVerplaats->setObjectName(QStringLiteral("cmdVerplaats"));
    cmdVerplaats->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
    auto* g = new QGridLayout(frame);
    g->addWidget(Label1, 0, 0, 1, 2);
    // Aligned to the top, so that "Zoals:" stands beside the first folder and not halfway down the
    // list in the next column.
    g->addWidget(Label3, 1, 0, Qt::AlignTop);
    g->addWidget(Label2, 1, 1);
    g->addWidget(Label4, 2, 0, 1, 2);
    g->addWidget(Label5, 3, 0, 1, 2);
    g->addWidget(Label6, 4, 0, 1, 2);
    g->addWidget(cmdVerplaats, 5, 0, 1, 2);
    // The move does not close the window, and its return value is dropped on purpose. The user
    // leaves with this button, whether or not anything was moved.
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(cmdTerug);
    auto* l = new QVBoxLayout(this);
    l->addWidget(frame);
    l->addLayout(knoppen);
    // The gathering asks, and reports what it moved or could not move.
    connect(cmdVerplaats, &QPushButton::clicked, this, [this] { static_cast<void>(modNBBuitwisseling::VerplaatsMappen(st)); });
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace talmoro
