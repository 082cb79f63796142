#include "frmMainUitslag.h"

#include "Bestanden.h"
#include "Bestandsacties.h"
#include "ContractLezer.h"
#include "Contractenbestand.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "mod1BerekenMPs.h"
#include "mod1Uitslag.h"
#include "mod1UitslagTI.h"
#include "modAlgemeen_Contracten.h"
#include "modAlgemeen_Spellen.h"
#include "modBerekenCtr.h"
#include "modCTroutines.h"
#include "modCompstand_Verzamelstaat.h"
#include "modHaalSchemadata.h"
#include "modVerzamelstaat.h"
#include "modVerzamelstaatTI.h"
#include "modZitCorr.h"
#include "modZitDefaults.h"

#include <QDir>
#include <functional>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace frmMainUitslag {

using contractlezer::Geheel;
using talmoro::Staat;

namespace {

QChar Teken(const QString& s, qsizetype i) { return (i >= 0 && i < s.size()) ? s.at(i) : QChar(); }

QChar Letter(int lijn) { return QChar(static_cast<char16_t>(64 + std::clamp(lijn, 0, 90))); }

int Paren(const Staat& st, int lijn) { return Geheel(st.LijnTabel.waarde(lijn, 3)); }

bool IsCombiTafel(const Staat& st, int lijn) {
    return st.CombiTafelLijnen.size() > 1 && lijn >= 0 && lijn < st.CombiTafelLijnen.size() &&
           !st.CombiTafelLijnen.at(lijn).isEmpty();
}

int Verwijzing(const Staat& st, int lijn) {
    return (lijn >= 0 && static_cast<size_t>(lijn) < st.CTLijnVerwijzing.size())
               ? st.CTLijnVerwijzing[static_cast<size_t>(lijn)]
               : 0;
}

// True when the session has been played: its contracts file holds a contract. A missing or
// empty file holds none, and neither does the file of empty records that opening the
// contract entry writes.
bool HeeftContracten(const Staat& st) { return tlm::ContractenbestandHeeftContract(st.ContractenBestand); }

// Scores every board of line UitvLijn that the line plays (column 5 x column 6).
void ScoorLijn(Staat& st) {
    modAlgemeen::BepaalTopLijn(st, st.UitvLijn);
    const int spellen = std::min(modBerekenCtr::AantalSpellenLijn(st, st.UitvLijn), st.ScoreTabel.bovenSpel());
    const QChar decimaal = tlm::SysteemDecimaalTeken();  // once for the line
    for (int b = 1; b <= spellen; ++b) mod1BerekenMPs::BerekenSpelLijn(st, st.UitvLijn, b, decimaal);
}

// Scores every board of the top-integral group under line index 1.
void ScoorGroep(Staat& st) {
    modAlgemeen::BepaalTopLijn(st, 1);
    for (int b = 1; b <= st.ScoreTabel.bovenSpel(); ++b) mod1BerekenMPs::BerekenSpelTI(st, 1, b);
}

// No result before a board can be compared: every pair would stand at 0. Said (naming the
// line, or the top-integral group, and that the result file stays as it is) unless silent.
// A line with a combination table has that table's rounds to count as well.
bool Vergelijkbaar(Staat& st, int lijn, bool groep) {
    if (!groep && Verwijzing(st, lijn) > 0) return true;
    const int spellen = groep ? st.ScoreTabel.bovenSpel()
                              : std::min(modBerekenCtr::AantalSpellenLijn(st, lijn), st.ScoreTabel.bovenSpel());
    if (mod1BerekenMPs::HeeftVergelijkbaarSpel(st, groep ? 1 : lijn, spellen)) return true;
    st.LeesStatus = 1;
    if (st.UitslagStil != 1)
        st.meldingen().informatie(
            (groep ? QStringLiteral("Van de topintegraal-groep") : QStringLiteral("Van lijn ") + Letter(lijn)) +
            QStringLiteral(" kan nog geen uitslag worden gemaakt: nog geen enkel spel is al twee keer gespeeld, dus er "
                           "valt nog niets te vergelijken.\r\nHet uitslagbestand '") +
            QDir::toNativeSeparators(modVerzamelstaat::PercZitPad(st)) + QStringLiteral("' is niet gewijzigd."));
    return false;
}

// The standing of one line (or of the group) computed just before the final pass
// (SchrijfAlleLijnen) writes the result file with every line: its records are not written
// on their own, so that the file is written once, by that pass, and only when it changes.
void ZonderTussentijdsSchrijven(Staat& st, const std::function<void()>& bereken) {
    const bool volgtAllesPass = st.IndivSchema <= 0;
    if (volgtAllesPass) modVerzamelstaat::BeginVerzamelen(st);
    bereken();
    if (volgtAllesPass) modVerzamelstaat::LaatVerzameldeWeg(st);
}

void SchrijfLijn(Staat& st) {
    st.PercZitSchrijven = 1;
    modCompstand::BerekenVerzamelstaat(st);
    st.PercZitSchrijven = 0;
}

// Final pass: the session result file anew with the records of every line (or of the
// top-integral group). The contracts of all lines are read once (`gelezen`: the score
// table already holds them, as the line result left it); only a combination table, which
// replaces the score table, makes the next line read them again. The file holds every line
// or is left as it was: a line that cannot be computed stops the pass, is named, and
// nothing is written (LeesStatus 1).
void SchrijfAlleLijnen(Staat& st, UitslagVensters& vensters, bool gelezen) {
    vensters.zetBezig(true);
    st.PercZitToevoegen = 0;
    st.PercZitFout = 0;
    // The lines' records are gathered and the file is rewritten once, at the end of the
    // pass, when every line is in it.
    modVerzamelstaat::BeginVerzamelen(st);
    const auto gestopt = [&](int lijn, const QString& waarom) {
        modVerzamelstaat::LaatVerzameldeWeg(st);
        st.LeesStatus = 1;
        vensters.zetBezig(false);
        if (st.UitslagStil != 1)
            st.meldingen().waarschuwing(QStringLiteral("De uitslag van lijn ") + Letter(lijn) +
                                        QStringLiteral(" kan niet worden berekend: ") + waarom +
                                        QStringLiteral(".\r\nHet uitslagbestand '") +
                                        QDir::toNativeSeparators(modVerzamelstaat::PercZitPad(st)) +
                                        QStringLiteral("' is niet gewijzigd; geen lijn staat er half in."));
    };
    if (st.TopIntegraal == 0) {
        for (int c = 0; c < st.cmbUitvLijn.size(); ++c) {
            st.UitvLijn = c + 1;
            if (IsCombiTafel(st, st.UitvLijn)) continue;
            if (Verwijzing(st, st.UitvLijn) > 0) {
                BerekenCTtafels(st, Verwijzing(st, st.UitvLijn));
                gelezen = false;
                if (st.LeesStatus == 9 || st.LeesStatus == 1)
                    return gestopt(st.UitvLijn, QStringLiteral("de combitafel (lijn ") + Letter(Verwijzing(st, st.UitvLijn)) +
                                                    QStringLiteral(") kan niet worden berekend"));
            }
            if (!gelezen) {
                modAlgemeen::LeesContracten(st);
                if (st.LeesStatus == 1) return gestopt(st.UitvLijn, QStringLiteral("de contracten zijn niet te lezen"));
                gelezen = true;
            }
            if (Verwijzing(st, st.UitvLijn) == 0 &&
                !mod1BerekenMPs::HeeftVergelijkbaarSpel(
                    st, st.UitvLijn,
                    std::min(modBerekenCtr::AantalSpellenLijn(st, st.UitvLijn), st.ScoreTabel.bovenSpel())))
                return gestopt(st.UitvLijn, QStringLiteral("nog geen enkel spel is al twee keer gespeeld"));
            ScoorLijn(st);
            SchrijfLijn(st);
        }
        // A result file that cannot be written is said there, and the old file stays.
        static_cast<void>(modVerzamelstaat::SchrijfVerzameldePercZit(st));
        vensters.zetBezig(false);
        ZetUitvLijnUitDummy(st);
    } else {
        st.UitvLijn = 1;
        mod1UitslagTI::BerekenTIScores(st);
        if (st.LeesStatus != 1 && !mod1BerekenMPs::HeeftVergelijkbaarSpel(st, 1, st.ScoreTabel.bovenSpel())) {
            modVerzamelstaat::LaatVerzameldeWeg(st);
            st.LeesStatus = 1;
            vensters.zetBezig(false);
        } else if (st.LeesStatus != 1) {
            ScoorGroep(st);
            st.PercZitSchrijven = 1;
            modVerzamelstaatTI::BerekenVerzamelstaatTI(st);
            st.PercZitSchrijven = 0;
            static_cast<void>(modVerzamelstaat::SchrijfVerzameldePercZit(st));
            vensters.zetBezig(false);
            st.UitvLijn = 1;
        } else {
            modVerzamelstaat::LaatVerzameldeWeg(st);
        }
    }
}

void Einde(Staat& st, UitslagVensters& vensters) {
    vensters.zetBezig(false);
    ZetUitvLijnUitDummy(st);
    st.AlleenBerekenen = 0;
    if (st.TopIntegraal == 1) vensters.cmdOKUitsl_Click();
}

}  // namespace

