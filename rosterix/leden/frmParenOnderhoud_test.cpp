#include "frmParenOnderhoud.h"

#include "TestOmgeving.h"
#include "frmLedenAdmin.h"
#include "frmUitleg.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmparenonderhoud_test {

using namespace rosterix;

namespace {

QByteArray ParenVensterLees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}
void ParenVensterSchrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// Gr01- with four players, one of them deceased; Gr02- with one; Parenmap/Gr01-.txt holds
// a pair of two players and a pair whose second player is gone.
struct ParenVenster {
    TestStaat t;
    Staat& st = t.st;
    explicit ParenVenster(const QByteArray& paren = "100001-100002#100003-100009#\r\n") {
        const auto lid = [this](const char* key, const char* groep, const char* achter, const char* status = "") {
            Rij r{};
            r[kKey] = QString::fromLatin1(key);
            r[kGroep] = QString::fromLatin1(groep);
            r[kAchternaam] = QString::fromLatin1(achter);
            r[kStatus] = QString::fromLatin1(status);
            st.SpelerTabel.push_back(r);
        };
        lid("100001", "Gr01-", "Vos");
        lid("100002", "Gr01-", "Aal");
        lid("100003", "Gr01-", "Dam");
        lid("100004", "Gr01-", "Kok");
        lid("100005", "Gr01-", "Dood", "Overleden");
        lid("100006", "Gr02-", "Mol");
        lid("100007", "Gr01-", "Ruis");
        if (!paren.isEmpty()) ParenVensterSchrijf(t.pad("TLMspelers/Parenmap/Gr01-.txt"), paren);
    }
    std::unique_ptr<frmParenOnderhoud> open(const char* groep = "Gr01-Dinsdag") {
        auto w = std::make_unique<frmParenOnderhoud>(st, QString::fromLatin1(groep));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        return w;
    }
    static QStringList rijen(const QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
};

void Kies(QListWidget* l, int rij) {
    l->setCurrentRow(rij);
    emit l->itemClicked(l->item(rij));
}

}  // namespace

TEST(frmParenOnderhoud, LaadtParenEnWaarschuwtVoorOntbrekendeSpeler) {
    ParenVenster v;
    auto w = v.open();
    EXPECT_EQ("Gr01-", w->txtGroep->text());
    EXPECT_EQ(QStringList{"Gr01-"}, w->GroepSubgroepen);
    EXPECT_EQ((QStringList{"100003 Dam          +100009 ??????", "100001 Vos          +100002 Aal"}),
              ParenVenster::rijen(w->L3));
    EXPECT_EQ((QStringList{"100004 Kok", "100007 Ruis"}), ParenVenster::rijen(w->L1));  // the deceased is not offered
    EXPECT_EQ(ParenVenster::rijen(w->L1), ParenVenster::rijen(w->L2));
    EXPECT_EQ("Aantal spelers: 2", w->lblAantalSpelers->text());
    EXPECT_EQ("Aantal paren: 2", w->lblAantalParen->text());
    ASSERT_EQ(1u, v.t.env.meldingen.getoond.size());
    EXPECT_EQ("De volgende spelers zijn losse spelers: \r\n\r\n100003 Dam - 100009 ??????\r\n\r\n",
              v.t.env.meldingen.teksten()[0]);
    EXPECT_FALSE(w->cmdOKE->isEnabled());
    EXPECT_FALSE(w->cmdOntbindt->isEnabled());
}

TEST(frmParenOnderhoud, MaakEnOntbindEenPaarEnSlaOp) {
    ParenVenster v;
    auto w = v.open();
    Kies(w->L1, 0);
    Kies(w->L2, 0);
    EXPECT_FALSE(w->cmdOKE->isEnabled());  // the same player twice
    Kies(w->L2, 1);
    ASSERT_TRUE(w->cmdOKE->isEnabled());
    w->cmdOKE->click();
    EXPECT_EQ(0, w->L1->count());
    EXPECT_EQ("Aantal paren: 3", w->lblAantalParen->text());
    EXPECT_EQ("100004 Kok          +100007 Ruis", w->L3->item(1)->text());  // sorted by the first name
    EXPECT_FALSE(w->cmdOKE->isEnabled());

    // Dissolving the first pair offers both players again.
    Kies(w->L3, 2);
    ASSERT_TRUE(w->cmdOntbindt->isEnabled());
    w->cmdOntbindt->click();
    EXPECT_EQ((QStringList{"100002 Aal", "100001 Vos"}), ParenVenster::rijen(w->L1));
    EXPECT_EQ("Aantal paren: 2", w->lblAantalParen->text());

    w->cmdEinde->click();
    EXPECT_EQ(QByteArray("100003-100009#100004-100007#\r\n"),
              ParenVensterLees(v.t.pad("TLMspelers/Parenmap/Gr01-.txt")));
}

