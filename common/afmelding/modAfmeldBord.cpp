/*
 * Carries out the processing of notices on the board state m_st. Each EmailAfm call turns its
 * Verwerking into a modInternetAfm::Melding and hands back an outcome code, with
 * InternetAfmVerwerkt == 1 passed along as a flag. NaVerwerking then redraws and checks the board,
 * while GeplaatsteParen and HeeftRegels only read it.
 */
#include "modAfmeldBord.h"

#include "BordTekening.h"
#include "BordStaat.h"
#include "modBord.h"
#include "modClient.h"
#include "modInternetAfm.h"

namespace afmelding {

namespace {

modInternetAfm::Melding AvMelding(const Verwerking& v) {
    modInternetAfm::Melding m;
    m.regel = v.regel;
    m.soort = v.soort;
    m.naam = v.naam;
    m.invallerNaam = v.invallerNaam;
    m.parenControle = v.parenControle;
    return m;
}

}  // namespace

int BordAfmeldBord::EmailAfm_1(const Verwerking& v, const QString& id) {
    return modInternetAfm::EmailAfm_1(m_st, AvMelding(v), id, m_st.InternetAfmVerwerkt == 1);
}

int BordAfmeldBord::EmailAfm_2(const Verwerking& v, const QString& id) {
    if (m_st.AfmeldadresModus != 1) return modInternetAfm::EmailAfm_2(m_st, AvMelding(v), id, m_st.InternetAfmVerwerkt == 1);
    // The absence address: only a player taken from the field counts as done; one who was on
    // the board already (as a substitute) goes back to his own place without a mark.
    const QString sleutel = QStringLiteral("#2#") + id + u' ';
    // Label 0 is skipped. The space closing the key keeps id 10000 from matching a label with
    // 100001; k equal to the size means not found.
    size_t k = 1;
    while (k < m_st.lblN.size() && !m_st.lblN[k].tekst.contains(sleutel)) ++k;
    // Must be read before EmailAfm_2, which can itself put the label on the board.
    const bool wasOpBord = k < m_st.lblN.size() && m_st.lblN[k].opBord;
    const int uitkomst = modInternetAfm::EmailAfm_2(m_st, AvMelding(v), id, m_st.InternetAfmVerwerkt == 1);
    if (uitkomst == modInternetAfm::NietVerwerkt) return uitkomst;
    if (!m_st.lblN[k].opBord) return modInternetAfm::Niets;
    // Its "afwezig" notes go once the player is back on the board.
    modClient::AfwezigNotitiesWissen(m_st);
    // With the flag at 1 the redraw and check are left to NaVerwerking.
    if (m_st.InternetAfmVerwerkt != 1) {
        modBord::ToonDim(m_st);
        modBord::FoutControle(m_st);
    }
    return wasOpBord ? modInternetAfm::Niets : modInternetAfm::Verwerkt;
}

int BordAfmeldBord::EmailAfm_3(const Verwerking& v, const QString& idBlijft, const QString& invaller) {
    return modInternetAfm::EmailAfm_3(m_st, AvMelding(v), idBlijft, invaller, m_st.InternetAfmVerwerkt == 1);
}

void BordAfmeldBord::NaVerwerking() {
    modBord::ToonDim(m_st);
    modBord::FoutControle(m_st);
    m_st.NaMeldingenVerwerkt();
    // Comes last, so the callback sees the board after the check; it may be unset.
    if (m_ververs) m_ververs();
}

std::vector<AfmeldBord::Paar> BordAfmeldBord::GeplaatsteParen() const {
    std::vector<Paar> paren;
    for (int r = 1; r <= m_st.BordTabel.N(); ++r) {
        const int a = LabelNummer(m_st.BordTabel(r, 3)), b = LabelNummer(m_st.BordTabel(r, 5));
        // A row without two valid labels is skipped, so the list can be shorter than the board; r
        // keeps the real row number.
        if (a <= 0 || b <= 0 || a >= static_cast<int>(m_st.lblN.size()) || b >= static_cast<int>(m_st.lblN.size())) continue;
        const Naamlabel& la = m_st.lblN[static_cast<size_t>(a)];
        const Naamlabel& lb = m_st.lblN[static_cast<size_t>(b)];
        paren.push_back({r, QString::number(HaalIdUitTekst(la.tekst)), QString::number(HaalIdUitTekst(lb.tekst)),
                         BordTekening::LabelNaam(la), BordTekening::LabelNaam(lb)});
    }
    return paren;
}

// Rows count even when none holds a pair.
bool BordAfmeldBord::HeeftRegels() const { return m_st.BordTabel.N() >= 1; }

}  // namespace afmelding
