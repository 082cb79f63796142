#include "frmUitvoer.h"

#include "Bestanden.h"
#include "Document.h"
#include "Melding.h"
#include "PdfBestand.h"
#include "Printen.h"
#include "RankStaat.h"
#include "Voorbeeldvenster.h"
#include "modRKacties.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ranking {

frmUitvoer::frmUitvoer(RankStaat& st, int soort, QWidget* ouder) : QWidget(ouder, Qt::Window), m_st(st), m_soort(soort) {
    setObjectName(QStringLiteral("frmUitvoer"));
    setWindowTitle(QStringLiteral("Ranking uitvoerlijsten"));
    KiesPdfNaam = [this](const QString& voorstel) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("PDF-bestand opslaan"), voorstel,
                                            QStringLiteral("PDF-bestand (*.pdf)"));
    };
    m_doc = std::make_unique<tlm::FunctieDocument>(1, tlm::Paginaformaat::A4(), [this](tlm::Tekenvlak& v, int p) {
        modUitvoer::TekenOpties o;
        o.kleur = chkKleur->isChecked();
        o.vijfDecimalen = chk5decim->isChecked();
        o.plusMin = chkPMkolTonen->isChecked();
        o.aantalLijnen = m_st.AantalCompLijnen;
        o.laatsteZitDag = modUitvoer::LaatsteZitDag(m_st);
        if (m_u.aantalRegels() > 0) modUitvoer::TekenPagina(v, m_st, m_u, p, o);
    });
    auto* l = new QVBoxLayout(this);
    P1 = new tlm::Paginabeeld(this);
    P1->setObjectName(QStringLiteral("P1"));
    l->addWidget(P1, 1);
    auto* P9 = new QWidget(this);
    P9->setObjectName(QStringLiteral("P9"));
    auto* pl = new QHBoxLayout(P9);
    auto* frame1 = new QGroupBox(QStringLiteral("Toon pagina"), P9);
    frame1->setMinimumWidth(380);
    auto* fl = new QHBoxLayout(frame1);
    fl->addWidget(new QLabel(QStringLiteral("Pagina:"), frame1));
    txtBlad = new QLabel(QStringLiteral("1"), frame1);
    txtBlad->setObjectName(QStringLiteral("txtBlad"));
    Bladscroll = new QScrollBar(Qt::Horizontal, frame1);
    Bladscroll->setObjectName(QStringLiteral("Bladscroll"));
    Bladscroll->setMinimumWidth(120);
    txtAantPages = new QLabel(frame1);
    txtAantPages->setObjectName(QStringLiteral("txtAantPages"));
    fl->addWidget(txtBlad);
    fl->addWidget(Bladscroll);
    fl->addWidget(txtAantPages);
    pl->addWidget(frame1);
    auto* opties = new QVBoxLayout;
    chk5decim = new QCheckBox(QStringLiteral("Toon in 5 decimalen"), P9);
    chk5decim->setObjectName(QStringLiteral("chk5decim"));
    chkKleur = new QCheckBox(QStringLiteral("Toon de lijnen in kleur"), P9);
    chkKleur->setObjectName(QStringLiteral("chkKleur"));
    chkKleur->setChecked(true);
    chkPMkolTonen = new QCheckBox(QStringLiteral("Plus/min kolom tonen"), P9);
    chkPMkolTonen->setObjectName(QStringLiteral("chkPMkolTonen"));
    chkPMkolTonen->setChecked(true);
    chkPMkolTonen->setVisible(soort == 1);
    for (auto* c : {chk5decim, chkKleur, chkPMkolTonen}) opties->addWidget(c);
    pl->addLayout(opties);
    auto* info = new QVBoxLayout;
    Label6 = new QLabel(P9);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label2 = new QLabel(QStringLiteral("Tip: Print ín 'pdf'-formaat en upload naar de site."), P9);
    Label2->setObjectName(QStringLiteral("Label2"));
    cmdMaakCSV = new QPushButton(QStringLiteral("Opslaan CSV-lijst: Key-Naam-Rank"), P9);
    cmdMaakCSV->setObjectName(QStringLiteral("cmdMaakCSV"));
    cmdMaakCSV->setToolTip(QStringLiteral("Opslaan in CSV: Nr-TLMkey-Rankpunten-Naam "));
    cmdMaakCSV->setVisible(false);
    info->addWidget(Label6);
    info->addWidget(Label2);
    info->addWidget(cmdMaakCSV);
    pl->addLayout(info, 1);
    auto* knoppen = new QVBoxLayout;
    cmdPrint = new QPushButton(QStringLiteral("Printen"), P9);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdMaakPdf = new QPushButton(QStringLiteral("pdf"), P9);
    cmdMaakPdf->setObjectName(QStringLiteral("cmdMaakPdf"));
    cmdMaakPdf->setToolTip(QStringLiteral("Maak '%1'").arg(modUitvoer::PdfNaam(soort)));
    cmdMaakPdf->setVisible(m_st.MaakPDF == 1);
    cmdEinde = new QPushButton(QStringLiteral("Einde"), P9);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    for (auto* k : {cmdPrint, cmdMaakPdf, cmdEinde}) knoppen->addWidget(k);
    pl->addLayout(knoppen);
    l->addWidget(P9);
    resize(900, 900);
    P1->zetDocument(m_doc.get());

    connect(Bladscroll, &QScrollBar::valueChanged, this, [this](int v) {
        txtBlad->setText(QString::number(v));
        if (!m_bezig) Tekenen();
    });
    connect(chk5decim, &QCheckBox::clicked, this, [this] { Tekenen(); });
    connect(chkKleur, &QCheckBox::clicked, this, [this] { Tekenen(); });
    connect(chkPMkolTonen, &QCheckBox::clicked, this, [this] { MaakUitvoerLijst(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdMaakPdf, &QPushButton::clicked, this, [this] { cmdMaakPdf_Click(); });
    connect(cmdMaakCSV, &QPushButton::clicked, this, [this] { modUitvoer::SchrijfCsv(m_st, m_u); });
    connect(cmdEinde, &QPushButton::clicked, this, &QWidget::close);
}

frmUitvoer::~frmUitvoer() = default;

bool frmUitvoer::KiesParen() {
    m_paren = m_st.VastePaarkeys;
    if (!m_paren.isEmpty()) return true;
    const bool alle = m_st.meldingen.toon(
                          tlm::MeldingSoort::Waarschuwing,
                          QStringLiteral("Er zijn nog geen VASTE PAREN aangewezen!\r\n\r\nVaste paren moet u opgeven in het venster van 'Seatora'.\r\n"
                                         "Zie daarvoor de optie als u rechtsklikt achter een paar.\r\n\r\n"
                                         "Wilt u verdergaan en ALLE paren zien, \r\ndus ook de incidentele paren?"),
                          m_st.titel, tlm::Knoppen::JaNee) == tlm::Antwoord::Ja;
    // All pairs: the pairs of members that played in the stored sessions.
    if (alle) m_paren = modUitvoer::AlleParen(m_st.RankZitPaPad);
    return true;
}

void frmUitvoer::ZetKnoppen(bool aan) {
    Bladscroll->setEnabled(aan);
    cmdPrint->setEnabled(aan);
}

bool frmUitvoer::MaakUitvoerLijst() {
    ZetKnoppen(true);
    if (m_soort == 1 && !m_st.AlleenLezen && tlm::BestaatBestand(m_st.RankDimPad) && !modRKacties::LeesRankDim(m_st)) {
        ZetKnoppen(false);
        return false;
    }
    bool gebouwd = false;
    if (m_soort == 2) {
        gebouwd = modUitvoer::BerekenRankingParen(m_st, m_paren, m_st.LedenGroepNaam, m_u);
    } else {
        modUitvoer::SpelerOpties o;
        o.groep = m_st.LedenGroepNaam;
        o.plusMin = chkPMkolTonen->isChecked();
        gebouwd = modUitvoer::BerekenRankingSpelers(m_st, o, m_u);
    }
    if (!gebouwd) {
        ZetKnoppen(false);
        m_u = {};
        m_doc->zetAantalPaginas(1);
        P1->vernieuw();
        return false;
    }
    Label6->setText((m_soort == 2 ? QStringLiteral("Aantal paren: ") : QStringLiteral("Aantal spelers: ")) +
                    QString::number(m_u.aantalRegels()));
    m_bezig = true;
    Bladscroll->setRange(1, m_u.aantalBladen());
    Bladscroll->setPageStep(1);
    Bladscroll->setValue(1);
    txtBlad->setText(QStringLiteral("1"));
    txtAantPages->setText(QStringLiteral("(Totaal %1)").arg(m_u.aantalBladen()));
    m_bezig = false;
    m_doc->zetAantalPaginas(m_u.aantalBladen());
    Tekenen();
    return true;
}

void frmUitvoer::Tekenen() {
    P1->toonPagina(Bladscroll->value());
    P1->vernieuw();
}

void frmUitvoer::cmdPrint_Click() {
    if (m_u.aantalRegels() <= 0) return;
    QPrinter printer;
    tlm::SchermPrinterkeuze scherm(this);
    tlm::Printerkeuze& keuze = printerkeuze ? *printerkeuze : scherm;
    const auto r = tlm::Print(*m_doc, printer, keuze);
    m_st.LeesFout = r.uitkomst == tlm::Printuitkomst::Geannuleerd ? 1 : 0;
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.meldingen.waarschuwing(r.fout, m_st.titel);
}

void frmUitvoer::cmdMaakPdf_Click() {
    const QString naam = modUitvoer::PdfNaam(m_soort);
    if (m_u.aantalRegels() <= 0) {
        m_st.meldingen.waarschuwing(QStringLiteral("Er is geen lijst om als PDF-bestand op te slaan."), m_st.titel);
        return;
    }
    QString pad;
    if (m_st.Win2PdfAan != 0) {
        pad = tlm::PadIn(m_st.PdfMap, naam);
    } else {
        pad = KiesPdfNaam(tlm::PadIn(m_st.PdfMap, naam));
        if (pad.isEmpty()) return;
    }
    QString fout;
    if (!tlm::SchrijfPdf(pad, *m_doc, {.maakMap = true, .titel = naam}, &fout)) {
        m_st.meldingen.waarschuwing(QStringLiteral("Fout bij het maken van PDF-bestand '") + naam + QStringLiteral("'.") +
                                        (fout.isEmpty() ? QString() : QStringLiteral("\r\n") + fout),
                                    m_st.titel);
        return;
    }
    if (m_st.Win2PdfAan == 0)
        m_st.meldingen.informatie(QStringLiteral("Het PDF-bestand ") + QFileInfo(pad).fileName() + QStringLiteral(" is aangemaakt."),
                                  m_st.titel);
    else if (m_st.PDFauto == 0)
        m_st.meldingen.informatie(QStringLiteral("Het PDF-bestand '") + naam + QStringLiteral("' is opgeslagen in de map: \r\n\r\n") +
                                      m_st.PdfMap + u'.',
                                  m_st.titel);
}

void frmUitvoer::mousePressEvent(QMouseEvent* e) {
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    cmdMaakCSV->setVisible(e->button() == Qt::LeftButton && mods == (Qt::ShiftModifier | Qt::ControlModifier));
    QWidget::mousePressEvent(e);
}

}  // namespace ranking
