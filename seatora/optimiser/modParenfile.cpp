/*
 * Builds the optimiser's pairs file by loading its slots into lstPID, adding the pairs of a member
 * group or a round, and writing the list back. Both builders call LaadSlots, VoegParenToe,
 * PfTelSlots and SchrijfParenfile in that order. FoutVlag carries a failure from step to step and
 * stops the write, so a failed build leaves the file as it was, though lstPID may already have
 * changed. Slots are filled but not released or moved, which keeps a pair's number the same from
 * build to build.
 */
#include "modParenfile.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "modMDB.h"

#include <optional>
#include <QDir>

namespace seatora::modParenfile {

namespace {

const QString kPfKop = QStringLiteral("ID\tRust\tAanw\tNamen");

QString PfVrij(int nr) { return tlm::MetNullen(nr, 4) + QStringLiteral("\t0\t0\t") + kVrijeSlot; }

// Text such as 10000x fails the conversion and 200000 the range; 199999 still passes.
bool PfSleutelGeldig(const QString& k) {
    bool ok = false;
    const int v = k.toInt(&ok);
    return ok && v >= 0 && v <= 199999;
}

QString PfNaam(const Staat& st, const QString& sleutel) {
    const int k = sleutel.toInt();
    return k >= 0 && k < static_cast<int>(st.VolleNaamPerSpeler.size()) ? st.VolleNaamPerSpeler[static_cast<size_t>(k)]
                                                                        : QString();
}

// The names cut so that a slot line stays within what the optimiser reads, with room for
// two-digit counts: 11 characters of number and counts, 14 of keys, 3 between the names.
std::pair<QString, QString> PfKortNamen(QString a, QString b) {
    // This leaves 50 characters for both names. The longer one loses its last character each time,
    // the first one on a tie: lengths 40 and 30 go to 30 and 30 and end at 25 and 25.
    constexpr int ruimte = kMaxRegelLengte - 11 - 14 - 3;
    while (a.size() + b.size() > ruimte) (a.size() >= b.size() ? a : b).chop(1);
    return {a.trimmed(), b.trimmed()};
}

void PfBouwAf(Staat& st) {
    st.meldingen().waarschuwing(QStringLiteral("Fout bij het maken van de Parenfile!"));
}

// Steps shared by both builders after the merge: the limits and the count of used slots.
void PfTelSlots(Staat& st, bool ranking) {
    // Slots fill from the front, so the index of the first free one is also the number in use:
    // twelve used slots give index 12.
    const int vrij = EersteVrijeSlot(st.lstPID);
    const bool vol = vrij < 0;
    // Ranking needs at least one free slot left. The refusal goes into PlintoMelding instead of
    // the message list, and AantalVasteParen keeps its earlier value.
    if (vol && ranking) {
        st.PlintoMelding = QStringLiteral("Attentie!\r\n\r\n") +
                           QStringLiteral(" Plinto kan niet functioneren omdat het maximaal aantal vaste paren ") + u'(' +
                           QString::number(st.MaxVasteParen) + u')' + QStringLiteral(" is bereikt!");
        st.FoutVlag = 1;
        return;
    }
    // A full file of a round has every slot in use.
    st.AantalVasteParen = vol ? static_cast<int>(st.lstPID.size()) : vrij;
    const int over = st.MaxVasteParen - st.AantalVasteParen;
    // With a maximum of 125 the message starts at 115 used slots, with 50 at 40.
    if (over <= 10)
        st.meldingen().informatie(QStringLiteral("Attentie: In het TLM-parenbestand kunnen nog maximaal ") +
                                  QString::number(over) +
                                  QStringLiteral(" vaste paren worden toegevoegd i.v.m. de functionaliteit van plinto."));
}

}  // namespace

std::optional<std::vector<PaarSleutels>> GroepParen(const QString& pad) {
    const auto regels = tlm::LeesRegels(pad);
    if (!regels) return std::nullopt;
    std::vector<PaarSleutels> uit;
    // An empty file gives an empty list, not an empty optional. MaakParenfileRanking fails on
    // both, but has a message about the group for the optional alone.
    if (regels->isEmpty()) return uit;
    // "100001-100002#100003-100004#" splits into three pieces, the last one empty. There is at
    // least one piece even for a blank line, so removeLast has something to remove.
    QStringList stukken = regels->front().trimmed().split(u'#');
    stukken.removeLast();  // the text after the final "#"
    // The keys come from both ends of the piece; what stands between them is not looked at.
    for (const QString& s : stukken) uit.emplace_back(s.left(6), s.right(6));
    return uit;
}

std::vector<PaarSleutels> RondeParen(const QStringList& regels, QChar letter) {
    std::vector<PaarSleutels> uit;
    for (const QString& r : tlm::PaarItems(regels.join(QStringLiteral("\r\n")))) {
        if (r.front() != letter) continue;
        // Skips the letter and the two-digit place: "B01 100001 - 100002" leaves "100001 -
        // 100002".
        const QString paar = r.mid(3).trimmed();
        // No pair ("0 - 0", "STILZIT", an empty place) and a place of two unknown players
        // ("230 - 230") seat no pair of the round.
        if (tlm::IsGeenPaar(paar)) continue;
        const auto [een, twee] = tlm::SplitsPaarNaam(paar);
        if (een == u"230" && twee == u"230") continue;
        uit.emplace_back(een, twee);
    }
    return uit;
}

std::optional<QStringList> LeesSlots(const QString& pad, QString* fout) {
    const QString waar = QStringLiteral("Het parenbestand van Plinto '") + QDir::toNativeSeparators(tlm::ZoekPad(pad)) + u'\'';
    QString reden;
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad), &reden);
    const auto fout_ = [&](const QString& f) {
        if (fout) *fout = f;
        return std::nullopt;
    };
    if (!regels) return fout_(reden);
    // Its first line holds the number of slots that follow its heading, one a line.
    bool getal = false;
    // A file without lines gives an empty string here, which fails the conversion like other text.
    // The trim takes off the spaces that SchrijfParenfile puts around the number.
    const int aantal = regels->value(0).trimmed().toInt(&getal);
    if (!getal || aantal < 0) return fout_(waar + QStringLiteral(", regel 1: het aantal plaatsen is niet te lezen."));
    QStringList plaatsen;
    // Starts past the count and the heading, whose text is not compared. Index i is line i + 1 in
    // the message.
    for (int i = 2; i < regels->size(); ++i) {
        if ((*regels)[i].isEmpty()) continue;
        if ((*regels)[i].split(u'\t').size() < 4)
            return fout_(waar + QStringLiteral(", regel %1 is geen plaats van een paar: '%2'.").arg(i + 1).arg((*regels)[i]));
        plaatsen << (*regels)[i];
    }
    // Catches a file cut off at a line end, where each slot left still has its fields: 30 slots
    // against 50 announced.
    if (plaatsen.size() != aantal)
        return fout_(waar + QStringLiteral(" houdt %1 plaatsen, maar kondigt er %2 aan (regel 1): het is niet heel.")
                                .arg(plaatsen.size())
                                .arg(aantal));
    return plaatsen;
}

