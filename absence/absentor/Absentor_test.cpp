#include "modAbsentor.h"

#include "Alleenlezentoets.h"
#include "Melding.h"
#include "Staat.h"
#include "frmMain.h"

#include "BordTekening.h"
#include "BordVlak.h"
#include "frmInstellingen.h"
#include "modAfmeldBord.h"
#include "modBord.h"
#include "modClient.h"
#include "modInternetAfm.h"
#include "modSlepen.h"
#include "Tekst.h"
#include "HttpHaler.h"
#include "ProefSite.h"
#include "frmAfmHalen.h"
#include "frmToon.h"
#include "modPrScherm.h"
#include "Document.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Toetsbestanden.h"
#include "ToetsPaarnamen.h"
#include "Vensterkeuring.h"
#include "Bestandskenmerk.h"
#include "Schuifvlak.h"
#include "Codepaginagevallen.h"
#include "Tekstbronnen.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Absentor_test {

// Every window these tests show is checked as it goes: it fits the small screen, its captions
// read whole and its controls lie side by side.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten({
    {"frmMain", "cmdPrintPR", "de knop Print staat in de rechteronderhoek van het bord, over het bord heen"},
    {"frmMain", "chkPrintNaarScherm", "het verborgen vak 'Print naar scherm' staat links van Print, over het bord heen"},
});

QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

struct Editor {
    QTemporaryDir map;
    tlm::TestMeldingen meldingen;
    absentor::Staat st{meldingen};
    explicit Editor(const QByteArray& seatini = {}) {
        if (!seatini.isEmpty()) Schrijf(map.filePath("Seatini.ini"), seatini);
        st.ProgrammaMap = map.path();
        absentor::modAbsentor::StartInstellingen(st);
    }
};

TEST(modAbsentor, StartwaardenEnMap) {
    Editor e;
    EXPECT_EQ(e.st.AfmeldadresModus, 1);
    EXPECT_DOUBLE_EQ(e.st.RegelHoogte, 3.95);
    EXPECT_TRUE(QDir(e.map.filePath("Afmeldlijsten")).exists());
    EXPECT_EQ(e.st.KleurVolgordeLijnen, "123456");
}

TEST(modAbsentor, AlleenKV1) {
    Editor e("kv1=654321\r\n");
    EXPECT_EQ(e.st.KleurVolgordeLijnen, "654321");
    EXPECT_EQ(e.st.KleurVolgordeGroepen, "123456789");
    EXPECT_EQ(e.st.LijnKleurTabel[1], 6);
}

// A font choice outside its list, however it is written, reads as the start value: a number
// too large for a whole number is not taken for what is left of it in 32 bits.
TEST(modAbsentor, LettertypeBuitenDeLijst) {
    const struct {
        const char* regels;
        int lettertype, grootte;
    } gevallen[] = {{"SPFT=3\r\nSPFTH=2\r\n", 3, 2},
                    {"SPFT=4\r\nSPFTH=3\r\n", 0, 1},
                    {"SPFT=4294967297\r\nSPFTH=4294967298\r\n", 0, 1},
                    {"SPFT=-1\r\nSPFTH=abc\r\n", 0, 0}};
    for (const auto& g : gevallen) {
        Editor e(g.regels);
        EXPECT_EQ(e.st.SpelerLettertype, g.lettertype) << g.regels;
        EXPECT_EQ(e.st.SpelerLettergrootte, g.grootte) << g.regels;
    }
}

TEST(modAbsentor, SchrijftEigenSleutelsEnHoudtDeRest) {
    Editor e("KV1=654321\r\nKV2=123456789\r\nSTAOPH=3\r\nLIJNINFO=1\r\nCLIENT=0\r\nonbekend\r\n");
    e.st.SpelerLettergrootte = 2;
    ASSERT_TRUE(absentor::modAbsentor::SchrijfSeatiniIni(e.st));
    EXPECT_EQ(Lees(e.map.filePath("Seatini.ini")),
              "KV1=654321\r\nKV2=123456789\r\nSTAOPH=3\r\nLIJNINFO=1\r\nCLIENT=0\r\nonbekend\r\nLBSAVE=\r\nAFML=\r\nSPFT=0\r\n"
              "SPFTH=2\r\nMELDOPH=1\r\nTOONVTP=0\r\nVERWLIJNSP=0\r\nVULLIJNSP=0\r\nSPMELDNIET=0\r\n");
    // Without a file: the twelve keys in their order.
    Editor leeg;
    ASSERT_TRUE(absentor::modAbsentor::SchrijfSeatiniIni(leeg.st));
    const QList<QByteArray> regels = Lees(leeg.map.filePath("Seatini.ini")).split('\n');
    ASSERT_EQ(regels.size(), 13);
    EXPECT_EQ(regels[0], "KV1=123456\r");
    EXPECT_EQ(regels[11], "SPMELDNIET=0\r");
}

TEST(AbsentorVenster, LijstOphalenSpelerAfmeldenEnBewaren) {
    Editor e;
    const QString bron = QStringLiteral(TLM_BRONMAP) + "/demo/club/Afmeldlijsten/Demo dinsdag.TLMafm";
    ASSERT_TRUE(QFile::copy(bron, e.map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm")));
    QString gevraagd;
    e.st.kiesBestand = [&](const QString& start, const QString& filter) {
        gevraagd = start + "|" + filter;
        return e.map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm");
    };
    absentor::frmMain f(e.st);
    f.StartAfmeldadresModus();
    EXPECT_EQ(f.windowTitle(), "Absentor");
    // The seating program's pair sources are not offered.
    const auto* paren = f.findChild<QGroupBox*>("fraParenOphalen");
    EXPECT_FALSE(paren && paren->isVisibleTo(&f));
    EXPECT_TRUE(f.findChild<QPushButton*>("cmdEmailAfm")->isVisibleTo(&f));
    for (const char* naam : {"cmdNaarPlinto", "cmdSync", "cmdHusselen"})
        if (auto* k = f.findChild<QPushButton*>(naam)) EXPECT_FALSE(k->isVisibleTo(&f)) << naam;
    // Nothing open yet: the editor's own refusal.
    f.findChild<QPushButton*>("cmdAfmeldlijstBewaren")->click();
    EXPECT_EQ(e.meldingen.teksten().last(), "Er is niets om op te slaan");

    f.findChild<QPushButton*>("cmdAfmeldlijstOphalen")->click();
    EXPECT_EQ(gevraagd, e.map.filePath("Afmeldlijsten") + "|Afmeldlijst (*.TLMafm)|*.TLMafm");
    ASSERT_GT(e.st.BordTabel.N(), 0);
    const QString cel = e.st.BordTabel(1, 3);
    ASSERT_TRUE(cel.startsWith("lbl"));
    const int nummer = cel.mid(3).toInt();
    const QString naam = e.st.lblN[static_cast<size_t>(nummer)].tekst.left(25).trimmed();
    f.LabelNaarBeschikbaar(nummer);
    EXPECT_EQ(e.st.BordTabel(1, 3), "-" + naam);
    f.resize(1300, 900);
    if (qEnvironmentVariableIsSet("TLM_SCHERMAFDRUK")) f.grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK"));

    f.findChild<QPushButton*>("cmdAfmeldlijstBewaren")->click();
    EXPECT_TRUE(e.meldingen.teksten().last().startsWith("De Afmeldlijst is opgeslagen."));
    const QByteArray opgeslagen = Lees(e.map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm"));
    EXPECT_TRUE(opgeslagen.contains(",-" + naam.toLatin1() + ","));

    // A change after the save: closing asks to save; cancel keeps the window, No closes and
    // writes the settings.
    int rij = 2;
    while (rij <= e.st.BordTabel.N() && !e.st.BordTabel(rij, 3).startsWith("lbl")) ++rij;
    ASSERT_LE(rij, e.st.BordTabel.N());
    f.LabelNaarBeschikbaar(e.st.BordTabel(rij, 3).mid(3).toInt());
    e.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    f.show();
    EXPECT_FALSE(f.close());
    EXPECT_EQ(e.meldingen.getoond.back().tekst, "Wijzigingen opslaan?");
    f.bewaarInstellingen = [&] { EXPECT_TRUE(absentor::modAbsentor::SchrijfSeatiniIni(e.st)); };
    e.meldingen.antwoorden = {tlm::Antwoord::Nee};
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(Lees(e.map.filePath("Seatini.ini")).startsWith("KV1=123456\r\nKV2=123456789\r\nLBSAVE="));
}

// A list opened and closed unchanged, or changed and saved, has nothing to ask on closing:
// the window closes without "Wijzigingen opslaan?" and the file stays as it was.
TEST(AbsentorVenster, SluitenZonderWijzigingVraagtNiets) {
    for (const bool bewaard : {false, true}) {
        SCOPED_TRACE(bewaard ? "gewijzigd en bewaard" : "ongewijzigd");
        Editor e;
        const QString pad = e.map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm");
        ASSERT_TRUE(QFile::copy(QStringLiteral(TLM_BRONMAP) + "/demo/club/Afmeldlijsten/Demo dinsdag.TLMafm", pad));
        e.st.kiesBestand = [&](const QString&, const QString&) { return pad; };
        absentor::frmMain f(e.st);
        f.StartAfmeldadresModus();
        f.show();
        f.findChild<QPushButton*>("cmdAfmeldlijstOphalen")->click();
        ASSERT_GT(e.st.BordTabel.N(), 0);
        if (bewaard) {
            f.LabelNaarBeschikbaar(e.st.BordTabel(1, 3).mid(3).toInt());
            f.findChild<QPushButton*>("cmdAfmeldlijstBewaren")->click();
            ASSERT_TRUE(e.meldingen.teksten().last().startsWith("De Afmeldlijst is opgeslagen."));
        }
        const QByteArray voor = Lees(pad);
        e.meldingen.getoond.clear();
        f.bewaarInstellingen = [] {};
        EXPECT_TRUE(f.close());
        EXPECT_FALSE(e.meldingen.teksten().contains("Wijzigingen opslaan?")) << e.meldingen.teksten().join('|').toStdString();
        EXPECT_EQ(Lees(pad), voor);
    }
}

// Closing with "Ja" to "Wijzigingen opslaan?" while the list cannot be written: the failure
// names the file, the window stays open with the board as it was, and the file is unchanged.
TEST(AbsentorVenster, MisluktBewarenBijSluitenHoudtHetVensterOpen) {
    Editor e;
    const QString pad = e.map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TLM_BRONMAP) + "/demo/club/Afmeldlijsten/Demo dinsdag.TLMafm", pad));
    e.st.kiesBestand = [&](const QString&, const QString&) { return pad; };
    absentor::frmMain f(e.st);
    f.StartAfmeldadresModus();
    f.findChild<QPushButton*>("cmdAfmeldlijstOphalen")->click();
    ASSERT_GT(e.st.BordTabel.N(), 0);
    const int nummer = e.st.BordTabel(1, 3).mid(3).toInt();
    f.LabelNaarBeschikbaar(nummer);
    const QString bord = e.st.BordTabel(1, 3);
    const QByteArray voor = Lees(pad);
    tlm::toets::Onveranderbaar vast(e.map.filePath("Afmeldlijsten"));
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    f.show();
    e.meldingen.antwoorden = {tlm::Antwoord::Ja};
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    ASSERT_GE(e.meldingen.getoond.size(), 2u);
    EXPECT_EQ(e.meldingen.getoond[e.meldingen.getoond.size() - 2].tekst, "Wijzigingen opslaan?");
    const QString fout = e.meldingen.teksten().last();
    EXPECT_TRUE(fout.startsWith("Er is een fout opgetreden tijdens het maken van de HV-afmeldlijsten!")) << fout.toStdString();
    EXPECT_TRUE(fout.contains(QDir::toNativeSeparators(pad))) << fout.toStdString();
    EXPECT_EQ(e.st.BordTabel(1, 3), bord);
    EXPECT_EQ(Lees(pad), voor);
}

