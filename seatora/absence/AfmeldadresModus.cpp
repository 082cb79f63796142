// The board window as the absence-list editor uses it (absence-address mode).
#include "AfmeldVensters.h"
#include "frmMain.h"

#include "Melding.h"
#include "Staat.h"
#include "modClient.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace seatora {

// The question and the saving are done by modClient; its answer is passed on unchanged, so false
// tells the caller to keep the window open.
bool AfmeldadresSluiten(Staat& st) { return modClient::VraagOpslaanBijSluiten(st); }

// Turns the board window, already built, into the absence-list editor: it hides widgets and then
// adds two group boxes and a version label. Widgets are looked up by object name and one that is
// not found is skipped silently, so renaming one elsewhere leaves it visible here. Call it once
// per window, because a second call would add the boxes again.
void frmMain::StartAfmeldadresModus() {
    // Both switches are set before the Ververs at the end, so that refresh already runs with them.
    // NaMeldingenVerwerkt tests AfmeldadresModus as well and then leaves ToonLijnInfo as it was.
    m_st.AfmeldadresModus = 1;
    m_st.HulpkolomTonen = 1;
    // Only the editor's commands beside the board.
    for (const char* naam : {"fraSpelerGroepen", "fraParenOphalen", "Frame9", "fraVerwerken", "txtZitdatum", "Label9",
                             "txtLijnInfo", "cmdIndelingAkkoord", "cmdHelp1", "cmdToelichting", "cmdToonRusttafels",
                             "lblSchemaType", "cmdSchemaWijz"})
        if (auto* w = findChild<QWidget*>(QLatin1String(naam))) w->hide();
    // Nor the optimiser's and the shuffle's rows (their row widgets go with them).
    for (const char* naam : {"cmdNaarPlinto", "cmdPlintoReset", "cmdSync", "cmdHusselen", "cmdHusselReset"})
        if (auto* w = findChild<QWidget*>(QLatin1String(naam))) {
            w->hide();
            // A button placed directly on the window has the window itself as parent; without the
            // test against `this` the whole board would be hidden.
            if (w->parentWidget() && w->parentWidget() != this) w->parentWidget()->hide();
        }
    // This label is found by its caption, so the text here has to stay equal to the one the board
    // window gives it.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == QLatin1String("Datum:")) l->hide();
    if (auto* instellingen = findChild<QPushButton*>(QStringLiteral("cmdInstellingen"))) instellingen->setToolTip(QString());

    // The column is taken as the last item of the window's layout and has to be a QBoxLayout; an
    // item added after it would send the inserts below elsewhere.
    auto* rechts = qobject_cast<QBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout());
    auto* hulp = new QGroupBox(QStringLiteral("Hoe te gebruiken:"), this);
    hulp->setObjectName(QStringLiteral("Frame8"));
    auto* hl = new QVBoxLayout(hulp);
    for (const QString& t : afmelding::modClient::HoeTeGebruiken()) {
        auto* l = new QLabel(t, hulp);
        l->setWordWrap(true);
        l->setFixedWidth(260);
        // The height is computed for the same 260 pixels as the fixed width, so wrapped text is
        // not cut off; change both numbers together.
        l->setMinimumHeight(l->heightForWidth(260));
        hl->addWidget(l);
    }
    auto* akties = new QGroupBox(QStringLiteral("Akties"), this);
    akties->setObjectName(QStringLiteral("Frame7"));
    auto* al = new QVBoxLayout(akties);
    auto* ophalen = new QPushButton(QStringLiteral("Afmeldlijst OPHALEN"), akties);
    ophalen->setObjectName(QStringLiteral("cmdAfmeldlijstOphalen"));
    auto* bewaren = new QPushButton(QStringLiteral("Afmeldlijst BEWAREN"), akties);
    bewaren->setObjectName(QStringLiteral("cmdAfmeldlijstBewaren"));
    al->addWidget(ophalen, 0, Qt::AlignHCenter);
    al->addWidget(bewaren, 0, Qt::AlignHCenter);
    if (auto* emailAfm = findChild<QPushButton*>(QStringLiteral("cmdEmailAfm"))) {
        emailAfm->setParent(akties);
        emailAfm->setText(QStringLiteral("Internet-afm"));
        emailAfm->setToolTip(QStringLiteral("Automatisch verwerken van internet-afmeldingen (indien voorhanden)"));
        al->addWidget(emailAfm, 0, Qt::AlignRight);
        // setParent hides a widget, so the moved button has to be shown again. It is the same
        // object, so its existing click connection keeps working.
        emailAfm->show();
    }
    auto* versie = new QLabel(QStringLiteral("Versie 300"), this);
    versie->setObjectName(QStringLiteral("Label12"));
    rechts->insertWidget(0, hulp);
    rechts->insertWidget(1, akties);
    rechts->insertWidget(2, versie);
    // Both steps say their own failure, naming the file; the board then shows what it holds.
    connect(ophalen, &QPushButton::clicked, this, [this] {
        static_cast<void>(modClient::AfmeldlijstOphalen(m_st));
        Ververs();
    });
    connect(bewaren, &QPushButton::clicked, this,
            [this] { static_cast<void>(modClient::MeldAfmeldlijstOpgeslagen(m_st)); });
    setWindowTitle(QStringLiteral("Absentor"));
    Ververs();
}

}  // namespace seatora
