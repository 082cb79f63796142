#pragma once
// The window "Speellocaties opgeven": three texts per location number 1..50 on the left,
// a location number per table of the active session on the right. Every edit is written
// to the session's Locaties.txt at once (a failed save is told once and made again at the
// next edit and at "OK"); "Printen" prints an overview.
//
//     frmLocaties venster(st, printerkeuze, [&] { opener.open("frmSchemaTonen", Wijze::Modaal); }, ouder);
//     venster.exec();

#include "modLocaties.h"

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Printerkeuze;
}

class frmLocaties : public QDialog {
    Q_OBJECT
public:
    frmLocaties(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, std::function<void()> toonSchema,
                QWidget* ouder = nullptr);

    QLabel* lblZitting = nullptr;
    QScrollArea* P0 = nullptr;     // left list
    QScrollArea* P10 = nullptr;    // right list
    std::vector<std::array<QLineEdit*, 3>> txtTekst;   // [location 1..50 at 0..49][text 1..3]
    std::vector<QLineEdit*> txt10;                     // per table row
    QPushButton* cmdWisLinks = nullptr;
    QPushButton* cmdWisRechts = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdToonSchema = nullptr;
    QPushButton* cmdEinde = nullptr;
    // Says, under the texts, why a typed double quote did not appear; hidden until then.
    QLabel* lblAanhaling = nullptr;

    const std::vector<modLocaties::TafelLocatie>& TafelLijst() const { return m_tafelLijst; }

    // False when the text holds a letter the file cannot hold and the user answered "Nee" to
    // the nearest one: nothing stored or written, the focus back in the box to put it right.
    bool txtTekst_LostFocus(int locatie, int kolom);
    // False when the number is above 50 (the warning was shown and the focus stays).
    bool txt10_LostFocus(int rij);
    void cmdWisLinks_Click();
    void cmdWisRechts_Click();
    void cmdPrint_Click();
    void PrintLocaties();
    // "Speellocaties van de zitting" title text: the session, or competition, round and session.
    static QString ZittingTekst(const talmoro::Staat& st);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void done(int r) override;

private:
    void VulTafelLijst();
    void ToonLocatieTeksten();
    void ToonTafelLocaties();
    // Writes Locaties.txt; false after a failure (told once until a save succeeds).
    [[nodiscard]] bool Opslaan();
    QString FoutTekst() const;
    void TafelsIngevuld();
    // A double quote typed in a text box: refused by the box, and said on the window itself
    // (a message box would take the keys typed after it).
    void AanhalingstekenGeweigerd();

    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_printerkeuze;
    std::function<void()> m_toonSchema;
    std::vector<modLocaties::TafelLocatie> m_tafelLijst;
    bool m_nietOpgeslagen = false;  // the file lacks what the window shows
    bool m_foutGemeld = false;      // the failure was told since the last save that went through
    bool m_melden = false;          // a message or question is open
};
