/*
 * Asks for the name and schema of a new session and hands both to modZittingOpzet::MaakZitting.
 * The constructor fills the schema list from SchemaKeuzes and connects the buttons; cmdOK_Click
 * then uses the outcome of MaakZitting to decide whether the window closes or stays open for
 * another try. The program state is held by reference, so it must outlive the window. The two
 * explanation windows open on top of this one and leave the typed name and the chosen schema
 * alone.
 */
#include "dlgZittingOpzet.h"

#include "frmSbelangrijk.h"

#include "Staat.h"
#include "frmSchemaUitleg.h"
#include "modZittingOpzet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talmoro {


dlgZittingOpzet::dlgZittingOpzet(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("dlgZittingOpzet"));
    setWindowTitle(QStringLiteral("Ingeven zittinggegevens"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // whichever has the focus. With that off, Enter keeps going to cmdOK, the default button.
    const auto knop = [this](const char* naam, const QString& tekst) {
        auto* b = new QPushButton(tekst, this);
        b->setObjectName(QString::fromLatin1(naam));
        b->setAutoDefault(false);
        return b;
    };
    // Both go to 0 as soon as the window is built, not at OK.
    st.IndivSchema = 0;
    st.MultiSchema = 0;
    Label1 = new QLabel(QStringLiteral("Tekens die niet zijn toegestaan in de zittingnaam: ") +
                            modZittingOpzet::VerbodenTekens(),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3 = new QLabel(QStringLiteral("Spaties zijn toegestaan maar worden vervangen door de underscore: '_'"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    txtZitnaam = new QLineEdit(this);
    txtZitnaam->setObjectName(QStringLiteral("txtZitnaam"));
    cmbSchemas = new QComboBox(this);
    cmbSchemas->setObjectName(QStringLiteral("cmbSchemas"));
    cmbSchemas->setMinimumWidth(420);
    QFont vast(QStringLiteral("Courier New"), 9);
    cmbSchemas->setFont(vast);
    cmdOK = knop("cmdOK", QStringLiteral("OK en zitting aanmaken"));
    cmdOK->setDefault(true);
    cmdOK->setEnabled(false);
    cmdAnnuleren = knop("cmdAnnuleren", QStringLiteral("Annuleren"));
    cmdBelangrijk = knop("cmdBelangrijk", QStringLiteral("Belangrijk"));
    cmdBelangrijk->setStyleSheet(QStringLiteral("background-color: #ffff80;"));
    Command2 = knop("Command2", QStringLiteral("Schema-uitleg"));
    Command2->setStyleSheet(QStringLiteral("background-color: #ffff80;"));
    Command3 = knop("Command3", QStringLiteral("Opslaan als voorkeur"));

    auto* raster = new QGridLayout;
    raster->addWidget(new QLabel(QStringLiteral("Zittingnaam:"), this), 0, 0);
    raster->addWidget(txtZitnaam, 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Schemasoort:"), this), 1, 0);
    raster->addWidget(cmbSchemas, 1, 1);
    raster->addWidget(Command3, 1, 2);
    auto* hulp = new QHBoxLayout;
    hulp->addWidget(cmdBelangrijk);
    hulp->addWidget(Command2);
    hulp->addStretch();
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(cmdOK);
    knoppen->addWidget(cmdAnnuleren);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(Label3);
    l->addLayout(raster);
    l->addLayout(hulp);
    l->addLayout(knoppen);

    // The list shows a choice's name and rounds; the codes after its blanks, which the
    // session is made from, stay out of sight in the entry's data.
    const QStringList keuzes = modZittingOpzet::SchemaKeuzes(st.SchemaIndex);
    for (const QString& k : keuzes) cmbSchemas->addItem(modZittingOpzet::KeuzeNaam(k), k);
    // An empty list leaves the box without a current entry; currentData() then gives an empty text
    // to MaakZitting.
    if (!keuzes.isEmpty()) cmbSchemas->setCurrentIndex(modZittingOpzet::StandaardKeuze(keuzes, st.StandaardSchema));

    // Blanks alone are no name: three spaces keep cmdOK off, "a" turns it on. The signal also
    // fires on setText() and clear(), so the button follows changes made by code too.
    connect(txtZitnaam, &QLineEdit::textChanged, this,
            [this](const QString& t) { cmdOK->setEnabled(!t.trimmed().isEmpty()); });
    connect(cmdOK, &QPushButton::clicked, this, &dlgZittingOpzet::cmdOK_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, [this] {
        if (m_belangrijk) m_belangrijk->close();
        reject();
    });
    connect(cmdBelangrijk, &QPushButton::clicked, this, &dlgZittingOpzet::cmdBelangrijk_Click);
    connect(Command2, &QPushButton::clicked, this, &dlgZittingOpzet::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &dlgZittingOpzet::Command3_Click);
}

void dlgZittingOpzet::cmdOK_Click() {
    if (m_belangrijk) m_belangrijk->close();
    QString naam = txtZitnaam->text();
    const auto uit = modZittingOpzet::MaakZitting(m_st, naam, cmbSchemas->currentData().toString());
    using U = modZittingOpzet::Uitkomst;
    // Only Gemaakt accepts the dialog. An outcome without a case of its own would leave the window
    // open without a word.
    switch (uit) {
    case U::LeegeNaam:
    case U::GeenSchema:
    case U::Mislukt:
        return;
    case U::Geweigerd:
        txtZitnaam->setFocus();
        return;
    case U::Bestaat:
        // Clearing fires textChanged, which switches cmdOK off until another name is typed.
        txtZitnaam->clear();
        txtZitnaam->setFocus();
        return;
    case U::Geannuleerd:
        txtZitnaam->setText(naam);
        cmbSchemas->setFocus();
        return;
    case U::Gemaakt:
        // The field gets the name as MaakZitting left it, before accept(), so it can still be read
        // from txtZitnaam once exec() has returned.
        txtZitnaam->setText(naam);
        accept();
        return;
    }
}

void dlgZittingOpzet::Command3_Click() {
    // A TLM.ini that cannot keep it is said there, and the choice before stays.
    static_cast<void>(modZittingOpzet::OpslaanAlsVoorkeur(m_st, cmbSchemas->currentData().toString()));
}

// The window is made at the first click and used again after that; as a child of this dialog it is
// deleted with it. Until then m_belangrijk is null, hence the test before each close().
void dlgZittingOpzet::cmdBelangrijk_Click() {
    if (!m_belangrijk) m_belangrijk = new frmSbelangrijk(this);
    m_belangrijk->exec();
}

void dlgZittingOpzet::Command2_Click() {
    frmSchemaUitleg u(m_st, this);
    u.exec();
}

}  // namespace talmoro
