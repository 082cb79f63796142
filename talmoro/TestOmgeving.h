#pragma once
// The fakes a test gives the main program's library.

#include "Melding.h"
#include "Processen.h"
#include "Register.h"
#include "Staat.h"

#include <QLocale>
#include <QTemporaryDir>

namespace talmoro {

struct TestOmgeving {
    tlm::TestMeldingen meldingen;
    platform::GeheugenRegister register_;
    platform::TestProcessen processen;
    platform::TestVensterZoeker vensters;
    Omgeving omgeving{meldingen, register_, processen, vensters};
};

// A state on a fresh program folder in a temporary directory.
struct TestStaat {
    TestOmgeving env;
    QTemporaryDir map;
    Staat st{env.omgeving};
    TestStaat() { st.ProgrammaMap = map.path(); }
    QString pad(const QString& naam) const { return map.path() + u'/' + naam; }
};

// The machine's number settings for as long as the object lives ("nl_NL", "C"): the lists
// that follow the system setting take their decimal sign from it.
struct Landinstelling {
    QLocale oud;
    explicit Landinstelling(const char* naam) : oud(QLocale()) { QLocale::setDefault(QLocale(QString::fromLatin1(naam))); }
    ~Landinstelling() { QLocale::setDefault(oud); }
    Landinstelling(const Landinstelling&) = delete;
    Landinstelling& operator=(const Landinstelling&) = delete;
};

}  // namespace talmoro
