#include "modAlgemeen.h"

#include "Bestanden.h"
#include "Clubmappen.h"
#include "Getallen.h"
#include "Houder.h"
#include "Instellingbestand.h"
#include "Melding.h"
#include "Register.h"
#include "Staat.h"
#include "Tekst.h"
#include "modComp.h"
#include "modZitData.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <functional>
#include <variant>

namespace modAlgemeen {
namespace {

enum class Soort { Geheel, Tekst, QVKnop };

// One key of TLM.ini: where its value lives and its default after a failed read.
struct Sleutel {
    const char* naam;
    Soort soort;
    std::variant<int Staat::*, QString Staat::*> veld;
    std::optional<int> standaard;
};

const std::vector<Sleutel>& Sleutels() {
    static const std::vector<Sleutel> s = {
        {"COMPE=", Soort::Geheel, &Staat::CompetitieModus, {}},
        {"QVKNOP=", Soort::QVKnop, &Staat::chkQVKnopAan, {}},
        {"QVEXE=", Soort::Tekst, &Staat::ScoreviaExe, {}},
        {"CLUBN=", Soort::Tekst, &Staat::ClubNaam, {}},
        {"KNOPRT=", Soort::Geheel, &Staat::KnopRT, 1},
        {"RANKAAN=", Soort::Geheel, &Staat::RankAan, 1},
        {"MAKEPDF=", Soort::Geheel, &Staat::MaakPDF, 1},
        {"WIN2PDFAAN=", Soort::Geheel, &Staat::Win2PDFaan, {}},
        {"TLMUSS=", Soort::Geheel, &Staat::TLMussAan, 1},
        {"ZOD28UIT=", Soort::Geheel, &Staat::ZOD28Uit, 0},
        {"BWSOK1=", Soort::Geheel, &Staat::BWSok1, 1},
        {"BWSOK2=", Soort::Geheel, &Staat::BWSok2, 1},
        {"LOGBOK=", Soort::Geheel, &Staat::LogboekOk, {}},
        {"MINBWS=", Soort::Geheel, &Staat::MinBWS, 1},
        {"DFIMPG=", Soort::Tekst, &Staat::StandaardImportGroep, {}},
        {"CVORPB=", Soort::Geheel, &Staat::CompVensterTop, {}},
        {"BCSEXE=", Soort::Tekst, &Staat::BCSexe, {}},
        {"SVAUTOM=", Soort::Geheel, &Staat::SpelverdNaarBM, {}},
        {"MELDPAGR=", Soort::Geheel, &Staat::MeldingPaGr, {}},
        {"GBZD=", Soort::Geheel, &Staat::GBZitnaam, {}},
        {"GBSN=", Soort::Geheel, &Staat::GBSpelernamen, {}},
        {"GBTN=", Soort::Geheel, &Staat::GBTegenstanders, {}},
        {"GBCN=", Soort::Geheel, &Staat::GBClubnaam, {}},
        {"GBSCHN=", Soort::Geheel, &Staat::GBSchemanr, {}},
        {"GBLOC=", Soort::Geheel, &Staat::GBLocatie, {}},
        {"GBNEWB=", Soort::Geheel, &Staat::GBNieuwBlad, {}},
        {"GBLT=", Soort::Geheel, &Staat::GBLeentafel, {}},
        {"RANKDEC=", Soort::Geheel, &Staat::RankDecimalen, 1},
        {"DEFSCH=", Soort::Tekst, &Staat::StandaardSchema, {}},
        {"TLMIMEX=", Soort::Geheel, &Staat::TLMimexAan, {}},
        {"IMPBRIT=", Soort::Geheel, &Staat::ImpBrit, {}},
        {"ODKEYS=", Soort::Tekst, &Staat::OnderdrukCodes, {}},
        {"GBPRMERK=", Soort::Tekst, &Staat::GBPrinterMerk, {}},
    };
    return s;
}

// Sets one key from its value text; false when the value is refused.
bool ZetWaarde(Staat& st, const Sleutel& k, const QString& waarde) {
    if (k.soort == Soort::Tekst) {
        st.*std::get<QString Staat::*>(k.veld) = waarde;
        return true;
    }
    const auto v = tlm::NaarInt16(tlm::Val(waarde));
    if (!v) return false;
    if (k.soort == Soort::QVKnop && (*v < 0 || *v > 2)) return false;
    st.*std::get<int Staat::*>(k.veld) = *v;
    return true;
}

QString InstellingenPad(const Staat& st) {
    return st.InstellingenBestand.isEmpty() ? tlm::PadIn(st.ProgrammaMap, QStringLiteral("TLM.ini"))
                                            : st.InstellingenBestand;
}

const QString kPersonal = QStringLiteral(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal");
const QString kUserPersonal = QStringLiteral(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders\\Personal");

// True when the text can be a settings file: no control characters (but tab, the line
// ends and the end-of-file mark), no byte that Windows-1252 leaves undefined, and, when
// it holds anything, at least one known key.
bool IsInstellingenTekst(const QString& inhoud) {
    for (QChar c : inhoud) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n' && u != 0x1A) || (u >= 0x7F && u < 0xA0))
            return false;
    }
    if (inhoud.trimmed().isEmpty()) return true;
    tlm::ItemLezer lezer(inhoud);
    while (auto item = lezer.volgende())
        for (const Sleutel& k : Sleutels())
            if (tlm::SleutelWaarde(*item, QString::fromLatin1(k.naam))) return true;
    return false;
}

// Keeps an unreadable settings file as "<name>.onleesbaar" beside it and says so, once
// for the same bytes.
void BewaarOnleesbaar(Staat& st, const QString& pad) {
    const auto kopie = tlm::BewaarKopieNaast(pad, QStringLiteral(".onleesbaar"));
    if (kopie && !kopie->nieuw) return;
    st.meldingen().waarschuwing(
        QStringLiteral("Het instellingenbestand '") + pad +
        (kopie ? QStringLiteral("' kon niet worden gelezen en is bewaard als '") + kopie->pad +
                     QStringLiteral("'.\r\nDe instellingen beginnen opnieuw met de standaardwaarden.")
               : QStringLiteral("' kon niet worden gelezen, en er kon geen kopie van worden bewaard.")));
}

// The settings' own lines, as the file holds them.
QStringList EigenInstellingRegels(const Staat& st) {
    QStringList regels;
    for (const Sleutel& k : Sleutels()) {
        const QString waarde = k.soort == Soort::Tekst ? st.*std::get<QString Staat::*>(k.veld)
                                                       : QString::number(st.*std::get<int Staat::*>(k.veld));
        regels << QString::fromLatin1(k.naam) + waarde;
    }
    return regels;
}
}  // namespace

QString MaakStandaardDocumentenMap(platform::GeheugenRegister& register_, const QString& standaard) {
    if (register_.bestaat(kPersonal)) return QString();
    if (standaard.isEmpty()) return QStringLiteral("Het systeem noemt geen map Documenten voor deze gebruiker.");
    QString fout;
    if (!QFileInfo(standaard).isDir() && !tlm::MaakMap(standaard, &fout)) return fout;
    register_.zet(kPersonal, standaard);
    return QString();
}

void ZetStandaardDocumentenMap(platform::GeheugenRegister& register_) {
    (void)MaakStandaardDocumentenMap(register_, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString DocumentenMapSleutel() { return kPersonal; }

QString GeenDocumentenMapTekst(const Staat& st) {
    return QStringLiteral("Controleer of de DocumentenMap aanwezig is.\n\n") +
           (st.DocumentenMapFout.isEmpty() ? QString() : st.DocumentenMapFout + u'\n') +
           QStringLiteral("Geef de map op in het bestand '") +
           QDir::toNativeSeparators(tlm::PadIn(st.ProgrammaMap, QStringLiteral("registry.ini"))) +
           QStringLiteral("' met de regel:\n") + kPersonal + QStringLiteral("=<de map>\n\nU kunt nu niet verder!");
}

void ZetStandaardInstellingen(Staat& st) {
    st.ZOD28Uit = 0;
    st.KnopRT = 1;
    st.RankAan = 1;
    st.RankDecimalen = 1;
    st.MaakPDF = 1;
    st.TLMussAan = 1;
    st.BWSok1 = 1;
    st.BWSok2 = 1;
    st.MinBWS = 1;
}

void LeesInstellingen(Staat& st) {
    const QString pad = InstellingenPad(st);
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (!inhoud) {
        st.MeldingPaGr = 0;
        ZetStandaardInstellingen(st);
        return;
    }
    if (!IsInstellingenTekst(*inhoud)) {
        // Not a settings file at all: the start values hold, and the file is kept beside it
        // before anything writes the settings over it.
        st.MeldingPaGr = 0;
        ZetStandaardInstellingen(st);
        BewaarOnleesbaar(st, pad);
        return;
    }
    // A refused value gets the default of its key (or keeps what it had) and the reading
    // goes on, so that one bad line never costs the user the settings behind it.
    tlm::ItemLezer lezer(*inhoud);
    while (auto item = lezer.volgende()) {
        for (const Sleutel& k : Sleutels()) {
            const auto waarde = tlm::SleutelWaarde(*item, QString::fromLatin1(k.naam));
            if (!waarde) continue;
            if (!ZetWaarde(st, k, *waarde) && k.standaard) st.*std::get<int Staat::*>(k.veld) = *k.standaard;
            break;
        }
    }
    // (As the file holds them: what the start puts right below is a change of its own.)
    st.InstellingenGelezen = EigenInstellingRegels(st);
    if (st.RankDecimalen == 0) st.RankDecimalen = 1;
    st.MeldingPaGr = 0;
}

bool SchrijfInstellingen(Staat& st, QString* fout) {
    if (st.chkQVKnopAan == 0) st.ScoreviaMap.clear();
    const QStringList regels = EigenInstellingRegels(st);
    // A key this program does not know (of another version of it, or typed in) stays where it
    // is; a file that is no settings file (kept aside when it was read) gives nothing. Only
    // what changed here since the file was read is put onto it: a Talmoro on another computer
    // of the club may have saved its own change meanwhile.
    QStringList bestaand;
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(InstellingenPad(st)));
    if (inhoud && IsInstellingenTekst(*inhoud)) bestaand = tlm::SplitsRegels(*inhoud);
    std::vector<tlm::AndersGezet> anders;
    const QStringList nieuw = tlm::VoegEigenWijzigingenIn(bestaand, st.InstellingenGelezen, regels, &anders);
    if (!inhoud || bestaand != nieuw) {
        if (!tlm::SchrijfRegelsAtomair(InstellingenPad(st), nieuw, fout)) return false;
    }
    st.InstellingenGelezen = regels;
    if (!anders.empty()) st.meldingen().informatie(tlm::AndersGezetTekst(InstellingenPad(st), anders));
    return true;
}

bool SchrijfInstellingenMeld(Staat& st) {
    QString fout;
    if (SchrijfInstellingen(st, &fout)) return true;
    st.meldingen().waarschuwing(QStringLiteral("De instellingen kunnen niet opgeslagen worden in ") +
                                QDir::toNativeSeparators(tlm::ZoekPad(InstellingenPad(st))) + QStringLiteral(":\r\n") +
                                fout);
    return false;
}

int BestaatRegisterWaarde(const Staat& st, const QString& naam) {
    return st.omgeving.register_.bestaat(naam) ? -1 : 0;
}

void LeesDocumentenMap(Staat& st) {
    st.DocumentenMap.clear();
    QString naam;
    if (BestaatRegisterWaarde(st, kPersonal) != 0) naam = kPersonal;
    else if (BestaatRegisterWaarde(st, kUserPersonal) != 0) naam = kUserPersonal;
    else return;
    st.DocumentenMap = st.omgeving.register_.lees(naam).value_or(QString());
}

bool MaakMapAlsNodig(const QString& map, QString* fout) {
    const QString pad = tlm::ZoekPad(map);
    if (QFileInfo::exists(pad)) return true;  // a file of that name counts as present
    return tlm::MaakMap(pad, fout);
}

void ToonLaatsteBackup(Staat& st) {
    const auto inhoud = tlm::LeesTekstBestand(tlm::PadIn(st.ProgrammaMap, QStringLiteral("LaBU.txt")));
    if (!inhoud) return;
    tlm::ItemLezer lezer(*inhoud);
    const auto naam = lezer.volgende();
    if (!naam || naam->isEmpty()) return;
    st.LaatsteBackupTekst = u'(' + *naam + u')';
}

bool SchrijfLaatsteBackup(Staat& st, const QString& tekst) {
    return tlm::SchrijfRegelsAtomair(tlm::PadIn(st.ProgrammaMap, QStringLiteral("LaBU.txt")), {tekst});
}

bool SchrijfPDFlog(Staat& st, const QString& tekst) {
    return tlm::VoegRegelToe(tlm::PadIn(st.ProgrammaMap, st.PDFLogNaam), tekst);
}

void SchrijfPDFlogOfMeld(Staat& st, const QString& tekst) {
    if (SchrijfPDFlog(st, QStringLiteral(" - ") + tekst)) return;
    st.meldingen().waarschuwing(tekst + QStringLiteral("\r\n\r\n(Het PDF-logbestand '") +
                                QDir::toNativeSeparators(tlm::PadIn(st.ProgrammaMap, st.PDFLogNaam)) +
                                QStringLiteral("' kan niet worden bijgeschreven.)"));
}

QString ZittingMap(const Staat& st) {
    const auto map = st.CompetitieModus == 0
                         ? modZitData::ZittingMap(st, st.ActieveZitting)
                         : modZitData::CompZittingMap(st, st.ActieveCompetitie, st.ActCompRonde, st.ActCompZitting);
    return map.value_or(QString());
}

QString CompZittingNaam(const QString& competitie, int ronde, int zitting) {
    return competitie + QStringLiteral("  Zitting-%1 (Ronde-%2)").arg(zitting).arg(ronde);
}

bool IsNogActieveZitting(Staat& st, const QString& map, const QString& naam, const QString& gevolg) {
    if (QDir::cleanPath(ZittingMap(st)) == QDir::cleanPath(map)) return true;
    st.meldingen().waarschuwing(QStringLiteral("Dit venster hoort bij zitting '") + naam +
                                QStringLiteral("', maar de actieve zitting is nu '") + st.ZittingTitel +
                                QStringLiteral("'.\n\n") + gevolg +
                                QStringLiteral(" Sluit het venster en open het opnieuw voor de actieve zitting."));
    return false;
}

bool MaakUSSmap(Staat& st) {
    const QString map = ZittingMap(st);
    if (map.isEmpty()) return false;
    const QString uss = tlm::PadIn(map, QStringLiteral("USS"));
    return MaakMapAlsNodig(uss) && MaakMapAlsNodig(tlm::PadIn(uss, QStringLiteral("PDFs")));
}

void LeesRankFormules(Staat& st) {
    st.RankFormuleRijen = QStringList{QString()};
    const QString pad = tlm::PadIn(st.ProgrammaMap, QStringLiteral("RankFormulesKort.csv"));
    const auto regels = tlm::LeesRegels(pad);
    if (!regels) return;
    // Every formula whole: nine fields, the six after the text numbers. A table cut short
    // would give a line count another line's formula, or none: it is not taken at all.
    // (An empty row that a spreadsheet saved as its separators is an empty line.)
    for (qsizetype i = 0; i < regels->size(); ++i) {
        if (tlm::IsLegeRegel(regels->at(i), u';')) continue;
        const QStringList v = regels->at(i).split(u';');
        bool getallen = v.size() == 9;
        for (int k = 0; getallen && k < 9; ++k) {
            if (k == 2) continue;
            bool ok = false;
            QString(v[k]).replace(u',', u'.').trimmed().toDouble(&ok);
            getallen = ok;
        }
        if (getallen) continue;
        st.meldingen().waarschuwing(QStringLiteral("De tabel met rankingformules ") + QDir::toNativeSeparators(pad) +
                                    QStringLiteral(" is beschadigd: regel ") + QString::number(i + 1) +
                                    QStringLiteral(" is geen hele formule.\r\nEr worden geen rankingpunten berekend."));
        return;
    }
    for (QString r : *regels) st.RankFormuleRijen << (tlm::IsLegeRegel(r, u';') ? QString() : r.replace(u',', u'.'));
}

void KiesRankFormule(Staat& st) {
    if (st.chkUitslag_TI != 0) st.RankAantalLijnen = 1;
    for (int i = 1; i < st.RankFormuleRijen.size(); ++i) {
        QString rij = st.RankFormuleRijen[i];
        rij.replace(u'.', u',');
        const QStringList v = rij.split(u';');
        if (v.size() < 9) continue;  // a usable row has at least nine fields
        if (tlm::LeesDecimaal(v[0]) != st.RankCompl) continue;
        if (tlm::LeesDecimaal(v[1]) != st.RankAantalLijnen) continue;
        st.RankFormuleTekst = v[2];
        for (int p = 1; p <= 6; ++p) st.RankParam[p] = static_cast<float>(tlm::LeesDecimaal(v[2 + p]));
        return;
    }
}

void LeesSpelSplitsingen(Staat& st) {
    st.LeesStatus = 0;
    st.SplitsRegels = QStringList{QString()};
    st.GroepKleuren = {};
    st.GroepKleuren[2] = QColor(192, 255, 255);
    st.GroepKleuren[3] = QColor(255, 192, 192);
    st.GroepKleuren[4] = QColor(192, 255, 192);
    const auto regels = tlm::LeesRegels(st.SplitsingenBestand);
    if (!regels) {
        st.LeesStatus = 1;
        return;
    }
    for (const QString& r : *regels)
        if (!r.isEmpty()) st.SplitsRegels << r;
}

namespace {

QString MappenPad(const Staat& st) {
    return st.MappenBestand.isEmpty() ? tlm::PadIn(st.ProgrammaMap, QStringLiteral("Mappen.ini")) : st.MappenBestand;
}

// The session Mappen.ini names with this program's state: the main choice and the session.
QString MappenSessie(const Staat& st) {
    if (st.CompetitieModus == 0) return QStringLiteral("0|") + st.ActieveZitting;
    return QStringLiteral("1|%1|%2|%3").arg(st.ActieveCompetitie).arg(st.ActCompRonde).arg(st.ActCompZitting);
}

}  // namespace

QString SessieNaam(const Staat& st) {
    if (st.CompetitieModus == 0) return st.ZittingTitel.isEmpty() ? st.ActieveZitting : st.ZittingTitel;
    return CompZittingNaam(st.ActieveCompetitie, st.ActCompRonde, st.ActCompZitting);
}

QString MappenIniFoutTekst(const Staat& st, const QString& fout) {
    return QStringLiteral("Het bestand Mappen.ini, waarin de andere programma's lezen welke zitting hier gekozen is, "
                          "kon niet worden geschreven:\r\n") +
           QDir::toNativeSeparators(tlm::ZoekPad(MappenPad(st))) + QStringLiteral("\r\n") + fout;
}

void SchrijfMappenIniMeld(Staat& st) {
    QString fout;
    if (SchrijfMappenIni(st, &fout) || st.MappenIniGemeld) return;  // said already
    st.MappenIniGemeld = true;
    st.meldingen().waarschuwing(MappenIniFoutTekst(st, fout) +
                                QStringLiteral("\r\n\r\nZolang dat niet lukt, start Talmoro geen ander programma."));
}

bool SchrijfMappenIniVoorStart(Staat& st, const QString& programma) {
    QString fout;
    if (SchrijfMappenIni(st, &fout)) return true;
    st.MappenIniGemeld = true;
    st.meldingen().waarschuwing(MappenIniFoutTekst(st, fout) + QStringLiteral("\r\n\r\n") + programma +
                                QStringLiteral(" is niet gestart: het zou een andere zitting krijgen dan die hier "
                                               "gekozen is."));
    return false;
}

bool MagStarten(Staat& st, const QString& programma) {
    // Before this program's first write there is nothing to compare with.
    if (!st.MappenIniSessie) return st.MappenIniFout.isEmpty() || SchrijfMappenIniVoorStart(st, programma);
    if (st.MappenIniFout.isEmpty() && *st.MappenIniSessie == MappenSessie(st)) return true;
    return SchrijfMappenIniVoorStart(st, programma);
}

bool SchrijfMappenIni(Staat& st, QString* fout) {
    const QString sessie = MappenSessie(st);
    // The session handed over is the one held active. One that another program holds is
    // handed over from here only when this program handed it over itself: Mappen.ini names
    // it already.
    const QString zitMap = ZittingMap(st);
    if (st.ZittingSlot.Houd(zitMap) == tlm::ZittingSlot::Uitkomst::Bezet && st.MappenIniSessie != sessie) {
        if (const auto houder = tlm::ZittingHouderVan(zitMap)) {
            if (fout)
                *fout = QStringLiteral("De zitting '") + SessieNaam(st) + QStringLiteral("' is geopend in ") +
                        tlm::HouderTekst(*houder) +
                        QStringLiteral("; voor een zitting die een ander programma open houdt, wordt niets doorgegeven.");
            return false;
        }
    }
    st.ButlerLijnen.clear();
    if (st.LijnTabel.bovenRij() >= 1 && st.LijnTabel.bovenKolom() >= 11) {
        QString f;
        if (st.LijnTabel(1, 11) == u"1") {
            st.ButlerLijnen = QStringLiteral("A");
            f = QStringLiteral("1");
        }
        for (int i = 2; i <= st.LijnTabel.bovenRij(); ++i) {
            st.LijnTabel(i, 11) = f;
            if (f == u"1") st.ButlerLijnen += QChar(64 + i);
        }
    }
    if (st.CompetitieModus == 0) {
        st.AantalRondes = tlm::GeheelDeel(tlm::Val(st.lblActSchema.right(2)));
    } else {
        st.AantalRondes = tlm::GeheelDeel(tlm::Val(st.Competitiedata.waarde(0, 14)));
    }
    // A competition that names no boards per round hands on its default; none read, nothing.
    const QString spelPR = st.CompetitieModus == 0          ? st.cmbSppr
                           : st.Competitiedata.geldig(0, 6) ? QString::number(modComp::SpellenPerRonde(st))
                                                            : QString();
    const auto n = [](int v) { return QString::number(v); };
    const QStringList regels = {
        "TLMmap=" + st.ProgrammaMap,
        QStringLiteral("AppExe=Talmoro"),
        "ZITmap=" + st.ZittingenMap,
        "ADMMap=" + st.AdminMap,
        "INDmap=" + st.IndelingMap,
        "SpeMap=" + st.SpelersMap,
        "FSCMAP=" + st.FormScannerMap,
        "FSctrM=" + st.FormScannerZitMap,
        QStringLiteral("FSctrF=FSctr.txt"),
        "COMMAP=" + st.CompsMap,
        "ACTZit=" + st.ActieveZitting,
        "ONElin=" + n(st.EenLijn),
        "INDIVI=" + n(st.IndivSchema),
        "MULTIE=" + n(st.MultiSchema),
        "AantRo=" + n(st.AantalRondes),
        "SpelPR=" + spelPR,
        "ScheTy=" + st.SchemaSoort,
        "WijzOk=" + n(st.WijzigenOk),
        "Compet=" + n(st.CompetitieModus),
        "SpInde=" + st.SpelersIndelen,
        QStringLiteral("RoDaFi=Rondedata.txt"),
        QStringLiteral("RoSpFi=RondeSpelers.txt"),
        "ActCom=" + st.ActieveCompetitie,
        "ActCRo=" + n(st.ActCompRonde),
        "ActCZi=" + n(st.ActCompZitting),
        QStringLiteral("ZinfoF=Zitdata.txt"),
        QStringLiteral("ZspeFi=Spelers.txt"),
        "CompTI=" + n(st.CompTopIntegraal),
        "INDIPL=" + n(st.IndivVariant),
        "Butlyn=" + st.ButlerLijnen,
        "Clubna=" + st.ClubNaam,
        "CTspel=" + st.CTspelTekst,
        "DFIMPG=" + st.StandaardImportGroep,
        "RANKMAP=" + st.RankingsMap,
        "RANKAAN=" + n(st.RankAan),
        "TLMPDF=" + st.PDFMap,
        "WIN2PDF=" + n(st.Win2PDFaan),
        "MAAKPDF=" + n(st.MaakPDF),
        QStringLiteral("NEWPAGR=1"),
        QStringLiteral("ZITPDFMAP=PDFs"),
        "PDFAUTO=" + n(st.PDFauto),
        "PDFLOGN=" + (st.PDFauto == 1 ? st.PDFLogNaam : QString()),
        QStringLiteral("NBBSLMAP=NBB4-VTzittingSlems"),
        "RANKDEC=" + n(st.RankDecimalen),
        "ZOD28UIT=" + n(st.ZOD28Uit),
        "PLINTOMAP=" + st.PlintoMap,
        "WINMAP=" + st.DocumentenMap,
        "PRIPVPDF=" + n(st.PrintIpvPDF),
        "ODKEYS=" + st.OnderdrukCodes,
    };
    // What the file holds beside this program's own lines stays: the folders of another
    // computer that shares the club (its own path to it, its Documents folder) and keys of
    // another program or version. A file that is there but cannot be read is not written over.
    QString reden;
    const QString pad = tlm::ZoekPad(MappenPad(st));
    QStringList bestaand;
    if (QFileInfo::exists(pad)) {
        const auto gelezen = tlm::LeesRegels(pad, &reden);
        if (!gelezen) {
            st.MappenIniFout = QStringLiteral("het bestand dat er staat kan niet worden gelezen (") +
                               (reden.isEmpty() ? QStringLiteral("onbekende fout") : reden) +
                               QStringLiteral("); wat een andere computer erin bewaart, zou verloren gaan");
            st.MappenIniSessie.reset();
            if (fout) *fout = st.MappenIniFout;
            return false;
        }
        bestaand = *gelezen;
    }
    reden.clear();
    if (!tlm::SchrijfAtomair(MappenPad(st), tlm::MappenIniBytes(tlm::MappenIniRegelsVanComputer(bestaand, regels,
                                                                                                  platform::ComputerNaam())),
                             &reden)) {
        // The file holds what it held; the session it named is no longer known for sure.
        st.MappenIniFout = reden.isEmpty() ? QStringLiteral("onbekende fout") : reden;
        st.MappenIniSessie.reset();
        if (fout) *fout = st.MappenIniFout;
        return false;
    }
    st.MappenIniFout.clear();
    st.MappenIniGemeld = false;
    st.MappenIniSessie = sessie;
    return true;
}

}  // namespace modAlgemeen
