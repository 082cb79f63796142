/*
 * Builds the main window in code and runs the program's steps from it: the step column picks one
 * of six panels, and ToonFrame() shows one at a time in the same place. A single session goes from
 * cmdKiesZitting_Click() to cmbZittingen_Click(), which loads it, and cmdOK_Click(), which takes
 * it; a competition session comes in through NaCompetitieKeuze(). Widgets and the shared state
 * m_st hold many of the same values, so a handler must keep both equal. Setting a widget from code
 * does not run its clicked or activated handler; the code then calls it explicitly. Other windows
 * open by name through m_opener.
 */
#include "frmMain.h"

#include "Processen.h"

#include "Bestanden.h"
#include "Contractenbestand.h"
#include "diaRekProgkeus.h"
#include "Getallen.h"
#include "Melding.h"
#include "Opstart.h"
#include "Printen.h"
#include "Register.h"
#include "Staat.h"
#include "UitslagVensterHulp.h"
#include "Vensteropener.h"
#include "Vensterdelen.h"
#include "frmContrIngWijz.h"
#include "frmMainUitslag.h"
#include "frmScorebriefjes.h"
#include "frmToonSckrt.h"
#include "frmToonVerzamelst.h"
#include "frmToonVerzamelst_TI.h"
#include "frmZitCorr.h"
#include "frmZitSpecs.h"
#include "diaOnderdrukken.h"
#include "frmDiversen.h"
#include "frmSbelangrijk.h"
#include "diaScripts.h"
#include "diaSvReverse.h"
#include "frmMaakAllePDFs.h"
#include "modCompStandLijst.h"
#include "Downloader.h"
#include "mod1BerekenMPs.h"
#include "modAlgemeen.h"
#include "modAlgemeen_Hulp.h"
#include "modAlgemeen_Spelers.h"
#include "modAlgemeen_Spellen.h"
#include "Mapverwijderen.h"
#include "modHoofdvenster.h"
#include "modZittingOpzet.h"
#include "modPdfUitvoer.h"
#include "BWSzittingVensters.h"
#include "BridgemateVensters.h"
#include "AnalyseVensters.h"
#include "CorrectieVensters.h"
#include "FormulierVensters.h"
#include "MonitorVensters.h"
#include "GidsbriefVensters.h"
#include "FrequentieVensters.h"
#include "diaBackuppen.h"
#include "diaLogImport.h"
#include "diaRankSpecs.h"
#include "diaTLMInstellingen.h"
#include "dlgZittingOpzet.h"
#include "frmCompetitie.h"
#include "CompVensters.h"
#include "frmHelpCtrBws.h"
#include "frmHelp.h"
#include "frmStepHelp.h"
#include "frmUpdate.h"
#include "modUpdating.h"
#include "frmLogboekImp.h"
#include "frmMaakBWS.h"
#include "frmSchemaUitleg.h"
#include "frmSchemaVensters.h"
#include "modRekprog.h"
#include "modStarters.h"
#include "modZitData.h"
#include "modZitDefaults.h"
#include "modHaalSchemadata.h"

#include <QPointer>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPrinter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace talmoro {

using modHoofdvenster::Px;

