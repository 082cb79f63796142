/*
 * Shows the result of one session as a drawn grid and lets the user enter a correction per pair in
 * the "Bijz" column. The constructor loads the result, takes a copy of it and puts saved
 * corrections back. After that an accepted entry goes into column 10 of st.OverzichtTabel, and
 * Vernieuw recalculates, saves and redraws. Mouse and keys reach the grid through eventFilter,
 * which has ToonInvoervak open the entry box and VoltooiInvoer take its value. Closing runs
 * through done, which tries once more to save what an earlier attempt could not.
 */
#include "frmZitCorr.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "TekenPaneel.h"
#include "diaRekenwijze.h"
#include "modZitCorr.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A thin child widget lying over the drawing, so a row can be marked without drawing the grid
// again. It starts hidden and belongs to its parent.
QFrame* RodeLijn(QWidget* ouder) {
    auto* f = new QFrame(ouder);
    f->setStyleSheet(QStringLiteral("background-color: red;"));
    f->hide();
    return f;
}

}  // namespace

// The controls are built and connected before the session is loaded. When loading fails the
// constructor returns early with m_geladen unset; the window still opens, but clicks on the grid
// and changed options then do nothing.
frmZitCorr::frmZitCorr(talmoro::Staat& staat, QWidget* ouder)
    : QDialog(ouder), st(staat), m_opname(std::make_unique<tlm::Opnamevlak>()) {
    setObjectName(QStringLiteral("frmZitCorr"));
    setWindowTitle(QStringLiteral("Correcties op de Zittingenuitslag"));
    if (ouder) setWindowIcon(ouder->windowIcon());

    lblSpec = new QLabel(this);
    lblSpec->setObjectName("lblSpec");
    QFont vet = lblSpec->font();
    vet.setBold(true);
    lblSpec->setFont(vet);
    lblUitleg = new QLabel(
        QStringLiteral("U kunt hier in de kolom 'Bijz' de zittingpercentages corrigeren, zie de Helpknop."), this);
    cmdBerekUitslagen = new QPushButton(QStringLiteral("Berekening uitslagen"), this);
    cmdBerekUitslagen->setObjectName("cmdBerekUitslagen");
    cmdBijzHulp = new QPushButton(QStringLiteral("Help voor kolom 'Bijz'"), this);
    cmdBijzHulp->setObjectName("cmdBijzHulp");
    cmdEinde = new QPushButton(QStringLiteral("Terug"), this);
    cmdEinde->setObjectName("cmdEinde");
    chkHideKol34 = new QCheckBox(QStringLiteral("Speler-Keys onderdrukken"), this);
    chkHideKol34->setObjectName("chkHideKol34");
    cmbAfr = new QComboBox(this);
    cmbAfr->setObjectName("cmbAfr");
    cmbTextHo = new QComboBox(this);
    cmbTextHo->setObjectName("cmbTextHo");

    P0 = new QScrollArea(this);
    P1 = new TekenPaneel(nullptr);
    P1->setObjectName("P1");
    P1->opname = m_opname.get();
    P0->setWidget(P1);
    // P1 keeps the size that TekenGrid gives it, and the scroll area scrolls over it instead of
    // stretching it.
    P0->setWidgetResizable(false);
    P1->installEventFilter(this);

    // The entry box, its help label and the red lines are children of P1, so they scroll along
    // with the grid and are placed in its pixel coordinates.
    txtCorr = new QLineEdit(P1);
    txtCorr->setObjectName("txtCorr");
    txtCorr->setStyleSheet(QStringLiteral("color: black; background-color: yellow;"));
    txtCorr->installEventFilter(this);
    txtCorr->hide();
    lblCorr = new QLabel(P1);
    lblCorr->setObjectName("lblCorr");
    lblCorr->setFont(QFont(QStringLiteral("Arial"), 9));
    lblCorr->setAutoFillBackground(true);
    lblCorr->setFrameShape(QFrame::Box);
    lblCorr->hide();
    Line1 = RodeLijn(P1);
    Line2 = RodeLijn(P1);

    mnuPopup = new QMenu(this);
    mnuZitCorr = mnuPopup->addAction(QStringLiteral("Zitting-correctie + of -"));
    connect(mnuZitCorr, &QAction::triggered, this, &frmZitCorr::ToonInvoervak);

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdBerekUitslagen);
    knoppen->addWidget(cmdBijzHulp);
    knoppen->addStretch();
    knoppen->addWidget(cmdEinde);
    auto* opties = new QHBoxLayout;
    opties->addWidget(chkHideKol34);
    opties->addSpacing(20);
    opties->addWidget(new QLabel(QStringLiteral("Zittingscores afronden op:"), this));
    opties->addWidget(cmbAfr);
    opties->addWidget(new QLabel(QStringLiteral("decimalen"), this));
    opties->addSpacing(20);
    opties->addWidget(new QLabel(QStringLiteral("TekstHoogte:"), this));
    opties->addWidget(cmbTextHo);
    opties->addStretch();
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(lblSpec);
    hoofd->addWidget(lblUitleg);
    hoofd->addWidget(P0, 1);
    hoofd->addLayout(opties);
    hoofd->addLayout(knoppen);
    // Never smaller than 8500 by 7640 twips, nor than the texts of the controls need.
    const QSize nodig = hoofd->minimumSize();
    // At 15 twips to the pixel, in whole numbers, this is 566 by 509 pixels.
    setMinimumSize(std::max(8500 / 15, nodig.width()), std::max(7640 / 15, nodig.height()));

    m_laden = true;
    for (int i = 0; i <= 5; ++i) cmbAfr->addItem(QString::number(i));
    cmbAfr->setCurrentIndex(2);
    for (int i = 8; i <= 12; ++i) cmbTextHo->addItem(QString::number(i));
    // This list starts at 8, so index 2 is text height 10; in the list above, index 2 is 2
    // decimals.
    cmbTextHo->setCurrentIndex(2);
    chkHideKol34->setChecked(true);
    m_laden = false;

    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);
    // Enter belongs to the grid and the entry box: no button of the window is its default.
    for (QPushButton* k : {cmdBerekUitslagen, cmdBijzHulp, cmdEinde}) {
        k->setAutoDefault(false);
        k->setDefault(false);
    }
    // A click on the grid gives it the keys: a value typed on a chosen row opens the entry box.
    P1->setFocusPolicy(Qt::ClickFocus);
    // Kept in a member, so the button shows the dialog by whatever way the member holds at the
    // time of the click.
    toonModaal = [](QDialog& d) { d.exec(); };
    connect(cmdBerekUitslagen, &QPushButton::clicked, this, [this] {
        diaRekenwijze uitleg(this);
        toonModaal(uitleg);
    });
    connect(cmdBijzHulp, &QPushButton::clicked, this, [this] {
        st.meldingen().bericht(QStringLiteral(
            "Wat kunt u doen in de kolm 'Bijz'-onderheden?\r\n"
            "\r\n"
            "Door te Rechtsklikken in deze kolom kunt u de percentages aanpassen.\r\n"
            "   Met + of - voor het ingegeven getal zal de bestaande score direct worden verhoogd of verlaagd.\r\n"
            "   Door het correctie-getal weg te halen komt de oorspronkelijke waarde terug.\r\n"
            "\r\n"
            "   Verwijdering van deze ingaven zet de oude waarden terug.\r\n"));
    });
    // Vernieuw also recalculates and saves, so an option changed in a window without a loaded
    // result must not reach it.
    const auto opnieuw = [this] {
        if (!m_laden && m_geladen) Vernieuw();
    };
    connect(cmbAfr, &QComboBox::currentIndexChanged, this, opnieuw);
    connect(cmbTextHo, &QComboBox::currentIndexChanged, this, opnieuw);
    connect(chkHideKol34, &QCheckBox::toggled, this, opnieuw);

    // Opening
    m_map = tlm::PadIn(st.ZittingenMap, st.ActieveZitting);
    lblSpec->setText(QStringLiteral("Betreft zitting:  ") + st.ActieveZitting);
    if (!tlm::IsEnkeleNaam(st.ActieveZitting)) {
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(QStringLiteral("Van deze Zitting is geen uitslag bekend!"));
        return;
    }
    // A session never corrected has no corrections files: that reads as no entries, and they
    // are written once there is something to keep.
    QString uitslagFout;
    if (!modZitCorr::VulOverzicht(st, m_map, &uitslagFout)) {
        st.meldingen().waarschuwing(uitslagFout.isEmpty() ? QStringLiteral("Van deze Zitting is geen uitslag bekend!")
                                                           : QStringLiteral("Van deze Zitting is geen uitslag bekend!\r\n") +
                                                                 uitslagFout);
        return;
    }
    m_geladen = true;
    // The order matters: the copy is taken while the table is as loaded, and only then do the
    // saved corrections go in. VoltooiInvoer later checks entries against the score in
    // OverzichtKopie.
    modZitCorr::BewaarKopieGrid(st);
    QString fout;
    // Three outcomes: corrections that can be read are put back, an unreadable file leads to
    // showing only, and no file at all means starting without entries, with editing allowed.
    if (const auto opgeslagen = modZitCorr::LeesPercZitCorr(m_map, &fout)) {
        modZitCorr::HerstelCorrecties(st, *opgeslagen);
    } else if (tlm::BestaatIets(tlm::PadIn(m_map, QStringLiteral("PercZitCorr.txt")))) {
        st.LeesStatus = 1;
        // The saved corrections that could not be read are not written over with none: the
        // window shows the scores without them and writes neither corrections file.
        m_alleenTonen = true;
        st.meldingen().waarschuwing(QStringLiteral("De opgeslagen correcties van deze zitting zijn niet te lezen.\r\n") +
                                    fout +
                                    QStringLiteral("\r\n\r\nDe scores worden zonder correcties getoond; er kan nu niets "
                                                   "worden gecorrigeerd of bewaard. Herstel het bestand, of verwijder het "
                                                   "en geef de correcties opnieuw."));
    }
    Vernieuw();
    // An ordinary session gets no addition to its title.
    const bool imps = st.chkImpScores != 0;
    if (imps && st.TopIntegraal == 0) lblSpec->setText(lblSpec->text() + QStringLiteral("  (Butlertelling)"));
    else if (!imps && st.TopIntegraal == 1) lblSpec->setText(lblSpec->text() + QStringLiteral("  (Topintegraal)"));
    else if (imps && st.TopIntegraal == 1)
        lblSpec->setText(lblSpec->text() + QStringLiteral("  (Topintegraal, Butlertelling)"));
}