void ZetUitvLijnUitDummy(Staat& st) {
    if (!st.cmbDummy.isEmpty() && !st.cmbDummy.front().isEmpty())
        st.UitvLijn = st.cmbDummy.front().at(0).unicode() - 64;
}

bool LeesZitCorrecties(Staat& st) {
    st.ZitCorrecties.clear();
    if (!tlm::IsEnkeleNaam(st.ActieveZitting)) return true;
    // (The path as found on disk, in whatever case, looked up once and opened at once: a
    // missing file, or a folder of that name, cannot be opened as a file.)
    const QString pad = tlm::PadIn(st.ZittingenMap, st.ActieveZitting + QStringLiteral("/PercZitGecorr.txt"));
    if (!tlm::BestaatIets(pad)) return true;  // a session without corrections
    QString fout;
    const auto tabel = modZitCorr::LeesCorrectieTabel(pad, &fout);
    if (!tabel) {
        // No result from part of the corrections: a pair whose correction was cut off would
        // get a score without it.
        if (st.UitslagStil != 1)
            st.meldingen().waarschuwing(
                QStringLiteral("De uitslag wordt niet berekend: de correcties op de zittinguitslag zijn niet te lezen.\n") +
                fout +
                QStringLiteral("\n\nOpen 'Correctie op de (losse) zittinguitslag': daar kan het beschadigde bestand "
                               "opzij worden gezet, en het venster maakt het opnieuw uit de bewaarde correcties "
                               "(PercZitCorr.txt)."));
        st.LeesStatus = 1;
        return false;
    }
    for (int r = 1; r <= tabel->bovenRij(); ++r) {
        if ((*tabel)(r, 10).trimmed().isEmpty()) continue;
        st.ZitCorrecties += u'#' + (*tabel)(r, 2) + (*tabel)(r, 3) + u'_' + (*tabel)(r, 10) + u'#';
    }
    return true;
}

