#include "modAbsentor.h"

#include "Alleenlezen.h"
#include "Bestanden.h"
#include "Clubmappen.h"
#include "AfmeldlijstBestand.h"
#include "BordTekening.h"
#include "Codepagina.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modBord.h"

#include <QDir>
#include <cmath>

namespace absentor::modAbsentor {

namespace {

// A number no whole number of 32 bits holds reads as -1, a value no setting takes (it would
// otherwise wrap into one that looks good).
int Geheel(const QString& s) { return tlm::NaarInt32(tlm::Val(s)).value_or(-1); }

std::vector<int> Cijfers(const QString& volgorde) {
    std::vector<int> t{0};
    for (QChar c : volgorde) t.push_back(c.digitValue() < 0 ? 0 : c.digitValue());
    return t;
}

}  // namespace

void LijnKleurenNaarTabel(Staat& st) {
    st.LijnKleurTabel = Cijfers(st.KleurVolgordeLijnen);
    // A digit outside the palette takes the colour of its own position.
    for (size_t i = 1; i < st.LijnKleurTabel.size(); ++i)
        if (st.LijnKleurTabel[i] < 1 || st.LijnKleurTabel[i] > 6) st.LijnKleurTabel[i] = static_cast<int>((i - 1) % 6 + 1);
}

void GroepKleurenNaarTabel(Staat& st) {
    st.LedenGroepKleurTabel = Cijfers(st.KleurVolgordeGroepen);
    for (size_t i = 1; i < st.LedenGroepKleurTabel.size(); ++i)
        if (st.LedenGroepKleurTabel[i] < 1 || st.LedenGroepKleurTabel[i] > 9)
            st.LedenGroepKleurTabel[i] = static_cast<int>((i - 1) % 9 + 1);
}

void StartInstellingen(Staat& st) {
    st.AfmeldadresModus = 1;
    st.HulpkolomTonen = 1;
    st.AfmeldlijstExtensie = QStringLiteral("TLMafm");
    st.PrintNaarPrinter = 0;
    st.InternetAfmVerwerkt = 0;
    st.FoutVlag = 0;
    st.KolomMarge = 0.2;
    st.BordLinks = 0;
    st.BordRechtsMarge = 0.5;
    st.BordTabel.maak(0);
    st.RondeSpelersPerLijn = QStringList{QString()};
    st.RegelHoogte = 3.95;
    st.NaamKolomBreedte = 32;
    const double breedtes[7] = {7, 32, 32, 3.5, 32, 32, 8};
    st.KolomPosities[1] = 0;
    for (size_t i = 2; i <= 8; ++i) st.KolomPosities[i] = st.KolomPosities[i - 1] + breedtes[i - 2];
    st.BeschikbaarLinks = 0.3;
    st.BordBoven = 0.45;
    st.BeschikbaarAfstand = 0;
    st.BeschikbaarExtraBreedte = 4;
    st.LijnInfoHoogte = 2.2;
    st.LijnInfoBreedte = 1.2;
    st.AantalRasterRegels = 100;
    st.LijnKleuren = {QColor(), QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 255, 0),
                      QColor(255, 153, 17), QColor(128, 255, 128), QColor(192, 255, 255)};
    st.LedenGroepKleuren = {QColor(), QColor(208, 255, 208), QColor(255, 255, 128), QColor(128, 255, 128),
                            QColor(128, 255, 255), QColor(255, 192, 128), QColor(255, 128, 255),
                            QColor(255, 128, 128), QColor(255, 255, 192), QColor(192, 192, 255)};
    st.KleurVolgordeLijnen = QStringLiteral("123456");
    st.KleurVolgordeGroepen = QStringLiteral("123456789");
    LijnKleurenNaarTabel(st);
    GroepKleurenNaarTabel(st);
    st.LettertypeTabel = {QStringLiteral("Times New Roman"), QStringLiteral("Arial"), QStringLiteral("MS Sans Serif"),
                          QStringLiteral("Tahoma")};
    st.LettergrootteTabel = {7, 8, 9};
    st.SpelerLettertype = 0;
    st.SpelerLettergrootte = 1;
    st.WaarschuwingsKleur = QColor(255, 0, 0);
    st.MeldingNaOphalen = 1;
    st.NaamOntbreekt = QStringLiteral("(naam ontbreekt)");
    st.AfmeldlijstNaam.clear();
    st.AfmeldlijstenMap = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Afmeldlijsten"));
    // Without the folder the lists can be read from elsewhere, not saved beside the program.
    if (QString fout; !tlm::MaakMap(st.AfmeldlijstenMap, &fout)) st.meldingen().waarschuwing(fout);
    // The lists are saved in their folder and the settings (Seatini.ini) beside the program:
    // what a save killed while writing left there goes, and files with the read-only mark are
    // said once, with the way forward.
    static_cast<void>(tlm::OpenSchrijfmappen(
        {{st.AfmeldlijstenMap, {QStringLiteral("*.") + st.AfmeldlijstExtensie}},
         {st.ProgrammaMap, {QStringLiteral("Seatini.ini"), QStringLiteral("Quellor.ini")}},
         {tlm::PadIn(st.ProgrammaMap, QStringLiteral("AfmeldData")), {QStringLiteral("*.txt")}}},
        QStringLiteral("de afmeldlijsten"), st.meldingen()));
    // The notice settings (Quellor.ini) and the notice files (AfmeldData) lie beside the editor.
    st.DataMap = st.ProgrammaMap;
    st.OntbrekendeNaamTekst = QStringLiteral("  ") + st.NaamOntbreekt;
    st.ToonVastTafelPaar = 0;
    // The line-info markers show until the settings say otherwise.
    st.ToonLijnInfo = 1;
    if (!tlm::BestaatBestand(tlm::PadIn(st.ProgrammaMap, QStringLiteral("Seatini.ini")))) return;
    LeesSeatiniIni(st);
    if (st.KleurVolgordeLijnen.isEmpty()) st.KleurVolgordeLijnen = QStringLiteral("123456");
    if (st.KleurVolgordeGroepen.isEmpty()) st.KleurVolgordeGroepen = QStringLiteral("123456789");
    LijnKleurenNaarTabel(st);
    GroepKleurenNaarTabel(st);
    // Font choices outside the lists read as the start values.
    if (st.SpelerLettertype < 0 || st.SpelerLettertype >= st.LettertypeTabel.size()) st.SpelerLettertype = 0;
    if (st.SpelerLettergrootte < 0 || st.SpelerLettergrootte > 2) st.SpelerLettergrootte = 1;
}

