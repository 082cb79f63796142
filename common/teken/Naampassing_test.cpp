#include "Document.h"
#include "Lettertypen.h"
#include "Naampassing.h"
#include "Opnamevlak.h"
#include "Schildervlak.h"
#include "Opmaakkeuring.h"
#include "ToetsInkorten.h"
#include "ToetsPaarnamen.h"

#include <QImage>

#include <algorithm>

#include <gtest/gtest.h>

namespace naampassing_test {

namespace {

using tlm::Lettertype;
using tlm::Opnamevlak;
using tlm::Passing;
using tlm::Uitlijning;

// Both players of a pair show in what was drawn: on one line each side of its " - ", or the
// first on the first line (ending in " -") and the second on the next.
bool BeideSpelers(const QStringList& regels) {
    if (regels.size() == 2) return regels[0].endsWith(QStringLiteral(" -")) && !regels[1].isEmpty();
    const auto [a, b] = tlm::SplitsPaarNaam(regels.value(0));
    return !a.isEmpty() && !b.isEmpty();
}

}  // namespace

// Every pair name of the table in columns of the widths the drawings use, in their fonts, on
// one line and on two: each text drawn starts and ends inside its column, in no font
// smaller than the floor, and both players show.
TEST(Naampassing, ElkeNaamBinnenZijnKolom) {
    const Lettertype letters[] = {{"Arial", 8}, {"Arial", 10, true}, {"Times New Roman", 8}, {"Arial", 12}};
    const double breedtes[] = {20.0, 27.0, 47.5, 70.0};
    for (const auto& paar : tlm::toets::ToetsPaarnamen()) {
        const QString naam = paar.naam();
        for (const Lettertype& l : letters)
            for (double breedte : breedtes)
                for (int regels : {1, 2}) {
                    SCOPED_TRACE(QStringLiteral("%1 | %2 %3 | %4 | %5")
                                     .arg(naam, l.naam)
                                     .arg(l.punten)
                                     .arg(breedte)
                                     .arg(regels)
                                     .toStdString());
                    Opnamevlak v;
                    v.zetLettertype(l);
                    Passing p;
                    p.regels = regels;
                    p.hoogte = regels == 2 ? 8.0 : 0.0;
                    const double links = 35.0;
                    const auto plan = tlm::TekenPassend(v, links, breedte, 50.0, naam, p);
                    // The next column's text, as a sheet has it.
                    v.tekst(links + breedte, 50.0, QStringLiteral("52,94%"));
                    EXPECT_EQ(v.lettertype(), l);   // the font as it was
                    const auto teksten = v.tekstenOpPagina(1);
                    ASSERT_EQ(teksten.size(), static_cast<size_t>(plan.regels.size()) + 1);
                    QStringList getekend;
                    for (size_t i = 0; i + 1 < teksten.size(); ++i) {
                        const auto& t = teksten[i];
                        getekend << t.tekst;
                        EXPECT_GE(t.links, links - 1e-9);
                        EXPECT_LE(t.rechts(), links + breedte + 1e-9);
                        EXPECT_GE(t.lettertype.punten, std::min(l.punten, p.minPunten) - 1e-9);
                        // A smaller face is centred on the line (a narrow face may be a hair taller).
                        EXPECT_GE(t.y, 50.0 - 0.05);
                        EXPECT_LE(t.y + t.hoogte, 50.0 + std::max(v.tekstHoogte(), p.hoogte) + 0.05);
                    }
                    EXPECT_TRUE(BeideSpelers(getekend)) << getekend.join(u'|').toStdString();
                    // Not shortened: as it was given; shortened: one of its forms in the order of names.
                    if (!plan.verkort) EXPECT_EQ(getekend.join(u' ').remove(u' '), QString(naam).remove(u' '));
                    else if (!plan.ingekort)
                        EXPECT_TRUE(tlm::PaarNaamVormen(paar.eerste, paar.tweede)
                                        .join(u'|').remove(u' ').split(u'|')
                                        .contains(getekend.join(u' ').remove(u' ')))
                            << getekend.join(u'|').toStdString();
                }
    }
}

// A short name is drawn as it is, in the font it was given.
TEST(Naampassing, KorteNaamOngewijzigd) {
    Opnamevlak v;
    v.zetLettertype({"Arial", 10, true});
    tlm::TekenPassend(v, 35.0, 70.0, 40.0, QStringLiteral("Jan Smit - Els Bos"));
    const auto* t = v.zoekTekst(QStringLiteral("Jan Smit - Els Bos"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->lettertype, (Lettertype{"Arial", 10, true}));
    EXPECT_DOUBLE_EQ(t->links, 35.0);
    EXPECT_DOUBLE_EQ(t->y, 40.0);
}

// The steps in their order: the narrow face at the same size, then a smaller size, then the
// cut with the mark at the floor. The widths come from the font files' own measure.
TEST(Naampassing, SmalDanKleinerDanIngekort) {
    const QString naam = QStringLiteral("Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk");
    const double gewoon = tlm::TekstBreedteMm({"Arial", 10}, naam);
    const double smal = tlm::TekstBreedteMm({"Arial Narrow", 10}, naam);
    const double vloer = tlm::TekstBreedteMm({"Arial Narrow", 6}, naam);
    ASSERT_LT(smal, gewoon);

    Opnamevlak v;
    v.zetLettertype({"Arial", 10});
    auto p = tlm::PasTekst(v, naam, (smal + gewoon) / 2.0);
    EXPECT_EQ(p.regels, QStringList{naam});
    EXPECT_EQ(p.lettertype, (Lettertype{"Arial Narrow", 10}));
    EXPECT_TRUE(p.kleiner);
    EXPECT_FALSE(p.ingekort);

    p = tlm::PasTekst(v, naam, (smal + vloer) / 2.0);
    EXPECT_EQ(p.regels, QStringList{naam});
    EXPECT_EQ(p.lettertype.naam, QStringLiteral("Arial Narrow"));
    EXPECT_LT(p.lettertype.punten, 10.0);
    EXPECT_GE(p.lettertype.punten, 6.0);
    EXPECT_FALSE(p.ingekort);

    p = tlm::PasTekst(v, naam, vloer * 0.6);
    EXPECT_EQ(p.lettertype, (Lettertype{"Arial Narrow", 6}));
    ASSERT_EQ(p.regels.size(), 1);
    EXPECT_TRUE(p.ingekort);
    EXPECT_TRUE(p.regels[0].endsWith(QChar(0x2026)));
    EXPECT_TRUE(naam.startsWith(p.regels[0].chopped(1)));
    EXPECT_LE(tlm::TekstBreedteMm(p.lettertype, p.regels[0]), vloer * 0.6 + 1e-9);

    // Times has no narrow face of its own: it becomes smaller in its own face.
    v.zetLettertype({"Times New Roman", 8});
    p = tlm::PasTekst(v, naam, tlm::TekstBreedteMm({"Times New Roman", 8}, naam) - 1.0);
    EXPECT_EQ(p.lettertype.naam, QStringLiteral("Times New Roman"));
    EXPECT_EQ(p.lettertype.punten, 7.5);
}

// A pair that has to be cut is cut per player, so the partner never falls off the end.
TEST(Naampassing, PaarPerSpelerIngekort) {
    Opnamevlak v;
    v.zetLettertype({"Arial", 8});
    const auto p = tlm::PasTekst(v, QStringLiteral("Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk - Jan P. de Brink"),
                                 27.0);
    ASSERT_EQ(p.regels.size(), 1);
    EXPECT_TRUE(p.ingekort);
    const auto [a, b] = tlm::SplitsPaarNaam(p.regels[0]);
    // The first names give way to initials before a surname is cut.
    EXPECT_TRUE(a.startsWith(QStringLiteral("J.W. v Barn"))) << a.toStdString();
    EXPECT_TRUE(b.startsWith(QStringLiteral("J.P. de Brink"))) << b.toStdString();
}

// A date is cut as one text, from its end: it holds no pair of keys.
TEST(Naampassing, DatumIsGeenPaar) {
    Opnamevlak v;
    v.zetLettertype({"Arial", 10});
    const auto p = tlm::PasTekst(v, QStringLiteral("01-12-2026"), 12.0, {.minPunten = 10.0, .smal = false});
    ASSERT_EQ(p.regels.size(), 1);
    EXPECT_TRUE(p.ingekort);
    EXPECT_TRUE(p.regels[0].startsWith(QStringLiteral("01"))) << p.regels[0].toStdString();
    EXPECT_FALSE(p.regels[0].contains(QStringLiteral(" - ")));
}

// With room for two lines a pair goes over at its " - ", in the font it was given.
TEST(Naampassing, TweeRegelsBijHetPaarstreepje) {
    Opnamevlak v;
    v.zetLettertype({"Arial", 8});
    Passing twee;
    twee.regels = 2;
    twee.hoogte = 8.0;
    const QString naam = QString::fromUtf16(u"Anneke Brouwer - Renée Dubois");
    ASSERT_GT(tlm::TekstBreedteMm({"Arial Narrow", 8}, naam), 30.0);
    const auto p = tlm::TekenPassend(v, 10.0, 30.0, 20.0, naam, twee);
    EXPECT_EQ(p.regels, (QStringList{"Anneke Brouwer -", QString::fromUtf16(u"Renée Dubois")}));
    EXPECT_EQ(p.lettertype, (Lettertype{"Arial", 8}));
    const auto teksten = v.tekstenOpPagina(1);
    ASSERT_EQ(teksten.size(), 2u);
    EXPECT_DOUBLE_EQ(teksten[0].y, 20.0);
    EXPECT_DOUBLE_EQ(teksten[1].y, 20.0 + v.tekstHoogte());
    // Without the height for two lines it stays on one.
    twee.hoogte = 4.0;
    EXPECT_EQ(tlm::PasTekst(v, naam, 30.0, twee).regels.size(), 1);
}

// The width of a plan is that of its widest line as the surface drew it, 0 for an empty text:
// on one line, on two, and cut with the mark.
TEST(Naampassing, BreedteIsDeBreedsteGetekendeRegel) {
    Passing twee;
    twee.regels = 2;
    twee.hoogte = 8.0;
    const struct {
        QString naam;
        double breedte;
        Passing passing;
        int regels;
    } gevallen[] = {
        {QStringLiteral("Jan Smit - Els Bos"), 60.0, {}, 1},
        {QString::fromUtf16(u"Anneke Brouwer - Renée Dubois"), 30.0, twee, 2},
        {QStringLiteral("Maria-José Oosterhout-van Schaijk - Carmen de la Fuente"), 25.0, {}, 1},
        {QString(), 30.0, {}, 0},
    };
    for (const auto& g : gevallen) {
        Opnamevlak v;
        v.zetLettertype({"Arial", 8});
        const auto p = tlm::TekenPassend(v, 10.0, g.breedte, 20.0, g.naam, g.passing);
        const auto teksten = v.tekstenOpPagina(1);
        ASSERT_EQ(teksten.size(), static_cast<size_t>(g.regels)) << g.naam.toStdString();
        double breedste = 0.0;
        for (const auto& t : teksten) breedste = std::max(breedste, t.rechts() - t.links);
        EXPECT_NEAR(tlm::Breedte(v, p), breedste, 1e-9) << g.naam.toStdString();
        if (g.regels == 0) EXPECT_EQ(tlm::Breedte(v, p), 0.0);
    }
}

// Centred and right-aligned names stay in their column too.
TEST(Naampassing, UitgelijndInDeKolom) {
    const QString naam = QStringLiteral("Maria-José Oosterhout-van Schaijk - Carmen de la Fuente");
    for (Uitlijning u : {Uitlijning::Midden, Uitlijning::Rechts}) {
        Opnamevlak v;
        v.zetLettertype({"Arial", 10});
        tlm::TekenPassend(v, 50.0, 30.0, 10.0, naam, {}, u);
        const auto t = v.tekstenOpPagina(1);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_GE(t[0].links, 50.0 - 1e-9);
        EXPECT_LE(t[0].rechts(), 80.0 + 1e-9);
        if (u == Uitlijning::Rechts) EXPECT_NEAR(t[0].rechts(), 80.0, 1e-9);
    }
}

// On paper and on the screen: the page drawn through the painter (the back end of the
// preview, the printer and the PDF writer) has no ink right of the column.
TEST(Naampassing, GeenInktVoorbijDeKolom) {
    const double links = 20.0, breedte = 50.0;
    tlm::FunctieDocument doc(1, tlm::Paginaformaat::A4(), [&](tlm::Tekenvlak& v, int) {
        double y = 20.0;
        for (const auto& paar : tlm::toets::ToetsPaarnamen()) {
            for (const Lettertype& l : {Lettertype{"Arial", 10, true}, Lettertype{"Times New Roman", 8}}) {
                v.zetLettertype(l);
                tlm::TekenPassend(v, links, breedte, y, paar.naam());
                y += 6.0;
            }
        }
    });
    const double pxPerMm = 12.0;
    const QImage beeld = tlm::PaginaAfbeelding(doc, 1, pxPerMm);
    int binnen = 0, buiten = 0;
    for (int py = 0; py < beeld.height(); ++py)
        for (int px = 0; px < beeld.width(); ++px) {
            if (qGray(beeld.pixel(px, py)) > 160) continue;
            const double x = px / pxPerMm;
            if (x > links + breedte + 0.25) ++buiten;
            else ++binnen;
        }
    EXPECT_GT(binnen, 1000);
    EXPECT_EQ(buiten, 0);
}

// The test helpers that every drawing of names goes through find a name that runs over the
// next text or a frame's side, and know both players of a drawn pair.
TEST(Naampassing, ToetshulpVindtEenNaamOverDeKolom) {
    Opnamevlak v;
    v.zetLettertype({"Arial", 10});
    v.rechthoek(10, 10, 30, 6);
    v.tekst(11, 11, QStringLiteral("Jan Smit - Els Bos en nog veel meer"));   // over the frame's right side
    v.tekst(50, 30, QStringLiteral("Johanna Brouwer-Smit"));
    v.tekst(60, 30, QStringLiteral("52,94%"));                                 // over the percentage
    v.tekst(50, 50, QStringLiteral("Els Bos"));
    v.tekst(80, 50, QStringLiteral("66,7"));                                   // after it: fine
    const QStringList fouten = tlm::toets::NamenOverDeKolom(v, tlm::toets::HeeftToetsNaam);
    ASSERT_EQ(fouten.size(), 2) << fouten.join(" | ").toStdString();
    EXPECT_TRUE(fouten[0].contains("rand op x = 40"));
    EXPECT_TRUE(fouten[1].endsWith("| 52,94%"));

    const auto& paren = tlm::toets::ToetsPaarnamen();
    EXPECT_TRUE(tlm::toets::ToontPaar(QStringLiteral("Jan Smit - Els Bos"), paren[0]));
    EXPECT_TRUE(tlm::toets::ToontPaar(QStringLiteral("Smit - Bos"), paren[0]));
    EXPECT_TRUE(tlm::toets::ToontPaar(QStringLiteral("Jan Sm\u2026 - Els B\u2026"), paren[0]));
    EXPECT_FALSE(tlm::toets::ToontPaar(QStringLiteral("Jan Smit"), paren[0]));        // the partner is gone
    EXPECT_FALSE(tlm::toets::ToontPaar(QStringLiteral("Jan Smit - Bart"), paren[0]));  // another partner
    EXPECT_TRUE(tlm::toets::ToontPaar(QStringLiteral("v Barneveld-Oudsh. - de Brink"), paren[5]));
}

}  // namespace naampassing_test

namespace naampassing_test {

// The shortener table: every name of the table in every place the suite draws names in, and
// in narrower and wider columns of each. What is drawn holds each player's surname whole
// before any first name is cut, ends in "…" wherever text was dropped, and is neither
// shortened nor drawn smaller than its row while the column has room beside it.
TEST(Naampassing, EenInkortvolgordeInElkePlaats) {
    const auto& spelers = tlm::toets::InkortSpelers();
    tlm::toets::Naamkeuring k;
    k.spelers = spelers;
    for (const auto& plaats : tlm::toets::Naamplaatsen()) {
        k.korteVorm = plaats.kort;
        for (double factor : {0.5, 0.75, 1.0, 1.5}) {
            const double breedte = plaats.breedte * factor;
            std::vector<QString> namen;
            if (plaats.paar)
                for (size_t i = 0; i < tlm::toets::InkortParen().size(); ++i) {
                    const auto [a, b] = tlm::toets::InkortParen()[i];
                    namen.push_back(plaats.kort ? tlm::KortePaarNaam(spelers[a], spelers[b])
                                                : tlm::toets::InkortPaarnaam(i));
                }
            else
                for (const auto& d : spelers) namen.push_back(plaats.kort ? tlm::KorteNaam(d) : tlm::VolleNaam(d));
            for (const QString& naam : namen) {
                SCOPED_TRACE(QStringLiteral("%1 %2 mm | %3").arg(QString::fromLatin1(plaats.wat)).arg(breedte).arg(naam)
                                 .toStdString());
                Opnamevlak v;
                v.zetLettertype(plaats.lettertype);
                Passing p;
                p.regels = plaats.regels;
                p.naam = !plaats.paar;
                p.kort = plaats.kort;
                // The column between two rules, as a slip or a grid has it.
                const double links = 30.0;
                v.lijn(links - 1.0, 40.0, links - 1.0, 60.0);
                v.lijn(links + breedte + 1.0, 40.0, links + breedte + 1.0, 60.0);
                const auto plan = tlm::TekenPassend(v, links, breedte, 50.0, naam, p);
                EXPECT_EQ(tlm::toets::Naamfouten(v, k).join(u'\n').toStdString(), "");
                // Whole in the row's own font where it fits so.
                if (v.tekstBreedte(plaats.lettertype, naam) <= breedte) {
                    EXPECT_EQ(plan.regels, QStringList{naam});
                    EXPECT_EQ(plan.lettertype, plaats.lettertype);
                }
                for (const QString& r : plan.regels) EXPECT_LE(v.tekstBreedte(plan.lettertype, r), breedte + 1e-9);
            }
        }
    }
}

// The check itself finds each fault of the order: a first name cut while the surname could
// have stayed, a surname cut before the initials, a name drawn smaller than its row beside
// room; initials are a form of the name.
TEST(Naampassing, KeuringVindtElkeFoutVanDeVolgorde) {
    const auto& spelers = tlm::toets::InkortSpelers();
    tlm::toets::Naamkeuring k;
    k.spelers = spelers;
    const auto fouten = [&](const QString& tekst, double punten, double rijPunten) {
        Opnamevlak v;
        v.zetLettertype({"Arial", punten});
        v.zetRijPunten(rijPunten);
        v.tekst(30.0, 50.0, tekst);
        v.zetRijPunten(0);
        v.tekst(150.0, 50.0, QStringLiteral("57,12%"));
        return tlm::toets::Naamfouten(v, k).join(u'|');
    };
    const QString el = QString(QChar(0x2026));
    EXPECT_TRUE(fouten("Johanna Wilhelmina Frede" + el, 10, 0).contains("ingekort voor de achternaam"));
    EXPECT_TRUE(fouten("Johanna Wilhelmina Frederika van Barneveld-Ou" + el, 10, 0).contains("ingekort voor de achternaam"));
    EXPECT_EQ(fouten("J.W.F. van Barneveld-Oudshoorn", 10, 0), QString());
    EXPECT_TRUE(fouten("Ingrid de la Rie", 8, 10).contains("te klein met ruimte"));
    EXPECT_EQ(fouten("Ingrid de la Rie", 10, 0), QString());
}

}  // namespace naampassing_test
