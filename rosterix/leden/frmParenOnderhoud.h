#pragma once
// "Paren samenstellen": the fixed pairs of one group-subgroup, made and dissolved from two
// lists of its loose players, saved to the group-subgroup's pairs file or as CSV lists.

#include "Staat.h"
#include "modParen.h"

#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace rosterix {

class frmParenOnderhoud : public QWidget {
    Q_OBJECT
public:
    // The group is the first five characters of the main window's group text.
    frmParenOnderhoud(Staat& st, const QString& groepTekst, QWidget* ouder = nullptr);

    void LaadGroepSubgroep();
    void VulSpelerLijsten();
    void cmdOKE_Click();
    void cmdOntbindt_Click();
    void cmdEinde_Click();
    void cmdVerwParenbest_Click();
    void cmdUitleg_Click();
    // Reads the pairs file as it is now and does again what was done in the window since it
    // was read: the pairs made (when both players are still loose) and dissolved. Tells what
    // could not be done again.
    void LeesOpnieuwMetWijzigingen();
    // The rows of the pair list as shown.
    QStringList PaarRijen() const;

    std::function<int(QDialog&)> toonModaal;

    QString GroepCode;
    QStringList GroepSubgroepen;
    std::vector<modParen::LosseSpeler> Lalle;
    // The pairs file as the pairs shown were read from it (no value: there was none).
    std::optional<QByteArray> ParenGelezen;
    // The file could not be read whole (named when it was read): it is not written over.
    bool ParenOnleesbaar = false;
    // What was done in the window since the file was read: the pair rows made and the
    // pairs dissolved ("key-key"), so that they can be done again on the file as it is now.
    QStringList GemaaktePaaren;
    QStringList OntbondenParen;

protected:
    // The close box with pairs made or dissolved and not saved asks before they go.
    void closeEvent(QCloseEvent* e) override;

public:
    QLineEdit* txtGroep;
    QComboBox* cmbNBBledengr;
    QListWidget* L1;
    QListWidget* L2;
    QListWidget* L3;
    QLabel* lblAantalSpelers;
    QLabel* lblAantalParen;
    QPushButton* cmdOKE;
    QPushButton* cmdOntbindt;
    QPushButton* cmdEinde;
    QPushButton* cmdAnnu;
    QPushButton* cmdVerwParenbest;
    QPushButton* cmdUitleg;
    QPushButton* cmdPrintVast;
    QPushButton* cmdPrintLos;

private:
    bool m_zonderVragen = false;   // "Annuleren" or a save closes without the question
    QString m_geladen;             // the group-subgroup whose pairs the lists hold
    // What "Opslaan en Einde" saves, without closing: true when saved or nothing was to be
    // saved; false when the window keeps its pairs (the reason said).
    [[nodiscard]] bool BewaarParen();
    // Another group-subgroup chosen in the list while pairs are made or dissolved and not
    // saved: asked about first. False when the one read last stays chosen.
    [[nodiscard]] bool MagWisselen();
    void ZetKnopMaakPaar(int aan);
    void ZetKnopOntbind(int aan);
    void SpelerGeklikt();
    void ToonParen(QStringList rijen);
    QString GekozenGroepSubgroep() const;
    [[nodiscard]] std::optional<QByteArray> ParenBestandNu() const;

    Staat& m_st;
};

}  // namespace rosterix
