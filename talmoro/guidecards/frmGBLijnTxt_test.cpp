// The remark-text window on its real widgets.

#include "frmGBLijnTxt.h"

#include "Bestanden.h"
#include "Bestandsacties.h"
#include "Bestandskenmerk.h"
#include "Staat.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "Codepaginagevallen.h"
#include "Toetsbestanden.h"
#include "modAlgemeen_Spelers.h"
#include "modGidsbriefjes.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace frmgblijntxt_test {

namespace {

using talmoro::TestStaat;

QStringList OpmRegels(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<ontbreekt>")};
    return tlm::SplitsRegels(tlm::VanCp1252(f.readAll()));
}

// Five lines, the fourth a combination-table line: rows A, B, C and E.
struct OpmStaat : TestStaat {
    OpmStaat() {
        st.ZittingenMap = pad(QStringLiteral("Zittingen"));
        st.ActieveZitting = QStringLiteral("Avond");
        QDir().mkpath(pad(QStringLiteral("Zittingen/Avond/GBopm")));
        QDir().mkpath(pad(QStringLiteral("GBopmAlg")));
        st.LijnTabel.maak(5, 15);
        for (int l = 1; l <= 5; ++l) st.LijnTabel(l, 2) = QString(QChar(64 + l));
        st.CombiTafelLijnen = QStringList{QString(), QString(), QString(), QString(), QStringLiteral("AB"), QString()};
        st.GBopmTeksten = QStringList{QString(), QStringLiteral("Pauze na ronde 3"), QStringLiteral("Koffie")};
        st.GBopmLijnTeksten[1] = QStringLiteral("eigen A");
    }
    QString opm() const { return pad(QStringLiteral("Zittingen/Avond/GBopm/GBopm.txt")); }
    QString alg() const { return pad(QStringLiteral("GBopmAlg/GBopmAlg.txt")); }
};

TEST(OpmerkingVenster, KiesKopieerEnBewaar) {
    OpmStaat t;
    frmGBLijnTxt v(t.st, modGidsbriefjes::GidsLijnen(t.st));
    EXPECT_EQ(QStringLiteral("Gidsbriefjes: teksten voor opmerkingen"), v.windowTitle());
    EXPECT_EQ(QStringLiteral("Aanmaken/wijzigen van lijn-teksten voor zitting: Avond"), v.Frame2->title());
    ASSERT_EQ(4u, v.lblL0.size());
    EXPECT_EQ(QStringLiteral("Lijn E:"), v.lblL0[3]->text());
    EXPECT_EQ(QStringLiteral("Koffie"), v.cmbVrijeteksten->currentText());  // sorted, first shown
    EXPECT_FALSE(v.cmdKiesVT->isEnabled());

    v.KiesLijn(2);
    EXPECT_EQ(QStringLiteral("Breng deze tekst naar Lijn B"), v.cmdKiesVT->text());
    v.cmbVrijeteksten->setCurrentIndex(1);
    v.cmdKiesVT->click();
    EXPECT_EQ(QStringLiteral("Pauze na ronde 3"), v.txt0[1]->text());
    v.cmdKopieVerder->click();
    EXPECT_EQ(QStringLiteral("Pauze na ronde 3"), v.txt0[3]->text());
    EXPECT_EQ(QStringLiteral("eigen A"), v.txt0[0]->text());
    v.cmdEinde->click();
    EXPECT_EQ(QStringList({"OPMLIJN01=eigen A", "OPMLIJN02=Pauze na ronde 3", "OPMLIJN03=Pauze na ronde 3",
                           "OPMLIJN05=Pauze na ronde 3"}),
              OpmRegels(t.opm()));
    EXPECT_EQ(QStringList({"VT=Koffie", "VT=Pauze na ronde 3"}), OpmRegels(t.alg()));
}

// The session's remark folder cannot be written: "Terug" names the file and, with "Nee" to
// the question, keeps the window open with the texts typed; so do Escape and the close box.
// Once the folder can be written again, "Terug" saves them.
TEST(OpmerkingVenster, MislukteOpslagHoudtHetVensterOpen) {
    OpmStaat t;
    frmGBLijnTxt v(t.st, modGidsbriefjes::GidsLijnen(t.st));
    v.show();
    v.txt0[1]->setText("Spel 5 overslaan");
    {
        tlm::toets::Onveranderbaar slot(t.pad("Zittingen/Avond/GBopm"));
        ASSERT_TRUE(slot.gelukt);
        // Each time the failure, then the question.
        t.env.meldingen.antwoorden = {tlm::Antwoord::OK, tlm::Antwoord::Nee, tlm::Antwoord::OK,
                                      tlm::Antwoord::Nee, tlm::Antwoord::OK, tlm::Antwoord::Nee};
        v.cmdEinde->click();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&v, &esc);
        v.close();
        const QStringList teksten = t.env.meldingen.teksten();
        ASSERT_EQ(6, teksten.size()) << teksten.join('|').toStdString();
        for (int i = 0; i < 6; i += 2) {
            EXPECT_TRUE(teksten[i].startsWith("Fout bij het schrijven van het bestand " + t.opm())) << teksten[i].toStdString();
            EXPECT_TRUE(teksten[i + 1].endsWith("Wilt u het venster toch sluiten?"));
        }
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(QStringLiteral("Spel 5 overslaan"), v.txt0[1]->text());
        EXPECT_EQ(QStringList{"<ontbreekt>"}, OpmRegels(t.opm()));
        // Enter on the question is "Nee": the window and its texts stay.
        t.env.meldingen.alsEnter = true;
        v.cmdEinde->click();
        t.env.meldingen.alsEnter = false;
        EXPECT_EQ(t.env.meldingen.getoond.back().knoppen, tlm::Knoppen::JaNeeStandaardNee);
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(QStringLiteral("Spel 5 overslaan"), v.txt0[1]->text());
    }
    v.cmdEinde->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(QStringList({"OPMLIJN01=eigen A", "OPMLIJN02=Spel 5 overslaan"}), OpmRegels(t.opm()));
}

