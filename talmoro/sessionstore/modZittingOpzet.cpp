/*
 * Sets up a new session with one line from a chosen schema. A heading of SchemaIndex becomes a
 * choice text, and the schema number and rounds are later read back from the end of that text, so
 * its writer and readers must keep the same layout. MaakZitting checks the name, asks for consent,
 * sets the flags in Staat, fills LijnTabel and derives the first pairs from it, in that order.
 * Both files are then written in one step, before the new path and name are taken up in Staat.
 */
#include "modZittingOpzet.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Getallen.h"
#include "Melding.h"
#include "Samenopslag.h"
#include "Spelersbestand.h"
#include "ZitdataBestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modDeleteDir.h"
#include "modZitData.h"

#include <QDate>
#include <QDir>

namespace modZittingOpzet {

using talmoro::Staat;

namespace {

int OpzetGetal(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }

// Control characters, such as a tab (9), are refused by their code; the list from VerbodenTekens
// does not hold them.
bool OpzetVerboden(const QString& naam) {
    const QString verboden = VerbodenTekens();
    for (QChar c : naam)
        if (verboden.contains(c) || c.unicode() < 32 || c.unicode() == 127) return true;
    return false;
}

}  // namespace

QString VerbodenTekens() { return QStringLiteral(".,~/:+\\|{}\"*?<>"); }

// In "00000140P14R06T07G06##Howell_14" the number is the first 8 characters, the rounds stand at
// 12 and the name begins at 22, counted from 0. With n = 140 this gives "Howell_14, 6-ronden", the
// blanks and "0140-00000140-06".
QString SchemaKeuzeTekst(const QString& kop, int n) {
    return kop.mid(22) + QStringLiteral(", ") + QString::number(OpzetGetal(kop.mid(12, 2))) +
           QStringLiteral("-ronden") + QString(35, u' ') + tlm::MetNullen(n, 4) + u'-' + kop.left(8) + u'-' +
           kop.mid(12, 2);
}

QString KeuzeNaam(const QString& keuze) { return keuze.section(QString(35, u' '), 0, 0).trimmed(); }

// Counted from the end, so the length of the name does not matter: the last 11 characters are
// "00000140-06", of which the first 8 are the number.
int KeuzeSchemaNummer(const QString& keuze) { return OpzetGetal(keuze.right(11).left(8)); }
int KeuzeRondes(const QString& keuze) { return OpzetGetal(keuze.right(2)); }

QStringList SchemaKeuzes(const QStringList& schemaIndex) {
    QStringList keuzes;
    QString vorigeRondes = QStringLiteral("00"), vorigeNaam;
    for (int n = 1; n < schemaIndex.size(); ++n) {
        const QString& kop = schemaIndex[n];
        if (kop.isEmpty()) continue;
        const QString naam = kop.mid(22), rondes = kop.mid(12, 2);
        // Compared with the last heading that was not empty, so gaps do not break a run: 208, 210
        // and 212 with one name and 6 rounds give one choice. The same name after another schema
        // is listed again.
        if (rondes == vorigeRondes && naam == vorigeNaam) continue;
        keuzes << SchemaKeuzeTekst(kop, n);
        vorigeRondes = rondes;
        vorigeNaam = naam;
    }
    return keuzes;
}

// A beginning is enough: "Multi_6" finds "Multi_6_ronden, 6-ronden". The result 0 also stands for
// no match and for an empty list, so it does not prove that an entry exists.
int StandaardKeuze(const QStringList& keuzes, const QString& standaardSchema) {
    if (standaardSchema.isEmpty()) return 0;
    for (int i = 0; i < keuzes.size(); ++i)
        if (keuzes[i].startsWith(standaardSchema)) return i;
    return 0;
}

Uitkomst MaakZitting(Staat& st, QString& naam, const QString& keuze) {
    st.ZittingDatum = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    // Becomes 1 for Geweigerd and Mislukt and stays 0 for the other outcomes.
    st.LeesStatus = 0;
    naam = naam.trimmed();
    if (naam.isEmpty()) return Uitkomst::LeegeNaam;
    if (OpzetVerboden(naam)) {
        st.meldingen().waarschuwing(QStringLiteral("De letters '") + VerbodenTekens() +
                                    QStringLiteral("' zijn niet toegestaan in de zittingnaam (") + naam +
                                    QStringLiteral(").\r\n\r\nKies een andere naam."));
        st.LeesStatus = 1;
        return Uitkomst::Geweigerd;
    }
    // A letter the session's files cannot hold is put to the user before anything else is
    // asked: "Ja" takes the letters that look like it, "Nee" goes back to the field.
    const auto past = tlm::ControleerCp1252(st.meldingen(), QStringLiteral("Zittingnaam"), naam, QStringLiteral("Zitdata.txt"));
    if (!past) {
        st.LeesStatus = 1;
        return Uitkomst::Geweigerd;
    }
    // After "Nee" the caller still has the typed name, trimmed. Blanks become "_" after the letter
    // question, which thus shows them, but before the lookup, which needs the real folder name.
    naam = *past;
    naam.replace(u' ', u'_');
    const auto map = modZitData::ZittingMap(st, naam);
    if (map && tlm::BestaatIets(*map)) {  // the lookup ignores letter case
        st.meldingen().waarschuwing(QStringLiteral("Deze zittingnaam '") + naam +
                                    QStringLiteral("' bestaat al!\r\n\r\nKies een andere naam."));
        return Uitkomst::Bestaat;
    }
    // The empty choice is tested after this question: with no schema, Cancel gives Geannuleerd and
    // OK gives GeenSchema.
    if (!st.meldingen().vraagOKAnnuleren(QStringLiteral("Gekozen schema is:   ") + KeuzeNaam(keuze) +
                                         QStringLiteral("\r\n\r\nIs dat akkoord?")))
        return Uitkomst::Geannuleerd;
    if (keuze.isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("Er is nog geen schema gekozen."));
        return Uitkomst::GeenSchema;
    }
    const auto mislukt = [&](const QString& tekst) {
        st.meldingen().waarschuwing(tekst);
        st.LeesStatus = 1;
        return Uitkomst::Mislukt;
    };
    const auto mapMislukt = [&](const QString& reden) {
        return mislukt(QStringLiteral("De map voor zitting '") + naam + QStringLiteral("' kan niet gemaakt worden.") +
                       (reden.isEmpty() ? QString() : QStringLiteral("\r\n") + reden) +
                       QStringLiteral("\r\n\r\nEr is niets aangemaakt."));
    };
    if (!map) return mapMislukt(QString());