void BouwTIparen(Staat& st) {
    const int lijnen = std::max(0, st.LijnTabel.bovenRij());
    st.TIparenPerLijn.assign(static_cast<size_t>(lijnen + 1), 0);
    st.TIaantalParen = 0;
    st.TIparen.assign(1, 0);
    for (int n = 1; n <= lijnen; ++n) {
        if (!modAlgemeen::LijnInLijst(st, n)) continue;
        const int paren = std::max(0, Paren(st, n));
        st.TIparenPerLijn[static_cast<size_t>(n)] = paren;
        for (int p = 1; p <= paren; ++p) st.TIparen.push_back(n * 100 + p);
        st.TIaantalParen += paren;
    }
}

void BerekenCTtafels(Staat& st, int ctLijn) {
    using modVerzamelstaat::GetalTekst;
    using modVerzamelstaat::LeesWaarde;
    st.LeesStatus = 0;
    st.TopCombitafel = 0;
    auto fout = [&st] {
        st.LeesStatus = 9;
        st.meldingen().waarschuwing(QStringLiteral("Waarschijnlijk een schemafout bij de combitafel!\r\n"
                                                   "Deze zitting kan niet op deze manier worden geimporteerd!"));
    };
    const QString ingang =
        (ctLijn >= 0 && ctLijn < st.CombiTafelLijnen.size()) ? st.CombiTafelLijnen.at(ctLijn) : QString();
    if (ingang.size() < 2 || ctLijn < 1 || ctLijn > modCTroutines::kBovenLijn ||
        static_cast<size_t>(ctLijn) >= st.CTspecsTabel.size())
        return fout();

    if (!mod1Uitslag::BerekenLijnScores(st, ctLijn)) return fout();
    if (st.LeesStatus == 1) return;
    if (static_cast<size_t>(ctLijn) >= st.CTspecsTabel.size()) return fout();

    const bool butler = st.chkImpScores != 0;
    if (!butler) {
        modAlgemeen::BepaalTopCombitafel(st, ctLijn);
        st.TopCombitafel = static_cast<float>(st.TopPerSpel);
    }
    const int eerste = Geheel(modCTroutines::CTspecsWaarde(st, ctLijn, 1, 9));
    const int laatste = Geheel(modCTroutines::CTspecsWaarde(st, ctLijn, 1, 10));
    const talmoro::ScoreTabelT& t = st.ScoreTabel;
    if (eerste < 0 || laatste > t.bovenSpel()) return fout();
    for (int b = eerste; b <= laatste; ++b) mod1BerekenMPs::BerekenSpelLijn(st, ctLijn, b);
    if (st.ScorekaartModus == 1) return;

    talmoro::TekstTabel& ctRijen = st.CTspecsTabel[static_cast<size_t>(ctLijn)];
    const QChar dec = tlm::SysteemDecimaalTeken();
    const int rondes = Geheel(st.LijnTabel.waarde(ctLijn, 14));
    if (rondes > modCTroutines::kBovenRij || 2 * rondes > t.bovenPaar() || !ctRijen.geldig(std::max(rondes, 0), 14))
        return fout();
    for (int r = 1; r <= rondes; ++r) {
        const int nzRij = 2 * r - 1, owRij = 2 * r;
        float nzTotaal = 0, owTotaal = 0;
        int gespeeld = 0, teller = 0;
        QString detail;
        for (int b = eerste; b <= laatste; ++b) {
            ++teller;
            const int bron = t(ctLijn, b, nzRij, 2).startsWith(u'-') ? owRij : nzRij;
            const QString& tekst = t(ctLijn, b, bron, 12);
            const QString leider = tekst.left(1);
            QString contract = tekst.mid(1);
            // A board of the round with no contract in (an empty record) was not played there.
            if (!tekst.isEmpty() && tekst != u"NG") ++gespeeld;
            const qsizetype dubbel = contract.indexOf(QLatin1String("  "));
            if (dubbel >= 0) contract.remove(dubbel, 1);
            const float nz = static_cast<float>(LeesWaarde(t(ctLijn, b, nzRij, 7)));
            const float ow = static_cast<float>(LeesWaarde(t(ctLijn, b, owRij, 8)));
            nzTotaal += nz;
            owTotaal += ow;
            const float nzToon = butler ? nz : nz / st.TopCombitafel * 100.0f;
            const float owToon = butler ? ow : ow / st.TopCombitafel * 100.0f;
            const QString uitkomst = t(ctLijn, b, nzRij, 13) + t(ctLijn, b, owRij, 13);
            const QString item = tlm::MetNullen(b, 2) + u':' + leider + u':' + contract + u':' + uitkomst + u':' +
                                 GetalTekst(nzTotaal, 7, dec) + u':' + GetalTekst(owTotaal, 7, dec) + u':' +
                                 GetalTekst(nzToon, 7, dec) + u':' + GetalTekst(owToon, 7, dec);
            detail = teller == 1 ? item : detail + u'#' + item;
        }
        ctRijen(r, 11) = GetalTekst(nzTotaal, 7, dec);
        ctRijen(r, 12) = GetalTekst(owTotaal, 7, dec);
        ctRijen(r, 13) = QString::number(gespeeld);
        ctRijen(r, 14) = detail;
    }

    // The board group that each line's missing-pair position plays in every round. A line
    // without a missing pair (a terminal database's line whose extra pair plays at the
    // combination table all evening) has no such place: its pair's round there takes the
    // board group the combination table itself plays in that round.
    for (int k = 0; k <= 1; ++k) {
        const int n = ingang.at(k).unicode() - 64;
        if (n < 1 || n > modCTroutines::kBovenLijn) return fout();
        if (Geheel(st.LijnTabel.waarde(n, 15)) <= 0) {
            if (!modHaalSchemadata::LeesSchemaRondes(st, ctLijn, Geheel(st.LijnTabel.waarde(ctLijn, 12)))) return fout();
            if (st.SchemaRondes.size() - 1 > modCTroutines::kBovenRij) return fout();
            for (int i = 1; i < st.SchemaRondes.size(); ++i) {
                const QString& s = st.SchemaRondes.at(i);
                // "Ronde 1| 7- 7:A": the group follows the first table's colon.
                const qsizetype p = s.indexOf(u':', std::max<qsizetype>(0, s.indexOf(u'|')));
                const QChar groep = p < 0 ? QChar() : Teken(s, p + 1);
                if (groep < u'A' || groep > u'Z') return fout();
                ctRijen(i, 7 + k) = QString::number(groep.unicode() - 64);
            }
            continue;
        }
        // A movement that cannot be read was said by the reader: no table from half of it.
        if (!modHaalSchemadata::LeesSchemaRondes(st, n, Geheel(st.LijnTabel.waarde(n, 12)))) return fout();
        QString sleutel = st.LijnTabel.waarde(n, 15);
        if (sleutel.size() < 2) sleutel.prepend(u' ');
        if (st.SchemaRondes.size() - 1 > modCTroutines::kBovenRij) return fout();
        QChar groep;
        for (int i = 1; i < st.SchemaRondes.size(); ++i) {
            const QString& s = st.SchemaRondes.at(i);
            // The tables of the round begin at the first "|": the line and round numbers
            // in front of it are no pair numbers.
            const qsizetype begin = std::max<qsizetype>(0, s.indexOf(u'|'));
            const qsizetype p = s.indexOf(sleutel, begin);
            if (p < 0) return fout();
            if (Teken(s, p + 2) == u'-')
                groep = Teken(s, p + 6);
            else if (p >= 1 && s.at(p - 1) == u'-')
                groep = Teken(s, p + 3);
            if (groep.isNull()) return fout();
            ctRijen(i, 7 + k) = QString::number(groep.unicode() - 64);
        }
    }
}

