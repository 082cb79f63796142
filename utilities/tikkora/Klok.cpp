/*
 * Counts rounds and pauses down second by second, turns that state into texts, colours, tones and
 * bar positions, and reads and writes the settings. start() sets up the counters, bij() turns run
 * time into whole seconds, and tik() counts each of them off and gives the picture. The time bar
 * uses the phase and the time last shown, so it follows the latest tick. A setting that fails the
 * check on reading is reported and replaced by its default.
 */
#include "Klok.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Tekst.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace tikkora {

namespace {

constexpr int kSecondenPerMinuut = 60;

constexpr int kHoogsteMinuten = 99;

// The text behind a key; empty when the line is not that key's.
std::optional<QString> TikTekst(const QString& regel, const QString& sleutel) {
    if (!regel.startsWith(sleutel)) return std::nullopt;
    return tlm::InstellingWaarde(regel);
}

// A value as the file may hold it: a number (blanks around it aside, "." for decimals),
// rounded, from `laagste` to `hoogste`; -1 means missing. Empty when it is none of these.
std::optional<int> TikWaarde(const QString& tekst, int laagste, int hoogste) {
    // The pattern, not Val, decides what is a number: "3x" and ".5" fail, "45." passes.
    static const QRegularExpression getal(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]*)?$"));
    const QString t = tekst.trimmed();
    if (!getal.match(t).hasMatch()) return std::nullopt;
    const double v = tlm::Val(t);
    // Checked before rounding, so that a huge value such as 99999999999 is not turned into an int.
    // The margins let through what may still round to a bound: 99.4 becomes 99, -1.2 becomes -1.
    if (v < -1.5 || v > hoogste + 0.5) return std::nullopt;
    const int w = tlm::RondGeheel(v);
    if (w == -1) return w;
    if (w < laagste || w > hoogste) return std::nullopt;
    return w;
}

// Counts min:sec down one second; false when the minutes drop below 0.
bool TelAf(int& min, int& sec) {
    // From 0:00 this leaves -1:59 and gives false; the caller then moves to the other phase.
    if (--sec < 0) {
        --min;
        sec = kSecondenPerMinuut - 1;
    }
    return min >= 0;
}

}  // namespace

const QColor Klok::kGroen(0, 255, 0), Klok::kOranje(255, 128, 0), Klok::kRood(255, 0, 0);

Tikset LeesTikset(const QString& pad, QStringList* onbruikbaar) {
    const Tikset standaard;
    struct Sleutel {
        QString naam;
        int hoogste;
        QString uitleg;   // what the default means, for the message
        int waarde = -1;
        QString fout;     // the line that could not be used (the last one counts)
    };
    // The order matters: the values are taken out by index below, and the messages come in this
    // order.
    Sleutel sleutels[] = {
        {QStringLiteral("RONDE="), kHoogsteMinuten, QStringLiteral("rondetijd ") + standaard.ronde + QStringLiteral(" minuten")},
        {QStringLiteral("ALARM="), kHoogsteMinuten, QStringLiteral("alarmtijd ") + standaard.alarm + QStringLiteral(" minuten")},
        {QStringLiteral("PAUZE="), kHoogsteMinuten, QStringLiteral("pauzetijd ") + standaard.pauze + QStringLiteral(" minuten")},
        {QStringLiteral("GELUID="), 1, standaard.geluid == 1 ? QStringLiteral("geluid aan") : QStringLiteral("geluid uit")},
    };
    if (const auto regels = tlm::LeesRegels(pad)) {
        for (const QString& r : *regels) {
            for (Sleutel& k : sleutels) {
                const auto tekst = TikTekst(r, k.naam);
                if (!tekst) continue;
                if (const auto v = TikWaarde(*tekst, 0, k.hoogste)) {
                    // -1 counts as missing: an earlier value stays.
                    if (*v != -1) {
                        // A good line also clears an earlier error: RONDE=abc and then RONDE=25
                        // gives 25 without a message.
                        k.waarde = *v;
                        k.fout.clear();
                    }
                } else {
                    // A bad line undoes an earlier good one: RONDE=25 and then RONDE=-3 gives the
                    // default 30 and a message.
                    k.waarde = -1;
                    k.fout = r;
                }
                break;
            }
        }
    }
    Tikset t;
    // 0 is a real setting, so the test is against -1; a field left alone keeps its default.
    if (sleutels[0].waarde != -1) t.ronde = QString::number(sleutels[0].waarde);
    if (sleutels[1].waarde != -1) t.alarm = QString::number(sleutels[1].waarde);
    if (sleutels[2].waarde != -1) t.pauze = QString::number(sleutels[2].waarde);
    if (sleutels[3].waarde != -1) t.geluid = sleutels[3].waarde;
    if (onbruikbaar) {
        onbruikbaar->clear();
        for (const Sleutel& k : sleutels)
            if (!k.fout.isEmpty()) *onbruikbaar << k.fout + QStringLiteral(": ") + k.uitleg;
    }
    return t;
}

