/*
 * Builds a dialog that lists the rows of a session result with a club X and a club Y box each, and
 * passes every change of club on at once to lists owned by the caller. The constructor lays out
 * the texts and the scrolling panel, then creates the rows and only after that sets their ticks.
 * The club list is the one source for both boxes: a click changes that list through modUitslagNZ,
 * after which all ticks are read back from it. Building the rows also records the coloured bands,
 * which the panel paints behind them.
 */
#include "frmUitslagNZcorr.h"

#include "Getallen.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "modZitDefaults.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Measures of the pair panel in pixels (15 twips a pixel): row 240 twips, line band 300.
constexpr int kNzcRij = 16, kNzcBand = 20, kNzcBreedte = 560;
// Left edges of the four columns, used for the headings as well as the rows, so both shift
// together when one changes.
constexpr int kNzcPaarX = 6, kNzcClubX = 96, kNzcClubY = 156, kNzcNaamX = 216;

// The panel that paints the line bands and the shaded rows behind the row controls.
class NzcPaneel : public QWidget {
public:
    // Holds a reference to the dialog's own band list, which is still empty here; the bands added
    // later are seen at the next paint.
    explicit NzcPaneel(const std::vector<frmUitslagNZcorr::Band>& banden) : m_banden(banden) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        QFont f = font();
        f.setPointSize(12);
        f.setBold(true);
        p.setFont(f);
        for (const auto& b : m_banden) {
            // An empty text marks a shaded row, which gets only its fill; a line band also gets a
            // rule and its centred title.
            if (b.lijn.isEmpty()) {
                p.fillRect(0, b.y, width(), b.hoogte, QColor(192, 255, 255));
                continue;
            }
            p.fillRect(0, b.y, width(), b.hoogte, QColor(255, 255, 128));
            p.setPen(Qt::black);
            p.drawLine(0, b.y + 1, width(), b.y + 1);
            p.drawText(QRect(0, b.y, width(), b.hoogte), Qt::AlignHCenter | Qt::AlignTop, b.lijn);
        }
    }

private:
    const std::vector<frmUitslagNZcorr::Band>& m_banden;
};

// The label is created without a parent; the layout it is added to hands it to the dialog.
QLabel* NzcLabel(const char* naam, const QString& tekst, bool vet = false, const char* kleur = nullptr) {
    auto* l = new QLabel(tekst);
    l->setObjectName(QLatin1String(naam));
    l->setWordWrap(true);
    QString stijl;
    if (vet) stijl += QStringLiteral("font-weight: bold;");
    if (kleur) stijl += QStringLiteral("color: %1;").arg(QLatin1String(kleur));
    if (!stijl.isEmpty()) l->setStyleSheet(stijl);
    return l;
}

}  // namespace