// A pair made and not saved is not dropped by the close box without a word: it asks, Enter
// ("Nee") keeps the window with the pair and writes nothing; "Ja" closes without it. The
// window's own "Annuleren" closes without the question, as its caption says.
TEST(frmParenOnderhoud, SluitenMetEenNieuwPaarVraagtEerst) {
    ParenVenster v;
    const QString pad = v.t.pad("TLMspelers/Parenmap/Gr01-.txt");
    const QByteArray voor = ParenVensterLees(pad);
    auto w = v.open();
    w->show();
    Kies(w->L1, 0);
    Kies(w->L2, 1);
    w->cmdOKE->click();
    ASSERT_EQ("Aantal paren: 3", w->lblAantalParen->text());
    auto& m = v.t.env.meldingen;
    m.getoond.clear();
    m.alsEnter = true;
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(m.getoond.size(), 1u);
    EXPECT_EQ(m.getoond[0].tekst,
              "De paren die u in dit venster hebt gemaakt of ontbonden, zijn nog niet opgeslagen.\r\n\r\nAls u het "
              "venster nu sluit, gaat dat verloren; met 'Nee' blijft het venster open en kunt u het bewaren met 'Opslaan "
              "en Einde'.\r\n\r\nWilt u het venster toch sluiten?");
    EXPECT_EQ(m.getoond[0].knoppen, tlm::Knoppen::JaNeeStandaardNee);
    EXPECT_EQ("Aantal paren: 3", w->lblAantalParen->text());
    EXPECT_EQ(ParenVensterLees(pad), voor);
    m.alsEnter = false;
    m.antwoorden = {tlm::Antwoord::Ja};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(ParenVensterLees(pad), voor);

    // "Annuleren" asks nothing.
    auto a = v.open();
    a->show();
    Kies(a->L1, 0);
    Kies(a->L2, 1);
    a->cmdOKE->click();
    m.getoond.clear();
    a->cmdAnnu->click();
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(m.getoond.empty());
    EXPECT_EQ(ParenVensterLees(pad), voor);
}

