#pragma once
// The schema windows: the session's schemas ("Schema's"), every available schema ("Bekijk
// de voorhanden schema's") and the collection tool ("Schemadata naar bestand").

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
namespace tlm {
class Document;
class Printerkeuze;
}

namespace talmoro {
struct Staat;

// A schema text (lines ended by CR LF) as it is printed: Courier New 9, page after page, a
// line wider than the page going on on the next line.
std::unique_ptr<tlm::Document> SchemaDocument(const QString& tekst, bool liggend);

class frmSchemaTonen : public QDialog {
    Q_OBJECT
public:
    explicit frmSchemaTonen(Staat& st, QWidget* ouder = nullptr);
    ~frmSchemaTonen() override;
    void zetPrinterkeuze(tlm::Printerkeuze* keuze) { m_keuze = keuze; }

    QPlainTextEdit* txtSchema;
    QLabel* lblLijn;
    QComboBox* cmbSchemaLijn;
    QCheckBox* chkAlle;
    QPushButton* cmdPrint;
    QPushButton* cmdEinde;
    int BreedsteRegel = 0;

    void SchemaTonen();
    void SchemaTonenAlle();
    void cmdPrint_Click();

private:
    Staat& m_st;
    std::unique_ptr<tlm::Printerkeuze> m_eigenKeuze;
    tlm::Printerkeuze* m_keuze;
};

class diaBekijkSchemas : public QDialog {
    Q_OBJECT
public:
    explicit diaBekijkSchemas(Staat& st, QWidget* ouder = nullptr);
    QListWidget* lstSchemas;
    QPushButton* cmdUitleg;
    QPushButton* cmdEinde;
    void SchemasTonen();

private:
    Staat& m_st;
};

class frmSchemasNaarBestand : public QDialog {
    Q_OBJECT
public:
    explicit frmSchemasNaarBestand(Staat& st, QWidget* ouder = nullptr);
    QPlainTextEdit* txtResultaat;
    QLineEdit* txtNummers;
    QPushButton* cmdHaalop;
    QPushButton* cmdOpslaan;
    QPushButton* cmdEinde;
    void cmdHaalop_Click();
    void cmdOpslaan_Click();

private:
    Staat& m_st;
};

}  // namespace talmoro
