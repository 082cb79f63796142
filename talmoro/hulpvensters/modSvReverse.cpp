#include "modSvReverse.h"

#include "Arbitraal.h"
#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "Clubmappen.h"
#include "Codepagina.h"
#include "Samenopslag.h"
#include "Contractenbestand.h"
#include "Downloader.h"
#include "Instellingbestand.h"
#include "Mapverwijderen.h"
#include "Melding.h"
#include "Merken.h"
#include "Samenschrijven.h"
#include "Scorevia.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "ZitdataBestand.h"
#include "ZittingSlot.h"
#include "modZitData.h"
#include "modZitDefaults.h"

#include <QDir>
#include <algorithm>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <array>
#include <map>
#include <vector>

namespace modSvReverse {

namespace {

// The leading digits of a text after its leading blanks; none give 0.
int SvrGetal(const QString& t) {
    qsizetype i = 0;
    while (i < t.size() && t[i] == u' ') ++i;
    int v = 0;
    for (; i < t.size() && t[i].isDigit() && v < 1000000; ++i) v = v * 10 + t[i].digitValue();
    return v;
}

bool SvrIsGetal(const QString& t) {
    const QString s = t.trimmed();
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!c.isDigit()) return false;
    return true;
}

QString SvrTwee(int n) { return QString::number(n).rightJustified(2, u'0'); }

// A name the user types that goes into local folder names and the site's paths.
bool SvrNaamGoed(const QString& naam) {
    if (!tlm::IsEnkeleNaam(naam)) return false;
    for (QChar c : naam)
        if (QStringLiteral("*?\"<>|").contains(c)) return false;
    return true;
}

const QString kSvrDataFout = QStringLiteral("Er is iets fout gegaan met het verzamelen van de data, zie hierna.");

}  // namespace

QString SiteTekst(const QString& tekst) {
    // The site writes its texts as script strings: every escape of that form comes back as
    // the character it stands for ("\'" and "\"" as the quote, "\\" as the backslash,
    // "\u00E9" and "\xE9" as the letter); a control character (a line end, a tab) is a blank.
    if (!tekst.contains(u'\\')) return tekst;
    const auto hex = [&tekst](qsizetype van, int n) -> std::optional<char16_t> {
        if (van + n > tekst.size()) return std::nullopt;
        char16_t v = 0;
        for (qsizetype k = van; k < van + n; ++k) {
            const int d = QChar(tekst.at(k)).isDigit() || (tekst.at(k).toLower() >= u'a' && tekst.at(k).toLower() <= u'f')
                              ? QString(tekst.at(k)).toInt(nullptr, 16)
                              : -1;
            if (d < 0 || tekst.at(k).unicode() > 0x7F) return std::nullopt;
            v = static_cast<char16_t>(v * 16 + d);
        }
        return v;
    };
    QString uit;
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (c != u'\\' || i + 1 >= tekst.size()) {
            uit += c;
            continue;
        }
        const char16_t e = tekst.at(i + 1).unicode();
        std::optional<char16_t> code;
        qsizetype lengte = 2;
        switch (e) {
            // A letter outside the basic plane comes as its two halves, each an escape of its
            // own: put side by side they are the letter.
            case u'u': code = hex(i + 2, 4), lengte = 6; break;
            case u'x': code = hex(i + 2, 2), lengte = 4; break;
            case u'n': case u'r': case u't': case u'b': case u'f': case u'v': code = u' '; break;
            case u'0': code = u' '; break;
            case u'\'': case u'"': case u'\\': case u'/': code = e; break;
            default: break;
        }
        if (!code) {   // no escape of the format: as it stands
            uit += c;
            continue;
        }
        uit += *code < 0x20 ? QChar(u' ') : QChar(*code);
        i += lengte - 1;
    }
    return uit;
}

// ---------------------------------------------------------------------------------------
// Progress

void Voortgang::voeg(const QString& regel) {
    regels << regel;
    if (toon) toon(tekst());
}

void Voortgang::wis() {
    regels.clear();
    if (toon) toon(QString());
}

QString Voortgang::tekst() const { return tlm::VoegRegelsSamen(regels); }

// ---------------------------------------------------------------------------------------
// The site's contract file: one block per table and round, a header "SP0" and a line per
// contract; the data from the seventh character on, as parts that each end with "_".

namespace {

struct SvrDelen {
    QString t;
    qsizetype pos = 0;
    explicit SvrDelen(const QString& regel) : t(regel.mid(6)) {}
    // The next part, or nothing when no "_" is left.
    std::optional<QString> volgende() {
        const qsizetype e = t.indexOf(u'_', pos);
        if (e < 0) return std::nullopt;
        QString d = t.mid(pos, e - pos);
        pos = e + 1;
        return d;
    }
};

bool SvrIsContractRegel(const QString& regel) {
    static const QString soorten = QStringLiteral("SP1 SP2 SP3 SP4 SP5 SP6 SP7 SP8");
    return soorten.contains(regel.left(3));
}

}  // namespace