namespace {

// The session list keeps each entry's folder as its data and the stored name here.
constexpr int kNaamRol = Qt::UserRole + 1;
constexpr int kLeesbaarRol = Qt::UserRole + 2;  // the entry's Zitdata.txt reads
// Green marks what can be used now: the free step buttons, the monitor and, once its program is
// found, the start button for the Blankora.
const QColor kGroen(0xC0, 0xFF, 0xC0);
const QColor kGeel(0xFF, 0xFF, 0xC0);

// Positions and sizes are given in layout units and go through Px() to become pixels. The widget
// is a child of ouder, which deletes it, so callers keep the returned pointer and delete nothing
// themselves.
template <class W>
W* Maak(QWidget* ouder, const char* naam, int x, int y, int b, int h) {
    auto* w = new W(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    w->setGeometry(Px(x), Px(y), Px(b), Px(h));
    return w;
}

// The choice between setTitle() and setText() has to be an if constexpr: a QGroupBox has no
// setText() and a QLabel no setTitle(), so with an ordinary if one of the two branches would not
// compile.
template <class W>
W* Maak(QWidget* ouder, const char* naam, const QString& tekst, int x, int y, int b, int h) {
    W* w = Maak<W>(ouder, naam, x, y, b, h);
    if constexpr (std::is_base_of_v<QGroupBox, W>) w->setTitle(tekst);
    else w->setText(tekst);
    return w;
}

// Captions can hold letters outside ASCII, as in "één uitslag", so they are read as UTF-8. Object
// names go through fromLatin1 instead, as they are plain identifiers.
QString Z(const char* s) { return QString::fromUtf8(s); }

// The session list: shut, it shows the chosen entry shortened in the middle where the box is
// narrower ("Demo dinsdag (map …kopie)"), whole in its tool tip; open, the list is as wide
// as its longest entry. The shown text is kept in the property "zichtbaar".
class ZittingenLijst : public QComboBox {
public:
    explicit ZittingenLijst(QWidget* ouder) : QComboBox(ouder) {
        connect(this, &QComboBox::currentTextChanged, this, [this](const QString& t) { setToolTip(t); });
    }
    // The list becomes as wide as the box or as its widest entry plus four times Px(120),
    // whichever is more. The minimum width is set before the base class opens the list, because
    // the list gets its size at that moment.
    void showPopup() override {
        int breed = width();
        for (int i = 0; i < count(); ++i)
            breed = std::max(breed, view()->fontMetrics().horizontalAdvance(itemText(i)) + 4 * Px(120));
        view()->setMinimumWidth(breed);
        QComboBox::showPopup();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionComboBox o;
        // Only the text in this style option is shortened. currentText() keeps the whole name,
        // which handlers use for titles and messages, so nothing outside the painting sees the
        // shortened form.
        initStyleOption(&o);
        p.drawComplexControl(QStyle::CC_ComboBox, o);
        // The room for the text is the edit field that the style leaves beside the arrow, less 4
        // pixels, and not below 0 for a very narrow box. The frame is drawn before this and the
        // label after it, so that the text lies on top.
        const QRect veld = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
        o.currentText = fontMetrics().elidedText(o.currentText, Qt::ElideMiddle, std::max(veld.width() - 4, 0));
        setProperty("zichtbaar", o.currentText);
        p.drawControl(QStyle::CE_ComboBoxLabel, o);
    }
};

// Layout of the window in twips.
constexpr int kBreedte = 13000, kHoogte = 7640, kMarge = 120, kKolom = 4695;
// The panels start at 4695 + 2 * 120 = 4935 and are 13000 - 4695 - 3 * 120 = 7945 wide. They end
// at 12880, which leaves one margin of 120 to the right edge of the window.
constexpr int kPaneelLinks = kKolom + 2 * kMarge;
constexpr int kPaneelBreedte = kBreedte - kKolom - 3 * kMarge;
// 7640 - 120 - 615 - 100 = 6805. The step column has the same height, and the room below it is for
// the strip of buttons, so a change here moves that strip as well.
constexpr int kPaneelHoogte = kHoogte - kMarge - 615 - 100;

// The three modifiers are compared as a set: Shift and Ctrl must both be down and Alt must not.
// Other modifier bits are masked out first and make no difference.
bool ShiftCtrl(const QMouseEvent* e) {
    return e->button() == Qt::LeftButton &&
           (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
               (Qt::ShiftModifier | Qt::ControlModifier);
}

}  // namespace

// The windows of other parts that this version has; the rest get the opener's message.
class EigenOpener : public Vensteropener {
public:
    EigenOpener(frmMain& f, Staat& st) : Vensteropener(st.meldingen()), m_f(f), m_st(st) {}
    // Each group opener answers true when it took the name, and the first that does ends the
    // search; names not taken by a group are compared one by one below. The names handled here
    // decide for themselves whether they are modal. The argument wijze is only passed on to the
    // base class at the end, so for these windows the caller's choice has no effect.
    bool open(const QString& naam, Wijze wijze) override {
        if (OpenCorrectieVenster(m_st, naam, &m_f)) return true;
        if (OpenFormulierVenster(m_f, m_st, naam)) return true;
        if (OpenMonitorVenster(m_f, m_st, naam)) return true;
        if (OpenCompVenster(m_f, m_st, naam)) return true;
        if (OpenBWSzittingVenster(m_f, m_st, naam)) return true;
        if (OpenBridgemateVenster(m_f, m_st, naam)) return true;
        if (OpenAnalyseVenster(m_f, m_st, naam)) return true;
        if (OpenGidsbriefVenster(m_f, m_st, naam)) return true;
        if (OpenFrequentieVenster(m_f, m_st, naam)) return true;
        if (naam == u"frmContrIngWijz") {
            // The main window is the parent, which is how SluitContractvenster() and
            // cmdContracten_Click() find an open contract window with findChildren(). The
            // callbacks set below keep this plain pointer; that is allowed because they are stored
            // in the same window and disappear with it.
            auto* venster = new frmContrIngWijz(m_st, &m_f);
            // The windows of the terminal link that the contract window uses.
            venster->KiesLogLijnen = [this, venster](const QString& kop, const QString& lijnen) {
                // The lines travel through the state in both directions: they are put in LogLijnen
                // for the dialog, and whatever stands there after it closes is the answer. A
                // dialog that leaves LogLijnen alone thus returns the lines it was given.
                m_st.LogKop = kop;
                m_st.LogLijnen = lijnen;
                diaLogImport keuze(m_st, venster);
                m_f.toonModaal(keuze);
                return m_st.LogLijnen;
            };
            venster->ToonHelpCtrBws = [this, venster] {
                frmHelpCtrBws hulp(m_st, venster);
                m_f.toonModaal(hulp);
            };
            // With a parent a plain widget would be drawn inside the main window; the Window flag
            // makes it a window of its own while the parent still owns it.
            venster->setWindowFlag(Qt::Window);
            venster->setAttribute(Qt::WA_DeleteOnClose);
            venster->show();
            return true;
        }
        if (naam == u"frmZitCorr") {
            frmZitCorr venster(m_st, &m_f);
            m_f.toonModaal(venster);
            return true;
        }
        if (naam == u"frmDiversen") {
            // The third argument is a question and not a value: the dialog gets a function that
            // looks at the session list at the moment it is called. It answers true when no
            // session is chosen there.
            frmDiversen venster(m_st, m_f.opener(), [this] { return m_f.cmbZittingen->currentText().isEmpty(); }, &m_f);
            m_f.toonModaal(venster);
            return true;
        }
        if (naam == u"frmSbelangrijk") {
            frmSbelangrijk venster(&m_f);
            m_f.toonModaal(venster);
            return true;
        }
        if (naam == u"frmUpdate") {
            frmUpdate venster(&m_f);
            m_f.toonModaal(venster);
            return true;
        }
        if (naam == u"frmHelp1" || naam == u"frmHelp2" || naam == u"frmHelp3") {
            // Not modal, so the user reads while working; a second click shows the open one.
            QPointer<frmHelp>& open = m_help[naam.back().digitValue() - 1];
            // The last digit of the name picks the slot, so "frmHelp2" uses m_help[1]. The window
            // deletes itself on closing and the QPointer then becomes null by itself, which makes
            // the next click build a new one instead of touching a deleted window.
            if (!open) {
                open = new frmHelp(naam.back().digitValue(), m_f.printerkeuze(), &m_f);
                open->setAttribute(Qt::WA_DeleteOnClose);
            }
            open->show();
            open->raise();
            open->activateWindow();
            return true;
        }
        if (naam == u"frmStepHelp") {
            frmStepHelp venster(m_f.printerkeuze(), &m_f);
            m_f.toonModaal(venster);
            return true;
        }
        if (naam == u"diaScripts") {
            diaScripts venster(m_st, m_f.printerkeuze(), &m_f);
            // The dialog gets the same function for showing dialogs as the main window uses, so
            // that a replacement of toonModaal also reaches the dialogs it opens itself.
            venster.toonModaal = m_f.toonModaal;
            m_f.toonModaal(venster);
            return true;
        }
        if (naam == u"frmMaakAllePDFs") {
            // Not modal: one window, owned by the main window.
            if (!m_allePdfs) {
                // The batch window works the main window through these functions, in the same way
                // as the user's clicks do. The handlers therefore run with all their side effects,
                // such as changing the panel and blocking steps.
                frmMaakAllePDFs::Hoofdvenster h;
                h.spelverdeling = [this] { m_f.cmdSpelverdeling_Click(); };
                h.akkoord = [this] { m_f.cmdOK_Click(); };
                h.uitslagen = [this] { m_f.cmdUitslagen_Click(); };
                // This button's action is a lambda made in verbind() and has no method to call,
                // hence click(). Unlike a direct call, click() does nothing while the button is
                // disabled, which it is for a single session once step 7 has been opened.
                h.compOverzicht = [this] { m_f.cmdCompOverz->click(); };
                h.terug = [this] { m_f.cmdOKUitsl_Click(); };
                h.sluit = [this](const QString& venster) { m_f.opener().sluit(venster); };
                h.bronnen = [this](QChar soort) -> std::unique_ptr<modPdfUitvoer::PdfBronnen> {
                    // The letter decides what the documents are built from. Z and F share one
                    // source, C needs a contracts file and E a complete correction table. When
                    // that condition is not met, or for another letter, the answer is nullptr, so
                    // the receiver has to reckon with having no source.
                    if (soort == u'Z' || soort == u'F') return std::make_unique<modPdfUitvoer::UitslagBronnen>();
                    if (soort == u'C' && modAlgemeen::BestaatContractenBestand(m_st)) {
                        // The pairs have to be built before the score slips are made from them;
                        // cmdScorebriefjes_Click() keeps the same order for its window.
                        frmMainUitslag::BouwTIparen(m_st);
                        return BatchScorebriefBronnen(m_st);
                    }
                    // The standing the correction window has just built, in its default view.
                    if (soort == u'E' && m_st.CorrectieTabelVolledig)
                        return std::make_unique<modCompStandLijst::CompStandBronnen>(modCompStandLijst::Opties{},
                                                                                    m_st.chkImpScores == 1);
                    return nullptr;
                };
                // The functions are moved into the window, so h is not to be used after this line.
                // m_allePdfs becomes null when the window closes and deletes itself, after which
                // the next call builds a new one.
                m_allePdfs = new frmMaakAllePDFs(m_st, m_f.printerkeuze(), std::move(h), &m_f);
                m_allePdfs->setAttribute(Qt::WA_DeleteOnClose);
            }
            m_allePdfs->show();
            m_allePdfs->raise();
            return true;
        }
        if (naam == u"diaSvReverse") {
            // Declared before the dialog, which holds on to it: locals are destroyed in reverse
            // order, so the downloader is still there while the dialog is being destroyed.
            platform::CurlDownloader curl;
            diaSvReverse venster(m_st, curl, m_f.printerkeuze(), &m_f);
            venster.toonModaal = m_f.toonModaal;
            m_f.toonModaal(venster);
            return true;
        }
        if (naam == u"diaOnderdrukken") {
            diaOnderdrukken venster(m_st, m_f.printerkeuze(), &m_f);
            m_f.toonModaal(venster);
            return true;
        }
        if (naam == u"frmMaakBWS") {
            auto* venster = new frmMaakBWS(m_st, &m_f);
            venster->setAttribute(Qt::WA_DeleteOnClose);
            venster->show();
            return true;
        }
        if (naam == u"frmCompetitie") {
            frmCompetitie venster(m_st, &m_f);
            venster.zetOpener(&m_f.opener());
            m_f.toonModaal(venster);
            // Runs after the dialog has closed, whichever way that happened. The answer is still
            // read from the dialog object, so this has to stay inside the block where that object
            // lives.
            m_f.NaCompetitieKeuze(venster.GekozenMetAkkoord());
            return true;
        }
        if (naam == u"frmLogboekImp") return Modaal<frmLogboekImp>();
        if (naam == u"dlgZittingOpzet") return Modaal<dlgZittingOpzet>();
        if (naam == u"diaBackuppen") return Modaal<diaBackuppen>();
        if (naam == u"frmSchemaTonen") return Modaal<frmSchemaTonen>();
        if (naam == u"diaBekijkSchemas") return Modaal<diaBekijkSchemas>();
        if (naam == u"frmSchemaUitleg") return Modaal<frmSchemaUitleg>();
        if (naam == u"frmSchemasNaarBestand") return Modaal<frmSchemasNaarBestand>();
        if (naam == u"diaTLMInstellingen") {
            diaTLMInstellingen venster(m_st, &m_f.opener(), &m_f);
            m_f.toonModaal(venster);
            return true;
        }
        if (naam == u"frmZitSpecs") {
            frmZitSpecs venster(m_st, &m_f);
            m_f.toonModaal(venster);
            return true;
        }
        return Vensteropener::open(naam, wijze);
    }

    // Both groups are asked for any name, as nothing here knows which of them holds it. A window
    // that is made in open() above itself, such as the batch window, is not closed from here.
    void sluit(const QString& naam) override {
        SluitMonitorVenster(naam);
        SluitCompVenster(naam);
    }

private:
    // A dialog that needs only the state, shown modally on the main window.
    template <class Venster>
    bool Modaal() {
        // Venster must have a constructor that takes the state and a parent widget. The dialog
        // lives on the stack, so everything the caller needs from it has to be in the state by the
        // time this returns.
        Venster venster(m_st, &m_f);
        m_f.toonModaal(venster);
        return true;
    }

    frmMain& m_f;
    Staat& m_st;
    QPointer<frmHelp> m_help[3];
    QPointer<frmMaakAllePDFs> m_allePdfs;
};

// The result windows of the session result action.
class frmMain::Uitslagen : public frmMainUitslag::UitslagVensters {
public:
    // Lets the result code in frmMainUitslag open windows and change the main window without
    // knowing frmMain. Its dialogs go through m_f.toon() and so through toonModaal, and the others
    // go by name through the opener.
    explicit Uitslagen(frmMain& f) : m_f(f) {}
    void toonVerzamelst() override {
        frmToonVerzamelst venster(m_f.m_st, *m_f.m_printerkeuze, *m_f.m_hulp, &m_f);
        m_f.toon(venster);
    }
    void laadVerzamelstVerborgen() override {
        // Its load processing runs without the window being shown.
        frmToonVerzamelst venster(m_f.m_st, *m_f.m_printerkeuze, *m_f.m_hulp, &m_f);
    }
    void toonVerzamelstTI() override {
        frmToonVerzamelst_TI venster(m_f.m_st, *m_f.m_printerkeuze, *m_f.m_hulp, &m_f);
        m_f.toon(venster);
    }
    void toonUitslagNZ() override { m_f.openVenster("frmUitslagNZ", false); }
    void cmdOKUitsl_Click() override { m_f.cmdOKUitsl_Click(); }
    // Switching on adds one wait cursor, but switching off removes every override cursor there is.
    // Repeated calls with true therefore leave no wait cursor behind after a single false; a
    // cursor that another part had set at that time goes too.
    void zetBezig(bool bezig) override {
        if (bezig) QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        m_f.setEnabled(!bezig);
    }
    void toonScorekaart() override {
        frmToonSckrt venster(m_f.m_st, *m_f.m_printerkeuze, &m_f);
        m_f.toon(venster);
    }
    void toonZitCorr() override { m_f.openVenster("frmZitCorr", true); }

private:
    frmMain& m_f;
};

// While a program started from here runs and is waited for: every window of the program
// takes no input (they repaint), and the main window says what it waits for.
class frmMain::Wacht : public platform::Wachtscherm {
public:
    explicit Wacht(frmMain& f) : m_f(f) {}
    // Calls may be nested, and only the outermost one changes the windows. With two calls to
    // begin(), the first einde() brings the depth from 2 to 1 and leaves everything blocked; the
    // second brings it to 0 and gives the windows back.
    void begin(const QString& programma) override {
        ++m_diepte;
        if (m_diepte > 1) return;
        m_uit.clear();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // A window that was already disabled is not put in the list. Otherwise einde() would
            // enable a window that some other part had switched off on purpose, for example the
            // one that zetBezig() disables during a calculation.
            if (!w->isVisible() || !w->isEnabled()) continue;
            if (w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
            m_uit << w;
            w->setEnabled(false);
        }
        // A path such as "map/Seatora.exe" is shown as "Seatora". If nothing is left after taking
        // off the folder and the extension, the text as it was passed is shown, so that the
        // message has a name in it.
        QString naam = QFileInfo(programma).completeBaseName();
        if (naam.isEmpty()) naam = programma;
        m_f.lblWacht->setText(QStringLiteral("Even geduld: Talmoro wacht tot ") + naam +
                              QStringLiteral(" klaar is.\nDaarna gaat u hier verder."));
        // The label has to take the size of its new text first, because the next lines centre it
        // using its own width and height. It is raised afterwards to lie over the column and the
        // panel.
        m_f.lblWacht->adjustSize();
        m_f.lblWacht->move((m_f.midden->width() - m_f.lblWacht->width()) / 2,
                           (m_f.midden->height() - m_f.lblWacht->height()) / 2);
        m_f.lblWacht->show();
        m_f.lblWacht->raise();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    void einde() override {
        // An einde() without a begin() is ignored, which keeps the depth from going below zero. In
        // any other case the depth drops by one, and the rest runs only when it reaches zero.
        if (m_diepte == 0 || --m_diepte > 0) return;
        QApplication::restoreOverrideCursor();
        m_f.lblWacht->hide();
        // A window can be closed and deleted while the other program runs. Its QPointer is then
        // null and is skipped.
        for (const QPointer<QWidget>& w : std::as_const(m_uit))
            if (w) w->setEnabled(true);
        m_uit.clear();
    }

private:
    frmMain& m_f;
    int m_diepte = 0;
    QList<QPointer<QWidget>> m_uit;
};

platform::Wachtscherm& frmMain::wachtscherm() { return *m_wacht; }

// ---------------------------------------------------------------------------------------
// Building the window

frmMain::frmMain(Staat& st, QWidget* ouder) : QMainWindow(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmMain"));
    // The default opener, printer choice and help object are each owned by a unique_ptr and used
    // through a plain pointer beside it. Calls such as openVenster() go through the plain pointer,
    // so pointing it elsewhere replaces the default; the object it then points to is not owned by
    // this window.
    m_eigenOpener = std::make_unique<EigenOpener>(*this, st);
    m_opener = m_eigenOpener.get();
    m_eigenPrinterkeuze = std::make_unique<tlm::SchermPrinterkeuze>(this);
    m_printerkeuze = m_eigenPrinterkeuze.get();
    m_eigenHulp = std::make_unique<RankVensterHulp>(this);
    m_hulp = m_eigenHulp.get();
    m_scorebriefVensters = MaakScorebriefjesVensters(*this);
    m_uitslagen = std::make_unique<Uitslagen>(*this);
    m_wacht = std::make_unique<Wacht>(*this);
    // Dialogs of this window are shown through this function, by default with exec(). The calling
    // code reads results straight after the call, so a replacement must also return only when the
    // dialog is finished with.
    toonModaal = [](QDialog& d) { d.exec(); };
    kiesRekenprogramma = [this] { return tlm::KiesRekenprogramma(this); };
    // The session opened anyway on another computer: said here once.
    m_st.ZittingSlot.BijVerlies([this](const tlm::ZittingHouder& h) {
        m_st.meldingen().waarschuwing(modHoofdvenster::ZittingOvergenomenMelding(modAlgemeen::SessieNaam(m_st), h));
    });

    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    setFont(f);
    midden = new QWidget(this);
    midden->setObjectName(QStringLiteral("midden"));
    setCentralWidget(midden);
    // The order matters: verbind() connects widgets from both the column and the panels, so they
    // must exist by then, and InitSchermIndeling() places buttons that bouwKolom() makes.
    bouwKolom();
    bouwPanelen();
    verbind();
    InitSchermIndeling();
}

// The slot belongs to the state, which is only referred to here and can outlive the window. Its
// callback holds a pointer to this window, so it is taken out before the window disappears.
frmMain::~frmMain() { m_st.ZittingSlot.BijVerlies({}); }

QString frmMain::VersieCode() { return modUpdating::VersieCode(); }

void frmMain::bouwKolom() {
    Keuzeknoppen = Maak<QGroupBox>(midden, "Keuzeknoppen", QString(), kMarge, kMarge, kKolom, kPaneelHoogte);
    const int b1 = kKolom - 2 * kMarge;
    cmdRosterix = Maak<QPushButton>(Keuzeknoppen, "cmdRosterix", Z("1. Speler-Administratie"), kMarge, 150, b1, 520);
    Frame1 = Maak<QGroupBox>(Keuzeknoppen, "Frame1", Z("2. Maak de hoofdkeuze"), kMarge, 810, b1, 580);
    Option1 = Maak<QRadioButton>(Frame1, "Option1", Z("Losse Zitting"), 240, 260, 1900, 260);
    Option2 = Maak<QRadioButton>(Frame1, "Option2", Z("Paren-Competitie"), 2300, 260, 1900, 260);
    cmdKiesZitting =
        Maak<QPushButton>(Keuzeknoppen, "cmdKiesZitting", Z("3. Losse Zitting kiezen en/of indelen"), kMarge, 1460, b1, 520);
    // The frame gets the rest of the column: 6805 - 2060 - 120 = 4625 high. The button of step 7
    // ends in it at 3200 + 520 = 3720, and the recovery button stands from 3900 to 4260.
    Frame11 = Maak<QGroupBox>(Keuzeknoppen, "Frame11", Z("Actieve zitting: (nog geen contracten)"), kMarge, 2060, b1,
                              kPaneelHoogte - 2060 - kMarge);
    txtZitting = Maak<QLineEdit>(Frame11, "txtZitting", kMarge, 260, b1 - 2 * kMarge - 1000, 360);
    txtZitting->setReadOnly(true);
    cmdHaalZitSpecs = Maak<QPushButton>(Frame11, "cmdHaalZitSpecs", Z("ZitSpecs"), b1 - kMarge - 950, 260, 950, 360);
    cmdHaalZitSpecs->setToolTip(Z("Informatie over de Zitting-lijnen"));
    lblActSchema = Maak<QLabel>(Frame11, "lblActSchema", kMarge, 650, b1 - 2 * kMarge, 240);
    lblSchemaSoort = Maak<QLabel>(Frame11, "lblSchemaSoort", kMarge, 890, 1900, 200);
    lblSchemaSoort->setStyleSheet(QStringLiteral("color: grey"));
    lblDatum = Maak<QLabel>(Frame11, "lblDatum", 2100, 890, 1100, 200);
    lblDatum->setStyleSheet(QStringLiteral("color: grey"));
    lblTI = Maak<QLabel>(Frame11, "lblTI", kMarge, 1110, 2400, 220);
    lblTI->setStyleSheet(QStringLiteral("color: red"));
    lblSPVDserie = Maak<QLabel>(Frame11, "lblSPVDserie", 2600, 1110, b1 - 2700, 220);
    const int b4 = kKolom - 4 * kMarge;
    cmdOverzicht = Maak<QPushButton>(Frame11, "cmdOverzicht", Z("4. Overzicht lijnen en paren"), kMarge, 1400, b4, 520);
    cmdGidsbriefjes = Maak<QPushButton>(Frame11, "cmdGidsbriefjes", Z("5. Gidsbriefjes, locaties ed."), kMarge, 2000, b4, 520);
    cmdContracten = Maak<QPushButton>(Frame11, "cmdContracten", Z("6. Contracten-ingave/wijzigen"), kMarge, 2600, b4, 520);
    cmdUitslagen =
        Maak<QPushButton>(Frame11, "cmdUitslagen", Z("7. Uitslagen van zitting en competitie"), kMarge, 3200, b4, 520);

    // The strip under the column.
    const int strook = kMarge + kPaneelHoogte + 60;
    // The strip starts at 120 + 6805 + 60 = 6985 and its buttons end at 7405, within the window's
    // height of 7640.
    cmdMonitor = Maak<QPushButton>(midden, "cmdMonitor", Z("ZittingMonitor"), kMarge, strook, 1600, 420);
    cmdDiversen = Maak<QPushButton>(midden, "cmdDiversen", Z("Diversen"), kMarge + 1680, strook, 1500, 420);
    lblSpelinfo = Maak<QLabel>(midden, "lblSpelinfo", Z("Spelinfo"), kMarge + 3260, strook + 90, 700, 300);
    txtSnelSpel = Maak<QLineEdit>(midden, "txtSnelSpel", kMarge + kKolom - 700, strook, 700, 420);
    // Four characters are enough for a line letter, a board number of two digits and the closing
    // letter, as in "a12s".
    txtSnelSpel->setMaxLength(4);
    // Enter and the characters that may be typed are handled in eventFilter(), before the box
    // itself gets the key.
    txtSnelSpel->installEventFilter(this);
    const QString snelTip = Z("Scorekaart of Spelverdeling direct tonen? Type 'a4' of 'a4s' en druk ENTER");
    txtSnelSpel->setToolTip(snelTip);
    lblSpelinfo->setToolTip(snelTip);
    // The strip to the right of the column.
    QFont klein = font();
    klein.setPointSize(7);
    cmdTLMinstellingen = Maak<QPushButton>(midden, "cmdTLMinstellingen", Z("Instellingen"), kPaneelLinks, strook, 1250, 420);
    lblLaBU = Maak<QLabel>(midden, "lblLaBU", kPaneelLinks + 1330, strook + 100, 1300, 300);
    lblLaBU->setFont(klein);
    // A label has no clicked signal. The filter watches it for a click with Shift and Ctrl, which
    // shows or hides the recovery button.
    lblLaBU->installEventFilter(this);
    cmdBackup = Maak<QPushButton>(midden, "cmdBackup", Z("Backup ..."), kPaneelLinks + 2650, strook, 1100, 420);
    cmdUpdate = Maak<QPushButton>(midden, "cmdUpdate", Z("Update-historie"), kPaneelLinks + 3830, strook, 1400, 420);
    cmdInternetsite = Maak<QPushButton>(midden, "cmdInternetsite", Z("Internetsite"), kPaneelLinks + 5310, strook, 1100, 420);
    lblVersie = Maak<QLabel>(midden, "lblVersie", kBreedte - 1600, kMarge + kPaneelHoogte + 5, 1500, 200);
    lblVersie->setAlignment(Qt::AlignRight);
    lblVersie->setFont(klein);
    // The recovery button, when shown, stands in the free foot of the session frame, under
    // step 7: it covers no button of any panel.
    cmdSvReverse = Maak<QPushButton>(Frame11, "cmdSvReverse", Z("SvReverse"), kMarge, 3900, 1000, 360);
    cmdSvReverse->hide();
    // The position 0, 0 is provisional: resizeEvent() puts this button in the bottom right corner
    // and the "?" button to the left of it.
    cmdEinde = Maak<QPushButton>(midden, "cmdEinde", Z("Einde"), 0, 0, 1000, 420);
    // What the window waits for while a program it started runs (shown only then); it
    // stays readable in the disabled window.
    lblWacht = Maak<QLabel>(midden, "lblWacht", 0, 0, 100, 100);
    lblWacht->setAlignment(Qt::AlignCenter);
    lblWacht->setStyleSheet(QStringLiteral("QLabel { background: #FFFFC0; color: black; border: 2px solid #806000; "
                                           "padding: 12px; font: bold 11pt; }"));
    lblWacht->hide();
    cmdSchermOverzicht = Maak<QPushButton>(midden, "cmdSchermOverzicht", Z("?"), 0, 0, 400, 420);
    cmdSchermOverzicht->setToolTip(Z("Snelle informatie over 'alle' schermen van Talmoro."));
    cmdSchermOverzicht->hide();
}

void frmMain::bouwPanelen() {
    static const char* titels[6] = {"Zitting kiezen of aanmaken", "Gidsbriefjes en dergelijke",
                                    "Contracten ingeven/wijzigen/importeren", "Uitslagen en overzichten", "",
                                    "Overzicht lijnen en paren"};
    // The panels lie on exactly the same rectangle and start hidden; ToonFrame() decides which one
    // is seen. The index is used as a fixed number throughout: 0 choosing, 1 guide slips, 2
    // contracts, 3 results, 4 the start panel, which has no title, and 5 the overview of lines.
    for (int i = 0; i < 6; ++i) {
        Fr[i] = Maak<QGroupBox>(midden, "", Z(titels[i]), kPaneelLinks, kMarge, kPaneelBreedte, kPaneelHoogte);
        Fr[i]->setObjectName(QStringLiteral("Fr%1").arg(i));
        Fr[i]->hide();
    }
    bouwPaneel0();
    bouwPaneel1();
    bouwPaneel2();
    bouwPaneel3();
    bouwPaneel4();
    bouwPaneel5();
}

void frmMain::bouwPaneel0() {
    QGroupBox* p = Fr[0];
    // The frame is centred: (7945 - 5900) / 2 gives 1022, the half being dropped by the integer
    // division.
    const int b = 5900, x = (kPaneelBreedte - b) / 2;
    fraKiesZitting = Maak<QGroupBox>(p, "fraKiesZitting", Z("Kies de zitting"), x, 500, b, 2900);
    cmbZittingen = Maak<ZittingenLijst>(fraKiesZitting, "cmbZittingen", 240, 300, 3400, 360);
    txtZitdatum = Maak<QLineEdit>(fraKiesZitting, "txtZitdatum", 3800, 300, 1500, 360);
    lblSPPR = Maak<QLabel>(fraKiesZitting, "lblSPPR", Z("Aantal spellen per ronde:"), 240, 820, 2200, 300);
    cmbSPPR = Maak<QComboBox>(fraKiesZitting, "cmbSPPR", 2500, 780, 800, 360);
    // Being editable is also a condition for verbind(): lineEdit() of a box that is not editable
    // is null, and two signals of that line edit are connected there.
    cmbSPPR->setEditable(true);
    // A typed value is never added to the list: Enter takes it (or refuses it) as a choice.
    cmbSPPR->setInsertPolicy(QComboBox::NoInsert);
    // The list offers 2 to 8, but another number may be typed. Whether it is accepted is decided
    // by ZetBordenPerRonde() in cmbSPPR_Click(), and an accepted number outside the list is shown
    // as typed text.
    for (int i = 2; i <= 8; ++i) cmbSPPR->addItem(QString::number(i));
    lblSPPRlater = Maak<QLabel>(fraKiesZitting, "lblSPPRlater", Z("(kan later nog worden gewijzigd)"), 3400, 820, 2450, 300);
    chkZitTI = Maak<QCheckBox>(fraKiesZitting, "chkZitTI", Z("Deze zitting is Topintegraal (één uitslag over alle lijnen)"),
                               240, 1300, 5200, 300);
    chkButlerZit = Maak<QCheckBox>(fraKiesZitting, "chkButlerZit", Z("Butlertelling ipv %"), 240, 1700, 3000, 300);
    chkButlerZit->setToolTip(Z("Geldt voor alle lijnen van de zitting"));
    lblSchemaWaarsch = Maak<QLabel>(fraKiesZitting, "lblSchemaWaarsch", 240, 2100, 5100, 300);
    lblSchemaWaarsch->setStyleSheet(QStringLiteral("color: red"));
    lblBWSnaam = Maak<QLabel>(fraKiesZitting, "lblBWSnaam", Z("."), 240, 2480, 5100, 300);

    const int kb = 3200, kx = (kPaneelBreedte - kb) / 2;
    cmdIndelen = Maak<QPushButton>(p, "cmdIndelen", Z("Deze zitting indelen"), kx, 3550, kb, 450);
    cmdSpelverdeling = Maak<QPushButton>(p, "cmdSpelverdeling", Z("Alle akties rond Spelverdelingen"), kx, 4060, kb, 450);
    cmdTeamControle = Maak<QPushButton>(p, "cmdTeamControle", Z("TeamsControle"), kx, 4570, kb, 450);
    cmdTeamControle->setToolTip(Z("Voor het snel controleren van de indeling met Teams. "));
    cmdImporteerBWS = Maak<QPushButton>(p, "cmdImporteerBWS", Z("Importeer een BWSzitting"), kPaneelBreedte - 2150, 3550, 2000, 450);
    cmdZitNieuw = Maak<QPushButton>(p, "cmdZitNieuw", Z("Maak een nieuwe zitting"), kPaneelBreedte - 2150, 4060, 2000, 450);
    const int onder = kPaneelHoogte - 150 - 450;
    chkZittingVerw = Maak<QCheckBox>(p, "chkZittingVerw", Z("Deze Zitting verwijderen?"), 240, onder - 380, 2600, 300);
    chkZittingVerw->setToolTip(Z("Aanvinken voordat u de volledige zitting kunt verwijderen."));
    cmdZitVerwijderen = Maak<QPushButton>(p, "cmdZitVerwijderen", Z("Volledige Zitting verwijderen"), 240, onder, 2400, 450);
    // Removing takes two actions: the button comes on only through the tick box above it, and each
    // new choice of a session clears that tick again.
    cmdZitVerwijderen->setEnabled(false);
    cmdAfmeldingen = Maak<QPushButton>(p, "cmdAfmeldingen", Z("Afmeldingen bekijken"), (kPaneelBreedte - 2300) / 2, onder, 2300, 450);
    cmdOK = Maak<QPushButton>(p, "cmdOK", Z("Akkoord"), kPaneelBreedte - 150 - 1200, onder, 1200, 450);
}

void frmMain::bouwPaneel1() {
    QGroupBox* p = Fr[1];
    const int b = 5000, x = (kPaneelBreedte - b) / 2;
    cmdSpeellocsOpgeven = Maak<QPushButton>(p, "cmdSpeellocsOpgeven", Z("Speellocaties opgeven (eventueel)"), x, 1500, b, 500);
    cmdGidsbr = Maak<QPushButton>(p, "cmdGidsbr", Z("Print gidsbriefjes en persoonlijke scoreformulieren ..."), x, 3000, b, 500);
    cmdPrContrFormulieren = Maak<QPushButton>(p, "cmdPrContrFormulieren", Z("Print Contractformulieren ..."), x, 3740, b, 500);
    cmdOKGb = Maak<QPushButton>(p, "cmdOKGb", Z("Terug"), kPaneelBreedte - 150 - 1200, kPaneelHoogte - 600, 1200, 450);
}

void frmMain::bouwPaneel2() {
    QGroupBox* p = Fr[2];
    // The list must hold at least four positions, because the frames below take the elements 0 to
    // 3 without a check.
    const QList<int> links = modHoofdvenster::BronFrameLinks(kPaneelBreedte);
    // Makes a frame with its main button. The frame is the return value, while the button comes
    // back through the reference knop, so that both members are filled in one statement. The four
    // frames are of equal size and differ only in position, names and texts.
    const auto bron = [&](const char* naam, const char* titel, int i, QPushButton*& knop, const char* knopNaam,
                          const char* knopTekst) {
        auto* f = Maak<QGroupBox>(p, naam, Z(titel), links[i], 500, 1800, 2655);
        knop = Maak<QPushButton>(f, knopNaam, Z(knopTekst), 150, 1000, 1500, 600);
        return f;
    };
    fraBridgemates = bron("fraBridgemates", "Via Bridgemates", 0, cmdStartBM, "cmdStartBM", "Start Bridgemates");
    fraBlankora = bron("fraBlankora", "via Blankora", 1, cmdStartBlankora, "cmdStartBlankora", "Start Blankora");
    fraInternet = bron("fraInternet", "via Internet", 2, cmdStartQV, "cmdStartQV", "Start Scorevia-....");
    cmdSelectQVprog = Maak<QPushButton>(fraInternet, "cmdSelectQVprog", Z("Selecteer programma 'Scorevia....exe'"), 50,
                                        300, 1700, 600);
    cmdSelectQVprog->setToolTip(Z("Wijs eenmalig het programma 'Scorevia-....exe' aan op deze pc."));
    // This button and the tick box chkQVKnopAan further down start hidden. The box comes into view
    // by clicking with Shift and Ctrl on a free spot of the window, see mousePressEvent().
    cmdSelectQVprog->hide();
    lblQV = Maak<QLabel>(fraInternet, "lblQV", Z("Niet aanwezig"), 150, 1700, 1500, 450);
    cmdBMuitleg = Maak<QPushButton>(fraBridgemates, "cmdBMuitleg", Z("?"), 1300, 2150, 400, 400);
    cmdFSuitleg = Maak<QPushButton>(fraBlankora, "cmdFSuitleg", Z("?"), 1300, 2150, 400, 400);
    cmdQVuitleg = Maak<QPushButton>(fraInternet, "cmdQVuitleg", Z("?"), 1300, 2150, 400, 400);
    lblQV->setAlignment(Qt::AlignCenter);
    cmdStartBlankora->setToolTip(Z("Werkt pas als de software voor de Blankora is geinstalleerd."));
    fraLogboek = bron("fraLogboek", "via Logboek", 3, cmdLogboek, "cmdLogboek", "Contracten ophalen uit logboek");
    // Its caption takes three lines: the button is higher than its neighbours, on their middle.
    cmdLogboek->setGeometry(Px(150), Px(925), Px(1500), Px(750));
    tlm::PasOpschriftAan(cmdLogboek);
    cmdLBuitleg = Maak<QPushButton>(fraLogboek, "cmdLBuitleg", Z("?"), 1300, 2150, 400, 400);
    chkQVKnopAan = Maak<QCheckBox>(fraInternet, "chkQVKnopAan", Z("Internetknop aan"), 50, 1000 + 650, 1700, 300);
    chkQVKnopAan->hide();
    const int b = 4200;
    cmdCtrIngeven = Maak<QPushButton>(p, "cmdCtrIngeven", Z("Contracten ingeven, wijzigen of importeren"),
                                      (kPaneelBreedte - b) / 2, 4000, b, 600);
    const int onder = kPaneelHoogte - 150 - 450;
    chkCtrBestVerw = Maak<QCheckBox>(p, "chkCtrBestVerw", Z("Verwijderen?"), 240, onder - 380, 2600, 300);
    chkCtrBestVerw->setToolTip(Z("Aanvinken voordat u het contractenbestand kunt verwijderen."));
    cmdCtrBestVerw = Maak<QPushButton>(p, "cmdCtrBestVerw", Z("Contractenbestand verwijderen"), 240, onder, 2600, 450);
    cmdCtrBestVerw->setEnabled(false);
    Label13 = Maak<QLabel>(p, "Label13", 3000, onder + 80, 3000, 300);
    cmdOKCtr = Maak<QPushButton>(p, "cmdOKCtr", Z("Terug"), kPaneelBreedte - 150 - 1200, onder, 1200, 450);
}

void frmMain::bouwPaneel3() {
    QGroupBox* p = Fr[3];
    // Two equal columns: half is 3972 and a frame 3972 - 240 = 3732 wide, with 120 free on both
    // sides. The buttons inside are 3732 - 240 = 3492 wide, and the right-hand frames start at
    // 3972 + 120 = 4092.
    const int half = kPaneelBreedte / 2;
    const int zb = half - 240;
    fraZitUitslag = Maak<QGroupBox>(p, "fraZitUitslag", Z("Zittinguitslag"), (half - zb) / 2, 300, zb, kPaneelHoogte - 400);
    fraZitUitslag->installEventFilter(this);
    QGroupBox* z = fraZitUitslag;
    const int kb = zb - 240;
    lblLijn = Maak<QLabel>(z, "lblLijn", Z("Lijn:"), 120, 300, 450, 300);
    cmbUitvLijn = Maak<QComboBox>(z, "cmbUitvLijn", 600, 260, 800, 360);
    cmbUitvLijn->hide();  // the user sees cmbDummy, which lies exactly over it
    cmbDummy = Maak<QComboBox>(z, "cmbDummy", 600, 260, 800, 360);
    txtLijnInfo = Maak<QLineEdit>(z, "txtLijnInfo", 1500, 260, kb - 1400, 360);
    txtLijnInfo->setReadOnly(true);
    txtLijnInfo->hide();
    chkUitslag_TI = Maak<QCheckBox>(z, "chkUitslag_TI", Z("Topintegraal uitslag"), 120, 700, kb, 280);
    // The Butler imps and their team-imps variant each have a row; the pdf buttons stand
    // beside the direction result, under the options.
    chkImpScores = Maak<QCheckBox>(z, "chkImpScores", Z("Uitslagen in Butler-imps"), 120, 990, 2250, 280);
    chkImpScores->setToolTip(Z("Butler-imps tov berekende datumscores"));
    chkVTimps = Maak<QCheckBox>(z, "chkVTimps", Z("in Viertallen-imps"), 420, 1270, 1900, 280);
    chkVTimps->setToolTip(Z("Alleen mogelijk bij schema: 08IHOW07"));
    chkVTimps->setEnabled(false);
    chkNZOWuitslag = Maak<QCheckBox>(z, "chkNZOWuitslag", Z("Aparte NZ-OW uitslag"), 120, 1550, 2150, 280);
    // The two pdf buttons run from 2352 to 2952 and from 2992 to 3612. Their right edge is that of
    // the wide buttons below, 120 + 3492 = 3612.
    int y = 1520;
    cmdMaakPDF_Z = Maak<QPushButton>(z, "cmdMaakPDF_Z", Z("pdf"), kb - 1140, y, 600, 340);
    cmdMaakPDF_Z->setToolTip(Z("Maakt achtereenvolgend van elke lijn een PDF-bestand."));
    cmdMaakPDF_ZR = Maak<QPushButton>(z, "cmdMaakPDF_ZR", Z("pdfR"), kb - 500, y, 620, 340);
    // From here on y goes down 510 for each row, a button of 450 and 60 between. The seven rows
    // start at 1920, 2430, 2940, 3450, 3960, 4470 and 4980, so an extra row takes its height from
    // the frame for the top-integral lines.
    y = 1920;
    cmdZittingUitslag = Maak<QPushButton>(z, "cmdZittingUitslag", Z("Zittinguitslag"), 120, y, kb, 450);
    cmdMaakPDF_ZR->setToolTip(Z("Maakt achtereenvolgend van elke lijn een PDF-bestand incl Rankingpunten."));
    y += 510;
    cmdZitCorr = Maak<QPushButton>(z, "cmdZitCorr", Z("Correctie op de (losse) zittinguitslag"), 120, y, kb, 450);
    y += 510;
    cmdSpelSplitsen = Maak<QPushButton>(z, "cmdSpelSplitsen", Z("Spel splitsen"), 120, y, kb, 450);
    y += 510;
    cmdScorebriefjes = Maak<QPushButton>(z, "cmdScorebriefjes", Z("Toon/print Scorebriefjes"), 120, y, kb, 450);
    y += 510;
    cmdFQSstaten = Maak<QPushButton>(z, "cmdFQSstaten", Z("Toon/print Freq.staten"), 120, y, kb - 700, 450);
    cmdMaakPdf_F = Maak<QPushButton>(z, "cmdMaakPdf_F", Z("pdf"), kb - 500, y, 620, 450);
    y += 510;
    cmdZitSlems = Maak<QPushButton>(z, "cmdZitSlems", Z("Toon/print zitting-slems"), 120, y, kb, 450);
    y += 510;
    cmdToonScorekrt = Maak<QPushButton>(z, "cmdToonScorekrt", Z("Toon/print Scorekaarten"), 120, y, kb, 450);
    // The top-integral lines are chosen under the buttons, where the frame has room: the
    // frame's caption, its options and its buttons stay in sight.
    y += 450 + 60;
    // At this point y is 4980 + 510 = 5490 and the outer frame is 6405 high, so this frame gets
    // 6405 - 5490 - 60 = 855. The list in it starts at 230 and is 565 high, which leaves 60 below
    // it.
    frameTI = Maak<QGroupBox>(z, "frameTI", Z("Kies TopInt-lijnen"), 60, y, zb - 120, kPaneelHoogte - 400 - y - 60);
    List2 = Maak<QListWidget>(frameTI, "List2", 90, 230, zb - 300, kPaneelHoogte - 400 - y - 60 - 290);
    List2->setFlow(QListView::LeftToRight);  // the lines side by side, as many rows as needed
    List2->setWrapping(true);
    List2->setResizeMode(QListView::Adjust);
    frameTI->hide();

    const int rx = half + (half - zb) / 2;
    fraCompStand = Maak<QGroupBox>(p, "fraCompStand", Z("Competitiestand"), rx, 300, zb, 2000);
    cmdCompOverz = Maak<QPushButton>(fraCompStand, "cmdCompOverz", Z("Competitie-overzicht en correcties"), 120, 300, kb, 450);
    cmdPrimavo = Maak<QPushButton>(fraCompStand, "cmdPrimavo", Z("Clubkampioenschap (Primavo)"), 120, 820, kb, 450);
    cmdCompZitPercNaarBest = Maak<QPushButton>(fraCompStand, "cmdCompZitPercNaarBest", Z("ZitUitsl naar bestand"), 120, 1340, kb, 450);
    cmdCompZitPercNaarBest->hide();
    // The "Terug" button starts at 6805 - 600 = 6205 and the note at 5755. The frame "Overige"
    // thus becomes 5755 - 60 - 2400 = 3295 high.
    const int okTop = kPaneelHoogte - 150 - 450;
    // The competition's note needs three lines over "Terug": the frame ends above them.
    const int meldTop = okTop - 450;
    fraOverige = Maak<QGroupBox>(p, "fraOverige", Z("Overige"), rx, 2400, zb, meldTop - 60 - 2400);
    // Each following button raises oy inside its own argument list, so the buttons start at 300,
    // 760, 1220, 1680 and 2140. The last one ends at 2560, well within the frame.
    int oy = 300;
    cmdMaakAllePDFs = Maak<QPushButton>(fraOverige, "cmdMaakAllePDFs", Z("Snelprint-uitslagen en maken van PDF's"), 120, oy, kb, 420);
    cmdMaakAllePDFs->setToolTip(Z("Maak automatisch PDF-uitslagen-bestanden voor de uitslagen-site. "));
    // Stays off until a session is being chosen: cmdKiesZitting_Click() switches it on, and
    // chkUitslag_TI_Click() switches it off while the top-integral result is shown.
    cmdMaakAllePDFs->setEnabled(false);
    cmdOnwaarsContr = Maak<QPushButton>(fraOverige, "cmdOnwaarsContr", Z("Onwaarsch. contracten"), 120, oy += 460, kb, 420);
    cmdPublish = Maak<QPushButton>(fraOverige, "cmdPublish", Z("Publiceren"), 120, oy += 460, kb, 420);
    cmdPercRaden = Maak<QPushButton>(fraOverige, "cmdPercRaden", Z("Ludiek: Percentage raden"), 120, oy += 460, kb, 420);
    cmdZitTeams = Maak<QPushButton>(fraOverige, "cmdZitTeams", Z("Ludiek: Zitting-Teams"), 120, oy += 460, kb, 420);
    // The competition's note stands under "Overige", beside "Terug", wrapped.
    lblMeld1 = Maak<QLabel>(p, "lblMeld1", rx, meldTop, kPaneelBreedte - 120 - 1200 - 60 - rx, 900);
    lblMeld1->setWordWrap(true);
    lblMeld1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    cmdOKUitsl = Maak<QPushButton>(p, "cmdOKUitsl", Z("Terug"), kPaneelBreedte - 120 - 1200, okTop, 1200, 450);
}

void frmMain::bouwPaneel4() {
    QGroupBox* p = Fr[4];
    const int rb = kPaneelBreedte - 40;
    HulpRij1 = Maak<QWidget>(p, "HulpRij1", 20, 20, rb, 280);
    auto* l1 = Maak<QLabel>(HulpRij1, "lblWerkwijzen", Z("Werkwijzen:"), 0, 20, 1100, 260);
    // The three buttons share what is left beside the label: (7905 - 1100) / 3 - 12 is about 2256
    // for each. With 12 between them they end at 1100 + 3 * 2256 + 24 = 7892, just inside the row
    // of 7905.
    const int w = tlm::RondGeheel((rb - 1100) / 3.0 - 12);
    cmdHelp1 = Maak<QPushButton>(HulpRij1, "cmdHelp1", Z("1. TLM-standaard"), 1100, 0, w, 280);
    cmdHelp2 = Maak<QPushButton>(HulpRij1, "cmdHelp2", Z("2. TLM en Ranking"), 1100 + (w + 12), 0, w, 280);
    cmdHelp3 = Maak<QPushButton>(HulpRij1, "cmdHelp3", Z("3. TLM en NBB-4"), 1100 + 2 * (w + 12), 0, w, 280);
    (void)l1;
    HulpRij2 = Maak<QWidget>(p, "HulpRij2", 20, 300, rb, 280);
    Maak<QLabel>(HulpRij2, "lblThuisDrive", Z("Werkwijze voor 'Thuis-drive' via internet-contracten:"), 0, 20, 4300, 260);
    cmdMethode1 = Maak<QPushButton>(HulpRij2, "cmdMethode1", Z("Methode 1"), 4400, 0, 1500, 280);
    cmdMethode2 = Maak<QPushButton>(HulpRij2, "cmdMethode2", Z("Methode 2"), 5950, 0, 1500, 280);
    // This size holds only until the panel is shown: ToonFrame(4) places the text and the print
    // button again, depending on whether the two help rows are visible.
    Text1 = Maak<QPlainTextEdit>(p, "Text1", 20, 620, rb, kPaneelHoogte - 640);
    Text1->setReadOnly(true);
    cmdPrintOverzicht = Maak<QPushButton>(p, "cmdPrintOverzicht", Z("Print dit overzicht "), rb - 1800, 620, 1800, 360);
}

void frmMain::bouwPaneel5() {
    QGroupBox* p = Fr[5];
    txtPaInfo = Maak<QPlainTextEdit>(p, "txtPaInfo", 300, 300, 4000, 2600);
    txtPaInfo->setReadOnly(true);
    fraKies = Maak<QGroupBox>(p, "fraKies", Z("Kies"), 300, 3000, 4000, 650);
    optZitParen = Maak<QRadioButton>(fraKies, "optZitParen", Z("Zittingparen"), 200, 280, 1700, 280);
    optCompParen = Maak<QRadioButton>(fraKies, "optCompParen", Z("Competitieparen"), 2000, 280, 1900, 280);
    fraTonenPrinten = Maak<QGroupBox>(p, "fraTonenPrinten", Z("Tonen/Printen"), 300, 3800, 4000, 1300);
    cmdPrintDeeln = Maak<QPushButton>(fraTonenPrinten, "cmdPrintDeeln", Z("Deelnemerslijsten ..."), 150, 280, 3700, 420);
    cmdAlphaLijst = Maak<QPushButton>(fraTonenPrinten, "cmdAlphaLijst", Z("Alpfabetische deelnemerslijst ..."), 150, 760, 3700, 420);
    const int sx = kPaneelBreedte - 2900;
    fraPercRaden = Maak<QGroupBox>(p, "fraPercRaden", Z("Tbv Percentage raden"), kPaneelBreedte - 2650, 300, 2500, 1400);
    cmdPercIng = Maak<QPushButton>(fraPercRaden, "cmdPercIng", Z("Percentages  ingeven"), 150, 500, 2200, 450);
    cmdToonSchema = Maak<QPushButton>(p, "cmdToonSchema", Z("Toon Zitting-schemas"), sx, 2000, 2500, 450);
    cmdSchemaUitleg = Maak<QPushButton>(p, "cmdSchemaUitleg", Z("Schema-uitleg"), sx, 2520, 2500, 450);
    cmdSchemasNaarBestand = Maak<QPushButton>(p, "cmdSchemasNaarBestand", Z("Schemadata naar bestand"), sx, 3040, 2500, 450);
    cmdSchemasNaarBestand->hide();
    lblDocMap = Maak<QLabel>(p, "lblDocMap", 300, kPaneelHoogte - 500, 5000, 300);
    lblDocMap->setStyleSheet(QStringLiteral("color: grey"));
    cmdOKOverz = Maak<QPushButton>(p, "cmdOKOverz", Z("Terug"), kPaneelBreedte - 150 - 1200, kPaneelHoogte - 600, 1200, 450);
}

void frmMain::InitSchermIndeling() {
    setFixedSize(Px(kBreedte), Px(kHoogte));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The window is centred across the screen and put at its top edge. Without a screen it stays
    // where the system puts it.
    if (const QScreen* s = screen()) move((s->geometry().width() - width()) / 2, 0);
    // Places the two corner buttons straight away, without waiting for a real resize event. There
    // is no event to pass on, hence the null pointer that resizeEvent() allows for.
    resizeEvent(nullptr);
}

void frmMain::resizeEvent(QResizeEvent* e) {
    if (e) QMainWindow::resizeEvent(e);
    // A resize event can arrive while the window is still being built. The column, and with it
    // these buttons, may not be there yet.
    if (!cmdEinde) return;
    const int bw = midden->width(), bh = midden->height();
    cmdEinde->move(bw - cmdEinde->width() - Px(100), bh - cmdEinde->height() - Px(80));
    cmdSchermOverzicht->move(cmdEinde->x() - Px(100) - cmdSchermOverzicht->width(), cmdEinde->y());
}

void frmMain::verbind() {
    // Two short forms for the many plain connections: klik binds a button to a method, open binds
    // it to a window name. The open lambda keeps only the pointer to the name, so the name must be
    // a string literal or something else that lives as long as the window.
    const auto klik = [this](QPushButton* k, void (frmMain::*h)()) { connect(k, &QPushButton::clicked, this, h); };
    const auto open = [this](QPushButton* k, const char* naam, bool modaal) {
        connect(k, &QPushButton::clicked, this, [this, naam, modaal] { openVenster(naam, modaal); });
    };
    connect(cmdEinde, &QPushButton::clicked, this, &QWidget::close);
    // The clicked signal comes from the user and not from setChecked(). Code that sets a radio
    // button or tick box therefore calls the handler itself when its effect is wanted, as Laden()
    // does here and zetVink() does for tick boxes.
    connect(Option1, &QRadioButton::clicked, this, &frmMain::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmMain::Option2_Click);
    klik(cmdRosterix, &frmMain::cmdRosterix_Click);
    klik(cmdKiesZitting, &frmMain::cmdKiesZitting_Click);
    klik(cmdOverzicht, &frmMain::cmdOverzicht_Click);
    klik(cmdGidsbriefjes, &frmMain::cmdGidsbriefjes_Click);
    klik(cmdContracten, &frmMain::cmdContracten_Click);
    klik(cmdUitslagen, &frmMain::cmdUitslagen_Click);
    klik(cmdOKCtr, &frmMain::cmdOKCtr_Click);
    klik(cmdOKGb, &frmMain::cmdOKGb_Click);
    klik(cmdOKOverz, &frmMain::cmdOKOverz_Click);
    klik(cmdOKUitsl, &frmMain::cmdOKUitsl_Click);
    klik(cmdOK, &frmMain::cmdOK_Click);
    klik(cmdZitNieuw, &frmMain::cmdZitNieuw_Click);
    klik(cmdZitVerwijderen, &frmMain::cmdZitVerwijderen_Click);
    connect(chkZittingVerw, &QCheckBox::clicked, this, &frmMain::chkZittingVerw_Click);
    // In the same way activated is sent for a choice by the user and not for setCurrentIndex().
    // The code can move the list freely and call cmbZittingen_Click() exactly when a session must
    // be loaded.
    connect(cmbZittingen, &QComboBox::activated, this, &frmMain::cmbZittingen_Click);
    connect(chkZitTI, &QCheckBox::clicked, this, &frmMain::chkZitTI_Click);
    connect(chkButlerZit, &QCheckBox::clicked, this, &frmMain::chkButlerZit_Click);
    connect(cmbSPPR, &QComboBox::activated, this, &frmMain::cmbSPPR_Click);
    connect(cmbSPPR->lineEdit(), &QLineEdit::returnPressed, this, &frmMain::cmbSPPR_Click);
    // Typed and left without Enter: nothing changes, and the box shows what the file holds.
    connect(cmbSPPR->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (cmbSPPR->currentText() == m_st.cmbSppr) return;
        const QSignalBlocker blok(cmbSPPR);
        cmbSPPR->setEditText(m_st.cmbSppr);
    });
    connect(txtZitdatum, &QLineEdit::editingFinished, this, &frmMain::txtZitdatum_LostFocus);
    // Unlike clicked and activated, textChanged is also sent when code sets the text. The places
    // that fill this box block its signals and then call the handler once themselves.
    connect(txtZitting, &QLineEdit::textChanged, this, &frmMain::txtZitting_Change);
    // Results panel.
    // A look at the other kind of result: the session result file follows the box at once.
    connect(chkUitslag_TI, &QCheckBox::clicked, this, [this] {
        // The handler updates the panel and the state, and the second call brings the result file
        // in line. The two are apart on purpose of order: the file is written from the state that
        // the handler has just set. Handlers that tick the box through zetVink() make the second
        // call themselves at their end.
        chkUitslag_TI_Click();
        static_cast<void>(frmMainUitslag::ZetUitslagSoort(m_st, *m_uitslagen, chkUitslag_TI->isChecked()));
    });
    // This signal also comes when code changes an item. chkUitslag_TI_Click() blocks it while
    // filling the list and calls List2_Click() once afterwards.
    connect(List2, &QListWidget::itemChanged, this, &frmMain::List2_Click);
    connect(cmbDummy, &QComboBox::activated, this, &frmMain::cmbDummy_Click);
    connect(chkNZOWuitslag, &QCheckBox::clicked, this, &frmMain::chkNZOWuitslag_Click);
    connect(chkImpScores, &QCheckBox::clicked, this, &frmMain::chkImpScores_Click);
    connect(chkVTimps, &QCheckBox::clicked, this, &frmMain::chkVTimps_Click);
    klik(cmdZittingUitslag, &frmMain::cmdZittingUitslag_Click);
    klik(cmdToonScorekrt, &frmMain::cmdToonScorekrt_Click);
    klik(cmdZitCorr, &frmMain::cmdZitCorr_Click);
    klik(cmdScorebriefjes, &frmMain::cmdScorebriefjes_Click);
    klik(cmdMaakPDF_Z, &frmMain::cmdMaakPDF_Z_Click);
    klik(cmdMaakPDF_ZR, &frmMain::cmdMaakPDF_ZR_Click);
    klik(cmdMaakPdf_F, &frmMain::cmdMaakPDF_F_Click);
    klik(cmdFQSstaten, &frmMain::cmdFQSstaten_Click);
    // Windows of other parts of the program.
    open(cmdSpelSplitsen, "frmSpelSplitsenKeus", false);
    open(cmdZitSlems, "frmSlems", true);
    VerbindAnalyseKnoppen(*this, m_st, *m_eigenHulp);
    VerbindResultaatlijsten(*this, m_st, *m_eigenHulp);
    open(cmdMaakAllePDFs, "frmMaakAllePDFs", false);
    open(cmdTLMinstellingen, "diaTLMInstellingen", true);
    open(cmdUpdate, "frmUpdate", true);
    klik(cmdDiversen, &frmMain::cmdDiversen_Click);
    klik(cmdBackup, &frmMain::cmdBackup_Click);
    // Shown for one recovery: hidden again when its window closes.
    connect(cmdSvReverse, &QPushButton::clicked, this, [this] {
        openVenster("diaSvReverse", true);
        cmdSvReverse->hide();
    });
    connect(cmdSchermOverzicht, &QPushButton::clicked, this,
            [this] { OpenDocument(QStringLiteral("TLM-schermoverzichten.pdf")); });
    connect(cmdMethode1, &QPushButton::clicked, this, [this] { OpenDocument(modHoofdvenster::MethodeDocument(1)); });
    connect(cmdMethode2, &QPushButton::clicked, this, [this] { OpenDocument(modHoofdvenster::MethodeDocument(2)); });
    klik(cmdPrintOverzicht, &frmMain::cmdPrintHelp_Click);
    klik(cmdInternetsite, &frmMain::cmdInternet_Click);
    klik(cmdCtrBestVerw, &frmMain::cmdCtrBestVerw_Click);
    connect(chkCtrBestVerw, &QCheckBox::clicked, this, &frmMain::chkCtrBestVerw_Click);
    connect(chkQVKnopAan, &QCheckBox::clicked, this, &frmMain::chkQVKnopAan_Click);
    connect(cmdQVuitleg, &QPushButton::clicked, this, [this] {
        m_st.meldingen().toon(tlm::MeldingSoort::Geen, modHoofdvenster::QVuitlegTekst(), modHoofdvenster::QVuitlegTitel(),
                              tlm::Knoppen::OK);
    });
    connect(cmdFSuitleg, &QPushButton::clicked, this, [this] {
        m_st.meldingen().toon(tlm::MeldingSoort::Geen, modHoofdvenster::FSuitlegTekst(), modHoofdvenster::FSuitlegTitel(),
                              tlm::Knoppen::OK);
    });
    open(cmdBMuitleg, "frmBMhelp", true);
    open(cmdLBuitleg, "frmLogboekHelp", true);
    open(cmdHelp1, "frmHelp1", false);
    open(cmdHelp2, "frmHelp2", false);
    open(cmdHelp3, "frmHelp3", false);
    open(cmdSpeellocsOpgeven, "frmLocaties", true);
    open(cmdPrContrFormulieren, "frmContractBriefjes", true);
    klik(cmdGidsbr, &frmMain::cmdGidsbr_Click);
    open(cmdPrintDeeln, "frmZitDeelnemers", true);
    open(cmdAlphaLijst, "frmAlphalijst", true);
    open(cmdToonSchema, "frmSchemaTonen", true);
    open(cmdSchemaUitleg, "frmSchemaUitleg", true);
    open(cmdSchemasNaarBestand, "frmSchemasNaarBestand", true);
    open(cmdCtrIngeven, "frmContrIngWijz", false);
    klik(cmdImporteerBWS, &frmMain::cmdImporteerBWS_Click);
    klik(cmdAfmeldingen, &frmMain::cmdAfmTonen_Click);
    klik(cmdIndelen, &frmMain::cmdIndelen_Click);
    klik(cmdSpelverdeling, &frmMain::cmdSpelverdeling_Click);
    klik(cmdStartQV, &frmMain::cmdStartQV_Click);
    klik(cmdSelectQVprog, &frmMain::cmdSelectQVprog_Click);
    klik(cmdStartBlankora, &frmMain::cmdStartBlankora_Click);
    klik(cmdStartBM, &frmMain::cmdStartBM_Click);
    klik(cmdPrimavo, &frmMain::cmdPrimavo_Click);
    klik(cmdPublish, &frmMain::cmdPublish_Click);
    open(cmdLogboek, "frmLogboekImp", true);
    klik(cmdHaalZitSpecs, &frmMain::cmdHaalZitSpecs_Click);
    klik(cmdMonitor, &frmMain::cmdMonitor_Click);
    open(cmdCompOverz, "frmCompWijz", false);
    // Movements can be shown for the session's pairs, not for the competition's pairs.
    // ToonFrame(5) sets the first of these and enables the button itself, because setting a radio
    // button from code does not send clicked.
    connect(optZitParen, &QRadioButton::clicked, this, [this] { cmdToonSchema->setEnabled(true); });
    connect(optCompParen, &QRadioButton::clicked, this, [this] { cmdToonSchema->setEnabled(false); });
}

void frmMain::openVenster(const char* naam, bool modaal) {
    m_opener->open(QString::fromLatin1(naam), modaal ? Wijze::Modaal : Wijze::NietModaal);
}

void frmMain::toon(QDialog& d) { toonModaal(d); }

frmMainUitslag::UitslagVensters& frmMain::uitslagVensters() { return *m_uitslagen; }

// Does what a click by the user would do, but only if the box really changes. When it already has
// the wanted value the handler does not run, so a caller cannot count on the handler's side
// effects in that case. The handler must read the box, since it gets no argument.
void frmMain::zetVink(QCheckBox* c, bool aan, void (frmMain::*handler)()) {
    if (c->isChecked() == aan) return;
    c->setChecked(aan);
    (this->*handler)();
}

// Sets the Button role in the widget's own palette and lets it fill its background, so that the
// colour is seen.
void frmMain::zetKleur(QWidget* w, const QColor& kleur) {
    QPalette p = w->palette();
    p.setColor(QPalette::Button, kleur);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// ---------------------------------------------------------------------------------------
// Start-up and shut-down

bool frmMain::Laden() {
    // Optional check, set from outside; without it the window does not test for a running copy.
    // This is the only case in which false is returned. A missing documents folder still gives
    // true, with a window in which most controls are off.
    if (AlGestart && AlGestart()) {
        m_st.meldingen().bericht(QStringLiteral("Het programma is al gestart!..."));
        return false;
    }
    lblVersie->setText(QStringLiteral("Versie ") + VersieCode());
    setWindowTitle(QStringLiteral("Talmoro (TLM)  - BridgeRekenprogramma -"));
    modHoofdvenster::BepaalRekenprogramma(m_st, kiesRekenprogramma);
    cmdSchermOverzicht->setVisible(tlm::BestaatBestand(tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("TLM-schermoverzichten.pdf"))));
    m_st.AantalPerSpel.assign(1, 0);
    QFont overzicht(QStringLiteral("Arial"));
    overzicht.setPointSize(8);
    Text1->setFont(overzicht);
    // The report is kept beyond this method: ToonFrame(4) adds its messages under the overview
    // each time the start panel is shown.
    const OpstartVerslag v = Opstarten(m_st);
    m_documenten = v.documentenGevonden;
    m_opstartMeldingen = v.meldingen;
    if (!m_documenten) {
        // Zero keeps the two help rows hidden in ToonFrame(4), and a click with Shift and Ctrl
        // does not bring them back either.
        m_st.HulpRijenAan = 0;
        // The folder looked for and how to give one, so that the user can go on (a club held
        // by a restore cut off was said, with what to do).
        if (!v.clubNietHeel) m_st.meldingen().waarschuwing(modAlgemeen::GeenDocumentenMapTekst(m_st));
        // Disabling the frame switches off all step buttons in it at once. The buttons for ending
        // the program, the update history and the internet site are left on.
        Keuzeknoppen->setEnabled(false);
        cmdTLMinstellingen->setEnabled(false);
        cmdBackup->setEnabled(false);
        cmdPrintOverzicht->setEnabled(false);
        ZetSessieKnoppen(false);
        cmdDiversen->setEnabled(false);
        ToonFrame(4);
        return true;
    }
    lblDocMap->setText(m_st.DocumentenMap);
    // A backup folder that cannot be made is said when a backup is made in it.
    (void)tlm::MaakMap(m_st.BackupStandaardMap);
    modRekprog::ControleerWin2PDF(m_st);
    const bool scanner = modHoofdvenster::ZoekScanner(m_st);
    // The button and its frame are both set. The frame matters later: cmdContracten_Click()
    // enables the button again for every session that is not individual, but a button in a
    // disabled frame stays disabled.
    cmdStartBlankora->setEnabled(scanner);
    fraBlankora->setEnabled(scanner);
    zetKleur(cmdStartBlankora, scanner ? kGroen : palette().color(QPalette::Button));
    KnoppenKleuren();
    m_st.BCSVensterTitel = QStringLiteral("Bridgemate® Control Software - ");
    m_st.ZitTempBestand = tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("ZitTemp.txt"));
    modHoofdvenster::LeesGroepen(m_st);
    // Despite its name, the answer 1 leads to the branch for an empty member file. Any other value
    // counts as having members.
    if (modHoofdvenster::BestaatSpelerBestand(m_st) == 1) {
        KnoppenBlokkeer(QStringLiteral("234567"));
        // KnoppenBlokkeer() also switches off "Einde", which must stay available here because the
        // user may want to stop.
        cmdEinde->setEnabled(true);
        // Without members there is no session to look at or work on yet.
        ZetSessieKnoppen(false);
        cmdDiversen->setEnabled(false);
        m_st.meldingen().waarschuwing(QStringLiteral(
            "Het 'Spelerbestand' is nog leeg.\nU moet als eerste zorgen dat er minimaal 1 spelernaam bekend is. U kunt "
            "ook een BACKUP terugzetten."));
    } else {
        // All steps come on first; Option1_Click() or Option2_Click() below then blocks 4 to 7
        // again through Hoofdkeuze(), as no session is active yet.
        KnoppenVrij(QStringLiteral("1234567"));
        Frame1->setEnabled(true);
        ToonSessieData(9);
        if (m_st.CompetitieModus == 1) {
            // Setting the radio button does not run its handler, so the handler is called on the
            // next line. It also puts the right caption on the button of step 3.
            Option2->setChecked(true);
            Option2_Click();
        } else {
            Option1->setChecked(true);
            Option1_Click();
        }
    }
    // Has to be set before ToonFrame(4), which reads it to decide whether the help rows are shown
    // and where the overview starts.
    m_st.HulpRijenAan = 1;
    lblLaBU->setText(m_st.LaatsteBackupTekst);
    ToonFrame(4);
    return true;
}

void frmMain::closeEvent(QCloseEvent* e) {
    // Settings are written only when the state marks the start-up as ready. After a start that did
    // not get that far, closing leaves the stored settings as they are.
    if (m_st.OpstartGereed == 1) {
        m_st.MeldingPaGr = 1;
        QString fout;
        // A club told at the start that its files are read-only is not told again.
        if (!modAlgemeen::SchrijfInstellingen(m_st, &fout) && !m_st.AlleenLezenGemeld.isGemeld(m_st.ProgrammaMap))
            m_st.meldingen().waarschuwing(QStringLiteral("De instellingen zijn niet opgeslagen: ") + fout);
    }
    // The other windows are closed one by one so that each can run its own closing code, such as a
    // contract window saving its grid. Hidden windows are skipped, and this window is accepted for
    // closing afterwards whatever the others did.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
    e->accept();
}

// ---------------------------------------------------------------------------------------
// Step column

void frmMain::KnoppenKleuren() {
    // Element 1 is the colour of a free step, element 2 that of a blocked one. KnoppenVrij() and
    // KnoppenBlokkeer() fill them on first use when they are not yet valid, so the order of the
    // first calls does not matter.
    m_knopKleuren[1] = kGroen;
    m_knopKleuren[2] = QApplication::palette().color(QPalette::Button);
}

// Gives no button for 3 or for a number outside the steps. The callers use the result without
// testing it, so StapKnoppen() must return only numbers that have a button here.
QPushButton* frmMain::StapKnop(int cijfer) const {
    switch (cijfer) {
        case 1: return cmdRosterix;
        case 2: return cmdKiesZitting;
        case 4: return cmdOverzicht;
        case 5: return cmdGidsbriefjes;
        case 6: return cmdContracten;
        case 7: return cmdUitslagen;
        default: return nullptr;
    }
}

void frmMain::KnoppenVrij(const QString& cijfers) {
    if (!m_knopKleuren[1].isValid()) KnoppenKleuren();
    // The digits are those of the steps as the callers write them; StapKnoppen() turns them into
    // the numbers that StapKnop() knows.
    for (int c : modHoofdvenster::StapKnoppen(cijfers)) {
        StapKnop(c)->setEnabled(true);
        zetKleur(StapKnop(c), m_knopKleuren[1]);
    }
    // "Einde" follows the last call, whichever steps it named. This is why "Einde" comes back with
    // each "Terug", whose handler ends in KnoppenVrij().
    cmdEinde->setEnabled(true);
}

void frmMain::KnoppenBlokkeer(const QString& cijfers) {
    if (!m_knopKleuren[2].isValid()) KnoppenKleuren();
    for (int c : modHoofdvenster::StapKnoppen(cijfers)) {
        StapKnop(c)->setEnabled(false);
        zetKleur(StapKnop(c), m_knopKleuren[2]);
    }
    // The program cannot be ended from this button while a panel has steps blocked. Code that
    // blocks steps but wants "Einde" to work has to enable it again after this call, as
    // Hoofdkeuze() and cmdOK_Click() do.
    cmdEinde->setEnabled(false);
}

void frmMain::ToonFrame(int paneel) {
    // All panels go first, so at most one is visible afterwards. The argument is used as an index
    // without a check and must be 0 to 5.
    for (QGroupBox* f : Fr) f->hide();
    HulpRij1->hide();
    HulpRij2->hide();
    Fr[paneel]->setGeometry(Px(kPaneelLinks), Px(kMarge), Px(kPaneelBreedte), Px(kPaneelHoogte));
    Fr[paneel]->show();
    // Answers whether the user has suppressed the feature with this code. It is asked again at
    // every showing, so a changed setting takes effect the next time the panel opens.
    const auto od = [this](const char* t) { return modHoofdvenster::Onderdrukt(m_st, QString::fromLatin1(t)); };
    switch (paneel) {
        case 0:
            cmdSpelverdeling->setVisible(!od("ODSPELV"));
            cmdAfmeldingen->setVisible(!od("ODAFM"));
            chkButlerZit->setVisible(!od("ODBUTLER"));
            // This button is only hidden here and not shown again, unlike the three above it,
            // which follow the setting in both directions.
            if (od("ODLUTEAMS")) cmdTeamControle->hide();
            break;
        case 2:
            fraBridgemates->setVisible(!od("ODBRMATE"));
            fraBlankora->setVisible(!od("ODFORMSC"));
            fraInternet->setVisible(!od("ODSCOREVIA"));
            fraLogboek->setVisible(!od("ODLOGB"));
            break;
        case 3:
            if (od("ODLUPERC")) cmdPercRaden->hide();
            if (od("ODBUTLER")) {
                chkImpScores->hide();
                chkVTimps->hide();
            }
            break;
        case 4: {
            // The program overview (with the way of working when the start-up stopped),
            // followed by what the start-up could not do.
            Text1->setPlainText(modToonHelp::ProgrammaOverzicht(m_st));
            // The text has just been replaced as a whole, so showing the panel again does not pile
            // up the start-up messages.
            for (const QString& m : m_opstartMeldingen) Text1->appendPlainText(m);
            const bool rijen = m_st.HulpRijenAan == 1;
            HulpRij1->setVisible(rijen);
            HulpRij2->setVisible(rijen);
            // With the help rows the print button stands at 620 and the text starts at 620 + 360 +
            // 40 = 1020, with 6805 - 1020 - 20 = 5765 for its height. Without them these are 20,
            // 420 and 6365.
            const int boven = rijen ? 620 : 20;
            // The print button stands above the overview's top right corner, so that it
            // covers none of its text.
            cmdPrintOverzicht->move(Px(kPaneelBreedte - 20 - 1800), Px(boven));
            const int tekstBoven = boven + 360 + 40;
            Text1->setGeometry(Px(20), Px(tekstBoven), Px(kPaneelBreedte - 40), Px(kPaneelHoogte - tekstBoven - 20));
            break;
        }
        case 5:
            if (od("ODLUPERC")) fraPercRaden->hide();
            // The panel opens on the session's pairs. The clicked handler does not run for this,
            // so the button that depends on it is enabled on the next line.
            optZitParen->setChecked(true);
            cmdToonSchema->setEnabled(true);
            break;
        default: break;
    }
}

void frmMain::Option1_Click() { Hoofdkeuze(0); }

void frmMain::Option2_Click() { Hoofdkeuze(1); }

// A new main choice drops the session shown so far: the header is emptied and the steps that need
// a session are blocked. KnoppenBlokkeer() comes last of the two and switches off "Einde", hence
// the separate line that enables it again.
void frmMain::Hoofdkeuze(int modus) {
    m_st.CompetitieModus = modus;
    ToonSessieData(9);
    cmdKiesZitting->setText(modus == 0 ? QStringLiteral("3. Losse Zitting kiezen en/of indelen")
                                       : QStringLiteral("3. Competitie-Ronde/-Zitting kiezen en/of indelen"));
    KnoppenVrij(QStringLiteral("123"));
    KnoppenBlokkeer(QStringLiteral("4567"));
    cmdEinde->setEnabled(true);
    cmdDiversen->setEnabled(true);
}

void frmMain::ZetSessieKnoppen(bool aan) {
    // These controls have no meaning without an active session. txtZitting_Change() enables or
    // disables three of them as well, following the title box.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdMonitor, txtSnelSpel, lblSpelinfo, cmdHaalZitSpecs})
        w->setEnabled(aan);
    zetKleur(cmdMonitor, aan ? kGroen : QApplication::palette().color(QPalette::Button));
}

void frmMain::cmdRosterix_Click() {
    cmdBackup->setEnabled(false);
    // Remembered before the other program starts, so that the same main choice can be set up again
    // afterwards. Running its handler clears the header and blocks steps 4 to 7, so a session has
    // to be chosen again after the members may have changed. With neither option set nothing more
    // is done.
    const int keuze = Option2->isChecked() ? 2 : Option1->isChecked() ? 1 : 0;
    modStarters::StartEnWacht(m_st, modStarters::Rosterix(m_st));
    // Also after a failed start the window is set up again.
    cmdBackup->setEnabled(true);
    if (keuze == 1) Option1_Click();
    else if (keuze == 2) Option2_Click();
}

void frmMain::cmdIndelen_Click() {
    // A session another program holds is neither handed over nor seated from here (the
    // button is off then; should its handler run all the same, it says so once more).
    if (!ZittingVrij()) return;
    if (modHoofdvenster::CtrBestBestaat(m_st) == 1) {
        m_st.meldingen().informatie(modStarters::IndelenWaarschuwing(cmbZittingen->currentText()));
        m_st.WijzigenOk = 0;
    }
    m_st.CompetitieModus = 0;
    // The folder of the chosen entry is put in the state before Mappen.ini is written, because the
    // seating program learns from that file which session it has to open.
    m_st.ActieveZitting = LijstMap();
    // Seatora is not started on a Mappen.ini that names another session.
    if (!modAlgemeen::SchrijfMappenIniVoorStart(m_st, QStringLiteral("Seatora"))) return;
    // Comes after Mappen.ini has been written: when that fails, the method has already returned
    // and this program still holds the session.
    m_st.ZittingSlot.DraagOver();  // the seating program holds the session while it seats it
    modStarters::StartEnWacht(m_st, modStarters::Seatora(m_st));  // also after a failed start (said) it is read again
    // Loads the session again from its files, as the seating may have changed them, and takes the
    // hold on it back if it is free.
    cmbZittingen_Click();
}

bool frmMain::ZittingVrij() {
    // The two flags are set by cmbZittingen_Click() and tell about the chosen entry of the list.
    // For a competition session they mean nothing, so only the second test below applies there.
    const bool los = m_st.CompetitieModus == 0;
    if (los && (m_zitVast || m_zitLeesfout)) {
        // Chosen again: the choice says who holds it, or takes it when it is free by now; a
        // line table that does not read is said again by its reader.
        cmbZittingen_Click();
        if (m_zitVast || m_zitLeesfout) return false;
    }
    // Held by another program since it was chosen here.
    const QString map = modAlgemeen::ZittingMap(m_st);
    // Without a folder there is no holder to look for and the answer is true. So true means that
    // nobody else was found to hold a session, not that a session is chosen; callers check the
    // latter themselves where they need it.
    const auto houder = map.isEmpty() ? std::nullopt : tlm::ZittingHouderVan(map);
    if (!houder) return true;
    const QString naam = los ? cmbZittingen->currentText()
                             : modAlgemeen::CompZittingNaam(m_st.ActieveCompetitie, m_st.ActCompRonde, m_st.ActCompZitting);
    m_st.meldingen().waarschuwing(modHoofdvenster::ZittingVastMelding(naam, *houder));
    return false;
}

void frmMain::cmdSpelverdeling_Click() {
    if (!ZittingVrij()) return;
    // Put in the state before the export program's start command is made in the last line.
    m_st.CTspelTekst = modStarters::CombiTafelSpellen(m_st);
    if (!modAlgemeen::SchrijfMappenIniVoorStart(m_st, QStringLiteral("ZKexporter"))) return;
    modStarters::StartEnWacht(m_st, modStarters::ZKexporter(m_st));
}

void frmMain::cmdAfmTonen_Click() { modStarters::StartEnWacht(m_st, modStarters::Absentfetch(m_st)); }

void frmMain::cmdStartQV_Click() {
    // Two ways in: a program known already is checked again, since it can have been moved, and an
    // unknown one is chosen first. In both cases LeesStatus 1 after HaalQVspecs() means that the
    // program cannot be used.
    if (!m_st.ScoreviaExe.isEmpty()) {
        lblQV->setText(modStarters::HaalQVspecs(m_st));
        if (m_st.LeesStatus == 1) {
            cmdStartQV->setEnabled(false);
            return;
        }
    } else {
        m_st.meldingen().informatie(QStringLiteral("U moet nu eenmalig in Verkenner het programma 'Scorevia-....' kiezen."));
        cmdSelectQVprog_Click();
        // Tested before LeesStatus, because a cancelled choice returns before HaalQVspecs() has
        // run and LeesStatus then still holds the result of something else.
        if (m_st.ScoreviaExe.isEmpty()) return;  // the choice was cancelled: nothing to start
        if (m_st.LeesStatus == 1) {
            m_st.meldingen().waarschuwing(QStringLiteral("Het gekozen programma begint niet met 'Scorevia-...'!"));
            // Forgetting the wrong program makes the next click ask for a file again instead of
            // checking this one.
            m_st.ScoreviaExe.clear();
            return;
        }
    }
    cmdStartQV->setEnabled(true);
    modStarters::StartEnWacht(m_st, modStarters::Scorevia(m_st, QStringLiteral("/0")));
}

void frmMain::cmdSelectQVprog_Click() {
    // Cleared before the question, so that an empty ScoreviaExe afterwards tells the caller that
    // the choice was cancelled. A program chosen earlier is lost by cancelling.
    m_st.ScoreviaExe.clear();
    const QString gekozen = m_st.meldingen().kiesBestand(QStringLiteral("Kies het programma 'Scorevia-....exe'"),
                                                         QStringLiteral("C:/"));
    if (gekozen.isEmpty()) return;
    m_st.ScoreviaExe = gekozen;
    lblQV->setText(modStarters::HaalQVspecs(m_st));
    cmdStartQV->setEnabled(m_st.LeesStatus == 0);
}

void frmMain::cmdStartBlankora_Click() {
    if (!modStarters::MagBlankoraStarten(m_st)) return;
    if (!modAlgemeen::SchrijfMappenIniVoorStart(m_st, QStringLiteral("Blankora"))) return;
    // Started without waiting, so the main window stays usable while contracts come in from the
    // scanner. The seating and export programs are waited for, because their work must be finished
    // before this window goes on.
    modStarters::StartNietWachten(m_st, modStarters::Blankora(m_st), QStringLiteral("Blankora.exe"));
}

void frmMain::cmdStartBM_Click() {
    if (modStarters::MagBridgematesStarten(m_st)) openVenster("frmMaakBWS", false);
}

void frmMain::cmdPrimavo_Click() {
    // A competition scored in Butler imps has no championship to compute. The field is trimmed, so
    // "1 " counts as well, while an empty or missing value lets the program start.
    if (m_st.Competitiedata.waarde(0, 11).trimmed() == u"1") {
        m_st.meldingen().waarschuwing(QStringLiteral(
            "Deze competitie is met Butlertelling, hiervan kan geen kampioenschap berekent worden."));
        return;
    }
    modStarters::StartNietWachten(m_st, modStarters::Primavo(m_st), QStringLiteral("Primavo.exe"));
}

void frmMain::cmdPublish_Click() {
    modStarters::StartNietWachten(m_st, modStarters::TLMpublish(m_st), QStringLiteral("TLMpublish.exe"));
}

void frmMain::cmdHaalZitSpecs_Click() {
    // Below 0 there is no line table at all, which is worth a message. At 0 the table has a row 0
    // but no line, as the lines start at row 1, and the method ends without saying anything.
    if (m_st.LijnTabel.bovenRij() < 0) {
        m_st.meldingen().bericht(QStringLiteral("Er is nog geen zitting gekozen."));
        return;
    }
    if (m_st.LijnTabel.bovenRij() < 1) return;
    openVenster("frmZitSpecs", true);
}

void frmMain::cmdMonitor_Click() {
    // The test is needed here as well as on the button: cmdOK_Click() enables the button for any
    // session, including an individual one.
    if (m_st.IndivSchema == 1) {
        m_st.meldingen().waarschuwing(QStringLiteral("Monitoren van Individuele zittingen is niet mogelijk."));
        return;
    }
    openVenster("frmMonitor", false);
}

void frmMain::cmdDiversen_Click() {
    // The settings and the backup cannot be opened while this dialog is up, and both come back
    // when it closes. This relies on the opener returning only after the modal dialog is done.
    cmdTLMinstellingen->setEnabled(false);
    cmdBackup->setEnabled(false);
    openVenster("frmDiversen", true);
    cmdTLMinstellingen->setEnabled(true);
    cmdBackup->setEnabled(true);
}

void frmMain::cmdBackup_Click() {
    KnoppenBlokkeer(QStringLiteral("12"));
    openVenster("diaBackuppen", true);
    // Also brings back "Einde", which the blocking above had switched off. The other steps keep
    // the state they had before the backup.
    KnoppenVrij(QStringLiteral("12"));
}

void frmMain::cmdImporteerBWS_Click() {
    openVenster("frmBWSzitting", true);
    // Rebuilds the list and chooses the imported session through NieuweBWSZitting. When nothing
    // was imported the choice falls back on the session that was active.
    Kies_LosseZitting();
}

bool frmMain::SluitContractvenster() {
    // Asks each visible contract window to close and looks whether it did. A window that is still
    // visible afterwards has refused, for example because the user wants to go on with it, and the
    // answer false tells the caller to leave everything as it is. Hidden windows do not count.
    for (frmContrIngWijz* venster : findChildren<frmContrIngWijz*>()) {
        if (!venster->isVisible()) continue;
        venster->close();
        if (venster->isVisible()) return false;
    }
    return true;
}

void frmMain::cmdKiesZitting_Click() {
    // The contract window belongs to the session it was opened on; so does the correction
    // window to its round: both close (saving there) before another session can become
    // the active one.
    if (!SluitContractvenster()) return;
    SluitCompVenster(QStringLiteral("frmCompWijz"));
    cmdTLMinstellingen->setEnabled(false);
    // Ranking data belong to the session they were made for and are cleared before another one is
    // chosen.
    m_st.RankCompl = 0;
    m_st.RankFormuleTekst.clear();
    m_st.RankParam[1] = m_st.RankParam[2] = m_st.RankParam[3] = 0;
    cmdMaakAllePDFs->setEnabled(true);
    cmdImporteerBWS->setVisible(m_st.BWSok1 == 1);
    modHoofdvenster::LeesSpelersEnGroepen(m_st);
    cmdBackup->setEnabled(false);
    // The header is emptied before the choice starts, so during the choice no title suggests that
    // the previous session is still active.
    ToonSessieData(9);
    Frame1->setEnabled(false);
    if (m_st.CompetitieModus == 0) {
        // Set around the filling of the list and the making of the paths, and cleared in this
        // branch straight afterwards. It must not stay 1, as other code uses it to tell filling
        // from a choice by the user.
        m_st.LijstVullen = 1;
        ToonFrame(0);
        KnoppenBlokkeer(QStringLiteral("124567"));
        Kies_LosseZitting();
        // The session chosen comes from the list of session folders (or none is chosen, and
        // the paths wait for a choice).
        static_cast<void>(modHoofdvenster::MaakPaden(m_st, m_st.ActieveZitting));
        m_st.LijstVullen = 0;
    } else {
        KnoppenBlokkeer(QStringLiteral("124567"));
        // The competition board sets the paths of the session it chooses (and checks its name).
        static_cast<void>(modHoofdvenster::MaakPaden(m_st, m_st.ActieveZitting));
        // The opener calls NaCompetitieKeuze() when the dialog has closed, and that method frees
        // the steps again. Nothing after this line is needed for the competition.
        openVenster("frmCompetitie", true);
    }
}

void frmMain::NaCompetitieKeuze(bool akkoord) {
    // The conditions are tried from left to right: paths are made only for an agreed choice with a
    // competition name, and the line file is read only when the paths could be made. The first one
    // that fails ends in the branch without an active session.
    Frame1->setEnabled(true);
    // A session whose line file no longer reads (the reader named it) is not taken either.
    if (!akkoord || m_st.ActieveCompetitie.isEmpty() || !modHoofdvenster::MaakPaden(m_st, m_st.ActieveZitting) ||
        !modZitData::LeesZitdata(m_st)) {
        m_st.ZittingSlot.LaatLos();  // no session is active: none stays held for the others
        KnoppenKleuren();
        KnoppenVrij(QStringLiteral("123"));
        ToonSessieData(9);
        return;
    }
    m_st.SchemaSoort = QStringLiteral("MULTI");
    KnoppenVrij(QStringLiteral("123456"));
    // Step 7 was blocked when the choice began and is left out of the line above. Without a
    // contracts file it therefore stays blocked, as there are no results to show.
    if (modAlgemeen::BestaatContractenBestand(m_st)) KnoppenVrij(QStringLiteral("7"));
    ToonSessieData(1);
    modHoofdvenster::VulPrintLijnen(m_st);
    modHoofdvenster::WelkeGidsbriefLijnen(m_st);
    ToonUitslagLijnen();
    const int schema = tlm::GeheelDeel(tlm::Val(m_st.LijnTabel.waarde(1, 12)));
    // A number of 0 says that the session has no movement of its own, and the state then keeps the
    // number it had.
    if (schema != 0) m_st.ActSchemaNummer = schema;
    modHoofdvenster::TooncmbSchema_cmbSPPR(m_st);
    modZitDefaults::RegelOverzichtLijnen(m_st);
}

void frmMain::cmdOverzicht_Click() {
    cmdTLMinstellingen->setEnabled(false);
    // Leaves step 4 itself on and switches off the other steps and "Einde". They come back through
    // the "Terug" button of the panel, and the same pattern is used for the panels of steps 5, 6
    // and 7.
    KnoppenBlokkeer(QStringLiteral("123567"));
    ToonFrame(5);
    Frame1->setEnabled(false);
    fraKies->setEnabled(m_st.CompetitieModus == 1);
    cmdAlphaLijst->setEnabled(m_st.IndivSchema != 1);
    txtPaInfo->setPlainText(m_st.txtPaInfo);
}

void frmMain::cmdGidsbriefjes_Click() {
    cmdTLMinstellingen->setEnabled(false);
    ToonFrame(1);
    Frame1->setEnabled(false);
    KnoppenBlokkeer(QStringLiteral("123467"));
}

void frmMain::cmdContracten_Click() {
    // The session as it is now, not as "Akkoord" saw it; one that no longer reads is left alone.
    if (!modHoofdvenster::HerleesActieveZitting(m_st)) return;
    // A team evening has no movement for a contracts file: said once, nothing tried.
    if (m_st.CompetitieModus == 0 && modHoofdvenster::ZonderSchema(m_st)) {
        m_st.meldingen().waarschuwing(modHoofdvenster::ZonderSchemaMelding(cmbZittingen->currentText()));
        return;
    }
    cmdTLMinstellingen->setEnabled(false);
    // The monitor is closed before the contracts can change.
    m_opener->sluit(QStringLiteral("frmMonitor"));
    ToonFrame(2);
    KnoppenBlokkeer(QStringLiteral("123457"));
    Frame1->setEnabled(false);
    chkCtrBestVerw->setChecked(false);
    cmdCtrBestVerw->setEnabled(false);
    // The start button for the internet program is shown again on the next lines, so its tick box
    // is set to match, without running its handler.
    chkQVKnopAan->setChecked(true);
    chkQVKnopAan->hide();
    cmdStartQV->show();
    lblQV->show();
    lblQV->setText(QStringLiteral("Niet aanwezig"));
    const bool indiv = m_st.IndivSchema == 1;
    // Scanned forms are for pairs, so the button is off for an individual session. Enabling it for
    // other sessions has no effect when the scanner program is absent, since its frame is then
    // disabled.
    cmdStartBlankora->setEnabled(!indiv);
    if (indiv) lblQV->hide();
    // Off until the search below has found the program. The result is judged by ScoreviaExe in the
    // state, and the returned text is only for the label.
    cmdStartQV->setEnabled(false);
    cmdSelectQVprog->hide();
    const QString qv = modStarters::ZoekScorevia(m_st);
    if (!m_st.ScoreviaExe.isEmpty()) {
        lblQV->setText(qv);
        lblQV->show();
        cmdStartQV->setEnabled(true);
    }
    m_st.FormScannerZitMap = modStarters::ZittingMapVanSessie(m_st);
    m_st.FSctrBestand = tlm::PadIn(m_st.FormScannerZitMap, QStringLiteral("FSctr.txt"));
    Label13->setText(QStringLiteral("..."));
    // The contract window closes through its own "Einde": an open one writes its grid back,
    // an unseen one first loads the session (making a missing contracts file) and then
    // writes it back, so that the active session always has its contracts file.
    const auto open = findChildren<frmContrIngWijz*>();
    if (!open.isEmpty()) {
        for (frmContrIngWijz* venster : open) {
            venster->hide();
            // Called directly, because the window's own "Einde" does the writing back. It is
            // hidden first, so the user does not see it work.
            venster->cmdEinde_Click();
        }
    } else {
        // This one lives on the stack, has no parent and is not shown. It is gone at the end of
        // the block, so SluitContractvenster() does not meet it later.
        frmContrIngWijz onzichtbaar(m_st);
        onzichtbaar.cmdEinde_Click();
    }
    if (modAlgemeen::BestaatContractenBestand(m_st)) Label13->setText(QStringLiteral("Contractenbestand is aanwezig."));
    // The folder name decides: a session whose folder ends in "_Rev" gets no internet source. The
    // hiding does not last, as ToonFrame(2) sets the visibility of this frame again each time the
    // panel opens.
    if (m_st.ActieveZitting.endsWith(QLatin1String("_Rev"))) fraInternet->hide();
    Frame11->setTitle(modHoofdvenster::KopTitel(m_st));
}

void frmMain::cmdGidsbr_Click() {
    const QString map = tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("GBopmAlg"));
    // A folder that cannot be made is said when the texts are saved in it.
    (void)tlm::MaakMap(map);
    const QString bestand = tlm::PadIn(map, QStringLiteral("GBopmAlg.txt"));
    if (tlm::BestaatBestand(bestand)) {
        // Texts that cannot be read are not shown as an empty list, which a save would write
        // over them.
        if (!modAlgemeen::LeesGBopmAlg(m_st, bestand)) {
            m_st.meldingen().waarschuwing(QStringLiteral("Het bestand '") + QDir::toNativeSeparators(bestand) +
                                          QStringLiteral("' kan niet worden gelezen."));
            return;
        }
    } else {
        m_st.GBopmTeksten = QStringList{QString()};
        // An empty list to begin with: one that cannot be made is said by the writer, and
        // the texts window says it again when it saves.
        (void)modAlgemeen::SchrijfGBopmAlg(m_st, bestand);
    }
    // An individual session gets its own window whether or not there are lines. Otherwise row 1 of
    // the line table must exist, as a table with only row 0 has no line to print.
    if (m_st.IndivSchema == 1) openVenster("frmGidsbriefjesINDIV", true);
    else if (m_st.LijnTabel.bovenRij() >= 1) openVenster("frmGidsbriefjes", true);
    else m_st.meldingen().waarschuwing(QStringLiteral("Nog geen geschikte lijnen voorhanden."));
}

