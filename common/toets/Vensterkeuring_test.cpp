// The check of what a user sees, and the window rules the programs start with.
#include "SchermMeldingen.h"
#include "Schuifvlak.h"
#include "Startroutine.h"
#include "Vensterkeuring.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <QTest>
#include <functional>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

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
    // wider than the screen: the window rules give it a scroll area, and it fits
    w.setFixedSize(1400, 300);
    w.show();
    const QStringList f = KeurVenster(&w);
    ASSERT_EQ(4, f.size()) << f.join(u'\n').toStdString();
    EXPECT_TRUE(tlm::HeeftSchuifvlak(&w));
    EXPECT_EQ(tlm::toets::PastOpHetScherm(&w), QString());
    EXPECT_TRUE(f.filter("proef/lblSpellen: \"Aantal SPELLEN per zittingronde\" heeft").size() == 1);
    EXPECT_TRUE(f.filter("proef/chkVolger").size() == 1);
    EXPECT_TRUE(f.filter("proef/lblUitleg: \"Er gaan daarbij geen scores verloren!\" heeft").size() == 1);
    EXPECT_TRUE(f.filter("proef: cmdA en cmdB liggen over elkaar (30 x 14 px)").size() == 1);
    // a place the window's own layout cuts, with its reason
    const QStringList m = KeurVenster(&w, {{"proef", "lblSpellen", "de kop wordt zo afgekapt"}, {"proef", "cmdB", "valt over A"}});
    EXPECT_EQ(2, m.size()) << m.join(u'\n').toStdString();
}

// A window the rules cannot give a scroll area (a main window without a central part) and
// that is too large: too large for the screen, and for the smallest screen at its least size.
TEST(Vensterkeuring, TeGrootVensterZonderSchuifvlak) {
    QMainWindow w;
    w.setObjectName("proef");
    w.setFixedSize(1400, 300);
    w.show();
    ASSERT_FALSE(tlm::HeeftSchuifvlak(&w));
    const QStringList f = KeurVenster(&w);
    // with its frame: 2 px a side on the test screen; on a real one what the window manager has given so far
    const QSize kader = w.frameGeometry().size();
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) EXPECT_EQ(kader, QSize(1404, 304));
    ASSERT_EQ(2, f.size()) << f.join(u'\n').toStdString();
    const QSize scherm = w.screen()->availableGeometry().size();
    EXPECT_EQ(f[0], QStringLiteral("proef: %1 x %2 px past niet op een scherm van %3 x %4")
                        .arg(kader.width())
                        .arg(kader.height())
                        .arg(scherm.width())
                        .arg(scherm.height()));
    EXPECT_EQ(f[1], QStringLiteral("proef: kan niet kleiner dan %1 x %2 px en past zo niet op een scherm van 1024 x 576")
                        .arg(kader.width())
                        .arg(kader.height()));
    w.hide();
}