// "Afmeldlijst OPHALEN" on an open list, OK to the warning and "Annuleren" in the file
// dialog: the board shows the list as it was (every player where he stood, the absent one
// among the available players), and "BEWAREN" writes what the board shows.
TEST(AbsentorVenster, GeannuleerdOphalenLaatHetBordStaan) {
    Editor e;
    const QString pad = e.map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TLM_BRONMAP) + "/demo/club/Afmeldlijsten/Demo dinsdag.TLMafm", pad));
    QString gekozen = pad;
    int gevraagd = 0;
    e.st.kiesBestand = [&](const QString&, const QString&) {
        ++gevraagd;
        return gekozen;
    };
    absentor::frmMain f(e.st);
    f.StartAfmeldadresModus();
    f.resize(1300, 900);
    f.show();
    f.findChild<QPushButton*>("cmdAfmeldlijstOphalen")->click();
    ASSERT_EQ(e.st.Label5, "Demo dinsdag.TLMafm");
    // One player taken off the board, and the list saved as it now stands.
    const int nummer = afmelding::LabelNummer(e.st.BordTabel(2, 5));
    ASSERT_GT(nummer, 0);
    f.LabelNaarBeschikbaar(nummer);
    e.meldingen.antwoorden.clear();
    f.findChild<QPushButton*>("cmdAfmeldlijstBewaren")->click();
    ASSERT_TRUE(e.meldingen.teksten().last().startsWith("De Afmeldlijst is opgeslagen."));
    const QByteArray bewaard = Lees(pad);
    QApplication::processEvents();
    const QImage bordVoor = f.bord()->grab().toImage(), beschikbaarVoor = f.beschikbaar()->grab().toImage();
    const auto tabelVoor = e.st.BordTabel;
    const auto labelsVoor = e.st.lblN;
    ASSERT_TRUE(std::any_of(labelsVoor.begin() + 1, labelsVoor.end(), [](const auto& l) { return l.opBord; }));

    // Fetch again: OK to "changes are not kept", then the dialog is cancelled.
    const int meldingenVoor = static_cast<int>(e.meldingen.getoond.size());
    e.meldingen.antwoorden = {tlm::Antwoord::OK};
    gekozen = QString();
    f.findChild<QPushButton*>("cmdAfmeldlijstOphalen")->click();
    EXPECT_EQ(gevraagd, 2);
    ASSERT_EQ(static_cast<int>(e.meldingen.getoond.size()), meldingenVoor + 1);
    EXPECT_TRUE(e.meldingen.getoond.back().tekst.startsWith("Let op: Eventuele wijzigingen worden niet bewaard!"));
    QApplication::processEvents();
    EXPECT_EQ(e.st.Label5, "Demo dinsdag.TLMafm");
    EXPECT_EQ(f.findChild<QLabel*>("Label5")->text(), "Demo dinsdag.TLMafm");
    ASSERT_EQ(e.st.BordTabel.N(), tabelVoor.N());
    for (int r = 1; r <= tabelVoor.N(); ++r)
        for (int c = 1; c <= 7; ++c) EXPECT_EQ(e.st.BordTabel(r, c), tabelVoor(r, c)) << r << "," << c;
    ASSERT_EQ(e.st.lblN.size(), labelsVoor.size());
    for (size_t n = 1; n < labelsVoor.size(); ++n) {
        EXPECT_EQ(e.st.lblN[n].opBord, labelsVoor[n].opBord) << labelsVoor[n].tekst.toStdString();
        EXPECT_DOUBLE_EQ(e.st.lblN[n].links, labelsVoor[n].links) << n;
        EXPECT_DOUBLE_EQ(e.st.lblN[n].boven, labelsVoor[n].boven) << n;
    }
    // What the window shows is the same picture as before.
    EXPECT_EQ(f.bord()->grab().toImage(), bordVoor);
    EXPECT_EQ(f.beschikbaar()->grab().toImage(), beschikbaarVoor);

    // Saving now writes the list the board shows: the same file as before the fetch.
    e.meldingen.antwoorden.clear();
    f.findChild<QPushButton*>("cmdAfmeldlijstBewaren")->click();
    EXPECT_TRUE(e.meldingen.teksten().last().startsWith("De Afmeldlijst is opgeslagen."));
    EXPECT_EQ(Lees(pad), bewaard);

    // No file but a folder chosen: the editor's own message, and the board as it was.
    gekozen = e.map.filePath("Afmeldlijsten") + "/";
    e.meldingen.antwoorden = {tlm::Antwoord::OK};
    f.findChild<QPushButton*>("cmdAfmeldlijstOphalen")->click();
    EXPECT_EQ(e.meldingen.teksten().last(), "U moet een HV-Afmeldlijst kiezen.");
    for (size_t n = 1; n < labelsVoor.size(); ++n) EXPECT_EQ(e.st.lblN[n].opBord, labelsVoor[n].opBord) << n;
    QApplication::processEvents();
    EXPECT_EQ(f.bord()->grab().toImage(), bordVoor);
    e.meldingen.antwoorden = {tlm::Antwoord::Nee};
    f.close();
}

TEST(AbsentorVenster, InstellingenAlleenLettertype) {
    Editor e("KV1=654321\r\nSTAOPH=3\r\nCLIENT=0\r\n");
    absentor::frmMain f(e.st);
    f.StartAfmeldadresModus();
    f.bewaarInstellingen = [&] { EXPECT_TRUE(absentor::modAbsentor::SchrijfSeatiniIni(e.st)); };
    bool getoond = false;
    f.toonInstellingen = [&](absentor::frmInstellingen& w) {
        getoond = true;
        w.show();
        for (QGroupBox* g : w.findChildren<QGroupBox*>()) EXPECT_EQ(g->isVisible(), g->title() == "Diverse") << g->title().toStdString();
        EXPECT_NE(w.findChild<QPushButton*>("cmdAnnuleren"), nullptr);
        auto* grootte = w.findChild<QComboBox*>("cmbFontHo");
        grootte->setCurrentIndex(2);
        w.cmdEinde_Click();
        return true;
    };
    EXPECT_TRUE(f.cmdInstellingen_Click());
    EXPECT_TRUE(getoond);
    EXPECT_DOUBLE_EQ(e.st.RegelHoogte, 4.23);
    EXPECT_EQ(e.st.AfmeldadresModus, 1);
    // The seating program's keys stay in the shared file.
    const QByteArray ini = Lees(e.map.filePath("Seatini.ini"));
    EXPECT_TRUE(ini.startsWith("KV1=654321\r\nSTAOPH=3\r\nCLIENT=0\r\n"));
}

// The editor with the demo club's list open.
struct OpenLijst : Editor {
    OpenLijst() {
        const QString bron = QStringLiteral(TLM_BRONMAP) + "/demo/club/Afmeldlijsten/Demo dinsdag.TLMafm";
        EXPECT_TRUE(QFile::copy(bron, map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm")));
        kies(map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm"));
        EXPECT_TRUE(afmelding::modClient::AfmeldlijstOphalen(st));
    }
    void kies(const QString& pad) {
        st.kiesBestand = [pad](const QString&, const QString&) { return pad; };
    }
    int label(int regel, int kolom) const { return afmelding::LabelNummer(st.BordTabel(regel, kolom)); }
    QString naam(int n) const { return st.lblN[static_cast<size_t>(n)].tekst.left(30).trimmed(); }
    std::vector<std::tuple<afmelding::MarkSoort, int, int>> marks() const {
        std::vector<std::tuple<afmelding::MarkSoort, int, int>> m;
        for (const auto& k : st.Markeringen) m.emplace_back(k.soort, k.regel, k.kolom);
        return m;
    }
};

// A list opened and saved without a change is the same file, byte for byte, whatever the
// seating program wrote in it (empty counts of the member groups among them).
TEST(AbsentorLijst, OngewijzigdOpgeslagenIsHetzelfdeBestand) {
    struct Geval {
        const char* naam;
        QByteArray van, naar;   // a change to the demo list before it is opened
    };
    const Geval gevallen[] = {
        {"lege aantallen", "", ""},
        {"nul en leeg", "1,Gr02-,12,,", "1,Gr02-,0,,"},
        {"getallen", "0,Gr01-,16,,", "0,Gr01-,16,3,"},
    };
    for (const Geval& g : gevallen) {
        Editor e;
        const QString pad = e.map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm");
        QByteArray lijst = Lees(QStringLiteral(TLM_BRONMAP) + "/demo/club/Afmeldlijsten/Demo dinsdag.TLMafm");
        // The board section names the file by its name alone, wherever it is saved.
        ASSERT_TRUE(lijst.contains("---RE---,14,7,Demo dinsdag.TLMafm,\r\n")) << g.naam;
        if (!g.van.isEmpty()) lijst.replace(g.van, g.naar);
        Schrijf(pad, lijst);
        e.st.kiesBestand = [pad](const QString&, const QString&) { return pad; };
        ASSERT_TRUE(afmelding::modClient::AfmeldlijstOphalen(e.st)) << g.naam;
        ASSERT_TRUE(afmelding::modClient::MeldAfmeldlijstOpgeslagen(e.st)) << g.naam;
        EXPECT_EQ(Lees(pad), lijst) << g.naam;
    }
}

// A list that cannot be opened after one that could: the grid is empty, and so is the
// picture of it: no mark of the earlier list's check stays drawn.
TEST(AbsentorVenster, MisluktOpenenWistDeMarkeringen) {
    Editor e;
    const QString goed = e.map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TLM_BRONMAP) + "/demo/club/Afmeldlijsten/Demo dinsdag.TLMafm", goed));
    QString gekozen = goed;
    e.st.kiesBestand = [&](const QString&, const QString&) { return gekozen; };
    absentor::frmMain f(e.st);
    f.StartAfmeldadresModus();
    f.show();
    ASSERT_TRUE(f.cmdAfmeldlijstOphalen_Click());
    e.st.BordTabel(1, 5).clear();   // row 1 without its second player: a red box
    afmelding::modBord::FoutControle(e.st);
    f.bord()->update();
    const auto rood = [&] {
        const QImage b = f.bord()->grab().toImage();
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.pixelColor(x, y) == QColor(255, 0, 0)) return true;
        return false;
    };
    ASSERT_FALSE(e.st.Markeringen.empty());
    ASSERT_TRUE(rood());
    QByteArray kapot = Lees(goed);
    kapot.replace("---Diverse---", "---Anders---");
    gekozen = e.map.filePath("Afmeldlijsten/Kapot.TLMafm");
    Schrijf(gekozen, kapot);
    e.meldingen.antwoorden = {tlm::Antwoord::OK};   // changes are not kept: go on
    EXPECT_FALSE(f.cmdAfmeldlijstOphalen_Click());
    // The message names the file and the line where reading stopped.
    EXPECT_EQ(e.meldingen.teksten().last(), "Fout bij het lezen van HV-afmeldlijst!\r\n\r\n'" +
                                                QDir::toNativeSeparators(gekozen) + "', ---Diverse--- ontbreekt");
    EXPECT_EQ(e.st.BordTabel.N(), 0);
    EXPECT_TRUE(e.st.Markeringen.empty());
    EXPECT_FALSE(rood());
}

