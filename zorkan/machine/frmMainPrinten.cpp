// The operator window's way to the deal sheets of the loaded deals.
#include "Printen.h"
#include "Processen.h"
#include "frmGenereerBDnew.h"
#include "Staat.h"
#include "frmMain.h"
#include "frmPrintSpelverd.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>

void frmMain::PrintenMogelijk() {
    cmdPrintSpelverd->setToolTip(QStringLiteral("Printen van de spellen ") + QString::number(st.Spellen.laag) + QStringLiteral(" tot ") +
                                 QString::number(st.Spellen.hoog));
    cmdPrintSpelverd->setEnabled(true);
}

void frmMain::cmdPrintSpelverd_Click() {
    if (frmPrintSpelverdVenster) {
        frmPrintSpelverdVenster->raise();
        frmPrintSpelverdVenster->activateWindow();
        return;
    }
    static tlm::SchermPrinterkeuze scherm;
    auto* v = new frmPrintSpelverd(st, printerkeuze ? *printerkeuze : scherm, this);
    frmPrintSpelverdVenster = v;
    connect(v, &QObject::destroyed, this, [this, v] {
        if (frmPrintSpelverdVenster == v) frmPrintSpelverdVenster = nullptr;
    });
    v->show();
}

void frmMain::cmdGenereerBD_Click() {
    static platform::EchteProcessen echt;
    const QString generator =
        generatorProgramma.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Bigdealx")) : generatorProgramma;
    frmGenereerBDnew v(st.meldingen, processen ? *processen : echt, st.BigdealMap, generator, this);
    if (voorModaal) voorModaal(v);
    else v.exec();
}
