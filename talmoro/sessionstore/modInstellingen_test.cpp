#include "modInstellingen.h"

#include "TestOmgeving.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modinstellingen_test {

using namespace talmoro;

TEST(Onderdrukken, AantalEnTekst) {
    EXPECT_EQ(0, modInstellingen::AantalOnderdrukt(""));
    EXPECT_EQ(1, modInstellingen::AantalOnderdrukt("#ODPDF"));
    EXPECT_EQ(2, modInstellingen::AantalOnderdrukt("#ODBUTLER#ODFREQ"));
    EXPECT_EQ(QString(), modInstellingen::AantalOnderdruktTekst(0));
    EXPECT_EQ(QStringLiteral("Er is 1 functie onderdrukt."), modInstellingen::AantalOnderdruktTekst(1));
    EXPECT_EQ(QStringLiteral("Er zijn 3 functies onderdrukt."), modInstellingen::AantalOnderdruktTekst(3));
}

TEST(Onderdrukken, CodesZettenDeInstellingen) {
    struct {
        const char* codes;
        int rank, pdf, knopRT, uss, bws, zod28;
    } gevallen[] = {
        {"", 1, 1, 1, 1, 1, 0},
        {"#ODPDF", 1, 0, 1, 1, 1, 0},
        {"#ODRANK#ODMEDIA", 0, 1, 0, 1, 1, 0},
        {"#ODUSS#ODNBB4ZD#ODNBB28", 1, 1, 1, 0, 0, 1},
    };
    for (const auto& g : gevallen) {
        TestStaat s;
        s.st.Win2PDFAanwezig = 1;
        s.st.Win2PDFaan = 1;
        s.st.OnderdrukCodes = QString::fromLatin1(g.codes);
        const auto z = modInstellingen::PasOnderdrukkingToe(s.st);
        EXPECT_EQ(g.rank, s.st.RankAan) << g.codes;
        EXPECT_EQ(g.pdf, s.st.MaakPDF) << g.codes;
        EXPECT_EQ(g.pdf, s.st.Win2PDFaan) << g.codes;
        EXPECT_EQ(g.knopRT, s.st.KnopRT) << g.codes;
        EXPECT_EQ(g.uss, s.st.TLMussAan) << g.codes;
        EXPECT_EQ(g.bws, s.st.BWSok1) << g.codes;
        EXPECT_EQ(g.bws, s.st.BWSok2) << g.codes;
        EXPECT_EQ(g.zod28, s.st.ZOD28Uit) << g.codes;
        EXPECT_EQ(1, s.st.MinBWS);
        EXPECT_EQ(g.pdf == 1, z.pdf);
    }
}

}  // namespace modinstellingen_test