void LeesSeatiniIni(Staat& st) {
    st.FoutVlag = 0;
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(tlm::PadIn(st.ProgrammaMap, QStringLiteral("Seatini.ini"))));
    if (!regels) {
        st.FoutVlag = 1;
        return;
    }
    struct Sleutel {
        const char* naam;
        QString* tekst;
        int* getal;
    };
    const Sleutel sleutels[] = {
        {"KV1=", &st.KleurVolgordeLijnen, nullptr},     {"KV2=", &st.KleurVolgordeGroepen, nullptr},
        {"LBSAVE=", &st.GroepenKeuze, nullptr},         {"LIJNINFO=", nullptr, &st.ToonLijnInfo},
        {"AFML=", &st.AfmeldDocPad, nullptr},           {"SPFT=", nullptr, &st.SpelerLettertype},
        {"SPFTH=", nullptr, &st.SpelerLettergrootte},   {"MELDOPH=", nullptr, &st.MeldingNaOphalen},
        {"TOONVTP=", nullptr, &st.ToonVastTafelPaar},   {"VERWLIJNSP=", nullptr, &st.MenuVerwijderLijnSpelers},
        {"VULLIJNSP=", nullptr, &st.MenuVulLijnSpelers}, {"SPMELDNIET=", nullptr, &st.MeldSpelersNiet},
    };
    for (const QString& regel : *regels) {
        for (const Sleutel& s : sleutels) {
            const auto w = tlm::SleutelWaarde(regel, QString::fromLatin1(s.naam));
            if (!w) continue;
            if (s.tekst) {
                *s.tekst = *w;
                continue;
            }
            const int getal = Geheel(*w);
            // The line-info switch is a check box: a value it cannot take ends the reading.
            if (s.getal == &st.ToonLijnInfo && getal != 0 && getal != 1) {
                st.FoutVlag = 1;
                return;
            }
            *s.getal = getal;
        }
    }
    st.SeatiniGelezen = EigenRegels(st);
}

QStringList EigenRegels(const Staat& st) {
    const auto n = [](int v) { return QString::number(v); };
    return {"KV1=" + st.KleurVolgordeLijnen,          "KV2=" + st.KleurVolgordeGroepen,
            "LBSAVE=" + st.GroepenKeuze,              "LIJNINFO=" + n(st.ToonLijnInfo),
            "AFML=" + st.AfmeldDocPad,                "SPFT=" + n(st.SpelerLettertype),
            "SPFTH=" + n(st.SpelerLettergrootte),     "MELDOPH=" + n(st.MeldingNaOphalen),
            "TOONVTP=" + n(st.ToonVastTafelPaar),     "VERWLIJNSP=" + n(st.MenuVerwijderLijnSpelers),
            "VULLIJNSP=" + n(st.MenuVulLijnSpelers),  "SPMELDNIET=" + n(st.MeldSpelersNiet)};
}

bool SchrijfSeatiniIni(Staat& st, QString* fout, std::vector<tlm::AndersGezet>* andersGezet) {
    // Only what changed here since the file was read goes onto it: the seating program writes
    // it too, and keys of neither stay.
    const QStringList eigen = EigenRegels(st);
    if (!tlm::SchrijfEigenWijzigingen(tlm::PadIn(st.ProgrammaMap, QStringLiteral("Seatini.ini")), st.SeatiniGelezen, eigen,
                                      andersGezet, fout))
        return false;
    st.SeatiniGelezen = eigen;
    return true;
}

