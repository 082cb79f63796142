#pragma once
// Message boxes on the screen.

#include "Melding.h"

#include <functional>

class QFileInfo;
class QWidget;

namespace tlm {

class SchermMeldingen : public Meldingen {
public:
    explicit SchermMeldingen(QWidget* ouder = nullptr);
    void zetOuder(QWidget* ouder) { m_ouder = ouder; }
    Antwoord toon(MeldingSoort soort, const QString& tekst, const QString& titel,
                  Knoppen knoppen) override;
    QString kiesBestand(const QString& titel, const QString& startMap) override;
    QString kiesBestandMetFilter(const QString& titel, const QString& startMap, const QString& filter) override;
    QString kiesOpslaanBestand(const QString& titel) override;
    QString kiesOpslaanBestandIn(const QString& titel, const QString& voorstel) override;
    QString kiesOpslaanBestandMetFilter(const QString& titel, const QString& voorstel, const QString& filter) override;
    bool openExtern(const QString& doel) override;
    // The window a box is shown over: the active window; when there is none (just after a
    // modal dialog closed, before the window system activates the window below it) the
    // window of the program that was active last and is still in sight, the one that opened
    // the dialog; else the one set with zetOuder.
    QWidget* ouder() const;
private:
    QWidget* m_ouder;
};

// The kind of a file as the suite's file dialogs show it, in Dutch whatever the system holds:
// "Map" for a folder, the suite's own files by name ("PBN-spelverdeling", "Tekstbestand",
// ...), any other file by its extension ("XYZ-bestand", "Bestand" without one). (Qt's own
// names come from the system's file types, which name a PBN file that starts with "%" a
// "MATLAB file".)
QString Bestandssoort(const QFileInfo& info);

// Every top-level window that becomes active or is shown is remembered, so that a box
// finds the window the user works in when none is active. Installed once per application
// (SchermMeldingen and the window rules do it).
void VolgActieveVensters();

// A message taller than fits on the screen is split: the box shows its leading lines, up to
// a paragraph end where one is near, and its detail area (which scrolls) the rest.
// `hoogteVan` gives the height a text takes in the box; `beschikbaar` the height the
// shown text may take. `details` is empty when the whole text fits.
struct MeldingDelen {
    QString zichtbaar;
    QString details;
};
MeldingDelen VerdeelMelding(const QString& tekst, int beschikbaar, const std::function<int(const QString&)>& hoogteVan);

// The text as the box shows it: a run of characters without a space (or "/" or "-", after
// which a line breaks already) wider than `breedte` px
// (`breedte` of a character: its width in the box's font) gets a break opportunity (a
// zero-width space) where the next character would pass that width (after the run's last "\\"
// within the line, else at that character), so that a long path or file name wraps inside the
// box instead of running past its right edge.
QString MetAfbreekpunten(const QString& tekst, int breedte, const std::function<int(QChar)>& tekenBreedte);

}  // namespace tlm
