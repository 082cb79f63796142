/*
 * Fills a RankStaat from the club's text files and writes the session choice and the session's
 * settings back. LeesMappenIni has to run before LeesSpelerHoofdbestand and OpenRankingmappen,
 * which build on the folders and the group setting it puts in the state. MaakSessiePaden has to
 * run before Ranking.ini or RankDim.txt is touched, as their paths come from the state too.
 * Reading Ranking.ini leaves two things that writing relies on: RankingIniBewaard, the four main
 * window settings as last read or saved, and RankingIniOverig, the lines with an unknown key.
 */
#include "modAlgemeen.h"

#include "Bestanden.h"
#include "Clubmappen.h"
#include "Codepagina.h"
#include "Getal.h"
#include "Ledenbestand.h"
#include "Instellingbestand.h"
#include "Melding.h"
#include "Namen.h"
#include "RankStaat.h"
#include "Samenopslag.h"
#include "Recordbestand.h"
#include "Tekst.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

namespace ranking::modAlgemeen {

namespace {


// `sleutel` must be in capitals and end in its '=', as only the line's text is raised to capitals.
// The '=' keeps keys with a common start apart: "LEDENBN=x" cut to seven characters is "LEDENBN",
// which is not "LEDENB=", so the order of the tests does not matter.
bool Begint(const QString& regel, const QString& sleutel) {
    return regel.left(sleutel.size()).toUpper() == sleutel;
}

}  // namespace

QString MappenIniMap(const QString& programmaMap) {
    // The cleaning takes a closing slash away, so that the last slash stands before the folder's
    // own name: "/tlm/Source-Ranking/" gives "/tlm". Uncleaned, the cut would only remove that
    // closing slash.
    QString p = QDir::cleanPath(programmaMap);
    if (p.contains(QStringLiteral("Source-Ranking"), Qt::CaseInsensitive)) {
        const qsizetype i = p.lastIndexOf(u'/');
        // With the only slash at position 0 the path stays whole, as cutting there would leave an
        // empty text.
        if (i > 0) p = p.left(i);
    }
    return p;
}

bool LeesMappenIni(RankStaat& st, const QString& programmaMap, std::optional<tlm::Club>* club) {
    const QString pad = tlm::PadIn(MappenIniMap(programmaMap), QStringLiteral("Mappen.ini"));
    auto c = tlm::LeesClub(pad);
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad));
    // Both readings must succeed before the state is touched, so a false from here leaves `st` and
    // `club` as they were.
    if (!c || !regels) return false;
    // The folders as the club reader takes them; the other keys as the file gives them.
    const tlm::MappenIni& m = c->mappen;
    st.ProgrammaMap = m.TLMMAP;
    st.SpelersMap = m.SPEMAP;
    st.ZittingenMap = m.ZITMAP;
    st.CompsMap = m.COMMAP;
    st.PdfMap = m.TLMPDF;
    st.DocumentenMap = m.WINMAP;
    bool goed = true;
    // Lines with another key are passed over, and a key that stands twice takes its last value.
    for (const QString& r : *regels) {
        const QString w = tlm::InstellingWaarde(r);
        const auto geheel = [&](int& v) { v = static_cast<int>(LeidendGetal(w)); };
        if (Begint(r, QStringLiteral("ACTZIT="))) st.ActieveZitting = w;
        else if (Begint(r, QStringLiteral("INDIVI="))) geheel(st.IndivSchema);
        else if (Begint(r, QStringLiteral("CLUBNA="))) st.ClubNaam = w;
        else if (Begint(r, QStringLiteral("NEWPAGR="))) geheel(st.ParenPerGroep);
        else if (Begint(r, QStringLiteral("WIN2PDF="))) geheel(st.Win2PdfAan);
        else if (Begint(r, QStringLiteral("MAAKPDF="))) {
            // A false caused by this key does not stop the loop: the folders, the other keys and
            // `club` are filled all the same. A caller cannot take false to mean that nothing was
            // read.
            if (!IsGetal(w)) goed = false;
            geheel(st.MaakPDF);
        } else if (Begint(r, QStringLiteral("PDFAUTO="))) geheel(st.PDFauto);
        else if (Begint(r, QStringLiteral("RANKDEC="))) geheel(st.RankDecimalen);
        else if (Begint(r, QStringLiteral("ZOD28UIT="))) geheel(st.ZOD28Uit);
    }
    // `m` refers into `c`, so the club is moved out only after the last use of the folders.
    if (club) *club = std::move(c);
    return goed;
}

