#include "SchermMeldingen.h"

#include "Startroutine.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace tlm {

QString Bestandssoort(const QFileInfo& info) {
    if (info.isDir()) return QStringLiteral("Map");
    const QString ext = info.suffix().toLower();
    if (ext.isEmpty()) return QStringLiteral("Bestand");
    static const struct {
        const char* ext;
        const char* soort;
    } kSoorten[] = {
        {"pbn", "PBN-spelverdeling"},  {"bri", "BRI-spelverdeling"},  {"dge", "DGE-spelverdeling"},
        {"dup", "DUP-spelverdeling"},  {"dlm", "DLM-spelverdeling"},  {"zkd", "ZKD-spelverdeling"},
        {"txt", "Tekstbestand"},       {"csv", "CSV-bestand"},        {"ini", "Instellingen"},
        {"htm", "Webpagina"},          {"html", "Webpagina"},         {"pdf", "PDF-document"},
        {"xls", "Excel-werkmap"},      {"xlsx", "Excel-werkmap"},     {"xml", "XML-bestand"},
        {"bws", "Terminaldatabase"},   {"tlmafm", "Afmeldlijst"},     {"zip", "ZIP-archief"},
    };
    for (const auto& s : kSoorten)
        if (ext == QLatin1String(s.ext)) return QLatin1String(s.soort);
    return ext.toUpper() + QStringLiteral("-bestand");
}

namespace {

// The file kinds of the suite's dialogs (asked from the dialog's background reading too: it
// holds nothing).
class Bestandssoorten : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override { return Bestandssoort(info); }
};

// A file dialog of the suite, with the file kinds in Dutch: the kinds are given before the
// folder is read.
QString KiesMetDialoog(QWidget* ouder, const QString& titel, const QString& map, const QString& voorstel, const QString& filter,
                       QFileDialog::AcceptMode soort) {
    static Bestandssoorten* const soorten = new Bestandssoorten;  // lives as long as the program
    QFileDialog d(ouder, titel);
    d.setIconProvider(soorten);
    d.setAcceptMode(soort);
    d.setFileMode(soort == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!filter.isEmpty()) d.setNameFilter(filter);
    if (!map.isEmpty()) d.setDirectory(map);
    if (!voorstel.isEmpty()) d.selectFile(voorstel);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().constFirst();
}

// The top-level windows in the order the user last had them in front, the latest last.
class Venstervolgorde : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (IsGewoonVenster(w)) VoorAan(w);
        }
        return false;
    }
    void VoorAan(QWidget* w) {
        std::erase_if(m_vensters, [w](const QPointer<QWidget>& p) { return p.isNull() || p == w; });
        m_vensters.emplace_back(w);
    }
    // The latest window still in sight.
    QWidget* Bovenste() const {
        for (auto it = m_vensters.rbegin(); it != m_vensters.rend(); ++it)
            if (QWidget* w = *it; w && w->isVisible() && !w->isMinimized()) return w;
        return nullptr;
    }

private:
    std::vector<QPointer<QWidget>> m_vensters;
};

QPointer<Venstervolgorde>& Volgorde() {
    static QPointer<Venstervolgorde> v;
    return v;
}

}  // namespace

void VolgActieveVensters() {
    if (Volgorde() || !qApp) return;
    Volgorde() = new Venstervolgorde(qApp);
    qApp->installEventFilter(Volgorde());
}

SchermMeldingen::SchermMeldingen(QWidget* ouder) : m_ouder(ouder) { VolgActieveVensters(); }

QWidget* SchermMeldingen::ouder() const {
    // Over the window the user works in, so that it stays on top.
    if (QWidget* actief = QApplication::activeWindow(); actief && actief->isVisible()) return actief;
    // None active (a modal dialog has just closed): the window that was in front before it.
    if (Volgorde())
        if (QWidget* w = Volgorde()->Bovenste()) return w;
    return m_ouder;
}

