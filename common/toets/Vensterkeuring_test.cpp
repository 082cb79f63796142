// The check of what a user sees, and the window rules the programs start with.
#include "SchermMeldingen.h"
#include "Startroutine.h"
#include "Vensterkeuring.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace vensterkeuring_test {

using tlm::toets::KeurVenster;

TEST(Vensterkeuring, EenNetjesVensterHeeftGeenFouten) {
    QWidget w;
    w.setObjectName("proef");
    auto* l = new QLabel("Een opschrift", &w);
    l->setGeometry(10, 10, l->sizeHint().width(), 20);
    auto* k = new QPushButton("OK", &w);
    k->setGeometry(10, 40, 80, 24);
    w.resize(300, 100);
    w.show();
    EXPECT_TRUE(KeurVenster(&w).isEmpty()) << KeurVenster(&w).join(u'\n').toStdString();
}

TEST(Vensterkeuring, AfgesnedenOpschriftenOverlapEnTeGrootVenster) {
    QWidget w;
    w.setObjectName("proef");
    auto* l = new QLabel("Aantal SPELLEN per zittingronde", &w);
    l->setObjectName("lblSpellen");
    l->setGeometry(10, 10, 60, 20);
    auto* c = new QCheckBox("Automatisch volgen", &w);
    c->setObjectName("chkVolger");
    c->setGeometry(10, 40, 50, 20);
    auto* a = new QPushButton("Printen", &w);
    a->setObjectName("cmdA");
    a->setGeometry(100, 40, 80, 24);
    auto* b = new QPushButton("Terug", &w);
    b->setObjectName("cmdB");
    b->setGeometry(150, 50, 80, 24);
    // a caption the window wraps is no fault, as long as its lines fit its height
    auto* lang = new QLabel("Een lange tekst die over meer regels loopt en dat ook mag", &w);
    lang->setWordWrap(true);
    lang->setGeometry(10, 80, 80, lang->heightForWidth(80));
    auto* kort = new QLabel("Er gaan daarbij geen scores verloren!", &w);
    kort->setObjectName("lblUitleg");
    kort->setWordWrap(true);
    kort->setGeometry(300, 80, 80, 20);
    w.setFixedSize(1400, 300);
    w.show();
    const QStringList f = KeurVenster(&w);
    ASSERT_EQ(5, f.size()) << f.join(u'\n').toStdString();
    EXPECT_TRUE(f[0].startsWith("proef: 1404 x 304 px past niet")) << f[0].toStdString();  // with its frame
    EXPECT_TRUE(f.filter("proef/lblSpellen: \"Aantal SPELLEN per zittingronde\" heeft").size() == 1);
    EXPECT_TRUE(f.filter("proef/chkVolger").size() == 1);
    EXPECT_TRUE(f.filter("proef/lblUitleg: \"Er gaan daarbij geen scores verloren!\" heeft").size() == 1);
    EXPECT_TRUE(f.filter("proef: cmdA en cmdB liggen over elkaar (30 x 14 px)").size() == 1);
    // a place the window's own layout cuts, with its reason
    const QStringList m = KeurVenster(&w, {{"proef", "lblSpellen", "de kop wordt zo afgekapt"}, {"proef", "cmdB", "valt over A"}});
    EXPECT_EQ(3, m.size()) << m.join(u'\n').toStdString();
}

TEST(Vensterregels, EenTeGrootVensterKrimptEnEenVensterNaastHetSchermKomtErop) {
    const QRect ruimte = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget groot;
    auto* lay = new QVBoxLayout(&groot);
    lay->addWidget(new QLabel("inhoud"));
    groot.resize(ruimte.width() + 400, ruimte.height() + 300);
    groot.show();
    EXPECT_LE(groot.frameGeometry().width(), ruimte.width());
    EXPECT_LE(groot.frameGeometry().height(), ruimte.height());
    EXPECT_TRUE(ruimte.contains(groot.frameGeometry()));

    QWidget rechts;
    rechts.resize(300, 200);
    rechts.move(ruimte.right() - 100, ruimte.bottom() - 50);
    rechts.show();
    EXPECT_TRUE(ruimte.contains(rechts.frameGeometry())) << rechts.frameGeometry().x();
}

// The file dialog gets room for its columns (within the screen), and speaks Dutch.
TEST(Vensterregels, BestandskeuzeKrijgtRuimteVoorZijnKolommen) {
    QFileDialog d(nullptr, QStringLiteral("Kies het spellenbestand"), QDir::tempPath());
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.show();
    EXPECT_GE(d.width(), 860);
    EXPECT_GE(d.height(), 520);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(d.frameGeometry()));
    const auto knoppen = d.findChildren<QPushButton*>();
    QStringList teksten;
    for (const QPushButton* k : knoppen) teksten << k->text().remove(u'&');
    EXPECT_TRUE(teksten.contains("Annuleren")) << teksten.join(u'|').toStdString();
    d.hide();
}

TEST(Vensterregels, QtsKnoppenSprekenNederlands) {
    QDialogButtonBox b(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ("Annuleren", b.button(QDialogButtonBox::Cancel)->text().remove(u'&'));
}

// A message raised from a child window stands over that window, not over the main window.
TEST(Meldingen, StaanBovenHetVensterWaarinDeGebruikerWerkt) {
    QWidget hoofd;
    hoofd.setObjectName("hoofd");
    hoofd.resize(400, 300);
    hoofd.show();
    QWidget kind;
    kind.setObjectName("kind");
    kind.resize(200, 150);
    kind.show();
    tlm::SchermMeldingen m;
    m.zetOuder(&hoofd);
    const auto ouderVanBox = [&m] {
        QString ouder;
        QTimer::singleShot(0, [&ouder] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            ouder = box->parentWidget() ? box->parentWidget()->objectName() : QStringLiteral("geen");
            box->close();
        });
        m.informatie("Proef");
        return ouder;
    };
    QApplication::setActiveWindow(&kind);
    EXPECT_EQ("kind", ouderVanBox());
    QApplication::setActiveWindow(&hoofd);
    EXPECT_EQ("hoofd", ouderVanBox());
    // no window active: the main window
    kind.hide();
    hoofd.hide();
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(&hoofd, m.ouder());
}

}  // namespace vensterkeuring_test