// Defined here, where Opnamevlak is a complete type, as unique_ptr needs to delete m_opname.
frmZitCorr::~frmZitCorr() = default;

// Calculates first, since both the saving and the drawing use the corrected values in st. The red
// lines are hidden because another text height can move the rows. m_gekozen is kept, so typing
// goes on at the same pair.
void frmZitCorr::Vernieuw() {
    Line1->hide();
    Line2->hide();
    modZitCorr::BerekenGecorrigeerd(st);
    // The corrected result and the entries are stored with every change, as one: a power cut
    // with the window open loses no correction typed. What cannot be written is named by the
    // writer, and written again at the next change or when the window closes.
    // A session without corrections and without corrections files keeps none: opening and
    // looking writes nothing.
    if (!m_alleenTonen && HeeftIetsTeBewaren()) m_gecorrBewaard = modZitCorr::BewaarCorrecties(st, m_map);
    TekenGrid();
}

// Existing files count as well as entries. When the last correction is taken out the table holds
// none, but the files must still be rewritten or the old correction would return at the next
// opening.
bool frmZitCorr::HeeftIetsTeBewaren() const {
    for (int r = 1; r <= st.OverzichtTabel.bovenRij(); ++r)
        if (!st.OverzichtTabel.waarde(r, 10).trimmed().isEmpty()) return true;
    return tlm::BestaatIets(tlm::PadIn(m_map, QStringLiteral("PercZitCorr.txt"))) ||
           tlm::BestaatIets(tlm::PadIn(m_map, QStringLiteral("PercZitGecorr.txt")));
}

