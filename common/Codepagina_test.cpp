#include "Codepagina.h"

#include "Melding.h"
#include "Tekst.h"

#include <gtest/gtest.h>

namespace codepagina_test {

// Names as a club's members are called, through the check a typed field goes through before
// it is written to a Windows-1252 file. The proposals are written by hand.
TEST(Codepagina, NamenDoorDeControle) {
    const struct {
        const char16_t* naam;
        const char16_t* voorstel;   // null: the name fits and is taken as it stands
        const char16_t* letters;    // the letters named in the message, as the message quotes them
    } gevallen[] = {
        {u"Zoë", nullptr, nullptr},
        {u"Groß", nullptr, nullptr},
        {u"Çelik", nullptr, nullptr},
        {u"Wójcik", nullptr, nullptr},
        {u"Øystein", nullptr, nullptr},
        {u"Œuvray", nullptr, nullptr},
        {u"Šimek Žák", nullptr, nullptr},
        {u"van 't Hof-Brouwer", nullptr, nullptr},
        {u"Łukasz", u"Lukasz", u"De letter 'Ł' kan"},
        {u"Đorđe", u"Dorde", u"De letters 'Đ' en 'đ' kunnen"},
        {u"Şahin", u"Sahin", u"De letter 'Ş' kan"},
        {u"Ćwikła", u"Cwikla", u"De letters 'Ć' en 'ł' kunnen"},
        {u"Kovačević", u"Kovacevic", u"De letters 'č' en 'ć' kunnen"},
        {u"Lǘ", u"Lü", u"De letter 'ǘ' kan"},
        {u"koffie ≥ 10 min, thee ≤ 5 min", u"koffie >= 10 min, thee <= 5 min", u"De letters '≥' en '≤' kunnen"},
    };
    for (const auto& g : gevallen) {
        const QString naam = QString::fromUtf16(g.naam);
        SCOPED_TRACE(naam.toStdString());
        tlm::TestMeldingen m;
        m.antwoorden = {tlm::Antwoord::Ja};
        const auto uit = tlm::ControleerCp1252(m, "Voornaam", naam, "TLMspelers.txt");
        if (!g.voorstel) {
            EXPECT_TRUE(tlm::PastInCp1252(naam));
            ASSERT_TRUE(uit);
            EXPECT_EQ(*uit, naam);
            EXPECT_TRUE(m.teksten().isEmpty());
            // What is kept reads back as it was typed.
            EXPECT_EQ(tlm::VanCp1252(tlm::CodeerCp1252(*uit).bytes().value()), naam);
            continue;
        }
        const QString voorstel = QString::fromUtf16(g.voorstel);
        EXPECT_FALSE(tlm::PastInCp1252(naam));
        EXPECT_EQ(tlm::Cp1252Voorstel(naam), voorstel);
        ASSERT_TRUE(uit);
        EXPECT_EQ(*uit, voorstel);
        ASSERT_EQ(m.getoond.size(), 1u);
        const QString tekst = m.getoond[0].tekst;
        EXPECT_TRUE(tekst.startsWith("In het veld 'Voornaam' staat '" + naam + "'.\r\n" + QString::fromUtf16(g.letters) +
                                     " niet worden bewaard in 'TLMspelers.txt'"))
            << tekst.toStdString();
        EXPECT_TRUE(tekst.contains("zodat er '" + voorstel + "' staat.")) << tekst.toStdString();
        EXPECT_EQ(m.getoond[0].knoppen, tlm::Knoppen::JaNeeStandaardNee);
    }
}

TEST(Codepagina, HetVoorstelNoemtElkeLetterMetZijnTegenhanger) {
    tlm::TestMeldingen m;
    m.antwoorden = {tlm::Antwoord::Ja};
    ASSERT_TRUE(tlm::ControleerCp1252(m, "Achternaam", QString::fromUtf16(u"Đorđe"), "TLMspelers.txt"));
    EXPECT_TRUE(m.teksten().value(0).contains(QString::fromUtf16(u"Voorstel: 'Đ' wordt 'D' en 'đ' wordt 'd', zodat er 'Dorde' staat.")))
        << m.teksten().value(0).toStdString();
    const auto v = tlm::TekensBuitenCp1252(QString::fromUtf16(u"Đorđe Đurić"));
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].teken, QString::fromUtf16(u"Đ"));
    EXPECT_EQ(v[1].teken, QString::fromUtf16(u"đ"));
    EXPECT_EQ(v[2].teken, QString::fromUtf16(u"ć"));
    EXPECT_EQ(v[2].voorstel, "c");
}

