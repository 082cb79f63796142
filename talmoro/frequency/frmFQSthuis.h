/*
 * Declares a dialog that owns a document and embeds a preview of it, and a separate dialog with a
 * help text. What the getters hand out belongs to the dialog and must not be used after it is
 * gone.
 */
#pragma once
// "Thuisbridge-frequentiestaten": the home-bridge scorecards page by page, and the
// explanation window "Toelichting".

#include "ThuisTekening.h"

#include <QDialog>

#include <memory>

class QPlainTextEdit;
class frmFQSmain;
namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
class Printerkeuze;
class Voorbeeldvenster;
}

class frmFQSthuis : public QDialog {
    Q_OBJECT
public:
    frmFQSthuis(talmoro::Staat& st, const frmFQSmain& hoofd, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmFQSthuis() override;
    // Its geldig is false when the session could not be prepared, whatever the layout itself gave.
    const ThuisTekening::Indeling& indeling() const { return m_ind; }
    tlm::Voorbeeldvenster* voorbeeld() const { return m_venster; }
    tlm::Document* document() const { return m_doc.get(); }

private:
    ThuisTekening::Opties m_opties;
    ThuisTekening::Indeling m_ind;
    std::unique_ptr<tlm::Document> m_doc;
    // Not owned through this pointer: the dialog is its Qt parent and deletes it.
    tlm::Voorbeeldvenster* m_venster = nullptr;
};

// The explanation of home bridge.
class frmFQSuitleg : public QDialog {
    Q_OBJECT
public:
    explicit frmFQSuitleg(QWidget* ouder = nullptr);
    static QString Tekst();
    QPlainTextEdit* txtUitleg = nullptr;
};
