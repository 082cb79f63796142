/*
 * Each pass of the loop in tik handles one phase: it either returns the time at which that phase
 * wants to go on, or changes the phase and lets the next pass handle it at the same `nu`. One call
 * can thus end a pause, pass over skipped pages and draw the next page. All waiting is left to the
 * caller.
 */
#include "Cyclus.h"

#include "Staat.h"

#include <cmath>

namespace tlmpublish {

void Cyclus::start(qint64 nu) {
    m_fase = Fase::NieuweRonde;
    m_t = nu;
}

qint64 Cyclus::tik(qint64 nu) {
    // If every page is skipped, no phase ever waits; the bound ends that round and asks for a new
    // call a second later.
    for (int veiligheid = 0; veiligheid < 1000; ++veiligheid) {
        const Keuzes& k = m_o.keuzes();
        switch (m_fase) {
        case Fase::Gestopt:
            return -1;
        case Fase::NieuweRonde:
            m_aantal = m_o.aantalPaginas();
            m_pagina = 1;
            if (m_aantal <= 0) return nu + 1000;   // nothing to show yet: look again in a second
            m_fase = Fase::Pagina;
            break;
        case Fase::Pagina:
            if (m_pagina > m_aantal) {
                m_fase = Fase::NieuweRonde;
                break;
            }
            if (m_o.overslaan(m_pagina)) {
                ++m_pagina;
                break;
            }
            m_o.toonPagina(m_pagina);
            m_fase = Fase::Beginpauze;
            m_t = nu + k.Pauze1Sec() * 1000LL;
            break;
        case Fase::Beginpauze:
            if (nu < m_t) return m_t;
            m_fase = Fase::Marker;
            m_stap = 0;
            m_t = nu;
            break;
        case Fase::Marker: {
            // An interval of 3 s gives 300 ms a step; steps 0 to 10 make eleven waits, 3.3 s in
            // all.
            const qint64 periode = k.LijnIntervalSec() * 1000LL / kMarkeerStappen;
            if (nu < m_t + periode) return m_t + periode;
            m_o.zetMarker(m_stap, kMarkeerStappen);
            ++m_stap;
            m_t = nu;
            if (m_stap == kMarkeerStappen + 1) {
                m_fase = Fase::Scrollen;
                m_t = nu;
            }
            break;
        }
        case Fase::Scrollen:
            // Tested before the wait, so a page that fits goes straight to the end pause.
            if (std::abs(m_o.paginaTop()) + m_o.viewportHoogte() - 5 * k.Schaal() >= m_o.paginaHoogte()) {
                m_fase = Fase::Eindpauze;
                m_t = nu + k.Pauze2Sec() * 1000LL;
                break;
            }
            if (nu < m_t + k.ScrollSec() * 1000LL) return m_t + k.ScrollSec() * 1000LL;
            m_o.zetPaginaTop(m_o.paginaTop() - k.ScrollMm());
            m_t = nu;
            break;
        case Fase::Eindpauze:
            if (nu < m_t) return m_t;
            ++m_pagina;
            m_fase = Fase::Pagina;
            break;
        }
    }
    return nu + 1000;
}

}  // namespace tlmpublish
