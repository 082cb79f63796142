#include "modAlgemeen.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Melding.h"
#include "modTLM.h"
#include "Staat.h"
#include "Tekst.h"

#include <QDir>
#include <QRegularExpression>

namespace modAlgemeen {

QString RegelsNaarHekjes(const QString& tekst) {
    QString t = tekst;
    t.replace(QLatin1String("\r\n"), QLatin1String("#"));
    t.replace(u'\n', u'#');
    t.replace(u'\r', u'#');
    while (t.endsWith(QLatin1String("##"))) t.chop(1);
    return t;
}

QString HekjesNaarRegels(const QString& tekst) { return QString(tekst).replace(u'#', u'\n'); }

QStringList SlemsIniRegels(const grandelo::Staat& st, const QStringList& selectie) {
    const auto n = [](int v) { return QString::number(v); };
    QStringList r = {
        QStringLiteral("CHK1=") + n(st.CHK1),          QStringLiteral("CHK2=") + n(st.CHK2),
        QStringLiteral("CHK2A=") + n(st.CHK2A),        QStringLiteral("CHK4=") + n(st.CHK4),
        QStringLiteral("CMB7=") + n(st.CMB7),          QStringLiteral("CMB6=") + n(st.CMB6),
        QStringLiteral("CMB7D=") + n(st.CMB7D),        QStringLiteral("CMB6D=") + n(st.CMB6D),
        QStringLiteral("CHKRANG=") + n(st.RangExEquo), QStringLiteral("CHKSPECS=") + n(st.ToonSpecs),
        QStringLiteral("NULTO=") + n(st.NulTonen),     QStringLiteral("TEXT1=") + RegelsNaarHekjes(st.GroepTekst),
        QStringLiteral("GRSTRING=") + st.GRSTRING,     QStringLiteral("FILTER=") + st.FILTER,
    };
    return r + selectie;
}

namespace {
// The key of a ticked session whose part, written as it stands, would read as something else:
// a key ("WORD=…", a folder of a session without a date may be named so) or a section ("[…").
const QString kZittingSleutel = QStringLiteral("ZIT=");

bool IsGewoneSelectieRegel(const QString& t) {
    static const QRegularExpression sleutel(QStringLiteral("^\\s*[A-Za-z][A-Za-z0-9_]*\\s*="));
    return !t.isEmpty() && !t.startsWith(u'[') && !sleutel.match(t).hasMatch();
}
}  // namespace

bool IsSelectieRegel(const QString& regel) {
    const QString t = regel.trimmed();
    return t.startsWith(kZittingSleutel) || IsGewoneSelectieRegel(t);
}

QString SelectieRegel(const QString& deel) {
    // A part with a date, as every version wrote it, stays as it is; only a part that would
    // not read back as a ticked session gets the key.
    return IsGewoneSelectieRegel(deel) ? deel : kZittingSleutel + deel;
}

QStringList SlemsIniBestand(const QStringList& bestaand, const QStringList& eigen, const QStringList& selectie) {
    // The part before the file's first section is this program's: its keys, the selection and
    // the keys another version wrote; a section and what follows it are left as they are.
    qsizetype sectie = 0;
    while (sectie < bestaand.size() && !bestaand.at(sectie).trimmed().startsWith(u'[')) ++sectie;
    QStringList kop;
    for (qsizetype i = 0; i < sectie; ++i) {
        if (IsSelectieRegel(bestaand.at(i))) continue;
        // A ticked session an older version wrote without the key, now written with it.
        if (selectie.contains(kZittingSleutel + bestaand.at(i).trimmed())) continue;
        kop << bestaand.at(i);
    }
    kop = tlm::VervangEigenRegels(kop, eigen);
    // The selection comes after the last of the own keys, in the order of the list.
    qsizetype na = 0;
    for (qsizetype i = 0; i < kop.size(); ++i)
        for (const QString& e : eigen)
            if (kop.at(i) == e) na = i + 1;
    QStringList uit = kop.mid(0, na) + selectie + kop.mid(na);
    QStringList rest = bestaand.mid(sectie);
    while (!rest.isEmpty() && rest.last().trimmed().isEmpty()) rest.removeLast();
    return uit + rest;
}

bool SchrijfSlemsIni(grandelo::Staat& st, const QStringList& selectie) {
    QString fout;
    const QString pad = tlm::PadIn(st.ProgrammaMap, grandelo::kSettingsNaam);
    const std::optional<QStringList> bestaand = tlm::LeesRegels(tlm::ZoekPad(pad));
    QStringList regels;
    for (const QString& deel : selectie) regels << SelectieRegel(deel);
    const QStringList nieuw = SlemsIniBestand(bestaand.value_or(QStringList{}), SlemsIniRegels(st, {}), regels);
    if (bestaand && *bestaand == nieuw) return true;
    if (tlm::SchrijfRegelsAtomair(pad, nieuw, &fout)) return true;
    st.meldingen.waarschuwing(QStringLiteral("Het bestand '") + grandelo::kSettingsNaam +
                              QStringLiteral("' kan niet worden gemaakt!\r\n\r\n") + QDir::toNativeSeparators(pad) +
                              QStringLiteral(": ") + fout);
    return false;
}

void LeesSlemsIniRegels(grandelo::Staat& st, const QStringList& regels) {
    st.FoutVlag = 0;
    st.ZittingSelectie.clear();
    const auto fout = [&st] {
        st.meldingen.waarschuwing(QStringLiteral("\r\nFout bij het lezen van het slem.ini-bestand.\r\n"));
        st.FoutVlag = 1;
    };
    const auto geheel = [](const QString& w) { return static_cast<int>(std::clamp<long long>(tlm::RondHalfEven(tlm::Val(w)), -32768, 32767)); };
    const auto positie = [&](const QString& w, int aantal, int& doel) {
        const int p = geheel(w);
        if (p < -1 || p >= aantal) return false;
        doel = p;
        return true;
    };
    for (const QString& regel : regels) {
        // A section (another program's, or an editor's) and what follows it are not this
        // program's: the writer leaves them as they are.
        if (regel.trimmed().startsWith(u'[')) break;
        const QString w = tlm::InstellingWaarde(regel);
        const auto is = [&regel](const char* sleutel) { return regel.startsWith(QLatin1String(sleutel)); };
        bool ok = true;
        if (is("CHK1=")) st.CHK1 = geheel(w);
        else if (is("CHK2=")) st.CHK2 = geheel(w);
        else if (is("CHK2A=")) st.CHK2A = geheel(w);
        else if (is("CHK4=")) st.CHK4 = geheel(w);
        else if (is("CMB7=")) ok = positie(w, 10, st.CMB7);
        else if (is("CMB6=")) ok = positie(w, 10, st.CMB6);
        else if (is("CMB7D=")) ok = positie(w, 6, st.CMB7D);
        else if (is("CMB6D=")) ok = positie(w, 6, st.CMB6D);
        else if (is("CHKRANG=")) st.RangExEquo = geheel(w);
        else if (is("CHKSPECS=")) st.ToonSpecs = geheel(w);
        else if (is("NULTO=")) st.NulTonen = geheel(w);
        else if (is("TEXT1=")) st.GroepTekst = HekjesNaarRegels(w);
        else if (is("CMBLEDENB=")) {
        } else if (is("GRSTRING=")) st.GRSTRING = w;
        else if (is("FILTER=")) st.FILTER = w;
        // A ticked session written with its key: the part after it, whatever it holds.
        else if (regel.startsWith(kZittingSleutel)) {
            if (const QString deel = modTLM::SelectieSleutel(regel.mid(kZittingSleutel.size())); !deel.isEmpty())
                st.ZittingSelectie << deel;
        }
        // A saved session part as the list compares it and saves it (modTLM::SelectieSleutel).
        else if (const QString deel = modTLM::SelectieSleutel(regel); !deel.isEmpty()) st.ZittingSelectie << deel;
        if (!ok) return fout();
    }
}

void LeesSlemsIni(grandelo::Staat& st) {
    const auto regels = tlm::LeesRegels(tlm::PadIn(st.ProgrammaMap, grandelo::kSettingsNaam));
    if (!regels) {
        st.meldingen.waarschuwing(QStringLiteral("\r\nFout bij het lezen van het slem.ini-bestand.\r\n"));
        st.FoutVlag = 1;
        return;
    }
    LeesSlemsIniRegels(st, *regels);
}

QString MaakUitvoerMap(const QString& map) {
    const QString uit = tlm::PadIn(map, QStringLiteral("Grandelo"));
    // A folder that cannot be made makes the writing of the file in it fail, and that is said
    // with the file's name and the reason.
    if (!tlm::BestaatMap(uit)) (void)tlm::MaakMap(uit);
    return uit;
}

}  // namespace modAlgemeen
