#pragma once
// "Combitafels instellen": the last step of setting up a session in which two or more lines
// have a sit-out pair. Lines are paired NS against EW; "Akkoord" writes the combination
// tables and ends the seating program.

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace seatora {

struct Staat;

class diaCombiTafels : public QDialog {
    Q_OBJECT
public:
    explicit diaCombiTafels(Staat& st, QWidget* ouder = nullptr);
    void List1_Click();
    void List2_Click();
    void cmdStelin_Click();
    void cmdVerwijder_Click();
    void cmdTerug_Click();
    void cmdOk_Click();
    QStringList Lijst() const { return m_lijst; }

    // Back to a fresh schema window; and the end of the seating program.
    std::function<void()> terugNaarSchemas;
    std::function<void()> beeindigProgramma;

    QListWidget *List1, *List2;
    QLabel *Label4, *Label5;
    QPlainTextEdit* Text1;
    QComboBox* cmbSpelE;
    QPushButton *cmdStelin, *cmdVerwijder, *cmdCTspel1, *cmdTerug, *cmdOK;

private:
    void toonLijst();
    void kies(QListWidget* lijst, QLabel* label, QString& keuze, const QString& andere);
    Staat& m_st;
    QStringList m_lijst;
    QString m_ns = QStringLiteral("----"), m_ew = QStringLiteral("----");
};

}  // namespace seatora
