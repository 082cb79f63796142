#include "Routines.h"

#include "Bestandsacties.h"
#include "Bestanden.h"
#include "Instellingbestand.h"
#include "Getallen.h"
#include "Clubmappen.h"
#include "MappenIni.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "ZKDbestand.h"

#include <QDir>
#include <QFile>

namespace zkexporter::Routines {

namespace {

const QString kRoutCrLf = QStringLiteral("\r\n");

// The value of `sleutel` (with "=", upper case) in the lines: the rest after the first "="
// of the last line whose upper-cased start equals the key; empty optional when none does.
std::optional<QString> RoutWaarde(const QStringList& regels, const QString& sleutel) {
    std::optional<QString> w;
    for (const QString& r : regels)
        if (auto v = tlm::SleutelWaarde(r, sleutel)) w = std::move(v);
    return w;
}

int RoutGeheel(const QString& s) { return tlm::RondGeheel(tlm::Val(s.trimmed())); }

// A folder name from the hand-over file: used only when it is one plain name.
QString RoutNaam(const QString& s) { return tlm::IsEnkeleNaam(s) ? s : QString(); }

}  // namespace

Opdrachtregel LeesOpdrachtregel(const QString& regel) {
    Opdrachtregel o;
    const qsizetype a = regel.indexOf(u'/');
    if (a < 0) return o;
    const qsizetype b = regel.indexOf(u'/', a + 1);
    const QString woord = (b < 0 ? regel.mid(a + 1) : regel.mid(a + 1, b - a - 1)).trimmed();
    if (woord == u"TLM2") o.modus = 2;
    else if (woord == u"TLM1") o.modus = 1;
    if (b >= 0) o.map = regel.mid(b + 1).trimmed();
    return o;
}

void ZetMappen(Staat& st, int modus, const QString& map) {
    st.StartModus = modus;
    st.StartMap = map;
    st.HoofdMap = map;
    st.BigdealMap = tlm::PadIn(map, QStringLiteral("BridgeZK/Bigdeal"));
    st.PlaybridgeMap = tlm::PadIn(map, QStringLiteral("BridgeZK/PlayBridge"));
    st.ExcelMap = tlm::PadIn(map, QStringLiteral("BridgeZK/Excelmap"));
    st.ProgrammaMap = tlm::PadIn(map, QStringLiteral("BridgeZK/ZKexporter"));
    st.ZKDiniPad = tlm::PadIn(st.ProgrammaMap, QStringLiteral("ZKD.ini"));

    const QString pad = tlm::PadIn(map, QStringLiteral("Mappen.ini"));
    // The club's folders as they lie in the club the program was started for: a club copied or
    // moved reads and writes nothing of the copy it came from.
    const auto club = tlm::LeesClub(pad);
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad));
    st.MappenGelezen = club && regels;
    if (!st.MappenGelezen) return;
    const tlm::MappenIni* m = &club->mappen;
    // A copied or moved club is said, and folders of another computer; nothing is made beside
    // the club. The read-only mark is said once, on what the program writes in the club: its
    // settings and the PDF log.
    const QString pdfLog = RoutNaam(RoutWaarde(*regels, QStringLiteral("PDFLOGN=")).value_or(st.PdfLogNaam));
    st.MappenOntbreken =
        tlm::ControleerClub(*club, {{QStringLiteral("TLMmap="), m->TLMMAP}, {QStringLiteral("ZITmap="), m->ZITMAP}},
                            {{m->TLMMAP, pdfLog.isEmpty() ? QStringList() : QStringList{pdfLog}},
                             {st.ProgrammaMap, {QStringLiteral("ZKD.ini")}}},
                            st.meldingen, QString(), &st.AlleenLezenGemeld) == tlm::Clubstart::MapOntbreekt;
    if (st.MappenOntbreken) return;
    if (!m->TLMMAP.isEmpty()) st.HoofdMap = m->TLMMAP;
    st.ZittingenMap = m->ZITMAP;
    st.ActieveZitting = RoutNaam(m->ACTZIT);
    st.CompsMap = m->COMMAP;
    st.CompetitieModus = RoutGeheel(m->COMPET);
    st.ActieveCompetitie = RoutNaam(m->ACTCOM);
    st.ActCompRonde = RoutGeheel(m->ACTCRO);
    st.ActCompZitting = RoutGeheel(m->ACTCZI);
    st.ClubNaam = m->CLUBNA;
    st.PdfMap = m->TLMPDF;
    st.Win2PDFaan = RoutGeheel(m->WIN2PDF);
    st.ZitdataNaam = RoutNaam(RoutWaarde(*regels, QStringLiteral("ZINFOF=")).value_or(st.ZitdataNaam));
    st.MaakPDF = RoutGeheel(RoutWaarde(*regels, QStringLiteral("MAAKPDF=")).value_or(QString()));
    st.ZitPdfMap = RoutNaam(RoutWaarde(*regels, QStringLiteral("ZITPDFMAP=")).value_or(st.ZitPdfMap));
    st.PDFauto = RoutGeheel(RoutWaarde(*regels, QStringLiteral("PDFAUTO=")).value_or(QString()));
    st.PdfLogNaam = RoutNaam(RoutWaarde(*regels, QStringLiteral("PDFLOGN=")).value_or(st.PdfLogNaam));
    st.PrintenIpvPDF = RoutGeheel(RoutWaarde(*regels, QStringLiteral("PRIPVPDF=")).value_or(QString()));
    if (modus != 2) return;

    QString sessie;
    if (st.CompetitieModus == 0 && !st.ActieveZitting.isEmpty()) {
        sessie = tlm::PadIn(st.ZittingenMap, st.ActieveZitting);
        st.ZittingNaam = st.ActieveZitting;
    } else if (st.CompetitieModus == 1 && !st.ActieveCompetitie.isEmpty()) {
        sessie = tlm::PadIn(st.CompsMap, st.ActieveCompetitie + QStringLiteral("/Ronde-") + QString::number(st.ActCompRonde) +
                                             QStringLiteral("/Zitting-") + QString::number(st.ActCompZitting));
        st.ZittingNaam = st.ActieveCompetitie + QStringLiteral(" Ronde-") + QString::number(st.ActCompRonde) +
                         QStringLiteral(" Zitting-") + QString::number(st.ActCompZitting);
    }
    if (sessie.isEmpty() || !tlm::BestaatMap(sessie)) return;
    st.SessieMap = sessie;
    st.SpelverdMap = tlm::PadIn(sessie, QStringLiteral("SpelVerd"));
    // The deals are written in the session's deal folder: what a save killed while writing
    // left there goes, and files with the read-only mark there or in the session are said
    // once, with the way forward (not again for a club said already).
    static_cast<void>(tlm::OpenSchrijfmappen({{sessie, {}}, {st.SpelverdMap, {QStringLiteral("SPVD-*.txt")}}},
                                             QStringLiteral("de zitting '") + st.ZittingNaam + u'\'',
                                             st.meldingen, &st.AlleenLezenGemeld));
    // a deal folder that cannot be made is named when a line's deals are written into it
    if (!tlm::BestaatMap(st.SpelverdMap)) static_cast<void>(tlm::MaakMap(st.SpelverdMap));
}

