#include "modFederatie.h"

#include "Bestanden.h"
#include "Melding.h"
#include "RankStaat.h"
#include "Tekst.h"

#include <QDate>
#include <QFile>
#include <QLocale>

#include <pugixml.hpp>

namespace ranking::modFederatie {

namespace {

QString Tekst(const pugi::xml_node& n) { return QString::fromUtf8(n.text().get()); }

QString DatumKort(const QString& datum) {
    QDate d = QDate::fromString(datum.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) d = QDate::fromString(datum, QStringLiteral("dd-MM-yyyy"));
    if (!d.isValid()) return datum;
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    QString maand = nl.monthName(d.month(), QLocale::ShortFormat);
    if (maand.endsWith(u'.')) maand.chop(1);
    return QString::number(d.day()) + u'-' + maand.left(3) + u'-' + QString::number(d.year());
}

QString Q(const QString& s) {
    QString t = s;
    t.replace(u'"', u'\'');
    return u'"' + t + u'"';
}

int ZoekSleutel(const RankStaat& st, const QString& nr, int vanaf) {
    if (nr.isEmpty()) return -1;
    for (int k = vanaf; k < static_cast<int>(st.SpelerNBBnrs.size()); ++k)
        if (st.SpelerNBBnrs[static_cast<size_t>(k)] == nr) return k;
    return -1;
}

}  // namespace

QString TussenPad(const QString& bestand) {
    const qsizetype p = bestand.lastIndexOf(u'.');
    return (p < 0 ? bestand + u'.' : bestand.left(p + 1)) + QStringLiteral("tmp");
}

XmlKop LeesXmlKop(const QString& bestand) {
    XmlKop k;
    pugi::xml_document doc;
    if (!doc.load_file(QFile::encodeName(tlm::ZoekPad(bestand)).constData())) return k;
    const auto naam = doc.select_node("//SessionName");
    if (!naam) return k;
    k.naam = Tekst(naam.node());
    const auto datum = doc.select_node("//SessionDate");
    if (!datum) return k;
    k.datum = Tekst(datum.node());
    const auto methode = doc.select_node("//Results/ReportableSessionResult/ScoreMethod");
    if (!methode) return k;
    const QString m = Tekst(methode.node()).toUpper();
    k.butler = m == u"MATCHPOINT" ? 0 : m == u"BUTLERIMP" ? 1 : -1;
    k.label = k.naam + QStringLiteral("    ") + DatumKort(k.datum);
    k.gelezen = true;
    return k;
}

bool LeesXmlUitslag(RankStaat& st, const QString& bestand) {
    st.LeesFout = 0;
    pugi::xml_document doc;
    const bool geladen = doc.load_file(QFile::encodeName(tlm::ZoekPad(bestand)).constData());
    pugi::xpath_node_set set;
    if (geladen) set = doc.select_nodes("//Results/ReportableSessionResult");
    if (set.empty()) {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(QStringLiteral("Er zijn geen uitslagen in dit bestand."), st.titel);
        return false;
    }
    QStringList regels;
    for (const auto& x : set) {
        const pugi::xml_node e = x.node();
        const auto lid = [&](const char* speler) {
            const pugi::xml_node p = e.child(speler);
            const QString nr = Tekst(p.child("LeagueId"));
            const int k = ZoekSleutel(st, nr, 100001);
            return k < 0 ? QString() : QString::number(k);
        };
        QString result = Tekst(e.child("Result"));
        result.replace(u'.', u',');
        regels << Q(QStringLiteral("1")) + u',' + Q(Tekst(e.child("ParticipantRank"))) + u',' +
                      Q(Tekst(e.child("ParticipantLabel"))) + u',' + Q(lid("PlayerOne") + QStringLiteral(" - ") + lid("PlayerTwo")) +
                      u',' + Q(result) + u',' + Q(Tekst(e.child("NumberOfBoards"))) + u',' + Q(QStringLiteral("0"));
    }
    QString fout;
    if (!tlm::SchrijfRegelsAtomair(TussenPad(bestand), regels, &fout)) {
        st.LeesFout = 1;
        const qsizetype s = bestand.lastIndexOf(u'/');
        st.meldingen.waarschuwing(QStringLiteral("Fout bij het lezen van '") + bestand.mid(s + 1) + QStringLiteral("'."),
                                  st.titel);
        return false;
    }
    return true;
}

bool Zod28IsButler(const QString& bestandsnaam) {
    const QString b = bestandsnaam.left(bestandsnaam.size() - 4);
    return !b.endsWith(u'0');
}

void Zod28NaamDatum(const QString& bestandsnaam, QString* naam, QString* datum) {
    const QString b = bestandsnaam.left(bestandsnaam.size() - 4);
    const qsizetype eerste = b.indexOf(u'_');
    const qsizetype laatste = b.lastIndexOf(u'_');
    if (eerste < 0) {
        if (naam) *naam = b;
        if (datum) datum->clear();
        return;
    }
    if (naam) *naam = b.left(eerste);
    if (datum) *datum = laatste > eerste ? b.mid(eerste + 1, laatste - eerste - 1) : QString();
}

QString NBBnrsNaarKeys(RankStaat& st, const QString& spelers, const QString& namen) {
    const qsizetype s = spelers.indexOf(u'-');
    const QString nr1 = (s < 0 ? spelers : spelers.left(s)).trimmed();
    const QString nr2 = s < 0 ? QString() : spelers.mid(s + 1).trimmed();
    const qsizetype n = namen.indexOf(u'-');
    const QString naam1 = (n < 0 ? namen : namen.left(n)).trimmed().toUpper();
    const QString naam2 = n < 0 ? QString() : namen.mid(n + 1).trimmed().toUpper();
    QString keys[2];
    const QString* nrs[2] = {&nr1, &nr2};
    const QString* nms[2] = {&naam1, &naam2};
    for (int i = 0; i < 2; ++i) {
        const int k = nrs[i]->isEmpty() ? 0 : ZoekSleutel(st, *nrs[i], 0);
        if (k < 0) {
            st.LeesFout = 2;
            st.meldingen.waarschuwing(QStringLiteral("Van de speler met NBBnr ") + *nrs[i] + QStringLiteral(" (= ") + *nms[i] +
                                          QStringLiteral(") bestaat geen NBBnr in TLM, dit moet u eerst herstellen.\r\n\r\n"
                                                         "U kunt dit doen door in TLM (bij Speler-adm) die speler het juiste NBBnr te geven."),
                                      st.titel);
        } else {
            keys[i] = QString::number(k);
        }
    }
    return keys[0] + QStringLiteral(" - ") + keys[1];
}

bool LeesZOD28Uitslag(RankStaat& st, const QString& bestand) {
    st.LeesFout = 0;
    const QString tussen = TussenPad(bestand);
    QFile::remove(tlm::ZoekPad(tussen));
    const auto fout = [&] {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(QStringLiteral("Fout bij het lezen van ") + bestand + u'.', st.titel);
        return false;
    };
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(bestand));
    if (!inhoud) return fout();
    tlm::ItemLezer l(*inhoud);
    QStringList regels;
    bool goed = true;
    while (!l.eindeBestand()) {
        const auto v = l.volgende(7);
        if (!v || !v->at(3).contains(u'-')) {
            goed = false;
            break;
        }
        const QString keys = NBBnrsNaarKeys(st, v->at(3), v->at(6));
        if (st.LeesFout == 2) break;
        regels << Q(v->at(0)) + u',' + Q(v->at(1)) + u',' + Q(v->at(2)) + u',' + Q(keys) + u',' + Q(v->at(4)) + u',' +
                      Q(v->at(5)) + u',' + Q(QStringLiteral("0"));
    }
    if (!regels.isEmpty()) tlm::SchrijfRegelsAtomair(tussen, regels);
    if (!goed) return fout();
    return st.LeesFout == 0;
}

}  // namespace ranking::modFederatie
