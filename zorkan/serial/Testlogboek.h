#pragma once
// The machine test log "TestLogFile.txt" in the program folder, written line by line during
// a run of options 5, 6, 7 or 9 while "TestLogboek" is ticked, and charted afterwards. Most
// lines are a time stamp of the machine's millisecond clock, ",  " and an event text.
//
//     Testlogboek log(programmaMap);
//     log.Open();                                   // deletes the last run's log
//     log.Gestempeld(klok.tik(), "Kaartbak leeg");  // "123456,  Kaartbak leeg"
//     log.Sluit();
//
// Writing while no log is open writes nothing: the box can be ticked between runs.

#include <QString>

#include <memory>

class QFile;

namespace zorkan::serieel {

class Testlogboek {
public:
    explicit Testlogboek(QString programmaMap);
    ~Testlogboek();

    QString pad() const;
    // Deletes the log and opens it anew; errors are ignored (nothing is written then).
    void Open();
    void Sluit();
    bool isOpen() const;

    void Regel(const QString& tekst);                     // one line as it is
    void Gestempeld(qint64 tik, const QString& tekst);    // tik + ",  " + tekst
    void LegeRegel() { Regel(QString()); }

    // Text padded with blanks to the next print zone (a multiple of 14 characters).
    static QString VolgendeZone(const QString& tekst);
    // "MIN: a msec.  MAX: b msec."
    static QString MinMax(qint64 a, qint64 b);

private:
    QString m_map;
    std::unique_ptr<QFile> m_bestand;
};

}  // namespace zorkan::serieel
