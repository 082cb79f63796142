/*
 * Drives the dialog that replaces a player's name in session files with a member key. Choosing
 * loose sessions or competitions fills the session box, a search of the chosen folder fills
 * Vondsten and lstSpelers, and one found player plus one member together enable the link button.
 * Linking searches again, hands the places to modKoppelNBB::Koppel and ends with another search,
 * so the list shows what is still unlinked. m_keuzes runs parallel to the session box and Vondsten
 * to lstSpelers, and row numbers index straight into both vectors, so neither widget may be sorted
 * or filtered on its own.
 */
#include "frmKoppelNBBnr.h"

#include "Melding.h"
#include "Vensterdelen.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace rosterix {

namespace {

// Labels made without text are status or caption lines that the handlers fill later. Word wrap
// lets the long explanations follow the column width instead of stretching the dialog.
QLabel* KplLabel(QWidget* ouder, const char* naam, const QString& tekst = QString()) {
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(QString::fromLatin1(naam));
    l->setWordWrap(true);
    return l;
}

}  // namespace

// Builds the widgets first, then the layouts, then the connections, and only then picks the
// competition mode, because that last step already writes to most of the widgets. Without any
// competition the user therefore gets a message while the dialog is still being constructed.
frmKoppelNBBnr::frmKoppelNBBnr(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmKoppelNBBnr"));
    setWindowTitle(QStringLiteral("Koppelen van zwevende NBB-spelers  aan TLM-ledenbestand"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    if (ouder) setWindowIcon(ouder->windowIcon());
    const QString groep = m_st.ImportGroep;

    Frame3 = new QGroupBox(QStringLiteral("Waarom dit programmadeel?"), this);
    auto* label11 = KplLabel(
        Frame3, "Label11",
        QStringLiteral("Als er in geimporteerde NBB-zittingen (o.a. BWS-zittingen) spelers voorkomen die (ten tijde van "
                       "het importeren!) nog niet in het TLM-ledenbestand bekend waren (zgn zwevende spelers), dan kunt u "
                       "hiermee alsnog die spelers koppelen.\r\nDit hoeft niet persé, maar als u gebruik wilt maken van de "
                       "speciale TLM-opties en zeker in de geimporteeerde competitiezittingen dan moet u dit doen. Denk "
                       "bijv aan berekenen Primavoschap.\r\nVóór dit koppelen moeten de spelergegevens vooraf van NBB "
                       "naar TLM geimporteerd zijn."));
    (new QVBoxLayout(Frame3))->addWidget(label11);

    Frame4 = new QGroupBox(QStringLiteral("Koppelen"), this);
    Option2 = new QRadioButton(QStringLiteral("In Competities"), Frame4);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option1 = new QRadioButton(QStringLiteral("In losse Zittingen"), Frame4);
    Option1->setObjectName(QStringLiteral("Option1"));
    Label4 = KplLabel(Frame4, "Label4");
    cmbC = new QComboBox(Frame4);
    cmbC->setObjectName(QStringLiteral("cmbC"));
    cmbC->setMinimumWidth(260);
    // Created without a caption and disabled: KiesLosseZittingen sets the text for the chosen mode
    // and VulSessies enables the button once there is a session to search.
    cmdZoekNamen = tlm::Knop(QString(), QStringLiteral("cmdZoekNamen"), Frame4);
    cmdZoekNamen->setEnabled(false);
    Label3 = KplLabel(Frame4, "Label3");
    lstSpelers = new QListWidget(Frame4);
    lstSpelers->setObjectName(QStringLiteral("lstSpelers"));
    auto* label12 = KplLabel(Frame4, "Label12", QStringLiteral("Selecteer hierboven 1 speler"));
    txtSpeler = new QLineEdit(Frame4);
    txtSpeler->setObjectName(QStringLiteral("txtSpeler"));
    txtSpeler->setReadOnly(true);
    cmdKiesTLMspeler = tlm::Knop(QStringLiteral("Kies speler uit TLM (Gr05)"), QStringLiteral("cmdKiesTLMspeler"), Frame4);
    auto* label5 = KplLabel(Frame4, "Label5",
                            QStringLiteral("Een speler moet vooraf in TLM (groep ") + groep +
                                QStringLiteral(") bekend zijn anders kan hij hieronder niet gekozen worden."));
    auto* koppen = new QHBoxLayout;
    // Only the first element names std::pair. The type of the whole list is deduced from it, and
    // the shorter braces after it are converted to that type.
    for (auto [naam, tekst] : {std::pair{"Label1", "TLMnr"}, {"Label6", "NBBnr"}, {"Label9", "Naam"},
                               {"Label10", "NBBledengroep"}})
        koppen->addWidget(KplLabel(Frame4, naam, QString::fromLatin1(tekst)));
    txtTLMspeler = new QLineEdit(Frame4);
    txtTLMspeler->setObjectName(QStringLiteral("txtTLMspeler"));
    txtTLMspeler->setReadOnly(true);
    auto* label2 = KplLabel(Frame4, "Label2",
                            QStringLiteral("Kies hier de TLM-speler (uit ") + groep +
                                QStringLiteral(") wiens identiteit hetzelfde is als de linker speler."));
    Frame1 = new QGroupBox(QStringLiteral("Wijziging van een NBBnr"), Frame4);
    (new QVBoxLayout(Frame1))
        ->addWidget(KplLabel(Frame1, "Label13",
                             QStringLiteral(" Als in NBB een (evt fictief) NBBnr wordt gewijzigd, bijv een cursist wordt "
                                            "NBB-lid, dan kan men volstaan met het handmatig wijzigen van het NBBnr in "
                                            "beide, NBB en TLM (groep Gr05).")));
    auto* label7 = KplLabel(Frame4, "Label7", QStringLiteral("Elke speler moeten afzonderlijk verwerkt worden!"));
    label7->setStyleSheet(QStringLiteral("color: red"));
    cmdStartKoppelen = tlm::Knop(QStringLiteral("OK als dit identieke spelers zijn ..."), QStringLiteral("cmdStartKoppelen"), Frame4);
    cmdStartKoppelen->setEnabled(false);
    Label8 = KplLabel(Frame4, "Label8");

    auto* links = new QVBoxLayout;
    auto* opties = new QHBoxLayout;
    opties->addWidget(Option2);
    opties->addWidget(Option1);
    opties->addStretch(1);
    links->addLayout(opties);
    links->addWidget(Label4);
    links->addWidget(cmbC);
    links->addWidget(cmdZoekNamen);
    links->addWidget(Label3);
    links->addWidget(lstSpelers, 1);
    links->addWidget(label12);
    links->addWidget(txtSpeler);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Frame1);
    rechts->addStretch(1);
    rechts->addWidget(label5);
    rechts->addWidget(cmdKiesTLMspeler, 0, Qt::AlignLeft);
    rechts->addLayout(koppen);
    rechts->addWidget(txtTLMspeler);
    rechts->addWidget(label2);
    rechts->addWidget(label7);
    rechts->addWidget(cmdStartKoppelen, 0, Qt::AlignLeft);
    rechts->addWidget(Label8);
    auto* werk = new QHBoxLayout(Frame4);
    werk->addLayout(links, 1);
    werk->addSpacing(16);
    werk->addLayout(rechts, 1);

    cmdEinde = tlm::Knop(QStringLiteral("Einde"), QStringLiteral("cmdEinde"), this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Frame3);
    l->addWidget(Frame4, 1);
    l->addWidget(cmdEinde, 0, Qt::AlignRight);

    // The member choice lies over the right-hand side while it is asked for.
    lstTLMsp = new QListWidget(this);
    // Belongs to the dialog and to no layout, so its place must be set by hand each time it is
    // shown and again after a resize.
    lstTLMsp->setObjectName(QStringLiteral("lstTLMsp"));
    lstTLMsp->hide();

    // The clicked signal comes from a user click and not from setChecked, so KiesLosseZittingen
    // can set the buttons itself without being called again through these connections.
    connect(Option1, &QRadioButton::clicked, this, [this] { KiesLosseZittingen(true); });
    connect(Option2, &QRadioButton::clicked, this, [this] { KiesLosseZittingen(false); });
    // activated is emitted for a choice by the user only. Code that changes the index, such as
    // VulSessies, has to call cmbC_Click itself.
    connect(cmbC, &QComboBox::activated, this, [this] { cmbC_Click(); });
    connect(cmdZoekNamen, &QPushButton::clicked, this, &frmKoppelNBBnr::cmdZoekNamen_Click);
    connect(lstSpelers, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { lstSpelers_Click(lstSpelers->row(i)); });
    connect(cmdKiesTLMspeler, &QPushButton::clicked, this, &frmKoppelNBBnr::cmdKiesTLMspeler_Click);
    connect(lstTLMsp, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { lstTLMsp_Click(lstTLMsp->row(i)); });
    // textChanged also fires for setText and clear. Both fields are read-only and change through
    // code alone, so this signal keeps the link button right without each handler having to call
    // KnopStart.
    connect(txtSpeler, &QLineEdit::textChanged, this, [this] { KnopStart(); });
    connect(txtTLMspeler, &QLineEdit::textChanged, this, [this] { KnopStart(); });
    connect(cmdStartKoppelen, &QPushButton::clicked, this, &frmKoppelNBBnr::cmdStartKoppelen_Click);
    // Closing has nothing left to save, since each link is written to the session files when it is
    // made.
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);

    // The member list is filled once, here. Its rows must begin with the six-character key,
    // because cmdStartKoppelen_Click cuts the key from the row text.
    lstTLMsp->addItems(modKoppelNBB::Ledenlijst(m_st));
    resize(ouder ? std::max(ouder->width(), 900) : 1000, 510);
    Option2->setChecked(true);
    KiesLosseZittingen(false);
}

