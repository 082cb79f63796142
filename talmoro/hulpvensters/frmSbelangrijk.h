#pragma once
// "Belangrijk voor het gebruik van schema's": how the schema of a new session reaches its
// lines. One read-only text box that always fills the window.

#include <QDialog>

class QPlainTextEdit;

namespace talmoro {

class frmSbelangrijk : public QDialog {
    Q_OBJECT
public:
    explicit frmSbelangrijk(QWidget* ouder = nullptr);
    // The notice: fifteen lines, each ended by CR LF.
    static QString Tekst();
    void SchemaBelangrijk();

    QPlainTextEdit* Text1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

}  // namespace talmoro
