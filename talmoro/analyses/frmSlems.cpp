/*
 * Lists the slam contracts of the session on screen and on paper, from one list of entries. Each
 * option click reads the contracts again into m_lijst and shows them as tabbed text; printing uses
 * that same list without reading again. TekenSlems lays out the tabs itself in millimetres, while
 * ZetTabs gives the text box stops of the same width in pixels. The options must be set before the
 * first read, which the constructor does only if the contracts file exists.
 */
#include "frmSlems.h"

#include "AnalyseKader.h"
#include "Bestanden.h"
#include "Document.h"
#include "Naampassing.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextOption>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace modSlems {

// Draws line by line: each line is split at its tabs and every field is placed at the next stop.
// All measures are in mm, with text kept between 5 and 205. The font is set first, because the
// margin and the line height are measured with it.
void TekenSlems(tlm::Tekenvlak& v, const talmoro::Staat& st, const QStringList& lijst) {
    v.zetLettertype({QStringLiteral("Arial"), 10});
    const double links = 5, rechts = 205, stap = TabStapMm;
    for (int p = 1; p <= AantalPaginas(lijst); ++p) {
        // The drawing surface starts on a first page, so a new one is asked for only from page 2
        // on.
        if (p > 1) v.nieuwePagina();
        double y = 10;
        for (const QString& regel : PaginaRegels(st, lijst, p)) {
            // Empty fields are kept by the split, so two tabs in a row move on two stops.
            const QStringList delen = regel.split(u'\t');
            double x = links;
            for (int i = 0; i < delen.size(); ++i) {
                if (i > 0) {
                    // The next tab stop after what was written.
                    const double marge = links + v.tekstBreedte(QString(13, u' '));
                    // With the margin at 18 and x at 40: (40 - 18) / 16 = 1.375, rounded down to
                    // 1, plus 1 gives stop 2, at 50. From x = 10 the quotient is negative and the
                    // result is the margin itself. At x = 49.5 the stop at 50 is too near, and x +
                    // 1 = 50.5 keeps a gap of 1 mm.
                    x = std::max(x + 1, marge + stap * (std::floor((x - marge) / stap) + 1));
                }
                // Nothing is drawn, but x has already moved to the stop, so the column stays empty
                // and the following field lands one stop further.
                if (delen[i].isEmpty()) continue;
                // The last field (the pair's names) keeps to the paper: narrower, smaller, cut
                // per player with the mark.
                if (i + 1 == delen.size() && v.tekstBreedte(delen[i]) > rechts - x)
                    tlm::TekenPassend(v, x, rechts - x, y, delen[i]);
                else
                    x = v.tekst(x, y, delen[i]);
            }
            y += v.tekstHoogte();
        }
    }
}

}  // namespace modSlems

