// The shared routine's own row: two files of a session folder written as one, and the start of
// any program that opens that folder; and the member register that an editor saved in UTF-8,
// written back with its nearest letters by the first program that reads it.
#include "Opslagtabel.h"

#include "Bestanden.h"
#include "Clubmappen.h"
#include "Melding.h"
#include "Codepagina.h"
#include "Ledenbestand.h"
#include "Samenopslag.h"
#include "Toetsbestanden.h"

#include <QTemporaryDir>

namespace opslagen {

namespace {

struct Proef : Geval {
    QTemporaryDir d;
    QString map = d.filePath(QStringLiteral("Zittingen/Demo dinsdag"));
    Proef() {
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club/Zittingen/Demo dinsdag"), map);
    }
    QString fout;
    bool opslaan() override {
        return tlm::SchrijfAllesAtomair(tlm::Opslag::Proef,
                                        {{map + QStringLiteral("/Zitdata.txt"), QByteArray("lijnen\r\n")},
                                         {map + QStringLiteral("/Spelers.txt"), QByteArray("paren\r\n")}},
                                        &fout);
    }
    QStringList meldingen() override { return {fout}; }
    // A program's start on the folder (it says what it cannot finish there), then its readers.
    QString stand() override {
        tlm::TestMeldingen m;
        static_cast<void>(tlm::OpenSchrijfmappen({{map, {}}}, QStringLiteral("de zitting"), m));
        const auto lees = [](const QString& pad) { return tlm::LeesBestand(pad).value_or(QByteArray("(leest niet)")).left(20); };
        return QString::fromLatin1(lees(map + QStringLiteral("/Zitdata.txt")) + " | " + lees(map + QStringLiteral("/Spelers.txt"))) +
               (m.teksten().isEmpty() ? QString() : QStringLiteral(" | gezegd: ") + m.teksten().join(QStringLiteral(" / ")));
    }
    QStringList mappen() override { return {map}; }
};

// The demo club's register saved by an editor in UTF-8, with member 100001 as
// "Łukasz,,Wiśniewski"; the save is the write-back after a program's read said the name.
struct NaasteLetters : Geval {
    QTemporaryDir d;
    QString map = d.filePath(QStringLiteral("TLMspelers"));
    QString pad = map + QStringLiteral("/TLMspelers.txt");
    tlm::Cp1252Aanpassingen gezegd;
    QString fout;
    NaasteLetters() {
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club/TLMspelers"), map);
        QByteArray b = tlm::toets::Bytes(pad);
        b.replace("1,100001,Gr01-,Anneke,,Brouwer,", "1,100001,Gr01-,\xC5\x81ukasz,,Wi\xC5\x9Bniewski,");
        if (!tlm::SchrijfAtomair(pad, b)) throw std::runtime_error("the register");
        static_cast<void>(tlm::LeesLedenVelden(map, &gezegd));
    }
    bool opslaan() override { return tlm::HerschrijfLedenInCp1252(map, gezegd, {}, &fout) == tlm::LedenHerschrijving::Geschreven; }
    QStringList meldingen() override { return {fout}; }
    // The next start: member 100001's line as its bytes stand, and whether a read says a name.
    QString stand() override {
        tlm::RuimTijdelijkeBestandenOp({map});
        tlm::Cp1252Aanpassingen a;
        const auto leden = tlm::LeesLedenVelden(map, &a);
        const QByteArray b = tlm::toets::Bytes(pad);
        const qsizetype i = b.indexOf("1,100001,");
        return QString::fromLatin1(b.mid(i, 30).toPercentEncoding(",-")) + (a.leeg() ? QStringLiteral(" | stil") : QStringLiteral(" | gezegd")) +
               QStringLiteral(" | %1 leden").arg(leden ? leden->size() : 0);
    }
    QStringList mappen() override { return {map}; }
};

}  // namespace

std::vector<Rij> ProefRijen() {
    // The demo session's first 20 bytes of both files, and the new ones.
    return {{tlm::Opslag::Proef, QStringLiteral("twee bestanden van een zitting als een"), [] { return std::make_unique<Proef>(); },
             QStringLiteral("\"Demo dinsdag\"\r\n\"Dem | # Demo dinsdag\r\nA01 "), QStringLiteral("lijnen\r\n | paren\r\n"),
             QString()},
            // By hand: "Ł" is C5 81 and "ś" C5 9B in UTF-8; the nearest letters "L" and "s".
            {tlm::Opslag::LedenNaasteLetters, QStringLiteral("het ledenbestand met de naaste letters teruggeschreven"),
             [] { return std::make_unique<NaasteLetters>(); },
             QStringLiteral("1,100001,Gr01-,%C5%81ukasz,,Wi%C5%9Bni | gezegd | 41 leden"),
             QStringLiteral("1,100001,Gr01-,Lukasz,,Wisniew | stil | 41 leden"), QString()}};
}

}  // namespace opslagen
