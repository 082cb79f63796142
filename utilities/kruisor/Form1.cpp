/*
 * Shows a window that takes a bridge schedule as round lines, derives the meetings from it,
 * shuffles the pair numbers and shows how often pairs meet. The text in Text3 is the source:
 * choosing a schema or the test button only fills it, and cmdAkkoord_Click parses it into List1,
 * AantalParen and ParenLijst. From these cmdStartHussel_Click makes HusselingenLijst, which
 * cmdOntmoetingen_Click combines with List1 into the matrix in Text2. AantalParen 0 means that
 * nothing is prepared, and both later steps then stop after clearing their output.
 */
#include "Form1.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Vensterdelen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kruisor {

namespace {

// The fixed-width font and the absence of wrapping keep columns of numbers under each other. The
// parent widget owns the box and deletes it.
QPlainTextEdit* KrTekstvak(const char* naam, QWidget* ouder) {
    auto* t = new QPlainTextEdit(ouder);
    t->setObjectName(QString::fromLatin1(naam));
    t->setFont(QFont(QStringLiteral("Courier New"), 9));
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    return t;
}

}  // namespace

// Only builds the window and its connections. Combo2 stays empty until Laden runs, because reading
// the schema file can end in a warning.
Form1::Form1(const QString& schemabestand, tlm::Meldingen& m, std::mt19937::result_type zaad, QWidget* ouder)
    : QWidget(ouder), m_schemabestand(schemabestand), m_meldingen(m), m_gen(zaad) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Inzicht in het aantal ontmoetingen in BRIDGE-schema's  en  hun RANDOM vernummeringen"));
    // At 96 dpi a pixel is 15 twips: 12000 / 15 = 800 and 8000 / 15 = 533.3, cut to 533.
    setMinimumSize(800, 533);   // 12000 x 8000 twips
    resize(1000, 680);

    auto* invoer = new QGroupBox(QStringLiteral("Schema-invoer"), this);
    auto* Label1 = new QLabel(QStringLiteral("Kies hier een schema:"), invoer);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo2 = new QComboBox(invoer);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Text3 = KrTekstvak("Text3", invoer);
    cmdTest = tlm::Knop(QStringLiteral("Testschema"), QStringLiteral("cmdTest"), invoer);
    cmdAkkoord = tlm::Knop(QStringLiteral("Akkoord"), QStringLiteral("cmdAkkoord"), invoer);
    cmdClear = tlm::Knop(QStringLiteral("Wissen"), QStringLiteral("cmdClear"), invoer);
    // The schema's whole entry shows: the box under its label over the frame's width, as wide
    // as its longest entry ("Howell_12_paren-12pa-11ro (nr1" was all it showed).
    Combo2->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* li = new QGridLayout(invoer);
    li->addWidget(Label1, 0, 0, 1, 3);
    li->addWidget(Combo2, 1, 0, 1, 3);
    li->addWidget(Text3, 2, 0, 1, 3);
    li->addWidget(cmdTest, 3, 0);
    li->addWidget(cmdAkkoord, 3, 1);
    li->addWidget(cmdClear, 3, 2);

    auto* wie = new QGroupBox(QStringLiteral("Wie tegen Wie"), this);
    List1 = new QListWidget(wie);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(QFont(QStringLiteral("Courier New"), 9));
    Label5 = new QLabel(QStringLiteral("Aantal paren"), wie);
    Label5->setObjectName(QStringLiteral("Label5"));
    auto* Label3 = new QLabel(QStringLiteral("Aantal husselingen:"), wie);
    Label3->setObjectName(QStringLiteral("Label3"));
    Combo1 = new QComboBox(wie);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    cmdStartHussel = tlm::Knop(QStringLiteral("Start husselen"), QStringLiteral("cmdStartHussel"), wie);
    auto* Label4 = new QLabel(QStringLiteral("Aantal husselingen"), wie);
    Label4->setObjectName(QStringLiteral("Label4"));
    Text1 = KrTekstvak("Text1", wie);
    cmdOntmoetingen = tlm::Knop(QStringLiteral("Bereken ontmoetingen"), QStringLiteral("cmdOntmoetingen"), wie);
    auto* lw = new QGridLayout(wie);
    // The list spans rows 0 to 4 beside the controls, and the stretch on column 0 gives it the
    // spare width.
    lw->addWidget(List1, 0, 0, 5, 1);
    lw->addWidget(Label5, 0, 1, 1, 2);
    lw->addWidget(Label3, 1, 1);
    lw->addWidget(Combo1, 1, 2);
    lw->addWidget(cmdStartHussel, 2, 1, 1, 2);
    lw->addWidget(cmdOntmoetingen, 3, 1, 1, 2);
    lw->addWidget(Label4, 5, 0, 1, 3);
    lw->addWidget(Text1, 6, 0, 1, 3);
    lw->setColumnStretch(0, 1);

    auto* matrix = new QGroupBox(QStringLiteral("Ontmoetingen matrix"), this);
    Text2 = KrTekstvak("Text2", matrix);
    (new QVBoxLayout(matrix))->addWidget(Text2);
    cmdEinde = tlm::Knop(QStringLiteral("Einde"), QStringLiteral("cmdEinde"), this);

    auto* links = new QVBoxLayout;
    links->addWidget(invoer, 1);
    links->addWidget(wie, 2);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(matrix, 1);
    rechts->addWidget(cmdEinde, 0, Qt::AlignRight);
    auto* hoofd = new QHBoxLayout(this);
    hoofd->addLayout(links, 2);
    hoofd->addLayout(rechts, 3);

    // The activated signal comes only from a choice by the user, also when the same entry is
    // picked again. Code that sets the index must call Combo2_Click itself, as Laden does.
    connect(Combo2, &QComboBox::activated, this, &Form1::Combo2_Click);
    // Picking a number shuffles at once; the button repeats it with the number already chosen.
    connect(Combo1, &QComboBox::activated, this, &Form1::cmdStartHussel_Click);
    connect(cmdTest, &QPushButton::clicked, this, &Form1::cmdTest_Click);
    connect(cmdAkkoord, &QPushButton::clicked, this, &Form1::cmdAkkoord_Click);
    connect(cmdClear, &QPushButton::clicked, this, &Form1::cmdClear_Click);
    connect(cmdStartHussel, &QPushButton::clicked, this, &Form1::cmdStartHussel_Click);
    connect(cmdOntmoetingen, &QPushButton::clicked, this, &Form1::cmdOntmoetingen_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QWidget::close);
}