// The three tables are indexed by the member key itself, hence one place more than MaxSleutel.
// They are emptied first and filled record by record: after a bad record they hold the members
// before it, with the groups unsorted, so LeesFout has to be looked at before the tables are used.
void LeesSpelerHoofdbestand(RankStaat& st) {
    const size_t n = MaxSleutel + 1;
    st.SpelerNamen.assign(n, QString());
    st.SpelerGroepen.assign(n, QString());
    st.SpelerNBBnrs.assign(n, QString());
    st.LidGroepen.clear();
    st.LeesFout = 0;
    QString gezien;
    const QString pad = tlm::PadIn(st.SpelersMap, QStringLiteral("TLMspelers.txt"));
    // The message names the file and, for a member record it cannot take, the line.
    const auto fout = [&](const QString& waarom) {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(QStringLiteral("\r\nFout bij het lezen van het speler-hoofdbestand!\r\n") + waarom, st.titel);
    };
    QString reden;
    const auto regels = tlm::LeesRegels(pad, &reden);
    // A file without lines counts as a failure too. When the reader gave no reason, the message
    // names the file instead.
    if (!regels || regels->isEmpty()) {
        fout(!reden.isEmpty() ? reden
                              : QStringLiteral("Het bestand '%1' kan niet worden gelezen.").arg(QDir::toNativeSeparators(pad)));
        return;
    }
    // A name the ranking's files cannot hold takes its nearest letters, said once.
    tlm::Cp1252Aanpassingen aangepast;
    // The guard runs at each way out from here on, also when a bad record ends the reading, so
    // names adjusted up to then are still reported. `aangepast` is declared before it because
    // locals go in reverse order and the guard still uses it.
    const auto zeg = qScopeGuard([&] { tlm::ZegEnHerschrijfLeden(st.meldingen, aangepast, st.SpelersMap); });
    for (int i = 1; i < regels->size(); ++i) {
        const QString r = regels->at(i).trimmed();
        if (r.isEmpty()) continue;
        const QStringList v = tlm::LedenVeldenCp1252(tlm::LedenRegelVelden(r), tlm::ZoekPad(pad), &aangepast);
        // The highest field used below is v[17], so a record needs 18 fields before any of them is
        // taken.
        if (v.size() < 18)
            return fout(RecordFout(pad, i + 1, QStringLiteral("houdt %1 van de 18 velden van een speler").arg(v.size())));
        const long long k = LeidendGetal(v[1]);
        // The range is tested while the key is still signed: cast to size_t first, -1 would become
        // a huge index into the tables.
        if (k < 0 || k > MaxSleutel)
            return fout(RecordFout(pad, i + 1, QStringLiteral("geeft de spelerkey '%1'").arg(v[1].left(20))));
        // A key that comes twice takes the name and number of the later record.
        const size_t s = static_cast<size_t>(k);
        // First name, infix and surname: the parts that are not empty, with one blank between.
        st.SpelerNamen[s] = tlm::VoegNaamSamen({v[3], v[4], v[5]});
        QString label;
        bool metGroep = false;
        // With ParenPerGroep 0 the label is field 16 alone, and a member without it gets no group.
        // With 1 field 2 goes before it, also when field 16 is empty: "A" and "b" give "AB". Any
        // other value makes no groups.
        if (st.ParenPerGroep == 0 && !v[16].isEmpty()) {
            label = v[16].toUpper();
            metGroep = true;
        } else if (st.ParenPerGroep == 1) {
            label = v[2] + v[16].toUpper();
            metGroep = true;
        }
        if (metGroep) {
            st.SpelerGroepen[s] = label;
            // The underscores make the search match whole labels: after "AB" the text is ",_AB_",
            // in which "_A_" is not found, so group "A" is still added.
            const QString merk = u'_' + label + u'_';
            if (!gezien.contains(merk)) {
                gezien += u',' + merk;
                st.LidGroepen << label;
            }
        }
        st.SpelerNBBnrs[s] = v[17];
    }
    std::sort(st.LidGroepen.begin(), st.LidGroepen.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Set after the records, so that this text wins over a member record with the same key.
    st.SpelerNamen[OntbrekendeSpeler] = QStringLiteral("(naam ontbreekt)");
    st.SpelerGroepen[OntbrekendeSpeler] = QStringLiteral("(naam ontbreekt)");
}

void LeesRanksIni(RankStaat& st) {
    // The old choice is cleared first, so a missing file gives position 0 and no name, not the
    // choice read earlier.
    st.RankSessieIndex = 0;
    st.RankSessieNaam.clear();
    const auto inhoud = tlm::LeesTekstBestand(st.RanksIniPad);
    if (!inhoud) return;
    tlm::ItemLezer l(*inhoud);
    while (!l.eindeBestand()) {
        const auto item = l.volgende();
        // An item that cannot be taken ends the reading; what was found before it stays.
        if (!item) break;
        if (const auto index = tlm::SleutelWaarde(*item, QStringLiteral("RCINDEX=")))
            st.RankSessieIndex = static_cast<int>(LeidendGetal(*index));
        else if (const auto naam = tlm::SleutelWaarde(*item, QStringLiteral("RCNAAM=")))
            st.RankSessieNaam = *naam;
    }
}

bool SchrijfRanksIni(RankStaat& st, QString* fout) {
    QStringList regels = {tlm::WriteTekst(QStringLiteral("RCINDEX=%1").arg(st.RankSessieIndex))};
    // A name that the file would hold otherwise than it is finds no session when read back;
    // the position then serves.
    if (!st.RankSessieNaam.isEmpty() && !tlm::HeeftWriteTeken(st.RankSessieNaam))
        regels << tlm::WriteTekst(QStringLiteral("RCNAAM=") + st.RankSessieNaam);
    const std::optional<QStringList> bestaand = tlm::LeesRegels(tlm::ZoekPad(st.RanksIniPad));
    // Without an existing file the own lines become the whole content.
    const QStringList nieuw = RanksIniBestand(bestaand.value_or(QStringList{}), regels);
    if (bestaand && *bestaand == nieuw) return true;
    return tlm::SchrijfRegelsAtomair(st.RanksIniPad, nieuw, fout);
}

QStringList RanksIniBestand(const QStringList& bestaand, const QStringList& eigen) {
    // The chosen session is the program's own: its lines, quoted or not, give way to the new
    // ones (a name no longer written goes with them).
    return tlm::VervangEigenBlok(bestaand, {QStringLiteral("RCINDEX="), QStringLiteral("RCNAAM=")}, eigen);
}

// Only sets texts in the state: no folder is made and no file read. The settings of the new
// session come in with LeesRankingIni afterwards.
void MaakSessiePaden(RankStaat& st, const QString& sessie) {
    st.SessieNaam = sessie;
    st.RankSessieMap = tlm::PadIn(st.RankingsMap, sessie);
    st.RankDimPad = tlm::PadIn(st.RankSessieMap, QStringLiteral("RankDim.txt"));
    st.RankingIniPad = tlm::PadIn(st.RankSessieMap, QStringLiteral("Ranking.ini"));
    st.RankZitPaPad = tlm::PadIn(st.RankSessieMap, QStringLiteral("RankZitPa.txt"));
}

int RankDimGevuld(const RankStaat& st) {
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(st.RankDimPad));
    if (!inhoud) return 0;
    tlm::ItemLezer l(*inhoud);
    // The first three lines come before the rows; a file that ends within them counts as not
    // filled.
    for (int i = 0; i < 3; ++i)
        if (!l.regel()) return 0;
    const auto items = l.volgende(3);
    if (!items) return 0;
    // The three items are judged together, so one of them with text is enough for 1, and three of
    // blanks only give 0.
    return items->join(QString()).trimmed().isEmpty() ? 0 : 1;
}

