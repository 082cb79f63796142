// Seatora's saves: "Volgende stap" (the line table, the pairs and the contracts' reference) and
// the pairs alone, on the demo club's sessions.
#include "Opslagtabel.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Namen.h"
#include "Processen.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "TestStaat.h"
#include "Tekst.h"
#include "modHoofdvenster.h"
#include "modMDB.h"

#include <QDir>
#include <map>

namespace opslagen {

namespace {

using seatora::DemoStaat;
using seatora::Staat;

// The player keys "a" to "b" (both in), with a blank between.
QString Sleutels(int a, int b) {
    QStringList r;
    for (int k = a; k <= b; ++k) r << QString::number(k);
    return r.join(u' ');
}

// The seating as the next start of Seatora opens it: whether it opens, every line with its
// pair count from the line table and the player keys its pairs file seats there, sorted, and
// what the start said.
QString Indeling(const QString& club, const QStringList& extra = {}) {
    tlm::TestMeldingen meldingen;
    platform::TestProcessen processen;
    seatora::Omgeving omgeving{meldingen, processen};
    Staat st(omgeving);
    st.ProgrammaMap = st.DataMap = club;
    const bool open = seatora::modHoofdvenster::Opstarten(st);
    QStringList delen{open ? QStringLiteral("geopend") : QStringLiteral("niet geopend")};
    std::map<QChar, QList<long long>> perLijn;
    const auto paren = tlm::LeesRegels(seatora::modMDB::SpelersPad(st));
    for (const QString& item : tlm::PaarItems(paren.value_or(QStringList()).join(QStringLiteral("\r\n")))) {
        const auto [een, twee] = tlm::SplitsPaarNaam(item.mid(4));
        perLijn[item.at(0)] << een.toLongLong() << twee.toLongLong();
    }
    for (int i = 1; i <= st.LijnTabel.rijen(); ++i) {
        QList<long long> k = perLijn[st.LijnTabel(i, 2).at(0)];
        std::sort(k.begin(), k.end());
        QStringList s;
        for (long long v : k) s << QString::number(v);
        delen << st.LijnTabel(i, 2) + u' ' + st.LijnTabel(i, 3) + QStringLiteral(": ") + s.join(u' ');
    }
    for (const QString& pad : extra) {
        const auto r = tlm::LeesRegels(QDir(seatora::modMDB::ZittingMap(st)).filePath(pad));
        delen << pad + QStringLiteral(": ") + (r ? tlm::PaarItems(r->join(QStringLiteral("\r\n"))).mid(0, 2).join(QStringLiteral(", "))
                                                 : QStringLiteral("geen"));
    }
    if (!meldingen.teksten().isEmpty()) delen << QStringLiteral("gezegd: ") + meldingen.teksten().join(QStringLiteral(" / "));
    return delen.join(QStringLiteral(" | "));
}

// "Volgende stap" of "Demo indeling": pairs B05 and B06 moved to line A (A09, A10).
struct Volgende : Geval {
    DemoStaat t{QStringLiteral("Demo indeling")};
    Volgende() {
        t.st.OphalenZonderMelding = 1;
        if (!seatora::modHoofdvenster::Opstarten(t.st) || !seatora::modHoofdvenster::HaalParen(t.st))
            throw std::runtime_error("Demo indeling does not open");
        // The board: A1..A8, an empty row, B1..B6, an empty row. B5 and B6 go behind A8.
        auto& b = t.st.BordTabel;
        std::vector<std::vector<QString>> rijen;
        const auto rij = [&](int r) {
            std::vector<QString> v;
            for (int c = 1; c <= 7; ++c) v.push_back(b(r, c));
            return v;
        };
        for (int r = 1; r <= 8; ++r) rijen.push_back(rij(r));
        for (int r : {14, 15}) {
            auto v = rij(r);
            v[0] = QStringLiteral("A") + QString::number(r - 5);
            rijen.push_back(v);
        }
        rijen.push_back({});
        for (int r = 10; r <= 13; ++r) rijen.push_back(rij(r));
        rijen.push_back({});
        b.maak(static_cast<int>(rijen.size()));
        for (size_t r = 0; r < rijen.size(); ++r) {
            for (size_t c = 0; c < rijen[r].size(); ++c) b(static_cast<int>(r) + 1, static_cast<int>(c) + 1) = rijen[r][c];
            b(static_cast<int>(r) + 1, 7) = QString::number(r + 1);
        }
        t.st.GeenVraag = 1;
        t.meldingen.getoond.clear();
    }
    bool opslaan() override { return seatora::modMDB::IndelingNaarZitting(t.st); }
    QStringList meldingen() override { return t.meldingen.teksten(); }
    QString stand() override { return Indeling(t.map.path()); }
    QStringList mappen() override { return {t.pad(QStringLiteral("Zittingen/Demo indeling"))}; }
};

// The pair names of "Demo dinsdag", which has contracts: the pairs of A01 and A02 change
// places, asked and answered "Ja"; the contracts' reference keeps where they played.
struct Paren : Geval {
    DemoStaat t;
    Paren() {
        if (!seatora::modHoofdvenster::Opstarten(t.st)) throw std::runtime_error("Demo dinsdag does not open");
        QStringList items = tlm::PaarItems(tlm::LeesRegels(t.pad(QStringLiteral("Zittingen/Demo dinsdag/Spelers.txt")))->join(QStringLiteral("\r\n")));
        items[0] = QStringLiteral("A01 100003 - 100004");
        items[1] = QStringLiteral("A02 100001 - 100002");
        t.st.SpelersTekst = items.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        t.meldingen.getoond.clear();
    }
    bool opslaan() override { return seatora::modMDB::SchrijfSpelers(t.st); }
    QStringList meldingen() override { return t.meldingen.teksten(); }
    QString stand() override { return Indeling(t.map.path(), {QStringLiteral("Spelers.txt"), QStringLiteral("SpelersCtr.txt")}); }
    QStringList mappen() override { return {t.pad(QStringLiteral("Zittingen/Demo dinsdag"))}; }
};

}  // namespace

std::vector<Rij> SeatoraRijen() {
    // "Demo indeling": line A of 8 pairs (keys 100001-100016), line B of 6 (100017-100028).
    const QString oud = QStringLiteral("geopend | A 8: ") + Sleutels(100001, 100016) + QStringLiteral(" | B 6: ") +
                        Sleutels(100017, 100028);
    // B05 (100025 - 100026) and B06 (100027 - 100028) seated in line A: A 10 pairs, B 4.
    const QString nieuw = QStringLiteral("geopend | A 10: ") + Sleutels(100001, 100016) + u' ' + Sleutels(100025, 100028) +
                          QStringLiteral(" | B 4: ") + Sleutels(100017, 100024);
    // "Demo dinsdag": lines A and B of 8 and 6 pairs as above, so the same keys in each line;
    // what changes is which pair sits at A01 and A02, and the reference of where they played.
    const QString dinsdag = QStringLiteral("geopend | A 8: ") + Sleutels(100001, 100016) + QStringLiteral(" | B 6: ") +
                            Sleutels(100017, 100028);
    return {
        {tlm::Opslag::SeatoraIndeling, QStringLiteral("Seatora, 'Volgende stap': paren van lijn B naar lijn A"),
         [] { return std::make_unique<Volgende>(); }, oud, nieuw, QString()},
        {tlm::Opslag::SeatoraParen, QStringLiteral("Seatora, paarnamen van een gespeelde zitting: A01 en A02 van plaats"),
         [] { return std::make_unique<Paren>(); },
         dinsdag + QStringLiteral(" | Spelers.txt: A01 100001 - 100002, A02 100003 - 100004 | SpelersCtr.txt: geen"),
         // The reference of the two places moved holds the pairs now there, those of every other
         // place the pairs the contracts were entered with.
         dinsdag + QStringLiteral(" | Spelers.txt: A01 100003 - 100004, A02 100001 - 100002 | SpelersCtr.txt: A01 100003 - 100004, "
                                  "A02 100001 - 100002"),
         QString()},
    };
}

}  // namespace opslagen
