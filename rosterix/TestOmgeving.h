#pragma once
// The fakes a test gives the member register.

#include "Melding.h"
#include "Processen.h"
#include "Register.h"
#include "Staat.h"
#include "Toetsbestanden.h"
#include "modLeden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace rosterix {

using tlm::toets::Onveranderbaar;

struct TestOmgeving {
    tlm::TestMeldingen meldingen;
    platform::GeheugenRegister register_;
    platform::TestProcessen processen;
    Omgeving omgeving{meldingen, register_, processen};
};

// A state whose players folder, settings folder and Documents lie in a temporary folder.
struct TestStaat {
    TestOmgeving env;
    QTemporaryDir map;
    Staat st{env.omgeving};
    TestStaat() {
        st.ProgrammaMap = map.path();
        st.AdminMap = map.path();
        st.SpelerMap = pad(QStringLiteral("TLMspelers"));
        st.DocumentenMap = pad(QStringLiteral("Docs"));
        st.ImportGroep = QStringLiteral("Gr05-");
        modLeden::ZetPaden(st);
    }
    QString pad(const QString& naam) const { return map.path() + u'/' + naam; }
};

// Writes a test file whole, making its folder; reads one back (empty when missing).
[[nodiscard]] inline bool SchrijfTestBestand(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size();
}
inline QByteArray LeesTestBestand(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace rosterix
