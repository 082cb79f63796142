/*
 * Runs the dialog that sets the sessions, the lines and the score limits of a championship. The
 * constructor fills the session list, ticks all of it and, when lines matter, makes one row of
 * number boxes per line or a single row for all lines. The session count, the line mode and the
 * chosen line go into m_st while the dialog is still open; the columns, the session range and the
 * score texts follow in cmdOK_Click. Both ways out leave their result in m_st.Kamp, where
 * AantalGekozenZittingen 0 tells the caller there is nothing to calculate.
 */
#include "diaCriteriaPrimset.h"

#include "Melding.h"
#include "RankStaat.h"
#include "Vensterdelen.h"
#include "modAlgemeen.h"
#include "modKampioen.h"
#include "modRKacties.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ranking {

// The signals are connected before the list is filled, so the filling below depends on signal
// blockers and on signals that Qt sends for user actions only.
diaCriteriaPrimset::diaCriteriaPrimset(RankStaat& st, int soort, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_soort(soort) {
    setObjectName(QStringLiteral("diaCriteriaPrimset"));
    setWindowTitle(QStringLiteral("Instellingen "));
    auto* hoofd = new QVBoxLayout(this);
    lblTitel = new QLabel(this);
    lblTitel->setObjectName(QStringLiteral("lblTitel"));
    QFont titel = lblTitel->font();
    titel.setBold(true);
    titel.setPointSize(11);
    lblTitel->setFont(titel);
    hoofd->addWidget(lblTitel);
    auto* midden = new QHBoxLayout;
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    QFont f(QStringLiteral("Liberation Mono"), 9);
    f.setBold(true);
    List1->setFont(f);
    List1->setMinimumWidth(470);
    midden->addWidget(List1, 1);
    auto* rechts = new QVBoxLayout;
    FrameHoe = new QGroupBox(QStringLiteral("Hoe?"), this);
    FrameHoe->setObjectName(QStringLiteral("FrameHoe"));
    auto* hoe = new QGridLayout(FrameHoe);
    Option1 = tlm::Optie(QStringLiteral("Over ALLE lijnen"), QStringLiteral("Option1"), FrameHoe);
    Option2 = tlm::Optie(QStringLiteral("Elke lijn apart"), QStringLiteral("Option2"), FrameHoe);
    lblLijnen = new QLabel(FrameHoe);
    lblLijnen->setObjectName(QStringLiteral("lblLijnen"));
    lblKiesLijn = new QLabel(QStringLiteral("Kies de lijn:"), FrameHoe);
    cmbLijnen = new QComboBox(FrameHoe);
    cmbLijnen->setObjectName(QStringLiteral("cmbLijnen"));
    hoe->addWidget(Option1, 0, 0);
    hoe->addWidget(lblLijnen, 0, 1, 2, 1);
    hoe->addWidget(Option2, 1, 0);
    hoe->addWidget(lblKiesLijn, 2, 0);
    hoe->addWidget(cmbLijnen, 2, 1);
    rechts->addWidget(FrameHoe);
    FrameScores = new QGroupBox(QStringLiteral("Scores"), this);
    FrameScores->setObjectName(QStringLiteral("FrameScores"));
    auto* sc = new QGridLayout(FrameScores);
    auto* kop1 = new QLabel(QStringLiteral("Minimaal aantal scores samen te halen"), FrameScores);
    auto* kop2 = new QLabel(QStringLiteral("Aantal laagste scores dat mag vervallen"), FrameScores);
    for (auto* k : {kop1, kop2}) {
        k->setWordWrap(true);
        k->setFixedWidth(130);
        k->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    sc->addWidget(kop1, 0, 1);
    sc->addWidget(kop2, 0, 2);
    // Row 0 has the headings and the line rows start at 1. The stretch on row 30 takes the spare
    // height, which keeps the rows together at the top.
    sc->setRowStretch(30, 1);
    rechts->addWidget(FrameScores, 1);
    rechts->setStretch(1, 1);
    auto* rechtsW = new QWidget(this);
    // Setting the layout makes rechtsW the parent of both group boxes; the hiding for `soort` 3
    // counts on that.
    rechtsW->setLayout(rechts);
    rechtsW->setFixedWidth(340);
    midden->addWidget(rechtsW);
    hoofd->addLayout(midden, 1);
    auto* onder = new QGridLayout;
    lblAantal = new QLabel(this);
    lblAantal->setObjectName(QStringLiteral("lblAantal"));
    lblGeselecteerd = new QLabel(this);
    lblGeselecteerd->setObjectName(QStringLiteral("lblGeselecteerd"));
    cmdSelectAll = tlm::Knop(QStringLiteral("Selecteer alles"), QStringLiteral("cmdSelectAll"), this);
    cmdUnSelectAll = tlm::Knop(QStringLiteral("Selecteer niets"), QStringLiteral("cmdUnSelectAll"), this);
    cmdAnnuleren = tlm::Knop(QStringLiteral("Annuleren"), QStringLiteral("cmdAnnuleren"), this);
    cmdOK = tlm::Knop(QStringLiteral("OKE"), QStringLiteral("cmdOK"), this);
    onder->addWidget(lblAantal, 0, 0);
    onder->addWidget(lblGeselecteerd, 1, 0);
    onder->addWidget(cmdSelectAll, 1, 1);
    onder->addWidget(cmdUnSelectAll, 1, 2);
    onder->setColumnStretch(3, 1);
    onder->addWidget(cmdAnnuleren, 1, 4);
    onder->addWidget(cmdOK, 1, 5);
    hoofd->addLayout(onder);
    if (ouder && ouder->window()) setWindowIcon(ouder->window()->windowIcon());

    // setCheckState in code sends itemChanged just as a click does, so code that ticks many
    // entries has to block List1 first.
    connect(List1, &QListWidget::itemChanged, this, [this] { List1_Click(); });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] { KiesAlles(true); });
    connect(cmdUnSelectAll, &QPushButton::clicked, this, [this] { KiesAlles(false); });
    connect(Option1, &QRadioButton::clicked, this, [this] { Option_Click(true); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option_Click(false); });
    // The signal activated comes from a choice by the user, not from setCurrentIndex. Code that
    // sets the index must call cmbLijnen_Click itself, as Option_Click does.
    connect(cmbLijnen, &QComboBox::activated, this, [this] { cmbLijnen_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdAnnuleren, &QPushButton::clicked, this, [this] { cmdAnnuleren_Click(); });

    // Opening.
    modRKacties::BepaalLegeKolommen(m_st);
    if (ouder && ouder->window()) resize(860, std::max(480, ouder->window()->height()));
    else resize(860, 520);
    VulZittingenLijst();
    // Must come before Option_Click: the new rows fill their boxes from AantalGekozenZittingen,
    // which is set here to the full number of sessions.
    KiesAlles(true);
    modKampioen::WelkeLijnenInPa(m_st);
    if (m_soort == 3) {
        lblTitel->setText(QStringLiteral("Kies de vereiste zittingen"));
        FrameHoe->hide();
        FrameScores->hide();
        // The parent is rechtsW by now and not the dialog, so the whole right column goes away. No
        // rows are made for `soort` 3, and cmbLijnen stays empty.
        FrameHoe->parentWidget()->hide();
        resize(620, height());
    } else {
        lblTitel->setText(QStringLiteral("Instellen van de criteria voor berekening Club- cq Lijnkampioenschap"));
        if (m_st.KampioenAlleLijnen == 1) {
            Option1->setChecked(true);
            // setChecked does not send clicked, so the handler is called here to make the rows. If
            // KampioenAlleLijnen is neither 1 nor 0, no button is set and no rows are made.
            Option_Click(true);
        } else if (m_st.KampioenAlleLijnen == 0) {
            Option2->setChecked(true);
            Option_Click(false);
        }
    }
    lblLijnen->setText(u'(' + m_st.LijnenInRankZitPa + u')');
}

// Fills List1 and m_zittingen side by side: list entry i belongs to session number m_zittingen[i],
// and cmdOK_Click looks it up that way. The entries start unticked, so the count stored at the end
// is 0 until KiesAlles runs.
void diaCriteriaPrimset::VulZittingenLijst() {
    m_st.AantalStartScores = modKampioen::StartScores(m_st);
    const QSignalBlocker blok(List1);
    List1->clear();
    m_zittingen.clear();
    for (const auto& z : modKampioen::ZittingenLijst(m_st, m_st.AantalStartScores)) {
        // Passing List1 puts the item in the list and makes the list its owner, so clear() also
        // deletes it.
        auto* item = new QListWidgetItem(z.tekst, List1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
        m_zittingen.push_back(z.zit);
    }
    lblAantal->setText(QStringLiteral("Aantal zittingen: %1").arg(List1->count()));
    m_st.Kamp.AantalGekozenZittingen = Aangevinkt();
    VulAantallen();
}

int diaCriteriaPrimset::Aangevinkt() const {
    int n = 0;
    for (int i = 0; i < List1->count(); ++i) n += List1->item(i)->checkState() == Qt::Checked ? 1 : 0;
    return n;
}

// Blocks the list while it ticks, so the whole change costs one recount and one refill. Without
// the blocker List1_Click would run again for every entry that changes.
void diaCriteriaPrimset::KiesAlles(bool aan) {
    {
        const QSignalBlocker blok(List1);
        for (int i = List1->count() - 1; i >= 0; --i) List1->item(i)->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    }
    m_st.Kamp.AantalGekozenZittingen = Aangevinkt();
    VulAantallen();
}

void diaCriteriaPrimset::List1_Click() {
    m_st.Kamp.AantalGekozenZittingen = Aangevinkt();
    VulAantallen();
    lblGeselecteerd->setText(QStringLiteral("Aantal geselecteerd: %1").arg(m_st.Kamp.AantalGekozenZittingen));
}

// Offers new numbers in each row after the session count has changed and returns the boxes to
// their first entry. A single changed tick therefore drops the numbers already picked in all rows.
// With no sessions chosen the minimum boxes are emptied and read as 0.
void diaCriteriaPrimset::VulAantallen() {
    const int n = m_st.Kamp.AantalGekozenZittingen;
    if (n == 0) {
        for (auto& r : regels) r.minimum->clear();
        return;
    }
    for (auto& r : regels) {
        r.minimum->clear();
        r.minimum->addItems(modKampioen::Getallen(1, n));
        r.minimum->setCurrentIndex(0);
    }
    for (auto& r : regels) {
        const int m = r.minimum->currentText().toInt();
        r.verval->clear();
        r.verval->addItems(modKampioen::Getallen(0, n - m - 1));
        // The upper limit can fall below zero: with 1 session and a minimum of 1 it is 1 - 1 - 1 =
        // -1. The index is set only if there is something to select.
        if (r.verval->count() > 0) r.verval->setCurrentIndex(0);
    }
}

// The more scores are required, the fewer may be dropped: with 6 chosen sessions and a minimum of
// 4 the upper limit becomes 2. An earlier choice in the second box is lost. Row numbers count from
// 1 and the vector from 0; a number outside the rows is ignored.
void diaCriteriaPrimset::cmb_Click(int rij) {
    if (rij < 1 || rij > static_cast<int>(regels.size())) return;
    auto& r = regels[static_cast<size_t>(rij) - 1];
    const int m = r.minimum->currentText().toInt();
    r.verval->clear();
    r.verval->addItems(modKampioen::Getallen(0, m_st.Kamp.AantalGekozenZittingen - m));
    if (r.verval->count() == 0) r.verval->addItem(QStringLiteral("0"));
    r.verval->setCurrentIndex(0);
}

// Deleting a widget also takes it out of its parent and the grid, which frees the cells for new
// rows. Do not call this from a signal of a row's own box, because that would delete the sender
// while it is still busy.
void diaCriteriaPrimset::WisLijnRegels() {
    for (auto it = regels.rbegin(); it != regels.rend(); ++it) {
        delete it->label;
        delete it->minimum;
        delete it->verval;
    }
    regels.clear();
}

// Makes a row per letter of LijnenInRankZitPa, or one row "A" when all lines count together. With
// "ABC" taken apart, k runs from 1 to 3 and is at once the grid row, the number in the object
// names and the argument for cmb_Click. Index i of cmbLijnen then belongs to regels[i].
// WisLijnRegels must have run first, or the old rows stay in the same cells.
void diaCriteriaPrimset::MaakLijnRegels() {
    cmbLijnen->clear();
    for (const QChar c : m_st.LijnenInRankZitPa) cmbLijnen->addItem(QString(c));
    const QString letters = m_st.KampioenAlleLijnen == 1 ? QStringLiteral("A") : m_st.LijnenInRankZitPa;
    auto* grid = static_cast<QGridLayout*>(FrameScores->layout());
    int k = 0;
    for (const QChar c : letters) {
        ++k;
        LijnRegel r;
        r.label = new QLabel(QStringLiteral("Lijn: ") + c + u':', FrameScores);
        r.minimum = new QComboBox(FrameScores);
        r.minimum->setObjectName(QStringLiteral("cmbMinimum%1").arg(k));
        r.verval = new QComboBox(FrameScores);
        r.verval->setObjectName(QStringLiteral("cmbVerval%1").arg(k));
        r.verval->setToolTip(QStringLiteral("Alleen bij meer scores dan vereist aantal"));
        grid->addWidget(r.label, k, 0);
        grid->addWidget(r.minimum, k, 1);
        grid->addWidget(r.verval, k, 2);
        // The lambda keeps the row number and no pointer into regels, since the elements move when
        // the vector grows.
        connect(r.minimum, &QComboBox::activated, this, [this, k] { cmb_Click(k); });
        regels.push_back(r);
    }
    VulAantallen();
}

// KampioenAlleLijnen has to be set before the rows are made, because MaakLijnRegels picks its
// letters by it. The rows are built anew, so numbers chosen before are gone. The mode is stored at
// once, and reject does not turn it back.
void diaCriteriaPrimset::Option_Click(bool alleLijnen) {
    m_st.KampioenAlleLijnen = alleLijnen ? 1 : 0;
    cmbLijnen->setEnabled(!alleLijnen);
    lblKiesLijn->setEnabled(!alleLijnen);
    WisLijnRegels();
    MaakLijnRegels();
    QString fout;
    // A failed save gives a warning and nothing more; the chosen mode still holds in memory.
    if (!m_st.AlleenLezen && !m_st.RankingIniPad.isEmpty() && !modAlgemeen::SchrijfRankingIni(m_st, &fout))
        m_st.meldingen.waarschuwing(QStringLiteral("Fout bij het opslaan van Ranking.ini.\r\n") + fout, m_st.titel);
    if (cmbLijnen->count() == 0) return;
    const int g = m_st.Kamp.GekozenLijn;
    cmbLijnen->setCurrentIndex(!alleLijnen && g >= 1 && g <= cmbLijnen->count() ? g - 1 : 0);
    cmbLijnen_Click();
}

// Shows just the row of the chosen line when the lines are taken apart. The hidden rows keep their
// numbers, and cmdOK_Click reads those as well.
void diaCriteriaPrimset::cmbLijnen_Click() {
    m_st.Kamp.GekozenLijn = cmbLijnen->currentIndex() + 1;
    if (m_st.KampioenAlleLijnen == 1) {
        // The "A" of the single row stands for all lines here, so its label would mislead.
        if (!regels.empty()) regels.front().label->hide();
        return;
    }
    for (size_t k = 0; k < regels.size(); ++k) {
        const bool deze = static_cast<int>(k) + 1 == m_st.Kamp.GekozenLijn;
        for (QWidget* w : {static_cast<QWidget*>(regels[k].label), static_cast<QWidget*>(regels[k].minimum),
                           static_cast<QWidget*>(regels[k].verval)}) {
            w->setVisible(deze);
            w->setEnabled(deze);
        }
    }
}

// Starts from empty results, so nothing of an earlier choice remains. With no session ticked it
// says so but still closes with accept; the caller has to look at AantalGekozenZittingen and not
// at the dialog result.
void diaCriteriaPrimset::cmdOK_Click() {
    auto& k = m_st.Kamp;
    k.GekozenKolommen.clear();
    k.VanZitting.clear();
    k.TotZitting.clear();
    std::vector<int> gekozen;
    QStringList teksten;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->checkState() == Qt::Checked) {
            gekozen.push_back(m_zittingen[static_cast<size_t>(i)]);
            teksten << List1->item(i)->text();
        }
    if (gekozen.empty()) {
        m_st.meldingen.informatie(QStringLiteral("Er zijn geen zittingen gekozen!"), m_st.titel);
    } else {
        k.GekozenKolommen = modKampioen::GekozenKolommen(gekozen, m_st.AantalStartScores);
        // The range follows the order of the list: the first and the last ticked entry, whatever
        // was skipped between them.
        k.VanZitting = modKampioen::KortVan(teksten.first());
        k.TotZitting = modKampioen::KortVan(teksten.last());
    }
    k.AantalGekozenZittingen = static_cast<int>(gekozen.size());
    std::vector<int> minima, verval;
    for (const auto& r : regels) {
        minima.push_back(r.minimum->currentText().toInt());
        verval.push_back(r.verval->currentText().toInt());
    }
    // The texts are made first and the values per line are read back from them, so both forms in
    // Kamp rest on the same numbers.
    k.MinScoresTekst = modKampioen::PerLijnTekst(minima);
    k.VervalTekst = modKampioen::PerLijnTekst(verval);
    k.MinScoresPerLijn = modKampioen::PerLijn(k.MinScoresTekst);
    k.VervalPerLijn = modKampioen::PerLijn(k.VervalTekst);
    // An empty cmbLijnen has index -1, which makes this 0: no line chosen.
    k.GekozenLijn = cmbLijnen->currentIndex() + 1;
    m_klaar = true;
    accept();
}

void diaCriteriaPrimset::cmdAnnuleren_Click() { reject(); }

// The count has followed the ticks since the constructor, so it must return to 0 here;
// frmUitvoer::cmdCriteria_Click goes on to build a list for any other value. m_klaar is set by
// cmdOK_Click too, so results that were accepted are not wiped.
void diaCriteriaPrimset::reject() {
    // The close box and Escape count as "Annuleren": no sessions half chosen.
    if (!m_klaar) {
        m_st.Kamp.GekozenKolommen.clear();
        m_st.Kamp.VanZitting.clear();
        m_st.Kamp.TotZitting.clear();
        m_st.Kamp.AantalGekozenZittingen = 0;
        m_klaar = true;
    }
    QDialog::reject();
}

}  // namespace ranking
