#pragma once
// "Eerste pagina van de gidsbriefjes": the first sheet of guide cards, fitted to the window's
// height; "Toon 1:1" shows it at its real size.
//
//     frmToonGB view(document, ouder);   // the document's first page is the first sheet
//     view.exec();

#include <QDialog>

class QPushButton;
namespace tlm {
class Document;
class Paginabeeld;
}

class frmToonGB : public QDialog {
    Q_OBJECT
public:
    frmToonGB(tlm::Document& doc, QWidget* ouder = nullptr);

    // The document the view shows.
    tlm::Document& document() const { return m_doc; }

    tlm::Paginabeeld* P5 = nullptr;
    QPushButton* cmdToon1op1 = nullptr;

    // Fits the sheet to the height of the view (the zoom at which the whole page shows).
    void PasAan();
    void cmdToon1op1_Click();

private:
    tlm::Document& m_doc;
};
