/*
 * Maps several indexes onto flat vectors and checks each index before touching a cell. Reads
 * outside the limits give an empty text and writes there are dropped, so callers get no signal of
 * a wrong index.
 */
#include "Staat.h"

namespace quadrilo {

// Discards all earlier cells. The extra one per dimension makes the given counts valid indexes,
// next to 0.
void ZitspecTabel::maak(int lijnen, int paren, int wedstrijden, int rondes) {
    m_l = lijnen;
    m_p = paren;
    m_w = wedstrijden;
    m_r = rondes;
    m_cellen.assign(static_cast<size_t>(lijnen + 1) * static_cast<size_t>(paren + 1) * static_cast<size_t>(wedstrijden + 1) *
                        static_cast<size_t>(rondes + 1),
                    QString());
}

int ZitspecTabel::index(int lijn, int paar, int wed, int ronde) const {
    if (lijn < 0 || lijn > m_l || paar < 0 || paar > m_p || wed < 0 || wed > m_w || ronde < 0 || ronde > m_r) return -1;
    // After maak(2, 3, 1, 4) there are 120 cells; (1, 2, 1, 3) gives ((1*4+2)*2+1)*5+3 = 68, and
    // the last cell is 119.
    return ((lijn * (m_p + 1) + paar) * (m_w + 1) + wed) * (m_r + 1) + ronde;
}

QString ZitspecTabel::cel(int lijn, int paar, int wed, int ronde) const {
    const int i = index(lijn, paar, wed, ronde);
    return i < 0 ? QString() : m_cellen[static_cast<size_t>(i)];
}

void ZitspecTabel::zet(int lijn, int paar, int wed, int ronde, const QString& tekst) {
    const int i = index(lijn, paar, wed, ronde);
    if (i >= 0) m_cellen[static_cast<size_t>(i)] = tekst;
}

QString Lijntabel::waarde(int lijn, int kolom) const {
    if (lijn < 0 || lijn > 26 || kolom < 0 || kolom >= kolommen) return QString();
    return cellen[static_cast<size_t>(lijn * kolommen + kolom)];
}

void Lijntabel::zet(int lijn, int kolom, const QString& t) {
    if (lijn < 0 || lijn > 26 || kolom < 0 || kolom >= kolommen) return;
    cellen[static_cast<size_t>(lijn * kolommen + kolom)] = t;
}

QString Staat::ParenXML(int lijn, int paar, int veld) const {
    if (lijn < 0 || lijn > 26 || paar < 0 || paar > 32 || veld < 0 || veld > 2) return QString();
    // The limits mirror the 27 * 33 * 3 allocation: the highest index is (26*33+32)*3+2 = 2672 of
    // 2673 cells. Change both together.
    return ParenXMLTabel[static_cast<size_t>((lijn * 33 + paar) * 3 + veld)];
}

}  // namespace quadrilo
