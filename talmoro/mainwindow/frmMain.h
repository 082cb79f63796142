#pragma once
// The main window. For now a plain window that runs the start-up and shows what it found.

#include <QMainWindow>

class QPlainTextEdit;
class QPushButton;

namespace talmoro {

struct Staat;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(Staat& st, QWidget* ouder = nullptr);
    // The load handler: start-up in its fixed order; the overview then shows the result.
    void Laden();
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdEinde = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Staat& m_st;
};

}  // namespace talmoro