frmSlems::frmSlems(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmSlems"));
    setWindowTitle(QStringLiteral("Slemcontracten"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    resize(800, 510);
    auto* lay = new QVBoxLayout(this);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192)"));
    QFont f = Text1->font();
    f.setPointSize(8);
    Text1->setFont(f);
    lay->addWidget(Text1, 1);

    auto* P9 = new QHBoxLayout;
    auto* Frame1 = new QGroupBox(QStringLiteral("Toon:"), this);
    auto* f1 = new QHBoxLayout(Frame1);
    Option1 = new QRadioButton(QStringLiteral("Klein- en groot Slem"), Frame1);
    Option2 = new QRadioButton(QStringLiteral("Klein Slem"), Frame1);
    Option3 = new QRadioButton(QStringLiteral("Groot Slem"), Frame1);
    auto* Frame2 = new QGroupBox(Frame1);
    auto* f2 = new QHBoxLayout(Frame2);
    Option4 = new QRadioButton(QStringLiteral("Gemaakt"), Frame2);
    Option5 = new QRadioButton(QStringLiteral("Geboden"), Frame2);
    // Two groups, so that one choice of slam kind and one of made or bid can be on at the same
    // time.
    auto* groep1 = new QButtonGroup(this);
    auto* groep2 = new QButtonGroup(this);
    int i = 1;
    for (QRadioButton* o : {Option1, Option2, Option3, Option4, Option5}) {
        o->setObjectName(QStringLiteral("Option%1").arg(i++));
        (o == Option4 || o == Option5 ? groep2 : groep1)->addButton(o);
        // Only a click by the user gets here; setChecked further down does not emit clicked.
        connect(o, &QRadioButton::clicked, this, [this, o] {
            if (o->isChecked()) cmdToon_Click();
        });
    }
    f1->addWidget(Option1);
    f1->addWidget(Option2);
    f1->addWidget(Option3);
    f2->addWidget(Option4);
    f2->addWidget(Option5);
    f1->addWidget(Frame2);
    P9->addWidget(Frame1);
    P9->addStretch(1);
    cmdToon = new QPushButton(QStringLiteral("Toon opnieuw"), this);
    cmdPrint = new QPushButton(QStringLiteral("Printen"), this);
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdToon->setObjectName(QStringLiteral("cmdToon"));
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    cmdPrint->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192)"));
    cmdTerug->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128)"));
    cmdTerug->setDefault(true);
    // An option click already rebuilds the list, so this button is not shown.
    cmdToon->hide();
    P9->addWidget(cmdToon);
    P9->addWidget(cmdPrint);
    P9->addWidget(cmdTerug);
    lay->addLayout(P9);
    connect(cmdToon, &QPushButton::clicked, this, &frmSlems::cmdToon_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSlems::cmdPrint_Click);
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::close);

    // Set before the first cmdToon_Click, which reads them: small and grand slams, made.
    Option1->setChecked(true);
    Option4->setChecked(true);
    // Without a session folder or without Handctr.txt in it only the message appears; the window
    // still opens, with an empty text and an empty list.
    const QString map = modAlgemeen::ZittingMap(m_st);
    if (!map.isEmpty() && tlm::BestaatBestand(tlm::PadIn(map, QStringLiteral("Handctr.txt"))))
        cmdToon_Click();
    else
        m_st.meldingen().bericht(QStringLiteral("Het contracten-bestand bestaat nog niet."));
}

void frmSlems::cmdToon_Click() {
    // Option1 is not tested: when neither Option2 nor Option3 is on, both kinds are meant. In the
    // same way Option4 being off stands for Option5.
    const modSlems::Soort soort = Option2->isChecked()   ? modSlems::Soort::Klein
                                  : Option3->isChecked() ? modSlems::Soort::Groot
                                                         : modSlems::Soort::Beide;
    m_lijst = modSlems::LeesSlemcontracten(m_st, soort, Option4->isChecked());
    // When reading ends with status 1 the text already in the box stays.
    if (m_st.LeesStatus == 1) return;
    // The same font as on paper replaces the 8 points of the constructor. It must be set before
    // ZetTabs, which measures the blanks of the margin with it.
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    Text1->setFont(f);
    ZetTabs();
    Text1->setPlainText(modSlems::ToonSlemcontracten(m_st, m_lijst));
}

void frmSlems::ZetTabs() {
    // The tab stops of the paper: after the margin of 13 blanks, every 16 mm, so the
    // entries stand under their column heads.
    const QFontMetricsF m(Text1->font());
    const double marge = m.horizontalAdvance(QString(13, u' '));
    // Millimetres to pixels: at 96 dots per inch 16 mm becomes 16 * 96 / 25.4, about 60.5 pixels.
    const double stap = modSlems::TabStapMm * Text1->logicalDpiX() / 25.4;
    QList<QTextOption::Tab> tabs;
    for (int k = 1; k <= 20; ++k) tabs << QTextOption::Tab(marge + k * stap, QTextOption::LeftTab);
    // The document's present option is changed and set back, so its other settings are kept.
    QTextOption o = Text1->document()->defaultTextOption();
    o.setTabs(tabs);
    Text1->document()->setDefaultTextOption(o);
}

void frmSlems::cmdPrint_Click() {
    // Prints the entries as last read, under the options chosen then.
    const QStringList lijst = m_lijst;
    tlm::StroomDocument doc(tlm::Paginaformaat::A4(),
                            [&](tlm::Tekenvlak& v) { modSlems::TekenSlems(v, m_st, lijst); });
    analyses::PrintAnalyse(m_st, m_keuze, doc, windowTitle());
}
