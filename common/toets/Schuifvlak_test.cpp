// A window larger than the smallest screen shows what it holds in a scroll area, and the
// check of what a user sees finds a control out of reach.
#include "Schuifvlak.h"
#include "Startroutine.h"
#include "Vensterkeuring.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace schuifvlak_test {

using tlm::toets::KeurVenster;

// A form as the old programs built it: controls at fixed places on a window of a fixed size,
// 1100 x 700 px, its "Einde" in the bottom right corner, a box that shows only on demand, and
// an order of the Tab key of its own.
struct VastFormulier : QWidget {
    QLineEdit* naam = new QLineEdit(this);
    QLineEdit* plaats = new QLineEdit(this);
    QLabel* kop = new QLabel(QStringLiteral("Gegevens van het lid"), this);
    QPushButton* verborgen = new QPushButton(QStringLiteral("Extra"), this);
    QPushButton* einde = new QPushButton(QStringLiteral("Einde"), this);
    VastFormulier() {
        setObjectName(QStringLiteral("frmProef"));
        einde->setObjectName(QStringLiteral("cmdEinde"));
        kop->setGeometry(20, 20, 200, 20);
        naam->setGeometry(20, 50, 300, 24);
        plaats->setGeometry(20, 600, 300, 24);
        verborgen->setGeometry(400, 300, 100, 30);
        verborgen->hide();
        einde->setGeometry(980, 650, 100, 30);
        setTabOrder(plaats, naam);
        setTabOrder(naam, einde);
        setFixedSize(1100, 700);
    }
};

// The page shows `c` whole once it is scrolled to.
bool Bereikbaar(QScrollArea* vlak, QWidget* c) {
    vlak->ensureWidgetVisible(c, 0, 0);
    const QRect opViewport(c->mapTo(vlak->viewport(), QPoint(0, 0)), c->size());
    return vlak->viewport()->rect().contains(opViewport);
}

TEST(Schuifvlak, EenVastVensterGroterDanHetKleinsteSchermKrijgtEenSchuifvlak) {
    VastFormulier w;
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(tlm::HeeftSchuifvlak(&w));
    auto* vlak = w.findChild<QScrollArea*>("Schuifvlak");
    ASSERT_NE(vlak, nullptr);
    QWidget* pagina = tlm::Werkvlak(&w);
    ASSERT_NE(pagina, &w);
    // The controls stand where they stood, on the page, as large as the window was. On a screen
    // that holds the window (1366 x 768) the window keeps its size and no scroll bar shows; on
    // a smaller one the window fits it, and scrolls.
    EXPECT_EQ(pagina->size(), QSize(1100, 700));
    EXPECT_EQ(w.einde->parentWidget(), pagina);
    EXPECT_EQ(w.einde->geometry(), QRect(980, 650, 100, 30));
    EXPECT_EQ(w.kop->geometry(), QRect(20, 20, 200, 20));
    EXPECT_EQ(tlm::toets::PastOpHetScherm(&w), QString());
    if (const QSize ruimte = tlm::toets::Schermruimte(&w); ruimte.width() >= 1100 && ruimte.height() >= 700) {
        EXPECT_EQ(w.size(), QSize(1100, 700));
        EXPECT_FALSE(vlak->verticalScrollBar()->isVisible());
        EXPECT_FALSE(vlak->horizontalScrollBar()->isVisible());
    } else {
        EXPECT_LT(w.height(), 700);
        EXPECT_TRUE(vlak->verticalScrollBar()->isVisible());
        EXPECT_TRUE(Bereikbaar(vlak, w.einde));
    }
    // What was hidden stays hidden, the rest shows; the Tab key keeps its order.
    EXPECT_TRUE(w.verborgen->isHidden());
    EXPECT_TRUE(w.einde->isVisible());
    EXPECT_TRUE(w.naam->isVisible());
    EXPECT_EQ(w.plaats->nextInFocusChain(), w.naam);
    EXPECT_EQ(w.naam->nextInFocusChain(), w.einde);
    EXPECT_TRUE(KeurVenster(&w).isEmpty()) << KeurVenster(&w).join(u'\n').toStdString();
    // It can be made as small as the smallest screen, and smaller: the page keeps its size and
    // every control is reached by scrolling.
    EXPECT_LE(w.minimumWidth(), 240);
    EXPECT_LE(w.minimumHeight(), 160);
    w.resize(600, 400);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(600, 400));
    EXPECT_EQ(pagina->size(), QSize(1100, 700));
    EXPECT_TRUE(vlak->verticalScrollBar()->isVisible());
    EXPECT_TRUE(vlak->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(Bereikbaar(vlak, w.einde));
    EXPECT_TRUE(Bereikbaar(vlak, w.kop));
    EXPECT_TRUE(KeurVenster(&w).isEmpty()) << KeurVenster(&w).join(u'\n').toStdString();
    // It does not grow past what it holds (and the room of the scroll bars).
    EXPECT_LE(w.maximumWidth(), 1100 + vlak->verticalScrollBar()->sizeHint().width() + 4);
    w.hide();
}

