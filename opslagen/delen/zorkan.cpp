// Zorkan's save: a hand-shuffled board added to the demo's deal file.
#include "Opslagtabel.h"

#include "Bestanden.h"
#include "Bestandsacties.h"
#include "ModNaarPVbestand.h"
#include "TestMachine.h"
#include "ZKDbestand.h"

#include <QDir>

namespace opslagen {

namespace {

// The demo's "handgeschud.zkd" (boards 1 to 6) chosen; board 7 read from the machine, its 52
// cards in the order of the card numbers, and stored.
struct Handgeschud : Geval {
    zorkan::TestMachine t;
    QString pad;
    Handgeschud() {
        pad = QDir(t.st.ZKDMap).filePath(QStringLiteral("handgeschud.zkd"));
        if (!tlm::MaakMap(t.st.ZKDMap) ||
            !tlm::KopieerBestand(QStringLiteral(TLM_BRONMAP "/demo/club/BridgeZK/ZKDmap/handgeschud.zkd"), pad))
            throw std::runtime_error("the demo's deal file");
        ModNaarPVbestand::KiesBestand(t.st, t.st.Handgeschud, pad);
        t.st.Handgeschud.HandgeschudSpelNr = 7;
        t.st.HandgeschuddeKaarten = QStringList{QString()};
        for (int k = 1; k <= 52; ++k) t.st.HandgeschuddeKaarten << tlm::ZkdKaartCode(k);
        t.meldingen.getoond.clear();
    }
    bool opslaan() override {
        ModNaarPVbestand::SchrijfHandgeschudSpel(t.st, t.st.Handgeschud);
        return t.st.FoutStatus == 0;
    }
    QStringList meldingen() override { return t.meldingen.teksten(); }
    // The next start with the file chosen again: the boards it shows as present, and what it
    // says of the file (a line passed over is named).
    QString stand() override {
        zorkan::HandgeschudStaat h;
        t.meldingen.getoond.clear();
        ModNaarPVbestand::KiesBestand(t.st, h, pad);
        QStringList borden;
        for (int b = 1; b <= h.MaxHandgeschudSpellen; ++b)
            if (h.AanwezigeSpellen[static_cast<size_t>(b)] == b) borden << QString::number(b);
        return QStringLiteral("spellen ") + borden.join(u',') +
               (t.meldingen.teksten().isEmpty() ? QString() : QStringLiteral(" | gezegd: ") + t.meldingen.teksten().join(QStringLiteral(" / ")));
    }
    QStringList mappen() override { return {t.st.ZKDMap}; }
};

// The demo's "handgeschud.zkd" chosen, board 3 deleted ("Verwijder ... spel 3", OK).
struct SpelVerwijderen : Handgeschud {
    SpelVerwijderen() { t.st.Handgeschud.HandgeschudSpelNr = 3; }
    bool opslaan() override {
        ModNaarPVbestand::VerwijderSpel(t.st, t.st.Handgeschud);
        return t.st.FoutStatus == 0;
    }
};

}  // namespace

std::vector<Actie> ZorkanActies() {
    return {{QStringLiteral("Zorkan, een handgeschud spel opslaan"), [] { return std::make_unique<Handgeschud>(); }, {}, {}},
            {QStringLiteral("Zorkan, een handgeschud spel verwijderen"), [] { return std::make_unique<SpelVerwijderen>(); }, {}, {}}};
}

std::vector<Rij> ZorkanRijen() {
    return {{tlm::Opslag::ZorkanHandgeschud, QStringLiteral("Zorkan, een handgeschud spel opslaan"),
             [] { return std::make_unique<Handgeschud>(); }, QStringLiteral("spellen 1,2,3,4,5,6"),
             QStringLiteral("spellen 1,2,3,4,5,6,7"), QString()}};
}

}  // namespace opslagen
