#include "modAlgemeen.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Clubmappen.h"
#include "MappenIni.h"
#include "Mapverwijderen.h"
#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "Tekst.h"
#include "modMDB.h"
#include "modSchemas.h"
#include "modVasteParen.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace seatora {

tlm::Meldingen& Staat::meldingen() const { return omgeving.meldingen; }
void Staat::BepaalLijnSchemas() { modSchemas::BepaalLijnSchemas(*this); }
void Staat::VasteParenTonen() { modVasteParen::VasteParenTonen(*this); }
void Staat::LijnTabelUitbreiden() { modMDB::LijnTabelUitbreiden(*this); }
void Staat::LijnTabelInkorten() { modMDB::LijnTabelInkorten(*this); }
void Staat::LeesVastePaarSleutels(long long sleutel) {
    if (NieuwePaarGroepen != 0 && NieuwePaarGroepen != 1) return;
    const QString groep =
        sleutel >= 0 && sleutel < static_cast<long long>(GroepPerSpeler.size()) ? GroepPerSpeler[static_cast<size_t>(sleutel)] : QString();
    // A group text that is no plain file name gives no pair file (and so no partner).
    VastePaarBestand = modVasteParen::PaarBestand(*this, groep);
    modVasteParen::HaalPaarkeys(*this);
}