// Keeps references to all four arguments, so the caller's objects must outlive the dialog.
frmUitslagNZcorr::frmUitslagNZcorr(const talmoro::Staat& st, const talmoro::TekstTabel& percZit,
                                   QStringList& clubIndeling, modUitslagNZ::Sorteerlijst& lijst, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_percZit(percZit), m_clubIndeling(clubIndeling), m_lijst(lijst) {
    setObjectName(QStringLiteral("frmUitslagNZcorr"));
    setWindowTitle(QStringLiteral("Corrigeer paar voor de juiste club"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (ouder) setWindowIcon(ouder->windowIcon());
    auto* laag = new QVBoxLayout(this);
    laag->addWidget(NzcLabel(
        "Label7", QStringLiteral("Betreft: Een zitting waarbij 2 clubs tegen elkaar spelen, bijv voor een wisselbeker. "),
        true));
    Label5 = NzcLabel("Label5", QStringLiteral("Bij een juist schema (club tegen club) kunt u er voor kiezen om de "
                                               "TOTAAL GEMIDDELDE scores van de Even en Oneven paren te tonen."));
    Label6 = NzcLabel("Label6", QStringLiteral("Normaliter krijgen de paren van Club X oneven nummers.  Indien echter, "
                                               "noodgewongen, speler(s) van Club Y op oneven nummers gezet worden (of "
                                               "omgekeerd) dan kan men hieronder aangeven welke paren dat zijn."));
    laag->addWidget(Label5);
    laag->addWidget(Label6);
    laag->addWidget(NzcLabel("Label8", QStringLiteral("Dit is nodig voor een eerlijke uitslag.")));
    laag->addWidget(NzcLabel("Label9", QStringLiteral(
                                           "ALLEEN BIJ AFWIJKINGEN hoeft u hier te corrigeren. Indien akkoord dan OK.")));

    auto* Frame1 = new QGroupBox(QStringLiteral("Geef aan welk paar bij welke club hoort."));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // A style sheet also reaches the child widgets, so the second rule sets them back to black and
    // normal weight. The bold club headings keep their weight because a widget's own sheet goes
    // before that of its parent.
    Frame1->setStyleSheet(QStringLiteral(
        "QGroupBox { color: blue; font-weight: bold; } QGroupBox * { color: black; font-weight: normal; }"));
    auto* f1 = new QVBoxLayout(Frame1);
    auto* koppen = new QWidget;
    koppen->setFixedHeight(18);
    const struct { const char* tekst; int x; bool vet; } kop[] = {
        {"Paarnr", kNzcPaarX, false}, {"Club X", kNzcClubX - 12, true}, {"Club Y", kNzcClubY - 12, true},
        {"Paarnamen", kNzcNaamX, false}};
    for (const auto& k : kop) {
        auto* l = new QLabel(QLatin1String(k.tekst), koppen);
        if (k.vet) l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        l->move(k.x, 0);
    }
    f1->addWidget(koppen);
    P0 = new QScrollArea;
    P0->setObjectName(QStringLiteral("P0"));
    // The panel keeps the size VulPaarnrs gives it; a panel taller than the view scrolls.
    P0->setWidgetResizable(false);
    P0->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    P0->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    P0->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    P0->verticalScrollBar()->setSingleStep(kNzcRij);
    // Must exist before VulPaarnrs runs, which makes it the parent of every row control.
    P1 = new NzcPaneel(m_banden);
    P1->setObjectName(QStringLiteral("P1"));
    P0->setWidget(P1);
    f1->addWidget(P0, 1);
    laag->addWidget(Frame1, 1);

    auto* onder = new QHBoxLayout;
    onder->addWidget(NzcLabel("Label11", QStringLiteral("Attentie:"), true, "red"), 0);
    onder->addWidget(NzcLabel("Label10", QStringLiteral("Correcties worden gewist als u het zittinguitslagscherm verlaat!"),
                              true, "red"),
                     1);
    cmdTerug = new QPushButton(QStringLiteral("OK en Terug"));
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    cmdTerug->setAutoDefault(false);
    onder->addWidget(cmdTerug);
    laag->addLayout(onder);
    // Closing has nothing left to store: each click has already changed the caller's lists.
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(kNzcBreedte + 40, 8640 / 15);
    // The rows come first, since ZetVinkjes walks the boxes made here.
    VulPaarnrs();
    BezigMetVullen = 1;
    ZetVinkjes();
    BezigMetVullen = 0;
}

void frmUitslagNZcorr::VulPaarnrs() {
    const int n = m_percZit.bovenRij();
    // A null entry at index 0 makes the index equal to the row number of the result table, which
    // counts from 1.
    lbl1.assign(1, nullptr);
    chkX.assign(1, nullptr);
    chkY.assign(1, nullptr);
    lblN.assign(1, nullptr);
    m_banden.clear();
    QFont rijFont = font();
    rijFont.setPointSize(11);
    int y = 0;
    QChar vorige;
    for (int i = 1; i <= n; ++i) {
        const QString label = m_percZit.waarde(i, 3);
        const QChar lijn = label.isEmpty() ? QChar(u' ') : label.front();
        // The first row opens a band whatever its letter. With A1 to A6 and then B1, band A is at
        // 0, its rows run from 20 to 116, band B starts at 116 and B1 at 136.
        if (i == 1 || lijn != vorige) {
            m_banden.push_back({y, kNzcBand, QStringLiteral("Lijn ") + lijn});
            y += kNzcBand;
        }
        vorige = lijn;
        // Odd and even are counted over the whole list, not per line, so the shading does not
        // restart at a new line.
        if (i % 2 == 1) m_banden.push_back({y, kNzcRij, QString()});
        auto* l = new QLabel(u' ' + label, P1);
        l->setObjectName(QStringLiteral("lbl1_%1").arg(i));
        l->setFont(rijFont);
        l->setGeometry(kNzcPaarX, y, kNzcClubX - kNzcPaarX - 10, kNzcRij);
        auto* x = new QCheckBox(P1);
        x->setObjectName(QStringLiteral("chkX_%1").arg(i));
        x->setGeometry(kNzcClubX, y, 20, kNzcRij);
        auto* yb = new QCheckBox(P1);
        yb->setObjectName(QStringLiteral("chkY_%1").arg(i));
        yb->setGeometry(kNzcClubY, y, 20, kNzcRij);
        // Club Y only mirrors the club list; the user changes a pair through the club X box.
        yb->setEnabled(false);
        auto* naam = new QLabel(P1);
        naam->setObjectName(QStringLiteral("lblN_%1").arg(i));
        naam->setGeometry(kNzcNaamX, y, kNzcBreedte - kNzcNaamX - 24, kNzcRij);
        if (!tlm::IsGeenPaar(m_percZit.waarde(i, 4))) {
            naam->setText(modZitDefaults::PaarNaam(m_st, lijn.unicode() - 64,
                                                   tlm::GeheelDeel(tlm::Val(label.mid(1)))));
        } else {
            naam->setText(QStringLiteral("Afwezig "));
            naam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        lbl1.push_back(l);
        chkX.push_back(x);
        chkY.push_back(yb);
        lblN.push_back(naam);
        // The row number is captured by value, so each box keeps its own after the loop.
        connect(x, &QCheckBox::clicked, this, [this, i] { chkX_Click(i); });
        y += kNzcRij;
    }
    P1->resize(kNzcBreedte - 24, std::max(y + 14, 10));
}

// The fourth character of an entry stands for club X, the fifth for club Y: "A0310" ticks X,
// "A0301" ticks Y. A row beyond the end of the list yields an empty text and leaves both boxes
// clear.
void frmUitslagNZcorr::ZetVinkjes() {
    for (size_t i = 1; i < chkX.size(); ++i) {
        const QString e = m_clubIndeling.value(static_cast<int>(i));
        chkX[i]->setChecked(e.mid(3, 1) == u"1");
        chkY[i]->setChecked(e.mid(4, 1) == u"1");
    }
}

// Index 0 holds no box, so rows start at 1; calls made while the ticks are being set are ignored.
void frmUitslagNZcorr::chkX_Click(int i) {
    if (BezigMetVullen == 1 || i < 1 || i >= static_cast<int>(chkX.size())) return;
    // The box already has its new state when the click arrives, so that state is the club wanted.
    modUitslagNZ::WijzigClub(m_clubIndeling, m_lijst, i, chkX[static_cast<size_t>(i)]->isChecked());
    BezigMetVullen = 1;
    // Reading all rows back makes club Y follow: unticking X for A3 turns its entry into "A0301",
    // which ticks Y.
    ZetVinkjes();
    BezigMetVullen = 0;
}