// "Nee", and Enter (the default), keep nothing: the user changes the field himself.
TEST(Codepagina, NeeEnEnterGevenGeenTekst) {
    for (const bool enter : {false, true}) {
        tlm::TestMeldingen m;
        if (enter) m.alsEnter = true;
        else m.antwoorden = {tlm::Antwoord::Nee};
        EXPECT_FALSE(tlm::ControleerCp1252(m, "Voornaam", QString::fromUtf16(u"Łukasz"), "TLMspelers.txt"));
        EXPECT_EQ(m.getoond.size(), 1u);
    }
}

// A letter with nothing near it in Windows-1252 is named; nothing is proposed or kept.
TEST(Codepagina, EenLetterZonderTegenhangerWordtGenoemd) {
    tlm::TestMeldingen m;
    EXPECT_FALSE(tlm::ControleerCp1252(m, "Voornaam", QString::fromUtf16(u"Łukasz \U0001F600\u2603"), "TLMspelers.txt"));
    ASSERT_EQ(m.getoond.size(), 1u);
    EXPECT_EQ(m.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
    EXPECT_TRUE(m.teksten()[0].contains(QString::fromUtf16(u"Voor '\U0001F600' en '\u2603' is er geen letter die erop lijkt.")))
        << m.teksten()[0].toStdString();
}

// A name in another script has a Latin spelling by the standard romanization of its script
// (the forms written by hand from the BGN/PCGN tables for Russian and Ukrainian, the UN table
// for Greek): it is proposed like every other nearest letter, each letter named with its own.
TEST(Codepagina, EenNaamInEenAnderSchriftKrijgtZijnLatijnseSpelling) {
    const struct {
        const char16_t* naam;
        const char16_t* latijn;
    } gevallen[] = {
        {u"Олена Шевченко", u"Olena Shevchenko"},
        {u"Иван Петров", u"Ivan Petrov"},
        {u"Сергей Жуков", u"Sergey Zhukov"},
        {u"Ігор Євтушенко", u"Ihor Yevtushenko"},
        {u"Νίκος Παπαδόπουλος", u"Níkos Papadópoulos"},   // "í" and "ó" are letters of the code page
        {u"Łukasz Шевченко-Wójcik", u"Lukasz Shevchenko-Wójcik"},
    };
    for (const auto& g : gevallen) {
        const QString naam = QString::fromUtf16(g.naam), latijn = QString::fromUtf16(g.latijn);
        EXPECT_EQ(tlm::Cp1252Voorstel(naam), latijn) << naam.toStdString();
        tlm::Cp1252Aanpassingen a;
        EXPECT_EQ(a.pas("TLMspelers.txt", naam), latijn);
        EXPECT_EQ(a.overzicht(), "TLMspelers.txt:\r\n    '" + naam + "' wordt '" + latijn + "'");
        for (const tlm::VreemdTeken& v : tlm::TekensBuitenCp1252(naam))
            EXPECT_FALSE(v.voorstel.isEmpty()) << v.teken.toStdString();
        tlm::TestMeldingen m;
        m.antwoorden = {tlm::Antwoord::Ja};
        EXPECT_EQ(tlm::ControleerCp1252(m, "Achternaam", naam, "TLMspelers.txt"), latijn);
        ASSERT_EQ(m.getoond.size(), 1u);
        EXPECT_EQ(m.getoond[0].soort, tlm::MeldingSoort::Vraag);
    }
    EXPECT_EQ(tlm::TekensBuitenCp1252(QString::fromUtf16(u"Ж")).front().voorstel, "Zh");
}

// Imported texts take the nearest letters without a question; each text changed is noted once
// under its file, in the order met, and one without any near letter is named as left out.
TEST(Codepagina, AanpassingenPerBestand) {
    tlm::Cp1252Aanpassingen a;
    EXPECT_EQ(a.pas("lijst1.csv", QString::fromUtf8("Zoë Groß - Ayla Çelik")), QString::fromUtf8("Zoë Groß - Ayla Çelik"));
    EXPECT_TRUE(a.leeg());
    EXPECT_EQ(a.pas("lijst1.csv", QString::fromUtf8("Łukasz Nowak")), "Lukasz Nowak");
    EXPECT_EQ(a.pas("lijst2.csv", QString::fromUtf8("Emre Şahin")), "Emre Sahin");
    EXPECT_EQ(a.pas("lijst1.csv", QString::fromUtf8("Đorđe Ivanov")), "Dorde Ivanov");
    EXPECT_EQ(a.pas("lijst1.csv", QString::fromUtf8("Łukasz Nowak")), "Lukasz Nowak");   // once noted
    EXPECT_EQ(a.pas("lijst2.csv", QString::fromUtf8("😀 Łoś")), "Los");   // no blank left before it
    EXPECT_FALSE(a.leeg());
    EXPECT_EQ(a.overzicht(), QString::fromUtf8("lijst1.csv:\r\n"
                                               "    'Łukasz Nowak' wordt 'Lukasz Nowak'\r\n"
                                               "    'Đorđe Ivanov' wordt 'Dorde Ivanov'\r\n"
                                               "lijst2.csv:\r\n"
                                               "    'Emre Şahin' wordt 'Emre Sahin'\r\n"
                                               "    '😀 Łoś' wordt 'Los' ('😀' weggelaten: daar lijkt geen letter op)"));
}

// A character without any near letter is left out without leaving a doubled blank, or one at
// an end the text did not have; the proposals written by hand.
TEST(Codepagina, WeggelatenTekenLaatGeenDubbeleSpatie) {
    const struct {
        const char16_t* tekst;
        const char16_t* voorstel;
    } gevallen[] = {
        {u"Ingrid 😀 Bakker", u"Ingrid Bakker"},
        {u"Jan 😀", u"Jan"},
        {u"😀 Jan", u"Jan"},
        {u"Jan😀Smit", u"JanSmit"},
        {u"Jan 😀👍  Smit", u"Jan  Smit"},   // the blanks it had stay
        {u" Jan 😀", u" Jan"},
        {u"Łoś 😀", u"Los"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(tlm::Cp1252Voorstel(QString::fromUtf16(g.tekst)), QString::fromUtf16(g.voorstel))
            << QString::fromUtf16(g.tekst).toStdString();
}

// A member line read from a register an editor saved as UTF-8: every field as Windows-1252
// holds it, and the member noted once under the file by the name it had, with a field that
// is no part of the name beside it.
TEST(Codepagina, VeldenVanEenLid) {
    tlm::Cp1252Aanpassingen a;
    const QStringList lid{"1", "100003", "Gr01-", QString::fromUtf8("Łukasz"), "", QString::fromUtf8("Wiśniewski"),
                          QString::fromUtf8("Łódź")};
    EXPECT_EQ(a.pasVelden("TLMspelers.txt", lid, QString::fromUtf8("Łukasz Wiśniewski")),
              (QStringList{"1", "100003", "Gr01-", "Lukasz", "", "Wisniewski", QString::fromUtf8("Lódz")}));   // "ó" it holds
    EXPECT_EQ(a.pasVelden("TLMspelers.txt", lid, QString::fromUtf8("Łukasz Wiśniewski")).value(3), "Lukasz");   // noted once
    // A member whose name fits but whose town does not; one that fits whole is not noted.
    EXPECT_EQ(a.pasVelden("TLMspelers.txt", {"2", "100004", "Gr01-", QString::fromUtf8("Zoë"), "", QString::fromUtf8("Groß"),
                                            QString::fromUtf8("Kraków 😀")},
                          QString::fromUtf8("Zoë Groß"))
                  .value(6),
              QString::fromUtf8("Kraków"));
    EXPECT_EQ(a.pasVelden("TLMspelers.txt", {"3", "100005", "Gr01-", QString::fromUtf8("Françoise"), "d'", "Ancona"},
                          QString::fromUtf8("Françoise d' Ancona")),
              (QStringList{"3", "100005", "Gr01-", QString::fromUtf8("Françoise"), "d'", "Ancona"}));
    EXPECT_EQ(a.overzicht(), QString::fromUtf8("TLMspelers.txt:\r\n"
                                               "    'Łukasz Wiśniewski' wordt 'Lukasz Wisniewski', 'Łódź' wordt 'Lódz'\r\n"
                                               "    Zoë Groß: 'Kraków 😀' wordt 'Kraków' ('😀' weggelaten: daar lijkt geen letter op)"));
}

// What was taken otherwise than it stood is said in one message, each file's texts once while
// the program runs: a file read again says nothing, a text not said before is said alone.
TEST(Codepagina, AanpassingenEenmaalGezegd) {
    tlm::TestMeldingen m;
    tlm::Cp1252Aanpassingen a;
    static_cast<void>(a.pas("C:\\Club\\Spelers.txt", QString::fromUtf8("Łukasz Kowalski - Zoë Groß")));
    a.noteer("zitinfo.js", "Jansen, P. - Bo", "Jansen P. - Bo", "een komma of '#' is een spatie geworden");
    EXPECT_TRUE(tlm::ZegAanpassingen(m, a));
    ASSERT_EQ(m.getoond.size(), 1u);
    EXPECT_EQ(m.getoond[0].soort, tlm::MeldingSoort::Informatie);
    EXPECT_EQ(m.getoond[0].tekst,
              QString::fromUtf8("De volgende namen zijn overgenomen met een andere letter: de bestanden van het programma kennen "
                                "alleen de letters van Windows-1252, en een letter daarbuiten is de letter geworden die er het "
                                "meest op lijkt.\r\n\r\n"
                                "C:\\Club\\Spelers.txt:\r\n"
                                "    'Łukasz Kowalski - Zoë Groß' wordt 'Lukasz Kowalski - Zoë Groß'\r\n"
                                "zitinfo.js:\r\n"
                                "    'Jansen, P. - Bo' wordt 'Jansen P. - Bo' (een komma of '#' is een spatie geworden)"));
    // Read again, on the next refresh: nothing to say.
    tlm::Cp1252Aanpassingen weer;
    static_cast<void>(weer.pas("C:\\Club\\Spelers.txt", QString::fromUtf8("Łukasz Kowalski - Zoë Groß")));
    EXPECT_FALSE(tlm::ZegAanpassingen(m, weer));
    // A pair added to the file since: only that one.
    static_cast<void>(weer.pas("C:\\Club\\Spelers.txt", QString::fromUtf8("Ewa Łęcka - Bo")));
    EXPECT_TRUE(tlm::ZegAanpassingen(m, weer));
    ASSERT_EQ(m.getoond.size(), 2u);
    EXPECT_TRUE(m.getoond[1].tekst.endsWith(QString::fromUtf8("\r\n\r\nC:\\Club\\Spelers.txt:\r\n    'Ewa Łęcka - Bo' wordt 'Ewa Lecka - Bo'")))
        << m.getoond[1].tekst.toStdString();
    // Nothing noted: nothing said.
    EXPECT_FALSE(tlm::ZegAanpassingen(m, tlm::Cp1252Aanpassingen{}));
    EXPECT_EQ(m.getoond.size(), 2u);
}

// An accent typed as a mark of its own after the letter is that accented letter.
TEST(Codepagina, EenLosAccentIsDeLetterMetAccent) {
    tlm::TestMeldingen m;
    const auto uit = tlm::ControleerCp1252(m, "Voornaam", QString::fromUtf16(u"Rene\u0301e"), "TLMspelers.txt");
    ASSERT_TRUE(uit);
    EXPECT_EQ(*uit, QString::fromUtf16(u"Renée"));
    EXPECT_TRUE(m.teksten().isEmpty());
    // A character outside the basic plane counts as one.
    EXPECT_EQ(tlm::TekensBuitenCp1252(QString::fromUtf16(u"A\U0001F600B")).size(), 1u);
}

}  // namespace codepagina_test
