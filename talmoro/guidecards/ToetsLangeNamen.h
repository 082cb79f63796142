#pragma once
// For tests: a club (the demo club, or any copied into a test folder) whose register, club
// and session carry the longest names a Dutch club has (tlm::toets::LangeSpelers(),
// LangeClubnaam(), LangeZittingnaam()), so that every drawing can be checked with them.
//
//     talmoro::toets::ZetLangeLeden(st);        // the register on disk, then read again
//     talmoro::toets::ZetLangeNamen(st);        // and the club, the session, a pairs file's names
//
// Member k of the register (from 0, in the file's order) gets long player k (cycling), so
// the demo's pair "100001 - 100002" becomes "Johanna Wilhelmina van Barneveld-Oudshoorn-
// Hoogendijk - Anne-Marie van den Heuvel-Brinkhorst".

#include "Bestanden.h"
#include "Opmaakkeuring.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen_Spelers.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <string>

namespace talmoro::toets {

// Rewrites the register file of st.SpelersMap with the long names (the other fields as they
// stand) and reads it into st. False when the register cannot be read or written.
[[nodiscard]] inline bool ZetLangeLeden(Staat& st) {
    const QString pad = QDir(st.SpelersMap).filePath(QStringLiteral("TLMspelers.txt"));
    const auto regels = tlm::LeesRegels(pad);
    if (!regels || regels->isEmpty()) return false;
    const auto& lang = tlm::toets::LangeSpelers();
    QStringList uit{regels->first()};
    int k = 0;
    for (qsizetype i = 1; i < regels->size(); ++i) {
        QStringList v = regels->at(i).split(u',');
        if (v.size() >= 6) {
            const tlm::Naamdelen& d = lang[static_cast<size_t>(k++) % lang.size()];
            v[3] = d.voornaam;
            v[4] = d.tussenvoegsel;
            v[5] = d.achternaam;
        }
        uit << v.join(u',');
    }
    if (!tlm::SchrijfRegelsAtomair(pad, uit)) return false;
    return modAlgemeen::LeesSpelerNamen(st);
}

// The long register (when the club has one), the long club name and session name, and the
// long pair names in every pairs-table cell that holds names rather than member keys.
[[nodiscard]] inline bool ZetLangeNamen(Staat& st) {
    const bool leden = !QFileInfo::exists(QDir(st.SpelersMap).filePath(QStringLiteral("TLMspelers.txt"))) ||
                       ZetLangeLeden(st);
    st.ClubNaam = tlm::toets::LangeClubnaam();
    st.ZittingTitel = tlm::toets::LangeZittingnaam();
    int k = 0;
    for (int l = 0; l <= st.PaarTabel.bovenRij(); ++l)
        for (int p = 1; p <= st.PaarTabel.bovenKolom(); ++p) {
            QString& cel = st.PaarTabel(l, p);
            if (cel.trimmed().isEmpty() || tlm::IsGeenPaar(cel)) continue;
            bool getal = false;
            tlm::SplitsPaarNaam(cel).first.trimmed().toDouble(&getal);
            if (!getal) cel = tlm::toets::LangePaarnaam(k++);
        }
    return leden;
}

// The layout faults of a recording, one a line, for a test's EXPECT_EQ(..., ""); empty when
// there are none.
inline std::string Opmaakfouten(const tlm::Opnamevlak& v, const tlm::toets::Naamkeuring& namen = {}) {
    return tlm::toets::Opmaakfouten(v, namen).join(QStringLiteral("\n")).toStdString();
}

}  // namespace talmoro::toets