// A window that fits, moved by its code (after it was shown) 15 px over the bottom of the screen:
// the inspection names the edge and by how much.
TEST(Vensterkeuring, VensterOnderHetSchermWordtGemeld) {
    QWidget w;
    w.setObjectName("proef");
    w.resize(400, 300);
    w.show();
    QApplication::processEvents();
    const QRect ruimte = w.screen()->availableGeometry();
    const QSize kader = w.frameGeometry().size();
    w.move(100, ruimte.bottom() + 1 - kader.height() + 15);
    const QStringList f = KeurVenster(&w);
    ASSERT_EQ(1, f.size()) << f.join(u'\n').toStdString();
    EXPECT_TRUE(f[0].startsWith(QStringLiteral("proef: staat op 100,"))) << f[0].toStdString();
    EXPECT_TRUE(f[0].endsWith(QStringLiteral("links 0, boven 0, rechts 0, onder 15 px"))) << f[0].toStdString();
    // moved back inside, nothing to say
    w.move(100, ruimte.bottom() + 1 - kader.height());
    EXPECT_EQ(KeurVenster(&w), QStringList());
    w.hide();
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

// A window about to be shown for the first time has no frame yet: the rules reckon with the
// frame the window manager gives the program's windows on the screen, so that the window
// fits with its frame from its first show on (and is not fitted only after it appeared).
TEST(Vensterregels, EenNieuwVensterTeltHetKaderAlVoorHetEersteTonen) {
    const QRect ruimte = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget hoofd;
    hoofd.resize(400, 300);
    hoofd.show();
    tlm::toets::WachtOpVensterbeheer();
    const QMargins kader = tlm::VerwachtKader(&hoofd);
    ASSERT_FALSE(kader.isNull());
    QWidget nieuw;
    auto* lay = new QVBoxLayout(&nieuw);
    lay->addWidget(new QLabel("Paren samenstellen"));
    nieuw.resize(ruimte.size());
    EXPECT_EQ(tlm::VerwachtKader(&nieuw), kader);
    tlm::PasInScherm(&nieuw, false);  // as the rules do when it is shown
    EXPECT_EQ(nieuw.size(), ruimte.size().shrunkBy(kader));
    nieuw.show();
    tlm::toets::WachtOpVensterbeheer();
    EXPECT_EQ(tlm::toets::PastOpHetScherm(&nieuw), QString());
}

// Lets the window system and the dialog's background reading do their work for a while,
// until `klaar` holds.
bool WachtTot(const std::function<bool()>& klaar, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!klaar() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return klaar();
}

// The file dialog gets room for its columns (within the screen), and speaks Dutch. Its
// detail columns are as wide as the texts it shows in them, a long type text too ("Afmeldlijst
// OPHALEN" shows lists beside plain-text documents and office files), and the name keeps
// room.
TEST(Vensterregels, BestandskeuzeKrijgtRuimteVoorZijnKolommen) {
    QTemporaryDir map;
    for (const char* naam : {"Afmeldlijst dinsdag.TLMafm", "notities.txt", "Presentatie voor de leden.potx", "uitslagen.zip"}) {
        QFile f(map.filePath(QString::fromLatin1(naam)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1234, 'x'));
    }
    QFileDialog d(nullptr, QStringLiteral("Kies het spellenbestand"), map.path());
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setViewMode(QFileDialog::Detail);
    d.show();
    EXPECT_GE(d.width(), 860);
    EXPECT_GE(d.height(), 520);
    const auto knoppen = d.findChildren<QPushButton*>();
    QStringList teksten;
    for (const QPushButton* k : knoppen) teksten << k->text().remove(u'&');
    EXPECT_TRUE(teksten.contains("Annuleren")) << teksten.join(u'|').toStdString();

    auto* lijst = d.findChild<QTreeView*>("treeView");
    ASSERT_NE(lijst, nullptr);
    QAbstractItemModel* model = lijst->model();
    // The entries and their types come in from the background reading.
    const auto typeVan = [&](int r) { return model->index(r, 2, lijst->rootIndex()).data().toString(); };
    ASSERT_TRUE(WachtTot([&] {
        if (model->rowCount(lijst->rootIndex()) != 4) return false;
        for (int r = 0; r < 4; ++r)
            if (typeVan(r).isEmpty()) return false;
        return true;
    }));
    WachtTot([] { return false; }, 300);  // the columns follow the last texts
    const QFontMetrics fm = lijst->fontMetrics();
    int langsteType = 0;
    for (int r = 0; r < 4; ++r) {
        langsteType = std::max(langsteType, fm.horizontalAdvance(typeVan(r)));
        for (int k = 1; k <= 3; ++k) {
            const QString tekst = model->index(r, k, lijst->rootIndex()).data().toString();
            const int ruimte = lijst->header()->sectionSize(k) - 6;  // the cell's own margins
            EXPECT_EQ(fm.elidedText(tekst, Qt::ElideRight, ruimte), tekst)
                << "kolom " << k << ": \"" << tekst.toStdString() << "\" in " << lijst->header()->sectionSize(k) << " px";
        }
    }
    // A type text longer than the width the column had before ("PowerPoint 2007 presentation ...").
    EXPECT_GT(langsteType, 16 * fm.horizontalAdvance(u'0'));
    EXPECT_GE(lijst->header()->sectionSize(0), 20 * fm.horizontalAdvance(u'0'));  // the names keep room
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(d.frameGeometry()));
    d.hide();
}

