/*
 * Draws the room plan with a board colour per row of tables in a preview window. The constructor
 * makes a first plan to size the colour table and the button panel, and ends with TekenOpnieuw,
 * which later clicks also use to rebuild the plan and refresh the preview. The drawing callback
 * reads m_plan, m_keuze and the colours of the current choice, so a handler changes those members
 * first and redraws afterwards. Colours live only in this object and are lost with it.
 */
#include "frmTafelopstelling.h"

#include "Document.h"
#include "Bestanden.h"
#include "Melding.h"
#include "PdfKnop.h"
#include "Printen.h"
#include "Voorbeeldvenster.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quadrilo {

// Choice 0 selects the one-match window and starts it at round 1. Other values go into m_keuze
// unchanged and index m_rijKleuren, so they must lie in 1..4.
frmTafelopstelling::frmTafelopstelling(Staat& st, int keuze, tlm::Printerkeuze& printer, QWidget* ouder)
    : m_st(st), m_een(keuze == 0), m_keuze(keuze == 0 ? 1 : keuze) {
    // This first plan only fixes the number of table rows. The colour table and the buttons are
    // sized from it once and are not resized when TekenOpnieuw replaces the plan.
    m_plan = modTafelopstelling::MaakPlan(st, 1, 1, true, m_een);
    // One colour per plan row: the table is as large as the plan.
    m_rijKleuren.assign(5, std::vector<QColor>(static_cast<size_t>(m_plan.AantalTafelrijen + 1),
                                               modTafelopstelling::BoardKleuren()[8]));
    // The lambda captures this and works out the title at drawing time, so a change of round shows
    // up without making a new document.
    m_doc = std::make_unique<tlm::FunctieDocument>(1, tlm::Paginaformaat::A4(), [this](tlm::Tekenvlak& v, int) {
        QString titel;
        if (!m_een)
            titel = modTafelopstelling::WedstrijdTekst(m_keuze) + modTafelopstelling::RondeTekst(m_keuze);
        else if (m_st.BekerWedstrijd == 1)
            titel = QStringLiteral("Bekerwedstrijd");
        else
            titel = QStringLiteral(" Zitting-") + m_st.ZitKopTabel.value(6) + modTafelopstelling::RondeTekst(m_keuze);
        modTafelopstelling::TekenOpstelling(v, m_st, m_plan, titel, m_rijKleuren[static_cast<size_t>(m_keuze)], m_een);
    });
    m_venster = std::make_unique<tlm::Voorbeeldvenster>(*m_doc, printer, ouder);
    m_venster->setObjectName(m_een ? QStringLiteral("frmTafelopstelling_1") : QStringLiteral("frmTafelopstelling"));
    m_venster->setWindowTitle(QStringLiteral("Tafelopstelling"));
    m_venster->zetMeldingen(&st.meldingen);
    m_venster->printopdracht().documentnaam = QStringLiteral("Tafelopstelling");
    m_venster->cmdPrint->setText(m_een ? QStringLiteral("Print dit blad") : QStringLiteral("Print dit blad ..."));
    m_venster->cmdPrint->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));

    chk23Ruil = new QCheckBox(QStringLiteral("Tafels 2-3 omkeren"), m_venster.get());
    chk23Ruil->setObjectName(QStringLiteral("chk23Ruil"));
    // Matches the value true used for the first plan. The handlers listen to clicked, which
    // setChecked does not emit, so no redraw starts while the window is still being built.
    chk23Ruil->setChecked(true);
    m_venster->extraBalk()->addWidget(chk23Ruil);
    if (m_een) {
        Option1 = new QRadioButton(QStringLiteral("Ronde 1"), m_venster.get());
        Option1->setObjectName(QStringLiteral("Option1"));
        Option2 = new QRadioButton(QStringLiteral("Ronde 2"), m_venster.get());
        Option2->setObjectName(QStringLiteral("Option2"));
        Option1->setChecked(true);
        Option2->setVisible(st.BekerWedstrijd != 1);
        m_venster->extraBalk()->addWidget(new QLabel(QStringLiteral("Kies ronde:"), m_venster.get()));
        m_venster->extraBalk()->addWidget(Option1);
        m_venster->extraBalk()->addWidget(Option2);
        // m_keuze is set before the redraw, because it selects both the plan's round and the set
        // of row colours.
        QObject::connect(Option1, &QRadioButton::clicked, m_venster.get(), [this] { m_keuze = 1; TekenOpnieuw(); });
        QObject::connect(Option2, &QRadioButton::clicked, m_venster.get(), [this] { m_keuze = 2; TekenOpnieuw(); });
    }
    cmdUitleg = new QPushButton(QStringLiteral("Uitleg"), m_venster.get());
    cmdUitleg->setObjectName(QStringLiteral("cmdUitleg"));
    cmdUitleg->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192);"));
    m_venster->extraBalk()->addWidget(cmdUitleg);
    cmdPDF = tlm::VoegPdfKnopToe(*m_venster, *m_doc, st.meldingen, [this] {
        const QString map = m_st.PdfMap.isEmpty() ? tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("TLMpdfs")) : m_st.PdfMap;
        return tlm::PdfVoorstel(map, QStringLiteral("Tafelopstelling.pdf"));
    }, QStringLiteral("Tafelopstelling"));
    QObject::connect(chk23Ruil, &QCheckBox::clicked, m_venster.get(), [this] { TekenOpnieuw(); });
    QObject::connect(cmdUitleg, &QPushButton::clicked, m_venster.get(), [this] { cmdUitleg_Click(); });

    // The board-colour panel: per row of tables the eight colours.
    P4 = new QWidget;
    P4->setObjectName(QStringLiteral("P4"));
    P4->setStyleSheet(QStringLiteral("background-color: rgb(135, 206, 250);"));
    auto* rooster = new QGridLayout(P4);
    auto* kop = new QLabel(QStringLiteral("Kies\nboard\nkleur"), P4);
    kop->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    kop->setAlignment(Qt::AlignCenter);
    rooster->addWidget(kop, 0, 0, 1, 5);
    for (int r = 1; r <= m_plan.AantalTafelrijen; ++r) {
        rooster->addWidget(new QLabel(QStringLiteral("Rij %1").arg(r), P4), r, 0);
        for (int k = 1; k <= 8; ++k) {
            auto* knop = new QPushButton(P4);
            // The names number the buttons through all rows: row 2, colour 3 becomes cmdK11.
            knop->setObjectName(QStringLiteral("cmdK%1").arg((r - 1) * 8 + k));
            knop->setFixedSize(14, 14);
            knop->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                                    .arg(modTafelopstelling::BoardKleuren()[static_cast<size_t>(k)].name()));
            rooster->addWidget(knop, r, k);
            // Row and colour are captured by value, as the loop variables are gone by the time of
            // a click.
            QObject::connect(knop, &QPushButton::clicked, m_venster.get(), [this, r, k] { cmdK_Click(r, k); });
        }
    }
    // The empty row below the last buttons takes the spare height and keeps the button rows
    // together at the top.
    rooster->setRowStretch(m_plan.AantalTafelrijen + 1, 1);
    auto* schuif = new QScrollArea;
    // The scroll area takes ownership of P4; the P4 member is just a pointer for access.
    schuif->setWidget(P4);
    schuif->setWidgetResizable(true);
    schuif->setFixedWidth(200);
    // The preview area P7a is taken out of the window's vertical layout and put back in a
    // horizontal row beside the colour panel. Inserting that row in the window's layout also makes
    // the window the parent of the scroll area.
    if (auto* hoofd = qobject_cast<QVBoxLayout*>(m_venster->layout())) {
        auto* rij = new QHBoxLayout;
        hoofd->removeWidget(m_venster->P7a);
        rij->addWidget(m_venster->P7a, 1);
        rij->addWidget(schuif);
        hoofd->insertLayout(0, rij, 1);
    }
    // Done after the scroll area has its parent, since showing a widget without one opens it as a
    // separate window. Cup matches have no board colours to choose.
    schuif->setVisible(!(m_een && st.BekerWedstrijd == 1));
    m_venster->resize(1000, 900);
    TekenOpnieuw();
}

