#include "Bestanden.h"

#include "Alleenlezen.h"
#include "Bestandsacties.h"
#include "Bestandskenmerk.h"
#include "Samenschrijven.h"
#include "Samenopslag.h"
#include "Tekst.h"
#include "Wijzigingsverslag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace tlm {

namespace {

// SchrijfAtomair to a path already looked up. A file or folder with the read-only mark is
// not written, as Windows refuses it.
bool SchrijfAtomairNaar(const QString& doel, const QByteArray& inhoud, QString* fout) {
    if (const QString reden = AlleenLezenReden(doel); !reden.isEmpty()) {
        if (fout) *fout = reden;
        return false;
    }
    return platform::SchrijfViaTijdelijkPad(doel, inhoud, fout);
}

}  // namespace

bool SchrijfAtomair(const QString& pad, const QByteArray& inhoud, QString* fout) {
    return SchrijfAtomairNaar(ZoekPad(pad), inhoud, fout);
}

bool SchrijfAtomair(const QString& pad, const Cp1252Codering& tekst, QString* fout) {
    const auto bytes = tekst.bytes(pad, fout);
    return bytes && SchrijfAtomairNaar(ZoekPad(pad), *bytes, fout);
}

TeSchrijvenBestand::TeSchrijvenBestand(QString p, const Cp1252Codering& tekst)
    : pad(std::move(p)), inhoud(tekst.bytes().value_or(QByteArray())), weigering(tekst.weigering(pad)) {}

bool HeeftInhoud(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || f.size() != inhoud.size()) return false;
    // Compared a block at a time, each block while it is fresh in the cache.
    constexpr qint64 kBlok = 1 << 16;
    QByteArray blok(static_cast<qsizetype>(std::min<qint64>(kBlok, inhoud.size())), Qt::Uninitialized);
    for (qint64 pos = 0; pos < inhoud.size();) {
        const qint64 n = f.read(blok.data(), std::min<qint64>(kBlok, inhoud.size() - pos));
        if (n <= 0 || std::memcmp(blok.constData(), inhoud.constData() + pos, static_cast<size_t>(n)) != 0) return false;
        pos += n;
    }
    char meer;
    return f.read(&meer, 1) == 0;  // and nothing after them (the file did not grow meanwhile)
}

bool SchrijfAtomairAlsAnders(const QString& pad, const QByteArray& inhoud, QString* fout) {
    const QString doel = ZoekPad(pad);
    return HeeftInhoud(doel, inhoud) || SchrijfAtomairNaar(doel, inhoud, fout);
}

bool SchrijfAtomairAlsAnders(const QString& pad, const Cp1252Codering& tekst, QString* fout) {
    const auto bytes = tekst.bytes(pad, fout);
    return bytes && SchrijfAtomairAlsAnders(pad, *bytes, fout);
}

bool SchrijfRegelsAtomair(const QString& pad, const QStringList& regels, QString* fout) {
    return SchrijfAtomair(pad, CodeerCp1252(VoegRegelsSamen(regels)), fout);
}

bool VoegRegelToe(const QString& pad, const QString& regel, QString* fout) {
    if (const QString reden = AlleenLezenReden(ZoekPad(pad)); !reden.isEmpty()) {
        if (fout) *fout = reden;
        return false;
    }
    const auto b = CodeerCp1252(regel + QStringLiteral("\r\n")).bytes(pad, fout);
    if (!b) return false;
    platform::NoteerWijziging("schrijf", ZoekPad(pad));
    QFile f(ZoekPad(pad));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (fout) *fout = NederlandseReden(f.errorString());
        return false;
    }
    if (f.write(*b) != b->size() || !f.flush()) {
        if (fout) *fout = NederlandseReden(f.errorString());
        return false;
    }
    return true;
}

QString LeesfoutTekst(const QString& pad, const QString& reden) {
    return QStringLiteral("Het bestand '") + pad + QStringLiteral("' kan niet helemaal worden gelezen (") + reden +
           QStringLiteral(").");
}

