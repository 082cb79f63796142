#pragma once
// Where a name comes from before a writer of the suite puts it in a Windows-1252 file, for
// the tests of every writer of names. A text the user types is asked about with the nearest
// letters (Codepaginagevallen.h); a text from a file or from outside (the register in
// Windows-1252 or in UTF-8, a pairs file, the internet-scoring site, an import, a notice) is
// written with the nearest letter and said once per file, naming the file and the name; no
// save is refused for a letter. The names and what the files then hold are written by hand.
#include "Codepagina.h"
#include "Melding.h"
#include "Tekst.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace tlm::toets {

// The kinds of source, as the tests of each writer name them in their traces.
enum class Tekstbron { Getypt, Register1252, RegisterUtf8, Parenbestand, Site, Import, Melding };

inline const char* BronNaam(Tekstbron b) {
    switch (b) {
        case Tekstbron::Getypt: return "getypt";
        case Tekstbron::Register1252: return "register in Windows-1252";
        case Tekstbron::RegisterUtf8: return "register in UTF-8";
        case Tekstbron::Parenbestand: return "parenbestand";
        case Tekstbron::Site: return "de site";
        case Tekstbron::Import: return "een import";
        case Tekstbron::Melding: return "een melding";
    }
    return "";
}

// A first name and surname as a source holds them, and as the written file then holds them.
struct Bronnaam {
    const char16_t* voornaam;
    const char16_t* achternaam;
    const char16_t* voornaamGeschreven;
    const char16_t* achternaamGeschreven;
    bool inCp1252;   // every letter is one of Windows-1252: a register in that code page holds it
    QString naam() const { return QString::fromUtf16(voornaam) + u' ' + QString::fromUtf16(achternaam); }
    QString geschreven() const {
        return QString::fromUtf16(voornaamGeschreven) + u' ' + QString::fromUtf16(achternaamGeschreven);
    }
    bool verandert() const { return naam() != geschreven(); }
};

inline constexpr Bronnaam kBronnamen[] = {
    {u"Łukasz", u"Wiśniewski", u"Lukasz", u"Wisniewski", false},
    {u"Małgorzata", u"Wójcik", u"Malgorzata", u"Wójcik", false},   // "ó" is one of the code page
    {u"Zoë", u"Groß", u"Zoë", u"Groß", true},                       // kept, nothing said
    {u"Françoise", u"d'Ancona-Lefébure", u"Françoise", u"d'Ancona-Lefébure", true},
    {u"Ingrid", u"Bakker \U0001F600", u"Ingrid", u"Bakker", false},   // nothing comes near an emoji
    // No letter near one of the code page: the Latin spelling of its script.
    {u"Олена", u"Шевченко", u"Olena", u"Shevchenko", false},
    {u"Νίκος", u"Παπαδόπουλος", u"Níkos", u"Papadópoulos", false},
};

// The register with `g` as member 100001 (group Gr01-) beside member 100002 ("Piet Aal"), in
// every form another tool saves it in, by hand: UTF-8 with its mark, a UTF-8 line appended to
// the club's Windows-1252 file, every text field quoted, a spreadsheet's "quote all", LF
// endings with a last empty line.
struct Registervorm {
    const char* naam;
    QByteArray inhoud;
};
inline std::vector<Registervorm> RegisterVormen(const Bronnaam& g) {
    const QByteArray kop = "HKEY=100003\r\n";
    const QByteArray ander = "2,100002,Gr01-,Piet,,Aal,,,,,,,M,,,,,\r\n";
    const QByteArray v8 = QString::fromUtf16(g.voornaam).toUtf8(), a8 = QString::fromUtf16(g.achternaam).toUtf8();
    const QByteArray lid = "1,100001,Gr01-," + v8 + ",," + a8 + ",,,,,,,V,,,,,\r\n";
    return {
        {"utf-8 met merk", "\xEF\xBB\xBF" + kop + lid + ander},
        {"utf-8-regel in windows-1252", kop + "3,100003,Gr01-,Ren\xE9,,Bos,,,,,,,V,,,,,\r\n" + ander + lid},
        {"tekstvelden tussen aanhalingstekens", kop + "1,100001,\"Gr01-\",\"" + v8 + "\",\"\",\"" + a8 + "\",,,,,,,\"V\",,,,,\r\n" + ander},
        {"rekenblad quote-all", kop + "\"1\",\"100001\",\"Gr01-\",\"" + v8 + "\",\"\",\"" + a8 +
                                    "\",\"\",\"\",\"\",\"\",\"\",\"\",\"V\",\"\",\"\",\"\",\"\",\"\"\r\n" + ander},
        {"lf met laatste lege regel", QByteArray(kop + lid + ander).replace("\r\n", "\n") + "\n"},
    };
}

// The bytes an editor saves a text as in UTF-8, with its byte-order mark.
inline QByteArray Utf8MetMerk(const QString& tekst) { return QByteArray("\xEF\xBB\xBF") + tekst.toUtf8(); }
// The bytes of a text that Windows-1252 holds whole.
inline QByteArray Cp1252(const QString& tekst) {
    const auto b = CodeerCp1252(tekst).bytes();
    EXPECT_TRUE(b.has_value()) << tekst.toStdString();
    return b.value_or(QByteArray());
}
// The bytes of the file as a source of kind `bron` holds the text: UTF-8 with its mark for a
// register or pairs file an editor saved so, Windows-1252 for a register the suite wrote.
inline QByteArray BronBytes(Tekstbron bron, const QString& tekst) {
    return bron == Tekstbron::Register1252 ? Cp1252(tekst) : Utf8MetMerk(tekst);
}

// True when the written file's bytes hold the text as Windows-1252 holds it.
inline bool HoudtTekst(const QByteArray& bytes, const QString& tekst) { return bytes.contains(Cp1252(tekst)); }

// The messages shown while a writer wrote names that came from the file `bestand`: no
// refusal of a letter; when the source's texts `was` became `wordt` (each pair at the same
// place), exactly one message says so, naming the file and each of them; none when nothing
// changed. A second reading of the same file (`nogmaals`: the messages shown since) says
// nothing more.
inline void ControleerGezegd(const QStringList& teksten, const QString& bestand, const QStringList& was,
                             const QStringList& wordt) {
    for (const QString& t : teksten) {
        EXPECT_FALSE(t.contains(QStringLiteral("niet worden bewaard"))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("niet geschreven"))) << t.toStdString();
    }
    const QStringList gezegd = teksten.filter(AanpassingenInleiding());
    bool iets = false;
    for (qsizetype i = 0; i < was.size(); ++i) iets = iets || was[i] != wordt.value(i);
    if (!iets) {
        EXPECT_TRUE(gezegd.isEmpty()) << gezegd.join('|').toStdString();
        return;
    }
    ASSERT_EQ(gezegd.size(), 1) << teksten.join('|').toStdString();
    const QString t = gezegd.front();
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n\r\n") + bestand + QStringLiteral(":\r\n"))) << t.toStdString();
    for (qsizetype i = 0; i < was.size(); ++i)
        if (was[i] != wordt.value(i))
            EXPECT_TRUE(t.contains(u'\'' + was[i].normalized(QString::NormalizationForm_C) + QStringLiteral("' wordt '") +
                                   wordt.value(i) + u'\''))
                << t.toStdString();
}

}  // namespace tlm::toets
