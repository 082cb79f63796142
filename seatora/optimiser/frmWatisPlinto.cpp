/*
 * Puts together fixed Dutch help texts and shows one of them in a dialog. The constructor takes
 * the maker's name and page address from Staat, lets WatisPlintoTekst build the explanation around
 * them, and sets a read-only text box above two buttons. PlintoSiteBruikbaar decides both whether
 * the text mentions the page and whether its button shows, so the two agree. The dialog holds a
 * reference to Staat and reads the address again at the click, so Staat must outlive it.
 */
#include "frmWatisPlinto.h"

#include "Melding.h"
#include "Staat.h"
#include "Vensterdelen.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace seatora {

QString WatisPlintoTekst(const QString& maker, const QString& site) {
    QString t = QStringLiteral("\t\t\tWat is 'Plinto'?\r\n\r\n") +
                QStringLiteral("Plinto is een hulpprogramma dat o.a. regelmatige ontmoetingen tussen paren berekent over meerdere zittingen.") +
                QStringLiteral(" Dat is nuttig vanwege de absenties in de verschillende zittingen.\r\n") +
                QStringLiteral("Bij 'Husselen' wordt hetzelfde nagestreeft maar 'Plinto' doet dat veel beter.\r\n\r\n") +
                QStringLiteral("In TLM kunt u Plinto gebruiken voor een serie zittingen bijv een Ranking-Competitie of gewone CompetitieRondes.");
    // Without a name the sentence would credit nobody, so it is left out whole.
    if (!maker.isEmpty())
        t += QStringLiteral("\r\n\r\nPlinto is gemaakt door ") + maker +
             QStringLiteral("; op zijn website is veel te lezen over de methoden om bridgespelers in te delen.");
    // The sentence promises a button below, so it hangs on the same test that makes cmdInternet
    // visible.
    if (PlintoSiteBruikbaar(site))
        t += QStringLiteral("\r\nZie daarvoor de pagina ") + site + QStringLiteral(" of klik op de knop hieronder.");
    return t;
}

bool PlintoSiteBruikbaar(const QString& site) {
    // Only a web page: the address is handed to the system's browser, never a file or program.
    const QUrl url(site.trimmed(), QUrl::StrictMode);
    // QUrl gives the scheme in lower case, so one typed in capitals passes too. An address without
    // a scheme fails, and so does a scheme with no host after it.
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

QString WatisPlintoVastePlaatsTekst() {
    return QStringLiteral("Uitleg\r\n\r\n") +
           QStringLiteral("Hier krijgen bijv 'Rolstoelers' of mensen die moeilijk ter been zijn een paarnummer dat de hele zitting aan dezelfde tafel speelt, zij hoeven dus niet van tafel naar tafel.\r\n\r\n") +
           QStringLiteral("Of zo'n tafels beschikbaar zijn hangt af van het gekozen schema. \r\n") +
           QStringLiteral("In het algemeen zijn deze tafels beschikbaar bij tafelnummers hoger dan 6 of 7.\r\n") +
           QStringLiteral("In het linker indelingsscherm zie je aan het paarse vierkantje welk paarnummer dan gekozen moet worden.\r\n\r\n") +
           QStringLiteral("U kunt op deze manier, bij schema's met veel paren, meerdere vaste plaatsen kiezen.");
}

QString WatisPlintoCombiTekst() {
    return QStringLiteral("Bij zittingen in CompetitieRondes (niet bij Ranking-zittingen) worden de rusttafels (stilzits) bijgehouden. Bij de indeling wordt rekening gehouden met een redelijke verdeling over de paren.\r\n") +
           QStringLiteral("Als echter 2 lijnen aan een combitafel gaan spelen is er geen sprake van een stilzit.\r\n") +
           QStringLiteral("Daarom wil Plinto vooraf weten welke lijnen aan een Combitafel gaan spelen. U dient die lijnen aan te vinken.\r\n\r\n") +
           QStringLiteral("Als u klaar bent met indelen moet u alsnog opgeven welke lijnen samenspelen aan de Combitafel(s).");
}

frmWatisPlinto::frmWatisPlinto(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setWindowTitle(QStringLiteral("Wat is Plinto"));
    setObjectName(QStringLiteral("frmWatisPlinto"));
    auto* lay = new QVBoxLayout(this);
    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true);
    Text1->setFont(QFont(QStringLiteral("Arial"), 10));
    Text1->setStyleSheet(QStringLiteral("background: rgb(255,255,224);"));
    // Set as plain text, so markup characters in the maker's name or address appear as typed.
    Text1->setPlainText(WatisPlintoTekst(st.PlintoMaker, st.PlintoSite));
    Text1->setMinimumSize(520, 260);
    lay->addWidget(Text1);
    // The row has no parent until addLayout hands it to lay; Qt's ownership then deletes it and
    // the widgets with the dialog.
    auto* rij = new QHBoxLayout;
    cmdInternet = tlm::Knop(QStringLiteral("Zie Internetsite "), QStringLiteral("cmdInternet"), this);
    cmdInternet->setVisible(PlintoSiteBruikbaar(st.PlintoSite));
    cmdEinde = tlm::Knop(QStringLiteral("Terug"), QStringLiteral("cmdEinde"), this);
    cmdEinde->setStyleSheet(QStringLiteral("background: rgb(0,192,0);"));
    rij->addWidget(cmdInternet);
    rij->addStretch(1);
    rij->addWidget(cmdEinde);
    lay->addLayout(rij);
    // Trimmed because the test that shows this button trims its own copy; blanks around the
    // setting would otherwise reach openExtern.
    connect(cmdInternet, &QPushButton::clicked, this, [this] { m_st.meldingen().openExtern(m_st.PlintoSite.trimmed()); });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace seatora
