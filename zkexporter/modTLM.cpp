/*
 * Links the lines of a session to their deal files. VulNBBlijnen reads the line table through
 * LeesZitdata, and KiesLijn takes from it the board count and numbering of one line before it
 * reads that line's file into DoelSpelverdelingTabel. In the other direction SchrijfSPVDbestand
 * writes the records that SPVDregels makes from the source table. The functions share everything
 * through Staat, so the line table must be read before a line is chosen, and the file read back
 * after a write before the target table shows the new deals.
 */
#include "modTLM.h"

#include "Bestandsacties.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Kaartnotatie.h"
#include "Melding.h"
#include "Spelschrijvers.h"
#include "Spelverdeling.h"
#include "Staat.h"
#include "Tekst.h"
#include "ZitdataBestand.h"

#include <QDir>
#include <QFile>

namespace zkexporter::modTLM {

namespace {

const QString kTlmCrLf = QStringLiteral("\r\n");

int TlmGetal(const tlm::TekstTabel& t, int r, int k) { return tlm::RondGeheel(tlm::Val(t.waarde(r, k))); }

// One capital A to Z: the letter becomes part of a file name and, in KiesLijn, a row number.
bool TlmGeldigeLijn(const QString& letter) { return letter.size() == 1 && letter.at(0) >= u'A' && letter.at(0) <= u'Z'; }

}  // namespace

// An empty path means that there is no deal folder or no valid line; the functions below test for
// it before they read, write or delete.
QString SpvdPad(const Staat& st) {
    if (st.SpelverdMap.isEmpty() || !TlmGeldigeLijn(st.DoelLijn)) return QString();
    return tlm::PadIn(st.SpelverdMap, QStringLiteral("SPVD-") + st.DoelLijn + QStringLiteral(".txt"));
}

int LeesZitdata(Staat& st) {
    st.FoutStatus = 0;
    // Emptied before the read, so a failure leaves no lines of an earlier session in the table.
    // ZittingDatum is replaced only after a good read.
    st.LijnTabel = tlm::TekstTabel();
    const QString pad = (st.SessieMap.isEmpty() || st.ZitdataNaam.isEmpty()) ? QString() : tlm::PadIn(st.SessieMap, st.ZitdataNaam);
    const auto inhoud = pad.isEmpty() ? std::nullopt : tlm::LeesTekstBestand(pad);
    if (!inhoud) {
        st.meldingen.waarschuwing(QStringLiteral("Geen bestand met zittinggegevens aanwezig.") + kTlmCrLf);
        st.FoutStatus = 2;
        return 2;
    }
    const tlm::LijnTabelGelezen g = tlm::LeesLijnTabel(*inhoud);
    if (!g.ok) {
        // the file and the line, so that the user can put it right or take back a copy
        const QString waar = g.tabelGemaakt ? QStringLiteral("het bestand houdt op voor het einde van de lijntabel (regel %1)")
                                            : QStringLiteral("regel %1 is niet te lezen");
        st.meldingen.waarschuwing(QStringLiteral("Fout bij het inlezen van de zittinggegevens.") + kTlmCrLf + kTlmCrLf +
                                  QStringLiteral("Het bestand '") + QDir::toNativeSeparators(pad) + QStringLiteral("': ") +
                                  waar.arg(g.foutRegel) + u'.');
        st.FoutStatus = 1;
        return 1;
    }
    st.LijnTabel = g.tabel;
    st.ZittingDatum = g.datum.value_or(QString());
    return 0;
}

void VulNBBlijnen(Staat& st) {
    st.Lijnen.clear();
    if (LeesZitdata(st) != 0) return;
    for (int r = 1; r <= st.LijnTabel.bovenRij(); ++r) {
        const QString letter = st.LijnTabel.waarde(r, 2).trimmed();
        // Pairs decide, not boards: a line with 4 pairs and 0 boards is listed, one with 0 pairs
        // is not.
        if (TlmGetal(st.LijnTabel, r, 3) > 0 && TlmGeldigeLijn(letter)) st.Lijnen << letter;
    }
}

void KiesLijn(Staat& st, const QString& letter) {
    st.DoelLijn = letter;
    // The row follows from the letter, "C" being 67 - 64 = 3, so the table must hold its lines in
    // letter order from row 1. A letter that is not valid gives row -1, which the reads below are
    // handed as it is.
    const int r = TlmGeldigeLijn(letter) ? letter.at(0).unicode() - 64 : -1;
    const auto& t = st.LijnTabel;
    st.Combitafel = TlmGetal(t, r, 7) == 1;
    // Every board in play, also where the line has more board groups than rounds (a Howell of
    // 6 pairs plays 6 groups in 5 rounds, a skip Mitchell 8 in 7): the boards the session's
    // transfer to the terminal database asks of the line's deal file. Column 4, the boards
    // each pair plays, when the line table gives no board groups.
    const int inSpel = tlm::SpellenVanLijn(t, r).aantal;
    st.AantalLijnSpellen = inSpel > 0 ? inSpel : TlmGetal(t, r, 4);
    const int schema = TlmGetal(t, r, 12);
    // With 3 boards a round and 7 tables this makes 21 boards, whatever the board groups gave.
    if (schema >= 801 && schema <= 810) st.AantalLijnSpellen = TlmGetal(t, r, 6) * TlmGetal(t, r, 13);
    st.SpelnummerVerschoven = 0;
    st.EersteSpelnummer = 1;
    if (st.Combitafel) {
        st.SpelnummerVerschoven = 1;
        // The line plays the last boards of its range: with 24 in column 4 and 8 boards a round it
        // starts at 24 - 8 + 1 = 17. This comes after the schema rule and so overrides its count.
        st.EersteSpelnummer = TlmGetal(t, r, 4) - TlmGetal(t, r, 6) + 1;
        st.AantalLijnSpellen = TlmGetal(t, r, 6);
    }
    // Keeps the count within the rows of the deal tables, which the loops over a line's boards
    // rely on.
    st.AantalLijnSpellen = std::clamp(st.AantalLijnSpellen, 0, tlm::SpelTabel::AantalSpellen);
    // The numbering and the count must be final here: the read places its records by
    // EersteSpelnummer and copies the count, and the check after it asks for exactly those boards.
    LeesSPVDbestandMeld(st);
    MeldOnvolledigSPVD(st);
    st.DoelGevuld = 0;
    for (int i = 1; i <= st.AantalLijnSpellen; ++i)
        if (DoelSpelAanwezig(st, i)) st.DoelGevuld = 1;
}

// Looks at north's four suits only. A void is "-", so "-", "-", "-" and one filled suit is a deal,
// while four times "-" or four empty cells is none. The row needs a board number as well.
bool DoelSpelAanwezig(const Staat& st, int i) {
    const auto& t = st.DoelSpelverdelingTabel;
    bool iets = false, geenStreep = false;
    for (int k = 4; k <= 7; ++k) {
        const QString c = t.waarde(i, k);
        iets = iets || !c.isEmpty();
        geenStreep = geenStreep || c != u"-";
    }
    const QString nr = t.waarde(i, 1).trimmed();
    return iets && geenStreep && !nr.isEmpty() && nr != u"-";
}

// Empty cells are not "-", so a row that was never filled gives 0.
int NoordHandLeeg(const tlm::TekstTabel& t, int r) {
    for (int k = 4; k <= 7; ++k)
        if (t.waarde(r, k) != u"-") return 0;
    return 1;
}

QStringList SPVDregels(const Staat& st) {
    QStringList regels;
    const int tot = std::min(st.HoogsteBronSpel(), st.AantalLijnSpellen);
    const auto& bron = st.Bron.tabel;
    const QString streep = QStringLiteral("-");
    QStringList rij(22);  // fields 1..22 at 0..21
    for (int d = 1; d <= tot; ++d) {
        for (int k = 1; k <= 22; ++k) {
            QString& c = rij[k - 1];
            c = bron.geldig(d, k) ? bron(d, k) : QString();
            // Empty cells become "-" first, so the test for a missing north below catches both an
            // empty hand and one already written as dashes.
            if (k >= 4 && c.isEmpty()) c = streep;
        }
        if (rij[3] == streep && rij[4] == streep && rij[5] == streep && rij[6] == streep) continue;  // no north hand
        // Numbered by source position, not by records written: with first board 17, source board 3
        // becomes 19 even when board 2 was left out.
        rij[0] = QString::number(st.SpelnummerVerschoven ? st.EersteSpelnummer + d - 1 : d);
        if (st.ConvertEng)
            for (int k = 4; k <= 22; ++k)
                if (k != 8 && k != 13 && k != 18) rij[k - 1] = tlm::NaarEngelseKaarten(rij[k - 1]);
        regels << tlm::modSPVD::SpvdRecord(rij);
    }
    return regels;
}

int SchrijfSPVDbestand(Staat& st) {
    st.FoutStatus = 0;
    const QString pad = SpvdPad(st);
    // The reason shown when there is no path, as the writer is then not called.
    QString fout = QStringLiteral("Er is geen spelverdelingsmap van de zitting.");
    if (pad.isEmpty() || !tlm::SchrijfRegelsAtomair(pad, SPVDregels(st), &fout)) {
        // The file is named with the reason.
        if (!pad.isEmpty()) fout = QDir::toNativeSeparators(tlm::ZoekPad(pad)) + QStringLiteral(": ") + fout;
        st.meldingen.waarschuwing(QStringLiteral("De spelverdeling voor lijn '") + st.DoelLijn +
                                  QStringLiteral("' kon niet worden weggeschreven.") + kTlmCrLf + kTlmCrLf + fout + kTlmCrLf +
                                  kTlmCrLf + QStringLiteral("Het bestaande bestand is ongewijzigd."));
        st.FoutStatus = 1;
        return 1;
    }
    return 0;
}

int LeesSPVDbestand(Staat& st) {
    st.DoelSpelverdelingTabel.maak(tlm::SpelTabel::AantalSpellen, 22);
    st.FoutStatus = 0;
    st.AantalDoelSpellen = 0;
    const QString pad = SpvdPad(st);
    auto inhoud = pad.isEmpty() ? std::nullopt : tlm::LeesTekstBestand(pad);
    if (!inhoud) {
        st.FoutStatus = 1;
        return 1;
    }
    tlm::ItemLezer lezer(*inhoud);
    while (!lezer.eindeBestand()) {
        const auto velden = lezer.volgende(22);
        const auto bord = velden ? tlm::NaarInt16(tlm::Val(velden->at(0))) : std::nullopt;
        // In a combination-table line board 19 with first board 17 goes to row 3. A record that is
        // incomplete or has no usable number gets -1, so it is refused by the same test as a row
        // beyond the table.
        const int rij = bord ? (st.SpelnummerVerschoven ? *bord - st.EersteSpelnummer + 1 : *bord) : -1;
        if (rij < 0 || rij > tlm::SpelTabel::AantalSpellen) {
            st.FoutStatus = 1;
            return 1;
        }
        // Column 1 gets the row number, not the number in the file: board 19 above is stored as
        // "3". A board that occurs twice keeps its last record.
        st.DoelSpelverdelingTabel(rij, 1) = QString::number(rij);
        for (int k = 2; k <= 22; ++k) st.DoelSpelverdelingTabel(rij, k) = velden->at(k - 1);
    }
    // The line's board count, not the number of records read; after a failed read it stays 0.
    st.AantalDoelSpellen = st.AantalLijnSpellen;
    return 0;
}

void LeesSPVDbestandMeld(Staat& st) {
    // A missing file holds no deals yet: nothing to say.
    if (LeesSPVDbestand(st) == 0 || !tlm::BestaatBestand(SpvdPad(st))) return;
    st.meldingen.waarschuwing(QStringLiteral("Het spelverdelingsbestand '") + QDir::toNativeSeparators(SpvdPad(st)) +
                              QStringLiteral("' kan niet (helemaal) worden gelezen."));
}

void MeldOnvolledigSPVD(const Staat& st) {
    const QString pad = SpvdPad(st);
    // The tlm reader is meant here, not the function of the same name above. Without a line to
    // compare with, it only tells whether the file reads at all.
    if (pad.isEmpty() || !tlm::BestaatBestand(pad) || !tlm::LeesSPVDbestand(pad)) return;  // none, or said above
    // The transfer to the scoring terminals takes a line's file only with every board the line
    // plays, each once and in order: a file that is not so is said here, with the reason.
    QString fout;
    // Now the line's own boards are asked for: 17 and 8 stand for boards 17 to 24.
    if (tlm::LeesSPVDbestand(pad, tlm::LijnSpellen{st.EersteSpelnummer, st.AantalLijnSpellen}, &fout)) return;
    st.meldingen.waarschuwing(QStringLiteral("De spelverdelingen van lijn ") + st.DoelLijn +
                              QStringLiteral(" worden zo niet naar de scoringsterminals overgebracht:") + kTlmCrLf + kTlmCrLf + fout + u'.' +
                              kTlmCrLf + kTlmCrLf + QStringLiteral("De strook toont de spellen die er zijn."));
}

bool VerwijderSPVDbestand(Staat& st) {
    const QString pad = SpvdPad(st);
    QString fout;
    // Without a path there is nothing to remove, which counts as success.
    if (pad.isEmpty() || tlm::VerwijderBestand(pad, &fout)) return true;
    st.meldingen.waarschuwing(QStringLiteral("De spelverdeling van lijn ") + st.DoelLijn + QStringLiteral(" is niet verwijderd.") + kTlmCrLf +
                              kTlmCrLf + fout);
    return false;
}

QString PBNbestandsnaam(const Staat& st, const QString& extensie) {
    QString naam;
    if (st.CompetitieModus == 1)
        naam = st.ActieveCompetitie.trimmed() + QStringLiteral("_Ro") + QString::number(st.ActCompRonde) + QStringLiteral("_Zi") +
               QString::number(st.ActCompZitting);
    else
        naam = st.ZittingNaam.trimmed();
    naam += QStringLiteral("_Lijn") + st.DoelLijn + u'.' + extensie;
    // Session and competition names are free text: "Di/Wo" becomes "Di_Wo", so that the name stays
    // a single file name, as BewaarPBN requires.
    for (QChar& c : naam)
        if (QStringLiteral("\\/?:*><|").contains(c)) c = u'_';
    return naam;
}

int BewaarPBN(Staat& st) {
    st.FoutStatus = 0;
    // Made from the table in memory, not from the line's file, so it holds the deals of the last
    // read.
    const QString tekst = tlm::modConvertToPBN::MaakPBNtekst(st.DoelSpelverdelingTabel);
    const QString map = tlm::PadIn(st.HoofdMap, QStringLiteral("BridgeZK/BigDeal/Spelverdeling_UitZittingen"));
    const QString naam = PBNbestandsnaam(st, QStringLiteral("pbn"));
    QString mapFout;
    if (!tlm::MaakMap(map, &mapFout)) {
        st.FoutStatus = 1;
        st.meldingen.informatie(QStringLiteral("Er is een probleem met het opslaan van de spelverdeling.") + kTlmCrLf + mapFout + kTlmCrLf +
                                kTlmCrLf + QStringLiteral("Deze aktie wordt afgebroken!") + kTlmCrLf);
        return 1;
    }
    QString fout;
    if (!tlm::IsEnkeleNaam(naam) || !tlm::SchrijfAtomair(tlm::PadIn(map, naam), tlm::CodeerCp1252(tekst + kTlmCrLf), &fout)) {
        st.FoutStatus = 1;
        // the file that could not be written is named with the reason
        if (tlm::IsEnkeleNaam(naam))
            fout = QStringLiteral("Het bestand '") + QDir::toNativeSeparators(tlm::PadIn(map, naam)) +
                   QStringLiteral("' kan niet worden geschreven: ") + fout;
        st.meldingen.informatie(QStringLiteral("Er is een probleem met het opslaan van de spelverdeling.") + kTlmCrLf + fout + kTlmCrLf +
                                QStringLiteral("Deze aktie wordt afgebroken!") + kTlmCrLf);
        return 1;
    }
    st.meldingen.informatie(kTlmCrLf + QStringLiteral("De spelverdelingen van lijn ") + st.DoelLijn + QStringLiteral(" zijn opgeslagen.") +
                            kTlmCrLf + kTlmCrLf + QStringLiteral("in bestand: '") + naam + u'\'' + kTlmCrLf + kTlmCrLf +
                            QStringLiteral("in de map:  '") + map + u'\'');
    return 0;
}

}  // namespace zkexporter::modTLM