bool frmKoppelNBBnr::Losse() const { return Option1->isChecked(); }

// Returns an empty string when the box has no selection (index -1) or the index lies outside
// m_keuzes. cmdZoekNamen_Click relies on that to do nothing when there is no session.
QString frmKoppelNBBnr::HuidigeMap() const {
    const int i = cmbC->currentIndex();
    return i >= 0 && i < static_cast<int>(m_keuzes.size()) ? m_keuzes[static_cast<size_t>(i)].map : QString();
}

// Switches the mode and drops everything found in the old one. The buttons must be set before
// VulSessies runs, because it reads the mode back through Losse().
void frmKoppelNBBnr::KiesLosseZittingen(bool los) {
    // Qt refuses to uncheck the checked button of an auto-exclusive pair. It is the call with true
    // that flips both, so the order of these two lines does not matter.
    Option1->setChecked(los);
    Option2->setChecked(!los);
    Label4->setText(los ? QStringLiteral("Kies een Zitting") : QStringLiteral("Kies een competitie"));
    txtSpeler->clear();
    Label8->clear();
    cmdZoekNamen->setText(los ? QStringLiteral("Zoek de zwevende spelers in deze Zitting")
                              : QStringLiteral("Zoek de zwevende spelers in deze Competitie"));
    lstSpelers->clear();
    Vondsten.clear();
    VulSessies();
}

