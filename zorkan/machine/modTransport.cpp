/*
 * Reads the machine lines of an ini file into an editable list, merges the edits back into that
 * file, and times a card between two light sensors to find the belt speed. NeemOver fills a Lijst
 * from file lines after a load and again after a save, so that GelezenRegels and Herkomst describe
 * the file as last seen. Toevoegen, Verwijder and Update change the list in memory only. BewaarZKR
 * then rereads the file, has VoegWijzigingenIn lay the edits over it, and writes the result if it
 * differs. Lines are compared without their number, because a save may renumber them.
 */
#include "modTransport.h"

#include "AppInit.h"
#include "Bestanden.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Melding.h"
#include "MotorBord.h"
#include "Staat.h"
#include "Tekst.h"
#include "modMachine.h"

namespace modTransport {

namespace {
const QString kTransCrLf = QStringLiteral("\r\n");
// Fifteen significant digits hide the binary rounding of a double: 0.1 + 0.2 gives "0.3", not
// "0.30000000000000004".
QString TransGetal(double v) { return QString::number(v, 'g', 15); }
QString TransMetNummer(int n) { return QStringLiteral("TP") + tlm::MetNullen(n, 3); }

// The readers' rule: a line of "TP" with "000" after it is the default line, every other line of
// "TP" a machine line.
bool IsDefaultRegel(const QString& r) { return r.startsWith(u"TP") && r.mid(2, 3) == u"000"; }
bool IsMachineRegel(const QString& r) { return r.startsWith(u"TP") && !IsDefaultRegel(r); }
int DefaultWaarde(const QString& r) { return tlm::RondGeheel(tlm::Val(tlm::InstellingWaarde(r))); }
// Counts "TP" and the digits that follow, however many there are: in "TP012_O:x" the loop stops at
// the underscore and gives 5, so what remains after the number is "_O:x". Counting starts at 2, so
// the line has to begin with "TP".
qsizetype NummerLengte(const QString& r) {
    qsizetype n = 2;
    while (n < r.size() && r.at(n).isDigit()) ++n;
    return n;
}
QString MetNummer(const QString& r, int n) { return TransMetNummer(n) + r.mid(NummerLengte(r)); }
// Upper case, so that a line whose machine code differs only in case still counts as the same
// machine in the merge.
QString Code(const QString& r) { return AppInit::MachineCode(r).toUpper(); }
// How the user is told of a machine line: by its machine code, else by its number.
QString Naam(const QString& r) {
    const QString code = AppInit::MachineCode(r);
    return code.isEmpty() ? r.left(NummerLengte(r)) : QStringLiteral("Machine '") + code + u'\'';
}
const QString kWeg = QStringLiteral("(verwijderd)");

// The list as the file's lines `regels` give it, each line read here.
void NeemOver(Lijst& l, const QStringList& regels) {
    l.MachineRegels.clear();
    l.Herkomst.clear();
    l.GelezenDefault.reset();
    for (const QString& r : regels) {
        if (IsDefaultRegel(r)) {
            l.DefaultPositie = DefaultWaarde(r);
            l.GelezenDefault = l.DefaultPositie;
        } else if (IsMachineRegel(r)) {
            // The size before the append is the index this line is about to get, so the origins
            // run 0, 1, 2 and on. Swapping the two statements would make each origin one too high.
            l.Herkomst << static_cast<int>(l.MachineRegels.size());
            l.MachineRegels << r;
        }
    }
    // The copy is the base for the merge: edits touch MachineRegels only, and a save finds them by
    // comparing with these lines.
    l.GelezenRegels = l.MachineRegels;
}
}  // namespace

void LoadInifile_ZKR(Staat& st, Lijst& l) {
    st.FoutStatus = 0;
    const auto regels = AppInit::LeesZKR(st);
    // A failed read is taken as a file without lines, so the list ends up empty and does not keep
    // its earlier entries.
    NeemOver(l, regels.value_or(QStringList{}));
}

QString ZonderNummer(const QString& regel) { return regel.mid(NummerLengte(regel)); }

// A three-way merge of the lines as read, the list as edited here and the file as it is now. Say
// A, B, C were read, A was changed to A' and B deleted here, while another program added D. A is
// replaced in place, B is marked as gone, C is left alone, and D is never touched because it
// matches no line that was read. The result is A', C, D, numbered 1 to 3.
Samengevoegd VoegWijzigingenIn(const QStringList& bestand, const Lijst& l) {
    Samengevoegd uit;
    struct Plek {
        QString regel;
        bool weg = false;
    };
    // The indexes in nuVan and those from daarVan point into this vector, so a deleted line is
    // only flagged with `weg` and left out at the very end. Erasing it at once would shift the
    // indexes after it.
    std::vector<Plek> w;
    for (const QString& r : bestand) w.push_back({r});
    const QStringList& g = l.GelezenRegels;
    // Each line as read, where the file holds it still unchanged but for its number (a line that
    // stands twice matches in turn).
    std::vector<bool> bezet(w.size(), false);
    std::vector<qsizetype> nuVan(static_cast<size_t>(g.size()), -1);
    for (qsizetype i = 0; i < g.size(); ++i)
        for (size_t k = 0; k < w.size(); ++k)
            if (!bezet[k] && IsMachineRegel(w[k].regel) && ZonderNummer(w[k].regel) == ZonderNummer(g.at(i))) {
                nuVan[static_cast<size_t>(i)] = static_cast<qsizetype>(k);
                bezet[k] = true;
                break;
            }
    // What the other made of a line it changed: a line of the file that was not read here, of
    // the same machine code.
    const auto daarVan = [&](const QString& gelezen) -> qsizetype {
        // Runs only after the exact matches above are complete. A line that some read line still
        // matches is therefore taken already and cannot be mistaken for the changed form of
        // another one.
        for (size_t k = 0; k < w.size(); ++k)
            if (!bezet[k] && IsMachineRegel(w[k].regel) && Code(w[k].regel) == Code(gelezen)) {
                bezet[k] = true;
                return static_cast<qsizetype>(k);
            }
        return -1;
    };
    std::vector<qsizetype> eigenVan(static_cast<size_t>(g.size()), -1);
    QStringList toegevoegd;
    for (qsizetype e = 0; e < l.MachineRegels.size(); ++e) {
        // An entry counts as added here when its origin is missing or out of range, or when an
        // earlier entry has claimed the same origin.
        const int h = e < l.Herkomst.size() ? l.Herkomst.at(e) : -1;
        if (h >= 0 && h < g.size() && eigenVan[static_cast<size_t>(h)] < 0) eigenVan[static_cast<size_t>(h)] = e;
        else toegevoegd << l.MachineRegels.at(e);
    }
    for (qsizetype i = 0; i < g.size(); ++i) {
        // Here e is the entry in this list and n the line in the file, both for read line i. An e
        // of -1 means deleted here; an n of -1 means changed or deleted by the other.
        const qsizetype e = eigenVan[static_cast<size_t>(i)], n = nuVan[static_cast<size_t>(i)];
        const QString& gelezen = g.at(i);
        // Not changed here (renumbered at most): the file's line stays.
        if (e >= 0 && ZonderNummer(l.MachineRegels.at(e)) == ZonderNummer(gelezen)) continue;
        if (e >= 0) {
            const QString& hier = l.MachineRegels.at(e);
            qsizetype k = n;
            if (k < 0) {
                k = daarVan(gelezen);
                // When the other made the very same change, the two texts agree and there is
                // nothing to report.
                if (k >= 0 && ZonderNummer(w[static_cast<size_t>(k)].regel) != ZonderNummer(hier))
                    uit.andersGezet.push_back({Naam(gelezen), w[static_cast<size_t>(k)].regel, hier});
                if (k < 0) {
                    uit.andersGezet.push_back({Naam(gelezen), kWeg, hier});
                    // The line has no place left in the file, so the version edited here returns
                    // as an added line and the edit is not lost.
                    toegevoegd << hier;
                    continue;
                }
            }
            w[static_cast<size_t>(k)].regel = hier;
        } else {
            qsizetype k = n;
            if (k < 0) {
                k = daarVan(gelezen);
                if (k < 0) continue;  // deleted there too
                uit.andersGezet.push_back({Naam(gelezen), w[static_cast<size_t>(k)].regel, kWeg});
            }
            w[static_cast<size_t>(k)].weg = true;
        }
    }
    // The lines added here come after the file's last machine line (after its default line, or
    // first, when it has none).
    if (!toegevoegd.isEmpty()) {
        // The default line counts too, so with only that line present the new ones follow it; with
        // no "TP" line at all they go to the front. The insert shifts indexes, which is why it
        // waits until the loop above is done with them.
        size_t na = 0;
        for (size_t k = 0; k < w.size(); ++k)
            if (w[k].regel.startsWith(u"TP")) na = k + 1;
        std::vector<Plek> nieuw;
        for (const QString& r : toegevoegd) nieuw.push_back({r});
        w.insert(w.begin() + static_cast<std::ptrdiff_t>(na), nieuw.begin(), nieuw.end());
    }
    // The default position, as a setting of its own.
    if (l.GelezenDefault || l.DefaultPositie != 0) {
        // The last default line wins when there are several, just as in NeemOver, where a later
        // one overwrites the value of an earlier one.
        std::optional<size_t> plek;
        for (size_t k = 0; k < w.size(); ++k)
            if (IsDefaultRegel(w[k].regel)) plek = k;
        const QString sleutel = QStringLiteral("TP000=");
        // Both values are put in the same "TP000=" form, so that the general merge for settings
        // sees one key with a present, a read and an own value. The file's line is then replaced
        // only if the number differs; a line with the same value keeps its own spelling.
        QStringList nu, gelezen;
        if (plek) nu << sleutel + QString::number(DefaultWaarde(w[*plek].regel));
        if (l.GelezenDefault) gelezen << sleutel + QString::number(*l.GelezenDefault);
        std::vector<tlm::AndersGezet> anders;
        const QStringList r =
            tlm::VoegEigenWijzigingenIn(nu, gelezen, {sleutel + QString::number(l.DefaultPositie)}, &anders);
        const QString regel = r.value(0);
        if (!plek) w.insert(w.begin(), Plek{regel});
        else if (DefaultWaarde(regel) != DefaultWaarde(w[*plek].regel)) w[*plek].regel = regel;
        uit.andersGezet.insert(uit.andersGezet.end(), anders.begin(), anders.end());
    }
    for (const Plek& p : w)
        if (!p.weg) uit.regels << p.regel;
    // A file that changes is written without blank lines at its end, and with each machine line
    // numbered to its place: no two lines share a number.
    if (uit.regels != bestand) {
        while (!uit.regels.isEmpty() && uit.regels.last().isEmpty()) uit.regels.removeLast();
        // The deleted lines have dropped out by now, so the numbers run on from 1 without gaps.
        // IsMachineRegel passes over the default line, which keeps its 000.
        int nummer = 0;
        for (QString& r : uit.regels)
            if (IsMachineRegel(r)) r = MetNummer(r, ++nummer);
    }
    return uit;
}

// The order and spelling of the tags must agree with those that ToonMachineParameters looks up.
// Only "_AF1:" and "_LC2:" to "_LC4:" depend on `alsGetypt`; the other texts go in as they stand,
// apart from the trimmed description.
QString GenereerTPregel(int n, const Velden& v, bool alsGetypt) {
    auto getal = [&](const QString& t) { return alsGetypt ? t : TransGetal(tlm::Val(t)); };
    return TransMetNummer(n) + QStringLiteral("_O:") + v.oms.trimmed() + QStringLiteral("_V:") + v.spanning +
           QStringLiteral("Volt_M:") + v.meetafstand + QStringLiteral("_B:") + v.bandsnelheid + QStringLiteral("_A:") + v.aftrek +
           QStringLiteral("_H:") + v.houdtijd + QStringLiteral("_N:") + v.naloop + QStringLiteral("_AF1:") + getal(v.afst[0]) +
           QStringLiteral("_AF2:") + v.afst[1] + QStringLiteral("_AF3:") + v.afst[2] + QStringLiteral("_AF4:") + v.afst[3] +
           QStringLiteral("_LC1:") + v.corr[0] + QStringLiteral("_LC2:") + getal(v.corr[1]) + QStringLiteral("_LC3:") +
           getal(v.corr[2]) + QStringLiteral("_LC4:") + getal(v.corr[3]) + QStringLiteral("_CAM:") + v.camera +
           QStringLiteral("_CLR:") + v.camPositie + QStringLiteral("_CZM:") + v.zoom + QStringLiteral("_CSP:") +
           QString::number(v.spiegel) + QStringLiteral("_CFL:") + QString::number(v.flip) + QStringLiteral("_CHV:") + v.hor +
           QStringLiteral("_CVV:") + v.vert;
}

void ToonMachineParameters(Staat& st, const QString& regel, Velden& v) {
    st.FoutStatus = 0;
    // In a built line an underscore follows each value except the last; adding one gives the last
    // value the same ending.
    const QString r = regel + u'_';
    QString w;
    auto tag = [&](const char* t) { return AppInit::TagWaarde(r, QLatin1String(t), w); };
    auto heel = [](const QString& t) { return tlm::RondGeheel(tlm::Val(t)); };
    if (tag("_O:")) v.oms = w;
    if (tag("_V:")) {
        // Going through a number drops the "Volt" that GenereerTPregel writes after the voltage.
        // Otherwise the next rebuild would add it a second time.
        v.spanning = TransGetal(tlm::Val(w));
        st.Werkspanning = tlm::Val(v.spanning);
    }
    if (tag("_N:")) {
        v.naloop = TransGetal(tlm::Val(w));
        st.NaloopTijd = heel(v.naloop);
    }
    if (tag("_M:")) {
        v.meetafstand = TransGetal(tlm::Val(w));
        st.Meetafstand = heel(v.meetafstand);
    }
    if (tag("_A:")) {
        v.aftrek = TransGetal(tlm::Val(w));
        st.Looptijdaftrek = static_cast<float>(tlm::Val(v.aftrek));
    }
    if (tag("_H:")) {
        v.houdtijd = TransGetal(tlm::Val(w));
        st.Houdtijd = heel(v.houdtijd);
    }
    if (tag("_B:")) {
        v.bandsnelheid = AppInit::KommaNaarPunt(w);
        st.BandSnelheid = static_cast<float>(tlm::Val(v.bandsnelheid));
    }
    for (int k = 1; k <= 4; ++k) {
        if (AppInit::TagWaarde(r, QStringLiteral("_AF%1:").arg(k), w)) v.afst[static_cast<size_t>(k - 1)] = TransGetal(tlm::Val(w));
        if (AppInit::TagWaarde(r, QStringLiteral("_LC%1:").arg(k), w)) v.corr[static_cast<size_t>(k - 1)] = TransGetal(tlm::Val(w));
    }
    // Emptied first, so a line without camera tags does not show the camera of the machine shown
    // before. The boxes above keep their text when their tag is absent.
    v.camera.clear();
    v.camPositie.clear();
    v.zoom.clear();
    if (tag("_CAM:")) st.CameraType = v.camera = w;
    if (tag("_CLR:")) st.CameraPositie = v.camPositie = w;
    if (tag("_CZM:")) {
        v.zoom = w;
        st.MachineZoom = heel(w);
    }
    // The image settings of the running program fall back to zero when the line does not name
    // them, so they do not carry over from the previous machine.
    st.BeeldSpiegelen = 0;
    st.BeeldFlippen = 0;
    if (tag("_CSP:")) st.BeeldSpiegelen = v.spiegel = heel(w) != 0 ? 1 : 0;
    if (tag("_CFL:")) st.BeeldFlippen = v.flip = heel(w) != 0 ? 1 : 0;
    st.BeeldVerschuivingHor = 0;
    st.BeeldVerschuivingVer = 0;
    if (tag("_CHV:")) {
        v.hor = w;
        st.BeeldVerschuivingHor = tlm::Val(w);
    }
    if (tag("_CVV:")) {
        v.vert = w;
        st.BeeldVerschuivingVer = tlm::Val(w);
    }
}

std::array<QString, 4> BerekenLooptijden(const Velden& v, double snelheid) {
    std::array<QString, 4> t;
    for (size_t k = 0; k < 4; ++k) t[k] = QString::number(modMachine::Looptijd(tlm::Val(v.afst[k]), snelheid));
    return t;
}

QString EenCmTekst(double snelheid) {
    // Written as "not greater than zero" so that NaN is caught along with zero and negative
    // speeds, before the division. At speed 0.5 the line below gives 10 / 0.5 = 20, so " 1 cm = 20
    // msec".
    if (!(snelheid > 0)) return QStringLiteral(" 1 cm = ") + QStringLiteral(" msec");
    return QStringLiteral(" 1 cm = ") + QString::number(tlm::RondHalfEven(10.0 / snelheid)) + QStringLiteral(" msec");
}

bool SaveInifile_ZKR(Staat& st, Lijst& l) {
    if (!BewaarZKR(st, l)) return false;
    modMachine::HaalDataVanAktueleMachineNr(st);
    return true;
}

bool BewaarZKR(Staat& st, Lijst& l) {
    st.FoutStatus = 0;
    const QString pad = tlm::ZoekPad(st.MachineIniPad);
    const auto fout = [&](const QString& reden) {
        st.meldingen.waarschuwing(kTransCrLf + QStringLiteral("Fout bij het opslaan in ") + st.MachineIniPad + kTransCrLf +
                                  (reden.isEmpty() ? QString() : reden + kTransCrLf));
        st.FoutStatus = 1;
        return false;
    };
    QString reden;
    std::optional<QStringList> nu = tlm::LeesRegels(pad, &reden);
    // The merge works on a copy, because a failed write must leave the caller's list and its
    // origins as they were.
    Lijst eigen = l;
    if (!nu) {
        // A file that is there but does not read is not written over; one that is gone gets this
        // window's lines, all of them new to it.
        if (tlm::BestaatIets(pad))
            return fout(reden + QStringLiteral(" Het bestand is niet overschreven; er is niets opgeslagen."));
        // Without read lines and origins each entry counts as added, so the merge puts the whole
        // list into the new file. Left in place, unchanged entries would pass as lines the other
        // had deleted, and would be dropped.
        eigen.GelezenRegels.clear();
        eigen.Herkomst.clear();
        eigen.GelezenDefault.reset();
    } else {
        // The comparison below uses the trimmed lines as well, so blanks around a line are no
        // reason by themselves to write the file.
        for (QString& r : *nu) r = r.trimmed();
    }
    const Samengevoegd s = VoegWijzigingenIn(nu.value_or(QStringList{}), eigen);
    if (!nu || s.regels != *nu) {
        QString waarom;
        if (!tlm::SchrijfRegelsAtomair(pad, s.regels, &waarom)) return fout(waarom);
    }
    // Comes only after a successful write. It gives added lines a real origin in place of -1;
    // without that, a second save would add them again.
    NeemOver(l, s.regels);
    if (!s.andersGezet.empty()) st.meldingen.waarschuwing(tlm::AndersGezetTekst(st.MachineIniPad, s.andersGezet));
    st.meldingen.informatie(kTransCrLf + QStringLiteral("Opgeslagen in bestand ") + st.MachineIniPad + kTransCrLf);
    return true;
}

void Toevoegen(Lijst& l, const Velden& v) {
    l.MachineRegels << GenereerTPregel(static_cast<int>(l.MachineRegels.size()) + 1, v, false);
    // Herkomst runs parallel to MachineRegels, so each append to one needs an append to the other.
    l.Herkomst << -1;
}

// Both lists lose the same index, otherwise the later entries would take over their neighbour's
// origin. The missing origin is what tells the merge that the line was deleted here.
void Verwijder(Lijst& l, int index) {
    if (index < 0 || index >= l.MachineRegels.size()) return;
    l.MachineRegels.removeAt(index);
    if (index < l.Herkomst.size()) l.Herkomst.removeAt(index);
}

void Update(Lijst& l, int index, const Velden& v) {
    if (index < 0 || index >= l.MachineRegels.size()) return;
    // Herkomst stays as it is, so the merge sees a changed form of the line that was read and not
    // a deletion with an addition.
    l.MachineRegels[index] = GenereerTPregel(index + 1, v, true);
}

// Takes the time between the first and second belt sensor and divides Meetafstand by it: 100 over
// 200 ticks gives 0.5. Apart from the serial route, each outcome runs through the switch-off at
// the end.
Meting MeetBandsnelheid(Staat& st) {
    Meting m;
    if (st.SerieleBandMeting) {  // the serial-controller build measures through its controller
        m.gelukt = st.SerieleBandMeting(st, m.snelheid, m.label21, m.label31);
        return m;
    }
    m.label21 = QStringLiteral("(...)");
    st.Uitgang[1] = 1;
    for (int i = 0; i < 3; ++i) modMachine::LeesMotor_IO(st);
    if (st.Trans2LDR == 1) {
        st.meldingen.waarschuwing(QStringLiteral("De LDR voor de bandsnelheidsmeting staat niet goed!") + kTransCrLf + kTransCrLf +
                                  QStringLiteral("Deze moet u eerst goedzetten.") + kTransCrLf + kTransCrLf +
                                  QStringLiteral("Er wordt afgebroken."));
    } else if (st.KaartbakLDR == 0) {
        st.meldingen.waarschuwing(QStringLiteral("Er is geen kaart in de kaarthouder of de stroom is niet aangesloten.") +
                                  kTransCrLf + kTransCrLf +
                                  QStringLiteral("Vul de kaarthouder met een 1 kaart en probeer het nogmaals."));
    } else {
        st.Uitgang[3] = 1;
        modMachine::LeesMotor_IO(st);
        qint64 t1 = 0, t2 = 0;
        int vorig = 0;
        bool bereikt = false;
        // The limit of 500 readings ends the measurement when the card never reaches the second
        // sensor.
        for (int i = 0; i < 500 && !bereikt; ++i) {
            modMachine::LeesMotor_IO(st);
            // Only the change from 0 to 1 sets the start time. Without `vorig` the clock would be
            // taken anew for as long as the card covers the sensor, and the measured time would
            // come out too short.
            if (st.Trans1LDR == 1 && vorig == 0) t1 = st.klok->tik();
            vorig = st.Trans1LDR;
            if (st.Trans2LDR == 1) {
                t2 = st.klok->tik();
                bereikt = true;
            }
        }
        if (bereikt && t2 > t1) {
            st.BandSnelheid = static_cast<float>(st.Meetafstand / static_cast<double>(t2 - t1));
            const QChar dt = tlm::SysteemDecimaalTeken();
            m.label21 = QStringLiteral("Gemeten waarde ") + tlm::FormatVast(st.BandSnelheid, 3, dt);
            m.label31 = QStringLiteral("1 cm =") + tlm::FormatVast(10.0 / st.BandSnelheid, 1, dt) + QStringLiteral(" msec");
            m.gelukt = true;
            m.snelheid = st.BandSnelheid;
        } else {
            st.meldingen.bericht(QStringLiteral("Er kon geen snelheid bepaald worden!"));
        }
    }
    // Reached after a refusal and after a failed measurement as well, so outputs 1 and 3 do not
    // stay on.
    modMachine::cmdResetRelais_Click(st);
    st.Uitgang[1] = 0;
    st.Uitgang[3] = 0;
    modMachine::LeesMotor_IO(st);
    return m;
}

}  // namespace modTransport