namespace {
// The main window's settings as the file now holds them (or, when it did not read, as the
// defaults shown).
void OnthoudBewaard(RankStaat& st) {
    // Filled by position: the order must be that of the fields in Hoofdinstellingen, as in
    // SchrijfRankingIniMetInstellingen. Two values swapped within a pair of the same type would
    // still compile.
    st.RankingIniBewaard = {st.AantalCompLijnen, st.TopScoreParen, st.TopScoreButler, st.AantalLaatsteScores};
}
}  // namespace

// Not all settings are reset here: the calculation method, the list positions and the member
// group, for instance, keep their value when the file has no line for them.
void LeesRankingIni(RankStaat& st) {
    st.AantalCompLijnen = 0;
    st.TopScoreParen = st.TopScoreButler = st.TopScoreViertallen = 0;
    st.AantalLaatsteScores = 0;
    st.UitslagBron = 0;
    st.LosseZittingNaam.clear();
    st.RankingIniOverig.clear();
    bool goed = false;
    const QString pad = tlm::ZoekPad(st.RankingIniPad);
    // Tells a missing file from one that does not read: the first is made new with the defaults,
    // the second is left alone.
    const bool bestaat = tlm::BestaatIets(pad);
    QString fout;
    if (const auto inhoud = tlm::LeesTekstBestand(pad, &fout)) {
        goed = true;
        tlm::ItemLezer l(*inhoud);
        while (!l.eindeBestand()) {
            // Taken before the item is read, as reading moves the position on; a message then
            // names the line where the item starts.
            const int regel = l.regelNummer();
            const auto item = l.volgende();
            if (!item) break;
            const QString t = *item;
            const QString w = tlm::InstellingWaarde(t);
            const auto geheel = [&](int& v) { v = static_cast<int>(LeidendGetal(w)); };
            const auto single = [&](float& v) {
                if (IsGetal(w)) {
                    v = static_cast<float>(LeesGetal(w));
                } else if (goed) {
                    goed = false;
                    fout = RecordFout(pad, regel, QStringLiteral("geeft '%1', dat is geen getal").arg(t.left(40)));
                }
            };
            // What matches none of these keys goes to RankingIniOverig and is written back. A key
            // that is added must therefore be added both here and in SchrijfRankingIniRegels: only
            // here, its line is lost at the next save; only there, it is read as unknown and
            // written twice.
            if (Begint(t, QStringLiteral("COMPL="))) geheel(st.AantalCompLijnen);
            else if (Begint(t, QStringLiteral("CTSP="))) single(st.TopScoreParen);
            else if (Begint(t, QStringLiteral("CTSB="))) single(st.TopScoreButler);
            else if (Begint(t, QStringLiteral("CTSV="))) single(st.TopScoreViertallen);
            else if (Begint(t, QStringLiteral("AANTR="))) geheel(st.AantalLaatsteScores);
            else if (Begint(t, QStringLiteral("REKW="))) geheel(st.RekenWijze);
            else if (Begint(t, QStringLiteral("KIESC="))) geheel(st.UitslagBron);
            else if (Begint(t, QStringLiteral("LZINDEX="))) geheel(st.LosseZittingIndex);
            else if (Begint(t, QStringLiteral("CCINDEX="))) geheel(st.CompIndex);
            else if (Begint(t, QStringLiteral("CRINDEX="))) geheel(st.CompRondeIndex);
            else if (Begint(t, QStringLiteral("CZINDEX="))) geheel(st.CompZittingIndex);
            else if (Begint(t, QStringLiteral("TXTKL="))) geheel(st.TxtKl);
            else if (Begint(t, QStringLiteral("LEDENBN="))) st.LedenGroepNaam = w;
            else if (Begint(t, QStringLiteral("LEDENB="))) geheel(st.LedenGroepIndex);
            else if (Begint(t, QStringLiteral("KAMPA="))) geheel(st.KampioenAlleLijnen);
            else if (Begint(t, QStringLiteral("LZNAAM="))) st.LosseZittingNaam = w;
            else if (!t.trimmed().isEmpty()) st.RankingIniOverig << t;
        }
    }
    // One bad top score puts all five values on their defaults, also those that read well: COMPL=6
    // beside an unreadable CTSP gives 4 lines. The other settings keep what the file gave.
    if (!goed) {
        st.AantalCompLijnen = 4;
        st.TopScoreParen = 63.5f;
        st.TopScoreButler = 2;
        st.TopScoreViertallen = 0;
        st.AantalLaatsteScores = 5;
        if (!bestaat) {
            // A new session: its settings file holds the defaults. One that cannot be written
            // gives them again next time.
            OnthoudBewaard(st);
            // This writes the four settings from RankingIniBewaard and not from the fields, so
            // they are remembered just before. Otherwise the new file would get those of the
            // session read earlier.
            static_cast<void>(SchrijfRankingIni(st));
        } else {
            // A settings file that does not read is never written over by the reading: the
            // user is told, and the defaults hold until a setting is saved.
            st.meldingen.waarschuwing(fout + QStringLiteral("\r\nDe standaardinstellingen worden gebruikt (CompetitieLijnen 4, "
                                                           "TopScores 63,5 % en 2 imps, 5 laatste scores)."),
                                      st.titel);
        }
    }
    // After a file that did not read these are the defaults, which the next SchrijfRankingIni then
    // writes.
    OnthoudBewaard(st);
}

