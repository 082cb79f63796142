/*
 * Counts how often pairs meet, starting from the text of a schema file. LeesSchemaLijst builds the
 * item texts, and HaalRonderegels takes the number back out of one to fetch its round lines.
 * LeesRonderegels cuts these into meetings, Paren and Husselingen supply the numberings, and
 * BerekenOntmoetingen combines both into a Matrix that ToonMatrix prints. Lists of labels keep an
 * empty element 0, so that an index is a place or pair number. The random generator belongs to the
 * caller and moves on as labels are drawn.
 */
#include "Ontmoetingen.h"

#include "Getallen.h"
#include "Schemabestand.h"
#include "Tekst.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace kruisor {

namespace {

int KrGetal(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }

QString KrKomma(double v, int decimalen) { return QString::number(v, 'f', decimalen).replace(u'.', u','); }

}  // namespace

std::optional<QStringList> LeesSchemaLijst(const QString& pad, QString* fout) {
    const QString naam = QDir::toNativeSeparators(pad);
    const auto weiger = [&](const QString& reden) -> std::optional<QStringList> {
        if (fout) *fout = reden;
        return std::nullopt;
    };
    QString leesfout;
    const auto inhoud = tlm::LeesTekstBestand(pad, &leesfout);
    if (!inhoud)
        return weiger(!leesfout.isEmpty() ? leesfout : QStringLiteral("Het schemabestand '%1' kan niet worden gelezen.").arg(naam));
    // The file read whole, as every program of the suite reads it: a header cut short, or a
    // file that ends within a schema's first lines, gives no list.
    const tlm::SchemaLijstGelezen heel = tlm::LeesSchemaLijst(*inhoud);
    if (!heel.ok)
        return weiger(heel.foutRegel > 0
                          ? QStringLiteral("Het schemabestand '%1' is niet heel: regel %2 %3").arg(naam).arg(heel.foutRegel).arg(heel.reden)
                          : QStringLiteral("Het schemabestand '%1' is niet heel: de kopregel '%2' kan niet worden gelezen.")
                                .arg(naam, heel.foutKop.left(40)));
    const QStringList regels = tlm::SplitsRegels(*inhoud);
    QStringList items;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QString& r = regels[i];
        if (!r.startsWith(QLatin1String("0000"))) continue;
        if (r.contains(QLatin1String("INDIV"), Qt::CaseInsensitive) || r.contains(QLatin1String("KOFFER"), Qt::CaseInsensitive))
            continue;
        // Every round the header announces stands as a round line after the description and
        // the heading: a schema cut short would show fewer meetings than it has.
        const int rondes = KrGetal(r.mid(12, 2));
        for (qsizetype k = i + 3; k < i + 3 + rondes; ++k)
            if (k >= regels.size() || !regels[k].startsWith(QLatin1String("Ronde")))
                return weiger(QStringLiteral("Het schemabestand '%1' is niet heel: schema %2 heeft %3 ronden, maar regel %4 is "
                                             "geen ronderegel.")
                                  .arg(naam)
                                  .arg(KrGetal(r.left(8)))
                                  .arg(rondes)
                                  .arg(k + 1));
        QString naam = r.mid(r.indexOf(QLatin1String("##")) + 2);
        if (!r.contains(QLatin1String("##"))) naam.clear();
        // The name ends at its first "-", so "Howell-8-kort" gives "Howell"; with 08 pairs, 07
        // rounds and number 00000102 the item reads "Howell-8pa-7ro (nr102)".
        if (naam.contains(u'-')) naam = naam.left(naam.indexOf(u'-'));
        // HaalRonderegels depends on this ending: it drops the closing bracket and reads the
        // number after "nr", so both must change together.
        items << naam + u'-' + QString::number(KrGetal(r.mid(9, 2))) + QStringLiteral("pa-") +
                     QString::number(KrGetal(r.mid(12, 2))) + QStringLiteral("ro (nr") + QString::number(KrGetal(r.left(8))) +
                     u')';
    }
    return items;
}

