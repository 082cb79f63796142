/*
 * Keeps the session's line table, date and name in step with the files on disk, and works out the
 * folders they live in. Both kinds of line-table file go through one reader, which fills Staat,
 * sets LeesStatus and issues the warning. For Zitdata.txt the outcome of that read is remembered
 * in Staat, and the writer consults it: after a failed read it refuses that same file, so a read
 * has to succeed first unless a new session is being set up. The dates of a competition's sessions
 * are collected from the file headers alone, without touching the line table.
 */
#include "modZitData.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace modZitData {

QString LijnenZonderSchema(const talmoro::Staat& st, const std::vector<int>& lijnen, const QString& wat) {
    QStringList letters;
    for (const int l : lijnen) {
        // Numbers outside the table are skipped, so the caller may pass them.
        if (l < 1 || l > st.LijnTabel.bovenRij()) continue;
        if (l < st.CombiTafelLijnen.size() && !st.CombiTafelLijnen[l].trimmed().isEmpty()) continue;
        // Only a whole part above 0 counts as a schema, so a field holding "0" is reported just
        // like an empty one.
        if (tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(l, 12))) > 0) continue;
        const QString letter = st.LijnTabel.waarde(l, 2).trimmed();
        const QString naam = letter.isEmpty() ? QString(QChar(char16_t(64 + l))) : letter;
        // A letter shared by several lines is reported once, and the size of this list also picks
        // singular or plural in the closing sentence.
        if (!letters.contains(naam)) letters << naam;
    }
    if (letters.isEmpty()) return QString();
    QStringList zinnen;
    for (const QString& l : letters) zinnen << QStringLiteral("Lijn ") + l + QStringLiteral(" heeft nog geen schema.");
    return zinnen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\nZonder schema zijn er geen ronden, tafels en tegenstanders: er worden geen ") +
           wat + (letters.size() == 1 ? QStringLiteral(" voor deze lijn gemaakt.") : QStringLiteral(" voor deze lijnen gemaakt.")) +
           QStringLiteral(" Kies eerst het schema in Seatora ('Volgende stap: Naar Schema's'), of laat de lijn weg.");
}

QDate LeesZittingDatum(const QString& tekst) {
    const QString t = tekst.trimmed();
    // The forms are tried in turn and the first valid date wins. Day comes before month in three
    // of them, so "1/2/2026" is 1 February.
    for (const char* vorm : {"d-M-yyyy", "yyyy-M-d", "d/M/yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(vorm));
        if (d.isValid()) return d;
    }
    return {};
}

QString ZittingDatumTekst(const QString& tekst) {
    const QDate d = LeesZittingDatum(tekst);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : tekst.trimmed();
}
namespace {

const QString kZitdataNaam = QStringLiteral("Zitdata.txt");

// The texts of the messages of one kind of line-table file.
struct Teksten {
    QString ontbreekt;
    QString leesfout;
};

const Teksten& ZitdataTeksten() {
    static const Teksten t{QStringLiteral("Geen bestand met zittinggegevens aanwezig.\r\n"),
                           QStringLiteral("Fout bij het inlezen van de zittinggegevens.\r\n")};
    return t;
}

const Teksten& RondedataTeksten() {
    static const Teksten t{QStringLiteral("Geen bestand met Ronde-gegevens aanwezig.\r\n"),
                           QStringLiteral("Fout bij het inlezen van de Ronde-gegevens.\r\n")};
    return t;
}

// Declared ahead because LeesBestand needs it for its message before the definition follows.
QString Plaats(const QString& pad, int regel);

// Reads one line-table file into LijnTabel and ZittingDatum, with the messages of its kind.
bool LeesBestand(talmoro::Staat& st, const QString& pad, const Teksten& teksten, QString* naam = nullptr) {
    st.LeesStatus = 0;
    // Status 2 means there is no file, status 1 further down that there is one but it could not be
    // read; the table and date are left alone here.
    if (pad.isEmpty() || !tlm::BestaatBestand(pad)) {
        st.meldingen().waarschuwing(teksten.ontbreekt);
        st.LeesStatus = 2;
        return false;
    }
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(pad));
    LijnTabelGelezen g;
    if (inhoud) g = LeesLijnTabel(*inhoud);
    // Date, name and table are taken over before ok is checked, so after a failure Staat may hold
    // part of the file. That is why a failed read of Zitdata.txt must also block writing.
    if (g.datum) st.ZittingDatum = *g.datum;
    if (naam) *naam = g.naam.value_or(QString());
    // If reading stopped before a table was made, the previous LijnTabel stays.
    if (g.tabelGemaakt) st.LijnTabel = std::move(g.tabel);
    if (!inhoud || !g.ok) {
        // Without any content there is no failing line; 0 makes Plaats leave the line number out.
        st.meldingen().waarschuwing(teksten.leesfout + Plaats(pad, inhoud ? g.foutRegel : 0));
        st.LeesStatus = 1;
        return false;
    }
    return true;
}

// The session a line-table file belongs to is its folder: the message names it, the file
// and the line that could not be read.
QString Plaats(const QString& pad, int regel) {
    const QFileInfo fi(tlm::ZoekPad(pad));
    QString t = QStringLiteral("Map '") + fi.dir().dirName() + QStringLiteral("', bestand '") + fi.fileName() + u'\'';
    if (regel > 0) t += QStringLiteral(", regel ") + QString::number(regel);
    return t + QStringLiteral(".\r\n");
}

// A failed read marks the file: the program never writes it (a new read that succeeds
// clears the mark).
bool MerkZitdata(talmoro::Staat& st, bool gelezen) {
    // The mark is the path as ZoekPad resolves it, the same form that ZitdataSchrijfbaar compares
    // with. A file that is missing is marked too, since that read also returns false.
    if (gelezen) st.ZitdataOnleesbaar.clear();
    else st.ZitdataOnleesbaar = tlm::ZoekPad(st.ZitdataBestand);
    return gelezen;
}

}  // namespace

