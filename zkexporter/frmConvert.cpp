/*
 * Lets the user pick one of five target formats and writes the loaded series in that format to the
 * deal folder. The index 0 to 4 of a radio button is the format number everywhere: it selects the
 * caption, decides through modConvert whether the button is usable, and later chooses the text and
 * the extension. The source format is read from the shared state once, during construction, so it
 * must be up to date before the window is made.
 */
#include "frmConvert.h"

#include "Vensterhulp.h"
#include "Staat.h"
#include "modConvert.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zkexporter {

frmConvert::frmConvert(Staat& s, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint), st(s) {
    setObjectName(QStringLiteral("frmConvert"));
    setWindowTitle(QStringLiteral("Converteren naar een ander formaat"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setFixedSize(460, 380);
    auto* fra = Maak<QGroupBox>(this, "Frame1", 8, 8, 444, 180);
    fra->setTitle(QStringLiteral("Converteer deze serie spelverdelingen"));
    static const char* const teksten[5] = {"naar CSV-formaat", "naar PBN-formaat", "naar DLM-formaat", "naar DUP-formaat",
                                           "naar DUP1-formaat"};
    auto* groep = new QButtonGroup(this);
    groep->setExclusive(true);
    for (int i = 0; i < 5; ++i) {
        auto* o = Maak<QRadioButton>(fra, "opt1", 16, 26 + 30 * i, 200, 24);
        // Maak gave all five the same name; the index makes each one findable.
        o->setObjectName(QStringLiteral("opt1_%1").arg(i));
        o->setText(QLatin1String(teksten[i]));
        o->setEnabled(modConvert::KeuzeMogelijk(st.BronFormaat, i));
        groep->addButton(o, i);
        // No format is chosen at the start, so the start button stays off until the first click on
        // a format.
        connect(o, &QRadioButton::clicked, this, [this] { cmdStartConv->setEnabled(true); });
        opt1[static_cast<size_t>(i)] = o;
    }
    // Height 86 equals 26 + 30 * 2, which puts this remark beside the DLM button.
    auto* dlm = Maak<QLabel>(fra, "lblDLM", 220, 86, 200, 24);
    dlm->setText(QStringLiteral("(o.a. Duplimate machine)"));
    lblDup = Maak<QLabel>(this, "lblDup", 8, 196, 444, 44);
    lblDup->setFrameShape(QFrame::Box);
    lblDup->setText(QStringLiteral("DUP-formaat  : 1e spel met info-veld.\nDUP1-formaat: elk spel met info-veld."));
    lblMap = Maak<QLabel>(this, "lblMap", 8, 246, 444, 70);
    lblMap->setAlignment(Qt::AlignCenter);
    lblMap->setWordWrap(true);
    lblMap->setText(QStringLiteral("Het geconverteerde bestand wordt opgeslagen in de map: \n") + st.BigdealMap +
                    QStringLiteral("\nEen bestaand bestand met dezelfde naam wordt overschreven!"));
    cmdStartConv = Maak<QPushButton>(this, "cmdStartConv", 8, 332, 200, 32);
    cmdStartConv->setText(QStringLiteral("Start het converteren"));
    cmdStartConv->setEnabled(false);
    connect(cmdStartConv, &QPushButton::clicked, this, [this] { cmdStartConv_Click(); });
    cmdTerug = Maak<QPushButton>(this, "cmdTerug", 332, 332, 120, 32);
    cmdTerug->setText(QStringLiteral("Terug"));
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::close);
}

// Gives the format number of the checked button, or -1 when none is checked.
int frmConvert::GekozenKeuze() const {
    for (int i = 0; i < 5; ++i)
        if (opt1[static_cast<size_t>(i)]->isChecked()) return i;
    return -1;
}

void frmConvert::cmdStartConv_Click() {
    const int keuze = GekozenKeuze();
    if (keuze < 0) return;
    const auto tekst = modConvert::MaakTekst(st, keuze);
    // Without a converted text nothing is saved and the window stays open for another choice.
    if (!tekst) return;
    if (modConvert::ConvOpslaan(st, *tekst, modConvert::Extensie(keuze), st.BigdealMap) == 0) cmdTerug->setFocus();
}

}  // namespace zkexporter
