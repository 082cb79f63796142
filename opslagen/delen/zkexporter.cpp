// ZKexporter's actions on the demo club: the deals of every line of the session as PDF files.
#include "Opslagtabel.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Printen.h"
#include "Processen.h"
#include "Routines.h"
#include "Staat.h"
#include "Toetsbestanden.h"
#include "frmMain.h"
#include "frmPrintSpelverd.h"

#include <QTemporaryDir>

namespace opslagen {

namespace {

// The demo club with the PDF driver on ("WIN2PDF=1") and the PDF log ("PDFAUTO=1"): the
// exporter started on "Demo dinsdag", "PDF per lijn" for its lines A and B.
struct PdfPerLijn : Geval {
    QTemporaryDir d;
    tlm::TestMeldingen m;
    zkexporter::Staat st{m};
    tlm::TestPrinterkeuze keuze;
    platform::TestProcessen processen;
    std::unique_ptr<zkexporter::frmMain> f;
    PdfPerLijn() {
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), d.path());
        const QString ini = tlm::PadIn(d.path(), QStringLiteral("Mappen.ini"));
        QStringList regels = tlm::LeesRegels(ini).value_or(QStringList());
        regels << QStringLiteral("WIN2PDF=1") << QStringLiteral("PDFAUTO=1");
        if (!tlm::SchrijfRegelsAtomair(ini, regels)) throw std::runtime_error("Mappen.ini");
        keuze.pdfMap = d.path();
        zkexporter::Routines::ZetMappen(st, 2, d.path());
        f = std::make_unique<zkexporter::frmMain>(st, keuze, processen);
        f->bijModaal = [](QWidget&) {};
        f->Laden();
        m.getoond.clear();
    }
    bool opslaan() override { return zkexporter::MaakPDFperLijn(st, {}, keuze) == 0; }
    QStringList meldingen() override { return m.teksten(); }
    QString stand() override { return QString(); }
    QStringList mappen() override { return {d.path()}; }
};

}  // namespace

std::vector<Actie> ZkexporterActies() {
    return {{QStringLiteral("ZKexporter, de spelverdelingen als PDF per lijn"), [] { return std::make_unique<PdfPerLijn>(); },
             {QStringLiteral("*_Spelverd_lijn-?.pdf"), QStringLiteral("LogPdf.txt")},
             QStringLiteral("one PDF per line, each whole on its own (written beside its place and renamed), and a line added to "
                            "the PDF log; nothing reads them as a set")}};
}

}  // namespace opslagen
