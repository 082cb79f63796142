/*
 * Shows the features in six lists of check items and turns the ticks into the token string
 * OnderdrukCodes of the shared Staat. Each item carries its token out of sight in its own text, so
 * the lists are the only working state while the dialog is open. cmdOK_Click alone builds a new
 * string from them; done() puts the old one back after the cancel button. Sizes are kept in twips,
 * also those of the scroll bar, and become pixels in resizeEvent and PlaatsLijsten. The
 * constructor must have made all widgets before the first resizeEvent, which uses them without
 * checks.
 */
#include "diaOnderdrukken.h"

#include "Hulpvenster.h"
#include "Melding.h"
#include "Staat.h"
#include "modOnderdrukken.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace talmoro {

using hulpvenster::Tw;

namespace {
// All in twips, 15 to the pixel: a list row of 270 is 18 pixels high.
constexpr int kOdBreedte = 9800, kOdStrook = 550, kOdTussen = 300, kOdBoven = 70, kOdOnder = 150;
constexpr int kOdRegel = 270, kOdScroll = 250;
// The 250 blanks that push the token out of sight behind the caption.
const QString kOdOpvulling(250, u' ');

QPushButton* OdKnop(QWidget* ouder, const char* naam, const char* tekst, int breedte) {
    auto* k = new QPushButton(QString::fromUtf8(tekst), ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->resize(Tw(breedte), Tw(350));
    return k;
}
}  // namespace

diaOnderdrukken::diaOnderdrukken(Staat& st, tlm::Printerkeuze& printer, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_printer(printer) {
    setObjectName(QStringLiteral("diaOnderdrukken"));
    setWindowTitle(QStringLiteral("Onderdrukken van functies die u niet gebruikt"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    // Kept for done(), which puts it back after the cancel button.
    m_bewaard = m_st.OnderdrukCodes;
    m_st.LeesStatus = 0;
    resize(Tw(kOdBreedte), Tw(7650));

    fraFuncties = new QGroupBox(QStringLiteral("Functies die u niet in beeld wil hebben."), this);
    fraFuncties->setObjectName(QStringLiteral("fraFuncties"));
    fraFuncties->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; }"));
    fraFuncties->setGeometry(Tw(120), Tw(120), Tw(kOdBreedte - 240), Tw(5000));
    fraBinnen = new QWidget(fraFuncties);
    fraBinnen->setObjectName(QStringLiteral("fraBinnen"));
    fraBinnen->setGeometry(Tw(100), Tw(450), fraFuncties->width() - Tw(200), Tw(4000));
    VScroll1 = new QScrollBar(Qt::Vertical, fraBinnen);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setMinimum(0);
    VScroll1->setPageStep(2000);
    VScroll1->setSingleStep(200);
    Label2 = new QLabel(QStringLiteral("Aanvinken wat u NIET gebruikt."), fraFuncties);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("font-weight: bold; color: black"));
    Label2->adjustSize();
    Label2->move(fraFuncties->width() - Label2->width() - Tw(200), Tw(200));

    QFont lijstFont(QStringLiteral("Arial"));
    lijstFont.setPointSize(9);
    const QStringList titels = modOnderdrukken::GroepTitels();
    // A null at index 0 lets both lists be indexed by group number 1 to 6. Loops over them must
    // start at 1.
    lstA << nullptr;
    Label1 << nullptr;
    for (int g = 1; g <= 6; ++g) {
        auto* l = new QLabel(titels[g - 1], fraBinnen);
        l->setObjectName(QStringLiteral("Label1_%1").arg(g));
        l->setStyleSheet(QStringLiteral("font-weight: bold"));
        l->adjustSize();
        Label1 << l;
        auto* lijst = new QListWidget(fraBinnen);
        lijst->setObjectName(QStringLiteral("lstA%1").arg(g));
        lijst->setFont(lijstFont);
        lijst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Without this the long padded text would end in an ellipsis. With the horizontal scroll
        // bar off as well, the token stays out of view.
        lijst->setTextElideMode(Qt::ElideNone);
        lijst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lijst->setSelectionMode(QAbstractItemView::NoSelection);
        lijst->setStyleSheet(QStringLiteral("QListWidget { background: palette(button); }"));
        // A click anywhere on the row flips its tick. Setting the current row to -1 afterwards
        // leaves no row marked as current.
        connect(lijst, &QListWidget::itemClicked, this, [lijst](QListWidgetItem* it) {
            it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            lijst->setCurrentRow(-1);
        });
        lstA << lijst;
    }
    for (const modOnderdrukken::Functie& f : modOnderdrukken::Functies()) {
        // The tens of `slot` choose the list: 34 goes to lstA[3]. A slot must lie from 10 to 69,
        // since index 0 holds a null.
        auto* it = new QListWidgetItem(QString::fromUtf8(f.tekst) + kOdOpvulling + u'#' + QString::fromLatin1(f.token),
                                       lstA[f.slot / 10]);
        // Enabled but not user-checkable: Qt then leaves the tick alone, and the click handler
        // above is the only one to flip it. With both at work, a click on the box itself would
        // flip it twice.
        it->setFlags(Qt::ItemIsEnabled);
        // Only tokens in the table get an item. A token in OnderdrukCodes that the table does not
        // know is not shown, and is gone once OK rebuilds the string.
        it->setCheckState(modOnderdrukken::Aangevinkt(m_st.OnderdrukCodes, f.token) ? Qt::Checked : Qt::Unchecked);
    }
    // Needs the filled lists, as the heights follow from their item counts: a group of 4 takes 4 *
    // 270 + 60 = 1140 twips, plus 300 for the gap with its caption.
    InhoudHoogte = kOdBoven + kOdOnder;
    for (int g = 1; g <= 6; ++g) {
        const int h = kOdRegel * lstA[g]->count() + 60;
        lstA[g]->setProperty("twipsHoogte", h);
        InhoudHoogte += h + kOdTussen;
    }

    P9 = new QWidget(this);
    P9->setObjectName(QStringLiteral("P9"));
    P9->installEventFilter(this);
    cmdSelectAll = OdKnop(P9, "cmdSelectAll", "Selecteer alles", 1500);
    cmdDeSelectAll = OdKnop(P9, "cmdDeSelectAll", "Selecteer niets", 1500);
    cmdPrint = OdKnop(P9, "cmdPrint", "Printen", 1100);
    cmdAnnuleren = OdKnop(P9, "cmdAnnuleren", "Annuleren", 1300);
    cmdOK = OdKnop(P9, "cmdOK", "OK en Opslaan", 1600);
    cmdOK->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192)"));
    connect(cmdSelectAll, &QPushButton::clicked, this, &diaOnderdrukken::cmdSelectAll_Click);
    connect(cmdDeSelectAll, &QPushButton::clicked, this, &diaOnderdrukken::cmdDeSelectAll_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &diaOnderdrukken::cmdPrint_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &diaOnderdrukken::cmdAnnuleren_Click);
    connect(cmdOK, &QPushButton::clicked, this, &diaOnderdrukken::cmdOK_Click);
    connect(VScroll1, &QScrollBar::valueChanged, this, &diaOnderdrukken::PlaatsLijsten);

    int hoogte = kOdStrook + InhoudHoogte + 1200;
    // Leaves 1500 twips (100 pixels) of the screen free: on one 768 pixels high the dialog gets at
    // most 768 * 15 - 1500 = 10020 twips. The scroll bar covers the rest.
    if (const QScreen* s = screen()) hoogte = std::min(hoogte, s->geometry().height() * 15 - 1500);
    setMinimumSize(Tw(kOdBreedte), Tw(5000));
    resize(Tw(kOdBreedte), Tw(hoogte));
    // Qt holds back the resize event of a hidden window until it is shown, so the first layout is
    // done by hand. The null tells resizeEvent to skip the base class.
    resizeEvent(nullptr);
}

// Stacks the six groups from the top down, moved up by the scroll position. Runs on each change of
// the scroll bar and at the end of resizeEvent. Each caption stands with its lower edge on the top
// of its list, in the gap of 300 twips.
void diaOnderdrukken::PlaatsLijsten() {
    const int breedte = fraFuncties->width() - Tw(kOdScroll) - Tw(450);
    int top = Tw(kOdTussen + kOdBoven) - Tw(VScroll1->value());
    for (int g = 1; g <= 6; ++g) {
        const int h = Tw(lstA[g]->property("twipsHoogte").toInt());
        lstA[g]->setGeometry(Tw(100), top, breedte, h);
        Label1[g]->move(Tw(100), top - Label1[g]->height());
        top += h + Tw(kOdTussen);
    }
}

void diaOnderdrukken::resizeEvent(QResizeEvent* e) {
    if (e) QDialog::resizeEvent(e);
    // The width is fixed and the height has a minimum. The corrected size passes this test on the
    // next call, so the repetition ends there.
    if (width() != Tw(kOdBreedte) || height() < Tw(5000)) {
        resize(Tw(kOdBreedte), std::max(height(), Tw(5000)));
        return;  // the resize comes back here
    }
    const int b = width(), h = height();
    // The order matters: the strip comes first, as OK is placed from its height, the other buttons
    // from OK, the frame from the strip's top and the inner area from the frame.
    P9->setGeometry(0, h - Tw(kOdStrook), b, Tw(kOdStrook));
    cmdOK->move(b - Tw(100) - cmdOK->width(), P9->height() - Tw(100) - cmdOK->height());
    cmdAnnuleren->move(cmdOK->x() - Tw(200) - cmdAnnuleren->width(), cmdOK->y());
    cmdSelectAll->move(Tw(120), cmdOK->y());
    cmdDeSelectAll->move(cmdSelectAll->x() + cmdSelectAll->width() + Tw(100), cmdOK->y());
    cmdPrint->move(cmdDeSelectAll->x() + cmdDeSelectAll->width() + Tw(300), cmdSelectAll->y());
    fraFuncties->setGeometry(Tw(120), Tw(120), b - Tw(240), P9->y() - Tw(120));
    fraBinnen->setGeometry(Tw(100), Tw(450), fraFuncties->width() - Tw(200), fraFuncties->height() - Tw(450) - Tw(100));
    VScroll1->setGeometry(fraBinnen->width() - Tw(kOdScroll) - Tw(10), 0, Tw(kOdScroll), fraBinnen->height() - Tw(10));
    const int binnen = fraBinnen->height() * 15;  // twips
    VScroll1->setEnabled(InhoudHoogte > binnen + 100);
    // The range is the part that does not fit: 9130 twips of content in an inner height of 300
    // pixels (4500 twips) gives 4630. When everything fits it is 0.
    VScroll1->setMaximum(std::max(0, InhoudHoogte - binnen));
    // Called even when the scroll value stays the same, because the lists' width depends on the
    // frame.
    PlaatsLijsten();
}

void diaOnderdrukken::zetAlles(bool aan) {
    for (int g = 1; g <= 6; ++g)
        for (int i = 0; i < lstA[g]->count(); ++i) lstA[g]->item(i)->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
}

void diaOnderdrukken::cmdSelectAll_Click() { zetAlles(true); }
void diaOnderdrukken::cmdDeSelectAll_Click() { zetAlles(false); }

// Prints without the printer dialog; as no Meldingen is passed, a failure shows in a message box.
void diaOnderdrukken::cmdPrint_Click() { hulpvenster::PrintBeeld(*this, m_printer, false); }

void diaOnderdrukken::cmdAnnuleren_Click() {
    // Must be set before reject(), which runs done() at once.
    Annuleren = 1;
    reject();
}

void diaOnderdrukken::cmdOK_Click() {
    // Rebuilt from nothing in list order, so the order of clicking has no influence on the string.
    m_st.OnderdrukCodes.clear();
    m_st.AantalOnderdrukt = 0;
    for (int g = 1; g <= 6; ++g)
        for (int i = 0; i < lstA[g]->count(); ++i) {
            const QListWidgetItem* it = lstA[g]->item(i);
            if (it->checkState() != Qt::Checked) continue;
            // Takes the text from its first "#" on, that sign included, so the tokens join up as
            // "#ODBUTLER#ODZORKAN". A caption in the table must therefore hold no "#" of its own.
            m_st.OnderdrukCodes += it->text().mid(it->text().indexOf(u'#'));
            ++m_st.AantalOnderdrukt;
        }
    Annuleren = 0;
    accept();
}

void diaOnderdrukken::done(int r) {
    // Closing the window by its close box comes here with Annuleren at 0. The string is then still
    // the old one, because only OK changes it.
    if (Annuleren == 1) m_st.OnderdrukCodes = m_bewaard;
    QDialog::done(r);
}

bool diaOnderdrukken::eventFilter(QObject* o, QEvent* e) {
    if (o == P9 && e->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        // Shift and Ctrl must both be down and Alt must not; other modifiers, such as the
        // keypad's, are masked out. Any other press on the strip is swallowed without effect.
        if (m->button() == Qt::LeftButton &&
            (m->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
                (Qt::ShiftModifier | Qt::ControlModifier))
            m_st.meldingen().toon(tlm::MeldingSoort::Geen, modOnderdrukken::AlleTokens().join(u'\n'),
                                  QStringLiteral("Onderdruk-keys"), tlm::Knoppen::OK);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace talmoro