// Rebuilds m_keuzes and the box from the folder for the current mode. With nothing found the box
// stays empty and searching is blocked; otherwise the first entry is selected.
void frmKoppelNBBnr::VulSessies() {
    cmbC->clear();
    const bool los = Losse();
    m_keuzes = los ? modKoppelNBB::LosseZittingen(m_st.ZittingenMap) : modKoppelNBB::Competities(m_st.CompsMap);
    if (m_keuzes.empty()) {
        cmdZoekNamen->setEnabled(false);
        m_st.env.meldingen.informatie(
                los ? QStringLiteral("Er zijn nog geen Zittingen voorhanden.\r\n\r\nU dient dus eerst een Zitting aan te maken.")
                    : QStringLiteral("Er zijn nog geen competities voorhanden.\r\n\r\nU dient dus eerst een Competitie "
                                     "aan te maken."));
        return;
    }
    for (const auto& k : m_keuzes) cmbC->addItem(k.naam);
    cmbC->setEnabled(true);
    cmdZoekNamen->setEnabled(true);
    cmbC->setCurrentIndex(0);
    // Setting the index in code does not emit activated, so the results of the previous choice are
    // cleared here by hand.
    cmbC_Click();
}

// Finds belong to one folder. Emptying the player field also disables the link button through
// KnopStart, so a player from the previous session cannot be linked in the new one.
void frmKoppelNBBnr::cmbC_Click() {
    txtSpeler->clear();
    lstSpelers->clear();
    Vondsten.clear();
    Label8->clear();
    Label3->clear();
}

