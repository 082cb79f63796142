/*
 * Finds out whether the fonts for printing are present and puts the outcome into words.
 * Lettertypen couples each font name to the family that replaces it, its package and its files;
 * ControleerLettertypen tests those files through the given Omgeving; Samenvatting turns the
 * results into the closing text. The results carry no font name: they are matched to the fonts by
 * position, so the order of Lettertypen must stay the same between the calls.
 */
#include "Setupaid.h"

#include "Lettertypen.h"

#include <QFile>
#include <QFileInfo>

namespace setupaid {

QStringList Besturingen() {
    return {QStringLiteral("COMDLG32.OCX"), QStringLiteral("MSINET.OCX"), QStringLiteral("MSCOMM32.OCX")};
}

QString BesturingStatus() { return QStringLiteral("Windows-onderdeel: op Linux niet nodig"); }

std::vector<Lettertype> Lettertypen() {
    struct Bron {
        const char* naam;
        const char* pakket;
    };
    static const Bron bronnen[] = {{"Arial", "fonts-liberation"},
                                   {"Arial Narrow", "fonts-liberation"},
                                   {"Times New Roman", "fonts-liberation"},
                                   {"Courier New", "fonts-liberation"},
                                   {"Symbol", "fonts-dejavu-core"}};
    std::vector<Lettertype> uit;
    for (const Bron& b : bronnen) {
        Lettertype l{QString::fromLatin1(b.naam), tlm::LettertypeFamilie(QString::fromLatin1(b.naam)), QString::fromLatin1(b.pakket), {}};
        // The files of the family: "LiberationSansNarrow-Bold.ttf", "DejaVuSans.ttf".
        QString stam = l.familie;
        // File names have no spaces: "Liberation Sans Narrow" becomes "LiberationSansNarrow".
        stam.remove(u' ');
        for (const QString& pad : tlm::LettertypeBestanden()) {
            const QString naam = QFileInfo(pad).completeBaseName();
            // The hyphen keeps families with the same beginning apart: "LiberationSans" takes
            // "LiberationSans-Bold" but not "LiberationSansNarrow-Bold".
            if (naam == stam || naam.startsWith(stam + u'-')) l.bestanden << pad;
        }
        uit.push_back(l);
    }
    return uit;
}

// Looks at the real disk; a path to a folder would count as present too.
Omgeving DezeComputer() { return {[](const QString& pad) { return QFile::exists(pad); }}; }

std::vector<Lettertypestatus> ControleerLettertypen(const Omgeving& o) {
    std::vector<Lettertypestatus> uit;
    for (const Lettertype& l : Lettertypen()) {
        // A font for which no file was found at all counts as missing; the loop alone would pass
        // it.
        bool alle = !l.bestanden.isEmpty();
        for (const QString& pad : l.bestanden) alle = alle && o.bestaat(pad);
        uit.push_back(alle ? Lettertypestatus{QStringLiteral("Aanwezig (") + l.familie + u')', true}
                           : Lettertypestatus{QStringLiteral("Ontbreekt: installeer het pakket ") + l.pakket, false});
    }
    return uit;
}

// Expects the list as ControleerLettertypen returns it; entries beyond the known fonts are not
// looked up.
QString Samenvatting(const std::vector<Lettertypestatus>& status) {
    const std::vector<Lettertype> fonts = Lettertypen();
    QStringList missend, pakketten;
    for (size_t i = 0; i < status.size() && i < fonts.size(); ++i) {
        if (status[i].aanwezig) continue;
        missend << fonts[i].naam;
        // Each package is named once: with Arial and Courier New both missing, fonts-liberation
        // appears a single time in the command.
        if (!pakketten.contains(fonts[i].pakket)) pakketten << fonts[i].pakket;
    }
    const QString windows = QStringLiteral("De ") + QString::number(Besturingen().size()) +
                            QStringLiteral(" Windows-onderdelen zijn op Linux niet nodig.");
    if (missend.isEmpty())
        return QStringLiteral("Klaar: de ") + QString::number(status.size()) +
               QStringLiteral(" lettertypen waarmee de programma's printen zijn aanwezig.\n") + windows;
    // The verb follows the number missing: "1 van de 5 lettertypen ontbreekt", "2 van de 5
    // lettertypen ontbreken".
    return QStringLiteral("Niet klaar: ") + QString::number(missend.size()) + QStringLiteral(" van de ") +
           QString::number(status.size()) + (missend.size() == 1 ? QStringLiteral(" lettertypen ontbreekt (") : QStringLiteral(" lettertypen ontbreken (")) +
           missend.join(QStringLiteral(", ")) + QStringLiteral(").\nInstalleer: sudo apt-get install ") + pakketten.join(u' ') +
           u'\n' + windows;
}

}  // namespace setupaid