bool LaadSlots(Staat& st, int max) {
    st.MaxVasteParen = max;
    // Cleared first, so a refused file leaves an empty list and not the slots of an earlier build.
    st.lstPID.clear();
    if (!st.ParenBestand.isEmpty() && tlm::BestaatBestand(st.ParenBestand)) {
        // What the optimiser keeps of its pairs: whole, or neither used nor written over.
        QString fout;
        const auto plaatsen = LeesSlots(st.ParenBestand, &fout);
        if (!plaatsen) {
            st.meldingen().waarschuwing(fout + QStringLiteral("\r\n\r\nHet bestand wordt niet overschreven; zet het terug "
                                                              "uit een backup of verwijder het om opnieuw te beginnen."));
            return false;
        }
        // The file decides the number of slots here; max does not resize the list.
        st.lstPID = *plaatsen;
        return true;
    }
    for (int i = 1; i <= max; ++i) st.lstPID << PfVrij(i);
    return true;
}

int EersteVrijeSlot(const QStringList& lijst) {
    for (int i = 0; i < lijst.size(); ++i)
        if (lijst[i].contains(kVrijeSlot)) return i;
    return -1;
}

bool VoegParenToe(Staat& st, const std::vector<PaarSleutels>& paren, int* overgebleven) {
    int over = 0;
    for (const auto& [k1, k2] : paren) {
        // Stops midway: pairs added before the wrong key stay in lstPID and overgebleven is not
        // set, so the caller must not write the list.
        if (!PfSleutelGeldig(k1) || !PfSleutelGeldig(k2)) return false;
        const QString heen = k1 + u'-' + k2, terug = k2 + u'-' + k1;
        int vrij = -1;
        bool bekend = false;
        // The search goes on past a free slot, because the pair may be known further down. Slots
        // filled earlier in this call are searched too, so a pair listed twice, in either order,
        // gets one slot.
        for (int i = 0; i < st.lstPID.size() && !bekend; ++i) {
            const QStringList velden = st.lstPID[i].split(u'\t');
            if (velden.size() < 4) return false;
            if (velden[3].contains(heen) || velden[3].contains(terug)) bekend = true;
            else if (vrij < 0 && velden[3] == kVrijeSlot) vrij = i;
        }
        if (bekend) continue;
        if (vrij < 0) {
            // Goes on with a full list, so that known pairs still match and the count is complete.
            ++over;
            continue;
        }
        const auto [n1, n2] = PfKortNamen(PfNaam(st, k1), PfNaam(st, k2));
        // The slot keeps its number, and the new pair starts with both counts at 0.
        st.lstPID[vrij] = st.lstPID[vrij].split(u'\t').front() + QStringLiteral("\t0\t0\t") + heen + u'-' + n1 +
                          QStringLiteral(" - ") + n2;
    }
    if (overgebleven) *overgebleven = over;
    return true;
}