// A pair made and not saved in one group-subgroup ("Gr01-": Kok with Ruis) is asked about when
// another ("Gr01-Za") is chosen in the list with the keyboard: "Annuleren" keeps Gr01- with
// the new pair, "Nee" shows Gr01-Za and leaves Gr01-.txt as it was, "Ja" saves the pair in
// Gr01-.txt (read back) and shows Gr01-Za. Nothing made: no question.
TEST(frmParenOnderhoud, EenNieuwPaarWordtBijHetKiezenVanEenAndereSubgroepGevraagd) {
    struct Geval {
        std::optional<tlm::Antwoord> antwoord;  // none: no pair made, no question
        const char* daarna;
        const char* bestand;                    // Gr01-.txt afterwards
    };
    const Geval gevallen[] = {
        {tlm::Antwoord::Annuleren, "Gr01-", "100001-100002#100003-100009#\r\n"},
        {tlm::Antwoord::Nee, "Gr01-Za", "100001-100002#100003-100009#\r\n"},
        {tlm::Antwoord::Ja, "Gr01-Za", "100003-100009#100004-100007#100001-100002#\r\n"},
        {std::nullopt, "Gr01-Za", "100001-100002#100003-100009#\r\n"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.antwoord ? static_cast<int>(*g.antwoord) : -1);
        ParenVenster v;
        for (const char* key : {"100011", "100012"}) {
            Rij r{};
            r[kKey] = QString::fromLatin1(key);
            r[kGroep] = QStringLiteral("Gr01-");
            r[kNBBgr] = QStringLiteral("Za");
            r[kAchternaam] = QStringLiteral("Zand");
            v.st.SpelerTabel.push_back(r);
        }
        const QString pad = v.t.pad("TLMspelers/Parenmap/Gr01-.txt");
        auto w = v.open();
        w->show();
        ASSERT_EQ((QStringList{"Gr01-", "Gr01-Za"}), w->GroepSubgroepen);
        ASSERT_EQ(w->cmbNBBledengr->currentText(), "Gr01-");
        auto& m = v.t.env.meldingen;
        if (g.antwoord) {
            Kies(w->L1, 0);
            Kies(w->L2, 1);
            w->cmdOKE->click();
            ASSERT_EQ("Aantal paren: 3", w->lblAantalParen->text());
        }
        m.getoond.clear();
        if (g.antwoord) m.antwoorden = {*g.antwoord};
        QApplication::setActiveWindow(w.get());
        w->cmbNBBledengr->setFocus();
        QTest::keyClick(w->cmbNBBledengr, Qt::Key_Down);
        EXPECT_EQ(w->cmbNBBledengr->currentText(), QString::fromLatin1(g.daarna));
        EXPECT_EQ(ParenVensterLees(pad), QByteArray(g.bestand));
        if (!g.antwoord) {
            EXPECT_TRUE(m.getoond.empty()) << m.teksten().join('|').toStdString();
            continue;
        }
        ASSERT_EQ(m.getoond.size(), 1u) << m.teksten().join('|').toStdString();
        EXPECT_EQ(m.getoond[0].knoppen, tlm::Knoppen::JaNeeAnnuleren);
        EXPECT_EQ(m.getoond[0].tekst,
                  "De paren die u in 'Gr01-' hebt gemaakt of ontbonden, zijn nog niet opgeslagen.\r\n\r\n"
                  "Wilt u dit opslaan voordat u 'Gr01-Za' kiest?\r\n\r\nJa: opslaan en 'Gr01-Za' kiezen.\r\n"
                  "Nee: 'Gr01-Za' kiezen zonder op te slaan.\r\nAnnuleren: 'Gr01-' blijft gekozen, met wat u hebt "
                  "ingevoerd.")
            << m.getoond[0].tekst.toStdString();
        if (*g.antwoord == tlm::Antwoord::Annuleren) {
            EXPECT_EQ("Aantal paren: 3", w->lblAantalParen->text());
            EXPECT_EQ("100004 Kok          +100007 Ruis", w->L3->item(1)->text());
            // Saved there with "Opslaan en Einde" as ever.
            w->cmdEinde->click();
            EXPECT_EQ(ParenVensterLees(pad), QByteArray("100003-100009#100004-100007#100001-100002#\r\n"));
        } else {
            // Gr01-Za's players, no pairs of Gr01-.
            EXPECT_EQ((QStringList{"100011 Zand", "100012 Zand"}), ParenVenster::rijen(w->L1));
            EXPECT_EQ(w->L3->count(), 0);
            m.getoond.clear();
            EXPECT_TRUE(w->close());
            EXPECT_TRUE(m.getoond.empty()) << m.teksten().join('|').toStdString();
        }
    }
}

