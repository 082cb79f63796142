#pragma once
// "Stand Individuele competitie": the individual standing with a minimum number of sessions
// played, shared ranks, and printing in portrait or landscape with its session columns;
// each copy a print job of its own.

#include "IndivStandTekening.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QPrinter;
class QRadioButton;
namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
class Paginabeeld;
class Printerkeuze;
}

class frmCompStandInd : public QDialog {
    Q_OBJECT
public:
    frmCompStandInd(talmoro::Staat& st, modIndivStand::IndivStand& stand, const QString& naam, const QString& datum,
                    bool stepbridge, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmCompStandInd() override;

    void ToonStand();
    // Prints; returns the number of print jobs made.
    int cmdPrinten_Click();
    tlm::Document& voorbeeld() const { return *m_doc; }
    IndivStandTekening::Opties opties() const;

    tlm::Paginabeeld* P1 = nullptr;
    QComboBox* cmbGesp = nullptr;
    QRadioButton* opt1 = nullptr;
    QRadioButton* opt2 = nullptr;
    QComboBox* cmbCopies = nullptr;
    QPrinter* printer = nullptr;

protected:
    void done(int r) override;

private:
    talmoro::Staat& m_st;
    modIndivStand::IndivStand& m_stand;
    QString m_naam, m_datum;
    bool m_stepbridge;
    QStringList m_stepNamen;
    tlm::Printerkeuze& m_keuze;
    std::unique_ptr<tlm::Document> m_doc;
    std::unique_ptr<QPrinter> m_eigenPrinter;
};
