#pragma once
// The print of a result window: on the program's printer when the window was given one,
// else on a printer of the window's own (made at the first print), through the printer
// choice; LeesStatus 1 when the user cancelled, a failure warned.
//
//     *m_laatste = UitslagPrint(m_st, *doc, m_printer, m_eigenPrinter, m_printerkeuze, true, "Scorekaarten");

#include "Printen.h"

#include <QString>

#include <memory>

class QPrinter;

namespace talmoro {
struct Staat;
}

tlm::Printresultaat UitslagPrint(talmoro::Staat& st, tlm::Document& doc, QPrinter* printer,
                                 std::unique_ptr<QPrinter>& eigenPrinter, tlm::Printerkeuze& keuze, bool dialoog,
                                 const QString& documentnaam);
