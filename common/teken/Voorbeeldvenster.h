#pragma once
// The preview: one page of a document at a time on a white sheet in a grey area, with
// scroll bars, page buttons and a page scroll bar, zoom, and a print button that goes
// through the printer back end (Printen.h).
//
//     tlm::FunctieDocument doc(n, tlm::Paginaformaat::A4(), tekenPagina);
//     tlm::SchermPrinterkeuze keuze(this);
//     tlm::Voorbeeldvenster venster(doc, keuze, this);
//     venster.setWindowTitle("Afdrukvoorbeeld van de scorebriefjes");
//     venster.zetPaginaLimiet(15);               // the preview offers at most 15 pages
//     venster.printopdracht().paginabereik = true;
//     venster.extraBalk()->addWidget(chkToonRank);  // a window's own controls, bottom bar
//     venster.exec();
//
// After the data behind the document changed, vernieuw() counts and draws again. A window
// that lays out its own controls uses the page view Paginabeeld alone.

#include "Printen.h"

#include <QDialog>
#include <QImage>
#include <QScrollArea>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollBar;

namespace tlm {

class Document;
class Meldingen;

// The sheet of one page in a grey scrolling area. Zoom 1 is the real size on the screen.
class Paginabeeld : public QScrollArea {
    Q_OBJECT
public:
    explicit Paginabeeld(QWidget* ouder = nullptr);
    void zetDocument(Document* doc);
    void toonPagina(int pagina);
    int pagina() const { return m_pagina; }
    void zetZoom(double zoom);
    double zoom() const { return m_zoom; }
    // Draws the current page anew.
    void vernieuw();
    // The current page as drawn.
    const QImage& beeld() const { return m_beeld; }
    double pxPerMm() const;

signals:
    // A mouse click on the sheet, with its button and modifier keys (windows zoom with it).
    void geklikt(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen);

private:
    Document* m_doc = nullptr;
    int m_pagina = 1;
    double m_zoom = 1.0;
    QImage m_beeld;
    class Vel;
    Vel* m_vel;
};

class Voorbeeldvenster : public QDialog {
    Q_OBJECT
public:
    Voorbeeldvenster(Document& doc, Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~Voorbeeldvenster() override;

    // The printer to print on (the program's current printer); without it a default one.
    void zetPrinter(QPrinter* printer) { m_printer = printer; }
    // Where a failed print is reported; without it the result only goes to the caller.
    void zetMeldingen(Meldingen* m) { m_meldingen = m; }
    Printopdracht& printopdracht() { return m_opdracht; }
    // The preview offers at most `max` pages (0: all); true when the document has more.
    bool zetPaginaLimiet(int max);
    // The same, and a document with more pages is told to the user (through zetMeldingen):
    // "Er worden niet meer dan `max` pagina's tegelijk geprint!".
    bool begrensPaginas(int max);
    bool paginaLimietBereikt() const;

    void toonPagina(int pagina);
    int pagina() const;
    int aantalPaginas() const { return m_aantal; }   // of the document
    int getoondePaginas() const;                     // offered by the preview
    void zetZoom(double zoom);
    double zoom() const;
    // Counts the pages and draws the current page anew.
    void vernieuw();
    // Room in the bottom bar for a window's own controls.
    QHBoxLayout* extraBalk() { return m_extra; }
    const Printresultaat& laatstePrint() const { return m_laatste; }

    // The click handler of the print button.
    Printresultaat cmdPrint_Click();

    Paginabeeld* P7a = nullptr;        // the page view
    QPushButton* cmdVorige = nullptr;
    QScrollBar* Bladscroll = nullptr;  // page scroll bar
    QPushButton* cmdVolgende = nullptr;
    QLabel* txtBlad = nullptr;         // the page shown
    QLabel* txtAantPages = nullptr;    // "(Totaal n)"
    QComboBox* cmbZoom = nullptr;
    QPushButton* cmdPrint = nullptr;   // "Printen ..."
    QPushButton* cmdEinde = nullptr;   // "Einde"

signals:
    void paginaGewijzigd(int pagina);
    void geprint(const tlm::Printresultaat& resultaat);

public:
    // Before the window is shown (and fitted to the screen), once its own controls are in.
    void setVisible(bool zichtbaar) override;


    // A window's own controls stand in the bottom bar; where the bar would then be wider than
    // the screen, they stand in rows under it. Done as the window is shown; a window that takes
    // its width from the bar's calls it first.
    void VerdeelBalk();

private:
    void werkBalkBij();

    Document& m_doc;
    Printerkeuze& m_keuze;
    QPrinter* m_printer = nullptr;
    QPrinter* m_eigenPrinter = nullptr;
    Meldingen* m_meldingen = nullptr;
    Printopdracht m_opdracht;
    Printresultaat m_laatste;
    QHBoxLayout* m_extra = nullptr;
    QHBoxLayout* m_rij1 = nullptr;
    QHBoxLayout* m_rij2 = nullptr;
    int m_aantal = 0;
    int m_limiet = 0;
};

// Puts window `w` at the top of the primary screen, centred across: `breedte` pixels wide
// and the screen height less `minder` pixels high, at least `minHoogte`.
void PlaatsBovenaan(QWidget& w, int breedte, int minder, int minHoogte = 400);

}  // namespace tlm
