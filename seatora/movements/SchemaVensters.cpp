#include "SchemaVensters.h"

#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Vensterdelen.h"
#include "frmMain.h"
#include "frmSchemaWijz.h"
#include "frmStilzit.h"
#include "modBord.h"
#include "modMDB.h"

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
    st.GeenVraag = 1;
    modMDB::IndelingNaarZitting(st);
    st.GeenVraag = 0;
    f.Ververs();
    if (st.FoutVlag == 1 || st.RondeIndeling == u"1" || st.CtrBestandBestaat == 1 ||
        tlm::Val(st.LijnTabel.waarde(1, 9)) != 0)
        return nullptr;
    auto* w = new frmSchemaWijz(st);
    w->herlaadHoofdvenster = [&f] { f.Form_Load(); };
    w->Form_Load();
    w->show();
    return w;
}

}  // namespace seatora