MeldingDelen VerdeelMelding(const QString& tekst, int beschikbaar, const std::function<int(const QString&)>& hoogteVan) {
    QString platte = tekst;
    platte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList regels = platte.split(u'\n');
    // The lines that fit, each measured once (a long line wraps over several).
    qsizetype passend = 0;
    int hoogte = 0;
    while (passend < regels.size()) {
        hoogte += hoogteVan(regels[passend].isEmpty() ? QStringLiteral(" ") : regels[passend]);
        if (hoogte > beschikbaar) break;
        ++passend;
    }
    if (passend == regels.size()) return {tekst, QString()};
    const auto verbind = [](const QStringList& r) {
        QString t = r.join(u'\n');
        while (t.endsWith(u'\n') || t.endsWith(u' ')) t.chop(1);
        while (t.startsWith(u'\n')) t.remove(0, 1);
        return t;
    };
    if (passend == 0) {
        // One line taller than the room: as much of it as fits, the whole text in the details.
        const QString& eerste = regels.front();
        qsizetype laag = 0, hoog = eerste.size();
        while (laag < hoog) {
            const qsizetype m = (laag + hoog + 1) / 2;
            if (hoogteVan(eerste.left(m) + u'\x2026') <= beschikbaar) laag = m;
            else hoog = m - 1;
        }
        return {eerste.left(laag) + u'\x2026', verbind(regels)};
    }
    // Whole paragraphs where there is a paragraph end among the lines that fit.
    qsizetype snede = passend;
    for (qsizetype j = passend - 1; j >= 1; --j)
        if (regels[j].trimmed().isEmpty()) {
            snede = j;
            break;
        }
    return {verbind(regels.mid(0, snede)), verbind(regels.mid(snede))};
}

QString MetAfbreekpunten(const QString& tekst, int breedte, const std::function<int(QChar)>& tekenBreedte) {
    QString uit;
    uit.reserve(tekst.size());
    int run = 0;
    // In the run, the place after its last "\\" (a Windows path's folders) and the width since:
    // the line breaks there rather than within a name.
    qsizetype naStreep = -1;
    int sindsStreep = 0;
    for (const QChar c : tekst) {
        if (c.isSpace() || c == QChar(0x200B)) {
            run = 0;
            naStreep = -1;
        } else {
            const int b = tekenBreedte(c);
            if (run > 0 && run + b > breedte) {
                if (naStreep > 0 && naStreep < uit.size()) {
                    uit.insert(naStreep, QChar(0x200B));
                    run = sindsStreep;
                } else {
                    uit += QChar(0x200B);
                    run = 0;
                }
                naStreep = -1;
            }
            run += b;
            sindsStreep += b;
        }
        uit += c;
        // the line may break after these already
        if (c == u'/' || c == u'-') {
            run = 0;
            naStreep = -1;
        } else if (c == u'\\') {
            naStreep = uit.size();
            sindsStreep = 0;
        }
    }
    return uit;
}

