#pragma once
// The board of name labels that the seating program and the absence-list editor share: the
// board table, the name labels and the list of available players, the layout in millimetres,
// colours and fonts, and the marks of the board check. Each host program keeps its own state
// around it and gives the board its messages.

#include "Tabel2.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

namespace tlm { class Meldingen; }

namespace afmelding {

// A table of texts indexed [1..rijen][1..kolommen]; row and column 0 exist but stay unused.
// The suite's table (common/Tabel2.h), never smaller than its row and column 0.
class TekstTabel : public tlm::TekstTabel {
public:
    TekstTabel() { maak(0, 0); }
    TekstTabel(tlm::TekstTabel t) : tlm::TekstTabel(std::move(t)) {
        if (bovenRij() < 0 || bovenKolom() < 0) maak(0, 0);
    }
    void maak(int rijen, int kolommen) { tlm::TekstTabel::maak(std::max(rijen, 0), std::max(kolommen, 0)); }
    int rijen() const { return bovenRij(); }
    int kolommen() const { return bovenKolom(); }
};

// The board: rows 1..N (row 0 unused), columns 1..7 (column 0 unused).
using BordRij = std::array<QString, 8>;
struct BordTabelT {
    std::vector<BordRij> rijen{BordRij{}};
    int N() const { return static_cast<int>(rijen.size()) - 1; }
    void maak(int n) { rijen.assign(static_cast<size_t>(n < 0 ? 1 : n + 1), BordRij{}); }
    QString& operator()(int r, int k) { return rijen[static_cast<size_t>(r)][static_cast<size_t>(k)]; }
    const QString& operator()(int r, int k) const { return rijen[static_cast<size_t>(r)][static_cast<size_t>(k)]; }
    QString waarde(int r, int k) const {
        return (r >= 0 && r <= N() && k >= 0 && k <= 7) ? (*this)(r, k) : QString();
    }
};

// One name label: its caption and where it stands (millimetres within its container).
struct Naamlabel {
    QString tekst;          // caption: name, " #1#" group, " #2#" key, " #3#" number
    int groep = 0;          // list position of the member group (colour)
    bool opBord = false;    // on the board (P1) or in the list of available players (P2)
    bool zichtbaar = true;  // a name search hides the labels of the list it did not find
    bool zoekStip = false;  // the blue mark of a found label
    double links = 0.0;
    double boven = 0.0;
};

// A mark of the board check: a red box in a player place, an orange question mark or a
// yellow background in an auxiliary place.
enum class MarkSoort { Rood, Vraag, Geel };
struct Markering {
    MarkSoort soort;
    int regel;
    int kolom;
};

struct BordStaat {
    virtual ~BordStaat() = default;
    // Where the board's messages go.
    virtual tlm::Meldingen& meldingen() const = 0;

    // --- What the host program adds to the board's routines; a host without them keeps
    // the defaults, which do nothing.
    // After a redraw: the movement's fixed-table pairs (when the settings ask to show them)
    // and the fixed pairs of the pair file.
    virtual void BepaalLijnSchemas() {}
    virtual void VasteParenTonen() {}
    // After lines were added or removed: the session's line table follows.
    virtual void LijnTabelUitbreiden() {}
    virtual void LijnTabelInkorten() {}
    // Before a drop on "+" seats a fixed partner: the pair keys ("a-b#c-d#") of the pair
    // file that holds the player with member key `sleutel` into VastePaarSleutels.
    virtual void LeesVastePaarSleutels(long long sleutel) { (void)sleutel; }
    // An open-file dialog starting in `startMap` with a filter ("Naam (*.ext)|*.ext"): the
    // chosen path, a null text when cancelled.
    virtual QString KiesBestand(const QString& startMap, const QString& filter) {
        (void)startMap;
        (void)filter;
        return QString();
    }
    // After internet notices were processed into the board and it was checked again.
    virtual void NaMeldingenVerwerkt() {}
    // The host's part of the redraw and of the board check: every shared routine that
    // redraws the board (ToonDim) or checks it (FoutControle) ends here, so that the window
    // of the program it runs in shows the result.
    virtual void BordGetekend() {}
    virtual void BordGecontroleerd() {}

    // --- Absence lists: the extension of their files, their folder, the file name of the
    // list last chosen, the member-group table the list brought (written back as read),
    // where the print goes (1 the printer, 0 the print on the screen) and whether a run of
    // internet notices is being processed (the board is then redrawn once at its end).
    QString AfmeldlijstExtensie = QStringLiteral("TLMafm");
    QString AfmeldlijstenMap;
    QString AfmeldlijstNaam;
    // The open list as it was read or last saved (the lines its file holds): closing asks to
    // save only when the board differs from it.
    QStringList BewaardeLijst;
    // The open list's file and its bytes as this copy read or last saved it: a save over a file
    // another program or computer changed since then asks first.
    QString GelezenLijstPad;
    QByteArray GelezenLijstBytes;
    TekstTabel LedenGroepenTabel{tlm::TekstTabel(0, 3)};
    int PrintNaarPrinter = 0;
    int InternetAfmVerwerkt = 0;

