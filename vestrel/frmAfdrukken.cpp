#include "frmAfdrukken.h"

#include "Staat.h"
#include "Voorbeeldvenster.h"

namespace vestrel {

frmAfdrukken::frmAfdrukken(Staat& st, const frequentiestaten::Opties& o, tlm::Printerkeuze& keuze, QWidget* ouder) {
    indeling = frequentiestaten::LayoutData_Toekennen(st, o);
    document = frequentiestaten::MaakDocument(st, o, indeling);
    venster = std::make_unique<tlm::Voorbeeldvenster>(*document, keuze, ouder);
    venster->setObjectName(QStringLiteral("frmAfdrukken"));
    venster->setWindowTitle(QStringLiteral("Afdrukvoorbeeld van frequentiestaten uit het Rekenprogramma"));
    venster->zetMeldingen(st.meldingen);
    if (venster->zetPaginaLimiet(frequentiestaten::kMaxPaginas))
        st.waarschuwing(QStringLiteral("\r\nEr worden niet meer dan ") + QString::number(frequentiestaten::kMaxPaginas) +
                        QStringLiteral(" pagina's tegelijk geprint!\r\n"));
    venster->resize(900, 1000);
}

frmAfdrukken::~frmAfdrukken() = default;

}  // namespace vestrel
