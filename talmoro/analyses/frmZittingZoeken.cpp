/*
 * Both dialogs build their widgets by hand, run a first search before the constructor ends and
 * leave the reading to modKomtVoorIn and modLijnStilzit. Those searches are called directly from
 * the slots and get zvBeurt, so that the window keeps painting meanwhile. In the player dialog a
 * running number, m_zoekBeurt, ties a search to the choice that started it, and a result whose
 * number is out of date is dropped. Printing there uses the text already on the screen and does
 * not search again.
 */
#include "frmZittingZoeken.h"

#include "AnalyseKader.h"
#include "Document.h"
#include "Melding.h"
#include "Staat.h"
#include "modZittingZoeken.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Handles pending repaints and timers in the middle of a long search, while clicks and keys stay
// queued. A caller must expect other slots to have run in between.
void zvBeurt() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

const char* const kZvKader = "QGroupBox { font-weight: bold; color: rgb(0, 0, 255); }";

}  // namespace

frmKomtVoorIn::frmKomtVoorIn(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmKomtVoorIn"));
    setWindowTitle(QStringLiteral("Speler komt voor in?"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    setFixedWidth(12000 / 15);
    setMinimumHeight(7600 / 15);
    resize(12000 / 15, 7600 / 15);

    auto* hoofd = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox(QStringLiteral("In welke TLM-zitting komt een speler voor? "), this);
    Frame1->setStyleSheet(QString::fromLatin1(kZvKader));
    auto* f1 = new QGridLayout(Frame1);
    chkLos = new QCheckBox(QStringLiteral("Zoek de speler in Losse zittingen."), Frame1);
    chkComp = new QCheckBox(QStringLiteral("Zoek de speler in Competitie-zittingen."), Frame1);
    chkLos->setObjectName(QStringLiteral("chkLos"));
    chkComp->setObjectName(QStringLiteral("chkComp"));
    auto* Label1 = new QLabel(QStringLiteral("Kies een speler:"), Frame1);
    Label2 = new QLabel(Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    lstSpelers = new QListWidget(Frame1);
    lstSpelers->setObjectName(QStringLiteral("lstSpelers"));
    lstSpelers->setStyleSheet(QStringLiteral("font-weight: bold; color: black;"));
    List1 = new QListWidget(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    QFont mono(QStringLiteral("Courier New"), 9);
    mono.setBold(true);
    List1->setFont(mono);
    List1->setStyleSheet(QStringLiteral("color: black;"));
    for (QWidget* w : std::initializer_list<QWidget*>{chkLos, chkComp, Label1, Label2})
        w->setStyleSheet(QStringLiteral("font-weight: normal; color: black;"));
    f1->addWidget(chkLos, 0, 0, 1, 2);
    f1->addWidget(chkComp, 1, 0, 1, 2);
    f1->addWidget(Label1, 2, 0);
    f1->addWidget(Label2, 2, 1);
    f1->addWidget(lstSpelers, 3, 0);
    f1->addWidget(List1, 3, 1);
    f1->setColumnStretch(1, 2);
    f1->setColumnStretch(0, 1);
    hoofd->addWidget(Frame1, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdEinde = new QPushButton(QStringLiteral("Einde"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdPrint->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192)"));
    cmdEinde->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128)"));
    knoppen->addWidget(cmdPrint);
    knoppen->addSpacing(13);
    knoppen->addWidget(cmdEinde);
    hoofd->addLayout(knoppen);

    chkLos->setChecked(true);
    chkComp->setChecked(true);
    // A changed box makes the listing outdated, so it is emptied and the raised number invalidates
    // a search that is still busy. No new search starts: the list fills again once another player
    // becomes current.
    const auto leeg = [this] {
        ++m_zoekBeurt;
        List1->clear();
        Label2->clear();
    };
    connect(chkLos, &QCheckBox::clicked, this, leeg);
    connect(chkComp, &QCheckBox::clicked, this, leeg);
    connect(cmdPrint, &QPushButton::clicked, this, &frmKomtVoorIn::cmdPrint_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::close);

    lstSpelers->addItems(modKomtVoorIn::SpelerLijst(m_st));
    connect(lstSpelers, &QListWidget::currentRowChanged, this, &frmKomtVoorIn::lstSpelers_Click);
    // With a filled list this already searches through currentRowChanged. On an empty list no
    // signal comes, and the direct call below is what sets the heading.
    lstSpelers->setCurrentRow(0);
    lstSpelers_Click();
}

void frmKomtVoorIn::lstSpelers_Click() {
    const int beurt = ++m_zoekBeurt;
    const QString entry = lstSpelers->currentItem() ? lstSpelers->currentItem()->text() : QString();
    Label2->setText(entry + QStringLiteral(" komt voor in: "));
    List1->clear();
    const long long sleutel = modKomtVoorIn::Sleutel(entry);
    if (sleutel <= 0) return;
    // The searches yield after every folder; a newer choice ends the older listing.
    QPointer<frmKomtVoorIn> zelf(this);
    // stap records the outcome of each yield. It tests zelf first, because the dialog may be
    // destroyed while events are handled and m_zoekBeurt cannot be read then. Say this search is
    // number 4: a second call makes the member 5, 5 differs from 4, and the older search gives up
    // its result.
    bool gestopt = false;
    const auto stap = [&] {
        zvBeurt();
        gestopt = !zelf || m_zoekBeurt != beurt;
    };
    // Override cursors form a stack, so each set needs its own restore, which therefore comes
    // before the early return for an overtaken search.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList r;
    if (chkLos->isChecked()) r << modKomtVoorIn::ZoekInLosseZittingen(m_st, sleutel, stap);
    // gestopt is tested before chkComp, since a destroyed dialog no longer has that box. stap
    // returns nothing to the search, so this test and the one below are what discard an overtaken
    // result.
    if (!gestopt && chkComp->isChecked()) r << modKomtVoorIn::ZoekInCompZittingen(m_st, sleutel, stap);
    QApplication::restoreOverrideCursor();
    if (gestopt) return;
    List1->addItems(r);
}

// Reads the heading and rows back from the widgets, so the paper shows what the screen shows. The
// empty first string leaves a blank line at the top.
QStringList frmKomtVoorIn::Afdruk() const {
    QStringList r{QString(), Label2->text()};
    for (int i = 0; i < List1->count(); ++i) r << List1->item(i)->text();
    return r;
}

void frmKomtVoorIn::cmdPrint_Click() {
    const QStringList regels = Afdruk();
    tlm::StroomDocument doc(tlm::Paginaformaat::A4(), [regels](tlm::Tekenvlak& v) {
        v.zetLettertype({QStringLiteral("Arial"), 10});
        double y = 10;
        for (const QString& r : regels) {
            // The test is on the bottom of the line, which keeps 10 free on a sheet 297 high. With
            // a text height of 4, the 69th line starts at 282, ends at 286 and still fits; the
            // next would end at 290 and moves to a new page.
            if (y + v.tekstHoogte() > 287) {
                v.nieuwePagina();
                y = 10;
            }
            v.tekst(10, y, r);
            y += v.tekstHoogte();
        }
    });
    analyses::PrintAnalyse(m_st, m_keuze, doc, windowTitle());
}

frmToonLijnStilzit::frmToonLijnStilzit(talmoro::Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmToonLijnStilzit"));
    setWindowTitle(QStringLiteral("Toon zittinglijnen met een stilzittafel"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    setFixedSize(6465 / 15, 8940 / 15);

    auto* hoofd = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox(this);
    auto* f1 = new QVBoxLayout(Frame1);
    Label2 = new QLabel(QStringLiteral("Hoe vaak hadden de zitting-LIJNEN een STILZIT?"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    QFont vet = Label2->font();
    vet.setBold(true);
    Label2->setFont(vet);
    f1->addWidget(Label2);
    auto* Frame5 = new QGroupBox(QStringLiteral("Soort zitting"), Frame1);
    Frame5->setStyleSheet(QString::fromLatin1(kZvKader));
    auto* f5 = new QGridLayout(Frame5);
    Option1 = new QRadioButton(QStringLiteral("Losse zittingen"), Frame5);
    Option2 = new QRadioButton(QStringLiteral("Competitiezittingen"), Frame5);
    chkRank = new QCheckBox(QStringLiteral("Alleen de Rank-zittingen"), Frame5);
    chkBWS = new QCheckBox(QStringLiteral("Alleen de BWS-zittingen"), Frame5);
    chkRank->setToolTip(QStringLiteral("Met in de zittingnaam: 'Rank'"));
    chkBWS->setToolTip(QStringLiteral("Met in de zittingnaam 'BWS\""));
    int i = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option2, chkRank, chkBWS}) {
        w->setObjectName(QStringList{"Option1", "Option2", "chkRank", "chkBWS"}[i]);
        w->setStyleSheet(QStringLiteral("font-weight: normal; color: black;"));
        // Row i % 2 and column i / 2 put the kinds of session on the left and the filters on the
        // right: chkRank has i = 2 and lands in row 0, column 1. The names above must keep the
        // order of the widgets.
        f5->addWidget(w, i % 2, i / 2);
        ++i;
    }
    f1->addWidget(Frame5);
    Text1 = new QPlainTextEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(QStringLiteral("Courier New"));
    mono.setPointSizeF(8.25);
    mono.setStyleHint(QFont::Monospace);
    Text1->setFont(mono);
    f1->addWidget(Text1, 1);
    f1->addWidget(new QLabel(QStringLiteral("Dit zijn dus lijnen met een ONEVEN aantal paren. "), Frame1));
    f1->addWidget(new QLabel(QStringLiteral("Het gebruik van een COMBITAFEL staat hier los van."), Frame1));
    hoofd->addWidget(Frame1, 1);
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    cmdTerug->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128)"));
    auto* onder = new QHBoxLayout;
    onder->addStretch(1);
    onder->addWidget(cmdTerug);
    hoofd->addLayout(onder);

    chkBWS->setChecked(true);
    connect(Option1, &QRadioButton::clicked, this, &frmToonLijnStilzit::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmToonLijnStilzit::Option2_Click);
    // Each box clears the other (without that one's own click) and lists again.
    connect(chkBWS, &QCheckBox::clicked, this, [this] {
        const QSignalBlocker b(chkRank);
        chkRank->setChecked(false);
        Option1_Click();
    });
    // A click on a box that was set leaves both off, and the listing then runs with neither
    // filter.
    connect(chkRank, &QCheckBox::clicked, this, [this] {
        const QSignalBlocker b(chkBWS);
        chkBWS->setChecked(false);
        Option1_Click();
    });
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::close);
    Option1->setChecked(true);
    // setChecked gives no clicked signal, so the first listing is asked for directly.
    Option1_Click();
}

// The filter boxes also end up here; with the competition sessions chosen, this guard leaves the
// table on the screen as it is.
void frmToonLijnStilzit::Option1_Click() {
    if (!Option1->isChecked()) return;
    Text1->clear();
    std::vector<modLijnStilzit::Zitting> z;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The sessions gather in z and the table is built only after a successful read. After a failed
    // one the text, cleared above, stays empty and a warning follows.
    const bool ok = modLijnStilzit::LosseStilzits(m_st, chkRank->isChecked(), chkBWS->isChecked(), z, zvBeurt);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        m_st.meldingen().waarschuwing(QStringLiteral("Fout bij het lezen."));
        return;
    }
    Text1->setPlainText(modLijnStilzit::StilzitTabel(z));
}

// Works like Option1_Click, but passes no filter on: the Rank and BWS boxes have no effect on this
// listing.
void frmToonLijnStilzit::Option2_Click() {
    if (!Option2->isChecked()) return;
    Text1->clear();
    std::vector<modLijnStilzit::Zitting> z;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = modLijnStilzit::CompStilzits(m_st, z, zvBeurt);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        m_st.meldingen().waarschuwing(QStringLiteral("Fout bij het lezen."));
        return;
    }
    Text1->setPlainText(modLijnStilzit::StilzitTabel(z));
}