Decodering DecodeerSiteContracten(const QString& tekst) {
    Decodering d;
    const QStringList regels = tlm::SplitsRegels(tekst);
    using Rij = std::array<QString, 14>;  // columns 1..13
    std::array<Rij, 9> tafel{};           // rows 1..8
    int rij = 0;
    bool kop = false, ongeschreven = false;
    std::array<QString, 6> kopWaarden{};  // line number, NS, EW, round, table
    const auto fout = [&](const QString& waarom, qsizetype r) {
        d.records.clear();
        d.fout = QStringLiteral("Regel %1: ").arg(r + 1) + waarom;
        return d;
    };
    const auto opslaan = [&] {
        for (int r = 1; r <= 8; ++r) {
            if (tafel[r][1].isEmpty()) continue;
            tlm::WriteRegel w;
            for (int k = 2; k <= 13; ++k) w.tekst(tafel[r][k]);
            d.records << w.regel();
        }
        ongeschreven = false;
    };
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QString& regel = regels[i];
        if (regel.isEmpty()) continue;
        // The separator ends the block: the line before it is read as any other (a contract
        // there is kept), and a second separator writes nothing twice.
        if (regel.startsWith(QLatin1String("---"))) {
            if (!kop) return fout(QStringLiteral("een tafelblok eindigt voordat het begonnen is."), i);
            if (ongeschreven) opslaan();
            continue;
        }
        if (regel.startsWith(QLatin1String("t="))) continue;
        if (regel.startsWith(QLatin1String("SP0"))) {
            SvrDelen delen(regel);
            std::array<QString, 6> w{};
            for (int p = 1; p <= 5; ++p) {
                const auto deel = delen.volgende();
                if (!deel) return fout(QStringLiteral("de kop van een tafelblok is onvolledig."), i);
                w[p] = deel->trimmed();
            }
            if (w[1].isEmpty()) return fout(QStringLiteral("de kop van een tafelblok heeft geen lijnletter."), i);
            kopWaarden[1] = QString::number(w[1][0].unicode() - 64);
            kopWaarden[2] = w[2];
            kopWaarden[3] = w[3];
            kopWaarden[4] = w[4].mid(1).trimmed();
            kopWaarden[5] = w[5].mid(1).trimmed();
            tafel = {};
            rij = 0;
            kop = true;
            continue;
        }
        if (!SvrIsContractRegel(regel)) continue;
        if (!kop) return fout(QStringLiteral("een contract staat voor de eerste tafelkop."), i);
        if (rij == 8) return fout(QStringLiteral("meer dan 8 contracten aan een tafel."), i);
        Rij& r = tafel[++rij];
        r[1] = QString::number(rij);
        r[2] = kopWaarden[1];
        r[3] = kopWaarden[5];
        r[4] = kopWaarden[4];
        r[5] = kopWaarden[2];
        r[6] = kopWaarden[3];
        ongeschreven = true;
        SvrDelen delen(regel);
        const auto spel = delen.volgende();
        if (!spel) continue;
        r[7] = spel->trimmed();
        const qsizetype statusBegin = delen.pos;
        const auto status = delen.volgende();
        if (!status) continue;
        const QString s = status->trimmed();
        if (s == u"NG" || s == u"PAS") {
            r[9] = s;
            continue;
        }
        if (s == u"ARBS" || s == u"SCOR") {
            // The text that begins with the status word: this part and all after it.
            const QString rest = delen.t.mid(delen.t.indexOf(s, statusBegin));
            r[9] = s;
            if (s == u"ARBS") {
                // The split in the parts after the status word ("NZ60_OW40_", "NZ100_OW0_",
                // "60-40_"), read as every reader of a split reads it and stored in the long
                // form; a split that holds no shares is refused, naming the line.
                QStringList delenNa;
                for (const QString& d : delen.t.mid(delen.pos).split(u'_'))
                    if (!d.trimmed().isEmpty()) delenNa << d.trimmed();
                std::optional<QString> split;
                if (delenNa.size() >= 2) split = tlm::ArbitraleSplits(delenNa[0] + delenNa[1], tlm::ArbitraleVorm::Lang);
                if (!split && !delenNa.isEmpty()) split = tlm::ArbitraleSplits(delenNa[0], tlm::ArbitraleVorm::Lang);
                if (!split)
                    return fout(QStringLiteral("een arbitrale score waarvan de verdeling niet te lezen is ('") +
                                    delenNa.mid(0, 2).join(u'_') + QStringLiteral("')."),
                                i);
                r[10] = *split;
            } else {
                if (rest.size() <= 5) return fout(QStringLiteral("een score zonder waarde."), i);
                r[10] = rest.mid(5, rest.size() - 6);
            }
            continue;
        }
        // Declarer, level, denomination, doubling, result and lead.
        for (int k : {8, 9, 10, 11, 12, 13}) {
            const auto deel = delen.volgende();
            if (!deel) break;
            r[k] = deel->trimmed();
        }
        if (r[11] == u"..") r[11].clear();
        else if (r[11] == u"x.") r[11] = QStringLiteral("x");
        r[13] = r[13].toUpper();
    }
    // A last block that no separator follows is written too.
    if (ongeschreven) opslaan();
    return d;
}

std::optional<QStringList> SiteContractRecords(const std::optional<QString>& tekst, QString* melding) {
    if (!tekst) {
        *melding = QStringLiteral("Contractenbestand nog niet voorhanden.\r\nNog geen contracten ingegeven.\r\n"
                                  "Geef minimaal 1 contract in.");
        return std::nullopt;
    }
    const Decodering d = DecodeerSiteContracten(*tekst);
    if (!d.fout.isEmpty()) {
        *melding = QStringLiteral("Het contractenbestand van de site is niet in orde.\r\n") + d.fout +
                   QStringLiteral("\r\n\r\nEr is geen bestand '") + CtrBestand + QStringLiteral("' gemaakt.");
        return std::nullopt;
    }
    return d.records;
}

bool Decodeer_Contracten(const QString& pcMap, const QString& zitting, Voortgang& v, tlm::Meldingen& m, const QString& bron) {
    QString melding;
    const auto records =
        SiteContractRecords(tlm::LeesTekstBestand(tlm::PadIn(bron.isEmpty() ? pcMap : bron, zitting + QStringLiteral(".ctr"))), &melding);
    if (!records) {
        m.waarschuwing(melding);
        return false;
    }
    QString fout;
    if (!tlm::SchrijfRegelsAtomair(tlm::PadIn(pcMap, CtrBestand), *records, &fout)) {
        m.waarschuwing(QStringLiteral("Het bestand '") + CtrBestand + QStringLiteral("' kon niet worden opgeslagen.\r\n") + fout);
        return false;
    }
    v.voeg(QStringLiteral("14. Bestand '") + CtrBestand + QStringLiteral("' gemaakt."));
    v.voeg(QStringLiteral("15. Contracten gedecodeerd"));
    v.voeg(QStringLiteral("16. Bestand '") + CtrBestand + QStringLiteral("' opgeslagen."));
    return true;
}

std::optional<QSet<QString>> SpelendeParen(const QString& siteContracten, QString* fout) {
    const Decodering d = DecodeerSiteContracten(siteContracten);
    if (!d.fout.isEmpty()) {
        if (fout) *fout = d.fout;
        return std::nullopt;
    }
    QSet<QString> spelend;
    for (const QString& record : d.records) {
        // Line number, table, round, NS, EW, board, then the declarer and the level (or the
        // status word: "NG" is a board not played, "PAS", "ARBS" and "SCOR" are).
        const QStringList v = tlm::LeesItems(record);
        if (v.size() < 8) continue;
        const bool gespeeld = !v[6].isEmpty() || (!v[7].isEmpty() && v[7] != u"NG");
        const int lijn = SvrGetal(v[0]);
        if (!gespeeld || lijn < 1 || lijn > 26) continue;
        const QChar letter(static_cast<char16_t>(u'A' + lijn - 1));
        for (const QString& paar : {v[3], v[4]})
            if (const int p = SvrGetal(paar); p > 0) spelend.insert(letter + SvrTwee(p));
    }
    return spelend;
}

// ---------------------------------------------------------------------------------------
// Rebuilding the session

