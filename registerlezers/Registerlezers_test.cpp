// Every name of the table of text sources, in every form another tool saves the register in,
// read by every program that reads the register, at two starts of two programs one after the
// other (each pair, in both orders, and one program twice): each start gives member 100001
// the name the register then holds, the two starts say the nearest letters at most once
// between them (once when the name changes, never when it does not), nothing else is said, and
// no save is refused for the name (Rosterix saves a change of another member at its start).
#include "Lezertabel.h"

#include "Codepagina.h"
#include "Tekstbronnen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace registerlezers {
namespace {

const std::vector<Lezer>& Lezers() {
    static const std::vector<Lezer> l = {TalmoroLezer(), SeatoraLezer(),  RankingLezer(), PrimavoLezer(),
                                         GrandeloLezer(), TlmpublishLezer(), RosterixLezer()};
    return l;
}

void ControleerStart(const Start& s, const tlm::toets::Bronnaam& g, const char* programma) {
    SCOPED_TRACE(programma);
    EXPECT_EQ(s.naam, g.geschreven());
    EXPECT_TRUE(s.opslag.isEmpty()) << s.opslag.toStdString();
    for (const QString& t : s.gezegd)
        EXPECT_TRUE(t.startsWith(tlm::AanpassingenInleiding())) << t.toStdString();
}

}  // namespace

TEST(Registerlezers, ElkeBronnaamBijTweeStartsVanTweeProgrammas) {
    int gevallen = 0;
    for (const tlm::toets::Bronnaam& g : tlm::toets::kBronnamen) {
        for (const tlm::toets::Registervorm& vorm : tlm::toets::RegisterVormen(g)) {
            for (const Lezer& eerste : Lezers()) {
                for (const Lezer& tweede : Lezers()) {
                    SCOPED_TRACE(g.naam().toStdString() + ", " + vorm.naam + ": " + eerste.programma + " en dan " +
                                 tweede.programma);
                    QTemporaryDir club;
                    ASSERT_TRUE(QDir().mkpath(club.filePath(QStringLiteral("TLMspelers"))));
                    QFile f(club.filePath(QStringLiteral("TLMspelers/TLMspelers.txt")));
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    f.write(vorm.inhoud);
                    f.close();
                    const Start a = eerste.start(club.path());
                    const Start b = tweede.start(club.path());
                    ControleerStart(a, g, eerste.programma);
                    ControleerStart(b, g, tweede.programma);
                    EXPECT_EQ(a.gezegd.size() + b.gezegd.size(), g.verandert() ? 1 : 0)
                        << (a.gezegd + b.gezegd).join(u'|').toStdString();
                    EXPECT_EQ(a.gezegd.size(), g.verandert() ? 1 : 0);
                    ++gevallen;
                }
            }
        }
    }
    RecordProperty("gevallen", gevallen);
}

}  // namespace registerlezers
