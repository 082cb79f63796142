/*
 * Lets the user pair up loose players in memory and writes the result only on request. Loading a
 * group-subgroup takes a byte snapshot of its file, shows its pairs in L3 and fills L1 and L2 from
 * Lalle, the players still loose. Making or dissolving a pair moves two players between Lalle and
 * L3 and updates GemaaktePaaren and OntbondenParen. Those two lists decide whether closing or
 * switching asks first, and they are replayed when the file has changed on disk. BewaarParen takes
 * its path from the combo box, so that box must stand on the loaded group-subgroup when it runs.
 */
#include "frmParenOnderhoud.h"

#include "Sluitvraag.h"

#include <QCloseEvent>

#include "Bestanden.h"
#include "Melding.h"
#include "frmUitleg.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace rosterix {

namespace {

QPushButton* ParenKnop(QWidget* ouder, const char* naam, const QString& tekst) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->setAutoDefault(false);
    return k;
}

QListWidget* ParenLijst(QWidget* ouder, const char* naam) {
    auto* l = new QListWidget(ouder);
    l->setObjectName(QString::fromLatin1(naam));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    l->setFont(f);
    return l;
}

// An item stays current after clearSelection(), so being current is not enough: it must be
// selected too. An empty string means that nothing is chosen, and the callers test for that.
QString GeselecteerdeRij(const QListWidget* l) {
    const QListWidgetItem* i = l->currentItem();
    return i && i->isSelected() ? i->text() : QString();
}

}  // namespace

