#include "Contractenbestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const kLeeg1 = R"("1","1","1","1","8","1","1","","","","","","")";
const char* const kLeeg2 = R"("2","1","1","1","8","1","2","","","","","","")";

TEST(Contractenbestand, EenContractMaaktDeZittingGespeeld) {
    const struct Geval {
        const char* naam;
        QString inhoud;
        bool gespeeld;
    } gevallen[] = {
        {"leeg bestand", "", false},
        {"lege regels", "\r\n  \r\n", false},
        {"de lege records van de contractingave", QString(kLeeg1) + "\r\n" + kLeeg2 + "\r\n", false},
        {"een contract", QString(kLeeg1) + "\r\n" + R"("2","1","1","1","8","1","2","W","5","N","","+1","HH")" + "\r\n", true},
        {"alleen een pas", R"("1","1","1","1","8","1","1","","PAS","","","","")", true},
        {"alleen het teken van een contrazit", R"("1","1","1","1","8","1","1","","","","","","","ContraZit")", true},
        {"regeleinden LF", QString(kLeeg1) + "\n" + R"("2","1","1","1","8","1","2","N","3","S","","C","")", true},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(tlm::HeeftContract(g.inhoud), g.gespeeld) << g.naam;
}

TEST(Contractenbestand, BestandOokInAndereLettergrootte) {
    QTemporaryDir map;
    const QString pad = map.filePath("HandCtr.txt");
    EXPECT_FALSE(tlm::ContractenbestandHeeftContract(pad));   // missing
    EXPECT_FALSE(tlm::ContractenbestandHeeftContract(QString()));
    QFile f(map.filePath("handctr.TXT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"("1","1","1","1","8","1","1","N","4","H","","C","")" "\r\n");
    f.close();
    EXPECT_TRUE(tlm::ContractenbestandHeeftContract(pad));
}

}  // namespace
