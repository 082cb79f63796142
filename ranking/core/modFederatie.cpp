#include "modFederatie.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Melding.h"
#include "Namen.h"
#include "RankStaat.h"
#include "Recordbestand.h"
#include "Tekst.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QHash>
#include <QLocale>

#include <pugixml.hpp>

#include <algorithm>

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

QString Q(const QString& s) { return tlm::WriteTekst(s); }

// Loads an XML file as the member import does: its bytes are read as the suite reads a text file
// (UTF-8 or UTF-16 where the file is so, else Windows-1252, which the federation program writes)
// and handed to the parser as UTF-8, so that an accented letter stays that letter.
// A document that does not parse whole (cut short, damaged) gives `fout`, naming the file and
// the line where it stops being XML.
bool LaadXml(pugi::xml_document& doc, const QString& bestand, QString* fout = nullptr) {
    const QString echt = tlm::ZoekPad(bestand);
    QString reden;
    const auto tekst = tlm::LeesTekstBestand(echt, &reden);
    if (!tekst) {
        if (fout) *fout = reden;
        return false;
    }
    const QByteArray utf8 = tekst->toUtf8();
    const pugi::xml_parse_result r =
        doc.load_buffer(utf8.constData(), static_cast<size_t>(utf8.size()), pugi::parse_default, pugi::encoding_utf8);
    if (r) return true;
    if (fout) {
        const qsizetype tot = std::clamp<qsizetype>(static_cast<qsizetype>(r.offset), 0, utf8.size());
        const int regel = 1 + static_cast<int>(utf8.left(tot).count('\n'));
        *fout = RecordFout(echt, regel, QStringLiteral("is geen heel XML meer: het document houdt daar op of is daar beschadigd"));
    }
    return false;
}

// The member keys by federation number, compared as numbers: the lowest key from `vanaf` up
// that holds the number.
class NBBnrIndex {
public:
    NBBnrIndex(const RankStaat& st, int vanaf) {
        for (int k = static_cast<int>(st.SpelerNBBnrs.size()) - 1; k >= std::max(vanaf, 0); --k) {
            const QString& nr = st.SpelerNBBnrs[static_cast<size_t>(k)];
            if (nr.isEmpty()) continue;
            const QString s = NBBnrVorm(nr);
            if (!s.isEmpty()) m_sleutels.insert(s, k);
        }
    }
    // The key of a number: 0 for no number (empty or zero: a guest, who is no member), -1 when
    // no member has it.
    int zoek(const QString& nr) const {
        const QString s = NBBnrVorm(nr);
        return s.isEmpty() ? 0 : m_sleutels.value(s, -1);
    }

private:
    QHash<QString, int> m_sleutels;
};

// A name from an export as the intermediate file holds it: one line of ordinary blanks, no
// double quote (the file's items are quoted), no " - " (the pair's two names are split there).
QString TussenNaam(const QString& naam) {
    QString n = tlm::GewoneBlanco(naam);
    n.replace(u'"', u'\'');
    n.replace(QStringLiteral(" - "), QStringLiteral("-"));
    return n;
}

// Field 7 of the intermediate file: the names of a pair with a guest (a player without member
// key) as the export gives them, "naam1 - naam2", so that the processing list can name the
// guest; "0" for a pair of members, and when the export names the guest not.
QString GastNamen(const RankStaat& st, const QString& k1, const QString& naam1, const QString& k2, const QString& naam2) {
    if (k1 != u"0" && k2 != u"0") return QStringLiteral("0");
    const auto naam = [&](const QString& k, const QString& gegeven) {
        if (!gegeven.trimmed().isEmpty() || k == u"0") return TussenNaam(gegeven);
        const QString lid = st.naam(k.toInt());
        return TussenNaam(lid.isEmpty() ? k : lid);
    };
    const QString a = naam(k1, naam1), b = naam(k2, naam2);
    return a.isEmpty() || b.isEmpty() ? QStringLiteral("0") : tlm::PaarNaam(a, b);
}

QString OnbekendNBBnrTekst(const QString& nr, const QString& naam) {
    return QStringLiteral("Van de speler met NBBnr ") + nr +
           (naam.isEmpty() ? QString() : QStringLiteral(" (= ") + naam + u')') +
           QStringLiteral(" bestaat geen NBBnr in TLM, dit moet u eerst herstellen.\r\n\r\n"
                          "U kunt dit doen door in TLM (bij Speler-adm) die speler het juiste NBBnr te geven.");
}

}  // namespace