namespace {

// True when PaarTabel holds every pair of every line; else said (naming the pairs file and
// the lines), LeesStatus 1 and false.
bool ParenCompleet(Staat& st) {
    // An individual result writes no records that a missing player could drop; its sheet
    // names each seat as it is known.
    if (st.IndivSchema == 1) return true;
    const QString fout = modZitDefaults::OntbrekendeParenFout(st);
    if (fout.isEmpty()) return true;
    // The monitor's silent result is refused as well, without a box at every refresh.
    if (st.UitslagStil != 1) st.meldingen().waarschuwing(QStringLiteral("De uitslag wordt niet berekend.\n") + fout);
    st.LeesStatus = 1;
    return false;
}

}  // namespace

void cmdZittingUitslag_Click(Staat& st, UitslagVensters& vensters) {
    st.PercZitToevoegen = 0;
    st.PercZitFout = 0;
    st.LeesStatus = 0;
    if (!HeeftContracten(st)) {
        // The monitor's silent result waits for the first contracts without a word.
        if (st.UitslagStil != 1) st.meldingen().waarschuwing(QStringLiteral("U moet eerst contracten ingeven in deze zitting!"));
        st.LeesStatus = 1;
        return;
    }
    // No result drops the pairs of a line: every pair of every line is known first.
    if (!ParenCompleet(st)) return;
    const int lijn = st.UitvLijn;
    if (st.TopIntegraal == 1) {
        // Lines without pairs are taken out of the top-integral choice.
        QString gekozen;
        for (QChar c : st.TIlijnen)
            if (Paren(st, c.unicode() - 64) != 0) gekozen += c;
        st.TIlijnen = gekozen;
    } else if (Paren(st, lijn) == 0) {
        if (st.UitslagStil != 1)
            st.meldingen().waarschuwing(QStringLiteral("Lijn ") + Letter(lijn) + QStringLiteral(" heeft GEEN paren!"));
        st.LeesStatus = 1;
        return;
    }
    if (!(st.CompOverzichtBezig == 1 || Verwijzing(st, lijn) != 0 || !IsCombiTafel(st, lijn))) {
        if (st.UitslagStil != 1)
            st.meldingen().informatie(QStringLiteral("Deze lijn ") + Letter(lijn) + QStringLiteral(" is een combitafel!"));
        st.LeesStatus = 1;
        return;
    }
    const int schema = Geheel(st.LijnTabel.waarde(lijn, 12));
    const bool richtingVerplicht = schema >= 255 && schema <= 259;
    st.ZitCorrecties.clear();
    if (st.CompetitieModus == 0 && !LeesZitCorrecties(st)) return;
    BouwTIparen(st);
    if (st.cmbUitvLijn.isEmpty()) return;

    if (st.chkNZOWuitslag != 0 || richtingVerplicht) {
        modAlgemeen::LeesContracten(st);
        if (st.LeesStatus == 1) return;
        for (int c = 0; c < st.cmbUitvLijn.size(); ++c)
            if (Paren(st, c + 1) != 0 && !Vergelijkbaar(st, c + 1, false)) return;
        modVerzamelstaat::BeginVerzamelen(st);
        for (int c = 0; c < st.cmbUitvLijn.size(); ++c) {
            st.UitvLijn = c + 1;
            if (Paren(st, st.UitvLijn) == 0) continue;
            // Every board the line plays, as everywhere else (column 5 x column 6).
            ScoorLijn(st);
            SchrijfLijn(st);
        }
        // A result file that cannot be written is said there, and the old file stays.
        static_cast<void>(modVerzamelstaat::SchrijfVerzameldePercZit(st));
        st.UitvLijn = 1;
        ZetUitvLijnUitDummy(st);
        if (st.AlleenBerekenen == 1) return;
        vensters.toonUitslagNZ();
        return;
    }

    bool tabelGelezen = false;  // ScoreTabel holds the contracts of every line
    if (st.chkUitslag_TI != 0) {
        mod1UitslagTI::BerekenTIScores(st);
        if (st.LeesStatus == 1 || !Vergelijkbaar(st, 1, true)) return;
        ScoorGroep(st);
        if (st.AlleenBerekenen == 0 && st.PercZitSchrijven == 0) vensters.toonVerzamelstTI();
        if (st.PercZitSchrijven == 1) ZonderTussentijdsSchrijven(st, [&] { modVerzamelstaatTI::BerekenVerzamelstaatTI(st); });
        st.UitvLijn = 1;
    } else {
        if (Verwijzing(st, lijn) > 0) BerekenCTtafels(st, Verwijzing(st, lijn));
        st.UitvLijn = lijn;
        modAlgemeen::LeesContracten(st);
        if (st.LeesStatus == 1 || !Vergelijkbaar(st, lijn, false)) return;
        tabelGelezen = true;
        ScoorLijn(st);
        if (st.AlleenBerekenen == 0 && st.PercZitSchrijven == 0) {
            if (st.PDFauto == 0)
                vensters.toonVerzamelst();
            else
                vensters.laadVerzamelstVerborgen();
        }
        if (st.PercZitSchrijven == 1) ZonderTussentijdsSchrijven(st, [&] { modCompstand::BerekenVerzamelstaat(st); });
        ZetUitvLijnUitDummy(st);
    }

    ZetUitvLijnUitDummy(st);
    if (st.IndivSchema <= 0) SchrijfAlleLijnen(st, vensters, tabelGelezen);
    Einde(st, vensters);
}

