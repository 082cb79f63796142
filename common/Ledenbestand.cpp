#include "Ledenbestand.h"

#include "Alleenlezen.h"
#include "Bestanden.h"
#include "Codepagina.h"
#include "Namen.h"
#include "ProgrammaStart.h"
#include "Samenopslag.h"
#include "Slotbestand.h"
#include "Tekst.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tlm {

QStringList LedenRegelVelden(const QString& regel) {
    if (!regel.contains(u'"')) return regel.split(u',');
    QStringList velden;
    const qsizetype n = regel.size();
    for (qsizetype i = 0;;) {
        // A field whose first sign (after blanks) is a quote and whose closing quote stands at
        // its end (before blanks) is a quoted field; anything else is taken as it stands.
        qsizetype b = i;
        while (b < n && (regel[b] == u' ' || regel[b] == u'\t')) ++b;
        bool klaar = false;
        if (b < n && regel[b] == u'"') {
            QString veld;
            qsizetype k = b + 1;
            for (; k < n; ++k) {
                if (regel[k] != u'"') veld += regel[k];
                else if (k + 1 < n && regel[k + 1] == u'"') veld += u'"', ++k;
                else break;
            }
            qsizetype e = k + 1;
            while (e < n && (regel[e] == u' ' || regel[e] == u'\t')) ++e;
            if (k < n && (e >= n || regel[e] == u',')) {
                velden << veld;
                if (e >= n) return velden;
                i = e + 1;
                klaar = true;
            }
        }
        if (klaar) continue;
        const qsizetype komma = regel.indexOf(u',', i);
        velden << regel.mid(i, komma < 0 ? -1 : komma - i);
        if (komma < 0) return velden;
        i = komma + 1;
    }
}

QStringList LedenVeldenCp1252(const QStringList& velden, const QString& pad, Cp1252Aanpassingen* aangepast) {
    // A file of the suite holds nothing else: at once.
    if (std::all_of(velden.cbegin(), velden.cend(), [](const QString& v) { return LetterlijkInCp1252(v); })) return velden;
    const QString wie = VolleNaam(NaamdelenUitLedenregel(velden));
    if (aangepast) return aangepast->pasVelden(QDir::toNativeSeparators(pad), velden, wie);
    QStringList uit;
    for (const QString& v : velden) uit << Cp1252Voorstel(v);   // composed, and fit
    return uit;
}

std::optional<std::vector<QStringList>> LeesLedenVelden(const QString& spelersMap, Cp1252Aanpassingen* aangepast) {
    const QString pad = ZoekPad(PadIn(spelersMap, kLedenBestandNaam));
    const auto regels = LeesRegels(pad);
    if (!regels) return std::nullopt;
    std::vector<QStringList> uit;
    for (qsizetype i = 1; i < regels->size(); ++i) {
        const QString r = regels->at(i).trimmed();
        if (!r.isEmpty()) uit.push_back(LedenVeldenCp1252(LedenRegelVelden(r), pad, aangepast));
    }
    return uit;
}

