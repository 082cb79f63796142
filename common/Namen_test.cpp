#include "Namen.h"

#include <gtest/gtest.h>

namespace namen_test {

using tlm::SplitsPaarNaam;

// Pair names as the lists of clubs and sites hold them, split by hand.
TEST(Namen, PaarNaamGesplitst) {
    const struct {
        const char16_t* naam;
        const char16_t* eerste;
        const char16_t* tweede;
    } gevallen[] = {
        {u"Anneke Brouwer - Renée Dubois", u"Anneke Brouwer", u"Renée Dubois"},
        {u"jan-willem - ElsM", u"jan-willem", u"ElsM"},
        {u"Brouwer-Smit - Bart de Vries", u"Brouwer-Smit", u"Bart de Vries"},
        {u"Maria-José Oosterhout-van Schaijk - J.P. Brink", u"Maria-José Oosterhout-van Schaijk", u"J.P. Brink"},
        {u"Jan van der Berg - Piet 't Hart", u"Jan van der Berg", u"Piet 't Hart"},
        {u"Łukasz Wójcik\u00A0-\u00A0Çelik", u"Łukasz Wójcik", u"Çelik"},   // non-breaking blanks
        {u"CarlaS\t-  ElsM ", u"CarlaS", u"ElsM"},
        {u"  Olga Hendriks -  Mulder", u"Olga Hendriks", u"Mulder"},
        {u"Jan-Willem", u"Jan-Willem", u""},       // one player
        {u"Brouwer -Smit", u"Brouwer -Smit", u""},  // no blank after the hyphen: no split
        {u"A - B - C", u"A", u"B - C"},
        {u"", u"", u""},
    };
    for (const auto& g : gevallen) {
        const QString naam = QString::fromUtf16(g.naam);
        SCOPED_TRACE(naam.toStdString());
        const auto [a, b] = SplitsPaarNaam(naam);
        EXPECT_EQ(a, QString::fromUtf16(g.eerste));
        EXPECT_EQ(b, QString::fromUtf16(g.tweede));
    }
}

TEST(Namen, BlancoVanElkeSoort) {
    for (char16_t c : {u' ', u'\t', u'\u00A0', u'\u202F', u'\u2007', u'\u2009', u'\u3000'})
        EXPECT_TRUE(tlm::IsBlanco(QChar(c))) << int(c);
    for (char16_t c : {u'a', u'-', u'%', u'\u200D'}) EXPECT_FALSE(tlm::IsBlanco(QChar(c))) << int(c);
    EXPECT_EQ(tlm::GewoneBlanco(QString::fromUtf16(u" 61,25\u00A0% \u202F")), "61,25 %");
    EXPECT_EQ(tlm::PaarNaam("Olga Hendriks", ""), "Olga Hendriks");
    EXPECT_EQ(tlm::PaarNaam("A", "B"), "A - B");
}

}  // namespace namen_test
