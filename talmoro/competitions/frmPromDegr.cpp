/*
 * Builds and runs a dialog in which a user sets, per line of the active round, how many pairs move
 * up and down, and shows the resulting number of pairs per line. The constructor reads the round's
 * data into the shared Staat, builds one row of controls per line and computes the result column.
 * After that, a change in a row goes through ZetRij, which fits both numbers to the pairs
 * available, and then Bereken_PromDegr, which refreshes the last column. The row vectors run in
 * parallel, so one index addresses the same line in each of them. The per-line choices reach the
 * state and the file in done(), and only when the save button set the closing mode to 2.
 */
#include "frmPromDegr.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "Vensterdelen.h"
#include "modComp.h"
#include "modPromotie.h"
#include "modZitDefaults.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Converts millimetres to pixels at 96 per inch. Adding 0.5 before the truncating cast rounds to
// the nearest pixel for lengths of zero and up: 10 mm gives 37.8, plus 0.5 is 38.3, so 38.
int promDegrPx(double mm) { return static_cast<int>(mm * 96.0 / 25.4 + 0.5); }

// The entries start at 0 and go up by one, so an entry's index is also its value. The rest of the
// class relies on this when it reads currentIndex() as a number of pairs.
QComboBox* promDegrLijst(QWidget* ouder, const QString& naam) {
    auto* c = new QComboBox(ouder);
    c->setObjectName(naam);
    for (int i = 0; i <= 9; ++i) c->addItem(QString::number(i));
    return c;
}

// Column lefts in millimetres of the five row controls.
constexpr double kPromDegrKol[] = {4, 22, 52, 82, 112};

}  // namespace

