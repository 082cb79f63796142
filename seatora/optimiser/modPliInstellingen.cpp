/*
 * Moves the optimiser settings between Staat and their text file. Loading fills the fields of
 * Staat item by item and returns a text for the user when a number was refused; saving writes the
 * lines that TLMpliRegels builds from the same fields. Both work on st.OptInstellingenPad, which
 * must be set beforehand, as neither derives it.
 */
#include "modPliInstellingen.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Staat.h"
#include "Tekst.h"

#include <optional>

namespace seatora::modPliInstellingen {

namespace {

void PliStandaard(Staat& st) {
    st.AantalSamples = 200;
    st.ToonOptimaliseerActies = 0;
    st.LogboekAan = 0;
    st.LogboekNiveau = 0;
    st.OptimaliseerWijze = 0;
}

}  // namespace

QString InstellingenPad(const Staat& st) { return tlm::PadIn(st.PlintoMap, QStringLiteral("TLMpli.ini")); }

QString Load_TLMpliIniFile(Staat& st) {
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(st.OptInstellingenPad));
    if (!inhoud || st.OptInstellingenPad.isEmpty()) {
        PliStandaard(st);
        return QString();
    }
    // The first five keys share their index with these pointers. Indexes 5 (text) and 6 (its own
    // field) have no entry here and must branch off before getallen[k]; a new key also changes the
    // 7 in the loop and TLMpliRegels.
    int* const getallen[] = {&st.AantalSamples, &st.ToonOptimaliseerActies, &st.LogboekAan, &st.LogboekNiveau,
                             &st.OptimaliseerWijze};
    const QString sleutels[] = {QStringLiteral("SAMP="), QStringLiteral("BATCHAAN="), QStringLiteral("PLILAAN="),
                                QStringLiteral("PLILMOD="), QStringLiteral("PLIOPT="), QStringLiteral("DEFPRC="),
                                QStringLiteral("RTOVERN=")};
    tlm::ItemLezer lezer(*inhoud);
    while (const auto item = lezer.volgende()) {
        for (int k = 0; k < 7; ++k) {
            const auto waarde = tlm::SleutelWaarde(*item, sleutels[k]);
            if (!waarde) continue;
            if (k == 5) {
                st.StandaardRankComp = *waarde;
                continue;
            }
            // 99999 does not fit 16 bits and ends the reading here; 20000 fits, and is caught only
            // by the range check after the loop.
            const auto getal = tlm::NaarInt16(static_cast<double>(tlm::RondHalfEven(tlm::Val(*waarde))));
            if (!getal) {
                // Numbers read earlier are undone too: after "PLILAAN=1", "SAMP=99999" sets
                // LogboekAan back to 0, and the items after it are not read.
                PliStandaard(st);
                return QStringLiteral("In ") + st.OptInstellingenPad + QStringLiteral(" staat ") + *item +
                       QStringLiteral(": dat getal is te groot.\r\nPlinto rekent nu met de standaardinstellingen (200 samples).");
            }
            if (k == 6) st.RusttafelsVorigeRonden = *getal;
            else *getallen[k] = *getal;
        }
    }
    // Checked after the loop, so only the last SAMP counts: "SAMP=0" followed by "SAMP=400" gives
    // 400 and no message. The other settings stay as read.
    if (st.AantalSamples < kMinSamples || st.AantalSamples > kMaxSamples) {
        const int fout = st.AantalSamples;
        st.AantalSamples = 200;
        return QStringLiteral("In ") + st.OptInstellingenPad + QStringLiteral(" staat SAMP=") + QString::number(fout) +
               QStringLiteral(": het aantal samples moet tussen ") + QString::number(kMinSamples) + QStringLiteral(" en ") +
               QString::number(kMaxSamples) + QStringLiteral(" liggen.\r\nPlinto rekent nu met 200 samples.");
    }
    return QString();
}

QStringList TLMpliRegels(const Staat& st) {
    return {QStringLiteral("SAMP=") + QString::number(st.AantalSamples),
            QStringLiteral("BATCHAAN=") + QString::number(st.ToonOptimaliseerActies),
            QStringLiteral("PLILAAN=") + QString::number(st.LogboekAan),
            QStringLiteral("PLILMOD=") + QString::number(st.LogboekNiveau),
            QStringLiteral("PLIOPT=") + QString::number(st.OptimaliseerWijze),
            QStringLiteral("DEFPRC=") + st.StandaardRankComp,
            QStringLiteral("RTOVERN=") + QString::number(st.RusttafelsVorigeRonden)};
}

bool Save_TLMpliIniFile(Staat& st, QString* fout) {
    // Loading takes an empty path as a missing file, but saving must report it, as nothing would
    // be written.
    if (st.OptInstellingenPad.isEmpty()) {
        if (fout) *fout = QStringLiteral("geen map voor Plinto");
        return false;
    }
    return tlm::SchrijfEigenRegels(st.OptInstellingenPad, TLMpliRegels(st), fout);
}

}  // namespace seatora::modPliInstellingen
