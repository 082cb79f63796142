#include "modLedenScript.h"

#include "Ledenbestand.h"
#include "Tekst.h"

#include <QDir>

#include <algorithm>

namespace modLedenScript {

namespace {

struct LsVelden {
    QStringList v;
    QString veld(int nr) const { return nr - 1 < v.size() ? v[nr - 1] : QString(); }  // counted from 1
    QString groep() const { return veld(3) + veld(17).toUpper(); }
};

// The member lines after the header line; blanks and tabs around a line are no part of it,
// and a line of blanks is no member.
QList<LsVelden> LsLeden(const QString& ledenbestand) {
    QList<LsVelden> leden;
    const QStringList regels = tlm::SplitsRegels(ledenbestand);
    for (qsizetype i = 1; i < regels.size(); ++i) {
        const QString r = regels[i].trimmed();
        if (!r.isEmpty()) leden.append({tlm::LedenRegelVelden(r)});
    }
    return leden;
}

bool LsBevat(const QString& keuze, const QString& groep) {
    return keuze.contains(u',' + groep + u'#', Qt::CaseInsensitive);
}

}  // namespace

QString LedenFout(const QString& ledenbestand, const QString& pad) {
    const QStringList regels = tlm::SplitsRegels(ledenbestand);
    for (qsizetype i = 1; i < regels.size(); ++i) {
        if (regels[i].trimmed().isEmpty()) continue;
        const qsizetype velden = tlm::LedenRegelVelden(regels[i].trimmed()).size();
        if (velden < 18)
            return QStringLiteral("Het ledenbestand '") + QDir::toNativeSeparators(pad) +
                   QStringLiteral("' is niet in orde: regel %1 heeft %2 van de 18 velden.").arg(i + 1).arg(velden);
    }
    return QString();
}

QString Naam::tekst() const { return QStringList{achternaam, groep, key, naam, nbbnr}.join(u','); }

QStringList Groepen(const QString& ledenbestand) {
    QStringList groepen;
    QString gezien;
    for (const LsVelden& l : LsLeden(ledenbestand)) {
        const QString g = l.groep();
        if (LsBevat(gezien, g)) continue;
        gezien += u',' + g + u'#';
        groepen << g;
    }
    std::stable_sort(groepen.begin(), groepen.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return groepen;
}

bool Overleden(const QString& status) {
    return status.size() > 4 && QStringLiteral("OVERLEDEN").contains(status.toUpper());
}

QString WeergaveNaam(const QString& voornaam, const QString& tusv, const QString& achternaam) {
    const QString v = voornaam.trimmed(), t = tusv.trimmed(), a = achternaam.trimmed();
    if (v.isEmpty() && t.isEmpty()) return a;
    return t.isEmpty() ? v + u' ' + a : v + u' ' + t + u' ' + a;
}

QList<Naam> Namen(const QString& ledenbestand, const QStringList& aangevinkt, bool partner) {
    QString keuze;
    for (const QString& g : aangevinkt) keuze += u',' + g + u'#';
    QList<Naam> namen;
    for (const LsVelden& l : LsLeden(ledenbestand)) {
        if (!LsBevat(keuze, l.groep())) continue;
        const QString achternaam = l.veld(6).trimmed();
        if (!partner && achternaam.contains(QLatin1String("PARTNER"), Qt::CaseInsensitive)) continue;
        if (achternaam.isEmpty() || Overleden(l.veld(16)) || achternaam == QLatin1String("(naam ontbreekt)")) continue;
        namen.append({achternaam, l.groep(), l.veld(2), WeergaveNaam(l.veld(4), l.veld(5), l.veld(6)), l.veld(18)});
    }
    std::stable_sort(namen.begin(), namen.end(), [](const Naam& a, const Naam& b) {
        return a.tekst().compare(b.tekst(), Qt::CaseInsensitive) < 0;
    });
    return namen;
}

QString ToonNamen(const QList<Naam>& namen) {
    qsizetype breed = 0;
    for (const Naam& n : namen) breed = std::max(breed, n.groep.size());
    QString t;
    int p = 0;
    for (const Naam& n : namen)
        t += QStringLiteral("%1").arg(++p, 4, 10, QLatin1Char('0')) + QStringLiteral("  ") + n.groep.leftJustified(breed) +
             QStringLiteral("  ") + n.key + QStringLiteral("  ") + n.nbbnr.rightJustified(8) + QStringLiteral("  ") +
             n.naam + QStringLiteral("\r\n");
    return t;
}

QString Ucode(int code) {
    return QStringLiteral("\\u00") + QString::number(code, 16).toUpper().rightJustified(2, u'0');
}

QString ScriptNaam(const QString& naam) {
    QString s;
    for (QChar c : naam) {
        if (c == u'\r' || c == u'\n') continue;
        if (c == u'\\' || c == u'\'') {
            s += u'\\';
            s += c;
            continue;
        }
        // A letter the file cannot hold as the script's own escape of its code ("Ł": \u0141).
        const auto b = tlm::Cp1252Byte(c);
        if (!b) s += QStringLiteral("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        else s += *b > 160 ? Ucode(*b) : QString(c);
    }
    return s;
}

tlm::Cp1252Codering Script(const QList<Naam>& namen) {
    QStringList r{QStringLiteral("var ids=[];"), QStringLiteral("var lid=[];"), QStringLiteral("var bnr=[];"),
                  QStringLiteral("function LedenNaarDims()"), QStringLiteral("{")};
    const auto regels = [&r](int nr, const QString& key, const QString& naam, const QString& nbbnr) {
        const QString n = QString::number(nr);
        r << QStringLiteral("ids[") + n + QStringLiteral("]='") + key + QStringLiteral("';")
          << QStringLiteral("lid[") + n + QStringLiteral("]='") + naam + QStringLiteral("';")
          << QStringLiteral("bnr[") + n + QStringLiteral("]='") + nbbnr + QStringLiteral("';");
    };
    regels(0, QStringLiteral("0"), QStringLiteral("-----  KIES NAAM  -----"), QStringLiteral("00000000"));
    // Entries are numbered without gaps, as the page's fill routine expects.
    int nr = 0;
    for (const Naam& n : namen) {
        if (n.groep.isEmpty()) continue;
        const QString nbb = n.nbbnr.trimmed().isEmpty() ? QStringLiteral("0") : n.nbbnr.trimmed();
        regels(++nr, n.key, ScriptNaam(n.naam), nbb.rightJustified(8, u'0'));
    }
    r << QStringLiteral("}") << QString() << QStringLiteral("LedenNaarDims();") << QString()
      << QStringLiteral("function VulCombo(cmbnaam)") << QStringLiteral("{") << QStringLiteral("var frm=document.forms[0];")
      << QStringLiteral("for (var i=0; i<lid.length; i++)") << QStringLiteral("{")
      << QStringLiteral("var y=document.createElement('option');") << QStringLiteral("y.text=lid[i];")
      << QStringLiteral("y.value=lid[i];") << QStringLiteral("var x=frm.elements[cmbnaam];")
      << QStringLiteral("try         {x.add(y,null);}") << QStringLiteral("catch(ex)   {x.add(y);}") << QStringLiteral("}")
      << QStringLiteral("}");
    return tlm::CodeerCp1252(tlm::VoegRegelsSamen(r) + QStringLiteral("\r\n"));
}

}  // namespace modLedenScript
