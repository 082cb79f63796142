#include "ModNaarPVbestand.h"

#include "Alleenlezen.h"
#include "Bestandsacties.h"
#include "Bestanden.h"
#include "Clubmappen.h"
#include "Samenopslag.h"
#include "Handgeschud.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "ZKDbestand.h"
#include "Bestandskenmerk.h"
#include "modMachine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <optional>

namespace {

const QString kPvCrLf = QStringLiteral("\r\n");
const QString kPvAfgebroken = QStringLiteral("\r\n\r\nEr wordt afgebroken!");

// The deal file as its records, in whichever form it is kept: a plain file (with or without
// a byte-order mark) line by line, a coded one (one line of binary digits) by the lines of
// its decoded text. Every record stays as it stands, boards and lines passed over alike.
struct PvBestand {
    QList<QByteArray> regels;
    bool gecodeerd = false;
    tlm::ZkdInhoud gelezen;  // the boards as the readers see them
};

std::optional<PvBestand> pvLees(const QString& pad, QString* fout) {
    PvBestand b;
    if (!QFileInfo::exists(pad)) return b;  // a file not made yet holds no boards
    const auto inhoud = tlm::LeesBestand(pad, fout);
    if (!inhoud) return std::nullopt;
    b.gelezen = tlm::LeesZkd(*inhoud);
    b.gecodeerd = b.gelezen.gecodeerd;
    // The text as the reader takes it: a byte-order mark and an end-of-file mark gone.
    const QByteArray tekst = tlm::CodeerCp1252(tlm::VanBestandBytes(*inhoud)).bytes().value_or(QByteArray());
    if (b.gecodeerd) {
        const QByteArray plat = tlm::ZkdDecodeer(tekst);
        for (qsizetype i = 0; i < plat.size(); i += 56) b.regels << plat.mid(i, 54);
    } else {
        for (const QByteArray& r : tekst.split('\n')) b.regels << (r.endsWith('\r') ? r.chopped(1) : r);
    }
    // Blank lines, and lines of two characters or fewer, carry nothing.
    b.regels.removeIf([](const QByteArray& r) { return r.trimmed().size() <= 2; });
    return b;
}

// The board a record holds the cards of, 0 for none.
int pvSpelVan(const QByteArray& regel) {
    const QByteArray r = regel.trimmed();
    if (r.size() <= 2) return 0;
    bool ok = false;
    const int bord = r.left(2).toInt(&ok);
    return ok ? bord : 0;
}

// The file's bytes with these records, in the form it was read in.
QByteArray pvBytes(const PvBestand& b) {
    QByteArray plat;
    for (const QByteArray& r : b.regels) plat += r + "\r\n";
    if (b.regels.isEmpty()) return QByteArray();
    return b.gecodeerd ? tlm::ZkdCodeer(plat) : plat;
}

}  // namespace