void frmMain::cmdOKCtr_Click() {
    // The common way back to the start panel: the "Terug" buttons of the guide slips, the
    // contracts and the overview all end here. It undoes what their opening did: the settings
    // button, the blocked steps and the main choice come on again.
    cmdTLMinstellingen->setEnabled(true);
    KnoppenVrij(QStringLiteral("1234567"));
    ToonFrame(4);
    Frame1->setEnabled(true);
    // Contracts may have been entered, imported or removed meanwhile.
    Frame11->setTitle(modHoofdvenster::KopTitel(m_st));
}

void frmMain::cmdOKGb_Click() { cmdOKCtr_Click(); }

void frmMain::cmdOKOverz_Click() {
    cmdOKCtr_Click();
    // Goes back to the session's pairs in case the competition's pairs were being looked at. The
    // radio button does not run a handler when set from code, so the state is changed separately
    // and the players are read again.
    optZitParen->setChecked(true);
    m_st.optKiesComp = 0;
    static_cast<void>(modZitDefaults::LeesSpelersParenMeld(m_st));  // a failure is said there
}

void frmMain::mousePressEvent(QMouseEvent* e) {
    if (ShiftCtrl(e)) {
        // isHidden() tells whether the widget itself was hidden, also when its panel is not on the
        // screen; isVisible() would be false for both cases. The tick box follows the button's new
        // state, so the two appear and disappear together.
        const bool zicht = cmdSchemasNaarBestand->isHidden();
        cmdSchemasNaarBestand->setVisible(zicht);
        chkQVKnopAan->setVisible(zicht);
        if (m_st.HulpRijenAan == 1) {
            HulpRij1->setVisible(HulpRij1->isHidden());
            HulpRij2->setVisible(HulpRij2->isHidden());
        }
    }
    QMainWindow::mousePressEvent(e);
}

