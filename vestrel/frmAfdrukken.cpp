#include "frmAfdrukken.h"

#include "Staat.h"
#include "Voorbeeldvenster.h"

namespace vestrel {

std::unique_ptr<tlm::Voorbeeldvenster> MaakVoorbeeld(Staat& st, tlm::Document& doc, tlm::Printerkeuze& keuze, QWidget* ouder,
                                                     const QString& naam, const QString& titel, int maxPaginas) {
    auto venster = std::make_unique<tlm::Voorbeeldvenster>(doc, keuze, ouder);
    venster->setObjectName(naam);
    venster->setWindowTitle(titel);
    venster->zetMeldingen(st.meldingen);
    if (venster->zetPaginaLimiet(maxPaginas))
        st.waarschuwing(QStringLiteral("\r\nEr worden niet meer dan ") + QString::number(maxPaginas) +
                        QStringLiteral(" pagina's tegelijk geprint!\r\n"));
    return venster;
}

frmAfdrukken::frmAfdrukken(Staat& st, const frequentiestaten::Opties& o, tlm::Printerkeuze& keuze, QWidget* ouder) {
    indeling = frequentiestaten::LayoutData_Toekennen(st, o);
    document = frequentiestaten::MaakDocument(st, o, indeling);
    venster = MaakVoorbeeld(st, *document, keuze, ouder, QStringLiteral("frmAfdrukken"),
                            QStringLiteral("Afdrukvoorbeeld van frequentiestaten uit het Rekenprogramma"), frequentiestaten::kMaxPaginas);
    venster->resize(900, 1000);
}

frmAfdrukken::~frmAfdrukken() = default;

}  // namespace vestrel
