/*
 * Shows and prints the result of a session in which pairs from several lines form teams. The
 * options are written into m_z, BerekenTeams works out the teams in it, and teken or
 * cmdPrinten_Click draws the outcome. On screen it is one page as high as needed, on paper it
 * flows over A4 pages. The window can also scroll by itself on a timer, zoom in on a click and
 * fold its bar down to two buttons. LeesStatus 1 after the calculation means that nothing new is
 * drawn or printed.
 */
#include "frmZitTeamUitslag.h"

#include "Document.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString zuToelichting() {
    return QStringLiteral(
        "\t\tToelichting.\n"
        "1. Minimaal aantal lijnen is 2.\n"
        "2. Zorg dat de lijnen ongeveer evenveel paren hebben.\n"
        "3. Eventuele restparen worden automatisch evenredig toegedeeld aan de Teams die al compleet zijn, waarbij "
        "gezorgd wordt dat in 'n Team de 2 spelers uit dezelfde lijn niet tegen elkaar spelen (wordt gemeld).\n"
        "4. Stilzits mogen alleen als hoogste paarnummer in een lijn voorkomen.\n"
        "5. Attentie bij combitafels: (A10 en B10 zijn als voorbeeld bedoeld.)\n"
        "Als lijn A en B samen een combitafel hebben EN hetzelfde schema spelen dan geeft elk combi-spel 50% in de "
        "einduitslag. (want paar A10 speelt tegen B10 in Team-10)\n"
        "Vindt u dit ongewenst dan dient u voor beide lijnen een verschillend schema te kiezen, zodanig dat A10 niet "
        "tegen B10 speelt. De 'Cyclische' schema's of 'Multiplex 88' kunnen hier enige uitkomst bieden, maar dan nog kan "
        "dit niet in iedere ronde worden voorkomen, het is ook zeer lastig om dit van te voren voor elk schema uit te "
        "zoeken.\n"
        "Het effect van die gezamelijke 50%-score is, dat als je totaal gemiddelde 60% is, dit percentage naar beneden "
        "wordt getrokken en bij 40% wordt opgehoogd, hetgeen ook niet zuiver is.\n"
        "Advies: laat de combitafels niet meetellen, wel spelen maar geen scores invoeren.\n");
}

}  // namespace