void Form1::Laden() {
    Combo2->clear();
    QString fout;
    const auto lijst = LeesSchemaLijst(m_schemabestand, &fout);
    if (!lijst) {
        SchemaFout = 1;
        // The reader's own message is used only when the file exists, so a missing file gets the
        // plain text instead.
        m_meldingen.waarschuwing(tlm::BestaatBestand(m_schemabestand) ? fout : QStringLiteral("Het Schema-bestand is niet te vinden!"));
        return;
    }
    Combo2->addItems(*lijst);
    // The size hint follows the contents, so it is taken after the entries are added.
    Combo2->setMinimumWidth(Combo2->sizeHint().width());
    if (Combo2->count() > 0) {
        Combo2->setCurrentIndex(0);
        Combo2_Click();
    }
}

// The wipe comes first, so no list, shuffles or matrix of the former schema stay beside the new
// lines. Nothing is parsed before cmdAkkoord_Click.
void Form1::Combo2_Click() {
    WisAlles();
    Text3->setPlainText(HaalRonderegels(m_schemabestand, Combo2->currentText()));
}

void Form1::cmdTest_Click() { Text3->setPlainText(TestSchema()); }

void Form1::cmdAkkoord_Click() {
    // Going to single \n first prevents doubling: "a\r\nb" replaced directly would become
    // "a\r\r\nb".
    const QString tekst = Text3->toPlainText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    if (tekst.isEmpty()) {
        m_meldingen.waarschuwing(QStringLiteral("U moet eerst alle 'Ronderegels' kopieren naar het sschemavak"));
        SchemaFout = 1;
        return;
    }
    SchemaFout = 0;
    const Ronderegels r = LeesRonderegels(tekst);
    if (!r.fout.isEmpty()) {
        // Nothing is prepared from lines that cannot be read; the text stays to be corrected.
        WisVoorbereiding();
        // WisVoorbereiding leaves this label alone, so the count of an earlier schema would
        // otherwise stay in view.
        Label5->setText(QStringLiteral("Aantal paren"));
        m_meldingen.waarschuwing(QStringLiteral("Deze ronderegel kan niet worden gelezen, ") + r.fout +
                                 QStringLiteral("\r\n\r\nElke tafel staat er als twee paarnummers rond een '-', "
                                                "een ':', de spellenletter en een '|', zoals in 'Ronde 1| 1- 2:A| 3- 4:A'."));
        SchemaFout = 1;
        return;
    }
    List1->clear();
    // These entries are also data: cmdOntmoetingen_Click reads them back as its input.
    List1->addItems(r.ontmoetingen);
    AantalParen = r.aantalParen;
    ParenLijst = Paren(AantalParen);
    Label5->setText(QStringLiteral("Aantal paren: ") + QString::number(AantalParen));
    {
        // Refilling the box changes its current index; the block keeps those signals quiet and
        // ends with this scope.
        const QSignalBlocker stil(Combo1);
        Combo1->clear();
        // The box offers 0 to 10 and then 15, 20, 25 and 30, which makes 15 entries, and each
        // accepted schema starts again at 0.
        for (int k = 0; k <= 10; ++k) Combo1->addItem(QString::number(k));
        for (int k : {15, 20, 25, 30}) Combo1->addItem(QString::number(k));
        Combo1->setCurrentIndex(0);
    }
    cmdStartHussel_Click();
}

