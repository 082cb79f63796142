#include "frmToonVerzamelst_TI.h"

#include "Document.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Staat.h"
#include "modAlgemeen_Hulp.h"
#include "UitslagVensterHulp.h"
#include "Voorbeeldvenster.h"
#include "modAlgemeen.h"
#include "modVerzamelstaatTI.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "Vensterdelen.h"

using namespace VerzamelstaatTITekening;

namespace {

using tlm::Knop;
using tlm::Optie;

QGroupBox* Frame(const QString& titel, const QString& naam, QWidget* ouder) {
    auto* f = new QGroupBox(titel, ouder);
    f->setObjectName(naam);
    return f;
}

}  // namespace

frmToonVerzamelst_TI::frmToonVerzamelst_TI(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze,
                                           UitslagVensterHulp& hulp, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_printerkeuze(printerkeuze), m_hulp(hulp),
      m_opname(std::make_unique<tlm::Opnamevlak>()), m_laatste(std::make_unique<tlm::Printresultaat>()) {
    setObjectName(QStringLiteral("frmToonVerzamelst_TI"));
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
    P9->setFixedHeight(105);   // 1575 twips

    Frame1 = Frame(QString(), QStringLiteral("Frame1"), P9);
    optUitslag = Optie(QStringLiteral("Toon Einduitslag"), QStringLiteral("optUitslag"), Frame1);
    optVerzamelstaat = Optie(QStringLiteral("Toon Scores per Ronde"), QStringLiteral("optVerzamelstaat"), Frame1);
    chk5Dec = new QCheckBox(QStringLiteral("Uitslag in 5 decimalen"), Frame1);
    chk5Dec->setObjectName(QStringLiteral("chk5Dec"));
    auto* l1 = new QVBoxLayout(Frame1);
    l1->setContentsMargins(4, 2, 4, 2);
    l1->addWidget(optUitslag);
    l1->addWidget(optVerzamelstaat);
    l1->addWidget(chk5Dec);

    Frame3 = Frame(QStringLiteral("Toon de beste paren"), QStringLiteral("Frame3"), P9);
    Frame3->setStyleSheet(QStringLiteral("QGroupBox#Frame3 { color: blue; font-weight: bold; }"));
    optSekse1 = Optie(QStringLiteral("Beste Herenparen"), QStringLiteral("optSekse1"), Frame3);
    optSekse2 = Optie(QStringLiteral("Beste Damesparen"), QStringLiteral("optSekse2"), Frame3);
    optSekse3 = Optie(QStringLiteral("Beste gemengde paren"), QStringLiteral("optSekse3"), Frame3);
    optClubBesten = Optie(QStringLiteral("Beste ... paren per club "), QStringLiteral("optClubBesten"), Frame3);
    auto* l3 = new QVBoxLayout(Frame3);
    l3->setContentsMargins(4, 2, 4, 2);
    l3->setSpacing(0);
    for (QRadioButton* o : {optSekse1, optSekse2, optSekse3, optClubBesten}) l3->addWidget(o);

    auto* rank = new QWidget(P9);
    chkToonRank = new QCheckBox(QStringLiteral("Toon Rankpunten"), rank);
    chkToonRank->setObjectName(QStringLiteral("chkToonRank"));
    cmdRank = Knop(QStringLiteral("?"), QStringLiteral("cmdRank"), rank, QStringLiteral("yellow"));
    cmdRank->setFixedWidth(24);  // room for the whole caption of the box beside it
    Label2 = new QLabel(rank);
    Label2->setObjectName(QStringLiteral("Label2"));
    cmdMaakRedTxt = Knop(QStringLiteral("Maak Redactietekst"), QStringLiteral("cmdMaakRedTxt"), rank);
    auto* lr = new QGridLayout(rank);
    lr->setContentsMargins(0, 0, 0, 0);
    lr->addWidget(chkToonRank, 0, 0);
    lr->addWidget(cmdRank, 0, 1);
    lr->addWidget(Label2, 1, 0, 1, 2);
    lr->addWidget(cmdMaakRedTxt, 2, 0, 1, 2);

    FramePrint = Frame(QStringLiteral("Printen"), QStringLiteral("FramePrint"), P9);
    optPrintAlle = Optie(QStringLiteral("Print ALLE paren"), QStringLiteral("optPrintAlle"), FramePrint);
    optPrintOneven = Optie(QStringLiteral("Print ONEVEN paarnrs"), QStringLiteral("optPrintOneven"), FramePrint);
    optPrintEven = Optie(QStringLiteral("Print EVEN paarnrs "), QStringLiteral("optPrintEven"), FramePrint);
    cmdPrint = Knop(QStringLiteral("Printen"), QStringLiteral("cmdPrint"), FramePrint, QStringLiteral("rgb(192, 255, 192)"));
    auto* lp = new QGridLayout(FramePrint);
    lp->setContentsMargins(4, 2, 4, 2);
    lp->setVerticalSpacing(0);
    lp->addWidget(optPrintAlle, 0, 0);
    lp->addWidget(optPrintOneven, 1, 0);
    lp->addWidget(optPrintEven, 2, 0);
    lp->addWidget(cmdPrint, 0, 1, 3, 1);
    cmdEinde = Knop(QStringLiteral("Einde"), QStringLiteral("cmdEinde"), P9, QStringLiteral("rgb(0, 192, 0)"));

    auto* pl = new QHBoxLayout(P9);
    pl->setContentsMargins(6, 2, 6, 2);
    pl->addWidget(Frame1);
    pl->addWidget(Frame3);
    pl->addWidget(rank);
    pl->addStretch();
    pl->addWidget(FramePrint);
    pl->addWidget(cmdEinde, 0, Qt::AlignBottom);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 1, 0, 0);
    lay->addWidget(P7a, 1);
    lay->addWidget(P9);

    const int breedte = 820;   // 12300 twips
    setFixedWidth(breedte);
    if (QScreen* s = QApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        resize(breedte, std::max(400, g.height() - 40));
        move(g.x() + (g.width() - breedte) / 2, g.y());
    }

    connect(optUitslag, &QRadioButton::clicked, this, &frmToonVerzamelst_TI::optUitslag_Click);
    connect(optVerzamelstaat, &QRadioButton::clicked, this, &frmToonVerzamelst_TI::optVerzamelstaat_Click);
    for (QRadioButton* o : {optSekse1, optSekse2, optSekse3})
        connect(o, &QRadioButton::clicked, this, &frmToonVerzamelst_TI::optSekse_Click);
    connect(optClubBesten, &QRadioButton::clicked, this, &frmToonVerzamelst_TI::optClubBesten_Click);
    connect(chk5Dec, &QCheckBox::clicked, this, &frmToonVerzamelst_TI::chk5Dec_Click);
    connect(chkToonRank, &QCheckBox::clicked, this, &frmToonVerzamelst_TI::chkToonRank_Click);
    connect(cmdRank, &QPushButton::clicked, this, &frmToonVerzamelst_TI::cmdRank_Click);
    connect(cmdMaakRedTxt, &QPushButton::clicked, this, &frmToonVerzamelst_TI::cmdMaakRedTxt_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmToonVerzamelst_TI::cmdPrint_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &frmToonVerzamelst_TI::cmdEinde_Click);

    // The load handler.
    optUitslag->setChecked(true);
    optUitslag_Click();
    ToonRankLabel();
    optPrintAlle->setChecked(true);
}