// Finds the schema by its number, padded to eight digits as in the header: 102 is sought as
// "00000102". The result is empty when the file cannot be read or no line starts with that number.
QString HaalRonderegels(const QString& pad, const QString& item) {
    QString t = item.trimmed();
    t.chop(1);
    const int nr = KrGetal(t.mid(t.indexOf(QLatin1String("nr")) + 2));
    const auto regels = tlm::LeesRegels(pad);
    if (!regels) return QString();
    const QString kop = tlm::MetNullen(nr, 8);
    for (int i = 0; i < regels->size(); ++i) {
        if (!regels->at(i).startsWith(kop)) continue;
        const int rondes = KrGetal(regels->at(i).mid(12, 2));
        QString uit;
        for (int r = i + 3; r < i + 3 + rondes && r < regels->size(); ++r) uit += regels->at(r) + QStringLiteral("\r\n");
        return uit;
    }
    return QString();
}

QString TestSchema() {
    return QStringLiteral("Ronde 1| 1- 2:A| 3- 4:A\r\nRonde 2| 1- 3:B| 2- 4:B\r\nRonde 3| 1- 4:C| 2- 3:C\r\n");
}

// Cuts text of fixed width: after the first "|" a table takes eight characters, " 1- 2:A|", and
// the first five hold the two numbers. Reading is all or nothing: the first bad table empties the
// meetings and the count, and leaves just the message.
Ronderegels LeesRonderegels(const QString& tekst) {
    Ronderegels r;
    static const QRegularExpression tafel(QStringLiteral("^\\d\\d-\\d\\d$"));
    int n = 0;
    for (const QString& regel : (tekst + QStringLiteral("\r\n")).split(QStringLiteral("\r\n"))) {
        ++n;
        if (regel.isEmpty()) continue;
        const int streep = regel.indexOf(u'|');
        QString rest = streep >= 0 ? regel.mid(streep + 1) : regel;
        while (rest.contains(u'-')) {
            // Blanks become zeros, so " 1- 2" turns into "01-02". A number left blank turns into
            // "00", which the pattern lets through and the two checks after it refuse.
            const QString ontmoeting = rest.left(5).replace(u' ', u'0');
            if (!tafel.match(ontmoeting).hasMatch() || ontmoeting.startsWith(QLatin1String("00")) ||
                ontmoeting.endsWith(QLatin1String("00"))) {
                r.fout = QStringLiteral("regel %1: '%2'").arg(n).arg(regel);
                r.ontmoetingen.clear();
                r.aantalParen = 0;
                return r;
            }
            r.ontmoetingen << ontmoeting;
            r.aantalParen = std::max({r.aantalParen, KrGetal(ontmoeting.left(2)), KrGetal(ontmoeting.mid(3, 2))});
            rest = rest.mid(8);
        }
    }
    return r;
}

QStringList Paren(int n) {
    QStringList p{QString()};
    for (int i = 1; i <= n; ++i) p << tlm::MetNullen(i, 2) + QStringLiteral("paar");
    return p;
}

QStringList Shuffle(const QStringList& paren, std::mt19937& gen) {
    QStringList pot = paren.mid(1);
    QStringList uit{QString()};
    // Stops at one label, because an empty pot would give the distribution the invalid bounds 0 to
    // -1. The pot shrinks with each draw, so the bounds are set anew; a last label is added after
    // the loop.
    while (pot.size() > 1) {
        std::uniform_int_distribution<qsizetype> kies(0, pot.size() - 1);
        uit << pot.takeAt(kies(gen));
    }
    uit << pot;
    return uit;
}

std::vector<QStringList> Husselingen(const QStringList& paren, int K, std::mt19937& gen) {
    std::vector<QStringList> h{paren};
    for (int r = 2; r <= K + 1; ++r) h.push_back(Shuffle(paren, gen));
    return h;
}

QString ToonHusselingen(const std::vector<QStringList>& husselingen) {
    // This heading is 13 characters wide while the second label of a row starts at 12, so "-01-"
    // stands centred above a label such as "03paar".
    QString t = QStringLiteral("    org   ") + QStringLiteral("   ");
    for (size_t r = 1; r < husselingen.size(); ++r)
        t += (u'-' + tlm::MetNullen(static_cast<long long>(r), 2) + u'-').leftJustified(8, u' ');
    t += QStringLiteral("\r\n");
    const int n = husselingen.empty() ? 0 : static_cast<int>(husselingen.front().size()) - 1;
    for (int p = 1; p <= n; ++p) {
        t += tlm::MetNullen(p, 2) + QStringLiteral("  ");
        for (const QStringList& h : husselingen) t += h.value(p).leftJustified(8, u' ');
        t += QStringLiteral("\r\n");
    }
    return t;
}