// The players on offer and the pairs stand in the Dutch order of their surnames, written by
// hand: an accented first letter as its base letter (Çelik under C, Ödegaard under O), case
// ignored, the infix after the first name ("van der Berg" under B).
TEST(frmParenOnderhoud, SpelersEnParenInDeNederlandseVolgorde) {
    ParenVenster v("100011-100012#100013-100015#\r\n");
    const auto lid = [&v](const char* key, const char16_t* voor, const char16_t* tusv, const char16_t* achter) {
        Rij r{};
        r[kKey] = QString::fromLatin1(key);
        r[kGroep] = QStringLiteral("Gr01-");
        r[kVoornaam] = QString::fromUtf16(voor);
        r[kTusv] = QString::fromUtf16(tusv);
        r[kAchternaam] = QString::fromUtf16(achter);
        v.st.SpelerTabel.push_back(r);
    };
    lid("100008", u"Piotr", u"", u"Wójcik");
    lid("100009", u"Emre", u"", u"Çelik");
    lid("100010", u"Kari", u"", u"Ödegaard");
    lid("100011", u"Zoë", u"", u"Zwart");
    lid("100012", u"Els", u"", u"Bos");
    lid("100013", u"Ébert", u"", u"Émile");
    lid("100014", u"Greet", u"van der", u"Berg");
    lid("100015", u"Ada", u"", u"Jansen");
    auto w = v.open();
    QStringList verwacht;
    for (const char16_t* n : {u"100002 Aal", u"100014 Berg Greet van der", u"100009 Çelik Emre", u"100003 Dam", u"100004 Kok",
                              u"100010 Ödegaard Kari", u"100007 Ruis", u"100001 Vos", u"100008 Wójcik Piotr"})
        verwacht << QString::fromUtf16(n);
    EXPECT_EQ(verwacht, ParenVenster::rijen(w->L1));
    // The pairs by the first player's name: Émile before Zwart.
    const QStringList paren = ParenVenster::rijen(w->L3);
    ASSERT_EQ(paren.size(), 2);
    EXPECT_TRUE(paren[0].startsWith(QString::fromUtf16(u"100013 Émile Ébert"))) << paren.join('|').toStdString();
    EXPECT_TRUE(paren[1].startsWith(QString::fromUtf16(u"100011 Zwart Zoë"))) << paren.join('|').toStdString();
}

TEST(frmParenOnderhoud, DubbelklikInL2MaaktHetPaarAlleenMetTweeSpelers) {
    ParenVenster v("");
    auto w = v.open();
    ASSERT_EQ(5, w->L2->count());
    w->L2->setCurrentRow(1);
    emit w->L2->itemDoubleClicked(w->L2->item(1));  // nothing chosen in L1
    EXPECT_EQ(0, w->L3->count());
    Kies(w->L1, 1);
    w->L2->setCurrentRow(1);
    emit w->L2->itemDoubleClicked(w->L2->item(1));  // the same row
    EXPECT_EQ(0, w->L3->count());
    w->L2->setCurrentRow(3);
    emit w->L2->itemDoubleClicked(w->L2->item(3));
    EXPECT_EQ(1, w->L3->count());
}