// Called by the button and also by cmdStartKoppelen_Click after a link or a refused one. It
// empties Label8, so a caller that wants to keep a status must save it first.
void frmKoppelNBBnr::cmdZoekNamen_Click() {
    txtSpeler->clear();
    Label8->clear();
    lstSpelers->clear();
    const QString map = HuidigeMap();
    if (map.isEmpty()) return;
    QStringList onleesbaar;
    Vondsten = Losse() ? modKoppelNBB::ZoekLosseZitting(map, &onleesbaar)
                       : modKoppelNBB::ZoekCompetitie(map, &onleesbaar, &m_st.env.meldingen);
    // One row for each find, in the same order, so that a row number is also the index in
    // Vondsten.
    for (const auto& v : Vondsten) lstSpelers->addItem(v.Tekst());
    if (!Vondsten.empty()) {
        Label3->setStyleSheet(QStringLiteral("color: black"));
        Label3->setText(Losse() ? QStringLiteral("Gevonden zwevende spelers in deze Zitting")
                                : QStringLiteral("Gevonden zwevende spelers in deze Competitie"));
    } else {
        Label3->setStyleSheet(QStringLiteral("color: red"));
        Label3->setText(QStringLiteral("Geen zwevende spelers gevonden"));
    }
    // Unreadable files do not stop the search: what was found in the others is already listed when
    // the warning appears.
    if (!onleesbaar.isEmpty())
        m_st.env.meldingen.waarschuwing(QStringLiteral("Deze bestanden konden niet gelezen worden:\r\n") +
                                        onleesbaar.join(QStringLiteral("\r\n")));
}

void frmKoppelNBBnr::lstSpelers_Click(int rij) {
    if (rij < 0 || rij >= lstSpelers->count()) return;
    Label8->clear();
    // The member chosen for the previous player must not carry over to this one. Clearing it
    // disables the link button until a member is picked again.
    txtTLMspeler->clear();
    txtSpeler->setText(lstSpelers->item(rij)->text());
}

void frmKoppelNBBnr::cmdKiesTLMspeler_Click() {
    txtTLMspeler->clear();
    const QRect r = Frame4->geometry();
    // Covers a strip of 300 pixels, 3 from the right edge, from 3 below the top of Frame4 to 3
    // above cmdEinde. With Frame4 at 100 and cmdEinde at 460 the list starts at 103 and is 354
    // high, ending at 457.
    lstTLMsp->setGeometry(width() - 300 - 3, r.top() + 3, 300, cmdEinde->geometry().top() - r.top() - 6);
    lstTLMsp->show();
    lstTLMsp->raise();
}

void frmKoppelNBBnr::lstTLMsp_Click(int rij) {
    if (rij < 0 || rij >= lstTLMsp->count()) return;
    txtTLMspeler->setText(lstTLMsp->item(rij)->text());
    lstTLMsp->hide();
}

// Both fields must hold more than blanks. This is the only place that enables the link button.
void frmKoppelNBBnr::KnopStart() {
    cmdStartKoppelen->setEnabled(!txtSpeler->text().trimmed().isEmpty() && !txtTLMspeler->text().trimmed().isEmpty());
}

void frmKoppelNBBnr::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The overlay does not follow the layouts, so it is placed again. The member field that this
    // call clears is already empty while the list is open, because picking a member hides the
    // list.
    if (lstTLMsp->isVisible()) cmdKiesTLMspeler_Click();
}

