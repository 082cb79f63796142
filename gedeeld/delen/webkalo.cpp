// The absence site's script maker, Webkalo: its start window reads AfmScript.ini in the club's
// script folder and writes it when a moment opens and when it closes. It holds no lock in the
// club: it may run on each computer.
#include "Gedeeld.h"

#include "Melding.h"
#include "Staat.h"
#include "frmStart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace gedeeld {

namespace {

struct Instellingen : Kopie {
    tlm::TestMeldingen meldingen;
    webkalo::Staat st{meldingen};
    std::unique_ptr<webkalo::frmStart> f;
    explicit Instellingen(const QString& club) {
        st.DataMap = club;
        st.SpelerMap = club + QStringLiteral("/TLMspelers");
        st.ProgrammaMap = club;
        f = std::make_unique<webkalo::frmStart>(st);
        f->Form_Load();
    }
    void Wijzig(const QString& w) override {
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        if (sleutel == u"Speeldag=") f->findChild<QComboBox*>(QStringLiteral("cmbSpeeldag"))->setCurrentIndex(waarde.toInt());
        else if (sleutel == u"Clubnaam=") f->findChild<QLineEdit*>(QStringLiteral("txtClubnaam"))->setText(waarde);
        else if (sleutel == u"Tooninval=")
            f->findChild<QCheckBox*>(QStringLiteral("chkToonInvallers"))->setChecked(waarde != u"0");
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override {
        const qsizetype voor = meldingen.teksten().size();
        f->SchrijfInstellingen();
        for (qsizetype i = voor; i < meldingen.teksten().size(); ++i)
            if (meldingen.teksten().at(i).contains(QLatin1String("kan niet worden opgeslagen"))) return false;
        return true;
    }
    QStringList Woorden() const override { return meldingen.teksten(); }
};

}  // namespace

std::unique_ptr<Kopie> WebkaloInstellingen(const QString& club) { return std::make_unique<Instellingen>(club); }

}  // namespace gedeeld