    // --- Layout in millimetres: the columns, margins and the row height.
    double KolomMarge = 0.2;
    double BordLinks = 0;
    double BordRechtsMarge = 0.5;
    double RegelHoogte = 4.23;
    double NaamKolomBreedte = 32;
    std::array<double, 9> KolomPosities{};  // 1..8
    double BeschikbaarLinks = 0.3;
    double BordBoven = 0.45;
    double BeschikbaarAfstand = 0;
    double BeschikbaarExtraBreedte = 4;
    int AantalRasterRegels = 100;
    double LijnInfoBreedte = 1.2, LijnInfoHoogte = 2.2;

    // --- Colours and the label font.
    std::array<QColor, 10> LedenGroepKleuren{};  // 1..9
    std::array<QColor, 7> LijnKleuren{};         // 1..6
    QString KleurVolgordeLijnen = QStringLiteral("123456");
    QString KleurVolgordeGroepen = QStringLiteral("123456789");
    std::vector<int> LijnKleurTabel;        // 1-based: entry 0 unused
    std::vector<int> LedenGroepKleurTabel;  // 1-based: entry 0 unused
    QStringList LettertypeTabel;
    std::array<int, 3> LettergrootteTabel{7, 8, 9};
    int SpelerLettertype = 0;
    int SpelerLettergrootte = 1;
    QColor WaarschuwingsKleur{255, 0, 0};
    QString NaamOntbreekt = QStringLiteral("(naam ontbreekt)");

    // --- What the board shows: one player per row, the auxiliary columns, the absence
    // address's way, the fixed-table marks of the movement.
    int IsIndividueel = 0;
    int HulpkolomTonen = 1;
    int AfmeldadresModus = 0;
    int ToonVastTafelPaar = 0;
    QString LijnSchemaLijst;

    // --- The name entries behind the labels ("<group>#n#<caption>"), the lines on the board
    // ("A", "B", ...) and one-line top-integral mode.
    QStringList lstHulp;
    QStringList lstLijn;
    int TopIntegraalLijst = 0;

    // --- The board check: the failure flag of the last step (0 ok, 1 failed, 2 file
    // missing), whether the last check found a red box, the texts that stand for a missing
    // name (a question mark, no red box).
    int FoutVlag = 0;
    int FoutGezien = 0;
    QString OntbrekendeNaamTekst;

    // --- Even pairs: the pair source chosen and whether an added pair sits out.
    int OphaalOptie = 0;
    int EvenParenMetStilzit = 0;

    // --- The member groups ("Gr01-", ...) and the pair keys of the fixed pairs last read.
    QStringList lstB;
    QString VastePaarSleutels;

    // --- For the print: the name of the absence list; whether the names carry the line of
    // the previous round, with those lines' member keys ("-key-") per line (1-based).
    QString Label5;
    int ToonLijnInfo = 0;
    QStringList RondeSpelersPerLijn;

    // --- The board itself.
    BordTabelT BordTabel;
    std::vector<Naamlabel> lblN{Naamlabel{}};  // label 0 is the template
    std::vector<Markering> Markeringen;  // drawn by the last check, erased by every redraw
    int GekozenRegel = 0, GekozenKolom = 0;
    std::vector<int> VastePaarRegels;  // rows marked as fixed pairs
    // Name search: on while a search shows its result; the frame's height in the list.
    bool ZoekenAan = false;
    double SelectieHoogte = 0;
};

// The colour of line n (1 = A) and of member group p (list position), through the colour
// orders; no colour when the order is empty.
QColor LijnKleur(const BordStaat& st, int n);
QColor GroepKleur(const BordStaat& st, int p);
// Row and column under a point of the board (millimetres).
int RegelOp(const BordStaat& st, double y);
int KolomOp(const BordStaat& st, double x);
// The label number of a key "lbl<n>"; 0 when the text is no label key.
int LabelNummer(const QString& sleutel);
// True when a player's place holds a guest by his name ("Gast Jansen", as a pairs file may
// name him instead of a member key): a player, though no label stands for him. An empty place,
// a label, "0", a member key, the missing-name text and the marked side texts (":", "-") are none.
bool IsGastNaam(const BordStaat& st, const QString& cel);
// The member group of a label text (after " #1#", up to " #2#").
QString HaalNaamUitTekst(const QString& tekst);
// The member key of a label text (after " #2#", up to " #3#"); 0 when it has none.
long long HaalIdUitTekst(const QString& tekst);

}  // namespace afmelding