TEST(OpmerkingVenster, StandaardtekstenBewarenVerwijderen) {
    OpmStaat t;
    frmGBLijnTxt v(t.st, modGidsbriefjes::GidsLijnen(t.st));
    v.cmbVrijeteksten->setEditText(QStringLiteral("Nieuw"));
    v.cmdVerwVrijeTekst->click();  // not a chosen entry: the first one goes
    ASSERT_EQ(1, v.cmbVrijeteksten->count());
    EXPECT_EQ(QStringLiteral("Pauze na ronde 3"), v.cmbVrijeteksten->itemText(0));
    v.cmbVrijeteksten->setEditText(QStringLiteral("Aan tafel 1 beginnen"));
    v.cmdBewaren->click();
    EXPECT_EQ(QStringLiteral("Aan tafel 1 beginnen"), v.cmbVrijeteksten->itemText(0));
    v.cmdVerwVrijeTekst->click();
    v.cmdVerwVrijeTekst->click();
    EXPECT_EQ(0, v.cmbVrijeteksten->count());
    v.cmdSchoon->click();
    v.cmdEinde->click();
    EXPECT_EQ(QStringList(), OpmRegels(t.opm()));
    EXPECT_EQ(QStringList(), OpmRegels(t.alg()));
}

// Exactly 125 mm is accepted; one character more is removed with the warning.
TEST(OpmerkingVenster, StandaardtekstNietBreder125mm) {
    OpmStaat t;
    frmGBLijnTxt v(t.st, modGidsbriefjes::GidsLijnen(t.st));
    QString tekst;
    while (v.TekstBreedteMM(tekst + u'x') <= frmGBLijnTxt::kMaxTekstBreedte) tekst += u'x';
    t.env.meldingen.getoond.clear();
    v.cmbVrijeteksten->setEditText(tekst);
    EXPECT_TRUE(t.env.meldingen.getoond.empty());
    v.cmbVrijeteksten->setEditText(tekst + u'x');
    EXPECT_EQ(QStringList({"De tekst heeft de toegestane lengte bereikt!"}), t.env.meldingen.teksten());
    EXPECT_EQ(tekst, v.cmbVrijeteksten->currentText());
}

