#pragma once
// "Vrije lage NBB-nummers in NBB-2.8": the low federation numbers in use, to find a free one.

#include <QWidget>

#include <functional>
#include <memory>

class QListWidget;
class QPushButton;

namespace platform {
class AccessBron;
class Register;
}

namespace tlm {
class Meldingen;
}

namespace nbbgaps {

class frmMain : public QWidget {
public:
    using Opener = std::function<std::unique_ptr<platform::AccessBron>(const QString& pad, QString* fout)>;
    // `kies` answers the choice between the two scoring programs; `open` opens the member
    // database (the program's own reads the file).
    frmMain(const platform::Register& reg, tlm::Meldingen& m, std::function<int()> kies, Opener open = {},
            QWidget* ouder = nullptr);

    // Finds the member database and fills the list.
    void Laden();
    void NamenNaar_lstN1();

    QListWidget* lstN1;
    QPushButton* cmdRefresh;
    QPushButton* cmdLeesAlleLeden;
    QPushButton* cmdEinde;
    QString LedenBestand;
    int LeesFoutLeden = 0;

private:
    const platform::Register& m_reg;
    tlm::Meldingen& m_meldingen;
    std::function<int()> m_kies;
    Opener m_open;
};

}  // namespace nbbgaps