TEST(Vensterregels, QtsKnoppenSprekenNederlands) {
    QDialogButtonBox b(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ("Annuleren", b.button(QDialogButtonBox::Cancel)->text().remove(u'&'));
}

// Shows a message and gives the object name of the window the box stood over.
QString OuderVanDeBox(tlm::SchermMeldingen& m, const QString& tekst) {
    QString ouder;
    QTimer::singleShot(0, [&ouder] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        ouder = box->parentWidget() ? box->parentWidget()->objectName() : QStringLiteral("geen");
        box->close();
    });
    m.informatie(tekst);
    return ouder;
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
    QApplication::setActiveWindow(&kind);
    EXPECT_EQ("kind", OuderVanDeBox(m, "Proef"));
    QApplication::setActiveWindow(&hoofd);
    EXPECT_EQ("hoofd", OuderVanDeBox(m, "Proef"));
    // no window active: the main window
    kind.hide();
    hoofd.hide();
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(&hoofd, m.ouder());
}

// The box shown right after a modal dialog closed, before the window system activated the
// window below it again, stands over the window that opened the dialog ("Opslaan
// Rankingpunten" in "Ranking Competities"), not over the main window: that window stays on top.
TEST(Meldingen, NaEenModaleDialoogBovenHetVensterDatHemOpende) {
    QWidget hoofd;
    hoofd.setObjectName("hoofd");
    hoofd.resize(400, 300);
    hoofd.show();
    tlm::toets::WachtOpVensterbeheer();
    QWidget venster;
    venster.setObjectName("competities");
    venster.resize(300, 200);
    venster.show();
    venster.activateWindow();
    QApplication::setActiveWindow(&venster);
    tlm::toets::WachtOpVensterbeheer();
    tlm::SchermMeldingen m(&hoofd);
    QDialog dialoog(&venster);
    dialoog.setObjectName("opslaan");
    QTimer::singleShot(0, &dialoog, [&dialoog] { dialoog.accept(); });
    dialoog.exec();
    QApplication::setActiveWindow(nullptr);  // no window active yet
    EXPECT_EQ(m.ouder(), &venster);
    EXPECT_EQ("competities", OuderVanDeBox(m, "16 rankings verwerkt."));
    // The window closed as well: then the main window.
    venster.hide();
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(m.ouder(), &hoofd);
}

