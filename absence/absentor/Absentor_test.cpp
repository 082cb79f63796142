#include "modAbsentor.h"

#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "frmMain.h"

#include "frmInstellingen.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Absentor_test {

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
    platform::TestProcessen processen;
    seatora::Omgeving omgeving{meldingen, processen};
    seatora::Staat st{omgeving};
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
    e.omgeving.kiesBestand = [&](const QString& start, const QString& filter) {
        gevraagd = start + "|" + filter;
        return e.map.filePath("Afmeldlijsten/Demo dinsdag.TLMafm");
    };
    seatora::frmMain f(e.st);
    f.StartAfmeldadresModus();
    EXPECT_EQ(f.windowTitle(), "Absentor");
    EXPECT_FALSE(f.findChild<QGroupBox*>("fraParenOphalen")->isVisibleTo(&f));
    EXPECT_TRUE(f.findChild<QPushButton*>("cmdEmailAfm")->isVisibleTo(&f));
    // Nothing open yet.
    f.findChild<QPushButton*>("cmdAfmeldlijstBewaren")->click();
    EXPECT_EQ(e.meldingen.teksten().last(), "Er is niets op te slaan");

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

    // Closing asks to save; cancel keeps the window, No closes and writes the settings.
    e.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    f.show();
    EXPECT_FALSE(f.close());
    EXPECT_EQ(e.meldingen.getoond.back().tekst, "Wijzigingen opslaan?");
    f.bewaarInstellingen = [&] { absentor::modAbsentor::SchrijfSeatiniIni(e.st); };
    e.meldingen.antwoorden = {tlm::Antwoord::Nee};
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(Lees(e.map.filePath("Seatini.ini")).startsWith("KV1=123456\r\nKV2=123456789\r\nLBSAVE="));
}

TEST(AbsentorVenster, InstellingenAlleenLettertype) {
    Editor e("KV1=654321\r\nSTAOPH=3\r\nCLIENT=0\r\n");
    seatora::frmMain f(e.st);
    f.StartAfmeldadresModus();
    f.bewaarInstellingen = [&] { absentor::modAbsentor::SchrijfSeatiniIni(e.st); };
    bool getoond = false;
    f.toonInstellingen = [&](seatora::frmInstellingen& w) {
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

}  // namespace Absentor_test
