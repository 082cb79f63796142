/*
 * Two dialogs about the sit-out in a seating with an odd number of pairs. One asks which line
 * takes it and keeps the answer as a number, with 0 for a random line. The other shows a read-only
 * text table of sit-outs per line, read through modStilzit from loose or competition sessions, and
 * can be opened from the first. Both hold the caller's Staat by reference, so it must outlive
 * them. Their state changes on user signals, which is why each constructor sets its starting
 * choice by an explicit call.
 */
#include "frmStilzit.h"

#include "Melding.h"
#include "Staat.h"
#include "Vensterdelen.h"
#include "modStilzit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace seatora {

frmToonLijnStilzit::frmToonLijnStilzit(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmToonLijnStilzit"));
    setWindowTitle(QStringLiteral("Toon zittinglijnen met een stilzittafel"));
    auto* vl = new QVBoxLayout(this);
    Label2 = new QLabel(QStringLiteral("Hoe vaak hadden de zitting-LIJNEN een STILZIT?"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont kop = Label2->font();
    kop.setBold(true);
    Label2->setFont(kop);
    vl->addWidget(Label2);
    auto* soort = new QGroupBox(QStringLiteral("Soort zitting"), this);
    soort->setObjectName(QStringLiteral("Frame5"));
    auto* sl = new QHBoxLayout(soort);
    Option1 = tlm::Optie(QStringLiteral("Losse zittingen"), QStringLiteral("Option1"), soort);
    Option2 = tlm::Optie(QStringLiteral("Competitiezittingen"), QStringLiteral("Option2"), soort);
    chkRank = new QCheckBox(QStringLiteral("Alleen de Rank-zittingen"), soort);
    chkRank->setObjectName(QStringLiteral("chkRank"));
    chkRank->setToolTip(QStringLiteral("Met in de zittingnaam: 'Rank'"));
    chkRank->setChecked(true);
    sl->addWidget(Option1);
    sl->addWidget(Option2);
    sl->addWidget(chkRank);
    vl->addWidget(soort);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    // Without wrapping and in a fixed-width font the table's columns, which are lined up with
    // spaces, stay under each other.
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont vast(QStringLiteral("Courier New"));
    vast.setStyleHint(QFont::TypeWriter);
    Text1->setFont(vast);
    vl->addWidget(Text1, 1);
    vl->addWidget(new QLabel(QStringLiteral("Dit zijn dus lijnen met een ONEVEN aantal paren. "), this));
    vl->addWidget(new QLabel(QStringLiteral("Het gebruik van een COMBITAFEL staat hier los van."), this));
    cmdTerug = tlm::Knop(QStringLiteral("Terug"), QStringLiteral("cmdTerug"), this);
    auto* hl = new QHBoxLayout;
    hl->addStretch(1);
    hl->addWidget(cmdTerug);
    vl->addLayout(hl);
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
    connect(Option1, &QRadioButton::clicked, this, &frmToonLijnStilzit::LeesLosseZittingen);
    connect(Option2, &QRadioButton::clicked, this, &frmToonLijnStilzit::LeesCompetitieZittingen);
    // The Rank filter is passed on for loose sessions only, so with Option2 chosen a click here
    // needs no new read; the new setting counts once Option1 is clicked again.
    connect(chkRank, &QCheckBox::clicked, this, [this] {
        if (Option1->isChecked()) LeesLosseZittingen();
    });
    resize(640, 480);
    // setChecked does not emit clicked, so the first table has to be read by hand. It comes after
    // chkRank was set, because the read takes its filter from that box.
    Option1->setChecked(true);
    LeesLosseZittingen();
}

void frmToonLijnStilzit::LeesLosseZittingen() {
    // Cleared before reading, so that a failed read leaves an empty table and not the rows of the
    // previous choice.
    Text1->clear();
    QString fout;
    const auto zittingen = modStilzit::LeesLosseZittingen(m_st, chkRank->isChecked(), &fout);
    // No result means the read failed: the warning gets the reason on a second line if there is
    // one, and the result may not be dereferenced.
    if (!zittingen) {
        m_st.meldingen().waarschuwing(QStringLiteral("Fout bij het lezen.") + (fout.isEmpty() ? QString() : QStringLiteral("\r\n") + fout));
        return;
    }
    Text1->setPlainText(modStilzit::ToonStilzitTabel(*zittingen));
}

void frmToonLijnStilzit::LeesCompetitieZittingen() {
    Text1->clear();
    QString fout;
    // Takes no Rank filter; otherwise the same course as for loose sessions, with an empty table
    // after an error.
    const auto zittingen = modStilzit::LeesCompetitieZittingen(m_st, &fout);
    if (!zittingen) {
        m_st.meldingen().waarschuwing(QStringLiteral("Fout bij het lezen.") + (fout.isEmpty() ? QString() : QStringLiteral("\r\n") + fout));
        return;
    }
    Text1->setPlainText(modStilzit::ToonStilzitTabel(*zittingen));
}

// `paren` is used for the label text alone and is not tested for being odd; that is up to the
// caller. `lijnen` sets how many letters the list offers.
diaIndelingVoorw::diaIndelingVoorw(Staat& st, int paren, int lijnen, QWidget* ouder)
    : QDialog(ouder), m_lijnen(lijnen) {
    setObjectName(QStringLiteral("diaIndelingVoorw"));
    setWindowTitle(QStringLiteral("Lijnindeling"));
    // The statistics window lives on the stack and exec() blocks until it closes, so it is gone
    // before this dialog, its parent, can be.
    toonStilzits = [this, &st] {
        frmToonLijnStilzit w(st, this);
        w.exec();
    };
    auto* vl = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Het aantal paren in deze zitting is ") + QString::number(paren) +
                            QStringLiteral(", dus ONEVEN.") + u'\n' +
                            QStringLiteral("Geef aan in welke lijn de stilzit moet komen."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    vl->addWidget(Label1);
    auto* frame = new QGroupBox(QStringLiteral("Stilzit"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* fl = new QVBoxLayout(frame);
    auto* rij = new QHBoxLayout;
    Option1 = tlm::Optie(QStringLiteral("Plaats de stilzit in lijn: "), QStringLiteral("Option1"), frame);
    cmbLijnen = new QComboBox(frame);
    cmbLijnen->setObjectName(QStringLiteral("cmbLijnen"));
    rij->addWidget(Option1);
    rij->addWidget(cmbLijnen);
    rij->addStretch(1);
    fl->addLayout(rij);
    Option2 = tlm::Optie(QStringLiteral("Plaats de stilzit in een willekeurige lijn."), QStringLiteral("Option2"), frame);
    fl->addWidget(Option2);
    vl->addWidget(frame);
    cmdLeesStilzits = tlm::Knop(QStringLiteral("Bekijk huidige STILZITS per lijn"), QStringLiteral("cmdLeesStilzits"), this);
    cmdEinde = tlm::Knop(QStringLiteral("OK"), QStringLiteral("cmdEinde"), this);
    auto* hl = new QHBoxLayout;
    hl->addWidget(cmdLeesStilzits);
    hl->addStretch(1);
    hl->addWidget(cmdEinde);
    vl->addLayout(hl);
    connect(Option1, &QRadioButton::clicked, this, &diaIndelingVoorw::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &diaIndelingVoorw::Option2_Click);
    connect(cmbLijnen, qOverload<int>(&QComboBox::activated), this, [this](int i) { m_stilzitLijn = i + 1; });
    connect(cmdLeesStilzits, &QPushButton::clicked, this, [this] {
        // Looked up at the moment of the click, so a function assigned after construction is the
        // one that runs; an empty one is skipped.
        if (toonStilzits) toonStilzits();
    });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);
    Option1->setChecked(true);
    Option1_Click();
}

// Starts over at line A on every click, also when the button was already on, so an earlier pick
// from the list is lost.
void diaIndelingVoorw::Option1_Click() {
    cmbLijnen->setEnabled(true);
    cmbLijnen->clear();
    for (int n = 1; n <= m_lijnen; ++n) cmbLijnen->addItem(QString(QChar(64 + n)));
    if (cmbLijnen->count() > 0) {
        cmbLijnen->setCurrentIndex(0);
        // Set here because setCurrentIndex does not reach the activated handler. With no lines the
        // list stays empty and the number keeps its value.
        m_stilzitLijn = 1;
    }
}

// 0 stands for a random line; the draw itself is not made here. The emptied, disabled list cannot
// show a letter that no longer counts.
void diaIndelingVoorw::Option2_Click() {
    m_stilzitLijn = 0;
    cmbLijnen->clear();
    cmbLijnen->setEnabled(false);
}

}  // namespace seatora
