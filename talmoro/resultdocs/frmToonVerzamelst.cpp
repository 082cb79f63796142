/*
 * Computes the result of one line and shows or prints it as the controls set it. The handlers for
 * view, pair type and ranking points lead to MaakVerzamelstaat, which recalculates, records a new
 * drawing and collects the editorial lines along the way. cmdPrint_Click uses the same method with
 * m_printvlag set, so that it only recalculates, and then builds its own document. The editorial
 * text uses the lines left by the latest drawing or print. With a Z in m_pdfSoort the constructor
 * prints by itself and showEvent closes the window.
 */
#include "frmToonVerzamelst.h"

#include "Document.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Staat.h"
#include "modAlgemeen_Hulp.h"
#include "UitslagVensterHulp.h"
#include "Voorbeeldvenster.h"
#include "modAlgemeen.h"
#include "modCompstand_Verzamelstaat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "Vensterdelen.h"

namespace {

using tlm::Knop;
using tlm::Optie;

}  // namespace

// The load steps stand last because they call the click handlers directly: these need all controls
// to exist, and an immediate print needs the printer set at the top.
frmToonVerzamelst::frmToonVerzamelst(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, UitslagVensterHulp& hulp,
                                     QWidget* ouder, const QString& pdfSoort, QPrinter* printer)
    : frmToonVerzamelstBasis(QStringLiteral("frmToonVerzamelst"), st, printerkeuze, hulp, ouder, 103),   // 1540 twips
      m_pdfSoort(pdfSoort) {
    setWindowTitle(QStringLiteral("Uitslag en Verzamelstaat"));
    zetPrinter(printer);

    auto* weergave = new QWidget(P9);
    optUitslag = Optie(QStringLiteral("Toon Einduitslag"), QStringLiteral("optUitslag"), weergave);
    optVerzamelstaat = Optie(QStringLiteral("Toon Scores per Ronde"), QStringLiteral("optVerzamelstaat"), weergave);
    // This group holds only the two views; the pair types sit in Frame3, so a view and a pair type
    // can be chosen together.
    auto* weergaveGroep = new QButtonGroup(this);
    weergaveGroep->addButton(optUitslag);
    weergaveGroep->addButton(optVerzamelstaat);
    Label1 = new QLabel(QStringLiteral("(Bij Individuele uitslag worden geen scores per ronde getoond)"), weergave);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: red;"));
    Label1->setWordWrap(true);
    auto* wl = new QVBoxLayout(weergave);
    wl->setContentsMargins(0, 0, 0, 0);
    wl->addWidget(optUitslag);
    wl->addWidget(optVerzamelstaat);
    wl->addWidget(Label1);

    auto* pl = new QHBoxLayout(P9);
    pl->setContentsMargins(6, 2, 6, 2);
    pl->addWidget(weergave);
    pl->addWidget(Frame3);
    pl->addWidget(rank);
    pl->addWidget(cmdMaakRedTxt);
    pl->addStretch();
    pl->addWidget(cmdPrint, 0, Qt::AlignBottom);
    pl->addWidget(cmdEinde, 0, Qt::AlignBottom);

    connect(optUitslag, &QRadioButton::clicked, this, &frmToonVerzamelst::optUitslag_Click);
    connect(optVerzamelstaat, &QRadioButton::clicked, this, &frmToonVerzamelst::optVerzamelstaat_Click);
    for (QRadioButton* o : {optSekse1, optSekse2, optSekse3})
        connect(o, &QRadioButton::clicked, this, &frmToonVerzamelst::optSekse_Click);
    connect(chkToonRank, &QCheckBox::clicked, this, &frmToonVerzamelst::chkToonRank_Click);
    connect(cmdMaakRedTxt, &QPushButton::clicked, this, &frmToonVerzamelst::cmdMaakRedTxt_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmToonVerzamelst::cmdPrint_Click);

    // The load handler.
    optUitslag->setChecked(true);
    optUitslag_Click();
    Label1->setVisible(false);
    if (m_st.IndivSchema != 0) Frame3->setVisible(false);
    cmdMaakRedTxt->setVisible(m_st.KnopRT == 1);
    // Both "Z" and "ZR" print here, before the window is shown. "ZR" first ticks the ranking box,
    // and the tick must precede the handler because KiesRank reads it.
    if (m_pdfSoort.contains(u'Z')) {
        if (m_pdfSoort.contains(QLatin1String("ZR"))) {
            chkToonRank->setChecked(true);
            chkToonRank_Click();
        }
        cmdPrint_Click();
    }
    ToonRankLabel();
    const bool rankAan = m_st.RankAan == 1;
    chkToonRank->setVisible(rankAan);
    cmdRank->setVisible(rankAan);
    Label2->setVisible(rankAan);
}

