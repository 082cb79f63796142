#pragma once
// "Inzicht in het aantal ontmoetingen in BRIDGE-schema's  en  hun RANDOM vernummeringen".

#include "Ontmoetingen.h"

#include <QWidget>

#include <random>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tlm {
class Meldingen;
}

namespace kruisor {

class Form1 : public QWidget {
public:
    // `schemabestand`: the schema file; `zaad`: the seed of the renumberings.
    Form1(const QString& schemabestand, tlm::Meldingen& m, std::mt19937::result_type zaad = std::random_device{}(),
          QWidget* ouder = nullptr);

    void Laden();
    void Combo2_Click();
    void cmdTest_Click();
    void cmdAkkoord_Click();
    void cmdClear_Click();
    void cmdStartHussel_Click();
    void cmdOntmoetingen_Click();

    QComboBox* Combo2;
    QPlainTextEdit* Text3;
    QPushButton* cmdTest;
    QPushButton* cmdAkkoord;
    QPushButton* cmdClear;
    QListWidget* List1;
    QLabel* Label5;
    QComboBox* Combo1;
    QPushButton* cmdStartHussel;
    QPushButton* cmdOntmoetingen;
    QPlainTextEdit* Text1;
    QPlainTextEdit* Text2;
    QPushButton* cmdEinde;

    int AantalParen = 0;
    int SchemaFout = 0;
    QStringList ParenLijst;
    std::vector<QStringList> HusselingenLijst;

private:
    // Empties the meeting list, the texts of the numberings and the matrix, and the tables.
    void WisVoorbereiding();
    // What "Wissen" and the choice of a schema clear: the prepared tables, the round lines and
    // the count of pairs.
    void WisAlles();
    QString m_schemabestand;
    tlm::Meldingen& m_meldingen;
    std::mt19937 m_gen;
};

}  // namespace kruisor
