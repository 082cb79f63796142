/*
 * Gives the explanation windows their shared printing and text building.
 */
#include "UitlegVenster.h"

#include "Hulpvenster.h"
#include "Printen.h"

namespace talmoro {

UitlegVenster::UitlegVenster(tlm::Printerkeuze* printerkeuze, QWidget* ouder)
    : QDialog(ouder), m_printerkeuze(printerkeuze) {
    if (ouder) setWindowIcon(ouder->windowIcon());
}

// Defined here because deleting the owned printer choice needs its full type, which the header
// only declares.
UitlegVenster::~UitlegVenster() = default;

bool UitlegVenster::PrintUitleg(const QString& tekst, const QString& font, double punten, bool dialoog) {
    // Made at the first print and kept, so later prints use the same choice.
    if (!m_printerkeuze) {
        m_eigenKeuze = std::make_unique<tlm::SchermPrinterkeuze>(this);
        m_printerkeuze = m_eigenKeuze.get();
    }
    return hulpvenster::PrintTekst(tekst, font, punten, 0, *m_printerkeuze, dialoog, m_meldingen);
}

QString UitlegRegels(std::initializer_list<const char*> regels) {
    QString t;
    for (const char* r : regels) t += QString::fromUtf8(r) + QStringLiteral("\r\n");
    return t;
}

}  // namespace talmoro
