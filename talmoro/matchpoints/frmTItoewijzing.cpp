/*
 * Lets the user spread the lines of a session, written as letters, over numbered group boxes and
 * keeps the outcome in TIgr.txt. The constructor reads that file into m_tig and fills the boxes
 * from it. Keys typed in a box pass through eventFilter one at a time, while the Akkoord button
 * has modTIgroepen judge all boxes together before anything is written. The dialog closes as
 * accepted only after the write succeeded; a refusal or a failed write leaves it open with the
 * boxes as typed.
 */
#include "frmTItoewijzing.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "modTIgroepen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmTItoewijzing::frmTItoewijzing(talmoro::Staat& staat, QWidget* ouder, const QString& sessieMap)
    : QDialog(ouder), st(staat) {
    setWindowTitle(QStringLiteral("Toewijzing lijnen aan Topintegraal-groep(en) "));
    if (ouder) setWindowIcon(ouder->windowIcon());
    const QString map = sessieMap.isEmpty() ? tlm::PadIn(st.ZittingenMap, st.ActieveZitting) : sessieMap;
    m_pad = tlm::PadIn(map, QStringLiteral("TIgr.txt"));
    // Lines are named by one letter, so the count is held to 0..26; "Alle lijnen" would otherwise
    // run past Z.
    m_lijnen = std::clamp(st.LijnTabel.bovenRij(), 0, 26);
    // No file means no groups yet and passes without a message. In that case, as with a file that
    // cannot be read, m_tig stays empty.
    if (tlm::BestaatBestand(m_pad)) {
        QString fout;
        if (const auto t = modTIgroepen::Lees(m_pad, &fout)) m_tig = *t;
        else st.meldingen().waarschuwing(QStringLiteral("De topintegraal-groepen van deze zitting zijn niet te lezen.\r\n") +
                                         fout + QStringLiteral("\r\nDe vakken staan leeg; OK schrijft het bestand opnieuw."));
    }

    auto* hoofd = new QVBoxLayout(this);
    auto* kop = new QLabel(QStringLiteral("Nodig om in de Bridgemates de juiste scores te tonen."), this);
    QFont vet = kop->font();
    vet.setBold(true);
    kop->setFont(vet);
    hoofd->addWidget(kop);
    auto* voorbeeld = new QGroupBox(this);
    auto* vb = new QVBoxLayout(voorbeeld);
    for (const char* t :
         {"Voorbeeld:",
          "- U wilt dat van lijn A en lijn B een topintegrale score wordt berekend en getoond in de Bridgemate, dan "
          "typt u achter Groep 1 in het witte vak: AB (of ab)",
          "- Wilt u ook van lijn C en D een aparte topintegraal- berekening dan typt u achter Groep 2: CD, enz.",
          "- Lijnen die niet worden genoemd krijgen een normale scoreberekening van hun eigen lijn.",
          "- U kunt elke lijncombinatie maken."}) {
        auto* l = new QLabel(QString::fromUtf8(t), voorbeeld);
        l->setWordWrap(true);
        vb->addWidget(l);
    }
    hoofd->addWidget(voorbeeld);
    auto* rijen = new QGridLayout;
    // Index 0 is not used: box i shows element i, and value(i) yields an empty text where the list
    // is shorter.
    const QStringList boxen = modTIgroepen::BoxenUitTekst(m_tig);
    for (int i = 1; i <= modTIgroepen::kGroepen; ++i) {
        rijen->addWidget(new QLabel(QStringLiteral("Groep: ") + QString::number(i), this), i, 0);
        rijen->addWidget(new QLabel(QStringLiteral("bestaat uit de lijn(en): "), this), i, 1);
        txt1[i] = new QLineEdit(this);
        txt1[i]->setObjectName(QStringLiteral("txt1_%1").arg(i));
        txt1[i]->setText(boxen.value(i));
        // The filter sees typed keys only. Text that is pasted or set by code gets past it and is
        // first checked by Akkoord.
        txt1[i]->installEventFilter(this);
        rijen->addWidget(txt1[i], i, 2);
    }
    cmdAlle = new QPushButton(QStringLiteral("Alle lijnen"), this);
    cmdAlle->setToolTip(QStringLiteral("Kies 'Alle lijnen' als er maar 1 topintegrale berekening nodig is."));
    rijen->addWidget(cmdAlle, 1, 3);
    hoofd->addLayout(rijen);
    lblAantal = new QLabel(QStringLiteral("Deze zitting heeft ") + QString::number(m_lijnen) +
                               QStringLiteral(" lijnen."),
                           this);
    hoofd->addWidget(lblAantal);
    auto* knoppen = new QHBoxLayout;
    cmdAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    cmdAkkoord = new QPushButton(QStringLiteral("Akkoord"), this);
    knoppen->addStretch();
    knoppen->addWidget(cmdAnnuleren);
    knoppen->addWidget(cmdAkkoord);
    hoofd->addLayout(knoppen);

    connect(cmdAlle, &QPushButton::clicked, this, [this] {
        QString alle;
        for (int i = 1; i <= m_lijnen; ++i) alle += QChar(static_cast<char16_t>(64 + i));
        txt1[1]->setText(alle);
    });
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAkkoord, &QPushButton::clicked, this, &frmTItoewijzing::Akkoord);
}

void frmTItoewijzing::Akkoord() {
    // One empty element up front, so that box i lands at index i, as when the boxes are filled.
    QStringList boxen(1);
    for (int i = 1; i <= modTIgroepen::kGroepen; ++i) boxen << txt1[i]->text();
    QString melding;
    const auto tig = modTIgroepen::Akkoord(boxen, m_lijnen, &melding);
    if (!tig) {
        st.meldingen().waarschuwing(melding);
        return;
    }
    QString fout;
    if (!modTIgroepen::Schrijf(m_pad, *tig, &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het opslaan van '") + m_pad + QStringLiteral("'!\r\n") +
                                    fout);
        return;
    }
    // Set after the write, so that after a failed one tigroepen() still returns the earlier
    // groups.
    m_tig = *tig;
    accept();
}

bool frmTItoewijzing::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* vak = qobject_cast<QLineEdit*>(o);
    auto* k = static_cast<QKeyEvent*>(e);
    if (!vak || k->text().isEmpty()) return false;  // navigation keys
    bool bestaatNiet = false;
    // No result means the key is refused. bestaatNiet tells a line letter beyond m_lijnen, which
    // gets a message, from other refused keys, which vanish silently.
    const auto c = modTIgroepen::FilterToets(k->text().at(0), m_lijnen, &bestaatNiet);
    if (!c) {
        if (bestaatNiet) st.meldingen().waarschuwing(QStringLiteral("Deze lijn bestaat niet."));
        return true;
    }
    // Control codes such as Backspace (8) are left to the line edit itself.
    if (c->unicode() < 15) return false;
    // The filter's own character goes in, so a typed 'a' appears as 'A'. The key must then be
    // swallowed, or the letter would appear twice.
    vak->insert(QString(*c));
    return true;
}
