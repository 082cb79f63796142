#pragma once
// The board's mouse aids that every host window shares: a press on the free surface hides
// the player information boxes, every drop hides the pointer frame, a double click on an
// available label seats it at the pointer (where the host allows it), the window
// background's press with Shift and Ctrl shows the hidden "Print naar scherm" box, and the
// print on the screen.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QWidget;

namespace tlm { class Printerkeuze; }

namespace afmelding {

struct BordStaat;
class BordVlak;

class BordMuis : public QObject {
    Q_OBJECT
public:
    // `venster` is the host window (owner of the print on the screen), `programma` its
    // name in that window's caption and on the print job.
    BordMuis(BordStaat& st, BordVlak* bord, BordVlak* beschikbaar, QCheckBox* naarScherm, QWidget* venster,
             QString programma);
    ~BordMuis() override;

    // After a seating by double click: the host ends a name search and shows its state again.
    std::function<void(bool zoekenWasAan)> naDubbelKlik;
    // Seating by double click at the pointer; off in a host that does not offer it.
    bool dubbelKlikZetten = true;

    // A press on the window's free background: hides the information boxes; Shift+Ctrl with
    // the left button shows "Print naar scherm", any other press hides it and the print on
    // the screen.
    void AchtergrondGeklikt(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen);
    // The print on the screen of the board as it is now; nullptr when no list is open. The
    // host's printer dialog `keuze` is made when it has none.
    QWidget* PrintNaarScherm(tlm::Printerkeuze*& keuze);
    QWidget* schermPrint() const { return m_pr; }

private:
    BordStaat& m_st;
    BordVlak* m_bord;
    BordVlak* m_beschikbaar;
    QCheckBox* m_naarScherm;
    QWidget* m_venster;
    QString m_programma;
    QPointer<QWidget> m_pr;
    std::unique_ptr<tlm::Printerkeuze> m_schermKeuze;
};

// Prints the board on the printer chosen through `keuze`, as job `documentnaam`. A
// cancelled choice sets the board's error flag, a failure is shown; true when it printed.
bool PrintBordOpPrinter(BordStaat& st, tlm::Printerkeuze& keuze, const QString& documentnaam);

}  // namespace afmelding
