/*
 * Holds three windows around movement schemas: one shows and prints those of the session, one
 * lists those in Schemas.txt, and one collects the data of a fixed set of numbers and saves it to
 * a file. The texts come from modSchemaTonen and modRekprog; the windows themselves only choose,
 * show, print and save. For printing, the text on the screen goes through SchemaDocument, which
 * expects lines parted by CR LF, while the text fields give back bare line feeds. The windows
 * share the program state by reference and report through its meldingen().
 */
#include "frmSchemaVensters.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Printen.h"
#include "Tekst.h"
#include "Tekststroom.h"
#include "Staat.h"
#include "frmSchemaUitleg.h"
#include "modRekprog.h"
#include "modSchemaTonen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace talmoro {

namespace {

// The parent owns the button. Auto-default is off so that Enter does not press a button merely
// because it has the focus.
QPushButton* SchemaVensterKnop(QWidget* ouder, const char* naam, const QString& tekst) {
    auto* b = new QPushButton(tekst, ouder);
    b->setObjectName(QString::fromLatin1(naam));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Splits on CR LF only: a text with bare line feeds would count as one single line, so a caller
// converts it first.
std::unique_ptr<tlm::Document> SchemaDocument(const QString& tekst, bool liggend) {
    const QStringList regels = tekst.split(QStringLiteral("\r\n"));
    const auto formaat = tlm::Paginaformaat::A4(liggend ? tlm::Stand::Liggend : tlm::Stand::Staand);
    // The lines are captured by value because the drawing function lives on in the returned
    // document, after this function and its locals are gone.
    return std::make_unique<tlm::StroomDocument>(formaat, [regels](tlm::Tekenvlak& v) {
        v.zetLettertype({QStringLiteral("Courier New"), 9, false});
        // A line wider than the page goes on on the next line.
        tlm::Tekstkolom k;
        // The same margin of 15 on all four sides: the lower edge is the page height less 15, the
        // width is the page width less 30.
        k.links = 15;
        k.boven = 15;
        k.onder = v.paginaformaat().hoogte - 15;
        k.breedte = v.paginaformaat().breedte - 2 * 15;
        tlm::TekenRegels(v, regels, k, k.boven);
    });
}

// The order at the end matters. The signals are connected first and chkAlle is ticked last,
// because that tick fires toggled and so fills the window with all lines through SchemaTonenAlle.
frmSchemaTonen::frmSchemaTonen(Staat& st, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_eigenKeuze(std::make_unique<tlm::SchermPrinterkeuze>(this)),
      m_keuze(m_eigenKeuze.get()) {
    setObjectName(QStringLiteral("frmSchemaTonen"));
    setWindowTitle(QStringLiteral("Schema's"));
    txtSchema = new QPlainTextEdit(this);
    txtSchema->setObjectName(QStringLiteral("txtSchema"));
    txtSchema->setReadOnly(true);
    txtSchema->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtSchema->setFont(QFont(QStringLiteral("Courier New"), 9));
    lblLijn = new QLabel(QStringLiteral("Lijn:"), this);
    cmbSchemaLijn = new QComboBox(this);
    cmbSchemaLijn->setObjectName(QStringLiteral("cmbSchemaLijn"));
    chkAlle = new QCheckBox(QStringLiteral("Toon alle lijnen"), this);
    chkAlle->setObjectName(QStringLiteral("chkAlle"));
    cmdPrint = SchemaVensterKnop(this, "cmdPrint", QStringLiteral("Printen"));
    cmdEinde = SchemaVensterKnop(this, "cmdEinde", QStringLiteral("Terug"));
    auto* balk = new QHBoxLayout;
    balk->addWidget(lblLijn);
    balk->addWidget(cmbSchemaLijn);
    balk->addWidget(chkAlle);
    balk->addStretch();
    balk->addWidget(cmdPrint);
    balk->addWidget(cmdEinde);
    auto* l = new QVBoxLayout(this);
    l->addWidget(txtSchema, 1);
    l->addLayout(balk);
    resize(820, 640);

    cmbSchemaLijn->addItems(st.cmbPr);
    // The line box is only disabled while all lines are shown and keeps its choice, so removing
    // the tick brings back the line chosen before.
    connect(chkAlle, &QCheckBox::toggled, this, [this](bool alle) {
        cmbSchemaLijn->setEnabled(!alle);
        lblLijn->setEnabled(!alle);
        alle ? SchemaTonenAlle() : SchemaTonen();
    });
    // activated fires on a choice by the user, not on setCurrentIndex(), so selecting the first
    // line below does not draw a schema that the tick would replace at once.
    connect(cmbSchemaLijn, &QComboBox::activated, this, [this] { SchemaTonen(); });
    connect(cmdPrint, &QPushButton::clicked, this, &frmSchemaTonen::cmdPrint_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);
    if (cmbSchemaLijn->count() > 0) cmbSchemaLijn->setCurrentIndex(0);
    chkAlle->setChecked(true);
}

frmSchemaTonen::~frmSchemaTonen() = default;

void frmSchemaTonen::SchemaTonen() {
    const QString keuze = cmbSchemaLijn->currentText();
    // The first letter gives the line number: "A" is 65, so 1; "C" is 67, so 3. Without a choice
    // the number is 0.
    const int lijn = keuze.isEmpty() ? 0 : keuze.at(0).unicode() - 64;
    const auto t = modSchemaTonen::SchemaTonen(m_st, lijn);
    // Kept together with the text, since cmdPrint_Click derives the page's orientation from it.
    // Whatever puts another text in txtSchema must set it as well.
    BreedsteRegel = t.breedste;
    txtSchema->setPlainText(t.tekst);
}

void frmSchemaTonen::SchemaTonenAlle() {
    const auto t = modSchemaTonen::SchemaTonenAlle(m_st);
    BreedsteRegel = t.breedste;
    txtSchema->setPlainText(t.tekst);
}

void frmSchemaTonen::cmdPrint_Click() {
    m_st.LeesStatus = 0;
    // toPlainText() parts lines with \n only; without the conversion SchemaDocument would find no
    // line ends.
    auto doc = SchemaDocument(txtSchema->toPlainText().replace(u'\n', QStringLiteral("\r\n")),
                              modSchemaTonen::Liggend(BreedsteRegel));
    QPrinter printer;
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = QStringLiteral("Schema's");
    const auto r = tlm::Print(*doc, printer, *m_keuze, opdracht);
    // Cancelling is passed on as LeesStatus 1 without a message; a failure gives a warning and
    // leaves LeesStatus at 0.
    if (r.uitkomst == tlm::Printuitkomst::Geannuleerd) m_st.LeesStatus = 1;
    else if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.meldingen().waarschuwing(r.fout);
}

diaBekijkSchemas::diaBekijkSchemas(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("diaBekijkSchemas"));
    setWindowTitle(QStringLiteral("Bekijk de voorhanden schema's"));
    lstSchemas = new QListWidget(this);
    lstSchemas->setObjectName(QStringLiteral("lstSchemas"));
    lstSchemas->setFont(QFont(QStringLiteral("Courier New"), 9));
    cmdUitleg = SchemaVensterKnop(this, "cmdUitleg", QStringLiteral("Schema-uitleg"));
    cmdEinde = SchemaVensterKnop(this, "cmdEinde", QStringLiteral("Terug"));
    auto* balk = new QHBoxLayout;
    balk->addStretch();
    balk->addWidget(cmdUitleg);
    balk->addWidget(cmdEinde);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lstSchemas, 1);
    l->addLayout(balk);
    resize(820, 700);
    connect(cmdUitleg, &QPushButton::clicked, this, [this] {
        frmSchemaUitleg u(m_st, this);
        u.exec();
    });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);
    // Comes last because it needs lstSchemas. If the file cannot be read, the warning appears
    // before the window itself is shown.
    SchemasTonen();
}

