/*
 * Runs the split window: it lays one group box per North-South pair over a drawn board and turns
 * each accepted key into a stored record, a rescored board and a fresh drawing. The constructor
 * reads the split records and contracts, builds the boxes, scores the board and draws it. After
 * that a key travels from eventFilter through typGroep and ZetGroep to GroepGewijzigd, which hands
 * the groups of all pairs to WijzigGroepen and redraws. While m_laden is set, ZetGroep stops short
 * of that last step. Pair numbers start at 1 and index txtGr directly, so its element 0 stays
 * null.
 */
#include "frmSpelSplitsen.h"

#include "Getallen.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "TekenPaneel.h"
#include "mod1BerekenMPs.h"
#include "modAlgemeen.h"
#include "modAlgemeen_Contracten.h"
#include "modAlgemeen_Spellen.h"

#include <QGuiApplication>
#include <algorithm>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Divisor for the window sizes below, which are whole-number divisions: 12800 becomes 853 pixels
// and 4000 becomes 266.
constexpr int kSplitsTwipsPerPx = 15;

}  // namespace

frmSpelSplitsen::frmSpelSplitsen(talmoro::Staat& staat, QWidget* ouder)
    : QDialog(ouder), st(staat), m_opname(std::make_unique<tlm::Opnamevlak>()) {
    setObjectName(QStringLiteral("frmSpelSplitsen"));
    setWindowTitle(QStringLiteral("Spel splitsen"));
    if (ouder) setWindowIcon(ouder->windowIcon());

    P0 = new QScrollArea(this);
    P0->setObjectName(QStringLiteral("P0"));
    P1 = new TekenPaneel(nullptr);
    P1->setObjectName(QStringLiteral("P1"));
    // P1 only borrows the surface and m_opname owns it, so this pointer must be set again whenever
    // m_opname is replaced, as Teken does.
    P1->opname = m_opname.get();
    P0->setWidget(P1);
    P0->setWidgetResizable(false);
    P0->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    P0->verticalScrollBar()->setSingleStep(mm(10));
    P0->verticalScrollBar()->setPageStep(mm(50));
    cmdToelichting = new QPushButton(QStringLiteral("Toelichting"), this);
    cmdToelichting->setObjectName(QStringLiteral("cmdToelichting"));
    cmdAkkoord = new QPushButton(QStringLiteral("Akkoord"), this);
    cmdAkkoord->setObjectName(QStringLiteral("cmdAkkoord"));
    lblRegel = new QLabel(this);
    lblRegel->setObjectName(QStringLiteral("lblRegel"));
    lblRegel->hide();
    lblAantal = new QLabel(this);
    lblAantal->setObjectName(QStringLiteral("lblAantal"));
    lblAantal->hide();
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(lblRegel);
    knoppen->addWidget(lblAantal);
    knoppen->addStretch();
    knoppen->addWidget(cmdToelichting);
    knoppen->addWidget(cmdAkkoord);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(P0, 1);
    hoofd->addLayout(knoppen);
    connect(cmdAkkoord, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdToelichting, &QPushButton::clicked, this, [this] {
        diaSpelSplitsenToel toel(this);
        toel.exec();
    });

    // Opening
    auto& g = m_gegevens;
    g.lijn = st.SplitsLijn;
    g.spel = st.SplitsSpel;
    // The records must be read before HuidigeRegel looks up this key in st.SplitsRegels.
    const QString sleutel = modSpelSplitsen::Sleutel(g.lijn, g.spel);
    modAlgemeen::LeesSpelSplitsingen(st);
    g.regel = modSpelSplitsen::HuidigeRegel(st.SplitsRegels, sleutel);
    // Element 0 is not counted as a record: a list of three elements is reported as 2.
    if (st.SplitsRegels.size() > 1)
        lblAantal->setText(QStringLiteral("Aantal SplitsSpellen-regels = ") +
                           QString::number(st.SplitsRegels.size() - 1));
    // The pair count is text in column 3 of the line table. The clamp at 0 keeps the size
    // aantalParen + 1 used for txtGr at 1 or more.
    g.aantalParen = std::max(0, tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(g.lijn, 3))));
    m_maten = spelsplitsentekening::Meet(g.aantalParen);

    const int breed = 12800 / kSplitsTwipsPerPx;
    setMinimumSize(breed, 4000 / kSplitsTwipsPerPx);
    // The height is that of the drawing plus 84 pixels for the rest of the window, at most the
    // free screen height less 66, and at least 266 pixels.
    int hoog = mm(m_maten.hoogte) + 1270 / kSplitsTwipsPerPx;
    if (const QScreen* s = QGuiApplication::primaryScreen())
        hoog = std::min(hoog, s->availableGeometry().height() - 1000 / kSplitsTwipsPerPx);
    resize(breed, std::max(hoog, 4000 / kSplitsTwipsPerPx));

    modAlgemeen::LeesContracten(st);
    // Leaves a window without boxes: txtGr stays empty, m_geladen stays false, and opname()
    // returns the blank surface made in the initialiser list.
    if (st.LeesStatus == 1) return;
    modAlgemeen::BepaalTopLijn(st, g.lijn);
    g.tafels = modSpelSplitsen::TafelParen(st.SplitsTafels);

    m_laden = true;
    txtGr.assign(static_cast<size_t>(g.aantalParen + 1), nullptr);
    QFont f(QStringLiteral("Arial"), 10);
    f.setBold(true);
    // Every pair number gets a box, hidden and empty at first. An empty text is the mark for "no
    // North-South pair on this board", which ZetVakkenUitRegel relies on.
    for (int p = 1; p <= g.aantalParen; ++p) {
        auto* vak = new QLineEdit(P1);
        vak->setObjectName(QStringLiteral("txtGr%1").arg(p));
        vak->setAlignment(Qt::AlignCenter);
        vak->setFrame(false);
        vak->setFont(f);
        // The box lies 1 mm inside column 10 and 0.3 mm inside the top and bottom of its row, so
        // the row lines stay visible.
        vak->setGeometry(mm(m_maten.links[10] + 1), mm(m_maten.rijBoven(p) + 0.3), mm(11),
                         mm(spelsplitsentekening::kRijHoogte - 0.6));
        vak->setContextMenuPolicy(Qt::NoContextMenu);
        vak->installEventFilter(this);
        vak->hide();
        txtGr[static_cast<size_t>(p)] = vak;
    }
    for (const auto& t : g.tafels) {
        // A pair number outside 1..aantalParen has no element in txtGr and may not be used as an
        // index.
        if (t.nz < 1 || t.nz > g.aantalParen) continue;
        QLineEdit* vak = txtGr[static_cast<size_t>(t.nz)];
        // The "1" marks the box as used, so it must be set before ZetVakkenUitRegel, which skips
        // empty boxes and puts the stored group in the others.
        vak->setText(QStringLiteral("1"));
        KleurVak(vak);
        vak->show();
    }
    ZetVakkenUitRegel();
    m_laden = false;
    m_geladen = true;
    mod1BerekenMPs::BerekenSpelLijn(st, g.lijn, g.spel);
    Teken();
}

