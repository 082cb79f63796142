/*
 * Collects the name, date and schema of a new competition and creates it only after a chain of
 * checks has passed. On OK the name's characters are checked first, then the name against the
 * competitions folder, then the date; a refusal leaves the dialog open with the focus on the field
 * concerned. After that the shared state is filled and the competition is made from it, so the
 * filling has to come first. The round and session numbers come from the caller and are passed on
 * unchanged.
 */
#include "dlgCompOpzet.h"

#include "Codepagina.h"
#include "Melding.h"
#include "Staat.h"
#include "frmSchemaUitleg.h"
#include "frmSchemaVensters.h"
#include "modComp.h"
#include "modZitData.h"
#include "modZittingOpzet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

dlgCompOpzet::dlgCompOpzet(talmoro::Staat& st, int rondes, int zittingen, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_rondes(rondes), m_zittingen(zittingen) {
    setObjectName(QStringLiteral("dlgCompOpzet"));
    setWindowTitle(QStringLiteral("Ingeven Competitiedata"));
    auto* r = new QGridLayout(this);
    Label1 = new QLabel(QStringLiteral("Tekens die niet zijn toegestaan in de Competitienaam: ") + modComp::kVerbodenTekens, this);
    Label3 = new QLabel(QStringLiteral("Spaties zijn toegestaan maar worden vervangen door de underscore: '_'"), this);
    txtCompNaam = new QLineEdit(this);
    txtCompDatum = new QLineEdit(modComp::VandaagTekst(), this);
    cmbSchemas = new QComboBox(this);
    Command2 = new QPushButton(QStringLiteral("Schema-uitleg"), this);
    Command1 = new QPushButton(QStringLiteral("Bekijk voorhanden schema's"), this);
    cmdOK = new QPushButton(QStringLiteral("OK en Aanmaken"), this);
    cmdAnnuleren = new QPushButton(QStringLiteral("Terug"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3->setObjectName(QStringLiteral("Label3"));
    txtCompNaam->setObjectName(QStringLiteral("txtCompNaam"));
    txtCompDatum->setObjectName(QStringLiteral("txtCompDatum"));
    cmbSchemas->setObjectName(QStringLiteral("cmbSchemas"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    r->addWidget(Label1, 0, 0, 1, 2);
    r->addWidget(Label3, 1, 0, 1, 2);
    r->addWidget(new QLabel(QStringLiteral("Competitienaam:"), this), 2, 0);
    r->addWidget(txtCompNaam, 2, 1);
    r->addWidget(new QLabel(QStringLiteral("Competitiedatum:"), this), 3, 0);
    r->addWidget(txtCompDatum, 3, 1);
    r->addWidget(new QLabel(QStringLiteral("Schemasoort:"), this), 4, 0);
    r->addWidget(cmbSchemas, 4, 1);
    auto* schemas = new QHBoxLayout;
    schemas->addWidget(Command2);
    schemas->addWidget(Command1);
    schemas->addStretch();
    r->addLayout(schemas, 5, 1);
    r->addWidget(cmdAnnuleren, 6, 0);
    r->addWidget(cmdOK, 6, 1);
    // Cleared when the dialog is built, not on OK, so leaving with "Terug" does not bring the
    // earlier value back.
    m_st.IndivSchema = 0;
    // The list shows each schema's name and rounds; the whole choice text, codes and all, is
    // what the competition keeps.
    for (const QString& k : modComp::SchemaSoorten(m_st.SchemaIndex)) cmbSchemas->addItem(modZittingOpzet::KeuzeNaam(k), k);
    // The name field starts empty and textChanged comes only with an edit, so the button has to be
    // switched off here. Once there is a name, Enter in a field presses it; a name of spaces alone
    // keeps it off.
    cmdOK->setEnabled(false);
    cmdOK->setDefault(true);
    connect(txtCompNaam, &QLineEdit::textChanged, this, [this] { cmdOK->setEnabled(!txtCompNaam->text().trimmed().isEmpty()); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

namespace {
// Callers pass a dialog that lives on their stack, so a replacement for exec must be finished with
// it before returning.
void compToon(const std::function<void(QDialog&)>& toon, QDialog& d) {
    if (toon) toon(d);
    else d.exec();
}
}  // namespace

void dlgCompOpzet::Command1_Click() {
    talmoro::diaBekijkSchemas d(m_st, this);
    compToon(toonModaal, d);
}

void dlgCompOpzet::Command2_Click() {
    talmoro::frmSchemaUitleg d(m_st, this);
    compToon(toonModaal, d);
}

void dlgCompOpzet::cmdOK_Click() {
    m_st.LeesStatus = 0;
    // A letter the competition's files cannot hold is put to the user first: "Ja" takes the
    // letters that look like it, "Nee" goes back to the field.
    if (!txtCompNaam->text().trimmed().isEmpty()) {
        const auto past = tlm::ControleerCp1252(m_st.meldingen(), QStringLiteral("Competitienaam"), txtCompNaam->text().trimmed(),
                                                QStringLiteral("Compdata.txt"));
        if (!past) {
            m_st.LeesStatus = 1;
            txtCompNaam->setFocus();
            return;
        }
        // The accepted letters go back into the field because the name check below reads the field
        // again, not this result.
        txtCompNaam->setText(*past);
    }
    const auto c = modComp::ControleerCompNaam(txtCompNaam->text(), m_st.CompsMap);
    // The checked name can differ from the typed one. It is shown before the verdict is looked at,
    // so a refused name also appears in its checked form; an empty result leaves the typed text
    // alone.
    if (!c.naam.isEmpty()) txtCompNaam->setText(c.naam);
    if (!c.ok) {
        // A refusal without a text only returns the focus to the name and leaves LeesStatus at 0.
        if (!c.melding.isEmpty()) {
            m_st.LeesStatus = 1;
            m_st.meldingen().waarschuwing(c.melding);
        }
        txtCompNaam->setFocus();
        return;
    }
    // The date orders the competition list and heads its documents: it must be a date.
    if (const QString weigering = modComp::DatumWeigering(txtCompDatum->text()); !weigering.isEmpty()) {
        m_st.LeesStatus = 1;
        m_st.meldingen().waarschuwing(weigering);
        txtCompDatum->setFocus();
        return;
    }
    modComp::VulCompetitiedata(m_st, c.naam, modZitData::ZittingDatumTekst(txtCompDatum->text()), cmbSchemas->currentData().toString(), m_rondes,
                                 m_zittingen);
    // When making fails the dialog stays open and NieuweNaam() does not change, but the shared
    // state keeps the data just filled in. EenLijn is reset only after success.
    if (!modComp::MaakCompetitie(m_st, c.naam)) return;
    m_nieuw = c.naam;
    m_st.EenLijn = 0;
    accept();
}
