#include "frmMain.h"

#include "Melding.h"
#include "Opstart.h"
#include "Staat.h"
#include "modAlgemeen.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talmoro {

frmMain::frmMain(Staat& st, QWidget* ouder) : QMainWindow(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Talmoro"));
    auto* midden = new QWidget(this);
    auto* laag = new QVBoxLayout(midden);
    Text1 = new QPlainTextEdit(midden);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    cmdEinde = new QPushButton(QStringLiteral("Einde"), midden);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    laag->addWidget(Text1);
    laag->addWidget(cmdEinde);
    setCentralWidget(midden);
    resize(720, 480);
    connect(cmdEinde, &QPushButton::clicked, this, &QWidget::close);
}

void frmMain::Laden() {
    const OpstartVerslag v = Opstarten(m_st);
    QStringList t;
    t << QStringLiteral("Programmamap: ") + m_st.ProgrammaMap;
    if (!v.documentenGevonden) {
        m_st.meldingen().waarschuwing(QStringLiteral("U kunt nu niet verder!"));
        m_st.meldingen().waarschuwing(QStringLiteral("Controleer of de DocumentenMap aanwezig is."));
        t << QStringLiteral("DocumentenMap: (niet gevonden)");
        Text1->setPlainText(t.join(u'\n'));
        return;
    }
    t << QStringLiteral("DocumentenMap: ") + m_st.DocumentenMap;
    t << QStringLiteral("Club: ") + m_st.ClubNaam;
    if (!m_st.LaatsteBackupTekst.isEmpty()) t << QStringLiteral("Laatste backup: ") + m_st.LaatsteBackupTekst;
    t << QString() << QStringLiteral("Zittingen:");
    const QStringList zittingen = ZittingNamen(m_st);
    for (const QString& z : zittingen) t << QStringLiteral("  ") + z;
    // Until the session choice of the step panel exists, the first session is opened.
    if (!zittingen.isEmpty() && KiesZitting(m_st, zittingen.front())) {
        t << QString() << QStringLiteral("Zitting: ") + m_st.ActieveZitting + QStringLiteral("  ") + m_st.ZittingDatum;
        t << m_st.txtPaInfo;
    }
    for (const QString& m : v.meldingen) t << m;
    Text1->setPlainText(t.join(u'\n'));
}

void frmMain::closeEvent(QCloseEvent* e) {
    if (m_st.OpstartGereed == 1) {
        QString fout;
        if (!modAlgemeen::SchrijfInstellingen(m_st, &fout))
            m_st.meldingen().waarschuwing(QStringLiteral("De instellingen zijn niet opgeslagen: ") + fout);
    }
    e->accept();
}

}  // namespace talmoro
