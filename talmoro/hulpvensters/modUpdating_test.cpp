/*
 * Pins the layout of the built-in version history, read as plain text. The first test fixes the
 * current code, the first six and last two lines and the line breaks; the second walks once
 * through all lines and compares the headings, in order, with a written-out list. A new version in
 * the history therefore needs new expected values here too: the code, the top lines, the list with
 * its size, and the item count.
 */
#include "modUpdating.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace modupdating_test {

using namespace talmoro;

QStringList Regels() { return modUpdating::UpdateHistorie().split(QStringLiteral("\r\n")); }

TEST(modUpdating, BeginEnEindZoalsVastgelegd) {
    EXPECT_EQ("205L3", modUpdating::VersieCode());
    const QStringList r = Regels();
    ASSERT_GT(r.size(), 6);
    EXPECT_EQ(QStringList({"", "Versie: 205L3",
                           " - Bij het Kaartverdeelprogramma is een nieuwe kaartsoort (NBB-15011) toegevoegd.", "",
                           "Versie: 205L2", "  Kleine wijziging in Zorkan-software."}),
              r.mid(0, 6));
    EXPECT_EQ(QStringList({"Versie: 201a", " - Basisversie"}), r.mid(r.size() - 2));
    EXPECT_FALSE(modUpdating::UpdateHistorie().endsWith('\n'));
    // A bare LF would not split in Regels() and would hide inside a line; this catches one after
    // any character but CR.
    EXPECT_FALSE(modUpdating::UpdateHistorie().contains(QRegularExpression("[^\r]\n")));
}

TEST(modUpdating, VersiesOpVolgordeMetHunRegels) {
    const QStringList verwacht = QStringLiteral(
        "205L3 205L2 205L1 205L 205k9 205k8 205k7 205k6 205k5 205k4 205k3 205k2 205k1 205k 205j3 205j2 205j1 205j "
        "205i3 205i2 205i1 205i 205h2 205h1 205h 205g2 205g1 205g 205f3 205f 205e 205d6 205d4 205d 205c 205b 205a 205 "
        "204i 204h 204g 204f 204e 204d 204c 204b 204a 204 203i 203h 203g 203f 203e 203d 203c 203b 203a 202k 202j 202i "
        "202h 202g 202f. 202e 202d 202c 202b 202a 201d 201c 201b 201a").split(' ');
    ASSERT_EQ(72, verwacht.size());
    const QStringList r = Regels();
    QStringList koppen;
    int items = 0;
    qsizetype langste = 0;
    for (qsizetype i = 0; i < r.size(); ++i) {
        langste = std::max(langste, r[i].size());
        if (r[i].startsWith(QStringLiteral(" - "))) ++items;
        if (!r[i].startsWith(QStringLiteral("Versie: "))) continue;
        // Cuts off the eight characters of "Versie: ", so "Versie: 205L3" gives "205L3".
        koppen << r[i].mid(8);
        // every heading is followed by at least one line of its own
        ASSERT_LT(i + 1, r.size());
        EXPECT_FALSE(r[i + 1].startsWith(QStringLiteral("Versie: "))) << r[i].toStdString();
    }
    EXPECT_EQ(verwacht, koppen);
    EXPECT_EQ(242, items);
    EXPECT_EQ(184, langste);
}

}  // namespace modupdating_test
