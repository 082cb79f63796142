// Vestrel's windows, opened by the buttons of its main window.
#include "Openentabel.h"

#include "Processen.h"
#include "Register.h"
#include "Staat.h"
#include "frmMain.h"
#include "modAlgemeen.h"

#include <QDir>

namespace openen {
namespace {

// processen is declared before st because st holds a pointer to it; st and the window are
// therefore destroyed while it still exists.
struct VestrelLopend : Lopend {
    platform::TestProcessen processen;
    vestrel::Staat st;
    std::unique_ptr<vestrel::frmMain> venster;
    VestrelLopend(const QString& club, Kijker& k) {
        // st gets bare pointers, so k must outlive this object. Both are set before st is passed
        // to LeesMapInstellingen.
        st.meldingen = &k;
        st.processen = &processen;
        // Without folder settings no window is made, and start turns the null into nullptr.
        if (!modAlgemeen::LeesMapInstellingen(st, club)) return;
        const platform::BestandRegister register_(QDir(club).filePath(QStringLiteral("registry.ini")));
        // Looks up the Documents folder in the club's registry.ini, under the key and value name
        // Windows uses for it. Without that value it falls back to the club's own folder: for a
        // club at /tmp/club that is /tmp/club/Documenten. This is the one read of register_, so a
        // local is enough.
        st.DocumentenMap = register_
                               .lees(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                                                    "Explorer\\Shell Folders\\Personal"))
                               .value_or(club + QStringLiteral("/Documenten"));
        venster = std::make_unique<vestrel::frmMain>(st);
        venster->show();
    }
    QWidget* hoofdvenster() override { return venster.get(); }
};

}  // namespace

Programma Vestrel() {
    Programma p;
    p.naam = QStringLiteral("Vestrel");
    p.start = [](const QString& club, Kijker& k) -> std::unique_ptr<Lopend> {
        auto l = std::make_unique<VestrelLopend>(club, k);
        if (!l->venster) return nullptr;
        return l;
    };
    p.vensters = {"cmdUitleg"};
    // cmdKiesNBBDatamap, which unpacks the backup, is itself skipped, so the buttons that depend
    // on an unpacked backup are skipped with it.
    p.overgeslagen = {
        "cmdThuisFS: alleen met een uitgepakte backup van de bond",
        "cmdToonPrintInvul: alleen met een uitgepakte backup van de bond",
        "cmdAnalyse: alleen met een uitgepakte backup van de bond",
        "cmdAfdruk: alleen met een uitgepakte backup van de bond",
        "cmdPrintSVnormaal: alleen met een uitgepakte backup van de bond",
        "cmdPrintPerHand: alleen met een uitgepakte backup van de bond",
        "cmdKiesNBBDatamap: pakt een backup van de bond uit (een import)",
        "cmdSavePBN: schrijft een PBN-bestand",
        "cmdEinde: sluit het programma",
    };
    return p;
}

}  // namespace openen
