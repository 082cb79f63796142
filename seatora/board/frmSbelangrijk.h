#pragma once
// "Belangrijk voor het gebruik van schema's" of the seating program: how lines get their
// movements. The schema window's button "Belangrijk" shows it beside itself.

#include "SchemaNotitie.h"

namespace seatora {

class frmSbelangrijk : public tlm::SchemaNotitie {
public:
    explicit frmSbelangrijk(QWidget* ouder = nullptr);
    // The seating program's own text, every line ended by CR LF.
    static QString SchemaBelangrijk();
};

}  // namespace seatora
