#pragma once
// "Toon/print Leider-prestaties": the declarer performances of one line on an A4 page,
// with the line chooser of a top-integral session.

#include <QDialog>
#include <QStringList>

#include <memory>

class QComboBox;
class QLabel;
namespace talmoro {
struct Staat;
}
namespace tlm {
class FunctieDocument;
class Printerkeuze;
class Voorbeeldvenster;
}

class frmToonLeiderPr : public QDialog {
    Q_OBJECT
public:
    frmToonLeiderPr(const talmoro::Staat& st, const QStringList& List2, const QStringList& lstLPlijnen,
                    tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmToonLeiderPr() override;
    tlm::FunctieDocument& document() const { return *m_doc; }
    tlm::Voorbeeldvenster* voorbeeld() const { return m_venster; }

    QLabel* Label1 = nullptr;
    QComboBox* cmbLPlijnen = nullptr;

private:
    QStringList m_rijen;
    std::unique_ptr<tlm::FunctieDocument> m_doc;
    tlm::Voorbeeldvenster* m_venster = nullptr;
};
