#pragma once
// The table of the windows each program opens from its main window: every window opened and
// left as a user leaves it, on a copy of the demo club, changes nothing in the club. Each
// program's rows are built with that program's headers alone (openen/delen).
#include "Melding.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace openen {

// The boxes a program shows, answered as a user who only looks answers them: a question is
// answered "Nee" (or "Annuleren"), a file dialog is cancelled. While the main window is
// closed (`sluiten`), "Ja" or "OK" ends the program, as a user who leaves it answers; a
// question that loses data keeps its default ("Nee") there too.
class Kijker : public tlm::Meldingen {
public:
    struct Box {
        tlm::MeldingSoort soort;
        QString tekst;
    };
    tlm::Antwoord toon(tlm::MeldingSoort soort, const QString& tekst, const QString& titel, tlm::Knoppen knoppen) override {
        (void)titel;
        boxen.push_back({soort, tekst});
        switch (knoppen) {
        case tlm::Knoppen::OK: return tlm::Antwoord::OK;
        case tlm::Knoppen::OKAnnuleren: return sluiten ? tlm::Antwoord::OK : tlm::Antwoord::Annuleren;
        case tlm::Knoppen::JaNee: return sluiten ? tlm::Antwoord::Ja : tlm::Antwoord::Nee;
        case tlm::Knoppen::JaNeeAnnuleren: return tlm::Antwoord::Annuleren;
        case tlm::Knoppen::JaNeeStandaardNee: return tlm::Antwoord::Nee;
        case tlm::Knoppen::OKAnnulerenStandaardAnnuleren: return tlm::Antwoord::Annuleren;
        }
        return tlm::Antwoord::Annuleren;
    }
    // A file dialog is a window the user cancels.
    QString kiesBestand(const QString& titel, const QString& startMap) override {
        (void)startMap;
        boxen.push_back({tlm::MeldingSoort::Geen, QStringLiteral("<bestand kiezen> ") + titel});
        return QString();
    }
    QString kiesOpslaanBestand(const QString& titel) override {
        boxen.push_back({tlm::MeldingSoort::Geen, QStringLiteral("<bestand opslaan> ") + titel});
        return QString();
    }
    QStringList teksten() const {
        QStringList t;
        for (const Box& b : boxen) t << b.tekst;
        return t;
    }
    std::vector<Box> boxen;
    bool sluiten = false;
};

// A program started on a club, its main window up.
struct Lopend {
    virtual ~Lopend() = default;
    virtual QWidget* hoofdvenster() = 0;
    // Opens the window `naam` of a row as the main window opens it (its button, its menu
    // item, or the name by which the main window's buttons open it). False when the main
    // window has no way to it.
    virtual bool open(const QString& naam);
};

// A file the program's start writes in the club by its nature (a wildcard pattern, relative
// to the club), and why.
struct Startbestand {
    QString patroon;
    QString waarom;
};

struct Programma {
    QString naam;
    // The program started as a club starts it on the club folder `club`, its boxes answered
    // by `kijker`; null when it did not come up.
    std::function<std::unique_ptr<Lopend>(const QString& club, Kijker& kijker)> start;
    // The windows reached from the main window (the objectName of the control that opens
    // each, or the name the main window opens it by).
    QStringList vensters;
    // Prepares the club before its state is taken (the session the program is started for);
    // empty: the demo club as it is.
    std::function<void(const QString& club)> voorbereiden;
    // The controls of the main window that are no row, each with why: they import, save,
    // print, delete or start another program by their nature.
    QStringList overgeslagen;
    std::vector<Startbestand> startbestanden;
    // Derived output a window writes when it opens by its nature (a result computed anew from
    // what the club holds), by the row's window, with why. On a club that cannot be written the
    // window may say that such a file could not be written, naming it.
    struct Afgeleid {
        QString venster;
        QString patroon;
        QString waarom;
    };
    std::vector<Afgeleid> afgeleid;
};

Programma Talmoro();
Programma Seatora();
Programma SeatoraZonderContracten();
Programma Ranking();
Programma Rosterix();
Programma Primavo();
Programma Grandelo();
Programma Tlmpublish();
Programma Zkexporter();
Programma Quadrilo();
Programma Absentor();
Programma Vestrel();
Programma Webkalo();

}  // namespace openen
