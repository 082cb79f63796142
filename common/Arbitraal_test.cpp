// The shares of an adjusted score, in every form the suite's files, the terminals and the log
// hold them.

#include "Arbitraal.h"

#include <gtest/gtest.h>

namespace arbitraal_test {

using tlm::ArbitraleScore;
using tlm::ArbitraleVorm;

TEST(ArbitraleScore, ElkeVormGelezen) {
    const struct {
        const char16_t* split;
        std::optional<ArbitraleScore> score;
    } gevallen[] = {
        // The entry dialog's and the terminal import's form.
        {u"40-60", ArbitraleScore{40, 60}},
        {u"60-40", ArbitraleScore{60, 40}},
        {u"100-0", ArbitraleScore{100, 0}},
        {u"0-100", ArbitraleScore{0, 100}},
        {u"50-50", ArbitraleScore{50, 50}},
        {u"60-60", ArbitraleScore{60, 60}},
        {u" 60 - 40 ", ArbitraleScore{60, 40}},
        // The log import's and the recovery's form.
        {u"NZ60OW40", ArbitraleScore{60, 40}},
        {u"NZ40OW60", ArbitraleScore{40, 60}},
        {u"NZ100OW0", ArbitraleScore{100, 0}},
        {u"NZ0OW100", ArbitraleScore{0, 100}},
        {u"NZ50OW50", ArbitraleScore{50, 50}},
        {u"nz60ow40", ArbitraleScore{60, 40}},
        {u"NZ60-OW40", ArbitraleScore{60, 40}},
        // The terminals' remarks.
        {u"60%-40%", ArbitraleScore{60, 40}},
        {u"100%-0%", ArbitraleScore{100, 0}},
        {u"60 % - 40 %", ArbitraleScore{60, 40}},
        // Eight characters by their places.
        {u"xx50-x50", ArbitraleScore{50, 50}},
        // No split.
        {u"", std::nullopt},
        {u"?", std::nullopt},
        {u"60", std::nullopt},
        {u"60%", std::nullopt},
        {u"6040", std::nullopt},
        {u"ab-cd", std::nullopt},
        {u"-40", std::nullopt},
        {u"60-", std::nullopt},
        {u"NZ150OW0", std::nullopt},
        {u"101-0", std::nullopt},
        {u"1000-0", std::nullopt},
        {u"60-40-0", std::nullopt},
        {u"1000-100", std::nullopt},
    };
    for (const auto& g : gevallen) {
        const QString split = QString::fromUtf16(g.split);
        SCOPED_TRACE(split.toStdString());
        const auto score = tlm::LeesArbitraleScore(split);
        ASSERT_EQ(score.has_value(), g.score.has_value());
        if (score) {
            EXPECT_EQ(score->nz, g.score->nz);
            EXPECT_EQ(score->ow, g.score->ow);
        }
    }
}

// Each writer's form of a source, and nothing stored for a source that holds no split.
TEST(ArbitraleScore, SchrijversSchrijvenWatTerugLeest) {
    const struct {
        const char16_t* bron;
        const char* kort;
        const char* lang;
        const char* opmerking;
    } gevallen[] = {
        {u"60%-40%", "60-40", "NZ60OW40", "60%-40%"},
        {u"100%-0%", "100-0", "NZ100OW0", "100%-0%"},
        {u"0%-100%", "0-100", "NZ0OW100", "0%-100%"},
        {u"50 % - 50 %", "50-50", "NZ50OW50", "50%-50%"},
        {u"NZ100OW0", "100-0", "NZ100OW0", "100%-0%"},
        {u"40-60", "40-60", "NZ40OW60", "40%-60%"},
    };
    for (const auto& g : gevallen) {
        const QString bron = QString::fromUtf16(g.bron);
        SCOPED_TRACE(bron.toStdString());
        EXPECT_EQ(tlm::ArbitraleSplits(bron, ArbitraleVorm::Kort), QString(g.kort));
        EXPECT_EQ(tlm::ArbitraleSplits(bron, ArbitraleVorm::Lang), QString(g.lang));
        EXPECT_EQ(tlm::ArbitraleSplits(bron, ArbitraleVorm::Opmerking), QString(g.opmerking));
        // What is written reads back as the shares of the source.
        for (auto vorm : {ArbitraleVorm::Kort, ArbitraleVorm::Lang, ArbitraleVorm::Opmerking})
            EXPECT_EQ(tlm::LeesArbitraleScore(*tlm::ArbitraleSplits(bron, vorm)), tlm::LeesArbitraleScore(bron));
    }
    for (const char16_t* geen : {u"?", u"60%", u"ab%-cd%", u""})
        EXPECT_FALSE(tlm::ArbitraleSplits(QString::fromUtf16(geen), ArbitraleVorm::Kort).has_value());
}

}  // namespace arbitraal_test
