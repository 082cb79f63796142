/*
 * Builds the shared controls of the result windows and manages the recorded page, printing and the
 * editorial text. A derived window draws a sheet into a recording and passes it to ToonOpname,
 * which puts it on P7a and keeps it alive. Lines collected in m_RedactieRegels during drawing
 * become the text that ToonRedactieTekst hands to m_hulp. The state, printer choice and helper are
 * kept by reference and must outlive the window.
 */
#include "frmToonVerzamelstBasis.h"

#include "Document.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Staat.h"
#include "UitslagVensterHulp.h"
#include "UitslagPrint.h"
#include "Voorbeeldvenster.h"
#include "modAlgemeen.h"
#include "modAlgemeen_Hulp.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "Vensterdelen.h"

// P9 gets no layout here: the derived constructor must make one and place Frame3, rank and the
// buttons in it. m_opname and m_laatste start as empty objects, so opname() and laatstePrint()
// work at once; m_voorbeeld is null until the first ToonOpname, so voorbeeld() may be called only
// after that.
frmToonVerzamelstBasis::frmToonVerzamelstBasis(const QString& naam, talmoro::Staat& st, tlm::Printerkeuze& printerkeuze,
                                               UitslagVensterHulp& hulp, QWidget* ouder, int p9Hoogte)
    : QDialog(ouder), m_st(st), m_printerkeuze(printerkeuze), m_hulp(hulp),
      m_opname(std::make_unique<tlm::Opnamevlak>()), m_laatste(std::make_unique<tlm::Printresultaat>()) {
    setObjectName(naam);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    if (ouder) setWindowIcon(ouder->window()->windowIcon());

    P7a = new tlm::Paginabeeld(this);
    P7a->setObjectName(QStringLiteral("P7a"));
    VScroll1 = P7a->verticalScrollBar();
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    HScroll1 = P7a->horizontalScrollBar();
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    P9 = new QWidget(this);
    P9->setObjectName(QStringLiteral("P9"));
    P9->setFixedHeight(p9Hoogte);

    Frame3 = new QGroupBox(QStringLiteral("Toon de beste paren"), P9);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setStyleSheet(QStringLiteral("QGroupBox#Frame3 { color: blue; font-weight: bold; }"));
    optSekse1 = tlm::Optie(QStringLiteral("Beste Herenparen"), QStringLiteral("optSekse1"), Frame3);
    optSekse2 = tlm::Optie(QStringLiteral("Beste Damesparen"), QStringLiteral("optSekse2"), Frame3);
    optSekse3 = tlm::Optie(QStringLiteral("Beste gemengde paren"), QStringLiteral("optSekse3"), Frame3);
    auto* fl = new QVBoxLayout(Frame3);
    fl->setContentsMargins(4, 2, 4, 2);
    for (QRadioButton* o : {optSekse1, optSekse2, optSekse3}) fl->addWidget(o);
    // The choices keep their whole captions (in the frame's bold font) when the strip is crowded.
    for (QRadioButton* o : {optSekse1, optSekse2, optSekse3}) {
        // Applies the style sheet first, so that sizeHint measures the caption in the font it is
        // shown in.
        o->ensurePolished();
        o->setMinimumWidth(o->sizeHint().width());
    }

    rank = new QWidget(P9);
    chkToonRank = new QCheckBox(QStringLiteral("Toon Rankpunten"), rank);
    chkToonRank->setObjectName(QStringLiteral("chkToonRank"));
    cmdRank = tlm::Knop(QStringLiteral("?"), QStringLiteral("cmdRank"), rank, QStringLiteral("yellow"));
    cmdRank->setFixedWidth(24);  // room for the whole caption of the box beside it
    Label2 = new QLabel(rank);
    Label2->setObjectName(QStringLiteral("Label2"));
    rankRaster = new QGridLayout(rank);
    rankRaster->setContentsMargins(0, 0, 0, 0);
    rankRaster->addWidget(chkToonRank, 0, 0);
    rankRaster->addWidget(cmdRank, 0, 1);
    rankRaster->addWidget(Label2, 1, 0, 1, 2);

    cmdMaakRedTxt = tlm::Knop(QStringLiteral("Maak Redactietekst"), QStringLiteral("cmdMaakRedTxt"), P9);
    cmdPrint = tlm::Knop(QStringLiteral("Printen"), QStringLiteral("cmdPrint"), P9, QStringLiteral("rgb(192, 255, 192)"));
    cmdEinde = tlm::Knop(QStringLiteral("Einde"), QStringLiteral("cmdEinde"), P9, QStringLiteral("rgb(0, 192, 0)"));

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 1, 0, 0);
    lay->addWidget(P7a, 1);
    lay->addWidget(P9);

    // 12300 twips wide, the screen height less 600 twips, at the top, centred across.
    const int breedte = 820;
    setFixedWidth(breedte);
    tlm::PlaatsBovenaan(*this, breedte, 40);

    // Only the two buttons that act the same in each window are connected here; the derived window
    // connects the other controls it uses.
    connect(cmdRank, &QPushButton::clicked, this, &frmToonVerzamelstBasis::cmdRank_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &frmToonVerzamelstBasis::cmdEinde_Click);
}

