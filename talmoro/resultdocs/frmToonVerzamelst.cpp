#include "frmToonVerzamelst.h"

#include "Document.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Staat.h"
#include "modAlgemeen_Hulp.h"
#include "UitslagVensterHulp.h"
#include "Voorbeeldvenster.h"
#include "modAlgemeen.h"
#include "modCompstand_Verzamelstaat.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "Vensterdelen.h"

namespace {

using tlm::Knop;
using tlm::Optie;

}  // namespace

frmToonVerzamelst::frmToonVerzamelst(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, UitslagVensterHulp& hulp,
                                     QWidget* ouder, const QString& pdfSoort, QPrinter* printer)
    : QDialog(ouder), m_st(st), m_printerkeuze(printerkeuze), m_hulp(hulp), m_pdfSoort(pdfSoort), m_printer(printer),
      m_opname(std::make_unique<tlm::Opnamevlak>()), m_laatste(std::make_unique<tlm::Printresultaat>()) {
    setObjectName(QStringLiteral("frmToonVerzamelst"));
    setWindowTitle(QStringLiteral("Uitslag en Verzamelstaat"));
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
    P9->setFixedHeight(103);   // 1540 twips

    auto* weergave = new QWidget(P9);
    optUitslag = Optie(QStringLiteral("Toon Einduitslag"), QStringLiteral("optUitslag"), weergave);
    optVerzamelstaat = Optie(QStringLiteral("Toon Scores per Ronde"), QStringLiteral("optVerzamelstaat"), weergave);
    auto* weergaveGroep = new QButtonGroup(this);
    weergaveGroep->addButton(optUitslag);
    weergaveGroep->addButton(optVerzamelstaat);
    Label1 = new QLabel(QStringLiteral("(Bij Individuele uitslag worden geen scores per ronde getoond)"), weergave);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: red;"));
    Label1->setWordWrap(true);
    auto* wl = new QVBoxLayout(weergave);
    wl->setContentsMargins(0, 0, 0, 0);
    wl->addWidget(optUitslag);
    wl->addWidget(optVerzamelstaat);
    wl->addWidget(Label1);

    Frame3 = new QGroupBox(QStringLiteral("Toon de beste paren"), P9);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setStyleSheet(QStringLiteral("QGroupBox#Frame3 { color: blue; font-weight: bold; }"));
    optSekse1 = Optie(QStringLiteral("Beste Herenparen"), QStringLiteral("optSekse1"), Frame3);
    optSekse2 = Optie(QStringLiteral("Beste Damesparen"), QStringLiteral("optSekse2"), Frame3);
    optSekse3 = Optie(QStringLiteral("Beste gemengde paren"), QStringLiteral("optSekse3"), Frame3);
    auto* fl = new QVBoxLayout(Frame3);
    fl->setContentsMargins(4, 2, 4, 2);
    for (QRadioButton* o : {optSekse1, optSekse2, optSekse3}) fl->addWidget(o);

    auto* rank = new QWidget(P9);
    chkToonRank = new QCheckBox(QStringLiteral("Toon Rankpunten"), rank);
    chkToonRank->setObjectName(QStringLiteral("chkToonRank"));
    cmdRank = Knop(QStringLiteral("?"), QStringLiteral("cmdRank"), rank, QStringLiteral("yellow"));
    cmdRank->setFixedWidth(24);  // room for the whole caption of the box beside it
    Label2 = new QLabel(rank);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* rl = new QGridLayout(rank);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(chkToonRank, 0, 0);
    rl->addWidget(cmdRank, 0, 1);
    rl->addWidget(Label2, 1, 0, 1, 2);

    cmdMaakRedTxt = Knop(QStringLiteral("Maak Redactietekst"), QStringLiteral("cmdMaakRedTxt"), P9);
    cmdPrint = Knop(QStringLiteral("Printen"), QStringLiteral("cmdPrint"), P9, QStringLiteral("rgb(192, 255, 192)"));
    cmdEinde = Knop(QStringLiteral("Einde"), QStringLiteral("cmdEinde"), P9, QStringLiteral("rgb(0, 192, 0)"));

    auto* pl = new QHBoxLayout(P9);
    pl->setContentsMargins(6, 2, 6, 2);
    pl->addWidget(weergave);
    pl->addWidget(Frame3);
    pl->addWidget(rank);
    pl->addWidget(cmdMaakRedTxt);
    pl->addStretch();
    pl->addWidget(cmdPrint, 0, Qt::AlignBottom);
    pl->addWidget(cmdEinde, 0, Qt::AlignBottom);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 1, 0, 0);
    lay->addWidget(P7a, 1);
    lay->addWidget(P9);

    // 12300 twips wide, the screen height less 600 twips, at the top, centred across.
    const int breedte = 820;
    setFixedWidth(breedte);
    if (QScreen* s = QApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        resize(breedte, std::max(400, g.height() - 40));
        move(g.x() + (g.width() - breedte) / 2, g.y());
    }

    connect(optUitslag, &QRadioButton::clicked, this, &frmToonVerzamelst::optUitslag_Click);
    connect(optVerzamelstaat, &QRadioButton::clicked, this, &frmToonVerzamelst::optVerzamelstaat_Click);
    for (QRadioButton* o : {optSekse1, optSekse2, optSekse3})
        connect(o, &QRadioButton::clicked, this, &frmToonVerzamelst::optSekse_Click);
    connect(chkToonRank, &QCheckBox::clicked, this, &frmToonVerzamelst::chkToonRank_Click);
    connect(cmdRank, &QPushButton::clicked, this, &frmToonVerzamelst::cmdRank_Click);
    connect(cmdMaakRedTxt, &QPushButton::clicked, this, &frmToonVerzamelst::cmdMaakRedTxt_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmToonVerzamelst::cmdPrint_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &frmToonVerzamelst::cmdEinde_Click);

    // The load handler.
    optUitslag->setChecked(true);
    optUitslag_Click();
    Label1->setVisible(false);
    if (m_st.IndivSchema != 0) Frame3->setVisible(false);
    cmdMaakRedTxt->setVisible(m_st.KnopRT == 1);
    if (m_pdfSoort.contains(u'Z')) {
        if (m_pdfSoort.contains(QLatin1String("ZR"))) {
            chkToonRank->setChecked(true);
            chkToonRank_Click();
        }
        cmdPrint_Click();
    }
    ToonRankLabel();
    const bool rankAan = m_st.RankAan == 1;
    chkToonRank->setVisible(rankAan);
    cmdRank->setVisible(rankAan);
    Label2->setVisible(rankAan);
}

