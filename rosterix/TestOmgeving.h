#pragma once
// The fakes a test gives the member register.

#include "Melding.h"
#include "Processen.h"
#include "Register.h"
#include "Staat.h"
#include "modLeden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace rosterix {

// Makes a file or folder unchangeable for as long as it lives (chattr +i: the tests run as
// the system's administrator, whom plain permissions do not stop); `gelukt` is false where
// the file system does not allow it.
struct Onveranderbaar {
    QString pad;
    bool gelukt;
    explicit Onveranderbaar(QString p)
        : pad(std::move(p)), gelukt(QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), pad}) == 0) {}
    ~Onveranderbaar() {
        if (gelukt) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), pad});
    }
    Onveranderbaar(const Onveranderbaar&) = delete;
    Onveranderbaar& operator=(const Onveranderbaar&) = delete;
};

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
inline bool SchrijfTestBestand(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size();
}
inline QByteArray LeesTestBestand(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace rosterix
