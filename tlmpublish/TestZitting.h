/*
 * Builds a whole session folder in a temporary directory and gives a test a Staat that points at
 * it. The constructor writes the settings, members, session data, pairs and results as files; the
 * test then runs the modAlg readers on `st` itself, so nothing is loaded until it does. `Lid` and
 * `Record` make lines for the members and results files, and `schrijf` can replace any file
 * between two reads.
 */
#pragma once
// A small session on disk for the tests: Mappen.ini, members, Zitdata.txt, Spelers.txt and
// the results file.
#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

namespace tlmpublish::test {

struct Zitting {
    QTemporaryDir map;
    // Must stay above `st`, which keeps a reference to it from its construction on.
    tlm::TestMeldingen meldingen;
    Staat st{meldingen};

    // `lijnen` rows of Zitdata cells (11 columns each) and the pair lines of Spelers.txt.
    Zitting(const std::vector<QStringList>& lijnen, const QStringList& spelers, const QStringList& uitslag,
            const QString& naam = QStringLiteral("BWS-Dinsdag")) {
        st.ProgrammaMap = map.path();
        schrijf("Mappen.ini", {"ZITmap=Zittingen", "SpeMap=TLMspelers", "ACTZit=Dinsdag", "Compet=0", "INDIVI=0"});
        schrijf("TLMspelers/TLMspelers.txt", {"HKEY=200", Lid("101", "Piet", "", "Jansen"), Lid("102", "Jan", "van", "Dijk"),
                                              Lid("103", "Els", "", "Mulder"), Lid("123", "Kees", "", "Smit")});
        QStringList zit = {"\"" + naam + "\"", "\"\"", "\"2026-12-01\"", "\"\"", "\"\"", "\"\"", "\"\"",
                           QStringLiteral("%1,11").arg(lijnen.size())};
        for (const auto& l : lijnen) {
            // Cells are written one to a line, so a short row would shift the rows after it: {"1",
            // "A"} gets nine empty cells.
            QStringList cellen = l;
            while (cellen.size() < 11) cellen << "";
            for (const QString& c : cellen) zit << "\"" + c + "\"";
        }
        schrijf("Zittingen/Dinsdag/Zitdata.txt", zit);
        schrijf("Zittingen/Dinsdag/Spelers.txt", spelers);
        schrijf("Zittingen/Dinsdag/PercZit.txt", uitslag);
    }
    void schrijf(const QString& naam, const QStringList& regels) {
        const QString pad = map.filePath(naam);
        QDir().mkpath(QFileInfo(pad).path());
        if (!tlm::SchrijfRegelsAtomair(pad, regels))
            throw std::runtime_error("the test's file " + pad.toStdString() + " could not be written");
    }
    // A member line as the register writes it: its 18 fields, the group Gr01-.
    static QString Lid(const QString& sleutel, const QString& voornaam, const QString& tussenvoegsel, const QString& achternaam) {
        QStringList v(18);
        v[1] = sleutel;
        v[2] = QStringLiteral("Gr01-");
        v[3] = voornaam;
        v[4] = tussenvoegsel;
        v[5] = achternaam;
        return v.join(u',');
    }
    static QString Record(const QString& code, const QString& paar, const QString& score, const QString& rang = "1",
                          const QString& correctie = "0") {
        // The quotes keep a decimal comma inside its field: "61,2" stays one score.
        return "\"0\",\"" + rang + "\",\"" + code + "\",\"" + paar + "\",\"" + score + "\",\"21\",\"" + correctie + "\"";
    }
};

}  // namespace tlmpublish::test
