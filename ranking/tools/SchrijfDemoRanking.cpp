// Builds a ranking session's table and pairs file from the loose sessions of a folder, as a
// club does it in the result window: each session's result fetched, its ranking points
// computed by the session's method and stored in the next free session column, oldest
// session first:
//   SchrijfDemoRanking <data folder> <ranking session> <folder of loose sessions>
// The ranking session's Ranking.ini gives the method and its settings; RankDim.txt and
// RankZitPa.txt are made anew. The program's own routines compute and write everything, so
// the files are exactly what the program makes of those sessions. Any message other than the
// count of a store stops it.

#include "Bestanden.h"
#include "Getal.h"
#include "Melding.h"
#include "RankStaat.h"
#include "modAlgemeen.h"
#include "modBereken.h"
#include "modRKacties.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

using namespace ranking;

namespace {

int Fout(const QString& tekst) {
    std::fprintf(stderr, "%s\n", qPrintable(tekst));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "gebruik: SchrijfDemoRanking <datamap> <ranking-sessie> <map met losse zittingen>\n");
        return 2;
    }
    const QString map = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString sessie = QString::fromLocal8Bit(argv[2]);
    tlm::TestMeldingen meldingen;
    RankStaat st(meldingen);
    st.ProgrammaMap = map;
    st.RankingsMap = tlm::PadIn(map, QStringLiteral("Rankings"));
    st.SpelersMap = tlm::PadIn(map, QStringLiteral("TLMspelers"));
    st.ZittingenMap = QDir(QString::fromLocal8Bit(argv[3])).absolutePath();
    st.ParenPerGroep = 1;
    st.StartRankingsAan = true;
    if (!tlm::IsEnkeleNaam(sessie) || !tlm::BestaatMap(tlm::PadIn(st.RankingsMap, sessie)))
        return Fout(QStringLiteral("geen Ranking-sessie '%1' in %2").arg(sessie, st.RankingsMap));
    modAlgemeen::LeesSpelerHoofdbestand(st);
    if (st.LeesFout != 0) return Fout(QStringLiteral("het spelerbestand in %1 is niet gelezen").arg(st.SpelersMap));
    modAlgemeen::MaakSessiePaden(st, sessie);
    if (!tlm::BestaatBestand(st.RankingIniPad)) return Fout(QStringLiteral("geen %1").arg(st.RankingIniPad));
    modAlgemeen::LeesRankingIni(st);
    st.AantRanks = st.AantalLaatsteScores;
    for (const QString& pad : {st.RankDimPad, st.RankZitPaPad})
        if (QString fout; !tlm::VerwijderBestand(pad, &fout)) return Fout(fout);
    modRKacties::NieuweTabel(st, StandaardRegels, StandaardZittingen + VasteKolommen);

    std::vector<modBereken::ZittingKeuze> zittingen = modBereken::LosseZittingen(st);
    std::reverse(zittingen.begin(), zittingen.end());  // oldest first
    if (zittingen.empty()) return Fout(QStringLiteral("geen losse zittingen in %1").arg(st.ZittingenMap));
    for (const auto& z : zittingen) {
        meldingen.getoond.clear();
        const QString zitMap = tlm::PadIn(st.ZittingenMap, z.naam);
        const QString perc = tlm::PadIn(zitMap, QStringLiteral("PercZit.txt"));
        modBereken::Uitslag u;
        u.butler = modBereken::IsButlerZitting(tlm::PadIn(zitMap, QStringLiteral("Zitdata.txt")), modBereken::Bron::Los) == 1;
        if (!modBereken::MaakLijnTabel(st, perc, st.RekenWijze, st.AantalCompLijnen, u))
            return Fout(QStringLiteral("%1: %2").arg(z.naam, meldingen.teksten().join(u'|')));
        const modBereken::Rek rek = modBereken::Rekfactor(QString::number(u.aantalLijnen()), st.AantalCompLijnen);
        if (!rek.geldig) return Fout(QStringLiteral("%1: geen rekfactor").arg(z.naam));
        modBereken::Parameters p;
        p.methode = st.RekenWijze;
        p.tsp = st.TopScoreParen;
        p.tsb = st.TopScoreButler;
        p.bz = static_cast<float>(LeesGetal(rek.bz));
        p.sz = static_cast<float>(LeesGetal(rek.sz));
        if (!modBereken::BerekenPunten(st, u, p)) return Fout(QStringLiteral("%1: %2").arg(z.naam, meldingen.teksten().join(u'|')));
        const QStringList kolommen = modBereken::KolomKeuze(st);
        if (kolommen.isEmpty()) return Fout(QStringLiteral("%1: geen vrije kolom").arg(z.naam));
        const long long n = modBereken::KolomUitTekst(kolommen.first());
        const auto r = modBereken::Opslaan(st, u, n, modBereken::KolomSpec(z.datum, z.naam, u.butler), perc);
        const QStringList m = meldingen.teksten();
        static const QRegularExpression telling(QStringLiteral("^\\d+ rankings verwerkt\\.$"));
        if (!r.geschreven || m.size() != 1 || !telling.match(m.first()).hasMatch())
            return Fout(QStringLiteral("%1: %2").arg(z.naam, m.join(u'|')));
        std::printf("%s: %s in Zit-%lld\n", qPrintable(z.naam), qPrintable(m.first()), n);
    }
    return 0;
}
