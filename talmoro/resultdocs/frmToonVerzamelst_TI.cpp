/*
 * Builds the controls of a result window, turns their state into an Opties value and draws the
 * ranking from it, on screen or for the printer. The click handlers for the views and choices lead
 * to MaakVerzamelstaatTI, which recomputes the result, reads the choices through opties() and
 * hands a fresh recording to ToonOpname. That screen drawing also sets m_RedactieRegels and
 * m_clubs, and the club view is printed from m_clubs, so a drawing has to come before such a
 * print. The constructor makes the first drawing itself.
 */
#include "frmToonVerzamelst_TI.h"

#include "Document.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Staat.h"
#include "modAlgemeen_Hulp.h"
#include "UitslagVensterHulp.h"
#include "Voorbeeldvenster.h"
#include "modAlgemeen.h"
#include "modVerzamelstaatTI.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "Vensterdelen.h"

using namespace VerzamelstaatTITekening;

namespace {

using tlm::Knop;
using tlm::Optie;

QGroupBox* Frame(const QString& titel, const QString& naam, QWidget* ouder) {
    auto* f = new QGroupBox(titel, ouder);
    f->setObjectName(naam);
    return f;
}

}  // namespace

frmToonVerzamelst_TI::frmToonVerzamelst_TI(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze,
                                           UitslagVensterHulp& hulp, QWidget* ouder)
    : frmToonVerzamelstBasis(QStringLiteral("frmToonVerzamelst_TI"), st, printerkeuze, hulp, ouder, 105) {   // 1575 twips
    Frame1 = Frame(QString(), QStringLiteral("Frame1"), P9);
    optUitslag = Optie(QStringLiteral("Toon Einduitslag"), QStringLiteral("optUitslag"), Frame1);
    optVerzamelstaat = Optie(QStringLiteral("Toon Scores per Ronde"), QStringLiteral("optVerzamelstaat"), Frame1);
    chk5Dec = new QCheckBox(QStringLiteral("Uitslag in 5 decimalen"), Frame1);
    chk5Dec->setObjectName(QStringLiteral("chk5Dec"));
    auto* l1 = new QVBoxLayout(Frame1);
    l1->setContentsMargins(4, 2, 4, 2);
    l1->addWidget(optUitslag);
    l1->addWidget(optVerzamelstaat);
    l1->addWidget(chk5Dec);

    // This button is added to the frame that the base class has already filled. The cast below
    // relies on the layout of Frame3 being a QVBoxLayout; another layout type there would make it
    // invalid.
    optClubBesten = Optie(QStringLiteral("Beste ... paren per club "), QStringLiteral("optClubBesten"), Frame3);
    auto* l3 = static_cast<QVBoxLayout*>(Frame3->layout());
    l3->setSpacing(0);
    l3->addWidget(optClubBesten);

    rankRaster->addWidget(cmdMaakRedTxt, 2, 0, 1, 2);

    FramePrint = Frame(QStringLiteral("Printen"), QStringLiteral("FramePrint"), P9);
    // These three buttons are not connected to a handler. A changed choice shows at the next
    // drawing and counts at once for PrintDocument, since both read it through opties().
    optPrintAlle = Optie(QStringLiteral("Print ALLE paren"), QStringLiteral("optPrintAlle"), FramePrint);
    optPrintOneven = Optie(QStringLiteral("Print ONEVEN paarnrs"), QStringLiteral("optPrintOneven"), FramePrint);
    optPrintEven = Optie(QStringLiteral("Print EVEN paarnrs "), QStringLiteral("optPrintEven"), FramePrint);
    auto* lp = new QGridLayout(FramePrint);
    lp->setContentsMargins(4, 2, 4, 2);
    lp->setVerticalSpacing(0);
    lp->addWidget(optPrintAlle, 0, 0);
    lp->addWidget(optPrintOneven, 1, 0);
    lp->addWidget(optPrintEven, 2, 0);
    // The print button under the choices: beside them the bar would be wider than the window.
    lp->addWidget(cmdPrint, 3, 0, Qt::AlignLeft);

    auto* pl = new QHBoxLayout(P9);
    pl->setContentsMargins(6, 2, 6, 2);
    pl->addWidget(Frame1);
    pl->addWidget(Frame3);
    pl->addWidget(rank);
    pl->addStretch();
    pl->addWidget(FramePrint);
    pl->addWidget(cmdEinde, 0, Qt::AlignBottom);
    // At least 1575 twips high; higher where the four choices of the best pairs need it.
    P9->setFixedHeight(std::max(P9->height(), pl->sizeHint().height()));

    // The clicked signal follows a click but not setChecked, so code that sets a button itself
    // must call the handler too, as is done below and in MaakVerzamelstaatTI.
    connect(optUitslag, &QRadioButton::clicked, this, &frmToonVerzamelst_TI::optUitslag_Click);
    connect(optVerzamelstaat, &QRadioButton::clicked, this, &frmToonVerzamelst_TI::optVerzamelstaat_Click);
    for (QRadioButton* o : {optSekse1, optSekse2, optSekse3})
        connect(o, &QRadioButton::clicked, this, &frmToonVerzamelst_TI::optSekse_Click);
    connect(optClubBesten, &QRadioButton::clicked, this, &frmToonVerzamelst_TI::optClubBesten_Click);
    connect(chk5Dec, &QCheckBox::clicked, this, &frmToonVerzamelst_TI::chk5Dec_Click);
    connect(chkToonRank, &QCheckBox::clicked, this, &frmToonVerzamelst_TI::chkToonRank_Click);
    connect(cmdMaakRedTxt, &QPushButton::clicked, this, &frmToonVerzamelst_TI::cmdMaakRedTxt_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmToonVerzamelst_TI::cmdPrint_Click);

    // The load handler.
    optUitslag->setChecked(true);
    // Makes the first drawing, since setChecked alone triggers none. The print choice is still
    // unset at this point, which opties() reads as Printfilter::Alle, the same as the button
    // checked below.
    optUitslag_Click();
    ToonRankLabel();
    optPrintAlle->setChecked(true);
}

