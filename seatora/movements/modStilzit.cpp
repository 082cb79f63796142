/*
 * Collects which lines had a sit-out in past sessions and lays the counts out as a fixed-width
 * text table. Both readers walk the folders in name order, pass the text of a pairs file to
 * StilzitLetters and keep a session only when that yields a letter. Their vector then goes to
 * ToonStilzitTabel, which reads no files itself. A read failure gives an empty optional, while an
 * empty vector means that no sit-outs were found.
 */
#include "modStilzit.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekst.h"

#include <QDir>
#include <algorithm>
#include <array>

namespace seatora::modStilzit {

namespace {

QStringList SzMappen(const QString& map) {
    return QDir(tlm::ZoekPad(map)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

std::optional<QString> SzLees(const QString& map, QString* fout) {
    return tlm::LeesTekstBestand(tlm::PadIn(map, QStringLiteral("Spelers.txt")), fout);
}

// Writes `tekst` into `regel` from 1-based character `kolom` on, widening it as needed.
void SzZet(QString& regel, int kolom, const QString& tekst) {
    // QString::replace does nothing at a position past the end, so the line is padded first: a
    // letter for column 55 widens a field of 50 blanks to 55.
    if (regel.size() < kolom - 1 + tekst.size()) regel = regel.leftJustified(kolom - 1 + tekst.size());
    regel.replace(kolom - 1, tekst.size(), tekst);
}

}  // namespace

QString StilzitLetters(const QString& inhoud) {
    const QStringList regels = tlm::SplitsRegels(inhoud);
    if (regels.isEmpty() || !regels.front().contains(u'-')) return QString();   // no pairs
    QString letters;
    for (const QString& r : regels) {
        QString t = r;
        const qsizetype hekje = t.indexOf(u'#');
        if (hekje >= 0) t = t.left(hekje);
        t = t.trimmed();
        // "B02 0 - 0 # stilzit" has become "B02 0 - 0" here; " 0 - 0" is tested and "B" is added.
        // The length test also keeps front() away from blank lines.
        if (t.size() >= 3 && tlm::IsGeenPaar(t.mid(3))) letters += t.front();
    }
    return letters;
}

std::optional<std::vector<StilzitZitting>> LeesLosseZittingen(const Staat& st, bool alleenRank, QString* fout) {
    std::vector<StilzitZitting> uit;
    for (const QString& naam : SzMappen(st.ZittingenMap)) {
        // Filtered before reading, so an unreadable session without "RANK" in its name cannot end
        // a ranking-only listing.
        if (alleenRank && !naam.toUpper().contains(QStringLiteral("RANK"))) continue;
        // Unlike in LeesCompetitieZittingen, a folder that lacks Spelers.txt ends the listing too.
        const auto inhoud = SzLees(tlm::PadIn(st.ZittingenMap, naam), fout);
        if (!inhoud) return std::nullopt;
        const QString letters = StilzitLetters(*inhoud);
        if (!letters.isEmpty()) uit.push_back({naam, letters});
    }
    return uit;
}

std::optional<std::vector<StilzitZitting>> LeesCompetitieZittingen(const Staat& st, QString* fout) {
    std::vector<StilzitZitting> uit;
    for (const QString& comp : SzMappen(st.CompetitiesMap)) {
        const QString map = tlm::PadIn(st.CompetitiesMap, comp);
        // A folder without its competition file, and a session not (yet) seated, count for
        // nothing; a file that is there but does not read makes the table wrong: no table.
        const QString compPad = tlm::PadIn(map, QStringLiteral("Compdata.txt"));
        if (!tlm::BestaatBestand(compPad)) continue;
        const auto compdata = tlm::LeesTekstBestand(compPad, fout);
        if (!compdata) return std::nullopt;
        tlm::ItemLezer lezer(*compdata);
        // Items 11 and 12 sit at indexes 10 and 11, so all twelve must be there; otherwise the
        // competition is passed over.
        const auto items = lezer.volgende(12);
        if (!items) continue;
        const int rondes = tlm::GeheelDeel(tlm::Val(items->at(10))), zittingen = tlm::GeheelDeel(tlm::Val(items->at(11)));
        for (int r = 1; r <= std::min(rondes, 99); ++r)
            for (int z = 1; z <= std::min(zittingen, 99); ++z) {
                const QString zitting = tlm::PadIn(map, QStringLiteral("Ronde-%1/Zitting-%2").arg(r).arg(z));
                if (!tlm::BestaatBestand(tlm::PadIn(zitting, QStringLiteral("Spelers.txt")))) continue;
                const auto inhoud = SzLees(zitting, fout);
                if (!inhoud) return std::nullopt;
                const QString letters = StilzitLetters(*inhoud);
                if (!letters.isEmpty()) uit.push_back({comp + QStringLiteral("_R%1_Z%2").arg(r).arg(z), letters});
            }
    }
    return uit;
}

QString ToonStilzitTabel(const std::vector<StilzitZitting>& zittingen) {
    int W = 12;
    for (const auto& z : zittingen) W = std::max(W, static_cast<int>(z.label.size()));
    std::array<int, 27> totaal{};
    QStringList rijen;
    for (const auto& z : zittingen) {
        QString veld(50, u' ');
        for (const QChar c : z.letters) {
            // "A" (65) gives 1 and "Z" (90) gives 26; anything else is skipped, which also keeps
            // the index inside `totaal`, whose element 0 stays unused.
            const int i = c.unicode() - 64;
            if (i < 1 || i > 26) continue;
            SzZet(veld, 5 * i, QString(c));
            // Two sit-outs of one line in a session share a single column: "AA" shows one A but
            // adds 2 to the total.
            ++totaal[static_cast<size_t>(i)];
        }
        while (veld.endsWith(u' ')) veld.chop(1);
        rijen << z.label.leftJustified(W) + veld;
    }
    QString totalen(50, u' ');
    // Eight characters from column W - 7 end exactly at W, the edge of the label column.
    SzZet(totalen, W - 7, QStringLiteral("Totalen:"));
    for (int i = 1; i <= 26; ++i)
        if (totaal[static_cast<size_t>(i)] > 0)
            SzZet(totalen, W + 5 * i - 1, QString::number(totaal[static_cast<size_t>(i)]).rightJustified(2));
    while (totalen.endsWith(u' ')) totalen.chop(1);
    QString t = totalen + u'\n' + QString(totalen.size(), u'-') + u'\n';
    for (const QString& r : rijen) t += r + u'\n';
    return t;
}

}  // namespace seatora::modStilzit
