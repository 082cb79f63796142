#include "modAfmeldlijst.h"

#include "Melding.h"
#include "Staat.h"
#include "Bestanden.h"
#include "Tekst.h"
#include "AfmeldlijstBestand.h"
#include "modClient.h"

#include "Codepagina.h"

#include <QDir>

namespace seatora::modAfmeldlijst {

bool LeesAfmeldlijst(Staat& st, const QString& pad, const QString& secties) {
    auto inhoud = tlm::LeesTekstBestand(pad);
    // Letters a list from elsewhere holds that the suite's files cannot: the nearest, said once.
    tlm::Cp1252Aanpassingen aangepast;
    if (inhoud) inhoud = afmelding::AfmeldlijstInCp1252(*inhoud, QDir::toNativeSeparators(pad), aangepast);
    afmelding::Afmeldlijst l;
    l.KleurVolgordeLijnen = st.KleurVolgordeLijnen;
    l.KleurVolgordeGroepen = st.KleurVolgordeGroepen;
    l.RondeLijnSpelers = st.RondeSpelersPerLijn;
    l.lstB = st.lstB;
    l.lstHulp = st.lstHulp;
    QString reden = QStringLiteral("het bestand kan niet worden gelezen");
    // A list that cannot be read changes nothing: the board and the lists stay as they were.
    if (!inhoud || !afmelding::LeesAfmeldlijstTekst(*inhoud, secties, st.AfmeldadresModus == 1, l, &reden)) {
        st.meldingen().waarschuwing(afmelding::AfmeldlijstLeesfout(pad, reden));
        st.FoutVlag = 1;
        return false;
    }
    tlm::ZegAanpassingen(st.meldingen(), aangepast);
    st.BordTabel.maak(std::max(l.RE.bovenRij(), 0));
    for (int r = 1; r <= st.BordTabel.N(); ++r)
        for (int c = 1; c <= 7; ++c) st.BordTabel(r, c) = l.RE.waarde(r, c);
    st.LabelTekstTabel.assign(l.AfmeldLabelTabel.cbegin(), l.AfmeldLabelTabel.cend());
    if (st.LabelTekstTabel.empty()) st.LabelTekstTabel.assign(1, QString());
    st.lstB = l.lstB;
    st.lstHulp = l.lstHulp;
    st.RondeSpelersPerLijn = l.RondeLijnSpelers;
    st.KleurVolgordeLijnen = l.KleurVolgordeLijnen;
    st.KleurVolgordeGroepen = l.KleurVolgordeGroepen;
    if (secties.contains(QStringLiteral("6,"))) st.LedenGroepenTabel = l.LBdim;
    return true;
}

QString AfmeldlijstPad(const Staat& st, const QString& naam) {
    const QString bestand = afmelding::AfmeldlijstBestandsnaam(naam);
    if (bestand.isEmpty() || st.AfmeldlijstenMap.isEmpty()) return QString();
    return tlm::PadIn(st.AfmeldlijstenMap, bestand);
}

bool SchrijfAfmeldlijst(Staat& st, const QString& naam) { return SchrijfAfmeldlijstNaar(st, AfmeldlijstPad(st, naam)); }

bool SchrijfAfmeldlijstNaar(Staat& st, const QString& pad) { return afmelding::modClient::SchrijfBordNaar(st, pad); }

}  // namespace seatora::modAfmeldlijst
