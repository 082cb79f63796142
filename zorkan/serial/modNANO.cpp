/*
 * Turns box states into command frames for the controller and turns its replies into sensor
 * values. A box change is stored first and then sent as a frame built from all four boxes, unless
 * a one-shot string takes their place for that frame. Replies come back separately through OnComm
 * into Sensoren, so code that needs an answer sends a request, waits and then reads Sensoren. The
 * port searches work that way on each candidate port, and ControleerVerbinding must follow them
 * because it judges the last stored tray value.
 */
#include "modNANO.h"

#include "Melding.h"
#include "MotorBord.h"
#include "SeriePoort.h"

#include <QStringList>

namespace zorkan::serieel {

namespace {

const QString kNanoGeenCommunicatie = QStringLiteral(
    "Communicatie ontbreekt!\r\n\r\nIs de USB-kabel aangesloten?\r\n\r\nU kunt niet verder!");

// Box 1 comes first: on, off, on, off gives "1010".
QString nanoVlaggen(const std::array<bool, 4>& vakjes) {
    QString t;
    for (bool v : vakjes) t += v ? u'1' : u'0';
    return t;
}

// A flag's value; the sensor boxes hold 0, 1 and 2 only, so anything else counts 0.
int nanoCijfer(QChar c) {
    const int v = c.isDigit() ? c.digitValue() : 0;
    return v <= 2 ? v : 0;
}

}  // namespace

// A k outside 1 to 6 gives 0, which a caller cannot tell from a flag that reads 0.
int SensorStand::veld(int k) const {
    switch (k) {
    case 1: return LdrKaartbak;
    case 2: return LdrShot;
    case 3: return LdrTrans1;
    case 4: return LdrTrans2;
    case 5: return BordAfwezig;
    case 6: return Noodstop;
    default: return 0;
    }
}

// "1010" with "01" gives "a101001b". Lengths are not checked here, so the caller must pass four
// flags and two command characters.
QString ControllerOpdracht(const QString& vlaggen, const QString& opdracht) {
    return u'a' + vlaggen + opdracht + u'b';
}

std::optional<QString> EersteSensorRegel(const QByteArray& ontvangen) {
    const QString tekst = QString::fromLatin1(ontvangen);
    // Each read is parsed alone, so a line split over two reads matches in neither.
    // "11d\r\nc110011d\r\n" gives "110011". The six characters themselves are not checked here;
    // Verwerk_Sensorinput counts an unusable one as 0.
    for (const QString& regel : tekst.split(QStringLiteral("\r\n"))) {
        if (regel.size() == 8 && regel.startsWith(u'c') && regel.endsWith(u'd')) return regel.mid(1, 6);
    }
    return std::nullopt;
}

NanoLink::NanoLink(platform::SeriePoort& poort, platform::Klok& klok, tlm::Meldingen& meldingen)
    : m_poort(poort), m_klok(klok), m_meldingen(meldingen) {
    // The handler holds this object's address, so the link must stay in place for as long as the
    // port can call it.
    m_poort.opOntvangst = [this] { OnComm(); };
}

// The comparison includes the tick itself, so the wait is strictly longer than asked: from tick
// 1000, a wait of 2 ends at 1003 or later.
void NanoLink::wachtTot(qint64 tik) {
    while (m_klok.tik() <= tik) m_klok.rust();
}

void NanoLink::wachtMeerDan(qint64 ms) { wachtTot(m_klok.tik() + ms); }

void NanoLink::beurt() {
    if (paneel.geefBeurt) paneel.geefBeurt();
}

void NanoLink::schrijf(const QString& frame) {
    const QByteArray b = frame.toUtf8();   // the controller's commands are plain ASCII
    // Recorded before the write, so a frame whose write fails is in the list too.
    m_verzonden.push_back(b);
    static_cast<void>(m_poort.schrijf(b));   // a failed write is not repeated: the next command tries again
}

void NanoLink::toonUitvoer() {
    if (paneel.toonUitvoer) paneel.toonUitvoer(QStringLiteral("Output:") + Uitgangen + u'-' + Openers);
}

void NanoLink::ZetUitgangVakje(int k, bool aan) {
    if (k < 1 || k > 4 || UitgangVakjes[k - 1] == aan) return;
    // Stored before sending, because ZetUitgangen reads the boxes. If showing them calls back here
    // with the same value, the test above ends that call.
    UitgangVakjes[k - 1] = aan;
    if (paneel.toonVakjes) paneel.toonVakjes();
    ZetUitgangen();
}

void NanoLink::ZetOpenerVakje(int k, bool aan) {
    if (k < 1 || k > 4 || OpenerVakjes[k - 1] == aan) return;
    OpenerVakjes[k - 1] = aan;
    if (paneel.toonVakjes) paneel.toonVakjes();
    ZetOpeners();
}

void NanoLink::VraagSensoren() {
    if (!m_poort.isOpen()) OpenPoort();
    const QString frame = ControllerOpdracht(QStringLiteral("0000"), QStringLiteral("03"));
    wachtMeerDan(2);
    schrijf(frame);
    beurt();
}

void NanoLink::ZetUitgangen() {
    if (!m_poort.isOpen()) OpenPoort();
    // A one-shot string serves one frame and leaves the boxes alone: with boxes 1000 and one-shot
    // "1010", this call sends a101001b and the next a100001b.
    if (!UitgangenEenmalig.isEmpty()) {
        Uitgangen = UitgangenEenmalig;
        UitgangenEenmalig.clear();
    } else {
        Uitgangen = nanoVlaggen(UitgangVakjes);
    }
    toonUitvoer();
    // Built before the wait, so a box changed meanwhile does not alter this frame.
    const QString frame = ControllerOpdracht(Uitgangen, QStringLiteral("01"));
    wachtMeerDan(300);
    schrijf(frame);
}

void NanoLink::ZetOpeners() {
    if (!m_poort.isOpen()) OpenPoort();
    if (!OpenersEenmalig.isEmpty()) {
        Openers = OpenersEenmalig;
        OpenersEenmalig.clear();
    } else {
        Openers = nanoVlaggen(OpenerVakjes);
    }
    toonUitvoer();
    const QString frame = ControllerOpdracht(Openers, QStringLiteral("02"));
    // Unlike the outputs, an openers frame equal to the previous one is not sent again, and there
    // is no wait before it.
    if (frame != LaatsteOpenersOpdracht) schrijf(frame);
    LaatsteOpenersOpdracht = frame;
}

void NanoLink::OpenPoort() {
    if (m_poort.isOpen()) return;
    FoutStatus = 0;
    const auto dtr = ChipSoort == 1   ? platform::SeriePoort::Dtr::Uit
                     : ChipSoort == 2 ? platform::SeriePoort::Dtr::Aan
                                      : platform::SeriePoort::Dtr::Ongewijzigd;
    if (m_poort.open(ComPoortNr, 115200, dtr) != 0) {
        FoutStatus = 1;
        m_meldingen.waarschuwing(kNanoGeenCommunicatie);
    }
}

int NanoLink::TestPoort(int nummer) {
    if (m_poort.isOpen()) m_poort.sluit();
    const int fout = m_poort.open(nummer, 115200, platform::SeriePoort::Dtr::Ongewijzigd);
    if (fout == platform::SeriePoort::kInGebruik) return 1;
    if (fout == platform::SeriePoort::kGeenPoort) return 2;
    // Any other result of the open also gives 0, which is why ZoekVrijePoorten still tests isOpen
    // before it settles on the remembered port.
    return 0;
}

void NanoLink::ZoekVrijePoorten() {
    VrijePoorten.clear();
    const int onthouden = ComPoortNr;
    if (m_poort.isOpen()) m_poort.sluit();
    VrijePoortenTekst.clear();
    int aantal = 0;
    for (int n = 1; n <= kMaxPoorten; ++n) {
        if (TestPoort(n) != 0) continue;
        ++aantal;
        VrijePoortenTekst += QStringLiteral("#Com") + QString::number(n) + u',' + QString::number(aantal);
        VrijePoorten.push_back(n);
    }
    if (m_poort.isOpen()) m_poort.sluit();
    ComPoortNr = onthouden;
    // The trial opens left another port or none open; this returns to the port that was set before
    // the scan.
    if (TestPoort(onthouden) == 0 && !m_poort.isOpen()) OpenPoort();
    VrijePoortenTekst = VrijePoortenTekst.toLower();
}

void NanoLink::ZoekCompoort(const std::function<bool()>& machineOpPoort) {
    if (paneel.toonPoortTekst) paneel.toonPoortTekst(QString());
    ZoekVrijePoorten();
    if (paneel.toonPoortTekst) paneel.toonPoortTekst(VrijePoortenTekst);
    for (int poort : VrijePoorten) {
        ComPoortNr = poort;
        beurt();
        // The scan may have left this port open with DTR unchanged; closing it makes OpenPoort
        // apply the setting for ChipSoort. If no port answers, ComPoortNr stays at the last one
        // tried.
        if (m_poort.isOpen()) m_poort.sluit();
        OpenPoort();
        if (!m_poort.isOpen()) continue;
        if (machineOpPoort()) {
            if (paneel.toonCompoort) paneel.toonCompoort(QStringLiteral("Compoortnr: ") + QString::number(poort));
            return;
        }
    }
}

void NanoLink::ZoekVrijeCompoort_Nano() {
    ZoekCompoort([this] {
        // Off and then on guarantees a change, so at least one frame with flag 1 set goes out
        // whatever the box held before.
        ZetUitgangVakje(1, false);
        ZetUitgangVakje(1, true);
        ZetUitgangen();
        wachtMeerDan(2000);
        if (paneel.toonCompoort) paneel.toonCompoort(QStringLiteral("Compoortnr: ?"));
        beurt();
        VraagSensoren();
        wachtMeerDan(100);
        if (Sensoren.LdrKaartbak != 1) return false;
        ZetUitgangVakje(1, true);
        ZetUitgangVakje(3, true);
        ZetUitgangen();
        return true;
    });
}

void NanoLink::ZoekVrijeCompoort_NanoEsp() {
    ZoekCompoort([this] {
        // One-shot strings are used here, so the panel's boxes keep their values during this
        // search.
        UitgangenEenmalig = QStringLiteral("1000");
        ZetUitgangen();
        wachtMeerDan(10);
        if (paneel.toonCompoort) paneel.toonCompoort(QStringLiteral("Compoortnr: ?"));
        beurt();
        VraagSensoren();
        wachtMeerDan(10);
        VraagSensoren();
        wachtMeerDan(10);
        if (Sensoren.LdrKaartbak != 1) return false;
        UitgangenEenmalig = QStringLiteral("1010");
        ZetUitgangen();
        return true;
    });
}

void NanoLink::ControleerVerbinding() {
    if (paneel.tekenLampje) paneel.tekenLampje(QColor(255, 0, 0));
    MachineGevonden = 0;
    // The tray flag is the only proof of a machine, so one that answers with an empty tray counts
    // as not found and Form_Activate shows its message.
    if (Sensoren.LdrKaartbak == 1) {
        if (paneel.tekenLampje) paneel.tekenLampje(QColor(0, 255, 0));
        MachineGevonden = 1;
    }
    // After a successful ZoekVrijeCompoort_Nano box 3 is already on and nothing is sent; with all
    // boxes off, this sends a001001b.
    ZetUitgangVakje(3, true);
}

QString NanoLink::GeenResponsTekst() {
    return QStringLiteral(
        "Er is geen response van de machine.\r\nZijn de kabels aangesloten?\r\n\r\n"
        "Leg als eerste een kaart in de bak en herstart het programma.\r\n\r\n"
        "Er wordt geprobeerd automatisch een verbinding te maken. Lukt dat na 3 keer herstart niet doe dan "
        "het volgende.\r\nGa naar de map: ...\\Documenten\\Talmoro\\BridgeZK\\Zorkan en dubbelklik op het "
        "bestand: 'SerieleCompoortInstallatie.txt' en volg de instructies.");
}

void NanoLink::Form_Activate() {
    if (MachineGevonden == 0) m_meldingen.bericht(GeenResponsTekst());
}

void NanoLink::OnComm() {
    if (const auto vlaggen = EersteSensorRegel(m_poort.leesAlles())) Verwerk_Sensorinput(*vlaggen);
}

void NanoLink::Verwerk_Sensorinput(const QString& vlaggen) {
    if (paneel.toonInvoer) paneel.toonInvoer(QStringLiteral("Input: ") + vlaggen);
    // A missing or unusable character counts 0: "10x012" is stored as 1, 0, 0, 0, 1, 2. For
    // Noodstop that 0 means pressed.
    const auto cijfer = [&](int k) { return k <= vlaggen.size() ? nanoCijfer(vlaggen.at(k - 1)) : 0; };
    Sensoren.LdrKaartbak = cijfer(1);
    Sensoren.LdrShot = cijfer(2);
    Sensoren.LdrTrans1 = cijfer(3);
    Sensoren.LdrTrans2 = cijfer(4);
    Sensoren.BordAfwezig = cijfer(5);
    Sensoren.Noodstop = cijfer(6);
    if (paneel.toonSensoren) paneel.toonSensoren(Sensoren);
}

void NanoLink::cmdResetRelais_Click() {
    OpenersEenmalig = QStringLiteral("0000");
    ZetOpeners();
    UitgangenEenmalig = QStringLiteral("0010");
    ZetUitgangen();
}

void NanoLink::Noodstoppen() {
    // With boxes 1011 the outputs go out as 0010, then 1010 when box 4 is cleared, then 1010
    // again. Clearing the box matters: otherwise the next frame built from the boxes would set
    // flag 4 again.
    cmdResetRelais_Click();
    ZetUitgangVakje(4, false);
    ZetUitgangen();
}

}  // namespace zorkan::serieel