frmSpelSplitsen::~frmSpelSplitsen() = default;

// Puts the groups of the current record in the used boxes. The old value of m_laden is put back at
// the end, so the call from the constructor does not end its loading phase early.
void frmSpelSplitsen::ZetVakkenUitRegel() {
    const auto groepen = modSpelSplitsen::GroepenUitRegel(m_gegevens.regel, m_gegevens.aantalParen, 1);
    const bool laden = m_laden;
    m_laden = true;
    for (size_t p = 1; p < txtGr.size(); ++p) {
        if (txtGr[p]->text().isEmpty()) continue;  // no North-South pair on the board
        txtGr[p]->setText(QString::number(groepen[p]));
        KleurVak(txtGr[p]);
    }
    m_laden = laden;
}

// Groups 2 to 4 index the colour table and get larger white text. Group 1 and an empty box, whose
// toInt gives 0, take the grey branch, so entries 0 and 1 of the table are only there to keep the
// index equal to the group number.
void frmSpelSplitsen::KleurVak(QLineEdit* vak) {
    static const char* const achtergrond[] = {"#c0c0c0", "#c0c0c0", "#ff0000", "#ff00ff", "#00c000"};
    const int g = vak->text().toInt();
    QFont f = vak->font();
    if (g >= 2 && g <= 4) {
        vak->setStyleSheet(QStringLiteral("color: white; background-color: %1;").arg(achtergrond[g]));
        f.setPointSize(12);
    } else {
        vak->setStyleSheet(QStringLiteral("color: black; background-color: #c0c0c0;"));
        f.setPointSize(10);
    }
    vak->setFont(f);
}

