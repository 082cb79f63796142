#pragma once
// "Schema-uitleg": help on the families of movement schemas, printable.

#include <QDialog>

#include <memory>

class QPushButton;
class QTextEdit;
namespace tlm {
class Printerkeuze;
}

namespace talmoro {
struct Staat;

// The help text of the window.
QString SchemaUitlegTekst();

class frmSchemaUitleg : public QDialog {
    Q_OBJECT
public:
    explicit frmSchemaUitleg(Staat& st, QWidget* ouder = nullptr);
    ~frmSchemaUitleg() override;
    // Tests give a printer choice that prints to PDF.
    void zetPrinterkeuze(tlm::Printerkeuze* keuze) { m_keuze = keuze; }

    QTextEdit* txtUitleg;
    QPushButton* cmdPrint;
    QPushButton* cmdEinde;

    void cmdPrint_Click();

private:
    Staat& m_st;
    std::unique_ptr<tlm::Printerkeuze> m_eigenKeuze;
    tlm::Printerkeuze* m_keuze;
};

}  // namespace talmoro
