// A program's list, made as every list is: a document of pages.
#include "Document.h"
void Toon() { tlm::FunctieDocument doc(1, tlm::Paginaformaat::A4(), [](tlm::Tekenvlak&, int) {}); }
