#pragma once
// The window "Overzicht Lijn-switching".

#include "modLijnSwitch.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tlm {
class FunctieDocument;
class Paginabeeld;
}  // namespace tlm

namespace ranking {

struct RankStaat;

class frmLijnSwitchOverz : public QDialog {
    Q_OBJECT
public:
    explicit frmLijnSwitchOverz(RankStaat& st, QWidget* ouder = nullptr);
    ~frmLijnSwitchOverz() override;
    // Reads RankZitPa.txt again and shows page 1; false when there is nothing to show.
    [[nodiscard]] bool LeesLijnWisselingen();
    const modLijnSwitch::Overzicht& overzicht() const { return m_o; }
    int bladen() const;

    tlm::Paginabeeld* P1;
    QScrollBar* Bladscroll;
    QLabel *txtBlad, *txtAantPages;
    QRadioButton *opt1, *opt2;
    QCheckBox* chkA4Liggend;
    QComboBox* cmbVakBr;
    QPushButton *cmdPrinten, *cmdEinde;
    QPushButton* cmdPDF;   // "PDF maken ..."

private:
    modLijnSwitch::Opmaak opmaak() const;
    RankStaat& m_st;
    modLijnSwitch::Overzicht m_o;
    std::unique_ptr<tlm::FunctieDocument> m_doc;
    bool m_bezig = false;
};

}  // namespace ranking
