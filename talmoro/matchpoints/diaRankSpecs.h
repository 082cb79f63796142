#pragma once
// "Ophalen instellingen van de Ranking-sessie": the ranking session this session belongs
// to; sets RankCompl (0 when the ranking points cannot be shown) and RankAantalLijnen.
//
//     diaRankSpecs dia(st, ouder);
//     dia.exec();
//     if (st.RankCompl > 0) modAlgemeen::KiesRankFormule(st);
//
// RankVensterHulp gives the result windows this dialog and the ranking notes.

#include "UitslagVensterHulp.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace talmoro {
struct Staat;
}

class diaRankSpecs : public QDialog {
    Q_OBJECT
public:
    diaRankSpecs(talmoro::Staat& st, QWidget* ouder = nullptr);

    QComboBox* cmbSessies = nullptr;
    QLabel* label1 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAnnuleren = nullptr;

    void cmbSessies_Click();

private:
    talmoro::Staat& st;
};

// The dialogs of the ranking box of the result windows, shown on `ouder`.
class RankVensterHulp : public UitslagVensterHulp {
public:
    explicit RankVensterHulp(QWidget* ouder = nullptr) : m_ouder(ouder) {}
    void diaRankSpecs(talmoro::Staat& st) override;
    void diaRankRekenOpm() override;

    // Shows a dialog modally; a test sets it to answer the dialog itself.
    std::function<void(QDialog&)> toonModaal = [](QDialog& d) { d.exec(); };

private:
    QWidget* m_ouder;
};
