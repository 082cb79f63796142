#include "Klok.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Tekst.h"

#include <QStringList>

#include <algorithm>

namespace tikkora {

namespace {

constexpr int kSecondenPerMinuut = 60;

// The value behind a key, or -1 when the line is not that key's.
int TikWaarde(const QString& regel, const QString& sleutel) {
    if (!regel.startsWith(sleutel)) return -1;
    return tlm::RondGeheel(tlm::Val(regel.mid(regel.indexOf(u'=') + 1)));
}

// Counts min:sec down one second; false when the minutes drop below 0.
bool TelAf(int& min, int& sec) {
    if (--sec < 0) {
        --min;
        sec = kSecondenPerMinuut - 1;
    }
    return min >= 0;
}

}  // namespace

const QColor Klok::kGroen(0, 255, 0), Klok::kOranje(255, 128, 0), Klok::kRood(255, 0, 0);

Tikset LeesTikset(const QString& pad) {
    int ronde = -1, alarm = -1, pauze = -1, geluid = -1;
    if (const auto regels = tlm::LeesRegels(pad)) {
        for (const QString& r : *regels) {
            if (const int v = TikWaarde(r, QStringLiteral("RONDE=")); v != -1) ronde = v;
            else if (const int v2 = TikWaarde(r, QStringLiteral("ALARM=")); v2 != -1) alarm = v2;
            else if (const int v3 = TikWaarde(r, QStringLiteral("PAUZE=")); v3 != -1) pauze = v3;
            else if (const int v4 = TikWaarde(r, QStringLiteral("GELUID=")); v4 != -1) geluid = v4;
        }
    }
    Tikset t;
    if (ronde != -1) t.ronde = QString::number(ronde);
    if (alarm != -1) t.alarm = QString::number(alarm);
    if (pauze != -1) t.pauze = QString::number(pauze);
    if (geluid != -1) t.geluid = geluid;
    return t;
}

bool SchrijfTikset(const QString& pad, const Tikset& t, QString* fout) {
    return tlm::SchrijfRegelsAtomair(pad,
                                     {QStringLiteral("RONDE=") + t.ronde, QStringLiteral("ALARM=") + t.alarm,
                                      QStringLiteral("PAUZE=") + t.pauze, QStringLiteral("GELUID=") + QString::number(t.geluid)},
                                     fout);
}

int Minuten(const QString& tekst) { return tlm::RondGeheel(tlm::Val(tekst)); }

bool Klok::start(int rondeMin, int pauzeMin) {
    if (rondeMin == 0 && pauzeMin == 0) return false;
    m_rondeMin = rondeMin - 1;
    m_rondeSec = kSecondenPerMinuut;
    m_fase = QStringLiteral("rondetijd");
    m_geteld = 0;
    return true;
}

std::optional<Beeld> Klok::bij(qint64 verstrekenMs, int rondeMin, int alarmMin, int pauzeMin) {
    std::optional<Beeld> laatste;
    std::vector<Toon> tonen;
    while (m_geteld < verstrekenMs / 1000) {
        ++m_geteld;
        laatste = tik(rondeMin, alarmMin, pauzeMin);
        for (Toon t : laatste->tonen)
            if (std::find(tonen.begin(), tonen.end(), t) == tonen.end()) tonen.push_back(t);
    }
    if (laatste) laatste->tonen = tonen;
    return laatste;
}

Beeld Klok::tik(int rondeMin, int alarmMin, int pauzeMin) {
    if (m_fase == QLatin1String("rondetijd") && !TelAf(m_rondeMin, m_rondeSec)) {
        m_fase = QStringLiteral("pauzetijd");
        m_pauzeMin = pauzeMin - 1;
        m_pauzeSec = kSecondenPerMinuut;
    }
    if (m_fase == QLatin1String("pauzetijd") && !TelAf(m_pauzeMin, m_pauzeSec)) {
        m_rondeMin = rondeMin - 1;
        m_rondeSec = kSecondenPerMinuut - 1;
        m_fase = QStringLiteral("rondetijd");
    }
    Beeld b;
    if (m_fase == QLatin1String("pauzetijd")) {
        b.kleur = kRood;
        b.status = QStringLiteral("pauzetijd");
        m_toonMin = m_pauzeMin;
        m_toonSec = m_pauzeSec;
    } else {
        b.kleur = m_rondeMin >= alarmMin ? kGroen : kOranje;
        b.status = m_rondeMin >= alarmMin ? QStringLiteral("rondetijd") : QStringLiteral("rondetijd: laatste minuten .....");
        m_toonMin = m_rondeMin;
        m_toonSec = m_rondeSec;
    }
    b.tekst = QString::number(m_toonMin) + u':' + tlm::MetNullen(m_toonSec, 2);
    if (m_rondeMin == rondeMin - 1 && m_rondeSec == kSecondenPerMinuut - 1) b.tonen.push_back(Toon::RondeBegin);
    if (m_rondeMin == 0 && m_rondeSec == 0) b.tonen.push_back(Toon::RondeEinde);
    if (alarmMin != 0 && m_rondeMin == alarmMin && m_rondeSec == 0) b.tonen.push_back(Toon::Alarm);
    return b;
}

void Klok::reset() { m_fase.clear(); }

Tijdbalk TekenTijdbalk(int R, int P, int A, int W, const Klok& klok) {
    Tijdbalk t;
    if (R == 0 || R + P == 0) return t;
    const int perMinuut = W / (R + P);
    t.zones.push_back({0, R * W / (R + P), QColor(255, 255, 128)});
    t.zones.push_back({(R - A) * W / (R + P), A * W / (R + P), QColor(255, 192, 128)});
    t.zones.push_back({R * W / (R + P), P * W / (R + P), QColor(255, 128, 0)});
    for (int i = 0; i <= R + P; ++i) t.streepjes.push_back(i * perMinuut);
    if (klok.toonMin() == 0 && klok.toonSec() == 0) return t;
    t.marker = true;
    t.straal = perMinuut / 2.0;
    t.verhouding = 600.0 / (perMinuut + 1000);
    const int half = perMinuut / 2;
    t.markerX = klok.fase() == QLatin1String("pauzetijd") ? R * perMinuut + (P - klok.toonMin()) * perMinuut - half
                                                          : (R - klok.toonMin()) * perMinuut - half;
    return t;
}

QString TijdTekst(int uur, int minuut) {
    return QStringLiteral("Actuele tijd\r\n") + tlm::MetNullen(uur, 2) + u':' + tlm::MetNullen(minuut, 2) +
           QStringLiteral(" uur");
}

}  // namespace tikkora
