#pragma once
// The logo library in the program folder: Logos\LogoAfb holds one Windows bitmap per logo
// (the logo's name + ".bmp"), Logos\LogoInfoMap\LogoInfo.txt one record per logo, the text
//     "<name filled to 70>,<scale %>,<left>,<top>,<width>,<height>"
// between double quotes, positions and sizes in twips (56.7 to the millimetre).
// The name steers where a logo is offered: "#1..." only on guide cards, "#2..." only on
// the personal score forms, another "#..." nowhere, any other name on both; a third
// character "p" or "P" ticks the logo in advance.
//
//     const auto keuzes = modLogos::LogoKeuzes(st, modLogos::LogoDoel::Gidsbriefjes);
//     for (const auto& k : keuzes) lijst->addItem(k.tekst) ... k.aangevinkt
//     if (auto r = modLogos::LeesLogoRecord(k.tekst)) { QImage b(modLogos::LogoAfbeeldingPad(st, r->naam)); ... }

#include "Instellingbestand.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace talmoro {
struct Staat;
}

namespace modLogos {

using talmoro::Staat;

inline constexpr int NaamBreedte = 70;
inline constexpr double TwipsPerMM = 56.7;
// A picture's own size: one pixel is 15 twips (96 pixels to the inch).
inline constexpr int kTwipsPerPixel = 15;

// One logo of the library.
struct LogoRecord {
    QString naam;      // trimmed
    int schaal = 50;   // percent, 1..100
    int links = 0;     // twips from the page's (card's) left edge
    int boven = 0;     // twips from its top edge
    int breedte = 0;   // twips at the scale
    int hoogte = 0;
    // The record text: the name filled to 70 characters, then the five numbers.
    QString tekst() const;
};

// Takes a record text apart (the name before the first comma, then five numbers, written
// plain or with a leading blank and a decimal point). Empty when it has no comma, a name
// that is empty or longer than 70 characters, or fewer than five numbers after the name.
std::optional<LogoRecord> LeesLogoRecord(const QString& tekst);

// Folders and file of the library, in the program folder.
QString LogoMap(const Staat& st);
QString LogoAfbMap(const Staat& st);
QString LogoInfoBestand(const Staat& st);
// Makes Logos, Logos\LogoAfb and Logos\LogoInfoMap when missing; false when that fails, with
// a Dutch sentence naming the folder and the reason in `fout`.
[[nodiscard]] bool LogoMap_Aanmaken(const Staat& st, QString* fout = nullptr);

// The bitmap of a logo name in LogoAfb; empty when the name is not a name of the library
// (it must be one plain file name, see NaamFout).
QString LogoAfbeeldingPad(const Staat& st, const QString& naam);

// What LogoInfo.txt holds.
struct LogoInfo {
    bool bestaat = false;       // the file could be read
    QStringList regels;         // the records that could be read, names filled to 70
    QStringList onleesbaar;     // the lines that could not, as they stand in the file
    QList<int> onleesbaarNr;    // their line numbers (from 1)
};
// Reads the library file. A line that cannot be read is passed over and noted; the lines
// after it are read. A missing file gives an empty list.
LogoInfo LeesLogoInfo(const QString& pad);
LogoInfo LeesLogoInfo(const Staat& st);
// Writes the records in their order, each between double quotes, and after them the lines
// that could not be read as they were, so that nothing of the file is lost.
[[nodiscard]] bool SchrijfLogoInfo(const QString& pad, const QStringList& regels, const QStringList& onleesbaar = {});
// The library as the window holds it (`regels`), saved over the file as it is now: Talmoro on
// another computer of the club may have changed it since this window read it (`gelezen`, the
// records as read or last saved here). A logo added, changed or removed here is so in the file;
// the other's logos, and the lines that cannot be read, stay. A logo both changed, each
// otherwise, is one of `andersGezet` (this window's is written).
[[nodiscard]] bool BewaarLogoInfo(const QString& pad, const QStringList& gelezen, const QStringList& regels,
                                  std::vector<tlm::AndersGezet>* andersGezet = nullptr);

// A logo saved with its picture, as one save: the picture (Windows bitmap bytes) in LogoAfb under
// the logo's name and the library as BewaarLogoInfo merges it, both or neither, whatever cuts the
// save off. False with a Dutch sentence naming the file and the reason in `fout`; nothing
// changed then.
[[nodiscard]] bool BewaarLogoMetAfbeelding(const Staat& st, const QString& naam, const QByteArray& afbeelding,
                                           const QStringList& gelezen, const QStringList& regels,
                                           std::vector<tlm::AndersGezet>* andersGezet = nullptr, QString* fout = nullptr);
// The picture of a logo, read as every reader of the library reads (a save of a logo cut off is
// finished first, or read as it leaves the files); a null image when there is none.
QImage LaadLogoAfbeelding(const Staat& st, const QString& naam);

// The logos a choice list offers.
enum class LogoDoel { Gidsbriefjes, Scoreformulieren };
struct LogoKeus {
    QString tekst;        // the record text, trimmed
    bool aangevinkt = false;
};
// The entries of the library file that `doel` offers, in file order: texts of fewer than
// three characters passed over; ticked in advance when the third character is "p" or "P".
std::vector<LogoKeus> LogoKeuzes(const QStringList& regels, LogoDoel doel);
std::vector<LogoKeus> LogoKeuzes(const Staat& st, LogoDoel doel);

// The characters the library refuses in a name with the message
// "Deze letters mag u niet gebruiken: " followed by them.
inline const QString kVerbodenLetters = QStringLiteral("*:|/\\'!@%$&\"");
// The message for a name that cannot be saved; empty when the name is fine. Also refuses
// a comma (it splits the record), the characters no file name may hold (? < > and control
// characters) and names longer than 70 characters.
QString NaamFout(const QString& naam);

}  // namespace modLogos
