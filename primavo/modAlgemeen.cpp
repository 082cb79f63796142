#include "modAlgemeen.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"

#include <QDir>

namespace modAlgemeen {

namespace {

QString PrimsetPad(const primavo::Staat& st) { return tlm::PadIn(st.ProgrammaMap, QStringLiteral("Primset.ini")); }

int AlsGetal(const QString& s) { return tlm::RondGeheel(tlm::Val(s)); }

// The program's fixed keys of a competition, in the order it writes them (a line's minimum,
// "TXT<n>=", comes after them).
enum VasteSleutel { Chk1, Chk2, Chk3, Chk4, ChkTL, ChkTZ, TxtKop, kAantalVast };
constexpr const char* kVasteSleutels[kAantalVast] = {"CHK1=", "CHK2=", "CHK3=", "CHK4=", "CHKTL=", "CHKTZ=", "TXTKOP="};

// The fixed key the rest of a line after the competition's prefix starts with; -1 for none.
int VasteSleutelVan(const QString& rest) {
    for (int i = 0; i < kAantalVast; ++i)
        if (rest.startsWith(QLatin1String(kVasteSleutels[i]))) return i;
    return -1;
}

}  // namespace

void LeesPrimsetIni(primavo::Staat& st) {
    st.FoutVlag = 0;
    st.IniRegels.clear();
    const auto regels = tlm::LeesRegels(PrimsetPad(st));
    if (!regels) {
        st.FoutVlag = 1;
        return;
    }
    for (const QString& r : *regels)
        if (!r.trimmed().isEmpty()) st.IniRegels << r;
}

void VerwerkIniVariabelen(primavo::Staat& st) {
    st.ToonLijn = 0;
    st.ToonAantZit = 0;
    st.KopTekst.clear();
    if (st.Minima.size() < static_cast<size_t>(st.L) + 1) st.Minima.resize(static_cast<size_t>(st.L) + 1, QStringLiteral(" 1"));
    const QString voor = st.ActueleCompetitie + QStringLiteral("__");
    for (const QString& ruw : st.IniRegels) {
        const QString regel = ruw.trimmed();
        if (!regel.startsWith(voor)) continue;
        const QString rest = regel.mid(voor.size()).trimmed();
        const QString waarde = tlm::InstellingWaarde(rest);
        switch (VasteSleutelVan(rest)) {
        case Chk1: st.GewogenGemiddelde = AlsGetal(waarde) != 0; break;
        case Chk2: st.ZitDetails = AlsGetal(waarde) != 0; break;
        case Chk3: st.GemAlleLijnen = AlsGetal(waarde) != 0; break;
        case Chk4: st.BuiMed = AlsGetal(waarde) != 0; break;
        case ChkTL: st.ToonLijn = AlsGetal(waarde); break;
        case ChkTZ: st.ToonAantZit = AlsGetal(waarde); break;
        case TxtKop: st.KopTekst = waarde; break;
        default:
            for (int k = 1; k <= st.L; ++k)
                if (rest.startsWith(QStringLiteral("TXT%1=").arg(k))) st.Minima[static_cast<size_t>(k)] = waarde;
        }
    }
    for (int k = 1; k <= st.L; ++k) {
        QString& m = st.Minima[static_cast<size_t>(k)];
        if (m.isEmpty() || m == QLatin1String("0")) m = QStringLiteral("1");
    }
}

namespace {
// True when the rest of a line after the competition's prefix holds one of the program's own
// keys (the switches, the heading, a line's minimum "TXT<n>=").
bool IsEigenPrimsetSleutel(const QString& rest) {
    if (VasteSleutelVan(rest) >= 0) return true;
    qsizetype i = 3;
    while (i < rest.size() && rest.at(i).isDigit()) ++i;
    return rest.startsWith(QLatin1String("TXT")) && i > 3 && i < rest.size() && rest.at(i) == u'=';
}
}  // namespace

bool SchrijfPrimsetIni(const primavo::Staat& st, QString* fout) {
    const QString voor = st.ActueleCompetitie + QStringLiteral("__");
    QStringList regels;
    // The other competitions' lines stay, and so does a key of this competition that the
    // program does not know (of another version of it): as the file holds them now (Primavo on
    // another computer of the club may have saved its competition since this one read it), or
    // as they were read when the file is gone or cannot be read now.
    const std::optional<QStringList> nu = tlm::LeesRegels(tlm::ZoekPad(PrimsetPad(st)));
    for (const QString& r : nu ? *nu : st.IniRegels) {
        const QString t = r.trimmed();
        if (!t.isEmpty() && (!t.startsWith(voor) || !IsEigenPrimsetSleutel(t.mid(voor.size()).trimmed()))) regels << t;
    }
    const auto n = [](int v) { return QString::number(v); };
    for (int i = 0; i < kAantalVast; ++i) {
        QString waarde;
        switch (i) {
        case Chk1: waarde = n(st.GewogenGemiddelde != 0); break;
        case Chk2: waarde = n(st.ZitDetails != 0); break;
        case Chk3: waarde = n(st.GemAlleLijnen != 0); break;
        case Chk4: waarde = n(st.BuiMed != 0); break;
        case ChkTL: waarde = n(st.ToonLijn); break;
        case ChkTZ: waarde = n(st.ToonAantZit); break;
        case TxtKop: waarde = st.KopTekst; break;
        }
        regels << voor + QLatin1String(kVasteSleutels[i]) + waarde;
    }
    for (int k = 1; k <= st.L && static_cast<size_t>(k) < st.Minima.size(); ++k) {
        const QString m = st.Minima[static_cast<size_t>(k)].trimmed();
        if (!m.isEmpty()) regels << voor + QStringLiteral("TXT%1=").arg(k) + m;
    }
    return tlm::SchrijfRegelsAtomair(PrimsetPad(st), regels, fout);
}

QString PrimsetNietBewaard(const primavo::Staat& st, const QString& reden) {
    QString t = QStringLiteral("De instellingen konden niet worden bewaard in '") + QDir::toNativeSeparators(PrimsetPad(st)) +
                QStringLiteral("': ") + reden;
    if (!t.endsWith(u'.')) t += u'.';
    return t;
}

bool BewaarPrimsetBijSluiten(primavo::Staat& st) {
    QString fout;
    return SchrijfPrimsetIni(st, &fout) ||
           st.meldingen.vraagVerwijderen(PrimsetNietBewaard(st, fout) +
                                         QStringLiteral("\r\n\r\nAls u het programma nu afsluit, gaan de instellingen van "
                                                        "deze competitie verloren.\r\n\r\nWilt u het programma toch afsluiten?"));
}

QString MaakGeldigeNaam(const QString& naam) {
    QString s = naam;
    for (const QChar c : QStringLiteral("\\/?:*><| ")) s.replace(c, u'_');
    return s;
}

}  // namespace modAlgemeen
