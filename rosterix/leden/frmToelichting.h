#pragma once
// "Toelichting": how the member register is used.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace rosterix {

class frmToelichting : public QDialog {
    Q_OBJECT
public:
    explicit frmToelichting(QWidget* ouder = nullptr);
    static QString Tekst();
    QPlainTextEdit* txtUitleg;
    QPushButton* cmdTerug;
};

}  // namespace rosterix
