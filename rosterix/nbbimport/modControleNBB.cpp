#include "modControleNBB.h"

#include "Document.h"
#include "Naampassing.h"
#include "Namen.h"
#include "Tekenvlak.h"

#include <algorithm>

namespace rosterix::modControleNBB {

namespace {

// The sort column of a list by name: a blank and the surname in 20 characters.
constexpr int kNaamKolom = 21;

QString CtlKolom(const QString& s, int breedte, bool rechts) {
    const QString t = s.left(breedte);
    return rechts ? t.rightJustified(breedte, u' ') : t.leftJustified(breedte, u' ');
}

// The surname in the sort column of a list by name: cut to the column with the mark when it
// is longer (the whole name follows on the line).
QString CtlNaamKolom(const QString& achternaam) {
    const QString t = u' ' + achternaam;
    if (t.size() <= kNaamKolom - 1) return CtlKolom(t, kNaamKolom - 1, false);
    return t.left(kNaamKolom - 2) + QChar(0x2026);
}

// A surname "Partner van ..." keeps its words together.
QString CtlAchternaam(const QString& achternaam) {
    if (achternaam.toUpper().startsWith(QStringLiteral("PARTNER")) && achternaam.contains(u' '))
        return QString(achternaam).replace(u' ', u'_');
    return achternaam;
}

}  // namespace

QString BestandLabel(const QString& subgroep) { return CtlKolom(subgroep, 10, false); }

bool MaakRegel(const QString& item, const QString& label, bool opNaam, ControleRegel& regel) {
    const QStringList v = item.split(u',');
    if (v.size() < 11) return false;
    const QString achternaam = CtlAchternaam(v[2]);
    // First name, infix and surname, each after a blank (also without a first name); an infix
    // that ends in an apostrophe joins the surname ("d'Ancona") as on every list.
    QString naam = v[0];
    if (!v[1].isEmpty()) naam += u' ' + v[1];
    if (!tlm::EindigtOpApostrof(v[1])) naam += u' ';
    naam += achternaam;
    QString t = CtlKolom(v[10], 10, true) + QStringLiteral("  ") + v[9].left(1) + QStringLiteral("  ") +
                BestandLabel(label) + QStringLiteral("  ") + naam;
    if (opNaam) t = CtlNaamKolom(achternaam) + u' ' + t;
    regel.tekst = t;
    regel.naamVan = static_cast<int>(t.size() - naam.size());
    regel.rood = v[10].trimmed().isEmpty() || v[9].trimmed().isEmpty();
    return true;
}

bool VoegBestandToe(std::vector<ControleRegel>& lijst, const QStringList& items, const QString& subgroep, bool opNaam) {
    bool ok = true;
    for (const QString& item : items) {
        ControleRegel r;
        if (!MaakRegel(item, subgroep, opNaam, r)) {
            ok = false;
            break;
        }
        // By name: its surname column in the Dutch order (Çelik under C), then as the text goes
        // on; by number: as the text goes, the numbers right-aligned.
        const auto plek = std::upper_bound(lijst.begin(), lijst.end(), r, [opNaam](const ControleRegel& a, const ControleRegel& b) {
            if (opNaam)
                if (const int c = tlm::VergelijkNederlands(a.tekst.left(kNaamKolom), b.tekst.left(kNaamKolom)); c != 0) return c < 0;
            return QString::compare(a.tekst, b.tekst, Qt::CaseInsensitive) < 0;
        });
        lijst.insert(plek, std::move(r));
    }
    return ok;
}

QString Kop(bool opNaam) {
    return opNaam ? QStringLiteral(" Naam                 ") + QStringLiteral("NBBnr     M/V    NBBgroep    Naam")
                  : QStringLiteral("NBBnr      M/V    NBBgroep    Naam");
}

int AantalPaginas(int regels) { return std::max(1, (regels + RegelsPerPagina - 1) / RegelsPerPagina); }

void TekenRegels(tlm::Tekenvlak& v, const std::vector<ControleRegel>& lijst, bool opNaam, int eerste, int aantal,
                 double boven, double links) {
    v.zetLettertype({QStringLiteral("Courier New"), 9});
    double y = boven;
    const int eind = std::min<int>(static_cast<int>(lijst.size()), eerste + aantal);
    for (int i = eerste; i < eind; ++i) {
        y += RegelAfstand;
        v.zetKleur(Qt::black);
        v.zetVet(false);
        if (i == eerste) v.tekst(links, y - 5.8, Kop(opNaam));
        if (lijst[static_cast<size_t>(i)].rood) {
            v.zetVet(true);
            v.zetKleur(QColor(255, 0, 0));
        }
        const ControleRegel& r = lijst[static_cast<size_t>(i)];
        const double ruimte = v.paginaformaat().breedte - links - std::min(links, 10.0);
        if (v.tekstBreedte(r.tekst) <= ruimte || r.naamVan <= 0) {
            v.tekst(links, y, r.tekst);
        } else {
            const QString voor = r.tekst.left(r.naamVan);
            const double x = v.tekst(links, y, voor);
            tlm::TekenPassend(v, x, links + ruimte - x, y, r.tekst.mid(r.naamVan), tlm::Passing{.naam = true});
        }
    }
}

double SchermHoogte(int regels) { return regels * RegelAfstand + SchermBoven + 20; }

std::unique_ptr<tlm::Document> MaakDocument(const std::vector<ControleRegel>& lijst, bool opNaam) {
    const int paginas = AantalPaginas(static_cast<int>(lijst.size()));
    return std::make_unique<tlm::FunctieDocument>(paginas, tlm::Paginaformaat::A4(),
                                                  [&lijst, opNaam](tlm::Tekenvlak& v, int pagina) {
                                                      TekenRegels(v, lijst, opNaam, (pagina - 1) * RegelsPerPagina,
                                                                  RegelsPerPagina, 15, 20);
                                                  });
}

}  // namespace rosterix::modControleNBB