namespace modAlgemeen {

namespace {

int Geheel(const QString& s) { return tlm::RondGeheel(tlm::Val(s)); }

// Splits a colour order into its digit table; an order holding anything but the digits
// 1..`hoogste` reads as the default order.
void SplitsVolgorde(QString& volgorde, std::vector<int>& tabel, int hoogste) {
    bool goed = !volgorde.isEmpty();
    for (QChar c : volgorde)
        if (c < u'1' || c.unicode() > u'0' + hoogste) goed = false;
    if (!goed) {
        volgorde.clear();
        for (int i = 1; i <= hoogste; ++i) volgorde += QChar(u'0' + i);
    }
    tabel.assign(static_cast<size_t>(volgorde.size()) + 1, 0);
    for (int i = 0; i < volgorde.size(); ++i) tabel[static_cast<size_t>(i) + 1] = volgorde[i].unicode() - u'0';
}

// The settings' own lines, as Seatini.ini holds them.
QStringList SeatiniRegels(const Staat& st);
}  // namespace

QString MappenIniPad(const QString& programmaMap) {
    // The program's own source folder looks one level up; a club folder that merely lies below
    // a folder of that name keeps its own file (the one rule of the suite).
    return tlm::MappenIniPad(programmaMap, QStringLiteral("SEATORA"));
}

void StartInstellingen(Staat& st) {
    st.AfmeldlijstExtensie = QStringLiteral("TLMafm");
    st.PrintNaarPrinter = 0;
    st.KolomMarge = 0.2;
    st.BordLinks = 0;
    st.BordRechtsMarge = 0.5;
    st.BordTabel.maak(0);
    st.RondeSpelersPerLijn = QStringList{QString()};
    st.RegelHoogte = 4.23;
    st.NaamKolomBreedte = 32;
    const double breedtes[7] = {7, st.NaamKolomBreedte, st.NaamKolomBreedte, 3.5,
                                st.NaamKolomBreedte, st.NaamKolomBreedte, 8};
    st.KolomPosities[1] = 0;
    for (int i = 2; i <= 8; ++i) st.KolomPosities[i] = st.KolomPosities[i - 1] + breedtes[i - 2];
    st.BeschikbaarLinks = 0.3;
    st.BordBoven = 0.45;
    st.BeschikbaarAfstand = 0;
    st.BeschikbaarExtraBreedte = 4;
    st.NaamUitvullen = 1;
    st.NaamBreedte = 50;
    st.AantalRasterRegels = 100;
    st.LedenGroepKleuren = {QColor(), QColor(208, 255, 208), QColor(255, 255, 128), QColor(128, 255, 128),
                            QColor(128, 255, 255), QColor(255, 192, 128), QColor(255, 128, 255),
                            QColor(255, 128, 128), QColor(255, 255, 192), QColor(192, 192, 255)};
    st.LijnKleuren = {QColor(), QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 255, 0),
                      QColor(255, 153, 17), QColor(128, 255, 128), QColor(192, 255, 255)};
    st.KleurVolgordeLijnen = QStringLiteral("123456");
    st.KleurVolgordeGroepen = QStringLiteral("123456789");
    LijnKleurenNaarTabel(st);
    GroepKleurenNaarTabel(st);
    st.LijnInfoBreedte = 1.2;
    st.LijnInfoHoogte = 2.2;
    st.LettertypeTabel = {QStringLiteral("Times New Roman"), QStringLiteral("Arial"),
                          QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma")};
    st.LettergrootteTabel = {7, 8, 9};
    st.SpelerLettertype = 0;
    st.SpelerLettergrootte = 1;
    st.WaarschuwingsKleur = QColor(255, 0, 0);
    st.MeldingNaOphalen = 1;
    st.NaamOntbreekt = QStringLiteral("(naam ontbreekt)");
    st.OntbrekendId = 230;
    st.AfmeldlijstNaam.clear();

    st.MappenBestand = MappenIniPad(st.ProgrammaMap);
    st.IndivVariant = 0;
    // The club's folders as they lie in the club the program was started for (a club copied
    // or moved reads nothing of the copy it came from); the other keys as the file gives them.
    const auto club = tlm::LeesClub(st.MappenBestand);
    if (const auto regels = tlm::LeesRegels(st.MappenBestand); club && regels) {
        for (const QString& regel : *regels) {
            const QString sleutel = regel.section(u'=', 0, 0).toUpper() + u'=';
            if (!regel.contains(u'=')) continue;
            const QString w = tlm::InstellingWaarde(regel);
            // Keys in the order the file format lists them; the first that matches wins.
            if (sleutel == u"ACTZIT=") st.ActueleZitting = w;
            else if (sleutel == u"ONELIN=") st.EenLijn = Geheel(w);
            else if (sleutel == u"INDIVI=") st.IsIndividueel = Geheel(w);
            else if (sleutel == u"AANTRO=") st.AantalRondes = Geheel(w);
            else if (sleutel == u"SPELPR=") st.SpellenPerRonde = Geheel(w);
            else if (sleutel == u"SCHETY=") st.SchemaSoort = w;
            else if (sleutel == u"WIJZOK=") st.WijzigenToegestaan = Geheel(w);
            else if (sleutel == u"COMPET=") st.IsCompetitie = Geheel(w);
            else if (sleutel == u"SPINDE=") st.RondeIndeling = QString::number(Geheel(w));
            else if (sleutel == u"RODAFI=") st.RondedataNaam = w;
            else if (sleutel == u"ROSPFI=") st.RondeSpelersNaam = w;
            else if (sleutel == u"ACTCOM=") st.ActueleCompetitie = w;
            else if (sleutel == u"ACTCRO=") st.ActueleRonde = Geheel(w);
            else if (sleutel == u"ACTCZI=") st.ActueleRondeZitting = Geheel(w);
            else if (sleutel == u"ZINFOF=") st.ZitdataNaam = w;
            else if (sleutel == u"ZSPEFI=") st.SpelersNaam = w;
            else if (sleutel == u"INDIPL=") st.IndivVariant = Geheel(w);
            else if (sleutel == u"CLUBNA=") st.ClubNaam = w;
            else if (sleutel == u"RANKAAN=") st.RankingAan = Geheel(w);
            else if (sleutel == u"NEWPAGR=") st.NieuwePaarGroepen = Geheel(w);
            else if (sleutel == u"ZOD28UIT=") st.ZOD28Uit = Geheel(w);
            else if (sleutel == u"ODKEYS=") st.OnderdrukSleutels = w;
        }
        const tlm::MappenIni& m = club->mappen;
        st.DataMap = m.TLMMAP;
        st.ZittingenMap = m.ZITMAP;
        st.SpelersMap = m.SPEMAP;
        st.CompetitiesMap = m.COMMAP;
        st.RankingMap = m.RANKMAP;
        st.PlintoMap = m.PLINTOMAP;
        st.DocumentenMap = m.WINMAP;
    }

    // A club copied or moved is said, and folders of another computer; nothing is made beside
    // the club. The read-only mark is said once, on what the program writes in the club: its
    // settings file, and the folders of its concepts and absence lists.
    st.InstellingenBestandNaam = QStringLiteral("Seatini.ini");
    if (club)
        st.MappenOntbreken =
            tlm::ControleerClub(*club,
                                {{QStringLiteral("TLMmap="), st.DataMap}, {QStringLiteral("ZITmap="), st.ZittingenMap},
                                 {QStringLiteral("SpeMap="), st.SpelersMap}, {QStringLiteral("WINMAP="), st.DocumentenMap}},
                                {{st.ProgrammaMap, {st.InstellingenBestandNaam}},
                                 {tlm::PadIn(st.DataMap, QStringLiteral("SeatiniConcepten")), {}},
                                 {tlm::PadIn(st.DataMap, QStringLiteral("Afmeldlijsten")), {}}},
                                st.meldingen(), QString(), &st.AlleenLezenGemeld) == tlm::Clubstart::MapOntbreekt;
    if (st.MappenOntbreken) return;
    st.ConceptenMap = tlm::PadIn(st.DataMap, QStringLiteral("SeatiniConcepten"));
    st.AfmeldlijstenMap = tlm::PadIn(st.DataMap, QStringLiteral("Afmeldlijsten"));
    // (Not in a club whose read-only mark was just said: nothing can be made there.)
    if (!st.DataMap.isEmpty())
        for (const QString& map : {st.ConceptenMap, st.AfmeldlijstenMap})
            if (QString fout; !st.AlleenLezenGemeld.isGemeld(map) && !MaakMapAan(map, &fout))
                st.meldingen().waarschuwing(QStringLiteral("De map '") + QDir::toNativeSeparators(map) +
                                            QStringLiteral("' kan niet worden gemaakt.\r\n") + fout);
    st.RoodVakLinks = 8;
    st.RoodVakBreedte = st.NaamKolomBreedte - 9;
    st.OntbrekendeNaamTekst = QStringLiteral("  ") + st.NaamOntbreekt;
    st.FoutGezien = 0;
    st.StandaardOphaalBron = 0;

    if (tlm::BestaatBestand(tlm::PadIn(st.ProgrammaMap, st.InstellingenBestandNaam))) LeesSeatiniIni(st);
    LijnKleurenNaarTabel(st);
    GroepKleurenNaarTabel(st);
}

void LeesSeatiniIni(Staat& st) {
    st.FoutVlag = 0;
    const auto regels = tlm::LeesRegels(tlm::PadIn(st.ProgrammaMap, st.InstellingenBestandNaam));
    if (!regels) {
        st.FoutVlag = 1;
        return;
    }
    struct Sleutel {
        const char* naam;
        QString* tekst;
        int* getal;
    };
    const Sleutel sleutels[] = {
        {"KV1=", &st.KleurVolgordeLijnen, nullptr}, {"KV2=", &st.KleurVolgordeGroepen, nullptr},
        {"STAOPH=", nullptr, &st.StandaardOphaalBron}, {"LBSAVE=", &st.GroepenKeuze, nullptr},
        {"LIJNINFO=", nullptr, &st.ToonLijnInfo}, {"AFML=", &st.AfmeldDocPad, nullptr},
        {"SPFT=", nullptr, &st.SpelerLettertype}, {"SPFTH=", nullptr, &st.SpelerLettergrootte},
        {"MELDOPH=", nullptr, &st.MeldingNaOphalen}, {"TOONVTP=", nullptr, &st.ToonVastTafelPaar},
        {"CLIENT=", nullptr, &st.AfmeldadresModus}, {"VERWLIJNSP=", nullptr, &st.MenuVerwijderLijnSpelers},
        {"VULLIJNSP=", nullptr, &st.MenuVulLijnSpelers}, {"SPMELDNIET=", nullptr, &st.MeldSpelersNiet},
        // The optimiser's maker and his page, for "Wat is Plinto" (optional, empty by default).
        {"PLIMAKER=", &st.PlintoMaker, nullptr}, {"PLISITE=", &st.PlintoSite, nullptr},
    };
    for (const QString& regel : *regels) {
        for (const Sleutel& s : sleutels) {
            const auto w = tlm::SleutelWaarde(regel, QString::fromLatin1(s.naam));
            if (!w) continue;
            if (s.tekst) *s.tekst = *w;
            else *s.getal = tlm::GeheelDeel(tlm::Val(*w));
        }
    }
    // (As the file holds them: what is put right below is a change of this program's own.)
    st.SeatiniGelezen = SeatiniRegels(st);
    // Indexes outside their tables read as the start values.
    if (st.SpelerLettertype < 0 || st.SpelerLettertype > 3) st.SpelerLettertype = 0;
    if (st.SpelerLettergrootte < 0 || st.SpelerLettergrootte > 2) st.SpelerLettergrootte = 1;
    if (st.AfmeldadresModus == 1) st.AfmeldadresModus = 0;
}

namespace {
// The settings' own lines, as Seatini.ini holds them.
QStringList SeatiniRegels(const Staat& st) {
    const auto n = [](int v) { return QString::number(v); };
    QStringList regels = {
        "KV1=" + st.KleurVolgordeLijnen, "KV2=" + st.KleurVolgordeGroepen,
        "STAOPH=" + n(st.StandaardOphaalBron), "LBSAVE=" + st.GroepenKeuze,
        "LIJNINFO=" + n(st.ToonLijnInfo), "AFML=" + st.AfmeldDocPad,
        "SPFT=" + n(st.SpelerLettertype), "SPFTH=" + n(st.SpelerLettergrootte),
        "MELDOPH=" + n(st.MeldingNaOphalen), "TOONVTP=" + n(st.ToonVastTafelPaar),
        "CLIENT=" + n(st.AfmeldadresModus), "VERWLIJNSP=" + n(st.MenuVerwijderLijnSpelers),
        "VULLIJNSP=" + n(st.MenuVulLijnSpelers), "SPMELDNIET=" + n(st.MeldSpelersNiet),
    };
    // The optimiser's maker and page only when set, so that the file keeps its fourteen lines.
    if (!st.PlintoMaker.isEmpty()) regels << "PLIMAKER=" + st.PlintoMaker;
    if (!st.PlintoSite.isEmpty()) regels << "PLISITE=" + st.PlintoSite;
    return regels;
}
}  // namespace

bool SchrijfSeatiniIni(Staat& st) {
    if (st.AfmeldadresModus == 1) st.AfmeldadresModus = 0;
    const QStringList regels = SeatiniRegels(st);
    // Only what changed here since the file was read goes onto it: Absentor, and a Seatora on
    // another computer of the club, write it too. Keys of neither stay.
    const QString pad = tlm::PadIn(st.ProgrammaMap, st.InstellingenBestandNaam);
    QString fout;
    std::vector<tlm::AndersGezet> anders;
    if (!tlm::SchrijfEigenWijzigingen(pad, st.SeatiniGelezen, regels, &anders, &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het opslaan van de instellingen in ") +
                                    st.InstellingenBestandNaam + QStringLiteral(": ") + fout);
        return false;
    }
    st.SeatiniGelezen = regels;
    if (!anders.empty()) st.meldingen().informatie(tlm::AndersGezetTekst(pad, anders));
    return true;
}

void LijnKleurenNaarTabel(Staat& st) { SplitsVolgorde(st.KleurVolgordeLijnen, st.LijnKleurTabel, 6); }
void GroepKleurenNaarTabel(Staat& st) { SplitsVolgorde(st.KleurVolgordeGroepen, st.LedenGroepKleurTabel, 9); }

QString HaalLabelTekst(const Staat& st, const QString& sleutel) {
    const int n = LabelNummer(sleutel);
    if (n <= 0 || n >= static_cast<int>(st.lblN.size())) return QString();
    return st.lblN[static_cast<size_t>(n)].tekst;
}

QStringList NaamlabelTeksten(const Staat& st) {
    QStringList t;
    for (size_t n = 1; n < st.lblN.size(); ++n) t << st.lblN[n].tekst;
    return t;
}

QString SchoneBestandsnaam(const QString& naam) {
    QString s = naam;
    for (QChar c : QStringLiteral("\\/?:*><'|\"")) s.replace(c, u'_');
    return s;
}

bool MaakMapAan(const QString& pad, QString* fout) {
    if (tlm::BestaatIets(pad)) {
        if (tlm::BestaatMap(pad)) return true;
        if (fout) *fout = QStringLiteral("Er staat een bestand met die naam.");
        return false;
    }
    return tlm::MaakMap(pad, fout);
}

bool VerwijderMap(const QString& pad, const QString& binnen, QString* fout) {
    if (!tlm::BestaatIets(pad)) return true;
    return platform::VerwijderMapBoom(tlm::ZoekPad(pad), binnen, fout);
}

bool ShellAndWait(Staat& st, const QString& programma, const QStringList& argumenten, int vensterStijl,
                  const QString& werkmap) {
    const QString pad = st.BinMap.isEmpty() ? programma : QDir(st.BinMap).filePath(programma);
    const auto r = st.omgeving.processen.start(pad, argumenten, vensterStijl == 0, true, werkmap);
    if (!r.gestart) {
        st.meldingen().waarschuwing(QStringLiteral("Fout in Shell"));
        return false;
    }
    return true;
}

}  // namespace modAlgemeen

namespace modLeesUitZitting {

void SpelerIdsNaarLabelnrs(Staat& st) {
    // The lowest label number per member key.
    QHash<long long, int> perSleutel;
    for (int n = static_cast<int>(st.lblN.size()) - 1; n >= 1; --n)
        perSleutel.insert(modAlgemeen::HaalIdUitTekst(st.lblN[static_cast<size_t>(n)].tekst), n);
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        for (int k : {3, 5}) {
            QString& cel = st.BordTabel(r, k);
            if (cel.isEmpty()) continue;
            if (cel == QString::number(st.OntbrekendId)) {
                cel = st.NaamOntbreekt;
                continue;
            }
            bool ok = false;
            const long long sleutel = cel.trimmed().toLongLong(&ok);
            if (!ok) continue;
            const auto it = perSleutel.constFind(sleutel);
            if (it != perSleutel.constEnd()) cel = QStringLiteral("lbl") + QString::number(*it);
        }
    }
}

}  // namespace modLeesUitZitting

}  // namespace seatora
