#include "modSchemas.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Schemabestand.h"
#include "Staat.h"
#include "Tekst.h"

#include <QDir>

#include <QHash>
#include <optional>

namespace seatora::modSchemas {

namespace {

QString SchemasPad(const Staat& st) { return tlm::PadIn(st.DataMap, QStringLiteral("Schemas.txt")); }

// The movement list as read at start; read now when the start did not read it.
std::optional<QString> SchemasInhoud(const Staat& st) {
    if (!st.SchemasTxtInhoud.isEmpty()) return st.SchemasTxtInhoud;
    return tlm::LeesTekstBestand(SchemasPad(st));
}

void ZetSchemaTekst(Staat& st, const tlm::SchemaBlok& blok, int nummer) {
    st.FoutVlag = 0;
    st.SchemaTekstRegels = QStringList{QString()};
    st.SchemaTekstRegels << blok.regels;
    if (!blok.ok) {
        st.FoutVlag = 1;
        st.meldingen().waarschuwing(QStringLiteral("\r\nFout bij het lezen van het Schemabestand!\r\n") +
                                    modSchemas::SchemaBlokFout(SchemasPad(st), nummer));
    }
}

// A cell read as a whole number; empty when it holds none.
std::optional<int> SchemasHeelGetal(const QString& cel) {
    bool ok = false;
    const int v = cel.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

QString SchemaBlokFout(const QString& pad, int nummer) {
    return QStringLiteral("'") + QDir::toNativeSeparators(tlm::ZoekPad(pad)) + QStringLiteral("': schema ") + QString::number(nummer) +
           QStringLiteral(" is niet heel (het bestand houdt op in het schema, of een ronde mist haar tafels).");
}

namespace {

// The number of the last schema of the list when the list ends inside it (cut short: in its
// header, description or heading, before its first round, or in a line that is no round line);
// none when it ends with a round line.
std::optional<int> AfgesnedenLaatsteSchema(const QString& inhoud) {
    QStringList regels = tlm::SplitsRegels(inhoud);
    while (!regels.isEmpty() && regels.last().trimmed().isEmpty()) regels.removeLast();
    qsizetype kop = -1;
    for (qsizetype i = regels.size() - 1; i >= 0 && kop < 0; --i)
        if (tlm::IsSchemaKop(regels[i].trimmed())) kop = i;
    if (kop < 0) return std::nullopt;
    const tlm::SchemaKopVelden v = tlm::LeesSchemaKop(regels[kop].trimmed());
    int rondes = 0;
    for (qsizetype i = kop + 3; i < regels.size(); ++i) {
        const QString r = regels[i].trimmed();
        if (r.isEmpty()) continue;
        if (!r.startsWith(QStringLiteral("Ronde")) || !r.contains(u'|')) return v.nummer;
        ++rondes;
    }
    if (rondes == 0) return v.nummer;
    return std::nullopt;
}

}  // namespace

void LeesSchemasTxt(Staat& st) {
    const auto inhoud = tlm::LeesTekstBestand(SchemasPad(st));
    tlm::SchemaLijstGelezen g = inhoud ? tlm::LeesSchemaLijst(*inhoud) : tlm::SchemaLijstGelezen{};
    // A list cut short in its last schema is not taken.
    if (g.ok) {
        if (const auto nummer = AfgesnedenLaatsteSchema(*inhoud)) {
            st.meldingen().waarschuwing(QStringLiteral("Fout bij het lezen van het Schemabestand!\r\n") + SchemaBlokFout(SchemasPad(st), *nummer));
            return;
        }
    }
    if (!g.ok && !g.reden.isEmpty()) {
        // A list cut short: named with its line, not taken for a missing one.
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het lezen van het Schemabestand!\r\n'") +
                                    QDir::toNativeSeparators(tlm::ZoekPad(SchemasPad(st))) + QStringLiteral("': ") + g.reden +
                                    QStringLiteral("."));
        return;
    }
    if (!g.ok) {
        st.meldingen().waarschuwing(QStringLiteral("Er is nog geen Schemabestand aanwezig!") +
                                    (tlm::BestaatBestand(SchemasPad(st)) ? QStringLiteral("\r\n'") + QDir::toNativeSeparators(SchemasPad(st)) +
                                                                              QStringLiteral("' is niet te lezen") +
                                                                              (g.foutKop.isEmpty() ? QStringLiteral(".") : QStringLiteral(": '") + g.foutKop + QStringLiteral("'."))
                                                                        : QString()));
        return;
    }
    st.SchemaLijst = std::move(g.lijst);
    st.SchemasTxtInhoud = *inhoud;
}

void LeesSchemaTekst(Staat& st, int /*lijn*/, int nummer) {
    const auto inhoud = SchemasInhoud(st);
    ZetSchemaTekst(st, inhoud ? tlm::SchemaTekst(*inhoud, nummer) : tlm::SchemaBlok{true, false, {}}, nummer);
}

int RondenAanTafel(const Staat& st, int paar, int tafel) {
    int n = 0;
    for (int r = 3; r < st.SchemaTekstRegels.size(); ++r) {
        const QString& regel = st.SchemaTekstRegels[r];
        const qsizetype streep = regel.indexOf(u'|');
        if (streep < 0) continue;
        const QString deel = regel.mid(streep);
        const QString nz = deel.mid((tafel - 1) * 8 + 1, 2), ow = deel.mid((tafel - 1) * 8 + 4, 2);
        const int nzPaar = nz == u"  " ? paar : tlm::GeheelDeel(tlm::Val(nz));
        if (nzPaar == paar || tlm::GeheelDeel(tlm::Val(ow)) == paar) ++n;
    }
    return n;
}

void BepaalLijnSchemas(Staat& st) {
    st.FoutVlag = 0;
    st.LijnSchemaLijst.clear();
    if (st.BordTabel.N() < 1) return;
    const QString label = st.BordTabel(1, 1);
    if (label.isEmpty() || label == u"ti" || st.IsIndividueel == 1 ||
        st.ZittingKeuzeTekst.startsWith(QStringLiteral("BWS")))
        return;

    int gewoon = 0;
    for (int i = 1; i <= st.LijnTabel.rijen(); ++i)
        if (tlm::Val(st.LijnTabel.waarde(i, 7)) == 0) ++gewoon;
    std::vector<int> schemas(static_cast<size_t>(gewoon + 1), 0);
    for (int j = 1; j <= gewoon; ++j) {
        const auto s = SchemasHeelGetal(st.LijnTabel.waarde(j, 12));
        if (!s) {
            st.FoutVlag = 1;
            return;
        }
        schemas[static_cast<size_t>(j)] = *s;
    }

    // Each schema's text is taken from the list once, however many lines play it.
    const auto inhoud = SchemasInhoud(st);
    QHash<int, tlm::SchemaBlok> blokken;
    for (int j = 1; j <= gewoon; ++j) {
        const int s = schemas[static_cast<size_t>(j)];
        if (s < 0 || s >= st.SchemaLijst.size()) {
            st.FoutVlag = 1;
            return;
        }
        if (s == 0) continue;  // no schema: nothing to list
        if (!blokken.contains(s))
            blokken.insert(s, inhoud ? tlm::SchemaTekst(*inhoud, s) : tlm::SchemaBlok{true, false, {}});
        ZetSchemaTekst(st, blokken.value(s), s);  // a failed read is reported; its lines still count
        st.FoutVlag = 0;
        const tlm::SchemaKopVelden kop = tlm::LeesSchemaKop(st.SchemaLijst[s]);
        const QChar letter(64 + j);
        QString items;
        for (int e = 1; e <= kop.paren; ++e)
            for (int k = 1; k <= kop.tafels; ++k)
                if (RondenAanTafel(st, e, k) == st.AantalRondes) {
                    items += u'#' + QString(letter) + QString::number(e) + u'#';
                    break;  // listed once, for the first such table
                }
        st.LijnSchemaLijst += items;
    }
}

QString SchemasTonen(const QString& inhoud) {
    QString t;
    tlm::ItemLezer lezer(inhoud);
    QString kop;
    int paren = 0;
    std::optional<QString> item = lezer.volgende();
    while (item) {
        if (item->isEmpty()) {
            item = lezer.volgende();
            continue;
        }
        if (tlm::IsSchemaKop(*item)) {
            kop = *item;
            t += *item + u'\n';
            paren = tlm::LeesSchemaKop(*item).paren;
        }
        const QString tweede = lezer.volgende().value_or(QString());
        if (kop.mid(22, 5).toUpper() == u"INDIV") {
            const qsizetype p = tweede.indexOf(QStringLiteral("INDIV"), 0, Qt::CaseInsensitive);
            t += p < 0 ? tweede : tweede.mid(p);
        } else {
            t += QStringLiteral("Voor ") + QString::number(paren) + QStringLiteral(" paren.");
        }
        t += u'\n';
        t += QStringLiteral("\t  ") + lezer.volgende().value_or(QString()) + u'\n';
        item = lezer.volgende();
        while (item && item->left(5).toUpper() == u"RONDE") {
            t += *item + u'\n';
            item = lezer.volgende();
        }
        t += u'\n';
        // The line that ended the rounds is the next block's header when no empty line came
        // between; it is shown as such.
        if (item && !tlm::IsSchemaKop(*item)) item = lezer.volgende();
    }
    return t + u'\n';
}

QString TussenvoegselInkorten(const QString& tusv) {
    if (tusv.contains(QStringLiteral("van den")) || tusv.contains(QStringLiteral("van der")) ||
        tusv.contains(QStringLiteral("van de")))
        return QStringLiteral("vd");
    if (tusv.contains(QStringLiteral("van"))) return QStringLiteral("v");
    return tusv;
}

}  // namespace seatora::modSchemas