namespace {
// The one writer behind both public functions, which differ only in `h`. Everything else,
// TopScoreViertallen included, comes from the state as it is now.
bool SchrijfRankingIniRegels(RankStaat& st, const RankStaat::Hoofdinstellingen& h, QString* fout) {
    const auto r = [](const QString& k, const QString& w) { return tlm::WriteTekst(k + u'=' + w); };
    const auto n = [](int v) { return QString::number(v); };
    const QStringList regels = {
        r(QStringLiteral("COMPL"), n(h.AantalCompLijnen)),
        r(QStringLiteral("CTSP"), SingleTekst(h.TopScoreParen, st.dec)),
        r(QStringLiteral("CTSB"), SingleTekst(h.TopScoreButler, st.dec)),
        r(QStringLiteral("CTSV"), SingleTekst(st.TopScoreViertallen, st.dec)),
        r(QStringLiteral("AANTR"), n(h.AantalLaatsteScores)),
        r(QStringLiteral("REKW"), n(st.RekenWijze)),
        r(QStringLiteral("KIESC"), n(st.UitslagBron)),
        r(QStringLiteral("LZINDEX"), n(st.LosseZittingIndex)),
        r(QStringLiteral("CCINDEX"), n(st.CompIndex)),
        r(QStringLiteral("CRINDEX"), n(st.CompRondeIndex)),
        r(QStringLiteral("CZINDEX"), n(st.CompZittingIndex)),
        r(QStringLiteral("TXTKL"), n(st.TxtKl)),
        r(QStringLiteral("LEDENB"), n(st.LedenGroepIndex)),
        r(QStringLiteral("LEDENBN"), st.LedenGroepNaam),
        r(QStringLiteral("KAMPA"), n(st.KampioenAlleLijnen)),
    };
    // The order of the lines is fixed, because the comparison with the file goes line by line: the
    // same settings in another order count as a change and are written again.
    QStringList alle = regels;
    if (!st.LosseZittingNaam.isEmpty() && !tlm::HeeftWriteTeken(st.LosseZittingNaam))
        alle << r(QStringLiteral("LZNAAM"), st.LosseZittingNaam);
    // Items another version of the program wrote are kept as they were.
    for (const QString& o : st.RankingIniOverig) alle << tlm::WriteTekst(o);
    const QString pad = tlm::ZoekPad(st.RankingIniPad);
    // A choice that changes nothing in the file writes nothing.
    const std::optional<QStringList> bestaand = tlm::LeesRegels(pad);
    QString f;
    // What counts as saved changes only when the file really holds `h`. After a failed write the
    // former values stay, so a later SchrijfRankingIni does not carry the unsaved ones along.
    if ((bestaand && *bestaand == alle) || tlm::SchrijfRegelsAtomair(pad, alle, &f)) {
        st.RankingIniBewaard = h;
        return true;
    }
    // A failure is both handed back and shown to the user here, so a caller that shows `fout`
    // would say it twice.
    if (fout) *fout = f;
    st.meldingen.waarschuwing(QStringLiteral("Fout bij het opslaan van '%1'.").arg(pad) + QStringLiteral("\r\n") + f,
                              st.titel);
    return false;
}
}  // namespace

