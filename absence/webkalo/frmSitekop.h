#pragma once
// "Inrichten van de kop van een internetsite": the site header of one playing moment with
// its preview; the logo picture is stored in the moment folder.

#include "modMaakSript.h"
#include "modSitekop.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace webkalo {

struct Staat;

class frmSitekop : public QDialog {
    Q_OBJECT
public:
    // `clubnaam` goes onto the second line of IniKop.ini.
    frmSitekop(Staat& st, QString clubnaam, QWidget* ouder = nullptr);
    ~frmSitekop() override;

    // Leaving the width box: false (message, focus kept) for a width outside 500..999.
    bool txtKopVakBr_LostFocus();
    void cmdKiesAfb_Click();
    void cmdAkkoord_Click();
    void cmdAnnu_Click();

    // The colour and font dialogs; tests answer them (nothing: cancelled).
    std::function<std::optional<int>(int kleur)> kiesKleur;
    std::function<std::optional<QString>(const QString& font)> kiesLettertype;

    // The preview as the site shows it, and where its parts stand (pixels in the box).
    QImage Voorbeeld() const;
    QSize logoRuimte() const;
    double logoVakBreedte() const;
    QRectF logoBeeld() const;  // empty when no picture is shown
    double kopTekstLinks() const;
    double tekstLinksonderX() const;

private:
    void Vullen();
    void PasKopmaatAan();
    void LaadLogo();
    void ToonLogoDeel();
    void Ververs();

    Staat& m_st;
    QString m_clubnaam;
    KopInstellingen m_bewaard;
    QString m_nieuwBeeld;
    QImage m_beeld;
    bool m_laden = false;
    class Kopvak;
    Kopvak* m_P0 = nullptr;
    QLabel* m_lblKopBreed = nullptr;
    QLabel* m_lblRuimte = nullptr;
    QLabel* m_lblGekozen = nullptr;
    QLabel* m_lblBestand = nullptr;
    QLabel* m_lblFont = nullptr;
    QLabel* m_stalenTekst = nullptr;
    QLabel* m_stalenAchter = nullptr;
    QLineEdit* m_txtKopVakBr = nullptr;
    QComboBox* m_cmbKopVakHo = nullptr;
    QComboBox* m_cmbMa = nullptr;
    QComboBox* m_cmbKopHoog = nullptr;
    QComboBox* m_cmbKopVert = nullptr;
    QCheckBox* m_chkLogojanee = nullptr;
    QCheckBox* m_chkKopVet = nullptr;
    QGroupBox* m_fraLogo = nullptr;
    QLineEdit* m_txtKopTekst = nullptr;
    QLineEdit* m_txtTL = nullptr;
    QLineEdit* m_txtTR = nullptr;
};

}  // namespace webkalo