// A question whose "Ja" loses data answers "Nee" to Enter, to Escape and to closing the box;
// only a click on "Ja" says yes. An ordinary question keeps "Ja" as its default.
TEST(Meldingen, EnterBijEenVerliesvraagIsNee) {
    QWidget hoofd;
    hoofd.resize(400, 300);
    hoofd.show();
    tlm::SchermMeldingen m(&hoofd);
    const auto antwoord = [&m](tlm::Knoppen knoppen, const std::function<void(QMessageBox&)>& doe) {
        QTimer::singleShot(0, [doe] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) doe(*box);
        });
        return m.toon(tlm::MeldingSoort::Waarschuwing, "De zitting 'Demo dinsdag' met 312 contracten wordt verwijderd.",
                      QString(), knoppen);
    };
    const auto toets = [](int toetsCode) {
        return [toetsCode](QMessageBox& box) {
            QWidget* focus = box.focusWidget() ? box.focusWidget() : &box;
            QTest::keyClick(focus, static_cast<Qt::Key>(toetsCode));
        };
    };
    const auto knop = [](const char* tekst) {
        return [tekst](QMessageBox& box) {
            for (QAbstractButton* k : box.buttons())
                if (k->text() == QLatin1String(tekst)) k->click();
        };
    };
    using tlm::Antwoord;
    using tlm::Knoppen;
    EXPECT_EQ(antwoord(Knoppen::JaNeeStandaardNee, toets(Qt::Key_Return)), Antwoord::Nee);
    EXPECT_EQ(antwoord(Knoppen::JaNeeStandaardNee, toets(Qt::Key_Enter)), Antwoord::Nee);
    EXPECT_EQ(antwoord(Knoppen::JaNeeStandaardNee, toets(Qt::Key_Escape)), Antwoord::Nee);
    EXPECT_EQ(antwoord(Knoppen::JaNeeStandaardNee, [](QMessageBox& box) { box.close(); }), Antwoord::Nee);
    EXPECT_EQ(antwoord(Knoppen::JaNeeStandaardNee, [](QMessageBox& box) {
                  EXPECT_EQ(box.defaultButton() ? box.defaultButton()->text() : QString(), "Nee");
                  QPushButton* ja = nullptr;
                  for (QAbstractButton* k : box.buttons())
                      if (k->text() == u"Ja") ja = static_cast<QPushButton*>(k);
                  ASSERT_TRUE(ja && ja->isVisible());
                  QTest::mouseClick(ja, Qt::LeftButton);
              }),
              Antwoord::Ja);
    EXPECT_EQ(antwoord(Knoppen::JaNeeStandaardNee, knop("Nee")), Antwoord::Nee);
    EXPECT_EQ(antwoord(Knoppen::JaNee, toets(Qt::Key_Return)), Antwoord::Ja);
    // The routine of the message layer asks in that form.
    tlm::TestMeldingen t;
    t.alsEnter = true;
    EXPECT_FALSE(t.vraagVerwijderen("weg?"));
    ASSERT_EQ(t.getoond.size(), 1u);
    EXPECT_EQ(t.getoond[0].knoppen, Knoppen::JaNeeStandaardNee);
}

// A message taller than the screen (the console output of a failed optimiser run) keeps its
// first paragraphs in the box and puts the rest in the box's detail area: the box, its OK
// button and the opened details stay on the screen.
TEST(Meldingen, EenLangeMeldingPastOpHetScherm) {
    QString tekst = QStringLiteral(
        "Het indelen met Plinto is niet voor alle lijnen gelukt.\r\n\r\nLijn A: plintoconsole stopte met een fout "
        "(status 1).\r\n\r\nDe andere lijnen zijn wel ingedeeld; deze lijnen staan nog zoals ze stonden.\r\n\r\n"
        "Meldingen van plintoconsole:\r\n--- lijn A ---");
    for (int i = 1; i <= 300; ++i) tekst += QStringLiteral("\r\n###Message: Plinto regel %1 van de uitvoer").arg(i);
    const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
    tlm::SchermMeldingen m;
    QString zichtbaar, details;
    QRect kader, kaderOpen, ok;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        zichtbaar = box->text();
        details = box->detailedText();
        kader = box->frameGeometry();
        for (QAbstractButton* k : box->buttons())
            if (k->text() == u"OK" && k->isVisible()) ok = QRect(k->mapToGlobal(QPoint(0, 0)), k->size());
        // Opened, the details fit too.
        for (QPushButton* k : box->findChildren<QPushButton*>())
            if (k->text() != u"OK") k->click();
        QApplication::processEvents();
        kaderOpen = box->frameGeometry();
        box->close();
    });
    m.waarschuwing(tekst);
    EXPECT_TRUE(scherm.contains(kader)) << kader.height();
    EXPECT_TRUE(scherm.contains(kaderOpen)) << kaderOpen.height();
    EXPECT_TRUE(!ok.isEmpty() && scherm.contains(ok));
    EXPECT_TRUE(zichtbaar.startsWith("Het indelen met Plinto is niet voor alle lijnen gelukt.")) << zichtbaar.toStdString();
    EXPECT_TRUE(zichtbaar.contains("De andere lijnen zijn wel ingedeeld"));
    EXPECT_FALSE(zichtbaar.contains("###Message"));
    EXPECT_TRUE(details.startsWith("Meldingen van plintoconsole:\n--- lijn A ---\n###Message: Plinto regel 1 "));
    EXPECT_TRUE(details.endsWith("###Message: Plinto regel 300 van de uitvoer"));
}

