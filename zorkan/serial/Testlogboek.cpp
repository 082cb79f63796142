/*
 * Keeps one text file open between Open and Sluit, with m_bestand itself as the open flag. Stamped
 * and blank lines also go through Regel, the one place that writes and drops text while nothing is
 * open.
 */
#include "Testlogboek.h"

#include "Bestandsacties.h"
#include "Bestanden.h"

#include <QFile>

namespace zorkan::serieel {

Testlogboek::Testlogboek(QString programmaMap) : m_map(std::move(programmaMap)) {}

Testlogboek::~Testlogboek() { Sluit(); }

QString Testlogboek::pad() const { return tlm::ZoekPad(tlm::PadIn(m_map, QStringLiteral("TestLogFile.txt"))); }

void Testlogboek::Open() {
    Sluit();
    // a log that cannot be removed is written on behind what it held
    static_cast<void>(tlm::VerwijderBestand(pad()));
    auto f = std::make_unique<QFile>(tlm::PadIn(m_map, QStringLiteral("TestLogFile.txt")));
    // Only a file that opened is kept; otherwise f is destroyed here and m_bestand stays empty.
    if (f->open(QIODevice::WriteOnly | QIODevice::Append)) m_bestand = std::move(f);
}

void Testlogboek::Sluit() {
    if (m_bestand) m_bestand->close();
    m_bestand.reset();
}

bool Testlogboek::isOpen() const { return m_bestand != nullptr; }

void Testlogboek::Regel(const QString& tekst) {
    if (!m_bestand) return;
    // The file is opened without QIODevice::Text, so the line end has to be written out as CR LF.
    m_bestand->write(tlm::Cp1252Bytes(tekst + QStringLiteral("\r\n"), tlm::Cp1252Bron::Programma));
    m_bestand->flush();   // a run that stops on the emergency stop keeps what it logged
}

void Testlogboek::Gestempeld(qint64 tik, const QString& tekst) {
    Regel(QString::number(tik) + QStringLiteral(",  ") + tekst);
}

QString Testlogboek::VolgendeZone(const QString& tekst) {
    // There is always at least one blank behind the text: 5 characters become 14, but 14 become
    // 28.
    const int breedte = (tekst.size() / 14 + 1) * 14;
    return tekst.leftJustified(breedte, u' ');
}

QString Testlogboek::MinMax(qint64 a, qint64 b) {
    return QStringLiteral("MIN: ") + QString::number(a) + QStringLiteral(" msec.") + QStringLiteral("  MAX: ") +
           QString::number(b) + QStringLiteral(" msec.");
}

}  // namespace zorkan::serieel