// Links the chosen player in these steps: check the selection, ask, search again, collect the
// places, write, report and refresh.
void frmKoppelNBBnr::cmdStartKoppelen_Click() {
    Label8->clear();
    const int rij = lstSpelers->currentRow();
    // The current row can move by keyboard without a click, while txtSpeler keeps the clicked
    // player. If the two differ, nothing is linked.
    if (rij < 0 || rij >= static_cast<int>(Vondsten.size()) || lstSpelers->item(rij)->text() != txtSpeler->text())
        return;
    // The session files' pairs and results are rewritten: Enter keeps them as they are.
    if (!m_st.env.meldingen.vraagVerwijderen(QStringLiteral("De zwevende speler krijgt nu zijn TLM-nummer toegewezen in de "
                                                            "betreffende zittingbestanden.\r\n\r\nKies OK of Annuleer."),
                                             QString(), tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // The row "100008, ______88, Kees  Bos, CLUB" gives the key "100008".
    const QString sleutel = txtTLMspeler->text().left(6);
    // This must be a copy, since Vondsten is replaced below while the chosen find is still needed
    // for the places and the messages.
    const modKoppelNBB::Vondst gekozen = Vondsten[static_cast<size_t>(rij)];
    // The list was found at "Zoek"; the session files may have changed since (the session
    // seated again, a result computed). The link goes where the player stands now: a player
    // no longer found where the list shows him is linked nowhere.
    {
        QStringList onleesbaar;
        // Searching after the question also catches changes made while the question was open.
        auto nu = Losse() ? modKoppelNBB::ZoekLosseZitting(HuidigeMap(), &onleesbaar)
                          : modKoppelNBB::ZoekCompetitie(HuidigeMap(), &onleesbaar);
        // Round, session, label and name must all agree. A player who moved from A01 to A02 in the
        // same session no longer matches.
        const auto zelfde = [&gekozen](const modKoppelNBB::Vondst& v) {
            return v.ronde == gekozen.ronde && v.zitting == gekozen.zitting && v.label == gekozen.label &&
                   v.id == gekozen.id;
        };
        if (std::none_of(nu.cbegin(), nu.cend(), zelfde)) {
            m_st.env.meldingen.waarschuwing(
                QStringLiteral("De zittingbestanden van '") + cmbC->currentText() +
                QStringLiteral("' zijn gewijzigd sinds het zoeken: speler ") + gekozen.id +
                QStringLiteral(" staat niet meer als ") + gekozen.label +
                (gekozen.ronde > 0 ? QStringLiteral(" (ronde %1, zitting %2)").arg(gekozen.ronde).arg(gekozen.zitting)
                                   : QString()) +
                QStringLiteral(".\r\n\r\nEr is niets gekoppeld. De zwevende spelers zijn opnieuw gezocht."));
            txtSpeler->clear();
            cmdZoekNamen_Click();
            return;
        }
        // From here until the search at the end, Vondsten may differ from the rows in lstSpelers,
        // so row numbers must not be used in between.
        Vondsten = std::move(nu);
    }
    // Every session where the player stands, linked as one save.
    std::vector<modKoppelNBB::Plek> plekken;
    QString slot;
    if (Losse()) {
        // A loose session is a single folder, so one place is enough, whichever of its rows was
        // chosen.
        plekken.push_back({HuidigeMap(), 0, gekozen.label});
        slot = QStringLiteral("Speler ") + gekozen.id + QStringLiteral(" is gekoppeld.");
    } else {
        // The name is compared in full, so choosing "Piet Zee" leaves "Piet Zeeman" alone. A
        // player found as both A01 and A1 in one session gives two places.
        for (const auto& v : Vondsten)
            if (v.id == gekozen.id) plekken.push_back({modKoppelNBB::CompZittingMap(HuidigeMap(), v.ronde, v.zitting), v.zitting, v.label});
        // Composed before writing and counting the places found. It is shown only if no file
        // failed.
        slot = QStringLiteral("Speler ") + gekozen.id + QStringLiteral(" is in alle competitie-zittingen gekoppeld (") +
               QString::number(plekken.size()) + QStringLiteral(" keer)");
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const modKoppelNBB::Koppeling k = modKoppelNBB::Koppel(plekken, gekozen.id, sleutel);
    QApplication::restoreOverrideCursor();
    QStringList status;
    if (k.spelers) status << gekozen.id + QStringLiteral(" aangepast in Spelerbestand.");
    if (k.percentages) status << gekozen.id + QStringLiteral(" aangepast in Percentagebestand.");
    QStringList mislukt = k.mislukt;
    // Several places can lie in the same session folder, so one file could be named more than
    // once.
    mislukt.removeDuplicates();
    for (const QString& m : mislukt) status << QStringLiteral("Niet aangepast: ") + m;
    Label8->setText(status.join(QStringLiteral("\r\n")));
    if (mislukt.isEmpty())
        m_st.env.meldingen.informatie(slot);
    else
        m_st.env.meldingen.waarschuwing(
            k.fout.isEmpty()
                ? QStringLiteral("Speler ") + gekozen.id +
                      QStringLiteral(" kon niet overal gekoppeld worden.\r\nDeze bestanden konden niet "
                                     "gelezen of geschreven worden:\r\n") +
                      mislukt.join(QStringLiteral("\r\n"))
                : QStringLiteral("Speler ") + gekozen.id +
                      QStringLiteral(" is nergens gekoppeld: de zittingbestanden konden niet worden geschreven en zijn "
                                     "gebleven zoals ze waren.\r\n\r\n") +
                      k.fout);
    txtSpeler->clear();
    // The search on the next line clears Label8, so its text is saved first.
    const QString bewaard = Label8->text();
    cmdZoekNamen_Click();
    // The failures stay in view; a full success shows a clean status, as a fresh search does.
    if (!mislukt.isEmpty()) Label8->setText(bewaard);
}

}  // namespace rosterix
