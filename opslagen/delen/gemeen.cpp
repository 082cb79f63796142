// The shared routine's own row: two files of a session folder written as one, and the start of
// any program that opens that folder.
#include "Opslagtabel.h"

#include "Bestanden.h"
#include "Clubmappen.h"
#include "Melding.h"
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

}  // namespace

std::vector<Rij> ProefRijen() {
    // The demo session's first 20 bytes of both files, and the new ones.
    return {{tlm::Opslag::Proef, QStringLiteral("twee bestanden van een zitting als een"), [] { return std::make_unique<Proef>(); },
             QStringLiteral("\"Demo dinsdag\"\r\n\"Dem | # Demo dinsdag\r\nA01 "), QStringLiteral("lijnen\r\n | paren\r\n"),
             QString()}};
}

}  // namespace opslagen