QByteArray Bytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

// A remark typed with letters as a club writes them (the shared cases, and the remark of a
// club's evening): at "OK" a letter the remark file cannot hold is named with the nearest one.
// "Ja" writes the proposal, "Nee" (the default) writes nothing and keeps the window with the
// typed text.
TEST(OpmerkingVenster, LijntekstMetLettersBuitenDeCodepagina) {
    std::vector<tlm::toets::Typgeval> gevallen(std::begin(tlm::toets::kTypgevallen), std::end(tlm::toets::kTypgevallen));
    gevallen.push_back({u"Pauze na ronde 3 – koffie ≥ 10 min, Łukasz", "Pauze na ronde 3 \x96 koffie >= 10 min, Lukasz",
                        u"De letters '≥' en 'Ł' kunnen", u"Voorstel: '≥' wordt '>=' en 'Ł' wordt 'L'"});
    tlm::toets::VoorElkGeval(gevallen, QString(),
                             [&](const tlm::toets::Typgeval& g, const QString& getypt, tlm::Antwoord antwoord) {
        OpmStaat t;
        frmGBLijnTxt v(t.st, modGidsbriefjes::GidsLijnen(t.st));
        v.show();
        v.txt0[1]->setText(getypt);
        t.env.meldingen.getoond.clear();
        t.env.meldingen.antwoorden = {antwoord};
        v.cmdEinde->click();
        tlm::toets::ControleerVraag(t.env.meldingen.teksten(), g, "Lijn B", getypt, "GBopm.txt");
        if (antwoord == tlm::Antwoord::Nee) {
            EXPECT_TRUE(v.isVisible());
            EXPECT_EQ(getypt, v.txt0[1]->text());
            EXPECT_EQ("<ontbreekt>", Bytes(t.opm()));
            EXPECT_EQ("<ontbreekt>", Bytes(t.alg()));
            return;
        }
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(QByteArray("OPMLIJN01=eigen A\r\nOPMLIJN02=") + g.bytes + "\r\n", Bytes(t.opm()));
    });
}

// A standard text is checked when it is kept ("Bewaren"), and at "OK" also one read from a
// file that another editor saved as UTF-8.
TEST(OpmerkingVenster, StandaardtekstMetLettersBuitenDeCodepagina) {
    OpmStaat t;
    frmGBLijnTxt v(t.st, modGidsbriefjes::GidsLijnen(t.st));
    const QString getypt = QString::fromUtf8("Koffie ≥ 10 min");
    v.cmbVrijeteksten->setEditText(getypt);
    t.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
    v.cmdBewaren->click();
    ASSERT_EQ(1, t.env.meldingen.teksten().size());
    EXPECT_TRUE(t.env.meldingen.teksten()[0].contains(QString::fromUtf8("De letter '≥' kan niet worden bewaard in 'GBopmAlg.txt'")));
    EXPECT_EQ(2, v.cmbVrijeteksten->count());
    EXPECT_EQ(getypt, v.cmbVrijeteksten->currentText());
    t.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
    v.cmdBewaren->click();
    EXPECT_EQ(QStringList({"Koffie", "Koffie >= 10 min", "Pauze na ronde 3"}),
              QStringList({v.cmbVrijeteksten->itemText(0), v.cmbVrijeteksten->itemText(1), v.cmbVrijeteksten->itemText(2)}));
    v.cmdEinde->click();
    EXPECT_EQ(QByteArray("VT=Koffie\r\nVT=Koffie >= 10 min\r\nVT=Pauze na ronde 3\r\n"), Bytes(t.alg()));

    // The standard texts as another editor saved them: UTF-8.
    OpmStaat u;
    ASSERT_TRUE(tlm::SchrijfAtomair(u.alg(), QString::fromUtf8("VT=Zoë zet koffie\r\nVT=Şahin schudt\r\n").toUtf8()));
    ASSERT_TRUE(modAlgemeen::LeesGBopmAlg(u.st, u.alg()));
    frmGBLijnTxt w(u.st, modGidsbriefjes::GidsLijnen(u.st));
    w.show();
    u.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
    w.cmdEinde->click();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(1, u.env.meldingen.teksten().size());
    EXPECT_TRUE(u.env.meldingen.teksten()[0].startsWith(QString::fromUtf8("In het veld 'Standaardtekst' staat 'Şahin schudt'.")));
    EXPECT_EQ(QString::fromUtf8("Şahin schudt"), w.cmbVrijeteksten->currentText());
    EXPECT_EQ("<ontbreekt>", Bytes(u.opm()));
    u.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
    w.cmdEinde->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(QByteArray("VT=Sahin schudt\r\nVT=Zo\xEB zet koffie\r\n"), Bytes(u.alg()));
}