// A window that fits the smallest screen is left as it is.
TEST(Schuifvlak, EenVensterDatPastHoudtZijnIndeling) {
    QWidget w;
    auto* k = new QPushButton(QStringLiteral("OK"), &w);
    k->setGeometry(500, 450, 80, 24);
    w.setFixedSize(600, 500);
    w.show();
    EXPECT_FALSE(tlm::HeeftSchuifvlak(&w));
    EXPECT_EQ(tlm::Werkvlak(&w), &w);
    EXPECT_EQ(k->parentWidget(), &w);
    w.hide();
}

// Wrapped captions need more lines as the window narrows; a layout's least size does not say
// so. A window whose captions need more height than it has on the smallest screen (with a
// frame) scrolls: every line can be read, the last caption reached.
TEST(Schuifvlak, EenVensterMetTeVeelTekstregelsSchuift) {
    QWidget w;
    w.setObjectName(QStringLiteral("frmRegels"));
    auto* lay = new QVBoxLayout(&w);
    QLabel* laatste = nullptr;
    // 16 captions of about 540 characters: at 900 px each wraps over 4 lines or more, some
    // 16 x 4 x 14 px = 896 px, more than the 542 px the smallest screen leaves (576 - 34).
    for (int i = 0; i < 16; ++i) {
        laatste = new QLabel(QStringLiteral("Regel %1: ").arg(i + 1) +
                             QStringLiteral("De uitslag van de zitting wordt opgeslagen in de map van de club. ").repeated(8));
        laatste->setWordWrap(true);
        lay->addWidget(laatste);
    }
    w.resize(900, 400);
    ASSERT_LT(lay->totalMinimumSize().height(), 400);
    ASSERT_GT(lay->totalHeightForWidth(900), 576);
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(tlm::HeeftSchuifvlak(&w));
    EXPECT_EQ(KeurVenster(&w, {}), QStringList());
    auto* vlak = w.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(vlak, nullptr);
    EXPECT_GE(laatste->height(), laatste->heightForWidth(laatste->width()));
    EXPECT_TRUE(Bereikbaar(vlak, laatste));
    w.hide();
}

// A window with a layout whose least size is too large: the layout goes onto the page with its
// controls; the window shrinks, the page keeps the layout's least size.
TEST(Schuifvlak, EenIndelingGaatMeeNaarDePagina) {
    QWidget w;
    auto* g = new QGridLayout(&w);
    QList<QPushButton*> knoppen;
    for (int i = 0; i < 8; ++i) {
        auto* k = new QPushButton(QStringLiteral("Knop %1").arg(i));
        k->setMinimumSize(260, 290);  // 4 x 260 wide, 2 x 290 high: more than 1024 x 576
        g->addWidget(k, i / 4, i % 4);
        knoppen << k;
    }
    w.show();
    ASSERT_TRUE(tlm::HeeftSchuifvlak(&w));
    QWidget* pagina = tlm::Werkvlak(&w);
    EXPECT_EQ(pagina->layout(), g);
    EXPECT_EQ(knoppen[7]->parentWidget(), pagina);
    w.resize(700, 450);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(700, 450));
    EXPECT_GE(pagina->width(), 4 * 260);
    EXPECT_GE(pagina->height(), 2 * 290);
    auto* vlak = w.findChild<QScrollArea*>("Schuifvlak");
    EXPECT_TRUE(Bereikbaar(vlak, knoppen[7]));
    EXPECT_TRUE(KeurVenster(&w).isEmpty()) << KeurVenster(&w).join(u'\n').toStdString();
    w.hide();
}

