/*
 * Shows the machine test log as a chart that scrolls sideways, with the log's lines and the
 * remarks on top of it. Choosing a zoom in Combo1 sets m_z and runs cmdStart_Click, which reads
 * the log, has LogAnalyse turn it into m_tekening and sizes the picture to it. Grafiek keeps no
 * data of its own: it paints from the dialog's m_tekening, m_z and m_wijzer, and hands a mouse
 * press back to P1_MouseDown, which moves the pointer line.
 */
#include "frmLogAnalyse.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Schuifvlak.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace zorkan::serieel {

namespace {
// Twips to whole pixels at 15 twips a pixel, rounded to the nearest for sizes that are not
// negative: 640 gives 43.
int laTw(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }
}  // namespace

// The chart picture: chart x times z twips to the right, y twips up from the bottom.
class frmLogAnalyse::Grafiek : public QWidget {
public:
    explicit Grafiek(frmLogAnalyse& venster, QWidget* ouder) : QWidget(ouder), m_v(venster) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }
    // The zoom stretches x only. At zoom 1.25, chart x 1200 lies at pixel 100; mousePressEvent
    // does the reverse and must change along with this.
    double px(double x) const { return x * m_v.m_z / 15.0; }
    // Widget y runs downward, so it is turned over here: in a picture 400 pixels high, 1500 twips
    // up is pixel row 300.
    double py(double y) const { return height() - y / 15.0; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, false);
        const LogAnalyse::Tekening& t = m_v.m_tekening;
        for (const LogAnalyse::Lijn& l : t.lijnen) {
            p.setPen(QPen(l.kleur, 1));
            p.drawLine(QPointF(px(l.x1), py(l.y1)), QPointF(px(l.x2), py(l.y2)));
        }
        for (const LogAnalyse::Tekst& s : t.teksten) {
            QFont f(QStringLiteral("Arial Narrow"));
            f.setPointSizeF(s.punten);
            p.setFont(f);
            p.setPen(s.kleur);
            // py(s.y) is the top of the box, so text hangs below its chart point. Centred text
            // gets a box reaching 200 pixels to either side of x.
            const QRectF vak = s.midden ? QRectF(px(s.x) - 200, py(s.y), 400, 100) : QRectF(px(s.x), py(s.y), 400, 100);
            p.drawText(vak, (s.midden ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop, s.tekst);
        }
        // Drawn last, so the pointer line lies over the chart's lines and texts.
        if (m_v.m_wijzer) {
            p.setPen(QPen(Qt::magenta, 1));
            p.drawLine(QPointF(px(*m_v.m_wijzer), py(LogAnalyse::kAs)), QPointF(px(*m_v.m_wijzer), py(LogAnalyse::kBovenkant)));
        }
    }
    void mousePressEvent(QMouseEvent* e) override { m_v.P1_MouseDown(e->position().x() * 15.0 / m_v.m_z); }

private:
    frmLogAnalyse& m_v;
};

