#include "modClient.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "TestStaat.h"
#include "modAfmeldlijst.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modSlepen.h"

#include <QDir>
#include <gtest/gtest.h>

namespace modClient_test {

using namespace seatora;

// The seating program in absence-address mode, on the demo club's absence list.
struct ClientStaat : TestStaat {
    ClientStaat() {
        modAlgemeen::StartInstellingen(st);
        st.AfmeldlijstenMap = pad("Afmeldlijsten");
        QDir().mkpath(st.AfmeldlijstenMap);
        QFile::copy(QStringLiteral(TLM_BRONMAP) + "/demo/club/Afmeldlijsten/Demo dinsdag.TLMafm", pad("Afmeldlijsten/Demo dinsdag.TLMafm"));
        st.AfmeldadresModus = 1;
        omgeving.kiesBestand = [this](const QString& map, const QString& filter) {
            vragen << map + "|" + filter;
            return antwoord;
        };
    }
    QString antwoord;
    QStringList vragen;
};

TEST(modClient, OphalenBewerkenBewaren) {
    ClientStaat t;
    t.antwoord = t.pad("Afmeldlijsten/Demo dinsdag.TLMafm");
    ASSERT_TRUE(modClient::AfmeldlijstOphalen(t.st));
    EXPECT_EQ(t.vragen.value(0), t.st.AfmeldlijstenMap + "|Afmeldlijst (*.TLMafm)|*.TLMafm");
    EXPECT_TRUE(t.meldingen.getoond.empty());  // an empty board asks nothing
    EXPECT_EQ(t.st.Label5, "Demo dinsdag.TLMafm");
    ASSERT_EQ(t.st.BordTabel(1, 1), "A1");
    // The labels are made from the list's own texts: its keys name the same players.
    const int n = modAlgemeen::LabelNummer(t.st.BordTabel(1, 3));
    EXPECT_EQ(modAlgemeen::HaalIdUitTekst(t.st.lblN[static_cast<size_t>(n)].tekst), 100001);
    EXPECT_TRUE(t.st.lblN[static_cast<size_t>(n)].opBord);
    // An absent player dragged off keeps his mark; a typed text in an auxiliary column.
    modSlepen::DropOpBeschikbaar(t.st, n);
    EXPECT_EQ(t.st.BordTabel(1, 3), "-Anneke Brouwer");
    t.st.BordTabel(2, 6) = ":Afwezig";
    ASSERT_TRUE(modClient::MeldAfmeldlijstOpgeslagen(t.st));
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("De Afmeldlijst is opgeslagen."));
    EXPECT_FALSE(QFile::exists(t.pad("Afmeldlijsten/Demo dinsdag.TLMafm.TLMafm")));
    const QString terug = QString::fromLatin1(t.lees("Afmeldlijsten/Demo dinsdag.TLMafm"));
    EXPECT_TRUE(terug.contains(",-Anneke Brouwer,+,"));
    EXPECT_TRUE(terug.contains(",:Afwezig,2,"));
    // Fetching again asks first; Cancel keeps everything.
    t.meldingen.antwoorden.push_back(tlm::Antwoord::Annuleren);
    EXPECT_FALSE(modClient::AfmeldlijstOphalen(t.st));
    EXPECT_EQ(t.st.BordTabel(1, 3), "-Anneke Brouwer");
    // OK, and then the file dialog cancelled: every label stays where it stood.
    const auto labels = t.st.lblN;
    t.meldingen.antwoorden.push_back(tlm::Antwoord::OK);
    t.antwoord.clear();
    EXPECT_FALSE(modClient::AfmeldlijstOphalen(t.st));
    EXPECT_EQ(t.vragen.size(), 2);
    EXPECT_EQ(t.st.BordTabel(1, 3), "-Anneke Brouwer");
    EXPECT_EQ(t.st.Label5, "Demo dinsdag.TLMafm");
    ASSERT_EQ(t.st.lblN.size(), labels.size());
    for (size_t k = 1; k < labels.size(); ++k) {
        EXPECT_EQ(t.st.lblN[k].opBord, labels[k].opBord) << k;
        EXPECT_DOUBLE_EQ(t.st.lblN[k].boven, labels[k].boven) << k;
        EXPECT_DOUBLE_EQ(t.st.lblN[k].links, labels[k].links) << k;
    }
}

