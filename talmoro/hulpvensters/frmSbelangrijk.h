#pragma once
// "Belangrijk voor het gebruik van schema's" of the main program: how the schema of a new
// session reaches its lines.

#include "SchemaNotitie.h"

namespace talmoro {

class frmSbelangrijk : public tlm::SchemaNotitie {
public:
    explicit frmSbelangrijk(QWidget* ouder = nullptr);
    // The notice: fifteen lines, each ended by CR LF.
    static QString Tekst();
};

}  // namespace talmoro
