/*
 * Edits the general settings straight in the shared Staat: most controls write their value there
 * as soon as the user changes it. Leaving without saving therefore has to put back the club name,
 * ranking decimals and Win2PDF choice remembered at the end of construction. OK checks the club
 * name, writes the settings and closes. Which controls are visible follows from the suppressed
 * functions, so the same routine fills the window at the start and again after the suppression
 * window has been used.
 */
#include "diaTLMInstellingen.h"

#include "Codepagina.h"
#include "Melding.h"
#include "Staat.h"
#include "Vensteropener.h"
#include "modAlgemeen.h"
#include "modInstellingen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talmoro {

// The connections are made before the first filling, unlike the start values, which are taken
// last. Handlers for toggled therefore already run while the window is being filled, and the start
// values include what that filling settled.
diaTLMInstellingen::diaTLMInstellingen(Staat& st, Vensteropener* opener, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_opener(opener) {
    setObjectName(QStringLiteral("diaTLMInstellingen"));
    setWindowTitle(QStringLiteral("Instellingen"));
    const auto knop = [this](const char* naam, const QString& tekst, bool geel = false) {
        auto* b = new QPushButton(tekst, this);
        b->setObjectName(QString::fromLatin1(naam));
        // Otherwise Enter in the club name box would press one of the dialog's buttons, as push
        // buttons in a QDialog are auto-default.
        b->setAutoDefault(false);
        if (geel) b->setStyleSheet(QStringLiteral("background-color: #ffff80;"));
        if (tekst == u"?") b->setFixedWidth(28);
        return b;
    };
    const auto label = [this](const char* naam, const QString& tekst = QString()) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(QString::fromLatin1(naam));
        l->setWordWrap(true);
        return l;
    };
    txtClubnaam = new QLineEdit(this);
    txtClubnaam->setObjectName(QStringLiteral("txtClubnaam"));
    chkRankingAan = new QCheckBox(QStringLiteral("RANKING vrijgeven"), this);
    chkRankingAan->setObjectName(QStringLiteral("chkRankingAan"));
    chkRankingAan->hide();
    cmdHelpRanking = knop("cmdHelpRanking", QStringLiteral("?"), true);
    Label5 = label("Label5");
    lblR = label("lblR", QStringLiteral("Bij Ranking: te tonen decimalen:"));
    cmbRankdec = new QComboBox(this);
    cmbRankdec->setObjectName(QStringLiteral("cmbRankdec"));
    cmdHelpPDF = knop("cmdHelpPDF", QStringLiteral("?"), true);
    Label9 = label("Label9");
    chkWin2PDF = new QCheckBox(QStringLiteral("met Win2PDF"), this);
    chkWin2PDF->setObjectName(QStringLiteral("chkWin2PDF"));
    chkWin2PDF->setToolTip(QStringLiteral("Met automatische naamgeving"));
    chkMakePDFs = new QCheckBox(QStringLiteral("'PDF'-knoppen tonen"), this);
    chkMakePDFs->setObjectName(QStringLiteral("chkMakePDFs"));
    // Stays hidden, yet it has a job: PasOnderdrukkingToe sets its tick, and the toggled handler
    // passes that on to m_st.MaakPDF.
    chkMakePDFs->hide();
    Label6 = label("Label6", QStringLiteral("Dit programma heeft heel veel functies voor alle facetten van het "
                                            "bridgespel."));
    Label7 = label("Label7", QStringLiteral("Het gevolg is dat in sommige schermen veel bedienings- knoppen voorkomen, "
                                            "knoppen waar u misschien helemaal geen boodschap aan hebt omdat u die "
                                            "functies toch niet gebruikt."));
    Label8 = label("Label8", QStringLiteral("Met onderstaande knop kunt u een heleboel functies onderdrukken, waardoor "
                                            "de schermen wellicht overzichtelijker zijn en dus makkelijker te "
                                            "bedienen."));
    cmdOD = knop("cmdOD", QStringLiteral("Functies onderdrukken ..."));
    cmdOD->setToolTip(QStringLiteral("Onderdrukken van functies die u toch niet gebruikt, maakt de schermen "
                                     "overzichtelijker."));
    Label10 = label("Label10");
    cmdBerekUitslag = knop("cmdBerekUitslag", QStringLiteral("Wijze van Scoreberekening."), true);
    Label4 = label("Label4", QStringLiteral("Importeer NBB-spelers standaard naar deze TLM-groep:"));
    txtDefImpGroep = new QLineEdit(this);
    txtDefImpGroep->setObjectName(QStringLiteral("txtDefImpGroep"));
    txtDefImpGroep->setReadOnly(true);
    cmdHelpImpGroep = knop("cmdHelpImpGroep", QStringLiteral("?"), true);
    cmdBWShelp = knop("cmdBWShelp", QStringLiteral("Lees hier hoe"), true);
    cmdTerug = knop("cmdTerug", QStringLiteral("OK en opslaan"));
    cmdImpExpMap = knop("cmdImpExpMap", QStringLiteral("Groeperen van TLM/NBB import-/exportbestanden ..."));

    auto* frame1 = new QGroupBox(QStringLiteral("Algemene instellingen"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g1 = new QGridLayout(frame1);
    g1->addWidget(new QLabel(QStringLiteral("Clubnaam:"), frame1), 0, 0);
    g1->addWidget(txtClubnaam, 0, 1, 1, 2);
    g1->addWidget(new QLabel(QStringLiteral("(verschijnt op de afdrukken)"), frame1), 0, 3);
    g1->addWidget(cmdHelpRanking, 1, 0);
    g1->addWidget(Label5, 1, 1);
    g1->addWidget(lblR, 1, 2);
    g1->addWidget(cmbRankdec, 1, 3);
    g1->addWidget(chkRankingAan, 1, 4);
    g1->addWidget(cmdHelpPDF, 2, 0);
    g1->addWidget(Label9, 2, 1);
    g1->addWidget(chkWin2PDF, 2, 2);
    g1->addWidget(chkMakePDFs, 2, 3);
    auto* frame4 = new QGroupBox(QStringLiteral("BELANGRIJKE AANWIJZING"), this);
    frame4->setObjectName(QStringLiteral("Frame4"));
    auto* f4 = new QVBoxLayout(frame4);
    for (QLabel* l : {Label6, Label7, Label8}) f4->addWidget(l);
    auto* od = new QHBoxLayout;
    od->addWidget(cmdOD);
    od->addWidget(Label10, 1);
    f4->addLayout(od);
    auto* frame5 = new QGroupBox(QStringLiteral("Informatie"), this);
    frame5->setObjectName(QStringLiteral("Frame5"));
    auto* f5 = new QGridLayout(frame5);
    f5->addWidget(cmdBerekUitslag, 0, 0, 1, 3, Qt::AlignLeft);
    f5->addWidget(Label4, 1, 0);
    f5->addWidget(txtDefImpGroep, 1, 1);
    f5->addWidget(cmdHelpImpGroep, 1, 2);
    Frame2 = new QGroupBox(QStringLiteral("Uitleg over BWS-zittingen. (uit NBB4)"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QHBoxLayout(Frame2);
    f2->addWidget(new QLabel(QStringLiteral("Uitwisseling van zittingdata tussen Talmoro en NBB4"), Frame2), 1);
    f2->addWidget(cmdBWShelp);
    auto* l = new QVBoxLayout(this);
    l->addWidget(frame1);
    l->addWidget(frame4);
    l->addWidget(frame5);
    l->addWidget(Frame2);
    auto* onder = new QHBoxLayout;
    onder->addWidget(cmdImpExpMap);
    onder->addStretch();
    onder->addWidget(cmdTerug);
    l->addLayout(onder);
    resize(720, 600);

    // editingFinished comes on Enter or on leaving the box, not for each letter, and setText does
    // not cause it. cmdTerug_Click therefore reads the box itself.
    connect(txtClubnaam, &QLineEdit::editingFinished, this, [this] { m_st.ClubNaam = txtClubnaam->text(); });
    // activated comes from a choice by the user, not from setCurrentIndex, so refilling the list
    // leaves RankDecimalen alone. The entries run from 1 to 5: choosing "3" gives index 2 and
    // stores 3.
    connect(cmbRankdec, &QComboBox::activated, this, [this](int i) { m_st.RankDecimalen = i + 1; });
    // toggled also fires when code changes the tick. ZetWin2PDFKeuze sets the tick from
    // Win2PDFaan, so this then writes back the value it was set from and the two do not chase each
    // other.
    connect(chkWin2PDF, &QCheckBox::toggled, this, [this](bool aan) { m_st.Win2PDFaan = aan ? 1 : 0; });
    connect(chkMakePDFs, &QCheckBox::toggled, this, [this](bool aan) {
        m_st.MaakPDF = aan ? 1 : 0;
        // Whether Win2PDF can be chosen is worked out again after MaakPDF has its new value, so
        // the order of these two lines counts.
        ZetWin2PDFKeuze();
    });
    connect(chkRankingAan, &QCheckBox::toggled, this, [this](bool aan) { m_st.RankAan = aan ? 1 : 0; });
    connect(cmdHelpRanking, &QPushButton::clicked, this,
            [this] { m_st.meldingen().bericht(modInstellingen::HulpRanking()); });
    connect(cmdHelpPDF, &QPushButton::clicked, this, [this] { m_st.meldingen().bericht(modInstellingen::HulpPDF()); });
    connect(cmdHelpImpGroep, &QPushButton::clicked, this,
            [this] { m_st.meldingen().bericht(modInstellingen::HulpImportGroep()); });
    // Opens another window by name and waits for it to close. Without an opener the user gets a
    // message that the window is not available.
    const auto open = [this](const char* naam) {
        if (m_opener) m_opener->open(QString::fromLatin1(naam), Wijze::Modaal);
        else m_st.meldingen().informatie(Vensteropener::NietBeschikbaar(QString::fromLatin1(naam)));
    };
    // open is captured by copy because it is a local of the constructor and is gone by the time a
    // button is clicked.
    connect(cmdBerekUitslag, &QPushButton::clicked, this, [open] { open("diaRekenwijze"); });
    connect(cmdBWShelp, &QPushButton::clicked, this, [open] { open("frmBWShelp"); });
    connect(cmdImpExpMap, &QPushButton::clicked, this, [open] { open("diaImpExpMap"); });
    connect(cmdOD, &QPushButton::clicked, this, &diaTLMInstellingen::cmdOD_Click);
    connect(cmdTerug, &QPushButton::clicked, this, &diaTLMInstellingen::cmdTerug_Click);

    ToonAantalOnderdrukt();
    PasOnderdrukkingToe();
    // Taken after PasOnderdrukkingToe, which can settle Win2PDFaan. Taken earlier, reject() could
    // bring back a value that the filling had already replaced.
    m_startClubNaam = m_st.ClubNaam;
    m_startRankDecimalen = m_st.RankDecimalen;
    m_startWin2PDFaan = m_st.Win2PDFaan;
}

// Escape and the window's close button end here too. The suppression codes are not put back: a
// choice made in the suppression window stands even when this window is cancelled.
void diaTLMInstellingen::reject() {
    m_st.ClubNaam = m_startClubNaam;
    m_st.RankDecimalen = m_startRankDecimalen;
    // Must precede the call below. Restored after it, a remembered 1 would undo what that call
    // decides.
    m_st.Win2PDFaan = m_startWin2PDFaan;
    // The driver stays off where the suppression now hides the PDF buttons.
    static_cast<void>(modInstellingen::ZetWin2PDFKeuze(m_st));
    QDialog::reject();
}

void diaTLMInstellingen::ToonAantalOnderdrukt() {
    Label10->setText(modInstellingen::AantalOnderdruktTekst(modInstellingen::AantalOnderdrukt(m_st.OnderdrukCodes)));
}

// Fills the controls from m_st and shows or hides them by the suppression flags. It runs more than
// once, so each step has to give the same result when repeated. A newly typed club name must have
// reached m_st through editingFinished before this runs, as the box is overwritten here.
void diaTLMInstellingen::PasOnderdrukkingToe() {
    txtClubnaam->setText(m_st.ClubNaam);
    txtDefImpGroep->setText(m_st.StandaardImportGroep);
    const auto z = modInstellingen::PasOnderdrukkingToe(m_st);
    // The list type is written out because the controls have different classes, from which a plain
    // braced list could not deduce one element type.
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, txtDefImpGroep, cmdHelpImpGroep})
        w->setVisible(z.importGroep);
    Frame2->setVisible(z.bwsFrame);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdHelpRanking, lblR, cmbRankdec, Label5})
        w->setVisible(z.ranking);
    chkRankingAan->hide();
    if (z.ranking) {
        Label5->setText(QStringLiteral("Ranking-systeem is actief"));
        cmbRankdec->setEnabled(true);
        // Without this a second run would add the five entries again, giving ten.
        cmbRankdec->clear();
        cmbRankdec->addItems({"1", "2", "3", "4", "5"});
        // With RankDecimalen 3, findText finds "3" at index 2. A value outside 1 to 5 gives -1,
        // which leaves the box without a selection.
        cmbRankdec->setCurrentIndex(cmbRankdec->findText(QString::number(m_st.RankDecimalen)));
    }
    chkMakePDFs->hide();
    chkWin2PDF->setVisible(z.pdf);
    cmdHelpPDF->setVisible(z.pdf);
    Label9->setVisible(z.pdf);
    // When this changes the tick, the toggled handler sets MaakPDF and calls ZetWin2PDFKeuze.
    chkMakePDFs->setChecked(z.pdf);
    if (z.pdf) Label9->setText(QStringLiteral("PDF-knoppen zijn actief."));
    // Needed besides the handler: when z.pdf equals the tick that was already there, no toggled
    // comes and the Win2PDF box would not be refreshed.
    ZetWin2PDFKeuze();
}

