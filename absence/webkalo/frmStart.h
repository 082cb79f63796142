#pragma once
// Webkalo's start window: the club name, the playing moment whose site data is made, the
// moments that have a data script and the removal of one of them.

#include "frmAfmelden.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace webkalo {

struct Staat;


class frmStart : public QWidget {
    Q_OBJECT
public:
    explicit frmStart(Staat& st, QWidget* ouder = nullptr);
    ~frmStart() override;
    void Form_Load();
    void cmbSpeeldag_Click();
    // "Maak de AFMELD-data": the moment's data window (modal); null when refused.
    frmAfmelden* cmdAfmeld_Click();
    void Scripts_naar_lstHulp();
    void cmdVerwijderDag_Click();
    void SchrijfInstellingen();
    frmAfmelden* afmelden() const { return m_afmelden; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Staat& m_st;
    QStringList m_gelezen;   // AfmScript.ini's own lines as read or last saved
    QLineEdit* m_txtClubnaam = nullptr;
    QCheckBox* m_chkToonInvallers = nullptr;
    QComboBox* m_cmbSpeeldag = nullptr;
    QPushButton* m_cmdAfmeld = nullptr;
    QListWidget* m_lstHulp = nullptr;
    QPointer<frmAfmelden> m_afmelden;
};

}  // namespace webkalo
