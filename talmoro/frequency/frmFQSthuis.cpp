/*
 * Copies the choices of the main frequency window into an options struct, reads the session and
 * the deals, works out a layout, builds a document and shows it in a preview embedded in the
 * dialog. These steps depend on each other: the layout needs the final options, and the document
 * needs the options and the layout. It all happens once in the constructor, so a box ticked later
 * in the main window does not change an open dialog. The second dialog only shows a fixed help
 * text.
 */
#include "frmFQSthuis.h"

#include "Document.h"
#include "Melding.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"
#include "frmFQSmain.h"
#include "modAlgemeen_Spellen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QDir>

frmFQSthuis::frmFQSthuis(talmoro::Staat& st, const frmFQSmain& hoofd, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(QStringLiteral("frmFQSthuis"));
    setWindowTitle(QStringLiteral("Thuisbridge-frequentiestaten"));
    const modFrequentie::FrequentieGegevens& fg = hoofd.gegevens();
    m_opties.layout3x1 = hoofd.opt3x1->isChecked();
    m_opties.alleSpellen = hoofd.opt1_1->isChecked();
    m_opties.txtSpelnr = hoofd.txtSpelnr->text();
    m_opties.GekozenSpelnummers = fg.GekozenSpelnummers;
    m_opties.MaxSpelnummer = fg.MaxSpelnummer;
    m_opties.spelverdelingen = hoofd.chkSVprinten->isChecked();
    m_opties.engels = hoofd.engelseKaarten();
    m_opties.dblUitsluiten = hoofd.chkDbl->isChecked();
    m_opties.redblUitsluiten = hoofd.chkRedbl->isChecked();

    // The scorecards always work on the one line, also in a top-integral session.
    const int ti = st.TopIntegraal;
    // st belongs to the caller, so the old value has to be put back once the session and the deals
    // have been read. A return added before that point would leave the whole session with the flag
    // cleared.
    st.TopIntegraal = 0;
    const bool gelezen = ThuisTekening::BereidVoor(st, fg.MaxSpelnummer);
    // Deals that cannot be read are said and left off the cards.
    if (!modAlgemeen::LeesSpelverdelingen(st) && m_opties.spelverdelingen) {
        // The reading stands first in the condition, so it runs even when no deals are wanted; a
        // failure is reported only when they were asked for.
        st.meldingen().waarschuwing(QStringLiteral("De spelverdelingen in '") + QDir::toNativeSeparators(st.SpelverdMap) +
                                    QStringLiteral("' kunnen niet worden gelezen; de kaarten tonen ze niet."));
        // Must be cleared before the layout is determined, so that layout and document both work
        // without deals.
        m_opties.spelverdelingen = false;
    }
    st.TopIntegraal = ti;
    m_ind = ThuisTekening::BepaalIndeling(st, m_opties);
    // Has to follow BepaalIndeling, whose result replaces the whole struct. The document is built
    // in this case too, because the preview below needs one to refer to.
    if (!gelezen) m_ind.geldig = false;
    m_doc = ThuisTekening::MaakDocument(st, m_opties, m_ind);

    m_venster = new tlm::Voorbeeldvenster(*m_doc, keuze, this);
    // The preview is a dialog itself; as a plain widget it sits in the layout instead of opening
    // its own window.
    m_venster->setWindowFlags(Qt::Widget);
    m_venster->zetMeldingen(&st.meldingen());
    m_venster->printopdracht().paginabereik = true;
    m_venster->cmdPrint->setText(QStringLiteral("Printen"));
    m_venster->cmdEinde->setText(QStringLiteral("Terug"));
    // Finishing the embedded preview would by itself leave the outer dialog open and empty, so its
    // end is passed on as a reject.
    connect(m_venster, &QDialog::finished, this, &QDialog::reject);
    if (m_venster->zetPaginaLimiet(FQSafdrukken::kMaxPaginas))
        st.meldingen().waarschuwing(QStringLiteral("\r\nEr worden niet meer dan ") +
                                    QString::number(FQSafdrukken::kMaxPaginas) +
                                    QStringLiteral(" pagina's tegelijk geprint!\r\n"));
    auto* laag = new QVBoxLayout(this);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->addWidget(m_venster);
    resize(m_opties.layout3x1 ? 1150 : 900, 760);
}

// Defined here because the unique_ptr needs the complete Document type, which the header only
// declares.
frmFQSthuis::~frmFQSthuis() = default;

// An empty QString in the list becomes a blank line. The lines are joined with \r\n, and the text
// ends with a blank line too.
QString frmFQSuitleg::Tekst() {
    const QStringList regels = {
        QStringLiteral("\tDoel van het programmadeel 'Thuisbridge-Frequentiestaatjes'"),
        QStringLiteral("Als u thuis gaat bridgen en er is geen Rekenprogamma voorhanden dan kunt u met dit programma "
                       "frequentiestaten printen met daarop de uitslagen van gespeelde spellen."),
        QStringLiteral("De paren (NZ en OW) vergelijken na elk spel met wat er gespeeld was en krijgen punten (0-10) "
                       "die op een formulier worden bijgehouden."),
        QStringLiteral("Na afloop worden de punten opgeteld en kan de rangorde worden bepaald."),
        QStringLiteral("Van de gespeelde spellen moet de spelverdeling voorhanden zijn."),
        QStringLiteral("De spellen die u gaat spelen moeten uiteraard dezelfde spelverdeling hebben, dus (laten) "
                       "dupliceren."),
        QString(),
        QStringLiteral("Wat u kunt:"),
        QStringLiteral("- Tonen/printen van de Vestrel van een gespeelde zitting."),
        QStringLiteral("- Tonen/printen van de invulformulieren."),
        QString(),
        QStringLiteral("Criteria voor de scores op de Vestrel."),
        QStringLiteral("Niet getoond worden:"),
        QStringLiteral("- Contracten met 'Arbitrale score' en 'NG'."),
        QStringLiteral("- Contracten met doublet en/of redoublet. (naar keus)"),
        QStringLiteral("- Bij meer dan 5 contracten vervallen de laagste contracten."),
    };
    return regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n");
}

frmFQSuitleg::frmFQSuitleg(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("frmFQSuitleg"));
    setWindowTitle(QStringLiteral("Toelichting"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(560, 400);
    txtUitleg = new QPlainTextEdit(this);
    txtUitleg->setObjectName(QStringLiteral("txtUitleg"));
    txtUitleg->setReadOnly(true);
    txtUitleg->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #FFFFE0; }"));
    // No layout follows the size here: the box takes the dialog's rectangle once, which is enough
    // because the size was fixed above.
    txtUitleg->setGeometry(rect());
    txtUitleg->setPlainText(QString(Tekst()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
