#pragma once
// "Parenindeling ophalen": choose an earlier competition round or loose session.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace seatora {

class diaKiesRoZi : public QDialog {
    Q_OBJECT
public:
    diaKiesRoZi(const QStringList& ronden, const QStringList& zittingen, bool zittingenMogelijk,
                QWidget* ouder = nullptr);
    // The chosen display text; empty when cancelled or closed.
    QString gekozen() const { return m_gekozen; }
    // Shows the dialog modally and returns the choice.
    static QString Kies(const QStringList& ronden, const QStringList& zittingen, bool zittingenMogelijk,
                        QWidget* ouder = nullptr);

private:
    void toon(bool ronden);
    QStringList m_ronden, m_zittingen;
    QString m_gekozen;
    QRadioButton *m_opt1, *m_opt2;
    QGroupBox* m_frame;
    QComboBox* m_keus;
    QPushButton* m_ok;
};

}  // namespace seatora