frmToonVerzamelst::~frmToonVerzamelst() {
    if (P7a) P7a->zetDocument(nullptr);
}

const tlm::Printresultaat& frmToonVerzamelst::laatstePrint() const { return *m_laatste; }

VerzamelstaatTekening::Opties frmToonVerzamelst::opties() const {
    using namespace VerzamelstaatTekening;
    Opties o;
    o.weergave = optVerzamelstaat->isChecked() ? Weergave::PerRonde : Weergave::Einduitslag;
    o.sekse = optSekse1->isChecked()   ? Sekse::Heren
              : optSekse2->isChecked() ? Sekse::Dames
              : optSekse3->isChecked() ? Sekse::Gemengd
                                       : Sekse::Alle;
    o.toonRank = chkToonRank->isChecked();
    o.SpelersNBBnrTabel = &m_SpelersNBBnrTabel;
    return o;
}

void frmToonVerzamelst::WisSekse() {
    for (QRadioButton* o : {optSekse1, optSekse2, optSekse3}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void frmToonVerzamelst::MaakVerzamelstaat() {
    int NBBnrFout = 0;
    const bool sekse = optSekse1->isChecked() || optSekse2->isChecked() || optSekse3->isChecked();
    if (m_st.BWSimportZitting == 1 && sekse) {
        if (!m_hulp.LeesSpelersNBBnr(m_st, m_SpelersNBBnrTabel)) NBBnrFout = 1;
    }
    if (NBBnrFout == 1) {
        WisSekse();
        if (!optUitslag->isChecked()) {
            optUitslag->setChecked(true);
            optUitslag_Click();
        }
        return;
    }
    modCompstand::BerekenVerzamelstaat(m_st);
    m_RedactieRegels.clear();
    ++m_tekeningen;
    if (m_printvlag == 1) return;   // the print draws its own document (cmdPrint_Click)
    P7a->zetDocument(nullptr);
    m_voorbeeld.reset();
    m_opname = std::make_unique<tlm::Opnamevlak>(
        tlm::Paginaformaat{210.0, VerzamelstaatTekening::VoorbeeldHoogte(m_st), {}});
    VerzamelstaatTekening::TekenVerzamelstaat(*m_opname, m_st, opties(), &m_RedactieRegels);
    m_voorbeeld = std::make_unique<tlm::OpnameDocument>(*m_opname);
    const int v = VScroll1->value();
    const int h = HScroll1->value();
    P7a->zetDocument(m_voorbeeld.get());
    VScroll1->setValue(v);
    HScroll1->setValue(h);
}

void frmToonVerzamelst::optUitslag_Click() {
    Label1->setVisible(false);
    cmdMaakRedTxt->setEnabled(true);
    MaakVerzamelstaat();
}

void frmToonVerzamelst::optVerzamelstaat_Click() {
    Label1->setVisible(m_st.IndivSchema != 0 && optVerzamelstaat->isChecked());
    cmdMaakRedTxt->setEnabled(false);
    MaakVerzamelstaat();
}

void frmToonVerzamelst::optSekse_Click() { MaakVerzamelstaat(); }

void frmToonVerzamelst::ToonRankLabel() { Label2->setText(UitslagTeksten::RankLabel(m_st)); }

void frmToonVerzamelst::chkToonRank_Click() {
    if (!KiesRankVoorTonen(m_st, m_hulp, chkToonRank->isChecked())) chkToonRank->setChecked(false);
    ToonRankLabel();
    MaakVerzamelstaat();
}

void frmToonVerzamelst::cmdRank_Click() { m_hulp.diaRankRekenOpm(); }

void frmToonVerzamelst::cmdMaakRedTxt_Click() {
    const QString crlf = QStringLiteral("\r\n");
    m_RedactieTekst = QStringLiteral("Zittinguitslag: ") + modAlgemeen::VerwijderBWSprefix(m_st, m_st.ActieveZitting) +
                      crlf + crlf + QStringLiteral("Lijn-") + QChar(char16_t(64 + m_st.UitvLijn)) + crlf +
                      m_RedactieRegels;
    m_hulp.frmRedactieTXT(m_RedactieTekst);
}

void frmToonVerzamelst::cmdPrint_Click() {
    const bool run = m_pdfSoort.contains(u'Z');
    QPrinter* printer = m_printer;
    if (!printer) {
        if (!m_eigenPrinter) m_eigenPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer = m_eigenPrinter.get();
    }
    // The sheet as the controls set it, drawn anew on the printer (the result recomputed,
    // the editorial text collected again).
    m_printvlag = 1;
    MaakVerzamelstaat();
    m_printvlag = 0;
    const VerzamelstaatTekening::Opties o = opties();
    const auto doc = VerzamelstaatTekening::MaakDocument(m_st, o, &m_RedactieRegels);
    tlm::Printopdracht opdracht;
    opdracht.dialoog = !run;
    opdracht.documentnaam = QStringLiteral("Uitslag en Verzamelstaat");
    *m_laatste = tlm::Print(*doc, *printer, m_printerkeuze, opdracht);
    m_st.LeesStatus = m_laatste->uitkomst == tlm::Printuitkomst::Geannuleerd ? 1 : 0;
    if (m_laatste->uitkomst == tlm::Printuitkomst::Mislukt) m_st.meldingen().waarschuwing(m_laatste->fout);
}

void frmToonVerzamelst::cmdEinde_Click() { close(); }

void frmToonVerzamelst::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (m_pdfSoort.contains(u'Z')) QTimer::singleShot(0, this, [this] { close(); });
}