namespace ModNaarPVbestand {

QString ToonWerkwijze() {
    return QStringLiteral("\t\t\tWerkwijze:\r\n") +
           QStringLiteral(" 1. Haal de Noord-hand uit het bord en leg die (met de beeldzijde \r\n") +
           QStringLiteral("     naar beneden) op tafel.\r\n") +
           QStringLiteral(" 2. Haal de Oost-hand uit het bord en leg die op de kaarten van Noord.\r\n") +
           QStringLiteral(" 3. Haal de West-hand uit het bord en leg die ook op de stapel.\r\n") +
           QStringLiteral(" 4. Haal de Zuid-hand uit het bord en leg die als laatste op de stapel.\r\n") +
           QStringLiteral(" 5. Leg vervolgens de hele stapel in de machine en klik op START.\r\n");
}

void ToonOpslaanScherm(HandgeschudStaat& h) {
    h.MaxHandgeschudSpellen = 36;
    h.txtPadBestand9.clear();
    h.Label47.clear();
    h.AanwezigeSpellen.assign(37, 0);
    h.HandgeschudSpelNr = 1;
}

bool MaakNieuwBestand(Staat& st, HandgeschudStaat& h, const QString& invoer) {
    h.HandgeschudBestand.clear();
    QString naam = invoer.trimmed();
    if (naam.isEmpty()) {
        st.meldingen.waarschuwing(kPvCrLf + QStringLiteral("U moet eerst een bestandsnaam opgeven!") + kPvCrLf);
        return false;
    }
    for (QChar c : {QChar('\\'), QChar('/'), QChar(',')})
        if (naam.contains(c)) {
            st.meldingen.waarschuwing(kPvCrLf + QStringLiteral("Niet toegestane karakter (") + c + QStringLiteral(") in bestandsnaam!") + kPvCrLf);
            return false;
        }
    // a name must stay one plain file name inside the deal folder
    if (naam == QLatin1String(".") || naam == QLatin1String("..") || naam.contains(QChar(0))) {
        st.meldingen.waarschuwing(kPvCrLf + QStringLiteral("Ongeldige bestandsnaam!") + kPvCrLf);
        return false;
    }
    if (!naam.endsWith(QLatin1String(".zkd"))) naam += QStringLiteral(".zkd");
    QString mapFout;
    if (!tlm::MaakMap(st.ZKDMap, &mapFout)) {
        st.meldingen.waarschuwing(QStringLiteral("Het bestand '") + naam + QStringLiteral("' kan niet worden aangemaakt.") + kPvCrLf + mapFout);
        return false;
    }
    h.HandgeschudBestand = QDir(st.ZKDMap).filePath(naam);
    // A file of that name, also one another Zorkan (on the club's other computer) made since the
    // check, is emptied only when the user agrees.
    tlm::NieuwBestand nieuw = QFileInfo::exists(h.HandgeschudBestand)
                                  ? tlm::NieuwBestand::WasEr
                                  : tlm::MaakBestandAlsNieuw(h.HandgeschudBestand, QByteArray());
    if (nieuw == tlm::NieuwBestand::WasEr) {
        if (!st.meldingen.vraagVerwijderen(kPvCrLf + QStringLiteral("Het bestand '") + naam + QStringLiteral("' bestaat al!") + kPvCrLf +
                                               kPvCrLf + QStringLiteral("Het bestaande bestand overschrijven?"),
                                           QString(), tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
            return false;  // the existing file stays the chosen one
        nieuw = tlm::SchrijfAtomair(h.HandgeschudBestand, QByteArray()) ? tlm::NieuwBestand::Gemaakt : tlm::NieuwBestand::Mislukt;
    }
    if (nieuw != tlm::NieuwBestand::Gemaakt) {
        st.meldingen.waarschuwing(QStringLiteral("Het bestand '") + naam + QStringLiteral("' kan niet worden aangemaakt."));
        h.HandgeschudBestand.clear();
        return false;
    }
    st.meldingen.informatie(kPvCrLf + QStringLiteral("Het bestand '") + naam + QStringLiteral("' is aangemaakt.") + kPvCrLf + kPvCrLf +
                            QStringLiteral("Open het bestand nu met de knop hiernaast.") + kPvCrLf);
    return true;
}

void KiesBestand(Staat& st, HandgeschudStaat& h, const QString& gekozen) {
    st.FoutStatus = 0;
    if (gekozen.isEmpty()) return;
    // only the name counts: the file is taken from the deal folder
    h.txtPadBestand9 = QDir(st.ZKDMap).filePath(QFileInfo(gekozen).fileName());
    h.HandgeschudBestand = h.txtPadBestand9;
    // What a store of a board that a power cut cut off left beside the file goes.
    static_cast<void>(tlm::RuimTijdelijkeBestandenOp({st.ZKDMap}));
    h.HandgeschudSpelNr = 1;
    LeesBestaandeSpelnummers(st, h);
    // A deal file copied from a CD (the read-only mark on it or on the deal folder) is said
    // once, when it is chosen, with the way forward: its boards show as the file holds them.
    const QString map = QFileInfo(h.HandgeschudBestand).absolutePath();
    QStringList gemarkeerd;
    if (platform::IsAlleenLezen(map)) gemarkeerd << map;
    if (platform::IsAlleenLezen(h.HandgeschudBestand)) gemarkeerd << h.HandgeschudBestand;
    if (!gemarkeerd.isEmpty())
        st.meldingen.waarschuwing(tlm::AlleenLezenTekst(QStringLiteral("het spelverdelingsbestand '") +
                                                            QFileInfo(h.HandgeschudBestand).fileName() + u'\'',
                                                        map, gemarkeerd));
}

void SchrijfHandgeschudSpel(Staat& st, HandgeschudStaat& h) {
    st.FoutStatus = 0;
    const QStringList codes = st.HandgeschuddeKaarten.mid(1, 52);
    for (const QString& c : codes)
        if (c.isEmpty()) {
            st.meldingen.waarschuwing(QStringLiteral("In spel ") + QString::number(h.HandgeschudSpelNr) + QStringLiteral(" ontbreekt een kaart!") + kPvAfgebroken);
            st.FoutStatus = 1;
            return;
        }
    const QString kaarten = tlm::ZkdVanGelezenKaarten(codes);
    const QString naam = QFileInfo(h.HandgeschudBestand).fileName();
    const auto niet = [&](const QString& waarom) {
        st.meldingen.waarschuwing(QStringLiteral("Spel ") + QString::number(h.HandgeschudSpelNr) +
                                  QStringLiteral(" is niet opgeslagen in het bestand '") + naam + QStringLiteral("'.") + kPvCrLf +
                                  waarom + kPvCrLf + QStringLiteral("Het bestand is gebleven zoals het was.") + kPvAfgebroken);
        st.FoutStatus = 1;
    };
    if (kaarten.isEmpty()) return niet(QStringLiteral("De kaarten van het spel zijn niet te lezen."));
    // The file is written whole with the board added, in one step: a full disk or a power cut
    // leaves it as it was. It keeps its form (coded stays coded); an earlier line of the same
    // board makes way for the new one, and every other line stays as it stands.
    QString fout;
    auto bestand = pvLees(h.HandgeschudBestand, &fout);
    if (!bestand) return niet(fout);
    const int spel = h.HandgeschudSpelNr;
    bestand->regels.removeIf([spel](const QByteArray& r) { return pvSpelVan(r) == spel; });
    bestand->regels << tlm::Cp1252Bytes(tlm::ZkdRegel(spel, kaarten), tlm::Cp1252Bron::Programma);
    const QByteArray nieuw = pvBytes(*bestand);
    // Written only as its reader will read it: the boards there were, and this one.
    std::map<int, QString> verwacht = bestand->gelezen.borden;
    verwacht[spel] = kaarten;
    if (tlm::LeesZkd(nieuw).borden != verwacht)
        return niet(QStringLiteral("Het bestand zou met het spel erbij niet meer te lezen zijn."));
    if (!tlm::SchrijfAllesAtomair(tlm::Opslag::ZorkanHandgeschud, {{h.HandgeschudBestand, nieuw}}, &fout)) return niet(fout);
}

void LeesHandgeschudSpel(Staat& st, HandgeschudStaat& h) {
    st.FoutStatus = 0;
    if (h.HandgeschudBestand.isEmpty()) {
        st.meldingen.waarschuwing(kPvCrLf + QStringLiteral("U hebt nog geen bestand gekozen!") + kPvCrLf);
        st.FoutStatus = 1;
        return;
    }
    // A file that cannot take the board (said when it was chosen) is not read into: the stack
    // stays in the machine, and the file and its boards stay as they are.
    if (const QString reden = tlm::AlleenLezenReden(h.HandgeschudBestand); !reden.isEmpty()) {
        st.meldingen.waarschuwing(QStringLiteral("Spel ") + QString::number(h.HandgeschudSpelNr) +
                                  QStringLiteral(" kan niet worden opgeslagen in het bestand '") +
                                  QFileInfo(h.HandgeschudBestand).fileName() + QStringLiteral("': ") + reden + u'.' +
                                  kPvAfgebroken);
        st.FoutStatus = 1;
        return;
    }
    h.Label54.clear();
    modMachine::cmdStartKaartlezen_Click(st);
    if (st.FoutStatus == 1 || st.FoutStatus == 2) return;
    const int gelezen = static_cast<int>(st.HandgeschuddeKaarten.size()) - 1;
    if (st.OnleesbaarBinnen52 == 1) {
        // of cards that lay under the camera unread, what to try
        const QString nietGelezen = modMachine::NietGelezenTekst(st);
        st.meldingen.waarschuwing(QStringLiteral("De machine heeft 1 of meerdere kaarten niet kunnen lezen!") +
                                  (nietGelezen.isEmpty() ? QString() : kPvCrLf + kPvCrLf + nietGelezen) + kPvAfgebroken);
        st.FoutStatus = 1;
        return;
    }
    if (gelezen != 52) {
        st.meldingen.waarschuwing(QStringLiteral("Er zijn ") + QString::number(gelezen) + QStringLiteral(" kaarten gelezen, in plaats van 52.") + kPvAfgebroken);
        st.FoutStatus = 1;
        return;
    }
    if (h.HandgeschudSpelNr == 0) {
        st.meldingen.waarschuwing(QStringLiteral("Er is geen spel gekozen!"));
        st.FoutStatus = 1;
        return;
    }
    SchrijfHandgeschudSpel(st, h);
    if (st.FoutStatus == 1) return;
    h.Label54 = QStringLiteral("Verwerkt");
    LeesBestaandeSpelnummers(st, h);
    if (st.NaHandgeschudBestand) st.NaHandgeschudBestand(st, false);
}

void VerwijderSpel(Staat& st, HandgeschudStaat& h) {
    st.FoutStatus = 0;
    const QString naam = QFileInfo(h.HandgeschudBestand).fileName();
    const int spel = h.HandgeschudSpelNr;
    QString fout;
    auto bestand = pvLees(h.HandgeschudBestand, &fout);
    if (!bestand) {
        // A file that does not read whole is not rewritten from what could be read.
        st.meldingen.waarschuwing(QStringLiteral("Er is een fout opgetreden bij het verwijderen.\r\n") + fout);
        st.FoutStatus = 1;
        return;
    }
    if (!bestand->gelezen.borden.count(spel)) {
        st.meldingen.waarschuwing(QStringLiteral("Spel ") + QString::number(spel) + QStringLiteral(" staat niet in het bestand '") +
                                  naam + QStringLiteral("': er is niets verwijderd."));
        st.FoutStatus = 1;
        return;
    }
    // Every line of the board goes, in the file's own form; the other lines stay as they stand.
    bestand->regels.removeIf([spel](const QByteArray& r) { return pvSpelVan(r) == spel; });
    const QByteArray nieuw = pvBytes(*bestand);
    std::map<int, QString> verwacht = bestand->gelezen.borden;
    verwacht.erase(spel);
    // the kept lines replace the file in one step: a failure leaves the old file whole
    if (tlm::LeesZkd(nieuw).borden != verwacht || !tlm::SchrijfAtomair(h.HandgeschudBestand, nieuw, &fout)) {
        st.meldingen.waarschuwing(QStringLiteral("Er is een fout opgetreden bij het verwijderen van spel ") + QString::number(spel) +
                                  QStringLiteral(" uit het bestand '") + naam + QStringLiteral("'; het bestand is gebleven zoals het was.") +
                                  (fout.isEmpty() ? QString() : QStringLiteral("\r\n") + fout));
        st.FoutStatus = 1;
        return;
    }
    LeesBestaandeSpelnummers(st, h);
    if (st.NaHandgeschudBestand) st.NaHandgeschudBestand(st, true);
}

void LeesBestaandeSpelnummers(Staat& st, HandgeschudStaat& h) {
    h.AanwezigeSpellen.assign(static_cast<size_t>(h.MaxHandgeschudSpellen) + 1, 0);
    QString fout;
    const auto inhoud = tlm::LeesBestand(h.HandgeschudBestand, &fout);
    // A file that does not read whole shows no board as present.
    if (!inhoud && !fout.isEmpty() && QFileInfo::exists(h.HandgeschudBestand))
        st.meldingen.waarschuwing(fout);
    // A board is present only with a line of its 52 cards: a line cut short, or one with a
    // card twice or a character that is no card, is named and passed over.
    const tlm::ZkdInhoud z = tlm::LeesZkd(inhoud.value_or(QByteArray()));
    QStringList overgeslagen = z.overgeslagen;
    for (const auto& [b, kaarten] : z.borden) {
        if (b >= 1 && b <= h.MaxHandgeschudSpellen) h.AanwezigeSpellen[static_cast<size_t>(b)] = b;
        else overgeslagen << QStringLiteral("Regel van spel %1: spelnummer buiten 1 tot %2.").arg(b).arg(h.MaxHandgeschudSpellen);
    }
    if (!overgeslagen.isEmpty())
        st.meldingen.waarschuwing(QStringLiteral("In het bestand '") + QDir::toNativeSeparators(h.HandgeschudBestand) +
                                  QStringLiteral("' worden deze regels overgeslagen:\r\n") + overgeslagen.join(QStringLiteral("\r\n")));
    h.Label47 = QStringLiteral("Reeds aanwezige spelverdelingen in dit bestand. (Ctrl+spel = Toon spel)");
}

int SpelOnderKlik(const QImage& strip, int x) {
    if (strip.height() <= 22 || strip.pixel(1, 22) != ModNaarPVbestand::kStripAchtergrond) return 0;
    int telling = 0;
    bool inOmtrek = false, inBlok = false;
    const int eind = std::min(x, strip.width() - 1);
    for (int px = 1; px <= eind; ++px) {
        const QRgb c = strip.pixel(px, 22);
        if (c == ModNaarPVbestand::kStripGroen) {
            if (!inOmtrek) ++telling;  // the left edge of an outlined box; the right re-arms
            inOmtrek = !inOmtrek;
        } else if (c == ModNaarPVbestand::kStripDonkergroen || c == 0xffff0000) {
            if (!inBlok) ++telling;
            inBlok = true;
        } else if (c == ModNaarPVbestand::kStripAchtergrond) {
            inBlok = false;
        }
    }
    return telling;
}

}  // namespace ModNaarPVbestand