bool SchrijfParenfile(Staat& st) {
    QStringList regels;
    regels << u' ' + QString::number(st.lstPID.size()) + u' ' << kPfKop << st.lstPID;
    QString fout;
    // An empty path fails before any write, and the message then carries no path or reason.
    if (st.ParenBestand.isEmpty() || !tlm::SchrijfRegelsAtomair(st.ParenBestand, regels, &fout)) {
        st.FoutVlag = 1;
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het opslaan van de Parenfile!") +
                                    (st.ParenBestand.isEmpty() ? QString()
                                                               : QStringLiteral("\r\n'") + QDir::toNativeSeparators(st.ParenBestand) +
                                                                     QStringLiteral("': ") + fout));
        return false;
    }
    return true;
}

void MaakParenfileRanking(Staat& st) {
    st.FoutVlag = 0;
    modMDB::LeesLedenbestand(st);
    // Set aside because the flag is cleared for the steps below. The pairs are still worked
    // through, so their messages appear too, and the flag is raised again before the write.
    const bool ledenFout = st.FoutVlag == 1;
    st.FoutVlag = 0;
    if (!LaadSlots(st, kMaxVasteParenRanking)) {
        st.FoutVlag = 1;
        return;
    }
    // A group name that fails IsEnkeleNaam does not become part of a path; it is reported like a
    // group without pairs.
    const auto paren = tlm::IsEnkeleNaam(st.RankGroep)
                           ? GroepParen(tlm::PadIn(st.SpelersMap, QStringLiteral("Parenmap/") + st.RankGroep + QStringLiteral(".txt")))
                           : std::nullopt;
    if (!paren) {
        st.meldingen().waarschuwing(QStringLiteral("Er zijn nog geen samengestelde paren voor de groep/subgroep:  ") +
                                    st.RankGroep + QStringLiteral("'\r\n\r\n") +
                                    QStringLiteral("Maak het parenbestand in 'Rosterix' en geef in het Rankingscherm de juiste groep/subgroep op."));
        st.FoutVlag = 1;
    } else if (paren->empty() || !VoegParenToe(st, *paren)) {
        // An empty group or a wrong key adds no message of its own here; the user sees the one
        // from PfBouwAf.
        st.FoutVlag = 1;
    } else {
        // The pairs left over need no count here: they exist when the list is full, and PfTelSlots
        // refuses a full list for ranking.
        PfTelSlots(st, true);
    }
    if (ledenFout) st.FoutVlag = 1;
    if (st.FoutVlag == 1) {
        PfBouwAf(st);
        return;
    }
    static_cast<void>(SchrijfParenfile(st));  // a failure is said there, with FoutVlag 1
}

void MaakParenfileRonde(Staat& st) {
    st.FoutVlag = 0;
    // Loaded before the round is read, so a pairs file that is not whole is reported and nothing
    // else is tried.
    if (!LaadSlots(st, kMaxVasteParenRonde)) {
        st.FoutVlag = 1;
        return;
    }
    const QString ronde = tlm::IsEnkeleNaam(st.ActueleCompetitie)
                              ? tlm::PadIn(st.CompetitiesMap, st.ActueleCompetitie + QStringLiteral("/Ronde-") +
                                                                  QString::number(st.ActueleRonde) +
                                                                  QStringLiteral("/RondeSpelers.txt"))
                              : QString();
    QString fout;
    const auto regels = ronde.isEmpty() ? std::nullopt : tlm::LeesRegels(ronde, &fout);
    int over = 0;
    if (!regels) {
        // No pairs file yet, or one that does not read (then named, with why).
        st.meldingen().waarschuwing(!ronde.isEmpty() && tlm::BestaatBestand(ronde)
                                        ? QStringLiteral("De paren van deze ronde kunnen niet worden gelezen.\r\n") + fout
                                        : QStringLiteral("Er zijn nog geen paren bekend gemaakt in deze ronde!"));
        st.FoutVlag = 1;
    } else if (const QString ongeldig = modMDB::OngeldigePaarregel(*regels, false); !ongeldig.isEmpty()) {
        // Reported before RondeParen cuts the lines by position.
        st.meldingen().waarschuwing(QStringLiteral("De paren van deze ronde kunnen niet worden gelezen: '") +
                                    QDir::toNativeSeparators(tlm::ZoekPad(ronde)) + QStringLiteral("', ") + ongeldig);
        st.FoutVlag = 1;
    } else if (!VoegParenToe(st, RondeParen(*regels, st.LijnMapNaam.isEmpty() ? QChar() : st.LijnMapNaam.front()), &over)) {
        st.FoutVlag = 1;
    } else if (over > 0) {
        // The pairs that did fit are in lstPID by now, but the flag keeps them out of the file.
        st.meldingen().waarschuwing(QStringLiteral("Lijn ") + st.LijnMapNaam + QStringLiteral(" heeft meer paren dan de ") +
                                    QString::number(st.MaxVasteParen) +
                                    QStringLiteral(" plaatsen van de Parenfile; deze lijn kan niet met Plinto worden ingedeeld."));
        st.FoutVlag = 1;
    } else {
        PfTelSlots(st, false);
    }
    if (st.FoutVlag == 1) {
        PfBouwAf(st);
        return;
    }
    static_cast<void>(SchrijfParenfile(st));  // a failure is said there, with FoutVlag 1
}

}  // namespace seatora::modParenfile