void diaTLMInstellingen::ZetWin2PDFKeuze() {
    // The call comes before the tick is set because it can also switch Win2PDFaan off; the next
    // line then shows the settled value.
    chkWin2PDF->setEnabled(modInstellingen::ZetWin2PDFKeuze(m_st));
    chkWin2PDF->setChecked(m_st.Win2PDFaan == 1);
}

void diaTLMInstellingen::cmdOD_Click() {
    // LeesStatus carries the answer of the suppression window. It is reset first, so that a 1 left
    // from earlier use is not taken for an answer.
    m_st.LeesStatus = 0;
    if (m_opener) m_opener->open(QStringLiteral("diaOnderdrukken"), Wijze::Modaal);
    else m_st.meldingen().informatie(Vensteropener::NietBeschikbaar(QStringLiteral("diaOnderdrukken")));
    // A 1 means there is nothing to take over, so the window stays as it is. With any other value
    // the count and the visible controls are worked out anew, which also happens when no opener
    // was given.
    if (m_st.LeesStatus == 1) return;
    ToonAantalOnderdrukt();
    PasOnderdrukkingToe();
}

void diaTLMInstellingen::cmdTerug_Click() {
    // The name the lists print, kept in TLM.ini (Windows-1252): a letter it cannot hold is named.
    const auto club = tlm::ControleerCp1252(m_st.meldingen(), QStringLiteral("Clubnaam"), txtClubnaam->text(), QStringLiteral("TLM.ini"));
    if (!club) return;   // nothing saved; the typed name stays, to be put right
    // The check can return another text than was typed. The box is changed just in that case, as
    // setText moves the cursor and drops the undo history.
    if (*club != txtClubnaam->text()) txtClubnaam->setText(*club);
    // Has to come before the save, which writes from m_st. setText gives no editingFinished, so a
    // corrected name would otherwise not get there.
    m_st.ClubNaam = txtClubnaam->text();
    // A failed save is said (naming the file) and keeps the window open with what was set,
    // to be saved with another "Terug" once the cause is gone.
    if (!modAlgemeen::SchrijfInstellingenMeld(m_st)) return;
    QString fout;
    // The folder settings are saved second, and a failure here gives a warning without holding the
    // window open.
    if (!modAlgemeen::SchrijfMappenIni(m_st, &fout))
        m_st.meldingen().waarschuwing(modAlgemeen::MappenIniFoutTekst(m_st, fout));  // the settings are kept
    // accept() does not pass through reject(), so the remembered start values are not put back.
    accept();
}

}  // namespace talmoro
