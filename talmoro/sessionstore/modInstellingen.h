#pragma once
// The settings that follow from the feature-suppression codes (OnderdrukCodes, "#ODPDF#ODFREQ").

#include <QString>

namespace talmoro {
struct Staat;
}

namespace modInstellingen {

// The number of codes: the "#"-separated parts after the first.
int AantalOnderdrukt(const QString& codes);
// "", "Er is 1 functie onderdrukt." or "Er zijn n functies onderdrukt.".
QString AantalOnderdruktTekst(int n);

// What the settings dialog shows after the codes are applied.
struct Zichtbaar {
    bool importGroep = true;  // default member group for imported players
    bool bwsFrame = true;     // the explanation of BWS sessions
    bool ranking = true;      // ranking help, decimals, status label
    bool pdf = true;          // "met Win2PDF", PDF help and status label
};

// Sets MinBWS, BWSok1, BWSok2, RankAan, KnopRT, TLMussAan, MaakPDF, ZOD28Uit from the codes
// (a code counts when the text contains it anywhere), and Win2PDFaan through ZetWin2PDFKeuze.
Zichtbaar PasOnderdrukkingToe(talmoro::Staat& st);
// True when "met Win2PDF" can be used (PDF buttons on and the driver installed); otherwise
// Win2PDFaan becomes 0.
bool ZetWin2PDFKeuze(talmoro::Staat& st);

// The help texts of the "?" buttons.
QString HulpRanking();
QString HulpPDF();
QString HulpImportGroep();

}  // namespace modInstellingen
