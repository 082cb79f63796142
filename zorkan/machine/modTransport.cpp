#include "modTransport.h"

#include "AppInit.h"
#include "Bestanden.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Melding.h"
#include "MotorBord.h"
#include "Staat.h"
#include "Tekst.h"
#include "modMachine.h"

namespace modTransport {

namespace {
const QString kTransCrLf = QStringLiteral("\r\n");
QString TransGetal(double v) { return QString::number(v, 'g', 15); }
QString TransMetNummer(int n) { return QStringLiteral("TP") + tlm::MetNullen(n, 3); }
}  // namespace

void LoadInifile_ZKR(Staat& st, Lijst& l) {
    st.FoutStatus = 0;
    l.MachineRegels.clear();
    l.OverigeRegels.clear();
    const auto regels = AppInit::LeesZKR(st);
    if (!regels) return;
    for (const QString& r : *regels) {
        if (!r.startsWith(u"TP")) {
            if (!r.isEmpty()) l.OverigeRegels << r;
            continue;
        }
        if (r.mid(2, 3) == u"000") l.DefaultPositie = tlm::RondGeheel(tlm::Val(tlm::InstellingWaarde(r)));
        else l.MachineRegels << r;
    }
}

QString GenereerTPregel(int n, const Velden& v, bool alsGetypt) {
    auto getal = [&](const QString& t) { return alsGetypt ? t : TransGetal(tlm::Val(t)); };
    return TransMetNummer(n) + QStringLiteral("_O:") + v.oms.trimmed() + QStringLiteral("_V:") + v.spanning +
           QStringLiteral("Volt_M:") + v.meetafstand + QStringLiteral("_B:") + v.bandsnelheid + QStringLiteral("_A:") + v.aftrek +
           QStringLiteral("_H:") + v.houdtijd + QStringLiteral("_N:") + v.naloop + QStringLiteral("_AF1:") + getal(v.afst[0]) +
           QStringLiteral("_AF2:") + v.afst[1] + QStringLiteral("_AF3:") + v.afst[2] + QStringLiteral("_AF4:") + v.afst[3] +
           QStringLiteral("_LC1:") + v.corr[0] + QStringLiteral("_LC2:") + getal(v.corr[1]) + QStringLiteral("_LC3:") +
           getal(v.corr[2]) + QStringLiteral("_LC4:") + getal(v.corr[3]) + QStringLiteral("_CAM:") + v.camera +
           QStringLiteral("_CLR:") + v.camPositie + QStringLiteral("_CZM:") + v.zoom + QStringLiteral("_CSP:") +
           QString::number(v.spiegel) + QStringLiteral("_CFL:") + QString::number(v.flip) + QStringLiteral("_CHV:") + v.hor +
           QStringLiteral("_CVV:") + v.vert;
}

void ToonMachineParameters(Staat& st, const QString& regel, Velden& v) {
    st.FoutStatus = 0;
    const QString r = regel + u'_';
    QString w;
    auto tag = [&](const char* t) { return AppInit::TagWaarde(r, QLatin1String(t), w); };
    auto heel = [](const QString& t) { return tlm::RondGeheel(tlm::Val(t)); };
    if (tag("_O:")) v.oms = w;
    if (tag("_V:")) {
        v.spanning = TransGetal(tlm::Val(w));
        st.Werkspanning = tlm::Val(v.spanning);
    }
    if (tag("_N:")) {
        v.naloop = TransGetal(tlm::Val(w));
        st.NaloopTijd = heel(v.naloop);
    }
    if (tag("_M:")) {
        v.meetafstand = TransGetal(tlm::Val(w));
        st.Meetafstand = heel(v.meetafstand);
    }
    if (tag("_A:")) {
        v.aftrek = TransGetal(tlm::Val(w));
        st.Looptijdaftrek = static_cast<float>(tlm::Val(v.aftrek));
    }
    if (tag("_H:")) {
        v.houdtijd = TransGetal(tlm::Val(w));
        st.Houdtijd = heel(v.houdtijd);
    }
    if (tag("_B:")) {
        v.bandsnelheid = AppInit::KommaNaarPunt(w);
        st.BandSnelheid = static_cast<float>(tlm::Val(v.bandsnelheid));
    }
    for (int k = 1; k <= 4; ++k) {
        if (AppInit::TagWaarde(r, QStringLiteral("_AF%1:").arg(k), w)) v.afst[static_cast<size_t>(k - 1)] = TransGetal(tlm::Val(w));
        if (AppInit::TagWaarde(r, QStringLiteral("_LC%1:").arg(k), w)) v.corr[static_cast<size_t>(k - 1)] = TransGetal(tlm::Val(w));
    }
    v.camera.clear();
    v.camPositie.clear();
    v.zoom.clear();
    if (tag("_CAM:")) st.CameraType = v.camera = w;
    if (tag("_CLR:")) st.CameraPositie = v.camPositie = w;
    if (tag("_CZM:")) {
        v.zoom = w;
        st.MachineZoom = heel(w);
    }
    st.BeeldSpiegelen = 0;
    st.BeeldFlippen = 0;
    if (tag("_CSP:")) st.BeeldSpiegelen = v.spiegel = heel(w) != 0 ? 1 : 0;
    if (tag("_CFL:")) st.BeeldFlippen = v.flip = heel(w) != 0 ? 1 : 0;
    st.BeeldVerschuivingHor = 0;
    st.BeeldVerschuivingVer = 0;
    if (tag("_CHV:")) {
        v.hor = w;
        st.BeeldVerschuivingHor = tlm::Val(w);
    }
    if (tag("_CVV:")) {
        v.vert = w;
        st.BeeldVerschuivingVer = tlm::Val(w);
    }
}

std::array<QString, 4> BerekenLooptijden(const Velden& v, double snelheid) {
    std::array<QString, 4> t;
    for (size_t k = 0; k < 4; ++k) t[k] = QString::number(modMachine::Looptijd(tlm::Val(v.afst[k]), snelheid));
    return t;
}

QString EenCmTekst(double snelheid) {
    if (!(snelheid > 0)) return QStringLiteral(" 1 cm = ") + QStringLiteral(" msec");
    return QStringLiteral(" 1 cm = ") + QString::number(tlm::RondHalfEven(10.0 / snelheid)) + QStringLiteral(" msec");
}

bool SaveInifile_ZKR(Staat& st, const Lijst& l) {
    st.FoutStatus = 0;
    QStringList regels{QStringLiteral("TP000=") + QString::number(l.DefaultPositie)};
    regels << l.MachineRegels << l.OverigeRegels;
    if (!tlm::SchrijfRegelsAtomair(tlm::ZoekPad(st.MachineIniPad), regels)) {
        st.meldingen.waarschuwing(kTransCrLf + QStringLiteral("Fout bij het opslaan in ") + st.MachineIniPad + kTransCrLf);
        st.FoutStatus = 1;
        return false;
    }
    st.meldingen.informatie(kTransCrLf + QStringLiteral("Opgeslagen in bestand ") + st.MachineIniPad + kTransCrLf);
    modMachine::HaalDataVanAktueleMachineNr(st);
    return true;
}

void Verwijder(Lijst& l, int index) {
    if (index >= 0 && index < l.MachineRegels.size()) l.MachineRegels.removeAt(index);
}

void Update(Lijst& l, int index, const Velden& v) {
    if (index < 0 || index >= l.MachineRegels.size()) return;
    l.MachineRegels[index] = GenereerTPregel(index + 1, v, true);
}

Meting MeetBandsnelheid(Staat& st) {
    Meting m;
    if (st.SerieleBandMeting) {  // the serial-controller build measures through its controller
        m.gelukt = st.SerieleBandMeting(st, m.snelheid, m.label21, m.label31);
        return m;
    }
    m.label21 = QStringLiteral("(...)");
    st.Uitgang[1] = 1;
    for (int i = 0; i < 3; ++i) modMachine::LeesMotor_IO(st);
    if (st.Trans2LDR == 1) {
        st.meldingen.waarschuwing(QStringLiteral("De LDR voor de bandsnelheidsmeting staat niet goed!") + kTransCrLf + kTransCrLf +
                                  QStringLiteral("Deze moet u eerst goedzetten.") + kTransCrLf + kTransCrLf +
                                  QStringLiteral("Er wordt afgebroken."));
    } else if (st.KaartbakLDR == 0) {
        st.meldingen.waarschuwing(QStringLiteral("Er is geen kaart in de kaarthouder of de stroom is niet aangesloten.") +
                                  kTransCrLf + kTransCrLf +
                                  QStringLiteral("Vul de kaarthouder met een 1 kaart en probeer het nogmaals."));
    } else {
        st.Uitgang[3] = 1;
        modMachine::LeesMotor_IO(st);
        qint64 t1 = 0, t2 = 0;
        int vorig = 0;
        bool bereikt = false;
        for (int i = 0; i < 500 && !bereikt; ++i) {
            modMachine::LeesMotor_IO(st);
            if (st.Trans1LDR == 1 && vorig == 0) t1 = st.klok->tik();
            vorig = st.Trans1LDR;
            if (st.Trans2LDR == 1) {
                t2 = st.klok->tik();
                bereikt = true;
            }
        }
        if (bereikt && t2 > t1) {
            st.BandSnelheid = static_cast<float>(st.Meetafstand / static_cast<double>(t2 - t1));
            const QChar dt = tlm::SysteemDecimaalTeken();
            m.label21 = QStringLiteral("Gemeten waarde ") + tlm::FormatVast(st.BandSnelheid, 3, dt);
            m.label31 = QStringLiteral("1 cm =") + tlm::FormatVast(10.0 / st.BandSnelheid, 1, dt) + QStringLiteral(" msec");
            m.gelukt = true;
            m.snelheid = st.BandSnelheid;
        } else {
            st.meldingen.bericht(QStringLiteral("Er kon geen snelheid bepaald worden!"));
        }
    }
    modMachine::cmdResetRelais_Click(st);
    st.Uitgang[1] = 0;
    st.Uitgang[3] = 0;
    modMachine::LeesMotor_IO(st);
    return m;
}

}  // namespace modTransport
