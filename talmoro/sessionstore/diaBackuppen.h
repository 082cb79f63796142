#pragma once
// "Backuppen": make, restore and delete backups of all the club's data.

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace talmoro {
struct Staat;

class diaBackuppen : public QDialog {
    Q_OBJECT
public:
    explicit diaBackuppen(Staat& st, QWidget* ouder = nullptr);
    // What happens after a restore: the program ends (a test gives its own).
    std::function<void()> Beeindig;

    QLineEdit* txtBUmap;
    QLineEdit* txtMaakBUnaam;
    QPushButton* cmdPatroon;
    QPushButton* cmdMaakBackup;
    QListWidget* lstBU;
    QLineEdit* txtBUgekozen;
    QPushButton* cmdBUterug;
    QPushButton* cmdVerwBU;
    QPushButton* cmdEinde;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;

    void ToonBackups();
    void cmdMaakBackup_Click();
    void cmdBUterug_Click();
    void cmdVerwBU_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Staat& m_st;
};

}  // namespace talmoro
