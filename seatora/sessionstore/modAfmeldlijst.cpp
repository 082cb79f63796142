#include "modAfmeldlijst.h"

#include "Melding.h"
#include "Staat.h"
#include "Bestanden.h"
#include "Tekst.h"

#include <QDir>
#include <array>
#include <optional>

namespace seatora::modAfmeldlijst {

namespace {

const std::array<const char*, 8> kAfmMarkers{"---Basis---", "---RE---", "---lstB---", "---lstHulp---",
                                              "---SpLijn---", "---LBdim---", "---Diverse---", "---Einde---"};

// The leading number of a text; an empty text or one without digits counts as 0.
int AfmLeidendGetal(const QString& s) {
    const QString t = s.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
    while (i < t.size() && t[i].isDigit()) ++i;
    return t.left(i).toInt();
}

}  // namespace

void LeesAfmeldlijst(Staat& st, const QString& pad, const QString& secties) {
    st.BordTabel.maak(0);
    st.LabelTekstTabel.assign(1, QString());
    const auto fout = [&]() {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het lezen van HV-afmeldlijst!"));
        st.FoutVlag = 1;
        st.BordTabel.maak(0);
    };
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (!inhoud) return fout();
    QStringList stukken = secties.split(u',');
    stukken.removeLast();  // the empty piece behind the final comma
    for (const QString& stuk : stukken) {
        const int s = AfmLeidendGetal(stuk);
        if (s == 0) continue;
        if (s < 1 || s > 7) return fout();
        const int a = inhoud->indexOf(QLatin1String(kAfmMarkers[static_cast<size_t>(s - 1)]));
        const int b = a < 0 ? -1 : inhoud->indexOf(QLatin1String(kAfmMarkers[static_cast<size_t>(s)]), a);
        if (a < 0 || b < 0) return fout();
        const QStringList alle = inhoud->mid(a, b - a).split(QStringLiteral("\r\n"));
        const QStringList kop = alle.value(0).split(u',');
        QList<QStringList> regels;
        for (int i = 1; i < alle.size() && !alle[i].isEmpty(); ++i) regels << alle[i].split(u',');
        switch (s) {
        case 2: {
            const int R = AfmLeidendGetal(kop.value(1));
            if (R < 0) return fout();
            st.BordTabel.maak(R);
            for (const QStringList& v : regels) {
                if (v.size() < 7) return fout();
                const int r = AfmLeidendGetal(v[6]);
                if (r < 0 || r > R) return fout();
                for (int c = 1; c <= 7; ++c) st.BordTabel(r, c) = v[c - 1];
            }
            break;
        }
        case 3:
            st.lstB.clear();
            for (const QStringList& v : regels) st.lstB << v.value(1);
            break;
        case 4: {
            bool ok = false;
            const int laatste = kop.value(2).trimmed().toInt(&ok);
            if (!ok || laatste < -1) return fout();
            st.LabelTekstTabel.assign(static_cast<size_t>(laatste) + 2, QString());
            for (const QStringList& v : regels) {
                const int n = v.value(0).trimmed().toInt(&ok);
                if (!ok || n < 0 || n >= static_cast<int>(st.LabelTekstTabel.size())) return fout();
                const QString tekst = v.value(1);
                const int m = tekst.indexOf(QStringLiteral("#n#"));
                st.LabelTekstTabel[static_cast<size_t>(n)] = m >= 0 ? tekst.mid(m + 3) : QString();
            }
            break;
        }
        case 5: {
            const int L = AfmLeidendGetal(kop.value(2));
            if (L < 0) return fout();
            QStringList spelers;
            for (int j = 0; j <= L; ++j) spelers << QString();
            for (const QStringList& v : regels) {
                const int j = AfmLeidendGetal(v.value(0));
                if (j < 0 || j > L) return fout();
                spelers[j] = v.value(1);
            }
            st.RondeSpelersPerLijn = spelers;
            break;
        }
        case 6: {
            const int G = AfmLeidendGetal(kop.value(1));
            for (const QStringList& v : regels) {
                const int j = AfmLeidendGetal(v.value(0));
                if (j < 0 || j > G) return fout();
            }
            break;
        }
        case 7:
            for (const QStringList& v : regels) {
                st.KleurVolgordeLijnen = v.value(0);
                st.KleurVolgordeGroepen = v.value(1);
            }
            break;
        default: break;
        }
    }
}

QString AfmeldlijstPad(const Staat& st, const QString& naam) {
    const QString ext = st.AfmeldlijstExtensie.isEmpty() ? QStringLiteral("TLMafm") : st.AfmeldlijstExtensie;
    const QString bestand = naam.endsWith(ext) ? naam : naam + u'.' + ext;
    if (!tlm::IsEnkeleNaam(bestand) || st.AfmeldlijstenMap.isEmpty()) return QString();
    return tlm::PadIn(st.AfmeldlijstenMap, bestand);
}

bool SchrijfAfmeldlijst(Staat& st, const QString& naam) {
    const QString pad = AfmeldlijstPad(st, naam);
    const auto regel = [](std::initializer_list<QString> waarden) {
        QString r;
        for (const QString& w : waarden) r += w + u',';
        return r;
    };
    const auto getal = [](qsizetype n) { return QString::number(n); };
    QStringList uit;
    uit << regel({QLatin1String(kAfmMarkers[0])});
    const int R = st.BordTabel.N();
    uit << regel({QLatin1String(kAfmMarkers[1]), getal(R), QStringLiteral("7"), QDir::toNativeSeparators(pad)});
    for (int r = 1; r <= R; ++r) {
        QString t;
        for (int c = 1; c <= 7; ++c)
            t += ((c == 2 || c == 6) && st.AfmeldadresModus == 0 ? QString() : st.BordTabel(r, c)) + u',';
        uit << t;
    }
    uit << regel({QLatin1String(kAfmMarkers[2])});
    for (int i = 0; i < st.lstB.size(); ++i) uit << regel({getal(i), st.lstB[i]});
    uit << regel({QLatin1String(kAfmMarkers[3]), QStringLiteral("1"), getal(st.lstHulp.size() - 1)});
    for (int k = 1; k <= st.lstHulp.size(); ++k) uit << regel({getal(k), st.lstHulp[k - 1]});
    const int L = static_cast<int>(st.RondeSpelersPerLijn.size()) - 1;
    uit << regel({QLatin1String(kAfmMarkers[4]), QStringLiteral("1"), getal(std::max(L, 0))});
    for (int j = 1; j <= L; ++j) uit << regel({getal(j), st.RondeSpelersPerLijn[j]});
    // The member-group table behind lstB: the ticked entries with their member counts.
    const int G = static_cast<int>(st.lstB.size()) - 1;
    uit << regel({QLatin1String(kAfmMarkers[5]), getal(std::max(G, 0)), QStringLiteral("3")});
    for (int j = 0; j <= G; ++j) {
        const bool gekozen = j < static_cast<int>(st.lstBGekozen.size()) && st.lstBGekozen[static_cast<size_t>(j)];
        const int aantal = j < static_cast<int>(st.LedenGroepenAantal.size()) ? st.LedenGroepenAantal[static_cast<size_t>(j)] : 0;
        uit << regel({getal(j), gekozen ? st.lstB[j] : QString(), getal(aantal), QString()});
    }
    uit << regel({QLatin1String(kAfmMarkers[6])});
    uit << regel({st.KleurVolgordeLijnen, st.KleurVolgordeGroepen});
    uit << regel({QLatin1String(kAfmMarkers[7])});
    if (pad.isEmpty() || !tlm::SchrijfRegelsAtomair(pad, uit)) {
        st.meldingen().waarschuwing(QStringLiteral("Er is een fout opgetreden tijdens het maken van de HV-afmeldlijsten!\r\n"));
        return false;
    }
    return true;
}

}  // namespace seatora::modAfmeldlijst