// Collects the window's choices in one value. The result points to m_SpelersNBBnrTabel instead of
// copying it, so it must not be used after the window is gone.
Opties frmToonVerzamelst_TI::opties() const {
    Opties o;
    o.weergave = optVerzamelstaat->isChecked() ? Weergave::PerRonde : Weergave::Einduitslag;
    // The first checked button wins and none checked gives Beste::Alle. Only isChecked counts: a
    // choice in a disabled Frame3 is still reported, for example Heren together with PerRonde.
    o.beste = optSekse1->isChecked()       ? Beste::Heren
              : optSekse2->isChecked()     ? Beste::Dames
              : optSekse3->isChecked()     ? Beste::Gemengd
              : optClubBesten->isChecked() ? Beste::PerClub
                                           : Beste::Alle;
    o.filter = optPrintEven->isChecked() ? Printfilter::Even : optPrintOneven->isChecked() ? Printfilter::Oneven
                                                                                          : Printfilter::Alle;
    o.vijfDecimalen = chk5Dec->isChecked();
    o.toonRank = chkToonRank->isChecked();
    o.AantalClubBesten = m_AantalClubBesten;
    o.SpelersNBBnrTabel = &m_SpelersNBBnrTabel;
    return o;
}

void frmToonVerzamelst_TI::MaakVerzamelstaatTI() {
    modVerzamelstaatTI::BerekenVerzamelstaatTI(m_st);
    const Opties o0 = opties();
    // In a session with BWSimportZitting 1, a choice of best pairs first needs the table of player
    // numbers. If reading it fails, the four choices are cleared and the final view is drawn
    // instead. The nested call through optUitslag_Click then finds Beste::Alle, skips this reading
    // and so ends.
    if (m_st.BWSimportZitting == 1 && o0.beste != Beste::Alle &&
        !m_hulp.LeesSpelersNBBnr(m_st, m_SpelersNBBnrTabel)) {
        WisOpties({optSekse1, optSekse2, optSekse3, optClubBesten});
        optUitslag->setChecked(true);
        optUitslag_Click();
        return;
    }
    // Start empty for this drawing, so that lines of an earlier one do not remain in the editorial
    // text.
    m_RedactieRegels.clear();
    const Opties o = opties();
    auto opname = std::make_unique<tlm::Opnamevlak>(tlm::Paginaformaat{210.0, VoorbeeldHoogte(m_st), {}});
    // The sheet is drawn for the club view too, although its recording is then replaced: this call
    // supplies m_clubs, from which the best pairs per club are computed.
    TekenVerzamelstaat(*opname, m_st, o, Doel::Voorbeeld, &m_RedactieRegels, &m_clubs);
    if (o.beste == Beste::PerClub) {
        // The club view replaces the sheet; from then on it stays.
        for (QWidget* w : std::initializer_list<QWidget*>{chk5Dec, Frame1, Frame3, cmdMaakRedTxt}) w->setEnabled(false);
        // The computation works on a copy, so m_clubs stays as the sheet drawing left it and
        // PrintDocument can start from the same lists.
        Clublijsten kopie = m_clubs;
        const QStringList List1 = BerekenClubBesten(m_st, o, kopie);
        opname = std::make_unique<tlm::Opnamevlak>(tlm::Paginaformaat{210.0, ClubVoorbeeldHoogte(m_st, List1), {}});
        TekenClubBesten(*opname, m_st, o, List1, Doel::Voorbeeld);
    }
    ToonOpname(std::move(opname), false);
}

