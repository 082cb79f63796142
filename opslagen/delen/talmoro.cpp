// Talmoro's saves on the demo club: the corrections window (with the window open), a new
// session, a new competition and its round, the BWS session import (a new session and one that
// is there) and its deals, the Stepbridge import and the split of a list's lines, a
// competition's next round and the guessed percentages.
#include "Opslagtabel.h"

#include "Bestanden.h"
#include "Bestandsacties.h"
#include "Downloader.h"
#include "Clubmappen.h"
#include "Mapverwijderen.h"
#include "Opstart.h"
#include "Scorevia.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "TekenPaneel.h"
#include "TestOmgeving.h"
#include "Tekst.h"
#include "Toetsbestanden.h"
#include "ZitdataBestand.h"
#include "frmMain.h"
#include "frmMainUitslag.h"
#include "Vensteropener.h"
#include "frmZitCorr.h"
#include "frmGBLijnTxt.h"
#include "frmMaakLogos.h"
#include "modLogos.h"
#include "diaTLMInstellingen.h"
#include "modAlgemeen_Spelers.h"
#include "modGidsbriefjes.h"
#include "modBackup.h"
#include "modNBBuitwisseling.h"
#include "modBWSzitting.h"
#include "modComp.h"
#include "modIndivStand.h"
#include "modPercRaden.h"
#include "modPromotie.h"
#include "modSvReverse.h"
#include "modZitCorr.h"
#include "modZittingOpzet.h"
#include "Processen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace opslagen {

namespace {

using talmoro::Staat;

const QString kPersonal =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal");

// The main program started on a club folder, as a club starts it: its folders, the settings,
// the Documents folder; what a cut-off save left is cleared where the program opens folders.
struct Talmoro {
    talmoro::TestOmgeving env;
    Staat st{env.omgeving};
    explicit Talmoro(const QString& club) {
        env.register_.zet(kPersonal, tlm::PadIn(club, QStringLiteral("Documenten")));
        talmoro::ZetProgrammaMappen(st, club);
        const auto v = talmoro::Opstarten(st);
        if (!v.documentenGevonden) throw std::runtime_error("the main program does not start on the demo club");
    }
    QString gezegd() const {
        return env.meldingen.teksten().isEmpty() ? QString() : QStringLiteral(" | gezegd: ") + env.meldingen.teksten().join(QStringLiteral(" / "));
    }
};

// The demo club copied into a folder of its own.
struct Club {
    QTemporaryDir d;
    Club() { tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), d.path()); }
    QString pad(const QString& rel) const { return tlm::PadIn(d.path(), rel); }
};

// A session as the main program opens it: whether it opens, its lines with their pairs, its
// pairs in the pairs file, the deal files of its lines.
QString Zitting(Talmoro& t, const QString& naam) {
    if (!talmoro::ZittingNamen(t.st).contains(naam)) return QStringLiteral("geen zitting '") + naam + u'\'';
    if (!talmoro::KiesZitting(t.st, naam)) return naam + QStringLiteral(": niet geopend");
    QStringList lijnen;
    for (int i = 1; i <= t.st.LijnTabel.bovenRij(); ++i) lijnen << t.st.LijnTabel.waarde(i, 2) + u' ' + t.st.LijnTabel.waarde(i, 3);
    const QString map = tlm::PadIn(t.st.ZittingenMap, naam);
    const auto paren = tlm::LeesRegels(tlm::PadIn(map, QStringLiteral("Spelers.txt")));
    const QStringList items = tlm::PaarItems(paren.value_or(QStringList()).join(QStringLiteral("\r\n")));
    QStringList spelverd = QDir(tlm::PadIn(map, QStringLiteral("SpelVerd"))).entryList(QDir::Files);
    return naam + QStringLiteral(": lijnen ") + lijnen.join(u',') + QStringLiteral(", paren ") + QString::number(items.size()) +
           (items.isEmpty() ? QString() : QStringLiteral(" (") + items.first() + QStringLiteral(" ...)")) +
           QStringLiteral(", spelverdelingen ") + (spelverd.isEmpty() ? QStringLiteral("geen") : spelverd.join(u' ')) +
           QStringLiteral(", contracten ") + (tlm::BestaatBestand(tlm::PadIn(map, QStringLiteral("HandCtr.txt"))) ? QStringLiteral("ja") : QStringLiteral("nee"));
}

// ---------------------------------------------------------------- the corrections window

