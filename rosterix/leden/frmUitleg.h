#pragma once
// "Uitleg paren samenstellen": why pairs are formed and how groups and subgroups bind them.

#include <QDialog>

class QPlainTextEdit;

namespace rosterix {

class frmUitleg : public QDialog {
    Q_OBJECT
public:
    explicit frmUitleg(QWidget* ouder = nullptr);
    static QString Tekst();
    QPlainTextEdit* txtUitleg;
};

}  // namespace rosterix
