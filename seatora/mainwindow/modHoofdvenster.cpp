#include "modHoofdvenster.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modConcept.h"
#include "modKiesRoZi.h"
#include "modMDB.h"

namespace seatora::modHoofdvenster {

namespace {

bool TiBovenaan(const Staat& st) { return st.BordTabel.N() >= 1 && st.BordTabel(1, 1) == u"ti"; }

void LeesSchemaLijst(Staat& st) {
    st.SchemaLijst.clear();
    const auto regels = tlm::LeesRegels(tlm::PadIn(st.DataMap, QStringLiteral("Schemas.txt")));
    if (!regels) return;
    for (const QString& r : *regels) {
        if (r.size() < 22 || r.mid(8, 1) != u"P" || r.mid(20, 2) != u"##") continue;
        bool ok = false;
        const int nr = r.left(8).toInt(&ok);
        if (!ok || nr < 0 || nr > 9999) continue;
        while (st.SchemaLijst.size() <= nr) st.SchemaLijst << QString();
        st.SchemaLijst[nr] = r;
    }
}

// The member-group list, in the saved order and selection when one is kept.
void VulGroepen(Staat& st) {
    modMDB::MaakLedengroepen(st);
    QStringList lijst;
    std::vector<bool> gekozen;
    for (const QString& item : st.GroepenKeuze.split(u',', Qt::SkipEmptyParts)) {
        if (item.size() < 5) continue;
        const QString tekst = item.mid(5).trimmed();
        if (!st.LedenGroepLijst.contains(tekst) || lijst.contains(tekst)) continue;
        lijst << tekst;
        gekozen.push_back(item.mid(3, 1) == u"1");
    }
    const bool opgeslagen = !lijst.isEmpty();
    for (const QString& g : st.LedenGroepLijst)
        if (!lijst.contains(g)) {
            lijst << g;
            gekozen.push_back(!opgeslagen);
        }
    st.lstB = lijst;
    st.lstBGekozen = gekozen;
}

}  // namespace

void BestaatCtrBestand(Staat& st) {
    st.CtrBestandBestaat = 0;
    if (st.RondeIndeling == u"1") return;
    const QString map = modMDB::ZittingMap(st);
    const auto inhoud = map.isEmpty() ? std::nullopt : tlm::LeesTekstBestand(tlm::PadIn(map, QStringLiteral("Handctr.txt")));
    if (!inhoud) return;
    tlm::ItemLezer lezer(*inhoud);
    const auto eerste = lezer.volgende();
    if (eerste && !eerste->isEmpty()) st.CtrBestandBestaat = 1;
}

bool AlleenNamen(const Staat& st) { return st.LijnTabel.waarde(1, 9) == u"1" || st.CtrBestandBestaat == 1; }

bool Opstarten(Staat& st) {
    st.HulpkolomTonen = 1;
    st.AfmeldadresModus = 0;
    modAlgemeen::StartInstellingen(st);
    st.MeldSpelersNiet = 1;
    modAlgemeen::MaakMapAan(tlm::PadIn(st.DocumentenMap, QStringLiteral("NBB4-ZittingIndelingen")));
    modMDB::LeesLedenSleutels(st);
    BestaatCtrBestand(st);
    bool ok = true;
    if (st.RondeIndeling != u"1" && st.CtrBestandBestaat == 0) {
        modMDB::LeesZitdata(st);
        if (st.FoutVlag == 2) ok = false;
    }
    modMDB::LeesZittingInfo(st);
    LeesSchemaLijst(st);
    VulGroepen(st);
    modMDB::VulSpelersTabel(st);
    modMDB::LeesRondeSpelers(st);
    modBord::Maak_Naamlabels(st);
    return ok;
}

QString ZittingKop(const Staat& st) {
    if (st.IsCompetitie != 1) return QStringLiteral("Indelen van losse Zitting: ") + st.ActueleZitting;
    if (st.RondeIndeling == u"1")
        return QStringLiteral("Indelen van Competitie: ") + st.ActueleCompetitie + QStringLiteral("  Ronde-") +
               QString::number(st.ActueleRonde);
    QString kop = QStringLiteral("Indelen van Competitie: ") + st.ActueleCompetitie + QStringLiteral("  Zitting-") +
                  QString::number(st.ActueleRondeZitting) + QStringLiteral(" (Ronde-") +
                  QString::number(st.ActueleRonde) + u')';
    if (st.LijnTabel.waarde(1, 9) == u"1") kop += QStringLiteral(" (is BWS)");
    return kop;
}

std::array<bool, 7> ZichtbareOpties(const Staat& st) {
    std::array<bool, 7> zicht{};
    zicht[0] = true;
    if (st.WijzigenToegestaan != 0 && (st.IsCompetitie == 1 || st.EenLijn != 1)) zicht[2] = zicht[5] = true;
    return zicht;
}

QString OptieTekst(const Staat& st, int optie) {
    switch (optie) {
    case 0: return QStringLiteral("uit de actuele Zitting");
    case 1: return QStringLiteral("uit Afmeldlijst-DocTxt");
    case 2: return st.IsCompetitie == 1 ? QStringLiteral("Uit de CompetitieRonde")
                                        : QStringLiteral("uit de Comp-Ronde of losse Zitting");
    case 3: return QStringLiteral("uit NBB-Competitie-Ronde");
    case 4: return QStringLiteral("uit Ladder-CompRANG TopInt");
    case 5: return QStringLiteral("uit bewaard Concept");
    case 6: return QStringLiteral("uit TLM-afmeldlijst");
    }
    return QString();
}

void Opt_Click(Staat& st, int optie) {
    modBord::LabelsTerugNaarP2(st);
    st.BordTabel.maak(0);
    st.Markeringen.clear();
    st.lstLijn.clear();
    st.TopIntegraalLijst = 0;
    st.OphaalOptie = optie;
    st.Label5 = QStringLiteral("...");
}

bool HaalParen(Staat& st) {
    st.Label5 = QStringLiteral("...");
    st.lstLijn.clear();
    const auto melding = [&](const QString& bron) {
        if (st.OphalenZonderMelding != 1)
            st.meldingen().bericht(QStringLiteral("De paren/spelers zijn opgehaald uit: \n\n\t") + bron);
    };
    if (st.OphaalOptie == 0) {
        QString bron;
        if (st.IsCompetitie != 1) {
            st.Label5 = QStringLiteral("(Opgehaald uit de Actuele Zitting)");
            bron = QStringLiteral("de actuele zitting");
        } else if (st.RondeIndeling != u"1") {
            st.Label5 = QStringLiteral("(Opgehaald uit de Actuele CompZitting)");
            bron = QStringLiteral("de Actuele CompZitting");
        } else {
            st.Label5 = QStringLiteral("(Opgehaald uit de Actuele CompRonde)");
            bron = QStringLiteral("de Actuele CompRonde");
        }
        modBord::LabelsTerugNaarP2(st);
        modMDB::LeesZittingParen(st);
        if (st.FoutVlag == 1) return false;
        modLeesUitZitting::SpelerIdsNaarLabelnrs(st);
        modBord::ToonDim(st);
        modBord::FoutControle(st);
        melding(bron);
        return true;
    }
    if (st.OphaalOptie == 2) {
        st.DialoogGeannuleerd = 0;
        st.GekozenRondeZitting.clear();
        if (st.omgeving.kiesRondeZitting) {
            const QStringList ronden = modKiesRoZi::VulcmbKeus(st, modKiesRoZi::VulCompetitieRonden(st));
            const QStringList zittingen =
                st.IsCompetitie == 1 ? QStringList() : modKiesRoZi::VulcmbKeus(st, modKiesRoZi::VulLosseZittingen(st));
            st.GekozenRondeZitting = st.omgeving.kiesRondeZitting(ronden, zittingen, st.IsCompetitie != 1);
            if (st.GekozenRondeZitting.isEmpty()) st.DialoogGeannuleerd = 1;
        }
        if (st.DialoogGeannuleerd == 1) {
            st.DialoogGeannuleerd = 0;
            return false;
        }
        modBord::LabelsTerugNaarP2(st);
        modMDB::LeesSpelersTxt(st);
        if (st.FoutVlag == 1) return false;
        modLeesUitZitting::SpelerIdsNaarLabelnrs(st);
        modBord::ToonDim(st);
        modBord::FoutControle(st);
        const QString bron = st.GekozenRondeZitting.mid(10).trimmed();
        st.Label5 = QStringLiteral("(Opgehaald uit: ") + bron + u')';
        melding(bron);
        return true;
    }
    if (st.OphaalOptie == 5) {
        st.FoutVlag = 0;
        st.ConceptBestandNaam.clear();
        if (st.omgeving.kiesBestand) st.ConceptBestandNaam = st.omgeving.kiesBestand(st.ConceptenMap, QStringLiteral("*.txt"));
        modBord::LabelsTerugNaarP2(st);
        if (st.ConceptBestandNaam.isEmpty()) {
            st.FoutVlag = 1;
            return false;
        }
        if (st.ConceptBestandNaam.endsWith(u'/') || st.ConceptBestandNaam.endsWith(u'\\')) {
            st.FoutVlag = 1;
            st.meldingen().waarschuwing(QStringLiteral("U moet een concept-bestand kiezen."));
            return false;
        }
        modAlgemeen::LeesConcept(st, QStringLiteral("1,2,"));
        if (st.FoutVlag == 1) return false;
        modBord::LabelnrsNaarRE_vanuitClient(st);
        modBord::ToonDim(st);
        modBord::FoutControle(st);
        st.Label5 = QStringLiteral("(Opgehaald uit Concept)");
        melding(QStringLiteral("Concept: '") + st.ConceptBestandNaam + u'\'');
        return true;
    }
    return false;
}

bool BewaarConcept(Staat& st) {
    if (st.BordTabel.N() < 2) {
        st.meldingen().waarschuwing(QStringLiteral("Er is nog geen indeling in de maak."));
        return false;
    }
    return !modAlgemeen::BewaarConcept(st).isEmpty();
}

Knoppen ToonKnoppen(const Staat& st) {
    Knoppen k;
    if (st.BordTabel.N() == 0) return k;
    const bool wijzig = st.WijzigenToegestaan != 0 && st.IsIndividueel != 1;
    k.verwijderLeeg = wijzig;
    k.akkoord = !st.lstLijn.isEmpty();
    k.evenParen = wijzig;
    k.husselen = k.lijnen = k.bewaarConcept = true;
    if (st.BordTabel(1, 1) == u"ti") k.maxLijnGr = k.opdelenTI = k.verwijderLeeg = true;
    if (st.BordTabel(1, 1) == u"ra") k.opdelenRanking = true;
    return k;
}

namespace {
QChar LaatsteLetter(const Staat& st) {
    for (int r = st.BordTabel.N(); r >= 1; --r)
        if (!st.BordTabel(r, 1).isEmpty()) return st.BordTabel(r, 1)[0];
    return QChar();
}
}  // namespace

QString NieuweLijnTekst(const Staat& st) {
    if (st.EenLijn != 0 || st.WijzigenToegestaan != 1) return QStringLiteral("Nieuwe lijn toevoegen");
    const QChar l = LaatsteLetter(st);
    if (l.isNull()) return QStringLiteral("Nieuwe lijn toevoegen");
    if (l >= u'Z') return QString();
    return QStringLiteral("Nieuwe lijn ") + QChar(l.unicode() + 1) + QStringLiteral(" toevoegen");
}

QString LaatsteLijnTekst(const Staat& st) {
    const QChar l = LaatsteLetter(st);
    if (l.isNull() || l == u'A') return QString();
    return QStringLiteral("Laatste lijn ") + l + QStringLiteral(" verwijderen");
}

std::vector<PopItem> PopMenu(const Staat& st, int regel) {
    std::vector<PopItem> items;
    if (regel < 1 || regel > st.BordTabel.N()) return items;
    const bool rijen = st.WijzigenToegestaan == 1 && st.EenLijn == 0 && !AlleenNamen(st);
    const QString c1 = st.BordTabel(regel, 1);
    const QString r = QString::number(regel);
    if (rijen) {
        if (!c1.isEmpty()) {
            items.push_back({PopActie::RegelVerw, QStringLiteral("Verwijder regel ") + r});
            items.push_back({PopActie::RegelInv, QStringLiteral("Invoegen nieuwe LIJN-regel op ") + r});
        } else {
            const QString boven = st.BordTabel.waarde(regel - 1, 1);
            if (!boven.isEmpty())
                items.push_back({PopActie::LijnregelToev, QStringLiteral("Toevoegen paarnummer ") + boven[0] +
                                                              QString::number(boven.mid(1).toInt() + 1)});
        }
    }
    if (!c1.isEmpty() && st.IsIndividueel != 1) items.push_back({PopActie::Stilzit, QStringLiteral("Geen paar maar Stilzit")});
    return items;
}

void VoerUit(Staat& st, PopActie actie, int regel) {
    st.GekozenRegel = regel;
    switch (actie) {
    case PopActie::RegelVerw: modBord::RegelVerwijderen(st); break;
    case PopActie::RegelInv: modBord::RegelInvoegen(st); break;
    case PopActie::LijnregelToev: modBord::LijnregelToevoegen(st); break;
    case PopActie::Stilzit: modBord::MaakStilzitPaar(st); break;
    }
}

void InvallersInschuiven(Staat& st) {
    const auto label = [&](int r, int c) { return modAlgemeen::LabelNummer(st.BordTabel(r, c)); };
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        if (st.BordTabel(r, 1).isEmpty()) continue;
        bool vrij3 = label(r, 3) == 0, vrij5 = label(r, 5) == 0;
        const auto verplaats = [&](int n, int doel) {
            st.lblN[static_cast<size_t>(n)].links = modBord::SlotLinks(st, doel);
        };
        if (const int n = label(r, 2); n > 0 && n < static_cast<int>(st.lblN.size())) {
            if (vrij3) { verplaats(n, 3); vrij3 = false; }
            else if (vrij5) { verplaats(n, 5); vrij5 = false; }
        }
        if (const int n = label(r, 6); n > 0 && n < static_cast<int>(st.lblN.size())) {
            if (vrij5) verplaats(n, 5);
            else if (vrij3) verplaats(n, 3);
        }
    }
    modBord::Bijwerken_RE(st);
}

