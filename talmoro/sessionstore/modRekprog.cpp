#include "modRekprog.h"

#include "AccessBestand.h"
#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Register.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modHaalSchemadata.h"
#include "modzzIndvHaalop.h"

#include <QRegularExpression>

namespace modRekprog {

using talmoro::Staat;

namespace {

const QString kRekprogOpties =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\NBB-Rekenprogramma\\Options\\");
const QString kWin2PDFSleutel = QStringLiteral("HKEY_CURRENT_USER\\Software\\Dane Prairie Systems\\Win2PDF\\");

QString RekprogInstelling(const Staat& st, const char* sleutel) {
    return st.omgeving.register_.lees(kRekprogOpties + QString::fromLatin1(sleutel)).value_or(QString());
}

int RekprogGetal(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }

bool RekprogWaar(const QString& t) {
    const QString s = t.trimmed().toLower();
    return !s.isEmpty() && s != u"0" && s != u"false" && s != u"nee" && s != u"onwaar";
}

// The name as the header and title line show it.
QString RekprogSchemaNaam(QString naam) {
    if (naam == QLatin1String("mpx NBB '93")) naam = QStringLiteral("Multiplex 93");
    return naam.replace(u' ', u'_');
}

// The table number of a field "tafel 12"; 0 for the other fields.
int RekprogTafelVeld(const QString& kolom) {
    const QString k = kolom.trimmed().toLower();
    if (!k.startsWith(u"tafel")) return 0;
    return RekprogGetal(k.mid(5));
}

}  // namespace

void TestRekenprogrammaRegister(Staat& st) {
    st.NBBRegisterGevonden = 0;
    if (modAlgemeen::BestaatRegisterWaarde(st, kRekprogOpties) != 0) {
        st.NBBRegisterGevonden = 1;
        st.GekozenRekenprogramma = 1;
        st.RekenprogrammaInstallMap = RekprogInstelling(st, "InstallationDirectory");
    }
}

void ZoekRekenprogramma(Staat& st) {
    st.RekenprogrammaMap.clear();
    st.GekozenRekenprogramma = 0;
    TestRekenprogrammaRegister(st);
    if (st.GekozenRekenprogramma != 1) return;
    st.RekenprogrammaMap = RekprogInstelling(st, "DataRoot");
    st.SchemaDatPad = st.RekenprogrammaMap.isEmpty()
                          ? QString()
                          : tlm::PadIn(tlm::PadIn(st.RekenprogrammaMap, QStringLiteral("Data")),
                                       QStringLiteral("Schema.dat"));
    st.RekenprogrammaInstallMap = RekprogInstelling(st, "InstallationDirectory");
}

void ControleerWin2PDF(Staat& st) {
    st.Win2PDFAanwezig = modAlgemeen::BestaatRegisterWaarde(st, kWin2PDFSleutel) != 0 ? 1 : 0;
}

void ZetPDFDriverAanwezig(platform::GeheugenRegister& register_) {
    if (!register_.bestaat(kWin2PDFSleutel)) register_.zet(kWin2PDFSleutel, QStringLiteral("1"));
}

bool HaalSchemaUitNBB(Staat& st, int nummer) {
    st.LeesStatus = 0;
    st.SchemaTekstRegels = QStringList{QString(), QString()};
    st.SchemaKopTekst.clear();
    const auto fout = [&](const QString& tekst) {
        st.meldingen().waarschuwing(tekst);
        st.LeesStatus = 1;
        return false;
    };
    if (!st.SchemaDatabase) return fout(QStringLiteral("Schemabestand kan niet geopend worden of is niet aanwezig."));

    // A table read in part would make a schema of the rows before the damage.
    const auto index = st.SchemaDatabase->leesTabel(QStringLiteral("Index"));
    if (index.beschadigd()) return fout(index.reden());
    std::optional<size_t> rij;
    if (index)
        for (size_t r = 0; r < index->rijen.size(); ++r)
            if (RekprogGetal(index->waarde(r, QStringLiteral("nummer"))) == nummer) {
                rij = r;
                break;
            }
    if (!rij)
        return fout(QStringLiteral("Schemanummer ") + QString::number(nummer) +
                    QStringLiteral(" komt niet voor in het schemabestand; het wordt overgeslagen."));

    const auto veld = [&](const char* naam) { return index->waarde(*rij, QString::fromLatin1(naam)); };
    const QString naam = veld("naam");
    if (RekprogWaar(veld("individueel"))) {
        if (!modzzIndvHaalop::HaalIndivSchemaUitNBB(st, nummer, naam, RekprogGetal(veld("paren")))) {
            st.LeesStatus = 1;
            return false;
        }
        return true;
    }

    const QString kaal = RekprogSchemaNaam(naam);
    st.SchemaKopTekst = tlm::MetNullen(nummer, 8) + u'P' + tlm::MetNullen(RekprogGetal(veld("paren")), 2) + u'R' +
                        tlm::MetNullen(RekprogGetal(veld("ronden")), 2) + u'T' +
                        tlm::MetNullen(RekprogGetal(veld("tafels")), 2) + u'G' +
                        tlm::MetNullen(RekprogGetal(veld("spelgroepen")), 2) + QStringLiteral("##") + kaal;
    st.SchemaTekstRegels[1] = QStringLiteral("Schemanr:") + QString::number(nummer) + u' ' + kaal;

    const auto schema = st.SchemaDatabase->leesTabel(QStringLiteral("Schema"));
    if (schema.beschadigd()) {
        st.SchemaKopTekst.clear();
        st.SchemaTekstRegels = QStringList{QString(), QString()};
        return fout(schema.reden());
    }
    bool eerste = true;
    if (schema) {
        for (size_t r = 0; r < schema->rijen.size(); ++r) {
            if (RekprogGetal(schema->waarde(r, QStringLiteral("schemaid"))) != nummer) continue;
            if (eerste) {
                QString tafels(8, u' ');
                for (int k = 0; k < schema->kolommen.size(); ++k) {
                    const int t = RekprogTafelVeld(schema->kolommen[k]);
                    if (t > 0 && !schema->rijen[r].value(k).isEmpty())
                        tafels += QStringLiteral("  T") + tlm::MetNullen(t, 2) + QStringLiteral("   ");
                }
                st.SchemaTekstRegels << tafels;
                eerste = false;
            }
            QString ronde = QStringLiteral("Ronde ") + QString::number(RekprogGetal(schema->waarde(r, QStringLiteral("ronde"))));
            for (int k = 0; k < schema->kolommen.size(); ++k)
                if (RekprogTafelVeld(schema->kolommen[k]) > 0 && !schema->rijen[r].value(k).isEmpty())
                    ronde += u'|' + schema->rijen[r].value(k);
            st.SchemaTekstRegels << ronde;
        }
    }
    if (eerste) {
        st.SchemaKopTekst.clear();
        st.SchemaTekstRegels = QStringList{QString(), QString()};
        return fout(QStringLiteral("Voor schemanr ") + QString::number(nummer) +
                    QStringLiteral(" zijn geen regels voorhanden!"));
    }
    return true;
}

QList<int> SchemaNummers(const QString& tekst) {
    QList<int> n;
    static const QRegularExpression scheiding(QStringLiteral("[,\\s]+"));
    for (const QString& deel : tekst.split(scheiding, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = deel.toInt(&ok);
        if (ok && v > 0) n << v;
    }
    return n;
}

QString HaalSchemas(Staat& st, const QList<int>& nummers) {
    if (!modHaalSchemadata::OpenSchemaDatabase(st)) return QString();
    QString tekst;
    for (int nr : nummers) {
        if (!HaalSchemaUitNBB(st, nr)) continue;
        tekst += QStringLiteral("\r\n") + st.SchemaKopTekst + QStringLiteral("\r\n");
        for (int i = 1; i < st.SchemaTekstRegels.size(); ++i) tekst += st.SchemaTekstRegels[i] + QStringLiteral("\r\n");
    }
    st.SchemaDatabase.reset();
    st.LeesStatus = 0;
    return tekst;
}

}  // namespace modRekprog
