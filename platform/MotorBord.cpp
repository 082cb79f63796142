/*
 * Reads Qt's elapsed timer, started on construction; ticks begin at 10000, like VirtueleKlok's
 * default.
 */
#include "MotorBord.h"

#include <QElapsedTimer>

namespace platform {

SysteemKlok::SysteemKlok() : m_t(new QElapsedTimer) { m_t->start(); }
SysteemKlok::~SysteemKlok() { delete m_t; }
qint64 SysteemKlok::tik() const { return m_t->elapsed() + 10000; }

}  // namespace platform