void Typ(QLineEdit* vak, const QString& tekst) {
    for (const QChar c : tekst) {
        QKeyEvent e(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(vak, &e);
    }
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(vak, &e);
}

// The window open on "Demo dinsdag"; the save is the correction +1.5 typed in "Bijz" of row 1
// (A01, Anneke Brouwer - Bart de Vries) and Enter.
struct Correcties : Geval, Club {
    Talmoro t{d.path()};
    std::unique_ptr<frmZitCorr> v;
    Correcties() {
        if (!talmoro::KiesZitting(t.st, QStringLiteral("Demo dinsdag"))) throw std::runtime_error("Demo dinsdag does not open");
        t.st.ActieveZitting = QStringLiteral("Demo dinsdag");
        v = std::make_unique<frmZitCorr>(t.st);
        v->show();
        if (!v->heeftGrid()) throw std::runtime_error("the corrections window has no grid");
        t.env.meldingen.getoond.clear();
    }
    bool opslaan() override {
        const QPointF p = v->celPunt(1, 10);
        QMouseEvent e(QEvent::MouseButtonPress, p, v->P1->mapToGlobal(p), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(v->P1, &e);
        v->mnuPopup->hide();
        v->mnuZitCorr->trigger();
        v->txtCorr->clear();
        Typ(v->txtCorr, QStringLiteral("1.5"));
        return t.env.meldingen.getoond.empty();   // a store that failed is said
    }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    // The next start: the corrections as the session result reads them, and the window opened
    // again on what it stored.
    QString stand() override {
        Talmoro n{d.path()};
        if (!talmoro::KiesZitting(n.st, QStringLiteral("Demo dinsdag"))) return QStringLiteral("Demo dinsdag: niet geopend");
        n.st.ActieveZitting = QStringLiteral("Demo dinsdag");
        const bool gelezen = frmMainUitslag::LeesZitCorrecties(n.st);
        const QString uitslag = QStringLiteral("de uitslag leest '") + n.st.ZitCorrecties + u'\'';
        frmZitCorr w(n.st);
        w.show();
        const QString venster = QStringLiteral("het venster toont A01 Bijz '") + n.st.OverzichtTabel(1, 10) +
                                QStringLiteral("' score ") + n.st.OverzichtTabel(1, 8);
        w.close();
        return (gelezen ? uitslag : QStringLiteral("de correcties lezen niet")) + QStringLiteral(" | ") + venster + n.gezegd();
    }
    QStringList mappen() override { return {pad(QStringLiteral("Zittingen/Demo dinsdag"))}; }
    // The other computer's Talmoro reads the session's result; its corrections window is a
    // second copy writing the same files, which the club's program lock keeps out.
    QString andereStart() override {
        Talmoro n{d.path()};
        if (!talmoro::KiesZitting(n.st, QStringLiteral("Demo dinsdag"))) return QStringLiteral("Demo dinsdag: niet geopend");
        n.st.ActieveZitting = QStringLiteral("Demo dinsdag");
        return frmMainUitslag::LeesZitCorrecties(n.st) ? n.st.ZitCorrecties : QStringLiteral("de correcties lezen niet");
    }
    bool andereStartToontCijfers() const override { return false; }
};

// ---------------------------------------------------------------- a new session, a new competition

struct NieuweZitting : Geval, Club {
    Talmoro t{d.path()};
    QString keuze;
    NieuweZitting() {
        for (const QString& k : modZittingOpzet::SchemaKeuzes(t.st.SchemaIndex))
            if (modZittingOpzet::KeuzeNaam(k).startsWith(QStringLiteral("Howell_8"))) keuze = k;
        if (keuze.isEmpty()) throw std::runtime_error("no Howell for 8 pairs in the demo's schemas");
        t.env.meldingen.getoond.clear();
    }
    bool opslaan() override {
        QString naam = QStringLiteral("Nieuwe avond");
        return modZittingOpzet::MaakZitting(t.st, naam, keuze) == modZittingOpzet::Uitkomst::Gemaakt;
    }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    QString stand() override {
        Talmoro n{d.path()};
        // The name is free again when the session is not there.
        const bool vrij = !tlm::BestaatIets(tlm::PadIn(n.st.ZittingenMap, QStringLiteral("Nieuwe_avond")));
        return Zitting(n, QStringLiteral("Nieuwe_avond")) + (vrij ? QStringLiteral(", de naam is vrij") : QString()) + n.gezegd();
    }
    QStringList mappen() override { return {pad(QStringLiteral("Zittingen"))}; }
};

// A competition as the main program opens it: its data, its rounds and their sessions.
QString Competitie(Talmoro& t, const QString& naam) {
    const QString map = tlm::PadIn(t.st.CompsMap, naam);
    if (!tlm::BestaatIets(map)) return QStringLiteral("geen competitie '") + naam + QStringLiteral("', de naam is vrij");
    modComp::OpenCompetitieMap(t.st, naam);
    QStringList delen;
    delen << (modComp::LeesCompdata(t.st, naam)
                  ? naam + QStringLiteral(": ") + t.st.Competitiedata.waarde(0, 3) + QStringLiteral(" ronden van ") +
                        t.st.Competitiedata.waarde(0, 4) + QStringLiteral(" zittingen")
                  : naam + QStringLiteral(": de competitiegegevens lezen niet"));
    for (const QString& ronde : QDir(map).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QStringList r{ronde};
        for (const QString& rel : {QStringLiteral("Rondedata.txt"), QStringLiteral("Zitting-1/Zitdata.txt"), QStringLiteral("Zitting-2/Zitdata.txt")}) {
            const auto inhoud = tlm::LeesTekstBestand(tlm::PadIn(tlm::PadIn(map, ronde), rel));
            r << rel + (inhoud && tlm::LeesLijnTabel(*inhoud).ok ? QStringLiteral(" leest") : QStringLiteral(" ontbreekt"));
        }
        for (const QString& rel : {QStringLiteral("RondeSpelers.txt"), QStringLiteral("Zitting-1/Spelers.txt"), QStringLiteral("Zitting-2/Spelers.txt")})
            r << rel + (tlm::LeesRegels(tlm::PadIn(tlm::PadIn(map, ronde), rel)) ? QStringLiteral(" leest") : QStringLiteral(" ontbreekt"));
        delen << r.join(u' ');
    }
    return delen.join(QStringLiteral(" | "));
}

struct NieuweCompetitie : Geval, Club {
    Talmoro t{d.path()};
    explicit NieuweCompetitie(bool gemaakt = false) {
        const QStringList soorten = modComp::SchemaSoorten(t.st.SchemaIndex);
        if (soorten.isEmpty()) throw std::runtime_error("no multi-line schema in the demo's schemas");
        modComp::VulCompetitiedata(t.st, QStringLiteral("Najaar_2027"), QStringLiteral("01-09-2027"), soorten.first(), 1, 2);
        if (gemaakt && !modComp::MaakCompetitie(t.st, QStringLiteral("Najaar_2027"))) throw std::runtime_error("no competition");
        t.env.meldingen.getoond.clear();
    }
    bool opslaan() override { return modComp::MaakCompetitie(t.st, QStringLiteral("Najaar_2027")); }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    QString stand() override {
        Talmoro n{d.path()};
        return Competitie(n, QStringLiteral("Najaar_2027")) + n.gezegd();
    }
    QStringList mappen() override { return {pad(QStringLiteral("Comps"))}; }
};

// The set-up's "OK" of a competition just made: its round of two sessions made.
struct CompetitieRonde : NieuweCompetitie {
    CompetitieRonde() : NieuweCompetitie(true) {}
    bool opslaan() override { return modComp::MaakCompetitieDelen(t.st, QStringLiteral("Najaar_2027"), 1, 2); }
    QStringList mappen() override { return {pad(QStringLiteral("Comps")), pad(QStringLiteral("Comps/Najaar_2027"))}; }
};

// ---------------------------------------------------------------- fewer sessions or rounds

// The demo's competition "Demo_najaar" (2 rounds of 3 sessions, round 1 played) set to fewer
// sessions (2: the third session goes from every round) or fewer rounds (1: round 2 goes), as
// the competition window's set-up does it.
struct CompetitieMinder : Geval, Club {
    Talmoro t{d.path()};
    bool zittingen;
    QString comp = pad(QStringLiteral("Comps/Demo_najaar"));
    explicit CompetitieMinder(bool z) : zittingen(z) {
        if (!modComp::LeesCompdata(t.st, QStringLiteral("Demo_najaar"))) throw std::runtime_error("Demo_najaar does not read");
        t.env.meldingen.getoond.clear();
    }
    bool opslaan() override {
        return zittingen ? modComp::ZetZittingen(t.st, QStringLiteral("Demo_najaar"), 2)
                         : modComp::ZetRondes(t.st, QStringLiteral("Demo_najaar"), 1);
    }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    // The competition as the main program opens it: its counts, and per round that reads the
    // sessions that read (their line table), those with contracts marked.
    QString Cijfers(Talmoro& n) const {
        const QString naam = QStringLiteral("Demo_najaar");
        modComp::OpenCompetitieMap(n.st, naam);
        if (!modComp::LeesCompdata(n.st, naam)) return naam + QStringLiteral(": de competitiegegevens lezen niet");
        QString f = naam + QStringLiteral(": ") + n.st.Competitiedata.waarde(0, 3) + QStringLiteral(" ronden van ") +
                    n.st.Competitiedata.waarde(0, 4) + QStringLiteral(" zittingen");
        for (int r = 1; r <= 9; ++r) {
            const QString rm = comp + QStringLiteral("/Ronde-") + QString::number(r);
            if (!tlm::LeesTekstBestand(rm + QStringLiteral("/Rondedata.txt"))) continue;
            QStringList z;
            for (int k = 1; k <= 9; ++k) {
                const QString zm = rm + QStringLiteral("/Zitting-") + QString::number(k);
                const auto zitdata = tlm::LeesTekstBestand(zm + QStringLiteral("/Zitdata.txt"));
                if (!zitdata || !tlm::LeesLijnTabel(*zitdata).ok) continue;
                z << QStringLiteral("Zitting-") + QString::number(k) +
                         (tlm::LeesBestand(zm + QStringLiteral("/HandCtr.txt")) ? QStringLiteral(" gespeeld") : QString());
            }
            f += QStringLiteral(" | Ronde-") + QString::number(r) + QStringLiteral(": ") + z.join(QStringLiteral(", "));
        }
        return f;
    }
    QString stand() override {
        Talmoro n{d.path()};
        const QString f = Cijfers(n);
        // A start that finished the save says so, naming what came and went.
        const QString weg = zittingen ? QStringLiteral("de mappen '") + QDir::toNativeSeparators(QStringLiteral("Ronde-1/Zitting-3")) +
                                            QStringLiteral("', '") + QDir::toNativeSeparators(QStringLiteral("Ronde-2/Zitting-3")) + u'\''
                                      : QStringLiteral("de map 'Ronde-2'");
        const QString af = QStringLiteral("Een opslag in de map '") + QDir::toNativeSeparators(comp) +
                           QStringLiteral("' werd onderbroken en is nu afgemaakt: Compdata.txt; ") + weg + QStringLiteral(" verwijderd.");
        const QStringList gezegd = n.env.meldingen.teksten();
        const bool klopt = gezegd.isEmpty() || (gezegd == QStringList{af} && f == (zittingen ? kNieuwZ : kNieuwR));
        return klopt ? f : f + n.gezegd();
    }
    QStringList mappen() override { return {comp}; }
    // The demo's Demo_najaar, by hand: round 1's three sessions have contracts, round 2's none.
    static inline const QString kOud = QStringLiteral(
        "Demo_najaar: 2 ronden van 3 zittingen | Ronde-1: Zitting-1 gespeeld, Zitting-2 gespeeld, Zitting-3 gespeeld | Ronde-2: "
        "Zitting-1, Zitting-2, Zitting-3");
    static inline const QString kNieuwZ = QStringLiteral(
        "Demo_najaar: 2 ronden van 2 zittingen | Ronde-1: Zitting-1 gespeeld, Zitting-2 gespeeld | Ronde-2: Zitting-1, Zitting-2");
    static inline const QString kNieuwR =
        QStringLiteral("Demo_najaar: 1 ronden van 3 zittingen | Ronde-1: Zitting-1 gespeeld, Zitting-2 gespeeld, Zitting-3 gespeeld");
};

// ---------------------------------------------------------------- a competition's imported session made plain

// Demo_najaar's Ronde-2/Zitting-1 as a session imported from a terminal database leaves it:
// the pairs by their database keys, a deal file, a file of the import; then "Nieuwe zitting"
// over it makes it a plain session, seated by hand.
struct GewoneZitting : Geval, Club {
    Talmoro t{d.path()};
    QString ronde = pad(QStringLiteral("Comps/Demo_najaar/Ronde-2"));
    QString zm = ronde + QStringLiteral("/Zitting-1");
    GewoneZitting() {
        const auto schrijf = [this](const QString& rel, const QByteArray& b) {
            if (!tlm::MaakMap(QFileInfo(tlm::PadIn(zm, rel)).absolutePath()) || !tlm::SchrijfAtomair(tlm::PadIn(zm, rel), b))
                throw std::runtime_error("the imported session is not made");
        };
        schrijf(QStringLiteral("Spelers.txt"), "A01 100029 - 100030\r\nA02 100031 - 100032\r\n");
        schrijf(QStringLiteral("SpelVerd/SPVD-A.txt"), "1\r\n");
        schrijf(QStringLiteral("BWS-import.txt"), "Demo BWS.bws\r\n");
        t.st.ActieveCompetitie = QStringLiteral("Demo_najaar");
        t.st.ActCompRonde = 2;
        t.st.ActCompZitting = 1;
        // The competition as its window holds it.
        if (!modComp::LeesCompdata(t.st, QStringLiteral("Demo_najaar"))) throw std::runtime_error("Demo_najaar does not read");
        t.env.meldingen.getoond.clear();
    }
    bool opslaan() override { return modComp::MaakNieuweZitting(t.st); }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    // The session as the competition opens it: its files, its lines (pairs, boards), its first pair.
    QString Cijfers(Talmoro& n) const {
        modComp::OpenCompetitieMap(n.st, QStringLiteral("Demo_najaar"));
        // The files as the shared reader reads them.
        QStringList namen;
        for (const QString& naam : {QStringLiteral("BWS-import.txt"), QStringLiteral("SpelVerd/SPVD-A.txt"), QStringLiteral("Spelers.txt"),
                                    QStringLiteral("Zitdata.txt")})
            if (tlm::LeesBestand(tlm::PadIn(zm, naam))) namen << naam;
        if (namen.isEmpty()) return QStringLiteral("geen Zitting-1");
        const auto zitdata = tlm::LeesTekstBestand(zm + QStringLiteral("/Zitdata.txt"));
        const auto lijnen = zitdata ? tlm::LeesLijnTabel(*zitdata) : tlm::LijnTabelGelezen{};
        QStringList l;
        for (int i = 1; lijnen.ok && i <= lijnen.tabel.bovenRij(); ++i) l << lijnen.tabel.waarde(i, 2) + u' ' + lijnen.tabel.waarde(i, 3) + u' ' + lijnen.tabel.waarde(i, 4);
        const auto paren = tlm::LeesRegels(zm + QStringLiteral("/Spelers.txt"));
        return QStringLiteral("Zitting-1: ") + namen.join(u' ') + QStringLiteral(" | lijnen ") +
               (lijnen.ok ? l.join(u',') : QStringLiteral("lezen niet")) + QStringLiteral(" | ") +
               (paren && !paren->isEmpty() ? paren->first() : QStringLiteral("geen paren"));
    }
    QString stand() override {
        Talmoro n{d.path()};
        const QString f = Cijfers(n);
        // A start that finished the save says so, naming the folder replaced.
        const QString af = QStringLiteral("Een opslag in de map '") + QDir::toNativeSeparators(ronde) +
                           QStringLiteral("' werd onderbroken en is nu afgemaakt: de map 'Zitting-1' vervangen door een nieuwe.");
        const QStringList gezegd = n.env.meldingen.teksten();
        const bool klopt = gezegd.isEmpty() || (gezegd == QStringList{af} && f == kNieuw);
        return klopt ? f : f + n.gezegd();
    }
    QStringList mappen() override { return {ronde}; }
    // By hand: the files written above beside the demo's Zitdata.txt (lines A and B of 8 pairs,
    // 21 boards each); the plain session: its line table and pairs alone, one line of the
    // suite's standard 12 pairs with no names yet, and Compdata.txt's movement of 7 rounds of
    // 3 boards: 21.
    static inline const QString kOud =
        QStringLiteral("Zitting-1: BWS-import.txt SpelVerd/SPVD-A.txt Spelers.txt Zitdata.txt | lijnen A 8 21,B 8 21 | A01 100029 - 100030");
    static inline const QString kNieuw = QStringLiteral("Zitting-1: Spelers.txt Zitdata.txt | lijnen A 12 21 | A01 230 - 230");
};

// ---------------------------------------------------------------- the BWS session import

QString DemoBws(const Club& c) { return c.pad(QStringLiteral("Documenten/NBB-Rekenprogramma/BWSdata/Demo BWS.bws")); }

// The import of the demo's terminal database as a session; with `bestaat` over the session an
// earlier import made, which has contracts since and a pair renamed (the question answered OK).
struct BwsZitting : Geval, Club {
    Talmoro t{d.path()};
    QString naam;
    explicit BwsZitting(bool bestaat) {
        if (bestaat) {
            const auto u = modBWSzitting::HaalBWSzittingOp(t.st, DemoBws(*this), modBWSzitting::ImportKeuze{});
            if (!u.klaar) throw std::runtime_error("the demo database does not import");
            const QString map = u.map;
            if (!tlm::SchrijfAtomair(tlm::PadIn(map, QStringLiteral("HandCtr.txt")),
                                     QByteArray("\"1\",\"A\",\"1\",\"1\",\"1\",\"2\",\"1\",\"N\",\"3\",\"SA\",\"\",\"C\",\"\"\r\n")))
                throw std::runtime_error("no contracts");
            auto paren = tlm::LeesRegels(tlm::PadIn(map, QStringLiteral("Spelers.txt"))).value();
            for (QString& r : paren)
                if (r.startsWith(QStringLiteral("A01 "))) r = QStringLiteral("A01 100001 - 100002");
            if (!tlm::SchrijfRegelsAtomair(tlm::PadIn(map, QStringLiteral("Spelers.txt")), paren)) throw std::runtime_error("no pairs");
        }
        t.env.meldingen.getoond.clear();
    }
    bool opslaan() override { return modBWSzitting::HaalBWSzittingOp(t.st, DemoBws(*this), modBWSzitting::ImportKeuze{}).klaar; }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    QString stand() override {
        Talmoro n{d.path()};
        QStringList bws;
        for (const QString& z : talmoro::ZittingNamen(n.st))
            if (z.startsWith(QStringLiteral("BWS-"))) bws << z;
        if (bws.isEmpty()) return QStringLiteral("geen BWS-zitting") + n.gezegd();
        QStringList r;
        for (const QString& z : bws) r << Zitting(n, z);
        return r.join(QStringLiteral(" | ")) + n.gezegd();
    }
    QStringList mappen() override {
        QStringList m{pad(QStringLiteral("Zittingen"))};
        for (const QString& z : QDir(pad(QStringLiteral("Zittingen"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (z.startsWith(QStringLiteral("BWS-"))) m << pad(QStringLiteral("Zittingen/") + z);
        return m;
    }
};

// The deals of the demo's terminal database into the active session "Demo dinsdag" (the
// import in contract mode).
struct BwsSpelverdelingen : Geval, Club {
    Talmoro t{d.path()};
    BwsSpelverdelingen() {
        if (!talmoro::KiesZitting(t.st, QStringLiteral("Demo dinsdag"))) throw std::runtime_error("Demo dinsdag does not open");
        t.st.ActieveZitting = QStringLiteral("Demo dinsdag");
        t.env.meldingen.getoond.clear();
    }
    bool opslaan() override {
        modBWSzitting::ImportKeuze k;
        k.contractModus = true;
        return modBWSzitting::HaalBWSzittingOp(t.st, DemoBws(*this), k).klaar;
    }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    QString stand() override {
        Talmoro n{d.path()};
        if (!talmoro::KiesZitting(n.st, QStringLiteral("Demo dinsdag"))) return QStringLiteral("Demo dinsdag: niet geopend");
        const QString map = pad(QStringLiteral("Zittingen/Demo dinsdag/Spelverd"));
        QStringList r;
        for (const QString& f : QDir(map).entryList(QDir::Files, QDir::Name)) {
            const auto regels = tlm::LeesRegels(tlm::PadIn(map, f));
            r << f + u' ' + QString::number(regels ? regels->size() : -1) + QStringLiteral(" regels");
        }
        return QStringLiteral("Demo dinsdag, spelverdelingen: ") + r.join(QStringLiteral(", ")) + n.gezegd();
    }
    QStringList mappen() override { return {pad(QStringLiteral("Zittingen/Demo dinsdag/Spelverd"))}; }
};

// ---------------------------------------------------------------- Stepbridge

// The demo's Stepbridge list "Zomer online 1" (the other list set aside) made a session of the
// working copy.
struct Stepbridge : Geval, Club {
    Talmoro t{d.path()};
    Stepbridge() {
        if (!tlm::VerwijderMapMetInhoud(pad(QStringLiteral("Stepbridge/Zomer online 2")))) throw std::runtime_error("Stepbridge");
        t.env.meldingen.getoond.clear();
    }
    bool opslaan() override { return modIndivStand::ImporteerStepZittingen(t.st, false, false); }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    QString stand() override {
        Talmoro n{d.path()};
        const QString kopie = modIndivStand::StepKopieMap(n.st);
        QStringList r;
        for (const QString& z : QDir(kopie).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString map = tlm::PadIn(kopie, z);
            const auto zitdata = tlm::LeesTekstBestand(tlm::PadIn(map, QStringLiteral("Zitdata.txt")));
            const auto perc = tlm::LeesRegels(tlm::PadIn(map, QStringLiteral("PercZit.txt")));
            r << z + QStringLiteral(": lijntabel ") + (zitdata && tlm::LeesLijnTabel(*zitdata).ok ? QStringLiteral("leest") : QStringLiteral("ontbreekt")) +
                     QStringLiteral(", uitslag ") + (perc ? QString::number(perc->size()) + QStringLiteral(" paren") : QStringLiteral("ontbreekt")) +
                     QStringLiteral(", lijst ") + (tlm::BestaatBestand(tlm::PadIn(map, QStringLiteral("Step.txt"))) ? QStringLiteral("ja") : QStringLiteral("nee"));
        }
        return QStringLiteral("SB: ") + (r.isEmpty() ? QStringLiteral("leeg") : r.join(QStringLiteral(" | "))) + n.gezegd();
    }
    QStringList mappen() override { return {pad(QStringLiteral("SB")), pad(QStringLiteral("SB/Zomer online 1"))}; }
};

// ---------------------------------------------------------------- the lines of a Stepbridge list split

// "Zomer online 2" holds lines A (3 pairs) and B (2 pairs). Line A was split off before, as the
// split writes it: the head, "Uitslag Lijn_A", the section behind its heading. Line B: not
// split yet (`bOud` false: its folder went when the disk was full), or split off an earlier
// copy of the list in which B's scores were 56 and 44 (`bOud` true). `aOok` false: neither
// line was split before (the club's first split).
struct StepbridgeSplitsen : Geval, Club {
    Talmoro t{d.path()};
    static constexpr const char* kLijst = "Zomer online 2";
    StepbridgeSplitsen(bool aOok, bool bOud) {
        const auto schrijf = [this](const QString& lijn, const QByteArray& inhoud) {
            const QString map = pad(QStringLiteral("Stepbridge/Zomer online 2_") + lijn);
            if (!tlm::MaakMap(map) || !tlm::SchrijfAtomair(tlm::PadIn(map, QStringLiteral("step.txt")), inhoud))
                throw std::runtime_error("Stepbridge line");
        };
        if (aOok)
            schrijf(QStringLiteral("A"), "Stepbridge clubdrive Bridgeclub De Demo  14-7-2026\r\n\r\nUitslag Lijn_A\r\n\r\n"
                                         "1.\tCarlaS - bartdv\t58,40%\r\n2.\tAnnekeB - FritsB*\t52,20%\r\n3.\tZwaluw - Merel\t39,40%\r\n");
        if (bOud)
            schrijf(QStringLiteral("B"), "Stepbridge clubdrive Bridgeclub De Demo  14-7-2026\r\n\r\nUitslag Lijn_B\r\n\r\n"
                                         "1.\tElsM - JanK\t56,00%\r\n2.\tVink - Mus*\t44,00%\r\n");
        t.env.meldingen.getoond.clear();
    }
    // The program says it split every line by its "Klaar.".
    bool opslaan() override {
        static_cast<void>(modIndivStand::SplitsStepLijnen(t.st, QString::fromLatin1(kLijst)));
        const QStringList m = t.env.meldingen.teksten();
        return !m.isEmpty() && m.last().startsWith(QStringLiteral("Klaar."));
    }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    // The line folders of the list as the next start finds them, each with the result lines
    // of its step.txt as read.
    QString stand() override {
        Talmoro n{d.path()};
        const QString bron = tlm::ZoekPad(modIndivStand::StepbridgeMap(n.st));
        QStringList r;
        for (const QString& z : QDir(bron).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (!z.startsWith(QString::fromLatin1(kLijst) + u'_')) continue;
            const auto tekst = tlm::LeesTekstBestand(tlm::ZoekPad(tlm::PadIn(tlm::PadIn(bron, z), QStringLiteral("step.txt"))));
            if (!tekst) {
                r << z + QStringLiteral(": geen step.txt");
                continue;
            }
            QStringList uitslag;
            for (const QString& regel : tekst->split(QStringLiteral("\r\n")))
                if (!regel.isEmpty() && regel.at(0).isDigit()) uitslag << QString(regel).replace(u'\t', u' ');
            r << z + QStringLiteral(": ") + uitslag.join(QStringLiteral(", "));
        }
        return (r.isEmpty() ? QStringLiteral("geen lijnen") : r.join(QStringLiteral(" | "))) + n.gezegd();
    }
    QStringList mappen() override {
        return {pad(QStringLiteral("Stepbridge")), pad(QStringLiteral("Stepbridge/Zomer online 2_B"))};
    }
};

// ---------------------------------------------------------------- a competition's next round

// Round 1 of a competition of the demo club ended, three lines, promotion and relegation of
// one pair between A and B; round 2 seated by the seating program as lines A and B of 3 pairs.
struct VolgendeRonde : Geval, Club {
    Talmoro t{d.path()};
    modPromotie::Eindstand e;
    QString comp = pad(QStringLiteral("Comps/Promotie"));
    VolgendeRonde() {
        t.st.ActieveCompetitie = QStringLiteral("Promotie");
        t.st.ActCompRonde = 1;
        t.st.DecimaalTeken = u',';
        if (!tlm::MaakMap(comp + QStringLiteral("/Ronde-1")) || !tlm::MaakMap(comp + QStringLiteral("/Ronde-2"))) throw std::runtime_error("rounds");
        t.st.StandaardPromotie = 2;
        t.st.StandaardDegradatie = 2;
        t.st.PromDegrString = QStringLiteral("A0001B0100C0000");
        if (!modComp::SchrijfPromDegr(t.st)) throw std::runtime_error("settings");
        t.st.Competitiedata.maak(0, 15);
        t.st.Competitiedata(0, 6) = QStringLiteral("3");
        const std::vector<std::pair<QString, QString>> rijen = {{"A", "60"}, {"A", "50"}, {"A", "40"}, {"B", "55"},
                                                                {"B", "45"}, {"B", "35"}, {"C", "50"}};
        t.st.CorrectieTabel.maak(static_cast<int>(rijen.size()), 7);
        std::map<QString, int> nr;
        for (int i = 1; i <= static_cast<int>(rijen.size()); ++i) {
            auto& c = t.st.CorrectieTabel;
            c(i, 1) = QString::number(i);
            c(i, 2) = rijen[static_cast<size_t>(i - 1)].first;
            c(i, 3) = tlm::MetNullen(++nr[c(i, 2)], 2);
            c(i, 4) = QString::number(100000 + 2 * i - 1);
            c(i, 5) = QString::number(100000 + 2 * i);
            c(i, 7) = rijen[static_cast<size_t>(i - 1)].second;
        }
        talmoro::TekstTabel oud(2, 15);
        for (int l = 1; l <= 2; ++l) {
            const QStringList rij = {QString::number(l), QString(QChar(64 + l)), "3", "21", "7", "4", "", "", "", "", "1", "108", "4",
                                     "7", "0"};
            for (int k = 1; k <= 15; ++k) oud(l, k) = rij[k - 1];
        }
        if (!tlm::SchrijfRegelsAtomair(comp + QStringLiteral("/Ronde-2/Rondedata.txt"),
                                       tlm::ZitdataRegels(QStringLiteral("Promotie Ro2"), QStringLiteral("01-10-2027"), oud)) ||
            !tlm::SchrijfRegelsAtomair(comp + QStringLiteral("/Ronde-2/RondeSpelers.txt"),
                                       {"A01 230 - 230", "A02 230 - 230", "A03 230 - 230", "B01 230 - 230", "B02 230 - 230", "B03 230 - 230"}))
            throw std::runtime_error("round 2");
        e = modPromotie::BepaalEindstand(t.st);
        t.env.meldingen.getoond.clear();
    }
    bool opslaan() override { return modPromotie::SchrijfVolgendeRonde(t.st, e, modPromotie::NieuweIndeling(e)); }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    // Round 2 as the competition opens it: its lines with their pair counts, and per line the
    // pairs of RondeSpelers.txt.
    QString stand() override {
        Talmoro n{d.path()};
        modComp::OpenCompetitieMap(n.st, QStringLiteral("Promotie"));
        const auto inhoud = tlm::LeesTekstBestand(comp + QStringLiteral("/Ronde-2/Rondedata.txt"));
        const auto g = inhoud ? tlm::LeesLijnTabel(*inhoud) : tlm::LijnTabelGelezen{};
        QStringList lijnen;
        for (int i = 1; g.ok && i <= g.tabel.bovenRij(); ++i) lijnen << g.tabel.waarde(i, 2) + u' ' + g.tabel.waarde(i, 3);
        std::map<QChar, QStringList> paren;
        const auto regels = tlm::LeesRegels(comp + QStringLiteral("/Ronde-2/RondeSpelers.txt"));
        for (const QString& item : tlm::PaarItems(regels.value_or(QStringList()).join(QStringLiteral("\r\n"))))
            paren[item.at(0)] << item.mid(4).simplified();
        QStringList p;
        for (const auto& [l, v] : paren) p << QString(l) + QStringLiteral(": ") + v.join(QStringLiteral(", "));
        return QStringLiteral("lijnen ") + (g.ok ? lijnen.join(u',') : QStringLiteral("lezen niet")) + QStringLiteral(" | ") +
               p.join(QStringLiteral(" | ")) + n.gezegd();
    }
    QStringList mappen() override { return {comp + QStringLiteral("/Ronde-2")}; }
};

// ---------------------------------------------------------------- the guessed percentages

// "Demo dinsdag" with its guesses: the guess of line A row 1 (Anneke Brouwer - Bart de Vries)
// typed as 55,5 and stored.
struct PercentageRaden : Geval, Club {
    Talmoro t{d.path()};
    modPercRaden::Gegevens g;
    QString fout;
    PercentageRaden() {
        if (!talmoro::KiesZitting(t.st, QStringLiteral("Demo dinsdag"))) throw std::runtime_error("Demo dinsdag does not open");
        t.st.ActieveZitting = QStringLiteral("Demo dinsdag");
        g = modPercRaden::HaalParenEnUitslag(t.st, false, false);
        g.rij(1, 1).geraden = 55.5f;
    }
    bool opslaan() override { return modPercRaden::SchrijfPercRa(modPercRaden::PercRaPad(t.st), g, &fout); }
    QStringList meldingen() override { return {fout}; }
    QString stand() override {
        Talmoro n{d.path()};
        if (!talmoro::KiesZitting(n.st, QStringLiteral("Demo dinsdag"))) return QStringLiteral("Demo dinsdag: niet geopend");
        n.st.ActieveZitting = QStringLiteral("Demo dinsdag");
        const auto h = modPercRaden::HaalParenEnUitslag(n.st, false, false);
        QStringList r;
        for (int k = 1; k <= 3; ++k) r << h.rij(1, k).paar + u' ' + QString::number(static_cast<double>(h.rij(1, k).geraden));
        return QStringLiteral("lijn A: ") + r.join(QStringLiteral(", ")) + n.gezegd();
    }
    QStringList mappen() override { return {pad(QStringLiteral("Zittingen/Demo dinsdag"))}; }
};

// ---------------------------------------------------------------- the site recovery

// The internet scoring site as a folder: a file fetched is a copy of its file there.
class MapDownloader : public platform::Downloader {
public:
    explicit MapDownloader(QString map) : m_map(std::move(map)) {}
    bool aanwezig() const override { return true; }
    bool haal(const platform::FtpAccount&, const QString& bron, const QString& doel, QString* fout) override {
        return tlm::KopieerBestand(m_map + u'/' + bron, doel, fout, tlm::BestaandDoel::Vervangen);
    }

private:
    QString m_map;
};

// The demo's recovered session "Proef_Rev" (club "Demo" on the site), played since (its pairs
// with the members' keys, contracts, a result, its PDF), rebuilt from the site's files of 8
// pairs "Speler 1 - Speler 2" ...: the question answered "Ja". Or (`gespeeld` false) recovered
// for the first time, no such session there yet.
struct SiteHerstel : Geval, Club {
    explicit SiteHerstel(bool gespeeld) : SiteHerstel() {
        if (!gespeeld && !platform::VerwijderMapBoom(zitMap, pad(QStringLiteral("Zittingen"))))
            throw std::runtime_error("the played session");
    }
    Talmoro t{d.path()};
    QTemporaryDir site;
    QString ctrMap = site.filePath(QStringLiteral("domains/scorevia.nl/public_html/scorevia-Demo/ctr"));
    QString zitMap = pad(QStringLiteral("Zittingen/Proef_Rev"));
    modSvReverse::Voortgang v;
    SiteHerstel() {
        const auto twee = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
        // Line A of 8 pairs, 7 rounds of 3 boards: the line record and the pairs' records.
        QString zitinfo = QStringLiteral("zi[0]=abcxx") + twee(8) + QStringLiteral("..........") + twee(7) + QStringLiteral(".....") +
                          twee(3) + QStringLiteral("....") + twee(7) + twee(7) + QStringLiteral("\";\r\n");
        for (int p = 1; p <= 8; ++p)
            zitinfo += QStringLiteral("y2[0]=\"A%1 Speler %2 - Speler %3\";\r\n").arg(p).arg(2 * p - 1).arg(2 * p);
        if (!tlm::MaakMap(ctrMap + QStringLiteral("/Proef")) ||
            !tlm::SchrijfAtomair(ctrMap + QStringLiteral("/Proef/zitinfo.js"), tlm::CodeerCp1252(zitinfo)) ||
            !tlm::SchrijfAtomair(ctrMap + QStringLiteral("/Proef/schemas.html"), QByteArray("Schemanr 108 lijn A,Tafels 04\r\n")) ||
            !tlm::SchrijfAtomair(ctrMap + QStringLiteral("/Proef.ctr"), QByteArray("SP0 - A_1_8_R1_T1_\r\nSP1 - 1_NG_\r\nt=1\r\n---\r\n")))
            throw std::runtime_error("the site");
        QStringList paren;
        for (int p = 1; p <= 8; ++p) paren << QStringLiteral("A%1 %2 - %3").arg(p, 2, 10, QChar(u'0')).arg(100000 + 2 * p - 1).arg(100000 + 2 * p);
        paren << QString();
        if (!tlm::SchrijfRegelsAtomair(zitMap + QStringLiteral("/Spelers.txt"), paren) ||
            !tlm::SchrijfAtomair(zitMap + QStringLiteral("/HandCtr.txt"),
                                 QByteArray("\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"N\",\"4\",\"R\",\"\",\"+1\",\"K3\"\r\n")) ||
            !tlm::SchrijfAtomair(zitMap + QStringLiteral("/PercZit.txt"), QByteArray("\"A1\",\"1\",\"61,42\"\r\n")) ||
            !tlm::MaakMap(zitMap + QStringLiteral("/USS/PDFs")) ||
            !tlm::SchrijfAtomair(zitMap + QStringLiteral("/USS/PDFs/2026-12-17_ZitUitslag_lijn-A.pdf"), QByteArray("%PDF-1.4\n")))
            throw std::runtime_error("the played session");
        t.env.meldingen.getoond.clear();
        t.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
    }
    bool opslaan() override {
        MapDownloader dl(site.path());
        return modSvReverse::Start(t.st, dl, QStringLiteral("Demo"), QStringLiteral("Proef"), QStringLiteral("geheim"),
                                   QStringLiteral("17-12-2026"), v, t.env.meldingen) == modSvReverse::Einde::Klaar;
    }
    QStringList meldingen() override { return t.env.meldingen.teksten() + v.regels; }
    // The session as the main program opens it, and what else its folder holds.
    QString stand() override {
        Talmoro n{d.path()};
        static_cast<void>(talmoro::MeldAlleenLezenEenmaal(n.st, {talmoro::ZittingSchrijfmap(zitMap)}, QStringLiteral("de zitting 'Proef_Rev'")));
        // The recovery's window, opened, reads the working files (and finishes a save of them).
        static_cast<void>(modSvReverse::LeesRevClubnaam(n.st));
        QStringList bestanden;
        // As the shared read path has them: a file a save cut off removes is gone.
        for (QDirIterator it(zitMap, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString p = it.next();
            if (!tlm::OpslagLeespad(p).isEmpty()) bestanden << p.mid(zitMap.size() + 1);
        }
        bestanden.sort();
        const auto paren = tlm::LeesRegels(zitMap + QStringLiteral("/Spelers.txt"));
        const QString zitting = QFileInfo(zitMap).isDir()
                                    ? QStringLiteral("Proef_Rev: ") + bestanden.join(u' ') + QStringLiteral(" | A01: ") +
                                          (paren ? tlm::PaarItems(paren->join(QStringLiteral("\r\n"))).value(0)
                                                 : QStringLiteral("geen paren"))
                                    : QStringLiteral("geen zitting 'Proef_Rev'");
        const QString f = zitting + QStringLiteral(" | ") + Herstel();
        // A start that finished the first recovery cut off, or undid it, says so (from the note
        // it found first: in the sessions' folder or the internet-scoring folder), naming the
        // files and the folder.
        const QString werk = QStringLiteral("Spelers.txt, Zitdata.txt, contractenNBB.txt, Rev_Clubnaam.txt");
        const QStringList gezegd = n.env.meldingen.teksten();
        for (const QString& map : {QStringLiteral("Zittingen"), QStringLiteral("Scorevia")}) {
            const QString begin = QStringLiteral("Een opslag in de map '") + QDir::toNativeSeparators(pad(map)) + QStringLiteral("' werd onderbroken");
            const QString nieuweMap = map == u"Zittingen" ? QStringLiteral("Proef_Rev") : QDir::toNativeSeparators(zitMap);
            if (gezegd == QStringList{begin + QStringLiteral(" en is nu afgemaakt: ") + werk + QStringLiteral("; de map '") +
                                      nieuweMap + QStringLiteral("' gemaakt.")} &&
                f == kNieuw)
                return f;
            if (gezegd == QStringList{begin + QStringLiteral(" voordat er iets was veranderd en is ongedaan gemaakt: de bestanden en "
                                                             "mappen daar zijn gebleven zoals ze waren.")} &&
                f == kOudEerst)
                return f;
        }
        return f + n.gezegd();
    }
    // Recovered for the first time: no session yet, nothing for the register to put back.
    static inline const QString kOudEerst = QStringLiteral("geen zitting 'Proef_Rev' | herstel: geen");
    // Rebuilt from the site, by hand: the line table and the site's pairs, named for the register.
    static inline const QString kNieuw =
        QStringLiteral("Proef_Rev: Spelers.txt Zitdata.txt | A01: A01 Speler 1 - Speler 2 | herstel: Proef_Rev met A01 Speler 1 - Speler 2");
    // What the recovery's working files name for the member register's "Herstel" (the names
    // put back over the recovered session's pairs): the session of the run Rev_Clubnaam.txt
    // names, when its names file and the session are both there, with the first pair of the names.
    QString Herstel() const {
        const auto club = tlm::LeesRegels(pad(QStringLiteral("Scorevia/Rev_Clubnaam.txt")));
        if (!club || club->size() < 2) return QStringLiteral("herstel: geen");
        const QString namen = pad(QStringLiteral("Scorevia/") + tlm::RevHerstelMap(club->at(0), club->at(1)) + QStringLiteral("/Spelers.txt"));
        const QString zitting = club->at(1) + QStringLiteral("_Rev");
        const auto regels = tlm::LeesRegels(namen);
        if (!regels || !QFileInfo(pad(QStringLiteral("Zittingen/") + zitting)).isDir()) return QStringLiteral("herstel: geen");
        return QStringLiteral("herstel: ") + zitting + QStringLiteral(" met ") +
               tlm::PaarItems(regels->join(QStringLiteral("\r\n"))).value(0);
    }
    QStringList mappen() override {
        return {pad(QStringLiteral("Zittingen")), zitMap, pad(QStringLiteral("Scorevia")),
                pad(QStringLiteral("Scorevia/") + tlm::RevHerstelMap(QStringLiteral("Demo"), QStringLiteral("Proef")))};
    }
};

// ---------------------------------------------------------------- the restore of a backup

// The main program with real processes (7za runs for real), as the restore needs them.
struct TalmoroEcht {
    tlm::TestMeldingen meldingen;
    platform::GeheugenRegister register_;
    platform::EchteProcessen processen;
    platform::TestVensterZoeker vensters;
    talmoro::Omgeving omgeving{meldingen, register_, processen, vensters};
    Staat st{omgeving};
    bool nietHeel = false;   // a restore cut off holds part of the club: the start opened nothing
    explicit TalmoroEcht(const QString& club) {
        register_.zet(kPersonal, tlm::PadIn(club, QStringLiteral("Documenten")));
        talmoro::ZetProgrammaMappen(st, club);
        const auto v = talmoro::Opstarten(st);
        nietHeel = v.clubNietHeel;
        if (!v.documentenGevonden && !nietHeel) throw std::runtime_error("the main program does not start on the demo club");
    }
};

// A backup "Rij" of the demo club made, then the club changed: a session "Na de backup"
// added, the competition "Demo_najaar" removed, a file added to the members' folder. The save
// is "Terugzetten backup" of that backup, with "OK" and "Ja" (the new session has contracts).
struct BackupTerugzetten : Geval, Club {
    QString oud, nieuw;
    std::unique_ptr<TalmoroEcht> t;
    BackupTerugzetten(QString o, QString n) : oud(std::move(o)), nieuw(std::move(n)) {
        t = std::make_unique<TalmoroEcht>(d.path());
        if (modBackup::MaakBackup(t->st, QStringLiteral("Rij")) != modBackup::Uitkomst::Gelukt)
            throw std::runtime_error("no backup of the demo club");
        tlm::toets::KopieerMap(pad(QStringLiteral("Zittingen/Demo dinsdag")), pad(QStringLiteral("Zittingen/Na de backup")));
        if (!tlm::VerwijderMapMetInhoud(pad(QStringLiteral("Comps/Demo_najaar"))) ||
            !tlm::SchrijfAtomair(pad(QStringLiteral("TLMspelers/Extra.txt")), "x\r\n"))
            throw std::runtime_error("the club does not change");
        t->meldingen.getoond.clear();
        t->meldingen.antwoorden = {tlm::Antwoord::OK, tlm::Antwoord::Ja};
    }
    bool opslaan() override { return modBackup::ZetBackupTerug(t->st, QStringLiteral("Rij.zip")) == modBackup::Uitkomst::Gelukt; }
    QStringList meldingen() override { return t->meldingen.teksten(); }
    // The next start: the sessions, competitions and members' folder it opens. What it said
    // must say which of the two it found (a restore finished: the backup's; one cut off before
    // its moves or undone: the club's own); a sentence that does not fit is shown.
    QString stand() override {
        TalmoroEcht n{d.path()};
        if (n.nietHeel) {
            // Neither finished nor undone (the club folder read-only): no figures, and the word
            // names the club folder, the work folder and what to do.
            // Beside it the read-only mark of the club folder may be said.
            QStringList gezegd = n.meldingen.teksten();
            const QStringList alles = gezegd;
            gezegd.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("Er kan niets worden opgeslagen in de clubmap")); });
            const QStringList werk = QDir(d.path()).entryList({QStringLiteral(".terugzet-*")}, QDir::Dirs | QDir::Hidden);
            const bool klopt =
                gezegd.size() == 1 && alles.size() <= 2 && werk.size() == 1 &&
                gezegd.first().startsWith(QStringLiteral("Het terugzetten van de backup 'Rij.zip' werd onderbroken en kan niet worden "
                                                         "afgemaakt in de clubmap '") + QDir::toNativeSeparators(d.path()) + u'\'') &&
                gezegd.first().contains(QStringLiteral("staat nu in de werkmap '") +
                                        QDir::toNativeSeparators(QDir(d.path()).filePath(werk.first())) +
                                        QStringLiteral("'. Zolang dat zo is, opent het programma de club niet. Maak de clubmap weer "
                                                       "schrijfbaar")) &&
                gezegd.first().endsWith(QStringLiteral("start opnieuw: dan wordt het terugzetten afgemaakt."));
            return klopt ? kNietGeopend : kNietGeopend + QStringLiteral(" | niet wat het zei | gezegd: ") + alles.join(QStringLiteral(" / "));
        }
        const QStringList zittingen = talmoro::ZittingNamen(n.st);
        const QStringList comps = QDir(pad(QStringLiteral("Comps"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QString f = QStringLiteral("zittingen %1, 'Na de backup' %2 | competities %3, 'Demo_najaar' %4 | TLMspelers/Extra.txt %5")
                        .arg(zittingen.size())
                        .arg(zittingen.contains(QStringLiteral("Na de backup")) ? QStringLiteral("ja") : QStringLiteral("nee"))
                        .arg(comps.size())
                        .arg(comps.contains(QStringLiteral("Demo_najaar")) ? QStringLiteral("ja") : QStringLiteral("nee"))
                        .arg(tlm::BestaatBestand(pad(QStringLiteral("TLMspelers/Extra.txt"))) ? QStringLiteral("ja") : QStringLiteral("nee"));
        if (!QDir(d.path()).entryList({QStringLiteral(".terugzet-*")}, QDir::AllEntries | QDir::Hidden).isEmpty())
            f += QStringLiteral(" | werkmap over");
        // Beside it the read-only mark of the club folder may be said.
        QStringList gezegd = n.meldingen.teksten();
        gezegd.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("Er kan niets worden opgeslagen in de clubmap")); });
        const bool klopt =
            gezegd.isEmpty() ||
            (gezegd.size() == 1 && gezegd.first().startsWith(QStringLiteral("Het terugzetten van de backup 'Rij.zip' werd onderbroken")) &&
             ((gezegd.first().endsWith(QStringLiteral("is nu afgemaakt: de club heeft de gegevens van de backup.")) && f == nieuw) ||
              (gezegd.first().endsWith(QStringLiteral("zijn gebleven zoals ze waren.")) && f == oud))) ||
            // Cut off before its note: the work folder held nothing yet.
            (gezegd == QStringList{QStringLiteral("Een onderbroken terugzetting van een backup is opgeruimd; de gegevens van de club zijn "
                                                  "niet veranderd.")} &&
             f == oud);
        // A word that does not fit is part of the figures: no column takes it for the state.
        return klopt ? f : f + QStringLiteral(" | niet wat het zei | gezegd: ") + n.meldingen.teksten().join(QStringLiteral(" / "));
    }
    QStringList mappen() override { return {d.path()}; }
};

// ---------------------------------------------------------------- actions that are no save

// "Maak backup" named "Avond" on the demo club: 7za (run for real) writes the archive.
struct BackupMaken : Geval, Club {
    std::unique_ptr<TalmoroEcht> t = std::make_unique<TalmoroEcht>(d.path());
    bool opslaan() override { return modBackup::MaakBackup(t->st, QStringLiteral("Avond")) == modBackup::Uitkomst::Gelukt; }
    QStringList meldingen() override { return t->meldingen.teksten(); }
    QString stand() override { return QString(); }
    QStringList mappen() override { return {d.path()}; }
};

// The main window on the demo club: "Demo dinsdag" chosen, "Verwijder zitting" ticked and
// pressed, "OK" to the question.
struct ZittingVerwijderen : Geval, Club {
    struct Opener : talmoro::Vensteropener {
        using Vensteropener::Vensteropener;
        bool open(const QString&, talmoro::Wijze) override { return true; }
    };
    Talmoro t{d.path()};
    Opener opener{t.env.meldingen};
    std::unique_ptr<talmoro::frmMain> f;
    ZittingVerwijderen() {
        f = std::make_unique<talmoro::frmMain>(t.st);
        f->kiesRekenprogramma = [] { return 2; };
        f->zetOpener(&opener);
        f->toonModaal = [](QDialog& d) { d.close(); };
        f->Laden();
        f->cmdKiesZitting->click();
        const int i = f->cmbZittingen->findText(QStringLiteral("Demo dinsdag"));
        if (i < 0) throw std::runtime_error("Demo dinsdag is not in the list");
        f->cmbZittingen->setCurrentIndex(i);
        t.env.meldingen.getoond.clear();
        t.env.meldingen.antwoorden = {tlm::Antwoord::OK};
    }
    bool opslaan() override {
        f->chkZittingVerw->setChecked(true);
        f->cmdZitVerwijderen->setEnabled(true);
        f->cmdZitVerwijderen->click();
        return !QFileInfo::exists(pad(QStringLiteral("Zittingen/Demo dinsdag"))) &&
               t.env.meldingen.teksten().value(t.env.meldingen.teksten().size() - 1) ==
                   QStringLiteral("Alle zittinggegevens van 'Demo dinsdag' zijn verwijderd.");
    }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    QString stand() override { return QString(); }
    QStringList mappen() override { return {pad(QStringLiteral("Zittingen"))}; }
};

// A competition of the demo club removed whole ("Demo_najaar"), or one of its rounds.
struct CompetitieVerwijderen : Geval, Club {
    Talmoro t{d.path()};
    int ronde;
    explicit CompetitieVerwijderen(int r) : ronde(r) {}
    bool opslaan() override {
        // ronde -1: the third session of Demo_najaar's two rounds (fewer sessions per round, as
        // the set-up sets it: the count with the folders).
        if (ronde < 0)
            return modComp::LeesCompdata(t.st, QStringLiteral("Demo_najaar")) && modComp::ZetZittingen(t.st, QStringLiteral("Demo_najaar"), 2) &&
                   !QFileInfo::exists(pad(QStringLiteral("Comps/Demo_najaar/Ronde-1/Zitting-3"))) &&
                   !QFileInfo::exists(pad(QStringLiteral("Comps/Demo_najaar/Ronde-2/Zitting-3")));
        return ronde == 0 ? modComp::VerwijderCompetitie(t.st, QStringLiteral("Demo_najaar"))
                          : modComp::VerwijderRonde(t.st, QStringLiteral("Demo competitie"), ronde);
    }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    QString stand() override { return QString(); }
    QStringList mappen() override { return {pad(QStringLiteral("Comps"))}; }
};

// The guide cards' remark texts of "Demo dinsdag": the window open, line A's text typed and the
// same text added to the standard texts, "Terug".
struct Opmerkingen : Geval, Club {
    Talmoro t{d.path()};
    std::unique_ptr<frmGBLijnTxt> v;
    Opmerkingen() {
        if (!talmoro::KiesZitting(t.st, QStringLiteral("Demo dinsdag"))) throw std::runtime_error("Demo dinsdag does not open");
        t.st.ActieveZitting = QStringLiteral("Demo dinsdag");
        if (!modAlgemeen::LeesGBopmAlg(t.st, modGidsbriefjes::GBopmAlgBestand(t.st)) || !modGidsbriefjes::LeesGBopmVoorVenster(t.st))
            throw std::runtime_error("the remark texts of the demo club");
        v = std::make_unique<frmGBLijnTxt>(t.st, modGidsbriefjes::GidsLijnen(t.st));
        v->show();
        t.env.meldingen.getoond.clear();
    }
    bool opslaan() override {
        if (v->txt0.empty()) return false;
        v->txt0[0]->setText(QStringLiteral("Koffie na ronde 4"));
        v->cmbVrijeteksten->addItem(QStringLiteral("Koffie na ronde 4"));
        v->cmdEinde->click();
        return !v->isVisible() && t.env.meldingen.teksten().isEmpty();
    }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    QString stand() override { return QString(); }
    QStringList mappen() override { return {pad(QStringLiteral("Zittingen/Demo dinsdag")), pad(QStringLiteral("GBopmAlg"))}; }
};

// The settings window on the demo club: the club's name changed, "Terug".
struct Instellingen : Geval, Club {
    Talmoro t{d.path()};
    std::unique_ptr<talmoro::diaTLMInstellingen> v;
    Instellingen() {
        v = std::make_unique<talmoro::diaTLMInstellingen>(t.st);
        t.env.meldingen.getoond.clear();
    }
    bool opslaan() override {
        v->txtClubnaam->setText(QStringLiteral("Bridgeclub De Zuid-As"));
        v->cmdTerug->click();
        return t.env.meldingen.teksten().isEmpty() && v->result() == QDialog::Accepted;
    }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    QString stand() override { return QString(); }
    QStringList mappen() override { return {d.path()}; }
};

// ---------------------------------------------------------------- a logo saved over one

// The logo library window on the demo club: "#1p Clublogo De Demo" (120 x 40 pixels at 50 %)
// chosen, a picture of 40 x 20 pixels taken for it and saved over it, "OK" to the question.
struct LogoOverschrijven : Geval, Club {
    static inline const QString kNaam = QStringLiteral("#1p Clublogo De Demo");
    Talmoro t{d.path()};
    std::unique_ptr<frmMaakLogos> v;
    LogoOverschrijven() {
        QImage b(40, 20, QImage::Format_RGB32);
        b.fill(QColor(0, 0, 200));
        if (!b.save(pad(QStringLiteral("nieuw.png")))) throw std::runtime_error("the new picture");
        t.st.LogoModus = QStringLiteral("GIDS");
        v = std::make_unique<frmMaakLogos>(t.st, QImage(), std::function<void()>{});
        t.env.meldingen.getoond.clear();
    }
    bool opslaan() override {
        int rij = -1;
        for (int i = 0; i < v->List1->count(); ++i)
            if (v->List1->item(i)->text().section(u',', 0, 0).trimmed() == kNaam) rij = i;
        if (rij < 0) return false;
        v->List1->setCurrentRow(rij);
        v->List1_Click();
        t.env.meldingen.gekozenBestanden = {pad(QStringLiteral("nieuw.png"))};
        v->cmdKiesAfb_Click();
        v->txtLogonaam->setText(kNaam);
        t.env.meldingen.antwoorden = {tlm::Antwoord::OK};
        v->cmdSitOpslaan_Click();
        return t.env.meldingen.teksten().contains(QStringLiteral("De afbeelding '") + kNaam + QStringLiteral("' is opgeslagen."));
    }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    // What the guide cards print: the logo's record (scale, place, size) and its picture.
    QString stand() override {
        Talmoro n{d.path()};
        QString record = QStringLiteral("geen");
        for (const QString& r : modLogos::LeesLogoInfo(n.st).regels)
            if (r.section(u',', 0, 0).trimmed() == kNaam) record = r.section(u',', 1);
        const QImage beeld = modLogos::LaadLogoAfbeelding(n.st, kNaam);
        return QStringLiteral("record ") + record + QStringLiteral(" | afbeelding ") +
               (beeld.isNull() ? QStringLiteral("geen") : QString::number(beeld.width()) + QStringLiteral(" x ") + QString::number(beeld.height())) +
               n.gezegd();
    }
    QStringList mappen() override { return {pad(QStringLiteral("Logos/LogoAfb")), pad(QStringLiteral("Logos/LogoInfoMap"))}; }
};

// The exchange folders of the demo's Documents folder gathered into "TLM-ImportExport" (the
// settings' "Groeperen van TLM/NBB import-/exportbestanden ...", "Verplaats deze mappen ...", OK).
// The figures: where each of the six folders lies after the next start, with the files it
// holds; and the Documents folder the start works in.
struct MappenVerzamelen : Geval, Club {
    std::unique_ptr<TalmoroEcht> t;
    MappenVerzamelen() {
        t = std::make_unique<TalmoroEcht>(d.path());
        t->meldingen.getoond.clear();
        t->meldingen.antwoorden = {tlm::Antwoord::OK};
    }
    bool opslaan() override { return modNBBuitwisseling::VerplaatsMappen(t->st) == 6; }
    QStringList meldingen() override { return t->meldingen.teksten(); }
    QString stand() override {
        TalmoroEcht n{d.path()};
        const QString docs = pad(QStringLiteral("Documenten"));
        const QString doel = tlm::PadIn(docs, QStringLiteral("TLM-ImportExport"));
        QStringList r;
        for (const QString& naam : modNBBuitwisseling::ImpExpMappen()) {
            QStringList waar;
            for (const QString& m : {docs, doel}) {
                const QString map = tlm::PadIn(m, naam);
                if (!QFileInfo(map).isDir()) continue;
                int bestanden = 0;
                QDirIterator it(map, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
                while (it.hasNext()) bestanden += !it.next().isEmpty();
                waar << QFileInfo(m).fileName() + u' ' + QString::number(bestanden);
            }
            r << naam + u' ' + (waar.isEmpty() ? QStringLiteral("weg") : waar.join(QStringLiteral(" + ")));
        }
        QString f = r.join(QStringLiteral(", ")) + QStringLiteral(" | map ") + QDir(d.path()).relativeFilePath(n.st.DocumentenMap);
        // What the start may say: the folders it moved that a cut-off gathering left.
        QStringList gezegd = n.meldingen.teksten();
        gezegd.removeIf([&](const QString& z) {
            return z == QStringLiteral("De mappen die nog in '") + QDir::toNativeSeparators(docs) +
                            QStringLiteral("' stonden, zijn verplaatst naar de map '") + QDir::toNativeSeparators(doel) +
                            QStringLiteral("'.");
        });
        return gezegd.isEmpty() ? f : f + QStringLiteral(" | gezegd: ") + gezegd.join(QStringLiteral(" / "));
    }
    QStringList mappen() override { return {pad(QStringLiteral("Documenten"))}; }
};

}  // namespace

std::vector<Actie> TalmoroActies() {
    return {
        {QStringLiteral("Talmoro, Maak backup"), [] { return std::make_unique<BackupMaken>(); }, {QStringLiteral("LaBU.txt")},
         QStringLiteral("LaBU.txt names the last backup made, as information; cut off before it, it names the one before and "
                        "the new archive is whole")},
        {QStringLiteral("Talmoro, een zitting verwijderen"), [] { return std::make_unique<ZittingVerwijderen>(); },
         {QStringLiteral("Mappen.ini")},
         QStringLiteral("Mappen.ini names for the other programs the session chosen after the removal; cut off before it, it "
                        "names the removed one, and Talmoro writes it anew before it starts another program")},
        {QStringLiteral("Talmoro, een competitie verwijderen"), [] { return std::make_unique<CompetitieVerwijderen>(0); }, {}, {}},
        {QStringLiteral("Talmoro, een ronde van een competitie verwijderen"), [] { return std::make_unique<CompetitieVerwijderen>(1); },
         {}, {}},
        {QStringLiteral("Talmoro, een zitting van een competitie verwijderen in elke ronde"),
         [] { return std::make_unique<CompetitieVerwijderen>(-1); }, {}, {}},
        {QStringLiteral("Talmoro, de opmerkingen van de gidsbriefjes bewaren"), [] { return std::make_unique<Opmerkingen>(); },
         {QStringLiteral("GBopmAlg.txt")},
         QStringLiteral("the standard texts are the club's list to choose from, each kept as its words; a line's text of the "
                        "session is its own copy of the words, not a reference into that list, so either file read alone is whole")},
        {QStringLiteral("Talmoro, de instellingen bewaren"), [] { return std::make_unique<Instellingen>(); }, {QStringLiteral("Mappen.ini")},
         QStringLiteral("Mappen.ini passes the folders and the settings the other programs need on to them; cut off before "
                        "it, it holds the former ones, and Talmoro writes it anew before it starts another program")},
        {QStringLiteral("Talmoro, de lijnen van een Stepbridge-zitting splitsen (voor het eerst)"),
         [] { return std::make_unique<StepbridgeSplitsen>(false, false); }, {}, {}},
    };
}

const QString kNaBackup = QStringLiteral("zittingen 15, 'Na de backup' ja | competities 3, 'Demo_najaar' nee | TLMspelers/Extra.txt ja");
const QString kBackup = QStringLiteral("zittingen 14, 'Na de backup' nee | competities 4, 'Demo_najaar' ja | TLMspelers/Extra.txt nee");

std::vector<Rij> TalmoroRijen() {
    // Demo dinsdag's A01 (Anneke Brouwer - Bart de Vries) scored 44,1666679382324 (PercZit.txt);
    // +1,5 gives 45,66667. PercZitGecorr.txt and PercZitCorr.txt name the correction as "#A01_+1,5#".
    const QString geenCorrectie = QStringLiteral("de uitslag leest '' | het venster toont A01 Bijz '' score 44,16667");
    const QString correctie = QStringLiteral("de uitslag leest '#A01_+1,5#' | het venster toont A01 Bijz '+1,5' score 45,66667");
    return {
        {tlm::Opslag::TalmoroCorrecties, QStringLiteral("Talmoro, een correctie in het correctievenster (venster open)"),
         [] { return std::make_unique<Correcties>(); }, geenCorrectie, correctie, QString()},
        {tlm::Opslag::TalmoroNieuweZitting, QStringLiteral("Talmoro, een nieuwe zitting 'Nieuwe avond' (Howell voor 8 paren)"),
         [] { return std::make_unique<NieuweZitting>(); }, QStringLiteral("geen zitting 'Nieuwe_avond', de naam is vrij"),
         QStringLiteral("Nieuwe_avond: lijnen A 8, paren 8 (A01 230 - 230 ...), spelverdelingen geen, contracten nee"), QString()},
        {tlm::Opslag::TalmoroNieuweCompetitie, QStringLiteral("Talmoro, een nieuwe competitie 'Najaar_2027'"),
         [] { return std::make_unique<NieuweCompetitie>(); }, QStringLiteral("geen competitie 'Najaar_2027', de naam is vrij"),
         QStringLiteral("Najaar_2027: 1 ronden van 2 zittingen"), QString()},
        {tlm::Opslag::TalmoroCompetitieRonde, QStringLiteral("Talmoro, de ronde van een nieuwe competitie ('OK' bij de opzet)"),
         [] { return std::make_unique<CompetitieRonde>(); }, QStringLiteral("Najaar_2027: 1 ronden van 2 zittingen"),
         QStringLiteral("Najaar_2027: 1 ronden van 2 zittingen | Ronde-1 Rondedata.txt leest Zitting-1/Zitdata.txt leest "
                        "Zitting-2/Zitdata.txt leest RondeSpelers.txt leest Zitting-1/Spelers.txt leest Zitting-2/Spelers.txt leest"),
         QString()},
        {tlm::Opslag::TalmoroCompetitieMinder, QStringLiteral("Talmoro, minder zittingen in een competitie (3 naar 2, in elke ronde)"),
         [] { return std::make_unique<CompetitieMinder>(true); }, CompetitieMinder::kOud, CompetitieMinder::kNieuwZ, QString()},
        {tlm::Opslag::TalmoroCompetitieMinder, QStringLiteral("Talmoro, minder ronden in een competitie (2 naar 1)"),
         [] { return std::make_unique<CompetitieMinder>(false); }, CompetitieMinder::kOud, CompetitieMinder::kNieuwR, QString()},
        {tlm::Opslag::TalmoroCompetitieGewoneZitting,
         QStringLiteral("Talmoro, een BWS-zitting van een competitie als gewone zitting opnieuw aanmaken"),
         [] { return std::make_unique<GewoneZitting>(); }, GewoneZitting::kOud, GewoneZitting::kNieuw, QString()},
        {tlm::Opslag::TalmoroBwsZitting, QStringLiteral("Talmoro, een BWS-zitting ophalen als nieuwe zitting"),
         // The demo database: lines A and B of 6 pairs in their movement and one each at the
         // combination table C (A07, B07); 14 pairs, the deals of A and B; opened by the main program.
         [] { return std::make_unique<BwsZitting>(false); }, QStringLiteral("geen BWS-zitting"),
         QStringLiteral("BWS-Demo BWS A_B: lijnen A 7,B 7,C 6, paren 14 (A01 100029 - 100030 ...), spelverdelingen SPVD-A.txt SPVD-B.txt, contracten nee"), modBWSzitting::kKlaar},
        {tlm::Opslag::TalmoroBwsZitting, QStringLiteral("Talmoro, een BWS-zitting opnieuw ophalen over de zitting met contracten"),
         [] { return std::make_unique<BwsZitting>(true); },
         QStringLiteral("BWS-Demo BWS A_B: lijnen A 7,B 7,C 6, paren 14 (A01 100001 - 100002 ...), spelverdelingen SPVD-A.txt "
                        "SPVD-B.txt, contracten ja"),
         QStringLiteral("BWS-Demo BWS A_B: lijnen A 7,B 7,C 6, paren 14 (A01 100029 - 100030 ...), spelverdelingen SPVD-A.txt SPVD-B.txt, contracten nee"), modBWSzitting::kKlaar},
        {tlm::Opslag::TalmoroBwsSpelverdelingen, QStringLiteral("Talmoro, de spelverdelingen van een BWS-bestand in de actieve zitting"),
         [] { return std::make_unique<BwsSpelverdelingen>(); },
         // The demo database deals 6 boards (3 rounds of 2) to each of lines A and B.
         QStringLiteral("Demo dinsdag, spelverdelingen: SPVD-A.txt 21 regels, SPVD-B.txt 24 regels"),
         QStringLiteral("Demo dinsdag, spelverdelingen: SPVD-A.txt 6 regels, SPVD-B.txt 6 regels"),
         modBWSzitting::kKlaar},
        {tlm::Opslag::TalmoroStepbridge, QStringLiteral("Talmoro, de Stepbridge-uitslag inlezen"),
         // "Zomer online 1": five pairs in its result list.
         [] { return std::make_unique<Stepbridge>(); }, QStringLiteral("SB: leeg"),
         QStringLiteral("SB: Zomer online 1: lijntabel leest, uitslag 5 paren, lijst ja"), QString()},
        {tlm::Opslag::TalmoroVolgendeRonde, QStringLiteral("Talmoro, promotie en degradatie naar de volgende ronde"),
         [] { return std::make_unique<VolgendeRonde>(); },
         QStringLiteral("lijnen A 3,B 3 | A: 230 - 230, 230 - 230, 230 - 230 | B: 230 - 230, 230 - 230, 230 - 230"),
         // A's last (A03, 100005 - 100006) down, B's first (B01, 100007 - 100008) up; C as it was.
         QStringLiteral("lijnen A 3,B 3,C 1 | A: 100001 - 100002, 100003 - 100004, 100007 - 100008 | B: 100009 - 100010, "
                        "100011 - 100012, 100005 - 100006 | C: 100013 - 100014"),
         QString()},
        // The played session: its line table, pairs, contracts, result and PDF; rebuilt: the line
        // table and the site's pairs, nothing else (the folder USS gone too).
        {tlm::Opslag::TalmoroSiteHerstel, QStringLiteral("Talmoro, een zitting van de site herstellen over de gespeelde zitting"),
         // The demo's Rev_Clubnaam.txt names "Dinsdag 16-12", whose names file is not there.
         [] { return std::make_unique<SiteHerstel>(true); },
         QStringLiteral("Proef_Rev: HandCtr.txt PercZit.txt Spelers.txt USS/PDFs/2026-12-17_ZitUitslag_lijn-A.pdf Zitdata.txt | "
                        "A01: A01 100001 - 100002 | herstel: geen"),
         QStringLiteral("Proef_Rev: Spelers.txt Zitdata.txt | A01: A01 Speler 1 - Speler 2 | herstel: Proef_Rev met A01 Speler 1 - Speler 2"),
         QStringLiteral("Klaar")},
        // Recovered for the first time: the session and the working files that name it.
        {tlm::Opslag::TalmoroSiteHerstel, QStringLiteral("Talmoro, een zitting van de site herstellen, voor het eerst"),
         [] { return std::make_unique<SiteHerstel>(false); }, QStringLiteral("geen zitting 'Proef_Rev' | herstel: geen"),
         QStringLiteral("Proef_Rev: Spelers.txt Zitdata.txt | A01: A01 Speler 1 - Speler 2 | herstel: Proef_Rev met A01 Speler 1 - Speler 2"),
         QStringLiteral("Klaar")},
        {tlm::Opslag::TalmoroPercentageRaden, QStringLiteral("Talmoro, percentage raden: een gok opslaan"),
         [] { return std::make_unique<PercentageRaden>(); },
         // PercRa.txt of the demo: 55.25, 58.5 and 61.75 for rows 1 to 3 of line A.
         QStringLiteral("lijn A: 100001 - 100002 55.25, 100003 - 100004 58.5, 100005 - 100006 61.75"),
         QStringLiteral("lijn A: 100001 - 100002 55.5, 100003 - 100004 58.5, 100005 - 100006 61.75"), QString()},
        // The demo's logo: 120 x 40 pixels at 50 % = 900 x 300 twips at (6804, 454); the new
        // picture 40 x 20 pixels at 50 % = 300 x 150 twips at the same place.
        {tlm::Opslag::TalmoroLogo, QStringLiteral("Talmoro, een logo overschrijven met een nieuwe afbeelding"),
         [] { return std::make_unique<LogoOverschrijven>(); }, QStringLiteral("record 50,6804,454,900,300 | afbeelding 120 x 40"),
         QStringLiteral("record 50,6804,454,300,150 | afbeelding 40 x 20"), QStringLiteral("' is opgeslagen.")},
        // The demo club holds 14 sessions and 4 competitions; after the backup one session more
        // and one competition fewer.
        {tlm::Opslag::TalmoroBackupTerugzetten, QStringLiteral("Talmoro, een backup van de club terugzetten"),
         [] {
             return std::make_unique<BackupTerugzetten>(kNaBackup, kBackup);
         },
         kNaBackup, kBackup, QStringLiteral("' is teruggezet!")},
        // "Zomer online 2": line A 1. CarlaS - bartdv 58,40%, 2. AnnekeB - FritsB* 52,20%, 3. Zwaluw
        // - Merel 39,40%; line B 1. ElsM - JanK 57,00%, 2. Vink - Mus* 43,00%. Line A is split off
        // already as the list gives it, so only line B's folder is saved.
        {tlm::Opslag::TalmoroStepbridgeSplitsen, QStringLiteral("Talmoro, de lijnen van een Stepbridge-zitting splitsen, lijn B voor het eerst"),
         [] { return std::make_unique<StepbridgeSplitsen>(true, false); },
         QStringLiteral("Zomer online 2_A: 1. CarlaS - bartdv 58,40%, 2. AnnekeB - FritsB* 52,20%, 3. Zwaluw - Merel 39,40%"),
         QStringLiteral("Zomer online 2_A: 1. CarlaS - bartdv 58,40%, 2. AnnekeB - FritsB* 52,20%, 3. Zwaluw - Merel 39,40% | "
                        "Zomer online 2_B: 1. ElsM - JanK 57,00%, 2. Vink - Mus* 43,00%"),
         QStringLiteral("Klaar.")},
        {tlm::Opslag::TalmoroStepbridgeSplitsen,
         QStringLiteral("Talmoro, de lijnen van een Stepbridge-zitting opnieuw splitsen over de lijnen van een eerdere lijst"),
         [] { return std::make_unique<StepbridgeSplitsen>(true, true); },
         QStringLiteral("Zomer online 2_A: 1. CarlaS - bartdv 58,40%, 2. AnnekeB - FritsB* 52,20%, 3. Zwaluw - Merel 39,40% | "
                        "Zomer online 2_B: 1. ElsM - JanK 56,00%, 2. Vink - Mus* 44,00%"),
         QStringLiteral("Zomer online 2_A: 1. CarlaS - bartdv 58,40%, 2. AnnekeB - FritsB* 52,20%, 3. Zwaluw - Merel 39,40% | "
                        "Zomer online 2_B: 1. ElsM - JanK 57,00%, 2. Vink - Mus* 43,00%"),
         QStringLiteral("Klaar.")},
        // The demo's Documents folder: one backup, two member files, one result, one note in
        // NBB4-VTzittingSlems; NBB4-Diversen and NBB4-ZittingIndelingen made empty by the start.
        {tlm::Opslag::TalmoroMappenVerzamelen, QStringLiteral("Talmoro, de uitwisselmappen in Documenten verzamelen"),
         [] { return std::make_unique<MappenVerzamelen>(); },
         QStringLiteral("Backups-TLM Documenten 1, NBB4-Diversen Documenten 0, NBB4-Leden Documenten 2, NBB4-Uitslagen Documenten 1, "
                        "NBB4-VTzittingSlems Documenten 1, NBB4-Zittingindelingen Documenten 0 | map Documenten"),
         QStringLiteral("Backups-TLM TLM-ImportExport 1, NBB4-Diversen TLM-ImportExport 0, NBB4-Leden TLM-ImportExport 2, "
                        "NBB4-Uitslagen TLM-ImportExport 1, NBB4-VTzittingSlems TLM-ImportExport 1, "
                        "NBB4-Zittingindelingen TLM-ImportExport 0 | map Documenten/TLM-ImportExport"),
         QStringLiteral("De mappen zijn verplaatst naar de map")},
    };
}

}  // namespace opslagen
