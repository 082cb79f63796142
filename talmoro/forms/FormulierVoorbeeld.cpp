/*
 * Supplies the shared frame of the form windows and the saving of their documents as PDF. A
 * derived constructor builds the controls it needs with MaakVolgordeKeuze and MaakSelectie, fills
 * the list through VoegToe, sets the location box with LeesLocaties and ends with Toon, which
 * draws the preview from those settings. The two PDF functions stand apart from the class: one
 * proposes a path, the other asks for the final one, writes the file and reports the outcome.
 */
#include "FormulierVoorbeeld.h"

#include "modZitData.h"

#include "Bestanden.h"
#include "Melding.h"
#include "PdfBestand.h"
#include "Staat.h"
#include "modLocaties.h"

#include <QDate>
#include <QDir>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

FormulierVoorbeeld::FormulierVoorbeeld(tlm::Document& doc, talmoro::Staat& st, tlm::Printerkeuze& keuze,
                                       const QString& naam, const QString& titel, QWidget* ouder)
    : tlm::Voorbeeldvenster(doc, keuze, ouder), m_st(st) {
    setObjectName(naam);
    setWindowTitle(titel);
    if (ouder) setWindowIcon(ouder->window()->windowIcon());
    zetMeldingen(&st.meldingen());
    cmdPrint->hide();   // these windows print with their own button
    // Both names point to the same button, so hiding or changing one does the same to the other.
    cmdAnnuleren = cmdEinde;
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    cmdAnnuleren->setText(QStringLiteral("Terug"));
}

// No option is ticked here, so the derived window sets the starting choice. The buttons exclude
// one another because they share Frame2 as parent; a fourth one belongs in that frame too. The
// grid is returned for placing it, and the row form returns null.
QGridLayout* FormulierVoorbeeld::MaakVolgordeKeuze(bool vierkant) {
    Frame2 = new QGroupBox(QStringLiteral("Kies invul-volgorde"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    optA = new QRadioButton(QStringLiteral("Optie A"), Frame2);
    optA->setObjectName(QStringLiteral("optA"));
    optB = new QRadioButton(QStringLiteral("Optie B"), Frame2);
    optB->setObjectName(QStringLiteral("optB"));
    optC = new QRadioButton(QStringLiteral("Optie C"), Frame2);
    optC->setObjectName(QStringLiteral("optC"));
    if (!vierkant) {
        auto* l = new QHBoxLayout(Frame2);
        l->addWidget(optA);
        l->addWidget(optB);
        l->addWidget(optC);
        return nullptr;
    }
    auto* l = new QGridLayout(Frame2);
    l->addWidget(optA, 0, 0);
    l->addWidget(optB, 0, 1);
    l->addWidget(optC, 1, 0);
    return l;
}

void FormulierVoorbeeld::MaakSelectie() {
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    cmdSelAlles = new QPushButton(QStringLiteral("Selecteer alles"), this);
    cmdSelAlles->setObjectName(QStringLiteral("cmdSelAlles"));
    cmdSelNiets = new QPushButton(QStringLiteral("Selecteer niets"), this);
    cmdSelNiets->setObjectName(QStringLiteral("cmdSelNiets"));
    // The hook runs once per click, after the whole list has changed, and also for an empty list.
    // Ticking a single entry by hand does not call it, so a window that must follow that needs its
    // own connection.
    auto alles = [this](bool aan) {
        for (int i = 0; i < List2->count(); ++i) List2->item(i)->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
        if (List2->count() > 0) List2->setCurrentRow(0);
        SelectieGewijzigd();
    };
    connect(cmdSelAlles, &QPushButton::clicked, this, [alles] { alles(true); });
    connect(cmdSelNiets, &QPushButton::clicked, this, [alles] { alles(false); });
}

QListWidgetItem* FormulierVoorbeeld::VoegToe(const QString& tekst) {
    // Passing List2 appends the entry and makes the list its owner, so MaakSelectie has to come
    // first. The check state must be set as well, since Qt shows no box for an entry without one.
    auto* item = new QListWidgetItem(tekst, List2);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    return item;
}

bool FormulierVoorbeeld::LeesLocaties(QCheckBox* locatie) {
    m_st.TafelLocaties.clear();
    // Off before the individual session returns early, so that the box cannot keep an earlier tick
    // while the locations are empty.
    locatie->setEnabled(false);
    locatie->setChecked(false);
    if (m_st.IndivSchema == 1) return false;
    // The tables of a location whose record is unreadable get no location on the form.
    const auto lezing = modLocaties::LoadLocs(m_st);
    // A warning does not end the reading: the locations that could be read still decide whether
    // the box is enabled.
    if (const QString melding = modLocaties::OnleesbaarMelding(lezing, m_st, modLocaties::LocatieBestand(m_st));
        !melding.isEmpty())
        m_st.meldingen().waarschuwing(melding);
    const bool aan = modLocaties::HeeftLocaties(m_st.TafelLocaties);
    locatie->setEnabled(aan);
    locatie->setChecked(aan);
    return aan;
}

// Call this last in the constructor, when the controls the document depends on are set. The pages
// must be counted by vernieuw before begrensPaginas can limit them.
void FormulierVoorbeeld::Toon(int breedte, int minder) {
    tlm::PlaatsBovenaan(*this, breedte, minder);
    vernieuw();
    begrensPaginas(MaxBladen);
    toonPagina(1);
}

QString FormulierPdfVoorstel(const talmoro::Staat& st, const QString& deel, const QString& achter) {
    // The session's date in every form the session's file may hold it ("1-12-2026" too).
    QDate datum = modZitData::LeesZittingDatum(st.ZittingDatum);
    if (!datum.isValid()) datum = QDate::currentDate();
    const QString naam = tlm::PdfNaam(datum, deel, achter);
    // PDFMap goes before DocumentenMap; with both empty the proposal is a bare file name.
    const QString map = st.PDFMap.isEmpty() ? st.DocumentenMap : st.PDFMap;
    return map.isEmpty() ? naam : tlm::PadIn(map, naam);
}

QString FormulierPdfMaken(talmoro::Staat& st, tlm::Document& doc, const QString& vraag, const QString& voorstel,
                          const QString& titel, const QString& klaar) {
    QString pad = st.meldingen().kiesOpslaanBestandMetFilter(vraag, voorstel, QStringLiteral("PDF-bestanden (*.pdf)"));
    // Cancelling returns empty without a message, whereas a failed write warns first and then
    // returns empty too.
    if (pad.isEmpty()) return QString();
    // The extension is compared without regard to case: "lijst" becomes "lijst.pdf", and
    // "lijst.PDF" stays as typed.
    if (!pad.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) pad += QStringLiteral(".pdf");
    tlm::PdfOpties opties;
    opties.maakMap = true;
    opties.titel = titel;
    QString fout;
    if (!tlm::SchrijfPdf(pad, doc, opties, &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("Het PDF-bestand '") + QDir::toNativeSeparators(pad) +
                                    QStringLiteral("' kon niet worden gemaakt:\r\n") + fout);
        return QString();
    }
    st.meldingen().informatie(klaar + QStringLiteral("\r\n") + QDir::toNativeSeparators(pad));
    return pad;
}
