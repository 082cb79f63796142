// A write that fails in the middle of an evening: a file of the ranking session, or the folder
// a list goes to, gets the read-only mark after the windows opened. Each action says so in
// Dutch, naming the file, never says it succeeded, leaves every file as it was and the
// windows showing what the files hold.
#include "Alleenlezentoets.h"
#include "../core/TestHulp.h"
#include "Bestandskenmerk.h"
#include "Dialogen.h"
#include "Modaal.h"
#include "Raster.h"
#include "frmBereken.h"
#include "frmMain.h"
#include "frmToonRk.h"
#include "frmUitvoer.h"
#include "Overzichttoets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace opslagfouten_test {

using namespace ranking;
using namespace ranking::overzichttoets;
using tlm::toets::InhoudVan;
using tlm::toets::KopieerMap;

namespace {

const char* const kSessie = "Rankings/Demo ranking";

// The demo club, opening on "Demo ranking". One member's name was corrected in the member
// file since the table was stored: the table in memory holds the new name, the file the old
// one, so that a failed action that writes the table again (also "as it was") shows.
struct Demo : test::Omgeving {
    Demo() {
        KopieerMap(QStringLiteral(RANKING_DEMO), tmp.path());
        schrijf("Ranks.ini", {"\"RCINDEX=0\"", "\"RCNAAM=Demo ranking\""});
        st.DocumentenMap = pad("Documenten");
        st.ParenPerGroep = 1;
        const QString leden = pad("TLMspelers/TLMspelers.txt");
        QByteArray b = bytes("TLMspelers/TLMspelers.txt");
        const QByteArray oud = ",Carla,,Smit,", nieuw = ",Carla,,Smit-Bos,";
        EXPECT_TRUE(b.contains(oud));
        b.replace(oud, nieuw);
        EXPECT_TRUE(tlm::SchrijfAtomair(leden, b));
    }
};

// Where two lists first differ, for the message of a failed comparison; empty when equal.
std::string Verschil(const QStringList& a, const QStringList& b) {
    if (a == b) return {};
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const auto deel = [&](const QStringList& l) { return i < l.size() ? l[i].left(160).toStdString() : std::string("(einde)"); };
    return "entry " + std::to_string(i) + ": '" + deel(a) + "' against '" + deel(b) + "'";
}
QStringList AlsLijst(const std::vector<QString>& v) { return QStringList(v.begin(), v.end()); }

// Texts no failed action may show.
bool IsSucces(const QString& t) {
    for (const char* s : {"rankings verwerkt", "Verwijdering klaar", "De tabel is nu schoon", "De grootte is aangepast",
                          "is opgeslagen in de", "is aangemaakt"})
        if (t.contains(QString::fromLatin1(s))) return true;
    return false;
}

// The main window on "Demo ranking" with its viewer, as a user opens them.
struct Vensters {
    Demo& o;
    frmMain w;
    frmToonRk* v = nullptr;
    explicit Vensters(Demo& d) : o(d), w(d.st) {
        StartHoofdvenster(w);
        EXPECT_EQ(w.cmbRankComps->currentText(), QStringLiteral("Demo ranking"));
        v = OpenViewer(w);
    }
    ~Vensters() {
        ToonModaal() = [](QDialog& d) { d.exec(); };
        w.close();
    }
};

// Steps 1 and 2 of the result window on the loose session "Ranking procent" (the choice of
// the source is kept in the settings file as it is made).
void HaalEnBereken(Vensters& s) { BerekenLosseZitting(s.w, QStringLiteral("Ranking procent")); }

// Step 3: the points stored in the column offered.
void SlaAvondOp(Vensters& s) {
    frmBereken* b = s.w.bereken();
    ASSERT_NE(b, nullptr);
    SlaZittingOp(*b);
}

void VerwijderTweeSpelers(Vensters& s) {
    ToonModaal() = [](QDialog& d) {
        auto& dia = static_cast<diaVerwSpeler&>(d);
        ASSERT_GE(dia.List2->count(), 2);
        dia.List2->item(0)->setCheckState(Qt::Checked);
        dia.List2->item(1)->setCheckState(Qt::Checked);
        dia.cmdVerwijder->click();
    };
    s.v->cmdVerwSpeler->click();
}

void NieuwSeizoen(Vensters& s) {
    ToonModaal() = [](QDialog& d) {
        auto& dia = static_cast<diaNieuwSeizoen&>(d);
        dia.cmb1->setCurrentText(QStringLiteral("3"));
        dia.cmdStartIndeling->click();
    };
    s.v->cmdNieuwSeizoen->click();
}

void MaakZitKolomLeeg(Vensters& s) {
    ToonModaal() = [](QDialog& d) {
        auto& dia = static_cast<diaClearKol&>(d);
        ASSERT_GT(dia.cmbClearKol->count(), 0);
        dia.cmbClearKol->setCurrentIndex(0);
        dia.chkInschuiven->setChecked(true);
        dia.cmdVerwijder->click();
    };
    s.v->cmdClearkol->click();
}

void WijzigCel(Vensters& s) {
    const int rij = RijVan(s.o.st, QStringLiteral("Carla Smit-Bos"));
    ASSERT_GT(rij, 0);
    TypInCel(*s.v, rij, 7, QStringLiteral("61"));
}

void PasGrootteAan(Vensters& s) {
    s.v->close();  // the viewer would read the table again when the dialog closes
    s.w.cmdInstel->click();
    ToonModaal() = [](QDialog& d) {
        auto& dia = static_cast<frmDBgrootte&>(d);
        dia.cmbNregs->setCurrentText(QStringLiteral("300"));
        dia.cmbNkols->setCurrentText(QStringLiteral("70"));
        dia.cmdGRaanpassen->click();
    };
    s.w.cmdDBgrootte->click();
}

}  // namespace

