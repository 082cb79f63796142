#pragma once
// "Onderdrukken van functies die u niet gebruikt": the user ticks the features the club does
// not use; "OK en Opslaan" makes OnderdrukCodes of them.

#include <QDialog>
#include <QList>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace tlm {
class Printerkeuze;
}

namespace talmoro {

struct Staat;

class diaOnderdrukken : public QDialog {
    Q_OBJECT
public:
    diaOnderdrukken(Staat& st, tlm::Printerkeuze& printer, QWidget* ouder = nullptr);

    void cmdSelectAll_Click();
    void cmdDeSelectAll_Click();
    void cmdPrint_Click();
    void cmdAnnuleren_Click();
    void cmdOK_Click();
    void PlaatsLijsten();

    int InhoudHoogte = 0;  // twips, all groups together
    int Annuleren = 0;

    QGroupBox* fraFuncties = nullptr;
    QWidget* fraBinnen = nullptr;
    QList<QListWidget*> lstA;  // 1..6; [0] unused
    QList<QLabel*> Label1;     // 1..6
    QLabel* Label2 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QWidget* P9 = nullptr;
    QPushButton* cmdSelectAll = nullptr;
    QPushButton* cmdDeSelectAll = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdAnnuleren = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zetAlles(bool aan);
    Staat& m_st;
    tlm::Printerkeuze& m_printer;
    QString m_bewaard;
};

}  // namespace talmoro