QString NBBnrVorm(const QString& nr) {
    const QString t = nr.trimmed();
    if (t.isEmpty()) return QString();
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return t;
    qsizetype i = 0;
    while (i < t.size() && t[i] == u'0') ++i;
    return t.mid(i);
}

QString TussenPad(const RankStaat& st, const QString& bestand) {
    const QString naam = QFileInfo(bestand).fileName();
    const qsizetype p = naam.lastIndexOf(u'.');
    return tlm::PadIn(st.RankingsMap, (p < 0 ? naam + u'.' : naam.left(p + 1)) + QStringLiteral("tmp"));
}

XmlKop LeesXmlKop(const QString& bestand) {
    XmlKop k;
    pugi::xml_document doc;
    if (!LaadXml(doc, bestand)) return k;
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
    QString laadFout;
    if (!LaadXml(doc, bestand, &laadFout)) {
        // A cut or damaged export is named as such, not taken for one without results.
        st.LeesFout = 1;
        st.meldingen.waarschuwing(laadFout + QStringLiteral("\r\nDe uitslag wordt niet verwerkt."), st.titel);
        return false;
    }
    const pugi::xpath_node_set set = doc.select_nodes("//Results/ReportableSessionResult");
    if (set.empty()) {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(QStringLiteral("Er zijn geen uitslagen in dit bestand."), st.titel);
        return false;
    }
    const qsizetype s = bestand.lastIndexOf(u'/');
    const QString naam = bestand.mid(s + 1);
    const NBBnrIndex index(st, 100001);
    QStringList regels, onbekend;
    // A guest's name (or a label) the ranking's files cannot hold takes its nearest letters,
    // said once: one name does not stop the evening.
    tlm::Cp1252Aanpassingen aangepast;
    const auto zeg = qScopeGuard([&] { tlm::ZegAanpassingen(st.meldingen, aangepast); });
    const auto pas = [&](const QString& t) { return aangepast.pas(QDir::toNativeSeparators(tlm::ZoekPad(bestand)), t); };
    for (const auto& x : set) {
        const pugi::xml_node e = x.node();
        const QString label = Tekst(e.child("ParticipantLabel"));
        const auto lid = [&](const char* speler, int nummer) {
            const pugi::xml_node p = e.child(speler);
            const QString nr = Tekst(p.child("LeagueId")).trimmed();
            // A guest without a number is no member: key 0, and the evening is read.
            const int k = index.zoek(nr);
            if (k >= 0) return QString::number(k);
            const QString wie = Tekst(p.child("Name")).trimmed().toUpper();
            onbekend << QStringLiteral("  paar %1, speler %2: ").arg(label).arg(nummer) + QStringLiteral("NBBnr ") + nr +
                            (wie.isEmpty() ? QString() : QStringLiteral(" (= ") + wie + u')');
            return QString();
        };
        QString result = Tekst(e.child("Result"));
        result.replace(u'.', u',');
        const QString k1 = lid("PlayerOne", 1), k2 = lid("PlayerTwo", 2);
        const QString paar = k1 + QStringLiteral(" - ") + k2;
        const QString namen =
            GastNamen(st, k1, Tekst(e.child("PlayerOne").child("Name")), k2, Tekst(e.child("PlayerTwo").child("Name")));
        regels << Q(QStringLiteral("1")) + u',' + Q(Tekst(e.child("ParticipantRank"))) + u',' + Q(pas(label)) + u',' + Q(paar) +
                      u',' + Q(result) + u',' + Q(Tekst(e.child("NumberOfBoards"))) + u',' + Q(pas(namen));
    }
    if (!onbekend.isEmpty()) {
        // A pair that lacks a player would be stored without him, or not at all: the
        // result is taken whole or not.
        st.LeesFout = 2;
        st.meldingen.waarschuwing(
            (onbekend.size() == 1 ? QStringLiteral("Van deze speler in '%1' bestaat het NBBnr niet in TLM")
                                  : QStringLiteral("Van deze spelers in '%1' bestaat het NBBnr niet in TLM"))
                    .arg(naam) +
                QStringLiteral(", dit moet u eerst herstellen:\r\n\r\n") + onbekend.join(QStringLiteral("\r\n")) +
                QStringLiteral("\r\n\r\nU kunt dit doen door in TLM (bij Speler-adm) die speler het juiste NBBnr te "
                               "geven.\r\nDe uitslag wordt niet verwerkt."),
            st.titel);
        return false;
    }
    QString fout;
    const QString tussen = TussenPad(st, bestand);
    if (!tlm::SchrijfRegelsAtomair(tussen, regels, &fout)) {
        // The export was read; the file the result is read through could not be made.
        st.LeesFout = 1;
        st.meldingen.waarschuwing(QStringLiteral("Het tussenbestand '") + QDir::toNativeSeparators(tussen) +
                                      QStringLiteral("' kan niet worden geschreven: ") + fout +
                                      QStringLiteral("\r\nDe uitslag wordt niet verwerkt."),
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
    const auto [nr1, nr2] = tlm::SplitsPaarNaam(spelers);
    const auto [n1, n2] = tlm::SplitsPaarNaam(namen);
    const QString naam1 = n1.toUpper(), naam2 = n2.toUpper();
    QString keys[2];
    const QString* nrs[2] = {&nr1, &nr2};
    const QString* nms[2] = {&naam1, &naam2};
    const NBBnrIndex index(st, 0);
    for (int i = 0; i < 2; ++i) {
        const int k = index.zoek(*nrs[i]);
        if (k < 0) {
            st.LeesFout = 2;
            st.meldingen.waarschuwing(OnbekendNBBnrTekst(*nrs[i], *nms[i]), st.titel);
        } else {
            keys[i] = QString::number(k);
        }
    }
    return keys[0] + QStringLiteral(" - ") + keys[1];
}

bool LeesZOD28Uitslag(RankStaat& st, const QString& bestand) {
    st.LeesFout = 0;
    const QString tussen = TussenPad(st, bestand);
    QString fout;
    // An intermediate file of an earlier fetch that stays would be read as this result.
    if (!tlm::VerwijderBestand(tussen, &fout)) {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(fout + QStringLiteral("\r\nDe uitslag wordt niet verwerkt."), st.titel);
        return false;
    }
    const auto leesfout = [&](const QString& waarom) {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(QStringLiteral("Fout bij het lezen van ") + bestand + u'.' +
                                      (waarom.isEmpty() ? QString() : QStringLiteral("\r\n") + waarom),
                                  st.titel);
        return false;
    };
    const auto records = LeesRecords(bestand, 7, &fout);
    if (!records) return leesfout(tlm::BestaatBestand(bestand) ? fout : QString());
    QStringList regels;
    tlm::Cp1252Aanpassingen aangepast;   // as LeesXmlUitslag
    const auto zeg = qScopeGuard([&] { tlm::ZegAanpassingen(st.meldingen, aangepast); });
    const auto pas = [&](const QString& t) { return aangepast.pas(QDir::toNativeSeparators(tlm::ZoekPad(bestand)), t); };
    for (const Record& r : *records) {
        const QStringList& v = r.velden;
        if (!v.at(3).contains(u'-'))
            return leesfout(RecordFout(bestand, r.regel, QStringLiteral("noemt de spelers '%1' zonder \"-\" ertussen").arg(v.at(3))));
        const QString keys = NBBnrsNaarKeys(st, v.at(3), v.at(6));
        if (st.LeesFout == 2) break;
        const auto [k1, k2] = tlm::SplitsPaarNaam(keys);
        const auto [naam1, naam2] = tlm::SplitsPaarNaam(v.at(6));
        regels << Q(v.at(0)) + u',' + Q(v.at(1)) + u',' + Q(pas(v.at(2))) + u',' + Q(keys) + u',' + Q(v.at(4)) + u',' +
                      Q(v.at(5)) + u',' + Q(pas(GastNamen(st, k1, naam1, k2, naam2)));
    }
    QString schrijfFout;
    if (!regels.isEmpty() && !tlm::SchrijfRegelsAtomair(tussen, regels, &schrijfFout)) {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(QStringLiteral("Het tussenbestand '") + QDir::toNativeSeparators(tussen) +
                                      QStringLiteral("' kan niet worden geschreven: ") + schrijfFout,
                                  st.titel);
        return false;
    }
    return st.LeesFout == 0;
}

}  // namespace ranking::modFederatie
