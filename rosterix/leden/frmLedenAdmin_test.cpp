#include "frmLedenAdmin.h"

#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "Rekenprogramma.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "UiTestHulp.h"
#include "Vensterkeuring.h"
#include "diaGroepen.h"
#include "diaIngave.h"
#include "Tekstbronnen.h"
#include "Ledenbestand.h"
#include "Codepagina.h"
#include "diaToevoegen.h"
#include "diaRekProgkeus.h"
#include "diaSortlijst.h"
#include "frmPrintIni.h"
#include "frmParenOnderhoud.h"
#include "frmImportNBB.h"
#include "modLeden.h"
#include "Alleenlezen.h"
#include "Houder.h"
#include "ProgrammaStart.h"
#include "Startroutine.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

// Every window these tests show is checked as it closes: it fits a small screen, its captions
// read whole and its controls do not lie over each other.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmledenadmin_test {

using namespace rosterix;

namespace {

void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}
QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QByteArray Lid(int nr, int key, const char* groep, const char* voor, const char* achter, const char* extra = "") {
    // extra: fields 17 and 18 ("NBBgr,NBBnr")
    QByteArray r = QByteArray::number(nr) + ',' + QByteArray::number(key) + ',' + groep + ',' + voor + ",," + achter +
                   QByteArray(10, ',') + ',';
    r += *extra ? QByteArray(extra) : QByteArray(",");
    return r + "\r\n";
}

// A data folder with Mappen.ini, a member file and an open window.
struct Venster {
    TestStaat t;
    Staat& st = t.st;
    std::unique_ptr<frmLedenAdmin> f;
    explicit Venster(const QByteArray& extraMappen = {}, const QByteArray& spadm = {}) {
        Schrijf(t.pad("Mappen.ini"), "TLMmap=.\r\nAppExe=Talmoro\r\nZITmap=Zittingen\r\nADMMap=.\r\nSpeMap=TLMspelers\r\n"
                                     "COMMAP=Comps\r\nNEWPAGR=1\r\nDFIMPG=Gr05-\r\nZOD28UIT=0\r\nWINMAP=Docs\r\n" +
                                         extraMappen);
        if (!spadm.isEmpty()) Schrijf(t.pad("SpAdm.ini"), spadm);
        QDir().mkpath(t.pad("Docs"));
        Schrijf(t.pad("TLMspelers/TLMspelers.txt"),
                "HKEY=100006\r\n" + Lid(1, 100001, "Gr01-", "Jan", "Vos") + Lid(2, 100002, "Gr01-", "Piet", "Aal") +
                    Lid(3, 100003, "Gr05-", "Els", "Bos", "B,1234567") + Lid(4, 100004, "Gr01-", "Kees", "Dam") +
                    Lid(5, 100005, "Gr01-", "Ria", "Mol") + Lid(6, 100006, "Gr01-", "Ad", "Kok"));
        f = std::make_unique<frmLedenAdmin>(st);
        f->toonModaal = [](QDialog&) {
            ADD_FAILURE() << "unexpected dialog";
            return 0;
        };
        f->resize(1000, 700);
        laden = f->Laden(t.map.path());
    }
    bool laden = false;
    // Puts a new member file under the open window.
    void Herlaad(const QByteArray& inhoud) {
        Schrijf(t.pad("TLMspelers/TLMspelers.txt"), inhoud);
        // The file may be one that does not read: the window's answer to it is what is tested.
        static_cast<void>(modLeden::LeesSpelerHoofdbestand(st));
        f->KiesGroep(0);
    }
    QStringList Getoond() const {
        QStringList n;
        for (const Rij& r : f->ToonGrTabel) n << r[kAchternaam];
        return n;
    }
    // A press in the middle of shown row `rij`.
    void KiesRij(int rij) { f->Selecteer(30, RasterMaten::KopHoogte + (rij - 0.5) * RasterMaten::RijHoogte); }
    // "Geselecteerde Speler wijzigen" on the shown member `achternaam`: its telephone typed,
    // "OK". What was said meanwhile.
    QStringList WijzigTelefoon(const QString& achternaam, const QString& nummer) {
        t.env.meldingen.getoond.clear();
        KiesRij(static_cast<int>(Getoond().indexOf(achternaam)) + 1);
        f->toonModaal = [achternaam, nummer](QDialog& d) {
            auto& ing = static_cast<diaIngave&>(d);
            EXPECT_EQ(ing.txt1[kAchternaam]->text(), achternaam);
            ing.txt1[kTelef]->setText(nummer);
            ing.cmdOK->click();
            return ing.result();
        };
        f->cmdWijzig_Click();
        return t.env.meldingen.teksten();
    }
};

}  // namespace

TEST(frmLedenAdmin, ZonderMappenIniGeenStart) {
    TestStaat t;
    frmLedenAdmin f(t.st);
    EXPECT_FALSE(f.Laden(t.map.path()));
    ASSERT_EQ(1u, t.env.meldingen.getoond.size());
    EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.contains("Mappen.ini"));
}

TEST(frmLedenAdmin, StartToontGroepGesorteerd) {
    Venster v;
    ASSERT_TRUE(v.laden);
    EXPECT_EQ(QStringLiteral("Gr01-"), v.f->cmbGr->currentText().left(5));
    EXPECT_EQ(QStringList({"Aal", "Dam", "Kok", "Mol", "Vos"}), v.Getoond());
    EXPECT_EQ(QStringLiteral("Aantal regels: 5"), v.f->lblAantal->text());
    EXPECT_TRUE(v.t.env.meldingen.getoond.empty());
    EXPECT_TRUE(QFileInfo(v.t.pad("Docs/NBB4-Leden")).isDir());
    EXPECT_EQ(50, v.f->cmbGr->count());
    EXPECT_EQ(QStringLiteral("Print deze groep: Gr01- ..."), v.f->cmdPrint->text());
    EXPECT_FALSE(v.f->chkKolBr->isChecked());
    EXPECT_TRUE(v.f->cmdKoppel->isHidden());
    EXPECT_TRUE(v.f->cmdSpToevoegen->isHidden());
    EXPECT_FALSE(v.f->cmdParenOnderhoud->isHidden());
}

TEST(frmLedenAdmin, LaatsteGroepUitSpAdm) {
    Venster v({}, "OPTIND=0\r\nLOSTGR=4\r\n");
    EXPECT_EQ(QStringLiteral("Gr05-"), v.f->cmbGr->currentText());
    EXPECT_EQ(QStringList({"Bos"}), v.Getoond());
    Venster w({}, "OPTIND=0\r\nLOSTGR=77\r\n");
    EXPECT_EQ(-1, w.f->cmbGr->currentIndex());
    EXPECT_TRUE(w.f->ToonGrTabel.empty());
}

TEST(frmLedenAdmin, ImportGroepKopjesEnKnoppen) {
    Venster v;
    v.f->KiesGroep(4);
    EXPECT_EQ(QStringLiteral("NBBgr"), v.f->Rubrieken[16]);
    EXPECT_EQ(QStringLiteral("NBBnr"), v.f->cmd[18]->text());
    EXPECT_EQ(QStringLiteral(" NBB-nr"), v.f->cmdSortlijst2->text());
    EXPECT_FALSE(v.f->cmdSortlijst2->isHidden());
    EXPECT_EQ(QStringLiteral("NBBgroep"), v.f->cmdSortlijst3->text());
    EXPECT_FALSE(v.f->cmdHaalNBBnamen->isHidden());
    v.f->KiesGroep(0);
    EXPECT_EQ(QStringLiteral("Subgr"), v.f->Rubrieken[16]);
    EXPECT_EQ(QString(), v.f->cmd[18]->text());
    EXPECT_TRUE(v.f->cmdSortlijst2->isHidden());
    EXPECT_EQ(QStringLiteral("Subgroep"), v.f->cmdSortlijst3->text());
    EXPECT_TRUE(v.f->cmdHaalNBBnamen->isHidden());
}

TEST(frmLedenAdmin, OnderdrukteFuncties) {
    Venster beide("ODKEYS=#ODNBB4SP#ODNBB28\r\n");
    beide.f->KiesGroep(4);
    EXPECT_TRUE(beide.f->cmdHaalNBBnamen->isHidden());
    EXPECT_FALSE(beide.f->cmdToonNBBgaps->isHidden());
    Venster een("ODKEYS=#ODNBB28\r\n");
    een.f->KiesGroep(4);
    EXPECT_TRUE(een.f->cmdToonNBBgaps->isHidden());
    Venster zod("ZOD28UIT=1\r\n");
    EXPECT_TRUE(zod.f->cmdToonNBBgaps->isHidden());
}

TEST(frmLedenAdmin, LegeGroepZetZesKnoppenUit) {
    Venster v;
    v.f->KiesGroep(9);
    for (QWidget* w : std::initializer_list<QWidget*>{v.f->cmdWijzig, v.f->cmdVerwijder, v.f->fraVerwVT,
                                                      v.f->cmdKopieer, v.f->cmdPrint, v.f->cmdParenOnderhoud})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(v.f->cmdAanm->isEnabled());
    v.f->KiesGroep(0);
    EXPECT_TRUE(v.f->cmdWijzig->isEnabled());
    EXPECT_EQ(5, v.f->cmbVerwTot->count());
}

