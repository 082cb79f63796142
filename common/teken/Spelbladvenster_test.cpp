#include "Spelbladvenster.h"

#include "Document.h"
#include "Printen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace spelbladvenster_test {

using namespace tlm;

// The printer dialog as filled in: two copies.
struct TweeExemplaren : TestPrinterkeuze {
    bool kies(QPrinter& printer, const Printvraag& v, Paginabereik& b) override {
        printer.setCopyCount(2);
        return TestPrinterkeuze::kies(printer, v, b);
    }
};

TEST(Spelbladvenster, ExemplarenUitDeDialoogOfDeLijst) {
    QTemporaryDir map;
    FunctieDocument doc(2, Paginaformaat::A4(), [](Tekenvlak& v, int p) { v.tekst(10, 10, QString::number(p)); });
    auto print = [] {
        return std::make_unique<FunctieDocument>(2, Paginaformaat::A4(), [](Tekenvlak& v, int p) { v.tekst(10, 10, QString::number(p)); });
    };
    TweeExemplaren keuze;
    keuze.pdfMap = map.path();
    // Without the list the dialog's copies count, each a job of its own.
    Spelbladvenster zonder(doc, print, keuze, false);
    EXPECT_EQ(nullptr, zonder.cmbCopies);
    EXPECT_FALSE(zonder.cmdPrinten->isEnabled());
    zonder.zetAantalBladen(2);
    EXPECT_EQ("Totaal: 2", zonder.txtAantPages->text());
    EXPECT_EQ(2, zonder.cmdPrinten_Click());
    EXPECT_EQ(QStringList({map.path() + "/taak1.pdf", map.path() + "/taak2.pdf"}), keuze.bestanden);
    // With the list, its number counts and the dialog's does not.
    Spelbladvenster met(doc, print, keuze, true);
    met.zetAantalBladen(2);
    met.cmbCopies->setCurrentIndex(0);
    EXPECT_EQ(1, met.cmdPrinten_Click());
    keuze.annuleren = true;
    EXPECT_EQ(0, met.cmdPrinten_Click());
    EXPECT_EQ(3, keuze.bestanden.size());
}

}  // namespace spelbladvenster_test