std::optional<QByteArray> LeesBestand(const QString& pad, QString* fout) {
    // A save of several files cut off in its folder is finished first, or read as its note
    // leaves it (a folder read-only now): every reader sees a save whole.
    const QString leespad = OpslagLeespad(pad);
    if (leespad.isEmpty()) {   // removed by a save cut off that stays (its folder read-only now)
        if (fout) *fout = QStringLiteral("Het bestand '") + pad + QStringLiteral("' kan niet worden geopend (het bestand bestaat niet).");
        return std::nullopt;
    }
    QFile f(leespad);
    if (!f.open(QIODevice::ReadOnly)) {
        if (fout)
            *fout = QStringLiteral("Het bestand '") + pad + QStringLiteral("' kan niet worden geopend (") + NederlandseReden(f.errorString()) +
                    QStringLiteral(").");
        return std::nullopt;
    }
    QByteArray inhoud = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (fout) *fout = LeesfoutTekst(pad, NederlandseReden(f.errorString()));
        return std::nullopt;
    }
    return inhoud;
}

std::optional<Kopie> BewaarKopieNaast(const QString& pad, const QString& achtervoegsel) {
    const auto gelezen = LeesBestand(ZoekPad(pad));
    if (!gelezen) return std::nullopt;
    const QByteArray& inhoud = *gelezen;
    for (int n = 1; n <= 100; ++n) {
        const QString naam = ZoekPad(pad + achtervoegsel + (n == 1 ? QString() : u'-' + QString::number(n)));
        QFile oud(naam);
        if (oud.exists()) {
            if (LeesBestand(naam) == inhoud) return Kopie{naam, false};
            continue;
        }
        if (!SchrijfAtomair(naam, inhoud)) return std::nullopt;
        return Kopie{naam, true};
    }
    return std::nullopt;
}

QString ZoekPad(const QString& pad) {
    QString p = pad;
    p.replace(u'\\', u'/');
    if (p.isEmpty()) return p;
    const bool absoluut = p.startsWith(u'/');
    const QStringList delen = p.split(u'/', Qt::SkipEmptyParts);
    // Mostly the path, or its folder, exists as spelled: one look at the whole path, or at
    // its folder, then spares a look at every component (paths with "." or ".." take
    // the component route all the way).
    qsizetype bekend = 0;  // the leading components known to exist as spelled
    if (!delen.contains(QStringLiteral(".")) && !delen.contains(QStringLiteral(".."))) {
        const QString prefix = absoluut ? QStringLiteral("/") : QString();
        if (QFileInfo::exists(prefix + delen.join(u'/'))) bekend = delen.size();
        else if (delen.size() >= 2 && QFileInfo::exists(prefix + delen.first(delen.size() - 1).join(u'/'))) bekend = delen.size() - 1;
    }
    // Its folder exists as spelled, the whole path does not: the last name is looked up at once.
    const bool laatsteOntbreekt = bekend > 0 && bekend == delen.size() - 1;
    QString huidig = absoluut ? QStringLiteral("/") : QString();
    bool bestaat = true;
    for (int i = 0; i < delen.size(); ++i) {
        const QString& deel = delen[i];
        QString gekozen = deel;
        if (i >= bekend && bestaat && deel != u"." && deel != u"..") {
            const QString basis = huidig.isEmpty() ? QStringLiteral(".") : huidig;
            if ((laatsteOntbreekt && i == bekend) || !QFileInfo::exists(basis + u'/' + deel)) {
                const QStringList inhoud =
                    QDir(basis).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                bestaat = false;
                for (const QString& e : inhoud) {
                    if (e.compare(deel, Qt::CaseInsensitive) == 0) {
                        gekozen = e;
                        bestaat = true;
                        break;
                    }
                }
            }
        }
        if (!huidig.isEmpty() && !huidig.endsWith(u'/')) huidig += u'/';
        huidig += gekozen;
    }
    if (p.endsWith(u'/') && !huidig.endsWith(u'/')) huidig += u'/';
    return huidig;
}

QString PadIn(const QString& map, const QString& naam) {
    QString m = map;
    m.replace(u'\\', u'/');
    QString n = naam;
    n.replace(u'\\', u'/');
    while (m.endsWith(u'/') && m.size() > 1) m.chop(1);
    while (n.startsWith(u'/')) n.remove(0, 1);
    return ZoekPad(m.isEmpty() ? n : m + u'/' + n);
}

