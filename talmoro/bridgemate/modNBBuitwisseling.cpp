/*
 * Builds the help text about exchanging files with NBB4, and gathers the exchange folders into one
 * folder below Documents. The gathering has two entrances: VerplaatsMappen asks the user first,
 * MaakVerzamelingAf resumes without asking; both see to it that the gathering folder exists before
 * VerplaatsRest does the moving. No list of finished moves is kept: TLMimexAan only tells that a
 * gathering was begun, and what is left is read from the folders themselves. Whatever cannot be
 * moved is collected in a Verzameling, and DocumentenMap switches to the gathering folder only
 * when nothing stayed behind.
 */
#include "modNBBuitwisseling.h"

#include "Bestanden.h"
#include "Bestandsacties.h"
#include "Samenopslag.h"
#include "Wijzigingsverslag.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"

#include <QDir>
#include <QFileInfo>

namespace modNBBuitwisseling {

namespace {

const QString kUitwCrLf = QStringLiteral("\r\n");

// Lays out one action: the heading behind one tab, its steps on a single line behind two, then an
// empty line. Steps a and b under heading K give "\tK\r\n\t\ta  >>  b\r\n\r\n".
QString UitwActie(const char* kop, const QStringList& stappen) {
    return QStringLiteral("\t") + QString::fromUtf8(kop) + kUitwCrLf + QStringLiteral("\t\t") +
           stappen.join(QStringLiteral("  >>  ")) + kUitwCrLf + kUitwCrLf;
}

}  // namespace

// The steps name the folders by letter only and the list at the end explains the letters, so the
// two must change together: the ranking step says map C, which the list gives as NBB4-uitslagen.
QString OverzichtTekst() {
    QString t = QStringLiteral("\t\t\tOverzicht van mogelijke acties tussen NBB4 en Talmoro (TLM)") + kUitwCrLf + kUitwCrLf;
    t += QStringLiteral(" Van NBB4 naar Talmoro") + kUitwCrLf + kUitwCrLf;
    t += UitwActie("NBB4 (Leden):", {"NBB4: exporteer de ledenbestanden als XML naar map A", "TLM: Ledenbeheer: importeer de leden"});
    t += UitwActie("NBB4 (Ranking):", {"NBB4: exporteer de zittinguitslag als XML naar map C",
                                       "TLM: Diversen: Ranking-manager: verwerk de uitslag"});
    t += UitwActie("NBB4 (Viertallen-gidsbriefjes):", {"NBB4: exporteer de gidsbriefjes als CSV naar map D",
                                                       "TLM: Diversen: Viertallen-lijsten: kies het bestand"});
    t += UitwActie("NBB4 (Volledige zitting-importeren):",
                   {"NBB4: maak een backup van de zitting met het BWS-bestand",
                    "TLM: menu 3: Importeer een BWSzitting", "TLM: menu 6: Importeer de contracten uit het BWS-bestand"});
    t += UitwActie("NBB4  (Lopende zitting Monitoren):",
                   {"NBB4: start de Bridgemates", "TLM: menu 3: Importeer een BWSzitting", "TLM: menu 6: Monitor"});
    t += QStringLiteral(" Van Talmoro naar NBB4") + kUitwCrLf + kUitwCrLf;
    t += UitwActie("TLM (Zittingindeling):", {"TLM: deel de zitting in",
                                              "TLM: Diversen: sla de zitting-indeling op als .nbbcr in map B",
                                              "NBB4: maak een nieuwe open zitting en importeer de indeling"});
    t += UitwActie("TLM (spelverdelingen):", {"TLM: Diversen: de spelverdelingen gaan direct naar het BWS-bestand van NBB4",
                                              "het BWS-bestand moet al bestaan"});
    t += UitwActie("TLM (contracten):", {"TLM: menu 6: Contracten-ingave",
                                         "knop voor de contracten naar het BWS-bestand van NBB4"});
    t += QStringLiteral(" Bestanden opslaan in de volgende mappen: (niet verplicht wel handig)") + kUitwCrLf;
    t += QStringLiteral("\tMap A: ---\\Documents\\NBB4-leden") + kUitwCrLf;
    t += QStringLiteral("\tMap B: ---\\Documents\\NBB4-zittingindelingen. (automatisch)") + kUitwCrLf;
    t += QStringLiteral("\tMap C: ---\\Documents\\NBB4-uitslagen") + kUitwCrLf;
    t += QStringLiteral("\tMap D: ---\\Documents\\NBB4-Diversen") + kUitwCrLf;
    return t;
}

// The check for leftovers, the moving and the counting all walk this list, so a name added here
// takes part in each of them; its order is also the order of the moves.
QStringList ImpExpMappen() {
    return {QStringLiteral("Backups-TLM"),   QStringLiteral("NBB4-Diversen"),       QStringLiteral("NBB4-Leden"),
            QStringLiteral("NBB4-Uitslagen"), QStringLiteral("NBB4-VTzittingSlems"), QStringLiteral("NBB4-Zittingindelingen")};
}

namespace {

const tlm::Opslag kVerzamelen = tlm::Opslag::TalmoroMappenVerzamelen;

QString Toon(const QString& pad) { return QDir::toNativeSeparators(pad); }

// A step of the gathering done: a test may stop it here as a power cut would.
void Stap(const QString& pad) { static_cast<void>(tlm::OpslagStap(kVerzamelen, false, pad)); }

// Used both to list a folder and to decide whether it is empty. Without Hidden and System an entry
// of that kind would be neither moved nor seen as a reason to keep the old folder.
const QDir::Filters kAlles = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// Moves `bron` to `doel` (not there yet). True when it lies at `doel` now, also when another
// start moved it meanwhile; else the reason is kept.
bool Verplaats(const QString& bron, const QString& doel, Verzameling& v) {
    QString fout;
    if (tlm::HernoemBestand(bron, doel, &fout)) {
        ++v.verplaatst;
        Stap(doel);
        return true;
    }
    // The rename failed, yet the source is gone and the target is there: that is a success, but
    // not counted in `verplaatst`, which holds only the work of this call.
    if (!tlm::BestaatIets(bron) && tlm::BestaatIets(doel)) return true;
    v.blijft << fout;
    return false;
}

QString OpBeideKanten(const QString& bron, const QString& doelMap) {
    return QStringLiteral("'") + Toon(bron) + QStringLiteral("' staat ook in '") + Toon(doelMap) +
           QStringLiteral("'; beide zijn bewaard, voeg ze met de hand samen.");
}

// The folder `bron` into the folder `doel` that is there already: each entry `doel` lacks moves
// in, a folder on both sides is merged in turn, any other entry on both sides stays where it is
// (named). `bron` goes once it is empty.
void VoegSamen(const QString& bron, const QString& doel, Verzameling& v) {
    // entryList hands over a finished list, so moving entries out during the loop does not disturb
    // it.
    for (const QString& naam : QDir(bron).entryList(kAlles, QDir::Name)) {
        const QString van = QDir(bron).filePath(naam);
        const QString daar = tlm::PadIn(doel, naam);
        const QFileInfo a(van), b(daar);
        // The link test makes a symbolic link at the target count as taken even when BestaatIets
        // does not find it. Folders are merged only when both are real ones; following a link
        // would move files to or from a place outside these two trees.
        if (!tlm::BestaatIets(daar) && !b.isSymLink()) static_cast<void>(Verplaats(van, QDir(doel).filePath(naam), v));
        else if (a.isDir() && !a.isSymLink() && b.isDir() && !b.isSymLink()) VoegSamen(van, daar, v);
        else v.blijft << OpBeideKanten(van, doel);
    }
    // Read from disk again after the loop: an entry that stayed, or one that appeared meanwhile,
    // keeps this folder, and through it the folders above it.
    if (!QDir(bron).isEmpty(kAlles)) return;
    if (QString fout; tlm::VerwijderLegeMap(bron, &fout)) {
        // Removing an emptied folder counts as work too, so a start that only cleared away an
        // empty old folder still reports it.
        ++v.verplaatst;
        Stap(bron);
    } else {
        v.blijft << fout;
    }
}

// Goes by the names alone: an empty exchange folder in Documents also counts as something left.
bool IetsOver(const QString& documenten) {
    for (const QString& naam : ImpExpMappen())
        if (tlm::BestaatIets(tlm::PadIn(documenten, naam))) return true;
    return false;
}

}  // namespace

Verzameling VerplaatsRest(const QString& documenten) {
    Verzameling v;
    const QString doel = tlm::PadIn(documenten, kVerzamelMapNaam);
    // Named, so that it lives until the return and spans every move below. VerplaatsMappen already
    // holds one of its own when it calls this, so the two nest.
    const platform::WijzigingenVanOpslag verslag(tlm::OpslagNaam(kVerzamelen));
    for (const QString& naam : ImpExpMappen()) {
        const QString bron = tlm::PadIn(documenten, naam);
        const QString hier = tlm::PadIn(doel, naam);
        if (!tlm::BestaatIets(bron)) {
            // A folder that was gathered earlier is passed over in silence; only one found in
            // neither place is noted, and that does not keep the gathering from being done.
            if (!tlm::BestaatIets(hier)) v.ontbreekt << naam;
            continue;
        }
        if (!tlm::BestaatIets(hier)) {
            // The file name is taken from the path that was found, not from the list, so a folder
            // keeps its own spelling of upper and lower case.
            static_cast<void>(Verplaats(bron, QDir(doel).filePath(QFileInfo(bron).fileName()), v));
            continue;
        }
        // In both places (a start of an earlier version made it anew, a program with the old
        // folder wrote in it): nothing is overwritten.
        const QFileInfo a(bron), b(hier);
        if (a.isDir() && !a.isSymLink() && b.isDir() && !b.isSymLink()) VoegSamen(bron, hier, v);
        else v.blijft << OpBeideKanten(bron, doel);
    }
    for (const QString& naam : ImpExpMappen())
        v.inVerzamelmap += !tlm::BestaatIets(tlm::PadIn(documenten, naam)) && tlm::BestaatIets(tlm::PadIn(doel, naam));
    return v;
}

int VerplaatsMappen(talmoro::Staat& st) {
    auto& m = st.meldingen();
    // After a finished gathering DocumentenMap points into the gathering folder, so the Documents
    // folder itself is worked out first; otherwise a gathering folder would be sought inside the
    // gathering folder.
    const QString documenten = tlm::DocumentenZelf(st.DocumentenMap);
    const QString doel = tlm::PadIn(documenten, kVerzamelMapNaam);
    // Done once nothing is left to move; a gathering cut off or left in part goes on.
    if (!IetsOver(documenten) && (tlm::BestaatMap(doel) || st.TLMimexAan == 1)) {
        m.informatie(QStringLiteral("Dit hoeft niet meer, het is al eerder gebeurd!"));
        return -1;
    }
    if (!m.vraagVerwijderen(QStringLiteral("U gaat deze mappen met bestanden definitief verplaatsen. Akkoord?"), QString(),
                            tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren)) {
        // A gathering begun stays recorded (part of it lies in the gathering folder), so that a
        // start goes on with it.
        bool begonnen = false;
        for (const QString& naam : ImpExpMappen()) begonnen = begonnen || tlm::BestaatIets(tlm::PadIn(doel, naam));
        if (!begonnen) st.TLMimexAan = 0;
        return -1;
    }
    const platform::WijzigingenVanOpslag verslag(tlm::OpslagNaam(kVerzamelen));
    // The gathering is recorded before anything moves, so that a start after a power cut
    // finishes it.
    const int vorige = st.TLMimexAan;
    st.TLMimexAan = 1;
    if (vorige != 1) {
        if (QString fout; !modAlgemeen::SchrijfInstellingen(st, &fout)) {
            st.TLMimexAan = vorige;
            m.waarschuwing(QStringLiteral("De mappen zijn niet verplaatst: de instellingen kunnen niet worden bewaard: ") + fout);
            return -1;
        }
        Stap(st.InstellingenBestand);
    }
    if (!tlm::BestaatMap(doel)) {
        if (QString fout; !tlm::MaakMap(doel, &fout)) {
            // TLMimexAan stays 1 on this way out, so the next start tries again to make the
            // folder.
            m.informatie(QStringLiteral("Er zijn slechts 0 mappen verplaatst, doe de overige handmatig:\r\n\r\n") + fout);
            return 0;
        }
        Stap(doel);
    }
    const Verzameling v = VerplaatsRest(documenten);
    if (v.klaar()) {
        QString t = QStringLiteral("De mappen zijn verplaatst naar de map 'Documents\\") + kVerzamelMapNaam + QStringLiteral("'.");
        if (!v.ontbreekt.isEmpty())
            t += QStringLiteral("\r\n\r\nNiet gevonden (dus niet verplaatst): ") + v.ontbreekt.join(QStringLiteral(", ")) + u'.';
        m.informatie(t);
        // Also reached when a folder was missing: with five moved and one not found, the result is
        // 5 and the gathering is still done.
        st.DocumentenMap = doel;
    } else {
        // The count is filled in before the reasons are appended, so a "%1" in a folder name is
        // left as it is.
        m.informatie(QStringLiteral("Er zijn slechts %1 mappen verplaatst, doe de overige handmatig").arg(v.inVerzamelmap) +
                     QStringLiteral(":\r\n\r\n") + v.blijft.join(QStringLiteral("\r\n")));
    }
    QString fout;
    // Runs after a partial gathering too. The second file is written only if the first succeeded,
    // so `fout` tells of the one that failed; a failure only warns, because the folders have
    // already moved.
    if (!modAlgemeen::SchrijfInstellingen(st, &fout) || !modAlgemeen::SchrijfMappenIni(st, &fout))
        m.waarschuwing(QStringLiteral("De instellingen kunnen niet worden bewaard: ") + fout);
    return v.inVerzamelmap;
}

void MaakVerzamelingAf(talmoro::Staat& st, QStringList& meldingen) {
    // TLMimexAan stays 1 after a finished gathering, so later starts pass here as well: they find
    // nothing left, say nothing and only set DocumentenMap at the end.
    if (st.DocumentenMap.isEmpty() || st.TLMimexAan != 1) return;
    const QString documenten = tlm::DocumentenZelf(st.DocumentenMap);
    const QString doel = tlm::PadIn(documenten, kVerzamelMapNaam);
    // Both failures end through this, and the callers return with it, so DocumentenMap keeps its
    // value and the program goes on with the old place.
    const auto nietAf = [&](const QStringList& blijft) {
        st.meldingen().waarschuwing(QStringLiteral("Het verplaatsen van de mappen naar de map '") + Toon(doel) +
                                    QStringLiteral("' is nog niet af:\r\n\r\n") + blijft.join(QStringLiteral("\r\n")) +
                                    QStringLiteral("\r\n\r\nZolang er iets achterblijft, gebruikt Talmoro de map '") +
                                    Toon(documenten) + QStringLiteral("'."));
        meldingen << QStringLiteral("Mappen niet alle verplaatst naar: ") + doel;
    };
    if (!tlm::BestaatMap(doel)) {
        // Recorded, and cut off before its folder was made.
        const platform::WijzigingenVanOpslag verslag(tlm::OpslagNaam(kVerzamelen));
        if (QString fout; !tlm::MaakMap(doel, &fout)) return nietAf({fout});
        Stap(doel);
    }
    if (IetsOver(documenten)) {
        const Verzameling v = VerplaatsRest(documenten);
        if (!v.klaar()) return nietAf(v.blijft);
        // Can be 0 although all is done, when another start moved the folders meanwhile; then
        // there is nothing to report.
        if (v.verplaatst > 0)
            st.meldingen().informatie(QStringLiteral("De mappen die nog in '") + Toon(documenten) +
                                      QStringLiteral("' stonden, zijn verplaatst naar de map '") + Toon(doel) + QStringLiteral("'."));
    }
    st.DocumentenMap = doel;
}

}  // namespace modNBBuitwisseling
