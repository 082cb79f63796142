#pragma once
// The absence-list editor's state: the shared board with what the editor adds to it, its
// folders, its own settings keys and where its messages and file dialog come from. `main`
// owns one; tests build their own.

#include "BordStaat.h"

#include <QString>
#include <functional>

namespace tlm { class Meldingen; }

namespace absentor {

struct Staat : afmelding::BordStaat {
    explicit Staat(tlm::Meldingen& m) : m_meldingen(m) {}
    tlm::Meldingen& meldingen() const override { return m_meldingen; }
    QString KiesBestand(const QString& startMap, const QString& filter) override {
        return kiesBestand ? kiesBestand(startMap, filter) : QString();
    }
    // The editor's own ToonDim and FoutControle: the shared routines' redraw and check end in
    // the window, which shows the board again.
    void BordGetekend() override {
        if (toonDim) toonDim();
    }
    void BordGecontroleerd() override {
        if (foutControle) foutControle();
    }
    std::function<void()> toonDim, foutControle;
    // The open-file dialog: the chosen path, a null text when cancelled.
    std::function<QString(const QString& startMap, const QString& filter)> kiesBestand;

    // --- Folders: the editor's own (Seatini.ini, Quellor.ini, AfmeldData and the list
    // folder lie in it) and where the suite's programs lie.
    QString ProgrammaMap;
    QString BinMap;
    QString DataMap;

    // --- Seatini.ini: the keys the editor keeps and writes back unchanged.
    QString GroepenKeuze;   // LBSAVE
    // The settings' own lines as they stood when Seatini.ini was last read or written: a save
    // puts only what changed since onto the file (the seating program writes it too).
    QStringList SeatiniGelezen;
    QString AfmeldDocPad;   // AFML
    int MeldingNaOphalen = 1;
    int MenuVerwijderLijnSpelers = 0;
    int MenuVulLijnSpelers = 0;
    int MeldSpelersNiet = 0;

private:
    tlm::Meldingen& m_meldingen;
};

}  // namespace absentor
