// The contract window's imports: the session's terminal database, the internet scoring
// program, the form scanner and the log transfer file.

#include "frmContrIngWijz.h"

#include "Melding.h"
#include "frmBWSzitting.h"
#include "Processen.h"
#include "Staat.h"
#include "Vensteropener.h"
#include "modCtrImport.h"
#include "modDeleteDir.h"

#include <QApplication>
#include <QCursor>
#include <QPushButton>

namespace {

// Hourglass while an import runs; restored on every way out.
struct CtrImpWachtcursor {
    CtrImpWachtcursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~CtrImpWachtcursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void frmContrIngWijz::MaakImportKoppelingen() {
    const auto nietBeschikbaar = [this](const char* naam) {
        m_st.meldingen().informatie(talmoro::Vensteropener::NietBeschikbaar(QString::fromLatin1(naam)));
    };
    // The session-import window in contract mode chooses the database (and may fetch its
    // deals for the active session); the chosen path comes back in BWSbestand.
    KiesBWSbestand = [this] {
        talmoro::frmBWSzitting venster(m_st, true, this);
        venster.exec();
        return m_st.BWSbestand;
    };
    KiesLogLijnen = [nietBeschikbaar](const QString&, const QString&) {
        nietBeschikbaar("diaLogImport");
        return QString();
    };
    ToonHelpCtrBws = [nietBeschikbaar] { nietBeschikbaar("frmHelpCtrBws"); };
    KiesScorevia = [] {};
    connect(cmdImpBwsCtr, &QPushButton::clicked, this, &frmContrIngWijz::cmdImpBwsCtr_Click);
    connect(cmdImportSiteCtr, &QPushButton::clicked, this, &frmContrIngWijz::cmdImportSiteCTR_Click);
    connect(cmdImportCTR, &QPushButton::clicked, this, &frmContrIngWijz::cmdImportCTR_Click);
    connect(cmdLogCtrImp, &QPushButton::clicked, this, &frmContrIngWijz::cmdLogCtrImp_Click);
    connect(cmdCtrNaarBWS, &QPushButton::clicked, this, &frmContrIngWijz::cmdCtrNaarBWS_Click);
}

bool frmContrIngWijz::WerkBij() {
    if (v::WerkIngaveBij(m_st, m_st.CtrWTabel)) return true;
    FaalVlag = 1;
    return false;
}

bool frmContrIngWijz::WeigerIndividueel() {
    if (m_st.IndivSchema != 1) return false;
    m_st.meldingen().waarschuwing(modCtrImport::kMeldingIndividueel);
    return true;
}

void frmContrIngWijz::NaImportTekenen() {
    ToonCtrW();
    ToonOntvangenEnOntbrekend();
}

void frmContrIngWijz::cmdImpBwsCtr_Click() {
    if (WeigerIndividueel()) return;
    m_st.BWSbestand.clear();
    BWSzitContractModus = 0;
    const auto keus = modCtrImport::BepaalBWSpad(m_st);
    if (keus.fout) {
        FaalVlag = 1;
        m_st.meldingen().waarschuwing(keus.melding);
        return;
    }
    m_st.BWSbestand = keus.pad;
    if (keus.kies) {
        BWSzitContractModus = 1;
        m_st.BWSbestand = KiesBWSbestand ? KiesBWSbestand() : QString();
        BWSzitContractModus = 0;
        if (m_st.BWSbestand.isEmpty()) return;
    }
    FaalVlag = 0;
    ImportNietBewaard = false;
    BWSinGebruik = false;
    AantalStilzit = 0;
    if (!WerkBij()) return;
    const auto voor = m_st.CtrWTabel;
    const std::vector<int> stilzit = modCtrImport::StilzitPlaatsen(m_st);
    auto u = modCtrImport::ImporteerUitBWS(BCtabel, m_st.CtrWTabel, m_st.BWSbestand, stilzit);
    // A database the terminal software writes at this moment: tried again when the user
    // wishes; the monitor's refresh tries again at its next round and says so in its picture.
    while (u.fout && u.inGebruik && MonitorOphalen == 0 &&
           m_st.meldingen().vraagJaNee(u.melding + QStringLiteral("\r\n\r\nWilt u het nu opnieuw proberen?")))
        u = modCtrImport::ImporteerUitBWS(BCtabel, m_st.CtrWTabel, m_st.BWSbestand, stilzit);
    if (u.fout) {
        FaalVlag = 1;
        BWSinGebruik = u.inGebruik;
        // Asked about already, or for the monitor to show.
        if (!u.inGebruik) m_st.meldingen().waarschuwing(u.melding);
        return;
    }
    AantalGeplaatst = u.geplaatst;
    AantalStilzit = u.stilzit;
    const bool bewaard = BewaarOfHerstel(voor);
    NaImportTekenen();
    if (!bewaard) {   // the writer has said why; what was fetched is in no file
        FaalVlag = 1;
        ImportNietBewaard = true;
        return;
    }
    // The monitor's "uit Bridgemate" boxes count as unticked: it reports through its own picture.
    if (m_st.BWSimportZitting == 0 && MonitorOphalen == 0)
        m_st.meldingen().informatie(modCtrImport::BWSImportTekst(u));
}

void frmContrIngWijz::cmdImportSiteCTR_Click() {
    InternetOpgehaald = 0;
    CtrImpWachtcursor wacht;
    const QString zitting = modCtrImport::QVZittingNaam(m_st);
    const bool rev = zitting.endsWith(QLatin1String("_Rev"));
    if (!rev) {
        if (m_st.ScoreviaExe.isEmpty() && KiesScorevia) KiesScorevia();
        if (!m_st.ScoreviaExe.isEmpty())
            modDeleteDir::StartEnWacht(m_st, m_st.ScoreviaExe,
                                       platform::TLM2Argumenten(m_st.ProgrammaMap) << QStringLiteral("/1"),
                                       modDeleteDir::VensterStijl::Verborgen);
    }
    FaalVlag = 0;
    ImportNietBewaard = false;
    if (!WerkBij()) {
        if (MonitorOphalen == 1) InternetOpgehaald = -1;
        return;
    }
    const auto voor = m_st.CtrWTabel;
    modCtrImport::FileUitkomst u;
    if (!rev && m_st.ScoreviaExe.isEmpty()) {
        u.fout = true;   // no program chosen: ends without a message
    } else {
        if (!rev) {
            const qsizetype s = std::max(m_st.ScoreviaExe.lastIndexOf(u'/'), m_st.ScoreviaExe.lastIndexOf(u'\\'));
            m_st.ScoreviaMap = s >= 0 ? m_st.ScoreviaExe.left(s) : QString();
        }
        u = modCtrImport::ImporteerQVBestand(m_st, m_st.CtrWTabel, modCtrImport::QVContractenPad(m_st));
        if (u.fout) m_st.meldingen().waarschuwing(u.melding);
    }
    if (u.fout) {
        FaalVlag = 1;
        if (MonitorOphalen == 1) InternetOpgehaald = -1;
        return;
    }
    AantalGeplaatst = u.aantal;
    const bool bewaard = BewaarOfHerstel(voor);
    NaImportTekenen();
    InternetOpgehaald = u.aantal;
    if (!bewaard) {   // the writer has said why; what was fetched is in no file
        FaalVlag = 1;
        ImportNietBewaard = true;
    }
    if (bewaard && MonitorOphalen == 0)
        m_st.meldingen().informatie(QStringLiteral("%1 contract(en) ingelezen van Internet.").arg(u.aantal) +
                                    modCtrImport::ImportAanvulling(u.scores, u.zonderRij));
}

void frmContrIngWijz::cmdImportCTR_Click() {
    if (WeigerIndividueel()) return;
    if (!WerkBij()) return;
    const auto voor = m_st.CtrWTabel;
    const auto u = modCtrImport::ImporteerScannerBestand(m_st, m_st.CtrWTabel);
    FaalVlag = u.fout ? 1 : 0;
    if (u.fout) {
        m_st.meldingen().waarschuwing(u.melding);
        return;
    }
    AantalGeplaatst = u.aantal;
    // What was read is in the file at once, as after the other imports; a file that cannot
    // be written is said, and the grid shows it as it is.
    if (!BewaarOfHerstel(voor)) return;
    NaImportTekenen();
    m_st.meldingen().informatie(QStringLiteral("%1 contracten ingelezen uit Formulier-Scanner.").arg(u.aantal) +
                                modCtrImport::ImportAanvulling(u.scores, u.zonderRij));
}

void frmContrIngWijz::cmdLogCtrImp_Click() {
    if (WeigerIndividueel()) return;
    const QString pad = modCtrImport::LogBestandPad(m_st);
    // Another computer's contracts in the file are not read as this one's.
    const auto vanAnder = [this, &pad] {
        const QString anders = modCtrImport::LogBestandVanAnder(m_st, pad);
        if (!anders.isEmpty()) m_st.meldingen().waarschuwing(anders);
        return !anders.isEmpty();
    };
    if (vanAnder()) return;
    const auto l = modCtrImport::LeesLogLijnen(pad);
    FaalVlag = l.fout ? 1 : 0;
    // A file that does not read whole offers no line to choose.
    if (!l.melding.isEmpty()) {
        m_st.meldingen().waarschuwing(l.melding);
        return;
    }
    LogLijnen = l.lijnen;
    if (!l.fout || !l.kop.isEmpty()) LogKop = l.kop;
    if (LogLijnen.isEmpty() || LogKop.isEmpty()) {
        m_st.meldingen().waarschuwing(QStringLiteral("Eerst moet het Loghulpbestand gevuld zijn."));
        return;
    }
    LogLijnen = KiesLogLijnen ? KiesLogLijnen(LogKop, LogLijnen) : QString();
    if (LogLijnen.isEmpty() || FaalVlag == 1 || vanAnder()) return;
    if (!WerkBij()) return;
    const auto voor = m_st.CtrWTabel;
    const auto u = modCtrImport::ImporteerLogBestand(m_st, m_st.CtrWTabel, pad, LogLijnen);
    if (u.fout) {
        FaalVlag = 1;
        m_st.meldingen().waarschuwing(u.melding);
        return;
    }
    AantalGeplaatst = u.aantal;
    if (!BewaarOfHerstel(voor)) return;
    m_st.meldingen().informatie(QStringLiteral("Er zijn %1 contracten geimporteerd uit het Logboekbestand.").arg(u.aantal) +
                                modCtrImport::ImportAanvulling(u.scores, u.zonderRij));
    NaImportTekenen();
}

void frmContrIngWijz::cmdCtrNaarBWS_Click() {
    if (ToonHelpCtrBws) ToonHelpCtrBws();
}
