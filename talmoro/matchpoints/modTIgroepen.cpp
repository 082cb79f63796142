/*
 * Converts between the ten boxes with line letters and the stored text with a two-digit group per
 * line, and reads and writes the file that holds this text. FilterToets screens single characters
 * while typing, but Akkoord checks the complete boxes again, because pasted text can bypass it.
 * Only a text that Akkoord returns has each line in at most one group.
 */
#include "modTIgroepen.h"

#include "modVerzamelstaat.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Tekst.h"

#include <array>

namespace modTIgroepen {

QStringList BoxenUitTekst(const QString& tigroepen) {
    QStringList boxen(kGroepen + 1);
    const QString rest = tigroepen.mid(5);
    if (rest.isEmpty()) return boxen;
    const QStringList delen = rest.split(u',');
    // The text ends in a comma, so the last part is empty and gives no group. "TIgr:01,01,02,"
    // puts "AB" in box 1 and "C" in box 2.
    for (int i = 1; i <= 26 && i <= delen.size(); ++i) {
        if (delen[i - 1] == u"00") continue;
        const int g = tlm::GeheelDeel(tlm::Val(delen[i - 1]));
        if (g >= 1 && g <= kGroepen) boxen[g] += QChar(static_cast<char16_t>(64 + i));
    }
    return boxen;
}

std::optional<QString> Akkoord(const QStringList& boxen, int lijnen, QString* melding) {
    QString samen;
    for (const QString& b : boxen) samen += b.trimmed();
    // Letters are counted before they are examined: with two lines, "AAB" is reported as too many
    // lines and not as a double A.
    if (samen.size() > lijnen) {
        *melding = QStringLiteral("Er zijn meer lijnen opgegeven dan er in werkelijkheid zijn.");
        return std::nullopt;
    }
    samen = samen.toUpper();
    // Only letters of existing lines: a pasted character never reaches the file.
    for (const QChar c : samen) {
        if (c < u'A' || c.unicode() > 64 + std::min(lijnen, 26)) {
            *melding = QStringLiteral("Deze lijn bestaat niet.");
            return std::nullopt;
        }
    }
    QString dubbel;
    for (int i = 1; i <= 26; ++i) {
        const QChar letter(static_cast<char16_t>(64 + i));
        const auto aantal = samen.count(letter);
        if (aantal > 1)
            dubbel += QStringLiteral("Lijn ") + letter + QStringLiteral(" komt ") + QString::number(aantal) +
                      QStringLiteral(" keer voor.\r\n");
    }
    if (!dubbel.isEmpty()) {
        *melding = dubbel;
        return std::nullopt;
    }
    std::array<int, 27> groep{};
    // The checks above leave only A to Z, so the index stays within 1 to 26; C gives 3. Lines in
    // no box keep 0 and are written as "00".
    for (int i = 1; i < boxen.size() && i <= kGroepen; ++i)
        for (const QChar c : boxen[i].trimmed().toUpper()) groep[c.unicode() - 64] = i;
    QString uit = QStringLiteral("TIgr:");
    for (int i = 1; i <= 26; ++i) uit += tlm::MetNullen(groep[i], 2) + u',';
    return uit;
}

std::optional<QChar> FilterToets(QChar c, int lijnen, bool* bestaatNiet) {
    *bestaatNiet = false;
    if (c.unicode() < 15) return c;
    if (c >= u'a' && c <= u'z') c = c.toUpper();
    if (c >= u'A' && c <= u'Z') {
        if (c.unicode() <= 64 + lijnen) return c;
        *bestaatNiet = true;
    }
    return std::nullopt;
}

std::optional<QString> Lees(const QString& pad, QString* fout) {
    const auto regels = tlm::LeesRegels(pad, fout);
    if (!regels) return std::nullopt;
    QString reden;
    const auto records = modVerzamelstaat::LeesRecordRegels(*regels, 1, &reden);
    if (!records || records->size() > 1) {
        if (fout)
            *fout = modVerzamelstaat::BeschadigdTekst(pad, records ? QStringLiteral("meer dan de ene regel met de groepen") : reden);
        return std::nullopt;
    }
    // A file without a record gives a null text inside the optional, which is a success and
    // differs from the empty optional of a failure.
    return records->empty() ? QString() : records->front().velden.front();
}

bool Schrijf(const QString& pad, const QString& tigroepen, QString* fout) {
    tlm::WriteRegel w;
    w.tekst(tigroepen);
    return tlm::SchrijfRegelsAtomair(pad, {w.regel()}, fout);
}

}  // namespace modTIgroepen