// The list is emptied before reading, so a second call does not double the rows and a failed read
// leaves an empty list instead of old rows.
void diaBekijkSchemas::SchemasTonen() {
    lstSchemas->clear();
    const auto rijen = modSchemaTonen::AlleSchemas(tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("Schemas.txt")));
    if (!rijen) {
        m_st.meldingen().waarschuwing(QStringLiteral("Fout bij het lezen van de schema's"));
        return;
    }
    lstSchemas->addItems(*rijen);
}

// The buttons are numbered because saving follows collecting: cmdOpslaan stays off until
// cmdHaalop_Click has produced a text. The numbers are fixed by the read-only field, but
// txtResultaat can be edited.
frmSchemasNaarBestand::frmSchemasNaarBestand(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmSchemasNaarBestand"));
    setWindowTitle(QStringLiteral("Schemadata naar bestand"));
    txtResultaat = new QPlainTextEdit(this);
    txtResultaat->setObjectName(QStringLiteral("txtResultaat"));
    txtResultaat->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtNummers = new QLineEdit(QStringLiteral("321,322,323,324,325,326"), this);
    txtNummers->setObjectName(QStringLiteral("txtNummers"));
    txtNummers->setReadOnly(true);
    txtNummers->setToolTip(QStringLiteral("U kunt zelf geen nieuwe schema's toevoegen!"));
    cmdHaalop = SchemaVensterKnop(this, "cmdHaalop", QStringLiteral("1. Toon Schemadata"));
    cmdOpslaan = SchemaVensterKnop(this, "cmdOpslaan", QStringLiteral("2. Opslaan in bestand"));
    cmdOpslaan->setEnabled(false);
    cmdEinde = SchemaVensterKnop(this, "cmdEinde", QStringLiteral("Einde"));
    auto* balk = new QHBoxLayout;
    balk->addWidget(new QLabel(QStringLiteral("Haal data van de volgende schemanummers"), this));
    balk->addWidget(txtNummers, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdHaalop);
    knoppen->addWidget(cmdOpslaan);
    knoppen->addStretch();
    knoppen->addWidget(cmdEinde);
    auto* l = new QVBoxLayout(this);
    l->addWidget(txtResultaat, 1);
    l->addLayout(balk);
    l->addLayout(knoppen);
    resize(760, 510);
    connect(cmdHaalop, &QPushButton::clicked, this, &frmSchemasNaarBestand::cmdHaalop_Click);
    connect(cmdOpslaan, &QPushButton::clicked, this, &frmSchemasNaarBestand::cmdOpslaan_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);
}

