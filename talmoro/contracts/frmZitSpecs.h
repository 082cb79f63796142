#pragma once
// The window "Zittingspecificatie van zitting: ...": the line table of the active session
// as a read-only table, one row per line.
//
//     frmZitSpecs venster(st, ouder);
//     venster.exec();

#include "modZitSpecs.h"

#include <QDialog>

#include <memory>

class QScrollArea;
class TekenPaneel;
namespace talmoro {
struct Staat;
}
namespace tlm {
class Opnamevlak;
}

class frmZitSpecs : public QDialog {
    Q_OBJECT
public:
    frmZitSpecs(const talmoro::Staat& st, QWidget* ouder = nullptr);
    ~frmZitSpecs() override;

    QScrollArea* P1 = nullptr;     // the visible part
    TekenPaneel* P2 = nullptr;     // the table
    const modZitSpecs::ZitSpecs& specs() const { return m_specs; }
    const tlm::Opnamevlak& tekening() const { return *m_tekening; }

private:
    modZitSpecs::ZitSpecs m_specs;
    std::unique_ptr<tlm::Opnamevlak> m_tekening;
};