// How a long message is divided: what fits stays, up to the last paragraph end; a single
// line taller than the room is cut, the whole text in the details.
TEST(Meldingen, VerdelingVanEenLangeMelding) {
    const auto tienPerRegel = [](const QString& t) { return 10 * static_cast<int>((t.size() + 19) / 20); };
    struct Geval {
        QString tekst;
        int ruimte;
        QString zichtbaar, details;
    } gevallen[] = {
        {"kort\r\ntekst", 100, "kort\r\ntekst", ""},
        {"een\n\ntwee\ndrie\nvier\nvijf", 40, "een", "twee\ndrie\nvier\nvijf"},
        {"een\ntwee\ndrie\nvier\nvijf", 30, "een\ntwee\ndrie", "vier\nvijf"},
        {QString(100, u'x'), 30, QString(59, u'x') + QChar(0x2026), QString(100, u'x')},
    };
    for (const Geval& g : gevallen) {
        const tlm::MeldingDelen d = tlm::VerdeelMelding(g.tekst, g.ruimte, tienPerRegel);
        EXPECT_EQ(d.zichtbaar, g.zichtbaar) << g.tekst.toStdString();
        EXPECT_EQ(d.details, g.details) << g.tekst.toStdString();
    }
}


// A file name longer than a line of the box (the system refuses it: "de naam is te lang")
// wraps inside the box: nothing of the message runs past the box's right edge, on the screen.
TEST(Meldingen, EenLangeNaamBreektAfInHetVak) {
    const QString pad = QStringLiteral("/home/club/Documenten/TLM/Zittingen/") + QString(240, u'x') + QStringLiteral("/Spelers.txt");
    const QString tekst = QStringLiteral("Het bestand ") + pad + QStringLiteral(" kan niet worden geschreven: de naam is te lang.");
    tlm::SchermMeldingen m;
    QStringList fouten;
    QString getoond;
    QRect kader, label;
    int nodig = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        fouten = KeurVenster(box);
        getoond = box->text();
        kader = box->frameGeometry();
        if (auto* l = box->findChild<QLabel*>("qt_msgbox_label")) {
            label = l->geometry();
            nodig = l->minimumSizeHint().width();
        }
        box->close();
    });
    m.waarschuwing(tekst);
    EXPECT_TRUE(fouten.isEmpty()) << fouten.join(u'\n').toStdString();
    ASSERT_FALSE(label.isEmpty());
    EXPECT_LE(nodig, label.width());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(kader));
    // what the box says is the message, with break opportunities only
    EXPECT_EQ(QString(getoond).remove(QChar(0x200B)), tekst);
    EXPECT_GT(getoond.count(QChar(0x200B)), 0);
}

// A word the box can hold on one line of its widest (a registry line the user copies into a
// file) keeps its characters: no break opportunity goes into it, and it stands whole in the box.
TEST(Meldingen, EenRegisterregelBlijftHeel) {
    const QString regel = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell");
    const QString tekst = QStringLiteral("Geef de map op met de regel:\n") + regel + QStringLiteral(" Folders\\Personal=<de map>");
    tlm::SchermMeldingen m;
    QStringList fouten;
    QString getoond;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        fouten = KeurVenster(box);
        getoond = box->text();
        box->close();
    });
    m.waarschuwing(tekst);
    EXPECT_TRUE(fouten.isEmpty()) << fouten.join(u'\n').toStdString();
    EXPECT_EQ(getoond, tekst);
}