void frmZitCorr::TekenGrid() {
    zitcorrtekening::Opties o;
    // The options are read from the texts shown, not from the list indexes, which differ from the
    // text heights.
    o.decimalen = cmbAfr->currentText().toInt();
    o.tekstHoogte = cmbTextHo->currentText().toInt();
    o.verbergKeys = chkHideKol34->isChecked();
    o.imps = st.chkImpScores != 0;
    // P1 has only a plain pointer to the recording, and this assignment destroys the old one. The
    // pointer has to be renewed below before P1 paints again.
    m_opname = std::make_unique<tlm::Opnamevlak>();
    // Clicks, red lines and entry box are all placed with these measures, so they must come from
    // the same drawing that is on the screen.
    m_maten = zitcorrtekening::TekenGrid(*m_opname, st, o);
    P1->opname = m_opname.get();
    P1->resize(mm(m_maten.breedteTotaal) + 2, mm(m_maten.hoogteTotaal) + 2);
    P1->update();
    // The window follows the grid, within the screen.
    const int breed = std::max(minimumWidth(), P1->width() + 60);
    if (width() < breed) resize(std::min(breed, 1800), height());
    // A panel 900 pixels high asks for 1100 and gets 1000; the rest is reached by scrolling.
    if (height() < std::min(P1->height() + 200, 1000)) resize(width(), std::min(P1->height() + 200, 1000));
}

