#include "modNBBuitwisseling.h"

#include "Bestanden.h"
#include "Bestandsacties.h"
#include "Bestandskenmerk.h"
#include "Melding.h"
#include "Opstart.h"
#include "Afbreken.h"
#include "modAlgemeen.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <stdexcept>
#include <gtest/gtest.h>

namespace modnbbuitwisseling_test {

using namespace modNBBuitwisseling;

// A Documents folder with the six exchange folders (one left out when asked), each holding a
// file named after it with its name as its bytes; the program folder beside it.
struct Documenten {
    talmoro::TestStaat t;
    QString docs, doel;
    explicit Documenten(bool alle = true) {
        docs = t.pad("Documenten");
        doel = docs + "/TLM-ImportExport";
        talmoro::ZetProgrammaMappen(t.st, t.map.path());
        t.st.DocumentenMap = docs;
        t.env.register_.zet(modAlgemeen::DocumentenMapSleutel(), docs);
        for (const QString& n : ImpExpMappen())
            if (alle || n != "NBB4-Leden")
                if (!tlm::MaakMap(docs + '/' + n) || !tlm::SchrijfAtomair(docs + '/' + n + '/' + n + ".txt", n.toUtf8()))
                    throw std::runtime_error("no Documents folder");
        if (!tlm::SchrijfAtomair(docs + "/NBB4-Diversen/bestand.csv", QByteArray())) throw std::runtime_error("no file");
    }
    QStringList teksten() const {
        QStringList r;
        for (const auto& g : t.env.meldingen.getoond) r << g.tekst;
        return r;
    }
    // What was said after the question.
    QString laatste() const { return teksten().isEmpty() ? QString() : teksten().back(); }
    // Where each folder's own file lies: "oud" (the Documents folder), "nieuw" (the gathering
    // folder), "beide", "weg"; and "+map" when the folder is still in the Documents folder too.
    QString ligging() const {
        QStringList r;
        for (const QString& n : ImpExpMappen()) {
            const bool o = QFile::exists(docs + '/' + n + '/' + n + ".txt"), w = QFile::exists(doel + '/' + n + '/' + n + ".txt");
            QString l = o && w ? "beide" : o ? "oud" : w ? "nieuw" : "weg";
            if (!o && QFileInfo::exists(docs + '/' + n)) l += "+map";
            r << n + ' ' + l;
        }
        return r.join(", ");
    }
};

// The program's next start on the same folders, with what it said.
struct Start {
    talmoro::TestOmgeving env;
    talmoro::Staat st{env.omgeving};
    Start(const QString& programma, const QString& docs) {
        env.register_.zet(modAlgemeen::DocumentenMapSleutel(), docs);
        talmoro::ZetProgrammaMappen(st, programma);
        static_cast<void>(talmoro::Opstarten(st));
    }
    // What it said, but the word of a missing schema file (the test's program folder has none).
    QString teksten() const {
        QStringList t = env.meldingen.teksten();
        t.removeAll(QStringLiteral("Er is nog geen Schemabestand aanwezig!"));
        return t.join(" / ");
    }
};

const QString kAllesNieuw = "Backups-TLM nieuw, NBB4-Diversen nieuw, NBB4-Leden nieuw, NBB4-Uitslagen nieuw, "
                            "NBB4-VTzittingSlems nieuw, NBB4-Zittingindelingen nieuw";
const QString kAllesOud = "Backups-TLM oud, NBB4-Diversen oud, NBB4-Leden oud, NBB4-Uitslagen oud, "
                          "NBB4-VTzittingSlems oud, NBB4-Zittingindelingen oud";

TEST(NBBuitwisseling, Overzicht) {
    const QString t = OverzichtTekst();
    EXPECT_TRUE(t.startsWith("\t\t\tOverzicht van mogelijke acties tussen NBB4 en Talmoro (TLM)\r\n"));
    for (const char* kop : {"\r\n Van NBB4 naar Talmoro", "\tNBB4 (Leden):\r\n\t\t", "\tTLM (Zittingindeling):", "  >>  ",
                            "\tMap B: ---\\Documents\\NBB4-zittingindelingen. (automatisch)\r\n"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(kop))) << kop;
    EXPECT_EQ(6, ImpExpMappen().size());
}

TEST(NBBuitwisseling, VerzamelenEenKeer) {
    Documenten d;
    EXPECT_EQ(6, VerplaatsMappen(d.t.st));
    EXPECT_EQ(d.docs + "/TLM-ImportExport", d.t.st.DocumentenMap);
    EXPECT_TRUE(QFile::exists(d.docs + "/TLM-ImportExport/NBB4-Diversen/bestand.csv"));
    EXPECT_FALSE(QDir(d.docs + "/NBB4-Diversen").exists());
    EXPECT_EQ(1, d.t.st.TLMimexAan);
    // The second time, also in a later run that starts from the Documents folder again.
    d.t.st.DocumentenMap = d.docs;
    d.t.env.meldingen.getoond.clear();
    EXPECT_EQ(-1, VerplaatsMappen(d.t.st));
    EXPECT_EQ(QStringList{"Dit hoeft niet meer, het is al eerder gebeurd!"}, d.teksten());
}

// A folder that is not there is nothing to move: the gathering of the others is done, and the
// missing one is named.
TEST(NBBuitwisseling, EenMapOntbreekt) {
    Documenten d(false);
    EXPECT_EQ(5, VerplaatsMappen(d.t.st));
    EXPECT_EQ(d.doel, d.t.st.DocumentenMap);
    EXPECT_EQ(1, d.t.st.TLMimexAan);
    EXPECT_TRUE(d.teksten().contains("De mappen zijn verplaatst naar de map 'Documents\\TLM-ImportExport'.\r\n\r\n"
                                     "Niet gevonden (dus niet verplaatst): NBB4-Leden."))
        << d.teksten().join(" / ").toStdString();
    EXPECT_EQ("Backups-TLM nieuw, NBB4-Diversen nieuw, NBB4-Leden weg, NBB4-Uitslagen nieuw, NBB4-VTzittingSlems nieuw, "
              "NBB4-Zittingindelingen nieuw",
              d.ligging());
}

// A folder that cannot be moved is named with the reason; the others are moved.
TEST(NBBuitwisseling, MapDieNietKanWordenVerplaatstWordtGenoemd) {
    Documenten d;
    std::optional<tlm::toets::Onveranderbaar> vast;
    vast.emplace(d.docs + "/NBB4-Diversen");
    if (!vast->gelukt) GTEST_SKIP() << "chattr +i is hier niet mogelijk";
    EXPECT_EQ(5, VerplaatsMappen(d.t.st));
    EXPECT_EQ(d.docs, d.t.st.DocumentenMap);
    EXPECT_EQ(1, d.t.st.TLMimexAan);
    const QString m = d.teksten().back();
    EXPECT_TRUE(m.startsWith("Er zijn slechts 5 mappen verplaatst, doe de overige handmatig:\r\n\r\n")) << m.toStdString();
    EXPECT_TRUE(m.contains("NBB4-Diversen")) << m.toStdString();
    EXPECT_TRUE(QDir(d.docs + "/NBB4-Diversen").exists());
    // Not done: a later try (once the folder is free) moves what is left, and is then done.
    vast.reset();
    d.t.env.meldingen.getoond.clear();
    EXPECT_EQ(6, VerplaatsMappen(d.t.st));
    EXPECT_EQ("De mappen zijn verplaatst naar de map 'Documents\\TLM-ImportExport'.", d.laatste());
    EXPECT_EQ(kAllesNieuw, d.ligging());
    EXPECT_EQ(d.doel, d.t.st.DocumentenMap);
}

TEST(NBBuitwisseling, AnnulerenVerandertNiets) {
    Documenten d;
    d.t.env.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    EXPECT_EQ(-1, VerplaatsMappen(d.t.st));
    EXPECT_FALSE(QDir(d.docs + "/TLM-ImportExport").exists());
    EXPECT_TRUE(QDir(d.docs + "/NBB4-Diversen").exists());
    EXPECT_EQ(0, d.t.st.TLMimexAan);
}


// A gathering killed at each of its steps (the setting recorded, the folder made, each of the six
// folders moved), then the program started again: every folder lies in the gathering folder
// once, nothing of it is left in the Documents folder, the start says what it moved, and the
// gathering counts as done.
TEST(NBBuitwisseling, NaEenOnderbrekingBijElkeStapMaaktDeStartHetAf) {
    QList<tlm::toets::Opslagstap> stappen;
    {
        Documenten d;
        bool gelukt = false;
        stappen = tlm::toets::StappenVan([&] { return VerplaatsMappen(d.t.st) == 6; }, &gelukt);
        ASSERT_TRUE(gelukt);
    }
    QStringList namen;
    for (const auto& s : stappen) namen << s.bestand;
    ASSERT_EQ(QStringList({"TLM.ini", "TLM-ImportExport", "Backups-TLM", "NBB4-Diversen", "NBB4-Leden", "NBB4-Uitslagen",
                           "NBB4-VTzittingSlems", "NBB4-Zittingindelingen"}),
              namen);
    for (const auto& stap : stappen) {
        SCOPED_TRACE("gestopt na stap " + std::to_string(stap.nummer) + " (" + stap.bestand.toStdString() + ")");
        Documenten d;
        ASSERT_TRUE(tlm::toets::DraaiInKind(stap.nummer, "dood", [&] { return VerplaatsMappen(d.t.st) == 6; }).gedood);
        Start start(d.t.map.path(), d.docs);
        EXPECT_EQ(kAllesNieuw, d.ligging());
        EXPECT_TRUE(QFile::exists(d.doel + "/NBB4-Diversen/bestand.csv"));
        EXPECT_EQ(d.doel, start.st.DocumentenMap);
        EXPECT_EQ(d.doel + "/Backups-TLM", start.st.BackupStandaardMap);
        // The start made no exchange folder anew in the Documents folder.
        // (The older federation program's results are no part of the gathering.)
        EXPECT_EQ("TLM-ImportExport ZOD28-Uitslagen",
                  QDir(d.docs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' '));
        // Something was left to move until the last folder had moved.
        const QString verwacht = stap.nummer < stappen.size()
                                     ? "De mappen die nog in '" + QDir::toNativeSeparators(d.docs) +
                                           "' stonden, zijn verplaatst naar de map '" + QDir::toNativeSeparators(d.doel) + "'."
                                     : QString();
        EXPECT_EQ(verwacht, start.teksten());
        Start nog(d.t.map.path(), d.docs);
        EXPECT_EQ(QString(), nog.teksten());
        EXPECT_EQ(d.doel, nog.st.DocumentenMap);
        EXPECT_EQ(-1, VerplaatsMappen(nog.st));
        EXPECT_EQ("Dit hoeft niet meer, het is al eerder gebeurd!", nog.teksten());
    }
}

// A folder in both places (an earlier start made it anew, a program wrote in the old one): what
// only the old one holds moves in, an entry on both sides is kept on both and named, and the
// gathering is not done until it is settled; an empty folder left in the old place goes.
TEST(NBBuitwisseling, EenMapOpBeidePlaatsenWordtSamengevoegdZonderVerlies) {
    Documenten d;
    ASSERT_TRUE(tlm::MaakMap(d.doel + "/NBB4-Leden"));
    ASSERT_TRUE(tlm::SchrijfAtomair(d.doel + "/NBB4-Leden/NBB4-Leden.txt", "al in de nieuwe map"));
    ASSERT_TRUE(tlm::SchrijfAtomair(d.docs + "/NBB4-Leden/Leden.xml", "alleen oud"));
    ASSERT_TRUE(tlm::MaakMap(d.doel + "/NBB4-Uitslagen/sub"));
    ASSERT_TRUE(tlm::SchrijfAtomair(d.doel + "/NBB4-Uitslagen/NBB4-Uitslagen.txt", "NBB4-Uitslagen"));
    ASSERT_TRUE(tlm::toets::Bytes(d.docs + "/NBB4-Uitslagen/NBB4-Uitslagen.txt") == "NBB4-Uitslagen");
    ASSERT_TRUE(tlm::VerwijderBestand(d.docs + "/NBB4-Uitslagen/NBB4-Uitslagen.txt"));   // the old one empty
    EXPECT_EQ(5, VerplaatsMappen(d.t.st));
    const QString oud = QDir::toNativeSeparators(d.docs + "/NBB4-Leden/NBB4-Leden.txt");
    EXPECT_EQ("Er zijn slechts 5 mappen verplaatst, doe de overige handmatig:\r\n\r\n'" + oud + "' staat ook in '" +
                  QDir::toNativeSeparators(d.doel + "/NBB4-Leden") + "'; beide zijn bewaard, voeg ze met de hand samen.",
              d.laatste());
    EXPECT_EQ(QByteArray("NBB4-Leden"), tlm::toets::Bytes(d.docs + "/NBB4-Leden/NBB4-Leden.txt"));
    EXPECT_EQ(QByteArray("al in de nieuwe map"), tlm::toets::Bytes(d.doel + "/NBB4-Leden/NBB4-Leden.txt"));
    EXPECT_EQ(QByteArray("alleen oud"), tlm::toets::Bytes(d.doel + "/NBB4-Leden/Leden.xml"));
    EXPECT_FALSE(QFileInfo::exists(d.docs + "/NBB4-Leden/Leden.xml"));
    EXPECT_FALSE(QFileInfo::exists(d.docs + "/NBB4-Uitslagen"));
    EXPECT_TRUE(QFileInfo(d.doel + "/NBB4-Uitslagen/sub").isDir());
    EXPECT_EQ(d.docs, d.t.st.DocumentenMap);
    // Asked again and cancelled: the gathering begun stays recorded.
    d.t.env.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    EXPECT_EQ(-1, VerplaatsMappen(d.t.st));
    EXPECT_EQ(1, d.t.st.TLMimexAan);
    // A start says it again and keeps to the Documents folder.
    {
        Start start(d.t.map.path(), d.docs);
        EXPECT_TRUE(start.teksten().startsWith("Het verplaatsen van de mappen naar de map '" +
                                                      QDir::toNativeSeparators(d.doel) + "' is nog niet af:\r\n\r\n'" + oud + "' staat ook in"))
            << start.teksten().toStdString();
        EXPECT_EQ(d.docs, start.st.DocumentenMap);
        // The folders already moved are not made anew in the old place.
        EXPECT_EQ("NBB4-Leden TLM-ImportExport ZOD28-Uitslagen", QDir(d.docs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' '));
    }
    // Settled by hand: the next start finishes.
    ASSERT_TRUE(tlm::VerwijderBestand(d.docs + "/NBB4-Leden/NBB4-Leden.txt"));
    Start start(d.t.map.path(), d.docs);
    EXPECT_EQ("De mappen die nog in '" + QDir::toNativeSeparators(d.docs) + "' stonden, zijn verplaatst naar de map '" +
                  QDir::toNativeSeparators(d.doel) + "'.",
              start.teksten());
    EXPECT_EQ(d.doel, start.st.DocumentenMap);
    EXPECT_EQ("TLM-ImportExport ZOD28-Uitslagen", QDir(d.docs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' '));
}

// A gathering folder that cannot be written (read-only): nothing moves, each folder is named
// with the reason, and the gathering is not done; a start says it too.
TEST(NBBuitwisseling, EenVerzamelmapDieNietKanWordenBeschrevenWordtGezegd) {
    Documenten d;
    ASSERT_TRUE(tlm::MaakMap(d.doel));
    ASSERT_TRUE(platform::ZetAlleenLezen(d.doel, true));
    EXPECT_EQ(0, VerplaatsMappen(d.t.st));
    const QString m = d.laatste();
    EXPECT_TRUE(m.startsWith("Er zijn slechts 0 mappen verplaatst, doe de overige handmatig:\r\n\r\n")) << m.toStdString();
    EXPECT_EQ(6, m.count("heeft het kenmerk Alleen-lezen")) << m.toStdString();
    for (const QString& n : ImpExpMappen()) EXPECT_TRUE(m.contains(QDir::toNativeSeparators(d.docs + '/' + n))) << n.toStdString();
    EXPECT_EQ(kAllesOud, d.ligging());
    EXPECT_EQ(d.docs, d.t.st.DocumentenMap);
    {
        Start start(d.t.map.path(), d.docs);
        EXPECT_TRUE(start.teksten().startsWith("Het verplaatsen van de mappen naar de map '" +
                                               QDir::toNativeSeparators(d.doel) + "' is nog niet af:"))
            << start.teksten().toStdString();
        EXPECT_EQ(d.docs, start.st.DocumentenMap);
    }
    ASSERT_TRUE(platform::ZetAlleenLezen(d.doel, false));
    Start start(d.t.map.path(), d.docs);
    EXPECT_EQ(kAllesNieuw, d.ligging());
    EXPECT_EQ(d.doel, start.st.DocumentenMap);
}

// A gathering done by an earlier version, whose starts made the exchange folders anew in the
// Documents folder, where the seating export then wrote a file: the start merges them into the
// gathering folder. Killed at each of its steps, the next start finishes: nothing lost, nothing
// left behind.
TEST(NBBuitwisseling, EenStartDieDeResterendeMappenSamenvoegtKanWordenOnderbroken) {
    const auto maak = [](Documenten& d) {
        if (VerplaatsMappen(d.t.st) != 6 || !tlm::MaakMap(d.docs + "/NBB4-Uitslagen") || !tlm::MaakMap(d.docs + "/NBB4-ZittingIndelingen") ||
            !tlm::SchrijfAtomair(d.docs + "/NBB4-ZittingIndelingen/Dinsdag.nbbcr", "indeling"))
            throw std::runtime_error("no earlier gathering");
    };
    QList<tlm::toets::Opslagstap> stappen;
    {
        Documenten d;
        maak(d);
        stappen = tlm::toets::StappenVan([&] { return !Start(d.t.map.path(), d.docs).teksten().isEmpty(); });
    }
    QStringList namen;
    for (const auto& s : stappen) namen << s.soort + ' ' + s.bestand;
    // The empty one removed; the file moved into the gathered folder, then the emptied folder removed.
    ASSERT_EQ("vervang NBB4-Uitslagen, vervang Dinsdag.nbbcr, vervang NBB4-ZittingIndelingen", namen.join(", "));
    for (int stap = 0; stap <= stappen.size(); ++stap) {
        SCOPED_TRACE("gestopt na stap " + std::to_string(stap));
        Documenten d;
        maak(d);
        if (stap > 0)
            ASSERT_TRUE(tlm::toets::DraaiInKind(stap, "dood", [&] { return Start(d.t.map.path(), d.docs).teksten().isEmpty(); }).gedood);
        Start start(d.t.map.path(), d.docs);
        EXPECT_EQ(kAllesNieuw, d.ligging());
        EXPECT_EQ(QByteArray("indeling"), tlm::toets::Bytes(d.doel + "/NBB4-Zittingindelingen/Dinsdag.nbbcr"));
        EXPECT_EQ("TLM-ImportExport ZOD28-Uitslagen", QDir(d.docs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' '));
        EXPECT_EQ(d.doel, start.st.DocumentenMap);
        EXPECT_EQ(stap < stappen.size() ? "De mappen die nog in '" + QDir::toNativeSeparators(d.docs) +
                                              "' stonden, zijn verplaatst naar de map '" + QDir::toNativeSeparators(d.doel) + "'."
                                        : QString(),
                  start.teksten());
    }
}

}  // namespace modnbbuitwisseling_test
