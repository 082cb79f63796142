#include "modTLM.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Getallen.h"
#include "Ledenbestand.h"
#include "Clubmappen.h"
#include "MappenIni.h"
#include "Namen.h"
#include "Samenopslag.h"
#include "Melding.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "modNBB4leesBWS.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>

#include <tuple>

namespace modTLM {

namespace {

// The items of a small file of the session store, or nothing when it cannot be read.
std::optional<QStringList> SlemItems(const QString& pad, int n) {
    if (!tlm::BestaatBestand(pad)) return std::nullopt;
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (!inhoud) return std::nullopt;
    tlm::ItemLezer lezer(*inhoud);
    return lezer.volgende(n);
}

bool SlemIsGetal(const QString& s) {
    static const QRegularExpression getal(QStringLiteral("^[+-]?\\d+$"));
    return getal.match(s).hasMatch();
}

QStringList SlemSubmappen(const QString& map) {
    if (map.isEmpty() || !tlm::BestaatMap(map)) return {};
    return QDir(tlm::ZoekPad(map)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The date of a session folder whose files make it countable: HandCtr.txt present, the first
// pairs item holding "-", Zitdata.txt readable. Nothing otherwise.
std::optional<QString> TelbareZitting(const QString& map) {
    if (!tlm::BestaatBestand(tlm::PadIn(map, QStringLiteral("HandCtr.txt")))) return std::nullopt;
    // The first pair entry (comments left out) holds "-" in a session of pairs.
    const QString spelersPad = tlm::PadIn(map, QStringLiteral("Spelers.txt"));
    const auto spelers = tlm::BestaatBestand(spelersPad) ? tlm::LeesTekstBestand(spelersPad) : std::nullopt;
    if (!spelers) return std::nullopt;
    const QStringList paren = tlm::PaarItems(*spelers);
    if (paren.isEmpty() || !paren[0].contains(u'-')) return std::nullopt;
    const auto zitdata = SlemItems(tlm::PadIn(map, QStringLiteral("Zitdata.txt")), 3);
    if (!zitdata) return std::nullopt;
    return zitdata->at(2);
}

}  // namespace

bool LeesMappenIni(grandelo::Staat& st) {
    // A copied or moved club is said, and a folder of another computer, once; the read-only
    // mark on the program's settings file too (its lists and team sessions are said by the
    // window).
    const auto m = tlm::LeesClubMappenIni(
        st.ProgrammaMap, QStringLiteral("slem"), st.meldingen, {QStringLiteral("SpeMap="), QStringLiteral("ZITmap=")},
        [&st](const tlm::MappenIni&) { return std::vector<tlm::Schrijfmap>{{st.ProgrammaMap, {grandelo::kSettingsNaam}}}; },
        &st.AlleenLezenGemeld);
    if (!m) return false;
    st.DataMap = m->TLMMAP;
    st.SpelerMap = m->SPEMAP.isEmpty() ? tlm::PadIn(m->TLMMAP, QStringLiteral("TLMspelers")) : m->SPEMAP;
    st.ZittingenMap = m->ZITMAP;
    st.CompetitiesMap = m->COMMAP;
    st.DocumentenMap = m->WINMAP;
    st.NBBSLMAP = m->NBBSLMAP;
    st.ImportGroep = m->DFIMPG;
    st.ClubNaam = m->CLUBNA;
    st.PdfMap = m->TLMPDF;
    st.Win2PdfKeuze = tlm::RondGeheel(tlm::Val(m->WIN2PDF));
    st.VTbasis = st.DocumentenMap;
    // The team sessions, which this program writes: a read of the team databases that a power
    // cut cut off is finished, and what it left beside them goes. One that cannot be finished
    // (a folder read-only now) is said, naming save and folder.
    std::vector<tlm::OnafgemaakteOpslag> onaf;
    static_cast<void>(tlm::RuimTijdelijkeBestandenOp(modNBB4leesBWS::TeamMappen(st), &onaf));
    for (const tlm::OnafgemaakteOpslag& o : onaf) st.meldingen.waarschuwing(tlm::OnafgemaakteOpslagTekst(o));
    return true;
}

void LeesSpelerHoofdbestand(grandelo::Staat& st) {
    st.FoutVlag = 0;
    st.LedenFout.clear();
    st.SpelerNaam.assign(1, QString());
    st.SpelerGroep.assign(1, QString());
    // The member file read whole, or nothing of it: the members after a cut would count no
    // slam, in a list that looks complete.
    QString fout;
    // A name the lists' files cannot hold takes its nearest letters, said once.
    tlm::Cp1252Aanpassingen aangepast;
    const auto leden = tlm::LeesLedenHeel(tlm::PadIn(st.DataMap, QStringLiteral("TLMspelers")), &fout, &aangepast);
    tlm::ZegEnHerschrijfLeden(st.meldingen, aangepast, tlm::PadIn(st.DataMap, QStringLiteral("TLMspelers")), {st.DataMap});
    if (!leden) {
        st.LedenFout = fout;
        st.meldingen.waarschuwing(QStringLiteral("\r\nFout bij het lezen van de Groepen!\r\n") + fout);
        st.FoutVlag = 1;
        return;
    }
    const QString& eerste = leden->kop;
    const long long hkey = tlm::RondHalfEven(tlm::Val(eerste.mid(eerste.indexOf(u'=') + 1).trimmed()));
    st.HKEY = static_cast<int>(std::clamp<long long>(hkey, 0, 199999));
    st.SpelerNaam.assign(static_cast<size_t>(st.HKEY) + 1, QString());
    st.SpelerGroep.assign(static_cast<size_t>(st.HKEY) + 1, QString());
    for (const QStringList& v : leden->leden) {
        const long long k = tlm::RondHalfEven(tlm::Val(v[1]));
        if (k < 0 || k > st.HKEY) continue;
        // Names as the member register stores them ("Jan-Willem", "Boer-Smit").
        // The parts that are there, with one blank between them: a member without a first name
        // is "Mulder", not " Mulder".
        st.SpelerNaam[static_cast<size_t>(k)] = tlm::VolleNaam(tlm::NaamdelenUitLedenregel(v));
        st.SpelerGroep[static_cast<size_t>(k)] = v[2] + v[16];
    }
}

void LeesGroepen(grandelo::Staat& st) {
    st.Groepen.clear();
    const QString map = tlm::PadIn(st.DataMap, QStringLiteral("TLMspelers"));
    // The groups of the member file read whole: a file that is not is named as its members are
    // read, and offers no groups (the groups after a cut would be missing from the list).
    const auto gelezen = tlm::LeesLedenHeel(map);
    if (!gelezen) {
        if (!tlm::BestaatBestand(tlm::PadIn(map, tlm::kLedenBestandNaam)))
            st.meldingen.bericht(QStringLiteral("Het groepenbestand is niet te vinden of het is leeg."));
        return;
    }
    const std::vector<QStringList>* velden = &gelezen->leden;
    QString lijst;
    const auto voegToe = [&](const QString& g) {
        if (lijst.contains(g)) return;
        st.Groepen << g;
        lijst += g + u',';
    };
    for (const QStringList& v : *velden) {
        const QString groep = v.size() >= 3 ? v[2] : QString();
        const QString fed = v.size() >= 17 ? v[16] : QString();
        voegToe(groep);
        voegToe(groep + fed);
    }
}

QString MaakGroepString(const QStringList& aangevinkt) {
    QString s;
    for (const QString& g : aangevinkt) s += u'#' + g + u'#';
    return s;
}

QString DatumTekst(const QString& datum) {
    const QString d = datum.trimmed().left(10);
    static const QRegularExpression jmd(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression dmj(QStringLiteral("^(\\d{1,2})[-/.](\\d{1,2})[-/.](\\d{4})$"));
    auto m = jmd.match(d);
    if (m.hasMatch()) return QStringLiteral("%1-%2-%3").arg(m.captured(1), m.captured(2).rightJustified(2, u'0'),
                                                            m.captured(3).rightJustified(2, u'0'));
    m = dmj.match(d);
    if (m.hasMatch()) return QStringLiteral("%1-%2-%3").arg(m.captured(3), m.captured(2).rightJustified(2, u'0'),
                                                            m.captured(1).rightJustified(2, u'0'));
    return d.leftJustified(10, u' ');
}

QString ZittingRegel(int teller, const QString& datum, const QString& tekst) {
    return tlm::MetNullen(teller, 2) + QStringLiteral("   ") + DatumTekst(datum) + QStringLiteral("   ") + tekst;
}

QString CompTekst(int ronde, int zitting, const QString& competitie) {
    return QStringLiteral("C-  ") + QString::number(ronde) + QString(8, u' ') + QString::number(zitting) +
           QString(10, u' ') + competitie;
}

QString SelectieSleutel(const QString& deel) { return deel.trimmed(); }

QString SelectieDeel(const QString& regel) { return SelectieSleutel(regel.mid(5, grandelo::kSelectieLengte)); }

ZittingLijst VulZittingLijst(const grandelo::Staat& st, bool competitie, bool los, bool filterAan, bool team) {
    ZittingLijst uit;
    int teller = 0;
    if (los) {
        const QStringList woorden = st.FILTER.split(u',');
        for (const QString& naam : SlemSubmappen(st.ZittingenMap)) {
            if (filterAan) {
                bool past = false;
                for (const QString& w : woorden)
                    if (naam.contains(w, Qt::CaseInsensitive)) past = true;
                if (!past) continue;
            }
            const auto datum = TelbareZitting(tlm::PadIn(st.ZittingenMap, naam));
            if (!datum) continue;
            uit.regels << ZittingRegel(++teller, *datum, naam);
            ++uit.los;
        }
    }
    if (competitie) {
        for (const QString& comp : SlemSubmappen(st.CompetitiesMap)) {
            const QString map = tlm::PadIn(st.CompetitiesMap, comp);
            const auto data = SlemItems(tlm::PadIn(map, QStringLiteral("Compdata.txt")), 12);
            if (!data) continue;
            const long long rondes = std::clamp<long long>(tlm::RondHalfEven(tlm::Val(data->at(10))), 0, 99);
            const long long zittingen = std::clamp<long long>(tlm::RondHalfEven(tlm::Val(data->at(11))), 0, 99);
            for (long long r = 1; r <= rondes; ++r)
                for (long long z = 1; z <= zittingen; ++z) {
                    const QString zmap = tlm::PadIn(map, QStringLiteral("Ronde-%1/Zitting-%2").arg(r).arg(z));
                    if (!tlm::BestaatBestand(tlm::PadIn(zmap, QStringLiteral("HandCtr.txt")))) continue;
                    const auto zitdata = SlemItems(tlm::PadIn(zmap, QStringLiteral("Zitdata.txt")), 3);
                    if (!zitdata) continue;
                    uit.regels << ZittingRegel(++teller, zitdata->at(2),
                                               CompTekst(static_cast<int>(r), static_cast<int>(z), comp));
                    ++uit.comp;
                }
        }
    }
    if (team && !st.NBBSLMAP.isEmpty() && tlm::IsEnkeleNaam(st.NBBSLMAP)) {
        const QString teamMap = tlm::PadIn(st.VTbasis, st.NBBSLMAP);
        for (const QString& naam : SlemSubmappen(teamMap)) {
            if (!naam.startsWith(QLatin1String("VT-"))) continue;
            const auto datum = TelbareZitting(tlm::PadIn(teamMap, naam));
            if (!datum) continue;
            uit.regels << ZittingRegel(++teller, *datum, naam);
            ++uit.team;
        }
    }
    uit.regels.sort();
    return uit;
}

QString ZittingMapVan(const grandelo::Staat& st, const QString& tekst) {
    if (tekst.startsWith(QLatin1String("VT-"))) {
        if (!tlm::IsEnkeleNaam(st.NBBSLMAP) || !tlm::IsEnkeleNaam(tekst)) return {};
        return tlm::PadIn(tlm::PadIn(st.VTbasis, st.NBBSLMAP), tekst);
    }
    if (tekst.startsWith(QLatin1String("C- "))) {
        QString rest = tekst.mid(3).trimmed();
        const long long ronde = tlm::RondHalfEven(tlm::Val(rest.left(2)));
        rest = rest.mid(2).trimmed();
        const long long zitting = tlm::RondHalfEven(tlm::Val(rest.left(2)));
        const QString comp = rest.mid(2).trimmed();
        if (!tlm::IsEnkeleNaam(comp)) return {};
        return tlm::PadIn(tlm::PadIn(st.CompetitiesMap, comp), QStringLiteral("Ronde-%1/Zitting-%2").arg(ronde).arg(zitting));
    }
    if (!tlm::IsEnkeleNaam(tekst)) return {};
    return tlm::PadIn(st.ZittingenMap, tekst);
}

void ZfilesNaarDim(grandelo::Staat& st, const QStringList& aangevinkt) {
    st.Zfiles.clear();
    st.ZitKolomLabels.clear();
    for (const QString& r : aangevinkt) {
        st.Zfiles << r.mid(5);
        st.ZitKolomLabels << r.left(2);
    }
}

void BeginVerzameling(grandelo::Staat& st) {
    st.SlemPunten.clear();
    st.SpelerIndex.clear();
}

void TelSlems(grandelo::Staat& st, const QString& pad, int zittingNr) {
    st.FoutVlag = 0;
    const QString handctr = tlm::PadIn(pad, QStringLiteral("HandCtr.txt"));
    if (!tlm::BestaatBestand(handctr)) {
        st.meldingen.waarschuwing(u'\'' + QDir(pad).dirName() + QStringLiteral("' heeft nog geen contracten."));
        return;
    }
    const auto inhoud = tlm::LeesTekstBestand(handctr);
    const auto spelersTekst = tlm::LeesTekstBestand(tlm::PadIn(pad, QStringLiteral("Spelers.txt")));
    if (!inhoud || !spelersTekst) {
        st.FoutVlag = 1;
        return;
    }
    const QStringList paren = tlm::PaarItems(*spelersTekst);
    const int kolommen = static_cast<int>(st.Zfiles.size());
    // One contract a line. A line that does not hold one whole (cut short, or damaged by hand)
    // is named, and the session counts nothing: its slams would otherwise stand as if they
    // were all there.
    QStringList onleesbaar;
    std::vector<QStringList> records;
    const QStringList regels = tlm::SplitsRegels(*inhoud);
    for (qsizetype n = 0; n < regels.size(); ++n) {
        if (regels[n].trimmed().isEmpty()) continue;
        QStringList velden;
        tlm::ItemLezer lezer(regels[n]);
        while (!lezer.eindeBestand()) {
            const auto item = lezer.volgende();
            if (!item) break;
            velden << *item;
        }
        if (velden.size() != 13) {
            onleesbaar << QStringLiteral("regel %1: %2 velden in plaats van 13: %3").arg(n + 1).arg(velden.size()).arg(regels[n].left(60));
        } else if (regels[n].count(u'"') % 2 != 0 || regels[n].trimmed().endsWith(u',')) {
            onleesbaar << QStringLiteral("regel %1: de regel is afgebroken: %2").arg(n + 1).arg(regels[n].left(60));
        } else {
            records.push_back(std::move(velden));
        }
    }
    if (!onleesbaar.isEmpty()) {
        st.meldingen.waarschuwing(QStringLiteral("Het contractenbestand '") + QDir::toNativeSeparators(handctr) +
                                  QStringLiteral("' is beschadigd. Deze regels kunnen niet worden gelezen:\r\n\r\n") +
                                  onleesbaar.join(QStringLiteral("\r\n")) +
                                  QStringLiteral("\r\n\r\nDe slems van deze zitting tellen niet mee."));
        st.FoutVlag = 1;
        return;
    }
    for (const QStringList& velden : records) {
        const double niveau = tlm::Val(velden.at(8));
        if (niveau < 6) continue;
        QString leider = velden.at(7).trimmed().toUpper();
        if (velden.at(0).toUpper().contains(QLatin1String("CONTRAZIT"))) {
            if (leider == u"N" || leider == u"Z") leider = QStringLiteral("W");
            else if (leider == u"O" || leider == u"W") leider = QStringLiteral("N");
        }
        const QString paar = (leider == u"N" || leider == u"Z") ? velden.at(4) : (leider == u"O" || leider == u"W") ? velden.at(5)
                                                                                                              : QString();
        const bool down = velden.at(11).trimmed().startsWith(u'-');
        const int waarde = niveau >= 7 ? (down ? grandelo::PuntenDown(st.CMB7D) : grandelo::PuntenGemaakt(st.CMB7))
                                       : (down ? grandelo::PuntenDown(st.CMB6D) : grandelo::PuntenGemaakt(st.CMB6));
        const long long lijn = tlm::RondHalfEven(tlm::Val(velden.at(1)));
        const QString code = QString(QChar(static_cast<char16_t>(64 + std::clamp<long long>(lijn, 0, 26)))) +
                             tlm::MetNullen(tlm::RondHalfEven(tlm::Val(paar)), 2);
        QString naam[2];
        int sleutel[2] = {0, 0};
        for (const QString& item : paren) {
            const QString rest = item.mid(3).trimmed();
            if (item.left(3) != code || !tlm::HeeftPaarStreep(rest)) continue;
            // Names may hold a hyphen ("Anne de Wit-Bakker"): the pair splits at its " - ".
            std::tie(naam[0], naam[1]) = tlm::SplitsPaarNaam(rest);
            for (int i = 0; i < 2; ++i)
                if (SlemIsGetal(naam[i])) sleutel[i] = static_cast<int>(std::clamp<long long>(naam[i].toLongLong(), -1, 9999999));
            break;
        }
        for (int i = 0; i < 2; ++i)
            if (sleutel[i] == 0)
                st.meldingen.toon(tlm::MeldingSoort::Waarschuwing,
                                  u'\'' + naam[i] + u'\'' +
                                      QStringLiteral(" komt niet voor in het spelerbestand van TLM en wordt overgeslagen"),
                                  QStringLiteral("Opmerking"), tlm::Knoppen::OK);
        if (sleutel[0] == grandelo::kOntbrekendId || sleutel[1] == grandelo::kOntbrekendId) continue;
        for (int i = 0; i < 2; ++i) {
            const QString groep = st.Groep(sleutel[i]);
            if (groep.isEmpty() || !st.GRSTRING.contains(u'#' + groep + u'#')) continue;
            auto it = st.SpelerIndex.constFind(sleutel[i]);
            int rij;
            if (it == st.SpelerIndex.cend()) {
                rij = static_cast<int>(st.SlemPunten.size());
                st.SlemPunten.push_back({sleutel[i], 0, std::vector<int>(static_cast<size_t>(kolommen), 0)});
                st.SpelerIndex.insert(sleutel[i], rij);
            } else {
                rij = *it;
            }
            auto& punten = st.SlemPunten[static_cast<size_t>(rij)].punten;
            if (zittingNr >= 1 && static_cast<size_t>(zittingNr) <= punten.size())
                punten[static_cast<size_t>(zittingNr - 1)] += waarde;
        }
    }
}

void HaalSlems(grandelo::Staat& st, const std::function<void(int, int)>& voortgang) {
    BeginVerzameling(st);
    if (!st.LedenFout.isEmpty()) {
        st.meldingen.waarschuwing(st.LedenFout + QStringLiteral("\r\n\r\nEr worden geen slems opgehaald."));
        st.FoutVlag = 1;
        return;
    }
    const int k = static_cast<int>(st.Zfiles.size());
    for (int s = 1; s <= k; ++s) {
        const QString tekst = st.Zfiles[s - 1].mid(10).trimmed();
        const QString map = ZittingMapVan(st, tekst);
        if (!map.isEmpty()) TelSlems(st, map, s);
        if (voortgang) voortgang(s, k);
    }
}

}  // namespace modTLM
