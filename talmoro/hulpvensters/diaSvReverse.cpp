#include "diaSvReverse.h"

#include "Downloader.h"
#include "Hulpvenster.h"
#include "Melding.h"
#include "Staat.h"

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace talmoro {

using hulpvenster::Tw;

namespace {

QLabel* SvrLabel(QWidget* ouder, const char* naam, const QString& tekst, int x, int y, int b, int h) {
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(QString::fromLatin1(naam));
    l->setWordWrap(true);
    l->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    return l;
}

QPushButton* SvrKnop(QWidget* ouder, const char* naam, const QString& tekst, int x, int y, int b, int h) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    return k;
}

QLineEdit* SvrVak(QWidget* ouder, const char* naam, int x, int y, int b) {
    auto* v = new QLineEdit(ouder);
    v->setObjectName(QString::fromLatin1(naam));
    v->setGeometry(Tw(x), Tw(y), Tw(b), Tw(315));
    return v;
}

}  // namespace

// ---------------------------------------------------------------------------------------

diaToonVolgorde::diaToonVolgorde(tlm::Printerkeuze& printer, QWidget* ouder) : QDialog(ouder), m_printer(printer) {
    setObjectName(QStringLiteral("diaToonVolgorde"));
    setWindowTitle(QStringLiteral("Werkvolgorde "));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setFixedSize(Tw(10200), Tw(7400));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    Text1->setFont(f);
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(255, 255, 192); }"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setGeometry(Tw(120), Tw(120), Tw(9960), Tw(6520));
    Text1->setPlainText(modSvReverse::Werkvolgorde().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    cmdPrinten = SvrKnop(this, "cmdPrinten", QStringLiteral("Print"), 120, 6800, 1215, 375);
    OKButton = SvrKnop(this, "OKButton", QStringLiteral("Terug"), 10200 - 120 - 1215, 6800, 1215, 375);
    connect(cmdPrinten, &QPushButton::clicked, this, &diaToonVolgorde::cmdPrinten_Click);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

bool diaToonVolgorde::cmdPrinten_Click() {
    return hulpvenster::PrintTekst(Text1->toPlainText(), QStringLiteral("Arial"), 10, 1, m_printer, true);
}

// ---------------------------------------------------------------------------------------

diaSvReverse::diaSvReverse(Staat& st, platform::Downloader& downloader, tlm::Printerkeuze& printer, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_downloader(downloader), m_printer(printer) {
    setObjectName(QStringLiteral("diaSvReverse"));
    setWindowTitle(QStringLiteral("SvReverse"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (ouder) setWindowIcon(ouder->windowIcon());
    toonModaal = [](QDialog& d) { d.exec(); };
    setFixedSize(Tw(9600), Tw(7000));

    Label7 = SvrLabel(this, "Label7", QString(), 240, 120, 9120, 260);
    Label8 = SvrLabel(this, "Label8", QString(), 240, 400, 9120, 480);
    Label9 = SvrLabel(this, "Label9", QString(), 240, 900, 9120, 480);
    QFont vet = Label7->font();
    vet.setBold(true);
    Label7->setFont(vet);
    Label2 = SvrLabel(this, "Label2", QStringLiteral("Naam op de site:"), 240, 1560, 1900, 300);
    Label3 = SvrLabel(this, "Label3", QStringLiteral("scorevia-"), 2160, 1560, 900, 300);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtClubNaam = SvrVak(this, "txtClubNaam", 3080, 1540, 3000);
    SvrLabel(this, "Label5", QStringLiteral("(Hoofdlettergevoelig)"), 6200, 1560, 2400, 300);
    Label4 = SvrLabel(this, "Label4", QStringLiteral("Oorspr. zittingnaam:"), 240, 1980, 2800, 300);
    txtZitnaam = SvrVak(this, "txtZitnaam", 3080, 1960, 3000);
    SvrLabel(this, "Label6", QStringLiteral("(Hoofdlettergevoelig)"), 6200, 1980, 2400, 300);
    cmdStart = SvrKnop(this, "cmdStart", QStringLiteral("Start "), 3080, 2440, 1500, 400);

    Frame2 = new QGroupBox(QStringLiteral("Voortgang"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(Tw(240), Tw(3000), Tw(9120), Tw(3200));
    Text1 = new QPlainTextEdit(Frame2);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setGeometry(Tw(120), Tw(300), Tw(8880), Tw(2780));

    Label10 = SvrLabel(this, "Label10", QStringLiteral("SiteWW:"), 240, 6420, 900, 300);
    Text2 = SvrVak(this, "Text2", 1160, 6400, 1800);
    Text2->setEchoMode(QLineEdit::Password);
    cmdToonWerkVolgorde = SvrKnop(this, "cmdToonWerkVolgorde", QStringLiteral("Toon/print de werkvolgorde"), 3800, 6360, 3000, 400);
    cmdEinde = SvrKnop(this, "cmdEinde", QStringLiteral("Einde"), 9600 - 240 - 1215, 6360, 1215, 400);

    m_voortgang.toon = [this](const QString& t) {
        Text1->setPlainText(QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        Text1->moveCursor(QTextCursor::End);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    connect(cmdStart, &QPushButton::clicked, this, &diaSvReverse::cmdStart_Click);
    connect(cmdToonWerkVolgorde, &QPushButton::clicked, this, &diaSvReverse::cmdToonWerkVolgorde_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::close);

    cmdStart->setEnabled(false);
    if (!m_downloader.aanwezig()) {
        // The load stops here: no explanation, no names.
        m_st.meldingen().waarschuwing(modSvReverse::GeenDownloaderTekst());
        m_st.meldingen().waarschuwing(modSvReverse::KanNietVerderTekst());
    } else {
        Label7->setText(QStringLiteral("Deze functie is bedoeld voor de volgende (nood-)situatie. "));
        Label8->setText(QStringLiteral("De pc crachet terwijl u een Scorevia-zitting speelt. U kunt de contracten van "
                                       "internet dus niet meer bereiken."));
        Label9->setText(QStringLiteral("Met deze functie kunt u alsnog, via TLM op een andere pc, de contracten ophalen "
                                       "en de zitting afhandelen."));
        const QStringList namen = modSvReverse::LeesRevClubnaam(m_st);
        if (namen.size() == 2) {
            txtClubNaam->setText(namen[0]);
            txtZitnaam->setText(namen[1]);
            NaamGewijzigd();
            m_voortgang.regels = {QStringLiteral("De nieuwe Zittingnaam wordt: "),
                                  QStringLiteral("\t'") + namen[1] + QStringLiteral("_Rev'.")};
            m_voortgang.toon(m_voortgang.tekst());
        }
    }
    connect(txtClubNaam, &QLineEdit::textChanged, this, &diaSvReverse::NaamGewijzigd);
    connect(txtZitnaam, &QLineEdit::textChanged, this, [this](const QString& naam) {
        NaamGewijzigd();
        m_voortgang.regels = {QStringLiteral("De nieuwe Zittingnaam wordt: "), QStringLiteral("\t'") + naam + QStringLiteral("_Rev'.")};
        m_voortgang.toon(m_voortgang.tekst());
    });
}

void diaSvReverse::NaamGewijzigd() {
    cmdStart->setEnabled(!txtClubNaam->text().trimmed().isEmpty() && !txtZitnaam->text().trimmed().isEmpty());
}

modSvReverse::Einde diaSvReverse::cmdStart_Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto einde = modSvReverse::Start(m_st, m_downloader, txtClubNaam->text(), txtZitnaam->text(), Text2->text(),
                                           QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")), m_voortgang,
                                           m_st.meldingen());
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    return einde;
}

void diaSvReverse::cmdToonWerkVolgorde_Click() {
    diaToonVolgorde venster(m_printer, this);
    toonModaal(venster);
}

void diaSvReverse::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton &&
        (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
            (Qt::ShiftModifier | Qt::ControlModifier)) {
        const bool tonen = Text2->isHidden();
        Text2->setVisible(tonen);
        Label10->setVisible(tonen);
    }
    QDialog::mousePressEvent(e);
}

}  // namespace talmoro