// Every action of the ranking windows that writes the session's table or its pairs, with one of
// those files (or the session folder) given the read-only mark after the windows opened.
TEST(RankOpslagfout, EenBestandAlleenLezenLaatAllesZoalsHetWas) {
    struct Geval {
        const char* naam;
        const char* vast;  // below the session folder; empty: the folder itself
        std::function<void(Vensters&)> doe;
        std::function<void(Vensters&)> voor = [](Vensters&) {};  // before the mark
    };
    const std::vector<Geval> gevallen = {
        {"avond opslaan, paren vast", "RankZitPa.txt", SlaAvondOp, HaalEnBereken},
        {"avond opslaan, tabel vast", "RankDim.txt", SlaAvondOp, HaalEnBereken},
        {"spelers verwijderen, paren vast", "RankZitPa.txt", VerwijderTweeSpelers},
        {"spelers verwijderen, tabel vast", "RankDim.txt", VerwijderTweeSpelers},
        {"spelers verwijderen, map vast", "", VerwijderTweeSpelers},
        {"nieuw seizoen, paren vast", "RankZitPa.txt", NieuwSeizoen},
        {"nieuw seizoen, tabel vast", "RankDim.txt", NieuwSeizoen},
        {"zit-kolom leeg, paren vast", "RankZitPa.txt", MaakZitKolomLeeg},
        {"zit-kolom leeg, tabel vast", "RankDim.txt", MaakZitKolomLeeg},
        {"kolom +of- leeg, tabel vast", "RankDim.txt", [](Vensters& s) { s.v->cmdVerwKolom6->click(); }},
        {"cel wijzigen, tabel vast", "RankDim.txt", WijzigCel},
        {"grootte aanpassen, tabel vast", "RankDim.txt", PasGrootteAan},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Demo o;
        Vensters s(o);
        ASSERT_NE(s.v, nullptr);
        g.voor(s);
        if (::testing::Test::HasFatalFailure()) return;
        const QString map = o.pad(kSessie);
        const QString vast = *g.vast ? map + u'/' + QString::fromLatin1(g.vast) : map;
        const QStringList bestanden = InhoudVan(map);
        const QStringList geheugen = Inhoud(o.st);
        const QStringList getoond = AlsLijst(s.v->P1->raster.teksten);
        ASSERT_FALSE(getoond.empty());
        o.meldingen.getoond.clear();
        {
            const tlm::toets::MetAlleenLezen mark(vast);
            g.doe(s);
            if (::testing::Test::HasFatalFailure()) return;
        }
        const QStringList m = o.meldingen.teksten();
        EXPECT_FALSE(m.filter(vast).isEmpty()) << m.join(u'|').toStdString();
        for (const QString& t : m) EXPECT_FALSE(IsSucces(t)) << t.toStdString();
        EXPECT_EQ(Verschil(InhoudVan(map), bestanden), "") << "files";
        EXPECT_EQ(Verschil(Inhoud(o.st), geheugen), "") << "memory";
        if (s.v->isVisible()) EXPECT_EQ(Verschil(AlsLijst(s.v->P1->raster.teksten), getoond), "") << "viewer";
    }
}

