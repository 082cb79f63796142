#pragma once
// "Update-historie": the history of all versions in one read-only text box, unwrapped.

#include <QDialog>

class QPlainTextEdit;

namespace talmoro {

class frmUpdate : public QDialog {
    Q_OBJECT
public:
    explicit frmUpdate(QWidget* ouder = nullptr);

    QPlainTextEdit* Text1 = nullptr;
};

}  // namespace talmoro