// Disabling a frame also disables the controls in it. With FramePrint goes cmdPrint, so the scores
// per round cannot be printed with that button.
void frmToonVerzamelst_TI::ZetKeuzesAan(bool aan) {
    for (QWidget* w : std::initializer_list<QWidget*>{Frame3, FramePrint, cmdMaakRedTxt, chkToonRank}) w->setEnabled(aan);
}

void frmToonVerzamelst_TI::optUitslag_Click() {
    // Enable before drawing: the club branch of the drawing disables Frame3 and cmdMaakRedTxt, and
    // the reverse order would undo that.
    ZetKeuzesAan(true);
    MaakVerzamelstaatTI();
}

void frmToonVerzamelst_TI::optVerzamelstaat_Click() {
    if (optVerzamelstaat->isChecked()) ZetKeuzesAan(false);
    MaakVerzamelstaatTI();
}

void frmToonVerzamelst_TI::optSekse_Click() { MaakVerzamelstaatTI(); }

void frmToonVerzamelst_TI::optClubBesten_Click() {
    // The answer is stored before the test on 0. With 0 nothing is drawn and the page on the
    // screen stays as it was.
    m_AantalClubBesten = m_hulp.diaUitslagAltern();
    if (m_AantalClubBesten != 0) MaakVerzamelstaatTI();
}

void frmToonVerzamelst_TI::chk5Dec_Click() { MaakVerzamelstaatTI(); }

void frmToonVerzamelst_TI::chkToonRank_Click() {
    // KiesRank goes first, so that the drawing reads chkToonRank in the state which that call
    // leaves behind.
    KiesRank();
    MaakVerzamelstaatTI();
}

void frmToonVerzamelst_TI::cmdMaakRedTxt_Click() {
    // For a session titled Dinsdagavond and lines AB the second heading becomes
    // "Topintegraaluitslag van lijnen AB".
    ToonRedactieTekst(m_st.ZittingTitel, QStringLiteral("Topintegraaluitslag van lijnen ") + m_st.TIlijnen);
}

// Choices and club lists are copied when the document is made, so later clicks do not change them
// in it. The drawing function also keeps the window pointer and the address of m_RedactieRegels;
// the window must therefore outlive the document.
std::unique_ptr<tlm::Document> frmToonVerzamelst_TI::PrintDocument() {
    const Opties o = opties();
    // The club view prints from the lists of the last drawing on the page; the sheet is
    // drawn anew (and the result recomputed first).
    if (o.beste != Beste::PerClub) modVerzamelstaatTI::BerekenVerzamelstaatTI(m_st);
    const Clublijsten clubs = m_clubs;
    QString* redactie = &m_RedactieRegels;
    return std::make_unique<tlm::StroomDocument>(tlm::Paginaformaat::A4(), [this, o, clubs, redactie](tlm::Tekenvlak& v) {
        if (o.beste == Beste::PerClub) {
            // A fresh copy for each run of the drawing function, so that drawing the document
            // again starts from the same lists.
            Clublijsten kopie = clubs;
            TekenClubBesten(v, m_st, o, BerekenClubBesten(m_st, o, kopie), Doel::Printer);
        } else {
            TekenVerzamelstaat(v, m_st, o, Doel::Printer, redactie);
        }
    });
}

void frmToonVerzamelst_TI::cmdPrint_Click() {
    const auto doc = PrintDocument();
    Print(*doc, true, QStringLiteral("Topintegraal uitslag"));
}
