// The deal generator of our own with the command line of the outside one: "-n24" boards,
// "-pname" the file name, "-e..." an entropy text that seeds the shuffle. It reads
// "bigdeal.ini" in the current folder (FORMATS=, "pbn" when missing) and writes name.pbn
// there, boards 1 to n with dealer and vulnerability of the sixteen-board cycle.
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <cstdio>
#include <vector>

namespace {

// The format bigdeal.ini asks for; nothing, with `fout` the reason, when the file is there
// but does not read whole (what comes before a read error may lack the format line).
std::optional<QString> bdFormaat(QString& fout) {
    QFile f(QStringLiteral("bigdeal.ini"));
    if (!f.exists()) return QStringLiteral("pbn");
    if (!f.open(QIODevice::ReadOnly)) {
        fout = f.errorString();
        return std::nullopt;
    }
    const QByteArray inhoud = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        fout = f.errorString();
        return std::nullopt;
    }
    for (const QByteArray& r : inhoud.split('\n')) {
        const QString item = QString::fromLatin1(r).trimmed();
        if (item.left(8).toUpper() == QLatin1String("FORMATS=")) return item.mid(8).trimmed().toLower();
    }
    return QStringLiteral("pbn");
}

}  // namespace

int main(int argc, char** argv) {
    int aantal = 0;
    QString naam, entropie;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("-n"))) aantal = a.mid(2).toInt();
        else if (a.startsWith(QLatin1String("-p"))) naam = a.mid(2);
        else if (a.startsWith(QLatin1String("-e"))) entropie = a.mid(2);
    }
    if (aantal < 1 || aantal > 100 || naam.isEmpty() || naam.contains(u'/') || naam.contains(u'\\')) {
        std::fprintf(stderr, "gebruik: Bigdealx -n<aantal> -p<naam> [-e<tekst>]\n");
        return 2;
    }
    QString fout;
    const std::optional<QString> gelezen = bdFormaat(fout);
    if (!gelezen) {
        std::fprintf(stderr, "Het bestand '%s' kan niet helemaal worden gelezen (%s); er is niets gemaakt.\n",
                     qPrintable(QDir::current().filePath(QStringLiteral("bigdeal.ini"))), qPrintable(fout));
        return 4;
    }
    const QString formaat = *gelezen;
    if (formaat != QLatin1String("pbn")) {
        std::fprintf(stderr, "formaat %s wordt niet gemaakt\n", qPrintable(formaat));
        return 3;
    }
    const QByteArray zaad = QCryptographicHash::hash(entropie.toLatin1(), QCryptographicHash::Sha256);
    std::vector<quint32> zaden;
    for (int i = 0; i + 4 <= zaad.size(); i += 4)
        zaden.push_back(static_cast<quint32>(static_cast<unsigned char>(zaad[i])) << 24 | static_cast<unsigned char>(zaad[i + 1]) << 16 |
                        static_cast<unsigned char>(zaad[i + 2]) << 8 | static_cast<unsigned char>(zaad[i + 3]));
    QRandomGenerator rng(zaden.data(), static_cast<qsizetype>(zaden.size()));
    static const char* const gevers[4] = {"N", "E", "S", "W"};
    static const char* const kwetsbaar[16] = {"None", "NS", "EW", "All", "NS", "EW", "All", "None",
                                              "EW", "All", "None", "NS", "All", "None", "NS", "EW"};
    const QByteArray rangen = "AKQJT98765432";
    QByteArray uit;
    for (int b = 1; b <= aantal; ++b) {
        std::vector<int> pak(52);
        for (int i = 0; i < 52; ++i) pak[static_cast<size_t>(i)] = i;
        for (int i = 51; i > 0; --i) std::swap(pak[static_cast<size_t>(i)], pak[rng.bounded(static_cast<quint32>(i + 1))]);
        QByteArray deal = "N:";
        for (int h = 0; h < 4; ++h) {
            std::vector<int> hand(pak.begin() + 13 * h, pak.begin() + 13 * h + 13);
            std::sort(hand.begin(), hand.end());
            for (int k = 0; k < 4; ++k) {
                if (k > 0) deal += '.';
                for (int c : hand)
                    if (c / 13 == k) deal += rangen.at(c % 13);
            }
            if (h < 3) deal += ' ';
        }
        uit += "[Board \"" + QByteArray::number(b) + "\"]\r\n[Dealer \"" + gevers[(b - 1) % 4] + "\"]\r\n[Vulnerable \"" +
               kwetsbaar[(b - 1) % 16] + "\"]\r\n[Deal \"" + deal + "\"]\r\n\r\n";
    }
    QSaveFile f(naam + QStringLiteral(".pbn"));
    if (!f.open(QIODevice::WriteOnly) || f.write(uit) != uit.size() || !f.commit()) {
        std::fprintf(stderr, "kan %s.pbn niet schrijven\n", qPrintable(naam));
        return 1;
    }
    return 0;
}
