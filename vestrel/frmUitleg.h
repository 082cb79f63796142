/*
 * Declares a read-only text window whose wording can be fetched without creating it.
 */
#pragma once
// Vestrel-ZOD28's explanation window.

#include <QWidget>

class QPlainTextEdit;

namespace vestrel {

class frmUitleg : public QWidget {
public:
    explicit frmUitleg(QWidget* ouder = nullptr);
    static QString Tekst();
    QPlainTextEdit* txtUitleg;
};

}  // namespace vestrel