namespace {
QStringList ZKDiniRegels(const Staat& st) {
    return {QStringLiteral("ALLEENBD=") + QString::number(st.AlleenBD ? 1 : 0),
            QStringLiteral("CONVERTENG=") + QString::number(st.ConvertEng ? 1 : 0)};
}
}  // namespace

int LeesZKDini(Staat& st) {
    st.FoutStatus = 0;
    st.ZKDiniGelezen.clear();
    const auto regels = tlm::LeesRegels(st.ZKDiniPad);
    if (!regels) {
        st.meldingen.waarschuwing(kRoutCrLf + QStringLiteral("Het ini.bestand ") + st.ZKDiniPad + QStringLiteral(" is niet te vinden!") + kRoutCrLf);
        st.FoutStatus = 1;
        return 1;
    }
    for (const QString& r : *regels) {
        const QString w = tlm::InstellingWaarde(r);
        if (r.left(9).toUpper() == u"ALLEENBD=") st.AlleenBD = RoutGeheel(w) == 1;
        else if (r.left(11).toUpper() == u"CONVERTENG=") st.ConvertEng = RoutGeheel(w) == 1;
    }
    st.ZKDiniGelezen = tlm::EigenRegelsZoalsGelezen(*regels, ZKDiniRegels(st));
    return 0;
}