TEST(AbsentorLijst, ControleMarkeert) {
    using afmelding::MarkSoort;
    OpenLijst e;
    auto& b = e.st.BordTabel;
    EXPECT_TRUE(e.marks().empty());  // every pair placed: nothing to mark
    // Row 1: Speler2 empty -> red box in column 5.
    b(1, 5).clear();
    // Row 2: a placeholder partner label in Speler1 -> question mark on side 2.
    e.st.lblN[static_cast<size_t>(e.label(2, 3))].tekst = "Partner1 #1#Gr01- #2#100099 #3#13";
    // Row 3: the missing-name text exactly -> nothing; with its two blanks -> question mark.
    b(3, 3) = e.st.NaamOntbreekt;
    b(3, 5) = "  " + e.st.NaamOntbreekt;
    // Row 4: a dash trace -> red box; a typed text in Speler2 -> red box.
    b(4, 3) = "-Greet van der Laan";
    b(4, 5) = ":Jan";
    // Row 5: "0" is no fault; a label in the right help column -> yellow.
    b(5, 3) = "0";
    b(5, 6) = b(1, 3);
    // A separator row with a label in a help column is yellow too.
    b.rijen.insert(b.rijen.begin() + 7, afmelding::BordRij{});
    b(7, 2) = "lbl20";
    afmelding::modBord::FoutControle(e.st);
    const std::vector<std::tuple<MarkSoort, int, int>> verwacht{
        {MarkSoort::Rood, 1, 5}, {MarkSoort::Vraag, 2, 2}, {MarkSoort::Vraag, 3, 6}, {MarkSoort::Rood, 4, 3},
        {MarkSoort::Rood, 4, 5}, {MarkSoort::Geel, 5, 6}, {MarkSoort::Geel, 7, 2}};
    EXPECT_EQ(e.marks(), verwacht);
    EXPECT_EQ(e.st.FoutGezien, 1);
}

TEST(AbsentorLijst, RegelToevoegenEnHernummeren) {
    Editor e;
    auto& b = e.st.BordTabel;
    // A1..A3, a separator, B1..B7, a separator, C1.
    const QStringList cellen{"A1", "A2", "A3", "", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "", "C1"};
    b.maak(static_cast<int>(cellen.size()));
    for (int r = 1; r <= b.N(); ++r) {
        b(r, 1) = cellen[r - 1];
        b(r, 7) = QString::number(r);
        if (!b(r, 1).isEmpty()) b(r, 4) = "+";
    }
    b(13, 3) = "lbl1";
    e.st.GekozenRegel = 12;  // the empty row below pair 7 of line B
    afmelding::modBord::LijnregelToevoegen(e.st);
    ASSERT_EQ(b.N(), 14);
    EXPECT_EQ(b(12, 1), "B8");
    EXPECT_EQ(b(12, 4), "+");
    EXPECT_EQ(b(12, 7), "12");
    EXPECT_EQ(b(13, 1), "");
    EXPECT_EQ(b(14, 1), "C1");
    EXPECT_EQ(b(14, 3), "lbl1");
    EXPECT_EQ(b(14, 7), "14");
    // Renumbering follows the letters in their order: A, A, B, A -> A1, A2, B1, A1.
    b.maak(4);
    for (int r = 1; r <= 4; ++r) b(r, 1) = QStringLiteral("AABA").mid(r - 1, 1) + "9";
    afmelding::modBord::PaarNrsREupdaten(e.st);
    EXPECT_EQ(QStringList({b(1, 1), b(2, 1), b(3, 1), b(4, 1)}), QStringList({"A1", "A2", "B1", "A1"}));
}

TEST(AbsentorMeldingen, SpelerKomtToch) {
    OpenLijst e;
    afmelding::BordAfmeldBord bord(e.st, {});
    auto& b = e.st.BordTabel;
    afmelding::Verwerking v;
    v.regel = 1;
    v.kolom = 3;
    v.soort = "3";
    // The Speler1 player of row 12 was dragged off: his label is in the field, the trace on the board.
    const int n = e.label(12, 3);
    const QString id = QString::number(afmelding::HaalIdUitTekst(e.st.lblN[static_cast<size_t>(n)].tekst));
    afmelding::modSlepen::DropOpBeschikbaar(e.st, n);
    ASSERT_EQ(b(12, 3), "-" + e.naam(n).left(25).trimmed());
    b(12, 6) = ":Afwezig";
    v.naam = e.naam(n);
    EXPECT_EQ(bord.EmailAfm_2(v, id), 1);
    EXPECT_EQ(b(12, 3), "lbl" + QString::number(n));
    EXPECT_TRUE(e.st.lblN[static_cast<size_t>(n)].opBord);
    // Two players placed again: the "afwezig" note goes.
    EXPECT_EQ(b(12, 6), "");

    // No trace anywhere: nothing changes.
    const int m = e.label(5, 5);
    const QString idm = QString::number(afmelding::HaalIdUitTekst(e.st.lblN[static_cast<size_t>(m)].tekst));
    afmelding::modSlepen::DropOpBeschikbaar(e.st, m);
    b(5, 5).clear();
    v.naam = e.naam(m);
    const auto voor = b.rijen;
    EXPECT_EQ(bord.EmailAfm_2(v, idm), 0);
    EXPECT_EQ(b.rijen, voor);

    // A player placed in a help column whose trace stands in a player place goes back there.
    const int k = e.label(3, 3);
    const QString idk = QString::number(afmelding::HaalIdUitTekst(e.st.lblN[static_cast<size_t>(k)].tekst));
    b(3, 3) = "-" + e.naam(k).left(25).trimmed();
    b(8, 2) = "lbl" + QString::number(k);
    b(3, 6) = "afwezig";
    afmelding::modBord::ToonDim(e.st);
    v.naam = e.naam(k);
    // He was on the board already: he goes back, without a mark (the seating program marks it).
    EXPECT_EQ(bord.EmailAfm_2(v, idk), 0);
    EXPECT_EQ(b(3, 3), "lbl" + QString::number(k));
    EXPECT_EQ(b(8, 2), "");
    EXPECT_EQ(b(3, 6), "");

    // An unknown key and another name are refused.
    EXPECT_EQ(bord.EmailAfm_2(v, "999999"), 2);
    EXPECT_EQ(e.meldingen.getoond.back().tekst, "De naam van SpelerID '999999' is niet te vinden? ");
    v.naam = "Iemand Anders";
    EXPECT_EQ(bord.EmailAfm_2(v, idk), 2);
    EXPECT_TRUE(e.meldingen.getoond.back().tekst.startsWith("Van speler 'Iemand Anders' (regel 1) zijn de gegevens niet juist!"));
}

// A typed text with a comma would split its row of the list file: the comma becomes a
// semicolon, the user is told, and the list reads back with every row in its place.
TEST(AbsentorLijst, KommaInGetypteTekstBlijftInZijnCel) {
    OpenLijst e;
    const QString links = e.st.BordTabel(2, 3), rechts = e.st.BordTabel(2, 5);
    ASSERT_TRUE(absentor::modAbsentor::TekstInCel(e.st, 2, 2, QStringLiteral(" Jan, invaller ")));
    EXPECT_EQ(e.st.BordTabel(2, 2), ":Jan; invaller");
    EXPECT_EQ(e.meldingen.teksten().last(),
              "Een komma kan niet in de afmeldlijst staan: hij is vervangen door een puntkomma (;).");
    ASSERT_TRUE(afmelding::modClient::MeldAfmeldlijstOpgeslagen(e.st));
    ASSERT_TRUE(afmelding::modClient::AfmeldlijstOphalen(e.st));
    EXPECT_EQ(e.st.BordTabel(2, 2), ":Jan; invaller");
    EXPECT_EQ(e.st.BordTabel(2, 3), links);
    EXPECT_EQ(e.st.BordTabel(2, 5), rechts);
    EXPECT_EQ(e.st.BordTabel(2, 7), "2");
}

// An outsider's name from an internet notice ("Jansen, Piet") is placed without the comma,
// so the saved list reads back whole.
TEST(AbsentorLijst, InvallerMetKommaUitEenMelding) {
    OpenLijst e;
    const int n = e.label(2, 3);
    ASSERT_GT(n, 0);
    const QString tekst = e.st.lblN[static_cast<size_t>(n)].tekst;
    const QString id = tekst.mid(tekst.indexOf("#2#") + 3).section(u' ', 0, 0).trimmed();
    afmelding::modInternetAfm::Melding m;
    m.regel = 1;
    m.soort = "2";
    m.naam = afmelding::BordTekening::LabelNaam(e.st.lblN[static_cast<size_t>(n)]);
    ASSERT_EQ(afmelding::modInternetAfm::EmailAfm_3(e.st, m, id, "###Jansen, Piet"), afmelding::modInternetAfm::Niets)
        << e.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(e.st.BordTabel(2, 6), ":Jansen; Piet");
    ASSERT_TRUE(afmelding::modClient::MeldAfmeldlijstOpgeslagen(e.st));
    ASSERT_TRUE(afmelding::modClient::AfmeldlijstOphalen(e.st));
    EXPECT_EQ(e.st.BordTabel(2, 6), ":Jansen; Piet");
    EXPECT_EQ(e.st.BordTabel(2, 7), "2");
}

TEST(AbsentorLijst, BestandTerugEnFouten) {
    OpenLijst e;
    // Saved again under its name: the editor's file comes back byte for byte.
    const QString pad = e.map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm");
    ASSERT_TRUE(afmelding::modClient::MeldAfmeldlijstOpgeslagen(e.st));
    const QByteArray eerste = Lees(pad);
    EXPECT_TRUE(eerste.contains("---LBdim---,1,3,\r\n0,Gr01-,16,,\r\n1,Gr02-,12,,\r\n"));  // the member-group table as read
    ASSERT_TRUE(afmelding::modClient::AfmeldlijstOphalen(e.st));
    ASSERT_TRUE(afmelding::modClient::MeldAfmeldlijstOpgeslagen(e.st));
    EXPECT_EQ(Lees(pad), eerste);
    EXPECT_FALSE(afmelding::modClient::LijstMetBondsnummers(e.st));

    // An extension in another case is kept; none gets ".TLMafm".
    EXPECT_EQ(afmelding::modClient::AfmeldlijstPad(e.st, "Les.tlmafm"), e.map.filePath("Afmeldlijsten/Les.tlmafm"));
    EXPECT_EQ(afmelding::modClient::AfmeldlijstPad(e.st, "Les"), e.map.filePath("Afmeldlijsten/Les.TLMafm"));
    QFile::copy(pad, e.map.filePath("Afmeldlijsten/Les.tlmafm"));
    e.kies(e.map.filePath("Afmeldlijsten/Les.tlmafm"));
    ASSERT_TRUE(afmelding::modClient::AfmeldlijstOphalen(e.st));
    ASSERT_TRUE(afmelding::modClient::MeldAfmeldlijstOpgeslagen(e.st));
    EXPECT_FALSE(QFile::exists(e.map.filePath("Afmeldlijsten/Les.tlmafm.TLMafm")));

    // A list with federation numbers.
    QByteArray bond = eerste;
    bond.replace("#2#100016,", "#2#12345,");
    Schrijf(e.map.filePath("Afmeldlijsten/Bond.TLMafm"), bond);
    e.kies(e.map.filePath("Afmeldlijsten/Bond.TLMafm"));
    ASSERT_TRUE(afmelding::modClient::AfmeldlijstOphalen(e.st));
    EXPECT_TRUE(afmelding::modClient::LijstMetBondsnummers(e.st));

    // A list that cannot be read leaves nothing open to save under the old name.
    QByteArray kapot = eerste;
    kapot.replace("---Diverse---", "---Anders---");
    Schrijf(e.map.filePath("Afmeldlijsten/Kapot.TLMafm"), kapot);
    e.kies(e.map.filePath("Afmeldlijsten/Kapot.TLMafm"));
    EXPECT_FALSE(afmelding::modClient::AfmeldlijstOphalen(e.st));
    const QString kapotPad = QDir::toNativeSeparators(e.map.filePath("Afmeldlijsten/Kapot.TLMafm"));
    EXPECT_EQ(e.meldingen.getoond.back().tekst,
              "Fout bij het lezen van HV-afmeldlijst!\r\n\r\n'" + kapotPad + "', ---Diverse--- ontbreekt");
    EXPECT_EQ(e.st.BordTabel.N(), 0);
    EXPECT_EQ(e.st.lblN.size(), 1u);
    EXPECT_EQ(e.st.Label5, "");
    EXPECT_FALSE(afmelding::modClient::MeldAfmeldlijstOpgeslagen(e.st));
    EXPECT_EQ(e.meldingen.getoond.back().tekst, "Er is niets op te slaan");
    EXPECT_EQ(Lees(pad), eerste);

    // A list cut off inside its rows is named with what is missing.
    const qsizetype regel4 = eerste.indexOf("\r\n", eerste.indexOf("\r\n", eerste.indexOf("\r\n") + 2) + 2) + 2;
    Schrijf(e.map.filePath("Afmeldlijsten/Kapot.TLMafm"), eerste.left(regel4 + 5));
    e.kies(e.map.filePath("Afmeldlijsten/Kapot.TLMafm"));
    EXPECT_FALSE(afmelding::modClient::AfmeldlijstOphalen(e.st));
    EXPECT_EQ(e.meldingen.getoond.back().tekst,
              "Fout bij het lezen van HV-afmeldlijst!\r\n\r\n'" + kapotPad + "', ---lstB--- ontbreekt");
    EXPECT_EQ(e.st.BordTabel.N(), 0);
}

