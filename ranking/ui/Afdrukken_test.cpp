#include "../core/TestHulp.h"
#include "Dialogen.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "frmUitvoer.h"
#include "modRKacties.h"

#include <gtest/gtest.h>

// The printed texts of the windows, with a club's longest names: what "Print" sends stays on
// the paper, page after page.
// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace afdrukken_test {

using namespace ranking;

TEST(RankAfdrukken, VenstertekstenOpHetPapier) {
    test::Omgeving o;
    o.sessie(QStringLiteral("Winter"));
    o.st.SessieNaam = tlm::toets::LangeZittingnaam();
    modRKacties::NieuweTabel(o.st, 20, 70);
    for (int c = 0; c <= o.st.Tabel.C(); ++c)
        o.st.lstToolTips << QStringLiteral("25-nov-2026 ") + tlm::toets::LangeZittingnaam() + QStringLiteral(" (") +
                                tlm::toets::LangeClubnaam() + u')';
    const auto keur = [](tlm::Document& doc, int minPaginas, const char* wat) {
        tlm::Opnamevlak v;
        tlm::TekenDocument(doc, v);
        const QString fouten = tlm::toets::Opmaakfouten(v).join(u'\n');
        EXPECT_TRUE(fouten.isEmpty()) << wat << ":\n" << fouten.toStdString();
        EXPECT_GE(v.aantalPaginas(), minPaginas) << wat;
    };
    {
        diaZitspecs d(o.st);
        keur(*d.Afdruk(), 2, "de zittingen van de sessie");
    }
    {
        frmUitvoer w(o.st, 3);
        QString uitleg;
        for (int i = 0; i < 70; ++i)
            uitleg += QStringLiteral("Zit-%1\t").arg(i + 1) + tlm::toets::LangePaarnaam(i) + QStringLiteral("\t61,25\r\n");
        w.ToonToelichting(uitleg);
        keur(*w.AfdrukToelichting(), 2, "de toelichting van het kampioenschap");
    }
}

}  // namespace afdrukken_test
