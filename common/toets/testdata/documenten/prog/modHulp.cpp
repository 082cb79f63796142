// Only names the surface: "tlm::Schildervlak v(p, 4.0, 4.0);" in a comment paints nothing.
#include "Schildervlak.h"
//     tlm::Schildervlak v(p, 4.0, 4.0);
void Hulp(tlm::Schildervlak& v);
