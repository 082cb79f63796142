/*
 * Tests the settings of a chosen ranking session one after another and stops at the first that
 * rules out showing ranking points. KiesRankingSessie gets the settings from LeesRankingIni,
 * compares them with the kind of result chosen in the state, and then counts the lines of the
 * active session. The outcome goes two ways: texts in the returned Keuze and numbers in the state.
 * On return RankCompl is above 0 exactly when there is no warning. The two explanation texts stand
 * apart from this and use no state.
 */
#include "modRankSpecs.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modZitDefaults.h"

#include <QDir>

namespace modRankSpecs {

namespace {

// A single-precision value as text with the system's decimal sign ("2", "2,5").
QString RankGetalTekst(float v) {
    // Seven significant digits suit a float: 0.1f gives 0.1 and not the extra digits that its
    // conversion to double brings along. The 'g' format drops trailing zeros, so 3 is shown
    // without decimals.
    return QString::number(static_cast<double>(v), 'g', 7).replace(u'.', tlm::SysteemDecimaalTeken());
}

// The last line gets its CR LF too, so splitting the text on CR LF gives one empty piece at the
// end.
QString RankRegels(std::initializer_list<const char*> regels) {
    QString t;
    for (const char* r : regels) t += QString::fromUtf8(r) + QStringLiteral("\r\n");
    return t;
}

}  // namespace

RankingInstellingen LeesRankingIni(const talmoro::Staat& st, const QString& naam) {
    RankingInstellingen r;
    // A name such as "../R" stops here, before a path is built from it, and counts as a session
    // without settings.
    if (!tlm::IsEnkeleNaam(naam)) return r;
    const auto inhoud =
        tlm::LeesTekstBestand(tlm::PadIn(tlm::PadIn(st.RankingsMap, naam), QStringLiteral("Ranking.ini")));
    if (!inhoud) return r;
    tlm::ItemLezer lezer(*inhoud);
    while (!lezer.eindeBestand()) {
        const auto item = lezer.volgende();
        // An item that cannot be read ends the loop; the keys found before it keep their values.
        if (!item) break;
        // (The keys begin differently: an item gives one of them at most.)
        const QString t = item->trimmed();
        // Whole-number settings lose their decimals: COMPL=2,9 gives 2. A number too large for an
        // int, such as 11111111110, gives 0. Each hit overwrites the former value, which is why
        // the last occurrence counts.
        if (const auto w = tlm::SleutelWaarde(t, QStringLiteral("COMPL="))) r.COMPL = tlm::GeheelDeel(tlm::LeesDecimaal(*w));
        if (const auto w = tlm::SleutelWaarde(t, QStringLiteral("CTSP="))) r.CTSP = static_cast<float>(tlm::LeesDecimaal(*w));
        if (const auto w = tlm::SleutelWaarde(t, QStringLiteral("CTSB="))) r.CTSB = static_cast<float>(tlm::LeesDecimaal(*w));
        if (const auto w = tlm::SleutelWaarde(t, QStringLiteral("REKW="))) r.REKW = tlm::GeheelDeel(tlm::LeesDecimaal(*w));
    }
    return r;
}

QStringList RankingSessies(const talmoro::Staat& st) {
    // For QDir an empty path means the current directory, so an unset folder is answered here with
    // an empty list.
    if (st.RankingsMap.isEmpty()) return {};
    return QDir(tlm::ZoekPad(st.RankingsMap)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList LijnenVanZitting(const talmoro::Staat& st) {
    const QString map = modAlgemeen::ZittingMap(st);
    if (map.isEmpty()) return {};
    const auto inhoud = tlm::LeesTekstBestand(tlm::PadIn(map, QStringLiteral("Spelers.txt")));
    if (!inhoud) return {};
    QStringList lijnen;
    for (const QString& paar : modZitDefaults::PaarItems(*inhoud)) {
        // The line is the first character of the pair's text. A01, A02, B01 give A, B, in order of
        // first appearance and not sorted.
        const QString eerste = paar.left(1);
        if (!lijnen.contains(eerste)) lijnen << eerste;
    }
    return lijnen;
}

Keuze KiesRankingSessie(talmoro::Staat& st, const QString& naam) {
    Keuze k;
    // Cleared first, so that an early return does not leave the value of an earlier choice.
    // RankAantalLijnen is not cleared and keeps its old value until the lines have been counted.
    st.RankCompl = 0;
    const RankingInstellingen r = LeesRankingIni(st, naam);
    // A missing file, a missing key and a negative number all end here with the same message.
    if (r.COMPL <= 0) {
        k.waarschuwing = QStringLiteral("Voor deze Sessie is het aantal standaard competitie-lijnen nog niet "
                                        "opgegeven, dit moet u eerst doen.");
        return k;
    }
    // REKW counts from 0, so 2 is Rekenwijze 3 and the message adds 1: a stored 3 is shown as 4. A
    // missing key reads as 0 and is reported as 1.
    if (r.REKW != 2) {
        k.waarschuwing = QStringLiteral("De te berekenen Rankingpunten voor deze zittinguitslagen zijn alleen juist "
                                        "bij Rekenwijze 3. (Statisch gebalanceerd)\r\nDe ingestelde waarde is ") +
                         QString::number(r.REKW + 1) + QStringLiteral(". De punten worden derhalve niet getoond.");
        return k;
    }
    // With Imp scores the top in CTSB counts and CTSP is ignored; otherwise it is the other way
    // round. A session with CTSP=60 and CTSB=2 thus passes for butler and is refused for
    // percentages.
    if (st.chkImpScores != 0) {
        // Comparing floats exactly works here because 2 and 63.5 have an exact binary form. A top
        // such as 63.4 would need a margin.
        if (r.CTSB != 2.0f) {
            k.waarschuwing = QStringLiteral("De te berekenen Rankingpunten voor deze Butlerzitting zijn alleen juist "
                                            "bij een top van 2 Imps.\r\nDe ingestelde waarde is ") +
                             RankGetalTekst(r.CTSB) + QStringLiteral(". De punten worden derhalve niet getoond.");
            return k;
        }
    } else if (r.CTSP != 63.5f) {
        k.waarschuwing = QStringLiteral("De te berekenen Rankingpunten voor deze zittinguitslagen zijn alleen juist "
                                        "bij een top van 63.5%.\r\nZe worden derhalve niet getoond.");
        return k;
    }
    // Set before the lines are known, so each refusal below must put it back to 0. Those refusals
    // do keep label1, unlike the ones above.
    st.RankCompl = r.COMPL;
    k.label1 = QStringLiteral("Deze Sessie heeft standaard ") + QString::number(r.COMPL) +
               (r.COMPL == 1 ? QStringLiteral(" Competitie-lijn.") : QStringLiteral(" Competitie-lijnen."));

    // With a Topintegraal result the session counts as the single line A, and Spelers.txt is not
    // read, so it may be absent.
    const QStringList lijnen = st.chkUitslag_TI != 0 ? QStringList{QStringLiteral("A")} : LijnenVanZitting(st);
    if (lijnen.isEmpty()) {
        k.waarschuwing = QStringLiteral("In deze zitting komen geen lijnen voor!");
        st.RankCompl = 0;
        return k;
    }
    st.RankAantalLijnen = static_cast<int>(lijnen.size());
    k.Label6 = QStringLiteral("Deze zitting bestaat uit ") + QString::number(lijnen.size()) + QStringLiteral(" lijnen.");
    // One line more than standard is still allowed: with COMPL=3, four lines pass and five are
    // refused. Both labels and RankAantalLijnen stay filled when this warning appears.
    if (st.RankAantalLijnen > st.RankCompl + 1) {
        k.waarschuwing = QStringLiteral("Voor deze situatie kan hier geen berekening gemaakt worden.");
        st.RankCompl = 0;
    }
    return k;
}

// The table of STANDAARD and WERKELIJK in this text tells users the limit that KiesRankingSessie
// applies, such as at most 4 lines with 3 as standard. If that limit changes, the text must change
// with it.
QString RankRekenOpmTekst() {
    return RankRegels({
        "\t\tRankingpunten bij de zittinguitslag en de scorebriefjes.",
        "",
        " De berekeningen hiervoor zijn gebaseerd op Rekenmethode 3. (= Statisch gebalanceerd)",
        " Met eenvoudige formules kunnen de spelers de berekeningen zelf controleren, dit kan met Rekenmethode 4",
        " niet. (= Dynamisch gebalanceerd)",
        " Dat is de reden om te kiezen voor Rekenmethode 3.",
        "",
        " De Rankingpunten die hier getoond worden zijn berekend voor de volgende situaties:",
        " 'STANDAARD' betekent:  het aantal LIJNEN dat standaard in deze COMPETITIE-ZITTINGEN gespeeld wordt.",
        " 'WERKELIJK' betekent:  het werkelijke aantal LIJNEN dat in DEZE zitting wordt gespeeld.",
        " STANDAARD\tWERKELIJK",
        "    5 lijnen\t\t6, 5, 4, 3, 2, of 1.",
        "    4 lijnen\t\t5, 4, 3, 2, of 1.",
        "    3 lijnen\t\t4, 3, 2, of 1.",
        "    2 lijnen\t\t3, 2, of 1.",
        "",
        " Geschikt voor zittingen met Percentage-, Butler of Topintegraal-uitslag.",
        " Dus in nagenoeg alle voorkomende situaties tot standaard 5 zittinglijnen.",
        "",
        " NIET mogelijk bij: Viertallen-zittingen en zittingen met Individuele schema's.",
        "",
        " Voor afwijkende situaties berekent u de Rankingpunten in TLM in het hoofdstuk 'Diverse'>'Ranking' en toont",
        " u ze NIET op de zittinguitslag en de scorebriefjes.",
    });
}

// Blank lines here hold one space, where the other text has truly empty ones. The tests compare
// such lines literally.
QString RekenwijzeTekst() {
    return RankRegels({
        "\t\tWijze van uitslag-berekening in Talmoro.",
        " ",
        "1. Spelresultaten:",
        "    Waar mogelijk wordt gebruik gemaakt van de formule van Neuberg.",
        " ",
        "2. Uitslagen van Losse Zittingen.",
        "    Bij losse zittingen kunnen + of - correcties op de berekende uitslagen worden gegeven.",
        "    Dit kan bij Paren-zittingen met procent-berekening, niet bij Individuele zitting, Top-",
        "    integraal en Butler-berekening ",
        "    Bij Butlerscores is de Datumscore het 'gemiddelde', zonder verdere restricties.",
        " ",
        "3. Uitslagen van Competitie-Ronden en -Zittingen.",
        "    Correcties hierop worden gedaan bij 'Competitieoverzicht en correcties'.",
        "    Mogelijkheden:",
        "    Zitting: + of - of vervangende score.",
        "              Telt niet mee (TNM) in de Competitie-Ronde.",
        "    CompRonde: + of - of vervangende score.",
        "              Paar speelt BUiten Mededinging (BUM) in deze Competitie-Ronde.",
        "    'Gewogen gemiddelde' wordt toegepast.",
        " ",
        " TLM heeft geen Clubreglementen zoals in NBBR.",
        "    - Let op bij schaduwdraaien van NBB-Competitie-Ronden.",
        "     Als in NBBR clubreglementen zijn ingesteld zal de berekende uitslag in TLM ",
        "     vermoedelijk afwijken van die in NBBR.",
        " ",
        "4. Ranking.",
        "    Rankingpunten bij zittinguitslagen en scorebriefjes zijn berekend met de optie 'gebalanceerd'.",
        "    Met deze optie kunnen de spelers (per lijn) zelf hun Rankingpunten berekenen. (met verstrekte",
        "    formules)",
        "    Lees de toelichting (?) bij de betreffende knoppen!",
        "    U bepaalt zelf of het zinvol is om die Rankingpunten te tonen.",
    });
}

}  // namespace modRankSpecs