frmParenOnderhoud::frmParenOnderhoud(Staat& st, const QString& groepTekst, QWidget* ouder)
    : QWidget(ouder, Qt::Window), m_st(st) {
    setObjectName(QStringLiteral("frmParenOnderhoud"));
    setWindowTitle(QStringLiteral("Paren samenstellen"));
    // Closing destroys the window, with the pairs and change lists it holds. Qt does this later
    // from the event loop, so members can still be written right after close() returns.
    setAttribute(Qt::WA_DeleteOnClose);
    // A replaceable hook for showing dialogs; the default runs the dialog modally and returns its
    // result.
    toonModaal = [](QDialog& d) { return d.exec(); };
    // A text shorter than five characters is taken whole.
    GroepCode = groepTekst.left(5);

    auto* fra = new QGroupBox(QStringLiteral("Samenstelling of ontbinden van paren tbv TLM en Ranking"), this);
    txtGroep = new QLineEdit(GroepCode, fra);
    txtGroep->setObjectName(QStringLiteral("txtGroep"));
    txtGroep->setReadOnly(true);
    txtGroep->setMaximumWidth(80);
    cmbNBBledengr = new QComboBox(fra);
    cmbNBBledengr->setObjectName(QStringLiteral("cmbNBBledengr"));
    cmbNBBledengr->setMinimumWidth(180);
    L1 = ParenLijst(fra, "L1");
    L2 = ParenLijst(fra, "L2");
    L3 = ParenLijst(fra, "L3");
    lblAantalSpelers = new QLabel(fra);
    lblAantalParen = new QLabel(fra);
    cmdOKE = ParenKnop(fra, "cmdOKE", QStringLiteral("OKE >>>"));
    cmdOntbindt = ParenKnop(fra, "cmdOntbindt", QStringLiteral(" OKE <<<"));
    cmdUitleg = ParenKnop(fra, "cmdUitleg", QStringLiteral("Klik hier voor uitleg"));

    auto* kop = new QHBoxLayout;
    kop->addWidget(new QLabel(QStringLiteral("TLM-ledengroep:"), fra));
    kop->addWidget(txtGroep);
    kop->addSpacing(20);
    kop->addWidget(new QLabel(QStringLiteral("Groep-Subgroep:"), fra));
    kop->addWidget(cmbNBBledengr);
    kop->addStretch(1);
    kop->addWidget(new QLabel(QStringLiteral("Waarom paren samenstellen?"), fra));
    kop->addWidget(cmdUitleg);

    auto* midden = new QVBoxLayout;
    midden->addStretch(1);
    midden->addWidget(new QLabel(QStringLiteral("Maak  een paar"), fra));
    midden->addWidget(cmdOKE);
    midden->addSpacing(30);
    midden->addWidget(new QLabel(QStringLiteral("Ontbindt dit paar"), fra));
    midden->addWidget(cmdOntbindt);
    midden->addStretch(1);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Selecteer in beide kolommen een speler en klik op 'OKE'"), fra), 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Reeds gevormde paren"), fra), 0, 3);
    g->addWidget(L1, 1, 0);
    g->addWidget(L2, 1, 1);
    g->addLayout(midden, 1, 2);
    g->addWidget(L3, 1, 3);
    g->addWidget(lblAantalSpelers, 2, 0);
    g->addWidget(lblAantalParen, 2, 3);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 4);
    auto* fl = new QVBoxLayout(fra);
    fl->addLayout(kop);
    fl->addLayout(g, 1);

    auto* fraCsv = new QGroupBox(QStringLiteral("Paren opslaan als CSV-bestand"), this);
    fraCsv->setToolTip(QStringLiteral("Kan in Excel worden ingelezen. "));
    cmdPrintVast = ParenKnop(fraCsv, "cmdPrintVast", QStringLiteral("Als paar in 1 kolom"));
    cmdPrintVast->setToolTip(QStringLiteral("1;Jan de Vries - Piet Jansen"));
    cmdPrintLos = ParenKnop(fraCsv, "cmdPrintLos", QStringLiteral("Als paar in    2 kolommen"));
    cmdPrintLos->setToolTip(QStringLiteral("1;Jan de Vries;Piet Jansen"));
    auto* cl = new QHBoxLayout(fraCsv);
    cl->addWidget(cmdPrintVast);
    cl->addWidget(cmdPrintLos);

    cmdVerwParenbest = ParenKnop(this, "cmdVerwParenbest", QStringLiteral("Verwijder dit parenbestand"));
    cmdAnnu = ParenKnop(this, "cmdAnnu", QStringLiteral("Annuleren"));
    cmdEinde = ParenKnop(this, "cmdEinde", QStringLiteral("Opslaan en Einde"));
    auto* noot = new QLabel(QStringLiteral("Alvorens om te schakelen naar een andere groep eerst de wijzigingen opslaan!"), this);
    noot->setStyleSheet(QStringLiteral("color: red"));

    auto* onder = new QHBoxLayout;
    onder->addWidget(fraCsv);
    onder->addWidget(cmdVerwParenbest, 0, Qt::AlignBottom);
    onder->addStretch(1);
    onder->addWidget(cmdAnnu, 0, Qt::AlignBottom);
    onder->addWidget(cmdEinde, 0, Qt::AlignBottom);
    auto* l = new QVBoxLayout(this);
    l->addWidget(fra, 1);
    l->addWidget(noot, 0, Qt::AlignRight);
    l->addLayout(onder);
    // Integer division gives 923 by 600, both as the smallest and as the starting size.
    setMinimumSize(13850 / 15, 9000 / 15);
    resize(13850 / 15, 9000 / 15);

    connect(cmbNBBledengr, &QComboBox::currentIndexChanged, this, [this](int) {
        // On refusal MagWisselen has already put the box back on the loaded group-subgroup, so
        // returning is enough: lists and box still agree.
        if (!MagWisselen()) return;
        // Loading sets this count only when the file holds pairs; without the clear, a
        // group-subgroup without pairs would keep showing the count of the one before.
        lblAantalParen->clear();
        LaadGroepSubgroep();
    });
    connect(L1, &QListWidget::itemClicked, this, [this] { SpelerGeklikt(); });
    connect(L2, &QListWidget::itemClicked, this, [this] { SpelerGeklikt(); });
    connect(L2, &QListWidget::itemDoubleClicked, this, [this] {
        // The button state is worked out anew first, and then serves as the test: a double click
        // makes a pair only when a different player is selected in L1.
        SpelerGeklikt();
        if (cmdOKE->isEnabled()) cmdOKE_Click();
    });
    connect(L3, &QListWidget::itemClicked, this, [this] {
        // Either players or a pair can be selected, not both, so at most one of the two OKE
        // buttons is enabled at a time.
        L1->clearSelection();
        L2->clearSelection();
        ZetKnopMaakPaar(0);
        ZetKnopOntbind(GeselecteerdeRij(L3).isEmpty() ? 0 : 1);
    });
    connect(cmdOKE, &QPushButton::clicked, this, &frmParenOnderhoud::cmdOKE_Click);
    connect(cmdOntbindt, &QPushButton::clicked, this, &frmParenOnderhoud::cmdOntbindt_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &frmParenOnderhoud::cmdEinde_Click);
    // "Annuleren" lets what was done here go, as it says; the close box asks first.
    connect(cmdAnnu, &QPushButton::clicked, this, [this] {
        // closeEvent runs inside close(), so the flag needs to be up only for the length of that
        // call.
        m_zonderVragen = true;
        close();
        m_zonderVragen = false;
    });
    connect(cmdVerwParenbest, &QPushButton::clicked, this, &frmParenOnderhoud::cmdVerwParenbest_Click);
    connect(cmdUitleg, &QPushButton::clicked, this, &frmParenOnderhoud::cmdUitleg_Click);
    // The writer says where the file went, or that it could not be written.
    connect(cmdPrintVast, &QPushButton::clicked, this,
            [this] { static_cast<void>(modParen::SchrijfParenCSV(m_st, PaarRijen(), 1)); });
    // Both CSV buttons pass the rows as shown, so pairs not saved yet are in the list as well. The
    // last argument is 1 for the pair in one column and 2 for two columns.
    connect(cmdPrintLos, &QPushButton::clicked, this,
            [this] { static_cast<void>(modParen::SchrijfParenCSV(m_st, PaarRijen(), 2)); });

    // Made here so that the pairs can be saved; a folder that cannot be made is said when
    // the pairs are saved, with the reason.
    const QString map = modParen::ParenMapPad(m_st);
    if (!tlm::BestaatMap(map)) (void)tlm::MaakMap(map);
    GroepSubgroepen = modParen::GroepSubgroepen(m_st, GroepCode);
    {
        // Adding the first item to an empty box makes it current and would emit
        // currentIndexChanged. Blocked here, the first load happens once, by the explicit call
        // below.
        const QSignalBlocker blok(cmbNBBledengr);
        cmbNBBledengr->addItems(GroepSubgroepen);
    }
    if (!GroepSubgroepen.isEmpty()) LaadGroepSubgroep();
    ZetKnopMaakPaar(0);
    ZetKnopOntbind(0);
}