// A federation result is read through an intermediate file in the club's rankings folder: a
// result in a folder with the read-only mark (a stick, a CD) is read and shown, and nothing
// changes there; a rankings folder where that file cannot be written is named with that file,
// and no result of it is shown.
TEST(RankOpslagfout, FederatieUitslagInEenMapAlleenLezen) {
    struct Geval {
        const char* naam;
        const char* bestand;  // below Documenten
        bool xml;
    };
    const Geval gevallen[] = {{"NBB4", "NBB4-Uitslagen/Federatie avond.xml", true},
                              {"NBB2.8", "ZOD28-Uitslagen/Clubavond_10-12-2026_0.txt", false}};
    for (const Geval& g : gevallen) {
        for (const bool rankingsVast : {false, true}) {
            SCOPED_TRACE(std::string(g.naam) + (rankingsVast ? ", rankings read-only" : ", result's folder read-only"));
            Demo o;
            o.schrijf(QStringLiteral("Documenten/ZOD28-Uitslagen/Clubavond_10-12-2026_0.txt"),
                      {"\"1\",\"1\",\"A1\",\"2100001 - 2100002\",\"57,20\",\"24\",\"Anneke Brouwer - Bart de Vries\"",
                       "\"1\",\"2\",\"A2\",\"2100003 - 2100004\",\"42,80\",\"24\",\"Carla Smit - Dirk van Dam\""});
            Vensters s(o);
            s.w.cmdVerwerkUitslag->click();
            frmBereken* b = s.w.bereken();
            ASSERT_NE(b, nullptr);
            const QString bestand = o.pad(QStringLiteral("Documenten/") + QString::fromUtf8(g.bestand));
            const QString naam = QFileInfo(bestand).fileName();
            const QString tussen = tlm::PadIn(o.st.RankingsMap, naam.left(naam.lastIndexOf(u'.')) + QStringLiteral(".tmp"));
            const QString map = rankingsVast ? o.st.RankingsMap : QFileInfo(bestand).path();
            b->KiesBestand = [&](const QString&, const QString&, const QString&) { return bestand; };
            (g.xml ? b->optUitslagNBBR4 : b->optKiesZOD28)->click();
            (g.xml ? b->cmdKiesXML : b->cmdKiesZOD28)->click();
            const QStringList voor = InhoudVan(map);
            o.meldingen.getoond.clear();
            {
                const tlm::toets::MetAlleenLezen mark(map);
                b->cmdHaalZit->click();
            }
            const QStringList m = o.meldingen.teksten();
            if (rankingsVast) {
                ASSERT_EQ(m.size(), 1) << m.join(u'|').toStdString();
                EXPECT_TRUE(m[0].contains(tussen) && m[0].contains(QStringLiteral("Alleen-lezen"))) << m[0].toStdString();
                EXPECT_FALSE(b->cmdBerekenRP->isEnabled());
                EXPECT_TRUE(b->Text1->toPlainText().isEmpty());
            } else {
                EXPECT_TRUE(m.isEmpty()) << m.join(u'|').toStdString();
                EXPECT_TRUE(b->cmdBerekenRP->isEnabled());
                EXPECT_FALSE(b->Text1->toPlainText().isEmpty());
                EXPECT_TRUE(QFile::exists(tussen));
            }
            EXPECT_EQ(Verschil(InhoudVan(map), voor), "");
        }
    }
}