TEST(modClient, FoutenEnLeegBord) {
    ClientStaat t;
    EXPECT_FALSE(modClient::MeldAfmeldlijstOpgeslagen(t.st));
    EXPECT_EQ(t.meldingen.teksten().last(), "Er is niets op te slaan");
    // A failed write gives the writer's message and no report of success.
    t.antwoord = t.pad("Afmeldlijsten/Demo dinsdag.TLMafm");
    ASSERT_TRUE(modClient::AfmeldlijstOphalen(t.st));
    t.st.AfmeldlijstenMap = t.pad("weg");
    EXPECT_FALSE(modClient::MeldAfmeldlijstOpgeslagen(t.st));
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("Er is een fout opgetreden tijdens het maken van de HV-afmeldlijsten!\r\n\r\n'" +
                                                        QDir::toNativeSeparators(t.pad("weg/Demo dinsdag.TLMafm")) +
                                                        "' kan niet worden geschreven: "))
        << t.meldingen.teksten().last().toStdString();
    // The settings keep the mode off: CLIENT=1 reads as 0 and is written as 0.
    t.schrijf("Seatini.ini", {"CLIENT=1"});
    modAlgemeen::LeesSeatiniIni(t.st);
    EXPECT_EQ(t.st.AfmeldadresModus, 0);
    ASSERT_TRUE(modAlgemeen::SchrijfSeatiniIni(t.st));
    EXPECT_TRUE(t.lees("Seatini.ini").contains("CLIENT=0\r\n"));
}

// A list saved again by a mail program or an editor as UTF-8 (with its byte-order mark), its
// label of Piet Bakker now "Łukasz Wiśniewski" and a helper text ":Zoë Łoś" typed beside A2:
// read with the nearest letters, said once naming the file and both names, and saved again
// (before, the save was refused for the letters).
TEST(modClient, EenLijstMetLettersBuitenDeCodepagina) {
    ClientStaat t;
    const QString pad = t.pad("Afmeldlijsten/Demo dinsdag.TLMafm");
    QString tekst = QString::fromLatin1(t.lees("Afmeldlijsten/Demo dinsdag.TLMafm"));   // its letters are all Latin-1's
    ASSERT_TRUE(tekst.contains("#n#Piet Bakker ") && tekst.contains("\r\nA2,,lbl13,"));
    tekst.replace("#n#Piet Bakker ", QString::fromUtf8("#n#Łukasz Wiśniewski "));
    tekst.replace("\r\nA2,,lbl13,", QString::fromUtf8("\r\nA2,:Zoë Łoś,lbl13,"));
    ASSERT_TRUE(tlm::SchrijfAtomair(pad, QByteArray("\xEF\xBB\xBF") + tekst.toUtf8()));
    t.antwoord = pad;
    ASSERT_TRUE(modClient::AfmeldlijstOphalen(t.st));
    ASSERT_EQ(t.meldingen.teksten().size(), 1) << t.meldingen.teksten().join("|").toStdString();
    EXPECT_EQ(t.meldingen.getoond[0].soort, tlm::MeldingSoort::Informatie);
    EXPECT_EQ(t.meldingen.teksten()[0].toStdString(),
              (tlm::AanpassingenInleiding() + "\r\n\r\n" + QDir::toNativeSeparators(pad) +
               QString::fromUtf8(":\r\n    'Zoë Łoś' wordt 'Zoë Los'\r\n    'Łukasz Wiśniewski' wordt 'Lukasz Wisniewski'"))
                  .toStdString());
    EXPECT_EQ(t.st.BordTabel(2, 2), QString::fromUtf8(":Zoë Los"));
    ASSERT_TRUE(modClient::MeldAfmeldlijstOpgeslagen(t.st)) << t.meldingen.teksten().join("|").toStdString();
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("De Afmeldlijst is opgeslagen."));
    // Written in the suite's code page: "ë" is byte EB.
    const QByteArray terug = t.lees("Afmeldlijsten/Demo dinsdag.TLMafm");
    EXPECT_TRUE(terug.contains("#n#Lukasz Wisniewski ")) << terug.toStdString();
    EXPECT_TRUE(terug.contains("\r\nA2,:Zo\xEB Los,lbl13,")) << terug.toStdString();
    // Fetched again: nothing more to say about its letters.
    t.meldingen.getoond.clear();
    ASSERT_TRUE(tlm::SchrijfAtomair(pad, QByteArray("\xEF\xBB\xBF") + tekst.toUtf8()));
    t.meldingen.antwoorden.push_back(tlm::Antwoord::OK);
    ASSERT_TRUE(modClient::AfmeldlijstOphalen(t.st));
    ASSERT_EQ(t.meldingen.teksten().size(), 1) << t.meldingen.teksten().join("|").toStdString();   // only "are you sure"
    EXPECT_TRUE(t.meldingen.teksten()[0].startsWith("Let op: Eventuele wijzigingen worden niet bewaard!"));
}