QString frmParenOnderhoud::GekozenGroepSubgroep() const { return cmbNBBledengr->currentText(); }

// L3 itself is the store of the pairs: saving, CSV and replay all read its row texts. A row must
// therefore keep the form that PaarKey and PaarNaam can take apart.
QStringList frmParenOnderhoud::PaarRijen() const {
    QStringList rijen;
    for (int i = 0; i < L3->count(); ++i) rijen << L3->item(i)->text();
    return rijen;
}

// Takes its own copy of the rows because it sorts them. Clearing L3 deletes its items, so no
// QListWidgetItem pointer into L3 may be kept across this call.
void frmParenOnderhoud::ToonParen(QStringList rijen) {
    modParen::SorteerParen(rijen);
    L3->clear();
    L3->addItems(rijen);
    lblAantalParen->setText(QStringLiteral("Aantal paren: ") + QString::number(rijen.size()));
}

// The pairs file as it is on disk now; no value when there is none.
std::optional<QByteArray> frmParenOnderhoud::ParenBestandNu() const {
    // Returns raw bytes, not parsed pairs, so that a difference of a single byte is noticed. An
    // empty file gives an empty array, which differs from no value; two results without a value
    // compare equal.
    const QString pad = modParen::ParenBestandPad(m_st, GekozenGroepSubgroep());
    if (pad.isEmpty()) return std::nullopt;
    QFile f(tlm::ZoekPad(pad));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

// Runs when the combo box already shows the new choice while m_geladen and the lists still belong
// to the old one. After true the caller loads the new choice, which drops changes that were not
// saved.
bool frmParenOnderhoud::MagWisselen() {
    const QString naar = GekozenGroepSubgroep();
    if ((GemaaktePaaren.isEmpty() && OntbondenParen.isEmpty()) || naar == m_geladen) return true;
    // The pairs made or dissolved belong to the group-subgroup read last: the list shows it
    // again while it is asked about and saved.
    const auto kies = [this](const QString& gs) {
        // Without the blocker, setting the index would emit currentIndexChanged and enter this
        // method again through the handler.
        const QSignalBlocker blok(cmbNBBledengr);
        cmbNBBledengr->setCurrentIndex(cmbNBBledengr->findText(gs));
    };
    // Must come before the save: BewaarParen takes the file path from the box, and would otherwise
    // write the old pairs to the file of the new group-subgroup.
    kies(m_geladen);
    const tlm::Antwoord a = tlm::VraagOpslaanVoorWisselen(
        m_st.env.meldingen,
        QStringLiteral("De paren die u in '%1' hebt gemaakt of ontbonden, zijn nog niet opgeslagen.").arg(m_geladen),
        m_geladen, naar);
    // After a cancel or a failed save the box stays on the old group-subgroup, with its pairs and
    // change lists untouched. Any other answer goes on to the new one.
    if (a == tlm::Antwoord::Annuleren || (a == tlm::Antwoord::Ja && !BewaarParen())) return false;
    kies(naar);
    return true;
}

// Discards whatever was made or dissolved without asking, so callers must have settled that first:
// MagWisselen asks, and LeesOpnieuwMetWijzigingen keeps copies.
void frmParenOnderhoud::LaadGroepSubgroep() {
    m_geladen = GekozenGroepSubgroep();
    Lalle = modParen::Spelers(m_st, GroepCode, GekozenGroepSubgroep());
    L3->clear();
    GemaaktePaaren.clear();
    OntbondenParen.clear();
    // The snapshot is taken before the file is parsed. If the file changes between the two reads,
    // the snapshot is the older one, and a later save sees a difference instead of writing over
    // the newer content.
    ParenGelezen = ParenBestandNu();
    const modParen::GelezenParen gelezen = modParen::LeesParenBestand(modParen::ParenBestandPad(m_st, GekozenGroepSubgroep()));
    ParenOnleesbaar = !gelezen.fout.isEmpty();
    if (ParenOnleesbaar)
        m_st.env.meldingen.waarschuwing(gelezen.fout +
                                        QStringLiteral("\r\n\r\nEr worden geen paren getoond, en het bestand wordt niet "
                                                       "overschreven. Herstel het, of verwijder het met 'Verwijder dit "
                                                       "parenbestand' en maak de paren opnieuw."));
    if (!gelezen.paren.isEmpty()) {
        const auto gevormd = modParen::ToonGevormdeParen(gelezen.paren, Lalle);
        ToonParen(gevormd.rijen);
        if (!gevormd.losseSpelers.isEmpty())
            m_st.env.meldingen.waarschuwing(QStringLiteral("De volgende spelers zijn losse spelers: \r\n\r\n") +
                                            gevormd.losseSpelers.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n"));
    }
    // Filled last, so that L1 and L2 show Lalle as the steps above leave it.
    VulSpelerLijsten();
}

void frmParenOnderhoud::LeesOpnieuwMetWijzigingen() {
    // Copies are needed because LaadGroepSubgroep empties both lists.
    const QStringList gemaakt = GemaaktePaaren, ontbonden = OntbondenParen;
    LaadGroepSubgroep();
    if (ParenOnleesbaar) return;
    QStringList rijen = PaarRijen(), niet;
    // Builds the same "key-key" text that cmdOntbindt_Click records. The order counts: keys K1 and
    // K2 give "K1-K2", which does not match "K2-K1".
    const auto sleutels = [](const QString& rij) { return modParen::PaarKey(rij, 0) + u'-' + modParen::PaarKey(rij, 1); };
    // Dissolving comes before making, since it frees players. If the file pairs A with B and the
    // user dissolved that to pair A with C, A must be back in Lalle before A and C can be paired
    // again.
    for (const QString& paar : ontbonden) {
        const auto it = std::find_if(rijen.begin(), rijen.end(), [&](const QString& r) { return sleutels(r) == paar; });
        if (it == rijen.end()) continue;   // not in the file any more: nothing to dissolve
        // Both players are read from the row before it is erased, as erasing invalidates the
        // iterator.
        for (int kant : {0, 1}) Lalle.push_back({modParen::PaarNaam(*it, kant), modParen::PaarKey(*it, kant)});
        rijen.erase(it);
        // Recorded again, so that the change still counts as unsaved and can be replayed once
        // more.
        OntbondenParen << paar;
    }
    for (const QString& rij : gemaakt) {
        const QString k1 = modParen::PaarKey(rij, 0), k2 = modParen::PaarKey(rij, 1);
        // A player is loose when the key occurs in Lalle; one who is in a pair in the file as read
        // now, or is no longer among the players, is not found.
        const auto los = [this](const QString& k) {
            return std::any_of(Lalle.begin(), Lalle.end(), [&k](const modParen::LosseSpeler& s) { return s.key == k; });
        };
        if (!los(k1) || !los(k2)) {
            niet << QStringLiteral("  ") + modParen::PaarNaam(rij, 0) + QStringLiteral(" - ") + modParen::PaarNaam(rij, 1);
            continue;
        }
        // Taking both players out at once keeps a later row in this loop from using one of them a
        // second time.
        std::erase_if(Lalle, [&](const modParen::LosseSpeler& s) { return s.key == k1 || s.key == k2; });
        rijen << rij;
        GemaaktePaaren << rij;
    }
    // Players of dissolved pairs were added at the end, so the order is restored before the lists
    // are filled.
    modParen::SorteerSpelers(Lalle);
    ToonParen(rijen);
    VulSpelerLijsten();
    QString tekst = QStringLiteral("Het parenbestand is opnieuw ingelezen, met de paren die u hier had gemaakt of ontbonden.");
    if (!niet.isEmpty())
        tekst += QStringLiteral("\r\n\r\nDeze paren kunnen niet worden gemaakt, want een van de spelers vormt in het "
                                "bestand nu een paar met een ander:\r\n") +
                 niet.join(QStringLiteral("\r\n"));
    // Nothing has been written yet. ParenGelezen now holds the new content, so the next save goes
    // through unless the file changes again.
    m_st.env.meldingen.informatie(tekst + QStringLiteral("\r\n\r\nKijk de paren na en klik op 'Opslaan en Einde' om ze op te slaan."));
}

// L1 and L2 get the same rows, so that any two loose players can be combined. Refilling drops the
// selection in both, which is why callers set the buttons afterwards.
void frmParenOnderhoud::VulSpelerLijsten() {
    L1->clear();
    L2->clear();
    for (const auto& s : Lalle) {
        L1->addItem(s.rij());
        L2->addItem(s.rij());
    }
    lblAantalSpelers->setText(QStringLiteral("Aantal spelers: ") + QString::number(L1->count()));
}

// Only 1 enables and colours the button; any other value disables it and removes the colour.
void frmParenOnderhoud::ZetKnopMaakPaar(int aan) {
    cmdOKE->setEnabled(aan == 1);
    cmdOKE->setStyleSheet(aan == 1 ? QStringLiteral("background: rgb(192,255,192)") : QString());
}

void frmParenOnderhoud::ZetKnopOntbind(int aan) {
    cmdOntbindt->setEnabled(aan == 1);
    cmdOntbindt->setStyleSheet(aan == 1 ? QStringLiteral("background: rgb(192,255,192)") : QString());
}

void frmParenOnderhoud::SpelerGeklikt() {
    L3->clearSelection();
    ZetKnopOntbind(0);
    const QString a = GeselecteerdeRij(L1), b = GeselecteerdeRij(L2);
    // The same player can be selected in both lists; the rows are then equal and no pair can be
    // made.
    ZetKnopMaakPaar(!a.isEmpty() && !b.isEmpty() && a != b ? 1 : 0);
}

void frmParenOnderhoud::cmdOKE_Click() {
    const QString a = GeselecteerdeRij(L1), b = GeselecteerdeRij(L2);
    // Tested again here because the method is public and can be called without the button being
    // enabled.
    if (a.isEmpty() || b.isEmpty() || a == b) return;
    // Goes through ToonParen so that the new row lands in its sorted place and the count is
    // updated.
    ToonParen(PaarRijen() << modParen::PaarRij(a, b));
    // The whole row is kept, not just the keys: dissolving looks it up by its text, and a replay
    // needs the names. A pair of the file that is dissolved and then made again stands in both
    // change lists, so the window still counts as changed.
    GemaaktePaaren << modParen::PaarRij(a, b);
    // A player row begins with the key, six characters long: a row starting with "123456" gives
    // key "123456".
    const QString k1 = a.left(6), k2 = b.left(6);
    std::erase_if(Lalle, [&](const modParen::LosseSpeler& s) { return s.key == k1 || s.key == k2; });
    VulSpelerLijsten();
    ZetKnopMaakPaar(0);
}

void frmParenOnderhoud::cmdOntbindt_Click() {
    QListWidgetItem* i = L3->currentItem();
    if (!i || !i->isSelected()) return;
    // A copy of the text, because the item itself is deleted further down.
    const QString rij = i->text();
    // A pair made here and dissolved again leaves no trace; a pair of the file is dissolved.
    if (!GemaaktePaaren.removeOne(rij)) OntbondenParen << modParen::PaarKey(rij, 0) + u'-' + modParen::PaarKey(rij, 1);
    // Both players become loose again and can be chosen for another pair at once.
    for (int kant : {0, 1}) Lalle.push_back({modParen::PaarNaam(rij, kant), modParen::PaarKey(rij, kant)});
    modParen::SorteerSpelers(Lalle);
    VulSpelerLijsten();
    // takeItem hands the item over to the caller, who must delete it. Removing one row leaves the
    // others sorted, so only the count has to be set again.
    delete L3->takeItem(L3->row(i));
    lblAantalParen->setText(QStringLiteral("Aantal paren: ") + QString::number(L3->count()));
    ZetKnopOntbind(0);
}

void frmParenOnderhoud::cmdEinde_Click() {
    // On false the reason has been shown and the window stays open with its pairs.
    if (!BewaarParen()) return;
    m_zonderVragen = true;   // saved (or nothing to save): nothing is lost
    close();
    m_zonderVragen = false;
}

// Leaves ParenGelezen and both change lists as they were, even after a successful write. A caller
// that gets true must therefore close the window or load again, as cmdEinde_Click and MagWisselen
// with its handler do.
bool frmParenOnderhoud::BewaarParen() {
    const QString pad = modParen::ParenBestandPad(m_st, GekozenGroepSubgroep());
    if (ParenOnleesbaar) {
        m_st.env.meldingen.waarschuwing(QStringLiteral("Het parenbestand '") + QDir::toNativeSeparators(tlm::ZoekPad(pad)) +
                                        QStringLiteral("' kon niet worden gelezen en wordt niet overschreven.\r\n\r\n"
                                                       "Herstel het, of verwijder het met 'Verwijder dit parenbestand' en "
                                                       "maak de paren opnieuw."));
        return false;
    }
    if (L3->count() == 0 && ParenGelezen) {
        // A pairs file holds at least one pair: with every pair dissolved there is nothing to
        // write, and the file keeps what it holds. The way to be rid of it is its own button.
        m_st.env.meldingen.waarschuwing(
            QStringLiteral("Er zijn geen paren meer: u hebt ze alle ontbonden. Een parenbestand zonder paren wordt niet "
                           "opgeslagen, dus '") +
            QDir::toNativeSeparators(tlm::ZoekPad(pad)) +
            QStringLiteral("' houdt de paren die het had.\r\n\r\nWilt u de paren van deze groep-subgroep kwijt, klik "
                           "dan op 'Verwijder dit parenbestand'. Met 'Annuleren' sluit u het venster zonder iets te "
                           "veranderen."));
        return false;
    }
    // No pairs shown and no file read means there is nothing to write, and the method ends with
    // true.
    if (L3->count() > 0) {
        // The pairs shown were made from the file as it was read; saved or removed since (in
        // another pairs window, or by another program), it would lose what was saved there.
        if (ParenBestandNu() != ParenGelezen) {
            if (m_st.env.meldingen.vraagJaNee(
                    QStringLiteral("Het parenbestand '") + QDir::toNativeSeparators(pad) +
                    QStringLiteral("' is gewijzigd sinds dit venster het las (in een ander venster of door een ander "
                                   "programma).\r\n\r\nDe paren zijn niet opgeslagen, zodat wat daar is opgeslagen blijft "
                                   "staan.\r\n\r\nWilt u het bestand opnieuw inlezen? De paren die u hier "
                                   "hebt gemaakt of ontbonden blijven daarbij staan, en u kunt daarna opslaan.")))
                LeesOpnieuwMetWijzigingen();
            // Also false after reading again: the user must look at the merged pairs and save them
            // with a new click.
            return false;
        }
        QString fout;
        // Writes all rows shown, not just the changes, so the file is replaced by the contents of
        // L3.
        if (!modParen::SchrijfParenBestand(pad, PaarRijen(), &fout)) {
            // The pairs stay in the window, so that they can be saved once the cause is gone.
            m_st.env.meldingen.waarschuwing(QStringLiteral("Fout bij het opslaan van Paren in '") +
                                            (pad.isEmpty() ? GekozenGroepSubgroep() : pad) + QStringLiteral("':\r\n") +
                                            fout + QStringLiteral("\r\n\r\nDe paren zijn niet opgeslagen; het venster blijft open."));
            return false;
        }
    }
    return true;
}

void frmParenOnderhoud::closeEvent(QCloseEvent* e) {
    // The conditions are tested from left to right, so the question appears only when it was not
    // waived and there is something to lose.
    if (!m_zonderVragen && (!GemaaktePaaren.isEmpty() || !OntbondenParen.isEmpty()) &&
        !m_st.env.meldingen.vraagSluitenZonderBewaren(
            QStringLiteral("De paren die u in dit venster hebt gemaakt of ontbonden, zijn nog niet opgeslagen."),
            QStringLiteral("'Opslaan en Einde'"))) {
        // Ignoring the event makes close() fail: the window stays, and so does everything in it.
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void frmParenOnderhoud::cmdVerwParenbest_Click() {
    const QString gs = GekozenGroepSubgroep();
    const QString pad = modParen::ParenBestandPad(m_st, gs);
    if (pad.isEmpty() || !tlm::BestaatBestand(pad)) {
        m_st.env.meldingen.waarschuwing(QStringLiteral("Parenbestand '") + gs + QStringLiteral("' bestaat nog niet!"));
        return;
    }
    if (!m_st.env.meldingen.vraagVerwijderen(QStringLiteral("U gaat Parenbestand ") + gs +
                                                 QStringLiteral(" volledig verwijderen!\r\nWeet u het zeker?"),
                                             QString(), tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    const QString bestand = tlm::ZoekPad(pad);
    QString fout;
    // When deletion fails nothing in the window has changed yet, so it still matches the file.
    if (!tlm::VerwijderBestand(bestand, &fout)) {
        m_st.env.meldingen.waarschuwing(QStringLiteral("Het parenbestand '") + bestand + QStringLiteral("' kon niet worden verwijderd: ") +
                                        fout);
        return;
    }
    // From here the window stands as if no file had been read. With ParenOnleesbaar lowered
    // BewaarParen no longer refuses, and without a snapshot it accepts that there is no file on
    // disk, so new pairs can be saved.
    ParenGelezen.reset();
    ParenOnleesbaar = false;
    // With both change lists empty, closing or switching no longer asks about unsaved pairs.
    GemaaktePaaren.clear();
    OntbondenParen.clear();
    L3->clear();
}

void frmParenOnderhoud::cmdUitleg_Click() {
    frmUitleg u(this);
    // The dialog lives on the stack, so a replacement for toonModaal must not return while it is
    // still in use. The hook must also be set: calling an empty std::function throws.
    toonModaal(u);
}

}  // namespace rosterix
