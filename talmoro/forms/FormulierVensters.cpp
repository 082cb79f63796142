/*
 * Connects the main window and the slip options window to the print windows and the PDF run for
 * score slips. FormulierScorebriefVensters handles the requests of the options window: it copies
 * the window's lines into the session, reads its choices and opens a slip window or starts the PDF
 * run. That run, like the batch run, gets its documents from LijnScorebriefBronnen. The windows
 * here are local objects, so a function that shows one returns after it closes.
 */
#include "FormulierVensters.h"

#include "Document.h"
#include "Opnamevlak.h"
#include "Scorebriefjes.h"
#include "Staat.h"
#include "frmContractBriefjes.h"
#include "frmInvulBriefjes.h"
#include "frmMain.h"
#include "frmPrintScorebr.h"
#include "frmScorebriefjes.h"
#include "frmZitDeelnemers.h"
#include "modPdfUitvoer.h"

#include <QRadioButton>

namespace {

Scorebriefjes::Keuzes KeuzesVan(frmScorebriefjes& venster) {
    Scorebriefjes::Keuzes k;
    k.opties = venster.opties();
    k.max7 = venster.opt7ro->isChecked();
    return k;
}

// The score slips of the line of the slip options window (pairs or individual); the
// top-integral group as the library's own source makes it.
class LijnScorebriefBronnen : public modPdfUitvoer::ScorebriefBronnen {
public:
    // The base class gets the general options for the documents it makes itself; the full choices,
    // max7 included, are kept for the slips made here.
    LijnScorebriefBronnen(QStringList lijnen, const Scorebriefjes::Keuzes& k)
        : ScorebriefBronnen(lijnen, k.opties), m_keuzes(k) {}
    std::unique_ptr<tlm::Document> document(talmoro::Staat& st, QChar soort, int lijn, bool rankpunten) override {
        if (soort != u'C' || st.chkUitslag_TI != 0) return ScorebriefBronnen::document(st, soort, lijn, rankpunten);
        // A fresh copy for each document, so that the ranking setting of one does not carry over
        // to the next. Individual sessions with IndivSchema 1 never show the ranking.
        Scorebriefjes::Keuzes k = m_keuzes;
        k.opties.toonRank = rankpunten && st.IndivSchema != 1;
        // Held in a member so that the slips outlive this call, as the returned document is made
        // from them. The next slip document replaces them, so finish with one before asking for
        // another.
        m_briefjes = std::make_unique<Scorebriefjes::Briefjes>(Scorebriefjes::BereidVoor(st, lijn, k, st.IndivSchema == 1));
        // No pages means no document, and the caller must allow for the null pointer.
        if (m_briefjes->indeling.AantBladen <= 0) return nullptr;
        return Scorebriefjes::MaakDocument(st, *m_briefjes);
    }

private:
    Scorebriefjes::Keuzes m_keuzes;
    std::unique_ptr<Scorebriefjes::Briefjes> m_briefjes;
};

class FormulierScorebriefVensters : public ScorebriefjesVensters {
public:
    explicit FormulierScorebriefVensters(talmoro::frmMain& f) : m_f(f) {}
    void toonScorebrParen(frmScorebriefjes& venster, bool verborgen) override {
        talmoro::Staat& st = venster.staat();
        st.cmbLijn = venster.lijnen();
        frmPrintScorebr scherm(st, venster.gekozenLijn(), KeuzesVan(venster), m_f.printerkeuze(), &m_f.uitslagHulp(), &venster);
        // With verborgen set the window is still built and then destroyed unseen, so whatever its
        // constructor does takes place either way.
        if (!verborgen) m_f.toonModaal(scherm);
    }
    void toonScorebrIndiv(frmScorebriefjes& venster) override {
        talmoro::Staat& st = venster.staat();
        st.cmbLijn = venster.lijnen();
        frmPrintScorebr_INDIV scherm(st, venster.gekozenLijn(), KeuzesVan(venster), m_f.printerkeuze(), &venster);
        m_f.toonModaal(scherm);
    }
    void MaakPDFs(frmScorebriefjes& venster, const QString& PDFsoort) override {
        talmoro::Staat& st = venster.staat();
        st.cmbLijn = venster.lijnen();
        LijnScorebriefBronnen bronnen(venster.lijnen(), KeuzesVan(venster));
        QString soort = PDFsoort;
        modPdfUitvoer::MaakPDFs(st, soort, bronnen);
    }

private:
    talmoro::frmMain& m_f;
};

}  // namespace

// Takes each row of LijnTabel, with the line's letter from column 2, and default choices because
// no options window is open. It also overwrites st.cmbLijn, as the window hooks do.
std::unique_ptr<modPdfUitvoer::PdfBronnen> BatchScorebriefBronnen(talmoro::Staat& st) {
    QStringList lijnen;
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) lijnen << st.LijnTabel.waarde(l, 2);
    st.cmbLijn = lijnen;
    return std::make_unique<LijnScorebriefBronnen>(lijnen, Scorebriefjes::Keuzes{});
}

void ToonContractBriefjes(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder) {
    frmContractBriefjes venster(st, keuze, ouder);
    venster.exec();
}

void ToonInvulBriefjes(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder) {
    frmInvulBriefjes venster(st, keuze, ouder);
    venster.exec();
}

// Names must match exactly, capitals included. True comes back after the window has closed; on
// false nothing was opened and the caller can try its other windows.
bool OpenFormulierVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam) {
    if (naam == u"frmContractBriefjes") {
        frmContractBriefjes venster(st, f.printerkeuze(), &f);
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"frmInvulBriefjes") {
        frmInvulBriefjes venster(st, f.printerkeuze(), &f);
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"frmZitDeelnemers") {
        frmZitDeelnemers venster(st, f.printerkeuze(), &f);
        f.toonModaal(venster);
        return true;
    }
    return false;
}

// The result keeps a reference to f, so the main window must outlive it.
std::unique_ptr<ScorebriefjesVensters> MaakScorebriefjesVensters(talmoro::frmMain& f) {
    return std::make_unique<FormulierScorebriefVensters>(f);
}
