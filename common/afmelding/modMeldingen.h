#pragma once
// Internet absence notices: reading a playing moment's notice file, keeping the notices of
// the wanted session dates in order, the per-date tables an overview shows and processes,
// the blocking rules between notices and the processing into a seating board. The seating
// program and the absence-list editor share these routines.

#include "Codepagina.h"
#include "Tabel2.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace afmelding {

// One kept notice: its sort text (date "_" sent "_" code) and the notice line with " #".
struct Melding {
    QString sleutel;
    QString regel;
};

// A: the coming week (today up to six days ahead), B: today and later, C: every date.
enum class DatumOptie { A, B, C };

struct AfmeldGegevens {
    std::vector<Melding> lstA;         // sorted by date, sent time, absence code
    QStringList DagenDim{QString()};   // entry 0 empty; "yyyymmdd-n"
    int HuidigeDag = 0;
    tlm::TekstTabel AfmeldDim{0, 0};   // rows 1..n, columns 1..8 (display)
    tlm::TekstTabel AfmeldDimC{0, 0};  // rows 1..n, columns 1..11 (member keys; 9 = blocked)
    QString ZittingTekst;
    QString GekozenSpeeldag;
    // The absence-list editor's way: no member register to translate federation numbers,
    // so only notices with the suite's own member keys fill the keys of AfmeldDimC, and the
    // blocking rules run only for those.
    bool AlleenTLMid = false;
    // Set by DataNaarDimC: 1 when the last notice read carries a member key above 100000.
    int AfmeldingenMetTLMid = 0;
    // The line numbers (from 1) of the notice lines that could not be read: a playing date
    // that is no date, an absence kind other than 0 to 3, a sender key that is no whole
    // number or none (a line cut short). They are left out of the list.
    QList<int> OnleesbareRegels;
    // The notice file (MeldingenInlezen sets it), and the texts of its notices that hold a
    // letter the suite's files cannot (an emoji, a "Ł"): the tables show and the board takes
    // them with the nearest letter (MeldingTekst), and each is noted here, under the file, to
    // be said once (ZegAanpassingen).
    QString Bestand;
    tlm::Cp1252Aanpassingen Aangepast;
};

// A name or text of a notice as the tables show it and the board takes it: UTF-8 read one
// byte a character repaired (Converteer), then each letter the suite's files cannot hold as
// its nearest (Cp1252Voorstel: an emoji, without any near one, is left out). With
// `aangepast`, a text that changed is noted under `bestand`.
QString MeldingTekst(const QString& tekst, tlm::Cp1252Aanpassingen* aangepast = nullptr, const QString& bestand = QString());

// A line feed without its carriage return becomes CR LF, and a repaired text ends with CR LF;
// a text without such line feeds comes back as it was.
QByteArray RegeleindenHerstellen(const QByteArray& inhoud);
// The value of a field of a notice line ("#naam=waarde#"); empty when absent.
QString Extract(const QString& regel, const QString& naam);
// Repairs letters that arrive as UTF-8 read one byte per character (Windows-1252): every
// valid UTF-8 sequence becomes its letter; bytes that form no valid sequence (a lone 195)
// stay as they are.
QString Converteer(const QString& tekst);
// The member key of a federation number of group "Gr05-" in the member-key text; empty
// when not found.
QString TLMid(const QString& ledenSleutels, const QString& bondsnummer);

// Reads the notice file's text (line ends repaired) into the sorted list; the lines that
// cannot be read go into OnleesbareRegels instead.
void LeesBestandSorteren(AfmeldGegevens& g, const QString& inhoud, DatumOptie optie, const QDate& vandaag);
// What the user is told of the lines of `bestand` that could not be read ("2 meldingen konden
// niet worden gelezen", the file and the lines); empty when there are none.
QString OnleesbaarBericht(const AfmeldGegevens& g, const QString& bestand);
void MaakDagenDim(AfmeldGegevens& g);
// The number of notices of date entry d of DagenDim.
int AantalVanDag(const AfmeldGegevens& g, int d);
// Sizes AfmeldDim and AfmeldDimC to the notices of date d and fills them (HuidigeDag = d).
void DataNaarDimC(AfmeldGegevens& g, int d, const QString& ledenSleutels);
// All notices of the sorted list (of every date).
int AantalMeldingen(const AfmeldGegevens& g);

