#pragma once
// The batch run of the results step: several kinds of output of the active session, each
// for all its lines, printed or made into PDF files, with the log file LogPdf.txt.

#include "modPdfUitvoer.h"

#include <QString>

#include <memory>

namespace talmoro {
struct Staat;
}

namespace modMaakAllePDFs {

// Starts a new log in the program folder: the date line and an empty line. False when it
// cannot be written.
[[nodiscard]] bool StartLog(talmoro::Staat& st, const QString& datum);
// The closing text of a PDF run: where the files went, or, when the run made none
// (`gemaakt` false), that it made none.
QString SluitTekst(const talmoro::Staat& st, bool gemaakt);
// True when the run's log names a file made ("Gemaakt: ..."), by this window or by the deal
// exporter it started.
bool LogNoemtGemaakt(const talmoro::Staat& st);
// The log as it stands (empty when missing).
QString LeesLog(const talmoro::Staat& st);

// A kind no part of this version makes: every line is refused, once with a message
// (in the log during a batch run).
class GeenBron : public modPdfUitvoer::PdfBronnen {
public:
    QStringList lijnen(const talmoro::Staat& st, QChar soort) override;
    std::unique_ptr<tlm::Document> document(talmoro::Staat& st, QChar soort, int lijn, bool rankpunten) override;

private:
    bool m_gemeld = false;
};

// Wraps the source of a kind for the batch window: paper mode prints on the current
// printer without its dialog, and the letters done go to the kind's status label.
class BatchBronnen : public modPdfUitvoer::PdfBronnen {
public:
    BatchBronnen(modPdfUitvoer::PdfBronnen& bron, std::function<bool(tlm::Document&, QString*)> print,
                 std::function<void(QChar, const QString&)> voortgang)
        : m_bron(bron), m_print(std::move(print)), m_voortgang(std::move(voortgang)) {}
    QStringList lijnen(const talmoro::Staat& st, QChar soort) override { return m_bron.lijnen(st, soort); }
    std::unique_ptr<tlm::Document> document(talmoro::Staat& st, QChar soort, int lijn, bool rankpunten) override {
        return m_bron.document(st, soort, lijn, rankpunten);
    }
    bool print(tlm::Document& doc, QString* fout) override { return m_print(doc, fout); }
    QString kiesPdfNaam(const QString& voorstel) override { return m_bron.kiesPdfNaam(voorstel); }
    void voortgang(QChar soort, const QString& letters) override {
        m_bron.voortgang(soort, letters);
        m_voortgang(soort, letters);
    }

private:
    modPdfUitvoer::PdfBronnen& m_bron;
    std::function<bool(tlm::Document&, QString*)> m_print;
    std::function<void(QChar, const QString&)> m_voortgang;
};

}  // namespace modMaakAllePDFs
