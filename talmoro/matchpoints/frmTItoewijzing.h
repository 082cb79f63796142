#pragma once
// The dialog "Toewijzing lijnen aan Topintegraal-groep(en) ": the lines of a session put
// into at most ten top-integral groups for the Bridgemates, kept in TIgr.txt.
//
//     frmTItoewijzing d(st, sessieMap, ouder);   // reads <sessieMap>/TIgr.txt
//     if (d.exec() == QDialog::Accepted) ...      // "Akkoord" wrote the file; Rejected:
//                                                 // "Annuleren", nothing written

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
class QLabel;

namespace talmoro {
struct Staat;
}

class frmTItoewijzing : public QDialog {
    Q_OBJECT
public:
    // Without a folder: the active single session's folder.
    frmTItoewijzing(talmoro::Staat& st, QWidget* ouder = nullptr, const QString& sessieMap = QString());

    std::array<QLineEdit*, 11> txt1{};  // 1..10
    QPushButton* cmdAlle = nullptr;     // "Alle lijnen"
    QPushButton* cmdAnnuleren = nullptr;
    QPushButton* cmdAkkoord = nullptr;
    QLabel* lblAantal = nullptr;
    const QString& tigroepen() const { return m_tig; }  // as read, or as written by "Akkoord"

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Akkoord();
    talmoro::Staat& st;
    QString m_pad;
    QString m_tig;
    int m_lijnen = 0;
};
