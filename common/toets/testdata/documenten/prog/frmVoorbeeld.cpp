// A program's sheet drawn on the recording surface first and shown or printed from there.
#include "Opnamevlak.h"
void Toon() {
    tlm::Opnamevlak blad;
    tlm::OpnameDocument doc(blad);
}