    st.EenLijn = 1;
    st.MultiSchema = 0;
    const QString groot = keuze.toUpper();
    if (groot.contains(u"MULTI")) {
        st.SchemaSoort = QStringLiteral("MULTI");
        st.MultiSchema = 1;
        st.EenLijn = 0;
        st.IndivSchema = 0;
    }
    if (groot.contains(u"INDIV")) {
        st.SchemaSoort = QStringLiteral("INDIV");
        st.IndivSchema = 1;
    }
    // Has to come last: it puts EenLijn back to 1 after MULTI and IndivSchema back to 0 after
    // INDIV.
    if (groot.contains(u"KOFFER")) {
        st.IndivSchema = 0;
        st.EenLijn = 1;
    }

    st.txtZitnaam = naam;
    // The folder with its line table and its pairs is made whole in one step: a power cut while
    // it is made leaves no folder holding part of a session, nor a name taken by nothing.
    VulLijnTabel(st, 1, keuze);
    // Takes the pair count from LijnTabel and looks at IndivSchema, so the table and the flags
    // must be set before.
    const QStringList paren = EersteParen(st);
    QString reden = tlm::LijnTabelSchrijffout(naam, st.ZittingDatum, st.LijnTabel);
    if (reden.isEmpty()) reden = tlm::ParenRegelsSchrijffout(paren);
    if (!reden.isEmpty() ||
        !tlm::SchrijfAllesAtomair(
            tlm::Opslag::TalmoroNieuweZitting,
            {{tlm::PadIn(*map, QStringLiteral("Zitdata.txt")),
              tlm::CodeerCp1252(tlm::VoegRegelsSamen(modZitData::ZitdataRegels(naam, st.ZittingDatum, st.LijnTabel)))},
             {tlm::PadIn(*map, QStringLiteral("Spelers.txt")), tlm::CodeerCp1252(tlm::VoegRegelsSamen(paren))}},
            &reden, *map))
        return mapMislukt(reden);
    // Set after the write has succeeded: on failure the path, the list and the label keep their
    // earlier values.
    st.ZittingPad = *map;
    QStringList lijst{naam};
    lijst += st.cmbZittingen;
    st.cmbZittingen = lijst;
    st.lblActSchema = keuze;
    return Uitkomst::Gemaakt;
}

