#pragma once
// The fakes a test gives the main program's library.

#include "Melding.h"
#include "Processen.h"
#include "Register.h"
#include "Staat.h"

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

}  // namespace talmoro