// With no pair type chosen the sheet shows all pairs. The result points at the window's own table
// of player numbers, so it must not outlive the window.
VerzamelstaatTekening::Opties frmToonVerzamelst::opties() const {
    using namespace VerzamelstaatTekening;
    Opties o;
    o.weergave = optVerzamelstaat->isChecked() ? Weergave::PerRonde : Weergave::Einduitslag;
    o.sekse = optSekse1->isChecked()   ? Sekse::Heren
              : optSekse2->isChecked() ? Sekse::Dames
              : optSekse3->isChecked() ? Sekse::Gemengd
                                       : Sekse::Alle;
    o.toonRank = chkToonRank->isChecked();
    o.SpelersNBBnrTabel = &m_SpelersNBBnrTabel;
    return o;
}

void frmToonVerzamelst::MaakVerzamelstaat() {
    int NBBnrFout = 0;
    const bool sekse = optSekse1->isChecked() || optSekse2->isChecked() || optSekse3->isChecked();
    // The player numbers are read only for an imported session with a pair type chosen. When
    // reading fails, the pair types are cleared and the view returns to the final result.
    if (m_st.BWSimportZitting == 1 && sekse) {
        if (!m_hulp.LeesSpelersNBBnr(m_st, m_SpelersNBBnrTabel)) NBBnrFout = 1;
    }
    if (NBBnrFout == 1) {
        WisOpties({optSekse1, optSekse2, optSekse3});
        if (!optUitslag->isChecked()) {
            optUitslag->setChecked(true);
            // This calls MaakVerzamelstaat again, but with the pair types now cleared the reading
            // is skipped, so it does not recurse further. If the final result was already chosen,
            // nothing is redrawn and the page keeps its last drawing.
            optUitslag_Click();
        }
        return;
    }
    modCompstand::BerekenVerzamelstaat(m_st);
    m_RedactieRegels.clear();
    // Stands before the return for printing, so tekeningen() counts print runs too, but not a call
    // that ended at failed player numbers.
    ++m_tekeningen;
    if (m_printvlag == 1) return;   // the print draws its own document (cmdPrint_Click)
    auto opname = std::make_unique<tlm::Opnamevlak>(
        tlm::Paginaformaat{210.0, VerzamelstaatTekening::VoorbeeldHoogte(m_st), {}});
    VerzamelstaatTekening::TekenVerzamelstaat(*opname, m_st, opties(), &m_RedactieRegels);
    // Hands over ownership of the recording, so drawing on it must be finished; true keeps the
    // scroll position when an option changes.
    ToonOpname(std::move(opname), true);
}

void frmToonVerzamelst::optUitslag_Click() {
    Label1->setVisible(false);
    cmdMaakRedTxt->setEnabled(true);
    MaakVerzamelstaat();
}

void frmToonVerzamelst::optVerzamelstaat_Click() {
    Label1->setVisible(m_st.IndivSchema != 0 && optVerzamelstaat->isChecked());
    cmdMaakRedTxt->setEnabled(false);
    MaakVerzamelstaat();
}

void frmToonVerzamelst::optSekse_Click() { MaakVerzamelstaat(); }

void frmToonVerzamelst::chkToonRank_Click() {
    // Comes before the drawing because it may clear the box again, and opties() reads the box.
    KiesRank();
    MaakVerzamelstaat();
}

void frmToonVerzamelst::cmdMaakRedTxt_Click() {
    // Turns the line number into a letter: 1 gives 65, "A", and 3 gives "C". This holds for 1 to
    // 26.
    ToonRedactieTekst(m_st.ActieveZitting, QStringLiteral("Lijn-") + QChar(char16_t(64 + m_st.UitvLijn)));
}

void frmToonVerzamelst::cmdPrint_Click() {
    // The sheet as the controls set it, drawn anew on the printer (the result recomputed,
    // the editorial text collected again).
    m_printvlag = 1;
    MaakVerzamelstaat();
    m_printvlag = 0;
    // Read after the recalculation, which may have cleared the pair types or changed the view.
    const VerzamelstaatTekening::Opties o = opties();
    const auto doc = VerzamelstaatTekening::MaakDocument(m_st, o, &m_RedactieRegels);
    Print(*doc, !m_pdfSoort.contains(u'Z'), QStringLiteral("Uitslag en Verzamelstaat"));
}

void frmToonVerzamelst::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The zero timer lets the show event finish before close() runs from the event loop; with this
    // as context the call lapses if the window is destroyed earlier.
    if (m_pdfSoort.contains(u'Z')) QTimer::singleShot(0, this, [this] { close(); });
}
