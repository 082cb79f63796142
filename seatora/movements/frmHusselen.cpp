#include "frmHusselen.h"

#include "Melding.h"
#include "Staat.h"
#include "Vensterdelen.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

namespace seatora {

namespace {

constexpr double kHsPx = 4.0;  // pixels per millimetre of the picture

// A higher s gives a paler tint; family 4 ignores s and varies its green by t instead. The clamp
// is needed because TekenLijnPa can pass more than 255: number 11 in a line of 10 pairs gives 25 *
// 11 = 275.
QColor HsKleur(int familie, int s, int t) {
    const auto c = [](int v) { return std::clamp(v, 0, 255); };
    switch (familie) {
    case 1: return QColor(255, c(s), c(s));
    case 2: return QColor(c(s), c(s), 255);
    case 3: return QColor(255, 255, c(s));
    case 4: return QColor(255, c(t), 0);
    case 5: return QColor(c(s), 255, c(s));
    default: return QColor(c(s), 255, 255);
    }
}

// The pair number on its box: black on a light box, white on a dark one, so that it reads
// on every shade of the line's colour.
QColor HsTekstKleur(const QColor& vak) {
    // Weighted brightness from 0 to 255: pure blue gives about 29 and so white digits, pure yellow
    // about 226 and so black ones.
    return 0.299 * vak.red() + 0.587 * vak.green() + 0.114 * vak.blue() < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace

frmHusselen::frmHusselen(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setWindowTitle(QStringLiteral("Husselen"));
    setObjectName(QStringLiteral("frmHusselen"));
    auto* g = new QGridLayout(this);
    auto* kop = new QLabel(QStringLiteral("Husselen van zittingparen "), this);
    QFont vet = kop->font();
    vet.setBold(true);
    kop->setFont(vet);
    g->addWidget(kop, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Een STILZIT moet het hoogste paarnr zijn in de lijn."), this), 1, 0, 1, 2);
    lstLijn = new QListWidget(this);
    // Sorting works on a copy, so the order in Staat stays as it is.
    QStringList letters = st.lstLijn;
    letters.sort();
    for (const QString& l : letters) {
        auto* item = new QListWidgetItem(l, lstLijn);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    lstLijn->setMaximumWidth(70);
    g->addWidget(lstLijn, 2, 0, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("Husselen van paren"), this), 2, 1);
    optPerLijn = tlm::Optie(QStringLiteral("Husselen binnen de lijn"), QStringLiteral("optPerLijn"), this);
    optMeerLijn = tlm::Optie(QStringLiteral("Mengen van meerdere lijnen"), QStringLiteral("optMeerLijn"), this);
    g->addWidget(optPerLijn, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("- per lijn of meerdere tegelijk."), this), 4, 1);
    g->addWidget(optMeerLijn, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("- 2 of meer lijnen."), this), 6, 1);
    cmdStart = tlm::Knop(QStringLiteral("Start husselen"), QStringLiteral("cmdStart"), this);
    cmdResetAll = tlm::Knop(QStringLiteral("Reset alle lijnen"), QStringLiteral("cmdResetAll"), this);
    cmdHussNaarRE = tlm::Knop(QStringLiteral("Akkoord en verwerken"), QStringLiteral("cmdHussNaarRE"), this);
    cmdEinde = tlm::Knop(QStringLiteral("Annuleren"), QStringLiteral("cmdEinde"), this);
    g->addWidget(cmdStart, 7, 0, 1, 2);
    g->addWidget(cmdResetAll, 8, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Indelingsvoorstel"), this), 0, 2);
    txt3 = new QPlainTextEdit(this);
    txt3->setReadOnly(true);
    txt3->setMinimumSize(300, 300);
    txt3->setTabStopDistance(60);
    g->addWidget(txt3, 1, 2, 8, 1);
    g->addWidget(new QLabel(QStringLiteral("Visueel"), this), 9, 0);
    g->addWidget(new QLabel(QStringLiteral("1e rij van een lijn is de oorsprong,   2e rij is na husseling."), this), 9, 1, 1, 2);
    auto* P0 = new QScrollArea(this);
    P1 = new QLabel(P0);
    P0->setWidget(P1);
    P0->setMinimumHeight(180);
    g->addWidget(P0, 10, 0, 1, 3);
    g->addWidget(cmdHussNaarRE, 11, 1);
    g->addWidget(cmdEinde, 11, 2);

    connect(cmdStart, &QPushButton::clicked, this, &frmHusselen::cmdStart_Click);
    connect(cmdResetAll, &QPushButton::clicked, this, &frmHusselen::cmdResetAll_Click);
    connect(cmdHussNaarRE, &QPushButton::clicked, this, &frmHusselen::cmdHussNaarRE_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::reject);
    // The option changes the colours but not the size of the picture, which follows from the lines
    // and pairs alone, so P1 needs no resize here.
    connect(optPerLijn, &QRadioButton::toggled, this, [this] { P1->setPixmap(TekenLijnPa()); });

    // The lines must be loaded before the option is checked: a change of that button runs the
    // handler above, which draws from m_lijnen and m_org.
    m_lijnen = modHusselen::REnaarHusselen(st);
    m_org = m_lijnen;
    optPerLijn->setChecked(true);
    cmdResetAll->setEnabled(false);
    toon();
}

// Turns a ticked letter into its line number by character code: 'A' is 65 and gives 1, 'C' is 67
// and gives 3. An empty result means that nothing is ticked.
std::vector<int> frmHusselen::gekozen() const {
    std::vector<int> g;
    for (int i = 0; i < lstLijn->count(); ++i)
        if (lstLijn->item(i)->checkState() == Qt::Checked) g.push_back(lstLijn->item(i)->text().front().unicode() - 64);
    return g;
}

// To be called after a change of m_lijnen. The scroll area does not size P1 itself, so without the
// resize a larger picture would be cut off.
void frmHusselen::toon() {
    txt3->setPlainText(modHusselen::ToonLijnPa(m_st, m_lijnen));
    const QPixmap p = TekenLijnPa();
    P1->setPixmap(p);
    P1->resize(p.size());
}

void frmHusselen::cmdStart_Click() {
    // Set before the checks, so a refused start counts as well: accepting afterwards writes
    // m_lijnen as the refusal left it.
    HusselenGestart = 1;
    auto& m = m_st.meldingen();
    const std::vector<int> lijnen = gekozen();
    if (lijnen.empty()) {
        m.waarschuwing(QStringLiteral("Er is nog geen lijn gekozen!"));
        return;
    }
    QStringList letters;
    for (int n : lijnen) letters << QString(QChar(64 + n));
    const QString tekst = letters.join(u',');
    const bool mengen = optMeerLijn->isChecked();
    if (mengen) {
        if (lijnen.size() < 2) {
            m.waarschuwing(QStringLiteral("U moet minimaal 2 lijnen kiezen!"));
            return;
        }
        // Tested before the shuffle, so a refusal here has nothing to restore.
        const QString fout = modHusselen::ControleerLegeParen(m_lijnen, lijnen);
        if (!fout.isEmpty()) {
            m_st.FoutVlag = 1;
            m.waarschuwing(fout);
            return;
        }
    }
    // A refused mixing leaves the lines as they were before this start.
    const modHusselen::Lijnen voor = m_lijnen;
    // Mixing also starts with a shuffle inside each chosen line; MengLijnen then works on the
    // shuffled lines. Both take their chance from m_st.toeval, which the tests seed.
    for (int n : lijnen) modHusselen::HusselLijn(m_lijnen, m_org, n, m_st.toeval);
    if (mengen && !modHusselen::MengLijnen(m_lijnen, lijnen, m_st.toeval)) {
        m_lijnen = voor;
        m_st.FoutVlag = 1;
        m.waarschuwing(QStringLiteral("In sommige lijnen zitten te weinig paren om alle lijnen evenredig te verdelen.\r\n") +
                       QStringLiteral("Maak de kleine lijnen groter of kies minder lijnen tegelijk."));
        return;
    }
    m_st.FoutVlag = 0;
    toon();
    m.waarschuwing(mengen ? QStringLiteral("\r\nKlaar met mengen en husselen van de lijnen ") + tekst + QStringLiteral(".\r\n")
                          : QStringLiteral("\r\nKlaar met husselen binnen elke lijn van ") + tekst + QStringLiteral(".\r\n"));
    cmdResetAll->setEnabled(true);
}

void frmHusselen::cmdResetAll_Click() {
    // HusselenGestart keeps its value, so accepting after a start and a reset still writes, now
    // with the seating of m_org.
    m_lijnen = m_org;
    optPerLijn->setChecked(true);
    toon();
}

void frmHusselen::cmdHussNaarRE_Click() {
    // Without a start there is nothing to write and the dialog only closes. naVerwerken runs after
    // the write, so the main window redraws from the new board.
    if (HusselenGestart == 1) {
        modHusselen::HusselenNaarRe(m_st, m_lijnen);
        HusselenGestart = 0;
        if (naVerwerken) naVerwerken();
    }
    accept();
}

QPixmap frmHusselen::TekenLijnPa() const {
    const int L = m_lijnen.L();
    int M = 0;
    for (int n = 1; n <= L; ++n) M = std::max(M, m_lijnen.paren[static_cast<size_t>(n)]);
    // With 3 lines of at most 12 pairs this is (12 * 3.6 + 15) * 4 = 232 pixels wide, the fraction
    // cut off, and (12 * 3 + 3) * 4 = 156 high.
    QPixmap pm(static_cast<int>((M * 3.6 + 15) * kHsPx), static_cast<int>((12.0 * L + 3) * kHsPx));
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.scale(kHsPx, kHsPx);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(7.0 * 25.4 / 72.0);  // 7 points in millimetres
    f.setStyleStrategy(QFont::ForceOutline);
    p.setFont(f);
    // At least 1, because the colour choice below takes a remainder by this number.
    const int kleuren = std::max<int>(static_cast<int>(m_st.LijnKleurTabel.size()) - 1, 1);
    const bool mengen = optMeerLijn->isChecked();
    for (int n = 1; n <= L; ++n) {
        // The count from m_lijnen bounds both rows, so m_org must hold as many places for this
        // line.
        const int c = m_lijnen.paren[static_cast<size_t>(n)];
        const double y0 = (n - 1) * 12.0 + 3;
        p.setPen(Qt::black);
        p.drawText(QRectF(10 - 8, y0 + 1 - 0.5, 8, 4), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lijn ") + QChar(64 + n));
        for (int rij = 0; rij < 2; ++rij) {
            const auto& lijn = (rij == 0 ? m_org : m_lijnen).lijnPa[static_cast<size_t>(n)];
            for (int j = 1; j <= c; ++j) {
                const QRectF vak((j - 1) * 3.6 + 10, y0 + rij * 4.5, 3.6, 4);
                p.setPen(QPen(QColor(100, 100, 100), 0));
                if (j == m_lijnen.legePaar[static_cast<size_t>(n)]) {
                    p.setBrush(Qt::black);
                    p.drawRect(vak);
                    continue;
                }
                const modHusselen::Plaats& pl = lijn[static_cast<size_t>(j)];
                const int nummer = rij == 0 ? j : pl.wasPaar.toInt();
                const int g = rij == 0 ? n : std::max(pl.wasLijn.toInt(), 1);
                const int familie = (g - 1) % kleuren + 1;
                // Tints climb in whole steps: 12 pairs give 255 / 12 = 21, so pair 1 gets 21 and
                // pair 12 gets 252. In mixing mode the tint is fixed, so that colour tells only
                // the line of origin.
                const int s = mengen ? 96 : (255 / std::max(c, 1)) * nummer;
                const int t = mengen ? 196 : (159 / std::max(c, 1)) * nummer + 96;
                const QColor kleur = HsKleur(familie, s, t);
                p.setBrush(kleur);
                p.drawRect(vak);
                p.setPen(HsTekstKleur(kleur));
                p.drawText(vak, Qt::AlignCenter, QString::number(nummer));
            }
        }
    }
    return pm;
}

}  // namespace seatora