// The output lists go to a folder that got the read-only mark: the file is named with why,
// nothing is said to be saved and nothing is made there.
TEST(RankOpslagfout, UitvoerInEenMapAlleenLezen) {
    struct Geval {
        const char* naam;
        const char* vast;     // the folder given the mark, below the club
        const char* bestand;  // the file the message names
        std::function<void(Vensters&)> doe;
    };
    const auto lijst = [](Vensters& s, const std::function<void(frmUitvoer&)>& knop) {
        s.w.cmdRankSpeler->click();
        frmUitvoer* u = s.w.uitvoer();
        ASSERT_NE(u, nullptr);
        knop(*u);
        u->close();
    };
    const std::vector<Geval> gevallen = {
        {"CSV, map nog te maken", "Documenten", "Documenten/NBB4-Diversen",
         [&](Vensters& s) { lijst(s, [](frmUitvoer& u) { u.cmdMaakCSV->click(); }); }},
        {"PDF", "TLMpdf", "TLMpdf/Rank1.pdf", [&](Vensters& s) {
             s.o.st.Win2PdfAan = 1;
             s.o.st.PdfMap = s.o.pad("TLMpdf");
             lijst(s, [](frmUitvoer& u) { u.cmdMaakPdf->click(); });
         }},
        {"HTML", "Rankings", "Rankings/Slem1.html", [](Vensters& s) { s.w.MaakHtml(); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Demo o;
        test::MaakToetsMap(o.pad("TLMpdf"));
        Vensters s(o);
        const QString map = o.pad(QString::fromLatin1(g.vast));
        const QStringList voor = InhoudVan(map);
        o.meldingen.getoond.clear();
        {
            const tlm::toets::MetAlleenLezen mark(map);
            g.doe(s);
            if (::testing::Test::HasFatalFailure()) return;
        }
        const QStringList m = o.meldingen.teksten();
        ASSERT_EQ(m.size(), 1) << m.join(u'|').toStdString();
        EXPECT_TRUE(m[0].contains(o.pad(QString::fromLatin1(g.bestand))) && m[0].contains(QStringLiteral("Alleen-lezen")))
            << m[0].toStdString();
        EXPECT_FALSE(IsSucces(m[0]));
        EXPECT_EQ(Verschil(InhoudVan(map), voor), "");
    }
}

// With the exchange folders gathered (the hand-over names the gathering folder as the Documents
// folder), the results of the newer federation program are chosen there, those of the older one
// in the Documents folder itself, where they stay; none of its folders is made in the gathering.
TEST(RankMappen, NaHetVerzamelenVanDeUitwisselmappen) {
    Demo o;
    ASSERT_TRUE(tlm::MaakMap(o.pad("Documenten/TLM-ImportExport/NBB4-Uitslagen")));
    o.st.DocumentenMap = o.pad("Documenten/TLM-ImportExport");
    Vensters s(o);
    EXPECT_FALSE(QFileInfo::exists(o.pad("Documenten/TLM-ImportExport/ZOD28-Uitslagen")));
    EXPECT_TRUE(QFileInfo(o.pad("Documenten/ZOD28-Uitslagen")).isDir());
    s.w.cmdVerwerkUitslag->click();
    frmBereken* b = s.w.bereken();
    ASSERT_NE(b, nullptr);
    QStringList mappen;
    b->KiesBestand = [&](const QString&, const QString& map, const QString&) {
        mappen << QDir(o.tmp.path()).relativeFilePath(map);
        return QString();
    };
    b->optUitslagNBBR4->click();
    b->cmdKiesXML->click();
    b->optKiesZOD28->click();
    b->cmdKiesZOD28->click();
    EXPECT_EQ("Documenten/TLM-ImportExport/NBB4-Uitslagen | Documenten/ZOD28-Uitslagen", mappen.join(" | ").toStdString());
}

}  // namespace opslagfouten_test
