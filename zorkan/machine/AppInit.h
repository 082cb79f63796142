#pragma once
// The dealing program's shared small routines: card sequences and test deals, the hand of
// a card, sort values, bit strings, deal-text translation, the user settings file (ZKU.ini)
// and the machine file (ZKR.ini).
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zorkan {
struct Staat;
}

namespace AppInit {
using zorkan::Staat;

// Sequences and test deals
void VulTestSpellen(Staat& st);
void VulSorteerVolgorde(Staat& st);
// The 52 cards in the order of the pre-sorted pack (K2 .. KA, R2 .. SA).
QStringList GesorteerdPak();
void VulGemengdeVakReeks(Staat& st);
void VulVakReeksPerHand(Staat& st);
// Option 3 reversed ("Omgekeerd 4 t/m 1"): cards 1-13 to compartment 4 ... 40-52 to 1.
void VulVakReeksOmgekeerd(Staat& st);
int BepaalHandVanKaart(const Staat& st, const QString& kaart);
// Upper-cases the card in place.
int KaartSorteerWaarde(QString& kaart);
QString KaartTekstVanWaarde(int waarde);
int BinairNaarGetal(const QString& tekst);
// Lowers `cijfers` by one as the caller sees it; the warning "Groter dan ..." and an empty
// text when the value does not fit.
QString GetalNaarBinair(Staat& st, int waarde, int& cijfers);
QString KommaNaarPunt(QString& tekst);
QString GeefGeverKwetsbaar(int spel);
// A text picture of board ActSpelNr for a debug trace.
QString MaakSpelOverzicht(const Staat& st);
// One line of the list of cards read (CR LF ended): number, code, grab time and recognition
// time; when the recognition reached its last phase (an attempt number is known) also the
// phase with the attempt and the card's compartment, else the phase alone.
QString GelezenKaartRegel(const Staat& st, int nr, const QString& kaart);

// Deal texts
QString VertaalKaartenNL(QString& tekst);
QString VertaalWindrichtingNL(const QString& tekst);
QString VertaalKwetsbaarPBN(const QString& woord);
QString VertaalKwetsbaarCSV(const QString& woord);
QString VertaalKwetsbaarPlaybridge(const QString& woord);
// Seven binary digits per character (code page 1252); a code above 127 warns and is left out.
QString CodeerBinair(Staat& st, const QString& tekst);
QString VerwijderSpaties(QString& tekst);
// Fits a path into `ruimte` (twips) as measured by `breedte` (twips of a text).
QString KortPadIn(const QString& pad, int ruimte, const std::function<int(const QString&)>& breedte);
QString ZetVersie(Staat& st);
// Opens the hand-entry workbook with the desktop's own program.
void OpenDealSpreadsheet(Staat& st);

// User settings file
void LeesGebruikersIni(Staat& st);
[[nodiscard]] bool SchrijfGebruikersIni(Staat& st);
QStringList GebruikersIniRegels(const Staat& st);

// Machine file
// The lines of the machine file without the blanks and tabs an editor left at their ends.
// Without the file: a warning, FoutStatus 1 and no lines (FoutStatus is left alone otherwise).
std::optional<QStringList> LeesZKR(Staat& st);
void ZoekMachineRegel(Staat& st);
void LeesMachineLijst(Staat& st);
// The machine code of a line (text after "_O:" up to the next "_"); empty without "_O:".
QString MachineCode(const QString& regel);
// The serial build's preselected machine line (1-based): the last line that holds the
// machine code (both upper-cased); `standaard` when none does.
int VoorkeurMachinePositie(const QStringList& regels, const QString& machineNr, int standaard);
// The text after the first `tag` up to the next "_"; false when the tag is absent.
bool TagWaarde(const QString& regel, const QString& tag, QString& waarde);

}  // namespace AppInit
