#include "modLeden.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Getallen.h"
#include "Ledenbestand.h"
#include "Instellingbestand.h"
#include "Clubmappen.h"
#include "MappenIni.h"
#include "Melding.h"
#include "Namen.h"
#include "Tekst.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <cmath>

namespace rosterix {

QString GroepCode(int i) { return QStringLiteral("Gr") + tlm::MetNullen(i, 2) + u'-'; }

QString VolleGroepNaam(const Staat& st, int i) {
    return GroepCode(i) + st.GroepTeksten.value(i - 1);
}

namespace modLeden {
namespace {

// A folder value of Mappen.ini as the club reader gives it: Windows separators become "/", and
// the name is looked up as the disk spells it.
QString MapWaarde(const QString& waarde) {
    QString w = waarde.trimmed();
    if (w.isEmpty()) return w;
    // A path of another computer's disk ("C:\\TLM") stays as written: it is no folder here.
    if (w.contains(u':') || w.startsWith(QStringLiteral("\\\\"))) return w;
    w.replace(u'\\', u'/');
    return tlm::ZoekPad(QDir::cleanPath(w));
}

// Items of a small file read as the runtime's input statement does; empty on failure.
std::optional<tlm::ItemLezer> OpenItems(const QString& pad) {
    auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(pad));
    if (!inhoud) return std::nullopt;
    return tlm::ItemLezer(*inhoud);
}

QString MaakSchoon(QString cel) {
    cel.replace(u',', u'_');
    cel.replace(u'\r', u' ');
    cel.replace(u'\n', u' ');
    return cel;
}

}  // namespace

QString MappenIniPad(const QString& dataMap) {
    QString map = QDir::cleanPath(dataMap);
    // The club's administration folder ("…/TLM/Admin") finds the file in the club folder above
    // it; a club folder that merely lies below a folder of that name keeps its own.
    const qsizetype s = map.lastIndexOf(u'/');
    if (s > 0 && map.mid(s + 1).contains(QStringLiteral("Admin"))) map = map.left(s);
    return tlm::PadIn(map, QStringLiteral("Mappen.ini"));
}

bool LeesMappenIni(Staat& st, const QString& pad, std::optional<tlm::Club>* club) {
    // The folders of the club as they lie in the club the register was started for: a club
    // copied or moved shows and changes its own register, not that of the copy it came from.
    auto c = tlm::LeesClub(pad);
    if (!c) return false;
    const tlm::MappenIni& m = c->mappen;
    const auto map = [](const QString& w) { return MapWaarde(w); };
    st.ProgrammaMap = map(m.TLMMAP);
    st.AppExeNaam = m.APPEXE.trimmed();
    st.ZittingenMap = map(m.ZITMAP);
    st.AdminMap = map(m.ADMMAP);
    st.IndMap = map(m.INDMAP);
    st.SpelerMap = map(m.SPEMAP);
    st.CompsMap = map(m.COMMAP);
    st.ImportGroep = m.DFIMPG.trimmed();
    st.DocumentenMap = map(m.WINMAP);
    st.OnderdrukCodes = m.ODKEYS.trimmed();
    st.NieuwePaarGroepen = tlm::GeheelDeel(tlm::Val(m.NEWPAGR));
    st.ZOD28Uit = tlm::GeheelDeel(tlm::Val(m.ZOD28UIT));
    if (club) *club = std::move(c);
    return true;
}

void ZetPaden(Staat& st) {
    st.SpelerBestandPad = tlm::PadIn(st.SpelerMap, QStringLiteral("TLMspelers.txt"));
    st.GroepenBestandPad = tlm::PadIn(st.SpelerMap, QStringLiteral("TLMGroepen.txt"));
    st.SpAdmPad = tlm::PadIn(st.AdminMap, QStringLiteral("SpAdm.ini"));
    st.LedenExportMap = tlm::PadIn(st.DocumentenMap, QStringLiteral("NBB4-Leden"));
}

namespace {
// A member or group file that cannot be made: said, naming the file, and no write allowed.
bool NietAangemaakt(Staat& st, const QString& pad, const QString& fout) {
    st.LeesMislukt = true;
    st.env.meldingen.waarschuwing(QStringLiteral("Het bestand ") + pad + QStringLiteral(" kan niet worden aangemaakt: ") +
                                  fout + QStringLiteral("\r\n") + kAlleenLezen);
    return false;
}
}  // namespace

bool MaakSpelerHoofdbestandAan(Staat& st) {
    const QString pad = tlm::ZoekPad(st.SpelerBestandPad);
    QString fout;
    if (!tlm::BestaatMap(st.SpelerMap) && !tlm::MaakMap(st.SpelerMap, &fout)) return NietAangemaakt(st, pad, fout);
    // A missing register is made with its first line in one step that keeps a register another
    // computer of the club made meanwhile; an empty one gets the line.
    const QByteArray nieuw = QByteArray("HKEY=") + QByteArray::number(MinimumKey) + "\r\n";
    switch (tlm::MaakBestandAlsNieuw(pad, nieuw, &fout)) {
        case tlm::NieuwBestand::Gemaakt: st.HoogsteKey = MinimumKey; return true;
        case tlm::NieuwBestand::Mislukt: return NietAangemaakt(st, pad, fout);
        case tlm::NieuwBestand::WasEr: break;
    }
    QString eerste;
    if (auto items = OpenItems(pad)) eerste = items->volgende().value_or(QString());
    if (!eerste.trimmed().isEmpty()) return true;
    st.HoogsteKey = MinimumKey;
    if (!tlm::SchrijfRegelsAtomair(pad, {QStringLiteral("HKEY=") + QString::number(MinimumKey)}, &fout))
        return NietAangemaakt(st, pad, fout);
    return true;
}

namespace {
// The member file, read from a register an editor saved with letters outside Windows-1252,
// written back as the table holds it (each member with the nearest letters that were said),
// through the register's one save. A register that is only looked at, or that still holds a
// name of which no sign comes near a letter (kept as it stood, to be typed anew), stays as it
// is.
void SchrijfTerugMetNaasteLetters(Staat& st) {
    if (st.AlleenBekijken) return;
    if (!SpelerBestand(st).weigering.isEmpty()) return;
    static_cast<void>(SchrijfSpelerHoofdbestand(st));   // a write that fails is said there
}
}  // namespace

bool LeesSpelerHoofdbestand(Staat& st) {
    const QString pad = tlm::ZoekPad(st.SpelerBestandPad);
    const auto regels = tlm::LeesRegels(pad);
    if (!regels) {
        st.LeesMislukt = true;
        st.env.meldingen.waarschuwing(QStringLiteral("Het spelerbestand ") + pad +
                                      QStringLiteral(" kan niet worden gelezen.\r\n") + kAlleenLezen);
        return false;
    }
    // Every line that can be read is taken; a line that cannot is named, and then the table
    // lacks players, so nothing may be written back from it.
    long hkey = st.HoogsteKey;
    long long hoogsteGelezen = 0;
    std::vector<Rij> tabel;
    QStringList fouten;
    // (Blanks and tabs an editor left around a line are no part of it: a line of blanks is an
    // empty line, and the last field of a member ends at its text.)
    // A register saved as UTF-8 by an editor may hold letters the file cannot keep (it holds
    // Windows-1252): such a member takes the nearest letters when read, said once, so that
    // every change can be saved.
    tlm::Cp1252Aanpassingen aangepast;
    auto zeg = qScopeGuard([&] { tlm::ZegAanpassingen(st.env.meldingen, aangepast); });
    QHash<QString, Staat::GelezenRegel> gelezenRegels;
    QStringList dubbel;   // a key on more lines than one: none of its lines is written as read
    for (qsizetype n = 0; n < regels->size(); ++n) {
        const QString r = regels->at(n).trimmed();
        if (r.isEmpty()) continue;
        if (r.startsWith(QStringLiteral("HKEY="))) {
            const double v = tlm::Val(r.mid(5).trimmed());
            hkey = std::max<long>(MinimumKey, static_cast<long>(tlm::RondHalfEven(v)));
            continue;
        }
        const QStringList ruw = tlm::LedenRegelVelden(r);
        QStringList f = tlm::LedenVeldenCp1252(ruw, pad, nullptr);
        // A name without one letter near the file's (emoji or signs alone) would be left empty,
        // and a member without a surname dropped: the line stays as it stands, to be typed anew;
        // a save writes it back as it was read.
        bool zonderNaam = false;
        for (int i = 3; i <= 5 && i < f.size(); ++i)
            zonderNaam = zonderNaam || (f[i].trimmed().isEmpty() && !ruw[i].trimmed().isEmpty());
        if (zonderNaam) {
            f = ruw;
            aangepast.noteerGehouden(QDir::toNativeSeparators(pad), tlm::VoegNaamSamen({ruw[3], ruw[4], ruw[5]}),
                                     QStringLiteral("geen letter ervan komt in het spelerbestand voor. Typ de naam "
                                                    "opnieuw (Geselecteerde Speler wijzigen); tot dan blijft de regel "
                                                    "zoals hij is, en worden de andere spelers gewoon bewaard."));
        } else if (f != ruw) {
            f = tlm::LedenVeldenCp1252(ruw, pad, &aangepast);
        }
        const bool alsGelezen = f == ruw;
        // More fields than a member has: a comma inside a field has shifted the ones after it,
        // so no field can be trusted (the federation number would be lost on the next write).
        if (f.size() > 18) {
            fouten << QStringLiteral("regel %1: %2 velden in plaats van 18: %3")
                          .arg(n + 1)
                          .arg(f.size())
                          .arg(r.left(60));
            continue;
        }
        if (f.size() >= 6 && f[5].isEmpty()) continue;  // no surname: no player
        if (f.size() < 18) {
            fouten << QStringLiteral("regel %1: %2 velden in plaats van 18: %3")
                          .arg(n + 1)
                          .arg(f.size())
                          .arg(r.left(60));
            continue;
        }
        Rij rij{};
        for (int c = 1; c <= 18; ++c) rij[c] = f[c - 1];
        rij[kGroep] = rij[kGroep].left(5);
        // A key is a whole number of at most nine digits.
        const QString sleutel = rij[kKey].trimmed();
        bool getal = !sleutel.isEmpty() && sleutel.size() <= 9;
        for (QChar c : sleutel) getal = getal && c.isDigit() && c.unicode() < 128;
        if (!getal) {
            fouten << QStringLiteral("regel %1: '%2' is geen spelersleutel").arg(n + 1).arg(rij[kKey].left(20));
            continue;
        }
        hoogsteGelezen = std::max(hoogsteGelezen, sleutel.toLongLong());
        if (gelezenRegels.contains(sleutel)) dubbel << sleutel;
        if (alsGelezen) gelezenRegels.insert(sleutel, {r, rij});
        tabel.push_back(std::move(rij));
    }
    st.HoogsteKey = hkey;
    // The next key lies above every key in the file, also when it has no HKEY line.
    if (hoogsteGelezen > st.HoogsteKey) st.HoogsteKey = hoogsteGelezen;
    st.SpelerTabel = std::move(tabel);
    for (const QString& k : dubbel) gelezenRegels.remove(k);
    st.GelezenRegels = std::move(gelezenRegels);
    st.LeesMislukt = !fouten.isEmpty();
    // Rosterix owns the register: the nearest letters, said once (above, as the reading ends),
    // are written back at once, so that no program says them again at its next start.
    if (!st.LeesMislukt && !aangepast.leeg()) {
        zeg.dismiss();
        tlm::ZegAanpassingen(st.env.meldingen, aangepast);
        SchrijfTerugMetNaasteLetters(st);
    }
    if (st.LeesMislukt) {
        constexpr qsizetype kMaxGenoemd = 10;
        QString lijst = fouten.mid(0, kMaxGenoemd).join(QStringLiteral("\r\n"));
        if (fouten.size() > kMaxGenoemd)
            lijst += QStringLiteral("\r\n... en nog %1 regel(s)").arg(fouten.size() - kMaxGenoemd);
        st.env.meldingen.waarschuwing(QStringLiteral("Het spelerbestand ") + pad +
                                      QStringLiteral(" kan niet helemaal worden gelezen:\r\n") + lijst +
                                      QStringLiteral("\r\n\r\nDe %1 spelers die wel gelezen konden worden, worden getoond.\r\n")
                                          .arg(st.SpelerTabel.size()) +
                                      kAlleenLezen);
        return false;
    }
    return true;
}

QStringList SpelerRegels(const Staat& st) {
    QStringList regels;
    regels.reserve(static_cast<qsizetype>(st.SpelerTabel.size()) + 1);
    regels << QStringLiteral("HKEY=") + QString::number(std::max(st.HoogsteKey, MinimumKey));
    for (size_t i = 0; i < st.SpelerTabel.size(); ++i) {
        const Rij& rij = st.SpelerTabel[i];
        if (rij[kKey].isEmpty()) continue;
        QString r = QString::number(i + 1);
        for (int c = 2; c <= 18; ++c) {
            r += u',';
            r += rij[c].contains(u',') || rij[c].contains(u'\n') || rij[c].contains(u'\r') ? MaakSchoon(rij[c])
                                                                                             : rij[c];
        }
        regels << r;
    }
    return regels;
}

tlm::TeSchrijvenBestand SpelerBestand(const Staat& st, QStringList* kommas) {
    QByteArray bytes;
    QString weigering;
    const QStringList regels = SpelerRegels(st);
    const auto voegToe = [&](const QString& regel) {
        const tlm::Cp1252Codering c = tlm::CodeerCp1252(regel + QStringLiteral("\r\n"));
        if (const auto b = c.bytes()) bytes += *b;
        else if (weigering.isEmpty()) weigering = c.weigering(tlm::ZoekPad(st.SpelerBestandPad));
    };
    voegToe(regels.value(0));
    qsizetype n = 1;
    for (size_t i = 0; i < st.SpelerTabel.size(); ++i) {
        const Rij& rij = st.SpelerTabel[i];
        if (rij[kKey].isEmpty()) continue;
        const QString& regel = regels.value(n++);
        const auto g = st.GelezenRegels.constFind(rij[kKey].trimmed());
        bool zelfde = g != st.GelezenRegels.cend();
        for (int c = kKey; zelfde && c <= 18; ++c) zelfde = g->rij[c] == rij[c];
        const qsizetype komma = zelfde ? g->regel.indexOf(u',') : -1;
        if (komma < 0) {
            // Written from its fields: a comma in one of them would end it.
            if (kommas)
                for (int c = 2; c <= 18; ++c)
                    if (rij[c].contains(u',')) *kommas << rij[c];
            voegToe(regel);
            continue;
        }
        // As read, with the number of its line now.
        const QString nummer = QString::number(i + 1);
        const QString alsGelezen =
            tlm::LedenRegelVelden(g->regel).value(0).trimmed() == nummer ? g->regel : nummer + g->regel.mid(komma);
        if (tlm::LetterlijkInCp1252(alsGelezen)) voegToe(alsGelezen);
        else bytes += alsGelezen.toUtf8() + "\r\n";   // a line of UTF-8 in it, as it stood
    }
    tlm::TeSchrijvenBestand uit(st.SpelerBestandPad, bytes);
    uit.weigering = weigering;
    if (!weigering.isEmpty()) uit.inhoud.clear();
    return uit;
}

bool MagSchrijven(Staat& st) {
    if (st.AlleenBekijken) {
        st.env.meldingen.waarschuwing(QStringLiteral("De spelers worden alleen bekeken: het spelerbestand ") +
                                      tlm::ZoekPad(st.SpelerBestandPad) +
                                      QStringLiteral(" of zijn map heeft het kenmerk Alleen-lezen, en wordt niet opnieuw geschreven."));
        return false;
    }
    if (!st.LeesMislukt) return true;
    st.env.meldingen.waarschuwing(
        QStringLiteral("Het spelerbestand kon niet goed worden gelezen. Om geen spelers te verliezen "
                       "wordt het niet opnieuw geschreven: herstel eerst het bestand ") +
        tlm::ZoekPad(st.SpelerBestandPad) + QStringLiteral(" en start de speler-administratie opnieuw."));
    return false;
}

bool SchrijfSpelerHoofdbestand(Staat& st) {
    if (!MagSchrijven(st)) return false;
    if (st.HoogsteKey < MinimumKey) st.HoogsteKey = MinimumKey;
    QString fout;
    QStringList kommas;
    const tlm::TeSchrijvenBestand bestand = SpelerBestand(st, &kommas);
    if (!bestand.weigering.isEmpty()) fout = bestand.weigering;
    if (!fout.isEmpty() || !tlm::SchrijfAtomairAlsAnders(st.SpelerBestandPad, bestand.inhoud, &fout)) {
        st.env.meldingen.waarschuwing(QStringLiteral("Het spelerbestand '") + QDir::toNativeSeparators(tlm::ZoekPad(st.SpelerBestandPad)) +
                                      QStringLiteral("' kon niet worden geschreven: ") + fout);
        return false;
    }
    // The file has no quotes: a comma in a field became "_", said once a text.
    QStringList nieuw;
    for (const QString& k : kommas)
        if (!nieuw.contains(k) && st.env.meldingen.eersteKeer(QStringLiteral("komma\n") + k)) nieuw << k;
    if (!nieuw.isEmpty()) {
        QStringList regels;
        for (const QString& k : nieuw) regels << QStringLiteral("    '") + k + QStringLiteral("' wordt '") + MaakSchoon(k) + u'\'';
        st.env.meldingen.informatie(QStringLiteral("Het spelerbestand scheidt de velden met komma's: een komma in een veld "
                                                   "wordt daarom als '_' bewaard.\r\n\r\n") +
                                    regels.join(QStringLiteral("\r\n")));
    }
    return true;
}

std::optional<long> VolgendeKey(Staat& st) {
    if (st.HoogsteKey == 0) st.HoogsteKey = MinimumKey;
    if (st.HoogsteKey + 1 > HoogsteBruikbareKey) {
        st.env.meldingen.waarschuwing(
            QStringLiteral("Er kan geen nieuwe speler meer worden toegevoegd: het hoogste spelernummer (") +
            QString::number(HoogsteBruikbareKey) + QStringLiteral(") is al uitgegeven."));
        return std::nullopt;
    }
    return ++st.HoogsteKey;
}

bool MaakGroepenBestandAan(Staat& st) {
    const QString pad = tlm::ZoekPad(st.GroepenBestandPad);
    QString fout;
    QStringList regels;
    for (int i = 1; i <= AantalGroepen; ++i) regels << GroepCode(i);
    // Made whole in one step that keeps a groups file another computer made meanwhile; an
    // empty one gets the groups.
    const auto nieuw = tlm::CodeerCp1252(tlm::VoegRegelsSamen(regels)).bytes(pad, &fout);
    if (!nieuw) return NietAangemaakt(st, pad, fout);
    switch (tlm::MaakBestandAlsNieuw(pad, *nieuw, &fout)) {
        case tlm::NieuwBestand::Gemaakt: return true;
        case tlm::NieuwBestand::Mislukt: return NietAangemaakt(st, pad, fout);
        case tlm::NieuwBestand::WasEr: break;
    }
    QString eerste;
    if (auto items = OpenItems(pad)) eerste = items->volgende().value_or(QString());
    if (!eerste.trimmed().isEmpty()) return true;
    if (!tlm::SchrijfRegelsAtomair(pad, regels, &fout)) return NietAangemaakt(st, pad, fout);
    return true;
}

void LeesGroepNamen(Staat& st) {
    auto items = OpenItems(st.GroepenBestandPad);
    if (!items) return;
    int k = 0;
    while (auto item = items->volgende()) {
        if (item->isEmpty() || !item->startsWith(QStringLiteral("Gr"))) continue;
        if (++k > AantalGroepen) return;
        st.GroepTeksten[k - 1] = item->mid(5);
    }
}

bool SchrijfGroepNamen(Staat& st) {
    QStringList regels;
    for (int i = 1; i <= AantalGroepen; ++i) regels << GroepCode(i) + MaakSchoon(st.GroepTeksten.value(i - 1));
    QString fout;
    if (!tlm::SchrijfRegelsAtomair(st.GroepenBestandPad, regels, &fout)) {
        st.env.meldingen.waarschuwing(QStringLiteral("Het groepenbestand kon niet worden geschreven: ") + fout);
        return false;
    }
    return true;
}

void LeesSpAdmIni(Staat& st) {
    auto items = OpenItems(st.SpAdmPad);
    if (!items) return;
    while (auto item = items->volgende()) {
        if (auto w = tlm::SleutelWaarde(*item, QStringLiteral("OPTIND=")))
            st.OptieIndex = tlm::GeheelDeel(tlm::Val(*w));
        else if (auto w2 = tlm::SleutelWaarde(*item, QStringLiteral("LOSTGR=")))
            st.LaatsteGroep = tlm::GeheelDeel(tlm::Val(*w2));
    }
}

bool SchrijfSpAdmIni(Staat& st) {
    if (st.SpAdmAlleenLezen) return false;  // the choices hold for this run; the mark has been said
    QString fout;
    if (tlm::SchrijfEigenRegels(st.SpAdmPad, {QStringLiteral("OPTIND=") + QString::number(st.OptieIndex),
                                                QStringLiteral("LOSTGR=") + QString::number(st.LaatsteGroep)},
                                  &fout))
        return true;
    st.env.meldingen.waarschuwing(QStringLiteral("Het bestand ") + st.SpAdmPad + QStringLiteral(" kan niet worden geschreven: ") +
                                  fout);
    return false;
}

}  // namespace modLeden
}  // namespace rosterix
