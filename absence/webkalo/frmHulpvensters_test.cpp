/*
 * Builds three help windows through their Maak functions and checks the titles, texts, pictures
 * and buttons a user meets in them. The windows that receive `venster` are held by a unique_ptr
 * declared after it, so they are deleted before it and only once, even when it is their Qt parent.
 * With TLM_SCHERMAFDRUK set, the site window is also saved as a picture.
 */
#include "frmHulpvensters.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace frmHulpvensters_test {

using namespace webkalo;

// Labels without text, such as those that show a pixmap, are skipped, so counts and positions in
// the list concern readable texts alone.
QStringList Teksten(const QWidget& w) {
    QStringList t;
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (!l->text().isEmpty()) t << l->text();
    return t;
}

TEST(frmHulpvensters, DrieVensters) {
    QWidget venster;
    venster.setGeometry(100, 100, 800, 600);
    std::unique_ptr<QDialog> help(MaakHelp2(&venster));
    EXPECT_EQ(help->windowTitle(), "Toelichting voor dit scherm");
    const QStringList t = Teksten(*help);
    // ASSERT ends the test on a wrong count, because first() and last() need a list that is not
    // empty.
    ASSERT_EQ(t.size(), 8);
    EXPECT_EQ(t.first(), "Dit zijn de handelingen voor dit scherm:");
    EXPECT_TRUE(help->findChildren<QLabel*>().first()->font().bold());
    EXPECT_EQ(t.last(), "Al deze ingaven worden PER SPEELMOMENT bewaard.");
    EXPECT_TRUE(help->findChildren<QPushButton*>().isEmpty());  // closed with its close box

    std::unique_ptr<QDialog> partner(MaakHelpPartner(&venster));
    EXPECT_EQ(partner->windowTitle(), "Partnerbestand");
    const QString p = partner->findChild<QPlainTextEdit*>("txtPartner")->toPlainText();
    EXPECT_TRUE(p.startsWith("\t\tGebruik 'Toon Partner'\n\nWanneer u hiervoor kiest"));
    EXPECT_TRUE(p.contains("'PartnerX'.\n(voor 'X' kiest u een logisch volgnummer, bv '0' t/m '9') \n"));

    std::unique_ptr<QDialog> site(MaakSitestructuur(nullptr));
    EXPECT_EQ(site->windowTitle(), "Voorbeeld Sitestructuur");
    const QStringList s = Teksten(*site);
    // value() gives an empty string past the end of the list, so a missing text fails the check
    // and does not crash the test.
    EXPECT_EQ(s.value(0), "Gedeeltelijke site-structuur");
    // Write access for the web server's user, not for everybody.
    const QString rechten = s.filter("/donderdag").value(0);
    EXPECT_TRUE(rechten.contains("schrijfrecht aan de gebruiker van de webserver")) << rechten.toStdString();
    EXPECT_TRUE(rechten.contains(QStringLiteral("niet aan iedereen (dus niet \u20180777\u2019)"))) << rechten.toStdString();
    EXPECT_FALSE(rechten.contains(QStringLiteral("instellen op \u20180777\u2019")));
    EXPECT_FALSE(site->findChild<QLabel*>("Image1")->pixmap().isNull());
    EXPECT_FALSE(site->findChild<QLabel*>("Image2")->pixmap().isNull());
    site->show();
    site->findChild<QPushButton*>("cmdTerug")->click();
    EXPECT_FALSE(site->isVisible());
    if (qEnvironmentVariableIsSet("TLM_SCHERMAFDRUK")) {
        site->show();
        site->grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK"));
    }
}

}  // namespace frmHulpvensters_test
