/*
 * Builds a window with a grid of card-set pictures and opens one of them at full size on request.
 * The constructor of frmToonJpgs fills KaartsoortLijst, lays out the cells and ties each button to
 * cmdToon1_Click, which looks up name and file in that list and makes a frmToonKaartvorm. The
 * caller must read geladen before showing that dialog. Both windows delete themselves on closing,
 * so they have to be created with new.
 */
#include "frmToonJpgs.h"

#include "Melding.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

frmToonKaartvorm::frmToonKaartvorm(const QString& programmaMap, const QString& naam, const QString& bestand, tlm::Meldingen& m,
                                   QWidget* ouder)
    : QDialog(ouder) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmToonKaartvorm"));
    const QString pad = QDir(programmaMap).filePath(bestand);
    const QImage beeld(pad);
    // On a picture that cannot be loaded geladen stays false and pic2 null. The warning comes only
    // when the file does not exist; a file that is there but cannot be decoded gives no message.
    if (beeld.isNull()) {
        if (!QFileInfo::exists(pad)) m.waarschuwing(QStringLiteral("Het bestand is niet te vinden!\r\n"));
        return;
    }
    pic2 = new QLabel(this);
    pic2->setObjectName(QStringLiteral("pic2"));
    pic2->setPixmap(QPixmap::fromImage(beeld));
    pic2->setGeometry(0, 0, beeld.width(), beeld.height());
    setFixedSize(beeld.width() + 8, beeld.height() + 34 - 26);
    setWindowTitle(QStringLiteral("Kaartsoort: ") + naam);
    geladen = true;
}

frmToonJpgs::frmToonJpgs(const QString& programmaMap, tlm::Meldingen& m, QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), m_map(programmaMap), m_meldingen(m) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmToonJpgs"));
    const char* const lijst[4][3] = {{"NBB-1501/1503", "NBB-1501.jpg", "11"},
                                     {"NBB-1508 duplimate", "NBB-1508.jpg", "12"},
                                     {"Nederlands-1", "Nederlands-1.jpg", "13"},
                                     {"NBB-15011", "NBB-15011.jpg", "14"}};
    // Row 0 stays empty, so set numbers 1 to 4 index the list directly and cell i belongs to row i
    // + 1.
    for (size_t s = 0; s < 4; ++s)
        for (size_t k = 0; k < 3; ++k) KaartsoortLijst[s + 1][k] = QLatin1String(lijst[s][k]);
    const int n = 4, kolommen = 3, cel = 180, naamHoogte = 18;
    // 180 * 510 / 350 is 262.3, cut to 262 pixels, which keeps the proportions of a 350 x 510
    // picture.
    const int beeldHoogte = static_cast<int>(180.0f * 510.0f / 350.0f);
    // One pixel less than name and picture together, so that adjoining frames share a line: 18 +
    // 262 - 1 = 279.
    const int stap = naamHoogte + beeldHoogte - 1;
    // Rounds up to whole rows: four sets in three columns give 3 / 3 + 1 = 2. The window then
    // becomes 548 x 592 pixels, at 15 twips to the pixel.
    const int rijen = (n - 1) / 3 + 1;
    // 8225 x 8885 twips for the four sets
    setFixedSize((kolommen * cel * 15 + 125) / 15, (rijen * stap * 15 + 515) / 15);
    setWindowTitle(QStringLiteral("Kaartsoorten"));
    // All ten cells are made and hidden; the loop below places and shows only those that have a
    // set.
    for (int i = 0; i < 10; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setStyleSheet(QStringLiteral("background: #c0ffc0; font-weight: bold;"));
        auto* b = new QLabel(this);
        b->setObjectName(QStringLiteral("Image1_%1").arg(i));
        b->setFrameShape(QFrame::Box);
        b->setScaledContents(true);
        auto* k = new QPushButton(QStringLiteral("Vergroot"), this);
        k->setObjectName(QStringLiteral("cmdToon1_%1").arg(i));
        k->resize(64, 21);
        Label1[static_cast<size_t>(i)] = l;
        Image1[static_cast<size_t>(i)] = b;
        cmdToon1[static_cast<size_t>(i)] = k;
        l->hide();
        b->hide();
        k->hide();
        connect(k, &QPushButton::clicked, this, [this, i] { cmdToon1_Click(i); });
    }
    for (int i = 0; i < n; ++i) {
        // Cell 3, for example, starts the second row: top 279, left 0.
        const int top = (i / 3) * stap, links = (i % 3) * cel;
        auto* l = Label1[static_cast<size_t>(i)];
        l->setGeometry(links, top, cel, naamHoogte);
        l->setText(KaartsoortLijst[static_cast<size_t>(i + 1)][0]);
        l->show();
        auto* b = Image1[static_cast<size_t>(i)];
        b->setGeometry(links, top + naamHoogte - 1, cel, beeldHoogte);
        const QImage beeld(QDir(m_map).filePath(KaartsoortLijst[static_cast<size_t>(i + 1)][1]));
        // A missing picture leaves an empty frame under its name, without a message.
        if (!beeld.isNull()) b->setPixmap(QPixmap::fromImage(beeld));
        b->show();
        auto* k = cmdToon1[static_cast<size_t>(i)];
        // Lower right corner of the cell, 5 pixels from its edges; for cell 0 that is (111, 253).
        // The button lies over the picture, hence the raise below.
        k->move(links + cel - k->width() - 5, top + stap - k->height() - 5);
        k->show();
        k->raise();
    }
}

frmToonJpgs::~frmToonJpgs() {
    if (vergroot) vergroot->close();
}

// Index counts from 0 and must stay below 4, the last row of the list being 4. At most one
// enlarged picture is open: the earlier one closes first, even when the new one then fails to
// load. As vergroot is a QPointer, it turns null by itself once a closed dialog is deleted.
void frmToonJpgs::cmdToon1_Click(int index) {
    if (vergroot) vergroot->close();
    auto* v = new frmToonKaartvorm(m_map, KaartsoortLijst[static_cast<size_t>(index + 1)][0],
                                   KaartsoortLijst[static_cast<size_t>(index + 1)][1], m_meldingen, this);
    if (!v->geladen) {
        v->deleteLater();
        return;
    }
    vergroot = v;
    v->show();
}
