/*
 * Converts individual schemas between database rows, schema text and seat tables, with all results
 * kept in the shared Staat. HaalIndivSchemaUitNBB collects and sorts the rows and passes them to
 * MaakIndivSchemaTekst, which writes a heading and the round lines. LeesIndivSchema reads that
 * same layout back from the schema file, while BouwIndivSchema turns round texts from
 * modHaalSchemadata into number pairs per table side. Writer and readers depend on fixed character
 * positions: a group is 13 characters wide and repeats every 14.
 */
#include "modzzIndvHaalop.h"

#include "AccessBestand.h"
#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modHaalSchemadata.h"

#include <algorithm>

namespace modzzIndvHaalop {

using talmoro::Staat;

namespace {

int IndivGetal(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }

// "03_12-05_07:A": North_South-East_West:board group letter.
QString IndivGroep(const IndivRij& r) {
    // Group 1 gives 'A' (65) and 26 gives 'Z'. Group 0 gives '@' (64), the mark by which
    // BouwIndivSchema skips a table, so the clamp must keep 0.
    return tlm::MetNullen(r.noord, 2) + u'_' + tlm::MetNullen(r.zuid, 2) + u'-' + tlm::MetNullen(r.oost, 2) + u'_' +
           tlm::MetNullen(r.west, 2) + u':' + QChar(64 + std::clamp(r.spelgroep, 0, 26));
}

// Half the players, as the description shows it ("4,5" for nine players).
QString IndivHelft(int spelers) {
    return spelers % 2 == 0 ? QString::number(spelers / 2) : QString::number(spelers / 2) + QStringLiteral(",5");
}

}  // namespace

bool HaalIndivSchemaUitNBB(Staat& st, int nummer, const QString& naam, int spelers) {
    std::vector<IndivRij> rijen;
    // Without an open database the result is empty but not damaged, so it ends in the "geen
    // regels" warning below.
    const auto tabel = st.SchemaDatabase ? st.SchemaDatabase->leesTabel(QStringLiteral("schemaindividueel"))
                                         : std::nullopt;
    if (tabel.beschadigd()) {
        st.meldingen().waarschuwing(tabel.reden());
        return false;
    }
    if (tabel) {
        for (size_t r = 0; r < tabel->rijen.size(); ++r) {
            const auto v = [&](const char* k) { return IndivGetal(tabel->waarde(r, QString::fromLatin1(k))); };
            if (v("schemaid") != nummer) continue;
            rijen.push_back({v("autoid"), v("schemaid"), v("ronde"), v("tafel"), v("noord"), v("zuid"), v("oost"),
                             v("west"), v("spelgroep")});
        }
    }
    if (rijen.empty()) {
        st.meldingen().waarschuwing(QStringLiteral("Voor schemanr ") + QString::number(nummer) +
                                    QStringLiteral(" zijn geen regels voorhanden!"));
        return false;
    }
    // MaakIndivSchemaTekst closes a round line on meeting the highest table number, so the tables
    // of a round must arrive together and in ascending order.
    std::stable_sort(rijen.begin(), rijen.end(), [](const IndivRij& a, const IndivRij& b) {
        return a.ronde != b.ronde ? a.ronde < b.ronde : a.tafel < b.tafel;
    });
    MaakIndivSchemaTekst(st, rijen, nummer, naam, spelers);
    return true;
}

void MaakIndivSchemaTekst(Staat& st, const std::vector<IndivRij>& rijen, int nummer, const QString& naam,
                          int spelers) {
    // The highest numbers must be known before any line is built, because IndivTafels decides
    // where a round line ends.
    st.AantalRondes = 0;
    st.IndivTafels = 0;
    st.IndivSpelgroepen = 0;
    for (const IndivRij& r : rijen) {
        st.AantalRondes = std::max(st.AantalRondes, r.ronde);
        st.IndivTafels = std::max(st.IndivTafels, r.tafel);
        st.IndivSpelgroepen = std::max(st.IndivSpelgroepen, r.spelgroep);
    }

    // Three lines precede the rounds: an empty one, the description and the table headings. The
    // last two are filled in by index further on.
    st.SchemaTekstRegels = QStringList{QString(), QString(), QString()};
    QString verzameld;
    for (const IndivRij& r : rijen) {
        // A round that lacks its last table runs on into the next round's line.
        verzameld += (verzameld.isEmpty() ? QString() : QStringLiteral("|")) + IndivGroep(r);
        if (r.tafel == st.IndivTafels) {
            st.SchemaTekstRegels << QStringLiteral("Ronde ") + QString::number(r.ronde) + u'|' + verzameld;
            verzameld.clear();
        }
    }

    // LeesIndivSchema picks this heading apart by position: the number at 0-7, rounds at 12-13 and
    // tables at 15-16. Schema 321 for 14 players starts as "00000321P14R".
    st.SchemaKopTekst = tlm::MetNullen(nummer, 8) + u'P' + tlm::MetNullen(spelers, 2) + u'R' +
                        tlm::MetNullen(st.AantalRondes, 2) + u'T' + tlm::MetNullen(st.IndivTafels, 2) + u'G' +
                        tlm::MetNullen(st.IndivSpelgroepen, 2) + QStringLiteral("##") +
                        QString(QStringLiteral("Individueel ") + naam).replace(u' ', u'_');
    st.SchemaTekstRegels[1] = QStringLiteral("Schemanr:") + QString::number(nummer) +
                              QStringLiteral(" Individueel: voor ") + QString::number(spelers) +
                              QStringLiteral(" spelers (= ") + IndivHelft(spelers) + QStringLiteral(" paren)") +
                              QStringLiteral(" en ") + QString::number(st.IndivTafels) + QStringLiteral(" tafels.");
    QString kop;
    // Each later heading takes 11 spaces plus "T02", the 14 characters of a group with its bar.
    // After "Ronde 1|" the first group starts at 8, so T01 at 13 stands above its middle.
    for (int t = 1; t <= st.IndivTafels; ++t)
        kop += QString(t == 1 ? 13 : 11, u' ') + u'T' + tlm::MetNullen(t, 2);
    st.SchemaTekstRegels[2] = kop;
}

void LeesIndivSchema(Staat& st, int nummer) {
    st.LeesStatus = 0;
    st.SchemaTekstRegels = QStringList{QString()};
    // Emptied before the file is read, so that both early returns leave no seats of an earlier
    // schema behind.
    st.IndivSchemaTabel.maak(0, 0);
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(st.SchemaBestand));
    if (!inhoud) return;
    // Line by line: a description may hold a comma ("4,5 paren").
    const QStringList regels = tlm::SplitsRegels(*inhoud);
    const QString gezocht = tlm::MetNullen(nummer, 8);
    qsizetype k = 0;
    while (k < regels.size() && regels[k].left(8) != gezocht) ++k;
    if (k == regels.size()) return;
    st.AantalRondes = IndivGetal(regels[k].mid(12, 2));
    st.IndivTafels = IndivGetal(regels[k].mid(15, 2));
    QStringList rondeRegels;
    // Skips the heading, description and table headings; the first line that is not a round ends
    // the schema.
    for (qsizetype i = k + 3; i < regels.size() && regels[i].left(5).toUpper() == u"RONDE"; ++i) rondeRegels << regels[i];
    st.IndivSchemaTabel.maak(st.AantalRondes, st.IndivTafels);
    for (const QString& regel : rondeRegels) {
        const qsizetype streep = regel.indexOf(u'|');
        if (streep < 0) continue;
        const QString voor = regel.left(streep);
        const int ronde = IndivGetal(voor.mid(voor.indexOf(u' ') + 1));
        const QString rest = regel.mid(streep + 1) + u'|';
        for (int t = 1; t <= st.IndivTafels; ++t) {
            // Table 2 starts at 14, with its numbers at 14, 17, 20 and 23 and its letter at 26. A
            // shorter remainder means that the line has no more tables.
            const QString g = rest.mid(14 * t - 14, 14);
            if (g.size() < 13) break;
            st.IndivSchemaTabel.zet(ronde, t, 1, IndivGetal(g.mid(0, 2)));
            st.IndivSchemaTabel.zet(ronde, t, 2, IndivGetal(g.mid(3, 2)));
            st.IndivSchemaTabel.zet(ronde, t, 3, IndivGetal(g.mid(6, 2)));
            st.IndivSchemaTabel.zet(ronde, t, 4, IndivGetal(g.mid(9, 2)));
            st.IndivSchemaTabel.zet(ronde, t, 5, g.at(12).unicode() - 64);
        }
    }
}

}  // namespace modzzIndvHaalop