std::optional<QString> ZittingMap(const talmoro::Staat& st, const QString& naam) {
    // The name becomes a part of a path, so it is checked before it is joined to the store's
    // folder.
    if (!tlm::IsEnkeleNaam(naam)) return std::nullopt;
    return tlm::PadIn(st.ZittingenMap, naam);
}

std::optional<QString> RondeMap(const talmoro::Staat& st, const QString& competitie, int ronde) {
    if (!tlm::IsEnkeleNaam(competitie)) return std::nullopt;
    return tlm::PadIn(st.CompsMap, competitie + QStringLiteral("/Ronde-") + QString::number(ronde));
}

std::optional<QString> CompZittingMap(const talmoro::Staat& st, const QString& competitie,
                                      int ronde, int zitting) {
    // The check of the competition's name is left to RondeMap, whose empty result is passed on.
    // Round 2, session 3 gives "Ronde-2" with "Zitting-3" inside it.
    const auto ronMap = RondeMap(st, competitie, ronde);
    if (!ronMap) return std::nullopt;
    return tlm::PadIn(*ronMap, QStringLiteral("Zitting-") + QString::number(zitting));
}

bool LeesZitdata(talmoro::Staat& st) {
    // Remembers which file ZitdataNaam belongs to; SchrijfZitdata reuses the name only when it
    // writes to that same file.
    st.ZitdataNaamBestand = st.ZitdataBestand;
    return MerkZitdata(st, LeesBestand(st, st.ZitdataBestand, ZitdataTeksten(), &st.ZitdataNaam));
}

bool ZitdataSchrijfbaar(const talmoro::Staat& st) {
    // An empty ZittingPad counts as writable here, because SchrijfZitdata reports the missing
    // folder with its own message.
    if (st.NieuweZittingOpzet == 1 || st.ZitdataOnleesbaar.isEmpty() || st.ZittingPad.isEmpty()) return true;
    // Comparing QFileInfo objects compares the files they refer to, so two spellings of one path
    // still match.
    return QFileInfo(st.ZitdataOnleesbaar) != QFileInfo(tlm::ZoekPad(tlm::PadIn(st.ZittingPad, kZitdataNaam)));
}

bool LeesRondedata(talmoro::Staat& st) {
    return LeesBestand(st, st.RondedataBestand, RondedataTeksten());
}