void frmSchemasNaarBestand::cmdHaalop_Click() {
    txtResultaat->clear();
    txtResultaat->setFont(QFont(QStringLiteral("Courier New"), 8));
    if (txtNummers->text().trimmed().isEmpty()) {
        m_st.meldingen().waarschuwing(QStringLiteral("Er zijn geen nummers ingevuld!"));
        return;
    }
    const QString tekst = modRekprog::HaalSchemas(m_st, modRekprog::SchemaNummers(txtNummers->text()));
    txtResultaat->setPlainText(tekst);
    // An empty result switches saving off again, also after an earlier successful collection.
    cmdOpslaan->setEnabled(!tekst.isEmpty());
}

// Saves what the field holds at that moment, including edits by the user, and asks for the file's
// path anew at each click.
void frmSchemasNaarBestand::cmdOpslaan_Click() {
    const QString pad = modSchemaTonen::VolgendHulpBestand(m_st.ProgrammaMap);
    QString tekst = txtResultaat->toPlainText();
    // First everything to \n, then to CR LF. In one step an existing CR LF would get a second CR:
    // "a\r\nb" would become "a\r\r\nb".
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    QString fout;
    // The added CR LF closes the last line. The text is encoded as Windows-1252 before it is
    // written.
    if (tlm::SchrijfAtomair(pad, tlm::CodeerCp1252(tekst + QStringLiteral("\r\n")), &fout))
        m_st.meldingen().informatie(QStringLiteral("De schema's zijn opgeslagen in bestand '") + pad +
                                    QStringLiteral("'."));
    else
        m_st.meldingen().informatie(QStringLiteral("Het bestand '") + pad + QStringLiteral("' bestaat nog niet of is leeg.") +
                                    (fout.isEmpty() ? QString() : QStringLiteral("\r\n") + fout));
}

}  // namespace talmoro
