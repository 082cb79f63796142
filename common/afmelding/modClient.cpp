#include "modClient.h"

#include "AfmeldlijstBestand.h"
#include "Codepagina.h"
#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "BordStaat.h"
#include "Tekst.h"
#include "modBord.h"

#include <QDir>
#include <QFileInfo>

namespace afmelding::modClient {

namespace {

// No list open: empty board, no labels, no name.
void CltGeenLijst(BordStaat& st) {
    st.BordTabel.maak(0);
    st.lstHulp.clear();
    st.lstB.clear();
    st.Label5.clear();
    st.AfmeldlijstNaam.clear();
    modBord::Maak_Naamlabels(st);
    st.LedenGroepenTabel = tlm::TekstTabel(0, 3);
    st.Markeringen.clear();
    st.BewaardeLijst.clear();
    st.GelezenLijstPad.clear();
    st.GelezenLijstBytes.clear();
}

// True when `a` and `b` name the same file, as the system knows it.
bool CltZelfdeBestand(const QString& a, const QString& b) {
    const QString x = QFileInfo(tlm::ZoekPad(a)).canonicalFilePath(), y = QFileInfo(tlm::ZoekPad(b)).canonicalFilePath();
    return !x.isEmpty() && x == y;
}

// True when the list may be written at `pad`: the file is the one this copy read or saved and
// holds what it held then, or is another, or the user chose to write over what another program
// or computer saved in it since.
bool CltMagOverschrijven(BordStaat& st, const QString& pad) {
    if (st.GelezenLijstPad.isEmpty() || !CltZelfdeBestand(pad, st.GelezenLijstPad)) return true;
    const std::optional<QByteArray> nu = tlm::LeesBestand(tlm::ZoekPad(pad));
    if (!nu || *nu == st.GelezenLijstBytes) return true;
    return st.meldingen().vraagVerwijderen(
        QStringLiteral("De afmeldlijst '") + QDir::toNativeSeparators(tlm::ZoekPad(pad)) +
        QStringLiteral("' is gewijzigd sinds ze hier werd opgehaald (op een andere computer of door een ander programma).\r\n\r\n"
                       "Wilt u haar toch overschrijven met de lijst op dit bord? Wat daar is opgeslagen, gaat dan verloren.\r\n\r\n"
                       "Bij Nee wordt niets bewaard en blijft uw lijst op het bord staan: haal de lijst opnieuw op om te zien "
                       "wat daar is opgeslagen."));
}

// After a read or a save: the file's bytes as this copy knows them.
void CltOnthoudBestand(BordStaat& st, const QString& pad) {
    const std::optional<QByteArray> nu = tlm::LeesBestand(tlm::ZoekPad(pad));
    st.GelezenLijstPad = nu ? pad : QString();
    st.GelezenLijstBytes = nu.value_or(QByteArray());
}

// The board as an absence list.
Afmeldlijst CltBordAlsLijst(const BordStaat& st) {
    Afmeldlijst l;
    l.RE.maak(st.BordTabel.N(), 7);
    for (int r = 1; r <= st.BordTabel.N(); ++r)
        for (int c = 1; c <= 7; ++c) l.RE(r, c) = st.BordTabel.waarde(r, c);
    l.lstB = st.lstB;
    l.lstHulp = st.lstHulp;
    l.RondeLijnSpelers = st.RondeSpelersPerLijn;
    l.LBdim = st.LedenGroepenTabel;
    l.KleurVolgordeLijnen = st.KleurVolgordeLijnen;
    l.KleurVolgordeGroepen = st.KleurVolgordeGroepen;
    return l;
}

// The lines the open list's file would hold if the board were saved now.
QStringList CltBordRegels(const BordStaat& st) {
    return AfmeldlijstRegels(CltBordAlsLijst(st), AfmeldlijstPad(st, st.Label5), st.AfmeldadresModus == 1);
}

// The reader stores the counts of the member-group table as numbers ("" becomes "0"); they go
// back to the texts the file holds where the value is the same, so that an unchanged list is
// saved as it was read.
void CltLBdimZoalsGeschreven(const QString& inhoud, tlm::TekstTabel& lbdim) {
    const qsizetype a = inhoud.indexOf(QLatin1String("---LBdim---"));
    const qsizetype b = a < 0 ? -1 : inhoud.indexOf(QLatin1String("---Diverse---"), a);
    if (b < 0) return;
    const QStringList regels = tlm::SplitsRegels(inhoud.mid(a, b - a));
    for (qsizetype i = 1; i < regels.size(); ++i) {
        const QStringList v = regels[i].split(u',');
        bool ok = false;
        const int j = v.value(0).trimmed().toInt(&ok);
        if (!ok || j < 0 || j > lbdim.bovenRij()) continue;
        for (int c = 2; c <= 3; ++c)
            if (tlm::Val(v.value(c)) == tlm::Val(lbdim.waarde(j, c))) lbdim(j, c) = v.value(c);
    }
}

}  // namespace

bool AfmeldlijstOphalen(BordStaat& st) {
    tlm::Meldingen& m = st.meldingen();
    if (st.BordTabel.N() > 0 &&
        !m.vraagVerwijderen(QStringLiteral("Let op: Eventuele wijzigingen worden niet bewaard!\r\n\r\n Wilt u toch verdergaan?"),
                            QString(), tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren))
        return false;
    // The board stays as it is until a list has been read whole: a cancelled choice, or no
    // file chosen, leaves every label where it was (making the labels anew puts them home).
    const QString ext = st.AfmeldlijstExtensie.isEmpty() ? QStringLiteral("TLMafm") : st.AfmeldlijstExtensie;
    const QString gekozen = st.KiesBestand(st.AfmeldlijstenMap, QStringLiteral("Afmeldlijst (*.") + ext + QStringLiteral(")|*.") + ext);
    if (gekozen.isEmpty()) return false;  // cancelled
    const QString naam = QFileInfo(gekozen).fileName();
    if (naam.isEmpty()) {
        m.waarschuwing(QStringLiteral("U moet een HV-Afmeldlijst kiezen."));
        return false;
    }
    st.FoutVlag = 0;
    Afmeldlijst l;
    const std::optional<QByteArray> bytes = tlm::LeesBestand(gekozen);
    auto inhoud = tlm::LeesTekstBestand(gekozen);
    // Letters a list from elsewhere holds that the suite's files cannot: the nearest, said once,
    // so that the list can be saved again.
    tlm::Cp1252Aanpassingen aangepast;
    if (inhoud) inhoud = AfmeldlijstInCp1252(*inhoud, QDir::toNativeSeparators(gekozen), aangepast);
    QString reden;
    if (!inhoud || !LeesAfmeldlijstTekst(*inhoud, QStringLiteral("1,2,3,4,5,6,7,"), true, l, &reden)) {
        // Nothing of a half-read list stays open to be saved under the old name.
        CltGeenLijst(st);
        m.waarschuwing(AfmeldlijstLeesfout(gekozen, inhoud ? reden : QStringLiteral("het bestand kan niet worden geopend")));
        st.FoutVlag = 1;
        return false;
    }
    tlm::ZegAanpassingen(m, aangepast);
    st.AfmeldlijstNaam = naam;
    st.BordTabel.maak(std::max(l.RE.bovenRij(), 0));
    for (int r = 1; r <= st.BordTabel.N(); ++r)
        for (int c = 1; c <= 7; ++c) st.BordTabel(r, c) = l.RE.waarde(r, c);
    st.lstB = l.lstB;
    st.lstHulp = l.lstHulp;
    st.RondeSpelersPerLijn = l.RondeLijnSpelers;
    st.KleurVolgordeLijnen = l.KleurVolgordeLijnen;
    st.KleurVolgordeGroepen = l.KleurVolgordeGroepen;
    CltLBdimZoalsGeschreven(*inhoud, l.LBdim);
    st.LedenGroepenTabel = l.LBdim;
    // The label keys of the list point to the same players again.
    modBord::Maak_Naamlabels(st);
    modBord::ToonDim(st);
    modBord::FoutControle(st);
    st.Label5 = naam;
    st.BewaardeLijst = CltBordRegels(st);
    st.GelezenLijstPad = bytes ? gekozen : QString();
    st.GelezenLijstBytes = bytes.value_or(QByteArray());
    return true;
}

QString AfmeldlijstPad(const BordStaat& st, const QString& naam) {
    const QString ext = st.AfmeldlijstExtensie.isEmpty() ? QStringLiteral("TLMafm") : st.AfmeldlijstExtensie;
    const QString bestand = naam.endsWith(ext, Qt::CaseInsensitive) ? naam : naam + u'.' + ext;
    if (!tlm::IsEnkeleNaam(bestand) || st.AfmeldlijstenMap.isEmpty()) return QString();
    return tlm::PadIn(st.AfmeldlijstenMap, bestand);
}

bool SchrijfBordNaar(BordStaat& st, const QString& pad) {
    const Afmeldlijst l = CltBordAlsLijst(st);
    // In absence-address mode the auxiliary columns go back as they stand.
    QString reden;
    if (pad.isEmpty()) {
        reden = QStringLiteral("De naam van de lijst is geen geldige bestandsnaam, of er is geen map voor de afmeldlijsten.");
    } else if (SchrijfAfmeldlijstBestand(l, pad, st.AfmeldadresModus == 1, &reden)) {
        return true;
    } else {
        reden = QStringLiteral("'") + QDir::toNativeSeparators(pad) + QStringLiteral("' kan niet worden geschreven: ") + reden;
    }
    st.meldingen().waarschuwing(QStringLiteral("Er is een fout opgetreden tijdens het maken van de HV-afmeldlijsten!\r\n\r\n") +
                                reden);
    return false;
}

bool MeldAfmeldlijstOpgeslagen(BordStaat& st) {
    if (st.BordTabel.N() <= 0) {
        st.meldingen().waarschuwing(QStringLiteral("Er is niets op te slaan"));
        return false;
    }
    const QString naam = st.Label5;
    const QString pad = AfmeldlijstPad(st, naam);
    if (!pad.isEmpty() && !CltMagOverschrijven(st, pad)) return false;
    if (!SchrijfBordNaar(st, pad)) return false;
    CltOnthoudBestand(st, pad);
    st.BewaardeLijst = CltBordRegels(st);
    st.meldingen().informatie(QStringLiteral("De Afmeldlijst is opgeslagen.\r\n\r\nHet volgende bestand is opgeslagen in de map: ") +
                              QDir::toNativeSeparators(st.AfmeldlijstenMap) + QStringLiteral("\t\r\n\r\n") + naam +
                              QStringLiteral("\r\n\r\nDeze kan als bijlage worden verzonden."));
    return true;
}

bool VraagOpslaanBijSluiten(BordStaat& st) {
    if (st.BordTabel.N() == 0) return true;
    // Nothing changed since the list was read or saved: nothing to ask.
    if (CltBordRegels(st) == st.BewaardeLijst) return true;
    const tlm::Antwoord a = st.meldingen().toon(tlm::MeldingSoort::Vraag, QStringLiteral("Wijzigingen opslaan?"),
                                                QStringLiteral("Afmeldlijst"), tlm::Knoppen::JaNeeAnnuleren);
    if (a == tlm::Antwoord::Annuleren) return false;
    // A list that was not saved (the failure was shown) keeps the window open with its rows.
    if (a == tlm::Antwoord::Ja) return MeldAfmeldlijstOpgeslagen(st);
    return true;
}

bool LijstMetBondsnummers(const BordStaat& st) { return afmelding::LijstMetBondsnummers(st.lstHulp); }

void AfwezigNotitiesWissen(BordStaat& st) {
    for (int r = 1; r <= st.BordTabel.N(); ++r)
        if (st.BordTabel(r, 3).startsWith(QStringLiteral("lbl")) && st.BordTabel(r, 5).startsWith(QStringLiteral("lbl")) &&
            st.BordTabel(r, 6).toUpper().contains(QStringLiteral("AFWEZIG")))
            st.BordTabel(r, 6).clear();
}

QStringList HoeTeGebruiken() {
    const char* teksten[] = {
        "De basis-afmeldlijst is u toegezonden per email. Deze moet u opslaan in de map 'Afmeldlijsten'. Deze map wordt "
        "automatisch aangemaakt bij de opstart van dit programma, in deze programma-map.",
        "1. Klik op 'Afmeldlijst OPHALEN' en kies een lijst.",
        "2. Sleep elke AFWEZIGE speler naar het rechter veld  'Beschikbare spelers'.",
        "3. Rechtsklik op een regel om een paar als afwezig aan te geven.",
        "4. Sleep een speler naar de juiste regel in een Hulpkolom, u mag alle zichtbare spelers kiezen.",
        "5. Rechtsklik in een Hulpkolom om een tekst in te typen, bijv 'afwezig' of de naam van een speler die niet voorkomt.",
        "Alle wijzigingen blijven zichtbaar tbv de ontvanger van deze lijst. U kunt geen regels verwijderen wel toevoegen.",
        "Als u klaar bent kunt u het opgeslagen bestand verzenden als emailbijlage."};
    QStringList uit;
    for (const char* t : teksten) uit << QString::fromUtf8(t);
    return uit;
}

}  // namespace afmelding::modClient