bool SchrijfZitdata(talmoro::Staat& st) {
    st.LeesStatus = 0;
    if (!ZitdataSchrijfbaar(st)) {
        // What the program holds of such a session is not what the file holds.
        st.meldingen().waarschuwing(QStringLiteral("De zittinggegevens zijn niet gelezen en worden niet overschreven.\r\n") +
                                    Plaats(st.ZitdataOnleesbaar, 0) +
                                    QStringLiteral("Herstel het bestand en kies de zitting opnieuw.\r\n"));
        st.LeesStatus = 1;
        return false;
    }
    // Reason and bare file name are set beforehand, so the failure message below is complete even
    // when no folder was chosen and nothing was tried.
    QString fout = QStringLiteral("Er is geen map van de zitting gekozen.");
    QString pad = kZitdataNaam;
    bool gelukt = false;
    if (!st.ZittingPad.isEmpty()) {
        pad = tlm::PadIn(st.ZittingPad, kZitdataNaam);
        // From here on the reason has to come from the write itself.
        fout.clear();
        // The name stays as the file held it (a copied folder keeps its session's name);
        // a new session, or a file whose name was not read, gets the session's own.
        QString naam = st.NieuweZittingOpzet ? st.txtZitnaam : st.ActieveZitting;
        // The name read earlier counts only for the file it came from: after reading in folder A
        // and writing to folder B, the file in B gets ActieveZitting.
        if (!st.NieuweZittingOpzet && !st.ZitdataNaam.isEmpty() &&
            QFileInfo(tlm::ZoekPad(st.ZitdataNaamBestand)) == QFileInfo(tlm::ZoekPad(pad)))
            naam = st.ZitdataNaam;
        // Never a file its own reader refuses: the file stays as it was.
        if (const QString reden = tlm::LijnTabelSchrijffout(naam, st.ZittingDatum, st.LijnTabel); !reden.isEmpty()) {
            st.meldingen().waarschuwing(QStringLiteral("De zittinggegevens zijn niet opgeslagen in '") +
                                        QDir::toNativeSeparators(pad) + QStringLiteral("':\r\n") + reden +
                                        QStringLiteral("\r\nHet bestand is niet gewijzigd."));
            st.LeesStatus = 1;
            return false;
        }
        gelukt = tlm::SchrijfRegelsAtomair(pad, ZitdataRegels(naam, st.ZittingDatum, st.LijnTabel), &fout);
    }
    if (!gelukt) {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van de zittinggegevens in het bestand '") +
                                    QDir::toNativeSeparators(pad) + QStringLiteral("'.\r\n") + fout);
        st.LeesStatus = 1;
    }
    return gelukt;
}

bool LeesZittingDatums(talmoro::Staat& st) {
    st.LeesStatus = 0;
    // The empty entry at index 0 lets session z sit at index z.
    st.ZittingDatums = QStringList{QString()};
    for (int z = 1; z <= st.ActCompZitting; ++z) {
        const auto map = CompZittingMap(st, st.ActieveCompetitie, st.ActCompRonde, z);
        // The dates gathered before a failure stay in ZittingDatums, so callers must go by the
        // result and not by the size of the list.
        if (!map) {  // the competition's name is not a plain folder name
            st.meldingen().waarschuwing(ZitdataTeksten().leesfout);
            st.LeesStatus = 1;
            return false;
        }
        const QString pad = tlm::PadIn(*map, kZitdataNaam);
        if (!tlm::BestaatBestand(pad)) {
            st.meldingen().waarschuwing(ZitdataTeksten().ontbreekt);
            st.LeesStatus = 2;
            return false;
        }
        const auto inhoud = tlm::LeesTekstBestand(pad);
        // Stays empty both when the file cannot be read and when the reader does not deliver three
        // items, so the two cases share one message.
        std::optional<QStringList> kop;
        if (inhoud) {
            tlm::ItemLezer lezer(*inhoud);
            kop = lezer.volgende(3);
        }
        if (!kop) {
            st.meldingen().waarschuwing(ZitdataTeksten().leesfout);
            st.LeesStatus = 1;
            return false;
        }
        // The date is the third header item and is stored as the file spells it; turning it into a
        // date is left to LeesZittingDatum.
        st.ZittingDatums.append(kop->at(2));
    }
    // With ActCompZitting at 0 the loop does not run and only the entry at index 0 is present,
    // which is reported as status 2.
    if (st.ZittingDatums.size() <= 1) {
        st.meldingen().waarschuwing(QStringLiteral("Er zijn nog geen Competitie-Zittingen aangemaakt!\r\n"));
        st.LeesStatus = 2;
        return false;
    }
    return true;
}

}  // namespace modZitData
