#include "Spelersbestand.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Namen.h"
#include "Tekst.h"

#include <QSet>

#include <vector>

namespace tlm {

namespace {

// The entries as they stand in the text.
QStringList PaarItemsLetterlijk(const QString& inhoud) {
    QStringList uit;
    ItemLezer lezer(inhoud);
    while (const auto item = lezer.volgende()) {
        QString t = item->trimmed();
        const qsizetype hekje = t.indexOf(u'#');
        if (hekje >= 0) t = t.left(hekje).trimmed();
        if (!t.isEmpty()) uit.append(t);
    }
    return uit;
}

}  // namespace

QStringList PaarItems(const QString& inhoud, Cp1252Aanpassingen* aangepast, const QString& bestand) {
    QStringList uit = PaarItemsLetterlijk(inhoud);
    for (QString& t : uit) {
        if (LetterlijkInCp1252(t)) continue;
        // The pair code stays; the pair's text is what is noted.
        const qsizetype blank = t.indexOf(u' ');
        const QString code = blank < 0 ? QString() : t.left(blank + 1), paar = t.mid(code.size());
        t = (code + (aangepast ? aangepast->pas(bestand, paar) : Cp1252Voorstel(paar))).trimmed();
    }
    // An entry of only letters that have no near letter is no entry, as an empty one is not.
    uit.removeIf([](const QString& t) { return t.isEmpty(); });
    return uit;
}

QString NaamVoorParenBestand(const QString& naam, Cp1252Aanpassingen* aangepast, const QString& bestand) {
    QString t = naam;
    const bool scheiding = t.contains(u',') || t.contains(u'#'), aanhaling = t.contains(u'"');
    t.replace(u',', u' ').replace(u'#', u' ').replace(u'"', u'\'');
    // (A letter left out leaves no double blank.)
    const QString uit = GewoneBlanco(Cp1252Voorstel(t));
    if (!aangepast || uit == GewoneBlanco(naam)) return uit;
    QStringList waarom;
    if (scheiding) waarom << QStringLiteral("een komma of '#' is een spatie geworden");
    if (aanhaling) waarom << QStringLiteral("een aanhalingsteken een apostrof");
    if (waarom.isEmpty() && PastInCp1252(naam)) return uit;   // only its blanks, or accents stored apart
    aangepast->noteer(bestand, GewoneBlanco(naam), uit, waarom.join(QStringLiteral(", ")));
    return uit;
}

bool IsGeenPaar(QStringView paar) {
    qsizetype begin = 0, eind = paar.size();
    while (begin < eind && IsBlanco(paar[begin])) ++begin;
    while (eind > begin && IsBlanco(paar[eind - 1])) --eind;
    if (begin == eind) return true;
    // Every side empty or key 0: zeros and blanks, and one hyphen at most.
    int strepen = 0;
    bool anders = false;
    for (qsizetype i = begin; i < eind && !anders; ++i) {
        if (paar[i] == u'-') ++strepen;
        else anders = paar[i] != u'0' && !IsBlanco(paar[i]);
    }
    if (!anders) return strepen <= 1;
    // The recovery's mark, with the dashes and blanks of the lists around it.
    while (begin < eind && (paar[begin] == u'-' || IsBlanco(paar[begin]))) ++begin;
    while (eind > begin && (paar[eind - 1] == u'-' || IsBlanco(paar[eind - 1]))) --eind;
    return paar.mid(begin, eind - begin).compare(QLatin1String("STILZIT"), Qt::CaseInsensitive) == 0;
}

bool IsPlaatshoudersPaar(const QString& paar) {
    if (!HeeftPaarStreep(paar)) return false;
    const auto [een, twee] = SplitsPaarNaam(paar);
    return een.trimmed() == u"230" && twee.trimmed() == u"230";
}

namespace {

// The lines of a file's bytes without their line ends (CR LF or LF).
QList<QByteArray> SbRegels(const QByteArray& b) {
    QList<QByteArray> r = b.split('\n');
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    for (QByteArray& t : r)
        if (t.endsWith('\r')) t.chop(1);
    return r;
}

bool SbIsCommentaar(const QByteArray& regel) {
    const QByteArray t = regel.trimmed();
    return t.startsWith('#');
}

// The pair code of a pair line ("A01"), upper case; empty for a line that holds none.
QByteArray SbCode(const QByteArray& regel) { return regel.trimmed().left(3).toUpper(); }

}  // namespace

QByteArray MetCommentaarRegels(const QByteArray& oud, const QByteArray& nieuw) {
    // Each comment with the code of the pair line that followed it (empty: none followed).
    struct Commentaar {
        QByteArray regel, voor;
    };
    std::vector<Commentaar> commentaar;
    size_t open = 0;  // comments still waiting for the pair line after them
    // A byte-order mark before the first line (a file saved as UTF-8) is no part of it: its
    // comments are kept without the mark, in the new file's code page.
    const QByteArray bom("\xEF\xBB\xBF");
    const bool utf8 = oud.startsWith(bom);
    for (const QByteArray& r : SbRegels(utf8 ? oud.mid(bom.size()) : oud)) {
        if (SbIsCommentaar(r)) {
            commentaar.push_back({utf8 ? Cp1252Bytes(QString::fromUtf8(r), Cp1252Bron::Overgenomen) : r, QByteArray()});
            continue;
        }
        if (r.trimmed().isEmpty()) continue;
        for (; open < commentaar.size(); ++open) commentaar[open].voor = SbCode(r);
    }
    if (commentaar.empty()) return nieuw;
    QByteArray uit;
    std::vector<bool> geschreven(commentaar.size(), false);
    for (const QByteArray& r : SbRegels(nieuw)) {
        const QByteArray code = SbCode(r);
        if (!r.trimmed().isEmpty())
            for (size_t i = 0; i < commentaar.size(); ++i)
                if (!geschreven[i] && !commentaar[i].voor.isEmpty() && commentaar[i].voor <= code) {
                    uit += commentaar[i].regel + "\r\n";
                    geschreven[i] = true;
                }
        uit += r + "\r\n";
    }
    // After the last pair; the empty line the file ends with stays last.
    const bool leegAchteraan = uit.endsWith("\r\n\r\n");
    if (leegAchteraan) uit.chop(2);
    for (size_t i = 0; i < commentaar.size(); ++i)
        if (!geschreven[i]) uit += commentaar[i].regel + "\r\n";
    if (leegAchteraan) uit += "\r\n";
    return uit;
}

QString ParenRegelsSchrijffout(const QStringList& regels) {
    QSet<QString> codes;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QString t = regels.at(i).trimmed();
        if (t.isEmpty() || t.startsWith(u'#')) continue;
        const QString plaats = QStringLiteral("Regel ") + QString::number(i + 1) + QStringLiteral(" ('") + t + QStringLiteral("'): ");
        const QString code = t.left(3);
        const bool letter = !code.isEmpty() && code.at(0) >= u'A' && code.at(0) <= u'Z';
        const bool nummer = code.size() == 3 && code.at(1).isDigit() && code.at(2).isDigit() &&
                            code.at(1).unicode() < 128 && code.at(2).unicode() < 128 && code.mid(1) != u"00";
        if (!letter || !nummer || (t.size() > 3 && t.at(3) != u' '))
            return plaats + QStringLiteral("een paar begint met een lijnletter en een paarnummer van twee cijfers (A01 tot en met Z99).");
        if (t.contains(u',') || t.contains(u'#') || t.contains(u'"'))
            return plaats + QStringLiteral("een komma, \"#\" of aanhalingsteken kan in een paar niet staan.");
        if (PaarItemsLetterlijk(t) != QStringList{t}) return plaats + QStringLiteral("het paar zou anders worden gelezen dan het er staat.");
        if (codes.contains(code)) return plaats + QStringLiteral("paar ") + code + QStringLiteral(" staat er twee keer in.");
        codes.insert(code);
    }
    return QString();
}