bool SchrijfZKDini(Staat& st) {
    QString fout;
    // Settings that did not change are not written (the program writes them at its start).
    // A key this program does not know stays in the file, and so does a setting the exporter
    // on another computer of the club saved since this one read the file; a setting both
    // changed is said.
    const QStringList eigen = ZKDiniRegels(st);
    std::vector<tlm::AndersGezet> anders;
    const QStringList regels = tlm::VoegEigenWijzigingenIn(tlm::LeesRegels(tlm::ZoekPad(st.ZKDiniPad)).value_or(QStringList{}),
                                                           st.ZKDiniGelezen, eigen, &anders);
    if (tlm::MaakMap(st.ProgrammaMap, &fout) &&
        tlm::SchrijfAtomairAlsAnders(st.ZKDiniPad, tlm::CodeerCp1252(tlm::VoegRegelsSamen(regels)), &fout)) {
        st.ZKDiniGelezen = eigen;
        if (!anders.empty()) st.meldingen.informatie(tlm::AndersGezetTekst(st.ZKDiniPad, anders));
        return true;
    }
    st.meldingen.waarschuwing(QStringLiteral("Het ini.bestand ") + st.ZKDiniPad + QStringLiteral(" kan niet worden weggeschreven.") +
                              kRoutCrLf + fout);
    return false;
}

QString BestandsnaamKaal(const QString& pad) {
    const qsizetype s = std::max(pad.lastIndexOf(u'\\'), pad.lastIndexOf(u'/'));
    const QString naam = pad.mid(s + 1);
    const qsizetype p = naam.indexOf(u'.');
    return p < 0 ? naam : naam.left(p);
}

QString MapVanPad(const QString& pad) {
    const qsizetype s = std::max(pad.lastIndexOf(u'\\'), pad.lastIndexOf(u'/'));
    return s < 0 ? pad : pad.left(s + 1);
}

QString ZKDcode(const QStringList& tokens) {
    QString code;
    for (const QString& t : tokens) {
        const int n = tlm::ZkdKaartNummer(t);
        code += tlm::ZkdTeken(n == 0 ? 1 : n);
    }
    return code;
}

QStringList KaartTokens(const QStringList& rij) {
    QStringList tokens;
    static const QString kleuren = QStringLiteral("SHRK");
    for (int z = 0; z < 4; ++z) {
        for (int k = 0; k < 4; ++k) {
            const qsizetype kol = 4 + 5 * z + k;
            const QString cel = kol < rij.size() ? rij.at(kol).trimmed() : QString();
            if (cel == u"-") continue;
            for (qsizetype i = 0; i < cel.size(); ++i) {
                if (cel.at(i) == u' ') continue;
                QString rang(cel.at(i));
                if (cel.at(i) == u'1' && i + 1 < cel.size() && cel.at(i + 1) == u'0') {
                    rang = QStringLiteral("10");
                    ++i;
                }
                tokens << kleuren.at(k) + rang;
            }
        }
    }
    return tokens;
}

int MaakZKDcodes(Staat& st) {
    st.FoutStatus = 0;
    st.ZKDcodeTabel = QStringList{QString()};
    for (int i = 1; i <= std::min(st.Bron.hoog, tlm::SpelTabel::AantalSpellen); ++i) {
        QStringList rij;
        for (int k = 0; k <= 22; ++k) rij << st.Bron.tabel.waarde(i, k);
        const QStringList tokens = KaartTokens(rij);
        if (tokens.isEmpty()) continue;
        while (st.ZKDcodeTabel.size() <= i) st.ZKDcodeTabel << QString();
        st.ZKDcodeTabel[i] = ZKDcode(tokens);
    }
    if (st.HoogsteBronSpel() == 0)
        st.meldingen.waarschuwing(QStringLiteral("Er zitten geen spellenverdelingen in dit bestand.") + kRoutCrLf);
    VulSpellen(st);
    return 0;
}

void VulSpellen(Staat& st) {
    st.OverTeBrengen.clear();
    for (int i = 1; i <= st.HoogsteBronSpel(); ++i) {
        if (st.AantalLijnSpellen != 0 && i > st.AantalLijnSpellen) break;
        if (!st.ZKDcodeTabel.at(i).trimmed().isEmpty()) st.OverTeBrengen << i;
    }
}

QString BronFormaat(const Staat& st) { return st.Dup1 ? QStringLiteral("DUP1") : st.BronBestand.toUpper().right(3); }

bool ConvertMogelijk(const Staat& st) {
    if (st.BronGeladen != 1) return false;
    if (st.BronKeuze != 0) return true;
    static const QStringList formaten = {QStringLiteral("PBN"), QStringLiteral("CSV"), QStringLiteral("DLM"), QStringLiteral("DUP"),
                                         QStringLiteral("DUP1")};
    return formaten.contains(BronFormaat(st));
}

bool SchrijfPdfLog(const Staat& st, const QString& tekst) {
    if (st.PdfLogNaam.isEmpty()) return false;
    return tlm::VoegRegelToe(tlm::PadIn(st.HoofdMap, st.PdfLogNaam), tekst);
}

}  // namespace zkexporter::Routines
