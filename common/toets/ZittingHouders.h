#pragma once
// For the tests of the session lock: a program that holds a session as Talmoro or Seatora
// does (the test tool ZittingSlotHouder, built under the name of each program, as the lock
// names its holder by its program file), until it is ended; on the computer `computer` when
// one is given (else this one).
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace tlm::toets {

inline constexpr char kTalmoroHouder[] = TLM_TALMOROHOUDER;
inline constexpr char kSeatoraHouder[] = TLM_SEATORAHOUDER;

struct ZittingHouderProces {
    QProcess p;
    bool vast = false;
    ZittingHouderProces(const char* programma, const QString& map, const QString& computer = QString()) {
        if (!computer.isEmpty()) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TLM_COMPUTERNAAM"), computer);
            p.setProcessEnvironment(env);
        }
        p.start(QString::fromLocal8Bit(programma), {map});
        vast = p.waitForReadyRead(10000) && p.readAll().trimmed() == "vast";
        EXPECT_TRUE(vast) << programma << " houdt " << map.toStdString() << " niet vast";
    }
    // What the holder says of its lock now: "vast", or "kwijt <computer>" once another
    // program took it over.
    QString Kijk() {
        p.write("kijk\n");
        if (!p.waitForReadyRead(10000)) return QStringLiteral("<geen antwoord>");
        return QString::fromLocal8Bit(p.readLine()).trimmed();
    }
    ~ZittingHouderProces() { Stop(); }
    void Stop() {
        if (p.state() == QProcess::NotRunning) return;
        p.closeWriteChannel();
        p.waitForFinished(10000);
    }
    ZittingHouderProces(const ZittingHouderProces&) = delete;
    ZittingHouderProces& operator=(const ZittingHouderProces&) = delete;
};

}  // namespace tlm::toets
