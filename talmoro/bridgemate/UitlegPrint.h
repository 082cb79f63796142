#pragma once
// The printed form of an explanation window's text: Arial 10 (or the size given), four empty lines, then the
// text line by line, long lines wrapped at word boundaries, as many pages as it takes.

#include <QString>

#include <memory>

namespace tlm { class Document; }

namespace talmoro {

std::unique_ptr<tlm::Document> UitlegDocument(const QString& tekst, int grootte = 10);

}  // namespace talmoro