// --- Blocking (AfmeldDimC column 9 = "1"). An empty key matches nothing.
void Uitsluitingen_Bepalen(tlm::TekstTabel& dimC);
void Uitsl_Speler_Bepalen(tlm::TekstTabel& dimC);
// The row numbers typed by the operator (split at ","); whole numbers of existing rows block.
void BlokkeerRegels(tlm::TekstTabel& dimC, const QStringList& regels);
bool IsGeblokkeerd(const tlm::TekstTabel& dimC, int rij);
// The warning about a substitute named twice among open notices (at most one).
std::optional<QString> ControleDuoInvaller(const tlm::TekstTabel& dim, const tlm::TekstTabel& dimC);

// --- Processing into a board, through the board operations of the host program.
struct Verwerking {
    int regel = 0;       // AfmRegelNr
    int kolom = 0;       // AfmKolomNr: 3 sender, 4 partner
    QString soort;       // AfmSoort
    QString naam;        // AfmeldDim(regel, kolom)
    QString invallerNaam;  // AfmeldDim(regel, 5)
    bool parenControle = true;
};
class AfmeldBord {
public:
    virtual ~AfmeldBord() = default;
    // Each returns VinkOfKruis: 0 no mark, 1 done, 2 failed.
    virtual int EmailAfm_1(const Verwerking& v, const QString& id) = 0;
    virtual int EmailAfm_2(const Verwerking& v, const QString& id) = 0;
    virtual int EmailAfm_3(const Verwerking& v, const QString& idBlijft, const QString& invaller) = 0;
    // After the run: redraw, check, and the line markers of the main window.
    virtual void NaVerwerking() = 0;
    // Board rows whose two player places both hold a name label: row, keys and names.
    struct Paar {
        int regel;
        QString id3, id5, naam3, naam5;
    };
    virtual std::vector<Paar> GeplaatsteParen() const = 0;
    virtual bool HeeftRegels() const = 0;
};
// The mark of one processed player: row, column of the overview (3, 4 or 5) and VinkOfKruis.
struct Vink {
    int regel;
    int kolom;
    int vinkOfKruis;
};
// Processes the open rows of the tables; returns the marks and counts the rows processed.
std::vector<Vink> Verwerk(const AfmeldGegevens& g, AfmeldBord& bord, int* verwerkt);
// The rows of a run whose notice was not (wholly) applied: a person not found on the board
// (a cross) or refused after a message. One text a row, "regel 3: Jan Jansen" or "regel 5:
// invaller Piet Pieters", the persons of the row joined with " en ".
QStringList NietVerwerkt(const AfmeldGegevens& g, const std::vector<Vink>& vinken);
// The report after a run: "Alle 8 regels zijn doorlopen, 6 regels zijn verwerkt." and the
// rows that were not, each with whom it concerns.
QString VerwerkRapport(const AfmeldGegevens& g, const std::vector<Vink>& vinken, int doorlopen);
// The pair check: for each open notice, the board rows where one of its players sits with
// someone else give a message; `toon` shows it and returns false to end the check (Cancel).
// True when some message was shown.
bool ParenControle(const AfmeldGegevens& g, const AfmeldBord& bord, const std::function<bool(const QString&)>& toon);
// The message of a notice whose pair does not sit together on the board (row i of the
// tables, board pair p); empty when none of its players sits in that board row.
QString ParenAfwijking(const AfmeldGegevens& g, int i, const AfmeldBord::Paar& p);

}  // namespace afmelding