// A window that lays out its controls on a resize lays them out on its working surface: as
// large as the window's inside, never smaller than the window's least size (1100 x 650).
struct SchikkendVenster : QWidget {
    QPushButton* einde = new QPushButton(QStringLiteral("Einde"), this);
    QLabel* lijst = new QLabel(QStringLiteral("lijst"), this);
    int keren = 0;
    SchikkendVenster() {
        setMinimumSize(1100, 650);
        resize(1200, 700);
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        ++keren;
        const QSize s = tlm::Werkvlak(this)->size();
        einde->setGeometry(s.width() - 110, s.height() - 40, 100, 30);
        lijst->setGeometry(10, 10, s.width() - 20, s.height() - 60);
    }
};

TEST(Schuifvlak, EenSchikkendVensterSchiktOpZijnWerkvlak) {
    SchikkendVenster w;
    w.show();
    ASSERT_TRUE(tlm::HeeftSchuifvlak(&w));
    QApplication::processEvents();
    // 1200 x 700 fits a screen of 1366 x 768 at 100 %: the page is the window's inside, "Einde" in
    // its corner. A screen that holds less than the least size (1366 x 768 or 1280 x 720 at
    // 125 %): the page keeps that.
    if (const QSize ruimte = tlm::toets::Schermruimte(&w); ruimte.width() >= 1200 && ruimte.height() >= 700) {
        EXPECT_EQ(tlm::Werkvlak(&w)->size(), QSize(1200, 700));
        EXPECT_EQ(w.einde->geometry(), QRect(1090, 660, 100, 30));
    } else {
        EXPECT_EQ(tlm::Werkvlak(&w)->size(), QSize(1100, 650));
        EXPECT_EQ(w.einde->geometry(), QRect(990, 610, 100, 30));
    }
    // Smaller than its least size: the page keeps 1100 x 650, "Einde" in that page's corner.
    w.resize(800, 500);
    QApplication::processEvents();
    EXPECT_EQ(tlm::Werkvlak(&w)->size(), QSize(1100, 650));
    EXPECT_EQ(w.einde->geometry(), QRect(990, 610, 100, 30));
    EXPECT_TRUE(Bereikbaar(w.findChild<QScrollArea*>("Schuifvlak"), w.einde));
    // Larger (where the screen holds it): the page follows the window again.
    if (const QSize ruimte = tlm::toets::Schermruimte(&w); ruimte.width() >= 1300 && ruimte.height() >= 720) {
        w.resize(1300, 720);
        QApplication::processEvents();
        EXPECT_EQ(tlm::Werkvlak(&w)->size(), QSize(1300, 720));
        EXPECT_EQ(w.einde->geometry(), QRect(1190, 680, 100, 30));
    }
    w.hide();
}