// "Afmeldlijst OPHALEN" on the demo list with three names taken out (sed '25,27d'): refused
// with the file and the line, nothing placed, and "Afmeldlijst BEWAREN" saves nothing. With a
// blank line among its names the list is read whole, every player in his own place, and
// saved as the list it was.
TEST(AbsentorLijst, BeschadigdeLijstGeweigerdLegeRegelGelezen) {
    OpenLijst e;
    const QString pad = e.map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm");
    const QByteArray demo = Lees(pad);
    QList<QByteArray> regels = demo.split('\n');
    QByteArray zonder;
    for (int i = 0; i < regels.size(); ++i)
        if (i + 1 < 25 || i + 1 > 27) zonder += regels[i] + (i + 1 < regels.size() ? "\n" : "");
    const QString kapot = e.map.filePath("Afmeldlijsten/Drie weg.TLMafm");
    Schrijf(kapot, zonder);
    e.kies(kapot);
    EXPECT_FALSE(afmelding::modClient::AfmeldlijstOphalen(e.st));
    EXPECT_EQ(e.meldingen.getoond.back().tekst,
              "Fout bij het lezen van HV-afmeldlijst!\r\n\r\n'" + QDir::toNativeSeparators(kapot) +
                  "', regel 25: naamnummer 8 staat waar nummer 5 hoort (het bestand is beschadigd)");
    EXPECT_EQ(e.st.BordTabel.N(), 0);
    EXPECT_EQ(e.st.lblN.size(), 1u);
    EXPECT_FALSE(afmelding::modClient::MeldAfmeldlijstOpgeslagen(e.st));
    EXPECT_EQ(e.meldingen.getoond.back().tekst, "Er is niets op te slaan");
    EXPECT_EQ(Lees(kapot), zonder);
    EXPECT_EQ(Lees(pad), demo);

    regels.insert(30, "\r");   // an empty line between names 10 and 11
    const QByteArray leeg = regels.join('\n');
    const QString metLeeg = e.map.filePath("Afmeldlijsten/Lege regel.TLMafm");
    Schrijf(metLeeg, leeg);
    e.kies(metLeeg);
    ASSERT_TRUE(afmelding::modClient::AfmeldlijstOphalen(e.st));
    ASSERT_EQ(e.st.BordTabel.N(), 14);
    ASSERT_EQ(e.st.lblN.size(), 29u);
    // The players of the demo list's rows A1, A5 and B6, by name.
    const std::pair<int, const char*> plaatsen[] = {{1, "Anneke Brouwer"}, {5, "Ineke Hoekstra"}, {14, "Cor Timmer"}};
    for (const auto& [rij, wie] : plaatsen) EXPECT_EQ(e.naam(e.label(rij, 3)), QString::fromUtf8(wie)) << rij;
    EXPECT_EQ(e.naam(e.label(1, 5)), "Bart de Vries");
    EXPECT_EQ(e.naam(e.label(9, 3)), QString::fromUtf8("Ren\u00e9e Dubois"));
    EXPECT_EQ(e.naam(e.label(4, 5)), "Henk Visser");
    ASSERT_TRUE(afmelding::modClient::MeldAfmeldlijstOpgeslagen(e.st));
    EXPECT_EQ(Lees(metLeeg), QByteArray(demo).replace("---RE---,14,7,Demo dinsdag.TLMafm,", "---RE---,14,7,Lege regel.TLMafm,"));
}

// A list whose lines end in LF alone (a mail program's doing) is read whole and saved as the
// list it was, CR LF and the member-group counts as they stood.
TEST(AbsentorLijst, LijstMetLfGelezenEnBewaard) {
    OpenLijst e;
    const QByteArray demo = Lees(e.map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm"));
    const QString pad = e.map.filePath("Afmeldlijsten/Lf.TLMafm");
    Schrijf(pad, QByteArray(demo).replace("\r\n", "\n"));
    e.kies(pad);
    ASSERT_TRUE(afmelding::modClient::AfmeldlijstOphalen(e.st));
    EXPECT_EQ(e.st.BordTabel.N(), 14);
    EXPECT_EQ(e.st.lstHulp.size(), 28);
    ASSERT_TRUE(afmelding::modClient::MeldAfmeldlijstOpgeslagen(e.st));
    EXPECT_EQ(Lees(pad), QByteArray(demo).replace("---RE---,14,7,Demo dinsdag.TLMafm,", "---RE---,14,7,Lf.TLMafm,"));
}

TEST(AbsentorPrint, BladenEnKop) {
    // The editor's row height of 3.95 mm: 65 rows a page; 62 to 95 rows squeezed onto one page.
    const struct {
        int rijen;
        double h;
        int perBlad, bladen;
    } gevallen[] = {{61, 3.95, 65, 1}, {62, 256.0 / 62, 0, 1}, {95, 256.0 / 95, 0, 1}, {96, 3.95, 65, 2}, {200, 3.95, 65, 4}};
    for (const auto& g : gevallen) {
        const auto ind = afmelding::modPrScherm::Indeling(g.rijen, 3.95);
        EXPECT_NEAR(ind.H, g.h, 1e-5) << g.rijen;
        if (g.perBlad > 0) EXPECT_EQ(ind.regelsPerBlad, g.perBlad) << g.rijen;
        EXPECT_GE(ind.regelsPerBlad, g.bladen == 1 ? g.rijen : 0) << g.rijen;
        EXPECT_EQ(ind.bladen, g.bladen) << g.rijen;
    }
    OpenLijst e;
    absentor::frmMain f(e.st);
    f.StartAfmeldadresModus();
    // 96 rows: the demo list's rows repeated.
    auto& b = e.st.BordTabel;
    while (b.N() < 96) b.rijen.push_back(b.rijen[static_cast<size_t>(b.N() % 14 + 1)]);
    const auto ind = afmelding::modPrScherm::Indeling(b.N(), e.st.RegelHoogte);
    tlm::Opnamevlak v;
    afmelding::modPrScherm::TekenBlad(v, e.st, ind, 2, 20, 20);
    EXPECT_EQ(v.zoekTeksten("Blad 2 (2)").size(), 1u);
    // To the printer (a PDF here): two pages.
    QTemporaryDir pdf;
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = pdf.path();
    f.printerkeuze = &keuze;
    EXPECT_TRUE(f.cmdPrintPR_Click());
    ASSERT_EQ(keuze.bestanden.size(), 1);
    EXPECT_TRUE(QFile::exists(keuze.bestanden[0]));
    EXPECT_DOUBLE_EQ(e.st.RegelHoogte, 3.95);  // the board keeps its row height
    // Nothing open: nothing to print.
    b.maak(0);
    EXPECT_FALSE(f.cmdPrintPR_Click());
    EXPECT_EQ(e.meldingen.getoond.back().tekst, "Er is niets te printen.");
}

TEST(AbsentorMeldingen, DemoSiteVerwerkenEnBewaren) {
    // The demo club's list and the notices of its stand-in site, as `make run P=Absentor` has them.
    OpenLijst e;
    Schrijf(e.map.filePath("Quellor.ini"), "SPEELD=12\r\nDOMNAAM=democlub.nl\r\nZOOM=0\r\nGEENVS=0\r\n");
    platform::ProefSite site(QStringLiteral(TLM_BRONMAP) + "/demo/site");
    ASSERT_TRUE(site.start());
    qputenv("http_proxy", site.proxyAdres().toLatin1());
    platform::QtHttpHaler http;
    absentor::frmMain f(e.st);
    f.StartAfmeldadresModus();
    f.http = &http;
    // Opened from the main window, as the program shows it: placed against its right edge.
    f.show();
    tlm::toets::WachtOpVensterbeheer();
    auto* halen = qobject_cast<afmelding::frmAfmHalen*>(f.cmdEmailAfm_Click());
    ASSERT_NE(halen, nullptr);
    halen->vandaag = [] { return QDate(2026, 12, 17); };
    ASSERT_TRUE(halen->cmdToon_Click());
    afmelding::frmToon* t = halen->overzicht();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), "Overzicht van de Internet-afmeldingen voor de komende speeldag.");
    const auto& g = halen->gegevens();
    EXPECT_EQ(g.AfmeldingenMetTLMid, 1);
    EXPECT_EQ(g.AfmeldDim(6, 5), QStringLiteral("     Jörg Schröder"));
    e.meldingen.antwoorden.clear();
    t->cmdVerwerkEafm_Click();
    EXPECT_EQ(e.meldingen.getoond.back().tekst, "Alle 6 regels zijn doorlopen, 5 regels zijn verwerkt.");
    qunsetenv("http_proxy");
    ASSERT_TRUE(afmelding::modClient::MeldAfmeldlijstOpgeslagen(e.st));
    const QByteArray lijst = Lees(e.map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm"));
    EXPECT_TRUE(lijst.contains(",-Carla Smit,"));
    EXPECT_TRUE(lijst.contains(tlm::CodeerCp1252(QStringLiteral(",:Jörg Schröder,")).bytes().value()));
    halen->close();
}

// The editor's window on the demo club's list.
struct OpenVenster : OpenLijst {
    absentor::frmMain f{st};
    OpenVenster() { f.StartAfmeldadresModus(); }
    // A point in a column of a row, in board millimetres.
    double x(int kolom) const { return st.KolomMarge + st.KolomPosities[static_cast<size_t>(kolom)] + 1; }
    double y(int regel) const { return (regel - 1) * st.RegelHoogte + 1; }
    void klik(Qt::MouseButton knop, int regel, int kolom) {
        const QPointF p(x(kolom) * afmelding::BordVlak::kPxPerMm, y(regel) * afmelding::BordVlak::kPxPerMm);
        QMouseEvent e(QEvent::MouseButtonPress, p, f.bord()->mapToGlobal(p), knop, knop, Qt::NoModifier);
        QApplication::sendEvent(f.bord(), &e);
    }
    QString doorgestreept(int n) const { return "-" + st.lblN[static_cast<size_t>(n)].tekst.left(25).trimmed(); }
};

