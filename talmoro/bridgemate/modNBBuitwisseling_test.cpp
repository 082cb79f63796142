#include "modNBBuitwisseling.h"

#include "Melding.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace modnbbuitwisseling_test {

using namespace modNBBuitwisseling;

struct Documenten {
    talmoro::TestStaat t;
    QString docs;
    explicit Documenten(bool alle = true) {
        docs = t.pad("Documenten");
        t.st.DocumentenMap = docs;
        for (const QString& n : ImpExpMappen())
            if (alle || n != "NBB4-Leden") QDir().mkpath(docs + '/' + n);
        QFile f(docs + "/NBB4-Diversen/bestand.csv");
        f.open(QIODevice::WriteOnly);
    }
    QStringList teksten() const {
        QStringList r;
        for (const auto& g : t.env.meldingen.getoond) r << g.tekst;
        return r;
    }
};

TEST(NBBuitwisseling, Overzicht) {
    const QString t = OverzichtTekst();
    EXPECT_TRUE(t.startsWith("\t\t\tOverzicht van mogelijke acties tussen NBB4 en Talmoro (TLM)\r\n"));
    for (const char* kop : {"\r\n Van NBB4 naar Talmoro", "\tNBB4 (Leden):\r\n\t\t", "\tTLM (Zittingindeling):", "  >>  ",
                            "\tMap B: ---\\Documents\\NBB4-zittingindelingen. (automatisch)\r\n"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(kop))) << kop;
    EXPECT_EQ(6, ImpExpMappen().size());
}

TEST(NBBuitwisseling, VerzamelenEenKeer) {
    Documenten d;
    EXPECT_EQ(6, VerplaatsMappen(d.t.st));
    EXPECT_EQ(d.docs + "/TLM-ImportExport", d.t.st.DocumentenMap);
    EXPECT_TRUE(QFile::exists(d.docs + "/TLM-ImportExport/NBB4-Diversen/bestand.csv"));
    EXPECT_FALSE(QDir(d.docs + "/NBB4-Diversen").exists());
    EXPECT_EQ(1, d.t.st.TLMimexAan);
    // The second time, also in a later run that starts from the Documents folder again.
    d.t.st.DocumentenMap = d.docs;
    d.t.env.meldingen.getoond.clear();
    EXPECT_EQ(-1, VerplaatsMappen(d.t.st));
    EXPECT_EQ(QStringList{"Dit hoeft niet meer, het is al eerder gebeurd!"}, d.teksten());
}

TEST(NBBuitwisseling, EenMapOntbreekt) {
    Documenten d(false);
    EXPECT_EQ(5, VerplaatsMappen(d.t.st));
    EXPECT_EQ(d.docs, d.t.st.DocumentenMap);
    EXPECT_EQ(1, d.t.st.TLMimexAan);
    EXPECT_TRUE(d.teksten().contains("Er zijn slechts 5 mappen verplaatst, doe de overige handmatig"));
}

// A folder that cannot be moved is named with the reason; the others are moved.
TEST(NBBuitwisseling, MapDieNietKanWordenVerplaatstWordtGenoemd) {
    Documenten d;
    tlm::toets::Onveranderbaar vast(d.docs + "/NBB4-Diversen");
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is hier niet mogelijk";
    EXPECT_EQ(5, VerplaatsMappen(d.t.st));
    EXPECT_EQ(d.docs, d.t.st.DocumentenMap);
    const QString m = d.teksten().back();
    EXPECT_TRUE(m.startsWith("Er zijn slechts 5 mappen verplaatst, doe de overige handmatig:\r\n\r\n")) << m.toStdString();
    EXPECT_TRUE(m.contains("NBB4-Diversen")) << m.toStdString();
    EXPECT_TRUE(QDir(d.docs + "/NBB4-Diversen").exists());
}

TEST(NBBuitwisseling, AnnulerenVerandertNiets) {
    Documenten d;
    d.t.env.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    EXPECT_EQ(-1, VerplaatsMappen(d.t.st));
    EXPECT_FALSE(QDir(d.docs + "/TLM-ImportExport").exists());
    EXPECT_TRUE(QDir(d.docs + "/NBB4-Diversen").exists());
    EXPECT_EQ(0, d.t.st.TLMimexAan);
}

}  // namespace modnbbuitwisseling_test