// A menu bar stays at the top of the window, above the page; the controls below it stand as high
// on the page as below the bar. A press on the free page is one on the window's free background.
TEST(Schuifvlak, MenubalkBlijftBovenEnDeVrijeGrondIsAchtergrond) {
    QWidget w;
    auto* balk = new QMenuBar(&w);
    balk->addMenu(QStringLiteral("&Instellingen"));
    const int h = balk->sizeHint().height();
    balk->setGeometry(0, 0, 1100, h);
    auto* k = new QPushButton(QStringLiteral("Start"), &w);
    k->setGeometry(20, h + 10, 100, 30);
    w.setFixedSize(1100, 700);
    w.show();
    ASSERT_TRUE(tlm::HeeftSchuifvlak(&w));
    EXPECT_EQ(balk->parentWidget(), &w);
    EXPECT_EQ(balk->y(), 0);
    EXPECT_EQ(k->parentWidget(), tlm::Werkvlak(&w));
    EXPECT_EQ(k->geometry(), QRect(20, 10, 100, 30));
    EXPECT_EQ(k->mapTo(&w, QPoint(0, 0)), QPoint(20, h + 10));
    EXPECT_EQ(tlm::ControlOp(&w, QPoint(400, 400)), nullptr);
    EXPECT_EQ(tlm::ControlOp(&w, QPoint(30, h + 20)), k);
    w.hide();
}

// A window whose layout needs more than the smallest screen holds (five rows of 120 px), opened
// by its code at a size smaller than what it holds (400 x 300), with a wide part that shows on
// demand (a choice that shows more controls).
struct GroeiendVenster : QWidget {
    QList<QPushButton*> rijen;
    QPushButton* breed = new QPushButton(QStringLiteral("Breed"));
    GroeiendVenster() {
        setObjectName(QStringLiteral("frmGroei"));
        auto* lay = new QVBoxLayout(this);
        for (int i = 0; i < 5; ++i) {
            auto* k = new QPushButton(QStringLiteral("Stap %1").arg(i + 1));
            k->setObjectName(QStringLiteral("cmdStap%1").arg(i + 1));
            k->setMinimumSize(200, 120);
            lay->addWidget(k);
            rijen << k;
        }
        breed->setObjectName(QStringLiteral("cmdBreed"));
        breed->setMinimumSize(900, 30);
        breed->hide();
        lay->addWidget(breed);
        resize(400, 300);
    }
};

// It opens at the size that shows all it holds where the screen has room, and grows with a part
// that shows later: it scrolls only in a direction the screen is too small for. Made smaller by
// its user, it scrolls, and the check lets it.
TEST(Schuifvlak, EenVensterOpentOpDeMaatVanWatHetToontEnGroeitMee) {
    GroeiendVenster w;
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(tlm::HeeftSchuifvlak(&w));
    auto* vlak = w.findChild<QScrollArea*>("Schuifvlak");
    const QSize ruimte = tlm::toets::Schermruimte(&w);
    // 5 x 120 px of rows with the layout's spacing and margins: about 650 px, within 768 at
    // 100 %, more than 576 (1280 x 720 at 125 %) and 614 (1366 x 768 at 125 %).
    const bool hoogGenoeg = ruimte.height() >= 700;
    EXPECT_EQ(vlak->verticalScrollBar()->isVisible(), !hoogGenoeg);
    EXPECT_FALSE(vlak->horizontalScrollBar()->isVisible());
    EXPECT_EQ(tlm::toets::ToontHeel(w.rijen[4]), hoogGenoeg);
    if (hoogGenoeg) EXPECT_GE(w.height(), 5 * 120);
    else EXPECT_EQ(w.height(), ruimte.height());
    EXPECT_EQ(KeurVenster(&w), QStringList());
    // The wide part shows: the window widens with it (900 px, and a scroll bar's width where it
    // scrolls in height: within each screen's room).
    w.breed->show();
    QApplication::processEvents();
    EXPECT_FALSE(vlak->horizontalScrollBar()->isVisible());
    EXPECT_GE(w.width(), 900);
    EXPECT_TRUE(tlm::toets::ToontHeel(w.breed) || !hoogGenoeg);
    EXPECT_EQ(tlm::toets::PastOpHetScherm(&w), QString());
    EXPECT_EQ(KeurVenster(&w), QStringList());
    // Made smaller by its user it scrolls both ways, as asked; the last step (as wide as the
    // wide part) is reached in height.
    w.resize(500, 350);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(500, 350));
    EXPECT_TRUE(vlak->verticalScrollBar()->isVisible());
    EXPECT_TRUE(vlak->horizontalScrollBar()->isVisible());
    vlak->ensureWidgetVisible(w.rijen[4], 0, 0);
    const int boven = w.rijen[4]->mapTo(vlak->viewport(), QPoint(0, 0)).y();
    EXPECT_GE(boven, 0);
    EXPECT_LE(boven + w.rijen[4]->height(), vlak->viewport()->height());
    EXPECT_EQ(KeurVenster(&w), QStringList());
    w.hide();
}

