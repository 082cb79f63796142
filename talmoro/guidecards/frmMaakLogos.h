#pragma once
// The logo library window "Aanmaken en onderhouden van logo's voor gebruik op
// gidsbriefjes.": choose a picture on the PC, size it with the scale bar, drag it to its
// place on the page the caller drew, name it and save it in Logos (program folder).
//
//     frmMaakLogos venster(st, paginaBeeld, [&] { VulLogoKeuzes(); }, ouder);   // LogoModus set
//     venster.exec();
// `paginaBeeld` is the caller's page (210 mm wide); `naTerug` refills the callers' choice
// lists after "Terug".

#include "modLogos.h"

#include <QDialog>
#include <QImage>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QWidget;

namespace talmoro {
struct Staat;
}

class frmMaakLogos : public QDialog {
    Q_OBJECT
public:
    // Twips per screen pixel: positions on the page view are shown at 96 dots per inch.
    static constexpr int kTwipsPerPixel = modLogos::kTwipsPerPixel;

    frmMaakLogos(talmoro::Staat& st, const QImage& paginaBeeld, std::function<void()> naTerug,
                 QWidget* ouder = nullptr);

    QLabel* lblModus = nullptr;
    QScrollArea* P0 = nullptr;       // page view
    QWidget* P1 = nullptr;           // the page
    QWidget* P7 = nullptr;           // the logo on the page
    QScrollBar* HScroll2 = nullptr;  // scale: value 99 (left, 1 %) .. 0 (right, 100 %)
    QLabel* lblVerkleining = nullptr;
    QLabel* lblAfmeting = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* txtLogonaam = nullptr;
    QPushButton* cmdKiesAfb = nullptr;
    QPushButton* cmdSitOpslaan = nullptr;
    QPushButton* cmdVerwijderLogo = nullptr;
    QPushButton* cmdToelicht = nullptr;
    QPushButton* cmdEinde = nullptr;

    int Verkleining = 50;
    QString GekozenAfbeelding;
    const QImage& Afbeelding() const { return m_afbeelding; }  // the holder P9
    // The logo's place on the page in twips.
    int LogoLinks() const { return m_links; }
    int LogoBoven() const { return m_boven; }
    int LogoBreedte() const;
    int LogoHoogte() const;
    // Moves the logo (as dragging does), in twips.
    void ZetPositie(int links, int boven);

    void cmdKiesAfb_Click();
    void LaadAfbeelding();
    void HScroll2_Change();
    void List1_Click();
    void cmdSitOpslaan_Click();
    void cmdVerwijderLogo_Click();
    void cmdToelicht_Click();
    void cmdEinde_Click();
    void TekenLogo();
    void WisLogo();

    // The text of the naming explanation.
    static QString Toelichting();

private:
    void LeesLogoInfo();
    void SchrijfLogoInfo();
    [[nodiscard]] bool LaadLogoAfbeelding(const QString& naam);
    void VoegToe(const QString& regel);
    void PlaatsLogo();
    void TekenLogoVlak();

    talmoro::Staat& m_st;
    QImage m_pagina;
    std::function<void()> m_naTerug;
    QImage m_afbeelding;
    QStringList m_gelezen;  // the library's records as last read or saved here
    bool m_metAfbeelding = false;
    int m_links = 0;
    int m_boven = 0;
    int m_leegBreedte = 2000;  // the empty holder, twips
    int m_leegHoogte = 2000;
};
