#pragma once
// "Importeer lijnen uit Logbestand": before the contracts of the log transfer file are taken
// into the entry grid, shows the session and lines the file holds, warns that existing
// contracts are overwritten, and lets the user tick the lines to import.
//
//     st.LogKop = firstRecord;  st.LogLijnen = "ABC";
//     diaLogImport dia(st);
//     dia.exec();
//     // st.LogLijnen: the ticked letters in list order, "" when nothing is to be imported
//
// The close box acts as "Annuleren".

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace talmoro {
struct Staat;

class diaLogImport : public QDialog {
    Q_OBJECT
public:
    explicit diaLogImport(Staat& st, QWidget* ouder = nullptr);

    QLabel* Label4 = nullptr;   // session date and time
    QLabel* Label5 = nullptr;   // federation file name
    QLabel* Label7 = nullptr;   // the incoming letters
    QLabel* Label11 = nullptr;  // unequal number of lines
    QListWidget* List1 = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* CancelButton = nullptr;

    void Form_Load();
    void cmdImport_Click();
    void CancelButton_Click();

    // "Annuleren", Escape and the close box: nothing is imported.
    void reject() override;

private:
    Staat& st;
};

// The number of lines of the active session (rows of the line table).
int AantalSessieLijnen(const Staat& st);

}  // namespace talmoro