bool ZetUitslagSoort(Staat& st, UitslagVensters& vensters, bool topIntegraal) {
    if (st.IndivSchema == 1 || !HeeftContracten(st)) return true;
    const QString pad = modVerzamelstaat::PercZitPad(st);
    if (pad.isEmpty() || !tlm::BestaatBestand(pad)) return true;  // no result made yet
    // A file that does not read whole is left as it is: the slips and lists say so.
    const auto soort = [&pad]() -> std::optional<bool> {
        const auto records = modVerzamelstaat::LeesPercZitRecords(pad);
        if (!records) return std::nullopt;
        return modVerzamelstaat::IsTopIntegraal(*records);
    };
    const auto voor = soort();
    if (!voor || *voor == topIntegraal) return true;

    // The result action without its windows; only its hourglass is shown.
    struct ZonderVensters : UitslagVensters {
        UitslagVensters& echt;
        explicit ZonderVensters(UitslagVensters& v) : echt(v) {}
        void zetBezig(bool bezig) override { echt.zetBezig(bezig); }
    } stil(vensters);
    const int uitvLijn = st.UitvLijn, ti = st.TopIntegraal, chk = st.chkUitslag_TI, alleen = st.AlleenBerekenen;
    const QString tiLijnen = st.TIlijnen;
    st.TopIntegraal = topIntegraal ? 1 : 0;
    st.chkUitslag_TI = st.TopIntegraal;
    if (topIntegraal && st.TIlijnen.isEmpty())
        for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l)
            if (Paren(st, l) > 0) st.TIlijnen += Letter(l);
    // Each line's result begins at the first line with pairs, as the panel shows it.
    if (!topIntegraal) ZetUitvLijnUitDummy(st);
    st.AlleenBerekenen = 1;
    st.LeesStatus = 0;
    cmdZittingUitslag_Click(st, stil);
    st.UitvLijn = uitvLijn;
    st.TopIntegraal = ti;
    st.chkUitslag_TI = chk;
    st.TIlijnen = tiLijnen;
    st.AlleenBerekenen = alleen;
    if (soort() == std::optional<bool>(topIntegraal)) return true;
    if (st.UitslagStil != 1)
        st.meldingen().waarschuwing(
            QStringLiteral("Het uitslagbestand '") + QDir::toNativeSeparators(tlm::ZoekPad(pad)) +
            (topIntegraal ? QStringLiteral("' houdt nog de uitslag per lijn: de topintegraal-uitslag kon niet worden "
                                           "gemaakt.")
                          : QStringLiteral("' houdt nog de topintegraal-uitslag: de uitslag per lijn kon niet worden "
                                           "gemaakt.")) +
            QStringLiteral("\r\nScorebriefjes, lijsten en de competitie lezen tot dan die uitslag; maak de uitslag "
                           "opnieuw met 'Toon/print Zittinguitslag'."));
    st.LeesStatus = 1;
    return false;
}

}  // namespace frmMainUitslag