bool frmMain::eventFilter(QObject* o, QEvent* e) {
    // No return here: after both windows are closed the click goes on to the box, which gets the
    // focus as usual.
    if (o == txtSnelSpel && e->type() == QEvent::MouseButtonPress) {
        // The next lookup loads both windows afresh.
        m_opener->sluit(QStringLiteral("frmPicSpel"));
        m_opener->sluit(QStringLiteral("frmScorekaart"));
    }
    if (o == txtSnelSpel && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter starts the lookup, and returning true keeps the key from the box and from the
            // window.
            ToonSnelSpel();
            return true;
        }
        const QString t = k->text();
        // A character that is not allowed is swallowed by returning true. Keys without text, such
        // as the arrows, are let through, so the cursor can still be moved.
        if (!t.isEmpty() && !modHoofdvenster::SnelSpelToets(t.at(0).unicode())) return true;
        return false;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (ShiftCtrl(m)) {
            if (o == lblLaBU) {
                // Returning true keeps the click from reaching mousePressEvent(), which would
                // otherwise react to the same Shift and Ctrl by showing its own hidden controls.
                cmdSvReverse->setVisible(cmdSvReverse->isHidden());
                return true;
            }
            if (o == fraZitUitslag) {
                cmdZitCorr->setVisible(cmdZitCorr->isHidden());
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------
// Session choice

void frmMain::Kies_LosseZitting() {
    VulZittingenLijst();
    // With no session there is nothing to choose: the steps from 3 on are blocked and the state
    // names no active session.
    if (cmbZittingen->count() == 0) {
        cmdZitVerwijderen->setEnabled(false);
        m_st.meldingen().bericht(QStringLiteral("U dient als eerste een nieuwe zitting aan te maken."));
        KnoppenBlokkeer(QStringLiteral("34567"));
        m_st.ActieveZitting.clear();
    } else {
        // An imported session has a folder that starts with "BWS-", so the name "Demo" is looked
        // for as "BWS-Demo". It takes precedence over the session that was active.
        if (!m_st.NieuweBWSZitting.isEmpty()) m_st.ActieveZitting = QStringLiteral("BWS-") + m_st.NieuweBWSZitting;
        if (!m_st.ActieveZitting.isEmpty()) {
            int i = cmbZittingen->findData(m_st.ActieveZitting);
            if (i >= 0 && !cmbZittingen->itemData(i, kLeesbaarRol).toBool()) i = -1;  // never chosen for the user
            // VulZittingenLijst() may already have chosen and loaded this very entry. Loading only
            // on a difference keeps the files from being read twice. An entry that is not found,
            // or that does not read, leaves the list without a choice.
            if (i != cmbZittingen->currentIndex()) {
                cmbZittingen->setCurrentIndex(i);
                if (i >= 0) cmbZittingen_Click();
            }
            m_st.NieuweBWSZitting.clear();
        } else {
            int i = 0;
            while (i < cmbZittingen->count() && !cmbZittingen->itemData(i, kLeesbaarRol).toBool()) ++i;
            // Chooses the first entry that reads. When the loop ran to the end no entry does, and
            // the list is left without a choice.
            if (i < cmbZittingen->count()) {
                cmbZittingen->setCurrentIndex(i);
                cmbZittingen_Click();
            }
        }
        txtZitdatum->setText(m_st.ZittingDatum);
    }
    chkZittingVerw->setChecked(false);
    cmdZitVerwijderen->setEnabled(false);
}

void frmMain::VulZittingenLijst() {
    // Keeps the list from sending signals for each entry while it is cleared and filled; the
    // choice at the end is handled by a direct call.
    const QSignalBlocker blok(cmbZittingen);
    cmbZittingen->clear();
    m_st.cmbZittingen.clear();
    const QList<modHoofdvenster::ZittingKeuze> lijst = modHoofdvenster::ZittingenOpDatum(m_st.ZittingenMap);
    for (const modHoofdvenster::ZittingKeuze& k : lijst) {
        // The shown text can differ from the folder, so the folder goes along as data and is what
        // the program works with. The stored name and whether the entry reads get roles of their
        // own, and the state keeps the folders in the same order.
        cmbZittingen->addItem(k.tekst, k.map);
        cmbZittingen->setItemData(cmbZittingen->count() - 1, k.naam, kNaamRol);
        cmbZittingen->setItemData(cmbZittingen->count() - 1, k.leesbaar, kLeesbaarRol);
        cmbZittingen->setItemData(cmbZittingen->count() - 1, k.tekst, Qt::ToolTipRole);
        m_st.cmbZittingen << k.map;
    }
    // Adding the first entry to an empty box makes it the current one by itself. This undoes that,
    // so that no session seems chosen when there is no preferred one.
    cmbZittingen->setCurrentIndex(-1);
    const int i = modHoofdvenster::VoorkeurZitting(lijst, m_st.ActieveZitting);
    if (i < 0) return;
    cmbZittingen->setCurrentIndex(i);
    cmbZittingen_Click();
}

QString frmMain::LijstMap() const {
    // The folder of the chosen entry, not its shown text, and an empty string when nothing is
    // chosen.
    return cmbZittingen->currentIndex() >= 0 ? cmbZittingen->currentData().toString() : QString();
}

void frmMain::cmbZittingen_Click() {
    m_opener->sluit(QStringLiteral("frmMonitor"));
    const QString tekst = cmbZittingen->currentIndex() >= 0 ? cmbZittingen->currentText() : QString();
    // Loading has three stages: everything of the previous session is cleared from the window and
    // the state, the session is read with LaadZitting(), and the widgets are filled from the
    // result. A session that is held elsewhere or does not read ends in the middle with its
    // settings off.
    m_st.ActieveZitting = LijstMap();
    // Both flags are cleared first and set again only by the outcome of this load, so
    // ZittingVrij() and cmdOK_Click() judge the latest attempt.
    m_zitLeesfout = false;
    m_zitVast = false;
    {
        const QSignalBlocker blok(txtZitting);
        txtZitting->setText(tekst);
    }
    txtZitting_Change();
    m_st.IngaveLijn = 1;
    chkVTimps->setEnabled(false);
    chkVTimps->setChecked(false);
    m_st.chkVTimps = 0;
    // Set directly and not through zetVink(), because the handler would do more than clear: the
    // state fields are reset by hand beside each box instead.
    chkImpScores->setChecked(false);
    m_st.chkImpScores = 0;
    chkUitslag_TI->setChecked(false);
    m_st.chkUitslag_TI = 0;
    cmdZitVerwijderen->setEnabled(false);
    chkZittingVerw->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdIndelen, cmdSpelverdeling, chkZittingVerw}) w->setEnabled(true);
    chkZitTI->setEnabled(true);
    chkButlerZit->setEnabled(true);
    lblTI->clear();
    // Nothing of the session shown before stays in the header while this one loads: a warning
    // the load shows (another program holds the session, its files do not read) stands before
    // nothing of the other one.
    Frame11->setTitle(QStringLiteral("Actieve zitting:"));
    tlm::ZetLabelTekst(lblActSchema, QString());
    lblSchemaSoort->clear();
    lblDatum->clear();
    lblSPVDserie->clear();
    txtZitdatum->clear();
    if (cmbZittingen->count() == 0) return;

    const modHoofdvenster::ZittingBeeld b =
        modHoofdvenster::LaadZitting(m_st, LijstMap(), cmbZittingen->currentData(kNaamRol).toString());
    if (b.leesfout || b.vast) {
        // The reader, or the lock of a session another program holds, has said so; nothing
        // of the previous session stays on the panels.
        m_zitLeesfout = b.leesfout;
        m_zitVast = b.vast;
        const QSignalBlocker b1(cmbUitvLijn), b2(cmbDummy);
        cmbUitvLijn->clear();
        cmbDummy->clear();
        tlm::ZetLabelTekst(lblActSchema, QString());  // its own font, no tool tip of the text before
        lblSchemaSoort->clear();
        txtZitdatum->clear();
        // Nothing of an unread session is written: its settings stay off until it reads.
        for (QWidget* w : std::initializer_list<QWidget*>{txtZitdatum, cmbSPPR, chkZitTI, chkButlerZit})
            w->setEnabled(false);
        // Nor is anything offered on a session another program holds: no seating, no deal
        // files, no removal; nor on one whose line table does not read: no seating, no deal
        // files (its removal stays, as the way to clear it away).
        for (QWidget* w : std::initializer_list<QWidget*>{cmdIndelen, cmdSpelverdeling}) w->setEnabled(false);
        if (b.vast) chkZittingVerw->setEnabled(false);
        ToonSessieData(0);
        return;
    }
    // Neither read nor refused: the window stays cleared, as it was left above.
    if (!b.geladen) return;
    lblBWSnaam->setText(b.bwsNaam);
    // An imported session brings its own date and boards per round, so the controls that set these
    // are hidden or disabled for it. Both directions are set, as the session before may have been
    // of the other kind.
    const bool eigen = !b.bwsImport;
    txtZitdatum->setEnabled(eigen);
    cmbSPPR->setEnabled(eigen);
    cmbSPPR->setVisible(eigen);
    lblSPPR->setVisible(eigen);
    lblSPPRlater->setVisible(eigen);
    lblSchemaWaarsch->setVisible(eigen);
    chkZitTI->setVisible(eigen);
    chkButlerZit->setVisible(eigen && !modHoofdvenster::Onderdrukt(m_st, QStringLiteral("ODBUTLER")));
    if (eigen) {
        cmdZitNieuw->setEnabled(true);
        cmdSpelverdeling->setEnabled(true);
        cmdIndelen->show();
    }
    txtZitdatum->setText(m_st.ZittingDatum);
    {
        // The box shows line A's boards per round; the handler does not run (nothing changed).
        const QSignalBlocker blok(cmbSPPR);
        const QString sppr = m_st.cmbSppr;
        // The value is brought to a whole number to find its entry: for 4 that is entry 2, as the
        // list starts at 2. A number outside 2 to 8 has no entry and is put in the box as text.
        const int i = cmbSPPR->findText(QString::number(tlm::GeheelDeel(tlm::Val(sppr))));
        if (!sppr.isEmpty() && i >= 0) cmbSPPR->setCurrentIndex(i);
        else if (!sppr.isEmpty()) cmbSPPR->setEditText(sppr);
    }
    // The handler runs only when the box differs from what this session holds. It then stores the
    // value the session already has, and for Butler scoring it also brings the results panel in
    // line.
    zetVink(chkZitTI, b.zitTI != 0, &frmMain::chkZitTI_Click);
    zetVink(chkButlerZit, b.butlerZit != 0, &frmMain::chkButlerZit_Click);
    if (b.vtImpsAan) chkVTimps->setEnabled(true);
    // The name and rounds, whole; the codes after the blanks stay out of sight (they are read
    // back from the state).
    tlm::ZetLabelTekst(lblActSchema, modZittingOpzet::KeuzeNaam(m_st.lblActSchema));
    lblSchemaSoort->setText(m_st.SchemaSoortTekst);
    ToonUitslagLijnen();
    cmdPrintDeeln->setEnabled(!m_st.cmbPr.isEmpty());
    cmdPrintDeeln->setText(QStringLiteral("Deelnemerslijsten ..."));
    // Not every load gives an opinion on this button; without one it keeps its state.
    if (b.schemaKnopGezet) cmdToonSchema->setEnabled(b.schemaKnopAan);
    chkZitTI->setEnabled(b.tiBoxAan);
    cmbSPPR->setEnabled(!b.ctrOfBws);
    cmdIndelen->setText(b.ctrOfBws ? QStringLiteral("Paarnamen wijzigen") : QStringLiteral("Deze zitting indelen"));
    // Comes after the settings above and overrules them: when the loaded session does not allow
    // changes, both boxes end up off.
    if (!b.instellingBoxenAan) {
        chkZitTI->setEnabled(false);
        chkButlerZit->setEnabled(false);
    }
    lblSchemaWaarsch->setText(b.schemaWaarschuwing);
    // An individual session has no monitor. The call to ToonSessieData() below does not undo this,
    // because filling in the title only switches that button off and not on.
    if (b.indiv) {
        cmdMonitor->setEnabled(false);
        zetKleur(cmdMonitor, m_knopKleuren[2]);
    }
    ToonSessieData(0);
}

void frmMain::ToonUitslagLijnen() {
    {
        // The boxes are filled in silence. The one choice that counts is made after this block,
        // and its handler is then called once.
        const QSignalBlocker b1(cmbUitvLijn), b2(cmbDummy);
        cmbUitvLijn->clear();
        cmbUitvLijn->addItems(m_st.cmbUitvLijn);
        cmbDummy->clear();
        cmbDummy->addItems(m_st.cmbDummy);
        txtLijnInfo->setText(m_st.txtLijnInfo);
        txtLijnInfo->setVisible(!m_st.txtLijnInfo.trimmed().isEmpty());
        // With a single line there is nothing to choose, so the boxes are off. The top-integral
        // box looks at the other list, which also has the lines that are left out of cmbPr, and
        // needs at least two of them.
        const bool meer = m_st.cmbPr.size() > 1;
        cmbUitvLijn->setEnabled(meer);
        cmbDummy->setEnabled(meer);
        lblLijn->setEnabled(meer);
        chkUitslag_TI->setEnabled(m_st.cmbUitvLijn.size() > 1);
    }
    // Selecting the first line with pairs runs the handler of the line combo.
    if (cmbDummy->count() > 0) {
        cmbDummy->setCurrentIndex(0);
        cmbDummy_Click();
    }
}

void frmMain::ToonContractenKop() {
    // Without an active session the title must not say anything about contracts, so it is left
    // alone.
    if (Frame11->title() == QStringLiteral("Actieve zitting:")) return;
    Frame11->setTitle(modHoofdvenster::KopTitel(m_st));
}

// The argument tells what is active: 0 a single session, 1 a competition session, 9 none. For 0
// the two flags of the last load can still turn the header into that of an unknown session. Any
// other number changes the frame's title and nothing else.
void frmMain::ToonSessieData(int modus) {
    // Only what belongs to the session named: without an active session, or for one that is
    // held elsewhere or does not read, the header claims nothing about its contracts.
    const bool onbekend = modus == 9 || (modus == 0 && (m_zitLeesfout || m_zitVast));
    Frame11->setTitle(onbekend ? QStringLiteral("Actieve zitting:") : modHoofdvenster::KopTitel(m_st));
    if (modus == 0 && onbekend) {
        {
            // The name is still shown, so the user sees which entry could not be opened, while the
            // movement, date and deals are left empty.
            const QSignalBlocker blok(txtZitting);
            txtZitting->setText(cmbZittingen->currentText());
        }
        txtZitting_Change();
        tlm::ZetLabelTekst(lblActSchema, QString());
        lblDatum->clear();
        lblTI->clear();
        lblSPVDserie->setText(QStringLiteral("Spelverd afwezig"));
        return;
    }
    if (modus == 9) {
        {
            const QSignalBlocker blok(txtZitting);
            txtZitting->clear();
        }
        txtZitting_Change();
        tlm::ZetLabelTekst(lblActSchema, QString());  // its own font, no tool tip of the text before
        lblDatum->clear();
        lblTI->clear();
        lblSPVDserie->setText(QStringLiteral("Spelverd afwezig"));
        return;
    }
    QString prefix;
    int vlag = 0;
    if (modus == 0) {
        const QSignalBlocker blok(txtZitting);
        txtZitting->setText(cmbZittingen->currentText());
        prefix = QStringLiteral("Zitting: ");
        vlag = m_st.TopIntegraal;
    } else if (modus == 1) {
        const QSignalBlocker blok(txtZitting);
        // Round 3, session 2 of a competition "Maandag" gives "Maandag Ro-3 Zit-2".
        txtZitting->setText(m_st.ActieveCompetitie + QStringLiteral(" Ro-") + QString::number(m_st.ActCompRonde) +
                            QStringLiteral(" Zit-") + QString::number(m_st.ActCompZitting));
        tlm::ZetLabelTekst(lblActSchema, modZittingOpzet::KeuzeNaam(m_st.Competitiedata.waarde(0, 5)));
        prefix = QStringLiteral("Competitie: ");
        vlag = m_st.CompTopIntegraal;
    } else {
        return;
    }
    txtZitting_Change();
    lblDatum->setText(m_st.ZittingDatum);
    // The words appear only when the flag is 1, taken from the session or from the competition
    // depending on what is active. Otherwise the label is emptied, so nothing stays of the session
    // before.
    lblTI->setText(vlag == 1 ? prefix + QStringLiteral("Topintegraal") : QString());
    // Has to run before the next line, which shows the text it leaves in the state.
    modAlgemeen::ToonSpelverdLijnen(m_st);
    lblSPVDserie->setText(m_st.lblSPVDserie);
}

void frmMain::txtZitting_Change() {
    const bool leeg = txtZitting->text().isEmpty();
    QPalette p = txtZitting->palette();
    // Yellow shows that a session is active, the colour of a button that the box is empty.
    p.setColor(QPalette::Base, leeg ? QApplication::palette().color(QPalette::Button) : kGeel);
    txtZitting->setPalette(p);
    if (leeg) {
        txtZitting->setToolTip(QString());
        cmdMonitor->setEnabled(false);
        zetKleur(cmdMonitor, QApplication::palette().color(QPalette::Button));
    } else {
        // 12 points bold, smaller for a longer title; one still wider than the box at 8 points
        // is shortened in the middle, whole in the tool tip.
        const QString titel = txtZitting->toolTip().isEmpty() || !txtZitting->text().contains(QChar(0x2026))
                                  ? txtZitting->text()
                                  : txtZitting->toolTip();
        // The title chosen above is the whole one: when the box holds a shortened text, recognised
        // by the ellipsis character, the tool tip has the full form. Without this a second run
        // would measure and shorten a text that was already shortened.
        QFont f = txtZitting->font();
        f.setBold(true);
        const int ruimte = txtZitting->width() - Px(100);
        // Tries 12, 11, 10, 9 and 8 points and stops at the first size that fits. If none does,
        // the font stays at 8 and the text is shortened below.
        for (int punten = 12; punten >= 8; --punten) {
            f.setPointSize(punten);
            if (QFontMetrics(f).horizontalAdvance(titel) <= ruimte) break;
        }
        txtZitting->setFont(f);
        txtZitting->setToolTip(titel);
        const QString getoond = QFontMetrics(f).elidedText(titel, Qt::ElideMiddle, ruimte);
        if (getoond != txtZitting->text()) {
            // Setting the text would send textChanged and start this method again from within
            // itself.
            const QSignalBlocker blok(txtZitting);
            txtZitting->setText(getoond);
        }
        // Shows the start of the title, as a line edit otherwise scrolls to where the cursor was
        // left.
        txtZitting->setCursorPosition(0);
    }
    txtSnelSpel->setEnabled(!leeg);
    lblSpelinfo->setEnabled(!leeg);
    cmdHaalZitSpecs->setEnabled(!leeg);
}

void frmMain::cmdOK_Click() {
    // A session whose line table could not be read is not taken (the reader said why when
    // it was chosen); choosing it again reads the file again.
    if (!m_zitLeesfout) cmbZittingen_Click();
    // The reload above may also find that another program has taken the session since it was
    // chosen. Nothing has been freed at this point, so the user stays on the panel and can choose
    // another.
    if (m_zitVast) return;  // another program holds it: the choice has just said so again
    if (m_zitLeesfout) {
        m_st.meldingen().waarschuwing(QStringLiteral("De zittinggegevens van '") + cmbZittingen->currentText() +
                                      QStringLiteral("' zijn niet te lezen (Zitdata.txt).\nKies een andere zitting, of "
                                                     "herstel het bestand en kies de zitting opnieuw."));
        return;
    }
    // Nor one without its pairs: its results would be empty.
    if (const QString fout = modHoofdvenster::ParenBestandFout(m_st); !fout.isEmpty()) {
        m_st.meldingen().waarschuwing(fout);
        return;
    }
    cmdTLMinstellingen->setEnabled(true);
    Frame1->setEnabled(true);
    ToonFrame(4);
    Text1->show();
    // All steps come on, after which step 7 depends on there being a contracts file. The blocking
    // in the else branch switches off "Einde", which is why that is enabled again further down.
    KnoppenVrij(QStringLiteral("1234567"));
    if (modAlgemeen::BestaatContractenBestand(m_st)) KnoppenVrij(QStringLiteral("7"));
    else KnoppenBlokkeer(QStringLiteral("7"));
    // The reload has cleared the Butler box of the results. It comes back by itself only if the
    // session's own Butler box changed during that load, which it does not on a second load of the
    // same session. So it is set here, with its handler, from the stored scoring.
    if ((m_st.CompetitieModus == 0 && m_st.PercentageTelling == 1) ||
        (m_st.CompetitieModus == 1 && m_st.CompButler == 1))
        zetVink(chkImpScores, true, &frmMain::chkImpScores_Click);
    // Called only after all checks have passed and the Butler setting is in the state. The header
    // is filled after it, so that it shows the state as it then is.
    modHoofdvenster::Akkoord(m_st);
    ToonSessieData(0);
    cmdKiesZitting->setFocus();
    cmdEinde->setEnabled(true);
    cmdMonitor->setEnabled(true);
    zetKleur(cmdMonitor, kGroen);
    txtSnelSpel->setEnabled(true);
    lblSpelinfo->setEnabled(true);
}

void frmMain::chkZitTI_Click() {
    const bool aan = chkZitTI->isChecked();
    // When the change could not be stored, the box goes back to its old position, so the window
    // keeps showing what the session holds.
    if (!modHoofdvenster::ZetZitTI(m_st, aan)) {
        const QSignalBlocker blok(chkZitTI);
        chkZitTI->setChecked(!aan);
    }
}

void frmMain::chkButlerZit_Click() {
    const bool aan = chkButlerZit->isChecked();
    if (!modHoofdvenster::ZetButlerZit(m_st, aan)) {
        const QSignalBlocker blok(chkButlerZit);
        chkButlerZit->setChecked(!aan);
        return;
    }
    // The results panel follows the session's own setting, and the box there is then switched off
    // so that it cannot be set to something else.
    zetVink(chkImpScores, aan, &frmMain::chkImpScores_Click);
    chkImpScores->setEnabled(false);
}

void frmMain::cmbSPPR_Click() {
    // A refused value (said there) leaves the file as it was, and the box shows it again.
    if (!modHoofdvenster::ZetBordenPerRonde(m_st, cmbSPPR->currentText())) {
        const QSignalBlocker blok(cmbSPPR);
        const int i = cmbSPPR->findText(m_st.cmbSppr);
        if (i >= 0) cmbSPPR->setCurrentIndex(i);
        cmbSPPR->setEditText(m_st.cmbSppr);
        return;
    }
    // The value is read back from line A in the line table and not copied from the box. What the
    // user typed is thereby shown as it was stored.
    m_st.cmbSppr = m_st.LijnTabel.waarde(1, 6);
    const QSignalBlocker blok(cmbSPPR);
    const int i = cmbSPPR->findText(m_st.cmbSppr);
    if (i >= 0) cmbSPPR->setCurrentIndex(i);
    cmbSPPR->setEditText(m_st.cmbSppr);
}

void frmMain::txtZitdatum_LostFocus() {
    // Leaving the box without a change writes nothing to the session.
    if (txtZitdatum->text() == m_st.ZittingDatum) return;
    // The box shows the date as it is stored (a refused one: the stored one again).
    static_cast<void>(modHoofdvenster::ZetZitdatum(m_st, txtZitdatum->text()));
    txtZitdatum->setText(m_st.ZittingDatum);
    lblDatum->setText(m_st.ZittingDatum);
}

void frmMain::chkZittingVerw_Click() { cmdZitVerwijderen->setEnabled(chkZittingVerw->isChecked()); }

void frmMain::cmdZitVerwijderen_Click() {
    // Counted on the list: with one entry left the removal is refused before anything is asked or
    // looked up.
    if (cmbZittingen->count() == 1) {
        m_st.meldingen().waarschuwing(QStringLiteral(
            "U kunt deze zitting pas verwijderen als er nog een zitting voorhanden is.\nEr moet minimaal 1 zitting "
            "aanwezig zijn."));
        return;
    }
    // Not while another program has it open.
    if (!ZittingVrij()) return;
    // The folder of the chosen entry goes, whatever name its Zitdata.txt holds.
    const QString naam = cmbZittingen->currentText();
    const auto map = modZitData::ZittingMap(m_st, LijstMap());
    if (!map) return;
    // A session another program works on stays; one with contracts or a result is named so.
    if (const auto houder = tlm::ZittingHouderVan(*map)) {
        m_st.meldingen().waarschuwing(modHoofdvenster::ZittingVastMelding(naam, *houder) +
                                      QStringLiteral("\nDe zitting is niet verwijderd."));
        return;
    }
    // Says in words what the session contains, and is empty when nothing was played. The question
    // then leaves that sentence out.
    const QString gespeeld = tlm::SpeelgegevensTekst(tlm::SpeelgegevensVan(*map));
    if (!m_st.meldingen().vraagVerwijderen(QStringLiteral("Weet u zeker dat u zitting '") + naam +
                                               QStringLiteral("' volledig wil verwijderen?\n") +
                                               (gespeeld.isEmpty() ? QString()
                                                                   : QStringLiteral("\nDeze zitting bevat ") + gespeeld +
                                                                         QStringLiteral(".\n")),
                                           QString(), tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // The two paths may be written differently for the same folder, so both are resolved and
    // cleaned before they are compared. The hold is only let go when it is on the folder that is
    // to be removed; one on another session stays.
    if (QDir::cleanPath(tlm::ZoekPad(m_st.ZittingSlot.map())) == QDir::cleanPath(tlm::ZoekPad(*map)))
        m_st.ZittingSlot.LaatLos();  // the lock goes with its folder
    // In one step: renamed aside, then removed; cut off, the next start finishes it.
    QString fout;
    if (!platform::VerwijderMapInEenStap(*map, m_st.ZittingenMap, &fout)) {
        m_st.meldingen().waarschuwing(QStringLiteral("De zitting '") + naam +
                                      QStringLiteral("' is niet (geheel) verwijderd: ") + fout);
    } else {
        m_st.meldingen().informatie(QStringLiteral("Alle zittinggegevens van '") + naam +
                                    QStringLiteral("' zijn verwijderd."));
    }
    // The removed session may not be preferred when the list is filled again. VulZittingenLijst()
    // then chooses and loads another one if it finds a suitable entry.
    m_st.ActieveZitting.clear();
    VulZittingenLijst();
    cmdZitVerwijderen->setEnabled(false);
    chkZittingVerw->setChecked(false);
}

void frmMain::cmdZitNieuw_Click() {
    m_st.BWSimportZitting = 0;
    m_st.SchemaBestand = tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("Schemas.txt"));
    // A movement list that cannot be read is named by the reader; the index keeps what it held.
    static_cast<void>(modHaalSchemadata::LeesSchemaIndex(m_st));
    // The length of the list before the dialog is the only sign of a new session afterwards: the
    // dialog returns nothing, but a list that has grown has the new folder in front.
    const qsizetype voor = m_st.cmbZittingen.size();
    openVenster("dlgZittingOpzet", true);
    // The dialog puts a session it made first in the list; then that one is chosen and
    // loaded. Without a new session the chosen one is loaded again as it was.
    if (m_st.cmbZittingen.size() > voor) {
        const QString map = m_st.cmbZittingen.front();
        const QSignalBlocker blok(cmbZittingen);
        // The list on the screen is not rebuilt, only extended. The folder name serves for the
        // moment as shown text, data and stored name, and the entry is marked as readable so that
        // it can be chosen.
        cmbZittingen->insertItem(0, map, map);
        cmbZittingen->setItemData(0, map, kNaamRol);
        cmbZittingen->setItemData(0, true, kLeesbaarRol);
        cmbZittingen->setCurrentIndex(0);
        cmdZitVerwijderen->setEnabled(false);
    }
    if (cmbZittingen->currentIndex() >= 0) cmbZittingen_Click();
}

// ---------------------------------------------------------------------------------------
// Contracts reset, quick lookup and help

void frmMain::chkCtrBestVerw_Click() { cmdCtrBestVerw->setEnabled(chkCtrBestVerw->isChecked()); }

// Only shows or hides the start button; whether it is enabled is decided by the search for its
// program.
void frmMain::chkQVKnopAan_Click() { cmdStartQV->setVisible(chkQVKnopAan->isChecked()); }

void frmMain::cmdCtrBestVerw_Click() {
    // An open contract window saves its grid first; left open it would write the contracts
    // back once they are gone.
    if (!SluitContractvenster() ||
        !m_st.meldingen().vraagVerwijderen(modHoofdvenster::VerwijderContractbestandenVraag(m_st),
                                           QStringLiteral("Contractenbestand verwijderen"), tlm::MeldingSoort::Waarschuwing,
                                           tlm::VerliesKnoppen::OKAnnuleren)) {
        // Refusing, or a contract window that stays open, brings the panel back to its first
        // state: to remove the file the box must be ticked again.
        chkCtrBestVerw->setChecked(false);
        cmdCtrBestVerw->setEnabled(false);
        return;
    }
    QStringList gebleven;
    // Files that could not be removed come back in the list. An empty list means that all went,
    // and that decides both the message and the label at the end.
    modHoofdvenster::VerwijderContractbestanden(m_st, &gebleven);
    if (gebleven.isEmpty())
        m_st.meldingen().waarschuwing(QStringLiteral("De Contracten en Score-bestanden zijn verwijderd!"));
    else
        m_st.meldingen().waarschuwing(QStringLiteral("Niet alle Contracten en Score-bestanden zijn verwijderd; deze "
                                                     "bestanden konden niet worden verwijderd:\n") +
                                      gebleven.join(u'\n'));
    // The session is loaded again because the presence of contracts decides which of its settings
    // may be changed, such as the boards per round.
    cmbZittingen_Click();
    chkCtrBestVerw->setChecked(false);
    cmdCtrBestVerw->setEnabled(false);
    if (gebleven.isEmpty()) Label13->setText(QStringLiteral("TLM-contractenbestand is afwezig"));
}

void frmMain::ToonSnelSpel() {
    const QString tekst = txtSnelSpel->text().trimmed();
    if (tekst.isEmpty()) return;
    m_st.SnelSpelActief = 0;
    // The box is emptied before the text is judged, so an invalid entry also disappears and the
    // next one can be typed at once.
    txtSnelSpel->clear();
    const modHoofdvenster::SnelSpel s = modHoofdvenster::LeesSnelSpel(m_st, tekst);
    if (!s.geldig) return;
    // The windows opened below find the line and board in the state, and the flag tells them to
    // use these. It is cleared directly after opening, so a window opened in the normal way later
    // does not take over an old lookup.
    m_st.SnelSpelActief = 1;
    m_st.SnelSpelLijn = s.lijn;
    m_st.SnelSpelNr = s.spel;
    if (s.verdeling) openVenster("frmPicSpel", false);
    else if (m_st.IndivSchema == 1)
        m_st.meldingen().waarschuwing(QStringLiteral("Scorekaart van een Individuele zitting kan niet getoond worden."));
    else openVenster("frmScorekaart", false);
    m_st.SnelSpelActief = 0;
}

void frmMain::OpenDocument(const QString& bestand) { modHoofdvenster::OpenDocument(m_st, bestand); }

void frmMain::cmdInternet_Click() {
    // The address is a setting of the installation (the register), with the maker's site
    // as default.
    const auto adres = m_st.omgeving.register_.lees(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Talmoro\\Internetsite"));
    m_st.meldingen().openExtern(adres.value_or(QStringLiteral("https://www.talmoro.nl")));
}

void frmMain::cmdPrintHelp_Click() {
    m_st.LeesStatus = 0;
    const auto doc =
        modHoofdvenster::OverzichtDocument(Text1->toPlainText(), Text1->font().family(), Text1->font().pointSizeF());
    QPrinter printer;
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = QStringLiteral("Programma-overzicht");
    const tlm::Printresultaat r = tlm::Print(*doc, printer, *m_printerkeuze, opdracht);
    // Only cancelling by the user sets LeesStatus to 1; any other outcome leaves the 0 set at the
    // top.
    if (r.uitkomst == tlm::Printuitkomst::Geannuleerd) m_st.LeesStatus = 1;
}

// ---------------------------------------------------------------------------------------
// Results panel

void frmMain::cmdUitslagen_Click() {
    m_st.PercZitToevoegen = 0;
    cmdTLMinstellingen->setEnabled(false);
    KnoppenBlokkeer(QStringLiteral("123456"));
    ToonFrame(3);
    Frame1->setEnabled(false);
    const bool comp = m_st.CompetitieModus == 1;
    // Keeps the session's own setting, because the box on this panel writes to the same field of
    // the state. cmdOKUitsl_Click() puts it back.
    m_tiVoorUitslagen = m_st.TopIntegraal;
    chkUitslag_TI->setEnabled(true);
    zetVink(chkUitslag_TI, false, &frmMain::chkUitslag_TI_Click);
    chkImpScores->setEnabled(false);
    // A single session and a competition each have their own flag, and the mode decides which one
    // counts. The Butler box below is chosen in the same way.
    if ((!comp && m_st.TopIntegraal == 1) || (comp && m_st.CompTopIntegraal == 1))
        zetVink(chkUitslag_TI, true, &frmMain::chkUitslag_TI_Click);
    if ((!comp && m_st.PercentageTelling == 1) || (comp && m_st.CompButler == 1))
        zetVink(chkImpScores, true, &frmMain::chkImpScores_Click);
    if (comp) {
        fraZitUitslag->setTitle(QStringLiteral("Competitie-zitting ") + QString::number(m_st.ActCompZitting));
        lblMeld1->setText(QStringLiteral("De uitslagen van de zitting worden direct verwerkt in de competitie."));
        cmdCompZitPercNaarBest->setEnabled(true);
        cmdCompOverz->setEnabled(true);
        fraCompStand->show();
    } else {
        fraCompStand->hide();
        fraZitUitslag->setTitle(QStringLiteral("Zittinguitslag"));
        lblMeld1->clear();
        cmdCompZitPercNaarBest->setEnabled(false);
        cmdCompOverz->setEnabled(false);
    }
    chkNZOWuitslag->setChecked(false);
    m_st.chkNZOWuitslag = 0;
    chkNZOWuitslag->setEnabled(!comp);
    // The list is indexed by line number from 1, so a size above 1 means that there are lines
    // belonging to a combination table. No top-integral or separate direction result is offered
    // for those, which overrules the choices made above.
    if (m_st.CombiTafelLijnen.size() > 1) {
        zetVink(chkUitslag_TI, false, &frmMain::chkUitslag_TI_Click);
        chkUitslag_TI->setEnabled(false);
        chkNZOWuitslag->setChecked(false);
        chkNZOWuitslag->setEnabled(false);
    }
    const bool indiv = m_st.IndivSchema == 1;
    if (indiv) chkUitslag_TI->setEnabled(false);
    for (QPushButton* k : {cmdFQSstaten, cmdPublish, cmdPercRaden, cmdZitTeams}) k->setVisible(!indiv);
    const auto od = [this](const char* t) { return modHoofdvenster::Onderdrukt(m_st, QString::fromLatin1(t)); };
    // Suppressed features are only hidden, after the lines above may have shown them for this kind
    // of session. The order matters: the other way round a suppressed button would come back.
    if (od("ODSCOREB")) cmdScorebriefjes->hide();
    if (od("ODSCOREK")) cmdToonScorekrt->hide();
    if (od("ODLUPERC")) cmdPercRaden->hide();
    if (od("ODLUTEAMS")) cmdZitTeams->hide();
    cmdZitCorr->setEnabled(!(indiv || tlm::Val(m_st.LijnTabel.waarde(1, 10)) > 0 ||
                             tlm::Val(m_st.LijnTabel.waarde(1, 11)) > 0));
    // Shows or hides the three pdf buttons together. The exceptions for a suppressed frequency
    // list and for an individual session come after it, as this line would otherwise undo them.
    const bool pdf = m_st.MaakPDF == 1;
    for (QPushButton* k : {cmdMaakPDF_Z, cmdMaakPDF_ZR, cmdMaakPdf_F}) k->setVisible(pdf);
    if (od("ODFREQ")) {
        cmdFQSstaten->hide();
        cmdMaakPdf_F->hide();
    }
    if (indiv) {
        cmdMaakPdf_F->hide();
        cmdMaakPDF_ZR->hide();
    }
    // The session's result file holds the kind of result the box shows, as a click on the box
    // makes it (a top-integral look left behind by a closed program is undone here).
    static_cast<void>(frmMainUitslag::ZetUitslagSoort(m_st, *m_uitslagen, chkUitslag_TI->isChecked()));
}

bool frmMain::uitslagTIbijOpenen() const {
    // Gives the same answer as the box gets when step 7 opens: a combination table rules it out,
    // and otherwise the flag of the active mode decides. The two places have to be changed
    // together.
    if (m_st.CombiTafelLijnen.size() > 1) return false;
    return m_st.CompetitieModus == 1 ? m_st.CompTopIntegraal == 1 : m_st.TopIntegraal == 1;
}

void frmMain::cmdOKUitsl_Click() {
    cmdTLMinstellingen->setEnabled(true);
    // Comes before the setting is put back, because its handler sets TopIntegraal to 0 when the
    // box was ticked.
    zetVink(chkUitslag_TI, false, &frmMain::chkUitslag_TI_Click);
    // Unticking restores the panel; the session keeps its own setting, and a look at the
    // top-integral result (the box ticked here, its sheet shown and closed) ends: the result
    // file holds again what step 7 will show when it opens, which the other programs read.
    if (m_tiVoorUitslagen >= 0) m_st.TopIntegraal = m_tiVoorUitslagen;
    // The value -1 says that nothing is kept. A second call without step 7 in between, for example
    // from the batch window, then leaves the session's setting alone.
    m_tiVoorUitslagen = -1;
    if (m_st.BWSimportZitting == 1) m_st.TopIntegraal = 0;
    // Has to follow the restored setting, since uitslagTIbijOpenen() reads it to decide which kind
    // of result the file must hold.
    static_cast<void>(frmMainUitslag::ZetUitslagSoort(m_st, *m_uitslagen, uitslagTIbijOpenen()));
    KnoppenVrij(QStringLiteral("1234567"));
    ToonFrame(4);
    Frame1->setEnabled(true);
}

void frmMain::chkUitslag_TI_Click() {
    // Ranking set up for one kind of result does not apply to the other.
    m_st.RankParam[1] = 0;
    const bool aan = chkUitslag_TI->isChecked();
    m_st.chkUitslag_TI = aan ? 1 : 0;
    QFont f = chkUitslag_TI->font();
    if (aan) {
        cmbUitvLijn->hide();
        cmbDummy->hide();
        lblLijn->hide();
        f.setPointSize(10);
        chkUitslag_TI->setFont(f);
        chkUitslag_TI->setStyleSheet(QStringLiteral("color: red"));
        cmdZittingUitslag->setText(QStringLiteral("Toon/print TopInt-Zittinguitslag"));
        cmdToonScorekrt->setText(QStringLiteral("Toon/print Scorekaarten"));
        cmdZitCorr->setEnabled(false);
        cmdMaakAllePDFs->setEnabled(false);
        {
            // Adding the items and ticking them would each run List2_Click() on a half-filled
            // list. It is called once after the block instead.
            const QSignalBlocker blok(List2);
            List2->clear();
            for (int i = 0; i < cmbUitvLijn->count(); ++i) {
                auto* item = new QListWidgetItem(cmbUitvLijn->itemText(i), List2);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                // Item i belongs to row i + 1 of the line table, so item 0 is line A in row 1.
                // Lines with pairs start ticked, empty ones do not.
                item->setCheckState(tlm::Val(m_st.LijnTabel.waarde(i + 1, 3)) > 0 ? Qt::Checked : Qt::Unchecked);
            }
        }
        List2_Click();
        frameTI->show();
        frameTI->raise();
        m_st.TopIntegraal = 1;
    } else {
        cmbDummy->show();
        lblLijn->show();
        f.setPointSize(8);
        chkUitslag_TI->setFont(f);
        chkUitslag_TI->setStyleSheet(QString());
        // The result button names the line it shows again (a combination table: see below).
        const QString lijn = cmbUitvLijn->currentText().left(1);
        cmdZittingUitslag->setText(lijn.isEmpty() ? QStringLiteral("Toon/print Zittinguitslag")
                                                  : QStringLiteral("Toon/print Zittinguitslag van lijn ") + lijn);
        // Runs after the caption has been set, because for a line of a combination table it
        // replaces that caption with one without a letter.
        cmbUitvLijn_Click();
        cmdZitCorr->setEnabled(true);
        cmdMaakAllePDFs->setEnabled(true);
        m_st.TopIntegraal = 0;
        frameTI->hide();
    }
}

void frmMain::List2_Click() {
    // The letters of the ticked lines in list order: with A and C ticked out of A, B and C the
    // state gets "AC". With nothing ticked it is empty.
    QString lijnen;
    for (int i = 0; i < List2->count(); ++i)
        if (List2->item(i)->checkState() == Qt::Checked) lijnen += List2->item(i)->text();
    m_st.TIlijnen = lijnen;
}

void frmMain::cmbDummy_Click() {
    const QString letter = cmbDummy->currentText();
    cmdZittingUitslag->setText(QStringLiteral("Toon/print Zittinguitslag van lijn ") + letter);
    // The visible box leaves out some lines that the hidden one has, so their positions can
    // differ. The line is therefore found by its letter and not by its index.
    const int i = cmbUitvLijn->findText(letter);
    if (i >= 0) cmbUitvLijn->setCurrentIndex(i);
    cmbUitvLijn_Click();
}

void frmMain::cmbUitvLijn_Click() {
    const QString tekst = cmbUitvLijn->currentText();
    // The letter becomes the line number: "A" is code 65 and gives 1, "C" gives 3. An empty box
    // leaves the previous line number in the state.
    if (!tekst.isEmpty()) m_st.UitvLijn = tekst.at(0).unicode() - 64;
    cmdToonScorekrt->setText(QStringLiteral("Toon/print Scorekaarten"));
    cmdZittingUitslag->setEnabled(true);
    cmdZitCorr->setEnabled(true);
    cmdScorebriefjes->setEnabled(true);
    // The line number is checked against the size of both lists before it is used as an index,
    // because a session without combination tables can have them shorter than the number of lines.
    const int n = m_st.UitvLijn;
    const bool verwijst = n >= 0 && static_cast<size_t>(n) < m_st.CTLijnVerwijzing.size() &&
                          m_st.CTLijnVerwijzing[static_cast<size_t>(n)] != 0;
    // A line with combination tables that is not itself referred to another line has no result of
    // its own: the buttons for its result, correction and score slips go off, and the caption
    // loses its letter. They were switched on above, so choosing another line brings them back.
    if (!verwijst && m_st.CombiTafelLijnen.size() > 1 && n < m_st.CombiTafelLijnen.size() &&
        !m_st.CombiTafelLijnen.at(n).isEmpty()) {
        cmdZittingUitslag->setEnabled(false);
        cmdZitCorr->setEnabled(false);
        cmdScorebriefjes->setEnabled(false);
        cmdZittingUitslag->setText(QStringLiteral("Toon/print Zittinguitslag"));
    }
}

void frmMain::KiesUitvLijn(int index) {
    cmbUitvLijn->setCurrentIndex(index);
    cmbUitvLijn_Click();
}

void frmMain::chkNZOWuitslag_Click() {
    if (!chkNZOWuitslag->isChecked()) {
        m_st.chkNZOWuitslag = 0;
        return;
    }
    // The result by direction does not go together with a top-integral or a Butler result. In both
    // cases the tick is taken away again with a message; only for a normal result does it stay.
    if (m_st.TopIntegraal == 1) {
        m_st.meldingen().bericht(QStringLiteral("Topintegraal-uitslag niet mogelijk in NZ/OW-richting!"));
        chkNZOWuitslag->setChecked(false);
    } else if (m_st.PercentageTelling == 1) {
        m_st.meldingen().bericht(QStringLiteral("Butler-uitslag niet mogelijk in NZ/OW-richting!"));
        chkNZOWuitslag->setChecked(false);
    } else {
        m_st.meldingen().waarschuwing(QStringLiteral("U beoordeelt zelf aan de hand van het gekozen schema of de NZ/OW-uitslag van lijn ") +
                                      cmbUitvLijn->currentText() + QStringLiteral(" de juiste uitslag is!"));
    }
    // Read from the box once more, because it may just have been unticked. Setting the tick from
    // code does not start this handler again.
    m_st.chkNZOWuitslag = chkNZOWuitslag->isChecked() ? 1 : 0;
}

void frmMain::chkImpScores_Click() {
    chkImpScores->setEnabled(false);
    m_st.chkImpScores = chkImpScores->isChecked() ? 1 : 0;
    // Butler scoring needs the imp scale, and the datum scores kept so far are reset to a list
    // with one empty element.
    if (chkImpScores->isChecked()) {
        mod1BerekenMPs::VulImpSchaal(m_st);
        m_st.DatumScores = QStringList{QString()};
    } else {
        // The team imps are a variant of the Butler imps and cannot stay on without them.
        chkVTimps->setChecked(false);
        m_st.chkVTimps = 0;
    }
}

void frmMain::chkVTimps_Click() {
    m_st.chkVTimps = chkVTimps->isChecked() ? 1 : 0;
    // Ticking the variant also ticks the Butler imps, with their handler. That handler leaves this
    // box alone when it switches on, so the two do not call each other in a circle. Unticking the
    // variant leaves the Butler imps as they are.
    if (chkVTimps->isChecked() && !chkImpScores->isChecked()) zetVink(chkImpScores, true, &frmMain::chkImpScores_Click);
}

void frmMain::cmdZittingUitslag_Click() { frmMainUitslag::cmdZittingUitslag_Click(m_st, *m_uitslagen); }

void frmMain::cmdToonScorekrt_Click() { frmMainUitslag::cmdToonScorekrt_Click(m_st, *m_uitslagen); }

void frmMain::cmdZitCorr_Click() { frmMainUitslag::cmdZitCorr_Click(m_st, *m_uitslagen); }

void frmMain::cmdScorebriefjes_Click() {
    if (!modAlgemeen::BestaatContractenBestand(m_st)) {
        m_st.meldingen().waarschuwing(QStringLiteral("U moet eerst contracten ingeven in deze zitting!"));
        return;
    }
    // The pairs have to be in the state before the window is made, as it shows slips for them.
    frmMainUitslag::BouwTIparen(m_st);
    frmScorebriefjes venster(m_st, *m_scorebriefVensters, this);
    toon(venster);
}

// The result documents of every line, one PDF a line, as the batch window makes them.
void frmMain::MaakPdfsVan(const char* soort) {
    // Zero makes the run produce files; 1 would send it to paper.
    m_st.SnelPrint = 0;
    QString PDFsoort = QString::fromLatin1(soort);
    modPdfUitvoer::UitslagBronnen bronnen;
    modPdfUitvoer::MaakPDFs(m_st, PDFsoort, bronnen);
}

void frmMain::cmdMaakPDF_Z_Click() { MaakPdfsVan("Z"); }

void frmMain::cmdMaakPDF_ZR_Click() { MaakPdfsVan("ZR"); }

void frmMain::cmdMaakPDF_F_Click() { MaakPdfsVan("F"); }

void frmMain::cmdFQSstaten_Click() {
    if (m_st.TopIntegraal == 1) {
        // For a top-integral result the pairs of the ticked lines are added up, item i standing
        // for row i + 1 as in the filling of the list. Three lines of 40, 35 and 24 pairs make 99
        // and pass; one pair more makes 100 and is refused.
        int paren = 0;
        for (int i = 0; i < List2->count(); ++i)
            if (List2->item(i)->checkState() == Qt::Checked) paren += tlm::GeheelDeel(tlm::Val(m_st.LijnTabel.waarde(i + 1, 3)));
        if (paren >= 100) {
            m_st.meldingen().waarschuwing(QStringLiteral("Er zijn ") + QString::number(paren) +
                                          QStringLiteral(" paren\nEr kunnen maximaal 99 paren worden getoond.\nU kunt niet verder!"));
            return;
        }
    } else if (tlm::Val(m_st.LijnTabel.waarde(m_st.UitvLijn, 3)) == 0) {
        m_st.meldingen().waarschuwing(QStringLiteral("Deze lijn heeft GEEN paren, kies een andere lijn!"));
        return;
    }
    if (!modAlgemeen::BestaatContractenBestand(m_st)) {
        m_st.meldingen().waarschuwing(QStringLiteral("U moet eerst contracten ingeven in deze zitting!"));
        return;
    }
    openVenster("frmFQSmain", true);
}

}  // namespace talmoro