frmLogAnalyse::frmLogAnalyse(const QString& programmaMap, tlm::Meldingen& meldingen, QWidget* ouder)
    : QDialog(ouder), m_programmaMap(programmaMap), m_meldingen(meldingen) {
    setObjectName(QStringLiteral("frmLogAnalyse"));
    setWindowTitle(QStringLiteral("ZKR analyse"));

    Label1 = new QLabel(QStringLiteral("Visuele presentatie van 'Testlogfile.txt'"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont kop = Label1->font();
    kop.setPointSize(12);
    kop.setBold(true);
    Label1->setFont(kop);
    Label1->setAlignment(Qt::AlignCenter);

    P0 = new QScrollArea(this);
    P0->setObjectName(QStringLiteral("P0"));
    P0->setFrameShape(QFrame::NoFrame);
    P0->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    P0->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The picture's width follows from the log and the zoom; a resizable widget would be fitted to
    // the viewport instead.
    P0->setWidgetResizable(false);
    auto* grafiek = new Grafiek(*this, nullptr);
    P1 = grafiek;
    P1->setObjectName(QStringLiteral("P1"));
    // The scroll area takes ownership of the picture, which was made without a parent.
    P0->setWidget(P1);

    // The log's lines and the remarks lie over the chart's empty top.
    List1 = new QListWidget(this);
    // Made after P0, as its siblings, so that they stack above it.
    List1->setObjectName(QStringLiteral("List1"));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(255, 255, 220); }"));

    P9 = new QWidget(this);
    P9->setObjectName(QStringLiteral("P9"));
    cmdToonLogfile = new QPushButton(QStringLiteral("Toon logbestand"), P9);
    lblVergroting = new QLabel(QStringLiteral("Vergroting:"), P9);
    Combo1 = new QComboBox(P9);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    lblWijzer = new QLabel(QStringLiteral("Wijzer:"), P9);
    lblWijzer->setMinimumWidth(laTw(2000));
    cmdStart = new QPushButton(QStringLiteral("Start analyse"), P9);
    // Hidden because every change of zoom already runs the analysis.
    cmdStart->hide();
    cmdEinde = new QPushButton(QStringLiteral("Einde"), P9);
    auto* balk = new QHBoxLayout(P9);
    balk->setContentsMargins(laTw(120), laTw(120), laTw(150), laTw(120));
    balk->addWidget(cmdToonLogfile);
    balk->addSpacing(laTw(300));
    balk->addWidget(lblVergroting);
    balk->addWidget(Combo1);
    balk->addSpacing(laTw(300));
    balk->addWidget(lblWijzer);
    balk->addStretch();
    balk->addWidget(cmdStart);
    balk->addSpacing(laTw(1000));
    balk->addWidget(cmdEinde);

    connect(cmdToonLogfile, &QPushButton::clicked, this, &frmLogAnalyse::cmdToonLogfile_Click);
    connect(cmdStart, &QPushButton::clicked, this, &frmLogAnalyse::cmdStart_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);

    // As wide as the screen, always 8000 twips high, never narrower than 10000 twips.
    setMinimumWidth(laTw(10000));
    setFixedHeight(laTw(8000));
    if (QScreen* s = QApplication::primaryScreen()) resize(std::max(laTw(10000), s->availableGeometry().width()), laTw(8000));

    // The same default locale writes the factors here and reads them back in Combo1_Click, so a
    // decimal comma survives the round trip.
    const QLocale taal;
    for (double z : {1.0, 1.25, 1.5, 2.0, 2.5}) Combo1->addItem(taal.toString(z));
    // Connected after the items are added: the first item added to an empty box becomes current,
    // and that change would already run an analysis. The step from index 0 to 1 below then runs
    // exactly one, which needs all the controls above to exist.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    Combo1->setCurrentIndex(1);   // 1.25: the first analysis
}

QString frmLogAnalyse::logPad() const { return tlm::ZoekPad(tlm::PadIn(m_programmaMap, QStringLiteral("TestLogFile.txt"))); }

void frmLogAnalyse::resizeEvent(QResizeEvent* e) {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    QDialog::resizeEvent(e);
    const int kop = Label1->sizeHint().height();
    const int balk = laTw(640);
    Label1->setGeometry(0, 0, vlak->width(), kop);
    P9->setGeometry(0, vlak->height() - balk, vlak->width(), balk);
    // Title and bar keep their heights and the chart gets what is left, never less than nothing.
    P0->setGeometry(0, kop, vlak->width(), std::max(0, vlak->height() - kop - balk));
    // Only the height follows the window; the width belongs to the last analysis.
    P1->resize(P1->width(), beeldHoogte());
    List1->setGeometry(laTw(80), kop + laTw(80), laTw(5000), laTw(2100));
    // QRect::right() is the last column inside the list, hence the + 1 before the gap.
    Text1->setGeometry(List1->geometry().right() + 1 + laTw(200), kop + laTw(210), laTw(3800), laTw(1700));
}

int frmLogAnalyse::beeldHoogte() const {
    // The height left above the horizontal scroll bar, which is always shown, so the chart's
    // bottom line is not hidden behind it.
    return std::max(0, P0->height() - P0->frameWidth() * 2 - P0->horizontalScrollBar()->sizeHint().height());
}

void frmLogAnalyse::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The first analysis ran in the constructor, before the dialog was laid out, so the height is
    // taken again here.
    P1->resize(P1->width(), beeldHoogte());
    P1->update();
}

void frmLogAnalyse::Combo1_Click() {
    const double z = QLocale().toDouble(Combo1->currentText());
    // Text that is no number gives 0 and leaves the old zoom in place; m_z must stay above 0, as
    // mousePressEvent divides by it.
    if (z > 0) m_z = z;
    cmdStart_Click();
}

void frmLogAnalyse::cmdStart_Click() {
    List1->clear();
    Text1->clear();
    const QString pad = logPad();
    QString fout;
    const auto log = LogAnalyse::LeesTestlog(pad, &fout);
    if (!log) {
        m_meldingen.waarschuwing(fout);
        return;
    }
    List1->addItems(log->List1);
    m_tekening = LogAnalyse::TekenLogAnalyse(*log);
    // replace() works in place, so it is given a copy and m_tekening keeps its own text.
    Text1->setPlainText(QString(m_tekening.opmerkingen).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // A pointer set in the previous chart does not carry over to the new one.
    m_wijzer.reset();
    lblWijzer->setText(QStringLiteral("Wijzer:"));
    // Scaled as in px(): a chart 12000 wide at zoom 1.25 makes a picture of 1000 pixels.
    P1->resize(laTw(m_tekening.breedte * m_z), beeldHoogte());
    P0->horizontalScrollBar()->setValue(0);
    P1->update();
}

void frmLogAnalyse::cmdToonLogfile_Click() {
    m_meldingen.openExtern(logPad());   // a viewer that does not start is not reported
}

void frmLogAnalyse::P1_MouseDown(double x) {
    // x is in chart units with the zoom already divided out, so WijzerTekst gets the same value at
    // every zoom.
    m_wijzer = x;
    lblWijzer->setText(LogAnalyse::WijzerTekst(x));
    P1->update();
}

}  // namespace zorkan::serieel
