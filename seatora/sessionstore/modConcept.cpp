#include "modConcept.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"

#include <QHash>

namespace seatora {

namespace modAlgemeen {

QString ConceptBasisNaam(const Staat& st) {
    if (st.IsCompetitie != 1) return QStringLiteral("Concept van ") + st.ActueleZitting;
    if (st.RondeIndeling == u"1")
        return QStringLiteral("Concept van ") + st.ActueleCompetitie + QStringLiteral("  Ronde-") +
               QString::number(st.ActueleRonde);
    return QStringLiteral("Concept van ") + st.ActueleCompetitie + QStringLiteral("  Zitting-") +
           QString::number(st.ActueleRondeZitting) + QStringLiteral(" (Ronde-") + QString::number(st.ActueleRonde) +
           u')';
}

QString BewaarConcept(Staat& st) {
    const QString basis = ConceptBasisNaam(st);
    const QString schoon = SchoneBestandsnaam(basis);
    QString naam;
    for (int i = 0; i <= 99; ++i) {
        const QString kandidaat = schoon + u'_' + tlm::MetNullen(i, 2) + QStringLiteral(".txt");
        if (!tlm::BestaatIets(tlm::PadIn(st.ConceptenMap, kandidaat))) {
            naam = kandidaat;
            break;
        }
    }
    if (naam.isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("Er zijn al 100 concepten van deze zitting bewaard.") +
                                    QStringLiteral("\r\nVerwijder eerst oude concepten uit ") + st.ConceptenMap);
        return QString();
    }
    const int N = st.BordTabel.N(), K = 7;
    QStringList regels;
    regels << QStringLiteral("---RE---^") + QString::number(N) + u'^' + QString::number(K) + u'^' + basis + u'^';
    for (int r = 1; r <= N; ++r) {
        QString regel;
        for (int c = 1; c <= K; ++c) regel += st.BordTabel(r, c) + u'^';
        regels << regel;
    }
    regels << QStringLiteral("---lstHulp---^1^") + QString::number(st.lstHulp.size() - 1) + u'^';
    for (int i = 0; i < st.lstHulp.size(); ++i) regels << QString::number(i + 1) + u'^' + st.lstHulp[i] + u'^';
    regels << QStringLiteral("---Einde---^");
    QString fout;
    if (!tlm::SchrijfRegelsAtomair(tlm::PadIn(st.ConceptenMap, naam), regels, &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("Het concept kon niet bewaard worden: ") + fout);
        return QString();
    }
    st.meldingen().informatie(QStringLiteral("De huidige indeling is bewaard onder de naam: \r\n\r\n") + naam);
    return naam;
}

void LeesConcept(Staat& st, const QString& secties) {
    st.BordTabel.maak(0);
    st.LabelTekstTabel.assign(1, QString());
    st.FoutVlag = 0;
    const auto fout = [&]() {
        st.meldingen().informatie(
            QStringLiteral("Er is een fout opgetreden bij het lezen van het Concept-bestand.\r\n\r\n"
                           "Waarschijnlijk is het een oude indeling. Verwijder het bestand en maak een nieuw."));
        st.FoutVlag = 1;
    };
    const auto inhoud = tlm::LeesTekstBestand(st.ConceptBestandNaam);
    if (!inhoud) return fout();
    const auto sectie = [&](const QString& van, const QString& tot) -> std::optional<QStringList> {
        const int a = inhoud->indexOf(van);
        if (a < 0) return std::nullopt;
        const int b = inhoud->indexOf(tot, a);
        if (b < 0) return std::nullopt;
        return tlm::SplitsRegels(inhoud->mid(a, b - a));
    };
    for (const QString& s : secties.split(u',', Qt::SkipEmptyParts)) {
        if (s.trimmed() == u"1") {
            const auto regels = sectie(QStringLiteral("---RE---"), QStringLiteral("---lstHulp---"));
            if (!regels || regels->isEmpty()) return fout();
            const QStringList kop = regels->first().split(u'^');
            bool ok = false;
            const int N = kop.value(1).toInt(&ok);
            if (!ok || N < 0) return fout();
            st.BordTabel.maak(N);
            for (int i = 1; i < regels->size(); ++i) {
                if ((*regels)[i].isEmpty()) break;
                const QStringList v = (*regels)[i].split(u'^');
                if (v.size() < 7) return fout();
                const int r = v[6].toInt(&ok);
                if (!ok || r < 1 || r > N) return fout();
                for (int c = 1; c <= 7; ++c) st.BordTabel(r, c) = v[c - 1];
            }
        } else if (s.trimmed() == u"2") {
            const auto regels = sectie(QStringLiteral("---lstHulp---"), QStringLiteral("---Einde---"));
            if (!regels || regels->isEmpty()) return fout();
            bool ok = false;
            const int laatste = regels->first().split(u'^').value(2).toInt(&ok);
            if (!ok || laatste < -1) return fout();
            st.LabelTekstTabel.assign(static_cast<size_t>(laatste) + 2, QString());
            for (int i = 1; i < regels->size(); ++i) {
                if ((*regels)[i].isEmpty()) break;
                const QStringList v = (*regels)[i].split(u'^');
                const int n = v.value(0).toInt(&ok);
                if (!ok || n < 0 || n >= static_cast<int>(st.LabelTekstTabel.size())) return fout();
                const QString tekst = v.value(1);
                const int m = tekst.indexOf(QStringLiteral("#n#"));
                st.LabelTekstTabel[static_cast<size_t>(n)] = m >= 0 ? tekst.mid(m + 3) : tekst;
            }
        }
    }
}

}  // namespace modAlgemeen

namespace modBord {

void LabelnrsNaarRE_vanuitClient(Staat& st) {
    QHash<QString, int> perNaam;
    for (int n = static_cast<int>(st.lblN.size()) - 1; n >= 1; --n) {
        const QString& t = st.lblN[static_cast<size_t>(n)].tekst;
        const int h = t.indexOf(u'#');
        perNaam.insert((h >= 0 ? t.left(h) : t).trimmed().toLower(), n);
    }
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        for (int c : {2, 3, 5, 6}) {
            QString& cel = st.BordTabel(r, c);
            const int n = modAlgemeen::LabelNummer(cel);
            if (n <= 0) continue;
            const QString naam = n < static_cast<int>(st.LabelTekstTabel.size())
                                     ? st.LabelTekstTabel[static_cast<size_t>(n)].left(30).trimmed()
                                     : QString();
            cel = naam;
            const auto it = perNaam.constFind(naam.toLower());
            if (it != perNaam.constEnd()) cel = QStringLiteral("lbl") + QString::number(*it);
        }
        QString& c1 = st.BordTabel(r, 1);
        if (!c1.isEmpty() && c1[0].unicode() < 65) {
            c1 = QStringLiteral("ti");
            st.TopIntegraalLijst = 1;
        }
        st.BordTabel(r, 4) = c1.isEmpty() ? QString() : QStringLiteral("+");
        st.BordTabel(r, 7) = QString::number(r);
    }
}

}  // namespace modBord
}  // namespace seatora
