#pragma once
// A seating state on a fresh data folder, with recorded messages and processes.

#include "Bestanden.h"
#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "Tekst.h"

#include <QDir>
#include <QTemporaryDir>

namespace seatora {

struct TestStaat {
    tlm::TestMeldingen meldingen;
    platform::TestProcessen processen;
    Omgeving omgeving{meldingen, processen};
    QTemporaryDir map;
    Staat st{omgeving};
    TestStaat() {
        st.ProgrammaMap = map.path();
        st.DataMap = map.path();
    }
    QString pad(const QString& naam) const { return map.path() + u'/' + naam; }
    void schrijf(const QString& naam, const QStringList& regels) {
        const QString p = pad(naam);
        QDir().mkpath(p.left(p.lastIndexOf(u'/')));
        tlm::SchrijfRegelsAtomair(p, regels);
    }
    QByteArray lees(const QString& naam) const {
        QFile f(pad(naam));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace seatora