// The middle of a cell in pixels of P1. Rows count from 1 below the heading: with a heading of 10
// mm and rows of 5 mm, row 2 has its middle at 10 + 1.5 * 5 = 17.5 mm.
QPoint frmZitCorr::celPunt(int rij, int kolom) const {
    const double x = m_maten.links[kolom] + m_maten.breedte[kolom] / 2;
    const double y = m_maten.kopHoogte + (rij - 0.5) * m_maten.rijHoogte;
    return QPoint(mm(x), mm(y));
}

// Takes millimetres on the grid, the unit of m_maten. Left and right button both choose the row.
// Only column 10 of a correctable row leads on to the entry box, directly with the left button and
// through the menu with the right one.
void frmZitCorr::klikInGrid(Qt::MouseButton knop, double xMm, double yMm, const QPoint& scherm) {
    if (!m_geladen) return;
    const int rij = m_maten.rijBij(yMm);
    if (knop != Qt::LeftButton && knop != Qt::RightButton) return;
    if (rij >= 1 && rij <= m_maten.rijen) {
        const double boven = m_maten.kopHoogte + (rij - 1) * m_maten.rijHoogte;
        Line1->setGeometry(0, mm(boven), mm(m_maten.breedteTotaal), 2);
        // One pixel up, so that the two-pixel line lies across the lower edge of the row.
        Line2->setGeometry(0, mm(boven + m_maten.rijHoogte) - 1, mm(m_maten.breedteTotaal), 2);
        Line1->show();
        Line2->show();
        Line1->raise();
        Line2->raise();
    }
    // Outside the rows the choice becomes 0, and a typed value is then answered with a hint
    // instead of going to an earlier pair.
    m_gekozen = rij >= 1 && rij <= m_maten.rijen ? rij : 0;
    const bool bijz = m_maten.kolomBij(xMm) == 10 && m_gekozen > 0;
    if (knop != Qt::RightButton) {
        // A left click in "Bijz" opens the entry box there, as the menu does.
        if (bijz && Corrigeerbaar(rij)) {
            m_rij = rij;
            ToonInvoervak();
        }
        return;
    }
    if (!bijz || !Corrigeerbaar(rij)) return;
    // The menu action passes no row, so ToonInvoervak finds it in m_rij; it must be set before the
    // menu appears.
    m_rij = rij;
    mnuZitCorr->setVisible(true);
    mnuPopup->popup(scherm.isNull() ? P1->mapToGlobal(QPoint(mm(xMm), mm(yMm))) : scherm);
}

bool frmZitCorr::CorrectiesMogelijk() const {
    // No corrections in a Butler or top-integral session.
    const bool butler = st.LijnTabel.waarde(1, 11) == u"1";
    const bool ti = st.LijnTabel.waarde(1, 10) == u"1";
    return m_geladen && !butler && !ti && !m_alleenTonen;
}

// Adds the demands on the row itself: it must be in the grid and have a score in column 8. The
// range is tested before the table is read.
bool frmZitCorr::Corrigeerbaar(int rij) const {
    return CorrectiesMogelijk() && rij >= 1 && rij <= m_maten.rijen && !st.OverzichtTabel.waarde(rij, 8).trimmed().isEmpty();
}

