/*
 * Turns split member records and a pair file into the JavaScript that fills the name lists of a
 * web form. VulGroepenlijst numbers the groups, LeesGroepsleden picks and sorts the members of the
 * ticked entries, and BouwScript writes them out with the settings, dates and group boxes. The
 * group number ties these steps together: it is read back from the ticked entry, sorts the
 * members, ends each member's id and is what the generated VulCombo looks for in a box. No state
 * is kept between calls, and the file readers report failure by an empty optional plus a sentence
 * in `fout`.
 */
#include "modMaakSript.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Ledenbestand.h"
#include "Namen.h"
#include "Tekst.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace webkalo {

// Also the last sort key in LeesGroepsleden, so another field order here can change the order of
// members whose surnames compare equal.
QString Lid::regel() const {
    return tlm::MetNullen(groep, 2) + u',' + achternaam + u',' + groepTekst + u',' + sleutel + u',' + naam + u',' +
           bondsnummer;
}

namespace modMaakSript {

namespace {

bool MsKleiner(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

// The group number in front of "(" at `haakje` in the joined ticked entries.
int MsGroepVoor(const QString& samen, qsizetype haakje) {
    // Each entry was joined with a comma in front, so the number lies between that comma and the
    // bracket. In ",2  (Gr02-)" the comma is at 0 and the bracket at 4, which leaves "2  " and
    // gives 2.
    const qsizetype komma = samen.lastIndexOf(u',', haakje);
    return tlm::GeheelDeel(tlm::Val(samen.mid(komma + 1, haakje - komma - 1).trimmed()));
}

// `kop` brings the opening quote, as in alg[0]=', and the closing one is added here. Without
// ScriptTekst a quote in the value would end the JavaScript string early.
QString MsTekstElement(const QString& kop, const QString& waarde) { return kop + ScriptTekst(waarde) + QStringLiteral("';"); }
QString MsGetalElement(const QString& kop, long long waarde) { return kop + QString::number(waarde) + u';'; }

}  // namespace

QStringList VulGroepenlijst(const std::vector<QStringList>& ledenVelden) {
    QStringList groepen;
    for (const QStringList& v : ledenVelden) {
        // Subgroups "a" and "A" of Gr05- give one entry, Gr05-A. Of group names that differ only
        // in case, the first spelling met is listed.
        const QString g = v.value(2) + v.value(16).toUpper();
        if (!groepen.contains(g, Qt::CaseInsensitive)) groepen << g;
    }
    // Numbers are given after sorting, so a group added to the file can shift those behind it, and
    // a number noted from an earlier list may then mean another group.
    std::stable_sort(groepen.begin(), groepen.end(), MsKleiner);
    QStringList lijst;
    for (int i = 0; i < groepen.size(); ++i)
        lijst << QString::number(i + 1) + (i + 1 < 10 ? QStringLiteral("  (") : QStringLiteral(" (")) + groepen.at(i) + u')';
    return lijst;
}

QString GroepUitRegel(const QString& entry) {
    const qsizetype open = entry.indexOf(u'(');
    const qsizetype dicht = entry.indexOf(u')');
    // A missing ")" gives -1, which is below any position of "(", so this test covers both
    // brackets.
    return (open < 0 || dicht < open) ? QString() : entry.mid(open + 1, dicht - open - 1);
}

std::vector<Lid> LeesGroepsleden(const std::vector<QStringList>& ledenVelden, const QStringList& aangevinkt,
                                 bool partnerOok) {
    QString samen;
    for (const QString& e : aangevinkt) samen += u',' + e;
    // With nothing ticked this text is empty, no group is found in it and the result is an empty
    // list.
    const QString samenHoog = samen.toUpper();
    std::vector<Lid> leden;
    for (const QStringList& v : ledenVelden) {
        const QString status = v.value(15);
        // The status is looked up inside the word, so five or more successive letters of it are
        // enough: "overl" drops the member, "over" does not.
        if (status.size() > 4 && QStringLiteral("OVERLEDEN").contains(status.toUpper())) continue;
        const QString groepTekst = v.value(2) + v.value(16);
        // The brackets belong to the search text, otherwise Gr05- would also be found in the entry
        // of Gr05-A.
        const qsizetype haakje = samenHoog.indexOf(u'(' + groepTekst.toUpper() + u')');
        if (haakje < 0) continue;
        // Looks at the surname field alone. BouwScript tests the start of the display name, which
        // also catches Partner as a first name.
        if (v.value(5).toUpper().contains(QLatin1String("PARTNER")) && !partnerOok) continue;
        Lid l;
        l.groep = MsGroepVoor(samen, haakje);
        l.achternaam = v.value(5).trimmed();
        if (l.achternaam.isEmpty() || l.achternaam == QLatin1String("(naam ontbreekt)")) continue;
        l.groepTekst = groepTekst;
        l.sleutel = v.value(1);
        // The parts there are, one blank between them ("van Berg" without a first name).
        l.naam = tlm::VolleNaam(tlm::NaamdelenUitLedenregel(v));
        l.bondsnummer = v.value(17).isEmpty() ? QStringLiteral("0") : v.value(17);
        leden.push_back(l);
    }
    // By group, then by surname in the Dutch order (Çelik under C, the infix apart), then as
    // the list line reads.
    std::stable_sort(leden.begin(), leden.end(), [](const Lid& a, const Lid& b) {
        if (a.groep != b.groep) return a.groep < b.groep;
        if (const int c = tlm::VergelijkNederlands(a.achternaam, b.achternaam); c != 0) return c < 0;
        return MsKleiner(a.regel(), b.regel());
    });
    return leden;
}

QString ToonLedenlijst(const std::vector<Lid>& leden, int groepBreedte) {
    QString t;
    int j = 0;
    for (const Lid& l : leden) {
        // The two brackets count towards `groepBreedte`, and the bound of 0 catches widths below
        // 2. leftJustified pads but does not cut here, so a longer group text pushes the name to
        // the right.
        t += tlm::MetNullen(++j, 4) + QStringLiteral("  ") + tlm::MetNullen(l.groep, 2) + QStringLiteral("=(") +
             l.groepTekst.leftJustified(std::max(0, groepBreedte - 2)) + QStringLiteral(")  ") + l.naam + QStringLiteral("\r\n");
    }
    return t;
}

std::optional<std::vector<QStringList>> LeesLeden(const QString& spelerMap, QString* fout, tlm::Cp1252Aanpassingen* aangepast) {
    auto gelezen = tlm::LeesLedenHeel(spelerMap, fout, aangepast);
    if (!gelezen) return std::nullopt;
    return std::move(gelezen->leden);
}

std::optional<QStringList> LeesPartnerbestand(const QString& pad, QString* fout) {
    const QString gevonden = tlm::ZoekPad(pad);
    // No file is an ordinary case and gives a list without pairs; nullopt is kept for a file that
    // is there but cannot be used.
    if (!tlm::BestaatBestand(gevonden)) return QStringList();
    QString leesfout;
    const auto regels = tlm::LeesRegels(gevonden, &leesfout);
    const QString naam = QStringLiteral("Het parenbestand '") + QDir::toNativeSeparators(gevonden) + u'\'';
    if (!regels) {
        if (fout) *fout = naam + QStringLiteral(" kan niet worden gelezen") + (leesfout.isEmpty() ? QString() : QStringLiteral(": ") + leesfout) + u'.';
        return std::nullopt;
    }
    if (regels->isEmpty()) return QStringList();
    QString eerste = regels->first().trimmed();
    const qsizetype komma = eerste.indexOf(u',');
    if (komma >= 0) eerste.truncate(komma);
    // Splitting an empty text would give one empty entry instead of an empty list.
    if (eerste.isEmpty()) return QStringList();
    const QStringList paren = eerste.split(u'#');
    // What follows the last "#" is an entry cut short when it holds anything.
    for (qsizetype i = 0; i < paren.size(); ++i) {
        const QString& p = paren[i];
        const bool laatste = i + 1 == paren.size();
        if (laatste && p.isEmpty()) break;
        // A last entry with content is refused even when it looks like a full pair, because its
        // closing "#" is missing. The others need thirteen characters, digits and dashes only,
        // with a dash at index 6.
        if (laatste || p.size() != 13 || p.at(6) != u'-' ||
            !std::all_of(p.cbegin(), p.cend(), [](QChar c) { return c == u'-' || (c >= u'0' && c <= u'9'); })) {
            // arg works on the literal alone, before it is joined to `naam`, so a percent sign in
            // the path is not taken for a place marker.
            if (fout)
                *fout = naam + QStringLiteral(" is beschadigd: paar %1 ('%2') is geen paar van twee keys.").arg(i + 1).arg(p.left(20));
            return std::nullopt;
        }
    }
    return paren;
}

QString ZoekPartner(const QStringList& parenlijst, const QString& sleutel) {
    QString partner;
    // Stops before the last entry, the empty one behind the closing "#"; a list without it would
    // lose its last pair. There is no early exit, so that a later pair can override an earlier
    // one.
    for (qsizetype i = 0; i + 1 < parenlijst.size(); ++i) {
        if (!tlm::HeeftPaarStreep(parenlijst.at(i))) continue;
        const auto [een, twee] = tlm::SplitsPaarNaam(parenlijst.at(i));
        if (sleutel == een) partner = twee;
        else if (sleutel == twee) partner = een;
    }
    return partner;
}

QString GroepLijst(const QString& vak) {
    // 000 is the group of the heading lid[0], so the heading appears in all four name lists, even
    // for an empty box. The "#" signs stop a search from matching across two numbers: 012 and 034
    // side by side would contain 120.
    QString lijst = QStringLiteral("#000");
    for (const QString& deel : vak.trimmed().split(u',', Qt::SkipEmptyParts))
        lijst += u'#' + tlm::MetNullen(tlm::GeheelDeel64(tlm::Val(deel)), 3);
    return lijst;
}

QString ScriptTekst(const QString& waarde) {
    QString uit;
    uit.reserve(waarde.size() + 8);
    for (const QChar c : waarde) {
        // Going character by character keeps the backslash added before a quote from being escaped
        // again. A character beyond 16 bits arrives as two code units and becomes two escapes,
        // which JavaScript reads as one character.
        if (c == u'\'') uit += QStringLiteral("\\'");
        else if (c == u'\\') uit += QStringLiteral("\\\\");
        else if (c.unicode() > 127 || c.unicode() < 32)
            uit += QStringLiteral("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        else uit += c;
    }
    return uit;
}

QString RgbTekst(int kleur) {
    // The lowest byte is red, the third is blue and the top one is ignored. 65535 is 0x00FFFF: red
    // and green 255, blue 0.
    const unsigned k = static_cast<unsigned>(kleur);
    return QStringLiteral("rgb(%1,%2,%3)").arg(k & 255).arg((k >> 8) & 255).arg((k >> 16) & 255);
}

QString BouwScript(const ScriptInvoer& in) {
    QStringList r;
    r << QStringLiteral("var alg=[];") << MsTekstElement(QStringLiteral("alg[0]='"), in.clubnaam)
      << MsTekstElement(QStringLiteral("alg[1]='"), in.moment) << MsGetalElement(QStringLiteral("alg[2]="), in.chk1)
      << MsGetalElement(QStringLiteral("alg[3]="), in.chk2) << MsTekstElement(QStringLiteral("alg[4]='"), in.contactpersoon)
      << MsTekstElement(QStringLiteral("alg[5]='"), in.eindtijd) << MsGetalElement(QStringLiteral("alg[6]="), in.toonInvallers)
      << MsGetalElement(QStringLiteral("alg[7]="), in.toonPartner) << MsGetalElement(QStringLiteral("alg[8]="), 1) << QString();

    const KopInstellingen& k = in.kop;
    r << QStringLiteral("var ikop=[];") << MsTekstElement(QStringLiteral("ikop[0]='"), k.koptekst)
      << MsTekstElement(QStringLiteral("ikop[1]='"), k.kopfont) << MsGetalElement(QStringLiteral("ikop[2]="), k.kopvet)
      << MsGetalElement(QStringLiteral("ikop[3]="), k.kophoog) << MsTekstElement(QStringLiteral("ikop[4]='"), RgbTekst(k.kopkleur))
      << MsTekstElement(QStringLiteral("ikop[5]='"), RgbTekst(k.kopback)) << MsGetalElement(QStringLiteral("ikop[6]="), k.logojn)
      << MsTekstElement(QStringLiteral("ikop[7]='"), k.logofile) << MsGetalElement(QStringLiteral("ikop[8]="), k.logomarge)
      << MsGetalElement(QStringLiteral("ikop[9]="), k.kopvert) << MsTekstElement(QStringLiteral("ikop[10]='"), k.tekstlo)
      << MsTekstElement(QStringLiteral("ikop[11]='"), k.tekstro) << MsGetalElement(QStringLiteral("ikop[12]="), k.kopvakbr)
      << MsGetalElement(QStringLiteral("ikop[13]="), k.kopvakho) << QString();

    r << QStringLiteral("var actem=[];") << QStringLiteral("function ActemNaarDim()") << QStringLiteral("{");
    int n = 0;
    for (const QString& a : in.adressen) {
        const QString adres = a.trimmed();
        // The index rises only for addresses that are written, so blank ones leave no holes in
        // actem.
        if (adres.isEmpty()) continue;
        r << MsTekstElement(QStringLiteral("actem[%1]='").arg(n++), adres);
    }
    r << QStringLiteral("}") << QStringLiteral("ActemNaarDim();") << QString();

    r << QStringLiteral("var dag=[];") << QStringLiteral("function DagenNaarDim()") << QStringLiteral("{");
    n = 0;
    for (const QString& d : in.dagen) r << MsTekstElement(QStringLiteral("dag[%1]='").arg(n++), d.right(8));
    r << QStringLiteral("}") << QStringLiteral("DagenNaarDim();") << QString();

    r << QStringLiteral("function format(num, size) {") << QStringLiteral("var s = num + '';")
      << QStringLiteral("while (s.length < size) s = '0' + s;") << QStringLiteral("return s;}") << QString()
      << QStringLiteral("var idbnrbes=[];") << QStringLiteral("var lid=[];");
    for (int b = 0; b < 4; ++b) r << QStringLiteral("var DUM1%1='").arg(b) + GroepLijst(in.groepvakken[b]) + QStringLiteral("';");
    r << QString() << QStringLiteral("function LedenNaarDims()") << QStringLiteral("{")
      << MsTekstElement(QStringLiteral("lid[0]='"), QStringLiteral("-----  KIES NAAM  -----"))
      << MsTekstElement(QStringLiteral("idbnrbes[0]='"), QStringLiteral("000000000000000000"));
    // Members are numbered without gaps: the site fills its boxes up to the list's length.
    int i = 0;
    for (const Lid& l : in.leden) {
        // Has to come before the count goes up: VulCombo calls substring on each id up to the
        // length of lid, and a hole in the array would stop it with an error.
        if (!in.partnerOok && l.naam.toUpper().startsWith(QLatin1String("PARTNER"))) continue;
        ++i;
        const QString partner = in.toonPartner ? ZoekPartner(in.parenlijst, l.sleutel) : QString();
        // Eighteen digits in fixed places: key 0-5, partner 6-14, group 15-17. Key 100001 with
        // partner 100003 in group 1 gives 100001000100003001; without a partner the middle nine
        // are zeros. VulCombo takes the group with substring(15,18), so these widths and that call
        // must change together.
        const QString id = tlm::MetNullen(tlm::GeheelDeel64(tlm::Val(l.sleutel)), 6) +
                           tlm::MetNullen(tlm::GeheelDeel64(tlm::Val(partner)), 9) + tlm::MetNullen(l.groep, 3);
        r << MsTekstElement(QStringLiteral("lid[%1]='").arg(i), l.naam) << MsTekstElement(QStringLiteral("idbnrbes[%1]='").arg(i), id);
    }
    r << QStringLiteral("}") << QString() << QStringLiteral("LedenNaarDims();") << QString();

    const auto vak = [&](int b) { return ScriptTekst(in.vaknamen[static_cast<size_t>(b)]); };
    // The first and third box leave out names that start with exactly "Partner", the second and
    // fourth keep them. A `cmbnaam` that is none of the four leaves oke at 0 and adds nothing. The
    // catch serves browsers whose add does not accept null as second argument.
    r << QStringLiteral("function VulCombo(cmbnaam)") << QStringLiteral("{") << QStringLiteral("var frm=document.forms[0];")
      << QStringLiteral("for (var i=0; i<lid.length; i++)") << QStringLiteral("{") << QStringLiteral("var oke = 0;")
      << QStringLiteral("var zoek = idbnrbes[i].substring(15,18);")
      << QStringLiteral("if (cmbnaam == '") + vak(0) + QStringLiteral("'){")
      << QStringLiteral("    if (DUM10.indexOf(zoek) > -1){oke=1} ")
      << QStringLiteral("    if (lid[i].substring(0,7)=='Partner') {oke=0}") << QStringLiteral("    }")
      << QStringLiteral("if (cmbnaam == '") + vak(1) + QStringLiteral("'){")
      << QStringLiteral("    if (DUM11.indexOf(zoek) > -1){oke=1} }")
      << QStringLiteral("if (cmbnaam == '") + vak(2) + QStringLiteral("'){")
      << QStringLiteral("    if (DUM12.indexOf(zoek) > -1){oke=1}")
      << QStringLiteral("    if (lid[i].substring(0,7)=='Partner') {oke=0}") << QStringLiteral("    }")
      << QStringLiteral("if (cmbnaam == '") + vak(3) + QStringLiteral("'){")
      << QStringLiteral("    if (DUM13.indexOf(zoek) > -1){oke=1} }") << QStringLiteral("if (oke == 1) {")
      << QStringLiteral("var y=document.createElement('option');") << QStringLiteral("y.text=lid[i];")
      << QStringLiteral("y.value=idbnrbes[i];") << QStringLiteral("var x=frm.elements[cmbnaam];")
      << QStringLiteral("try         {x.add(y,null);}") << QStringLiteral("catch(ex)   {x.add(y);}") << QStringLiteral("}")
      << QStringLiteral("}") << QStringLiteral("}") << QString();
    // The last element is an empty string, so the join ends in one line break and the one added
    // here makes the closing empty line.
    return r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool SchrijfScriptbestand(const QString& pad, const QString& tekst, QString* fout) {
    return tlm::SchrijfAtomair(pad, tlm::CodeerCp1252(tekst), fout);
}

}  // namespace modMaakSript
}  // namespace webkalo
