#include "modAlg.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Getallen.h"
#include "Ledenbestand.h"
#include "Clubmappen.h"
#include "MappenIni.h"
#include "Namen.h"
#include "Spelersbestand.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "ZitdataBestand.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace tlmpublish {
QString Staat::Cel(int lijn, int kolom) const {
    if (lijn < 1 || lijn >= static_cast<int>(LijnTabel.size())) return {};
    const auto& rij = LijnTabel[static_cast<size_t>(lijn)];
    return kolom >= 1 && kolom < static_cast<int>(rij.size()) ? rij[static_cast<size_t>(kolom)] : QString();
}
}  // namespace tlmpublish

namespace modAlg {

namespace {

int Geheel(const QString& s) { return tlm::RondGeheel(tlm::Val(s)); }

const QString kNietGetoond = QStringLiteral("\r\n\r\nDe stand wordt niet getoond; herstel het ledenbestand in Rosterix.");

bool IsGetal(const QString& s) {
    bool ok = false;
    s.toDouble(&ok);
    return ok;
}

// A score as the results file holds it: a number with a decimal comma or point.
bool IsScore(const QString& s) {
    static const QRegularExpression vorm(QStringLiteral("^\\s*-?\\d+([.,]\\d+)?\\s*$"));
    return vorm.match(s).hasMatch();
}

QString Naam(const tlmpublish::Staat& st, int k) {
    return k >= 0 && static_cast<size_t>(k) < st.SpelerNamen.size() ? st.SpelerNamen[static_cast<size_t>(k)] : QString();
}

}  // namespace

bool LeesMappenIni(tlmpublish::Staat& st) {
    // A copied or moved club is said, and a folder of another computer, once; the read-only
    // mark on the program's settings file too.
    const auto m = tlm::LeesClubMappenIni(
        st.ProgrammaMap, QStringLiteral("Source Publish"), st.meldingen, {QStringLiteral("ZITmap=")},
        [&st](const tlm::MappenIni&) { return std::vector<tlm::Schrijfmap>{{st.ProgrammaMap, {QStringLiteral("TLMpubl.ini")}}}; });
    if (!m) return false;
    st.ZittingenMap = m->ZITMAP;
    st.SpelersMap = m->SPEMAP;
    st.ActieveZitting = m->ACTZIT;
    st.Individueel = Geheel(m->INDIVI);
    st.CompsMap = m->COMMAP;
    st.Competitie = Geheel(m->COMPET);
    st.ActieveCompetitie = m->ACTCOM;
    st.ActCompRonde = m->ronde();
    st.ActCompZitting = m->zitting();
    st.ZittingMap = ZittingMapVan(st);
    return true;
}

QString ZittingMapVan(const tlmpublish::Staat& st) {
    if (st.Competitie == 1) {
        if (!tlm::IsEnkeleNaam(st.ActieveCompetitie)) return {};
        return tlm::PadIn(st.CompsMap, st.ActieveCompetitie + QStringLiteral("/Ronde-%1/Zitting-%2")
                                                                  .arg(st.ActCompRonde)
                                                                  .arg(st.ActCompZitting)) +
               u'/';
    }
    if (!tlm::IsEnkeleNaam(st.ActieveZitting)) return {};
    return tlm::PadIn(st.ZittingenMap, st.ActieveZitting) + u'/';
}

QString UitslagPad(const tlmpublish::Staat& st) {
    if (st.ZittingMap.isEmpty()) return {};
    return tlm::PadIn(st.ZittingMap, st.Competitie == 1 ? QStringLiteral("PercZit-%1.txt").arg(st.ActCompZitting)
                                                        : QStringLiteral("PercZit.txt"));
}

void LeesSpelerNamen(tlmpublish::Staat& st) {
    st.LeesFout = 0;
    st.LedenOnheel = false;
    st.SpelerNamen.clear();
    const QString pad = tlm::ZoekPad(tlm::PadIn(st.SpelersMap, tlm::kLedenBestandNaam));
    // Without a member file, or with an empty one, pairs have no names; the display goes on.
    if (!tlm::BestaatBestand(pad) || QFileInfo(pad).size() == 0) {
        st.LeesFout = 1;
        return;
    }
    // A file that is not whole (it broke off inside a member line, or a line has no key) is
    // named with its line, and no name of it is shown: the names around the fault can no
    // longer be trusted to be the register's.
    QString fout;
    // A name the suite's files cannot hold takes its nearest letters, said once.
    tlm::Cp1252Aanpassingen aangepast;
    const auto leden = tlm::LeesLedenHeel(st.SpelersMap, &fout, &aangepast);
    tlm::ZegEnHerschrijfLeden(st.meldingen, aangepast, st.SpelersMap);
    if (!leden) {
        st.meldingen.waarschuwing(fout + kNietGetoond);
        st.LeesFout = 1;
        st.LedenOnheel = true;
        return;
    }
    for (const QStringList& v : leden->leden) {
        const int k = Geheel(v[1]);
        if (k > 199999) continue;
        if (static_cast<size_t>(k) >= st.SpelerNamen.size()) st.SpelerNamen.resize(static_cast<size_t>(k) + 1);
        // The parts that are there, one blank between them: a member without a first name is
        // "Mulder", not " Mulder".
        st.SpelerNamen[static_cast<size_t>(k)] = tlm::VolleNaam(tlm::NaamdelenUitLedenregel(v));
    }
    if (st.SpelerNamen.size() <= 230) st.SpelerNamen.resize(231);
    st.SpelerNamen[230] = QStringLiteral("(naam ontbreekt)");
}

void LeesZitdata(tlmpublish::Staat& st) {
    st.LeesFout = 0;
    st.LijnTabel.assign(1, {});
    const QString pad = tlm::PadIn(st.ZittingMap, QStringLiteral("Zitdata.txt"));
    QString leesfout;
    const auto inhoud = st.ZittingMap.isEmpty() ? std::nullopt : tlm::LeesTekstBestand(pad, &leesfout);
    // Said with the file, and the line where it stops; nothing of a table read in part stays.
    const auto fout = [&](const QString& waar) {
        st.meldingen.waarschuwing(QStringLiteral("Het bestand Zitdata.txt van de zitting ontbreekt of is onvolledig.\r\n\r\n") +
                                  QDir::toNativeSeparators(pad) + waar);
        st.LeesFout = 1;
        st.LijnTabel.assign(1, {});
    };
    if (st.ZittingMap.isEmpty()) {
        // A club without a session chosen yet (a new club): nothing is missing.
        st.meldingen.waarschuwing(QStringLiteral("Er is in Talmoro nog geen zitting gekozen.\r\n\r\nKies daar een zitting "
                                                 "en start dit programma opnieuw."));
        st.LeesFout = 1;
        return;
    }
    if (!inhoud) return fout(leesfout.isEmpty() ? QString() : QStringLiteral(": ") + leesfout);
    tlm::ItemLezer lezer(*inhoud);
    const auto naam = lezer.volgende();
    const tlm::LijnTabelGelezen t = tlm::LeesLijnTabel(*inhoud);
    if (!naam || !t.ok || t.tabel.bovenKolom() > 100) return fout(QStringLiteral(", regel %1").arg(std::max(t.foutRegel, 1)));
    st.ZittingNaam = *naam;
    for (int i = 1; i <= t.tabel.bovenRij(); ++i) {
        std::vector<QString> cellen(1);
        for (int k = 1; k <= t.tabel.bovenKolom(); ++k) cellen.push_back(t.tabel(i, k));
        st.LijnTabel.push_back(std::move(cellen));
    }
    if (st.Cel(1, 9) == QLatin1String("1")) st.NaamModus = true;
}

void LeesSpelers(tlmpublish::Staat& st) {
    st.LeesFout = 0;
    const int L = st.L();
    st.PaarTabel.assign(static_cast<size_t>(std::max(L, 0)) + 1, std::vector<QString>(33));
    const QString pad = tlm::PadIn(st.ZittingMap, QStringLiteral("Spelers.txt"));
    QString leesfout;
    const auto fout = [&](const QString& waar = QString()) {
        st.meldingen.waarschuwing(QStringLiteral("Er is een probleem met het lezen van het spelerbestand.\r\n\r\n") +
                                  QDir::toNativeSeparators(pad) + waar);
        st.LeesFout = 1;
    };
    const auto inhoud = st.ZittingMap.isEmpty() ? std::nullopt : tlm::LeesTekstBestand(pad, &leesfout);
    if (st.ZittingMap.isEmpty()) {
        // A club without a session chosen yet (a new club): nothing is missing.
        st.meldingen.waarschuwing(QStringLiteral("Er is in Talmoro nog geen zitting gekozen.\r\n\r\nKies daar een zitting "
                                                 "en start dit programma opnieuw."));
        st.LeesFout = 1;
        return;
    }
    if (!inhoud) return fout(leesfout.isEmpty() ? QString() : QStringLiteral(": ") + leesfout);
    QStringList items;
    for (const QString& regel : tlm::SplitsRegels(*inhoud)) {
        for (QString item : regel.split(u',')) {
            item = item.trimmed();
            const qsizetype h = item.indexOf(u'#');
            if (h >= 0) item = item.left(h).trimmed();
            if (!item.isEmpty()) items << item;
        }
    }
    // Every entry is a pair line the seating writes: "A01 100001 - 100002", "A06 0 - 0", a
    // place without a pair ("A05"), or, in a session of single players, one key
    // ("A01 100017"); a recovered session names its players, some of them by key
    // ("A03 100009 - AFW Afwezig"). Keys alone in a pairs file are two: one was cut short.
    static const QRegularExpression plaats(QStringLiteral("^[A-Z](\\d\\d)(?:\\s+(.*))?$"));
    static const QRegularExpression sleutels(QStringLiteral("^\\d+\\s*-\\s*\\d+$"));
    static const QRegularExpression sleutel(QStringLiteral("^\\d+$"));
    const bool paren = std::any_of(items.cbegin(), items.cend(), [](const QString& i) { return i.contains(u'-'); });
    for (const QString& item : items) {
        const QRegularExpressionMatch m = plaats.match(item);
        if (!m.hasMatch()) return fout(QStringLiteral(": '") + item + QStringLiteral("' is geen paarregel"));
        const QString entry = m.captured(2).trimmed();
        const bool namen = std::any_of(entry.cbegin(), entry.cend(), [](QChar c) { return c.isLetter(); });
        if (!entry.isEmpty() && !namen && !(paren ? sleutels : sleutel).match(entry).hasMatch())
            return fout(QStringLiteral(": paar '") + item + QStringLiteral("' is afgebroken of beschadigd"));
    }
    std::vector<std::vector<bool>> gezien(static_cast<size_t>(std::max(L, 0)) + 1, std::vector<bool>(33));
    for (int i = 1; i <= L; ++i) {
        const QChar letter(64 + i);
        for (const QString& item : items) {
            if (item.at(0) != letter) continue;
            const int paar = Geheel(item.mid(1, 2));
            if (paar < 0 || paar > 32) return fout(QStringLiteral(": paar '") + item + QStringLiteral("' past niet (hoogstens 32 paren)"));
            const qsizetype spatie = item.indexOf(u' ');
            st.PaarTabel[static_cast<size_t>(i)][static_cast<size_t>(paar)] = spatie < 0 ? QString() : item.mid(spatie + 1);
            gezien[static_cast<size_t>(i)][static_cast<size_t>(paar)] = true;
        }
    }
    // Every place of every line the line table gives is in the file, or it is not the
    // session's whole pairs file (a combination table seats other lines' pairs: none of its
    // own).
    QStringList weg;
    for (int i = 1; i <= L; ++i) {
        if (st.Cel(i, 7) == QLatin1String("1")) continue;
        const int n = std::min(Geheel(st.Cel(i, 3)), 32);
        for (int p = 1; p <= n; ++p)
            if (!gezien[static_cast<size_t>(i)][static_cast<size_t>(p)]) weg << QChar(64 + i) + tlm::MetNullen(p, 2);
    }
    if (!weg.isEmpty()) {
        for (auto& rij : st.PaarTabel) std::fill(rij.begin(), rij.end(), QString());
        return fout(QStringLiteral(": het bestand is niet heel, ") +
                    (weg.size() == 1 ? QStringLiteral("het paar ") + weg.front() + QStringLiteral(" ontbreekt")
                                     : QStringLiteral("de paren ") + weg.join(QStringLiteral(", ")) + QStringLiteral(" ontbreken")));
    }
}

void MeldWeigeringen(tlmpublish::Staat& st) {
    for (const auto& w : st.Weigeringen) {
        if (st.GemeldeWeigeringen.contains(w.melding)) continue;
        st.GemeldeWeigeringen << w.melding;
        st.meldingen.waarschuwing(w.melding);
    }
}

void LeesLijnUitslag(tlmpublish::Staat& st, bool melden) {
    st.LeesFout = 0;
    st.Weigeringen.clear();
    const QString pad = UitslagPad(st);
    QString leesfout;
    const auto regels = pad.isEmpty() ? std::nullopt : tlm::LeesRegels(pad, &leesfout);
    // The lines of the session are the pages of the display, with results or without.
    const size_t lijnen = st.LijnTabel.empty() ? 1 : st.LijnTabel.size();
    const bool leeg = regels && std::all_of(regels->begin(), regels->end(), [](const QString& r) { return r.trimmed().isEmpty(); });
    if (!regels || leeg) {
        // Nothing of what was read before stays on the display: it may no longer be what the
        // session holds. The lines keep their places, each a page that says why it shows no
        // standings, so the display goes on and shows the results again as soon as the file
        // is whole. A file that is there but empty or unreadable is named.
        const bool bestaat = !pad.isEmpty() && tlm::BestaatBestand(pad);
        const QString naam = QDir::toNativeSeparators(pad);
        const QString tekst = !bestaat ? QStringLiteral("Er zijn nog geen berekende uitslagen voorhanden.")
                              : leeg   ? QStringLiteral("Het uitslagbestand ") + QFileInfo(pad).fileName() +
                                           QStringLiteral(" is leeg: er zijn nog geen uitslagen voorhanden.")
                                       : QStringLiteral("Het uitslagbestand ") + QFileInfo(pad).fileName() +
                                           QStringLiteral(" kan niet worden gelezen: er wordt geen stand getoond.");
        const QString melding = !bestaat ? tekst
                                : leeg   ? QStringLiteral("Het uitslagbestand '") + naam + QStringLiteral("' is leeg: er zijn nog geen uitslagen voorhanden.")
                                         : QStringLiteral("Het uitslagbestand '") + naam + QStringLiteral("' kan niet worden gelezen") +
                                             (leesfout.isEmpty() ? QString() : QStringLiteral(" (") + leesfout + u')') +
                                             QStringLiteral(": er wordt geen stand getoond.");
        if (melden) st.meldingen.waarschuwing(melding);
        else st.Weigeringen.push_back({melding, tekst});
        st.LeesFout = 1;
        st.GeenUitslag = true;
        st.GeenUitslagTekst = tekst;
        st.UitslagRegels.assign(1, {});
        st.Rangorde.clear();
        std::fill(st.LijnAantallen.begin(), st.LijnAantallen.end(), 0);
        // One page for a top-integral list, one a line otherwise.
        const size_t paginas = st.Topintegraal() ? 2 : std::max<size_t>(lijnen, 1);
        if (st.LijnAantallen.size() < paginas) st.LijnAantallen.resize(paginas, 0);
        return;
    }
    st.GeenUitslagTekst.clear();
    st.GeenUitslag = false;
    st.UitslagRegels.assign(1, {});
    st.Rangorde.clear();
    st.Butler = false;
    QSet<QString> codes;   // the pair codes the file has a record of
    bool afgebroken = false;
    for (qsizetype nr = 0; nr < regels->size(); ++nr) {
        const QString& regel = regels->at(nr);
        if (regel.trimmed().isEmpty()) continue;
        QStringList f;
        tlm::ItemLezer lezer(regel);
        while (!lezer.eindeBestand()) {
            const auto item = lezer.volgende();
            if (!item) break;
            f << *item;
        }
        // A record of fewer than seven fields, with a text that does not end in its quote or
        // with a comma and nothing after it was cut short (the main program was writing, or a
        // copy broke off): what it holds of the score or the correction may be a part of it.
        // It is left out and named, as a garbled score is.
        if (f.size() < 7 || regel.count(u'"') % 2 != 0 || regel.trimmed().endsWith(u',')) {
            const QString begin = regel.trimmed().left(40);
            st.Weigeringen.push_back({QStringLiteral("In ") + QDir::toNativeSeparators(pad) + QStringLiteral(", regel ") +
                                          QString::number(nr + 1) + QStringLiteral(": het record is afgebroken (") + begin +
                                          QStringLiteral("); deze uitslag wordt niet getoond."),
                                      QStringLiteral("Regel ") + QString::number(nr + 1) + QStringLiteral(" van ") +
                                          QFileInfo(pad).fileName() +
                                          QStringLiteral(" is afgebroken; die uitslag wordt niet getoond")});
            afgebroken = true;
            continue;
        }
        if (f[2].isEmpty()) continue;
        const int lijn = f[2].at(0).unicode() - 64;
        const int paar = Geheel(f[2].mid(1));
        codes.insert(f[2].at(0) + QString::number(paar));
        if (lijn < 1 || lijn > 26) continue;
        // A score that is no number would show as 0,00% beside the record's own rank: the
        // record is left out, and the user told once which it is.
        const bool correctieFout = f.size() > 6 && !f[6].trimmed().isEmpty() && !IsScore(f[6]);
        if (!IsScore(f[4]) || correctieFout) {
            const QString weigering = QStringLiteral("In ") + QDir::toNativeSeparators(pad) + QStringLiteral(", regel ") +
                                      QString::number(nr + 1) + QStringLiteral(": de score '") +
                                      (correctieFout ? f[6] : f[4]) + QStringLiteral("' van paar ") + f[2] +
                                      QStringLiteral(" is geen getal; deze uitslag wordt niet getoond.");
            st.Weigeringen.push_back({weigering, QStringLiteral("Paar ") + f[2] + QStringLiteral(" niet getoond: score '") +
                                                     (correctieFout ? f[6] : f[4]) + QStringLiteral("' is geen getal (") +
                                                     QFileInfo(pad).fileName() + QStringLiteral(", regel ") +
                                                     QString::number(nr + 1) + u')'});
            continue;
        }
        tlmpublish::UitslagRegel r;
        r.rang = f[1];
        r.code = f[2];
        r.spelers = f[3];
        r.score = tlm::LeesDecimaal(f[4]);
        if (f.size() > 6 && !f[6].trimmed().isEmpty()) r.score += tlm::LeesDecimaal(f[6]);
        r.spellen = f.value(5);
        r.correctie = f.value(6);
        if (r.score > 1000) st.Butler = true;
        st.UitslagRegels.push_back(r);
        st.Rangorde.push_back({lijn, r.score, paar, static_cast<int>(st.UitslagRegels.size()) - 1});
    }
    // A pair of the session's pairs file without a record: the file is not the whole result
    // (a record was lost). The others show; the missing ones are named. After a record cut
    // short the file is already named as broken off, and what follows it is missing anyway.
    if (!afgebroken) {
        QStringList weg;
        for (int lijn = 1; lijn < static_cast<int>(st.PaarTabel.size()); ++lijn)
            for (int paar = 1; paar <= 32; ++paar) {
                const QString entry = st.PaarTabel[static_cast<size_t>(lijn)][static_cast<size_t>(paar)].trimmed();
                if (tlm::IsGeenPaar(entry)) continue;
                const QString code = QChar(64 + lijn) + QString::number(paar);
                if (!codes.contains(code)) weg << code;
            }
        if (!weg.isEmpty()) {
            const QString paren = (weg.size() == 1 ? QStringLiteral("paar ") : QStringLiteral("de paren ")) + weg.join(QStringLiteral(", "));
            st.Weigeringen.push_back({QStringLiteral("In ") + QDir::toNativeSeparators(pad) + QStringLiteral(" ontbreekt de uitslag van ") +
                                          paren + QStringLiteral(": het bestand is niet heel; de stand toont ") +
                                          (weg.size() == 1 ? QStringLiteral("dat paar") : QStringLiteral("die paren")) +
                                          QStringLiteral(" niet."),
                                      QFileInfo(pad).fileName() + QStringLiteral(" mist de uitslag van ") + paren});
        }
    }
    if (melden) MeldWeigeringen(st);
    const bool ti = st.Topintegraal();
    std::stable_sort(st.Rangorde.begin(), st.Rangorde.end(), [ti](const auto& a, const auto& b) {
        if (!ti && a.lijn != b.lijn) return a.lijn < b.lijn;
        if (a.score != b.score) return a.score < b.score;
        if (ti && a.lijn != b.lijn) return a.lijn < b.lijn;
        return a.paar < b.paar;
    });
    st.LijnAantallen.assign(1, 0);
    if (ti) {
        st.LijnAantallen.push_back(static_cast<int>(st.Rangorde.size()));
    } else {
        // Every line of the session is a page, also one without results yet.
        const int n = st.Rangorde.empty() ? 0 : st.Rangorde.back().lijn;
        st.LijnAantallen.resize(std::max(static_cast<size_t>(n) + 1, lijnen), 0);
        for (const auto& k : st.Rangorde) ++st.LijnAantallen[static_cast<size_t>(k.lijn)];
    }
}

QString SpelersNaarNamen(const tlmpublish::Staat& st, const QString& entry) {
    const auto [een, twee] = tlm::SplitsPaarNaam(entry);
    // A side that holds a name instead of a member key (a guest the seating or the terminals
    // named) is that name, as every program of the suite shows him.
    const auto speler = [&st](const QString& zijde) {
        const QString t = zijde.trimmed();
        return t.isEmpty() || IsGetal(t) ? Naam(st, Geheel(t)) : t;
    };
    if (!tlm::HeeftPaarStreep(entry)) return speler(een);
    const QString a = speler(een);
    const QString b = speler(twee);
    if (a.isEmpty() && b.isEmpty()) return QStringLiteral("-- Stilzit --");
    return a + QStringLiteral(" - ") + b;
}

QString PaarNaam(tlmpublish::Staat& st, int lijn, int paar) {
    if (lijn < 0 || lijn >= static_cast<int>(st.PaarTabel.size()) || paar < 0 || paar > 32) return {};
    const QString entry = st.PaarTabel[static_cast<size_t>(lijn)][static_cast<size_t>(paar)];
    if (!st.NaamModus) return SpelersNaarNamen(st, entry);
    if (entry.isEmpty()) return {};
    if (tlm::IsGeenPaar(entry)) return QStringLiteral("-- Stilzit --");
    // Names as players give them: a hyphen inside a name ("Jan-Willem", "Brouwer-Smit") is
    // part of it; the pair splits at " - ".
    auto [a, b] = tlm::SplitsPaarNaam(entry);
    if (!tlm::HeeftPaarStreep(entry)) {
        const QString s = entry.trimmed();
        return IsGetal(s) ? Naam(st, Geheel(s)) : s;
    }
    if (IsGetal(a)) a = Naam(st, Geheel(a));
    if (IsGetal(b)) b = Naam(st, Geheel(b));
    return a + QStringLiteral(" - ") + b;
}

}  // namespace modAlg
