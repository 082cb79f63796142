#include "Setupaid.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Register.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace setupaid {

QStringList Besturingen() {
    return {QStringLiteral("COMDLG32.OCX"), QStringLiteral("MSINET.OCX"), QStringLiteral("MSCOMM32.OCX")};
}

const std::vector<Font>& Fonts() {
    static const std::vector<Font> fonts = {
        {QStringLiteral("Arial Narrow (TrueType)"), QStringLiteral("Arialn.ttf")},
        {QStringLiteral("Arial Narrow Bold (TrueType)"), QStringLiteral("Arialnb.ttf")},
        {QStringLiteral("Arial Narrow Italic (TrueType)"), QStringLiteral("Arialni.ttf")},
        {QStringLiteral("Arial Narrow Bold Italic (TrueType)"), QStringLiteral("Arialnbi.ttf")},
    };
    return fonts;
}

QString Variant(const QString& windowsMap) {
    return QFileInfo(tlm::PadIn(windowsMap, QStringLiteral("SysWoW64"))).isDir() ? QStringLiteral("a") : QStringLiteral("b");
}

QString SysteemMap(const QString& windowsMap) {
    return tlm::PadIn(windowsMap, Variant(windowsMap) == QLatin1String("a") ? QStringLiteral("SysWow64") : QStringLiteral("System32"));
}

Registratie RegistreerNiet(const QString& pad) {
    Registratie r;
    if (!QFile::exists(pad)) {
        r.foutnummer = 53;
        r.omschrijving = QStringLiteral("Bestand niet gevonden: ") + QFileInfo(pad).fileName();
    } else {
        r.foutnummer = 48;
        r.omschrijving = QStringLiteral("Fout bij het laden van ") + QFileInfo(pad).fileName();
    }
    return r;
}

QStringList KopieerBesturingen(const Omgeving& o) {
    QStringList status;
    const QString systeem = SysteemMap(o.windowsMap);
    // The registered copies, by their names in the system folder.
    const QStringList geregistreerd = {QStringLiteral("ComDlg32.OCX"), QStringLiteral("MsInet.OCX"), QStringLiteral("MsComm32.OCX")};
    for (int k = 0; k < Besturingen().size(); ++k) {
        const QString naam = Besturingen().at(k);
        const QString bron = tlm::PadIn(tlm::PadIn(o.programmaMap, QStringLiteral("HulpFiles")), naam);
        const QString doel = tlm::PadIn(systeem, naam);
        QString s;
        if (!QFile::exists(bron)) s = QStringLiteral("Niet in bron");
        else if (QFile::exists(doel)) s = QStringLiteral("Bestaat al");
        else {
            QDir().mkpath(systeem);
            s = QFile::copy(bron, doel) ? QStringLiteral("Gekopieerd") : QStringLiteral("Niet gekopieerd");
        }
        const Registratie r = o.registreer(tlm::PadIn(systeem, geregistreerd.at(k)));
        if (!r.aangeroepen)
            o.meldingen.bericht(QStringLiteral("Error: ") + QString::number(r.foutnummer) + u' ' + r.omschrijving);
        else
            s = r.resultaat == 0 ? QStringLiteral("Geregistreerd") : QStringLiteral("NIET geregistreerd");
        status << s;
    }
    return status;
}

QStringList InstalleerFonts(const Omgeving& o) {
    QStringList status;
    for (const Font& f : Fonts()) {
        const auto waarde = o.reg.lees(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts\\") + f.naam);
        if (waarde && !waarde->isEmpty()) {
            status << QStringLiteral("Bestaat al");
            continue;
        }
        const QString bron = tlm::PadIn(tlm::PadIn(o.programmaMap, QStringLiteral("Hulpfiles")), f.bestand);
        if (!QFile::exists(bron)) {
            o.meldingen.waarschuwing(QStringLiteral("Het te installeren font '") + f.bestand +
                                         QStringLiteral("' is niet te vinden, het wordt overgeslagen."),
                                     QStringLiteral("TLM"));
            status << QStringLiteral("Ontbreekt");
            continue;
        }
        const QString fonts = tlm::PadIn(o.windowsMap, QStringLiteral("FONTS"));
        QDir().mkpath(fonts);
        const QString doel = tlm::PadIn(fonts, f.bestand);
        QFile::remove(doel);
        status << (QFile::copy(bron, doel) ? QStringLiteral("Geinstalleerd") : QStringLiteral("Niet geinstalleerd"));
    }
    return status;
}

}  // namespace setupaid