TEST(AbsentorSlepen, DropRegels) {
    OpenVenster e;
    auto& b = e.st.BordTabel;
    // A player of row 1 dragged out: struck through in his place, his label home in the field.
    const int a = e.label(1, 3);
    e.f.LabelNaarBeschikbaar(a);
    EXPECT_EQ(b(1, 3), e.doorgestreept(a));
    EXPECT_FALSE(e.st.lblN[static_cast<size_t>(a)].opBord);

    // Refused drops change nothing; each shows its message (none below the last row, on the
    // columns "Lijn" and "Regnr").
    b.rijen.push_back(afmelding::BordRij{});  // an empty row below the list
    const int leeg = b.N();
    const struct {
        int regel, kolom;
        const char* melding;
    } geweigerd[] = {{1, 3, "Spelers alleen plaatsen in de Hulpkolommen."},
                     {2, 5, "Spelers alleen plaatsen in de Hulpkolommen."},
                     {2, 4, "Op deze regel 2 moet Speler1 en/of Speler2 eerst verwijderd worden"},
                     {leeg, 2, "Spelers kunnen niet op een loze regel geplaatst worden."},
                     {leeg + 3, 2, nullptr},
                     {2, 1, nullptr},
                     {2, 7, nullptr}};
    for (const auto& g : geweigerd) {
        const auto voor = b.rijen;
        const size_t meldingen = e.meldingen.getoond.size();
        e.f.LabelOpBord(a, e.x(g.kolom), e.y(g.regel));
        EXPECT_EQ(b.rijen, voor) << g.regel << "," << g.kolom;
        EXPECT_FALSE(e.st.lblN[static_cast<size_t>(a)].opBord);
        if (g.melding) {
            ASSERT_EQ(e.meldingen.getoond.size(), meldingen + 1) << g.melding;
            EXPECT_EQ(e.meldingen.getoond.back().tekst, g.melding);
        } else {
            EXPECT_EQ(e.meldingen.getoond.size(), meldingen) << g.regel << "," << g.kolom;
        }
    }

    // Onto "+" of an absent pair (Speler1 struck out, Speler2 "0"): into Speler1, the "0" goes.
    const int p = e.label(1, 5);
    e.f.LabelNaarBeschikbaar(p);
    b(1, 5) = "0";
    e.f.LabelOpBord(a, e.x(4), e.y(1));
    EXPECT_EQ(b(1, 3), "lbl" + QString::number(a));
    EXPECT_EQ(b(1, 5), "");

    // From Speler1 into a help column of another row: struck through where he stood.
    const int c = e.label(4, 3);
    e.f.LabelOpBord(c, e.x(2), e.y(5));
    EXPECT_EQ(b(4, 3), e.doorgestreept(c));
    EXPECT_EQ(b(5, 2), "lbl" + QString::number(c));
    // From the help column back to the field: the help cell empties, nothing struck through.
    e.f.LabelNaarBeschikbaar(c);
    EXPECT_EQ(b(5, 2), "");
    EXPECT_EQ(b(4, 3), e.doorgestreept(c));

    // A help cell that holds a player takes no second one; the drop lands on that player's
    // label and does nothing, without a message, in either help column.
    const int d = e.label(7, 3);
    for (const int kolom : {2, 6}) {
        e.f.LabelOpBord(c, e.x(kolom), e.y(5));
        ASSERT_EQ(b(5, kolom), "lbl" + QString::number(c));
        const auto voor = b.rijen;
        const size_t meldingen = e.meldingen.getoond.size();
        e.f.LabelOpBord(d, e.x(kolom), e.y(5));
        EXPECT_EQ(b.rijen, voor) << kolom;
        EXPECT_EQ(e.meldingen.getoond.size(), meldingen) << kolom;
        EXPECT_EQ(b(7, 3), "lbl" + QString::number(d));
    }
    e.f.LabelNaarBeschikbaar(c);

    // A real drop on the board surface goes the same way.
    e.f.show();
    auto* mime = new QMimeData;
    mime->setData("application/x-afmelding-naamlabel", QByteArray::number(p));
    const QPointF punt(e.x(6) * afmelding::BordVlak::kPxPerMm, e.y(6) * afmelding::BordVlak::kPxPerMm);
    QDragEnterEvent binnen(punt.toPoint(), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e.f.bord(), &binnen);
    QDropEvent drop(punt, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e.f.bord(), &drop);
    EXPECT_EQ(b(6, 6), "lbl" + QString::number(p));
    delete mime;
}

