/*
 * Computes the card layout, builds the document from it and opens the preview window on that
 * document, sized wider for the 3x1 layout.
 */
#include "frmThuisFS.h"

#include "Staat.h"
#include "frmAfdrukken.h"
#include "Voorbeeldvenster.h"

namespace vestrel {

frmThuisFS::frmThuisFS(Staat& st, const thuisstaten::Opties& o, tlm::Printerkeuze& keuze, QWidget* ouder) {
    indeling = thuisstaten::LayoutData_Toekennen(st, o);
    document = thuisstaten::MaakDocument(st, o, indeling);
    venster = MaakVoorbeeld(st, *document, keuze, ouder, QStringLiteral("frmThuisFS"), QStringLiteral("Vestrel"),
                            thuisstaten::kMaxPaginas, QStringLiteral("Thuisfrequentiestaten.pdf"));
    if (o.layout3x1) venster->resize(1200, 900);
    else venster->resize(860, 1000);
    // The session's connection and tables are dropped only after layout and document have been
    // made from the state.
    st.ZittingVerbinding.reset();
    st.ZittingTabellen.clear();
}

frmThuisFS::~frmThuisFS() = default;

}  // namespace vestrel
