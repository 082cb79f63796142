#include "frmPrintSpelverd.h"

#include "Printen.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

template <class T>
T* printMaak(QWidget* ouder, const char* naam, int x, int y, int b, int h) {
    auto* w = new T(ouder);
    w->setObjectName(QLatin1String(naam));
    w->setGeometry(x, y, b, h);
    return w;
}

}  // namespace

frmPrintSpelverd::frmPrintSpelverd(zorkan::Staat& s, tlm::Printerkeuze& k, QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), st(s), keuze(k) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmPrintSpelverd"));
    setWindowTitle(QStringLiteral("Tonen/printen van spelverdelingen"));
    setFixedSize(494, 273);
    Frame3 = printMaak<QGroupBox>(this, "Frame3", 8, 8, 257, 321 - 60);
    Frame3->setTitle(QStringLiteral("Kies 1 van de printlayouts"));
    Frame3->setFixedHeight(257);
    for (int i = 0; i < 6; ++i) {
        auto* o = printMaak<QRadioButton>(Frame3, "optLay", 8, 24 + 36 * i, 170, 30);
        o->setObjectName(QStringLiteral("optLay%1").arg(i));
        o->setText(tlm::PrintlayoutTekst(i).replace(QStringLiteral(" = "), QStringLiteral(" =\n")).replace(QStringLiteral(": "), QStringLiteral(":\n")));
        optLay[static_cast<size_t>(i)] = o;
    }
    Picture1 = printMaak<QLabel>(Frame3, "Picture1", 184, 18, 73, 220);
    chkKofBr = printMaak<QCheckBox>(Frame3, "chkKofBr", 30, 232, 150, 20);
    chkKofBr->setText(QStringLiteral("tbv Kofferbridge"));
    chkKofBr->setToolTip(QStringLiteral("Maak een knipstrook van ee serie spellen voor elke hand apart."));
    Frame1 = printMaak<QGroupBox>(this, "Frame1", 276, 8, 210, 110);
    Frame1->setTitle(QStringLiteral("Koptekst"));
    txtKoptekst = printMaak<QLineEdit>(Frame1, "txtKoptekst", 10, 26, 190, 24);
    txtKoptekst->setToolTip(QStringLiteral("Koptekst naar keuze"));
    cmdToon = printMaak<QPushButton>(Frame1, "cmdToon", 10, 66, 190, 30);
    cmdToon->setText(QStringLiteral("Tonen/Printen "));
    cmdToon->setDefault(true);
    auto* l5 = printMaak<QLabel>(this, "Label5", 270, 132, 118, 22);
    l5->setText(QStringLiteral("Extra bovenmarge:"));
    l5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtExtraMarge = printMaak<QLineEdit>(this, "txtExtraMarge", 392, 132, 50, 22);
    auto* l4 = printMaak<QLabel>(this, "Label4", 446, 132, 30, 22);
    l4->setText(QStringLiteral("mm"));
    cmdTerug = printMaak<QPushButton>(this, "cmdTerug", 376, 234, 110, 30);
    cmdTerug->setText(QStringLiteral("Terug"));

    // the defaults of every opening
    optLay[1]->setChecked(true);
    chkKofBr->setChecked(false);
    Picture1->setPixmap(QPixmap::fromImage(Teken_layouts()).scaled(73, 220, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    AantalPrintSpellen = st.Spellen.hoog;
    txtExtraMarge->setText(QStringLiteral("0"));

    connect(chkKofBr, &QCheckBox::clicked, this, [this] { chkKofBr_Click(); });
    connect(cmdToon, &QPushButton::clicked, this, [this] { cmdToon_Click(); });
    connect(cmdTerug, &QPushButton::clicked, this, &QWidget::close);
}

QImage frmPrintSpelverd::Teken_layouts() {
    QImage img(73, 297, QImage::Format_RGB32);
    img.fill(QColor(240, 240, 240));
    QPainter p(&img);
    p.setPen(Qt::black);
    struct Reeks {
        int n, x, y, stap, lengte;
    };
    const Reeks reeksen[6][2] = {{{9, 10, 5, 5, 34}, {4, 10, 5, 11, 40}},   {{9, 10, 55, 5, 32}, {5, 10, 55, 8, 40}},
                                 {{7, 10, 105, 7, 34}, {4, 10, 105, 11, 42}}, {{6, 13, 155, 9, 29}, {3, 13, 155, 14, 45}},
                                 {{4, 1, 207, 9, 53}, {5, 1, 207, 13, 27}},  {{11, 10, 245, 5, 34}, {2, 10, 245, 33, 50}}};
    for (const auto& r : reeksen) {
        for (int k = 0; k < r[0].n; ++k) p.drawLine(r[0].x, r[0].y + k * r[0].stap, r[0].x + r[0].lengte, r[0].y + k * r[0].stap);
        for (int k = 0; k < r[1].n; ++k) p.drawLine(r[1].x + k * r[1].stap, r[1].y, r[1].x + k * r[1].stap, r[1].y + r[1].lengte);
    }
    return img;
}

int frmPrintSpelverd::GekozenLayout() const {
    for (int i = 0; i < 6; ++i)
        if (optLay[static_cast<size_t>(i)]->isChecked()) return i;
    return 1;
}

tlm::SpelbladInstelling frmPrintSpelverd::Instelling() const {
    tlm::SpelbladInstelling s;
    s.layout = GekozenLayout();
    s.kofferbridge = chkKofBr->isChecked();
    s.koptekst = txtKoptekst->text();
    s.bestandsnaam = st.SpellenBestandNaam;
    s.extraMarge = txtExtraMarge->text();
    return s;
}

void frmPrintSpelverd::chkKofBr_Click() { optLay[5]->setChecked(true); }

void frmPrintSpelverd::cmdToon_Click() {
    frmPrintSVscherm v(st, *this, keuze, this);
    if (voorTonen) voorTonen(v);
    else v.exec();
}

frmPrintSVscherm::frmPrintSVscherm(zorkan::Staat& s, const frmPrintSpelverd& keus, tlm::Printerkeuze& k, QWidget* ouder)
    : QDialog(ouder), st(s), keuze(k) {
    setObjectName(QStringLiteral("frmPrintSVscherm"));
    setWindowTitle(QStringLiteral("Afdrukvoorbeeld spelverdeling"));
    resize(860, 720);
    PrintLayoutNr = keus.GekozenLayout();
    AantalPrintSpellen = st.Spellen.hoog;
    st.FoutStatus = 0;
    AantalPaginas = tlm::AantalBladen(PrintLayoutNr, AantalPrintSpellen);
    m_doc = std::make_unique<tlm::SpelbladDocument>(st.Spellen.tabel, AantalPrintSpellen, keus.Instelling());
    document = m_doc.get();

    auto* lay = new QVBoxLayout(this);
    P1 = new tlm::Paginabeeld(this);
    P1->setObjectName(QStringLiteral("P1"));
    lay->addWidget(P1, 1);
    auto* P9 = new QWidget(this);
    auto* onder = new QHBoxLayout(P9);
    auto* frame1 = new QGroupBox(QStringLiteral("Afrdukvoorbeeld"), P9);
    auto* fl = new QHBoxLayout(frame1);
    fl->addWidget(new QLabel(QStringLiteral("Pagina:"), frame1));
    txtBlad = new QLineEdit(frame1);
    txtBlad->setObjectName(QStringLiteral("txtBlad"));
    txtBlad->setReadOnly(true);
    txtBlad->setAlignment(Qt::AlignCenter);
    txtBlad->setFixedWidth(40);
    fl->addWidget(txtBlad);
    Bladscroll = new QScrollBar(Qt::Horizontal, frame1);
    Bladscroll->setObjectName(QStringLiteral("Bladscroll"));
    Bladscroll->setFixedWidth(80);
    fl->addWidget(Bladscroll);
    txtAantPages = new QLineEdit(frame1);
    txtAantPages->setObjectName(QStringLiteral("txtAantPages"));
    txtAantPages->setReadOnly(true);
    txtAantPages->setFrame(false);
    fl->addWidget(txtAantPages);
    onder->addWidget(frame1);
    onder->addStretch(1);
    cmdPrinten = new QPushButton(QStringLiteral("Printen ..."), P9);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdPrinten->setAutoDefault(false);
    onder->addWidget(cmdPrinten);
    cmdEinde = new QPushButton(QStringLiteral("Terug"), P9);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setDefault(true);
    onder->addWidget(cmdEinde);
    lay->addWidget(P9);

    Bladscroll->setRange(1, AantalPaginas);
    Bladscroll->setSingleStep(1);
    Bladscroll->setPageStep(1);
    Bladscroll->setValue(1);
    txtBlad->setText(QStringLiteral("1"));
    txtAantPages->setText(QStringLiteral("Totaal: ") + QString::number(AantalPaginas));
    P1->zetZoom(1.0);

    connect(Bladscroll, &QScrollBar::valueChanged, this, [this](int w) { Bladscroll_Change(w); });
    connect(P1, &tlm::Paginabeeld::geklikt, this, [this] { P1_MouseDown(); });
    connect(cmdPrinten, &QPushButton::clicked, this, [this] { cmdPrinten_Click(); });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::reject);
}