// Digits 1 to 4 are stored, 5 to 9 only give the warning, and any other character, 0 included, is
// dropped silently. The range check here is what lets ZetGroep index txtGr without one.
void frmSpelSplitsen::typGroep(int p, QChar toets) {
    if (p < 1 || p >= static_cast<int>(txtGr.size())) return;
    if (toets >= u'1' && toets <= u'4') {
        ZetGroep(p, QString(toets));
    } else if (toets >= u'5' && toets <= u'9') {
        st.meldingen().waarschuwing(QStringLiteral("Maximaal 4 groepen!"));
    }
}

void frmSpelSplitsen::ZetGroep(int p, const QString& waarde) {
    QLineEdit* vak = txtGr[static_cast<size_t>(p)];
    vak->setText(waarde.left(1));
    KleurVak(vak);
    if (!m_laden) GroepGewijzigd();
}

// Sends the whole numbering, not just the changed box. With six pairs and boxes 1, 3 and 5 holding
// 1, 1 and 2, the vector is 0,1,0,1,0,2,0.
void frmSpelSplitsen::GroepGewijzigd() {
    std::vector<int> groepen(txtGr.size(), 0);
    for (size_t p = 1; p < txtGr.size(); ++p) groepen[p] = txtGr[p]->text().toInt();
    auto& g = m_gegevens;
    QString regel;
    const auto uitkomst = modSpelSplitsen::WijzigGroepen(st, g.lijn, g.spel, groepen, g.tafels, regel);
    // A refused numbering stays in the boxes while the record and the drawing keep their old
    // state, until a later key makes the groups consecutive.
    if (uitkomst == modSpelSplitsen::Uitkomst::NietOpvolgend) return;
    g.regel = regel;
    // After a failed write the boxes are refilled from the record handed back, so both agree
    // again.
    if (uitkomst == modSpelSplitsen::Uitkomst::SchrijfFout) ZetVakkenUitRegel();
    Teken();
}

// Draws on a new surface each time, which ends the life of the old one: a reference obtained from
// opname() is valid only until the next call. P1 must get the new pointer before it can paint
// again.
void frmSpelSplitsen::Teken() {
    m_opname = std::make_unique<tlm::Opnamevlak>();
    m_maten = spelsplitsentekening::Teken(*m_opname, st, m_gegevens);
    P1->opname = m_opname.get();
    P1->resize(mm(m_maten.breedte) + 2, mm(m_maten.hoogte) + 2);
    P1->update();
    lblRegel->setText(m_gegevens.regel);
}

// Returning true keeps a key from the line edit, so a box changes only through ZetGroep. This also
// stops Backspace and Enter, which carry text; the arrow keys carry none and pass.
bool frmSpelSplitsen::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    for (size_t p = 1; p < txtGr.size(); ++p) {
        if (o != txtGr[p]) continue;
        const auto* k = static_cast<QKeyEvent*>(e);
        // Tab and the arrow keys still move between the boxes; Escape closes the window (every
        // group typed is in the split file already).
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Escape || k->text().isEmpty())
            return false;
        typGroep(static_cast<int>(p), k->text().at(0));
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Both Shift and Ctrl must be down, hence the comparison with the full mask. Such a click on the
// dialog shows or hides the two diagnostic labels together.
void frmSpelSplitsen::mousePressEvent(QMouseEvent* e) {
    if ((QGuiApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) ==
        (Qt::ShiftModifier | Qt::ControlModifier)) {
        const bool zicht = !lblRegel->isVisible();
        lblRegel->setVisible(zicht);
        lblAantal->setVisible(zicht);
    }
    QDialog::mousePressEvent(e);
}

diaSpelSplitsenToel::diaSpelSplitsenToel(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("diaSpelSplitsenToel"));
    setWindowTitle(QStringLiteral("Spel splitsen"));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(QFont(QStringLiteral("Arial"), 10));
    Text1->setReadOnly(true);
    Text1->setPlainText(modSpelSplitsen::Toelichting().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Text1);
    resize(640, 300);
}