QString OnbruikbaarBericht(const QString& pad, const QStringList& onbruikbaar) {
    if (onbruikbaar.isEmpty()) return QString();
    return QStringLiteral("In ") + QDir::toNativeSeparators(pad) +
           QStringLiteral(" staan instellingen die de klok niet kan gebruiken; daarvoor gelden de standaardwaarden:\r\n\r\n") +
           onbruikbaar.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n\r\nEen tijd is een heel aantal minuten van 0 tot 99, het geluid 0 (uit) of 1 (aan).");
}

QStringList TiksetRegels(const Tikset& t) {
    return {QStringLiteral("RONDE=") + t.ronde, QStringLiteral("ALARM=") + t.alarm, QStringLiteral("PAUZE=") + t.pauze,
            QStringLiteral("GELUID=") + QString::number(t.geluid)};
}

QStringList TiksetGelezen(const Tikset& gelezen, const QStringList& onbruikbaar) {
    QStringList uit;
    for (const QString& r : TiksetRegels(gelezen)) {
        // The key with its "=". An entry of `onbruikbaar` begins with the bad line itself, so
        // "ALARM=-5: alarmtijd 5 minuten" drops the line "ALARM=5".
        const QString sleutel = r.left(r.indexOf(u'=') + 1);
        if (std::none_of(onbruikbaar.begin(), onbruikbaar.end(), [&](const QString& o) { return o.startsWith(sleutel); }))
            uit << r;
    }
    return uit;
}

bool SchrijfTikset(const QString& pad, const Tikset& t, QString* fout, const QStringList& gelezen,
                   std::vector<tlm::AndersGezet>* andersGezet) {
    return tlm::SchrijfEigenWijzigingen(pad, gelezen, TiksetRegels(t), andersGezet, fout);
}

int Minuten(const QString& tekst) { return tlm::RondGeheel(tlm::Val(tekst)); }

QString Klok::WaaromNiet(int rondeMin, int pauzeMin) {
    // One of the two may be 0. start() asks here as well, so that refusal and message agree.
    if (rondeMin == 0 && pauzeMin == 0)
        return QStringLiteral("De klok kan niet starten: de rondetijd en de pauzetijd zijn allebei 0 minuten.\r\n\r\n"
                              "Vul een rondetijd in (1 tot 99 minuten) en druk dan op Start.");
    return QString();
}

bool Klok::start(int rondeMin, int pauzeMin) {
    if (!WaaromNiet(rondeMin, pauzeMin).isEmpty()) return false;
    // The full time written with 60 seconds, for the first tick to take down: 30 minutes stand as
    // 29:60 and show 29:59. A round of 0 stands as -1:60, and the first tick goes straight to the
    // pause.
    m_rondeMin = rondeMin - 1;
    m_rondeSec = kSecondenPerMinuut;
    m_fase = QStringLiteral("rondetijd");
    m_geteld = 0;
    return true;
}

std::optional<Beeld> Klok::bij(qint64 verstrekenMs, int rondeMin, int alarmMin, int pauzeMin) {
    std::optional<Beeld> laatste;
    std::vector<Toon> tonen;
    // A part of a second waits until it is whole: 2999 ms gives two ticks, 3000 ms the third.
    while (m_geteld < verstrekenMs / 1000) {
        ++m_geteld;
        laatste = tik(rondeMin, alarmMin, pauzeMin);
        for (Toon t : laatste->tonen)
            if (std::find(tonen.begin(), tonen.end(), t) == tonen.end()) tonen.push_back(t);
    }
    // Only the last picture is kept, but a tone of an earlier second in this call must still
    // sound.
    if (laatste) laatste->tonen = tonen;
    return laatste;
}

