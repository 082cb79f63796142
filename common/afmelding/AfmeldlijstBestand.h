#pragma once
// The absence-list file (<name>.TLMafm): the seating board of a session with the lists
// behind its name labels and member groups, the players of the round per line and the two
// colour orders, in eight sections. Every value is followed by a comma; CR LF line ends;
// Windows-1252. The seating program and the absence-list editor read and write it alike.

#include "Tabel2.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tlm {
class Cp1252Aanpassingen;
}

namespace afmelding {

struct Afmeldlijst {
    tlm::TekstTabel RE{0, 7};       // board rows 1..R, columns 1..7
    QStringList lstB;               // member-group list, in list order
    QStringList lstHulp;            // label texts, entry k-1 belongs to label k
    QStringList RondeLijnSpelers{QString()};  // 0..L, entry 1 = line A
    tlm::TekstTabel LBdim{0, 3};    // member-group table 0..G, columns 1..3
    QString KleurVolgordeLijnen = QStringLiteral("123456");
    QString KleurVolgordeGroepen = QStringLiteral("123456789");
    // Filled when section 4 is read outside the absence-address mode: entry k the text of
    // label k after its "#n#" marker.
    QStringList AfmeldLabelTabel{QString()};
};

// The file name of a list: the name with ".TLMafm" unless it ends in "TLMafm" already
// (case counts). Empty when the result is no plain file name.
QString AfmeldlijstBestandsnaam(const QString& naam);
// The lines of the file written to `pad` (recorded in the board section). Without
// `hulpkolommen` the auxiliary columns 2 and 6 go out empty.
QStringList AfmeldlijstRegels(const Afmeldlijst& l, const QString& pad, bool hulpkolommen);
// Writes the file atomically; false with the reason in `fout` when it could not be written
// (the old file stays).
[[nodiscard]] bool SchrijfAfmeldlijstBestand(const Afmeldlijst& l, const QString& pad, bool hulpkolommen,
                                             QString* fout = nullptr);
// What a board can hold, and so what a list may ask for: its rows, the name labels (one per
// member key), the lines A..Z and the member groups; the board has 7 columns and the
// member-group table 3. The lists travel between club computers by e-mail: a count beyond
// these is a damaged file, not a reason to reserve memory.
inline constexpr int kMaxAfmRegels = 2000;
inline constexpr int kMaxAfmLabels = 200000;
inline constexpr int kMaxAfmLijnen = 26;
inline constexpr int kMaxAfmGroepen = 999;

// Reads the sections named in `secties` ("2,4," or "1,2,3,4,5,6,7,") into `l`. Section 4
// fills lstHulp in absence-address mode, else AfmeldLabelTabel. False on any failure (the
// board is then empty), with the line of the file and what is wrong in `fout`.
// True when the list names its players by federation number instead of the suite's member
// keys (100000 and above): judged by the first label text that carries "#2#" and a whole
// number after it; false when none does.
bool LijstMetBondsnummers(const QStringList& lstHulp);
bool LeesAfmeldlijstTekst(const QString& inhoud, const QString& secties, bool adresModus, Afmeldlijst& l,
                          QString* fout = nullptr);
// The text of a list as the suite's files can hold it (they hold Windows-1252): a list saved
// by another program with letters outside it (sent by e-mail, saved as UTF-8) takes the nearest
// letter for each (one with none near left out), each name changed noted in `aangepast` under
// `bestand`, the name of a label as the board shows it, to be said once
// (tlm::ZegAanpassingen). A text that fits is given back as it is.
QString AfmeldlijstInCp1252(const QString& inhoud, const QString& bestand, tlm::Cp1252Aanpassingen& aangepast);
// The message of a list that could not be read: "Fout bij het lezen van HV-afmeldlijst!", the
// file and the reason.
QString AfmeldlijstLeesfout(const QString& pad, const QString& reden);

}  // namespace afmelding
