#include "diaScripts.h"

#include "Bestanden.h"
#include "Hulpvenster.h"
#include "Staat.h"
#include "frmMaakLedenScript.h"
#include "modStarters.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace talmoro {

using hulpvenster::Tw;

namespace {
QLabel* ScrLabel(QWidget* ouder, const char* naam, const QString& tekst, int x, int y, int b, int h) {
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(QString::fromLatin1(naam));
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPointSizeF(9.75);
    l->setFont(f);
    l->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    return l;
}
}  // namespace

diaScripts::diaScripts(Staat& st, tlm::Printerkeuze& printer, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_printer(printer) {
    setObjectName(QStringLiteral("diaScripts"));
    setWindowTitle(QStringLiteral("Maken van Scripts tbv Internetsite "));
    if (ouder) setWindowIcon(ouder->windowIcon());
    toonModaal = [](QDialog& d) { d.exec(); };
    constexpr int kScrB = 12500, kScrH = 7640 - 400;  // inner size
    setFixedSize(Tw(kScrB), Tw(kScrH));
    const int fb = kScrB - 440;
    Label1 = ScrLabel(this, "Label1",
                      QStringLiteral("Voor het gebruik van Scripts op Internet dient u te beschikken over een DOMEIN-NAAM "
                                     "en volledig DOMEIN-BEHEER."),
                      220, 120, fb, 300);
    Label2 = ScrLabel(this, "Label2",
                      QStringLiteral("Als men met een WebDesign-programma de Keuzevak(ken) op een internetsite niet "
                                     "automatisch kan voorzien van data dan kunt u daarvoor onderstaande programma's "
                                     "gebruiken. Het vullen van Keuzevakken met bijv. het ledenbestand van ca 150 leden is "
                                     "handmatig onbegonnen werk.\n\nOnderstaande programma's genereren Scripts (in "
                                     "Javascript) waarmee dit probleem wordt opgelost."),
                      220, 480, fb, 1200);
    const QString frameStijl = QStringLiteral("QGroupBox { color: blue; font-weight: bold; } QGroupBox * { color: black; font-weight: normal; }");
    Frame1 = new QGroupBox(QStringLiteral("Maak Script tbv AFMELD-site"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setStyleSheet(frameStijl);
    Frame1->setGeometry(Tw(220), Tw(1800), Tw(fb), Tw(2200));
    Label3 = ScrLabel(Frame1, "Label3",
                      QStringLiteral("Dit programmadeel genereerd een Script voor het vullen van de 4 speler-keuzevakken op "
                                     "een eigen AFMELD-INTERNET-SITE plus de verder benodigde data.\nDoel: alle afmeldingen "
                                     "cq invallers kunnen later bij het indelen van de zitting automatisch worden verwerkt, "
                                     "het afmeldprogramma van NBB is daarvoor ongeschikt.\nDit Script wordt naar de "
                                     "betreffende site geupload."),
                      150, 300, fb - 300, 1200);
    cmdScript1 = new QPushButton(QStringLiteral("Maak het AFMELD-Script ..."), Frame1);
    cmdScript1->setObjectName(QStringLiteral("cmdScript1"));
    cmdScript1->setGeometry((Tw(fb) - Tw(3500)) / 2, Tw(1600), Tw(3500), Tw(450));
    Frame2 = new QGroupBox(QStringLiteral("Maak Script tbv AANMELD-sites"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setStyleSheet(frameStijl);
    Frame2->setGeometry(Tw(220), Tw(4150), Tw(fb), Tw(2100));
    Label4 = ScrLabel(Frame2, "Label4",
                      QStringLiteral("Dit programmadeel genereerd een Script voor het vullen van de speler-keuzevak(ken) op "
                                     "een AANMELD-INTERNET-SITE.\nDit Script wordt opgeslagen in een map, u moet het zelf "
                                     "uploaden."),
                      150, 300, fb - 300, 900);
    cmdScript2 = new QPushButton(QStringLiteral("Maak het AANMELD-Script ..."), Frame2);
    cmdScript2->setObjectName(QStringLiteral("cmdScript2"));
    cmdScript2->setGeometry((Tw(fb) - Tw(3500)) / 2, Tw(1450), Tw(3500), Tw(450));
    cmdScript2->setDefault(true);
    cmdScript2->setAutoDefault(true);
    P9 = new QWidget(this);
    P9->setObjectName(QStringLiteral("P9"));
    P9->setGeometry(0, Tw(kScrH - 700), Tw(kScrB), Tw(700));
    cmdTerug = new QPushButton(QStringLiteral("Terug"), P9);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    cmdTerug->setAutoDefault(false);
    cmdTerug->setGeometry(P9->width() - Tw(120) - Tw(1300), P9->height() - Tw(120) - Tw(450), Tw(1300), Tw(450));
    cmdScript1->setAutoDefault(false);
    connect(cmdScript1, &QPushButton::clicked, this, &diaScripts::cmdScript1_Click);
    connect(cmdScript2, &QPushButton::clicked, this, &diaScripts::cmdScript2_Click);
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
    // The tokens are looked for without regard to case here.
    Frame1->setVisible(!m_st.OnderdrukCodes.contains(QLatin1String("ODAFM"), Qt::CaseInsensitive));
    Frame2->setVisible(!m_st.OnderdrukCodes.contains(QLatin1String("ODAANM"), Qt::CaseInsensitive));
}

void diaScripts::cmdScript1_Click() {
    modStarters::StartEnWacht(m_st, platform::SuiteProgramma(m_st.BinMap, QStringLiteral("Webkalo")));
}

void diaScripts::cmdScript2_Click() {
    frmMaakLedenScript venster(m_st, m_printer, this);
    toonModaal(venster);
}

}  // namespace talmoro
