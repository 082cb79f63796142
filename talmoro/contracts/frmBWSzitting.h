#pragma once
// "Kies het BWS-bestand ": builds a session from a terminal database. Four folder buttons
// list the databases of the folders the federation program and Bridge-It keep them in and
// offer their sessions, newest first; "Start het ophalen" builds the session (or, in
// contract mode, only chooses the database and optionally fetches its deals for the active
// session). "Terug" hands the imported session's name to the main window.
//
//     frmBWSzitting venster(st, false, ouder);
//     toonModaal(venster);          // then st.NieuweBWSZitting names the session to select

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform {
class AccessBron;
}

namespace talmoro {
struct Staat;

class frmBWSzitting : public QDialog {
    Q_OBJECT
public:
    frmBWSzitting(Staat& st, bool contractModus, QWidget* ouder = nullptr);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr;
    QGroupBox* Frame1 = nullptr;   // the folders
    QGroupBox* Frame2 = nullptr;   // the steps
    QGroupBox* Frame3 = nullptr;   // whose folders
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QPushButton *cmdKiesMapNBB3 = nullptr, *cmdKiesMapNBB4 = nullptr, *cmdKiesMap2 = nullptr, *cmdKiesMap4 = nullptr;
    QPushButton* cmdKiesMap3 = nullptr;
    QLabel *Label5 = nullptr, *Label7 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
    QLabel *Label6 = nullptr, *Label8 = nullptr, *Label13 = nullptr, *Label14 = nullptr;
    QLabel *Label10 = nullptr, *Label3 = nullptr;
    QLineEdit* Text1 = nullptr;
    std::array<QCheckBox*, 5> chk{};
    std::array<QLabel*, 5> Image1{};   // the ticks of the steps done
    QPushButton *cmdStartOphalen = nullptr, *cmdToelichting = nullptr, *cmdTerug = nullptr;
    QPushButton* cmdHaalNBBlidSpecs = nullptr;  // "Haal NBBlidSpecs"

    // Offers the listed entries (ascending, with their stamps) and returns the one chosen
    // without its stamp; empty after "Annuleren". The window shows diaKiesBWS; tests answer.
    std::function<QString(const QStringList& List2)> KiesUitLijst;
    // The choice between the two federation programs when both are installed, and how their
    // member database is opened (the real reader by default); tests answer both.
    std::function<int()> KiesRekenprogramma;
    std::function<std::unique_ptr<platform::AccessBron>(const QString& pad)> OpenLedenbestand;

    // The folder buttons: 3 and 4 the running sessions, 2 the desktop, 1 the documents.
    void GaNaarBWSmap(int knop);
    void cmdKiesMap3_Click();
    void cmdStartOphalen_Click();
    void cmdToelichting_Click();
    void cmdTerug_Click();
    // The federation's member details (NBBlidSpecs.txt) of the session the import built
    // (in contract mode: of the active session).
    void cmdHaalNBBlidSpecs_Click();
    bool contractModus() const { return m_contractModus; }
    bool bezig() const { return m_bezig; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ZetMapTeksten();
    void VerbergVinkjes();
    void Text1_Change();

    Staat& st;
    bool m_contractModus;
    bool m_bezig = false;
};

}  // namespace talmoro