Antwoord SchermMeldingen::toon(MeldingSoort soort, const QString& tekst, const QString& titel,
                               Knoppen knoppen) {
    QWidget* bovenVenster = ouder();
    QMessageBox box(bovenVenster);
    box.setWindowTitle(titel);
    switch (soort) {
        case MeldingSoort::Geen: box.setIcon(QMessageBox::NoIcon); break;
        case MeldingSoort::Informatie: box.setIcon(QMessageBox::Information); break;
        case MeldingSoort::Waarschuwing: box.setIcon(QMessageBox::Warning); break;
        case MeldingSoort::Vraag: box.setIcon(QMessageBox::Question); break;
        case MeldingSoort::Fout: box.setIcon(QMessageBox::Critical); break;
    }
    QAbstractButton* ok = nullptr;
    QAbstractButton* annuleren = nullptr;
    QAbstractButton* ja = nullptr;
    QAbstractButton* nee = nullptr;
    switch (knoppen) {
        case Knoppen::OK: ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole); break;
        case Knoppen::OKAnnuleren:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            annuleren = box.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
            break;
        case Knoppen::JaNee:
            ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
            nee = box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
            break;
        case Knoppen::OKAnnulerenStandaardAnnuleren:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            annuleren = box.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
            box.setDefaultButton(static_cast<QPushButton*>(annuleren));
            box.setEscapeButton(annuleren);
            break;
        case Knoppen::JaNeeStandaardNee:
            ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
            nee = box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
            box.setDefaultButton(static_cast<QPushButton*>(nee));
            box.setEscapeButton(nee);
            break;
        case Knoppen::JaNeeAnnuleren:
            ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
            nee = box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
            annuleren = box.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
            break;
    }

    // The box fits the screen: a text taller than the room keeps its first lines in sight
    // and puts the rest into the detail area, which scrolls. The box wraps its text at
    // about half the screen's width (at most 500 px, less its icon and margins); around the
    // text come the window frame, the margins and the buttons, and the opened detail area.
    QScreen* scherm = bovenVenster && bovenVenster->screen() ? bovenVenster->screen() : QGuiApplication::primaryScreen();
    const QRect ruimte = scherm ? scherm->availableGeometry() : QRect(0, 0, 1366, 768);
    const QFontMetrics maat(box.font());
    const int regelBreedte = std::max(200, std::min(ruimte.width() / 2, 500) - 110);
    const auto hoogteVan = [&maat, regelBreedte](const QString& t) {
        return maat.boundingRect(QRect(0, 0, regelBreedte, 1 << 24), Qt::TextWordWrap, t).height();
    };
    const int rondom = 40 + 150;  // frame and title; margins, icon row and buttons
    const int detailvak = 160;     // the opened detail area and its line
    // The box widens for a word longer than its line, up to about the screen's width less 480 px
    // (at most 1000 px; on a screen of 1024 px or less, about the whole width), less its icon and
    // margins: a name or path even longer than that wraps inside the box. A word the box holds
    // keeps its characters as they are (a registry line the user copies).
    const int breedsteRegel =
        std::max(regelBreedte, (ruimte.width() <= 1024 ? ruimte.width() - 40 : std::min(ruimte.width() - 480, 1000)) - 110);
    const QString getoond = MetAfbreekpunten(tekst, breedsteRegel, [&maat](QChar c) { return maat.horizontalAdvance(c); });
    QString platte = getoond;
    platte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (hoogteVan(platte) <= ruimte.height() - rondom) {
        box.setText(getoond);
    } else {
        const MeldingDelen delen =
            VerdeelMelding(getoond, ruimte.height() - rondom - detailvak - 3 * maat.lineSpacing(), hoogteVan);
        box.setDetailedText(delen.details);
        QString knop;
        for (QPushButton* k : box.findChildren<QPushButton*>())
            if (k != ok && k != annuleren && k != ja && k != nee) knop = k->text().remove(u'&');
        box.setText(delen.zichtbaar + QStringLiteral("\n\n(De rest van deze melding staat onder \"") +
                    (knop.isEmpty() ? QStringLiteral("Details") : knop) + QStringLiteral("\".)"));
    }
    box.exec();
    QAbstractButton* gekozen = box.clickedButton();
    if (gekozen == ja) return Antwoord::Ja;
    if (gekozen == nee || (gekozen == nullptr && knoppen == Knoppen::JaNeeStandaardNee)) return Antwoord::Nee;
    if (gekozen == annuleren || (gekozen == nullptr && annuleren)) return Antwoord::Annuleren;
    return Antwoord::OK;
}

QString SchermMeldingen::kiesBestand(const QString& titel, const QString& startMap) {
    const QString map = QFileInfo(startMap).isDir() ? startMap : QString();
    return KiesMetDialoog(ouder(), titel, map, QString(), QString(), QFileDialog::AcceptOpen);
}

QString SchermMeldingen::kiesBestandMetFilter(const QString& titel, const QString& startMap, const QString& filter) {
    const QString map = QFileInfo(startMap).isDir() ? startMap : QString();
    return KiesMetDialoog(ouder(), titel, map, QString(), filter, QFileDialog::AcceptOpen);
}

QString SchermMeldingen::kiesOpslaanBestand(const QString& titel) {
    return QFileDialog::getSaveFileName(ouder(), titel);
}

QString SchermMeldingen::kiesOpslaanBestandIn(const QString& titel, const QString& voorstel) {
    return QFileDialog::getSaveFileName(ouder(), titel, voorstel);
}

QString SchermMeldingen::kiesOpslaanBestandMetFilter(const QString& titel, const QString& voorstel, const QString& filter) {
    return QFileDialog::getSaveFileName(ouder(), titel, voorstel, filter);
}

bool SchermMeldingen::openExtern(const QString& doel) {
    const QUrl url = doel.contains(QLatin1String("://")) ? QUrl(doel) : QUrl::fromLocalFile(doel);
    return QDesktopServices::openUrl(url);
}

}  // namespace tlm
