/*
 * Searches the chosen lines for unlikely contracts from a chosen level up, draws the finds as a
 * listing on one page and lays a button over each row that opens the score card. The work is done
 * in cmdToon_Click, which runs once when the window opens and again whenever the user picks a line
 * or level. Its finds, the page and the buttons belong together: find k, counted from 1, stands on
 * row k and is opened by cmd1[k].
 */
#include "frmOnwContr.h"

#include "Document.h"
#include "Melding.h"
#include "Printen.h"
#include "Staat.h"
#include "Vensteropener.h"
#include "Voorbeeldvenster.h"
#include "modAlgemeen_Contracten.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The page is made to the size of the listing, not to a paper size; the print places an image of
// the window on A4 instead.
constexpr double kOnwBreedte = 120;   // mm, the listing's width
constexpr double kOnwHoogte = 100;
}  // namespace

frmOnwContr::frmOnwContr(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmOnwContr"));
    setWindowTitle(QStringLiteral("Onwaarschijnlijke contracten"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    resize(500, 540);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    pic1 = new tlm::Paginabeeld(this);
    pic1->setObjectName(QStringLiteral("pic1"));
    lay->addWidget(pic1, 1);
    auto* P9 = new QHBoxLayout;
    auto* Frame1 = new QGroupBox(QStringLiteral("Zoek onwaarschijnlijke contracten"), this);
    auto* f1 = new QHBoxLayout(Frame1);
    cmbCtrLijn = new QComboBox(Frame1);
    cmbCtrLijn->setObjectName(QStringLiteral("cmbCtrLijn"));
    cmbNiveau = new QComboBox(Frame1);
    cmbNiveau->setObjectName(QStringLiteral("cmbNiveau"));
    f1->addWidget(new QLabel(QStringLiteral("Lijn(en):"), Frame1));
    f1->addWidget(cmbCtrLijn);
    f1->addWidget(new QLabel(QStringLiteral(" Vanaf niveau:"), Frame1));
    f1->addWidget(cmbNiveau);
    cmdToon = new QPushButton(QStringLiteral("Toon"), Frame1);
    cmdToon->setObjectName(QStringLiteral("cmdToon"));
    f1->addWidget(cmdToon);
    P9->addWidget(Frame1);
    P9->addStretch(1);
    cmdPrint = new QPushButton(QStringLiteral("Printen"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192)"));
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    cmdTerug->setDefault(true);
    cmdTerug->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128)"));
    P9->addWidget(cmdPrint);
    P9->addWidget(cmdTerug);
    lay->addLayout(P9);

    // The lines: "Alle" and every line that is no combination table.
    cmbCtrLijn->addItem(QStringLiteral("Alle"));
    for (int l = 1; l <= m_st.LijnTabel.bovenRij(); ++l) {
        // A line whose column 3 is 0, empty or not a number is left out as well, since toInt gives
        // 0 for all three.
        if (m_st.LijnTabel.waarde(l, 7) == u"1" || m_st.LijnTabel.waarde(l, 3).toInt() == 0) continue;
        cmbCtrLijn->addItem(m_st.LijnTabel.waarde(l, 2));
        m_keuzeLijnen.push_back(l);
    }
    // The buttons are made once and only moved and shown later. They are children of the page
    // widget, so their positions are measured from the page and not from the window.
    for (int k = 0; k <= modOnwContr::MaxRegels + 1; ++k) {
        cmd1[k] = new QPushButton(QStringLiteral("Toon scorekaart"), pic1->widget());
        cmd1[k]->setObjectName(QStringLiteral("cmd1_%1").arg(k));
        cmd1[k]->hide();
        connect(cmd1[k], &QPushButton::clicked, this, [this, k] { cmd1_Click(k); });
    }
    for (int n = 2; n <= 6; ++n) cmbNiveau->addItem(QString::number(n));
    // The second entry, so the search starts at level 3.
    cmbNiveau->setCurrentIndex(1);
    // activated is sent for a choice by the user and not for setCurrentIndex, so filling the boxes
    // above starts no search.
    connect(cmbCtrLijn, &QComboBox::activated, this, &frmOnwContr::cmdToon_Click);
    connect(cmbNiveau, &QComboBox::activated, this, &frmOnwContr::cmdToon_Click);
    connect(cmdToon, &QPushButton::clicked, this, &frmOnwContr::cmdToon_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmOnwContr::cmdPrint_Click);
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::close);
    cmdToon->hide();
    // Has to be cleared before the first search, because cmdToon_Click returns at once while it is
    // set.
    m_bezigMetOpbouw = false;
    cmdToon_Click();
}

// The members, m_doc among them, are destroyed before the child widgets. Taking the page away
// first keeps pic1 from pointing at a document that is gone.
frmOnwContr::~frmOnwContr() { pic1->zetDocument(nullptr); }

void frmOnwContr::cmdToon_Click() {
    if (m_bezigMetOpbouw) return;
    // All are hidden first, as the new search may give fewer rows than the last one.
    for (QPushButton* k : cmd1) k->hide();
    modAlgemeen::LeesContracten(m_st);
    std::vector<int> lijnen = m_keuzeLijnen;
    const int keus = cmbCtrLijn->currentIndex();
    // Index 0 keeps the full set of lines; any other index narrows the search to one.
    if (keus > 0) lijnen = {m_keuzeLijnen[static_cast<size_t>(keus - 1)]};
    m_vondsten = modOnwContr::HaalOnwContracten(m_st, lijnen, cmbNiveau->currentText().toInt());

    modOnwContr::Lijstkop kop;
    kop.Lijn = keus > 0 ? cmbCtrLijn->currentText() : QString();
    kop.Niveau = cmbNiveau->currentText().toInt();
    kop.Zitting = m_st.CompetitieModus == 0
                      ? QStringLiteral("Zitting: ") + m_st.ActieveZitting
                      : QStringLiteral("Competitie: ") + m_st.ActieveZitting + QStringLiteral("  Ronde-") +
                            QString::number(m_st.ActCompRonde) + QStringLiteral(" Zitting-") +
                            QString::number(m_st.ActCompZitting);
    kop.Breedte = kOnwBreedte;
    // The drawing function gets its own copy of the finds and the heading; only st is held by
    // reference and must outlive the page.
    const auto vondsten = m_vondsten;
    tlm::Paginaformaat f;
    f.breedte = kOnwBreedte;
    f.hoogte = kOnwHoogte;
    const talmoro::Staat& st = m_st;
    auto doc = std::make_unique<tlm::FunctieDocument>(
        1, f, [&st, vondsten, kop](tlm::Tekenvlak& v, int) { modOnwContr::LeesDim(v, st, vondsten, kop); });
    // The picture switches to the new page before m_doc lets go of the old one. The other way
    // round it would for a moment point at a deleted document.
    pic1->zetDocument(doc.get());
    m_doc = std::move(doc);
    const double px = pic1->pxPerMm();
    for (int k = 1; k <= static_cast<int>(m_vondsten.size()); ++k) {
        // Millimetres on the page times pixels per millimetre. The button runs from 83 to 113 mm
        // on the page of 120 mm, at the height of row k. The number of finds must stay within
        // MaxRegels + 1, the last index of cmd1.
        cmd1[k]->setGeometry(static_cast<int>(83 * px), static_cast<int>((modOnwContr::RijBoven(k) - 0.3) * px),
                             static_cast<int>(30 * px), static_cast<int>(modOnwContr::RijHoogte * px));
        cmd1[k]->show();
        cmd1[k]->raise();
    }
}

void frmOnwContr::cmd1_Click(int index) {
    // Button 0 has no find, and an index past the current finds is ignored too.
    if (index < 1 || index > static_cast<int>(m_vondsten.size())) return;
    const modOnwContr::Vondst& f = m_vondsten[static_cast<size_t>(index - 1)];
    if (!ToonScorekaart) {
        m_st.meldingen().informatie(talmoro::Vensteropener::NietBeschikbaar(QStringLiteral("frmScorekaart")));
        return;
    }
    ToonScorekaart(f.lijn, f.spel, QString::number(f.nzPaar), QString::number(f.owPaar));
}

void frmOnwContr::cmdPrint_Click() {
    // An image of the window on the default printer, without a dialog.
    const QImage beeld = grab().toImage();
    // Keeps the proportions of the window: 500 by 540 pixels becomes 190 by 190 * 540 / 500 =
    // 205.2. The max avoids a division by zero.
    const double breedte = 190, hoogte = breedte * beeld.height() / std::max(1, beeld.width());
    // Capturing by reference is enough here, as the document is printed and dropped within this
    // method.
    tlm::FunctieDocument doc(1, tlm::Paginaformaat::A4(),
                             [&](tlm::Tekenvlak& v, int) { v.afbeelding(10, 10, breedte, hoogte, beeld); });
    QPrinter printer(QPrinter::HighResolution);
    tlm::Printopdracht opdracht;
    opdracht.dialoog = false;
    opdracht.documentnaam = windowTitle();
    const tlm::Printresultaat r = tlm::Print(doc, printer, m_keuze, opdracht);
    // Only a failure is reported; other outcomes pass in silence.
    if (r.uitkomst == tlm::Printuitkomst::Mislukt)
        m_st.meldingen().waarschuwing(QStringLiteral("Het printen is mislukt: ") + r.fout);
}
