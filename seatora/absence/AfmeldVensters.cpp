/*
 * Opens the windows for absence lists from the main window and passes their choices on.
 * KiesRankAfmeldlijst asks for a group and returns a position or a negative code, which
 * HaalRankAfmParen takes as its input. SchakelMetCtrlShift stands apart: it lets a hidden key and
 * mouse combination show or hide a button.
 */
#include "AfmeldVensters.h"

#include "Staat.h"
#include "frmAfmHalen.h"
#include "Startroutine.h"
#include "frmAfmelden.h"
#include "modClient.h"
#include "modHoofdvenster.h"
#include "modRankAfmeldlijst.h"
#include "Melding.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <QMouseEvent>

namespace seatora {

QWidget* OpenInternetAfmeldingen(Staat& st, QWidget* hoofd, platform::HttpHaler& http, afmelding::AfmeldBord& bord,
                                 tlm::Printerkeuze* printerkeuze) {
    // The window gets pointers into st, and the function below captures st by reference, so st
    // must outlive the window.
    afmelding::OverzichtOmgeving o{&st.meldingen(), &bord, printerkeuze, st.LedenSleutels, st.ClubNaam, &st.InternetAfmVerwerkt};
    if (st.AfmeldadresModus == 1) {
        o.editor = true;
        // The editor prints each date at its own size, not fitted to the paper.
        o.indeling.passendOpPapier = false;
        o.lijstMetBondsnummers = [&st] { return modClient::LijstMetBondsnummers(st); };
    }
    auto* f = new afmelding::frmAfmHalen(st.DataMap, http, o, hoofd);
    // The window deletes itself when it is closed; the returned pointer is valid only until then.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->PlaatsRechtsIn(hoofd);
    // When the first screen is skipped, the window is not shown here, but it is still returned.
    if (!f->voorschermOvergeslagen()) f->show();
    return f;
}

// Returns null when making the lists is not allowed in the present state.
QWidget* OpenMaakAfmeldlijsten(Staat& st, QWidget* hoofd) {
    if (!modHoofdvenster::MaakAfmeldlijstenMag(st)) return nullptr;
    auto* f = new frmAfmelden(st, hoofd);
    f->show();
    return f;
}

// Returns the position in lstB of the chosen group, -1 when OK is pressed with nothing to choose,
// and -2 when the dialog is cancelled.
int KiesRankAfmeldlijst(Staat& st, QWidget* ouder) {
    QDialog d(ouder);
    d.setObjectName(QStringLiteral("diaRankAfm"));
    d.setWindowTitle(QStringLiteral("Maken van een Ranking-afmeldlijst "));
    auto* l = new QVBoxLayout(&d);
    for (const char* t : {"Afmeldlijsten voor Ranking-zittingen bestaan uit een lijst met spelers met een bepaalde rangschikking voor het makkelijker opzoeken van de spelers.",
                          "De lijst die hier gemaakt wordt heeft 3 kenmerken:", "1. De dame in een paar staat voorop",
                          "2. Sortering op achternaam", "3. Bestaat een paar uit alleen heren of dames dan ook alfabetisch ",
                          "Kies hier de groep/subgroep waaruit de spelerlijst gemaakt moet worden."}) {
        auto* lab = new QLabel(QString::fromLatin1(t), &d);
        lab->setWordWrap(true);
        l->addWidget(lab);
    }
    auto* keus = new QComboBox(&d);
    keus->setObjectName(QStringLiteral("cmbRankAfm"));
    // Translates a row of the box to a position in lstB. With only items 1 and 4 selected there,
    // the second row of the box gives 4.
    std::vector<int> posities;
    // lstBGekozen may be shorter than lstB; items beyond its end count as not selected.
    for (int i = 0; i < st.lstB.size(); ++i)
        if (i < static_cast<int>(st.lstBGekozen.size()) && st.lstBGekozen[static_cast<size_t>(i)]) {
            keus->addItem(st.lstB[i]);
            posities.push_back(i);
        }
    l->addWidget(keus);
    auto* knoppen = new QHBoxLayout;
    auto* annuleren = new QPushButton(QStringLiteral("Annuleren"), &d);
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    ok->setStyleSheet(QStringLiteral("background-color: #80FF80"));
    knoppen->addStretch();
    knoppen->addWidget(annuleren);
    knoppen->addWidget(ok);
    l->addLayout(knoppen);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    QObject::connect(annuleren, &QPushButton::clicked, &d, &QDialog::reject);
    d.setMaximumWidth(520);
    if (d.exec() != QDialog::Accepted) return -2;
    // An empty box has current index -1, which must not be used to index posities.
    const int i = keus->currentIndex();
    return i >= 0 ? posities[static_cast<size_t>(i)] : -1;
}

void HaalRankAfmParen(Staat& st, int keuze) {
    // Cancelling is silent, while having no group to choose from gives a warning.
    if (keuze == -2) return;
    if (keuze < 0) {
        st.meldingen().waarschuwing(QStringLiteral("Geen Parengroepen gevonden."));
        return;
    }
    // A board that cannot be built says why, and stays empty.
    static_cast<void>(modRankAfmeldlijst::HaalRankParen(st, keuze));
}

namespace {

// The frame is the parent of the filter and deletes it; the button is only pointed to, not owned.
class AvSchakelaar : public QObject {
public:
    AvSchakelaar(QWidget* frame, QWidget* knop) : QObject(frame), m_knop(knop) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(e);
            // isHidden looks at the button's own state, so switching also works while the window
            // around it is not visible.
            if (me->button() == Qt::LeftButton && (me->modifiers() & Qt::ControlModifier) && (me->modifiers() & Qt::ShiftModifier))
                m_knop->setVisible(m_knop->isHidden());
        }
        // The click is not swallowed: the frame still handles it as usual.
        return QObject::eventFilter(o, e);
    }

private:
    QWidget* m_knop;
};

}  // namespace

// Call this once per frame and button: a second filter would switch the button straight back on
// the same click.
void SchakelMetCtrlShift(QWidget* frame, QWidget* knop) { frame->installEventFilter(new AvSchakelaar(frame, knop)); }

}  // namespace seatora
