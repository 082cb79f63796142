/*
 * Shows one board of a deal file as a picture with four hands around a compass. The constructor
 * builds the labels, reads the file into the shared table st.Spellen, places the labels and then
 * fills them from that table. The sixteen suit labels are numbered hand by hand, four suits each,
 * and both the layout and the filling rely on that numbering.
 */
#include "frmPicSpel.h"

#include "Melding.h"
#include "Staat.h"
#include "ZKDbestand.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

// A one-pixel outline drawn by drawRect is one pixel larger than the size given, so 38 by 39
// exactly frames the 39 by 40 pixmap. The font is set in pixels to keep the letters in proportion
// to it.
QPixmap picKompas() {
    QPixmap p(39, 40);
    p.fill(QColor(255, 255, 192));
    QPainter s(&p);
    s.setPen(Qt::black);
    s.drawRect(0, 0, 38, 39);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(10);
    f.setBold(true);
    s.setFont(f);
    s.drawText(QRect(0, 1, 39, 12), Qt::AlignHCenter, QStringLiteral("N"));
    s.drawText(QRect(0, 27, 39, 12), Qt::AlignHCenter, QStringLiteral("Z"));
    s.drawText(QRect(2, 14, 12, 12), Qt::AlignLeft, QStringLiteral("W"));
    s.drawText(QRect(25, 14, 12, 12), Qt::AlignRight, QStringLiteral("O"));
    return p;
}

}  // namespace

frmPicSpel::frmPicSpel(zorkan::Staat& s, int spel, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint), st(s), PicSpelNr(spel) {
    // Closing the window deletes the object, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmPicSpel"));
    setFixedSize(326, 256);
    picSpel = new QWidget(this);
    picSpel->setObjectName(QStringLiteral("picSpel"));
    picSpel->setGeometry(8, 8, 312, 241);
    picSpel->setAutoFillBackground(true);
    QPalette pal = picSpel->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));  // &H00C0FFFF
    picSpel->setPalette(pal);
    lblSpel = new QLabel(picSpel);
    lblSpel->setObjectName(QStringLiteral("lblSpel"));
    QFont vet = lblSpel->font();
    vet.setBold(true);
    lblSpel->setFont(vet);
    lblKwb = new QLabel(picSpel);
    lblKwb->setObjectName(QStringLiteral("lblKwb"));
    Image2 = new QLabel(picSpel);
    Image2->setPixmap(picKompas());
    static const char* const tekens[4] = {"\u2660", "\u2665", "\u2666", "\u2663"};
    for (int i = 0; i < 16; ++i) {
        auto* t = new QLabel(QString::fromUtf8(tekens[i % 4]), picSpel);
        t->setObjectName(QStringLiteral("Image3_%1").arg(i));
        // Remainders 1 and 2 are the hearts and diamonds in `tekens`, hence red.
        t->setStyleSheet((i % 4 == 1 || i % 4 == 2) ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
        Image3[static_cast<size_t>(i)] = t;
        auto* l = new QLabel(picSpel);
        l->setObjectName(QStringLiteral("lbl1_%1").arg(i));
        lbl1[static_cast<size_t>(i)] = l;
    }
    LeesZKDbestand();
    setWindowTitle(QStringLiteral("Spelverdeling van spel ") + QString::number(PicSpelNr));
    // Has to come before ToonSpel, because it writes placeholder texts into the same labels and
    // would wipe out the cards.
    ToonSpelLayout();
    ToonSpel(PicSpelNr);
}

void frmPicSpel::LeesZKDbestand() {
    const QString pad = st.Handgeschud.txtPadBestand9;
    tlm::ZkdInhoud z;
    QString fout;
    bool leeg = false;
    if (!tlm::LeesZkdBestand(pad, z, &fout, &leeg) && !leeg) {
        // Not there, or not read to its end: no board of it.
        st.FoutStatus = 1;
        st.meldingen.waarschuwing(QFileInfo::exists(pad) ? fout
                                                         : QStringLiteral("Kan bestand ") + pad + QStringLiteral(" niet openen!"));
    } else if (!z.overgeslagen.isEmpty()) {
        st.meldingen.waarschuwing(z.overgeslagen.join(QStringLiteral("\r\n")));
    }
    // Runs after a warning too, since ToonSpel looks only at the shared table and would otherwise
    // show whatever that held before.
    tlm::ZkdNaarSpelTabel(z.borden, st.Spellen);
}

void frmPicSpel::ToonSpelLayout() {
    lblSpel->setGeometry(8, 8, 80, 14);
    lblSpel->setText(QStringLiteral("Spel:"));
    lblKwb->setGeometry(10, 23, 80, 14);
    lblKwb->setText(QStringLiteral("--"));
    Image2->setGeometry(142, 92, 39, 40);
    for (int i = 0; i < 16; ++i) {
        const int r = i % 4;
        // west, the compass and east side by side, so that a suit of thirteen cards stays clear
        // of the compass and within the picture
        static const int links[4] = {100, 185, 100, 10};
        static const int boven[4] = {8, 83, 158, 83};
        // i / 4 picks the hand (top, right, bottom, left) and i % 4 the suit row. For i = 6 that
        // is the right hand, third row: x = 185 and y = 83 + 30 = 113. The text of the left hand
        // ends at 10 + 15 + 110 = 135, just before the compass at 142.
        const int x = links[i / 4], y = boven[i / 4] + 15 * r;
        Image3[static_cast<size_t>(i)]->setGeometry(x, y, 14, 14);
        lbl1[static_cast<size_t>(i)]->setGeometry(x + 15, y, std::min(110, picSpel->width() - x - 15), 14);
        lbl1[static_cast<size_t>(i)]->setText(QStringLiteral("-"));
    }
}

void frmPicSpel::ToonSpel(int spel) {
    if (spel <= 0 || spel > tlm::SpelTabel::AantalSpellen) return;
    int n = 0;
    // Columns 1 and 2 go to the heading and 3, 8, 13 and 18 are passed over, which leaves 16 cells
    // for the 16 labels. Column 11, for example, lands in label 6. An empty cell, a hand without
    // that suit, shows as "-".
    for (int i = 1; i <= 22; ++i) {
        const QString cel = st.Spellen.tabel(spel, i);
        if (i == 1) lblSpel->setText(QStringLiteral("Spel: ") + cel);
        else if (i == 2) lblKwb->setText(cel);
        else if (i == 3 || i == 8 || i == 13 || i == 18) continue;
        else if (n < 16) lbl1[static_cast<size_t>(n++)]->setText(cel.isEmpty() ? QStringLiteral("-") : cel);
    }
}