// Setting the index from code does not emit activated, so Combo2_Click does not refill the text
// just wiped.
void Form1::cmdClear_Click() {
    WisAlles();
    // The box names no schema once its lines are gone: a schema is chosen anew (the same one
    // too), and the count of pairs of the one wiped goes with it.
    Combo2->setCurrentIndex(-1);
}

void Form1::WisAlles() {
    WisVoorbereiding();
    Text3->clear();
    Label5->setText(QStringLiteral("Aantal paren"));
}

// Drops what was derived from the round lines but keeps Text3, so that rejected text can still be
// corrected.
void Form1::WisVoorbereiding() {
    List1->clear();
    Text1->clear();
    Text2->clear();
    HusselingenLijst.clear();
    // The cleared state is a list holding one empty string, not an empty list; test AantalParen to
    // see whether anything is prepared.
    ParenLijst = QStringList{QString()};
    AantalParen = 0;
}

void Form1::cmdStartHussel_Click() {
    Text1->clear();
    // The matrix was computed from the previous shuffles and would no longer match the new ones.
    Text2->clear();
    if (AantalParen == 0) return;
    HusselingenLijst = Husselingen(ParenLijst, Combo1->currentText().toInt(), m_gen);
    Text1->setPlainText(ToonHusselingen(HusselingenLijst));
}

void Form1::cmdOntmoetingen_Click() {
    Text2->clear();
    // Without this check, pressing the button before a schema is accepted, or after a wipe, would
    // compute from nothing.
    if (AantalParen == 0 || HusselingenLijst.empty()) return;
    QStringList ontmoetingen;
    for (int i = 0; i < List1->count(); ++i) ontmoetingen << List1->item(i)->text();
    Text2->setPlainText(ToonMatrix(BerekenOntmoetingen(ontmoetingen, HusselingenLijst, AantalParen), ParenLijst));
}

}  // namespace kruisor
