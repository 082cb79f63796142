#include "Delen.h"

#include "AfmeldlijstBestand.h"
#include "FuzzHulp.h"
#include "LogAnalyse.h"
#include "Klok.h"
#include "Ontmoetingen.h"
#include "Rusttafels.h"
#include "Spelverdeling.h"
#include "Tekst.h"
#include "ZKDbestand.h"
#include "modMeldingen.h"

#include <QDate>
#include <QFileInfo>

namespace fuzz::gemeen {

void Afmeldlijst(const QByteArray& inhoud) {
    const QString tekst = tlm::VanBestandBytes(inhoud);
    for (const bool adres : {false, true}) {
        afmelding::Afmeldlijst l;
        afmelding::LeesAfmeldlijstTekst(tekst, QStringLiteral("1,2,3,4,5,6,7,"), adres, l);
        afmelding::LijstMetBondsnummers(l.lstHulp);
    }
}

void Meldingen(const QByteArray& inhoud) {
    const QString tekst = tlm::VanBestandBytes(afmelding::RegeleindenHerstellen(inhoud));
    for (const auto optie : {afmelding::DatumOptie::A, afmelding::DatumOptie::B, afmelding::DatumOptie::C}) {
        afmelding::AfmeldGegevens g;
        afmelding::LeesBestandSorteren(g, tekst, optie, QDate(2026, 12, 1));
        afmelding::MaakDagenDim(g);
    }
}

void Rusttafel(const QString& rondeMap) {
    rusttafels::Tabel t;
    rusttafels::LeesRusttafel(rondeMap, QStringLiteral("A"), t);
}

void Tikset(const QString& pad) { tikkora::LeesTikset(pad); }

void Kruisor(const QString& pad) {
    const auto lijst = kruisor::LeesSchemaLijst(pad);
    if (!lijst) return;
    for (int i = 0; i < lijst->size() && i < 8; ++i) {
        const auto r = kruisor::LeesRonderegels(kruisor::HaalRonderegels(pad, lijst->at(i)));
        if (r.aantalParen > 0 && r.aantalParen <= 64)
            kruisor::BerekenOntmoetingen(r.ontmoetingen, {kruisor::Paren(r.aantalParen)}, r.aantalParen);
    }
}

void Testlog(const QString& pad) {
    const auto log = LogAnalyse::LeesTestlog(pad);
    if (!log) return;
    for (const QString& r : log->List2) LogAnalyse::RegelTijd(r);
}

void Zkd(const QString& pad) {
    tlm::ZkdInhoud z;
    (void)tlm::LeesZkdBestand(pad, z);   // the fuzzer looks for crashes, not for the answer
}

void Spvd(const QString& pad) {
    tlm::LeesSPVDbestand(pad);
    tlm::LeesSPVDrecords(pad);
    tlm::LeesSPVDbestand(pad, {3, 34});
    tlm::LeesSpelverdMap(QFileInfo(pad).path(), QFileInfo(pad).path() + QStringLiteral("/Zitdata.txt"));
}

}  // namespace fuzz::gemeen
