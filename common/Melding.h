#pragma once
// Message boxes and questions. Library code speaks to the user through this interface;
// the programs show real boxes, tests record the texts and give the answers they want.

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

namespace tlm {

enum class MeldingSoort { Geen, Informatie, Waarschuwing, Vraag, Fout };
// JaNeeStandaardNee: "Ja" and "Nee" with "Nee" as the default button (Enter) and as the
// answer of Escape and of closing the box; OKAnnulerenStandaardAnnuleren the same with "OK"
// and "Annuleren": for a question whose "Ja" or "OK" loses data.
enum class Knoppen { OK, OKAnnuleren, JaNee, JaNeeAnnuleren, JaNeeStandaardNee, OKAnnulerenStandaardAnnuleren };
// The buttons of a question that loses data: "Ja"/"Nee", or "OK"/"Annuleren" where the
// question's text speaks of them.
enum class VerliesKnoppen { JaNee, OKAnnuleren };
enum class Antwoord { OK, Annuleren, Ja, Nee };

class Meldingen {
public:
    virtual ~Meldingen() = default;
    virtual Antwoord toon(MeldingSoort soort, const QString& tekst, const QString& titel,
                          Knoppen knoppen) = 0;

    void waarschuwing(const QString& tekst, const QString& titel = QString()) {
        toon(MeldingSoort::Waarschuwing, tekst, titel, Knoppen::OK);
    }
    void informatie(const QString& tekst, const QString& titel = QString()) {
        toon(MeldingSoort::Informatie, tekst, titel, Knoppen::OK);
    }
    void bericht(const QString& tekst, const QString& titel = QString()) {
        toon(MeldingSoort::Geen, tekst, titel, Knoppen::OK);
    }
    // True when the user answers "Ja".
    bool vraagJaNee(const QString& tekst, const QString& titel = QString()) {
        return toon(MeldingSoort::Vraag, tekst, titel, Knoppen::JaNee) == Antwoord::Ja;
    }
    // A question whose "Ja" deletes, replaces or overwrites what the club entered or set
    // (contracts, results, members, pairs, settings): "Nee" is the default button, and
    // Enter, Escape and closing the box all keep the data. The text names what would go.
    // True only when the user answers "Ja".
    bool vraagVerwijderen(const QString& tekst, const QString& titel = QString(),
                          MeldingSoort soort = MeldingSoort::Waarschuwing, VerliesKnoppen knoppen = VerliesKnoppen::JaNee) {
        if (knoppen == VerliesKnoppen::OKAnnuleren)
            return toon(soort, tekst, titel, Knoppen::OKAnnulerenStandaardAnnuleren) == Antwoord::OK;
        return toon(soort, tekst, titel, Knoppen::JaNeeStandaardNee) == Antwoord::Ja;
    }
    // The file-open dialog: the path chosen, empty when cancelled.
    virtual QString kiesBestand(const QString& titel, const QString& startMap) {
        (void)titel;
        (void)startMap;
        return QString();
    }
    // The same with a file filter ("Backups (*.zip)"); tests answer it as kiesBestand.
    virtual QString kiesBestandMetFilter(const QString& titel, const QString& startMap, const QString& filter) {
        (void)filter;
        return kiesBestand(titel, startMap);
    }
    // The file-save dialog: the name typed or chosen, empty when cancelled.
    virtual QString kiesOpslaanBestand(const QString& titel) {
        (void)titel;
        return QString();
    }
    // The same, opening in the folder (or at the proposed file) `voorstel`.
    virtual QString kiesOpslaanBestandIn(const QString& titel, const QString& voorstel) {
        (void)voorstel;
        return kiesOpslaanBestand(titel);
    }
    // The same with a file filter ("PDF-bestanden (*.pdf)"); tests answer it as
    // kiesOpslaanBestandIn.
    virtual QString kiesOpslaanBestandMetFilter(const QString& titel, const QString& voorstel, const QString& filter) {
        (void)filter;
        return kiesOpslaanBestandIn(titel, voorstel);
    }
    // Opens a file or a web address with the program the system has for it ("open" of the
    // shell). False when nothing could open it.
    virtual bool openExtern(const QString& doel) {
        (void)doel;
        return false;
    }
    // True when the user answers "OK".
    bool vraagOKAnnuleren(const QString& tekst, const QString& titel = QString()) {
        return toon(MeldingSoort::Vraag, tekst, titel, Knoppen::OKAnnuleren) == Antwoord::OK;
    }
    // True the first time it is asked of `wat` while the program runs (through this layer),
    // false after: for what the user is told once, however often the program meets it (a
    // file read on every refresh).
    bool eersteKeer(const QString& wat) {
        if (m_gezegd.contains(wat)) return false;
        m_gezegd.insert(wat);
        return true;
    }
    // A window that holds work typed or placed by hand that is not saved, closed another way
    // than by its own buttons (the title bar's close button, Escape): `werk` names the work
    // ("Er staan 6 spelers op het bord die nog niet zijn bewaard."), `bewaren` the window's
    // own way of keeping it ("'Bewaar concept'"). Asked as every question that loses data:
    // "Nee", the default, keeps the window open with its work. True only for "Ja".
    bool vraagSluitenZonderBewaren(const QString& werk, const QString& bewaren, const QString& titel = QString()) {
        return vraagVerwijderen(werk + QStringLiteral("\r\n\r\nAls u het venster nu sluit, gaat dat verloren; met 'Nee' "
                                                      "blijft het venster open en kunt u het bewaren met ") +
                                    bewaren + QStringLiteral(".\r\n\r\nWilt u het venster toch sluiten?"),
                                titel);
    }
private:
    QSet<QString> m_gezegd;
};

// For tests: keeps every message and answers from a queue (OK or Ja when it is empty; with
// `alsEnter`, what Enter gives: the default button, "Nee" for a question that loses data).
class TestMeldingen : public Meldingen {
public:
    struct Getoond {
        MeldingSoort soort;
        QString tekst;
        QString titel;
        Knoppen knoppen;
    };
    Antwoord toon(MeldingSoort soort, const QString& tekst, const QString& titel,
                  Knoppen knoppen) override {
        getoond.push_back({soort, tekst, titel, knoppen});
        if (IsOnveiligeVerliesvraag(tekst, knoppen))
            throw std::logic_error("Een vraag die gegevens doet verliezen heeft \"Ja\" of \"OK\" als standaard; "
                                   "stel haar met Meldingen::vraagVerwijderen: " + tekst.toStdString());
        if (bijTonen) bijTonen(getoond.back());
        if (!antwoorden.empty()) {
            const Antwoord a = antwoorden.front();
            antwoorden.pop_front();
            return a;
        }
        if (knoppen == Knoppen::JaNeeStandaardNee) return alsEnter ? Antwoord::Nee : Antwoord::Ja;
        if (knoppen == Knoppen::OKAnnulerenStandaardAnnuleren) return alsEnter ? Antwoord::Annuleren : Antwoord::OK;
        return (knoppen == Knoppen::JaNee || knoppen == Knoppen::JaNeeAnnuleren) ? Antwoord::Ja
                                                                                  : Antwoord::OK;
    }
    QString kiesBestand(const QString& titel, const QString& startMap) override {
        bestandVragen << titel + u'|' + startMap;
        if (gekozenBestanden.empty()) return QString();
        const QString b = gekozenBestanden.front();
        gekozenBestanden.pop_front();
        return b;
    }
    QString kiesBestandMetFilter(const QString& titel, const QString& startMap, const QString& filter) override {
        bestandFilters << filter;
        return kiesBestand(titel, startMap);
    }
    QString kiesOpslaanBestandIn(const QString& titel, const QString& voorstel) override {
        bestandVragen << titel + u'|' + voorstel;
        if (gekozenBestanden.empty()) return QString();
        const QString b = gekozenBestanden.front();
        gekozenBestanden.pop_front();
        return b;
    }
    QString kiesOpslaanBestandMetFilter(const QString& titel, const QString& voorstel, const QString& filter) override {
        bestandFilters << filter;
        return kiesOpslaanBestandIn(titel, voorstel);
    }
    QString kiesOpslaanBestand(const QString& titel) override {
        bestandVragen << titel;
        if (gekozenBestanden.empty()) return QString();
        const QString b = gekozenBestanden.front();
        gekozenBestanden.pop_front();
        return b;
    }
    bool openExtern(const QString& doel) override {
        geopend << doel;
        return openLukt;
    }
    // True for a question with "Ja" or "OK" as its default whose text says that something
    // goes (is removed, overwritten, replaced, lost): such a question is asked with
    // vraagVerwijderen. The tests refuse one by throwing.
    static bool IsOnveiligeVerliesvraag(const QString& tekst, Knoppen knoppen) {
        if (knoppen != Knoppen::JaNee && knoppen != Knoppen::JaNeeAnnuleren && knoppen != Knoppen::OKAnnuleren)
            return false;
        static const QRegularExpression verlies(
            QStringLiteral("verwijder|overschr|vervang|verloren|wissen|gewist|weggooi|teruggezet|vernietig|leeggemaakt|niet bewaard|definitief|gevuld met"),
            QRegularExpression::CaseInsensitiveOption);
        return verlies.match(tekst).hasMatch();
    }
    QStringList teksten() const {
        QStringList t;
        for (const auto& g : getoond) t << g.tekst;
        return t;
    }
    std::vector<Getoond> getoond;
    // Called as each message is shown, before it is answered: a test looks at what stands
    // on the screen behind it.
    std::function<void(const Getoond&)> bijTonen;
    std::deque<Antwoord> antwoorden;
    bool alsEnter = false;   // an empty queue answers as Enter does on the screen
    QStringList bestandVragen;             // "title|start folder" of each file-open dialog (title of a save,
                                           // "title|proposal" of a save with a proposal)
    QStringList bestandFilters;            // the filter of each file dialog that has one
    std::deque<QString> gekozenBestanden;  // the answers of the file-open and file-save dialogs
    QStringList geopend;                   // what was opened with its own program
    bool openLukt = true;
};

}  // namespace tlm
