/*
 * Four of these five dialogs keep a reference to the caller's RankStaat, which must therefore
 * outlive them; three also keep a pointer to the viewer. Their controls are public, so code
 * holding the dialog can fill them in and click them as a user would.
 */
#pragma once
// The table dialogs: emptying session columns, removing players, the new season, the table
// size and the list of session columns.

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tlm {
// Only declared here: whoever destroys the document that Afdruk returns needs the full type.
class Document;
}

namespace ranking {

struct RankStaat;
class frmToonRk;
class frmMain;

class diaClearKol : public QDialog {
    Q_OBJECT
public:
    diaClearKol(RankStaat& st, frmToonRk* viewer);
    void VulCmb();
    void cmdVerwijder_Click();
    QComboBox* cmbClearKol;
    QCheckBox* chkInschuiven;
    QPushButton *cmdVerwijder, *OKButton;

private:
    RankStaat& m_st;
    frmToonRk* m_viewer;
};

class diaVerwSpeler : public QDialog {
    Q_OBJECT
public:
    diaVerwSpeler(RankStaat& st, frmToonRk* viewer);
    void VulLijst();
    void List2_Click();
    void cmdVerwijder_Click();
    QListWidget* List2;
    QLabel* Label2;
    QPushButton *cmdDeselect, *cmdVerwijder, *OKButton;

private:
    RankStaat& m_st;
    frmToonRk* m_viewer;
};

class diaNieuwSeizoen : public QDialog {
    Q_OBJECT
public:
    diaNieuwSeizoen(RankStaat& st, frmToonRk* viewer, frmMain* hoofd);
    void cmdStartIndeling_Click();
    QComboBox* cmb1;
    QPushButton *cmdStartIndeling, *cmdEinde;

private:
    RankStaat& m_st;
    frmToonRk* m_viewer;
    frmMain* m_hoofd;
};

class frmDBgrootte : public QDialog {
    Q_OBJECT
public:
    explicit frmDBgrootte(RankStaat& st, QWidget* ouder = nullptr);
    QComboBox *cmbNregs, *cmbNkols;
    QPushButton *cmdGRaanpassen, *cmdTerug;

private:
    RankStaat& m_st;
};

// Keeps no reference to the state. Regels is static and takes the state as its argument, so the
// lines can be had without opening a dialog.
class diaZitspecs : public QDialog {
    Q_OBJECT
public:
    explicit diaZitspecs(RankStaat& st, QWidget* ouder = nullptr);
    QPlainTextEdit* Text1;
    QPushButton *cmdPrint, *cmdTerug;
    static QString Regels(const RankStaat& st);
    // The list as "Print" prints it.
    std::unique_ptr<tlm::Document> Afdruk() const;
};

}  // namespace ranking