// Every pair dissolved and "Opslaan en Einde": nothing is written, and the window says so and
// names the button that removes the pairs file; it stays open. Removing asks first, with
// "Annuleren" as the answer of Enter.
TEST(frmParenOnderhoud, LegeParenlijstSchrijftNietsEnVerwijderenVraagtEerst) {
    ParenVenster v;
    auto w = v.open();
    w->show();
    const QString pad = v.t.pad("TLMspelers/Parenmap/Gr01-.txt");
    const QByteArray voor = ParenVensterLees(pad);
    while (w->L3->count() > 0) {
        Kies(w->L3, 0);
        w->cmdOntbindt->click();
    }
    v.t.env.meldingen.getoond.clear();
    w->cmdEinde->click();
    EXPECT_EQ(voor, ParenVensterLees(pad));
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(v.t.env.meldingen.teksten().size(), 1);
    EXPECT_EQ(v.t.env.meldingen.teksten()[0],
              "Er zijn geen paren meer: u hebt ze alle ontbonden. Een parenbestand zonder paren wordt niet opgeslagen, dus '" +
                  QDir::toNativeSeparators(pad) +
                  "' houdt de paren die het had.\r\n\r\nWilt u de paren van deze groep-subgroep kwijt, klik dan op "
                  "'Verwijder dit parenbestand'. Met 'Annuleren' sluit u het venster zonder iets te veranderen.");
    // The button the message names is there, under that caption.
    EXPECT_EQ(w->cmdVerwParenbest->text(), "Verwijder dit parenbestand");
    v.t.env.meldingen.alsEnter = true;
    w->cmdVerwParenbest->click();
    EXPECT_TRUE(QFile::exists(pad));
    EXPECT_EQ(v.t.env.meldingen.getoond.back().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    v.t.env.meldingen.alsEnter = false;
    w->cmdVerwParenbest->click();
    EXPECT_FALSE(QFile::exists(pad));
    w->cmdEinde->click();   // nothing read, nothing to write: it closes
    EXPECT_FALSE(w->isVisible());
    ParenVensterSchrijf(pad, voor);

    auto w2 = v.open();
    v.t.env.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    w2->cmdVerwParenbest->click();
    EXPECT_EQ("U gaat Parenbestand Gr01- volledig verwijderen!\r\nWeet u het zeker?", v.t.env.meldingen.teksten().last());
    EXPECT_TRUE(QFile::exists(pad));
    w2->cmdVerwParenbest->click();
    EXPECT_FALSE(QFile::exists(pad));
    EXPECT_EQ(0, w2->L3->count());
    w2->cmdVerwParenbest->click();
    EXPECT_EQ("Parenbestand 'Gr01-' bestaat nog niet!", v.t.env.meldingen.teksten().last());
}

TEST(frmParenOnderhoud, MisluktOpslaanHoudtHetVensterOpen) {
    ParenVenster v("");
    // The pairs folder cannot be made: a file stands in its place.
    ParenVensterSchrijf(v.t.pad("TLMspelers/Parenmap"), "geen map");
    auto w = v.open();
    w->show();
    Kies(w->L1, 0);
    Kies(w->L2, 1);
    w->cmdOKE->click();
    ASSERT_EQ(1, w->L3->count());
    w->cmdEinde->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(1, w->L3->count());
    const QString m = v.t.env.meldingen.teksten().last();
    EXPECT_TRUE(m.startsWith("Fout bij het opslaan van Paren in '" + v.t.pad("TLMspelers/Parenmap/Gr01-.txt") + "'"))
        << m.toStdString();
    EXPECT_TRUE(m.contains("het venster blijft open"));
    EXPECT_EQ(QByteArray("geen map"), ParenVensterLees(v.t.pad("TLMspelers/Parenmap")));
    // Once the cause is gone the same pairs are saved.
    QFile::remove(v.t.pad("TLMspelers/Parenmap"));
    w->cmdEinde->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(QByteArray("100002-100003#\r\n"), ParenVensterLees(v.t.pad("TLMspelers/Parenmap/Gr01-.txt")));
}

// Two pairs windows on one group-subgroup (the button opens a new one each time): the pairs
// saved in one are not overwritten by the other, which was read before; the same when the
// file was removed, or made where there was none, after the window read it.
TEST(frmParenOnderhoud, BestandGewijzigdSindsHetLezenWordtNietOverschreven) {
    struct Geval {
        const char* naam;
        QByteArray bijOpenen;  // empty: no pairs file
        std::function<void(ParenVenster&, const QString&)> intussen;
    };
    const std::vector<Geval> gevallen = {
        {"opgeslagen in een ander venster", "100001-100002#\r\n",
         [](ParenVenster& v, const QString&) {
             auto ander = v.open();
             Kies(ander->L1, 0);  // Dam
             Kies(ander->L2, 1);  // Kok
             ander->cmdOKE->click();
             ander->cmdEinde->click();
         }},
        {"verwijderd", "100001-100002#\r\n", [](ParenVenster&, const QString& pad) { QFile::remove(pad); }},
        {"gemaakt waar er geen was", "",
         [](ParenVenster&, const QString& pad) { ParenVensterSchrijf(pad, "100003-100004#\r\n"); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ParenVenster v(g.bijOpenen);
        const QString pad = v.t.pad("TLMspelers/Parenmap/Gr01-.txt");
        auto w = v.open();
        w->show();
        g.intussen(v, pad);
        const QByteArray nu = ParenVensterLees(pad);
        ASSERT_NE(g.bijOpenen.isEmpty() ? QByteArray("<ontbreekt>") : g.bijOpenen, nu);
        Kies(w->L1, 0);
        Kies(w->L2, 1);
        w->cmdOKE->click();
        ASSERT_GE(w->L3->count(), 1);
        const int rijen = w->L3->count();
        v.t.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
        w->cmdEinde->click();
        EXPECT_EQ(nu, ParenVensterLees(pad));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(rijen, w->L3->count());
        const QString m = v.t.env.meldingen.teksten().last();
        EXPECT_EQ("Het parenbestand '" + QDir::toNativeSeparators(pad) +
                      "' is gewijzigd sinds dit venster het las (in een ander venster of door een ander programma)."
                      "\r\n\r\nDe paren zijn niet opgeslagen, zodat wat daar is opgeslagen blijft staan.\r\n\r\n"
                      "Wilt u het bestand opnieuw inlezen? De paren die u hier hebt gemaakt of ontbonden blijven daarbij "
                      "staan, en u kunt daarna opslaan.",
                  m);
        // A window opened now shows the file as it is, and saves.
        w->close();
        auto opnieuw = v.open();
        opnieuw->cmdEinde->click();
        EXPECT_EQ(nu, ParenVensterLees(pad));
    }
}

// After the refusal because the file changed, "Ja" reads the file as it is now and keeps the
// pairs just made (and the pairs dissolved); a pair whose player the file now pairs with
// another cannot be made and is named. Saving then writes the file's pairs with the new ones.
TEST(frmParenOnderhoud, OpnieuwInlezenHoudtDeNieuweParen) {
    ParenVenster v("100001-100002#100003-100004#\r\n");
    const QString pad = v.t.pad("TLMspelers/Parenmap/Gr01-.txt");
    auto w = v.open();
    w->show();
    ASSERT_EQ((QStringList{"100007 Ruis"}), ParenVenster::rijen(w->L1));
    ASSERT_EQ((QStringList{"100003 Dam          +100004 Kok", "100001 Vos          +100002 Aal"}), ParenVenster::rijen(w->L3));
    Kies(w->L3, 1);
    w->cmdOntbindt->click();   // Vos - Aal dissolved
    ASSERT_EQ((QStringList{"100002 Aal", "100007 Ruis", "100001 Vos"}), ParenVenster::rijen(w->L1));
    Kies(w->L1, 1);   // Ruis
    Kies(w->L2, 2);   // Vos
    w->cmdOKE->click();
    // Meanwhile another window saved: Dam - Kok dissolved, Ruis - Kok made.
    ParenVensterSchrijf(pad, "100001-100002#100007-100004#\r\n");
    v.t.env.meldingen.getoond.clear();
    v.t.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
    w->cmdEinde->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ParenVensterLees(pad), QByteArray("100001-100002#100007-100004#\r\n"));
    ASSERT_EQ(v.t.env.meldingen.teksten().size(), 2) << v.t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(v.t.env.meldingen.teksten()[1],
              "Het parenbestand is opnieuw ingelezen, met de paren die u hier had gemaakt of ontbonden.\r\n\r\n"
              "Deze paren kunnen niet worden gemaakt, want een van de spelers vormt in het bestand nu een paar met een "
              "ander:\r\n  Ruis - Vos\r\n\r\nKijk de paren na en klik op 'Opslaan en Einde' om ze op te slaan.");
    // Vos - Aal was dissolved here: it is dissolved in the file as read now too.
    EXPECT_EQ((QStringList{"100007 Ruis          +100004 Kok"}), ParenVenster::rijen(w->L3));
    EXPECT_EQ((QStringList{"100002 Aal", "100003 Dam", "100001 Vos"}), ParenVenster::rijen(w->L1));
    w->cmdEinde->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ParenVensterLees(pad), QByteArray("100007-100004#\r\n"));
}

// A pair made here over a file that changed otherwise: it is kept, and saved with the file's.
TEST(frmParenOnderhoud, OpnieuwInlezenEnOpslaanMetHetNieuwePaar) {
    ParenVenster v("100001-100002#\r\n");
    const QString pad = v.t.pad("TLMspelers/Parenmap/Gr01-.txt");
    auto w = v.open();
    w->show();
    ASSERT_EQ((QStringList{"100003 Dam", "100004 Kok", "100007 Ruis"}), ParenVenster::rijen(w->L1));
    Kies(w->L1, 0);
    Kies(w->L2, 1);
    w->cmdOKE->click();   // Dam - Kok
    ParenVensterSchrijf(pad, "100001-100007#\r\n");   // another window: Vos with Ruis instead of Aal
    v.t.env.meldingen.getoond.clear();
    v.t.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
    w->cmdEinde->click();
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(v.t.env.meldingen.teksten().size(), 2) << v.t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(v.t.env.meldingen.teksten()[1],
              "Het parenbestand is opnieuw ingelezen, met de paren die u hier had gemaakt of ontbonden.\r\n\r\n"
              "Kijk de paren na en klik op 'Opslaan en Einde' om ze op te slaan.");
    w->cmdEinde->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ParenVensterLees(pad), QByteArray("100003-100004#100001-100007#\r\n"));
}