std::optional<LedenGelezen> LeesLedenHeel(const QString& spelersMap, QString* fout, Cp1252Aanpassingen* aangepast) {
    const QString pad = ZoekPad(PadIn(spelersMap, kLedenBestandNaam));
    const QString naam = QDir::toNativeSeparators(pad);
    const auto weiger = [&](const QString& reden) -> std::optional<LedenGelezen> {
        if (fout) *fout = reden;
        return std::nullopt;
    };
    QString leesfout;
    const auto regels = LeesRegels(pad, &leesfout);
    if (!regels)
        return weiger(!leesfout.isEmpty() ? leesfout
                                          : QStringLiteral("Het ledenbestand '%1' kan niet worden gelezen.").arg(naam));
    LedenGelezen uit;
    bool kopGelezen = false;
    for (qsizetype i = 0; i < regels->size(); ++i) {
        const QString r = regels->at(i).trimmed();
        if (r.isEmpty()) continue;
        if (!kopGelezen) {
            uit.kop = r;
            kopGelezen = true;
            continue;
        }
        const QStringList v = LedenRegelVelden(r);
        const int regel = static_cast<int>(i) + 1;
        if (v.size() < kLedenVelden)
            return weiger(QStringLiteral("Het ledenbestand '%1' is niet heel: regel %2 heeft %3 van de %4 velden van een "
                                         "lid (het bestand is daar afgebroken of beschadigd).")
                              .arg(naam)
                              .arg(regel)
                              .arg(v.size())
                              .arg(kLedenVelden));
        const QString sleutel = v[1].trimmed();
        bool cijfers = !sleutel.isEmpty() && sleutel.size() <= 9;
        for (const QChar c : sleutel) cijfers = cijfers && c >= u'0' && c <= u'9';
        if (!cijfers)
            return weiger(QStringLiteral("Het ledenbestand '%1' is niet heel: regel %2 heeft '%3' als spelersleutel, "
                                         "geen getal.")
                              .arg(naam)
                              .arg(regel)
                              .arg(v[1].left(20)));
        uit.leden.push_back(LedenVeldenCp1252(v, pad, aangepast));
        uit.regels.push_back(regel);
    }
    if (!kopGelezen)
        return weiger(QStringLiteral("Het ledenbestand '%1' is leeg: het heeft geen kopregel met de hoogste sleutel.")
                          .arg(naam));
    return uit;
}

