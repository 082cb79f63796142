// The round clock's settings, Tikset.ini in the club's folder: its window reads them when it
// opens and "Opslaan" writes them. The clock takes no lock: one may run on each computer.
#include "Gedeeld.h"

#include "Form1.h"
#include "Melding.h"

#include <QCheckBox>
#include <QLineEdit>

namespace gedeeld {

namespace {

struct StilGeluid : tikkora::Geluid {
    bool SpeelGeluid() override { return true; }
    QString Belemmering() const override { return QString(); }
};

struct Instellingen : Kopie {
    tlm::TestMeldingen meldingen;
    StilGeluid geluid;
    tikkora::Form1 f;
    explicit Instellingen(const QString& club) : f(club + QStringLiteral("/Tikset.ini"), geluid, meldingen) { f.Laden(); }
    void Wijzig(const QString& w) override {
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        if (sleutel == u"RONDE=") f.txtRondetijd->setText(waarde);
        else if (sleutel == u"ALARM=") f.txtAlarmtijd->setText(waarde);
        else if (sleutel == u"PAUZE=") f.txtPauzetijd->setText(waarde);
        else if (sleutel == u"GELUID=") f.chkGeluidaan->setChecked(waarde == u"1");
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override {
        const qsizetype voor = meldingen.teksten().size();
        f.cmdOpslaan_Click();
        for (qsizetype i = voor; i < meldingen.teksten().size(); ++i)
            if (meldingen.teksten().at(i).startsWith(QLatin1String("De instellingen konden niet"))) return false;
        return true;
    }
    QStringList Woorden() const override { return meldingen.teksten(); }
};

}  // namespace

std::unique_ptr<Kopie> TikkoraInstellingen(const QString& club) { return std::make_unique<Instellingen>(club); }

}  // namespace gedeeld