void VulLijnTabel(Staat& st, int lijn, const QString& keuze) {
    st.AantalRondes = KeuzeRondes(keuze);
    st.ActiefSchemaNummer = KeuzeSchemaNummer(keuze);
    const QString kop = st.SchemaIndex.value(st.ActiefSchemaNummer);
    st.LijnTabel.maak(lijn, 15);
    auto& lt = st.LijnTabel;
    lt(lijn, 1) = QString::number(lijn);
    lt(lijn, 2) = QChar(64 + lijn);
    // A MULTI line gets 12 pairs whatever the heading says: number 208 of a family may have 08
    // there.
    lt(lijn, 3) = kop.toUpper().contains(u"MULTI") ? QStringLiteral("12") : QString::number(OpzetGetal(kop.mid(9, 2)));
    lt(lijn, 6) = QStringLiteral("4");
    lt(lijn, 14) = QString::number(st.AantalRondes);
    // Six rounds give 24, seven give 28.
    lt(lijn, 4) = QString::number(st.AantalRondes * 4);
    lt(lijn, 5) = QString::number(OpzetGetal(kop.mid(18, 2)));
    lt(lijn, 12) = QString::number(st.ActiefSchemaNummer);
    lt(lijn, 13) = kop.mid(15, 2);
    lt(lijn, 15) = QStringLiteral("0");
}

// Works from row 1 of LijnTabel, so that must be filled. The last, empty entry becomes an empty
// line: 14 pairs give 15 entries. Pair 100 would become "A100", which the writer of the pairs file
// refuses.
QStringList EersteParen(const Staat& st) {
    const int paren = OpzetGetal(st.LijnTabel.waarde(1, 3));
    QStringList regels;
    for (int p = 1; p <= paren; ++p)
        regels << QStringLiteral("A") + tlm::MetNullen(p, 2) + (st.IndivSchema == 1 ? QStringLiteral(" 230") : QStringLiteral(" 230 - 230"));
    regels << QString();
    return regels;
}

// The flag is 1 just while Zitdata.txt is written; the result is kept first, so that the flag goes
// back to 0 after a failure too.
bool VulLijnA(Staat& st, int lijn, const QString& keuze) {
    VulLijnTabel(st, lijn, keuze);
    st.NieuweZittingOpzet = 1;
    const bool ok = modZitData::SchrijfZitdata(st);
    st.NieuweZittingOpzet = 0;
    return ok;
}

bool MaakSpelersBestand(Staat& st, const QString& map) {
    const QString pad = tlm::PadIn(map, QStringLiteral("Spelers.txt"));
    if (tlm::BestaatBestand(pad)) return true;
    // Only a file the readers of a pairs file take back as written, and never over one another
    // computer of the club made meanwhile.
    QString fout;
    if (tlm::MaakParenBestandAlsNieuw(pad, EersteParen(st), &fout) != tlm::NieuwBestand::Mislukt) return true;
    st.meldingen().waarschuwing(QStringLiteral("Het bestand '") + pad +
                                QStringLiteral("' kan niet geschreven worden.\r\n") + fout);
    return false;
}

bool OpslaanAlsVoorkeur(Staat& st, const QString& keuze) {
    const QString voor = st.StandaardSchema;
    // The name and rounds whole: a long name cut short could be the start of another schema.
    st.StandaardSchema = KeuzeNaam(keuze);
    if (modAlgemeen::SchrijfInstellingenMeld(st)) return true;
    st.StandaardSchema = voor;  // not kept in TLM.ini (said): the choice before stays
    return false;
}

}  // namespace modZittingOpzet
