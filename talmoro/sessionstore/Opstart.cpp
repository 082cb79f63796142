#include "Opstart.h"
#include "modRekprog.h"

#include "Alleenlezen.h"
#include "Bestandsacties.h"
#include "Bestanden.h"
#include "Clubmappen.h"
#include "Getallen.h"
#include "Melding.h"
#include "Samenopslag.h"
#include "Staat.h"
#include "Terugzetting.h"
#include "modAlgemeen.h"
#include "modAlgemeen_Spelers.h"
#include "modHaalSchemadata.h"
#include "modZitData.h"
#include "modCTroutines.h"
#include "modZitDefaults.h"
#include "modNBBuitwisseling.h"

#include <QDir>
#include <algorithm>

namespace talmoro {

void ZetProgrammaMappen(Staat& st, const QString& programmaMap) {
    st.ProgrammaMap = programmaMap;
    const auto in = [&](const char* naam) { return tlm::PadIn(programmaMap, QString::fromLatin1(naam)); };
    st.InstellingenBestand = in("TLM.ini");
    st.MappenBestand = in("Mappen.ini");
    st.ZittingenMap = in("Zittingen");
    st.SpelersMap = in("TLMspelers");
    st.CompsMap = in("Comps");
    st.RankingsMap = in("Rankings");
    st.PDFMap = in("TLMpdfs");
    st.PlintoMap = in("Plinto");
    st.FormScannerMap = in("Blankora");
    st.AdminMap = programmaMap;
    st.IndelingMap = programmaMap;
}

QString BereidDataMapVoor(platform::GeheugenRegister& register_, const QString& documenten, const QString& dataMap,
                          const QString& binMap, tlm::Meldingen& meldingen) {
    const QString documentenFout = modAlgemeen::MaakStandaardDocumentenMap(register_, documenten);
    // A new data folder gets the movement schemas that ship with the program.
    const QString schemas = tlm::PadIn(dataMap, QStringLiteral("Schemas.txt"));
    if (!tlm::BestaatBestand(schemas)) {
        QString fout;
        // Without it the session choice says that no schema can be read; the reason is told here.
        if (!tlm::KopieerBestand(tlm::PadIn(binMap, QStringLiteral("Schemas.txt")), schemas, &fout))
            meldingen.waarschuwing(QStringLiteral("De schema's van het programma konden niet in de gegevensmap worden "
                                                  "gezet.\r\n") + fout);
    }
    return documentenFout;
}

bool MeldAlleenLezenEenmaal(Staat& st, const std::vector<tlm::Schrijfmap>& mappen, const QString& wat) {
    // A folder below one said already (a session of a club copied from a CD) is not said again.
    return tlm::OpenSchrijfmappen(mappen, wat, st.meldingen(), &st.AlleenLezenGemeld);
}

std::vector<tlm::Schrijfmap> ClubSchrijfmappen(const Staat& st) {
    QStringList club = {QStringLiteral("TLM.ini"), QStringLiteral("Mappen.ini"), QStringLiteral("LaBU.txt"),
                        QStringLiteral("ZitTemp.txt"), QStringLiteral("Ontm.ini"), QStringLiteral("LogCTR.temp")};
    if (!st.PDFLogNaam.isEmpty()) club << st.PDFLogNaam;
    return {{st.ProgrammaMap, club}, {st.SpelersMap, {}}};
}

tlm::Schrijfmap ZittingSchrijfmap(const QString& map) {
    return {map,
            {QStringLiteral("HandCtr*.txt"), QStringLiteral("Zitdata.txt"), QStringLiteral("Rondedata.txt"),
             QStringLiteral("Spelers.txt"), QStringLiteral("RondeSpelers.txt"), QStringLiteral("PercZit*.txt"),
             QStringLiteral("PercRa*.txt"), QStringLiteral("SpelSplitsingen.txt"), QStringLiteral("TIgr.txt"),
             QStringLiteral("BWSpad.txt"), QStringLiteral("CTspecs-*.txt"), QStringLiteral("GBopm.txt"),
             QStringLiteral("SpelersNBBnr.txt"), QStringLiteral("NBBlidSpecs.txt"), QStringLiteral("CompBums.txt"),
             QStringLiteral("CompPerc.txt"), QStringLiteral("MinZit.txt"), QStringLiteral("PromDegr.txt")}};
}

tlm::Schrijfmap CompetitieSchrijfmap(const QString& map) {
    return {map, {QStringLiteral("Compdata.txt"), QStringLiteral("CompBums.txt"), QStringLiteral("CompPerc.txt")}};
}

OpstartVerslag Opstarten(Staat& st) {
    OpstartVerslag v;
    modAlgemeen::LeesInstellingen(st);
    // What a save killed while writing left behind goes; a club whose files carry the
    // read-only mark is told so once, before anything is written (its sessions then are not
    // told again).
    static_cast<void>(MeldAlleenLezenEenmaal(st, ClubSchrijfmappen(st), QStringLiteral("de clubmap")));
    // A restore that stays cut off (the club folder read-only now) holds part of the club in its
    // work folder: nothing of the club is read or made, so that no half club is shown.
    if (tlm::IsTerugzettingOnaf(st.ProgrammaMap)) {
        v.clubNietHeel = true;
        return v;
    }
    modAlgemeen::LeesDocumentenMap(st);
    if (st.DocumentenMap.isEmpty()) return v;
    v.documentenGevonden = true;
    // The exchange folders gathered into one folder: a gathering cut off is finished first, and
    // the folders are then used (and made when missing) there.
    modNBBuitwisseling::MaakVerzamelingAf(st, v.meldingen);
    modRekprog::ControleerWin2PDF(st);

    QStringList mappen = {st.ZittingenMap, st.SpelersMap, st.CompsMap, st.RankingsMap, st.PDFMap,
                          tlm::PadIn(st.SpelersMap, QStringLiteral("Parenmap")), st.PlintoMap};
    QStringList uitwissel;
    if (st.ZOD28Uit == 0) uitwissel << QStringLiteral("ZOD28-Uitslagen");
    uitwissel << QStringLiteral("NBB4-Leden") << QStringLiteral("NBB4-Uitslagen")
              << QStringLiteral("NBB4-ZittingIndelingen") << QStringLiteral("NBB4-Diversen")
              << QStringLiteral("NBB4-VTzittingSlems");
    // One already in the gathering folder is not made anew beside what is left to move.
    const QString verzamel = tlm::PadIn(st.DocumentenMap, modNBBuitwisseling::kVerzamelMapNaam);
    // The results of the older federation program are no part of the gathering: they stay in
    // the Documents folder itself.
    for (const QString& u : uitwissel)
        if (u == QStringLiteral("ZOD28-Uitslagen")) mappen << tlm::PadIn(tlm::DocumentenZelf(st.DocumentenMap), u);
        else if (!tlm::BestaatIets(tlm::PadIn(verzamel, u))) mappen << tlm::PadIn(st.DocumentenMap, u);
    for (const QString& m : mappen) {
        if (!modAlgemeen::MaakMapAlsNodig(m)) v.meldingen << QStringLiteral("Map niet gemaakt: ") + m;
    }
    // A session or competition (or a session of the Stepbridge copy, or a line split off a
    // Stepbridge list) that a power cut cut off while it was made leaves no folder that holds
    // nothing but its temporary files (its name would be taken by nothing).
    // A save cut off there that this start finished or undid, and that changed folders (a
    // competition's sessions removed), is said.
    QStringList afgemaakt;
    static_cast<void>(tlm::RuimAfgebrokenMappenOp({st.ZittingenMap, st.CompsMap, tlm::PadIn(st.ProgrammaMap, QStringLiteral("SB")),
                                                   tlm::PadIn(st.ProgrammaMap, QStringLiteral("Stepbridge"))},
                                                  &afgemaakt));
    // A logo of the library saved with its picture and cut off: finished here, or said.
    {
        const QString logos = tlm::PadIn(st.ProgrammaMap, st.LogoMapNaam);
        std::vector<tlm::OnafgemaakteOpslag> onaf;
        static_cast<void>(tlm::MaakOnderbrokenOpslagenAf(
            {tlm::PadIn(logos, st.LogoAfbMapNaam), tlm::PadIn(logos, st.LogoInfoMapNaam)}, &onaf, &afgemaakt));
        for (const tlm::OnafgemaakteOpslag& o : onaf)
            if (const QString t = tlm::OnafgemaakteOpslagTekst(o); !afgemaakt.contains(t)) afgemaakt << t;
    }
    if (!afgemaakt.isEmpty()) st.meldingen().informatie(afgemaakt.join(QStringLiteral("\r\n\r\n")));

    st.BackupStandaardMap = tlm::PadIn(st.DocumentenMap, QStringLiteral("Backups-TLM"));
    if (st.StandaardImportGroep.isEmpty()) st.StandaardImportGroep = QStringLiteral("Gr05-");
    st.SpelersIndelen = QStringLiteral("0");
    st.ActCompRonde = 1;
    st.ActCompZitting = 1;
    st.SchemaBestand = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Schemas.txt"));
    if (!modHaalSchemadata::LeesSchemaIndex(st)) v.meldingen << QStringLiteral("Schemabestand niet gelezen: ") + st.SchemaBestand;

    // The member files are made empty when missing; then the names are read.
    for (const char* naam : {"TLMspelers.txt", "TLMGroepen.txt"}) {
        const QString pad = tlm::PadIn(st.SpelersMap, QString::fromLatin1(naam));
        // made only while missing: one another computer of the club made meanwhile is kept
        if (tlm::MaakBestandAlsNieuw(pad, QByteArray()) == tlm::NieuwBestand::Mislukt)
            v.meldingen << QStringLiteral("Niet gemaakt: ") + pad;
    }
    if (const QString fout = modAlgemeen::LeesLeden(st); !fout.isEmpty()) v.meldingen << fout;
    QString fout;
    // A failure is said (once; not again for a club just told its files are read-only).
    if (st.AlleenLezenGemeld.isGemeld(st.ProgrammaMap)) st.MappenIniGemeld = true;
    if (!modAlgemeen::SchrijfMappenIni(st, &fout)) {
        v.meldingen << QStringLiteral("Mappen.ini: ") + fout;
        if (!st.MappenIniGemeld)
            st.meldingen().waarschuwing(modAlgemeen::MappenIniFoutTekst(st, fout) +
                                        QStringLiteral("\r\n\r\nZolang dat niet lukt, start Talmoro geen ander programma."));
        st.MappenIniGemeld = true;
    }
    st.MeldingPaGr = 1;
    modAlgemeen::LeesRankFormules(st);
    modAlgemeen::ToonLaatsteBackup(st);
    st.OpstartGereed = 1;
    return v;
}

bool KiesZitting(Staat& st, const QString& naam) {
    const auto map = modZitData::ZittingMap(st, naam);
    if (!map) return false;
    st.CompetitieModus = 0;
    st.ActieveZitting = naam;
    st.ZittingTitel = naam;
    st.ZittingPad = *map;
    st.ZitdataBestand = tlm::PadIn(*map, QStringLiteral("Zitdata.txt"));
    st.ContractenBestand = tlm::PadIn(*map, QStringLiteral("HandCtr.txt"));
    st.SpelersBestand = tlm::PadIn(*map, QStringLiteral("Spelers.txt"));
    st.SplitsingenBestand = tlm::PadIn(*map, QStringLiteral("SpelSplitsingen.txt"));
    static_cast<void>(MeldAlleenLezenEenmaal(st, {ZittingSchrijfmap(*map)}, QStringLiteral("de zitting '") + naam + u'\''));
    if (!modZitData::LeesZitdata(st)) return false;
    st.MaxParen = 0;
    for (int i = 1; i <= st.LijnTabel.bovenRij(); ++i)
        st.MaxParen = std::max(st.MaxParen, tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(i, 3))));
    const bool paren = modZitDefaults::LeesSpelersParenMeld(st);
    // The combination tables of the session, as the main window's choice reads them (a file
    // that does not read whole is named by its reader).
    modCTroutines::ZoekCTspecsBestanden(st, *map);
    if (!st.CTlijnen.isEmpty()) modCTroutines::LeesCTspecs(st);
    modZitDefaults::RegelOverzichtLijnen(st);
    modAlgemeen::SchrijfMappenIniMeld(st);
    return paren;
}

QStringList ZittingNamen(const Staat& st) {
    QStringList namen = tlm::MapInhoud(st.ZittingenMap, {}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    return namen;
}

}  // namespace talmoro
