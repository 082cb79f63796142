#include "Rusttafels.h"

#include "Bestanden.h"
#include "Naampassing.h"
#include "Tekenvlak.h"
#include "Tekst.h"

#include <QDir>
#include <QFileInfo>

namespace rusttafels {

namespace {

const QColor kRtRaster(160, 160, 160);
constexpr double kRtRij = 5.6;

bool rtIsRustBestand(const QString& naam) {
    return naam.startsWith(QStringLiteral("Rustta-"), Qt::CaseInsensitive) &&
           naam.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

QStringList rtBestanden(const QString& map) {
    QStringList uit;
    for (const QString& n : QDir(map).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
        if (rtIsRustBestand(n)) uit << n;
    return uit;
}

bool rtGetal(const QString& s, int* v) {
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    if (ok) *v = n;
    return ok && n >= 0;
}

// The fields of a pair row: quoted texts (a comma inside quotes belongs to the text) and bare
// values, split at the commas between them. False when a quote is left open: the row is cut.
bool rtVelden(const QString& regel, QStringList& velden) {
    velden.clear();
    QString veld;
    bool binnen = false;
    for (const QChar c : regel) {
        if (c == u'"') binnen = !binnen;
        else if (c == u',' && !binnen) {
            velden << veld;
            veld.clear();
        } else if (c != u'\r') veld += c;
    }
    velden << veld;
    return !binnen;
}

}  // namespace

QStringList CompetitieRondes(const QString& optimiserMap, const std::function<void()>& beurt) {
    QStringList rondes;
    if (optimiserMap.isEmpty()) return rondes;
    // A plain folder: no hidden ones (the marks of another file system do not exist here).
    for (const QFileInfo& fi : QDir(optimiserMap).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (!fi.isSymLink() && !fi.isHidden() && !rtBestanden(fi.filePath()).isEmpty()) rondes << fi.fileName();
        if (beurt) beurt();
    }
    return rondes;
}

bool HeeftRusttabelBestanden(const QString& optimiserMap, const std::function<void()>& beurt) {
    return !CompetitieRondes(optimiserMap, beurt).isEmpty();
}

QStringList Lijnen(const QString& rondeMap) {
    QStringList lijnen;
    for (const QString& n : rtBestanden(rondeMap))
        if (n.size() >= 8) lijnen << n.mid(7, 1);
    return lijnen;
}

bool LeesRusttafel(const QString& rondeMap, const QString& letter, Tabel& tabel, QString* fout) {
    tabel = Tabel{};
    if (!tlm::IsEnkeleNaam(letter)) return false;
    const QString pad = tlm::PadIn(rondeMap, QStringLiteral("Rustta-") + letter + QStringLiteral(".txt"));
    const auto weiger = [&](int regel, const QString& reden) {
        if (fout) *fout = QDir::toNativeSeparators(pad) + QStringLiteral(", regel ") + QString::number(regel) +
                          QStringLiteral(": ") + reden;
        return false;
    };
    const auto regels = tlm::LeesRegels(pad);
    if (!regels) return weiger(0, QStringLiteral("het bestand kan niet worden gelezen"));
    if (regels->isEmpty()) return weiger(1, QStringLiteral("het bestand is leeg"));
    const QStringList kop = regels->first().split(u',');
    if (kop.size() < 3 || !rtGetal(kop[1], &tabel.N) || !rtGetal(kop[2], &tabel.C))
        return weiger(1, QStringLiteral("geen aantal paren en velden"));
    // A line holds at most 99 pairs (two-digit pair numbers), a round at most 100 sessions.
    if (tabel.N > kMaxRustParen || tabel.C > kMaxRustVelden) {
        tabel = Tabel{};
        return weiger(1, QStringLiteral("meer paren of velden dan een lijn kan hebben"));
    }
    tabel.cellen.assign(static_cast<size_t>(tabel.N) + 1, QStringList(tabel.C + 1));
    // The seating program writes the pairs in their order, numbered from 1, and stops at the
    // line's first free slot: fewer rows than announced is a line with a free slot, a row
    // whose number is not the next one is a file with a row taken out.
    int r = 0;
    for (int i = 1; i < regels->size(); ++i) {
        const QString& regel = regels->at(i);
        if (regel.trimmed().isEmpty()) continue;   // an empty line holds no pair
        if (++r > tabel.N) return weiger(i + 1, QStringLiteral("meer paren dan de kop noemt"));
        QStringList velden;
        if (!rtVelden(regel, velden)) {
            tabel = Tabel{};
            return weiger(i + 1, QStringLiteral("een tekst zonder sluitend aanhalingsteken (de regel is afgebroken)"));
        }
        if (velden.size() > tabel.C) {
            tabel = Tabel{};
            return weiger(i + 1, QStringLiteral("meer velden dan de kop noemt"));
        }
        if (velden.size() < tabel.C) {
            const QString reden = QStringLiteral("%1 velden waar de kop er %2 noemt (de regel is afgebroken)")
                                      .arg(velden.size()).arg(tabel.C);
            tabel = Tabel{};
            return weiger(i + 1, reden);
        }
        if (velden[0].trimmed() != QString::number(r)) {
            tabel = Tabel{};
            return weiger(i + 1, QStringLiteral("paar %1 waar paar %2 hoort te staan").arg(velden[0].trimmed()).arg(r));
        }
        for (int k = 1; k <= velden.size(); ++k)
            tabel.cellen[static_cast<size_t>(r)][k] = k == 2 ? velden[k - 1].mid(14) : velden[k - 1];
    }
    return true;
}

namespace {

void rtKoppen(tlm::Tekenvlak& v, const Tabel& t, const Kop& kop) {
    const int S = t.sessies();
    const double breedte = 95 + 10.0 * (S + 1);
    v.zetLettertype({QStringLiteral("Arial"), 14});
    // The title and the club each on their line within the rule's width.
    tlm::TekenPassend(v, 15, 180, 15, QStringLiteral("Overzicht van Rusttafels voor competitie ") + kop.Ronde + QStringLiteral("  Lijn-") +
                                          kop.Lijn + u'.');
    const double y = 15 + v.tekstHoogte();
    v.zetLettertype({QStringLiteral("Arial"), 10});
    tlm::TekenPassend(v, 15, 180, y, kop.Club);
    v.zetLijndikte(0.5);
    v.lijn(15, 26, 195, 26);
    v.zetLijndikte(0.2);
    v.zetLettertype({QStringLiteral("Arial"), 12});
    v.vulRechthoek(15, 34.5, breedte, kRtRij, kRtRaster);
    v.tekstInKolom(15, 10, 35.3, QStringLiteral("Nr"));
    v.tekst(26, 35.3, QStringLiteral("Paar"));
    for (int k = 1; k <= S; ++k) v.tekstInKolom(110 + 10.0 * (k - 1), 10, 35.3, QStringLiteral("zit-") + QString::number(k));
    v.tekstInKolom(110 + 10.0 * S, 10, 35.3, QStringLiteral("Tot"));
}

}  // namespace

void TekenOverzicht(tlm::Tekenvlak& v, const Tabel& t, const Kop& kop, bool papier) {
    const int S = t.sessies();
    if (t.C < 3) return;
    const double breedte = 95 + 10.0 * (S + 1);
    rtKoppen(v, t, kop);
    double y = 32.5;
    bool eerste = true;
    for (int r = 1; r <= t.N; ++r) {
        if (t.cel(r, 1).isEmpty()) continue;
        y += eerste ? 8 : kRtRij;
        eerste = false;
        // On paper a row past the foot of the page goes on to the next page.
        if (papier && y + kRtRij > 297 - 10) {
            v.nieuwePagina();
            rtKoppen(v, t, kop);
            y = 40.5;
        }
        v.zetLettertype({QStringLiteral("Arial"), 12});
        const double ty = v.midden(y, kRtRij);
        const QColor oud = v.kleur();
        v.zetKleur(kRtRaster);
        v.rechthoek(15, y, breedte, kRtRij);
        v.lijn(25, y, 25, y + kRtRij);
        v.lijn(110, y, 110, y + kRtRij);
        for (int k = 1; k <= S + 1; ++k) v.lijn(110 + 10.0 * k, y, 110 + 10.0 * k, y + kRtRij);
        v.zetKleur(oud);
        v.tekstInKolom(15, 10, ty, t.cel(r, 1));
        // The pair within its column: narrower, smaller, then cut with a mark per player.
        tlm::TekenPassend(v, 26, 110 - 26 - 0.8, ty, t.cel(r, 2), tlm::Passing{.naam = true});
        for (int k = 3; k <= t.C - 1; ++k) v.tekstInKolom(110 + 10.0 * (k - 3), 10, ty, t.cel(r, k));
        v.zetLettertype({QStringLiteral("Arial"), 12, true});
        v.tekstInKolom(110 + 10.0 * S, 10, ty, t.cel(r, t.C));
        v.zetLettertype({QStringLiteral("Arial"), 12});
    }
}

}  // namespace rusttafels