// Fills the bar from left to right with the explanation, the options and the buttons. The first
// calculation comes last, since it reads the check boxes and draws in the page view.
frmZitTeamUitslag::frmZitTeamUitslag(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : Voorbeeldkader(st, keuze, ouder, 37) {
    setObjectName(QStringLiteral("frmZitTeamUitslag"));
    setWindowTitle(QStringLiteral("Zitting Teamuitslag (een team = A1+B1+C1+D1)"));
    resize(830, 510);
    setMinimumSize(667, 288);

    auto* balk = new QHBoxLayout(P9);
    balk->setContentsMargins(4, 2, 4, 2);
    auto* links = new QVBoxLayout;
    Label3 = new QLabel(
        QStringLiteral("Uitslag van een speciale drive waarbij paren uit meerdere lijnen teams vormen. Bijv "
                       "Team1=A1+B1+C1+D1 "),
        P9);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setStyleSheet(QStringLiteral("font-weight: bold; background-color: rgb(255, 255, 192)"));
    Text1 = new QPlainTextEdit(P9);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192)"));
    links->addWidget(Label3);
    links->addWidget(Text1, 1);
    balk->addLayout(links, 1);

    Frame1 = new QGroupBox(QStringLiteral("Toon/Print"), P9);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f = new QVBoxLayout(Frame1);
    f->setContentsMargins(4, 2, 4, 2);
    f->setSpacing(1);
    Option1 = new QRadioButton(QStringLiteral("Toon de team-deelnemerslijst"), Frame1);
    // On two lines of its own, so that the options below it keep their places.
    auto* Label1 = new QLabel(QStringLiteral("Toon de Uitslag en kies de rekenwijze als in een team 2\n"
                                             "(rest-)paren uit dezelfde lijn voorkomen."),
                              Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Option2 = new QRadioButton(QStringLiteral("Reken daarbij met hun BEIDE scores."), Frame1);
    Option3 = new QRadioButton(QStringLiteral("Reken met het GEMIDDELDE van beide scores."), Frame1);
    Option4 = new QRadioButton(QStringLiteral("Reken met de HOOGSTE score, laagste score vervalt."), Frame1);
    chk4Decimalen = new QCheckBox(QStringLiteral("Uitslag in 4 decimalen"), Frame1);
    chkLayoutLang = new QCheckBox(QStringLiteral("Toon de namen onder elkaar"), Frame1);
    cmdPrinten = maakPrintknop(QStringLiteral("Print ..."));
    // The button becomes a child of the option frame, so it is hidden and disabled together with
    // the options.
    cmdPrinten->setParent(Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2->setObjectName(QStringLiteral("Option2"));
    Option3->setObjectName(QStringLiteral("Option3"));
    Option4->setObjectName(QStringLiteral("Option4"));
    chk4Decimalen->setObjectName(QStringLiteral("chk4Decimalen"));
    chkLayoutLang->setObjectName(QStringLiteral("chkLayoutLang"));
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Label1, Option2, Option3, Option4}) f->addWidget(w);
    auto* onder = new QHBoxLayout;
    onder->addWidget(chk4Decimalen);
    onder->addWidget(chkLayoutLang);
    onder->addWidget(cmdPrinten);
    f->addLayout(onder);
    balk->addWidget(Frame1, 1);

    auto* rechts = new QVBoxLayout;
    // Both layouts are kept as members because WisselBalk moves cmdScroll from one to the other.
    m_rechts = rechts;
    m_balk = balk;
    cmdScroll = new QPushButton(QStringLiteral("Scroll AAN"), P9);
    cmdScroll->setObjectName(QStringLiteral("cmdScroll"));
    cmdScroll->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192)"));
    cmdEinde = maakSluitknop(QStringLiteral("Terug"));
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setDefault(true);
    rechts->addWidget(cmdScroll);
    rechts->addStretch(1);
    rechts->addWidget(cmdEinde);
    balk->addLayout(rechts);

    // Four decimals apply to the result only, and the window opens with the list of participants.
    chk4Decimalen->setEnabled(false);
    chkLayoutLang->setChecked(true);
    Text1->setPlainText(zuToelichting());

    m_scrollTimer = new QTimer(this);
    m_scrollTimer->setInterval(3000);
    // Every 3 seconds the view moves 10 mm down. m_scrollStap counts in mm and is turned into
    // pixels at the present zoom, so zooming while it runs keeps the pace on the page.
    connect(m_scrollTimer, &QTimer::timeout, this, [this] {
        QScrollBar* vb = P1->verticalScrollBar();
        m_scrollStap += 10;
        const int px = static_cast<int>(m_scrollStap * P1->pxPerMm());
        if (px > vb->maximum()) {
            // Past the end the view rests for one more tick. From -15 the next steps are -5, 5 and
            // 15; through std::abs they show the page at 5, 5 and 15 mm, so the top stays in view
            // for two ticks. A page that fits entirely has maximum 0 and does not move.
            m_scrollStap = -15;
            return;
        }
        vb->setValue(std::abs(px));
    });

    // First number: 0 for the list of participants, 1 for the result. Second number, for two pairs
    // of one line in a team: 0 counts both scores, 1 their average, 2 the highest.
    connect(Option1, &QRadioButton::clicked, this, [this] { kiesOptie(0, 0); });
    connect(Option2, &QRadioButton::clicked, this, [this] { kiesOptie(1, 0); });
    connect(Option3, &QRadioButton::clicked, this, [this] { kiesOptie(1, 1); });
    connect(Option4, &QRadioButton::clicked, this, [this] { kiesOptie(1, 2); });
    // Scrolling can be switched only while the names stand under each other. The layout goes into
    // m_z, so this runs through Vernieuw.
    connect(chkLayoutLang, &QCheckBox::clicked, this, [this] {
        cmdScroll->setEnabled(chkLayoutLang->isChecked());
        Vernieuw();
    });
    // The number of decimals is read while drawing, by pagina(), so the teams need not be
    // calculated again.
    connect(chk4Decimalen, &QCheckBox::clicked, this, [this] { teken(); });
    connect(cmdPrinten, &QPushButton::clicked, this, &frmZitTeamUitslag::cmdPrinten_Click);
    connect(cmdScroll, &QPushButton::clicked, this, &frmZitTeamUitslag::cmdScroll_Click);
    connect(P1, &tlm::Paginabeeld::geklikt, this, [this] { P1_Klik(); });

    // Shift+Ctrl with the left button on the bar hides its texts and options, and shows them again.
    P9->installEventFilter(this);
    // The height the bar had before PasBalkAan fixes it; it serves as the lower limit whenever the
    // bar is unfolded.
    m_balkHoogte = P9->height();
    PasBalkAan();

    // setChecked does not emit clicked, so the choice is carried out by hand; this makes the first
    // calculation and drawing.
    Option1->setChecked(true);
    kiesOptie(0, 0);
}