frmToonVerzamelst_TI::~frmToonVerzamelst_TI() {
    if (P7a) P7a->zetDocument(nullptr);
}

const tlm::Printresultaat& frmToonVerzamelst_TI::laatstePrint() const { return *m_laatste; }

Opties frmToonVerzamelst_TI::opties() const {
    Opties o;
    o.weergave = optVerzamelstaat->isChecked() ? Weergave::PerRonde : Weergave::Einduitslag;
    o.beste = optSekse1->isChecked()       ? Beste::Heren
              : optSekse2->isChecked()     ? Beste::Dames
              : optSekse3->isChecked()     ? Beste::Gemengd
              : optClubBesten->isChecked() ? Beste::PerClub
                                           : Beste::Alle;
    o.filter = optPrintEven->isChecked() ? Printfilter::Even : optPrintOneven->isChecked() ? Printfilter::Oneven
                                                                                          : Printfilter::Alle;
    o.vijfDecimalen = chk5Dec->isChecked();
    o.toonRank = chkToonRank->isChecked();
    o.AantalClubBesten = m_AantalClubBesten;
    o.SpelersNBBnrTabel = &m_SpelersNBBnrTabel;
    return o;
}

void frmToonVerzamelst_TI::WisBeste() {
    for (QRadioButton* o : {optSekse1, optSekse2, optSekse3, optClubBesten}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void frmToonVerzamelst_TI::MaakVerzamelstaatTI() {
    modVerzamelstaatTI::BerekenVerzamelstaatTI(m_st);
    const Opties o0 = opties();
    if (m_st.BWSimportZitting == 1 && o0.beste != Beste::Alle &&
        !m_hulp.LeesSpelersNBBnr(m_st, m_SpelersNBBnrTabel)) {
        WisBeste();
        optUitslag->setChecked(true);
        optUitslag_Click();
        return;
    }
    m_RedactieRegels.clear();
    const Opties o = opties();
    P7a->zetDocument(nullptr);
    m_voorbeeld.reset();
    m_opname = std::make_unique<tlm::Opnamevlak>(tlm::Paginaformaat{210.0, VoorbeeldHoogte(m_st), {}});
    TekenVerzamelstaat(*m_opname, m_st, o, Doel::Voorbeeld, &m_RedactieRegels, &m_clubs);
    if (o.beste == Beste::PerClub) {
        // The club view replaces the sheet; from then on it stays.
        for (QWidget* w : std::initializer_list<QWidget*>{chk5Dec, Frame1, Frame3, cmdMaakRedTxt}) w->setEnabled(false);
        Clublijsten kopie = m_clubs;
        const QStringList List1 = BerekenClubBesten(m_st, o, kopie);
        m_opname = std::make_unique<tlm::Opnamevlak>(tlm::Paginaformaat{210.0, VoorbeeldHoogte(m_st), {}});
        TekenClubBesten(*m_opname, m_st, o, List1, Doel::Voorbeeld);
    }
    m_voorbeeld = std::make_unique<tlm::OpnameDocument>(*m_opname);
    P7a->zetDocument(m_voorbeeld.get());
}

void frmToonVerzamelst_TI::ZetKeuzesAan(bool aan) {
    for (QWidget* w : std::initializer_list<QWidget*>{Frame3, FramePrint, cmdMaakRedTxt, chkToonRank}) w->setEnabled(aan);
}

void frmToonVerzamelst_TI::optUitslag_Click() {
    ZetKeuzesAan(true);
    MaakVerzamelstaatTI();
}

void frmToonVerzamelst_TI::optVerzamelstaat_Click() {
    if (optVerzamelstaat->isChecked()) ZetKeuzesAan(false);
    MaakVerzamelstaatTI();
}

void frmToonVerzamelst_TI::optSekse_Click() { MaakVerzamelstaatTI(); }

void frmToonVerzamelst_TI::optClubBesten_Click() {
    m_AantalClubBesten = m_hulp.diaUitslagAltern();
    if (m_AantalClubBesten != 0) MaakVerzamelstaatTI();
}

void frmToonVerzamelst_TI::chk5Dec_Click() { MaakVerzamelstaatTI(); }

void frmToonVerzamelst_TI::ToonRankLabel() { Label2->setText(UitslagTeksten::RankLabel(m_st)); }

void frmToonVerzamelst_TI::chkToonRank_Click() {
    if (!KiesRankVoorTonen(m_st, m_hulp, chkToonRank->isChecked())) chkToonRank->setChecked(false);
    ToonRankLabel();
    MaakVerzamelstaatTI();
}

void frmToonVerzamelst_TI::cmdRank_Click() { m_hulp.diaRankRekenOpm(); }

void frmToonVerzamelst_TI::cmdMaakRedTxt_Click() {
    const QString crlf = QStringLiteral("\r\n");
    m_RedactieTekst = QStringLiteral("Zittinguitslag: ") + modAlgemeen::VerwijderBWSprefix(m_st, m_st.ZittingTitel) +
                      crlf + crlf + QStringLiteral("Topintegraaluitslag van lijnen ") + m_st.TIlijnen + crlf +
                      m_RedactieRegels;
    m_hulp.frmRedactieTXT(m_RedactieTekst);
}

void frmToonVerzamelst_TI::cmdPrint_Click() {
    QPrinter* printer = m_printer;
    if (!printer) {
        if (!m_eigenPrinter) m_eigenPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer = m_eigenPrinter.get();
    }
    const Opties o = opties();
    // The club view prints from the lists of the last drawing on the page; the sheet is
    // drawn anew (and the result recomputed first).
    if (o.beste != Beste::PerClub) modVerzamelstaatTI::BerekenVerzamelstaatTI(m_st);
    const Clublijsten clubs = m_clubs;
    QString* redactie = &m_RedactieRegels;
    tlm::StroomDocument doc(tlm::Paginaformaat::A4(), [this, o, clubs, redactie](tlm::Tekenvlak& v) {
        if (o.beste == Beste::PerClub) {
            Clublijsten kopie = clubs;
            TekenClubBesten(v, m_st, o, BerekenClubBesten(m_st, o, kopie), Doel::Printer);
        } else {
            TekenVerzamelstaat(v, m_st, o, Doel::Printer, redactie);
        }
    });
    tlm::Printopdracht opdracht;
    opdracht.dialoog = true;
    opdracht.documentnaam = QStringLiteral("Topintegraal uitslag");
    *m_laatste = tlm::Print(doc, *printer, m_printerkeuze, opdracht);
    m_st.LeesStatus = m_laatste->uitkomst == tlm::Printuitkomst::Geannuleerd ? 1 : 0;
    if (m_laatste->uitkomst == tlm::Printuitkomst::Mislukt) m_st.meldingen().waarschuwing(m_laatste->fout);
}

void frmToonVerzamelst_TI::cmdEinde_Click() { close(); }
