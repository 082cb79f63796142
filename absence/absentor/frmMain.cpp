#include "frmMain.h"

#include "BordMuis.h"
#include "BordVlak.h"
#include "HttpHaler.h"
#include "Melding.h"
#include "Printen.h"
#include "Staat.h"
#include "frmAfmHalen.h"
#include "frmInstellingen.h"
#include "modAfmeldBord.h"
#include "modBord.h"
#include "modClient.h"
#include "modPrScherm.h"
#include "modSlepen.h"
#include "modVakken.h"
#include "Schildervlak.h"
#include "Schuifvlak.h"
#include "Startroutine.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <QVBoxLayout>

namespace absentor {

namespace {

QPushButton* Knop(const QString& naam, const QString& tekst, QWidget* ouder, const QString& tip = QString()) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(naam);
    if (!tip.isEmpty()) k->setToolTip(tip);
    return k;
}

QScrollArea* Scroll(const QString& naam, QWidget* vlak, QWidget* ouder) {
    auto* s = new QScrollArea(ouder);
    s->setObjectName(naam);
    s->setFrameShape(QFrame::NoFrame);
    s->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s->setWidget(vlak);
    // The surface is never lower than its frame: the free part below the rows is white.
    QPalette wit = s->viewport()->palette();
    wit.setColor(QPalette::Window, Qt::white);
    s->viewport()->setPalette(wit);
    s->viewport()->setAutoFillBackground(true);
    return s;
}

// The picture box of the print on the screen: the first page of the print as the board was
// when "Print" was pressed, 1 mm from its left and 11 mm from its top, at the board's own
// scale. It shows what was printed; later changes of the board are not in it.
class PrintVlak : public QWidget {
public:
    PrintVlak(afmelding::BordStaat& st, QWidget* ouder) : QWidget(ouder), m_st(st) {}
    void teken() {
        const double px = afmelding::BordVlak::kPxPerMm;
        const auto ind = afmelding::modPrScherm::Indeling(m_st.BordTabel.N(), m_st.RegelHoogte);
        const int regels = std::min(m_st.BordTabel.N(), ind.regelsPerBlad);
        m_beeld = QImage(static_cast<int>((m_st.KolomPosities[8] + 3) * px) + 1,
                         static_cast<int>((11 + regels * ind.H + 4) * px) + 1, QImage::Format_RGB32);
        m_beeld.fill(Qt::white);
        if (m_st.BordTabel.N() > 0) {
            QPainter p(&m_beeld);
            tlm::Schildervlak v(p, px, px);
            v.zetMinimaalEenPixel(true);
            afmelding::modPrScherm::TekenBlad(v, m_st, ind, 1, 1, 11);
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.setClipRect(e->rect());
        p.fillRect(rect(), Qt::white);
        p.drawImage(0, 0, m_beeld);
        p.setPen(Qt::darkGray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    afmelding::BordStaat& m_st;
    QImage m_beeld;
};

}  // namespace

frmMain::frmMain(Staat& st, QWidget* ouder) : QWidget(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Absentor"));
    kiesUitMenu = [this](const QStringList& teksten, const QPoint& waar) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("mnuPop"));
        for (const QString& t : teksten) menu.addAction(t);
        QAction* gekozen = menu.exec(waar);
        return gekozen ? static_cast<int>(menu.actions().indexOf(gekozen)) : -1;
    };
    bouw();
    // A fixed width and a least height from the start, as the seating program's board has:
    // shown on a smaller screen, the window scrolls over them.
    setFixedWidth(VensterPx(kVensterBreedte));
    setMinimumHeight(VensterPx(kMinVensterHoogte));
}


void frmMain::bouw() {
    using afmelding::BordVlak;
    // Every control has its own place in twips (Plaats, on start-up and on every resize).

    // The board: the list's name, the column headings and the rows.
    m_label5 = new QLabel(this);
    m_label5->setObjectName(QStringLiteral("Label5"));
    m_label5->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont vet = m_label5->font();
    vet.setBold(true);
    m_label5->setFont(vet);
    m_koppen = new BordVlak(m_st, BordVlak::Soort::Koppen, this);
    m_koppen->setObjectName(QStringLiteral("Pkop"));
    m_bord = new BordVlak(m_st, BordVlak::Soort::Bord, this);
    m_bord->setObjectName(QStringLiteral("P1"));
    m_bordScroll = Scroll(QStringLiteral("bordScroll"), m_bord, this);

    // The field of available players.
    m_label1 = new QLabel(QStringLiteral("Beschikbare spelers"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_beschikbaar = new BordVlak(m_st, BordVlak::Soort::Beschikbaar, this);
    m_beschikbaar->setObjectName(QStringLiteral("P2"));
    m_lijstScroll = Scroll(QStringLiteral("p2Scroll"), m_beschikbaar, this);

    // Beside it: the help, the actions, the settings, the notices; under the board the print,
    // in the corner the end.
    auto* hulp = new QGroupBox(QStringLiteral("Hoe te gebruiken:"), this);
    hulp->setObjectName(QStringLiteral("Frame8"));
    auto* hl = new QVBoxLayout(hulp);
    for (const QString& t : afmelding::modClient::HoeTeGebruiken()) {
        auto* l = new QLabel(t, hulp);
        l->setWordWrap(true);
        hl->addWidget(l);
    }
    m_hulp = hulp;
    auto* akties = new QGroupBox(QStringLiteral("Akties"), this);
    akties->setObjectName(QStringLiteral("Frame7"));
    auto* al = new QVBoxLayout(akties);
    auto* ophalen = Knop(QStringLiteral("cmdAfmeldlijstOphalen"), QStringLiteral("Afmeldlijst OPHALEN"), akties);
    auto* bewaren = Knop(QStringLiteral("cmdAfmeldlijstBewaren"), QStringLiteral("Afmeldlijst BEWAREN"), akties);
    al->addWidget(ophalen, 0, Qt::AlignHCenter);
    al->addWidget(bewaren, 0, Qt::AlignHCenter);
    m_akties = akties;
    auto* instellingen = Knop(QStringLiteral("cmdInstellingen"), QStringLiteral("Instellingen"), this);
    m_instellingenKnop = instellingen;
    m_versie = new QLabel(QStringLiteral("Versie 300"), this);
    m_versie->setObjectName(QStringLiteral("Label12"));
    auto* emailAfm = Knop(QStringLiteral("cmdEmailAfm"), QStringLiteral("Internet-afm"), this,
                          QStringLiteral("Automatisch verwerken van internet-afmeldingen (indien voorhanden)"));
    m_emailAfm = emailAfm;
    m_naarScherm = new QCheckBox(QStringLiteral("Print naar scherm"), this);
    m_naarScherm->setObjectName(QStringLiteral("chkPrintNaarScherm"));
    m_naarScherm->hide();
    auto* print = Knop(QStringLiteral("cmdPrintPR"), QStringLiteral("Print"), this, QStringLiteral("Print dit venster"));
    m_print = print;
    auto* einde = Knop(QStringLiteral("cmdEinde"), QStringLiteral("Einde"), this);
    m_einde = einde;

    // The red typing box of an auxiliary cell, on the board.
    m_spNaam = new QLineEdit(m_bord);
    m_spNaam->setObjectName(QStringLiteral("txtSpNaam"));
    m_spNaam->setStyleSheet(QStringLiteral("color: red"));
    m_spNaam->hide();
    connect(m_spNaam, &QLineEdit::editingFinished, this, &frmMain::TypenKlaar);

    connect(ophalen, &QPushButton::clicked, this, &frmMain::cmdAfmeldlijstOphalen_Click);
    connect(bewaren, &QPushButton::clicked, this, &frmMain::cmdAfmeldlijstBewaren_Click);
    connect(instellingen, &QPushButton::clicked, this, &frmMain::cmdInstellingen_Click);
    connect(emailAfm, &QPushButton::clicked, this, &frmMain::cmdEmailAfm_Click);
    connect(print, &QPushButton::clicked, this, &frmMain::cmdPrintPR_Click);
    connect(einde, &QPushButton::clicked, this, &QWidget::close);
    connect(m_bord, &BordVlak::labelLosgelaten, this, &frmMain::LabelOpBord);
    connect(m_beschikbaar, &BordVlak::labelLosgelaten, this, [this](int n, double, double) { LabelNaarBeschikbaar(n); });
    connect(m_bord, &BordVlak::popMenu, this, &frmMain::toonPopMenu);
    // The shared mouse aids; the editor seats nobody by double click.
    m_muis = new afmelding::BordMuis(m_st, m_bord, m_beschikbaar, m_naarScherm, this, QStringLiteral("Absentor"));
    m_muis->dubbelKlikZetten = false;
    // The shared routines redraw and check the board through the editor's window.
    m_st.toonDim = [this] { Ververs(); };
    m_st.foutControle = [this] { m_bord->update(); };
}

frmMain::~frmMain() {
    m_st.toonDim = nullptr;
    m_st.foutControle = nullptr;
}

int VensterPx(double twips) { return static_cast<int>(std::lround(twips / 56.7 * afmelding::BordVlak::kPxPerMm)); }

namespace {

double Twips(int px) { return px / afmelding::BordVlak::kPxPerMm * afmelding::modVakken::kTwipsPerMm; }
QRect Rect(const afmelding::modVakken::Vak& v) {
    return QRect(VensterPx(v.links), VensterPx(v.boven), VensterPx(v.breedte), VensterPx(v.hoogte));
}

}  // namespace

void frmMain::VensterInstellen() {
    // A fixed width, never lower than 8600 twips (the window's surface: where the screen is
    // lower the window scrolls), 10 twips from the top, the screen's height less 600 twips,
    // centred.
    QWidget* vlak = tlm::Werkvlak(this);
    vlak->setFixedWidth(VensterPx(kVensterBreedte));
    vlak->setMinimumHeight(VensterPx(kMinVensterHoogte));
    if (const QScreen* scherm = screen()) {
        const QRect r = scherm->availableGeometry();
        const int hoogte = r.height() - VensterPx(600);
        resize(width(), tlm::HeeftSchuifvlak(this) ? hoogte : std::max(VensterPx(kMinVensterHoogte), hoogte));
        move(r.left() + (r.width() - width()) / 2, r.top() + VensterPx(10));
        if (isVisible()) tlm::PasInScherm(this);
    }
    Plaats();
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Plaats();
}

void frmMain::Plaats() {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    namespace vk = afmelding::modVakken;
    if (m_st.KolomPosities[8] <= 0) return;  // before the start-up set the columns
    const double bordB = m_st.KolomMarge + m_st.KolomPosities[8] + m_st.BordRechtsMarge;
    const double lijstB = m_st.BeschikbaarExtraBreedte + m_st.NaamKolomBreedte;
    const vk::Bordframe v = vk::BordFrame(bordB, lijstB, Twips(vlak->height()));
    // The board with its scroll bar, the field with its own, side by side in the frame.
    const QRect frame = Rect(v.frame4);
    const int bordPx = VensterPx(v.lijstLinksMm * vk::kTwipsPerMm);
    m_bordScroll->setGeometry(frame.x(), frame.y(), bordPx, frame.height());
    m_lijstScroll->setGeometry(frame.x() + bordPx, frame.y(), frame.width() - bordPx, frame.height());
    // A resize keeps the board as high as its rows plus 3 mm, never lower than the view.
    {
        const double px = afmelding::BordVlak::kPxPerMm;
        const double zicht = m_bordScroll->viewport()->height() / px;
        const int rijen = m_st.BordTabel.N();
        const double huidig = m_bord->height() / px;
        const double hoogte =
            std::max(rijen > 0 ? rijen * m_st.RegelHoogte + m_st.BordLinks + 3 : huidig, zicht);
        m_bord->setFixedHeight(static_cast<int>(std::lround(hoogte * px)));
    }
    m_koppen->move(VensterPx(v.koppen.links), VensterPx(v.koppen.boven));
    m_label1->setGeometry(Rect(v.label1));
    // The list's name above the headings, as wide as the frame.
    m_label5->setGeometry(VensterPx(v.frame4.links), VensterPx(40), frame.width(), VensterPx(240));

    // Beside the frame (where the seating program keeps its member groups, 150 twips right of
    // it): the help 150 twips from the top, the actions 150 under it, as wide as the room
    // up to 120 twips from the window's right edge.
    const double rechtsLinks = v.frame4.rechts() + 150;
    const double rechtsB = Twips(vlak->width()) - rechtsLinks - 120;
    const int hulpB = VensterPx(rechtsB);
    const double hulpH = Twips(m_hulp->heightForWidth(hulpB) > 0 ? m_hulp->heightForWidth(hulpB)
                                                                  : m_hulp->sizeHint().height());
    const vk::Vak hulp{rechtsLinks, 150, rechtsB, hulpH};
    m_hulp->setGeometry(Rect(hulp));
    const vk::Vak akties{rechtsLinks, hulp.onder() + 150, rechtsB, Twips(m_akties->sizeHint().height())};
    m_akties->setGeometry(Rect(akties));
    // Under the actions: the settings at their left with the version 100 twips right of it,
    // the internet notices 120 twips from the window's right edge.
    const QSize inst = m_instellingenKnop->sizeHint();
    const vk::Vak instellingen{rechtsLinks, akties.onder() + 100, Twips(inst.width()), Twips(inst.height())};
    m_instellingenKnop->setGeometry(Rect(instellingen));
    const QSize versie = m_versie->sizeHint();
    m_versie->setGeometry(VensterPx(instellingen.rechts() + 100), VensterPx(instellingen.boven), versie.width(),
                          std::max(versie.height(), VensterPx(instellingen.hoogte)));
    const QSize afm = m_emailAfm->sizeHint();
    m_emailAfm->setGeometry(Rect({Twips(vlak->width()) - Twips(afm.width()) - 120, akties.onder() + 100, Twips(afm.width()),
                                  Twips(afm.height())}));

    // "Print" at the bottom right of the board, the hidden "Print naar scherm" left of it.
    const QSize k = m_print->sizeHint();
    const vk::Vak knop = vk::PrintKnop(v, Twips(k.width()), Twips(k.height()));
    m_print->setGeometry(Rect(knop));
    m_print->raise();
    const QSize c = m_naarScherm->sizeHint();
    m_naarScherm->setGeometry(Rect(vk::PrintNaarSchermVak(knop, Twips(c.width()), Twips(c.height()))));
    m_naarScherm->raise();
    const QSize e = m_einde->sizeHint();
    m_einde->setGeometry(Rect(vk::RechtsOnder(Twips(vlak->width()), Twips(vlak->height()), Twips(e.width()), Twips(e.height()))));
    PlaatsPrintVlak();
}

void frmMain::StartAfmeldadresModus() {
    m_st.AfmeldadresModus = 1;
    m_st.HulpkolomTonen = 1;
    setWindowTitle(QStringLiteral("Absentor"));
    VensterInstellen();
    Ververs();
}

void frmMain::ToonDim() { afmelding::modBord::ToonDim(m_st); }

void frmMain::FoutControle() { afmelding::modBord::FoutControle(m_st); }

void frmMain::Ververs() {
    m_label5->setText(m_st.Label5);
    m_koppen->pasGrootteAan();
    m_bord->pasGrootteAan();
    m_beschikbaar->pasGrootteAan();
}

bool frmMain::cmdAfmeldlijstOphalen_Click() {
    m_spNaam->hide();
    const bool gelezen = afmelding::modClient::AfmeldlijstOphalen(m_st);
    Ververs();
    return gelezen;
}

bool frmMain::cmdAfmeldlijstBewaren_Click() {
    if (m_st.BordTabel.N() <= 0) {
        m_st.meldingen().waarschuwing(QStringLiteral("Er is niets om op te slaan"));
        return false;
    }
    return afmelding::modClient::MeldAfmeldlijstOpgeslagen(m_st);
}

void frmMain::LabelOpBord(int n, double x, double y) {
    if (!afmelding::modSlepen::DropOpBord(m_st, n, x, y)) return;
    Ververs();
}

void frmMain::LabelNaarBeschikbaar(int n) {
    afmelding::modSlepen::DropOpBeschikbaar(m_st, n);
    Ververs();
}

void frmMain::toonPopMenu(int regel, const QPoint& waar) {
    // The menu opens on the auxiliary columns only.
    if (m_st.GekozenKolom != 2 && m_st.GekozenKolom != 6) return;
    const auto items = modAbsentor::PopMenu(m_st, regel);
    if (items.empty()) return;
    QStringList teksten;
    for (const auto& item : items) teksten << item.tekst;
    const int keuze = kiesUitMenu ? kiesUitMenu(teksten, waar) : -1;
    if (keuze >= 0 && keuze < static_cast<int>(items.size())) VoerUit(items[static_cast<size_t>(keuze)].actie);
}

void frmMain::VoerUit(modAbsentor::PopActie actie) {
    const int regel = m_st.GekozenRegel;
    switch (actie) {
    case modAbsentor::PopActie::ToevLijnregel:
        afmelding::modBord::LijnregelToevoegen(m_st);
        break;
    case modAbsentor::PopActie::ZetPaarAfwezig:
        if (!modAbsentor::ZetPaarAfwezig(m_st, regel)) return;
        break;
    case modAbsentor::PopActie::SpelerTypen: {
        const int kolom = m_st.GekozenKolom;
        if (kolom != 2 && kolom != 6) return;
        const double px = afmelding::BordVlak::kPxPerMm;
        m_typRegel = regel;
        m_typKolom = kolom;
        m_spNaam->setGeometry(static_cast<int>((m_st.KolomMarge + m_st.KolomPosities[static_cast<size_t>(kolom)]) * px),
                              static_cast<int>(((regel - 1) * m_st.RegelHoogte + m_st.BordLinks - 0.5) * px),
                              static_cast<int>(m_st.NaamKolomBreedte * px), static_cast<int>(m_st.RegelHoogte * px) + 4);
        m_spNaam->setText(modAbsentor::TypTekst(m_st, regel, kolom));
        m_spNaam->show();
        m_spNaam->raise();
        m_spNaam->setFocus();
        return;
    }
    }
    afmelding::modBord::ToonDim(m_st);
    afmelding::modBord::FoutControle(m_st);
    Ververs();
}

void frmMain::TypenKlaar() {
    if (m_spNaam->isHidden() || m_typRegel == 0) return;
    const int regel = m_typRegel, kolom = m_typKolom;
    m_typRegel = m_typKolom = 0;
    m_spNaam->hide();
    if (!modAbsentor::TekstInCel(m_st, regel, kolom, m_spNaam->text())) {
        // "Nee" to the letters: the typed text stays in its box, to be put right.
        m_typRegel = regel;
        m_typKolom = kolom;
        m_spNaam->show();
        m_spNaam->raise();
        m_spNaam->setFocus();
        return;
    }
    afmelding::modBord::ToonDim(m_st);
    afmelding::modBord::FoutControle(m_st);
    Ververs();
}

bool frmMain::BewaarInstellingen(bool bijSluiten) {
    if (bewaarInstellingen) {
        bewaarInstellingen();
        return true;
    }
    return modAbsentor::BewaarInstellingen(m_st, bijSluiten);
}

bool frmMain::cmdInstellingen_Click() {
    // The labels keep their places; they are drawn in the chosen font and size.
    const auto naInstellingen = [this] {
        afmelding::modBord::ToonDim(m_st);
        afmelding::modBord::FoutControle(m_st);
        Ververs();
    };
    if (toonInstellingen) {
        frmInstellingen venster(m_st, this);
        venster.bewaarInstellingen = [this] { static_cast<void>(BewaarInstellingen(false)); };
        const bool gewijzigd = toonInstellingen(venster);
        naInstellingen();
        return gewijzigd;
    }
    // Not modal: one settings window at a time, the board follows when it is confirmed.
    if (m_instellingen) {
        m_instellingen->raise();
        return false;
    }
    auto* venster = new frmInstellingen(m_st, this);
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->bewaarInstellingen = [this] { static_cast<void>(BewaarInstellingen(false)); };
    connect(venster, &QDialog::accepted, this, naInstellingen);
    m_instellingen = venster;
    venster->show();
    return false;
}

QWidget* frmMain::cmdEmailAfm_Click() {
    if (m_afmHalen) {
        m_afmHalen->raise();
        return m_afmHalen;
    }
    if (!http) {
        m_http = std::make_unique<platform::QtHttpHaler>();
        http = m_http.get();
    }
    if (!m_afmBord) m_afmBord = std::make_unique<afmelding::BordAfmeldBord>(m_st, [this] { Ververs(); });
    afmelding::OverzichtOmgeving o{&m_st.meldingen(), m_afmBord.get(), printerkeuze, QString(), QString(),
                                   &m_st.InternetAfmVerwerkt};
    o.editor = true;
    // The editor prints each date at its own size, not fitted to the paper.
    o.indeling.passendOpPapier = false;
    o.lijstMetBondsnummers = [this] { return afmelding::modClient::LijstMetBondsnummers(m_st); };
    auto* f = new afmelding::frmAfmHalen(m_st.DataMap, *http, o, this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->PlaatsRechtsIn(this);
    if (!f->voorschermOvergeslagen()) f->show();
    m_afmHalen = f;
    return f;
}

bool frmMain::cmdPrintPR_Click() {
    if (m_st.BordTabel.N() <= 0) {
        m_st.meldingen().waarschuwing(QStringLiteral("Er is niets te printen."));
        return false;
    }
    if (!m_naarScherm->isHidden() && m_naarScherm->isChecked()) return PrintNaarScherm() != nullptr;
    if (!printerkeuze) {
        m_schermKeuze = std::make_unique<tlm::SchermPrinterkeuze>(this);
        printerkeuze = m_schermKeuze.get();
    }
    return afmelding::PrintBordOpPrinter(m_st, *printerkeuze, QStringLiteral("Absentor"));
}

QWidget* frmMain::PrintNaarScherm() {
    if (m_st.BordTabel.N() <= 0) return nullptr;
    m_st.PrintNaarPrinter = 0;
    if (!m_pr) {
        // On the window's surface (its page when the window scrolls on a small screen).
        m_pr = new PrintVlak(m_st, tlm::Werkvlak(this));
        m_pr->setObjectName(QStringLiteral("PR"));
        m_pr->setWindowTitle(QStringLiteral("Absentor - print naar scherm"));
    }
    PlaatsPrintVlak();
    static_cast<PrintVlak*>(m_pr)->teken();
    m_pr->show();
    m_pr->raise();
    return m_pr;
}

void frmMain::PlaatsPrintVlak() {
    // On the window over the board: 453.6 twips from the top, 5670 from the left, as wide as
    // the board's columns plus 3 mm and 2 mm lower than the board's view.
    if (!m_pr) return;
    const double zicht = m_bordScroll->viewport()->height() / afmelding::BordVlak::kPxPerMm;
    m_pr->setGeometry(Rect({5670, 453.6, (m_st.KolomPosities[8] + 3) * afmelding::modVakken::kTwipsPerMm,
                            std::max(0.0, zicht - 2) * afmelding::modVakken::kTwipsPerMm}));
}

void frmMain::AchtergrondGeklikt(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen) {
    m_muis->AchtergrondGeklikt(knop, toetsen);
    // Any click but the one that shows "Print naar scherm" hides the print on the screen.
    const Qt::KeyboardModifiers mods = toetsen & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (m_pr && !(knop == Qt::LeftButton && mods == (Qt::ShiftModifier | Qt::ControlModifier))) m_pr->hide();
}

void frmMain::mousePressEvent(QMouseEvent* e) {
    // Only the free background: a press that a control let pass is not one.
    if (!tlm::ControlOp(this, e->position().toPoint())) AchtergrondGeklikt(e->button(), e->modifiers());
    QWidget::mousePressEvent(e);
}

void frmMain::closeEvent(QCloseEvent* e) {
    // With a list open the question comes, changed or not.
    if (!afmelding::modClient::VraagOpslaanBijSluiten(m_st)) {
        e->ignore();
        return;
    }
    if (!BewaarInstellingen(true)) {
        e->ignore();
        return;
    }
    if (m_instellingen) m_instellingen->close();
    if (m_afmHalen) m_afmHalen->close();
    e->accept();
}

}  // namespace absentor