frmPrintSVscherm::~frmPrintSVscherm() = default;

void frmPrintSVscherm::ToonBlad() {
    P1->zetDocument(m_doc.get());
    P1->toonPagina(Bladscroll->value());
}

void frmPrintSVscherm::Bladscroll_Change(int waarde) {
    txtBlad->setText(QString::number(waarde));
    ToonBlad();
}

void frmPrintSVscherm::P1_MouseDown() {
    txtBlad->setText(QString::number(Bladscroll->value()));
    if (Zoomfactor == 1.0) {
        const double zichtbaar = P1->viewport()->height() / P1->pxPerMm() * P1->zoom();
        Zoomfactor = zichtbaar / (4 * 5 + m_doc->formaat(1).hoogte);
    } else {
        Zoomfactor = 1;
    }
    P1->zetZoom(Zoomfactor);
    ToonBlad();
}

bool frmPrintSVscherm::cmdPrinten_Click() {
    QPrinter printer(QPrinter::HighResolution);
    tlm::Paginabereik bereik;
    if (!keuze.kies(printer, {1, AantalPaginas, false}, bereik)) return false;
    const int kopieen = std::max(1, printer.copyCount());
    tlm::Printopdracht opdracht;
    opdracht.dialoog = false;
    opdracht.documentnaam = windowTitle();
    for (int k = 0; k < kopieen; ++k) {
        // every copy is a job of its own on the printer chosen in the dialog
        printer.setCopyCount(1);
        Zoomfactor = 1;
        const tlm::Printresultaat r = tlm::Print(*m_doc, printer, keuze, opdracht);
        if (r.uitkomst != tlm::Printuitkomst::Geprint) return false;
    }
    return true;
}