// Returns true when the key has been dealt with, also when that was only a message; false lets
// eventFilter pass the key on.
bool frmZitCorr::TypOpGrid(const QString& tekst) {
    // Only what begins a correction: a sign, a digit, a decimal sign.
    if (tekst.size() != 1 || !(tekst[0].isDigit() || QStringLiteral("+-.,").contains(tekst[0]))) return false;
    if (m_gekozen > 0 && Corrigeerbaar(m_gekozen)) {
        m_rij = m_gekozen;
        ToonInvoervak();
        // ToonInvoervak has just put the existing correction in the box. Clearing it makes the
        // typed character start a new value: 3 typed on a row with +2 gives 3, not +23.
        txtCorr->clear();
        if (modZitCorr::IsDeelGetal(tekst)) txtCorr->insert(tekst);
        return true;
    }
    // The value is not dropped without a word: the cell says how, or why not.
    if (!CorrectiesMogelijk())
        st.meldingen().informatie(m_alleenTonen
                                      ? QStringLiteral("Er kan nu niets worden gecorrigeerd: de opgeslagen correcties van deze "
                                                       "zitting zijn niet te lezen.")
                                      : QStringLiteral("In een zitting met Butlertelling of een topintegraal-zitting kunnen "
                                                       "hier geen correcties worden ingegeven."));
    else if (m_gekozen > 0)
        st.meldingen().informatie(QStringLiteral("Dit paar heeft geen zittingscore: er is niets te corrigeren."));
    else
        st.meldingen().informatie(QStringLiteral("Klik eerst in de kolom 'Bijz' bij het paar dat u wilt corrigeren, en "
                                                 "typ dan de correctie (bijvoorbeeld +1") +
                                  tlm::SysteemDecimaalTeken() + QStringLiteral("5 of -2)."));
    return true;
}

// Works on m_rij, which the caller sets first; a row outside the grid is ignored.
void frmZitCorr::ToonInvoervak() {
    if (m_rij < 1 || m_rij > m_maten.rijen) return;
    // The example in the machine's own notation ("1,5" on a Dutch machine); the box takes both.
    const QString half = QStringLiteral("1") + tlm::SysteemDecimaalTeken() + u'5';
    // One arg() fills all four places, as it replaces each occurrence of %1. The percent sign
    // after it remains, giving "1,5%" or "1.5%".
    lblCorr->setText(QStringLiteral("Geef een correctie + of -\n +%1  is: %1% erbij\n -%1  is: %1% eraf").arg(half));
    lblCorr->adjustSize();
    txtCorr->setText(st.OverzichtTabel(m_rij, 10));
    const int x = mm(m_maten.links[10]);
    const int y = mm(m_maten.kopHoogte + (m_rij - 1) * m_maten.rijHoogte);
    const int h = mm(m_maten.rijHoogte);
    // A low row would cut off the text, so the box takes at least the height it needs; the label
    // is placed under that real height.
    txtCorr->setGeometry(x, y, mm(17), std::max(h, txtCorr->minimumSizeHint().height()));
    int lx = x;
    const int rechts = mm(m_maten.breedteTotaal);
    // Moves the label left when it would stick out of the grid: 200 pixels wide at 450 in a grid
    // of 600, it goes to 400. It does not go below 0.
    if (lx + lblCorr->width() > rechts) lx = std::max(0, rechts - lblCorr->width());
    lblCorr->move(lx, y + txtCorr->height());
    lblCorr->show();
    lblCorr->raise();
    txtCorr->show();
    txtCorr->raise();
    // Comes after show(), since a hidden box cannot hold the focus. From here on, losing the focus
    // completes the entry.
    txtCorr->setFocus();
}