// A remark file that could not be read whole is not rewritten from what was read.
TEST(OpmerkingVenster, GedeeltelijkGelezenBestandBlijftStaan) {
    OpmStaat t;
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.opm(), {"OPMLIJN01=a", "OPMLIJN99=fout", "OPMLIJN03=c"}));
    EXPECT_FALSE(modGidsbriefjes::LeesGBopmVoorVenster(t.st));
    EXPECT_TRUE(t.st.GBopmGedeeltelijk);
    frmGBLijnTxt v(t.st, modGidsbriefjes::GidsLijnen(t.st));
    EXPECT_TRUE(t.env.meldingen.teksten().back().contains(QStringLiteral("niet opgeslagen")));
    v.txt0[0]->setText(QStringLiteral("anders"));
    v.cmdEinde->click();
    EXPECT_EQ(QStringList({"OPMLIJN01=a", "OPMLIJN99=fout", "OPMLIJN03=c"}), OpmRegels(t.opm()));
}

// The session's remark file is made empty when a guide-card window opens and finds none. One the
// club's other computer makes meanwhile (its remark window saved there at that moment) is kept
// byte for byte and its texts are read; a folder by that name is left and nothing is written
// back over it.
TEST(OpmerkingVenster, OpmerkingenDieIntussenKwamenBlijven) {
    const QByteArray vanAnder = "OPMLIJN01=Van de bar\r\nOPMLIJN03=Lijn C eerst\r\n";
    const struct {
        const char* wat;
        bool bestand, map;  // what comes meanwhile
        bool gelezen;
    } gevallen[] = {
        {"niets intussen", false, false, true},
        {"een bestand intussen", true, false, true},
        {"een map intussen", false, true, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        OpmStaat t;
        platform::ZetVoorHernoemen([&](const QString& tijdelijk) {
            if (!QFileInfo(tijdelijk).fileName().startsWith(QStringLiteral(".GBopm.txt."))) return;
            if (g.map) ASSERT_TRUE(tlm::MaakMap(t.opm()));
            if (!g.bestand) return;
            QFile f(t.opm());
            ASSERT_TRUE(f.open(QIODevice::NewOnly));
            f.write(vanAnder);
        });
        const bool gelezen = modGidsbriefjes::LeesGBopmVoorVenster(t.st);
        platform::ZetVoorHernoemen({});
        EXPECT_EQ(gelezen, g.gelezen);
        EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join('|').toStdString();
        if (g.map) {
            EXPECT_TRUE(QFileInfo(t.opm()).isDir());
            EXPECT_TRUE(t.st.GBopmGedeeltelijk);
            continue;
        }
        EXPECT_EQ(Bytes(t.opm()), g.bestand ? vanAnder : QByteArray());
        EXPECT_EQ(t.st.GBopmLijnTeksten.value(1), g.bestand ? "Van de bar" : "");
        EXPECT_EQ(t.st.GBopmLijnTeksten.value(3), g.bestand ? "Lijn C eerst" : "");
        EXPECT_TRUE(QDir(QFileInfo(t.opm()).path()).entryList(QDir::Files | QDir::Hidden) == QStringList{"GBopm.txt"});
    }
}

}  // namespace

}  // namespace frmgblijntxt_test
