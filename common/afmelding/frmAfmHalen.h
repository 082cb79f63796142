#pragma once
// "Afmeldingen via Internet": choose the playing moment, fetch its notice file from the
// club's site and open the overview of the notices.

#include "frmToon.h"
#include "modAlg.h"
#include "modMeldingen.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace platform { class HttpHaler; }

namespace afmelding {

class frmAfmHalen : public QWidget {
    Q_OBJECT
public:
    // `dataMap` holds Quellor.ini and the folder AfmeldData.
    frmAfmHalen(QString dataMap, platform::HttpHaler& http, OverzichtOmgeving omgeving, QWidget* ouder = nullptr);
    ~frmAfmHalen() override;
    // "Toon de Meldingen". False when nothing was fetched (the overview then stays shut).
    bool cmdToon_Click();
    frmToon* overzicht() const { return m_toon; }
    // The settings asked to skip this window (the editor's GEENVS=1) and the overview opened:
    // the host does not show it; it closes with the overview.
    bool voorschermOvergeslagen() const { return m_zonderVoorscherm; }
    // Places this window, before it is shown, with its right edge on `hoofd`'s right edge and
    // centred in its height: both with their frames (the one this window will get), so that it
    // stands within the screen where the main window does.
    void PlaatsRechtsIn(const QWidget* hoofd);
    AfmeldGegevens& gegevens() { return m_g; }
    DatumOptie optie() const;
    int SchermZoom = 0;
    // Today's date; tests set another.
    std::function<QDate()> vandaag = [] { return QDate::currentDate(); };

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString m_dataMap;
    // Quellor.ini as this window read or last wrote it: a save puts on only what changed since.
    std::optional<afmelding::modAlg::QuellorInstellingen> m_gelezen;
    platform::HttpHaler& m_http;
    OverzichtOmgeving m_o;
    AfmeldGegevens m_g;
    QComboBox* m_cmbSpeeldag = nullptr;
    QLineEdit* m_txtDomeinNaam = nullptr;
    std::array<QRadioButton*, 3> m_optToon{};
    std::array<QRadioButton*, 5> m_opt1{};
    QCheckBox* m_chkGeenVoorscherm = nullptr;
    QPointer<frmToon> m_toon;
    bool m_zonderVoorscherm = false;
};

}  // namespace afmelding
