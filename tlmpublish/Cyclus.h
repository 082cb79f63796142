#pragma once
// The display cycle: draw a page, begin pause, the marker's run down the left band,
// scrolling when the page does not fit, end pause, next page; for ever until stopped.
// A state machine on a millisecond clock that the caller supplies: tik(nu) does what is due
// and says when it wants to be called again. The choices are read at each use, so a changed
// pause takes effect at its next use.
#include <QtGlobal>

namespace tlmpublish {

struct Keuzes;

class CyclusOmgeving {
public:
    virtual ~CyclusOmgeving() = default;
    virtual int aantalPaginas() = 0;            // lines of the session, or chosen pictures
    virtual bool overslaan(int pagina) = 0;     // a line without standings of its own
    virtual void toonPagina(int pagina) = 0;    // reads the results again and draws the page
    virtual double paginaHoogte() = 0;          // mm
    virtual double viewportHoogte() = 0;        // mm
    virtual double paginaTop() = 0;             // mm, 0 or negative
    virtual void zetPaginaTop(double top) = 0;
    virtual void zetMarker(int stap, int stappen) = 0;   // at stap / (stappen + 1) of the rows
    virtual const Keuzes& keuzes() = 0;
};

class Cyclus {
public:
    enum class Fase { Gestopt, NieuweRonde, Pagina, Beginpauze, Marker, Scrollen, Eindpauze };
    static constexpr int kMarkeerStappen = 10;

    explicit Cyclus(CyclusOmgeving& omgeving) : m_o(omgeving) {}
    // Starts (or restarts) at the first page.
    void start(qint64 nu);
    void stop() { m_fase = Fase::Gestopt; }
    bool loopt() const { return m_fase != Fase::Gestopt; }
    // Does what is due at `nu`; the time of the next call, or -1 when stopped.
    qint64 tik(qint64 nu);

    Fase fase() const { return m_fase; }
    int pagina() const { return m_pagina; }

private:
    CyclusOmgeving& m_o;
    Fase m_fase = Fase::Gestopt;
    int m_pagina = 0;
    int m_aantal = 0;
    qint64 m_t = 0;
    int m_stap = 0;
};

}  // namespace tlmpublish
