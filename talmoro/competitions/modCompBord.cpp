#include "modCompBord.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "ZittingSlot.h"
#include "modAlgemeen.h"
#include "modDeleteDir.h"
#include "modZitData.h"

#include <QDir>

namespace modCompBord {

int HaalRo(int n, int z) { return z <= 0 ? 0 : (z + n - 1) / z; }
int HaalZit(int n, int z) { return z <= 0 ? 0 : (n - 1) % z + 1; }

double BlokHoogte(int zittingen) { return kRijAfstand * zittingen + 12.5; }
double VlakHoogte(int rondes, int zittingen) { return rondes * BlokHoogte(zittingen) + 10; }
double RondeTop(int ronde, int zittingen) { return BlokHoogte(zittingen) * (ronde - 1) + kBovenMarge; }
double ZittingTop(int ronde, int j, int zittingen) {
    return RondeTop(ronde, zittingen) + kHoogte + 0.5 + kRijAfstand * (j - 1);
}

void KiesZitting(Staat& st, const QString& competitie, int ronde, int zitting) {
    st.ActCompRonde = ronde;
    st.ActCompZitting = zitting;
    st.CompetitieModus = 1;
    st.ActieveCompetitie = competitie;
    st.ActieveZitting = competitie;
    st.SpelersIndelen = QStringLiteral("0");
    st.WijzigenOk = 1;
    st.EenLijn = 0;
    st.SchemaSoort = QStringLiteral("MULTI");
}

namespace {

bool bordSchrijfMappen(Staat& st) {
    QString fout;
    if (modAlgemeen::SchrijfMappenIni(st, &fout)) return true;
    st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van Mappen.ini.\r\n") + fout);
    return false;
}

platform::StartResultaat bordStart(Staat& st, const QString& programma, const QStringList& argumenten,
                                  const QString& naam) {
    // Not on a Mappen.ini that names another session than the one chosen here.
    if (!modAlgemeen::MagStarten(st, naam)) return {};
    const QString pad = QDir(st.BinMap).filePath(programma);
    const auto r = st.omgeving.processen.start(pad, argumenten, false, false);
    if (!r.gestart)
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het aanroepen van '") + naam + QStringLiteral("'.\r\n") +
                                    r.fout);
    return r;
}

// False after a warning when another program holds the folder `map` of what Seatora would
// seat (`wat`): Seatora is not started on it a second time, nor is anything written for it.
bool bordVrij(Staat& st, const QString& map, const QString& wat) {
    const auto houder = map.isEmpty() ? std::nullopt : tlm::ZittingHouderVan(map);
    if (!houder) return true;
    st.meldingen().waarschuwing(QStringLiteral("Let op. ") + wat + QStringLiteral(" is geopend in ") +
                                tlm::HouderTekst(*houder) +
                                QStringLiteral(".\r\n\r\nSeatora wordt er niet voor gestart: sluit eerst ") +
                                (houder->programma.isEmpty() ? QStringLiteral("dat programma") : houder->programma) +
                                QStringLiteral(", of ga daar verder."));
    return false;
}

// Seatora seats what Mappen.ini names. The session this program holds is handed over to
// it, and held here again once that Seatora has ended (it is not waited for), as long as
// this program has taken no other session meanwhile and still has this one active.
bool bordStartSeatora(Staat& st) {
    const QString map = st.ZittingSlot.map();
    st.ZittingSlot.DraagOver();
    const platform::StartResultaat r = bordStart(st, QStringLiteral("Seatora"), {}, QStringLiteral("Seatora"));
    if (!r.gestart) {
        // Nothing was started: held again at once, as it was held a moment ago.
        static_cast<void>(st.ZittingSlot.Houd(map));
        return false;
    }
    platform::Processen& processen = st.omgeving.processen;
    const qint64 pid = r.pid;
    st.ZittingSlot.NeemTerugNa([&processen, pid] { return pid > 0 && processen.loopt(pid); },
                               [&st, map] { return QDir::cleanPath(tlm::ZoekPad(modAlgemeen::ZittingMap(st))) == map; });
    return true;
}

}  // namespace

// The seating program holds the session while it seats it: it is handed over.
bool StartSeatoraZitting(Staat& st) {
    const QString naam = modAlgemeen::CompZittingNaam(st.ActieveCompetitie, st.ActCompRonde, st.ActCompZitting);
    if (!bordVrij(st, modAlgemeen::ZittingMap(st), QStringLiteral("De zitting '") + naam + u'\'')) return false;
    if (!bordSchrijfMappen(st)) return false;
    return bordStartSeatora(st);
}

bool StartSeatoraRonde(Staat& st, const QString& competitie, int ronde) {
    // A round Seatora seats already is left as it is, and so is what this program has chosen.
    const QString rondeMap = modZitData::RondeMap(st, competitie, ronde).value_or(QString());
    if (!bordVrij(st, tlm::BestaatMap(rondeMap) ? rondeMap : QString(),
                  QStringLiteral("Ronde-%1 van '").arg(ronde) + competitie + u'\''))
        return false;
    KiesZitting(st, competitie, ronde, 0);
    st.SpelersIndelen = QStringLiteral("1");
    const bool ok = bordSchrijfMappen(st) && bordStartSeatora(st);
    st.SpelersIndelen = QStringLiteral("0");
    return ok;
}

bool StartZKexporter(Staat& st) {
    return bordStart(st, QStringLiteral("ZKexporter"), {QStringLiteral("/TLM2"), u'/' + st.ProgrammaMap},
                     QStringLiteral("ZKexporter"))
        .gestart;
}

bool StartAbsentfetch(Staat& st) {
    return modDeleteDir::StartEnWacht(st, QDir(st.BinMap).filePath(QStringLiteral("Absentfetch")), {});
}

}  // namespace modCompBord