// The list saved by another computer (or the absence editor) after it was fetched here: the save
// asks before it writes over it, naming the file, "Nee" the default; Nee writes nothing and keeps
// the board; Ja writes it. A list saved here and not changed elsewhere is saved again without a
// question.
TEST(modClient, EenLijstDieEldersIsGewijzigdWordtNietZomaarOverschreven) {
    ClientStaat t;
    const QString pad = t.pad("Afmeldlijsten/Demo dinsdag.TLMafm");
    t.antwoord = pad;
    ASSERT_TRUE(modClient::AfmeldlijstOphalen(t.st));
    t.st.BordTabel(2, 6) = ":Hier";
    ASSERT_TRUE(modClient::MeldAfmeldlijstOpgeslagen(t.st)) << t.meldingen.teksten().join("|").toStdString();
    t.st.BordTabel(2, 6) = ":Hier weer";
    const qsizetype voor = t.meldingen.getoond.size();
    ASSERT_TRUE(modClient::MeldAfmeldlijstOpgeslagen(t.st));
    ASSERT_EQ(t.meldingen.getoond.size(), voor + 1);   // the report alone
    // The other computer saves its own change of the list.
    QByteArray daar = t.lees("Afmeldlijsten/Demo dinsdag.TLMafm");
    ASSERT_TRUE(daar.contains(",:Hier weer,"));
    daar.replace(",:Hier weer,", ",:Daar,");
    ASSERT_TRUE(tlm::SchrijfAtomair(pad, daar));
    t.st.BordTabel(2, 6) = ":Hier nog eens";
    t.meldingen.antwoorden.push_back(tlm::Antwoord::Nee);
    EXPECT_FALSE(modClient::MeldAfmeldlijstOpgeslagen(t.st));
    const auto& vraag = t.meldingen.getoond.back();
    EXPECT_EQ(vraag.knoppen, tlm::Knoppen::JaNeeStandaardNee);
    EXPECT_TRUE(vraag.tekst.startsWith("De afmeldlijst '" + QDir::toNativeSeparators(pad) +
                                       "' is gewijzigd sinds ze hier werd opgehaald (op een andere computer of door een ander "
                                       "programma)."))
        << vraag.tekst.toStdString();
    EXPECT_EQ(t.lees("Afmeldlijsten/Demo dinsdag.TLMafm"), daar);
    EXPECT_EQ(t.st.BordTabel(2, 6), ":Hier nog eens");
    // Ja writes this board over it.
    t.meldingen.antwoorden.push_back(tlm::Antwoord::Ja);
    ASSERT_TRUE(modClient::MeldAfmeldlijstOpgeslagen(t.st));
    EXPECT_TRUE(t.lees("Afmeldlijsten/Demo dinsdag.TLMafm").contains(",:Hier nog eens,"));
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("De Afmeldlijst is opgeslagen."));
}

}  // namespace modClient_test