TEST(frmLedenAdmin, ShiftCtrlOpPaneelToontRevKnop) {
    Venster v;
    v.f->PaneelGedrukt(Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(v.f->cmdSpToevoegen->isHidden());
    v.f->PaneelGedrukt(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(v.f->cmdSpToevoegen->isHidden());
    v.f->PaneelGedrukt(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(v.f->cmdSpToevoegen->isHidden());
}

TEST(frmLedenAdmin, SelecterenInKopOfOnderLaatsteRijSelecteertNiets) {
    Venster v;
    v.f->Selecteer(5, 2);
    EXPECT_EQ(0, v.f->GeselecteerdeRegel);
    v.f->Selecteer(5, RasterMaten::KopHoogte + 5 * RasterMaten::RijHoogte + 0.3);
    EXPECT_EQ(0, v.f->GeselecteerdeRegel);
    v.KiesRij(2);
    EXPECT_EQ(2, v.f->GeselecteerdeRegel);
    int geopend = 0;
    v.f->toonModaal = [&geopend](QDialog& d) {
        ++geopend;
        EXPECT_EQ(QStringLiteral("Regelnummer 2"), static_cast<diaIngave&>(d).Label1->text());
        return static_cast<diaIngave&>(d).cmdAnnuleren->click(), 0;
    };
    v.f->cmd[3]->click();  // a header press hides the lines, the selection stays
    EXPECT_FALSE(v.f->P1->lijnenZichtbaar);
    v.f->cmdWijzig_Click();
    EXPECT_EQ(1, geopend);
    v.f->Selecteer(5, 1);
    v.f->cmdVerwijder_Click();
    EXPECT_EQ(QStringLiteral("Er is geen regel geselecteerd!"), v.t.env.meldingen.teksten().last());
}

TEST(frmLedenAdmin, KolomBreedtes) {
    Venster v;
    // "Nr" holds one digit: narrower than 8 mm, so 10 mm.
    EXPECT_DOUBLE_EQ(10.0, v.f->maten.KolomBreedte[kNr]);
    v.Herlaad("HKEY=100001\r\n" +
              Lid(1, 100001, "Gr01-", "Jan", "Vos").replace(",,,,,,,,,,,", ",,,Lange Laan 1234 te Ergens,,,,,,,,"));
    v.f->chkKolBr->setChecked(true);
    v.f->chkKolBr_Click();
    const QString kort = v.f->P1->KortTekstIn(kAdres, QStringLiteral("Lange Laan 1234 te Ergens"));
    EXPECT_TRUE(kort.endsWith(QStringLiteral("..."))) << kort.toStdString();
    EXPECT_LE(v.f->P1->TekstBreedte(kort), v.f->maten.KolomBreedte[kAdres]);
    EXPECT_EQ(QStringLiteral("abc"), v.f->P1->KortTekstIn(kMV, QStringLiteral("abc")));
}

TEST(frmLedenAdmin, SpelerToevoegenViaDialoog) {
    Venster v;
    v.f->toonModaal = [](QDialog& d) {
        auto& ing = static_cast<diaIngave&>(d);
        EXPECT_EQ(QStringLiteral("Aanmaken nieuwe regel"), ing.Label1->text());
        EXPECT_EQ(QStringLiteral("Gr01-"), ing.txt1[kGroep]->text());
        EXPECT_EQ(QStringLiteral("M"), ing.txt1[kMV]->text());
        EXPECT_TRUE(ing.optMan->isChecked());
        EXPECT_TRUE(ing.txt1[kVoornaam]->text().isEmpty());
        ing.txt1[kVoornaam]->setText(QStringLiteral("Bert"));
        ing.txt1[kAchternaam]->setText(QStringLiteral("Baas"));
        ing.cmdOK->click();
        return ing.result();
    };
    v.f->cmdAanm_Click();
    EXPECT_EQ(QStringList({"Aal", "Baas", "Dam", "Kok", "Mol", "Vos"}), v.Getoond());
    const QByteArray b = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
    EXPECT_TRUE(b.startsWith("HKEY=100007\r\n"));
    EXPECT_TRUE(b.contains("\r\n7,100007,Gr01-,Bert,,Baas,,,,,,,M,,,,,\r\n"));
}

// "Nieuwe Speler toevoegen" with names as members have them. Zoë, Groß and Çelik fit the
// member file's code page and are stored as typed, without a word. Łukasz, Đorđe and Şahin do
// not: at OK the letter is named with the nearest one the file holds, and the user decides:
// "Ja" stores the proposal, "Nee" (and Enter) keeps the dialog open with nothing stored.
TEST(frmLedenAdmin, NieuweSpelerMetLettersBuitenDeCodepagina) {
    const struct {
        const char16_t* voornaam;
        const char16_t* achternaam;
        const char16_t* opgeslagen;   // first name and surname as the file then holds them
        const char16_t* letter;       // the letter named, empty when none
        const char16_t* voorstel;     // the nearest letter proposed, empty when none
    } gevallen[] = {
        {u"Zoë", u"Groß", u"Zoë,,Groß", u"", u""},
        {u"Emre", u"Çelik", u"Emre,,Çelik", u"", u""},
        {u"Ayşe", u"Çelik", u"Ayse,,Çelik", u"'ş'", u"Voorstel: 'ş' wordt 's', zodat er 'Ayse' staat."},
        {u"Łukasz", u"Wójcik", u"Lukasz,,Wójcik", u"'Ł'", u"Voorstel: 'Ł' wordt 'L', zodat er 'Lukasz' staat."},
        {u"Đorđe", u"Petrović", u"Dorde,,Petrovic", u"'Đ' en 'đ'", u"'Đ' wordt 'D'"},
        {u"Emre", u"Şahin", u"Emre,,Sahin", u"'Ş'", u"Voorstel: 'Ş' wordt 'S', zodat er 'Sahin' staat."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(QString::fromUtf16(g.voornaam).toStdString());
        const bool vreemd = *g.letter != u'\0';
        for (const tlm::Antwoord antwoord : {tlm::Antwoord::Nee, tlm::Antwoord::Ja}) {
            if (!vreemd && antwoord == tlm::Antwoord::Nee) continue;
            Venster v;
            const QByteArray voor = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
            bool openNaNee = false;
            v.f->toonModaal = [&](QDialog& d) {
                auto& ing = static_cast<diaIngave&>(d);
                ing.show();
                ing.txt1[kVoornaam]->setText(QString::fromUtf16(g.voornaam));
                ing.txt1[kAchternaam]->setText(QString::fromUtf16(g.achternaam));
                if (antwoord == tlm::Antwoord::Nee) {
                    v.t.env.meldingen.alsEnter = true;   // Enter answers "Nee"
                    ing.cmdOK->click();
                    openNaNee = ing.isVisible();
                    ing.cmdAnnuleren->click();
                    return ing.result();
                }
                v.t.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
                ing.cmdOK->click();
                return ing.result();
            };
            v.f->cmdAanm_Click();
            const QByteArray na = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
            const QStringList vragen = v.t.env.meldingen.teksten().filter("kan niet worden bewaard in 'TLMspelers.txt'") +
                                       v.t.env.meldingen.teksten().filter("kunnen niet worden bewaard in 'TLMspelers.txt'");
            if (!vreemd) {
                EXPECT_TRUE(vragen.isEmpty());
            } else {
                ASSERT_FALSE(vragen.isEmpty());
                EXPECT_TRUE(vragen.join('|').contains(QString::fromUtf16(g.letter))) << vragen.join('|').toStdString();
                EXPECT_TRUE(vragen.join('|').contains(QString::fromUtf16(g.voorstel))) << vragen.join('|').toStdString();
            }
            if (antwoord == tlm::Antwoord::Nee) {
                EXPECT_TRUE(openNaNee);
                EXPECT_EQ(voor, na);
                continue;
            }
            EXPECT_TRUE(na.contains(tlm::CodeerCp1252(",Gr01-," + QString::fromUtf16(g.opgeslagen) + ",").bytes().value()))
                << na.toStdString();
            EXPECT_FALSE(na.contains('?'));
        }
    }
}

// A register an editor saved as UTF-8 (with its mark) holding a member whose name has a
// letter the file cannot keep: the member is read with the nearest letters, said once naming
// the file, and every change is saved (adding "Wim Zonderdak"), the member then as read; a
// register in Windows-1252 is read and saved as it stands, nothing said.
TEST(frmLedenAdmin, LidUitEenRegisterMetLettersBuitenDeCodepagina) {
    for (const tlm::toets::Tekstbron bron : {tlm::toets::Tekstbron::RegisterUtf8, tlm::toets::Tekstbron::Register1252}) {
        for (const tlm::toets::Bronnaam& g : tlm::toets::kBronnamen) {
            if (bron == tlm::toets::Tekstbron::Register1252 && !g.inCp1252) continue;
            SCOPED_TRACE(std::string(tlm::toets::BronNaam(bron)) + ": " + g.naam().toStdString());
            Venster v;
            const QString lid = "1,100001,Gr01-," + QString::fromUtf16(g.voornaam) + ",," + QString::fromUtf16(g.achternaam) +
                                ",,,,,,,M,,,,,\r\n";
            v.Herlaad(tlm::toets::BronBytes(bron, "HKEY=100002\r\n" + lid + "2,100002,Gr01-,Piet,,Aal,,,,,,,M,,,,,\r\n"));
            ASSERT_FALSE(v.st.LeesMislukt);
            const QString pad = QDir::toNativeSeparators(tlm::ZoekPad(v.st.SpelerBestandPad));
            tlm::toets::ControleerGezegd(v.t.env.meldingen.teksten(), pad, {g.naam()}, {g.geschreven()});
            // Said once and written back at once, as the file can hold it: a later start of any
            // program reads a Windows-1252 register and says nothing.
            const QByteArray gelezen = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
            EXPECT_EQ(gelezen.startsWith("\xEF\xBB\xBF"), bron == tlm::toets::Tekstbron::RegisterUtf8 && !g.verandert());
            if (g.verandert()) {
                EXPECT_EQ(gelezen, tlm::toets::Cp1252("HKEY=100002\r\n1,100001,Gr01-," + QString::fromUtf16(g.voornaamGeschreven) +
                                                      ",," + QString::fromUtf16(g.achternaamGeschreven) +
                                                      ",,,,,,,M,,,,,\r\n2,100002,Gr01-,Piet,,Aal,,,,,,,M,,,,,\r\n"));
                tlm::Cp1252Aanpassingen later;
                ASSERT_TRUE(tlm::LeesLedenVelden(v.st.SpelerMap, &later));
                EXPECT_TRUE(later.leeg()) << later.overzicht().toStdString();
            }
            v.t.env.meldingen.getoond.clear();
            v.f->toonModaal = [](QDialog& d) {
                auto& ing = static_cast<diaIngave&>(d);
                ing.txt1[kVoornaam]->setText(QStringLiteral("Wim"));
                ing.txt1[kAchternaam]->setText(QStringLiteral("Zonderdak"));
                ing.cmdOK->click();
                return ing.result();
            };
            v.f->cmdAanm_Click();
            EXPECT_TRUE(v.t.env.meldingen.teksten().isEmpty()) << v.t.env.meldingen.teksten().join('|').toStdString();
            const QByteArray na = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
            EXPECT_TRUE(na.startsWith("HKEY=100003\r\n")) << na.toStdString();
            EXPECT_TRUE(tlm::toets::HoudtTekst(na, ",100001,Gr01-," + QString::fromUtf16(g.voornaamGeschreven) + ",," +
                                                       QString::fromUtf16(g.achternaamGeschreven) + ",")) << na.toStdString();
            EXPECT_TRUE(na.contains(",100003,Gr01-,Wim,,Zonderdak,")) << na.toStdString();
            EXPECT_TRUE(na.contains(",100002,Gr01-,Piet,,Aal,")) << na.toStdString();
            // Read again: nothing more is said.
            static_cast<void>(modLeden::LeesSpelerHoofdbestand(v.st));
            EXPECT_TRUE(v.t.env.meldingen.teksten().isEmpty()) << v.t.env.meldingen.teksten().join('|').toStdString();
        }
    }
}

// The club's register in Windows-1252 as other tools leave it: line 1 with every text field
// quoted (a spreadsheet's "quote all"), a member appended in UTF-8 by a script. Every member
// stands in her group with her name whole; the one letter the file cannot hold takes its
// nearest letter, said once, and that member's line is written back in Windows-1252, every
// other line keeping its bytes; a change of another member then changes that member only.
TEST(frmLedenAdmin, RegisterUitEenRekenbladEnEenScript) {
    Venster v;
    const QByteArray gequoot = "\"1\",\"100001\",\"Gr01-\",\"Anneke\",\"\",\"Brouwer\",\"0101-123401\",\"a@b.nl\",\"\",\"\","
                               "\"\",\"\",\"V\",\"AnnekeB\",\"\",\"\",\"\",\"2100001\"\r\n";
    const QByteArray utf8 = "3,100042,Gr01-,Zo\xC3\xAB,,\xC5\x81ukaszewska,,,,,,,V,,,,,\r\n";   // "Zoë Łukaszewska"
    const QByteArray ren = "2,100002,Gr01-,Ren\xE9,,Aal,,,,,,,M,,,,,\r\n";
    v.Herlaad("HKEY=100042\r\n" + gequoot + ren + utf8);
    ASSERT_FALSE(v.st.LeesMislukt) << v.t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(QStringList({"Aal", "Brouwer", "Lukaszewska"}), v.Getoond());
    const QString pad = QDir::toNativeSeparators(tlm::ZoekPad(v.st.SpelerBestandPad));
    tlm::toets::ControleerGezegd(v.t.env.meldingen.teksten(), pad, {QString::fromUtf8("Zoë Łukaszewska")},
                                 {QString::fromUtf8("Zoë Lukaszewska")});
    const QByteArray na = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
    // The quoted line, untouched, keeps its bytes; only the UTF-8 line is written anew.
    EXPECT_EQ(na, "HKEY=100042\r\n" + gequoot + ren + "3,100042,Gr01-,Zo\xEB,,Lukaszewska,,,,,,,V,,,,,\r\n");
    v.t.env.meldingen.getoond.clear();
    v.KiesRij(1);  // Aal
    v.f->toonModaal = [](QDialog& d) {
        auto& ing = static_cast<diaIngave&>(d);
        ing.txt1[kTelef]->setText(QStringLiteral("0101-999999"));
        ing.cmdOK->click();
        return ing.result();
    };
    v.f->cmdWijzig_Click();
    EXPECT_TRUE(v.t.env.meldingen.teksten().isEmpty()) << v.t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(Lees(v.t.pad("TLMspelers/TLMspelers.txt")).toStdString(),
              QByteArray(na).replace("Ren\xE9,,Aal,", "Ren\xE9,,Aal,0101-999999").toStdString());
    EXPECT_EQ(QStringList({"Aal", "Brouwer", "Lukaszewska"}), v.Getoond());
}

// A member whose surname is an emoji alone (UTF-8, nothing of it comes near a letter of the
// file) is shown as read and said once, and stops no save: a change of another member is
// saved, and that member's line keeps the bytes it was read with.
TEST(frmLedenAdmin, EenNaamZonderNaasteLetterHoudtGeenOpslagTegen) {
    Venster v;
    // A surname, and a first name beside a Polish surname: "😀" is F0 9F 98 80, "Ł" C5 81.
    const QByteArray emoji = "3,100003,Gr01-,Ingrid,,\xF0\x9F\x98\x80,,,,,,,V,,,,,\r\n"
                             "4,100004,Gr01-,\xE2\x98\x85\xE2\x98\x85,,\xC5\x81" "ata,,,,,,,M,,,,,\r\n";
    const QByteArray inhoud = "HKEY=100004\r\n" + Lid(1, 100001, "Gr01-", "Jan", "Vos") + Lid(2, 100002, "Gr01-", "Piet", "Aal") + emoji;
    v.Herlaad(inhoud);
    ASSERT_FALSE(v.st.LeesMislukt);
    const QStringList getoond = v.Getoond();
    ASSERT_EQ(getoond.size(), 4) << getoond.join(u'|').toStdString();
    EXPECT_TRUE(getoond.contains(QString::fromUtf8("\xF0\x9F\x98\x80")));
    EXPECT_TRUE(getoond.contains(QString::fromUtf8("\xC5\x81" "ata")));
    const QStringList gezegd = v.t.env.meldingen.teksten();
    ASSERT_EQ(gezegd.size(), 1) << gezegd.join('|').toStdString();
    EXPECT_TRUE(gezegd[0].contains(QString::fromUtf8("'Ingrid \xF0\x9F\x98\x80' blijft zoals het is"))) << gezegd[0].toStdString();
    EXPECT_TRUE(gezegd[0].contains(QString::fromUtf8("'\xE2\x98\x85\xE2\x98\x85 \xC5\x81" "ata' blijft zoals het is"))) << gezegd[0].toStdString();
    EXPECT_EQ(Lees(v.t.pad("TLMspelers/TLMspelers.txt")), inhoud);
    const QStringList wijzig = v.WijzigTelefoon(QStringLiteral("Aal"), QStringLiteral("0101-999999"));
    EXPECT_TRUE(wijzig.isEmpty()) << wijzig.join('|').toStdString();
    // The dialog's own: the telephone typed, and "M" for a member without it.
    EXPECT_EQ(Lees(v.t.pad("TLMspelers/TLMspelers.txt")).toStdString(),
              QByteArray(inhoud).replace(Lid(2, 100002, "Gr01-", "Piet", "Aal"), "2,100002,Gr01-,Piet,,Aal,0101-999999,,,,,,M,,,,,\r\n").toStdString());
    // Read again: the same members, the same names.
    ASSERT_TRUE(modLeden::LeesSpelerHoofdbestand(v.st));
    EXPECT_EQ(v.st.SpelerTabel.size(), 4u);
}

// A comma inside a quoted field (a spreadsheet's "Brouwer, A."): the line keeps its bytes
// while that member is not changed, whatever else is saved; a save of a change of that member
// (her group, as the group windows make it) writes the comma as "_" (the file has no quotes),
// said once.
TEST(frmLedenAdmin, EenKommaInEenGequootVeldBlijftTotHetLidVerandert) {
    Venster v;
    const QByteArray brouwer = "3,100003,Gr01-,\"Anneke\",,\"Brouwer, A.\",,,,,,,V,,,,,\r\n";
    const QByteArray inhoud = "HKEY=100003\r\n" + Lid(1, 100001, "Gr01-", "Jan", "Vos") + Lid(2, 100002, "Gr01-", "Piet", "Aal") + brouwer;
    v.Herlaad(inhoud);
    ASSERT_FALSE(v.st.LeesMislukt);
    EXPECT_TRUE(v.Getoond().contains(QStringLiteral("Brouwer, A.")));
    EXPECT_TRUE(v.t.env.meldingen.teksten().isEmpty()) << v.t.env.meldingen.teksten().join('|').toStdString();
    const QStringList wijzig = v.WijzigTelefoon(QStringLiteral("Aal"), QStringLiteral("0101-999999"));
    EXPECT_TRUE(wijzig.isEmpty()) << wijzig.join('|').toStdString();
    const QByteArray aal = QByteArray(inhoud).replace(Lid(2, 100002, "Gr01-", "Piet", "Aal"),
                                                      "2,100002,Gr01-,Piet,,Aal,0101-999999,,,,,,M,,,,,\r\n");
    EXPECT_EQ(Lees(v.t.pad("TLMspelers/TLMspelers.txt")).toStdString(), aal.toStdString());
    // Her own change.
    const auto zet = [&](int kolom, const QString& waarde) {
        v.t.env.meldingen.getoond.clear();
        for (Rij& r : v.st.SpelerTabel)
            if (r[kKey] == u"100003") r[kolom] = waarde;
        EXPECT_TRUE(modLeden::SchrijfSpelerHoofdbestand(v.st));
        return v.t.env.meldingen.teksten();
    };
    const QStringList gezegd = zet(kGroep, QStringLiteral("Gr02-"));
    ASSERT_EQ(gezegd.size(), 1) << gezegd.join('|').toStdString();
    EXPECT_TRUE(gezegd[0].contains(QStringLiteral("'Brouwer, A.' wordt 'Brouwer_ A.'"))) << gezegd[0].toStdString();
    EXPECT_EQ(Lees(v.t.pad("TLMspelers/TLMspelers.txt")).toStdString(),
              QByteArray(aal).replace(brouwer, "3,100003,Gr02-,Anneke,,Brouwer_ A.,,,,,,,V,,,,,\r\n").toStdString());
    // Said once: the next save of her says nothing.
    EXPECT_TRUE(zet(kTelef, QStringLiteral("0101-123401")).isEmpty());
}

// The grid of a group in the Dutch order of surnames, written by hand: Çelik before Wójcik,
// Ödegaard under O and Émile under E, case ignored, the infix ignored ("van der Berg" under B).
TEST(frmLedenAdmin, RasterInDeNederlandseVolgorde) {
    Venster v;
    QString leden = QStringLiteral("HKEY=100008\r\n");
    const char16_t* namen[][3] = {{u"Piotr", u"", u"Wójcik"}, {u"Emre", u"", u"Çelik"},    {u"Kari", u"", u"Ödegaard"},
                                  {u"Zoë", u"", u"zwart"},    {u"Greet", u"van der", u"Berg"}, {u"Jan", u"", u"Dijk"},
                                  {u"Ébert", u"", u"Émile"},  {u"Ria", u"", u"Mol"}};
    int nr = 0;
    for (const auto& n : namen) {
        ++nr;
        leden += QString::number(nr) + u',' + QString::number(100000 + nr) + QStringLiteral(",Gr01-,") +
                 QString::fromUtf16(n[0]) + u',' + QString::fromUtf16(n[1]) + u',' + QString::fromUtf16(n[2]) +
                 QString(12, u',') + QStringLiteral("\r\n");
    }
    v.Herlaad(tlm::CodeerCp1252(leden).bytes().value());
    QStringList verwacht;
    for (const char16_t* n : {u"Berg", u"Çelik", u"Dijk", u"Émile", u"Mol", u"Ödegaard", u"Wójcik", u"zwart"})
        verwacht << QString::fromUtf16(n);
    EXPECT_EQ(verwacht, v.Getoond());
    EXPECT_EQ(QStringLiteral("van der"), v.f->ToonGrTabel[0][kTusv]);
}

TEST(frmLedenAdmin, AchternaamVerplichtEnAnnulerenVeranderdNiets) {
    Venster v;
    const QByteArray voor = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
    v.f->toonModaal = [](QDialog& d) {
        auto& ing = static_cast<diaIngave&>(d);
        ing.show();
        ing.txt1[kAchternaam]->setText(QStringLiteral("   "));
        ing.cmdOK->click();
        EXPECT_TRUE(ing.isVisible());
        EXPECT_EQ(1, ing.IngaveFout);
        ing.cmdAnnuleren->click();
        return ing.result();
    };
    v.f->cmdAanm_Click();
    EXPECT_EQ(QStringList{"U moet minimaal de ACHTERNAAM invullen!"}, v.t.env.meldingen.teksten());
    EXPECT_EQ(voor, Lees(v.t.pad("TLMspelers/TLMspelers.txt")));
}

TEST(frmLedenAdmin, WijzigenViaDialoogEnSluitknopIsOK) {
    Venster v;
    v.KiesRij(2);  // Dam
    v.f->toonModaal = [](QDialog& d) {
        auto& ing = static_cast<diaIngave&>(d);
        EXPECT_EQ(QStringLiteral("Regelnummer 2"), ing.Label1->text());
        EXPECT_FALSE(ing.txt1[kKey]->isEnabled());
        ing.show();
        ing.txt1[kAchternaam]->setText(QStringLiteral("Dijk"));
        ing.close();  // the close box counts as OK
        return ing.result();
    };
    v.f->cmdWijzig_Click();
    EXPECT_EQ(QStringList({"Aal", "Dijk", "Kok", "Mol", "Vos"}), v.Getoond());
    EXPECT_TRUE(Lees(v.t.pad("TLMspelers/TLMspelers.txt")).contains("\r\n4,100004,Gr01-,Kees,,Dijk,"));
    EXPECT_EQ(0, v.f->GeselecteerdeRegel);  // a refresh clears the selection
}

TEST(frmLedenAdmin, VerwijderenEnBereik) {
    Venster v;
    const QByteArray voor = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
    // Enter answers "Annuleren": the member stays, in the grid and in the file; the same for
    // a range of lines.
    v.t.env.meldingen.alsEnter = true;
    v.KiesRij(1);
    v.f->cmdVerwijder_Click();
    EXPECT_EQ(tlm::Knoppen::OKAnnulerenStandaardAnnuleren, v.t.env.meldingen.getoond.back().knoppen);
    v.f->cmbVerwVan->setCurrentText(QStringLiteral("1"));
    v.f->cmbVerwTot->setCurrentText(QStringLiteral("3"));
    v.f->cmdVerwijderVT_Click();
    EXPECT_EQ(tlm::Knoppen::OKAnnulerenStandaardAnnuleren, v.t.env.meldingen.getoond.back().knoppen);
    EXPECT_EQ(5u, v.f->ToonGrTabel.size());
    EXPECT_EQ(voor, Lees(v.t.pad("TLMspelers/TLMspelers.txt")));
    v.t.env.meldingen.alsEnter = false;
    v.KiesRij(1);  // Aal
    v.t.env.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    v.f->cmdVerwijder_Click();
    EXPECT_EQ(5u, v.f->ToonGrTabel.size());
    EXPECT_EQ(QStringLiteral("Verwijderen"), v.t.env.meldingen.getoond.back().titel);
    EXPECT_TRUE(v.t.env.meldingen.getoond.back().tekst.startsWith("\t\tLET OP!\r\n\r\n"));
    EXPECT_TRUE(v.t.env.meldingen.getoond.back().tekst.endsWith("Weet u zeker dat u regel 1 wilt verwijderen?\r\n\r\n"));
    v.KiesRij(1);
    v.f->cmdVerwijder_Click();
    EXPECT_EQ(QStringList({"Dam", "Kok", "Mol", "Vos"}), v.Getoond());
    EXPECT_EQ(QStringLiteral("De regel is verwijderd."), v.t.env.meldingen.teksten().last());

    // "Van" 3 with "T/m" 2 raises "T/m" to 3.
    v.f->cmbVerwVan->setCurrentIndex(2);
    emit v.f->cmbVerwVan->activated(2);
    EXPECT_EQ(QStringLiteral("3"), v.f->cmbVerwTot->currentText());
    v.f->cmbVerwVan->setCurrentText(QStringLiteral("2"));
    v.f->cmbVerwTot->setCurrentText(QStringLiteral("9"));
    const size_t n = v.t.env.meldingen.getoond.size();
    v.f->cmdVerwijderVT_Click();  // outside the shown rows: refused, nothing asked
    EXPECT_EQ(n + 1, v.t.env.meldingen.getoond.size());
    EXPECT_EQ(4u, v.f->ToonGrTabel.size());
    v.f->cmbVerwTot->setCurrentText(QStringLiteral("3"));
    v.f->cmdVerwijderVT_Click();
    EXPECT_EQ(QStringList({"Dam", "Vos"}), v.Getoond());
    EXPECT_EQ(QStringLiteral("De regels zijn verwijderd."), v.t.env.meldingen.teksten().last());
    // The player of another group is untouched.
    EXPECT_TRUE(Lees(v.t.pad("TLMspelers/TLMspelers.txt")).contains(",Gr05-,Els,,Bos,"));
}

TEST(frmLedenAdmin, LaatsteSpelerVerwijderenBlijftWeg) {
    Venster v;
    v.Herlaad("HKEY=100001\r\n" + Lid(1, 100001, "Gr01-", "Jan", "Vos"));
    v.KiesRij(1);
    v.f->cmdVerwijder_Click();
    EXPECT_TRUE(v.f->ToonGrTabel.empty());
    EXPECT_EQ(QByteArray("HKEY=100001\r\n"), Lees(v.t.pad("TLMspelers/TLMspelers.txt")));
}

TEST(frmLedenAdmin, DubbeleNamenEnSorteerlijst) {
    Venster v;
    v.f->cmdZoekDubbeleNamen_Click();
    EXPECT_EQ(QStringLiteral("DUBBELE NAMEN in deze groep: Gr01-"), v.t.env.meldingen.getoond.back().titel);
    EXPECT_EQ(QStringLiteral("Géén dubbele namen gevonden!\r\n"), v.t.env.meldingen.getoond.back().tekst);
    int getoond = 0;
    v.f->toonModaal = [&getoond](QDialog& d) {
        auto& s = static_cast<diaSortlijst&>(d);
        EXPECT_EQ(QStringLiteral("Spelers gesorteerd op 'TLM-key'."), s.lblKop->text());
        EXPECT_EQ(QStringLiteral("Subgroep"), s.Koppen()[4]);
        ++getoond;
        return 1;
    };
    v.f->cmdSortlijst_Click(1);
    EXPECT_EQ(1, getoond);
    v.f->cmdSortlijst_Click(2);  // nobody in Gr01- has a federation number
    EXPECT_EQ(QStringLiteral("Er zijn geen regels die voldoen aan het zoek-criterium 'NBB-nummer'."),
              v.t.env.meldingen.teksten().last());
}

TEST(frmLedenAdmin, VrijeNummersStarten) {
    Venster v;
    v.f->cmdToonNBBgaps_Click();
    ASSERT_EQ(1u, v.t.env.processen.starts.size());
    EXPECT_TRUE(v.t.env.processen.starts[0].programma.endsWith(QStringLiteral("/NBBgaps")));
    EXPECT_FALSE(v.t.env.processen.starts[0].wachten);
    v.t.env.processen.ontbrekend << v.t.env.processen.starts[0].programma;
    v.f->cmdToonNBBgaps_Click();
    EXPECT_EQ(QStringLiteral("Het programma 'NBBgaps.exe' is niet te vinden."), v.t.env.meldingen.teksten().last());
}

TEST(diaIngave, VeldregelsBijVerlaten) {
    Venster v;
    v.f->KiesGroep(4);
    Rij rij{};
    rij[kMV] = QStringLiteral("m");
    diaIngave d(v.st, rij, 1, false, QStringLiteral("Gr05-"), v.f->Rubrieken);
    d.show();
    EXPECT_FALSE(d.optMan->isChecked());
    EXPECT_FALSE(d.optVrouw->isChecked());
    EXPECT_EQ(QStringLiteral("m"), d.txt1[kMV]->text());
    d.txt1[kAchternaam]->setText(QStringLiteral("Partner van Jan"));
    d.VeldVerlaten(kAchternaam);
    EXPECT_EQ(QStringLiteral("Partner_van_Jan"), d.txt1[kAchternaam]->text());
    d.txt1[kVoornaam]->setText(QStringLiteral("partner x"));
    d.VeldVerlaten(kVoornaam);
    EXPECT_EQ(QStringLiteral("partner x"), d.txt1[kVoornaam]->text());
    d.txt1[kAdres]->setText(QStringLiteral("Laan 1, Ergens"));
    d.VeldVerlaten(kAdres);
    EXPECT_EQ(QStringLiteral("Laan 1_ Ergens"), d.txt1[kAdres]->text());
    EXPECT_EQ(QStringList({"Bij dummy-speler 'Partner...' worden spaties veranderd in Underscores",
                           "Komma's worden veranderd in Underscores"}),
              v.t.env.meldingen.teksten());
    // Federation number: digits only, at most eight; backspace still works.
    QTest::keyClicks(d.txt1[kNBBnr], QStringLiteral("12a34567890"));
    EXPECT_EQ(QStringLiteral("12345678"), d.txt1[kNBBnr]->text());
    QTest::keyClick(d.txt1[kNBBnr], Qt::Key_Backspace);
    EXPECT_EQ(QStringLiteral("1234567"), d.txt1[kNBBnr]->text());
    QTest::keyClicks(d.txt1[kNBBgr], QStringLiteral("ab"));
    EXPECT_EQ(QStringLiteral("AB"), d.txt1[kNBBgr]->text());
    d.txt1[kNBBgr]->setText(QStringLiteral("cd"));
    d.VeldVerlaten(kNBBgr);
    EXPECT_EQ(QStringLiteral("CD"), d.txt1[kNBBgr]->text());
}

TEST(diaIngave, TerugkeerveldEnVerborgenNBBnr) {
    Venster v;
    v.st.OptieIndex = 8;
    ASSERT_TRUE(modLeden::SchrijfSpAdmIni(v.st));
    Rij rij{};
    rij[kEmail] = QStringLiteral("a@b.nl");
    rij[kNBBnr] = QStringLiteral("777");
    {
        diaIngave d(v.st, rij, 1, false, QStringLiteral("Gr01-"), v.f->Rubrieken);
        d.show();
        QApplication::setActiveWindow(&d);
        EXPECT_EQ(d.txt1[kEmail], d.focusWidget());
        EXPECT_EQ(6, d.txt1[kEmail]->cursorPosition());
        EXPECT_TRUE(d.txt1[kNBBnr]->isHidden());
        EXPECT_EQ(QStringLiteral("-----"), d.lbl1[kNBBnr]->text());
        EXPECT_EQ(QStringLiteral("Subgroep"), d.lbl1[kNBBgr]->text());
        d.txt1[kAchternaam]->setText(QStringLiteral("Bos"));
        d.opt1[kMV]->click();  // the gender row stores 13, which focuses nothing
        EXPECT_EQ(13, v.st.OptieIndex);
        d.cmdOK->click();
        EXPECT_EQ(QStringLiteral("777"), d.IngaveVelden[kNBBnr]);  // handed back unchanged
    }
    EXPECT_TRUE(Lees(v.t.pad("SpAdm.ini")).startsWith("OPTIND=13\r\n"));
}

TEST(diaRekProgkeus, KeuzeEnBepalen) {
    {
        tlm::diaRekProgkeus d;
        EXPECT_EQ(1, d.RekenprogrammaKeus);
        EXPECT_TRUE(d.Option1->isChecked());
        d.Option2->click();
        EXPECT_EQ(2, d.RekenprogrammaKeus);
        d.Option1->click();
        EXPECT_EQ(1, d.RekenprogrammaKeus);
        EXPECT_EQ(QStringLiteral("Maak een keus"), d.windowTitle());
    }
    platform::GeheugenRegister reg;
    const QString basis = QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\");
    EXPECT_EQ(0, tlm::BepaalRekenprogramma(reg, nullptr).keus);
    reg.zet(basis + "Bridge-IT\\Options\\Dataroot", "/brit");
    reg.zet(basis + "Bridge-It\\Options\\InstallationDirectory", "/opt/brit");
    auto r = tlm::BepaalRekenprogramma(reg, nullptr);
    EXPECT_EQ(2, r.keus);
    EXPECT_EQ(QStringLiteral("/brit"), r.dataRoot);
    EXPECT_EQ(QStringLiteral("/opt/brit"), r.installatieMap);
    EXPECT_EQ(QStringLiteral("BRIT"), r.kort);
    reg.zet(basis + "NBB-Rekenprogramma\\Options\\DataRoot", "/nbb");
    int gevraagd = 0;
    r = tlm::BepaalRekenprogramma(reg, [&gevraagd]() { ++gevraagd; return 1; });
    EXPECT_EQ(1, gevraagd);
    EXPECT_EQ(1, r.keus);
    EXPECT_EQ(QStringLiteral("/nbb"), r.dataRoot);
    EXPECT_EQ(QStringLiteral("NBB-R"), r.naam);
}

TEST(diaSortlijst, TweehonderdSpelersGeven909mm) {
    QStringList lijst;
    for (int i = 0; i < 200; ++i) lijst << QStringLiteral("x,%1,A,,B,,").arg(100001 + i);
    diaSortlijst d(lijst, 1, false);
    EXPECT_DOUBLE_EQ(909.0, d.VlakHoogte());
    EXPECT_DOUBLE_EQ(13.5, d.x[2]);
    d.show();
    EXPECT_TRUE(d.VScroll1->isEnabled());
    diaSortlijst kort(QStringList{"x,100001,A,,B,,"}, 2, true);
    kort.show();
    EXPECT_FALSE(kort.VScroll1->isEnabled());
    EXPECT_DOUBLE_EQ(104.0, kort.x[7]);
    EXPECT_EQ(QStringLiteral("NBBnr"), kort.Koppen()[5]);
}

TEST(diaGrNamen, KommaEnAnnuleren) {
    Venster v;
    v.f->toonModaal = [](QDialog& d) {
        auto& g = static_cast<diaGrNamen&>(d);
        g.txt1[2]->setText(QStringLiteral("Dinsdag, middag"));
        g.txt1[3]->setText(QStringLiteral("   "));
        g.cmdOK->click();
        return 1;
    };
    v.f->cmdMaakGrNamen_Click();
    EXPECT_EQ(QStringList{"Komma's worden veranderd in Underscores. (_)"}, v.t.env.meldingen.teksten());
    EXPECT_EQ(QStringLiteral("Gr02-Dinsdag_ middag"), v.f->cmbGr->itemText(1));
    EXPECT_EQ(0, v.f->cmbGr->currentIndex());
    const QByteArray b = Lees(v.t.pad("TLMspelers/TLMGroepen.txt"));
    EXPECT_TRUE(b.contains("\r\nGr02-Dinsdag_ middag\r\nGr03-\r\n"));
    v.f->toonModaal = [](QDialog& d) {
        auto& g = static_cast<diaGrNamen&>(d);
        g.txt1[2]->setText(QStringLiteral("Anders"));
        g.cmdAnnuleren->click();
        return 0;
    };
    v.f->KiesGroep(4);
    v.f->cmdMaakGrNamen_Click();
    EXPECT_EQ(QStringLiteral("Gr02-Dinsdag_ middag"), v.f->cmbGr->itemText(1));
    EXPECT_EQ(4, v.f->cmbGr->currentIndex());  // the shown group stays
}

// A group text with a letter the group file cannot hold: named with the nearest one; "Nee"
// keeps the dialog open and the file as it was, "Ja" stores the proposal.
TEST(diaGrNamen, LetterBuitenDeCodepagina) {
    Venster v;
    const QByteArray voor = Lees(v.t.pad("TLMspelers/TLMGroepen.txt"));
    bool open = false;
    v.f->toonModaal = [&](QDialog& d) {
        auto& g = static_cast<diaGrNamen&>(d);
        g.show();
        g.txt1[2]->setText(QString::fromUtf16(u"Uit Łódź"));
        v.t.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
        g.cmdOK->click();
        open = g.isVisible();
        v.t.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
        g.cmdOK->click();
        return g.result();
    };
    v.f->cmdMaakGrNamen_Click();
    EXPECT_TRUE(open);
    ASSERT_GE(v.t.env.meldingen.teksten().size(), 2);
    EXPECT_TRUE(v.t.env.meldingen.teksten()[0].startsWith(QString::fromUtf16(u"In het veld 'Gr02-' staat 'Uit Łódź'.")))
        << v.t.env.meldingen.teksten()[0].toStdString();
    EXPECT_NE(voor, Lees(v.t.pad("TLMspelers/TLMGroepen.txt")));
    EXPECT_TRUE(Lees(v.t.pad("TLMspelers/TLMGroepen.txt")).contains(tlm::CodeerCp1252(QString::fromUtf16(u"\r\nGr02-Uit Lódz\r\n")).bytes().value()));
}

TEST(diaKopieer, KopieertAangevinkteSpelers) {
    Venster v;
    {
        // Enter answers "Annuleren": nothing is copied.
        const QByteArray voor = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
        v.t.env.meldingen.alsEnter = true;
        v.f->toonModaal = [](QDialog& d) {
            auto& k = static_cast<diaKopieer&>(d);
            k.cmbGrnamen->setCurrentIndex(2);
            k.cmdKopieer->click();
            return k.result();
        };
        v.f->cmdKopieer_Click();
        EXPECT_EQ(tlm::Knoppen::OKAnnulerenStandaardAnnuleren, v.t.env.meldingen.getoond.back().knoppen);
        EXPECT_EQ(voor, Lees(v.t.pad("TLMspelers/TLMspelers.txt")));
        v.t.env.meldingen.alsEnter = false;
    }
    v.f->toonModaal = [](QDialog& d) {
        auto& k = static_cast<diaKopieer&>(d);
        EXPECT_EQ(5, k.lstKeus->count());
        EXPECT_TRUE(k.lstKeus->item(0)->text().contains(QStringLiteral("Aal   Piet (geen)")));
        EXPECT_TRUE(k.cmdKopieer->isEnabled());  // "geen" of the first player ticks all of Gr01-
        k.cmdNiets->click();
        EXPECT_FALSE(k.cmdKopieer->isEnabled());
        k.lstKeus->item(0)->setCheckState(Qt::Checked);
        k.lstKeus->item(1)->setCheckState(Qt::Checked);
        k.cmbGrnamen->setCurrentIndex(2);
        k.cmdKopieer->click();
        return k.result();
    };
    v.f->cmdKopieer_Click();
    EXPECT_EQ(QStringLiteral("Er zijn 2 spelers gekopieerd."), v.t.env.meldingen.teksten().last());
    const QByteArray b = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
    EXPECT_TRUE(b.startsWith("HKEY=100008\r\n"));
    EXPECT_TRUE(b.contains("\r\n7,100007,Gr03-,Piet,,Aal,"));
    EXPECT_TRUE(b.contains("\r\n8,100008,Gr03-,Kees,,Dam,"));
}

// The players to copy stand in the Dutch order of their surnames: Çelik before Dam, Ödegaard
// before Wójcik, case ignored.
TEST(diaKopieer, SpelersInDeNederlandseVolgorde) {
    Venster v;
    QString leden = QStringLiteral("HKEY=100005\r\n");
    const char16_t* namen[][2] = {{u"Piotr", u"Wójcik"}, {u"Emre", u"Çelik"}, {u"Kari", u"Ödegaard"}, {u"Kees", u"Dam"}, {u"Zoë", u"zwart"}};
    int nr = 0;
    for (const auto& n : namen) {
        ++nr;
        leden += QString::number(nr) + u',' + QString::number(100000 + nr) + QStringLiteral(",Gr01-,") + QString::fromUtf16(n[0]) +
                 QStringLiteral(",,") + QString::fromUtf16(n[1]) + QString(12, u',') + QStringLiteral("\r\n");
    }
    v.Herlaad(tlm::CodeerCp1252(leden).bytes().value());
    QStringList getoond;
    v.f->toonModaal = [&getoond](QDialog& d) {
        auto& k = static_cast<diaKopieer&>(d);
        for (int i = 0; i < k.lstKeus->count(); ++i) getoond << k.lstKeus->item(i)->text().section(u'\t', 1).section(u' ', 0, 0);
        k.reject();
        return k.result();
    };
    v.f->cmdKopieer_Click();
    QStringList verwacht;
    for (const char16_t* n : {u"Çelik", u"Dam", u"Ödegaard", u"Wójcik", u"zwart"}) verwacht << QString::fromUtf16(n);
    EXPECT_EQ(verwacht, getoond);
}

TEST(frmVerwSubgroep, VerwijdertEenSubgroep) {
    Venster v;
    {
        // Enter answers "Annuleren": the subgroup stays.
        const QByteArray voor = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
        v.t.env.meldingen.alsEnter = true;
        v.f->toonModaal = [](QDialog& d) {
            auto& s = static_cast<frmVerwSubgroep&>(d);
            s.KiesGroep(4);
            s.cmdVerwijderen->click();
            EXPECT_TRUE(s.cmdVerwijderen->isEnabled());
            return 1;
        };
        v.f->cmdVerwGroep_Click();
        EXPECT_EQ(tlm::Knoppen::OKAnnulerenStandaardAnnuleren, v.t.env.meldingen.getoond.back().knoppen);
        EXPECT_EQ(voor, Lees(v.t.pad("TLMspelers/TLMspelers.txt")));
        v.t.env.meldingen.alsEnter = false;
    }
    v.f->toonModaal = [](QDialog& d) {
        auto& s = static_cast<frmVerwSubgroep&>(d);
        s.KiesGroep(4);
        EXPECT_EQ(QStringLiteral("met deze NBBgroep:"), s.lblSubGr->text());
        EXPECT_EQ(QStringLiteral("B"), s.cmbSubGr->currentText());
        s.cmdVerwijderen->click();
        EXPECT_FALSE(s.cmdVerwijderen->isEnabled());  // the group is empty now
        s.KiesGroep(9);
        EXPECT_FALSE(s.cmdVerwijderen->isEnabled());
        return 1;
    };
    v.f->cmdVerwGroep_Click();
    EXPECT_EQ(QStringLiteral("Klaar! \r\nEr zijn 1 speler(s) verwijderd."), v.t.env.meldingen.teksten().last());
    EXPECT_FALSE(Lees(v.t.pad("TLMspelers/TLMspelers.txt")).contains(",Bos,"));
}

using uitest::Bewaar;
using uitest::KopieerMap;

TEST(frmLedenAdmin, DemoclubOpent) {
    TestStaat t;
    KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
    frmLedenAdmin f(t.st);
    ASSERT_TRUE(f.Laden(t.map.path()));
    EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join("|").toStdString();
    EXPECT_EQ(QStringLiteral("Gr01-Dinsdag"), f.cmbGr->currentText());
    EXPECT_EQ(17u, f.ToonGrTabel.size());   // 16 members and the partner dummy "Partner_van_Jan"
    EXPECT_EQ(QStringLiteral("Bakker"), f.ToonGrTabel[0][kAchternaam]);
    EXPECT_EQ(100041, t.st.HoogsteKey);
    f.show();
    f.Selecteer(30, RasterMaten::KopHoogte + 2.5 * RasterMaten::RijHoogte);
    Bewaar(f, "rooster.png");
    f.KiesGroep(4);
    EXPECT_EQ(8u, f.ToonGrTabel.size());
    EXPECT_FALSE(f.cmdHaalNBBnamen->isHidden());
    Bewaar(f, "rooster-gr05.png");
    f.KiesGroep(0);
    f.Selecteer(30, RasterMaten::KopHoogte + 2.5 * RasterMaten::RijHoogte);
    diaIngave d(t.st, f.ToonGrTabel[2], 3, false, f.cmbGr->currentText(), f.Rubrieken, &f);
    d.show();
    Bewaar(d, "ingave.png");
}

// The read-only mark on the demo club: only the member file, or its folder, makes the register
// one to look at. A foreign file with the mark (the terminals' program, a PDF, an old copy of
// the member file) is no reason for a box or for looking only; another file the register
// writes is named in the one box, and the players can still be added, changed and removed.
TEST(frmLedenAdmin, AlleenHetLedenbestandMaaktHetRegisterAlleenTeBekijken) {
    struct Geval {
        const char* naam;
        QStringList gemerkt;  // below the club; a folder ends in "/"
        QString inBox;        // what the one box names; empty: no box
        bool bekijken;        // only to look at
    };
    const std::vector<Geval> gevallen = {
        {"vreemde bestanden", {"BMPro.exe", "Uitslag.pdf", "TLMspelers/TLMspelers-oud.txt", "TLMspelers/Leden.pdf"}, "", false},
        {"het groepenbestand", {"TLMGroepen.txt"}, "TLMGroepen.txt", false},
        {"de instellingen", {"SpAdm.ini"}, "SpAdm.ini", false},
        {"de clubmap", {"/"}, "club", false},
        {"het ledenbestand", {"TLMspelers/TLMspelers.txt"}, "TLMspelers.txt", true},
        {"de ledenmap", {"TLMspelers/"}, "TLMspelers", true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TestStaat t;
        const QString club = t.pad("club");
        KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), club);
        const auto pad = [&club](const QString& n) { return n == u"/" ? club : club + u'/' + n; };
        for (const QString& n : g.gemerkt) {
            if (n == u"TLMGroepen.txt") {
                // (in the member folder, beside the member file)
                ASSERT_TRUE(platform::ZetAlleenLezen(club + "/TLMspelers/TLMGroepen.txt", true));
                continue;
            }
            if (!QFileInfo::exists(pad(n))) Schrijf(pad(n), "van een ander programma");
            ASSERT_TRUE(platform::ZetAlleenLezen(pad(n), true)) << n.toStdString();
        }
        const QByteArray leden = Lees(club + "/TLMspelers/TLMspelers.txt");
        const QByteArray spadm = Lees(club + "/SpAdm.ini");
        frmLedenAdmin f(t.st);
        ASSERT_TRUE(f.Laden(club));
        const QStringList boxen = t.env.meldingen.teksten();
        if (g.inBox.isEmpty()) {
            EXPECT_TRUE(boxen.isEmpty()) << boxen.join("|").toStdString();
        } else {
            ASSERT_EQ(boxen.size(), 1) << boxen.join("|").toStdString();
            // A folder by its name; one file as the file that has the mark, with its own properties.
            const bool bestand = g.inBox.contains(u'.');
            EXPECT_TRUE(boxen[0].startsWith(bestand ? "Er kan niets worden opgeslagen in de clubmap, want het bestand '" + g.inBox +
                                                          "' heeft het kenmerk Alleen-lezen"
                                                    : QString("Er kan niets worden opgeslagen in de clubmap, want dit heeft het kenmerk "
                                                              "Alleen-lezen")))
                << boxen[0].toStdString();
            EXPECT_TRUE(boxen[0].contains(bestand ? "Eigenschappen van het bestand '" : "stick): " + g.inBox + ";"))
                << boxen[0].toStdString();
        }
        EXPECT_EQ(t.st.AlleenBekijken, g.bekijken);
        EXPECT_EQ(f.cmdAanm->isEnabled(), !g.bekijken);
        EXPECT_EQ(f.cmdWijzig->isEnabled(), !g.bekijken);
        // A save: the member file is written unless it is only to look at, and then the message
        // names the member file.
        t.env.meldingen.getoond.clear();
        ASSERT_FALSE(t.st.SpelerTabel.empty());
        t.st.SpelerTabel[0][kAchternaam] = QStringLiteral("Gewijzigd");
        const bool geschreven = modLeden::SchrijfSpelerHoofdbestand(t.st);
        EXPECT_EQ(geschreven, !g.bekijken);
        EXPECT_EQ(Lees(club + "/TLMspelers/TLMspelers.txt") == leden, g.bekijken);
        if (g.bekijken) {
            ASSERT_FALSE(t.env.meldingen.teksten().isEmpty());
            EXPECT_TRUE(t.env.meldingen.teksten().last().contains("TLMspelers.txt")) << t.env.meldingen.teksten().last().toStdString();
        }
        // The settings of a club whose settings file carries the mark are not written, nor said
        // again.
        t.env.meldingen.getoond.clear();
        t.st.LaatsteGroep = 3;
        const bool spadmGeschreven = modLeden::SchrijfSpAdmIni(t.st);
        if (g.inBox == u"SpAdm.ini" || g.inBox == u"club") {
            EXPECT_FALSE(spadmGeschreven);
            EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join("|").toStdString();
            EXPECT_EQ(Lees(club + "/SpAdm.ini"), spadm);
        } else {
            EXPECT_TRUE(spadmGeschreven);
        }
        for (const QString& n : g.gemerkt)
            static_cast<void>(platform::ZetAlleenLezen(n == u"TLMGroepen.txt" ? club + "/TLMspelers/TLMGroepen.txt" : pad(n), false));
    }
}

// The demo's member file as a copy tool or an editor leaves it: an end-of-file mark after the
// last line, or a last line of blanks. The register opens it as it opens the file itself,
// without a message and not read-only, and a change is written back.
TEST(frmLedenAdmin, DemoclubMetEindtekenOfBlankeRegelIsTeWijzigen) {
    for (const QByteArray staart : {QByteArray("\x1a"), QByteArray("\x1a\r\n"), QByteArray("   \r\n"), QByteArray(" \t\r\n\x1a")}) {
        SCOPED_TRACE(staart.toPercentEncoding().toStdString());
        TestStaat t;
        KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
        const QString pad = t.pad("TLMspelers/TLMspelers.txt");
        Schrijf(pad, Lees(pad) + staart);
        frmLedenAdmin f(t.st);
        ASSERT_TRUE(f.Laden(t.map.path()));
        EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join("|").toStdString();
        EXPECT_FALSE(t.st.LeesMislukt);
        EXPECT_TRUE(f.cmdAanm->isEnabled());
        EXPECT_EQ(QStringLiteral("Gr01-Dinsdag"), f.cmbGr->currentText());
        EXPECT_EQ(17u, f.ToonGrTabel.size());   // 16 members and the partner dummy, as the demo has them
        EXPECT_EQ(QStringLiteral("Bakker"), f.ToonGrTabel[0][kAchternaam]);
        EXPECT_EQ(100041, t.st.HoogsteKey);
        // 41 members after the header line; the last one whole.
        ASSERT_EQ(41u, t.st.SpelerTabel.size());
        EXPECT_FALSE(t.st.SpelerTabel.back()[18].contains(QChar(0x1a)));
        EXPECT_TRUE(modLeden::SchrijfSpelerHoofdbestand(t.st));
        EXPECT_FALSE(Lees(pad).contains('\x1a'));
        EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join("|").toStdString();
    }
}

TEST(frmLedenAdmin, NaMisluktLezenGeenWijzigingen) {
    Venster v;
    v.Herlaad("HKEY=100005\r\n" + Lid(1, 100001, "Gr01-", "Jan", "Vos") + "2,100002,Gr01-,,,Dam,,\r\n");
    ASSERT_TRUE(v.st.LeesMislukt);
    const QByteArray voor = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
    EXPECT_FALSE(v.f->cmdAanm->isEnabled());
    v.f->cmdAanm_Click();  // refused before the dialog opens
    EXPECT_TRUE(v.t.env.meldingen.teksten().last().contains(QStringLiteral("niet opnieuw geschreven")));
    EXPECT_EQ(voor, Lees(v.t.pad("TLMspelers/TLMspelers.txt")));
}

namespace {

// The demo club with one member in the holding group Gr08- already, and the rebuilt session
// "Proef_Rev" whose names the dialog turns into members.
struct RevVenster {
    TestStaat t;
    frmLedenAdmin f{t.st};
    QByteArray leden, sessie;
    RevVenster() {
        KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
        QByteArray b = Lees(t.pad("TLMspelers/TLMspelers.txt"));
        b.replace("HKEY=100041\r\n", "42,100042,Gr08-,Oud,,Lid,,,,,,,M,,,,,\r\nHKEY=100042\r\n");
        Schrijf(t.pad("TLMspelers/TLMspelers.txt"), b);
        EXPECT_TRUE(f.Laden(t.map.path()));
        f.PaneelGedrukt(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        leden = Lees(t.pad("TLMspelers/TLMspelers.txt"));
        sessie = Lees(t.pad("Zittingen/Proef_Rev/Spelers.txt"));
    }
    bool onveranderd() const {
        return leden == Lees(t.pad("TLMspelers/TLMspelers.txt")) &&
               sessie == Lees(t.pad("Zittingen/Proef_Rev/Spelers.txt"));
    }
};

}  // namespace

TEST(diaToevoegen, DemoRevZittingKrijgtKeys) {
    RevVenster v;
    v.f.toonModaal = [&v](QDialog& d) {
        auto& r = static_cast<diaToevoegen&>(d);
        EXPECT_TRUE(v.onveranderd());  // opening writes nothing
        EXPECT_EQ(QStringLiteral("Proef_Rev"), r.Combo1->currentText());
        EXPECT_EQ(16, r.lstN2->count());
        EXPECT_FALSE(r.OKButton->isEnabled());
        r.cmdStart->click();
        EXPECT_TRUE(v.onveranderd());  // nor does adding: only "Klaar en opslaan" stores
        EXPECT_TRUE(r.OKButton->isEnabled());
        r.OKButton->click();
        return r.result();
    };
    v.f.cmdSpToevoegen_Click();
    EXPECT_EQ(QStringLiteral("Gr08-Internet"), v.f.cmbGr->currentText());
    // The member that was there stays; 16 places less an absent player and a sit-out pair.
    EXPECT_EQ(14u, v.f.ToonGrTabel.size());
    EXPECT_TRUE(Lees(v.t.pad("TLMspelers/TLMspelers.txt")).contains(",100042,Gr08-,Oud,,Lid,"));
    const QByteArray b = Lees(v.t.pad("Zittingen/Proef_Rev/Spelers.txt"));
    // The new members get the keys after the highest, 100042.
    EXPECT_TRUE(b.startsWith("A01 100043 - 100044\r\n")) << b.toStdString();
    EXPECT_TRUE(b.contains("\r\nA03 100047 - 0\r\nA04 "));
    EXPECT_TRUE(b.endsWith("A08 0 - 0\r\n")) << b.toStdString();
    EXPECT_FALSE(b.endsWith("\r\n\r\n")) << b.toStdString();   // no empty last line
    EXPECT_TRUE(Lees(v.t.pad("TLMspelers/TLMspelers.txt")).startsWith("HKEY=100055\r\n"));
}

// A recovered session whose pairs file was saved again by an editor as UTF-8, holding names
// with letters the member file cannot keep: the names become members with the nearest
// letters, said once naming the session's file, and both files are written.
TEST(diaToevoegen, NamenMetLettersBuitenDeCodepagina) {
    for (const tlm::toets::Bronnaam& g : tlm::toets::kBronnamen) {
        SCOPED_TRACE(g.naam().toStdString());
        RevVenster v;
        QString paren = tlm::VanCp1252(v.sessie);
        ASSERT_TRUE(paren.contains("A01 Anne de Wit - Bert Zwart"));
        paren.replace("A01 Anne de Wit - Bert Zwart", "A01 " + g.naam() + " - Bert Zwart");
        Schrijf(v.t.pad("Zittingen/Proef_Rev/Spelers.txt"), tlm::toets::Utf8MetMerk(paren));
        v.f.toonModaal = [](QDialog& d) {
            auto& r = static_cast<diaToevoegen&>(d);
            EXPECT_EQ(16, r.lstN2->count());
            r.cmdStart->click();
            r.OKButton->click();
            return r.result();
        };
        v.f.cmdSpToevoegen_Click();
        tlm::toets::ControleerGezegd(v.t.env.meldingen.teksten(),
                                     QDir::toNativeSeparators(tlm::ZoekPad(v.t.pad("Zittingen/Proef_Rev/Spelers.txt"))),
                                     {g.naam() + " - Bert Zwart"}, {g.geschreven() + " - Bert Zwart"});
        const QByteArray leden = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
        EXPECT_TRUE(tlm::toets::HoudtTekst(leden, ",100043,Gr08-," + QString::fromUtf16(g.voornaamGeschreven) + ",," +
                                                      QString::fromUtf16(g.achternaamGeschreven) + ","))
            << leden.toStdString();
        EXPECT_TRUE(Lees(v.t.pad("Zittingen/Proef_Rev/Spelers.txt")).startsWith("A01 100043 - 100044\r\n"));
    }
}

// A recovered session whose names hold hyphens, as a Dutch club's register has them: each pair
// splits at its " - " only, so every player becomes one member with his whole name and the
// session gets two keys a pair.
TEST(diaToevoegen, NamenMetStreepjesWordenHeleLeden) {
    RevVenster v;
    QByteArray paren = v.sessie;
    paren.replace("A01 Anne de Wit - Bert Zwart", "A01 Anne de Wit-Bakker - Bert Zwart");
    paren.replace("A04 Frank Jansen - Gerda Post", "A04 Marie-Louise Jansen - Gerda Post");
    ASSERT_NE(paren, v.sessie);
    Schrijf(v.t.pad("Zittingen/Proef_Rev/Spelers.txt"), paren);
    v.f.toonModaal = [](QDialog& d) {
        auto& r = static_cast<diaToevoegen&>(d);
        EXPECT_EQ(16, r.lstN2->count());
        r.cmdStart->click();
        r.OKButton->click();
        return r.result();
    };
    v.f.cmdSpToevoegen_Click();
    const QByteArray leden = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
    // The new members get the keys after the highest, 100042: A01's pair 100043 and 100044,
    // A02 100045 and 100046, A03 100047 (its partner is absent), A04 100048 and 100049.
    for (const char* lid : {",100043,Gr08-,Anne,de,Wit-Bakker,", ",100044,Gr08-,Bert,,Zwart,",
                            ",100048,Gr08-,Marie-Louise,,Jansen,", ",100049,Gr08-,Gerda,,Post,"})
        EXPECT_TRUE(leden.contains(lid)) << lid;
    // No member of the holding group made of a part of a name.
    for (const QByteArray& regel : leden.split('\n'))
        if (regel.contains(",Gr08-,"))
            for (const char* stuk : {",Bakker,", ",Louise,", ",Wit,", ",Marie,"}) EXPECT_FALSE(regel.contains(stuk)) << regel.toStdString();
    const QByteArray b = Lees(v.t.pad("Zittingen/Proef_Rev/Spelers.txt"));
    EXPECT_TRUE(b.startsWith("A01 100043 - 100044\r\n")) << b.toStdString();
    EXPECT_TRUE(b.contains("\r\nA04 100048 - 100049\r\n")) << b.toStdString();
    EXPECT_TRUE(b.endsWith("A08 0 - 0\r\n")) << b.toStdString();
    EXPECT_FALSE(b.endsWith("\r\n\r\n")) << b.toStdString();   // no empty last line
}

// As a user reaches it: Shift+Ctrl on a free place of the bottom panel shows the button on top
// at its place; a click there opens the dialog; its close box changes nothing.
TEST(diaToevoegen, KnopOpHetPaneelOpentDeDialoog) {
    RevVenster v;
    v.f.PaneelGedrukt(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);  // hidden again
    v.f.show();
    QApplication::setActiveWindow(&v.f);
    ASSERT_TRUE(v.f.cmdSpToevoegen->isHidden());
    QWidget* paneel = v.f.cmdSpToevoegen->parentWidget();
    QPoint vrij(-1, -1);
    for (int y = 2; y < paneel->height() && vrij.x() < 0; y += 3)
        for (int x = 2; x < paneel->width() && vrij.x() < 0; x += 3)
            if (QApplication::widgetAt(paneel->mapToGlobal(QPoint(x, y))) == paneel) vrij = QPoint(x, y);
    ASSERT_GE(vrij.x(), 0);
    QTest::mouseClick(paneel, Qt::LeftButton, Qt::ShiftModifier, vrij);
    EXPECT_TRUE(v.f.cmdSpToevoegen->isHidden());
    QTest::mouseClick(paneel, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, vrij);
    ASSERT_TRUE(v.f.cmdSpToevoegen->isVisible());
    const QPoint midden = v.f.cmdSpToevoegen->rect().center();
    EXPECT_EQ(QApplication::widgetAt(v.f.cmdSpToevoegen->mapToGlobal(midden)), v.f.cmdSpToevoegen);
    int geopend = 0;
    v.f.toonModaal = [&](QDialog& d) {
        ++geopend;
        auto& r = dynamic_cast<diaToevoegen&>(d);
        r.show();
        r.cmdStart->click();
        r.close();
        return r.result();
    };
    QTest::mouseClick(v.f.cmdSpToevoegen, Qt::LeftButton, {}, midden);
    EXPECT_EQ(1, geopend);
    EXPECT_TRUE(v.onveranderd());
    EXPECT_TRUE(Lees(v.t.pad("TLMspelers/TLMspelers.txt")).contains(",100042,Gr08-,Oud,,Lid,"));
    v.f.close();
}

// Closing without "Klaar en opslaan" changes no file and no member, whichever way.
TEST(diaToevoegen, SluitenZonderOpslaanVeranderdNiets) {
    for (const char* hoe : {"sluitvak", "annuleren", "escape"}) {
        SCOPED_TRACE(hoe);
        RevVenster v;
        const std::vector<Rij> tabel = v.t.st.SpelerTabel;
        v.f.toonModaal = [hoe](QDialog& d) {
            auto& r = static_cast<diaToevoegen&>(d);
            r.show();
            r.cmdStart->click();
            if (QByteArray(hoe) == "sluitvak") r.close();
            else if (QByteArray(hoe) == "annuleren") r.cmdAnnuleren->click();
            else QTest::keyClick(&r, Qt::Key_Escape);
            EXPECT_FALSE(r.isVisible());
            return r.result();
        };
        v.f.cmdSpToevoegen_Click();
        EXPECT_TRUE(v.onveranderd());
        EXPECT_EQ(QStringLiteral("Er worden geen spelers toegevoegd."), v.t.env.meldingen.teksten().last());
        ASSERT_EQ(tabel.size(), v.t.st.SpelerTabel.size());
        EXPECT_EQ(100042, v.t.st.HoogsteKey);
    }
}

// A change that cannot be stored (the players folder is read-only) is not reported as done
// and not shown as done: the window shows what the member file holds.
TEST(frmLedenAdmin, NietBewaardeWijzigingWordtNietGetoond) {
    struct Geval {
        const char* naam;
        std::function<void(Venster&)> doe;
    };
    const std::vector<Geval> gevallen = {
        {"regel verwijderen",
         [](Venster& v) {
             v.KiesRij(1);
             v.f->cmdVerwijder_Click();
         }},
        {"regels van/tot verwijderen",
         [](Venster& v) {
             v.f->cmbVerwVan->setCurrentText(QStringLiteral("1"));
             v.f->cmbVerwTot->setCurrentText(QStringLiteral("3"));
             v.f->cmdVerwijderVT_Click();
         }},
        {"subgroep verwijderen",
         [](Venster& v) {
             v.f->toonModaal = [](QDialog& d) {
                 auto& s = static_cast<frmVerwSubgroep&>(d);
                 s.KiesGroep(0);
                 s.cmdVerwijderen->click();
                 EXPECT_TRUE(s.cmdVerwijderen->isEnabled());  // the players are still there
                 return 1;
             };
             v.f->cmdVerwGroep_Click();
         }},
        {"spelers kopieren",
         [](Venster& v) {
             v.f->toonModaal = [](QDialog& d) {
                 auto& k = static_cast<diaKopieer&>(d);
                 k.cmbGrnamen->setCurrentIndex(0);
                 k.cmdKopieer->click();
                 return k.result();
             };
             v.f->cmdKopieer_Click();
         }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Venster v;
        const QByteArray voor = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
        const QStringList getoond = v.Getoond();
        const QString map = v.t.pad("TLMspelers");
        const Onveranderbaar vast(map);
        if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not possible here";
        v.t.env.meldingen.getoond.clear();
        g.doe(v);
        EXPECT_EQ(voor, Lees(v.t.pad("TLMspelers/TLMspelers.txt")));
        EXPECT_EQ(getoond, v.Getoond());
        EXPECT_EQ(QStringLiteral("Aantal regels: 5"), v.f->lblAantal->text());
        EXPECT_EQ(6u, v.st.SpelerTabel.size());
        ASSERT_FALSE(v.t.env.meldingen.teksten().isEmpty());
        // The file is named.
        EXPECT_TRUE(v.t.env.meldingen.teksten().last().startsWith("Het spelerbestand '" + v.t.pad("TLMspelers/TLMspelers.txt") +
                                                                 "' kon niet worden geschreven: "))
            << v.t.env.meldingen.teksten().last().toStdString();
        EXPECT_EQ(1, v.t.env.meldingen.teksten().filter("kon niet worden geschreven").size());
    }
}

// When the member file cannot be written, the session's pair file is not written either: no
// session names keys the member file lacks.
TEST(diaToevoegen, ZonderLedenbestandOokGeenZitting) {
    RevVenster v;
    const std::vector<Rij> tabel = v.t.st.SpelerTabel;
    const QString map = v.t.pad("TLMspelers");
    const Onveranderbaar vast(map);
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not possible here";
    v.f.toonModaal = [](QDialog& d) {
        auto& r = static_cast<diaToevoegen&>(d);
        r.show();
        r.cmdStart->click();
        r.OKButton->click();
        EXPECT_FALSE(r.isVisible());
        return r.result();
    };
    v.f.cmdSpToevoegen_Click();
    EXPECT_TRUE(v.onveranderd());
    EXPECT_TRUE(v.t.env.meldingen.teksten().last().startsWith("Het spelerbestand '" + v.t.pad("TLMspelers/TLMspelers.txt") +
                                                             "' kon niet worden geschreven: "))
        << v.t.env.meldingen.teksten().last().toStdString();
    EXPECT_EQ(tabel.size(), v.t.st.SpelerTabel.size());
    EXPECT_EQ(100042, v.t.st.HoogsteKey);
}

TEST(diaToevoegen, NamenTerugzettenAlleenOpVerzoek) {
    RevVenster v;
    Schrijf(v.t.pad("Scorevia/Rev_Clubnaam.txt"), "\"Demo\",\"Proef\"\r\n");
    Schrijf(v.t.pad("Scorevia/Demo_Proef_Rev/Spelers.txt"), "A01 Ab Cd - Ef Gh\r\n");
    v.f.toonModaal = [&v](QDialog& d) {
        auto& r = static_cast<diaToevoegen&>(d);
        EXPECT_TRUE(v.onveranderd());
        EXPECT_TRUE(r.cmdHerstel->isEnabled());
        v.t.env.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
        r.cmdHerstel->click();
        EXPECT_TRUE(v.onveranderd());
        v.t.env.meldingen.alsEnter = true;   // Enter: "Annuleren", the file stays
        r.cmdHerstel->click();
        EXPECT_EQ(tlm::Knoppen::OKAnnulerenStandaardAnnuleren, v.t.env.meldingen.getoond.back().knoppen);
        EXPECT_TRUE(v.onveranderd());
        v.t.env.meldingen.alsEnter = false;
        r.cmdHerstel->click();
        EXPECT_EQ(QByteArray("A01 Ab Cd - Ef Gh\r\n"), Lees(v.t.pad("Zittingen/Proef_Rev/Spelers.txt")));
        EXPECT_EQ(2, r.lstN2->count());  // the session is read again
        r.cmdAnnuleren->click();
        return r.result();
    };
    v.f.cmdSpToevoegen_Click();
    EXPECT_EQ(v.leden, Lees(v.t.pad("TLMspelers/TLMspelers.txt")));
}

namespace {
// The keys a session's pair file names ("A01 100043 - 0"), 0 left out.
QStringList ZittingKeys(const QByteArray& inhoud) {
    QStringList keys;
    for (const QString& r : QString::fromLatin1(inhoud).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        for (const QString& k : r.mid(4).split(u'-'))
            if (k.trimmed() != u"0") keys << k.trimmed();
    return keys;
}
// True when every key the session names is a member of the member file as read back.
::testing::AssertionResult KeysBestaan(TestStaat& t, const QByteArray& sessie) {
    Staat st(t.env.omgeving);
    st.SpelerBestandPad = t.pad("TLMspelers/TLMspelers.txt");
    if (!modLeden::LeesSpelerHoofdbestand(st)) return ::testing::AssertionFailure() << "the member file does not read";
    QSet<QString> leden;
    for (const Rij& r : st.SpelerTabel) leden.insert(r[kKey]);
    for (const QString& k : ZittingKeys(sessie))
        if (!leden.contains(k)) return ::testing::AssertionFailure() << "key " << k.toStdString() << " is no member";
    return ::testing::AssertionSuccess();
}
}  // namespace

// A pair line without "-" ends the reading: the session is refused, naming its line, and no
// player is added; adding nothing writes no file.
TEST(diaToevoegen, PaarregelZonderStreepWeigertDeZitting) {
    RevVenster v;
    Schrijf(v.t.pad("Zittingen/Proef_Rev/Spelers.txt"), "A01 Anne de Wit - Bert Zwart\r\nA02 Eva Smit\r\nA03 Frank Jansen - \r\n");
    v.sessie = Lees(v.t.pad("Zittingen/Proef_Rev/Spelers.txt"));
    v.t.env.meldingen.getoond.clear();
    v.f.toonModaal = [&v](QDialog& d) {
        auto& r = static_cast<diaToevoegen&>(d);
        const QStringList m = v.t.env.meldingen.teksten();
        EXPECT_EQ(1, m.size());
        EXPECT_TRUE(!m.isEmpty() && m[0].contains(v.t.pad("Zittingen/Proef_Rev/Spelers.txt")) &&
                    m[0].contains("regel 2: geen '-' tussen de twee spelers: A02 Eva Smit"))
            << m.join('|').toStdString();
        EXPECT_EQ(0, r.lstN2->count());
        EXPECT_FALSE(r.cmdStart->isEnabled());
        EXPECT_FALSE(r.OKButton->isEnabled());
        r.cmdStart->click();  // disabled: nothing happens
        r.cmdAnnuleren->click();
        return r.result();
    };
    v.f.cmdSpToevoegen_Click();
    EXPECT_TRUE(v.onveranderd());
    EXPECT_EQ(100042, v.t.st.HoogsteKey);
}

// A pair line with "-" and one empty name: the empty name is no player, as an absent one; it
// gets key 0 and no member row, so the session names no key the member file lacks.
TEST(diaToevoegen, LegeNaamKrijgtGeenKey) {
    RevVenster v;
    Schrijf(v.t.pad("Zittingen/Proef_Rev/Spelers.txt"), "A01 Anne de Wit - Bert Zwart\r\nA03 Frank Jansen - \r\n");
    v.f.toonModaal = [](QDialog& d) {
        auto& r = static_cast<diaToevoegen&>(d);
        EXPECT_EQ(4, r.lstN2->count());
        r.cmdStart->click();
        r.OKButton->click();
        return r.result();
    };
    v.f.cmdSpToevoegen_Click();
    const QByteArray sessie = Lees(v.t.pad("Zittingen/Proef_Rev/Spelers.txt"));
    EXPECT_EQ(QByteArray("A01 100043 - 100044\r\nA03 100045 - 0\r\n"), sessie);   // no empty last line
    // The members as they were, and the three players with a name.
    const QByteArray leden = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
    EXPECT_TRUE(leden.startsWith("HKEY=100045\r\n"));
    EXPECT_EQ(v.leden.count("\r\n") + 3, leden.count("\r\n"));
    EXPECT_TRUE(leden.endsWith("\r\n43,100043,Gr08-,Anne,de,Wit,,,,,,,,,,,,\r\n44,100044,Gr08-,Bert,,Zwart,,,,,,,,,,,,\r\n"
                               "45,100045,Gr08-,Frank,,Jansen,,,,,,,,,,,,\r\n"))
        << leden.right(200).toStdString();
    EXPECT_FALSE(leden.contains(",Gr08-,,,"));
    EXPECT_TRUE(KeysBestaan(v.t, sessie));
}

// The session was added, its names were put back from the internet-scoring folder, and it is
// added again: the members of Gr08- with those names keep their keys (or, when the user says
// so, they are added once more; or nothing happens).
TEST(diaToevoegen, OpnieuwToevoegenNaTerugzettenGebruiktDezelfdeKeys) {
    for (const tlm::Antwoord antwoord : {tlm::Antwoord::Ja, tlm::Antwoord::Nee, tlm::Antwoord::Annuleren}) {
        SCOPED_TRACE(static_cast<int>(antwoord));
        RevVenster v;
        Schrijf(v.t.pad("Scorevia/Rev_Clubnaam.txt"), "\"Demo\",\"Proef\"\r\n");
        Schrijf(v.t.pad("Scorevia/Demo_Proef_Rev/Spelers.txt"), v.sessie);
        v.f.toonModaal = [](QDialog& d) {
            auto& r = static_cast<diaToevoegen&>(d);
            r.cmdStart->click();
            r.OKButton->click();
            return r.result();
        };
        v.f.cmdSpToevoegen_Click();
        const QByteArray leden1 = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
        const QByteArray sessie1 = Lees(v.t.pad("Zittingen/Proef_Rev/Spelers.txt"));
        ASSERT_TRUE(sessie1.startsWith("A01 100043 - 100044\r\n"));
        v.t.env.meldingen.getoond.clear();
        v.f.toonModaal = [&v, antwoord](QDialog& d) {
            auto& r = static_cast<diaToevoegen&>(d);
            // The session holds keys now: the message says so and what happens.
            const QStringList m = v.t.env.meldingen.teksten();
            EXPECT_EQ(QStringList({"De spelers van zitting 'Proef_Rev' hebben al een TLM-key: de zitting is al eerder "
                                   "toegevoegd aan het ledenbestand.\r\nEr wordt niets toegevoegd en niets verwijderd. "
                                   "Wilt u de namen opnieuw omzetten, zet ze dan eerst terug met 'Namen terugzetten uit "
                                   "Scorevia ...'."}),
                      m);
            EXPECT_FALSE(r.cmdStart->isEnabled());
            v.t.env.meldingen.antwoorden = {tlm::Antwoord::OK};
            r.cmdHerstel->click();
            EXPECT_EQ(16, r.lstN2->count());
            v.t.env.meldingen.antwoorden = {antwoord};
            r.cmdStart->click();
            const QString vraag = v.t.env.meldingen.teksten()[v.t.env.meldingen.teksten().size() - (antwoord == tlm::Antwoord::Annuleren ? 1 : 2)];
            EXPECT_TRUE(vraag.startsWith("13 van de spelers van deze zitting staan al als lid in groep 'Gr08-':\r\n"
                                         "  Anne de Wit (key 100043)\r\n"))
                << vraag.toStdString();
            if (antwoord == tlm::Antwoord::Annuleren) {
                EXPECT_TRUE(r.cmdStart->isEnabled());
                EXPECT_FALSE(r.OKButton->isEnabled());
                r.cmdAnnuleren->click();
            } else {
                r.OKButton->click();
            }
            return r.result();
        };
        v.f.cmdSpToevoegen_Click();
        const QByteArray leden2 = Lees(v.t.pad("TLMspelers/TLMspelers.txt"));
        const QByteArray sessie2 = Lees(v.t.pad("Zittingen/Proef_Rev/Spelers.txt"));
        if (antwoord == tlm::Antwoord::Ja) {
            EXPECT_EQ(leden1, leden2);  // nobody added, the member file not even rewritten
            EXPECT_EQ(sessie1, sessie2);
        } else if (antwoord == tlm::Antwoord::Nee) {
            EXPECT_TRUE(leden2.startsWith("HKEY=100068\r\n"));
            EXPECT_TRUE(sessie2.startsWith("A01 100056 - 100057\r\n")) << sessie2.toStdString();
            EXPECT_EQ(leden1.count("Gr08-") + 13, leden2.count("Gr08-"));
        } else {
            EXPECT_EQ(leden1, leden2);
            EXPECT_EQ(v.sessie, sessie2);  // the names stand as they were put back
        }
        if (antwoord != tlm::Antwoord::Annuleren) EXPECT_TRUE(KeysBestaan(v.t, sessie2));
    }
}

// A line with too few fields, or with more than a member has (a comma in the address shifts
// every later field), is named with its line; the rest is shown, and no path that changes
// players writes the member file.
TEST(frmLedenAdmin, BeschadigdBestandNoemtRegelEnToontDeRest) {
    struct Geval {
        const char* naam;
        QByteArray regel;
        QString melding;
    };
    const std::vector<Geval> gevallen = {
        {"te weinig velden", "2,100002,Gr01-,Piet", QStringLiteral("regel 3: 4 velden in plaats van 18: 2,100002,Gr01-,Piet")},
        {"komma in het adres",
         "2,100002,Gr01-,Piet,,Aal,0101-123410,,Dorpsstraat 1, bus 2,1234 AB,Demodorp,,M,PietA,,,,2100010",
         QStringLiteral("regel 3: 19 velden in plaats van 18: 2,100002,Gr01-,Piet,,Aal,0101-123410,,Dorpsstraat 1, bus 2,1")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Venster v;
        const QByteArray inhoud = "HKEY=100006\r\n" + Lid(1, 100001, "Gr01-", "Jan", "Vos") + g.regel + "\r\n" +
                                  Lid(3, 100004, "Gr01-", "Kees", "Dam") + Lid(4, 100005, "Gr01-", "Ria", "Mol");
        Schrijf(v.t.pad("TLMspelers/TLMspelers.txt"), inhoud);
        frmLedenAdmin f(v.st);
        f.toonModaal = [](QDialog&) {
            ADD_FAILURE() << "no dialog may open";
            return 0;
        };
        v.t.env.meldingen.getoond.clear();
        ASSERT_TRUE(f.Laden(v.t.map.path()));
        ASSERT_EQ(1u, v.t.env.meldingen.getoond.size());
        const QString m = v.t.env.meldingen.teksten()[0];
        EXPECT_TRUE(m.contains(v.t.pad("TLMspelers/TLMspelers.txt"))) << m.toStdString();
        EXPECT_TRUE(m.contains(g.melding)) << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("nog leeg")));
        EXPECT_EQ(QStringList({"Dam", "Mol", "Vos"}), [&f] {
            QStringList n;
            for (const Rij& r : f.ToonGrTabel) n << r[kAchternaam];
            return n;
        }());
        for (QWidget* w : std::initializer_list<QWidget*>{f.cmdAanm, f.cmdWijzig, f.cmdVerwijder, f.fraVerwVT, f.cmdKopieer,
                                                          f.cmdVerwGroep, f.cmdHaalNBBnamen, f.cmdSpToevoegen})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(f.cmdPrint->isEnabled());
        f.KiesGroep(4);  // another group: still blocked
        EXPECT_FALSE(f.cmdAanm->isEnabled());
        f.KiesGroep(0);
        f.Selecteer(30, RasterMaten::KopHoogte + 0.5 * RasterMaten::RijHoogte);
        // Every path that changes players (a double click on a row is "Wijzigen"): refused with
        // the reason, and the file stays as it was, byte for byte.
        const std::vector<std::pair<const char*, std::function<void()>>> paden = {
            {"toevoegen", [&f] { f.cmdAanm_Click(); }},
            {"wijzigen", [&f] { f.cmdWijzig_Click(); }},
            {"verwijderen", [&f] { f.cmdVerwijder_Click(); }},
            {"van/tot verwijderen", [&f] { f.cmdVerwijderVT_Click(); }},
            {"kopieren", [&f] { f.cmdKopieer_Click(); }},
            {"subgroep verwijderen", [&f] { f.cmdVerwGroep_Click(); }},
            {"toevoegen (_Rev)", [&f] { f.cmdSpToevoegen_Click(); }},
            {"bondsnamen ophalen", [&f] { f.cmdHaalNBBnamen_Click(); }},
        };
        for (const auto& [pad, doe] : paden) {
            SCOPED_TRACE(pad);
            v.t.env.meldingen.getoond.clear();
            doe();
            ASSERT_EQ(1u, v.t.env.meldingen.getoond.size());
            EXPECT_TRUE(v.t.env.meldingen.teksten().last().contains(QStringLiteral("niet opnieuw geschreven")));
            EXPECT_EQ(inhoud, Lees(v.t.pad("TLMspelers/TLMspelers.txt")));
        }
    }
}

TEST(diaIngave, TabGaatVanVeldNaarVeld) {
    Venster v;
    Rij leeg{};
    diaIngave d(v.st, leeg, 0, true, QStringLiteral("Gr01-"), v.f->Rubrieken);
    d.show();
    QApplication::setActiveWindow(&d);
    d.txt1[kVoornaam]->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Jan"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("de"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Boer"));
    EXPECT_EQ(QStringLiteral("Jan"), d.txt1[kVoornaam]->text());
    EXPECT_EQ(QStringLiteral("de"), d.txt1[kTusv]->text());
    EXPECT_EQ(QStringLiteral("Boer"), d.txt1[kAchternaam]->text());
    // On through every field to OK: each Tab lands on the next field.
    QStringList stops;
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ((QStringList{"txt1_7", "txt1_8", "txt1_9", "txt1_10", "txt1_11", "txt1_12", "optMan", "txt1_14",
                           "txt1_15", "txt1_16", "txt1_17", "cmdOK", "cmdAnnuleren"}),
              stops.mid(0, 13));
}

// Every window of the register, opened on the demo club as a user opens it, so that the window
// check sees each one: fits a small screen, captions whole, no controls over each other.
TEST(frmLedenAdmin, AlleVenstersOpDeDemoclub) {
    TestStaat t;
    KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
    frmLedenAdmin f(t.st);
    ASSERT_TRUE(f.Laden(t.map.path()));
    f.show();
    QStringList geopend;
    const auto toon = [&geopend](QDialog& d) {
        d.show();
        QApplication::processEvents();
        geopend << d.objectName();
        d.reject();
        return 0;
    };
    f.toonModaal = toon;
    f.KiesGroep(4);  // the collecting group: every column and button
    f.PaneelGedrukt(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    f.Selecteer(30, RasterMaten::KopHoogte + 0.5 * RasterMaten::RijHoogte);
    f.cmdWijzig_Click();
    f.cmdMaakGrNamen_Click();
    f.cmdKopieer_Click();
    f.cmdVerwGroep_Click();
    f.cmdSortlijst_Click(1);
    f.cmdSpToevoegen_Click();
    f.toonModaal = [&](QDialog& d) {
        auto& w = dynamic_cast<frmImportNBB&>(d);
        w.show();
        t.env.meldingen.gekozenBestanden = {t.pad("Documenten/NBB4-Leden/Vrijdag 20261201.xml")};
        w.cmdKiesExportMap->click();
        for (int i = 0; i < w.lstNBBbest->count(); ++i) w.lstNBBbest->item(i)->setCheckState(Qt::Checked);
        w.toonModaal = toon;
        w.cmdControleNBBnrs->click();
        geopend << w.objectName();
        w.reject();
        return 0;
    };
    f.cmdHaalNBBnamen_Click();
    f.toonModaal = toon;
    f.cmdKoppel_Click();
    f.cmdToelichting_Click();
    for (QDialog* d : f.findChildren<QDialog*>(QStringLiteral("frmToelichting"))) {
        geopend << d->objectName();
        d->close();
    }
    f.KiesGroep(0);
    frmParenOnderhoud* paren = f.cmdParenOnderhoud_Click();
    ASSERT_NE(paren, nullptr);
    paren->toonModaal = toon;
    paren->cmdUitleg_Click();
    geopend << paren->objectName();
    paren->close();
    frmPrintIni* print = f.cmdPrint_Click();
    ASSERT_NE(print, nullptr);
    geopend << print->objectName();
    print->close();
    f.close();
    EXPECT_EQ(geopend.size(), 13) << geopend.join(u',').toStdString();
}

// "Paren-onderhoud" opens a window that fits the screen with its frame, from its first show
// on (at 1366 x 768; run with TLM_TOETS_SCHERM=echt on Xvfb with a window manager to see it
// with real frames).
TEST(frmLedenAdmin, ParenOnderhoudPastOpHetScherm) {
    Venster v;
    v.f->show();
    tlm::toets::WachtOpVensterbeheer();
    v.f->cmdParenOnderhoud->click();
    frmParenOnderhoud* paren = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<frmParenOnderhoud*>(w); p && p->isVisible()) paren = p;
    ASSERT_NE(paren, nullptr);
    tlm::toets::WachtOpVensterbeheer();
    EXPECT_EQ(tlm::toets::PastOpHetScherm(v.f.get()), QString());
    EXPECT_EQ(tlm::toets::PastOpHetScherm(paren), QString());
    paren->close();
}

// An environment variable as a test sets it, put back after.
struct Omgevingswaarde {
    Omgevingswaarde(const char* naam, const QByteArray& waarde)
        : m_naam(naam), m_oud(qgetenv(naam)), m_had(qEnvironmentVariableIsSet(naam)) {
        qputenv(naam, waarde);
    }
    ~Omgevingswaarde() {
        if (m_had) qputenv(m_naam, m_oud);
        else qunsetenv(m_naam);
    }
    const char* m_naam;
    QByteArray m_oud;
    bool m_had;
};

// Rosterix's window open on pc1 while pc1's club lock is taken over by pc2 (pc1 slept three
// minutes). The start routine's refresh, its timer fired here by the test, finds pc2's lock:
// it says so once, naming pc2, over several runs of the timer; a change saved from the window
// after it is refused with the reason, the register left as it was; pc2's lock stays.
TEST(frmLedenAdmin, ClubslotOvergenomenTerwijlHetVensterOpenIs) {
    Venster v;
    ASSERT_TRUE(v.laden);
    const QString club = v.t.map.path();
    const QString ledenPad = v.t.pad("TLMspelers/TLMspelers.txt");
    const Omgevingswaarde map("TLM_MAP", QFile::encodeName(club));
    std::optional<Omgevingswaarde> computer(std::in_place, tlm::kComputerNaamVar, QByteArray("pc1"));
    const QString naam = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Rosterix"));
    v.f->show();
    auto start = std::make_unique<tlm::Startroutine>(*qApp);
    start->zetHoofdvenster(v.f.get());
    ASSERT_TRUE(start->EnigeKopieInClub(QStringLiteral(".rosterix.lock"), [] { ADD_FAILURE() << "al gestart"; }));
    auto* verversen = start->findChild<QTimer*>(QStringLiteral("clubslotVerversen"));
    ASSERT_NE(verversen, nullptr);
    EXPECT_TRUE(verversen->isActive());
    EXPECT_EQ(verversen->interval(), 20000);
    const QString slot = tlm::ClubSlotPad(club, QStringLiteral(".rosterix.lock"));
    ASSERT_TRUE(Lees(slot).contains("\nRosterix\npc1\n")) << Lees(slot).toStdString();
    // The boxes the program shows, read and closed as a click on their button closes them.
    QStringList boxen;
    QTimer kijk;
    QObject::connect(&kijk, &QTimer::timeout, [&boxen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        boxen << box->text().remove(QChar(0x200B));
        QTest::keyClick(box, Qt::Key_Return);
    });
    kijk.start(20);
    const auto Ververs = [verversen] {
        ASSERT_TRUE(QMetaObject::invokeMethod(verversen, "timeout"));
        QApplication::processEvents();
    };
    // Still its own: made fresh, nothing said.
    ASSERT_TRUE(tlm::toets::SchrijfMetTijd(slot, Lees(slot), 60));
    Ververs();
    EXPECT_TRUE(boxen.isEmpty()) << boxen.join(u'\n').toStdString();
    EXPECT_LT(std::abs(QFileInfo(slot).lastModified().secsTo(QDateTime::currentDateTime())), 5);
    // Not made fresh for three minutes: pc2's Rosterix takes it over.
    ASSERT_TRUE(tlm::toets::SchrijfMetTijd(slot, Lees(slot), 180));
    std::unique_ptr<tlm::Slotbestand> tweede;
    computer.emplace(tlm::kComputerNaamVar, QByteArray("pc2"));
    ASSERT_EQ(tlm::NeemClubSlot(tweede, club, QStringLiteral(".rosterix.lock")), tlm::ClubSlotUitkomst::Vast);
    computer.emplace(tlm::kComputerNaamVar, QByteArray("pc1"));
    const QByteArray vanTweede = Lees(slot);
    for (int keer = 0; keer < 3; ++keer) Ververs();
    ASSERT_EQ(boxen.size(), 1) << boxen.join(u'\n').toStdString();
    EXPECT_EQ(boxen[0],
              "Rosterix is intussen in deze clubmap gestart op de computer 'pc2': deze computer hield de clubmap een tijd "
              "niet vast (hij sliep, of de schijf reageerde niet), en daar kan sindsdien zijn opgeslagen.\r\nOm dat werk niet "
              "te overschrijven, slaat Rosterix hier niets meer op in de clubmap. Sluit Rosterix hier, en start het opnieuw "
              "als het op die computer is gesloten.");
    EXPECT_FALSE(verversen->isActive());
    EXPECT_EQ(Lees(slot), vanTweede);
    // A change saved from the window: refused, with the reason.
    const QByteArray leden = Lees(ledenPad);
    const QStringList gezegd = v.WijzigTelefoon(QStringLiteral("Vos"), QStringLiteral("020-1234567"));
    EXPECT_TRUE(gezegd.join(u'\n').contains(
        "Rosterix is intussen in deze clubmap gestart op de computer 'pc2', en hier wordt niets meer opgeslagen"))
        << gezegd.join(u'\n').toStdString();
    EXPECT_EQ(Lees(ledenPad), leden);
    Ververs();
    EXPECT_EQ(boxen.size(), 1);
    kijk.stop();
    // pc1's program ends: pc2's lock stays as it is.
    start.reset();
    v.f->close();
    EXPECT_EQ(Lees(slot), vanTweede);
    tlm::ZetClubAlleenBekijken(QString(), QString());
    platform::ZetClubSlotVraag({});
    QCoreApplication::setApplicationName(naam);
    computer.emplace(tlm::kComputerNaamVar, QByteArray("pc2"));
    tweede.reset();
    EXPECT_FALSE(QFileInfo::exists(slot));
}

}  // namespace frmledenadmin_test