// Looks only at presses that reach the bar itself. Returning true ends the handling of that press;
// every other event goes on to the base class.
bool frmZitTeamUitslag::eventFilter(QObject* o, QEvent* e) {
    if (o == P9 && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && (m->modifiers() & Qt::ShiftModifier) && (m->modifiers() & Qt::ControlModifier)) {
            WisselBalk();
            return true;
        }
    }
    return Voorbeeldkader::eventFilter(o, e);
}

void frmZitTeamUitslag::WisselBalk() {
    m_balkVerborgen = !m_balkVerborgen;
    // cmdScroll and cmdEinde are not in this list, so a folded bar can still scroll and close the
    // window.
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Text1, Frame1}) w->setVisible(!m_balkVerborgen);
    // A bar 10 mm high holds its two buttons side by side.
    m_rechts->removeWidget(cmdScroll);
    // The button stands in one of the two layouts, and removeWidget does nothing in the other, so
    // the state need not be tested before it is placed anew.
    m_balk->removeWidget(cmdScroll);
    if (m_balkVerborgen)
        m_balk->insertWidget(m_balk->indexOf(static_cast<QLayoutItem*>(m_rechts)), cmdScroll, 0, Qt::AlignBottom);
    else
        m_rechts->insertWidget(0, cmdScroll);
    // Comes after the widgets have been shown or hidden, because the height depends on the new
    // state.
    PasBalkAan();
}

void frmZitTeamUitslag::PasBalkAan() {
    if (m_balkVerborgen) {
        // 10 mm at about 3.78 pixels per mm, cut off to 37 pixels.
        P9->setFixedHeight(static_cast<int>(10 * 3.78));
        return;
    }
    // At least the bar's own height, and as high as the options need (the explanation
    // beside them scrolls).
    const QMargins m = m_balk->contentsMargins();
    // With a starting height of 100, options that need 150 and margins of 2 above and below, the
    // bar becomes 154 high; options that need 80 leave it at 100.
    P9->setFixedHeight(std::max(m_balkHoogte, Frame1->sizeHint().height() + m.top() + m.bottom()));
}

// Puts the choice into m_z before Vernieuw calculates with it.
void frmZitTeamUitslag::kiesOptie(int toon, int regel) {
    m_z.ToonUitslag = toon;
    m_z.RestRekenwijze = regel;
    chk4Decimalen->setEnabled(toon == 1);
    Vernieuw();
}

// Collects what the page needs besides the teams. In competition mode the round and session are
// added to the session name, for example " Ronde-2 Zitting-3".
modZitTeams::TeamsPagina frmZitTeamUitslag::pagina() const {
    modZitTeams::TeamsPagina p;
    p.Zitting = m_st.CompetitieModus == 0 ? m_st.ActieveZitting
                                          : m_st.ActieveZitting + QStringLiteral(" Ronde-") +
                                                QString::number(m_st.ActCompRonde) + QStringLiteral(" Zitting-") +
                                                QString::number(m_st.ActCompZitting);
    p.Club = m_st.ClubNaam;
    p.VierDecimalen = chk4Decimalen->isChecked();
    return p;
}

// The path of each change that touches m_z: take over the layout, calculate, draw.
void frmZitTeamUitslag::Vernieuw() {
    m_z.LayoutLang = chkLayoutLang->isChecked();
    modZitTeams::BerekenTeams(m_st, m_z);
    // With too few lines the whole option frame goes off, and the print button inside it too.
    if (m_z.TeWeinigLijnen) Frame1->setEnabled(false);
    // The page already on screen stays as it was.
    if (m_st.LeesStatus == 1) return;
    teken();
}

