#include "modCompBord.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modDeleteDir.h"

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

bool bordStart(Staat& st, const QString& programma, const QStringList& argumenten, const QString& naam) {
    const QString pad = QDir(st.BinMap).filePath(programma);
    const auto r = st.omgeving.processen.start(pad, argumenten, false, false);
    if (r.gestart) return true;
    st.meldingen().waarschuwing(QStringLiteral("Fout bij het aanroepen van '") + naam + QStringLiteral("'.\r\n") + r.fout);
    return false;
}

}  // namespace

// The seating program holds the session while it seats it: it is handed over.
bool StartSeatoraZitting(Staat& st) {
    if (!bordSchrijfMappen(st)) return false;
    st.ZittingSlot.DraagOver();
    return bordStart(st, QStringLiteral("Seatora"), {}, QStringLiteral("Seatora"));
}

bool StartSeatoraRonde(Staat& st, const QString& competitie, int ronde) {
    KiesZitting(st, competitie, ronde, 0);
    st.SpelersIndelen = QStringLiteral("1");
    bool ok = bordSchrijfMappen(st);
    if (ok) {
        st.ZittingSlot.DraagOver();
        ok = bordStart(st, QStringLiteral("Seatora"), {}, QStringLiteral("Seatora"));
    }
    st.SpelersIndelen = QStringLiteral("0");
    return ok;
}

bool StartZKexporter(Staat& st) {
    return bordStart(st, QStringLiteral("ZKexporter"), {QStringLiteral("/TLM2"), u'/' + st.ProgrammaMap},
                     QStringLiteral("ZKexporter"));
}

bool StartAbsentfetch(Staat& st) {
    return modDeleteDir::StartEnWacht(st, QDir(st.BinMap).filePath(QStringLiteral("Absentfetch")), {});
}

}  // namespace modCompBord
