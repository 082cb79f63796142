/*
 * Keeps the library of logos: a text file with one record per logo, and a .bmp per logo in a
 * folder beside it. A record is a name filled out to a fixed width, followed by five numbers, and
 * the trimmed name is the key that ties record and picture together. LeesLogoInfo reads the file
 * for a window, which later hands back both the records it read and the records it now holds;
 * saving reads the file again and merges the two with what is there at that moment. Lines that
 * cannot be read are carried along and end up at the bottom.
 */
#include "modLogos.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Samenopslag.h"
#include "Staat.h"
#include "Tekst.h"

#include <QDir>

namespace modLogos {

namespace {

// A number of a record: plain ("600"), or as an older writer put it (" 600", "600.0").
std::optional<int> LogoGetal(const QString& veld) {
    // The whole field must be a number: "600.0" is taken as 600, but "600px" gives nothing and
    // LeesLogoRecord then refuses the record.
    const QString t = veld.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return tlm::NaarInt32(v);
}

// The text of a file line: between its double quotes when it has them.
QString LogoRegelTekst(const QString& regel) {
    // What follows the closing quote is dropped; without a closing quote the rest of the line is
    // taken.
    const QString t = regel.trimmed();
    if (t.startsWith(u'"')) {
        const qsizetype eind = t.indexOf(u'"', 1);
        return eind < 0 ? t.mid(1) : t.mid(1, eind - 1);
    }
    return t;
}

}  // namespace

QString LogoRecord::tekst() const {
    // Filling out does not shorten: a name longer than NaamBreedte comes out whole, and
    // LeesLogoRecord would refuse that record.
    return naam.trimmed().leftJustified(NaamBreedte, u' ') + u',' + QString::number(schaal) + u',' +
           QString::number(links) + u',' + QString::number(boven) + u',' + QString::number(breedte) + u',' +
           QString::number(hoogte);
}

std::optional<LogoRecord> LeesLogoRecord(const QString& tekst) {
    const qsizetype komma = tekst.indexOf(u',');
    if (komma < 0) return std::nullopt;
    LogoRecord r;
    r.naam = tekst.left(komma).trimmed();
    // The name runs to the first comma, which is why NaamFout allows no comma in it.
    if (r.naam.isEmpty() || r.naam.size() > NaamBreedte) return std::nullopt;
    const QStringList velden = tekst.mid(komma + 1).split(u',');
    if (velden.size() < 5) return std::nullopt;
    // The same order as tekst() writes. Fields after the fifth are ignored.
    int* doelen[] = {&r.schaal, &r.links, &r.boven, &r.breedte, &r.hoogte};
    for (int i = 0; i < 5; ++i) {
        const auto g = LogoGetal(velden[i]);
        if (!g) return std::nullopt;
        *doelen[i] = *g;
    }
    return r;
}

QString LogoMap(const Staat& st) { return tlm::PadIn(st.ProgrammaMap, st.LogoMapNaam); }
QString LogoAfbMap(const Staat& st) { return tlm::PadIn(LogoMap(st), st.LogoAfbMapNaam); }
QString LogoInfoBestand(const Staat& st) {
    return tlm::PadIn(tlm::PadIn(LogoMap(st), st.LogoInfoMapNaam), st.LogoInfoBestandNaam);
}

bool LogoMap_Aanmaken(const Staat& st, QString* fout) {
    // Stops at the first folder that fails, so the second is not tried then.
    return tlm::MaakMap(LogoAfbMap(st), fout) && tlm::MaakMap(tlm::PadIn(LogoMap(st), st.LogoInfoMapNaam), fout);
}

QString LogoAfbeeldingPad(const Staat& st, const QString& naam) {
    const QString n = naam.trimmed();
    // Trimmed first, because records hold the name filled out with blanks. An empty result tells
    // the callers that there is no picture to load or save.
    if (!NaamFout(n).isEmpty()) return QString();
    const QString bestand = n + QStringLiteral(".bmp");
    if (!tlm::IsEnkeleNaam(bestand)) return QString();
    return tlm::PadIn(LogoAfbMap(st), bestand);
}

namespace {

// A line of the library file as a record (the name filled out to its width); none when it
// cannot be read as one.
std::optional<QString> LogoRecordRegel(const QString& regel) {
    // Looser than LeesLogoRecord: the numbers are not looked at, so a record with a bad number
    // stays in the library as text.
    const QString tekst = LogoRegelTekst(regel);
    const qsizetype komma = tekst.indexOf(u',');
    const QString naam = komma < 0 ? QString() : tekst.left(komma).trimmed();
    if (komma < 0 || naam.size() > NaamBreedte) return std::nullopt;
    return naam.leftJustified(NaamBreedte, u' ') + tekst.mid(komma);
}

}  // namespace

LogoInfo LeesLogoInfo(const QString& pad) {
    LogoInfo uit;
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad));
    if (!regels) return uit;
    uit.bestaat = true;
    for (int i = 0; i < regels->size(); ++i) {
        const QString& regel = regels->at(i);
        // Blank lines are not kept, but they do count in the line numbers given for unreadable
        // lines.
        if (regel.trimmed().isEmpty()) continue;
        const std::optional<QString> record = LogoRecordRegel(regel);
        if (!record) {
            uit.onleesbaar << regel;
            uit.onleesbaarNr << i + 1;
            continue;
        }
        uit.regels << *record;
    }
    return uit;
}