// Reached by Enter, by loss of focus and from Bewaar. Both the warning and the hiding of the box
// can take the focus away and so call this again; m_bezigMetInvoer stops that second call.
void frmZitCorr::VoltooiInvoer() {
    if (txtCorr->isHidden() || m_bezigMetInvoer || m_rij < 1) return;
    m_bezigMetInvoer = true;
    QString opslag;
    // Judged against the score in the copy, so changing +2 into +3 is weighed from the loaded
    // score and not from one already raised by 2.
    const auto uitkomst =
        modZitCorr::ControleerCorrectie(txtCorr->text(), st.OverzichtKopie.waarde(m_rij, 8), &opslag);
    // A refused value never reaches column 10, so the row keeps its earlier correction, while the
    // box stays open and empty for another try.
    if (uitkomst != modZitCorr::Controle::Goed) {
        st.meldingen().waarschuwing(uitkomst == modZitCorr::Controle::TeGroot ? QStringLiteral("Waarde te groot!")
                                                                             : QStringLiteral("Waarde te klein!"));
        txtCorr->clear();
        txtCorr->setFocus();
        m_bezigMetInvoer = false;
        return;
    }
    st.OverzichtTabel(m_rij, 10) = opslag;
    txtCorr->hide();
    lblCorr->hide();
    // Vernieuw resizes P1, which can shift the scroll bar; putting it back keeps the edited pair
    // in view.
    const int positie = P0->verticalScrollBar()->value();
    Vernieuw();
    P0->verticalScrollBar()->setValue(positie);
    m_bezigMetInvoer = false;
}

// True ends the handling of an event here, false hands it to the widget itself. Mouse positions
// arrive in pixels and are divided by kPxPerMm for klikInGrid.
bool frmZitCorr::eventFilter(QObject* o, QEvent* e) {
    if (o == P1 && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        klikInGrid(m->button(), m->position().x() / kPxPerMm, m->position().y() / kPxPerMm,
                   m->globalPosition().toPoint());
        return true;
    }
    if (o == P1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter on a chosen row opens its entry box; it presses no button.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (m_gekozen > 0 && Corrigeerbaar(m_gekozen)) {
                m_rij = m_gekozen;
                ToonInvoervak();
            }
            // Enter is consumed even when no box could be opened.
            return true;
        }
        if (TypOpGrid(k->text())) return true;
    }
    if (o == txtCorr && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            VoltooiInvoer();
            // The grid gets the keys back only when the value was accepted; after a refusal the
            // box keeps them.
            if (txtCorr->isHidden()) P1->setFocus();
            return true;
        }
        // Backspace, navigation keys and control codes are left to the line edit, so text pasted
        // with the keyboard is not checked at this point.
        if (k->key() == Qt::Key_Backspace || k->text().isEmpty() || !k->text().at(0).isPrint()) return false;
        // Tests the whole text as it would become, not the key alone. With "+12" in the box and
        // the 1 selected, typing 5 tests "+52".
        QString nieuw = txtCorr->text();
        if (txtCorr->hasSelectedText()) nieuw.remove(txtCorr->selectionStart(), txtCorr->selectedText().size());
        const int plek = txtCorr->hasSelectedText() ? txtCorr->selectionStart() : txtCorr->cursorPosition();
        nieuw.insert(std::min<qsizetype>(plek, nieuw.size()), k->text());
        return !modZitCorr::IsDeelGetal(nieuw);  // refused keys are swallowed
    }
    // Leaving the box counts as confirming it. The event still goes on, because the line edit has
    // to handle its own loss of focus.
    if (o == txtCorr && e->type() == QEvent::FocusOut) VoltooiInvoer();
    return QDialog::eventFilter(o, e);
}

// True means that the window may close. That also holds when no result was loaded or when the
// window only shows, as there is then nothing to save.
bool frmZitCorr::Bewaar() {
    if (!m_geladen || m_alleenTonen) return true;
    // A value still standing in the open box is taken first; otherwise closing the window would
    // drop it.
    if (!txtCorr->isHidden()) VoltooiInvoer();
    // Stored at every change; again only when that failed (said, naming the file).
    if (!m_gecorrBewaard && !(m_gecorrBewaard = modZitCorr::BewaarCorrecties(st, m_map))) return false;
    // The copy is emptied only after the saving succeeded. A window that stays open still needs it
    // to check new entries.
    st.OverzichtKopie.maak(0, 0);
    return true;
}

// The Terug button, Escape and the window's close button all end up here, so none of them skips
// the saving. Returning without QDialog::done keeps the window open.
void frmZitCorr::done(int r) {
    // The corrections typed stay in the window when they cannot be saved, to be saved once
    // the cause is gone; or the user lets them go.
    if (!Bewaar() && !st.meldingen().vraagVerwijderen(QStringLiteral(
                         "De correcties in dit venster zijn niet bewaard. Als u het venster nu sluit, gaan ze "
                         "verloren.\r\n\r\nWilt u het venster toch sluiten?")))
        return;
    QDialog::done(r);
}
