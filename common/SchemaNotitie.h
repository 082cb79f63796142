#pragma once
// "Belangrijk voor het gebruik van schema's": a notice on how the lines of a session get
// their movements, in one read-only text box that always fills the window. Each program
// gives its own text (every line ended by CR LF) and size in twips.

#include <QDialog>

class QPlainTextEdit;

namespace tlm {

class SchemaNotitie : public QDialog {
    Q_OBJECT
public:
    SchemaNotitie(const QString& tekst, int breedteTwips, int hoogteTwips, QWidget* ouder = nullptr);

    QPlainTextEdit* Text1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

}  // namespace tlm