TEST(AbsentorPopup, MenuAfwezigTypenEnToevoegen) {
    OpenVenster e;
    auto& b = e.st.BordTabel;
    QStringList getoond;
    int keuze = -1;
    e.f.kiesUitMenu = [&](const QStringList& teksten, const QPoint&) {
        getoond = teksten;
        return keuze;
    };
    // Only the help columns open the menu.
    for (int kolom : {1, 3, 4, 5, 7}) {
        e.klik(Qt::RightButton, 3, kolom);
        EXPECT_TRUE(getoond.isEmpty()) << kolom;
    }
    // A pair row: the pair absent.
    const int a = e.label(3, 3), p = e.label(3, 5);
    keuze = 0;
    e.klik(Qt::RightButton, 3, 6);
    EXPECT_EQ(getoond, QStringList({"Zet dit paar van regel 3 als afwezig", "Type in dit vak een Spelernaam of Opmerking"}));
    EXPECT_EQ(b(3, 3), "-" + afmelding::BordTekening::LabelNaam(e.st.lblN[static_cast<size_t>(a)]));
    EXPECT_EQ(b(3, 5), "-" + afmelding::BordTekening::LabelNaam(e.st.lblN[static_cast<size_t>(p)]));
    EXPECT_EQ(b(3, 6), ":Afwezig");
    EXPECT_FALSE(e.st.lblN[static_cast<size_t>(a)].opBord);
    EXPECT_FALSE(e.st.lblN[static_cast<size_t>(p)].opBord);
    // Again on that row: nobody left to set absent.
    e.klik(Qt::RightButton, 3, 2);
    EXPECT_EQ(e.meldingen.getoond.back().tekst, "Er staan geen spelers meer in de kolom van Speler1 of Speler2.");

    // Typing into a help cell: stored with ":", shown without it; nothing typed gives ":".
    keuze = 1;
    e.klik(Qt::RightButton, 2, 2);
    QLineEdit* box = e.f.txtSpNaam();
    ASSERT_TRUE(box->isVisibleTo(&e.f));
    box->setText("  Jan Jansen ");
    emit box->editingFinished();
    EXPECT_FALSE(box->isVisibleTo(&e.f));
    EXPECT_EQ(b(2, 2), ":Jan Jansen");
    e.klik(Qt::RightButton, 2, 2);
    EXPECT_EQ(box->text(), "Jan Jansen");
    box->clear();
    emit box->editingFinished();
    EXPECT_EQ(b(2, 2), ":");

    // The empty row below the last pair (B6) adds pair B7.
    b.rijen.push_back(afmelding::BordRij{});
    const int leeg = b.N();
    keuze = 0;
    e.klik(Qt::RightButton, leeg, 6);
    EXPECT_EQ(getoond, QStringList({"Toevoegen paarnummer B7"}));
    EXPECT_EQ(b(leeg, 1), "B7");
    EXPECT_EQ(b(leeg, 4), "+");

    // The editor shows no pointer frame and seats nobody by a double click in the field.
    e.klik(Qt::LeftButton, 3, 3);  // the free Speler1 place of row 3
    EXPECT_FALSE(e.f.bord()->wijzer().aan());
    const auto voor = b.rijen;
    const afmelding::Naamlabel& thuis = e.st.lblN[static_cast<size_t>(a)];
    const QPointF p2((thuis.links + 2) * afmelding::BordVlak::kPxPerMm, (thuis.boven + 1) * afmelding::BordVlak::kPxPerMm);
    QMouseEvent dubbel(QEvent::MouseButtonDblClick, p2, e.f.beschikbaar()->mapToGlobal(p2), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(e.f.beschikbaar(), &dubbel);
    EXPECT_EQ(b.rijen, voor);
    EXPECT_FALSE(thuis.opBord);

    // No list open: no menu.
    OpenVenster leegVenster;
    leegVenster.st.BordTabel.maak(0);
    getoond.clear();
    leegVenster.f.kiesUitMenu = e.f.kiesUitMenu;
    leegVenster.klik(Qt::RightButton, 1, 2);
    EXPECT_TRUE(getoond.isEmpty());
}

// A text typed into a help cell as a club types it: the letters of the list's code page are
// kept without a question; one it cannot hold is asked about at the end of typing, naming the
// field, the list file and the nearest letters, as in every typed field. "Ja" stores the
// proposal and "Afmeldlijst BEWAREN" saves the list with it; "Nee" (the default) stores
// nothing and leaves the text in its box to be put right. No save quotes the file's record.
TEST(AbsentorPopup, GetypteTekstMetLettersBuitenDeCodepagina) {
    auto gevallen = std::vector<tlm::toets::Typgeval>(std::begin(tlm::toets::kTypgevallen), std::end(tlm::toets::kTypgevallen));
    gevallen.push_back({u"Łukasz Wiśniewski", "Lukasz Wisniewski", u"De letters 'Ł' en 'ś' kunnen",
                        u"Voorstel: 'Ł' wordt 'L' en 'ś' wordt 's', zodat er 'Lukasz Wisniewski' staat."});
    tlm::toets::VoorElkGeval(gevallen, QString(), [](const tlm::toets::Typgeval& g, const QString& getypt, tlm::Antwoord antwoord) {
        OpenVenster e;
        auto& b = e.st.BordTabel;
        e.f.kiesUitMenu = [](const QStringList&, const QPoint&) { return 1; };   // "Type in dit vak ..."
        const QString voor = b(2, 2);
        e.klik(Qt::RightButton, 2, 2);
        QLineEdit* box = e.f.txtSpNaam();
        ASSERT_TRUE(box->isVisibleTo(&e.f));
        box->setText(getypt);
        e.meldingen.getoond.clear();
        e.meldingen.antwoorden = {antwoord};
        emit box->editingFinished();
        tlm::toets::ControleerVraag(e.meldingen.teksten(), g, "Spelernaam of Opmerking", getypt, "Demo dinsdag.TLMafm");
        if (antwoord == tlm::Antwoord::Nee) {
            EXPECT_EQ(b(2, 2), voor);
            EXPECT_TRUE(box->isVisibleTo(&e.f));
            EXPECT_EQ(box->text(), getypt);
            return;
        }
        EXPECT_FALSE(box->isVisibleTo(&e.f));
        EXPECT_EQ(tlm::toets::Cp1252(b(2, 2)), ':' + QByteArray(g.bytes));
        e.meldingen.getoond.clear();
        ASSERT_TRUE(e.f.cmdAfmeldlijstBewaren_Click()) << e.meldingen.teksten().join('|').toStdString();
        const QByteArray lijst = Lees(e.map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm"));
        EXPECT_TRUE(lijst.contains(",:" + QByteArray(g.bytes) + ",")) << lijst.toStdString();
        ASSERT_EQ(e.meldingen.teksten().size(), 1);
        EXPECT_TRUE(e.meldingen.teksten()[0].startsWith("De Afmeldlijst is opgeslagen.")) << e.meldingen.teksten()[0].toStdString();
    });
}

TEST(AbsentorInstellingen, LezenRijhoogteEnSluiten) {
    // Reading: LIJNINFO 5 ends the reading there; STAOPH and CLIENT are passed over.
    const struct {
        QByteArray ini;
        int lijnInfo, grootte, foutVlag;
    } gevallen[] = {{"LIJNINFO=5\r\nSPFTH=2\r\n", 1, 1, 1},
                    {"SPFTH=2\r\nLIJNINFO=5\r\n", 1, 2, 1},
                    {"LIJNINFO=0\r\nSTAOPH=3\r\nCLIENT=0\r\nSPFTH=0\r\n", 0, 0, 0}};
    for (const auto& g : gevallen) {
        Editor e(g.ini);
        EXPECT_EQ(e.st.ToonLijnInfo, g.lijnInfo) << g.ini.constData();
        EXPECT_EQ(e.st.SpelerLettergrootte, g.grootte) << g.ini.constData();
        EXPECT_EQ(e.st.FoutVlag, g.foutVlag) << g.ini.constData();
        EXPECT_EQ(e.st.AfmeldadresModus, 1);
        EXPECT_DOUBLE_EQ(e.st.RegelHoogte, 3.95);
    }

    // "OK en opslaan": 4.23 mm for size 9, else 3.93; "Annuleren" keeps the row height but
    // the size chosen stays chosen.
    for (const auto& [index, hoogte] : {std::pair{0, 3.93}, std::pair{1, 3.93}, std::pair{2, 4.23}}) {
        Editor e;
        absentor::frmMain f(e.st);
        f.toonInstellingen = [index](absentor::frmInstellingen& w) {
            w.findChild<QComboBox*>("cmbFontHo")->setCurrentIndex(index);
            w.cmdEinde_Click();
            return true;
        };
        EXPECT_TRUE(f.cmdInstellingen_Click());
        EXPECT_DOUBLE_EQ(e.st.RegelHoogte, hoogte);
        EXPECT_TRUE(Lees(e.map.filePath("Seatini.ini")).contains("SPFTH=" + QByteArray::number(index) + "\r\n"));
    }
    {
        // The colour orders go back as the boxes hold them: a list's other order gives way to
        // the one in use; an order too short for its boxes is kept and reported.
        Editor e("KV1=12\r\n");
        e.st.KleurVolgordeGroepen = "987654321";  // as a list brought it
        absentor::frmMain f(e.st);
        f.toonInstellingen = [](absentor::frmInstellingen& w) {
            w.cmdEinde_Click();
            return true;
        };
        f.cmdInstellingen_Click();
        EXPECT_EQ(e.st.KleurVolgordeLijnen, "12");
        EXPECT_EQ(e.st.KleurVolgordeGroepen, "123456789");
        EXPECT_EQ(e.meldingen.getoond.back().tekst, "U dient alle velden in te geven.");
    }
    Editor e;
    absentor::frmMain f(e.st);
    f.toonInstellingen = [](absentor::frmInstellingen& w) {
        w.findChild<QComboBox*>("cmbFontHo")->setCurrentIndex(2);
        w.findChild<QPushButton*>("cmdAnnuleren")->click();
        return w.result() == QDialog::Accepted;
    };
    EXPECT_FALSE(f.cmdInstellingen_Click());
    EXPECT_DOUBLE_EQ(e.st.RegelHoogte, 3.95);
    EXPECT_EQ(e.st.SpelerLettergrootte, 2);
    EXPECT_FALSE(QFile::exists(e.map.filePath("Seatini.ini")));

    // Without a stand-in the window stays open beside the editor, one at a time.
    f.toonInstellingen = nullptr;
    EXPECT_FALSE(f.cmdInstellingen_Click());
    auto* venster = f.findChild<absentor::frmInstellingen*>();
    ASSERT_NE(venster, nullptr);
    EXPECT_TRUE(venster->isVisible());
    EXPECT_FALSE(venster->isModal());
    f.cmdInstellingen_Click();
    EXPECT_EQ(f.findChildren<absentor::frmInstellingen*>().size(), 1);
    venster->cmdAnnuleren_Click();

    // Closing without a list asks nothing and writes the settings.
    f.show();
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(e.meldingen.getoond.empty());
    EXPECT_TRUE(Lees(e.map.filePath("Seatini.ini")).contains("SPFTH=2\r\n"));
}

TEST(AbsentorInstellingen, KleurvolgordeVanDeLijstNaarSeatini) {
    // A list with other colour orders: the settings written on closing hold them.
    OpenLijst e;
    QByteArray lijst = Lees(e.map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm"));
    lijst.replace("123456,123456789,", "654321,987654321,");
    Schrijf(e.map.filePath("Afmeldlijsten/Anders.TLMafm"), lijst);
    e.kies(e.map.filePath("Afmeldlijsten/Anders.TLMafm"));
    absentor::frmMain f(e.st);
    f.StartAfmeldadresModus();   // as the program starts it
    e.meldingen.antwoorden = {tlm::Antwoord::OK};
    ASSERT_TRUE(f.cmdAfmeldlijstOphalen_Click());
    EXPECT_EQ(e.meldingen.getoond.back().tekst, "Let op: Eventuele wijzigingen worden niet bewaard!\r\n\r\n Wilt u toch verdergaan?");
    f.show();
    e.meldingen.antwoorden = {tlm::Antwoord::Nee};
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(Lees(e.map.filePath("Seatini.ini")).startsWith("KV1=654321\r\nKV2=987654321\r\n"));
}

// Names as a club's register gives them (short; 40, 55 and 71 characters; infixes, hyphens,
// initials) on the board's labels and as a side text: each ends left of the next column, and
// both players of every pair show.
TEST(AbsentorVeld, EenNaamPastInZijnKolom) {
    OpenLijst e;
    const auto& paren = tlm::toets::ToetsPaarnamen();
    std::vector<int> rijen;
    for (int r = 1; r <= e.st.BordTabel.N() && rijen.size() < paren.size(); ++r)
        if (e.label(r, 3) > 0 && e.label(r, 5) > 0) rijen.push_back(r);
    ASSERT_EQ(rijen.size(), paren.size());
    const auto noem = [&e](int n, const tlm::Naamdelen& d) {
        QString& t = e.st.lblN[static_cast<size_t>(n)].tekst;
        t = tlm::VolleNaam(d) + u' ' + t.mid(t.indexOf(QStringLiteral("#1#")));
    };
    for (size_t i = 0; i < paren.size(); ++i) {
        noem(e.label(rijen[i], 3), paren[i].eerste);
        noem(e.label(rijen[i], 5), paren[i].tweede);
    }
    // The trace of a player moved away, in the help column beside the first pair.
    e.st.BordTabel(rijen[0], 6) = "-" + tlm::VolleNaam(paren[5].eerste);
    tlm::Opnamevlak v;
    afmelding::BordTekening::TekenBord(v, e.st);
    EXPECT_EQ(tlm::toets::NamenOverDeKolom(v, tlm::toets::HeeftToetsNaam), QStringList()) << "";
    for (size_t i = 0; i < paren.size(); ++i) {
        SCOPED_TRACE(paren[i].naam().toStdString());
        const double boven = (rijen[i] - 1) * e.st.RegelHoogte + e.st.BordLinks;
        bool eerste = false, tweede = false;
        for (const auto& t : v.tekstenOpPagina(1)) {
            if (t.y < boven - 1e-6 || t.y > boven + e.st.RegelHoogte) continue;
            const bool links = t.links < e.st.KolomPosities[5];
            if (paren[i].eerste.leeg() || (links && tlm::toets::ToontSpeler(t.tekst, paren[i].eerste))) eerste = true;
            if (paren[i].tweede.leeg() || (!links && tlm::toets::ToontSpeler(t.tekst, paren[i].tweede))) tweede = true;
        }
        EXPECT_TRUE(eerste && tweede);
    }
    // On paper too: the board as "Print" prints it.
    tlm::Opnamevlak papier;
    tlm::TekenDocument(*afmelding::modPrScherm::PrintDocument(e.st), papier);
    EXPECT_EQ(tlm::toets::NamenOverDeKolom(papier, tlm::toets::HeeftToetsNaam), QStringList());
    for (const auto& paar : paren)
        for (const tlm::Naamdelen* d : {&paar.eerste, &paar.tweede}) {
            if (d->leeg()) continue;
            bool getoond = false;
            for (int p = 1; p <= papier.aantalPaginas(); ++p)
                for (const auto& t : papier.tekstenOpPagina(p)) getoond = getoond || tlm::toets::ToontSpeler(t.tekst, *d);
            EXPECT_TRUE(getoond) << tlm::VolleNaam(*d).toStdString();
        }
}

// The letters beside the available players follow the Dutch order the list is sorted in: an
// accented first letter stands under its base letter (Çelik with Cas under C, ébert under E,
// Ødegaard under O), so no letter shows twice and none after Z.
TEST(AbsentorVeld, BeginlettersInDeNederlandseVolgorde) {
    OpenLijst e;
    e.st.lstHulp.clear();
    int k = 100001;
    // The order written by hand, as the Dutch collation has it.
    for (const char16_t* a : {u"Cas", u"Çelik", u"Dekker", u"ébert", u"Evers", u"Ødegaard", u"Öztürk", u"Wójcik", u"Zee"}) {
        const QString n = QString::fromUtf16(a);
        e.st.lstHulp << QStringLiteral("00 #1#Gr01-#a$%1#n#Jan %1 #1#Gr01- #2#%2").arg(n).arg(k++);
    }
    QStringList letters;
    for (int n = 1; n <= e.st.lstHulp.size(); ++n) letters << afmelding::BordTekening::BeginLetter(e.st, n);
    EXPECT_EQ(letters, (QStringList{"C", "", "D", "E", "", "O", "", "W", "Z"}));
    tlm::Opnamevlak v;
    afmelding::BordTekening::TekenBeschikbaar(v, e.st);
    for (const char* l : {"C", "D", "E", "O", "W", "Z"}) EXPECT_EQ(v.zoekTeksten(l).size(), 1u) << l;
    EXPECT_TRUE(v.zoekTeksten(QString::fromUtf16(u"Ç")).empty());
}

TEST(AbsentorVeld, GroepstrokenBeginlettersEnLijnInfo) {
    OpenLijst e;
    // Initials where they change: Bakker B, Bosman and Brouwer none, Dam D; the second group's
    // Blom B again after Willems.
    const struct {
        int label;
        const char* letter;
    } letters[] = {{1, "B"}, {2, ""}, {3, ""}, {4, "D"}, {5, ""}, {16, "W"}, {17, "B"}, {18, "D"}, {28, "Z"}};
    for (const auto& l : letters) EXPECT_EQ(afmelding::BordTekening::BeginLetter(e.st, l.label), l.letter) << l.label;
    tlm::Opnamevlak v;
    afmelding::BordTekening::TekenBeschikbaar(v, e.st);
    const double x = e.st.NaamKolomBreedte + 0.6;
    const auto d = v.zoekTeksten("D");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_DOUBLE_EQ(d[0].x, x);
    EXPECT_NEAR(d[1].y, 17 * e.st.RegelHoogte + e.st.BordBoven, 1e-9);
    // The strips: group 1 from the top, group 2 from its first player's row (16 players above).
    std::vector<std::pair<double, QColor>> stroken;
    for (const auto& o : v.vanSoort(tlm::Opdrachtsoort::Vlak))
        if (std::abs(o.x - (e.st.NaamKolomBreedte + 0.3)) < 1e-9) stroken.emplace_back(o.y, o.kleur);
    const std::vector<std::pair<double, QColor>> verwacht{{0.0, afmelding::GroepKleur(e.st, 0)},
                                                          {16 * e.st.RegelHoogte, afmelding::GroepKleur(e.st, 1)}};
    EXPECT_EQ(stroken, verwacht);

    // The line marker: the line of the recent round, black beyond the colour order, an empty
    // box when the player played in none.
    e.st.RondeSpelersPerLijn = {QString(), "-100099-100016-", "-100016-100002-", "", "", "", "", "-100003-"};
    e.st.KleurVolgordeLijnen = "654321";
    absentor::modAbsentor::LijnKleurenNaarTabel(e.st);
    const auto& l = e.st.lblN;
    EXPECT_EQ(afmelding::BordTekening::LijnVanLabel(e.st, l[1]), 1);   // 100016
    EXPECT_EQ(afmelding::BordTekening::LijnVanLabel(e.st, l[15]), 2);  // 100002
    EXPECT_EQ(afmelding::BordTekening::LijnVanLabel(e.st, l[13]), 7);  // 100003
    EXPECT_EQ(afmelding::BordTekening::LijnVanLabel(e.st, l[2]), 0);
    const auto merk = [&](int n) {
        tlm::Opnamevlak w;
        afmelding::BordTekening::TekenLabel(w, e.st, l[static_cast<size_t>(n)], 0, 0);
        for (const auto& o : w.opdrachten())
            if ((o.soort == tlm::Opdrachtsoort::Vlak || o.soort == tlm::Opdrachtsoort::Rechthoek) &&
                std::abs(o.breedte - e.st.LijnInfoBreedte) < 1e-9)
                return std::pair{o.soort, o.kleur};
        return std::pair{tlm::Opdrachtsoort::Tekst, QColor()};
    };
    EXPECT_EQ(merk(1), std::pair(tlm::Opdrachtsoort::Vlak, e.st.LijnKleuren[6]));
    EXPECT_EQ(merk(13), std::pair(tlm::Opdrachtsoort::Vlak, QColor(Qt::black)));
    EXPECT_EQ(merk(2), std::pair(tlm::Opdrachtsoort::Rechthoek, QColor(Qt::black)));
    e.st.ToonLijnInfo = 0;
    EXPECT_EQ(merk(1).first, tlm::Opdrachtsoort::Tekst);
}

TEST(AbsentorPrint, DrieBladenEnPrintNaarScherm) {
    OpenVenster e;
    auto& b = e.st.BordTabel;
    // 150 rows at 3.95 mm: 65, 65 and 20 rows; the second page says so.
    while (b.N() < 150) b.rijen.push_back(b.rijen[static_cast<size_t>(b.N() % 14 + 1)]);
    const auto ind = afmelding::modPrScherm::Indeling(b.N(), e.st.RegelHoogte);
    EXPECT_EQ(ind.regelsPerBlad, 65);
    EXPECT_EQ(ind.bladen, 3);
    tlm::Opnamevlak v;
    afmelding::modPrScherm::TekenBlad(v, e.st, ind, 2, 20, 20);
    EXPECT_EQ(v.zoekTeksten("Blad 2 (3)").size(), 1u);

    // Shift+Ctrl on the free background shows "Print naar scherm"; ticked, "Print" shows the
    // first page on the screen; another press hides the box and closes the print.
    auto* vak = e.f.findChild<QCheckBox*>("chkPrintNaarScherm");
    ASSERT_NE(vak, nullptr);
    EXPECT_TRUE(vak->isHidden());
    e.f.AchtergrondGeklikt(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(vak->isHidden());
    vak->setChecked(true);
    tlm::TestPrinterkeuze keuze;
    e.f.printerkeuze = &keuze;
    EXPECT_TRUE(e.f.cmdPrintPR_Click());
    QPointer<QWidget> pr = e.f.findChild<QWidget*>("PR");
    ASSERT_FALSE(pr.isNull());
    EXPECT_EQ(pr->windowTitle(), "Absentor - print naar scherm");
    EXPECT_EQ(e.st.PrintNaarPrinter, 0);
    e.f.AchtergrondGeklikt(Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(vak->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pr.isNull() || !pr->isVisible());
    // "Einde" asks to save the open list first.
    e.f.show();
    e.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    e.f.findChild<QPushButton*>("cmdEinde")->click();
    EXPECT_EQ(e.meldingen.getoond.back().tekst, "Wijzigingen opslaan?");
    EXPECT_TRUE(e.f.isVisible());
}

TEST(AbsentorVenster, GedeeldeStappenTekenenInHetVenster) {
    // A shared step that redraws the board (a pair row added, a notice applied) ends in the
    // editor's window: the board surface follows without the window being asked.
    OpenVenster e;
    e.f.Ververs();
    const int hoogte = e.f.bord()->height();
    e.st.BordTabel.rijen.push_back(afmelding::BordRij{});
    e.st.GekozenRegel = e.st.BordTabel.N();
    afmelding::modBord::LijnregelToevoegen(e.st);
    EXPECT_GT(e.f.bord()->height(), hoogte);
    const int n = e.label(2, 3);
    afmelding::modInternetAfm::Melding m;
    m.regel = 1;
    m.soort = "1";
    m.naam = e.naam(n);
    const QString id = QString::number(afmelding::HaalIdUitTekst(e.st.lblN[static_cast<size_t>(n)].tekst));
    EXPECT_EQ(afmelding::modInternetAfm::EmailAfm_1(e.st, m, id), afmelding::modInternetAfm::Verwerkt);
    // Speler1 gone: the check's red box is on the board the window paints.
    EXPECT_EQ(e.st.BordTabel(2, 3), "-" + afmelding::BordTekening::LabelNaam(e.st.lblN[static_cast<size_t>(n)]));
    EXPECT_TRUE(std::any_of(e.st.Markeringen.begin(), e.st.Markeringen.end(), [](const afmelding::Markering& k) {
        return k.soort == afmelding::MarkSoort::Rood && k.regel == 2 && k.kolom == 3;
    }));
}

TEST(AbsentorVenster, OpstartHulpEnLeegRaster) {
    Editor e;
    absentor::frmMain f(e.st);
    f.StartAfmeldadresModus();
    EXPECT_EQ(f.windowTitle(), "Absentor");
    EXPECT_EQ(f.width(), absentor::VensterPx(15450));
    EXPECT_EQ(f.minimumHeight(), absentor::VensterPx(8600));
    EXPECT_EQ(f.findChild<QLabel*>("Label12")->text(), "Versie 300");
    auto* notices = f.findChild<QPushButton*>("cmdEmailAfm");
    EXPECT_FALSE(notices->isHidden());
    EXPECT_EQ(notices->text(), "Internet-afm");
    EXPECT_EQ(notices->toolTip(), "Automatisch verwerken van internet-afmeldingen (indien voorhanden)");
    EXPECT_TRUE(f.findChild<QPushButton*>("cmdInstellingen")->toolTip().isEmpty());
    // The help: eight texts, the procedure numbered 1 to 5.
    auto* hulp = f.findChild<QGroupBox*>("Frame8");
    ASSERT_NE(hulp, nullptr);
    EXPECT_EQ(hulp->title(), "Hoe te gebruiken:");
    const auto teksten = hulp->findChildren<QLabel*>();
    ASSERT_EQ(teksten.size(), 8);
    EXPECT_EQ(teksten[2]->text(), "2. Sleep elke AFWEZIGE speler naar het rechter veld  'Beschikbare spelers'.");
    EXPECT_EQ(teksten[6]->text(), "Alle wijzigingen blijven zichtbaar tbv de ontvanger van deze lijst. U kunt geen regels verwijderen wel toevoegen.");
    // No list: the empty grid of 100 rows, a "+" in each; nothing to print.
    tlm::Opnamevlak v;
    afmelding::BordTekening::TekenBord(v, e.st);
    EXPECT_EQ(v.zoekTeksten("+").size(), 100u);
    EXPECT_FALSE(f.cmdPrintPR_Click());
    EXPECT_EQ(e.meldingen.getoond.back().tekst, "Er is niets te printen.");
}

// A widget's rectangle in the window's own coordinates.
QRect InVenster(const QWidget* w, const QWidget* venster) {
    return QRect(w->mapTo(venster, QPoint(0, 0)), w->size());
}

TEST(AbsentorVenster, VakkenOpHunPlaats) {
    using absentor::VensterPx;
    OpenVenster e;
    e.f.Ververs();
    e.f.show();
    QApplication::processEvents();
    // The window's surface (the window itself, unless it scrolls on a small screen).
    const QWidget* vlak = tlm::Werkvlak(&e.f);
    const auto vak = [&e, vlak](const char* naam) {
        auto* x = e.f.findChild<QWidget*>(naam);
        EXPECT_NE(x, nullptr) << naam;
        return x ? InVenster(x, vlak) : QRect();
    };
    const auto rechts = [](const QRect& r) { return r.right() + 1; };
    const auto onder = [](const QRect& r) { return r.bottom() + 1; };
    // The frame holds the board (147.2 mm), its scroll bar, the field (36 mm) and its scroll bar.
    const double frameB = 56.7 * (147.2 + 5 + 36 + 5);
    for (const int hoogte : {8600, 12500}) {
        SCOPED_TRACE(hoogte);
        // A screen lower than 12500 twips holds only the least height, 8600: the window is
        // smaller then, and scrolls.
        if (hoogte > 8600 && VensterPx(hoogte) > tlm::toets::Schermruimte(&e.f).height()) continue;
        e.f.resize(e.f.width(), VensterPx(hoogte));
        QApplication::processEvents();
        ASSERT_EQ(vlak->height(), VensterPx(hoogte));
        ASSERT_EQ(vlak->width(), VensterPx(15450));
        const QRect bord = vak("bordScroll"), lijst = vak("p2Scroll"), koppen = vak("Pkop"), label1 = vak("Label1");
        // The frame 850 twips from the top, 125 from the left, 100 above the bottom.
        EXPECT_NEAR(bord.x(), VensterPx(125), 1);
        EXPECT_NEAR(bord.y(), VensterPx(850), 1);
        EXPECT_NEAR(onder(bord), VensterPx(hoogte - 100), 1);
        EXPECT_EQ(lijst.y(), bord.y());
        EXPECT_EQ(lijst.height(), bord.height());
        EXPECT_NEAR(lijst.x(), VensterPx(125 + 56.7 * 152.2), 1);
        EXPECT_NEAR(rechts(lijst), VensterPx(125 + frameB), 1);
        // Fourteen rows are lower than the view: the board fills it and does not scroll.
        auto* bordScroll = e.f.findChild<QScrollArea*>("bordScroll");
        EXPECT_EQ(e.f.bord()->height(), bordScroll->viewport()->height());
        EXPECT_EQ(bordScroll->verticalScrollBar()->maximum(), 0);
        // The headings right above the board, as wide as it; the caption of the field right
        // above the field, its right edge one scroll bar left of the frame's.
        EXPECT_NEAR(koppen.x(), VensterPx(125), 1);
        EXPECT_NEAR(koppen.y(), VensterPx(600), 1);
        EXPECT_NEAR(koppen.width(), VensterPx(56.7 * 147.2), 2);
        EXPECT_NEAR(label1.y(), VensterPx(620), 1);
        EXPECT_NEAR(label1.width(), VensterPx(56.7 * 36), 1);
        EXPECT_NEAR(rechts(label1), VensterPx(125 + frameB - 56.7 * 5), 1);
        // Beside the frame: the help 150 twips right of it and from the top, the actions 150
        // under it, as wide; the settings 100 under them with the version 100 right of it; the
        // notices 120 twips from the right edge at the settings' top.
        const QRect hulp = vak("Frame8"), akties = vak("Frame7"), inst = vak("cmdInstellingen"), versie = vak("Label12"),
                    afm = vak("cmdEmailAfm");
        EXPECT_NEAR(hulp.x(), VensterPx(125 + frameB + 150), 1);
        EXPECT_NEAR(hulp.y(), VensterPx(150), 1);
        EXPECT_NEAR(rechts(hulp), vlak->width() - VensterPx(120), 1);
        EXPECT_NEAR(akties.y(), onder(hulp) + VensterPx(150), 1);
        EXPECT_EQ(akties.x(), hulp.x());
        EXPECT_EQ(akties.width(), hulp.width());
        EXPECT_NEAR(inst.y(), onder(akties) + VensterPx(100), 1);
        EXPECT_EQ(inst.x(), akties.x());
        EXPECT_EQ(versie.y(), inst.y());
        EXPECT_NEAR(versie.x(), rechts(inst) + VensterPx(100), 1);
        EXPECT_NEAR(rechts(afm), vlak->width() - VensterPx(120), 1);
        EXPECT_EQ(afm.y(), inst.y());
        // The two actions centred in their frame.
        for (const char* naam : {"cmdAfmeldlijstOphalen", "cmdAfmeldlijstBewaren"}) {
            const QRect k = vak(naam);
            EXPECT_NEAR(k.center().x(), akties.center().x(), 2) << naam;
        }
        // "Print" 100 twips inside the board's bottom right (56 twips a mm), the hidden box
        // 20 twips left of it at its top; "Einde" 120 twips from the right and the bottom.
        const QRect print = vak("cmdPrintPR"), einde = vak("cmdEinde");
        auto* naarScherm = e.f.findChild<QWidget*>("chkPrintNaarScherm");
        EXPECT_NEAR(rechts(print), VensterPx(147.4 * 56 + 125 - 100), 1);
        EXPECT_NEAR(onder(print), VensterPx(hoogte - 100 - 100), 1);
        EXPECT_TRUE(naarScherm->isHidden());
        EXPECT_EQ(naarScherm->y(), print.y());
        EXPECT_NEAR(naarScherm->geometry().right() + 1, print.x() - VensterPx(20), 1);
        EXPECT_NEAR(rechts(einde), vlak->width() - VensterPx(120), 1);
        EXPECT_NEAR(onder(einde), vlak->height() - VensterPx(120), 1);

        // Usable: every shown control in the window, none over another (the print button
        // stands on the board on purpose), no caption cut.
        std::vector<std::pair<QString, QRect>> getoond;
        for (const char* naam : {"Label5", "Pkop", "Label1", "bordScroll", "p2Scroll", "Frame8", "Frame7",
                                 "cmdInstellingen", "Label12", "cmdEmailAfm", "cmdEinde"}) {
            auto* x = e.f.findChild<QWidget*>(naam);
            if (!x || !x->isVisible()) continue;
            const QRect r = InVenster(x, vlak);
            EXPECT_TRUE(vlak->rect().contains(r)) << naam;
            for (const auto& [ander, ar] : getoond) EXPECT_FALSE(r.intersects(ar)) << naam << " / " << ander.toStdString();
            getoond.emplace_back(QString::fromLatin1(naam), r);
        }
        EXPECT_TRUE(vlak->rect().contains(print));
        for (auto* k : e.f.findChildren<QPushButton*>()) {
            if (!k->isVisible()) continue;
            EXPECT_GE(k->width(), k->fontMetrics().horizontalAdvance(k->text()) + 8) << k->objectName().toStdString();
            EXPECT_GE(k->height(), k->fontMetrics().height()) << k->objectName().toStdString();
        }
        for (auto* l : e.f.findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty()) continue;
            if (l->wordWrap()) {
                EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
            } else {
                EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << l->text().toStdString();
            }
        }
        for (auto* g : e.f.findChildren<QGroupBox*>())
            for (auto* x : g->findChildren<QWidget*>())
                if (x->isVisible()) EXPECT_TRUE(g->rect().contains(QRect(x->mapTo(g, QPoint(0, 0)), x->size())))
                    << x->objectName().toStdString();
        if (qEnvironmentVariableIsSet("TLM_ABSENTORAFDRUK"))
            e.f.grab().save(qEnvironmentVariable("TLM_ABSENTORAFDRUK") + QString::number(hoogte) + ".png");
    }
    // 150 rows: a resize makes the board its rows plus 3 mm, and it scrolls.
    auto& b = e.st.BordTabel;
    while (b.N() < 150) b.rijen.push_back(b.rijen[static_cast<size_t>(b.N() % 14 + 1)]);
    e.f.resize(e.f.width(), VensterPx(10000));
    QApplication::processEvents();
    EXPECT_EQ(e.f.bord()->height(), static_cast<int>(std::lround((150 * e.st.RegelHoogte + 3) * afmelding::BordVlak::kPxPerMm)));
    EXPECT_GT(e.f.findChild<QScrollArea*>("bordScroll")->verticalScrollBar()->maximum(), 0);
    // Lower than the least height, or another width: the board's surface keeps both; the
    // window can be made smaller, and then scrolls.
    e.f.resize(VensterPx(12000), VensterPx(5000));
    QApplication::processEvents();
    EXPECT_EQ(tlm::Werkvlak(&e.f)->height(), VensterPx(8600));
    EXPECT_EQ(tlm::Werkvlak(&e.f)->width(), VensterPx(15450));
    EXPECT_EQ(e.f.size(), QSize(VensterPx(12000), VensterPx(5000)));
}

TEST(AbsentorPrint, PrintNaarSchermOpHetVenster) {
    using absentor::VensterPx;
    OpenVenster e;
    e.f.show();
    e.f.resize(e.f.width(), VensterPx(11000));
    QApplication::processEvents();
    e.f.AchtergrondGeklikt(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    e.f.findChild<QCheckBox*>("chkPrintNaarScherm")->setChecked(true);
    tlm::TestPrinterkeuze keuze;
    e.f.printerkeuze = &keuze;
    ASSERT_TRUE(e.f.cmdPrintPR_Click());
    // No window of its own: the picture box lies on the main window, 453.6 twips from the top,
    // 5670 from the left, as wide as the columns plus 3 mm, 2 mm lower than the board's view.
    auto* pr = e.f.findChild<QWidget*>("PR");
    ASSERT_NE(pr, nullptr);
    EXPECT_FALSE(pr->isWindow());
    EXPECT_EQ(pr->parentWidget(), tlm::Werkvlak(&e.f));
    EXPECT_TRUE(pr->isVisible());
    const double px = afmelding::BordVlak::kPxPerMm;
    const auto* zicht = e.f.findChild<QScrollArea*>("bordScroll")->viewport();
    EXPECT_EQ(pr->geometry(), QRect(VensterPx(5670), VensterPx(453.6), VensterPx((146.5 + 3) * 56.7),
                                    VensterPx((zicht->height() / px - 2) * 56.7)));
    EXPECT_EQ(e.st.PrintNaarPrinter, 0);
    // It shows the first page 1 mm from its left and 11 mm from its top: the grey heading band
    // one row above, line A's red cell in the first row, nothing left of the table.
    // A colour of the picture as drawn at (x, y) px (on a screen at 125 % the picture has 1.25
    // pixels of its own to each of those).
    const auto kleur = [](const QImage& b, double x, double y) {
        return b.pixelColor(int(x * b.devicePixelRatio()), int(y * b.devicePixelRatio()));
    };
    const QImage beeld = pr->grab().toImage();
    if (qEnvironmentVariableIsSet("TLM_ABSENTORAFDRUK")) e.f.grab().save(qEnvironmentVariable("TLM_ABSENTORAFDRUK") + "PR.png");
    const double h = e.st.RegelHoogte;
    EXPECT_EQ(kleur(beeld, int((1 + 20) * px), int((11 - h / 2) * px)), QColor(160, 160, 160));
    EXPECT_EQ(kleur(beeld, int((1 + 1) * px), int((11 + 0.3 * h) * px)), QColor(255, 0, 0));
    EXPECT_EQ(kleur(beeld, int(0.5 * px), int((11 + 0.3 * h) * px)), QColor(Qt::white));
    // It shows the board as it was printed: a later change is not in it until the next print.
    e.st.BordTabel(1, 1) = "B1";
    pr->repaint();
    EXPECT_EQ(kleur(pr->grab().toImage(), int((1 + 1) * px), int((11 + 0.3 * h) * px)), QColor(255, 0, 0));
    // A plain click on the free background hides it; it follows the window's height.
    e.f.AchtergrondGeklikt(Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(pr->isVisible());
    e.f.AchtergrondGeklikt(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_TRUE(e.f.cmdPrintPR_Click());
    EXPECT_TRUE(pr->isVisible());
    EXPECT_EQ(kleur(pr->grab().toImage(), int((1 + 1) * px), int((11 + 0.3 * h) * px)), QColor(0, 0, 255));
    e.f.resize(e.f.width(), VensterPx(9000));
    QApplication::processEvents();
    EXPECT_EQ(pr->height(), VensterPx((zicht->height() / px - 2) * 56.7));
    // On a real display the window manager answers the resizes (and the window rules fit the
    // window) before the window goes and is checked.
    tlm::toets::WachtOpVensterbeheer();
}

// The open list's file, or the list folder, gets the read-only mark after the list was
// opened: "Afmeldlijst BEWAREN", and "Ja" to "Wijzigingen opslaan?" on closing, name the file
// and the reason, say no success, keep the window open with the board as it was, and leave
// the file as it was.
TEST(AbsentorVenster, LijstBewarenNaHetKenmerkAlleenLezen) {
    for (const bool map : {false, true}) {
        for (const bool sluiten : {false, true}) {
            SCOPED_TRACE(std::string(map ? "map" : "bestand") + (sluiten ? ", sluiten" : ", BEWAREN"));
            Editor e;
            const QString lijsten = e.map.filePath("Afmeldlijsten");
            const QString pad = lijsten + "/Demo dinsdag.TLMafm";
            ASSERT_TRUE(QFile::copy(QStringLiteral(TLM_BRONMAP) + "/demo/club/Afmeldlijsten/Demo dinsdag.TLMafm", pad));
            e.st.kiesBestand = [&](const QString&, const QString&) { return pad; };
            absentor::frmMain f(e.st);
            f.StartAfmeldadresModus();
            f.show();
            f.findChild<QPushButton*>("cmdAfmeldlijstOphalen")->click();
            ASSERT_GT(e.st.BordTabel.N(), 0);
            f.LabelNaarBeschikbaar(e.st.BordTabel(1, 3).mid(3).toInt());
            const QString bord = e.st.BordTabel(1, 3);
            const QByteArray voor = Lees(pad);
            tlm::toets::MetAlleenLezen vast(map ? lijsten : pad);
            e.meldingen.getoond.clear();
            if (sluiten) {
                e.meldingen.antwoorden = {tlm::Antwoord::Ja};
                EXPECT_FALSE(f.close());
                ASSERT_EQ(e.meldingen.getoond.size(), 2u) << e.meldingen.teksten().join('|').toStdString();
                EXPECT_EQ(e.meldingen.getoond[0].tekst, "Wijzigingen opslaan?");
                e.meldingen.getoond.erase(e.meldingen.getoond.begin());
            } else {
                f.findChild<QPushButton*>("cmdAfmeldlijstBewaren")->click();
            }
            ASSERT_EQ(e.meldingen.getoond.size(), 1u) << e.meldingen.teksten().join('|').toStdString();
            EXPECT_EQ(e.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
            EXPECT_EQ(e.meldingen.getoond[0].tekst,
                      "Er is een fout opgetreden tijdens het maken van de HV-afmeldlijsten!\r\n\r\n'" + QDir::toNativeSeparators(pad) +
                          "' kan niet worden geschreven: " +
                          (map ? "de map '" + QDir::toNativeSeparators(lijsten) + "' heeft het kenmerk Alleen-lezen"
                               : QStringLiteral("het bestand heeft het kenmerk Alleen-lezen")));
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(e.st.BordTabel(1, 3), bord);
            EXPECT_EQ(Lees(pad), voor);
        }
    }
}

// Seatini.ini gets the read-only mark while the editor runs: "OK en opslaan" names the file
// and the reason (the choice holds for this run); closing names them again and asks before it
// lets the settings go: "Nee" (Enter) keeps the editor open, and once the mark is gone closing
// writes them.
TEST(AbsentorInstellingen, SeatiniDieAlleenLezenWerd) {
    Editor e("SPFTH=1\r\nSTAOPH=3\r\n");
    const QString ini = e.map.filePath("Seatini.ini");
    const QString naam = QDir::toNativeSeparators(ini);
    absentor::frmMain f(e.st);
    f.StartAfmeldadresModus();
    f.show();
    f.toonInstellingen = [](absentor::frmInstellingen& w) {
        w.findChild<QComboBox*>("cmbFontHo")->setCurrentIndex(2);
        w.cmdEinde_Click();
        return true;
    };
    const QByteArray voor = Lees(ini);
    {
        tlm::toets::MetAlleenLezen vast(ini);
        EXPECT_TRUE(f.cmdInstellingen_Click());
        ASSERT_EQ(e.meldingen.getoond.size(), 1u) << e.meldingen.teksten().join('|').toStdString();
        EXPECT_EQ(e.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
        EXPECT_EQ(e.meldingen.getoond[0].tekst,
                  "Het bestand '" + naam + "' kan niet worden opgeslagen: het bestand heeft het kenmerk Alleen-lezen.");
        EXPECT_DOUBLE_EQ(e.st.RegelHoogte, 4.23);
        EXPECT_EQ(Lees(ini), voor);

        e.meldingen.getoond.clear();
        e.meldingen.alsEnter = true;
        EXPECT_FALSE(f.close());
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(e.meldingen.getoond.size(), 1u) << e.meldingen.teksten().join('|').toStdString();
        EXPECT_EQ(e.meldingen.getoond[0].knoppen, tlm::Knoppen::JaNeeStandaardNee);
        EXPECT_TRUE(e.meldingen.getoond[0].tekst.startsWith("Het bestand '" + naam +
                                                            "' kan niet worden opgeslagen: het bestand heeft het kenmerk Alleen-lezen."))
            << e.meldingen.getoond[0].tekst.toStdString();
        EXPECT_TRUE(e.meldingen.getoond[0].tekst.endsWith("Wilt u Absentor toch afsluiten?"))
            << e.meldingen.getoond[0].tekst.toStdString();
        EXPECT_EQ(Lees(ini), voor);
    }
    e.meldingen.alsEnter = false;
    e.meldingen.getoond.clear();
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(e.meldingen.getoond.empty()) << e.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(Lees(ini).startsWith("SPFTH=2\r\nSTAOPH=3\r\n")) << Lees(ini).constData();
}

}  // namespace Absentor_test
