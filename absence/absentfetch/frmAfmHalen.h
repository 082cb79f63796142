#pragma once
// The fetcher's start window "Verwerk de Afmeldgegevens": the playing moment, the club's
// domain and the choice to skip this window next time; it opens the notice overview.

#include "frmToon.h"
#include "modAlg.h"
#include "modMeldingen.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform { class HttpHaler; }
namespace tlm { class Meldingen; class Printerkeuze; }


namespace absentfetch {

class frmAfmHalen : public QWidget {
    Q_OBJECT
public:
    // `dataMap` holds Quellor.ini and AfmeldData; empty when the start-up found none.
    frmAfmHalen(QString dataMap, platform::HttpHaler& http, tlm::Meldingen& meldingen, QWidget* ouder = nullptr);
    ~frmAfmHalen() override;

    // Reads the settings; with "Dit venster niet meer tonen." ticked the overview opens at once.
    void Form_Load();
    void cmbSpeeldag_Click();
    // "Toon de Meldingen": fetches and opens the overview (modal). False when refused.
    bool cmdToon_Click();
    // "PDF maken ...": the notices as "Printen per speeldag" prints them, as a PDF file under
    // a name the user chooses (proposed in the PDF folder). False when cancelled or failed.
    bool cmdPDF_Click();
    void SchrijfInstellingen();

    afmelding::frmToon* overzicht() const { return m_toon; }
    const afmelding::AfmeldGegevens& gegevens() const { return m_g; }
    int FoutVlag = 0;
    int ZonderVoorscherm = 0;
    tlm::Printerkeuze* printerkeuze = nullptr;  // tests: a fake printer dialog
    QString pdfMap;                              // where the PDF is proposed; empty: TLMpdfs in the data folder
    std::function<QDate()> vandaag = [] { return QDate::currentDate(); };

signals:
    // The start window has closed: the program ends.
    void Beeindigd();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    afmelding::DatumOptie Optie() const;
    // Download and reading for the overview's option; false when the download failed.
    [[nodiscard]] bool HaalEnLees();
    void optToon_Click();
    void NaOverzicht();
    // The fetcher's layout with the sheet's height worked out for the notices read.
    afmelding::OverzichtTekening::Indeling Indeling(afmelding::OverzichtTekening::Indeling ind);
    // The overview's height and place by the date option.
    void VensterPlaatsen();
    double m_bladHoogte = 0;

    QString m_dataMap;
    // Quellor.ini as this window read or last wrote it: a save puts on only what changed since.
    std::optional<afmelding::modAlg::QuellorInstellingen> m_gelezen;
    platform::HttpHaler& m_http;
    tlm::Meldingen& m_m;
    afmelding::AfmeldGegevens m_g;
    QString m_afmeldBestand;
    QString m_afmeldURL;
    bool m_welVoorscherm = false;
    QComboBox* m_cmbSpeeldag = nullptr;
    QLineEdit* m_txtDomeinNaam = nullptr;
    QCheckBox* m_chkGeenVoorscherm = nullptr;
    QPushButton* m_cmdToon = nullptr;
    QPointer<afmelding::frmToon> m_toon;
    QRadioButton* m_optToon[3] = {};
};

}  // namespace absentfetch