Beeld Klok::tik(int rondeMin, int alarmMin, int pauzeMin) {
    if (m_fase == QLatin1String("rondetijd") && !TelAf(m_rondeMin, m_rondeSec)) {
        m_fase = QStringLiteral("pauzetijd");
        m_pauzeMin = pauzeMin - 1;
        m_pauzeSec = kSecondenPerMinuut;
    }
    // Not an else: the second that finds the round run out is the first of the pause. With round 1
    // and pause 2, tick 60 shows 0:00 and tick 61 sets 1:60 and shows 1:59. A pause of 0 runs out
    // here at once, and the new round begins in the same tick.
    if (m_fase == QLatin1String("pauzetijd") && !TelAf(m_pauzeMin, m_pauzeSec)) {
        m_rondeMin = rondeMin - 1;
        // 59 and not 60 as in start(), since the round's count above does not run again in this
        // tick.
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
        // Minutes equal to the alarm are still green, so alarm 5 turns orange at 4:59.
        b.kleur = m_rondeMin >= alarmMin ? kGroen : kOranje;
        b.status = m_rondeMin >= alarmMin ? QStringLiteral("rondetijd") : QStringLiteral("rondetijd: laatste minuten .....");
        m_toonMin = m_rondeMin;
        m_toonSec = m_rondeSec;
    }
    b.tekst = QString::number(m_toonMin) + u':' + tlm::MetNullen(m_toonSec, 2);
    if (m_rondeMin == rondeMin - 1 && m_rondeSec == kSecondenPerMinuut - 1) b.tonen.push_back(Toon::RondeBegin);
    if (m_rondeMin == 0 && m_rondeSec == 0) b.tonen.push_back(Toon::RondeEinde);
    // Alarm 0 is left out, or 0:00 would give the alarm on top of the end tone. In a pause the
    // round's seconds stay at 59, so neither of these two tones repeats.
    if (alarmMin != 0 && m_rondeMin == alarmMin && m_rondeSec == 0) b.tonen.push_back(Toon::Alarm);
    return b;
}

// The shown time stays, and tik() counts nothing until start() sets a phase again.
void Klok::reset() { m_fase.clear(); }

Tijdbalk TekenTijdbalk(int R, int P, int A, int W, const Klok& klok) {
    Tijdbalk t;
    if (R == 0 || R + P == 0) return t;
    const int perMinuut = W / (R + P);
    t.zones.push_back({0, R * W / (R + P), QColor(255, 255, 128)});
    t.zones.push_back({(R - A) * W / (R + P), A * W / (R + P), QColor(255, 192, 128)});
    t.zones.push_back({R * W / (R + P), P * W / (R + P), QColor(255, 128, 0)});
    for (int i = 0; i <= R + P; ++i) t.streepjes.push_back(i * perMinuut);
    // 0:00 gives zones and ticks without a marker: so for a clock that has not ticked, and in the
    // last second of a round or pause.
    if (klok.toonMin() == 0 && klok.toonSec() == 0) return t;
    t.marker = true;
    t.straal = perMinuut / 2.0;
    t.verhouding = 600.0 / (perMinuut + 1000);
    const int half = perMinuut / 2;
    // The middle of the current minute. With 400 twips a minute, round 20 and 17:00 shown, it is 3
    // * 400 - 200 = 1000. In the pause the minutes are counted on from the round's end.
    t.markerX = klok.fase() == QLatin1String("pauzetijd") ? R * perMinuut + (P - klok.toonMin()) * perMinuut - half
                                                          : (R - klok.toonMin()) * perMinuut - half;
    return t;
}

QString TijdTekst(int uur, int minuut) {
    return QStringLiteral("Actuele tijd\r\n") + tlm::MetNullen(uur, 2) + u':' + tlm::MetNullen(minuut, 2) +
           QStringLiteral(" uur");
}

}  // namespace tikkora