SiteSessie LeesSiteSessie(const QString& zitinfo, const QString& schemasHtml, const QString& zitting,
                          const QString& datum, const std::optional<QString>& siteContracten) {
    SiteSessie s;
    const QStringList stukken = tlm::SplitsRegels(zitinfo);
    for (const QString& st : stukken)
        if (st.toUpper().contains(QLatin1String("INDIV=1"))) {
            s.individueel = true;
            return s;
        }
    const auto weiger = [&](qsizetype regel, const QString& waarom) {
        s.fout = QStringLiteral("'zitinfo.js'") +
                 (regel >= 0 ? QStringLiteral(", regel %1").arg(regel + 1) : QString()) + QStringLiteral(": ") + waarom;
        return s;
    };
    // The line records first, so that pair records before them are kept.
    QStringList lijnInfo;
    for (qsizetype i = 0; i < stukken.size(); ++i) {
        const QString& st = stukken[i];
        if (!st.startsWith(QLatin1String("zi["))) continue;
        const qsizetype is = st.indexOf(u'=');
        if (is < 0) return weiger(i, QStringLiteral("een lijnregel zonder '='."));
        if (lijnInfo.size() == 26) return weiger(i, QStringLiteral("het bestand heeft meer dan 26 lijnen."));
        QString info = st.mid(is + 4);
        info.chop(2);
        // The rounds stand at 28-29: a record that ends before them was cut short.
        if (info.size() < 29) return weiger(i, QStringLiteral("de lijnregel is afgebroken."));
        lijnInfo << info;
    }
    const int L = static_cast<int>(lijnInfo.size());
    if (L == 0) return weiger(-1, QStringLiteral("het bestand noemt geen enkele lijn; het is leeg of afgebroken."));
    const auto kol = [&](int lijn, int vanaf) { return SvrGetal(lijnInfo[lijn - 1].mid(vanaf - 1, 2)); };
    const auto letterVan = [](int lijn) { return QChar(static_cast<char16_t>(u'A' + lijn - 1)); };
    int totaal = 0;
    for (int k = 1; k <= L; ++k) {
        if (kol(k, 3) < 1) return weiger(-1, QStringLiteral("lijn %1 heeft geen paren.").arg(letterVan(k)));
        totaal += kol(k, 3);
    }
    QStringList paarRegels;
    QMap<QChar, int> stilzit;
    // Per line the pairs that have a record, with the line of the file that gave it.
    std::vector<std::map<int, qsizetype>> gegeven(static_cast<size_t>(L + 1));
    for (qsizetype i = 0; i < stukken.size(); ++i) {
        const QString& st = stukken[i];
        if (!st.startsWith(QLatin1String("y2["))) continue;
        const qsizetype is = st.indexOf(u'=');
        if (is < 0) return weiger(i, QStringLiteral("een paarregel zonder '='."));
        if (paarRegels.size() == totaal) return weiger(i, QStringLiteral("het bestand noemt meer paren dan de lijnen hebben."));
        const QString paarTekst = st.mid(is + 2);
        // A whole record ends with the closing quote and one character after it.
        const QString heel = paarTekst.trimmed();
        if (heel.size() < 5 || (heel[heel.size() - 2] != u'"' && heel[heel.size() - 2] != u'\''))
            return weiger(i, QStringLiteral("de paarregel is afgebroken."));
        const int lijn = paarTekst.isEmpty() ? 0 : paarTekst[0].unicode() - u'A' + 1;
        const int paar = SvrGetal(paarTekst.mid(1, 2));
        const QString code = paarTekst.left(1) + SvrTwee(paar);
        if (lijn < 1 || lijn > L || paar < 1 || paar > kol(lijn, 3))
            return weiger(i, QStringLiteral("het paar %1 hoort bij geen lijn van de zitting.").arg(code));
        auto& lijnParen = gegeven[static_cast<size_t>(lijn)];
        if (const auto eerder = lijnParen.find(paar); eerder != lijnParen.end())
            return weiger(i, QStringLiteral("het paar %1 staat er al, in regel %2.").arg(code).arg(eerder->second + 1));
        lijnParen[paar] = i;
        QString naam = paarTekst.mid(3).trimmed();
        naam.chop(2);
        // The names as a pairs file holds them: a comma or "#" a blank, a letter the session's
        // files cannot hold its nearest, each noted to be said once.
        naam = tlm::NaamVoorParenBestand(SiteTekst(naam), &s.aangepast, QStringLiteral("zitinfo.js"));
        QString regel = code + u' ' + naam;
        if (regel.toUpper().contains(QLatin1String("AFWEZIG")))
            regel.replace(QStringLiteral("Afwezig"), QStringLiteral("AFW Afwezig"));
        if (st.toUpper().contains(QLatin1String("STILZIT"))) stilzit[paarTekst[0]] = paar;
        paarRegels << regel;
    }
    // Every pair of every line has its record, but for the one that sits out: a line whose
    // last pair the site gives no record has that pair as its sit-out, unless another of its
    // pairs sits out or the site's contracts show it playing (then the file lost its record:
    // the pair would get no result and its opponents would lose those boards). Any other
    // pair without a record is a file cut short.
    const qsizetype genoemd = paarRegels.size();
    QStringList ontbreekt;
    size_t aantalWeg = 0;
    bool gedecodeerd = false;  // the site's contracts, decoded when first needed
    std::optional<QSet<QString>> spelend;
    QString ctrFout = QStringLiteral("het bestand is er niet");
    for (int k = 1; k <= L; ++k) {
        const QChar letter = letterVan(k);
        std::vector<int> weg;
        for (int p = 1; p <= kol(k, 3); ++p)
            if (!gegeven[static_cast<size_t>(k)].contains(p)) weg.push_back(p);
        if (weg.empty()) continue;
        if (weg.size() == 1 && weg.front() == kol(k, 3) && !stilzit.contains(letter)) {
            const QString code = letter + SvrTwee(weg.front());
            if (!gedecodeerd && siteContracten) spelend = SpelendeParen(*siteContracten, &ctrFout);
            gedecodeerd = true;
            if (!spelend)
                return weiger(-1, QStringLiteral("het bestand heeft geen regel voor paar %1, en de contracten van de site "
                                                 "zijn niet te lezen (%2): of dit paar de stilzitter is, is niet na te gaan.")
                                      .arg(code, ctrFout));
            if (spelend->contains(code))
                return weiger(-1, QStringLiteral("het bestand heeft geen regel voor paar %1, terwijl de contracten van de "
                                                 "site dit paar laten spelen; het bestand is onvolledig (afgebroken?).")
                                      .arg(code));
            stilzit[letter] = weg.front();
            paarRegels << code + QStringLiteral(" STILZIT");
            s.stilzitters << code;
            continue;
        }
        ontbreekt << modZitDefaults::ParenReeksen(letter, weg, 2);
        aantalWeg += weg.size();
    }
    if (!ontbreekt.isEmpty())
        return weiger(-1, QStringLiteral("het bestand is onvolledig (afgebroken?): het noemt %1 van de %2 paren; er %3 ")
                                  .arg(genoemd)
                                  .arg(totaal)
                                  .arg(aantalWeg == 1 ? QStringLiteral("ontbreekt") : QStringLiteral("ontbreken")) +
                              ontbreekt.join(QStringLiteral(", ")) + u'.');
    // Never a pairs file its readers would read otherwise than written.
    if (const QString reden = tlm::ParenRegelsSchrijffout(paarRegels); !reden.isEmpty()) {
        s.fout = QStringLiteral("'zitinfo.js' geeft een parenbestand dat niet kan worden gelezen zoals het geschreven "
                                "zou worden: ") +
                 reden;
        return s;
    }
    s.spelers = paarRegels;

    // schemas.html: schema numbers and table counts, and the schema texts of BWS sessions.
    QStringList items;
    tlm::ItemLezer lezer(schemasHtml);
    while (auto item = lezer.volgende()) items << *item;
    const auto lijnVan = [&](QChar letter) { return letter.unicode() - u'A' + 1; };
    std::vector<QString> schemaNr(L + 1);
    std::vector<int> tafels(L + 1, 0);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString up = items[i].toUpper();
        const qsizetype sn = up.indexOf(QLatin1String("SCHEMANR"));
        if (sn < 0) continue;
        const qsizetype li = up.indexOf(QLatin1String("LIJN"));
        if (li < 0 || li + 5 >= items[i].size()) continue;
        const int lijn = lijnVan(items[i][li + 5]);
        const QString tafelTekst = i + 1 < items.size() ? items[i + 1].right(2) : QString();
        if (lijn < 1 || lijn > L || !SvrIsGetal(tafelTekst)) {
            s.fout = QStringLiteral("'schemas.html' is niet in orde: ") + items[i].trimmed();
            s.foutInSchemas = true;
            return s;
        }
        schemaNr[lijn] = QString::number(SvrGetal(items[i].mid(sn + 9, 3)));
        tafels[lijn] = SvrGetal(tafelTekst);
    }
    // Every line has its schema and its tables there: a page that lacks them is empty or was
    // cut short, and the session could not be scored.
    QStringList zonderSchema;
    for (int k = 1; k <= L; ++k)
        if (SvrGetal(schemaNr[k]) < 1 || tafels[k] < 1) zonderSchema << QString(letterVan(k));
    if (!zonderSchema.isEmpty()) {
        s.fout = QStringLiteral("'schemas.html' is leeg of onvolledig (afgebroken?): er staat geen schema met tafels in voor ") +
                 (zonderSchema.size() == 1 ? QStringLiteral("lijn ") + zonderSchema.front()
                                           : QStringLiteral("de lijnen ") + zonderSchema.join(QStringLiteral(", "))) +
                 u'.';
        s.foutInSchemas = true;
        return s;
    }
    const bool bws = zitting.startsWith(QLatin1String("BWS"));
    talmoro::TekstTabel lijnTabel;
    lijnTabel.maak(L, 15);
    for (int k = 1; k <= L; ++k) {
        const QChar letter(u'A' + k - 1);
        const QStringList kolommen = {QString::number(k), letter, QString::number(kol(k, 3)),
                                      QString::number(kol(k, 22) * kol(k, 28)), QString::number(kol(k, 15)),
                                      QString::number(kol(k, 22)), QString(), QString(),
                                      bws ? QStringLiteral("1") : QString(), QString(), QString(), schemaNr[k],
                                      QString::number(tafels[k]), QString::number(kol(k, 28)),
                                      QString::number(stilzit.value(letter, 0))};
        for (int c = 1; c <= 15; ++c) lijnTabel(k, c) = kolommen[c - 1];
    }
    // Never a line table its readers refuse: a site that gives more than a session holds is
    // said, naming the file it came from.
    const QString naam = zitting + QStringLiteral("_Rev");
    if (const QString reden = tlm::LijnTabelSchrijffout(naam, datum, lijnTabel); !reden.isEmpty()) {
        s.fout = QStringLiteral("'zitinfo.js' en 'schemas.html' geven een zitting die niet kan worden opgeslagen: ") + reden;
        return s;
    }
    s.zitdata = modZitData::ZitdataRegels(naam, datum, lijnTabel);
    if (!bws) return s;

    const auto overslaan = [](const QString& item) {
        return item.trimmed().isEmpty() || item.startsWith(u'<') || item.left(8).toUpper() == u"ZITTING:";
    };
    std::vector<QStringList> tekst(L + 1);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (overslaan(items[i])) continue;
        const qsizetype li = items[i].toUpper().indexOf(QLatin1String("---- LIJN "));
        if (li < 0) continue;
        const int lijn = li + 10 < items[i].size() ? lijnVan(items[i][li + 10]) : 0;
        if (lijn < 1 || lijn > L) {
            s.fout = QStringLiteral("'schemas.html' noemt een schema van een lijn die de zitting niet heeft.");
            s.foutInSchemas = true;
            return s;
        }
        const auto volgende = [&]() -> std::optional<QString> {
            while (++i < items.size())
                if (!overslaan(items[i])) return items[i];
            return std::nullopt;
        };
        const auto omschrijving = volgende();
        if (!omschrijving) {
            s.fout = QStringLiteral("'schemas.html' eindigt midden in een schema.");
            s.foutInSchemas = true;
            return s;
        }
        QStringList rijen{QStringLiteral("          ") + *omschrijving};
        while (auto item = volgende()) {
            if (!item->toUpper().startsWith(QLatin1String("RONDE"))) break;  // passed over
            if (rijen.size() == 18) {
                s.fout = QStringLiteral("'schemas.html' heeft een schema met meer dan 17 ronden.");
            s.foutInSchemas = true;
                return s;
            }
            rijen << *item;
        }
        tekst[lijn] = rijen;
    }
    for (int k = 1; k <= L; ++k) {
        s.schemas << QString();
        s.schemas << QString::number(k).rightJustified(8, u'0') + u'P' + SvrTwee(kol(k, 3)) + u'R' +
                         SvrTwee(SvrGetal(lijnInfo[k - 1].right(2))) + u'T' + SvrTwee(tafels[k]) + u'G' +
                         SvrTwee(kol(k, 15)) + QStringLiteral("##BWS");
        s.schemas << QStringLiteral("Schemanr:%1 BWS ").arg(k) + QChar(u'A' + k - 1) + QStringLiteral("-lijn");
        s.schemas << tekst[k];
    }
    s.schemas << QString() << QString();
    return s;
}

