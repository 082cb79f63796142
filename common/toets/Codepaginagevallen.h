#pragma once
// Texts as a Dutch club types them, for the tests of every field whose text ends in a
// Windows-1252 file: what the file then holds and what the question at "OK" names, written by
// hand. Zoë, Groß, Çelik and the dash "–" are letters of that code page and are kept without a
// question; "≥", "Ł", "Đ" and "Ş" are not, and are asked with the nearest letter.
#include "Melding.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace tlm::toets {

struct Typgeval {
    const char16_t* tekst;     // as typed
    const char* bytes;         // as the file then holds it after "Ja" (Windows-1252)
    const char16_t* letters;   // how the question names the letters; null: no question
    const char16_t* voorstel;  // how it proposes the nearest ones
};

inline constexpr Typgeval kTypgevallen[] = {
    {u"Zoë – Groß en Çelik", "Zo\xEB \x96 Gro\xDF en \xC7" "elik", nullptr, nullptr},
    {u"koffie ≥ 10 min", "koffie >= 10 min", u"De letter '≥' kan", u"Voorstel: '≥' wordt '>='"},
    {u"Łukasz", "Lukasz", u"De letter 'Ł' kan", u"Voorstel: 'Ł' wordt 'L'"},
    {u"Đorđe", "Dorde", u"De letters 'Đ' en 'đ' kunnen", u"Voorstel: 'Đ' wordt 'D' en 'đ' wordt 'd'"},
    {u"Şahin", "Sahin", u"De letter 'Ş' kan", u"Voorstel: 'Ş' wordt 'S'"},
};

// Runs `toets(g, getypt, antwoord)` for each case of `gevallen`, typed with `voor` before its
// text: with the answer "Nee" to the question when it asks one, and with "Ja".
template <class Gevallen, class Toets>
void VoorElkGeval(const Gevallen& gevallen, const QString& voor, Toets toets) {
    for (const Typgeval& g : gevallen) {
        const QString getypt = voor + QString::fromUtf16(g.tekst);
        SCOPED_TRACE(getypt.toStdString());
        for (const Antwoord antwoord : {Antwoord::Nee, Antwoord::Ja})
            if (g.letters || antwoord == Antwoord::Ja) toets(g, getypt, antwoord);
    }
}

// The messages shown after "OK" on a field `veld` holding `getypt`, the text of geval `g` in
// it: none for a text that fits; else one question, with "Nee" as its default, that names the
// field, the letters, the file and the nearest letters.
inline void ControleerVraag(const QStringList& teksten, const Typgeval& g, const QString& veld, const QString& getypt,
                            const QString& bestand) {
    if (!g.letters) {
        EXPECT_TRUE(teksten.isEmpty()) << teksten.join('|').toStdString();
        return;
    }
    ASSERT_EQ(1, teksten.size()) << teksten.join('|').toStdString();
    const QString t = teksten[0];
    EXPECT_TRUE(t.startsWith("In het veld '" + veld + "' staat '" + getypt + "'.\r\n" + QString::fromUtf16(g.letters) +
                             " niet worden bewaard in '" + bestand + "'"))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf16(g.voorstel))) << t.toStdString();
}

}  // namespace tlm::toets