// A pairs file with a pair that cannot be read (cut short, damaged by hand) is named and shown
// as no pairs; it is not written over, and the message names the way on.
TEST(frmParenOnderhoud, EenBeschadigdParenbestandWordtNietOverschreven) {
    ParenVenster v("100001-100002#10003-100004#\r\n");
    const QString pad = v.t.pad("TLMspelers/Parenmap/Gr01-.txt");
    auto w = v.open();
    w->show();
    ASSERT_EQ(v.t.env.meldingen.teksten().size(), 1);
    EXPECT_TRUE(v.t.env.meldingen.teksten()[0].startsWith("Het parenbestand '" + QDir::toNativeSeparators(pad) +
                                                          "' is beschadigd: regel 1, paar 2 ('10003-100004') is geen paar van twee keys."))
        << v.t.env.meldingen.teksten()[0].toStdString();
    EXPECT_EQ(0, w->L3->count());
    Kies(w->L1, 0);
    Kies(w->L2, 1);
    w->cmdOKE->click();
    w->cmdEinde->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ParenVensterLees(pad), QByteArray("100001-100002#10003-100004#\r\n"));
    EXPECT_TRUE(v.t.env.meldingen.teksten().last().contains("'Verwijder dit parenbestand'"));
}

TEST(frmParenOnderhoud, MisluktVerwijderenWordtGemeld) {
    ParenVenster v;
    const QString pad = v.t.pad("TLMspelers/Parenmap/Gr01-.txt");
    // An immutable file cannot be deleted, not even by the system's administrator.
    const Onveranderbaar vast(pad);
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not possible here";
    auto w = v.open();
    ASSERT_EQ(2, w->L3->count());
    w->cmdVerwParenbest->click();
    EXPECT_TRUE(QFile::exists(pad));
    EXPECT_TRUE(v.t.env.meldingen.teksten().last().startsWith("Het parenbestand '" + pad + "' kon niet worden verwijderd: "))
        << v.t.env.meldingen.teksten().last().toStdString();
    EXPECT_EQ(2, w->L3->count());  // the pairs are still shown: the file still holds them
}