LogoInfo LeesLogoInfo(const Staat& st) { return LeesLogoInfo(LogoInfoBestand(st)); }

bool SchrijfLogoInfo(const QString& pad, const QStringList& regels, const QStringList& onleesbaar) {
    QStringList uit;
    uit.reserve(regels.size() + onleesbaar.size());
    // Records go through WriteTekst, while unreadable lines are put back bare, as they stood,
    // after all the records.
    for (const QString& r : regels) uit << tlm::WriteTekst(r);
    uit << onleesbaar;
    return tlm::SchrijfRegelsAtomair(tlm::ZoekPad(pad), uit);
}

namespace {

// The library's lines as BewaarLogoInfo writes them.
QStringList SamengevoegdeLogoInfo(const QString& pad, const QStringList& gelezen, const QStringList& regels,
                                  std::vector<tlm::AndersGezet>* andersGezet) {
    // The merge compares lines as text, so the file, the records read and the records now held
    // must all be in this one form first. Otherwise a mere difference in blanks or quotes would
    // pass for a change.
    const auto schrijfvorm = [](const QStringList& records) {
        QStringList uit;
        for (const QString& r : records) uit << tlm::WriteTekst(r);
        return uit;
    };
    // The file as it is now, each record as this program writes it; a line it cannot read as it
    // stands.
    QStringList bestaand;
    if (const auto nu = tlm::LeesRegels(tlm::ZoekPad(pad)))
        for (const QString& regel : *nu) {
            if (regel.trimmed().isEmpty()) continue;
            const std::optional<QString> record = LogoRecordRegel(regel);
            bestaand << (record ? tlm::WriteTekst(*record) : regel);
        }
    // A logo by its name.
    const auto naam = [](const QString& regel) { return LogoRegelTekst(regel).section(u',', 0, 0).trimmed(); };
    // The name is compared trimmed, so its filling blanks play no part. `gelezen` is the starting
    // point that shows what this window changed itself.
    const QStringList samen =
        tlm::VoegEigenRecordWijzigingenIn(bestaand, schrijfvorm(gelezen), schrijfvorm(regels), naam, andersGezet);
    // The logos in the order the window holds them, the other's new ones after them, then the
    // lines that cannot be read.
    QStringList nieuw, rest;
    // With window order B, A and a merged list A, B, C, this places B and A; the loop after it
    // adds C. A row of the window that is not in the merged list adds nothing.
    for (const QString& r : regels)
        for (const QString& s : samen)
            if (naam(s) == naam(tlm::WriteTekst(r)) && LogoRecordRegel(s) && !nieuw.contains(s)) {
                nieuw << s;
                break;
            }
    // A readable line that was already placed is passed over here, so identical records end up in
    // the list once.
    for (const QString& s : samen)
        if (!nieuw.contains(s)) (LogoRecordRegel(s) ? nieuw : rest) << s;
    nieuw << rest;
    // A logo both changed is said by its sizes, as the window shows them after its name.
    if (andersGezet)
        for (tlm::AndersGezet& a : *andersGezet) {
            // From "LogoA ,100,0,0,600,400" this leaves "100,0,0,600,400". An empty side stays
            // empty.
            if (!a.daar.isEmpty()) a.daar = LogoRegelTekst(a.daar).section(u',', 1);
            if (!a.hier.isEmpty()) a.hier = LogoRegelTekst(a.hier).section(u',', 1);
        }
    return nieuw;
}

}  // namespace

