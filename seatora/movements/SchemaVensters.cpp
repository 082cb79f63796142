#include "SchemaVensters.h"
#include "modHoofdvenster.h"

#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Vensterdelen.h"
#include "frmMain.h"
#include "diaCombiTafels.h"
#include "frmHusselen.h"
#include "frmSchemaWijz.h"
#include "modHusselen.h"
#include "frmStilzit.h"
#include "modBord.h"
#include "modAlgemeen.h"
#include "modMDB.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace seatora {

QPushButton* MaakSchemaKnop(frmMain& f, Staat& st) {
    // "Nieuwe lijn toevoegen" asks the size of the new line with the add-line dialog.
    f.kiesLijnGrootte = [&f, &st]() {
        diaLijnToevoegen d(st, &f);
        d.exec();
        return st.DialoogGeannuleerd == 1 ? 0 : st.NieuweLijnParen;
    };
    // An odd ranking seating asks which line takes the sit-out.
    f.kiesStilzitLijn = [&f, &st](int lijnen) {
        diaIndelingVoorw d(st, modBord::PaarRegels(st), lijnen, &f);
        d.exec();
        return d.StilzitLijn();
    };
    auto* k = tlm::Knop(QStringLiteral("Volgende stap: Naar Schema's  >>"), QStringLiteral("cmdSchemaWijz"), &f);
    QObject::connect(k, &QPushButton::clicked, &f, [&f, &st] { cmdSchemaWijz_Click(f, st); });
    return k;
}

frmSchemaWijz* cmdSchemaWijz_Click(frmMain& f, Staat& st) {
    if (st.BordTabel.N() < 1) {
        st.meldingen().waarschuwing(QStringLiteral("Eerst lijnen indelen!"));
        return nullptr;
    }
    // The seating is checked and taken in memory; the session's files are written when the
    // schema step ends with "Klaar", and stay as they were when it is left.
    st.GeenVraag = 1;
    const bool genomen = modMDB::IndelingKlaarzetten(st);
    st.GeenVraag = 0;
    if (!genomen || st.FoutVlag == 1) {
        // A hand-over that did not pass its checks has said why, and the board stays.
        f.Ververs();
        return nullptr;
    }
    if (st.RondeIndeling == u"1" || st.CtrBestandBestaat == 1 || tlm::Val(st.LijnTabel.waarde(1, 9)) != 0) {
        // A whole round, a session with contracts (its pair names only) or one imported from a
        // terminal database has no schemas to choose: the seating goes to the session now, is no
        // longer lost with the window, and ends the seating, as "Indeling Akkoord" does.
        const bool vastgelegd = modMDB::IndelingVastleggen(st);
        if (vastgelegd) modHoofdvenster::BordBewaard(st);
        else modMDB::IndelingTerugzetten(st);
        f.Ververs();
        if (vastgelegd) f.close();
        return nullptr;
    }
    f.Ververs();
    return OpenSchemaWijz(f, st);
}

frmSchemaWijz* OpenSchemaWijz(frmMain& f, Staat& st) {
    auto* w = new frmSchemaWijz(st);
    w->herlaadHoofdvenster = [&f] { f.Form_Load(); };
    // Left with the seating unwritten: the board as the user left it, and still his work.
    w->terugNaarBord = [&f] { f.Ververs(); };
    // Written at "Klaar": what the board holds is in the session.
    w->naVastleggen = [&st] { modHoofdvenster::BordBewaard(st); };
    w->openCombiTafels = [&f, &st] {
        auto* d = new diaCombiTafels(st);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->terugNaarSchemas = [&f, &st] { OpenSchemaWijz(f, st); };
        f.UitgeschakeldTijdens(d);
        d->show();
    };
    f.UitgeschakeldTijdens(w);
    w->Form_Load();
    w->show();
    return w;
}

namespace {

QPushButton* SvResetKnop(frmMain& f) { return f.findChild<QPushButton*>(QStringLiteral("cmdHusselReset")); }

}  // namespace

bool cmdHusselen_Click(frmMain& f, Staat& st, const std::function<void(QDialog&)>& toon) {
    auto& m = st.meldingen();
    // The results of a session with contracts stay with the positions of its pairs.
    if (modMDB::AlleenNamenZitting(st)) {
        m.waarschuwing(QStringLiteral("In deze zitting zijn al contracten ingevoerd: de paren blijven op hun plaats, "
                                      "husselen kan niet meer."));
        return false;
    }
    if (st.BordTabel.waarde(1, 1) == u"ti") {
        m.waarschuwing(QStringLiteral("U moet eerst de lijnen indelen!"));
        return false;
    }
    if (st.BordTabel.N() < 1 || st.lstLijn.isEmpty()) return false;
    for (const Markering& mk : st.Markeringen)
        if (mk.soort == MarkSoort::Rood) {
            m.waarschuwing(QStringLiteral("U moet eerst de rode plekken oplossen voordat u verder kunt gaan."));
            return false;
        }
    st.FoutVlag = 0;
    const QString stilzit = modHusselen::ContrStilzitHoogstenr(st);
    if (!stilzit.isEmpty()) {
        st.FoutVlag = 1;
        m.waarschuwing(stilzit);
        return false;
    }
    st.BordTabelVoorHusselen = st.BordTabel;
    st.LabelsVoorHusselen = modAlgemeen::NaamlabelTeksten(st);
    frmHusselen w(st, &f);
    w.naVerwerken = [&f] {
        f.BordOpnieuw();
        if (QPushButton* k = SvResetKnop(f)) k->setEnabled(true);
    };
    if (toon) toon(w);
    else w.exec();
    return true;
}

void cmdHusselReset_Click(frmMain& f, Staat& st) {
    if (QPushButton* k = SvResetKnop(f)) k->setEnabled(false);
    // The board kept names its players by their name labels: made anew since, they are
    // other players, and nothing is put back.
    if (st.LabelsVoorHusselen != modAlgemeen::NaamlabelTeksten(st)) {
        st.meldingen().waarschuwing(QStringLiteral("\r\nDe namen zijn na het husselen opnieuw opgehaald; de paarindeling van vóór de husseling kan niet meer worden teruggezet.\r\n"));
        return;
    }
    st.BordTabel = st.BordTabelVoorHusselen;
    f.BordOpnieuw();
    st.meldingen().informatie(QStringLiteral("\r\nDe paarindeling is weer hersteld naar de situatie van vóór de husseling.\r\n"));
}

QWidget* MaakHusselKnoppen(frmMain& f, Staat& st) {
    auto* w = new QWidget(&f);
    auto* rij = new QHBoxLayout(w);
    rij->setContentsMargins(0, 0, 0, 0);
    auto* husselen = tlm::Knop(QStringLiteral("Husselen"), QStringLiteral("cmdHusselen"), w);
    auto* reset = tlm::Knop(QStringLiteral("Reset husselen"), QStringLiteral("cmdHusselReset"), w);
    reset->setEnabled(false);
    rij->addWidget(husselen);
    rij->addWidget(reset);
    QObject::connect(husselen, &QPushButton::clicked, &f, [&f, &st] { cmdHusselen_Click(f, st); });
    QObject::connect(reset, &QPushButton::clicked, &f, [&f, &st] { cmdHusselReset_Click(f, st); });
    return w;
}

}  // namespace seatora