bool IsEnkeleNaam(const QString& naam) {
    if (naam.isEmpty() || naam == u"." || naam == u"..") return false;
    if (naam.trimmed().isEmpty()) return false;
    for (QChar c : naam) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20) return false;
    }
    return true;
}

QString ProfielMap() {
    for (const char* naam : {"USERPROFILE", "userprofile"}) {
        const QString p = qEnvironmentVariable(naam);
        if (!p.isEmpty()) return QDir::fromNativeSeparators(p);
    }
    return QDir::homePath();
}

QString ProfielPad(const QString& deel) { return PadIn(ProfielMap(), deel); }

QString LokaleAppdataMap() {
    for (const char* naam : {"LOCALAPPDATA", "localappdata"}) {
        const QString p = qEnvironmentVariable(naam);
        if (!p.isEmpty()) return QDir::fromNativeSeparators(p);
    }
    return ProfielPad(QStringLiteral("AppData/Local"));
}

QString Versie4BwsMap(const QString& lokaal) { return PadIn(lokaal, QStringLiteral("NBB-Rekenprogramma-4/BWSData")); }

bool BestaatBestand(const QString& pad) {
    const QString leespad = OpslagLeespad(ZoekPad(pad));
    if (leespad.isEmpty()) return false;   // removed by a save cut off that stays
    QFileInfo fi(leespad);
    return fi.exists() && fi.isFile();
}

bool BestaatMap(const QString& pad) {
    const QString leespad = OpslagLeespad(ZoekPad(pad));
    return !leespad.isEmpty() && BestaatMapOpSchijf(leespad);   // empty: removed by a save cut off that stays
}

bool BestaatMapOpSchijf(const QString& pad) {
    QFileInfo fi(ZoekPad(pad));
    return fi.exists() && fi.isDir();
}

bool BestaatIets(const QString& pad) {
    const QString leespad = OpslagLeespad(ZoekPad(pad));
    return !leespad.isEmpty() && QFileInfo::exists(leespad);
}

QStringList MapInhoud(const QString& map, const QStringList& patronen, QDir::Filters soorten, QDir::SortFlags volgorde) {
    const QString gevonden = ZoekPad(map);
    // First the saves cut off there are finished (what they move and remove is then listed as
    // it lies), or what stays unfinished is known.
    const OpslagMapstand stand = OpslagStandVanMap(gevonden);
    if (stand.mapWeg) return {};
    const QDir d(stand.leesVan.isEmpty() ? gevonden : stand.leesVan);
    QStringList namen = patronen.isEmpty() ? d.entryList(soorten, volgorde) : d.entryList(patronen, soorten, volgorde);
    namen.removeIf([](const QString& n) { return platform::IsNotaNaam(n) || platform::IsKlaarNaam(n) || platform::IsTijdelijkeNaam(n); });
    if (stand.leeg()) return namen;
    for (const QString& n : stand.weg) namen.removeAll(n);
    const Qt::CaseSensitivity hoofdletters = soorten.testFlag(QDir::CaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    bool bij = false;
    for (const auto& [naam, van] : stand.geplaatst) {
        if (namen.contains(naam)) continue;
        const QFileInfo nieuw(van);
        if (!(nieuw.isDir() ? soorten.testFlag(QDir::Dirs) : soorten.testFlag(QDir::Files))) continue;
        if (naam.startsWith(u'.') && !soorten.testFlag(QDir::Hidden)) continue;
        bool past = patronen.isEmpty();
        for (const QString& p : patronen)
            past = past || QRegularExpression::fromWildcard(p, hoofdletters).match(naam).hasMatch();
        if (!past) continue;
        namen << naam;
        bij = true;
    }
    // A name placed takes its place in the order asked by name (other orders keep it last).
    if (bij && (volgorde & QDir::SortByMask) == QDir::Name) {
        const Qt::CaseSensitivity orde = volgorde.testFlag(QDir::IgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        std::stable_sort(namen.begin(), namen.end(), [orde](const QString& a, const QString& b) { return a.compare(b, orde) < 0; });
        if (volgorde.testFlag(QDir::Reversed)) std::reverse(namen.begin(), namen.end());
    }
    return namen;
}

}  // namespace tlm