TEST(frmParenOnderhoud, GroepZonderSpelersEnUitleg) {
    ParenVenster v;
    auto w = v.open("Gr09-");
    EXPECT_EQ(0, w->cmbNBBledengr->count());
    EXPECT_EQ(0, w->L1->count());
    w->cmdEinde->click();
    EXPECT_FALSE(QFile::exists(v.t.pad("TLMspelers/Parenmap/Gr09-.txt")));
    int getoond = 0;
    w->toonModaal = [&getoond](QDialog& d) {
        ++getoond;
        EXPECT_EQ("Uitleg paren samenstellen", d.windowTitle());
        EXPECT_TRUE(d.findChild<QPlainTextEdit*>()->toPlainText().contains("GEBONDEN aan de Groep (Gr..-) EN zijn Subgroep."));
        return 0;
    };
    w->cmdUitleg->click();
    EXPECT_EQ(1, getoond);
}

TEST(frmParenOnderhoud, OpentVanuitHetHoofdvensterOpDeDemoclub) {
    TestStaat t;
    std::function<void(const QString&, const QString&)> kopieer = [&kopieer](const QString& van, const QString& naar) {
        QDir().mkpath(naar);
        for (const QFileInfo& fi : QDir(van).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (fi.isDir()) kopieer(fi.filePath(), naar + u'/' + fi.fileName());
            else QFile::copy(fi.filePath(), naar + u'/' + fi.fileName());
        }
    };
    kopieer(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
    frmLedenAdmin f(t.st);
    ASSERT_TRUE(f.Laden(t.map.path()));
    ASSERT_FALSE(f.cmdParenOnderhoud->isHidden());
    frmParenOnderhoud* w = f.cmdParenOnderhoud_Click();
    ASSERT_NE(nullptr, w);
    EXPECT_EQ(3, w->L3->count());
    EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join("|").toStdString();
    const QImage beeld = w->grab().toImage();
    EXPECT_FALSE(beeld.isNull());
    const QString map = qEnvironmentVariable("ROSTERIX_AFDRUK");
    if (!map.isEmpty()) beeld.save(QDir(map).filePath("paren.png"));
    w->close();
}

}  // namespace frmparenonderhoud_test
