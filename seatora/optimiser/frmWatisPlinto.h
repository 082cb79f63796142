#pragma once
// "Wat is Plinto": what the optimiser does, with a button to its maker's page when the
// settings name one; and the texts of the optimiser window's two "?" buttons.

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace seatora {

struct Staat;

// The explanation; the maker's sentence when `maker` is set, the page's when `site` is usable.
QString WatisPlintoTekst(const QString& maker, const QString& site);
// True for an http or https address with a host: only such a page is offered.
bool PlintoSiteBruikbaar(const QString& site);
QString WatisPlintoVastePlaatsTekst();
QString WatisPlintoCombiTekst();

class frmWatisPlinto : public QDialog {
    Q_OBJECT
public:
    explicit frmWatisPlinto(Staat& st, QWidget* ouder = nullptr);
    QPlainTextEdit* Text1;
    QPushButton *cmdInternet, *cmdEinde;

private:
    Staat& m_st;
};

}  // namespace seatora