frmToonVerzamelstBasis::~frmToonVerzamelstBasis() {
    // m_voorbeeld is destroyed right after this body, while P7a, a child widget, lives until the
    // QDialog base is torn down. Detaching keeps the page from pointing at a deleted document in
    // between.
    if (P7a) P7a->zetDocument(nullptr);
}

const tlm::Printresultaat& frmToonVerzamelstBasis::laatstePrint() const { return *m_laatste; }

void frmToonVerzamelstBasis::cmdRank_Click() { m_hulp.diaRankRekenOpm(); }

void frmToonVerzamelstBasis::cmdEinde_Click() { close(); }

void frmToonVerzamelstBasis::ToonRankLabel() { Label2->setText(UitslagTeksten::RankLabel(m_st)); }

void frmToonVerzamelstBasis::KiesRank() {
    // The question is also put when the box was just cleared, with false as its last argument. A
    // refusal clears the box; setChecked emits no clicked, so the handler does not start again.
    // The label is refreshed in both cases.
    if (!KiesRankVoorTonen(m_st, m_hulp, chkToonRank->isChecked())) chkToonRank->setChecked(false);
    ToonRankLabel();
}

void frmToonVerzamelstBasis::WisOpties(std::initializer_list<QRadioButton*> opties) {
    for (QRadioButton* o : opties) {
        // Qt does not let the chosen button of an exclusive group be unchecked, so exclusiveness
        // is lifted for the moment and restored afterwards. Later clicks then again leave one
        // choice at a time.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void frmToonVerzamelstBasis::ToonOpname(std::unique_ptr<tlm::Opnamevlak> opname, bool houdPositie) {
    // Read before the old page is taken away, while the bars still hold its position.
    const int v = VScroll1->value();
    const int h = HScroll1->value();
    // Taken down from the outside in: the page points at the document, and the document was built
    // on the recording. Replacing m_opname earlier would destroy the recording under a document
    // that still exists.
    P7a->zetDocument(nullptr);
    m_voorbeeld.reset();
    m_opname = std::move(opname);
    m_voorbeeld = std::make_unique<tlm::OpnameDocument>(*m_opname);
    P7a->zetDocument(m_voorbeeld.get());
    if (houdPositie) {
        // Qt limits the value to the range of the bar: a saved 500 on a page whose maximum is now
        // 300 ends at 300.
        VScroll1->setValue(v);
        HScroll1->setValue(h);
    }
}

// The outcome is assigned into the existing object, so a reference from laatstePrint() stays valid
// and shows the newest print.
void frmToonVerzamelstBasis::Print(tlm::Document& doc, bool dialoog, const QString& documentnaam) {
    *m_laatste = UitslagPrint(m_st, doc, m_printer, m_eigenPrinter, m_printerkeuze, dialoog, documentnaam);
}

void frmToonVerzamelstBasis::ToonRedactieTekst(const QString& zitting, const QString& kop) {
    const QString crlf = QStringLiteral("\r\n");
    // For a heading "Lijn-A" the text is the session line, an empty line, "Lijn-A" and then the
    // collected lines as they stand. It is kept in the member so that RedactieTekst() can return
    // it afterwards.
    m_RedactieTekst = QStringLiteral("Zittinguitslag: ") + modAlgemeen::VerwijderBWSprefix(m_st, zitting) + crlf + crlf +
                      kop + crlf + m_RedactieRegels;
    m_hulp.frmRedactieTXT(m_RedactieTekst);
}
