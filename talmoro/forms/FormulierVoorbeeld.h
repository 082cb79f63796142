#pragma once
// The frame of the windows that show and print the session's fill-in forms (contract forms,
// personal score forms): a preview whose own print button gives way to the window's
// "Printen ...", "Terug", a choice of fill-in order in "Kies invul-volgorde", a list of what
// can be printed (ticked = printed) with "Selecteer alles" and "Selecteer niets", and a
// "Locatie tonen" box ticked where the session's tables have play locations.
//
//     class frmX : public FormulierVoorbeeld {
//         frmX(...) : FormulierVoorbeeld(doc, st, keuze, "frmX", "Toon/print ...", ouder) {
//             MaakVolgordeKeuze(false);   // Frame2 with optA..optC in a row
//             MaakSelectie();             // List2, cmdSelAlles, cmdSelNiets
//             ...
//             Toon(847, 40);              // placed, pages counted, page 1 shown
//         }
//     };

#include "Voorbeeldvenster.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace talmoro {
struct Staat;
}

class FormulierVoorbeeld : public tlm::Voorbeeldvenster {
    Q_OBJECT
public:
    static constexpr int MaxBladen = 200;

    QGroupBox* Frame2 = nullptr;          // "Kies invul-volgorde"
    QRadioButton* optA = nullptr;
    QRadioButton* optB = nullptr;
    QRadioButton* optC = nullptr;
    QListWidget* List2 = nullptr;         // ticked = printed
    QPushButton* cmdSelAlles = nullptr;   // "Selecteer alles"
    QPushButton* cmdSelNiets = nullptr;   // "Selecteer niets"
    QPushButton* cmdAnnuleren = nullptr;  // "Terug"

protected:
    FormulierVoorbeeld(tlm::Document& doc, talmoro::Staat& st, tlm::Printerkeuze& keuze, const QString& naam,
                       const QString& titel, QWidget* ouder);

    // Frame2 with "Optie A" to "Optie C" in a row, or (`vierkant`) in a square of two by two
    // whose last place, row 1 and column 1, is left for a fourth option.
    QGridLayout* MaakVolgordeKeuze(bool vierkant);
    // List2 and its two selection buttons, whose clicks tick every entry or none.
    void MaakSelectie();
    // An unticked entry of List2.
    QListWidgetItem* VoegToe(const QString& tekst);
    // After a selection button ticked or cleared the list.
    virtual void SelectieGewijzigd() {}
    // Clears the table locations and reads them again (not in an individual session):
    // `locatie` enabled and ticked when a table has one. Returns that.
    [[nodiscard]] bool LeesLocaties(QCheckBox* locatie);
    // The window `breedte` wide and the screen height less `minder` pixels high, at the top,
    // centred across; the pages counted (a warning beyond 200) and page 1 shown.
    void Toon(int breedte, int minder);

    talmoro::Staat& m_st;
};

// The PDF button of the windows of forms and lists, for a club without a printer or to print
// elsewhere: asks where to save `doc` (the proposal `voorstel`), writes it there with the
// title `titel` and says where it went (`klaar` and the path). The path written; empty when
// the user cancelled or it could not be written (said).
[[nodiscard]] QString FormulierPdfMaken(talmoro::Staat& st, tlm::Document& doc, const QString& vraag, const QString& voorstel,
                          const QString& titel, const QString& klaar);
// The proposal: the session's date (today's when it has none), `deel` and `achter`, as
// "2026-12-08_Deelnemerslijst_lijn-AB.pdf", in the PDF folder (else the Documents folder).
QString FormulierPdfVoorstel(const talmoro::Staat& st, const QString& deel, const QString& achter);