namespace {

// The bytes of the register with each line that another letter fits for written in Windows-1252
// with those letters; every other line as it stands. The line's changes are noted in
// `aangepast` as a reader notes them. Empty optional when a line cannot be written so that it
// reads back as a reader gives it (a name of which nothing comes near).
std::optional<QByteArray> LedenBytesInCp1252(const QByteArray& bytes, const QString& pad, Cp1252Aanpassingen& aangepast) {
    // A file in UTF-16 is read whole as such: no line of it keeps its bytes; left to Rosterix.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) return std::nullopt;
    const bool merk = bytes.startsWith("\xEF\xBB\xBF");   // Windows-1252 has no mark: it goes
    // As the shared reader decodes the file (VanBestandBytes): UTF-8 throughout, or line by line.
    const bool heelUtf8 = merk || IsUtf8(bytes);
    QByteArray uit;
    uit.reserve(bytes.size());
    bool kop = true;   // the first line, the header, is no member
    for (qsizetype begin = merk ? 3 : 0; begin < bytes.size();) {
        qsizetype eind = bytes.indexOf('\n', begin);
        eind = eind < 0 ? bytes.size() : eind + 1;
        const QByteArrayView regel = QByteArrayView(bytes).sliced(begin, eind - begin);
        begin = eind;
        qsizetype lengte = regel.size();
        if (lengte > 0 && regel[lengte - 1] == '\n') --lengte;
        if (lengte > 0 && regel[lengte - 1] == '\r') --lengte;
        const QByteArrayView inhoud = regel.first(lengte);
        const bool ascii = std::all_of(inhoud.cbegin(), inhoud.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        const bool lid = !kop;
        kop = false;
        if (ascii || !(heelUtf8 || IsUtf8(inhoud))) {   // already Windows-1252
            uit += regel;
            continue;
        }
        const QString tekst = QString::fromUtf8(inhoud);
        // Each part between commas with its nearest letters: quotes and commas stay where they stand.
        QStringList delen = tekst.split(u',');
        for (QString& d : delen) {
            // A field between quotes takes its letters inside them, as a reader takes it.
            const QString t = d.trimmed();
            const bool gequoot = t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"');
            d = gequoot ? u'"' + Cp1252Voorstel(t.mid(1, t.size() - 2)) + u'"' : Cp1252Voorstel(d);
        }
        const QString passend = delen.join(u',');
        if (lid) {
            // Read back, the line gives each field as the reader gave it; a field that would
            // be left empty (nothing of it comes near) keeps the line as it is.
            const QStringList was = LedenRegelVelden(tekst.trimmed());
            const QStringList wordt = LedenRegelVelden(passend.trimmed());
            if (LedenVeldenCp1252(was, pad, &aangepast) != wordt) return std::nullopt;
            for (qsizetype i = 0; i < was.size(); ++i)
                if (!was[i].trimmed().isEmpty() && wordt[i].trimmed().isEmpty()) return std::nullopt;
        }
        const auto nieuw = CodeerCp1252(passend).bytes();
        if (!nieuw) return std::nullopt;
        uit += *nieuw;
        uit += regel.sliced(lengte);
    }
    return uit;
}

// A lock of program `slotNaam` in one of `mappen` whose holder may still run.
bool ClubGehouden(const QStringList& mappen, const QString& slotNaam) {
    for (const QString& m : mappen) {
        const std::optional<SlotInhoud> s = LeesSlotbestand(ClubSlotPad(m, slotNaam));
        if (s && HouderKanLopen(*s, m, kVersSlotDuur)) return true;
    }
    return false;
}

}  // namespace

LedenHerschrijving HerschrijfLedenInCp1252(const QString& spelersMap, const Cp1252Aanpassingen& gezegd,
                                           const QStringList& clubMappen, QString* fout) {
    if (fout) fout->clear();
    if (gezegd.leeg()) return LedenHerschrijving::NietNodig;
    const QString pad = ZoekPad(PadIn(spelersMap, kLedenBestandNaam));
    const QString map = QFileInfo(pad).absolutePath();
    // Rosterix writes the register from what it holds: while it may run, its save comes after.
    QStringList clubs = clubMappen;
    clubs << map << QFileInfo(map).absolutePath();
    clubs.removeDuplicates();
    if (ClubGehouden(clubs, QStringLiteral(".rosterix.lock"))) return LedenHerschrijving::Rosterix;
    if (!AlleenLezenReden(pad).isEmpty()) return LedenHerschrijving::AlleenLezen;
    const auto gelezen = LeesBestand(pad);
    if (!gelezen) return LedenHerschrijving::NietNodig;
    Cp1252Aanpassingen eigen;
    const auto nieuw = LedenBytesInCp1252(*gelezen, pad, eigen);
    if (!nieuw) return LedenHerschrijving::Gehouden;
    if (*nieuw == *gelezen) return LedenHerschrijving::NietNodig;
    // What the file holds now needs other letters than were said: it changed since.
    if (eigen.overzicht() != gezegd.overzicht()) return LedenHerschrijving::Gewijzigd;

    // One program at a time writes it back; a read-only club takes no lock, and gets no write.
    Slotbestand slot(PadIn(map, QStringLiteral(".TLMspelers.lock")), map);
    Slotbestand::Uitkomst u = slot.Neem();
    if (u == Slotbestand::Uitkomst::Bezet) {
        const std::optional<SlotInhoud> gezien = LeesSlotbestand(slot.pad());
        if (!gezien) return LedenHerschrijving::Bezet;
        if (HouderKanLopen(*gezien, map, kVersSlotDuur)) return LedenHerschrijving::Bezet;
        u = slot.NeemOverVan(*gezien);
    }
    if (u == Slotbestand::Uitkomst::Bezet) return LedenHerschrijving::Bezet;
    if (u != Slotbestand::Uitkomst::Vast) return LedenHerschrijving::AlleenLezen;
    // A Rosterix that started meanwhile holds it from here.
    if (ClubGehouden(clubs, QStringLiteral(".rosterix.lock"))) return LedenHerschrijving::Rosterix;
    Samenopslag opslag;
    opslag.schrijven.emplace_back(pad, *nieuw);
    opslag.ongewijzigd.push_back({pad, *gelezen});
    QString reden;
    if (SlaSamenOp(Opslag::LedenNaasteLetters, opslag, &reden)) return LedenHerschrijving::Geschreven;
    const auto nu = LeesBestand(pad);
    if (!nu || *nu != *gelezen) return LedenHerschrijving::Gewijzigd;
    if (fout) *fout = reden;
    return LedenHerschrijving::Mislukt;
}

void ZegEnHerschrijfLeden(Meldingen& meldingen, const Cp1252Aanpassingen& aangepast, const QString& spelersMap,
                          const QStringList& clubMappen, bool alleenBekijken) {
    ZegAanpassingen(meldingen, aangepast);
    if (alleenBekijken || aangepast.leeg()) return;
    static_cast<void>(HerschrijfLedenInCp1252(spelersMap, aangepast, clubMappen));
}

}  // namespace tlm