// The numbers in a meeting are places, and the label a numbering has at a place tells which pair
// sits there. With "03paar" at place 1 and "01paar" at place 2, the meeting "01-02" raises
// cel[3][1] and cel[1][3]. Labels must not hold a number above n, since they index the matrix
// directly.
Matrix BerekenOntmoetingen(const QStringList& ontmoetingen, const std::vector<QStringList>& husselingen, int n) {
    Matrix m;
    m.n = n;
    m.cel.assign(static_cast<size_t>(n) + 1, std::vector<int>(static_cast<size_t>(n) + 1, -1));
    for (const QStringList& h : husselingen) {
        const auto paarOp = [&h](int plaats) { return KrGetal(h.value(plaats).left(2)); };
        for (const QString& o : ontmoetingen) {
            const int a = KrGetal(o.left(2)), b = KrGetal(o.mid(3, 2));
            if (a < 1 || b < 1 || a > n || b > n) continue;
            for (const auto& [van, naar] : {std::pair{a, b}, std::pair{b, a}}) {
                int& c = m.cel[static_cast<size_t>(paarOp(van))][static_cast<size_t>(paarOp(naar))];
                c = c == -1 ? 1 : c + 1;
            }
        }
    }
    // Cells still at -1 stay out of the average and the lowest count, so pairs that did not meet
    // do not pull these down. Counts of 1 and 3, equally often, give an average of 2 and
    // deviations of 1 both ways.
    int aantal = 0, som = 0, hoogste = 0, laagste = 1000;
    for (int p = 1; p <= n; ++p)
        for (int c = 1; c <= n; ++c) {
            const int v = m.cel[static_cast<size_t>(p)][static_cast<size_t>(c)];
            if (v < 0) continue;
            ++aantal;
            som += v;
            hoogste = std::max(hoogste, v);
            laagste = std::min(laagste, v);
        }
    if (aantal > 0) {
        m.heeftCijfers = true;
        m.gemiddelde = static_cast<float>(som) / static_cast<float>(aantal);
        m.afwijkingBoven = hoogste - m.gemiddelde;
        m.afwijkingOnder = m.gemiddelde - laagste;
    }
    return m;
}

QString ToonMatrix(const Matrix& m, const QStringList& paren) {
    // Ten blanks set the column numbers above the counts: a row has a label of eight, a blank, and
    // then three characters per column, the first one blank. The dashes span 3n + 9, so 21 for
    // four pairs.
    QString t(10, u' ');
    for (int c = 1; c <= m.n; ++c) t += tlm::MetNullen(c, 2) + u' ';
    t += QStringLiteral("\r\n") + QString(3 * m.n + 9, u'-') + QStringLiteral("\r\n");
    for (int p = 1; p <= m.n; ++p) {
        const QString label = paren.value(p);
        t += (label.left(2) + u' ' + label.mid(2)).leftJustified(8, u' ') + u' ';
        for (int c = 1; c <= m.n; ++c) {
            const int v = m.cel[static_cast<size_t>(p)][static_cast<size_t>(c)];
            t += v < 0 ? QStringLiteral("   ") : u' ' + QString::number(v).rightJustified(2, u' ');
        }
        t += QStringLiteral("\r\n");
    }
    // Without any meeting there is no average to give.
    t += QStringLiteral("\r\nGemiddeld aantal ontmoetingen: ") + (m.heeftCijfers ? KrKomma(m.gemiddelde, 2) : QStringLiteral("-")) +
         QStringLiteral("\r\nAfwijkingen: naar boven: ") + (m.heeftCijfers ? KrKomma(m.afwijkingBoven, 1) : QStringLiteral("-")) +
         QStringLiteral("  naar onderen: ") + (m.heeftCijfers ? KrKomma(m.afwijkingOnder, 1) : QStringLiteral("-"));
    return t;
}

}  // namespace kruisor
