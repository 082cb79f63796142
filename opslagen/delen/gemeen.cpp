// The shared routine's own row: two files of a session folder written as one, and the start of
// any program that opens that folder.
#include "Opslagtabel.h"

#include "Bestanden.h"
#include "Clubmappen.h"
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
    QString stand() override {
        tlm::RuimTijdelijkeBestandenOp({map});
        return QString::fromLatin1(tlm::toets::Bytes(map + QStringLiteral("/Zitdata.txt")).left(20) + " | " +
                                   tlm::toets::Bytes(map + QStringLiteral("/Spelers.txt")).left(20));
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
