#pragma once
// What the explanation windows of the terminal link share: the printer choice they are
// given (or the screen's own), the print of their text, and their texts' line ends.

#include <QDialog>

#include <initializer_list>
#include <memory>

namespace tlm {
class Meldingen;
class Printerkeuze;
}

namespace talmoro {

class UitlegVenster : public QDialog {
public:
    // Without `printerkeuze` the screen's printer choice is used.
    UitlegVenster(tlm::Printerkeuze* printerkeuze, QWidget* ouder);
    ~UitlegVenster() override;
    // Where a failed print is told; without it a message box on the screen.
    void zetMeldingen(tlm::Meldingen* meldingen) { m_meldingen = meldingen; }

protected:
    // Prints `tekst` as a job of its own, from the top of the page in `font` at `punten`;
    // with `dialoog` the printer dialog first. False when cancelled or failed (and told).
    bool PrintUitleg(const QString& tekst, const QString& font, double punten, bool dialoog);

private:
    tlm::Printerkeuze* m_printerkeuze;
    tlm::Meldingen* m_meldingen = nullptr;
    std::unique_ptr<tlm::Printerkeuze> m_eigenKeuze;
};

// The lines (UTF-8), each ended by CR LF, the last one too.
QString UitlegRegels(std::initializer_list<const char*> regels);

}  // namespace talmoro