// A window that scrolls while it would show all it holds on its screen fails the check, naming
// the window and the screen: here its own code keeps it as narrow as it opened (400 px) when its
// 900 px part shows.
TEST(Vensterkeuring, EenVensterDatSchuiftTerwijlHetPastFaalt) {
    GroeiendVenster w;
    w.setObjectName(QStringLiteral("frmKrap"));
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(tlm::HeeftSchuifvlak(&w));
    w.setMaximumWidth(w.width());
    w.breed->show();
    QApplication::processEvents();
    auto* vlak = w.findChild<QScrollArea*>("Schuifvlak");
    EXPECT_TRUE(vlak->horizontalScrollBar()->isVisible());
    // The screen as the test program was started on it.
    const QString maat = qEnvironmentVariable("TLM_TOETS_SCHERM", QStringLiteral("1366x768"));
    const double schaal = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    const QString scherm = QStringLiteral("%1 px bij %2 %").arg(QString(maat).replace(u'x', QStringLiteral(" x "))).arg(qRound(schaal * 100));
    const QStringList f = KeurVenster(&w);
    EXPECT_EQ(f.filter(QStringLiteral("frmKrap: schuift in de breedte op een scherm van ") + scherm).size(), 1)
        << f.join(u'\n').toStdString();
    w.hide();
}

// The check finds a control cut by the window's edge or by the frame it stands in, and a caption
// that has not the width of its text there; a control in a scroll area of the window's own is
// reached by scrolling.
TEST(Vensterkeuring, EenControlBuitenBereik) {
    QWidget w;
    w.setObjectName("proef");
    auto* buiten = new QPushButton(QStringLiteral("Einde"), &w);
    buiten->setObjectName("cmdEinde");
    buiten->setGeometry(340, 260, 100, 30);  // 40 px past the right edge of the 400 x 280 window, 10 below
    auto* vak = new QGroupBox(QStringLiteral("Vak"), &w);
    vak->setGeometry(10, 10, 200, 100);
    auto* inVak = new QPushButton(QStringLiteral("Kies"), vak);
    inVak->setObjectName("cmdKies");
    inVak->setGeometry(150, 40, 80, 24);  // 30 px past the frame's right edge
    auto* kort = new QLabel(QStringLiteral("Zit"), vak);  // its rectangle wider than the frame, its text not
    kort->setObjectName("lblKort");
    kort->setGeometry(150, 70, 200, 20);
    auto* lijst = new QScrollArea(&w);
    lijst->setGeometry(10, 120, 200, 100);
    auto* binnen = new QWidget;
    binnen->resize(600, 600);
    auto* diep = new QPushButton(QStringLiteral("Onder"), binnen);
    diep->setObjectName("cmdOnder");
    diep->setGeometry(500, 550, 80, 24);
    lijst->setWidget(binnen);
    w.resize(400, 280);
    w.show();
    const QStringList f = KeurVenster(&w);
    ASSERT_EQ(f.size(), 2) << f.join(u'\n').toStdString();
    EXPECT_EQ(f.filter("proef/cmdEinde: ligt voor 40 px buiten het venster of zijn vak (60 x 20 van 100 x 30 te zien)").size(), 1)
        << f.join(u'\n').toStdString();
    EXPECT_EQ(f.filter("proef/cmdKies: ligt voor 30 px buiten het venster of zijn vak (50 x 24 van 80 x 24 te zien)").size(), 1)
        << f.join(u'\n').toStdString();
    EXPECT_TRUE(KeurVenster(&w, {{"proef", "cmdEinde", "proef"}, {"proef", "cmdKies", "proef"}}).isEmpty());
    w.hide();
}

}  // namespace schuifvlak_test
