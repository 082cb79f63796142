/*
 * Moves an absence list between its file and the program state. Loading parses the text into a
 * local Afmeldlijst first and copies that into Staat only once the whole parse has succeeded. A
 * separate check parses the same file without touching the state and returns a question; it has to
 * run before the load, which asks nothing itself. Saving turns a list name into a path and hands
 * the writing to modClient.
 */
#include "modAfmeldlijst.h"

#include "Melding.h"
#include "Staat.h"
#include "Bestanden.h"
#include "Tekst.h"
#include "AfmeldlijstBestand.h"
#include "modClient.h"

#include "Codepagina.h"

#include <QDir>
#include <map>

namespace seatora::modAfmeldlijst {

bool LeesAfmeldlijst(Staat& st, const QString& pad, const QString& secties) {
    auto inhoud = tlm::LeesTekstBestand(pad);
    // Letters a list from elsewhere holds that the suite's files cannot: the nearest, said once.
    tlm::Cp1252Aanpassingen aangepast;
    if (inhoud) inhoud = afmelding::AfmeldlijstInCp1252(*inhoud, QDir::toNativeSeparators(pad), aangepast);
    afmelding::Afmeldlijst l;
    // The fields seeded here from st are copied back after the read, so sections that `secties`
    // leaves out keep their present values. BordTabel and LabelTekstTabel are not seeded: a
    // successful read replaces both, whichever sections were asked for.
    l.KleurVolgordeLijnen = st.KleurVolgordeLijnen;
    l.KleurVolgordeGroepen = st.KleurVolgordeGroepen;
    l.RondeLijnSpelers = st.RondeSpelersPerLijn;
    l.lstB = st.lstB;
    l.lstHulp = st.lstHulp;
    // This reason stands when the file gave no content, because the test below then skips the
    // parser that would fill in another.
    QString reden = QStringLiteral("het bestand kan niet worden gelezen");
    // A list that cannot be read changes nothing: the board and the lists stay as they were.
    if (!inhoud || !afmelding::LeesAfmeldlijstTekst(*inhoud, secties, st.AfmeldadresModus == 1, l, &reden)) {
        st.meldingen().waarschuwing(afmelding::AfmeldlijstLeesfout(pad, reden));
        st.FoutVlag = 1;
        return false;
    }
    // Said only after a successful parse, so a refused list gives just its one warning.
    tlm::ZegAanpassingen(st.meldingen(), aangepast);
    st.BordTabel.maak(std::max(l.RE.bovenRij(), 0));
    for (int r = 1; r <= st.BordTabel.N(); ++r)
        for (int c = 1; c <= 7; ++c) st.BordTabel(r, c) = l.RE.waarde(r, c);
    st.LabelTekstTabel.assign(l.AfmeldLabelTabel.cbegin(), l.AfmeldLabelTabel.cend());
    // Entry 0 stays present even without labels; the names count from 1.
    if (st.LabelTekstTabel.empty()) st.LabelTekstTabel.assign(1, QString());
    st.lstB = l.lstB;
    st.lstHulp = l.lstHulp;
    st.RondeSpelersPerLijn = l.RondeLijnSpelers;
    st.KleurVolgordeLijnen = l.KleurVolgordeLijnen;
    st.KleurVolgordeGroepen = l.KleurVolgordeGroepen;
    // LBdim is not seeded, so it is copied only on request. The match includes the comma: "2,4,"
    // leaves the table alone, and a closing "6" without one would too.
    if (secties.contains(QStringLiteral("6,"))) st.LedenGroepenTabel = l.LBdim;
    return true;
}

QString AfwijkendeAfmeldlijst(const Staat& st, const QString& pad) {
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (!inhoud) return QString();
    afmelding::Afmeldlijst l;
    if (!afmelding::LeesAfmeldlijstTekst(*inhoud, QStringLiteral("2,"), false, l)) return QString();
    const QString bestand = pad.mid(std::max(pad.lastIndexOf(u'/'), pad.lastIndexOf(u'\\')) + 1);
    QStringList delen;
    // The heading of the board rows names the file the list was saved as: a list saved under
    // the name of another session of the club is that session's.
    const QString kop = QStringLiteral("---RE---,");
    for (const QString& regel : inhoud->split(u'\n')) {
        if (!regel.startsWith(kop)) continue;
        // For "---RE---,14,7,Demo dinsdag.TLMafm," field 3 is the name; a shorter heading gives an
        // empty one, which raises no question.
        QString naam = regel.trimmed().split(u',').value(3).trimmed();
        // Older lists name the whole path of the computer that saved them.
        naam = naam.mid(std::max(naam.lastIndexOf(u'/'), naam.lastIndexOf(u'\\')) + 1);
        if (naam.endsWith(QStringLiteral(".TLMafm"), Qt::CaseInsensitive)) naam.chop(7);
        // In a competition there is no own name to match, so a heading naming any existing session
        // folder raises the question.
        const QString eigen = st.IsCompetitie == 1 ? QString() : st.ActueleZitting;
        if (!naam.isEmpty() && !st.ZittingenMap.isEmpty() && naam.compare(eigen, Qt::CaseInsensitive) != 0 &&
            tlm::IsEnkeleNaam(naam) && tlm::BestaatMap(tlm::PadIn(st.ZittingenMap, naam)))
            delen << QStringLiteral("De afmeldlijst '") + bestand + QStringLiteral("' is gemaakt voor de zitting '") + naam +
                         QStringLiteral("', niet voor '") + st.ActueleZitting + QStringLiteral("'.");
        break;
    }
    // Its lines beside the session's, by the number of pairs of each.
    std::map<QChar, int> lijst;
    for (int r = 1; r <= l.RE.bovenRij(); ++r) {
        const QString c1 = l.RE.waarde(r, 1).trimmed();
        // Rows "A1", "A2" and "B1" count as A 2, B 1; rows with an empty first column are skipped.
        if (c1.size() >= 2 && c1.at(0).isLetter() && c1.at(1).isDigit()) ++lijst[c1.at(0).toUpper()];
    }
    std::map<QChar, int> zitting;
    for (int i = 1; i <= st.LijnTabel.rijen(); ++i) {
        const QString letter = st.LijnTabel.waarde(i, 2).trimmed().toUpper();
        if (!letter.isEmpty()) zitting[letter.at(0)] = st.LijnTabel.waarde(i, 3).trimmed().toInt();
    }
    const auto tekst = [](const std::map<QChar, int>& m) {
        QStringList t;
        for (const auto& [letter, n] : m) t << QString(letter) + u' ' + QString::number(n);
        return t.join(QStringLiteral(", "));
    };
    // With either side empty there is nothing to compare. A 8, B 4 against A 8, B 6 is reported.
    if (!zitting.empty() && !lijst.empty() && lijst != zitting)
        delen << QStringLiteral("De lijnen van de afmeldlijst (") + tekst(lijst) +
                     QStringLiteral(" paren) verschillen van die van de zitting (") + tekst(zitting) + QStringLiteral(" paren).");
    if (delen.isEmpty()) return QString();
    return delen.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n\r\nMet 'Volgende stap' krijgt de zitting dan de lijnen en paren van deze lijst. "
                          "Wilt u de afmeldlijst toch ophalen?");
}

QString AfmeldlijstPad(const Staat& st, const QString& naam) {
    const QString bestand = afmelding::AfmeldlijstBestandsnaam(naam);
    if (bestand.isEmpty() || st.AfmeldlijstenMap.isEmpty()) return QString();
    return tlm::PadIn(st.AfmeldlijstenMap, bestand);
}

// An empty path is passed on, so a bad name gets its message from the writer.
bool SchrijfAfmeldlijst(Staat& st, const QString& naam) { return SchrijfAfmeldlijstNaar(st, AfmeldlijstPad(st, naam)); }

bool SchrijfAfmeldlijstNaar(Staat& st, const QString& pad) { return afmelding::modClient::SchrijfBordNaar(st, pad); }

}  // namespace seatora::modAfmeldlijst