namespace frmMainUitslag {

void cmdToonScorekrt_Click(Staat& st, UitslagVensters& vensters) {
    if (!HeeftContracten(st)) {
        st.meldingen().waarschuwing(QStringLiteral("U moet eerst contracten ingeven in deze zitting!"));
        return;
    }
    if (st.TopIntegraal == 0 && Paren(st, st.UitvLijn) == 0) {
        st.meldingen().waarschuwing(QStringLiteral("Deze lijn heeft GEEN paren, kies een andere lijn!"));
        return;
    }
    st.ScorekaartModus = 1;
    struct Herstel {
        Staat& st;
        ~Herstel() { st.ScorekaartModus = 0; }
    } herstel{st};
    BouwTIparen(st);
    if (st.cmbUitvLijn.isEmpty()) return;
    if (st.chkUitslag_TI != 0) {
        mod1UitslagTI::BerekenTIScores(st);
        if (st.LeesStatus == 1) return;
        ScoorGroep(st);
    } else {
        const bool combi = IsCombiTafel(st, st.UitvLijn);
        if (combi) {
            BerekenCTtafels(st, st.UitvLijn);
            mod1Uitslag::BerekenLijnScores(st, st.UitvLijn);
        } else {
            modAlgemeen::LeesContracten(st);
        }
        if (st.LeesStatus == 1) return;
        // A combination table keeps the top that its computation set.
        if (!combi) modAlgemeen::BepaalTopLijn(st, st.UitvLijn);
        const int spellen =
            std::min(modBerekenCtr::AantalSpellenLijn(st, st.UitvLijn), st.ScoreTabel.bovenSpel());
        for (int b = 1; b <= spellen; ++b) mod1BerekenMPs::BerekenSpelLijn(st, st.UitvLijn, b);
    }
    vensters.toonScorekaart();
}

namespace {

// PercZitGecorr.txt of the active single session, when it is there but does not read whole:
// the corrections window writes it anew from the entries saved in PercZitCorr.txt, so the
// damaged file is offered to be set aside under a name of its own ("PercZitGecorr.txt.
// beschadigd"), kept byte for byte. False when it stays where it is (the user says "Nee",
// or it cannot be moved: said); the window then does not open, as no result can be made.
bool ZetBeschadigdeCorrectiesOpzij(Staat& st) {
    if (!tlm::IsEnkeleNaam(st.ActieveZitting)) return true;
    const QString pad = tlm::ZoekPad(tlm::PadIn(st.ZittingenMap, st.ActieveZitting + QStringLiteral("/PercZitGecorr.txt")));
    if (!tlm::BestaatBestand(pad)) return true;
    QString fout;
    if (modZitCorr::LeesCorrectieTabel(pad, &fout)) return true;
    QString opzij = pad + QStringLiteral(".beschadigd");
    for (int n = 2; tlm::BestaatIets(opzij); ++n) opzij = pad + QStringLiteral(".beschadigd-") + QString::number(n);
    const QString naam = QFileInfo(opzij).fileName();
    if (!st.meldingen().vraagJaNee(
            QStringLiteral("De correcties op de zittinguitslag zijn niet te lezen.\n") + fout +
            QStringLiteral("\n\nHet correctievenster maakt dit bestand opnieuw uit de bewaarde correcties "
                           "(PercZitCorr.txt). Zal het beschadigde bestand opzij worden gezet als '") +
            naam + QStringLiteral("' (het blijft daar zoals het is), zodat het venster kan openen?"))) {
        st.LeesStatus = 1;
        return false;
    }
    QString reden;
    if (!tlm::HernoemBestand(pad, opzij, &reden)) {
        st.meldingen().waarschuwing(QStringLiteral("Het bestand '") + QDir::toNativeSeparators(pad) +
                                    QStringLiteral("' kan niet opzij worden gezet:\n") + reden);
        st.LeesStatus = 1;
        return false;
    }
    return true;
}

}  // namespace

void cmdZitCorr_Click(Staat& st, UitslagVensters& vensters) {
    if (st.CompetitieModus == 1) {
        st.meldingen().waarschuwing(QStringLiteral(
            "Correcties in Competitie-zittingen moeten gebeuren bij 'Competitie-overzicht en correcties'."));
        return;
    }
    if (st.IndivSchema == 1) {
        st.meldingen().waarschuwing(QStringLiteral("Correcties in een Individuele zitting is niet mogelijk."));
        return;
    }
    if (!ZetBeschadigdeCorrectiesOpzij(st)) return;
    st.AlleenBerekenen = 1;
    cmdZittingUitslag_Click(st, vensters);
    st.AlleenBerekenen = 0;
    if (st.LeesStatus == 1) return;
    vensters.toonZitCorr();
    st.AlleenBerekenen = 1;
    cmdZittingUitslag_Click(st, vensters);
    st.AlleenBerekenen = 0;
}

void cmdCompZitPercNaarBest_Click(Staat& st, UitslagVensters& vensters) {
    // Said once, not again for every line.
    st.LeesStatus = 0;
    if (!ParenCompleet(st)) return;
    if (st.CompTopIntegraal == 0) {
        vensters.zetBezig(true);
        for (int i = 0; i < st.cmbUitvLijn.size(); ++i) {
            st.UitvLijn = i + 1;  // choosing the entry sets the line
            st.PercZitSchrijven = 1;
            cmdZittingUitslag_Click(st, vensters);
            st.PercZitSchrijven = 0;
        }
        vensters.zetBezig(false);
    } else {
        st.PercZitSchrijven = 1;
        cmdZittingUitslag_Click(st, vensters);
        st.PercZitSchrijven = 0;
    }
    if (!st.cmbUitvLijn.isEmpty()) st.UitvLijn = 1;
}

}  // namespace frmMainUitslag
