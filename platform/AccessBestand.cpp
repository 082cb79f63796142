/*
 * Reads Access databases through mdbtools and hands a table over as text, with all its rows or
 * with none. The constructor opens the file and loads its catalogue, leaving a message in m_fout
 * when either step fails; from then on a null handle means closed, and the readers check that
 * first. leesTabel finds the name in the catalogue, copies the rows through buffers bound to the
 * columns and checks their number before it gives an AccessTabel. Failures there pass through
 * Beschadigd, which looks for a lock file to tell a damaged file from one in use.
 */
#include "AccessBestand.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <locale.h>
#include <mdbtools.h>

namespace platform {

namespace {
// The library writes a number column's values with printf, which follows the machine's
// language: "0,15" under a Dutch one, read back as 0. While a table is read, this thread
// writes numbers in the C locale, so a value reads the same on every machine.
class CGetallen {
public:
    // The locale object is made once and shared by later guards, so it is not freed. uselocale
    // changes only the calling thread and returns what was set before, which the destructor needs.
    // If newlocale fails, m_oud stays null and the thread keeps its own locale.
    CGetallen() {
        static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
        if (c) m_oud = uselocale(c);
    }
    ~CGetallen() {
        if (m_oud) uselocale(m_oud);
    }
    // A copy would put the old locale back a second time, possibly in the middle of another read.
    CGetallen(const CGetallen&) = delete;
    CGetallen& operator=(const CGetallen&) = delete;
private:
    locale_t m_oud = static_cast<locale_t>(nullptr);
};
}  // namespace

int AccessTabel::kolom(const QString& n) const {
    for (int i = 0; i < kolommen.size(); ++i)
        if (kolommen[i].compare(n, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// A row shorter than the column list also gives empty text, since value() checks the index.
QString AccessTabel::waarde(size_t rij, const QString& kolomNaam) const {
    const int k = kolom(kolomNaam);
    if (k < 0 || rij >= rijen.size()) return QString();
    return rijen[rij].value(k);
}

// The predicate gets this table and the index in it, so it can call waarde with that index.
AccessTabel AccessTabel::filter(const std::function<bool(const AccessTabel&, size_t)>& houd) const {
    AccessTabel t;
    t.naam = naam;
    t.kolommen = kolommen;
    for (size_t i = 0; i < rijen.size(); ++i)
        if (houd(*this, i)) t.rijen.push_back(rijen[i]);
    return t;
}

void AccessTabel::sorteer(const QString& kolomNaam, bool numeriek) {
    const int k = kolom(kolomNaam);
    if (k < 0) return;
    // As text "10" comes before "9"; with numeriek it comes after. Text that is not a number
    // counts as 0 there, and so does an empty value.
    std::stable_sort(rijen.begin(), rijen.end(), [k, numeriek](const QStringList& a, const QStringList& b) {
        if (numeriek) return a.value(k).toDouble() < b.value(k).toDouble();
        return a.value(k).compare(b.value(k), Qt::CaseInsensitive) < 0;
    });
}

// The reason must not be empty: beschadigd() looks only at that text, so without it the result
// would read as an absent table.
TabelLezing TabelLezing::Beschadigd(QString reden) {
    TabelLezing l;
    l.m_reden = std::move(reden);
    return l;
}

TabelLezing TabelLezing::InGebruik(QString reden) {
    TabelLezing l = Beschadigd(std::move(reden));
    l.m_inGebruik = true;
    return l;
}

QString InGebruikTekst(const QString& pad, const QString& slot) {
    return QStringLiteral("Het bestand '") + pad + QStringLiteral("' is in gebruik: een ander programma ") +
           (slot.isEmpty() ? QStringLiteral("schrijft er nu in")
                           : QStringLiteral("heeft het open ('") + slot + QStringLiteral("') en schrijft erin")) +
           QStringLiteral(", zodat het nu niet helemaal kan worden gelezen.\r\nProbeer het over enkele seconden opnieuw") +
           (slot.isEmpty() ? QStringLiteral(".") : QStringLiteral("; lukt het dan nog niet, dan is het bestand beschadigd."));
}

namespace {

// The lock file the database engine of the terminal software keeps beside a file it has open
// ("TLM00.ldb" beside "TLM00.bws", in any letter case); empty when there is none.
QString JetSlotBestand(const QString& pad) {
    // Only the last extension is replaced: "club.2.mdb" is matched with "club.2.ldb". Hidden lock
    // files count too.
    const QFileInfo info(pad);
    const QStringList namen = info.dir().entryList({info.completeBaseName() + QStringLiteral(".ldb"),
                                                     info.completeBaseName() + QStringLiteral(".laccdb")},
                                                    QDir::Files | QDir::Hidden);
    return namen.isEmpty() ? QString() : namen.front();
}

}  // namespace

QString BeschadigdeTabel(const QString& pad, const QString& tabel, const QString& oorzaak) {
    return QStringLiteral("Het bestand '") + pad + QStringLiteral("' is beschadigd: de tabel '") + tabel +
           QStringLiteral("' kan niet helemaal worden gelezen") +
           (oorzaak.trimmed().isEmpty() ? QString() : QStringLiteral(" (") + oorzaak.trimmed() + u')') + u'.';
}

// Defined here so that the header needs nothing of mdbtools. It owns the handle and closes it with
// the object.
struct AccessBestand::Handvat {
    MdbHandle* mdb = nullptr;
    ~Handvat() {
        if (mdb) mdb_close(mdb);
    }
};

AccessBestand::AccessBestand(const QString& pad) : m_h(std::make_unique<Handvat>()), m_pad(pad) {
    if (!QFileInfo(pad).isFile()) {
        m_fout = QStringLiteral("Het bestand '") + pad + QStringLiteral("' is niet gevonden.");
        return;
    }
    m_h->mdb = mdb_open(QFile::encodeName(pad).constData(), MDB_NOFLAGS);
    if (!m_h->mdb) {
        m_fout = QStringLiteral("Het bestand '") + pad + QStringLiteral("' is geen leesbare Access-database.");
        return;
    }
    // Year first and fixed width, so dates sorted as text are also in order of time.
    mdb_set_date_fmt(m_h->mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_boolean_fmt_numbers(m_h->mdb);
    if (!mdb_read_catalog(m_h->mdb, MDB_TABLE)) {
        const QString slot = JetSlotBestand(pad);
        m_inGebruik = !slot.isEmpty();
        m_fout = m_inGebruik ? InGebruikTekst(pad, slot)
                             : QStringLiteral("Het bestand '") + pad + QStringLiteral("' is beschadigd: de inhoud kan niet worden gelezen.");
        // Cleared after closing, so that open() turns false and Handvat does not close it again.
        mdb_close(m_h->mdb);
        m_h->mdb = nullptr;
    }
}

// Defaulted here, where Handvat is complete; unique_ptr cannot delete it from the header.
AccessBestand::~AccessBestand() = default;

bool AccessBestand::open() const { return m_h->mdb != nullptr; }

QStringList AccessBestand::tabellen() const {
    QStringList namen;
    if (!open()) return namen;
    for (unsigned int i = 0; i < m_h->mdb->num_catalog; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(m_h->mdb->catalog, i));
        if (e->object_type != MDB_TABLE) continue;
        const QString n = QString::fromUtf8(e->object_name);
        if (n.startsWith(QStringLiteral("MSys"), Qt::CaseInsensitive)) continue;  // system tables
        namen << n;
    }
    return namen;
}

// A database that is not open gives the same empty result as an absent table; open() and fout()
// tell them apart. System tables, left out by tabellen, can still be read by name.
TabelLezing AccessBestand::leesTabel(const QString& naam) const {
    if (!open()) return std::nullopt;
    MdbCatalogEntry* gevonden = nullptr;
    for (unsigned int i = 0; i < m_h->mdb->num_catalog; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(m_h->mdb->catalog, i));
        if (e->object_type == MDB_TABLE && QString::fromUtf8(e->object_name).compare(naam, Qt::CaseInsensitive) == 0) {
            gevonden = e;
            break;
        }
    }
    if (!gevonden) return std::nullopt;
    const QString echt = QString::fromUtf8(gevonden->object_name);
    // Must live until the last row is fetched; it restores the locale on each return below.
    const CGetallen cGetallen;
    // The catalogue names the table: a definition that cannot be read is a damaged file.
    MdbTableDef* tabel = mdb_read_table(gevonden);
    if (!tabel) return Beschadigd(BeschadigdeTabel(m_pad, echt, QStringLiteral("geen tabeldefinitie")));
    mdb_read_columns(tabel);
    mdb_rewind_table(tabel);

    AccessTabel t;
    t.naam = echt;
    const unsigned int n = tabel->num_cols;
    // The library keeps pointers into these buffers and lengths while rows are fetched, so neither
    // vector may be resized after binding.
    std::vector<std::vector<char>> buffers(n, std::vector<char>(MDB_BIND_SIZE + 1, 0));
    std::vector<int> lengtes(n, 0);
    std::vector<bool> binair(n, false);
    for (unsigned int c = 0; c < n; ++c) {
        auto* kol = static_cast<MdbColumn*>(g_ptr_array_index(tabel->columns, c));
        t.kolommen << QString::fromUtf8(kol->name);
        binair[c] = kol->col_type == MDB_OLE;
        // The library numbers columns from 1, the vectors from 0.
        if (!binair[c]) mdb_bind_column(tabel, static_cast<int>(c + 1), buffers[c].data(), &lengtes[c]);
    }
    while (mdb_fetch_row(tabel)) {
        QStringList rij;
        rij.reserve(static_cast<qsizetype>(n));
        for (unsigned int c = 0; c < n; ++c) {
            if (binair[c]) {
                // An unbound OLE column still takes its place as empty text, so that later values
                // stay under their own column names.
                rij << QString();
                continue;
            }
            const int len = std::clamp(lengtes[c], 0, static_cast<int>(MDB_BIND_SIZE));
            rij << QString::fromUtf8(buffers[c].data(), len);
        }
        t.rijen.push_back(std::move(rij));
    }
    // The library ends its walk at a page it cannot read as it ends it at the last row, and
    // passes over a row it cannot read: the table definition's row count tells them apart.
    const size_t verwacht = tabel->num_rows;
    mdb_free_tabledef(tabel);
    if (t.rijen.size() != verwacht)
        return Beschadigd(BeschadigdeTabel(
            m_pad, echt, QStringLiteral("%1 van de %2 rijen gelezen").arg(t.rijen.size()).arg(verwacht)));
    return t;
}

// With a lock file present the given reason is replaced by the in-use text, so the row count or
// cause is not passed on.
TabelLezing AccessBestand::Beschadigd(const QString& reden) const {
    const QString slot = JetSlotBestand(m_pad);
    return slot.isEmpty() ? TabelLezing::Beschadigd(reden) : TabelLezing::InGebruik(InGebruikTekst(m_pad, slot));
}

QString AccessBestand::SchrijfWeigering(const QString& pad) {
    return QStringLiteral("Het bestand '") + pad +
           QStringLiteral("' is een database van een ander programma en kan hier alleen worden gelezen.");
}

QStringList GeheugenAccess::tabellen() const {
    QStringList n;
    for (const auto& t : tabelLijst) n << t.naam;
    return n;
}

TabelLezing GeheugenAccess::leesTabel(const QString& naam) const {
    // Checked first: a name in both lists reads as damaged, and it need not be in tabelLijst at
    // all.
    for (const auto& [tabel, reden] : beschadigd)
        if (tabel.compare(naam, Qt::CaseInsensitive) == 0) return TabelLezing::Beschadigd(reden);
    for (const auto& t : tabelLijst)
        if (t.naam.compare(naam, Qt::CaseInsensitive) == 0) return t;
    return std::nullopt;
}

}  // namespace platform