frmPromDegr::frmPromDegr(talmoro::Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmPromDegr"));
    setWindowTitle(QStringLiteral("Promotie/Degradatie CompRonde ") + QString::number(st.ActCompRonde));
    if (ouder) setWindowIcon(ouder->window()->windowIcon());

    auto* standaard = new QGridLayout;
    standaard->addWidget(new QLabel(QStringLiteral("Standaard promotie-aantal:"), this), 0, 0);
    cmbStdProm = promDegrLijst(this, QStringLiteral("cmbStdProm"));
    standaard->addWidget(cmbStdProm, 0, 1);
    standaard->addWidget(new QLabel(QStringLiteral("Standaard degradatie-aantal:"), this), 1, 0);
    cmbStdDegr = promDegrLijst(this, QStringLiteral("cmbStdDegr"));
    standaard->addWidget(cmbStdDegr, 1, 1);
    cmdDefInvullen = tlm::Knop(QStringLiteral("Geef elke lijn deze waarden "), QStringLiteral("cmdDefInvullen"), this,
                               QStringLiteral("rgb(192, 255, 192)"));
    standaard->addWidget(cmdDefInvullen, 0, 2, 2, 1);
    standaard->setColumnStretch(3, 1);

    auto* koppen = new QWidget(this);
    koppen->setFixedHeight(promDegrPx(10));
    const char* kop[] = {"Lijn:", "Huidige aantal paren", "Promotie aantal", "Degradatie aantal", "Nieuwe aantal paren"};
    for (int k = 0; k < 5; ++k) {
        auto* l = new QLabel(QString::fromUtf8(kop[k]), koppen);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        // Leaves 1 mm free before the next column: the first heading gets 22 - 4 - 1 = 17 mm. The
        // last column has no neighbour to measure against, hence the fixed 28.
        const double breedte = k < 4 ? kPromDegrKol[k + 1] - kPromDegrKol[k] - 1 : 28;  // up to the next column
        l->setGeometry(promDegrPx(kPromDegrKol[k]), 0, promDegrPx(breedte), promDegrPx(10));
    }
    Frame2 = new QScrollArea(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // Created without a parent because setWidget hands ownership to the scroll area. BouwRegels
    // gives it its size.
    m_vlak = new QWidget;
    Frame2->setWidget(m_vlak);
    Frame2->setMinimumHeight(promDegrPx(40));

    auto* vast = new QLabel(QStringLiteral("De daadwerkelijke promotie/degradatie doet u via het menu: Uitslagen > Competitieoverzicht."), this);
    vast->setWordWrap(true);
    vast->setStyleSheet(QStringLiteral("color: blue;"));
    auto* cmdTesten = tlm::Knop(QStringLiteral("Test de ingaven"), QStringLiteral("cmdTesten"), this);
    cmdTesten->hide();
    cmdAnnuleren = tlm::Knop(QStringLiteral("Annuleren"), QStringLiteral("cmdAnnuleren"), this);
    cmdAkkoord = tlm::Knop(QStringLiteral("Opslaan en terug"), QStringLiteral("cmdAkkoord"), this, QStringLiteral("rgb(0, 192, 0)"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(vast, 1);
    knoppen->addWidget(cmdAnnuleren);
    knoppen->addWidget(cmdAkkoord);

    lblUitleg = new QLabel(this);
    lblUitleg->setObjectName(QStringLiteral("lblUitleg"));
    lblUitleg->setWordWrap(true);
    lblUitleg->setStyleSheet(QStringLiteral("color: blue;"));
    lblUitleg->hide();

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(standaard);
    lay->addWidget(lblUitleg);
    lay->addWidget(koppen);
    lay->addWidget(Frame2, 1);
    lay->addLayout(knoppen);
    resize(promDegrPx(150), promDegrPx(130));

    // The two standard numbers go into the shared state as soon as they change, not at saving, so
    // cancelling leaves them as last chosen.
    connect(cmbStdProm, &QComboBox::currentIndexChanged, this, [this](int i) { m_st.StandaardPromotie = i; });
    connect(cmbStdDegr, &QComboBox::currentIndexChanged, this, [this](int i) { m_st.StandaardDegradatie = i; });
    connect(cmdDefInvullen, &QPushButton::clicked, this, &frmPromDegr::cmdDefInvullen_Click);
    connect(cmdTesten, &QPushButton::clicked, this, &frmPromDegr::Bereken_PromDegr);
    connect(cmdAnnuleren, &QPushButton::clicked, this, [this] {
        // The closing mode must be set before reject() or accept(), since both end in done(),
        // which reads it. Closing by Escape sets no mode and therefore saves nothing.
        m_sluitwijze = 1;
        reject();
    });
    connect(cmdAkkoord, &QPushButton::clicked, this, [this] {
        m_sluitwijze = 2;
        accept();
    });

    // Opening: the lines counted from the round's pairs file.
    int lijnen = 0;
    // Either step can yield nothing; lijnen then stays 0 and the window opens without rows, with
    // an explanation instead.
    if (const auto ronde = modComp::ActieveRondeMap(st))
        if (const auto inhoud = tlm::LeesTekstBestand(tlm::PadIn(*ronde, QStringLiteral("RondeSpelers.txt"))))
            lijnen = modPromotie::TelLijnen(modZitDefaults::PaarItems(*inhoud));
    // Settings of the round; a missing file means none (defaults 2 and 2, no per-line values).
    const bool gelezen = modComp::LeesPromDegr(st);
    // Zero counts as not set here, so the lists open at 2 in that case.
    if (st.StandaardPromotie == 0) st.StandaardPromotie = 2;
    if (st.StandaardDegradatie == 0) st.StandaardDegradatie = 2;
    // The signals are already connected, so a value that had to be limited also goes back into the
    // state: a stored 12 selects 9 and is then kept as 9.
    cmbStdProm->setCurrentIndex(std::clamp(st.StandaardPromotie, 0, 9));
    cmbStdDegr->setCurrentIndex(std::clamp(st.StandaardDegradatie, 0, 9));
    QStringList letters;
    for (int i = 1; i <= lijnen; ++i) letters << QString(QChar(char16_t(64 + i)));
    // Must be filled before BouwRegels, because ZetRij uses these numbers through TelbareParen
    // while the rows get their first values.
    m_buiten = modPromotie::BuitenMededinging(st, letters);
    // While this is false Bereken_PromDegr returns at once, so no result is computed from rows
    // that are only partly built.
    m_klaar = false;
    BouwRegels(lijnen);
    m_klaar = true;
    // The new numbers of pairs from the numbers shown, also before any is chosen: without
    // settings they are the current numbers.
    Bereken_PromDegr();
    // With a single line, that line is both first and last, so ZetRij would hold both of its
    // numbers at 0; there is nothing to choose.
    if (lijnen < 2) {
        lblUitleg->setText(QStringLiteral("Deze ronde heeft %1 lijn met paren (RondeSpelers.txt): er is geen promotie of "
                                          "degradatie in te stellen.")
                               .arg(lijnen == 0 ? QStringLiteral("geen") : QStringLiteral("maar 1")));
        lblUitleg->show();
    } else if (!gelezen && st.LeesStatus != 1) {  // (a damaged file was said as it was read)
        lblUitleg->setText(QStringLiteral("Voor deze ronde zijn nog geen aantallen ingesteld. Kies per lijn hoeveel paren "
                                          "promoveren en degraderen, of kies hierboven de standaard-aantallen en klik "
                                          "'Geef elke lijn deze waarden'. Rechts staat het nieuwe aantal paren per lijn; "
                                          "'Opslaan en terug' bewaart de aantallen."));
        lblUitleg->show();
    }
}

frmPromDegr::~frmPromDegr() = default;

void frmPromDegr::BouwRegels(int l) {
    // Deleting the old widgets also ends their signal connections. The vectors hold plain pointers
    // to them and must be emptied along with them.
    for (QWidget* w : m_vlak->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete w;
    lblL.clear();
    txtH.clear();
    cmbProm.clear();
    cmbDegr.clear();
    txtN.clear();
    // Each row takes 6 mm, so three lines give 21.8 mm, or 82 pixels. The fixed size lets the
    // scroll area show scroll bars when the rows do not fit.
    m_vlak->setFixedSize(promDegrPx(145), promDegrPx(6 * l + 3.8));
    for (int i = 1; i <= l + 1; ++i) {
        auto* streep = new QFrame(m_vlak);
        streep->setFrameShape(QFrame::HLine);
        streep->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150);"));
        streep->setGeometry(0, promDegrPx(0.2 + 6 * (i - 1)), promDegrPx(145), 1);
    }
    const QString s = m_st.PromDegrString;
    for (int i = 1; i <= l; ++i) {
        const double top = 0.8 + 6 * (i - 1);
        auto* letter = new QLabel(QString(QChar(char16_t(64 + i))), m_vlak);
        letter->setObjectName(QStringLiteral("lblL%1").arg(i));
        letter->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
        letter->setGeometry(promDegrPx(kPromDegrKol[0]), promDegrPx(top), promDegrPx(10), promDegrPx(5));
        auto* h = new QLineEdit(m_st.LijnTabel.waarde(i, 3), m_vlak);
        h->setObjectName(QStringLiteral("txtH%1").arg(i));
        h->setGeometry(promDegrPx(kPromDegrKol[1]), promDegrPx(top), promDegrPx(20), promDegrPx(5));
        auto* p = promDegrLijst(m_vlak, QStringLiteral("cmbProm%1").arg(i));
        p->setGeometry(promDegrPx(kPromDegrKol[2]), promDegrPx(top - 0.3), promDegrPx(20), promDegrPx(5.4));
        auto* d = promDegrLijst(m_vlak, QStringLiteral("cmbDegr%1").arg(i));
        d->setGeometry(promDegrPx(kPromDegrKol[3]), promDegrPx(top - 0.3), promDegrPx(20), promDegrPx(5.4));
        auto* n = new QLineEdit(QStringLiteral("0"), m_vlak);
        n->setObjectName(QStringLiteral("txtN%1").arg(i));
        n->setReadOnly(true);
        n->setGeometry(promDegrPx(kPromDegrKol[4]), promDegrPx(top), promDegrPx(20), promDegrPx(5));
        // The first line cannot promote and the last cannot relegate. Their lists are hidden
        // rather than left out, which keeps the vectors aligned and lets the other methods read a
        // 0 from them.
        p->setVisible(i != 1);
        d->setVisible(i != l);
        lblL.push_back(letter);
        txtH.push_back(h);
        cmbProm.push_back(p);
        cmbDegr.push_back(d);
        txtN.push_back(n);
        const int rij = i - 1;
        // Captures the row number and looks the lists up when called. ZetRij comes first because
        // it may lower the chosen numbers that Bereken_PromDegr then reads.
        const auto gewijzigd = [this, rij] {
            ZetRij(rij, cmbProm[static_cast<size_t>(rij)]->currentIndex(), cmbDegr[static_cast<size_t>(rij)]->currentIndex());
            Bereken_PromDegr();
        };
        connect(p, &QComboBox::currentIndexChanged, this, gewijzigd);
        connect(d, &QComboBox::currentIndexChanged, this, gewijzigd);
        // A different current number changes how many pairs the line can give, so the lists are
        // fitted again here too.
        connect(h, &QLineEdit::editingFinished, this, gewijzigd);
    }
    // This needs its own loop after all rows exist: ZetRij recognises the last line by Lijnen(),
    // the size of lblL. Called while building, it would take each new row for the last one and set
    // its relegations to 0.
    for (int rij = 0; rij < l; ++rij)
        ZetRij(rij, s.isEmpty() ? 0 : modPromotie::PromUit(s, rij), s.isEmpty() ? 0 : modPromotie::DegrUit(s, rij));
}

int frmPromDegr::TelbareParen(int i) const {
    const int h = tlm::GeheelDeel(tlm::Val(txtH[static_cast<size_t>(i)]->text()));
    // Keeps an unknown number (-1) apart from a known line with no pairs left in competition (0).
    // With 12 pairs of which 2 are out of competition the result is 10.
    if (h <= 0) return -1;
    return std::max(0, h - (i < static_cast<int>(m_buiten.size()) ? m_buiten[static_cast<size_t>(i)] : 0));
}

void frmPromDegr::ZetRij(int i, int prom, int degr) {
    const int l = Lijnen();
    // Line A promotes no one, the last line relegates no one.
    prom = i == 0 ? 0 : std::clamp(prom, 0, 9);
    degr = i == l - 1 ? 0 : std::clamp(degr, 0, 9);
    int hoogsteP = 9, hoogsteD = 9;
    // With an unknown number of pairs the limits stay at 9 and the choices stand as given.
    if (const int n = TelbareParen(i); n >= 0) {
        const auto v = modPromotie::Verplaatsingen(n, prom, degr);
        prom = v.op;
        degr = v.neer;
        // Each limit is what the other choice leaves over, so it must use the fitted numbers. With
        // 5 pairs, 2 up and 1 down, the promotion list runs to 4 and the relegation list to 3.
        hoogsteP = std::min(9, n - degr);
        hoogsteD = std::min(9, n - prom);
    }
    const auto vul = [](QComboBox* c, int hoogste, int waarde) {
        // Without the blocker, refilling a list or selecting an entry would fire
        // currentIndexChanged and call ZetRij again from within itself.
        const QSignalBlocker stil(c);
        // The entries always run from 0 without gaps, so an equal count means equal contents and
        // the list can stay. After clear() nothing is selected, hence setting the index afterwards
        // in both cases.
        if (c->count() != hoogste + 1) {
            c->clear();
            for (int k = 0; k <= hoogste; ++k) c->addItem(QString::number(k));
        }
        c->setCurrentIndex(waarde);
    };
    vul(cmbProm[static_cast<size_t>(i)], i == 0 ? 0 : hoogsteP, prom);
    vul(cmbDegr[static_cast<size_t>(i)], i == l - 1 ? 0 : hoogsteD, degr);
}

void frmPromDegr::Bereken_PromDegr() {
    if (!m_klaar) return;
    std::vector<int> h, p, d;
    for (int i = 0; i < Lijnen(); ++i) {
        // Passes the full current number, including pairs out of competition; those go along
        // separately in m_buiten.
        h.push_back(tlm::GeheelDeel(tlm::Val(txtH[static_cast<size_t>(i)]->text())));
        p.push_back(cmbProm[static_cast<size_t>(i)]->currentIndex());
        d.push_back(cmbDegr[static_cast<size_t>(i)]->currentIndex());
    }
    const std::vector<int> n = modPromotie::NieuweAantallen(h, p, d, m_buiten);
    for (int i = 0; i < Lijnen() && i < static_cast<int>(n.size()); ++i)
        txtN[static_cast<size_t>(i)]->setText(QString::number(n[static_cast<size_t>(i)]));
}

QString frmPromDegr::Maak_PromDegr_string() const {
    QStringList letters;
    std::vector<int> p, d;
    for (int i = 0; i < Lijnen(); ++i) {
        letters << lblL[static_cast<size_t>(i)]->text();
        p.push_back(cmbProm[static_cast<size_t>(i)]->currentIndex());
        d.push_back(cmbDegr[static_cast<size_t>(i)]->currentIndex());
    }
    return modPromotie::MaakPromDegrString(letters, p, d);
}

void frmPromDegr::cmdDefInvullen_Click() {
    if (!m_st.meldingen().vraagVerwijderen(QStringLiteral("Let op: Alle bestaande waarden worden overschreven!"), QString(),
                                           tlm::MeldingSoort::Vraag, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // ZetRij still applies the limits per line. With standards 2 and 2 and three lines of ample
    // size, the first gets 0 up and 2 down, the middle 2 and 2, the last 2 up and 0 down. It
    // blocks the lists' signals, so the result column needs the explicit call below.
    for (int i = 0; i < Lijnen(); ++i) ZetRij(i, cmbStdProm->currentIndex(), cmbStdDegr->currentIndex());
    Bereken_PromDegr();
}

void frmPromDegr::done(int r) {
    if (m_sluitwijze == 2) {
        // The string must be in the state before writing, because SchrijfPromDegr receives only
        // the state.
        m_st.PromDegrString = Maak_PromDegr_string();
        if (!modComp::SchrijfPromDegr(m_st)) {
            // Resets the mode so that a later Escape closes the window without trying to save
            // again.
            m_sluitwijze = 0;
            return;  // the warning is shown; the window stays open
        }
    }
    QDialog::done(r);
}
