#pragma once
// The dealing program's smaller windows: user settings, machine parameters, the time
// distribution and the opener chart of the last run, trouble-shooting, about and changes.
#include "modTransport.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zorkan {
struct Staat;
}
namespace modTijdsverdeling {
struct GrafiekPerKaart;
}

// Shows a window of kind T once: a second request brings it to the front.
template <class T>
T* ToonVenster(QWidget* ouder, zorkan::Staat& st) {
    T* v = ouder->findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
    if (!v) {
        v = new T(st, ouder);
        v->setAttribute(Qt::WA_DeleteOnClose);
        v->setWindowFlag(Qt::Window);
    }
    v->show();
    v->raise();
    v->activateWindow();
    return v;
}

class frmInstellingen : public QWidget {
    Q_OBJECT
public:
    frmInstellingen(zorkan::Staat& st, QWidget* ouder);
    void ControleerMachineNr();
    void txtMachineNr_LostFocus();
    void cmdTerug_Click();
    zorkan::Staat& st;
    QLineEdit *txtMachineNr = nullptr, *txtBDpad = nullptr, *txtExPad = nullptr, *txtPBPad = nullptr;
    QLabel *LblCameratype = nullptr, *lblMachNrs = nullptr;
    QPushButton* cmdTerug = nullptr;
    QString OorspronkelijkMachineNr;
    int MachineNrGeldig = 0;
    // called when the program is to end ("Oke en opnieuw starten")
    std::function<void()> beeindig;
};

class frmTransport : public QWidget {
    Q_OBJECT
public:
    frmTransport(zorkan::Staat& st, QWidget* ouder);
    void ToonRegel(int index);
    void cmdTPtoevoegen_Click();
    void cmdUpdate_Click();
    void cmdVerwijderTP_Click();
    void cmdSetTPdefault_Click();
    void cmdOpslaanIni_Click();
    void cmdBepaalBandsnelheid_Click();
    modTransport::Velden LeesVelden() const;
    void ZetVelden(const modTransport::Velden& v);
    void VulLijst(int kies);
    void ToonDefault();
    zorkan::Staat& st;
    modTransport::Lijst lijst;
    modTransport::Velden getoond;  // the boxes as the selected line filled them
    QComboBox* cmbTP = nullptr;
    QLineEdit *txtTPoms = nullptr, *txtWerkSpanning = nullptr, *txtMeetAfstand = nullptr, *txtBandSnelheid = nullptr,
              *txtLooptijdAftrek = nullptr, *txtHoudTijd = nullptr, *txtNalooptijd = nullptr, *txtCameraData = nullptr,
              *txtCameraPositie = nullptr, *txtMachZoom = nullptr, *txtCamHorVerschuiving = nullptr, *txtCamVertVerschuiving = nullptr;
    std::array<QLineEdit*, 4> txtAfst{}, txtCorr{};
    std::array<QLabel*, 4> lblLooptijd{};
    QCheckBox *chkSpiegel = nullptr, *chkFlip = nullptr;
    QLabel *lblTPdefault = nullptr, *Label21 = nullptr, *Label31 = nullptr;
    QPushButton *cmdTPtoevoegen = nullptr, *cmdUpdate = nullptr, *cmdVerwijderTP = nullptr, *cmdSetTPdefault = nullptr,
                *cmdOpslaanIni = nullptr, *cmdBepaalBandsnelheid = nullptr, *cmdTerug = nullptr;
};

class frmToonTV : public QWidget {
    Q_OBJECT
public:
    frmToonTV(zorkan::Staat& st, QWidget* ouder);
    ~frmToonTV() override;
    void cmdToon_Click();
    void TekenGrafiekPerKaart();  // "Grafische controle"
    void cmdToonDetails_Click();
    zorkan::Staat& st;
    QPlainTextEdit* txtTV = nullptr;
    QCheckBox *chkAlles = nullptr, *chkNOZWtonen = nullptr;
    std::array<QCheckBox*, 7> woorden{};
    QLineEdit *txtWoord1 = nullptr, *txtWoord2 = nullptr, *txtKrtnr = nullptr;
    QLabel* picTV = nullptr;
    QScrollArea* tvVlak = nullptr;   // the chart's scroll area
    std::array<QLabel*, 4> lblH{};   // compartment numbers over the planned openings
    std::array<QLabel*, 11> LblV{};  // card scale 5 .. 55
    QWidget* fraSelectie = nullptr;
    int GekozenKaartnr = 0;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void TekenOpPicTV();
    std::unique_ptr<modTijdsverdeling::GrafiekPerKaart> m_grafiek;
    bool m_metInhoud = false;  // grid and bars drawn (a listing clears them, the labels stay)
};

// The time trace from the first entry of one card on, one stroke per entry.
class frmToonTVdetails : public QWidget {
    Q_OBJECT
public:
    frmToonTVdetails(zorkan::Staat& st, int kaart, QWidget* ouder);
    void ToonTVperKrt(int kaart);
    zorkan::Staat& st;
    QLabel *picTVa = nullptr, *lblKop = nullptr;
    std::array<QLabel*, 20> lblS{};
    int strepen = 0;  // entries drawn
};

class frmToonOpeners : public QWidget {
    Q_OBJECT
public:
    frmToonOpeners(zorkan::Staat& st, QWidget* ouder);
    zorkan::Staat& st;
    QLabel* Pic4 = nullptr;
};

class frmProblemen : public QWidget {
    Q_OBJECT
public:
    frmProblemen(zorkan::Staat& st, QWidget* ouder);
    static QString VulProbleemTekst(int maxLogDagen);
    QPlainTextEdit* txt1 = nullptr;
};

class frmAbout : public QWidget {
    Q_OBJECT
public:
    frmAbout(zorkan::Staat& st, QWidget* ouder);
    static QString Tekst();
    QPlainTextEdit* Text1 = nullptr;
};

class frmUpdate : public QWidget {
    Q_OBJECT
public:
    frmUpdate(zorkan::Staat& st, QWidget* ouder);
    static QString Wijzigingen();
    QPlainTextEdit* txtUpdateTekst = nullptr;
    QPushButton* cmdTerug = nullptr;
};
