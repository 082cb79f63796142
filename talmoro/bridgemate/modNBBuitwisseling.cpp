#include "modNBBuitwisseling.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"

#include <QDir>

namespace modNBBuitwisseling {

namespace {

const QString kUitwCrLf = QStringLiteral("\r\n");

QString UitwActie(const char* kop, const QStringList& stappen) {
    return QStringLiteral("\t") + QString::fromUtf8(kop) + kUitwCrLf + QStringLiteral("\t\t") +
           stappen.join(QStringLiteral("  >>  ")) + kUitwCrLf + kUitwCrLf;
}

}  // namespace

QString OverzichtTekst() {
    QString t = QStringLiteral("\t\t\tOverzicht van mogelijke acties tussen NBB4 en Talmoro (TLM)") + kUitwCrLf + kUitwCrLf;
    t += QStringLiteral(" Van NBB4 naar Talmoro") + kUitwCrLf + kUitwCrLf;
    t += UitwActie("NBB4 (Leden):", {"NBB4: exporteer de ledenbestanden als XML naar map A", "TLM: Ledenbeheer: importeer de leden"});
    t += UitwActie("NBB4 (Ranking):", {"NBB4: exporteer de zittinguitslag als XML naar map C",
                                       "TLM: Diversen: Ranking-manager: verwerk de uitslag"});
    t += UitwActie("NBB4 (Viertallen-gidsbriefjes):", {"NBB4: exporteer de gidsbriefjes als CSV naar map D",
                                                       "TLM: Diversen: Viertallen-lijsten: kies het bestand"});
    t += UitwActie("NBB4 (Volledige zitting-importeren):",
                   {"NBB4: maak een backup van de zitting met het BWS-bestand",
                    "TLM: menu 3: Importeer een BWSzitting", "TLM: menu 6: Importeer de contracten uit het BWS-bestand"});
    t += UitwActie("NBB4  (Lopende zitting Monitoren):",
                   {"NBB4: start de Bridgemates", "TLM: menu 3: Importeer een BWSzitting", "TLM: menu 6: Monitor"});
    t += QStringLiteral(" Van Talmoro naar NBB4") + kUitwCrLf + kUitwCrLf;
    t += UitwActie("TLM (Zittingindeling):", {"TLM: deel de zitting in",
                                              "TLM: Diversen: sla de zitting-indeling op als .nbbcr in map B",
                                              "NBB4: maak een nieuwe open zitting en importeer de indeling"});
    t += UitwActie("TLM (spelverdelingen):", {"TLM: Diversen: de spelverdelingen gaan direct naar het BWS-bestand van NBB4",
                                              "het BWS-bestand moet al bestaan"});
    t += UitwActie("TLM (contracten):", {"TLM: menu 6: Contracten-ingave",
                                         "knop voor de contracten naar het BWS-bestand van NBB4"});
    t += QStringLiteral(" Bestanden opslaan in de volgende mappen: (niet verplicht wel handig)") + kUitwCrLf;
    t += QStringLiteral("\tMap A: ---\\Documents\\NBB4-leden") + kUitwCrLf;
    t += QStringLiteral("\tMap B: ---\\Documents\\NBB4-zittingindelingen. (automatisch)") + kUitwCrLf;
    t += QStringLiteral("\tMap C: ---\\Documents\\NBB4-uitslagen") + kUitwCrLf;
    t += QStringLiteral("\tMap D: ---\\Documents\\NBB4-Diversen") + kUitwCrLf;
    return t;
}

QStringList ImpExpMappen() {
    return {QStringLiteral("Backups-TLM"),   QStringLiteral("NBB4-Diversen"),       QStringLiteral("NBB4-Leden"),
            QStringLiteral("NBB4-Uitslagen"), QStringLiteral("NBB4-VTzittingSlems"), QStringLiteral("NBB4-Zittingindelingen")};
}

int VerplaatsMappen(talmoro::Staat& st) {
    auto& m = st.meldingen();
    const QString doel = tlm::PadIn(st.DocumentenMap, kVerzamelMapNaam);
    if (tlm::BestaatMap(doel) || st.TLMimexAan == 1) {
        m.informatie(QStringLiteral("Dit hoeft niet meer, het is al eerder gebeurd!"));
        return -1;
    }
    if (!m.vraagVerwijderen(QStringLiteral("U gaat deze mappen met bestanden definitief verplaatsen. Akkoord?"), QString(),
                            tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren)) {
        st.TLMimexAan = 0;
        return -1;
    }
    if (QString fout; !tlm::MaakMap(doel, &fout)) {
        m.waarschuwing(fout);
        return -1;
    }
    st.TLMimexAan = 1;
    int verplaatst = 0;
    QStringList nietVerplaatst;   // each with the reason
    for (const QString& naam : ImpExpMappen()) {
        const QString bron = tlm::PadIn(st.DocumentenMap, naam);
        if (!tlm::BestaatMap(bron)) continue;
        if (QString fout; tlm::HernoemBestand(bron, QDir(doel).filePath(QFileInfo(bron).fileName()), &fout)) ++verplaatst;
        else nietVerplaatst << fout;
    }
    if (verplaatst == ImpExpMappen().size()) {
        m.informatie(QStringLiteral("De mappen zijn verplaatst naar de map 'Documents\\") + kVerzamelMapNaam + QStringLiteral("'."));
        st.DocumentenMap = doel;
    } else {
        m.informatie(QStringLiteral("Er zijn slechts %1 mappen verplaatst, doe de overige handmatig").arg(verplaatst) +
                     (nietVerplaatst.isEmpty() ? QString() : QStringLiteral(":\r\n\r\n") + nietVerplaatst.join(QStringLiteral("\r\n"))));
    }
    QString fout;
    if (!modAlgemeen::SchrijfInstellingen(st, &fout) || !modAlgemeen::SchrijfMappenIni(st, &fout))
        m.waarschuwing(QStringLiteral("De instellingen kunnen niet worden bewaard: ") + fout);
    return verplaatst;
}

}  // namespace modNBBuitwisseling