void frmZitTeamUitslag::teken() {
    // Copies, captured by value below: the document is handed to the preview and can be drawn
    // after this method has returned, when m_z may already hold another choice.
    const modZitTeams::ZitTeams z = m_z;
    const modZitTeams::TeamsPagina p = pagina();
    tlm::Paginaformaat f;
    // At least the height of A4: a needed height of 250 mm gives 297, one of 420 gives 420, so the
    // single page holds the whole result.
    f.hoogte = std::max(297.0, modZitTeams::SchermHoogte(z, modZitTeams::ZetOpmaak(z)));
    toonDocument(std::make_unique<tlm::FunctieDocument>(
        1, f, [z, p](tlm::Tekenvlak& v, int) { modZitTeams::TekenUitslag(v, z, p, false); }));
}

void frmZitTeamUitslag::cmdPrinten_Click() {
    m_zoom = 1.0;
    // Calculates again, so the print follows the session's data at this moment and not those of
    // the last drawing.
    modZitTeams::BerekenTeams(m_st, m_z);
    if (m_st.LeesStatus == 1) return;
    const modZitTeams::ZitTeams z = m_z;
    const modZitTeams::TeamsPagina p = pagina();
    // Here references suffice, as the document is a local of the same method. The last argument is
    // true for paper, where teken passes false.
    tlm::StroomDocument doc(tlm::Paginaformaat::A4(),
                            [&](tlm::Tekenvlak& v) { modZitTeams::TekenUitslag(v, z, p, true); });
    analyses::PrintAnalyse(m_st, m_keuze, doc, windowTitle());
}

// Switches between normal size and a zoom at which the printed part, without most of its side
// margins, fills the width of the view.
void frmZitTeamUitslag::P1_Klik() {
    const double M = modZitTeams::ZetOpmaak(m_z).M;
    if (m_zoom == 1.0) {
        // pxPerMm includes the zoom, so dividing it out gives the width of the view in mm at
        // normal size. With 800 pixels at 3.78 per mm that is about 211.6 mm; with M = 10 the part
        // shown is 211 - 14 = 197 mm wide and the zoom about 1.07.
        const double breedteMm = P1->viewport()->width() / (P1->pxPerMm() / P1->zoom());
        m_zoom = breedteMm / (210 + 1 - 2 * (M - 3));
    } else {
        m_zoom = 1.0;
    }
    P1->zetZoom(m_zoom);
    // Must follow zetZoom, because pxPerMm and the range of the bars change with it. Zoomed in,
    // the view skips the top 12 mm and the left M - 3 mm; at normal size it returns to the corner.
    P1->verticalScrollBar()->setValue(m_zoom == 1.0 ? 0 : static_cast<int>(12 * P1->pxPerMm()));
    P1->horizontalScrollBar()->setValue(m_zoom == 1.0 ? 0 : static_cast<int>((M - 3) * P1->pxPerMm()));
}

// The timer itself tells whether scrolling is on; no separate flag has to be kept in step.
bool frmZitTeamUitslag::scrollt() const { return m_scrollTimer->isActive(); }

void frmZitTeamUitslag::cmdScroll_Click() {
    if (m_scrollTimer->isActive()) {
        m_scrollTimer->stop();
        cmdScroll->setText(QStringLiteral("Scroll AAN"));
        cmdScroll->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192)"));
    } else {
        // Each start begins at the top again; the first move, to 10 mm, comes after one interval.
        m_scrollStap = 0;
        m_scrollTimer->start();
        cmdScroll->setText(QStringLiteral("Scroll UIT"));
        cmdScroll->setStyleSheet(QStringLiteral("background-color: rgb(255, 128, 255); font-weight: bold"));
    }
    // Both switching on and switching off bring the page back to its top.
    P1->verticalScrollBar()->setValue(0);
}

// The timer stops before the base class handles the closing, so no tick moves the view of a closed
// window.
void frmZitTeamUitslag::closeEvent(QCloseEvent* e) {
    m_scrollTimer->stop();
    Voorbeeldkader::closeEvent(e);
}
