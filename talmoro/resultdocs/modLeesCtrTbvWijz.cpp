#include "modLeesCtrTbvWijz.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cmath>
#include <map>

namespace modLeesCtrTbvWijz {

void CtrWTabelT::maak(int bovenLijn, int bovenRecord) {
    m_l = std::max(bovenLijn, 0);
    m_r = std::max(bovenRecord, 0);
    m_cellen.assign(static_cast<size_t>(m_l + 1) * static_cast<size_t>(m_r + 1) * (kBovenVeld + 1), QString());
    Volledig = true;
    NietGeplaatst.clear();
}

int CtrWTabelT::aantalRecords(int l) const {
    if (l < 1 || l > m_l) return 0;
    int n = 0;
    for (int r = 1; r <= m_r; ++r)
        if (!(*this)(l, r, kVeldLijn).isEmpty()) n = r;
    return n;
}

int RecordsVolgensSchema(const Staat& st, int lijn) {
    const auto& t = st.LijnTabel;
    const double paren = tlm::Val(t.waarde(lijn, 3));
    const double sppr = tlm::Val(t.waarde(lijn, 6));
    const double rondes = tlm::Val(t.waarde(lijn, 14));
    const long long n = tlm::RondHalfEven(paren / 2.0 * sppr * rondes);
    return n < 0 ? 0 : static_cast<int>(std::min<long long>(n, 1000000));
}

namespace {

struct Record {
    int regelNr = 0;
    int lijn = 0;
    QStringList items;
};

// The line number of a record, 0 for "0", -1 when it is no valid line number.
int LijnVan(const QString& item) {
    bool ok = false;
    const double v = item.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return -1;
    const long long l = tlm::RondHalfEven(v);
    if (l < 0 || l > kHoogsteLijn) return -1;
    return static_cast<int>(l);
}

}  // namespace

void LeesContractenVoorIngave(Staat& st, const QStringList& cmbIngW, CtrWTabelT& CtrWTabel) {
    st.LeesStatus = 0;

    // Bounds from the line list and the schemas.
    int lmax = 0;
    int rmax = 0;
    for (const QString& e : cmbIngW) {
        if (e.isEmpty()) continue;
        const int l = e.at(0).toUpper().unicode() - 64;
        if (l < 1 || l > kHoogsteLijn) continue;
        lmax = std::max(lmax, l);
        rmax = std::max(rmax, RecordsVolgensSchema(st, l));
    }
    if (st.IndivSchema == 1) rmax = tlm::RondGeheel(rmax / 2.0);

    const auto inhoud = tlm::LeesTekstBestand(st.ContractenBestand);
    if (!inhoud) {
        CtrWTabel.maak(lmax, rmax);
        CtrWTabel.Volledig = false;
        st.LeesStatus = 1;
        return;
    }

    // Every record of the file, with the line it belongs to.
    std::vector<Record> records;
    QStringList fouten;
    const QStringList regels = tlm::SplitsRegels(*inhoud);
    for (int i = 0; i < regels.size(); ++i) {
        if ((i & 255) == 0) QCoreApplication::processEvents();
        if (regels[i].trimmed().isEmpty()) continue;
        QStringList items = tlm::LeesItems(regels[i]);
        if (items.size() < 13) {
            fouten << QStringLiteral("regel %1: %2 gegevens in plaats van 13").arg(i + 1).arg(items.size());
            continue;
        }
        const int l = LijnVan(items[1]);
        if (l < 0) {
            fouten << QStringLiteral("regel %1: ongeldig lijnnummer \"%2\"").arg(i + 1).arg(items[1]);
            continue;
        }
        if (l == 0) continue;   // records without a line are not part of the grid
        items = items.mid(0, 13);
        records.push_back({i + 1, l, items});
    }

    // Size from the file as well: every record gets a row.
    std::map<int, int> perLijn;
    for (const Record& r : records) {
        const int n = ++perLijn[r.lijn];
        rmax = std::max(rmax, n);
        lmax = std::max(lmax, r.lijn);
    }
    CtrWTabel.maak(lmax, rmax);

    // A line whose records come in several runs keeps them all, in file order.
    std::map<int, int> teller;
    for (const Record& r : records) {
        const int j = ++teller[r.lijn];
        const QString& sleutel = r.items[0];
        const qsizetype streep = sleutel.indexOf(u'_');
        if (streep >= 0) {
            CtrWTabel(r.lijn, j, kVeldSleutel) = sleutel.left(streep);
            CtrWTabel(r.lijn, j, kVeldExtra) = sleutel.mid(streep + 1);
        } else {
            CtrWTabel(r.lijn, j, kVeldSleutel) = sleutel;
        }
        for (int v = 2; v <= 13; ++v) CtrWTabel(r.lijn, j, v) = r.items[v - 1];
        if (CtrWTabel(r.lijn, j, kVeldKleur) == QLatin1String("N"))
            CtrWTabel(r.lijn, j, kVeldKleur) = QStringLiteral("SA");
    }

    if (!fouten.isEmpty()) {
        CtrWTabel.Volledig = false;
        CtrWTabel.NietGeplaatst = fouten;
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(
            QStringLiteral("Niet alle contracten uit het contractenbestand konden worden gelezen:\n") +
            fouten.join(u'\n') +
            QStringLiteral("\n\nHet contractenbestand wordt niet opnieuw geschreven zolang dit niet is hersteld."));
    }
}

QStringList ContractRegelsUitIngave(const CtrWTabelT& CtrWTabel) {
    QStringList uit;
    for (int l = 1; l <= CtrWTabel.bovenLijn(); ++l) {
        for (int r = 1; r <= CtrWTabel.bovenRecord(); ++r) {
            if (CtrWTabel(l, r, kVeldLijn).isEmpty()) continue;
            tlm::WriteRegel w;
            QString sleutel = CtrWTabel(l, r, kVeldSleutel);
            if (!CtrWTabel(l, r, kVeldExtra).isEmpty()) sleutel += u'_' + CtrWTabel(l, r, kVeldExtra);
            w.tekst(sleutel);
            for (int v = 2; v <= 13; ++v) w.tekst(CtrWTabel(l, r, v));
            uit << w.regel();
        }
    }
    return uit;
}

bool SchrijfContractenUitIngave(Staat& st, const CtrWTabelT& CtrWTabel, QString* fout, bool alleenAlsAnders) {
    const auto zeg = [&](const QString& tekst) {
        if (fout) *fout = tekst;
        else st.meldingen().waarschuwing(tekst);
        return false;
    };
    if (!CtrWTabel.Volledig)
        return zeg(QStringLiteral("Het contractenbestand is niet volledig gelezen en wordt daarom niet opnieuw geschreven."));
    QString reden;
    const QStringList regels = ContractRegelsUitIngave(CtrWTabel);
    const bool gelukt = alleenAlsAnders
                            ? tlm::SchrijfAtomairAlsAnders(st.ContractenBestand,
                                                           tlm::CodeerCp1252(tlm::VoegRegelsSamen(regels)), &reden)
                            : tlm::SchrijfRegelsAtomair(st.ContractenBestand, regels, &reden);
    if (!gelukt)
        return zeg(QStringLiteral("Het contractenbestand kon niet worden geschreven.\n") +
                   QDir::toNativeSeparators(tlm::ZoekPad(st.ContractenBestand)) + u'\n' + reden);
    return true;
}

}  // namespace modLeesCtrTbvWijz