// Where a run without a space gets its break opportunities: at the width given, counted anew
// after a space, a "/" or a "-", or at the last "\\" (characters 10 px wide, 50 px a line).
TEST(Meldingen, AfbreekpuntenInEenLangeNaam) {
    const QChar z(0x200B);
    const struct {
        QString in, uit;
    } gevallen[] = {
        {"abc def", "abc def"},
        {"abcde", "abcde"},
        {"abcdefghijkl", QStringLiteral("abcde") + z + "fghij" + z + "kl"},
        {"abcdef ghijk", QStringLiteral("abcde") + z + "f ghijk"},
        {"a/bcdefgh", QStringLiteral("a/bcdef") + z + "gh"},
        {"ab-cdefg", QStringLiteral("ab-cdefg")},
        // a Windows path breaks after its last "\\" within the line
        {"ab\\cdefgh", QStringLiteral("ab\\") + z + "cdefg" + z + "h"},
        {QStringLiteral("abc") + z + "defgh", QStringLiteral("abc") + z + "defgh"},
        {"", ""},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(tlm::MetAfbreekpunten(g.in, 50, [](QChar) { return 10; }), g.uit) << g.in.toStdString();
}

// The deal-file dialog of the suite names the kinds of its files in Dutch: a PBN file that
// starts with "%" (which the system's file types call a "MATLAB file"), the other deal files,
// a folder, a text file, a file without extension; a chosen file is given back, a cancelled
// dialog gives nothing.
TEST(Meldingen, DeBestandskeuzeNoemtDeSoortenInHetNederlands) {
    QTemporaryDir map;
    const QStringList namen = {"serie.pbn", "serie.dlm", "SERIE.DUP", "lees mij.txt", "zonderextensie", "iets.xyz"};
    for (const QString& naam : namen) {
        QFile f(map.filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("% PBN 1.0\r\n[Board \"1\"]\r\n");
    }
    ASSERT_TRUE(QDir(map.path()).mkdir("Oud"));
    tlm::SchermMeldingen m;
    for (const bool kiezen : {false, true}) {
        QMap<QString, QString> soorten;
        // the dialog is looked for until it stands open (its folder read in the background)
        QTimer zoek;
        zoek.setInterval(20);
        QObject::connect(&zoek, &QTimer::timeout, [&] {
            auto* d = QApplication::activeModalWidget() ? qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) : nullptr;
            if (!d || !d->isVisible()) return;
            zoek.stop();
            auto* lijst = d->findChild<QTreeView*>("treeView");
            if (!lijst) {
                d->reject();
                return;
            }
            QAbstractItemModel* model = lijst->model();
            WachtTot([&] {
                if (model->rowCount(lijst->rootIndex()) < namen.size() + 1) return false;
                for (int r = 0; r < model->rowCount(lijst->rootIndex()); ++r)
                    if (model->index(r, 2, lijst->rootIndex()).data().toString().isEmpty()) return false;
                return true;
            });
            for (int r = 0; r < model->rowCount(lijst->rootIndex()); ++r)
                soorten[model->index(r, 0, lijst->rootIndex()).data().toString()] = model->index(r, 2, lijst->rootIndex()).data().toString();
            if (!kiezen) {
                d->reject();
                return;
            }
            // the name typed, then "Openen"
            auto* naam = d->findChild<QLineEdit*>("fileNameEdit");
            if (naam) naam->setText(QStringLiteral("serie.pbn"));
            QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
            QTimer::singleShot(2000, d, [d] { d->reject(); });  // no file taken: the test goes on
        });
        zoek.start();
        const QString gekozen = m.kiesBestandMetFilter("Kies het spellenbestand", map.path(), "Alle bestanden (*)");
        EXPECT_EQ(gekozen, kiezen ? map.filePath("serie.pbn") : QString());
        const QMap<QString, QString> verwacht = {{"serie.pbn", "PBN-spelverdeling"}, {"serie.dlm", "DLM-spelverdeling"},
                                                 {"SERIE.DUP", "DUP-spelverdeling"}, {"lees mij.txt", "Tekstbestand"},
                                                 {"zonderextensie", "Bestand"},      {"iets.xyz", "XYZ-bestand"},
                                                 {"Oud", "Map"}};
        EXPECT_EQ(soorten, verwacht);
    }
}

}  // namespace vensterkeuring_test

