#include "modAlgemeen_Spelers.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Ledenbestand.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"

#include <QScopeGuard>

#include <optional>

namespace modAlgemeen {
namespace {

const QString kLedenBestand = tlm::kLedenBestandNaam;

// Leading and trailing blanks off (blanks only, as the member register writes them).
QString ZonderBlanks(const QString& t) {
    qsizetype b = 0, e = t.size();
    while (b < e && t[b] == u' ') ++b;
    while (e > b && t[e - 1] == u' ') --e;
    return t.mid(b, e - b);
}

// A player key: the lenient number of the field, rounded; empty outside 0..199999.
std::optional<int> SpelerSleutel(const QString& veld) {
    const auto k = tlm::NaarInt32(tlm::Val(veld));
    if (!k || *k < 0 || *k > kHoogsteSpelerSleutel) return std::nullopt;
    return k;
}

// The lines of the member file, its header line included. Empty when it cannot be read.
std::optional<QStringList> LedenRegels(const talmoro::Staat& st) {
    return tlm::LeesRegels(tlm::PadIn(st.SpelersMap, kLedenBestand));
}

bool SchrijfRegels(talmoro::Staat& st, const QString& pad, const QStringList& regels) {
    QString fout;
    // A file that holds these lines already is left as it is.
    if (tlm::SchrijfAtomairAlsAnders(pad, tlm::CodeerCp1252(tlm::VoegRegelsSamen(regels)), &fout)) return true;
    st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van het bestand ") + pad +
                                QStringLiteral(".\r\n") + fout);
    return false;
}

}  // namespace

std::optional<std::vector<QStringList>> LeesLedenVelden(const talmoro::Staat& st) {
    return tlm::LeesLedenVelden(st.SpelersMap);
}

bool LeesSpelerNamen(talmoro::Staat& st) {
    st.SpelerNamen.wis();
    st.SpelerNaamdelen.clear();
    st.LeesStatus = 0;
    auto regels = LedenRegels(st);
    if (!regels || regels->isEmpty()) {  // missing, or no header line to read
        st.LeesStatus = 1;
        return false;
    }
    regels->removeFirst();
    // A name the program's files cannot hold takes its nearest letters, said once.
    const QString pad = tlm::ZoekPad(tlm::PadIn(st.SpelersMap, kLedenBestand));
    tlm::Cp1252Aanpassingen aangepast;
    const auto zeg = qScopeGuard([&] { tlm::ZegEnHerschrijfLeden(st.meldingen(), aangepast, st.SpelersMap); });
    for (const QString& ruw : *regels) {
        const QString regel = ZonderBlanks(ruw);
        if (regel.isEmpty()) continue;
        const QStringList v = tlm::LedenVeldenCp1252(tlm::LedenRegelVelden(regel), pad, &aangepast);
        const auto sleutel = v.size() >= 6 ? SpelerSleutel(v[1]) : std::nullopt;
        if (!sleutel) {
            st.LeesStatus = 1;
            return false;
        }
        const tlm::Naamdelen delen = tlm::NaamdelenUitLedenregel(v);
        st.SpelerNamen.zet(*sleutel, tlm::VolleNaam(delen));
        st.SpelerNaamdelen.insert(*sleutel, delen);
    }
    st.SpelerNamen.zet(kOntbrekendeSpeler, QStringLiteral("(naam ontbreekt)"));
    return true;
}

QString LeesLeden(talmoro::Staat& st) {
    const bool namen = LeesSpelerNamen(st);
    const bool gegevens = LeesSpelerGegevens(st);
    const QString pad = tlm::ZoekPad(tlm::PadIn(st.SpelersMap, kLedenBestand));
    if ((namen && gegevens) || QFileInfo(pad).size() == 0) return QString();
    return QStringLiteral("Het spelersbestand '") + QDir::toNativeSeparators(pad) +
           QStringLiteral("' kan niet helemaal worden gelezen; namen en gegevens van spelers kunnen ontbreken.");
}