namespace modAlgemeen {

void BouwIndivSchema(talmoro::Staat& st) {
    st.LeesStatus = 0;
    const int spelersA = tlm::RondGeheel(tlm::Val(st.LijnTabel.waarde(1, 3)));
    st.RondeTafelParen.maak(tlm::RondGeheel(tlm::Val(st.LijnTabel.waarde(1, 14))),
                            tlm::RondGeheel(spelersA / 2.0));
    for (const QString& ingang : st.cmbPr) {
        if (ingang.isEmpty()) continue;
        const int lijn = ingang.at(0).unicode() - 64;
        if (lijn < 1 || lijn > st.LijnTabel.bovenRij()) continue;
        const int schema = tlm::RondGeheel(tlm::Val(st.LijnTabel.waarde(lijn, 12)));
        // A schema that cannot be read ends the whole build; pairs of lines handled before it stay
        // in the table.
        if (!modHaalSchemadata::LeesSchemaRondes(st, lijn, schema)) return;
        const int rondes = tlm::RondGeheel(tlm::Val(st.LijnTabel.waarde(lijn, 14)));
        for (int i = 1; i <= rondes && i < st.SchemaRondes.size(); ++i) {
            const QString tafels = st.SchemaRondes[i].mid(6);
            const int groepen = tlm::RondGeheel(tafels.size() / 14.0);
            int j = 0;
            for (int k = 1; k <= groepen; ++k) {
                // Group 1 starts at 1 and group 2 at 15, each after one separator character.
                const QString g = tafels.mid(14 * k - 13, 13);
                if (g.size() < 13 || g.at(12).unicode() == 64) continue;
                const auto getal = [&](int van) { return QString::number(tlm::RondGeheel(tlm::Val(g.mid(van, 2)))); };
                // Each table fills two positions, north-south and then east-west. Index 1 keeps
                // the leading zeros ("03,12"), index 2 drops them ("3,12").
                st.RondeTafelParen.zet(i, j + 1, 1, g.mid(0, 2) + u',' + g.mid(3, 2));
                st.RondeTafelParen.zet(i, j + 1, 2, getal(0) + u',' + getal(3));
                st.RondeTafelParen.zet(i, j + 2, 1, g.mid(6, 2) + u',' + g.mid(9, 2));
                st.RondeTafelParen.zet(i, j + 2, 2, getal(6) + u',' + getal(9));
                // Raised only for a table in use, so skipped groups leave no gap in the positions.
                j += 2;
            }
        }
    }
}

}  // namespace modAlgemeen
