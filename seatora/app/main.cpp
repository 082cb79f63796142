// Seatora, the seating program of the club suite.
#include "Bestanden.h"
#include "Processen.h"
#include "Startroutine.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "diaKiesRoZi.h"
#include "frmMain.h"
#include "frmNBBCompDeeln.h"
#include "Rekenprogramma.h"
#include "Slotbestand.h"
#include "modHoofdvenster.h"
#include "Register.h"
#include "modAlgemeen.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;

    // On Linux the program folder is the club's data folder.
    const QString map = start.dataMap();
    // A second start says what the running copy seats, and what to do.
    // A copy busy in a save gives no answer: what it seats is then told from the session locks.
    if (!start.EnigeKopieInClub(QStringLiteral(".seatora.lock"), [&meldingen, &start, &map](const QString& andere) {
            QString toestand = andere;
            if (toestand.isEmpty() && start.andereHouder())
                toestand = seatora::modHoofdvenster::AlGestartZonderAntwoord(map, *start.andereHouder());
            meldingen.bericht(QStringLiteral("Het programma is al gestart!...") +
                              (toestand.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + toestand));
        }))
        return 0;

    const QString mappen = seatora::modAlgemeen::MappenIniPad(map);
    if (!tlm::BestaatBestand(mappen)) {
        meldingen.waarschuwing(QStringLiteral("Het bestand Mappen.ini is niet gevonden (") + mappen +
                               QStringLiteral(").\nStart het indelen vanuit Talmoro, dat dit bestand maakt."));
        return 1;
    }

    platform::EchteProcessen processen;
    seatora::Omgeving omgeving{meldingen, processen};
    seatora::Staat st(omgeving);
    st.ProgrammaMap = map;
    st.BinMap = QCoreApplication::applicationDirPath();
    {
        // The federation program's data root, for its competition participants.
        platform::BestandRegister register_(QDir(map).filePath(QStringLiteral("registry.ini")));
        if (!register_.fout().isEmpty()) meldingen.waarschuwing(register_.fout());
        const tlm::Rekenprogramma nbb = tlm::BepaalRekenprogramma(register_, []() { return 1; });
        if (nbb.keus == 1) st.NBBDataRoot = nbb.dataRoot;
    }

    seatora::frmMain venster(st);
    omgeving.kiesRondeZitting = [&venster](const QStringList& r, const QStringList& z, bool zm) {
        return seatora::diaKiesRoZi::Kies(r, z, zm, &venster);
    };
    omgeving.kiesNBBDeelnemers = [&venster, &st]() { return seatora::frmNBBCompDeeln::Toon(st, &venster); };
    omgeving.kiesBestand = [&venster](const QString& map, const QString& filter) {
        return QFileDialog::getOpenFileName(&venster, QString(), map, filter);
    };
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    start.zetToestand([&venster] { return venster.Toestand(); });
    venster.VensterInstellen();
    venster.show();
    venster.Form_Load();
    // Folders of Mappen.ini that are not on this computer have been said: the program ends.
    if (st.MappenOntbreken) return 1;
    return app.exec();
}