bool LeesSpelerGegevens(talmoro::Staat& st) {
    st.SpelerKenmerken.wis();
    auto regels = LedenRegels(st);
    if (!regels) return false;
    if (!regels->isEmpty()) regels->removeFirst();
    bool volledig = true;
    for (const QString& ruw : *regels) {
        const QString regel = ZonderBlanks(ruw);
        if (regel.isEmpty()) continue;
        const QStringList v = tlm::LedenVeldenCp1252(tlm::LedenRegelVelden(regel), QString(), nullptr);
        const auto sleutel = v.size() >= 18 ? SpelerSleutel(v[1]) : std::nullopt;
        if (!sleutel) {  // not a member line the member register writes: pass it over
            volledig = false;
            continue;
        }
        talmoro::SpelerKenmerkenMap::Rij rij;
        rij[1] = QString::number(*sleutel);
        rij[2] = v[2].left(4);
        rij[3] = v[12];
        rij[4] = v[16];
        rij[5] = v[17];
        st.SpelerKenmerken.zetRij(*sleutel, rij);
    }
    return volledig;
}

bool LeesGBopm(talmoro::Staat& st, const QString& pad) {
    st.LeesStatus = 0;
    st.GBopmLijnTeksten = QStringList(27);
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad));
    if (!regels) return false;
    for (const QString& regel : *regels) {
        if (regel.left(7).toUpper() != u"OPMLIJN") continue;
        const int n = tlm::NaarInt32(tlm::Val(regel.mid(7, 2))).value_or(-1);
        if (n < 0 || n >= st.GBopmLijnTeksten.size()) return false;  // ends the read here
        const qsizetype is = regel.indexOf(u'=');
        st.GBopmLijnTeksten[n] = is < 0 ? QString() : regel.mid(is + 1);
    }
    return true;
}

bool SchrijfGBopm(talmoro::Staat& st, const QString& pad) {
    QStringList regels;
    for (qsizetype n = 1; n < st.GBopmLijnTeksten.size(); ++n) {
        const QString& t = st.GBopmLijnTeksten[n];
        if (ZonderBlanks(t).isEmpty()) continue;
        regels << QStringLiteral("OPMLIJN") + tlm::MetNullen(n, 2) + u'=' + t;
    }
    return SchrijfRegels(st, pad, regels);
}

namespace {

// A line of GBopmAlg.txt as this program writes it: a text's line with its key in capitals,
// any other line as it stands.
QString GBopmAlgRegel(const QString& regel) {
    return regel.left(3).toUpper() == u"VT=" ? QStringLiteral("VT=") + regel.mid(3) : regel;
}

}  // namespace

bool LeesGBopmAlg(talmoro::Staat& st, const QString& pad) {
    st.LeesStatus = 0;
    st.GBopmTeksten = QStringList{QString()};
    st.GBopmAlgGelezen.clear();
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad));
    if (!regels) return false;
    for (const QString& regel : *regels)
        if (regel.left(3).toUpper() == u"VT=") {
            st.GBopmTeksten.append(regel.mid(3));
            st.GBopmAlgGelezen << GBopmAlgRegel(regel);
        }
    return true;
}

bool SchrijfGBopmAlg(talmoro::Staat& st, const QString& pad) {
    QStringList regels;
    for (qsizetype i = 1; i < st.GBopmTeksten.size(); ++i) {
        if (st.GBopmTeksten[i].isEmpty()) st.GBopmTeksten[i] = QStringLiteral(" ");
        regels << QStringLiteral("VT=") + st.GBopmTeksten[i];
    }
    // The texts are a list of the club's that Talmoro on another computer may have changed
    // since they were read here: what was added and removed here goes onto the file as it is
    // now, the other's texts (and any line this program does not read) stay.
    QStringList bestaand;
    if (const auto nu = tlm::LeesRegels(tlm::ZoekPad(pad)))
        for (const QString& r : *nu) bestaand << GBopmAlgRegel(r);
    const QStringList samen = tlm::VoegEigenRecordWijzigingenIn(bestaand, st.GBopmAlgGelezen, regels);
    // The texts in the order this window holds them, the other's new ones after them, then the
    // lines this program does not read.
    QStringList nieuw;
    for (const QString& r : regels)
        if (samen.contains(r)) nieuw << r;
    for (const QString& r : samen)
        if (r.startsWith(QLatin1String("VT=")) && !regels.contains(r)) nieuw << r;
    for (const QString& r : samen)
        if (!r.startsWith(QLatin1String("VT="))) nieuw << r;
    if (!SchrijfRegels(st, pad, nieuw)) return false;
    st.GBopmAlgGelezen.clear();
    st.GBopmTeksten = QStringList{QString()};
    for (const QString& r : nieuw)
        if (r.startsWith(QLatin1String("VT="))) {
            st.GBopmAlgGelezen << r;
            st.GBopmTeksten << r.mid(3);
        }
    return true;
}

}  // namespace modAlgemeen