frmTafelopstelling::~frmTafelopstelling() = default;

void frmTafelopstelling::TekenOpnieuw() {
    // Choices 1..4 are split into match and round for the two-match evening: 2 gives match 1 round
    // 2, and 3 gives (3 + 1) / 2 = match 2 with (3 + 1) % 2 + 1 = round 1. In the one-match window
    // m_keuze is the round itself.
    m_plan = modTafelopstelling::MaakPlan(m_st, m_een ? 1 : (m_keuze + 1) / 2, m_een ? m_keuze : (m_keuze + 1) % 2 + 1,
                                          chk23Ruil->isChecked(), m_een);
    m_venster->vernieuw();
}

void frmTafelopstelling::cmdK_Click(int rij, int kleur) {
    auto& kleuren = m_rijKleuren[static_cast<size_t>(m_keuze)];
    // Row 0 is unused and colours count from 1, so both zeros are refused, just like values past
    // the end.
    if (rij < 1 || rij >= static_cast<int>(kleuren.size()) || kleur < 1 || kleur > 8) return;
    kleuren[static_cast<size_t>(rij)] = modTafelopstelling::BoardKleuren()[static_cast<size_t>(kleur)];
    TekenOpnieuw();
}

void frmTafelopstelling::cmdUitleg_Click() {
    // The dialog lives on the stack and exec blocks until it is closed; the text box and layout
    // are its children and go with it.
    QDialog d(m_venster.get());
    d.setObjectName(QStringLiteral("frmUitlegTaOpst"));
    d.setWindowTitle(QStringLiteral("Uitleg voor de tafelopstelling"));
    auto* t = new QPlainTextEdit(&d);
    t->setObjectName(QStringLiteral("Text1"));
    t->setReadOnly(true);
    t->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192); font-family: Arial; font-size: 9pt;"));
    t->setPlainText(QStringLiteral(
        "\tDit programmadeel is bedoeld als hulp bij de viertallen-voorbereiding.\n\n"
        " Doel: Voorkomen van vergissingen bij het op tafel leggen van de juiste tafelbladen en spellen.\n"
        " - Tevens toont het programma, welke viertalspelers aan een tafel zitten en in welke richting.\n"
        " - U kunt zelf de kleuren van de boards per tafelrij (is 4 tafels) kiezen met de  rechtse knoppen.\n"
        " - Van elke ronde kunt u de opstelling uitprinten.\n\n"
        "\t Als u het programma verlaat gaat de kleuropgave van de boards verloren!\n"
        "\t(Kleurinstellingen zijn niet van toepassing bij een 'Bekerwedstrijd')\n"));
    auto* l = new QVBoxLayout(&d);
    l->addWidget(t);
    d.resize(640, 260);
    d.exec();
}

}  // namespace quadrilo