bool SchrijfRankingIni(RankStaat& st, QString* fout) { return SchrijfRankingIniRegels(st, st.RankingIniBewaard, fout); }

bool SchrijfRankingIniMetInstellingen(RankStaat& st, QString* fout) {
    return SchrijfRankingIniRegels(st, {st.AantalCompLijnen, st.TopScoreParen, st.TopScoreButler, st.AantalLaatsteScores},
                                   fout);
}

bool MaakMapAlsNodig(const QString& map, QString* fout) {
    if (tlm::BestaatIets(map)) return true;
    // Only this one folder: the folder it stands in must be there.
    const QString boven = QFileInfo(tlm::ZoekPad(map)).path();
    if (!tlm::BestaatMap(boven)) {
        if (fout)
            *fout = QStringLiteral("De map '%1' kan niet worden gemaakt: de map '%2' bestaat niet.")
                        .arg(QDir::toNativeSeparators(tlm::ZoekPad(map)), QDir::toNativeSeparators(boven));
        return false;
    }
    return tlm::MaakMap(map, fout);
}

void OpenRankingmappen(RankStaat& st, bool clubSchrijfbaar) {
    // Built from ProgrammaMap and not from RankingsMap, so the program folder must have been set
    // before.
    const QString rankings = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Rankings"));
    std::vector<tlm::Schrijfmap> mappen{{rankings, {}}};
    // Each subfolder counts as a ranking, with the three files that MaakSessiePaden names; a file
    // added there belongs in this list too. If the folder does not exist the list is empty and
    // only the entry above remains.
    for (const QString& s : QDir(tlm::ZoekPad(rankings)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        mappen.push_back({tlm::PadIn(rankings, s),
                          {QStringLiteral("Ranking.ini"), QStringLiteral("RankDim.txt"), QStringLiteral("RankZitPa.txt")}});
    if (clubSchrijfbaar) {
        static_cast<void>(tlm::OpenSchrijfmappen(mappen, QStringLiteral("de rankings"), st.meldingen, nullptr, st.titel));
        return;
    }
    // The club's mark was said; a save cut off that cannot be finished is said all the same.
    std::vector<tlm::OnafgemaakteOpslag> onaf;
    // The leftovers of all folders are gathered first and then reported one by one, without a word
    // about the folders being read-only.
    for (const tlm::Schrijfmap& m : mappen) tlm::RuimTijdelijkeBestandenOp({m.map}, &onaf);
    for (const tlm::OnafgemaakteOpslag& o : onaf) st.meldingen.waarschuwing(tlm::OnafgemaakteOpslagTekst(o), st.titel);
}

}  // namespace ranking::modAlgemeen
