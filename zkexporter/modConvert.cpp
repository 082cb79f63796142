/*
 * Turns the loaded source series into the text of another deal format and saves it beside a fixed
 * naming rule. MaakTekst chooses the writer by the same number 0 to 4 that Formaat and Extensie
 * translate, and its text is what ConvOpslaan expects. Both clear st.FoutStatus at the start and
 * set it to 1 after a failure that they report themselves.
 */
#include "modConvert.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Routines.h"
#include "Spelschrijvers.h"
#include "Staat.h"
#include "Tekst.h"

#include <QDir>

namespace zkexporter::modConvert {

QString Formaat(int keuze) {
    static const char* const f[5] = {"CSV", "PBN", "DLM", "DUP", "DUP1"};
    return keuze >= 0 && keuze < 5 ? QLatin1String(f[keuze]) : QString();
}

// Choice 4 is DUP1 by name but shares the extension "dup" with choice 3; a number outside 0 to 4
// gives an empty extension.
QString Extensie(int keuze) { return keuze == 4 ? QStringLiteral("dup") : Formaat(keuze).toLower(); }

// Compares names, so a DUP source can still be offered DUP1.
bool KeuzeMogelijk(const QString& bronFormaat, int keuze) { return Formaat(keuze) != bronFormaat; }

std::optional<QString> MaakTekst(Staat& st, int keuze) {
    st.FoutStatus = 0;
    const auto& t = st.Bron.tabel;
    const int hoogste = std::min(st.Bron.hoog, tlm::SpelTabel::AantalSpellen);
    std::optional<QString> tekst;
    QString reden;
    switch (keuze) {
    case 0: tekst = tlm::modConvertToCSV::ConvNaarCSV(t); break;
    case 1: tekst = tlm::modConvertToPBN::ConvNaarPBN(t); break;
    case 2: tekst = tlm::modConvertToDLM::ConvNaarDLM(t, hoogste, &reden); break;
    case 3:
    case 4: tekst = tlm::modConvertToDUP::ConvNaarDUP(t, hoogste, keuze == 4 ? 1 : 0, &reden); break;
    // An unknown choice leaves the text empty and so ends in the warning below, without a reason.
    default: break;
    }
    if (!tekst) {
        const QString crlf = QStringLiteral("\r\n");
        const QString formaat = keuze == 4 ? QStringLiteral("DUP") : Formaat(keuze);
        st.meldingen.waarschuwing(crlf + QStringLiteral("Bij het converteren naar ") + formaat +
                                  QStringLiteral("-formaat is een fout opgetreden!") + crlf + (reden.isEmpty() ? QString() : reden + crlf));
        st.FoutStatus = 1;
    }
    return tekst;
}

QString DoelNaam(const QString& bronPad, const QString& extensie) { return Routines::BestandsnaamKaal(bronPad) + u'.' + extensie; }

int ConvOpslaan(Staat& st, const QString& tekst, const QString& extensie, const QString& map) {
    st.FoutStatus = 0;
    const QString crlf = QStringLiteral("\r\n");
    const QString naam = DoelNaam(st.BronBestand, extensie);
    QString fout;
    // The name is tested first, so nothing is written when it is not a single file name. In that
    // case fout stays empty, and the message below leaves out its lines.
    if (!tlm::IsEnkeleNaam(naam) || !tlm::SchrijfAtomair(tlm::PadIn(map, naam), tlm::CodeerCp1252(tekst + crlf), &fout)) {
        st.FoutStatus = 1;
        // The file that could not be written is named: the source was read, it is not the fault.
        const QString doel = tlm::IsEnkeleNaam(naam) ? QDir::toNativeSeparators(tlm::PadIn(map, naam)) : naam;
        st.meldingen.informatie(QStringLiteral("Er is een probleem met het bestand  '") + doel + u'\'' + crlf + crlf + fout +
                                (fout.isEmpty() ? QString() : crlf + crlf) +
                                QStringLiteral("Deze aktie wordt afgebroken!") + crlf + crlf);
        return 1;
    }
    st.meldingen.informatie(crlf + QStringLiteral("Een kopie van het bestand  '") + st.BronBestand + QStringLiteral("'  is geconverteert ") +
                            crlf + crlf + QStringLiteral("en opgeslagen als  ") + extensie.toUpper() + QStringLiteral("-bestand:  '") +
                            naam + u'\'' + crlf + crlf + QStringLiteral("in de map:  '") + map + u'\'');
    return 0;
}

}  // namespace zkexporter::modConvert
