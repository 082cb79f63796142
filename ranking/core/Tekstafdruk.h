#pragma once
// The printed form of a window's text (an explanation, a list of sessions, a calculation):
// its lines in a fixed-pitch font down A4 pages, a tab to the next multiple of eight
// characters as on the screen. A line wider than the paper goes on at the next line, so
// nothing is lost past the edge; a page full goes on at the next page.

#include "Document.h"
#include "Tekenvlak.h"

#include <QStringList>

#include <memory>

namespace ranking {

struct Tekstopmaak {
    tlm::Lettertype letter{QStringLiteral("Courier New"), 10};
    double links = 15, boven = 15;   // mm; the right margin is the left one
    double regelafstand = 4.4;       // mm from line to line
    int perPagina = 60;
};

// The tabs of a line spelled out as blanks, every eight characters.
QString TabsUitgeschreven(const QString& regel);

std::unique_ptr<tlm::Document> TekstDocument(const QStringList& regels, const Tekstopmaak& opmaak = {});

}  // namespace ranking
