/*
 * Opens the analysis windows by name and connects the main window's buttons to them. A button
 * first checks whether the session suits the window, then asks the main window's opener for it by
 * name. As a name is all that the opener receives besides the manner of opening, further input
 * such as the game's mode or the press text travels through the shared state and must be set
 * before the call.
 */
#include "AnalyseVensters.h"

#include "Melding.h"
#include "Staat.h"
#include "Vensteropener.h"
#include "UitslagVensterHulp.h"
#include "frmMain.h"
#include "frmOnwContr.h"
#include "frmOntmIngave.h"
#include "frmCtrAnalyse.h"
#include "frmZittingZoeken.h"
#include "frmLijnletters.h"
#include "frmPercentageRaden.h"
#include "frmScorekaart.h"
#include "frmRedactieTXT.h"
#include "frmSlems.h"
#include "modAlgemeen_Spellen.h"
#include "frmToonRusttafels.h"
#include "frmZitTeamUitslag.h"

#include <QPushButton>

using talmoro::Wijze;

// Returns true when the name is one of the windows below, also when an open one was only brought
// forward. The checks on the session are not repeated here, so a caller that skips the buttons
// must make them itself.
bool OpenAnalyseVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam) {
    if (naam == u"frmZitTeamUitslag") {
        // One window at a time: an open one comes to the front.
        if (auto* open = f.findChild<frmZitTeamUitslag*>(QString(), Qt::FindDirectChildrenOnly)) {
            open->raise();
            open->activateWindow();
            return true;
        }
        // This window stays open after the function returns, so it lives on the heap and deletes
        // itself on closing. Once deleted it is no longer a child of the main window, and the
        // search above leads to a new one.
        auto* open = new frmZitTeamUitslag(st, f.printerkeuze(), &f);
        open->setWindowFlag(Qt::Window);
        open->setAttribute(Qt::WA_DeleteOnClose);
        open->show();
        return true;
    }
    if (naam == u"frmSlems") {
        // A modal window can live on the stack because toonModaal is expected to return only after
        // it has closed; the same holds for the modal windows below.
        frmSlems venster(st, f.printerkeuze(), &f);
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"frmOnwContr") {
        frmOnwContr venster(st, f.printerkeuze(), &f);
        // The board's score card, with the two pairs of the unlikely contracts marked.
        venster.ToonScorekaart = [&st, &f, &venster](int lijn, int spel, const QString& nzPaar, const QString& owPaar) {
            // The pairs reach the score card through the state, so they are set before it opens.
            st.OnwNZpaar = nzPaar;
            st.OnwOWpaar = owPaar;
            ToonScorekaart(st, f.printerkeuze(), lijn, spel, talmoro::KaartOpener::Onwaarschijnlijk, &venster);
        };
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"frmToonRusttafels") {
        ToonRusttafels(st.PlintoMap, st.ClubNaam, st.meldingen(), f.printerkeuze(), &f, f.toonModaal);
        return true;
    }
    if (naam == u"frmOntmIngave") {
        frmOntmIngave venster(st, f.printerkeuze(), &f);
        // Handed on so that windows opened from this one are shown in the same way, also where a
        // test replaces it.
        venster.toonModaal = f.toonModaal;
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"frmCtrAnalyse") {
        frmCtrAnalyse venster(st, f.printerkeuze(), &f);
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"frmKomtVoorIn") {
        frmKomtVoorIn venster(st, f.printerkeuze(), &f);
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"frmToonLijnStilzit") {
        frmToonLijnStilzit venster(st, &f);
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"frmLijnletters") {
        frmLijnletters venster(st, f.printerkeuze(), &f);
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"frmPercentageRaden") {
        // Mode 1 opens the results, any other value the fill-in forms.
        frmPercentageRaden venster(st, f.printerkeuze(), st.PercRadenModus == 1, &f);
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"frmRedactieTXT") {
        frmRedactieTXT venster(st, f.printerkeuze(), &f);
        f.toonModaal(venster);
        return true;
    }
    // Nothing was opened: the name belongs to none of these windows.
    return false;
}

// Call once for a main window, since a second call would connect every button twice. The state
// must outlive both the window and the helper, as the functions stored here keep references to it.
void VerbindAnalyseKnoppen(talmoro::frmMain& f, talmoro::Staat& st, UitslagVensterHulp& hulp) {
    const auto teams = [&f, &st] {
        if (st.IndivSchema == 1) {
            st.meldingen().waarschuwing(QStringLiteral("Niet mogelijk met een Individueel schema!"));
            return;
        }
        f.opener().open(QStringLiteral("frmZitTeamUitslag"), Wijze::NietModaal);
    };
    QObject::connect(f.cmdTeamControle, &QPushButton::clicked, &f, teams);
    QObject::connect(f.cmdZitTeams, &QPushButton::clicked, &f, teams);
    // The contracts are looked for at each click, so the button works as soon as they exist.
    QObject::connect(f.cmdOnwaarsContr, &QPushButton::clicked, &f, [&f, &st] {
        if (modAlgemeen::BestaatContractenBestand(st))
            f.opener().open(QStringLiteral("frmOnwContr"), Wijze::Modaal);
        else
            st.meldingen().waarschuwing(QStringLiteral("Er zijn nog geen contracten"));
    });
    // The percentage game: for a single session of pairs in percentages only.
    const auto raden = [&f, &st](int modus) {
        // The first condition that fails gives its message and ends the click, so the user sees
        // one reason at a time.
        if (st.IndivSchema == 1) {
            st.meldingen().waarschuwing(QStringLiteral("Niet mogelijk met een Individuele zitting!"));
            return;
        }
        if (st.CompetitieModus == 1) {
            st.meldingen().waarschuwing(QStringLiteral("Alleen mogelijk met een losse zitting!"));
            return;
        }
        // The value 1 stands for Butler scoring here, despite the field's name.
        if (st.PercentageTelling == 1) {
            st.meldingen().waarschuwing(QStringLiteral("Niet mogelijk met een Butler-zitting!"));
            return;
        }
        // Set only after all checks have passed, and before opening, because the window is built
        // from it.
        st.PercRadenModus = modus;
        f.opener().open(QStringLiteral("frmPercentageRaden"), Wijze::Modaal);
    };
    QObject::connect(f.cmdPercIng, &QPushButton::clicked, &f, [raden] { raden(0); });
    QObject::connect(f.cmdPercRaden, &QPushButton::clicked, &f, [raden] { raden(1); });
    hulp.redactieTekst = [&f, &st](const QString& tekst) {
        st.RedactieTekst = tekst;
        f.opener().open(QStringLiteral("frmRedactieTXT"), Wijze::Modaal);
    };
}