bool BewaarLogoInfo(const QString& pad, const QStringList& gelezen, const QStringList& regels,
                    std::vector<tlm::AndersGezet>* andersGezet) {
    // The file is read again during this call, so `gelezen` must be the list from the window's own
    // earlier read and not a fresh one.
    return tlm::SchrijfRegelsAtomair(tlm::ZoekPad(pad), SamengevoegdeLogoInfo(pad, gelezen, regels, andersGezet));
}

bool BewaarLogoMetAfbeelding(const Staat& st, const QString& naam, const QByteArray& afbeelding, const QStringList& gelezen,
                             const QStringList& regels, std::vector<tlm::AndersGezet>* andersGezet, QString* fout) {
    const QString afbPad = LogoAfbeeldingPad(st, naam);
    // Checked before any folder is made, so a refused name or an empty picture leaves the disk as
    // it was.
    if (afbPad.isEmpty() || afbeelding.isEmpty()) {
        if (fout) *fout = QStringLiteral("De afbeelding van '") + naam + QStringLiteral("' kan niet worden opgeslagen.");
        return false;
    }
    if (!LogoMap_Aanmaken(st, fout)) return false;
    const QString infoPad = tlm::ZoekPad(LogoInfoBestand(st));
    std::vector<tlm::AndersGezet> anders;
    const QStringList nieuw = SamengevoegdeLogoInfo(infoPad, gelezen, regels, &anders);
    // Picture and library go into one combined save, so that a record and its picture belong
    // together. The lines are encoded here because this save takes bytes.
    tlm::Samenopslag opslag;
    opslag.schrijven.emplace_back(tlm::ZoekPad(afbPad), afbeelding);
    opslag.schrijven.emplace_back(infoPad, tlm::CodeerCp1252(tlm::VoegRegelsSamen(nieuw)));
    if (!tlm::SlaSamenOp(tlm::Opslag::TalmoroLogo, opslag, fout)) return false;
    // Handed over after the save has succeeded; on failure the caller's list is untouched.
    if (andersGezet) *andersGezet = std::move(anders);
    return true;
}

QImage LaadLogoAfbeelding(const Staat& st, const QString& naam) {
    const QString pad = LogoAfbeeldingPad(st, naam);
    if (pad.isEmpty()) return QImage();
    // The shared reader: a save of a logo cut off is finished first, or read as it leaves the files.
    const auto bytes = tlm::LeesBestand(tlm::ZoekPad(pad));
    // A missing file and bytes that are no picture both give a null image. The format is told from
    // the bytes, not from the .bmp in the name.
    return bytes ? QImage::fromData(*bytes) : QImage();
}

std::vector<LogoKeus> LogoKeuzes(const QStringList& regels, LogoDoel doel) {
    // The first two characters of a name can tie it to one use: "#1..." is offered for
    // Gidsbriefjes, "#2..." for the other use, and a name without # for both.
    const QString eigen = doel == LogoDoel::Gidsbriefjes ? QStringLiteral("#1") : QStringLiteral("#2");
    std::vector<LogoKeus> uit;
    for (const QString& r : regels) {
        const QString t = r.trimmed();
        // Also guards t[2] below, which needs a third character.
        if (t.size() < 3) continue;
        if (t.startsWith(u'#') && !t.startsWith(eigen)) continue;
        // For Gidsbriefjes, "#1pKroon" is listed with the flag set and "#1Kroon" without it.
        uit.push_back({t, t[2] == u'p' || t[2] == u'P'});
    }
    return uit;
}

std::vector<LogoKeus> LogoKeuzes(const Staat& st, LogoDoel doel) {
    // Reads the library from disk at each call, so the choices follow what was last saved.
    return LogoKeuzes(LeesLogoInfo(st).regels, doel);
}

QString NaamFout(const QString& naam) {
    const QString n = naam.trimmed();
    // The checks run in order and the first one that fails gives the message, so a name with
    // several faults shows them one at a time.
    if (n.isEmpty()) return QStringLiteral("U dient een naam op te geven voor deze instellingen, bijv 'LogoA'.");
    for (const QChar c : n)
        if (kVerbodenLetters.contains(c)) return QStringLiteral("Deze letters mag u niet gebruiken: ") + kVerbodenLetters;
    for (const QChar c : n)
        if (c == u',' || c == u'?' || c == u'<' || c == u'>' || c.unicode() < 32)
            return QStringLiteral("Een komma, vraagteken, < of > kan niet in een naam staan.");
    // A longer name would be saved but refused when the library is read again.
    if (n.size() > NaamBreedte)
        return QStringLiteral("De naam mag niet langer zijn dan ") + QString::number(NaamBreedte) +
               QStringLiteral(" tekens.");
    return QString();
}

}  // namespace modLogos
