/*
 * Lets the user choose a layout, heading and extra margin for printing deals, and opens a preview
 * with those choices. cmdToon_Click first checks the settings gathered by Instelling, then builds
 * a frmPrintSVscherm, which makes the document and the preview window around it. The deals
 * themselves come from the shared table st.Spellen.
 */
#include "frmPrintSpelverd.h"

#include "Spelbladvenster.h"
#include "Melding.h"
#include "Staat.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The widget gets `ouder` as its Qt parent, which deletes it later, so the plain pointers kept by
// the window need no delete of their own.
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
        // Breaks the text after " = " and ": ", so that a long layout name fits the narrow button
        // in two lines.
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

    // `clicked` comes from the user and not from setChecked, so setting the defaults above could
    // not have switched the layout to the last one.
    connect(chkKofBr, &QCheckBox::clicked, this, [this] { chkKofBr_Click(); });
    connect(cmdToon, &QPushButton::clicked, this, [this] { cmdToon_Click(); });
    connect(cmdTerug, &QPushButton::clicked, this, &QWidget::close);
}

QImage frmPrintSpelverd::Teken_layouts() { return tlm::TekenPrintlayouts(); }

// The buttons share Frame3 as parent, so Qt keeps at most one of them checked. The fallback 1 is
// the same layout the constructor selects.
int frmPrintSpelverd::GekozenLayout() const {
    for (int i = 0; i < 6; ++i)
        if (optLay[static_cast<size_t>(i)]->isChecked()) return i;
    return 1;
}

// Gathers the choices by value, so a preview that holds the result is not affected by later
// changes in the boxes. The margin goes along as typed text; cmdToon_Click has it checked before a
// preview opens.
tlm::SpelbladInstelling frmPrintSpelverd::Instelling() const {
    tlm::SpelbladInstelling s;
    s.layout = GekozenLayout();
    s.kofferbridge = chkKofBr->isChecked();
    s.koptekst = txtKoptekst->text();
    s.bestandsnaam = st.SpellenBestandNaam;
    s.extraMarge = txtExtraMarge->text();
    return s;
}

// Runs on ticking and unticking alike: both select the last layout.
void frmPrintSpelverd::chkKofBr_Click() { optLay[5]->setChecked(true); }

void frmPrintSpelverd::cmdToon_Click() {
    // A margin the page cannot hold gives empty sheets: refused, and said.
    if (const QString fout = tlm::SpelbladMargeFout(Instelling()); !fout.isEmpty()) {
        st.meldingen.waarschuwing(fout);
        // Focus and selection together let the next keystroke replace the refused margin.
        txtExtraMarge->setFocus();
        txtExtraMarge->selectAll();
        return;
    }
    // The preview lives on the stack, which works because exec returns only once the window is
    // closed. When voorTonen is set it receives the preview instead, and exec is not called; the
    // preview is gone as soon as this method returns.
    frmPrintSVscherm v(st, *this, keuze, this);
    if (voorTonen) voorTonen(v);
    else v.venster->exec();
}

// Reads layout and settings from the choice window once, at opening. The document is made before
// the window, because the window is constructed with a reference to it.
frmPrintSVscherm::frmPrintSVscherm(zorkan::Staat& st, const frmPrintSpelverd& keus, tlm::Printerkeuze& keuze, QWidget* ouder) {
    PrintLayoutNr = keus.GekozenLayout();
    AantalPrintSpellen = st.Spellen.hoog;
    st.FoutStatus = 0;
    AantalPaginas = tlm::AantalBladen(PrintLayoutNr, AantalPrintSpellen);
    const tlm::SpelbladInstelling instelling = keus.Instelling();
    document = std::make_unique<tlm::SpelbladDocument>(st.Spellen.tabel, AantalPrintSpellen, instelling);
    const int aantal = AantalPrintSpellen;
    // The function given here can build the document again with the same count and settings, which
    // it holds as copies. Only st is held by reference; it names the caller's Staat and not a
    // local, so it stays valid after this constructor, and a rebuild reads the table as it is
    // then.
    venster = std::make_unique<tlm::Spelbladvenster>(
        *document, [&st, aantal, instelling] { return std::make_unique<tlm::SpelbladDocument>(st.Spellen.tabel, aantal, instelling); },
        keuze, false, ouder);
    venster->setWindowTitle(QStringLiteral("Afdrukvoorbeeld spelverdeling"));
    // Follows setWindowTitle because it passes on the title as it stands at this moment.
    venster->zetMeldingen(&st.meldingen, venster->windowTitle());
    venster->zetAantalBladen(AantalPaginas);
}

// Defined here, where the window and document types are complete: a unique_ptr needs the full type
// to delete what it owns.
frmPrintSVscherm::~frmPrintSVscherm() = default;
