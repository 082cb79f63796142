#pragma once
// "Maak Scriptfile met namen tbv Keuzelijst op Webpagina": the user ticks member groups and
// writes LedenScript/leden.js; "Uitleg" tells how a web page uses it.

#include "modLedenScript.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tlm {
class Printerkeuze;
}

namespace talmoro {

struct Staat;

class frmMaakLedenScript : public QDialog {
    Q_OBJECT
public:
    frmMaakLedenScript(Staat& st, tlm::Printerkeuze& printer, QWidget* ouder = nullptr);
    // How the explanation window is shown (exec by default).
    std::function<void(QDialog&)> toonModaal;

    void GroepenNaarLijst();
    void cmdHaalNamen_Click();
    void cmdMaakLedenScript_Click();
    void cmdHelp_Click();

    QListWidget* lst1 = nullptr;
    QCheckBox* chkPartner = nullptr;
    QPlainTextEdit* txt1 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* cmdMaakLedenScript = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdEinde = nullptr;
    QPushButton* cmdHaalNamen = nullptr;
    QList<modLedenScript::Naam> ListH;
    QString ScriptMap;

private:
    QString ledenbestand() const;
    QStringList GekozenGroepen() const;   // the ticked group entries
    Staat& m_st;
    tlm::Printerkeuze& m_printer;
};

// "Uitleg": how a web page uses leden.js.
class frmMaakLSHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmMaakLSHelp(tlm::Printerkeuze& printer, QWidget* ouder = nullptr);
    static QString Tekst();
    QPlainTextEdit* txt5 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdTerug = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    tlm::Printerkeuze& m_printer;
};

}  // namespace talmoro
