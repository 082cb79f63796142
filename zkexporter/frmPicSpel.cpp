/*
 * Draws one row of a deal table as a fixed-size picture and passes it along a chain of three
 * dialogs: one shows it, the next saves a range of rows as PNG files, the last picks the folder.
 * Screen and files share one drawing function, so a saved picture matches the one shown. The first
 * two dialogs hold their own copy of the table but only a reference to the message object, which
 * must outlive them. The chosen folder travels back through GekozenMap.
 */
#include "frmPicSpel.h"

#include "Vensterhulp.h"
#include "Bestanden.h"
#include "Kaartnotatie.h"
#include "Melding.h"

#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>

namespace zkexporter {

namespace {

const QString kPicCrLf = QStringLiteral("\r\n");

}  // namespace

// The cards start at column 4 with five columns a hand, of which the first four hold the suits, so
// suit k of hand h is in column 4 + 5 * h + k. Hearts of the south hand (h = 2, k = 1) come from
// column 15, and the last column read is 22.
QImage TekenSpelbeeld(const tlm::TekstTabel& tabel, int rij, const QString& nummer) {
    QImage beeld(289, 241, QImage::Format_RGB32);
    beeld.fill(QColor(255, 255, 192));
    QPainter p(&beeld);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont gewoon(QStringLiteral("Arial"));
    gewoon.setPixelSize(12);
    QFont vet = gewoon;
    vet.setBold(true);
    p.setPen(Qt::black);
    p.setFont(vet);
    p.drawText(QRect(8, 6, 120, 15), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Spel: ") + nummer);
    p.setFont(gewoon);
    p.drawText(QRect(8, 22, 120, 15), Qt::AlignLeft | Qt::AlignVCenter, tabel.waarde(rij, 2));
    // the compass
    const QRect kompas(100, 92, 39, 40);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the trim
    // keeps the frame within 39 by 40.
    p.drawRect(kompas.adjusted(0, 0, -1, -1));
    QFont klein = vet;
    klein.setPixelSize(10);
    p.setFont(klein);
    p.drawText(QRect(100, 93, 39, 12), Qt::AlignHCenter, QStringLiteral("N"));
    p.drawText(QRect(100, 119, 39, 12), Qt::AlignHCenter, QStringLiteral("Z"));
    p.drawText(QRect(102, 106, 12, 12), Qt::AlignLeft, QStringLiteral("W"));
    p.drawText(QRect(125, 106, 12, 12), Qt::AlignRight, QStringLiteral("O"));
    static const char* const tekens[4] = {"\u2660", "\u2665", "\u2666", "\u2663"};
    // The hands run clockwise from the top: north, east, south, west. The suits go spades, hearts,
    // diamonds, clubs, 15 pixels apart.
    static const int links[4] = {90, 170, 90, 10}, boven[4] = {8, 83, 158, 83};
    QFont symbool(QStringLiteral("DejaVu Sans"));
    symbool.setPixelSize(12);
    for (int h = 0; h < 4; ++h) {
        for (int k = 0; k < 4; ++k) {
            const int x = links[h], y = boven[h] + 15 * k;
            p.setFont(symbool);
            p.setPen((k == 1 || k == 2) ? Qt::red : Qt::black);
            p.drawText(QRect(x, y, 14, 14), Qt::AlignCenter, QString::fromUtf8(tekens[k]));
            p.setPen(Qt::black);
            p.setFont(gewoon);
            QString cel = tlm::VertaalKaartLetters(tabel.waarde(rij, 4 + 5 * h + k).trimmed());
            if (cel.isEmpty()) cel = QStringLiteral("-");
            // The width stops at the picture's edge: the hand at x = 170 gets 289 - 170 - 15 = 104
            // pixels, the others the full 110.
            p.drawText(QRect(x + 15, y, std::min(110, 289 - x - 15), 14), Qt::AlignLeft | Qt::AlignVCenter, cel);
        }
    }
    return beeld;
}

frmPicSpel::frmPicSpel(tlm::Meldingen& m, const tlm::TekstTabel& t, int r, const QString& titel, std::function<QString(int)> nummers,
                       const QString& map, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint),
      meldingen(m), tabel(t), rij(r), nummerVan(std::move(nummers)), startMap(map) {
    setObjectName(QStringLiteral("frmPicSpel"));
    setWindowTitle(titel);
    if (ouder) setWindowIcon(ouder->windowIcon());
    setFixedSize(305, 296);
    picSpel = Maak<QLabel>(this, "picSpel", 8, 8, 289, 241);
    // The number comes from the member, as the parameter has been moved from. It must hold a
    // function, for it is called here without a test.
    picSpel->setPixmap(QPixmap::fromImage(TekenSpelbeeld(tabel, rij, nummerVan(rij))));
    cmdOpslaan = Maak<QPushButton>(this, "cmdOpslaan", 8, 258, 170, 30);
    cmdOpslaan->setText(QStringLiteral("Opslaan als plaatje ..."));
    connect(cmdOpslaan, &QPushButton::clicked, this, [this] { cmdOpslaan_Click(); });
    cmdTerug = Maak<QPushButton>(this, "cmdTerug", 197, 258, 100, 30);
    cmdTerug->setText(QStringLiteral("Terug"));
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::close);
}

void frmPicSpel::cmdOpslaan_Click() {
    int hoogste = 0;
    // The scan does not stop at a gap: with rows 1 to 20 and 24 filled, the range runs to 24. The
    // maximum with rij below keeps the shown row selectable even when its first column is empty.
    for (int i = 1; i <= tabel.bovenRij(); ++i)
        if (!tabel.waarde(i, 1).isEmpty()) hoogste = i;
    diaSaveFig d(meldingen, tabel, rij, rij, std::max(hoogste, rij), startMap, nummerVan, this);
    d.bijModaal = bijModaal;
    if (bijModaal) bijModaal(d);
    else d.exec();
}

diaSaveFig::diaSaveFig(tlm::Meldingen& m, const tlm::TekstTabel& t, int van, int tot, int hoogste, const QString& map,
                       const std::function<QString(int)>& nummers, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint),
      meldingen(m), tabel(t), nummerVan(nummers), GekozenMap(map) {
    setObjectName(QStringLiteral("diaSaveFig"));
    setWindowTitle(QStringLiteral("Spelverdelingen opslaan als plaatje"));
    setFixedSize(420, 160);
    auto* l1 = Maak<QLabel>(this, "Label1", 10, 10, 60, 24);
    l1->setText(QStringLiteral("Map:"));
    txtMap = Maak<QLineEdit>(this, "txtMap", 70, 10, 240, 24);
    txtMap->setText(GekozenMap);
    cmdKiesMap = Maak<QPushButton>(this, "cmdKiesMap", 320, 8, 90, 28);
    cmdKiesMap->setText(QStringLiteral("Kies map"));
    connect(cmdKiesMap, &QPushButton::clicked, this, [this] { cmdKiesMap_Click(); });
    auto* l2 = Maak<QLabel>(this, "Label2", 10, 50, 60, 24);
    l2->setText(QStringLiteral("Spellen:"));
    spnVan = Maak<QSpinBox>(this, "spnVan", 70, 50, 60, 24);
    auto* l3 = Maak<QLabel>(this, "Label3", 138, 50, 30, 24);
    l3->setText(QStringLiteral("t/m"));
    spnTot = Maak<QSpinBox>(this, "spnTot", 170, 50, 60, 24);
    // The range must be set before the values, because a spin box clamps to its range and starts
    // out at 0 to 99. Raising hoogste to at least 1 keeps the range valid for a table without
    // deals.
    for (QSpinBox* s : {spnVan, spnTot}) s->setRange(1, std::max(1, hoogste));
    spnVan->setValue(van);
    spnTot->setValue(tot);
    cmdOpslaan = Maak<QPushButton>(this, "cmdOpslaan", 70, 110, 140, 30);
    cmdOpslaan->setText(QStringLiteral("Opslaan"));
    connect(cmdOpslaan, &QPushButton::clicked, this, [this] {
        // The dialog closes only if at least one picture was written; at 0 it stays open for
        // another folder or range.
        if (cmdOpslaan_Click() > 0) accept();
    });
    cmdAnnuleren = Maak<QPushButton>(this, "cmdAnnuleren", 270, 110, 140, 30);
    cmdAnnuleren->setText(QStringLiteral("Annuleren"));
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
}

void diaSaveFig::cmdKiesMap_Click() {
    frmKiesMap k(meldingen, txtMap->text(), this);
    if (bijModaal) bijModaal(k);
    else k.exec();
    // The dialog's result need not be checked: the chooser starts with the text handed in as its
    // GekozenMap, so after Annuleren the same text comes back.
    GekozenMap = k.GekozenMap;
    txtMap->setText(GekozenMap);
}

int diaSaveFig::cmdOpslaan_Click() {
    const QString map = txtMap->text().trimmed();
    if (map.isEmpty() || !tlm::BestaatMap(map)) {
        meldingen.waarschuwing(QStringLiteral("Map ") + map + QStringLiteral(" is niet te vinden!") + kPicCrLf + kPicCrLf +
                               QStringLiteral("Kies een andere map."));
        return 0;
    }
    int aantal = 0;
    // A first value above the last makes the loop empty: the message then reports 0 pictures and
    // the dialog stays open.
    for (int i = spnVan->value(); i <= spnTot->value(); ++i) {
        if (tabel.waarde(i, 1).isEmpty()) continue;
        const QString nr = nummerVan ? nummerVan(i) : QString::number(i);
        // The file is named after the shown board number, not the row: row 1 shown as 9 becomes
        // Spel-9.png. An existing file of that name is overwritten.
        const QString pad = tlm::PadIn(map, QStringLiteral("Spel-") + nr + QStringLiteral(".png"));
        if (!TekenSpelbeeld(tabel, i, nr).save(pad, "PNG")) {
            meldingen.waarschuwing(QStringLiteral("Het plaatje ") + pad + QStringLiteral(" kan niet worden opgeslagen."));
            // The run ends at the first failed write; pictures already written stay and are
            // counted.
            return aantal;
        }
        ++aantal;
    }
    meldingen.informatie(QString::number(aantal) + QStringLiteral(" plaatje(s) opgeslagen in de map: ") + map);
    return aantal;
}

frmKiesMap::frmKiesMap(tlm::Meldingen& m, const QString& gekozen, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint), GekozenMap(gekozen) {
    setObjectName(QStringLiteral("frmKiesMap"));
    setWindowTitle(QStringLiteral("Kies map"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setFixedSize(360, 340);
    lblMap = Maak<QLabel>(this, "lblMap", 8, 8, 344, 20);
    model = new QFileSystemModel(this);
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model->setRootPath(QDir::rootPath());
    lstMappen = Maak<QTreeView>(this, "lstMappen", 8, 32, 344, 256);
    lstMappen->setModel(model);
    for (int k = 1; k < model->columnCount(); ++k) lstMappen->hideColumn(k);
    lstMappen->setHeaderHidden(true);
    // A click changes just the label; GekozenMap follows only at OK, so Annuleren discards the
    // click.
    connect(lstMappen, &QTreeView::clicked, this, [this](const QModelIndex& i) { lblMap->setText(model->filePath(i)); });
    cmdOK = Maak<QPushButton>(this, "cmdOK", 8, 300, 120, 30);
    cmdOK->setText(QStringLiteral("OK"));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    cmdAnnuleren = Maak<QPushButton>(this, "cmdAnnuleren", 232, 300, 120, 30);
    cmdAnnuleren->setText(QStringLiteral("Annuleren"));
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    QString start = gekozen;
    if (!gekozen.isEmpty() && !tlm::BestaatMap(gekozen)) {
        m.waarschuwing(QStringLiteral("Map ") + gekozen + QStringLiteral(" is niet te vinden!") + kPicCrLf + kPicCrLf +
                       QStringLiteral("Kies een andere map."));
        // The chooser then opens at the home folder, but GekozenMap keeps the name handed in until
        // OK.
        start.clear();
    }
    kies(start.isEmpty() ? QDir::homePath() : tlm::ZoekPad(start));
}

void frmKiesMap::kies(const QString& map) {
    const QModelIndex i = model->index(map);
    lstMappen->setCurrentIndex(i);
    lstMappen->scrollTo(i);
    // Set by hand, because selecting in code does not emit clicked.
    lblMap->setText(map);
}

void frmKiesMap::cmdOK_Click() {
    if (!lblMap->text().isEmpty()) GekozenMap = lblMap->text();
    accept();
}

}  // namespace zkexporter
