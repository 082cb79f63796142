#include "PlintoVensters.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "Vensterdelen.h"
#include "BordVlak.h"
#include "frmMain.h"
#include "frmPlinto.h"
#include "modAlgemeen.h"
#include "modHoofdvenster.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>
#include <optional>

namespace seatora {

namespace {

// The board before the last optimiser run, kept by the main window.
struct PvKopie : QObject {
    std::optional<BordTabelT> bord;
    QStringList labels;  // the name labels it was kept with
    QStringList bestanden;  // the files of the optimiser's folder that run wrote
    QPushButton* reset = nullptr;
};

PvKopie& PvKopieVan(frmMain& f) {
    auto* k = dynamic_cast<PvKopie*>(f.findChild<QObject*>(QStringLiteral("PlintoKopie"), Qt::FindDirectChildrenOnly));
    if (!k) {
        k = new PvKopie;
        k->setParent(&f);
        k->setObjectName(QStringLiteral("PlintoKopie"));
    }
    return *k;
}

void PvSchuif(frmMain& f, bool omlaag) {
    for (QWidget* w = f.bord(); w; w = w->parentWidget())
        if (auto* s = qobject_cast<QScrollArea*>(w)) {
            QScrollBar* b = s->verticalScrollBar();
            b->setValue(omlaag ? b->minimum() : b->maximum());
            return;
        }
}

// The files of the optimiser's folder with their size and time of writing.
QMap<QString, std::pair<qint64, qint64>> PvBestanden(const Staat& st) {
    QMap<QString, std::pair<qint64, qint64>> r;
    const QString map = tlm::ZoekPad(st.PlintoMap);
    if (st.PlintoMap.isEmpty() || !QFileInfo(map).isDir()) return r;
    QDirIterator it(map, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo i(it.next());
        r.insert(i.filePath(), {i.size(), i.lastModified().toMSecsSinceEpoch()});
    }
    return r;
}

}  // namespace

bool cmdNaarPlinto_Click(frmMain& f, Staat& st) {
    auto& m = st.meldingen();
    if (st.IsIndividueel == 1 || st.EenLijn == 1) {
        m.waarschuwing(QStringLiteral("Niet te gebruiken voor zittingen met Individuele schema's."));
        return false;
    }
    if (st.RondeIndeling == u"1") {
        m.waarschuwing(QStringLiteral("Een Ronde-indeling hoeft niet geoptimaliseerd te worden!"));
        return false;
    }
    if (st.BordTabel.waarde(1, 1) == u"ti") {
        m.waarschuwing(QStringLiteral("U moet eerst de lijnen indelen!"));
        return false;
    }
    PvKopie& k = PvKopieVan(f);
    k.bord = st.BordTabel;
    k.labels = modAlgemeen::NaamlabelTeksten(st);
    if (k.reset) k.reset->setEnabled(true);
    const QStringList bordVoor = modHoofdvenster::BordStand(st);
    const auto bestandenVoor = PvBestanden(st);
    frmPlinto w(st, &f);
    w.schuifBord = [&f](bool omlaag) { PvSchuif(f, omlaag); };
    w.Form_Load();
    if (f.toonPlinto) f.toonPlinto(w);
    else w.exec();
    st.SyncModus = 0;
    f.BordOpnieuw();  // the lines the run read back
    // The files the window wrote or removed.
    const auto bestandenNa = PvBestanden(st);
    QStringList geschreven;
    bool rondeBestanden = false;  // of a round's folder: what the optimiser counts the evenings by
    const QString plintoMap = tlm::ZoekPad(st.PlintoMap);
    const auto telt = [&](const QString& pad) {
        const QString relatief = QDir(plintoMap).relativeFilePath(pad);
        if (relatief.contains(u'/') && !relatief.startsWith(QStringLiteral("Indeling/"), Qt::CaseInsensitive))
            rondeBestanden = true;
    };
    for (auto i = bestandenNa.cbegin(); i != bestandenNa.cend(); ++i)
        if (bestandenVoor.value(i.key(), {-1, -1}) != i.value()) {
            geschreven << QFileInfo(i.key()).fileName();
            telt(i.key());
        }
    for (auto i = bestandenVoor.cbegin(); i != bestandenVoor.cend(); ++i)
        if (!bestandenNa.contains(i.key())) telt(i.key());
    geschreven.removeDuplicates();
    geschreven.sort();
    k.bestanden = geschreven;
    // The round's files written anew: what a seating taken back left in them is gone or set right.
    if (rondeBestanden) st.PlintoNaReset.clear();
    // A run that seated the board has kept that seating in its own files already: the close
    // question names them.
    if (const QStringList bordNa = modHoofdvenster::BordStand(st); bordNa != bordVoor) {
        QStringList vastgelegd = st.PlintoVastgelegd + geschreven;
        vastgelegd.removeDuplicates();
        vastgelegd.sort();
        st.PlintoBordStand = bordNa;
        st.PlintoVastgelegd = vastgelegd;
    }
    return true;
}

bool cmdSync_Click(frmMain& f, Staat& st) {
    if (!st.meldingen().vraagOKAnnuleren(
            QStringLiteral("Plinto onthoudt de indeling van elke geoptimaliseerde zitting.\r\n") +
            QStringLiteral("Als naderhand een zittingindeling wordt gewijzigd (bijv door absentie van spelers o.d.) dan moet die plinto-data worden aangepast, dat noemen we Synchroniseren.\r\n\r\n") +
            QStringLiteral("Wilt u doorgaan?"))) {
        st.SyncModus = 0;
        return false;
    }
    return cmdNaarPlinto_Click(f, st);
}

void cmdPlintoReset_Click(frmMain& f, Staat& st) {
    PvKopie& k = PvKopieVan(f);
    if (!k.bord) {
        st.meldingen().informatie(QStringLiteral("\r\nEr is niets om terug te zetten.\r\n"));
        return;
    }
    // The board kept names its players by their name labels: made anew since ("Wijzigen" of
    // the member groups), they are other players, and nothing is put back.
    const bool past = k.labels == modAlgemeen::NaamlabelTeksten(st);
    if (past) {
        st.BordTabel = *k.bord;
        // The board of before the run: not the optimiser's seating. The optimiser's files
        // keep that seating, and count the evening by it: said now and when the window closes.
        st.PlintoBordStand.clear();
        st.PlintoVastgelegd.clear();
        QStringList naReset = st.PlintoNaReset + k.bestanden;
        naReset.removeDuplicates();
        naReset.sort();
        st.PlintoNaReset = naReset;
    }
    const QString naReset = past && !k.bestanden.isEmpty() ? modHoofdvenster::PlintoNaResetTekst(st) : QString();
    k.bord.reset();
    k.bestanden.clear();
    if (k.reset) k.reset->setEnabled(false);
    if (!past) {
        st.meldingen().waarschuwing(QStringLiteral("\r\nDe namen zijn na het optimaliseren opnieuw opgehaald; de paarindeling van vóór de Plinto-indeling kan niet meer worden teruggezet.\r\n"));
        return;
    }
    f.BordOpnieuw();
    st.meldingen().informatie(QStringLiteral("\r\nDe paarindeling is weer hersteld naar de situatie van vóór de Plinto-indeling.\r\n") +
                              (naReset.isEmpty() ? QString() : QStringLiteral("\r\n") + naReset + QStringLiteral("\r\n")));
}

QWidget* MaakPlintoKnoppen(frmMain& f, Staat& st) {
    auto* w = new QWidget(&f);
    auto* rij = new QHBoxLayout(w);
    rij->setContentsMargins(0, 0, 0, 0);
    auto* plinto = tlm::Knop(QStringLiteral("Plinto"), QStringLiteral("cmdNaarPlinto"), w);
    plinto->setToolTip(QStringLiteral("Optimaliseer de ontmoetingen van een Ranking-competitie of Competitie-ronde"));
    auto* reset = tlm::Knop(QStringLiteral("Reset Plinto"), QStringLiteral("cmdPlintoReset"), w);
    auto* sync = tlm::Knop(QStringLiteral("Synchroniseren ..."), QStringLiteral("cmdSync"), w);
    reset->setEnabled(false);
    PvKopieVan(f).reset = reset;
    for (QPushButton* k : {plinto, reset, sync}) rij->addWidget(k);
    QObject::connect(plinto, &QPushButton::clicked, &f, [&f, &st] { cmdNaarPlinto_Click(f, st); });
    QObject::connect(reset, &QPushButton::clicked, &f, [&f, &st] { cmdPlintoReset_Click(f, st); });
    QObject::connect(sync, &QPushButton::clicked, &f, [&f, &st] { cmdSync_Click(f, st); });
    return w;
}

}  // namespace seatora