QString SeatiniNietOpgeslagen(const Staat& st, const QString& reden) {
    QString t = QStringLiteral("Het bestand '") +
                QDir::toNativeSeparators(tlm::PadIn(st.ProgrammaMap, QStringLiteral("Seatini.ini"))) +
                QStringLiteral("' kan niet worden opgeslagen");
    t += reden.isEmpty() ? QString() : QStringLiteral(": ") + reden;
    if (!t.endsWith(u'.')) t += u'.';
    return t;
}

bool BewaarInstellingen(Staat& st, bool bijSluiten) {
    QString fout;
    std::vector<tlm::AndersGezet> anders;
    if (SchrijfSeatiniIni(st, &fout, &anders)) {
        if (!anders.empty())
            st.meldingen().informatie(tlm::AndersGezetTekst(tlm::PadIn(st.ProgrammaMap, QStringLiteral("Seatini.ini")), anders));
        return true;
    }
    const QString tekst = SeatiniNietOpgeslagen(st, fout);
    if (!bijSluiten) {
        st.meldingen().waarschuwing(tekst);
        return false;
    }
    // Settings that cannot be written are not let go unasked: "Nee" keeps the editor open, to
    // be closed again once the cause is gone.
    return st.meldingen().vraagVerwijderen(tekst + QStringLiteral("\r\n\r\nAls u Absentor nu afsluit, gaan de gewijzigde "
                                                                   "instellingen verloren.\r\n\r\nWilt u Absentor toch afsluiten?"));
}

std::vector<PopItem> PopMenu(const Staat& st, int regel) {
    std::vector<PopItem> items;
    if (regel < 1 || regel > st.BordTabel.N()) return items;
    const QString r = QString::number(regel);
    if (!st.BordTabel(regel, 1).isEmpty()) {
        items.push_back({PopActie::ZetPaarAfwezig, QStringLiteral("Zet dit paar van regel ") + r + QStringLiteral(" als afwezig")});
        items.push_back({PopActie::SpelerTypen, QStringLiteral("Type in dit vak een Spelernaam of Opmerking")});
    } else {
        const QString boven = st.BordTabel.waarde(regel - 1, 1);
        items.push_back({PopActie::ToevLijnregel, QStringLiteral("Toevoegen paarnummer ") + boven.left(1) +
                                                      QString::number(tlm::GeheelDeel64(tlm::Val(boven.mid(1))) + 1)});
    }
    return items;
}

bool ZetPaarAfwezig(Staat& st, int regel) {
    if (regel < 1 || regel > st.BordTabel.N()) return false;
    const int a = afmelding::LabelNummer(st.BordTabel(regel, 3)), b = afmelding::LabelNummer(st.BordTabel(regel, 5));
    const int n = static_cast<int>(st.lblN.size());
    if (a <= 0 || b <= 0 || a >= n || b >= n) {
        st.meldingen().waarschuwing(QStringLiteral("Er staan geen spelers meer in de kolom van Speler1 of Speler2."));
        return false;
    }
    for (const auto& [label, kolom] : {std::pair{a, 3}, std::pair{b, 5}}) {
        const QString naam = afmelding::BordTekening::LabelNaam(st.lblN[static_cast<size_t>(label)]).left(30).trimmed();
        afmelding::modBord::ZetLabelTerug(st, label);
        st.BordTabel(regel, kolom) = u'-' + naam;
    }
    st.BordTabel(regel, 6) = QStringLiteral(":Afwezig");
    return true;
}

QString TypTekst(const Staat& st, int regel, int kolom) {
    const QString cel = st.BordTabel.waarde(regel, kolom);
    if (cel.startsWith(QStringLiteral("lbl"))) return QString();
    return cel.startsWith(u':') ? cel.mid(1) : cel;
}

bool TekstInCel(Staat& st, int regel, int kolom, const QString& tekst) {
    if (regel < 1 || regel > st.BordTabel.N() || (kolom != 2 && kolom != 6)) return true;
    // The list file holds Windows-1252: a letter outside it is asked about, as in every
    // typed field, before anything of the cell changes.
    const QString lijst = afmelding::AfmeldlijstBestandsnaam(st.Label5);
    const auto getypt = tlm::ControleerCp1252(st.meldingen(), QStringLiteral("Spelernaam of Opmerking"), tekst.trimmed(),
                                              lijst.isEmpty() ? QStringLiteral("Afmeldlijst") : lijst);
    if (!getypt) return false;
    const int n = afmelding::LabelNummer(st.BordTabel(regel, kolom));
    // A player who stood in the cell goes back to the list.
    if (n > 0) afmelding::modBord::ZetLabelTerug(st, n);
    // The list file separates its cells by commas: a comma in the text would split the row.
    QString t = *getypt;
    if (t.contains(u',')) {
        t.replace(u',', u';');
        st.meldingen().informatie(QStringLiteral("Een komma kan niet in de afmeldlijst staan: hij is vervangen door "
                                                 "een puntkomma (;)."));
    }
    st.BordTabel(regel, kolom) = u':' + t;
    return true;
}

}  // namespace absentor::modAbsentor