bool SchrijfParenBestand(const QString& pad, const QStringList& regels, QString* fout) {
    if (const QString reden = ParenRegelsSchrijffout(regels); !reden.isEmpty()) {
        if (fout) *fout = reden;
        return false;
    }
    // The comments of the file as it stands stay; a file that cannot be read is not replaced.
    const auto oud = BestaatBestand(pad) ? LeesBestand(ZoekPad(pad), fout) : std::optional<QByteArray>(QByteArray());
    if (!oud) return false;
    const auto nieuw = CodeerCp1252(VoegRegelsSamen(regels)).bytes(pad, fout);
    return nieuw && SchrijfAtomair(pad, MetCommentaarRegels(*oud, *nieuw), fout);
}

NieuwBestand MaakParenBestandAlsNieuw(const QString& pad, const QStringList& regels, QString* fout) {
    if (const QString reden = ParenRegelsSchrijffout(regels); !reden.isEmpty()) {
        if (fout) *fout = reden;
        return NieuwBestand::Mislukt;
    }
    const auto nieuw = CodeerCp1252(VoegRegelsSamen(regels)).bytes(pad, fout);
    return nieuw ? MaakBestandAlsNieuw(pad, *nieuw, fout) : NieuwBestand::Mislukt;
}

}  // namespace tlm
