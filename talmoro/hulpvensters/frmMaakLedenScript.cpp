/*
 * Keeps a list of member names, ListH, in step with the ticked groups and turns it into a script
 * file on request. Each tick or untick rereads the member file, rebuilds ListH through
 * modLedenScript and refreshes the count and the text box. Writing starts from the file again
 * instead of from what is on screen: read, check, rebuild ListH, write. Groups are read once, when
 * the window is built, while the names follow the file at each fetch. The explanation is a
 * separate dialog that lays itself out on resizing and prints its own text box.
 */
#include "frmMaakLedenScript.h"

#include "Bestanden.h"
#include "Hulpvenster.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "Schuifvlak.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace talmoro {

using hulpvenster::Tw;

namespace {
template <class W>
W* LsMaak(QWidget* ouder, const char* naam, const QString& tekst, int x, int y, int b, int h) {
    auto* w = new W(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    // QListWidget and QPlainTextEdit have no setText, so this branch must be dropped at compile
    // time; a text passed for those two is ignored.
    if constexpr (!std::is_same_v<W, QListWidget> && !std::is_same_v<W, QPlainTextEdit>) w->setText(tekst);
    w->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    return w;
}
}  // namespace

frmMaakLedenScript::frmMaakLedenScript(Staat& st, tlm::Printerkeuze& printer, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_printer(printer) {
    setObjectName(QStringLiteral("frmMaakLedenScript"));
    setWindowTitle(QStringLiteral("Maak Scriptfile met namen tbv Keuzelijst op Webpagina"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setFixedSize(Tw(9930), Tw(7300));
    toonModaal = [](QDialog& d) { d.exec(); };

    LsMaak<QLabel>(this, "Label1", QStringLiteral("Kies 1 of meer ledengroepen"), 120, 120, 2600, 250);
    lst1 = LsMaak<QListWidget>(this, "lst1", {}, 120, 400, 2600, 4000);
    chkPartner = LsMaak<QCheckBox>(this, "chkPartner", QStringLiteral("Speler 'Partner..' ook tonen"), 120, 4500, 2600, 300);
    chkPartner->setChecked(true);
    // The caption whole in its narrow column: a smaller font where the screen's is too wide.
    for (QFont lf = chkPartner->font(); chkPartner->sizeHint().width() > chkPartner->width() && lf.pointSizeF() > 6;) {
        // The size hint follows the widget's own font, so the smaller font has to be set before
        // the condition measures again. Half a point goes per pass: from 9 points the loop ends at
        // 6 at the latest, even if the caption is still too wide.
        lf.setPointSizeF(lf.pointSizeF() - 0.5);
        chkPartner->setFont(lf);
    }
    LsMaak<QLabel>(this, "Label5", QStringLiteral("Overleden spelers ('overl') zijn uitgesloten!"), 120, 4850, 2600, 500)
        ->setWordWrap(true);
    LsMaak<QLabel>(this, "Label7", QStringLiteral("NBBnummer wordt niet gebruikt."), 120, 5400, 2600, 500)
        ->setWordWrap(true);
    LsMaak<QLabel>(this, "Label2",
                   QStringLiteral("Reg   Ledengroep   TLMkey   NBBnr     Speler"), 2900, 120, 6800, 250);
    txt1 = LsMaak<QPlainTextEdit>(this, "txt1", {}, 2900, 400, 6800, 5300);
    txt1->setReadOnly(true);
    // One member stays on one row, and the fixed-width font set below keeps the columns straight.
    txt1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(8.25);
    txt1->setFont(courier);
    Label6 = LsMaak<QLabel>(this, "Label6", QStringLiteral("Aantal ...."), 2900, 5780, 3000, 250);
    cmdMaakLedenScript =
        LsMaak<QPushButton>(this, "cmdMaakLedenScript", QStringLiteral("Maak Script tbv de Internetsite"), 2900, 6300, 3200, 450);
    cmdHelp = LsMaak<QPushButton>(this, "cmdHelp", QStringLiteral("Uitleg"), 6300, 6300, 1300, 450);
    // Left edge at 9930 - 120 - 1300 - 120 = 8390, so the button ends at 9690, which is 240 units
    // short of the window's right edge.
    cmdEinde = LsMaak<QPushButton>(this, "cmdEinde", QStringLiteral("Einde"), 9930 - 120 - 1300 - 120, 6300, 1300, 450);
    cmdHaalNamen = LsMaak<QPushButton>(this, "cmdHaalNamen", QStringLiteral("Haal spelernamen"), 120, 6300, 2000, 450);
    // Never shown by this code: ticking a group or clicking chkPartner runs the same slot.
    cmdHaalNamen->hide();
    cmdMaakLedenScript->setEnabled(false);

    // itemChanged also fires when code changes a check state; clicked on the next line fires for a
    // user's click or click(), but not for setChecked.
    connect(lst1, &QListWidget::itemChanged, this, &frmMaakLedenScript::cmdHaalNamen_Click);
    connect(chkPartner, &QCheckBox::clicked, this, &frmMaakLedenScript::cmdHaalNamen_Click);
    connect(cmdHaalNamen, &QPushButton::clicked, this, &frmMaakLedenScript::cmdHaalNamen_Click);
    connect(cmdMaakLedenScript, &QPushButton::clicked, this, &frmMaakLedenScript::cmdMaakLedenScript_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmMaakLedenScript::cmdHelp_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);

    ScriptMap = tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("LedenScript"));
    // A folder that cannot be made is named when the script is written into it.
    (void)tlm::MaakMap(ScriptMap);
    GroepenNaarLijst();
    if (lst1->count() > 0) {
        // Making a row current does not tick it. All entries start unticked, so the fetch below
        // puts the window in its empty state, with a count of 0 and the script button off.
        lst1->setCurrentRow(0);
        cmdHaalNamen_Click();
    }
}

// Read anew at each call, without a cache. A file that cannot be read counts as empty here and
// gives no message; cmdMaakLedenScript_Click does its own reading to be able to report it.
QString frmMaakLedenScript::ledenbestand() const {
    return tlm::LeesTekstBestand(tlm::PadIn(m_st.SpelersMap, QStringLiteral("TLMspelers.txt"))).value_or(QString());
}

void frmMaakLedenScript::GroepenNaarLijst() {
    // The items are already in the list when their flags and check state are set, so each of those
    // calls would emit itemChanged and start a fetch that reads the whole file. Refilling
    // therefore clears the ticks but leaves ListH alone: call cmdHaalNamen_Click afterwards.
    const QSignalBlocker blok(lst1);
    lst1->clear();
    for (const QString& g : modLedenScript::Groepen(ledenbestand())) {
        auto* it = new QListWidgetItem(g, lst1);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // An item without a check state shows no box, so Unchecked has to be set explicitly.
        it->setCheckState(Qt::Unchecked);
    }
}

// The result follows the order of the list, not the order of ticking.
QStringList frmMaakLedenScript::GekozenGroepen() const {
    QStringList gekozen;
    for (int i = 0; i < lst1->count(); ++i)
        if (lst1->item(i)->checkState() == Qt::Checked) gekozen << lst1->item(i)->text();
    return gekozen;
}

void frmMaakLedenScript::cmdHaalNamen_Click() {
    cmdMaakLedenScript->setEnabled(false);
    ListH = modLedenScript::Namen(ledenbestand(), GekozenGroepen(), chkPartner->isChecked());
    Label6->setText(QStringLiteral("Aantal regels: ") + QString::number(ListH.size()));
    cmdMaakLedenScript->setEnabled(!ListH.isEmpty());
    // Only the display loses its carriage returns; the script is built from ListH, not from this
    // text.
    txt1->setPlainText(modLedenScript::ToonNamen(ListH).remove(u'\r'));
}

void frmMaakLedenScript::cmdMaakLedenScript_Click() {
    // The button is disabled while ListH is empty, but the method is public and can be called
    // directly.
    if (ListH.isEmpty()) {
        m_st.meldingen().waarschuwing(QStringLiteral("Geen namen voorhanden!"));
        return;
    }
    // The script holds the members of the file as it is now, and only of a file read whole.
    QString fout;
    const QString pad = tlm::ZoekPad(tlm::PadIn(m_st.SpelersMap, QStringLiteral("TLMspelers.txt")));
    const auto leden = tlm::LeesTekstBestand(pad, &fout);
    // From here on fout holds either the reading error or the verdict on the contents, and an
    // empty text means the file may be used. A file cut off in its fifth line, for example, gives
    // "regel 5 heeft 6 van de 18 velden".
    if (leden) fout = modLedenScript::LedenFout(*leden, pad);
    // Returning before the write leaves an earlier leden.js as it was. The dereference of leden
    // below relies on a failed read having put a text in fout.
    if (!fout.isEmpty()) {
        m_st.meldingen().waarschuwing(fout + QStringLiteral("\nHet scriptfile 'leden.js' is niet gemaakt."));
        return;
    }
    // Uses the ticks and the partner choice of this moment. The text box and the count are not
    // refreshed and keep showing the last fetch.
    ListH = modLedenScript::Namen(*leden, GekozenGroepen(), chkPartner->isChecked());
    if (!tlm::SchrijfAtomair(tlm::PadIn(ScriptMap, QStringLiteral("leden.js")), modLedenScript::Script(ListH), &fout)) {
        m_st.meldingen().waarschuwing(QStringLiteral("Het scriptfile 'leden.js' kon niet worden geschreven:\n") + fout);
        return;
    }
    m_st.meldingen().informatie(
        QStringLiteral("\nHet scriptfile 'leden.js' is aangemaakt en bevindt zich in de map:\n\n") + ScriptMap);
}

void frmMaakLedenScript::cmdHelp_Click() {
    frmMaakLSHelp uitleg(m_printer, this);
    // uitleg lives on the stack, so a replacement for toonModaal may not keep the reference after
    // it returns.
    toonModaal(uitleg);
}

frmMaakLSHelp::frmMaakLSHelp(tlm::Printerkeuze& printer, QWidget* ouder) : QDialog(ouder), m_printer(printer) {
    setObjectName(QStringLiteral("frmMaakLSHelp"));
    setWindowTitle(QStringLiteral("Uitleg"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    txt5 = hulpvenster::MaakTekstvak(this, "txt5");
    txt5->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    txt5->setFont(f);
    txt5->setPlainText(Tekst());
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    connect(cmdPrint, &QPushButton::clicked, this,
            [this] { hulpvenster::PrintTekst(txt5->toPlainText(), QStringLiteral("Arial"), 9, 0, m_printer, false); });
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
    // The controls get no geometry in this constructor; resizeEvent places them and uses all three
    // pointers, so they must exist before the first resize.
    resize(Tw(10500), Tw(7600));
}

// The file and folder names in this text repeat the literals used when the script is written;
// change them together.
QString frmMaakLSHelp::Tekst() {
    return QStringLiteral(
        "Akties tbv de internet-AANMELD-site.\n\n"
        "1. Maak het bestand: vink de ledengroepen aan die in een keuzevak moeten komen en druk op 'Maak Script tbv de "
        "Internetsite'. Het bestand 'leden.js' met alle namen van de gekozen groepen staat dan in de map 'LedenScript'.\n\n"
        "2. Zet het bestand op de internetsite, met een WebDesign-programma of een FTP-programma.\n\n"
        "3. Zet in het WebDesign-programma twee teksten in de indexpagina:\n"
        "   Plaats 1, bovenaan direct onder de paginatitel:\n"
        "   <script language='javascript' type='text/javascript' src='leden.js'></script>\n"
        "   Plaats 2, onderaan direct voor het einde van de body van de pagina:\n"
        "   <script language='javascript' type='text/javascript'>\n"
        "   VulCombo('naam1a');\n"
        "   VulCombo('naam1b');\n"
        "   </script>\n\n"
        "In dit voorbeeld worden twee keuzevakken met de namen 'naam1a' en 'naam1b' gevuld met de spelers uit 'leden.js'. "
        "U kunt meer keuzevakken laten vullen; de namen zijn die u de keuzevakken in het WebDesign-programma hebt gegeven.\n"
        "De keuzevakken worden pas gevuld als een bezoeker de pagina opent.");
}

void frmMaakLSHelp::resizeEvent(QResizeEvent* e) {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    QDialog::resizeEvent(e);
    // The clamp keeps the size from going negative on a surface smaller than the margins.
    txt5->setGeometry(0, 0, std::max(0, vlak->width() - Tw(100)), std::max(0, vlak->height() - Tw(400)));
    // Both buttons hang from the bottom edge: on a surface 7600 units high they run from 7180 to
    // 7480. Print keeps its distance to the left edge, Terug to the right one.
    cmdPrint->setGeometry(Tw(500), vlak->height() - Tw(120) - Tw(300), Tw(1000), Tw(300));
    cmdTerug->setGeometry(vlak->width() - Tw(360) - Tw(1000), vlak->height() - Tw(120) - Tw(300), Tw(1000), Tw(300));
}

}  // namespace talmoro