namespace {

// Makes folder `naam` in `binnen` (found whatever its letter case) hold exactly the files
// `bestanden`, as one save: a new folder is built whole and put in its place in one step; one
// that is there gets the new files and loses every other file (and the folders left empty) as
// one, so that a power cut leaves the earlier session or the new one, never neither. On a
// failure the earlier folder stays as it was.
//
// `werk`: the recovery's working files in its folder in the internet-scoring folder (the
// names of the pairs, the line table), which the member register puts back over this
// session's pairs: they are never those of another state of the session. They are part of the
// same save, over a folder that is there and for a new folder alike (its rename into its place
// a step of the save with them).
bool SvrBouwMap(const QString& binnen, const QString& naam, const QList<std::pair<QString, QStringList>>& bestanden,
                const std::vector<tlm::TeSchrijvenBestand>& werk, QString* fout) {
    QDir d(binnen);
    if (!tlm::MaakMap(binnen, fout)) return false;
    const QString doel = tlm::ZoekPad(d.filePath(naam));
    // An earlier version built the folder beside it and swapped the two by renaming: cut off
    // between those renames, the earlier session waits in ".naam.oud". It comes back first.
    const QString nieuw = d.filePath(u'.' + naam + QStringLiteral(".nieuw"));
    const QString oud = d.filePath(u'.' + naam + QStringLiteral(".oud"));
    if (!QFileInfo::exists(doel) && QFileInfo(oud).isDir() && !tlm::HernoemBestand(oud, doel, fout)) return false;
    for (const QString& rest : {nieuw, oud})
        if (QFileInfo::exists(rest)) static_cast<void>(platform::VerwijderMapBoom(rest, binnen));
    tlm::Samenopslag opslag;
    opslag.nieuweMap = doel;
    QStringList blijft;
    for (const auto& [bestand, regels] : bestanden) {
        const QString pad = QDir(doel).filePath(bestand);
        opslag.schrijven.emplace_back(pad, tlm::CodeerCp1252(tlm::VoegRegelsSamen(regels)));
        blijft << QDir::cleanPath(pad).toLower();
    }
    if (QFileInfo(doel).isDir()) {
        for (QDirIterator it(doel, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories); it.hasNext();) {
            const QString f = it.next();
            if (!blijft.contains(QDir::cleanPath(f).toLower())) opslag.verwijderen << f;
        }
    }
    opslag.schrijven.insert(opslag.schrijven.end(), werk.begin(), werk.end());
    if (!tlm::SlaSamenOp(tlm::Opslag::TalmoroSiteHerstel, opslag, fout)) return false;
    // The folders the earlier session had and the new one has not, now empty, go (the deepest
    // first); one that cannot go is empty and does no harm.
    QStringList mappen;
    for (QDirIterator it(doel, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDirIterator::Subdirectories);
         it.hasNext();)
        mappen << it.next();
    std::sort(mappen.begin(), mappen.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& m : mappen) static_cast<void>(tlm::VerwijderLegeMap(m));
    return true;
}

// The pairs as the member register writes them once the recovered names are members: a
// pair code, a blank and two keys ("A01 100001 - 100002"). A recovered file holds names.
bool SvrHeeftLedenKeys(const QString& pad) {
    const auto regels = tlm::LeesRegels(pad);
    if (!regels) return false;
    static const QRegularExpression keys(QStringLiteral("^[A-Za-z]\\d\\d +(\\d+) *- *(\\d+) *$"));
    for (const QString& regel : *regels) {
        const QRegularExpressionMatch k = keys.match(regel);
        if (k.hasMatch() && (k.captured(1).toLongLong() != 0 || k.captured(2).toLongLong() != 0)) return true;
    }
    return false;
}

// The files in a folder tree.
int SvrBestandenIn(const QString& map) {
    int n = 0;
    QDirIterator it(map, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

QString SvrAantal(qsizetype n, const char* een, const char* meer) {
    return QString::number(n) + u' ' + QString::fromUtf8(n == 1 ? een : meer);
}

QString SvrVervangVraag(const QString& naam, const QStringList& verlies) {
    QString t = QStringLiteral("De zitting '") + naam +
                QStringLiteral("' bestaat al. Het herstel bouwt haar opnieuw op uit de bestanden van de site; "
                               "daarbij gaat verloren:\r\n");
    for (const QString& r : verlies) t += QStringLiteral("   - ") + r + QStringLiteral("\r\n");
    return t + QStringLiteral("\r\nWilt u de zitting vervangen?\r\n(Bij 'Nee' blijft de zitting zoals ze is.)");
}

}  // namespace

QStringList WatVerlorenGaat(const QString& map, const QStringList& nieuw) {
    QStringList verlies;
    const QString m = tlm::ZoekPad(map);
    if (!QFileInfo(m).isDir()) return verlies;
    const auto wordtNieuw = [&](const QString& naam) {
        for (const QString& n : nieuw)
            if (n.compare(naam, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    const QFileInfoList inhoud = QDir(m).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                       QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& fi : inhoud) {
        const QString naam = fi.fileName();
        if (naam == QLatin1String(tlm::kZittingSlotBestand)) continue;  // the lock: see WaaromNietVervangen
        if (fi.isDir() && !fi.isSymLink()) {
            // A folder the programs make empty (USS\PDFs) holds nothing to lose.
            if (const int n = SvrBestandenIn(fi.filePath()); n > 0)
                verlies << QStringLiteral("de map '") + naam + QStringLiteral("' met ") + SvrAantal(n, "bestand", "bestanden");
            continue;
        }
        if (naam.compare(QLatin1String("Spelers.txt"), Qt::CaseInsensitive) == 0 && wordtNieuw(naam)) {
            if (SvrHeeftLedenKeys(fi.filePath()))
                verlies << QStringLiteral("'") + naam + QStringLiteral("': de paren met de TLM-keys van de spelers");
            continue;
        }
        if (wordtNieuw(naam)) continue;
        if (naam.compare(QLatin1String("HandCtr.txt"), Qt::CaseInsensitive) == 0) {
            // A contracts file of empty records holds nothing entered; one that cannot be read
            // may hold anything.
            if (const QString r = tlm::ContractenRegel(fi.filePath()); !r.isEmpty()) verlies << r;
            continue;
        }
        const QString klein = naam.toLower();
        const bool uitslag = klein.startsWith(QLatin1String("perczit")) || klein == u"compperc.txt" || klein == u"compbums.txt";
        verlies << QStringLiteral("'") + naam + (uitslag ? QStringLiteral("': de uitslag") : QStringLiteral("'"));
    }
    return verlies;
}

QString WaaromNietVervangen(const talmoro::Staat& st, const QString& naam) {
    const QString map = QDir::cleanPath(tlm::ZoekPad(tlm::PadIn(st.ZittingenMap, naam)));
    if (!QFileInfo(map).isDir()) return QString();
    const bool actief = (!st.ZittingSlot.map().isEmpty() && st.ZittingSlot.map() == map) ||
                        (st.CompetitieModus == 0 && st.ActieveZitting.compare(QFileInfo(map).fileName(), Qt::CaseInsensitive) == 0);
    if (actief)
        return QStringLiteral("De zitting '") + naam +
               QStringLiteral("' is de actieve zitting en kan daarom niet opnieuw worden opgebouwd.\r\n"
                              "Kies eerst een andere zitting (stap 3) en start het herstel dan opnieuw.");
    if (const auto houder = tlm::ZittingHouderVan(map))
        return QStringLiteral("De zitting '") + naam + QStringLiteral("' is in gebruik bij ") + tlm::HouderTekst(*houder) +
               QStringLiteral(" en kan daarom niet opnieuw worden opgebouwd.\r\n"
                              "Sluit de zitting daar eerst en start het herstel dan opnieuw.");
    return QString();
}

HaalDataUitkomst HaalData(const talmoro::Staat& st, const QString& pcMap, const QString& zitting,
                          const QString& datum, Voortgang& v, tlm::Meldingen& m, const QString& bron,
                          const std::vector<tlm::TeSchrijvenBestand>& ook) {
    const QString site = bron.isEmpty() ? pcMap : bron;
    HaalDataUitkomst u;
    const auto faal = [&](const QString& waarom) {
        v.voeg(waarom);
        m.waarschuwing(kSvrDataFout);
        u.fout = true;
        return u;
    };
    const auto zitinfo = tlm::LeesTekstBestand(tlm::PadIn(site, QStringLiteral("zitinfo.js")));
    if (!zitinfo) return faal(QStringLiteral("'zitinfo.js' kan niet worden gelezen."));
    v.voeg(QStringLiteral("5. 'Zitinfo.js' gelezen."));
    const auto schemas = tlm::LeesTekstBestand(tlm::PadIn(site, QStringLiteral("schemas.html")));
    const auto contracten = tlm::LeesTekstBestand(tlm::PadIn(site, zitting + QStringLiteral(".ctr")));
    const SiteSessie s = LeesSiteSessie(*zitinfo, schemas.value_or(QString()), zitting, datum, contracten);
    if (s.individueel) {
        m.waarschuwing(QStringLiteral("Dit is niet mogelijk bij Individuele zittingen!\r\n\r\nEr wordt afgebroken!"));
        u.afgebroken = true;
        return u;
    }
    if (!s.fout.isEmpty() && !s.foutInSchemas) return faal(s.fout);
    v.voeg(QStringLiteral("6. Aantal paren en aantal lijnen."));
    v.voeg(QStringLiteral("7. Spelerdata gelezen."));
    for (const QString& code : s.stilzitters)
        v.voeg(QStringLiteral("7a. Paar ") + code + QStringLiteral(" heeft geen regel in 'zitinfo.js' en speelt in geen "
                                                                   "contract van de site: het is de stilzitter van lijn ") +
               code.left(1) + u'.');
    QString fout;
    // The working files go with the session they belong to, as one (SvrBouwMap).
    std::vector<tlm::TeSchrijvenBestand> werk;
    const auto werkbestand = [&werk](const QString& pad, const QStringList& regels) {
        werk.emplace_back(pad, tlm::CodeerCp1252(tlm::VoegRegelsSamen(regels)));
        return werk.back().weigering;
    };
    if (const QString w = werkbestand(tlm::PadIn(pcMap, QStringLiteral("Spelers.txt")), s.spelers); !w.isEmpty())
        return faal(w);
    v.voeg(QStringLiteral("8. 'Spelers.txt' gemaakt en gevuld."));
    tlm::ZegAanpassingen(m, s.aangepast);
    v.voeg(QStringLiteral("9. Datum onbetrouwbaar, neem vandaag."));
    if (!schemas) return faal(QStringLiteral("'schemas.html' kan niet worden gelezen."));
    if (s.foutInSchemas) return faal(s.fout);
    v.voeg(QStringLiteral("10. Schemanrs en aantal tafels opgehaald."));
    if (const QString w = werkbestand(tlm::PadIn(pcMap, QStringLiteral("Zitdata.txt")), s.zitdata); !w.isEmpty())
        return faal(w);
    QList<std::pair<QString, QStringList>> bestanden{{QStringLiteral("Zitdata.txt"), s.zitdata},
                                                    {QStringLiteral("Spelers.txt"), s.spelers}};
    if (zitting.startsWith(QLatin1String("BWS"))) {
        if (const QString w = werkbestand(tlm::PadIn(pcMap, QStringLiteral("BWSschemas.txt")), s.schemas); !w.isEmpty())
            return faal(w);
        v.voeg(QStringLiteral("11a. 'BWSschemas.txt' aangemaakt."));
        bestanden.append({QStringLiteral("Schemas.txt"), s.schemas});
    }
    // The earlier session as it is now: in use, it stays; what was entered in it goes only
    // when the user says so, knowing what it is.
    const QString naam = zitting + QStringLiteral("_Rev");
    if (const QString waarom = WaaromNietVervangen(st, naam); !waarom.isEmpty()) {
        v.voeg(QStringLiteral("12. De zitting '") + naam + QStringLiteral("' is in gebruik en is niet vervangen."));
        m.waarschuwing(waarom);
        u.geweigerd = true;
        return u;
    }
    QStringList nieuw;
    for (const auto& b : bestanden) nieuw << b.first;
    if (const QStringList verlies = WatVerlorenGaat(tlm::PadIn(st.ZittingenMap, naam), nieuw);
        !verlies.isEmpty() && !m.vraagVerwijderen(SvrVervangVraag(naam, verlies))) {
        v.voeg(QStringLiteral("12. De bestaande zitting '") + naam + QStringLiteral("' is niet vervangen."));
        u.afgebroken = true;
        u.behouden = true;
        return u;
    }
    // The site's contracts fetched with this run go with the session too; a file that does not
    // decode is said after the session is saved (the session does not need it).
    if (!bron.isEmpty()) {
        if (const auto records = SiteContractRecords(contracten, &u.contractenFout)) {
            if (const QString w = werkbestand(tlm::PadIn(pcMap, CtrBestand), *records); !w.isEmpty()) {
                u.contractenFout = QStringLiteral("Het bestand '") + CtrBestand + QStringLiteral("' kon niet worden opgeslagen.\r\n") + w;
                werk.pop_back();
            } else
                u.contracten = true;
        }
    }
    werk.insert(werk.end(), ook.begin(), ook.end());
    if (!SvrBouwMap(st.ZittingenMap, naam, bestanden, werk, &fout)) {
        v.voeg(fout);
        m.waarschuwing(QStringLiteral("De nieuwe zitting kon niet worden gemaakt:\r\n") + fout +
                       QStringLiteral("\r\n\r\nEen eerdere zitting met deze naam is ongewijzigd."));
        u.fout = true;
        return u;
    }
    u.opgeslagen = true;
    v.voeg(QStringLiteral("12. Nieuwe zittingmap gemaakt."));
    v.voeg(QStringLiteral("13. %1 bestanden naar zittingenmap.").arg(bestanden.size()));
    return u;
}

// ---------------------------------------------------------------------------------------
// The recovery run

QString ScoreviaMap(const talmoro::Staat& st) { return tlm::PadIn(st.ProgrammaMap, QStringLiteral("Scorevia")); }

SiteInstellingen LeesSiteInstellingen(const talmoro::Staat& st) {
    SiteInstellingen s;
    const auto regels = tlm::LeesRegels(tlm::PadIn(ScoreviaMap(st), QStringLiteral("SvReverse.ini")));
    if (!regels) return s;
    for (const QString& r : *regels) {
        const qsizetype is = r.indexOf(u'=');
        if (is < 0) continue;
        const QString sleutel = r.left(is).trimmed().toUpper();
        const QString waarde = tlm::InstellingWaarde(r);
        if (waarde.isEmpty()) continue;
        if (sleutel == u"SITEDOMEIN") s.domein = waarde;
        else if (sleutel == u"SITEACCOUNT") s.account = waarde;
    }
    return s;
}

QStringList WerkMappen(const talmoro::Staat& st) { return tlm::RevWerkMappen(tlm::ZoekPad(ScoreviaMap(st))); }

QStringList LeesRevClubnaam(const talmoro::Staat& st) {
    // A recovery cut off while it saved is finished (or its new files go) before it is read.
    static_cast<void>(tlm::RuimTijdelijkeBestandenOp(WerkMappen(st)));
    const auto regels = tlm::LeesRegels(tlm::PadIn(ScoreviaMap(st), QStringLiteral("Rev_Clubnaam.txt")));
    if (!regels || regels->size() < 2) return {};
    return regels->mid(0, 2);
}

bool SchrijfRevClubnaam(const talmoro::Staat& st, const QString& club, const QString& zitting, QString* fout) {
    return tlm::SchrijfRegelsAtomair(tlm::PadIn(ScoreviaMap(st), QStringLiteral("Rev_Clubnaam.txt")), {club, zitting}, fout);
}

QStringList SiteBestanden(const SiteInstellingen& s, const QString& club, const QString& zitting) {
    const QString ctrMap = QStringLiteral("domains/") + s.domein + QStringLiteral("/public_html/scorevia-") + club +
                           QStringLiteral("/ctr");
    const QString zitMap = ctrMap + u'/' + zitting;
    return {zitMap + QStringLiteral("/zitinfo.js"), zitMap + QStringLiteral("/schemas.html"),
            ctrMap + u'/' + zitting + QStringLiteral(".ctr")};
}

Einde Start(const talmoro::Staat& st, platform::Downloader& downloader, const QString& club, const QString& zitting,
            const QString& wachtwoord, const QString& datum, Voortgang& v, tlm::Meldingen& m) {
    v.wis();
    if (wachtwoord.trimmed().isEmpty()) {
        m.waarschuwing(QStringLiteral("U moet voor deze handeling eerst een wachtwoord opgeven anders kunt u niet "
                                      "verder.\r\nVraag  bij ondergetekende."));
        return Einde::GeenWachtwoord;
    }
    if (!SvrNaamGoed(club) || !SvrNaamGoed(zitting)) {
        m.waarschuwing(QStringLiteral("De naam op de site en de zittingnaam mogen niet leeg zijn en geen "
                                      "/ \\ : * ? \" < > | of stuurtekens bevatten."));
        return Einde::OngeldigeNaam;
    }
    // A session in use is not rebuilt: refused before anything is written or fetched.
    if (const QString waarom = WaaromNietVervangen(st, zitting + QStringLiteral("_Rev")); !waarom.isEmpty()) {
        m.waarschuwing(waarom);
        return Einde::Geweigerd;
    }
    const QString svMap = ScoreviaMap(st);
    // What an earlier run cut off while it saved left here is finished, or goes, first.
    static_cast<void>(tlm::RuimTijdelijkeBestandenOp(WerkMappen(st)));
    const QString mapNaam = tlm::RevHerstelMap(club, zitting);
    const QString pcMap = tlm::PadIn(svMap, mapNaam);
    QString mapFout;
    if (!tlm::MaakMap(svMap, &mapFout)) {
        m.waarschuwing(mapFout);
        return Einde::Fout;
    }
    // The names typed, for the next run; they choose which recovery the member register puts
    // back, and are saved with its session and working files (HaalData). A run that ends
    // before that keeps them on their own.
    const auto namenVoorDeVolgende = [&] { static_cast<void>(SchrijfRevClubnaam(st, club, zitting)); };
    if (QDir(pcMap).exists()) {
        v.voeg(QStringLiteral("1. PCmap bestaat al ('") + mapNaam + QStringLiteral("')"));
    } else if (tlm::MaakMap(pcMap, &mapFout)) {
        v.voeg(QStringLiteral("1. PCmap aangemaakt ('") + mapNaam + QStringLiteral("')"));
    } else {
        m.waarschuwing(mapFout);
        return Einde::Fout;
    }

    // The site's files are fetched into a folder of their own outside the club, under a
    // temporary name, read from there and removed with it: a file of an earlier run never
    // passes for a new one, and a run cut off leaves nothing of them in the club. Such folders
    // that killed runs left go first.
    tlm::RuimAchtergelatenWerkmappenOp(QStringLiteral(".herstel-"));
    QByteArray sjabloon = platform::TijdelijkSjabloon(QDir::tempPath(), QStringLiteral("herstel-") + mapNaam);
    if (QString reden; !platform::MaakNieuweMap(sjabloon, &reden)) {
        m.waarschuwing(QStringLiteral("In de map '") + QDir::toNativeSeparators(QDir::tempPath()) +
                       QStringLiteral("' kan niet worden geschreven.\r\n") + reden);
        return Einde::Fout;
    }
    const QString haalMap = QFile::decodeName(sjabloon);
    struct Opruimen {
        QString map;
        ~Opruimen() { static_cast<void>(platform::VerwijderMapBoom(map, QDir::tempPath())); }
    } opruimen{haalMap};
    const SiteInstellingen site = LeesSiteInstellingen(st);
    const QStringList bronnen = SiteBestanden(site, club, zitting);
    const platform::FtpAccount account{site.domein, site.account, wachtwoord.trimmed()};
    bool alles = true;
    for (int i = 0; i < bronnen.size(); ++i) {
        const QString naam = bronnen[i].mid(bronnen[i].lastIndexOf(u'/') + 1);
        const QString doel = tlm::PadIn(haalMap, naam);
        QString fout;
        const bool ok = downloader.haal(account, bronnen[i], doel, &fout) && QFileInfo::exists(doel);
        // What came of a failed transfer is never read (the run stops below).
        alles = alles && ok;
        v.voeg(QString::number(i + 2) + QStringLiteral(". '") + naam +
               (ok ? QStringLiteral("' gedownload.") : QStringLiteral("' niet gedownload (") + fout + QStringLiteral(").")));
        // A site without TLS gets no account from here, nor does a proxy that lets no tunnel
        // through, and a site that stalls past the time limit would stall the next file too:
        // said as such, and no other file is tried.
        const int limiet = downloader.tijdslimiet();
        if (!ok && (fout == platform::CurlDownloader::GeenTlsMelding(account) ||
                    platform::CurlDownloader::IsGeenTunnelMelding(fout) ||
                    (limiet > 0 && fout == platform::CurlDownloader::TijdOpMelding(account, limiet)))) {
            namenVoorDeVolgende();
            m.waarschuwing(fout + QStringLiteral("\r\n\r\nEr wordt afgebroken."));
            return Einde::DownloadMislukt;
        }
    }
    if (!alles) {
        namenVoorDeVolgende();
        m.waarschuwing(QStringLiteral("Het downloaden is niet gelukt!\r\n\r\nBestaat de zitting nog wel op de site?\r\n"
                                      "Juiste namen ingetyped?\r\n\r\nEr wordt afgebroken."));
        return Einde::DownloadMislukt;
    }
    std::vector<tlm::TeSchrijvenBestand> namen;
    namen.emplace_back(tlm::PadIn(svMap, QStringLiteral("Rev_Clubnaam.txt")), tlm::CodeerCp1252(tlm::VoegRegelsSamen({club, zitting})));
    const HaalDataUitkomst h = HaalData(st, pcMap, zitting, datum, v, m, haalMap, namen);
    if (!h.opgeslagen) namenVoorDeVolgende();
    if (h.geweigerd) return Einde::Geweigerd;
    if (h.behouden) {
        // The session stays as the user has it; the recovery's own folder holds nothing the
        // user entered, so the site's newest contracts go there all the same, for the
        // contract window to import.
        if (!Decodeer_Contracten(pcMap, zitting, v, m, haalMap)) return Einde::Fout;
        const QString naam = zitting + QStringLiteral("_Rev");
        v.voeg(QStringLiteral("17. De contracten van de site staan klaar voor de zitting '") + naam +
               QStringLiteral("': importeer ze in het contractvenster met 'Importeer contracten van Internet'."));
        m.informatie(QStringLiteral("De zitting '") + naam + QStringLiteral("' is niet vervangen.\r\n\r\n"
                                                                             "De contracten van de site zijn opnieuw opgehaald "
                                                                             "in '") +
                     QDir::toNativeSeparators(tlm::PadIn(pcMap, CtrBestand)) +
                     QStringLiteral("'.\r\nU kunt ze in het contractvenster (stap 6) importeren met de knop 'Importeer "
                                    "contracten van Internet'."));
        return Einde::ZittingBehouden;
    }
    if (h.afgebroken) return Einde::Afgebroken;
    if (h.fout) return Einde::Fout;
    // A run whose contracts could not be decoded ends without "Klaar", saying why.
    if (!h.contracten) {
        m.waarschuwing(h.contractenFout);
        return Einde::ZonderContracten;
    }
    v.voeg(QStringLiteral("14. Bestand '") + CtrBestand + QStringLiteral("' gemaakt."));
    v.voeg(QStringLiteral("15. Contracten gedecodeerd"));
    v.voeg(QStringLiteral("16. Bestand '") + CtrBestand + QStringLiteral("' opgeslagen."));
    m.informatie(QStringLiteral("Klaar, volgende acties."));
    return Einde::Klaar;
}

QString GeenDownloaderTekst() {
    return QStringLiteral("U kunt met deze versie van TLM geen Internet-akties doen, tenzij u curl op uw pc installeert."
                          "\r\n\r\ncurl kunt u gratis downloaden van internet.\r\n"
                          "U hoeft in curl geen instellingen te doen, u kunt het startscherm meteen sluiten!");
}

QString KanNietVerderTekst() { return QStringLiteral("U mist curl op uw pc, u kunt niet verder!"); }

QString Werkvolgorde() {
    return tlm::VoegRegelsSamen({
        QStringLiteral("\tWerkvolgorde voor het veiligstellen van een Internet-Scorevia-zitting."),
        QStringLiteral("Bedoeld voor als de pc met de opgezette zitting, om welke reden dan ook, niet meer zou werken."),
        QStringLiteral("Dit kan op elke pc met TLM, het 'Scorevia.exe'-programma hoeft niet aanwezig te zijn."),
        QStringLiteral("Deze nieuw gemaakte zitting krijgt achter de zittingnaam de extensie '_Rev'"),
        QStringLiteral("De bestanden van deze zitting zijn identiek aan de oorspronkelijke zittingbestanden, echter:"),
        QStringLiteral("   de spelerkeys in bestand 'Spelers.txt' verschillen."),
        QString(),
        QStringLiteral("Doe opvolgend deze 4 stappen:"),
        QStringLiteral("1. Klik in het TLM-voorscherm op de verborgen knop 'SvReverse'."),
        QStringLiteral("\tGeef op: de scorevia-clubnaam, de gebruikte zittingnaam op de site en het wachtwoord."),
        QString(),
        QStringLiteral("2. Kies 'TLM-menu 1' om de namen te voorzien van een TLM-key."),
        QStringLiteral("\tKies de verborgen knop 'Toevoegen_Rev'."),
        QStringLiteral("\tKies de nieuwe zittingnaam en ga verder om de spelernamen op te slaan."),
        QString(),
        QStringLiteral("3. Kies 'TLM-menu 3' om de nieuw gemaakte zitting (......_Rev) te kiezen."),
        QStringLiteral("\tKies de knop 'Deze zitting indelen'."),
        QStringLiteral("\tOm de juiste namen te zien (en geen rode blokjes) kies bovenin bij Spelergroepen 'Wijzigen'."),
        QStringLiteral("\tSpelergroep Gr08- aanvinken en 'Akkoord'. Spelers verdwijnen nu, druk 'Haal de paren op'."),
        QStringLiteral("\tVerlaat het scherm rechtsonder en klik 'Akkoord'."),
        QString(),
        QStringLiteral("4. Kies 'TLM-menu 6' om de contracten te importeren."),
        QStringLiteral("\tKlik op de knop 'Contracten ingeven, wijzigen ed....'"),
        QStringLiteral("\tKlik nu op de knop 'Importeer contracten van Internet'."),
        QStringLiteral("\tKlik op 'Einde' en 'Terug'."),
        QString(),
        QStringLiteral("Klaar!"),
        QString(),
        QStringLiteral("Nu kunnen alle uitslagen worden verwerkt en lijsten geprint."),
        QStringLiteral("Als er wat mis is gegaan doet u opnieuw deze 4 stappen."),
    });
}

}  // namespace modSvReverse