bool NieuweLijnMag(Staat& st) {
    if (TiBovenaan(st)) {
        st.meldingen().waarschuwing(QStringLiteral("U moet eerst de lijnen indelen!"));
        return false;
    }
    if (st.LijnTabel.rijen() >= 26) {
        st.meldingen().waarschuwing(
            QStringLiteral("Er kunnen geen lijnen meer worden toegevoegd, lijn Z is de hoogste (26e) lijn!"));
        return false;
    }
    if (st.LijnTabel.rijen() == 25)
        st.meldingen().waarschuwing(
            QStringLiteral("Als er Combitafels nodig zijn dienen de laatste lijnen niet ingedeeld te worden!\r\n\r\n"
                           "Het maximum is 26 lijnen, inclusief Combitafels."));
    return true;
}

void LaatsteLijnVerwijderen(Staat& st) {
    if (TiBovenaan(st)) {
        st.meldingen().waarschuwing(QStringLiteral("U moet eerst de lijnen indelen!"));
        return;
    }
    const QChar l = LaatsteLetter(st);
    if (l.isNull()) return;
    if (!st.meldingen().vraagOKAnnuleren(QStringLiteral("Wilt u lijn ") + l + QStringLiteral(" verwijderen?"))) return;
    modBord::LijnVerwijderen(st, QString(l));
}

}  // namespace seatora::modHoofdvenster
